#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// A window with the edit and a second control to leave it for.
template <typename T> struct Janela {
    QWidget janela;
    T* edit;
    QLineEdit* outro;
    Janela() {
        InicializaUnidadeBase();
        auto* layout = new QVBoxLayout(&janela);
        edit = new T(&janela);
        outro = new QLineEdit(&janela);
        layout->addWidget(edit);
        layout->addWidget(outro);
        janela.show();
        janela.activateWindow();
        (void)QTest::qWaitForWindowActive(&janela);
        edit->setFocus();
    }
    void limpa() {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->setText(QString());
    }
    void sai() {
        outro->setFocus();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(EditInteiro, PontosDeMilharEnquantoDigita) {
    Janela<TEditInteiro> j;
    EXPECT_EQ(j.edit->text(), QStringLiteral("0"));
    j.edit->DefinePontosDeMilhar(true);
    j.edit->setText(QString());
    QTest::keyClicks(j.edit, QStringLiteral("1234567"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("1.234.567"));
    EXPECT_EQ(j.edit->cursorPosition(), 9);
    EXPECT_EQ(j.edit->Valor(), 1234567);

    j.edit->setText(QString());
    QTest::keyClicks(j.edit, QStringLiteral("-1234"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("-1.234"));
    EXPECT_EQ(j.edit->Valor(), -1234);

    // Typing in the middle keeps the caret beside the digit typed.
    j.edit->setText(QStringLiteral("1.234"));
    j.edit->setCursorPosition(1);
    QTest::keyClick(j.edit, Qt::Key_9);
    EXPECT_EQ(j.edit->text(), QStringLiteral("19.234"));
    EXPECT_EQ(j.edit->cursorPosition(), 2);
}

TEST(EditInteiro, SinaisEteclasRecusadas) {
    Janela<TEditInteiro> j;
    j.edit->setText(QStringLiteral("123"));
    j.edit->setCursorPosition(2);
    QTest::keyClicks(j.edit, QStringLiteral("-a,.E "));
    EXPECT_EQ(j.edit->text(), QStringLiteral("123"));

    j.edit->setText(QStringLiteral("+45"));
    j.edit->setCursorPosition(0);
    QTest::keyClick(j.edit, Qt::Key_Minus, Qt::NoModifier);
    EXPECT_EQ(j.edit->text(), QStringLiteral("-45"));
    j.edit->setCursorPosition(0);
    QTest::keyClick(j.edit, Qt::Key_Plus);
    EXPECT_EQ(j.edit->text(), QStringLiteral("+45"));

    EXPECT_FALSE(j.edit->PressionouEnter());
    QTest::keyClick(j.edit, Qt::Key_Return);
    EXPECT_TRUE(j.edit->PressionouEnter());
    QTest::keyClick(j.edit, Qt::Key_1);
    EXPECT_FALSE(j.edit->PressionouEnter());

    // Nine characters at most without thousands points; a value set by the program is never cut.
    j.edit->setText(QString());
    QTest::keyClicks(j.edit, QStringLiteral("12345678901"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("123456789"));
    j.edit->DefineValor(-2000000000);
    EXPECT_EQ(j.edit->text(), QStringLiteral("-2000000000"));
    EXPECT_EQ(j.edit->Valor(), -2000000000);
    j.edit->setText(QStringLiteral("abc"));
    EXPECT_EQ(j.edit->Valor(), 0);
}

TEST(EditReal, DecimaisESeparadores) {
    Janela<tEdit_Real> j;
    EXPECT_EQ(j.edit->text(), QStringLiteral("0,0000000000"));
    j.edit->DefineCasasDecimais(2);
    j.edit->setText(QString());
    QTest::keyClicks(j.edit, QStringLiteral("3,14"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("3,14"));
    QTest::keyClick(j.edit, Qt::Key_5);
    EXPECT_EQ(j.edit->text(), QStringLiteral("3,145")); // a third decimal is taken, and rounded
    QTest::keyClick(j.edit, Qt::Key_Comma);
    EXPECT_EQ(j.edit->text(), QStringLiteral("3,145")); // a second separator is refused
    QTest::keyClicks(j.edit, QStringLiteral("E*x"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("3,145")); // no scientific entry
    EXPECT_NEAR(double(j.edit->Valor()), 3.15, 1e-12);

    j.edit->DefinePontosDeMilhar(true);
    j.edit->setText(QString());
    QTest::keyClicks(j.edit, QStringLiteral("1234567,5"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("1.234.567,5"));
    EXPECT_EQ(j.edit->Valor(), 1234567.5L);
    j.sai();
    EXPECT_EQ(j.edit->text(), QStringLiteral("1.234.567,50"));
    j.edit->DefineCasasDecimais(15);
    EXPECT_EQ(j.edit->CasasDecimais(), 10);
}

// A value written by the program is shown, 0 on an empty edit included (an empty edit reads as 0 but shows no
// value); a value equal to the one the text already holds leaves the text as typed.
TEST(EditInteiroEReal, ValorEscritoEhMostrado) {
    const struct {
        const char* antes;
        long double valor;
        const char* inteiro;
        const char* real;
    } casos[] = {
        {"", 0, "0", "0,00"},  {"  ", 0, "0", "0,00"}, {"", 5, "5", "5,00"},
        {"7", 0, "0", "0,00"}, {"0", 0, "0", "0"},     {"5", 5, "5", "5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("'") + c.antes + "' <- " + std::to_string(double(c.valor)));
        Janela<TEditInteiro> i;
        i.edit->setText(QString::fromLatin1(c.antes));
        i.edit->DefineValor(int(c.valor));
        EXPECT_EQ(i.edit->text(), QString::fromLatin1(c.inteiro));
        Janela<tEdit_Real> r;
        r.edit->DefineCasasDecimais(2);
        r.edit->DefineMantemVazio(true);
        r.edit->setText(QString::fromLatin1(c.antes));
        r.edit->DefineValor(c.valor);
        EXPECT_EQ(r.edit->text(), QString::fromLatin1(c.real));
    }
}

// Left empty, the edit shows a zero, unless it keeps an empty text empty (a field that may have no value).
TEST(EditReal, VazioAoSair) {
    for (const bool mantem : {false, true}) {
        SCOPED_TRACE(mantem);
        Janela<tEdit_Real> j;
        j.edit->DefineCasasDecimais(2);
        j.edit->DefineMantemVazio(mantem);
        j.edit->setText(QString());
        j.sai();
        EXPECT_EQ(j.edit->text(), mantem ? QString() : QStringLiteral("0,00"));
        j.edit->setFocus();
        QTest::keyClicks(j.edit, QStringLiteral("75"));
        j.sai();
        // The zero shown takes the digits after its decimals (0,0075), rounded when left.
        EXPECT_EQ(j.edit->text(), mantem ? QStringLiteral("75,00") : QStringLiteral("0,01"));
    }
}

TEST(EditReal, NotacaoCientifica) {
    Janela<tEdit_Real> j;
    j.edit->DefineNotacaoCientifica(true);
    j.edit->DefineCasasDecimais(4);
    struct Caso {
        QString inicial, teclas, esperado;
    } casos[] = {
        {QString(), QStringLiteral("E"), QStringLiteral("1###")},
        {QStringLiteral("2,"), QStringLiteral("e"), QStringLiteral("2###")},
        {QStringLiteral("2,5"), QStringLiteral("xE"), QStringLiteral("2,5###")},
        {QStringLiteral("2,5"), QStringLiteral("E-3"), QStringLiteral("2,5###-3")},
        {QStringLiteral("2,5"), QStringLiteral("E12345"), QStringLiteral("2,5###123")},
        {QStringLiteral("2,5"), QStringLiteral("E3-+"), QStringLiteral("2,5###+3")},
        {QStringLiteral("2,5"), QStringLiteral("E3,"), QStringLiteral("2,5###3")},
    };
    for (const Caso& c : casos) {
        j.edit->setText(c.inicial);
        j.edit->setCursorPosition(int(c.inicial.size()));
        QTest::keyClicks(j.edit, c.teclas);
        EXPECT_EQ(j.edit->text(), c.esperado) << c.inicial.toStdString() << " + " << c.teclas.toStdString();
    }
    EXPECT_EQ(j.edit->cursorPosition(), int(j.edit->text().size()));
    j.edit->setText(QStringLiteral("2,5###-3"));
    EXPECT_NEAR(double(j.edit->Valor()), 0.0025, 1e-15);
    // A sign typed in the mantissa changes the mantissa's sign.
    j.edit->setCursorPosition(1);
    QTest::keyClick(j.edit, Qt::Key_Minus);
    EXPECT_EQ(j.edit->text(), QStringLiteral("-2,5###-3"));
    j.edit->update();
    QCoreApplication::processEvents(); // the raised exponent is painted without trouble
}

TEST(EditReal, ApagarSelecaoEMarcador) {
    Janela<tEdit_Real> j;
    j.edit->DefineNotacaoCientifica(true);
    j.edit->DefineCasasDecimais(4);
    j.edit->setText(QStringLiteral("12345"));
    j.edit->setSelection(1, 2);
    QTest::keyClick(j.edit, Qt::Key_Delete);
    EXPECT_EQ(j.edit->text(), QStringLiteral("145"));
    EXPECT_EQ(j.edit->cursorPosition(), 1);

    // Backspace into the marker takes all of it.
    j.edit->setText(QStringLiteral("2###5"));
    j.edit->setCursorPosition(4);
    QTest::keyClick(j.edit, Qt::Key_Backspace);
    EXPECT_EQ(j.edit->text(), QStringLiteral("25"));
    EXPECT_EQ(j.edit->cursorPosition(), 1);
    // A selection ending inside the marker never leaves part of it.
    j.edit->setText(QStringLiteral("12###5"));
    j.edit->setSelection(1, 2);
    QTest::keyClick(j.edit, Qt::Key_Backspace);
    EXPECT_EQ(j.edit->text(), QStringLiteral("15"));
    // Read only: nothing is deleted.
    j.edit->setReadOnly(true);
    j.edit->setText(QStringLiteral("99"));
    j.edit->setCursorPosition(2);
    QTest::keyClick(j.edit, Qt::Key_Backspace);
    EXPECT_EQ(j.edit->text(), QStringLiteral("99"));
}

TEST(EditData, BarrasENormalizacao) {
    Janela<TEditData> j;
    int mudancas = 0;
    j.edit->OnChange() = [&](QWidget*) { ++mudancas; };
    QTest::keyClicks(j.edit, QStringLiteral("1-2-2020"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("1/2/2020"));
    QTest::keyClicks(j.edit, QStringLiteral("-/;"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("1/2/2020"));
    EXPECT_GT(mudancas, 0);
    // Left, the date is written as the program writes dates: two-digit day, the month's short name.
    j.sai();
    EXPECT_EQ(j.edit->text(), QStringLiteral("01/fev/2020"));
    EXPECT_EQ(j.edit->AsString(), QStringLiteral("01/fev/2020"));
    EXPECT_EQ(j.edit->Data(), 43862.0); // days from 30/12/1899

    j.edit->DefineTipoData(tdMesAno);
    j.edit->setText(QString());
    j.edit->setFocus();
    QTest::keyClicks(j.edit, QStringLiteral("3/2024-/"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("3/2024")); // a second separator is refused
    EXPECT_EQ(j.edit->Data(), 45352.0);                  // 1/3/2024, days from 30/12/1899
}

TEST(EditTexto, EnterEEsc) {
    Janela<TEditTexto> j;
    QTest::keyClicks(j.edit, QStringLiteral("A"));
    QTest::sendKeyEvent(QTest::Click, j.edit, Qt::Key_unknown, QStringLiteral("ç"), Qt::NoModifier);
    QTest::keyClick(j.edit, Qt::Key_Escape);
    EXPECT_EQ(j.edit->text(), QStringLiteral("Aç"));
    EXPECT_FALSE(j.edit->PressionouEnter());
    QTest::keyClick(j.edit, Qt::Key_Return);
    EXPECT_TRUE(j.edit->PressionouEnter());
    j.edit->setText(QString(300, QLatin1Char('a')));
    EXPECT_EQ(j.edit->AsString().size(), 255);
}

// A number typed as the program writes it is the number it shows: a "." that can be a thousands point stays one
// until the keys after it tell, one that cannot is the decimal comma at once; digits beyond the decimals are rounded,
// halves away from zero, when the value is read and when the edit is left; no key is dropped without a beep.
TEST(EditReal, NumerosDigitadosComoOProgramaEscreve) {
    const struct {
        const char* teclas;
        int casas;
        bool milhar;
        const char* digitado; // the text while typing
        long double valor;
        const char* deixado; // once left
    } casos[] = {
        {"1.234,56", 2, true, "1.234,56", 1234.56L, "1.234,56"},
        {"1.234,56", 2, false, "1.234,56", 1234.56L, "1234,56"},
        {"219.500", 0, true, "219.500", 219500, "219.500"},
        {"1.000.000", 2, false, "1.000.000", 1000000, "1000000,00"},
        {"250.000,5", 2, true, "250.000,5", 250000.5L, "250.000,50"},
        {"250.000,5", 0, true, "250.000,5", 250001, "250.001"},
        {"-1.234,5", 0, true, "-1.234,5", -1235, "-1.235"},
        {"1.5", 2, false, "1.5", 1.5L, "1,50"},
        {"0.25", 2, true, "0,25", 0.25L, "0,25"},
        {"12345.6", 1, false, "12345,6", 12345.6L, "12345,6"},
        {"1.2345", 4, false, "1,2345", 1.2345L, "1,2345"},
        {"1234.56", 2, true, "1.234,56", 1234.56L, "1.234,56"},
        {"1234.567", 3, true, "1.234,567", 1234.567L, "1.234,567"},
        {"123.456", 2, true, "123.456", 123456, "123.456,00"},
        {"1234567,891", 2, true, "1.234.567,891", 1234567.89L, "1.234.567,89"},
        {"23,5", 0, false, "23,5", 24, "24"},
        {"0543", 2, true, "543", 543, "543,00"},
        {"0543", 2, false, "0543", 543, "543,00"},
        {"0,125", 2, false, "0,125", 0.13L, "0,13"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.teclas) + (c.milhar ? " com pontos" : "") + ", " + std::to_string(c.casas));
        TGravadorMensagens g;
        Janela<tEdit_Real> j;
        j.edit->DefineCasasDecimais(c.casas);
        j.edit->DefinePontosDeMilhar(c.milhar);
        j.edit->setText(QString());
        QTest::keyClicks(j.edit, QString::fromLatin1(c.teclas));
        EXPECT_EQ(j.edit->text().toStdString(), c.digitado);
        EXPECT_NEAR(double(j.edit->Valor()), double(c.valor), 1e-9);
        j.sai();
        EXPECT_EQ(j.edit->text().toStdString(), c.deixado);
        EXPECT_EQ(g.Bipes, 0);
    }
    // The keypad's point is the same key: the comma where no thousands point can stand, a point where one can.
    for (const auto& [antes, depois, valor] :
         {std::tuple{"0", "25", 0.25}, std::tuple{"1", "5", 1.5}, std::tuple{"219", "500", 219500.0}}) {
        SCOPED_TRACE(std::string(antes) + " . " + depois);
        Janela<tEdit_Real> j;
        j.edit->DefineCasasDecimais(2);
        j.edit->setText(QString());
        QTest::keyClicks(j.edit, QString::fromLatin1(antes));
        QTest::keyClick(j.edit, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(j.edit, QString::fromLatin1(depois));
        EXPECT_NEAR(double(j.edit->Valor()), valor, 1e-9) << j.edit->text().toStdString();
    }
}

// A point typed that may still be the decimal one is forgotten when the text is written by anything but the keys
// (here Esc, whose form writes the field's value back): the digits typed next are grouped as a number of their own.
TEST(EditReal, PontoDigitadoEsquecidoQuandoOTextoEReescrito) {
    Janela<tEdit_Real> j;
    j.edit->DefineCasasDecimais(2);
    j.edit->DefinePontosDeMilhar(true);
    j.edit->OnKeyDown() = [&j](QWidget*, int& Tecla, Qt::KeyboardModifiers) {
        if (Tecla != Qt::Key_Escape) return;
        j.edit->setText(QString());
        Tecla = 0;
    };
    j.edit->setText(QString());
    QTest::keyClicks(j.edit, QStringLiteral("-2.599.495"));
    QTest::keyClick(j.edit, Qt::Key_Escape);
    QTest::keyClick(j.edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(j.edit, QStringLiteral("81373"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("81.373"));
    EXPECT_EQ(j.edit->Valor(), 81373);
}

// A key the edit refuses is heard: a second decimal separator (also a point after one that is already the decimal
// point), a letter, a sign in the middle of an integer, a third "/" in a date.
TEST(EditsNumericos, TeclaRecusadaBipa) {
    const struct {
        const char* teclas;
        const char* fica;
        int bipes;
    } reais[] = {
        {"1.5,", "1.5", 1}, {"1,5,", "1,5", 1}, {"1,5.", "1,5", 1}, {"12x", "12", 1}, {"1.23.", "1.23", 1},
    };
    for (const auto& c : reais) {
        SCOPED_TRACE(c.teclas);
        TGravadorMensagens g;
        Janela<tEdit_Real> j;
        j.edit->DefineCasasDecimais(2);
        j.edit->setText(QString());
        QTest::keyClicks(j.edit, QString::fromLatin1(c.teclas));
        EXPECT_EQ(j.edit->text().toStdString(), c.fica);
        EXPECT_EQ(g.Bipes, c.bipes);
    }
    TGravadorMensagens g;
    Janela<TEditInteiro> i;
    i.edit->setText(QStringLiteral("123"));
    i.edit->setCursorPosition(2);
    QTest::keyClicks(i.edit, QStringLiteral("-a,"));
    EXPECT_EQ(i.edit->text(), QStringLiteral("123"));
    EXPECT_EQ(g.Bipes, 3);
    Janela<TEditData> d;
    d.edit->setText(QString());
    QTest::keyClicks(d.edit, QStringLiteral("1-2-2020-"));
    EXPECT_EQ(d.edit->text(), QStringLiteral("1/2/2020"));
    EXPECT_EQ(g.Bipes, 4);
}
