/*
 * Checks special copy and paste from the conversion of one text up to whole ranges over the
 * clipboard, and then the two dialogs that choose the options. montaPlanilha gives the sheets one
 * column of each kind, so column numbers mean the same in all the sheet tests. For ranges, the
 * grid asks callbacks for the text to copy and hands them the text to paste; the tests connect
 * these to TextoParaCopiaEspecial and ColaCelulaEspecial. The callbacks capture the options by
 * reference, so those must live until the copy or paste is over. The dialog tests pass choices
 * from one dialog to the next through a temporary ini.
 */
#include "spreadsheet/ui/QvCopiaColaEspecial.h"

#include "base/core/Conversoes.h"
#include "base/core/Servicos.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/CopiaColaEspecial.h"
#include "spreadsheet/ui/QvGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QClipboard>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives UTF-8 text, which compares directly with the accented literals here and prints readably
// when a check fails.
std::string S(const QString& s) { return s.toStdString(); }

// A date as the sheet writes it.
QString data(int dia, int mes, int ano) { return DataParaTexto(tdDiaMesAno, CodificaData(dia, mes, ano)); }

// The values 1, 2 and 3 leave gaps, so a pasted 2,4 has a nearest, a higher and a lower option to
// choose from.
TVariavel qualitativa() {
    TVariavel v;
    v.Tipo = tvQualitativa;
    v.Opcoes = {{"Baixo", 1}, {"Médio", 2}, {"Alto", 3}};
    return v;
}

// The option texts differ from what a cell stores: a converted cell holds TRUE for the value 1 and
// FALSE for 0.
TVariavel dicotomica() {
    TVariavel v;
    v.Tipo = tvDicotomica;
    v.Opcoes = {{"Sim", 1}, {"Não", 0}};
    return v;
}

// One column of every kind: numeric, qualitative, dichotomic, equation, date, text.
void montaPlanilha(TGridOrvanDados& g) {
    // Undo is suspended so that building the sheet leaves no steps in the history.
    g.DefineDesfazerSuspenso(true);
    g.SetEditavel(true);
    // Column 0 holds the row numbers, 1 to 6 the variables, and column 7 stays without one; row 0
    // holds the titles.
    g.DefineColCount(8);
    g.DefineRowCount(6);
    // Orvan day numbers are counted from this date, so the date column needs it before any such
    // number can be read or written.
    const double referencia = CodificaData(1, 1, 2024);
    TVariavel modelos[6];
    modelos[0].Tipo = tvNumerica;
    modelos[0].CasasDecimais = 2;
    modelos[0].PontosDeMilhar = 1;
    modelos[1] = qualitativa();
    modelos[2] = dicotomica();
    modelos[3].Tipo = tvEquacao;
    modelos[4].Tipo = tvData;
    modelos[4].DataDeReferencia = referencia;
    modelos[5].Tipo = tvTexto;
    for (int c = 1; c <= 6; ++c) {
        // The column takes ownership of its own copy, which is why the name is written to the cell
        // before the pointer is moved away.
        auto v = std::make_unique<TVariavel>(modelos[c - 1]);
        v->Nome = QStringLiteral("V%1").arg(c);
        v->Usada = 1;
        g.DefineCelula(c, 0, v->Nome);
        g.AtribuiObjetoColuna(c, std::move(v));
    }
    for (int r = 1; r < 6; ++r) g.DefineCelula(0, r, QString::number(r));
}

// The same 2,4 gives Médio, Alto, Médio or nothing depending on the method. Exact still allows a
// small difference, as 2,0005 counts as 2. Comma and dot both read as the decimal mark. When no
// option lies on the wanted side, as with 9 and equal-or-above, the result is blank, and mcNenhum
// refuses even a number that matches.
TEST(ConversoesColaEspecial, Qualitativa) {
    const TVariavel v = qualitativa();
    struct Caso {
        const char* colado;
        int metodo;
        const char* esperado;
    } casos[] = {
        {"2,4", mcMaisProximo, "Médio"},     {"2,4", mcIgualOuSuperior, "Alto"},
        {"2,4", mcIgualOuInferior, "Médio"}, {"2,4", mcExato, ""},
        {"2,0005", mcExato, "Médio"},        {"1.5", mcMaisProximo, "Baixo"}, // equal distance keeps the earlier option
        {"0,5", mcIgualOuInferior, ""},      {"9", mcIgualOuSuperior, ""},
        {" alto ", mcExato, "Alto"}, // text match whatever the method
        {"xyz", mcMaisProximo, ""},          {"2", mcNenhum, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(S(ConverteQualitativa(v, QString::fromUtf8(c.colado), c.metodo)), c.esperado)
            << c.colado << " method " << c.metodo;
}

// The small tolerance also holds at the ends of the scale: 1,0005 upwards is still TRUE and -0,001
// downwards is still FALSE, while 1,5 and -1 find no option and give blank. Without it 0,001
// upwards would move on to 1, but it stays FALSE. The middle, 0,5, gives TRUE under the nearest
// method.
TEST(ConversoesColaEspecial, Dicotomica) {
    const TVariavel v = dicotomica();
    struct Caso {
        const char* colado;
        int metodo;
        const char* esperado;
    } casos[] = {
        {"0,5", mcMaisProximo, "TRUE"},
        {"0,4", mcMaisProximo, "FALSE"},
        {"1,0005", mcIgualOuSuperior, "TRUE"},
        {"0,001", mcIgualOuSuperior, "FALSE"},
        {"1,5", mcIgualOuSuperior, ""},
        {"0,999", mcIgualOuInferior, "TRUE"},
        {"-0,001", mcIgualOuInferior, "FALSE"},
        {"-1", mcIgualOuInferior, ""},
        {"1", mcExato, "TRUE"},
        {"0", mcExato, "FALSE"},
        {"0,5", mcExato, ""},
        {"Sim", mcExato, "TRUE"},
        {"Não", mcExato, "FALSE"},
        {"talvez", mcMaisProximo, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(S(ConverteDicotomica(v, QString::fromUtf8(c.colado), c.metodo)), c.esperado)
            << c.colado << " method " << c.metodo;
}

// The steps share one sheet and one pair of options, so each starts from the cells and switches
// the earlier ones left. A blank counts as zero by default when pasting but not when copying.
TEST(ConversoesColaEspecial, CelulasSoltas) {
    TGridOrvanDados g;
    montaPlanilha(g);
    tOpcoesCopiaEspecial copia;
    tOpcoesColaEspecial cola;
    // Blank numeric cells: zero only when asked, in the variable's own format.
    EXPECT_EQ(S(TextoParaCopiaEspecial(g, copia, 1, 1)), "");
    copia.BrancoValeZero = true;
    EXPECT_EQ(S(TextoParaCopiaEspecial(g, copia, 1, 1)), "0,00");
    // Text made of blanks counts as a blank cell, so the paste default turns it into zero.
    ColaCelulaEspecial(g, cola, 1, 1, QStringLiteral("  "));
    EXPECT_EQ(S(g.Celula(1, 1)), "0,00");
    cola.BrancoValeZero = false;
    // The cell still holds 0,00 from the step before, so this shows that a blank paste clears it.
    ColaCelulaEspecial(g, cola, 1, 1, QString());
    EXPECT_EQ(S(g.Celula(1, 1)), "");
    // The pasted number takes the variable's format: two decimals and a thousands dot.
    ColaCelulaEspecial(g, cola, 1, 1, QStringLiteral("1234,5"));
    EXPECT_EQ(S(g.Celula(1, 1)), "1.234,50");
    // Equations are computed, never pasted.
    g.DefineCelula(4, 1, QStringLiteral("7"));
    // The cell holds 7 beforehand, so a paste that wrote anything would be noticed.
    ColaCelulaEspecial(g, cola, 4, 1, QStringLiteral("99"));
    EXPECT_EQ(S(g.Celula(4, 1)), "7");
    // A blank or unreadable date leaves the cell blank, never the calendar's day zero.
    g.DefineCelula(5, 1, data(5, 3, 2023));
    // A valid date stands in the cell first; the blank has to remove it, not merely leave an empty
    // cell empty.
    ColaCelulaEspecial(g, cola, 5, 1, QStringLiteral(" "));
    EXPECT_EQ(S(g.Celula(5, 1)), "");
    ColaCelulaEspecial(g, cola, 5, 1, QStringLiteral("não é data"));
    EXPECT_EQ(S(g.Celula(5, 1)), "");
    // Excel day numbers: 45000 is 15/03/2023.
    ColaCelulaEspecial(g, cola, 5, 1, QStringLiteral("45000"));
    EXPECT_EQ(S(g.Celula(5, 1)), S(data(15, 3, 2023)));
    // Orvan numbers count days back from the reference date (01/01/2024).
    cola.Datas = fdOrvan;
    // The fraction is dropped: 31 whole days before 01/01/2024 is 01/12/2023.
    ColaCelulaEspecial(g, cola, 5, 1, QStringLiteral("31,9"));
    EXPECT_EQ(S(g.Celula(5, 1)), S(data(1, 12, 2023)));
    // Blank date and qualitative cells copy blank under every conversion.
    copia.DatasFormatoOrvan = copia.QualitativasParaNumero = copia.DicotomicasParaNumero = true;
    EXPECT_EQ(S(TextoParaCopiaEspecial(g, copia, 5, 2)), "");
    EXPECT_EQ(S(TextoParaCopiaEspecial(g, copia, 2, 2)), "");
    EXPECT_EQ(S(TextoParaCopiaEspecial(g, copia, 3, 2)), "");
}

// Source and target have the same kinds in the same columns, so a pasted text meets a variable
// like the one it was copied from.
struct Planilhas {
    TGridOrvan origem, destino;
    Planilhas() {
        montaPlanilha(origem.Dados());
        montaPlanilha(destino.Dados());
        origem.show();
        destino.show();
    }
};

// Four runs: with and without conversion to numbers, under both date formats. Without conversion
// the cells travel as their own texts, and the paste must read those too, whichever date format is
// set.
TEST(CopiaColaEspecial, IdaEVoltaPelaAreaDeTransferencia) {
    for (const bool converte : {false, true}) {
        for (const int datas : {int(fdOrvan), int(fdExcel)}) {
            Planilhas p;
            TGridOrvanDados& o = p.origem.Dados();
            // The second row holds the harder values: a blank number that must not become zero,
            // and 29/02/2024, a leap day that falls after the reference date.
            const QString linhas[2][6] = {
                {"1.234,50", "Médio", "TRUE", "", data(5, 3, 2023), "Rua das Flores, 12"},
                {"", "Alto", "FALSE", "", data(29, 2, 2024), "x"},
            };
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 6; ++c) o.DefineCelula(c + 1, r + 1, linhas[r][c]);
            tOpcoesCopiaEspecial copia;
            copia.QualitativasParaNumero = copia.DicotomicasParaNumero = converte;
            // At most one of the two date switches is on in a run, and neither when nothing is
            // converted.
            copia.DatasFormatoOrvan = converte && datas == fdOrvan;
            copia.DatasFormatoExcel = converte && datas == fdExcel;
            o.OpcoesCopia = copia.BitsDeCopia();
            o.OnGetConteudoStrCelulaToCopy = [&](int c, int r) { return TextoParaCopiaEspecial(o, copia, c, r); };
            o.SetSelection(TGridRect{1, 1, 6, 2});
            o.CopyToClipboard();
            const QString noClipboard = QApplication::clipboard()->text();
            if (converte) {
                // 05/03/2023 is 302 days before 01/01/2024, and 44990 as an Excel day, ten before
                // the 45000 of 15/03/2023. Médio becomes 2, TRUE becomes 1, the thousands dot is
                // gone and the empty equation cell still has its place between two tabs.
                EXPECT_TRUE(noClipboard.startsWith(datas == fdOrvan ? QStringLiteral("1234,50\t2\t1\t\t302\t")
                                                                    : QStringLiteral("1234,50\t2\t1\t\t44990\t")))
                    << S(noClipboard);
            }

            TGridOrvanDados& d = p.destino.Dados();
            // The conversion methods stay at their defaults, which match exact values; that is
            // enough, since the copy writes exactly the numbers of the options.
            tOpcoesColaEspecial cola;
            cola.Datas = datas;
            cola.BrancoValeZero = false;
            d.OpcoesCopia = 1;
            d.OnGetConteudoStrCelulaToPaste = [&](int c, int r, const QString& t) {
                ColaCelulaEspecial(d, cola, c, r, t);
            };
            // One selected cell is enough as the target: the paste spreads from it over the six
            // columns and two rows of the clipboard.
            d.SetSelection(TGridRect{1, 1, 1, 1});
            d.PasteFromClipboard();
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 6; ++c)
                    if (c != 3) { // the equation column is recomputed, never pasted
                        EXPECT_EQ(S(d.Celula(c + 1, r + 1)), S(linhas[r][c]))
                            << "col " << c + 1 << " row " << r + 1 << " converting " << converte << " dates " << datas;
                    }
        }
    }
}

TEST(CopiaColaEspecial, ColunasELinhasNaoUsadasComTitulos) {
    Planilhas p;
    TGridOrvanDados& o = p.origem.Dados();
    o.DefineCelula(1, 1, QStringLiteral("1,00"));
    o.DefineCelula(1, 2, QStringLiteral("2,00"));
    o.DefineCelula(6, 1, QStringLiteral("a"));
    o.DefineCelula(6, 2, QStringLiteral("b"));
    // Row 2 goes out of use here and V2 further down, so one row and one column of the selection
    // have to be skipped.
    o.DesativaAmostragem(2);
    tOpcoesCopiaEspecial copia;
    copia.IncluiNomesDasVariaveis = copia.IncluiIndicesDasLinhas = true;
    copia.OmiteAmostragensNaoUsadas = copia.OmiteVariaveisNaoUsadas = true;
    // With these four switches on, the five lowest bits are all set: 1 + 2 + 4 + 8 + 16 = 31.
    EXPECT_EQ(copia.BitsDeCopia(), 31);
    o.VariavelDaColuna(2)->Usada = 0;
    o.OpcoesCopia = copia.BitsDeCopia();
    o.OnGetConteudoStrCelulaToCopy = [&](int c, int r) { return TextoParaCopiaEspecial(o, copia, c, r); };
    // The selection stops at column 2, so the texts a and b in column 6 must not appear.
    o.SetSelection(TGridRect{1, 1, 2, 2});
    o.CopyToClipboard();
    // Only V1 and row 1 remain (the skipped column keeps the separator before it).
    EXPECT_EQ(S(QApplication::clipboard()->text()), "\tV1\t\r\n1\t1,00\t\r\n");
}

// The folder is declared first because the ini's path is built from it, and members are created in
// the order of their declaration.
struct IniTemporario {
    QTemporaryDir pasta;
    TMemIniFile ini{pasta.filePath("orvan.ini")};
};

TEST(DialogosEspeciais, PadroesSemChaves) {
    IniTemporario t;
    TDlgCopyEspecializado copia(&t.ini);
    for (QCheckBox* cb : copia.findChildren<QCheckBox*>()) EXPECT_FALSE(cb->isChecked()) << S(cb->text());
    TDlgColarEspecializado cola(&t.ini);
    QStringList marcados;
    // QAbstractButton covers radio buttons and check boxes alike, so one pass collects whatever
    // starts checked. The joined text below depends on the order of the buttons and on their exact
    // labels, including the blank at the end.
    for (QAbstractButton* b : cola.findChildren<QAbstractButton*>())
        if (b->isChecked()) marcados << b->text();
    EXPECT_EQ(S(marcados.join('|')), "Converter apenas valor exato|Converter apenas o valor exato|"
                                     "Converter números pelo formato Excel|Colar valores em branco como zero ");
    // Their sizes, grown where the layouts need more room with the screen's fonts.
    EXPECT_EQ(cola.size(), QSize(470, 410).expandedTo(cola.layout()->totalMinimumSize()));
    EXPECT_EQ(copia.size(), QSize(525, 465).expandedTo(copia.layout()->totalMinimumSize()));
}

// Works one copy dialog through cancel and then confirm. Cancelling leaves the ini without the key
// but the controls as they were, so the later confirm writes those same choices.
TEST(DialogosEspeciais, DatasExclusivasConfirmarGravaCancelarNao) {
    IniTemporario t;
    TDlgCopyEspecializado copia(&t.ini);
    copia.Controles().CBCopyConverterDatasParaNumericoOrvan->setChecked(true);
    // Checking the second date format must uncheck the first.
    copia.Controles().CBCopyConverterDatasParaNumericoExcell->setChecked(true);
    EXPECT_FALSE(copia.Controles().CBCopyConverterDatasParaNumericoOrvan->isChecked());
    copia.Controles().CBCopyConverterDatasParaNumericoExcell->setChecked(false);
    EXPECT_FALSE(copia.Controles().CBCopyConverterDatasParaNumericoOrvan->isChecked()) << "both may stay unchecked";
    copia.Controles().CBCopyConverterDatasParaNumericoExcell->setChecked(true);
    copia.Controles().CBincluiDadosVariavel->setChecked(true);

    copia.Controles().ActionCancelar->trigger();
    EXPECT_EQ(copia.result(), mrCancel);
    EXPECT_FALSE(t.ini.ValueExists(QStringLiteral("LayOut"), QStringLiteral("CBCCDPNE")));
    EXPECT_TRUE(copia.Controles().CBincluiDadosVariavel->isChecked()) << "the controls keep the user's changes";

    copia.Controles().ActionCopiar->trigger();
    EXPECT_EQ(copia.result(), mrYes);
    EXPECT_TRUE(t.ini.ReadBool(QStringLiteral("LayOut"), QStringLiteral("CBCCDPNE"), false));
    EXPECT_TRUE(t.ini.ReadBool(QStringLiteral("LayOut"), QStringLiteral("CBIDVar"), false));
    // The default passed is true, so a false can come only from a key that was written: unchecked
    // boxes are stored too.
    EXPECT_FALSE(t.ini.ReadBool(QStringLiteral("LayOut"), QStringLiteral("CBCCDPNI"), true));
    TDlgCopyEspecializado relida(&t.ini);
    EXPECT_TRUE(relida.Controles().CBCopyConverterDatasParaNumericoExcell->isChecked());

    TDlgColarEspecializado cola(&t.ini);
    cola.Controles().RBConverterQualitativasMaiorMaisProximo->setChecked(true);
    cola.Controles().RBDataFormatoOrvan->setChecked(true);
    cola.Controles().CBPasteCelulasEmBrancoValemZero->setChecked(false);
    // Shown first, because QDialog turns a close into a rejection only while it is visible.
    cola.show();
    cola.close();
    EXPECT_EQ(cola.result(), mrCancel) << "closing the window answers like Cancelar";
    cola.Controles().ActionColar->trigger();
    EXPECT_EQ(cola.result(), mrYes);
    TDlgColarEspecializado relidaCola(&t.ini);
    const tOpcoesColaEspecial o = relidaCola.Opcoes();
    EXPECT_EQ(o.Qualitativas, mcIgualOuSuperior);
    // This group was not touched and keeps its exact method, though it was written and read back
    // with the others.
    EXPECT_EQ(o.Dicotomicas, mcExato);
    EXPECT_EQ(o.Datas, fdOrvan);
    EXPECT_FALSE(o.BrancoValeZero);
}

// The choice is kept as one boolean key per radio button, so an ini can hold several true ones.
// The buttons exclude one another, so a single choice remains, here the one of RBCQMNP.
TEST(DialogosEspeciais, VariasChavesMarcadasVenceAUltima) {
    IniTemporario t;
    t.ini.WriteBool(QStringLiteral("LayOut"), QStringLiteral("RBCQMP"), true);
    t.ini.WriteBool(QStringLiteral("LayOut"), QStringLiteral("RBCQMNP"), true);
    // Written as false so that the exact method, which is checked when there are no keys, does not
    // compete with the two above.
    t.ini.WriteBool(QStringLiteral("LayOut"), QStringLiteral("RBCQE"), false);
    TDlgColarEspecializado cola(&t.ini);
    EXPECT_TRUE(cola.Controles().RBConverterQualitativasMenorMaisProximo->isChecked());
    EXPECT_FALSE(cola.Controles().RBConverterQualitativasMaisProximo->isChecked());
}

} // namespace
