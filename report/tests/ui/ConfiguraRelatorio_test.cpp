#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/Matrizes.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "regression/tests/GradeMemoria.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/QVGeraLaudo.h"
#include "report_items/core/EditorLaudo.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/tests/ui/PorDentroDoFormDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report/ui/QVConfiguraRelatorioItens.h"
#include "report/ui/QVConfiguraRelatorioOpcoes.h"
#include "report/ui/ValoresDoPainelDeTexto.h"
#include "report/tests/ui/JanelaPrincipalDeTeste.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/core/Avaliando.h"
#include "tests/tools/TextosCortados.h"
#include "tests/tools/LigacoesDosItens.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Items of a few kinds of the real list (kind 6 is the searched-models item): mode I holds all of them.
TFormConfiguraRelatorioDados::FabricaDeItens fabrica(tContextoDosItens& Itens) {
    return [&Itens](int tipo) -> std::unique_ptr<tItemLaudo> {
        static const std::pair<int, uint8_t> tipos[] = {
            {1, CategoriaTexto},  {2, CategoriaTexto},    {3, CategoriaTabela},       {7, CategoriaTabela},
            {6, CategoriaTabela}, {44, CategoriaGrafico}, {58, CategoriaMultiGrafico}};
        for (auto [t, categoria] : tipos)
            if (t == tipo)
                return NovoItem<tItemTexto>(Itens, QStringLiteral("Item %1").arg(tipo), tipo, categoria, ModosID);
        return nullptr;
    };
}

class FormularioDeConfiguracao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        antes = {IniPrincipal, IniRelatorio};
        DefinePastaDoPrograma(pasta.path());
        DefinePastaDeConfiguracaoDoUsuario(pasta.path());
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        modalidade.Modalidade = 0;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setPageOrientation(QPageLayout::Portrait);
        novoFormulario();
    }
    void TearDown() override {
        f.reset();
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
        DefinePastaDoPrograma({});
        DefinePastaDeConfiguracaoDoUsuario({});
    }
    // A form as the program makes it at start, over the files of the folder; the main window picks mode I.
    void novoFormulario() {
        novoPrograma();
        f = std::make_unique<TFormConfiguraRelatorio>(itens(), nullptr, fabrica(itens()));
        janela = {};
        janela.impressora = &impressora;
        f->DefineJanelaPrincipal(&janela);
        f->resize(1000, 640);
        f->LeOpcoes();
        f->ListaDeItens().MontaGridItens(0, false, false);
    }
    std::vector<int> ordem() const {
        std::vector<int> r;
        for (const tLinhaGradeItens& L : f->Dados().Linhas) r.push_back(L.Item->Tipo);
        return r;
    }
    int linhaDe(int tipo) const { return f->Dados().LinhaDoItem(f->ListaDeItens().LocalizaItem(tipo)->Codigo); }
    static void ativa(QWidget* w) {
        w->window()->activateWindow();
        QApplication::setActiveWindow(w->window());
        // The platform's own word that the window is active can still be on its way (after an earlier test's
        // windows); arriving later it takes the focus from the grid's editor, which then closes.
        (void)QTest::qWaitForWindowActive(w->window(), 1000);
    }
    void escreve(EditorRico* e, const QString& texto) {
        ativa(e);
        e->setFocus();
        e->moveCursor(QTextCursor::Start);
        QApplication::processEvents();
        // One key event per character, its text given: accented letters have no key of their own.
        for (QChar ch : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_A, QString(ch), Qt::NoModifier);
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(f->PaginaItens().Controles().GridItens, Qt::Key(k), m);
    }
    QString arquivo(const QString& nome) {
        QFile a(pasta.filePath(nome));
        return a.open(QIODevice::ReadOnly) ? QString::fromLatin1(a.readAll()) : QString();
    }

    QTemporaryDir pasta;
    std::unique_ptr<TMemIniFile> principal, relatorio;
    struct {
        TCustomIniFile* principal;
        TCustomIniFile* relatorio;
    } antes{};
    // The program's mode and sanitation choices, as the items' context gives them.
    tModalidadeDoOrvan modoDoPrograma;
    tObjModalidadeEstatistica& modalidade = modoDoPrograma.ModalidadeEstatistica;
    QPrinter impressora;
    TJanelaPrincipalDeTeste janela;
    // The program's working state and its items' context, made anew at each start of the program (the mode is the
    // test's, and no main window runs).
    struct tPrograma {
        explicit tPrograma(tModalidadeDoOrvan& Modo) : itens{estado, avaliando, Modo, estadoDaJanela, planilha} {}
        tEstadoDoOrvan estado;
        tAvaliando avaliando;
        tEstadoDaJanelaDoOrvan estadoDaJanela;
        TGridOrvanDados planilha;
        tContextoDosItens itens;
    };
    std::unique_ptr<tPrograma> programa = std::make_unique<tPrograma>(modoDoPrograma);
    tEstadoDoOrvan& estado() { return programa->estado; }
    tContextoDosItens& itens() { return programa->itens; }
    std::unique_ptr<TFormConfiguraRelatorio> f;
    // A new start of the program: the form goes, then the state it edited; the new items' context is linked as the
    // program links it.
    void novoPrograma() {
        f.reset();
        programa = std::make_unique<tPrograma>(modoDoPrograma);
        LigaContextoDosItensDeTeste(itens());
    }
};

// Drags an edge of a ruler's margins (0 the left one, 1 the right one) by Deslocamento pixels, as the user does.
void arrastaBorda(TReguaPagina& Regua, int Borda, int Deslocamento) {
    QApplication::processEvents();
    const auto [esquerda, direita] = Regua.BordasDasMargens();
    const int de = Borda == 0 ? esquerda : direita;
    QTest::mousePress(&Regua, Qt::LeftButton, Qt::NoModifier, QPoint(de, 5));
    QTest::mouseMove(&Regua, QPoint(de + Deslocamento, 5));
    QTest::mouseRelease(&Regua, Qt::LeftButton, Qt::NoModifier, QPoint(de + Deslocamento, 5));
}

} // namespace

// The whole configuration as a user goes through it: items chosen, ordered, filtered and retitled; header,
// footer and summary typed; paper and margins changed; then confirmed, and a new start reads it all back.
TEST_F(FormularioDeConfiguracao, ConfiguraEConfirmaELeDeVolta) {
    TGravadorJanelas gravador;
    DocumentoRico laudo;
    QTextCursor(laudo.cabecalho()).insertText(QStringLiteral("cabeçalho do laudo"));
    QTextCursor(laudo.rodape()).insertText(QStringLiteral("rodapé do laudo"));
    laudo.pagina.margemEsquerda = 1500;
    bool confirmado = false;
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        // The report's own header, footer and margins came in.
        EXPECT_EQ(d.Cfg().CabecalhoERodape.cabecalho()->toPlainText(), QStringLiteral("cabeçalho do laudo"));
        EXPECT_EQ(d.PaginaPapel().Controles().EditMargemEsquerda->Twips(), 1500);
        EXPECT_EQ(d.Controles().PageControl->currentWidget(), d.Controles().TabItens);
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Configurar relatório"));
        // Items: Item 2 out (Delete), Item 44 retitled, Item 58 dragged to the top.
        ativa(&d);
        d.PaginaItens().Controles().GridItens->setFocus();
        d.PaginaItens().SelecionaLinha(linhaDe(2));
        tecla(Qt::Key_Delete);
        d.PaginaItens().SelecionaLinha(linhaDe(44));
        d.PaginaItens().Controles().GridItens->setCurrentCell(linhaDe(44) - 1, ColTitulo);
        QTest::keyClick(d.PaginaItens().Controles().GridItens, Qt::Key_F2);
        QApplication::processEvents();
        QWidget* editor = d.PaginaItens().Controles().GridItens->EditorAberto();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral(" de barras"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the editor commits on the event loop
        d.PaginaItens().Controles().GridItens->verticalHeader()->moveSection(linhaDe(58) - 1, 0);
        EXPECT_EQ(ordem(), (std::vector<int>{58, 1, 2, 3, 7, 6, 44}));
        EXPECT_EQ(d.Dados().Celula(ColItem, 1), QStringLiteral("1"));
        // The filter narrows the list and leaves the items as they are; it reads the items' titles, which the
        // grid's pending ones do not change.
        d.PaginaItens().Controles().EditFiltro->setText(QStringLiteral("ITEM 4"));
        QTest::mouseClick(d.PaginaItens().Controles().SBAplicarFiltro, Qt::LeftButton);
        for (int r = 0; r < d.PaginaItens().Controles().GridItens->rowCount(); ++r)
            EXPECT_EQ(d.PaginaItens().Controles().GridItens->isRowHidden(r), r + 1 != linhaDe(44)) << r;
        d.PaginaItens().Controles().EditFiltro->clear();
        EXPECT_FALSE(d.PaginaItens().Controles().GridItens->isRowHidden(linhaDe(3) - 1));
        EXPECT_TRUE(d.PaginaItens().Controles().GridItens->isRowHidden(linhaDe(6) - 1));

        // Page: header and footer typed, paper and a margin changed.
        d.Controles().PageControl->setCurrentWidget(d.Controles().TabPagina);
        escreve(d.PaginaPapel().Controles().WPCabecalho, QStringLiteral("Laudo "));
        escreve(d.PaginaPapel().Controles().WPRodape, QStringLiteral("Rua A "));
        const int letter = d.PaginaPapel().Controles().cbxPaperSize->findText(QStringLiteral("Papel \"letter\""));
        ASSERT_GE(letter, 0);
        d.PaginaPapel().Controles().cbxPaperSize->setCurrentIndex(letter);
        emit d.PaginaPapel().Controles().cbxPaperSize->activated(letter);
        d.PaginaPapel().Controles().EditMargemSuperior->setValue(1.5);
        // The summary on its own page.
        d.Controles().PageControl->setCurrentWidget(d.Controles().TabResumoTecnico);
        escreve(d.PaginaResumoTecnico().Controles().WPResumoTecnico, QStringLiteral("Imóvel urbano. "));
        EXPECT_EQ(d.Dados().Alteracoes,
                  AlteracaoCabecalho | AlteracaoRodape | AlteracaoResumoTecnico | AlteracaoConfiguracao);
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
        confirmado = true;
    });
    const uint8_t r = f->ConfiguraRelatorio(&laudo);
    ASSERT_TRUE(confirmado);
    EXPECT_EQ(r, AlteracaoCabecalho | AlteracaoRodape | AlteracaoResumoTecnico | AlteracaoConfiguracao);
    // The report got the form's header, footer and margins.
    EXPECT_EQ(laudo.cabecalho()->toPlainText(), QStringLiteral("Laudo cabeçalho do laudo"));
    EXPECT_EQ(laudo.rodape()->toPlainText(), QStringLiteral("Rua A rodapé do laudo"));
    EXPECT_EQ(laudo.pagina.margemSuperior, 851);
    // The items took the grid; the writer follows the new order.
    EXPECT_FALSE(f->ListaDeItens().LocalizaItem(2)->IncluidoNoRelatorio());
    EXPECT_EQ(f->ListaDeItens().LocalizaItem(44)->Titulo(), QStringLiteral("Item 44 de barras"));
    EXPECT_EQ(estado().ConfiguracaoRelatorio.Itens.front(), f->ListaDeItens().LocalizaItem(58));
    EXPECT_EQ(principal->ReadInteger(QStringLiteral("Itens_I"), QStringLiteral("IIIP58"), 0), 1);
    EXPECT_FALSE(principal->SectionExists(QStringLiteral("Itens_D")));
    EXPECT_TRUE(arquivo(QStringLiteral("Resumo técnico Orvan Vivo.ztx")).contains(QStringLiteral("Im\\'f3vel urbano")));

    // A new start over the same files: the same configuration.
    novoFormulario();
    EXPECT_EQ(ordem(), (std::vector<int>{58, 1, 2, 3, 7, 6, 44}));
    f->ListaDeItens().MontaGridItens(0, false, true);
    EXPECT_EQ(f->Dados().Celula(ColTitulo, linhaDe(44)), QStringLiteral("Item 44 de barras"));
    EXPECT_EQ(f->Dados().Celula(ColIncluir, linhaDe(2)), QStringLiteral("0"));
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemSuperior->Twips(), 851);
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemEsquerda->Twips(), 1500);
    EXPECT_EQ(f->PaginaPapel().Controles().cbxPaperSize->currentText(), QStringLiteral("Papel \"letter\""));
    EXPECT_EQ(f->Cfg().Pagina.larguraPapel, 12240);
    EXPECT_TRUE(f->Cfg().CabecalhoERodape.cabecalho()->toPlainText().startsWith(QStringLiteral("Laudo ")));
    EXPECT_TRUE(f->Cfg().CabecalhoERodape.rodape()->toPlainText().startsWith(QStringLiteral("Rua A ")));
    EXPECT_TRUE(f->Cfg().ResumoTecnico.corpo()->toPlainText().startsWith(QStringLiteral("Imóvel urbano. ")));
}

TEST_F(FormularioDeConfiguracao, CancelarDeixaTudoComoEstava) {
    TGravadorJanelas gravador;
    const QString cabecalho = f->Cfg().CabecalhoERodape.cabecalho()->toPlainText();
    const QString resumo = f->Cfg().ResumoTecnico.corpo()->toPlainText();
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        d.PaginaItens().Controles().GridItens->setFocus();
        d.PaginaItens().SelecionaLinha(1);
        tecla(Qt::Key_Delete, Qt::ControlModifier); // all out
        d.PaginaItens().Controles().GridItens->verticalHeader()->moveSection(6, 0);
        d.Controles().PageControl->setCurrentWidget(d.Controles().TabPagina);
        escreve(d.PaginaPapel().Controles().WPCabecalho, QStringLiteral("xyz"));
        d.Controles().PageControl->setCurrentWidget(d.Controles().TabResumoTecnico);
        escreve(d.PaginaResumoTecnico().Controles().WPResumoTecnico, QStringLiteral("abc"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(f->ConfiguraRelatorio(nullptr), 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(ordem(), (std::vector<int>{1, 2, 3, 7, 6, 44, 58}));
    EXPECT_EQ(f->Dados().TotalSelecionados, 6);
    EXPECT_TRUE(f->ListaDeItens().LocalizaItem(1)->IncluidoNoRelatorio());
    EXPECT_EQ(f->Cfg().CabecalhoERodape.cabecalho()->toPlainText(), cabecalho);
    EXPECT_EQ(f->Cfg().ResumoTecnico.corpo()->toPlainText(), resumo);
}

TEST_F(FormularioDeConfiguracao, PlanilhaProtegidaBloqueiaAsAlteracoes) {
    TGravadorJanelas gravador;
    janela.editavel = false;
    janela.impressao = true;
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Configurar relatório >> ALTERAÇÕES BLOQUEADAS <<"));
        EXPECT_FALSE(d.Controles().SBConfirma->isEnabled());
        EXPECT_FALSE(d.PaginaItens().Controles().GridItens->verticalHeader()->sectionsMovable());
        d.PaginaItens().Controles().GridItens->setFocus();
        d.PaginaItens().SelecionaLinha(1);
        for (int k : {Qt::Key_Space, Qt::Key_Insert, Qt::Key_Delete}) tecla(k);
        d.PaginaItens().AtualizaComandosDosItens();
        EXPECT_FALSE(d.PaginaItens().Controles().ActConfItem->isEnabled());
        EXPECT_TRUE(d.PaginaPapel().Controles().WPCabecalho->isReadOnly());
        QTest::mouseClick(d.Controles().SBCancela, Qt::LeftButton);
    });
    f->ConfiguraRelatorio(nullptr);
    EXPECT_EQ(f->Dados().TotalSelecionados, 6);
    EXPECT_FALSE(f->Dados().GradeAlterada);
}

TEST_F(FormularioDeConfiguracao, TeclasDaGradeEItemDeModelosPesquisados) {
    f->show();
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabItens);
    f->PaginaItens().Controles().GridItens->setFocus();
    f->PaginaItens().SelecionaLinha(linhaDe(3));
    tecla(Qt::Key_Space);
    EXPECT_EQ(f->Dados().Celula(ColIncluir, linhaDe(3)), QStringLiteral("0"));
    tecla(Qt::Key_Space);
    EXPECT_EQ(f->Dados().Celula(ColIncluir, linhaDe(3)), QStringLiteral("1"));
    tecla(Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(f->PaginaItens().Controles().LTotal->text(), QStringLiteral("0"));
    tecla(Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(f->PaginaItens().Controles().LTotal->text(), QStringLiteral("6")); // never the searched models
    EXPECT_EQ(f->PaginaItens().Controles().LTabs->text(), QStringLiteral("2"));
    EXPECT_EQ(f->PaginaItens().Controles().Lgraficos->text(), QStringLiteral("2"));
    EXPECT_EQ(f->PaginaItens().Controles().LOutros->text(), QStringLiteral("2"));
    // The wheel skips the hidden row of the searched models.
    f->PaginaItens().SelecionaLinha(linhaDe(7));
    QWheelEvent roda(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->PaginaItens().Controles().GridItens->viewport(), &roda);
    EXPECT_EQ(f->PaginaItens().LinhaAtual(), linhaDe(44));
    // F4 gives the default title back.
    f->Dados().DefineTituloNaGrade(linhaDe(44), QStringLiteral("outro"));
    tecla(Qt::Key_F4);
    EXPECT_EQ(f->Dados().Celula(ColTitulo, linhaDe(44)), QStringLiteral("Item 44"));
    f->hide();
}

// The counters over the grid come from the page's table; after the user takes out a table and both texts with the
// mouse the four counts differ, so a label bound to the wrong count shows.
TEST_F(FormularioDeConfiguracao, ContadoresDosItensSeguemATabelaDaPagina) {
    f->show();
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabItens);
    const tPaginaItens::tControles& c = f->PaginaItens().Controles();
    for (int tipo : {3, 1, 2}) {
        const QRect celula = c.GridItens->visualRect(c.GridItens->model()->index(linhaDe(tipo) - 1, ColIncluir));
        // A double click is a click and then the second press.
        QTest::mouseClick(c.GridItens->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
        QTest::mouseDClick(c.GridItens->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
        EXPECT_EQ(f->Dados().Celula(ColIncluir, linhaDe(tipo)), QStringLiteral("0")) << tipo;
    }
    using C = tPaginaItens::tControles;
    const std::pair<QLabel * C::*, const char*> esperados[] = {
        {&C::LTotal, "3"}, {&C::LTabs, "1"}, {&C::Lgraficos, "2"}, {&C::LOutros, "0"}};
    ASSERT_EQ(tPaginaItens::Contadores().size(), std::size(esperados));
    for (auto [rotulo, texto] : esperados) {
        EXPECT_EQ((c.*rotulo)->text(), QString::fromLatin1(texto));
        const auto linha = std::find_if(tPaginaItens::Contadores().begin(), tPaginaItens::Contadores().end(),
                                        [rotulo](const tPaginaItens::tContador& k) { return k.Rotulo == rotulo; });
        ASSERT_NE(linha, tPaginaItens::Contadores().end());
        EXPECT_EQ(linha->Conta(f->Dados()), QString::fromLatin1(texto).toInt());
    }
    f->hide();
}

TEST_F(FormularioDeConfiguracao, ModosResumoTecnicoECabecalhoERodape) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Alterar resumo técnico "));
        EXPECT_FALSE(d.Controles().PageControl->tabBar()->isVisible());
        EXPECT_EQ(d.Controles().PageControl->currentWidget(), d.Controles().TabResumoTecnico);
        escreve(d.PaginaResumoTecnico().Controles().WPResumoTecnico, QStringLiteral("Novo resumo. "));
        EXPECT_EQ(d.Dados().Alteracoes, AlteracaoResumoTecnico);
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    EXPECT_EQ(f->EditaResumoTecnico(), 1);
    EXPECT_TRUE(f->Controles().PageControl->tabBar()->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Cfg().ResumoTecnico.corpo()->toPlainText().startsWith(QStringLiteral("Novo resumo. ")));

    // Header and footer of the current report, edited alone and given back to it.
    DocumentoRico laudo;
    QTextCursor(laudo.cabecalho()).insertText(QStringLiteral("C"));
    QTextCursor(laudo.rodape()).insertText(QStringLiteral("R"));
    janela.documento = &laudo;
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Alterar cabeçalho e rodapé "));
        EXPECT_EQ(d.Cfg().CabecalhoERodape.cabecalho()->toPlainText(), QStringLiteral("C"));
        escreve(d.PaginaPapel().Controles().WPCabecalho, QStringLiteral("novo "));
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    EXPECT_EQ(f->EditaCabecalhoERodape(), 1);
    EXPECT_EQ(laudo.cabecalho()->toPlainText(), QStringLiteral("novo C"));
    EXPECT_EQ(laudo.rodape()->toPlainText(), QStringLiteral("R"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Configurar relatório"));

    // With the sheet locked the window says so first and opens with the changes blocked; cancelled, the form's
    // header is its own again.
    janela.editavel = false;
    const QString cabecalho = f->Cfg().CabecalhoERodape.cabecalho()->toPlainText();
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Alterar cabeçalho e rodapé  >> ALTERAÇÕES BLOQUEADAS <<"));
        EXPECT_TRUE(d.PaginaPapel().Controles().WPCabecalho->isReadOnly());
        QTest::mouseClick(d.Controles().SBCancela, Qt::LeftButton);
    });
    EXPECT_EQ(f->EditaCabecalhoERodape(), mrCancel);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral("  Cabeçalho e rodapé do laudo bloqueada para alterações"));
    EXPECT_EQ(f->Cfg().CabecalhoERodape.cabecalho()->toPlainText(), cabecalho);
    EXPECT_EQ(laudo.cabecalho()->toPlainText(), QStringLiteral("novo C"));
}

TEST_F(FormularioDeConfiguracao, EditorAtualComandosEAlteracoes) {
    f->show();
    ativa(f.get());
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
    QApplication::processEvents();
    QAction* negrito = f->Controles().Comando(tComandoDeTexto::ActNegrito);
    EXPECT_FALSE(negrito->isEnabled());
    f->PaginaPapel().Controles().WPCabecalho->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(PorDentro(*f).EditorEmEdicao(), f->PaginaPapel().Controles().WPCabecalho);
    EXPECT_TRUE(negrito->isEnabled());
    EXPECT_EQ(f->Controles().ToolButtonCabecalhooOuRodape->text(), QStringLiteral("C"));
    EXPECT_EQ(f->Controles().ToolButtonLer->toolTip(),
              QStringLiteral(" Permite ler um cabeçalho previamente gravado "));
    // The font box keeps the header as the editor the commands act on.
    f->Controles().ComboFontName->setVisible(true);
    f->Controles().ComboFontName->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->EditorAnterior(), f->PaginaPapel().Controles().WPCabecalho);
    EXPECT_EQ(PorDentro(*f).EditorEmEdicao(), f->PaginaPapel().Controles().WPCabecalho);
    // A margin edit drops the font boxes; the grid of another page disables every command.
    f->PaginaPapel().Controles().EditMargemEsquerda->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->EditorAnterior(), nullptr);
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabItens);
    f->PaginaItens().Controles().GridItens->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(negrito->isEnabled());
    EXPECT_EQ(f->Controles().LabelEspacoAntes->text(), QString());

    // Changes: the footer adds 8; loading a page adds nothing; a margin adds 64 and reaches every editor.
    f->Dados().Alteracoes = 0;
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
    escreve(f->PaginaPapel().Controles().WPRodape, QStringLiteral("x"));
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoRodape);
    f->Dados().Alteracoes = 0;
    f->LeOpcoes();
    EXPECT_EQ(f->Dados().Alteracoes, 0);
    f->PaginaPapel().Controles().EditMargemEsquerda->setValue(3.0);
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
    EXPECT_EQ(f->DocumentoDaPrevia().pagina.margemEsquerda, 1701);
    EXPECT_EQ(f->Cfg().ResumoTecnico.pagina.margemEsquerda, 1701);
    EXPECT_EQ(f->Cfg().CabecalhoERodape.pagina.margemEsquerda, 1701);
    const int direita = f->Cfg().Pagina.margemDireita;
    arrastaBorda(*f->Controles().ReguaCabecalho, 0, 20);
    EXPECT_GT(f->Cfg().Pagina.margemEsquerda, 1701);
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemEsquerda->Twips(), f->Cfg().Pagina.margemEsquerda);
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemDireita->Twips(), direita);
    EXPECT_EQ(f->Cfg().ResumoTecnico.pagina.margemEsquerda, f->Cfg().Pagina.margemEsquerda);
    EXPECT_EQ(f->Cfg().ResumoTecnico.pagina.margemDireita, direita);
    EXPECT_FALSE(f->SincronizandoAsMargens());

    // Portrait while already portrait changes nothing.
    f->Dados().Alteracoes = 0;
    QTest::mouseClick(f->PaginaPapel().Controles().SBRetrato, Qt::LeftButton);
    EXPECT_EQ(f->Dados().Alteracoes, 0);
    QTest::mouseClick(f->PaginaPapel().Controles().SBPaisagem, Qt::LeftButton);
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
    EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(f->PaginaPapel().Controles().SBPaisagem->isChecked());
    f->hide();
}

TEST_F(FormularioDeConfiguracao, AtributosNoCursorETextosDosValores) {
    struct Caso {
        int twips;
        const char* texto;
    };
    for (const Caso& c : {Caso{-113, "-0,20cm"}, Caso{0, "0,00cm"}, Caso{198, "0,35cm"}, Caso{57, "0,10cm"},
                          Caso{2000, "3,50cm"}, Caso{6000, "11,00cm"}})
        EXPECT_EQ(TextoCentimetros(c.twips), QString::fromUtf8(c.texto)) << c.twips;
    struct Entre {
        int valor;
        bool multiplo;
        const char* texto;
    };
    for (const Entre& c :
         {Entre{0, true, "Simples"}, Entre{240, true, "Simples"}, Entre{480, true, "Duplo"}, Entre{720, true, "Triplo"},
          Entre{960, true, "Quádruplo"}, Entre{360, true, "1,5 linhas"}, Entre{-57, false, "0,10 cm"}})
        EXPECT_EQ(TextoEntrelinhas(c.valor, c.multiplo), QString::fromUtf8(c.texto)) << c.valor;

    f->show();
    ativa(f.get());
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabResumoTecnico);
    f->PaginaResumoTecnico().Controles().WPResumoTecnico->setFocus();
    QApplication::processEvents();
    QTextCursor c = f->PaginaResumoTecnico().Controles().WPResumoTecnico->textCursor();
    QTextBlockFormat b;
    b.setTopMargin(TwipsParaPixels(-113));
    b.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    c.setBlockFormat(b);
    f->PaginaResumoTecnico().Controles().WPResumoTecnico->setTextCursor(c);
    EXPECT_EQ(f->Controles().LabelEspacoAntes->text(), QStringLiteral("-0,20cm"));
    EXPECT_TRUE(f->Controles().LabelEspacoAntes->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(f->Controles().LabelEntreLinhas->text(), QStringLiteral("1,5 linhas"));
    EXPECT_TRUE(f->Controles().Comando(tComandoDeTexto::ActReduzEntrelinha)->isEnabled());
    EXPECT_EQ(f->Controles().ToolButtonGravar->toolTip(),
              QStringLiteral(" Permite gravar o resumo técnico atual para uso futuro "));

    // The summary zoom takes the absolute value typed; the edit shows what the editor accepted.
    for (const char* typed : {"0", "-80", "120"}) {
        f->PaginaResumoTecnico().Controles().EditZoomResumoTecnico->setText(QString::fromLatin1(typed));
        f->PaginaResumoTecnico().AplicaZoomDigitado();
        EXPECT_EQ(f->PaginaResumoTecnico().Controles().EditZoomResumoTecnico->text(),
                  QString::number(f->PaginaResumoTecnico().Controles().WPResumoTecnico->zoom()))
            << typed;
    }
    EXPECT_EQ(f->PaginaResumoTecnico().Controles().WPResumoTecnico->zoom(), 120);
    f->PaginaResumoTecnico().MudaZoomResumo(-5);
    EXPECT_EQ(f->PaginaResumoTecnico().Controles().EditZoomResumoTecnico->text(), QStringLiteral("115"));
    // The page-width fit is kept while the editor changes size, until a zoom is chosen.
    f->PaginaResumoTecnico().Controles().ActZoomLarguraPagina->trigger();
    const int antes = f->PaginaResumoTecnico().Controles().WPResumoTecnico->zoom();
    f->resize(f->width() + 300, f->height());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(f->PaginaResumoTecnico().Controles().WPResumoTecnico->zoom(), antes);
    EXPECT_EQ(f->PaginaResumoTecnico().Controles().EditZoomResumoTecnico->text(),
              QString::number(f->PaginaResumoTecnico().Controles().WPResumoTecnico->zoom()));
    f->PaginaResumoTecnico().MudaZoomResumo(5);
    const int escolhido = f->PaginaResumoTecnico().Controles().WPResumoTecnico->zoom();
    f->resize(f->width() - 300, f->height());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(f->PaginaResumoTecnico().Controles().WPResumoTecnico->zoom(), escolhido);
    f->hide();
}

// Every margin edit of the page setup shows the page field of its row, and a value typed into it sets that field
// alone.
TEST_F(FormularioDeConfiguracao, MargensSeguemATabelaDaPagina) {
    const tPaginaPapel::tControles& c = f->PaginaPapel().Controles();
    ConfiguracaoPagina& p = f->Cfg().Pagina;
    int i = 0;
    for (const tPaginaPapel::tMargem& m : tPaginaPapel::Margens()) p.*m.Campo = 500 + 100 * i++;
    f->PaginaPapel().MostraMargens(p);
    for (const tPaginaPapel::tMargem& m : tPaginaPapel::Margens()) EXPECT_EQ((c.*m.Edit)->Twips(), p.*m.Campo);
    for (const tPaginaPapel::tMargem& m : tPaginaPapel::Margens()) {
        SCOPED_TRACE(m.Rotulo);
        ConfiguracaoPagina esperada = p;
        esperada.*m.Campo = 1701; // 3 cm
        TEditMargem* edit = c.*m.Edit;
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("3,00"));
        f->PaginaPapel().LeMargens(p);
        EXPECT_EQ(p, esperada);
    }
}

// Every zoom command of the summary page is a button of the page that does what its row says: the steps move the
// zoom by their step, and in a window wider than tall the whole page shows smaller than the page's width.
TEST_F(FormularioDeConfiguracao, ZoomDoResumoSegueATabelaDaPagina) {
    f->show();
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabResumoTecnico);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    tPaginaResumoTecnico& pagina = f->PaginaResumoTecnico();
    const tPaginaResumoTecnico::tControles& c = pagina.Controles();
    using C = tPaginaResumoTecnico::tControles;
    const std::pair<QAction * C::*, int> passos[] = {{&C::ActMaisZoom, 105}, {&C::ActionMenosZoom, 95}};
    int paginaInteira = 0, larguraDaPagina = 0;
    for (const tPaginaResumoTecnico::tZoom& z : tPaginaResumoTecnico::Zooms()) {
        c.EditZoomResumoTecnico->setText(QStringLiteral("100"));
        pagina.AplicaZoomDigitado();
        QToolButton* botao = nullptr;
        for (QToolButton* b : f->Controles().TabResumoTecnico->findChildren<QToolButton*>())
            if (b->defaultAction() == c.*z.Acao) botao = b;
        ASSERT_NE(botao, nullptr);
        QTest::mouseClick(botao, Qt::LeftButton);
        const int zoom = c.WPResumoTecnico->zoom();
        EXPECT_EQ(c.EditZoomResumoTecnico->text(), QString::number(zoom));
        for (auto [acao, esperado] : passos)
            if (acao == z.Acao) {
                EXPECT_EQ(zoom, esperado);
            }
        if (z.Acao == &C::ActZoomPaginaInteira) paginaInteira = zoom;
        if (z.Acao == &C::ActZoomLarguraPagina) larguraDaPagina = zoom;
    }
    EXPECT_GT(paginaInteira, 0);
    EXPECT_LT(paginaInteira, larguraDaPagina);
    f->hide();
}

TEST_F(FormularioDeConfiguracao, DicasEDicaDaCelula) {
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemEsquerda->text(), QStringLiteral("2,00 cm"));
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemRodape->toolTip(),
              QStringLiteral("\r\nDistância do fim do rodapé até a borda inferior do papel\r\n"));
    EXPECT_EQ(f->Controles().Comando(tComandoDeTexto::ActInsereFigura)->toolTip(),
              QStringLiteral("Permite inserir uma imagem no corpo do texto.\r\nAs imagens podem ser .BMP ou .JPG"));
    EXPECT_EQ(f->Controles().LabelRecDir->toolTip(),
              QStringLiteral(" Estes são os recuos do parágrafo atual \r\n <Clique> do mouse para alterar "));
    EXPECT_EQ(f->PaginaItens().Controles().BotaoOrdemPadrao->text(),
              QStringLiteral("Colocar itens na       \r\nordem padrão do Orvan"));
    for (QWidget* w : {static_cast<QWidget*>(f->PaginaItens().Controles().CBOcultarNaoUsadas),
                       static_cast<QWidget*>(f->PaginaOpcoesGerais().Controles().CBManterTituloJuntoAoTexto),
                       static_cast<QWidget*>(f->PaginaOpcoesGerais().Controles().EdtNumDigitos),
                       static_cast<QWidget*>(f->PaginaOpcoesGerais().Controles().CBNaoLimitarMantissa)}) {
        EXPECT_TRUE(w->toolTip().startsWith(QStringLiteral("\r\n")));
        EXPECT_TRUE(w->toolTip().endsWith(QStringLiteral("\r\n")));
    }
}

// Every general option is stored, read back at a start into the control of its row of the page's tables, and
// changed by that control as the user changes it; reading marks nothing, a change marks the configuration.
TEST_F(FormularioDeConfiguracao, OpcoesGeraisSeguemAsTabelasDaPagina) {
    f->show();
    f->Controles().PageControl->setCurrentWidget(f->Controles().Tabconfiguracoes);
    const auto& c = f->PaginaOpcoesGerais().Controles();
    // Stored with the option's other value in force, so that reading it back must change it.
    const auto leDeVolta = [&](auto Campo, auto Valor, auto Outro) {
        estado().OpcoesRelatorio = tOpcoesRelatorio{};
        estado().OpcoesRelatorio.*Campo = Valor;
        PorDentro(*f).GravaOpcoes();
        estado().OpcoesRelatorio.*Campo = Outro;
        f->Dados().Alteracoes = 0;
        f->LeOpcoes();
        EXPECT_EQ(estado().OpcoesRelatorio.*Campo, Valor);
        EXPECT_EQ(f->Dados().Alteracoes, 0);
    };
    for (const auto& l : tPaginaOpcoesGerais::Caixas())
        for (bool valor : {false, true}) {
            QCheckBox* caixa = c.*l.Caixa;
            SCOPED_TRACE(testing::Message() << caixa->text().toStdString() << " = " << valor);
            leDeVolta(l.Campo, valor, !valor);
            EXPECT_EQ(caixa->isChecked(), valor);
            // On the box itself: a box stretched across its group takes no click past its text.
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
            EXPECT_EQ(estado().OpcoesRelatorio.*l.Campo, !valor);
            EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
        }
    for (const auto& l : tPaginaOpcoesGerais::Numeros()) {
        QSpinBox* numero = c.*l.Numero;
        const int valor = numero->minimum() + 1;
        SCOPED_TRACE(testing::Message() << numero->toolTip().simplified().toStdString() << " = " << valor);
        leDeVolta(l.Campo, valor, valor + 1);
        EXPECT_EQ(numero->value(), valor);
        QTest::keyClick(numero, Qt::Key_Up);
        EXPECT_EQ(estado().OpcoesRelatorio.*l.Campo, valor + 1);
        EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
    }
    // A box or a number the page shows outside its tables would neither show nor change its option.
    for (QCheckBox* caixa : f->Controles().Tabconfiguracoes->findChildren<QCheckBox*>())
        EXPECT_TRUE(std::ranges::any_of(tPaginaOpcoesGerais::Caixas(), [&](const auto& l) {
            return c.*l.Caixa == caixa;
        })) << caixa->text().toStdString();
    for (QSpinBox* numero : f->Controles().Tabconfiguracoes->findChildren<QSpinBox*>())
        EXPECT_TRUE(std::ranges::any_of(tPaginaOpcoesGerais::Numeros(), [&](const auto& l) {
            return c.*l.Numero == numero;
        })) << numero->toolTip().toStdString();
    f->hide();
}

// The margins are checked against the physical page of the printer in use: what fits A4 may not fit A5.
TEST_F(FormularioDeConfiguracao, MargensConferidasComAPaginaDaImpressora) {
    principal->WriteInteger(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CMESQ"), 4000);
    principal->WriteInteger(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CMDIR"), 4000);
    TGravadorMensagens gravador;
    f->LeOpcoes();
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemEsquerda->Twips(), 4000);
    impressora.setPageSize(QPageSize(QPageSize::A5));
    f->LeOpcoes();
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(
        gravador.Mensagens[0].Texto.contains(QStringLiteral("As margens serão ajustadas para os valores padrão")));
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemEsquerda->Twips(), 1134);
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemDireita->Twips(), 567);
    EXPECT_EQ(f->PaginaPapel().Controles().cbxPaperSize->currentText(), QStringLiteral("Papel A5"));
    EXPECT_TRUE(
        f->PaginaPapel().Controles().LabelDimensoesPapel->text().startsWith(QStringLiteral("Papel A5: 148 × 210 mm")));
}

// The grid-line switches show the cell outlines of the editors' tables; the documents stay as they are.
TEST_F(FormularioDeConfiguracao, LinhasDeGradeDasTabelas) {
    f->show();
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
    EXPECT_FALSE(f->PaginaPapel().Controles().WPCabecalho->linhasDeGrade());
    const QByteArray antes = f->Cfg().CabecalhoERodape.rtf();
    f->Dados().Alteracoes = 0;
    f->PaginaPapel().Controles().CBShowGridHeader->click();
    EXPECT_TRUE(f->PaginaPapel().Controles().WPCabecalho->linhasDeGrade());
    EXPECT_FALSE(f->PaginaPapel().Controles().WPRodape->linhasDeGrade()) << "each editor has its own switch";
    EXPECT_TRUE(estado().OpcoesRelatorio.GradeNoCabecalho);
    EXPECT_FALSE(f->PaginaPapel().Controles().WPCabecalho->viewport()->grab().isNull());
    EXPECT_EQ(f->Cfg().CabecalhoERodape.rtf(), antes);
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
    f->PaginaPapel().Controles().CBShowGridFooter->click();
    f->PaginaResumoTecnico().Controles().CBShowGridResumoT->click();
    EXPECT_TRUE(f->PaginaPapel().Controles().WPRodape->linhasDeGrade());
    EXPECT_TRUE(f->PaginaResumoTecnico().Controles().WPResumoTecnico->linhasDeGrade());
    f->PaginaPapel().Controles().CBShowGridHeader->click();
    EXPECT_FALSE(f->PaginaPapel().Controles().WPCabecalho->linhasDeGrade());
    f->hide();
}

// The summary page works through the form: its grid switch is an option of the report, Enter in its zoom edit
// applies the zoom typed, the page's margin edits join it while it shows and go back to the page setup after,
// and a locked sheet locks its margins.
TEST_F(FormularioDeConfiguracao, PaginaDoResumoTrabalhaPeloFormulario) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const tPaginaResumoTecnico::tControles& r = f->PaginaResumoTecnico().Controles();
    const tPaginaPapel::tControles& p = f->PaginaPapel().Controles();
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabResumoTecnico);
    for (TEditMargem* m : {p.EditMargemSuperior, p.EditMargemInferior, p.EditMargemEsquerda, p.EditMargemDireita,
                           p.EditMargemCabecalho, p.EditMargemRodape})
        EXPECT_TRUE(r.PanelMargensRT->isAncestorOf(m));

    f->Dados().Alteracoes = 0;
    estado().OpcoesRelatorio.GradeNoResumoTecnico = false;
    QTest::mouseClick(r.CBShowGridResumoT, Qt::LeftButton, {}, QPoint(6, r.CBShowGridResumoT->height() / 2));
    EXPECT_TRUE(estado().OpcoesRelatorio.GradeNoResumoTecnico);
    EXPECT_TRUE(r.WPResumoTecnico->linhasDeGrade());
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);

    r.EditZoomResumoTecnico->setFocus();
    r.EditZoomResumoTecnico->selectAll();
    QTest::keyClicks(r.EditZoomResumoTecnico, QStringLiteral("130"));
    QTest::keyClick(r.EditZoomResumoTecnico, Qt::Key_Return);
    EXPECT_EQ(r.WPResumoTecnico->zoom(), 130);
    EXPECT_TRUE(f->isVisible()) << "Enter in the zoom edit reached the dialog's buttons";

    f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
    EXPECT_FALSE(r.PanelMargensRT->isAncestorOf(p.EditMargemEsquerda));
    f->hide();

    for (const bool editavel : {false, true}) {
        janela.editavel = editavel;
        f->show();
        EXPECT_EQ(r.PanelMargensRT->isEnabled(), editavel);
        f->hide();
    }
}

// The page setup works through the form: a click on the paper label opens the list of papers and one on the
// printer label the printer's setup; the first page number typed is an option of the report; the options shown
// reach the page's switches and editors; a ruler's side margins reach the edits; the editor in use stands out; a
// locked sheet locks the editors and the sample page.
TEST_F(FormularioDeConfiguracao, PaginaDoPapelTrabalhaPeloFormulario) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
    const tPaginaPapel::tControles& p = f->PaginaPapel().Controles();

    QTest::mouseClick(p.LabelDimensoesPapel, Qt::LeftButton);
    EXPECT_TRUE(p.cbxPaperSize->view()->isVisible());
    p.cbxPaperSize->hidePopup();
    {
        TGravadorJanelas gravador;
        gravador.Roteiros << [](QDialog&) {};
        QTest::mouseClick(p.LabelImpressora, Qt::LeftButton);
        EXPECT_EQ(gravador.JanelasModais, 1);
    }

    f->Dados().Alteracoes = 0;
    p.EditNoPrimPagina->setFocus();
    p.EditNoPrimPagina->selectAll();
    QTest::keyClicks(p.EditNoPrimPagina, QStringLiteral("7"));
    EXPECT_EQ(estado().OpcoesRelatorio.PrimeiraPagina, 7);
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);

    f->hide();
    principal->WriteInteger(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CN1P"), 3);
    principal->WriteBool(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("WPMGC"), true);
    f->LeOpcoes();
    f->show();
    EXPECT_EQ(p.EditNoPrimPagina->value(), 3);
    EXPECT_TRUE(p.CBShowGridHeader->isChecked());
    EXPECT_TRUE(p.WPCabecalho->linhasDeGrade());
    EXPECT_FALSE(p.WPRodape->linhasDeGrade());
    EXPECT_EQ(estado().OpcoesRelatorio.PrimeiraPagina, 3);
    EXPECT_TRUE(estado().OpcoesRelatorio.GradeNoCabecalho);

    const int esquerda = f->Cfg().Pagina.margemEsquerda, direita = f->Cfg().Pagina.margemDireita;
    arrastaBorda(*f->Controles().ReguaCabecalho, 1, -30);
    EXPECT_GT(f->Cfg().Pagina.margemDireita, direita);
    EXPECT_EQ(p.EditMargemEsquerda->Twips(), esquerda);
    EXPECT_EQ(p.EditMargemDireita->Twips(), f->Cfg().Pagina.margemDireita);
    EXPECT_EQ(f->Cfg().ResumoTecnico.pagina.margemDireita, f->Cfg().Pagina.margemDireita);

    ativa(f.get());
    p.WPRodape->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(p.GBRodape->styleSheet().isEmpty());
    EXPECT_TRUE(p.BGCabecalho->styleSheet().isEmpty());
    EXPECT_EQ(f->Controles().ToolButtonCabecalhooOuRodape->text(), QStringLiteral("R"));
    p.EditMargemSuperior->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(p.GBRodape->styleSheet().isEmpty());
    f->hide();

    for (const bool editavel : {false, true}) {
        janela.editavel = editavel;
        f->show();
        EXPECT_EQ(p.WPCabecalho->isReadOnly(), !editavel);
        EXPECT_EQ(p.WPRodape->isReadOnly(), !editavel);
        EXPECT_EQ(p.WPRichPreview->isEnabled(), editavel);
        f->hide();
    }
}

// The program's own items configured here are what the report writer writes: in the grid's order, with the
// configured header, footer, summary and page.
TEST_F(FormularioDeConfiguracao, ORelatorioSegueAConfiguracao) {
    novoPrograma();
    f = std::make_unique<TFormConfiguraRelatorio>(itens());
    f->DefineJanelaPrincipal(&janela);
    f->LeOpcoes();
    f->ListaDeItens().MontaGridItens(0, false, false);
    ASSERT_NE(f->ListaDeItens().LocalizaItem(1), nullptr);
    ASSERT_NE(f->ListaDeItens().LocalizaItem(2), nullptr);
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        d.PaginaItens().Controles().GridItens->verticalHeader()->moveSection(linhaDe(2) - 1, 0); // the summary first
        d.Controles().PageControl->setCurrentWidget(d.Controles().TabResumoTecnico);
        d.Cfg().ResumoTecnico.corpo()->clear();
        escreve(d.PaginaResumoTecnico().Controles().WPResumoTecnico, QStringLiteral("Terreno urbano."));
        d.Controles().PageControl->setCurrentWidget(d.Controles().TabPagina);
        d.Cfg().CabecalhoERodape.cabecalho()->clear();
        escreve(d.PaginaPapel().Controles().WPCabecalho, QStringLiteral("Avaliações Silva"));
        QTest::mouseClick(d.PaginaPapel().Controles().SBPaisagem, Qt::LeftButton);
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    ASSERT_NE(f->ConfiguraRelatorio(nullptr), 0);

    GradeMemoria grade;
    TSistema sistema(&grade, &modalidade, estado().CriteriosAtivos);
    CriaVetor(2, sistema.Modelo.Coeficientes);
    estado().UsaSistemaEPesquisa(&sistema);
    DocumentoRico laudo;
    TEditorLaudo editor(&laudo);
    ASSERT_TRUE(GeraLaudo(itens(), &editor, 0));
    QStringList blocos;
    ListaMarcadoresDeItens(laudo, blocos);
    // The summary moved first, then the user's information; the other items follow in their order.
    ASSERT_GE(blocos.size(), 2);
    EXPECT_EQ(blocos.mid(0, 2), (QStringList{QStringLiteral("LTRT~"), QStringLiteral("LDTA~")}));
    EXPECT_EQ(QSet<QString>(blocos.begin(), blocos.end()).size(), blocos.size());
    EXPECT_TRUE(laudo.textoPlano().contains(QStringLiteral("Terreno urbano.")));
    EXPECT_EQ(laudo.cabecalho()->toPlainText(), QStringLiteral("Avaliações Silva"));
    EXPECT_TRUE(laudo.rodape()->toPlainText().contains(QStringLiteral("página")));
    EXPECT_TRUE(laudo.pagina.paisagem);
    estado().UsaSistemaEPesquisa(nullptr);
}

// Dragging a side margin on an editor's ruler moves that margin in every editor and the margin edits, once,
// and counts as a page change; the top and bottom margins and the other side stay.
TEST_F(FormularioDeConfiguracao, ReguasDosEditoresArrastamAsMargens) {
    f->show();
    for (TReguaPagina* r :
         {f->Controles().ReguaCabecalho, f->Controles().ReguaRodape, f->Controles().ReguaResumoTecnico})
        ASSERT_NE(r, nullptr);
    struct Caso {
        const char* caso;
        int pagina; // 0 header and footer, 1 summary
        TReguaPagina* TControlesDoConfiguraRelatorio::*regua;
        int borda;        // 0 left edge, 1 right edge
        int deslocamento; // pixels
    };
    const Caso casos[] = {
        {"cabeçalho, esquerda para dentro", 0, &TControlesDoConfiguraRelatorio::ReguaCabecalho, 0, 20},
        {"rodapé, direita para dentro", 0, &TControlesDoConfiguraRelatorio::ReguaRodape, 1, -30},
        {"resumo, esquerda para fora", 1, &TControlesDoConfiguraRelatorio::ReguaResumoTecnico, 0, -10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        f->Controles().PageControl->setCurrentWidget(c.pagina == 0 ? f->Controles().TabPagina
                                                                   : f->Controles().TabResumoTecnico);
        QApplication::processEvents();
        TReguaPagina* r = f->Controles().*c.regua;
        ASSERT_TRUE(r->isVisible());
        const int topo = f->Cfg().Pagina.margemSuperior,
                  outroLado = c.borda == 0 ? f->Cfg().Pagina.margemDireita : f->Cfg().Pagina.margemEsquerda;
        const auto [a, b] = r->BordasDasMargens();
        const int de = c.borda == 0 ? a : b;
        f->Dados().Alteracoes = 0;
        QTest::mousePress(r, Qt::LeftButton, Qt::NoModifier, QPoint(de, 5));
        QTest::mouseMove(r, QPoint(de + c.deslocamento, 5));
        QTest::mouseRelease(r, Qt::LeftButton, Qt::NoModifier, QPoint(de + c.deslocamento, 5));
        const int esperado = static_cast<int>(
            std::lround(c.borda == 0 ? (de + c.deslocamento) / r->PixelsPorTwip()
                                     : r->Pagina()->larguraEfetiva() - (de + c.deslocamento) / r->PixelsPorTwip()));
        const int esquerda = f->Cfg().Pagina.margemEsquerda, direita = f->Cfg().Pagina.margemDireita;
        EXPECT_EQ(c.borda == 0 ? esquerda : direita, esperado);
        EXPECT_EQ(c.borda == 0 ? direita : esquerda, outroLado);
        EXPECT_EQ(f->Cfg().Pagina.margemSuperior, topo);
        EXPECT_EQ(f->PaginaPapel().Controles().EditMargemEsquerda->Twips(), esquerda);
        EXPECT_EQ(f->PaginaPapel().Controles().EditMargemDireita->Twips(), direita);
        for (const DocumentoRico* d : std::initializer_list<const DocumentoRico*>{
                 &f->Cfg().CabecalhoERodape, &f->Cfg().ResumoTecnico, &f->DocumentoDaPrevia()}) {
            EXPECT_EQ(d->pagina.margemEsquerda, esquerda);
            EXPECT_EQ(d->pagina.margemDireita, direita);
        }
        // every ruler shows the new margins
        for (TReguaPagina* outra : {f->Controles().ReguaCabecalho, f->Controles().ReguaRodape})
            EXPECT_EQ(outra->BordasDasMargens().first,
                      static_cast<int>(std::lround(esquerda * outra->PixelsPorTwip())));
        EXPECT_TRUE(f->Dados().Alteracoes & AlteracaoConfiguracao);
        EXPECT_FALSE(f->SincronizandoAsMargens());
    }
    f->hide();
}

// Each page of the dialog as it opens, the header and footer editors with a line of text: every label and
// button whole, at 100 % and at 150 %.
TEST_F(FormularioDeConfiguracao, PaginasComTextosInteiros) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    escreve(f->PaginaPapel().Controles().WPRodape, QStringLiteral("Rodapé do laudo"));
    for (int pagina = 0; pagina < 4; ++pagina) {
        SCOPED_TRACE(pagina);
        f->Controles().PageControl->setCurrentIndex(pagina);
        QApplication::processEvents();
        ajuda_de_teste::GuardaCaptura(
            *f, QStringLiteral("configuracao-%1-%2").arg(pagina).arg(ajuda_de_teste::EscalaDaTela()));
        const QStringList cortados = ajuda_de_teste::TextosCortados(*f);
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QLatin1Char('\n')).toStdString();
    }
    // The footer's text starts where the editor's view starts: nothing of it is scrolled away to the left.
    f->Controles().PageControl->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(f->PaginaPapel().Controles().WPRodape->horizontalScrollBar()->value(),
              f->PaginaPapel().Controles().WPRodape->horizontalScrollBar()->minimum());
    ajuda_de_teste::RepeteA150PorCento();
}

namespace {

// The darkest channel of the pixels inside Rect of the grid's picture: text drawn in black reaches near 0, grey
// text stays near 128 and white text on white leaves 255.
int maisEscuro(const QImage& Imagem, const QRect& Rect) {
    int minimo = 255;
    for (int y = std::max(0, Rect.top()); y <= std::min(Imagem.height() - 1, Rect.bottom()); ++y)
        for (int x = std::max(0, Rect.left()); x <= std::min(Imagem.width() - 1, Rect.right()); ++x) {
            const QColor c = Imagem.pixelColor(x, y);
            minimo = std::min({minimo, c.red(), c.green(), c.blue()});
        }
    return minimo;
}

} // namespace

// The user clicks a title, takes the row under it out with the mouse and looks at the numbers: every included row
// shows its number in black, whatever cell was painted before it (the selected one, an excluded one).
TEST_F(FormularioDeConfiguracao, NumeroDeCadaItemIncluidoAparece) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabItens);
    ativa(f.get());
    TGradeItens* g = f->PaginaItens().Controles().GridItens;
    auto celula = [&](int Linha, int Coluna) { return g->visualRect(g->model()->index(Linha - 1, Coluna)); };
    // Item 3 out by a double click on its box; then the title of item 1 clicked.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula(linhaDe(3), ColIncluir).center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celula(linhaDe(3), ColIncluir).center());
    ASSERT_EQ(f->Dados().Celula(ColIncluir, linhaDe(3)), QStringLiteral("0"));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula(linhaDe(1), ColTituloPadrao).center());
    QApplication::processEvents();
    const QImage imagem = g->viewport()->grab().toImage();
    for (int linha = 1; linha <= int(f->Dados().Linhas.size()); ++linha) {
        if (g->isRowHidden(linha - 1)) continue;
        SCOPED_TRACE(linha);
        const bool incluido = f->Dados().Celula(ColIncluir, linha) == QLatin1String("1");
        ASSERT_EQ(f->Dados().Celula(ColItem, linha).isEmpty(), !incluido);
        if (incluido) {
            EXPECT_LT(maisEscuro(imagem, celula(linha, ColItem)), 60);
        }
    }
    f->hide();
}

// The row header that carries the rows for dragging shows every row's number whole, two digits as one.
TEST_F(FormularioDeConfiguracao, NumerosDasLinhasCabemNoCabecalho) {
    // A list as long as the program's: an item of every kind.
    novoPrograma();
    f = std::make_unique<TFormConfiguraRelatorio>(itens(), nullptr, [this](int tipo) {
        return NovoItem<tItemTexto>(itens(), QStringLiteral("Item %1").arg(tipo), tipo, CategoriaTexto, ModosID);
    });
    f->DefineJanelaPrincipal(&janela);
    f->resize(1000, 640);
    f->LeOpcoes();
    f->ListaDeItens().MontaGridItens(0, false, false);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabItens);
    QApplication::processEvents();
    TGradeItens* g = f->PaginaItens().Controles().GridItens;
    QHeaderView* h = g->verticalHeader();
    ASSERT_GE(g->rowCount(), 10);
    const QFontMetrics fm(h->font());
    for (int r = 0; r < g->rowCount(); ++r) {
        const QString numero = g->model()->headerData(r, Qt::Vertical).toString();
        ASSERT_EQ(numero, QString::number(r + 1));
        EXPECT_GE(h->width(), fm.horizontalAdvance(numero)) << numero.toStdString();
    }
    f->hide();
}

// Typing a filter and pressing Enter applies it (the dialog stays open); the button does the same.
TEST_F(FormularioDeConfiguracao, EnterNoFiltroAplicaOsFiltros) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabItens);
    ativa(f.get());
    QLineEdit* filtro = f->PaginaItens().Controles().EditFiltro;
    QTest::mouseClick(filtro, Qt::LeftButton);
    QTest::keyClicks(filtro, QStringLiteral("item 4"));
    TGradeItens* g = f->PaginaItens().Controles().GridItens;
    EXPECT_FALSE(g->isRowHidden(linhaDe(3) - 1)) << "typing alone filters nothing";
    QTest::keyClick(filtro, Qt::Key_Return);
    for (int r = 0; r < g->rowCount(); ++r) EXPECT_EQ(g->isRowHidden(r), r + 1 != linhaDe(44)) << r;
    EXPECT_TRUE(f->isVisible());
    // Emptying the box shows the rows again; Enter on the keypad applies as Return does.
    filtro->clear();
    EXPECT_FALSE(g->isRowHidden(linhaDe(3) - 1));
    QTest::keyClicks(filtro, QStringLiteral("ITEM 3"));
    QTest::keyClick(filtro, Qt::Key_Enter, Qt::KeypadModifier);
    for (int r = 0; r < g->rowCount(); ++r) EXPECT_EQ(g->isRowHidden(r), r + 1 != linhaDe(3)) << r;
    f->hide();
}

// The first time the dialog shows its items, the two titles share the width the three narrow columns leave: both
// are in view, with no horizontal scroll bar.
TEST_F(FormularioDeConfiguracao, TitulosCabemNaPrimeiraVez) {
    TGravadorJanelas gravador;
    int padrao = 0, usuario = 0, vista = 0;
    bool rolagem = true;
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        QApplication::processEvents();
        TGradeItens* g = d.PaginaItens().Controles().GridItens;
        padrao = g->columnWidth(ColTituloPadrao);
        usuario = g->columnWidth(ColTitulo);
        vista = g->viewport()->width();
        rolagem = g->horizontalScrollBar()->isVisible();
        QTest::mouseClick(d.Controles().SBCancela, Qt::LeftButton);
    });
    f->ConfiguraRelatorio(nullptr);
    EXPECT_GT(vista, 300);
    EXPECT_LE(40 + 50 + 50 + padrao + usuario, vista + 1);
    EXPECT_GE(40 + 50 + 50 + padrao + usuario, vista - 2);
    EXPECT_LE(std::abs(padrao - usuario), 1);
    EXPECT_FALSE(rolagem);
}

// "Incluir no relatório" and "Retirar do relatório" are offered one at a time, by the current row: the one that
// applies shows, enabled; the other is not there.
TEST_F(FormularioDeConfiguracao, IncluirERetirarUmDeCadaVez) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabItens);
    ativa(f.get());
    const tPaginaItens::tControles& c = f->PaginaItens().Controles();
    QToolButton *incluir = nullptr, *retirar = nullptr;
    for (QToolButton* b : f->findChildren<QToolButton*>()) {
        if (b->defaultAction() == c.ActIncluir) incluir = b;
        if (b->defaultAction() == c.ActRetirar) retirar = b;
    }
    ASSERT_TRUE(incluir && retirar);
    TGradeItens* g = c.GridItens;
    const QRect titulo = g->visualRect(g->model()->index(linhaDe(7) - 1, ColTituloPadrao));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, titulo.center());
    QApplication::processEvents();
    EXPECT_FALSE(incluir->isVisible());
    EXPECT_TRUE(retirar->isVisible());
    EXPECT_TRUE(retirar->isEnabled());
    QTest::mouseClick(retirar, Qt::LeftButton);
    EXPECT_EQ(f->Dados().Celula(ColIncluir, linhaDe(7)), QStringLiteral("0"));
    QApplication::processEvents();
    EXPECT_TRUE(incluir->isVisible());
    EXPECT_TRUE(incluir->isEnabled());
    EXPECT_FALSE(retirar->isVisible());
    QTest::mouseClick(incluir, Qt::LeftButton);
    EXPECT_EQ(f->Dados().Celula(ColIncluir, linhaDe(7)), QStringLiteral("1"));
    f->hide();
}

// The summary, header and footer of an opened project differ from the user's templates. "Alterar resumo técnico",
// something typed, "Cancelar" with the mouse: the three are the project's again, not the templates'; confirmed,
// the summary is what was typed.
TEST_F(FormularioDeConfiguracao, CancelarResumoTecnicoDeixaOsTextosDoProjeto) {
    TGravadorJanelas gravador;
    auto poe = [](QTextDocument* d, const QString& texto) {
        d->clear();
        QTextCursor(d).insertText(texto);
    };
    // The templates the program reads at every reading of the options.
    poe(f->Cfg().ResumoTecnico.corpo(), QStringLiteral("Resumo do modelo"));
    poe(f->Cfg().CabecalhoERodape.cabecalho(), QStringLiteral("Cabeçalho do modelo"));
    poe(f->Cfg().CabecalhoERodape.rodape(), QStringLiteral("Rodapé do modelo"));
    PorDentro(*f).GravaOpcoes();
    ASSERT_TRUE(arquivo(QStringLiteral("Resumo técnico Orvan Vivo.ztx")).contains(QStringLiteral("Resumo do modelo")));
    // The project read from its file.
    poe(f->Cfg().ResumoTecnico.corpo(), QStringLiteral("Resumo do projeto"));
    poe(f->Cfg().CabecalhoERodape.cabecalho(), QStringLiteral("Cabeçalho do projeto"));
    poe(f->Cfg().CabecalhoERodape.rodape(), QStringLiteral("Rodapé do projeto"));
    auto textos = [&] {
        return (QStringList{f->Cfg().ResumoTecnico.corpo()->toPlainText(),
                            f->Cfg().CabecalhoERodape.cabecalho()->toPlainText(),
                            f->Cfg().CabecalhoERodape.rodape()->toPlainText()})
            .join(QLatin1Char('|'))
            .toStdString();
    };
    const std::string projeto = textos();
    for (bool confirma : {false, true}) {
        SCOPED_TRACE(confirma);
        gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
            escreve(d.PaginaResumoTecnico().Controles().WPResumoTecnico, QStringLiteral("Novo "));
            QTest::mouseClick(confirma ? d.Controles().SBConfirma : d.Controles().SBCancela, Qt::LeftButton);
        });
        EXPECT_EQ(f->EditaResumoTecnico(), confirma ? 1 : mrCancel);
        if (confirma) {
            EXPECT_EQ(textos(), "Novo " + projeto);
        } else {
            EXPECT_EQ(textos(), projeto);
        }
    }
}

// Each program holds report windows of its own: two side by side have two forms, two item dialogs and two file
// dialogs and two chart hosts, each form on its program's state, and what is typed into one form's summary reaches that
// state alone. Asked again, a holder gives the same window; its windows go with it, the other program's stay.
TEST_F(FormularioDeConfiguracao, CadaProgramaTemAsSuasJanelas) {
    tPrograma outro{modoDoPrograma};
    LigaContextoDosItensDeTeste(outro.itens);
    const auto sobre = [](tContextoDosItens& Itens) {
        return [&Itens](const std::function<void()>& Passo) {
            return new TFormConfiguraRelatorio(Itens, nullptr, {}, Passo);
        };
    };
    auto deste = std::make_unique<TJanelasDoRelatorio>(sobre(itens()));
    TJanelasDoRelatorio doOutro(sobre(outro.itens));
    EXPECT_EQ(deste->FormularioExistente(), nullptr) << "made before its first use";
    EXPECT_EQ(deste->DialogoDoItemExistente(), nullptr) << "made before its first use";

    TFormConfiguraRelatorio& primeiro = deste->Formulario();
    TFormConfiguraRelatorio& segundo = doOutro.Formulario();
    ASSERT_NE(&primeiro, &segundo);
    EXPECT_EQ(&deste->Formulario(), &primeiro);
    EXPECT_EQ(&primeiro.EstadoDoRelatorio(), static_cast<tEstadoDoRelatorio*>(&estado()));
    EXPECT_EQ(&segundo.EstadoDoRelatorio(), static_cast<tEstadoDoRelatorio*>(&outro.estado));
    TFConfiguraItemRelatorio& dialogo = deste->DialogoDoItem();
    ASSERT_NE(&dialogo, &doOutro.DialogoDoItem());
    EXPECT_NE(&deste->Arquivos(), &doOutro.Arquivos());
    EXPECT_NE(&deste->HospedeiroDoGrafico(), &doOutro.HospedeiroDoGrafico());
    // Each item dialog follows its own program's form and items.
    EXPECT_EQ(dialogo.FormRelatorio(), &primeiro);
    EXPECT_EQ(doOutro.DialogoDoItem().FormRelatorio(), &segundo);
    EXPECT_EQ(doOutro.DialogoDoItem().ContextoDosItens(), &outro.itens);

    primeiro.DefineJanelaPrincipal(&janela);
    segundo.DefineJanelaPrincipal(&janela);
    estado().ConfiguracaoRelatorio.ResumoTecnico.corpo()->setPlainText(QStringLiteral("Resumo do primeiro"));
    outro.estado.ConfiguracaoRelatorio.ResumoTecnico.corpo()->setPlainText(QStringLiteral("Resumo do segundo"));
    EditorRico* e = segundo.PaginaResumoTecnico().Controles().WPResumoTecnico;
    EXPECT_EQ(e->document()->toPlainText(), QStringLiteral("Resumo do segundo"));
    escreve(e, QStringLiteral("Novo "));
    EXPECT_EQ(outro.estado.ConfiguracaoRelatorio.ResumoTecnico.textoPlano(), QStringLiteral("Novo Resumo do segundo"));
    EXPECT_EQ(estado().ConfiguracaoRelatorio.ResumoTecnico.textoPlano(), QStringLiteral("Resumo do primeiro"));

    const QPointer<TFormConfiguraRelatorio> formDeste = &primeiro;
    const QPointer<TFConfiguraItemRelatorio> dialogoDeste = &dialogo;
    const QPointer<TFArquivos> arquivosDeste = &deste->Arquivos();
    const QPointer<TFormChart> hospedeiroDeste = &deste->HospedeiroDoGrafico();
    deste.reset();
    EXPECT_TRUE(formDeste.isNull());
    EXPECT_TRUE(dialogoDeste.isNull());
    EXPECT_TRUE(arquivosDeste.isNull());
    EXPECT_TRUE(hospedeiroDeste.isNull());
    EXPECT_NE(doOutro.HospedeiroDoGrafico().Controles().ImagemChart, nullptr);
    EXPECT_EQ(doOutro.FormularioExistente(), &segundo);
    EXPECT_EQ(doOutro.DialogoDoItem().FormRelatorio(), &segundo);
}

// A form made by itself (a check's, a tool's) has an item dialog and file dialogs of its own, which follow it and
// go with it.
TEST_F(FormularioDeConfiguracao, FormularioSozinhoTemJanelasProprias) {
    TJanelasDoRelatorio& janelas = PorDentro(*f).Janelas();
    EXPECT_EQ(&PorDentro(*f).Janelas(), &janelas);
    EXPECT_EQ(janelas.FormularioExistente(), f.get());
    EXPECT_EQ(janelas.DialogoDoItem().FormRelatorio(), f.get());
    const QPointer<TFConfiguraItemRelatorio> dialogo = &janelas.DialogoDoItem();
    const QPointer<TFArquivos> arquivos = &janelas.Arquivos();
    f.reset();
    EXPECT_TRUE(dialogo.isNull());
    EXPECT_TRUE(arquivos.isNull());
}
