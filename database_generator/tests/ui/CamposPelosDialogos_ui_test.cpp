// Fields created and edited on the design surface through their dialogs, each dialog answered by a script:
// proposed names, names refused and asked again, equations that follow renamed fields and items, panels below
// that follow a new height, and the lists of variables and dates the dialogs offer.
#include "base/core/GravadorMensagens.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/ui/EntraCamboMultiplo_Edit_Check.h"
#include "database_generator/ui/ZQ_EntraCampoEquacao.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_generator/ui/Zq_comm.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/tests/ui/TelaSemJanela.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqNovoCampo.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Stands in for the program that hosts the surface, lending it one table, one set of option tables
// and one databases context by reference, so a test can look into the same table the surface works
// on. The folder is declared ahead of the option tables because their initializer asks it for a
// file path; members are built in declaration order.
struct Dono : IDonoDosPaineis {
    QTemporaryDir pasta;
    T_DBF Tabela;
    TControleTabelas Tabelas{pasta.filePath(QStringLiteral("Tabela_Variaveis.QvT"))};
    // Messages from the panels are dropped here, so the tests build the request themselves with
    // pedido and call the edit method directly.
    void MensagemDoPainel(TMensagemDoPainel&) override {}
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return Tabelas; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }
};

// Confirms whatever name the dialog proposes, or types one first.
template <class D> std::function<void(QDialog&)> confirma(const QString& nome = {}, std::function<void(D&)> mais = {}) {
    // The test is for a null name, not an empty one: the default {} keeps the proposed name, while
    // "" would be typed over it. The extra step runs after the name and before the confirmation,
    // so what it sets is in place when the dialog is accepted.
    return RoteiroDe<D>([nome, mais](D& d) {
        if (!nome.isNull()) d.Controles().EditNomeCampo->setText(nome);
        if (mais) mais(d);
        d.Controles().ActConfirmar->trigger();
    });
}
template <class D> std::function<void(QDialog&)> cancela() {
    return RoteiroDe<D>([](D& d) { d.Controles().ActCancelar->trigger(); });
}

// Every dialog runs inside the call that opens it, so its script must be queued in
// gravador.Roteiros beforehand, in the order the dialogs will appear. Recorded messages add up
// over a whole test, which is why later size checks include earlier ones.
struct CamposPelosDialogos : ::testing::Test {
    Dono dono;
    QScrollArea caixa;
    // The scroll area takes ownership of this widget in SetUp. The frame is a child of it but also
    // a member, so it has to stay declared after caixa: it is then destroyed first and leaves its
    // parent. In the other order the widget would delete a member object.
    QWidget* area = new QWidget;
    QFrame moldura{area};
    QTimer timer;
    TSemJanelaDoGerador semJanela;
    TTelaBD tela{dono.Bancos, semJanela, semJanela};
    TSuperficieBD sup{tela, dono.Bancos};
    TGravadorJanelas gravador;

    void SetUp() override {
        area->resize(760, 3000);
        caixa.setWidget(area);
        sup.PreparaSuperficie(area, &moldura, nullptr, &timer);
        sup.Dono = &dono;
    }

    // Reads the titles in panel order, stopping at the first index for which the surface returns
    // null, so an empty surface gives an empty list.
    QStringList titulos() const {
        QStringList r;
        for (int i = 0; TPainel* p = sup.PainelNaOrdem(i); ++i) r << p->Titulo()->text();
        return r;
    }
    // With {} the field takes whatever name the dialog proposes. The script is queued first
    // because the dialog is already answered when IncluiCampoSimples returns.
    TPainel* inteiro(const QString& nome) {
        gravador.Roteiros << confirma<TDialogEntraDadosInput>(nome);
        return sup.IncluiCampoSimples(tpInteiro, miNoFim);
    }
    // Types the equation as plain text, with fields in square brackets. The cast gives null if the
    // inclusion returned nothing or another kind of panel.
    TPainelEquacao* equacao(const QString& nome, const QString& texto) {
        gravador.Roteiros << confirma<TDlgEditaEquacao>(
            nome, [texto](TDlgEditaEquacao& d) { d.Controles().EdtEquacao->setPlainText(texto); });
        return qobject_cast<TPainelEquacao*>(sup.IncluiCampoEquacao(miNoFim));
    }
    // Builds an edit request for one panel. Parametro2 starts as the height at this moment, and an
    // edit may write the new height back into it, so the request is both input and result.
    TMensagemDoPainel pedido(TPainel* p, int numero) {
        TMensagemDoPainel m;
        m.Numero = numero;
        m.Forma = TMensagemDoPainel::Entrada;
        m.Painel = p;
        m.Parametro2 = p->height();
        return m;
    }
};

TEST_F(CamposPelosDialogos, NomesPropostosEmSequencia) {
    for (int i = 0; i < 3; ++i) inteiro({});
    EXPECT_EQ(titulos(), QStringList({"Info valor 1", "Info valor 2", "Info valor 3"}));
    // The order counts from 0, so this is the second panel. Renaming "Info valor 2" leaves a gap
    // between 1 and 3, and the next proposal must fill it instead of going on to 4.
    TMensagemDoPainel m = pedido(sup.PainelNaOrdem(1), msgEditaCampo);
    gravador.Roteiros << confirma<TDialogEntraDadosInput>("Preço");
    sup.EditaCampoSimples(m);
    // The new-field dialog hides "Aspecto do campo" and proposes the freed name, all selected.
    gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([](TDialogEntraDadosInput& d) {
        EXPECT_FALSE(d.Controles().BtnAspecto->isVisible());
        EXPECT_EQ(d.Controles().EditNomeCampo->selectedText(), "Info valor 2");
        d.Controles().ActCancelar->trigger();
    });
    EXPECT_EQ(sup.IncluiCampoSimples(tpInteiro, miNoFim), nullptr);
    EXPECT_EQ(titulos(), QStringList({"Info valor 1", "Preço", "Info valor 3"}));
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
}

TEST_F(CamposPelosDialogos, NomeTomadoPedeOutroAteCancelar) {
    inteiro("Área");
    // Counted after "Área" exists, so the comparison below shows that neither the refusals nor the
    // cancellation left a column in the table.
    const int colunas = static_cast<int>(dono.Tabela.Campos().size());
    // Taken (plain letters without case, blanks at the ends do not count), refused and asked again; then
    // cancelled: nothing is made.
    gravador.Roteiros << confirma<TDialogEntraDadosInput>(" Área ") << confirma<TDialogEntraDadosInput>("ÁREA")
                      << cancela<TDialogEntraDadosInput>();
    // One call uses up all three scripts. "ÁREA" clashes because only r, e and a change case while
    // the accented letter is the same.
    EXPECT_EQ(sup.IncluiCampoSimples(tpTexto, miNoFim), nullptr);
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.startsWith("Já existe o campo de nome [ Área ]"));
    EXPECT_EQ(titulos(), QStringList({"Área"}));
    EXPECT_EQ(static_cast<int>(dono.Tabela.Campos().size()), colunas);
    // An accented letter of the other case makes another name.
    gravador.Roteiros << confirma<TDialogEntraDadosInput>("área");
    ASSERT_NE(sup.IncluiCampoSimples(tpTexto, miNoFim), nullptr);
    EXPECT_EQ(titulos(), QStringList({"Área", "área"}));
}

TEST_F(CamposPelosDialogos, EdicaoComNomeTomadoAvisaMesmoCancelada) {
    inteiro("A");
    TPainel* b = inteiro("B");
    TMensagemDoPainel m = pedido(b, msgEditaCampo);
    gravador.Roteiros << confirma<TDialogEntraDadosInput>("a")
                      << RoteiroDe<TDialogEntraDadosInput>([](TDialogEntraDadosInput& d) {
                             EXPECT_TRUE(d.Controles().BtnAspecto->isVisible());
                             d.Controles().EditNomeCampo->setText("A ");
                             d.Controles().ActCancelar->trigger();
                         });
    // "a" clashes with "A", giving the first message and a second dialog. There "A " is typed and
    // cancelled, yet the name is still checked and gives the second message; the panel stays "B".
    sup.EditaCampoSimples(m);
    EXPECT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_EQ(titulos(), QStringList({"A", "B"}));
    // The panel's own name is no conflict.
    gravador.Roteiros << confirma<TDialogEntraDadosInput>("b");
    // "b" differs from the current "B" only in case, so it would be refused if the panel were
    // compared with itself. The same request serves again, since the cancelled edit changed
    // nothing.
    sup.EditaCampoSimples(m);
    EXPECT_EQ(titulos(), QStringList({"A", "b"}));
}

TEST_F(CamposPelosDialogos, EquacoesSeguemOCampoRenomeado) {
    // This local panel hides the fixture's widget of the same name for the rest of the test.
    TPainel* area = inteiro("Área");
    TPainelEquacao* e = equacao("Dobro", "[Área]*2+[área]");
    // The script leaves the decimals alone, so 4 is what a new equation starts with.
    EXPECT_EQ(e->CasasDecimais(), 4);
    EXPECT_TRUE(e->Entrada()->Edit->isReadOnly());
    TMensagemDoPainel m = pedido(area, msgEditaCampo);
    gravador.Roteiros << confirma<TDialogEntraDadosInput>("Superfície");
    sup.EditaCampoSimples(m);
    // "[área]" names no field (an accented letter of the other case is another name): it was marked when the
    // equation was stored, and the rename leaves it alone.
    EXPECT_EQ(e->Equacao(), "[Superfície]*2+[área???]");

    // An equation naming a field that is not on the surface shows 0 on red.
    TPainelEquacao* x = equacao("X", "[Nada]+1");
    EXPECT_EQ(x->Entrada()->Edit->palette().color(QPalette::Base), QColor(Qt::red));
    // Only the first character is compared, so the decimals that follow do not matter.
    EXPECT_EQ(x->Entrada()->Edit->text().left(1), "0");
}

TEST_F(CamposPelosDialogos, ItemDoGrupoExcluidoMarcaAsEquacoes) {
    // Each line of the memo becomes one item of the group, here "a" and "b".
    gravador.Roteiros << confirma<TDialogMultiplosCampos>(
        "G", [](TDialogMultiplosCampos& d) { d.Controles().MemoOpcoes->setPlainText("a\nb"); });
    TPainel* g = sup.IncluiGrupo(tpGrupoInteiro, miNoFim);
    ASSERT_NE(g, nullptr);
    // An equation refers to an item as group name, separator and item name, all inside one pair of
    // brackets.
    const QString s = SeparadorDeItem;
    TPainelEquacao* e1 = equacao("E1", "[G" + s + "a]+[G" + s + "b]");
    TPainelEquacao* e2 = equacao("E2", "[G" + s + "b]*2+[G]");

    // Renamed item (the user says "c" continues "b") and group: the references follow, the bare group title
    // does not.
    TMensagemDoPainel m = pedido(g, msgEditaGrupo);
    // Two scripts for one edit: "b" has gone and "c" has appeared, so a second dialog asks how
    // they relate. With both answers, G's "b" becomes H's "c" in each equation, while the bare [G]
    // stays as written although no group has that name now.
    gravador.Roteiros << confirma<TDialogMultiplosCampos>("H", [](TDialogMultiplosCampos& d) {
        d.Controles().MemoOpcoes->setPlainText("a\nc");
    }) << RoteiroDe<TFNewField>([](TFNewField& d) {
        d.Controles().CBCamposSobrando->setCurrentIndex(1);
        d.Controles().ActionConfirma->trigger();
    });
    sup.EditaGrupo(m);
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(e1->Equacao(), "[H" + s + "a]+[H" + s + "c]");
    EXPECT_EQ(e2->Equacao(), "[H" + s + "c]*2+[G]");

    // The item gone: both equations marked, and the several-panel message.
    gravador.Respostas = {mrOk};
    gravador.Roteiros << confirma<TDialogMultiplosCampos>(
        "H", [](TDialogMultiplosCampos& d) { d.Controles().MemoOpcoes->setPlainText("a\nd"); });
    sup.EditaGrupo(m);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, " Há equações com variáveis não identificadas");
    EXPECT_EQ(e1->Equacao(), "[H" + s + "a]+[H" + s + "???]");
    EXPECT_EQ(e2->Equacao(), "[H" + s + "???]*2+[G]");

    // Another item goes; the message closed by its window button puts every equation back.
    TPainelEquacao* e3 = equacao("E3", "[H" + s + "d]");
    gravador.Respostas = {mrCancel};
    gravador.Roteiros << confirma<TDialogMultiplosCampos>(
        "H", [](TDialogMultiplosCampos& d) { d.Controles().MemoOpcoes->setPlainText("a"); });
    sup.EditaGrupo(m);
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_EQ(e3->Equacao(), "[H" + s + "d]");
    EXPECT_EQ(e1->Equacao(), "[H" + s + "a]+[H" + s + "???]");
}

TEST_F(CamposPelosDialogos, NovaAlturaEmpurraOsPaineisDeBaixo) {
    gravador.Roteiros << confirma<TDialogEntraDadosInput>("Notas");
    TPainel* memo = sup.IncluiCampoSimples(tpMemo, miNoFim);
    TPainel* depois = inteiro("Depois");
    // The gap is measured before the edit, so the check below holds only if the lower panel moves
    // by exactly the growth of the memo.
    const int folga = depois->y() - (memo->y() + memo->height());
    TMensagemDoPainel m = pedido(memo, msgEditaCampo);
    gravador.Roteiros << confirma<TDialogEntraDadosInput>(
        {}, [](TDialogEntraDadosInput& d) { d.Controles().EdtNumDecimais_NumLinhasMemo->setValue(6); });
    const int antes = memo->height();
    sup.EditaCampo(m);
    EXPECT_GT(memo->height(), antes);
    // The request went in with the old height and must come back with the new one.
    EXPECT_EQ(m.Parametro2, memo->height());
    EXPECT_EQ(depois->y() - (memo->y() + memo->height()), folga);
    EXPECT_TRUE(tela.Modificado);
}

// A real field or group of no decimals shows its number whole on the surface, without a separator left alone.
TEST_F(CamposPelosDialogos, RealSemDecimaisMostraONumeroInteiro) {
    gravador.Roteiros << confirma<TDialogEntraDadosInput>(
        "Área", [](TDialogEntraDadosInput& d) { d.Controles().EdtNumDecimais_NumLinhasMemo->setValue(0); });
    auto* real = qobject_cast<TPainelEdit*>(sup.IncluiCampoSimples(tpReal, miNoFim));
    ASSERT_TRUE(real);
    EXPECT_EQ(real->Entrada()->Edit->text(), "0");
    gravador.Roteiros << confirma<TDialogMultiplosCampos>("Medidas", [](TDialogMultiplosCampos& d) {
        d.Controles().MemoOpcoes->setPlainText("Frente\nFundo");
        d.Controles().EdtNumDecimais->setValue(0);
    });
    auto* grupo = qobject_cast<TPainelGrupoEditTexto*>(sup.IncluiGrupo(tpGrupoReal, miNoFim));
    ASSERT_TRUE(grupo);
    // The count is asserted first because the loop below would pass without checking anything on
    // an empty group.
    ASSERT_EQ(grupo->Itens().size(), 2);
    for (const auto& item : grupo->Itens()) EXPECT_EQ(item.Controle->Edit->text(), "0") << item.Nome.toStdString();
    // Two decimals still show both.
    gravador.Roteiros << confirma<TDialogEntraDadosInput>(
        "Preço", [](TDialogEntraDadosInput& d) { d.Controles().EdtNumDecimais_NumLinhasMemo->setValue(2); });
    auto* comDecimais = qobject_cast<TPainelEdit*>(sup.IncluiCampoSimples(tpReal, miNoFim));
    ASSERT_TRUE(comDecimais);
    EXPECT_EQ(comDecimais->Entrada()->Edit->text(), "0,00");
}

TEST_F(CamposPelosDialogos, ComentarioSemVerificacaoDeNome) {
    // Written out instead of using confirma, which types into EditNomeCampo; a comment has its own
    // text box, and that text becomes the panel's title.
    gravador.Roteiros << RoteiroDe<TDlgEntraComentarios>([](TDlgEntraComentarios& d) {
        EXPECT_FALSE(d.Controles().BtnAspecto->isVisible());
        d.Controles().EdtTextoDoComentario->setPlainText("Info valor 1");
        d.Controles().ActConfirmar->trigger();
    });
    auto* c = qobject_cast<TPainelComentario*>(sup.IncluiComentario(miNoInicio));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Titulo()->text(), "Info valor 1");
    // Nothing in the script touches alignment or frame, so these are the values a new comment
    // starts with.
    EXPECT_EQ(c->Alinhamento(), 2);
    EXPECT_EQ(c->TipoMoldura(), 2);
    EXPECT_TRUE(c->ModoProjeto());
}

TEST_F(CamposPelosDialogos, ListasDeVariaveisEDatas) {
    inteiro("N");
    gravador.Roteiros << confirma<TDialogEntraDadosInput>("Venda");
    sup.IncluiCampoSimples(tpData, miNoFim);
    gravador.Roteiros << confirma<TDialogEntraDadosInput>("Rua");
    sup.IncluiCampoSimples(tpTexto, miNoFim);
    gravador.Roteiros << confirma<TDialogMultiplosCampos>(
        "Datas", [](TDialogMultiplosCampos& d) { d.Controles().MemoOpcoes->setPlainText("Início\nFim"); });
    sup.IncluiGrupo(tpGrupoData, miNoFim);
    gravador.Roteiros << confirma<TDialogMultiplosCampos>(
        "Marcas", [](TDialogMultiplosCampos& d) { d.Controles().MemoOpcoes->setPlainText("x"); });
    TPainel* marcas = sup.IncluiGrupo(tpGrupoSelecao, miNoFim);
    const QString s = SeparadorDeItem;
    // Reduces the entries to their texts, so that order and content are compared together.
    auto textos = [](const QList<TVariavelDaTela>& l) {
        QStringList r;
        for (const auto& v : l) r << v.Texto;
        return r;
    };
    // Text and date fields are left out, as is the date group. The first argument decides whether
    // a group's bare title is listed too: with true, "Marcas" comes just before its item.
    EXPECT_EQ(textos(sup.ListaVariaveis(false, true)), QStringList({"N", "Marcas" + s + "x"}));
    const QList<TVariavelDaTela> todas = sup.ListaVariaveis(true, true);
    EXPECT_EQ(textos(todas), QStringList({"N", "Marcas", "Marcas" + s + "x"}));
    // Index 1 is the entry for the bare title, and it points to the group's own panel.
    EXPECT_EQ(todas[1].Objeto, marcas);
    // A date field is listed by its name, a date group only through its items, in surface order.
    EXPECT_EQ(sup.ListaDatas(), QStringList({"Venda", "Datas" + s + "Início", "Datas" + s + "Fim"}));
}

} // namespace
