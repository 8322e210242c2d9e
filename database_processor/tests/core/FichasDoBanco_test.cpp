// The record sheets' rules without the window: storing what a control holds (only a changed value for edits,
// always for the others, a refused value taken back), a new record posted on entry, the field list the dialogs
// offer, the page-dependent captions and counters and the column hint. Stored values are read back through the
// table layer's own reader.
#include "../TabelaDeTeste.h"
#include "BancoDeTeste.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/core/TextosDoKRQ.h"

namespace {
// Taken from the program's constant, so the expected titles follow it if the separator changes.
const QString s = SeparadorDeItem;
}

TEST(FichasDoBanco, GravaValorNoCampo) {
    struct Caso {
        const char* nome;
        const char* campo;
        QVariant valor;
        // When false, a value equal to the stored one isn't written and the result is Igual. When
        // true the comparison doesn't decide, and the accepted value counts as Gravado.
        bool sempre;
        TGravacaoDoCampo esperado;
        QVariant gravado; // what the files hold afterwards
    } casos[] = {
        {"texto igual", "ALFA0000", QStringLiteral("Casa 0"), false, TGravacaoDoCampo::Igual, QStringLiteral("Casa 0")},
        {"inteiro igual", "INTG0001", 1234567, false, TGravacaoDoCampo::Igual, 1234567},
        {"real igual", "REAL0002", 1234.5, false, TGravacaoDoCampo::Igual, 1234.5},
        {"data igual", "DATA0003", QDate(2024, 3, 9), false, TGravacaoDoCampo::Igual, QDate(2024, 3, 9)},
        {"texto mudado", "ALFA0000", QStringLiteral("Sobrado"), false, TGravacaoDoCampo::Gravado,
         QStringLiteral("Sobrado")},
        {"inteiro esvaziado", "INTG0001", QVariant(), false, TGravacaoDoCampo::Gravado, QVariant()},
        {"caixa sempre gravada", "BOOL0004", false, true, TGravacaoDoCampo::Gravado, false},
        {"memo sempre gravado", "MEMO0005", QStringLiteral("Curto"), true, TGravacaoDoCampo::Gravado,
         QStringLiteral("Curto")},
        // The column is 10 characters wide: the table refuses the text and the record stays as it was.
        {"texto largo demais", "ALFA0000", QStringLiteral("Texto com mais de dez"), false, TGravacaoDoCampo::Recusado,
         QStringLiteral("Casa 0")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Several cases write to ALFA0000 of the same record, so each needs a fresh table in which
        // "Casa 0" is stored again.
        TDBPlanilhaDados grade;
        TabelaDeTeste t;
        ASSERT_TRUE(t.Prepara(grade));
        QString erro;
        EXPECT_EQ(GravaValorNoCampo(t.conjunto, c.campo, c.valor, c.sempre, &erro), c.esperado);
        // The dataset is back to browsing after every outcome. After a refusal too no edit is left
        // open, so the refused text can't be posted later by another step.
        EXPECT_EQ(t.conjunto.Estado(), TConjuntoDeDados::Navegacao);
        // The error text is filled exactly when the value is refused; a caller can rely on it
        // being empty otherwise.
        EXPECT_EQ(erro.isEmpty(), c.esperado != TGravacaoDoCampo::Recusado) << erro.toStdString();
        const int coluna = t.tabela.IndiceDoCampo(c.campo);
        // The stored value is read by column index, so the field name is looked up first. For the
        // refused text this must still be "Casa 0".
        EXPECT_EQ(t.ValorGravado(0, coluna), c.gravado);
    }
}

// Entering a control posts a record being inserted (it gets its number); an empty table gets a new record.
TEST(FichasDoBanco, RegistroNovoGravadoAoEntrar) {
    TDBPlanilhaDados grade;
    TabelaDeTeste t;
    ASSERT_TRUE(t.Prepara(grade));
    ASSERT_TRUE(t.conjunto.Insere());
    // Posting gives the record its number and ends the insertion. The fixture starts with four
    // records, so the new one is number 5 and the count becomes 5.
    GravaRegistroNovo(t.conjunto);
    EXPECT_EQ(t.conjunto.Estado(), TConjuntoDeDados::Navegacao);
    EXPECT_EQ(t.conjunto.Valor(t.conjunto.RegistroAtual(), "REG_NUM").toInt(), 5);
    EXPECT_EQ(t.tabela.NumeroDeRegistros(), 5);
    // A record already numbered is not posted again.
    t.conjunto.Edita();
    GravaRegistroNovo(t.conjunto);
    // The edit stays open: entering a control must not post changes to a record that already
    // exists.
    EXPECT_EQ(t.conjunto.Estado(), TConjuntoDeDados::Edicao);

    // A second dataset on the same table with an empty list: it shows no record although the table
    // holds five. PreparaEdicao then starts an insertion in it and leaves it unposted, so the
    // state is Insercao and the dataset counts one record.
    TConjuntoDeDados vazio;
    vazio.Associa(&t.tabela, {});
    PreparaEdicao(vazio);
    EXPECT_EQ(vazio.Estado(), TConjuntoDeDados::Insercao);
    EXPECT_EQ(vazio.NumeroDeRegistros(), 1);
    // Shown like every new record: the view made again from the marks keeps it.
    EXPECT_EQ(vazio.Valor(0, "SELECIONADO"), QVariant(true));
}

TEST(FichasDoBanco, ValorDigitadoNaFicha) {
    TEstruturaDoCampo e;
    e.CasasDecimais = 2;
    // The lambda changes the shared structure's type and builds a panel from it at once, so each
    // case gets its own type while the two decimals stay set. The option "Alto" is given to every
    // panel, though it matters only for the table type.
    auto campo = [&](uint8_t tipo) {
        e.TipoEstrutura = tipo;
        TCampoDoPainel c("T", "X", e);
        c.Opcoes = {{"Alto", 2}};
        return c;
    };
    using E = TEstruturaDoCampo;
    using T = TTipoCampoParadox;
    // The dot groups thousands and the comma starts the decimals, so "219.500" is 219500 and not
    // 219.5. "0,125" shows the rounding: the half is exact in binary, and going away from zero
    // gives 0.13 where rounding to even would give 0.12. An empty integer is accepted as a null
    // value. A table field takes only an offered option and yields its name, not its number 2.
    struct Caso {
        uint8_t tipo;
        T coluna;
        const char* texto;
        bool ok;
        QVariant valor;
    } casos[] = {
        {E::teInteiro, T::Longo, "1.234", true, 1234},
        {E::teInteiro, T::Longo, "", true, QVariant()},
        {E::teInteiro, T::Longo, "1,5", false, {}},
        {E::teReal, T::Numero, "1.234,5", true, 1234.5},
        // Numbers as the program writes them, rounded to the field's decimals, halves away from zero.
        {E::teReal, T::Numero, "219.500", true, 219500.0},
        {E::teReal, T::Numero, "1.234.567,891", true, 1234567.89},
        {E::teReal, T::Numero, "0,125", true, 0.13},
        {E::teReal, T::Numero, "x", false, {}},
        {E::teData, T::Data, "09/03/2024", true, QDate(2024, 3, 9)},
        {E::teData, T::Data, "31/02/2024", false, {}},
        {E::teCaixaSelecao, T::Logico, "1", true, true},
        {E::teCaixaSelecao, T::Logico, "sim", false, {}},
        {E::teTabela, T::Alfa, "Alto", true, "Alto"},
        {E::teTabela, T::Alfa, "Baixo", false, {}},
        {E::teTexto, T::Alfa, "Rua", true, "Rua"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        QVariant v;
        // Only the text column has a width (20); the other kinds are passed with size 0.
        EXPECT_EQ(ValorDigitadoNaFicha(campo(c.tipo), {"X", c.coluna, c.coluna == T::Alfa ? 20 : 0}, c.texto, v), c.ok);
        // After a refusal the output value isn't part of what is checked, so it is compared only
        // on success.
        if (c.ok) {
            EXPECT_EQ(v, c.valor);
        }
    }
}

// Single fields by their title, group items as title "…" item in item order; comment and indexed panels give
// nothing.
TEST(FichasDoBanco, ListaCamposDasFichas) {
    krqteste::Pasta pasta;
    QStringList titulos, nomes;
    ListaCamposDasFichas(pasta.Campos, &titulos, &nomes);
    // The two lists run in parallel: the title at a position belongs to the column name at the
    // same position, which the checks below and the removals by index rely on.
    ASSERT_EQ(titulos.size(), nomes.size());
    EXPECT_EQ(titulos.mid(0, 8),
              QStringList({"Endereço", "Quartos", "Área", "Total", "Data", "Notas", "Padrão", "Garagem"}));
    // A group has no entry under its title alone; each item gets one, joined to the group's title,
    // and the column name is that of the item.
    EXPECT_EQ(titulos.mid(8, 2), QStringList({"Vagas" + s + "Coberta", "Vagas" + s + "Descoberta"}));
    EXPECT_EQ(nomes.mid(8, 2), QStringList({"INTG0008", "INTG0009"}));
    EXPECT_FALSE(nomes.contains("CALC0016"));
    EXPECT_EQ(titulos.last(), "Lazer" + s + "Sauna");
    EXPECT_EQ(nomes.last(), "BOOL0019");
    QStringList soNomes;
    // Either list may be left out with a null pointer; the names come out the same without the
    // titles.
    ListaCamposDasFichas(pasta.Campos, nullptr, &soNomes);
    EXPECT_EQ(soNomes, nomes);
    // The conditions leave the memo out, and nothing else.
    QStringList semMemoTitulos, semMemoNomes;
    ListaCamposDasFichas(pasta.Campos, &semMemoTitulos, &semMemoNomes, true);
    const qsizetype memo = nomes.indexOf("MEMO0005");
    // removeAt needs a valid index, so the test stops here if the memo isn't found. Taking the
    // same position from both lists gives what the call without memos must return.
    ASSERT_GE(memo, 0);
    titulos.removeAt(memo);
    nomes.removeAt(memo);
    EXPECT_EQ(semMemoTitulos, titulos);
    EXPECT_EQ(semMemoNomes, nomes);
}

// A typed date is refused when it does not exist or is not a date of the control's form; the reading of the
// control would otherwise move it to another day.
TEST(FichasDoBanco, DataDigitadaValida) {
    // Form 0 is a full date, 1 day and month, 2 month and year. Empty text and an untouched mask
    // are valid, since they stand for no date. "29/02" passes in form 1, where no year can rule it
    // out, but "29/02/2023" fails because 2023 isn't a leap year. Months may be written as "mar"
    // or "Março". The letter O in place of a zero and a fourth part are both refused.
    struct Caso {
        const char* texto;
        int forma;
        bool valida;
    } casos[] = {
        {"09/03/2024", 0, true},    {"29/02/2024", 0, true},
        {"31/02/2024", 0, false},   {"29/02/2023", 0, false},
        {"31/04/2024", 0, false},   {"00/01/2024", 0, false},
        {"01/13/2024", 0, false},   {"1/3/2024", 0, true},
        {"09/mar/2024", 0, true},   {"09/Março/2024", 0, true},
        {"09/xyz/2024", 0, false},  {"09/03/24", 0, true},
        {"  /  /    ", 0, true},    {"", 0, true},
        {"09/03", 1, true},         {"29/02", 1, true},
        {"31/02", 1, false},        {"03/2024", 2, true},
        {"13/2024", 2, false},      {"3O/03/2024", 0, false},
        {"09/03/2024/1", 0, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(DataDigitadaValida(c.texto, c.forma), c.valida) << c.texto << " " << c.forma;
}

// The refusal names the field by its title on one line and says what the column takes.
TEST(FichasDoBanco, AvisoDeValorRecusado) {
    using T = TTipoCampoParadox;
    // The wording depends on the column's type, its width and the date form: a width of 1200 is
    // shown grouped as "1.200", and the same date column asks for dd/mm/aaaa in form 0 but mm/aaaa
    // in form 2.
    struct Caso {
        TCampoParadox coluna;
        int forma;
        const char* aceita;
    } casos[] = {
        {{"INTG0001", T::Longo, 0}, 0, "números inteiros"},
        {{"REAL0002", T::Numero, 0}, 0, "números, com vírgula antes das casas decimais"},
        {{"ALFA0000", T::Alfa, 1200}, 0, "textos de no máximo 1.200 caracteres"},
        {{"DATA0003", T::Data, 0}, 0, "datas que existem, no formato dd/mm/aaaa"},
        {{"DATA0003", T::Data, 0}, 2, "datas que existem, no formato mm/aaaa"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aceita);
        // The title holds a carriage return between group and item. The notice must put the item
        // separator in its place, or the quoted name would break over two lines.
        const QString aviso = AvisoDeValorRecusado("Vagas\rCoberta", c.coluna, c.forma);
        EXPECT_TRUE(aviso.startsWith("O valor digitado não pode ser gravado no campo \"Vagas" + s + "Coberta\"."));
        EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.aceita))) << aviso.toStdString();
    }
}

// Captions, counters and navigation hints by page.
TEST(FichasDoBanco, LegendasEContadoresPorPagina) {
    using C = tComandoKRQ;
    // Returns the first caption listed for the command. The text "(nenhuma)" tells a command the
    // page doesn't list from one listed with an empty caption.
    auto legenda = [](int pagina, C comando) {
        for (const TLegendaDoItem& l : LegendasDaPagina(pagina))
            if (l.Item == tItemKRQ(comando)) return l.Legenda;
        return QStringLiteral("(nenhuma)");
    };
    // The same command is worded for the page it acts on: page 0 speaks of rows of the grid, page
    // 1 of sheets. Page 2 sets no captions.
    EXPECT_EQ(legenda(0, C::ActNovoRegistro), "Adicionar novo registro (linha da planilha) em branco");
    EXPECT_EQ(legenda(1, C::ActNovoRegistro), "Adicionar nova ficha em branco");
    EXPECT_EQ(legenda(1, C::ActOcultaRegistro), "Ocultar ficha atual");
    EXPECT_EQ(legenda(1, C::ActSelecionaCamposVisiveis), "(nenhuma)");
    EXPECT_TRUE(LegendasDaPagina(2).empty());
    for (const TLegendaDoItem& l : LegendasDoModoRelatorio(1))
        if (l.Item == tItemKRQ(C::ActUpdaterelatorio)) {
            EXPECT_EQ(l.Legenda, "Reescreve relatório no formato de fichas");
            EXPECT_EQ(l.Dica, "Reescreve o relatório no formato de fichas com os dados filtrados e ordenados");
        }

    // REG_NUM, SELECIONADO and one field of the user's.
    EXPECT_EQ(TextoDaContagemDeCampos(CamposContados(0, 3)), "2 campos");
    EXPECT_EQ(TextoDaContagemDeCampos(CamposContados(1, 3)), "1 campo");
    EXPECT_EQ(TextoDaContagemDeCampos(CamposContados(2, 3)), "2 campos");
    EXPECT_EQ(TextoDaContagemDeRegistros(true, 1), "1 registro selecionado. ");
    EXPECT_EQ(LegendaDoContador(1), "# Registro : ");
    EXPECT_EQ(LegendaDoContador(2), "Página: ");

    EXPECT_EQ(DicasDaNavegacao(0).Imagens[0], 153);
    EXPECT_EQ(DicasDaNavegacao(1).Imagens[3], 160);
    EXPECT_EQ(DicasDaNavegacao(2).Imagens[1], 154);
    EXPECT_EQ(DicasDaNavegacao(2).Dicas[0], "Ir para a primeira página");
    EXPECT_EQ(DicasDaNavegacao(1).Acima, "Mostrar registro (ficha) anterior");
    EXPECT_EQ(DicasDaNavegacao(0).Numero, "Número do registro atual");

    int paginas[3] = {0, 0, 0};
    for (const TItemDaPagina& i : ItensDasPaginas())
        if (i.Item == tItemKRQ(tParteKRQ::ToolBarMovimentaFormulario))
            for (int p = 0; p < 3; ++p) paginas[p] = i.Visivel[p].value_or(-1);
    EXPECT_EQ(paginas[0], 0);
    EXPECT_EQ(paginas[1], 1);
    EXPECT_EQ(paginas[2], 0);
}

TEST(FichasDoBanco, DicaDaColuna) {
    using T = TTipoCampoParadox;
    TDadosDaDica texto;
    // Columns count from zero here and from one in the hint, so 2 is shown as "#3". The field's
    // size becomes the maximum number of letters, and the carriage return in the title becomes the
    // item separator.
    texto.Coluna = 2;
    texto.Titulo = "Local\rRua";
    texto.Campo = {"ALFA0012", T::Alfa, 50};
    EXPECT_EQ(DicaDaColuna(texto), "  Coluna #3  \r\n  Título do campo: Local" + s +
                                       "Rua  \r\n  Nome do campo: ALFA0012  \r\n  Tipo do campo: texto  "
                                       "\r\n  Número máximo de letras: 50  ");

    TDadosDaDica opcao;
    opcao.Titulo = "Padrão";
    opcao.Campo = {"TAB_0006", T::Alfa, 20};
    // With both flags set the hint adds the table's kind in lower case and its name. Once the
    // panel flag is cleared below, only "tabela" remains, although the kind and the name are still
    // filled in.
    opcao.TabelaDeOpcoes = true;
    opcao.PainelDeOpcoes = true;
    opcao.TipoTabela = "Qualitativa";
    opcao.NomeTabela = "Padrão";
    EXPECT_TRUE(DicaDaColuna(opcao).endsWith("Tipo do campo: tabela   qualitativa\r\nTabela usada: Padrão"))
        << DicaDaColuna(opcao).toStdString();
    opcao.PainelDeOpcoes = false;
    EXPECT_TRUE(DicaDaColuna(opcao).endsWith("Tipo do campo: tabela  "));

    TDadosDaDica equacao;
    equacao.Titulo = "Total";
    equacao.Campo = {"CALC0003", T::Moeda, 0};
    // The number of decimals is optional. With 2 the type reads "número com 2 decimais"; after the
    // reset below, the type is left blank rather than shown with zero decimals.
    equacao.CasasDecimais = 2;
    equacao.Equacao = "[Área]*[Quartos]";
    EXPECT_TRUE(DicaDaColuna(equacao).endsWith("número com 2 decimais  \r\n  Equação : [Área]*[Quartos]  "));
    equacao.CasasDecimais.reset();
    EXPECT_TRUE(DicaDaColuna(equacao).contains("Tipo do campo:   \r\n"));

    // Each type is asked with two decimals, and none of these names mentions them. Grafico has no
    // name and gives an empty text.
    const std::pair<T, const char*> tipos[] = {{T::Longo, "número inteiro"},
                                               {T::Logico, "lógico (sim/não)"},
                                               {T::Data, "data"},
                                               {T::Hora, "hora"},
                                               {T::AutoIncremento, "auto numerado"},
                                               {T::Memo, "texto longo"},
                                               {T::Blob, "sequência numérica"},
                                               {T::Grafico, ""}};
    for (const auto& [tipo, nome] : tipos) EXPECT_EQ(NomeDoTipoDoCampo({"X", tipo, 0}, 2), QString::fromUtf8(nome));
}
