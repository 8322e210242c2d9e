#include "base/core/QvBase.h"
#include "base/core/ServicosOrvan.h"
#include "base/ui/Edits.h"
#include "base/ui/RTFDialogs.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "spreadsheet/ui/QvGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
struct Ambiente {
    TGridOrvanDados amostra;
    tObjModalidadeEstatistica modo;
    tObjModalidadeEstatistica* anterior = ModalidadeEstatistica;
    Ambiente(uint8_t modalidade = 0) {
        modo.Modalidade = modalidade;
        ModalidadeEstatistica = &modo;
        PlanilhaEditavel = 1;
        amostra.DefineDesfazerSuspenso(true);
        const char* nomes[] = {"Preço", "Área", "Padrão", "Idade"};
        for (int c = 1; c <= 4; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = nomes[c - 1];
            v->Usada = 1;
            v->Dependente = c == 1;
            v->Tipo = c == 3 ? tvQualitativa : tvNumerica;
            if (c == 3) v->Opcoes = {{"Alto", 2}, {"Baixo", 1}};
            amostra.DefineCelula(c, 0, nomes[c - 1]);
            amostra.AtribuiObjetoColuna(c, std::move(v));
        }
        amostra.DefineCelula(1, 1, "10");
        amostra.AtualizaUltimaLinhaUsada();
        amostra.AjustaUltimaColunaComVariavel();
        CaracteristicasDoAvaliando = {"Área" + QString(SeparadorNomeValor) + "80"};
        DescricaoDoAvaliando = tDescricaoDoAvaliando();
    }
    ~Ambiente() {
        ModalidadeEstatistica = anterior;
        RespostaObjetoAvaliando = nullptr;
        CaracteristicasDoAvaliando.clear();
        DescricaoDoAvaliando = tDescricaoDoAvaliando();
    }
};
} // namespace

TEST(JanelaObjetoAvaliando, ConfirmarGravaListaEDescritor) {
    Ambiente a;
    TGravadorMensagens gravador({mrNo, mrAll}); // invalid "Padrão": leave it; blank "Idade": ignore blanks
    RespostaObjetoAvaliando = [](TFBemAvaliando& f) {
        EXPECT_EQ(f.LvariavelDependente->text(), "Preço");
        TGridOrvanDados& g = f.GridAvaliando->Dados();
        EXPECT_EQ(g.Celula(1, 0), "Área");
        EXPECT_EQ(g.Celula(1, 1), "80");
        g.DefineCelula(2, 1, "Médio");
        f.EdtNomeObjeto->setText("Casa");
        f.RGGenObjeto->DefineItemIndex(1);
        f.EdtNomeMultiplic->setText("área");
        f.RGGenMultiplic->DefineItemIndex(1);
        EXPECT_TRUE(f.EdtValMultiplicador->isVisibleTo(&f));
        f.EdtValMultiplicador->DefineValor(250);
        EXPECT_TRUE(f.LImovelSAvaliacao->text().startsWith(
            "Os cálculos estatísticos fornecerão Preço da Casa.  \r\nO Preço da Casa será multiplicado por 250"));
        EXPECT_EQ(f.LblValorCaracMult->text(), "Valor da área da Casa");
        f.ActConfirmaExecute();
        return f.result();
    };
    int resultado = 0;
    EXPECT_TRUE(EditaObjetoAvaliando(a.amostra, resultado));
    EXPECT_EQ(resultado, 1);
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, " Variável tabelada com valor inválido  ");
    EXPECT_EQ(gravador.Mensagens[1].Titulo, " Variável do objeto sob avaliação está sem dados ");
    EXPECT_TRUE(gravador.Mensagens[1].TextoSimples.contains("Idade"));
    EXPECT_EQ(CaracteristicasDoAvaliando,
              (QStringList{"Área" + QString(SeparadorNomeValor) + "80", "Padrão" + QString(SeparadorNomeValor) + "Médio",
                           "Idade" + QString(SeparadorNomeValor)}));
    EXPECT_EQ(DescricaoDoAvaliando.NomeDoObjeto, "Casa");
    EXPECT_EQ(DescricaoDoAvaliando.GeneroDoObjeto, 1);
    EXPECT_EQ(DescricaoDoAvaliando.ValorDoMultiplicador, 250);
}

TEST(JanelaObjetoAvaliando, AbandonarRestauraLista) {
    Ambiente a;
    RespostaObjetoAvaliando = [](TFBemAvaliando& f) {
        f.GridAvaliando->Dados().DefineCelula(1, 1, "999");
        f.EdtNomeObjeto->setText("Outro");
        f.ActAbandonaExecute();
        return f.result();
    };
    int resultado = 0;
    EXPECT_FALSE(EditaObjetoAvaliando(a.amostra, resultado));
    EXPECT_EQ(resultado, mrCancel);
    EXPECT_EQ(CaracteristicasDoAvaliando, QStringList{"Área" + QString(SeparadorNomeValor) + "80"});
    EXPECT_TRUE(DescricaoDoAvaliando.NomeDoObjeto.isEmpty());
}

TEST(JanelaObjetoAvaliando, DescritivoSemGradeEListaIntacta) {
    Ambiente a(1);
    RespostaObjetoAvaliando = [](TFBemAvaliando& f) {
        EXPECT_TRUE(f.GridAvaliando->isHidden());
        EXPECT_EQ(f.LblVarDep->text(), "(da variável a avaliar)");
        f.EdtNomeValAval->setText("Valor de mercado");
        f.ActConfirmaExecute();
        return f.result();
    };
    int resultado = 0;
    EXPECT_TRUE(EditaObjetoAvaliando(a.amostra, resultado));
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(CaracteristicasDoAvaliando, QStringList{"Área" + QString(SeparadorNomeValor) + "80"});
    EXPECT_EQ(DescricaoDoAvaliando.NomeDoValorFinal, "Valor de mercado");
}

TEST(JanelaObjetoAvaliando, PlanilhaBloqueadaAvisaEDesabilita) {
    Ambiente a;
    PlanilhaEditavel = 0;
    a.amostra.Editavel = false;
    TGravadorMensagens gravador({1});
    RespostaObjetoAvaliando = [](TFBemAvaliando& f) {
        EXPECT_FALSE(f.ActConfirma->isEnabled());
        EXPECT_FALSE(f.PainelDados->isEnabled());
        EXPECT_TRUE(f.windowTitle().contains(TextoAlteracoesBloqueadas));
        return int(mrCancel);
    };
    int resultado = 0;
    EditaObjetoAvaliando(a.amostra, resultado);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, "  Objeto sob avaliação bloqueada para alterações");
    PlanilhaEditavel = 1;
}
