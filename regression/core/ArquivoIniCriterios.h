#pragma once
// The INI text of one criteria-table file: sections and keys compared without case and without surrounding
// blanks, values kept as text, the whole file rewritten on saving (Windows-1252, CRLF). An existing file
// keeps its own order; keys that are written for the first time go to the end of their section.
#include <QString>
#include <QStringList>
#include <vector>

class TArquivoIniCriterios {
public:
    explicit TArquivoIniCriterios(const QString& caminho);

    // False when the file does not exist or cannot be read; the object is then empty.
    bool Carrega();
    bool Existe() const { return existe; }

    bool TemChave(const QString& secao, const QString& chave) const;
    QString LeTexto(const QString& secao, const QString& chave, const QString& padrao) const;
    // A value that is not a whole decimal number gives the default.
    int LeInteiro(const QString& secao, const QString& chave, int padrao) const;
    // Reads "," or "." as the decimal separator; an unparsable value gives the default.
    double LeReal(const QString& secao, const QString& chave, double padrao) const;
    bool LeBooleano(const QString& secao, const QString& chave, bool padrao) const;

    void GravaTexto(const QString& secao, const QString& chave, const QString& valor);
    void GravaInteiro(const QString& secao, const QString& chave, int valor);
    // Written with "," as the decimal separator, shortest text that reads back the same double.
    void GravaReal(const QString& secao, const QString& chave, double valor);
    void GravaBooleano(const QString& secao, const QString& chave, bool valor);
    void ApagaSecao(const QString& secao);

    // Rewrites the whole file; false on any failure.
    bool Salva() const;

    static QString TextoDeReal(double valor);
    static bool TextoParaReal(const QString& texto, double& valor);

private:
    struct Linha {
        QString chave; // empty for lines that are not key=value (comments, blank lines)
        QString valor;
        QString bruta;
    };
    struct Secao {
        QString nome;
        std::vector<Linha> linhas;
    };
    const Secao* achaSecao(const QString& nome) const;
    const Linha* achaLinha(const QString& secao, const QString& chave) const;

    QString caminho;
    bool existe = false;
    std::vector<Linha> preambulo;
    std::vector<Secao> secoes;
};
