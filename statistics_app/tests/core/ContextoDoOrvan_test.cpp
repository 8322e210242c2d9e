#include "statistics_app/core/ContextoDoOrvan.h"

#include "report_items/core/Qv_ItensLaudo.h"

#include <gtest/gtest.h>

// The report items' context is the program's from the moment the context exists: an item written with no main
// window (a report made from a file by the shell tool, a dialog opened in a test) reads the property, the mode and
// the window's state the program keeps, and no missing link is reported.
TEST(ContextoDoOrvan, ItensLeemOAvaliandoOModoEOEstadoDaJanelaDoContexto) {
    TContextoDoOrvan contexto;
    contexto.Avaliando.CaracteristicasDoAvaliando = QStringList{QStringLiteral("Area total=120")};
    EXPECT_EQ(&contexto.Itens.Avaliando, &contexto.Avaliando);
    EXPECT_EQ(contexto.Itens.Avaliando.CaracteristicasDoAvaliando, contexto.Avaliando.CaracteristicasDoAvaliando);

    const struct {
        uint8_t modo, saneamentoI, saneamentoD;
        bool saneia;
    } casos[] = {{0, 1, 0, true}, {0, 0, 1, false}, {1, 0, 1, true}, {1, 1, 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << int(c.modo) << " I " << int(c.saneamentoI) << " D "
                                        << int(c.saneamentoD));
        contexto.Modalidade.ModalidadeEstatistica.Modalidade = c.modo;
        contexto.Modalidade.SaneamentoAutomaticoI = c.saneamentoI;
        contexto.Modalidade.SaneamentoAutomaticoD = c.saneamentoD;
        EXPECT_EQ(contexto.Itens.ModoAtual(), c.modo);
        EXPECT_EQ(contexto.Itens.SaneamentoAutomaticoAtivo(), c.saneia);
    }

    contexto.EstadoDaJanela.PlanilhaEditavel = 0;
    EXPECT_EQ(contexto.Itens.EstadoDaJanela.PlanilhaEditavel, 0);
}
