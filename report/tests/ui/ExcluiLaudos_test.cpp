/*
 * Checks the report-deletion dialog in three parts: its height by number of entries, its placement
 * on a given screen size, and what its buttons do to the check marks and the result code. No
 * dialog is shown or run modally; the tests call its methods and click its buttons directly.
 */
#include "base/core/Servicos.h"
#include "report/ui/Qv_ExcluiLaudos.h"

#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

TEST(ExcluiLaudos, AlturaPeloNumeroDeLaudos) {
    // From 6 to 15 entries each one adds 18 to the height: 210 + 9 * 18 = 372. Up to 6 it stays at
    // 210, and from 16 it is fixed at 370, slightly less than for 15, so this is not a plain
    // minimum.
    const std::pair<int, int> casos[] = {{0, 210}, {5, 210}, {6, 210}, {7, 228}, {15, 372}, {16, 370}, {80, 370}};
    for (auto [n, altura] : casos) {
        EXPECT_EQ(AlturaExcluiLaudos(n), altura) << n;
        TfExcluiLaudos d;
        QStringList nomes;
        for (int i = 0; i < n; ++i) nomes << QStringLiteral("Laudo %1").arg(i + 1);
        d.PreencheLista(nomes);
        d.move(10, 10);
        d.AjustaTamanhoEPosicao(QSize(1024, 768));
        EXPECT_EQ(d.height(), altura) << n;
        EXPECT_GE(d.width(), 300);
        EXPECT_EQ(d.pos(), QPoint(10, 10));
    }
}

// Asked at the pointer near an edge, the dialog is moved back inside the screen.
TEST(ExcluiLaudos, MantidoDentroDaTela) {
    // The margins of 6 and 40 apply only once an edge is crossed: x = 600 gives 900 > 800, so x
    // becomes 494.
    const QSize tela(800, 600), dialogo(300, 370);
    EXPECT_EQ(GeometriaExcluiLaudos({100, 100}, dialogo, tela).topLeft(), QPoint(100, 100));
    EXPECT_EQ(GeometriaExcluiLaudos({100, 300}, dialogo, tela).topLeft(), QPoint(100, 600 - 370 - 40));
    EXPECT_EQ(GeometriaExcluiLaudos({600, 100}, dialogo, tela).topLeft(), QPoint(800 - 300 - 6, 100));
    EXPECT_EQ(GeometriaExcluiLaudos({790, 590}, dialogo, tela).topLeft(), QPoint(494, 190));
    // Exactly touching the edges stays.
    EXPECT_EQ(GeometriaExcluiLaudos({500, 230}, dialogo, tela).topLeft(), QPoint(500, 230));
}

TEST(ExcluiLaudos, BotoesMarcamEFecham) {
    TfExcluiLaudos d;
    EXPECT_EQ(d.Controles().BtnConfirmaExclusao->text(), QStringLiteral(" Excluir laudos\r\nselecionados"));
    d.PreencheLista({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_TRUE(d.Marcados().isEmpty());
    d.Controles().ListaTabs->item(1)->setCheckState(Qt::Checked);
    // Only B was checked, so inverting leaves A and C, rows 0 and 2.
    d.Controles().BtnInverterMarcacao->click();
    EXPECT_EQ(d.Marcados(), QList<int>({0, 2}));
    d.Controles().btnSelecionarTodos->click();
    EXPECT_EQ(d.Marcados(), QList<int>({0, 1, 2}));
    d.Controles().BtnDesmarcarTodos->click();
    EXPECT_TRUE(d.Marcados().isEmpty());
    int resultado = -1;
    QObject::connect(&d, &QDialog::finished, [&resultado](int r) { resultado = r; });
    d.Controles().BtnConfirmaExclusao->click(); // nothing checked still answers Yes: the caller reports it
    EXPECT_EQ(resultado, mrYes);
    d.Controles().btnCancelar->click();
    EXPECT_EQ(resultado, mrCancel);
}
