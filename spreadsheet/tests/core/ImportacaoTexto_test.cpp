/*
 * Checks the import of delimited and fixed-width text into a spreadsheet grid, and the preview
 * shown before it. A typical test writes exact bytes to a temporary file and passes its path to
 * ImportaTexto, which fills a grid and returns a report, or to LePrevia, which fills a tPrevia and
 * returns something truthy only on failure. The report, the cells and the column variables are
 * then compared with values worked out by hand. The layout, trimming and encoding helpers are also
 * called directly with short strings. Import and preview are held to the same limits and the same
 * failure messages.
 */
#include "spreadsheet/core/ImportacaoTexto.h"

#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Googletest builds a new fixture for every test, so each one starts with an empty directory,
// which QTemporaryDir deletes when the test ends.
class Importacao : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Opening with WriteOnly truncates, so a second call with the same name replaces the first
    // file: loops may reuse the default name only because each import ends before the next call.
    // The QFile destructor flushes and closes on return, so the caller finds the whole content on
    // disk.
    QString arquivo(const QByteArray& conteudo, const QString& nome = QStringLiteral("a.txt")) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // Only the separator departs from the defaults, which the tests below rely on being delimited,
    // tab-separated and with a header line.
    static tOpcoesImportacao csv() {
        tOpcoesImportacao o;
        o.Separador = QLatin1Char(';');
        return o;
    }
    // Columns count from 1, as column 0 holds the row number. A column without a variable yields
    // "?", so it shows up as a mismatch in the comparison instead of a null dereference.
    static QStringList nomes(TGridOrvanDados& g, int n) {
        QStringList r;
        for (int c = 1; c <= n; ++c) r << (g.VariavelDaColuna(c) ? g.VariavelDaColuna(c)->Nome : QStringLiteral("?"));
        return r;
    }
    // Celula takes the column first and the row second, the reverse of this helper's own order of
    // r and n.
    static QStringList linha(TGridOrvanDados& g, int r, int n) {
        QStringList l;
        for (int c = 1; c <= n; ++c) l << g.Celula(c, r);
        return l;
    }
};

} // namespace

TEST_F(Importacao, CsvComESemCabecalho) {
    const QString a = arquivo("nome;area;valor\r\ncasa;120;350000\r\n", QStringLiteral("a.csv"));
    TGridOrvanDados g;
    // The header line gives the names and is not a record, so two lines of text make one record,
    // at row 1.
    tRelatorioImportacao r = ImportaTexto(a, csv(), g);
    EXPECT_EQ(r.Resultado, riConcluida);
    EXPECT_EQ(r.Colunas, 3);
    EXPECT_EQ(r.Registros, 1);
    EXPECT_EQ(nomes(g, 3), (QStringList{"nome", "area", "valor"}));
    EXPECT_EQ(linha(g, 1, 3), (QStringList{"casa", "120", "350000"}));
    EXPECT_EQ(g.Celula(0, 1), QStringLiteral("1"));
    // "120" and "350000" look like numbers, yet their columns stay text: the import does not infer
    // a type from the values.
    for (int c = 1; c <= 3; ++c) {
        const TVariavel* v = g.VariavelDaColuna(c);
        EXPECT_EQ(v->Tipo, tvTexto);
        EXPECT_EQ(v->CasasDecimais, 2);
        EXPECT_EQ(v->PontosDeMilhar, 1);
        EXPECT_EQ(v->Usada, 0);
    }

    // The same file without a header: its first line becomes record 1, the count rises to 2 and
    // the columns get numbered default names.
    tOpcoesImportacao o = csv();
    o.Cabecalho = false;
    TGridOrvanDados h;
    r = ImportaTexto(a, o, h);
    EXPECT_EQ(r.Registros, 2);
    EXPECT_EQ(nomes(h, 3), (QStringList{"Variavel 1", "Variavel 2", "Variavel 3"}));
    EXPECT_EQ(linha(h, 1, 3), (QStringList{"nome", "area", "valor"}));
}

// The imported columns lie inside the sheet's used extent, as a read sheet's do, whatever the layout; a dropped
// empty last column of fixed width leaves it.
TEST_F(Importacao, ColunasImportadasContamNaExtensaoDaPlanilha) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        tOpcoesImportacao opcoes;
        int colunas, linhas;
    };
    tOpcoesImportacao fixa;
    fixa.Delimitada = false;
    fixa.Cabecalho = false;
    // Column 1 is implicit, so two starts make three columns: characters 1 to 4, 5 to 11, and 12
    // onwards. The longest line of the case has 11 characters, so the third column stays empty and
    // 2 are expected.
    fixa.InicioDasColunas = {5, 12};
    const Caso casos[] = {
        {"csv", "a;b\n1;2\n3;4\n", csv(), 2, 2},
        {"linha posterior mais larga", "a;b\n1;2\n1;2;3;4\n", csv(), 4, 2},
        {"largura fixa sem a última", "abcdefghijk\n1234567\n", fixa, 2, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TGridOrvanDados g;
        const tRelatorioImportacao r = ImportaTexto(arquivo(c.conteudo), c.opcoes, g);
        EXPECT_EQ(r.Colunas, c.colunas);
        EXPECT_EQ(g.UltimaColunaUsada(), c.colunas);
        EXPECT_EQ(g.UltimaLinhaUsada(), c.linhas);
    }
}

TEST_F(Importacao, PreviaDe300LinhasEImportacaoDeTodas) {
    QByteArray t = "n\tv\n";
    for (int i = 1; i <= 500; ++i) t += QByteArray::number(i) + "\t" + QByteArray::number(i * 2) + "\n";
    const QString a = arquivo(t);
    tOpcoesImportacao o;
    tPrevia p;
    // False means the preview was read. The assertion is fatal because p has nothing worth
    // checking after a failure.
    ASSERT_FALSE(LePrevia(a, o, p));
    EXPECT_EQ(p.Linhas.size(), 302); // the header, 300 data lines, the interruption
    EXPECT_EQ(p.Linhas.last(), TextoLeituraInterrompida);
    // In fixed width the first line gets no place of its own beyond the 300: 300 lines and the
    // interruption make 301. The exact size also shows that a reused tPrevia is refilled, not
    // appended to.
    o.Delimitada = false;
    ASSERT_FALSE(LePrevia(a, o, p));
    EXPECT_EQ(p.Linhas.size(), 301);
    EXPECT_EQ(p.Linhas.last(), TextoLeituraInterrompida);

    TGridOrvanDados g;
    // Fresh options, since o is now fixed-width. The preview's limit must not reach the import:
    // all 500 records arrive, and the last holds 500 * 2 = 1000.
    const tRelatorioImportacao r = ImportaTexto(a, tOpcoesImportacao{}, g);
    EXPECT_EQ(r.Registros, 500);
    EXPECT_EQ(g.Celula(2, 500), QStringLiteral("1000"));
    // The grid may have more rows than data, so the used extent is checked separately and must
    // stop at the last record.
    EXPECT_GE(g.RowCount(), 502);
    EXPECT_EQ(g.UltimaLinhaUsada(), 500);
}

TEST_F(Importacao, LinhasEmBrancoUltimaLinhaEFinaisDeLinha) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        bool brancas;
        int registros;
        QString ultima;
    };
    // A break at the end of the file ends the last line and does not start another record. When
    // blank lines are skipped, one holding only spaces counts as blank too, so the third case
    // drops two lines and keeps 2 records.
    const QList<Caso> casos = {
        {"sem quebra no fim", "a\tb\n1\t2\n3\t4", true, 2, "3|4"},
        {"linha vazia importada", "a\tb\n1\t2\n\n3\t4\n", true, 3, "3|4"},
        {"linha vazia pulada", "a\tb\n1\t2\n\n   \n3\t4\n", false, 2, "3|4"},
        {"só CR", "a\tb\r1\t2\r3\t4\r", true, 2, "3|4"},
        {"CR LF", "a\tb\r\n1\t2\r\n3\t4\r\n", true, 2, "3|4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tOpcoesImportacao o;
        o.ImportarLinhasEmBranco = c.brancas;
        TGridOrvanDados g;
        const tRelatorioImportacao r = ImportaTexto(arquivo(c.conteudo), o, g);
        EXPECT_EQ(r.Registros, c.registros);
        // The record count doubles as the row number, so this also proves that the last record
        // sits in the last row, with no gap or shift before it.
        EXPECT_EQ(linha(g, c.registros, 2).join('|'), c.ultima);
    }
    // An imported empty line is a row with every cell empty.
    tOpcoesImportacao o;
    // The options stay untouched here, which pins the default of importing blank lines.
    TGridOrvanDados g;
    ImportaTexto(arquivo("a\tb\n1\t2\n\n3\t4\n"), o, g);
    EXPECT_EQ(linha(g, 2, 2), (QStringList{"", ""}));
}

TEST_F(Importacao, SeparadoresLarguraFixaEAparas) {
    // Two blanks with the single-blank separator give an empty field between them.
    EXPECT_EQ(LayoutDelimitado("1  2", QLatin1Char(' ')).size(), 3);
    // With the third argument true, consecutive separators count as one, so the empty middle field
    // disappears.
    EXPECT_EQ(LayoutDelimitado("1  2", QLatin1Char(' '), true).size(), 2);
    // An empty line still has one field, an empty one, never zero.
    EXPECT_EQ(LayoutDelimitado("", QLatin1Char(';')).size(), 1);
    // Two separators delimit three empty fields. Each has width 0 and the separator takes one
    // character, hence the starts 1, 2 and 3.
    EXPECT_EQ(LayoutDelimitado(";;", QLatin1Char(';')), (tLayoutImportacao{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));

    tOpcoesImportacao fixo;
    fixo.Delimitada = false;
    // Without any starts the whole line is a single field.
    EXPECT_EQ(CamposDaLinha("abcdefghijklmn", fixo, LayoutFixo({})), QStringList{"abcdefghijklmn"});
    // The starts may come unsorted and repeated: {12, 5, 5} cuts just as {5, 12} does, into
    // characters 1 to 4, 5 to 11 and 12 to 14.
    EXPECT_EQ(CamposDaLinha("abcdefghijklmn", fixo, LayoutFixo({12, 5, 5})), (QStringList{"abcd", "efghijk", "lmn"}));
    // Ruler marks at the 4th and 11th character widths fall at columns 5 and 12.
    EXPECT_EQ(IniciosDasMarcas({4 * 0.25L + 0.1L, 11 * 0.25L}, 0.25L), (QList<int>{5, 12}));

    struct Apara {
        bool dir, esq;
        const char* entra;
        const char* sai;
    };
    // With both options off the outer spaces survive around a value, but a field made only of
    // spaces becomes empty whatever the options.
    for (const Apara& a :
         {Apara{false, false, "  x  ", "  x  "}, Apara{true, false, "  x  ", "  x"}, Apara{false, true, "  x  ", "x  "},
          Apara{true, true, "  x  ", "x"}, Apara{false, false, "    ", ""}, Apara{true, true, "    ", ""}}) {
        tOpcoesImportacao o;
        o.EliminarEspacosDir = a.dir;
        o.EliminarEspacosEsq = a.esq;
        EXPECT_EQ(AparaCampo(a.entra, o), QString(a.sai)) << a.dir << a.esq << a.entra;
    }
}

TEST_F(Importacao, LarguraFixaSemValoresNaUltimaColunaAExclui) {
    tOpcoesImportacao o;
    o.Delimitada = false;
    o.Cabecalho = false;
    // The third column would begin at character 12, but the longer line ends at 11. With no value
    // in it the column is dropped, and the grid must not keep a variable for it.
    o.InicioDasColunas = {5, 12};
    TGridOrvanDados g;
    const tRelatorioImportacao r = ImportaTexto(arquivo("abcdefghijk\n1234567\n"), o, g);
    EXPECT_EQ(r.Colunas, 2);
    EXPECT_EQ(linha(g, 1, 2), (QStringList{"abcd", "efghijk"}));
    EXPECT_EQ(g.VariavelDaColuna(3), nullptr);
}

TEST_F(Importacao, LinhasPosterioresComMaisCamposAlargamOLayout) {
    QByteArray t = "a;b\n";
    // 350 narrow lines put the wide one beyond the 300 a preview reads, so the width cannot be
    // settled from the first lines alone. The two extra columns have no header text and take
    // default names, numbered by their position in the sheet.
    for (int i = 0; i < 350; ++i) t += "1;2\n";
    t += "1;2;3;4\n";
    tOpcoesImportacao o = csv();
    TGridOrvanDados g;
    const tRelatorioImportacao r = ImportaTexto(arquivo(t), o, g);
    EXPECT_EQ(r.Colunas, 4);
    EXPECT_EQ(nomes(g, 4), (QStringList{"a", "b", "Variavel 3", "Variavel 4"}));
    EXPECT_EQ(linha(g, 351, 4), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(Importacao, CodificacoesENomesLimpos) {
    const QByteArray utf8 = QStringLiteral("Área;Preço\nSão Paulo;1\n").toUtf8();
    // The same text as Windows-1252, as UTF-8 and as UTF-8 with a byte order mark. The mark must
    // not end up in the first column's name.
    for (const QByteArray& bytes : {QByteArray("\xC1rea;Pre\xE7o\nS\xE3o Paulo;1\n"), utf8, "\xEF\xBB\xBF" + utf8}) {
        TGridOrvanDados g;
        ImportaTexto(arquivo(bytes), csv(), g);
        EXPECT_EQ(nomes(g, 2), (QStringList{QStringLiteral("Área"), QStringLiteral("Preço")}));
        EXPECT_EQ(g.Celula(1, 1), QStringLiteral("São Paulo"));
    }
    EXPECT_EQ(DetectaCodificacao("abc"), tCodificacaoTexto::Windows1252);
    EXPECT_EQ(DetectaCodificacao("\xC3\xA1"), tCodificacaoTexto::Utf8);
    EXPECT_EQ(DetectaCodificacao("ab\xC3"), tCodificacaoTexto::Utf8); // cut at the sample's end
    // 0xE1 would open a multi-byte UTF-8 sequence, but "r" is not a continuation byte, so the text
    // cannot be UTF-8.
    EXPECT_EQ(DetectaCodificacao("\xE1rea"), tCodificacaoTexto::Windows1252);

    TGridOrvanDados g;
    // The literal is split because "\x01c" would be read as the single hex escape 0x1C. In names,
    // square brackets become braces and the control character becomes a middle dot.
    ImportaTexto(arquivo("[a];b\x01"
                         "c\n1;2\n"),
                 csv(), g);
    EXPECT_EQ(nomes(g, 2), (QStringList{QStringLiteral("{a}"), QStringLiteral("b\u00B7c")}));
}

// Plain ASCII reads the same in both encodings and decides nothing: the encoding is that of the first bytes beyond
// it, however far into the file they come (here after 80 KB of ASCII lines, past the first block read), in the
// import and in a preview that reaches them.
TEST_F(Importacao, CodificacaoDecididaNoPrimeiroByteAlemDoAscii) {
    QByteArray ascii = "nome;valor\n";
    while (ascii.size() < 80 * 1024) ascii += "Lote;1\n";
    // Number of "Lote" records: the line breaks less the header's. The header's 11 bytes plus
    // 11,702 lines of 7 bytes first reach 81,920, so antes is 11,702 and the accented lines land
    // in rows 11,703 and 11,704.
    const int antes = int(ascii.count('\n')) - 1;
    const struct {
        const char* nome;
        QByteArray fim;
    } casos[] = {
        {"UTF-8", QStringLiteral("São João;2\nÁrea útil;3\n").toUtf8()},
        {"Windows-1252", QByteArray("S\xE3o Jo\xE3o;2\n\xC1rea \xFAtil;3\n")},
        {"UTF-8 cortado ao fim do arquivo", QByteArray("S\xC3\xA3o Jo\xC3\xA3o;2\n\xC3\x81rea \xC3\xBAtil;3")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arq = arquivo(ascii + c.fim, QStringLiteral("a.csv"));
        TGridOrvanDados g;
        const tRelatorioImportacao r = ImportaTexto(arq, csv(), g);
        EXPECT_EQ(r.Resultado, riConcluida);
        EXPECT_EQ(linha(g, antes + 1, 2), (QStringList{QStringLiteral("São João"), "2"}));
        EXPECT_EQ(linha(g, antes + 2, 2), (QStringList{QStringLiteral("Área útil"), "3"}));
        EXPECT_EQ(linha(g, 1, 2), (QStringList{"Lote", "1"}));
    }
    tOpcoesImportacao o = csv();
    o.IgnorarPrimeiras = true;
    // Of the antes + 1 ASCII lines only one is left after the skip, which brings the accented line
    // within the preview's 300.
    o.LinhasAIgnorar = antes;
    tPrevia p;
    ASSERT_FALSE(LePrevia(arquivo(ascii + QStringLiteral("São João;2\n").toUtf8(), QStringLiteral("a.csv")), o, p));
    EXPECT_EQ(p.Linhas.last(), QStringLiteral("São João;2"));
}

TEST_F(Importacao, LinhaMaiorQueUmBlocoELidaInteira) {
    // A single field of 200,000 characters, followed by one of 65,535. The short "fim" line after
    // them proves that reading resumes at the right place.
    QByteArray longa(200000, 'x');
    QByteArray t = "a\tb\n" + longa + "\t2\r\n" + longa.left(65535) + "\r\nfim\t3\n";
    TGridOrvanDados g;
    const tRelatorioImportacao r = ImportaTexto(arquivo(t), tOpcoesImportacao{}, g);
    EXPECT_EQ(r.Registros, 3);
    EXPECT_EQ(g.Celula(1, 1).size(), 200000);
    EXPECT_EQ(g.Celula(2, 1), QStringLiteral("2"));
    EXPECT_EQ(g.Celula(1, 2).size(), 65535);
    EXPECT_EQ(g.Celula(1, 3), QStringLiteral("fim"));
}

TEST_F(Importacao, ArquivosQueNaoSeImportam) {
    struct Caso {
        const char* nome;
        QString caminho;
        QString trecho;
    };
    // All the files are written while this list is built, before the first import, so each needs a
    // name of its own. The binary content is given its length explicitly because it contains zero
    // bytes, at which a plain literal would be cut.
    const QList<Caso> casos = {
        {"vazio", arquivo("", "vazio.txt"), QStringLiteral("está vazio. Não há nada para importar.")},
        {"inexistente", dir.filePath("nao-existe.txt"), QStringLiteral("Não foi possível abrir o arquivo [")},
        {"pasta", dir.path(), QStringLiteral("Não foi possível abrir o arquivo [")},
        {"binário", arquivo(QByteArray("PK\x03\x04\0\0\x14\0", 8), "b.txt"), QStringLiteral("não é um arquivo texto")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TGridOrvanDados g;
        const tRelatorioImportacao r = ImportaTexto(c.caminho, tOpcoesImportacao{}, g);
        EXPECT_EQ(r.Resultado, riFalhou);
        EXPECT_TRUE(r.Mensagem.contains(c.trecho)) << r.Mensagem.toStdString();
        tPrevia p;
        // The preview must refuse the same files with the very same message as the import.
        const auto falha = LePrevia(c.caminho, tOpcoesImportacao{}, p);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->Mensagem, r.Mensagem);
    }
}

TEST_F(Importacao, InterrupcaoGuardaOQueFoiLido) {
    QByteArray t = "a\n";
    for (int i = 0; i < 50; ++i) t += "x\n";
    TGridOrvanDados g;
    // The callback returns whether to go on. It first says no at 10 records, and the import ends
    // with exactly those 10 of the 50 kept, so it has to be asked at that very record.
    const tRelatorioImportacao r = ImportaTexto(arquivo(t), tOpcoesImportacao{}, g,
                                                [](int64_t, int64_t, int registros) { return registros < 10; });
    EXPECT_EQ(r.Resultado, riInterrompida);
    EXPECT_EQ(r.Registros, 10);
}

TEST_F(Importacao, PreviaDelimitadaAlinhada) {
    tOpcoesImportacao o = csv();
    tPrevia p;
    ASSERT_FALSE(LePrevia(arquivo("ab;c\na;cde\n"), o, p));
    // Each column is as wide as its longest field: 2 for "ab", 3 for "cde". The second starts at 1
    // + 2 + 1 = 4, one character being left between columns.
    EXPECT_EQ(p.Layout, (tLayoutImportacao{{1, 2, 0}, {4, 3, 0}}));
    // "a" is padded to width 2 and then separated by one more, all with non-breaking spaces. The
    // last field gets no padding, as the next check shows.
    EXPECT_EQ(LinhaAlinhada("a;cde", o, p.Layout), QStringLiteral("a\u00A0\u00A0cde"));
    EXPECT_EQ(LinhaAlinhada("ab;c", o, p.Layout), QStringLiteral("ab\u00A0c"));
}

// The sheet holds 200 columns: a file with more is imported up to them and the import says how many columns with a
// name or a value were left out, as an interrupted one says rows were; fields beyond them that hold nothing leave
// nothing out.
TEST_F(Importacao, ColunasAlemDoLimiteSaoDitas) {
    // Builds one line of n fields holding the prefix and their number, the last vazios of them
    // empty: (5, "n", 2) gives "n1;n2;n3;;".
    const auto campos = [](int n, const QByteArray& prefixo, int vazios = 0) {
        QByteArrayList l;
        for (int i = 1; i <= n; ++i) l << (i > n - vazios ? QByteArray() : prefixo + QByteArray::number(i));
        return l.join(';') + "\n";
    };
    tOpcoesImportacao semCabecalho = csv();
    semCabecalho.Cabecalho = false;
    tOpcoesImportacao fixa;
    fixa.Delimitada = false;
    fixa.Cabecalho = false;
    // The 205 starts from 2 to 206, plus the implicit first column, make 206 columns, so the 210
    // characters of the fixed-width case leave 6 out.
    for (int i = 2; i <= 206; ++i) fixa.InicioDasColunas << i;
    const struct {
        const char* nome;
        QByteArray conteudo;
        tOpcoesImportacao opcoes;
        // Columns beyond 200 that hold a name or a value in some line. For the wider line, 207
        // fields less 2 empty ones reach column 205, so 5 are left out; 203 names with the last 3
        // empty reach only 200, so none are.
        int resultado, deixadas;
    } casos[] = {
        {"10.000 colunas", campos(10000, "v") + campos(10000, "") + campos(10000, ""), semCabecalho, riInterrompida,
         9800},
        {"nomes além do limite", campos(203, "n") + campos(3, ""), csv(), riInterrompida, 3},
        {"uma linha mais larga", campos(4, "n") + campos(4, "") + campos(207, "", 2), csv(), riInterrompida, 5},
        {"campos vazios além do limite", campos(203, "n", 3) + campos(205, "", 5), csv(), riConcluida, 0},
        {"largura fixa", QByteArray(210, 'x') + "\n", fixa, riInterrompida, 6},
        {"200 colunas", campos(200, "n") + campos(200, ""), csv(), riConcluida, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGridOrvanDados g;
        const tRelatorioImportacao r = ImportaTexto(arquivo(c.conteudo), c.opcoes, g);
        EXPECT_EQ(r.Resultado, c.resultado);
        EXPECT_EQ(r.ColunasDeixadas, c.deixadas);
        // Fails if columns are reported as left out while the sheet still had room: deixadas above
        // 0 requires Colunas to be exactly 200.
        EXPECT_EQ(r.Colunas, std::min(200, r.Colunas + r.ColunasDeixadas));
        EXPECT_EQ(g.UltimaColunaUsada(), r.Colunas);
        EXPECT_GE(r.Registros, 1);
        // A message must be present exactly when columns were left out.
        EXPECT_EQ(r.Mensagem.isEmpty(), c.deixadas == 0) << r.Mensagem.toStdString();
    }
}

// The preview shows the columns the sheet can hold, each line as far as the ruler reaches: what it builds is bounded
// by that, whatever the file. Fields beyond the columns are counted, not laid out (a line of three million fields
// laid out and padded took some 70 bytes a field); a very wide field, which pads every other line to its width, pads
// them only as far as a line is shown.
TEST_F(Importacao, PreviaLimitadaAsColunasEAosCaracteresMostrados) {
    const auto campos = [](qsizetype n, const QByteArray& campo) {
        QByteArray l;
        // Each field takes its own size plus one byte, for a separator or the final line break.
        // Reserving them avoids regrowing the array over three million appends.
        l.reserve(n * (campo.size() + 1));
        for (qsizetype i = 0; i < n; ++i) l += (i ? ";" : "") + campo;
        return l + "\n";
    };
    tOpcoesImportacao semCabecalho = csv();
    semCabecalho.Cabecalho = false;
    tOpcoesImportacao fixa;
    fixa.Delimitada = false;
    const QByteArray largo(1000000, 'x');
    const struct {
        const char* nome;
        QByteArray conteudo;
        tOpcoesImportacao opcoes;
        // colunas is the size of the layout, at most 200, and alem is the rest: 3,000,000 - 200 =
        // 2,999,800. Fixed width without starts gives an empty layout and counts nothing beyond
        // it.
        qsizetype colunas, alem;
        QString inicio; // of the last line shown, aligned
    } casos[] = {
        {"três milhões de campos numa linha", campos(3000000, "a"), semCabecalho, 200, 2999800,
         QStringLiteral("a\u00A0a\u00A0a")},
        {"cabeçalho de três milhões de nomes", campos(3000000, "n") + "1;2\n", csv(), 200, 2999800,
         QStringLiteral("1\u00A02")},
        {"230 colunas", campos(230, "n") + campos(230, "1"), csv(), 200, 30, QStringLiteral("1\u00A01")},
        {"um campo de um milhão de caracteres", "n;m\n" + largo + ";y\na;b\n", csv(), 2, 0, QStringLiteral("a")},
        {"largura fixa", largo + "\n", fixa, 0, 0, QStringLiteral("xxx")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tPrevia p;
        ASSERT_FALSE(LePrevia(arquivo(c.conteudo), c.opcoes, p));
        EXPECT_EQ(p.Layout.size(), c.colunas);
        EXPECT_EQ(p.ColunasAlem, c.alem);
        for (const QString& l : p.Linhas) {
            EXPECT_LE(l.size(), CaracteresDaPrevia);
            // Alignment applies to delimited text only; fixed-width lines are shown as they were
            // read. The aligned form is bounded separately because padding can make it longer than
            // the line itself.
            if (c.opcoes.Delimitada) {
                EXPECT_LE(LinhaAlinhada(l, c.opcoes, p.Layout).size(), CaracteresDaPrevia);
            }
        }
        // An uncapped width of 1,000,000 would pad the short "a;b" line to that length as well.
        for (const tColunaImportacao& col : p.Layout) EXPECT_LE(col.Largura, CaracteresDaPrevia);
        // Only the beginning is compared, since the rest may be padding or cut at the limit. With
        // a header of three million names, the last line is still the short "1;2".
        const QString ultima =
            c.opcoes.Delimitada ? LinhaAlinhada(p.Linhas.last(), c.opcoes, p.Layout) : p.Linhas.last();
        EXPECT_TRUE(ultima.startsWith(c.inicio)) << ultima.left(20).toStdString();
    }
}
