// The processor window's upper tool bars: which buttons each page shows and what drops down from them, the
// report page's export button following the report's mode, the export drop-down's order and place, a drop-down
// item running its command, and the main menu's open item still a command (not the recent list).
#include "base/ui/QvEstiloDoMenu.h"
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/RelogioDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/ui/ZQImprimeItem.h"
#include "platform/processos/AreaDeTransferencia.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// A shown window on the database "Ficha", wide enough for every button of the upper row.
struct JanelaAberta {
    krqteste::InstalacaoDoKRQ inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j{contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador}};
    JanelaAberta() {
        j.FormActivate();
        // Kept off the small test screen, which would narrow the window and fold buttons into the extension menus.
        j.setAttribute(Qt::WA_DontShowOnScreen);
        j.resize(1280, 860);
        j.show();
        assenta();
    }
    ~JanelaAberta() { j.close(); }
    // The idle cycle, then the tool bars laid out again for what it changed.
    void assenta() {
        j.ActionListMainBDUpdate();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    void pagina(int p) {
        krqteste::MostraPagina(j, p);
        assenta();
    }
    QToolButton* botao(const char* nome) { return j.findChild<QToolButton*>(QLatin1String(nome)); }
};

using C = tComandoKRQ;

// The menu's entries, a separator as none.
QList<const QAction*> entradasDoMenu(const QMenu* m) {
    QList<const QAction*> r;
    for (const QAction* a : m->actions()) r << (a->isSeparator() ? nullptr : a);
    return r;
}

// Opens the menu where it stands and clicks the item, as the user does.
void clicaNoItem(QMenu* menu, QAction* item) {
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(menu->actions().contains(item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

} // namespace

TEST(BarraSuperior, BotoesEMenusPorPagina) {
    JanelaAberta w;
    struct Caso {
        const char* botao;
        bool visivel[3];
        const char* menu[3]; // the button's drop-down per page; empty: none
    };
    const Caso casos[] = {
        {"BtnInfoDados", {true, true, true}, {"", "", ""}},
        {"ToolButtonAbrir", {true, true, true}, {"PopBancosRecentes", "PopBancosRecentes", "PopBancosRecentes"}},
        {"ToolButtonFechar", {true, true, true}, {"", "", ""}},
        {"ToolButtonCopiar", {true, true, true}, {"PopMenuCopy", "PopMenuCopy", ""}},
        {"ToolButtonColar", {true, true, false}, {"PopupMenuPaste", "PopupMenuPaste", "PopupMenuPaste"}},
        {"ToolButtonDesfazer", {false, false, true}, {"", "", ""}},
        {"ToolButtonRefazer", {false, false, true}, {"", "", ""}},
        {"TollBtnPost", {true, true, false}, {"", "", ""}},
        {"TollBtnRestaurarRegistro", {true, true, false}, {"", "", ""}},
        {"ToolButtonExportar", {true, true, true}, {"PopupMenuExport", "PopupMenuExport", "PopupMenuExport"}},
        {"ToolButtonTabelas", {true, true, true}, {"", "", ""}},
        {"ToolButtonUsarFontesEspeciais", {true, true, true}, {"", "", ""}},
        {"ToolButtonAspecto", {true, true, true}, {"", "", ""}},
        {"ToolButtonConfiguraRelatorio", {true, true, true}, {"PopRelatorio", "PopRelatorio", "PopRelatorio"}},
        {"ToolButtonImprimir", {true, true, true}, {"PopupMenuImpressao", "PopupMenuImpressao", "PopupMenuImpressao"}},
        {"ToolButtonExport", {false, false, true}, {"", "", ""}},
    };
    // The window opens on the grid page without a page change: the first round sees what it starts with, the
    // copy drop-down's record item named as the grid page names it; the whole-record command keeps its name.
    EXPECT_EQ(SemAcelerador(krqteste::AcaoDoComando(w.j, tComandoKRQ::ActDemoCopiarRegistro)->text()),
              QStringLiteral("Copiar registro selecionado (apenas campos visíveis)"));
    EXPECT_EQ(SemAcelerador(krqteste::AcaoDoComando(w.j, tComandoKRQ::ActCopiarRegistro)->text()),
              QStringLiteral("Copiar registro selecionado (todos os campos)  "));
    for (int p : {pgPlanilha, pgFichas, pgRelatorio, pgPlanilha}) {
        w.pagina(p);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.botao) + " na página " + std::to_string(p));
            QToolButton* b = w.botao(c.botao);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->isVisible(), c.visivel[p]);
            const QString menu = QString::fromUtf8(c.menu[p]);
            EXPECT_EQ(b->menu() ? b->menu()->objectName() : QString(), menu);
            EXPECT_EQ(b->popupMode(), menu.isEmpty() ? QToolButton::DelayedPopup : QToolButton::MenuButtonPopup);
            // A shown button has a picture, never a caption standing in for one.
            if (c.visivel[p]) {
                EXPECT_FALSE(b->icon().isNull());
            }
        }
        const QWidget* alinhamento = w.j.findChild<QWidget*>(QStringLiteral("PanelAlinhamento"));
        ASSERT_TRUE(alinhamento);
        EXPECT_EQ(alinhamento->isVisible(), p == pgPlanilha);
    }
    // The drop-downs hang on the buttons: a command carrying a menu would turn its main-menu item into a
    // sub-menu that can no longer be chosen.
    for (QToolBar* barra : w.j.findChildren<QToolBar*>())
        for (QAction* a : barra->actions()) EXPECT_FALSE(a->menu()) << a->objectName().toStdString();
}

// The report page's export button runs the Word export of the mode shown, and it alone (more than one command
// on a button would make a menu of them).
TEST(BarraSuperior, ExportacaoDoRelatorioSegueOModo) {
    JanelaAberta w;
    QToolButton* b = w.j.Controles().ToolButtonExport;
    EXPECT_FALSE(b->defaultAction());
    w.pagina(pgRelatorio);
    ASSERT_TRUE(w.j.Controles().AbaRelatorio);
    const struct {
        int modo;
        tComandoKRQ comando;
    } casos[] = {{1, C::ActExportaFichasWord}, {0, C::ActExportaTabelaWord}, {1, C::ActExportaFichasWord}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        krqteste::MostraPagina(*w.j.Controles().AbaRelatorio->Controles().TabControlModoRelatorio, c.modo);
        w.assenta();
        EXPECT_EQ(b->defaultAction(), krqteste::AcaoDoComando(w.j, c.comando));
        EXPECT_EQ(b->actions().size(), 1);
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->isEnabled());
    }
    w.pagina(pgFichas);
    EXPECT_FALSE(b->defaultAction());
    EXPECT_TRUE(b->actions().isEmpty());
    EXPECT_FALSE(b->isVisible());
}

// The export command opens its drop-down just below its button's left edge, and the drop-down lists the
// hand-over, the statistics file and the table exports, then the record-sheet exports.
TEST(BarraSuperior, MenuDeExportacaoEmOrdemSobOBotao) {
    JanelaAberta w;
    auto acoes = [&w](std::initializer_list<std::optional<tComandoKRQ>> comandos) {
        QList<const QAction*> r;
        for (const std::optional<tComandoKRQ>& c : comandos) r << (c ? krqteste::AcaoDoComando(w.j, *c) : nullptr);
        return r;
    };
    constexpr std::nullopt_t separador = std::nullopt;
    EXPECT_EQ(entradasDoMenu(w.j.Controles().PopupMenuExport),
              acoes({C::ActExportaOrvan, separador, C::ActGravaArquivoOrvan, C::ActExportaTabelaWord,
                     C::ActExportaPlanilhaTXT, separador, C::ActExportaFichasWord, C::ActExportaFichaTXT}));
    QToolButton* b = w.botao("ToolButtonExportar");
    ASSERT_TRUE(b && b->isVisible());
    krqteste::Executa(w.j, tComandoKRQ::ActExportaDados);
    EXPECT_TRUE(w.j.Controles().PopupMenuExport->isVisible());
    EXPECT_EQ(w.j.Controles().PopupMenuExport->pos(), b->mapToGlobal(QPoint(0, b->height())));
    w.j.Controles().PopupMenuExport->close();

    EXPECT_EQ(entradasDoMenu(w.j.Controles().PopMenuCopy),
              acoes({C::ActCopiar, C::ActDemoCopiarRegistro, C::ActCortarRegistro}));
    EXPECT_EQ(entradasDoMenu(w.j.Controles().PopupMenuPaste),
              acoes({C::ActColar, C::ActDemoColarRegistroSelecionado, C::ActDemoColarNovoRegistro}));
    EXPECT_EQ(entradasDoMenu(w.j.Controles().PopRelatorio),
              acoes({C::ActionConfiguraRelatorio, C::ActConfiguraCabecalhoERodape, C::ActReguaRelatorio}));
    EXPECT_EQ(entradasDoMenu(w.j.Controles().PopupMenuImpressao),
              acoes({C::ActImprimeFichas, C::ActImprimeTabela, C::ActImprimirFichaAtual, C::ActImprimeFichaEmBranco}));
}

// An item chosen in a drop-down runs its command: the record copy puts the record on the clipboard, the blank
// sheets open the print window.
TEST(BarraSuperior, ItemDoMenuRodaOComando) {
    JanelaAberta w;
    QApplication::clipboard()->clear();
    // The window follows the clipboard as it changes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.j.Registros().RegistroNaAreaDeTransferencia(); }, 5000));
    clicaNoItem(w.botao("ToolButtonCopiar")->menu(), krqteste::AcaoDoComando(w.j, tComandoKRQ::ActDemoCopiarRegistro));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.j.Registros().RegistroNaAreaDeTransferencia(); }, 5000));
    QByteArray copiado;
    LeDaAreaDeTransferencia(FormatoDeRegistrosDoKRQ(), copiado);
    EXPECT_TRUE(copiado.startsWith("[REG_NUM]=")) << copiado.left(40).toStdString();
    w.assenta();
    EXPECT_TRUE(w.botao("ToolButtonColar")->menu()->actions().at(1)->isEnabled());

    QString janela;
    w.g.Roteiros << RoteiroDe<TFormImprimeItem>([&janela](TFormImprimeItem& f) {
        janela = f.windowTitle();
        f.reject();
    });
    clicaNoItem(w.botao("ToolButtonImprimir")->menu(),
                krqteste::AcaoDoComando(w.j, tComandoKRQ::ActImprimeFichaEmBranco));
    EXPECT_EQ(w.g.JanelasModais, 1);
    EXPECT_EQ(janela, QStringLiteral(" Imprimir ficha em branco"));
}

// The open command keeps its place in the main menu as a command: chosen there, it offers the selection dialog;
// the recent databases drop down from its tool button only.
TEST(BarraSuperior, AbrirNoMenuPrincipalContinuaComando) {
    krqteste::InstalacaoDoKRQ inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    QString titulo;
    g.Roteiros << [&titulo](QDialog& d) {
        titulo = d.windowTitle();
        d.reject();
    };
    QMenu* bancos = nullptr;
    for (QAction* a : j.Controles().MainMenuKRQ->actions())
        if (a->text() == QStringLiteral("    &Bancos de dados   ")) bancos = a->menu();
    ASSERT_TRUE(bancos);
    clicaNoItem(bancos, krqteste::AcaoDoComando(j, tComandoKRQ::ActAbrirBD));
    EXPECT_EQ(g.JanelasModais, 1);
    EXPECT_EQ(titulo, QStringLiteral("Selecionar Banco de dados"));
    auto* abrir = j.findChild<QToolButton*>(QStringLiteral("ToolButtonAbrir"));
    ASSERT_TRUE(abrir);
    EXPECT_EQ(abrir->menu(), j.Controles().PopBancosRecentes);
}

// The clock writes the minute with two digits and its blinking colon falls on the blanks between the hour and the
// minute, never on their digits, whatever the widths of the digits in the label's font.
TEST(BarraSuperior, RelogioComDoisPontosEntreHoraEMinuto) {
    JanelaAberta w;
    // The window's own clock would write the real time over the one each case sets while the layout settles.
    w.j.Controles().TimerRelogio->stop();
    const struct {
        int hora, minuto, segundo;
        const char* texto;
        bool pontos;
    } casos[] = {{21, 0, 0, "21  00", true}, {9, 5, 1, " 9  05", false},  {23, 59, 58, "23  59", true},
                 {0, 0, 2, " 0  00", true},  {11, 11, 4, "11  11", true}, {10, 48, 3, "10  48", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        w.j.Relogio().Mostra(QDateTime(QDate(2026, 12, 14), QTime(c.hora, c.minuto, c.segundo)));
        w.assenta();
        QLabel* hora = w.j.Controles().LabelHora;
        QLabel* pontos = w.j.Controles().LabelPontos;
        EXPECT_EQ(hora->text(), QLatin1String(c.texto));
        EXPECT_EQ(pontos->isVisible(), c.pontos);
        ASSERT_EQ(pontos->parentWidget(), hora->parentWidget());
        // Where the label draws its text: the hour's digits end at a, the minute's begin at b.
        const QFontMetrics fm(hora->font());
        const int x0 = hora->x() + hora->contentsRect().left();
        const int a = x0 + fm.horizontalAdvance(hora->text().left(2));
        const int b = x0 + fm.horizontalAdvance(hora->text().left(4));
        const QRect dois = QFontMetrics(pontos->font()).boundingRect(pontos->text());
        const int esquerda = pontos->x() + pontos->contentsRect().left() + dois.left();
        EXPECT_GE(esquerda, a);
        EXPECT_LE(esquerda + dois.width(), b);
        EXPECT_EQ(pontos->y(), hora->y());
    }
}
