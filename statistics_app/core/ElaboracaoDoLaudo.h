#pragma once
// The road from a searched sample to a written report, without a window: the report object a tab holds and
// the data file stores, its naming, the writing of a new report for the current statistical mode, and the
// whole road over a data file (open, search, choose, write, save) that the shell tool runs. The main window's
// model-choice commands take the same pieces, so both write the same report.
#include "spreadsheet/core/EditorDocumentoRico.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "platform/richtext/DocumentoRico.h"
#include "base/core/QvBase.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EstadoDoOrvan.h"

#include <array>
#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class TGridOrvanDados;
class TFormConfiguraRelatorioDados;

// A report with its document: what a report tab holds and what the data file writes and reads back.
class TLaudoDeDocumento : public QObject, public TLaudoDoArquivo {
    Q_OBJECT
public:
    explicit TLaudoDeDocumento(QObject* Pai = nullptr) : QObject(Pai), editor_(&Documento) {}
    DocumentoRico Documento;
    QString Nome;
    // Set once the report writer completed the report.
    bool Elaborado = false;
    bool Bloqueado = false;

    TEditorDoArquivo* Editor() override { return &editor_; }
    uint8_t Atualizado() override { return Elaborado ? 1 : 0; }
    uint8_t Travado() override { return Bloqueado ? 1 : 0; }
    void DefineSinais(uint8_t A, uint8_t T) override { Elaborado = A != 0, Bloqueado = T != 0; }
    void DefineNome(const QString& N) override { Nome = N; }
    void LigaEventosDasImagens() override {}

private:
    TEditorDocumentoRico editor_;
};

// "Laudo " + n for the first n, counted from the number of tabs (the sheet's tab included), that no tab bears.
QString NomeNovoLaudo(const QStringList& NomesDasAbas);

// A precision in percent for the sanitation notice: at most five significant digits, decimal comma; "0" for 0.
QString FormataPrecisao(long double Valor);

// The parameter of a sanitation method from the current criteria table: its own for 0, 1 and 3, 1 for 2 (or,
// with OutroZero, 0 for every method but 0, 1 and 3).
long double ParametroDeSaneamento(const tRegCriterios& Criterios, int Metodo, bool OutroZero = false);

// Points the item configuration at the mode's items, which read the sheet and the regression system Itens holds;
// Dados gets the master list, made on Itens, once.
void PreparaItensDoLaudo(tContextoDosItens& Itens, TFormConfiguraRelatorioDados& Dados, uint8_t Modo);

// Writes the report of the current model for Modo into Laudo (its document emptied first); the report is
// marked complete on success. False, with the report marked not complete, when the writer failed.
bool EscreveLaudo(tContextoDosItens& Itens, TLaudoDeDocumento& Laudo, uint8_t Modo);

// The kind numbers of the items a written document holds, in document order.
QList<int> TiposDosItensEscritos(const DocumentoRico& Documento);

// What the road over a file did.
struct tResultadoDaElaboracao {
    int Modelo = 0;
    QString Laudo;
    QList<int> Itens;
    long double Valor = 0;
    bool ValorValido = false;
    // The chosen model as fitted: (column, transformation code) per term, the dependent first, and the
    // coefficients b0, b1, ...
    QList<QPair<int, int>> Termos;
    QList<long double> Coeficientes;
    QString Erro; // empty on success
};

// A data file opened as the main window opens it, with the regression system and the model search over its
// sheet; the system, the search and the statistical mode it set go when it goes.
class TArquivoDoLaudo {
public:
    // Estado: the working state the file is opened into (its system, search, criteria and report), which outlives
    // this.
    explicit TArquivoDoLaudo(tEstadoDoOrvan& Estado);
    ~TArquivoDoLaudo();
    TArquivoDoLaudo(const TArquivoDoLaudo&) = delete;
    TArquivoDoLaudo& operator=(const TArquivoDoLaudo&) = delete;

    // Reads the file (mode, rows not used, trends, property under appraisal, stored reports) and makes the
    // criteria table active: Criterios when given, else the mode's default. "" or the reason.
    QString Abre(const QString& Entrada, const QString& Criterios = QString());
    // Runs the search with the file's options (a file saved without its search takes the side file or the
    // defaults). "" or "pesquisa".
    QString Pesquisa();
    // Chooses model Modelo of the best list as the best-models window does. "" or "modelo".
    QString Escolhe(int Modelo);
    // Takes the model of these codes (column c at index c - 1) as a model choice does: refit, with the
    // sanitation when Saneia, then residuals, their order and the leverages. "" or "modelo".
    QString AplicaCodigos(const std::array<uint8_t, MaximoDeColunas>& Codigos, bool Saneia);
    // Grid columns of the model as fitted: (column, code) per term, the dependent first.
    QList<QPair<int, int>> Termos() const;

    TGridOrvanDados& Grade() { return *grade_; }
    // The mode the file set and the automatic sanitation of each mode (none unless set here), as the main
    // window's; the report items read them while this lives.
    tModalidadeDoOrvan& ModoDoPrograma() { return modo_; }
    tContextoDosItens& Itens() { return itens_; }
    int Modalidade = 0;
    int ModeloEscolhido = 0;
    QString Entrada;
    TListaDeLaudos Guardados;
    TEditorEmMemoria Resumo, Rodape, Cabecalho;
    QString Notas;
    // The file's property under appraisal: the system estimates at it and the report items state it.
    tAvaliando Avaliando;

private:
    tEstadoDoOrvan& estado_;
    std::unique_ptr<TGridOrvanDados> grade_;
    // The grid as the regression system reads it.
    TGradeSistemaDaPlanilha gradeDoSistema_{*grade_};
    QByteArray bloco_;
    std::vector<std::unique_ptr<TLaudoDoArquivo>> donos_;
    tModalidadeDoOrvan modo_;
    // It has no window: the dialogs read the window's state at start.
    tEstadoDaJanelaDoOrvan janela_;
    // What the road's report items read: its own, so that it leaves nothing of it to whoever runs next.
    tContextoDosItens itens_{estado_, Avaliando, modo_, janela_, *grade_};
};

// Opens Entrada as the main window does (mode and criteria as stored), runs the search with the file's
// options, chooses model Modelo of the best list, writes a new report with the mode's default configuration
// and saves the sheet with its reports to Saida. Estado: the working state it is done in.
tResultadoDaElaboracao ElaboraLaudoDoArquivo(const QString& Entrada, const QString& Saida, int Modelo,
                                             tEstadoDoOrvan& Estado);
