#pragma once
// What the report items read of the running statistics program: its working state (the regression system and the
// search, the criteria, the report's configuration and options, the open file's name), the sample grid and the
// property under appraisal of the open spreadsheet, every item of the report configuration, and what only the
// main window can answer. The statistics program's context holds it and each item is made on it (CriaItem), so
// that an item reads it for every write, its figures and its settings; a test makes its items on a context of its
// own.
#include "base/core/Conversoes.h"
#include "base/core/Fonte.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TAChart;
class TGridOrvanDados;
class tItemLaudo;
struct tAvaliando;
struct tEstadoDaJanelaDoOrvan;
struct tEstadoDoOrvan;
struct tLayoutDosMelhoresModelos;
struct tModalidadeDoOrvan;

// Formats of the axis labels and point descriptions that the chart kinds set before they draw.
struct tEstadoDosEixos {
    int DigitosX = 7, DecimaisX = 2, DigitosY = 7, DecimaisY = 2;
    bool SemNotacaoX = false, SemNotacaoY = false;
    // Model variables shown on the X and Y axes.
    int VariavelX = 0, VariavelY = 0;
    // First and last model variable of a scale of variable positions.
    int PrimeiraVariavel = 1, UltimaVariavel = 0;
};

struct tContextoDosItens {
    // The property, the mode, the window's state and the sheet are the program's, made before this context, so they
    // are there for as long as the items are (a program without a main window hands the window's state at start,
    // one without a spreadsheet an empty sheet).
    tContextoDosItens(tEstadoDoOrvan& Estado, tAvaliando& Avaliando, tModalidadeDoOrvan& Modalidade,
                      const tEstadoDaJanelaDoOrvan& EstadoDaJanela, TGridOrvanDados& Planilha)
        : Estado(Estado), Avaliando(Avaliando), Planilha(Planilha), Modalidade(Modalidade),
          EstadoDaJanela(EstadoDaJanela) {}
    tContextoDosItens(const tContextoDosItens&) = delete;
    tContextoDosItens& operator=(const tContextoDosItens&) = delete;

    // The program's working state. The items read it, and write in it only the count of errors of the current
    // write and the histogram's curve.
    tEstadoDoOrvan& Estado;

    // ---- the open spreadsheet and the program around it

    // The property under appraisal of the open spreadsheet: the items state it and estimate at it, the value
    // formation's dialog edits it.
    tAvaliando& Avaliando;
    // The sample grid of the open spreadsheet: the variables' kinds, options and number forms.
    TGridOrvanDados& Planilha;
    // The sheet, or none while no column of it holds a variable: an item writes on an empty sheet what it writes
    // with none (its figures in the report's own number form). The program's sheet holds the model's variables
    // whenever there is a model to write.
    TGridOrvanDados* PlanilhaComVariaveis() const;
    // Every item of the report configuration, one per kind.
    std::vector<tItemLaudo*> TodosOsItens;
    // The program's statistical mode and its automatic sanitation.
    tModalidadeDoOrvan& Modalidade;
    // The statistics window's state, whose locked sheet the dialogs opened from an item's configuration keep locked.
    const tEstadoDaJanelaDoOrvan& EstadoDaJanela;
    // Whether the "Symbol" font is there to draw the mathematical signs (false: they are written in words).
    bool FonteSymbolDisponivel = false;
    // The exponent marks the items format their numbers with. The item that writes turns them to the text's for as
    // long as it writes, so that what it reads of other items meanwhile comes out alike; nothing outside the items
    // sees them.
    tMarcasDeExpoente MarcasDeExpoente;

    // ---- questions to the main window: they stay questions because only the window holds the answer

    // Text shown by the main window's criteria-table selector.
    std::function<QString()> NormaSelecionada;
    // Kind name and gender (0 masculine) of the property under appraisal; empty when none was given.
    std::function<QString()> NomeDoObjetoAvaliado;
    std::function<int()> GeneroDoObjetoAvaliado;
    // The font the main window draws the sheet's row numbers with (unset: the sheet's own font).
    std::function<TFonte()> FonteDosIndices;
    // The best-models window's table layout while the window shows the search; false when it does not (the
    // layout it keeps in the settings then stands).
    std::function<bool(tLayoutDosMelhoresModelos&)> LayoutDosMelhoresModelos;

    // ---- answers a test or a tool may fix in place of the program's

    // Grid column of the model search's dependent variable (unset: the system's).
    std::function<int()> ColunaDependenteDaPesquisa;
    // Name of the criteria table in use (unset: the active table's description).
    std::function<QString()> NomeDaNorma;

    // ---- the chart items' drawing

    // The axis formats the chart kind drawing now has set; the items of one report share them, as they share the
    // chart control, and a context of its own starts from the defaults.
    tEstadoDosEixos EstadoDosEixos;
    // The chart control the chart items draw on: the one the chart host lends (ChartEmprestado, none without a
    // host), else the items' own, made at its first use.
    TAChart* ChartEmprestado = nullptr;
    TAChart& Chart();

    // The current mode.
    uint8_t ModoAtual() const;
    // Whether the current mode sanitises the sample by itself.
    bool SaneamentoAutomaticoAtivo() const;

private:
    // Shared, not unique: the control is a type this header does not complete.
    std::shared_ptr<TAChart> chartProprio_;
};
