#include "base/core/Conversoes.h"
#include "base/core/TEditGridDados.h"
#include "base/core/TextoNumericoGrade.h"
#include "base/tests/GradeDeTeste.h"

#include <gtest/gtest.h>

namespace {

std::string S(const QString& s) { return s.toStdString(); }
std::string S(const QByteArray& s) { return s.toStdString(); }

// A 6 x 8 grid whose data cells hold "c,r".
void Preenche(TEditGridDados& g, int colunas = 6, int linhas = 8) {
    g.SetColCount(colunas);
    g.SetRowCount(linhas);
    for (int r = 1; r < linhas; ++r)
        for (int c = 1; c < colunas; ++c) g.SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    g.DefineUltimaColunaUsada(colunas - 1);
    g.DefineUltimaLinhaUsada(linhas - 1);
}

QByteArray Bloco(std::initializer_list<const char*> linhas) {
    QByteArray b;
    for (const char* l : linhas) b += QByteArray(l) + "\r\n";
    return b;
}

} // namespace

TEST(TextoGeral, FormasCurtasDoNumero) {
    struct Caso {
        long double v;
        const char* texto;
    } casos[] = {
        {0, "0"},
        {1.5L, "1,5"},
        {-2, "-2"},
        {1234567.25L, "1234567,25"},
        {0.1L, "0,1"},
        {0.00001L, "0,00001"},
        {0.000001L, "1E-6"},
        {1e15L, "1E15"},
        {123456789012345.0L, "123456789012345"},
        {1.0L / 3, "0,333333333333333"},
        {-1.5e-7L, "-1,5E-7"},
        {2.0L / 3 * 1e20L, "6,66666666666667E19"},
        {1e-309L, "1E-309"},
    };
    for (const Caso& c : casos) EXPECT_EQ(S(grade::TextoGeral(c.v)), c.texto) << static_cast<double>(c.v);
}

TEST(ValorCelula, LeComVirgulaEZeroQuandoNaoConverte) {
    TEditGridDados g;
    struct Caso {
        const char* texto;
        long double v;
    } casos[] = {{"2,5", 2.5L}, {" -3 ", -3}, {"1,5E3", 1500}, {"1.234,5", 0}, {"2.5", 0}, {"abc", 0}, {"", 0}};
    for (const Caso& c : casos) {
        g.SetCells(1, 1, QString::fromUtf8(c.texto));
        EXPECT_EQ(g.ValorCelula(1, 1), c.v) << c.texto;
    }
}

// Every change the base grid makes on its own calls its hook before the change, with the sample grid's
// caption; undo brings back the state before, redo the state after.
TEST(DesfazerRefazer, CadaTipoDeAlteracaoVoltaEAvanca) {
    int objeto = 0;
    struct Caso {
        const char* nome;
        std::function<void(GradeDeTeste&)> altera;
        const char* gancho;
        const char* legenda;
    } casos[] = {
        {"texto", [](GradeDeTeste& g) { g.AtribuiTextoCelula(2, 3, "novo"); }, "Celula 2,3",
         "alteração de conteúdo da célula"},
        {"valor", [](GradeDeTeste& g) { g.AtribuiValorCelula(1, 1, 2.5L); }, "Celula 1,1",
         "alteração de conteúdo da célula"},
        {"editor", [](GradeDeTeste& g) { g.GravaCelulaEditada(4, 2, "x"); }, "Celula 4,2",
         "alteração de conteúdo da célula"},
        {"apaga selecao",
         [](GradeDeTeste& g) {
             g.SetSelection(RetanguloGrade(1, 1, 2, 3));
             g.ApagaSelecao();
         },
         "Celulas 1,1,2,3", "alteração no conteúdo de 6 células"},
        {"apaga tudo", [](GradeDeTeste& g) { g.ApagaTudo(); }, "Celulas 0,0,5,7",
         "alteração no conteúdo de 48 células"},
        {"reinicia", [](GradeDeTeste& g) { g.Reinicia(); }, "Planilha", "alteração toda a planilha"},
        {"larguras", [](GradeDeTeste& g) { g.AjustaLarguraColunas(); }, "LarguraColunas 1,5",
         "alteração da largura de 5 colunas"},
        {"insere linha", [](GradeDeTeste& g) { g.InsereLinha(2); }, "InsLinha 2", "inclusão de uma linha"},
        {"exclui linha", [](GradeDeTeste& g) { g.ExcluiLinha(2); }, "DelLinha 2", "exclusão de uma linha"},
        {"insere coluna", [](GradeDeTeste& g) { g.InsereColuna(2); }, "InsColuna 2", "inclusão de uma coluna"},
        {"exclui coluna", [](GradeDeTeste& g) { g.ExcluiColuna(2); }, "DelColuna 2", "exclusão de uma coluna"},
        {"move linha", [](GradeDeTeste& g) { g.RowMoved(1, 4); }, "MoveRow 1,4", "mover a posição de uma linha"},
        {"move coluna", [](GradeDeTeste& g) { g.ColumnMoved(4, 1); }, "MoveCol 4,1", "mover a posição de uma coluna"},
        {"tipo", [](GradeDeTeste& g) { g.AtribuiTipoColuna(3, 1); }, "DataFormat 3",
         "alteração da forma de apresentação dos dados de uma coluna"},
        {"alinhamento", [](GradeDeTeste& g) { g.AtribuiAlinhamentoColuna(3, 2); }, "DataFormat 3",
         "alteração da forma de apresentação dos dados de uma coluna"},
        {"fonte dados", [](GradeDeTeste& g) { g.AtribuiFonteDados(1, TFonte::DeQFont(QFont("Serif", 14))); },
         "DataFormat 1", "alteração da forma de apresentação dos dados de uma coluna"},
        {"fonte titulo", [](GradeDeTeste& g) { g.AtribuiFonteTitulo(1, TFonte::DeQFont(QFont("Serif", 14))); },
         "DataFormat 1", "alteração da forma de apresentação dos dados de uma coluna"},
        {"objeto linha", [&](GradeDeTeste& g) { g.AtribuiObjetoLinha(3, &objeto); }, "Amostragem 3",
         "alteração na amostragem 3"},
        {"logico usado", [](GradeDeTeste& g) { g.AlternaLogico(2, 5); }, "Celula 2,5",
         "alteração de conteúdo da célula"},
        {"logico abaixo",
         [](GradeDeTeste& g) {
             g.DefineUltimaLinhaUsada(4);
             g.AlternaLogico(2, 6);
         },
         "Coluna 2", "alteração no conteúdo de uma coluna"},
        {"cola",
         [](GradeDeTeste& g) {
             const QByteArray b = Bloco({"a\tb"});
             g.ColaTexto(&b, '\t', RetanguloGrade(1, 1, 4, 1));
         },
         "Celulas 1,1,4,1", "alteração no conteúdo de 4 células"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GradeDeTeste g;
        Preenche(g);
        g.SetCells(1, 1, QString(30, 'W')); // wider than its column
        g.AtribuiTipoColuna(3, 4);          // a format to change
        g.LimpaDesfazerRefazer();
        g.ganchos.clear();
        const FotoGrade antes = FotoGrade::De(g);
        c.altera(g);
        const FotoGrade depois = FotoGrade::De(g);
        ASSERT_EQ(g.ganchos.size(), 1);
        EXPECT_EQ(S(g.ganchos[0]), c.gancho);
        EXPECT_NE(antes, depois);
        EXPECT_EQ(S(g.TextoDesfazer()), std::string("Desfazer ") + c.legenda);
        g.Desfaz();
        EXPECT_EQ(FotoGrade::De(g), antes);
        EXPECT_EQ(S(g.TextoRefazer()), std::string("Refazer ") + c.legenda);
        EXPECT_EQ(S(g.TextoDesfazer()), "{* nada para desfazer *}");
        g.Refaz();
        EXPECT_EQ(FotoGrade::De(g), depois);
        EXPECT_EQ(S(g.TextoRefazer()), "{** nada para refazer **}");
        EXPECT_EQ(g.ganchos.size(), 1) << "undo and redo made records of their own";
    }
}

TEST(DesfazerRefazer, NovaAlteracaoEsvaziaORefazer) {
    GradeDeTeste g;
    Preenche(g);
    g.AtribuiTextoCelula(1, 1, "a");
    g.Desfaz();
    ASSERT_TRUE(g.PodeRefazer());
    g.AtribuiTextoCelula(1, 2, "b");
    EXPECT_FALSE(g.PodeRefazer());
    EXPECT_TRUE(g.ListaRefazer().empty());
}

TEST(DesfazerRefazer, SuspensoNaoGravaNemEsvaziaENaoPodeDesfazer) {
    GradeDeTeste g;
    Preenche(g);
    g.AtribuiTextoCelula(1, 1, "a");
    g.AtribuiTextoCelula(1, 2, "b");
    g.Desfaz();
    g.SuspendeDesfazer();
    g.AtribuiTextoCelula(1, 3, "c");
    EXPECT_EQ(g.ListaDesfazer().size(), 1u);
    EXPECT_EQ(g.ListaRefazer().size(), 1u) << "a suspended change keeps the redo list";
    EXPECT_FALSE(g.PodeDesfazer());
    EXPECT_FALSE(g.PodeRefazer());
    g.RetomaDesfazer();
    EXPECT_TRUE(g.PodeDesfazer());
}

TEST(DesfazerRefazer, SuspensoesAninhadasVoltamCadaUmaAoSeuEstado) {
    TEditGridDados g;
    g.SuspendeDesfazer();
    g.SuspendeDesfazer();
    EXPECT_EQ(g.EstadoGuardado(), 1);
    g.RetomaDesfazer();
    EXPECT_TRUE(g.DesfazerSuspenso()) << "the inner pair must not end the outer one";
    g.RetomaDesfazer();
    EXPECT_FALSE(g.DesfazerSuspenso()) << "recording comes back after the outer pair";
    g.RetomaDesfazer();
    EXPECT_FALSE(g.DesfazerSuspenso());
    g.DefineDesfazerSuspenso(true);
    g.SuspendeDesfazer();
    g.RetomaDesfazer();
    EXPECT_TRUE(g.DesfazerSuspenso()) << "a pair inside a suspended region leaves it suspended";
}

TEST(DesfazerRefazer, ListasLiberamCadaRegistro) {
    tObjectUndoFoto::liberados() = 0;
    {
        GradeDeTeste g;
        Preenche(g);
        g.AtribuiTextoCelula(1, 1, "a");
        g.AtribuiTextoCelula(1, 2, "b");
        g.Desfaz();
        g.LimpaRefazer();
        EXPECT_EQ(tObjectUndoFoto::liberados(), 2); // the undone record and its opposite
    }
    EXPECT_EQ(tObjectUndoFoto::liberados(), 3);
}

// ---- paste ----------------------------------------------------------------------------------------------------
struct ColaFixture : ::testing::Test {
    GradeDeTeste g;
    std::vector<int> erros;
    int mudancas = 0;
    void SetUp() override {
        AjustaIdioma(22); // Portuguese month names in dates
        g.SetColCount(8);
        g.SetRowCount(10);
        g.OnErroClipBoard = [this](QObject*, int codigo) { erros.push_back(codigo); };
        g.OnChangePlanilha = [this](QObject*) { ++mudancas; };
    }
    QString Linha(int r, int c0, int c1) {
        QStringList l;
        for (int c = c0; c <= c1; ++c) l << g.Cells(c, r);
        return l.join('|');
    }
};

TEST_F(ColaFixture, BlocoNumaCelulaCresceAGradeESeleciona) {
    g.SetColCount(4);
    g.SetRowCount(4);
    const QByteArray b = Bloco({"a\tb\tc", "d\te\tf"});
    g.ColaTexto(&b, '\t', RetanguloGrade(2, 3, 2, 3));
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(S(Linha(3, 2, 4)), "a|b|c");
    EXPECT_EQ(S(Linha(4, 2, 4)), "d|e|f");
    EXPECT_EQ(g.Selection(), RetanguloGrade(2, 3, 4, 4));
    EXPECT_EQ(S(g.ganchos.join(';')), "Celulas 2,3,4,4");
    EXPECT_EQ(mudancas, 1);
}

TEST_F(ColaFixture, LadrilhosEmLinhaColunaEArea) {
    struct Caso {
        const char* nome;
        QByteArray bloco;
        TGridRect area;
        const char* gancho;
        std::vector<std::pair<int, const char*>> linhas; // row, cells 1..6
        TGridRect selecao;
    } casos[] = {
        {"linha de 6", Bloco({"x\ty"}), {1, 2, 6, 2}, "Celulas 1,2,6,2", {{2, "x|y|x|y|x|y"}}, {1, 2, 6, 2}},
        {"coluna de 6",
         Bloco({"p", "q"}),
         {1, 1, 1, 6},
         "Celulas 1,1,1,6",
         {{1, "p|||||"}, {2, "q|||||"}, {3, "p|||||"}, {6, "q|||||"}},
         {1, 1, 1, 6}},
        {"area 4x4",
         Bloco({"a\tb", "c\td"}),
         {2, 1, 5, 4},
         "Celulas 2,1,5,4",
         {{1, "|a|b|a|b|"}, {2, "|c|d|c|d|"}, {3, "|a|b|a|b|"}, {4, "|c|d|c|d|"}},
         {2, 1, 5, 4}},
        {"igual ao bloco", Bloco({"a\tb"}), {3, 5, 4, 5}, "Celulas 3,5,4,5", {{5, "||a|b||"}}, {3, 5, 4, 5}},
        {"campo vazio no meio", Bloco({"a\t\tb"}), {1, 7, 1, 7}, "Celulas 1,7,3,7", {{7, "a||b|||"}}, {1, 7, 3, 7}},
        {"tab no fim", Bloco({"a\tb\t"}), {1, 7, 1, 7}, "Celulas 1,7,2,7", {{7, "a|b||||"}}, {1, 7, 2, 7}},
        {"area aberta", Bloco({"a\tb"}), {3, 2, -1, -1}, "Celulas 3,2,4,2", {{2, "||a|b||"}}, {3, 2, 4, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        for (int r = 0; r < g.RowCount(); ++r)
            for (int k = 0; k < g.ColCount(); ++k) g.SetCells(k, r, {});
        g.ganchos.clear();
        erros.clear();
        g.ColaTexto(&c.bloco, '\t', c.area);
        EXPECT_TRUE(erros.empty());
        EXPECT_EQ(S(g.ganchos.join(';')), c.gancho);
        for (auto [r, texto] : c.linhas) EXPECT_EQ(S(Linha(r, 1, 6)), texto) << "row " << r;
        EXPECT_EQ(g.Selection(), c.selecao);
    }
}

TEST_F(ColaFixture, AreaQueNaoComportaOBlocoDaCodigo3ENaoMuda) {
    Preenche(g, 8, 10);
    const FotoGrade antes = FotoGrade::De(g);
    const QByteArray b = Bloco({"x\ty"});
    g.ColaTexto(&b, '\t', RetanguloGrade(1, 2, 5, 2));
    EXPECT_EQ(erros, std::vector<int>{3});
    EXPECT_EQ(FotoGrade::De(g), antes);
    EXPECT_TRUE(g.ganchos.isEmpty());
    EXPECT_EQ(mudancas, 1);
}

TEST_F(ColaFixture, OnBeforePastePodeCancelar) {
    g.OnBeforePaste = [](QObject*, TGridRect& alvo, const TGridRect& bloco) {
        EXPECT_EQ(bloco, RetanguloGrade(1, 1, 2, 1));
        alvo.Left = -1;
    };
    const QByteArray b = Bloco({"x\ty"});
    g.ColaTexto(&b, '\t', RetanguloGrade(1, 1, 1, 1));
    EXPECT_TRUE(g.Cells(1, 1).isEmpty());
    EXPECT_TRUE(g.ganchos.isEmpty());
    EXPECT_EQ(mudancas, 1);
}

TEST_F(ColaFixture, ColunasTipadasConvertemEErroPara) {
    g.CriaEditorReal(1)->CasasDecimais = 2;
    g.FormatoColuna(2)->Editor = std::make_unique<tEditorCelula>(tTipoEditor::Inteiro);
    g.EditorColuna(2)->PontosDeMilhar = true;
    g.CriaEditorData(3);
    const QByteArray b = Bloco({"1234,5\t1234567\t25/12/2023", "-0,126\t-7\t05-03-24", "\t\t"});
    g.ColaTexto(&b, '\t', RetanguloGrade(1, 1, 1, 1));
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(S(Linha(1, 1, 3)), "1.234,50|1.234.567|25/dez/2023");
    EXPECT_EQ(S(Linha(2, 1, 3)), "-0,13|-7|05/mar/2024");

    const QByteArray ruim = Bloco({"1\tdois"});
    g.ColaTexto(&ruim, '\t', RetanguloGrade(1, 4, 1, 4));
    EXPECT_EQ(erros, std::vector<int>{2});
    EXPECT_EQ(S(g.Cells(1, 4)), "1,00") << "cells before the bad value stay written, under the record";
    EXPECT_TRUE(g.Cells(2, 4).isEmpty());
}

TEST_F(ColaFixture, EventoDeColagemENaoEditavel) {
    QStringList vistos;
    g.OnGetConteudoStrCelulaToPaste = [&](int c, int r, const QString& v) {
        vistos << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(v);
    };
    g.OpcoesCopia = 1;
    const QByteArray b = Bloco({"a\tb"});
    g.ColaTexto(&b, '\t', RetanguloGrade(6, 9, 6, 9));
    EXPECT_EQ(S(vistos.join(';')), "6,9=a;7,9=b");
    EXPECT_TRUE(g.Cells(6, 9).isEmpty());

    g.SetEditavel(false);
    g.OpcoesCopia = 0;
    g.ColaTexto(&b, '\t', RetanguloGrade(7, 9, 7, 9));
    EXPECT_EQ(g.ColCount(), 9) << "the grid grows also when not editable";
    EXPECT_TRUE(g.Cells(8, 9).isEmpty());
}

// ---- copy -----------------------------------------------------------------------------------------------------
class GradeSemPrimeiraColuna : public TEditGridDados {
public:
    bool ColunaCopiavel(int c) override { return c != 1; }
    bool LinhaCopiavel(int r) override { return r != 2; }
};

TEST(Copia, TextoComTitulosECopiaveis) {
    GradeSemPrimeiraColuna g;
    Preenche(g, 4, 4);
    for (int c = 1; c < 4; ++c) g.SetCells(c, 0, QStringLiteral("T%1").arg(c));
    for (int r = 1; r < 4; ++r) g.SetCells(0, r, QStringLiteral("L%1").arg(r));
    struct Caso {
        uint8_t opcoes;
        const char* texto;
    } casos[] = {
        {0, "2,1\t3,1\r\n2,3\t3,3\r\n"},
        {2, "T2\tT3\r\n2,1\t3,1\r\n2,3\t3,3\r\n"},
        {6, "\tT2\tT3\r\nL1\t2,1\t3,1\r\nL3\t2,3\t3,3\r\n"},
    };
    for (const Caso& c : casos) {
        g.OpcoesCopia = c.opcoes;
        EXPECT_EQ(S(g.SelecaoComoTexto(nullptr, '\t', RetanguloGrade(1, 1, 3, 3))), c.texto) << int(c.opcoes);
    }
    QByteArray fluxo = "antes";
    g.OpcoesCopia = 0;
    g.SelecaoComoTexto(&fluxo, ';', RetanguloGrade(3, 3, 3, 3));
    EXPECT_EQ(S(fluxo), "antes3,3\r\n");
}

TEST(Copia, TextoDoEventoSemExpoenteNemMilhares) {
    TEditGridDados g;
    g.OnGetConteudoStrCelulaToCopy = [](int, int) { return QString::fromUtf8("1.234,5×10-3"); };
    g.OpcoesCopia = 1;
    EXPECT_EQ(S(g.SelecaoComoTexto(nullptr, '\t', RetanguloGrade(1, 1, 1, 1))), "1234,5E-3\r\n");
    g.SetSelection(RetanguloGrade(1, 1, 1, 1));
    const QByteArray rtf = g.SelecaoComoRTF();
    EXPECT_NE(rtf.indexOf(" 1.234,5\\'d710\\super -3\\nosupersub \\intbl\\cell"), -1) << S(rtf);

    g.OpcoesCopia = 0;
    g.SetCells(1, 1, "2,50");
    g.MostraValoresNumericos(true);
    EXPECT_EQ(S(g.SelecaoComoTexto(nullptr, '\t', RetanguloGrade(1, 1, 1, 1))), "2,5\r\n");
}

TEST(Copia, RTFDaTabelaEscapado) {
    TEditGridDados g;
    g.SetColCount(3);
    g.SetRowCount(3);
    g.Font.Nome = QStringLiteral("Arial");
    g.Font.Tamanho = 10;
    g.SetColWidths(1, 96);
    g.SetColWidths(2, 48);
    g.SetRowHeights(1, 24);
    g.SetCells(1, 1, "a{b}\\c");
    g.SetCells(2, 1, QString::fromUtf8("ação €"));
    g.AtribuiAlinhamentoColuna(2, 2);
    g.SetSelection(RetanguloGrade(1, 1, 2, 1));
    const QByteArray rtf = g.SelecaoComoRTF();
    const QList<QByteArray> l = rtf.split('\n');
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\deff0\r\n{\\fonttbl\r\n{\\f0\\fnil \\fprq0 Arial;}\r\n}\r\n"));
    EXPECT_NE(rtf.indexOf("{\\colortbl;\r\n\\red0\\green0\\blue0;\r\n\\red128\\green128\\blue128;\r\n"
                          "\\red255\\green255\\blue255;\r\n\\red240\\green240\\blue240;\r\n}"),
              -1);
    EXPECT_NE(rtf.indexOf("\\clvertalc\\clbrdrt\\brdrs\\brdrw15\\brdrcf1\\clbrdrl\\brdrs\\brdrw15\\brdrcf1"
                          "\\clbrdrb\\brdrs\\brdrw15\\brdrcf1\\clbrdrr\\brdrs\\brdrw15\\brdrcf1\\clcbpat3\\cellx1440"),
              -1);
    EXPECT_NE(rtf.indexOf("\\clcbpat3\\cellx2160"), -1);
    EXPECT_NE(rtf.indexOf("\\intbl\\trrh360"), -1);
    EXPECT_NE(rtf.indexOf("\\f0\\ql\\b0\\i0\\ul0\\fs20\\cf1 a\\{b\\}\\\\c\\intbl\\cell"), -1) << S(rtf);
    EXPECT_NE(rtf.indexOf("\\f0\\qc\\b0\\i0\\ul0\\fs20\\cf1 a\\'e7\\'e3o \\'80\\intbl\\cell"), -1) << S(rtf);
    EXPECT_TRUE(rtf.endsWith("\\intbl\\row\r\n}\r\n"));
    for (const QByteArray& linha : l)
        for (char ch : linha) EXPECT_TRUE(static_cast<unsigned char>(ch) < 128) << "RTF text is plain ASCII";
}

TEST(Copia, RTFComTitulos) {
    TEditGridDados g;
    Preenche(g, 3, 3);
    g.SetCells(1, 0, "T1");
    g.SetCells(0, 1, "L1");
    g.OpcoesCopia = 6;
    g.SetSelection(RetanguloGrade(1, 1, 1, 1));
    const QByteArray rtf = g.SelecaoComoRTF();
    EXPECT_NE(rtf.indexOf("\\f0  \\intbl\\cell\r\n\\f0\\qc\\b\\i0"), -1) << S(rtf);
    EXPECT_NE(rtf.indexOf(" T1\\intbl\\cell"), -1);
    EXPECT_NE(rtf.indexOf("\\clcbpat4\\cellx960\r\n\\clvertalc"), -1) << "row title cell on the fixed colour";
    EXPECT_NE(rtf.indexOf(" L1\\intbl\\cell"), -1);
}

// ---- rules of the grid ----------------------------------------------------------------------------------------
TEST(Regras, UltimaLinhaUsadaELarguras) {
    GradeDeTeste g;
    Preenche(g, 4, 6);
    g.DefineUltimaColunaUsada(0);
    g.AtualizaUltimaLinhaUsada();
    EXPECT_EQ(g.UltimaLinhaUsada(), 0);
    const int largura = g.ColWidths(1);
    g.SetCells(1, 1, QString(40, 'W'));
    g.AjustaLarguraColunas();
    EXPECT_EQ(g.ColWidths(1), largura) << "no used column: no width changes";
    EXPECT_EQ(S(g.ganchos.join(';')), "LarguraColunas 1,0") << "the hook still runs";

    g.DefineUltimaColunaUsada(2);
    g.AtualizaUltimaLinhaUsada();
    EXPECT_EQ(g.UltimaLinhaUsada(), 5);
    for (int r = 1; r < 6; ++r)
        for (int c = 1; c <= 2; ++c) g.SetCells(c, r, {});
    g.SetCells(3, 5, "outside the used columns");
    g.SetCells(2, 3, "x");
    g.AtualizaUltimaLinhaUsada();
    EXPECT_EQ(g.UltimaLinhaUsada(), 3);
    g.SetCells(2, 3, {});
    g.AtualizaUltimaLinhaUsada();
    EXPECT_EQ(g.UltimaLinhaUsada(), 0);

    g.SetCells(1, 2, QString(40, 'W'));
    g.DefineUltimaLinhaUsada(2);
    g.AjustaLarguraColunas();
    EXPECT_EQ(g.ColWidths(1), g.LarguraTexto(g.Font.ParaQFont(), QString(40, 'W')) + 10);
    EXPECT_EQ(g.ColWidths(2), g.DefaultColWidth());
}

TEST(Regras, RestauraConteudoPorTipo) {
    struct Caso {
        int guardado, atual;
        bool restaura;
    } casos[] = {{0, 1, true}, {4, 1, true},  {3, 3, true},  {4, 3, false}, {5, 5, true},   {3, 6, true},
                 {7, 6, true}, {1, 7, false}, {11, 9, true}, {9, 11, true}, {10, 9, false}, {1, 2, false}};
    for (const Caso& c : casos) {
        TEditGridDados g;
        g.FormatoColuna(1)->TipoDado = c.guardado;
        g.MoveCelula(1, 1);
        g.SetCells(1, 1, "guardado");
        g.GuardaConteudoCelula();
        g.SetCells(1, 1, "outro");
        g.FormatoColuna(1)->TipoDado = c.atual;
        EXPECT_EQ(g.RestauraConteudoCelula(), c.restaura) << c.guardado << "->" << c.atual;
        EXPECT_EQ(S(g.Cells(1, 1)), c.restaura ? "guardado" : "outro");
    }
    TEditGridDados vazio;
    vazio.GuardaConteudoCelula();
    EXPECT_FALSE(vazio.RestauraConteudoCelula());
}

TEST(Regras, FormatosEObjetos) {
    GradeDeTeste g;
    EXPECT_EQ(g.FormatoExistente(2), nullptr);
    TDataFormat* f = g.FormatoColuna(2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(S(g.Cells(2, 0)), " ") << "an empty title becomes one blank";
    EXPECT_EQ(f->Alinhamento, 1);
    EXPECT_EQ(f->TipoDado, 0);
    int objeto = 0;
    g.AtribuiTipoColuna(2, 3);
    g.ganchos.clear();
    g.AtribuiObjetoColuna(2, &objeto);
    EXPECT_EQ(g.TipoColuna(2), 3);
    g.AtribuiObjetoColuna(2, nullptr);
    EXPECT_EQ(g.TipoColuna(2), 0) << "no object: the column is drawn without text";
    EXPECT_TRUE(g.ganchos.isEmpty()) << "column objects are not recorded";

    g.CriaEditorData(3);
    EXPECT_EQ(g.TipoColuna(3), 1);
    EXPECT_EQ(g.AlinhamentoColuna(3), 2);
    g.CriaEditorReal(4);
    EXPECT_TRUE(g.EditorColuna(4)->PontosDeMilhar);
    EXPECT_EQ(g.AlinhamentoColuna(4), 0);
    g.LiberaEditor(4);
    EXPECT_EQ(g.EditorColuna(4), nullptr);
    g.LiberaEditor(1); // a column without format: nothing

    TFonte fonte = TFonte::DeQFont(QFont("Serif", 15), QColorParaCor(QColor(200, 0, 0)));
    g.AtribuiFonte(fonte);
    EXPECT_EQ(g.FonteDados(3).Tamanho, 15);
    EXPECT_EQ(g.FonteTitulo(2).Cor, QColorParaCor(QColor(200, 0, 0)));
}

TEST(Regras, LogicoAlternaETexto) {
    GradeDeTeste g;
    Preenche(g, 3, 6);
    g.DefineUltimaLinhaUsada(2);
    int mudancas = 0;
    g.OnChangePlanilha = [&](QObject*) { ++mudancas; };
    struct Caso {
        const char* antes;
        const char* depois;
    } casos[] = {{"TRUE", "FALSE"}, {"FALSE", "TRUE"}, {"talvez", "FALSE"}, {"", "FALSE"}};
    for (const Caso& c : casos) {
        g.SetCells(1, 1, c.antes);
        g.AlternaLogico(1, 1);
        EXPECT_EQ(S(g.Cells(1, 1)), c.depois) << c.antes;
    }
    EXPECT_EQ(mudancas, 4);
    g.AlternaLogico(1, 4);
    EXPECT_EQ(g.UltimaLinhaUsada(), 4);
    EXPECT_EQ(S(g.ganchos.back()), "Coluna 1");

    struct Rotulo {
        const char* legenda;
        const char* texto;
        const char* rotulo;
    } rotulos[] = {{"Sim|Não", "TRUE", "Sim"},
                   {"Sim|Não", "FALSE", "Não"},
                   {"Sim|Não", "x", ""},
                   {"", "TRUE", "Positivo"},
                   {"", "FALSE", "Negativo"}};
    for (const Rotulo& r : rotulos)
        EXPECT_EQ(S(TEditGridDados::TextoDoLogico(QString::fromUtf8(r.legenda), r.texto)), r.rotulo);
}

TEST(Regras, LinhasEColunasMantemObjetosEFormatos) {
    TEditGridDados g;
    Preenche(g, 5, 5);
    int a = 0, b = 0;
    g.AtribuiObjetoLinha(1, &a);
    g.AtribuiObjetoLinha(3, &b);
    g.AtribuiTipoColuna(1, 9);
    g.InsereLinha(2);
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_TRUE(g.Cells(1, 2).isEmpty());
    EXPECT_EQ(g.ObjetoLinha(4), &b);
    g.ExcluiLinha(1);
    EXPECT_EQ(g.ObjetoLinha(1), nullptr);
    EXPECT_EQ(S(g.Cells(1, 2)), "1,2");
    g.InsereColuna(1);
    EXPECT_EQ(g.TipoColuna(2), 9);
    g.ExcluiColuna(2);
    EXPECT_EQ(g.FormatoExistente(2), nullptr);
    EXPECT_EQ(S(g.Cells(2, 2)), "2,2");
    g.MoveColuna(1, 3);
    EXPECT_EQ(S(g.Cells(3, 2)), "");
    EXPECT_FALSE(g.OperacaoColuna());
    EXPECT_FALSE(g.OperacaoLinha());
    EXPECT_EQ(S(g.Cells(1, 2)), "2,2");
    g.SetEditavel(false);
    g.RowMoved(1, 2);
    EXPECT_EQ(S(g.Cells(1, 2)), "2,2") << "a user's move is refused when not editable";
}

TEST(Regras, ApagaSelecaoSoEditavelESelecaoLimpa) {
    GradeDeTeste g;
    Preenche(g);
    g.SetSelection(RetanguloGrade(1, 1, 1, 1));
    g.SetEditavel(false);
    g.ApagaSelecao();
    EXPECT_EQ(S(g.Cells(1, 1)), "1,1");
    EXPECT_TRUE(g.ganchos.isEmpty());
    g.LimpaSelecao();
    EXPECT_EQ(g.Selection(), RetanguloGrade(-1, -1, -1, -1));
    EXPECT_FALSE(g.Selecionada(1, 1));
}

// A headless view with a clipboard of its own, for the published clipboard commands.
class VistaComAreaDeTransferencia : public tVistaGrade {
public:
    QByteArray texto, rtf, privado;
    QString nome;
    int pinturas = 0;
    QByteArray TextoDaAreaDeTransferencia() override { return texto; }
    void ColocaNaAreaDeTransferencia(const QString& n, const QByteArray& p, const QByteArray& r,
                                     const QByteArray& t) override {
        nome = n;
        privado = p;
        rtf = r;
        texto = t;
    }
    void Repinta() override { ++pinturas; }
};

TEST(AreaDeTransferencia, CopiaRecortaEColaSemPinturaPresa) {
    GradeDeTeste g;
    VistaComAreaDeTransferencia v;
    g.DefineVista(&v, nullptr);
    Preenche(g, 5, 5);
    QStringList eventos;
    g.OnAfterCopy = [&](QObject*) { eventos << "AfterCopy"; };
    g.OnAfterPaste = [&](QObject*) { eventos << "AfterPaste"; };
    g.OnGetUserContents2Clipboard = [](QObject*, QByteArray& s) {
        s = "privado";
        return QStringLiteral("Dados da planilha do Orvan Vivo");
    };
    g.SetSelection(RetanguloGrade(1, 1, 2, 2));
    g.CutToClipboard();
    EXPECT_EQ(S(v.texto), "1,1\t2,1\r\n1,2\t2,2\r\n");
    EXPECT_TRUE(v.rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(S(v.nome), "Dados da planilha do Orvan Vivo");
    EXPECT_TRUE(g.Cells(1, 1).isEmpty());

    g.SetSelection(RetanguloGrade(3, 1, 4, 4));
    g.PasteFromClipboard();
    EXPECT_EQ(S(g.Cells(4, 4)), "2,2");
    EXPECT_FALSE(g.PinturaSuspensa());
    EXPECT_EQ(S(eventos.join(',')), "AfterCopy,AfterPaste");

    std::vector<int> erros;
    g.OnErroClipBoard = [&](QObject*, int e) { erros.push_back(e); };
    g.CriaEditorReal(1);
    v.texto = "não é número";
    g.SetSelection(RetanguloGrade(1, 3, 1, 3));
    g.PasteFromClipboard();
    EXPECT_EQ(erros, std::vector<int>{2});
    EXPECT_FALSE(g.PinturaSuspensa()) << "a failed paste paints again";

    g.OnBeforeCopy = [](QObject*) { return false; };
    v.texto = "intocado";
    g.CopyToClipboard();
    EXPECT_EQ(S(v.texto), "intocado");
    g.DefineVista(nullptr, nullptr);
}
