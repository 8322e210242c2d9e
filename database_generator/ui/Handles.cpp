/*
 * Lays a transparent window over the selected controls and lets the user move or resize them
 * through it. AnexaControle adds a widget to controles_ and its bounds to dados_ at the same
 * index, and the two lists must stay in step. A press may start a drag in dados_, moves then shift
 * just an outline, and the release makes aplicaLimites copy the new bounds to the widgets. Arrow
 * keys take the same last step without an outline. Mouse presses and releases that dados_ does not
 * claim are passed to what lies beneath.
 */
#include "database_generator/ui/Handles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <cmath>

TStretchHandle::TStretchHandle(QWidget* pai) : QWidget(pai) {
    // Only the grips are painted: whatever lies beneath shows through the rest.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is down, and the cursor could not
    // change as the pointer passes over a grip.
    setMouseTracking(true);
    resize(24, 24);
    setEnabled(false);
    setVisible(false);
}

TStretchHandle::~TStretchHandle() {
    liberaCaptura();
    // The outline is a child of the panel, not of this window, so Qt would not delete it along
    // with the handle. If the panel has already deleted it, the QPointer is null and this does
    // nothing.
    delete contorno_;
}

// Null can also come back for a valid index, when the attached widget has since been deleted.
QWidget* TStretchHandle::Controle(int indice) const {
    if (indice < 0 || indice >= controles_.size()) return nullptr;
    return controles_[indice];
}

// A grid of 1 means no snapping. Either choice replaces steps set earlier through SetGridX and
// SetGridY.
void TStretchHandle::SetSnapToGrid(bool grade) { dados_.GridX = dados_.GridY = grade ? 8 : 1; }

void TStretchHandle::SetColor(const QColor& cor) {
    cor_ = cor;
    update();
}

void TStretchHandle::SetSecondaryColor(const QColor& cor) {
    corSecundaria_ = cor;
    update();
}

void TStretchHandle::SetDestacarAttachedControl(tDestacarAttachedControl d) {
    destacar_ = d;
    update();
}

// The flag makes this harmless to call repeatedly, so the paths that end a grab can overlap: a
// release, a hide and a detach.
void TStretchHandle::liberaCaptura() {
    if (capturado_) {
        releaseMouse();
        capturado_ = false;
    }
}

void TStretchHandle::AnexaControle(QWidget* controle) {
    if (controle && controle->isWindow()) throw EBadChild("Handles can not be attached to a Form!");
    if (!controle || controles_.contains(controle)) return;
    QWidget* pai = controle->parentWidget();
    // The attached controls share one parent, because their bounds are in its coordinates. A
    // control from another panel therefore drops the old selection first, and "primeiro" is worked
    // out after that so the handle moves to the new panel.
    if (dados_.TemControles() && pai != parentWidget()) LiberaControles();
    const bool primeiro = !dados_.TemControles();
    dados_.AnexaControle(controle, pai, controle->geometry(), false);
    controles_.append(controle);
    if (primeiro) {
        // setParent hides a widget in Qt, so the handle has to be shown after it.
        setParent(pai);
        escondeContorno();
        setEnabled(true);
        setVisible(true);
    }
    if (pai) dados_.TamanhoDoPai = pai->size();
    setGeometry(dados_.Limites());
    raise();
    // With the mouse held by the handle, a press on a control that the surface answers by attaching it turns
    // straight into a drag when the button stays down. Only a button still down is held: a control attached
    // after its click, or by the keyboard, must leave the mouse to whatever window comes next, or every click
    // of a dialog opened meanwhile would reach the handle instead of the dialog.
    if (isVisible() && isEnabled()) {
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            grabMouse();
            capturado_ = true;
        }
        setFocus();
    }
}

void TStretchHandle::LiberaControles() {
    liberaCaptura();
    dados_.LiberaControles();
    controles_.clear();
    escondeContorno();
    resize(24, 24);
    setEnabled(false);
    setVisible(false);
    // While attached, the handle is a child of the panel and would be deleted with it; after this
    // it no longer depends on the panel's life.
    setParent(nullptr);
}

void TStretchHandle::TrazParaFrente() {
    if (!dados_.TemControles() || dados_.Locked) return;
    for (const QPointer<QWidget>& c : controles_)
        if (c) c->raise();
    // The handle is raised last so that it stays above the controls just raised and keeps getting
    // the mouse.
    raise();
    if (isVisible() && isEnabled()) setFocus();
}

void TStretchHandle::aplicaLimites() {
    const auto& dados = dados_.Controles();
    // A deleted control leaves a null entry that keeps its place, so later controls still match
    // their own bounds.
    for (int i = 0; i < controles_.size() && i < static_cast<int>(dados.size()); ++i)
        if (controles_[i]) controles_[i]->setGeometry(dados[i].Limites);
    setGeometry(dados_.Limites());
    update();
}

void TStretchHandle::mostraContorno(const QPoint& naAlca) {
    // The outline shows where the control will stand after the release; a rubber band on the parent draws it
    // without repainting what lies beneath.
    if (!parentWidget()) return;
    if (!contorno_)
        contorno_ = new QRubberBand(QRubberBand::Rectangle, parentWidget());
    else if (contorno_->parentWidget() != parentWidget())
        contorno_->setParent(parentWidget());
    const QRect r = dados_.CalculaNovosLimites(naAlca);
    // The calculated rectangle is the handle's and includes its margins, which are taken off so
    // that the band follows the controls' edges.
    contorno_->setGeometry(r.adjusted(TStretchHandleDados::MargemAntes, TStretchHandleDados::MargemAntes,
                                      -TStretchHandleDados::MargemDepois, -TStretchHandleDados::MargemDepois));
    contorno_->show();
}

void TStretchHandle::escondeContorno() {
    if (contorno_) contorno_->hide();
}

void TStretchHandle::repassaMensagemDoMouse(QMouseEvent* e) {
    QWidget* pai = parentWidget();
    if (!pai) return;
    // Works in panel coordinates, then in the receiver's. With the handle at (100,50), a press at
    // (10,10) is (110,60) in the panel, and a child at (90,40) receives it as (20,20). If no child
    // contains the point, the panel itself gets the event.
    const QPoint ponto = mapToParent(e->position().toPoint());
    QWidget* receptor = pai;
    QPoint local = ponto;
    for (QObject* o : pai->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == this || qobject_cast<TStretchHandle*>(w) || w->isWindow()) continue;
        if (w->geometry().contains(ponto)) {
            receptor = w;
            local = ponto - w->pos();
            break;
        }
    }
    QMouseEvent repassado(e->type(), local, receptor->mapToGlobal(local), e->button(), e->buttons(), Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack. The receiver may
    // attach or release controls on this handle during the call.
    QApplication::sendEvent(receptor, &repassado);
}

void TStretchHandle::mousePressEvent(QMouseEvent* e) {
    if (dados_.Pressiona(e->position().toPoint(), e->button() == Qt::LeftButton)) {
        emit MouseDown(e);
        return;
    }
    unsetCursor();
    repassaMensagemDoMouse(e);
}

void TStretchHandle::mouseMoveEvent(QMouseEvent* e) {
    const bool esquerdo = e->buttons() & Qt::LeftButton;
    if (!esquerdo) liberaCaptura();
    const bool arrastava = dados_.Arrastando();
    const int candidato = dados_.Move(e->position().toPoint(), esquerdo);
    // The move that turns a press into a drag draws nothing; the outline appears with the next
    // one.
    if (!arrastava && dados_.Arrastando()) return;
    // Indexed by the grip that Move returns, with no range check, so the result must stay within 0
    // to 8. Entry 0 is the plain arrow, 1 to 4 are the diagonals and 5 to 8 alternate vertical and
    // horizontal.
    static const Qt::CursorShape cursores[] = {Qt::ArrowCursor,     Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                               Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor};
    Qt::CursorShape cursor = cursores[candidato];
    if (dados_.Locked) cursor = Qt::ForbiddenCursor;
    if (dados_.Arrastando()) {
        const QPoint p = dados_.LimitaAoPai(e->position().toPoint());
        if (dados_.Grip() == grTodo) cursor = Qt::ClosedHandCursor;
        mostraContorno(p);
    }
    setCursor(cursor);
}

void TStretchHandle::mouseReleaseEvent(QMouseEvent* e) {
    // The press that took the mouse is over.
    if (e->buttons() == Qt::NoButton) liberaCaptura();
    if (!dados_.Solta(e->position().toPoint(), e->button() == Qt::LeftButton)) {
        repassaMensagemDoMouse(e);
        return;
    }
    escondeContorno();
    // Solta has settled the new bounds in dados_ by now. MouseUp is emitted last, so its listeners
    // find the controls already in place.
    aplicaLimites();
    if (parentWidget()) parentWidget()->update();
    if (isVisible() && isEnabled()) setFocus();
    unsetCursor();
    liberaCaptura();
    emit MouseUp(e);
}

void TStretchHandle::hideEvent(QHideEvent* e) {
    // A hidden handle answers no click: it holds the mouse no longer.
    liberaCaptura();
    QWidget::hideEvent(e);
}

void TStretchHandle::keyPressEvent(QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // The panel may have been resized since the control was attached, so its size is read again
    // before a key is handled.
    if (parentWidget()) dados_.TamanhoDoPai = parentWidget()->size();
    switch (e->key()) {
    case Qt::Key_Left: dados_.Tecla(tcEsquerda, shift, ctrl); break;
    case Qt::Key_Up: dados_.Tecla(tcCima, shift, ctrl); break;
    case Qt::Key_Right: dados_.Tecla(tcDireita, shift, ctrl); break;
    case Qt::Key_Down: dados_.Tecla(tcBaixo, shift, ctrl); break;
    default: break;
    }
    // This runs for other keys too, with the bounds unchanged, and KeyDown is still emitted for
    // them.
    aplicaLimites();
    emit KeyDown(e);
}

void TStretchHandle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int n = static_cast<int>(controles_.size());
    const QColor pincel = n == 1 ? cor_ : corSecundaria_;
    const auto& dados = dados_.Controles();
    // With a control 21 wide, r - l is 25 and half of it, 12.5, gives 12; with 23 wide it is 27,
    // and 13.5 gives 14.
    const auto metade = [](int v) { return static_cast<int>(std::nearbyint(v / 2.0)); }; // half to even
    for (int i = 0; i < n && i < static_cast<int>(dados.size()); ++i) {
        // Bounds are kept in panel coordinates; painting needs them relative to the handle.
        const QRect c = dados[i].Limites.translated(-pos());
        // R as the window system counts it: right and bottom one past the last pixel.
        const int l = c.left() - 2, t = c.top() - 2, r = c.left() + c.width() + 2, b = c.top() + c.height() + 2;
        // A single control is both first and last, so either setting highlights it.
        const bool destacado = destacar_ == tpac_Todos ||
                               (i == 0 && (destacar_ == tpac_Primeiro || destacar_ == tpac_Primeiro_e_Ultimo)) ||
                               (i == n - 1 && (destacar_ == tpac_Ultimo || destacar_ == tpac_Primeiro_e_Ultimo));
        // For a control at 10 and 40 wide, l is 8 and r is 52: the left grips cover 8 to 12 and
        // the right ones 47 to 51, two pixels outside the control and three inside.
        const QPoint cantos[] = {{l, t}, {r - 5, t}, {r - 5, b - 5}, {l, b - 5}};
        for (const QPoint& q : cantos) {
            if (destacado) {
                p.setPen(cor_);
                p.setBrush(pincel);
                // drawRect with a one-pixel pen paints one pixel more than the rectangle's size
                // each way, so it is shrunk by one to match the 5 by 5 of fillRect.
                p.drawRect(QRect(q, QSize(5, 5)).adjusted(0, 0, -1, -1));
            } else {
                p.fillRect(QRect(q, QSize(5, 5)), pincel);
            }
        }
        // The four middle grips are drawn for a single control; with several selected, only
        // corners mark them.
        if (n == 1) {
            const int mx = l + metade(r - l), my = t + metade(b - t);
            p.fillRect(QRect(QPoint(mx - 2, t), QSize(5, 5)), pincel);
            p.fillRect(QRect(QPoint(mx - 2, b - 5), QSize(5, 5)), pincel);
            p.fillRect(QRect(QPoint(l, my - 2), QSize(5, 5)), pincel);
            p.fillRect(QRect(QPoint(r - 5, my - 2), QSize(5, 5)), pincel);
        }
    }
}
