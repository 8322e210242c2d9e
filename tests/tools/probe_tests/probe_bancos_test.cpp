// The database sub-commands of the probe from the shell: a structure file read and written back, a file
// through the coder and back, a backup restored elsewhere.
#include "RodaProbe.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString roda(const QStringList& args, int* codigo = nullptr) { return RodaProbe(args, codigo); }
// A file that cannot be opened comes back as an empty array, the same as an empty file, so a
// missing output shows up as a mismatch wherever the expected bytes are not empty.
QByteArray le(const QString& c) {
    QFile f(c);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// WriteOnly truncates, so writing to an existing path replaces the whole file; the damaged backup
// below is put back this way. A failed open writes nothing and reports nothing.
void grava(const QString& c, const QByteArray& b) {
    QFile f(c);
    if (f.open(QIODevice::WriteOnly)) f.write(b);
}

// The texts stand between the Latin-1 quote bytes AB and BB. The literal is cut after \xab because
// a hex escape takes in every hex digit that follows: the C of Casas would otherwise become part
// of it.
const QByteArray Estrutura = "BANCO_DE_DADOS \xab"
                             "Casas\xbb\r\nCOMENTARIO_DBF\r\n>>  \xab"
                             "Zona sul\xbb\r\nFIM_COMENTARIO_DBF\r\n"
                             "CAMPO  TEXTO\r\n COMENTARIO  \xab\xbb\r\n DIMENSÕES:    10    20  300   40\r\n"
                             " TITULO  \xab"
                             "Rua\xbb\r\n ENT.DADOS\r\n  NOME_no_DBF  ALFA0000\r\nFIM_CAMPO  TEXTO\r\n"
                             "FIM_B._DADOS\r\n\r\n";

TEST(ProbeBancos, EstruturaLeERegrava) {
    QTemporaryDir d;
    QByteArray tab = Estrutura;
    // In the source, Õ is two UTF-8 bytes; here it becomes the single Latin-1 byte D5. The literal
    // is cut before ES because E is a hex digit and would be read as part of the escape.
    tab.replace("DIMENSÕES:", QByteArray("DIMENS\xd5"
                                         "ES:"));
    grava(d.filePath("CASAS.TAB"), tab);
    EXPECT_EQ(roda({"estrutura-le", d.filePath("CASAS.TAB")}).toStdString(),
              "banco=Casas\narquivo=CASAS.DB\ncomentario=Zona sul\ncampo=TEXTO | Rua | ALFA0000 | 10 20 300 40\n");
    // The rewritten file must match byte for byte, so spacing, CRLF line ends and the empty
    // COMENTARIO all have to survive the round trip.
    EXPECT_EQ(roda({"estrutura-regrava", d.filePath("CASAS.TAB"), d.filePath("C2.TAB")}), "resultado=ok\n");
    EXPECT_EQ(le(d.filePath("C2.TAB")), tab);
    int codigo = 0;
    roda({"estrutura-le", d.filePath("NAO.TAB")}, &codigo);
    EXPECT_NE(codigo, 0);
}

TEST(ProbeBancos, LzhufEBackup) {
    QTemporaryDir d;
    // One repeated byte compresses well, and the length is easy to recognise in the header: 10000
    // is 0x2710.
    const QByteArray dados(10000, 'A');
    grava(d.filePath("a"), dados);
    EXPECT_EQ(roda({"lzhuf", "comprime", d.filePath("a"), d.filePath("a.lzh")}), "resultado=ok\n");
    // The compressed file opens with the expanded length as four bytes, lowest first: 0x2710 is
    // stored as 10 27 00 00. The damaged memo test further down overwrites these same four bytes.
    EXPECT_TRUE(le(d.filePath("a.lzh")).startsWith(QByteArray::fromHex("10270000")));
    EXPECT_EQ(roda({"lzhuf", "expande", d.filePath("a.lzh"), d.filePath("b")}), "resultado=ok\n");
    EXPECT_EQ(le(d.filePath("b")), dados);

    // The name ends in a hyphen because the loop adds s or c to it, giving the plain and the
    // compressed backup a folder each. Neither restore then meets the files of the other.
    const QString origem = d.filePath("dados"), destino = d.filePath("restaurados-");
    QDir().mkpath(origem);
    // The backup is asked for by the name Casas, not by file; this registry ties that name to
    // CASAS.DB through the section called after it.
    grava(origem + "/BDADOS.INI", "[Nomes dos bancos de dados]\r\nCasas=1\r\n[Casas]\r\nARQUIVO_DE_DADOS=CASAS.DB\r\n");
    // A real table: the restore reads it back.
    ASSERT_EQ(roda({"tabela-cria", origem, "CASAS", "REG_NUM:autoinc", "NOME:alfa:20"}),
              "arquivo=" + origem + "/CASAS.DB\ncampos=2\n");
    for (int i = 0; i < 3; ++i) roda({"tabela-insere", origem + "/CASAS.DB", QStringLiteral("NOME=casa %1").arg(i)});
    grava(origem + "/CASAS.TAB", Estrutura);
    for (bool compactado : {false, true}) {
        QStringList args{"backup", origem, "Casas", d.filePath("c.bak")};
        if (compactado) args << "--comprimido";
        // Starts at 1 so that the zero asserted below has to come from the run itself.
        int codigo = 1;
        const QString saida = roda(args, &codigo);
        ASSERT_EQ(codigo, 0) << saida.toStdString();
        // The .MB part is listed even though this table has no memo field.
        EXPECT_TRUE(saida.contains("parte=.MB ")) << saida.toStdString();
        const QString pasta = destino + (compactado ? "c" : "s");
        const QString r = roda({"restaura", d.filePath("c.bak"), pasta}, &codigo);
        EXPECT_EQ(codigo, 0) << r.toStdString();
        // Only the end of the output is compared, which leaves room for other lines before the
        // database and file names.
        EXPECT_TRUE(r.endsWith("banco=Casas\narquivo=CASAS.DB\n")) << r.toStdString();
        EXPECT_EQ(le(pasta + "/CASAS.DB"), le(origem + "/CASAS.DB"));
        EXPECT_EQ(le(pasta + "/CASAS.TAB"), le(origem + "/CASAS.TAB"));
    }
}

// A compressed backup whose memo stream declares the length FFFFFFFF, restored as a new database from the shell:
// the records come back, and the output says what was lost; the stream alone is refused by the coder.
TEST(ProbeBancos, RestauraComMemorandosDanificadosDizOQuePerdeu) {
    QTemporaryDir d;
    const QString origem = d.filePath("dados");
    QDir().mkpath(origem);
    grava(origem + "/BDADOS.INI", "[Nomes dos bancos de dados]\r\nCasas=1\r\n[Casas]\r\nARQUIVO_DE_DADOS=CASAS.DB\r\n");
    roda({"tabela-cria", origem, "CASAS", "REG_NUM:autoinc", "NOME:alfa:20", "NOTA:memo:10"});
    // The memos are 300, 600 and 900 characters long, each of its own letter: a, b and c.
    for (int i = 0; i < 3; ++i)
        roda({"tabela-insere", origem + "/CASAS.DB", QStringLiteral("NOME=casa %1").arg(i),
              "NOTA=" + QString(300 * (i + 1), QChar('a' + i))});
    grava(origem + "/CASAS.TAB", Estrutura);
    int codigo = 1;
    const QString saida = roda({"backup", origem, "Casas", d.filePath("c.bck"), "--comprimido"}, &codigo);
    ASSERT_EQ(codigo, 0) << saida.toStdString();
    // "parte=.MB POSIÇÃO TAMANHO"
    const qsizetype mb = saida.indexOf("parte=.MB ");
    // indexOf gives -1 when the part is not listed, and the position taken from the text after it
    // would then be meaningless.
    ASSERT_GE(mb, 0);
    // The prefix "parte=.MB " is 10 characters long, so the text from mb + 10 starts with the
    // position, and section cuts it at the next space.
    const qint64 posicao = saida.mid(mb + 10).section(' ', 0, 0).toLongLong();
    QByteArray b = le(d.filePath("c.bck"));
    // Four bytes replace four, so everything after them keeps its offset and the positions of the
    // other parts stay valid.
    b.replace(posicao, 4, QByteArray(4, '\xFF'));
    grava(d.filePath("c.bck"), b);
    // The first 100 bytes from the stream's start are enough for the coder check at the end, since
    // the false length is in the first four.
    grava(d.filePath("mb.lzh"), b.mid(posicao, 100));

    const QString r = roda({"restaura", d.filePath("c.bck"), d.filePath("novo")}, &codigo);
    // Losing the memos does not make the restore fail: the exit code stays 0 and the loss is told
    // only by the aviso lines, while the word for success must be absent.
    EXPECT_EQ(codigo, 0) << r.toStdString();
    EXPECT_FALSE(r.contains("sucesso")) << r.toStdString();
    EXPECT_TRUE(r.contains("banco=Casas\narquivo=CASAS.DB\n")) << r.toStdString();
    EXPECT_TRUE(r.contains("\naviso=A parte .MB da cópia (memorandos) está danificada e não foi restaurada.\n"))
        << r.toStdString();
    EXPECT_TRUE(r.contains("\naviso=3 memorandos não puderam ser lidos")) << r.toStdString();
    // The table file is still restored byte for byte; the damage is confined to the memo part.
    EXPECT_EQ(le(d.filePath("novo/CASAS.DB")), le(origem + "/CASAS.DB"));

    const QString e = roda({"lzhuf", "expande", d.filePath("mb.lzh"), d.filePath("mb")}, &codigo);
    EXPECT_EQ(codigo, 1);
    EXPECT_TRUE(e.startsWith("erro=")) << e.toStdString();
    // A refused expansion must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(d.filePath("mb")));
}

} // namespace

namespace {

TEST(ProbeBancos, TabelaCriaInsereELe) {
    QTemporaryDir d;
    EXPECT_EQ(roda({"tabela-cria", d.path(), "T", "REG_NUM:autoinc", "SELECIONADO:logico", "NOME:alfa:8",
                    "VALOR:numero", "DIA:data", "NOTA:memo:5"}),
              "arquivo=" + d.filePath("T.DB") + "\ncampos=6\n");
    const QString db = d.filePath("T.DB");
    // The memo holds a line break and a semicolon on purpose: tabela-le prints one record per line
    // with semicolons between fields, so it has to write them as \n and \; to keep the line
    // readable.
    EXPECT_EQ(roda({"tabela-insere", db, "SELECIONADO=True", "NOME=casa", "VALOR=2.5", "DIA=01/02/2024",
                    "NOTA=linha 1\nlinha 2; fim"}),
              "registros=1\n");
    // Fields not given stay empty, as the two adjacent semicolons after registro=2 show for
    // SELECIONADO.
    EXPECT_EQ(roda({"tabela-insere", db, "NOME=apto", "VALOR=1"}), "registros=2\n");
    // Sorted by VALOR, 1 comes before 2.5, so the second record is printed first.
    EXPECT_EQ(roda({"tabela-le", db, "--ordem", "VALOR"}),
              "campos=REG_NUM;SELECIONADO;NOME;VALOR;DIA;NOTA\nregistro=2;;apto;1;;\n"
              "registro=1;True;casa;2.5;01/02/2024;linha 1\\nlinha 2\\; fim\n");
    // Record 2 has an empty SELECIONADO, which does not count as TRUE, so only record 1 passes the
    // filter.
    EXPECT_EQ(roda({"tabela-le", db, "--filtro", "SELECIONADO = TRUE"}),
              "campos=REG_NUM;SELECIONADO;NOME;VALOR;DIA;NOTA\n"
              "registro=1;True;casa;2.5;01/02/2024;linha 1\\nlinha 2\\; fim\n");
    int codigo = 0;
    // The refusals are, in order: a text of 12 characters for the 8 of NOME, an unknown field in
    // an insert, an unknown field in a filter, and an unknown field type.
    for (const QStringList& ruim :
         {QStringList{"tabela-insere", db, "NOME=longo demais"}, QStringList{"tabela-insere", db, "FALTA=1"},
          QStringList{"tabela-le", db, "--filtro", "FALTA = 1"},
          QStringList{"tabela-cria", d.path(), "X", "A:desconhecido"}}) {
        EXPECT_TRUE(roda(ruim, &codigo).startsWith("erro=")) << ruim.join(' ').toStdString();
        EXPECT_NE(codigo, 0);
    }
}

} // namespace
