/*
 * Shows a report in a rich text editor with two page rulers and a resizable margin strip beside
 * it, and sets up a separate chart window. The editor and both rulers work on the one page setup
 * inside documento_: a dragged ruler edge is written straight into it, and a signal then makes the
 * editor apply it. Input to the editor and the strips passes through one event filter, and what
 * concerns the main window leaves through optional callbacks. The content panel can be docked in
 * another widget, so the destructor has to cope with the editor or the panel being gone already.
 */
#include "report/ui/Qv_Laudo.h"

#include "base/ui/ImagemGrafica.h"
#include "base/ui/QV_ComandosAtributos.h"
#include "base/ui/QvImagens.h"
#include "base/ui/Qv_PedeValor.h"
#include "platform/richtext/ui/EditorRico.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// The margin commands below write this same minimum as a plain 2, and PanelMrgDblClick compares
// the width with it, so all of them must change together.
constexpr int LarguraMinimaMargem = 2;
// Rounds to the nearest integer, halves away from zero: 690.67 gives 691, where a plain cast would
// give 690.
int arredonda(double v) { return static_cast<int>(std::lround(v)); }

// The report's editor tells its form when it starts to go. The main window may destroy the area it docked
// before the form: the editor then loses the focus and its viewport goes while the editor's bases are destroyed,
// and the form's filter must not take those events for the user's nor read the editor any more.
class TEditorDoFormLaudo final : public EditorRico {
public:
    TEditorDoFormLaudo(QWidget* Pai, std::function<void()> AoSair) : EditorRico(Pai), aoSair_(std::move(AoSair)) {}
    // Runs before the destructors of the base classes, so the form's editor_ is already empty when
    // they send their last events. A guarded Qt pointer alone would empty only when destruction
    // reaches QWidget.
    ~TEditorDoFormLaudo() override { aoSair_(); }

private:
    std::function<void()> aoSair_;
};
} // namespace

TReguaPagina::TReguaPagina(Qt::Orientation orientacao, QWidget* pai) : QWidget(pai), orientacao_(orientacao) {
    // At least 18 pixels, more where the font is larger (a screen at 150 %), so that the numbers are whole.
    const int espessura = std::max(18, fontMetrics().height() + 6);
    // Only the thickness is fixed; the layout decides the length. The vertical ruler writes its
    // numbers across its width, so it also needs room for two digits.
    if (orientacao == Qt::Horizontal)
        setFixedHeight(espessura);
    else
        setFixedWidth(std::max(espessura, fontMetrics().horizontalAdvance(QStringLiteral("88")) + 4));
    // Without the automatic fill the palette's window colour set below would not be painted, and
    // the parent would show through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::yellow);
    setPalette(p);
}

// A twip is 1/1440 inch. At 96 dpi and zoom 100 this gives 0.0667, so a margin of 1880 twips lies
// 125 pixels in; zoom 50 halves that.
double TReguaPagina::PixelsPorTwip() const {
    return (orientacao_ == Qt::Horizontal ? logicalDpiX() : logicalDpiY()) / 1440.0 * zoom_ / 100.0;
}

// Both edges are measured from the start of the paper, while the right and bottom margins are
// stored from its far end, hence the subtraction. An effective width of 12240 with a right margin
// of 1880 puts the second edge at 10360 twips, 691 pixels at 96 dpi and zoom 100.
std::pair<int, int> TReguaPagina::BordasDasMargens() const {
    if (!pagina_) return {-1, -1};
    const double k = PixelsPorTwip();
    if (orientacao_ == Qt::Horizontal)
        return {arredonda(pagina_->margemEsquerda * k),
                arredonda((pagina_->larguraEfetiva() - pagina_->margemDireita) * k)};
    return {arredonda(pagina_->margemSuperior * k),
            arredonda((pagina_->alturaEfetiva() - pagina_->margemInferior) * k)};
}

int TReguaPagina::MargemEm(int pos) const {
    // Needed because the {-1, -1} of a ruler without a page would otherwise count as a hit for
    // positions 0 to 3.
    if (!pagina_) return -1;
    const auto [a, b] = BordasDasMargens();
    // Four pixels to either side still grab an edge: one at 125 answers from 121 to 129. Where
    // both edges are in reach, the first wins.
    if (std::abs(pos - a) <= 4) return 0;
    if (std::abs(pos - b) <= 4) return 1;
    return -1;
}

void TReguaPagina::ArrastaMargem(int Margem, int pos) {
    if (!pagina_ || Margem < 0) return;
    const bool h = orientacao_ == Qt::Horizontal;
    const int total = h ? pagina_->larguraEfetiva() : pagina_->alturaEfetiva();
    constexpr int UmCm = 567;
    // References into the page setup itself, so the assignments below change the document's
    // margins and nothing has to be copied back.
    int& inicio = h ? pagina_->margemEsquerda : pagina_->margemSuperior;
    int& fim = h ? pagina_->margemDireita : pagina_->margemInferior;
    const int twips = arredonda(pos / PixelsPorTwip());
    // At least 1 cm (567 twips) stays between the margins: with a total of 12240 and an end margin
    // of 1880, the start margin stops at 9793. The inner max keeps the upper bound from falling
    // below 0, since std::clamp needs its bounds in order.
    if (Margem == 0)
        inicio = std::clamp(twips, 0, std::max(0, total - fim - UmCm));
    else
        fim = std::clamp(total - twips, 0, std::max(0, total - inicio - UmCm));
    update();
    // Sent for each mouse move of a drag, not just at its end, so the editor follows the margin
    // while it moves.
    emit AoMudarMargens();
}

void TReguaPagina::mousePressEvent(QMouseEvent* e) {
    const int pos = arredonda(orientacao_ == Qt::Horizontal ? e->position().x() : e->position().y());
    // The edge is chosen once, at the press, and kept until the release: dragging across the other
    // edge does not switch to it. A press of another button stores -1 and so ends a drag.
    arrastando_ = e->button() == Qt::LeftButton ? MargemEm(pos) : -1;
}

void TReguaPagina::mouseMoveEvent(QMouseEvent* e) {
    const int pos = arredonda(orientacao_ == Qt::Horizontal ? e->position().x() : e->position().y());
    if (arrastando_ >= 0)
        ArrastaMargem(arrastando_, pos);
    else
        setCursor(MargemEm(pos) >= 0 ? (orientacao_ == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor)
                                     : Qt::ArrowCursor);
}

void TReguaPagina::mouseReleaseEvent(QMouseEvent*) { arrastando_ = -1; }

void TReguaPagina::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (pagina_) {
        // The margins in grey, the writing area in the ruler's own colour.
        const auto [a, b] = BordasDasMargens();
        // The end of the paper. The grey stops here, and a ruler longer than the page keeps its
        // own colour beyond it.
        const int fim = arredonda(
            (orientacao_ == Qt::Horizontal ? pagina_->larguraEfetiva() : pagina_->alturaEfetiva()) * PixelsPorTwip());
        const QColor cinza(160, 160, 160);
        if (orientacao_ == Qt::Horizontal) {
            p.fillRect(0, 0, a, height(), cinza);
            p.fillRect(b, 0, fim - b, height(), cinza);
        } else {
            p.fillRect(0, 0, width(), a, cinza);
            p.fillRect(0, b, width(), fim - b, cinza);
        }
    }
    // The scale follows the page as the editor shows it (its zoom), as the margins do.
    const double pixelsPorCm = PixelsPorTwip() * 566.929;
    const int comprimento = orientacao_ == Qt::Horizontal ? width() : height();
    const QFontMetrics fm = fontMetrics();
    int livre = 0; // where the next number may start without running into the last one
    // One step is half a centimetre, about 19 pixels at 96 dpi and zoom 100; even steps are whole
    // centimetres and get the long tick. The test on pixelsPorCm stops the loop from running
    // forever at a scale of 0, where no step would ever reach the end.
    for (int i = 0; pixelsPorCm > 0 && i * pixelsPorCm / 2 < comprimento; ++i) {
        const int pos = arredonda(i * pixelsPorCm / 2);
        const int traco = i % 2 == 0 ? 8 : 4;
        const QString numero = QString::number(i / 2);
        if (orientacao_ == Qt::Horizontal) {
            p.drawLine(pos, height() - traco, pos, height());
            // A number is drawn whole or not at all (one cut at the ruler's end would read as another).
            if (i % 2 == 0 && i > 0 && pos + 2 >= livre && pos + 2 + fm.horizontalAdvance(numero) <= width()) {
                p.drawText(pos + 2, 1 + fm.ascent(), numero);
                livre = pos + 2 + fm.horizontalAdvance(numero) + 3;
            }
        } else {
            p.drawLine(width() - traco, pos, width(), pos);
            // The number stands above its tick, so its full height must fit below the last one
            // drawn. With 9.45 pixels per centimetre and a font 15 high, 1 is left out, 2 is drawn
            // at tick 19, 3 is left out and 4 is drawn at tick 38.
            if (i % 2 == 0 && i > 0 && pos - 2 - fm.height() >= livre && fm.horizontalAdvance(numero) + 1 <= width()) {
                p.drawText(1, pos - 2 - fm.descent(), numero);
                livre = pos;
            }
        }
    }
}

TFormLaudo::TFormLaudo(QWidget* pai) : QWidget(pai) {
    // All the content goes into this one panel instead of straight into the form, so that DocaEm
    // and RecolheArea can move the report by moving a single widget.
    fPanelLaudo = new QWidget(this);
    auto* base = new QHBoxLayout(this);
    base->setContentsMargins(0, 0, 0, 0);
    base->addWidget(fPanelLaudo);

    auto* linha = new QHBoxLayout(fPanelLaudo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    PanelMrg = new QFrame(fPanelLaudo);
    PanelMrg->setAutoFillBackground(true);
    QPalette pm = PanelMrg->palette();
    pm.setColor(QPalette::Window, pm.color(QPalette::Shadow));
    PanelMrg->setPalette(pm);
    PanelMrg->setFixedWidth(80);
    PanelMrg->setContextMenuPolicy(Qt::CustomContextMenu);
    // A plain widget that does no resizing itself: eventFilter turns the mouse events on it into
    // widths for PanelMrg.
    Splitter = new QWidget(fPanelLaudo);
    Splitter->setFixedWidth(2);
    Splitter->setAutoFillBackground(true);
    QPalette ps = Splitter->palette();
    ps.setColor(QPalette::Window, Qt::black);
    Splitter->setPalette(ps);
    Splitter->setCursor(Qt::SplitHCursor);
    PanelWPT = new QWidget(fPanelLaudo);
    linha->addWidget(PanelMrg);
    linha->addWidget(Splitter);
    linha->addWidget(PanelWPT, 1);

    // The rulers share a row and a column with the editor, so they start exactly where it starts;
    // the corner cell stays empty.
    auto* grade = new QGridLayout(PanelWPT);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    WPHRuler = new TReguaPagina(Qt::Horizontal, PanelWPT);
    WPVRuler = new TReguaPagina(Qt::Vertical, PanelWPT);
    // The form always outlives its editor: its destructor deletes the editor if nothing did so before.
    WPLaudo = new TEditorDoFormLaudo(PanelWPT, [this] { editor_.clear(); });
    editor_ = WPLaudo;
    // Remembered so that the filter can recognise the viewport by its address without calling the
    // editor.
    vistaDoEditor_ = WPLaudo->viewport();
    painel_ = fPanelLaudo;
    CheckBoxMostraBookmarks = new QCheckBox(QStringLiteral("Mostra Bookmarks"), PanelWPT);
    CheckBoxMostraBookmarks->setVisible(false);
    grade->addWidget(WPHRuler, 0, 1);
    grade->addWidget(WPVRuler, 1, 0);
    grade->addWidget(WPLaudo, 1, 1);
    grade->addWidget(CheckBoxMostraBookmarks, 2, 1);

    // A new report's page: letter, portrait, the editor's own margins; Arial 11.
    ConfiguracaoPagina& pg = documento_.pagina;
    pg.larguraPapel = 12240;
    pg.alturaPapel = 15840;
    pg.paisagem = false;
    pg.margemSuperior = pg.margemInferior = 1440;
    pg.margemEsquerda = pg.margemDireita = 1880;
    pg.distanciaCabecalho = pg.distanciaRodape = 720;
    documento_.defineFontePadrao(QStringLiteral("Arial"), 11);
    WPLaudo->defineDocumento(&documento_);
    // Both rulers point at the page inside documento_, so a drag on either one has already changed
    // it when the signal arrives; all that is left is to repaint both and have the editor apply
    // it.
    for (TReguaPagina* r : {WPHRuler, WPVRuler}) {
        r->DefinePagina(&documento_.pagina);
        connect(r, &TReguaPagina::AoMudarMargens, this, [this] {
            WPHRuler->update();
            WPVRuler->update();
            WPLaudo->aplicaPagina();
        });
    }
    WPLaudo->defineZoom(100);
    // Page layout with the header and footer greyed, until the main window applies its own view switches.
    WPLaudo->defineVistaDePagina(true);
    WPLaudo->defineCabecalhoRodapeCinza(true);
    // A fitting zoom follows the window's size: the rulers and the main window's zoom box follow it.
    connect(WPLaudo, &EditorRico::zoomAjustado, this, [this](int Zoom) {
        // The rulers are brought up to date first, so they already match when the callback runs.
        AcompanhaZoom();
        if (AoMudarZoom) AoMudarZoom(Zoom);
    });
    // PodeDesfazer and PodeRefazer ask the text document's undo stacks, which record nothing while
    // this is off.
    WPLaudo->setUndoRedoEnabled(true);
    WPLaudo->setFrameShape(QFrame::NoFrame);

    PopupMenuMargem = new QMenu(this);
    Colocarmargemmnima1 = PopupMenuMargem->addAction(QStringLiteral("Retirar margem esquerda"));
    Margemparacentrarrelatrionatela1 = PopupMenuMargem->addAction(QStringLiteral("Centralizar relatório na tela"));
    Selecionarlarguradamargememmm1 = PopupMenuMargem->addAction(QStringLiteral("Selecionar largura da margem (em mm)"));
    PopupMenuMargem->addSeparator();
    ItemMenuMostrarRegua = PopupMenuMargem->addAction(QStringLiteral("Mostrar réguas da página"));
    ItemMenuOcultarRegua = PopupMenuMargem->addAction(QStringLiteral("Ocultar réguas da página"));
    connect(Colocarmargemmnima1, &QAction::triggered, this, [this] { Colocarmargemmnima1Click(); });
    connect(Margemparacentrarrelatrionatela1, &QAction::triggered, this,
            [this] { Margemparacentrarrelatrionatela1Click(); });
    connect(Selecionarlarguradamargememmm1, &QAction::triggered, this,
            [this] { Selecionarlarguradamargememmm1Click(); });
    connect(ItemMenuMostrarRegua, &QAction::triggered, this, [this] { ItemMenuMostrarReguaClick(); });
    connect(ItemMenuOcultarRegua, &QAction::triggered, this, [this] { ItemMenuOcultarReguaClick(); });
    connect(PopupMenuMargem, &QMenu::aboutToShow, this, [this] { PopupMenuMargemPopup(); });
    connect(PanelMrg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuMargem->popup(PanelMrg->mapToGlobal(p)); });
    connect(CheckBoxMostraBookmarks, &QCheckBox::clicked, this, [this] { CheckBoxMostraBookmarksClick(); });
    // Moving the cursor with a selection can fire both this signal and the next, so
    // SelecionaItemDoLaudoNoCursor may run twice for one action and must bear that.
    connect(WPLaudo, &QTextEdit::cursorPositionChanged, this, [this] {
        if (SelecionaItemDoLaudoNoCursor) SelecionaItemDoLaudoNoCursor();
    });
    connect(WPLaudo, &QTextEdit::selectionChanged, this, [this] {
        if (SelecionaItemDoLaudoNoCursor) SelecionaItemDoLaudoNoCursor();
        if (AoMudarSelecao) AoMudarSelecao(WPLaudo->textCursor().hasSelection());
    });

    // Keys and focus changes arrive at the editor, mouse and wheel events at its viewport, so both
    // need the filter. Installing it last means it runs only when the widgets it compares against
    // exist.
    WPLaudo->installEventFilter(this);
    WPLaudo->viewport()->installEventFilter(this);
    fPanelLaudo->installEventFilter(this);
    PanelMrg->installEventFilter(this);
    Splitter->installEventFilter(this);
}

TFormLaudo::~TFormLaudo() {
    // The editor shows the document, a member: it goes first, not after the members with the other child widgets.
    // The content panel may be lent to the main window's report page, which may also have gone already.
    // Its widgets still send events while they go: none reaches the filter once the editor is gone.
    destruindo_ = true;
    // The attribute commands must not keep acting on an editor that is gone.
    if (TFComandosAttr* attr = FComandosAttr(); attr->EditorLigado() == editor_.data() && editor_) attr->Liga(nullptr);
    // The editor's own destructor empties editor_ on the way; if the editor went earlier, this
    // deletes a null pointer, which does nothing.
    delete editor_.data();
    // QWidget's destructor deletes the form's children, but a panel docked elsewhere has another
    // parent and must be deleted here. painel_ is empty if that parent took the panel with it.
    if (painel_ && painel_->parent() != this) delete painel_.data();
}

// Looks at the key alone, not at its modifiers: Shift+Right, which extends the selection, passes
// as well, while Ctrl+C does not, since its key is C.
bool TFormLaudo::TeclaDeNavegacao(int tecla) {
    switch (tecla) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

// Returning true swallows an event; returning false lets its target handle it as usual.
bool TFormLaudo::eventFilter(QObject* objeto, QEvent* evento) {
    // The report's panel may live in the main window and go before this form: once the editor is gone, the events
    // of the panel's other parts as they are destroyed are not this form's business.
    if (destruindo_ || !editor_) return false;
    if (objeto == WPLaudo || objeto == vistaDoEditor_) {
        switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            // Swallowing ShortcutOverride too keeps the editor from claiming a combination such as
            // Ctrl+C before the window's own shortcuts are tried.
            if (!TeclaDeNavegacao(static_cast<QKeyEvent*>(evento)->key())) return true;
            break;
        // Text composed by an input method arrives as this event and not as key presses, so the
        // key test would miss it.
        case QEvent::InputMethod: return true;
        case QEvent::Wheel: {
            auto* w = static_cast<QWheelEvent*>(evento);
            if (!(w->modifiers() & Qt::ControlModifier)) break;
            // The fitting mode goes first, or the next change of the window's size would replace
            // the zoom chosen with the wheel. The callback is then given the zoom read back from
            // the editor, not the sum asked for.
            WPLaudo->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
            WPLaudo->defineZoom(WPLaudo->zoom() + PassoDeZoom(w->angleDelta().y()));
            AcompanhaZoom();
            if (AoMudarZoom) AoMudarZoom(WPLaudo->zoom());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The event passed on to the editor comes back through this filter: it goes through the second time.
            if (objeto == vistaDoEditor_ && !repassandoDuploClique_) {
                // The click places the cursor first, so the item under the mouse is the one selected.
                repassandoDuploClique_ = true;
                QApplication::sendEvent(objeto, evento);
                repassandoDuploClique_ = false;
                WPLaudoDblClick();
                // The editor has already had this event through the nested send; true keeps it
                // from arriving a second time.
                return true;
            }
            break;
        case QEvent::FocusIn:
            if (objeto == WPLaudo) {
                // Typing is held back by the key cases above, not by read-only mode. QuebraPagina
                // leaves the editor read-only, and the next change of focus makes it writable
                // again.
                WPLaudo->setReadOnly(false);
                if (LigaComandosAtributos) LigaComandosAtributos();
            }
            break;
        case QEvent::FocusOut:
            if (objeto == WPLaudo) {
                WPLaudo->setReadOnly(false);
                if (AtualizaComandosAtributos) AtualizaComandosAtributos();
            }
            break;
        default: break;
        }
        return false;
    }
    if (objeto == fPanelLaudo && evento->type() == QEvent::MouseButtonPress) fPanelLaudoClick();
    if (objeto == PanelMrg && evento->type() == QEvent::MouseButtonDblClick) {
        PanelMrgDblClick();
        return true;
    }
    // The drag is measured in screen positions, because the strip itself moves as the margin grows
    // and positions relative to it would shift under the mouse.
    if (objeto == Splitter) {
        // The strip gets every other kind of event too: only a mouse event is read as one.
        const auto x = [evento] { return arredonda(static_cast<QMouseEvent*>(evento)->globalPosition().x()); };
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            // The start position and width are kept, and each move is worked out from them so that
            // rounding does not add up: pressed at 500 with a margin of 80, a move to 530 asks for
            // 110.
            arrasteInicio_ = x();
            larguraInicio_ = PanelMrg->width();
            return true;
        case QEvent::MouseMove:
            if (arrasteInicio_ >= 0) DefineLarguraDaMargem(larguraInicio_ + x() - arrasteInicio_);
            return true;
        case QEvent::MouseButtonRelease: arrasteInicio_ = -1; return true;
        default: break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Each ruler keeps its own copy of the zoom. Until this runs after a change, the rulers draw their
// scale and convert dragged margins at the old zoom.
void TFormLaudo::AcompanhaZoom() {
    for (TReguaPagina* r : {WPHRuler, WPVRuler}) {
        r->DefineZoom(WPLaudo->zoom());
        r->update();
    }
}

// For changes made to the page setup other than by dragging a ruler. The rulers read the shared
// page as they paint, so a repaint is enough for them.
void TFormLaudo::AplicaPagina() {
    WPLaudo->aplicaPagina();
    for (TReguaPagina* r : {WPHRuler, WPVRuler}) r->update();
}

void TFormLaudo::fPanelLaudoClick() {
    static const struct {
        char16_t codigo;
        const char* fonte;
    } estilos[] = {{0xAD, "Arial"}, {0x9F, "wingdings"}, {0xE0, "wingdings"}, {0xAD, "wingdings"}};
    const QStringList instaladas = FontesInstaladas ? FontesInstaladas() : QFontDatabase::families();
    // The styles belong to the document, which a rewrite clears: registering again starts the list afresh.
    estilosMarcadores_.clear();
    for (const auto& e : estilos) {
        const QString fonte = QString::fromLatin1(e.fonte);
        // A bullet in a font the screen lacks would print as another glyph: that style is left out.
        if (!instaladas.contains(fonte, Qt::CaseInsensitive)) continue;
        estilosMarcadores_.append({QChar(e.codigo), fonte, 360});
        // Ends as the index of the last style kept: 3 when both fonts are installed, 0 when only
        // Arial is. Font names match whatever their case.
        tagDocumento_ = estilosMarcadores_.size() - 1;
    }
}

// The item at the cursor is selected before anything else, so the configuration acts on the one
// just clicked. A locked report gets the notice instead of the configuration.
void TFormLaudo::WPLaudoDblClick() {
    if (SelecionaItemDoLaudoNoCursor) SelecionaItemDoLaudoNoCursor();
    if (bloqueado_)
        MostraLaudoBloqueado();
    else if (ConfiguraItemDoLaudo)
        ConfiguraItemDoLaudo(this);
    // Handles the events already waiting, repaints among them, so other handlers of this form may
    // run before this returns.
    QApplication::processEvents();
}

void TFormLaudo::CheckBoxMostraBookmarksClick() {
    WPLaudo->defineMostraMarcadores(CheckBoxMostraBookmarks->isChecked());
}

// With a panel 1000 wide, 700 becomes 500 and -20 becomes 2; the minimum is applied last and so
// wins in a very narrow panel. The flag makes a call from within AoRedimensionarMargem return at
// once instead of recursing.
void TFormLaudo::DefineLarguraDaMargem(int largura) {
    if (redimensionando_) return;
    redimensionando_ = true;
    const int limite = fPanelLaudo->width() / 2;
    largura = std::max(LarguraMinimaMargem, std::min(largura, limite));
    PanelMrg->setFixedWidth(largura);
    PanelMrgResize();
    redimensionando_ = false;
}

void TFormLaudo::PanelMrgResize() {
    if (AoRedimensionarMargem) AoRedimensionarMargem(PanelMrg);
}

// Switches between two fixed widths: 80 goes to 2, and the next double click gives 25, not the
// earlier 80.
void TFormLaudo::PanelMrgDblClick() { DefineLarguraDaMargem(PanelMrg->width() == 2 ? 25 : 2); }

void TFormLaudo::Colocarmargemmnima1Click() { DefineLarguraDaMargem(2); }

// Letter paper in portrait is 8.5 inches, 816 pixels at 96 dpi and zoom 100. In a client width of
// 1280, with the area 10 from the left and a ruler of 24, the margin is 232 - 10 - 24 = 198. In
// 850 it would be -17, so the minimum of 2 is returned. In landscape the paper's height serves as
// its width.
int TFormLaudo::LarguraParaCentrar(const ConfiguracaoPagina& pagina, int pixelsPorPolegada, int zoom,
                                   int larguraCliente, int esquerdaArea, int larguraRegua) {
    const double polegadas = (pagina.paisagem ? pagina.alturaPapel : pagina.larguraPapel) / 1440.0;
    const int w = arredonda(polegadas * pixelsPorPolegada * zoom / 100.0);
    const int livre = (larguraCliente - w) / 2 - esquerdaArea - larguraRegua;
    return livre < 3 ? 2 : livre;
}

void TFormLaudo::Margemparacentrarrelatrionatela1Click() {
    QWidget* principal = window();
    const int esquerda = fPanelLaudo->mapTo(principal, QPoint(0, 0)).x();
    // A hidden ruler takes no room in the grid, so it counts as 0.
    const int regua = WPVRuler->isVisible() ? WPVRuler->width() : 0;
    DefineLarguraDaMargem(
        LarguraParaCentrar(documento_.pagina, logicalDpiX(), WPLaudo->zoom(), principal->width(), esquerda, regua));
}

void TFormLaudo::Selecionarlarguradamargememmm1Click() {
    const int ppp = logicalDpiX();
    // Both conversions round: 80 pixels at 96 dpi are offered as 21 mm, and 21 mm come back as 79
    // pixels. DefineLarguraDaMargem then limits the answer like any other width.
    const int mm = arredonda(PanelMrg->width() * 25.4 / ppp);
    const QPoint centro = PanelMrg->mapToGlobal(QPoint(PanelMrg->width() / 2, 0));
    const int valor =
        PedeValorInteiro(QStringLiteral("Informe a margem desejada"), QStringLiteral("Informe a margem em mm"),
                         centro.x(), QIcon(FImagens()->ImageIconeLarguraColuna()), mm, QCursor::pos().y());
    DefineLarguraDaMargem(arredonda(valor / 25.4 * ppp));
}

void TFormLaudo::ItemMenuMostrarReguaClick() {
    WPHRuler->setVisible(true);
    WPVRuler->setVisible(true);
    if (AoMudarReguas) AoMudarReguas(true);
}

void TFormLaudo::ItemMenuOcultarReguaClick() {
    WPHRuler->setVisible(false);
    WPVRuler->setVisible(false);
    if (AoMudarReguas) AoMudarReguas(false);
}

void TFormLaudo::PopupMenuMargemPopup() {
    // isHidden() tells whether the ruler itself was hidden; isVisible() would also be false while
    // a parent is not on screen. With just one ruler hidden, both menu entries are offered.
    const bool h = !WPHRuler->isHidden(), v = !WPVRuler->isHidden();
    ItemMenuOcultarRegua->setVisible(h || v);
    ItemMenuMostrarRegua->setVisible(!h || !v);
}

// Area must already have a layout. Adding the panel to it makes Area's widget the parent, so the
// panel is destroyed with that widget unless RecolheArea takes it back first.
void TFormLaudo::DocaEm(QWidget* Area) {
    Area->layout()->addWidget(fPanelLaudo);
    fPanelLaudo->show();
}

void TFormLaudo::RecolheArea() { layout()->addWidget(fPanelLaudo); }

// Sets the width without the limit of half the panel and without calling AoRedimensionarMargem, so
// a restored width is not reported as a resize.
void TFormLaudo::DefineLarguraGuardadaDaMargem(int Largura) { PanelMrg->setFixedWidth(std::max(2, Largura)); }

void TFormLaudo::Foca() { WPLaudo->setFocus(); }

void TFormLaudo::LigaMenuDoEditor(QObject* Contexto,
                                  std::function<void(EditorRico* Editor, const QPoint& Ponto)> Mostra) {
    // The policy doubles as the mark that a menu is already connected: a second call is ignored,
    // its Contexto and Mostra included, and the menu cannot open twice.
    if (WPLaudo->contextMenuPolicy() == Qt::CustomContextMenu) return;
    WPLaudo->setContextMenuPolicy(Qt::CustomContextMenu);
    EditorRico* editor = WPLaudo;
    // The connection ends when Contexto or the editor is destroyed, so the plain editor pointer
    // held by the lambda is valid whenever it runs.
    connect(editor, &QWidget::customContextMenuRequested, Contexto,
            [editor, Mostra = std::move(Mostra)](const QPoint& Ponto) { Mostra(editor, Ponto); });
}

int TFormLaudo::Zoom() const { return WPLaudo->zoom(); }

void TFormLaudo::DefineZoomFixo(int Zoom) {
    WPLaudo->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
    WPLaudo->defineZoom(Zoom);
}

// No number is set here: the zoom the editor arrives at comes back through zoomAjustado, which
// updates the rulers and calls AoMudarZoom.
void TFormLaudo::AjustaZoom(bool PaginaInteira) {
    WPLaudo->defineZoomAutomatico(PaginaInteira ? EditorRico::ZoomAutomatico::PaginaInteira
                                                : EditorRico::ZoomAutomatico::LarguraDaPagina);
}

bool TFormLaudo::PodeDesfazer() const { return WPLaudo->document()->isUndoAvailable(); }
bool TFormLaudo::PodeRefazer() const { return WPLaudo->document()->isRedoAvailable(); }
void TFormLaudo::Desfaz() { WPLaudo->undo(); }
void TFormLaudo::Refaz() { WPLaudo->redo(); }
// Afterwards both PodeDesfazer and PodeRefazer answer false until the next edit.
void TFormLaudo::EsqueceDesfazer() { WPLaudo->document()->clearUndoRedoStacks(); }
// Compares addresses only, so a null Widget gives false, and so does the editor's viewport.
bool TFormLaudo::EhOEditor(const QWidget* Widget) const { return Widget == WPLaudo; }

int TFormLaudo::PosicaoDoCursor() const { return WPLaudo->textCursor().position(); }

void TFormLaudo::DefineCursor(const QTextCursor& Cursor, bool NoTerco) {
    WPLaudo->setTextCursor(Cursor);
    if (!NoTerco) return;
    QScrollBar* barra = WPLaudo->verticalScrollBar();
    // cursorRect() is relative to the viewport. With the bar at 1000, the cursor at 500 and a
    // viewport 600 high, the bar goes to 1300 and the cursor ends up at 200. The bar keeps to its
    // range, so near either end of the document the cursor stays off the third.
    barra->setValue(barra->value() + WPLaudo->cursorRect().top() - WPLaudo->viewport()->height() / 3);
}

void TFormLaudo::VaiParaOInicio() { WPLaudo->moveCursor(QTextCursor::Start); }
void TFormLaudo::SelecionaTudo() { WPLaudo->selectAll(); }
void TFormLaudo::Copia() { WPLaudo->copy(); }
// A call with false needs a later one with true, or the editor stays unpainted.
void TFormLaudo::DefineDesenho(bool Desenha) { WPLaudo->setUpdatesEnabled(Desenha); }

void TFormLaudo::AplicaVista(bool LinhasDeGrade, bool CabecalhoRodapeCinza) {
    WPLaudo->defineLinhasDeGrade(LinhasDeGrade);
    WPLaudo->defineCabecalhoRodapeCinza(CabecalhoRodapeCinza);
    // the page setup may have changed while the report was not shown
    WPLaudo->aplicaPagina();
}

int TFormLaudo::PaginaNaTela() const { return WPLaudo->paginaNaTela(); }
int TFormLaudo::NumeroDePaginas() const { return WPLaudo->numeroDePaginas(); }

void TFormLaudo::QuebraPagina() {
    WPLaudo->setReadOnly(false);
    // textCursor() returns a copy, so the editor's own cursor takes this one's place only through
    // the setTextCursor below.
    QTextCursor c = WPLaudo->textCursor();
    DocumentoRico::insereQuebraDePagina(c);
    WPLaudo->setTextCursor(c);
    WPLaudo->setReadOnly(true);
}

void TFormLaudo::UneParagrafos() {
    QTextCursor c = WPLaudo->textCursor();
    if (!c.hasSelection()) return;
    // Opened only to group the changes: the edit block belongs to the document, so the formats set
    // through the other cursors become a single undo step.
    QTextCursor b(c.document());
    b.beginEditBlock();
    QTextBlock fim = c.document()->findBlock(c.selectionEnd());
    // Paragraphs touched only in part count in full: a selection from the middle of the second to
    // the middle of the fourth changes all three.
    for (QTextBlock k = c.document()->findBlock(c.selectionStart()); k.isValid(); k = k.next()) {
        QTextCursor p(k);
        // Starts from the paragraph's present format because setBlockFormat replaces the whole
        // format; a fresh one would lose alignment and indents.
        QTextBlockFormat f = k.blockFormat();
        f.setProperty(PropManterJunto, true);
        f.setProperty(PropManterComProximo, true);
        f.setNonBreakableLines(true);
        p.setBlockFormat(f);
        if (k == fim) break;
    }
    b.endEditBlock();
}

TFormChart::TFormChart(QWidget* pai) : QWidget(pai) {
    setWindowTitle(QStringLiteral("Gerando Relatório..."));
    resize(843, 820);
    ImagemDummy = new QWidget(this);
    ImagemDummy->setGeometry(0, 0, 71, 70);
    chartOrvan_.SetBounds(0, 0, 632, 581);
    chartOrvan_.SetMargemEsquerda(10);
    chartOrvan_.SetMargemDireita(10);
    chartOrvan_.SetMargemTopo(10);
    chartOrvan_.SetMargemBase(10);
    chartOrvan_.Borda.Visivel = true;
    chartOrvan_.Borda.SetFormato(fReto);
    chartOrvan_.Borda.SetWidth(1);
    chartOrvan_.Borda.RaioBorda = 30;
    chartOrvan_.MolduraChart.Visivel = true;
    chartOrvan_.MolduraChart.SetFormato(fReto);
    chartOrvan_.MolduraChart.SetWidth(1);
    chartOrvan_.MolduraChart.RaioBorda = 30;
    chartOrvan_.SetXMaximo(100);
    chartOrvan_.SetYMaximo(100);
    chartOrvan_.Resolucao = 96;
    // Created only after chartOrvan_ has all its settings, with Atualiza called last.
    ImagemChart = new TImagemGrafica(chartOrvan_, this);
    ImagemChart->Atualiza();
}

// Nothing is freed by hand: ImagemDummy, for one, is a child widget and goes with this window.
TFormChart::~TFormChart() = default;
