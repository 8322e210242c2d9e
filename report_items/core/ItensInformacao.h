#pragma once
// The two text items that open a report: who made it, when, with which program, data file and criteria
// table; and the technical summary the user wrote in the report configuration.
#include "report_items/core/Qv_ItensLaudo.h"

#include <QDate>

class TIL_InfoUsuario : public tItemTexto {
public:
    explicit TIL_InfoUsuario(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    // The data file lines name another file, or another date, than the current data file has.
    bool EstaDesatualizado() override;
    // Writes the data file lines again, alone, for the current data file; false when the item's block in the
    // document has none.
    bool ReescreveArquivoDeDados();
    // The user, the date, the file and the criteria table: none of them comes from the model.
    bool UsaFigurasDoModelo() const override { return false; }

    bool NomeDoPrograma = true;     // XINIP
    bool NomeDoUsuarioAtivo = true; // XINUS
    bool NomeDoComputadorAtivo = false;
    bool NomeDoArquivo = true;      // XINA
    bool DataDoArquivoAtiva = true; // XIDAD
    bool DataDoLaudo = true;        // XIDT
    bool DiaDaSemana = true;        // XINC
    uint8_t FormatoDaData = 0;      // XIDMA: 0 figures, 1 day and month name, 2 with the year

private:
    struct tLinha {
        QString Rotulo, Valor;
    };
    QList<tLinha> linhasDoArquivoDeDados() const;
    void escreveLinha(const tLinha& Linha);
    void escreveArquivoDeDados(int Inicio);
};

// The bookmark, inside the user information's content, around the data file lines.
inline const QString SufixoArquivoDeDados = QStringLiteral("AD");

// The key of the computer-name option. It once shared XINA with the data-file option, so that one of the
// two was lost at every save; XINA stays the data-file option, as settings written before read it.
inline const QString ChaveNomeDoComputador = QStringLiteral("XINCO");

class TIL_ResumoTecnico : public tItemTexto {
public:
    explicit TIL_ResumoTecnico(tContextoDosItens& Contexto);
    void EscreveConteudo(int Argumento) override;
    bool ResumoEmBranco() const;
    // The project's own text.
    bool UsaFigurasDoModelo() const override { return false; }
};

// The text after "Laudo elaborado ": the weekday or "em ", then the date in the item's format.
QString TextoDataDoLaudo(const QDate& Data, uint8_t Formato, bool DiaDaSemana);
