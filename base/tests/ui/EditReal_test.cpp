/*
 * Tests the rich real-number edit: its initial options and their limits, how typed keys are turned
 * into signs, thousands points and a power-of-ten marker, and how the text is reformatted on
 * leaving. Each test calls InicializaUnidadeBase before creating an edit.
 */
#include "base/core/QvBase.h"
#include "base/ui/EditReal.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(EditRealRico, ValoresIniciais) {
    InicializaUnidadeBase();
    tEditReal e;
    EXPECT_EQ(e.size(), QSize(121, 25));
    EXPECT_EQ(e.DigitosMantissa(), 20);
    EXPECT_EQ(e.DigitosDecimais(), 4);
    EXPECT_EQ(e.ModoCientifico(), tncConverterValoresGrandes_e_Pequenos);
    EXPECT_EQ(e.LimitarDecimais(), tmArredondarCasasDecimais);
    EXPECT_TRUE(e.Texto().isEmpty());
    e.DefineDigitosMantissa(40);
    // 40 digits are more than the edit allows, so 20 stays; a negative number of decimals becomes
    // 0.
    EXPECT_EQ(e.DigitosMantissa(), 20);
    e.DefineDigitosDecimais(-3);
    EXPECT_EQ(e.DigitosDecimais(), 0);
    // The point already separates thousands and the comma decimals, so each is refused in the
    // other's role.
    EXPECT_FALSE(e.DefineSeparadorDecimal(QLatin1Char('.')));
    EXPECT_FALSE(e.DefineSeparadorMilhares(QLatin1Char(',')));
}

TEST(EditRealRico, SinaisMarcadorEMilhares) {
    InicializaUnidadeBase();
    tEditReal e;
    e.show();
    e.setFocus();
    QTest::keyClicks(&e, QStringLiteral("1,5"));
    EXPECT_EQ(e.Texto(), QStringLiteral("1,5"));
    QTextCursor c = e.textCursor();
    c.setPosition(2);
    e.setTextCursor(c);
    // The caret stands after the comma, yet the sign goes to the front; plus then removes the
    // minus and writes no sign of its own.
    QTest::keyClick(&e, Qt::Key_Minus);
    EXPECT_EQ(e.Texto(), QStringLiteral("-1,5"));
    QTest::keyClick(&e, Qt::Key_Plus);
    EXPECT_EQ(e.Texto(), QStringLiteral("1,5"));

    e.DefineTexto(QString());
    QTest::keyClicks(&e, QStringLiteral("1234567"));
    EXPECT_EQ(e.Texto(), QStringLiteral("1.234.567"));
    QTest::keyClicks(&e, QStringLiteral("e-3"));
    EXPECT_EQ(e.Texto(), QStringLiteral("1.234.567×10-3"));
    // The marker counts in the value: 1234567 times 10 to the -3 is 1234.567.
    EXPECT_NEAR(double(e.ValorReal()), 1234.567, 1e-9);
    QTest::keyClicks(&e, QStringLiteral("x,a"));
    EXPECT_EQ(e.Texto(), QStringLiteral("1.234.567×10-3")); // second marker, separator in the exponent, letters

    // Backspace right after a thousands separator only steps over it.
    e.DefineTexto(QStringLiteral("1.234"));
    c = e.textCursor();
    c.setPosition(2);
    e.setTextCursor(c);
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.Texto(), QStringLiteral("1.234"));
    EXPECT_EQ(e.textCursor().position(), 1);
}

TEST(EditRealRico, SaidaReformataPelasOpcoes) {
    InicializaUnidadeBase();
    QWidget janela;
    auto* e = new tEditReal(&janela);
    auto* outro = new tEditReal(&janela);
    outro->move(0, 40);
    janela.show();
    janela.activateWindow();
    (void)QTest::qWaitForWindowActive(&janela);
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("1234,56789"));
    outro->setFocus();
    QCoreApplication::processEvents();
    QString esperado;
    FormataTextoReal(QStringLiteral("1.234,56789"), 20, 4, QLatin1Char('.'), true, QLatin1Char(','),
                     tmArredondarCasasDecimais, tncConverterValoresGrandes_e_Pequenos, false, true, true, esperado);
    // The expected text comes from the formatter given the edit's initial options; the literal
    // below also fixes the result, with ,56789 rounded to four decimals as ,5679.
    EXPECT_EQ(e->Texto(), esperado);
    EXPECT_EQ(esperado, QStringLiteral("1.234,5679"));
}
