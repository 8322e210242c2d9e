// Printing from the main window: the print button with its drop-down menu, Ctrl+P, the sample table and the
// print or export of one report item. The sample table and the items are printed by the item dialog, reached
// through the report layer's entry; these commands are offered only while that entry is there.
#include "base/ui/BaseJanelas.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/ImpressaoDaAmostra.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

void TFOrvan::LigaComandosDeImpressao() {
    QAction* imprimir = Acao(tComandoOrvan::ActImprimr);
    // The tool bar's button runs the command, which drops the menu below it; its arrow drops the menu at once.
    ToolBtnImpressora = qobject_cast<QToolButton*>(ToolBarPrincipal->widgetForAction(imprimir));
    if (ToolBtnImpressora) {
        registraPainel(tPainelOrvan::ToolBtnImpressora, ToolBtnImpressora);
        ToolBtnImpressora->setMenu(PopupMenuImprimir);
        ToolBtnImpressora->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // The sheet header's button opens the same menu below itself.
    ButtonImprimir = new QToolButton(PainelCabecalho);
    ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
    ButtonImprimir->setDefaultAction(imprimir);
    ButtonImprimir->setMenu(PopupMenuImprimir);
    ButtonImprimir->setPopupMode(QToolButton::InstantPopup);
    ButtonImprimir->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (auto* cabecalho = qobject_cast<QBoxLayout*>(PainelCabecalho->layout())) {
        QWidget* estado = painel(tPainelOrvan::PanelEstadoPlanilha);
        const int antes = estado ? cabecalho->indexOf(estado) : -1;
        cabecalho->insertWidget(antes >= 0 ? antes : cabecalho->count(), ButtonImprimir);
    }

    connect(PopupMenuImprimir, &QMenu::aboutToShow, this, [this] { PopupMenuImprimirPopup(); });
    // The report print command is shared with the report menu, where it stays.
    connect(PopupMenuImprimir, &QMenu::aboutToHide, this,
            [this] { Acao(tComandoOrvan::ActImprimirRelatorio)->setVisible(true); });
}

void TFOrvan::ActImprimrExecute() {
    QPoint ponto;
    PontoDoBotaoDaAcao(Acao(tComandoOrvan::ActImprimr), ponto);
    PopupMenuImprimir->popup(ponto);
}

void TFOrvan::PopupMenuImprimirPopup() {
    Acao(tComandoOrvan::ActImprimirRelatorio)->setVisible(abas_.Atual() != nullptr);
    if (const std::optional<int> k = TipoDoItemSelecionado())
        if (const tItemLaudo* item = ItemDaConfiguracao(*k))
            Acao(tComandoOrvan::ActImprimeItem)
                ->setText(QStringLiteral("Imprimir item [") + item->TituloPadrao() + QStringLiteral("]"));
}

void TFOrvan::ActShortCutImprimirExecute() {
    if (!PlanilhaVisivel()) return;
    if (TabSetOrvan->currentIndex() != 0)
        ActImprimirRelatorioExecute();
    else
        ActionImprimirAmostraExecute();
}

void TFOrvan::ActionImprimirAmostraExecute() {
    // A long operation (a search, a report being written) reads the system between its steps, while Ctrl+P and
    // the tool bar still reach here: the system must not change under it.
    if (InterfaceBloqueada) return;
    if (!relatorio::ImprimeOuExportaItemDisponivel() || !ItemDaConfiguracao(relatorio::ItemTabelaDaAmostra) ||
        !Estado().Sistema())
        return;
    const QPointer<QWidget> foco = QApplication::focusWidget();
    const int linha = GridItensLaudo->currentRow();
    const int topo = GridItensLaudo->verticalScrollBar()->value();
    // A failure leaves the system as it was and goes on to the program's error handler.
    ImprimeAmostraComOSistema(*Estado().Sistema(), Estado().Pesquisa(), GridAmostra->Dados().UltimaColunaUsada(),
                              [] { relatorio::ImprimeOuExportaItem(relatorio::ItemTabelaDaAmostra); });
    GridItensLaudo->verticalScrollBar()->setValue(topo);
    if (linha >= 0 && linha < GridItensLaudo->rowCount() && GridItensLaudo->currentRow() != linha)
        GridItensLaudo->setCurrentCell(linha,
                                       GridItensLaudo->currentColumn() < 0 ? 2 : GridItensLaudo->currentColumn());
    if (foco) foco->setFocus();
}

void TFOrvan::ActExportaItemExecute() {
    const std::optional<int> k = TipoDoItemSelecionado();
    if (k && ItemDaConfiguracao(*k)) relatorio::ImprimeOuExportaItem(*k);
}

// The item dialog offers both ways out; the two commands differ only in their captions.
void TFOrvan::ActImprimeItemExecute() { ActExportaItemExecute(); }

std::optional<int> TFOrvan::TipoDoItemSelecionado() const {
    const int r = GridItensLaudo->currentRow();
    const QTableWidgetItem* celula = r >= 0 ? GridItensLaudo->item(r, 0) : nullptr;
    if (!celula) return std::nullopt;
    QVariant valor = celula->data(Qt::UserRole);
    if (!valor.isValid()) valor = celula->text();
    // A cell that is no whole number names no item: the commands stay off rather than raise.
    if (valor.typeId() != QMetaType::Int && valor.typeId() != QMetaType::QString) return std::nullopt;
    bool ok = false;
    const int k = valor.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(k) : std::nullopt;
}

tItemLaudo* TFOrvan::ItemDaConfiguracao(int Tipo) const {
    if (contexto_.ItemDaConfiguracao) return contexto_.ItemDaConfiguracao(Tipo);
    return FormularioDoRelatorio()->ListaDeItens().LocalizaItem(Tipo);
}

void TFOrvan::EstadoDaImpressao(tEstadoDaJanela& e) const {
    if (e.ItemDaListaSelecionado) e.TipoDoItem = TipoDoItemSelecionado();
    e.ImpressaoDeItens = relatorio::ImprimeOuExportaItemDisponivel();
    // Without the entry the report configuration is not even looked at.
    if (!e.ImpressaoDeItens) return;
    e.TabelaDaAmostraNaConfiguracao = ItemDaConfiguracao(relatorio::ItemTabelaDaAmostra) != nullptr;
    e.ItemDaListaNaConfiguracao = e.TipoDoItem && ItemDaConfiguracao(*e.TipoDoItem) != nullptr;
}
