// The database closed from the main menu leaves nothing of it shown in the window, whichever page was showing:
// not the description of the column last entered, nor the report's page in the status bar, the counters, the
// record sheets, the name or the title. The database opened next shows its own descriptions.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace krqteste;

namespace {

const QString DicaDaFicha = QStringLiteral("Dica do endereço");
const QString DicaDoOutro = QStringLiteral("Dica do outro banco");

// A second database, "Outro": the structure of "Ficha" with another description of its address field, and a
// table of its own ("Outra 0", "Outra 1").
void registraOutroBanco(Pasta& p) {
    QFile original(p.dados + "FICHA.TAB");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray texto = original.readAll();
    ASSERT_TRUE(texto.contains(ParaWindows1252(DicaDaFicha)));
    texto.replace(ParaWindows1252(DicaDaFicha), ParaWindows1252(DicaDoOutro));
    QFile copia(p.dados + "OUTRO.TAB");
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(texto);
    copia.close();
    T_DBF t;
    QString erro;
    ASSERT_TRUE(t.CriaTabela(p.dados + "OUTRO.DB", ColunasDosCampos(p.Campos), &erro)) << erro.toStdString();
    TTabelaParadox tab;
    ASSERT_TRUE(tab.Abre(p.dados + "OUTRO.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
    for (int i = 0; i < 2; ++i) {
        TRegistroParadox r(tab.Campos().size());
        r[1] = true;
        r[size_t(tab.IndiceDoCampo("ALFA0000"))] = QStringLiteral("Outra %1").arg(i);
        ASSERT_TRUE(tab.Insere(r, &erro)) << erro.toStdString();
    }
    ASSERT_TRUE(tab.Grava(&erro)) << erro.toStdString();
    ASSERT_TRUE(RegistraNoRegistro(*p.registro, "Outro", "OUTRO.DB"));
}

struct Janela : JanelaNaFicha {
    Janela() : JanelaNaFicha(3, [](Pasta& p) { registraOutroBanco(p); }) {}
    void clicaNaCelula(int linha, const char* campo) {
        TDBPlanilha& grade = *c().GridDados;
        const int coluna = grade.Dados().IndiceDoCampo(QLatin1String(campo));
        ASSERT_GE(coluna, 0) << campo;
        const QModelIndex i = grade.model()->index(linha, coluna);
        grade.scrollTo(i);
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(i).center());
        ocioso();
    }
    // A command of the menu "Bancos de dados" chosen with the mouse, as a user does.
    void escolheNoMenu(tComandoKRQ comando) {
        QMenuBar* barra = j->menuBar();
        QMenu* menu = nullptr;
        for (QAction* m : barra->actions())
            if (m->menu() && SemAcelerador(m->text()).trimmed() == "Bancos de dados") menu = m->menu();
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QAction* item = AcaoDoComando(*j, comando);
        ASSERT_TRUE(menu->actions().contains(item));
        ASSERT_TRUE(item->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        // The offscreen platform leaves the closed menu the active window; a window system gives it back.
        j->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(j.get()));
        ocioso();
    }
    // Every text the window shows now: its title, its shown labels, buttons and edits, and the status bar's
    // panels that have a width.
    QStringList textosMostrados() const {
        QStringList t{j->windowTitle()};
        for (const QLabel* l : j->findChildren<QLabel*>())
            if (l->isVisible()) t << l->text();
        for (const QAbstractButton* b : j->findChildren<QAbstractButton*>()) {
            const auto* f = qobject_cast<const QToolButton*>(b);
            if (b->isVisible() && (!f || f->toolButtonStyle() != Qt::ToolButtonIconOnly)) t << b->text();
        }
        for (const QLineEdit* e : j->findChildren<QLineEdit*>())
            if (e->isVisible()) t << e->text();
        for (const QPlainTextEdit* e : j->findChildren<QPlainTextEdit*>())
            if (e->isVisible()) t << e->toPlainText();
        const TStatusBar& barra = *c().StatusBar;
        for (int i = 0; i < barra.NumeroDePaineis(); ++i)
            if (barra.LarguraDoPainel(i) > 0) t << barra.TextoDoPainel(i);
        t.removeAll(QString());
        return t;
    }
    // The shown texts that hold one of the marks.
    QStringList mostradosCom(const QStringList& marcas) const {
        QStringList r;
        for (const QString& texto : textosMostrados())
            for (const QString& m : marcas)
                if (texto.contains(m)) r << QStringLiteral("«%1» em «%2»").arg(m, texto.left(80));
        return r;
    }
};

// What a user sees of the database "Ficha" while it is open: its name, a description, a record's value, the
// record and field counters and the report's page indicator.
const QStringList MarcasDaFicha = {QStringLiteral("Ficha"), DicaDaFicha,
                                   QStringLiteral("Rua "),  QStringLiteral("registro"),
                                   QStringLiteral("campo"), QStringLiteral("Página ")};

} // namespace

// A cell of the address column clicked shows its description under the pages; the database closed from the menu
// on each page takes it away with everything else of the database; the next one opened shows its own.
TEST(BancoFechadoNaJanela, NadaDoBancoFicaMostradoAposFecharPeloMenu) {
    struct Caso {
        const char* nome;
        int pagina;
        // What the page shows of the database before it is closed, besides the description.
        QStringList mostrado;
    };
    const Caso casos[] = {
        {"planilha", pgPlanilha, {QStringLiteral("3 registros selecionados")}},
        {"fichas", pgFichas, {QStringLiteral("Rua 0"), QStringLiteral("campos")}},
        {"relatório", pgRelatorio, {QStringLiteral("Página 1 de ")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Janela w;
        // Another column first, so that the address column is entered by the click.
        w.clicaNaCelula(1, "REAL0002");
        w.clicaNaCelula(0, "ALFA0000");
        EXPECT_EQ(w.c().PainelMensagens->text().trimmed(), DicaDaFicha);
        EXPECT_TRUE(w.c().PainelMensagens->isVisible());
        if (caso.pagina != pgPlanilha) w.pagina(caso.pagina);
        if (::testing::Test::HasFatalFailure()) return;
        for (const QString& m : caso.mostrado)
            EXPECT_FALSE(w.mostradosCom({m}).isEmpty())
                << m.toStdString() << ": " << w.textosMostrados().join('|').toStdString();

        w.escolheNoMenu(tComandoKRQ::ActFecharBandoDeDados);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_FALSE(w.j->TabelaAberta());
        EXPECT_TRUE(w.g.Mensagens.isEmpty()) << w.g.Textos().join('|').toStdString();
        EXPECT_EQ(w.mostradosCom(MarcasDaFicha).join('\n').toStdString(), "");
        EXPECT_EQ(w.c().PainelMensagens->text(), QString());
        EXPECT_EQ(w.c().LNomebancoDeDados->text(), QStringLiteral("Nenhum banco de dados"));

        w.abre(QStringLiteral("Outro"));
        if (::testing::Test::HasFatalFailure()) return;
        w.clicaNaCelula(1, "REAL0002");
        w.clicaNaCelula(0, "ALFA0000");
        EXPECT_EQ(w.c().PainelMensagens->text().trimmed(), DicaDoOutro);
        EXPECT_EQ(
            w.mostradosCom({DicaDaFicha, QStringLiteral("Rua "), QStringLiteral("Página ")}).join('\n').toStdString(),
            "");
    }
}

// Another database opened over the one whose column was entered: the line under the pages shows the description
// of the new grid's current column (the record number's has none), not the one of the database that went.
TEST(BancoFechadoNaJanela, OutroBancoAbertoMostraAsSuasDescricoes) {
    Janela w;
    w.clicaNaCelula(1, "REAL0002");
    w.clicaNaCelula(0, "ALFA0000");
    ASSERT_EQ(w.c().PainelMensagens->text().trimmed(), DicaDaFicha);
    w.abre(QStringLiteral("Outro"));
    if (::testing::Test::HasFatalFailure()) return;
    const TDBPlanilha& grade = *w.c().GridDados;
    EXPECT_EQ(w.c().PainelMensagens->text(),
              grade.Dados().ComentarioDoCampo(grade.Dados().CampoDaColuna(grade.currentIndex().column())));
    EXPECT_EQ(w.mostradosCom({DicaDaFicha, QStringLiteral("Rua ")}).join('\n').toStdString(), "");
    w.clicaNaCelula(0, "ALFA0000");
    EXPECT_EQ(w.c().PainelMensagens->text().trimmed(), DicaDoOutro);
}

// Ctrl+F4 on the record-sheet page: the sheets' four movement buttons go with the database, and come back on that
// page of the next one opened.
TEST(BancoFechadoNaJanela, BotoesDasFichasSaemComOBancoFechadoPorCtrlF4) {
    JanelaNaFicha w;
    auto* barra = w.j->findChild<QToolBar*>(QStringLiteral("ToolBarMovimentaFormulario"));
    ASSERT_NE(barra, nullptr);
    EXPECT_FALSE(barra->isVisible());
    w.pagina(pgFichas);
    ASSERT_TRUE(barra->isVisible());
    QTest::keyClick(w.j.get(), Qt::Key_F4, Qt::ControlModifier);
    w.ocioso();
    ASSERT_FALSE(w.j->TabelaAberta());
    EXPECT_FALSE(barra->isVisible());
    w.abre(QStringLiteral("Ficha"));
    EXPECT_FALSE(barra->isVisible());
    w.pagina(pgFichas);
    EXPECT_TRUE(barra->isVisible());
}
