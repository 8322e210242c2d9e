#include "spreadsheet/ui/QvGrid.h"

#include "base/ui/Edits.h"
#include "base/ui/QV_Progressao.h"
#include "spreadsheet/core/OrdenacaoAmostragens.h"

#include <QLabel>

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Janela {
    TGridOrvan grade;
    Janela() {
        grade.resize(700, 500);
        grade.show();
        grade.setFocus();
        // Recording starts switched off until the program turns it on after a sheet is loaded; the
        // cursor moves only with recording on.
        grade.Dados().DefineDesfazerSuspenso(false);
    }
    void digita(int col, QChar c) {
        grade.Dados().DefineCelulaAtual(col, 1);
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&grade, &e);
    }
};

} // namespace

TEST(TGridOrvan, DigitarEmColunaSemVariavel) {
    Janela j;
    TGridOrvanDados& d = j.grade.Dados();
    d.LimpaDesfazerRefazer();
    j.digita(2, QLatin1Char('5'));
    const TVariavel* n = d.VariavelDaColuna(2);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Tipo, tvNumerica);
    EXPECT_EQ(n->Usada, 1);
    EXPECT_EQ(n->CasasDecimais, 2);
    EXPECT_EQ(d.AlinhamentoColuna(2), 1);
    ASSERT_NE(j.grade.EditorAtivo(), nullptr); // the key opened the column's editor
    j.grade.CancelaEdicao();

    j.digita(3, QLatin1Char('x'));
    const TVariavel* t = d.VariavelDaColuna(3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Tipo, tvTexto);
    EXPECT_EQ(t->Usada, 0);
    EXPECT_EQ(d.AlinhamentoColuna(3), 0);
    j.grade.CancelaEdicao();

    j.digita(4, QChar(233));
    EXPECT_EQ(d.VariavelDaColuna(4), nullptr);
    EXPECT_EQ(j.grade.EditorAtivo(), nullptr);
}

TEST(TGridOrvan, DesenhaMarcasSemFalhar) {
    Janela j;
    TGridOrvanDados& d = j.grade.Dados();
    const quint8 tipos[] = {tvNumerica, tvQualitativa, tvDicotomica, tvEquacao, tvData, tvTexto};
    int col = 1;
    for (quint8 tipo : tipos) {
        auto v = std::make_unique<TVariavel>();
        v->Tipo = tipo;
        v->Usada = col % 2;
        v->Dependente = col == 1;
        v->Alinhamento = quint8(col % 3);
        v->Opcoes = TextoParaTabelaDicotomica("Sim|Não");
        d.ConfiguraColuna(*v, col);
        d.AtribuiObjetoColuna(col, std::move(v));
        ++col;
    }
    d.DefineUltimaColunaUsada(6);
    d.DesativaAmostragem(2);
    j.grade.SetDestacarAmostragensNaoUsadas(true);
    j.grade.SetDestacarVariaveisNaoUsadas(true);
    const QImage img = j.grade.grab().toImage();
    EXPECT_FALSE(img.isNull());
    // The dependent variable's title gets a yellow band under its name.
    const QRect titulo = j.grade.CellRect(1, 0);
    int amarelos = 0;
    for (int x = titulo.left(); x <= titulo.right(); ++x)
        for (int y = titulo.top() + TGridOrvanDados::AlturaPadraoDasLinhas; y <= titulo.bottom(); ++y)
            amarelos += img.pixelColor(x + j.grade.viewport()->x(), y + j.grade.viewport()->y()) == QColor(255, 255, 0);
    EXPECT_GT(amarelos, titulo.width() * 5);
    const QRect outro = j.grade.CellRect(2, 0);
    for (int x = outro.left() + 4; x <= outro.right() - 4; ++x)
        EXPECT_NE(img.pixelColor(x + j.grade.viewport()->x(), outro.bottom() - 4 + j.grade.viewport()->y()),
                  QColor(255, 255, 0));
    for (const char* n : {"XRED3", "PAT_RED", "ESQUERDA", "DIREITA", "CENTRO", "BOLAVERDE"}) {
        const QImage m = TGridOrvan::ImagemMarca(n).toImage();
        EXPECT_FALSE(m.isNull()) << n;
        EXPECT_EQ(m.pixelColor(0, 0).alpha(), 0) << n;
    }
    EXPECT_EQ(TGridOrvan::ImagemMarca("XRED3").size(), QSize(12, 12));
    EXPECT_EQ(TGridOrvan::ImagemMarca("PAT_RED").size(), QSize(8, 8));
    EXPECT_EQ(TGridOrvan::ImagemMarca("CENTRO").size(), QSize(11, 11));
    EXPECT_EQ(TGridOrvan::ImagemMarca("BOLAVERDE").size(), QSize(10, 10));
}

TEST(TGridOrvan, CliqueGuardaPosicao) {
    Janela j;
    const QRect r = j.grade.CellRect(2, 2);
    QTest::mouseClick(j.grade.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(j.grade.Dados().MouseX, r.center().x());
    EXPECT_EQ(j.grade.Dados().MouseY, r.center().y());
    EXPECT_EQ(j.grade.Col(), 2);
}

TEST(TGridOrvan, OrdenarMostraEFechaAProgressao) {
    Janela j;
    TGridOrvanDados& d = j.grade.Dados();
    d.DefineColCount(3);
    d.DefineRowCount(6);
    auto v = std::make_unique<TVariavel>();
    v->Nome = "Preço";
    v->Tipo = tvNumerica;
    d.AtribuiObjetoColuna(1, std::move(v));
    const char* valores[] = {"30", "10", "20", "5"};
    for (int r = 1; r <= 4; ++r) d.DefineCelula(1, r, valores[r - 1]);
    d.AjustaUltimaColunaComVariavel();
    d.AtualizaUltimaLinhaUsada();
    // Watch the window between the steps through the progress the grid hands to a sort.
    tProgressoOrdenacao progresso = TGridOrvan::ProgressoDaOrdenacao();
    const auto avanca = progresso.Avanca;
    ASSERT_TRUE(avanca);
    int vistos = 0, passos = -1;
    QString texto;
    progresso.Avanca = [&](int i) {
        TFProgressao* w = FProgressao();
        if (w && w->isVisible()) {
            ++vistos;
            texto = w->Controles().LExecutando->text();
            passos = w->Maximo() - w->Minimo();
        }
        avanca(i);
    };
    d.OrdenaAmostragens(1, true, &progresso);
    EXPECT_GT(vistos, 0);
    EXPECT_EQ(texto, "Ordenando planilha . . .");
    EXPECT_EQ(passos, 12);
    EXPECT_EQ(FProgressao(), nullptr);
    EXPECT_EQ(d.Celula(1, 1), "5");
    EXPECT_EQ(d.Celula(1, 4), "30");
}

TEST(TGridOrvan, EditoresDaColunaMostramOFormatoDaVariavel) {
    // A sample read from a file: the cells must show the variable's decimals and thousands, not the
    // editor's defaults.
    Janela j;
    TGridOrvanDados& d = j.grade.Dados();
    struct Caso {
        int casas;
        uint8_t milhar;
    };
    int col = 1;
    for (const Caso c : {Caso{2, 0}, Caso{0, 1}, Caso{5, 1}}) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = QStringLiteral("V%1").arg(col);
        v->Tipo = tvNumerica;
        v->CasasDecimais = quint8(c.casas);
        v->PontosDeMilhar = c.milhar;
        d.AtribuiObjetoColuna(col, std::move(v));
        d.ConfiguraEditorDaColuna(col, *d.VariavelDaColuna(col));
        const tEdit_Real* e = j.grade.EditorReal(col);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->CasasDecimais(), c.casas) << col;
        EXPECT_EQ(e->PontosDeMilhar(), c.milhar != 0) << col;
        ++col;
    }
    auto data = std::make_unique<TVariavel>();
    data->Nome = QStringLiteral("D");
    data->Tipo = tvData;
    data->FormatoDaData = 2;
    d.AtribuiObjetoColuna(col, std::move(data));
    d.ConfiguraEditorDaColuna(col, *d.VariavelDaColuna(col));
    ASSERT_NE(j.grade.EditorData(col), nullptr);
    EXPECT_EQ(static_cast<int>(j.grade.EditorData(col)->TipoData()), 2);
}

// A grid on a sheet of another owner works on that sheet: what the user types lands in it, and when the grid goes
// the sheet stays whole and without a view, so a grid made later on it shows what the first one left.
TEST(TGridOrvan, GradeSobrePlanilhaDeOutroDono) {
    TGridOrvanDados planilha;
    planilha.DefineDesfazerSuspenso(false);
    {
        TGridOrvan grade(nullptr, planilha);
        ASSERT_EQ(&grade.Dados(), &planilha);
        grade.resize(700, 500);
        grade.show();
        grade.setFocus();
        planilha.DefineCelulaAtual(2, 1);
        QTest::keyClick(&grade, Qt::Key_5);
        ASSERT_NE(grade.EditorAtivo(), nullptr);
        QTest::keyClick(grade.EditorAtivo(), Qt::Key_Return);
        EXPECT_EQ(planilha.Sender(), &grade);
    }
    EXPECT_EQ(planilha.Sender(), nullptr);
    const TVariavel* v = planilha.VariavelDaColuna(2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Tipo, tvNumerica);
    EXPECT_EQ(planilha.ValorDaCelula(2, 1), 5);
    planilha.AtribuiValorCelula(2, 2, 7);
    EXPECT_EQ(planilha.ValorDaCelula(2, 2), 7);

    TGridOrvan outra(nullptr, planilha);
    EXPECT_EQ(outra.Cells(2, 1), planilha.Celula(2, 1));
    EXPECT_EQ(outra.Dados().VariavelDaColuna(2), v);
}
