#include "statistics_app/core/EscolhaDoModelo.h"

#include "base/core/GravadorMensagens.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "tests/tools/ImprimeQt.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using R = tRespostaDasOpcoes;

// The questions go into the same log as the window's dialogs, so the order of both is checked at once.
class Perguntas : public TGravadorMensagens {
public:
    Perguntas(QStringList& Registro, QList<int> Respostas) : TGravadorMensagens(Respostas), registro(Registro) {}
    int Mensagem(const tPedidoMensagem& p) override {
        registro << QStringLiteral("pergunta ") + p.Titulo.trimmed();
        return TGravadorMensagens::Mensagem(p);
    }

private:
    QStringList& registro;
};

// The window's side from a script: each dialog takes the next answer of its list (a list run out cancels) and
// leaves its name in the log.
struct Roteiro {
    int modelos = 3;
    bool pedeAvaliando = false;
    bool inferencial = true;
    bool faltamDados = false;
    bool confirmaDependente = true;
    QList<R> opcoes = {};
    QList<bool> avaliando = {};
    QList<int> resultados = {};
    QList<bool> haItens = {};
    QList<bool> selecionaItens = {};
    // Each run of the search: the models it finds (0 when it failed) and whether it asks for its options again.
    QList<std::pair<int, bool>> pesquisas = {};
    QList<int> perguntas = {};
};

class Janela : public IEscolhaDoModelo {
public:
    explicit Janela(Roteiro R) : r(std::move(R)), modelos(r.modelos) {}
    Roteiro r;
    QStringList registro;
    int modelos;
    bool reconfigurar = false;
    bool temPesquisa = true;

    template <typename T> static T proxima(QList<T>& l, T padrao) { return l.isEmpty() ? padrao : l.takeFirst(); }

    bool TemPesquisa() override { return temPesquisa; }
    R ConfiguraPesquisa() override {
        registro << "opções";
        return proxima(r.opcoes, R::Cancelou);
    }
    bool ReconfigurarPesquisa() override { return reconfigurar; }
    void DefineReconfigurarPesquisa(bool v) override { reconfigurar = v; }
    int NumeroDeModelos() override { return modelos; }
    void DescartaModelos() override {
        registro << "descarta";
        modelos = 0;
    }
    bool PesquisaModelos() override {
        registro << "pesquisa";
        const auto [achados, pedeOpcoes] = proxima(r.pesquisas, std::pair<int, bool>{0, false});
        modelos = achados;
        if (pedeOpcoes) reconfigurar = true;
        return achados > 0;
    }
    bool VariavelDependenteConfirmada() override {
        registro << "dependente";
        return r.confirmaDependente;
    }
    bool PedeDadosDoAvaliando() override { return r.pedeAvaliando; }
    bool EditaAvaliando() override {
        registro << "avaliando";
        return proxima(r.avaliando, false);
    }
    bool ModoInferencial() override { return r.inferencial; }
    bool FaltamDadosDoAvaliando() override { return r.faltamDados; }
    int MostraResultados() override {
        registro << "melhores";
        return proxima(r.resultados, int(mmCancelar));
    }
    void AjustaConfiguracaoDoRelatorio() override { registro << "ajusta"; }
    bool HaItensNoLaudo() override { return proxima(r.haItens, true); }
    bool SelecionaItens() override {
        registro << "itens";
        return proxima(r.selecionaItens, false);
    }
    void ElaboraLaudo() override { registro << "laudo"; }
};

const QString Faltantes = QStringLiteral("pergunta Características do objeto sob avaliação não informadas.");
const QString SemItens = QStringLiteral("pergunta Não há itens para a geração do laudo");

TEST(EscolhaDoModelo, SequenciasDeRespostas) {
    const struct Caso {
        const char* nome;
        Roteiro roteiro;
        bool pesquisar; // the choice's result: run a search
        QStringList dialogos;
    } casos[] = {
        {"modelo escolhido e laudo escrito", {.resultados = {mmSelecionar}}, false, {"melhores", "ajusta", "laudo"}},
        {"janela de melhores cancelada", {.resultados = {mmCancelar}}, false, {"melhores"}},
        {"sem pesquisa: as opções mandam pesquisar",
         {.modelos = 0, .opcoes = {R::Executar}},
         true,
         {"dependente", "opções"}},
        {"sem pesquisa: opções só confirmadas, sem modelos",
         {.modelos = 0, .opcoes = {R::Confirmou}},
         false,
         {"dependente", "opções"}},
        {"sem pesquisa: dependente não confirmada", {.modelos = 0, .confirmaDependente = false}, false, {"dependente"}},
        {"avaliando pedido antes, confirmado",
         {.pedeAvaliando = true, .avaliando = {true}, .resultados = {mmSelecionar}},
         false,
         {"avaliando", "melhores", "ajusta", "laudo"}},
        {"avaliando pedido antes, cancelado", {.pedeAvaliando = true}, false, {"avaliando"}},
        {"dados faltantes: preenche e depois processa como está",
         {.faltamDados = true, .avaliando = {true}, .resultados = {mmSelecionar}, .perguntas = {rjSim, rjNao}},
         false,
         {Faltantes, "avaliando", Faltantes, "melhores", "ajusta", "laudo"}},
        {"dados faltantes: cancelado", {.faltamDados = true, .perguntas = {rjCancelado}}, false, {Faltantes}},
        {"dados faltantes não perguntados no modo descritivo",
         {.inferencial = false, .faltamDados = true, .resultados = {mmSelecionar}},
         false,
         {"melhores", "ajusta", "laudo"}},
        {"alterar avaliando, nova pesquisa confirmada e escolha",
         {.opcoes = {R::Confirmou},
          .avaliando = {true},
          .resultados = {mmAlterarAvaliando, mmNovaPesquisa, mmSelecionar}},
         false,
         {"melhores", "avaliando", "melhores", "dependente", "opções", "melhores", "ajusta", "laudo"}},
        {"nova pesquisa executada pelas opções",
         {.opcoes = {R::Executar}, .resultados = {mmNovaPesquisa}},
         true,
         {"melhores", "dependente", "opções"}},
        {"sem itens: seleciona e o laudo é escrito",
         {.resultados = {mmSelecionar}, .haItens = {false, true}, .selecionaItens = {true}, .perguntas = {rjSim}},
         false,
         {"melhores", "ajusta", SemItens, "itens", "laudo"}},
        {"sem itens: seleciona depois",
         {.resultados = {mmSelecionar}, .haItens = {false}, .perguntas = {rjNao}},
         false,
         {"melhores", "ajusta", SemItens}},
        {"sem itens: configuração cancelada",
         {.resultados = {mmSelecionar}, .haItens = {false}, .selecionaItens = {false}, .perguntas = {rjSim}},
         false,
         {"melhores", "ajusta", SemItens, "itens"}},
        {"itens selecionados sem efeito: pergunta de novo",
         {.resultados = {mmSelecionar},
          .haItens = {false, false},
          .selecionaItens = {true},
          .perguntas = {rjSim, rjCancelado}},
         false,
         {"melhores", "ajusta", SemItens, "itens", SemItens}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela j(c.roteiro);
        Perguntas perguntas(j.registro, c.roteiro.perguntas);
        EXPECT_EQ(TEscolhaDoModelo(j).EscolheModelo(), c.pesquisar);
        EXPECT_EQ(j.registro, c.dialogos);
    }
}

TEST(EscolhaDoModelo, SemPesquisaNadaEPerguntado) {
    Janela j({.modelos = 0, .pedeAvaliando = true});
    j.temPesquisa = false;
    Perguntas perguntas(j.registro, {});
    EXPECT_FALSE(TEscolhaDoModelo(j).EscolheModelo());
    EXPECT_TRUE(j.registro.isEmpty());
}

// The questions as the main window always asked them: its rich message window, the question icon, three answers.
TEST(EscolhaDoModelo, PerguntasComoAJanelaAsFaz) {
    Janela j({.faltamDados = true, .resultados = {mmSelecionar}, .haItens = {false}, .perguntas = {rjNao, rjNao}});
    Perguntas perguntas(j.registro, j.r.perguntas);
    TEscolhaDoModelo(j).EscolheModelo();
    ASSERT_EQ(perguntas.Mensagens.size(), 2);
    const struct {
        int largura;
        QStringList legendas;
    } esperadas[] = {
        {720, {"Sim, vou preencher os dados faltantes", "Não preencher. Processar como está", "Cancelar"}},
        {600, {" Sim, quero selecionar ", " Não, vou selecionar depois ", "  Cancelar "}},
    };
    for (int i = 0; i < 2; ++i) {
        const tPedidoMensagem& p = perguntas.Mensagens[i];
        EXPECT_EQ(p.Rotina, "MensagemFormatada");
        EXPECT_EQ(p.TipoIcone, 2);
        EXPECT_EQ(p.Largura, esperadas[i].largura);
        EXPECT_EQ(p.Legendas, esperadas[i].legendas);
        EXPECT_EQ(p.Resultados, QList<int>({rjSim, rjNao, rjCancelado}));
        EXPECT_EQ(p.BotaoPadrao, 0);
        EXPECT_TRUE(p.Texto.startsWith("{\\rtf1\\ansi "));
    }
}

TEST(EscolhaDoModelo, OpcoesDaPesquisaEEscolhaDoModelo) {
    const struct Caso {
        const char* nome;
        bool seleciona; // the choice command instead of the search options' command
        Roteiro roteiro;
        QStringList dialogos;
    } casos[] = {
        {"opções confirmadas descartam os modelos", false, {.opcoes = {R::Confirmou}}, {"opções", "descarta"}},
        {"opções canceladas mantêm os modelos", false, {.opcoes = {R::Cancelou}}, {"opções"}},
        {"executar: pesquisa e escolha",
         false,
         {.opcoes = {R::Executar}, .resultados = {mmSelecionar}, .pesquisas = {{4, false}}},
         {"opções", "descarta", "dependente", "pesquisa", "melhores", "ajusta", "laudo"}},
        {"executar sem dependente confirmada",
         false,
         {.confirmaDependente = false, .opcoes = {R::Executar}},
         {"opções", "descarta", "dependente"}},
        {"pesquisa que pede as opções de novo",
         false,
         {.opcoes = {R::Executar, R::Cancelou}, .pesquisas = {{0, true}}},
         {"opções", "descarta", "dependente", "pesquisa", "opções"}},
        {"a escolha pede nova pesquisa",
         false,
         {.opcoes = {R::Executar, R::Executar},
          .resultados = {mmNovaPesquisa, mmSelecionar},
          .pesquisas = {{4, false}, {2, false}}},
         {"opções", "descarta", "dependente", "pesquisa", "melhores", "dependente", "opções", "pesquisa", "melhores",
          "ajusta", "laudo"}},
        {"nova pesquisa sem modelos encerra",
         false,
         {.opcoes = {R::Executar, R::Executar}, .resultados = {mmNovaPesquisa}, .pesquisas = {{4, false}, {0, false}}},
         {"opções", "descarta", "dependente", "pesquisa", "melhores", "dependente", "opções", "pesquisa"}},
        {"escolha: cancelada", true, {.resultados = {mmCancelar}}, {"melhores"}},
        {"escolha: nova pesquisa e escolha",
         true,
         {.opcoes = {R::Executar}, .resultados = {mmNovaPesquisa, mmSelecionar}, .pesquisas = {{2, false}}},
         {"melhores", "dependente", "opções", "pesquisa", "melhores", "ajusta", "laudo"}},
        {"escolha: nova pesquisa que falha",
         true,
         {.opcoes = {R::Executar}, .resultados = {mmNovaPesquisa}, .pesquisas = {{0, false}}},
         {"melhores", "dependente", "opções", "pesquisa"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela j(c.roteiro);
        Perguntas perguntas(j.registro, c.roteiro.perguntas);
        TEscolhaDoModelo escolha(j);
        if (c.seleciona)
            escolha.SelecionaModelo();
        else
            escolha.ConfiguraPesquisa();
        EXPECT_EQ(j.registro, c.dialogos);
        EXPECT_FALSE(j.reconfigurar);
    }
}

} // namespace
