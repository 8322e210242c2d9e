// Structure files: the text helpers, a stored file read and written back byte for byte, the header and the two
// comment rewrites, the registry, and damaged files fed to the reader.
#include "base/core/GravadorMensagens.h"
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/ini/TIniFile.h"
#include "platform/texto/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The same quote marks as characters. In Windows-1252 they are the single bytes 0xAB and 0xBB,
// which is how they appear in the raw file contents further down.
const QString A = QString(QChar(0xAB)), F = QString(QChar(0xBB));

// A file that can't be opened gives an empty array, so here a missing file and an empty one look
// the same.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Opening with WriteOnly replaces whatever the file held, which lets a test write the same path
// again and again. A failed ASSERT_TRUE leaves only this function: the test is marked as failed
// but carries on.
void grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
// The stored sample structure, found through a folder set at build time. Tests read its bytes and
// write them into their own temporary folder, so the sample itself is not changed.
QString fixture() { return QStringLiteral(ORVAN_DADOS_TESTE "/IMOVEIS.TAB"); }

// Keeps the plain text of each message and then lets the base class answer it. Tests never hand
// this object to the code under test; declaring it is enough, so it must exist before the call
// whose messages are counted.
struct Mensagens : TGravadorMensagens {
    QStringList textos;
    Mensagens() : TGravadorMensagens({}, mrOk) {}
    int Mensagem(const tPedidoMensagem& p) override {
        textos << p.TextoSimples;
        return TGravadorMensagens::Mensagem(p);
    }
};

TEST(TextoEstrutura, AspasAngularesTrocamAsInternasECortamEm255) {
    EXPECT_EQ(TextoEntreAspasAngulares(QStringLiteral("a") + A + "b" + F), A + "a\"b\"" + F);
    const QString longo = TextoEntreAspasAngulares(QString(400, QLatin1Char('x')));
    // The limit of 255 counts the quote marks too. With 400 letters the result is the opening mark
    // and 254 letters, with no room for the closing mark, and the reader must still return those
    // 254.
    EXPECT_EQ(longo.size(), 255);
    EXPECT_EQ(ValorDaLinha(QStringLiteral("VALOR_BASE  ") + longo), QString(254, QLatin1Char('x')));
}

// A title typed on two lines is written with its break inside the quotes; it reads back as one line whatever
// the break (CR LF or LF), while a quoted text its writer cut (no closing mark) never swallows the next lines.
TEST(TextoEstrutura, TextoEntreAspasComQuebraDeLinhaFicaNumaLinha) {
    // 260 letters, more than the 255 a written quoted text can have, so a closing mark found after
    // them can't belong to the same text.
    const QString X = QString(260, QLatin1Char('x'));
    // Inside a text that is closed later, a break is kept as a plain LF. A text counts as cut when
    // another opening mark comes before any closing one, when no closing mark follows, or when it
    // lies past the limit; the line then ends at its break. A closing mark on the next line
    // doesn't reopen a text already closed.
    struct {
        const char* caso;
        QString texto;
        QStringList linhas;
    } casos[] = {
        {"CR LF na quebra",
         " TITULO  " + A + "Data da\r\noferta" + F + "\r\n  DIMENSÕES: 1\r\n",
         {" TITULO  " + A + "Data da\noferta" + F, "  DIMENSÕES: 1"}},
        {"LF na quebra",
         " TITULO  " + A + "Data da\noferta" + F + "\r\nFIM\r\n",
         {" TITULO  " + A + "Data da\noferta" + F, "FIM"}},
        {"três linhas", " TITULO  " + A + "a\r\nb\r\nc" + F + "\r\nFIM", {" TITULO  " + A + "a\nb\nc" + F, "FIM"}},
        {"quebra logo depois da aspa", "T " + A + "\r\n" + F + "\r\n", {"T " + A + "\n" + F}},
        {"texto cortado sem fecho",
         "V  " + A + "abc\r\n  DIMENSÕES: 1\r\n  NOME_FONTE  " + A + "Arial" + F,
         {"V  " + A + "abc", "  DIMENSÕES: 1", "  NOME_FONTE  " + A + "Arial" + F}},
        {"texto cortado no fim", "V  " + A + "abc\r\nFIM\r\n", {"V  " + A + "abc", "FIM"}},
        {"fecho além do limite", "V  " + A + X + "\r\n" + X + F + "\r\n", {"V  " + A + X, X + F}},
        {"aspas fechadas", "V  " + A + "a" + F + "\r\nb" + F + "\r\n", {"V  " + A + "a" + F, "b" + F}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(LinhasDoTexto(ParaWindows1252(c.texto)), c.linhas);
    }
    // Written back, the title keeps its break and the reader finds its value whole.
    const QStringList l = LinhasDoTexto(ParaWindows1252(casos[0].texto));
    // Reading, writing and reading again must give the same lines, or each save of a sheet would
    // change its titles a little more.
    EXPECT_EQ(LinhasDoTexto(TextoDasLinhas(l)), l);
    EXPECT_EQ(ValorDaLinha(l[0]), QStringLiteral("Data da\noferta"));
}

TEST(TextoEstrutura, NumerosAlinhadosNuncaEncostamNoTextoAnterior) {
    // Numbers are right-aligned in five places, but at least one blank comes first: 9999 fills the
    // five places as " 9999", while 10000 and -1000 need a sixth.
    struct {
        long long v;
        const char* texto;
    } casos[] = {{0, "    0"}, {-1, "   -1"}, {9999, " 9999"}, {-999, " -999"}, {10000, " 10000"}, {-1000, " -1000"}};
    for (const auto& c : casos) EXPECT_EQ(NumeroAlinhado(c.v), QLatin1String(c.texto)) << c.v;
    // Every such line reads back, whatever the numbers.
    const QString linha = QStringLiteral("DIMENSÕES:") + NumeroAlinhado(-12345) + NumeroAlinhado(99999) +
                          NumeroAlinhado(-1000) + NumeroAlinhado(10000);
    // Without that leading blank, 99999 would run straight on from -12345 and the line could not
    // be split back into its four numbers.
    EXPECT_EQ(LeNumerosDaLinha(linha), (std::array<int, 4>{-12345, 99999, -1000, 10000}));
    EXPECT_EQ(LeNumerosDaLinha(QStringLiteral("TAB_POS:") + NumeroAlinhado(12345))[0], 12345);
    // The width is a minimum: 12 is filled up to 0012, while 12345 keeps its five digits and is
    // not cut to four.
    EXPECT_EQ(NumeroComZeros(12, 4), QLatin1String("0012"));
    EXPECT_EQ(NumeroComZeros(12345, 4), QLatin1String("12345"));
}

TEST(TextoEstrutura, SeparacaoDePalavraChaveEValor) {
    struct {
        QString linha, chave, valor;
    } casos[] = {
        {"  NOME_no_DBF  ALFA0001 resto", "NOME_no_DBF", "ALFA0001"},
        {"TITULO  " + A + "Área útil" + F + " lixo", "TITULO", "Área útil"},
        {"TITULO  " + A + "sem fim", "TITULO", "sem fim"},
        {"FIM_COMENTARIO_DBF", "FIM_COMENTARIO_DBF", ""},
        {"", "", ""},
        {"   ", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha.toStdString());
        EXPECT_EQ(PalavraChaveDaLinha(c.linha), c.chave);
        EXPECT_EQ(ValorDaLinha(c.linha), c.valor);
    }
    // Numbers missing from the line read as 0, so a line with a single number fills just the first
    // place. Text stuck to a number, as in 1x, is an error and not a 1.
    EXPECT_EQ(LeNumerosDaLinha(QStringLiteral("REGUA 1")), (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_THROW(LeNumerosDaLinha(QStringLiteral("TAB_POS: 1x")), EEstruturaInvalida);
    // The rest of the line loses its outer blanks but keeps those between words. A line with one
    // word gives two empty parts, not a key without a value.
    EXPECT_EQ(SeparaPrimeiraPalavra(QStringLiteral("  OPÇÃO0   Casa térrea  ")),
              std::make_pair(QStringLiteral("OPÇÃO0"), QStringLiteral("Casa térrea")));
    EXPECT_EQ(SeparaPrimeiraPalavra(QStringLiteral("sozinha")), std::make_pair(QString(), QString()));
}

TEST(TextoEstrutura, BooleanosBiseisETipos) {
    // Any number other than 0 counts as true, with blanks around it allowed; text that is not a
    // number counts as false rather than raising an error.
    EXPECT_TRUE(TextoParaBooleano(QStringLiteral(" 2 ")));
    EXPECT_TRUE(TextoParaBooleano(QStringLiteral("-1")));
    EXPECT_FALSE(TextoParaBooleano(QStringLiteral("0")));
    EXPECT_FALSE(TextoParaBooleano(QStringLiteral("sim")));
    EXPECT_EQ(BiselParaTexto(2), QLatin1String("2"));
    // A bevel outside the known values is written as 0, and text that is not a number also reads
    // as 0, so a bad bevel doesn't stop the reading.
    EXPECT_EQ(BiselParaTexto(7), QLatin1String("0"));
    EXPECT_EQ(TextoParaBisel(QStringLiteral("x")), 0);
    // Each type number must survive the trip to its name and back, because the file stores the
    // name. An unknown name gives 0 and an unknown number gives an empty name.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 12, 257, 258, 259, 261, 265, 273})
        EXPECT_EQ(TipoDoPainelPeloNome(NomeDoTipoDoPainel(t)), t);
    EXPECT_EQ(TipoDoPainelPeloNome(QStringLiteral("texto")), 0); // letter case counts
    EXPECT_EQ(NomeDoTipoDoPainel(99), QString());
}

class EstruturaEmPasta : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last: the folder outlives the registry object whose file
    // path lies in it. Each test gets a new folder, which is deleted at its end.
    QTemporaryDir dir;
    QString pasta;
    std::unique_ptr<TMemIniFile> registro;
    void SetUp() override {
        // The closing slash is part of the value, since the tests join file names straight onto
        // it.
        pasta = dir.path() + "/";
        registro = std::make_unique<TMemIniFile>(pasta + "BDADOS.INI");
    }
    // Registers a database and stores its structure. The registry holds the data file's name,
    // while the structure lies beside it under the same name with .TAB, so IMOVEIS.DB puts the
    // bytes in IMOVEIS.TAB. The name is copied first because replace() changes the string it is
    // called on.
    void registra(const QString& nome, const QString& arquivo, const QByteArray& tab) {
        RegistraNoRegistro(*registro, nome, arquivo);
        grava(pasta + QString(arquivo).replace(".DB", ".TAB"), tab);
    }
};

TEST_F(EstruturaEmPasta, ArquivoGuardadoVoltaByteAByte) {
    const QByteArray original = le(fixture());
    registra(QStringLiteral("Imóveis"), QStringLiteral("IMOVEIS.DB"), original);
    TEstrutBancoDeDados e(*registro, pasta);
    QStringList tipos;
    // Called once for each block, with that block's lines; the value of the first line is the
    // panel's kind, so the list records both the kinds and their order.
    e.CriaPainelDoBloco = [&](QStringList& b) { tipos << ValorDaLinha(b.first()); };
    ASSERT_TRUE(e.AbreBancoDeDados(QStringLiteral("Imóveis")));
    ASSERT_TRUE(e.LeEstrutura());
    EXPECT_EQ(tipos, (QStringList{"TEXTO", "REAL", "CAMPO_COMENTARIO"}));
    EXPECT_EQ(e.Cabecalho.ArquivoDados, QLatin1String("IMOVEIS.DB"));
    EXPECT_EQ(e.Cabecalho.Comentarios, (QStringList{"Pesquisa de mercado", "Bairro São João"}));
    ASSERT_TRUE(e.Regua);
    EXPECT_EQ(e.Regua->Secoes[2], 80);
    ASSERT_EQ(e.Blocos.size(), 3u);
    EXPECT_EQ(e.Blocos[1].Titulo(), QStringLiteral("Área"));
    EXPECT_EQ(e.Blocos[1].Colunas(), QStringList{"REAL0001"});
    EXPECT_EQ(e.Blocos[1].Dimensoes(), (std::array<int, 4>{10, 72, 320, 60}));
    // The name is written from the registry, with its double quotes as they were.
    e.Cabecalho.NomeBanco = QStringLiteral("Imóveis \"Centro\"");
    EXPECT_EQ(TextoDasLinhas(e.TextoDaEstrutura(e.Blocos)), original);
}

TEST_F(EstruturaEmPasta, ComentariosLongosEVaziosNoCabecalho) {
    TCabecalho c;
    c.NomeBanco = QStringLiteral("Nome ") + A + "x" + F;
    // A comment of 120 letters and an empty one: both must come back, so the empty entry keeps its
    // own line in the file.
    c.Comentarios = {QString(120, QLatin1Char('c')), QString()};
    const QStringList l = c.GravaCabecalho();
    EXPECT_EQ(l[0], QStringLiteral("BANCO_DE_DADOS ") + A + "Nome \"x\"" + F);
    // GravaCabecalho gives only the header's lines, so the closing lines of the file are added by
    // hand.
    grava(pasta + "LONGO.TAB", TextoDasLinhas(l + QStringList{"FIM_B._DADOS", ""}));
    TCabecalho lido;
    ASSERT_TRUE(lido.LeCabecalho(pasta + "LONGO.TAB"));
    EXPECT_EQ(lido.Comentarios, c.Comentarios); // a comment is never cut on reading
    // The data file's name comes from the name of the file read, LONGO.TAB giving LONGO.DB, and
    // not from a line inside it.
    EXPECT_EQ(lido.ArquivoDados, QLatin1String("LONGO.DB"));

    TCabecalho vazio;
    // mid(1) skips the line with the name. Without comments, the two lines that open and close the
    // section are still written.
    EXPECT_EQ(vazio.GravaCabecalho().mid(1), (QStringList{"COMENTARIO_DBF", "FIM_COMENTARIO_DBF"}));
    EXPECT_FALSE(lido.LeCabecalho(pasta + "NAO.TAB"));
}

TEST_F(EstruturaEmPasta, ReescritaDeComentariosDoProcessador) {
    const QString tab = pasta + "IMOVEIS.TAB";
    grava(tab, le(fixture()));
    // An empty list means nothing to change: the file keeps the two comments it has instead of
    // losing them.
    ASSERT_TRUE(TCabecalho::GravaComentarios(tab, {}));
    EXPECT_EQ(le(tab), le(fixture()));

    // In the file >> starts a comment line, so inside a comment it becomes //, and angle marks
    // become double quotes. The empty third comment is not there when the header is read back,
    // unlike in a header written by GravaCabecalho.
    ASSERT_TRUE(TCabecalho::GravaComentarios(tab, {"a >> b", "com " + A + "aspas" + F, ""}));
    TCabecalho c;
    ASSERT_TRUE(c.LeCabecalho(tab));
    EXPECT_EQ(c.Comentarios, (QStringList{"a // b", "com \"aspas\""}));
    EXPECT_FALSE(TCabecalho::GravaComentarios(pasta + "NAO.TAB", {"x"}));
}

TEST_F(EstruturaEmPasta, ReescritaComCopiaDeSeguranca) {
    const QString tab = pasta + "IMOVEIS.TAB";
    grava(tab, le(fixture()));
    TEstrutBancoDeDados e(*registro, pasta);
    // This one takes the folder and the data file's name, and works on the .TAB beside it.
    ASSERT_TRUE(e.GravaComentarios(pasta, "IMOVEIS.DB", {"novo " + A + "nome" + F, "segunda"}));
    // No .TBB file may remain once the rewrite has worked.
    EXPECT_FALSE(QFile::exists(pasta + "IMOVEIS.TBB"));
    TCabecalho c;
    ASSERT_TRUE(c.LeCabecalho(tab));
    EXPECT_EQ(c.Comentarios, (QStringList{"novo \"nome\"", "segunda"}));
    // Everything after the comments is kept as it was.
    EXPECT_TRUE(le(tab).endsWith(le(fixture()).mid(le(fixture()).indexOf("REGUA"))));

    // A file whose comment section never ends is refused and stays as it was.
    const QByteArray cortado = "BANCO_DE_DADOS \xabX\xbb\r\nCOMENTARIO_DBF\r\n>>  \xab"
                               "a\xbb\r\n";
    // The literal above is split after the second \xab because a hex escape takes in all the hex
    // digits that follow, and the comment's text, a, is one of them.
    grava(tab, cortado);
    EXPECT_FALSE(e.GravaComentarios(pasta, "IMOVEIS.DB", {"b"}));
    EXPECT_EQ(le(tab), cortado);
    EXPECT_FALSE(e.GravaComentarios(pasta, "NAO.DB", {"b"}));
}

TEST_F(EstruturaEmPasta, RegistroListaAbreERegistra) {
    // A name is listed only if its value is a number other than 0, so Zero and Texto are left out;
    // the others keep the registry's order.
    registro->WriteInteger(SecaoNomesDosBancos, "Um", 1);
    registro->WriteString(SecaoNomesDosBancos, "Zero", "0");
    registro->WriteString(SecaoNomesDosBancos, "Texto", "sim");
    registro->WriteInteger(SecaoNomesDosBancos, "Dois", 2);
    TEstrutBancoDeDados e(*registro, pasta);
    EXPECT_EQ(e.ListaBancosDeDados(), (QStringList{"Um", "Dois"}));

    // Opening needs three things in turn: the name, its own section with the data file, and the
    // structure file on disk. Each check supplies one more and still expects false while the last
    // is missing.
    EXPECT_FALSE(e.AbreBancoDeDados("Um")); // no ARQUIVO_DE_DADOS
    registro->WriteString("Um", ChaveArquivoDeDados, "FALTA.DB");
    EXPECT_FALSE(e.AbreBancoDeDados("Um")); // no structure file
    EXPECT_FALSE(e.LeCabecalhoDoBanco("Um"));

    // A long name is looked up whole.
    const QString longo = QString(60, QLatin1Char('n'));
    registra(longo, "LONGO.DB", le(fixture()));
    EXPECT_TRUE(e.LeCabecalhoDoBanco(longo));
    EXPECT_EQ(e.Cabecalho.NomeBanco, longo);

    e.RemoveDoRegistro(longo);
    EXPECT_FALSE(e.ListaBancosDeDados().contains(longo));
    // Removal takes away both the entry in the list of names and the section named after the
    // database.
    EXPECT_FALSE(registro->SectionExists(longo));
}

TEST_F(EstruturaEmPasta, NovoNomeAlternaVogaisEConsoantes) {
    TEstrutBancoDeDados e(*registro, pasta);
    // Four pairs of a vowel and a consonant make eight letters before .DB. K, W, Y and Z are not
    // among the letters allowed.
    const QRegularExpression forma(QStringLiteral("^([AEIOU][BCDFGHJLMNPQRSTVX]){4}\\.DB$"));
    for (int i = 0; i < 200; ++i) {
        const QString n = e.NovoNomeDeArquivo();
        ASSERT_TRUE(forma.match(n).hasMatch()) << n.toStdString();
    }
}

TEST_F(EstruturaEmPasta, GravacaoPoeEstruturaNoLugarERegistraPorUltimo) {
    TEstrutBancoDeDados e(*registro, pasta);
    e.Cabecalho.NomeBanco = "Novo";
    e.Cabecalho.ArquivoDados = "ABABABAB.DB";
    // An older structure under the final name, to show that it survives a failed registration and
    // is replaced by a successful one.
    grava(pasta + "ABABABAB.TAB", "velho");
    // Without a staged file nothing changes, and the registry stays untouched.
    EXPECT_FALSE(e.RegistraBancoDeDados());
    EXPECT_EQ(le(pasta + "ABABABAB.TAB"), QByteArray("velho"));
    EXPECT_TRUE(e.ListaBancosDeDados().isEmpty());

    // The structure is first written to a separate file; registering then moves it to ABABABAB.TAB
    // and enters the name in the registry. With no blocks, it holds just the header and the
    // closing lines.
    ASSERT_TRUE(e.GravaArquivoDeGravacao({}));
    ASSERT_TRUE(e.RegistraBancoDeDados());
    EXPECT_FALSE(QFile::exists(pasta + NomeDoArquivoDeGravacao));
    EXPECT_EQ(e.ListaBancosDeDados(), QStringList{"Novo"});
    ASSERT_TRUE(e.AbreBancoDeDados("Novo"));
    ASSERT_TRUE(e.LeEstrutura());
    EXPECT_TRUE(e.Blocos.empty());
    EXPECT_EQ(
        le(pasta + "ABABABAB.TAB"),
        QByteArray("BANCO_DE_DADOS \xabNovo\xbb\r\nCOMENTARIO_DBF\r\nFIM_COMENTARIO_DBF\r\nFIM_B._DADOS\r\n\r\n"));
}

TEST_F(EstruturaEmPasta, EstruturaDanificadaDaMensagemNuncaQueda) {
    Mensagens m;
    const QByteArray original = le(fixture());
    registra("X", "X.DB", original);
    TEstrutBancoDeDados e(*registro, pasta);
    ASSERT_TRUE(e.AbreBancoDeDados("X"));

    // The database is opened once, and each damaged version is then written to the same path,
    // since LeEstrutura reads the file again on each call.
    QByteArray ruim = original;
    ruim.replace("REGUA 120", "REGUA 12x");
    grava(pasta + "X.TAB", ruim);
    EXPECT_FALSE(e.LeEstrutura());
    ASSERT_EQ(m.textos.size(), 1);
    EXPECT_TRUE(m.textos[0].startsWith("Não foi possível ler a estrutura de dados adequadamente."));

    // A panel that finds a line it cannot read ends the reading the same way.
    ruim = original;
    ruim.replace("TAB_POS:    1", "TAB_POS: 1a");
    grava(pasta + "X.TAB", ruim);
    int paineis = 0;
    // The count goes up before the line is read, so the expected 2 means that the first panel was
    // read, the second failed on its TAB_POS line, and the third was never asked for.
    e.CriaPainelDoBloco = [&](QStringList& b) {
        ++paineis;
        LeNumerosDaLinha(b[3]);
    };
    EXPECT_FALSE(e.LeEstrutura());
    EXPECT_EQ(paineis, 2);
    EXPECT_EQ(m.textos.size(), 2);
    // Without this callback the reading still works and simply makes no panels, so the loops below
    // test the reader alone.
    e.CriaPainelDoBloco = nullptr;

    // Cuts the file at every seventh byte, starting from an empty file. The result is ignored
    // because some cuts may still leave a readable file; what counts is that each call returns
    // without an exception getting out.
    for (int corte = 0; corte < original.size(); corte += 7) {
        grava(pasta + "X.TAB", original.left(corte));
        e.LeEstrutura();
    }
    for (int i = 0; i < original.size(); ++i) {
        QByteArray b = original;
        // XOR with a value other than 0 changes the byte whatever it was, so each pass damages
        // exactly one byte. The header is also read on its own, since other callers use it without
        // LeEstrutura.
        b[i] = static_cast<char>(b[i] ^ 0x5a);
        grava(pasta + "X.TAB", b);
        e.LeEstrutura();
        TCabecalho c;
        c.LeCabecalho(pasta + "X.TAB");
    }
}

TEST_F(EstruturaEmPasta, CarregarConfereOsPaineisComAsColunas) {
    Mensagens m;
    T_DBF tabela;
    TEstrutBancoDeDados e(*registro, pasta);
    // The table is held by pointer and belongs to the test; it is declared before e, so it
    // outlives it.
    e.Tabela = &tabela;
    // Panels as the factory builds them: each takes a generated name and then the one stored in its block.
    QStringList paineis;
    e.CriaPainelDoBloco = [&](QStringList& b) {
        TBlocoDeCampo bloco{b};
        for (const QString& c : bloco.Colunas()) {
            const QString gerado = tabela.NovoCampo(c.startsWith("REAL") ? ccReal : ccAlfa);
            tabela.RenomeiaCampo(gerado, c);
            paineis << c;
        }
    };
    // Gives the panels' column names, which the loading compares with the table's own columns once
    // the panels are made.
    e.ColunasDosPaineis = [&] { return paineis; };

    EXPECT_FALSE(e.CarregaBancoDeDados("Ausente"));
    ASSERT_EQ(m.textos.size(), 1);
    EXPECT_EQ(m.textos[0], QStringLiteral("  Não foi possível abrir o banco de dados [Ausente]    "));

    registra("Imóveis", "IMOVEIS.DB", le(fixture()));
    EXPECT_TRUE(e.CarregaBancoDeDados("Imóveis"));
    EXPECT_EQ(tabela.NomesDosCampos(), (QStringList{"ALFA0000", "REAL0001"}));
    EXPECT_EQ(tabela.ArquivoDaTabela(), QLatin1String("IMOVEIS.DB"));

    // Two panels that claim the same column leave one entry for two panels.
    QByteArray duplicado = le(fixture());
    duplicado.replace("REAL0001", "ALFA0000");
    grava(pasta + "IMOVEIS.TAB", duplicado);
    // The callback only adds names, so those of the first load must go, or they would be counted
    // along with the new ones.
    paineis.clear();
    EXPECT_FALSE(e.CarregaBancoDeDados("Imóveis"));
    EXPECT_TRUE(m.textos.last().startsWith("A estrutura contida no banco de dados não é a mesma"));
}

TEST_F(EstruturaEmPasta, PastaDeDadosDoRegistroOuVizinhaDoPrograma) {
    const QString programa = pasta + "Programas/";
    QDir().mkpath(programa);
    EXPECT_EQ(EscolheDiretorioDeDados(*registro, programa), programa); // no "bancos de dados" beside it
    QDir().mkpath(pasta + "Bancos de Dados");
    // The folder's name is matched without regard to case, but the path returned has the spelling
    // found on disk and a closing slash.
    EXPECT_EQ(EscolheDiretorioDeDados(*registro, programa), pasta + "Bancos de Dados/"); // found without case
    QDir().mkpath(pasta + "outra");
    // A folder set in the registry comes before the one beside the program, which still exists at
    // this point; the missing closing slash is added.
    registro->WriteString(SecaoDiretorios, ChaveDiretorioDados, pasta + "outra");
    EXPECT_EQ(EscolheDiretorioDeDados(*registro, programa), pasta + "outra/");
    registro->WriteString(SecaoDiretorios, ChaveDiretorioDados, "C:\\Orvan\\Bancos\\");
    // With this registered path the answer is the program's own folder, not the Bancos de Dados
    // folder still lying beside it.
    EXPECT_EQ(EscolheDiretorioDeDados(*registro, programa), programa);
}

TEST_F(EstruturaEmPasta, BackupNaoMudaOCabecalhoDoBancoAberto) {
    registra("Aberto", "ABERTO.DB", le(fixture()));
    registra("Outro", "OUTRO.DB", le(fixture()));
    TEstrutBancoDeDados e(*registro, pasta);
    ASSERT_TRUE(e.AbreBancoDeDados("Aberto"));
    // The backup works through e but reads the other database's header into one of its own, so the
    // header and file of the open sheet must still be Aberto's afterwards.
    TGravadorDeBackup g(e);
    ASSERT_TRUE(g.PreparaBackup("Outro", pasta, false));
    EXPECT_EQ(g.Cabecalho().ArquivoDados, QLatin1String("OUTRO.DB"));
    EXPECT_EQ(e.Cabecalho.NomeBanco, QLatin1String("Aberto"));
    EXPECT_TRUE(e.ArquivoEstrutura.endsWith("ABERTO.TAB"));
}

TEST_F(EstruturaEmPasta, ApagaSoOsIndicesDaTabela) {
    // One file for each extension: .PX, .XG0, .XG1, .YG0 and .YG1 are the indexes that must go,
    // while the data, memo and structure files under the same name must stay.
    for (const char* e : {".DB", ".MB", ".PX", ".XG0", ".XG1", ".YG0", ".YG1", ".TAB"}) grava(pasta + "IDX" + e, "x");
    TEstrutBancoDeDados e(*registro, pasta);
    e.Cabecalho.ArquivoDados = "IDX.DB";
    EXPECT_TRUE(e.ApagaIndicesDaTabela());
    EXPECT_EQ(QDir(pasta).entryList({"IDX.*"}, QDir::Files, QDir::Name), (QStringList{"IDX.DB", "IDX.MB", "IDX.TAB"}));
    EXPECT_TRUE(e.ApagaIndicesDaTabela()); // nothing left to delete is no error
}

} // namespace
