// The report road from the shell: a small sheet (12 rows, area and rooms explaining the price, the property
// under appraisal filled in) searched, a model chosen, the report written and the sheet saved with it.
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "RodaProbe.h"

namespace {
const QString& Amostra = AmostraDoLaudo;
}


TEST(ProbeLaudoDoArquivo, EscolheOModeloEscreveOLaudoEGrava) {
    QTemporaryDir dir;
    for (const QString& n : {QStringLiteral("1"), QStringLiteral("2")}) {
        SCOPED_TRACE(n.toStdString());
        const QString saida = dir.filePath(QStringLiteral("saida") + n + QStringLiteral(".Qv3"));
        int codigo = -1;
        const QStringList linhas =
            LinhasDoProbe({QStringLiteral("laudo"), Amostra, saida, QStringLiteral("--modelo"), n}, &codigo);
        ASSERT_EQ(codigo, 0) << linhas.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(valorDe(linhas, QStringLiteral("modelo")), n);
        EXPECT_EQ(valorDe(linhas, QStringLiteral("laudo")), QStringLiteral("Laudo 1"));
        // The mode's default items, in their default order; the value formation (33) among them.
        const QStringList itens = valorDe(linhas, QStringLiteral("itens")).split(QLatin1Char(','));
        EXPECT_EQ(itens.first(), QStringLiteral("1"));
        EXPECT_TRUE(itens.contains(QStringLiteral("33")));
        // The single charts of the sample and the residuals are written too.
        for (const char* grafico : {"41", "44", "52", "54", "56"}) EXPECT_TRUE(itens.contains(QLatin1String(grafico)));
        bool ok = false;
        const double valor = valorDe(linhas, QStringLiteral("valor")).toDouble(&ok);
        EXPECT_TRUE(ok);
        // A property of 130 m² and 3 rooms in a sample priced about 1 500 per m² plus 20 000 per room.
        EXPECT_GT(valor, 200000.0);
        EXPECT_LT(valor, 300000.0);

        const QStringList lido = LinhasDoProbe({QStringLiteral("planilha-le"), saida});
        EXPECT_EQ(valorDe(lido, QStringLiteral("laudos")), QStringLiteral("1"));
        EXPECT_EQ(valorDe(lido, QStringLiteral("laudo.0")), QStringLiteral("Laudo 1"));
        EXPECT_EQ(valorDe(lido, QStringLiteral("pesquisa")), QStringLiteral("1"));
        EXPECT_EQ(valorDe(lido, QStringLiteral("linhas")), QStringLiteral("12"));
    }
}

// A saved report is kept and the new one takes the next free name.
TEST(ProbeLaudoDoArquivo, UmSegundoLaudoTomaOProximoNome) {
    QTemporaryDir dir;
    const QString primeira = dir.filePath(QStringLiteral("a.Qv3")), segunda = dir.filePath(QStringLiteral("b.Qv3"));
    ASSERT_EQ(valorDe(LinhasDoProbe({QStringLiteral("laudo"), Amostra, primeira}), QStringLiteral("laudo")),
              QStringLiteral("Laudo 1"));
    EXPECT_EQ(valorDe(LinhasDoProbe({QStringLiteral("laudo"), primeira, segunda}), QStringLiteral("laudo")),
              QStringLiteral("Laudo 2"));
    const QStringList lido = LinhasDoProbe({QStringLiteral("planilha-le"), segunda});
    EXPECT_EQ(valorDe(lido, QStringLiteral("laudos")), QStringLiteral("2"));
    EXPECT_EQ(valorDe(lido, QStringLiteral("laudo.1")), QStringLiteral("Laudo 2"));
}

TEST(ProbeLaudoDoArquivo, ErrosDeUso) {
    QTemporaryDir dir;
    const QString saida = dir.filePath(QStringLiteral("s.Qv3"));
    struct Caso {
        QStringList args;
        int codigo;
        QString erro;
    } casos[] = {
        {{QStringLiteral("laudo"), Amostra}, 2, QStringLiteral("uso: laudo ENTRADA.Qv3 SAIDA.Qv3 [--modelo N]")},
        {{QStringLiteral("laudo"), Amostra, saida, QStringLiteral("--modelo"), QStringLiteral("0")},
         2,
         QStringLiteral("modelo")},
        {{QStringLiteral("laudo"), Amostra, saida, QStringLiteral("--modelo"), QStringLiteral("1,5")},
         2,
         QStringLiteral("modelo")},
        {{QStringLiteral("laudo"), Amostra, saida, QStringLiteral("--modelo"), QStringLiteral("50")},
         1,
         QStringLiteral("modelo")},
        {{QStringLiteral("laudo"), dir.filePath(QStringLiteral("nada.Qv3")), saida}, 1, QStringLiteral("arquivo")},
    };
    for (const Caso& c : casos) {
        int codigo = -1;
        const QStringList linhas = LinhasDoProbe(c.args, &codigo);
        EXPECT_EQ(codigo, c.codigo) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(valorDe(linhas, QStringLiteral("erro")).startsWith(c.erro))
            << linhas.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_FALSE(QFile::exists(saida));
}

// A file cut short reads as its sheet with the window's warning, which says what went with the end of the file and
// that the property under appraisal was read; the whole file has no warning. A cut file's format code is an older
// form's, so the warning is what tells them apart.
TEST(ProbeLaudoDoArquivo, ArquivoCortadoTemAviso) {
    QTemporaryDir dir;
    QFile inteiro(Amostra);
    ASSERT_TRUE(inteiro.open(QIODevice::ReadOnly));
    const QByteArray bytes = inteiro.readAll();
    const QString cortado = dir.filePath(QStringLiteral("cortado.Qv3"));
    QFile c(cortado);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.write(bytes.left(bytes.size() / 2));
    c.close();
    const QStringList lido = LinhasDoProbe({QStringLiteral("planilha-le"), cortado});
    EXPECT_EQ(valorDe(lido, QStringLiteral("linhas")), QStringLiteral("12"));
    const QString aviso = valorDe(lido, QStringLiteral("aviso"));
    EXPECT_TRUE(aviso.contains(QStringLiteral("está incompleto"))) << lido.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("objeto sob avaliação"))) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains(QLatin1Char('\n')));
    EXPECT_EQ(valorDe(LinhasDoProbe({QStringLiteral("planilha-le"), Amostra}), QStringLiteral("aviso")),
              QStringLiteral("<ausente>"));
}
