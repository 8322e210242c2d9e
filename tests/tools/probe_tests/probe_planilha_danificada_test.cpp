// A sheet file whose counts were damaged is read as the damaged file it is, never as another sheet.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "RodaProbe.h"

// The column count set to 0 left the rows and the property list to be read from the columns' bytes: a sheet of rows
// without columns came out, said to be read. The sheet's excerpt keeps its own offset, which such a reading misses.
TEST(ProbePlanilhaDanificada, ContagemDeColunasQueNaoCabeEhDita) {
    QFile original(AmostraDoLaudo);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray intacto = original.readAll();
    const qsizetype colunas = 31 + uint8_t(intacto[30]); // after the header and the notes
    ASSERT_EQ(valorDe(LinhasDoProbe({QStringLiteral("planilha-le"), AmostraDoLaudo}), QStringLiteral("colunas")),
              QString::number(uint8_t(intacto[colunas])));
    QTemporaryDir dir;
    for (const int contagem : {0, 1, 2}) {
        SCOPED_TRACE(contagem);
        QByteArray danificado = intacto;
        danificado[colunas] = char(contagem);
        const QString arquivo = dir.filePath(QStringLiteral("danificado.Qv3"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(danificado);
        }
        int codigo = -1;
        const QStringList linhas = LinhasDoProbe({QStringLiteral("planilha-le"), arquivo}, &codigo);
        EXPECT_EQ(codigo, 1) << linhas.join('\n').toStdString();
        EXPECT_TRUE(valorDe(linhas, QStringLiteral("erro")).contains(QStringLiteral("Estrutura de leitura inválida")))
            << linhas.join('\n').toStdString();
        EXPECT_EQ(valorDe(linhas, QStringLiteral("colunas")), QStringLiteral("<ausente>")) << "no sheet is printed";
    }
}
