#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_generator/ui/ZqVerTabela.h"

#include "database_generator/ui/Handles.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>

// The panels of the area in child order. The area is the widget inside the scroll area: scrolling moves it,
// not its children, so a child's top already is its surface position and the scroll adds nothing.
class TSuperficieBD::TArea : public IAreaDaSuperficie {
public:
    explicit TArea(TTelaBD& tela) : tela_(tela) {}
    QList<QPointer<TPainel>> Paineis;

    void Le() {
        Paineis.clear();
        for (TPainel* p : PaineisDaArea(tela_.Area)) Paineis.append(p);
    }
    int Indice(const QWidget* w) const {
        for (int i = 0; i < Paineis.size(); ++i)
            if (Paineis[i] == w) return i;
        return -1;
    }

    int NumeroDePaineis() const override { return static_cast<int>(Paineis.size()); }
    int TopoNaArea(int i) const override { return Paineis[i]->y(); }
    void PoeTopoNaArea(int i, int topo) override { Paineis[i]->move(Paineis[i]->x(), topo); }
    int Altura(int i) const override { return Paineis[i]->height(); }
    void PoeEsquerda(int i, int e) override { Paineis[i]->move(e, Paineis[i]->y()); }
    int Largura(int i) const override { return Paineis[i]->width(); }
    void PoeLargura(int i, int l) override { Paineis[i]->resize(l, Paineis[i]->height()); }
    int Ordem(int i) const override { return Paineis[i]->TabOrder(); }
    void PoeOrdem(int i, int o) override { Paineis[i]->DefineTabOrder(o); }
    void AjustaComponentes(int i) override { Paineis[i]->AjustaComponentes(); }
    void FocaEntrada(int i) override { Paineis[i]->FocaEntrada(32000); }
    void AlinhaMoldura(int i, int esquerda) override { Paineis[i]->AlinhaMoldura(esquerda); }
    int RolagemVertical() const override { return 0; }
    void RolaAoTopo() override {
        for (QWidget* w = tela_.Area; w; w = w->parentWidget())
            if (auto* caixa = qobject_cast<QScrollArea*>(w)) {
                caixa->verticalScrollBar()->setValue(0);
                return;
            }
    }
    // The panel the frame names, even while the frame is off: the commands that clear the selection before
    // they ask about a panel still reach it.
    int NaMoldura() const {
        if (!tela_.MolduraSelecao) return -1;
        const auto painel = tela_.MolduraSelecao->property("Painel").value<QPointer<QWidget>>();
        if (!painel || TagDe(painel) != tgPainel) return -1;
        return Indice(painel);
    }
    // A panel counts as selected for the layout (where a new panel goes) only while its frame is on: once the
    // user cancelled the selection, nothing is selected.
    int Selecionado() const override {
        return tela_.MolduraSelecao && tela_.MolduraSelecao->isEnabled() ? NaMoldura() : -1;
    }
    void Seleciona(int i) override { tela_.SelecionaPainel(Paineis[i]); }
    void CancelaSelecao() override { tela_.CancelaSelecao(); }
    void LiberaPainel(int i) override {
        delete Paineis[i].data();
        Paineis.removeAt(i);
    }

private:
    TTelaBD& tela_;
};

TSuperficieBD::TSuperficieBD(TTelaBD& tela, TContextoDosBancos& bancos)
    : tela_(tela), bancos_(bancos), area_(std::make_unique<TArea>(tela)),
      superficie_(std::make_unique<TSuperficie>(*area_)) {}

TSuperficieBD::~TSuperficieBD() {
    // A viewer with no window over it is the surface's own.
    if (visor_ && !visor_->parent()) delete visor_.data();
}

void TSuperficieBD::sincroniza() {
    area_->Le();
    superficie_->Esquerda = EsquerdaDosPaineis;
    superficie_->Largura = LarguraDosPaineis;
    superficie_->Espacamento = bancos_.EspacamentoEntrePaineis;
    superficie_->Modificado = false;
}

void TSuperficieBD::PreparaSuperficie(QWidget* area, QFrame* moldura, TStretchHandle* alca, QTimer* timer) {
    tela_.Area = area;
    tela_.MolduraSelecao = moldura;
    Alca = alca;
    tela_.TimerPisca = timer;
    if (timer) timer->stop();
    tela_.PreparaPaineis();
}

TPainel* TSuperficieBD::PainelSelecionado() const {
    area_->Le();
    const int i = area_->NaMoldura();
    return i < 0 ? nullptr : area_->Paineis[i].data();
}

TPainel* TSuperficieBD::PainelNaOrdem(int ordem) const {
    area_->Le();
    const int i = superficie_->PainelNaOrdem(ordem);
    return i < 0 ? nullptr : area_->Paineis[i].data();
}

void TSuperficieBD::termina() {
    if (superficie_->Modificado) tela_.Modificado = true;
}

void TSuperficieBD::InserePainel(TPainel* painel, int modo) {
    if (!painel || !tela_.Area) return;
    if (painel->parentWidget() != tela_.Area) {
        painel->setParent(tela_.Area);
        painel->show();
    }
    sincroniza();
    const int i = area_->Indice(painel);
    if (i < 0) return;
    // A new panel comes last in tab order until its mode places it.
    painel->DefineTabOrder(area_->NumeroDePaineis() - 1);
    superficie_->InserePainel(i, modo);
    termina();
}

void TSuperficieBD::MovePainel(QWidget* painel, int y) {
    sincroniza();
    superficie_->MovePainel(area_->Indice(painel), y);
    termina();
}

void TSuperficieBD::ExcluiPainel(TPainel* painel) {
    sincroniza();
    const int i = area_->Indice(painel);
    if (i < 0) return;
    if (Alca) Alca->LiberaControles();
    superficie_->ExcluiPainel(i);
    termina();
}

void TSuperficieBD::DeslocaPaineis(int acima, int delta) {
    sincroniza();
    superficie_->DeslocaPaineis(acima, delta);
    termina();
}

void TSuperficieBD::ReposicionaPaineis(QWidget* controle) {
    sincroniza();
    superficie_->ReposicionaPaineis(controle ? area_->Indice(controle) : -1);
    termina();
}

void TSuperficieBD::OrdenaTabPelaPosicao() {
    sincroniza();
    superficie_->OrdenaTabPelaPosicao();
    termina();
}

void TSuperficieBD::AlinhaMolduras(int esquerda) {
    sincroniza();
    superficie_->AlinhaMolduras(esquerda);
    termina();
}

void TSuperficieBD::AlturaDoPainelMudou(const TMensagemDoPainel& m) {
    // The notice carries the old height minus the new one: a panel that grows pushes the panels below it down
    // by what it grew, and one that shrinks pulls them up.
    sincroniza();
    superficie_->AlturaDoPainelMudou(m.Parametro1, -m.Parametro2);
    if (m.Painel) m.Painel->resize(m.Painel->width(), m.Painel->height() - m.Parametro2);
    termina();
}
