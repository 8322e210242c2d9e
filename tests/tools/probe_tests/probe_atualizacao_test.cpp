#include "RodaProbe.h"

#include "updates/core/MarcasDeAtualizacao.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString roda(const QStringList& args) { return RodaProbe(args); }

void int32(QByteArray& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
}

// A package of one stored entry, its name block scrambled by the probe itself.
QByteArray pacote(const QString& nomeDaEntrada) {
    const QString bloco = roda({QStringLiteral("embaralha"), QStringLiteral("AtualizaQLM_001002003.OPA")})
                              .section(QLatin1Char('\n'), 0, 0)
                              .section(QLatin1Char('='), 1);
    QByteArray b = QStringLiteral("Arquivo de atualização do Orvan Vivo").toLatin1() + QByteArray("\r\n\x1a\0", 4);
    for (int v : {1, 2, 3, 0}) int32(b, v);
    int32(b, int32_t(bloco.size()));
    b += bloco.toLatin1();
    int32(b, 1);
    int32(b, int32_t(nomeDaEntrada.size()));
    b += nomeDaEntrada.toLatin1();
    int32(b, int32_t(b.size() + 4));
    b += QByteArray(1024, '\0');
    int32(b, 5);
    b += "dados";
    return b;
}

} // namespace

TEST(ProbeAtualizacao, LeEExtraiPacote) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/AtualizaQLM_001002003.OPA");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pacote(QStringLiteral("Sub\\Q.L.M. Vivo")));
    f.close();

    const QString le = roda({QStringLiteral("opa-le"), arquivo});
    EXPECT_TRUE(le.contains(QStringLiteral("maior=1\nmenor=2\ncompilacao=3\nquarto=0\n"))) << le.toStdString();
    EXPECT_TRUE(le.contains(QStringLiteral("entradas=1\nentrada=Sub/Q.L.M. Vivo;0;5\nerro=0\n"))) << le.toStdString();
    EXPECT_TRUE(roda({QStringLiteral("opa-le"), arquivo, QStringLiteral("--modulo"), QStringLiteral("Orvan Vivo")})
                    .contains(QStringLiteral("erro=917504\nerro_codigo=14\nerro_item=0\n")));

    const QString destino = pasta.path() + QStringLiteral("/Programas");
    const QString extrai = roda({QStringLiteral("opa-extrai"), arquivo, destino});
    EXPECT_TRUE(extrai.startsWith(QStringLiteral("erro=0\n"))) << extrai.toStdString();
    QFile novo(destino + QStringLiteral("/Sub/Q.L.M. Vivo"));
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    EXPECT_EQ(novo.readAll(), QByteArray("dados"));

    // A hostile name: refused with the entry's number, nothing written beside the destination.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(pacote(QStringLiteral("..\\fora")));
    f.close();
    EXPECT_TRUE(roda({QStringLiteral("opa-extrai"), arquivo, destino})
                    .startsWith(QStringLiteral("erro=1441793\nerro_codigo=22\nerro_item=1\n")));
    EXPECT_FALSE(QFile::exists(pasta.path() + QStringLiteral("/fora")));
}

// The marker with which the updater starts the statistics program again is the program's post-update case.
TEST(ProbeAtualizacao, MarcaDoAtualizadorEOCasoDepoisDaAtualizacao) {
    const QString saida = roda({QStringLiteral("linha-de-comando"), MarcaDeAtualizacaoEstatistica});
    EXPECT_TRUE(saida.startsWith(QStringLiteral("caso=pos-atualizacao\n"))) << saida.toStdString();
}
