// The owner-drawn menus of the three programs, drawn offscreen: the names in bold blue (each program's list),
// the item images, the ticks from the image list, and the re-opening of a menu after an option was chosen.
#include "base/ui/QvEstiloDoMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A 16 by 16 square of one plain colour lets a drawn image be recognised in the menu just by
// counting pixels, at most 256 of them when it is drawn unscaled.
QPixmap solida(const QColor& cor) {
    QPixmap p(16, 16);
    p.fill(cor);
    return p;
}

// Compares channel by channel with the limit included, and ignores alpha. With a tolerance of 30,
// Azul (0, 63, 230) still matches (30, 93, 200), but not (31, 63, 230).
bool perto(const QColor& a, const QColor& b, int tolerancia) {
    return std::abs(a.red() - b.red()) <= tolerancia && std::abs(a.green() - b.green()) <= tolerancia &&
           std::abs(a.blue() - b.blue()) <= tolerancia;
}

// The rectangle is clipped to the image before the scan, so one lying partly or wholly outside
// gives a smaller count or 0 instead of reading pixels that do not exist. QRect's right() and
// bottom() are the last column and row inside it, hence the inclusive loops.
int pixeisDaCor(const QImage& imagem, const QRect& r, const QColor& cor, int tolerancia = 0) {
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(imagem.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(imagem.width() - 1, r.right()); ++x)
            if (perto(imagem.pixelColor(x, y), cor, tolerancia)) ++n;
    return n;
}

// The leftmost column of a colour inside a rectangle; -1 when absent.
int primeiraColuna(const QImage& imagem, const QRect& r, const QColor& cor) {
    // Columns form the outer loop, so the first match is the leftmost one whatever its row. The
    // colour must be equal exactly, and the rectangle is not clipped here, so it has to lie inside
    // the image.
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (imagem.pixelColor(x, y) == cor) return x;
    return -1;
}

// Text is smoothed at the edges of its letters, which blends this blue with the background. The
// tests therefore look for it with a tolerance of 30, while the solid images are matched exactly.
const QColor Azul(0, 63, 230);
const QColor Magenta(255, 0, 255);
// Marks of the image list, each of a colour of its own: radio, spare, tick, greyed tick.
const QList<QPixmap>& Marcas() {
    // Built on the first call and not when the program loads, because a QPixmap needs the
    // application object to exist already. Being static, the list also keeps the address handed to
    // InstalaMenuDesenhado valid until the program ends.
    static const QList<QPixmap> m = {solida(Qt::red), solida(Qt::cyan), solida(Qt::green), solida(Qt::yellow)};
    return m;
}

// Each test gets a new window and a menu hung on its bar, so no style or item passes from one test
// to the next. The order is: add the items, call desenho, then look for colours inside the
// rectangle of each item.
struct MenuDesenhado : ::testing::Test {
    QMainWindow janela;
    QMenu* menu = nullptr;

    QAction* item(const char* legenda, bool habilitado = true) {
        QAction* a = menu->addAction(QString::fromUtf8(legenda));
        a->setEnabled(habilitado);
        return a;
    }
    // Installs the drawing on the bar, lets the menu take the size its items need and renders it
    // without popping it up. The tests that call it read actionGeometry afterwards, so that the
    // rectangles belong to the same layout as the pixels.
    QImage desenho(const TNomesDestacados& nomes) {
        InstalaMenuDesenhado(janela.menuBar(), &Marcas(), nomes);
        menu->adjustSize();
        return menu->grab().toImage();
    }
    void SetUp() override { menu = janela.menuBar()->addMenu(QStringLiteral("    K.R.Q. Vivo    ")); }
};

} // namespace

// One caption per row is searched with the three lists, and the row holds the name each list
// should pick. "Q.L.M. Vivo", for instance, is picked by one list only, while "Orvan Vivo" is
// picked by all three.
TEST(NomesDestacados, CadaProgramaComSeusNomes) {
    struct Caso {
        const char* legenda;
        const char *orvan, *krq, *qlm;
    };
    const Caso casos[] = {
        {"Ativar o módulo de estatística do Orvan Vivo", "Orvan Vivo", "Orvan Vivo", "Orvan Vivo"},
        {"Sobre a Zuno Rovurivazur", "Zuno Rovurivazur", "Zuno Rovurivazur", "Zuno Rovurivazur"},
        {"Sobre o K.R.Q. Vivo", "", "K.R.Q. Vivo", "K.R.Q. Vivo"},
        {"Atualizar para versão mais recente do Q.L.M. Vivo", "", "", "Q.L.M. Vivo"},
        {"Ativar o Gerador de Bancos de Dados", "Gerador de Bancos de Dados", "Gerador de Bancos de Dados",
         "Gerador de Bancos de Dados"},
        // The full name wins over the short one, and the suite's name over the others.
        {"K.R.Q. Vivo - Processador de Bancos de Dados", "Processador de Bancos de Dados",
         "Processador de Bancos de Dados", "Processador de Bancos de Dados"},
        {"Enviar dados do K.R.Q. Vivo para Orvan Vivo", "Orvan Vivo", "Orvan Vivo", "Orvan Vivo"},
        {"Sair", "", "", ""},
    };
    for (const Caso& c : casos) {
        // The three checks sit on the same lines for each row, so the caption is what tells which
        // row failed.
        SCOPED_TRACE(c.legenda);
        const QString l = QString::fromUtf8(c.legenda);
        EXPECT_EQ(PalavraDestacada(l, NomesDestacadosDoOrvan()), QString::fromUtf8(c.orvan));
        EXPECT_EQ(PalavraDestacada(l, NomesDestacadosDoKRQ()), QString::fromUtf8(c.krq));
        EXPECT_EQ(PalavraDestacada(l, NomesDestacadosDoQLM()), QString::fromUtf8(c.qlm));
    }
}

// Only the first item should show blue. The other four each lack it for a different reason: no
// name in the caption, a disabled item, the tag that turns the highlight off, and a name that is
// not in the list used here.
TEST_F(MenuDesenhado, NomesEmAzulNegrito) {
    QAction* sobre = item("Sobre o K.R.Q. Vivo");
    QAction* sair = item("Sair");
    QAction* inativo = item("Ativar o Gerador de Bancos de Dados", false);
    QAction* semDestaque = item("Ativar o módulo de estatística do Orvan Vivo");
    // This list does highlight "Orvan Vivo", as the table above shows, so the tag alone is what
    // keeps this caption free of blue.
    semDestaque->setData(TagSemDestaque);
    QAction* outroPrograma = item("Sobre o Q.L.M. Vivo");
    const QImage img = desenho(NomesDestacadosDoKRQ());
    EXPECT_GT(pixeisDaCor(img, menu->actionGeometry(sobre), Azul, 30), 10);
    for (QAction* a : {sair, inativo, semDestaque, outroPrograma}) {
        SCOPED_TRACE(a->text().toStdString());
        EXPECT_EQ(pixeisDaCor(img, menu->actionGeometry(a), Azul, 30), 0);
    }
    // The name is written from its start on: nothing blue left of it.
    const QRect r = menu->actionGeometry(sobre);
    // The caption starts 22 pixels into the item, and the words before the name are measured in
    // the menu's own font. If the item starts at 0 and those words take 50 pixels, the name starts
    // at 72 and the search covers columns 0 to 69, leaving two columns for the smoothed edge of
    // the first letter.
    const int inicio = r.left() + 22 + menu->fontMetrics().horizontalAdvance(QStringLiteral("Sobre o "));
    EXPECT_EQ(pixeisDaCor(img, QRect(r.left(), r.top(), inicio - 2 - r.left(), r.height()), Azul, 30), 0);
}

TEST_F(MenuDesenhado, ImagensEMarcas) {
    QAction* comImagem = item("Abrir banco de dados existente");
    comImagem->setIcon(QIcon(solida(Magenta)));
    QAction* imagemInativa = item("Fechar banco de dados atual", false);
    imagemInativa->setIcon(QIcon(solida(Magenta)));
    QAction* marcado = item("Ajustar as larguras das colunas automaticamente");
    marcado->setCheckable(true);
    marcado->setChecked(true);
    auto* grupo = new QActionGroup(menu);
    QAction* radio = item("Avançar para a direita ao teclar Enter");
    radio->setCheckable(true);
    // Membership of the group is what sets this item apart from the plain ticked one. A
    // QActionGroup is exclusive by default, so the item is expected to get the radio mark.
    grupo->addAction(radio);
    radio->setChecked(true);
    QAction* marcadoInativo = item("Somente leitura", false);
    marcadoInativo->setCheckable(true);
    marcadoInativo->setChecked(true);
    QAction* marcadoComImagem = item("Mostrar régua");
    marcadoComImagem->setCheckable(true);
    marcadoComImagem->setChecked(true);
    marcadoComImagem->setIcon(QIcon(solida(Magenta)));

    const QImage img = desenho(NomesDestacadosDoKRQ());
    // The band is the first 20 columns of an item. An image that starts at column 2 and is 16 wide
    // fills columns 2 to 17, so it fits inside, and a tick drawn after it falls outside.
    auto faixa = [&](QAction* a) {
        const QRect r = menu->actionGeometry(a);
        return QRect(r.left(), r.top(), 20, r.height());
    };
    // The image in the left band; greyed when disabled.
    EXPECT_GT(pixeisDaCor(img, faixa(comImagem), Magenta), 100);
    EXPECT_EQ(pixeisDaCor(img, faixa(imagemInativa), Magenta), 0);
    EXPECT_GT(pixeisDaCor(img, faixa(imagemInativa), QColor(0, 0, 0), 255), 0);
    // Ticks from the list: 2 the tick, 0 the radio mark, 3 the greyed tick; right of an image.
    struct Caso {
        QAction* a;
        QColor esperada;
    };
    // Each item is checked against the four marks: its own colour must be present and the other
    // three absent. For the plain tick, green must be found and red, cyan and yellow must not,
    // which also shows that the spare mark is not drawn.
    for (const Caso& c : {Caso{marcado, Qt::green}, Caso{radio, Qt::red}, Caso{marcadoInativo, Qt::yellow}}) {
        SCOPED_TRACE(c.a->text().toStdString());
        for (const QPixmap& m : Marcas()) {
            const QColor cor = m.toImage().pixelColor(0, 0);
            EXPECT_EQ(pixeisDaCor(img, menu->actionGeometry(c.a), cor) > 0, cor == c.esperada)
                << cor.name().toStdString();
        }
    }
    const QRect r = menu->actionGeometry(marcadoComImagem);
    // With both on one item, the image takes columns 2 to 17 and the tick starts at 20, so neither
    // covers the other.
    EXPECT_EQ(primeiraColuna(img, r, Qt::green), r.left() + 20);
    EXPECT_EQ(primeiraColuna(img, r, Magenta), r.left() + 2);
}

TEST_F(MenuDesenhado, ImagemSelecionadaEmRelevo) {
    QAction* a = item("Abrir banco de dados existente");
    a->setIcon(QIcon(solida(Magenta)));
    // One rectangle serves both drawings, so the two columns are measured from the same left edge
    // and their difference is the shift alone.
    const QRect r = menu->actionGeometry(a);
    InstalaMenuDesenhado(janela.menuBar(), &Marcas(), NomesDestacadosDoKRQ());
    menu->adjustSize();
    EXPECT_EQ(primeiraColuna(menu->grab().toImage(), r, Magenta), r.left() + 2);
    // Makes the item the selected one without a mouse. The image is then expected two pixels
    // further right, at 4 instead of 2.
    menu->setActiveAction(a);
    EXPECT_EQ(primeiraColuna(menu->grab().toImage(), r, Magenta), r.left() + 4);
}

TEST_F(MenuDesenhado, SemImagensNadaMuda) {
    // Taken before the call, since comparing the pointers is how the test tells that a null image
    // list leaves the bar's style in place.
    QStyle* antes = janela.menuBar()->style();
    InstalaMenuDesenhado(janela.menuBar(), nullptr, NomesDestacadosDoKRQ());
    EXPECT_EQ(janela.menuBar()->style(), antes);
}

TEST(MenuPrincipal, ReabreDepoisDaOpcao) {
    QMainWindow janela;
    QMenuBar* barra = janela.menuBar();
    QMenu* layout = barra->addMenu(QStringLiteral("     Layout     "));
    QAction* auto_ = layout->addAction(QStringLiteral("Ajustar as larguras das colunas automaticamente"));
    auto_->setCheckable(true);
    QAction* outro = layout->addAction(QStringLiteral("Alterar aspecto da tabela"));
    QMenu* sub = layout->addMenu(QStringLiteral("Coluna"));
    // Only the first command is listed, so the second one serves as the counter-example: choosing
    // it must leave the menu closed.
    ReabreAposComandos(barra, {auto_});
    EXPECT_TRUE(ItemDoMenuPrincipal(*barra, layout->menuAction()));
    EXPECT_FALSE(ItemDoMenuPrincipal(*barra, sub->menuAction()));
    EXPECT_FALSE(ItemDoMenuPrincipal(*barra, auto_));

    // While the window is hidden nothing opens.
    AbreMenuPrincipal(barra, layout);
    // An opening may be waiting in the event queue, so the queue runs before the menu is looked
    // at. Without this the check could pass too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(layout->isVisible());

    janela.resize(600, 400);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // Goes the way of a user: the menu is popped up under its entry in the bar, the item is
    // selected and Return chooses it. The rounds of events afterwards let a queued reopening
    // happen before the caller looks.
    auto escolhe = [&](QAction* a) {
        layout->popup(barra->mapToGlobal(barra->actionGeometry(layout->menuAction()).bottomLeft()));
        layout->setActiveAction(a);
        QTest::keyClick(layout, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    int escolhidos = 0;
    // The counter proves that the key press really chose the item, so the closed menu that follows
    // is not the result of a choice that never happened.
    QObject::connect(outro, &QAction::triggered, [&] { ++escolhidos; });
    escolhe(outro);
    EXPECT_EQ(escolhidos, 1);
    EXPECT_FALSE(layout->isVisible());
    layout->hide();
    escolhe(auto_);
    EXPECT_TRUE(auto_->isChecked());
    ASSERT_TRUE(layout->isVisible());
    // The reopened menu must stand where a user would have opened it, at the lower left corner of
    // its entry in the bar.
    EXPECT_EQ(layout->pos(), barra->mapToGlobal(barra->actionGeometry(layout->menuAction()).bottomLeft()));
    layout->hide();

    // The same command from a tool button or a key leaves the menu closed.
    auto_->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(layout->isVisible());
    // A menu that is not an entry of the bar is never opened this way.
    AbreMenuPrincipal(barra, sub);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sub->isVisible());
}
