#include "regression/core/ModalidadeDoOrvan.h"

#include <gtest/gtest.h>

// The inferential mode answers with its own choices; the descriptive and the undefined mode with the descriptive's.
TEST(ModalidadeDoOrvan, SaneamentoPeloModoAtual) {
    struct Caso {
        uint8_t modo;
        uint8_t saneia;
        uint8_t informa;
    };
    const Caso casos[] = {
        {ModalidadeInferencial, 1, 0},
        {ModalidadeDescritiva, 0, 1},
        {ModalidadeIndefinida, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.modo));
        tModalidadeDoOrvan m;
        m.SaneamentoAutomaticoI = 1, m.SaneamentoAutomaticoD = 0, m.InformaSaneamentoI = 0, m.InformaSaneamentoD = 1;
        m.ModalidadeEstatistica.TrocaModalidade(c.modo);
        EXPECT_EQ(m.SaneamentoAutomaticoAtivo(), c.saneia);
        EXPECT_EQ(m.InformaSaneamentoAutomatico(), c.informa);
    }
}
