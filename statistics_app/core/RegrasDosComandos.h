#pragma once
// The command state of the statistics main window: every idle moment the window gathers its state into one
// tEstadoDaJanela and these rules say, command by command, what is enabled, visible, checked and how some
// captions and hints read. The rules hold no memory of their own; a command the rules do not name keeps
// whatever state it had. Rules name the window's commands, pictures and panels by their typed ids.
#include "statistics_app/core/ComandosDoOrvan.h"

#include <QMap>
#include <QString>
#include <cstdint>
#include <optional>

// Which kind of control has the keyboard focus.
enum class tFocoDaJanela {
    Nenhum,
    GradeAmostra,   // the sample grid
    OutraGradeEdit, // another editable grid of the suite (a TEditGrid)
    GradeDeTexto,   // any other string grid
    EditComSelecao, // an edit box with selected text
    Edit,           // an edit box without a selection
    RicoComSelecao, // a rich-text editor with a selection
    Rico,           // a rich-text editor without a selection
};

struct tEstadoDaJanela {
    bool PlanilhaVisivel = false;
    bool PlanilhaBloqueada = false; // the grid's Editavel is off
    int Pagina = 0;                 // 0 sheet, 1 report
    uint8_t Modalidade = 0;         // 1 descriptive; any other counts as inferential
    int Colunas = 0;                // last used column
    int Linhas = 0;                 // last used row
    int ColunasSelecionadas = 1;
    int LinhasSelecionadas = 1;

    // The variable of the current column (when there is one).
    bool VariavelAtual = false;
    bool VariavelUsada = false;
    uint8_t TipoDaVariavel = 0;
    bool VariavelDependente = false;
    uint8_t AlinhamentoDaVariavel = 0; // 0 left, 1 right, 2 centre
    bool ColunaDeTextoSelecionada = false;
    // The current row.
    bool LinhaComDados = false;
    bool LinhaUsada = false;

    bool ModelosNaPesquisa = false;
    bool LaudoMostrado = false;
    bool LaudoAtualizado = false;
    bool ListaDeItensVisivel = false;
    bool FazerBackup = true;
    bool SenhaDeAbertura = false;
    bool SenhaDeAlteracao = false;
    int Contraste = 100;
    tFocoDaJanela Foco = tFocoDaJanela::Nenhum;
    bool TextoParaLocalizar = false; // the find dialog holds a text
    bool GradePodeDesfazer = false, GradePodeRefazer = false;
    QString DescricaoDesfazer, DescricaoRefazer;
    bool EditorPodeDesfazer = false, EditorPodeRefazer = false;

    // The selected row of the report's item list: a row above the title row and its first cell.
    bool ItemDaListaSelecionado = false;
    std::optional<int> TipoDoItem; // none when the cell holds no number
    bool ItemEncontrado = false;   // the report configuration has an item of that kind
    QString TituloDoItem;
    QString NomeDoLaudo;

    // The item dialog's print-or-export entry is there, and the report configuration holds the sample table
    // (kind 3) / the item of the selected row.
    bool ImpressaoDeItens = false;
    bool TabelaDaAmostraNaConfiguracao = false;
    bool ItemDaListaNaConfiguracao = false;

    bool Editavel() const { return PlanilhaVisivel && !PlanilhaBloqueada; }
};

// What the rules set on one command or control; an empty field is left as it is.
struct tEstadoDoComando {
    std::optional<bool> Habilitado, Visivel, Marcado;
    std::optional<QString> Legenda, Dica;
};

// Ordered by target, so that the window applies the states, and the menus give letters to changed captions, in
// the same order every time.
using tEstadoDosComandos = QMap<tAlvoDaRegra, tEstadoDoComando>;

tEstadoDosComandos AplicaRegrasDosComandos(const tEstadoDaJanela& e);
