// The chart page of the item configuration dialog: the size and resolution of the chart's picture, the two
// axis groups (scale mode, limits, decimals, grid), the chart position, the curve, marker and bar sub-panels of
// the component group, and the loading of a chart item into all of them. Every control edits the chart format
// the working copy has current (FormatoEmEdicao) and then asks for the preview.
#include "report/ui/QVConfiguraItemRelatorioGraficos.h"

#include "base/core/Fonte.h"
#include "base/core/QvBase.h"
#include "base/core/RegistroFonte.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/Construtores.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/QvImagens.h"
#include "report/ui/CoresDoGrafico.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report_items/core/ItemGrafico.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace {

// These captions and DpiDasEntradas run in step: the position in one is the position in the other,
// and that position is the index the resolution box works with. A new resolution needs an entry in
// both, at the same place, or the box would show one value and store another.
const char* const EntradasResolucao[] = {
    "Baixa...........(90 dpi)", "Normal.......(150 dpi)",     "Média.........(200 dpi)",
    "Média-Alta..(250 dpi)",    "Alta............ (300 dpi)", "Muito alta... (600 dpi)",
};
// IndiceResolucao searches this table to load the box and ResolucaoDoIndice reads it back by
// position, so index 4 stands for 300 dpi both ways.
constexpr int DpiDasEntradas[] = {90, 150, 200, 250, 300, 600};
// Entry 0 means no line and entries 1 to 5 are the styles 0 to 4 of the format, the shift made by
// IndiceTipoLinha and TipoLinhaDoIndice. The same list fills the curve box and both grid boxes.
// Since these boxes paint their own entries, what the user sees comes from OnDrawComboLine; this
// list fixes how many entries there are and their order.
const char* const EntradasLinha[] = {"[Nenhuma]", "Contínua",    "Pontilhada",
                                     "Tracejada", "Traço Ponto", "Traço ponto ponto"};
// The order must agree with the switch and the names in CBMarcasDrawItem, which draw by index, and
// with MarcaParaIni and IniParaMarca, which turn the stored shape into an entry and back.
const char* const EntradasMarca[] = {"Nenhuma", "Circulo", "Triângulo", "Quadrado", "Esfera", "Estrela"};

// A legend record of the chart carries this kind in its first byte (the dispatch of the component tabs).
constexpr uint8_t RegFonteLegenda = TipoByteFonteEixo;

// Where a combo box keeps the entry it showed when it got the focus; the font-name box, the name it showed.
const char* const PropEntradaAoEntrar = "orvanEntradaAoEntrar";
const char* const PropFonteAoEntrar = "orvanFonteAoEntrar";

const QColor CinzaClaro(221, 221, 221);

// The handlers below ask for the preview through this shorthand, after they have written the
// format. A request made while a rewrite is already running is dropped.
void reescreve(TFConfiguraItemRelatorio& d) { ReescreveForaDeOutra(d); }

// The slider reports through one callback instead of a Qt signal, so a signal blocker would not
// silence it. The callback is taken out, cleared explicitly because a moved-from callable need not
// be empty, and put back by the guard even if setting the position throws.
void posicaoSemEvento(TGraduador* g, int Valor) {
    auto evento = std::move(g->OnChange());
    g->OnChange() = nullptr;
    const auto volta = qScopeGuard([&] { g->OnChange() = std::move(evento); });
    g->DefinePosicao(Valor);
}

// With the signal blocked, a stored value outside the box's range is shown clamped but not written
// back. A curve width of 0, for instance, shows as 1 in a box ranging from 1 to 10, and the format
// keeps its 0 until the user changes the box.
void valorSemEvento(QSpinBox* s, int Valor) {
    const QSignalBlocker b(s);
    s->setValue(Valor);
}

void entradaSemEvento(QComboBox* c, int Indice) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(Indice);
}

// How a kind lays out an axis group: every control, decimals and alignment hidden, also the hide-scale box hidden,
// decimals only hidden, or no group.
enum tGrupo : uint8_t {
    Completo,
    SemDecimais,
    SemOcultar,
    SoSemDecimais,
    Oculto
};
// A flag of the table: off, on, or on in the descriptive mode only.
enum tBandeira : uint8_t {
    Nao,
    Sim,
    Modo
};
// Which pair of highlight boxes a kind offers. Besides choosing the boxes in CarregaItemGrafico, a
// value other than SemDestaques also adds the tab for the highlighted text's font.
enum tDestaquesGrafico : uint8_t {
    SemDestaques,
    DestaquesVariaveis,
    DestaquesNorma
};

// One row describes how a single chart is loaded. Corpo, Barras, Curva and Comentarios decide
// component tabs, X and Y the layout of the axis groups, and PainelComentarios whether the
// comments panel is shown, which is a separate choice from the comments tab. The rows are filled
// by position, so a field added in the middle shifts the values of every row.
struct tCargaDoTipo {
    int Tipo;
    tBandeira Corpo, Barras, Curva, Comentarios;
    tDestaquesGrafico Destaques;
    tGrupo X, Y;
    bool PainelComentarios;
};

// The single charts: which component tabs, axis groups and property panels each kind has.
const tCargaDoTipo CargaDosTipos[] = {
    {TipoDispersao, Modo, Nao, Nao, Nao, SemDestaques, SemDecimais, Completo, false},
    {TipoDispTransformada, Sim, Nao, Sim, Nao, DestaquesVariaveis, SemDecimais, Completo, false},
    {TipoGrafValEst_x_ValObserv, Nao, Nao, Sim, Sim, SemDestaques, Completo, Completo, true},
    {TipoGraficoDistrVariaveis, Nao, Sim, Nao, Nao, SemDestaques, SemOcultar, Oculto, false},
    {TipoGrafDistrVariaveisNaoT, Nao, Sim, Nao, Nao, SemDestaques, SemDecimais, Oculto, false},
    {TipoResiduos, Nao, Nao, Nao, Sim, SemDestaques, Completo, Completo, true},
    {TipoResiduosQuadraticos, Modo, Nao, Nao, Nao, SemDestaques, Completo, Completo, true},
    {TipoGrafResiduosDeletados, Modo, Nao, Nao, Nao, SemDestaques, Completo, Completo, false},
    {TipoGrafResiduosNormalizados, Modo, Nao, Sim, Sim, SemDestaques, Completo, Completo, true},
    {TipoGrafResiduosStudentizados, Modo, Nao, Sim, Sim, SemDestaques, Completo, Completo, true},
    {TipoGrafHiiRi2, Nao, Nao, Nao, Sim, SemDestaques, Completo, Completo, true},
    {TipoHistograma, Modo, Sim, Sim, Sim, SemDestaques, Oculto, SemDecimais, true},
    {TipoOgiva, Modo, Sim, Nao, Sim, SemDestaques, Oculto, SemDecimais, true},
    {TipoGrafOutliers, Sim, Nao, Sim, Sim, DestaquesNorma, SoSemDecimais, Completo, true},
    {TipoGrafNormalidade, Modo, Nao, Sim, Nao, SemDestaques, Completo, Completo, false},
    {TipoGrafKolmogorov, Sim, Nao, Sim, Nao, SemDestaques, Completo, Completo, false},
    {TipoGrafAutoCorrelacao, Nao, Nao, Nao, Sim, SemDestaques, Completo, Completo, true},
};

// Turns a table flag into a yes or no for the mode being configured. For a scatter chart Corpo is
// Modo, so the body text tab appears in the descriptive mode and is absent in the others, while
// Sim gives the tab in any mode.
bool bandeira(tBandeira b, uint8_t ModoDoItem) { return b == Sim || (b == Modo && ModoDoItem == ModalidadeDescritiva); }

} // namespace

// Keys and focus of the chart combo boxes: they apply their entry when left, on Enter and when the list closes.
class TFConfiguraItemRelatorio::FiltroCombosGrafico : public QObject {
public:
    // The dialog is the parent, but DesligaPaginaGraficos deletes the filter earlier, before the
    // boxes go. Deleting it also removes it from the objects it watches, as Qt does for event
    // filters.
    FiltroCombosGrafico(TFConfiguraItemRelatorio* d, QComboBox* NomeDaFonte) : QObject(d), d_(d), nome_(NomeDaFonte) {}

protected:
    // Returning false lets the event go on to the box. Focus events are observed and passed on; a
    // key press is swallowed when CBConfigItemKeyDown says it has dealt with it.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* caixa = qobject_cast<QComboBox*>(o);
        // The font-name box is edited in its own line edit, which gets its keys.
        if (!caixa && qobject_cast<QLineEdit*>(o)) caixa = qobject_cast<QComboBox*>(o->parent());
        if (!caixa) return false;
        if (caixa == nome_) {
            // The name as shown on entry: the font-combo behaviour keeps it in capitals, and a name this machine
            // lacks is in no entry to take its spelling from.
            if (e->type() == QEvent::FocusIn) {
                const auto razao = static_cast<QFocusEvent*>(e)->reason();
                // Coming back from the drop-down list is not a fresh entry. Recording then would
                // replace the name that Escape must restore with the one just picked.
                if (razao != Qt::PopupFocusReason) caixa->setProperty(PropFonteAoEntrar, caixa->currentText());
            }
            // For the font-name box the handling below is for keys alone. Its focus changes stop
            // here, so SaiDoComboGrafico is not called for it on leaving.
            if (e->type() != QEvent::KeyPress) return false;
        }
        switch (e->type()) {
        case QEvent::FocusIn: {
            // Closing the list or switching back to this window also gives the box the focus.
            // Neither counts as entering, so the entry remembered for Escape stays the one shown
            // when the user really arrived.
            const auto razao = static_cast<QFocusEvent*>(e)->reason();
            if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason)
                caixa->setProperty(PropEntradaAoEntrar, caixa->currentIndex());
            return false;
        }
        case QEvent::FocusOut: {
            // Opening the list or switching to another window takes the focus away too, but the
            // user has not finished with the box, so nothing is applied then.
            const auto razao = static_cast<QFocusEvent*>(e)->reason();
            if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason) d_->SaiDoComboGrafico(caixa);
            return false;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            return d_->CBConfigItemKeyDown(caixa, k->key(), k->modifiers());
        }
        default: return false;
        }
    }

private:
    TFConfiguraItemRelatorio* d_;
    QComboBox* nome_;
};

namespace {

// The list of an owner-drawn box draws its entries as the box does.
class DelegadoGrafico : public QStyledItemDelegate {
public:
    explicit DelegadoGrafico(TComboGrafico* Caixa) : QStyledItemDelegate(Caixa), caixa_(Caixa) {}
    // The base painting is not called: row i is drawn by the same routine that draws the closed
    // box, so list and box cannot differ. That routine changes pen and brush, hence the save and
    // restore around it.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        p->save();
        caixa_->DesenhaEntrada(*p, o.rect, i.row());
        p->restore();
    }
    // A row is never smaller than 40 by 18, which leaves the sample line or mark enough height to
    // be drawn.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return QStyledItemDelegate::sizeHint(o, i).expandedTo(QSize(40, 18));
    }

private:
    TComboGrafico* caixa_;
};

QCheckBox* caixa(QWidget* Pai, const QString& Nome, const QString& Texto, int X, int Y, int Largura) {
    auto* c = new QCheckBox(Texto, Pai);
    c->setObjectName(Nome);
    c->setGeometry(X, Y, Largura, 18);
    return c;
}

// The frame is sent behind its siblings so that the borderless edit stays in front and can be
// clicked. configuraGrupo keeps it one pixel larger on each side: an edit of 120 by 20 at (90, 44)
// gets a frame of 122 by 22 at (89, 43).
QFrame* moldura(QWidget* Pai) {
    auto* f = new QFrame(Pai);
    f->setFrameShape(QFrame::Box);
    f->lower();
    return f;
}

} // namespace

// ---------------------------------------------------------------- controls of their own

void ReescreveForaDeOutra(TFConfiguraItemRelatorio& d) {
    // Writing the preview can touch controls whose handlers ask for the preview again. Such a
    // request is dropped, not queued, so a handler must store its change in the format before
    // calling this.
    if (d.ReescritaEmCurso()) return;
    d.ReescreveExemplo();
}

TEditMedida::TEditMedida(QWidget* pai) : tEdit_Real(pai) { DefineCasasDecimais(1); }

// A twip is 1/1440 of an inch and 1/20 of a point, which makes it a common base for the three
// units. A value outside the enumeration counts as centimetres, as it does in NomeDaUnidade.
double TEditMedida::TwipsDaUnidade(tUnidade Unidade) {
    switch (Unidade) {
    case Polegada: return TwipsPorPolegada;
    case Ponto: return TwipsPorPonto;
    default: return TwipsPorCentimetro;
    }
}

QString TEditMedida::NomeDaUnidade(tUnidade Unidade) {
    switch (Unidade) {
    case Polegada: return QStringLiteral("pol");
    case Ponto: return QStringLiteral("pt");
    default: return QStringLiteral("cm");
    }
}

double TEditMedida::Twips() const {
    if (!textoDosTwips_.isNull() && text() == textoDosTwips_) return twips_;
    return double(Valor()) * TwipsDaUnidade(unidade_);
}

// The text is recorded after the value has been placed, so that it is the text as the edit
// formatted it; Twips compares against exactly that. The change event is held back, so showing a
// size does not count as the user editing it.
void TEditMedida::MostraTwips(double Twips) {
    AtribuiValorSemEvento(this, ValorDosTwips(Twips));
    twips_ = Twips;
    textoDosTwips_ = text();
}

// The size is read while the old unit still holds, because Twips may have to convert the typed
// text with it. Reading it after the change would take 2 inches for 2 centimetres. Choosing the
// unit already in use leaves the text untouched.
void TEditMedida::DefineUnidade(tUnidade Unidade) {
    if (Unidade == unidade_) return;
    const double twips = Twips();
    unidade_ = Unidade;
    MostraTwips(twips);
}

void TEditMedida::contextMenuEvent(QContextMenuEvent* e) {
    // The standard menu is handed over to the caller, so the pointer frees it, with the added
    // actions, once exec has returned.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->addSeparator();
    const std::pair<tUnidade, const char*> unidades[] = {
        {Centimetro, "Centímetros"}, {Polegada, "Polegadas"}, {Ponto, "Pontos"}};
    for (auto [u, nome] : unidades) {
        QAction* a = menu->addAction(QString::fromUtf8(nome));
        a->setCheckable(true);
        a->setChecked(u == unidade_);
        // This edit changes its unit first and then announces it. The dialog answers by setting
        // the unit on both size edits; for this one that second call finds nothing to do.
        connect(a, &QAction::triggered, this, [this, u = u] {
            DefineUnidade(u);
            emit UnidadeEscolhida(int(u));
        });
    }
    menu->exec(e->globalPos());
}

// A size has no negative values, so the minus sign is turned away before the general rules for
// real numbers are asked.
bool TEditMedida::KeyPress(QChar& c) {
    if (c == QLatin1Char('-')) return false;
    return tEdit_Real::KeyPress(c);
}

// The delegate belongs to the box and draws the open list. Together with paintEvent it sends all
// drawing of entries through DesenhaEntrada.
TComboGrafico::TComboGrafico(TFConfiguraItemRelatorio* Dialogo, tDesenho Desenho, QWidget* pai)
    : QComboBox(pai), dialogo_(Dialogo), desenho_(Desenho) {
    setItemDelegate(new DelegadoGrafico(this));
}

// The drawing is left to the dialog because the sample uses the colours and the line width of the
// chart being edited, which the box does not know.
void TComboGrafico::DesenhaEntrada(QPainter& Canvas, const QRect& Retangulo, int Indice) {
    if (desenho_ == DesenhoLinha)
        dialogo_->OnDrawComboLine(this, Canvas, Retangulo, Indice);
    else
        dialogo_->CBMarcasDrawItem(this, Canvas, Retangulo, Indice);
}

void TComboGrafico::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox o;
    initStyleOption(&o);
    // Just the frame and the arrow are drawn by the style. The entry itself is painted by
    // DesenhaEntrada inside the edit field's rectangle. With no current entry the index is -1, and
    // the dialog's drawing routines then leave the field blank.
    o.currentText.clear();
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    const QRect r = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
    p.save();
    DesenhaEntrada(p, r, currentIndex());
    p.restore();
}

// ---------------------------------------------------------------- building the page

namespace {

// Builds the controls for one axis; the letter goes into captions and object names, so both axes
// share this code. Many positions given here are provisional: configuraGrupo moves the controls
// according to what the chart kind shows. No handler is connected yet, so filling the boxes cannot
// reach the format.
void criaGrupoEixo(TFConfiguraItemRelatorio& d, QWidget* Painel, QChar Letra, tControlesDosGraficos::tGrupoEixo& g) {
    const QString l(Letra);
    g.Grupo = new QGroupBox(QStringLiteral(" Eixo ") + l + QLatin1Char(' '), Painel);
    g.Grupo->setObjectName(QStringLiteral("GBEixo") + l);
    g.Grupo->setGeometry(2, 2, 614, 132);
    QWidget* p = g.Grupo;
    // The shadow gets no geometry here. MostraNomesDosEixos sizes it from the name label, whose
    // width depends on the variable's name.
    g.ShapeShadow = new QFrame(p);
    g.ShapeShadow->setStyleSheet(QStringLiteral("background: gray;"));
    g.PanelNomeVariavel = new QLabel(p);
    g.PanelNomeVariavel->setObjectName(QStringLiteral("PanelNomeVariavel") + l);
    g.PanelNomeVariavel->setAutoFillBackground(true);
    g.PanelNomeVariavel->setFrameShape(QFrame::Box);
    g.PanelNomeVariavel->move(80, 0);
    g.Auto =
        caixa(p, QStringLiteral("CBEscala") + l + QStringLiteral("Auto"), QStringLiteral("Auto-escala"), 18, 20, 100);
    g.Oculta =
        caixa(p, QStringLiteral("CBOcultaEscala") + l,
              Letra == QLatin1Char('X') ? QStringLiteral("Ocultar escala X ") : QStringLiteral("Ocultar escala Y"), 130,
              20, 140);
    g.LabelMin = RotuloNaArea(p, QStringLiteral("Valor mínimo:"), QRect(8, 46, 80, 18));
    g.LabelMax = RotuloNaArea(p, QStringLiteral("Valor máximo:"), QRect(4, 70, 84, 18));
    g.ShapeMin = moldura(p);
    g.ShapeMax = moldura(p);
    g.EditMin = new tEdit_Real(p);
    g.EditMin->setObjectName(QStringLiteral("EditMin") + l);
    g.EditMax = new tEdit_Real(p);
    g.EditMax->setObjectName(QStringLiteral("EditMax") + l);
    for (tEdit_Real* e : {g.EditMin, g.EditMax}) {
        // The border comes from ShapeMin and ShapeMax, which are placed around the edits, so the
        // edits drop their own.
        e->setFrame(false);
        e->resize(120, 20);
    }
    g.LblNDec = RotuloNaArea(p, QStringLiteral("N°decimais"), QRect(8, 94, 72, 18));
    g.SpinNumDec = new QSpinBox(p);
    g.SpinNumDec->setObjectName(QStringLiteral("SpinNumDecEscala") + l);
    g.SpinNumDec->setRange(0, 10);
    g.SpinNumDec->setGeometry(82, 92, 44, 20);
    g.SemNotacao = caixa(p, QStringLiteral("CBNaoUsarNotCientEixo") + l, QStringLiteral("Não usar notação científica"),
                         132, 94, 172);
    g.Simbolica = caixa(p, QStringLiteral("CBEscala") + l + QStringLiteral("Simbolica"),
                        QStringLiteral("Escala ") + l + QStringLiteral(" simbólica"), 8, 112, 160);
    // This box is just a border behind the grid controls. The toolbar, the label and the slider
    // are its siblings, not its children, so their coordinates are relative to the axis group and
    // hiding this box would not hide them.
    g.GrupoGrade = new QGroupBox(p);
    g.GrupoGrade->setGeometry(306, 20, 302, 74);
    g.GrupoGrade->lower();
    g.ToolBarEscala = new QToolBar(p);
    g.ToolBarEscala->setObjectName(QStringLiteral("ToolBarEscala") + l);
    g.ToolBarEscala->setGeometry(312, 22, 290, 26);
    g.ToolBarEscala->setIconSize(QSize(16, 16));
    g.ComboTipoLinha = new TComboGrafico(&d, TComboGrafico::DesenhoLinha, g.ToolBarEscala);
    g.ComboTipoLinha->setObjectName(QStringLiteral("ComboTipoLinhaGrade") + l);
    g.ComboTipoLinha->setFixedWidth(170);
    g.ToolBarEscala->addWidget(g.ComboTipoLinha);
    // The action does more than start a command: its data holds the grid colour, which
    // OnDrawComboLine reads when it draws the samples.
    g.ActCorGrade = new QAction(QStringLiteral("Cor da grade"), &d);
    g.PopCorGrade = new QMenu(&d);
    g.BotaoCorGrade = new QToolButton(g.ToolBarEscala);
    g.BotaoCorGrade->setDefaultAction(g.ActCorGrade);
    g.BotaoCorGrade->setMenu(g.PopCorGrade);
    g.BotaoCorGrade->setPopupMode(QToolButton::MenuButtonPopup);
    g.ToolBarEscala->addWidget(g.BotaoCorGrade);
    g.ImageCorLinha = new QLabel(g.ToolBarEscala);
    g.ImageCorLinha->setFixedSize(14, 14);
    g.ToolBarEscala->addWidget(g.ImageCorLinha);
    g.LabelFreq = RotuloNaArea(p, QStringLiteral("Número de divisões:"), QRect(312, 52, 120, 18));
    g.GrFreqGrade = new TGraduador(p);
    g.GrFreqGrade->setObjectName(QStringLiteral("GrFreqGrade") + l);
    g.GrFreqGrade->DefineValorMinimo(0);
    // The limits 0 and 40 are the same ones carregaEixo clamps the stored number of divisions to.
    // If one changes, the other must follow.
    g.GrFreqGrade->DefineValorMaximo(40);
    g.GrFreqGrade->DefineIndicacao(tiAbsoluta);
    g.GrFreqGrade->setGeometry(436, 50, 166, 20);
    g.Centrar = caixa(p, QStringLiteral("CBCentrar") + l + QStringLiteral("EmZero"),
                      Letra == QLatin1Char('X') ? QStringLiteral("Alinhar grade c/ eixo X")
                                                : QStringLiteral("Alinhar grade c/ eixo Y "),
                      312, 74, 180);
    for (const char* e : EntradasLinha) g.ComboTipoLinha->addItem(QString::fromUtf8(e));
}

} // namespace

// The steps depend on each other. The axis groups must exist before nomeiaControlesDosEixos copies
// their pointers, and the named pointers and the sub-panels must be set before ligaPaginaGraficos
// connects them.
void TFConfiguraItemRelatorio::MontaPaginaGraficos() {
    QWidget* pagina = paginaDeGraficos();
    PNL_Graficos = new QWidget(pagina);
    PNL_Graficos->setObjectName(QStringLiteral("PNL_Graficos"));
    PNL_Graficos->setGeometry(0, 0, 620, 40);
    auto* pilha = new QVBoxLayout(PNL_Graficos);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(0);
    // Each panel has a fixed height because MostraPaineisGrafico adds these heights up to size the
    // page. A panel whose content grows must have its height changed here or where it is filled.
    auto painel = [&](const char* Nome, int Altura) {
        auto* w = new QWidget(PNL_Graficos);
        w->setObjectName(QLatin1String(Nome));
        w->setFixedHeight(Altura);
        pilha->addWidget(w);
        return w;
    };

    PNL_TamGrafico = painel("PNL_TamGrafico", 34);
    criaPainelTamanhoGrafico();
    PNL_PlanoProj = painel("PNL_PlanoProj", 100);
    criaPainelPlanoProjecao();
    PNL_EixoY = painel("PNL_EixoY", 138);
    criaGrupoEixo(*this, PNL_EixoY, QLatin1Char('Y'), EixoY);
    PNL_EixoX = painel("PNL_EixoX", 138);
    criaGrupoEixo(*this, PNL_EixoX, QLatin1Char('X'), EixoX);
    PNL_MultVariaveis = painel("PNL_MultVariaveis", 0);
    // The stretch stays last: MostraPaineisGrafico inserts the panels from position 1 on, right
    // after the size panel, and so pushes it down.
    pilha->addStretch(1);
    // These panels stay out of sight until a chart is loaded and names the ones it needs. The size
    // panel is left visible, since every chart has a size.
    for (QWidget* w : {PNL_PlanoProj, PNL_EixoY, PNL_EixoX, PNL_MultVariaveis}) w->hide();

    nomeiaControlesDosEixos();
    criaSubpaineisGrafico();
    criaBotoesPosicaoGrafico();
    ligaPaginaGraficos();
}

// Size and resolution.
void TFConfiguraItemRelatorio::criaPainelTamanhoGrafico() {
    RotuloEm(PNL_TamGrafico, QStringLiteral("Largura x Altura:"), 8, 9);
    EdtLarguraGrafico = new TEditMedida(PNL_TamGrafico);
    EdtLarguraGrafico->setObjectName(QStringLiteral("EdtLarguraGrafico"));
    EdtLarguraGrafico->setGeometry(112, 6, 60, 22);
    RotuloEm(PNL_TamGrafico, QStringLiteral("x"), 178, 9);
    EdtAlturaGrafico = new TEditMedida(PNL_TamGrafico);
    EdtAlturaGrafico->setObjectName(QStringLiteral("EdtAlturaGrafico"));
    EdtAlturaGrafico->setGeometry(190, 6, 60, 22);
    LabelUnidadeGrafico = RotuloNaArea(PNL_TamGrafico, QStringLiteral("cm"), QRect(256, 9, 30, 18));
    // The two edits speak one unit: the one chosen in either.
    for (TEditMedida* e : {EdtLarguraGrafico, EdtAlturaGrafico})
        connect(e, &TEditMedida::UnidadeEscolhida, this, [this](int Unidade) {
            const auto u = TEditMedida::tUnidade(Unidade);
            // Both edits are told, whichever one the choice came from. Each converts its own size,
            // so changing the unit changes the figures shown but not the picture, and the format
            // is not written.
            EdtLarguraGrafico->DefineUnidade(u);
            EdtAlturaGrafico->DefineUnidade(u);
            LabelUnidadeGrafico->setText(TEditMedida::NomeDaUnidade(u));
        });
    RotuloEm(PNL_TamGrafico, QStringLiteral("Resolução:"), 300, 9);
    CBResolucao = new QComboBox(PNL_TamGrafico);
    CBResolucao->setObjectName(QStringLiteral("CBResolucao"));
    CBResolucao->setGeometry(370, 6, 200, 22);
    for (const char* e : EntradasResolucao) CBResolucao->addItem(QString::fromUtf8(e));
}

// Projection plane and projection model options.
void TFConfiguraItemRelatorio::criaPainelPlanoProjecao() {
    GBPlanoProjecao = new QGroupBox(QStringLiteral(" Plano de projeção do gráfico "), PNL_PlanoProj);
    GBPlanoProjecao->setGeometry(2, 2, 614, 96);
    RotuloEm(GBPlanoProjecao, QStringLiteral("Calcular gráfico com os valores"), 10, 18);
    // The three buttons have the same parent, so Qt keeps them mutually exclusive without a button
    // group.
    auto radio = [&](const char* Nome, const char* Texto, int Y) {
        auto* r = new QRadioButton(QString::fromUtf8(Texto), GBPlanoProjecao);
        r->setObjectName(QLatin1String(Nome));
        r->setGeometry(20, Y, 330, 18);
        return r;
    };
    RBCalcObjetoAvaliando = radio("RBCalcObjetoAvaliando", "do objeto sob avaliação (no ponto de estimativa)", 36);
    RBCalculadaPtoMedioAmostra = radio("RBCalculadaPtoMedioAmostra", "da média dos valores em uso na amostra", 54);
    RBCalculadaMedioExtremosAmostra =
        radio("RBCalculadaMedioExtremosAmostra", "da média dos valores extremos da amostra", 72);
    CBMostraEqMultGraf = caixa(GBPlanoProjecao, QStringLiteral("CBMostraEqMultGraf"),
                               QStringLiteral("Mostrar modelo da projeção"), 370, 36, 230);
    // The two highlight boxes are indented under the one that shows the projection model, because
    // they depend on it: CBOpcMultGrafClick enables them while that box is checked.
    CBDestacaVarMultGraf = caixa(GBPlanoProjecao, QStringLiteral("CBDestacaVarMultGraf"),
                                 QStringLiteral("Destacar variáveis da equação"), 386, 54, 220);
    CBDestacaCoefMultGraf = caixa(GBPlanoProjecao, QStringLiteral("CBDestacaCoefMultGraf"),
                                  QStringLiteral("Destacar coeficientes"), 386, 72, 220);
}

// The form names of the axis controls, as the two axis groups made them.
void TFConfiguraItemRelatorio::nomeiaControlesDosEixos() {
    // These are second pointers to the controls held in EixoX and EixoY, not new controls. They
    // must be assigned after both groups are built; if a group were built again, they would have
    // to be copied again.
    GBEixoX = EixoX.Grupo;
    GBEixoY = EixoY.Grupo;
    CBEscalaXAuto = EixoX.Auto;
    CBEscalaYAuto = EixoY.Auto;
    CBOcultaEscalaX = EixoX.Oculta;
    CBOcultaEscalaY = EixoY.Oculta;
    CBEscalaXSimbolica = EixoX.Simbolica;
    CBEscalaYSimbolica = EixoY.Simbolica;
    CBNaoUsarNotCientEixoX = EixoX.SemNotacao;
    CBNaoUsarNotCientEixoY = EixoY.SemNotacao;
    CBCentrarXEmZero = EixoX.Centrar;
    CBCentrarYEmZero = EixoY.Centrar;
    EditMinX = EixoX.EditMin;
    EditMaxX = EixoX.EditMax;
    EditMinY = EixoY.EditMin;
    EditMaxY = EixoY.EditMax;
    SpinNumDecEscalaX = EixoX.SpinNumDec;
    SpinNumDecEscalaY = EixoY.SpinNumDec;
    GrFreqGradeX = EixoX.GrFreqGrade;
    GrFreqGradeY = EixoY.GrFreqGrade;
    ComboTipoLinhaGradeX = EixoX.ComboTipoLinha;
    ComboTipoLinhaGradeY = EixoY.ComboTipoLinha;
    ActCorGradeX = EixoX.ActCorGrade;
    ActCorGradeY = EixoY.ActCorGrade;
    PanelNomeVariavelX = EixoX.PanelNomeVariavel;
    PanelNomeVariavelY = EixoY.PanelNomeVariavel;
}

// The chart sub-panels of the component group: curve, marks, bars.
void TFConfiguraItemRelatorio::criaSubpaineisGrafico() {
    // The three sub-panels must already exist when this runs; here they are named, placed and
    // filled.
    PNL_ConfigCurva->setObjectName(QStringLiteral("PNL_ConfigCurva"));
    PNL_ConfigCurva->setGeometry(6, 18, 600, 27);
    ActCorCurvaGrafico = new QAction(QStringLiteral("Cor da curva"), this);
    ActCorCurvaGrafico->setToolTip(QStringLiteral("Permite alterar a cor da curva do gráfico"));
    PopCorCurvaGrafico = new QMenu(this);
    BotaoCorCurvaGrafico = new QToolButton(PNL_ConfigCurva);
    BotaoCorCurvaGrafico->setDefaultAction(ActCorCurvaGrafico);
    // The menu gets no entries. It gives the button its drop-down arrow, and ligaPaginaGraficos
    // uses its opening to bring up the colour window instead.
    BotaoCorCurvaGrafico->setMenu(PopCorCurvaGrafico);
    BotaoCorCurvaGrafico->setPopupMode(QToolButton::MenuButtonPopup);
    BotaoCorCurvaGrafico->setGeometry(0, 1, 100, 24);
    ImageCorCurvaGrafico = new QLabel(PNL_ConfigCurva);
    ImageCorCurvaGrafico->setGeometry(104, 6, 14, 14);
    RotuloEm(PNL_ConfigCurva, QStringLiteral("Traço da Curva:"), 126, 5);
    CBCurvas = new TComboGrafico(this, TComboGrafico::DesenhoLinha, PNL_ConfigCurva);
    CBCurvas->setObjectName(QStringLiteral("CBCurvas"));
    CBCurvas->setGeometry(220, 2, 170, 22);
    for (const char* e : EntradasLinha) CBCurvas->addItem(QString::fromUtf8(e));
    RotuloEm(PNL_ConfigCurva, QStringLiteral("Espessura: "), 400, 5);
    SEditPixelsCurva = new QSpinBox(PNL_ConfigCurva);
    SEditPixelsCurva->setObjectName(QStringLiteral("SEditPixelsCurva"));
    SEditPixelsCurva->setRange(1, 10);
    // The value is set before the signal is connected, so this first value does not reach a
    // format.
    SEditPixelsCurva->setValue(2);
    SEditPixelsCurva->setGeometry(470, 2, 50, 22);

    PNL_ConfgiMarcas->setObjectName(QStringLiteral("PNL_ConfgiMarcas"));
    PNL_ConfgiMarcas->setGeometry(6, 18, 600, 27);
    RotuloEm(PNL_ConfgiMarcas, QStringLiteral("Forma da marca:"), 0, 5);
    CBMarcas = new TComboGrafico(this, TComboGrafico::DesenhoMarca, PNL_ConfgiMarcas);
    CBMarcas->setObjectName(QStringLiteral("CBMarcas"));
    CBMarcas->setGeometry(100, 2, 160, 22);
    for (const char* e : EntradasMarca) CBMarcas->addItem(QString::fromUtf8(e));
    CBNumerarMarcas = caixa(PNL_ConfgiMarcas, QStringLiteral("CBNumerarMarcas"),
                            QStringLiteral("Numerar marcas (rótulos) dos índices"), 280, 4, 300);

    PNL_ConfigBarras->setObjectName(QStringLiteral("PNL_ConfigBarras"));
    PNL_ConfigBarras->resize(200, 24);
    CBMostrarValoesRotulos = caixa(PNL_ConfigBarras, QStringLiteral("CBMostrarValoesRotulos"),
                                   QStringLiteral("Com valores nas barras"), 4, 3, 190);
}

// The chart position buttons are one group: exactly one is down.
void TFConfiguraItemRelatorio::criaBotoesPosicaoGrafico() {
    auto* posicoes = new QButtonGroup(this);
    posicoes->setExclusive(true);
    const std::pair<QPushButton*, uint8_t> botoes[] = {
        {BtnGraficoAEsquerda, 0}, {BtnGraficoCentro, 1}, {BtnGraficoADireita, 2}};
    // The number beside each button is the code stored in the format's Alinhamento: 0 for left, 1
    // for centre, 2 for right. CarregaFormatoGrafico reads the same codes back into the buttons.
    for (auto [b, posicao] : botoes) {
        b->setCheckable(true);
        posicoes->addButton(b);
        connect(b, &QPushButton::clicked, this, [this, posicao = posicao] { PosicaoDoGraficoClick(posicao); });
    }
    // Checking by code does not emit clicked, so the centre is shown without changing any format.
    BtnGraficoCentro->setChecked(true);
}

// The handlers of the chart controls.
void TFConfiguraItemRelatorio::ligaPaginaGraficos() {
    EdtLarguraGrafico->OnChange() = [this](QWidget*) { EdtLarguraGraficoChange(); };
    EdtAlturaGrafico->OnChange() = [this](QWidget*) { EdtAlturaGraficoChange(); };
    // One filter serves all the boxes; it tells them apart by the object that receives the event.
    // The pointer is kept because DesligaPaginaGraficos has to delete it first.
    auto* filtro = new FiltroCombosGrafico(this, ComboFontNomes);
    FiltroDosCombos = filtro;
    for (QComboBox* c : {CBResolucao, CBCurvas, CBMarcas, ComboTipoLinhaGradeX, ComboTipoLinhaGradeY}) {
        c->installEventFilter(filtro);
        // A starting value for Escape, in case a key arrives before the box was loaded or entered.
        // Loading a chart replaces it for the resolution, mark and grid boxes, and EditaLinha for
        // the curve box.
        c->setProperty(PropEntradaAoEntrar, 0);
        // A choice from the list, or by typing while it is closed, is applied at once.
        connect(c, &QComboBox::activated, this, [this, c] { SaiDoComboGrafico(c); });
    }
    // The font-name box takes the same keys; its font-combo behaviour, installed before, applies the name after
    // these handlers.
    ComboFontNomes->installEventFilter(filtro);
    // While the user types, the keys go to the line edit inside the box. The filter finds the box
    // through the line edit's parent.
    if (ComboFontNomes->lineEdit()) ComboFontNomes->lineEdit()->installEventFilter(filtro);
    // The spin boxes report each change of value, also one made by code, so loading goes through
    // valorSemEvento. The check boxes use clicked, which comes from the user alone.
    connect(SEditPixelsCurva, &QSpinBox::valueChanged, this, [this] { SEditPixelsCurvaChange(); });
    connect(ActCorCurvaGrafico, &QAction::triggered, this, [this] { cores_->AplicaCorLinha(); });
    connect(ActCorGradeX, &QAction::triggered, this, [this] { cores_->AplicaCorGradeX(); });
    connect(ActCorGradeY, &QAction::triggered, this, [this] { cores_->AplicaCorGradeY(); });
    // A drop-down arrow opens the line colour window instead of a list.
    auto ligaSuspenso = [this](QMenu* Menu, QToolButton* Botao, void (TCoresDoGrafico::*Abre)(const QPoint&)) {
        // The empty menu is closed on the next turn of the event loop, and the colour window is
        // queued after that, so it does not open while the menu still holds the mouse. The point
        // just below the button is worked out beforehand and carried along.
        connect(Menu, &QMenu::aboutToShow, this, [this, Menu, Botao, Abre] {
            QTimer::singleShot(0, Menu, &QMenu::close);
            const QPoint ponto = Botao->mapToGlobal(QPoint(0, Botao->height()));
            QTimer::singleShot(0, this, [this, Abre, ponto] { (cores_.get()->*Abre)(ponto); });
        });
    };
    ligaSuspenso(PopCorCurvaGrafico, BotaoCorCurvaGrafico, &TCoresDoGrafico::EscolheCorLinha);
    ligaSuspenso(EixoX.PopCorGrade, EixoX.BotaoCorGrade, &TCoresDoGrafico::EscolheCorGradeX);
    ligaSuspenso(EixoY.PopCorGrade, EixoY.BotaoCorGrade, &TCoresDoGrafico::EscolheCorGradeY);
    // The marks box and the bars box both write the field RotulosMarcadores, so the handler is
    // given the box whose state it should take.
    connect(CBNumerarMarcas, &QCheckBox::clicked, this, [this] { CBNumerarMarcasClick(CBNumerarMarcas); });
    connect(CBMostrarValoesRotulos, &QCheckBox::clicked, this,
            [this] { CBNumerarMarcasClick(CBMostrarValoesRotulos); });
    connect(CBEscalaXAuto, &QCheckBox::clicked, this, [this] { CBEscalaXAutoClick(); });
    connect(CBEscalaYAuto, &QCheckBox::clicked, this, [this] { CBEscalaYAutoClick(); });
    connect(CBOcultaEscalaX, &QCheckBox::clicked, this, [this] { CBOcultaEscalaXClick(); });
    connect(CBOcultaEscalaY, &QCheckBox::clicked, this, [this] { CBOcultaEscalaYClick(); });
    connect(CBEscalaXSimbolica, &QCheckBox::clicked, this, [this] { CBEscalaXSimbolicaClick(); });
    connect(CBEscalaYSimbolica, &QCheckBox::clicked, this, [this] { CBEscalaYSimbolicaClick(); });
    connect(CBNaoUsarNotCientEixoX, &QCheckBox::clicked, this, [this] { NaoUsarNotacaoCientificaXClick(); });
    connect(CBNaoUsarNotCientEixoY, &QCheckBox::clicked, this, [this] { NaoUsarNotacaoCientificaYClick(); });
    connect(CBCentrarXEmZero, &QCheckBox::clicked, this, [this] { CBCentrarXEmZeroClick(); });
    connect(CBCentrarYEmZero, &QCheckBox::clicked, this, [this] { CBCentrarYEmZeroClick(); });
    GrFreqGradeX->OnChange() = [this] { GrFreqGradeXChange(); };
    GrFreqGradeY->OnChange() = [this] { GrFreqGradeYChange(); };
    connect(SpinNumDecEscalaX, &QSpinBox::valueChanged, this, [this] { SpinNumDecEscalaXChange(); });
    connect(SpinNumDecEscalaY, &QSpinBox::valueChanged, this, [this] { SpinNumDecEscalaYChange(); });
    for (tEdit_Real* e : {EditMinX, EditMaxX, EditMinY, EditMaxY}) {
        // The value on entry is what Escape and Ctrl+Z bring back. One variable serves the four
        // edits because just one of them has the focus at a time.
        e->OnEnter() = [this, e](QWidget*) { ValorAoEntrar = e->Valor(); };
        e->OnExit() = [this, e](QWidget*) { EditLimiteExit(e); };
        e->OnKeyDown() = [this, e](QWidget*, int& Tecla, Qt::KeyboardModifiers Shift) {
            // A key that was handled is handed back as 0, so that nothing more is done with it.
            if (KeyDownEditEixos(e, Tecla, Shift)) Tecla = 0;
        };
    }
    for (QRadioButton* r : {RBCalcObjetoAvaliando, RBCalculadaPtoMedioAmostra, RBCalculadaMedioExtremosAmostra})
        connect(r, &QRadioButton::clicked, this, [this] { ClickPlanoDeCorteGrafico(); });
    for (QCheckBox* c : {CBMostraEqMultGraf, CBDestacaVarMultGraf, CBDestacaCoefMultGraf})
        connect(c, &QCheckBox::clicked, this, [this] { CBOpcMultGrafClick(); });

    // Colours to start with, so that the drawing of the line boxes finds a number in the actions
    // before a chart has been loaded. Loading puts the chart's own colours there.
    ActCorCurvaGrafico->setData(QVariant::fromValue<uint>(255));
    ActCorGradeX->setData(QVariant::fromValue<uint>(8421504));
    ActCorGradeY->setData(QVariant::fromValue<uint>(8421504));
}

void TFConfiguraItemRelatorio::DesligaPaginaGraficos() {
    // The children are taken down after the members they report to: a focus change on the way (a box or an edit
    // losing the focus) must reach no handler.
    delete FiltroDosCombos;
    FiltroDosCombos = nullptr;
    // This covers the edits of the whole dialog, not just those of the chart page. Their callbacks
    // are plain members, which disconnect would not clear, so they are emptied one by one, as are
    // those of the sliders.
    for (TEditBase* e : findChildren<TEditBase*>()) {
        e->OnEnter() = nullptr;
        e->OnExit() = nullptr;
        e->OnChange() = nullptr;
        e->OnKeyDown() = nullptr;
    }
    for (TGraduador* g : {GrFreqGradeX, GrFreqGradeY})
        if (g) g->OnChange() = nullptr;
    // Cuts the remaining signals from the dialog's child widgets to the dialog. After this point
    // the page no longer answers to its controls, so it belongs in the closing of the dialog and
    // not in a reload.
    for (QWidget* w : findChildren<QWidget*>()) w->disconnect(this);
}

// ---------------------------------------------------------------- tables of the boxes

int TFConfiguraItemRelatorio::IndiceResolucao(int32_t& Dpi) {
    // The entry shows the resolution the picture is drawn at, which is the one kept.
    Dpi = tItemGrafico::ResolucaoValida(Dpi);
    // The parameter is a reference to the format's field, so the resolution made valid above stays
    // in the format. 300 gives index 4. A resolution that has no entry shows the second one, 150
    // dpi, though the format keeps its own number until the box is applied.
    for (int i = 0; i < int(std::size(DpiDasEntradas)); ++i)
        if (DpiDasEntradas[i] == Dpi) return i;
    return 1;
}

// An index outside the table, such as -1 for no selection, gives 250 dpi, so the caller gets a
// usable resolution in any case.
int TFConfiguraItemRelatorio::ResolucaoDoIndice(int Indice) {
    return Indice >= 0 && Indice < int(std::size(DpiDasEntradas)) ? DpiDasEntradas[Indice] : 250;
}

// Styles 0 to 4 become entries 1 to 5; anything else shows as entry 0, no line. Style 2, for
// example, is entry 3.
int IndiceTipoLinha(int Estilo) { return Estilo >= 0 && Estilo <= 4 ? Estilo + 1 : 0; }

// The inverse of IndiceTipoLinha, with 5 as the stored code for no line. Code 5 survives the round
// trip: it shows as entry 0, which gives 5 again. Another unknown code, such as 9, also shows as
// entry 0 and becomes 5 when the box is next applied.
int TipoLinhaDoIndice(int Indice) { return Indice >= 1 && Indice <= 5 ? Indice - 1 : 5; }

// Tells whether a column can have a symbolic scale: the variable must be qualitative, dichotomous
// or a date. Column 0, a column past the last, a missing sheet and a column without a variable all
// answer no.
bool TFConfiguraItemRelatorio::VariavelDeEscalaSimbolica(int Coluna) const {
    const TGridOrvanDados* planilha = ItemCopia ? &ItemCopia->Contexto.Planilha : nullptr;
    if (!planilha || Coluna < 1 || Coluna >= planilha->ColCount()) return false;
    const TVariavel* v = planilha->VariavelDaColuna(Coluna);
    return v && (v->Tipo == tvQualitativa || v->Tipo == tvDicotomica || v->Tipo == tvData);
}

// The handlers get the format to write from here. They must take null for an answer, and should
// ask again rather than keep the pointer across a rewrite, since a rewrite may rebuild the list
// the format lives in.
tRegistroGrafico* TFConfiguraItemRelatorio::FormatoEmEdicao() const {
    if (tItemMultiGraficos* m = copiaMulti()) {
        // Found again from the index every time, so that a list copied, filtered or reordered since is never
        // written through an old address.
        if (m->Graficos.empty() || m->NumeroGraficos <= 0) {
            // With no charts in the list there is no chart format to edit, so the changes go to
            // the item's own format.
            m->SelecionaGrafico(-1);
            return &m->FormatoGrafico;
        }
        if (m->GraficoAtual < 0 || m->GraficoAtual >= int(m->Graficos.size())) {
            // The index points outside the list, which happens when charts were removed. The
            // selection is undone and null is returned, so the handlers do nothing instead of
            // changing some other chart.
            m->SelecionaGrafico(-1);
            return nullptr;
        }
        m->SelecionaGrafico(m->GraficoAtual);
        return m->FormatoAtual;
    }
    auto* g = CopiaComo<tItemGrafico>();
    return g ? g->FormatoAtual : nullptr;
}

// ---------------------------------------------------------------- loading

void TFConfiguraItemRelatorio::CarregaItemGrafico(tItemLaudo* Item, uint8_t Modo) {
    if (!Item) return;
    const tCargaDoTipo* carga = nullptr;
    // Finds the row for the item's kind. Without a row the working copy is still created below,
    // but no axis group, component tab or property panel is set up.
    for (const tCargaDoTipo& c : CargaDosTipos)
        if (c.Tipo == Item->Tipo) carga = &c;
    // This creates the working copy, so it has to come before CopiaComo and before anything that
    // reads the format.
    IniciaCargaDeGrafico(Item, Modo);
    auto* g = CopiaComo<tItemGrafico>();
    // A failure while loading leaves the controls with what was loaded so far; the first tab is still selected.
    const auto primeiraAba = qScopeGuard([this] {
        if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
    });
    if (!g || !carga) return;
    try {
        const bool x = carga->X != Oculto, y = carga->Y != Oculto;
        // Turns the layout from the table into the nine switches of ConfiguraGrupoEixoX and
        // ConfiguraGrupoEixoY. SemDecimais keeps the hide-scale box but drops alignment and
        // decimals, SemOcultar drops all three, and SoSemDecimais drops the decimals alone. The
        // other six switches are on for any kind that has the group.
        auto configura = [](tGrupo grupo, auto&& Aplica) {
            const bool ocultar = grupo != SemOcultar;
            const bool decimais = grupo == Completo;
            const bool alinhar = grupo == Completo || grupo == SoSemDecimais;
            Aplica(true, ocultar, alinhar, true, true, true, true, true, decimais);
        };
        if (x) configura(carga->X, [this](auto... a) { ConfiguraGrupoEixoX(a...); });
        if (y) configura(carga->Y, [this](auto... a) { ConfiguraGrupoEixoY(a...); });
        // The groups are shown or hidden before the format is loaded, because
        // CarregaFormatoGrafico fills an axis only if its group is not hidden.
        MostraGruposEixos(x, y);
        // The order in this list is the order on the page: the Y axis above the X axis.
        QList<QWidget*> paineis;
        if (y) paineis << PNL_EixoY;
        if (x) paineis << PNL_EixoX;
        MostraPaineisGrafico(paineis, true);
        CarregaFormatoGrafico(nullptr, bandeira(carga->Corpo, Modo), bandeira(carga->Barras, Modo),
                              bandeira(carga->Curva, Modo), bandeira(carga->Comentarios, Modo),
                              carga->Destaques != SemDestaques);
        QList<QWidget*> propriedades{PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem, PNL_NBItens};
        if (carga->PainelComentarios) propriedades << PNL_Comentarios;
        MostraPaineis(propriedades);
        MontaComentarios(false, carga->PainelComentarios);
        // The three boxes take their state from the copy even though a kind shows two of them at
        // most, so none keeps the state of the item configured before.
        MarcaCaixaSemEvento(CBMostrarDestaques, g->Destaque1);
        MarcaCaixaSemEvento(CBDestacarVariaveis, g->Destaque2);
        MarcaCaixaSemEvento(CBDestacarNormaAssociada, g->Destaque3);
        if (carga->Destaques == DestaquesVariaveis)
            MontaDestaques({CBDestacarVariaveis, CBMostrarDestaques});
        else if (carga->Destaques == DestaquesNorma)
            MontaDestaques({CBMostrarDestaques, CBDestacarNormaAssociada});
    } catch (...) {
    }
}

// Clears what the previous item left behind before the new working copy is made: component tabs,
// borrowed comment controls, highlight boxes and the symbolic scale boxes. The latter matter
// because a visible, checked box would count as a symbolic scale.
void TFConfiguraItemRelatorio::IniciaCargaDeGrafico(tItemLaudo* Item, uint8_t Modo) {
    NBTipoItem->setCurrentWidget(ItemGrafico);
    NBTipoItem->setFixedHeight(76);
    PNL_CorpoItem->setFixedHeight(76);
    LimpaAbas();
    DevolveControlesComentarios();
    OcultaDestaques();
    CBEscalaXSimbolica->hide();
    CBEscalaYSimbolica->hide();
    MostraPaginaDoTipo(Item->Tipo);
    CriaItemCopia(Item, Modo);
}

// Shows the given panels below the size panel, in the order of the list, and sizes the page to
// fit. With both axes the height is 34 + 138 + 138 = 310, and the notebook gets 315. Panels not in
// the list are hidden first, so the list must be complete.
void TFConfiguraItemRelatorio::MostraPaineisGrafico(const QList<QWidget*>& Paineis, bool Habilita) {
    for (QWidget* w : {PNL_PlanoProj, PNL_EixoY, PNL_EixoX, PNL_MultVariaveis}) w->hide();
    PNL_ChecksDestaques->hide();
    auto* pilha = static_cast<QVBoxLayout*>(PNL_Graficos->layout());
    int altura = PNL_TamGrafico->height();
    int pos = 1;
    for (QWidget* w : Paineis) {
        if (!w || w == PNL_TamGrafico) continue;
        // A panel is taken out and inserted again because the kinds want different orders.
        // Position 0 belongs to the size panel.
        pilha->removeWidget(w);
        pilha->insertWidget(pos++, w);
        // The children of PNL_MultVariaveis keep the visibility they have; in the other panels
        // each direct child is made visible.
        if (w != PNL_MultVariaveis)
            for (QObject* o : w->children())
                if (auto* c = qobject_cast<QWidget*>(o)) c->show();
        w->setEnabled(true);
        w->show();
        altura += w->height();
    }
    PNL_TamGrafico->show();
    PNL_Graficos->setFixedHeight(altura);
    NBItens->setFixedHeight(altura + 5);
    PNL_NBItens->setFixedHeight(altura + 5);
    AjustaAlturaDaColuna();
    // Habilita acts on the panels' direct children rather than on the panels, and leaves
    // PNL_MultVariaveis out, so its controls can still be used while the others are disabled.
    for (QWidget* w : {PNL_TamGrafico, PNL_PlanoProj, PNL_EixoY, PNL_EixoX}) {
        if (w->isHidden()) continue;
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o)) c->setEnabled(Habilita);
    }
}

// Loads one format into the controls in three steps: size and resolution, then the two rows of
// component tabs, then plane, position, marks, curve and colours. For a single chart the axes
// follow. Without a Formato the item's own format is used. The tabs are given addresses inside the
// item and the format, so both must outlive them.
void TFConfiguraItemRelatorio::CarregaFormatoGrafico(tRegistroGrafico* Formato, bool Corpo, bool Barras, bool Curva,
                                                     bool Comentarios, bool Destaques) {
    auto* g = CopiaComo<tItemGrafico>();
    if (!g) return;
    tRegistroGrafico* f = Formato ? Formato : &g->FormatoGrafico;
    // The number of optional components decides the layout of the tabs. With fewer than two, the
    // axis tabs fit in the first row; from two on they go to the second.
    const int bandeiras = int(Corpo) + int(Barras) + int(Curva) + int(Comentarios) + int(Destaques);
    // The format keeps centimetres and the edit works in twips, whatever unit it shows. Rounding
    // to whole twips happens in the display alone; the format is not written.
    EdtLarguraGrafico->MostraTwips(std::round(f->Largura * TEditMedida::TwipsPorCentimetro));
    EdtAlturaGrafico->MostraTwips(std::round(f->Altura * TEditMedida::TwipsPorCentimetro));
    entradaSemEvento(CBResolucao, IndiceResolucao(f->Resolucao));
    CBResolucao->setProperty(PropEntradaAoEntrar, CBResolucao->currentIndex());

    const QString curva = QStringLiteral(" Curva do gráfico "), indices = QStringLiteral(" Índices "),
                  barras = QStringLiteral(" Barras do gráfico "), fundo = QStringLiteral(" Fundo do gráfico "),
                  borda = QStringLiteral(" Borda do gráfico "), areas = QStringLiteral(" Áreas ");
    // For a chart taken from a multi-chart list, the subtitle tab edits the font of that chart's
    // own title instead of the item's subtitle.
    const bool daLista = copiaMulti() && f != &g->FormatoGrafico;
    QStringList l1{QStringLiteral(" Título "), QStringLiteral(" Subtítulo ")};
    QList<void*> f1{&g->FormatoTitulo, daLista ? static_cast<void*>(&f->FonteTitulo) : &g->FormatoSubtitulo};
    QStringList l2;
    QList<void*> f2;
    // Adds a tab, or replaces the record of one that already has this caption. Several branches
    // below may therefore ask for the same tab: with subtype 1 and Curva, the curve is asked for
    // three times and appears once. The search covers the given row alone.
    auto poe = [](QStringList& l, QList<void*>& fs, const QString& Legenda, void* Registro) {
        const qsizetype i = l.indexOf(Legenda);
        if (i >= 0) {
            fs[i] = Registro;
            return;
        }
        l << Legenda;
        fs << Registro;
    };
    if (Corpo) poe(l1, f1, QStringLiteral(" Corpo do texto "), &g->FormatoDoCorpo);
    if (Destaques) poe(l1, f1, QStringLiteral(" Destaques do texto "), &g->FormatoDestaques);
    if (Comentarios) poe(l1, f1, QStringLiteral(" Comentários "), &g->FormatoComentarios);
    const QStringList eixos{QStringLiteral(" Título eixo X "), QStringLiteral(" Escala eixo X "),
                            QStringLiteral(" Título eixo Y "), QStringLiteral(" Escala eixo Y ")};
    const QList<void*> fontesEixos{&f->FonteTituloX, &f->EixoX.FonteNumeros, &f->FonteTituloY, &f->EixoY.FonteNumeros};
    // The chart's blocks (marks, bars or areas) are edited through the markers' record, which also holds the
    // labels' font.
    void* blocos = &f->TipoMarcador;
    const int subtipo = f->Subtipo;
    // Because poe does not look in the other row, these two remember what already went to the
    // first one, so the bars or the marks do not appear in both.
    bool barrasNoPasso5 = false, indicesNoPasso5 = false;
    if (bandeiras < 2) {
        for (int i = 0; i < 4; ++i) poe(l1, f1, eixos[i], fontesEixos[i]);
    } else {
        if (Curva) poe(l1, f1, curva, &f->TipoLinha);
        if (subtipo == 3 || subtipo == 4) {
            if (Barras) {
                poe(l1, f1, barras, blocos);
                barrasNoPasso5 = true;
            }
        } else if (subtipo == 5 || subtipo == 6) {
            poe(l1, f1, fundo, &f->TipoCorFundoGrafico);
            poe(l1, f1, borda, &f->TipoCorFundoLegendas);
            poe(l1, f1, areas, blocos);
        } else {
            poe(l1, f1, indices, blocos);
            indicesNoPasso5 = true;
            if (subtipo == 1) poe(l1, f1, curva, &f->TipoLinha);
        }
        for (int i = 0; i < 4; ++i) poe(l2, f2, eixos[i], fontesEixos[i]);
    }
    switch (subtipo) {
    case 2: Servicos().MostraInformacao(QStringLiteral("Não implementado")); break;
    case 3:
    case 4:
        poe(l2, f2, fundo, &f->TipoCorFundoGrafico);
        poe(l2, f2, borda, &f->TipoCorFundoLegendas);
        if (!barrasNoPasso5) poe(l2, f2, barras, blocos);
        if (Curva) poe(l1, f1, curva, &f->TipoLinha);
        break;
    case 5:
    case 6: poe(l1, f1, areas, blocos); break;
    default:
        poe(l2, f2, fundo, &f->TipoCorFundoGrafico);
        poe(l2, f2, borda, &f->TipoCorFundoLegendas);
        if (Curva) poe(l1, f1, curva, &f->TipoLinha);
        if (subtipo == 1 && !indicesNoPasso5) poe(l2, f2, indices, blocos);
        MarcaCaixaSemEvento(CBMostraEqMultGraf, f->MostraEquacao);
        MarcaCaixaSemEvento(CBDestacaVarMultGraf, f->DestacaVariaveis);
        MarcaCaixaSemEvento(CBDestacaCoefMultGraf, f->DestacaCoeficientes);
        break;
    }
    // The tab rows are set once the lists are complete, since the same position in the caption
    // list and in the record list belongs to the same tab.
    DefineAbasComponentes(TabSet_1, l1, f1);
    DefineAbasComponentes(TabSet_2, l2, f2);

    // The previous value is kept and put back, instead of just clearing the flag, because loading
    // can be nested: CarregaEixoX and CarregaEixoY, called below, set it too. The guard restores
    // it on every way out.
    const bool carregando = CarregandoItem;
    CarregandoItem = true;
    const auto volta = qScopeGuard([&] { CarregandoItem = carregando; });
    // A plane outside 1 to 3 becomes 2, the average of the sample, in the format itself and not
    // just on the screen. Without this no button would be checked.
    if (f->PlanoDeCorte < 1 || f->PlanoDeCorte > 3) f->PlanoDeCorte = 2;
    MarcaRadioSemEvento(RBCalcObjetoAvaliando, f->PlanoDeCorte == 1);
    MarcaRadioSemEvento(RBCalculadaPtoMedioAmostra, f->PlanoDeCorte == 2);
    MarcaRadioSemEvento(RBCalculadaMedioExtremosAmostra, f->PlanoDeCorte == 3);
    // The first choice needs the property's characteristics, so it cannot be chosen while there
    // are none.
    RBCalcObjetoAvaliando->setEnabled(ItemCopia && !ItemCopia->Contexto.Avaliando.CaracteristicasDoAvaliando.isEmpty());
    // Exactly one of the three conditions holds, and any code other than 0 and 2 counts as the
    // centre. In an exclusive group the checked button cannot be unchecked directly; checking the
    // right one releases it.
    BtnGraficoAEsquerda->setChecked(f->Alinhamento == 0);
    BtnGraficoADireita->setChecked(f->Alinhamento == 2);
    BtnGraficoCentro->setChecked(f->Alinhamento != 0 && f->Alinhamento != 2);
    CarregaMarcas();
    cores_->PintaCorGradeY(f->EixoY.CorGrade);
    cores_->PintaCorGradeX(f->EixoX.CorGrade);
    // The curve colour goes to two places: the action's data, which the curve box draws with, and
    // the small sample beside the button. Changing one without the other would show two colours.
    ActCorCurvaGrafico->setData(QVariant::fromValue<uint>(f->CorLinha));
    TFontesDoItem::PintaAmostraDeCor(ImageCorCurvaGrafico, f->CorLinha);
    entradaSemEvento(CBCurvas, IndiceTipoLinha(f->EstiloLinha));
    valorSemEvento(SEditPixelsCurva, f->LarguraLinha);
    MarcaCaixaSemEvento(CBNumerarMarcas, f->RotulosMarcadores);
    MarcaCaixaSemEvento(CBMostrarValoesRotulos, f->RotulosMarcadores);

    // A chart of a multi-chart item shows its own variables (CarregaGraficoAtual).
    if (copiaMulti()) return;
    QString nomeX, nomeY;
    g->TituloEixoX(nomeX);
    g->TituloEixoY(nomeY);
    MostraNomesDosEixos(nomeX, nomeY);
    // An axis whose group is hidden is not loaded, so its mode and limits stay as stored. The
    // false means that a single chart offers no symbolic scale.
    if (!GBEixoX->isHidden()) CarregaEixoX(f, false);
    if (!GBEixoY->isHidden()) CarregaEixoY(f, false);
}

namespace {

void carregaEixo(TFConfiguraItemRelatorio& d, tControlesDosGraficos::tGrupoEixo& g, tEixoGrafico& e, bool Simbolica) {
    AtribuiValorSemEvento(g.EditMin, e.Minimo);
    AtribuiValorSemEvento(g.EditMax, e.Maximo);
    // Modo holds two answers in one number: 0 automatic, 1 fixed, 2 automatic and hidden, 3 fixed
    // and hidden. Mode 2 therefore checks both boxes. modoDaEscala makes the number from the
    // boxes.
    MarcaCaixaSemEvento(g.Auto, e.Modo == 0 || e.Modo == 2);
    MarcaCaixaSemEvento(g.SemNotacao, e.SemNotacaoCientifica);
    MarcaCaixaSemEvento(g.Oculta, e.Modo == 2 || e.Modo == 3);
    MarcaCaixaSemEvento(g.Centrar, e.AlinhaGrade);
    // Where a symbolic scale is not offered the box is cleared as well as hidden, but the format's
    // own setting is left alone here.
    MarcaCaixaSemEvento(g.Simbolica, Simbolica && e.EscalaSimbolica);
    g.Simbolica->setVisible(Simbolica);
    g.SemNotacao->setEnabled(!(Simbolica && g.Simbolica->isChecked()));
    // The clamped number is written back, so that the slider and the format agree and
    // GrFreqGradeXChange or its Y twin does not see a difference the user did not make.
    e.Divisoes = std::clamp<int32_t>(e.Divisoes, 0, 40);
    posicaoSemEvento(g.GrFreqGrade, e.Divisoes);
    valorSemEvento(g.SpinNumDec, e.Decimais);
    entradaSemEvento(g.ComboTipoLinha, IndiceTipoLinha(e.EstiloGrade));
    g.ComboTipoLinha->setProperty(PropEntradaAoEntrar, g.ComboTipoLinha->currentIndex());
}

} // namespace

void TFConfiguraItemRelatorio::CarregaEixoX(tRegistroGrafico* Formato, bool SimbolicaPermitida) {
    if (!Formato) return;
    const bool carregando = CarregandoItem;
    CarregandoItem = true;
    const auto volta = qScopeGuard([&] { CarregandoItem = carregando; });
    carregaEixo(*this, EixoX, Formato->EixoX, SimbolicaPermitida);
    cores_->PintaCorGradeX(Formato->EixoX.CorGrade);
    // This comes last because it reads the boxes and edits just filled. Called earlier, in fixed
    // mode, it would copy the limits of the previously shown chart into this format.
    AplicaEscalaX(Formato);
}

// Works as CarregaEixoX does, with the same order: controls first, then AplicaEscalaY, which reads
// them.
void TFConfiguraItemRelatorio::CarregaEixoY(tRegistroGrafico* Formato, bool SimbolicaPermitida) {
    if (!Formato) return;
    const bool carregando = CarregandoItem;
    CarregandoItem = true;
    const auto volta = qScopeGuard([&] { CarregandoItem = carregando; });
    carregaEixo(*this, EixoY, Formato->EixoY, SimbolicaPermitida);
    cores_->PintaCorGradeY(Formato->EixoY.CorGrade);
    AplicaEscalaY(Formato);
}

namespace {

// Gives the group the look of an enabled or disabled one. The check boxes and the limit edits go
// through their own helpers; for the name label, the slider and the decimals box just the colours
// change here.
void habilitaEixo(tControlesDosGraficos::tGrupoEixo& g, bool h) {
    for (QCheckBox* c : {g.Auto, g.SemNotacao, g.Oculta, g.Simbolica, g.Centrar}) HabilitaCaixaDeOpcao(c, h);
    HabilitaEdicao(g.EditMin, h);
    HabilitaEdicao(g.EditMax, h);
    QPalette p = g.PanelNomeVariavel->palette();
    p.setColor(QPalette::Window, h ? Qt::white : QColor(Qt::lightGray));
    g.PanelNomeVariavel->setPalette(p);
    g.GrFreqGrade->DefineCorFundo(QApplication::palette().color(h ? QPalette::Button : QPalette::Dark));
    QPalette s = g.SpinNumDec->palette();
    s.setColor(QPalette::Base, h ? QApplication::palette().color(QPalette::Base) : CinzaClaro);
    s.setColor(QPalette::Text, h ? QApplication::palette().color(QPalette::Text) : QColor(Qt::gray));
    g.SpinNumDec->setPalette(s);
}

} // namespace

void TFConfiguraItemRelatorio::HabilitaEixoX(bool Habilita) { habilitaEixo(EixoX, Habilita); }
void TFConfiguraItemRelatorio::HabilitaEixoY(bool Habilita) { habilitaEixo(EixoY, Habilita); }

// ---------------------------------------------------------------- axis groups and names

namespace {

// Shows, hides and moves the controls of one axis for the chart kind. Positions are set outright
// and not shifted from where they stand, so the function can run any number of times, for one kind
// after another.
void configuraGrupo(tControlesDosGraficos::tGrupoEixo& g, bool Y, bool Automatica, bool Ocultar, bool Alinhar,
                    bool CorGrade, bool EstiloGrade, bool Divisoes, bool Minimo, bool Maximo, bool Decimais) {
    g.Auto->setVisible(Automatica);
    g.Oculta->setVisible(Ocultar);
    g.Centrar->setVisible(Alinhar);
    g.BotaoCorGrade->setVisible(CorGrade);
    g.ImageCorLinha->setVisible(CorGrade);
    g.ActCorGrade->setVisible(CorGrade);
    // The X grid keeps its style box in sight (disabled, it draws every entry solid); the Y grid hides it.
    if (Y) {
        g.ComboTipoLinha->setVisible(EstiloGrade);
        g.ToolBarEscala->setVisible(EstiloGrade || CorGrade);
    } else {
        g.ComboTipoLinha->setEnabled(EstiloGrade);
        g.ToolBarEscala->setVisible(true);
    }
    // isHidden is asked instead of isVisible, because the page may not be on the screen yet and
    // everything in it would then count as not visible.
    const bool barra = !g.ToolBarEscala->isHidden();
    // The divisions label goes up to 32 when the toolbar is not there and stays at 52 otherwise;
    // the slider follows two pixels higher, at 30 or 50.
    g.LabelFreq->move(g.LabelFreq->x(), barra ? 52 : 32);
    g.GrFreqGrade->move(g.GrFreqGrade->x(), g.LabelFreq->y() - 2);
    g.LabelFreq->setVisible(Divisoes);
    g.GrFreqGrade->setVisible(Divisoes);
    g.ToolBarEscala->move(g.ToolBarEscala->x(), Divisoes ? 22 : 28);
    g.EditMin->setEnabled(Minimo);
    g.LabelMin->setEnabled(Minimo);
    g.EditMax->setEnabled(Maximo);
    g.LabelMax->setEnabled(Maximo);
    g.SpinNumDec->setVisible(Decimais);
    g.LblNDec->setVisible(Decimais);
    // The box for scientific notation goes with the decimals: both are about how the scale's
    // numbers are written.
    g.SemNotacao->setVisible(Decimais);
    // Without the decimals line the limits move 50 pixels to the right as a block: labels from 8
    // and 4 to 58 and 54, edits from 90 to 140, frames from 89 to 139. The frames must keep their
    // one pixel of distance to the edits.
    g.LabelMin->move(Decimais ? 8 : 58, g.LabelMin->y());
    g.LabelMax->move(Decimais ? 4 : 54, g.LabelMax->y());
    g.Auto->move(Decimais ? 18 : (Y ? 138 : 143), g.Auto->y());
    // Without decimals the hide-scale box takes their line, clear of the grid group.
    g.Oculta->move(Decimais ? 130 : g.Auto->x(), Decimais ? 20 : 92);
    g.EditMin->move(Decimais ? 90 : 140, 44);
    g.EditMax->move(Decimais ? 90 : 140, 68);
    g.ShapeMin->setGeometry(Decimais ? 89 : 139, 43, 122, 22);
    g.ShapeMax->setGeometry(Decimais ? 89 : 139, 67, 122, 22);
}

} // namespace

void TFConfiguraItemRelatorio::ConfiguraGrupoEixoX(bool Automatica, bool Ocultar, bool Alinhar, bool CorGrade,
                                                   bool EstiloGrade, bool Divisoes, bool Minimo, bool Maximo,
                                                   bool Decimais) {
    configuraGrupo(EixoX, false, Automatica, Ocultar, Alinhar, CorGrade, EstiloGrade, Divisoes, Minimo, Maximo,
                   Decimais);
}

void TFConfiguraItemRelatorio::ConfiguraGrupoEixoY(bool Automatica, bool Ocultar, bool Alinhar, bool CorGrade,
                                                   bool EstiloGrade, bool Divisoes, bool Minimo, bool Maximo,
                                                   bool Decimais) {
    configuraGrupo(EixoY, true, Automatica, Ocultar, Alinhar, CorGrade, EstiloGrade, Divisoes, Minimo, Maximo,
                   Decimais);
}

// More than display: CarregaFormatoGrafico and MostraLimitesAutomaticos look at whether these
// groups are hidden to decide which axes they deal with.
void TFConfiguraItemRelatorio::MostraGruposEixos(bool X, bool Y) {
    GBEixoY->setVisible(Y);
    GBEixoX->setVisible(X);
}

void TFConfiguraItemRelatorio::MostraNomesDosEixos(const QString& NomeX, const QString& NomeY) {
    for (auto [g, nome] : {std::pair<tGrupoEixo*, QString>{&EixoX, NomeX}, {&EixoY, NomeY}}) {
        g->PanelNomeVariavel->setText(QLatin1Char(' ') + nome + QLatin1Char(' '));
        // The label is fitted to the name first, since the shadow copies its geometry, two pixels
        // to the right and below. An empty name hides both.
        g->PanelNomeVariavel->adjustSize();
        g->PanelNomeVariavel->setVisible(!nome.isEmpty());
        g->ShapeShadow->setGeometry(g->PanelNomeVariavel->geometry().translated(2, 2));
        g->ShapeShadow->setVisible(!nome.isEmpty());
        // Keeps the shadow behind the label it belongs to; in front it would cover the name.
        g->ShapeShadow->stackUnder(g->PanelNomeVariavel);
    }
}

// ---------------------------------------------------------------- curve, marks, position

void TFConfiguraItemRelatorio::SEditPixelsCurvaChange() {
    tRegistroGrafico* f = FormatoEmEdicao();
    // The comparison avoids a rewrite when the box already agrees with the format. The cast is
    // harmless because the box goes from 1 to 10.
    if (f && SEditPixelsCurva->value() != f->LarguraLinha) {
        f->LarguraLinha = uint8_t(SEditPixelsCurva->value());
        reescreve(*this);
    }
    // The curve box draws its samples with the width shown here, so it is repainted even when the
    // format did not change.
    CBCurvas->update();
}

// The entry comes from MarcaParaIni, the counterpart of IniParaMarca in CBMarcasExit. It is also
// remembered as the entry on arrival, so that Escape does not bring back the mark of another
// chart.
void TFConfiguraItemRelatorio::CarregaMarcas() {
    if (const tRegistroGrafico* f = FormatoEmEdicao()) entradaSemEvento(CBMarcas, MarcaParaIni(f->FormaMarcador));
    CBMarcas->setProperty(PropEntradaAoEntrar, CBMarcas->currentIndex());
}

void TFConfiguraItemRelatorio::CBMarcasExit() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    // No entry counts as the circle.
    const int forma = CBMarcas->currentIndex() < 0 ? 0 : IniParaMarca(CBMarcas->currentIndex());
    // Enter, a choice from the list and leaving the box all lead here. After the first has applied
    // the mark, the others find it unchanged and do not draw the preview again.
    if (forma == f->FormaMarcador) return;
    f->FormaMarcador = uint8_t(forma);
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBNumerarMarcasClick(QCheckBox* Caixa) {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f || !Caixa) return;
    f->RotulosMarcadores = Caixa->isChecked();
    reescreve(*this);
}

void TFConfiguraItemRelatorio::PosicaoDoGraficoClick(uint8_t Posicao) {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    f->Alinhamento = Posicao;
    reescreve(*this);
}

// ---------------------------------------------------------------- scale mode, limits and switches

namespace {

// Packs the two boxes into the mode: automatic gives 0 or, hidden, 2; fixed gives 1 or, hidden, 3.
// aplicaEscala and carregaEixo rely on the same numbers.
uint8_t modoDaEscala(bool Automatica, bool Oculta) {
    if (Oculta) return Automatica ? 2 : 3;
    return Automatica ? 0 : 1;
}

// Brings one axis of the format into line with its boxes. In automatic mode the limits come from
// the data and the edits are greyed; in fixed mode the edits are opened and what they show becomes
// the limits. FaixaPendente tells the next layout whether the range is still to be found.
void aplicaEscala(tControlesDosGraficos::tGrupoEixo& g, tEixoGrafico& e, bool& FaixaPendente) {
    const bool oculta = g.Oculta->isChecked();
    if (g.Auto->isChecked()) {
        e.Modo = oculta ? 2 : 0;
        for (tEdit_Real* ed : {g.EditMin, g.EditMax}) {
            ed->setEnabled(false);
            QPalette p = ed->palette();
            p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
            p.setColor(QPalette::Text, Qt::gray);
            ed->setPalette(p);
        }
        // A multi-chart item keeps each chart's data range; a single chart finds it again at every layout.
        if (e.MinimoAutomatico < e.MaximoAutomatico) {
            e.Minimo = e.MinimoAutomatico;
            e.Maximo = e.MaximoAutomatico;
        }
        FaixaPendente = true;
    } else {
        e.Modo = oculta ? 3 : 1;
        for (tEdit_Real* ed : {g.EditMin, g.EditMax}) {
            ed->setEnabled(true);
            QPalette p = ed->palette();
            p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
            p.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
            ed->setPalette(p);
        }
        // When the user turns automatic off, the edits still show the limits last found, so the
        // fixed scale starts from the range on view.
        e.Minimo = g.EditMin->Valor();
        e.Maximo = g.EditMax->Valor();
        // The typed range holds from the next layout on.
        FaixaPendente = false;
    }
    // The decimals are set in both modes, so the limits are shown with as many places as the scale
    // itself.
    g.EditMin->DefineCasasDecimais(e.Decimais);
    g.EditMax->DefineCasasDecimais(e.Decimais);
}

} // namespace

void TFConfiguraItemRelatorio::AplicaEscalaX(tRegistroGrafico* Formato) {
    if (!Formato || !CopiaComo<tItemGrafico>()) return;
    aplicaEscala(EixoX, Formato->EixoX, Formato->FaixaXPendente);
}

void TFConfiguraItemRelatorio::AplicaEscalaY(tRegistroGrafico* Formato) {
    if (!Formato || !CopiaComo<tItemGrafico>()) return;
    aplicaEscala(EixoY, Formato->EixoY, Formato->FaixaYPendente);
}

void TFConfiguraItemRelatorio::MostraLimitesAutomaticos() {
    // A rewrite that built the multi-chart list again moved its charts: the component tabs point into the new list.
    if (tItemMultiGraficos* m = copiaMulti(); m && !m->Graficos.empty() && m->Graficos.data() != ListaDoExemplo) {
        // The first list seen is just remembered. When the address differs later, the charts have
        // moved, and the current tab is selected again so that its component tabs get fresh
        // addresses. During a load this is left to the load itself.
        const bool primeira = ListaDoExemplo == nullptr;
        ListaDoExemplo = m->Graficos.data();
        if (!primeira && !CarregandoItem) TabSetMultiGraficosChange(TabSetMultiGraficos->currentIndex());
    }
    const tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    for (auto [g, e] : {std::pair<tGrupoEixo*, const tEixoGrafico*>{&EixoX, &f->EixoX}, {&EixoY, &f->EixoY}}) {
        // An axis is refreshed if it is shown and automatic in the controls as well as in the
        // format. Limits typed by the user are therefore not overwritten by the preview.
        if (g->Grupo->isHidden() || !g->Auto->isChecked() || e->Fixa()) continue;
        AtribuiValorSemEvento(g->EditMin, e->Minimo);
        AtribuiValorSemEvento(g->EditMax, e->Maximo);
    }
}

void TFConfiguraItemRelatorio::CBEscalaXAutoClick() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    // AplicaEscalaX works out the same mode from the same boxes, and besides that sets the limits
    // and opens or greys the edits, which the mode alone would not do.
    f->EixoX.Modo = modoDaEscala(CBEscalaXAuto->isChecked(), CBOcultaEscalaX->isChecked());
    AplicaEscalaX(f);
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBEscalaYAutoClick() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    f->EixoY.Modo = modoDaEscala(CBEscalaYAuto->isChecked(), CBOcultaEscalaY->isChecked());
    AplicaEscalaY(f);
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBOcultaEscalaXClick() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    // Hiding the scale changes the mode and nothing else: a fixed axis goes from 1 to 3 with its
    // limits kept, so there is no call to AplicaEscalaX here.
    f->EixoX.Modo = modoDaEscala(CBEscalaXAuto->isChecked(), CBOcultaEscalaX->isChecked());
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBOcultaEscalaYClick() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    f->EixoY.Modo = modoDaEscala(CBEscalaYAuto->isChecked(), CBOcultaEscalaY->isChecked());
    reescreve(*this);
}

namespace {

void simbolica(TFConfiguraItemRelatorio& d, tControlesDosGraficos::tGrupoEixo& g, tEixoGrafico& e) {
    // A hidden box counts as unchecked.
    e.EscalaSimbolica = !g.Simbolica->isHidden() && g.Simbolica->isChecked();
    // A symbolic scale writes labels instead of numbers, so the decimals and the notation box mean
    // nothing then and are disabled, with the decimals box greyed.
    const bool numerica = !e.EscalaSimbolica;
    g.SemNotacao->setEnabled(numerica);
    g.LblNDec->setEnabled(numerica);
    g.SpinNumDec->setEnabled(numerica);
    QPalette p = g.SpinNumDec->palette();
    p.setColor(QPalette::Base, numerica ? QApplication::palette().color(QPalette::Base) : QColor(Qt::lightGray));
    g.SpinNumDec->setPalette(p);
    reescreve(d);
}

} // namespace

void TFConfiguraItemRelatorio::CBEscalaXSimbolicaClick() {
    if (tRegistroGrafico* f = FormatoEmEdicao()) simbolica(*this, EixoX, f->EixoX);
}

void TFConfiguraItemRelatorio::CBEscalaYSimbolicaClick() {
    if (tRegistroGrafico* f = FormatoEmEdicao()) simbolica(*this, EixoY, f->EixoY);
}

void TFConfiguraItemRelatorio::NaoUsarNotacaoCientificaXClick() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    f->EixoX.SemNotacaoCientifica = CBNaoUsarNotCientEixoX->isChecked();
    reescreve(*this);
}

void TFConfiguraItemRelatorio::NaoUsarNotacaoCientificaYClick() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    f->EixoY.SemNotacaoCientifica = CBNaoUsarNotCientEixoY->isChecked();
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBCentrarXEmZeroClick() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    // The field set is the alignment of the grid with the axis, which is what the caption says;
    // the control's name speaks of centring at zero.
    f->EixoX.AlinhaGrade = CBCentrarXEmZero->isChecked();
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBCentrarYEmZeroClick() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    f->EixoY.AlinhaGrade = CBCentrarYEmZero->isChecked();
    reescreve(*this);
}

// ---------------------------------------------------------------- size, resolution, divisions, limits, decimals

void TFConfiguraItemRelatorio::EdtLarguraGraficoChange() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    // Both sides are in centimetres, the unit of the format, whatever unit the edit shows.
    const double largura = EdtLarguraGrafico->Twips() / TEditMedida::TwipsPorCentimetro;
    // An emptied edit leaves the size as it was. The preview draws through the item's size limits, so a size
    // typed beyond them is kept here without asking for a giant picture.
    if (largura == 0 || largura == f->Largura) return;
    f->Largura = largura;
    // Should the preview fail, the new width stays in the format and the user can go on typing;
    // the error ends here because this runs while the edit is still being changed.
    try {
        reescreve(*this);
    } catch (...) {
    }
}

// The height follows the rules of the width: an emptied edit and an unchanged value are ignored,
// and a failed preview does not undo the change.
void TFConfiguraItemRelatorio::EdtAlturaGraficoChange() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    const double altura = EdtAlturaGrafico->Twips() / TEditMedida::TwipsPorCentimetro;
    if (altura == 0 || altura == f->Altura) return;
    f->Altura = altura;
    try {
        reescreve(*this);
    } catch (...) {
    }
}

void TFConfiguraItemRelatorio::CBResolucaoExit() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    const int dpi = ResolucaoDoIndice(CBResolucao->currentIndex());
    // One choice can reach this handler twice, on being picked and on leaving the box, so an
    // unchanged resolution ends here without another rewrite.
    if (dpi == f->Resolucao) return;
    f->Resolucao = dpi;
    reescreve(*this);
}

void TFConfiguraItemRelatorio::GrFreqGradeXChange() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    // The stored number is compared first, so a slider that reports the position it already had
    // does not cause a rewrite.
    if (GrFreqGradeX->Posicao() != f->EixoX.Divisoes) {
        f->EixoX.Divisoes = GrFreqGradeX->Posicao();
        reescreve(*this);
    }
    // The slider takes the focus even if nothing changed, but just while the dialog is on the
    // screen.
    if (isVisible()) GrFreqGradeX->setFocus();
}

void TFConfiguraItemRelatorio::GrFreqGradeYChange() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    if (GrFreqGradeY->Posicao() != f->EixoY.Divisoes) {
        f->EixoY.Divisoes = GrFreqGradeY->Posicao();
        reescreve(*this);
    }
    if (isVisible()) GrFreqGradeY->setFocus();
}

// Swaps the limits in the format and shows them again without raising events. It does not ask for
// the preview; EditLimiteExit does that once, after the swap.
void TFConfiguraItemRelatorio::TrocaLimitesX() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    std::swap(f->EixoX.Minimo, f->EixoX.Maximo);
    AtribuiValorSemEvento(EditMinX, f->EixoX.Minimo);
    AtribuiValorSemEvento(EditMaxX, f->EixoX.Maximo);
}

void TFConfiguraItemRelatorio::TrocaLimitesY() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    std::swap(f->EixoY.Minimo, f->EixoY.Maximo);
    AtribuiValorSemEvento(EditMinY, f->EixoY.Minimo);
    AtribuiValorSemEvento(EditMaxY, f->EixoY.Maximo);
}

void TFConfiguraItemRelatorio::EditLimiteExit(tEdit_Real* Edit) {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f || !Edit) return;
    const bool x = Edit == EditMinX || Edit == EditMaxX;
    const bool minimo = Edit == EditMinX || Edit == EditMinY;
    tEixoGrafico& e = x ? f->EixoX : f->EixoY;
    // A reference to the one limit this edit stands for, so the checks below are written once for
    // all four edits.
    long double& campo = minimo ? e.Minimo : e.Maximo;
    const long double valor = Edit->Valor();
    // Values that are not finite are refused, since no scale could be drawn with them. An
    // unchanged value also ends here, so passing through an edit with Tab does not fix an
    // automatic range.
    if (!std::isfinite(valor) || valor == campo) return;
    campo = valor;
    (x ? f->FaixaXPendente : f->FaixaYPendente) = false;
    // A minimum above the maximum is not refused: the two change places.
    if (e.Maximo < e.Minimo) x ? TrocaLimitesX() : TrocaLimitesY();
    // By now the limits are in order. Typing 50 as the minimum with a maximum of 10, for example,
    // leaves 10 to 50 in the format and in the edits.
    reescreve(*this);
}

// Returns true for a key it has dealt with. Enter applies the limit and selects the text for the
// next entry; with Shift it is left alone. Ctrl+F is swallowed without effect.
bool TFConfiguraItemRelatorio::KeyDownEditEixos(tEdit_Real* Edit, int Tecla, Qt::KeyboardModifiers Shift) {
    const bool ctrl = Shift & Qt::ControlModifier;
    if ((Tecla == Qt::Key_Return || Tecla == Qt::Key_Enter) && !(Shift & Qt::ShiftModifier)) {
        EditLimiteExit(Edit);
        // Applying the limit rewrites the preview, which may move the focus, so the edit asks for
        // it back.
        if (isVisible() && !Edit->hasFocus()) Edit->setFocus(Qt::OtherFocusReason);
        Edit->selectAll();
        return true;
    }
    if (Tecla == Qt::Key_Escape || (ctrl && Tecla == Qt::Key_Z)) {
        // Just the edit goes back to the value on entry; the format follows when the edit is left.
        // If it held 5 on entry, and 8 was applied with Enter, Escape shows 5 again and leaving
        // the edit stores 5.
        AtribuiValorSemEvento(Edit, ValorAoEntrar);
        return true;
    }
    return ctrl && Tecla == Qt::Key_F;
}

void TFConfiguraItemRelatorio::SpinNumDecEscalaXChange() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f || SpinNumDecEscalaX->value() == f->EixoX.Decimais) return;
    f->EixoX.Decimais = uint8_t(SpinNumDecEscalaX->value());
    // The limit edits use as many decimals as the scale, so they are changed together with it. The
    // range of the box, 0 to 10, fits the byte it is stored in.
    EditMinX->DefineCasasDecimais(f->EixoX.Decimais);
    EditMaxX->DefineCasasDecimais(f->EixoX.Decimais);
    EditMinX->update();
    EditMaxX->update();
    reescreve(*this);
}

void TFConfiguraItemRelatorio::SpinNumDecEscalaYChange() {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f || SpinNumDecEscalaY->value() == f->EixoY.Decimais) return;
    f->EixoY.Decimais = uint8_t(SpinNumDecEscalaY->value());
    EditMinY->DefineCasasDecimais(f->EixoY.Decimais);
    EditMaxY->DefineCasasDecimais(f->EixoY.Decimais);
    EditMinY->update();
    EditMaxY->update();
    reescreve(*this);
}

// Campo refers to a field inside the format. It is written before the preview is asked for and
// must not be used afterwards, because a rewrite may rebuild the chart list and leave the
// reference pointing at the old one.
void TFConfiguraItemRelatorio::AplicaTipoLinha(QComboBox* Caixa, uint8_t& Campo) {
    const int estilo = TipoLinhaDoIndice(Caixa->currentIndex());
    if (estilo == Campo) return;
    Campo = uint8_t(estilo);
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBCurvasExit() {
    if (tRegistroGrafico* f = FormatoEmEdicao()) AplicaTipoLinha(CBCurvas, f->EstiloLinha);
}

void TFConfiguraItemRelatorio::ComboTipoLinhaGradeXExit() {
    if (tRegistroGrafico* f = FormatoEmEdicao()) AplicaTipoLinha(ComboTipoLinhaGradeX, f->EixoX.EstiloGrade);
}

void TFConfiguraItemRelatorio::ComboTipoLinhaGradeYExit() {
    if (tRegistroGrafico* f = FormatoEmEdicao()) AplicaTipoLinha(ComboTipoLinhaGradeY, f->EixoY.EstiloGrade);
}

// The one place where leaving a box, picking an entry and pressing Enter meet; each box has its
// own handler. A box not listed, such as the font-name box, is ignored.
void TFConfiguraItemRelatorio::SaiDoComboGrafico(QComboBox* Caixa) {
    if (Caixa == CBResolucao)
        CBResolucaoExit();
    else if (Caixa == CBCurvas)
        CBCurvasExit();
    else if (Caixa == CBMarcas)
        CBMarcasExit();
    else if (Caixa == ComboTipoLinhaGradeX)
        ComboTipoLinhaGradeXExit();
    else if (Caixa == ComboTipoLinhaGradeY)
        ComboTipoLinhaGradeYExit();
}

// Returns true when the key has been dealt with and must not reach the box. Enter applies, Escape
// and Ctrl+Z bring back what was shown on entry, and the arrow and page keys move through a closed
// box without applying.
bool TFConfiguraItemRelatorio::CBConfigItemKeyDown(QComboBox* Caixa, int Tecla, Qt::KeyboardModifiers Shift) {
    const bool aberta = Caixa->view() && Caixa->view()->isVisible();
    const bool shift = Shift & Qt::ShiftModifier;
    const bool ctrl = Shift & Qt::ControlModifier;
    // The font-name box remembers no entry of its own: the font name its font-combo behaviour recorded on entry.
    tRecProcessaCombo* fonte = Caixa == ComboFontNomes ? RegistroDoCombo(Caixa) : nullptr;
    const int lembrada = Caixa->property(PropEntradaAoEntrar).toInt();
    if ((Tecla == Qt::Key_Return || Tecla == Qt::Key_Enter) && !shift) {
        // The list is closed before the entry is applied, so that it does not stay open over the
        // preview while this is rewritten.
        Caixa->hidePopup();
        if (fonte)
            fonte->Saida();
        else
            SaiDoComboGrafico(Caixa);
        // The rewrite may have moved the focus, so it is brought back, and in an editable box the
        // text is selected, ready to be replaced.
        if (isVisible() && !Caixa->hasFocus()) Caixa->setFocus(Qt::OtherFocusReason);
        if (Caixa->lineEdit()) Caixa->lineEdit()->selectAll();
        return true;
    }
    if (Tecla == Qt::Key_Escape || (ctrl && Tecla == Qt::Key_Z)) {
        if (fonte) {
            const QSignalBlocker b(Caixa);
            const QString mostrado = Caixa->property(PropFonteAoEntrar).toString();
            // The recorded name is in capitals, so the name as shown is preferred if it is the
            // same one. With Arial shown and ARIAL recorded, Arial comes back; if the two differ,
            // the recorded name wins.
            MostraNomeDaFonte(Caixa, mostrado.toUpper() == fonte->TextoNaEntrada ? mostrado : fonte->TextoNaEntrada);
            if (Caixa->currentIndex() >= 0) Caixa->setEditText(Caixa->itemText(Caixa->currentIndex()));
        } else {
            // Restores the entry on view and nothing else. If another one was already applied, the
            // restored entry reaches the format when the box is left.
            entradaSemEvento(Caixa, lembrada);
        }
        Caixa->hidePopup();
        return true;
    }
    if (ctrl && Tecla == Qt::Key_F) return true;
    // With the list open these keys belong to the list, and with Shift they keep their ordinary
    // meaning.
    if (!aberta && !shift) {
        int passo = 0;
        if (Tecla == Qt::Key_PageUp) passo = -10;
        if (Tecla == Qt::Key_PageDown) passo = 10;
        if (Tecla == Qt::Key_Up) passo = -1;
        if (Tecla == Qt::Key_Down) passo = 1;
        if (passo != 0) {
            // Only shown: the entry is applied when the box is left or Enter is pressed.
            if (Caixa->count() > 0) {
                // The step stops at the ends. In the resolution box with 6 entries, Page Down from
                // entry 1 asks for 11 and lands on 5; from no entry at all, the up key lands on 0.
                entradaSemEvento(Caixa, std::clamp(Caixa->currentIndex() + passo, 0, Caixa->count() - 1));
                if (Caixa->isEditable()) {
                    const QSignalBlocker b(Caixa);
                    Caixa->setEditText(Caixa->itemText(Caixa->currentIndex()));
                }
            }
            // The key is swallowed even at the ends or in an empty box. Otherwise the box would
            // make its own step, which counts as a choice and would be applied at once.
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- projection plane and projection model options

void TFConfiguraItemRelatorio::ClickPlanoDeCorteGrafico() {
    auto* g = CopiaComo<tItemGrafico>();
    if (!g) return;
    int plano = RBCalcObjetoAvaliando->isChecked()             ? 1
                : RBCalculadaPtoMedioAmostra->isChecked()      ? 2
                : RBCalculadaMedioExtremosAmostra->isChecked() ? 3
                                                               : 0;
    // If no button is checked, the average of the sample is taken, the same fallback
    // CarregaFormatoGrafico uses for an unknown plane.
    if (plano == 0) {
        MarcaRadioSemEvento(RBCalculadaPtoMedioAmostra, true);
        plano = 2;
    }
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f || f->PlanoDeCorte == plano) return;
    f->PlanoDeCorte = uint8_t(plano);
    // The plane goes to the item's own format as well as to the chart being edited, so the item
    // and its current chart agree on it. In a single chart the two may be one record, and the
    // second write then changes nothing.
    g->FormatoGrafico.PlanoDeCorte = uint8_t(plano);
    reescreve(*this);
}

void TFConfiguraItemRelatorio::CBOpcMultGrafClick() {
    auto* g = CopiaComo<tItemGrafico>();
    if (!g) return;
    const bool mostra = CBMostraEqMultGraf->isChecked();
    CBDestacaVarMultGraf->setEnabled(mostra);
    CBDestacaCoefMultGraf->setEnabled(mostra);
    // Both the item's format and the current chart's take the three options. The current one may
    // be missing, hence the check in the loop. The highlight choices are stored even while the
    // equation is not shown, so they return with it.
    for (tRegistroGrafico* f : {&g->FormatoGrafico, g->FormatoAtual}) {
        if (!f) continue;
        f->MostraEquacao = mostra;
        f->DestacaVariaveis = CBDestacaVarMultGraf->isChecked();
        f->DestacaCoeficientes = CBDestacaCoefMultGraf->isChecked();
    }
    reescreve(*this);
}

// ---------------------------------------------------------------- chart components of the tab rows

bool TFConfiguraItemRelatorio::SelecionaComponenteGrafico(uint8_t* Registro) {
    tRegistroGrafico* f = FormatoEmEdicao();
    // The record is one of the addresses CarregaFormatoGrafico gave to the tabs. Its first byte
    // says what kind of record it is, which is why a plain byte pointer is enough here.
    if (!Registro || !f) return false;
    switch (*Registro) {
    case RegFonteLegenda: EditaFonteLegendas(reinterpret_cast<tRegistroFonte*>(Registro), false); return true;
    case TipoByteLinha: EditaLinha(); return true;
    // Subtypes 1 and 2 are edited as points, with a shape and a marker colour; the others as
    // blocks, with the colour of the bars.
    case TipoByteMarcador: EditaMarcadores(f->Subtipo == 1 || f->Subtipo == 2); return true;
    case TipoByteCorBarras: EditaCorBlocos(&f->CorBarras); return true;
    case TipoByteCorFundo:
        // Background and border records carry the same kind byte, so they are told apart by their
        // address: the border's record leads to CorFundoLegendas, the other to CorFundoGrafico.
        EditaCorBlocosSemFonte(Registro == &f->TipoCorFundoLegendas ? &f->CorFundoLegendas : &f->CorFundoGrafico);
        return true;
    // False tells the caller that the record is not a chart component, so that it can treat it in
    // another way.
    default: return false;
    }
}

void TFConfiguraItemRelatorio::EditaFonteLegendas(tRegistroFonte* Registro, bool ComAlinhamento) {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f || !Registro) return;
    GBFontesComponentes->setTitle(QStringLiteral("   Fonte e cores  das legendas e escalas do gráfico "));
    MostraPaineisComponente(true, false, false, false);
    fontes_->EditaLegendas(Registro, f->CorFundoLegendas, ComAlinhamento);
    // The title is set again after the two calls, so that it stands whatever they may have written
    // there.
    GBFontesComponentes->setTitle(QStringLiteral("   Fonte e cores  das legendas e escalas do gráfico "));
}

void TFConfiguraItemRelatorio::EditaMarcadores(bool Pontos) {
    tRegistroGrafico* f = FormatoEmEdicao();
    if (!f) return;
    // Points and blocks share the font controls but differ in the panel beside them and in the
    // colour they change: CorMarcador for points, CorBarras for blocks.
    MostraPaineisComponente(true, false, !Pontos, Pontos);
    ToolButtonCorFundo->setDefaultAction(ActCorFundo);
    ToolButtonCorFundo->setMenu(PopCorFundo);
    fontes_->EditaFonte(&f->FonteMarcadores, Pontos ? &f->CorMarcador : &f->CorBarras, nullptr);
    // The labels of the marks lie on the chart, so their font takes the chart's background colour.
    // This is set after EditaFonte has received the record, directly in the format.
    f->FonteMarcadores.CorDeFundo = f->CorFundoGrafico;
    GBFontesComponentes->setTitle(QStringLiteral(" Fonte, cores e formato das marcas no gráfico "));
}

void TFConfiguraItemRelatorio::EditaLinha() {
    MostraPaineisComponente(false, true, false, false);
    // The curve box becomes usable when its panel is shown, so the entry of the present chart is
    // remembered here as the one Escape returns to.
    CBCurvas->setProperty(PropEntradaAoEntrar, CBCurvas->currentIndex());
    // A curve has no font record to hand over, unlike the other components, so the font controls
    // are told to drop the one they had.
    fontes_->Esquece();
}

// Cor must point into the format being edited, since the colour chosen later is written through
// it. The font controls and the bar panel are both asked for here; EditaCorBlocosSemFonte leaves
// the bar panel out.
void TFConfiguraItemRelatorio::EditaCorBlocos(uint32_t* Cor) {
    if (!FormatoEmEdicao() || !Cor) return;
    GBFontesComponentes->setTitle(QStringLiteral(" Blocos dentro do gráfico "));
    MostraPaineisComponente(true, false, true, false);
    fontes_->EditaCorDosBlocos(Cor);
}

void TFConfiguraItemRelatorio::EditaCorBlocosSemFonte(uint32_t* Cor) {
    if (!FormatoEmEdicao() || !Cor) return;
    GBFontesComponentes->setTitle(QStringLiteral(" Blocos dentro do gráfico "));
    MostraPaineisComponente(true, false, false, false);
    fontes_->EditaCorSemFonte(Cor);
}

// The button and its colour sample are shown and hidden together, as the sample means nothing
// without the button.
void TFConfiguraItemRelatorio::MostraCorLinha(bool Mostra) {
    BotaoCorCurvaGrafico->setVisible(Mostra);
    ImageCorCurvaGrafico->setVisible(Mostra);
}

void TFConfiguraItemRelatorio::IconeCorBarras(int Codigo) {
    static constexpr int Figuras[] = {534, 535, 536, 537};
    // A code outside 0 to 3 takes the first picture. If the image list is too short for the index,
    // the action keeps the icon it has.
    const int i = Codigo >= 0 && Codigo <= 3 ? Figuras[Codigo] : Figuras[0];
    if (i < FImagens()->bmps().size()) ActCorFundo->setIcon(QIcon(FImagens()->bmps()[i]));
    CBMostrarValoesRotulos->show();
}

// ---------------------------------------------------------------- owner drawing

void TFConfiguraItemRelatorio::OnDrawComboLine(QComboBox* Caixa, QPainter& Canvas, const QRect& R, int Indice) {
    // Draws one entry for the curve box and both grid boxes, in the box itself and in its list.
    // Without a format to edit, or with no entry, nothing is painted.
    const tRegistroGrafico* f = FormatoEmEdicao();
    if (!f || Indice < 0) return;
    TCor cor;
    int espessura = 1;
    if (Caixa == CBCurvas) {
        // The colour is read from the action and the width from the spin box, not from the format,
        // so the sample shows what the controls show. The grid boxes always use a width of 1.
        cor = ActCorCurvaGrafico->data().toUInt();
        espessura = SEditPixelsCurva->value();
    } else {
        cor = (Caixa == ComboTipoLinhaGradeX ? ActCorGradeX : ActCorGradeY)->data().toUInt();
    }
    // The sample is drawn on the chart's own background, so that the line looks as it will in the
    // picture.
    Canvas.fillRect(R, CorParaQColor(f->CorFundoGrafico));
    if (Indice == 0) {
        Canvas.setPen(Caixa->palette().color(QPalette::Text));
        Canvas.drawText(R.left() + 2, R.top() + 2 + Canvas.fontMetrics().ascent(), QStringLiteral("[sem linha]"));
        return;
    }
    // A disabled box draws every entry solid.
    QPen caneta = TCoresDoGrafico::CanetaDoFormato(uint8_t(Caixa->isEnabled() ? TipoLinhaDoIndice(Indice) : 0), cor, 1);
    Canvas.setPen(caneta);
    // A thick line is made of several lines one pixel wide, because Qt stretches the dashes with
    // the pen's width. The bundle is centred: in a row 18 high, a width of 2 starts 8 pixels from
    // the top.
    const int topo = R.top() + (R.height() - espessura) / 2;
    for (int i = 0; i < espessura; ++i) Canvas.drawLine(R.left() + 4, topo + i, R.right() - 4, topo + i);
}

void TFConfiguraItemRelatorio::CBMarcasDrawItem(QComboBox* Caixa, QPainter& Canvas, const QRect& R, int Indice) {
    const tRegistroGrafico* f = FormatoEmEdicao();
    if (!f || Indice < 0) return;
    const int h = R.height();
    // The mark is sized from the row's height. With 18 pixels, metade is 9 and r is 5, so the
    // centre lies 7 pixels from the left and 9 from the top, and the mark spans 11 pixels. At
    // least 1 is kept for r in very low rows.
    const int metade = (h + 1) / 2;
    const int r = std::max(1, metade - 4);
    const int X = R.left() + metade - 2, Y = R.top() + metade;
    // The fill starts 4 pixels further left, to cover the margin the rectangle leaves on that
    // side.
    Canvas.fillRect(R.adjusted(-4, 0, 0, 0), CorParaQColor(f->CorFundoGrafico));
    Canvas.setBrush(CorParaQColor(f->CorMarcador));
    Canvas.setPen(QPen(Qt::black, 1));
    switch (Indice) {
    case 1: Canvas.drawEllipse(QRect(QPoint(X - r, Y - r), QPoint(X + r, Y + r))); break;
    case 2: {
        const QPoint t[] = {{X - r, Y + r}, {X + r, Y + r}, {X, Y - r}};
        Canvas.drawPolygon(t, 3);
        break;
    }
    case 3: Canvas.drawRect(QRect(QPoint(X - r, Y - r), QPoint(X + r, Y + r))); break;
    case 4:
        Canvas.drawEllipse(QRect(QPoint(X - r, Y - r), QPoint(X + r, Y + r)));
        // The sphere is the circle with a small white spot in its upper right quarter, drawn
        // without an outline so that it looks like a reflection.
        Canvas.setPen(Qt::NoPen);
        Canvas.setBrush(Qt::white);
        Canvas.drawEllipse(QRect(QPoint(X, Y - r + 1), QPoint(X + r - 1, Y)));
        break;
    case 5:
        // The star is made of lines, which the brush does not colour, so the pen takes the colour
        // of the mark instead of black.
        Canvas.setPen(QPen(CorParaQColor(f->CorMarcador), 1));
        Canvas.drawLine(X, Y - r, X, Y + r);
        Canvas.drawLine(X - r, Y, X + r, Y);
        Canvas.drawLine(X - r, Y - r, X + r, Y + r);
        Canvas.drawLine(X + r, Y - r, X - r, Y + r);
        break;
    default: break;
    }
    // The names are drawn by index and must keep the order of the shapes above. Entry 0 has no
    // shape and its text starts at the left; the others start after the mark, at 18 pixels when r
    // is 5.
    static const char* const Nomes[] = {"[sem marcas]", "círculo", "triangulo", "quadrado", "esfera", "estrela"};
    Canvas.setPen(Caixa->palette().color(QPalette::Text));
    Canvas.setBrush(Qt::NoBrush);
    const int base = Canvas.fontMetrics().ascent();
    if (Indice == 0)
        Canvas.drawText(R.left() + 2, R.top() + 2 + base, QString::fromUtf8(Nomes[0]));
    else if (Indice < 6)
        Canvas.drawText(R.left() + 2 * r + 4 + 4, R.top() + base + 1, QString::fromUtf8(Nomes[Indice]));
}
