/*
 * Draws a status bar as a row of panels and lets a progress object borrow one of them. Each paint
 * goes panel by panel to the bound draw handler, or to the plain text drawing when there is none.
 * The progress object puts its own handler in front of the bound one, passes the other panels on
 * to it, and restores it when destroyed. The bar must therefore outlive the progress object, and
 * two of them on one bar must end in reverse order.
 */
#include "base/ui/BarraDeStatus.h"

#include "base/core/Conversoes.h"

#include <QPainter>
#include <QStyleOption>
#include <cmath>

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); }

void TStatusBar::AdicionaPainel(int Largura, const QString& Texto) {
    paineis_.append({Largura, Texto});
    update();
}

void TStatusBar::DefineLarguraDoPainel(int Indice, int Largura) {
    paineis_[Indice].Width = Largura;
    update();
}

void TStatusBar::DefineTextoDoPainel(int Indice, const QString& Texto) {
    if (paineis_[Indice].Text == Texto) return;
    paineis_[Indice].Text = Texto;
    // Shown at once: long operations run on the main thread and report through the bar.
    if (isVisible())
        repaint(RetanguloDoPainel(Indice));
    else
        update();
}

// With panels of 100 and 50 in a bar 400 wide, the last one starts at 100 and gets max(50, 300) =
// 300. In a bar of 120 it keeps its 50 and runs past the edge.
QRect TStatusBar::RetanguloDoPainel(int Indice) const {
    int x = 0;
    for (int i = 0; i < Indice; ++i) x += paineis_[i].Width;
    // The last panel takes the rest of the bar.
    const int w =
        Indice == paineis_.size() - 1 ? std::max(paineis_[Indice].Width, width() - x) : paineis_[Indice].Width;
    return QRect(x, 0, w, height());
}

void TStatusBar::DesenhaPainelPadrao(int Indice, QPainter& Canvas, const QRect& Retangulo) {
    Canvas.setPen(palette().color(QPalette::WindowText));
    Canvas.drawText(Retangulo.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, paineis_[Indice].Text);
}

// Tries the font from its own size down in half points until the text fits on one line or
// word-wrapped within the height. From 7.3 the sizes are 7.3, 6.8, 6.3 and then 6, the floor,
// which also raises a smaller starting font.
void DesenhaTextoInteiro(QPainter& Canvas, const QRect& Retangulo, const QString& Texto, const QFont& Fonte) {
    constexpr qreal MenorTamanho = 6.0, Passo = 0.5;
    const int largura = std::max(1, Retangulo.width());
    QFont f = Fonte;
    // pointSizeF() is -1 for a font sized in pixels; the search then starts at 9.
    const qreal tamanho = Fonte.pointSizeF() > 0 ? Fonte.pointSizeF() : 9.0;
    int linhas = Qt::TextSingleLine;
    for (qreal t = tamanho;; t -= Passo) {
        f.setPointSizeF(std::max(t, MenorTamanho));
        const QFontMetrics m(f);
        if (m.horizontalAdvance(Texto) <= largura) {
            linhas = Qt::TextSingleLine;
            break;
        }
        // The height is left open so that only the width forces breaks. A single word wider than
        // the rectangle still sticks out, hence the width test below.
        const QRect quebrado = m.boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap, Texto);
        if (quebrado.width() <= largura && quebrado.height() <= Retangulo.height()) {
            linhas = Qt::TextWordWrap;
            break;
        }
        // The least size: word-wrapped, as much as the rectangle shows.
        if (t <= MenorTamanho) {
            linhas = Qt::TextWordWrap;
            break;
        }
    }
    Canvas.save();
    Canvas.setFont(f);
    Canvas.drawText(Retangulo, Qt::AlignLeft | Qt::AlignVCenter | linhas, Texto);
    Canvas.restore();
}

QSize TStatusBar::sizeHint() const { return QSize(200, fontMetrics().height() + 6); }

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    for (int i = 0; i < paineis_.size(); ++i) {
        const QRect r = RetanguloDoPainel(i);
        p.setPen(palette().color(QPalette::Mid));
        // A one-pixel outline covers one pixel more than the rectangle's size, so it is drawn one
        // smaller to stay inside the panel.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // Keeps the clip, and any pen or font a handler sets, from reaching the next panel.
        p.save();
        p.setClipRect(r);
        if (onDrawPanel_)
            onDrawPanel_(this, i, p, r);
        else
            DesenhaPainelPadrao(i, p, r);
        p.restore();
    }
}

void TStatusBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (onResize_) onResize_(this);
}

// Goes by the widths as set, and a boundary belongs to the panel on its left: with 100 and 50, x =
// 100 gives 0, 101 gives 1 and 151 gives -1.
int PainelDaBarraDeStatus(const QPoint& Ponto, const TStatusBar& Barra) {
    int direita = 0;
    for (int i = 0; i < Barra.NumeroDePaineis(); ++i) {
        direita += Barra.LarguraDoPainel(i);
        if (direita >= Ponto.x()) return i;
    }
    return -1;
}

// ---------------------------------------------------------------- tProgressaoStatusBar

tProgressaoStatusBar::tProgressaoStatusBar(TStatusBar* Barra, int Painel, int Largura)
    : barra_(Barra), painel_(Painel) {
    if (Largura != -1) {
        larguraAnterior_ = barra_->LarguraDoPainel(painel_);
        barra_->DefineLarguraDoPainel(painel_, Largura);
        // A new panel width does not resize the widget, so no resize event comes and the handler
        // is called by hand.
        if (barra_->OnResize()) barra_->OnResize()(barra_);
    }
    desenhoAnterior_ = barra_->OnDrawPanel();
    barra_->OnDrawPanel() = [this](TStatusBar* b, int i, QPainter& c, const QRect& r) { DesenhaPainel(b, i, c, r); };
}

tProgressaoStatusBar::~tProgressaoStatusBar() {
    // Restored before the text is cleared, since clearing may repaint at once and that paint
    // belongs to the previous handler.
    barra_->OnDrawPanel() = desenhoAnterior_;
    barra_->DefineTextoDoPainel(painel_, QString());
    if (larguraAnterior_ != -1) {
        barra_->DefineLarguraDoPainel(painel_, larguraAnterior_);
        if (barra_->OnResize()) barra_->OnResize()(barra_);
    }
}

void tProgressaoStatusBar::DefineProgresso(double Fracao) {
    // Set before the text, whose change may repaint at once and read the fraction.
    fracao_ = Fracao;
    barra_->DefineTextoDoPainel(painel_, RealParaTexto(false, 1, Fracao * 100) + QStringLiteral(" %"));
}

void tProgressaoStatusBar::DesenhaPainel(TStatusBar* Barra, int Indice, QPainter& Canvas, const QRect& Retangulo) {
    if (Indice != painel_) {
        if (desenhoAnterior_)
            desenhoAnterior_(Barra, Indice, Canvas, Retangulo);
        else
            Barra->DesenhaPainelPadrao(Indice, Canvas, Retangulo);
        return;
    }
    const QString texto = Barra->TextoDoPainel(Indice);
    if (texto.isEmpty()) return;
    const int esquerda = Retangulo.left();
    // For a panel at 100, 200 wide, half done: 100 + 100 - 4 = 196, so the fill runs from 102 to
    // 195.
    const int direita = esquerda + int(std::nearbyint(Retangulo.width() * fracao_)) - 4;
    const int baixo = Retangulo.top() + Barra->height() - 4;
    // Sky blue, the progress colour of the status panels.
    Canvas.fillRect(QRect(QPoint(esquerda + 2, 2), QPoint(direita - 1, baixo - 1)), QColor(166, 202, 240));
    const int larguraTexto = Canvas.fontMetrics().horizontalAdvance(texto);
    const int x = esquerda + 2 + (Retangulo.width() - larguraTexto) / 2;
    Canvas.setPen(Barra->palette().color(QPalette::WindowText));
    // This drawText takes the baseline, so the ascent is added to put the top of the text at the
    // panel's top.
    Canvas.drawText(x, Retangulo.top() + Canvas.fontMetrics().ascent(), texto);
}
