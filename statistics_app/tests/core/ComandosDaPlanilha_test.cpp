#include "statistics_app/core/ComandosDaPlanilha.h"

#include "regression/core/Qv_Pesquisa.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Everything a command may touch, to compare states exactly.
struct Estado {
    int colunas = 0, linhas = 0, ultimaLinha = 0, ultimaColuna = 0;
    QStringList textos;
    QStringList variaveis; // name, kind, use and alignment of each column's variable, or "-"
    QStringList marcas;    // per row: "-" when used, "x" when marked not used
    bool operator==(const Estado&) const = default;
};

Estado estado(TGridOrvanDados& g) {
    Estado e;
    e.colunas = g.ColCount();
    e.linhas = g.RowCount();
    e.ultimaLinha = g.UltimaLinhaUsada();
    e.ultimaColuna = g.UltimaColunaUsada();
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) e.textos << g.Celula(c, r);
    for (int c = 0; c < g.ColCount(); ++c) {
        const TVariavel* v = g.VariavelDaColuna(c);
        e.variaveis << (v ? QStringLiteral("%1/%2/%3/%4").arg(v->Nome).arg(v->Tipo).arg(v->Usada).arg(v->Alinhamento)
                          : QStringLiteral("-"));
    }
    for (int r = 0; r < g.RowCount(); ++r) e.marcas << (g.AmostragemUsada(r) ? "-" : "x");
    return e;
}

void PrintTo(const Estado& e, std::ostream* os) {
    *os << e.colunas << "x" << e.linhas << " [" << e.textos.join('|').toStdString() << "] ["
        << e.variaveis.join('|').toStdString() << "] [" << e.marcas.join('|').toStdString() << "]";
}

// Three variables (price, area, a text column) over eight rows; row 4 is not used.
struct Planilha {
    TGridOrvanDados g;
    explicit Planilha(int colunas = 6, int linhas = 12) {
        g.DefineDesfazerSuspenso(true);
        g.DefineColCount(colunas);
        g.DefineRowCount(linhas);
        for (int r = 1; r < linhas; ++r) g.DefineCelula(0, r, QString::number(r));
        for (int c = 1; c < colunas; ++c) g.DefineCelula(c, 0, TituloDeColunaNova(c));
        const char* nomes[] = {"Preço", "Área", "Bairro"};
        for (int c = 1; c <= 3; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = nomes[c - 1];
            v->Tipo = c == 3 ? tvTexto : tvNumerica;
            v->Usada = c == 3 ? 0 : 1;
            g.DefineCelula(c, 0, nomes[c - 1]);
            g.AtribuiObjetoColuna(c, std::move(v));
        }
        const char* bairros[] = {"centro velho", "JARDIM américa", "vila  nova", "", "centro", "boa vista", "x", "y"};
        for (int r = 1; r <= 8; ++r) {
            g.DefineCelula(1, r, QString::number(1000 - r * 7));
            g.DefineCelula(2, r, QString::number(r * 10));
            g.DefineCelula(3, r, QString::fromUtf8(bairros[r - 1]));
        }
        g.AtribuiObjetoLinha(4, std::make_unique<TAmostragem>());
        g.ObjetoLinha(4)->NaoUsada = 1;
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
        g.ReativaDesfazer();
        g.MoveCelula(1, 1);
    }
    TVariavel& v(int c) { return *g.VariavelDaColuna(c); }
};

} // namespace

TEST(ComandosDaPlanilha, TitulosDeColunasNovas) {
    const struct {
        int coluna;
        const char* titulo;
    } casos[] = {{1, "A0"}, {2, "B0"}, {26, "Z0"}, {27, "A1"}, {52, "Z1"}, {53, "A2"}, {200, "R7"}};
    for (const auto& c : casos) EXPECT_EQ(TituloDeColunaNova(c.coluna), QLatin1String(c.titulo)) << c.coluna;
}

TEST(ComandosDaPlanilha, DigitosDoIndice) {
    const int casos[][2] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {1000, 4}, {10001, 5}};
    for (const auto& c : casos) EXPECT_EQ(DigitosDoIndice(c[0]), c[1]) << c[0];
}

TEST(ComandosDaPlanilha, CresceNaBordaAte200Colunas) {
    const struct {
        const char* nome;
        int colunas, coluna, linha;
        int colunasDepois, linhasDepois;
    } casos[] = {
        {"no meio", 6, 2, 3, 6, 12},
        {"na última linha", 6, 2, 11, 6, 17},
        {"na última coluna", 6, 5, 3, 11, 12},
        {"no canto", 6, 5, 11, 11, 17},
        {"perto do limite", 199, 198, 3, 201, 12},
        {"no limite", 201, 200, 3, 201, 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Planilha p(c.colunas);
        const size_t registros = p.g.ListaDesfazer().size();
        EXPECT_EQ(CresceAoEditarNaBorda(p.g, c.coluna, c.linha), c.colunasDepois != c.colunas || c.linhasDepois != 12);
        EXPECT_EQ(p.g.ColCount(), c.colunasDepois);
        EXPECT_EQ(p.g.RowCount(), c.linhasDepois);
        EXPECT_EQ(p.g.ListaDesfazer().size(), registros) << "new empty cells need no undo";
        for (int col = c.colunas; col < c.colunasDepois; ++col) EXPECT_EQ(p.g.Celula(col, 0), TituloDeColunaNova(col));
        for (int r = 12; r < c.linhasDepois; ++r) EXPECT_EQ(p.g.Celula(0, r), QString::number(r));
    }
    // New rows go on from the highest number, not from their place (the rows may have been sorted).
    Planilha p;
    p.g.DefineCelula(0, 2, QStringLiteral("40"));
    CresceAoEditarNaBorda(p.g, 1, 11);
    EXPECT_EQ(p.g.Celula(0, 12), QStringLiteral("41"));
    EXPECT_EQ(p.g.Celula(0, 16), QStringLiteral("45"));
}

TEST(ComandosDaPlanilha, TextoDaPosicao) {
    Planilha p;
    const struct {
        int coluna, linha;
        QString texto;
    } casos[] = {
        {1, 2, QStringLiteral(" | 2 | Preço")},
        {3, 4, QStringLiteral(" – 4 – Bairro")},
        {2, 10, QStringLiteral(" • 10 • Área")},
        {5, 1, QStringLiteral(" | 1 | •E0•")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoDaPosicao(p.g, c.coluna, c.linha), c.texto) << c.coluna << "," << c.linha;
}

// Every command of the sheet: its effect, one undo record, undo back to the start, redo back to the effect;
// and on a locked sheet nothing at all.
TEST(ComandosDaPlanilha, CadaComandoDesfazRefazEBloqueio) {
    struct Caso {
        const char* nome;
        TGridRect selecao;
        std::function<bool(TGridOrvanDados&, const TGridRect&)> comando;
        std::function<void(Planilha&)> confere;
    } casos[] = {
        {"linhas não usadas", RetanguloGrade(1, 2, 2, 3),
         [](TGridOrvanDados& g, const TGridRect& s) { return AlteraUsoDasLinhas(g, s, false); },
         [](Planilha& p) {
             EXPECT_FALSE(p.g.AmostragemUsada(2));
             EXPECT_FALSE(p.g.AmostragemUsada(3));
         }},
        {"linha usada de novo", RetanguloGrade(1, 4, 1, 4),
         [](TGridOrvanDados& g, const TGridRect& s) { return AlteraUsoDasLinhas(g, s, true); },
         [](Planilha& p) { EXPECT_TRUE(p.g.AmostragemUsada(4)); }},
        {"colunas não usadas", RetanguloGrade(1, 1, 2, 1),
         [](TGridOrvanDados& g, const TGridRect& s) { return AlteraUsoDasColunas(g, s, false, 0, 1, nullptr); },
         [](Planilha& p) { EXPECT_FALSE(p.v(1).Usada || p.v(2).Usada); }},
        {"alinhamento", RetanguloGrade(1, 1, 3, 1),
         [](TGridOrvanDados& g, const TGridRect& s) { return AlinhaColunas(g, s, 2) == 3; },
         [](Planilha& p) {
             for (int c = 1; c <= 3; ++c) {
                 EXPECT_EQ(p.v(c).Alinhamento, 2);
                 EXPECT_EQ(p.g.AlinhamentoColuna(c), 2);
             }
         }},
        {"maiúsculas", RetanguloGrade(1, 1, 3, 3),
         [](TGridOrvanDados& g, const TGridRect& s) { return ConverteCaixa(g, s, 1) == 3; },
         [](Planilha& p) {
             EXPECT_EQ(p.g.Celula(3, 2), QStringLiteral("JARDIM AMÉRICA"));
             EXPECT_EQ(p.g.Celula(1, 1), QStringLiteral("993")) << "numbers stay";
             EXPECT_EQ(p.g.Celula(3, 5), QStringLiteral("centro")) << "outside the selection";
         }},
        {"iniciais maiúsculas", RetanguloGrade(3, 1, 3, 3),
         [](TGridOrvanDados& g, const TGridRect& s) { return ConverteCaixa(g, s, 4) == 3; },
         [](Planilha& p) { EXPECT_EQ(p.g.Celula(3, 2), QStringLiteral("Jardim América")); }},
        {"inclui uma linha", RetanguloGrade(1, 3, 2, 3),
         [](TGridOrvanDados& g, const TGridRect& s) { return InsereLinhas(g, s); },
         [](Planilha& p) {
             EXPECT_EQ(p.g.RowCount(), 13);
             EXPECT_EQ(p.g.Celula(1, 3), QString());
             EXPECT_EQ(p.g.Celula(1, 4), QStringLiteral("979"));
             EXPECT_EQ(p.g.Celula(0, 3), QStringLiteral("12"));
         }},
        {"inclui três linhas", RetanguloGrade(1, 2, 1, 4),
         [](TGridOrvanDados& g, const TGridRect& s) { return InsereLinhas(g, s); },
         [](Planilha& p) {
             EXPECT_EQ(p.g.RowCount(), 15);
             EXPECT_EQ(p.g.Celula(1, 5), QStringLiteral("986"));
             EXPECT_EQ(p.g.UltimaLinhaUsada(), 11);
         }},
        {"inclui duas colunas", RetanguloGrade(2, 1, 3, 1),
         [](TGridOrvanDados& g, const TGridRect& s) { return InsereColunas(g, s) == 2; },
         [](Planilha& p) {
             EXPECT_EQ(p.g.ColCount(), 8);
             EXPECT_FALSE(p.g.ColunaTemVariavel(2));
             EXPECT_EQ(p.v(4).Nome, QStringLiteral("Área"));
         }},
        {"exclui uma linha", RetanguloGrade(1, 2, 1, 2),
         [](TGridOrvanDados& g, const TGridRect& s) { return ExcluiLinhas(g, s, true); },
         [](Planilha& p) {
             EXPECT_EQ(p.g.Celula(1, 2), QStringLiteral("979"));
             EXPECT_EQ(p.g.UltimaLinhaUsada(), 7);
         }},
        {"exclui linhas", RetanguloGrade(1, 2, 3, 5),
         [](TGridOrvanDados& g, const TGridRect& s) { return ExcluiLinhas(g, s, true); },
         [](Planilha& p) {
             EXPECT_EQ(p.g.Celula(1, 2), QStringLiteral("958"));
             EXPECT_EQ(p.g.UltimaLinhaUsada(), 4);
             EXPECT_TRUE(p.g.AmostragemUsada(4)) << "the unused row went with the others";
         }},
        {"exclui uma coluna", RetanguloGrade(1, 1, 1, 5),
         [](TGridOrvanDados& g, const TGridRect& s) { return ExcluiColunas(g, s); },
         [](Planilha& p) { EXPECT_EQ(p.v(1).Nome, QStringLiteral("Área")); }},
        {"exclui colunas", RetanguloGrade(2, 1, 4, 1),
         [](TGridOrvanDados& g, const TGridRect& s) { return ExcluiColunas(g, s); },
         [](Planilha& p) {
             EXPECT_EQ(p.g.ColCount(), 3);
             EXPECT_FALSE(p.g.ColunaTemVariavel(2));
         }},
        {"renumera", RetanguloGrade(1, 1, 1, 1), [](TGridOrvanDados& g, const TGridRect&) { return RenumeraLinhas(g); },
         [](Planilha& p) {
             EXPECT_EQ(p.g.Celula(0, 3), QStringLiteral("3"));
             EXPECT_EQ(p.g.RowCount(), 41) << "never fewer than 41 rows";
         }},
        {"ordena", RetanguloGrade(1, 1, 1, 1),
         [](TGridOrvanDados& g, const TGridRect&) { return OrdenaLinhas(g, 1, true); },
         [](Planilha& p) {
             EXPECT_EQ(p.g.Celula(1, 1), QStringLiteral("944"));
             EXPECT_EQ(p.g.Celula(1, 8), QStringLiteral("993"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        {
            Planilha p;
            const Estado antes = estado(p.g);
            p.g.Editavel = false;
            EXPECT_FALSE(c.comando(p.g, c.selecao)) << "a locked sheet refuses";
            p.g.Editavel = true;
            EXPECT_EQ(estado(p.g), antes);
            EXPECT_TRUE(p.g.ListaDesfazer().empty());
        }
        Planilha p;
        p.g.Modificada = 0;
        const Estado antes = estado(p.g);
        ASSERT_TRUE(c.comando(p.g, c.selecao));
        c.confere(p);
        EXPECT_FALSE(p.g.DesfazerSuspenso()) << "recording resumes";
        ASSERT_EQ(p.g.ListaDesfazer().size(), 1u) << "one record for the whole command";
        EXPECT_TRUE(p.g.ListaRefazer().empty());
        const Estado depois = estado(p.g);
        EXPECT_NE(depois, antes);
        p.g.Desfaz();
        EXPECT_EQ(estado(p.g), antes);
        p.g.Refaz();
        c.confere(p);
        p.g.Desfaz();
        EXPECT_EQ(estado(p.g), antes);
    }
}

TEST(ComandosDaPlanilha, ExclusaoDeLinhasVaziasSemRegistro) {
    Planilha p;
    const TGridRect vazias = RetanguloGrade(1, 9, 3, 10);
    ASSERT_TRUE(AreaVazia(p.g, vazias));
    EXPECT_FALSE(AreaVazia(p.g, RetanguloGrade(1, 8, 3, 9)));
    // A record of a row below: after the deletion it would land on the row that moved into that place.
    p.g.GravaCelulaEditada(2, 11, QStringLiteral("5"));
    p.g.GravaCelulaEditada(2, 11, QString());
    p.g.Desfaz();
    ASSERT_FALSE(p.g.ListaDesfazer().empty());
    ASSERT_FALSE(p.g.ListaRefazer().empty());
    EXPECT_TRUE(ExcluiLinhas(p.g, vazias, false));
    EXPECT_TRUE(p.g.ListaDesfazer().empty()) << "nothing to undo";
    EXPECT_TRUE(p.g.ListaRefazer().empty()) << "nothing to redo";
    EXPECT_FALSE(p.g.DesfazerSuspenso());
    EXPECT_EQ(p.g.Celula(1, 8), QStringLiteral("944"));
}

TEST(ComandosDaPlanilha, UsoDasColunasEMascaras) {
    const struct {
        const char* nome;
        uint8_t tipo;
        bool usar;
        uint8_t modo, pesquisa;
        bool usadaDepois;
        uint32_t mascara;
    } casos[] = {
        {"não usar", tvNumerica, false, 0, 1, false, MascaraNaoUsada},
        {"manual", tvNumerica, true, 0, 0, true, MascaraX},
        {"padrão", tvNumerica, true, 0, 1, true, MascaraPadrao},
        {"completa", tvNumerica, true, 0, 2, true, MascaraCompleta},
        {"definida pelo usuário", tvQualitativa, true, 0, 3, true, 7},
        {"orientada", tvEquacao, true, 0, 4, true, MascaraX},
        {"dicotômica", tvDicotomica, true, 0, 2, true, MascaraX},
        {"data inferencial", tvData, true, 0, 1, true, MascaraPadrao},
        {"data descritiva", tvData, true, 1, 1, false, 99},
        {"texto", tvTexto, true, 0, 1, false, 99},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Planilha p;
        tMascarasDaPesquisa m;
        m.fill(99);
        m[0] = 7; // column 1, used: the user-defined search copies it
        p.v(2).Tipo = c.tipo;
        p.v(2).Usada = c.usar ? 0 : 1;
        ASSERT_TRUE(AlteraUsoDasColunas(p.g, RetanguloGrade(2, 3, 2, 3), c.usar, c.modo, c.pesquisa, &m));
        EXPECT_EQ(bool(p.v(2).Usada), c.usadaDepois);
        EXPECT_EQ(m[1], c.mascara);
        EXPECT_EQ(m[0], 7u);
    }
    {
        // Setting the dependent variable aside and undoing it gives the dependent mark back.
        Planilha p;
        p.v(1).Dependente = 1;
        AlteraUsoDasColunas(p.g, RetanguloGrade(1, 1, 2, 1), false, 0, 1, nullptr);
        EXPECT_FALSE(p.v(1).Dependente);
        p.g.Desfaz();
        EXPECT_TRUE(p.v(1).Usada && p.v(1).Dependente);
        EXPECT_TRUE(p.v(2).Usada && !p.v(2).Dependente);
    }
    // With no other column in use, the user-defined search starts from x alone.
    Planilha p;
    p.v(1).Usada = 0;
    p.v(2).Usada = 0;
    tMascarasDaPesquisa m{};
    AlteraUsoDasColunas(p.g, RetanguloGrade(1, 1, 2, 1), true, 0, 3, &m);
    EXPECT_EQ(m[0], MascaraX);
}

TEST(ComandosDaPlanilha, VerificaNomesDasVariaveis) {
    Planilha p(8);
    p.v(2).Nome = QStringLiteral("preço");
    p.v(3).Nome = QStringLiteral("  ");
    p.v(3).Usada = p.v(3).Dependente = p.v(3).FatorDeHomogeneizacao = 1;
    p.v(3).Comportamento = 1;
    p.v(3).Tipo = tvNumerica;
    for (int c : {4, 5, 6}) {
        auto v = std::make_unique<TVariavel>();
        p.g.AtribuiObjetoColuna(c, std::move(v));
    }
    p.v(4).Nome = QStringLiteral("Preço");
    p.v(5).Nome = QStringLiteral("Lote[1]");
    p.v(5).Tipo = 9;
    p.v(5).Alinhamento = 7;
    p.v(5).Comportamento = 4;
    p.v(5).Descricao = QStringLiteral("a\tb");
    p.v(6).Nome = QString();
    VerificaNomesDasVariaveis(p.g);
    const QString esperados[] = {"Preço", "preço1", "Variavel_1", "Preço2", "Lote{1}", "Variavel_2"};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(p.v(c).Nome, esperados[c - 1]) << c;
        EXPECT_EQ(p.g.Celula(c, 0), esperados[c - 1]) << c;
    }
    EXPECT_EQ(p.v(3).Tipo, tvTexto);
    EXPECT_FALSE(p.v(3).Usada || p.v(3).Dependente || p.v(3).FatorDeHomogeneizacao || p.v(3).Comportamento);
    EXPECT_EQ(p.v(5).Tipo, tvTexto);
    EXPECT_EQ(p.v(5).Alinhamento, 0);
    EXPECT_EQ(p.v(5).Comportamento, 0);
    EXPECT_EQ(p.v(5).Descricao, QStringLiteral("a_b"));
    EXPECT_GT(p.g.LarguraColuna(2), 20);
}

TEST(ComandosDaPlanilha, CompactaColunasLevaLargurasEMascaras) {
    Planilha p(8);
    // Variables in columns 1, 4 and 6; columns 2, 3, 5 and 7 empty.
    for (int de : {3, 2}) {
        p.g.MoveColuna(de, de == 3 ? 6 : 4);
    }
    ASSERT_TRUE(p.g.ColunaTemVariavel(4));
    ASSERT_TRUE(p.g.ColunaTemVariavel(6));
    const QString nome4 = p.v(4).Nome, nome6 = p.v(6).Nome;
    p.g.DefineLarguraColuna(4, 111);
    p.g.DefineLarguraColuna(6, 166);
    tMascarasDaPesquisa m{};
    for (int c = 1; c <= 7; ++c) m[size_t(c - 1)] = uint32_t(c * 100);
    CompactaColunas(p.g, &m);
    EXPECT_EQ(p.v(2).Nome, nome4);
    EXPECT_EQ(p.v(3).Nome, nome6);
    EXPECT_EQ(p.g.LarguraColuna(2), 111);
    EXPECT_EQ(p.g.LarguraColuna(3), 166);
    EXPECT_EQ(m[1], 400u);
    EXPECT_EQ(m[2], 600u);
    EXPECT_EQ(p.g.UltimaColunaUsada(), 3);
    for (int c = 4; c < 8; ++c) EXPECT_FALSE(p.g.ColunaTemVariavel(c));
}

// The compaction that moves columns is one step of the undo: the user's change before it stays, and comes back once
// Ctrl+Z has put the columns back where they were. Nothing moved, nothing is recorded.
TEST(ComandosDaPlanilha, CompactacaoQueMoveColunasEhUmPassoDoDesfazer) {
    for (const bool comLacuna : {true, false}) {
        SCOPED_TRACE(comLacuna ? "gap" : "no gap");
        Planilha p(8);
        if (comLacuna) p.g.MoveColuna(3, 5);
        const int coluna = comLacuna ? 5 : 3;
        p.g.GravaCelulaEditada(coluna, 2, QStringLiteral("novo"));
        ASSERT_EQ(p.g.ListaDesfazer().size(), 1u);
        CompactaColunas(p.g, nullptr);
        EXPECT_EQ(p.g.Celula(3, 2), QStringLiteral("novo"));
        ASSERT_EQ(p.g.ListaDesfazer().size(), comLacuna ? 2u : 1u);
        if (comLacuna) {
            p.g.Desfaz();
            EXPECT_EQ(p.g.Celula(5, 2), QStringLiteral("novo")) << "the columns back where they were";
            EXPECT_FALSE(p.g.ColunaTemVariavel(3));
        }
        p.g.Desfaz();
        EXPECT_EQ(p.g.Celula(coluna, 2), QStringLiteral("JARDIM américa"));
        EXPECT_TRUE(p.g.ListaDesfazer().empty());
    }
}

TEST(ComandosDaPlanilha, MascarasSeguemColunaMovida) {
    const struct {
        int de, para;
        std::array<uint32_t, 5> depois;
    } casos[] = {
        {1, 4, {2, 3, 4, 1, 5}}, {4, 1, {4, 1, 2, 3, 5}}, {2, 3, {1, 3, 2, 4, 5}},
        {3, 3, {1, 2, 3, 4, 5}}, {0, 3, {1, 2, 3, 4, 5}}, // column 0 holds no mask
    };
    for (const auto& c : casos) {
        tMascarasDaPesquisa m{};
        for (uint32_t i = 0; i < 5; ++i) m[i] = i + 1;
        MoveMascaras(m, c.de, c.para);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(m[i], c.depois[i]) << c.de << "->" << c.para << " at " << i;
    }
    // The grid tells its column moves; the masks follow through the hook.
    Planilha p;
    tMascarasDaPesquisa m{};
    m[0] = 11;
    p.g.AoMoverColuna = [&](int de, int para) { MoveMascaras(m, de, para); };
    p.g.ColumnMoved(1, 3);
    EXPECT_EQ(m[2], 11u);
    EXPECT_EQ(p.v(3).Nome, QStringLiteral("Preço"));
}

TEST(ComandosDaPlanilha, TextosDaExclusao) {
    const struct {
        int v, e;
        const char *artigo, *objeto;
    } casos[] = {
        {1, 0, "a", "variável"},
        {3, 0, "as", "3 variáveis"},
        {0, 1, "a", "coluna"},
        {0, 2, "as", "2 colunas sem dados"},
        {1, 1, "a", "variável (e a coluna sem dados)"},
        {1, 2, "a", "variável (e as 2 colunas sem dados)"},
        {2, 1, "as", "2 variáveis (e a coluna sem dados)"},
        {4, 3, "as", "4 variáveis (e as 3 colunas sem dados)"},
    };
    for (const auto& c : casos) {
        QString a, o;
        TextosDaExclusaoDeColunas(c.v, c.e, a, o);
        EXPECT_EQ(a, QString::fromUtf8(c.artigo)) << c.v << "," << c.e;
        EXPECT_EQ(o, QString::fromUtf8(c.objeto)) << c.v << "," << c.e;
    }
    QString a, o;
    TextosDaExclusaoDeLinhas(1, a, o);
    EXPECT_EQ(a + "|" + o, QStringLiteral("o|elemento da amostra"));
    TextosDaExclusaoDeLinhas(4, a, o);
    EXPECT_EQ(a + "|" + o, QStringLiteral("os|4 elementos da amostra"));
}

TEST(ComandosDaPlanilha, AreaUsada) {
    Planilha p;
    EXPECT_EQ(AreaUsadaDaPlanilha(p.g), RetanguloGrade(1, 1, 3, 8));
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) p.g.DefineCelula(c, r, QString());
    EXPECT_EQ(AreaUsadaDaPlanilha(p.g), RetanguloGrade(1, 3, 3, 8));
    TGridOrvanDados vazia;
    EXPECT_EQ(AreaUsadaDaPlanilha(vazia).Left, -1);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 3; ++c) p.g.DefineCelula(c, r, QString());
    EXPECT_EQ(AreaUsadaDaPlanilha(p.g).Left, -1) << "variables without data select nothing";
}

TEST(ComandosDaPlanilha, ColagemCresceAGrade) {
    const struct {
        const char* nome;
        int colunas;
        TGridRect selecao, alvo;
        int colunasDepois, linhasDepois, direitaDepois;
    } casos[] = {
        // Five rows from two rows above the last grid row: first row + 5 + 1.
        {"linhas", 6, RetanguloGrade(1, 9, 1, 9), RetanguloGrade(1, 9, 2, 13), 6, 15, 2},
        {"colunas", 6, RetanguloGrade(5, 1, 5, 1), RetanguloGrade(5, 1, 7, 2), 8, 12, 7},
        {"cabe", 6, RetanguloGrade(1, 1, 1, 1), RetanguloGrade(1, 1, 2, 2), 6, 12, 2},
        {"no limite", 200, RetanguloGrade(199, 1, 199, 1), RetanguloGrade(199, 1, 203, 1), 201, 12, 200},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Planilha p(c.colunas);
        p.g.DefineCelula(0, 7, QStringLiteral("30"));
        const Estado antes = estado(p.g);
        TGridRect alvo = c.alvo;
        PreparaColagem(p.g, c.selecao, alvo);
        EXPECT_TRUE(p.g.DesfazerSuspenso());
        p.g.RetomaDesfazer();
        EXPECT_EQ(p.g.ColCount(), c.colunasDepois);
        EXPECT_EQ(p.g.RowCount(), c.linhasDepois);
        EXPECT_EQ(alvo.Right, c.direitaDepois);
        for (int r = 12; r < c.linhasDepois; ++r) EXPECT_EQ(p.g.Celula(0, r), QString::number(31 + r - 12));
        for (int col = c.colunas; col < c.colunasDepois; ++col) EXPECT_FALSE(p.g.Celula(col, 0).isEmpty());
        ASSERT_EQ(p.g.ListaDesfazer().size(), 1u);
        p.g.Desfaz();
        EXPECT_EQ(estado(p.g), antes) << "the record puts the grid's size back";
    }
}

TEST(ComandosDaPlanilha, ColagemNuncaPassaDe200Colunas) {
    Planilha p(199);
    QByteArray texto = "1\t2\t3\t4\t5\n";
    p.g.ColaTexto(&texto, u'\t', RetanguloGrade(198, 2, 198, 2));
    EXPECT_EQ(p.g.ColCount(), MaximoDeColunasDaGrade);
    EXPECT_EQ(p.g.Celula(200, 2), QStringLiteral("3"));
}

TEST(ComandosDaPlanilha, InsercaoDeColunasRespeitaOLimite) {
    Planilha p(199);
    EXPECT_EQ(InsereColunas(p.g, RetanguloGrade(2, 1, 6, 1)), 2);
    EXPECT_EQ(p.g.ColCount(), MaximoDeColunasDaGrade);
    EXPECT_EQ(InsereColunas(p.g, RetanguloGrade(2, 1, 2, 1)), 0);
    EXPECT_EQ(p.g.ColCount(), MaximoDeColunasDaGrade);
    EXPECT_EQ(p.g.ListaDesfazer().size(), 1u);
}

TEST(ComandosDaPlanilha, Contraste) {
    const int casos[][3] = {{100, 99, 100}, {76, 75, 77}, {75, 75, 76}, {99, 98, 100}};
    for (const auto& c : casos) {
        EXPECT_EQ(ContrasteMaior(c[0]), c[1]) << c[0];
        EXPECT_EQ(ContrasteMenor(c[0]), c[2]) << c[0];
    }
}
