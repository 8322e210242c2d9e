#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/RTFDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "spreadsheet/core/TCalcEquacao.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/Qv_PedeSenha.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/ServicosDaJanela.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Servicos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        janela = std::make_unique<TFOrvan>(QStringList{});
    }
    void TearDown() override {
        janela.reset();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase();
        DefinePastaDoPrograma(QString());
    }
    QTemporaryDir dir;
    TGravadorMensagens gravador{{}, mrOk};
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

TEST_F(Servicos, NenhumGanchoFicaVazio) {
    const TServicosDeArquivo& s = ServicosDeArquivo();
    EXPECT_TRUE(s.mostraErro && s.mostraInformacao && s.perguntaSimNaoCancela && s.pedeSenha && s.iniciaProgresso &&
                s.atualizaProgresso && s.informaProgresso && s.mostraProgresso && s.finalizaProgresso &&
                s.cursorOcupado && s.processaMensagens && s.gravacaoSilenciosa && s.larguraDaTela &&
                s.gravaTabelaComNomeUnico);
    EXPECT_TRUE(TCalcEquacao::MostraMensagem);
    ASSERT_NE(Sistema, nullptr);
    ASSERT_NE(Pesquisa, nullptr);
    EXPECT_NE(Sistema->Interacao, nullptr);
    EXPECT_TRUE(Pesquisa->Mensagem && Pesquisa->CriaJanelaDeProgresso && Pesquisa->Modalidade);
    EXPECT_EQ(Pesquisa->NumeroDeModelos, 0);

    // They go with the window.
    janela.reset();
    EXPECT_EQ(Sistema, nullptr);
    EXPECT_FALSE(ServicosDeArquivo().mostraErro);
    EXPECT_FALSE(TCalcEquacao::MostraMensagem);
}

TEST_F(Servicos, MensagensChegamAoUsuario) {
    gravador.Mensagens.clear(); // the version check of the test program, which carries no version
    ServicosDeArquivo().mostraErro(QStringLiteral("Erro de leitura"));
    EXPECT_EQ(ServicosDeArquivo().perguntaSimNaoCancela(QStringLiteral("Gravar?")), mrOk);
    TCalcEquacao::MostraMensagem(QStringLiteral("Olá"), CaptionMessageBox, EstiloMessageBox);
    criterios::AvisaErro(QStringLiteral("Não foi possível gravar a tabela"));
    MensagemDaPesquisa m;
    m.Tipo = 2;
    m.Titulo = QStringLiteral("Nenhum modelo válido foi encontrado.");
    m.Texto = QStringLiteral("Foram testados [xx_CAMPO_xx] modelos");
    m.Campos = {QStringLiteral("12")};
    m.Botoes = {{QStringLiteral("OK"), 1}};
    Pesquisa->Mensagem(m);
    janela->GridAmostraErroClipBoard(3);
    janela->GridAmostraErroClipBoard(9);
    ASSERT_EQ(gravador.Mensagens.size(), 6) << "one message per call, none for an unknown clipboard code";
    EXPECT_EQ(gravador.Mensagens[0].Texto, QStringLiteral("Erro de leitura"));
    EXPECT_EQ(gravador.Mensagens[2].Titulo, QStringLiteral("Message Box"));
    EXPECT_EQ(gravador.Mensagens[2].TextoSimples.trimmed(), QStringLiteral("Olá"));
    EXPECT_EQ(gravador.Mensagens[4].Titulo, m.Titulo);
    EXPECT_TRUE(gravador.Mensagens[4].TextoSimples.contains(QStringLiteral("Foram testados 12 modelos")));
    EXPECT_TRUE(gravador.Mensagens[5].TextoSimples.contains(QStringLiteral("Marque uma área igual")));
}

TEST_F(Servicos, PerguntaDoSistemaDestacaACelula) {
    TGridOrvan* g = janela->GridAmostra;
    g->Dados().DefineDesfazerSuspenso(false);
    g->SetColCount(4);
    g->SetRowCount(4);
    const QColor cor = g->CorSelecao();
    TGradeSistemaDaJanela grade(*g);
    grade.DestacaCelula(2, 3);
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(2, 3));
    EXPECT_EQ(g->CorSelecao(), QColor(Qt::red));
    grade.RestauraDestaque();
    EXPECT_EQ(g->CorSelecao(), cor);

    tPerguntaSistema p = PerguntaCelulaVazia(0, true, false, false);
    TGravadorMensagens respostas({rpCorrigirCelula});
    TInteracaoSistemaDaJanela interacao;
    EXPECT_EQ(interacao.Pergunta(p, {QStringLiteral("7"), QStringLiteral("Preço")}), rpCorrigirCelula);
    ASSERT_EQ(respostas.Mensagens.size(), 1);
    const tPedidoMensagem& m = respostas.Mensagens[0];
    EXPECT_EQ(m.Titulo, p.Titulo);
    EXPECT_TRUE(m.TemFigura);
    EXPECT_TRUE(m.BotoesPlanos);
    EXPECT_EQ(m.Legendas.size(), p.Botoes.size());
    EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("linha 7 da variável [Preço ]")))
        << m.TextoSimples.toStdString();
}

TEST_F(Servicos, SenhaDeLeituraDoArquivoEPedida) {
    QString proposito;
    RespostaPedeSenha = [&](TFormPedeSenha& f) {
        proposito = f.windowTitle();
        return int(mrCancel);
    };
    QString senha;
    EXPECT_EQ(ServicosDeArquivo().pedeSenha(QStringLiteral("Informe senha para leitura do arquivo"),
                                            QStringLiteral("Senha"), senha),
              mrCancel);
    RespostaPedeSenha = nullptr;
    EXPECT_FALSE(proposito.isNull());
}
