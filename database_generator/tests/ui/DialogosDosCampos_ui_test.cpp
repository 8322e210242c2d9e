// The field dialogs of the generator on real panels: what each kind prepares and shows, load and store back,
// the commands' states, and the checks each dialog makes before it closes.
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqRegrasDosDialogos.h"
#include "database_generator/ui/EntraCamboMultiplo_Edit_Check.h"
#include "database_generator/ui/ZQ_EntraCampoEquacao.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZQ_EntraCampoTabelado_Combo_Radio.h"
#include "database_generator/ui/ZQ_LayOut.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_generator/ui/ZqVerTabela.h"
#include "database_generator/ui/Zq_comm.h"
#include "database_generator/ui/Zq_corr.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tries the field dialogs on real panels without the main window. Dono takes the window's place as
// owner of the panels: it supplies the table, the option tables and the context, and counts the
// requests for the layout dialog. A typical test prepares a dialog for a kind, fills its controls,
// stores them in a panel, then resets the dialog and loads the panel again, so that what appears
// can only have come from the panel. Checks made on closing run the dialog modally, with a script
// queued beforehand in a TGravadorJanelas. Later fixtures add option tables, or an ini file of
// their own for the layout settings.
struct Dono : IDonoDosPaineis {
    QTemporaryDir pasta;
    T_DBF Tabela;
    // Built from a path inside pasta, so pasta must stay declared before it.
    TControleTabelas Tabelas{pasta.filePath(QStringLiteral("Tabela_Variaveis.QvT"))};
    int Aspectos = 0;
    void MensagemDoPainel(TMensagemDoPainel& m) override {
        // Other messages from panels and dialogs are dropped, so the count stands for requests for
        // the layout dialog alone.
        if (m.Numero == msgModificaAspecto) ++Aspectos;
    }
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return Tabelas; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }
};

// Members go in reverse order, so area, the widget handed to the panels, is destroyed while their
// owner still exists.
struct DialogosDosCampos : ::testing::Test {
    Dono dono;
    QWidget area;
    // P must be the class that CriaPainelDoTipo makes for tipo, as TPainelEditReal for tpReal. For
    // another class the cast gives null, and the next line uses it at once.
    template <class P> P* painel(int tipo, const QString& titulo = QStringLiteral("Campo")) {
        auto* p = qobject_cast<P*>(CriaPainelDoTipo(tipo, &dono, &area));
        p->Titulo()->DefineTexto(titulo);
        // The width is set before the parts are laid out, so that they are arranged for 580
        // pixels; the height stays as the panel made it.
        p->resize(580, p->height());
        p->AjustaComponentes();
        return p;
    }
};

TEST_F(DialogosDosCampos, CampoSimplesPreparadoPorTipo) {
    // What each kind must show after being prepared. The thousands box and its mark are separate:
    // integers show the box unmarked, reals show it marked.
    struct Caso {
        int tipo;
        const char* titulo;
        bool milhar, marcado, tamanho, spin;
        int valorSpin;
        const char* rotuloSpin;
        bool data;
    } casos[] = {
        {tpInteiro, " Campo de valores inteiros", true, false, false, false, 0, "", false},
        {tpReal, " Campo de valores com casas decimais", true, true, false, true, 2, "Número de decimais:", false},
        {tpTexto, " Campo de texto", false, false, true, false, 0, "", false},
        {tpMemo, " Campo de texto com várias linhas", false, false, false, true, 2, "Núm. de linhas visíveis:", false},
        {tpData, " Campo de data", false, false, false, false, 0, "", true},
    };
    // One dialog serves all the kinds in turn, so whatever one kind leaves visible or set would
    // show up in the next case.
    TDialogEntraDadosInput d(&dono);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Leaves a name and the third date button behind on purpose; the checks at the end of the
        // pass prove that preparing wipes both.
        d.Controles().EditNomeCampo->setText("resto");
        d.Controles().RBData[2]->setChecked(true);
        d.PreparaParaTipo(c.tipo);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.titulo));
        // The dialog is never shown here, so isVisible() would be false for everything;
        // isVisibleTo() tells what would appear if it were.
        EXPECT_EQ(d.Controles().CBPontosMilhar->isVisibleTo(&d), c.milhar);
        EXPECT_EQ(d.Controles().CBPontosMilhar->isChecked(), c.marcado);
        EXPECT_EQ(d.Controles().EdtTamanhoMaximo->isVisibleTo(&d), c.tamanho);
        EXPECT_EQ(d.Controles().EdtNumDecimais_NumLinhasMemo->isVisibleTo(&d), c.spin);
        // The same spin edit means decimals for reals and visible lines for memos, so its label is
        // checked along with its value.
        if (c.spin) {
            EXPECT_EQ(d.Controles().EdtNumDecimais_NumLinhasMemo->value(), c.valorSpin);
            EXPECT_EQ(d.Controles().LNDecimais_NLinhasMemo->text(), QString::fromUtf8(c.rotuloSpin));
        }
        if (c.tamanho) {
            EXPECT_EQ(d.Controles().EdtTamanhoMaximo->text(), "50");
        }
        EXPECT_EQ(d.Controles().GBApresentacaoData->isVisibleTo(&d), c.data);
        EXPECT_TRUE(d.Controles().RBData[0]->isChecked());
        EXPECT_TRUE(d.Controles().EditNomeCampo->text().isEmpty());
        // Preparing empties the name, and without a name the dialog cannot be confirmed.
        EXPECT_FALSE(d.Controles().ActConfirmar->isEnabled());
    }
}

TEST_F(DialogosDosCampos, CampoSimplesGravaELeDeVolta) {
    TDialogEntraDadosInput d(&dono);
    // Dates: each kind of presentation survives a store and a load.
    for (int tipoData : {1, 2, 0}) {
        SCOPED_TRACE(tipoData);
        auto* p = painel<TPainelEditData>(tpData);
        d.PreparaParaTipo(tpData);
        d.Controles().EditNomeCampo->setText("Vistoria");
        d.Controles().RBData[tipoData]->setChecked(true);
        d.GravaNoPainel(p);
        // The kind of date stored is the index of the checked button.
        EXPECT_EQ(p->TipoData(), tipoData);
        // Preparing checks button 0 again, so for kinds 1 and 2 the button found later must come
        // from the panel. Kind 0 runs last, after the dialog has held another kind.
        d.PreparaParaTipo(tpData);
        d.LeDoPainel(p);
        EXPECT_TRUE(d.Controles().RBData[tipoData]->isChecked());
        EXPECT_EQ(d.Controles().EditNomeCampo->text(), "Vistoria");
    }
    auto* real = painel<TPainelEditReal>(tpReal);
    d.PreparaParaTipo(tpReal);
    d.Controles().EditNomeCampo->setText("Área");
    d.Controles().EditComentarioDoCampo->setText("em m²");
    // Both values differ from what preparing sets, which is a marked box and 2 decimals; a store
    // or load that did nothing would be noticed.
    d.Controles().CBPontosMilhar->setChecked(false);
    d.Controles().EdtNumDecimais_NumLinhasMemo->setValue(5);
    d.GravaNoPainel(real);
    EXPECT_EQ(real->Titulo()->text(), "Área");
    EXPECT_EQ(real->Hint(), "em m²");
    EXPECT_EQ(real->CasasDecimais(), 5);
    EXPECT_FALSE(UsaPontosMilhar(real));
    d.PreparaParaTipo(tpReal);
    d.LeDoPainel(real);
    EXPECT_EQ(d.Controles().EdtNumDecimais_NumLinhasMemo->value(), 5);
    EXPECT_FALSE(d.Controles().CBPontosMilhar->isChecked());

    auto* memo = painel<TPainelMemo>(tpMemo);
    d.PreparaParaTipo(tpMemo);
    d.Controles().EditNomeCampo->setText("Notas");
    // Zero visible lines is a valid choice and must reach the panel as 0, not be raised to 1 or
    // replaced by the default of 2.
    d.Controles().EdtNumDecimais_NumLinhasMemo->setValue(0);
    d.GravaNoPainel(memo);
    EXPECT_EQ(memo->NumLinhasTela(), 0);

    auto* texto = painel<TPainelEdit>(tpTexto);
    d.PreparaParaTipo(tpTexto);
    d.Controles().EditNomeCampo->setText("Rua");
    // Typed as text but kept by the panel's edit as a number, then shown as text again after the
    // load.
    d.Controles().EdtTamanhoMaximo->setText("120");
    d.GravaNoPainel(texto);
    EXPECT_EQ(texto->Entrada()->TamanhoMaximo(), 120);
    d.PreparaParaTipo(tpTexto);
    d.LeDoPainel(texto);
    EXPECT_EQ(d.Controles().EdtTamanhoMaximo->text(), "120");
}

TEST_F(DialogosDosCampos, CampoSimplesConfirmacao) {
    TDialogEntraDadosInput d(&dono);
    d.PreparaParaTipo(tpTexto);
    // Confirming needs a name that is more than spaces and a length the dialog accepts: 0, 256 and
    // an empty text are refused, 50 and 255 pass.
    struct Caso {
        const char* nome;
        const char* tamanho;
        bool pode;
    } casos[] = {{"", "50", false},   {"   ", "50", false}, {"Rua", "50", true},  {"Rua", "", false},
                 {"Rua", "0", false}, {"Rua", "255", true}, {"Rua", "256", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "/" + c.tamanho);
        d.Controles().EditNomeCampo->setText(c.nome);
        // No refresh is called after the texts are set, so the action has to follow the edits by
        // itself.
        d.Controles().EdtTamanhoMaximo->setText(c.tamanho);
        EXPECT_EQ(d.Controles().ActConfirmar->isEnabled(), c.pode);
    }
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([](TDialogEntraDadosInput& j) {
        // Square brackets mark field names inside equations, so a name may not keep them.
        // Confirming turns each into a curly one, also the unpaired one at the end.
        j.Controles().EditNomeCampo->setText("Área [m2] ]");
        j.Controles().BtnConfirmar->click();
    });
    // The last case of the table left 256 here, which keeps the confirm button disabled; a click
    // on it would then do nothing and the dialog would not close with mrOk.
    d.Controles().EdtTamanhoMaximo->setText("50");
    EXPECT_EQ(ExecutaModal(d), mrOk);
    EXPECT_EQ(d.Controles().EditNomeCampo->text(), "Área {m2} }");

    // "Aspecto do campo" asks the main window, the dialog staying open.
    d.Controles().ActAspecto->trigger();
    // The request reached the owner exactly once.
    EXPECT_EQ(dono.Aspectos, 1);
}

TEST_F(DialogosDosCampos, MenuDeEdicaoSegueOFoco) {
    TDialogEntraDadosInput d(&dono);
    d.PreparaParaTipo(tpReal);
    d.show();
    // Keyboard focus belongs to the active window, so without this the setFocus() calls below
    // would not count for the edit commands.
    QApplication::setActiveWindow(&d);
    d.Controles().EditNomeCampo->setFocus();
    d.Controles().EditNomeCampo->setText("abcdef");
    // Between "b" and "c": neither end of the text, so a caret that is moved and not put back is
    // noticed.
    d.Controles().EditNomeCampo->setCursorPosition(2);
    // The commands' visibility is worked out from the focused control at this call, so it has to
    // be repeated after the focus moves.
    d.Controles().Comandos->Atualiza();
    EXPECT_TRUE(d.Controles().Comandos->ActCopiar->isVisible());
    // Nothing selected: the whole text goes, and the caret comes back where it was.
    d.Controles().Comandos->ActCopiar->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "abcdef");
    EXPECT_EQ(d.Controles().EditNomeCampo->cursorPosition(), 2);
    EXPECT_FALSE(d.Controles().EditNomeCampo->hasSelectedText());
    d.Controles().Comandos->ActLimpar->trigger();
    EXPECT_TRUE(d.Controles().EditNomeCampo->text().isEmpty());
    // A spin edit is no text field for these commands, so copy and undo disappear while it has the
    // focus.
    d.Controles().EdtNumDecimais_NumLinhasMemo->setFocus();
    d.Controles().Comandos->Atualiza();
    EXPECT_FALSE(d.Controles().Comandos->ActCopiar->isVisible());
    EXPECT_FALSE(d.Controles().Comandos->ActDesfazer->isVisible());
}

TEST_F(DialogosDosCampos, Comentario) {
    TDlgEntraComentarios d(&dono);
    d.Prepara();
    // Without a panel the middle choice is the starting one, for the alignment and for the frame
    // alike.
    EXPECT_TRUE(d.Controles().RBAlinhamento[1]->isChecked());
    EXPECT_TRUE(d.Controles().RBAspecto[1]->isChecked());
    QTest::mouseClick(d.Controles().Amostra[2], Qt::LeftButton);
    EXPECT_TRUE(d.Controles().RBAspecto[2]->isChecked());
    // The label covers part of the sample, and a click on it must choose the sample just as one
    // beside it does.
    QTest::mouseClick(d.Controles().Amostra[1]->findChild<QLabel*>(), Qt::LeftButton);
    EXPECT_TRUE(d.Controles().RBAspecto[1]->isChecked());

    auto* p = painel<TPainelComentario>(tpComentario);
    d.Controles().EdtTextoDoComentario->setPlainText("Dados da vistoria");
    d.Controles().RBAlinhamento[2]->setChecked(true);
    d.Controles().RBAspecto[0]->setChecked(true);
    d.GravaNoPainel(p);
    EXPECT_EQ(p->Hint(), "Dados da vistoria");
    // The panel counts from 1 and the buttons from 0: button 2 is stored as alignment 3, and
    // button 0 as frame 1.
    EXPECT_EQ(p->Alinhamento(), 3);
    EXPECT_EQ(p->TipoMoldura(), 1);
    // Goes back to the middle buttons, so that the outer ones found after the load must come from
    // the panel.
    d.Prepara();
    d.LeDoPainel(p);
    EXPECT_TRUE(d.Controles().RBAlinhamento[2]->isChecked());
    EXPECT_TRUE(d.Controles().RBAspecto[0]->isChecked());
    EXPECT_EQ(d.Controles().EdtTextoDoComentario->toPlainText(), "Dados da vistoria");
}

TEST_F(DialogosDosCampos, GrupoPreparadoGravadoELido) {
    TDialogMultiplosCampos d(&dono);
    d.PreparaParaTipo(tpGrupoReal);
    EXPECT_EQ(d.windowTitle(), "Campos de valores com casas decimais");
    EXPECT_TRUE(d.Controles().CBPontosMilhar->isChecked());
    EXPECT_EQ(d.Controles().EdtNumDecimais->value(), 2);
    // Comes right after the real kind, whose marked box and visible decimals must not carry over.
    d.PreparaParaTipo(tpGrupoInteiro);
    EXPECT_FALSE(d.Controles().CBPontosMilhar->isChecked());
    EXPECT_FALSE(d.Controles().EdtNumDecimais->isVisibleTo(&d));
    d.PreparaParaTipo(tpGrupoSelecao);
    EXPECT_EQ(d.windowTitle(), "Campos de várias opções");
    EXPECT_FALSE(d.Controles().CBPontosMilhar->isVisibleTo(&d));
    EXPECT_FALSE(d.Controles().EdtTamanhoMaximo->isVisibleTo(&d));

    // Kind 0 is left out because it is the value the dialog is put back to before loading.
    for (int tipoData : {1, 2}) {
        auto* g = painel<TPainelGrupoEditData>(tpGrupoData, "Datas");
        d.PreparaParaTipo(tpGrupoData);
        d.Controles().EditNomeCampo->setText("Datas");
        d.Controles().MemoOpcoes->setPlainText("Compra\nVenda");
        d.Controles().ContCol->setValue(2);
        d.Controles().RBData[tipoData]->setChecked(true);
        d.GravaNoPainel(g);
        // Moves the dialog off the stored kind, so that the load has something to restore.
        d.Controles().RBData[0]->setChecked(true);
        d.PreparaParaTipo(tpGrupoData);
        d.LeDoPainel(g);
        EXPECT_TRUE(d.Controles().RBData[tipoData]->isChecked());
        // The memo holds one item a line, and the items come back in the order they were written.
        EXPECT_EQ(d.Itens(), QStringList({"Compra", "Venda"}));
        EXPECT_EQ(d.Controles().ContCol->value(), 2);
    }

    auto* g = painel<TPainelGrupoEditTexto>(tpGrupoTexto, "Endereço");
    d.PreparaParaTipo(tpGrupoTexto);
    d.Controles().EditNomeCampo->setText("Endereço");
    d.Controles().MemoOpcoes->setPlainText("Rua\nBairro\nCidade");
    d.Controles().EdtTamanhoMaximo->setText("80");
    d.GravaNoPainel(g);
    // Item 1 is "Bairro". Its column name is noted before the second store, which must not give
    // the item a new column.
    const QString coluna = g->NomeNoDBFDoItem(1);
    d.PreparaParaTipo(tpGrupoTexto);
    d.LeDoPainel(g);
    EXPECT_EQ(d.Itens(), QStringList({"Rua", "Bairro", "Cidade"}));
    EXPECT_EQ(d.Controles().EdtTamanhoMaximo->text(), "80");
    // The same lines stored again leave the items, and their columns, as they were.
    d.GravaNoPainel(g);
    EXPECT_EQ(g->NomeNoDBFDoItem(1), coluna);
    EXPECT_EQ(g->TamanhoMaximo(), 80);
}

// Names are compared exactly: a second "Sala" is refused, while "sala" and "Sala " with a space at
// the end count as other names.
TEST_F(DialogosDosCampos, GrupoRecusaItensRepetidos) {
    TDialogMultiplosCampos d(&dono);
    d.PreparaParaTipo(tpGrupoInteiro);
    struct Caso {
        const char* itens;
        bool aceito;
    } casos[] = {{"Sala\nQuarto\nSala", false}, {"Sala\nsala", true}, {"Sala\nSala ", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        // A new recorder for each case, so the number of messages belongs to that case alone.
        TGravadorJanelas gravador;
        const QString itens = QString::fromUtf8(c.itens);
        gravador.Roteiros << RoteiroDe<TDialogMultiplosCampos>([&](TDialogMultiplosCampos& j) {
            j.Controles().EditNomeCampo->setText("Cômodos");
            j.Controles().MemoOpcoes->setPlainText(itens);
            j.Controles().BtnConfirmar->click();
        });
        // A refused list gives the dialog no result, so the modal run ends with mrNone and the one
        // message is the explanation.
        EXPECT_EQ(ExecutaModal(d), c.aceito ? mrOk : mrNone);
        EXPECT_EQ(gravador.Mensagens.size(), c.aceito ? 0 : 1);
        if (!c.aceito) {
            EXPECT_EQ(gravador.Mensagens[0].Texto, "Existem campos com o mesmo nome.\r\nCada campo deve possuir um "
                                                   "nome diferente dos demais.");
        }
    }
}

TEST_F(DialogosDosCampos, GrupoEnterEColunasVazias) {
    TDialogMultiplosCampos d(&dono);
    d.PreparaParaTipo(tpGrupoReal);
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDialogMultiplosCampos>([](TDialogMultiplosCampos& j) {
        // The rules under test act when the focus leaves a control, which needs an active window.
        QApplication::setActiveWindow(&j);
        j.Controles().EditNomeCampo->setText("Medidas");
        j.Controles().MemoOpcoes->setFocus();
        j.Controles().MemoOpcoes->setPlainText("Frente");
        // setPlainText() leaves the caret at the start. Without this move the Return would go in
        // before "Frente", and the typing would give "FundoFrente" on the second line.
        j.Controles().MemoOpcoes->moveCursor(QTextCursor::End);
        // In the items' memo Return starts a new line and must not confirm the dialog; in the name
        // edit further down it does confirm.
        QTest::keyClick(j.Controles().MemoOpcoes, Qt::Key_Return);
        QTest::keyClicks(j.Controles().MemoOpcoes, "Fundo");
        EXPECT_EQ(j.Itens(), QStringList({"Frente", "Fundo"}));
        // Emptied spin edits left behind take 1 column and 0 decimals.
        j.Controles().ContCol->setValue(3);
        j.Controles().ContCol->setFocus();
        // Clearing the inner line edit empties the text without choosing a value, as a user would
        // by deleting it.
        j.Controles().ContCol->findChild<QLineEdit*>()->clear();
        // Moving the focus away is what settles the emptied column count. It held 3 before, so the
        // 1 found next is not a leftover.
        j.Controles().EdtNumDecimais->setFocus();
        EXPECT_EQ(j.Controles().ContCol->value(), 1);
        j.Controles().EdtNumDecimais->findChild<QLineEdit*>()->clear();
        j.Controles().EditNomeCampo->setFocus();
        EXPECT_EQ(j.Controles().EdtNumDecimais->value(), 0);
        QTest::keyClick(j.Controles().EditNomeCampo, Qt::Key_Return);
    });
    EXPECT_EQ(ExecutaModal(d), mrOk);
}

// Fills the owner's store with two qualitative tables, kind 1, and one dichotomous table, kind 2,
// so that lists filtered by kind have something to leave out.
struct DialogosDeTabelas : DialogosDosCampos {
    void SetUp() override {
        DialogosDosCampos::SetUp();
        // The value has a fraction and passes a thousand, so the viewer's decimals and thousands
        // separator can both be seen.
        dono.Tabelas.AdicionaTabela("Padrão", {{"Alto", 1234.5L}, {"Baixo", 2}}, 1);
        dono.Tabelas.AdicionaTabela("Conservação", {{"Bom", 3}}, 1);
        dono.Tabelas.AdicionaTabela("Piscina", {{"Tem", 1}, {"Não tem", 0}}, 2);
    }
};

TEST_F(DialogosDeTabelas, PreparadoPorTipoEListasDoTipo) {
    // The dialog is given the viewer from outside, so the viewer is declared first and outlives
    // it.
    TfVertabela visor(dono.Tabelas);
    TDlgEntraDadosTabelados d(&dono, dono.Tabelas, visor);
    d.PreparaParaTipo(tpLista);
    EXPECT_EQ(d.windowTitle(), "Campo com seleção exclusiva tipo lista de opções");
    EXPECT_FALSE(d.Controles().EdtNumColunas->isVisibleTo(&d));
    // Two of the three tables, as "Piscina" is of the other kind. "Conservação" comes first
    // although it was added second: the list is sorted.
    EXPECT_EQ(d.Controles().LBTabelasExistentes->count(), 2);
    EXPECT_EQ(d.Controles().LBTabelasExistentes->item(0)->text(), "Conservação");
    EXPECT_EQ(d.Controles().NomeTabelaSelecionada->text(), "Nenhuma tabela selecionada.");
    EXPECT_FALSE(d.Controles().ActVerTabela->isEnabled());
    d.PreparaParaTipo(tpBotaoExclusivo);
    EXPECT_EQ(d.windowTitle(), "Campo com seleção exclusiva tipo painel com opções");
    EXPECT_TRUE(d.Controles().EdtNumColunas->isVisibleTo(&d));
    EXPECT_EQ(d.Controles().EdtNumColunas->value(), 1);

    // Changing the kind fills the list again, now with "Piscina" alone, and drops any table chosen
    // before.
    d.Controles().CBTipoTabela->setCurrentText("Dicotômica");
    ASSERT_EQ(d.Controles().LBTabelasExistentes->count(), 1);
    d.Controles().LBTabelasExistentes->setCurrentRow(0);
    // A table alone is not enough. The name is left blank first to show that confirming needs
    // both.
    d.Controles().EditNomeCampo->setText("  ");
    EXPECT_FALSE(d.Controles().ActConfirmar->isEnabled());
    d.Controles().EditNomeCampo->setText("Piscina");
    EXPECT_TRUE(d.Controles().ActConfirmar->isEnabled());
    EXPECT_EQ(d.Controles().NomeTabelaSelecionada->text(), "Piscina");
    d.Controles().EdtNumColunas->setValue(2);
    auto* p = painel<TPainelSelectButton>(tpBotaoExclusivo);
    d.GravaNoPainel(p);
    EXPECT_EQ(p->TipoTabela(), "Dicotômica");
    EXPECT_EQ(p->NomeTabela(), "Piscina");
    EXPECT_EQ(p->NumColunas(), 2);
    // Naming the table on the panel brings in its options: one button for each line, carrying that
    // line's value, 1 for "Tem" and 0 for "Não tem".
    ASSERT_EQ(p->Botoes().size(), 2);
    EXPECT_EQ(p->Botoes()[0].Nome, "Tem");
    EXPECT_EQ(p->Botoes()[0].Controle->Valor(), 1);
    EXPECT_EQ(p->Botoes()[1].Controle->Valor(), 0);

    // A kind text that is neither item empties the box and the list.
    d.Controles().CBTipoTabela->setEditText("Outra");
    // Without a known kind there are no tables to offer, so no table of the earlier kind can stay
    // chosen.
    EXPECT_TRUE(d.Controles().CBTipoTabela->currentText().isEmpty());
    EXPECT_EQ(d.Controles().LBTabelasExistentes->count(), 0);
}

TEST_F(DialogosDeTabelas, TabelaQueSaiuDoArmazemNaoFicaSelecionada) {
    TfVertabela visor(dono.Tabelas);
    TDlgEntraDadosTabelados d(&dono, dono.Tabelas, visor);
    auto* p = painel<TPainelListDown>(tpLista, "Padrão");
    p->DefineTipoTabela("Qualitativa");
    // The panel still names a table the store does not have, as it would after the table was
    // deleted.
    p->DefineNomeTabela("Apagada");
    d.PreparaParaTipo(tpLista);
    d.LeDoPainel(p);
    EXPECT_EQ(d.Controles().EditNomeCampo->text(), "Padrão");
    // The name is loaded all the same, but the absent table is not selected and confirming stays
    // off until another is chosen.
    EXPECT_TRUE(d.TabelaSelecionada().isEmpty());
    EXPECT_FALSE(d.Controles().ActConfirmar->isEnabled());
    p->DefineNomeTabela("Padrão");
    // Loads again without preparing in between, so the load itself must replace the earlier
    // selection.
    d.LeDoPainel(p);
    EXPECT_EQ(d.TabelaSelecionada(), "Padrão");
    EXPECT_TRUE(d.Controles().ActConfirmar->isEnabled());
}

TEST_F(DialogosDeTabelas, VisorSomenteLeitura) {
    TfVertabela visor(dono.Tabelas);
    visor.MostraTabelaQualitativa("Padrão");
    EXPECT_EQ(visor.Controles().PanelNomeTabela->text(), "Padrão");
    // Cells takes the column and then the row. Row 0 is the heading, so option n of the table is
    // in row n, counted from 1.
    EXPECT_EQ(visor.Controles().Gtabela->Cells(0, 0), "Opções");
    EXPECT_EQ(visor.Controles().Gtabela->Cells(0, 1), "Alto");
    // Qualitative values are shown with three decimals in the Portuguese manner, so 1234.5 becomes
    // "1.234,500"; the dichotomous ones below are plain 1 and 0.
    EXPECT_EQ(visor.Controles().Gtabela->Cells(1, 1), "1.234,500");
    EXPECT_FALSE(visor.Controles().Gtabela->Editavel());
    visor.MostraTabelaDicotomica("Piscina");
    EXPECT_FALSE(visor.Qualitativa());
    EXPECT_EQ(visor.Controles().Gtabela->Cells(0, 2), "Não tem");
    EXPECT_EQ(visor.Controles().Gtabela->Cells(1, 1), "1");
    EXPECT_EQ(visor.Controles().Gtabela->Cells(1, 2), "0");
    // Checked again because showing the other kind of table must not make the grid editable.
    EXPECT_FALSE(visor.Controles().Gtabela->Editavel());
}

TEST_F(DialogosDosCampos, EquacaoInsercaoNoCursor) {
    TDlgEditaEquacao d(&dono);
    EXPECT_TRUE(d.Controles().CBPontosMilhar->isChecked());
    EXPECT_EQ(d.Controles().EdtNumCasasDecimais->text(), "4");
    d.Controles().EdtEquacao->setPlainText("ab");
    QTextCursor c = d.Controles().EdtEquacao->textCursor();
    // Between the two letters, so the operator has to go in at the caret: "ab" becomes "a×b" and
    // the caret moves from 1 to 2, behind the new sign.
    c.setPosition(1);
    d.Controles().EdtEquacao->setTextCursor(c);
    d.Controles().BotoesDeOperador[2]->click();
    EXPECT_EQ(d.Controles().EdtEquacao->toPlainText(), "a×b");
    EXPECT_EQ(d.Controles().EdtEquacao->textCursor().position(), 2);

    // An item of a group is listed under the group's name, the separator and its own name, and
    // goes into the equation whole within one pair of brackets.
    const QString item = "Grupo" + SeparadorDeItem + "Sala";
    d.Controles().LBVariaveis->addItems({"Área", item});
    d.Controles().LBVariaveis->setCurrentIndex(1);
    d.InsereVariavel();
    EXPECT_EQ(d.Controles().EdtEquacao->toPlainText(), "a×[" + item + "]b");
    // The equation holds 255 characters. With 254 already there one more fits, so of the bracketed
    // name only the "[" is taken.
    d.Controles().EdtEquacao->setPlainText(QString(254, '1'));
    // Setting the text puts the caret at the start, and the cut must be seen at the end.
    d.Controles().EdtEquacao->moveCursor(QTextCursor::End);
    d.Controles().BtnVariavel->click();
    EXPECT_EQ(d.Controles().EdtEquacao->toPlainText(), QString(254, '1') + "[");

    auto* p = painel<TPainelEquacao>(tpEquacao);
    d.Controles().EditNomeCampo->setText("Total");
    // The panel keeps the equation on a single line: the line break is stored as a space, giving
    // "[Área] *2".
    d.Controles().EdtEquacao->setPlainText("[Área]\n*2");
    d.Controles().EdtNumCasasDecimais->setText("3");
    d.GravaNoPainel(p);
    EXPECT_EQ(p->Equacao(), "[Área] *2");
    EXPECT_EQ(p->CasasDecimais(), 3);
    // Empties the dialog, so the name and the 3 decimals read afterwards come from the panel.
    d.Limpa();
    d.LeDoPainel(p);
    EXPECT_EQ(d.Controles().EditNomeCampo->text(), "Total");
    EXPECT_EQ(d.Controles().EdtNumCasasDecimais->text(), "3");
}

TEST_F(DialogosDosCampos, EquacaoEnter) {
    TDlgEditaEquacao d(&dono);
    // The first item added to an empty combo box becomes the current one, so Enter has a variable
    // to insert without any choice being made.
    d.Controles().LBVariaveis->addItems({"Área"});
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDlgEditaEquacao>([](TDlgEditaEquacao& j) {
        // Enter in the list inserts the variable; with a blank name it closes nothing.
        j.Controles().LBVariaveis->setFocus();
        QTest::keyClick(j.Controles().LBVariaveis, Qt::Key_Return);
        EXPECT_EQ(j.Controles().EdtEquacao->toPlainText(), "[Área]");
        // A name of spaces counts as none, so Enter in the name edit leaves the dialog open.
        j.Controles().EditNomeCampo->setText(" ");
        QTest::keyClick(j.Controles().EditNomeCampo, Qt::Key_Return);
        EXPECT_TRUE(j.isVisible());
        j.Controles().EditNomeCampo->setText("Dobro");
        j.Controles().EdtEquacao->setFocus();
        // Enter in the equation confirms and adds no line: the text is the same after the dialog
        // closes.
        QTest::keyClick(j.Controles().EdtEquacao, Qt::Key_Return);
    });
    EXPECT_EQ(ExecutaModal(d), mrOk);
    EXPECT_EQ(d.Controles().EdtEquacao->toPlainText(), "[Área]");
}

TEST_F(DialogosDosCampos, IndexadoListasEResumo) {
    auto* inteiro = painel<TPainelEditInteiro>(tpInteiro, "Valor");
    auto* grupo = painel<TPainelGrupoEditInteiro>(tpGrupoInteiro, "Valores");
    // Gives the group its items before their edits are taken from it; item 1 is "Obra", the one
    // the listed name stands for.
    grupo->DefineItens({"Terreno", "Obra"});
    const QString item = "Valores" + SeparadorDeItem + "Obra";
    TDlgEntraDadosIndexados d(&dono);
    // Names and controls go together by position, so both lists need the same order. The group
    // panel stands for all its items, and the inner edit for "Obra" alone.
    d.DefineVariaveis({"Valor", "Valores", item}, {inteiro, grupo, grupo->Itens()[1].Controle->Edit});
    d.DefineIndexadores({"IPCA", "IGP-M"});
    d.DefineDatas({"Venda", "Compra"});
    // Given second but listed first: the indexers are sorted.
    EXPECT_EQ(d.Controles().LBIndexador->item(0)->text(), "IGP-M");
    // The entry for today stands ahead of the sorted dates and is offered as the end of the
    // correction, not as its start.
    EXPECT_EQ(d.Controles().LBDataParaCorrecao->item(0)->text(), "[HOJE]");
    EXPECT_EQ(d.Controles().LBDataBase->item(0)->text(), "Compra");
    EXPECT_EQ(d.Controles().LabelCampoACorrigir->text(), "??");
    EXPECT_EQ(d.Controles().LCampoOuGrupo->text(), ">>");

    // The variable to be stored comes last, so that "Valor" is still the chosen one when the panel
    // is written.
    struct Caso {
        QString variavel;
        const char* rotulo;
    } casos[] = {{"Valores", "( GRUPO )"}, {item, "( CAMPO )"}, {"Valor", "( CAMPO )"}};
    for (const Caso& c : casos) {
        // Found by its text, since the list's order need not be that of the names given.
        d.Controles().LBVariaveis->setCurrentItem(
            d.Controles().LBVariaveis->findItems(c.variavel, Qt::MatchExactly).first());
        EXPECT_EQ(d.Controles().LCampoOuGrupo->text(), c.rotulo) << c.variavel.toStdString();
        EXPECT_EQ(d.Controles().LabelCampoACorrigir->text(), c.variavel);
    }
    // One date cannot be both ends: the last choice stays.
    d.Controles().LBDataBase->setCurrentRow(0);
    // Row 1 is "Compra", because "[HOJE]" holds row 0. It is the date just taken as the base, so
    // the base loses its selection.
    d.Controles().LBDataParaCorrecao->setCurrentRow(1);
    EXPECT_TRUE(d.Controles().LBDataBase->selectedItems().isEmpty());
    d.Controles().LBDataBase->setCurrentRow(0);
    EXPECT_TRUE(d.Controles().LBDataParaCorrecao->selectedItems().isEmpty());
    // "[HOJE]" cannot clash with the base date, so "Compra" stays chosen there and all the parts
    // are now filled.
    d.Controles().LBDataParaCorrecao->setCurrentRow(0);
    d.Controles().LBIndexador->setCurrentRow(1);
    EXPECT_EQ(d.Controles().LDataFinal->text(), "[HOJE]");
    // The summary is a sentence made of separate labels, so each must follow the width of the one
    // before it, here with a gap of 5 pixels.
    EXPECT_EQ(d.Controles().LIndexadorUsado->x(),
              d.Controles().LPeloIndexador->x() + d.Controles().LPeloIndexador->width() + 5);
    // Everything else is chosen by now, so the blank name alone is what keeps the button off.
    d.Controles().EditNomeCampo->setText("   ");
    EXPECT_FALSE(d.Controles().BtnConfirma->isEnabled());
    d.Controles().EditNomeCampo->setText("Corrigido");
    EXPECT_TRUE(d.Controles().BtnConfirma->isEnabled());

    auto* p = painel<TPainelIndexado>(tpIndexado, "x");
    d.GravaNoPainel(p);
    EXPECT_EQ(p->Titulo()->text(), "Corrigido");
    EXPECT_EQ(p->CampoACorrigir(), "Valor");
    EXPECT_EQ(p->IndiceUsado(), "IPCA");
    EXPECT_EQ(p->DataBaseCorrecao(), "Compra");
    EXPECT_EQ(p->DataLimiteCorrecao(), "[HOJE]");
    // The index is matched without regard to case, and the summary shows the list's own spelling,
    // "IPCA".
    p->DefineIndiceUsado("ipca");
    p->DefineDataBaseCorrecao("Sumiu");
    d.LeDoPainel(p);
    EXPECT_EQ(d.Controles().LIndexadorUsado->text(), "IPCA");
    EXPECT_EQ(d.Controles().LDataInicial->text(), "??");
    EXPECT_FALSE(d.Controles().BtnConfirma->isEnabled());
}

// Gives the layout dialog's settings a file in a temporary folder by pointing the global
// ArquivoConfiguracaoBancos at it for the length of a test. The earlier pointer is kept and put
// back.
struct Aspecto : DialogosDosCampos {
    QTemporaryDir pasta;
    std::unique_ptr<TMemIniFile> ini;
    TCustomIniFile* antes = nullptr;
    void SetUp() override {
        DialogosDosCampos::SetUp();
        antes = ArquivoConfiguracaoBancos;
        ini = std::make_unique<TMemIniFile>(pasta.filePath("Vododo di Zuvav Erez.cnf"));
        ArquivoConfiguracaoBancos = ini.get();
    }
    void TearDown() override {
        // Must be done before the fixture's ini file is destroyed, or the global would be left
        // pointing at it for later tests.
        ArquivoConfiguracaoBancos = antes;
        DialogosDosCampos::TearDown();
    }
};

TEST_F(Aspecto, AmostraA8PontosETamanhoRealDeVolta) {
    auto* memo = painel<TPainelMemo>(tpMemo, "Notas");
    TFonte f = dono.Bancos.FontesDaTela[ftCampoPainel];
    // Differs from the 8 points used for the samples, so the real size and the sample's size
    // cannot be mistaken for each other.
    f.Tamanho = 12;
    AplicaFonteAoControle(memo->Memo(), f);
    // Kept to show later that editing the field's font leaves the title's alone.
    const TFonte titulo = FonteDoControle(memo->Titulo());
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFormLayOutCampos>([](TFormLayOutCampos& j) {
        EXPECT_EQ(j.windowTitle(), "Alterar aspecto do campo [Notas]");
        EXPECT_EQ(j.Controles().NBSelecaoDeTipoDeCampo->currentIndex(), 0);
        EXPECT_TRUE(j.Controles().RBSubTitulos0->isHidden());
        EXPECT_EQ(j.Controles().CampoSimples->font().pointSize(), 8);
        // The sample is drawn at 8 points and carries the real size, 12, in its tag. The tag is
        // where the size to be applied survives.
        EXPECT_EQ(TagDe(j.Controles().CampoSimples), 12);
        EXPECT_TRUE(j.Controles().BtnAplicarAoTipo->text().endsWith("memorando"));
        EXPECT_EQ(j.Controles().BtnAplicarAoTipo->width(), 135);
        // Chooses the sample the font controls act on, so it comes before the change to italic.
        j.Controles().RBCampos0->click();
        j.Controles().CBItalico->setChecked(true);
        EXPECT_TRUE(j.Controles().CampoSimples->font().italic());
        EXPECT_EQ(j.Controles().CampoSimples->font().pointSize(), 8);
        // A size that is no number changes nothing.
        j.Controles().CBTamanhoFonte->setCurrentText("doze");
        EXPECT_EQ(TagDe(j.Controles().CampoSimples), 12);
        j.Controles().BtnAplicarAoItem->click();
    });
    // The result tells which button closed the dialog: here the one that applies to this field
    // only.
    EXPECT_EQ(AspectoDoCampo(memo, dono.Bancos), raNoCampo);
    const TFonte depois = FonteDoControle(memo->Memo());
    // The real size goes back to the field, not the 8 points of its sample, while the italic set
    // on the sample does arrive.
    EXPECT_EQ(depois.Tamanho, 12);
    EXPECT_TRUE(depois.Estilo & fsItalic);
    EXPECT_EQ(FonteDoControle(memo->Titulo()), titulo);
}

TEST_F(Aspecto, CancelarNaoMudaNada) {
    auto* p = painel<TPainelEditInteiro>(tpInteiro);
    // The panel gets margins of its own, with 5 for the title, so that both the cancelled 30 and
    // the applied 30 can be told from it.
    p->DefineMargens({5, 4, 16, 4, 8, 10, 15});
    const TMargens padrao = dono.Bancos.MargensPadrao;
    const int espacamento = dono.Bancos.EspacamentoEntrePaineis;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFormLayOutCampos>([](TFormLayOutCampos& j) {
        j.Controles().EdtSeparacao->setValue(9);
        j.Controles().EdtMargens[mgTitulo]->setValue(30);
        j.Controles().CancelBtn->click();
    });
    // The spacing and the default margins belong to the shared context, so cancelling has to leave
    // them alone as well as the panel.
    EXPECT_EQ(AspectoDoCampo(p, dono.Bancos), mrCancel);
    EXPECT_EQ(dono.Bancos.EspacamentoEntrePaineis, espacamento);
    EXPECT_EQ(dono.Bancos.MargensPadrao, padrao);
    EXPECT_EQ(p->Margens()[mgTitulo], 5);

    // The same edits as before; only the closing button differs, so what changes now is due to
    // applying to all fields.
    gravador.Roteiros << RoteiroDe<TFormLayOutCampos>([](TFormLayOutCampos& j) {
        j.Controles().EdtSeparacao->setValue(9);
        j.Controles().EdtMargens[mgTitulo]->setValue(30);
        j.Controles().BtnAplicarEmTodos->click();
    });
    EXPECT_EQ(AspectoDoCampo(p, dono.Bancos), raEmTodos);
    EXPECT_EQ(dono.Bancos.EspacamentoEntrePaineis, 9);
    EXPECT_EQ(p->Margens()[mgTitulo], 30);
    // Applying to all also makes these margins the default in the context.
    EXPECT_EQ(dono.Bancos.MargensPadrao, p->Margens());
}

TEST_F(Aspecto, PadroesGravadosECarregados) {
    auto* p = painel<TPainelSelectButton>(tpBotaoExclusivo);
    // Kept to show that saving a new font for the option buttons does not touch the subtitles.
    const TipoFonte subtitulo = dono.Bancos.FonteSubtitulo;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFormLayOutCampos>([](TFormLayOutCampos& j) {
        // Option panels have the second page of samples, where the memo above had the first.
        EXPECT_EQ(j.Controles().NBSelecaoDeTipoDeCampo->currentIndex(), 1);
        j.Controles().RBOpcoes1->click();
        j.Controles().CBNegrito->setChecked(true);
        j.Controles().CBTamanhoFonte->setCurrentText("14");
        // Three values tell the cases apart: 20 is saved, 33 is typed over it, and 16 must come
        // back on loading, so neither the saved nor the typed margin is used.
        j.Controles().EdtMargens[mgColunas]->setValue(20);
        j.Controles().BtnSalvaComoPadrao->click();
        // Loading puts the factory margins back whatever was saved, and the fonts saved.
        j.Controles().EdtMargens[mgColunas]->setValue(33);
        j.Controles().BtnCarregaPadroes->click();
        EXPECT_EQ(j.Controles().EdtMargens[mgColunas]->value(), 16);
        EXPECT_EQ(j.Controles().EdtSeparacao->value(), 2);
        EXPECT_EQ(TagDe(j.Controles().RRadio1), 14);
        EXPECT_TRUE(j.Controles().RRadio1->font().bold());
        j.Controles().CancelBtn->click();
    });
    AspectoDoCampo(p, dono.Bancos);
    // The dialog was cancelled after saving, yet the saved defaults stay in the context: saving
    // takes effect at once.
    EXPECT_EQ(dono.Bancos.FonteBotaoOpcao.Tamanho, 14);
    EXPECT_TRUE(dono.Bancos.FonteBotaoOpcao.Estilo & fsBold);
    EXPECT_EQ(dono.Bancos.FonteSubtitulo, subtitulo);
    // Still the saved 20, although loading put 16 in the dialog.
    EXPECT_EQ(dono.Bancos.MargensPadrao[mgColunas], 20);
    EXPECT_TRUE(ini->SectionExists("Margens_básicas"));
}

TEST_F(Aspecto, IndexadoAbreComAmostraDeGrupo) {
    auto* p = painel<TPainelIndexado>(tpIndexado);
    TFormLayOutCampos d(p, dono.Bancos);
    // The dialog is built directly and never run, so its samples have to be prepared by hand for
    // the panel's page.
    d.PreparaAmostras(PaginaDoTipo(p->Tipo()));
    EXPECT_EQ(d.Controles().NBSelecaoDeTipoDeCampo->currentIndex(), 0);
    // The page is the one simple fields use, but the group sample replaces the simple one on it.
    // isHidden() is used because the dialog itself is never shown.
    EXPECT_FALSE(d.Controles().AmostraMultipla->isHidden());
    EXPECT_TRUE(d.Controles().AmostraSimples->isHidden());
    // The title's sample is the one being edited at the start, before any part is chosen.
    EXPECT_EQ(d.AmostraEditada(), d.Controles().LTituloCampoEdit);
}

} // namespace
