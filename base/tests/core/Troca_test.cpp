#include "base/core/Troca.h"

#include <gtest/gtest.h>

#include <QString>
#include <stdexcept>

TEST(TTroca, VoltaComoEncontrouAoSairDoEscopoMesmoPorExcecao) {
    QString marca = QStringLiteral("###");
    try {
        const auto g = Troca(marca, QStringLiteral("x"));
        EXPECT_EQ(marca, QStringLiteral("x"));
        throw std::runtime_error("falha no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(marca, QStringLiteral("###"));

    // Nested guards go in the reverse order of their making; a guard restored by hand leaves nothing to its end.
    int v = 0;
    {
        auto a = Troca(v, 1);
        {
            auto b = Troca(v, 2);
            b.Restaura();
            EXPECT_EQ(v, 1);
        }
        EXPECT_EQ(v, 1);
    }
    EXPECT_EQ(v, 0);
}

// A live guard given a new one (a writer that switches again before its last switch came back) ends with the
// value the first guard found, whatever the new guard found; and while it lives, the new value holds.
TEST(TTroca, GuardaReusadaPorAtribuicaoDevolveOValorDeAntesDasDuas) {
    struct Caso {
        const char* nome;
        bool mesmoAlvo;
    };
    for (const Caso& c : {Caso{"mesmo alvo", true}, Caso{"outro alvo", false}}) {
        SCOPED_TRACE(c.nome);
        int a = 0, b = 10;
        {
            TTroca<int> g = Troca(a, 1);
            g = Troca(c.mesmoAlvo ? a : b, 2);
            if (c.mesmoAlvo) {
                EXPECT_EQ(a, 2);
                EXPECT_EQ(g.Anterior(), 0);
            } else {
                EXPECT_EQ(a, 0) << "the first guard restores as it takes the new one";
                EXPECT_EQ(b, 2);
            }
        }
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 10);
    }

    // Moving a guard into an empty one moves its duty, once.
    int v = 0;
    {
        TTroca<int> vazio;
        {
            auto g = Troca(v, 5);
            vazio = std::move(g);
        }
        EXPECT_EQ(v, 5);
    }
    EXPECT_EQ(v, 0);
}
