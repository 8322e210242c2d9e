#pragma once
// What the report items read of the running statistics program: the regression system and the sample grid of the
// open spreadsheet, every item of the report configuration and the services the program gives them. The statistics
// program's context holds it and each item is made on it (CriaItem), so that an item reads it for every write, its
// figures and its settings; a test makes its items on a context of its own.
#include "base/core/Fonte.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class DocumentoRico;
class TGridOrvanDados;
class TPesquisa;
class TSistema;
class tItemLaudo;
struct tAvaliando;
struct tEstadoDaJanelaDoOrvan;
struct tLayoutDosMelhoresModelos;
struct tModalidadeDoOrvan;

struct tContextoDosItens {
    tContextoDosItens() = default;
    tContextoDosItens(const tContextoDosItens&) = delete;
    tContextoDosItens& operator=(const tContextoDosItens&) = delete;

    // The regression system of the open spreadsheet (none before one exists).
    TSistema* Sistema = nullptr;
    // Grid column of the model search's dependent variable.
    std::function<int()> ColunaDependenteDaPesquisa;
    // Text shown by the main window's criteria-table selector.
    std::function<QString()> NormaSelecionada;
    // Name of the criteria table in use (unset: the active table's description).
    std::function<QString()> NomeDaNorma;
    // Full name of the open data file ("Planilha .Qv3" for a spreadsheet never saved).
    std::function<QString()> ArquivoDeDados;
    // The technical summary as the report configuration holds it.
    std::function<DocumentoRico*()> ResumoTecnico;
    // Today, for the date of the report.
    std::function<QDate()> Hoje;
    // The property under appraisal of the open spreadsheet: the items state it and estimate at it, the value
    // formation's dialog edits it.
    tAvaliando* Avaliando = nullptr;
    // Kind name and gender (0 masculine) of the property under appraisal; empty when none was given.
    std::function<QString()> NomeDoObjetoAvaliado;
    std::function<int()> GeneroDoObjetoAvaliado;
    // Every item of the report configuration, one per kind.
    std::vector<tItemLaudo*> TodosOsItens;
    // The sample grid of the open spreadsheet: the variables' kinds, options and number forms.
    TGridOrvanDados* Planilha = nullptr;
    // Whether the "Symbol" font is there to draw the mathematical signs (false: they are written in words).
    bool FonteSymbolDisponivel = false;
    // The font the main window draws the sheet's row numbers with (unset: the sheet's own font).
    std::function<TFonte()> FonteDosIndices;
    // The model search of the open spreadsheet (none before one exists).
    std::function<TPesquisa*()> PesquisaDeModelos;
    // The best-models window's table layout while the window shows the search; false when it does not (the
    // layout it keeps in the settings then stands).
    std::function<bool(tLayoutDosMelhoresModelos&)> LayoutDosMelhoresModelos;
    // The program's statistical mode and its automatic sanitation (none: no mode, as in the database programs).
    tModalidadeDoOrvan* Modalidade = nullptr;
    // The statistics window, whose locked sheet the dialogs opened from an item's configuration keep locked (none:
    // no window, as in the database programs).
    const tEstadoDaJanelaDoOrvan* EstadoDaJanela = nullptr;

    // The current mode; SemModo when there is none.
    uint8_t ModoAtual(uint8_t SemModo) const;
    // Whether the current mode sanitises the sample by itself (never without a mode).
    bool SaneamentoAutomaticoAtivo() const;
};

// The property under appraisal of Contexto. One the program did not give is reported as a missing link and reads
// as a property without data.
const tAvaliando& AvaliandoDosItens(const tContextoDosItens& Contexto);
