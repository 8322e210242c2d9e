// The data grid as the user sees and drives it: what the cells show on the screen, keys, clicks on check boxes,
// the clipboard copy and the title row.
#include "database_processor/ui/DBPlanilhas.h"

#include "database_processor/tests/TabelaDeTeste.h"
#include "base/ui/PopMessageDialogs.h"
#include "platform/processos/AreaDeTransferencia.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PlanilhaDoBanco : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.Prepara(grade.Dados()));
        grade.DefineConjunto(&t.conjunto, TabelaDeTeste::Colunas());
        TabelaDeTeste::DefineTipos(grade.Dados());
        grade.AplicaAtributosNasColunas();
        grade.resize(900, 260);
        grade.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    }
    QImage imagem() { return grade.viewport()->grab().toImage(); }
    QRect celula(int coluna, int linha) { return grade.visualRect(grade.model()->index(linha, coluna)); }
    // The cell made current as the user makes it: clicked.
    void vaiPara(int coluna, int linha) {
        const QModelIndex i = grade.model()->index(linha, coluna);
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(i).center());
        ASSERT_EQ(grade.currentIndex(), i);
    }
    // Whether any pixel of the rectangle has that colour.
    static bool temCor(const QImage& img, const QRect& r, const QColor& cor) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y) == cor) return true;
        return false;
    }

    TabelaDeTeste t;
    TDBPlanilha grade;
};

TEST_F(PlanilhaDoBanco, FaixasMarcaDoMemoEFundoForaDasCelulas) {
    grade.setFocusPolicy(Qt::NoFocus);
    grade.clearSelection();
    grade.DefineContrasteZebrado(80);
    for (int c = 0; c < grade.NumeroDeColunas(); ++c) grade.DefineLarguraDaColuna(c, 70);
    const QImage img = imagem();
    const int coluna = 1;
    const QColor clara = img.pixelColor(celula(coluna, 2).right() - 1, celula(coluna, 2).center().y());
    const QColor escura = img.pixelColor(celula(coluna, 3).right() - 1, celula(coluna, 3).center().y());
    EXPECT_EQ(clara, grade.Dados().Color);
    EXPECT_EQ(escura, AjustaLuminosidadeDaCor(grade.Dados().Color, 80));
    // The long memo of the third record carries the red mark at its right edge; the short one none.
    const QRect longo = celula(6, 2), curto = celula(6, 0);
    EXPECT_TRUE(temCor(img, longo.adjusted(longo.width() / 2, 0, 0, 0), QColor(Qt::red)));
    EXPECT_FALSE(temCor(img, curto, QColor(Qt::red)));
    // Grey right of the last column, black shadow below the last row.
    const QRect ultima = celula(8, 3);
    EXPECT_EQ(img.pixelColor(ultima.right() + 20, 2), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(img.pixelColor(20, ultima.bottom() + 3), QColor(Qt::black));
}

TEST_F(PlanilhaDoBanco, TeclasDaCaixaDaEquacaoEDoEnter) {
    vaiPara(5, 0);
    QTest::keyClick(&grade, Qt::Key_Space);
    EXPECT_TRUE(CaixaMarcada(t.conjunto.Valor(0, "BOOL0004")));
    QTest::keyClick(&grade, Qt::Key_Minus);
    EXPECT_FALSE(CaixaMarcada(t.conjunto.Valor(0, "BOOL0004")));
    // Delete leaves an equation as it is; typing on it changes nothing either.
    vaiPara(7, 0);
    QTest::keyClick(&grade, Qt::Key_Delete);
    QTest::keyClick(&grade, Qt::Key_5);
    EXPECT_DOUBLE_EQ(t.conjunto.Valor(0, "CALC0006").toDouble(), 2.0 / 3.0);
    // Enter posts and moves to the next column; at the last column, to the first of the next record.
    QTest::keyClick(&grade, Qt::Key_Return);
    EXPECT_EQ(t.conjunto.Estado(), TConjuntoDeDados::Navegacao);
    EXPECT_EQ(grade.currentIndex().column(), 8);
    QTest::keyClick(&grade, Qt::Key_Return);
    EXPECT_EQ(grade.currentIndex(), grade.model()->index(1, 0));
    EXPECT_EQ(t.ValorGravado(0, 6).toBool(), false);
}

TEST_F(PlanilhaDoBanco, SairDaGradeNaoGravaNemCancelaEEscCancela) {
    QLineEdit outro;
    outro.show();
    vaiPara(5, 1);
    grade.setFocus();
    QTest::keyClick(&grade, Qt::Key_Space);
    ASSERT_EQ(t.conjunto.Estado(), TConjuntoDeDados::Edicao);
    outro.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(t.conjunto.Estado(), TConjuntoDeDados::Edicao);
    EXPECT_FALSE(CaixaMarcada(t.conjunto.Valor(1, "BOOL0004")));
    grade.setFocus();
    QTest::keyClick(&grade, Qt::Key_Escape);
    EXPECT_EQ(t.conjunto.Estado(), TConjuntoDeDados::Navegacao);
    EXPECT_TRUE(CaixaMarcada(t.conjunto.Valor(1, "BOOL0004")));
}

TEST_F(PlanilhaDoBanco, DigitarNumaCelulaGravaComOEnter) {
    vaiPara(3, 1);
    QTest::keyClicks(grade.viewport()->focusWidget() ? grade.viewport()->focusWidget() : &grade, "7");
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grade);
    QTest::keyClicks(editor, ",25");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(t.conjunto.Estado(), TConjuntoDeDados::Navegacao);
    EXPECT_EQ(grade.currentIndex(), grade.model()->index(1, 4));
    EXPECT_DOUBLE_EQ(t.ValorGravado(1, 4).toDouble(), 7.25);
}

TEST_F(PlanilhaDoBanco, LetraNumaListaEscolheAOpcao) {
    grade.Dados().DefineTipoDoCampo("ALFA0000", teTabelaDeOpcoes);
    ASSERT_TRUE(grade.Dados().DefineOpcoesDoCampo("ALFA0000", {"Bom", "Regular", "Ruim"}));
    vaiPara(1, 2);
    QTest::keyClick(&grade, Qt::Key_R);
    auto* lista = grade.viewport()->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    // The letter points at its option in the open list; Enter there chooses it, Enter on the editor stores it.
    ASSERT_TRUE(lista->view()->isVisible());
    EXPECT_EQ(lista->view()->currentIndex().data().toString(), QStringLiteral("Regular"));
    QTest::keyClick(lista->view(), Qt::Key_Return);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Regular"));
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(t.ValorGravado(2, 2).toString(), QStringLiteral("Regular"));
}

TEST_F(PlanilhaDoBanco, CliqueNaCaixaSoNaMarca) {
    grade.Dados().DefineTituloDoCampo("BOOL0004", "Lazer\rPiscina");
    vaiPara(5, 0);
    const QRect cel = celula(5, 0);
    const QRect marca = grade.RetanguloDaMarcaNaCelula(cel, "BOOL0004");
    const int direita = marca.left() + marca.width();
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, QPoint(direita + 3, cel.center().y()));
    EXPECT_FALSE(CaixaMarcada(t.conjunto.Valor(0, "BOOL0004")));
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, QPoint(direita - 6, cel.center().y()));
    EXPECT_TRUE(CaixaMarcada(t.conjunto.Valor(0, "BOOL0004")));
}

class Fonte : public IFonteDasCelulas {
public:
    bool permite = true;
    bool TextoDaCelula(int, int, QString& texto) override {
        texto = QStringLiteral("Rua Álvares");
        return true;
    }
    bool AtributosDaCelula(int, int, TAtributosDaCelula&) override { return false; }
    bool AntesDeCopiar() override { return permite; }
};

TEST_F(PlanilhaDoBanco, CopiaPoeRtfETextoSemZero) {
    Fonte fonte;
    grade.DefineFonteDasCelulas(&fonte);
    vaiPara(1, 0);
    int aposCopiar = 0;
    QObject::connect(&grade, &TDBPlanilha::AposCopiar, [&] { ++aposCopiar; });
    fonte.permite = false;
    ColocaNaAreaDeTransferencia({{QStringLiteral("text/plain"), QByteArray("antes")}});
    grade.CopiaParaAreaDeTransferencia();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
    EXPECT_EQ(aposCopiar, 0);
    fonte.permite = true;
    QTest::keySequence(&grade, QKeySequence::Copy);
    QStringList formatos;
    ListaFormatosAreaDeTransferencia(formatos);
    ASSERT_GE(formatos.size(), 2);
    EXPECT_EQ(formatos[0], QStringLiteral("text/rtf"));
    EXPECT_TRUE(formatos.contains(QStringLiteral("text/plain")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Rua Álvares"));
    QByteArray rtf;
    LeDaAreaDeTransferencia(QStringLiteral("text/rtf"), rtf);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("Rua \\'c1lvares\\intbl\\cell"));
    EXPECT_EQ(aposCopiar, 1);
}

TEST_F(PlanilhaDoBanco, CamposVisiveisSemColunasOcultas) {
    EXPECT_EQ(grade.CamposVisiveis(), 9);
    grade.setColumnHidden(2, true);
    EXPECT_EQ(grade.CamposVisiveis(), 8);
    grade.DefineConjunto(nullptr, {});
    EXPECT_EQ(grade.CamposVisiveis(), 0);
    EXPECT_EQ(grade.model()->rowCount(), 0);
}

TEST_F(PlanilhaDoBanco, TitulosQuebradosAumentamALinhaDosTitulos) {
    const int umaLinha = grade.horizontalHeader()->height();
    EXPECT_EQ(umaLinha, grade.AlturaDosTitulos());
    grade.Dados().DefineTituloDoCampo("ALFA0000", "Endereço completo do imóvel avaliado");
    grade.AplicaAtributosNasColunas();
    EXPECT_GT(grade.horizontalHeader()->height(), umaLinha);
    EXPECT_EQ(grade.horizontalHeader()->height(), grade.AlturaDosTitulos());
    // The row height follows the largest cell font.
    const int antes = grade.AlturaDaLinha();
    TFonteDaGrade grande = grade.Dados().FonteIndices;
    grande.Fonte.setPointSize(grande.Fonte.pointSize() * 3);
    grade.DefineFonteIndices(grande);
    EXPECT_GT(grade.AlturaDaLinha(), antes);
}

// A group's field titled "Infraestrutura" over "Pavimentação" in the record sheets' bold title font: at the grid's
// default width both words were cut at both edges. The column takes the width of the longest word of its title.
TEST_F(PlanilhaDoBanco, TituloDeGrupoInteiroComAsFontesDasFichas) {
    const QString titulo = QStringLiteral("Infraestrutura\rPavimentação");
    grade.Dados().DefineTituloDoCampo("BOOL0004", titulo);
    TFonteDaGrade negrito = grade.Dados().TitleFont;
    negrito.Fonte.setBold(true);
    negrito.Fonte.setPointSize(10);
    grade.Dados().DefineFonteDoTituloDoCampo("BOOL0004", negrito);
    const int coluna = grade.Dados().IndiceDoCampo("BOOL0004");
    ASSERT_GE(coluna, 0);
    grade.DefineLarguraDaColuna(coluna, grade.horizontalHeader()->defaultSectionSize());
    grade.DefineUsarFormatoEspecial(true);
    const QFontMetrics fm(negrito.Fonte);
    for (const QString& linha : {QStringLiteral("Infraestrutura"), QStringLiteral("Pavimentação")})
        EXPECT_GE(grade.LarguraDaColuna(coluna), fm.horizontalAdvance(linha) + 4) << linha.toStdString();
    // Both lines stand one above the other in the title row.
    EXPECT_GE(grade.horizontalHeader()->height(), 2 * fm.height());
    // A column already wide enough keeps its width.
    grade.DefineLarguraDaColuna(coluna, 300);
    grade.AplicaAtributosNasColunas();
    EXPECT_EQ(grade.LarguraDaColuna(coluna), 300);
}

// A number wider than its column: cut at its left edge, 1.350.000,00 in a column just wide enough for 350.000,00
// drew exactly like 350.000,00. It now shows "#" marks; the shorter number, which fits, still shows itself.
TEST_F(PlanilhaDoBanco, NumeroLargoDemaisNaoSeLeComoOutro) {
    grade.setFocusPolicy(Qt::NoFocus);
    TDBPlanilhaDados& d = grade.Dados();
    d.DefineAlinhamentoDoCampo("REAL0002", alDireita);
    d.DefinePontosMilharDoCampo("REAL0002", true);
    d.DefineCasasDecimaisDoCampo("REAL0002", 2);
    ASSERT_TRUE(t.conjunto.Vai(0));
    ASSERT_TRUE(t.conjunto.DefineValor("REAL0002", 1350000.0));
    ASSERT_TRUE(t.conjunto.Vai(2));
    ASSERT_TRUE(t.conjunto.DefineValor("REAL0002", 350000.0));
    ASSERT_TRUE(t.conjunto.Vai(1));
    ASSERT_EQ(d.TextoDaCelula("REAL0002", t.conjunto.Valor(0, "REAL0002")), QStringLiteral("1.350.000,00"));
    grade.clearSelection();
    grade.setCurrentIndex(QModelIndex());
    const QFontMetrics fm(d.FonteDaCelula("REAL0002").Fonte, grade.viewport());
    // Rows 0 and 2 share a band, so only the text can tell the two cells apart. The text rectangle is the cell
    // less 2 pixels each side, and the cell is the column less its grid line.
    grade.DefineLarguraDaColuna(3, fm.horizontalAdvance(QStringLiteral("350.000,00")) + 5);
    QApplication::processEvents();
    QImage img = imagem();
    EXPECT_NE(img.copy(celula(3, 0)), img.copy(celula(3, 2)));
    // Widened until both fit, each number is drawn whole again, right-aligned as before.
    grade.DefineLarguraDaColuna(3, fm.horizontalAdvance(QStringLiteral("1.350.000,00")) + 5);
    QApplication::processEvents();
    img = imagem();
    const QRect longo = celula(3, 0), curto = celula(3, 2);
    EXPECT_NE(img.copy(longo), img.copy(curto));
    const int direita = longo.width() / 3 * 2;
    EXPECT_EQ(img.copy(longo.adjusted(direita, 0, 0, 0)), img.copy(curto.adjusted(direita, 0, 0, 0)));
}

// A text field keeps the text's own cut, even when the text is made of digits.
TEST_F(PlanilhaDoBanco, TextoLargoDemaisContinuaCortado) {
    grade.setFocusPolicy(Qt::NoFocus);
    ASSERT_TRUE(t.conjunto.Vai(0));
    ASSERT_TRUE(t.conjunto.DefineTexto("ALFA0000", QStringLiteral("1.350.000")));
    ASSERT_TRUE(t.conjunto.Vai(2));
    ASSERT_TRUE(t.conjunto.DefineTexto("ALFA0000", QStringLiteral("1.350.999")));
    ASSERT_TRUE(t.conjunto.Vai(1));
    grade.clearSelection();
    grade.setCurrentIndex(QModelIndex());
    const QFontMetrics fm(grade.Dados().FonteDaCelula("ALFA0000").Fonte, grade.viewport());
    grade.DefineLarguraDaColuna(1, fm.horizontalAdvance(QStringLiteral("1.350.")) + 2);
    QApplication::processEvents();
    const QImage img = imagem();
    EXPECT_EQ(img.copy(celula(1, 0)), img.copy(celula(1, 2)));
}

} // namespace

namespace {

TEST(PlanilhaDoBancoMensagem, MensagemCentradaSobreOControleSemAlturaMinima) {
    tPopMsgDialog& d = PopMsgDialog();
    QWidget form;
    form.setGeometry(100, 120, 500, 300);
    QPixmap figura(20, 20);
    figura.fill(Qt::white);
    MostraMensagemSobreControle(&form, QString(), QStringLiteral("Gravado."), QPixmap(), figura, 0);
    ASSERT_TRUE(d.Menu()->isVisible());
    // Only the text's own height: a one-line message without a title is lower than the plain pop-up's minimum.
    const QFontMetrics fm(d.FonteTexto);
    EXPECT_EQ(d.AlturaItem, d.Margem + d.MargemSuperior + d.MargemInferior + fm.height());
    EXPECT_EQ(d.Menu()->geometry(),
              QRect(100 + (500 - d.LarguraItem) / 2, 120 + (300 - d.AlturaItem) / 2, d.LarguraItem, d.AlturaItem));
    EXPECT_EQ(d.IconeTexto.size(), QSize(20, 20));
    EXPECT_FALSE(d.TemporizadorFechar.isActive());
    d.Menu()->hide();
}

} // namespace
