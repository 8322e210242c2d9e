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

QString roda(const QStringList& args, int* codigo = nullptr) {
    QProcess p;
    p.start(QStringLiteral(ORVAN_PROBE), args);
    p.waitForFinished(30000);
    if (codigo) *codigo = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// ln Y = 1,5 + 0,5 A - 0,5 / B exactly, so that the fitted coefficients come out as those figures.
QString amostra(const QTemporaryDir& dir) {
    const QString caminho = dir.filePath(QStringLiteral("amostra.csv"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write("A;B;Y\n");
    const int as[] = {0, 2, 4, 6, 8};
    const int bs[] = {1, 2, 1, 2, 1};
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
        QStringLiteral("G2=[Y] = { b0 × Exp( b1×[A]) } ÷ {Exp( b2/[B]) }"),
        QStringLiteral("G3=[Y] = {4,4816 × Exp(0,5000×[A]) } ÷ {Exp(0,5000/[B]) }"),
        QStringLiteral("G4=[Y] = {4,4816 × Exp(0,5000×[A]) } ÷ {Exp(0,5000/[B]) }"),
        QStringLiteral("G5=[Y] = {4,4816 × Exp(0,5000×[A]) } ÷ {Exp(0,5000/[B]) }"),
        QStringLiteral("G6=[Y] = {4,4816 × Exp(0,5000×[A]) } ÷ {Exp(0,5000/[B]) }"),
    };
    EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), esperado.join(QLatin1Char('\n')).toStdString());
    int codigo = 0;
    roda({QStringLiteral("equacoes"), amostra(dir), QStringLiteral("--dependente"), QStringLiteral("Z")}, &codigo);
    EXPECT_NE(codigo, 0);
}

TEST(ProbeLaudo, RelatorioVazioPeloEscritorDeLaudos) {
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("laudo.rtf"));
    EXPECT_EQ(roda({QStringLiteral("relatorio-vazio"), rtf}).toStdString(), "gerado=1\nitens=LDTA~,LTRT~\ngravado=1\n");
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    EXPECT_TRUE(dados.startsWith("{\\rtf1"));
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
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                      QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("perfil")).toString(),
                      QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                      QStringLiteral("--outdir"), dir.filePath(QStringLiteral("saida")), rtf});
    ASSERT_TRUE(p.waitForFinished(180000));
    QFile txt(dir.filePath(QStringLiteral("saida/laudo.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(txt.readAll());
    for (const char* t : {"Informações do usuário", "Avaliação por estatística inferencial.", "Resumo técnico",
                          "Imóvel residencial urbano."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}
