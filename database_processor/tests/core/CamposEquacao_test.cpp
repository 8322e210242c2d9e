// Equation fields: the number each kind of field gives an equation, a field without a value or an evaluator
// error emptying the result, a chain of equations computed in one pass, an equal result leaving the record
// alone, and every record recomputed (interrupted, and over the structure file of a real database). Stored
// values are read back through the table layer's own reader.
#include "BancoDeTeste.h"
#include "base/core/Conversoes.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/CamposEquacao.h"

#include <QTemporaryDir>
#include <optional>

namespace {

using T = TTipoCampoParadox;

TCampoDoPainel campo(const QString& titulo, const QString& nome, uint8_t estrutura, int painel,
                     const QString& equacao = {}) {
    TEstruturaDoCampo e;
    e.TipoEstrutura = estrutura;
    TCampoDoPainel c(titulo, nome, e);
    c.TipoDoPainel = painel;
    c.Equacao = equacao;
    return c;
}

// A table of every field kind an equation reads, two equations (the second reads the first) and three
// records: the first filled, the second with empty numbers and texts outside the option tables, the third
// filled like the first with other numbers.
struct Banco {
    QTemporaryDir dir;
    QString arquivo;
    TTabelaParadox tabela;
    TConjuntoDeDados dados;
    std::vector<TCampoDoPainel> campos;

    Banco() {
        arquivo = dir.filePath("EQUA.DB");
        const std::vector<TCampoParadox> colunas{
            {"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0}, {"ALFA0000", T::Alfa, 20},
            {"INTG0001", T::Longo, 0},         {"REAL0002", T::Numero, 0},    {"DATA0003", T::Data, 0},
            {"BOOL0004", T::Logico, 0},        {"MEMO0005", T::Memo, 10},     {"TAB_0006", T::Alfa, 20},
            {"TAB_0007", T::Alfa, 20},         {"CALC0008", T::Moeda, 0},     {"CALC0009", T::Moeda, 0},
            {"ALFA0010", T::Alfa, 20}};
        QString erro;
        EXPECT_TRUE(TTabelaParadox::Cria(arquivo, colunas, 1, &erro)) << erro.toStdString();
        // Shared, so the check can read the files beside it.
        EXPECT_TRUE(tabela.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        auto registro = [&](QVariant quartos, QVariant area, QVariant data, QVariant padrao, QVariant garagem) {
            TRegistroParadox r(colunas.size());
            r[1] = true;
            r[2] = QStringLiteral("Casa");
            r[3] = quartos;
            r[4] = area;
            r[5] = data;
            r[6] = true;
            r[7] = QStringLiteral("Notas");
            r[8] = padrao;
            r[9] = garagem;
            r[12] = QStringLiteral("Rua A");
            EXPECT_TRUE(tabela.Insere(r, &erro)) << erro.toStdString();
        };
        registro(7, 2.5, QDate(2024, 3, 9), QStringLiteral("Alto"), QStringLiteral("Sim"));
        registro({}, {}, {}, QStringLiteral("Médio"), QStringLiteral("Talvez"));
        registro(2, 10.0, QDate(2024, 1, 1), QStringLiteral("Baixo"), QStringLiteral("Não"));
        EXPECT_TRUE(tabela.Grava(&erro)) << erro.toStdString();
        dados.Associa(&tabela, {0, 1, 2});

        using E = TEstruturaDoCampo;
        campos = {campo("Endereço", "ALFA0000", E::teTexto, tpTexto),
                  campo("Quartos", "INTG0001", E::teInteiro, tpInteiro),
                  campo("Área", "REAL0002", E::teReal, tpReal),
                  campo("Data", "DATA0003", E::teData, tpData),
                  campo("Lazer\rPiscina", "BOOL0004", E::teCaixaSelecao, tpGrupoSelecao),
                  campo("Notas", "MEMO0005", E::teMemo, tpMemo),
                  campo("Padrão", "TAB_0006", E::teTabela, tpLista),
                  campo("Garagem", "TAB_0007", E::teTabela, tpBotaoExclusivo),
                  campo("Total", "CALC0008", E::teEquacao, tpEquacao, "[Área]*[Quartos]"),
                  campo("Dobro", "CALC0009", E::teEquacao, tpEquacao, "[Total]*2"),
                  campo("Local\rRua", "ALFA0010", E::teTexto, tpGrupoTexto)};
        campos[6].Estrutura.TipoTabela = "Qualitativa";
        campos[6].Opcoes = {{"Baixo", 1}, {"Alto", 2.5}};
        campos[7].Estrutura.TipoTabela = "Dicotômica";
        campos[7].Opcoes = {{"Sim", 1}, {"Não", 0}};
    }

    // A value as the files hold it, through a second reading of the table.
    QVariant gravado(int registro, const char* coluna) {
        TTabelaParadox outra;
        QString erro;
        EXPECT_TRUE(outra.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        return outra.Registro(registro)[size_t(outra.IndiceDoCampo(coluna))];
    }
};

std::string texto(const std::optional<double>& v) { return v ? std::to_string(*v) : std::string("vazio"); }

} // namespace

// Each column named bare (as the expanded text names it), on the filled record and on the one without values.
TEST(CamposEquacao, ValorDeCadaTipoDeExibicao) {
    Banco b;
    TCamposEquacao e(b.dados, b.campos);
    const std::optional<double> vazio;
    struct Caso {
        int linha;
        const char* expressao;
        std::optional<double> esperado;
    } casos[] = {
        {0, "ALFA0000", 0},   // text
        {0, "MEMO0005", 0},   // memo
        {0, "INTG0001", 7},   // integer
        {0, "REAL0002", 2.5}, // real
        {0, "DATA0003", double(QDateParaData(QDate(2024, 3, 9)))},
        {0, "BOOL0004", 1},                  // check box ticked
        {0, "TAB_0006", 2.5},                // qualitative option: its value
        {0, "TAB_0007", 1},                  // dichotomic, first option
        {2, "TAB_0007", 0},                  // dichotomic, second option
        {1, "TAB_0007", 0},                  // dichotomic, a text outside the table
        {1, "TAB_0006", vazio},              // qualitative, a text outside the table
        {1, "INTG0001", vazio},              // empty integer
        {1, "REAL0002", vazio},              // empty real
        {1, "DATA0003", vazio},              // empty date
        {0, "REG_NUM", vazio},               // a column without a record-sheet field
        {0, "XPTO0001", vazio},              // no such column: the evaluator refuses the name
        {0, "INTG0001/(INTG0001-7)", vazio}, // division by zero
        {0, "LN(INTG0001-8)", vazio},        // outside the function's domain
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.expressao) + " @" + std::to_string(c.linha));
        ASSERT_TRUE(b.dados.Vai(c.linha));
        const std::optional<double> v = e.CalculaEquacao(QString::fromUtf8(c.expressao));
        EXPECT_EQ(texto(v), texto(c.esperado));
    }
    double v = 0;
    EXPECT_FALSE(e.ValorDoCampoParaEquacao("XPTO0001", v));
    ASSERT_TRUE(b.dados.Vai(1));
    EXPECT_TRUE(e.ValorDoCampoParaEquacao("INTG0001", v));
    EXPECT_EQ(v, MarcaDeValorAusente);
}

// References by title: single fields, group items with the separator, a single text field (which equations do
// not read) and a title that names nothing.
TEST(CamposEquacao, ReferenciasPorTitulo) {
    Banco b;
    TCamposEquacao e(b.dados, b.campos);
    const QString s = SeparadorDeItem;
    EXPECT_EQ(ExpandeReferencias(b.campos, "[Área]*[Quartos]+[Local" + s + "Rua]"), "REAL0002*INTG0001+ALFA0010");
    EXPECT_EQ(ExpandeReferencias(b.campos, "[Lazer" + s + "Sauna]"), "Lazer" + s + "Sauna");
    EXPECT_EQ(ExpandeReferencias(b.campos, "[Endereço]+[Nada]"), "Endereço+Nada");
    EXPECT_EQ(texto(e.CalculaEquacao("[Local" + s + "Rua]+[Lazer" + s + "Piscina]+[Padrão]")), texto(3.5));
    EXPECT_EQ(texto(e.CalculaEquacao("[Endereço]")), texto(std::nullopt));
    // A date field counts in days, as its date-time value; an empty date empties the result.
    EXPECT_EQ(ExpandeReferencias(b.campos, "[Data] - 43831"), "DATA0003 - 43831");
    ASSERT_TRUE(b.dados.Vai(0));
    EXPECT_EQ(texto(e.CalculaEquacao("[Data] - 43831")), texto(double(QDate(2020, 1, 1).daysTo(QDate(2024, 3, 9)))));
    ASSERT_TRUE(b.dados.Vai(1));
    EXPECT_EQ(texto(e.CalculaEquacao("[Data] - 43831")), texto(std::nullopt));
}

// A chain computed in one pass in sheet order; a missing value empties both; an equal result puts nothing into
// edit.
TEST(CamposEquacao, CadeiaValorAusenteEValorIgual) {
    Banco b;
    TCamposEquacao e(b.dados, b.campos);
    EXPECT_EQ(e.NumeroDeEquacoes(), 2);
    EXPECT_EQ(e.EquacaoDoCampo("CALC0009"), "[Total]*2");
    EXPECT_EQ(e.RecalculaCamposEquacao(), 2);
    EXPECT_EQ(b.dados.Estado(), TConjuntoDeDados::Edicao);
    ASSERT_TRUE(b.dados.Grava());
    EXPECT_EQ(b.gravado(0, "CALC0008").toDouble(), 17.5);
    EXPECT_EQ(b.gravado(0, "CALC0009").toDouble(), 35.0);

    EXPECT_EQ(e.RecalculaCamposEquacao(), 0);
    EXPECT_EQ(b.dados.Estado(), TConjuntoDeDados::Navegacao);

    // The excluded field keeps its value, and the chain reads it as stored: nothing changes.
    ASSERT_TRUE(b.dados.DefineValor("INTG0001", 1));
    EXPECT_EQ(e.RecalculaCamposEquacao("CALC0008"), 0);
    EXPECT_EQ(b.dados.Valor(0, "CALC0008").toDouble(), 17.5);
    EXPECT_EQ(b.dados.Valor(0, "CALC0009").toDouble(), 35.0);

    ASSERT_TRUE(b.dados.DefineValor("INTG0001", QVariant()));
    EXPECT_EQ(e.RecalculaCamposEquacao(), 2);
    ASSERT_TRUE(b.dados.Grava());
    EXPECT_TRUE(b.gravado(0, "CALC0008").isNull());
    EXPECT_TRUE(b.gravado(0, "CALC0009").isNull());
}

namespace {
// Presses the interrupt button once the progress reaches a position.
struct Interrompe : TGravadorMensagens {
    qint64 Em;
    explicit Interrompe(qint64 em) : TGravadorMensagens({}, mrYes), Em(em) {}
    void AtualizaProgresso(qint64 p) override {
        TGravadorMensagens::AtualizaProgresso(p);
        if (p >= Em) Interromper = true;
    }
};
} // namespace

TEST(CamposEquacao, RecalculaTodosOsRegistros) {
    {
        Banco b;
        TCamposEquacao e(b.dados, b.campos);
        TGravadorMensagens m({}, mrYes);
        ASSERT_TRUE(b.dados.Vai(1));
        const TRecalculoDoBanco r = e.RecalculaTodosOsRegistros();
        EXPECT_EQ(r.Processados, 3);
        EXPECT_FALSE(r.Interrompido);
        EXPECT_EQ(b.dados.RegistroAtual(), 1);
        EXPECT_EQ(b.dados.Estado(), TConjuntoDeDados::Navegacao);
        EXPECT_EQ(m.ProgressosIniciados.value(0), "Atualizando campos calculados ...");
        EXPECT_EQ(m.MaximoDoProgresso, 2);
        EXPECT_EQ(b.gravado(0, "CALC0009").toDouble(), 35.0);
        EXPECT_TRUE(b.gravado(1, "CALC0008").isNull());
        EXPECT_EQ(b.gravado(2, "CALC0008").toDouble(), 20.0);
        EXPECT_EQ(b.gravado(2, "CALC0009").toDouble(), 40.0);
        EXPECT_TRUE(m.Mensagens.isEmpty()) << m.Textos().join('|').toStdString();
    }
    {
        Banco b;
        TCamposEquacao e(b.dados, b.campos);
        Interrompe m(1);
        const TRecalculoDoBanco r = e.RecalculaTodosOsRegistros();
        EXPECT_EQ(r.Processados, 1);
        EXPECT_TRUE(r.Interrompido);
        EXPECT_EQ(b.gravado(0, "CALC0008").toDouble(), 17.5);
        EXPECT_TRUE(b.gravado(2, "CALC0008").isNull());
        EXPECT_EQ(TextoDoRecalculoFinalizado(2, 1234),
                  "   Campos calculados atualizados. \r\n   Número de campos calculados: 2   \r\n"
                  "   Número de registros processados: 1.234   \r\n");
    }
}

// No equation: the message and nothing else; with equations only "Sim, recalcular agora" goes on.
TEST(CamposEquacao, PerguntaAntesDeRecalcularTudo) {
    {
        TGravadorMensagens m({}, mrYes);
        EXPECT_FALSE(ConfirmaRecalculoDoBanco(0));
        ASSERT_EQ(m.Mensagens.size(), 1);
        EXPECT_EQ(m.Mensagens[0].Titulo, " Não há campos tipo equação neste banco de dados ");
        EXPECT_TRUE(m.Mensagens[0].TextoSimples.contains("não tem campos tipo equação"));
    }
    for (int resposta : {mrYes, mrNo, mrCancel}) {
        TGravadorMensagens m({resposta});
        EXPECT_EQ(ConfirmaRecalculoDoBanco(2), resposta == mrYes);
        ASSERT_EQ(m.Mensagens.size(), 1);
        EXPECT_EQ(m.Mensagens[0].Titulo, " Recalcular campos tipo equação ");
        EXPECT_EQ(m.Mensagens[0].Legendas,
                  QStringList({"Sim, recalcular agora", "Não recalcular agora", " Cancelar "}));
    }
}

// The structure file of a real database: its equation "[Área]*[Quartos]" over the columns its panels take.
TEST(CamposEquacao, EquacaoDaEstruturaDoBanco) {
    krqteste::Pasta pasta;
    pasta.gravaLojaCompleta();
    pasta.gravaRegistros(1);
    TControleTabelas loja(pasta.programa + "Tabela_Variaveis.QvT");
    TGravadorMensagens mensagens;
    auto estrutura = pasta.estrutura();
    T_DBF dbf;
    TTabelaParadox tabela;
    TBancoAbertoKRQ banco;
    ASSERT_TRUE(AbreBancoSemFichas(*estrutura, dbf, loja, tabela, "Ficha", nullptr, banco));
    TConjuntoDeDados dados;
    dados.Associa(&tabela, banco.Visao);
    TCamposEquacao e(dados, banco.Campos);
    EXPECT_EQ(e.NumeroDeEquacoes(), 1);
    ASSERT_TRUE(dados.DefineValor("INTG0001", 3));
    ASSERT_TRUE(dados.DefineValor("REAL0002", 1.5));
    EXPECT_EQ(e.RecalculaCamposEquacao(), 1);
    ASSERT_TRUE(dados.Grava());
    tabela.Fecha();
    TTabelaParadox outra;
    QString erro;
    ASSERT_TRUE(outra.Abre(pasta.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    EXPECT_EQ(outra.Registro(0)[size_t(outra.IndiceDoCampo("CALC0003"))].toDouble(), 4.5);
}
