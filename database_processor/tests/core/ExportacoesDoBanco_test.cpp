// The text exports of the records in view: a filtered, sorted view with a hidden column, memo line breaks, ";"
// and tabs in values and titles; the refusals; the interruption; the names and notices of the commands.
#include "database_processor/core/ExportacoesTexto.h"

#include "base/core/GravadorMensagens.h"
#include "database_processor/tests/core/VisaoDeTeste.h"
#include "platform/texto/Windows1252.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "tests/tools/AjudaDeTeste.h"

#include <QDir>
#include <QFile>

namespace {

// Holding the result in a namespace constant makes the registration run during static
// initialisation, before main starts any test.
const bool reinicio = ajuda_de_teste::RegistraReinicio([] { ReiniciaConversoes(); });

// The file's text (read as Windows-1252), as UTF-8 so that a failure shows it.
std::string Le(const QString& nome) {
    // Opening without the Text flag keeps "\r\n" as written, so the expected strings check the
    // line ends too. A file that can't be opened reads as an empty string, which matches none of
    // the texts expected here.
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? DeWindows1252(f.readAll()).toStdString() : std::string();
}
std::string U(const QString& t) { return t.toStdString(); }

// U+2026 has a byte of its own in Windows-1252 (0x85), so this title survives being written to the
// file and read back by Le.
const QString Area = QString::fromUtf8("Área") + QChar(0x2026) + "total";

TEST(ExportacoesDoBanco, TabelaEmTextoECsvUmaLinhaPorRegistro) {
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    const QString txt = banco.pasta.path() + "/dados.txt";
    const QString csv = banco.pasta.path() + "/dados.csv";
    ASSERT_EQ(ExportaTabelaTXT(txt, &banco.visao), ExportacaoGravada);
    ASSERT_EQ(ExportaTabelaCSV(csv, &banco.visao), ExportacaoGravada);
    // A tab is the separator, so a tab inside a value is written as "¬", while ";" stays. A memo's
    // line break becomes "_" to keep the record on one line, even at the end of the text ("fim_").
    // The first record has no Piscina, which leaves two tabs in a row and keeps the later columns
    // in place.
    EXPECT_EQ(
        Le(txt),
        U(Area + QString::fromUtf8("\tPreço\tDescrição\tNotas;obs\tEstado\tPiscina\tGaragem\tData\tCalc\r\n"
                                   "7\t3,00\tTab¬aqui\ta;b¬c\tOutro\t\t[ ] tem\t31/dez/2021\t2,0\r\n"
                                   "1.500\t2,50\tCasa; térrea\tlinha 1_linha 2\tBom\tSim\t[x] tem\t02/jan/2020\t3,0\r\n"
                                   "20\t2,00\tLote\tfim_\tBom\tSim\t[x] tem\t04/jul/1999\t1,0\r\n")));
    // Here ";" separates, and nothing is quoted: a ";" in a value or a title turns into a comma,
    // so "Notas;obs" is headed "Notas,obs". Tabs still become "¬", and decimal commas are left
    // alone.
    EXPECT_EQ(Le(csv),
              U(Area + QString::fromUtf8(";Preço;Descrição;Notas,obs;Estado;Piscina;Garagem;Data;Calc\r\n"
                                         "7;3,00;Tab¬aqui;a,b¬c;Outro;;[ ] tem;31/dez/2021;2,0\r\n"
                                         "1.500;2,50;Casa, térrea;linha 1_linha 2;Bom;Sim;[x] tem;02/jan/2020;3,0\r\n"
                                         "20;2,00;Lote;fim_;Bom;Sim;[x] tem;04/jul/1999;1,0\r\n")));
    // Success raises no message. The recorder sees one progress per file, titled with the bare
    // file name, and the folder goes to the information line with a closing separator.
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(gravador.ProgressosIniciados, (QStringList{"Gravando dados.txt", "Gravando dados.csv"}));
    EXPECT_EQ(gravador.InformacoesDeProgresso.first(),
              "Pasta: " + QDir::toNativeSeparators(banco.pasta.path()) + QDir::separator());
    EXPECT_EQ(gravador.ProgressosFinalizados, 2);
}

TEST(ExportacoesDoBanco, FichasEmTextoUmBlocoPorRegistro) {
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    banco.visao.Colunas.resize(4); // up to the memo
    const QString nome = banco.pasta.path() + "/fichas.csv";
    ASSERT_EQ(ExportaFichasTXT(nome, &banco.visao), ExportacaoGravada);
    // With four columns the file opens with a line of three tabs. Each field then takes a line of
    // title, tab and value, and two blank lines close the record. Unlike in the table, a memo
    // break stays a break: a blank, "\r\n" and a tab put the next line under the value, so a final
    // break leaves a line with only a tab. The .csv name doesn't change the separator.
    EXPECT_EQ(Le(nome),
              U("\t\t\t\r\n" + Area +
                QString::fromUtf8("\t7\r\nPreço\t3,00\r\nDescrição\tTab¬aqui\r\nNotas;obs\ta;b¬c\r\n\r\n\r\n") + Area +
                QString::fromUtf8("\t1.500\r\nPreço\t2,50\r\nDescrição\tCasa; térrea\r\n"
                                  "Notas;obs\tlinha 1 \r\n\tlinha 2\r\n\r\n\r\n") +
                Area +
                QString::fromUtf8("\t20\r\nPreço\t2,00\r\nDescrição\tLote\r\nNotas;obs\tfim \r\n\t\r\n\r\n\r\n")));
    EXPECT_TRUE(gravador.InformacoesDeProgresso.first().endsWith("\r\nFichas de dados..."));
}

TEST(ExportacoesDoBanco, NumeroEDataVaziosSaoCelulasVazias) {
    TBancoDeTeste banco;
    // Record 2 has neither a number nor a date; it is filtered out of the fixture's view.
    banco.visao.Registros = {1};
    // The arguments are column, then row, counted as in a grid: column 0 numbers the rows and row
    // 0 is the heading, so the first field of the first record in view is (1, 1) and the corner
    // (0, 0) is blank.
    EXPECT_EQ(TextoDaCelulaDaTabela(banco.visao, 1, 1), "");
    EXPECT_EQ(TextoDaCelulaDaTabela(banco.visao, 8, 1), "");
    EXPECT_EQ(TextoDaCelulaDaTabela(banco.visao, 2, 1), "1,00");
    // An unticked box isn't an empty cell: it gives its mark followed by the caption.
    EXPECT_EQ(TextoDaCelulaDaTabela(banco.visao, 7, 1), QString(CodigoDesmarcado) + " tem");
    EXPECT_EQ(TextoDaCelulaDaTabela(banco.visao, 0, 1), "1");
    EXPECT_EQ(TextoDaCelulaDaTabela(banco.visao, 0, 0), "");
}

TEST(ExportacoesDoBanco, RecusasEArquivoQueNaoPodeSerCriado) {
    const QString aviso = "Por favor, selecione um banco de dados para gerar o arquivo texto com a tabela de dados.";
    struct tCaso {
        const char* nome;
        std::function<void(TVisaoDosRegistros&)> altera;
        QStringList mensagens;
    };
    // When the view has a table but nothing to show, its own reason comes first and the general
    // request to select a database follows. Without a table only the general request appears. The
    // order counts, as the lists are compared whole.
    const tCaso casos[] = {
        {"sem tabela", [](TVisaoDosRegistros& v) { v.Tabela = nullptr; }, {aviso}},
        {"sem registros", [](TVisaoDosRegistros& v) { v.Registros.clear(); }, {MensagemTabelaVazia(), aviso}},
        {"colunas ocultas", [](TVisaoDosRegistros& v) { v.Colunas.clear(); }, {MensagemSemColunasVisiveis(), aviso}},
    };
    using Exportador = int (*)(const QString&, const TVisaoDosRegistros*);
    for (Exportador exporta :
         {Exportador(ExportaTabelaTXT), Exportador(ExportaTabelaCSV), Exportador(ExportaFichasTXT)}) {
        for (const tCaso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            TGravadorMensagens gravador;
            // Each case spoils the view it is given, so the next one needs a new fixture.
            TBancoDeTeste banco;
            caso.altera(banco.visao);
            const QString nome = banco.pasta.path() + "/x.txt";
            EXPECT_EQ(exporta(nome, &banco.visao), ExportacaoNaoGravada);
            EXPECT_EQ(gravador.Textos(), caso.mensagens);
            EXPECT_FALSE(QFile::exists(nome));
        }
        TGravadorMensagens gravador;
        TBancoDeTeste banco;
        // The folder "falta" doesn't exist and the export doesn't create it. The result code is
        // the same as for a refusal; only the message, with the reason and the full path, tells
        // the two apart.
        const QString nome = banco.pasta.path() + "/falta/x.txt";
        EXPECT_EQ(exporta(nome, &banco.visao), ExportacaoNaoGravada);
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_EQ(gravador.Mensagens[0].TextoSimples,
                  "Ocorreu uma falha ao tentar gravar o arquivo (Diretório (pasta) não encontrado(a)):\r\n" + nome +
                      "\r\nPor favor, verifique se o arquivo pode ser gravado na pasta selecionada ou se o arquivo "
                      "está em uso por outro programa.");
    }
    EXPECT_EQ(MotivoDoErroES(5), "Acesso negado ao arquivo");
    EXPECT_EQ(MotivoDoErroES(7), "Falha de leitura não especificada.");
}

TEST(ExportacoesDoBanco, InterrupcaoGuardaOQueFoiGravado) {
    TGravadorMensagens gravador;
    // The request to stop stands before the export begins, yet the heading and the first of the
    // three records are written: the file keeps whole lines, and the progress is still closed.
    gravador.Interromper = true;
    TBancoDeTeste banco;
    banco.visao.Colunas.resize(1);
    const QString nome = banco.pasta.path() + "/parte.txt";
    EXPECT_EQ(ExportaTabelaTXT(nome, &banco.visao), ExportacaoInterrompida);
    EXPECT_EQ(Le(nome), U(Area + "\r\n7\r\n"));
    EXPECT_EQ(gravador.ProgressosFinalizados, 1);
}

TEST(ExportacoesDoBanco, NomesDosArquivosDosComandos) {
    struct tCaso {
        QString obtido, esperado;
    };
    // The number picks the extension. A table's ".doc" gives way to the chosen one, but for sheets
    // "fichas.doc" with 3 becomes "fichas.doc.txt", while "fichas.txt" with 1 becomes
    // "fichas.doc". The dot in the folder "/p.d" isn't taken for the start of an extension.
    const tCaso casos[] = {
        {NomeDaExportacaoDeTabelaTexto("/p/dados.txt", 2), "/p/dados.csv"},
        {NomeDaExportacaoDeTabelaTexto("/p/dados", 1), "/p/dados.txt"},
        {NomeDaExportacaoDeTabelaWord("/p/tabela.doc", 3), "/p/tabela.txt"},
        {NomeDaExportacaoDeTabelaWord("/p/tabela", 2), "/p/tabela.rtf"},
        {NomeDaExportacaoDeFichasWord("/p/fichas", 3), "/p/fichas.txt"},
        {NomeDaExportacaoDeFichasWord("/p/fichas.doc", 3), "/p/fichas.doc.txt"},
        {NomeDaExportacaoDeFichasWord("/p/fichas.doc", 4), "/p/fichas.doc.csv"},
        {NomeDaExportacaoDeFichasWord("/p/fichas.txt", 1), "/p/fichas.doc"},
        {NomeDaExportacaoDeFichasWord("/p.d/fichas", 2), "/p.d/fichas.rtf"},
    };
    for (const tCaso& c : casos) EXPECT_EQ(c.obtido, c.esperado);
    // An extension without a folder key of its own gives an empty string.
    EXPECT_EQ(ChaveDaPastaDaExtensao("qv3"), "Qv3");
    EXPECT_EQ(ChaveDaPastaDaExtensao("csv"), "");
}

TEST(ExportacoesDoBanco, AvisosDoResultado) {
    const QString pasta = QDir::toNativeSeparators("/p") + QDir::separator();
    struct tCaso {
        int codigo;
        bool mostra;
        const char* titulo;
        int iconeTexto, iconeTitulo;
    };
    // Code 11 asks for no notice, and its title and icons stay empty. Codes 1, 5 and 4 share a
    // title but differ in icons, so the icons must be checked for each code.
    const tCaso casos[] = {
        {0, true, " Erro de gravação de arquivo ", 10, 4},
        {1, true, " Gravação de arquivo ", 14, 7},
        {5, true, " Gravação de arquivo ", 14, 1},
        {4, true, " Gravação de arquivo ", 10, 4},
        {11, false, "", 0, 0},
    };
    for (const tCaso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const tAvisoDeExportacao a = AvisoDoResultadoDaExportacao("/p/d.txt", c.codigo);
        EXPECT_EQ(a.Mostrar, c.mostra);
        EXPECT_EQ(a.Titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(a.IconeTexto, c.iconeTexto);
        EXPECT_EQ(a.IconeTitulo, c.iconeTitulo);
    }
    // The path is split: the bare file name goes on the first line and the folder, with native
    // separators and a closing one, on the second.
    EXPECT_EQ(AvisoDoResultadoDaExportacao("/p/d.txt", 1).Texto,
              "\r\n   Arquivo texto  d.txt   \r\n\r\n   Gravado com sucesso na pasta " + pasta + "   \r\n");
}

} // namespace
