/*
 * Checks which status bar panel a point falls in, the progress display, and the helpers that set
 * marks, form sizes and edit states. The progress test leans on scope: the progress object takes
 * over one panel while it lives and gives it back when destroyed, so the checks after each inner
 * block read the restored bar.
 */
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Edits.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(BarraDeStatus, PainelDoPonto) {
    TStatusBar barra;
    barra.AdicionaPainel(50);
    barra.AdicionaPainel(80);
    // A panel's right edge belongs to it: widths 50 and 80 put x 0 to 50 in panel 0 and 51 to 130
    // in panel 1, while 131 is past both and gives -1.
    const std::pair<int, int> casos[] = {{0, 0}, {50, 0}, {51, 1}, {130, 1}, {131, -1}};
    for (auto [x, painel] : casos) EXPECT_EQ(PainelDaBarraDeStatus(QPoint(x, 3), barra), painel) << x;
}

TEST(BarraDeStatus, ProgressaoNoPainel) {
    InicializaUnidadeBase();
    TStatusBar barra;
    barra.resize(400, 20);
    barra.AdicionaPainel(100, QStringLiteral("pronto"));
    barra.AdicionaPainel(120);
    QImage inicial(400, 20, QImage::Format_RGB32);
    barra.render(&inicial); // the bar's own first resize happens here
    int redimensionamentos = 0, desenhosDoOutro = 0;
    barra.OnResize() = [&](TStatusBar*) { ++redimensionamentos; };
    barra.OnDrawPanel() = [&](TStatusBar*, int i, QPainter&, const QRect&) {
        if (i == 0) ++desenhosDoOutro;
    };
    const auto anterior = barra.OnDrawPanel();
    {
        tProgressaoStatusBar progresso(&barra, 1, 200);
        EXPECT_EQ(barra.LarguraDoPainel(1), 200);
        EXPECT_EQ(redimensionamentos, 1);
        progresso.DefineProgresso(0.4567);
        EXPECT_EQ(barra.TextoDoPainel(1), QStringLiteral("45,7 %"));
        QImage imagem(400, 20, QImage::Format_RGB32);
        barra.render(&imagem);
        EXPECT_GT(desenhosDoOutro, 0); // the other panels still reach the previous handler
        // The bar is painted sky blue over the first part of the panel.
        EXPECT_EQ(imagem.pixelColor(100 + 10, 10), QColor(166, 202, 240));
        // Panel 1 starts at x 100 and is now 200 wide, so 0.4567 fills about 91 pixels: x 110 lies
        // in the fill and x 250 beyond it.
        EXPECT_NE(imagem.pixelColor(100 + 150, 10), QColor(166, 202, 240));
    }
    EXPECT_EQ(barra.LarguraDoPainel(1), 120);
    EXPECT_EQ(redimensionamentos, 2);
    EXPECT_TRUE(barra.TextoDoPainel(1).isEmpty());
    EXPECT_TRUE(barra.OnDrawPanel());
    {
        // A width of -1 keeps the panel's own, so OnResize is not raised at either end and the
        // count stays at 2.
        tProgressaoStatusBar mantem(&barra, 0, -1);
        EXPECT_EQ(barra.LarguraDoPainel(0), 100);
    }
    EXPECT_EQ(barra.LarguraDoPainel(0), 100);
    EXPECT_EQ(redimensionamentos, 2);
}

TEST(BaseJanelas, MarcasSemEventoETamanhoFixo) {
    QCheckBox caixa;
    QRadioButton radio;
    int eventos = 0;
    QObject::connect(&caixa, &QCheckBox::toggled, [&] { ++eventos; });
    QObject::connect(&radio, &QRadioButton::toggled, [&] { ++eventos; });
    MarcaCaixaSemEvento(&caixa, true);
    MarcaRadioSemEvento(&radio, true);
    EXPECT_TRUE(caixa.isChecked() && radio.isChecked());
    EXPECT_EQ(eventos, 0);
    caixa.setChecked(false);
    EXPECT_EQ(eventos, 1); // the handler is back

    QWidget form;
    form.setMinimumSize(500, 500);
    // The new size is below the 500 x 500 minimum, which would hold a plain resize back, so the
    // minimum has to be replaced too.
    FixaTamanhoCliente(&form, 300, 150);
    EXPECT_EQ(form.size(), QSize(300, 150));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    tEdit_Real edit;
    DesabilitaEditReal(&edit);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xC7, 0xC7, 0xC7));
    HabilitaEditReal(&edit);
    EXPECT_TRUE(edit.isEnabled());
}
