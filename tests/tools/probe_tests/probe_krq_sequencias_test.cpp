// The processor's record paths from the shell, over a database the generator's probe designs: the exports and
// the reports take the record steps of krq-registros among the view steps, in the order given, and write the
// records in view (a record added after a sort included, a deleted one not); the conditions name group items
// by the titles the window offers; an equation over a date counts its days.
#include "BancosDoProbe.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString s = QString(QChar(0x2026)); // the item separator of group titles

struct Banco : BancosDoProbe {
    Banco() {
        cria("Casas",
             QStringLiteral("TEXTO\tEndereço\t\ttamanho=20\nGINTEIRO\tVagas\t\titens=Coberta,Descoberta\n"
                            "DATA\tData da pesquisa\t\tdata=0\nEQUACAO\tDias\t\tequacao=[Data da pesquisa] - 43831\n"));
        const QStringList registros[] = {{"ALFA0000=Rua B", "INTG0001=1", "DATA0003=09/03/2024"},
                                         {"ALFA0000=Rua C", "INTG0001=2"},
                                         {"ALFA0000=Rua A", "INTG0001=3", "DATA0003=01/01/2020"}};
        for (const QStringList& r : registros) insere("Casas", r);
    }
    QStringList registros() const { return BancosDoProbe::registros("Casas"); }
};

QStringList linhasDoArquivo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

// Sorted by the address, a record added and typed, the first record deleted: the text export holds the records
// in view in the view's order, the new one last; the steps print the view after each one.
TEST(ProbeKrqSequencias, ExportaComPassosDeRegistro) {
    Banco b;
    const QString txt = b.raiz.filePath("tabela.txt");
    int codigo = -1;
    const QStringList linhas =
        LinhasDoProbe({"krq-exporta", b.programa, "Casas", "txt", txt, "--ordena", QString::fromUtf8("Endereço"),
                       "--novo", "--grava", "ALFA0000=Rua 0", "INTG0001=9", "--vai", "3", "--exclui"},
                      &codigo);
    EXPECT_EQ(codigo, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(valorDe(linhas, "passo.1"), "3,1,2");
    EXPECT_EQ(valorDe(linhas, "passo.2"), "3,1,2,*");
    EXPECT_EQ(valorDe(linhas, "passo.2.atual"), "0");
    EXPECT_EQ(valorDe(linhas, "passo.3"), "3,1,2,4");
    EXPECT_EQ(valorDe(linhas, "passo.5"), "1,2,4");
    EXPECT_EQ(valorDe(linhas, "passo.5.atual"), "1");
    EXPECT_EQ(valorDe(linhas, "resultado"), "1");
    const QStringList exportadas = linhasDoArquivo(txt);
    ASSERT_EQ(exportadas.size(), 4) << exportadas.join('|').toStdString();
    EXPECT_TRUE(exportadas[1].startsWith("1\tRua B\t"));
    EXPECT_TRUE(exportadas[2].startsWith("2\tRua C\t"));
    EXPECT_TRUE(exportadas[3].startsWith("4\tRua 0\t9"));
    EXPECT_EQ(b.registros().size(), 3);
}

// The report takes the records of the view with a record pasted as new after a copy, still pending when the
// report is written.
TEST(ProbeKrqSequencias, RelatorioComRegistroColadoComoNovo) {
    Banco b;
    int codigo = -1;
    const QStringList linhas = LinhasDoProbe({"krq-relatorio", b.programa, "Casas", "tabela", b.raiz.filePath("r.rtf"),
                                              "--vai", "2", "--copia", "1", "--cola-novo"},
                                             &codigo);
    EXPECT_EQ(codigo, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(valorDe(linhas, "passo.3"), "1,2,3,*");
    EXPECT_EQ(valorDe(linhas, "registros"), "4");
    EXPECT_EQ(b.registros().size(), 4);
}

// A condition names a group item as the window's dialogs offer it: the group's title, "…" and the item's.
TEST(ProbeKrqSequencias, CondicaoPeloTituloDoItemDoGrupo) {
    Banco b;
    int codigo = -1;
    const QStringList linhas =
        LinhasDoProbe({"krq-visao", b.programa, "Casas", "--filtra", "atual", "[Vagas" + s + "Coberta] >= 2",
                       "--localiza", "[Vagas" + s + "Coberta] = 3"},
                      &codigo);
    EXPECT_EQ(codigo, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(valorDe(linhas, "passo.1"), "2,3");
    EXPECT_EQ(valorDe(linhas, "passo.2"), "3");
}

// "Recalcular todo o banco de dados" over an equation that reads a date: the date counts in days; a record
// without its date keeps the result empty.
TEST(ProbeKrqSequencias, EquacaoSobreDataContaOsDias) {
    Banco b;
    int codigo = -1;
    const QStringList linhas = LinhasDoProbe({"krq-registros", b.programa, "Casas", "--recalcula-todos"}, &codigo);
    EXPECT_EQ(codigo, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(valorDe(linhas, "passo.1.processados"), "3");
    const QStringList r = b.registros();
    ASSERT_EQ(r.size(), 3);
    const QString dias = QString::number(QDate(2020, 1, 1).daysTo(QDate(2024, 3, 9)));
    EXPECT_TRUE(r[0].endsWith(";" + dias)) << r[0].toStdString();
    EXPECT_TRUE(r[1].endsWith(";")) << r[1].toStdString();
    EXPECT_TRUE(r[2].endsWith(";0")) << r[2].toStdString();
}

// A search of the whole database, then its next and previous occurrences: each hidden record reached is shown
// as the window shows it, in the view and current.
TEST(ProbeKrqSequencias, OcorrenciasOcultasEntramNaVisao) {
    Banco b;
    int codigo = -1;
    const QString endereco = QString::fromUtf8("[Endereço]");
    const QStringList linhas =
        LinhasDoProbe({"krq-visao", b.programa, "Casas", "--filtra", "atual", endereco + " = Rua B", "--localiza-todo",
                       endereco + " <> nenhum", "--proxima", "--proxima", "--filtra", "atual", endereco + " <> Rua B",
                       "--anterior", "--anterior", "--anterior"},
                      &codigo);
    EXPECT_EQ(codigo, 0) << linhas.join('\n').toStdString();
    const struct {
        const char* passo;
        const char* achado;
        const char* atual;
    } casos[] = {{"passo.2", "1", "1"}, {"passo.3", "2", "2"}, {"passo.4", "3", "3"},
                 {"passo.6", "2", "2"}, {"passo.7", "1", "1"}, {"passo.8", "-1", "1"}};
    EXPECT_EQ(valorDe(linhas, "passo.1"), "1");
    EXPECT_EQ(valorDe(linhas, "passo.5"), "2,3");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passo);
        EXPECT_EQ(valorDe(linhas, c.passo), c.achado);
        EXPECT_EQ(valorDe(linhas, QString(c.passo) + ".atual"), c.atual);
    }
    EXPECT_EQ(valorDe(linhas, "visao"), "1,2,3");
}
