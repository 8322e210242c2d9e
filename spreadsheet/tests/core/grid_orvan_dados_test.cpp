#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include "tests/tools/ImprimeQt.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVariavel> variavel(quint8 tipo, const QString& nome = "V") {
    auto v = std::make_unique<TVariavel>();
    v->Nome = nome;
    v->Tipo = tipo;
    v->Usada = tipo == tvTexto ? 0 : 1;
    v->CasasDecimais = 2;
    v->PontosDeMilhar = 1;
    return v;
}

// A sheet with one numeric column "Área" (col 1) and the given texts in rows 1..n.
struct Planilha {
    TGridOrvanDados g;
    TVariavel* poe(int col, std::unique_ptr<TVariavel> v) {
        g.DefineCelula(col, 0, v->Nome);
        TVariavel* p = v.get();
        g.AtribuiObjetoColuna(col, std::move(v));
        if (col > g.UltimaColunaUsada()) g.DefineUltimaColunaUsada(col);
        return p;
    }
    void coluna(int col, const QStringList& textos) {
        for (int i = 0; i < textos.size(); ++i) g.DefineCelula(col, i + 1, textos[i]);
        g.AtualizaUltimaLinhaUsada();
    }
};

double data(int d, int m, int a) { return planilha::CodificaData(d, m, a); }

} // namespace

TEST(TGridOrvanDados, PlanilhaNovaEReiniciada) {
    TGridOrvanDados g;
    int avisos = 0;
    g.OnGridModificado = [&] { ++avisos; };
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(g.ColCount(), 22);
        EXPECT_EQ(g.RowCount(), 42);
        EXPECT_EQ(g.Celula(1, 0), "A");
        EXPECT_EQ(g.Celula(21, 0), "U");
        EXPECT_EQ(g.Celula(0, 1), "1");
        EXPECT_EQ(g.Celula(0, 41), "41");
        EXPECT_EQ(g.RowHeights(0), 45);
        EXPECT_EQ(g.RowHeights(1), 30);
        EXPECT_EQ(g.ColWidths(0), 40);
        EXPECT_EQ(g.ColWidths(5), 64);
        EXPECT_EQ(g.Modificada, 0);
        EXPECT_TRUE(g.SenhaDeLeitura.isEmpty());
        for (int c = 1; c < g.ColCount(); ++c) EXPECT_FALSE(g.ColunaTemVariavel(c));
        for (int r = 1; r < g.RowCount(); ++r) EXPECT_EQ(g.ObjetoLinha(r), nullptr);
        // dirty it up for the second round
        g.InsereVariaveis(3, 5);
        g.AtribuiObjetoColuna(2, variavel(tvNumerica));
        g.DefineCelula(2, 3, "5");
        g.DesativaAmostragem(4);
        g.SenhaDeLeitura = "x";
        g.Protegido = true;
        EXPECT_GT(avisos, 0);
        ASSERT_TRUE(g.Reinicia());
        EXPECT_FALSE(g.Protegido);
        EXPECT_EQ(g.Celula(2, 3), "");
    }
    g.AoLimparGrid = [](bool& pode) { pode = false; };
    g.DefineCelula(1, 1, "x");
    EXPECT_FALSE(g.Reinicia());
    EXPECT_EQ(g.Celula(1, 1), "x");
}

TEST(TGridOrvanDados, NovoNomeDeVariavelEmBase26) {
    TGridOrvanDados g;
    g.DefineColCount(60);
    for (int c = 1; c < 60; ++c) g.DefineCelula(c, 0, QString());
    QStringList nomes;
    for (int c = 1; c <= 28; ++c) {
        nomes << g.NovoNomeDeVariavel();
        g.DefineCelula(c, 0, nomes.last().toLower()); // letter case is ignored
    }
    EXPECT_EQ(nomes[0], "A");
    EXPECT_EQ(nomes[25], "Z");
    EXPECT_EQ(nomes[26], "AA");
    EXPECT_EQ(nomes[27], "AB");
    g.DefineCelula(1, 0, "");
    EXPECT_EQ(g.NovoNomeDeVariavel(), "A");
}

TEST(TGridOrvanDados, EstadoDasAmostragens) {
    Planilha p;
    p.poe(1, variavel(tvNumerica));
    p.poe(2, variavel(tvTexto));
    p.coluna(1, {"1", "", "3"});
    p.g.DefineCelula(2, 2, "x");
    auto& g = p.g;
    EXPECT_EQ(g.StatusDaAmostragem(1), 0);
    EXPECT_EQ(g.StatusDaAmostragem(2), 0); // text cells count as data
    EXPECT_EQ(g.StatusDaAmostragem(5), 1); // empty rows are not used
    g.DesativaAmostragem(1);
    EXPECT_EQ(g.StatusDaAmostragem(1), 1);
    EXPECT_FALSE(g.AmostragemUsada(1));
    g.MarcaAmostragemSaneada(1);
    EXPECT_EQ(g.StatusDaAmostragem(1), 2);
    EXPECT_TRUE(g.AmostragemUsada(1));
    g.Modificada = 0;
    g.AtivaAmostragem(3); // no mark: nothing to do
    EXPECT_EQ(g.Modificada, 0);
    ASSERT_EQ(g.ObjetoLinha(3), nullptr);
    g.DesativaAmostragem(3);
    g.AtivaAmostragem(3);
    EXPECT_NE(g.ObjetoLinha(3), nullptr); // stays attached
    EXPECT_EQ(g.StatusDaAmostragem(3), 0);
    g.DefineCelula(1, 3, "");
    EXPECT_EQ(g.StatusDaAmostragem(3), 1);
    EXPECT_FALSE(g.AmostragemTemDados(3));
}

TEST(TGridOrvanDados, ValoresQualitativosEDicotomicos) {
    Planilha p;
    auto* q = p.poe(1, variavel(tvQualitativa));
    q->Opcoes = {{"Baixo", 1}, {"Alto", 2}};
    auto* d = p.poe(2, variavel(tvDicotomica));
    d->Opcoes = TextoParaTabelaDicotomica("Sim|Não");
    auto& g = p.g;
    EXPECT_EQ(g.ValorDoTexto("baixo", 1), 1);
    EXPECT_EQ(g.ValorDoTexto("Médio", 1), ValorInvalido);
    EXPECT_EQ(g.ValorDoTexto("", 1), 0);
    EXPECT_EQ(g.ValorCelula(1, 5), ValorInvalido); // empty cell through the override
    EXPECT_EQ(g.TextoDoValor(1, 1.6L), "Alto");
    EXPECT_EQ(g.TextoDoValor(1, 1.5L), "Baixo"); // the first of equally near options

    struct {
        const char* texto;
        const char* celula;
    } dic[] = {{"  Sim ", "TRUE"}, {"Não", "FALSE"}, {"verdadeiro", "TRUE"}, {"1", "TRUE"},
               {"false", "FALSE"}, {"sim", ""},      {"talvez", ""}};
    for (const auto& c : dic) {
        g.AtribuiTextoCelula(2, 1, QString::fromUtf8(c.texto));
        EXPECT_EQ(g.Celula(2, 1), QString::fromUtf8(c.celula)) << c.texto;
    }
    g.AtribuiTextoCelula(2, 1, "Sim");
    EXPECT_EQ(g.TextoCelula(2, 1), "Sim");
    EXPECT_EQ(g.ValorCelula(2, 1), 1);
    EXPECT_EQ(g.TextoCelula(2, 2), QStringLiteral("Não")); // an empty cell shows the negative text

    g.AtribuiTextoCelula(1, 1, " alto ");
    EXPECT_EQ(g.Celula(1, 1), "Alto");
    // Letter case aside with accents too, as the option is read: "MÉDIO" is the option "Médio".
    q->Opcoes.push_back({QString::fromUtf8("Médio"), 1.5L});
    g.AtribuiTextoCelula(1, 1, QString::fromUtf8("MÉDIO"));
    EXPECT_EQ(g.Celula(1, 1), QString::fromUtf8("Médio"));
    g.AtribuiTextoCelula(1, 1, "1,0004");
    EXPECT_EQ(g.Celula(1, 1), "Baixo");
    g.AtribuiTextoCelula(1, 1, "7");
    EXPECT_EQ(g.Celula(1, 1), "");
    g.AtribuiValorCelula(1, 1, 2.0005L);
    EXPECT_EQ(g.Celula(1, 1), "Alto");
    g.AtribuiValorCelula(2, 1, 0);
    EXPECT_EQ(g.Celula(2, 1), "FALSE");
    g.AtribuiValorCelula(2, 1, 0.5L);
    EXPECT_EQ(g.Celula(2, 1), "");
    g.AtribuiTextoCelula(5, 1, "x"); // no variable: emptied
    EXPECT_EQ(g.Celula(5, 1), "");
}

TEST(TGridOrvanDados, ValoresNumericosEDeTexto) {
    Planilha p;
    p.poe(1, variavel(tvNumerica));
    p.poe(2, variavel(tvTexto));
    auto& g = p.g;
    EXPECT_EQ(g.ValorDoTexto("1.234,5", 1), 1234.5L);
    EXPECT_EQ(g.ValorDoTexto("abc", 1), ValorInvalido);
    g.DefineCelula(1, 1, "abc");
    EXPECT_EQ(g.ValorCelula(1, 1), 0);
    EXPECT_EQ(g.ValorDaCelula(1, 1), ValorInvalido);
    g.AtribuiTextoCelula(1, 1, "1234,567");
    EXPECT_EQ(g.Celula(1, 1), "1.234,57");
    g.AtribuiValorCelula(2, 1, 0.5L);
    EXPECT_EQ(g.Celula(2, 1), "0,5");
    EXPECT_EQ(g.ValorDoTexto("12", 2), 0);
    EXPECT_EQ(g.FormataTextoDaCelula(1, "1234,5"), "1.234,50");
    EXPECT_EQ(g.FormataTextoDaCelula(2, " livre "), " livre ");
    g.DefineCelula(0, 1, "17");
    EXPECT_EQ(g.ValorCelula(0, 1), 17);
}

TEST(TGridOrvanDados, ValoresDeData) {
    Planilha p;
    auto* mesAno = p.poe(1, variavel(tvData));
    mesAno->FormatoDaData = 2;
    mesAno->DataDeReferencia = data(15, 3, 2024);
    auto* diaMesAno = p.poe(2, variavel(tvData));
    diaMesAno->FormatoDaData = 0;
    diaMesAno->DataDeReferencia = data(10, 3, 2024);
    auto& g = p.g;
    EXPECT_EQ(g.ValorDoTexto("jan/2024", 1), 2);
    EXPECT_EQ(g.TextoDoValor(1, 2), "jan/2024");
    EXPECT_EQ(g.TextoDoValor(1, 3), "dez/2023");
    EXPECT_EQ(g.ValorDoTexto("01/mar/2024", 2), 9);
    EXPECT_EQ(g.TextoDoValor(2, 9), "01/mar/2024");
    EXPECT_EQ(g.ValorCelula(2, 7), diaMesAno->DataDeReferencia); // empty date cell of format 0
    g.AtribuiTextoCelula(2, 1, "5/3/2024");
    EXPECT_EQ(g.Celula(2, 1), "05/mar/2024");
    g.AtribuiTextoCelula(2, 1, "3");
    EXPECT_EQ(g.Celula(2, 1), "13/mar/2024");
    g.AtribuiTextoCelula(2, 1, "0");
    EXPECT_EQ(g.Celula(2, 1), "10/mar/2024");
    g.AtribuiTextoCelula(2, 1, "xyz");
    EXPECT_EQ(g.Celula(2, 1), "");
    g.AtribuiValorCelula(2, 1, data(25, 12, 2023));
    EXPECT_EQ(g.Celula(2, 1), "25/dez/2023");
}

TEST(TGridOrvanDados, EquacoesERecalculo) {
    Planilha p;
    p.poe(1, variavel(tvNumerica, "Área total"));
    auto* e = p.poe(2, variavel(tvEquacao, "Dobro"));
    e->Equacao = "[área total]*2";
    p.poe(4, variavel(tvNumerica, "Quartos"));
    p.coluna(1, {"1,5", "2", "", "4", "", "3"});
    p.coluna(4, {"1", "1", "1", "1"});
    auto& g = p.g;
    g.RecalculaEquacoes();
    EXPECT_EQ(g.Celula(2, 1), "3,00");
    EXPECT_EQ(g.Celula(2, 2), "4,00");
    EXPECT_EQ(g.Celula(2, 3), "???");
    EXPECT_EQ(g.Celula(2, 4), "8,00");
    // Row 5 holds no value of its own: no result makes it a sample element.
    EXPECT_EQ(g.Celula(2, 5), "");
    EXPECT_EQ(g.Celula(2, 6), "6,00");
    EXPECT_EQ(g.ErroDaEquacao, 0);

    // A reference to a column to the left that failed is no value either.
    auto* e2 = p.poe(3, variavel(tvEquacao, "E2"));
    e2->Equacao = "[Dobro]+1";
    g.RecalculaEquacoes();
    EXPECT_EQ(g.Celula(3, 3), "???");
    EXPECT_EQ(g.Celula(3, 4), "9,00");
    EXPECT_EQ(g.Celula(3, 5), "");
    g.RecalculaEquacoesDaLinha(5);
    EXPECT_EQ(g.Celula(2, 5) + g.Celula(3, 5), "");

    g.VerificandoEquacao = 1;
    g.Equacoes.Expressao = g.CodificaReferencias("[Área total]+[Dobro]");
    EXPECT_EQ(g.Equacoes.Calcula(), 2);
}

// After a file is read the equation cells are empty: an equation that reads a column to its right needs that
// column computed first, and the one pass after reading gives what two full passes would.
TEST(TGridOrvanDados, RecalculoDoArquivoAlcancaColunasADireita) {
    struct Caso {
        const char* nome;
        const char* eq2;
        const char* eq3;
    } casos[] = {
        {"so para tras", "[A]*2", "[Dobro]+1"},
        {"para a frente", "[E3]*2", "[A]+1"},
        {"cadeia", "[E3]+[A]", "[A]*10"},
    };
    for (const auto& c : casos) {
        Planilha p, q;
        for (Planilha* x : {&p, &q}) {
            x->poe(1, variavel(tvNumerica, "A"));
            x->poe(2, variavel(tvEquacao, "Dobro"))->Equacao = c.eq2;
            x->poe(3, variavel(tvEquacao, "E3"))->Equacao = c.eq3;
            x->poe(4, variavel(tvEquacao, "E4"))->Equacao = "[Dobro]+[E3]";
            x->coluna(1, {"1", "2,5", ""});
        }
        p.g.RecalculaEquacoesDoArquivo();
        q.g.RecalculaEquacoes();
        q.g.RecalculaEquacoes();
        for (int col = 2; col <= 4; ++col)
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(p.g.Celula(col, row), q.g.Celula(col, row)) << c.nome << " " << col << "," << row;
        EXPECT_NE(p.g.Celula(4, 1), "???") << c.nome;
    }
}

// The homogenised value multiplies the columns in use, equation columns among them: one pass computes it after
// every other equation, wherever it stands, and then the equations that read it. A file's second pass gives the same.
TEST(TGridOrvanDados, ValorHomogeneizadoDepoisDasOutrasEquacoes) {
    for (const bool doArquivo : {false, true}) {
        SCOPED_TRACE(doArquivo ? "do arquivo" : "um passo");
        Planilha p;
        p.poe(1, variavel(tvNumerica, "A"));
        auto* h = p.poe(2, variavel(tvEquacao, "Valor Homog."));
        h->Equacao = TGridOrvanDados::FormulaValorHomogeneizado();
        p.poe(3, variavel(tvEquacao, "E"))->Equacao = "[A]+1";
        auto* f = p.poe(4, variavel(tvEquacao, "Dobro"));
        f->Equacao = "[Valor Homog.]*2";
        f->Usada = 0;
        p.coluna(1, {"2", "3"});
        if (doArquivo)
            p.g.RecalculaEquacoesDoArquivo();
        else
            p.g.RecalculaEquacoes();
        // A × E: 2 × 3 and 3 × 4; twice that.
        EXPECT_EQ(p.g.Celula(2, 1) + "|" + p.g.Celula(2, 2), "6,00|12,00");
        EXPECT_EQ(p.g.Celula(4, 1) + "|" + p.g.Celula(4, 2), "12,00|24,00");
        p.g.DefineCelula(1, 2, "5");
        p.g.RecalculaEquacoesDaLinha(2);
        EXPECT_EQ(p.g.Celula(2, 2) + "|" + p.g.Celula(4, 2), "30,00|60,00");
    }
}

TEST(TGridOrvanDados, ReferenciasCodificadasSaoVerificadas) {
    Planilha p;
    p.poe(1, variavel(tvNumerica, "A b"));
    p.poe(2, variavel(tvNumerica, "C"));
    p.coluna(1, {"5"});
    auto& g = p.g;
    const QString codificada = g.CodificaReferencias("[a b]*[C]+[Z]+[a b]");
    const QString ff(QChar(12));
    EXPECT_EQ(codificada, "[" + ff + "1]*[" + ff + "2]+[Z]+[" + ff + "1]");
    EXPECT_EQ(g.DecodificaReferencias(codificada), "[A b]*[C]+[Z]+[A b]");
    EXPECT_EQ(g.DecodificaReferencias("[" + ff + "99]+[" + ff + "1"), "[" + ff + "99]+[?1");

    double v = 0;
    g.DefineCelula(1, 1, "5");
    for (const QString& nome : {QString("[X1]"), QString("[" + ff + "]"), QString("[" + ff + "1x]"),
                                QString("[" + ff + "0]"), QString("[" + ff + "500]"), QString("[" + ff + "-1]")})
        EXPECT_FALSE(g.ObtemValorDaVariavelDaEquacao(nome, v)) << nome.toStdString();
}

TEST(TGridOrvanDados, ColunaValorHomogeneizado) {
    Planilha p;
    auto* unit = p.poe(1, variavel(tvNumerica, "Unitário"));
    unit->Dependente = 1;
    p.poe(2, variavel(tvNumerica, "F1"));
    p.poe(3, variavel(tvNumerica, "F2"));
    auto* naoUsada = p.poe(4, variavel(tvNumerica, "F3"));
    naoUsada->Usada = 0;
    p.coluna(1, {"100"});
    p.coluna(2, {"1,1"});
    p.coluna(3, {"0,9"});
    p.coluna(4, {"7"});
    auto& g = p.g;
    EXPECT_FALSE(g.ExisteColunaValorHomogeneizado());
    g.CriaColunaValorHomogeneizado();
    ASSERT_TRUE(g.ExisteColunaValorHomogeneizado());
    EXPECT_EQ(g.UltimaColunaUsada(), 5);
    EXPECT_EQ(g.Celula(5, 0), "Valor Homog.");
    EXPECT_EQ(g.Celula(5, 1), "99,00");
    EXPECT_EQ(g.ColunaDaVariavelDependente(), 5);
    EXPECT_EQ(unit->Dependente, 0);
    g.CriaColunaValorHomogeneizado(); // only one
    EXPECT_EQ(g.UltimaColunaUsada(), 5);
    g.ExcluiColunaValorHomogeneizado();
    EXPECT_FALSE(g.ExisteColunaValorHomogeneizado());
    EXPECT_EQ(g.UltimaColunaUsada(), 4);
}

TEST(TGridOrvanDados, InsercaoEExclusaoDeLinhasEColunas) {
    Planilha p;
    p.poe(1, variavel(tvNumerica));
    p.poe(2, variavel(tvNumerica, "W"));
    p.coluna(1, {"1", "2", "3", "4"});
    auto& g = p.g;
    g.InsereVariavel(2);
    EXPECT_EQ(g.UltimaColunaUsada(), 3);
    EXPECT_EQ(g.VariavelDaColuna(3)->Nome, "W");
    EXPECT_FALSE(g.ColunaTemVariavel(2));
    g.ExcluiVariavel(2);
    EXPECT_EQ(g.UltimaColunaUsada(), 2);

    g.InsereAmostragens(2, 2);
    EXPECT_EQ(g.UltimaLinhaUsada(), 6);
    EXPECT_EQ(g.Celula(1, 6), "4");
    EXPECT_EQ(g.Celula(0, 2), "42");
    EXPECT_EQ(g.Celula(0, 3), "43");
    EXPECT_EQ(g.RowCount(), 44);
    g.DesativaAmostragem(4);
    g.ExcluiAmostragem(4);
    EXPECT_EQ(g.UltimaLinhaUsada(), 5);
    EXPECT_EQ(g.ObjetoLinha(g.RowCount() - 1), nullptr);
    EXPECT_EQ(g.Celula(1, 5), "4");
    g.RenumeraAmostragens();
    EXPECT_EQ(g.Celula(0, 5), "5");
    EXPECT_EQ(g.RowCount(), 41);

    g.Editavel = false;
    g.InsereAmostragem(1);
    g.ExcluiVariavel(1);
    EXPECT_EQ(g.RowCount(), 41);
    EXPECT_TRUE(g.ColunaTemVariavel(1));
}

TEST(TGridOrvanDados, VariavelDependenteEUso) {
    Planilha p;
    auto* t = p.poe(1, variavel(tvTexto));
    p.poe(2, variavel(tvData));
    auto* n = p.poe(3, variavel(tvNumerica));
    auto* e = p.poe(4, variavel(tvEquacao));
    auto& g = p.g;
    EXPECT_EQ(g.ColunaDaVariavelDependente(), 3);
    g.AlternaVariavelDependente(4);
    EXPECT_EQ(g.ColunaDaVariavelDependente(), 4);
    g.AlternaVariavelDependente(3);
    EXPECT_EQ(e->Dependente, 0);
    EXPECT_EQ(n->Dependente, 1);
    g.AlternaVariavelDependente(1);
    EXPECT_EQ(t->Dependente, 0);
    g.UsaVariavel(1);
    EXPECT_EQ(t->Usada, 0);
    g.DesusaVariavel(3);
    EXPECT_EQ(n->Dependente, 0);
    EXPECT_EQ(g.ColunaDaVariavelDependente(), 4);
    g.DesativaVariaveisDataTexto();
    EXPECT_FALSE(g.VariavelUsada(2));
}

TEST(TGridOrvanDados, ColunaConfiguradaPelaVariavel) {
    TGridOrvanDados g;
    struct Caso {
        quint8 tipo;
        quint8 casas;
        quint8 tipoColuna;
        tTipoEditor editor;
        bool temEditor;
    } casos[] = {
        {tvNumerica, 2, 6, tTipoEditor::Real, true},     {tvNumerica, 0, 3, tTipoEditor::Real, true},
        {tvQualitativa, 0, 4, tTipoEditor::Lista, true}, {tvDicotomica, 0, 5, tTipoEditor::Logico, true},
        {tvEquacao, 2, 1, tTipoEditor::Texto, false},    {tvData, 0, 9, tTipoEditor::Data, true},
        {tvTexto, 0, 1, tTipoEditor::Texto, true},
    };
    for (const auto& c : casos) {
        TVariavel v;
        v.Tipo = c.tipo;
        v.CasasDecimais = c.casas;
        v.Alinhamento = 2;
        v.FormatoDaData = 1;
        v.Opcoes = c.tipo == tvDicotomica ? TextoParaTabelaDicotomica("Sim|Não") : tTabelaDeOpcoes{{"a", 1}, {"b", 2}};
        g.ConfiguraColuna(v, 3);
        EXPECT_EQ(g.TipoColuna(3), c.tipoColuna) << int(c.tipo);
        EXPECT_EQ(g.AlinhamentoColuna(3), 2);
        const tEditorCelula* e = g.EditorColuna(3);
        ASSERT_EQ(e != nullptr, c.temEditor) << int(c.tipo);
        if (!e) continue;
        EXPECT_EQ(e->Tipo, c.editor);
        if (c.tipo == tvQualitativa) {
            EXPECT_EQ(e->Itens, QStringList({"a", "b"}));
        }
        if (c.tipo == tvDicotomica) {
            EXPECT_EQ(e->Legenda, QStringLiteral("Sim|Não"));
        }
        if (c.tipo == tvData) {
            EXPECT_EQ(e->TipoData, 1);
        }
        g.ConfiguraEditorDaColuna(3, v);
        if (c.tipo == tvNumerica) {
            EXPECT_EQ(g.TipoColuna(3), 6);
        }
    }
}

TEST(TGridOrvanDados, VariavelCriadaAoDigitar) {
    TGridOrvanDados g;
    g.CriaVariavelNumerica(2);
    const TVariavel* n = g.VariavelDaColuna(2);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Nome, "B");
    EXPECT_EQ(n->Usada, 1);
    EXPECT_EQ(n->CasasDecimais, 2);
    EXPECT_EQ(n->PontosDeMilhar, 1);
    EXPECT_EQ(g.AlinhamentoColuna(2), 1);
    EXPECT_EQ(g.TipoColuna(2), 6);
    g.CriaVariavelTexto(3);
    const TVariavel* t = g.VariavelDaColuna(3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Usada, 0);
    EXPECT_EQ(t->Tipo, tvTexto);
    EXPECT_EQ(g.AlinhamentoColuna(3), 0);
    EXPECT_EQ(g.EditorColuna(3)->Tipo, tTipoEditor::Texto);
}

// Variables and row objects move with their columns and rows, are replaced and freed by the sheet, and
// the base grid's own deletions leave no dangling object behind (run under a leak checker to see it).
TEST(TGridOrvanDados, ObjetosAcompanhamLinhasEColunas) {
    TGridOrvanDados g;
    auto v = std::make_unique<TVariavel>();
    v->Nome = "X";
    g.AtribuiObjetoColuna(4, std::move(v));
    g.AtribuiObjetoLinha(5, std::make_unique<TAmostragem>());
    g.ObjetoLinha(5)->NaoUsada = 1;
    g.MoveColuna(4, 1);
    g.MoveLinha(5, 2);
    ASSERT_NE(g.VariavelDaColuna(1), nullptr);
    EXPECT_EQ(g.VariavelDaColuna(1)->Nome, "X");
    EXPECT_EQ(g.VariavelDaColuna(4), nullptr);
    ASSERT_NE(g.ObjetoLinha(2), nullptr);
    EXPECT_EQ(g.ObjetoLinha(2)->NaoUsada, 1);
    auto outra = std::make_unique<TVariavel>();
    outra->Nome = "Y";
    g.AtribuiObjetoColuna(1, std::move(outra));
    EXPECT_EQ(g.VariavelDaColuna(1)->Nome, "Y");
    g.ExcluiLinha(2);
    g.ExcluiColuna(1);
    for (int c = 0; c < g.ColCount(); ++c) EXPECT_EQ(g.VariavelDaColuna(c), nullptr);
    g.AtribuiObjetoColuna(2, std::make_unique<TVariavel>());
    g.AtribuiObjetoColuna(2, nullptr);
    EXPECT_EQ(g.TipoColuna(2), 0);
    EXPECT_TRUE(g.Reinicia());
}

TEST(TGridOrvanDados, ReiniciarAvisaODonoDaPlanilha) {
    TGridOrvanDados g;
    int chamadas = 0;
    g.AoReiniciar = [&] { ++chamadas; };
    ASSERT_TRUE(g.Reinicia());
    EXPECT_EQ(chamadas, 1);
}

TEST(TGridOrvanDados, TextosDaColunaEAreaDeDados) {
    TGridOrvanDados g;
    g.DefineCelula(1, 1, "Casa");
    g.DefineCelula(1, 2, "casa");
    g.DefineCelula(1, 4, "Apto");
    QStringList l{"velho"};
    g.ListaTextosDaColuna(1, l);
    EXPECT_EQ(l, QStringList({"Casa", "", "Apto"}));
    EXPECT_EQ(g.LimitaAreaDeDados(RetanguloGrade(-3, 0, 99, 99)), RetanguloGrade(1, 1, 21, 41));
    EXPECT_EQ(IndiceDaVariavelPeloNome(g, "c"), 3);
    EXPECT_EQ(IndiceDaVariavelPeloNome(g, "zz"), -1);
}
