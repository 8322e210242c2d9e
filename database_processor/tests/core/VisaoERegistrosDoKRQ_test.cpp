// The processor's view and record commands without the window, over the small table of four records (REG_NUM
// 1..4; INTG0001 grows with the number, the fourth has none): the order in force survives every command that
// makes the view again, the fields kept hidden come back hidden after a search, and a database opened again
// forgets all of it.
#include "database_processor/core/RegistrosDoKRQ.h"
#include "database_processor/core/VisaoDoKRQ.h"

#include "base/core/GravadorMensagens.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/tests/TabelaDeTeste.h"

#include <gtest/gtest.h>

namespace {

class VisaoERegistros : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.Prepara(g));
        visao.Abre();
    }
    // REG_NUMs of the records in view, in view order.
    std::vector<int> vista() const {
        std::vector<int> r;
        for (int i = 0; i < t.conjunto.NumeroDeRegistros(); ++i) r.push_back(t.conjunto.Valor(i, ColunaRegNum).toInt());
        return r;
    }
    int atual() const { return NumeroDoRegistroAtual(t.conjunto); }

    TGravadorMensagens mensagens;
    TabelaDeTeste t;
    TDBPlanilhaDados g;
    TVisaoDoKRQ visao{t.tabela, t.conjunto};
    TRegistrosDoKRQ registros{t.tabela, t.conjunto, visao};
};

using M = TRegistrosDoKRQ::TMovimento;
using Ida = TRegistrosDoKRQ::TIdaAoNumero;

} // namespace

TEST_F(VisaoERegistros, OrdemEmVigorSobreviveAosComandosDeRegistro) {
    visao.Ordena({{QStringLiteral("INTG0001"), true}});
    ASSERT_EQ(vista(), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(atual(), 3);

    // A record added and saved is numbered and stays where it was added until the view is made again.
    ASSERT_TRUE(registros.Move(M::Ultimo));
    ASSERT_TRUE(registros.Novo());
    EXPECT_FALSE(registros.ExclusaoPedeConfirmacao()) << "a record being inserted is only dropped";
    ASSERT_TRUE(t.conjunto.DefineTexto(QStringLiteral("INTG0001"), QStringLiteral("9999999")));
    ASSERT_TRUE(registros.Grava());
    EXPECT_EQ(atual(), 5);
    EXPECT_EQ(vista(), (std::vector<int>{3, 2, 1, 4, 5}));

    // Hiding, showing all and deleting keep the descending order; a delete leaves the cursor on its row.
    ASSERT_EQ(registros.VaiParaONumero(2), Ida::Foi);
    ASSERT_TRUE(registros.Oculta());
    EXPECT_EQ(atual(), 1);
    ASSERT_TRUE(registros.MostraTodos());
    EXPECT_EQ(vista(), (std::vector<int>{5, 3, 2, 1, 4}));
    EXPECT_EQ(atual(), 1);
    ASSERT_TRUE(registros.ExclusaoPedeConfirmacao());
    ASSERT_TRUE(registros.Exclui());
    EXPECT_EQ(vista(), (std::vector<int>{5, 3, 2, 4}));
    EXPECT_EQ(atual(), 4);
    visao.Refaz();
    EXPECT_EQ(vista(), (std::vector<int>{5, 3, 2, 4}));
    EXPECT_EQ(visao.OrdemDosRegistros(), (TOrdemDosRegistros{{QStringLiteral("INTG0001"), true}}));
}

TEST_F(VisaoERegistros, OrdemPorCampoRecusadaDeixaAVisao) {
    visao.Ordena({{QStringLiteral("ALFA0000"), true}});
    ASSERT_EQ(vista(), (std::vector<int>{3, 2, 1, 4}));
    for (const QString& campo : {QString(), QStringLiteral("NAO_EXISTE")}) {
        SCOPED_TRACE(campo.toStdString());
        EXPECT_FALSE(visao.OrdenaPeloCampo(campo, false));
        EXPECT_EQ(visao.OrdemDosRegistros(), (TOrdemDosRegistros{{QStringLiteral("ALFA0000"), true}}));
        EXPECT_EQ(vista(), (std::vector<int>{3, 2, 1, 4}));
    }
    ASSERT_TRUE(visao.OrdenaPeloCampo(QStringLiteral("INTG0001"), false));
    EXPECT_EQ(vista(), (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(VisaoERegistros, OrdenacaoLongaMostraOAvisoESoEla) {
    visao.Refaz();
    visao.Ordena({{QStringLiteral("INTG0001"), true}});
    EXPECT_TRUE(mensagens.ProgressosIniciados.isEmpty());
    // Here every sort counts as long; a view made again without a sort shows nothing.
    visao.DefineEsperaDoAviso(0);
    visao.Refaz();
    EXPECT_TRUE(mensagens.ProgressosIniciados.isEmpty());
    visao.Ordena({{QStringLiteral("INTG0001"), false}});
    ASSERT_TRUE(visao.OrdenaPeloCampo(QStringLiteral("ALFA0000"), false));
    EXPECT_EQ(mensagens.ProgressosIniciados,
              (QStringList{QStringLiteral("Aguarde. Ordenando..."), QStringLiteral("Aguarde. Ordenando...")}));
    EXPECT_EQ(mensagens.ProgressosFinalizados, 2);
}

TEST_F(VisaoERegistros, CamposOcultosVoltamOcultosAposABusca) {
    const QStringList todos = TabelaDeTeste::Colunas();
    const QStringList semMarca = todos.mid(0, todos.size() - 1);
    EXPECT_EQ(visao.Visiveis(todos), semMarca) << "the selection mark is never shown";

    ASSERT_TRUE(visao.OcultaCampo(QStringLiteral("intg0001")));
    EXPECT_FALSE(visao.OcultaCampo(QStringLiteral("NAO_EXISTE")));
    QStringList semInteiro = semMarca;
    semInteiro.removeAll(QStringLiteral("INTG0001"));
    EXPECT_EQ(visao.Visiveis(todos), semInteiro);

    // A search that showed every field: the field kept hidden goes again, once.
    std::vector<bool> tudo(todos.size(), true);
    ASSERT_TRUE(visao.DefineCamposVisiveis(tudo));
    EXPECT_TRUE(visao.ReaplicaCamposOcultos());
    EXPECT_FALSE(visao.ReaplicaCamposOcultos());
    EXPECT_EQ(visao.Visiveis(todos), semInteiro);

    EXPECT_TRUE(visao.MostraTodosOsCampos());
    EXPECT_FALSE(visao.MostraTodosOsCampos());
    EXPECT_FALSE(visao.ReaplicaCamposOcultos());
    EXPECT_EQ(visao.Visiveis(todos), semMarca);
}

TEST_F(VisaoERegistros, BancoAbertoDeNovoEsqueceOrdemOcultosELocalizacao) {
    visao.Ordena({{QStringLiteral("INTG0001"), true}});
    ASSERT_TRUE(visao.OcultaCampo(QStringLiteral("ALFA0000")));
    visao.DefineRegistroLocalizado(2);
    ASSERT_EQ(registros.VaiParaONumero(3), Ida::JaAtual);
    ASSERT_TRUE(registros.Oculta());

    visao.Abre();
    EXPECT_TRUE(visao.OrdemDosRegistros().empty());
    EXPECT_EQ(visao.RegistroLocalizado(), -1);
    EXPECT_EQ(visao.Visiveis(TabelaDeTeste::Colunas()).size(), TabelaDeTeste::Colunas().size() - 1);
    EXPECT_FALSE(visao.ReaplicaCamposOcultos()) << "no field kept hidden";
    // The hidden record stays hidden: its mark is in the table.
    EXPECT_EQ(vista(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(atual(), 1);
}

TEST_F(VisaoERegistros, MovimentosEIdaAoNumero) {
    struct Caso {
        const char* nome;
        int de; // REG_NUM current first
        M movimento;
        int para;
    } casos[] = {
        {"back from the first stays", 1, M::Anterior, 1},
        {"back", 3, M::Anterior, 2},
        {"forwards", 2, M::Proximo, 3},
        {"forwards from the last stays", 4, M::Proximo, 4},
        {"first", 3, M::Primeiro, 1},
        {"last", 2, M::Ultimo, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(LocalizaNumero(t.conjunto, c.de));
        EXPECT_TRUE(registros.Move(c.movimento));
        EXPECT_EQ(atual(), c.para);
    }

    ASSERT_TRUE(LocalizaNumero(t.conjunto, 2));
    ASSERT_TRUE(registros.Oculta());
    EXPECT_EQ(registros.VaiParaONumero(2), Ida::NaoEncontrado) << "hidden";
    EXPECT_EQ(registros.VaiParaONumero(99), Ida::NaoEncontrado) << "absent";
    EXPECT_EQ(atual(), 3);
    EXPECT_EQ(registros.VaiParaONumero(3), Ida::JaAtual);
    EXPECT_EQ(registros.VaiParaONumero(1), Ida::Foi);
    EXPECT_EQ(atual(), 1);

    // After a search or a sort: back to the record, or to the last one when it left the view.
    registros.VoltaAoRegistro(3);
    EXPECT_EQ(atual(), 3);
    registros.VoltaAoRegistro(2);
    EXPECT_EQ(atual(), 4);
}

TEST_F(VisaoERegistros, CorteESemRegistroNaoPedemConfirmacao) {
    EXPECT_TRUE(registros.ExclusaoPedeConfirmacao());
    {
        const TRegistrosDoKRQ::TCorte corte(registros);
        EXPECT_TRUE(registros.Cortando());
        EXPECT_FALSE(registros.ExclusaoPedeConfirmacao());
    }
    EXPECT_FALSE(registros.Cortando());
    EXPECT_TRUE(registros.ExclusaoPedeConfirmacao());
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(registros.Exclui());
    EXPECT_EQ(t.conjunto.NumeroDeRegistros(), 0);
    EXPECT_FALSE(registros.TemRegistro());
    EXPECT_FALSE(registros.ExclusaoPedeConfirmacao());
    EXPECT_TRUE(registros.Exclui()) << "nothing to delete is no failure";
}
