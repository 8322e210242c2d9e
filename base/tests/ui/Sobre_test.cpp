/*
 * Checks the about box and the image container against fixed texts, counts and sizes. For the box,
 * the module versions are prepared first, then PreparaModulo picks a module and sets the global
 * TextoDoModulo. The clicks on its links are judged by the addresses that the recorder collects.
 * For the images, lookups by name and by index are compared, and the logo is painted on a blank
 * picture.
 */
#include "base/core/GravadorMensagens.h"
#include "base/core/Embaralhador.h"
#include "base/ui/QvImagens.h"
#include "base/ui/Qv_SobreZuno.h"

#include <QFrame>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

TEST(Sobre, ModuloEEmails) {
    PreparaVersoesDosModulos();
    TGravadorMensagens gravador;
    // A reference, not a copy: the addresses arrive only with the clicks further down.
    const QList<QUrl>& abertos = gravador.Enderecos;
    {
        TFormSobreaZuno caixa;
        ASSERT_TRUE(caixa.PreparaModulo(0));
        EXPECT_EQ(TextoDoModulo, QStringLiteral("Orvan Vivo versão 1.1.12"));
        EXPECT_FALSE(caixa.Controles().PanelOrvanVizi->isHidden());
        EXPECT_TRUE(caixa.Controles().PanelGeradorVizi->isHidden());
        // QRect::right() is left + width - 1, so a margin of 10 in a box 400 wide puts it at 389.
        EXPECT_EQ(caixa.Controles().PanelOrvanVizi->geometry().right(), caixa.width() - 10 - 1);
        caixa.LEmailSuporteClick();
        caixa.LEmailVendasClick();
        caixa.LabelDownloadClick();
        // Stops the test here on a wrong count, before the indexes 0 to 2 are read.
        ASSERT_EQ(abertos.size(), 3);
        const QString suporte = abertos[0].toString(QUrl::FullyDecoded);
        EXPECT_TRUE(suporte.startsWith(QStringLiteral("mailto:")));
        EXPECT_TRUE(suporte.contains(QStringLiteral("?Subject=Consulta a partir do Orvan Vivo versão 1.1.12 &Body=")));
        EXPECT_TRUE(
            suporte.contains(QStringLiteral("Necessito obter as seguintes informações do Orvan Vivo versão 1.1.12: ")));
        EXPECT_TRUE(abertos[1]
                        .toString(QUrl::FullyDecoded)
                        .contains(QStringLiteral("Gostaria de obter informações comerciais do Orvan Vivo")));
        EXPECT_TRUE(abertos[2].toString().endsWith(QStringLiteral("/download-orvan-vizi/")));
        EXPECT_EQ(abertos[2].scheme(), QStringLiteral("https"));
    }
    {
        TFormSobreaZuno caixa;
        ASSERT_TRUE(caixa.PreparaModulo(2));
        EXPECT_EQ(TextoDoModulo, QStringLiteral("K.R.Q do Orvan Vivo versão 1.1.3"));
        // A refused index must leave the text of the module prepared before it.
        EXPECT_FALSE(caixa.PreparaModulo(7));
        EXPECT_EQ(TextoDoModulo, QStringLiteral("K.R.Q do Orvan Vivo versão 1.1.3"));
        caixa.show();
        QTest::keyClick(&caixa, Qt::Key_Escape);
        EXPECT_FALSE(caixa.isVisible());
    }
}

TEST(Imagens, PorNomeEListas) {
    TFImagens* f = FImagens();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("CONTEINER DE IMAGENS E DIALOGS DE USO DO PROGRAMA"));
    EXPECT_EQ(f->bmps().size(), 575);
    EXPECT_EQ(f->ImageButtons().size(), 32);
    EXPECT_EQ(f->ImageListMenu().size(), 6);
    EXPECT_EQ(f->bmps()[553].size(), QSize(16, 16));
    EXPECT_EQ(f->ImageButtons()[0].size(), QSize(24, 24));
    EXPECT_EQ(f->ImgOrvanVizi64x64().size(), QSize(64, 64));
    EXPECT_EQ(f->Imagem(QStringLiteral("imagecheck")).toImage(), f->ImageCheck().toImage());
    EXPECT_TRUE(f->Imagem(QStringLiteral("NaoExiste")).isNull());
    EXPECT_NE(f->bmps()[1].toImage(), f->bmps()[2].toImage());
    QImage tela(400, 30, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the white ground makes a differing pixel proof of
    // drawing.
    tela.fill(Qt::white);
    QPainter p(&tela);
    DesenhaLogotipo(p, QRect(0, 0, 400, 30));
    p.end();
    EXPECT_NE(tela.pixelColor(4 + 10, 1 + 10), QColor(Qt::white)); // the logo is there
}
