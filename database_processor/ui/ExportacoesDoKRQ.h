#pragma once
// The processor window's exports as a workflow of their own: the records in view sent to the statistics program
// or written to its files, to text and CSV files and to Word files (through the report page), and printed. The
// folders last used are kept in the databases' settings. The window owns it and answers it through
// IJanelaDasExportacoes; the window's command table runs its commands.
#include "database_processor/core/ComandosDoKRQ.h"

#include <array>

class QAction;
class QString;
class QWidget;
class TJanelasDoRelatorio;
class TRelatorioDeRegistros;
class TRelogioDoKRQ;
class TTabelaParadox;
struct TControlesDoKRQ;
struct TVisaoDosRegistros;

// What the exports ask of the window they belong to.
class IJanelaDasExportacoes {
public:
    virtual ~IJanelaDasExportacoes() = default;
    // Before a writer reads the view: what is being typed stored and the record posted; false (said) when refused.
    virtual bool ConcluiRegistroEmEdicao() = 0;
    // The records in view and the grid's columns as the writers read them.
    virtual TVisaoDosRegistros VisaoDosRegistros() const = 0;
    // The record-report writer over the view, brought up to date with it.
    virtual TRelatorioDeRegistros& RelatorioDeRegistros() = 0;
    // The report configuration form and the file dialogs of the processor's context.
    virtual TJanelasDoRelatorio& JanelasDoRelatorio() = 0;
    // The report page written now when stale, whether it shows or not.
    virtual void PoeRelatorioEmDia() = 0;
    // The upper bar's clock, whose time the notes of a hand-over give.
    virtual const TRelogioDoKRQ& RelogioDaBarra() const = 0;
};

class TExportacoesDoKRQ {
public:
    // JanelaNaTela: the window the dialogs belong to and the notices point at. Acoes: the window's commands (the
    // export button's drop-down opens under the button of its command). PastaDosDados, PastaDoOrvan: the
    // window's folders, read when a command runs.
    TExportacoesDoKRQ(IJanelaDasExportacoes& Janela, QWidget& JanelaNaTela, const TControlesDoKRQ& Controles,
                      const std::array<QAction*, NumeroDeComandosKRQ>& Acoes, const TTabelaParadox& Tabela,
                      const QString& PastaDosDados, const QString& PastaDoOrvan);

    void ActExportaOrvanExecute();
    void ActGravaArquivoOrvanExecute();
    void ActExportaPlanilhaTXTExecute();
    void ActExportaFichaTXTExecute();
    void ActExportaTabelaWordExecute();
    void ActExportaFichasWordExecute();
    // The export button's drop-down.
    void ActExportaDadosExecute();
    void ActImprimeFichasExecute();
    void ActImprimeTabelaExecute();
    void ActImprimeFichaEmBrancoExecute();
    void ActImprimirFichaAtualExecute();

private:
    // The report page's document saved in the file, the page first put in that mode: 1, else 11 (table) or 12.
    int ExportaRelatorioDeTabela(const QString& Arquivo);
    int ExportaRelatorioDeFichas(const QString& Arquivo);

    IJanelaDasExportacoes& janela_;
    QWidget& janelaNaTela_;
    const TControlesDoKRQ& c_;
    const std::array<QAction*, NumeroDeComandosKRQ>& acoes_;
    const TTabelaParadox& tabela_;
    const QString& pastaDosDados_;
    const QString& pastaDoOrvan_;
};
