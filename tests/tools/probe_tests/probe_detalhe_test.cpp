#include "RodaProbe.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Fifteen offers whose price is near exp(10 + 0,01 A + 0,1 B - 0,005 C).
QString amostra(const QTemporaryDir& dir) {
    const QString caminho = dir.filePath(QStringLiteral("amostra.csv"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write("A;B;C;Y\n");
    for (int i = 0; i < 15; ++i) {
        const long double a = 45 + 9 * i, b = 1 + i % 4, c = 2 + (7 * i) % 30;
        const long double y = std::exp(10 + 0.01L * a + 0.1L * b - 0.005L * c + 0.05L * std::sin(3.7L * i + 1));
        f.write(QStringLiteral("%1;%2;%3;%4\n")
                    .arg(double(a))
                    .arg(double(b))
                    .arg(double(c))
                    .arg(double(y), 0, 'f', 0)
                    .toUtf8());
    }
    return caminho;
}

// The lines of each model block that belong to the fit alone: its record's variance and the model panel's formulas.
QStringList doAjuste(const QStringList& linhas) {
    QStringList r;
    for (const QString& l : linhas)
        for (const char* chave : {"modelo=", "correlacao=", "f_calculado=", "regressores=", "variancia=",
                                  "formula_media=", "formula_moda="})
            if (l.startsWith(QLatin1String(chave))) r << l;
    return r;
}

} // namespace

// The search runs before the property is given: what the detail prints of each model's fit, its record's residual
// variance and the constants of the mean and mode formulas are those of a search with the property.
TEST(ProbeDetalhe, SemDadosDoAvaliandoOAjusteEOMesmo) {
    QTemporaryDir dir;
    const QString csv = amostra(dir);
    const QStringList sem =
        LinhasDoProbe({QStringLiteral("detalhe"), csv, QStringLiteral("--dependente"), QStringLiteral("Y")});
    const QStringList com =
        LinhasDoProbe({QStringLiteral("detalhe"), csv, QStringLiteral("--dependente"), QStringLiteral("Y"),
                       QStringLiteral("--avaliando"), QStringLiteral("A=80,B=2,C=10")});
    ASSERT_EQ(valorDe(sem, QStringLiteral("linhas")), QStringLiteral("50"));
    EXPECT_EQ(valorDe(sem, QStringLiteral("valor_avaliado")), QStringLiteral("« sem dados »"));
    EXPECT_EQ(valorDe(sem, QStringLiteral("precisao")), QString());
    EXPECT_EQ(doAjuste(sem).join(QLatin1Char('\n')).toStdString(), doAjuste(com).join(QLatin1Char('\n')).toStdString());
    int variancias = 0;
    for (const QString& l : sem)
        if (l.startsWith(QLatin1String("variancia="))) {
            ++variancias;
            bool ok = false;
            const double v = l.mid(10).toDouble(&ok);
            EXPECT_TRUE(ok && std::isfinite(v) && v > 0) << l.toStdString();
        }
    EXPECT_EQ(variancias, 50);
}
