/*
 * Checks DecideElaboracaoDoLaudo as a table of situations: each row's flags and mode go into a
 * tSituacaoDoLaudo, and the decision is compared on three points, whether the current report is
 * forgotten, which warning is given and where the text goes. Plain values are enough, so no report
 * or window is built.
 */
#include "statistics_app/core/DecisaoDoLaudo.h"

#include "base/core/Modalidade.h"

#include <gtest/gtest.h>

namespace {

TEST(DecisaoDoLaudo, NovoLaudoReescritaOuAvisoPelaSituacao) {
    using D = tDestinoDoLaudo;
    using A = tAvisoDeSaneamento;
    // Rows are filled by position and five bools stand side by side, so two swapped flags still
    // compile. The order matters when reading them too: vazio changes the destination only for a
    // report that is gerado and not bloqueado, turning Pergunta into Esvazia; with bloqueado set
    // the result stays Novo.
    const struct {
        const char* nome;
        bool tem, gerado, bloqueado, vazio, saneamento;
        uint8_t modo;
        bool esquece;
        A aviso;
        D destino;
    } casos[] = {
        {"sem laudo atual", false, false, false, false, false, ModalidadeInferencial, false, A::Nenhum, D::Novo},
        {"laudo escrito pergunta", true, true, false, false, false, ModalidadeInferencial, false, A::Nenhum,
         D::Pergunta},
        {"laudo bloqueado", true, true, true, false, false, ModalidadeInferencial, false, A::Nenhum, D::Novo},
        {"laudo desatualizado fica e outro é escrito", true, false, false, false, false, ModalidadeDescritiva, true,
         A::Nenhum, D::Novo},
        {"desatualizado e vazio também", true, false, false, true, false, ModalidadeDescritiva, true, A::Nenhum,
         D::Novo},
        {"laudo escrito mas vazio é só limpo", true, true, false, true, false, ModalidadeInferencial, false, A::Nenhum,
         D::Esvazia},
        {"bloqueado e vazio: novo", true, true, true, true, false, ModalidadeInferencial, false, A::Nenhum, D::Novo},
        {"saneamento inferencial", true, true, false, false, true, ModalidadeInferencial, false, A::Inferencial,
         D::Pergunta},
        {"saneamento descritivo, sem laudo", false, false, false, false, true, ModalidadeDescritiva, false,
         A::Descritivo, D::Novo},
    };
    for (const auto& c : casos) {
        // The three checks are the same lines for every row, so the row's name in the trace is
        // what tells which one failed.
        SCOPED_TRACE(c.nome);
        tSituacaoDoLaudo s;
        s.TemLaudoAtual = c.tem;
        s.Gerado = c.gerado;
        s.Bloqueado = c.bloqueado;
        s.Vazio = c.vazio;
        s.AvisaSaneamento = c.saneamento;
        s.Modo = c.modo;
        const tDecisaoDoLaudo d = DecideElaboracaoDoLaudo(s);
        EXPECT_EQ(d.EsqueceLaudoAtual, c.esquece);
        EXPECT_EQ(d.Aviso, c.aviso);
        EXPECT_EQ(d.Destino, c.destino);
    }
}

} // namespace
