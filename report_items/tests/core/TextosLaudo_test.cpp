/*
 * Runs report text items against an in-memory document and reads back what they wrote, as runs
 * with their formats or as plain text. The tests cover superscript and Symbol markup, number
 * formatting, the choice of default fonts, dotted padding and the notice about invalid or blank
 * values. Writing tests follow one order: set the options in contexto or estado, build and
 * initialise the item, start the report, write the item, then read the bookmark LANV~CT. The
 * notice tests set counters on a regression system whose sheet is empty, so the wording depends on
 * those counters alone.
 */
#include "AmbienteItens.h"
#include "base/core/Conversoes.h"
#include "regression/core/QVSistema.h"

namespace {

using TextosLaudo = AmbienteItens;

// Expected runs are matched by index with the runs read back, so a list has to follow the order of
// writing and split exactly where the format changes.
struct TrechoEsperado {
    QString texto;
    bool sobrescrito;
    QString fonte; // empty: not checked
};

// simbolo is copied to contexto.FonteSymbolDisponivel, so the same signs can be expected as Symbol
// glyphs in one case and as plain characters in another.
struct CasoMarcacao {
    const char* nome;
    bool simbolo;
    QString texto;
    QList<TrechoEsperado> esperado;
};

// Writes a text through the item at the start of its content and gives the runs written.
TEST_F(TextosLaudo, MarcacaoDoTextoViraSobrescritoESimbolos) {
    // The opening mark is a pair of characters and the closing mark a single one; none of them may
    // show up in the runs, as the first case expects plain "R", raised "2" and plain " = 0,95".
    const QString sup = QStringLiteral("\u00AF\u00A8"), fecha = QStringLiteral("\u00AC");
    // Digits after "×10" are raised without marks. In "1,23×105 m" the blank that ends the
    // exponent stays in the raised run ("5 "), while in "2×10-3" the sign belongs to the exponent
    // and the end of the text closes it. Neighbouring signs in the same format form one run: "ß<="
    // becomes a single Symbol run of "b" and character 163.
    const QList<CasoMarcacao> casos = {
        {"sobrescrito entre marcas",
         false,
         QStringLiteral("R") + sup + QStringLiteral("2") + fecha + QStringLiteral(" = 0,95"),
         {{QStringLiteral("R"), false, {}}, {QStringLiteral("2"), true, {}}, {QStringLiteral(" = 0,95"), false, {}}}},
        {"expoente com o fecho em branco",
         false,
         QStringLiteral("1,23\u00D7105 m"),
         {{QStringLiteral("1,23\u00D710"), false, {}},
          {QStringLiteral("5 "), true, {}},
          {QStringLiteral("m"), false, {}}}},
        {"expoente no fim do texto",
         false,
         QStringLiteral("2\u00D710-3"),
         {{QStringLiteral("2\u00D710"), false, {}}, {QStringLiteral("-3"), true, {}}}},
        {"diferente com a fonte Symbol",
         true,
         QStringLiteral("a<>b"),
         {{QStringLiteral("a"), false, QStringLiteral("Arial")},
          {QString(QChar(185)), false, QStringLiteral("Symbol")},
          {QStringLiteral("b"), false, QStringLiteral("Arial")}}},
        {"beta e menor ou igual",
         true,
         QStringLiteral("\u00DF<=1"),
         {{QStringLiteral("b") + QChar(163), false, QStringLiteral("Symbol")},
          {QStringLiteral("1"), false, QStringLiteral("Arial")}}},
        {"sem a fonte Symbol os sinais ficam",
         false,
         QStringLiteral("a<>b >= \u00DF"),
         {{QStringLiteral("a<>b >= \u00DF"), false, QStringLiteral("Arial")}}},
        {"infinito sem a fonte Symbol",
         false,
         QStringLiteral("F = ") + TextoInfinito(),
         {{QStringLiteral("F = (valor infinito)"), false, {}}}},
        {"infinito com a fonte Symbol",
         true,
         TextoInfinito(),
         {{QString(QChar(165)), false, QStringLiteral("Symbol")}}},
    };
    for (const CasoMarcacao& c : casos) {
        SCOPED_TRACE(c.nome);
        // The document and the editor belong to the fixture and are shared by the cases, so both
        // are renewed here; otherwise runs of the previous case would be counted with this one's.
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        // Has to be set before the item is built and written, since the text is turned into runs
        // during the writing.
        contexto.FonteSymbolDisponivel = c.simbolo;
        ItemDeTeste item(contexto, 14, 0, c.texto);
        item.Inicializa();
        IniciaLaudo();
        EscreveItem(item, 1, 0);
        QList<Trecho> t = TrechosDe(QStringLiteral("LANV~CT"));
        // The loop below indexes both lists by i, so different sizes must stop here. The assertion
        // leaves the whole test, and the cases after it do not run.
        ASSERT_EQ(t.size(), c.esperado.size());
        for (int i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i].texto, c.esperado[i].texto) << i;
            // Compares two booleans, so a run raised by mistake fails just as one that was not
            // raised.
            EXPECT_EQ(t[i].formato.verticalAlignment() == QTextCharFormat::AlignSuperScript, c.esperado[i].sobrescrito)
                << i;
            if (!c.esperado[i].fonte.isEmpty()) {
                // value(0) takes the first family and gives an empty string when the run has none,
                // so a run without a font fails the comparison instead of reading past the list.
                EXPECT_EQ(t[i].formato.fontFamilies().toStringList().value(0), c.esperado[i].fonte) << i;
            }
        }
    }
}

TEST_F(TextosLaudo, SimboloNoTamanhoMaiorEVoltaAoTamanho) {
    contexto.FonteSymbolDisponivel = true;
    ItemDeTeste item(contexto, 14, 0, QStringLiteral("x<>y") + TextoInfinito());
    item.Inicializa();
    IniciaLaudo();
    EscreveItem(item, 1, 0);
    const QList<Trecho> t = TrechosDe(QStringLiteral("LANV~CT"));
    // The four runs are "x", the different sign, "y" and the infinity sign. Run 2 shows that the
    // size returns to the body's after a symbol, and run 3 that a symbol ending the text is
    // enlarged too.
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[1].formato.fontPointSize(), 12); // body 10 plus 2
    EXPECT_EQ(t[2].formato.fontPointSize(), 10);
    EXPECT_EQ(t[3].formato.fontPointSize(), 12);
}

TEST_F(TextosLaudo, FormataNumeroComAsOpcoesDoLaudo) {
    ItemDeTeste item{contexto};
    item.Inicializa();
    QString t;
    // 1e308 is already written as infinite while 9.9e307 just below it is still a number, which
    // places the limit between the two. Not-a-number has its own text and must not fall into the
    // infinite one.
    item.FormataNumero(t, 1e308L);
    EXPECT_EQ(t, TextoInfinito());
    item.FormataNumero(t, 9.9e307L);
    EXPECT_NE(t, TextoInfinito());
    EXPECT_FALSE(t.isEmpty());
    item.FormataNumero(t, std::numeric_limits<long double>::quiet_NaN());
    EXPECT_EQ(t, TextoErroDeCalculo);
    item.FormataNumero(t, 1234.5L);
    EXPECT_EQ(t, QStringLiteral("1.234,5000"));
    // The item was initialised before these options change, and the next call must already follow
    // them: 1234.5 goes from "1.234,5000" to "1234,5".
    estado.OpcoesRelatorio.ColocarPontosDeMilhar = false;
    estado.OpcoesRelatorio.CompletarDecimais = false;
    item.FormataNumero(t, 1234.5L);
    EXPECT_EQ(t, QStringLiteral("1234,5"));
    // Here the arguments decide and not estado: completion of decimals was turned off above, yet
    // 0.5 with 4 decimals still comes out as "0,5000". The infinite text takes precedence over any
    // of these choices.
    item.FormataNumeroComOpcoes(1e308L, 5, 2, true, true, false, false, t);
    EXPECT_EQ(t, TextoInfinito());
    item.FormataNumeroComOpcoes(0.5L, 5, 4, true, true, false, false, t);
    EXPECT_EQ(t, QStringLiteral("0,5000"));
    // The exponent 12 must be the very end of the text, right after the "###".
    item.FormataNumeroComOpcoes(1.5e12L, 5, 2, true, false, false, false, t);
    EXPECT_TRUE(t.endsWith(QStringLiteral("###12"))) << "no closer after the exponent";
}

TEST_F(TextosLaudo, UmOuAlgarismo) {
    QString t;
    // The boolean chooses the capital initial, "Um" against "uma". With UmUma off, both functions
    // give the digit "1", where capitals and gender no longer matter.
    TextoUm(estado.OpcoesRelatorio, true, t);
    EXPECT_EQ(t, QStringLiteral("Um"));
    TextoUma(estado.OpcoesRelatorio, false, t);
    EXPECT_EQ(t, QStringLiteral("uma"));
    estado.OpcoesRelatorio.UmUma = false;
    TextoUm(estado.OpcoesRelatorio, true, t);
    EXPECT_EQ(t, QStringLiteral("1"));
    TextoUma(estado.OpcoesRelatorio, true, t);
    EXPECT_EQ(t, QStringLiteral("1"));
}

TEST_F(TextosLaudo, FontesPadraoPelaOrdemDePreferencia) {
    // Tahoma wins although Arial comes earlier in the list given, so the order of preference is
    // the function's own. The next calls show that names match without regard to case, keeping the
    // spelling "Arial", and that an empty list falls back to Times New Roman.
    EscolheFontesPadrao(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Tahoma")});
    EXPECT_EQ(FontePadrao1, QStringLiteral("Tahoma"));
    EscolheFontesPadrao(QStringList{QStringLiteral("arial")});
    EXPECT_EQ(FontePadrao2, QStringLiteral("Arial"));
    EscolheFontesPadrao(QStringList{});
    EXPECT_EQ(FontePadrao1, QStringLiteral("Times New Roman"));
}

TEST_F(TextosLaudo, CompletaComPontos) {
    ItemDeTeste item{contexto};
    item.Inicializa();
    // The item is called directly here and not through EscreveItem, so it gets its editor by hand
    // before a font is applied or a width measured.
    item.Editor = editor.get();
    item.AplicaFonteCorpo(false);
    const int largura = item.LarguraTextoAtual(QStringLiteral("abc"));
    QString r;
    // The free space is 10 dots of width 50, yet 9 are written: one dot's width stays empty. By
    // the same count, room for a single dot gives none, and the text comes back unchanged.
    item.CompletaComPontos(QStringLiteral("abc"), largura + 10 * 50, r, 50);
    EXPECT_EQ(r, QStringLiteral("abc") + QString(9, QLatin1Char('.')));
    item.CompletaComPontos(QStringLiteral("abc"), largura + 50, r, 50);
    EXPECT_EQ(r, QStringLiteral("abc"));
}

// The notice about invalid and blank values, read from the regression system's counts.
class AvisoValores : public AmbienteItens {
protected:
    // Answers zero, false or empty to whatever is asked and ignores the setters, so no count in
    // the notice can come from cells.
    struct GradeVazia : TGradeSistema {
        int UltimaLinhaUsada() const override { return 0; }
        int UltimaColunaUsada() const override { return 0; }
        QString TextoDaCelula(int, int) const override { return {}; }
        long double ValorDaCelula(int, int) const override { return 0; }
        long double ValorDoTexto(const QString&, int) const override { return 0; }
        bool TemVariavel(int) const override { return false; }
        QString NomeDaVariavel(int) const override { return {}; }
        bool VariavelUsada(int) const override { return false; }
        bool VariavelDependente(int) const override { return false; }
        bool FatorDeHomogeneizacao(int) const override { return false; }
        int TipoDaVariavel(int) const override { return 0; }
        QString EquacaoDaVariavel(int) const override { return {}; }
        void MarcaVariavelNaoUsada(int) override {}
        int CelulasVazias(int) const override { return 0; }
        void DefineCelulasVazias(int, int) override {}
        int CelulasInvalidas(int) const override { return 0; }
        void DefineCelulasInvalidas(int, int) override {}
        int ColunaDaVariavelDependente() const override { return 0; }
        bool TemEstadoDaLinha(int) const override { return false; }
        bool LinhaNaoUsada(int) const override { return false; }
        bool LinhaSaneada(int) const override { return false; }
        void DesativaAmostragem(int) override {}
        void MarcaAmostragemSaneada(int) override {}
        void LimpaSaneamentoDaLinha(int) override {}
    } grade;
    // Declared after grade because it takes its address; members are built in this order and
    // destroyed in the reverse one, so the sheet outlives the system.
    TSistema sistema{&grade, &modalidade, estado.CriteriosAtivos};

    // Gives the whole content written for the counters now in sistema, so a test sets them before
    // calling. Document and editor are renewed on each call.
    QString Aviso(uint8_t modo) {
        estado.UsaSistemaEPesquisa(&sistema);
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        struct ItemAviso : ItemDeTeste {
            using ItemDeTeste::ItemDeTeste;
            // The notice is written inside the item's own content, after the inherited text, so
            // that it falls within the bookmark read at the end.
            void EscreveConteudo(int a) override {
                tItemTexto::EscreveConteudo(a);
                EscreveAvisoValoresInvalidos();
            }
        } item{contexto};
        item.Inicializa();
        EscreveItem(item, 1, 0, modo);
        return TextoDe(QStringLiteral("LANV~CT"));
    }
};

// With the counters at zero not even a paragraph end may be written.
TEST_F(AvisoValores, NadaSemValoresInvalidosOuEmBranco) { EXPECT_EQ(Aviso(0), QString()); }

TEST_F(AvisoValores, UmValorInvalidoDeUmaVariavel) {
    // The first counter holds values and the second the variables that have them. One and one
    // selects the singular wording throughout.
    sistema.InvalidasIndependentes = 1;
    sistema.IndependentesComInvalidas = 1;
    EXPECT_EQ(Aviso(0), QStringLiteral("\rATENÇÃO: \rHá nesta amostra um elemento com valor inválido: uma variável "
                                       "tem um dado amostral com valor inválido. \rCélulas da planilha com valores "
                                       "inválidos são processadas pelo Orvan Vivo como valor 0 (zero), o que pode "
                                       "comprometer ou até mesmo invalidar os resultados estatísticos. Recomenda-se "
                                       "que estes valores sejam corrigidos ou eliminados antes de se processar os "
                                       "dados para gerar o laudo.\r\r"));
}

TEST_F(AvisoValores, VariaveisEFatoresUnidosPorE) {
    // The total of 4 adds the 3 values of the variables and the 1 of the factor. The 2 blanks of
    // the dependent variable are told apart, and UmUma off turns "um" into "1".
    sistema.InvalidasIndependentes = 3;
    sistema.IndependentesComInvalidas = 2;
    sistema.InvalidasFatores = 1;
    sistema.FatoresComInvalidas = 1;
    sistema.VaziasDependente = 2;
    estado.OpcoesRelatorio.UmUma = false;
    const QString t = Aviso(1);
    EXPECT_TRUE(t.contains(QStringLiteral(
        "Há nesta amostra 4 elementos com valores inválidos: 2 variáveis têm pelo menos um dado amostral com valor "
        "inválido, num total de 3 valores inválidos e 1 fator de homogeneização que tem 1 valor inválido. . Há "
        "também 2 elementos da amostra em uso nos cálculos têm variável a avaliar com valores em branco (sem "
        "dados).. ")))
        << t.toStdString();
    // With both kinds present, the closing sentence has to name invalid and blank values together.
    EXPECT_TRUE(t.contains(QStringLiteral("com valores inválidos e valores em branco são processadas")));
}

} // namespace
