/*
 * Converts the cell texts of a column from one kind of variable to another and compares what is
 * left in the cells. Most tests describe the old and new variables with var or data and pass them
 * to converte, which fills a fresh one-column grid, runs the conversion and reads the same rows
 * back. The equation test builds its own grid because it needs a cell beyond the used rows. A last
 * test checks the folding of option texts on its own.
 */
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include "tests/tools/ImprimeQt.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Two decimals and grouped thousands are the defaults, so a bare numeric variable writes 1234.5 as
// 1.234,50. The table is taken by value and moved into the variable.
TVariavel var(quint8 tipo, tTabelaDeOpcoes opcoes = {}, quint8 casas = 2) {
    TVariavel v;
    v.Nome = "V";
    v.Tipo = tipo;
    v.CasasDecimais = casas;
    v.PontosDeMilhar = 1;
    v.Opcoes = std::move(opcoes);
    return v;
}

// The reference date is what ties dates to numbers: a date converts to the count of days from it
// back to the cell's date, so tests between the two kinds depend on d, m and a.
TVariavel data(quint8 formato, int d, int m, int a) {
    TVariavel v = var(tvData);
    v.FormatoDaData = formato;
    v.DataDeReferencia = planilha::CodificaData(d, m, a);
    return v;
}

// Puts `antiga` in column 1 with the cells, converts to `nova` and returns the cells afterwards.
QStringList converte(const TVariavel& antiga, const TVariavel& nova, const QStringList& celulas) {
    TGridOrvanDados g;
    // The grid owns a copy of the old variable and keeps it. The new one is passed only to the
    // conversion, so the result shows changes to texts, not a change of the column's variable.
    g.AtribuiObjetoColuna(1, std::make_unique<TVariavel>(antiga));
    g.DefineUltimaColunaUsada(1);
    // Row 0 holds the title, so list index 0 goes to row 1; the read-back below uses the same
    // shift.
    for (int i = 0; i < celulas.size(); ++i) g.DefineCelula(1, i + 1, celulas[i]);
    g.AtualizaUltimaLinhaUsada();
    g.ConverteValoresDaColuna(antiga, nova, 1);
    QStringList r;
    for (int i = 0; i < celulas.size(); ++i) r << g.Celula(1, i + 1);
    return r;
}

const tTabelaDeOpcoes kTres = {{"Um", 1}, {"Dois", 2}, {"Três", 3}};
const tTabelaDeOpcoes kSimNao = TextoParaTabelaDicotomica(QStringLiteral("Sim|Não"));

} // namespace

TEST(ConverteValoresDaColuna, ParaNumerica) {
    // Between two numeric variables the texts stay untouched, even with 0 decimals asked for and a
    // cell that is no number.
    EXPECT_EQ(converte(var(tvNumerica), var(tvNumerica, {}, 0), {"1.234,56", "x"}), QStringList({"1.234,56", "x"}));
    // The option's value is written with the new variable's single decimal: Dois gives 2,0.
    // Matching ignores case, so três finds Três.
    EXPECT_EQ(converte(var(tvQualitativa, kTres), var(tvNumerica, {}, 1), {"Dois", "", "três"}),
              QStringList({"2,0", "", "3,0"}));
    EXPECT_EQ(converte(var(tvDicotomica, kSimNao), var(tvNumerica, {}, 0), {"TRUE", "FALSE"}), QStringList({"1", "0"}));
    // 10 March is the reference and the cell holds 1 March, so the number is 10 - 1 = 9.
    EXPECT_EQ(converte(data(0, 10, 3, 2024), var(tvNumerica, {}, 0), {"01/mar/2024"}), QStringList({"9"}));
    // Surrounding spaces are dropped and both comma and point can mark decimals; a word that is no
    // number leaves the cell empty.
    EXPECT_EQ(converte(var(tvTexto), var(tvNumerica, {}, 2), {" 1.234,5 ", "2,5", "2.5", "palavra", "-3"}),
              QStringList({"1.234,50", "2,50", "2,50", "", "-3,00"}));
}

// A numeric column turned into text keeps the texts the program wrote; turned back it holds the same numbers.
// Texts that do not follow the program's format keep the reading of points as a decimal point.
TEST(ConverteValoresDaColuna, NumericaParaTextoEDeVoltaGuardaOsNumeros) {
    TVariavel numerica = var(tvNumerica, {}, 0);
    const QStringList celulas = {"298.000", "1.234.567", "-12.345", "950", "", "0"};
    const QStringList texto = converte(numerica, var(tvTexto), celulas);
    EXPECT_EQ(texto, celulas);
    EXPECT_EQ(converte(var(tvTexto), numerica, texto), celulas);
    numerica.CasasDecimais = 2;
    EXPECT_EQ(converte(numerica, var(tvTexto), {"1.234.567,89"}), QStringList({"1.234.567,89"}));
    // Groups of exactly three digits are read as thousands here, with or without a sign or
    // decimals, so 298.000 is 298 thousand and not 298.
    EXPECT_EQ(converte(var(tvTexto), numerica, {"1.234.567,89", "298.000", "+1.000"}),
              QStringList({"1.234.567,89", "298.000,00", "1.000,00"}));
    // Not the program's format: a point is a decimal point, as typed or imported from elsewhere.
    EXPECT_EQ(converte(var(tvTexto), numerica, {"1.5", "0.500", "3.14159", "12.34", "1.2345", "01.000", "1.234.5"}),
              QStringList({"1,50", "0,50", "3,14", "12,34", "1,23", "1,00", ""}));
}

TEST(ConverteValoresDaColuna, ParaQualitativa) {
    // What no option stands for is kept, never silently emptied.
    EXPECT_EQ(converte(var(tvNumerica), var(tvQualitativa, kTres), {"2,004", "2,5", "3", "1,00"}),
              QStringList({"Dois", "2,5", "Três", "Um"}));
    EXPECT_EQ(converte(var(tvTexto), var(tvQualitativa, kTres), {" tres ", "DOIS", "quatro"}),
              QStringList({"Três", "Dois", "quatro"}));
    // Codes typed or imported as text take the option of their value.
    EXPECT_EQ(converte(var(tvTexto), var(tvQualitativa, kTres), {"1", "2,0", "3.0", "7"}),
              QStringList({"Um", "Dois", "Três", "7"}));
    // Each text is also the other option's value. Cell 1 must stay 1, by its text, and not turn
    // into the option named 3 that has value 1.
    const tTabelaDeOpcoes numeros = {{"3", 1}, {"1", 3}};
    EXPECT_EQ(converte(var(tvTexto), var(tvQualitativa, numeros), {"1", "3"}), QStringList({"1", "3"}));
    // Options without yes/no meaning are told apart by their values; 0,5 is neither.
    const tTabelaDeOpcoes semSentido = {{"Meio", 0.5}, {"Com", 1}, {"Sem", 0}};
    EXPECT_EQ(converte(var(tvDicotomica, kSimNao), var(tvQualitativa, semSentido), {"TRUE", "FALSE", "outro"}),
              QStringList({"Com", "Sem", "outro"}));
    // Texts win over values, and a later match overrides an earlier one.
    const tTabelaDeOpcoes porTexto = {{"não", 5}, {"SIM", 7}, {"Talvez", 1}};
    // TRUE fits SIM by its text and Talvez by its value 1, and Talvez comes later in the table.
    // FALSE takes não by its text although the value is 5.
    EXPECT_EQ(converte(var(tvDicotomica, kSimNao), var(tvQualitativa, porTexto), {"TRUE", "FALSE"}),
              QStringList({"Talvez", "não"}));
    // With no option for yes or no, the marks TRUE and FALSE are emptied, unlike the other
    // unmatched texts above.
    EXPECT_EQ(converte(var(tvDicotomica, kSimNao), var(tvQualitativa, {{"X", 5}}), {"TRUE", "FALSE"}),
              QStringList({"", ""}));
}

// A number no option stands for stays in the qualitative column as it was written; made numeric again the column
// holds that number, never a 0. A word that no option stands for is no number: it goes, as a word of a text column.
TEST(ConverteValoresDaColuna, NumericaParaQualitativaEDeVoltaGuardaOsNumeros) {
    const tTabelaDeOpcoes niveis = {{"Baixo", 1}, {"Médio", 2}, {"Alto", 3}};
    const TVariavel numerica = var(tvNumerica, {}, 2);
    const QStringList numeros = {"1,00", "2,00", "3,00", "4,00", "1.500,00", "-3,25", "0,00", ""};
    const QStringList qualitativa = converte(numerica, var(tvQualitativa, niveis), numeros);
    EXPECT_EQ(qualitativa, QStringList({"Baixo", "Médio", "Alto", "4,00", "1.500,00", "-3,25", "0,00", ""}));
    // Going back, Baixo gives its value 1,00 while 4,00 is read as the number it already is, so
    // the original list returns whole.
    EXPECT_EQ(converte(var(tvQualitativa, niveis), numerica, qualitativa), numeros);
    EXPECT_EQ(converte(var(tvQualitativa, niveis), var(tvNumerica, {}, 0), {"Médio", "4", "quatro"}),
              QStringList({"2", "4", ""}));
    EXPECT_EQ(converte(var(tvDicotomica, kSimNao), var(tvNumerica, {}, 0), {"TRUE", "FALSE", "7", "lixo"}),
              QStringList({"1", "0", "7", ""}));
}

TEST(ConverteValoresDaColuna, QualitativaParaQualitativa) {
    const tTabelaDeOpcoes antigas = {{"Baixo", 1}, {"Médio", 2}, {"Alto", 3}, {"Sem par", 9}};
    const tTabelaDeOpcoes novas = {{"MEDIO", 20}, {"Inferior", 1}, {"Alto", 30}};
    // The new table is searched by text first and by the old option's value next. Médio takes
    // MEDIO although 2 became 20; Baixo has no namesake, so its value 1 leads to Inferior; Sem
    // par, valued 9, finds neither and stays.
    EXPECT_EQ(converte(var(tvQualitativa, antigas), var(tvQualitativa, novas),
                       {"Baixo", "Médio", "Alto", "Sem par", "Inferior", "medio", "lixo"}),
              QStringList({"Inferior", "MEDIO", "Alto", "Sem par", "Inferior", "MEDIO", "lixo"}));
}

TEST(ConverteValoresDaColuna, ParaDicotomica) {
    // Only 0 and 1 have a dichotomous meaning; 2 is emptied, not taken as true.
    EXPECT_EQ(converte(var(tvNumerica), var(tvDicotomica, kSimNao), {"0", "1", "2", "0,00"}),
              QStringList({"FALSE", "TRUE", "", "FALSE"}));
    EXPECT_EQ(converte(var(tvTexto), var(tvDicotomica, kSimNao),
                       {"sim", QStringLiteral("NÃO"), "Verdadeiro", "0", "talvez", "false"}),
              QStringList({"TRUE", "FALSE", "TRUE", "FALSE", "", "FALSE"}));
    const tTabelaDeOpcoes antigas = {{"Tem", 7}, {"Falso", 8}, {"Um", 1.005}, {"Zero", 0}, {"Outro", 5}};
    // Tem matches the yes text of the new table and Falso is known as a word, whatever their
    // values 7 and 8. Um counts as 1 with its 1.005. Outro has no meaning, and the lower-case cell
    // tem is emptied too, so case counts for the cell here.
    EXPECT_EQ(converte(var(tvQualitativa, antigas), var(tvDicotomica, TextoParaTabelaDicotomica("tem|x")),
                       {"Tem", "Falso", "Um", "Zero", "Outro", "tem"}),
              QStringList({"TRUE", "FALSE", "TRUE", "FALSE", "", ""}));
    EXPECT_EQ(converte(var(tvDicotomica, kSimNao), var(tvDicotomica, kSimNao), {"TRUE", "lixo"}),
              QStringList({"TRUE", "lixo"}));
}

TEST(ConverteValoresDaColuna, ParaData) {
    // The reverse of date to number: 10 March less 9 days is 1 March, and -1,4 is rounded to -1,
    // which gives 11 March.
    EXPECT_EQ(converte(var(tvNumerica), data(0, 10, 3, 2024), {"9", "-1,4"}),
              QStringList({"01/mar/2024", "11/mar/2024"}));
    // Pins the current date, since a date written without a year takes the current one; otherwise
    // the expected text would change with the calendar.
    DefineDataDeHoje(QDate(2031, 7, 9));
    const QString ano = QStringLiteral("2031");
    EXPECT_EQ(converte(data(1, 1, 1, 2024), data(0, 1, 1, 2024), {"05/mar"}), QStringList({"05/mar/" + ano}));
    EXPECT_EQ(converte(data(0, 1, 1, 2024), data(2, 1, 1, 2024), {"05/mar/2023"}), QStringList({"mar/2023"}));
    EXPECT_EQ(converte(var(tvTexto), data(0, 1, 1, 2024), {"25/12/2023", "???"}), QStringList({"25/dez/2023", ""}));
    EXPECT_EQ(converte(var(tvDicotomica, kSimNao), data(0, 1, 1, 2024), {"TRUE"}), QStringList({""}));
}

TEST(ConverteValoresDaColuna, ParaTexto) {
    // The marks become the labels of the variable's own table, and a cell that is neither mark is
    // emptied. A qualitative column already holds readable texts, so even an unknown one is kept.
    EXPECT_EQ(converte(var(tvDicotomica, kSimNao), var(tvTexto), {"TRUE", "FALSE", "x"}),
              QStringList({"Sim", QStringLiteral("Não"), ""}));
    EXPECT_EQ(converte(var(tvQualitativa, kTres), var(tvTexto), {"Dois", "qualquer"}),
              QStringList({"Dois", "qualquer"}));
}

TEST(ConverteValoresDaColuna, EquacaoEsvaziaTodaAColuna) {
    TGridOrvanDados g;
    const TVariavel antiga = var(tvNumerica);
    g.AtribuiObjetoColuna(1, std::make_unique<TVariavel>(antiga));
    g.DefineUltimaColunaUsada(1);
    g.DefineCelula(1, 1, "1");
    g.AtualizaUltimaLinhaUsada();
    // Written after the used range was refreshed, so row 30 lies outside it; a conversion that
    // stopped at the last used row would leave this text behind.
    g.DefineCelula(1, 30, "fora das linhas usadas");
    g.ConverteValoresDaColuna(antiga, var(tvEquacao), 1);
    EXPECT_EQ(g.Celula(1, 1), "");
    EXPECT_EQ(g.Celula(1, 30), "");
    EXPECT_EQ(g.Celula(1, 0), "A"); // the title stays
}

TEST(NormalizaTextoDeOpcao, SemAcentosEmMaiusculas) {
    EXPECT_EQ(NormalizaTextoDeOpcao(QStringLiteral("  àáâãä çèéêë ìíîï ñ òóôõö ùúûü ")),
              QStringLiteral("AAAAA CEEEE IIII N OOOOO UUUU"));
}
