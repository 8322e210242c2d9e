#include "platform/impressora/ui/Impressora.h"
#include "platform/processos/AreaDeTransferencia.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <gtest/gtest.h>

TEST(AreaDeTransferencia, ParesEmOrdemEParadaNoVazio) {
    ColocaNaAreaDeTransferencia({{QStringLiteral("text/plain"), QByteArray("a\tb")},
                                 {QStringLiteral("application/x-orvan-planilha"), QByteArray("\x00\x01", 2)},
                                 {QStringLiteral("text/rtf"), QByteArray()},
                                 {QStringLiteral("text/html"), QByteArray("<b>x</b>")}});
    QStringList formatos;
    ListaFormatosAreaDeTransferencia(formatos);
    EXPECT_TRUE(formatos.contains(QStringLiteral("text/plain")));
    EXPECT_TRUE(formatos.contains(QStringLiteral("application/x-orvan-planilha")));
    EXPECT_FALSE(formatos.contains(QStringLiteral("text/html"))); // after the empty block: not placed
    QByteArray fluxo("pre");
    LeDaAreaDeTransferencia(QStringLiteral("application/x-orvan-planilha"), fluxo);
    EXPECT_EQ(fluxo, QByteArray("pre\x00\x01", 5));
    LeDaAreaDeTransferencia(QStringLiteral("text/rtf"), fluxo);
    EXPECT_EQ(fluxo.size(), 5);

    // An empty first block leaves the clipboard empty.
    ColocaNaAreaDeTransferencia(
        {{QStringLiteral("text/plain"), QByteArray()}, {QStringLiteral("text/html"), QByteArray("x")}});
    ListaFormatosAreaDeTransferencia(formatos);
    EXPECT_TRUE(formatos.isEmpty());
}

TEST(Impressora, PdfContaComoPadraoSemImpressoras) {
    QString avisado;
    EXPECT_TRUE(SondaImpressora([&](const QString& m) { avisado = m; }));
    EXPECT_TRUE(avisado.isEmpty());
    ASSERT_NE(Impressora, nullptr);
    ASSERT_NE(Impressora->Impressora(), nullptr);
    EXPECT_EQ(Impressora->Modo, 2);
    EXPECT_EQ(Impressora->Margens[2], 25.0);
}

TEST(Impressora, Mensagem) {
    const QStringList linhas = MensagemSemImpressora().split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 11);
    EXPECT_EQ(linhas[0], QString(29, QLatin1Char(' ')) + QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(linhas[1], QString(25, QLatin1Char(' ')) + QString(16, QChar(0xAF)));
    EXPECT_EQ(linhas[4], QStringLiteral("ou não está em condições de ser usada. "));
    EXPECT_EQ(linhas[9], QStringLiteral("Este programa será fechado agora"));
    EXPECT_EQ(linhas[10], QString(37, QChar(0xAF)));
}
