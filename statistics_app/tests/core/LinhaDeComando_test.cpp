#include "statistics_app/core/LinhaDeComando.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include <gtest/gtest.h>

TEST(LinhaDeComando, Casos) {
    const QString existe = QStringLiteral("/dados/Planilha.Qv3");
    auto arquivoExiste = [&](const QString& n) { return n == existe; };
    const struct {
        const char* nome;
        QStringList args;
        tCasoLinhaDeComando caso;
        QString arquivo;
        bool reinicio;
    } casos[] = {
        {"vazia", {}, tCasoLinhaDeComando::Nenhum, {}, false},
        {"arquivo", {existe}, tCasoLinhaDeComando::Arquivo, existe, false},
        {"arquivo com brancos",
         {QStringLiteral("  ") + existe + QStringLiteral(" ")},
         tCasoLinhaDeComando::Arquivo,
         existe,
         false},
        {"arquivo ausente", {QStringLiteral("/dados/outra.Qv3")}, tCasoLinhaDeComando::Nenhum, {}, false},
        {"reinicio", {existe, MarcaDeReinicioOrvan}, tCasoLinhaDeComando::Reinicio, existe, true},
        {"reinicio com brancos",
         {existe, QStringLiteral(" ") + MarcaDeReinicioOrvan},
         tCasoLinhaDeComando::Reinicio,
         existe,
         true},
        {"reinicio sem arquivo", {ArquivoNenhum, MarcaDeReinicioOrvan}, tCasoLinhaDeComando::Nenhum, {}, true},
        {"pos-atualizacao", {MarcaDeAtualizacaoOrvan}, tCasoLinhaDeComando::PosAtualizacao, {}, false},
        // What the updater passes when it starts the program again.
        {"marca do atualizador", {MarcaDeAtualizacao(0)}, tCasoLinhaDeComando::PosAtualizacao, {}, false},
        {"marca de reinicio em primeiro", {MarcaDeReinicioOrvan}, tCasoLinhaDeComando::Nenhum, {}, false},
        {"segundo argumento qualquer", {existe, QStringLiteral("/x")}, tCasoLinhaDeComando::Arquivo, existe, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const tLinhaDeComando r = InterpretaLinhaDeComando(c.args, arquivoExiste);
        EXPECT_EQ(r.Caso, c.caso);
        EXPECT_EQ(r.Arquivo, c.arquivo);
        EXPECT_EQ(EhReinicio(c.args), c.reinicio);
    }
}
