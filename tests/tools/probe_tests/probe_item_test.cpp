// One report item written alone from a data file: the command form every item kind is checked through.
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "RodaProbe.h"

namespace {
// Runs the probe's `item` command over the sample report data file and checks what it prints. A
// test passes the item kind, the sample and options to LinhasDoProbe, which gives back the printed
// lines and the exit code, and then reads single figures out of those lines with valorDe by key. A
// key that was not printed reads as "<ausente>", so presence and absence are checked through the
// same call. Files written by --rtf and --png go to a temporary folder and are looked at before
// the test ends, because the folder goes away with its QTemporaryDir.
const QString& Amostra = AmostraDoLaudo;
}


// Runs one item under a model given by codes and follows that model through the figures, the
// table, the text and the RTF file. X2=0 takes X2 out of the terms, while X1, not named in
// --codigos, stays with code 1.
TEST(ProbeItem, ModeloDosCodigosLinhasGeraisEFiguras) {
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("item.rtf"));
    // Starts at a failing value, so the check for 0 cannot pass unless the run really stored its
    // exit code.
    int codigo = -1;
    const QStringList l = LinhasDoProbe(
        {QStringLiteral("item"), QStringLiteral("21"), Amostra, QStringLiteral("--codigos"), QStringLiteral("Y=2,X2=0"),
         QStringLiteral("--opcao"), QStringLiteral("TRMRN=0"), QStringLiteral("--rtf"), rtf},
        &codigo);
    // ASSERT ends the test here, since the figures below mean nothing after a failed run; the
    // joined lines put the command's own error in the failure message.
    ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valorDe(l, QStringLiteral("tipo")), QStringLiteral("21"));
    EXPECT_EQ(valorDe(l, QStringLiteral("n")), QStringLiteral("12"));
    EXPECT_EQ(valorDe(l, QStringLiteral("k")), QStringLiteral("2"));
    EXPECT_EQ(valorDe(l, QStringLiteral("termos")), QStringLiteral("Y:2,X1:1"));
    EXPECT_EQ(valorDe(l, QStringLiteral("erros")), QStringLiteral("0"));
    EXPECT_EQ(valorDe(l, QStringLiteral("imagens")), QStringLiteral("0"));
    // The option stored in the item's section leaves the normalised column out.
    EXPECT_EQ(valorDe(l, QStringLiteral("colunas")), QStringLiteral("0;1;2;3;5;6"));
    // The key is table, row and column, with row 0 holding the titles. The column counts positions
    // as written, not the numbers listed in "colunas": with 0;1;2;3;5;6, position 4 is column 5.
    EXPECT_EQ(valorDe(l, QStringLiteral("tabela.1.0.4")), QStringLiteral("Resíduo studentizado"));
    EXPECT_NE(valorDe(l, QStringLiteral("residuo_12")), QStringLiteral("<ausente>"));
    // The code Y=2 given above reaches the text as the transformation Ln(Y).
    EXPECT_TRUE(valorDe(l, QStringLiteral("texto")).contains(QStringLiteral("Resíduos da variável dependente [Ln(Y)]")))
        << valorDe(l, QStringLiteral("texto")).toStdString();
    // The folder was created empty for this test, so the file can only come from this run.
    EXPECT_TRUE(QFile::exists(rtf));
}

// Each case must end with a nonzero exit code and with the exact message under "erro". That key is
// distinct from "erros", the count printed by runs that succeed.
TEST(ProbeItem, ErrosDoComando) {
    const struct {
        QStringList args;
        // Holds UTF-8 bytes, as some messages have accents; the comparison below must decode it
        // with fromUtf8.
        const char* erro;
    } casos[] = {
        {{QStringLiteral("item"), QStringLiteral("39"), Amostra}, "tipo não construído"},
        {{QStringLiteral("item"), QStringLiteral("15"), Amostra, QStringLiteral("--nada"), QStringLiteral("1")},
         "opção desconhecida: --nada"},
        {{QStringLiteral("item"), QStringLiteral("15"), QStringLiteral("/nao/existe.Qv3")}, "arquivo"},
        {{QStringLiteral("item"), QStringLiteral("15"), Amostra, QStringLiteral("--codigos"), QStringLiteral("Y=0")},
         "modelo"},
        {{QStringLiteral("item"), QStringLiteral("15"), Amostra, QStringLiteral("--codigos"), QStringLiteral("W=2")},
         "codigos"},
        {{QStringLiteral("item"), QStringLiteral("4"), Amostra}, "tipo fora da modalidade"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        // Starts at 0, the reverse of the tests that expect success, so a code that was never
        // stored fails the check.
        int codigo = 0;
        const QStringList l = LinhasDoProbe(c.args, &codigo);
        EXPECT_NE(codigo, 0);
        EXPECT_EQ(valorDe(l, QStringLiteral("erro")), QString::fromUtf8(c.erro));
    }
}

// Picks the model with --modelo instead of --codigos. Only the presence of the two results is
// checked, not their values.
TEST(ProbeItem, ModeloDaPesquisa) {
    int codigo = -1;
    const QStringList l = LinhasDoProbe(
        {QStringLiteral("item"), QStringLiteral("31"), Amostra, QStringLiteral("--modelo"), QStringLiteral("2")},
        &codigo);
    ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(valorDe(l, QStringLiteral("dw")), QStringLiteral("<ausente>"));
    EXPECT_NE(valorDe(l, QStringLiteral("conclusao")), QStringLiteral("<ausente>"));
}

TEST(ProbeItem, ModelosPesquisadosComAPesquisaDoArquivo) {
    int codigo = -1;
    const QStringList l = LinhasDoProbe(
        {QStringLiteral("item"), QStringLiteral("6"), Amostra, QStringLiteral("--opcao"), QStringLiteral("MMCGC=0")},
        &codigo);
    ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valorDe(l, QStringLiteral("modelos")), QStringLiteral("45"));
    // toInt gives 0 for a missing or non-numeric value, so the check below fails and the loop over
    // the tables does not run.
    const int blocos = valorDe(l, QStringLiteral("blocos")).toInt();
    EXPECT_GE(blocos, 1);
    // Every table written repeats the number column; the correlation column is left out by its option.
    for (int t = 1; t <= blocos; ++t) {
        const QString p = QStringLiteral("tabela.") + QString::number(t);
        EXPECT_EQ(valorDe(l, p + QStringLiteral(".1.0")), QStringLiteral("1"));
        // Column 0 is the number column checked above, so the titles are searched from 1. A
        // position past the last column reads as "<ausente>" and passes, which lets one range
        // serve tables of different widths.
        for (int c = 1; c < 13; ++c)
            EXPECT_NE(valorDe(l, p + QStringLiteral(".0.") + QString::number(c)), QStringLiteral("Correlação"));
    }
    // The count in the sentence must agree with the "modelos" figure.
    EXPECT_TRUE(valorDe(l, QStringLiteral("texto")).contains(QStringLiteral("Foram selecionados 45 modelos:")));
}

TEST(ProbeItem, GraficosComSuasFiguras) {
    QTemporaryDir dir;
    int codigo = -1;
    QStringList l = LinhasDoProbe({QStringLiteral("item"), QStringLiteral("56"), Amostra, QStringLiteral("--valores"),
                                   QStringLiteral("0,1.96"), QStringLiteral("--png"), dir.path()},
                                  &codigo);
    ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valorDe(l, QStringLiteral("imagens")), QStringLiteral("1"));
    EXPECT_EQ(valorDe(l, QStringLiteral("y.minimo")), QStringLiteral("0"));
    EXPECT_EQ(valorDe(l, QStringLiteral("y.maximo")), QStringLiteral("1"));
    EXPECT_EQ(valorDe(l, QStringLiteral("pontos")), QStringLiteral("12"));
    // Curve values are numbered from 1 in the order of --valores. They match the standard normal
    // cumulative distribution: 0.5 at 0 and about 0.975 at 1.96. Comparing only the start leaves
    // the last digits free.
    EXPECT_TRUE(valorDe(l, QStringLiteral("curva.1")).startsWith(QStringLiteral("0;0.5000000")));
    EXPECT_TRUE(valorDe(l, QStringLiteral("curva.2")).startsWith(QStringLiteral("1.96;0.97500")));
    // The picture at its own pixel size: width and height of the PNG header, big-endian.
    QFile png(dir.filePath(QStringLiteral("1.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20, 4 bytes each.
    const QByteArray cabecalho = png.read(24);
    ASSERT_EQ(cabecalho.size(), 24);
    // Bytes go through uint8_t because a signed char of 0x80 or more would spread its sign over
    // the higher bits. For 709 the bytes are 00 00 02 C5, that is 2 x 256 + 197.
    auto medida = [&](int p) {
        return (uint8_t(cabecalho[p]) << 24) | (uint8_t(cabecalho[p + 1]) << 16) | (uint8_t(cabecalho[p + 2]) << 8) |
               uint8_t(cabecalho[p + 3]);
    };
    EXPECT_EQ(medida(16), 709);
    EXPECT_EQ(medida(20), 591);

    l = LinhasDoProbe({QStringLiteral("item"), QStringLiteral("55"), Amostra}, &codigo);
    ASSERT_EQ(codigo, 0);
    // Limits are compared as text, so the digits must match exactly: -0.1 at 17 significant digits
    // ends in 01, while 1.2 at the same precision loses its trailing zeros.
    EXPECT_EQ(valorDe(l, QStringLiteral("x.minimo")), QStringLiteral("-0.10000000000000001"));
    EXPECT_EQ(valorDe(l, QStringLiteral("x.maximo")), QStringLiteral("1.2"));
    EXPECT_EQ(valorDe(l, QStringLiteral("linhas")), QStringLiteral("1"));

    // A table's percentage criterion in the inferential mode, which sanitises by a multiple of the standard deviation
    // whatever the table stores: the chart states and counts that multiple, over normalised residuals.
    l = LinhasDoProbe({QStringLiteral("item"), QStringLiteral("54"), Amostra, QStringLiteral("--metodo-saneamento"),
                       QStringLiteral("1:30")},
                      &codigo);
    ASSERT_EQ(codigo, 0);
    // The 30 given on the command line must not turn up as the limit.
    EXPECT_EQ(valorDe(l, QStringLiteral("limite")), QStringLiteral("2"));
    EXPECT_EQ(valorDe(l, QStringLiteral("discrepantes")), QStringLiteral("0"));
    EXPECT_NE(valorDe(l, QStringLiteral("y.maximo")), QStringLiteral("inf"));
    EXPECT_TRUE(valorDe(l, QStringLiteral("texto")).contains(QStringLiteral("o erro/(desvio padrão) dos resíduos")));
    EXPECT_FALSE(valorDe(l, QStringLiteral("texto")).contains(QStringLiteral("percentual acima ou abaixo")));

    // This kind does not take --valores. The code still holds 0 from the run above, so the check
    // needs this run to store a new one.
    l = LinhasDoProbe(
        {QStringLiteral("item"), QStringLiteral("21"), Amostra, QStringLiteral("--valores"), QStringLiteral("1")},
        &codigo);
    EXPECT_NE(codigo, 0);
}

// --saneamento writes the item with the window's automatic-sanitation command on, as the program has it when it
// sanitises: the sanitation item tells of the sanitation it lists.
TEST(ProbeItem, SaneamentoComOComandoDaJanela) {
    int codigo = -1;
    const QStringList l =
        LinhasDoProbe({QStringLiteral("item"), QStringLiteral("26"), Amostra, QStringLiteral("--saneamento"),
                       QStringLiteral("--metodo-saneamento"), QStringLiteral("0:1")},
                      &codigo);
    ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_LT(valorDe(l, QStringLiteral("n")).toInt(), 12);
    const QString texto = valorDe(l, QStringLiteral("texto"));
    // The item has one sentence for sanitation done and another for none, so the first must be
    // present and the second absent.
    EXPECT_TRUE(texto.contains(QStringLiteral("O saneamento amostral automático foi feito usando o critério")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Não foi feito saneamento amostral automático")));
}

// The statistic given as an option is the one the item takes, after the broadcast of the road.
TEST(ProbeItem, ExtrapolacaoDerivadasEMicronumerosidade) {
    // The first argument is the item kind and the others are its options; each case names one key
    // and the value it must have.
    const struct {
        QStringList args;
        const char* chave;
        const char* valor;
    } casos[] = {
        {{QStringLiteral("34"), QStringLiteral("--opcao"), QStringLiteral("TEXQA=1"), QStringLiteral("--opcao"),
          QStringLiteral("TEXEE=1")},
         "var.1.nome",
         "X1"},
        {{QStringLiteral("34")}, "tabela.3.0.0", "<ausente>"},
        {{QStringLiteral("37"), QStringLiteral("--opcao"), QStringLiteral("TDPAD=3")}, "ponto", "3"},
        {{QStringLiteral("8")}, "nmin", "7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        // The sample file goes between the kind and its options: {"37", "--opcao", "TDPAD=3"}
        // becomes item 37 <sample> --opcao TDPAD=3. With a kind alone, mid(1) is empty and nothing
        // is added.
        QStringList args{QStringLiteral("item"), c.args[0], Amostra};
        args += c.args.mid(1);
        int codigo = -1;
        const QStringList l = LinhasDoProbe(args, &codigo);
        ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
        // Absence needs no branch of its own: kind 34 without options expects "<ausente>" for the
        // first cell of a third table.
        EXPECT_EQ(valorDe(l, QString::fromLatin1(c.chave)), QString::fromUtf8(c.valor));
        EXPECT_EQ(valorDe(l, QStringLiteral("erros")), QStringLiteral("0"));
    }
    // TEXQA=1 without TEXEE=1, unlike the first case; the text must then speak of an evaluation by
    // the mean.
    const QStringList media = LinhasDoProbe(
        {QStringLiteral("item"), QStringLiteral("34"), Amostra, QStringLiteral("--opcao"), QStringLiteral("TEXQA=1")});
    EXPECT_TRUE(valorDe(media, QStringLiteral("texto")).contains(QStringLiteral("avaliação pela média")));
}

// The charts of a multi-chart item written by the report writer, each picture at its format's size; a column
// the model leaves out gets its residual chart; --pontos asks for surface values and no other kind takes it.
TEST(ProbeItem, MultiGraficosPeloEscritorDoLaudo) {
    QTemporaryDir dir;
    int codigo = -1;
    QStringList l =
        LinhasDoProbe({QStringLiteral("item"), QStringLiteral("60"), Amostra, QStringLiteral("--opcao"),
                       QStringLiteral("GGTGX=8"), QStringLiteral("--opcao"), QStringLiteral("GGTGY=5"),
                       QStringLiteral("--valores"), QStringLiteral("100"), QStringLiteral("--png"), dir.path()},
                      &codigo);
    ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valorDe(l, QStringLiteral("graficos")), QStringLiteral("2"));
    EXPECT_EQ(valorDe(l, QStringLiteral("imagens")), QStringLiteral("2"));
    EXPECT_EQ(valorDe(l, QStringLiteral("grafico.1.variaveis")), QStringLiteral("3;1"));
    EXPECT_TRUE(valorDe(l, QStringLiteral("grafico.0.curva.1")).startsWith(QStringLiteral("100;")));
    EXPECT_NE(valorDe(l, QStringLiteral("grafico.0.avaliando")), QStringLiteral("<ausente>"));
    // Picture files are numbered from 1, while the "grafico" keys count from 0.
    for (const char* nome : {"1.png", "2.png"}) {
        QFile png(dir.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(png.open(QIODevice::ReadOnly)) << nome;
        const QByteArray c = png.read(24);
        ASSERT_EQ(c.size(), 24);
        auto medida = [&](int p) {
            return (uint8_t(c[p]) << 24) | (uint8_t(c[p + 1]) << 16) | (uint8_t(c[p + 2]) << 8) | uint8_t(c[p + 3]);
        };
        // The sizes come from GGTGX=8 and GGTGY=5: 8 / 2.54 x 150 = 472.4 gives 472 and 5 / 2.54 x
        // 150 = 295.3 gives 295.
        EXPECT_EQ(medida(16), 472); // 8 cm at 150 dpi
        EXPECT_EQ(medida(20), 295); // 5 cm
    }

    l = LinhasDoProbe(
        {QStringLiteral("item"), QStringLiteral("59"), Amostra, QStringLiteral("--codigos"), QStringLiteral("X2=0")},
        &codigo);
    ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valorDe(l, QStringLiteral("grafico.0.titulo")), QStringLiteral("Resíduos x X2"));
    EXPECT_EQ(valorDe(l, QStringLiteral("grafico.0.pontos")), QStringLiteral("12"));

    l = LinhasDoProbe({QStringLiteral("item"), QStringLiteral("62"), Amostra, QStringLiteral("--pontos"),
                       QStringLiteral("100:2,150:3")},
                      &codigo);
    ASSERT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    // Points are pairs joined by a colon and separated by commas; surface values are numbered from
    // 1, so the second one starts with the pair 150:3 and its computed value follows.
    EXPECT_TRUE(valorDe(l, QStringLiteral("grafico.0.superficie.2")).startsWith(QStringLiteral("150;3;")));
    // The first call gives a well-formed pair to kind 41; the second writes the pair with a
    // semicolon instead of a colon.
    for (const QStringList& errado : {QStringList{QStringLiteral("item"), QStringLiteral("41"), Amostra,
                                                  QStringLiteral("--pontos"), QStringLiteral("1:2")},
                                      QStringList{QStringLiteral("item"), QStringLiteral("61"), Amostra,
                                                  QStringLiteral("--pontos"), QStringLiteral("1;2")}}) {
        LinhasDoProbe(errado, &codigo);
        EXPECT_NE(codigo, 0) << errado.join(QLatin1Char(' ')).toStdString();
    }
}
