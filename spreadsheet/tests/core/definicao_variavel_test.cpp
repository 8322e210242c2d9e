/*
 * Applies new definitions to the columns of a small sheet and checks the cells, the variable
 * records and the undo list afterwards. The main test takes a snapshot before and after each
 * definition, then undoes, redoes and undoes again, expecting exact equality with the snapshots.
 * The other tests cover the rules around a definition: use by type, duplicate names, text lengths,
 * equation checks, titles and the messages shown to the user.
 */
#include "base/core/GravadorMensagens.h"
#include "spreadsheet/core/DefinicaoDeVariavel.h"

#include <gtest/gtest.h>

namespace {

// Everything a definition may touch: cell texts, whole variable records, widths and the used range.
struct Estado {
    QStringList textos;
    std::vector<TRecVariavel> variaveis;
    // A column without a variable is stored as a default record, so this flag is what tells it
    // apart from a column whose variable has all default values.
    std::vector<bool> comVariavel;
    std::vector<int> larguras;
    int ultimaColuna = 0;
    // Comparing every field also catches a change of size: the number of widths gives the columns,
    // and the number of texts divided by it gives the rows.
    bool operator==(const Estado&) const = default;
};

Estado estado(TGridOrvanDados& g) {
    Estado e;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) e.textos << g.Celula(c, r);
    for (int c = 0; c < g.ColCount(); ++c) {
        const TVariavel* v = g.VariavelDaColuna(c);
        e.comVariavel.push_back(v != nullptr);
        e.variaveis.push_back(v ? v->Registro() : TRecVariavel{});
        e.larguras.push_back(g.LarguraColuna(c));
    }
    e.ultimaColuna = g.UltimaColunaUsada();
    return e;
}

// GoogleTest finds this by the argument's namespace and uses it when a comparison fails, so it has
// to stay in the same namespace as Estado.
void PrintTo(const Estado& e, std::ostream* os) {
    for (int l : e.larguras) *os << l << ",";
    for (bool b : e.comVariavel) *os << b;
    *os << "[" << e.textos.join('|').toStdString() << "] ult=" << e.ultimaColuna << " vars:";
    for (const auto& v : e.variaveis)
        *os << " " << v.Nome.toStdString() << "/" << int(v.Tipo) << "/" << int(v.Usada) << int(v.Dependente) << "/"
            << v.Equacao.toStdString();
}

// There is deliberately no option for 4, while the sheet's rows hold 1 to 4, so row 4 exercises
// the unmatched value.
const tTabelaDeOpcoes kPadrao = {{"Baixo", 1}, {"Médio", 2}, {"Alto", 3}};
const tTabelaDeOpcoes kSimNao = {{"Sim", 1}, {"Não", 0}};

// Area (numeric, dependent), Frente (numeric), Dobro (equation over Area), Obs (text); column 5 empty.
struct Planilha {
    // Mutable because the cases receive a const Planilha and still call grid methods that need a
    // non-const grid.
    mutable TGridOrvanDados g;
    Planilha() {
        // Recording stays off until the sheet is complete. Otherwise the setup could leave entries
        // in the undo list, and the tests expect exactly one after a definition.
        g.DefineDesfazerSuspenso(true);
        g.DefineColCount(8);
        g.DefineRowCount(8);
        // Puts a variable in column c: title, column settings, then the object itself, which the
        // grid takes over.
        auto poe = [&](int c, TRecVariavel r) {
            g.DefineCelula(c, 0, r.Nome);
            g.ConfiguraColuna(TVariavel(r), c);
            g.AtribuiObjetoColuna(c, std::make_unique<TVariavel>(r));
        };
        TRecVariavel area;
        area.Nome = "Area";
        area.Usada = area.Dependente = 1;
        area.CasasDecimais = 2;
        poe(1, area);
        TRecVariavel frente;
        frente.Nome = "Frente";
        frente.Usada = 1;
        poe(2, frente);
        TRecVariavel dobro;
        dobro.Nome = "Dobro";
        dobro.Tipo = tvEquacao;
        // Written in upper case although the column is called Area, so finding or renaming the
        // variable in the formula must ignore case.
        dobro.Equacao = "[AREA]*2";
        dobro.CasasDecimais = 1;
        poe(3, dobro);
        TRecVariavel obs;
        obs.Nome = "Obs";
        obs.Tipo = tvTexto;
        poe(4, obs);
        for (int r = 1; r <= 4; ++r) {
            g.DefineCelula(0, r, QString::number(r));
            // Row r holds r * 10 in Area, r in Frente and obsr in Obs: row 3 has 30,00, 3 and
            // obs3. The expected cells below follow from these numbers.
            g.DefineCelula(1, r, QString::number(r * 10) + ",00");
            g.DefineCelula(2, r, QString::number(r));
            g.DefineCelula(4, r, "obs" + QString::number(r));
        }
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
        // Recalculated once the data and the used range are in place, so the first snapshot
        // already holds the results of Dobro.
        g.RecalculaEquacoes();
        g.ReativaDesfazer();
    }
    // Returns a copy that a case can edit without touching the sheet. The column must have a
    // variable, since the pointer is not tested; that is why the case for empty column 5 builds
    // its record from scratch.
    TRecVariavel de(int col) const { return g.VariavelDaColuna(col)->Registro(); }
};

} // namespace

TEST(DefinicaoDeVariavel, CadaDefinicaoDesfazERefazExatamente) {
    // One definition: define builds the new record from the untouched sheet, and confere looks at
    // what the snapshots alone would not explain. The modality is passed on in the options.
    struct Caso {
        const char* nome;
        int col;
        std::function<TRecVariavel(const Planilha&)> define;
        quint8 modalidade;
        std::function<void(const Planilha&)> confere;
    } casos[] = {
        {"numérica: casas e pontos", 2,
         [](const Planilha& p) {
             auto v = p.de(2);
             v.CasasDecimais = 3;
             v.PontosDeMilhar = 1;
             v.Comportamento = 2;
             v.Alinhamento = 2;
             v.Descricao = "m";
             return v;
         },
         0, [](const Planilha& p) { EXPECT_EQ(p.de(2).CasasDecimais, 3); }},
        {"numérica para qualitativa", 2,
         [](const Planilha& p) {
             auto v = p.de(2);
             v.Tipo = tvQualitativa;
             v.NomeDaTabela = "Padrão";
             v.Opcoes = kPadrao;
             return v;
         },
         0,
         [](const Planilha& p) {
             EXPECT_EQ(p.g.Celula(2, 3), "Alto");
             EXPECT_EQ(p.g.Celula(2, 4), "4"); // no option is valued 4: kept for the user to see
         }},
        {"numérica para dicotômica", 2,
         [](const Planilha& p) {
             auto v = p.de(2);
             v.Tipo = tvDicotomica;
             v.NomeDaTabela = "SimNão";
             v.Opcoes = kSimNao;
             // Of the cells 1 to 4 only the first is a yes; a number other than 0 or 1 has no
             // dichotomous meaning.
             return v;
         },
         0, [](const Planilha& p) { EXPECT_EQ(p.g.Celula(2, 1), "TRUE"); }},
        {"numérica para data", 2,
         [](const Planilha& p) {
             auto v = p.de(2);
             v.Tipo = tvData;
             v.FormatoDaData = 2;
             return v;
         },
         0, [](const Planilha& p) { EXPECT_EQ(p.de(2).Tipo, tvData); }},
        {"texto para numérica", 4,
         [](const Planilha& p) {
             auto v = p.de(4);
             v.Tipo = tvNumerica;
             v.Usada = 1;
             return v;
         },
         0, [](const Planilha& p) { EXPECT_EQ(p.de(4).Usada, 1); }},
        {"nova equação na coluna vazia", 5,
         [](const Planilha&) {
             TRecVariavel v;
             v.Nome = "Soma";
             v.Tipo = tvEquacao;
             // Row 2 holds Area 20 and Frente 2, so with 0 decimals the cell reads 22. The used
             // range must also grow to column 5.
             v.Equacao = "[Area]+[Frente]";
             v.CasasDecimais = 0;
             return v;
         },
         0,
         [](const Planilha& p) {
             EXPECT_EQ(p.g.Celula(5, 2), "22");
             EXPECT_EQ(p.g.UltimaColunaUsada(), 5);
         }},
        {"renomear atualiza fórmulas", 1,
         [](const Planilha& p) {
             auto v = p.de(1);
             // Dobro refers to this column by name. Its formula must follow, and since that
             // changes a second variable the undo has to restore both.
             v.Nome = "Área total";
             return v;
         },
         0,
         [](const Planilha& p) {
             EXPECT_EQ(p.de(3).Equacao, "[Área total]*2");
             EXPECT_EQ(p.g.Celula(1, 0), "Área total");
         }},
        {"nova dependente tira a anterior", 2,
         [](const Planilha& p) {
             auto v = p.de(2);
             // Asks for a dependent variable that is not used, a combination the definition does
             // not keep: it turns use on, and it takes the mark from Area because only one column
             // holds it.
             v.Dependente = 1;
             v.Usada = 0;
             return v;
         },
         0,
         [](const Planilha& p) {
             EXPECT_EQ(p.de(1).Dependente, 0);
             EXPECT_EQ(p.de(2).Dependente, 1);
             EXPECT_EQ(p.de(2).Usada, 1);
         }},
        {"descritiva cria o valor homogeneizado", 2,
         [](const Planilha& p) {
             auto v = p.de(2);
             // With modality 1 this factor makes the definition create a further column for the
             // homogenized value, which the same single undo has to remove.
             v.FatorDeHomogeneizacao = 1;
             return v;
         },
         1, [](const Planilha& p) { EXPECT_TRUE(p.g.ExisteColunaValorHomogeneizado()); }},
        {"descritiva não usa data", 2,
         [](const Planilha& p) {
             auto v = p.de(2);
             // Frente was in use; as a date under modality 1 it must come out unused, although the
             // record passed in still says otherwise.
             v.Tipo = tvData;
             return v;
         },
         1, [](const Planilha& p) { EXPECT_EQ(p.de(2).Usada, 0); }},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh sheet for each case, so no undo entry or changed cell carries over.
        Planilha p;
        const Estado antes = estado(p.g);
        tOpcoesDaDefinicao op;
        op.Modalidade = c.modalidade;
        // A fixed 10 per character replaces real font measuring, which keeps column widths the
        // same on every machine.
        op.LarguraDoTitulo = [](const QString& t) { return int(t.size()) * 10; };
        EXPECT_TRUE(AplicaDefinicaoDeVariavel(p.g, c.col, c.define(p), op));
        c.confere(p);
        const Estado depois = estado(p.g);
        // If nothing had changed, the undo checks below would pass without proving anything.
        ASSERT_NE(antes, depois);
        EXPECT_EQ(p.g.Modificada, 1);
        // However many columns a definition touches, the user gets one step to undo.
        ASSERT_EQ(p.g.ListaDesfazer().size(), 1u);
        p.g.Desfaz();
        EXPECT_EQ(estado(p.g), antes);
        // Redo must rebuild the exact state, and the undo after it shows that redoing left a
        // complete entry in the list again.
        p.g.Refaz();
        EXPECT_EQ(estado(p.g), depois);
        p.g.Desfaz();
        EXPECT_EQ(estado(p.g), antes);
    }
}

// Codes imported as text and then given a value table: each takes its option, and one undo gives the codes back.
TEST(DefinicaoDeVariavel, CodigosEmTextoViramOpcoesEDesfazemInteiros) {
    Planilha p;
    // The codes replace the obs texts with recording off, so the one undo below belongs to the
    // definition and returns to the codes, not to the older texts.
    p.g.DefineDesfazerSuspenso(true);
    for (int r = 1; r <= 4; ++r) p.g.DefineCelula(4, r, QString::number(r));
    p.g.ReativaDesfazer();
    const Estado antes = estado(p.g);
    auto v = p.de(4);
    v.Tipo = tvQualitativa;
    v.NomeDaTabela = "Padrão";
    v.Opcoes = kPadrao;
    AplicaDefinicaoDeVariavel(p.g, 4, v, {});
    EXPECT_EQ(p.g.Celula(4, 1), "Baixo");
    EXPECT_EQ(p.g.Celula(4, 2), "Médio");
    EXPECT_EQ(p.g.Celula(4, 3), "Alto");
    EXPECT_EQ(p.g.Celula(4, 4), "4");
    p.g.Desfaz();
    EXPECT_EQ(estado(p.g), antes);
}

// On an empty column the result tells whether the record says more than a name and a type. The
// title is written in both cases.
TEST(DefinicaoDeVariavel, ResultadoParaColunaSemVariavel) {
    struct Caso {
        const char* nome;
        TRecVariavel v;
        bool esperado;
    };
    auto rec = [](quint8 tipo) {
        TRecVariavel v;
        v.Nome = "X";
        v.Tipo = tipo;
        return v;
    };
    // Name and type alone give false for these four types.
    std::vector<Caso> casos = {{"numérica sem uso", rec(tvNumerica), false},
                               {"texto", rec(tvTexto), false},
                               {"equação sem fórmula", rec(tvEquacao), false},
                               {"qualitativa sem tabela", rec(tvQualitativa), false}};
    // Being in use, having decimals, a date format or an option table is each enough for true.
    auto usada = rec(tvNumerica);
    usada.Usada = 1;
    casos.push_back({"numérica usada", usada, true});
    auto eq = rec(tvEquacao);
    eq.CasasDecimais = 2;
    casos.push_back({"equação com casas", eq, true});
    auto data = rec(tvData);
    data.FormatoDaData = 2;
    casos.push_back({"data mês/ano", data, true});
    auto tab = rec(tvDicotomica);
    tab.NomeDaTabela = "SimNão";
    tab.Opcoes = kSimNao;
    casos.push_back({"dicotômica com tabela", tab, true});
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Planilha p;
        EXPECT_EQ(AplicaDefinicaoDeVariavel(p.g, 6, c.v, {}), c.esperado);
        EXPECT_EQ(p.g.Celula(6, 0), "X");
    }
}

TEST(DefinicaoDeVariavel, RegrasDeUsoPorTipo) {
    // Relies on the type constants being consecutive, with the numeric type first and the text
    // type last.
    for (quint8 tipo = tvNumerica; tipo <= tvTexto; ++tipo) {
        SCOPED_TRACE(int(tipo));
        TRecVariavel v;
        v.Tipo = tipo;
        v.Dependente = 1;
        v.Usada = 0;
        AjustaUsoPeloTipo(v);
        // Only numbers and equations can be dependent. For them the mark survives and forces use
        // on; for the others it is cleared and use stays at 0.
        const bool podeSerDependente = tipo == tvNumerica || tipo == tvEquacao;
        EXPECT_EQ(v.Dependente, podeSerDependente ? 1 : 0);
        EXPECT_EQ(v.Usada, podeSerDependente ? 1 : 0);
        v.Usada = 1;
        AjustaUsoPeloTipo(v);
        // With the dependent question settled, use set by hand is kept, except for text, which
        // cannot enter the calculations.
        EXPECT_EQ(v.Usada, tipo == tvTexto ? 0 : 1);
    }
}

TEST(DefinicaoDeVariavel, NomeDuplicado) {
    const QStringList nomes = {"Area", "Frente", "{Lote}"};
    // Spaces at the ends and case are ignored. The last argument is the variable's present name,
    // which does not count as a duplicate of itself.
    EXPECT_TRUE(NomeDeVariavelDuplicado(" area ", nomes, "Frente"));
    EXPECT_TRUE(NomeDeVariavelDuplicado("[Lote]", nomes, "Frente")); // stored as "{Lote}"
    EXPECT_FALSE(NomeDeVariavelDuplicado("Area", nomes, "Area"));
    EXPECT_FALSE(NomeDeVariavelDuplicado("AREA", nomes, "Area")); // only the case of its own name changed
    EXPECT_FALSE(NomeDeVariavelDuplicado("Fundos", nomes, "Area"));
}

TEST(DefinicaoDeVariavel, TextosAlemDe255SaoRecusados) {
    TRecVariavel v;
    // 255 characters is still accepted and the next one is refused, with a message that names the
    // field.
    v.Nome = QString(255, 'a');
    EXPECT_TRUE(TextoLongoDemais(v).isEmpty());
    v.Nome += 'a';
    EXPECT_TRUE(TextoLongoDemais(v).contains("\"Nome\""));
    v.Nome = "x";
    v.Tipo = tvEquacao;
    v.Equacao = QString(256, '1');
    EXPECT_TRUE(TextoLongoDemais(v).contains("\"Equação\""));
    v.Tipo = tvQualitativa;
    // The limit applies to each option's text as well. The long equation is still in the record,
    // yet the message has to name the options.
    v.Opcoes = {{QString(256, 'o'), 1}};
    EXPECT_TRUE(TextoLongoDemais(v).contains("\"Opções\""));
}

TEST(DefinicaoDeVariavel, VerificacaoDaEquacao) {
    Planilha p;
    // The check answers with a code: 0 is a correct equation, 1 is accepted too, and the reason
    // text is empty for both accepted equations and codes it does not know.
    EXPECT_EQ(VerificaEquacao(p.g, "[Area]/0"), 1); // division by zero is accepted
    EXPECT_TRUE(MotivoDoErroDaEquacao(1, true).isEmpty());
    EXPECT_FALSE(MotivoDoErroDaEquacao(VerificaEquacao(p.g, "[Nada]+1"), true).isEmpty());
    EXPECT_EQ(MotivoDoErroDaEquacao(5, true), "nome de variável inexistente ou sem os \"[ ]\"");
    EXPECT_TRUE(MotivoDoErroDaEquacao(99, false).isEmpty());
    EXPECT_EQ(VerificaEquacao(p.g, "[Area]+[Frente]"), 0);
    // The grid is marked while an equation is being checked, and the mark must be cleared
    // afterwards.
    EXPECT_EQ(p.g.VerificandoEquacao, 0);
    // The formula the program writes itself has to pass the same check as a typed one.
    EXPECT_EQ(VerificaEquacao(p.g, TGridOrvanDados::FormulaValorHomogeneizado()), 0);
}

TEST(DefinicaoDeVariavel, TituloDoTipoPorModalidade) {
    // The same page gets different titles: page 0 is a variable, a unit value or a factor
    // depending on the mode and the two flags, and page 1 in mode 1 changes its title with the
    // flags alone.
    struct Caso {
        int pagina;
        quint8 modo;
        bool valor, fator;
        const char* esperado;
    } casos[] = {
        {0, 0, true, false, "Variável numérica"},
        {0, 1, true, false, "Valor unitário"},
        {0, 2, false, true, "Fator numérico"},
        {1, 1, false, true, "Tabelas de fatores"},
        {1, 1, true, false, "Variável qualitativa"},
        {2, 1, false, true, "Fator dicotômico"},
        {3, 1, true, false, "Valor unitário calculado"},
        {3, 1, false, true, "Fator calculado"},
        {4, 0, false, false, "Variável data"},
        {4, 1, false, false, "Variável data (não pode ser fator)"},
        {5, 1, false, true, "Comentários e/ou observações"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(TextoDoTipoDeVariavel(c.pagina, c.modo, c.valor, c.fator), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(LegendaDoUso(1, false, false).Legenda, "Usar esta variável nos cálculos");
    EXPECT_EQ(LegendaDoUso(1, false, true).Legenda, "Usar esta variável no cálculo automático do valor homogeneizado");
    EXPECT_EQ(LegendaDoUso(0, true, true).Legenda, "Variável Dependente");
}

TEST(DefinicaoDeVariavel, ConstrutorDaEquacaoNaoCortaTexto) {
    TGravadorMensagens msg;
    QString t = "[A]+[B]";
    int cursor = 3;
    // The text goes in at position 3, right after [A], and the cursor moves past both inserted
    // characters: 3 + 2 = 5.
    ASSERT_TRUE(InsereNaEquacao(t, cursor, "×2"));
    EXPECT_EQ(t, "[A]×2+[B]");
    EXPECT_EQ(cursor, 5);
    t = QString(254, '1');
    cursor = 254;
    // 254 + 2 would pass the limit of 255. The insertion is refused whole, with one message, and
    // not cut to the one character that fits.
    EXPECT_FALSE(InsereNaEquacao(t, cursor, "+2"));
    EXPECT_EQ(t.size(), 254);
    EXPECT_EQ(msg.Mensagens.size(), 1);
}

TEST(DefinicaoDeVariavel, MensagensDoConfirmar) {
    TGravadorMensagens msg;
    Planilha p;
    // Code 1 is accepted without a message, so only the next two calls add to the list.
    EXPECT_TRUE(AvisaErroDaEquacao(p.g, 1));
    EXPECT_FALSE(AvisaErroDaEquacao(p.g, 8));
    EXPECT_FALSE(AvisaErroDaEquacao(p.g, VerificaEquacao(p.g, "[Area]+*")));
    ASSERT_EQ(msg.Mensagens.size(), 2);
    EXPECT_EQ(msg.Mensagens[0].Titulo, "  Erro na equação da variável ");
    EXPECT_TRUE(msg.Mensagens[0].TextoSimples.startsWith("A equação está em branco."));
    EXPECT_TRUE(msg.Mensagens[1].TextoSimples.startsWith("A equação contém um erro de conteúdo de "));
    EXPECT_EQ(msg.Mensagens[1].Legendas, QStringList({"Corrigir equação"}));

    msg.Mensagens.clear();
    const QStringList nomes = {"Area", "Frente"};
    EXPECT_FALSE(VerificaNomeDaVariavel("  ", nomes, "Area"));
    // Refused as a duplicate of Frente despite the case and the trailing space; the message quotes
    // the name just as it was typed.
    EXPECT_FALSE(VerificaNomeDaVariavel("FRENTE ", nomes, "Area"));
    EXPECT_TRUE(VerificaNomeDaVariavel("Area", nomes, "Area"));
    ASSERT_EQ(msg.Mensagens.size(), 2);
    EXPECT_TRUE(msg.Mensagens[0].TextoSimples.startsWith("     O nome da variável está em branco."));
    EXPECT_TRUE(msg.Mensagens[1].TextoSimples.startsWith("     Já existe uma variável com nome \"FRENTE \"."));
}
