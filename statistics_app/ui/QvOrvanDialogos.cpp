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
    ligacoes_.Guarda(InstalaSaneamentoAutomatico(
        [this] { ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActSaneamentoAutomatico, false); }));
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
    if (r == mrYes) RegistraAlteracao(96);
    if (r == 8) {
        ActAtualizarNormasExecute();
        return;
    }
    // Creating or renaming a table writes its file at once and makes it the one in force, which a close without
    // confirming keeps: the selector lists the folder's tables again in every case.
    PreencheComboDeNormas();
}

namespace {

// What a used column gives the search and the model: its variable without what only names, describes or shows it
// (the equation's text, whose references follow a rename, stands for its values), and the values of its cells.
struct tColunaDoModelo {
    int Coluna = 0;
    TRecVariavel Variavel;
    std::vector<std::optional<long double>> Valores;
    bool operator==(const tColunaDoModelo&) const = default;
};

// What the search and the chosen model read of the sheet: the used columns (the dependent among them) as they are.
// A column out of use, a name, a description or a column's decimals shown are none of it.
std::vector<tColunaDoModelo> leituraDaPesquisa(TGridOrvanDados& Dados) {
    std::vector<tColunaDoModelo> colunas;
    for (int k = 1; k <= Dados.UltimaColunaUsada(); ++k) {
        const TVariavel* v = Dados.VariavelDaColuna(k);
        if (!v || (!v->Usada && !v->Dependente)) continue;
        tColunaDoModelo c;
        c.Coluna = k;
        c.Variavel = v->Registro();
        c.Variavel.Nome.clear();
        c.Variavel.Descricao.clear();
        c.Variavel.Alinhamento = 0;
        c.Variavel.CasasDecimais = 0;
        c.Variavel.PontosDeMilhar = 0;
        c.Variavel.Equacao.clear();
        c.Variavel.EquacaoAuxiliar.clear();
        for (int r = 1; r <= Dados.UltimaLinhaUsada(); ++r)
            c.Valores.push_back(Dados.Celula(k, r).trimmed().isEmpty()
                                    ? std::nullopt
                                    : std::optional<long double>(Dados.ValorDaCelula(k, r)));
        colunas.push_back(std::move(c));
    }
    return colunas;
}

} // namespace

void TFOrvan::ActionDefinirVariavelAtualExecute() {
    if (!GridAmostra->Editavel() || !ControleTabelas) return;
    GridAmostra->EncerraEdicao();
    const int coluna = GridAmostra->Col();
    TGridOrvanDados& dados = GridAmostra->Dados();
    const QString nomeAntes = dados.Celula(coluna, 0);
    const std::vector<tColunaDoModelo> antes = leituraDaPesquisa(dados);
    // The changes the definition reports are held until it is known what it changed.
    uint8_t alteracoes = 0;
    bool definida = false;
    {
        AlteracoesRetidas = &alteracoes;
        const auto solta = qScopeGuard([this] { AlteracoesRetidas = nullptr; });
        definida = DefineVariavel(*GridAmostra, coluna, *ControleTabelas, &Contexto().Modalidade.ModalidadeEstatistica,
                                  &Contexto().EstadoDaJanela);
        // The equations read the column defined: their values are part of what the search may now read.
        if (definida && !AvisaReferenciaCircular()) dados.RecalculaEquacoes();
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
        // A definition that leaves what the search reads as it was (a new name or description, a column out of use
        // given another kind) keeps the search, the chosen model and the reports: the sheet only has to be saved
        // again.
        if (leituraDaPesquisa(dados) == antes)
            DefineEstadoDeAlteracao(
                uint8_t(Alteracoes.Estado() |
                        AlteracoesDaModalidade(alteracoes, Contexto().Modalidade.ModalidadeEstatistica.Modalidade)));
        else
            RegistraAlteracao(alteracoes);
    }
    if (definida) {
        if (Acao(tComandoOrvan::ActAutoColWidth)->isChecked()) AjustaLarguraDaColuna(coluna, -1);
        GridAmostra->viewport()->update();
    }
    AtualizaTitulo();
}
