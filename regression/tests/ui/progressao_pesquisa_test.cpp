#include "base/core/Conversoes.h"
#include "base/ui/QV_Progressao.h"
#include "regression/core/BlocoDaPesquisa.h"
#include "regression/ui/Qv_ProgressaoPesquisa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class Progressao : public ::testing::Test {
protected:
    void SetUp() override {
        bloco = std::make_unique<tBlocoDaPesquisa>();
        janela = std::make_unique<TFMostraPesquisa>(bloco.get());
        janela->DefineRelogio([this] { return relogio; });
    }
    void avanca(int ms) { relogio = relogio.addMSecs(ms); }

    QDateTime relogio = QDateTime(QDate(2020, 1, 1), QTime(10, 0));
    std::unique_ptr<tBlocoDaPesquisa> bloco;
    std::unique_ptr<TFMostraPesquisa> janela;
};

TEST_F(Progressao, InicioComESemTotal) {
    bloco->TotalDeModelos = 1234567;
    bloco->Interrompida = 1;
    janela->Inicia();
    EXPECT_EQ(janela->Controles().LNModelosTotais->text(), QStringLiteral("1.234.567"));
    EXPECT_EQ(janela->Controles().LTempoEstimado->text(), QStringLiteral("Calculando..."));
    EXPECT_EQ(janela->Controles().LabelPorcentoPronto->text(), QStringLiteral("0,0 %"));
    EXPECT_FALSE(janela->Controles().ShapePorcento->isHidden());
    EXPECT_EQ(janela->Controles().BtnInterrompe->x(), 378);
    EXPECT_EQ(janela->Controles().LNModelos->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->Controles().LTempoTranscorrido->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(bloco->Interrompida, 0);

    for (int64_t total : {int64_t(-1), int64_t(0)}) {
        bloco->TotalDeModelos = total;
        janela->Inicia();
        EXPECT_EQ(janela->Controles().LNModelosTotais->text(), QStringLiteral("mais que 9.350.000.000.000.000.000"));
        EXPECT_EQ(janela->Controles().LTempoEstimado->text(), QStringLiteral("Não foi possível estimar"));
        EXPECT_TRUE(janela->Controles().ShapePorcento->isHidden());
        EXPECT_TRUE(janela->Controles().ShapeFundoProgressao->isHidden());
        EXPECT_TRUE(janela->Controles().LabelTProc->isHidden());
        EXPECT_TRUE(janela->Controles().LabelPorcentoPronto->isHidden());
        EXPECT_EQ(janela->Controles().BtnInterrompe->x(), 200);
        // Without a total the time is never estimated.
        bloco->ModelosTestados = 10;
        avanca(5000);
        janela->Atualiza();
        avanca(5000);
        janela->Atualiza();
        EXPECT_EQ(janela->Controles().LTempoEstimado->text(), QStringLiteral("Não foi possível estimar"));
    }
}

TEST_F(Progressao, TempoEstimadoEmDiasEBarraCheia) {
    bloco->TotalDeModelos = 216000;
    janela->Inicia();
    bloco->ModelosTestados = 1;
    avanca(1000);
    janela->Atualiza(); // shows the elapsed time of the previous refresh: none yet
    EXPECT_EQ(janela->Controles().LTempoTranscorrido->text(), QStringLiteral("00:00:00"));
    avanca(1000);
    janela->Atualiza(); // one second for one model: 216,000 models take two and a half days
    EXPECT_EQ(janela->Controles().LTempoTranscorrido->text(), QStringLiteral("00:00:01"));
    EXPECT_EQ(janela->Controles().LTempoEstimado->text(), QStringLiteral("2 dias + 12:00:00"));
    EXPECT_EQ(janela->Controles().LNModelos->text(), QStringLiteral("1"));

    // Counters are refreshed at most once per millisecond.
    bloco->ModelosTestados = 5000;
    janela->Atualiza();
    EXPECT_EQ(janela->Controles().LNModelos->text(), QStringLiteral("1"));
    avanca(1);
    janela->Atualiza();
    EXPECT_EQ(janela->Controles().LNModelos->text(), QStringLiteral("5.000"));

    bloco->ModelosTestados = 108000;
    janela->Atualiza();
    EXPECT_EQ(janela->Controles().ShapePorcento->width(), 100);
    EXPECT_EQ(janela->Controles().LabelPorcentoPronto->text(), QStringLiteral("50,0%"));
    bloco->ModelosTestados = 300000;
    janela->Atualiza();
    EXPECT_EQ(janela->Controles().ShapePorcento->width(), 200);
    EXPECT_EQ(janela->Controles().LabelPorcentoPronto->text(), QStringLiteral("100,0%"));
}

TEST_F(Progressao, MelhorValorPorCriterio) {
    struct Caso {
        int criterio;
        const char* texto;
    } casos[] = {{0, "95,24"},
                 {1, "123,4568"},
                 {2, "2 de 3 regressores passam no teste t bicaudal"},
                 {3, "0,8800"},
                 {4, "12,50%"}};
    RegistroDeModelo& m = bloco->Modelos[0];
    m.R = 0.95238L;
    m.F = 123.45678L;
    m.Regressores = 3;
    m.RegressoresAprovados = 2;
    m.R2Ajustado = 0.88L;
    m.PrecisaoMediana = 0.125L;
    for (const Caso& c : casos) {
        bloco->Criterio = uint8_t(c.criterio);
        janela->Inicia();
        janela->Atualiza();
        EXPECT_EQ(janela->Controles().LMaiorParametro->text(), QString::fromUtf8(c.texto)) << c.criterio;
    }
    // Values past the fixed form's 18 digits (the system's 1e308 for a perfect fit) take the general form.
    m.F = 1e308L;
    bloco->Criterio = 1;
    janela->Inicia();
    janela->Atualiza();
    EXPECT_EQ(janela->Controles().LMaiorParametro->text(), QStringLiteral("1E308"));
    EXPECT_LT(janela->Controles().LMaiorParametro->text().size(), 30);
    // Unchanged value: the label is not rewritten.
    janela->Controles().LMaiorParametro->setText(QStringLiteral("x"));
    janela->Atualiza();
    EXPECT_EQ(janela->Controles().LMaiorParametro->text(), QStringLiteral("x"));
}

TEST_F(Progressao, TeclasEFechamentoInterrompem) {
    bloco->TotalDeModelos = 10;
    janela->Inicia();
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    // Keys go where the user's keys go: to the widget with the focus.
    auto foco = [&]() -> QWidget* { return QApplication::focusWidget() ? QApplication::focusWidget() : janela.get(); };
    QTest::keyClick(foco(), Qt::Key_A);
    QTest::keyClick(foco(), Qt::Key_Space);
    EXPECT_EQ(bloco->Interrompida, 0);
    EXPECT_TRUE(janela->isVisible());
    for (Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        bloco->Interrompida = 0;
        QTest::keyClick(foco(), tecla);
        EXPECT_EQ(bloco->Interrompida, 1) << tecla;
    }
    bloco->Interrompida = 0;
    QTest::mouseClick(janela->Controles().BtnInterrompe, Qt::LeftButton);
    EXPECT_EQ(bloco->Interrompida, 1);
    bloco->Interrompida = 0;
    janela->close();
    EXPECT_EQ(bloco->Interrompida, 1);
    // Hiding (what the search does when it ends) does not stop anything.
    janela->show();
    bloco->Interrompida = 0;
    janela->hide();
    EXPECT_EQ(bloco->Interrompida, 0);
}

} // namespace

namespace {

TEST_F(Progressao, RotulosPostosPelaPesquisaEFechamentoSemInterromper) {
    IJanelaDeProgressoDaPesquisa& j = *janela;
    j.DefineCriterio(QStringLiteral("Maior significância do modelo"),
                     QStringLiteral("Maior significância do modelo encontrada: "));
    j.DefineMetodo(QStringLiteral("Padrão"));
    j.Mostra();
    EXPECT_EQ(janela->Controles().LabelCriterioMelhorModelo->text(), QStringLiteral("Maior significância do modelo"));
    EXPECT_EQ(janela->Controles().LabelLMetodoPesquisa->text(), QStringLiteral("Padrão"));
    EXPECT_EQ(janela->Controles().LMaiorParametro->x(),
              janela->Controles().LIndiceOrdenacao->x() + janela->Controles().LIndiceOrdenacao->width() + 4);
    EXPECT_TRUE(janela->isVisible());
    j.Fecha();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(bloco->Interrompida, 0);
}

} // namespace

// The programs that search for models also run the general progress window: each window builds its own controls,
// however the linker merges what the two headers define, and working one leaves the other's alone.
TEST_F(Progressao, JanelaGeralDeProgressoNoMesmoProgramaTemControlesProprios) {
    auto geral = std::make_unique<TFProgressao>();
    geral->Inicia(QStringLiteral("Copiando os arquivos"), 0, 10, true);
    EXPECT_TRUE(geral->Atualiza(5));
    EXPECT_EQ(geral->Controles().LExecutando->text(), QStringLiteral("Copiando os arquivos"));
    EXPECT_EQ(geral->Controles().LPPronto->text(), QStringLiteral("50 %"));
    EXPECT_EQ(geral->Controles().BarraEvolucao->width(), 200);
    QTest::mouseClick(geral->Controles().BtnInterromper, Qt::LeftButton);
    EXPECT_TRUE(geral->Interrompido());
    EXPECT_EQ(bloco->Interrompida, 0);

    janela->Inicia();
    janela->Mostra();
    QTest::mouseClick(janela->Controles().BtnInterrompe, Qt::LeftButton);
    EXPECT_EQ(bloco->Interrompida, 1);
    EXPECT_EQ(geral->Controles().LPPronto->text(), QStringLiteral("50 %"));
}
