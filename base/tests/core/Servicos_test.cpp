#include "base/core/GravadorMensagens.h"
#include "base/core/Servicos.h"
#include "platform/texto/Regional.h"
#include "tests/tools/MensagensCriticas.h"

#include <gtest/gtest.h>

TEST(Servicos, SemServicosInstaladosNadaApareceECancela) {
    auto instalados = InstalaServicos(nullptr);
    const EsperaMensagemCritica ausentes(QStringLiteral("servicos"));
    TServicos& s = Servicos();
    EXPECT_EQ(s.PerguntaSimNaoCancela(QStringLiteral("?")), mrCancel);
    QString senha = QStringLiteral("antes");
    EXPECT_EQ(s.PedeSenha(QStringLiteral("f"), QStringLiteral("r"), senha, false), mrCancel);
    EXPECT_EQ(senha, QStringLiteral("antes"));
    EXPECT_FALSE(s.ProgressoInterrompido());
    EXPECT_EQ(s.CriaLaudo(QStringLiteral("x")), nullptr);
    EXPECT_EQ(s.LarguraDaTela(), 1920);
    instalados.Restaura();
}

TEST(Servicos, GravadoresAninhadosDevolvemOQueSubstituiram) {
    TGravadorMensagens externo({mrYes});
    {
        TGravadorMensagens interno({mrNo}, mrAbort);
        EXPECT_EQ(&Servicos(), &interno);
        EXPECT_EQ(Servicos().PerguntaSimNaoCancela(QStringLiteral("a")), mrNo);
        EXPECT_EQ(Servicos().PerguntaSimNaoCancela(QStringLiteral("b")), mrAbort); // the script ran out
        EXPECT_EQ(interno.Textos(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
    EXPECT_EQ(&Servicos(), &externo);
    EXPECT_EQ(Servicos().PerguntaSimNaoCancela(QStringLiteral("c")), mrYes);
    EXPECT_EQ(externo.Textos(), QStringList{QStringLiteral("c")});
}

// The plain dialog's buttons come in the platform's order whatever bits are asked, help without a result.
TEST(Servicos, PedidoDoDialogoSimplesSegueAOrdemDosBotoes) {
    const tTextosPlataforma& t = TextosPlataforma();
    struct Caso {
        int botoes;
        QList<int> resultados;
        QStringList legendas;
    } casos[] = {
        {mbOK, {mrOk}, {t.BotaoOK}},
        {mbCancel | mbYes | mbNo, {mrYes, mrNo, mrCancel}, {t.BotaoSim, t.BotaoNao, t.BotaoCancelar}},
        {mbHelp | mbYesToAll | mbAbort,
         {mrAbort, mrYesToAll, mrNone},
         {t.BotaoAbortar, t.BotaoSimParaTodos, t.BotaoAjuda}},
        {0, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botoes);
        const tPedidoMensagem p = PedidoMensagemDlg(QStringLiteral("texto"), mtWarning, c.botoes);
        EXPECT_EQ(p.Resultados, c.resultados);
        EXPECT_EQ(p.Legendas, c.legendas);
        EXPECT_TRUE(p.Simples);
        EXPECT_EQ(p.Titulo, t.TituloAviso);
        EXPECT_EQ(p.TextoSimples, QStringLiteral("texto"));
    }
}

TEST(Servicos, GravadorRespondePromptsEProgressoPeloRoteiro) {
    TGravadorMensagens g;
    g.Senhas = {QStringLiteral("s1")};
    g.ValoresReais = {2.5L};
    TServicos& s = Servicos();
    QString senha;
    EXPECT_EQ(s.PedeSenha(QStringLiteral("ler"), QStringLiteral("Senha"), senha, false), mrOk);
    EXPECT_EQ(senha, QStringLiteral("s1"));
    EXPECT_EQ(s.PedeSenha(QStringLiteral("ler de novo"), QStringLiteral("Senha"), senha, false), mrCancel);
    EXPECT_EQ(senha, QStringLiteral("s1"));
    long double v = 1;
    EXPECT_EQ(s.PedeValorReal(QStringLiteral("L"), QStringLiteral("Quanto?"), 0, 0, v, 2), mrOk);
    EXPECT_EQ(v, 2.5L);
    int i = 7;
    EXPECT_EQ(s.PedeValorInteiro(QStringLiteral("L"), QStringLiteral("Quantos?"), 0, 0, i), mrCancel);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(g.Perguntas, (QStringList{QStringLiteral("ler"), QStringLiteral("ler de novo"), QStringLiteral("Quanto?"),
                                        QStringLiteral("Quantos?")}));
    s.IniciaProgresso(QStringLiteral("Lendo"), 10, true);
    s.AtualizaProgresso(4);
    EXPECT_FALSE(s.ProgressoInterrompido());
    g.Interromper = true;
    EXPECT_TRUE(s.ProgressoInterrompido());
    s.FinalizaProgresso();
    EXPECT_EQ(g.ProgressosIniciados, QStringList{QStringLiteral("Lendo")});
    EXPECT_EQ(g.MaximoDoProgresso, 10);
    EXPECT_EQ(g.PosicaoDoProgresso, 4);
    EXPECT_EQ(g.ProgressosFinalizados, 1);
}
