#include "base/ui/QV_Progressao.h"
#include "base/ui/RTFDialogs.h"
#include "report/core/ServicosRelatorio.h"
#include "report/ui/ServicosRelatorioJanela.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <gtest/gtest.h>

namespace {

TEST(ServicosRelatorioJanela, PerguntaDaFalhaComOTituloDoItem) {
    TServicosRelatorioJanela s;
    TGravadorMensagens gravador({rgProsseguirSemMostrar});
    EXPECT_EQ(s.PerguntaFalhaDoItem(QStringLiteral("Tabela {de} dados"), 1), rgProsseguirSemMostrar);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    const tPedidoMensagem& m = gravador.Mensagens[0];
    EXPECT_EQ(m.Titulo, QStringLiteral("Erro durante geração do relatório"));
    EXPECT_EQ(m.Largura, 700);
    EXPECT_EQ(m.TipoIcone, 7);
    EXPECT_EQ(m.BotaoPadrao, 0);
    EXPECT_TRUE(m.BotoesPlanos);
    EXPECT_EQ(m.Legendas,
              (QStringList{QStringLiteral("Prosseguir geração do laudo"), QStringLiteral("Prossegir sem mostrar erros"),
                           QStringLiteral("Cancelar geração do laudo")}));
    EXPECT_EQ(m.Resultados, (QList<int>{6, 8, 2}));
    EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("Não foi possível escrever o item Tabela {de} dados .")))
        << m.TextoSimples.toStdString();
    EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("algum valor inválido na variável a avaliar")));
    EXPECT_TRUE(TextoFalhaDoItem(0).contains(QStringLiteral("modelo matem")));
}

TEST(ServicosRelatorioJanela, InterrupcaoDaJanelaDeProgressoChegaAosItens) {
    TServicosRelatorioJanela s;
    DefineServicosRelatorio(&s);
    s.IniciaProgresso(QStringLiteral("Gerando laudo..."), 0, 3, true);
    EXPECT_FALSE(EscritaCancelada());
    FProgressao()->BtnInterromperClick();
    EXPECT_TRUE(s.Interrompido());
    EXPECT_TRUE(EscritaCancelada());
    s.FinalizaProgresso();
    EXPECT_FALSE(EscritaCancelada());
    DefineServicosRelatorio(nullptr);
    RestauraServicosItens();
}

} // namespace
