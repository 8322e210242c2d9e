#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/ui/ColorPickers.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/EstadoDoRelatorio.h"
#include "report/core/RelatoriosDeRegistros.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/tests/ui/PorDentroDoFormDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVDefTabelaWPTools.h"
#include "report/ui/ValoresDoPainelDeTexto.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>

TEST(ComandosDeTexto, PassosDeEntrelinhas) {
    struct Caso {
        int valor;
        bool aumenta, fino;
        int esperado;
    };
    const Caso casos[] = {
        {0, true, false, 360},       // single gives 1,5 lines
        {240, true, true, 264},      //
        {2800, true, false, 2880},   // not above twelve lines
        {300, false, false, 0},      // 1,25 lines down gives single
        {480, false, false, 360},    //
        {-30, false, true, -24},     // exact, fine step
        {-30, false, false, -1},     // 27 would be above 0
        {-57, false, false, 0},      // single spacing
        {-57, true, false, -114},    //
        {-2840, true, false, -2845}, // not below the least exact spacing
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PassoEntreLinhas(c.valor, c.aumenta, c.fino), c.esperado)
            << c.valor << (c.aumenta ? " +" : " -") << (c.fino ? " ctrl" : "");
}

namespace {

// The database programs' writers of the records' reports, which the form's sample asks; these write nothing.
class RelatoriosVazios : public IRelatoriosDeRegistros {
public:
    int VistaAtual() override { return 0; }
    void GeraRelatorioTipoPlanilha(DocumentoRico&, bool, bool, bool, bool) override {}
    void GeraRelatorioDeFichas(DocumentoRico&, bool, bool, bool, bool) override {}
};

class ComandosDeTextoForm : public ::testing::Test {
protected:
    RelatoriosVazios relatoriosDeRegistros;
    // The main window the program gives the form; its plain answers are all these tests need.
    IJanelaPrincipalDoRelatorio janelaPrincipal;
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        antes = {IniPrincipal, IniRelatorio};
        relatoriosAntes = InstalaRelatoriosDeRegistros(&relatoriosDeRegistros);
        DefinePastaDoPrograma(pasta.path());
        DefinePastaDeConfiguracaoDoUsuario(pasta.path());
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        estado.RelatorioEditavel = true;
        f = std::make_unique<TFormConfiguraRelatorio>(estado, 0, nullptr,
                                                      [](int) { return std::unique_ptr<tItemLaudo>(); });
        f->DefineJanelaPrincipal(&janelaPrincipal);
        f->Cfg().CabecalhoERodape.rodape()->setPlainText(QStringLiteral("Rodapé"));
        f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
        // The paragraph steps ask whether Ctrl is held (the fine step), and the test platform answers with the
        // modifiers of the last key event, which an earlier test may have sent with Ctrl: no key is held here.
        QTest::keyRelease(f.get(), Qt::Key_Control);
        ASSERT_FALSE(QApplication::queryKeyboardModifiers() & Qt::ControlModifier);
    }
    void TearDown() override {
        f.reset();
        relatoriosAntes.Restaura();
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
        DefinePastaDoPrograma({});
        DefinePastaDeConfiguracaoDoUsuario({});
    }
    QTextBlockFormat paragrafo() const { return f->PaginaPapel().Controles().WPRodape->textCursor().blockFormat(); }

    QTemporaryDir pasta;
    struct {
        TCustomIniFile *principal, *relatorio;
    } antes{};
    std::unique_ptr<TMemIniFile> principal, relatorio;
    TTroca<IRelatoriosDeRegistros*> relatoriosAntes;
    // The report's state of a database program, the test's own.
    tEstadoDoRelatorio estado;
    std::unique_ptr<TFormConfiguraRelatorio> f;
};

} // namespace

TEST_F(ComandosDeTextoForm, RecuosEmPassosDeMilimetro) {
    PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPRodape);
    f->Dados().Alteracoes = 0;
    f->Controles().Comando(tComandoDeTexto::ActAumentaRecuoParagrafo)->trigger();
    EXPECT_EQ(PixelsParaTwips(paragrafo().leftMargin()), 57);
    f->Controles().Comando(tComandoDeTexto::ActReduzRecuoParagrafo)->trigger();
    f->Controles().Comando(tComandoDeTexto::ActReduzRecuoParagrafo)->trigger();
    EXPECT_EQ(PixelsParaTwips(paragrafo().leftMargin()), -57); // allowed, shown in red
    f->Controles().Comando(tComandoDeTexto::ActMenosRecuoDireito)->setEnabled(true);
    f->Controles().Comando(tComandoDeTexto::ActMenosRecuoDireito)->trigger();
    EXPECT_EQ(PixelsParaTwips(paragrafo().rightMargin()), 0);
    f->Controles().Comando(tComandoDeTexto::ActMaisEspacoAntes)->trigger();
    f->Controles().Comando(tComandoDeTexto::ActMenosEspacoAntes)->trigger();
    EXPECT_EQ(PixelsParaTwips(paragrafo().topMargin()), 0);
    EXPECT_TRUE(f->Dados().Alteracoes & AlteracaoRodape);
    f->Controles().Comando(tComandoDeTexto::ActEliminaRecuos)->trigger();
    EXPECT_EQ(PixelsParaTwips(paragrafo().leftMargin()), 0);
}

// In each of the three programs a change typed into the header, and every character style or alignment given to
// the footer, counts as a change of that editor: a confirmed configuration then takes it to the report.
TEST_F(ComandosDeTextoForm, TodaAlteracaoDoCabecalhoEDoRodapeConta) {
    for (uint8_t modulo : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "módulo " << int(modulo));
        f.reset();
        f = std::make_unique<TFormConfiguraRelatorio>(estado, modulo, nullptr,
                                                      [](int) { return std::unique_ptr<tItemLaudo>(); });
        f->DefineJanelaPrincipal(&janelaPrincipal);
        f->show();
        f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        f->Dados().Alteracoes = 0;
        QTest::mouseClick(f->PaginaPapel().Controles().WPCabecalho->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, 10));
        QTest::keyClicks(f->PaginaPapel().Controles().WPCabecalho, QStringLiteral("abc"));
        EXPECT_EQ(f->Dados().Alteracoes & AlteracaoCabecalho, AlteracaoCabecalho);
        using enum tComandoDeTexto;
        for (tComandoDeTexto comando :
             {ActItalico, ActSublinhado, ActRiscado, ActSobrescrito, ActSubscrito, ActAlingnCentro}) {
            SCOPED_TRACE(NomeDoComandoDeTexto(comando));
            PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPRodape);
            f->Dados().Alteracoes = 0;
            f->Controles().Comando(comando)->trigger();
            EXPECT_EQ(f->Dados().Alteracoes, AlteracaoRodape);
        }
        f->hide();
    }
}

TEST_F(ComandosDeTextoForm, MarcadoresSoComFonteInstalada) {
    f->DefineFontesInstaladas({QStringLiteral("Arial")});
    PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPRodape);
    int visiveis = 0;
    for (QAction* a : f->Controles().AcoesDeMarcadores) visiveis += a->isVisible();
    EXPECT_EQ(visiveis, 1);
    EXPECT_TRUE(f->Controles().Comando(tComandoDeTexto::ActMarcadorTracos)->isVisible());
    EXPECT_EQ(f->EstilosDoEditor(f->PaginaPapel().Controles().WPRodape).size(), 17);

    // A bullet hangs 300 twips.
    f->Controles().Comando(tComandoDeTexto::ActMarcadorTracos)->trigger();
    ASSERT_NE(f->PaginaPapel().Controles().WPRodape->textCursor().currentList(), nullptr);
    EXPECT_EQ(PixelsParaTwips(paragrafo().leftMargin()), 300);
    EXPECT_EQ(PixelsParaTwips(paragrafo().textIndent()), -300);
    EXPECT_EQ(f->Controles().ArrowButtonMarcadores->text(), QStringLiteral("Tipo traço"));
    // the saved text keeps the dash of its own font, not a generic dot
    EXPECT_EQ(
        f->PaginaPapel().Controles().WPRodape->textCursor().currentList()->format().stringProperty(PropListaCaractere),
        QString(QChar(0xAD)));
    EXPECT_EQ(
        f->PaginaPapel().Controles().WPRodape->textCursor().currentList()->format().stringProperty(PropListaFonte),
        QStringLiteral("Arial"));
    f->Controles().Comando(tComandoDeTexto::ActItemLetrasMinusculasParentese)->trigger();
    EXPECT_EQ(f->PaginaPapel().Controles().WPRodape->textCursor().currentList()->format().style(),
              QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(f->Controles().BtnArrowButotNumeracao->text(), QStringLiteral("m/ parêntese"));
    f->Controles().Comando(tComandoDeTexto::ActCancelaNumeracao)->trigger();
    EXPECT_EQ(f->PaginaPapel().Controles().WPRodape->textCursor().currentList(), nullptr);
}

// Without an editor a font colour chosen from the arrow's colour window is only remembered and its sample painted;
// with one, its selection takes it.
TEST_F(ComandosDeTextoForm, CoresSemEditorSoLembram) {
    TGravadorJanelas gravador;
    const auto escolhe = [](TCor Cor) {
        return RoteiroDe<TFSelecionaCor>([Cor](TFSelecionaCor& j) {
            j.Controles().ColorPicker->DefineCorSelecionada(Cor);
            j.SBConfirmaClick();
        });
    };
    EditorRico* rodape = f->PaginaPapel().Controles().WPRodape;
    rodape->selectAll();
    PorDentro(*f).DefineEditorAtual(nullptr);
    gravador.Roteiros << escolhe(255);
    QTest::mouseClick(f->Controles().SetaCorFonte, Qt::LeftButton);
    EXPECT_EQ(gravador.Roteiros.size(), 0) << "the arrow opens the colour window";
    EXPECT_EQ(f->Controles().Comando(tComandoDeTexto::ActMudaCorFonte)->data().toULongLong(), 255u);
    EXPECT_EQ(f->Controles().ImageCorFonte->property("cor").toULongLong(), 255u);
    EXPECT_EQ(f->Cfg().CabecalhoERodape.rodape()->toPlainText(), QStringLiteral("Rodapé"));
    EXPECT_NE(rodape->textCursor().charFormat().foreground().color(), QColor(255, 0, 0));
    PorDentro(*f).DefineEditorAtual(rodape);
    gravador.Roteiros << escolhe(0x00FF00);
    QTest::mouseClick(f->Controles().SetaCorFonte, Qt::LeftButton);
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    EXPECT_EQ(rodape->textCursor().charFormat().foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(f->Controles().ImageCorFonte->property("cor").toULongLong(), 0x00FF00u);
    // Cancelled, the window changes nothing.
    gravador.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& j) {
        j.Controles().ColorPicker->DefineCorSelecionada(255);
        j.SBCancelarClick();
    });
    QTest::mouseClick(f->Controles().SetaCorFonte, Qt::LeftButton);
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    EXPECT_EQ(rodape->textCursor().charFormat().foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(f->Controles().Comando(tComandoDeTexto::ActMudaCorFonte)->data().toULongLong(), 0x00FF00u);
}

TEST_F(ComandosDeTextoForm, BordasERegras) {
    PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPRodape);
    f->Controles().Comando(tComandoDeTexto::ActBordaSuperior)->trigger();
    EXPECT_GT(paragrafo().intProperty(PropBordaParagrafoLargura + int(LadoBorda::Topo)), 0);
    f->Controles().Comando(tComandoDeTexto::ActBordaSuperior)->trigger();
    EXPECT_EQ(paragrafo().intProperty(PropBordaParagrafoLargura + int(LadoBorda::Topo)), 0);
    f->Controles().Comando(tComandoDeTexto::ActLinhaPontilhada)->trigger();
    EXPECT_TRUE(paragrafo().boolProperty(PropBordaParagrafoPontilhada));
    f->Controles().Comando(tComandoDeTexto::ActLinhaGrossa)->trigger();
    for (int lado = 0; lado < 4; ++lado) EXPECT_EQ(paragrafo().intProperty(PropBordaParagrafoLargura + lado), 120);
    EXPECT_FALSE(paragrafo().boolProperty(PropBordaParagrafoPontilhada));
    EXPECT_EQ(f->Controles().ToolButtonTipoLinha->defaultAction(),
              f->Controles().Comando(tComandoDeTexto::ActLinhaGrossa));
    f->Controles().Comando(tComandoDeTexto::ActSemLinha)->trigger();
    for (int lado = 0; lado < 4; ++lado) EXPECT_EQ(paragrafo().intProperty(PropBordaParagrafoLargura + lado), 0);
}

TEST(SeletorDeTabela, EscolhaEInsercao) {
    TFDefTabela t;
    const int h = t.LadoDaCelula();
    t.Escolhe(QPoint(h / 4, h / 4)); // the first half of the first cell
    EXPECT_EQ(t.NumeroDeColunas(), 0);
    EXPECT_EQ(t.TextoDoStatus(), QStringLiteral("1 coluna × 1 linha"));
    EXPECT_EQ(t.NumeroDeColunas(), 1);
    t.Escolhe(QPoint(3 * h, 2 * h));
    EXPECT_EQ(t.TextoDoStatus(), QStringLiteral("3 colunas × 2 linhas"));
    const QSize antes = t.size();
    t.Escolhe(QPoint(t.Controles().PaintBox1->width() + h, h));
    EXPECT_GT(t.size().width(), antes.width());

    EditorRico e;
    DocumentoRico d;
    e.defineDocumento(&d);
    d.corpo()->setPlainText(QStringLiteral("Texto"));
    e.moveCursor(QTextCursor::End);
    t.DefineTamanho(3, 2);
    t.InsereTabela(&e);
    EXPECT_EQ(d.corpo()->firstBlock().text(), QStringLiteral("Texto"));
    QTextCursor c(d.corpo());
    c.movePosition(QTextCursor::NextBlock);
    c.movePosition(QTextCursor::NextBlock);
    ASSERT_NE(c.currentTable(), nullptr);
    EXPECT_EQ(c.currentTable()->columns(), 3);
    EXPECT_EQ(c.currentTable()->rows(), 2);
}

// The first entry of the spacing and indent menus is a title, bold only when it lies well above the point where
// the space-before menu opened; the space-before title opens its menu again there.
TEST_F(ComandosDeTextoForm, TitulosDosMenus) {
    for (QMenu* m : {f->Controles().PopupEspacamentoAntes, f->Controles().PopupEspacamentoDepois,
                     f->Controles().PopupEntreLinhas, f->Controles().PopupRecuos}) {
        auto* titulo = qobject_cast<QWidgetAction*>(m->actions().value(0));
        ASSERT_NE(titulo, nullptr);
        EXPECT_TRUE(titulo->text().startsWith(QStringLiteral("Selecione o ")));
    }
    QMenu* antes = f->Controles().PopupEspacamentoAntes;
    antes->popup(QPoint(100, 300));
    // Shown is what the test needs: whether the offscreen platform also exposes a popup depends on what earlier
    // tests left behind, and waiting for it made the test fail in some orders.
    ASSERT_TRUE(antes->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(f->PontoDoMenuEspacoAntes(), antes->pos());
    const int y = f->PontoDoMenuEspacoAntes().y();
    EXPECT_TRUE(TituloDeMenuEmNegrito(y - 26, y));
    EXPECT_FALSE(TituloDeMenuEmNegrito(y - 25, y));
    EXPECT_FALSE(TituloDeMenuEmNegrito(y + 40, y));
    antes->hide();
    PorDentro(*f).DefinePontoDoMenuEspacoAntes({});
    antes->popup(QPoint(120, 200));
    const QPoint ponto = f->PontoDoMenuEspacoAntes();
    antes->actions().value(0)->trigger();
    EXPECT_TRUE(antes->isVisible());
    EXPECT_EQ(antes->pos(), ponto);
    antes->hide();

    // The title as drawn: bold once the recorded point lies more than 25 pixels below its top, plain again at 25.
    antes->popup(QPoint(120, 200));
    QWidget* legenda = qobject_cast<QWidgetAction*>(antes->actions().value(0))->defaultWidget();
    ASSERT_NE(legenda, nullptr);
    const QImage simples = legenda->grab().toImage();
    const int topo = legenda->mapToGlobal(QPoint(0, 0)).y();
    PorDentro(*f).DefinePontoDoMenuEspacoAntes({0, topo + 26});
    EXPECT_NE(legenda->grab().toImage(), simples);
    PorDentro(*f).DefinePontoDoMenuEspacoAntes({0, topo + 25});
    EXPECT_EQ(legenda->grab().toImage(), simples);
    antes->hide();
}
