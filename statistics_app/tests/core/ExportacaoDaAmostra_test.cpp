#include "statistics_app/core/ExportacaoDaAmostra.h"

#include "platform/texto/Windows1252.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ExportacaoDaAmostra, NomeESeparadorPelaExtensao) {
    struct Caso {
        const char* nome;
        const char* gravado;
        QChar separador;
    };
    for (const Caso& c :
         {Caso{"/d/amostra.csv", "/d/amostra.CSV", ';'}, Caso{"/d/amostra.Csv", "/d/amostra.CSV", ';'},
          Caso{"/d/amostra.txt", "/d/amostra.TXT", '\t'}, Caso{"/d/amostra.Qv3", "/d/amostra.TXT", '\t'},
          Caso{"/d/v1.2/amostra", "/d/v1.2/amostra.TXT", '\t'}}) {
        SCOPED_TRACE(c.nome);
        QChar s;
        EXPECT_EQ(NomeDaExportacao(c.nome, s), c.gravado);
        EXPECT_EQ(s, c.separador);
    }
}

// Three columns with data down to row 10, one row disabled: 11 lines of 3 values each.
struct Amostra {
    TGridOrvanDados grade;
    Amostra() {
        grade.DefineColCount(6);
        grade.DefineRowCount(20);
        const QStringList nomes = {"Área", "Bairro", "Valor"};
        for (int c = 1; c <= 3; ++c) grade.DefineCelula(c, 0, nomes[c - 1]);
        for (int r = 1; r <= 10; ++r) {
            grade.DefineCelula(1, r, QString::number(r * 10));
            grade.DefineCelula(2, r, QStringLiteral("Centro"));
            grade.DefineCelula(3, r, QStringLiteral("%1,5").arg(r));
        }
        // What the grid keeps as it is edited and the file reader sets.
        grade.DefineUltimaColunaUsada(3);
        grade.DefineUltimaLinhaUsada(10);
    }
};

TEST(ExportacaoDaAmostra, TodasAsLinhasEColunasComDados) {
    Amostra a;
    const QString texto = DeWindows1252(TextoDaAmostra(a.grade, ';'));
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 12); // 11 lines and what follows the last CR LF
    EXPECT_EQ(linhas[0], "Área;Bairro;Valor");
    EXPECT_EQ(linhas[10], "100;Centro;10,5");
    EXPECT_TRUE(linhas[11].isEmpty());
    for (int i = 0; i < 11; ++i) EXPECT_EQ(linhas[i].count(';'), 2) << i;
}

TEST(ExportacaoDaAmostra, CampoComSeparadorAspasOuQuebraVaiEntreAspas) {
    Amostra a;
    a.grade.DefineCelula(2, 1, QStringLiteral("Centro; Norte"));
    a.grade.DefineCelula(2, 2, QStringLiteral("Rua \"A\""));
    a.grade.DefineCelula(2, 3, QStringLiteral("linha 1\r\nlinha 2"));
    a.grade.DefineCelula(2, 4, QStringLiteral("sem\ttab no csv"));
    const QStringList csv = DeWindows1252(TextoDaAmostra(a.grade, ';')).split(QStringLiteral("\r\n"));
    EXPECT_EQ(csv[1], "10;\"Centro; Norte\";1,5");
    EXPECT_EQ(csv[2], "20;\"Rua \"\"A\"\"\";2,5");
    EXPECT_EQ(csv[3], "30;\"linha 1");
    EXPECT_EQ(csv[5], "40;sem\ttab no csv;4,5");
    const QStringList txt = DeWindows1252(TextoDaAmostra(a.grade, '\t')).split(QStringLiteral("\r\n"));
    EXPECT_EQ(txt[1], "10\tCentro; Norte\t1,5");
    EXPECT_EQ(txt[5], "40\t\"sem\ttab no csv\"\t4,5");
}

TEST(ExportacaoDaAmostra, GravaComONomeDaExtensaoOuFalha) {
    QTemporaryDir dir;
    Amostra a;
    QString gravado;
    ASSERT_TRUE(ExportaAmostra(a.grade, dir.filePath("amostra.csv"), &gravado));
    EXPECT_EQ(gravado, dir.filePath("amostra.CSV"));
    QFile f(gravado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith(QByteArray("\xC1rea;Bairro;Valor\r\n")));
    EXPECT_FALSE(ExportaAmostra(a.grade, dir.filePath("não existe/amostra.txt")));
}

} // namespace
