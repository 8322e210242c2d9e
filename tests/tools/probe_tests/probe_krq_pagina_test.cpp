// The report page of the processor's window from the shell: a database shown, sorted, then another one opened and
// shown; the page holds the second one's records, and its pages are the printed ones at every zoom.
#include "BancosDoProbe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two databases the generator's probe designed, "Casas" with 3 records and "Lotes" with 60 (the report heading counts
// the records), copied from data/krq_pagina: a copy instead of some sixty probe runs for each test. The fields were
// given to "gerador-cria" one a line ("TEXTO\tEndereço\t\ttamanho=40", "INTEIRO\tQuartos", "REAL\tÁrea"), and each
// record put in by "tabela-insere" as SELECIONADO=TRUE, ALFA0000 "Rua N" ("Lote N da quadra de número N" in
// "Lotes") and INTG0001 N, N from 0.
struct Bancos : BancosDoProbe {
    Bancos() {
        copiaDe(QStringLiteral(ORVAN_DADOS_PROBE "/krq_pagina"));
        QFile cnf(programa + "/Vododo di Zuvav Erez.cnf");
        EXPECT_TRUE(cnf.open(QIODevice::WriteOnly));
        cnf.write("[Layout]\r\nTDTR=1\r\n");
    }
};

} // namespace

TEST(ProbeKrqPagina, SegundoBancoNaPaginaComAsPaginasDoPapel) {
    Bancos b;
    int codigo = -1;
    const QStringList linhas = LinhasDoProbe({"krq-pagina", b.programa, "Casas", "Lotes", "--ordena", "Quartos:d",
                                              "--zoom", "50", "--zoom", "100", "--zoom", "150"},
                                             &codigo);
    EXPECT_EQ(codigo, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(valorDe(linhas, "passo.1"), "3");
    EXPECT_EQ(valorDe(linhas, "banco"), "Lotes");
    EXPECT_EQ(valorDe(linhas, "registros"), "60");
    EXPECT_EQ(valorDe(linhas, "linhas"), "60");
    const QString impressas = valorDe(linhas, "paginas.impressas");
    EXPECT_GE(impressas.toInt(), 2);
    for (const char* z : {"50", "100", "150"})
        EXPECT_EQ(valorDe(linhas, QStringLiteral("paginas.") + z), impressas) << z;
    // How long the page took varies from run to run: its line gives seconds with two decimals after a point, as
    // scripts read it.
    const QString segundos = valorDe(linhas, "segundos");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A[0-9]+\\.[0-9]{2}\\z")).match(segundos).hasMatch())
        << segundos.toStdString();
}

TEST(ProbeKrqPagina, UmBancoOrdenadoEFiltrado) {
    Bancos b;
    const QStringList linhas = LinhasDoProbe(
        {"krq-pagina", b.programa, "Lotes", "--filtra", "todo", "[Quartos] < 10", "--ordena", "Quartos:d"});
    EXPECT_EQ(valorDe(linhas, "passo.1"), "10");
    EXPECT_EQ(valorDe(linhas, "passo.2"), "10");
    EXPECT_EQ(valorDe(linhas, "banco"), "Lotes");
    EXPECT_EQ(valorDe(linhas, "registros"), "10");
    EXPECT_EQ(valorDe(linhas, "linhas"), "10");
}

// As record sheets: a sheet per record of the second database (a sheet broken over two pages is two tables), the
// page counts at every zoom the printed ones.
TEST(ProbeKrqPagina, FichasDoSegundoBanco) {
    Bancos b;
    int codigo = -1;
    const QStringList linhas = LinhasDoProbe(
        {"krq-pagina", b.programa, "Casas", "Lotes", "--vista", "fichas", "--zoom", "50", "--zoom", "100"}, &codigo);
    EXPECT_EQ(codigo, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(valorDe(linhas, "banco"), "Lotes");
    EXPECT_GE(valorDe(linhas, "tabelas").toInt(), 60);
    EXPECT_LT(valorDe(linhas, "tabelas").toInt(), 90);
    EXPECT_EQ(valorDe(linhas, "linhas"), "<ausente>");
    const QString impressas = valorDe(linhas, "paginas.impressas");
    EXPECT_GE(impressas.toInt(), 2);
    for (const char* z : {"50", "100"}) EXPECT_EQ(valorDe(linhas, QStringLiteral("paginas.") + z), impressas) << z;
}

TEST(ProbeKrqPagina, Erros) {
    Bancos b;
    struct Caso {
        QStringList args;
        int codigo;
        const char* chave;
    };
    const Caso casos[] = {
        {{"krq-pagina", b.programa}, 2, "erro"},
        {{"krq-pagina", b.programa, "Casas", "--zoom", "x"}, 2, "erro"},
        {{"krq-pagina", b.programa, "Casas", "--inventado", "1"}, 2, "erro"},
        {{"krq-pagina", b.programa, "Casas", "--vista", "cartoes"}, 2, "erro"},
        {{"krq-pagina", b.programa, "Casas", "--vista"}, 2, "erro"},
        {{"krq-pagina", b.programa, "Nenhum"}, 1, "erro"},
        {{"krq-pagina", b.programa, "Casas", "--ordena", "Cor"}, 0, "passo.1.erro"},
        {{"krq-pagina", b.programa, "Casas", "--filtra", "todo", "[Quartos] <"}, 0, "passo.1.erro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        int codigo = -1;
        const QStringList linhas = LinhasDoProbe(c.args, &codigo);
        EXPECT_EQ(codigo, c.codigo);
        EXPECT_NE(valorDe(linhas, c.chave), "<ausente>") << linhas.join('\n').toStdString();
    }
}
