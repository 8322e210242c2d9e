/*
 * Runs the probe's equacoes and relatorio-vazio sub-commands and checks what they print and write.
 * The equation tests put a small CSV sample in a temporary folder, have a model fitted to it, and
 * compare the printed formulas, or numbers read back out of them, with results known from the
 * mathematics. The report tests have an RTF file written and look for its parts, first in the raw
 * bytes and then, where LibreOffice is installed, in the text converted from it. Each test makes
 * its own folder, so none depends on files left by another.
 */
#include "RodaProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QString roda(const QStringList& args, int* codigo = nullptr) { return RodaProbe(args, codigo); }

// ln Y = 1,5 + 0,5 A - 0,5 / B exactly, so that the fitted coefficients come out as those figures.
QString amostra(const QTemporaryDir& dir) {
    const QString caminho = dir.filePath(QStringLiteral("amostra.csv"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write("A;B;Y\n");
    const int as[] = {0, 2, 4, 6, 8};
    const int bs[] = {1, 2, 1, 2, 1};
    // Seventeen significant digits let each double be read back unchanged, so the text adds no
    // error to the fit. The first row has A = 0 and B = 1, so ln Y = 1,5 - 0,5 = 1 and Y is e.
    for (int i = 0; i < 5; ++i)
        f.write(QStringLiteral("%1;%2;%3\n")
                    .arg(as[i])
                    .arg(bs[i])
                    .arg(double(std::exp(1.5L + 0.5L * as[i] - 0.5L / bs[i])), 0, 'g', 17)
                    .toUtf8());
    return caminho;
}

} // namespace

TEST(ProbeLaudo, EquacoesDoModeloAjustado) {
    QTemporaryDir dir;
    const QStringList linhas = roda({QStringLiteral("equacoes"), amostra(dir), QStringLiteral("--dependente"),
                                     QStringLiteral("Y"), QStringLiteral("--codigos"), QStringLiteral("Y=2,B=8")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With the codes given for Y and B the model has Ln(Y) and 1/B, while A, given none, enters as
    // it is. The G forms solve for Y: the negative term in B becomes the divisor, and the constant
    // becomes e^1,5 = 4,48168..., expected as 4,4816, cut at the fourth decimal and not rounded
    // up.
    const QStringList esperado = {
        QStringLiteral("variavel=[Valor Homogeneizado] = [A] × [B]"),
        QStringLiteral("F1=[Y] = EXP{ 1,5000 +0,5000×[A] -0,5000/[B] }"),
        QStringLiteral("F2=Ln(Y) = 1,5000 +0,5000×V1 -0,5000/V2"),
        QStringLiteral("F3=Ln([Y]) = b0 + b1×[A] - b2/[B]"),
        QStringLiteral("F4=Ln([Y]) = 1,5000 +0,5000×[A] -0,5000/[B]"),
        QStringLiteral("F5=Ln([Y]) = 1,5000 +0,5000×[A] -0,5000/[B]"),
        QStringLiteral("F6=Ln([Y]) = 1,5000 +0,5000×[A] -0,5000/[B]"),
        QStringLiteral("F7=Ln([Y]) = 1,5000 +0,5000×[A] -0,5000/[B]"),
        QStringLiteral("G1=[Y] = {4,4816 × Exp(0,5000×V1) } ÷ {Exp(0,5000/V2) }"),
        QStringLiteral("G2=[Y] = {Exp( b0) × Exp( b1×[A]) } ÷ {Exp( b2/[B]) }"),
        QStringLiteral("G3=[Y] = {4,4816 × Exp(0,5000×[A]) } ÷ {Exp(0,5000/[B]) }"),
        QStringLiteral("G4=[Y] = {4,4816 × Exp(0,5000×[A]) } ÷ {Exp(0,5000/[B]) }"),
        QStringLiteral("G5=[Y] = {4,4816 × Exp(0,5000×[A]) } ÷ {Exp(0,5000/[B]) }"),
        QStringLiteral("G6=[Y] = {4,4816 × Exp(0,5000×[A]) } ÷ {Exp(0,5000/[B]) }"),
    };
    EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), esperado.join(QLatin1Char('\n')).toStdString());
    int codigo = 0;
    // The sample has no column Z, so there is no dependent variable to fit.
    roda({QStringLiteral("equacoes"), amostra(dir), QStringLiteral("--dependente"), QStringLiteral("Z")}, &codigo);
    EXPECT_NE(codigo, 0);
}

// A sample off the exact curve, so that the residual variance and with it each estimate's constant is not 0.
TEST(ProbeLaudo, EquacoesDaEstimativaEscolhida) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("ruido.csv"));
    {
        // The inner block closes the file, and so flushes its rows, before the probe has to read
        // them.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A;Y\n0;10\n1;12\n2;11\n3;18\n4;16\n5;25\n");
    }
    // The constant of b0 as F7 writes it ("Ln([Y]) = c +..."), and the factor e^|c| of G6.
    auto constantes = [&](const QString& estimativa, double& linear, double& fator) {
        const QString saida =
            roda({QStringLiteral("equacoes"), caminho, QStringLiteral("--dependente"), QStringLiteral("Y"),
                  QStringLiteral("--codigos"), QStringLiteral("Y=2"), QStringLiteral("--estimativa"), estimativa});
        for (const QString& l : saida.split(QLatin1Char('\n'))) {
            if (l.startsWith(QStringLiteral("F7=Ln([Y]) = ")))
                linear =
                    l.mid(13).section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            // Here the prefix has 9 characters and the first word looks like "{4,4816", so the
            // brace has to go as well.
            if (l.startsWith(QStringLiteral("G6=[Y] = ")))
                fator = l.mid(9)
                            .section(QLatin1Char(' '), 0, 0)
                            .remove(QLatin1Char('{'))
                            .replace(QLatin1Char(','), QLatin1Char('.'))
                            .toDouble();
        }
    };
    // A line that is not found leaves its variable at 0, and equal zeros fail the strict
    // comparisons below.
    double mediana = 0, media = 0, moda = 0, fMediana = 0, fMedia = 0, fModa = 0;
    constantes(QStringLiteral("mediana"), mediana, fMediana);
    constantes(QStringLiteral("media"), media, fMedia);
    constantes(QStringLiteral("moda"), moda, fModa);
    // mean = b0 + s²/2 and mode = b0 - s²: the mean lies above the median by half of what the mode lies below it.
    EXPECT_GT(media, mediana);
    EXPECT_LT(moda, mediana);
    // Each constant is printed with four decimals. If all three are positive and cut, each loses
    // less than 1e-4, and the two sides can differ by up to 1.5e-4.
    EXPECT_NEAR(media - mediana, (mediana - moda) / 2, 2e-4);
    // The tolerance grows with f because a small error d in the exponent changes the exponential
    // by about d times its value.
    for (auto [c, f] : {std::pair{mediana, fMediana}, {media, fMedia}, {moda, fModa}})
        EXPECT_NEAR(f, std::exp(std::fabs(c)), 2e-4 * f) << c;

    int codigo = 0;
    // Each list is added to a command that is otherwise complete: a value that is none of the
    // three estimates, a misspelt option, and an option without its value.
    for (const QStringList& errada : {QStringList{QStringLiteral("--estimativa"), QStringLiteral("mediano")},
                                      QStringList{QStringLiteral("--estimativas"), QStringLiteral("moda")},
                                      QStringList{QStringLiteral("--codigos")}}) {
        SCOPED_TRACE(errada.join(' ').toStdString());
        const QString saida =
            roda(QStringList{QStringLiteral("equacoes"), caminho, QStringLiteral("--dependente"), QStringLiteral("Y")} +
                     errada,
                 &codigo);
        EXPECT_NE(codigo, 0);
        EXPECT_TRUE(saida.startsWith(QStringLiteral("erro="))) << saida.toStdString();
    }
}

TEST(ProbeLaudo, RelatorioVazioPeloEscritorDeLaudos) {
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("laudo.rtf"));
    EXPECT_EQ(roda({QStringLiteral("relatorio-vazio"), rtf}).toStdString(), "gerado=1\nitens=LDTA~,LTRT~\ngravado=1\n");
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    EXPECT_TRUE(dados.startsWith("{\\rtf1"));
    // The bookmarks include the two items that the command printed, so the list it reports and the
    // file it writes are checked against each other.
    for (const char* marca :
         {"{\\*\\bkmkstart LDIP}", "{\\*\\bkmkstart LDTA~CT}", "{\\*\\bkmkend LTRT~}", "{\\header ", "{\\footer "})
        EXPECT_TRUE(dados.contains(marca)) << marca;
}

// A word processor, where one is installed, opens the report with the items' texts in place.
TEST(ProbeLaudo, RelatorioAbreNoProcessadorDeTexto) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice ausente";
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("laudo.rtf"));
    ASSERT_EQ(roda({QStringLiteral("relatorio-vazio"), rtf}).toStdString(), "gerado=1\nitens=LDTA~,LTRT~\ngravado=1\n");
    QProcess p;
    // A profile inside the temporary folder keeps this run apart from a LibreOffice that is
    // already open, which would otherwise take over the request, and from the user's own settings.
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                      QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("perfil")).toString(),
                      QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                      QStringLiteral("--outdir"), dir.filePath(QStringLiteral("saida")), rtf});
    ASSERT_TRUE(p.waitForFinished(180000));
    // The converter keeps the base name, so laudo.rtf comes out as laudo.txt in the output folder.
    QFile txt(dir.filePath(QStringLiteral("saida/laudo.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(txt.readAll());
    for (const char* t : {"Informações do usuário", "Avaliação por estatística inferencial.", "Resumo técnico",
                          "Imóvel residencial urbano."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}
