// The component tabs and title of the item configuration dialog: a tab of the three component rows chooses which
// record of the working copy the font toolbar (TFontesDoItem) edits; the title controls edit the working copy's
// title.
#include "report/ui/QVConfiguraItemRelatorio.h"

#include "report/ui/FontesDoItem.h"
#include "report/ui/QVConfiguraItemRelatorioGraficos.h"

#include "base/core/Fonte.h"
#include "base/core/RegistroFonte.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/QVSelecionaCor.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ItemGrafico.h"
#include "report_items/core/ItemTabela.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Table placement stored by the three position buttons.
constexpr uint8_t TabelaAEsquerda = 0;
constexpr uint8_t TabelaADireita = 1;
constexpr uint8_t TabelaNoCentro = 2;

// The tab a row has selected, -1 none: a QTabBar always keeps a current tab while it has tabs.
const char* const PropAbaSelecionada = "orvanAbaSelecionada";

QString tituloPadraoNoModo(const tItemLaudo* Item, uint8_t Modo) {
    return Modo == ModalidadeDescritiva ? Item->TituloPadraoD : Item->TituloPadraoI;
}
QString tituloNoModo(const tItemLaudo* Item, uint8_t Modo) {
    return Modo == ModalidadeDescritiva ? Item->TituloD : Item->TituloI;
}

void marcaAba(QTabBar* Aba, int Indice) {
    const QSignalBlocker b(Aba);
    if (Indice >= 0 && Aba->currentIndex() != Indice) Aba->setCurrentIndex(Indice);
    Aba->setProperty(PropAbaSelecionada, Indice);
    // A row without a selection draws its current tab as the others.
    Aba->setStyleSheet(Indice < 0 ? QStringLiteral("QTabBar::tab:selected { background: palette(button); }")
                                  : QString());
}

// A rewrite disables the properties column first; a box that loses the focus then applies what was typed in it
// to the working copy, and the rewrite under way shows it. Starting another rewrite from inside that one would
// re-enable the column halfway through its disabling and leave controls disabled for good.
void reescreve(TFConfiguraItemRelatorio& d) { ReescreveForaDeOutra(d); }

void posicionaTabela(TFConfiguraItemRelatorio& d, uint8_t Posicao) {
    auto* tabela = dynamic_cast<tItemTabela*>(d.Copia());
    if (!tabela) return;
    tabela->AlinhamentoTabela = Posicao;
    reescreve(d);
}

// Every opening starts with the table position of the working copy pressed.
void marcaPosicaoDaTabela(const TFConfiguraItemRelatorio& d, const tControlesDoConfiguraItem& c) {
    if (const auto* tabela = dynamic_cast<const tItemTabela*>(d.Copia())) {
        QPushButton* botao = tabela->AlinhamentoTabela == TabelaAEsquerda  ? c.BtnTabelaAEsquerda
                             : tabela->AlinhamentoTabela == TabelaADireita ? c.BtnTabelaADireita
                                                                           : c.BtnTabelaCentro;
        botao->setChecked(true);
    }
}

} // namespace

// Entering and leaving the title edit, its Enter key, and the showing of the dialog reach the handlers here.
class TFConfiguraItemRelatorio::FiltroFontes : public QObject {
public:
    FiltroFontes(TFConfiguraItemRelatorio* Dialogo, QLineEdit* Titulo, std::function<void()> AoMostrar)
        : QObject(Dialogo), d_(Dialogo), titulo_(Titulo), aoMostrar_(std::move(AoMostrar)) {}

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Objeto == d_) {
            if (Evento->type() == QEvent::Show) aoMostrar_();
            return false;
        }
        if (Objeto != titulo_) return false;
        switch (Evento->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Another window taking the focus (the colour window, another program) neither enters nor leaves it.
            const auto razao = static_cast<QFocusEvent*>(Evento)->reason();
            if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason) return false;
            if (Evento->type() == QEvent::FocusIn) {
                if (!devolvendoFoco_) d_->EditTituloAlternativoEnter();
            } else {
                d_->EditTituloAlternativoExit();
            }
            return false;
        }
        case QEvent::KeyPress: {
            // Enter applies the title; consumed, it neither types nor reaches the dialog's default button.
            const int k = static_cast<QKeyEvent*>(Evento)->key();
            if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
            d_->EditTituloAlternativoExit();
            // The rewrite disabled the column for a moment, which took the focus away: it comes back, without
            // counting as entering the edit again.
            if (d_->isVisible() && !titulo_->hasFocus()) {
                devolvendoFoco_ = true;
                titulo_->setFocus(Qt::OtherFocusReason);
                devolvendoFoco_ = false;
            }
            return true;
        }
        default: return false;
        }
    }

private:
    TFConfiguraItemRelatorio* d_;
    QLineEdit* titulo_;
    std::function<void()> aoMostrar_;
    bool devolvendoFoco_ = false;
};

void TFConfiguraItemRelatorio::MontaComandosDeFonte() {
    for (QTabBar* aba : {TabSet_1, TabSet_2, TabSet_3}) {
        connect(aba, &QTabBar::currentChanged, this, [this, aba](int i) { TabSetChange(aba, i); });
        // A row without a selection still keeps a current tab, whose click changes no index: it selects it.
        connect(aba, &QTabBar::tabBarClicked, this, [this, aba](int i) {
            if (i >= 0 && i == aba->currentIndex() && AbaSelecionada(aba) != i) TabSetChange(aba, i);
        });
    }

    ConfiguraComboFonte(
        ComboFontNomes, true, [this](QObject*) { fontes_->MudaFonte(); }, this);
    ConfiguraComboTamanhoFonte(
        ComboFontSize, [this](QObject*) { fontes_->MudaTamanho(); }, this);
    ComboFontNomes->setCurrentIndex(ComboFontNomes->findText(QStringLiteral("Arial"), Qt::MatchFixedString));
    ComboFontSize->setCurrentIndex(1);

    connect(ActNegrito, &QAction::triggered, this, [this] { fontes_->AlternaNegrito(); });
    connect(ActItalico, &QAction::triggered, this, [this] { fontes_->AlternaItalico(); });
    connect(ActSublinhado, &QAction::triggered, this, [this] { fontes_->AlternaSublinhado(); });
    connect(ActRiscado, &QAction::triggered, this, [this] { fontes_->AlternaRiscado(); });
    connect(ActLeftAlign, &QAction::triggered, this, [this] { fontes_->Alinha(0); });
    connect(ActCenterAlign, &QAction::triggered, this, [this] { fontes_->Alinha(1); });
    connect(ActRightAlign, &QAction::triggered, this, [this] { fontes_->Alinha(2); });
    connect(ActFullAlign, &QAction::triggered, this, [this] { fontes_->Alinha(3); });
    connect(ActCorFonte, &QAction::triggered, this, [this] { fontes_->AplicaCorFonte(); });
    connect(ActCorFundo, &QAction::triggered, this, [this] { fontes_->AplicaCorFundo(); });
    connect(AcCorFundoTexto, &QAction::triggered, this, [this] { fontes_->AplicaCorFundo(); });
    // The colour buttons keep the last colour picked in their drop-downs; black until one is.
    ActCorFonte->setData(QVariant::fromValue<uint>(0));
    ActCorFundo->setData(QVariant::fromValue<uint>(0));

    // A drop-down arrow opens the colour window below the button instead of a list.
    auto ligaSuspenso = [this](QMenu* Menu, QToolButton* Botao, void (TFontesDoItem::*Abre)(const QPoint&)) {
        connect(Menu, &QMenu::aboutToShow, this, [this, Menu, Botao, Abre] {
            QTimer::singleShot(0, Menu, &QMenu::close);
            const QPoint ponto = Botao->mapToGlobal(QPoint(0, Botao->height()));
            QTimer::singleShot(0, this, [this, Abre, ponto] { (fontes_.get()->*Abre)(ponto); });
        });
    };
    ligaSuspenso(PopCorFonte, ToolButtonCorFonte, &TFontesDoItem::EscolheCorFonte);
    ligaSuspenso(PopCorFundo, ToolButtonCorFundo, &TFontesDoItem::EscolheCorFundo);
    ligaSuspenso(PopCorFundoTexto, ToolButtonCorFundo, &TFontesDoItem::EscolheCorFundoTexto);

    // Every opening starts with the first component selected, whatever the previous opening left (a row's first
    // tab is already current when it is added, so selecting it again would run no change).
    auto* filtro = new FiltroFontes(this, EditTituloAlternativo, [this] {
        fontes_->Esquece();
        if (TabSet_1->count() > 0) SelecionaComponente(TabSet_1, 0);
        marcaPosicaoDaTabela(*this, *this);
    });
    installEventFilter(filtro);
    EditTituloAlternativo->installEventFilter(filtro);
    connect(SBTituloPadrao, &QToolButton::clicked, this, [this] { SBTituloPadraoClick(); });
    connect(SBRestaruraTitulo, &QToolButton::clicked, this, [this] { SBRestaruraTituloClick(); });
    SBTituloPadrao->setToolTip(QStringLiteral("Coloca o título do usuário igual ao título padrão do Orvan Vivo"));
    SBRestaruraTitulo->setToolTip(QStringLiteral("Restaura o título do usuário para o texto anterior"));
    connect(CBNumerarTitulosItens, &QCheckBox::clicked, this, [this] { CBNumerarTitulosItensClick(); });

    // The three table positions are one group: exactly one is down.
    auto* posicoes = new QButtonGroup(this);
    posicoes->setExclusive(true);
    for (QPushButton* b : {BtnTabelaAEsquerda, BtnTabelaCentro, BtnTabelaADireita}) {
        b->setCheckable(true);
        posicoes->addButton(b);
    }
    BtnTabelaCentro->setChecked(true);
    connect(BtnTabelaAEsquerda, &QPushButton::clicked, this, [this] { BtnTabelaAEsquerdaClick(); });
    connect(BtnTabelaCentro, &QPushButton::clicked, this, [this] { BtnTabelaCentroClick(); });
    connect(BtnTabelaADireita, &QPushButton::clicked, this, [this] { BtnTabelaADireitaClick(); });

    fontes_->PintaCorFonte(0);
    fontes_->PintaCorFundo(0);
}

// ---- component tabs

int TFConfiguraItemRelatorio::AbaSelecionada(const QTabBar* Aba) {
    if (!Aba || Aba->count() == 0) return -1;
    const QVariant v = Aba->property(PropAbaSelecionada);
    return v.isValid() ? v.toInt() : -1;
}

void TFConfiguraItemRelatorio::SelecionaAbaSemEvento(QTabBar* Aba, int Indice) {
    if (!Aba || Indice >= Aba->count()) return;
    marcaAba(Aba, Indice < 0 ? -1 : Indice);
}

void TFConfiguraItemRelatorio::TabSetChange(QTabBar* Aba, int NovaAba) {
    if (NovaAba != -1) SelecionaComponente(Aba, NovaAba);
}

void TFConfiguraItemRelatorio::SelecionaComponente(QTabBar* Aba, int Indice) {
    if (!Aba) return;
    for (QTabBar* outra : {TabSet_1, TabSet_2, TabSet_3})
        if (outra != Aba) SelecionaAbaSemEvento(outra, -1);
    if (Indice >= 0 && Indice < Aba->count()) marcaAba(Aba, Indice);
    auto* registro = static_cast<uint8_t*>(RegistroDaAba(Aba, Indice));
    if (!registro || !ItemCopia) return;
    auto* fonte = reinterpret_cast<tRegistroFonte*>(registro);
    switch (*registro) {
    case TFontesDoItem::RegTextoAlinhavel:
    case TFontesDoItem::RegFonteAlinhavel:
        fontes_->EditaRegistroFonte(fonte, *registro == TFontesDoItem::RegTextoAlinhavel,
                                    TFontesDoItem::BotaoFundoTexto, TFontesDoItem::QuatroAlinhamentos);
        break;
    case TFontesDoItem::RegSubtitulo:
    case TFontesDoItem::RegFonteTresAlinhamentos:
    case TFontesDoItem::RegFonteTresAlinhamentosB:
        fontes_->EditaRegistroFonte(fonte, *registro == TFontesDoItem::RegSubtitulo, TFontesDoItem::BotaoFundoTexto,
                                    TFontesDoItem::TresAlinhamentos);
        break;
    case TFontesDoItem::RegDestaques:
    case TFontesDoItem::RegFonteSemAlinhamento:
        fontes_->EditaRegistroFonte(fonte, *registro == TFontesDoItem::RegDestaques, TFontesDoItem::BotaoFundoTexto,
                                    TFontesDoItem::SemAlinhamento);
        break;
    case TFontesDoItem::RegCelulaTabela:
        fontes_->EditaRegistroFonte(fonte, true, TFontesDoItem::BotaoFundoCelula, TFontesDoItem::SemAlinhamento);
        break;
    default:
        // The chart components (legends, blocks, curve, markers, chart colours) have their own editors; any other
        // kind has no component of its own.
        SelecionaComponenteGrafico(registro);
        break;
    }
}

void TFConfiguraItemRelatorio::MostraPaineisComponente(bool Fontes, bool Curva, bool Barras, bool Marcas) {
    if (Fontes == !PNL_ConfigFontes->isHidden() && Curva == !PNL_ConfigCurva->isHidden() &&
        Barras == !PNL_ConfigBarras->isHidden() && Marcas == !PNL_ConfgiMarcas->isHidden())
        return;
    int altura = 21;
    if (Marcas) altura += PNL_ConfgiMarcas->height();
    if (Curva) altura += PNL_ConfigCurva->height();
    MostraCorLinha(Curva);
    if (Fontes) {
        LarguraCombosFonte(235, 50);
        altura += PNL_ConfigFontes->height();
    }
    if (Barras) {
        // The bars panel sits in the toolbar's line, in place of the alignment commands.
        LarguraCombosFonte(200, 50);
        const tRegistroGrafico* f = FormatoEmEdicao();
        const int subtipo = f ? f->Subtipo : 0;
        IconeCorBarras(subtipo == 3 ? 2 : subtipo == 4 ? 1 : subtipo == 5 || subtipo == 6 ? 3 : 0);
        PNL_ConfigBarras->setParent(PNL_ConfigFontes);
        PNL_ConfigBarras->setGeometry(ToolBarFonteAttr->geometry().right() + 1, 0, PNL_ConfigBarras->width(), 24);
        PNL_ConfigBarras->show();
    } else {
        IconeCorBarras(0);
        PNL_ConfigBarras->setParent(GBFontesComponentes);
        PNL_ConfigBarras->move(PNL_ConfigBarras->x(), GBFontesComponentes->height() - PNL_ConfigFontes->height());
        PNL_ConfigBarras->hide();
    }
    GBFontesComponentes->setFixedHeight(altura);
    const int antes = PNL_ConfigElementos->height();
    PNL_ConfigElementos->setFixedHeight(altura + 10);
    if (!PNL_ConfigElementos->isHidden())
        PanelPropriedadesItem->setFixedHeight(PanelPropriedadesItem->height() - antes + altura + 10);
    PNL_ConfgiMarcas->setVisible(Marcas);
    PNL_ConfigCurva->setVisible(Curva);
    PNL_ConfigFontes->setVisible(Fontes);
    if (Fontes) PNL_ConfigFontes->move(PNL_ConfigFontes->x(), 0);
}

void TFConfiguraItemRelatorio::LarguraCombosFonte(int LarguraNome, int LarguraTamanho) {
    ComboFontNomes->setFixedWidth(LarguraNome);
    ComboFontSize->setFixedWidth(LarguraTamanho);
    if (QLayout* l = PanelComboFontesItem->layout()) l->setSpacing(3);
    PanelComboFontesItem->setFixedWidth(LarguraNome + LarguraTamanho + 5);
}

// Whether the address lies in a record of the working copy that a tab or the title edit can target.
bool TFConfiguraItemRelatorio::RegistroDaCopia(const void* Endereco) const {
    const tItemLaudo* copia = Copia();
    if (!Endereco || !copia) return false;
    const auto* e = static_cast<const uint8_t*>(Endereco);
    auto dentro = [e](const void* Registro) {
        const auto* r = static_cast<const uint8_t*>(Registro);
        return r && e >= r && e < r + sizeof(tRegistroFonte);
    };
    if (dentro(&copia->FormatoTitulo)) return true;
    for (const QTabBar* aba : {TabSet_1, TabSet_2, TabSet_3})
        for (int i = 0; i < aba->count(); ++i)
            if (dentro(RegistroDaAba(aba, i))) return true;
    return false;
}

void TFConfiguraItemRelatorio::ReescreveAposMudanca() { reescreve(*this); }

// ---- title

void TFConfiguraItemRelatorio::EditTituloAlternativoEnter() {
    if (!ItemCopia) return;
    GBFontesComponentes->setTitle(QStringLiteral("  Fonte e alinhamento do título do item "));
    tRegistroFonte& titulo = ItemCopia->FormatoTitulo;
    fontes_->EditaFonte(&titulo, &titulo.CorDeFundo, &titulo.Opcao);
    if (TabSet_1->count() > 0 && AbaSelecionada(TabSet_1) != 0) {
        marcaAba(TabSet_1, 0);
        TabSetChange(TabSet_1, 0);
    }
}

void TFConfiguraItemRelatorio::EditTituloAlternativoExit() {
    if (!ItemCopia) return;
    ItemCopia->DefineTitulo(EditTituloAlternativo->text());
    ReescreveAposMudanca();
}

void TFConfiguraItemRelatorio::SBTituloPadraoClick() {
    if (!ItemCopia || !ItemOriginal) return;
    const QString titulo = tituloPadraoNoModo(ItemOriginal, ItemCopia->Modo);
    EditTituloAlternativo->setText(titulo);
    ItemCopia->DefineTitulo(titulo);
    ReescreveAposMudanca();
}

void TFConfiguraItemRelatorio::SBRestaruraTituloClick() {
    if (!ItemCopia || !ItemOriginal) return;
    const QString titulo = tituloNoModo(ItemOriginal, ItemCopia->Modo);
    EditTituloAlternativo->setText(titulo);
    ItemCopia->DefineTitulo(titulo);
    ReescreveAposMudanca();
}

void TFConfiguraItemRelatorio::CBNumerarTitulosItensClick() {
    if (!ItemCopia) return;
    ItemCopia->TituloNumerado = CBNumerarTitulosItens->isChecked();
    ReescreveAposMudanca();
}

// ---- table position

void TFConfiguraItemRelatorio::BtnTabelaAEsquerdaClick() { posicionaTabela(*this, TabelaAEsquerda); }
void TFConfiguraItemRelatorio::BtnTabelaCentroClick() { posicionaTabela(*this, TabelaNoCentro); }
void TFConfiguraItemRelatorio::BtnTabelaADireitaClick() { posicionaTabela(*this, TabelaADireita); }
