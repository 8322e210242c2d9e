#pragma once
// One criteria-table file opened for reading or writing, over the program's INI-file object: sections and keys
// compared without case, values as text, the whole file rewritten on saving (Windows-1252, CRLF). An existing
// file keeps its own order; keys written for the first time go to the end of their section.
#include <QString>
#include <QStringList>
#include <memory>

class TMemIniFile;

// The criteria-table files (".NRM", any letter case) of a folder, by name without regard to case.
QStringList ArquivosDeCriterios(const QString& pasta);

class TArquivoIniCriterios {
public:
    explicit TArquivoIniCriterios(const QString& caminho);
    ~TArquivoIniCriterios();

    // False when the file does not exist or cannot be read; the object then starts empty.
    bool Carrega();

    QString LeTexto(const QString& secao, const QString& chave, const QString& padrao) const;
    // A value that is not a whole number gives the default.
    int LeInteiro(const QString& secao, const QString& chave, int padrao) const;
    // Reads "," or "." as the decimal separator; an unparsable value gives the default.
    double LeReal(const QString& secao, const QString& chave, double padrao) const;
    bool LeBooleano(const QString& secao, const QString& chave, bool padrao) const;

    void GravaTexto(const QString& secao, const QString& chave, const QString& valor);
    void GravaInteiro(const QString& secao, const QString& chave, int valor);
    // Written with "," as the decimal separator.
    void GravaReal(const QString& secao, const QString& chave, double valor);
    void GravaBooleano(const QString& secao, const QString& chave, bool valor);
    void ApagaSecao(const QString& secao);

    // Rewrites the whole file; false on any failure (the file on disk is then unchanged).
    bool Salva();

private:
    QString caminho;
    std::unique_ptr<TMemIniFile> ini;
};
