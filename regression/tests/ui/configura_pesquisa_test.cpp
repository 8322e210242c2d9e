/*
 * Drives the search configuration dialog with scripted users and checks what reaches the search,
 * the column masks of the grid and the ini. Ambiente sets up a four-variable sample with a search
 * over it and points IniPrincipal to a temporary ini. Each script is queued in the recorder's
 * Roteiros before ConfiguraPesquisa is called, works the dialog's controls and ends it by a
 * button; the recorder also keeps the messages shown. The tests then compare the return value and
 * the stored settings with what the script chose.
 */
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"
#include "regression/ui/QVConfiguraPesquisa.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// The order of the members matters: ini takes its path from pasta, and each object from memoria to
// pesquisa is handed to a later one by pointer or reference, so destruction in reverse order takes
// the users down first.
struct Ambiente {
    QTemporaryDir pasta;
    TMemIniFile ini{pasta.filePath("OrvanVizi.cnf")};
    // Read before the constructor's body replaces IniPrincipal, so the destructor can put the
    // former ini back.
    TCustomIniFile* iniAnterior = IniPrincipal;
    tEstadoDaRegressao estado;
    GradeMemoria memoria;
    std::unique_ptr<GradeMemoriaDaPesquisa> grade;
    std::unique_ptr<TSistema> sistema;
    std::unique_ptr<TSistemaDaPesquisa> adaptador;
    std::unique_ptr<TPesquisa> pesquisa;
    Ambiente() {
        IniPrincipal = &ini;
        // Each inner list is a column of four rows. variaveis counts from 0 while Mascara counts
        // from 1: variaveis[2] is Esquina, the 0/1 column, seen later as Mascara(3).
        memoria.defineColunas({"Preço", "Área", "Esquina", "Idade"},
                              {{1, 2, 3, 5}, {4, 5, 7, 2}, {0, 1, 0, 1}, {9, 3, 1, 4}});
        memoria.variaveis[0].dependente = true;
        memoria.variaveis[2].tipo = 2;
        grade = std::make_unique<GradeMemoriaDaPesquisa>(memoria);
        sistema = std::make_unique<TSistema>(&memoria, nullptr, estado.CriteriosAtivos);
        adaptador = std::make_unique<TSistemaDaPesquisa>(*sistema, true);
        pesquisa = std::make_unique<TPesquisa>(grade.get(), adaptador.get(), estado);
        pesquisa->TipoDePesquisa = PesquisaPadrao;
        pesquisa->DefineMascarasPeloTipo(grade.get());
    }
    ~Ambiente() { IniPrincipal = iniAnterior; }
};
} // namespace

TEST(ConfiguraPesquisa, SemVariaveisAtivasNaoAbre) {
    Ambiente a;
    // With the dependent switched off as well, no variable is left; the function must cancel with
    // a message before opening any window, which is why no script is queued.
    for (int c = 2; c <= 4; ++c) a.memoria.variaveis[size_t(c - 1)].usada = false;
    a.memoria.variaveis[0].usada = false;
    TGravadorJanelas gravador;
    EXPECT_EQ(ConfiguraPesquisa(*a.pesquisa, nullptr, nullptr), mrCancel);
    EXPECT_EQ(gravador.JanelasModais, 0);
    ASSERT_EQ(gravador.Textos().size(), 1);
    EXPECT_TRUE(gravador.Textos()[0].startsWith("Não existem modelos a pesquisar."));
}

TEST(ConfiguraPesquisa, ManualUmaTransformacaoPorVariavelEDependenteSempreUsada) {
    Ambiente a;
    a.pesquisa->TipoDePesquisa = PesquisaManual;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFSelecionaPesquisa>([](TFSelecionaPesquisa& f) {
        ASSERT_EQ(f.Controles().TSVariaveis->count(), 4);
        EXPECT_TRUE(f.Controles().TSVariaveis->isVisibleTo(&f));
        EXPECT_FALSE(f.Controles().CBPesquisaRapida->isVisibleTo(&f));
        // The dependent's tab.
        EXPECT_FALSE(f.Controles().CBFuncoes[0]->isEnabled());
        EXPECT_TRUE(f.Controles().CBFuncoes[1]->isChecked());
        // Kept to show that changing a transformation does not move the accept-all box.
        const bool aceitar = f.Controles().CBAceitarTodosOsModelos->isChecked();
        f.Controles().CBFuncoes[2]->setChecked(true); // Ln(x)
        EXPECT_FALSE(f.Controles().CBFuncoes[1]->isChecked());
        EXPECT_EQ(f.Controles().CBAceitarTodosOsModelos->isChecked(), aceitar);
        // A changed box leaves the manual type as it is, whereas the same act on a preset turns it
        // into the user type.
        EXPECT_TRUE(f.Controles().SBManual->isChecked());
        // The dichotomic variable may only be x or left out.
        f.Controles().TSVariaveis->setCurrentIndex(2);
        EXPECT_TRUE(f.Controles().CBFuncoes[0]->isEnabled());
        EXPECT_FALSE(f.Controles().CBFuncoes[8]->isEnabled());
        f.Controles().CBFuncoes[0]->setChecked(true);
        f.Controles().TSVariaveis->setCurrentIndex(1);
        f.Controles().CBFuncoes[8]->setChecked(true); // 1/x
        f.BtnConfirmaClick();
    });
    EXPECT_EQ(ConfiguraPesquisa(*a.pesquisa, nullptr, nullptr), mrOk);
    // Box i stands for bit i of the mask: box 2 gives 1 << 2 = 4 and box 8 gives 1 << 8 = 256. Box
    // 0 leaves the variable out, and column 4, whose tab was not touched, stays at x.
    EXPECT_EQ(a.grade->Mascara(1), 1u << 2);
    EXPECT_EQ(a.grade->Mascara(2), 1u << 8);
    EXPECT_EQ(a.grade->Mascara(3), MascaraNaoUsada);
    EXPECT_EQ(a.grade->Mascara(4), MascaraX);
    EXPECT_EQ(a.pesquisa->TipoDePesquisa, PesquisaManual);
    // Quick search off: the level is the slider's maximum, the number of variables.
    EXPECT_EQ(a.pesquisa->NivelDaPesquisaRapida, 4);
}

TEST(ConfiguraPesquisa, PresetAlteradoViraUsuarioEOpcoesPersistem) {
    Ambiente a;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFSelecionaPesquisa>([](TFSelecionaPesquisa& f) {
        EXPECT_TRUE(f.Controles().SBPadrao->isChecked());
        EXPECT_FALSE(f.Controles().TSVariaveis->isVisibleTo(&f));
        EXPECT_EQ(f.MascaraDasCaixas(), MascaraPadrao);
        EXPECT_FALSE(f.Controles().EdiMinCoefCorrelacao->isEnabled());
        f.Controles().CBFuncoes[4]->setChecked(true); // x²
        EXPECT_TRUE(f.Controles().SBUsuario->isChecked());
        f.Controles().CBAceitarTodosOsModelos->setChecked(false);
        EXPECT_TRUE(f.Controles().EdiMinCoefCorrelacao->isEnabled());
        f.Controles().CBRmaiorque->setChecked(true);
        f.Controles().EdiMinCoefCorrelacao->setText("80");
        f.Controles().RBR2Ajustado->setChecked(true);
        f.ExecutaPesquisaClick();
    });
    // Starting the search from the dialog returns 315, while confirming returns mrOk; the caller
    // tells the two apart by this value.
    EXPECT_EQ(ConfiguraPesquisa(*a.pesquisa, nullptr, nullptr), 315);
    EXPECT_EQ(a.pesquisa->TipoDePesquisa, PesquisaUsuario);
    EXPECT_EQ(a.pesquisa->Criterio, 3);
    EXPECT_EQ(a.grade->Mascara(2), MascaraPadrao | (1u << 4));
    // The added x² does not reach the 0/1 column: 3 is bits 0 and 1, left out or x.
    EXPECT_EQ(a.grade->Mascara(3), 3u);
    // The search holds the minimum as a fraction and the stored options as a percentage: 80 typed
    // becomes 0.8 here and stays 80 in RMinimoPercentual.
    EXPECT_EQ(double(a.pesquisa->RMinimo), 0.8);
    EXPECT_EQ(a.pesquisa->MaximoDeOutliers, 6500);

    // A new dialog starts from what was confirmed.
    const tOpcoesDaPesquisa o = LeOpcoesDaPesquisa(a.ini);
    EXPECT_EQ(o.Tipo, PesquisaUsuario);
    EXPECT_FALSE(o.AceitarTodos);
    EXPECT_TRUE(o.ExigirRMinimo);
    EXPECT_EQ(double(o.RMinimoPercentual), 80);
    TFSelecionaPesquisa outra(a.estado, nullptr, nullptr);
    EXPECT_TRUE(outra.Controles().CBRmaiorque->isChecked());
    EXPECT_TRUE(outra.Controles().RBR2Ajustado->isChecked());
    EXPECT_EQ(outra.Controles().EditMaxOutliers->Valor(), 10);
}

TEST(ConfiguraPesquisa, MinimoDeRInvalidoMantemAJanela) {
    Ambiente a;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFSelecionaPesquisa>([](TFSelecionaPesquisa& f) {
        f.Controles().CBAceitarTodosOsModelos->setChecked(false);
        f.Controles().CBRmaiorque->setChecked(true);
        f.Controles().EdiMinCoefCorrelacao->setText("150");
        f.BtnConfirmaClick();
        // The result is still 0, not mrOk, so the refused value did not confirm the dialog. The
        // script then has to cancel to end it.
        EXPECT_EQ(f.result(), 0);
        f.Controles().BtnCancelar->click();
    });
    EXPECT_EQ(ConfiguraPesquisa(*a.pesquisa, nullptr, nullptr), mrCancel);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Textos()[0].contains("Por favor, coloque um valor entre 0 e 100"));
    // Cancelling stores nothing.
    EXPECT_FALSE(a.ini.SectionExists("CNF_Pesquisa"));
    EXPECT_EQ(a.grade->Mascara(2), MascaraPadrao);
}
