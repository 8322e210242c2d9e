// The chart page of the item dialog on a fitted sample: every single-chart kind loads its axis groups and component
// tabs, the boxes' tables map both ways, the loading corrects what the controls cannot show, and each control writes
// the working copy (never the item) and reaches the next picture and, on apply, the settings file.
#include "report_items/tests/core/AmostraAjustada.h"

#include "base/ui/ColorPickers.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/Edits.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/tests/ui/PorDentroDoDialogoDoItem.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioGraficos.h"
#include "report/ui/QVSelecionaMultiGraficos.h"
#include "report_items/core/ItemGrafico.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/ui/Selection_Controls.h"
#include "tests/tools/SetaDoBotao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QToolBar>
#include <QTest>

namespace {

// Selects a component as the user does: a click on its tab.
void clicaNaAba(QTabBar* Aba, int Indice) {
    QTest::mouseClick(Aba, Qt::LeftButton, Qt::NoModifier, Aba->tabRect(Indice).center());
}

class PaginaDeGraficos : public AmostraAjustada {
protected:
    void SetUp() override {
        AmostraAjustada::SetUp();
        const Amostra& a = Amostras()[0];
        Ajusta(a.x, a.y);
        sistema.InverteMatriz();
        sistema.CalculaResiduos();
        sistema.OrdenaResiduos();
        sistema.CalculaAlavancagens();
        d = std::make_unique<TFConfiguraItemRelatorio>();
        // The report configuration the dialog's preview reads, on the test's own state.
        form = std::make_unique<TFormConfiguraRelatorio>(static_cast<tEstadoDoRelatorio&>(estado), 0);
        segueForm = d->TrocaFormDoRelatorio(form.get());
    }
    void TearDown() override {
        while (QWidget* aberto = QApplication::activePopupWidget()) aberto->close();
        if (d) d->DescartaItemCopia();
        d.reset();
        form.reset();
        AmostraAjustada::TearDown();
    }
    // The dialog prepared for a new chart of the kind, its format changed first by Ajusta.
    tItemGrafico* abre(int tipo, uint8_t modo = 0, const std::function<void(tRegistroGrafico&)>& Ajusta = {}) {
        d->DescartaItemCopia();
        modalidade.Modalidade = modo;
        item = CriaItem(tipo, contexto);
        EXPECT_TRUE(item) << tipo;
        if (!item) return nullptr;
        item->Modo = modo;
        item->LeConfiguracoes();
        if (Ajusta) Ajusta(dynamic_cast<tItemGrafico&>(*item).FormatoGrafico);
        EXPECT_TRUE(d->PreparaConfiguracaoDoItem(item.get(), modo));
        return d->CopiaComo<tItemGrafico>();
    }
    tRegistroGrafico& original() { return dynamic_cast<tItemGrafico&>(*item).FormatoGrafico; }
    // The item written into a report of its own, as a rewrite of the report writes it.
    void escreveItem(DocumentoRico& Documento) {
        TEditorLaudo editor(&Documento);
        const auto marcas = item->IniciaEscrita(&editor, 0);
        item->CalculaLayout();
        item->EscreveConteudo(2);
        item->FinalizaEscrita(0);
    }
    // A value typed into a number edit clicked with the mouse, its text replaced, and Enter.
    static void digitaComOMouse(tEdit_Real* e, const QString& texto) {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // An entry of a chart box chosen as a user chooses it with the keys: the box focused, the arrows moved to the
    // entry (they only show it), Enter.
    void escolheComAsTeclas(QComboBox* Caixa, int Indice) {
        if (!d->isVisible()) {
            d->show();
            QApplication::setActiveWindow(d.get());
        }
        Caixa->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(Caixa->hasFocus());
        for (int i = 0; i < Caixa->count() && Caixa->currentIndex() < Indice; ++i) QTest::keyClick(Caixa, Qt::Key_Down);
        for (int i = 0; i < Caixa->count() && Caixa->currentIndex() > Indice; ++i) QTest::keyClick(Caixa, Qt::Key_Up);
        ASSERT_EQ(Caixa->currentIndex(), Indice);
        QTest::keyClick(Caixa, Qt::Key_Return);
    }
    tRegistroGrafico& copia() { return *d->CopiaComo<tItemGrafico>()->FormatoAtual; }
    static QString abas(const QTabBar* t) {
        if (t->isHidden()) return {};
        QStringList l;
        for (int i = 0; i < t->count(); ++i) l << t->tabText(i).trimmed();
        return l.join(QLatin1Char('|'));
    }
    static QString u(const char* t) { return QString::fromUtf8(t); }
    // The chart panels shown, top down.
    QString paineis() const {
        QStringList l;
        const std::pair<QWidget*, const char*> todos[] = {{d->ControlesDosGraficos().PNL_TamGrafico, "tamanho"},
                                                          {d->ControlesDosGraficos().PNL_PlanoProj, "projecao"},
                                                          {d->ControlesDosGraficos().PNL_EixoY, "eixoY"},
                                                          {d->ControlesDosGraficos().PNL_EixoX, "eixoX"},
                                                          {d->ControlesDosGraficos().PNL_MultVariaveis, "variaveis"}};
        QList<std::pair<int, QString>> vis;
        for (auto [w, nome] : todos)
            if (!w->isHidden())
                vis.append({d->ControlesDosGraficos().PNL_Graficos->layout()->indexOf(w), QLatin1String(nome)});
        std::sort(vis.begin(), vis.end());
        for (const auto& v : vis) l << v.second;
        return l.join(QLatin1Char(','));
    }
    // The last picture of the preview.
    QImage ultimaImagem() const {
        const auto& imagens = d->Controles().WPExemplo->documento()->imagens();
        return imagens.empty() ? QImage() : imagens.back().imagem;
    }

    std::unique_ptr<TFormConfiguraRelatorio> form;
    std::unique_ptr<TFConfiguraItemRelatorio> d;
    TTrocaNoObjeto<TFormConfiguraRelatorio*> segueForm;
    std::unique_ptr<tItemLaudo> item;
    TGravadorJanelas gravador;
};

constexpr const char* Eixos = "Título eixo X|Escala eixo X|Título eixo Y|Escala eixo Y";

// Every single-chart kind: its axis panels, whether the comments panel shows, and the component tabs where the
// count of flags and the subtype choose different rows.
TEST_F(PaginaDeGraficos, CadaTipoCarregaPaineisEAbas) {
    struct Caso {
        int tipo;
        uint8_t modo;
        const char* paineis;
        bool comentarios;
        const char* abas1; // nullptr: not checked
        const char* abas2;
    };
    const QString eixos = QString::fromUtf8(Eixos);
    const Caso casos[] = {
        {41, 0, "tamanho,eixoY,eixoX", false, "Título|Subtítulo|@", "Fundo do gráfico|Borda do gráfico|Índices"},
        {41, 1, "tamanho,eixoY,eixoX", false, "Título|Subtítulo|Corpo do texto|@",
         "Fundo do gráfico|Borda do gráfico|Índices"},
        {42, 0, "tamanho,eixoY,eixoX", false,
         "Título|Subtítulo|Corpo do texto|Destaques do texto|Curva do gráfico|Índices",
         "@|Fundo do gráfico|Borda do gráfico"},
        {43, 0, "tamanho,eixoY,eixoX", true, nullptr, nullptr},
        {44, 0, "tamanho,eixoX", false, "Título|Subtítulo|@", "Fundo do gráfico|Borda do gráfico|Barras do gráfico"},
        {45, 0, "tamanho,eixoX", false, nullptr, nullptr},
        {46, 0, "tamanho,eixoY,eixoX", true, nullptr, nullptr},
        {47, 0, "tamanho,eixoY,eixoX", true, nullptr, nullptr},
        {48, 0, "tamanho,eixoY,eixoX", false, nullptr, nullptr},
        {49, 0, "tamanho,eixoY,eixoX", true, nullptr, nullptr},
        {50, 0, "tamanho,eixoY,eixoX", true, nullptr, nullptr},
        {51, 0, "tamanho,eixoY,eixoX", true, nullptr, nullptr},
        {52, 0, "tamanho,eixoY", true, "Título|Subtítulo|Comentários|Curva do gráfico|Barras do gráfico",
         "@|Fundo do gráfico|Borda do gráfico"},
        {53, 0, "tamanho,eixoY", true, "Título|Subtítulo|Comentários|Fundo do gráfico|Borda do gráfico|Áreas", "@"},
        {54, 0, "tamanho,eixoY,eixoX", true,
         "Título|Subtítulo|Corpo do texto|Destaques do texto|Comentários|Curva do gráfico|Índices",
         "@|Fundo do gráfico|Borda do gráfico"},
        {55, 0, "tamanho,eixoY,eixoX", false, nullptr, nullptr},
        {56, 0, "tamanho,eixoY,eixoX", false, nullptr, nullptr},
        {57, 0, "tamanho,eixoY,eixoX", true, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        SCOPED_TRACE(int(c.modo));
        ASSERT_TRUE(abre(c.tipo, c.modo));
        EXPECT_EQ(paineis().toStdString(), c.paineis);
        EXPECT_EQ(!d->Controles().PNL_Comentarios->isHidden(), c.comentarios);
        EXPECT_EQ(d->ControlesDosGraficos().GBEixoX->isHidden(),
                  !QString(QLatin1String(c.paineis)).contains(QLatin1String("eixoX")));
        if (c.abas1) {
            EXPECT_EQ(abas(d->Controles().TabSet_1).toStdString(),
                      u(c.abas1).replace(QLatin1Char('@'), eixos).toStdString());
        }
        if (c.abas2) {
            EXPECT_EQ(abas(d->Controles().TabSet_2).toStdString(),
                      u(c.abas2).replace(QLatin1Char('@'), eixos).toStdString());
        }
        // Every opening starts with the first component.
        EXPECT_EQ(d->Controles().TabSet_1->currentIndex(), 0);
        // The controls edit the working copy's format.
        EXPECT_EQ(PorDentro(*d).FormatoEmEdicao(), &d->CopiaComo<tItemGrafico>()->FormatoGrafico);
    }
    // The highlights of the two kinds that have them.
    ASSERT_TRUE(abre(42));
    EXPECT_FALSE(d->Controles().PNL_ChecksDestaques->isHidden());
    EXPECT_FALSE(d->Controles().CBDestacarVariaveis->isHidden());
    EXPECT_TRUE(d->Controles().CBDestacarNormaAssociada->isHidden());
    ASSERT_TRUE(abre(54));
    EXPECT_FALSE(d->Controles().CBDestacarNormaAssociada->isHidden());
    EXPECT_TRUE(d->Controles().CBDestacarVariaveis->isHidden());
    ASSERT_TRUE(abre(41));
    EXPECT_TRUE(d->Controles().PNL_ChecksDestaques->isHidden());
    // The bar charts hide the hide-scale box (44 only) and the decimals of X.
    ASSERT_TRUE(abre(44));
    EXPECT_TRUE(d->ControlesDosGraficos().CBOcultaEscalaX->isHidden());
    EXPECT_TRUE(d->ControlesDosGraficos().SpinNumDecEscalaX->isHidden());
    EXPECT_EQ(d->ControlesDosGraficos().CBEscalaXAuto->x(), 143);
    ASSERT_TRUE(abre(45));
    EXPECT_FALSE(d->ControlesDosGraficos().CBOcultaEscalaX->isHidden());
    // The histogram hides the Y decimals.
    ASSERT_TRUE(abre(52));
    EXPECT_EQ(d->ControlesDosGraficos().CBEscalaYAuto->x(), 138);
}

TEST_F(PaginaDeGraficos, TabelasDasCaixas) {
    struct {
        int32_t dpi;
        int indice, guardado;
    } resolucoes[] = {{90, 0, 90},   {149, 0, 90},  {89, 1, 150},  {150, 1, 150}, {199, 1, 150}, {200, 2, 200},
                      {275, 3, 250}, {300, 4, 300}, {599, 4, 300}, {600, 5, 600}, {601, 1, 150}, {700, 1, 150}};
    for (auto r : resolucoes) {
        SCOPED_TRACE(r.dpi);
        int32_t dpi = r.dpi;
        EXPECT_EQ(PorDentro(*d).IndiceResolucao(dpi), r.indice);
        EXPECT_EQ(dpi, r.guardado);
    }
    const int dpis[] = {90, 150, 200, 250, 300, 600};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PorDentro(*d).ResolucaoDoIndice(i), dpis[i]);
    EXPECT_EQ(PorDentro(*d).ResolucaoDoIndice(-1), 250);
    EXPECT_EQ(PorDentro(*d).ResolucaoDoIndice(6), 250);
    for (int estilo = 0; estilo <= 4; ++estilo) {
        EXPECT_EQ(IndiceTipoLinha(estilo), estilo + 1);
        EXPECT_EQ(TipoLinhaDoIndice(estilo + 1), estilo);
    }
    EXPECT_EQ(IndiceTipoLinha(5), 0);
    EXPECT_EQ(IndiceTipoLinha(200), 0);
    EXPECT_EQ(TipoLinhaDoIndice(0), 5);
    EXPECT_EQ(TipoLinhaDoIndice(-1), 5);
}

// What the controls cannot show is corrected in the working copy as it is loaded; the item keeps its own.
TEST_F(PaginaDeGraficos, CargaCorrigeOQueOsControlesNaoMostram) {
    ASSERT_TRUE(abre(41, 0, [](tRegistroGrafico& f) {
        f.Resolucao = 90;
        f.EixoX.Divisoes = 50;
        f.EixoY.Divisoes = 0;
        f.PlanoDeCorte = 0;
        f.FormaMarcador = 1;
        f.EstiloLinha = 3;
        f.Alinhamento = 2;
    }));
    // The low resolution is offered, drawn and kept as it is.
    EXPECT_EQ(d->ControlesDosGraficos().CBResolucao->currentText(), QStringLiteral("Baixa...........(90 dpi)"));
    EXPECT_EQ(copia().Resolucao, 90);
    EXPECT_EQ(d->ControlesDosGraficos().GrFreqGradeX->Posicao(), 40);
    EXPECT_EQ(copia().EixoX.Divisoes, 40);
    EXPECT_EQ(copia().EixoY.Divisoes, 0);
    EXPECT_EQ(copia().PlanoDeCorte, 2);
    EXPECT_TRUE(d->ControlesDosGraficos().RBCalculadaPtoMedioAmostra->isChecked());
    EXPECT_EQ(d->ControlesDosGraficos().CBMarcas->currentText(), QStringLiteral("Quadrado"));
    EXPECT_EQ(d->ControlesDosGraficos().CBCurvas->currentIndex(), 4);
    EXPECT_TRUE(d->Controles().BtnGraficoADireita->isChecked());
    EXPECT_EQ(original().Resolucao, 90);
    EXPECT_EQ(original().EixoX.Divisoes, 50);
    // Without values of the property under appraisal its projection plane cannot be chosen.
    EXPECT_FALSE(d->ControlesDosGraficos().RBCalcObjetoAvaliando->isEnabled());
    // 700 dpi shows the normal entry.
    ASSERT_TRUE(abre(41, 0, [](tRegistroGrafico& f) { f.Resolucao = 700; }));
    EXPECT_EQ(d->ControlesDosGraficos().CBResolucao->currentIndex(), 1);
    EXPECT_EQ(copia().Resolucao, 150);
}

// Size, resolution and divisions reach the next picture and, applied, the settings file; cancelling leaves the item.
TEST_F(PaginaDeGraficos, TamanhoResolucaoEDivisoesChegamAFiguraEAoArquivo) {
    ASSERT_TRUE(abre(41));
    d->ControlesDosGraficos().EdtLarguraGrafico->setText(QStringLiteral("8"));
    d->ControlesDosGraficos().EdtAlturaGrafico->setText(QStringLiteral("6"));
    escolheComAsTeclas(d->ControlesDosGraficos().CBResolucao, 2);
    d->ControlesDosGraficos().GrFreqGradeX->DefinePosicao(7);
    EXPECT_DOUBLE_EQ(copia().Largura, 8);
    EXPECT_DOUBLE_EQ(copia().Altura, 6);
    EXPECT_EQ(copia().Resolucao, 200);
    EXPECT_EQ(copia().EixoX.Divisoes, 7);
    EXPECT_EQ(ultimaImagem().size(), QSize(630, 472));
    EXPECT_EQ(tItemGrafico::TwipsDoTamanho(copia().Largura), 4535);
    EXPECT_EQ(tItemGrafico::TwipsDoTamanho(copia().Altura), 3402);
    EXPECT_DOUBLE_EQ(original().Largura, 12);

    // A width beyond the item's limit is kept as typed; the picture is drawn through the limit.
    d->ControlesDosGraficos().EdtLarguraGrafico->setText(QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(copia().Largura, 30);
    EXPECT_EQ(ultimaImagem().width(), tItemGrafico::PixelsDoTamanho(25, 200));
    // An emptied edit leaves the size.
    d->ControlesDosGraficos().EdtLarguraGrafico->setText(QString());
    EXPECT_DOUBLE_EQ(copia().Largura, 30);
    d->ControlesDosGraficos().EdtLarguraGrafico->setText(QStringLiteral("8"));

    QTest::mouseClick(d->Controles().BtnAplicaraoItem, Qt::LeftButton);
    const QString s = item->Codigo + QLatin1Char('I');
    EXPECT_DOUBLE_EQ(double(ini->ReadFloat(s, QStringLiteral("GGTGX"), 0)), 8);
    EXPECT_DOUBLE_EQ(double(ini->ReadFloat(s, QStringLiteral("GGTGY"), 0)), 6);
    EXPECT_EQ(ini->ReadInteger(s, QStringLiteral("GGTG"), 0), 200);
    EXPECT_EQ(ini->ReadInteger(s, QStringLiteral("GGXFG"), 0), 7);
    // The item's next picture has the configured size.
    DocumentoRico outro;
    escreveItem(outro);
    ASSERT_FALSE(outro.imagens().empty());
    EXPECT_EQ(outro.imagens().back().imagem.size(), QSize(630, 472));
}

// The low entry of the resolution box, chosen with the keys: the preview and the item's pictures are drawn at
// 90 dpi, the settings keep 90, and the dialog opened again shows that entry.
TEST_F(PaginaDeGraficos, ResolucaoBaixaDesenhadaEMostradaAoReabrir) {
    ASSERT_TRUE(abre(41));
    d->show();
    QApplication::setActiveWindow(d.get());
    d->ControlesDosGraficos().CBResolucao->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(d->ControlesDosGraficos().CBResolucao->currentIndex(), 1);
    QTest::keyClick(d->ControlesDosGraficos().CBResolucao, Qt::Key_Up);
    QTest::keyClick(d->ControlesDosGraficos().CBResolucao, Qt::Key_Return);
    EXPECT_EQ(copia().Resolucao, 90);
    EXPECT_EQ(ultimaImagem().width(), tItemGrafico::PixelsDoTamanho(12, 90));
    QTest::mouseClick(d->Controles().BtnAplicaraoItem, Qt::LeftButton);
    d->hide();
    EXPECT_EQ(ini->ReadInteger(item->Codigo + QLatin1Char('I'), QStringLiteral("GGTG"), 0), 90);
    DocumentoRico outro;
    escreveItem(outro);
    ASSERT_FALSE(outro.imagens().empty());
    EXPECT_EQ(outro.imagens().back().imagem.width(), 425);

    // Read from the settings and opened again.
    std::unique_ptr<tItemLaudo> lido = CriaItem(41, contexto);
    lido->LeConfiguracoes();
    EXPECT_EQ(dynamic_cast<tItemGrafico&>(*lido).FormatoGrafico.Resolucao, 90);
    item = std::move(lido);
    d->DescartaItemCopia();
    ASSERT_TRUE(d->PreparaConfiguracaoDoItem(item.get(), 0));
    EXPECT_EQ(d->ControlesDosGraficos().CBResolucao->currentText(), QStringLiteral("Baixa...........(90 dpi)"));
    EXPECT_EQ(copia().Resolucao, 90);
}

TEST_F(PaginaDeGraficos, ModoDaEscalaEAsDuasCaixas) {
    ASSERT_TRUE(abre(41));
    ASSERT_TRUE(d->ControlesDosGraficos().CBEscalaXAuto->isChecked());
    EXPECT_FALSE(d->ControlesDosGraficos().EditMinX->isEnabled());
    // The disabled edits show the range the chart found.
    const long double min = copia().EixoX.Minimo, max = copia().EixoX.Maximo;
    EXPECT_LT(min, max);
    EXPECT_NEAR(double(d->ControlesDosGraficos().EditMinX->Valor()), double(min), 0.01);
    EXPECT_NEAR(double(d->ControlesDosGraficos().EditMaxX->Valor()), double(max), 0.01);
    d->ControlesDosGraficos().CBOcultaEscalaX->click();
    EXPECT_EQ(copia().EixoX.Modo, 2);
    d->ControlesDosGraficos().CBEscalaXAuto->click();
    EXPECT_EQ(copia().EixoX.Modo, 3);
    EXPECT_TRUE(d->ControlesDosGraficos().EditMinX->isEnabled());
    EXPECT_EQ(copia().EixoX.Minimo, d->ControlesDosGraficos().EditMinX->Valor());
    EXPECT_EQ(copia().EixoX.Maximo, d->ControlesDosGraficos().EditMaxX->Valor());
    d->ControlesDosGraficos().CBEscalaXAuto->click();
    EXPECT_EQ(copia().EixoX.Modo, 2);
    d->ControlesDosGraficos().CBOcultaEscalaX->click();
    EXPECT_EQ(copia().EixoX.Modo, 0);
    // Y: hide with a fixed scale.
    d->ControlesDosGraficos().CBEscalaYAuto->click();
    EXPECT_EQ(copia().EixoY.Modo, 1);
    d->ControlesDosGraficos().CBOcultaEscalaY->click();
    EXPECT_EQ(copia().EixoY.Modo, 3);
    EXPECT_EQ(original().EixoY.Modo, 0);
}

// The class charts (frequencies on Y) and the coefficient-of-variation bars (percentages on X) find their value
// range themselves: with it automatic the edits show the range drawn, and unticking "Auto-escala" with the mouse keeps
// that range, the bars and the labels as they were.
TEST_F(PaginaDeGraficos, EscalaDeValoresFixadaComAFaixaDesenhada) {
    const struct {
        int tipo;
        bool x; // the axis of the values
    } casos[] = {{52, false}, {53, false}, {44, true}, {45, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        tItemGrafico* g = abre(c.tipo);
        ASSERT_TRUE(g);
        const tDesenhoDoGrafico antes = g->Desenho;
        ASSERT_FALSE(antes.Classes.empty() && antes.Barras.empty());
        const long double minimo = c.x ? antes.XMinimo : antes.YMinimo, maximo = c.x ? antes.XMaximo : antes.YMaximo;
        ASSERT_LT(minimo, maximo);
        ASSERT_LT(maximo, 1e6L);
        const auto& grupo = c.x ? d->ControlesDosGraficos().EixoX : d->ControlesDosGraficos().EixoY;
        EXPECT_EQ(grupo.EditMin->Valor(), minimo);
        EXPECT_EQ(grupo.EditMax->Valor(), maximo);

        QCheckBox* automatica = grupo.Auto;
        d->show();
        ASSERT_TRUE(automatica->isChecked());
        QTest::mouseClick(automatica, Qt::LeftButton, {}, QPoint(8, automatica->height() / 2));
        ASSERT_FALSE(automatica->isChecked());
        const tEixoGrafico& eixo = c.x ? copia().EixoX : copia().EixoY;
        EXPECT_EQ(eixo.Modo, 1);
        EXPECT_EQ(eixo.Minimo, minimo);
        EXPECT_EQ(eixo.Maximo, maximo);
        const tDesenhoDoGrafico& depois = d->CopiaComo<tItemGrafico>()->Desenho;
        EXPECT_EQ(depois.XMinimo, antes.XMinimo);
        EXPECT_EQ(depois.XMaximo, antes.XMaximo);
        EXPECT_EQ(depois.YMinimo, antes.YMinimo);
        EXPECT_EQ(depois.YMaximo, antes.YMaximo);
        EXPECT_EQ(depois.PassoX, antes.PassoX);
        EXPECT_EQ(depois.PassoY, antes.PassoY);
        EXPECT_EQ(depois.Classes.size(), antes.Classes.size());
        ASSERT_EQ(depois.Barras.size(), antes.Barras.size());
        for (size_t i = 0; i < depois.Barras.size(); ++i) EXPECT_EQ(depois.Barras[i].Valor, antes.Barras[i].Valor);
        d->hide();
    }
}

TEST_F(PaginaDeGraficos, LimitesTrocadosEscEEnter) {
    ASSERT_TRUE(abre(41));
    d->ControlesDosGraficos().CBEscalaXAuto->click();
    d->show();
    QApplication::setActiveWindow(d.get());
    // Max 5 first, then a minimum of 10: the two change places and both edits show them.
    auto digita = [&](tEdit_Real* e, const QString& texto) {
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    };
    digita(d->ControlesDosGraficos().EditMaxX, QStringLiteral("5"));
    EXPECT_EQ(copia().EixoX.Maximo, 5);
    EXPECT_TRUE(d->ControlesDosGraficos().EditMaxX->hasFocus());
    digita(d->ControlesDosGraficos().EditMinX, QStringLiteral("10"));
    EXPECT_EQ(copia().EixoX.Minimo, 5);
    EXPECT_EQ(copia().EixoX.Maximo, 10);
    EXPECT_EQ(d->ControlesDosGraficos().EditMinX->Valor(), 5);
    EXPECT_EQ(d->ControlesDosGraficos().EditMaxX->Valor(), 10);
    // Esc puts back the value the edit had on entry and applies nothing.
    d->ControlesDosGraficos().EditMaxX->setFocus(Qt::OtherFocusReason);
    d->ControlesDosGraficos().EditMaxX->selectAll();
    QTest::keyClicks(d->ControlesDosGraficos().EditMaxX, QStringLiteral("77"));
    QTest::keyClick(d->ControlesDosGraficos().EditMaxX, Qt::Key_Escape);
    EXPECT_EQ(d->ControlesDosGraficos().EditMaxX->Valor(), 10);
    d->ControlesDosGraficos().EditMinX->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(copia().EixoX.Maximo, 10);
    EXPECT_EQ(copia().EixoX.Modo, 1);
    d->hide();
}

TEST_F(PaginaDeGraficos, MarcasPosicaoCurvaESimbolica) {
    ASSERT_TRUE(abre(42));
    escolheComAsTeclas(d->ControlesDosGraficos().CBMarcas, 3);
    EXPECT_EQ(copia().FormaMarcador, 1);
    escolheComAsTeclas(d->ControlesDosGraficos().CBMarcas, 0);
    EXPECT_EQ(copia().FormaMarcador, 5);
    d->Controles().BtnGraficoADireita->click();
    EXPECT_EQ(copia().Alinhamento, 2);
    d->Controles().BtnGraficoCentro->click();
    EXPECT_EQ(copia().Alinhamento, 1);
    d->Controles().BtnGraficoAEsquerda->click();
    EXPECT_EQ(copia().Alinhamento, 0);
    d->ControlesDosGraficos().SEditPixelsCurva->setValue(4);
    EXPECT_EQ(copia().LarguraLinha, 4);
    d->ControlesDosGraficos().CBNumerarMarcas->click();
    EXPECT_EQ(copia().RotulosMarcadores, d->ControlesDosGraficos().CBNumerarMarcas->isChecked());
    // A checked box that is hidden counts as unchecked, and the decimals stay usable.
    d->ControlesDosGraficos().CBEscalaXSimbolica->setChecked(false);
    ASSERT_TRUE(d->ControlesDosGraficos().CBEscalaXSimbolica->isHidden());
    copia().EixoX.EscalaSimbolica = true;
    QTest::mouseClick(d->ControlesDosGraficos().CBEscalaXSimbolica, Qt::LeftButton);
    ASSERT_TRUE(d->ControlesDosGraficos().CBEscalaXSimbolica->isChecked());
    EXPECT_FALSE(copia().EixoX.EscalaSimbolica);
    EXPECT_TRUE(d->ControlesDosGraficos().SpinNumDecEscalaX->isEnabled());
    EXPECT_TRUE(d->ControlesDosGraficos().CBNaoUsarNotCientEixoX->isEnabled());
    // Decimals reach the limit edits.
    d->ControlesDosGraficos().SpinNumDecEscalaY->setValue(4);
    EXPECT_EQ(copia().EixoY.Decimais, 4);
    EXPECT_EQ(d->ControlesDosGraficos().EditMinY->CasasDecimais(), 4);
    EXPECT_EQ(original().FormaMarcador, 3);
}

// The chart components of the tab rows edit the chart's own records.
TEST_F(PaginaDeGraficos, ComponentesDoGrafico) {
    ASSERT_TRUE(abre(42));
    auto seleciona = [&](QTabBar* t, const QString& legenda) {
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i).trimmed() == legenda) {
                clicaNaAba(t, i);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(seleciona(d->Controles().TabSet_1, QStringLiteral("Curva do gráfico")));
    EXPECT_FALSE(d->Controles().PNL_ConfigCurva->isHidden());
    EXPECT_TRUE(d->Controles().PNL_ConfigFontes->isHidden());
    PorDentro(*d).CoresDoGrafico().DefineCorLinha(0x00FF00);
    EXPECT_EQ(copia().CorLinha, 0x00FF00u);
    // The chart's background through the background button's arrow, as a user picks it. Shown, the dialog puts the
    // focus in the title edit, which selects the title: the component is selected afterwards.
    d->show();
    ASSERT_TRUE(seleciona(d->Controles().TabSet_2, QStringLiteral("Fundo do gráfico")));
    ASSERT_EQ(d->Controles().ToolButtonCorFundo->menu(), d->Controles().PopCorFundo);
    gravador.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& j) {
        j.Controles().ColorPicker->DefineCorSelecionada(0x123456);
        j.SBConfirmaClick();
    });
    ASSERT_TRUE(ajuda_de_teste::ClicaNaSetaDoBotao(d->Controles().ToolButtonCorFundo));
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    EXPECT_EQ(copia().CorFundoGrafico, 0x123456u);
    EXPECT_EQ(d->Controles().ActCorFundo->data().toUInt(), 0x123456u);
    d->hide();
    ASSERT_TRUE(seleciona(d->Controles().TabSet_2, QStringLiteral("Borda do gráfico")));
    PorDentro(*d).Fontes().DefineCorFundo(0x654321);
    EXPECT_EQ(copia().CorFundoLegendas, 0x654321u);
    ASSERT_TRUE(seleciona(d->Controles().TabSet_1, QStringLiteral("Índices")));
    EXPECT_FALSE(d->Controles().PNL_ConfgiMarcas->isHidden());
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia().FonteMarcadores);
    PorDentro(*d).Fontes().DefineCorFundo(0x0000AA);
    EXPECT_EQ(copia().CorMarcador, 0x0000AAu);
    ASSERT_TRUE(seleciona(d->Controles().TabSet_2, QStringLiteral("Escala eixo Y")));
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia().EixoY.FonteNumeros);
    EXPECT_EQ(original().CorLinha, 255u);
}

// The chart boxes apply on leaving, Enter and the list's close; the arrows only show; Esc puts back.
TEST_F(PaginaDeGraficos, TecladoDasCaixas) {
    ASSERT_TRUE(abre(43));
    d->show();
    QApplication::setActiveWindow(d.get());
    d->ControlesDosGraficos().CBCurvas->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(d->ControlesDosGraficos().CBCurvas->currentIndex(), 1);
    QTest::keyClick(d->ControlesDosGraficos().CBCurvas, Qt::Key_PageDown);
    EXPECT_EQ(d->ControlesDosGraficos().CBCurvas->currentIndex(), 5);
    EXPECT_EQ(copia().EstiloLinha, 0);
    QTest::keyClick(d->ControlesDosGraficos().CBCurvas, Qt::Key_Up);
    EXPECT_EQ(d->ControlesDosGraficos().CBCurvas->currentIndex(), 4);
    QTest::keyClick(d->ControlesDosGraficos().CBCurvas, Qt::Key_Return);
    EXPECT_EQ(copia().EstiloLinha, 3);
    // Esc in the marker box restores what it showed on entry.
    d->ControlesDosGraficos().CBMarcas->setFocus(Qt::OtherFocusReason);
    const int antes = d->ControlesDosGraficos().CBMarcas->currentIndex();
    QTest::keyClick(d->ControlesDosGraficos().CBMarcas, Qt::Key_Down);
    QTest::keyClick(d->ControlesDosGraficos().CBMarcas, Qt::Key_Escape);
    EXPECT_EQ(d->ControlesDosGraficos().CBMarcas->currentIndex(), antes);
    // Leaving the grid box applies what it shows.
    d->ControlesDosGraficos().ComboTipoLinhaGradeY->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d->ControlesDosGraficos().ComboTipoLinhaGradeY, Qt::Key_Down);
    d->ControlesDosGraficos().CBResolucao->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(copia().EixoY.EstiloGrade, 1);
    d->hide();
}

// The size edits in inches and points: the size is kept in centimetres whatever unit is typed, and a unit change
// only rounds what is shown.
TEST_F(PaginaDeGraficos, TamanhoEmPolegadasEPontos) {
    ASSERT_TRUE(abre(41));
    d->ControlesDosGraficos().EdtLarguraGrafico->setText(QStringLiteral("8"));
    const struct {
        TEditMedida::tUnidade unidade;
        const char* mostrado; // 8 cm in the unit, one decimal
        const char* digitado;
        double centimetros;
        const char* rotulo;
    } casos[] = {
        {TEditMedida::Polegada, "3,1", "2", 2 * 1440 / 566.929, "pol"},
        {TEditMedida::Ponto, "226,8", "144", 144 * 20 / 566.929, "pt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rotulo);
        emit d->ControlesDosGraficos().EdtLarguraGrafico->UnidadeEscolhida(int(TEditMedida::Centimetro));
        d->ControlesDosGraficos().EdtLarguraGrafico->setText(QStringLiteral("8"));
        ASSERT_DOUBLE_EQ(copia().Largura, 8);
        // The unit chosen in one edit is the other's too, and the label beside them names it.
        emit d->ControlesDosGraficos().EdtLarguraGrafico->UnidadeEscolhida(int(c.unidade));
        EXPECT_EQ(d->ControlesDosGraficos().EdtAlturaGrafico->Unidade(), c.unidade);
        EXPECT_EQ(d->ControlesDosGraficos().LabelUnidadeGrafico->text(), QLatin1String(c.rotulo));
        EXPECT_EQ(d->ControlesDosGraficos().EdtLarguraGrafico->text(), QString::fromUtf8(c.mostrado));
        EXPECT_DOUBLE_EQ(copia().Largura, 8) << "a unit change writes nothing";
        EXPECT_NEAR(d->ControlesDosGraficos().EdtLarguraGrafico->Twips(), 8 * TEditMedida::TwipsPorCentimetro, 1e-6);
        // Back in centimetres the size shows as it was, not as the rounded inches or points.
        emit d->ControlesDosGraficos().EdtLarguraGrafico->UnidadeEscolhida(int(TEditMedida::Centimetro));
        EXPECT_EQ(d->ControlesDosGraficos().EdtLarguraGrafico->text(), QStringLiteral("8,0"));
        emit d->ControlesDosGraficos().EdtLarguraGrafico->UnidadeEscolhida(int(c.unidade));
        d->ControlesDosGraficos().EdtLarguraGrafico->setText(QString::fromUtf8(c.digitado));
        EXPECT_NEAR(copia().Largura, c.centimetros, 1e-9);
    }
    // A chart loaded while the unit is inches is shown in inches.
    emit d->ControlesDosGraficos().EdtLarguraGrafico->UnidadeEscolhida(int(TEditMedida::Polegada));
    copia().Altura = 2.54;
    PorDentro(*d).CarregaFormatoGrafico(nullptr, false, false, false, false, false);
    EXPECT_EQ(d->ControlesDosGraficos().EdtAlturaGrafico->text(), QStringLiteral("1,0"));
}

// The font-name box takes the chart boxes' keys: Esc puts back the name it showed on entry and applies nothing.
TEST_F(PaginaDeGraficos, CaixaDeFonteVoltaComEsc) {
    ASSERT_TRUE(abre(43));
    d->show();
    QApplication::setActiveWindow(d.get());
    QComboBox* c = d->Controles().ComboFontNomes;
    ASSERT_GT(c->count(), 1);
    d->Controles().TabSet_1->setCurrentIndex(0);
    const tRegistroFonte antes = d->Copia()->FormatoTitulo;
    MostraNomeDaFonte(c, NomeDoRegistro(antes));
    d->ControlesDosGraficos().CBResolucao->setFocus(Qt::OtherFocusReason);
    c->setFocus(Qt::OtherFocusReason);
    const QString naEntrada = c->currentText();
    QTest::keyClick(c, Qt::Key_Down);
    EXPECT_NE(c->currentText(), naEntrada);
    EXPECT_EQ(NomeDoRegistro(d->Copia()->FormatoTitulo), NomeDoRegistro(antes)) << "the arrows only show";
    QTest::keyClick(c, Qt::Key_Escape);
    EXPECT_EQ(c->currentText(), naEntrada);
    d->ControlesDosGraficos().CBResolucao->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(NomeDoRegistro(d->Copia()->FormatoTitulo), NomeDoRegistro(antes));
    // Enter applies the name shown and keeps the focus in the box.
    c->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(c, Qt::Key_Down);
    const QString outra = c->currentText();
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(NomeDoRegistro(d->Copia()->FormatoTitulo).toUpper(), outra.toUpper());
    EXPECT_TRUE(c->hasFocus());
    d->hide();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Multi-chart items: four regressors, the second dichotomic, the third under Ln.

namespace {

class PaginaMultiGraficos : public PaginaDeGraficos {
protected:
    void SetUp() override {
        PaginaDeGraficos::SetUp();
        const std::vector<long double> x1{120, 95, 210, 150, 80, 175, 60, 240, 130, 105},
            x2{0, 1, 1, 0, 1, 0, 0, 1, 1, 0}, x3{3, 2, 5, 3, 1, 4, 2, 6, 3, 4},
            x4{10, 25, 8, 15, 30, 12, 40, 6, 20, 18},
            y{350000, 280000, 610000, 420000, 210000, 505000, 190000, 700000, 380000, 330000};
        Ajusta({x1, x2, x3, x4}, y, {2, 1, 1, 2, 1});
        grade.variaveis[1].tipo = tvDicotomica;
        sistema.InverteMatriz();
        sistema.CalculaResiduos();
        sistema.OrdenaResiduos();
        sistema.CalculaAlavancagens();
    }
    tItemMultiGraficos* abreMulti(int tipo) {
        d->DescartaItemCopia();
        modalidade.Modalidade = 0;
        item = CriaItem(tipo, contexto);
        auto* m = dynamic_cast<tItemMultiGraficos*>(item.get());
        EXPECT_TRUE(m);
        if (!m) return nullptr;
        item->LeConfiguracoes();
        m->MontaListaGraficos();
        EXPECT_TRUE(d->PreparaConfiguracaoDoItem(item.get(), 0));
        return d->CopiaMulti();
    }
    tItemMultiGraficos& orig() { return dynamic_cast<tItemMultiGraficos&>(*item); }
    QString filtros() const {
        QString r;
        for (QCheckBox* c : {d->ControlesDosGraficos().CBGrafComVarNum, d->ControlesDosGraficos().CBGrafComVarQualit,
                             d->ControlesDosGraficos().CBGrafComVarDicot, d->ControlesDosGraficos().CBGrafComVarEq,
                             d->ControlesDosGraficos().CBGrafComVarData})
            r += !c->isEnabled()                           ? QLatin1Char('-')
                 : c->checkState() == Qt::PartiallyChecked ? QLatin1Char('2')
                 : c->isChecked()                          ? QLatin1Char('1')
                                                           : QLatin1Char('0');
        return r;
    }
};

TEST_F(PaginaMultiGraficos, AbasFiltrosEOcultar) {
    tItemMultiGraficos* m = abreMulti(TipoMulticolinearidade);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->Graficos.size(), 4u);
    EXPECT_EQ(paineis().toStdString(), "tamanho,eixoY,eixoX,variaveis");
    EXPECT_EQ(abas(d->ControlesDosGraficos().TabSetMultiGraficos).toStdString(),
              u("Resíduo × V1|Resíduo × V2|Resíduo × (Ln(V3))|Resíduo × V4").toStdString());
    EXPECT_EQ(filtros(), QStringLiteral("1-1--"));
    EXPECT_EQ(PorDentro(*d).FormatoEmEdicao(), &m->Graficos[0]);
    EXPECT_FALSE(d->ControlesDosGraficos().ImgTamGrf->isHidden());
    EXPECT_EQ(d->ControlesDosGraficos().PanelNomeVariavelY->text().trimmed(), QStringLiteral("Resíduo"));

    // Unticking the dichotomic kind hides its chart and its tab; ticking brings it back.
    d->ControlesDosGraficos().CBGrafComVarDicot->click();
    EXPECT_FALSE(m->Graficos[1].Selecionado);
    EXPECT_FALSE(m->FiltroDicotomicas);
    EXPECT_EQ(d->ControlesDosGraficos().TabSetMultiGraficos->count(), 3);
    d->ControlesDosGraficos().CBGrafComVarDicot->click();
    EXPECT_TRUE(m->Graficos[1].Selecionado);
    EXPECT_EQ(d->ControlesDosGraficos().TabSetMultiGraficos->count(), 4);

    // Another tab makes its chart the one the controls edit; a size typed changes that chart only.
    d->ControlesDosGraficos().TabSetMultiGraficos->setCurrentIndex(2);
    EXPECT_EQ(m->GraficoAtual, 2);
    EXPECT_EQ(PorDentro(*d).FormatoEmEdicao(), &m->Graficos[2]);
    d->ControlesDosGraficos().EdtLarguraGrafico->setText(QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(m->Graficos[2].Largura, 9);
    EXPECT_DOUBLE_EQ(m->Graficos[0].Largura, 12);

    // Hiding the current chart removes its tab and greys its kind's filter.
    d->ControlesDosGraficos().Excluirestegrfico1->trigger();
    EXPECT_FALSE(m->Graficos[2].Selecionado);
    EXPECT_EQ(d->ControlesDosGraficos().TabSetMultiGraficos->count(), 3);
    EXPECT_EQ(filtros(), QStringLiteral("2-1--"));
    EXPECT_TRUE(orig().Graficos[2].Selecionado);

    // With every chart hidden nothing is current and the controls edit nothing.
    for (int i = 0; i < 3; ++i) d->ControlesDosGraficos().Excluirestegrfico1->trigger();
    EXPECT_EQ(d->ControlesDosGraficos().TabSetMultiGraficos->count(), 0);
    EXPECT_EQ(PorDentro(*d).FormatoEmEdicao(), nullptr);
    EXPECT_FALSE(d->ControlesDosGraficos().GBEixoX->isEnabled());
    d->ControlesDosGraficos().EdtLarguraGrafico->setText(QStringLiteral("7"));
    for (const tRegistroGrafico& g : m->Graficos) EXPECT_NE(g.Largura, 7);
}

TEST_F(PaginaMultiGraficos, ReplicarCopiaSoOQueOComandoNomeia) {
    tItemMultiGraficos* m = abreMulti(TipoRegressao2D);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->Graficos.size(), 4u);
    EXPECT_EQ(paineis().toStdString(), "tamanho,projecao,eixoY,eixoX,variaveis");
    m->Graficos[3].Selecionado = false;
    m->Graficos[3].EixoX.Minimo = -7;
    m->Graficos[3].EixoX.Modo = 1;
    tRegistroGrafico& o = m->Graficos[0];
    o.Largura = 8;
    o.Resolucao = 300;
    o.EixoX.Divisoes = 5;
    o.EixoX.Minimo = 99;
    o.EixoX.Modo = 3;
    o.EixoX.SemNotacaoCientifica = true;
    o.CorFundoGrafico = 0x112233;
    PorDentro(*d).Replica(TFConfiguraItemRelatorio::ReplicaTamanho);
    PorDentro(*d).Replica(TFConfiguraItemRelatorio::ReplicaEixoX);
    for (int j = 1; j < 4; ++j) {
        SCOPED_TRACE(j);
        const tRegistroGrafico& g = m->Graficos[size_t(j)];
        EXPECT_DOUBLE_EQ(g.Largura, 8);
        EXPECT_EQ(g.Resolucao, 300);
        EXPECT_EQ(g.EixoX.Divisoes, 5);
        EXPECT_NE(g.EixoX.Minimo, 99);
        EXPECT_NE(g.EixoX.Modo, 3);
        EXPECT_FALSE(g.EixoX.SemNotacaoCientifica);
        EXPECT_NE(g.CorFundoGrafico, 0x112233u);
    }
    EXPECT_EQ(m->Graficos[3].EixoX.Minimo, -7);
    PorDentro(*d).Replica(TFConfiguraItemRelatorio::ReplicaTudo);
    EXPECT_EQ(m->Graficos[2].CorFundoGrafico, 0x112233u);
    // Each chart keeps its own variables.
    EXPECT_EQ(m->Graficos[2].VariavelX, 4);
}

// The picker works on its own copy: a move and a flag reach the item only on confirmation.
TEST_F(PaginaMultiGraficos, SeletorOrdenaEIncluiSoAoConfirmar) {
    tItemMultiGraficos* m = abreMulti(TipoMulticolinearidade);
    ASSERT_TRUE(m);
    int altura = 0;
    QString pergunta;
    gravador.Respostas = {mrNo};
    gravador.Roteiros = {RoteiroDe<TFSelecionaMultiGraficos>([&](TFSelecionaMultiGraficos& f) {
        altura = f.height();
        EXPECT_EQ(f.TextoDaCelula(1, 3), QStringLiteral("SIM"));
        EXPECT_EQ(f.TextoDaCelula(1, 1), QStringLiteral("Resíduo × V1"));
        EXPECT_EQ(f.TextoDaCelula(3, 1), QStringLiteral("Resíduo × (Ln(V3))"));
        EXPECT_EQ(f.TextoDaCelula(2, 2), QStringLiteral("Dicotômica"));
        f.DefineLinhaAtual(1);
        f.btnMoveDownClick();
        // Esc after a move asks, and No keeps the picker open with its changes.
        f.TeclaDaGrade(Qt::Key_Escape, Qt::NoModifier);
        EXPECT_TRUE(f.isVisible());
        f.AlternaGrafico(4);
        EXPECT_EQ(f.TextoDasMudancas(), QStringLiteral(" as mudanças na seleção e na ordem dos gráficos?  \r\n"));
        f.Controles().ActConfirmar->trigger();
    })};
    QTest::mouseClick(d->ControlesDosGraficos().PanelSelecionarVarMultGraficos, Qt::LeftButton);
    EXPECT_EQ(altura, 210);
    EXPECT_EQ(gravador.Textos().value(0).contains(QStringLiteral("Deseja desconsiderar as mudanças na ordem")), true);
    EXPECT_EQ(m->Graficos[0].VariavelX, 3);
    EXPECT_EQ(m->Graficos[1].VariavelX, 2);
    EXPECT_FALSE(m->Graficos[3].Selecionado);
    EXPECT_EQ(d->ControlesDosGraficos().TabSetMultiGraficos->count(), 3);
    EXPECT_EQ(orig().Graficos[0].VariavelX, 2);

    // Cancelled, nothing changes.
    gravador.Roteiros = {RoteiroDe<TFSelecionaMultiGraficos>([](TFSelecionaMultiGraficos& f) {
        f.BtnIncluirTodosClick();
        f.MoveLinhaGrade(1, 4);
        f.Controles().Actcancelar->trigger();
    })};
    QTest::mouseClick(d->ControlesDosGraficos().PanelSelecionarVarMultGraficos, Qt::LeftButton);
    EXPECT_EQ(m->Graficos[0].VariavelX, 3);
    EXPECT_FALSE(m->Graficos[3].Selecionado);

    // Applying each chart's own settings gives the item the dialog's list.
    d->ControlesDosGraficos().TabSetMultiGraficos->setCurrentIndex(1);
    d->ControlesDosGraficos().EdtAlturaGrafico->setText(QStringLiteral("5"));
    d->Controles().ActAplicarNesteEspecificoGrafico->trigger();
    EXPECT_EQ(orig().Graficos[0].VariavelX, 3);
    EXPECT_FALSE(orig().Graficos[3].Selecionado);
    EXPECT_DOUBLE_EQ(orig().Graficos[1].Altura, 5);
    EXPECT_DOUBLE_EQ(orig().Graficos[0].Altura, 10);
}

// A chart whose column has no variable keeps its row and its chart: it is included, left out and written back.
TEST_F(PaginaMultiGraficos, SeletorComLinhaSemVariavel) {
    tItemMultiGraficos* m = abreMulti(TipoMulticolinearidade);
    ASSERT_TRUE(m);
    m->Graficos[2].ColunaX = 0;
    m->Graficos[2].Selecionado = false;
    gravador.Roteiros = {RoteiroDe<TFSelecionaMultiGraficos>([](TFSelecionaMultiGraficos& f) {
        EXPECT_EQ(f.TextoDaCelula(3, 1), QString());
        EXPECT_EQ(f.TextoDaCelula(3, 2), QString());
        EXPECT_EQ(f.GraficoDaLinha(3), 2);
        f.AlternaGrafico(3);
        f.MoveLinhaGrade(3, 1);
        f.Controles().ActConfirmar->trigger();
    })};
    QTest::mouseClick(d->ControlesDosGraficos().PanelSelecionarVarMultGraficos, Qt::LeftButton);
    ASSERT_EQ(m->Graficos.size(), 4u);
    EXPECT_EQ(m->Graficos[0].VariavelX, 4);
    EXPECT_TRUE(m->Graficos[0].Selecionado);
    // The controls follow the chart of the first tab in its new place.
    EXPECT_EQ(PorDentro(*d).FormatoEmEdicao(), &m->Graficos[size_t(m->GraficoAtual)]);
}

TEST_F(PaginaMultiGraficos, ParesDeVariaveis) {
    tItemMultiGraficos* m = abreMulti(TipoRegressao3D);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->Graficos.size(), 6u);
    EXPECT_EQ(paineis().toStdString(), "tamanho,projecao,variaveis");
    EXPECT_TRUE(d->ControlesDosGraficos().GBEixoX->isHidden());
    EXPECT_EQ(d->ControlesDosGraficos().TabSetMultiGraficos->tabText(0), QStringLiteral("V1 × V2 × Y"));
    // A pair stays shown only while both of its kinds are allowed.
    d->ControlesDosGraficos().CBGrafComVarDicot->click();
    int mostrados = 0;
    for (const tRegistroGrafico& g : m->Graficos) {
        EXPECT_EQ(g.Selecionado, g.VariavelX != 3 && g.VariavelY != 3);
        mostrados += g.Selecionado;
    }
    EXPECT_EQ(d->ControlesDosGraficos().TabSetMultiGraficos->count(), mostrados);
    d->DescartaItemCopia();
    // The grids come back to their full layout for the next item.
    EXPECT_FALSE(d->ControlesDosGraficos().EixoX.ToolBarEscala->isHidden());
}

// Dragging a tab past its neighbour's middle exchanges the two while the button is held; the selection follows its
// chart, the item's list keeps its order, and a rebuild of the tabs brings the list's order back.
TEST_F(PaginaMultiGraficos, ArrastarAbaOrdenaSoODialogo) {
    tItemMultiGraficos* m = abreMulti(TipoMulticolinearidade);
    ASSERT_TRUE(m);
    QTabBar* t = d->ControlesDosGraficos().TabSetMultiGraficos;
    ASSERT_EQ(t->count(), 4);
    d->show();
    const auto envia = [t](QEvent::Type tipo, int x, Qt::MouseButtons botoes) {
        const QPointF ponto(x, t->tabRect(0).center().y());
        QMouseEvent e(tipo, ponto, t->mapToGlobal(ponto), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      botoes, Qt::NoModifier);
        QApplication::sendEvent(t, &e);
    };
    const QString primeira = t->tabText(0), segunda = t->tabText(1);
    envia(QEvent::MouseButtonPress, t->tabRect(0).center().x(), Qt::LeftButton);
    EXPECT_TRUE(PorDentro(*d).ArrastandoAbaGrafico());
    // Short of the neighbour's middle nothing moves.
    envia(QEvent::MouseMove, t->tabRect(1).center().x() - 2, Qt::LeftButton);
    EXPECT_EQ(t->tabText(0), primeira);
    envia(QEvent::MouseMove, t->tabRect(1).center().x() + 2, Qt::LeftButton);
    EXPECT_EQ(t->tabText(0), segunda);
    EXPECT_EQ(t->tabText(1), primeira);
    EXPECT_EQ(t->currentIndex(), 1);
    EXPECT_EQ(PorDentro(*d).GraficoDaAba(1), 0);
    EXPECT_EQ(PorDentro(*d).FormatoEmEdicao(), &m->Graficos[0]);
    // Past two middles at once: the tab travels two places.
    envia(QEvent::MouseMove, t->tabRect(3).center().x() + 2, Qt::LeftButton);
    EXPECT_EQ(t->tabText(3), primeira);
    EXPECT_EQ(t->currentIndex(), 3);
    // Back toward the start.
    envia(QEvent::MouseMove, t->tabRect(0).left() + 1, Qt::LeftButton);
    EXPECT_EQ(t->tabText(0), primeira);
    envia(QEvent::MouseMove, t->tabRect(2).center().x(), Qt::LeftButton);
    envia(QEvent::MouseButtonRelease, t->tabRect(2).center().x(), Qt::NoButton);
    EXPECT_FALSE(PorDentro(*d).ArrastandoAbaGrafico());
    // Once released, moving the mouse moves nothing.
    const QString depois = t->tabText(0);
    envia(QEvent::MouseMove, t->tabRect(3).right(), Qt::NoButton);
    EXPECT_EQ(t->tabText(0), depois);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(m->Graficos[size_t(j)].VariavelX, orig().Graficos[size_t(j)].VariavelX);
    // A single tab is never dragged.
    PorDentro(*d).MontaAbasGraficos();
    EXPECT_EQ(t->tabText(0), primeira);
    for (int i = 0; i < 3; ++i) d->ControlesDosGraficos().Excluirestegrfico1->trigger();
    ASSERT_EQ(t->count(), 1);
    envia(QEvent::MouseButtonPress, t->tabRect(0).center().x(), Qt::LeftButton);
    EXPECT_FALSE(PorDentro(*d).ArrastandoAbaGrafico());
    d->hide();
}

// With no chart shown the chart panels are greyed: labels and boxes in silver; showing a chart brings navy back.
TEST_F(PaginaMultiGraficos, PaineisSemGraficoEmPrata) {
    tItemMultiGraficos* m = abreMulti(TipoMulticolinearidade);
    ASSERT_TRUE(m);
    const QColor prata(192, 192, 192), marinho(0, 0, 128);
    QLabel* rotulo = d->ControlesDosGraficos().EixoX.LabelMin;
    for (int i = 0; i < 4; ++i) d->ControlesDosGraficos().Excluirestegrfico1->trigger();
    EXPECT_FALSE(d->ControlesDosGraficos().GBEixoX->isEnabled());
    EXPECT_EQ(rotulo->palette().color(QPalette::WindowText), prata);
    EXPECT_EQ(d->ControlesDosGraficos().CBEscalaXAuto->palette().color(QPalette::WindowText), prata);
    EXPECT_EQ(d->ControlesDosGraficos().EditMinX->palette().color(QPalette::Base), prata);
    EXPECT_EQ(d->ControlesDosGraficos().CBResolucao->palette().color(QPalette::Base), prata);
    EXPECT_FALSE(d->ControlesDosGraficos().CBResolucao->isEnabled());
    m->Graficos[1].Selecionado = true;
    PorDentro(*d).MontaAbasGraficos();
    EXPECT_TRUE(d->ControlesDosGraficos().GBEixoX->isEnabled());
    EXPECT_TRUE(d->ControlesDosGraficos().CBResolucao->isEnabled());
    EXPECT_EQ(rotulo->palette().color(QPalette::WindowText), marinho);
    // The variable's name comes back with its chart.
    EXPECT_EQ(d->ControlesDosGraficos().PanelNomeVariavelX->text().trimmed(), QStringLiteral("V2"));
}

// On the second chart of the regression item: untick the automatic X scale, type 1 and 9, apply to this item's
// charts. The chart keeps the typed limits in its format and its picture; the other charts keep theirs.
TEST_F(PaginaMultiGraficos, LimitesDigitadosNumGraficoChegamAoItem) {
    tItemMultiGraficos* m = abreMulti(TipoRegressao2D);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->Graficos.size(), 4u);
    d->show();
    QApplication::setActiveWindow(d.get());
    QTest::mouseClick(d->ControlesDosGraficos().TabSetMultiGraficos, Qt::LeftButton, {},
                      d->ControlesDosGraficos().TabSetMultiGraficos->tabRect(1).center());
    ASSERT_EQ(m->GraficoAtual, 1);
    ASSERT_TRUE(d->ControlesDosGraficos().CBEscalaXAuto->isChecked());
    QTest::mouseClick(d->ControlesDosGraficos().CBEscalaXAuto, Qt::LeftButton, {},
                      QPoint(8, d->ControlesDosGraficos().CBEscalaXAuto->height() / 2));
    ASSERT_FALSE(d->ControlesDosGraficos().CBEscalaXAuto->isChecked());
    digitaComOMouse(d->ControlesDosGraficos().EditMinX, QStringLiteral("1"));
    digitaComOMouse(d->ControlesDosGraficos().EditMaxX, QStringLiteral("9"));
    EXPECT_EQ(m->Graficos[1].EixoX.Minimo, 1);
    EXPECT_EQ(m->Graficos[1].EixoX.Maximo, 9);
    QTest::mouseClick(d->Controles().BtnAplicarAEsteGraficoDoItem, Qt::LeftButton);
    d->hide();
    const tRegistroGrafico& g = orig().Graficos[1];
    EXPECT_EQ(g.EixoX.Modo, 1);
    EXPECT_EQ(g.EixoX.Minimo, 1);
    EXPECT_EQ(g.EixoX.Maximo, 9);
    EXPECT_EQ(orig().Graficos[2].EixoX.Modo, 0);
    // The report's picture of that chart runs from 1 to 9.
    DocumentoRico outro;
    escreveItem(outro);
    EXPECT_EQ(orig().Graficos[1].EixoX.Minimo, 1);
    const auto& rotulos = orig().Desenho.RotulosDasImagens;
    ASSERT_EQ(rotulos.size(), 4u);
    EXPECT_EQ(rotulos[1].back().Partes.Base, QStringLiteral("9,00"));
}

// The user shapes the second chart (fixed X limits typed, 5 divisions, 90 dpi), looks at the first chart's tab and
// applies to the item: every chart takes the look of the chart in view, and the second keeps its limits with the
// divisions its ticks were set with, so its picture is not drawn at 10 steps over the typed limits.
TEST_F(PaginaMultiGraficos, LimitesFixosFicamComSuasDivisoesAoAplicarDeOutraAba) {
    tItemMultiGraficos* m = abreMulti(TipoMulticolinearidade);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->Graficos.size(), 4u);
    d->show();
    QApplication::setActiveWindow(d.get());
    QTabBar* abas = d->ControlesDosGraficos().TabSetMultiGraficos;
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
    ASSERT_EQ(m->GraficoAtual, 1);
    QCheckBox* auto_ = d->ControlesDosGraficos().CBEscalaXAuto;
    QTest::mouseClick(auto_, Qt::LeftButton, {}, QPoint(8, auto_->height() / 2));
    ASSERT_FALSE(auto_->isChecked());
    digitaComOMouse(d->ControlesDosGraficos().EditMinX, QStringLiteral("0"));
    digitaComOMouse(d->ControlesDosGraficos().EditMaxX, QStringLiteral("1,5"));
    auto* divisoes = d->ControlesDosGraficos().GrFreqGradeX;
    divisoes->setFocus(Qt::OtherFocusReason);
    while (divisoes->Posicao() > 5) QTest::keyClick(divisoes, Qt::Key_Left);
    QComboBox* resolucao = d->ControlesDosGraficos().CBResolucao;
    resolucao->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(resolucao, Qt::Key_Up);
    QTest::keyClick(resolucao, Qt::Key_Return);
    ASSERT_EQ(m->Graficos[1].EixoX.Divisoes, 5);
    ASSERT_EQ(m->Graficos[1].Resolucao, 90);
    ASSERT_EQ(m->Graficos[1].EixoX.Maximo, 1.5L);

    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(0).center());
    ASSERT_EQ(m->GraficoAtual, 0);
    QTest::mouseClick(d->Controles().BtnAplicaraoItem, Qt::LeftButton);
    d->hide();
    const tRegistroGrafico& moldado = orig().Graficos[1];
    EXPECT_EQ(moldado.EixoX.Modo, 1);
    EXPECT_EQ(moldado.EixoX.Minimo, 0);
    EXPECT_EQ(moldado.EixoX.Maximo, 1.5L);
    EXPECT_EQ(moldado.EixoX.Divisoes, 5) << "the typed limits keep the ticks they were set with";
    // The look of the chart in view: its size and resolution, and the divisions of automatic scales.
    for (const tRegistroGrafico& g : orig().Graficos) {
        EXPECT_EQ(g.Resolucao, 150);
        EXPECT_EQ(g.EixoY.Divisoes, 10);
    }
    EXPECT_EQ(orig().Graficos[2].EixoX.Divisoes, 10);

    // Written again, the chart keeps the scale it was given.
    DocumentoRico outro;
    escreveItem(outro);
    EXPECT_EQ(orig().Desenho.Imagens, 4);
    EXPECT_EQ(orig().Graficos[1].EixoX.Divisoes, 5);
    EXPECT_EQ(orig().Graficos[1].EixoX.Maximo, 1.5L);
}

// Every apply command of a multi-chart item leaves the look of the chart in view in the item's own settings: the
// settings file keeps it and the charts built for the next model start with it.
TEST_F(PaginaMultiGraficos, AparenciaDoGraficoEmVistaFicaNasConfiguracoesDoItem) {
    const std::pair<const char*, QPushButton * tControlesDoConfiguraItem::*> comandos[] = {
        {"este item", &tControlesDoConfiguraItem::BtnAplicaraoItem},
        {"cada gráfico", &tControlesDoConfiguraItem::BtnAplicarAEsteGraficoDoItem},
        {"gráficos", &tControlesDoConfiguraItem::BtnAplicaTodosGrafico},
        {"todos", &tControlesDoConfiguraItem::BtnAplicarATodos}};
    for (const auto& [nome, botao] : comandos) {
        SCOPED_TRACE(nome);
        ini->EraseSection(QStringLiteral("LGMC~I"));
        tItemMultiGraficos* m = abreMulti(TipoMulticolinearidade);
        ASSERT_TRUE(m);
        d->show();
        QApplication::setActiveWindow(d.get());
        QTabBar* abas = d->ControlesDosGraficos().TabSetMultiGraficos;
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(2).center());
        ASSERT_EQ(m->GraficoAtual, 2);
        QComboBox* resolucao = d->ControlesDosGraficos().CBResolucao;
        resolucao->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(resolucao, Qt::Key_Down);
        QTest::keyClick(resolucao, Qt::Key_Return);
        auto* divisoes = d->ControlesDosGraficos().GrFreqGradeY;
        divisoes->setFocus(Qt::OtherFocusReason);
        while (divisoes->Posicao() > 4) QTest::keyClick(divisoes, Qt::Key_Left);
        ASSERT_EQ(m->Graficos[2].Resolucao, 200);
        QPushButton* b = d->Controles().*botao;
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        d->hide();
        EXPECT_EQ(ini->ReadInteger(QStringLiteral("LGMC~I"), QStringLiteral("GGTG"), 0), 200);
        EXPECT_EQ(ini->ReadInteger(QStringLiteral("LGMC~I"), QStringLiteral("GGYFG"), 0), 4);
        orig().MontaListaGraficos();
        ASSERT_EQ(orig().Graficos.size(), 4u);
        for (const tRegistroGrafico& g : orig().Graficos) {
            EXPECT_EQ(g.Resolucao, 200);
            EXPECT_EQ(g.EixoY.Divisoes, 4);
        }
    }
}

// Applying a multi-chart item to its family and to every item: the chart list goes back whole, and the other
// chart items (single and multi) take the current chart's look while keeping their titles and ranges.
TEST_F(PaginaMultiGraficos, AplicarAFamiliaEATodos) {
    for (bool todos : {false, true}) {
        SCOPED_TRACE(todos);
        tItemMultiGraficos* m = abreMulti(TipoMulticolinearidade);
        ASSERT_TRUE(m);
        std::unique_ptr<tItemLaudo> regressao = CriaItem(TipoRegressao2D, contexto),
                                    dispersao = CriaItem(TipoDispersao, contexto), tabela = CriaItem(7, contexto);
        auto* r2 = dynamic_cast<tItemMultiGraficos*>(regressao.get());
        auto* disp = dynamic_cast<tItemGrafico*>(dispersao.get());
        ASSERT_TRUE(r2 && disp && tabela);
        for (tItemLaudo* i : {regressao.get(), dispersao.get(), tabela.get()}) i->LeConfiguracoes();
        r2->MontaListaGraficos();
        ASSERT_GT(r2->Graficos.size(), 1u);
        r2->Graficos[1].EixoX.Minimo = -3;
        r2->Graficos[1].EixoX.Modo = 1;
        const QString tituloDisp = disp->Titulo();
        PorDentro(*d).DefineListaItens({item.get(), regressao.get(), dispersao.get(), tabela.get()});
        const int tamanhoTabela = tabela->FormatoDoCorpo.Tamanho;
        // The second chart is current and shaped; the fourth is hidden.
        d->ControlesDosGraficos().TabSetMultiGraficos->setCurrentIndex(1);
        d->ControlesDosGraficos().EdtLarguraGrafico->setText(QStringLiteral("9"));
        m->Graficos[1].CorFundoGrafico = 0x224466;
        m->Graficos[1].FonteTitulo.Tamanho = 17;
        m->FormatoGrafico.FonteTitulo.Tamanho = 15;
        d->ControlesDosGraficos().TabSetMultiGraficos->setCurrentIndex(3);
        d->ControlesDosGraficos().Excluirestegrfico1->trigger();
        d->ControlesDosGraficos().TabSetMultiGraficos->setCurrentIndex(1);
        ASSERT_EQ(m->GraficoAtual, 1);
        if (todos)
            d->Controles().ActAplicarTodos->trigger();
        else
            d->Controles().ActAplicarTodosGrafico->trigger();
        // The item: its hidden chart stays hidden, every chart has the current chart's look.
        EXPECT_FALSE(orig().Graficos[3].Selecionado);
        for (const tRegistroGrafico& g : orig().Graficos) {
            EXPECT_DOUBLE_EQ(g.Largura, 9);
            EXPECT_EQ(g.CorFundoGrafico, 0x224466u);
        }
        // The other charts: the look travels, the ranges and the titles stay.
        for (const tRegistroGrafico& g : r2->Graficos) {
            EXPECT_EQ(g.CorFundoGrafico, 0x224466u);
            EXPECT_EQ(g.FonteTitulo.Tamanho, 17) << "the title font of the chart in view, not of the own format";
        }
        EXPECT_EQ(r2->Graficos[1].EixoX.Minimo, -3);
        EXPECT_EQ(r2->Graficos[1].EixoX.Modo, 1);
        EXPECT_EQ(disp->Titulo(), tituloDisp);
        EXPECT_EQ(disp->FormatoGrafico.CorFundoGrafico, 0x224466u);
        EXPECT_EQ(tabela->FormatoDoCorpo.Tamanho, todos ? m->FormatoDoCorpo.Tamanho : tamanhoTabela);
        PorDentro(*d).DefineListaItens({});
    }
}

} // namespace
