/*
 * Makes changes of many kinds to a small sheet and checks that undo and redo bring back the exact
 * states. Each change is recorded either by the grid method itself or by a hook called just before
 * the operation, which then runs with recording suspended. Snapshots taken before and after are
 * compared with the sheet after each step. Further tests cover the limit of the undo list, the
 * cases where nothing is recorded or undone, and the selection left by an undo.
 */
#include "spreadsheet/core/DesfazerPlanilha.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <gtest/gtest.h>

namespace {

// Everything a change may touch, to compare states exactly.
struct Estado {
    int colunas = 0, linhas = 0;
    QStringList textos;
    QStringList variaveis; // name, kind and use of each column's variable, or "-"
    QStringList marcas;    // per row: "-" without a state object, else its two marks
    std::vector<int> larguras;
    bool operator==(const Estado&) const = default;
};

// Reads the whole grid, titles and row numbers included, row by row; dados depends on that order
// of the texts.
Estado estado(TGridOrvanDados& g) {
    Estado e;
    e.colunas = g.ColCount();
    e.linhas = g.RowCount();
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) e.textos << g.Celula(c, r);
    for (int c = 0; c < g.ColCount(); ++c) {
        const TVariavel* v = g.VariavelDaColuna(c);
        e.variaveis << (v ? v->Nome + "/" + QString::number(v->Tipo) + "/" + QString::number(v->Usada) : "-");
        e.larguras.push_back(g.LarguraColuna(c));
    }
    for (int r = 0; r < g.RowCount(); ++r) {
        const TAmostragem* a = g.ObjetoLinha(r);
        // A row without a state object behaves as one with both marks clear.
        e.marcas << (a && (a->NaoUsada || a->Saneada) ? QString("%1%2").arg(a->NaoUsada).arg(a->Saneada) : "-");
    }
    return e;
}

// The data columns only: a redone row insertion numbers its rows anew.
QStringList dados(const Estado& e) {
    QStringList l;
    for (int i = 0; i < e.textos.size(); ++i)
        if (i % e.colunas != 0) l << e.textos[i];
    return l;
}

// Called by GoogleTest to show both states when a comparison fails; it is found through the
// namespace it shares with Estado.
void PrintTo(const Estado& e, std::ostream* os) {
    *os << e.colunas << "x" << e.linhas << " [" << e.textos.join('|').toStdString() << "] ["
        << e.variaveis.join('|').toStdString() << "] [" << e.marcas.join('|').toStdString() << "]";
}

struct Planilha {
    TGridOrvanDados g;
    Planilha() {
        // Setup runs with recording off, so the undo list is empty when a test starts and the
        // first entry is the change under test.
        g.DefineDesfazerSuspenso(true);
        g.DefineColCount(6);
        g.DefineRowCount(12);
        const char* nomes[] = {"Preço", "Área", "Bairro"};
        for (int c = 1; c <= 3; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = nomes[c - 1];
            v->Tipo = c == 3 ? tvTexto : tvNumerica;
            v->Usada = 1;
            g.DefineCelula(c, 0, nomes[c - 1]);
            g.AtribuiObjetoColuna(c, std::move(v));
        }
        for (int r = 1; r <= 8; ++r) {
            g.DefineCelula(0, r, QString::number(r));
            // Column 1 falls from 993 to 944 while column 2 rises from 10 to 80, so the rows start
            // in opposite orders and the sorting case has something to move.
            g.DefineCelula(1, r, QString::number(1000 - r * 7));
            g.DefineCelula(2, r, QString::number(r * 10));
            g.DefineCelula(3, r, QStringLiteral("B%1").arg(r));
        }
        // One marked row in the middle of the data: moving, inserting, deleting or sorting has to
        // carry the mark along, and undo has to bring it back to row 4.
        g.AtribuiObjetoLinha(4, std::make_unique<TAmostragem>());
        g.ObjetoLinha(4)->NaoUsada = 1;
        // A width unlike the others shows whether widths travel with their columns.
        g.DefineLarguraColuna(2, 91);
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
        g.ReativaDesfazer();
    }
    // The main window's way: the hook, then the operation with recording suspended.
    template <class F> void suspenso(F f) {
        g.SuspendeDesfazer();
        f();
        g.RetomaDesfazer();
    }
};

} // namespace

TEST(DesfazerPlanilha, CadaMudancaDesfazERefazExatamente) {
    struct Caso {
        const char* nome;
        std::function<void(Planilha&)> muda;
        QString legenda;
    } casos[] = {
        {"célula", [](Planilha& p) { p.g.GravaCelulaEditada(2, 3, "77"); }, "alteração de conteúdo da célula"},
        {"apagar bloco",
         [](Planilha& p) {
             // Columns 1 to 2 by rows 2 to 5: 2 * 4 = 8 cells, the count in the legend.
             p.g.SetSelection(RetanguloGrade(1, 2, 2, 5));
             p.g.ApagaSelecao();
         },
         "alteração no conteúdo de 8 células"},
        {"colar além do fim",
         [](Planilha& p) {
             // Four rows of four values, pasted from column 3 and row 9, reach column 6 and row
             // 12, both just outside the 6 by 12 grid whose last indexes are 5 and 11.
             QByteArray b = "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n13\t14\t15\t16\n";
             p.g.ColaTexto(&b, u'\t', RetanguloGrade(3, 9, 3, 9));
         },
         "alteração no conteúdo de 16 células"},
        {"inserir linhas",
         [](Planilha& p) {
             // The hook takes the first and last row, the operation the first row and a count: 3
             // to 5 and 3 from row 3 are the same rows.
             p.g.RegistraUndoInsLinhas(3, 5);
             p.suspenso([&] { p.g.InsereAmostragens(3, 3); });
         },
         "inclusão de 3 linhas"},
        {"excluir linhas",
         [](Planilha& p) {
             p.g.RegistraUndoDelLinhas(3, 5);
             p.suspenso([&] { p.g.ExcluiAmostragens(3, 3); });
         },
         "exclusão de 3 linhas"},
        {"inserir colunas",
         [](Planilha& p) {
             // As with rows, the hook gets columns 2 to 4 and the insertion a start and a count of
             // 3.
             p.g.RegistraUndoInsColunas(2, 4);
             p.suspenso([&] { p.g.InsereVariaveis(2, 3); });
         },
         "inclusão de 3 colunas"},
        {"excluir colunas",
         [](Planilha& p) {
             p.g.RegistraUndoDelColunas(2, 3);
             p.suspenso([&] { p.g.ExcluiVariaveis(2, 3); });
         },
         "exclusão de 2 colunas"},
        {"mover linha", [](Planilha& p) { p.g.RowMoved(2, 7); }, "mover a posição de uma linha"},
        {"mover coluna", [](Planilha& p) { p.g.ColumnMoved(1, 3); }, "mover a posição de uma coluna"},
        {"ordenar",
         [](Planilha& p) {
             // Sorting can touch any row, so the whole sheet is recorded.
             p.g.RegistraUndoPlanilha();
             p.suspenso([&] { p.g.OrdenaAmostragens(1, true); });
         },
         "alteração de toda a planilha"},
        {"reduzir a planilha",
         [](Planilha& p) {
             p.g.RegistraUndoPlanilha();
             p.suspenso([&] {
                 // Column 3 loses its variable before the grid shrinks to columns 0 to 2. Cutting
                 // to 6 rows also drops used rows 6 to 8, which undo has to bring back with their
                 // contents.
                 p.g.AtribuiObjetoColuna(3, nullptr);
                 p.g.DefineColCount(3);
                 p.g.DefineRowCount(6);
             });
         },
         "alteração de toda a planilha"},
        {"aumentar a planilha",
         [](Planilha& p) {
             p.g.RegistraUndoPlanilha();
             p.suspenso([&] {
                 // The variable, the cell and the row object are all placed outside the old
                 // limits, so undo must shrink the grid as well as clear them.
                 p.g.DefineColCount(9);
                 p.g.DefineRowCount(20);
                 auto v = std::make_unique<TVariavel>();
                 v->Nome = "Nova";
                 v->Tipo = tvNumerica;
                 p.g.AtribuiObjetoColuna(7, std::move(v));
                 p.g.DefineCelula(7, 15, "5");
                 p.g.AtribuiObjetoLinha(15, std::make_unique<TAmostragem>());
             });
         },
         "alteração de toda a planilha"},
        {"trocar tipo",
         [](Planilha& p) {
             p.g.RegistraUndoColuna(2);
             p.suspenso([&] {
                 // Both the variable object and its cell texts are replaced; the column record has
                 // to hold the two together.
                 auto v = std::make_unique<TVariavel>();
                 v->Nome = "Área";
                 v->Tipo = tvTexto;
                 p.g.AtribuiObjetoColuna(2, std::move(v));
                 for (int r = 1; r <= 8; ++r) p.g.DefineCelula(2, r, "t" + QString::number(r));
             });
         },
         "alteração no conteúdo de uma coluna"},
        {"uso das linhas",
         [](Planilha& p) {
             p.g.RegistraUndoUsoAmostragens(2, 4);
             p.suspenso([&] {
                 // Row 2 gains the mark and row 4 loses it, so undo has to work in both
                 // directions; row 3 is recorded but not changed.
                 p.g.DesativaAmostragem(2);
                 p.g.AtivaAmostragem(4);
             });
         },
         "alteração do uso das amostragens de 3 linhas"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Planilha p;
        Estado antes = estado(p.g);
        c.muda(p);
        Estado depois = estado(p.g);
        // Guards against a case that changes nothing, for which the undo checks would pass on
        // their own.
        ASSERT_NE(antes, depois);
        // Each change must be a single step, even when it touches many cells.
        ASSERT_EQ(p.g.ListaDesfazer().size(), 1u);
        EXPECT_EQ(p.g.TextoDesfazer(), "Desfazer " + c.legenda);
        p.g.Desfaz();
        EXPECT_EQ(estado(p.g), antes);
        EXPECT_EQ(p.g.TextoRefazer(), "Refazer " + c.legenda);
        // With the only entry undone, the undo list is empty and the menu text says so.
        EXPECT_EQ(p.g.TextoDesfazer(), "{* nada para desfazer *}");
        p.g.Refaz();
        // Compared in parts, not as a whole, because row numbers may differ after a redo; texts,
        // marks and variables must still agree.
        EXPECT_EQ(dados(estado(p.g)), dados(depois));
        EXPECT_EQ(estado(p.g).marcas, depois.marcas);
        EXPECT_EQ(estado(p.g).variaveis, depois.variaveis);
        EXPECT_EQ(p.g.TextoRefazer(), "{** nada para refazer **}");
        // And undone once more from the redone state.
        p.g.Desfaz();
        EXPECT_EQ(estado(p.g), antes);
    }
}

TEST(DesfazerPlanilha, LimiteDescartaOMaisAntigo) {
    Planilha p;
    // One edit more than the list holds. The cell starts at 10 and the first entry, from 10 to 1,
    // is the one pushed out.
    for (int i = 1; i <= 65; ++i) p.g.GravaCelulaEditada(2, 1, QString::number(i));
    EXPECT_EQ(p.g.ListaDesfazer().size(), 64u);
    EXPECT_EQ(p.g.TextoDesfazer(), "Desfazer alteração de conteúdo da célula");
    // The 64 remaining entries lead from 65 back to 1.
    for (int i = 0; i < 64; ++i) p.g.Desfaz();
    // The record of the first edit was dropped: its value stays.
    EXPECT_EQ(p.g.Celula(2, 1), "1");
    EXPECT_EQ(p.g.TextoDesfazer(), "{* nada para desfazer *}");
}

TEST(DesfazerPlanilha, SuspensoNaoRegistraENaoEditavelNaoDesfaz) {
    Planilha p;
    p.g.DesligaDesfazer();
    // With recording switched off the hook returns no record, and the edit below changes the cell
    // without leaving an entry.
    EXPECT_EQ(p.g.RegistraUndoLinha(2), nullptr);
    p.g.GravaCelulaEditada(1, 1, "x");
    EXPECT_TRUE(p.g.ListaDesfazer().empty());
    p.g.ReativaDesfazer();
    p.g.GravaCelulaEditada(1, 1, "y");
    // A sheet that cannot be edited ignores the undo but keeps the entry, so it can still be
    // undone later.
    p.g.Editavel = false;
    p.g.Desfaz();
    EXPECT_EQ(p.g.Celula(1, 1), "y");
    EXPECT_EQ(p.g.ListaDesfazer().size(), 1u);
}

TEST(DesfazerPlanilha, RefazerUsoDasLinhasVoltaAoDesfazer) {
    Planilha p;
    // The record covers rows 5 and 6 although only row 5 is marked.
    p.g.RegistraUndoUsoAmostragens(5, 6);
    p.suspenso([&] { p.g.MarcaAmostragemSaneada(5); });
    p.g.Desfaz();
    EXPECT_EQ(p.g.StatusDaAmostragem(5), 0);
    p.g.Refaz();
    ASSERT_EQ(p.g.ListaDesfazer().size(), 1u);
    // Redo must put an entry of this kind back in the undo list; the last undo below uses it to
    // clear the mark, taking the status from 2 to 0 again.
    EXPECT_EQ(p.g.ListaDesfazer().back()->Tipo, 19);
    EXPECT_EQ(p.g.StatusDaAmostragem(5), 2);
    p.g.Desfaz();
    EXPECT_EQ(p.g.StatusDaAmostragem(5), 0);
}

TEST(DesfazerPlanilha, SelecaoDepoisDeDesfazer) {
    // The sheet has 6 columns of which 3 are used and 12 rows of which 8 are used: "last" of a row is the
    // grid's last column, while a column's restore goes down to the last used row only.
    struct Caso {
        const char* nome;
        std::function<void(Planilha&)> muda;
        TGridRect esperada;
    } casos[] = {
        {"excluir uma linha",
         [](Planilha& p) {
             p.g.RegistraUndoDelLinha(3);
             p.suspenso([&] { p.g.ExcluiAmostragem(3); });
         },
         RetanguloGrade(1, 3, 5, 3)},
        {"excluir linhas",
         [](Planilha& p) {
             p.g.RegistraUndoDelLinhas(3, 5);
             p.suspenso([&] { p.g.ExcluiAmostragens(3, 3); });
         },
         RetanguloGrade(1, 3, 5, 5)},
        {"conteúdo de uma coluna",
         [](Planilha& p) {
             p.g.RegistraUndoColuna(2);
             // A single cell changes, yet the undo selects the column from row 1 to the last used
             // row, 8, since the whole column was recorded.
             p.suspenso([&] { p.g.DefineCelula(2, 4, "1"); });
         },
         RetanguloGrade(2, 1, 2, 8)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Planilha p;
        c.muda(p);
        // Moves the selection away to the corner, so the expected one can only come from the undo.
        p.g.SetSelection(RetanguloGrade(0, 0, 0, 0));
        p.g.Desfaz();
        TGridRect s = p.g.Selection();
        EXPECT_EQ(s.Left, c.esperada.Left);
        EXPECT_EQ(s.Top, c.esperada.Top);
        EXPECT_EQ(s.Right, c.esperada.Right);
        EXPECT_EQ(s.Bottom, c.esperada.Bottom);
    }
}
