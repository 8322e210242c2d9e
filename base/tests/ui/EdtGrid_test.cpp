#include "base/core/Conversoes.h"
#include "base/ui/EdtGrid.h"
#include "base/tests/GradeDeTeste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// A window with a grid of typed columns: 1 text, 2 real, 3 date, 4 TRUE/FALSE, 5 choice list.
struct JanelaDeTeste : ::testing::Test {
    std::unique_ptr<QWidget> janela;
    TEditGrid* grade = nullptr;
    GradeDeTeste* dados = nullptr;
    int saidas = 0;
    std::vector<int> erros;

    void SetUp() override {
        AjustaIdioma(22); // Portuguese month names in dates
        janela = std::make_unique<QWidget>();
        janela->resize(640, 400);
        auto d = std::make_unique<GradeDeTeste>();
        dados = d.get();
        grade = new TEditGrid(janela.get(), std::move(d));
        grade->setGeometry(0, 0, 640, 400);
        grade->SetColCount(6);
        grade->SetRowCount(8);
        grade->CriaEditorTexto(1);
        grade->CriaEditorReal(2);
        grade->CriaEditorData(3);
        grade->AtribuiTipoColuna(4, 5);
        const QString logico[2] = {QStringLiteral("Sim"), QString::fromUtf8("Não")};
        grade->CriaEditorLogico(4, logico);
        grade->AtribuiTipoColuna(5, 1);
        grade->CriaEditorLista(5, {"Alto", "Baixo", QString::fromUtf8("Médio")}, 3);
        dados->AoSairDaEdit = [this](QObject*) { ++saidas; };
        dados->OnErroClipBoard = [this](QObject*, int c) { erros.push_back(c); };
        dados->LimpaDesfazerRefazer();
        janela->show();
        QApplication::processEvents();
    }
    void TearDown() override { janela.reset(); }

    void Vai(int c, int r) { ASSERT_TRUE(grade->MoveCelula(c, r)); }
    QLineEdit* Edit() { return qobject_cast<QLineEdit*>(grade->EditorAtivo()); }
    QImage Pinta() {
        QImage img(grade->viewport()->size(), QImage::Format_RGB32);
        img.fill(Qt::magenta);
        QPainter p(&img);
        grade->Paint(p);
        return img;
    }
};

TEST_F(JanelaDeTeste, DigitarEmCadaColunaTipadaGravaEDesfaz) {
    struct Caso {
        int coluna;
        const char* teclas; // first key opens the editor, the rest go to it
        const char* semente;
        const char* celula;
    } casos[] = {
        {1, "abc", "a", "abc"}, {2, "12.5", "1", "12,5"}, {2, ".5", ",", ",5"}, {3, "7-3-2024", "7", "07/mar/2024"},
        {3, ".", "/", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        Vai(c.coluna, 2);
        const QString antes = grade->Cells(c.coluna, 2);
        const int saidasAntes = saidas;
        QTest::keyClicks(grade, QString(QChar(QLatin1Char(c.teclas[0]))));
        ASSERT_NE(Edit(), nullptr);
        EXPECT_EQ(S(Edit()->text()), c.semente);
        QTest::keyClicks(Edit(), QString::fromLatin1(c.teclas + 1));
        QTest::keyClick(Edit(), Qt::Key_Return);
        EXPECT_FALSE(grade->EditandoCelula());
        EXPECT_EQ(S(grade->Cells(c.coluna, 2)), c.celula);
        EXPECT_EQ(grade->Row(), 3) << "Enter advances down";
        EXPECT_EQ(saidas, saidasAntes + 1);
        EXPECT_EQ(S(dados->TextoDesfazer()), "Desfazer alteração de conteúdo da célula");
        grade->Desfaz();
        EXPECT_EQ(grade->Cells(c.coluna, 2), antes);
        grade->Refaz();
        EXPECT_EQ(S(grade->Cells(c.coluna, 2)), c.celula);
    }
    EXPECT_EQ(grade->UltimaLinhaUsada(), 2);
    EXPECT_EQ(grade->UltimaColunaUsada(), 3);
}

TEST_F(JanelaDeTeste, EscNaoGravaF2AbreComOTexto) {
    grade->AtribuiTextoCelula(1, 1, "original");
    Vai(1, 1);
    QTest::keyClick(grade, Qt::Key_F2);
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(S(Edit()->text()), "original");
    Edit()->setText("mudado");
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_FALSE(grade->EditandoCelula());
    EXPECT_EQ(S(grade->Cells(1, 1)), "original");
    EXPECT_EQ(saidas, 0);
    EXPECT_EQ(grade->Row(), 1);

    grade->SetEditavel(false);
    QTest::keyClicks(grade, "x");
    EXPECT_FALSE(grade->EditandoCelula());
}

TEST_F(JanelaDeTeste, EnterECtrlEnterNasBordas) {
    struct Caso {
        cdAvanco direcao;
        int c, r;
        Qt::KeyboardModifiers mods;
        int c2, r2;
    } casos[] = {
        {dAvancoVertical, 5, 7, Qt::NoModifier, 5, 7},      // last cell: stays
        {dAvancoVertical, 2, 7, Qt::NoModifier, 3, 1},      // last row: top of the next column
        {dAvancoVertical, 2, 3, Qt::NoModifier, 2, 4},      // elsewhere: down
        {dAvancoVertical, 2, 3, Qt::ControlModifier, 3, 1}, // Ctrl: next column
        {dAvancoVertical, 5, 3, Qt::ControlModifier, 5, 3}, // Ctrl in the last column: stays
        {dAvancoHorizontal, 5, 7, Qt::NoModifier, 5, 7},
        {dAvancoHorizontal, 5, 3, Qt::NoModifier, 1, 4},
        {dAvancoHorizontal, 2, 3, Qt::NoModifier, 3, 3},
        {dAvancoHorizontal, 2, 3, Qt::ControlModifier, 1, 4},
        {dAvancoHorizontal, 2, 7, Qt::ControlModifier, 2, 7}, // Ctrl in the last row: stays
        {dSemAvanco, 2, 3, Qt::NoModifier, 2, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.direcao << " " << c.c << "," << c.r << " " << int(c.mods));
        grade->SetDirecaoAvanco(c.direcao);
        Vai(c.c, c.r);
        QTest::keyClick(grade, Qt::Key_Return, c.mods);
        EXPECT_EQ(grade->Col(), c.c2);
        EXPECT_EQ(grade->Row(), c.r2);
    }
    Vai(2, 4);
    QTest::keyClick(grade, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grade->Row(), 7);
    QTest::keyClick(grade, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grade->Row(), 1);
    QTest::keyClick(grade, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grade->Selection(), RetanguloGrade(2, 1, 3, 1));
}

TEST_F(JanelaDeTeste, CtrlEnterFechaOEditorGravando) {
    Vai(1, 2);
    QTest::keyClicks(grade, "z");
    ASSERT_NE(Edit(), nullptr);
    QTest::keyClick(Edit(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(grade->EditandoCelula());
    EXPECT_EQ(S(grade->Cells(1, 2)), "z");
    EXPECT_EQ(grade->Col(), 2);
    EXPECT_EQ(grade->Row(), 1);
}

// A window whose Enter and Esc are shortcuts of its own (a dialog's confirmation and cancel): the keys that end a
// cell's edit still reach the editor, so the value stays where it was typed and the cursor moves on; with no edit
// open they are the window's again. Keys come as the window system delivers them, shortcuts first.
TEST_F(JanelaDeTeste, AtalhosDaJanelaNaoTomamAsTeclasDoEditor) {
    int confirmacoes = 0, cancelamentos = 0;
    auto* confirma = new QAction(janela.get());
    confirma->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    QObject::connect(confirma, &QAction::triggered, [&] { ++confirmacoes; });
    auto* cancela = new QAction(janela.get());
    cancela->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(cancela, &QAction::triggered, [&] { ++cancelamentos; });
    janela->addActions({confirma, cancela});
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    QWindow* w = janela->windowHandle();
    struct Caso {
        int coluna;
        const char* teclas;
        Qt::Key fim;
        const char* celula;
    } casos[] = {
        {1, "Sim", Qt::Key_Return, "Sim"},
        {2, "42", Qt::Key_Enter, "42"},
        {3, "7/3/2024", Qt::Key_Return, "07/mar/2024"},
        {5, "B", Qt::Key_Return, "Baixo"},
        {1, "Nao", Qt::Key_Escape, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        grade->setFocus();
        Vai(c.coluna, 2);
        for (const char* t = c.teclas; *t; ++t)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(QChar(QLatin1Char(*t))), Qt::NoModifier);
        ASSERT_TRUE(grade->EditandoCelula());
        QTest::keyClick(w, c.fim);
        EXPECT_FALSE(grade->EditandoCelula());
        EXPECT_EQ(S(grade->Cells(c.coluna, 2)), c.celula);
        EXPECT_EQ(grade->Row(), c.fim == Qt::Key_Escape ? 2 : 3);
        EXPECT_EQ(confirmacoes, 0);
        EXPECT_EQ(cancelamentos, 0);
        grade->AtribuiTextoCelula(c.coluna, 2, QString());
    }
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_EQ(cancelamentos, 1);
}

TEST_F(JanelaDeTeste, LogicoAlternaPorTeclaEDuploClique) {
    grade->DefineUltimaLinhaUsada(3);
    Vai(4, 2);
    QTest::keyClicks(grade, " ");
    EXPECT_EQ(S(grade->Cells(4, 2)), "FALSE") << "an empty cell becomes FALSE when toggled";
    QTest::keyClicks(grade, " ");
    EXPECT_EQ(S(grade->Cells(4, 2)), "TRUE");
    EXPECT_FALSE(grade->EditandoCelula()) << "a check box is never shown";
    const QRect r = grade->CellRect(4, 2);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(S(grade->Cells(4, 2)), "FALSE");

    // An empty cell within the used rows is painted unticked and stays empty: drawing writes nothing, records
    // nothing and changes no used row.
    EXPECT_TRUE(grade->Cells(4, 3).isEmpty());
    const size_t registros = dados->ListaDesfazer().size();
    int mudancas = 0;
    dados->OnChangePlanilha = [&mudancas](QObject*) { ++mudancas; };
    Pinta();
    for (int linha = 1; linha < grade->RowCount(); ++linha) {
        if (linha == 2) continue; // the toggled cell
        EXPECT_TRUE(grade->Cells(4, linha).isEmpty()) << linha;
    }
    EXPECT_EQ(dados->ListaDesfazer().size(), registros);
    EXPECT_EQ(mudancas, 0);
    EXPECT_EQ(grade->UltimaLinhaUsada(), 3);
}

TEST_F(JanelaDeTeste, ListaDeEscolha) {
    Vai(5, 1);
    QTest::keyClicks(grade, "b");
    auto* lista = qobject_cast<QListWidget*>(grade->EditorAtivo());
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->currentItem(), nullptr);
    EXPECT_EQ(S(lista->currentItem()->text()), "Baixo");
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(S(grade->Cells(5, 1)), "Baixo");
    EXPECT_EQ(grade->Row(), 2);

    Vai(5, 1);
    QTest::keyClicks(grade, "m");
    lista = qobject_cast<QListWidget*>(grade->EditorAtivo());
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(S(grade->Cells(5, 1)), "Baixo");
}

// The letters typed into a choice list, the one that opened it first, pick the first item that begins with them all,
// as a list box does; letters that begin no item leave the item found so far.
TEST_F(JanelaDeTeste, ListaDeEscolhaProcuraPeloQueFoiDigitado) {
    const struct {
        const char* teclas;
        const char* fica;
    } casos[] = {{"Baixo", "Baixo"}, {"ba", "Baixo"},  {"alto", "Alto"},
                 {"m", "Médio"},     {"bxz", "Baixo"}, {"ALT", "Alto"}};
    // The letters of one case are one search however slowly a loaded machine delivers them.
    struct tIntervalo {
        int antes = QApplication::keyboardInputInterval();
        tIntervalo() { QApplication::setKeyboardInputInterval(60000); }
        ~tIntervalo() { QApplication::setKeyboardInputInterval(antes); }
    } intervalo;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        grade->SetCells(5, 4, QString());
        Vai(5, 4);
        grade->setFocus();
        for (const char* k = c.teclas; *k; ++k) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClicks(foco, QString(QLatin1Char(*k)));
        }
        auto* lista = qobject_cast<QListWidget*>(grade->EditorAtivo());
        ASSERT_NE(lista, nullptr);
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_EQ(grade->EditorAtivo(), nullptr);
        EXPECT_EQ(S(grade->Cells(5, 4)), c.fica);
    }
}

// F2 on a cell opens the list on the cell's item, or on the first one when the cell is empty; Enter takes the
// highlighted item, as an item moved to with the arrows. Leaving the list without a key stores nothing.
TEST_F(JanelaDeTeste, ListaDeEscolhaEnterLevaOItemDestacado) {
    struct Caso {
        const char* celula;
        int descidas; // Down keys before Enter (-1: the list is left by a click on the grid)
        const char* fica;
    } casos[] = {{"", 0, "Alto"}, {"", 1, "Baixo"}, {"Baixo", 0, "Baixo"}, {"Baixo", 1, "Médio"}, {"", -1, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.celula) + " " + std::to_string(c.descidas));
        grade->SetCells(5, 4, QString::fromUtf8(c.celula));
        Vai(5, 4);
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_F2);
        auto* lista = qobject_cast<QListWidget*>(grade->EditorAtivo());
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(lista->hasFocus());
        ASSERT_NE(lista->currentItem(), nullptr);
        EXPECT_EQ(S(lista->currentItem()->text()), *c.celula ? c.celula : "Alto");
        if (c.descidas < 0) {
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, grade->CellRect(1, 1).center());
        } else {
            for (int i = 0; i < c.descidas; ++i) QTest::keyClick(lista, Qt::Key_Down);
            QTest::keyClick(lista, Qt::Key_Return);
            EXPECT_EQ(grade->Row(), 5);
        }
        EXPECT_EQ(grade->EditorAtivo(), nullptr);
        EXPECT_EQ(S(grade->Cells(5, 4)), c.fica);
    }
}

TEST_F(JanelaDeTeste, CopiaBlocoEColaComLadrilhosDesfazERefaz) {
    grade->SetColCount(10); // columns 6 to 9 have no editor: texts are pasted as they are
    grade->AtribuiTextoCelula(6, 1, "a");
    grade->AtribuiTextoCelula(7, 1, "1,5");
    grade->AtribuiTextoCelula(6, 2, "b{x}");
    grade->AtribuiTextoCelula(7, 2, "2");
    grade->SetSelection(RetanguloGrade(6, 1, 7, 2));
    grade->CopyToClipboard();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(S(m->text()), "a\t1,5\r\nb{x}\t2\r\n");
    const QByteArray rtf = m->data("text/rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_NE(rtf.indexOf(" b\\{x\\}\\intbl\\cell"), -1);

    const FotoGrade antes = FotoGrade::De(*dados);
    grade->SetSelection(RetanguloGrade(6, 3, 9, 6)); // 4 x 4: two by two copies
    grade->PasteFromClipboard();
    EXPECT_TRUE(erros.empty());
    EXPECT_FALSE(dados->PinturaSuspensa());
    for (int r : {3, 5}) {
        EXPECT_EQ(S(grade->Cells(6, r)), "a");
        EXPECT_EQ(S(grade->Cells(9, r)), "1,5");
    }
    EXPECT_EQ(S(grade->Cells(8, 6)), "b{x}");
    EXPECT_EQ(grade->Selection(), RetanguloGrade(6, 3, 9, 6));
    EXPECT_EQ(S(dados->TextoDesfazer()), "Desfazer alteração no conteúdo de 16 células");
    const FotoGrade depois = FotoGrade::De(*dados);
    grade->Desfaz();
    EXPECT_EQ(FotoGrade::De(*dados), antes);
    grade->Refaz();
    EXPECT_EQ(FotoGrade::De(*dados), depois);

    // 5 columns wide does not take a block 2 wide
    grade->SetSelection(RetanguloGrade(5, 7, 9, 7));
    grade->PasteFromClipboard();
    EXPECT_EQ(erros, std::vector<int>{3});
    EXPECT_FALSE(dados->PinturaSuspensa());
}

TEST_F(JanelaDeTeste, ErroDeColagemVoltaAPintarEInforma) {
    QGuiApplication::clipboard()->setText("1,5\t--\r\n");
    grade->SetSelection(RetanguloGrade(2, 1, 2, 1));
    grade->PasteFromClipboard();
    EXPECT_EQ(erros, std::vector<int>{2}) << "a date column does not take a text without date";
    EXPECT_EQ(S(grade->Cells(2, 1)), "1,5000000000") << "the real editor's ten decimals";
    EXPECT_FALSE(dados->PinturaSuspensa());
    grade->Desfaz();
    EXPECT_TRUE(grade->Cells(2, 1).isEmpty());
}

TEST_F(JanelaDeTeste, ZebradoEDesenhoDosTitulos) {
    grade->SetSelection(RetanguloGrade(-1, -1, -1, -1));
    const QRect par = grade->CellRect(1, 2), impar = grade->CellRect(1, 3);
    QImage img = Pinta();
    EXPECT_EQ(img.pixelColor(par.center()), img.pixelColor(impar.center())) << "100 gives no banding";
    grade->SetContrasteZebrado(90);
    img = Pinta();
    EXPECT_EQ(img.pixelColor(par.center()), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(impar.center()), QColor(230, 230, 230)) << "white at 90 % luminance";
    // the area right of and below the cells: background colour and the shadow
    const QRect ultima = grade->CellRect(5, 7);
    EXPECT_EQ(img.pixelColor(ultima.right() + 4, ultima.top()), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(ultima.right() + 20, ultima.top()), QColor(128, 128, 128));

    EXPECT_EQ(TEditGrid::LinhasDoTitulo(0, 40, 2), (std::vector<int>{6, 19}));
}

// A column title wider than its column, centred, ran into the title on its left (painted before it) and into the
// next one: it now stays inside its own cell, and a narrow column shows the start of its title.
TEST_F(JanelaDeTeste, TituloLargoDemaisFicaNaSuaColuna) {
    grade->SetSelection(RetanguloGrade(-1, -1, -1, -1));
    for (int c = 1; c <= 3; ++c) dados->SetCells(c, 0, QStringLiteral("X"));
    dados->SetCells(2, 0, QStringLiteral("Área privativa (m²)"));
    TFonte titulo = dados->Font;
    titulo.Estilo |= fsBold;
    const QFontMetrics fm(titulo.ParaQFont(), grade->viewport());
    dados->SetColWidths(2, fm.horizontalAdvance(QStringLiteral("Área privativa (m²)")) / 2);
    const QImage semLongo = [&] {
        dados->SetCells(2, 0, QString());
        QImage i = Pinta();
        dados->SetCells(2, 0, QStringLiteral("Área privativa (m²)"));
        return i;
    }();
    const QImage img = Pinta();
    for (int vizinha : {1, 3})
        EXPECT_EQ(img.copy(grade->CellRect(vizinha, 0)), semLongo.copy(grade->CellRect(vizinha, 0)))
            << "the title of column " << vizinha;
    EXPECT_NE(img.copy(grade->CellRect(2, 0)), semLongo.copy(grade->CellRect(2, 0)));
    // Its first letter is where a left-aligned title starts.
    const QRect r = grade->CellRect(2, 0);
    int primeiraColuna = -1;
    for (int x = r.left(); x <= r.right() && primeiraColuna < 0; ++x)
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            if (img.pixelColor(x, y) != semLongo.pixelColor(x, y)) {
                primeiraColuna = x;
                break;
            }
    EXPECT_GE(primeiraColuna, r.left());
    EXPECT_LE(primeiraColuna, r.left() + 4);
}

// A text wider than its cell stays inside it, whatever its alignment: right-aligned or centred it was drawn over the
// cells on its left and over the row numbers, which are painted before it.
TEST_F(JanelaDeTeste, TextoLargoDemaisFicaNaSuaCelula) {
    grade->SetSelection(RetanguloGrade(-1, -1, -1, -1));
    const QString longo = QStringLiteral("Rua das Palmeiras Imperiais, esquina com a Avenida Central, loja 12");
    for (int r = 1; r <= 3; ++r) dados->SetCells(0, r, QString::number(r));
    dados->SetCells(2, 2, QStringLiteral("7"));
    dados->SetColWidths(1, 60);
    for (int alinhamento : {0, 1, 2}) {
        SCOPED_TRACE(alinhamento);
        grade->AtribuiAlinhamentoColuna(1, uint8_t(alinhamento));
        dados->SetCells(1, 2, QString());
        const QImage semTexto = Pinta();
        dados->SetCells(1, 2, longo);
        const QImage img = Pinta();
        for (int c : {0, 2})
            EXPECT_EQ(img.copy(grade->CellRect(c, 2)), semTexto.copy(grade->CellRect(c, 2))) << "column " << c;
        EXPECT_NE(img.copy(grade->CellRect(1, 2)), semTexto.copy(grade->CellRect(1, 2)));
    }
}

// A number or date too wide for its column spilled over its neighbours and was cut by the next cell's fill:
// within its own cell, 1350000 right-aligned looked like 350000 and 09/03/2024 left-aligned like 09/03/20.
TEST_F(JanelaDeTeste, ValorLargoDemaisNaoSeLeComoOutro) {
    grade->SetSelection(RetanguloGrade(-1, -1, -1, -1));
    struct Caso {
        int coluna, tipo, alinhamento;
        QString longo, curto;
    };
    const Caso casos[] = {{2, 3, 1, "1350000", "350000"}, {3, 9, 0, "09/03/2024", "09/03/20"}};
    const QFontMetrics fm(dados->Font.ParaQFont(), grade->viewport());
    for (const Caso& c : casos) {
        grade->AtribuiTipoColuna(c.coluna, uint8_t(c.tipo));
        grade->AtribuiAlinhamentoColuna(c.coluna, uint8_t(c.alinhamento));
        dados->SetCells(c.coluna, 1, c.longo);
        dados->SetCells(c.coluna, 3, c.curto);
        dados->SetColWidths(c.coluna, fm.horizontalAdvance(c.curto) + 1);
        QImage img = Pinta();
        const QRect longo = grade->CellRect(c.coluna, 1), curto = grade->CellRect(c.coluna, 3);
        EXPECT_NE(img.copy(longo), img.copy(curto)) << S(c.longo);
        // Nothing of a right-aligned value reaches the (empty) cell on its left.
        if (c.alinhamento == 1) {
            EXPECT_EQ(img.copy(grade->CellRect(c.coluna - 1, 1)), img.copy(grade->CellRect(c.coluna - 1, 5)));
        }
        // Wide enough, the long value shows itself, not the marks of the narrow cell.
        const QImage marcas = img.copy(longo);
        dados->SetColWidths(c.coluna, fm.horizontalAdvance(c.longo) + 1);
        img = Pinta();
        EXPECT_NE(img.copy(longo), marcas) << S(c.longo);
        EXPECT_NE(img.copy(grade->CellRect(c.coluna, 1)), img.copy(grade->CellRect(c.coluna, 3))) << S(c.longo);
    }
}

// A block selected by a command ends in its far corner, where the cursor then stands; the view stays where the user
// was while any of the block is in sight, and otherwise shows the block from its first row and column.
TEST_F(JanelaDeTeste, BlocoSelecionadoNaoLevaAVistaAoCantoOposto) {
    grade->SetRowCount(201);
    grade->SetColCount(61);
    struct Caso {
        const char* nome;
        TGridRect bloco;
        int topo, esquerda; // -1: as the user left it
    } casos[] = {
        {"linha inteira", RetanguloGrade(1, 55, 60, 55), -1, -1},
        {"linhas inteiras", RetanguloGrade(1, 52, 60, 58), -1, -1},
        {"coluna inteira", RetanguloGrade(12, 1, 12, 200), -1, -1},
        {"linhas abaixo da vista", RetanguloGrade(1, 150, 60, 152), 150, -1},
        {"linhas acima da vista", RetanguloGrade(1, 3, 60, 4), 3, -1},
        {"colunas fora da vista", RetanguloGrade(40, 1, 41, 200), -1, 40},
        {"celula fora da vista", RetanguloGrade(3, 120, 3, 120), 120, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        grade->SetTopRow(50);
        grade->SetLeftCol(10);
        Vai(12, 55);
        ASSERT_EQ(grade->TopRow(), 50);
        ASSERT_EQ(grade->LeftCol(), 10);
        grade->SetSelection(c.bloco);
        EXPECT_EQ(grade->Selection(), c.bloco);
        EXPECT_EQ(grade->Col(), c.bloco.Right) << "the cursor in the far corner, as before";
        EXPECT_EQ(grade->Row(), c.bloco.Bottom);
        if (c.topo < 0)
            EXPECT_EQ(grade->TopRow(), 50);
        else
            EXPECT_FALSE(grade->CellRect(grade->LeftCol(), c.topo).isNull()) << "the block's first row in sight";
        if (c.esquerda < 0)
            EXPECT_EQ(grade->LeftCol(), 10);
        else
            EXPECT_FALSE(grade->CellRect(c.esquerda, grade->TopRow()).isNull()) << "its first column in sight";
    }
    // A move of the cursor still brings it into view.
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_FALSE(grade->CellRect(3, 121).isNull());
}

TEST_F(JanelaDeTeste, PinturaSuspensaEGradeGrande) {
    grade->SetRowCount(10001);
    grade->SetColCount(31);
    QTest::keyClick(grade, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grade->Row(), 10000);
    EXPECT_GT(grade->TopRow(), 9900) << "the current cell is scrolled into view";
    EXPECT_FALSE(grade->CellRect(grade->Col(), 10000).isNull());
    grade->SuspendePintura(true);
    QImage img = Pinta();
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::magenta)) << "nothing painted while suspended";
    grade->SuspendePintura(false);
    img = Pinta();
    EXPECT_NE(img.pixelColor(5, 5), QColor(Qt::magenta));
}

// A paint guards against painting itself again, and that guard is the grid's own: a cell drawn may paint another
// grid, and a paint that raises leaves the grid able to paint afterwards.
TEST_F(JanelaDeTeste, PinturaQueFalhaOuPintaOutraGradeNaoBloqueiaAsSeguintes) {
    auto d = std::make_unique<GradeDeTeste>();
    auto* outra = new TEditGrid(janela.get(), std::move(d));
    outra->setGeometry(0, 0, 200, 100);
    outra->SetColCount(2);
    outra->SetRowCount(2);
    int celulasDaOutra = 0;
    outra->OnDrawCell() = [&](QObject*, int, int, const QRect&, TGridDrawState) { ++celulasDaOutra; };

    enum class tNaCelula {
        Nada,
        PintaAOutra,
        Falha
    } naCelula = tNaCelula::PintaAOutra;
    int celulas = 0;
    grade->OnDrawCell() = [&](QObject*, int, int, const QRect&, TGridDrawState) {
        ++celulas;
        if (naCelula == tNaCelula::PintaAOutra) {
            naCelula = tNaCelula::Nada;
            QImage img(outra->viewport()->size(), QImage::Format_RGB32);
            QPainter p(&img);
            outra->Paint(p);
        } else if (naCelula == tNaCelula::Falha) {
            naCelula = tNaCelula::Nada;
            throw std::runtime_error("célula");
        }
    };
    Pinta();
    EXPECT_GT(celulasDaOutra, 0) << "the other grid painted from inside a cell";

    naCelula = tNaCelula::Falha;
    EXPECT_THROW(Pinta(), std::runtime_error);
    EXPECT_EQ(grade->Canvas(), nullptr);
    celulas = 0;
    Pinta();
    EXPECT_GT(celulas, 1) << "the grid paints again after a paint that raised";
}

} // namespace
