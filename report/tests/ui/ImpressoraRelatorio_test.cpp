#include "report/ui/ImpressoraRelatorio.h"

#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

// The PDF printer stands for the machine without printers: its page is what the margins are checked against.
TEST(ImpressoraRelatorio, PaginaDaImpressoraPdf) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    DadosImpressora d = LeDadosDaImpressora(&pdf);
    ASSERT_TRUE(d.legivel);
    EXPECT_EQ(d.codigoPapel, 9);
    EXPECT_FALSE(d.paisagem);
    const auto fisica = PaginaFisicaEmTwips(d);
    ASSERT_TRUE(fisica.has_value());
    // Qt keeps the PDF page in whole points: within one point (20 twips) of A4.
    EXPECT_NEAR(fisica->width(), 11906, 20);
    EXPECT_NEAR(fisica->height(), 16838, 20);
    EXPECT_EQ(TextoDimensoesPapel(QStringLiteral("Papel A4"), d), QStringLiteral("Papel A4: 210 × 297 mm"));

    // Wide margins do not fit the PDF printer's A4 page and go back to their defaults.
    ConfiguracaoPagina p;
    p.margemEsquerda = 10000;
    p.margemDireita = 1000;
    EXPECT_TRUE(VerificaMargensDoPapel(p, fisica));
    EXPECT_EQ(p.margemEsquerda, 1134);

    // Landscape letter: the code and the orientation come through; the physical page lies on its side.
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageOrientation(QPageLayout::Landscape);
    d = LeDadosDaImpressora(&pdf);
    EXPECT_EQ(d.codigoPapel, 1);
    EXPECT_TRUE(d.paisagem);
    EXPECT_GT(d.larguraFisica, d.alturaFisica);

    // A size of the user's own is the custom code in tenths of a millimetre.
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setPageSize(QPageSize(QSizeF(150, 200), QPageSize::Millimeter));
    d = LeDadosDaImpressora(&pdf);
    EXPECT_EQ(d.codigoPapel, CodigoPapelPersonalizado);
    EXPECT_EQ(d.larguraPapelDecimosMm, 1500);
    EXPECT_EQ(d.alturaPapelDecimosMm, 2000);

    EXPECT_FALSE(LeDadosDaImpressora(nullptr).legivel);
}
