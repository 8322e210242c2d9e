// The configuration of one report item from the main window (its command, the item list's double click and the
// report's double click), and the hooks by which the report configuration, the item dialog and the best-models
// window reach the main window.
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/ui/JanelasDoOrvan.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTableWidget>

namespace {

uint8_t modoAtual(const TContextoDoOrvan& Contexto) {
    return Contexto.Modalidade.ModalidadeEstatistica.Modalidade == ModalidadeDescritiva ? ModalidadeDescritiva
                                                                                        : ModalidadeInferencial;
}

void imprimeOuExportaDoTipo(TContextoDoOrvan& Contexto, int Tipo, uint8_t Modo) {
    TJanelasDoRelatorio& janelas = JanelasDoRelatorio(Contexto);
    ImprimeOuExportaItem(janelas.DialogoDoItem(), janelas.Formulario().ListaDeItens().LocalizaItem(Tipo), Modo);
}

} // namespace

// The report configuration's view of this window.
class TFOrvan::TJanelaDoRelatorioOrvan : public IJanelaPrincipalDoRelatorio {
public:
    TJanelaDoRelatorioOrvan(TFOrvan& Janela, const TControlesDoOrvan& Controles) : j(Janela), c(Controles) {}
    bool PlanilhaEditavel() override { return c.GridAmostra && c.GridAmostra->Editavel(); }
    bool ImpressaoHabilitada() override { return j.Acao(tComandoOrvan::ActImprimr)->isEnabled(); }
    DocumentoRico* DocumentoDoLaudoAtual() override { return j.DocumentoDoLaudoAtual(); }
    void DefineEstadoDeAlteracao(uint8_t Bits) override {
        j.DefineEstadoDeAlteracao(uint8_t(j.EstadoDeAlteracao().Estado() | Bits));
    }
    bool PlanilhaEmVista() override { return c.TabSetOrvan->currentIndex() <= 0; }
    bool LaudoAtualBloqueado() override {
        auto* l = qobject_cast<TFormLaudo*>(j.LaudoEmVista());
        return l && l->Bloqueado();
    }
    EditorRico* EditorDoLaudoAtual() override {
        auto* l = qobject_cast<TFormLaudo*>(j.LaudoEmVista());
        return l ? l->Editor() : nullptr;
    }
    void IniciaProgressoNaBarraDeStatus() override { j.IniciaProgressoNaBarraDeStatus(); }
    void MostraProgressoNaBarraDeStatus(double Fracao) override { j.MostraProgressoNaBarraDeStatus(Fracao); }
    void TerminaProgressoNaBarraDeStatus() override { j.TerminaProgressoNaBarraDeStatus(); }
    void BloqueiaInterface() override { j.BloqueiaInterface(); }
    void LiberaInterface() override { j.LiberaInterface(); }
    void ReescreveRelatorio() override { j.ActReescreverRelatorioExecute(); }
    void RegistraAlteracao(uint8_t Bits) override { j.RegistraAlteracao(Bits); }
    void LimpaAvisoDaBarraDeStatus() override { c.StatusBar->DefineTextoDoPainel(0, QString()); }
    int ElaboraLaudoComSaneamento() override { return j.pesquisa_->ElaboraLaudoDoModelo(true); }
    tOrigemDasFiguras OrigemDoLaudoAtual() override {
        auto* l = qobject_cast<TFormLaudo*>(j.abas_.Atual());
        return l ? l->OrigemDasFiguras() : tOrigemDasFiguras{};
    }

private:
    TFOrvan& j;
    // The window's own controls, which it gives its view for the report configuration.
    const TControlesDoOrvan& c;
};

void TFOrvan::LigaComandosDoItemDoLaudo() {
    janelaDoRelatorio_ = std::make_unique<TJanelaDoRelatorioOrvan>(*this, static_cast<const TControlesDoOrvan&>(*this));
    // The report configuration and the item dialog are the context's, made on first use: either may go before
    // this window or after it, and neither keeps an entry into it once it is gone.
    ligacoes_.Guarda(FormularioDoRelatorio()->InstalaJanelaPrincipal(*janelaDoRelatorio_));
    TFConfiguraItemRelatorio* d = &JanelasDoRelatorio(contexto_).DialogoDoItem();
    ligacoes_.Guarda(d->DefineNomeDoLaudoAtual([this] {
        auto* l = qobject_cast<TFormLaudo*>(abas_.Atual());
        return l ? l->Nome() : QString();
    }));
    ligacoes_.Guarda(d->DefineImprimeAmostra([this] {
        if (Acao(tComandoOrvan::ActionImprimirAmostra)->isEnabled()) ActionImprimirAmostraExecute();
    }));

    // The layers below reach the item dialog through their hooks: the current mode, or the one they name.
    TContextoDoOrvan& contexto = contexto_;
    ligacoes_.Guarda(relatorio::DefineServicosDeItensDoRelatorio(
        {[&contexto](int Tipo, uint8_t Modo) { imprimeOuExportaDoTipo(contexto, Tipo, Modo); },
         [&contexto](int Tipo) {
             return JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(Tipo) != nullptr;
         },
         [&contexto](int Tipo) { imprimeOuExportaDoTipo(contexto, Tipo, modoAtual(contexto)); }}));
}

TFormConfiguraRelatorio* TFOrvan::FormularioDoRelatorio() const { return &JanelasDoRelatorio(contexto_).Formulario(); }

void TFOrvan::ActionConfiguraItemRelatorioExecute() {
    QPointer<QWidget> foco = QApplication::focusWidget();
    const int linha = GridItensLaudo->currentRow();
    const int topo = GridItensLaudo->rowAt(0);
    const std::optional<int> tipo = TipoDoItemSelecionado();
    if (!tipo) return;
    TFormConfiguraRelatorio* f = FormularioDoRelatorio();
    f->ListaDeItens().ConfiguraItem(f->ListaDeItens().LocalizaItem(*tipo), false);
    // The list may have been filled again: the same place and row come back.
    if (topo >= 0 && topo < GridItensLaudo->rowCount())
        GridItensLaudo->scrollToItem(GridItensLaudo->item(topo, 0), QAbstractItemView::PositionAtTop);
    if (linha < GridItensLaudo->rowCount()) GridItensLaudo->setCurrentCell(linha, 0);
    if (foco) foco->setFocus();
}
