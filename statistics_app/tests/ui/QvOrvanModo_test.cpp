#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/core/ServicosOrvan.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/ModoEstatistico.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window with the project's save recorded: the file commands give it its body.
class TFOrvanModo : public TFOrvan {
public:
    using TFOrvan::TFOrvan;
    void GravaProjetoAtual() override {
        ++Gravacoes;
        if (GravacaoBemSucedida) DefineEstadoDeAlteracao(0);
    }
    int Gravacoes = 0;
    bool GravacaoBemSucedida = true;
};

class ModoDaJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
    }
    void TearDown() override {
        janela.reset();
        LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase();
        DefinePastaDoPrograma(QString());
    }
    // A shown window with the sheet visible, in mode Modo; nothing is counted as changed.
    TFOrvanModo& cria(uint8_t Modo = 0) {
        janela = std::make_unique<TFOrvanModo>(QStringList{});
        TFOrvanModo& j = *janela;
        j.PrimeiraAtivacao = false;
        j.MostraPlanilha(true);
        // As a sheet that was opened: recording undo steps.
        j.GridAmostra->Dados().DefineDesfazerSuspenso(false);
        j.show();
        ModalidadeEstatistica->DefineModalidade(Modo);
        j.DefineEstadoDeAlteracao(0);
        return j;
    }
    TGridOrvanDados& dados() { return janela->GridAmostra->Dados(); }
    void variavel(int c, const QString& Nome, quint8 Tipo, bool Usada, const QString& Equacao = {}) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = Nome;
        v->Tipo = Tipo;
        v->Usada = Usada;
        v->Equacao = Equacao;
        dados().ConfiguraColuna(*v, c);
        dados().AtribuiObjetoColuna(c, std::move(v));
        dados().DefineCelula(c, 0, Nome);
        if (c > dados().UltimaColunaUsada()) dados().DefineUltimaColunaUsada(c);
    }
    // Three numeric columns with two rows.
    void amostra() {
        for (int c = 1; c <= 3; ++c) {
            variavel(c, QStringLiteral("V%1").arg(c), tvNumerica, true);
            for (int r = 1; r <= 2; ++r) dados().DefineCelula(c, r, QString::number(c * 10 + r));
        }
        dados().DefineUltimaLinhaUsada(2);
    }
    void laudos(int n) {
        for (int i = 0; i < n; ++i) {
            const int aba = janela->TabSetOrvan->addTab(QStringLiteral("Laudo %1").arg(i + 1));
            janela->TabSetOrvan->setTabData(aba, QVariant::fromValue<QObject*>(new QObject));
        }
    }
    QString ini(const QString& Secao, const QString& Chave) {
        return IniPrincipal->ReadString(Secao, Chave, QStringLiteral("ausente"));
    }
    QTemporaryDir dir;
    std::unique_ptr<TFOrvanModo> janela;
};

QStringList titulos(const TGravadorMensagens& g) {
    QStringList t;
    for (const tPedidoMensagem& m : g.Mensagens) t << m.Titulo.trimmed();
    return t;
}

QString depura(const TGravadorMensagens& g) {
    QString t;
    for (const tPedidoMensagem& m : g.Mensagens) t += m.Rotina + " / " + m.Titulo + " / " + m.Texto + "\n";
    return t;
}

} // namespace

TEST_F(ModoDaJanela, ConversaoParaDescritiva) {
    const QString conversao = QStringLiteral("Converter planilha para modo estatística de fatores");
    const QString gravar = QStringLiteral("Dados foram alterados e não foram salvos");
    const struct {
        const char* caso;
        bool conteudo;
        int laudos;
        bool alterada;
        bool bloqueada;
        uint8_t modo;
        QList<int> respostas;
        bool gravacaoBemSucedida;
        QStringList titulos;
        uint8_t modoFinal;
        int abas;
        int gravacoes;
    } casos[] = {
        {"planilha vazia converte sem perguntar", false, 0, false, false, 0, {}, true, {}, 1, 1, 0},
        {"planilha bloqueada",
         true,
         1,
         true,
         true,
         0,
         {},
         true,
         {QStringLiteral("Alteração no método de avaliação bloqueada")},
         0,
         2,
         0},
        {"já descritiva", true, 1, true, false, 1, {}, true, {}, 1, 2, 0},
        {"com laudos, grava antes",
         true,
         2,
         true,
         false,
         0,
         {rjSim, rjGravarAntes},
         true,
         {conversao, gravar},
         1,
         1,
         1},
        {"não converter", true, 2, true, false, 0, {rjNao}, true, {conversao}, 0, 3, 0},
        {"cancelar a pergunta", true, 2, true, false, 0, {rjCancelado}, true, {conversao}, 0, 3, 0},
        {"gravação falha", true, 2, true, false, 0, {rjSim, rjGravarAntes}, false, {conversao, gravar}, 0, 3, 1},
        {"cancela a gravação", true, 2, true, false, 0, {rjSim, rjCancelado}, true, {conversao, gravar}, 0, 3, 0},
        {"converte sem gravar", true, 2, true, false, 0, {rjSim, rjSim}, true, {conversao, gravar}, 1, 1, 0},
        {"nada a gravar", true, 0, false, false, 0, {rjSim}, true, {conversao}, 1, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador;
        TFOrvanModo& j = cria(c.modo);
        if (c.conteudo) amostra();
        laudos(c.laudos);
        j.GravacaoBemSucedida = c.gravacaoBemSucedida;
        if (c.alterada) j.RegistraAlteracao(alDadosDaPlanilha);
        j.GridAmostra->SetEditavel(!c.bloqueada);
        dados().RegistraUndoCelula(1, 1);
        gravador.Mensagens.clear();
        gravador.Respostas = c.respostas;
        j.Acao(QStringLiteral("ActionConverterParaEstatisticaDesacritiva"))->trigger();
        EXPECT_EQ(titulos(gravador), c.titulos);
        EXPECT_EQ(ModalidadeEstatistica->Modalidade, c.modoFinal);
        EXPECT_EQ(j.TabSetOrvan->count(), c.abas);
        EXPECT_EQ(j.Gravacoes, c.gravacoes);
        if (c.modoFinal != c.modo) {
            EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("Modo")), QStringLiteral("2"));
            EXPECT_EQ(j.NBAreaDeTrabalho->currentIndex(), 0);
            EXPECT_TRUE(j.Alteracoes.Estado() & alLaudos);
            EXPECT_FALSE(j.Alteracoes.Estado() & alPesquisa); // no search is kept in the descriptive mode
            EXPECT_EQ(j.LaudoAtual, nullptr);
            EXPECT_FALSE(j.AvisoDeModoPendente);
            // The history starts empty and undo records again.
            EXPECT_FALSE(dados().PodeDesfazer());
            dados().RegistraUndoCelula(1, 1);
            EXPECT_TRUE(dados().PodeDesfazer());
        }
        if (c.titulos.contains(conversao)) {
            const tPedidoMensagem& m = gravador.Mensagens.first();
            EXPECT_EQ(m.Largura, 650);
            EXPECT_EQ(m.Legendas,
                      (QStringList{QStringLiteral("Sim, converter para estatistica de fatores"),
                                   QStringLiteral("Não converter. Deixar como está"), QStringLiteral("  Cancelar ")}));
            EXPECT_EQ(m.Imagens, (QList<int>{187, 138, 195}));
            EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("estatística de fatores (estatística descritiva)")));
            // The warning names the loss of the reports only when there are some.
            EXPECT_EQ(m.TextoSimples.contains(QStringLiteral("laudos")), c.laudos > 0) << qPrintable(m.TextoSimples);
        }
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(ModoDaJanela, InferencialDescritivaInferencialComPesquisaELaudos) {
    TGravadorMensagens gravador;
    TFOrvanModo& j = cria(0);
    amostra();
    CriaSistemaEPesquisa(dados(), std::make_unique<TGradeSistemaDaPlanilha>(dados()), nullptr);
    Pesquisa->NumeroDeModelos = 5;
    laudos(2);
    j.RegistraAlteracao(alDadosDaPlanilha | alPesquisa);
    Pesquisa->NumeroDeModelos = 5;
    gravador.Mensagens.clear();

    gravador.Respostas = {rjSim, rjGravarAntes};
    j.Acao(QStringLiteral("ActionConverterParaEstatisticaDesacritiva"))->trigger();
    EXPECT_EQ(titulos(gravador), (QStringList{QStringLiteral("Converter planilha para modo estatística de fatores"),
                                              QStringLiteral("Dados foram alterados e não foram salvos")}))
        << qPrintable(depura(gravador));
    EXPECT_EQ(gravador.Mensagens[1].Legendas.first(),
              QStringLiteral("Gravar dados atuais e mudar para estatística de fatores"));
    EXPECT_EQ(ModalidadeEstatistica->Modalidade, 1);
    EXPECT_EQ(LetraDaModalidade, QStringLiteral("D"));
    EXPECT_EQ(j.Gravacoes, 1);
    EXPECT_EQ(j.TabSetOrvan->count(), 1);
    EXPECT_EQ(Pesquisa->NumeroDeModelos, 0);
    // The automatic homogenised value joins a sheet of more than one used column.
    EXPECT_TRUE(dados().ExisteColunaValorHomogeneizado());
    EXPECT_EQ(dados().Celula(4, 0), QStringLiteral("Valor Homog."));
    EXPECT_TRUE(j.Imagens.value(QStringLiteral("ImageModoDescritiva"))->isVisibleTo(&j));
    EXPECT_FALSE(j.Imagens.value(QStringLiteral("ImageModoInferencial"))->isVisibleTo(&j));
    EXPECT_EQ(j.Acao(QStringLiteral("ActionPesquisaModelos"))->text(), QStringLiteral("&Avaliar"));
    EXPECT_EQ(j.Acao(QStringLiteral("ActCriterios"))->text(),
              QStringLiteral("Critérios de saneamento e tamanho da amostra"));
    EXPECT_EQ(qobject_cast<QLabel*>(j.Paineis.value(QStringLiteral("PanelEstatisticaSelecionada")))->text(),
              QStringLiteral("  Estatística Descritiva  (Análise por Fatores)"));
    EXPECT_TRUE(j.Acao(QStringLiteral("ActCriarValorHomogAuto"))->isVisible());
    EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("Modo")), QStringLiteral("2"));

    Pesquisa->NumeroDeModelos = 3;
    laudos(1);
    gravador.Mensagens.clear();
    gravador.Respostas = {rjSim, rjGravarAntes};
    j.Acao(QStringLiteral("ActionConverterParaEstatisticaInferencial"))->trigger();
    EXPECT_EQ(titulos(gravador), (QStringList{QStringLiteral("Converter planilha para modo estatística inferencial"),
                                              QStringLiteral("Dados foram alterados e não foram salvos")}));
    EXPECT_EQ(gravador.Mensagens[0].Imagens, (QList<int>{188, 138, 195}));
    EXPECT_EQ(gravador.Mensagens[1].Legendas.first(),
              QStringLiteral("Gravar dados atuais e mudar para estatística inferencial"));
    EXPECT_EQ(ModalidadeEstatistica->Modalidade, 0);
    EXPECT_EQ(LetraDaModalidade, QStringLiteral("I"));
    EXPECT_EQ(j.Gravacoes, 2);
    EXPECT_EQ(j.TabSetOrvan->count(), 1);
    EXPECT_EQ(Pesquisa->NumeroDeModelos, 0);
    EXPECT_FALSE(dados().ExisteColunaValorHomogeneizado());
    EXPECT_EQ(j.Alteracoes.Estado() & (alPesquisa | alLaudos), alPesquisa | alLaudos);
    EXPECT_EQ(j.Acao(QStringLiteral("ActionPesquisaModelos"))->text(), QStringLiteral("&Pesquisar modelos"));
    EXPECT_FALSE(j.Acao(QStringLiteral("ActCriarValorHomogAuto"))->isVisible());
    EXPECT_EQ(CriteriosAtivos.critSan, 0);
    EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("Modo")), QStringLiteral("1"));
    EXPECT_FALSE(dados().PodeDesfazer());
}

TEST_F(ModoDaJanela, ValorHomogeneizadoSoComDuasColunas) {
    TGravadorMensagens gravador;
    cria(0);
    variavel(1, QStringLiteral("Preço"), tvNumerica, true);
    ModalidadeEstatistica->DefineModalidade(1);
    EXPECT_FALSE(dados().ExisteColunaValorHomogeneizado());
    ModalidadeEstatistica->DefineModalidade(0);
    variavel(2, QStringLiteral("Bairro"), tvTexto, true);
    variavel(3, QStringLiteral("Venda"), tvData, true);
    ModalidadeEstatistica->DefineModalidade(1);
    // Text and date variables take no part in a factor analysis.
    EXPECT_FALSE(dados().VariavelDaColuna(2)->Usada);
    EXPECT_FALSE(dados().VariavelDaColuna(3)->Usada);
    EXPECT_TRUE(dados().VariavelDaColuna(1)->Usada);
    EXPECT_TRUE(dados().ExisteColunaValorHomogeneizado());
}

TEST_F(ModoDaJanela, OpcoesDaAvaliacao) {
    const struct {
        const char* comando;
        uint8_t modo;
        const char* chave;
        const char* outra; // the other mode's key, left alone
    } casos[] = {
        {"ActSaneamentoAutomatico", 1, "SnAuD", "SnAuI"},     {"ActSaneamentoAutomatico", 0, "SnAuI", "SnAuD"},
        {"ActInfoSaneamentoAutomatico", 1, "ISAuD", "ISAuI"}, {"ActInfoSaneamentoAutomatico", 0, "ISAuI", "ISAuD"},
        {"ActCriarValorHomogAuto", 1, "CrVH", nullptr},       {"ActSeprePedirDadosObjAval", 0, "PdOA", nullptr},
        {"ActConfirmarVarDependente", 0, "CFVD", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        TGravadorMensagens gravador;
        TFOrvanModo& j = cria(c.modo);
        QAction* a = j.Acao(QLatin1String(c.comando));
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(a->isChecked()); // every option starts on
        IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("SnAuI"), QStringLiteral("intacta"));
        IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("SnAuD"), QStringLiteral("intacta"));
        IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("ISAuI"), QStringLiteral("intacta"));
        IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("ISAuD"), QStringLiteral("intacta"));
        a->trigger();
        EXPECT_FALSE(a->isChecked());
        EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QLatin1String(c.chave)), QStringLiteral("0"));
        if (c.outra) {
            EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QLatin1String(c.outra)), QStringLiteral("intacta"));
        }
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QLatin1String(c.chave)), QStringLiteral("1"));
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(ModoDaJanela, SaneamentoPorModo) {
    TGravadorMensagens gravador;
    TFOrvanModo& j = cria(0);
    QAction* automatico = j.Acao(QStringLiteral("ActSaneamentoAutomatico"));
    QAction* informa = j.Acao(QStringLiteral("ActInfoSaneamentoAutomatico"));
    j.ExecutaOpcaoDeAvaliacao(QStringLiteral("ActSaneamentoAutomatico"), false);
    EXPECT_EQ(SaneamentoAutomaticoI, 0);
    EXPECT_EQ(SaneamentoAutomaticoD, 1);
    // The information on sanitation has no meaning while sanitation is off.
    EXPECT_FALSE(informa->isVisible());
    ModalidadeEstatistica->DefineModalidade(1);
    EXPECT_TRUE(automatico->isChecked());
    EXPECT_TRUE(informa->isVisible());
    ModalidadeEstatistica->DefineModalidade(0);
    EXPECT_FALSE(automatico->isChecked());
    EXPECT_FALSE(informa->isVisible());
}

TEST_F(ModoDaJanela, ValorHomogeneizadoPelaOpcao) {
    TGravadorMensagens gravador;
    TFOrvanModo& j = cria(1);
    amostra();
    j.ExecutaOpcaoDeAvaliacao(QStringLiteral("ActCriarValorHomogAuto"), false);
    EXPECT_FALSE(CriarValorHomogeneizadoAutomaticamente);
    EXPECT_FALSE(dados().ExisteColunaValorHomogeneizado());
    j.ExecutaOpcaoDeAvaliacao(QStringLiteral("ActCriarValorHomogAuto"), false);
    EXPECT_TRUE(CriarValorHomogeneizadoAutomaticamente);
    EXPECT_TRUE(dados().ExisteColunaValorHomogeneizado());
}

TEST_F(ModoDaJanela, VariavelDependente) {
    const struct {
        const char* caso;
        quint8 tipo;
        bool bloqueada;
        bool dependente;
    } casos[] = {
        {"numérica", tvNumerica, false, true},
        {"equação", tvEquacao, false, true},
        {"texto não pode", tvTexto, false, false},
        {"planilha bloqueada", tvNumerica, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador;
        TFOrvanModo& j = cria(0);
        variavel(1, QStringLiteral("A"), tvNumerica, true);
        dados().VariavelDaColuna(1)->Dependente = 1;
        variavel(2, QStringLiteral("B"), c.tipo, false, c.tipo == tvEquacao ? QStringLiteral("[A]*2") : QString());
        j.GridAmostra->SetEditavel(!c.bloqueada);
        dados().DefineCelulaAtual(2, 1);
        j.ActionVarDependenteExecute();
        const TVariavel* b = dados().VariavelDaColuna(2);
        EXPECT_EQ(bool(b->Dependente), c.dependente);
        EXPECT_EQ(bool(b->Usada), c.dependente);
        EXPECT_EQ(bool(dados().VariavelDaColuna(1)->Dependente), !c.dependente);
        EXPECT_EQ(bool(j.Alteracoes.Estado() & alDadosDaPlanilha), c.dependente);
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(ModoDaJanela, ReferenciaCircular) {
    TGravadorMensagens gravador;
    TFOrvanModo& j = cria(0);
    variavel(1, QStringLiteral("A"), tvNumerica, true);
    variavel(2, QStringLiteral("B"), tvEquacao, true, QStringLiteral("[B]+1"));
    variavel(3, QStringLiteral("C"), tvNumerica, true);
    QLabel* figura = j.Imagens.value(QStringLiteral("ImageRefCirc"));
    gravador.Mensagens.clear();
    EXPECT_TRUE(j.AvisaReferenciaCircular());
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral("  Variável tem equação que faz referência a si mesma"));
    EXPECT_EQ(gravador.Mensagens[0].Legendas, QStringList{QStringLiteral("ok. Fechar esta janela")});
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("B")));
    EXPECT_TRUE(figura->isVisibleTo(&j));

    dados().VariavelDaColuna(2)->Equacao = QStringLiteral("[C]+1");
    EXPECT_FALSE(j.AvisaReferenciaCircular());
    EXPECT_FALSE(figura->isVisibleTo(&j));
    EXPECT_EQ(gravador.Mensagens.size(), 1) << qPrintable(depura(gravador));

    // An independent variable computed from the dependent one (here the first numeric column, not marked).
    dados().VariavelDaColuna(2)->Equacao = QStringLiteral("[A]+1");
    EXPECT_TRUE(j.AvisaReferenciaCircular());
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_EQ(gravador.Mensagens[1].Titulo,
              QStringLiteral("  Há referência da variável dependente em equação da variável independente"));
    EXPECT_TRUE(gravador.Mensagens[1].TextoSimples.contains(QStringLiteral("foi tomada como variável dependente")));
}

TEST_F(ModoDaJanela, ConfirmacaoDaModalidadeDoArquivo) {
    const struct {
        const char* caso;
        int modoDoArquivo;
        QList<int> respostas;
        int resultado;
        uint8_t modo;
        QStringList titulos;
        bool dependente;
        bool confirmar;
    } casos[] = {
        {"inferencial", 0, {}, rjFeito, 0, {}, false, true},
        {"sem modo, cancelar",
         7,
         {rjCancelado},
         rjCancelado,
         0,
         {QStringLiteral("Modalidade estatística não informada")},
         false,
         true},
        {"sem modo, inferência",
         2,
         {313},
         rjFeito,
         0,
         {QStringLiteral("Modalidade estatística não informada")},
         false,
         true},
        {"descritiva sem variável a avaliar, usar",
         1,
         {rjSim},
         rjSim,
         1,
         {QStringLiteral("Variável a avaliar não informada")},
         true,
         true},
        {"sem modo, fatores, sempre a primeira",
         2,
         {314, rjGravarAntes},
         rjGravarAntes,
         1,
         {QStringLiteral("Modalidade estatística não informada"), QStringLiteral("Variável a avaliar não informada")},
         false,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador;
        TFOrvanModo& j = cria(0);
        // One numeric variable: too few columns for the automatic homogenised value.
        variavel(1, QStringLiteral("Preço"), tvNumerica, true);
        gravador.Mensagens.clear();
        gravador.Respostas = c.respostas;
        EXPECT_EQ(j.ConfirmaModalidade(c.modoDoArquivo), c.resultado);
        EXPECT_EQ(ModalidadeEstatistica->Modalidade, c.modo);
        EXPECT_EQ(titulos(gravador), c.titulos);
        EXPECT_EQ(bool(dados().VariavelDaColuna(1)->Dependente), c.dependente);
        EXPECT_EQ(j.Acao(QStringLiteral("ActConfirmarVarDependente"))->isChecked(), c.confirmar);
        if (!c.confirmar) {
            EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("CFVD")), QStringLiteral("0"));
            // Not asked again.
            gravador.Mensagens.clear();
            EXPECT_EQ(j.ConfirmaVariavelAAvaliar(), 0);
            EXPECT_TRUE(gravador.Mensagens.isEmpty());
        }
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(ModoDaJanela, ObjetoSobAvaliacao) {
    const struct {
        const char* caso;
        uint8_t modo;
        int variaveis; // numeric used columns
        QStringList titulos;
        int janelas;
    } casos[] = {
        {"descritiva sem variável a avaliar", 1, 0, {QStringLiteral("Variável a avaliar não foi definida")}, 0},
        {"inferencial sem independentes", 0, 1, {QStringLiteral("Não há variáveis independentes definidas")}, 0},
        {"inferencial, dependente tomada", 0, 2, {QStringLiteral("Variável dependente não foi especificada")}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador;
        TFOrvanModo& j = cria(c.modo);
        variavel(1, QStringLiteral("Bairro"), tvTexto, false);
        for (int i = 0; i < c.variaveis; ++i) variavel(2 + i, QStringLiteral("N%1").arg(i), tvNumerica, true);
        gravador.Mensagens.clear();
        j.Acao(QStringLiteral("ActionDefinirObjetoSobAvaliacao"))->trigger();
        EXPECT_EQ(titulos(gravador), c.titulos);
        if (!gravador.Mensagens.isEmpty()) {
            EXPECT_EQ(gravador.Mensagens[0].Legendas, QStringList{QStringLiteral("Ok, compreeendido")});
            EXPECT_EQ(gravador.Mensagens[0].Largura, 750);
        }
        EXPECT_EQ(gravador.JanelasModais, c.janelas);
        // The property form was not confirmed: nothing changed.
        EXPECT_EQ(j.Alteracoes.Estado(), 0);
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}
