/*
 * Lets the user pick a colour by dragging, clicking or typing, and paints the parts itself. The
 * selected colour is held twice, as rgb_ and as hsv_, and defineRGB is the path that sets rgb_,
 * refreshes the boxes and asks for a repaint. A press chooses the dragged part in arrasto_,
 * arrasta turns mouse positions into values, and the release tells the listener. The same
 * rectangle functions serve painting and hit testing, so a change of layout there moves both
 * together.
 */
#include "base/ui/ColorPickers.h"

#include "base/core/Fonte.h"
#include "base/ui/Construtores.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

constexpr int kAltEdit = 21;
constexpr int kLado = 138;

QColor qcor(const tRGB& c, int alfa = 255) { return QColor(c.R, c.G, c.B, alfa); }
// Red sits in the lowest byte and blue in the third: 0x0000FF is pure red, and 0x000080 gives R =
// 128 with G and B at 0.
tRGB deCor(TCor cor) { return {int(cor & 0xFF), int((cor >> 8) & 0xFF), int((cor >> 16) & 0xFF)}; }
TCor paraCor(const tRGB& c) { return TCor(c.R) | TCor(c.G) << 8 | TCor(c.B) << 16; }

void xadrez(QPainter& p, const QRect& r) {
    p.save();
    // The 4 pixel cells may run past the rectangle's right and bottom edges; the clip cuts them
    // there.
    p.setClipRect(r);
    for (int y = r.top(); y <= r.bottom(); y += 4)
        for (int x = r.left(); x <= r.right(); x += 4)
            p.fillRect(x, y, 4, 4,
                       (((x - r.left()) / 4 + (y - r.top()) / 4) % 2) ? QColor(0xC0, 0xC0, 0xC0) : Qt::white);
    p.restore();
}

// The marker: a small ring, visible on light and dark colours alike.
void marcador(QPainter& p, const QPoint& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(c, 5, 5);
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(c, 4, 4);
    p.restore();
}

QPixmap glifoDoModo(bool paleta) {
    QPixmap px(24, 24);
    px.fill(Qt::transparent);
    QPainter p(&px);
    if (paleta) {
        for (int i = 0; i < 16; ++i)
            p.fillRect(2 + (i % 4) * 5, 2 + (i / 4) * 5, 5, 5, QColor::fromHsv(i * 22 % 360, 255, 255));
    } else {
        QLinearGradient g(2, 0, 22, 0);
        // Stops lie 60 degrees apart, and the last, 6 * 60 % 360 = 0, closes the gradient on red
        // again.
        for (int i = 0; i <= 6; ++i) g.setColorAt(i / 6.0, QColor::fromHsv(i * 60 % 360, 255, 255));
        p.fillRect(2, 2, 20, 20, g);
    }
    p.setPen(Qt::black);
    p.drawRect(2, 2, 19, 19);
    return px;
}

} // namespace

TCor tColorPicker::CorPadraoDoIndice(int i) {
    static const TCor cores[16] = {0x000000, 0xFFFFFF, 0x808080, 0xC0C0C0, 0x000080, 0x0000FF, 0x008000, 0x00FF00,
                                   0x008080, 0x00FFFF, 0x800000, 0xFF0000, 0x800080, 0xFF00FF, 0x808000, 0xFFFF00};
    // An index outside 0 to 15 gives the nearest end of the table.
    return cores[std::clamp(i, 0, 15)];
}

tColorPicker::tColorPicker(QWidget* pai) : QFrame(pai) {
    setObjectName(QStringLiteral("ColorPicker"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    resize(204, 212);
    setMinimumSize(204, 212);
    rotuloR_ = Ajustado(Rotulo(this, QStringLiteral("R")));
    rotuloG_ = Ajustado(Rotulo(this, QStringLiteral("G")));
    rotuloB_ = Ajustado(Rotulo(this, QStringLiteral("B")));
    auto edit = [&](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setFrame(false);
        e->setMaxLength(3);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), e));
        e->installEventFilter(this);
        // textEdited fires for typing but not for setText, so the picker's own refreshes do not
        // set digitando_. While it is set, atualizaEdits leaves the boxes alone. The typed value
        // itself reaches the colour through aplicaEdit, on Enter.
        connect(e, &QLineEdit::textEdited, this, [this] {
            digitando_ = true;
            if (!botaoPressionado_ && onColorChange_) onColorChange_();
        });
        connect(e, &QLineEdit::editingFinished, this, [this] { digitando_ = false; });
        return e;
    };
    EditR = edit("EditR");
    EditG = edit("EditG");
    EditB = edit("EditB");
    EditHex = edit("EditHex");
    // This box also shows hexadecimal letters, which the digits-only validator would not accept.
    EditHex->setValidator(nullptr);
    BotaoModo = new QToolButton(this);
    BotaoModo->setObjectName(QStringLiteral("BotaoModo"));
    BotaoModo->setCheckable(true);
    BotaoModo->setAutoRaise(true);
    BotaoModo->setIcon(glifoDoModo(false));
    BotaoModo->setIconSize(QSize(20, 20));
    connect(BotaoModo, &QToolButton::toggled, this, [this](bool p) { DefineModoPaleta(p); });
    // This call places the boxes and the mode button and fills the boxes, so they must all have
    // been created by now.
    DefineAlphaMode(false);

    auto* r = QRandomGenerator::global();
    const tRGB inicial{int(r->bounded(255)), int(r->bounded(255)), int(r->bounded(255))};
    const int alfa = int(r->bounded(255));
    // The random colour becomes both original and selected, so the two halves of the preview start
    // out equal. No listener is told.
    AtribuiCorComAlfa(paraCor(inicial), alfa, false);
    posiciona();
}

// --- places

QRect tColorPicker::BarraDeMatiz() const {
    // The bar hangs from the bottom edge: at a height of 212 it starts at y = 182. The opacity bar
    // in turn ends just above it.
    const int fundoMoldura = height() - 5;
    return QRect(10, fundoMoldura - 5 - 20, width() - 20, 20);
}
QRect tColorPicker::BarraDeAlfa() const {
    const int topo = kAltEdit + 10;
    return QRect(10, topo, 22, BarraDeMatiz().top() - 5 - topo);
}
QRect tColorPicker::Quadrado() const {
    const int esquerda = alfaVisivel_ ? BarraDeAlfa().right() + 6 : 10;
    return QRect(esquerda, kAltEdit + 10, kLado, kLado);
}
QRect tColorPicker::Previa() const {
    // Normally the preview keeps to the right edge: 172 at a width of 204. With the opacity bar
    // shown, the square starts at 37 and ends at 174, so the preview moves to 180 to stay clear of
    // it.
    const int esquerda = std::max(width() - 32, Quadrado().right() + 6);
    return QRect(esquerda, kAltEdit + 10, 22, 40);
}
QRect tColorPicker::CorPadrao(int i) const {
    const QRect p = Previa();
    // Two columns of eight swatches, filled row by row: index 5 is the right column of the third
    // row.
    return QRect(p.left() + (i % 2) * 11, p.bottom() + 4 + (i / 2) * 9, 11, 9);
}

void tColorPicker::posiciona() {
    rotuloR_->move(5, 5);
    rotuloG_->move(53, 5);
    rotuloB_->move(100, 5);
    EditR->setGeometry(18, 3, 27, kAltEdit);
    EditG->setGeometry(64, 3, 27, kAltEdit);
    EditB->setGeometry(110, 3, 27, kAltEdit);
    // The last box ends inside the frame: at 153 + 53 the hexadecimal value ran past the picker's right edge.
    const int xUltimo = EditB->geometry().right() + 9;
    EditHex->setGeometry(xUltimo, 3, alfaVisivel_ ? 27 : width() - 4 - xUltimo, kAltEdit);
    const QRect ultima = CorPadrao(15);
    // The mode button goes under the last swatch, so it follows when the opacity bar pushes the
    // preview aside.
    BotaoModo->setGeometry(Previa().left(), ultima.bottom() + 4, 22, 22);
}

void tColorPicker::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    posiciona();
}

// --- colour

void tColorPicker::DefineAlphaMode(bool v) {
    alfaVisivel_ = v;
    EditHex->setReadOnly(!v);
    // EditHex holds either an editable opacity of up to three digits or a read-only six-digit
    // colour. The length has to change before atualizaEdits runs, or the six digits would be cut
    // to three.
    EditHex->setMaxLength(v ? 3 : 6);
    posiciona();
    atualizaEdits();
    update();
}

TCor tColorPicker::CorOriginal() const { return paraCor(original_); }
void tColorPicker::DefineCorOriginal(TCor c) {
    original_ = deCor(c);
    update();
}
TCor tColorPicker::CorSelecionada() const { return paraCor(rgb_); }
void tColorPicker::DefineCorSelecionada(TCor c) { defineRGB(deCor(c)); }

void tColorPicker::AtribuiCorComAlfa(TCor c, int alfa, bool manter) {
    alfa_ = std::clamp(alfa, 0, 255);
    // Without manter the given colour and opacity also become the original, which a click on the
    // preview brings back.
    if (!manter) {
        original_ = deCor(c);
        alfaOriginal_ = alfa_;
    }
    defineRGB(deCor(c));
}

void tColorPicker::DefineModoPaleta(bool p) {
    if (paleta_ != p) {
        paleta_ = p;
        // setChecked emits toggled, which calls this method again; paleta_ already holds the new
        // value, so that second call does nothing.
        if (BotaoModo->isChecked() != p) BotaoModo->setChecked(p);
        BotaoModo->setIcon(glifoDoModo(p));
        update();
        mudou();
    }
}

// Callers that computed the colour from hsv_ pass false for atualizaHSV. Converting back would
// lose what RGB cannot hold: black, for one, has neither hue nor saturation, and the marker would
// jump while dragging along the bottom of the square.
void tColorPicker::defineRGB(const tRGB& c, bool atualizaHSV) {
    rgb_ = {std::clamp(c.R, 0, 255), std::clamp(c.G, 0, 255), std::clamp(c.B, 0, 255)};
    if (atualizaHSV) {
        const tHSV novo = RGBParaHSV(rgb_);
        // A grey has no hue of its own: the bar keeps the one the user had.
        hsv_.S = novo.S;
        hsv_.V = novo.V;
        if (novo.S > 0) hsv_.H = novo.H;
    }
    atualizaEdits();
    update();
}

void tColorPicker::atualizaEdits() {
    if (digitando_) return;
    const auto poe = [](QLineEdit* e, const QString& t) {
        // Setting an equal text again would still move the cursor to the end, so it is skipped.
        if (e->text() != t) e->setText(t);
    };
    poe(EditR, QString::number(rgb_.R));
    poe(EditG, QString::number(rgb_.G));
    poe(EditB, QString::number(rgb_.B));
    // With the opacity bar hidden, 255, 128, 0 is shown as FF8000.
    poe(EditHex, alfaVisivel_ ? QString::number(alfa_)
                              : QStringLiteral("%1%2%3")
                                    .arg(rgb_.R, 2, 16, QLatin1Char('0'))
                                    .arg(rgb_.G, 2, 16, QLatin1Char('0'))
                                    .arg(rgb_.B, 2, 16, QLatin1Char('0'))
                                    .toUpper());
}

void tColorPicker::mudou() {
    if (onColorChange_) onColorChange_();
}

void tColorPicker::aplicaEdit(QLineEdit* e) {
    bool ok = false;
    const int v = e->text().toInt(&ok);
    // Cleared before defineRGB so that the boxes may be rewritten: 007 becomes 7. An empty box or
    // a value such as 300 changes no colour and tells no one.
    digitando_ = false;
    if (!ok || v < 0 || v > 255) return;
    if (e == EditHex) {
        if (!alfaVisivel_) return;
        alfa_ = v;
        update();
        mudou();
        return;
    }
    tRGB c = rgb_;
    (e == EditR ? c.R : e == EditG ? c.G : c.B) = v;
    defineRGB(c);
    mudou();
}

bool tColorPicker::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The filter is installed on the four edits alone, which makes this cast valid.
            // Returning true keeps Enter from going on to the edit or to a dialog's default
            // button.
            aplicaEdit(static_cast<QLineEdit*>(o));
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut) digitando_ = false;
    return QFrame::eventFilter(o, e);
}

// --- mouse

void tColorPicker::arrasta(const QPoint& pt) {
    switch (arrasto_) {
    case arQuadrado: {
        const QRect q = Quadrado();
        // Positions are held inside the square, so a drag that leaves it goes on along the edge.
        const int x = std::clamp(pt.x() - q.left(), 0, kLado - 1), y = std::clamp(pt.y() - q.top(), 0, kLado - 1);
        if (paleta_) {
            const tRGB c = CorDaPaleta(hsv_.H, (y / 34) * 4 + std::min(x / 34, 3));
            defineRGB(c);
        } else {
            hsv_.S = ValorDaPosicao(x);
            // Value is greatest at the top of the square, so it runs against y.
            hsv_.V = 255 - ValorDaPosicao(y);
            defineRGB(HSVParaRGB(hsv_), false);
        }
        break;
    }
    case arMatiz: {
        const QRect b = BarraDeMatiz();
        // Hue is circular: a result of 360 at the far end wraps to 0.
        hsv_.H = MatizDaPosicao(std::clamp(pt.x() - b.left(), 0, 192)) % 360;
        defineRGB(HSVParaRGB(hsv_), false);
        break;
    }
    case arAlfa: {
        const QRect b = BarraDeAlfa();
        alfa_ = ValorDaPosicao(std::clamp(pt.y() - b.top(), 0, 137));
        // Opacity is not part of rgb_, so this branch refreshes the boxes and the picture without
        // defineRGB.
        atualizaEdits();
        update();
        break;
    }
    case arNenhum: break;
    }
}

void tColorPicker::mousePressEvent(QMouseEvent* e) {
    botaoPressionado_ = true;
    const QPoint pt = e->position().toPoint();
    if (e->button() != Qt::LeftButton) return;
    if (Quadrado().contains(pt)) {
        arrasto_ = arQuadrado;
    } else if (BarraDeMatiz().contains(pt)) {
        arrasto_ = arMatiz;
    } else if (alfaVisivel_ && BarraDeAlfa().contains(pt)) {
        arrasto_ = arAlfa;
    } else if (Previa().contains(pt)) {
        if (pt.y() < Previa().top() + 19) {
            // Set before defineRGB, which writes the opacity into its box. arrasto_ stays arNenhum
            // here, so the release does not notify a second time.
            alfa_ = alfaOriginal_;
            defineRGB(original_);
            mudou();
        }
        return;
    } else {
        for (int i = 0; i < 16; ++i)
            if (CorPadrao(i).contains(pt)) {
                // The standard colours are opaque, so picking one also resets the opacity.
                alfa_ = 255;
                defineRGB(deCor(CorPadraoDoIndice(i)));
                mudou();
                return;
            }
        return;
    }
    // Applying the press at once makes a plain click work without any movement.
    arrasta(pt);
}

void tColorPicker::mouseMoveEvent(QMouseEvent* e) {
    if (arrasto_ != arNenhum) arrasta(e->position().toPoint());
}

void tColorPicker::mouseReleaseEvent(QMouseEvent* e) {
    botaoPressionado_ = false;
    if (arrasto_ == arNenhum) return;
    arrasta(e->position().toPoint());
    arrasto_ = arNenhum;
    // Dragging repaints but tells no one; the listener hears once, with the final colour.
    mudou();
}

void tColorPicker::mouseDoubleClickEvent(QMouseEvent* e) {
    QFrame::mouseDoubleClickEvent(e);
    if (onDblClick_) onDblClick_();
}

// --- drawing

void tColorPicker::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect moldura(5, kAltEdit + 5, width() - 10, height() - kAltEdit - 10);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(moldura.adjusted(0, 0, -1, -1));

    const QRect q = Quadrado();
    if (paleta_) {
        for (int i = 0; i < 16; ++i)
            p.fillRect(q.left() + (i % 4) * 34, q.top() + (i / 4) * 34, 34, 34, qcor(CorDaPaleta(hsv_.H, i)));
    } else {
        QImage img(kLado, kLado, QImage::Format_RGB32);
        for (int y = 0; y < kLado; ++y) {
            auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
            // These conversions must stay the same as in arrasta, or a click would select another
            // colour than the one painted under it.
            const int v = 255 - ValorDaPosicao(y);
            for (int x = 0; x < kLado; ++x) {
                const tRGB c = HSVParaRGB({hsv_.H, ValorDaPosicao(x), v});
                linha[x] = qRgb(c.R, c.G, c.B);
            }
        }
        p.drawImage(q.topLeft(), img);
        marcador(p, q.topLeft() + QPoint(PosicaoDaSaturacao(hsv_.S), PosicaoDoValor(hsv_.V)));
    }

    const QRect m = BarraDeMatiz();
    for (int i = 0; i < 192 && i < m.width(); ++i) {
        // The hue circle is spread over 192 columns: column 96 is 180 degrees. A narrower bar
        // shows only the first part.
        const tRGB c = HSVParaRGB({i * 360 / 192, 255, 255});
        p.fillRect(m.left() + i, m.top(), 1, m.height(), qcor(c));
    }
    marcador(p, QPoint(m.left() + PosicaoDoMatiz(hsv_.H), m.center().y()));

    if (alfaVisivel_) {
        const QRect a = BarraDeAlfa();
        xadrez(p, a);
        for (int i = 0; i < 138 && i < a.height(); ++i)
            p.fillRect(a.left(), a.top() + i, a.width(), 1, qcor(rgb_, ValorDaPosicao(i)));
        marcador(p, QPoint(a.center().x(), a.top() + PosicaoDoAlfa(alfa_)));
    }

    const QRect pr = Previa();
    const QRect cima(pr.left(), pr.top(), pr.width(), 20), baixo(pr.left(), pr.top() + 20, pr.width(), 20);
    if (alfaVisivel_) {
        xadrez(p, cima);
        xadrez(p, baixo);
    }
    // With the opacity bar hidden both halves are painted opaque, though the stored opacity values
    // are kept.
    p.fillRect(cima, qcor(original_, alfaVisivel_ ? alfaOriginal_ : 255));
    p.fillRect(baixo, qcor(rgb_, alfaVisivel_ ? alfa_ : 255));
    p.setPen(Qt::black);
    p.drawRect(pr.adjusted(0, 0, -1, -1));
    for (int i = 0; i < 16; ++i) {
        const QRect r = CorPadrao(i);
        p.fillRect(r, CorParaQColor(CorPadraoDoIndice(i)));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}
