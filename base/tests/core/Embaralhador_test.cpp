#include "base/core/Embaralhador.h"

#include <gtest/gtest.h>

TEST(Embaralhador, IdaEVoltaComTextosVariados) {
    const QString casos[] = {QString(),
                             QStringLiteral("1.1.12"),
                             QStringLiteral("/HOME/ORVAN VIVO/~~ORVAN~.%%%"),
                             QStringLiteral("ção ÃÉÕ ç ã é õ"),
                             QStringLiteral("a\tb\x01"),
                             QString(300, QLatin1Char('z')),
                             QStringLiteral("€ • ¯¨¬")};
    for (const QString& texto : casos) {
        const QString codificado = CodificaTexto(texto);
        EXPECT_GE(codificado.size(), texto.size() + 2 + 2 + 1) << texto.toStdString();
        EXPECT_EQ(DecodificaTexto(codificado), texto) << texto.toStdString();
        if (texto.size() > 3) {
            EXPECT_FALSE(codificado.contains(texto)) << "texto visível: " << texto.toStdString();
        }
    }
}

TEST(Embaralhador, MesmoTextoDuasVezesDaTextosDiferentes) {
    const QString t = QStringLiteral("C:/ORVAN/~~ORVAN~.%%%");
    QString a = CodificaTexto(t), b = CodificaTexto(t);
    for (int i = 0; i < 5 && a == b; ++i) b = CodificaTexto(t);
    EXPECT_NE(a, b);
    EXPECT_EQ(DecodificaTexto(a), DecodificaTexto(b));
}

TEST(Embaralhador, SaidaImprimivelParaTextoImprimivel) {
    // The scrambled text goes into files and INI values: it must not pick up control characters.
    const QString c = CodificaTexto(QStringLiteral("Texto comum: 123 ãé"));
    for (QChar ch : c) {
        const ushort u = ch.unicode();
        EXPECT_TRUE((u >= 32 && u <= 126) || (u >= 160 && u <= 255)) << u;
    }
}

TEST(Embaralhador, TextoQueNaoFoiEmbaralhadoNuncaLanca) {
    QString r = QStringLiteral("lixo anterior");
    DecodificaTexto(QString(), r);
    EXPECT_TRUE(r.isEmpty());
    DecodificaTexto(QStringLiteral("x"), r);
    EXPECT_TRUE(r.isEmpty());
    // A header claiming more filler than the text holds gives an empty result.
    DecodificaTexto(QStringLiteral("zz"), r);
    EXPECT_TRUE(r.isEmpty());
    for (int n = 0; n < 40; ++n) DecodificaTexto(QString(n, QChar(0x7E)), r); // garbage or empty, never a throw
}

TEST(Embaralhador, VersoesDosModulos) {
    PreparaVersoesDosModulos();
    EXPECT_EQ(DecodificaTexto(VersaoOrvan), QStringLiteral("1.1.12"));
    EXPECT_EQ(DecodificaTexto(VersaoKRQ), QStringLiteral("1.1.3"));
    EXPECT_EQ(DecodificaTexto(VersaoQLM), QStringLiteral("1.1.3"));
    EXPECT_FALSE(VersaoOrvan.contains(QStringLiteral("1.1.12")));
}

TEST(Embaralhador, NumeroParaVersao) {
    const std::pair<int, const char*> casos[] = {
        {105, "1.05"}, {112, "1.12"}, {100, "1.00"}, {9, "0.09"}, {1099, "10.99"}};
    for (auto [n, esperado] : casos) {
        QString t;
        NumeroParaVersao(n, t);
        EXPECT_EQ(t, QString::fromLatin1(esperado)) << n;
    }
}

TEST(Embaralhador, CodigoDeVersaoNoveDigitos) {
    EXPECT_EQ(CodigoDeVersao(1, 1, 12), QStringLiteral("001001012"));
    EXPECT_EQ(CodigoDeVersao(999, 0, 7), QStringLiteral("999000007"));
    EXPECT_TRUE(CodigoDeVersao(1000, 0, 0).isEmpty());
    EXPECT_TRUE(CodigoDeVersao(1, -1, 0).isEmpty());
}
