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
#include <QRect>

void TFOrvan::LigaDialogosDasCamadas() {
    // The dialog's box is the same option as the evaluation menu's command; it is not run from the menu, so the
    // menu is not opened over the dialog.
    ExecutaSaneamentoAutomatico = [this] { ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActSaneamentoAutomatico, false); };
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

void TFOrvan::ActionDefinirVariavelAtualExecute() {
    if (!GridAmostra->Editavel() || !ControleTabelas) return;
    GridAmostra->EncerraEdicao();
    const int coluna = GridAmostra->Col();
    if (DefineVariavel(*GridAmostra, coluna, *ControleTabelas, &Contexto().Modalidade.ModalidadeEstatistica,
                       &Contexto().EstadoDaJanela)) {
        GridAmostraGridModificado();
        if (!AvisaReferenciaCircular()) GridAmostra->Dados().RecalculaEquacoes();
        if (Acao(tComandoOrvan::ActAutoColWidth)->isChecked()) AjustaLarguraDaColuna(coluna, -1);
        GridAmostra->viewport()->update();
    }
    AtualizaTitulo();
}
