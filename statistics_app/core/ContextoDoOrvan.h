#pragma once
// What the statistics program keeps while it runs, beside its windows: its main makes the one instance and hands it
// to the main window, which hands each part to the layers that read it. Tests make a context of their own, so no
// test inherits what another left behind.
#include "regression/core/ModalidadeDoOrvan.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <functional>
#include <memory>

class IArquivoDoProjeto;
class IRedacaoDosLaudos;
class TJanelasDoRelatorio;
class QPrinter;
class QString;
class tItemLaudo;

struct TContextoDoOrvan {
    TContextoDoOrvan() = default;
    TContextoDoOrvan(const TContextoDoOrvan&) = delete;
    TContextoDoOrvan& operator=(const TContextoDoOrvan&) = delete;

    // ---- the working state: the regression system and search, the criteria, the report's state, the open file
    tEstadoDoOrvan Estado;

    // ---- the property under appraisal

    // Read from and written to the spreadsheet file, edited in its window, handed to the regression system and to
    // the report items.
    tAvaliando Avaliando;

    // ---- the statistical mode and the automatic sanitation of each mode
    tModalidadeDoOrvan Modalidade;

    // ---- what the main window states of itself to the dialogs and the file writer

    // Kept current by the main window: whether its sheet may be changed, whether the homogenised-value column is
    // made by itself, whether a recovery copy is being saved.
    tEstadoDaJanelaDoOrvan EstadoDaJanela;

    // ---- the sample sheet of the open spreadsheet

    // The main window's grid shows and edits it; the regression system and the report items read it. It is here,
    // not in the grid, so that what reads it is made with it before any window.
    TGridOrvanDados Planilha;

    // ---- what the report items read of the running program

    // Made on the members above; the start-up and the main window fill the rest. The report configuration makes
    // its items on it and the windows and dialogs hand it to what they write.
    tContextoDosItens Itens{Estado, Avaliando, Modalidade, EstadoDaJanela, Planilha};

    // ---- what the main window's workflow reaches through others

    // The reading and writing of the project file; none for the main window's own (a test gives one that records
    // what was asked or fails with a reason). Not owned.
    IArquivoDoProjeto* ArquivoDoProjeto = nullptr;
    // The writing of a new report or the rewrite of the current one that a workflow decided on; none for the main
    // window's own (a test gives one that counts). Not owned.
    IRedacaoDosLaudos* RedacaoDosLaudos = nullptr;
    // The printer a report goes to, as the print dialog leaves it (false when the user gave up); none for the print
    // dialog (a test prints to a PDF file).
    std::function<bool(QPrinter& Impressora, const QString& Titulo)> PreparaImpressora;
    // The report configuration's item of a kind (none when it lacks one); none for the configuration's own (a test
    // gives items of its own).
    std::function<tItemLaudo*(int Tipo)> ItemDaConfiguracao;

    // ---- the report windows

    // The report configuration form, the item dialog and the file dialogs with what saving asks of the main
    // window, made on first use (JanelasDoRelatorio) on the items above; last, so that they go before what they
    // edit. Shared, not unique: the windows are a type this header does not complete.
    std::shared_ptr<TJanelasDoRelatorio> Janelas;
};
