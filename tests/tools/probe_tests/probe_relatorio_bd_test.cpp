// The report configuration's probe sub-commands from the shell: the database layout read, defaulted, sampled and
// written back; the header and footer file commands; the report deletion dialog.
#include "RodaProbe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Writes the bytes as given, without changing line ends. The file is closed on return, so a probe
// started afterwards finds it complete.
void grava(const QString& c, const QByteArray& b) {
    QFile f(c);
    if (f.open(QIODevice::WriteOnly)) f.write(b);
}
} // namespace

TEST(ProbeRelatorioBD, LeGravaEExemplo) {
    QTemporaryDir d;
    const QString cnf = d.filePath(QStringLiteral("c.cnf"));
    // Some values are meant to be corrected on reading: FDATB=9 comes out as esquerda, and
    // TDFC_Tam=0 as size 10. TDFC_Sty=21 is 16 + 4 + 1, of which 5 remains.
    grava(cnf, "[Layout]\r\nTDATB=2\r\nFDATB=9\r\nTDFC_Tam=0\r\nTDFC_Sty=21\r\nFDTR=1\r\nOGRIC=0\r\n");
    const QString saida = d.filePath(QStringLiteral("s.cnf"));
    // The output file already holds another section, which the write has to leave in place; the
    // last check of this test looks for it.
    grava(saida, "[KRQ_recentes]\r\nBD1=Casas\r\n");
    int codigo = -1;
    const QStringList l = LinhasDoProbe({QStringLiteral("relatorio-bd"), cnf, QStringLiteral("--fontes"),
                                         QStringLiteral("Arial"), QStringLiteral("--vista"), QStringLiteral("1"),
                                         QStringLiteral("--exemplo"), QStringLiteral("--grava"), saida},
                                        &codigo);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(valorDe(l, QStringLiteral("TDFC")), QStringLiteral("Arial|10|5|0|16777215"));
    EXPECT_EQ(valorDe(l, QStringLiteral("TDFD")), QStringLiteral("Tahoma|11|1|0|16777215"));
    EXPECT_EQ(valorDe(l, QStringLiteral("FDFI")), QStringLiteral("Arial|10|0|0|16513761"));
    EXPECT_EQ(valorDe(l, QStringLiteral("TDATB")), QStringLiteral("direita"));
    EXPECT_EQ(valorDe(l, QStringLiteral("FDATB")), QStringLiteral("esquerda"));
    EXPECT_EQ(valorDe(l, QStringLiteral("FDTR")), QStringLiteral("1"));
    // The input has no FDCB key, so this is a default, 0x808080 in hexadecimal.
    EXPECT_EQ(valorDe(l, QStringLiteral("FDCB")), QStringLiteral("8421504"));
    EXPECT_EQ(valorDe(l, QStringLiteral("OGRIC")), QStringLiteral("0"));
    EXPECT_EQ(valorDe(l, QStringLiteral("exemplo")), QStringLiteral("fichas|1|0|1"));
    int flags = 0;
    // Each comparison adds 1 when true, so this counts the lines whose value is a plain 0 or 1,
    // FDTR and OGRIC among them. The check is a lower bound, so further flags do not break it.
    for (const QString& x : l) flags += x.endsWith(QLatin1String("=0")) || x.endsWith(QLatin1String("=1"));
    EXPECT_GE(flags, 23);

    // Reads back what the first command wrote, with defaults asked for the table only: TDATB goes
    // from direita to centro, while FDTR is still 1.
    const QStringList r =
        LinhasDoProbe({QStringLiteral("relatorio-bd"), saida, QStringLiteral("--padrao"), QStringLiteral("tabela")});
    EXPECT_EQ(valorDe(r, QStringLiteral("TDATB")), QStringLiteral("centro"));
    EXPECT_EQ(valorDe(r, QStringLiteral("FDATB")), QStringLiteral("esquerda"));
    EXPECT_EQ(valorDe(r, QStringLiteral("FDTR")), QStringLiteral("1"));
    QFile s(saida);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_TRUE(s.readAll().contains("BD1=Casas"));
}

TEST(ProbeRelatorioBD, OpcaoDesconhecidaEErro) {
    int codigo = 0;
    const QStringList l = LinhasDoProbe(
        {QStringLiteral("relatorio-bd"), QStringLiteral("x.cnf"), QStringLiteral("--vista"), QStringLiteral("3")},
        &codigo);
    EXPECT_NE(codigo, 0);
    // The text <ausente> is what valorDe gives for a key that was not printed, so this asks for an
    // erro= line.
    EXPECT_NE(valorDe(l, QStringLiteral("erro")), QStringLiteral("<ausente>"));
}

TEST(ProbeRelatorioBD, CabecalhoGravaLeERestaura) {
    QTemporaryDir d;
    const QString cnf = d.filePath(QStringLiteral("OrvanVizi.cnf"));
    grava(cnf, "");
    const QString orl = d.filePath(QStringLiteral("meu.rtf"));
    // One command carries out the actions in the order given, so the header saved first is there
    // to be read after the clearing.
    const QStringList l = LinhasDoProbe({QStringLiteral("relatorio-cabecalho"), cnf,
                                         QStringLiteral("gravar-cabecalho=") + orl, QStringLiteral("limpar-cabecalho"),
                                         QStringLiteral("ler-cabecalho=") + d.filePath(QStringLiteral("meu.orl")),
                                         QStringLiteral("restaurar-cabecalho")});
    QStringList cabecalhos, acoes;
    for (const QString& x : l) {
        if (x.startsWith(QLatin1String("cabecalho="))) cabecalhos << x;
        if (x.startsWith(QLatin1String("acao="))) acoes << x.mid(5);
    }
    ASSERT_EQ(acoes,
              QStringList({"inicio", "gravar-cabecalho", "limpar-cabecalho", "ler-cabecalho", "restaurar-cabecalho"}));
    // The indexes follow the actions: 0 is the state before any of them, 2 follows the clearing, 3
    // the reading and 4 the restoring. The configuration is empty, so the header at 0 is the
    // default, and restoring must give the same text.
    EXPECT_NE(cabecalhos[0], QStringLiteral("cabecalho="));
    EXPECT_EQ(cabecalhos[2], QStringLiteral("cabecalho="));
    EXPECT_EQ(cabecalhos[3], cabecalhos[0]);
    EXPECT_EQ(cabecalhos[4], cabecalhos[0]);
    // The name asked for was meu.rtf, but the file is saved with the extension orl.
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("meu.orl"))));
}

TEST(ProbeRelatorioBD, ExcluiLaudos) {
    const QStringList l = LinhasDoProbe(
        {QStringLiteral("exclui-laudos"), QStringLiteral("16"), QStringLiteral("--cursor"), QStringLiteral("700,500"),
         QStringLiteral("--tela"), QStringLiteral("800,600"), QStringLiteral("--marca"), QStringLiteral("1,3"),
         QStringLiteral("--acoes"), QStringLiteral("inverter,confirmar")});
    EXPECT_EQ(valorDe(l, QStringLiteral("altura")), QStringLiteral("370"));
    // From the cursor at 500, a height of 370 would end at 870, below the screen's 600. The dialog
    // is moved up to 190 and ends at 560.
    EXPECT_EQ(valorDe(l, QStringLiteral("topo")), QStringLiteral("190"));
    // Rows count from 0: inverting the marks on 1 and 3 leaves the other 14 of the 16 marked.
    EXPECT_EQ(valorDe(l, QStringLiteral("marcados")), QStringLiteral("0,2,4,5,6,7,8,9,10,11,12,13,14,15"));
    EXPECT_EQ(valorDe(l, QStringLiteral("resultado")), QStringLiteral("6"));
}
