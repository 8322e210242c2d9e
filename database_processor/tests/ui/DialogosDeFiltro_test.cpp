// The filter-and-locate, sort and visible-fields dialogs driven through their real controls.
#include "base/ui/ServicosJanelas.h"
#include "database_processor/tests/core/ImoveisDeTeste.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/ui/Vz_ord.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/ui/Zqshwcp.h"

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

class CondicoesDeFiltroNaJanela : public ::testing::Test {
protected:
    TGravadorJanelas gravador{{}, mrOk};
    QTemporaryDir tmp;
    TTabelaParadox tabela;
    void SetUp() override {
        b::Cria(tmp.path() + "/IMOVEIS.DB");
        QString erro;
        ASSERT_TRUE(tabela.Abre(tmp.path() + "/IMOVEIS.DB", TModoDeAbertura::Exclusivo, &erro));
    }
    QString selecionados() const {
        QStringList r;
        for (int i = 0; i < tabela.NumeroDeRegistros(); ++i)
            if (RegistroSelecionado(tabela, i)) r << QString::number(NumeroDoRegistro(tabela, i));
        return r.join(',');
    }
    static std::function<void(QDialog&)> escreve(const QString& texto, bool todoBanco = false) {
        return RoteiroDe<TDlgFiltraLocalizaRegistros>([texto, todoBanco](TDlgFiltraLocalizaRegistros& d) {
            d.MemoSql->setPlainText(texto);
            if (todoBanco) d.RBAplicarATodoBancoDeDados->setChecked(true);
            d.ActConfirma->trigger();
        });
    }
};

TEST_F(CondicoesDeFiltroNaJanela, ARefusedTextIsNamedAndNothingChanges) {
    TDlgFiltraLocalizaRegistros d;
    gravador.Roteiros << escreve("[Tipo] = Casa _E_ [Área (m²)] > 1,5,3", true);
    EXPECT_FALSE(d.Filtra(tabela, b::Titulos, b::Nomes));
    EXPECT_EQ(selecionados(), "1,2,3,4,6");
    ASSERT_EQ(gravador.Textos().size(), 1);
    EXPECT_TRUE(gravador.Textos()[0].contains("posição 32")) << gravador.Textos()[0].toStdString();
    // The caret waits at the fault.
    EXPECT_EQ(d.MemoSql->textCursor().position(), 31);

    gravador.Roteiros << escreve("[Tipo] = Casa _E_ [Área (m²)] > 100", true);
    EXPECT_TRUE(d.Filtra(tabela, b::Titulos, b::Nomes));
    EXPECT_EQ(selecionados(), "1,3");
}

TEST_F(CondicoesDeFiltroNaJanela, SpecialFiltersExcludeEachOtherAndGreyTheCondition) {
    TDlgFiltraLocalizaRegistros d;
    gravador.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& f) {
        EXPECT_FALSE(f.ActConfirma->isEnabled()); // nothing written yet
        f.CBSelecionarTudo->setChecked(true);
        EXPECT_FALSE(f.GrupoFiltro->isEnabled());
        EXPECT_FALSE(f.GrupoOpcoes->isEnabled());
        QTest::mouseClick(f.PanelInverteReg, Qt::LeftButton);
        EXPECT_TRUE(f.CBInverter->isChecked());
        EXPECT_FALSE(f.CBSelecionarTudo->isChecked());
        f.ActConfirma->trigger();
    });
    EXPECT_TRUE(d.Filtra(tabela, b::Titulos, b::Nomes));
    EXPECT_EQ(selecionados(), "5");
    // The next use starts with both cleared.
    gravador.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& f) {
        EXPECT_FALSE(f.CBInverter->isChecked());
        EXPECT_TRUE(f.GrupoFiltro->isEnabled());
        f.ActCancela->trigger();
    });
    EXPECT_FALSE(d.Filtra(tabela, b::Titulos, b::Nomes));
    EXPECT_EQ(selecionados(), "5");
}

TEST_F(CondicoesDeFiltroNaJanela, ButtonsWriteTheCondition) {
    TDlgFiltraLocalizaRegistros d;
    gravador.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& f) {
        f.LBCampos->setCurrentRow(1);
        f.BtnUsaVariavel->click();
        f.BtnMaiorIgual->click();
        f.AcrescentaAoFiltro("Casa");
        f.BtnOu->click();
        f.LBCampos->setCurrentRow(3);
        f.BtnUsaVariavel->click();
        f.BtnDiferente->click();
        f.AcrescentaAoFiltro("2");
        EXPECT_EQ(f.MemoSql->toPlainText(), "[Tipo]>=Casa_OU_[Quartos]<>2");
        f.ActCancela->trigger();
    });
    EXPECT_EQ(d.Localiza(tabela, b::Titulos, b::Nomes), -2);
}

TEST_F(CondicoesDeFiltroNaJanela, LocateStepsThroughTheOccurrences) {
    TDlgFiltraLocalizaRegistros d;
    gravador.Roteiros << escreve("[Bairro] = centro");
    EXPECT_EQ(d.Localiza(tabela, b::Titulos, b::Nomes), 1);
    EXPECT_EQ(d.ProximaOcorrencia(tabela), 2);
    EXPECT_EQ(d.ProximaOcorrencia(tabela), -1);
    EXPECT_EQ(d.OcorrenciaAnterior(tabela), 1);
    // The memo shows the last condition again; the whole database finds the hidden one too.
    gravador.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& f) {
        EXPECT_EQ(f.MemoSql->toPlainText(), "[Bairro] = centro");
        EXPECT_FALSE(f.BtnFiltrar->isVisible());
        f.MemoSql->setPlainText("[Tipo] = sala");
        f.RBAplicarATodoBancoDeDados->setChecked(true);
        f.ActConfirma->trigger();
    });
    EXPECT_EQ(d.Localiza(tabela, b::Titulos, b::Nomes), 5);
    EXPECT_EQ(selecionados(), "1,2,3,4,5,6");
    d.Reinicia();
    EXPECT_EQ(d.ProximaOcorrencia(tabela), -1);
}

TEST(OrdenacaoDoBancoNaJanela, CriteriaWithTheirDirectionsReachTheSort) {
    TGravadorJanelas gravador{{}, mrOk};
    TContextoDoKRQ contexto;
    gravador.Roteiros << RoteiroDe<TDlgOrdenabancoDeDados>([](TDlgOrdenabancoDeDados& d) {
        EXPECT_FALSE(d.ActOrdenar->isEnabled());
        EXPECT_EQ(d.LabelMessage->text(), "Nenhum critério de ordenação definido");
        d.CBCamposExistentes->setEditText("Bairr");
        EXPECT_FALSE(d.ActOrdenaCrescente->isEnabled());
        d.CBCamposExistentes->setCurrentText("Tipo");
        d.ActOrdenaDerescente->trigger();
        EXPECT_EQ(d.LabelMessage->text(), "Ordenação decrescente pelo campo [Tipo]");
        d.CBCamposExistentes->setCurrentText("# registro");
        d.ActOrdenaCrescente->trigger();
        EXPECT_EQ(d.LBCriterioOrdenacao->count(), 2);
        d.ActOrdenar->trigger();
    });
    TOrdemDosRegistros ordem;
    EXPECT_TRUE(DialogoOrdenaBancoDeDados(b::Titulos, b::Nomes, contexto.CriteriosDeOrdenacao, ordem));
    EXPECT_EQ(ordem, (TOrdemDosRegistros{{"TAB_0002", true}, {"REG_NUM", false}}));
    // Cancelled: the criteria as left are remembered and shown with their marks.
    gravador.Roteiros << RoteiroDe<TDlgOrdenabancoDeDados>([](TDlgOrdenabancoDeDados& d) {
        ASSERT_EQ(d.LBCriterioOrdenacao->count(), 2);
        EXPECT_EQ(d.LBCriterioOrdenacao->item(0)->data(Qt::UserRole).toInt(), MarcaDecrescente);
        d.LBCriterioOrdenacao->setCurrentRow(0);
        d.ActRemoveOrdenacao->trigger();
        d.ActCancelar->trigger();
    });
    ordem.clear();
    EXPECT_FALSE(DialogoOrdenaBancoDeDados(b::Titulos, b::Nomes, contexto.CriteriosDeOrdenacao, ordem));
    EXPECT_TRUE(ordem.empty());
    ASSERT_EQ(contexto.CriteriosDeOrdenacao.size(), 1u);
    EXPECT_EQ(contexto.CriteriosDeOrdenacao[0].Titulo, "# registro");
}

TEST(CamposVisiveisNaJanela, KeysCountsAndEnter) {
    TGravadorJanelas gravador{{}, mrOk};
    const QStringList nomes = {"REG_NUM", "SELECIONADO", "ALFA0001", "INTG0002"};
    const QStringList titulos = {"REG_NUM", "", "Bairro", "Quartos"};
    std::vector<bool> visiveis = {true, false, true, true};
    TVisibilidadeDosCampos visibilidade;
    gravador.Roteiros << RoteiroDe<TFSelecionaCamposVisiveis>([](TFSelecionaCamposVisiveis& d) {
        EXPECT_EQ(d.LabelNumCampos->text(), "Total de campos : 3");
        EXPECT_EQ(d.LabelCamposVisiveis->text(), "Campos visíveis : 3");
        d.ActOcultaTodos->trigger();
        EXPECT_FALSE(d.ActConfirma->isEnabled());
        d.ActMostraTodos->trigger();
        EXPECT_TRUE(d.ActConfirma->isEnabled());
        d.TabelaCampos->setCurrentCell(1, 0);
        QTest::keyClick(d.TabelaCampos, '+');
        EXPECT_EQ(d.LabelCamposVisiveis->text(), "Campos visíveis : 2");
        EXPECT_EQ(d.TabelaCampos->item(1, 2)->checkState(), Qt::Checked);
        QTest::keyClick(d.TabelaCampos, Qt::Key_Return);
    });
    EXPECT_EQ(SelecionaCamposVisiveis(nomes, titulos, visiveis, visibilidade), 1);
    EXPECT_EQ(visiveis, (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(visibilidade.Visivel(2));

    gravador.Roteiros << RoteiroDe<TFSelecionaCamposVisiveis>([](TFSelecionaCamposVisiveis& d) {
        d.ActOcultaTodos->trigger();
        d.ActCancela->trigger();
    });
    EXPECT_EQ(SelecionaCamposVisiveis(nomes, titulos, visiveis, visibilidade), 2);
    EXPECT_EQ(visiveis, (std::vector<bool>{true, false, false, true}));
}

} // namespace
