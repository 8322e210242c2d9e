// The commands of the main window that open the dialogs of the lower layers: the criteria table, the variable
// definition and the value-table editor; and the criteria dialog's box of automatic sanitation.
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QScopeGuard>
#include <QRect>
#include <optional>

void TFOrvan::LigaDialogosDasCamadas() {
    // The dialog's box is the same option as the evaluation menu's command; it is not run from the menu, so the
    // menu is not opened over the dialog.
    ligacoes_.Troca(ExecutaSaneamentoAutomatico,
                    [this] { ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActSaneamentoAutomatico, false); });
}

void TFOrvan::ActionConfigurarAmostragemAtualExecute() {
    if (!GridAmostra->Editavel()) return;
    // The cell menu, opened at the current cell's top-left corner.
    const int c = GridAmostra->Col(), r = GridAmostra->Dados().Row();
    const QRect celula = GridAmostra->CellRect(c, r);
    GridAmostraContextPopup(celula.isEmpty() ? QPoint(0, 0) : celula.topLeft());
}

void TFOrvan::ActEditaTabelasExecute() {
    if (ControleTabelas) EditaTabelasDeVariaveis(*ControleTabelas, this);
}

void TFOrvan::AbreCriterios(int Pagina) {
    GridAmostra->EncerraEdicao();
    const int r =
        AbreTabelaDeCriterios(Contexto().Estado, Pagina, 0, &Contexto().Modalidade, &Contexto().EstadoDaJanela);
    if (r == mrYes) {
        RegistraAlteracao(96);
        PreencheComboDeNormas();
    } else if (r == 8) {
        ActAtualizarNormasExecute();
    }
}

namespace {

// What a column holds as far as the model and the property are concerned: its variable without the words that
// name and describe it, and its cells.
struct tColunaDoModelo {
    std::optional<TRecVariavel> Variavel;
    QStringList Celulas;
    bool operator==(const tColunaDoModelo&) const = default;
};

tColunaDoModelo colunaDoModelo(TGridOrvanDados& Dados, int Coluna) {
    tColunaDoModelo c;
    if (const TVariavel* v = Dados.VariavelDaColuna(Coluna)) {
        c.Variavel = v->Registro();
        c.Variavel->Nome.clear();
        c.Variavel->Descricao.clear();
        c.Variavel->Alinhamento = 0;
    }
    for (int r = 1; r <= Dados.UltimaLinhaUsada(); ++r) c.Celulas << Dados.Celula(Coluna, r);
    return c;
}

} // namespace

void TFOrvan::ActionDefinirVariavelAtualExecute() {
    if (!GridAmostra->Editavel() || !ControleTabelas) return;
    GridAmostra->EncerraEdicao();
    const int coluna = GridAmostra->Col();
    TGridOrvanDados& dados = GridAmostra->Dados();
    const QString nomeAntes = dados.Celula(coluna, 0);
    const tColunaDoModelo antes = colunaDoModelo(dados, coluna);
    // The changes the definition reports are held until it is known what it changed.
    uint8_t alteracoes = 0;
    bool definida = false;
    {
        AlteracoesRetidas = &alteracoes;
        const auto solta = qScopeGuard([this] { AlteracoesRetidas = nullptr; });
        definida = DefineVariavel(*GridAmostra, coluna, *ControleTabelas, &Contexto().Modalidade.ModalidadeEstatistica,
                                  &Contexto().EstadoDaJanela);
    }
    if (definida) alteracoes |= alDadosDaPlanilha;
    const QString nomeDepois = dados.Celula(coluna, 0);
    if (definida && nomeDepois != nomeAntes) {
        // The property keeps its value under the new name; the old name keeps it too, so that an undo of the
        // rename finds it again. The property window's next confirmation lists the variables as they are.
        QString valor;
        ValorDaLista(&Contexto().Avaliando.CaracteristicasDoAvaliando, nomeAntes, valor);
        if (!valor.isEmpty()) AtribuiValorNaLista(&Contexto().Avaliando.CaracteristicasDoAvaliando, nomeDepois, valor);
    }
    if (alteracoes) {
        // A variable given another name (or description) holds the same values: the search, the chosen model and
        // the reports still stand for the sheet, which only has to be saved again.
        if (antes.Variavel && colunaDoModelo(dados, coluna) == antes)
            DefineEstadoDeAlteracao(
                uint8_t(Alteracoes.Estado() |
                        AlteracoesDaModalidade(alteracoes, Contexto().Modalidade.ModalidadeEstatistica.Modalidade)));
        else
            RegistraAlteracao(alteracoes);
    }
    if (definida) {
        if (!AvisaReferenciaCircular()) dados.RecalculaEquacoes();
        if (Acao(tComandoOrvan::ActAutoColWidth)->isChecked()) AjustaLarguraDaColuna(coluna, -1);
        GridAmostra->viewport()->update();
    }
    AtualizaTitulo();
}
