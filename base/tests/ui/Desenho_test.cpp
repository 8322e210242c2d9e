#include "base/core/Expoentes.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/QvImagens.h"

#include <QCoreApplication>
#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Rows of the image that hold any dark pixel.
QList<int> linhasEscritas(const QImage& img, int x0, int x1) {
    QList<int> r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                r.append(y);
                break;
            }
    return r;
}
} // namespace

// Both forms of a power of ten: the exponent's box ends above the base's baseline, and its ink starts higher.
TEST(Desenho, RotuloComExpoenteElevado) {
    for (const QString& texto : {QStringLiteral("5###-3%"), QStringLiteral("4,30×105 ")}) {
        SCOPED_TRACE(texto.toStdString());
        QImage img(300, 60, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        TFonte f;
        f.Nome = QStringLiteral("DejaVu Sans");
        f.Tamanho = 14;
        const tLayoutRotulo l = LayoutRotuloComExpoente(p, {10, 20, 290}, f, texto, 0);
        ASSERT_TRUE(l.Partes.TemExpoente);
        EXPECT_LT(l.Expoente.bottom(), l.LinhaDeBase);
        EXPECT_LT(l.LinhaDeBaseExpoente, l.LinhaDeBase);
        EXPECT_EQ(l.Expoente.left(), l.Base.right() + 1);
        const int largura = EscreveRotuloComExpoente(p, {10, 20, 290}, f, texto, 0);
        const int base = LarguraPalavra(p, f, l.Partes.Base);
        EXPECT_EQ(largura, l.Largura);
        EXPECT_EQ(largura, LarguraPalavra(p, f, texto) + 6);
        p.end();
        const QList<int> baseLinhas = linhasEscritas(img, 10, 10 + base - 2);
        const QList<int> expLinhas = linhasEscritas(img, 10 + base + 1, l.Expoente.right());
        ASSERT_FALSE(baseLinhas.isEmpty());
        ASSERT_FALSE(expLinhas.isEmpty());
        EXPECT_LT(expLinhas.first(), baseLinhas.first());
    }
}

TEST(Desenho, ParagrafoJustificadoUltimaLinhaAEsquerda) {
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    TFonte f;
    f.Nome = QStringLiteral("DejaVu Sans");
    f.Tamanho = 10;
    EscreveTextoComExpoente(p, QRect(0, 0, 150, 200), f, QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm"), 3);
    EscreveTextoComExpoente(p, QRect(0, 0, 150, 200), f, QString(), 3); // nothing
    p.end();
    // The first line reaches the right edge; the last one does not.
    int direitaPrimeira = 0, direitaUltima = 0, ultimaLinha = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(img.pixel(x, y)) < 128) ultimaLinha = y;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(img.pixel(x, y)) < 128) direitaPrimeira = std::max(direitaPrimeira, x);
    for (int y = ultimaLinha - 8; y <= ultimaLinha; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(img.pixel(x, y)) < 128) direitaUltima = std::max(direitaUltima, x);
    EXPECT_GT(direitaPrimeira, 135);
    EXPECT_LE(direitaPrimeira, 150);
    EXPECT_LT(direitaUltima, direitaPrimeira);
}

TEST(Desenho, BotaoDaAcaoEGradeNaLinha5) {
    QWidget janela;
    QAction acao(QStringLiteral("a"));
    QPoint ponto(9, 9);
    PontoDoBotaoDaAcao(&acao, ponto);
    EXPECT_EQ(ponto, QPoint(0, 0));
    auto* botao = new QToolButton(&janela);
    botao->setDefaultAction(&acao);
    botao->setGeometry(30, 40, 24, 20);
    janela.show();
    PontoDoBotaoDaAcao(&acao, ponto);
    EXPECT_EQ(ponto, botao->mapToGlobal(QPoint(0, 20)));

    QTableWidget grade(100, 2);
    grade.resize(200, 150);
    grade.show();
    QCoreApplication::processEvents();
    QScrollBar* barra = grade.verticalScrollBar();
    int movimentos = 0;
    QObject::connect(barra, &QScrollBar::valueChanged, [&] { ++movimentos; });
    RolaGradeParaLinha5(&grade, 100);
    EXPECT_EQ(barra->value(), barra->minimum() + 5 * (barra->maximum() - barra->minimum()) / 100);
    EXPECT_EQ(movimentos, 0);
}

// The letters of the generator's tool bar emblems ("AC", "A*", "T+", "2x"...) stand inside the tile, clear of its
// rounded border, in the 16-pixel picture and in those the icon gives the tool bar at 150 % and 200 %: they ran
// into the border and, scaled up from 16 pixels, blurred at its edge.
TEST(Desenho, LetrasDoEmblemaDentroDoLadrilho) {
    for (const char* letras :
         {"T", "T+", "1+", "R+", "D+", "V+", "AT", "AC", "A*", "Cr", "Ab", "2x", "Aa", "Tb", "W"}) {
        const QIcon icone = IconeDeLetras(QStringLiteral("ActTeste"), QString::fromLatin1(letras));
        for (int lado : {16, 24, 32}) {
            SCOPED_TRACE(std::string(letras) + " at " + std::to_string(lado));
            const QImage img = icone.pixmap(QSize(lado, lado)).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(img.width(), lado);
            // The letters are white; the tile and its border are the emblem's colour or darker.
            int esquerda = lado, direita = -1, topo = lado, base = -1;
            for (int y = 0; y < lado; ++y)
                for (int x = 0; x < lado; ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.alpha() > 200 && qGray(c.rgb()) > 235) {
                        esquerda = std::min(esquerda, x);
                        direita = std::max(direita, x);
                        topo = std::min(topo, y);
                        base = std::max(base, y);
                    }
                }
            ASSERT_GE(direita, 0) << "no letters drawn";
            const int margem = lado / 8;
            EXPECT_GE(esquerda, margem);
            EXPECT_LE(direita, lado - 1 - margem);
            EXPECT_GE(topo, margem);
            EXPECT_LE(base, lado - 1 - margem);
        }
    }
}
