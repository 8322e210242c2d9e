#include "RodaProbe.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A Real48 of a positive whole number: exponent byte biased by 129, then the 39-bit fraction after the hidden 1.
QByteArray r48(int v) {
    int e = 0;
    while ((v >> (e + 1)) > 0) ++e;
    const quint64 fracao = (quint64(v) << (39 - e)) & ((quint64(1) << 39) - 1);
    QByteArray b(6, '\0');
    b[0] = char(e + 129);
    for (int i = 0; i < 5; ++i) b[1 + i] = char((fracao >> (8 * i)) & 0xFF);
    return b;
}

} // namespace

// An older sheet that holds more than its counts describe (six bytes put in among its values) opens, as the window
// opens it, with the warning that it is damaged; the same file whole opens without one.
TEST(ProbePlanilhaAntiga, ArquivoMaiorQueSuasContagensTemAviso) {
    QByteArray f = QByteArray(18, '\0') + QByteArray("\r\nSISTEMA ORVAN2\n\x1A") + QByteArray("Valor       ") + r48(2) +
                   r48(3) + QByteArray("X1          X2          ") + QByteArray(12, ' ');
    const qsizetype segundaLinha = f.size() + 18;
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 2; ++j) f += r48(1000 * i + j);
    for (int j = 0; j <= 2; ++j) f += QByteArray(60, 'd') + r48(1);
    QTemporaryDir dir;
    const struct {
        const char* nome;
        QByteArray bytes;
        int avisos;
    } casos[] = {{"inteiro", f, 0}, {"seis bytes a mais", QByteArray(f).insert(segundaLinha, r48(7)), 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = dir.filePath(QStringLiteral("AMOSTRA.INF"));
        {
            QFile a(arquivo);
            ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
            a.write(c.bytes);
        }
        int codigo = -1;
        const QStringList linhas = LinhasDoProbe({QStringLiteral("planilha-le"), arquivo}, &codigo);
        EXPECT_EQ(codigo, 0);
        EXPECT_EQ(valorDe(linhas, QStringLiteral("formato")), QStringLiteral("4"));
        EXPECT_EQ(valorDe(linhas, QStringLiteral("linhas")), QStringLiteral("3"));
        const QStringList avisos = linhas.filter(QRegularExpression(QStringLiteral("^aviso=")));
        ASSERT_EQ(avisos.size(), c.avisos) << linhas.join('\n').toStdString();
        if (c.avisos) EXPECT_TRUE(avisos[0].contains(QStringLiteral(" tem 6 bytes além "))) << avisos[0].toStdString();
    }
}
