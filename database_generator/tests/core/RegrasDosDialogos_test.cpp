// The window-free rules of the field dialogs: names, item lines, equation insertion and storage, sizes, and
// the layout dialog's choices by kind.
#include "database_generator/core/ZqRegrasDosDialogos.h"
#include "database_model/core/CamposDosPaineis.h"

#include <gtest/gtest.h>

// Each bracket is swapped on its own, with no pairing, so the reversed "]x[" still becomes "}x{";
// text without brackets comes back as it was.
TEST(RegrasDosDialogos, ColchetesDoNomeViramChaves) {
    EXPECT_EQ(TrocaColchetesPorChaves("Área [m²] e ]x["), "Área {m²} e }x{");
    EXPECT_EQ(TrocaColchetesPorChaves("sem"), "sem");
}

// Lines count as repeated only when they match exactly: "Sala" differs from "sala" and from "Sala
// ". Empty lines are compared like the others, so two of them are a repetition, and equal lines
// need not be adjacent.
TEST(RegrasDosDialogos, LinhasRepetidasContamCaixaEBrancos) {
    struct Caso {
        QStringList linhas;
        bool repetidas;
    } casos[] = {
        {{}, false},
        {{"a"}, false},
        {{"a", "b", "a"}, true},
        {{"Sala", "sala"}, false},
        {{"Sala", "Sala "}, false},
        {{"", ""}, true},
        {{"x", "y", "z", "y"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas.join('|').toStdString());
        EXPECT_EQ(HaNomesRepetidos(c.linhas), c.repetidas);
    }
}

// Zero is the answer for every refused text: empty, out of the range 1 to 255, or not a plain
// whole number, as in "1.000". Blanks around the digits are tolerated, so " 12 " gives 12.
TEST(RegrasDosDialogos, TamanhoDoTextoDe1A255) {
    struct Caso {
        const char* texto;
        int tamanho;
    } casos[] = {{"", 0},    {"0", 0},  {"1", 1},     {"50", 50},  {"255", 255},
                 {"256", 0}, {"-3", 0}, {"1.000", 0}, {" 12 ", 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TamanhoDeTextoAceito(c.texto), c.tamanho);
    }
}

// The text goes in first and the cut to 255 comes after, so what falls off is the end of the
// result. With 250 x's and "[Campo]" at 0, 257 characters are cut to 255, leaving 7 + 248. The
// caret ends after the inserted text but never past 255: 254 + 7 = 261 becomes 255.
TEST(RegrasDosDialogos, InsercaoNoCursorCortadaA255) {
    struct Caso {
        QString equacao;
        int caret;
        QString texto;
        QString resultado;
        int caretDepois;
    } casos[] = {
        {"ab", 1, "×", "a×b", 2},
        {"", 0, "[Área]", "[Área]", 6},
        {"ab", 2, "+", "ab+", 3},
        {"ab", 9, "+", "ab+", 3}, // a caret past the end counts as the end
        {QString(250, 'x'), 0, "[Campo]", "[Campo]" + QString(248, 'x'), 7},
        {QString(254, 'x'), 254, "[Campo]", QString(254, 'x') + "[", 255},
        {QString(300, 'x'), 0, "+", "+" + QString(254, 'x'), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.equacao.left(10).toStdString());
        // The call moves the caret through its argument, so it needs a variable of its own; the
        // case itself is const.
        int caret = c.caret;
        EXPECT_EQ(InsereNaEquacao(c.equacao, caret, c.texto), c.resultado);
        EXPECT_EQ(caret, c.caretDepois);
    }
}

// A line break becomes one space, and "\r\n" counts as a single break, not two.
TEST(RegrasDosDialogos, EquacaoGravadaNumaLinha) {
    EXPECT_EQ(EquacaoParaGravar("[A]+\n[B]\r\n*2\r3"), "[A]+ [B] *2 3");
    EXPECT_EQ(EquacaoParaGravar(QString(260, '1')).size(), 255);
    // The separator between a group and its item must survive storage unchanged, or the reference
    // would no longer match the item.
    const QString item = "[Grupo" + SeparadorDeItem + "Sala]";
    EXPECT_EQ(EquacaoParaGravar(item), item);
}

// Type 273 has a page of its own and is not a typed group, unlike 257, 261 and 265, although the
// summary rule tested below calls it a group.
TEST(RegrasDosDialogos, AspectoPorTipo) {
    struct Caso {
        int tipo;
        TPaginaDeAspecto pagina;
        bool grupo;
        const char* texto;
        int largura;
    } casos[] = {
        {1, paCampoDigitacao, false, "valor inteiro", 150},
        {4, paCampoDigitacao, false, "memorando", 135},
        {6, paCampoDigitacao, false, "equação", 135},
        {7, paCampoDigitacao, false, "seleção de valor", 165},
        {8, paSelecaoUnica, false, "seleção de opções", 165},
        {12, paComentario, false, "comentário", 135},
        {257, paCampoDigitacao, true, "múltiplos val. inteiros", 180},
        {261, paCampoDigitacao, true, "múltiplas datas", 155},
        {265, paCampoDigitacao, true, "deste mesmo tipo", 190},
        {273, paSelecaoMultipla, false, "múltiplas seleções", 165},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(PaginaDoTipo(c.tipo), c.pagina);
        EXPECT_EQ(TipoDeGrupoDigitado(c.tipo), c.grupo);
        EXPECT_EQ(BotaoAplicarAoTipo(c.tipo).Texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(BotaoAplicarAoTipo(c.tipo).Largura, c.largura);
    }
}

// An unreadable edit falls back to the value passed with it, while a font size has no fallback: 0
// means refused, so "0", "doze" and "" are alike to the caller.
TEST(RegrasDosDialogos, ValoresQueNaoSaoNumeros) {
    EXPECT_EQ(ValorDoEditOuFabrica("7", 10), 7);
    EXPECT_EQ(ValorDoEditOuFabrica("", 10), 10);
    EXPECT_EQ(ValorDoEditOuFabrica("x", 16), 16);
    EXPECT_EQ(TamanhoDeFonteAceito("12"), 12);
    EXPECT_EQ(TamanhoDeFonteAceito("doze"), 0);
    EXPECT_EQ(TamanhoDeFonteAceito("0"), 0);
    EXPECT_EQ(TamanhoDeFonteAceito(""), 0);
}

// With the first flag off the answer is ">>". With only the first on, the type decides, and no
// single threshold separates the two answers: 3 is a group while 1, 2 and 6 are fields.
TEST(RegrasDosDialogos, CampoOuGrupoDoResumo) {
    EXPECT_EQ(CampoOuGrupo(false, false, 1), ">>");
    for (int t : {1, 2, 6, 7, 8}) EXPECT_EQ(CampoOuGrupo(true, false, t), "( CAMPO )") << t;
    for (int t : {257, 258, 273, 3}) EXPECT_EQ(CampoOuGrupo(true, false, t), "( GRUPO )") << t;
    // The second flag overrides the type: 257 alone would read "( GRUPO )".
    EXPECT_EQ(CampoOuGrupo(true, true, 257), "( CAMPO )");
}
