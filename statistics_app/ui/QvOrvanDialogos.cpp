// The commands of the main window that open the dialogs of the lower layers: the criteria table, the variable
// definition and the value-table editor; and the criteria dialog's box of automatic sanitation.
#include "base/core/ServicosOrvan.h"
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
    auto liga = [this](const char* Nome, auto Funcao) {
        construidos_.insert(QLatin1String(Nome));
        QAction* a = Acao(QLatin1String(Nome));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, Funcao);
    };
    liga("ActionSignificancias", [this] { AbreCriterios(0); });
    liga("ActCriterios", [this] { AbreCriterios(2); });
    liga("ActExtrapolacoes", [this] { AbreCriterios(3); });
    liga("ActionDefinirVariavelAtual", [this] { ActionDefinirVariavelAtualExecute(); });
    liga("ActionConfigurarAmostragemAtual", [this] {
        if (!GridAmostra->Editavel()) return;
        // The cell menu, opened at the current cell's top-left corner.
        const int c = GridAmostra->Col(), r = GridAmostra->Dados().Row();
        const QRect celula = GridAmostra->CellRect(c, r);
        GridAmostraContextPopup(celula.isEmpty() ? QPoint(0, 0) : celula.topLeft());
    });
    liga("ActEditaTabelas", [this] {
        if (ControleTabelas) EditaTabelasDeVariaveis(*ControleTabelas, this);
    });
    // The dialog's box is the same option as the evaluation menu's command; it is not run from the menu, so the
    // menu is not opened over the dialog.
    ExecutaSaneamentoAutomatico = [this] { ExecutaOpcaoDeAvaliacao(QStringLiteral("ActSaneamentoAutomatico"), false); };
}

void TFOrvan::AbreCriterios(int Pagina) {
    GridAmostra->EncerraEdicao();
    const int r = AbreTabelaDeCriterios(Pagina, 0);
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
    if (DefineVariavel(*GridAmostra, coluna, *ControleTabelas)) {
        GridAmostraGridModificado();
        if (!AvisaReferenciaCircular()) GridAmostra->Dados().RecalculaEquacoes();
        if (Acao(QStringLiteral("ActAutoColWidth"))->isChecked()) AjustaLarguraDaColuna(coluna, -1);
        GridAmostra->viewport()->update();
    }
    AtualizaTitulo();
}
