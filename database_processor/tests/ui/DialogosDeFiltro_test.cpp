// The filter-and-locate, sort and visible-fields dialogs driven through their real controls.
#include "base/ui/ServicosJanelas.h"
#include "database_processor/tests/core/ImoveisDeTeste.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/ui/Vz_ord.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/ui/Zqshwcp.h"
#include "spreadsheet/ui/QvOrdenacaoPlanilha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace b = banco_de_teste;

// Each test gets a freshly written database of its own, in which record 5 starts out unselected.
// The dialogs are modal, so a test queues a script in the recorder before the call that shows the
// dialog, and the script works the controls while that call is still running.
class CondicoesDeFiltroNaJanela : public ::testing::Test {
protected:
    TGravadorJanelas gravador{{}, mrOk};
    // Declared before the table, so it is destroyed after it: the table goes first, then the
    // folder holding its file.
    QTemporaryDir tmp;
    TTabelaParadox tabela;
    void SetUp() override {
        b::Cria(tmp.path() + "/IMOVEIS.DB");
        QString erro;
        // A fatal failure here makes gtest skip the test body, so no test runs on a table that did
        // not open.
        ASSERT_TRUE(tabela.Abre(tmp.path() + "/IMOVEIS.DB", TModoDeAbertura::Exclusivo, &erro));
    }
    // Gives the selection as one comparable text: the numbers of the selected records, in table
    // order, such as "1,2,3,4,6". An empty text means that nothing is selected.
    QString selecionados() const {
        QStringList r;
        for (int i = 0; i < tabela.NumeroDeRegistros(); ++i)
            if (RegistroSelecionado(tabela, i)) r << QString::number(NumeroDoRegistro(tabela, i));
        return r.join(',');
    }
    // Builds the script that types a condition and confirms it. The captures are copies because
    // the script runs after this function has returned, when a reference to the argument could
    // dangle.
    static std::function<void(QDialog&)> escreve(const QString& texto, bool todoBanco = false) {
        return RoteiroDe<TDlgFiltraLocalizaRegistros>([texto, todoBanco](TDlgFiltraLocalizaRegistros& d) {
            d.Controles().MemoSql->setPlainText(texto);
            if (todoBanco) d.Controles().RBAplicarATodoBancoDeDados->setChecked(true);
            d.Controles().ActConfirma->trigger();
        });
    }
};

TEST_F(CondicoesDeFiltroNaJanela, ARefusedTextIsNamedAndNothingChanges) {
    TDlgFiltraLocalizaRegistros d;
    gravador.Roteiros << escreve("[Tipo] = Casa _E_ [Área (m²)] > 1,5,3", true);
    EXPECT_FALSE(d.Filtra(tabela, b::Titulos, b::Nomes));
    // A refused condition leaves the selection as the fixture made it, with only 5 out.
    EXPECT_EQ(selecionados(), "1,2,3,4,6");
    ASSERT_EQ(gravador.Textos().size(), 1);
    // The message counts from 1 and the caret below from 0, so 32 and 31 name the same place: just
    // after the ">", before the space that leads to "1,5,3".
    EXPECT_TRUE(gravador.Textos()[0].contains("posição 32")) << gravador.Textos()[0].toStdString();
    // The caret waits at the fault.
    EXPECT_EQ(d.Controles().MemoSql->textCursor().position(), 31);

    gravador.Roteiros << escreve("[Tipo] = Casa _E_ [Área (m²)] > 100", true);
    EXPECT_TRUE(d.Filtra(tabela, b::Titulos, b::Nomes));
    // An accepted condition replaces the selection: 2, 4 and 6 were selected and drop out.
    EXPECT_EQ(selecionados(), "1,3");
}

TEST_F(CondicoesDeFiltroNaJanela, SpecialFiltersExcludeEachOtherAndGreyTheCondition) {
    TDlgFiltraLocalizaRegistros d;
    gravador.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& f) {
        EXPECT_FALSE(f.Controles().ActConfirma->isEnabled()); // nothing written yet
        f.Controles().CBSelecionarTudo->setChecked(true);
        EXPECT_FALSE(f.Controles().GrupoFiltro->isEnabled());
        EXPECT_FALSE(f.Controles().GrupoOpcoes->isEnabled());
        // The click goes to the panel, not to the check box, so this also covers the panel passing
        // it on. Checking one special filter must clear the other.
        QTest::mouseClick(f.Controles().PanelInverteReg, Qt::LeftButton);
        EXPECT_TRUE(f.Controles().CBInverter->isChecked());
        EXPECT_FALSE(f.Controles().CBSelecionarTudo->isChecked());
        f.Controles().ActConfirma->trigger();
    });
    EXPECT_TRUE(d.Filtra(tabela, b::Titulos, b::Nomes));
    // Inverting 1,2,3,4,6 among the six records leaves just 5.
    EXPECT_EQ(selecionados(), "5");
    // The next use starts with both cleared.
    gravador.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& f) {
        EXPECT_FALSE(f.Controles().CBInverter->isChecked());
        EXPECT_TRUE(f.Controles().GrupoFiltro->isEnabled());
        f.Controles().ActCancela->trigger();
    });
    EXPECT_FALSE(d.Filtra(tabela, b::Titulos, b::Nomes));
    // Cancelling returns false and keeps the selection left by the previous call.
    EXPECT_EQ(selecionados(), "5");
}

TEST_F(CondicoesDeFiltroNaJanela, ButtonsWriteTheCondition) {
    TDlgFiltraLocalizaRegistros d;
    gravador.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& f) {
        f.Controles().LBCampos->setCurrentRow(1);
        f.Controles().BtnUsaVariavel->click();
        f.Controles().BtnMaiorIgual->click();
        f.AcrescentaAoFiltro("Casa");
        f.Controles().BtnOu->click();
        f.Controles().LBCampos->setCurrentRow(3);
        f.Controles().BtnUsaVariavel->click();
        f.Controles().BtnDiferente->click();
        f.AcrescentaAoFiltro("2");
        // The buttons and AcrescentaAoFiltro append exactly what they are given, with no spaces
        // added. Rows 1 and 3 of the field list are Tipo and Quartos.
        EXPECT_EQ(f.Controles().MemoSql->toPlainText(), "[Tipo]>=Casa_OU_[Quartos]<>2");
        f.Controles().ActCancela->trigger();
    });
    // -2 means the dialog was cancelled, which keeps it apart from the -1 of a search with no
    // further occurrence.
    EXPECT_EQ(d.Localiza(tabela, b::Titulos, b::Nomes), -2);
}

TEST_F(CondicoesDeFiltroNaJanela, LocateStepsThroughTheOccurrences) {
    TDlgFiltraLocalizaRegistros d;
    gravador.Roteiros << escreve("[Bairro] = centro");
    EXPECT_EQ(d.Localiza(tabela, b::Titulos, b::Nomes), 1);
    EXPECT_EQ(d.ProximaOcorrencia(tabela), 2);
    EXPECT_EQ(d.ProximaOcorrencia(tabela), -1);
    // The failed step forward did not move the place: it is still at 2, so one step back gives 1.
    EXPECT_EQ(d.OcorrenciaAnterior(tabela), 1);
    // The memo shows the last condition again; the whole database finds the hidden one too.
    gravador.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& f) {
        EXPECT_EQ(f.Controles().MemoSql->toPlainText(), "[Bairro] = centro");
        EXPECT_FALSE(f.Controles().BtnFiltrar->isVisible());
        f.Controles().MemoSql->setPlainText("[Tipo] = sala");
        f.Controles().RBAplicarATodoBancoDeDados->setChecked(true);
        f.Controles().ActConfirma->trigger();
    });
    EXPECT_EQ(d.Localiza(tabela, b::Titulos, b::Nomes), 5);
    // Locating adds the hidden record 5 to the selection and keeps the others, unlike filtering,
    // which replaces it.
    EXPECT_EQ(selecionados(), "1,2,3,4,5,6");
    d.Reinicia();
    EXPECT_EQ(d.ProximaOcorrencia(tabela), -1);
}

TEST(OrdenacaoDoBancoNaJanela, CriteriaWithTheirDirectionsReachTheSort) {
    TGravadorJanelas gravador{{}, mrOk};
    TContextoDoKRQ contexto;
    gravador.Roteiros << RoteiroDe<TDlgOrdenabancoDeDados>([](TDlgOrdenabancoDeDados& d) {
        EXPECT_FALSE(d.Controles().ActOrdenar->isEnabled());
        EXPECT_EQ(d.Controles().LabelMessage->text(), "Nenhum critério de ordenação definido");
        // An unfinished title names no field, so no direction can be given to it yet.
        d.Controles().CBCamposExistentes->setEditText("Bairr");
        EXPECT_FALSE(d.Controles().ActOrdenaCrescente->isEnabled());
        d.Controles().CBCamposExistentes->setCurrentText("Tipo");
        d.Controles().ActOrdenaDerescente->trigger();
        EXPECT_EQ(d.Controles().LabelMessage->text(), "Ordenação decrescente pelo campo [Tipo]");
        d.Controles().CBCamposExistentes->setCurrentText("# registro");
        d.Controles().ActOrdenaCrescente->trigger();
        EXPECT_EQ(d.Controles().LBCriterioOrdenacao->count(), 2);
        d.Controles().ActOrdenar->trigger();
    });
    TOrdemDosRegistros ordem;
    EXPECT_TRUE(DialogoOrdenaBancoDeDados(b::Titulos, b::Nomes, contexto.CriteriosDeOrdenacao, ordem));
    // The titles come back as field codes in the order they were added, and the flag is true for
    // descending: "Tipo" gives TAB_0002 with true, "# registro" gives REG_NUM with false.
    EXPECT_EQ(ordem, (TOrdemDosRegistros{{"TAB_0002", true}, {"REG_NUM", false}}));
    // Cancelled: the criteria as left are remembered and shown with their marks.
    gravador.Roteiros << RoteiroDe<TDlgOrdenabancoDeDados>([](TDlgOrdenabancoDeDados& d) {
        // A failed ASSERT leaves only this lambda; the test around it goes on.
        ASSERT_EQ(d.Controles().LBCriterioOrdenacao->count(), 2);
        EXPECT_EQ(d.Controles().LBCriterioOrdenacao->item(0)->data(Qt::UserRole).toInt(), MarcaDecrescente);
        d.Controles().LBCriterioOrdenacao->setCurrentRow(0);
        d.Controles().ActRemoveOrdenacao->trigger();
        d.Controles().ActCancelar->trigger();
    });
    // Emptied first, so that anything a cancelled dialog wrote into it would show.
    ordem.clear();
    EXPECT_FALSE(DialogoOrdenaBancoDeDados(b::Titulos, b::Nomes, contexto.CriteriosDeOrdenacao, ordem));
    EXPECT_TRUE(ordem.empty());
    // Cancelling holds back the sort but not the edits to the list: the removal of "Tipo" stays in
    // the context.
    ASSERT_EQ(contexto.CriteriosDeOrdenacao.size(), 1u);
    EXPECT_EQ(contexto.CriteriosDeOrdenacao[0].Titulo, "# registro");
}

// The sheet's sort dialog is linked into the same program: each dialog builds its own controls, however the linker
// merges what the two headers define.
TEST(OrdenacaoDoBancoNaJanela, TheSheetsSortDialogInTheSameProgramKeepsItsOwnControls) {
    // Declared before the dialog that writes its result into it, so it outlives that dialog.
    tEscolhaDeOrdenacao escolha;
    TFOrdenarPlanilha planilha(escolha);
    planilha.PreencheColunas({"", "Área", "Preço"}, 2);
    TContextoDoKRQ contexto;
    // Both dialogs exist at the same time and neither is run modally, so their controls are driven
    // directly and no recorder is needed.
    TDlgOrdenabancoDeDados banco(b::Titulos, b::Nomes, contexto.CriteriosDeOrdenacao);
    EXPECT_EQ(banco.Controles().LabelMessage->text(), "Nenhum critério de ordenação definido");
    EXPECT_FALSE(banco.Controles().ActOrdenar->isEnabled());
    ASSERT_EQ(planilha.Controles().LBColunasDisponiveis->count(), 3);
    EXPECT_TRUE(planilha.Controles().RBSentidoCrescente->isChecked());
    planilha.Controles().LBColunasDisponiveis->setCurrentRow(2);
    planilha.Controles().ActOrdenar->trigger();
    EXPECT_EQ(escolha.ColunaParaOrdenar, 2);
}

TEST(CamposVisiveisNaJanela, KeysCountsAndEnter) {
    TGravadorJanelas gravador{{}, mrOk};
    // Names, titles and visibility flags run in parallel by index.
    const QStringList nomes = {"REG_NUM", "SELECIONADO", "ALFA0001", "INTG0002"};
    const QStringList titulos = {"REG_NUM", "", "Bairro", "Quartos"};
    std::vector<bool> visiveis = {true, false, true, true};
    TVisibilidadeDosCampos visibilidade;
    gravador.Roteiros << RoteiroDe<TFSelecionaCamposVisiveis>([](TFSelecionaCamposVisiveis& d) {
        // Three of the four names are counted: SELECIONADO, with its empty title, is left out.
        EXPECT_EQ(d.Controles().LabelNumCampos->text(), "Total de campos : 3");
        EXPECT_EQ(d.Controles().LabelCamposVisiveis->text(), "Campos visíveis : 3");
        d.Controles().ActOcultaTodos->trigger();
        // At least one field must stay visible before the choice can be confirmed.
        EXPECT_FALSE(d.Controles().ActConfirma->isEnabled());
        d.Controles().ActMostraTodos->trigger();
        EXPECT_TRUE(d.Controles().ActConfirma->isEnabled());
        // Rows skip SELECIONADO, so row 1 is Bairro, which has index 2 in the lists.
        d.Controles().TabelaCampos->setCurrentCell(1, 0);
        QTest::keyClick(d.Controles().TabelaCampos, '+');
        EXPECT_EQ(d.Controles().LabelCamposVisiveis->text(), "Campos visíveis : 2");
        // A check in column 2 stands for hidden: the count of visible fields fell from 3 to 2.
        EXPECT_EQ(d.Controles().TabelaCampos->item(1, 2)->checkState(), Qt::Checked);
        QTest::keyClick(d.Controles().TabelaCampos, Qt::Key_Return);
    });
    EXPECT_EQ(SelecionaCamposVisiveis(nomes, titulos, visiveis, visibilidade), 1);
    // Only index 2 changed. Showing all fields did not turn on SELECIONADO at index 1.
    EXPECT_EQ(visiveis, (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(visibilidade.Visivel(2));

    gravador.Roteiros << RoteiroDe<TFSelecionaCamposVisiveis>([](TFSelecionaCamposVisiveis& d) {
        d.Controles().ActOcultaTodos->trigger();
        d.Controles().ActCancela->trigger();
    });
    // The result is 1 when confirmed and 2 when cancelled; after a cancel the flags keep their
    // earlier values, though all fields had been hidden in the dialog.
    EXPECT_EQ(SelecionaCamposVisiveis(nomes, titulos, visiveis, visibilidade), 2);
    EXPECT_EQ(visiveis, (std::vector<bool>{true, false, false, true}));
}

} // namespace
