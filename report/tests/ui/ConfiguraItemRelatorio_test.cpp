#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/ConfiguracaoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DialogoDoItem : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        antes = {IniPrincipal, IniRelatorio, ModalidadeEstatistica, TipoDoModulo};
        DefinePastaDoPrograma(pasta.path());
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        ModalidadeEstatistica = &modalidade;
        modalidade.Modalidade = 0;
        TipoDoModulo = 0;
        RelatorioEditavel = true;
        RestauraOpcoesRelatorio();
        RestauraConfiguracaoRelatorio();
        RestauraServicosItens();
        form = std::make_unique<TFormConfiguraRelatorio>(nullptr);
        form->LeOpcoes();
        form->MontaGridItens(0, false, false);
        dialogo = FConfiguraItemRelatorio();
        dialogo->FormDoRelatorio = form.get();
    }
    void TearDown() override {
        dialogo->FormDoRelatorio = nullptr;
        form.reset();
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
        ModalidadeEstatistica = antes.modalidade;
        TipoDoModulo = antes.modulo;
        RelatorioEditavel = true;
        DefinePastaDoPrograma({});
        RestauraOpcoesRelatorio();
        RestauraConfiguracaoRelatorio();
        RestauraServicosItens();
    }

    QTemporaryDir pasta;
    struct {
        TCustomIniFile* principal;
        TCustomIniFile* relatorio;
        tObjModalidadeEstatistica* modalidade;
        int modulo;
    } antes{};
    std::unique_ptr<TMemIniFile> principal, relatorio;
    tObjModalidadeEstatistica modalidade;
    std::unique_ptr<TFormConfiguraRelatorio> form;
    TFConfiguraItemRelatorio* dialogo = nullptr;
};

TEST_F(DialogoDoItem, PaginaDeOpcoesDeCadaTipo) {
    const struct {
        int tipo;
        const char* pagina;
    } casos[] = {{1, "TIL_InfoUsuario"},
                 {10, "TIL_TabValorEst"},
                 {12, "TIL_EquacaoValHomog"},
                 {35, "TIL_ExtrapolacoesFatores"},
                 {38, "TIL_Avaliando_x_Amostra"},
                 {39, "TIL_Graficos"},
                 {41, "TIL_Graficos"},
                 {62, "TIL_Graficos"},
                 {0, "TIL_Graficos"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        QWidget* painel = reinterpret_cast<QWidget*>(1);
        const int i = dialogo->PaginaDoTipo(c.tipo, &painel);
        ASSERT_GE(i, 0);
        EXPECT_EQ(dialogo->NBItens->widget(i)->objectName(), QLatin1String(c.pagina));
        if (c.tipo < 1 || c.tipo > 38) {
            EXPECT_EQ(painel, nullptr);
        }
    }
}

TEST_F(DialogoDoItem, ImprimirOuExportarMostraSoImprimirEExportar) {
    TGravadorJanelas gravador;
    tItemLaudo* modelo = form->LocalizaItem(11);
    ASSERT_NE(modelo, nullptr);
    modelo->TituloNumerado = true;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Imprimir ou exportar item \"Modelo da regressão\""));
        for (QPushButton* b : {d.BtnAplicaraoItem, d.BtnAplicarATodos, d.BtnAplicarTodosTexto, d.BtnAplicaTodosTabela,
                               d.BtnAplicaTodosGrafico, d.BtnAplicarAEsteGraficoDoItem})
            EXPECT_FALSE(b->isVisibleTo(&d)) << b->objectName().toStdString();
        EXPECT_TRUE(d.BtnImprimirItem->isVisibleTo(&d));
        EXPECT_TRUE(d.BtnExportarItem->isVisibleTo(&d));
        EXPECT_EQ(d.GBPropTitulo->height(), 50);
        d.ActCancelarExecute();
    });
    ImprimeOuExportaItem(modelo, 0);
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    EXPECT_EQ(dialogo->GBPropTitulo->height(), 90);
    EXPECT_EQ(dialogo->ItemCopia, nullptr);
}

} // namespace
