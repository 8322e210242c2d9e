/*
 * Paints the welcome screen's bar and its fading picture through images kept in memory, which the
 * paint events copy to the screen. The bar's image is redrawn when its size changes, each row
 * taking its colour from CorDaLinhaDaBarra. The fading picture instead keeps what earlier draws
 * left and adds to it.
 */
#include "maintenance/ui/AberturaDoAssistente.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

// With p = 25, channels of 200 and 100 give (25 × 200 + 75 × 100) / 100 = 125.
QColor MisturaCores(const QColor& a, const QColor& b, int p) {
    const auto mistura = [p](int x, int y) { return int(std::lround((p * x + (100 - p) * y) / 100.0)); };
    return QColor(mistura(a.red(), b.red()), mistura(a.green(), b.green()), mistura(a.blue(), b.blue()));
}

QColor CorDaLinhaDaBarra(const QColor& a, const QColor& b, int i, int h) {
    // Row 12 of 48 gives 25, and row 0 gives 0, the pure second colour. A height of zero also
    // gives 0 instead of dividing by it.
    const int p = h > 0 ? int(std::lround(double(i) / h * 100.0)) : 0;
    return MisturaCores(a, b, p);
}

QPolygon PoligonoDaJanela(int w, int h) {
    return QPolygon({QPoint(0, 0), QPoint(w - 64, 0), QPoint(w, 48), QPoint(w, h), QPoint(0, h)});
}

void CoresDaBarraDeTitulo(QColor& Primeira, QColor& Segunda) {
    const QPalette p = QApplication::palette();
    Primeira = p.color(QPalette::Active, QPalette::Highlight);
    Segunda = p.color(QPalette::Active, QPalette::Base);
}

TBarraLateral::TBarraLateral(QWidget* Pai) : QWidget(Pai) { CoresDaBarraDeTitulo(primeira_, segunda_); }

void TBarraLateral::PintaBarraLateral() {
    // An image without width or height cannot be painted on, hence at least one pixel each way.
    const int w = std::max(1, width()), h = std::max(1, height());
    imagem_ = QImage(w, h, QImage::Format_RGB32);
    QPainter p(&imagem_);
    for (int i = 0; i < h; ++i) {
        p.setPen(CorDaLinhaDaBarra(primeira_, segunda_, i, h));
        p.drawLine(0, i, w - 1, i);
    }
    // The small logo: a blue square with the product's initial, 20 pixels above the bottom, centred plus 3.
    const int lado = std::max(4, std::min(16, w - 8));
    // A bar of 30 × 400 gets a side of 16, placed at x = 7 + 3 = 10 and y = 364.
    const QRect logo((w - lado) / 2 + 3, h - 20 - lado, lado, lado);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawRoundedRect(logo, 3, 3);
    QFont fl(QStringLiteral("Times New Roman"));
    fl.setPixelSize(lado - 3);
    fl.setBold(true);
    p.setFont(fl);
    p.setPen(Qt::white);
    p.drawText(logo, Qt::AlignCenter, QStringLiteral("O"));
    // The name above it, read from the bottom up.
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(10);
    p.setFont(f);
    p.setPen(Qt::black);
    p.save();
    // Once turned, the ascent lies left of the baseline and the descent right. With w = 30, ascent
    // 12 and descent 4, x = 19 and the letters span 7 to 23, centred on 15.
    p.translate((w + QFontMetrics(f).ascent() - QFontMetrics(f).descent()) / 2, logo.top() - 4);
    p.rotate(-90);
    p.drawText(0, 0, QStringLiteral(" Orvan Vivo"));
    p.restore();
    p.end();
    update();
}

void TBarraLateral::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (imagem_.size() != size()) PintaBarraLateral();
    p.drawImage(0, 0, imagem_);
}

void TBarraLateral::resizeEvent(QResizeEvent*) { PintaBarraLateral(); }

TImagemEsmaecida::TImagemEsmaecida(const QImage& Figura, QWidget* Pai)
    : QWidget(Pai), figura_(Figura.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      acumulada_(figura_.size(), QImage::Format_ARGB32_Premultiplied) {
    // A new QImage holds undefined pixels until it is filled.
    acumulada_.fill(Qt::transparent);
    resize(figura_.size());
}

// Opacity builds up over the draws: at 51 (0.2), an opaque pixel reaches 0.2, then 0.36, then
// 0.488.
void TImagemEsmaecida::DesenhaTransparente(int Opacidade) {
    QPainter p(&acumulada_);
    p.setOpacity(Opacidade / 255.0);
    p.drawImage(0, 0, figura_);
    p.end();
    ++desenhos_;
    // Paints at once rather than on return to the event loop, so each degree shows even when the
    // caller draws in a loop.
    repaint();
}

void TImagemEsmaecida::MostraInteira() {
    acumulada_ = figura_;
    update();
}

void TImagemEsmaecida::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, acumulada_);
}

QImage FiguraVivo(int Altura) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(Altura * 3 / 4);
    f.setBold(true);
    f.setItalic(true);
    const QFontMetrics fm(f);
    // The 8 extra pixels leave 4 on each side of the centred word for the italic's overhang.
    QImage img(fm.horizontalAdvance(QStringLiteral("Vivo")) + 8, Altura, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(QColor(0, 128, 0));
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Vivo"));
    return img;
}
