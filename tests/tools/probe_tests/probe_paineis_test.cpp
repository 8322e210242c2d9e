// The panel sub-commands of the probe from the shell: a sheet of every kind printed and written back, a group's
// items changed with scripted answers, and the screen's references and values.
#include "RodaProbe.h"
#include "tests/tools/ImprimeQt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ORVAN_DADOS_PROBE has to be a string literal, since it is joined to the rest of the path at
// compile time.
const QString Ficha = QStringLiteral(ORVAN_DADOS_PROBE "/../../../../database_model/tests/data/FICHA.TAB");

// Returns the matching lines whole and in their order, for keys that occur more than once, such as
// painel=, or lines of which only the beginning is to be checked.
QStringList linhasCom(const QStringList& linhas, const QString& prefixo) {
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(prefixo)) r << l;
    return r;
}

} // namespace

TEST(ProbePaineis, LeFichaDeTodosOsTipos) {
    int codigo = -1;
    const QStringList l = LinhasDoProbe({"painel-le", Ficha}, &codigo);
    ASSERT_EQ(codigo, 0);
    EXPECT_EQ(valorDe(l, "colunas"), "ALFA0000,INTG0001,REAL0002,CALC0003,DATA0004,MEMO0005,TAB_0006,TAB_0007,"
                                     "INTG0008,INTG0009,REAL0010,REAL0011,ALFA0012,ALFA0013,ALFA0014,DATA0015,"
                                     "CALC0016,BOOL0017,BOOL0018,BOOL0019");
    // There are 20 columns but fewer panels, since a group such as Vagas has a column for each of
    // its items.
    EXPECT_EQ(linhasCom(l, "painel=").size(), 15);
    EXPECT_TRUE(l.contains("painel=7|TPainelSelectButton|8|Garagem|TAB_0007|10 474 320 60"));
    EXPECT_TRUE(l.contains("margens=7|10 4 16 4 8 10 15"));
    EXPECT_TRUE(l.contains("tabela=6|Padrão|1|Baixo=1;Alto=2.5"));
    EXPECT_TRUE(l.contains("tabela=7|Garagem|1|Sim=1;Não=0"));
    // Memo lines joined by an escaped line break; the list shows its base value.
    EXPECT_FALSE(linhasCom(l, "controle=5|4|TInputMemo|linha um\\nlinha dois|MEMO0005|").isEmpty());
    EXPECT_FALSE(linhasCom(l, "controle=6|7|TListDown|Alto|TAB_0006|").isEmpty());
    EXPECT_TRUE(l.contains("descricao=13|1|"));

    const QStringList erro = LinhasDoProbe({"painel-le", Ficha + ".nada"}, &codigo);
    EXPECT_EQ(codigo, 1);
    EXPECT_FALSE(linhasCom(erro, "erro=").isEmpty());
}

TEST(ProbePaineis, RegravaEAlteraItens) {
    QTemporaryDir d;
    const QString saida = d.filePath("R.TAB");
    int codigo = -1;
    RodaProbe({"painel-regrava", Ficha, saida}, &codigo);
    ASSERT_EQ(codigo, 0);
    QFile a(Ficha), b(saida);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QList<QByteArray> la = a.readAll().split('\n'), lb = b.readAll().split('\n');
    // This must stop the test when it fails, because the loop uses the same index in both lists.
    // Splitting at the line feed leaves any carriage return in place, so line ends are compared
    // too.
    ASSERT_EQ(la.size(), lb.size());
    int diferentes = 0;
    for (int i = 0; i < la.size(); ++i)
        if (la[i] != lb[i]) {
            ++diferentes;
            // The one change allowed is in a DIMENS line directly below a TITULO line.
            EXPECT_TRUE(la[i].contains("DIMENS") && la[i - 1].contains("TITULO")) << la[i].toStdString();
        }
    EXPECT_GT(diferentes, 0); // the titles took the size of their text

    // The copy is named to match CASAS.DB, the data file that the INI gives for Casas.
    QFile::copy(Ficha, d.filePath("CASAS.TAB"));
    QFile ini(d.filePath("BDADOS.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Nomes dos bancos de dados]\r\nCasas=1\r\n[Casas]\r\nARQUIVO_DE_DADOS=CASAS.DB\r\n");
    ini.close();
    // Coberta keeps its column INTG0008. Total is new, so the question sets it against Descoberta,
    // and after the scripted answer 0 it has INTG0009.
    EXPECT_EQ(LinhasDoProbe({"painel-itens", d.path(), "Casas", "Vagas", "Total", "Coberta", "--respostas", "0"}),
              (QStringList{"pergunta=Total|Descoberta", "item=Total|INTG0009", "item=Coberta|INTG0008"}));
    // Garagem starts as Sim=1 and Não=0. Sim keeps its 1, and Talvez, asked about against Não with
    // no answer scripted, ends with 1 too.
    EXPECT_EQ(LinhasDoProbe({"painel-itens", d.path(), "Casas", "Garagem", "Talvez", "Sim"}),
              (QStringList{"pergunta=Talvez|Não", "botao=Talvez|1", "botao=Sim|1"}));
}

TEST(ProbePaineis, ReferenciasEValoresDaTela) {
    // The character U+2026 stands between a group and its item, so the reference names the column
    // of Coberta alone.
    EXPECT_EQ(LinhasDoProbe({"tela-expande", Ficha, "[Área]*[Quartos]", QStringLiteral("[Vagas\u2026Coberta]")}),
              (QStringList{"texto=REAL0002*INTG0001", "texto=INTG0008"}));
    // The list's value is the number its table gives for Alto, 2.5, not the text. XX names no
    // column and yields -1e+308 with a last field of 0.
    EXPECT_EQ(LinhasDoProbe({"tela-valor", Ficha, "INTG0001", "TAB_0006", "XX"}),
              (QStringList{"valor=INTG0001|3|1", "valor=TAB_0006|2.5|1", "valor=XX|-1e+308|0"}));
}
