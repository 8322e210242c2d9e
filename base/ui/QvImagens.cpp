/*
 * Paints the program's icons and glyphs with QPainter and keeps them in a single holder widget.
 * The drawing helpers each return a finished pixmap, and the TFImagens constructor runs them once,
 * so the accessors and Imagem only hand out ready pictures. Each named picture first gets a
 * lettered tile, and the few with a drawing of their own are replaced afterwards, which makes the
 * constructor's order matter. FImagens builds the holder on first use, and DesenhaLogotipo takes
 * the logo from it.
 */
#include "base/ui/QvImagens.h"

#include <QFontMetrics>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace {

// The colour depends on the name alone, so a picture keeps it at every size. Different bits of the
// hash feed the three parts: a hash of 1000 gives hue 280, saturation 141 and value 150. Value
// stays within 150 to 219, dark enough for white letters.
QColor corDoNome(const QString& nome) {
    const uint h = qHash(nome);
    return QColor::fromHsv(int(h % 360), 140 + int((h >> 9) % 80), 150 + int((h >> 17) % 70));
}

QPixmap vazia(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

// A small emblem: a rounded tile in the picture's own colour with up to two letters of its name.
QPixmap emblema(const QString& nome, int w, int h, const QString& letras) {
    QPixmap p = vazia(w, h);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(corDoNome(nome));
    g.setPen(corDoNome(nome).darker(160));
    g.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), w / 5.0, h / 5.0);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Nine sixteenths of the height: 9 pixels on a 16-pixel tile, 36 on a 64-pixel one. A 10-pixel
    // tile would get 5 and is raised to 6.
    f.setPixelSize(std::max(6, h * 9 / 16));
    f.setBold(true);
    // Two wide letters ("AC", "A*") ran into the tile's rounded border: the letters shrink until they stand clear
    // of it.
    const int margem = std::max(2, w / 8);
    // A 16-pixel tile leaves 16 - 2 * 2 = 12 pixels for the letters. The floor of 6 ends the loop
    // even if they are still wider.
    while (f.pixelSize() > 6 && QFontMetrics(f).boundingRect(letras).width() > w - 2 * margem)
        f.setPixelSize(f.pixelSize() - 1);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(margem, 0, w - 2 * margem, h), Qt::AlignCenter, letras);
    return p;
}

QPixmap seta(bool paraCima) {
    QPixmap p = vazia(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(40, 90, 160));
    g.setPen(Qt::NoPen);
    QPolygonF t;
    if (paraCima)
        t << QPointF(8, 3) << QPointF(14, 12) << QPointF(2, 12);
    else
        t << QPointF(8, 13) << QPointF(14, 4) << QPointF(2, 4);
    g.drawPolygon(t);
    return p;
}

QPixmap marcaDeVerificacao() {
    QPixmap p = vazia(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 130, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygonF() << QPointF(3, 8.5) << QPointF(6.5, 12) << QPointF(13, 4));
    return p;
}

QPixmap marcaDeMenu(const QColor& Cor) {
    QPixmap p = vazia(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Cor, 2));
    g.drawPolyline(QPolygonF() << QPointF(3, 7) << QPointF(6, 11) << QPointF(13, 2));
    return p;
}

QPixmap marcaRadio() {
    QPixmap p = vazia(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 128));
    g.drawEllipse(QRectF(4, 4, 7, 7));
    return p;
}

QPixmap lupa() {
    QPixmap p = vazia(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(50, 50, 50), 1.6));
    g.setBrush(QColor(200, 230, 255));
    g.drawEllipse(QRectF(2, 2, 8, 8));
    g.setPen(QPen(QColor(80, 50, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
    // Starts just outside the lens, whose rim crosses the diagonal near 8.8; the round cap closes
    // the gap.
    g.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    return p;
}

QPixmap funil() {
    QPixmap p = vazia(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(60, 120, 200));
    g.setPen(QColor(30, 60, 120));
    g.drawPolygon(QPolygonF() << QPointF(1.5, 2.5) << QPointF(14.5, 2.5) << QPointF(9.5, 8.5) << QPointF(9.5, 14)
                              << QPointF(6.5, 12.5) << QPointF(6.5, 8.5));
    return p;
}

QPixmap logotipo(int w, int h) {
    QPixmap p = vazia(w, h);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0, 70, 140));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(1, 1, h - 2, h - 2));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, h * 2 / 3));
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(1, 1, h - 2, h - 2), Qt::AlignCenter, QStringLiteral("Z"));
    g.setPen(QColor(0, 70, 140));
    // The name takes what the round emblem leaves: at 120 x 20 it starts at x = 22 and has 98
    // pixels, so w must be well above h.
    g.drawText(QRect(h + 2, 0, w - h - 2, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zuno"));
    return p;
}

// Glyph i of the 16 x 16 list: a tile whose colour and mark follow from the index, so every index shows a
// picture of its own.
QPixmap glifo(int i, int lado) {
    QPixmap p = vazia(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Steps of 47 degrees keep neighbouring indexes apart in colour while i % 4 changes the shape:
    // index 5 gives hue 235 and a circle.
    const QColor cor = QColor::fromHsv((i * 47) % 360, 150, 200);
    g.setBrush(cor);
    g.setPen(cor.darker(170));
    const qreal m = lado / 8.0;
    switch (i % 4) {
    case 0: g.drawRoundedRect(QRectF(m, m, lado - 2 * m, lado - 2 * m), m, m); break;
    case 1: g.drawEllipse(QRectF(m, m, lado - 2 * m, lado - 2 * m)); break;
    case 2:
        g.drawPolygon(QPolygonF() << QPointF(lado / 2.0, m) << QPointF(lado - m, lado - m) << QPointF(m, lado - m));
        break;
    default:
        g.drawPolygon(QPolygonF() << QPointF(lado / 2.0, m) << QPointF(lado - m, lado / 2.0)
                                  << QPointF(lado / 2.0, lado - m) << QPointF(m, lado / 2.0));
        break;
    }
    g.setPen(cor.darker(250));
    g.drawPoint(QPointF(lado / 2.0, lado / 2.0));
    return p;
}

} // namespace

TFImagens::TFImagens(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("CONTEINER DE IMAGENS E DIALOGS DE USO DO PROGRAMA"));
    // In this class the accessors hide the fields of the same names, so the pictures are written
    // through a reference to the base.
    TFigurasDasImagens& f = *this;
// Keys are upper-cased here and again in Imagem, which makes the lookup ignore case. The values
// point at the fields themselves, so later assignments are seen through the table.
#define ORVAN_REGISTRA(nome) porNome_.insert(QStringLiteral(#nome).toUpper(), &f.nome);
    ORVAN_IMAGENS(ORVAN_REGISTRA)
#undef ORVAN_REGISTRA
    for (auto it = porNome_.begin(); it != porNome_.end(); ++it) {
        const QString nome = it.key();
        int lado = 16;
        if (nome.endsWith(QStringLiteral("64X64"))) lado = 64;
        if (nome.endsWith(QStringLiteral("10X10"))) lado = 10;
        QString letras = nome;
        // Only one leading prefix goes, and the longer spelling must stand first: with ICON before
        // ICONE, "ICONETEXTO" would leave "ETEXTO" and the wrong letter. "IMGORVANVIZI64X64"
        // becomes a 64-pixel tile marked "ORV".
        letras.remove(QRegularExpression(QStringLiteral("^(IMAGE|IMG|ICONE|ICON|BITMAP|BMP)")));
        *it.value() = emblema(nome, lado, lado, letras.left(lado >= 32 ? 3 : 1));
    }
    // These must follow the loop, which would otherwise paint its lettered tiles over them.
    f.ImageTransparente = vazia(16, 16);
    f.ImageCheck = marcaDeVerificacao();
    f.ImgCrescente = seta(true);
    f.ImgDecrescente = seta(false);
    f.IconeLupa = lupa();
    f.IconeFunil = funil();
    f.ImgMiniLogotipo = logotipo(120, 20);
    f.fMiniLogo = logotipo(60, 16);
    for (int i = 0; i < 575; ++i) f.bmps.append(glifo(i, 16));
    for (int i = 0; i < 32; ++i) f.ImageButtons.append(glifo(i * 7 + 3, 24));
    // The menus' marks: radio, a spare tile, tick, greyed tick; then two spare tiles.
    for (int i = 0; i < 6; ++i) f.ImageListMenu.append(glifo(i * 11 + 5, 16));
    // Positions 0, 2 and 3 are the ImagemMarca constants of QvEstiloDoMenu.h; change both
    // together.
    f.ImageListMenu[0] = marcaRadio();
    f.ImageListMenu[2] = marcaDeMenu(QColor(0, 0, 128));
    f.ImageListMenu[3] = marcaDeMenu(QColor(150, 150, 150));
}

QPixmap TFImagens::Imagem(const QString& Nome) const {
    const QPixmap* p = porNome_.value(Nome.toUpper(), nullptr);
    return p ? *p : QPixmap();
}

QPixmap EmblemaDeLetras(const QString& Nome, int Lado, const QString& Letras) {
    return emblema(Nome, Lado, Lado, Letras);
}

QIcon IconeDeLetras(const QString& Nome, const QString& Letras) {
    // Drawn at the sizes a tool bar asks for at 100 %, 150 % and 200 %, instead of one 16-pixel picture scaled up.
    QIcon icone;
    for (int lado : {16, 24, 32}) icone.addPixmap(emblema(Nome, lado, lado, Letras));
    return icone;
}

// The holder is a QWidget, so the first call must come after the QApplication exists. Being held
// by pointer, it is not destroyed with the static objects at exit.
TFImagens* FImagens() {
    static TFImagens* instancia = new TFImagens;
    return instancia;
}

namespace {
// The logo ends at 4 + 120 = 124, which leaves a 16-pixel gap before the text.
const int RecuoDoTextoDoLogotipo = 140;
// Short enough for the 200-pixel logo panels of the database programs' status bars, which leave the text the
// 60 pixels after its indent.
QString textoDoLogotipo() { return QStringLiteral("© Zuno"); }
} // namespace

void DesenhaLogotipo(QPainter& Canvas, const QRect& Rect) {
    Canvas.drawPixmap(Rect.left() + 4, Rect.top() + 1, FImagens()->ImgMiniLogotipo());
    Canvas.save();
    Canvas.setPen(Qt::blue);
    // drawText takes the baseline here, so the ascent is added to bring the top of the text level
    // with the logo.
    Canvas.drawText(Rect.left() + RecuoDoTextoDoLogotipo, Rect.top() + 1 + Canvas.fontMetrics().ascent(),
                    textoDoLogotipo());
    Canvas.restore();
}

// Uses the same indent and text as DesenhaLogotipo, plus 8 pixels at the right. Fonte has to match
// the font of the canvas, or the text may not fit.
int LarguraDoLogotipo(const QFontMetrics& Fonte) {
    return RecuoDoTextoDoLogotipo + Fonte.horizontalAdvance(textoDoLogotipo()) + 8;
}
