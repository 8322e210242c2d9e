#include "base/ui/QV_Progressao.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "report/core/ServicosRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(PerguntasDoLaudo, PerguntaDaFalhaComOTituloDoItem) {
    TGravadorMensagens gravador({rgProsseguirSemMostrar});
    EXPECT_EQ(PerguntaFalhaDoItem(QStringLiteral("Tabela {de} dados"), 1), rgProsseguirSemMostrar);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    const tPedidoMensagem& m = gravador.Mensagens[0];
    EXPECT_EQ(m.Titulo, QStringLiteral("Erro durante geração do relatório"));
    EXPECT_EQ(m.Largura, 700);
    EXPECT_EQ(m.TipoIcone, 7);
    EXPECT_EQ(m.BotaoPadrao, 0);
    EXPECT_TRUE(m.BotoesPlanos);
    EXPECT_EQ(m.Legendas, (QStringList{QStringLiteral("Prosseguir geração do laudo"),
                                       QStringLiteral("Prosseguir sem mostrar erros"),
                                       QStringLiteral("Cancelar geração do laudo")}));
    EXPECT_EQ(m.Resultados, (QList<int>{6, 8, 2}));
    EXPECT_EQ(m.GlifosDoPrograma, gpGlifos);
    EXPECT_EQ(m.Imagens, (QList<int>{357, 364, 195}));
    EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("Não foi possível escrever o item Tabela {de} dados .")))
        << m.TextoSimples.toStdString();
    EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("algum valor inválido na variável a avaliar")));
    EXPECT_TRUE(TextoFalhaDoItem(0).contains(QStringLiteral("modelo matem")));
}

// The core names the program's glyphs by index; the window services put the pictures on the buttons.
TEST(PerguntasDoLaudo, AJanelaMostraOsGlifosDoPrograma) {
    TServicosJanelas janelas;
    auto anterior = InstalaServicos(&janelas);
    QList<bool> comGlifo;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFormatedDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (QToolButton* b : d->Botoes()) comGlifo << !b->icon().isNull();
        d->Botoes().at(1)->click();
    });
    EXPECT_EQ(PerguntaFalhaDoItem(QStringLiteral("Modelo"), 0), rgProsseguirSemMostrar);
    anterior.Restaura();
    EXPECT_EQ(comGlifo, (QList<bool>{true, true, true}));
}

TEST(PerguntasDoLaudo, InterrupcaoDaJanelaDeProgressoChegaAosItens) {
    TServicosJanelas janelas;
    auto anterior = InstalaServicos(&janelas);
    Servicos().IniciaProgresso(QStringLiteral("Gerando laudo..."), 3, true);
    EXPECT_FALSE(EscritaCancelada());
    FProgressao()->BtnInterromperClick();
    EXPECT_TRUE(EscritaCancelada());
    Servicos().FinalizaProgresso();
    EXPECT_FALSE(EscritaCancelada());
    anterior.Restaura();
}

} // namespace
