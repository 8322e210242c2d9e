// The component fonts, colours and title of the item configuration dialog: a tab of the three component rows
// chooses which record of the working copy the font toolbar edits; each command changes that record only and
// rewrites the preview; the title controls edit the working copy's title.
#include "report/ui/QVConfiguraItemRelatorio.h"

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

// Kinds of the records a component tab carries (their first byte), by how the toolbar edits them.
enum tTipoRegistro : uint8_t {
    RegTextoAlinhavel = 1, // paragraph text: any alignment, background
    RegSubtitulo = 2,      // left, centre or right, background
    RegDestaques = 3,      // no alignment, background
    RegFonteAlinhavel = 4, // any alignment, no background
    RegFonteTresAlinhamentos = 5,
    RegFonteSemAlinhamento = 6,
    RegFonteTresAlinhamentosB = 10,
    RegCelulaTabela = 11, // no alignment, background through the cell's own command
};

// How the background button is bound.
enum tBotaoFundo : int {
    BotaoFundoGrafico = 0, // ActCorFundo with PopCorFundo
    BotaoFundoTexto = 1,   // AcCorFundoTexto with PopCorFundoTexto
    BotaoFundoCelula = 2,  // ActCorFundo with PopCorFundoTexto
};
// Which alignment commands apply.
enum tModoAlinhamento : int {
    SemAlinhamento = 0,
    QuatroAlinhamentos = 1,
    TresAlinhamentos = 2, // justified shown, not chosen
};

// Style bits of the font record, one per style command.
constexpr int32_t BitNegrito = 1 << 0;
constexpr int32_t BitItalico = 1 << 1;
constexpr int32_t BitSublinhado = 1 << 9;
constexpr int32_t BitRiscado = 1 << 10;

// Table placement stored by the three position buttons.
constexpr uint8_t TabelaAEsquerda = 0;
constexpr uint8_t TabelaADireita = 1;
constexpr uint8_t TabelaNoCentro = 2;

// A size below 1 point cannot be drawn and above this one a single letter outgrows any page: such a typed size
// is refused.
constexpr int MaiorTamanhoDeFonte = 1638;

// The tab a row has selected, -1 none: a QTabBar always keeps a current tab while it has tabs.
const char* const PropAbaSelecionada = "orvanAbaSelecionada";

QString tituloPadraoNoModo(const tItemLaudo* Item, uint8_t Modo) {
    return Modo == ModalidadeDescritiva ? Item->TituloPadraoD : Item->TituloPadraoI;
}
QString tituloNoModo(const tItemLaudo* Item, uint8_t Modo) {
    return Modo == ModalidadeDescritiva ? Item->TituloD : Item->TituloI;
}

// A widget added to a tool bar is shown and hidden through the action the bar made for it.
void mostraNaBarra(QToolBar* Barra, QWidget* Widget, bool Visivel) {
    if (!Widget) return;
    for (QAction* a : Barra->actions())
        if (Barra->widgetForAction(a) == Widget) {
            a->setVisible(Visivel);
            return;
        }
    Widget->setVisible(Visivel);
}

// The settings keep colours as plain RGB values, nothing in the fourth byte.
TCor corRGB(TCor Cor) { return Cor & 0x00FFFFFF; }

void pintaFundoDoCombo(QComboBox* Combo, QPalette::ColorRole Papel) {
    QPalette p = Combo->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(Papel));
    Combo->setPalette(p);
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
void reescreve(TFConfiguraItemRelatorio& d) {
    if (d.ReescritaEmCurso()) return;
    d.ReescreveExemplo();
}

void mostraEstilos(const tControlesDoConfiguraItem& c, const tRegistroFonte& Registro) {
    c.ActNegrito->setChecked(EstiloNegrito(Registro.Estilo));
    c.ActItalico->setChecked(EstiloItalico(Registro.Estilo));
    c.ActSublinhado->setChecked(EstiloSublinhado(Registro.Estilo));
    c.ActRiscado->setChecked(EstiloRiscado(Registro.Estilo));
}

void mostraNomeETamanho(const tControlesDoConfiguraItem& c, const tRegistroFonte& Registro) {
    {
        const QSignalBlocker b(c.ComboFontNomes);
        MostraNomeDaFonte(c.ComboFontNomes, NomeDoRegistro(Registro));
    }
    {
        const QSignalBlocker b(c.ComboFontSize);
        c.ComboFontSize->setCurrentText(QString::number(Registro.Tamanho));
    }
    // The boxes' exit handling compares with what they showed on entry: what is shown now counts as entered.
    for (QComboBox* c : {c.ComboFontNomes, c.ComboFontSize})
        if (tRecProcessaCombo* r = RegistroDoCombo(c)) r->TextoNaEntrada = c->currentText().toUpper();
}

void mostraAlinhamento(const tControlesDoConfiguraItem& c, uint8_t Alinhamento) {
    QAction* const acoes[] = {c.ActLeftAlign, c.ActCenterAlign, c.ActRightAlign, c.ActFullAlign};
    for (int i = 0; i < 4; ++i) acoes[i]->setChecked(Alinhamento == i);
}

void ligaBotaoFundo(const tControlesDoConfiguraItem& c, tBotaoFundo Tipo) {
    c.ToolButtonCorFundo->setDefaultAction(Tipo == BotaoFundoTexto ? c.AcCorFundoTexto : c.ActCorFundo);
    c.ToolButtonCorFundo->setMenu(Tipo == BotaoFundoGrafico ? c.PopCorFundo : c.PopCorFundoTexto);
}

// Whether the address lies in a record of the working copy that a tab or the title edit can target.
bool registroDaCopia(const tItemLaudo* Copia, const tControlesDoConfiguraItem& c, const void* Endereco) {
    if (!Endereco || !Copia) return false;
    const auto* e = static_cast<const uint8_t*>(Endereco);
    auto dentro = [e](const void* Registro) {
        const auto* r = static_cast<const uint8_t*>(Registro);
        return r && e >= r && e < r + sizeof(tRegistroFonte);
    };
    if (dentro(&Copia->FormatoTitulo)) return true;
    for (const QTabBar* aba : {c.TabSet_1, c.TabSet_2, c.TabSet_3})
        for (int i = 0; i < aba->count(); ++i)
            if (dentro(TFConfiguraItemRelatorio::RegistroDaAba(aba, i))) return true;
    return false;
}

void validaAlvos(TFConfiguraItemRelatorio& d) { d.ValidaRegistrosEditados(); }

void alternaEstilo(TFConfiguraItemRelatorio& d, QAction* Acao, int32_t Bit) {
    validaAlvos(d);
    if (!d.FonteEditada()) {
        Acao->setChecked(false);
        return;
    }
    d.FonteEditada()->Estilo ^= Bit;
    Acao->setChecked((d.FonteEditada()->Estilo & Bit) != 0);
    reescreve(d);
}

void alinha(TFConfiguraItemRelatorio& d, const tControlesDoConfiguraItem& c, uint8_t Alinhamento) {
    validaAlvos(d);
    if (!d.FonteEditada() || !d.AlinhamentoEditado()) return;
    const bool muda = *d.AlinhamentoEditado() != Alinhamento;
    if (muda) *d.AlinhamentoEditado() = Alinhamento;
    // A checkable command unchecks itself when pressed again: the checks always follow the byte.
    mostraAlinhamento(c, *d.AlinhamentoEditado());
    if (muda) reescreve(d);
}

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

// A target left from an earlier working copy would point into freed memory: it counts as none.
void TFConfiguraItemRelatorio::ValidaRegistrosEditados() {
    if (!registroDaCopia(Copia(), *this, FonteEmEdicao)) FonteEmEdicao = nullptr;
    if (!registroDaCopia(Copia(), *this, CorFundoEmEdicao)) CorFundoEmEdicao = nullptr;
    if (!registroDaCopia(Copia(), *this, AlinhamentoEmEdicao)) AlinhamentoEmEdicao = nullptr;
}

void TFConfiguraItemRelatorio::MontaComandosDeFonte() {
    for (QTabBar* aba : {TabSet_1, TabSet_2, TabSet_3}) {
        connect(aba, &QTabBar::currentChanged, this, [this, aba](int i) { TabSetChange(aba, i); });
        // A row without a selection still keeps a current tab, whose click changes no index: it selects it.
        connect(aba, &QTabBar::tabBarClicked, this, [this, aba](int i) {
            if (i >= 0 && i == aba->currentIndex() && AbaSelecionada(aba) != i) TabSetChange(aba, i);
        });
    }

    ConfiguraComboFonte(
        ComboFontNomes, true, [this](QObject*) { ActMudaFonteExecute(); }, this);
    ConfiguraComboTamanhoFonte(
        ComboFontSize, [this](QObject*) { ActMudaSizeFontExecute(); }, this);
    ComboFontNomes->setCurrentIndex(ComboFontNomes->findText(QStringLiteral("Arial"), Qt::MatchFixedString));
    ComboFontSize->setCurrentIndex(1);

    connect(ActNegrito, &QAction::triggered, this, [this] { ActNegritoExecute(); });
    connect(ActItalico, &QAction::triggered, this, [this] { ActItalicoExecute(); });
    connect(ActSublinhado, &QAction::triggered, this, [this] { ActSublinhadoExecute(); });
    connect(ActRiscado, &QAction::triggered, this, [this] { ActRiscadoExecute(); });
    connect(ActLeftAlign, &QAction::triggered, this, [this] { ActLeftAlignExecute(); });
    connect(ActCenterAlign, &QAction::triggered, this, [this] { ActCenterAlignExecute(); });
    connect(ActRightAlign, &QAction::triggered, this, [this] { ActRightAlignExecute(); });
    connect(ActFullAlign, &QAction::triggered, this, [this] { ActFullAlignExecute(); });
    connect(ActCorFonte, &QAction::triggered, this, [this] { ActCorFonteExecute(); });
    connect(ActCorFundo, &QAction::triggered, this, [this] { ActCorFundoExecute(); });
    connect(AcCorFundoTexto, &QAction::triggered, this, [this] { AcCorFundoTextoExecute(); });
    // The colour buttons keep the last colour picked in their drop-downs; black until one is.
    ActCorFonte->setData(QVariant::fromValue<uint>(0));
    ActCorFundo->setData(QVariant::fromValue<uint>(0));

    // A drop-down arrow opens the colour window below the button instead of a list.
    auto ligaSuspenso = [this](QMenu* Menu, QToolButton* Botao, void (TFConfiguraItemRelatorio::*Abre)(const QPoint&)) {
        connect(Menu, &QMenu::aboutToShow, this, [this, Menu, Botao, Abre] {
            QTimer::singleShot(0, Menu, &QMenu::close);
            const QPoint ponto = Botao->mapToGlobal(QPoint(0, Botao->height()));
            QTimer::singleShot(0, this, [this, Abre, ponto] { (this->*Abre)(ponto); });
        });
    };
    ligaSuspenso(PopCorFonte, ToolButtonCorFonte, &TFConfiguraItemRelatorio::PopCorFontePopup);
    ligaSuspenso(PopCorFundo, ToolButtonCorFundo, &TFConfiguraItemRelatorio::PopCorFundoPopup);
    ligaSuspenso(PopCorFundoTexto, ToolButtonCorFundo, &TFConfiguraItemRelatorio::PopCorFundoTextoPopup);

    // Every opening starts with the first component selected, whatever the previous opening left (a row's first
    // tab is already current when it is added, so selecting it again would run no change).
    auto* filtro = new FiltroFontes(this, EditTituloAlternativo, [this] {
        EsqueceRegistrosEditados();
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

    PintaCorFonte(0);
    PintaCorFundo(0);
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
    case RegTextoAlinhavel:
    case RegFonteAlinhavel:
        EditaRegistroFonte(fonte, *registro == RegTextoAlinhavel, BotaoFundoTexto, QuatroAlinhamentos);
        break;
    case RegSubtitulo:
    case RegFonteTresAlinhamentos:
    case RegFonteTresAlinhamentosB:
        EditaRegistroFonte(fonte, *registro == RegSubtitulo, BotaoFundoTexto, TresAlinhamentos);
        break;
    case RegDestaques:
    case RegFonteSemAlinhamento:
        EditaRegistroFonte(fonte, *registro == RegDestaques, BotaoFundoTexto, SemAlinhamento);
        break;
    case RegCelulaTabela: EditaRegistroFonte(fonte, true, BotaoFundoCelula, SemAlinhamento); break;
    default:
        // The chart components (legends, blocks, curve, markers, chart colours) have their own editors; any other
        // kind has no component of its own.
        SelecionaComponenteGrafico(registro);
        break;
    }
}

// ---- what the toolbar edits

void TFConfiguraItemRelatorio::EditaRegistroFonte(tRegistroFonte* Registro, bool FundoEditavel, int TipoBotaoFundo,
                                                  int ModoAlinhamento) {
    if (!Registro) return;
    MostraPaineisComponente(true, false, false, false);
    HabilitaFonte();
    FonteEmEdicao = Registro;
    mostraEstilos(*this, *Registro);
    mostraNomeETamanho(*this, *Registro);
    ligaBotaoFundo(*this, static_cast<tBotaoFundo>(TipoBotaoFundo));
    PintaCorFonte(Registro->Cor);
    GBFontesComponentes->setTitle(Registro->Tipo == RegTextoAlinhavel || Registro->Tipo == RegSubtitulo
                                      ? QStringLiteral(" Selecionar fonte, cores e alinhamento ")
                                      : QStringLiteral(" Selecionar fonte e cores "));
    ActCorFundo->setEnabled(FundoEditavel);
    CorFundoEmEdicao = FundoEditavel ? &Registro->CorDeFundo : nullptr;
    if (FundoEditavel) PintaCorFundo(Registro->CorDeFundo);
    mostraNaBarra(ToolBarFonteAttr, ImageCorFundo, ActCorFundo->isEnabled());
    if (ModoAlinhamento == SemAlinhamento) {
        DesabilitaAlinhamento();
        AlinhamentoEmEdicao = nullptr;
        return;
    }
    HabilitaAlinhamento();
    AlinhamentoEmEdicao = &Registro->Opcao;
    mostraAlinhamento(*this, Registro->Opcao);
    if (ModoAlinhamento == TresAlinhamentos) ActFullAlign->setEnabled(false);
}

void TFConfiguraItemRelatorio::EditaFonte(tRegistroFonte* Registro, uint32_t* CorFundo, uint8_t* Alinhamento) {
    if (Registro) {
        HabilitaFonte();
        FonteEmEdicao = Registro;
        mostraEstilos(*this, *Registro);
        mostraNomeETamanho(*this, *Registro);
        PintaCorFonte(Registro->Cor);
    } else {
        DesabilitaFonte();
        FonteEmEdicao = nullptr;
    }
    mostraNaBarra(ToolBarFonteAttr, ImageCorFonte, ActCorFonte->isEnabled());
    ActCorFundo->setEnabled(CorFundo != nullptr);
    CorFundoEmEdicao = CorFundo;
    if (CorFundo) PintaCorFundo(*CorFundo);
    mostraNaBarra(ToolBarFonteAttr, ImageCorFundo, ActCorFundo->isEnabled());
    AlinhamentoEmEdicao = Alinhamento;
    if (Alinhamento) {
        HabilitaAlinhamento();
        mostraAlinhamento(*this, *Alinhamento);
    } else {
        DesabilitaAlinhamento();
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

void TFConfiguraItemRelatorio::HabilitaFonte() {
    for (QAction* a : {ActNegrito, ActItalico, ActSublinhado, ActRiscado}) a->setEnabled(true);
    for (QComboBox* c : {ComboFontNomes, ComboFontSize}) {
        c->setEnabled(true);
        pintaFundoDoCombo(c, QPalette::Base);
    }
    ActCorFonte->setEnabled(true);
    mostraNaBarra(ToolBarFonteAttr, ImageCorFonte, true);
}

void TFConfiguraItemRelatorio::DesabilitaFonte() {
    for (QAction* a : {ActNegrito, ActItalico, ActSublinhado, ActRiscado}) {
        a->setEnabled(false);
        a->setChecked(false);
    }
    for (QComboBox* c : {ComboFontNomes, ComboFontSize}) {
        const QSignalBlocker b(c);
        c->setEnabled(false);
        pintaFundoDoCombo(c, QPalette::Button);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    ActCorFonte->setEnabled(false);
    mostraNaBarra(ToolBarFonteAttr, ImageCorFonte, false);
}

void TFConfiguraItemRelatorio::HabilitaAlinhamento() {
    for (QAction* a : {ActLeftAlign, ActCenterAlign, ActRightAlign, ActFullAlign}) a->setEnabled(true);
}

void TFConfiguraItemRelatorio::DesabilitaAlinhamento() {
    for (QAction* a : {ActLeftAlign, ActCenterAlign, ActRightAlign, ActFullAlign}) a->setEnabled(false);
}

// ---- font name, size, styles and alignment

void TFConfiguraItemRelatorio::ActMudaFonteExecute() {
    validaAlvos(*this);
    if (!FonteEmEdicao) return;
    const int i = ComboFontNomes->findText(ComboFontNomes->currentText(), Qt::MatchFixedString);
    if (i < 0) return;
    DefineNomeDoRegistro(*FonteEmEdicao, ComboFontNomes->itemText(i));
    reescreve(*this);
}

void TFConfiguraItemRelatorio::ActMudaSizeFontExecute() {
    validaAlvos(*this);
    if (!FonteEmEdicao) return;
    bool ok = false;
    int tamanho = ComboFontSize->currentText().trimmed().toInt(&ok);
    if (!ok) {
        const QTextCharFormat f = WPExemplo->currentCharFormat();
        tamanho = qRound(f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF());
    }
    if (tamanho < 1 || tamanho > MaiorTamanhoDeFonte) {
        const QSignalBlocker b(ComboFontSize);
        ComboFontSize->setCurrentText(QString::number(FonteEmEdicao->Tamanho));
        return;
    }
    if (tamanho == FonteEmEdicao->Tamanho) return;
    FonteEmEdicao->Tamanho = tamanho;
    reescreve(*this);
}

void TFConfiguraItemRelatorio::ActNegritoExecute() { alternaEstilo(*this, ActNegrito, BitNegrito); }
void TFConfiguraItemRelatorio::ActItalicoExecute() { alternaEstilo(*this, ActItalico, BitItalico); }
void TFConfiguraItemRelatorio::ActSublinhadoExecute() { alternaEstilo(*this, ActSublinhado, BitSublinhado); }
void TFConfiguraItemRelatorio::ActRiscadoExecute() { alternaEstilo(*this, ActRiscado, BitRiscado); }

void TFConfiguraItemRelatorio::ActLeftAlignExecute() { alinha(*this, *this, 0); }
void TFConfiguraItemRelatorio::ActCenterAlignExecute() { alinha(*this, *this, 1); }
void TFConfiguraItemRelatorio::ActRightAlignExecute() { alinha(*this, *this, 2); }
void TFConfiguraItemRelatorio::ActFullAlignExecute() { alinha(*this, *this, 3); }

// ---- colours

void TFConfiguraItemRelatorio::PintaAmostraDeCor(QLabel* Imagem, uint32_t Cor) {
    if (!Imagem) return;
    QPixmap px(std::max(1, Imagem->width()), std::max(1, Imagem->height()));
    px.fill(CorParaQColor(Cor));
    QPainter p(&px);
    p.setPen(Qt::black);
    p.drawRect(px.rect().adjusted(0, 0, -1, -1));
    p.end();
    Imagem->setPixmap(px);
}

void TFConfiguraItemRelatorio::PintaCorFonte(uint32_t Cor) { PintaAmostraDeCor(ImageCorFonte, Cor); }
void TFConfiguraItemRelatorio::PintaCorFundo(uint32_t Cor) { PintaAmostraDeCor(ImageCorFundo, Cor); }

void TFConfiguraItemRelatorio::DefineCorFonte(uint32_t Cor) {
    validaAlvos(*this);
    const TCor cor = corRGB(Cor);
    if (!FonteEmEdicao) return;
    if (FonteEmEdicao->Cor != cor) {
        FonteEmEdicao->Cor = cor;
        reescreve(*this);
    }
    ActCorFonte->setData(QVariant::fromValue<uint>(cor));
    PintaCorFonte(cor);
}

void TFConfiguraItemRelatorio::DefineCorFundo(uint32_t Cor) {
    validaAlvos(*this);
    const TCor cor = corRGB(Cor);
    if (!ItemCopia) return;
    if (FonteEmEdicao && (FonteEmEdicao->Tipo == RegTextoAlinhavel || FonteEmEdicao->Tipo == RegSubtitulo ||
                          FonteEmEdicao->Tipo == RegDestaques))
        FonteEmEdicao->CorDeFundo = cor;
    if (CorFundoEmEdicao) *CorFundoEmEdicao = cor;
    ActCorFundo->setData(QVariant::fromValue<uint>(cor));
    PintaCorFundo(cor);
}

void TFConfiguraItemRelatorio::ActCorFonteExecute() { DefineCorFonte(ActCorFonte->data().toUInt()); }

void TFConfiguraItemRelatorio::ActCorFundoExecute() {
    DefineCorFundo(ActCorFundo->data().toUInt());
    reescreve(*this);
}

void TFConfiguraItemRelatorio::AcCorFundoTextoExecute() {
    DefineCorFundo(ActCorFundo->data().toUInt());
    reescreve(*this);
}

QPoint TFConfiguraItemRelatorio::PosicaoDoSeletorDeCor(const QPoint& Ponto) const {
    int x = Ponto.x(), y = Ponto.y();
    const QScreen* tela = QGuiApplication::screenAt(Ponto);
    if (!tela) tela = QGuiApplication::primaryScreen();
    if (!tela) return Ponto;
    const QRect area = tela->geometry();
    const QWidget* janela = FSelecionaCor();
    // Past the right edge the window opens left of the arrow; past the bottom, above the button.
    if (area.x() + area.width() < x + janela->width()) x = x + 38 - janela->width();
    if (area.y() + area.height() < y + janela->height()) y = y - (janela->height() + 22);
    return {x, y};
}

void TFConfiguraItemRelatorio::PopCorFontePopup(const QPoint& Ponto) {
    validaAlvos(*this);
    if (!FonteEmEdicao) return;
    // The colour window writes its answer into the record it is given: a copy, so that the change goes through
    // DefineCorFonte (and the preview) like any other.
    tRegistroFonte amostra = *FonteEmEdicao;
    const QPoint p = PosicaoDoSeletorDeCor(Ponto);
    if (SelecionaCorFonteRegistro(p.x(), p.y(), amostra)) DefineCorFonte(FSelecionaCor()->CorEscolhida());
}

void TFConfiguraItemRelatorio::PopCorFundoTextoPopup(const QPoint& Ponto) {
    validaAlvos(*this);
    if (!FonteEmEdicao || !CorFundoEmEdicao) return;
    tRegistroFonte amostra = *FonteEmEdicao;
    amostra.CorDeFundo = *CorFundoEmEdicao;
    const QPoint p = PosicaoDoSeletorDeCor(Ponto);
    if (!SelecionaCorDoRegistroFonte(p.x(), p.y(), amostra)) return;
    DefineCorFundo(FSelecionaCor()->CorEscolhida());
    reescreve(*this);
}

void TFConfiguraItemRelatorio::PopCorFundoPopup(const QPoint& Ponto) {
    validaAlvos(*this);
    if (!CorFundoEmEdicao) return;
    const QPoint p = PosicaoDoSeletorDeCor(Ponto);
    if (!SelecionaCor(p.x(), p.y(), *CorFundoEmEdicao)) return;
    DefineCorFundo(FSelecionaCor()->CorEscolhida());
    reescreve(*this);
}

// ---- title

void TFConfiguraItemRelatorio::EditTituloAlternativoEnter() {
    if (!ItemCopia) return;
    GBFontesComponentes->setTitle(QStringLiteral("  Fonte e alinhamento do título do item "));
    tRegistroFonte& titulo = ItemCopia->FormatoTitulo;
    EditaFonte(&titulo, &titulo.CorDeFundo, &titulo.Opcao);
    if (TabSet_1->count() > 0 && AbaSelecionada(TabSet_1) != 0) {
        marcaAba(TabSet_1, 0);
        TabSetChange(TabSet_1, 0);
    }
}

void TFConfiguraItemRelatorio::EditTituloAlternativoExit() {
    if (!ItemCopia) return;
    ItemCopia->DefineTitulo(EditTituloAlternativo->text());
    reescreve(*this);
}

void TFConfiguraItemRelatorio::SBTituloPadraoClick() {
    if (!ItemCopia || !ItemOriginal) return;
    const QString titulo = tituloPadraoNoModo(ItemOriginal, ItemCopia->Modo);
    EditTituloAlternativo->setText(titulo);
    ItemCopia->DefineTitulo(titulo);
    reescreve(*this);
}

void TFConfiguraItemRelatorio::SBRestaruraTituloClick() {
    if (!ItemCopia || !ItemOriginal) return;
    const QString titulo = tituloNoModo(ItemOriginal, ItemCopia->Modo);
    EditTituloAlternativo->setText(titulo);
    ItemCopia->DefineTitulo(titulo);
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBNumerarTitulosItensClick() {
    if (!ItemCopia) return;
    ItemCopia->TituloNumerado = CBNumerarTitulosItens->isChecked();
    reescreve(*this);
}

// ---- table position

void TFConfiguraItemRelatorio::BtnTabelaAEsquerdaClick() { posicionaTabela(*this, TabelaAEsquerda); }
void TFConfiguraItemRelatorio::BtnTabelaCentroClick() { posicionaTabela(*this, TabelaNoCentro); }
void TFConfiguraItemRelatorio::BtnTabelaADireitaClick() { posicionaTabela(*this, TabelaADireita); }
