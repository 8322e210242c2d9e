// Sorting the records (each criterion in its direction, case ignored, empty values first ascending and last
// descending, ties in creation order) and the sort dialog's rules: remembered criteria, marks, message line.
#include "database_processor/core/Vz_ord.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/tests/core/ImoveisDeTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace b = banco_de_teste;

class OrdenacaoDoBanco : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    TTabelaParadox tabela;
    // The criteria remembered between two uses of the dialog in this test's run.
    TCriteriosDoDialogo lembrados;
    void SetUp() override {
        const QVariant n;
        // Ties on Tipo (case apart) and on Quartos, empty values in both.
        b::Cria(tmp.path() + "/ORD.DB", {
                                            {n, true, "b", "casa", 1.0, 2, n, n, n, n},
                                            {n, true, "a", "Apto", 2.0, n, n, n, n, n},
                                            {n, true, "C", "CASA", 3.0, 2, n, n, n, n},
                                            {n, true, n, n, 4.0, 1, n, n, n, n},
                                            {n, false, "d", "Casa", 5.0, 3, n, n, n, n},
                                            {n, true, "á", "apto", 6.0, 2, n, n, n, n},
                                        });
        QString erro;
        ASSERT_TRUE(tabela.Abre(tmp.path() + "/ORD.DB", TModoDeAbertura::Exclusivo, &erro));
    }
    QString vista(const TOrdemDosRegistros& ordem) {
        std::vector<int> p;
        QString erro;
        EXPECT_TRUE(RegistrosEmVista(tabela, ordem, p, &erro)) << erro.toStdString();
        QStringList r;
        for (int i : p) r << QString::number(NumeroDoRegistro(tabela, i));
        return r.join(',');
    }
};

TEST_F(OrdenacaoDoBanco, EachCriterionSortsInItsOwnDirection) {
    struct Caso {
        TOrdemDosRegistros ordem;
        const char* esperado;
    } casos[] = {
        {{}, "1,2,3,4,6"},
        {{{"REG_NUM", true}}, "6,4,3,2,1"},
        // Case ignored both ways; the empty value first ascending, last descending; á after the plain letters.
        {{{"ALFA0001", false}}, "4,2,1,3,6"},
        {{{"ALFA0001", true}}, "6,3,1,2,4"},
        // Ties keep the creation order in both directions.
        {{{"TAB_0002", false}}, "4,2,6,1,3"},
        {{{"TAB_0002", true}}, "1,3,2,6,4"},
        {{{"INTG0004", true}, {"REAL0003", false}}, "1,3,6,4,2"},
        {{{"INTG0004", false}, {"REAL0003", true}}, "2,4,6,3,1"},
        {{{"TAB_0002", true}, {"INTG0004", true}}, "1,3,6,2,4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(vista(c.ordem), c.esperado);
    }
}

TEST_F(OrdenacaoDoBanco, AnUnknownColumnChangesNothing) {
    std::vector<int> p = {0, 1, 2};
    QString erro;
    EXPECT_FALSE(OrdenaTabela(tabela, {{"ALFA9999", false}}, p, &erro));
    EXPECT_EQ(p, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(erro.contains("ALFA9999"));
}

TEST_F(OrdenacaoDoBanco, DialogCriteriaAreRememberedWhileTheTitlesMatch) {
    {
        TCriteriosDeOrdenacaoDados d(b::Titulos, b::Nomes, lembrados);
        EXPECT_EQ(d.Titulos().front(), "# registro");
        EXPECT_EQ(d.Mensagem(false, -1), "Nenhum critério de ordenação definido");
        EXPECT_EQ(d.Adiciona("Bairro", MarcaDecrescente), 0);
        EXPECT_EQ(d.Mensagem(false, -1), "Ordenação decrescente pelo campo [Bairro]");
        // A second time only the mark changes.
        EXPECT_EQ(d.Adiciona("Bairro", MarcaCrescente), 0);
        EXPECT_EQ(d.Criterios().size(), 1u);
        EXPECT_EQ(d.Adiciona("# registro", MarcaDecrescente), 1);
        EXPECT_EQ(d.Mensagem(false, -1), "2 critérios de ordenação selecionados");
        EXPECT_EQ(d.Mensagem(true, 1), "2° critério: [# registro] : decrescente");
        // A typed text that is not an offered title names no column.
        EXPECT_EQ(d.Adiciona("Bairr", MarcaCrescente), -1);
        const auto e = d.EstadosDosBotoes(-1, false, "Bairr");
        EXPECT_FALSE(e.Crescente);
        EXPECT_FALSE(e.Remove);
        EXPECT_TRUE(e.Ordenar);
        EXPECT_EQ(d.Ordem(), (TOrdemDosRegistros{{"ALFA0001", false}, {"REG_NUM", true}}));
        d.Lembra(); // also after a cancel
    }
    {
        TCriteriosDeOrdenacaoDados d(b::Titulos, b::Nomes, lembrados);
        ASSERT_EQ(d.Criterios().size(), 2u);
        EXPECT_EQ(d.Criterios()[1], (TCriterioDoDialogo{"# registro", MarcaDecrescente}));
        // Removing the selected one and the one named in the box.
        EXPECT_EQ(d.Remove(0, "# registro"), -1);
        EXPECT_TRUE(d.Criterios().empty());
        EXPECT_FALSE(d.EstadosDosBotoes(-1, false, "").Ordenar);
    }
    // Another database without one of the titles: the criteria are forgotten.
    TCriteriosDeOrdenacaoDados primeiro(b::Titulos, b::Nomes, lembrados);
    primeiro.Adiciona("Garagem", MarcaCrescente);
    primeiro.Lembra();
    TCriteriosDeOrdenacaoDados outro({"Nome"}, {"ALFA0001"}, lembrados);
    EXPECT_TRUE(outro.Criterios().empty());
}

} // namespace
