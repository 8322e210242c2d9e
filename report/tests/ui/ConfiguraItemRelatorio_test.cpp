#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/ConfiguracaoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemTabela.h"
#include "report_items/core/EditorLaudo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <functional>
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
        // The dialog shown by a script leaves window events behind; they land here, not in the next test.
        QApplication::processEvents();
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

    std::vector<tItemLaudo*> lista() const {
        std::vector<tItemLaudo*> r;
        for (const auto& i : form->Dados.ListaDeItens()) r.push_back(i.get());
        return r;
    }
    // Opens the item of the kind for configuration; the script runs on the shown dialog.
    int configura(int Tipo, std::function<void(TFConfiguraItemRelatorio&)> Roteiro, bool NaoVisivel = false) {
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>(std::move(Roteiro));
        const int r = ConfiguraCaracteristicasDoItem(form->LocalizaItem(Tipo), 0, lista(), NaoVisivel);
        EXPECT_TRUE(gravador.Roteiros.isEmpty()) << "the dialog was not opened";
        return r;
    }
    QString ini(const QString& Secao, const QString& Chave) const {
        return relatorio->ReadString(Secao, Chave, QStringLiteral("<nada>"));
    }
    // The size of the characters where Texto starts in the document's body.
    static double tamanhoEm(const DocumentoRico& Documento, const QString& Texto) {
        const QTextCursor c = Documento.corpo()->find(Texto);
        if (c.isNull()) return -1;
        QTextCursor d(Documento.corpo());
        d.setPosition(c.selectionStart() + 1);
        return d.charFormat().fontPointSize();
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

TEST_F(DialogoDoItem, BotoesDeAplicarDeCadaFamilia) {
    // Which apply buttons each family shows: text, the technical summary, table.
    const struct {
        int tipo;
        bool item, todos, texto, tabela, grafico, cores;
        const char* titulo;
    } casos[] = {
        {1, true, true, true, false, false, true, "  Características gerais das Informações do usuário  "},
        {2, true, false, false, false, false, false, nullptr},
        {7, true, true, false, true, false, true, nullptr},
        {11, true, true, true, false, false, true, nullptr},
        {33, true, true, false, true, false, true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const tItemLaudo* item = form->LocalizaItem(c.tipo);
        ASSERT_NE(item, nullptr);
        const int r = configura(c.tipo, [&](TFConfiguraItemRelatorio& d) {
            EXPECT_EQ(d.windowTitle(),
                      QStringLiteral(" Configurar características do item \"") + item->TituloPadraoI + "\"");
            EXPECT_EQ(d.BtnAplicaraoItem->isVisibleTo(&d), c.item);
            EXPECT_EQ(d.BtnAplicarATodos->isVisibleTo(&d), c.todos);
            EXPECT_EQ(d.BtnAplicarTodosTexto->isVisibleTo(&d), c.texto);
            EXPECT_EQ(d.BtnAplicaTodosTabela->isVisibleTo(&d), c.tabela);
            EXPECT_EQ(d.BtnAplicaTodosGrafico->isVisibleTo(&d), c.grafico);
            EXPECT_FALSE(d.BtnAplicarAEsteGraficoDoItem->isVisibleTo(&d));
            EXPECT_EQ(d.BtnCarregaCoreseAlinhamentosPadrao->isVisibleTo(&d), c.cores);
            EXPECT_TRUE(d.BtnImprimirItem->isVisibleTo(&d));
            EXPECT_EQ(d.BtnCancelar->text(), QStringLiteral("Cancelar"));
            if (c.titulo) {
                EXPECT_EQ(d.GBPropTitulo->title(), QString::fromUtf8(c.titulo));
            }
            // The bar runs from the right: Cancel, then "all items", then the family's button.
            EXPECT_LT(d.BtnAplicarATodos->x(), d.BtnCancelar->x());
            EXPECT_NE(d.ItemCopia, nullptr);
            EXPECT_NE(d.ItemCopia.get(), d.ItemOriginal);
            d.BtnCancelar->click();
        });
        EXPECT_EQ(r, mrCancel);
    }
    EXPECT_EQ(dialogo->ItemCopia, nullptr);
}

TEST_F(DialogoDoItem, ConfigurarDepoisDeImprimirMostraANumeracaoDoItem) {
    tItemLaudo* info = form->LocalizaItem(1);
    info->TituloNumerado = true;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([](TFConfiguraItemRelatorio& d) {
        EXPECT_FALSE(d.CBNumerarTitulosItens->isChecked()) << "a printed item carries no number";
        d.BtnCancelar->click();
    });
    ImprimeOuExportaItem(info, 0);
    EXPECT_TRUE(info->TituloNumerado) << "printing never changes the item";
    configura(1, [](TFConfiguraItemRelatorio& d) {
        EXPECT_TRUE(d.CBNumerarTitulosItens->isChecked());
        EXPECT_FALSE(d.ModoImprimirExportar);
        EXPECT_TRUE(d.BtnAplicaraoItem->isVisibleTo(&d));
        EXPECT_EQ(d.GBPropTitulo->height(), 90);
        d.BtnCancelar->click();
    });
    // Out of view, the report cannot take a printed or exported item from here.
    configura(
        1,
        [](TFConfiguraItemRelatorio& d) {
            EXPECT_FALSE(d.BtnImprimirItem->isVisibleTo(&d));
            EXPECT_FALSE(d.BtnExportarItem->isVisibleTo(&d));
            d.BtnCancelar->click();
        },
        true);
}

TEST_F(DialogoDoItem, AplicarAoItemGravaOItemEANumeracaoDeTodos) {
    form->CBNumeracaoIgualATodos->setChecked(true);
    form->CBAtributosIgualATodos->setChecked(false);
    form->CBAlinhamentoIgualATodos->setChecked(false);
    for (tItemLaudo* i : lista()) i->TituloNumerado = true;
    tItemLaudo* info = form->LocalizaItem(1);
    const int r = configura(1, [](TFConfiguraItemRelatorio& d) {
        d.ItemCopia->FormatoDoCorpo.Tamanho = 15;
        d.ItemCopia->FormatoTitulo.Tamanho = 21;
        d.ItemCopia->TituloNumerado = false;
        d.ItemCopia->DefineTitulo(QStringLiteral("Dados do avaliador"));
        EXPECT_EQ(d.ItemOriginal->FormatoDoCorpo.Tamanho, 10) << "the item waits for the apply";
        d.BtnAplicaraoItem->click();
    });
    EXPECT_EQ(r, 21);
    EXPECT_EQ(info->FormatoDoCorpo.Tamanho, 15);
    EXPECT_EQ(info->TituloI, QStringLiteral("Dados do avaliador"));
    EXPECT_EQ(ini(QStringLiteral("LDTA~I"), QStringLiteral("XCCTZ")), QStringLiteral("15"));
    EXPECT_EQ(ini(QStringLiteral("LDTA~I"), QStringLiteral("XTPI")), QStringLiteral("Dados do avaliador"));
    for (tItemLaudo* i : lista()) {
        SCOPED_TRACE(i->Tipo);
        EXPECT_FALSE(i->TituloNumerado);
        EXPECT_EQ(ini(i->Codigo + "I", QStringLiteral("XTNN")), QStringLiteral("0"));
        if (i != info) {
            EXPECT_EQ(ini(i->Codigo + "I", QStringLiteral("XTFN")), QStringLiteral("<nada>"));
            EXPECT_NE(i->FormatoTitulo.Tamanho, 21);
        }
    }
    EXPECT_FALSE(AplicaSomenteAparencia);
}

TEST_F(DialogoDoItem, CancelarNaoMudaNadaEDevolveOAvaliando) {
    DescricaoDoAvaliando = tDescricaoDoAvaliando();
    DescricaoDoAvaliando.UnidadeDaDependente = QStringLiteral("R$/m²");
    tItemLaudo* formacao = form->LocalizaItem(33);
    const int tamanho = formacao->FormatoDoCorpo.Tamanho;
    const int r = configura(33, [tamanho](TFConfiguraItemRelatorio& d) {
        auto* copia = dynamic_cast<TIL_FormacaoValores*>(d.ItemCopia.get());
        ASSERT_NE(copia, nullptr);
        // As the value-formation page does before it lets the user edit the property under appraisal.
        copia->IdentificacaoSalva = std::make_unique<tDescricaoDoAvaliando>(DescricaoDoAvaliando);
        DescricaoDoAvaliando.UnidadeDaDependente = QStringLiteral("R$");
        copia->FormatoDoCorpo.Tamanho = tamanho + 5;
        d.BtnCancelar->click();
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(DescricaoDoAvaliando.UnidadeDaDependente, QStringLiteral("R$/m²"));
    EXPECT_EQ(formacao->FormatoDoCorpo.Tamanho, tamanho);
    EXPECT_TRUE(relatorio->ReadSections().isEmpty());
    DescricaoDoAvaliando = tDescricaoDoAvaliando();
}

TEST_F(DialogoDoItem, AplicarAsTabelasMantemOsTitulosDeCadaUma) {
    tItemLaudo* anova = form->LocalizaItem(14);
    anova->DefineTitulo(QStringLiteral("Variância"));
    const int corpoDoTexto = form->LocalizaItem(1)->FormatoDoCorpo.Tamanho;
    const int r = configura(7, [](TFConfiguraItemRelatorio& d) {
        d.ItemCopia->FormatoDoCorpo.Tamanho = 13;
        dynamic_cast<tItemTabela&>(*d.ItemCopia).FormatoCelulaCabecalho.Tamanho = 7;
        d.BtnAplicaTodosTabela->click();
    });
    EXPECT_EQ(r, 23);
    for (tItemLaudo* i : lista()) {
        SCOPED_TRACE(i->Tipo);
        if (auto* t = dynamic_cast<tItemTabela*>(i)) {
            EXPECT_EQ(t->FormatoDoCorpo.Tamanho, 13);
            EXPECT_EQ(t->FormatoCelulaCabecalho.Tamanho, 7);
            EXPECT_EQ(ini(i->Codigo + "I", QStringLiteral("XCCTZ")), QStringLiteral("13"));
        } else {
            EXPECT_EQ(i->FormatoDoCorpo.Tamanho, corpoDoTexto);
        }
    }
    EXPECT_EQ(anova->TituloI, QStringLiteral("Variância"));
    EXPECT_EQ(anova->TituloPadraoI, QStringLiteral("Análise da variância (tabela ANOVA)"));
    EXPECT_FALSE(AplicaSomenteAparencia);
}

TEST_F(DialogoDoItem, AplicarATodosOsItensMantemOsTitulos) {
    tItemLaudo* modelo = form->LocalizaItem(11);
    modelo->DefineTitulo(QStringLiteral("O modelo"));
    const int r = configura(7, [](TFConfiguraItemRelatorio& d) {
        d.ItemCopia->FormatoDoCorpo.Tamanho = 12;
        d.ItemCopia->FormatoComentarios.Tamanho = 8;
        d.BtnAplicarATodos->click();
        EXPECT_EQ(d.ProgressoAplicacao, nullptr) << "the status bar gets its panel back";
    });
    EXPECT_EQ(r, 27);
    for (tItemLaudo* i : lista()) {
        SCOPED_TRACE(i->Tipo);
        EXPECT_EQ(i->FormatoDoCorpo.Tamanho, 12);
        EXPECT_EQ(i->FormatoComentarios.Tamanho, 8);
    }
    EXPECT_EQ(modelo->TituloI, QStringLiteral("O modelo"));
    EXPECT_EQ(ini(QStringLiteral("LMOD~I"), QStringLiteral("XTPI")), QStringLiteral("O modelo"));
}

TEST_F(DialogoDoItem, ContagemENomeDaFamilia) {
    dialogo->ListaItens = lista();
    const tItemLaudo* tabela = form->LocalizaItem(7);
    const tItemLaudo* texto = form->LocalizaItem(1);
    int tabelas = 0;
    for (const tItemLaudo* i : lista()) tabelas += dynamic_cast<const tItemTabela*>(i) ? 1 : 0;
    EXPECT_EQ(dialogo->ContaItensDaFamilia(tabela), tabelas);
    EXPECT_EQ(dialogo->ContaItensDaFamilia(texto), int(lista().size()) - tabelas);
    EXPECT_EQ(dialogo->ContaItensDoModo(tabela), int(lista().size()));
    QString nome;
    TFConfiguraItemRelatorio::NomeDaFamilia(tabela, nome);
    EXPECT_EQ(nome, QStringLiteral("tabela"));
    TFConfiguraItemRelatorio::NomeDaFamilia(texto, nome);
    EXPECT_EQ(nome, QStringLiteral("texto"));
    TFConfiguraItemRelatorio::NomeDaFamilia(nullptr, nome);
    EXPECT_TRUE(nome.isEmpty());
}

} // namespace
