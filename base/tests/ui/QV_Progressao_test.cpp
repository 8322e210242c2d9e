/*
 * Checks the single progress window that a long task starts, feeds and ends. Starting again while
 * it is up reuses it with a new range; updates set a position, advances add to it, and both answer
 * whether the task should go on. The window is shared by the whole program, so each test finishes
 * it before the next one begins.
 */
#include "base/ui/QV_Progressao.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(Progressao, Percentuais) {
    EXPECT_FALSE(AtualizaProgresso(5)) << "no window: as interrupted";
    IniciaProgresso("Lendo", 0, 100, false);
    TFProgressao* w = FProgressao();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Processo em andamento. Por favor, aguarde . . ."));
    EXPECT_EQ(w->Controles().LPPronto->text(), QStringLiteral("0 %"));
    EXPECT_EQ(w->height(), 102);
    AtualizaProgressoPercentual(37);
    EXPECT_EQ(w->Controles().LPPronto->text(), QStringLiteral("37 %"));
    // 37 percent gives 148 pixels, that is 4 for each percent, or 400 for a full bar.
    EXPECT_EQ(w->Controles().BarraEvolucao->width(), 148);
    // Positions outside the range are held at its ends: 250 of 100 shows 100 %, and -20 shows 0 %.
    EXPECT_TRUE(AtualizaProgresso(250));
    EXPECT_EQ(w->Controles().LPPronto->text(), QStringLiteral("100 %"));
    AtualizaProgresso(-20);
    EXPECT_EQ(w->Controles().LPPronto->text(), QStringLiteral("0 %"));

    // positions count from 0, not from the minimum
    IniciaProgresso("De novo", 1, 11, true);
    EXPECT_EQ(FProgressao(), w) << "the window is reused";
    EXPECT_EQ(w->height(), 150);
    // The range from 1 to 11 spans 10, so position 5 is 5/10, or 50 %. Counting from the minimum
    // would give 40 %.
    AtualizaProgresso(5);
    EXPECT_EQ(w->Controles().LPPronto->text(), QStringLiteral("50 %"));

    // small steps add up even while the percentage shown does not change
    IniciaProgresso("Passos", 0, 1000, false);
    // Each step is a tenth of a percent, so the sum must be kept in positions and not in the
    // rounded percentage.
    for (int i = 0; i < 500; ++i) AvancaProgresso(1);
    EXPECT_EQ(w->Posicao(), 500);
    EXPECT_EQ(w->Controles().LPPronto->text(), QStringLiteral("50 %"));

    // an empty range never fails and changes nothing shown
    IniciaProgresso("Vazio", 3, 3, false);
    EXPECT_TRUE(AtualizaProgresso(7));
    EXPECT_EQ(w->Controles().LPPronto->text(), QStringLiteral("0 %"));

    // the window refuses to close by itself
    w->close();
    EXPECT_TRUE(w->isVisible());
    FinalizaProgresso();
    EXPECT_EQ(FProgressao(), nullptr);
}

TEST(Progressao, MensagemLongaAlargaEInformacaoExtra) {
    IniciaProgresso("Curta", 0, 10, false);
    const int desenho = FProgressao()->width();
    IniciaProgresso(QString(200, QChar('M')), 0, 10, false);
    EXPECT_GT(FProgressao()->width(), desenho);
    IniciaProgresso("Curta", 0, 10, false);
    EXPECT_EQ(FProgressao()->width(), desenho);
    InformaProgresso("linha um\r\n" + QString(150, QChar('W')));
    EXPECT_GT(FProgressao()->width(), desenho);
    EXPECT_EQ(FProgressao()->Controles().LabelInfoAdicional->y(),
              FProgressao()->Controles().LExecutando->y() + FProgressao()->Controles().LExecutando->height() + 5);
    FinalizaProgresso();
}

TEST(Progressao, BotaoInterrompeOLaco) {
    IniciaProgresso("Calculando", 0, 1000, true);
    int passos = 0;
    for (int i = 0; i < 1000; ++i) {
        // The click comes before the update for step 10, so steps 0 to 9 are counted and that
        // update answers false.
        if (i == 10) QTest::mouseClick(FProgressao()->Controles().BtnInterromper, Qt::LeftButton);
        if (!AtualizaProgresso(i)) break;
        ++passos;
    }
    EXPECT_EQ(passos, 10);
    EXPECT_EQ(FProgressao()->Controles().LExecutando->text(), QStringLiteral("Interrompendo..."));
    IniciaProgresso("De novo", 0, 10, true);
    EXPECT_TRUE(AtualizaProgresso(1)) << "a new start clears the flag";
    FinalizaProgresso();
    EXPECT_FALSE(AvancaProgresso(1));
}
