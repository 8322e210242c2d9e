#include "spreadsheet/ui/Selection_Controls.h"

#include <algorithm>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

TGraduador::TGraduador(QWidget* pai) : QWidget(pai) {
    corFundo_ = palette().color(QPalette::Button);
    resize(150, 20);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    pisca_.setInterval(500);
    connect(&pisca_, &QTimer::timeout, this, [this] {
        acesa_ = !acesa_;
        update();
    });
}

void TGraduador::DefineCorFundo(const QColor& c) {
    corFundo_ = c;
    update();
}
void TGraduador::DefineValorMinimo(int v) {
    dados_.DefineValorMinimo(v);
    update();
}
void TGraduador::DefineValorMaximo(int v) {
    dados_.DefineValorMaximo(v);
    update();
}
void TGraduador::DefinePosicao(int v) {
    dados_.DefinePosicao(v);
    update();
}
void TGraduador::DefineIndicacao(tIndicacao i) {
    dados_.Indicacao = i;
    update();
}
void TGraduador::DefinePorcentoBaseZero(bool v) {
    dados_.PorcentoBaseZero = v;
    update();
}

int TGraduador::MedeRotulo() const {
    QFontMetrics fm(font());
    return dados_.Indicacao == tiPercentual ? fm.horizontalAdvance(QStringLiteral("100%"))
                                            : fm.horizontalAdvance(QString::number(dados_.ValorMaximo()));
}

void TGraduador::paintEvent(QPaintEvent*) {
    QFontMetrics fm(font());
    int altura = 2 * fm.height() + 4;
    if (height() != altura) setFixedHeight(altura);
    m_ = MedeRotulo();
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    int w = width(), h = height();
    QRect caixa(QPoint(2, 2), QPoint(w - 2, h - 2));
    p.fillRect(caixa, corFundo_);
    p.setPen(Qt::gray);
    p.drawLine(caixa.topLeft(), caixa.topRight());
    p.drawLine(caixa.topLeft(), caixa.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(caixa.bottomLeft(), caixa.bottomRight());
    p.drawLine(caixa.topRight(), caixa.bottomRight());
    int sulco = h / 3;
    p.setPen(Qt::gray);
    p.drawLine(m_ / 2, sulco, w - m_ / 2, sulco);
    p.setPen(Qt::white);
    p.drawLine(m_ / 2, sulco + 1, w - m_ / 2, sulco + 1);
    for (int x : dados_.Marcas(w, m_)) {
        p.setPen(Qt::gray);
        p.drawLine(x - 1, 4, x - 1, h - 4);
        p.setPen(Qt::white);
        p.drawLine(x, 4, x, h - 4);
    }
    int pos = dados_.LimitaPosicao();
    int x = dados_.XDaPosicao(pos, w, m_);
    p.setPen(Qt::white);
    p.drawLine(x, sulco - 2, x, sulco + 2);
    p.setPen(Qt::gray);
    p.drawLine(x + 1, sulco - 2, x + 1, sulco + 2);
    QString rotulo = dados_.TextoDoRotulo(pos);
    int lr = fm.horizontalAdvance(rotulo) + 4;
    QRect r(x - lr / 2, sulco + 4, lr, fm.height());
    p.fillRect(r, Qt::white);
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, rotulo);
    QPolygon tri({QPoint(x - 5, sulco - 6), QPoint(x + 5, sulco - 6), QPoint(x, sulco)});
    QColor cor = hasFocus() && acesa_ ? QColor(192, 192, 192) : QColor(Qt::gray);
    p.setBrush(cor);
    p.setPen(cor);
    p.drawPolygon(tri);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TGraduador::keyPressEvent(QKeyEvent* e) {
    int p = dados_.Posicao();
    if (e->key() == Qt::Key_Left && p > dados_.ValorMinimo())
        DefinePosicao(p - 1);
    else if (e->key() == Qt::Key_Right && p < dados_.ValorMaximo())
        DefinePosicao(p + 1);
    else if (e->key() != Qt::Key_Left && e->key() != Qt::Key_Right)
        QWidget::keyPressEvent(e);
}

void TGraduador::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    setFocus();
    lembrada_ = dados_.Posicao();
    arrastando_ = true;
    m_ = MedeRotulo();
    arrastaPara(e->position().toPoint().x());
}

void TGraduador::mouseMoveEvent(QMouseEvent* e) {
    if (arrastando_) arrastaPara(e->position().toPoint().x());
}

// While dragging the position follows the mouse silently; the change is announced once, on release.
void TGraduador::arrastaPara(int x) {
    const int nova = std::clamp(dados_.PosicaoDoX(x, width(), m_), dados_.ValorMinimo(), dados_.ValorMaximo());
    auto aviso = std::move(dados_.OnChange);
    dados_.DefinePosicao(nova);
    dados_.OnChange = std::move(aviso);
    update();
}

void TGraduador::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !arrastando_) return;
    arrastando_ = false;
    if (dados_.Posicao() != lembrada_ && dados_.OnChange) dados_.OnChange();
}

void TGraduador::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    pisca_.start();
    update();
}

void TGraduador::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    pisca_.stop();
    update();
}
