// The configuration of one report item from the main window (its command, the item list's double click and the
// report's double click), and the hooks by which the report configuration, the item dialog and the best-models
// window reach the main window.
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTableWidget>

namespace {

uint8_t modoAtual() { return ModalidadeEstatistica && ModalidadeEstatistica->Modalidade == 1 ? 1 : 0; }

void imprimeOuExportaDoTipo(int Tipo, uint8_t Modo) {
    ImprimeOuExportaItem(FormConfiguraRelatorio()->LocalizaItem(Tipo), Modo);
}

} // namespace

void TFOrvan::LigaComandosDoItemDoLaudo() {
    construidos_.insert(QStringLiteral("ActionConfiguraItemRelatorio"));
    connect(Acao(QStringLiteral("ActionConfiguraItemRelatorio")), &QAction::triggered, this,
            [this] { ActionConfiguraItemRelatorioExecute(); });

    TFormConfiguraRelatorio* f = FormConfiguraRelatorio();
    f->PlanilhaEmVista = [this] { return TabSetOrvan->currentIndex() <= 0; };
    f->LaudoAtualBloqueado = [this] {
        auto* l = qobject_cast<TFormLaudo*>(LaudoAtual);
        return l && l->Bloqueado;
    };
    f->EditorDoLaudoAtual = [this]() -> EditorRico* {
        auto* l = qobject_cast<TFormLaudo*>(LaudoAtual);
        return l ? l->WPLaudo : nullptr;
    };
    f->IniciaProgressoNaBarraDeStatus = [this] { IniciaProgressoNaBarraDeStatus(); };
    f->MostraProgressoNaBarraDeStatus = [this](double Fracao) { MostraProgressoNaBarraDeStatus(Fracao); };
    f->TerminaProgressoNaBarraDeStatus = [this] { TerminaProgressoNaBarraDeStatus(); };
    f->BloqueiaInterface = [this] { BloqueiaInterface(); };
    f->LiberaInterface = [this] { LiberaInterface(); };
    f->ReescreveRelatorio = [this] { ActReescreverRelatorioExecute(); };
    f->RegistraAlteracao = [this](uint8_t Bits) { RegistraAlteracao(Bits); };
    f->LimpaAvisoDaBarraDeStatus = [this] { StatusBar->DefineTextoDoPainel(0, QString()); };

    TFConfiguraItemRelatorio* d = FConfiguraItemRelatorio();
    d->NomeDoLaudoAtual = [this] {
        auto* l = qobject_cast<TFormLaudo*>(LaudoAtual);
        return l ? l->Nome : QString();
    };
    d->ImprimeAmostra = [this] {
        if (Acao(QStringLiteral("ActionImprimirAmostra"))->isEnabled()) ActionImprimirAmostraExecute();
    };

    // The layers below reach the item dialog through their hooks: the current mode, or the one they name.
    relatorio::tServicosDeRelatorio s = relatorio::DefineServicosDeRelatorio({});
    s.ImprimeOuExportaItem = [](int Tipo) { imprimeOuExportaDoTipo(Tipo, modoAtual()); };
    relatorio::DefineServicosDeRelatorio(std::move(s));
    relatorio::DefineServicosDeItensDoRelatorio(
        {[](int Tipo, uint8_t Modo) { imprimeOuExportaDoTipo(Tipo, Modo); },
         [](int Tipo) { return FormConfiguraRelatorio()->LocalizaItem(Tipo) != nullptr; }});
}

void TFOrvan::DesligaComandosDoItemDoLaudo() {
    TFormConfiguraRelatorio* f = FormConfiguraRelatorio();
    f->PlanilhaEmVista = nullptr;
    f->LaudoAtualBloqueado = nullptr;
    f->EditorDoLaudoAtual = nullptr;
    f->IniciaProgressoNaBarraDeStatus = nullptr;
    f->MostraProgressoNaBarraDeStatus = nullptr;
    f->TerminaProgressoNaBarraDeStatus = nullptr;
    f->BloqueiaInterface = nullptr;
    f->LiberaInterface = nullptr;
    f->ReescreveRelatorio = nullptr;
    f->RegistraAlteracao = nullptr;
    f->LimpaAvisoDaBarraDeStatus = nullptr;
    if (ExisteFConfiguraItemRelatorio()) {
        FConfiguraItemRelatorio()->NomeDoLaudoAtual = [] { return QString(); };
        FConfiguraItemRelatorio()->ImprimeAmostra = nullptr;
    }
}

void TFOrvan::ActionConfiguraItemRelatorioExecute() {
    QPointer<QWidget> foco = QApplication::focusWidget();
    const int linha = GridItensLaudo->currentRow();
    const int topo = GridItensLaudo->rowAt(0);
    const std::optional<int> tipo = TipoDoItemSelecionado();
    if (!tipo) return;
    TFormConfiguraRelatorio* f = FormConfiguraRelatorio();
    f->ConfiguraItem(f->LocalizaItem(*tipo), false);
    // The list may have been filled again: the same place and row come back.
    if (topo >= 0 && topo < GridItensLaudo->rowCount())
        GridItensLaudo->scrollToItem(GridItensLaudo->item(topo, 0), QAbstractItemView::PositionAtTop);
    if (linha < GridItensLaudo->rowCount()) GridItensLaudo->setCurrentCell(linha, 0);
    if (foco) foco->setFocus();
}
