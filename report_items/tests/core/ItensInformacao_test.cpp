/*
 * Checks the text that the project information item and the technical summary item put into a
 * report, and how the first keeps its settings. A test prepares the state, context and settings
 * held by the fixture, makes an item, starts the report with IniciaLaudo, writes it with
 * EscreveItem and compares what stands under a bookmark. The bookmark is the item's code plus a
 * suffix: LDTA~CT for the content, LDTA~CC for the comments. Whatever the text depends on, such as
 * the date, the file name or the links, has to be in place before the write.
 */
#include "AmbienteItens.h"
#include "report_items/core/ItensInformacao.h"
#include "tests/tools/DataDeHojeFixa.h"
#include "tests/tools/MensagensCriticas.h"

#include <QFile>
#include <functional>
#include <memory>
#include <vector>

namespace {

using ItensInformacao = AmbienteItens;

// Tests that compare weekday or month names call this first, so that the expected Portuguese words
// do not depend on the language of the machine that runs them.
void NomesPortugueses() { DefineNomesEmPortugues(FormatoRegional()); }

// The second argument picks the form: 0 is the date in figures, 1 is day and month without the
// year, 2 is day, month and year in words. The third asks for the weekday; where no weekday is
// written, the text begins with "em" instead.
TEST_F(ItensInformacao, DataDoLaudoNosTresFormatos) {
    NomesPortugueses();
    // The two dates are a real Monday and the Sunday before it, so a weekday that is off by one
    // shows up.
    const QDate segunda(2026, 3, 2), domingo(2026, 3, 1);
    EXPECT_EQ(TextoDataDoLaudo(segunda, 0, true), QStringLiteral("segunda-feira, 2/3/2026"));
    EXPECT_EQ(TextoDataDoLaudo(domingo, 1, true), QStringLiteral("domingo, 1 de março"));
    // The long form never names the weekday.
    EXPECT_EQ(TextoDataDoLaudo(segunda, 2, true), QStringLiteral("em 2 de março de 2026"));
    EXPECT_EQ(TextoDataDoLaudo(segunda, 0, false), QStringLiteral("em 2/3/2026"));
}

// The last argument of EscreveItem is 1 here and 0 in the next test, and the first line of the
// content changes with it: evaluation by factors here, inferential statistics there.
TEST_F(ItensInformacao, ConteudoNoModoDescritivoSemArquivoGravado) {
    NomesPortugueses();
    // Fixes today's date, which the "Laudo elaborado" line prints; without it the expected text
    // would hold on one day only.
    const TDataDeHojeFixa hoje(QDate(2026, 3, 2));
    // The name alone does not count as a saved project: the expected text still says that the
    // project has not been written to a data file.
    estado.NomeDoArquivoAtual = QStringLiteral("Planilha .Qv3");
    contexto.NormaSelecionada = [] { return QStringLiteral("Norma de teste"); };
    auto item = NovoItem<TIL_InfoUsuario>(contexto);
    // The expected text has no line for the program or the active user, so both options are turned
    // off.
    item->NomeDoPrograma = false;
    item->NomeDoUsuarioAtivo = false;
    IniciaLaudo();
    EscreveItem(*item, 1, 0, 1);
    EXPECT_EQ(TextoDe(QStringLiteral("LDTA~CT")),
              QStringLiteral("\rAvaliação por estatística com homogeneização por fatores. \r\rLaudo elaborado segunda-"
                             "feira, 2/3/2026 \rEste projeto ainda não foi gravado em um arquivo de dados.  \r"));
    EXPECT_EQ(TextoDe(QStringLiteral("LDTA~CC")),
              QStringLiteral("\rEste relatório foi elaborado segundo os critérios definidos em \"Norma de teste\" \r"));
}

TEST_F(ItensInformacao, ArquivoGravadoComSuaData) {
    // The file lies in the fixture's folder and really exists, since the item is to print its
    // modification date.
    const QString arquivo = pasta.filePath(QStringLiteral("amostra.Qv3"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // The file is closed and opened again before its time is set. QFile buffers writes, so a flush
    // after setFileTime could replace the chosen time with the current one; opened for reading, it
    // has nothing left to flush.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2025, 7, 9), QTime(10, 0)), QFileDevice::FileModificationTime));
    f.close();
    estado.NomeDoArquivoAtual = arquivo;
    auto item = NovoItem<TIL_InfoUsuario>(contexto);
    // With the report date off, the test needs neither a fixed today nor Portuguese names. What
    // remains is the data file and its date, which is padded to two digits (09/07/2025), unlike
    // the report date (2/3/2026).
    item->NomeDoPrograma = item->NomeDoUsuarioAtivo = item->DataDoLaudo = item->IncluirComentarios = false;
    IniciaLaudo();
    EscreveItem(*item, 1, 0, 0);
    EXPECT_EQ(TextoDe(QStringLiteral("LDTA~CT")), QStringLiteral("\rAvaliação por estatística inferencial. \r\r"
                                                                 "Arquivo de dados: ") +
                                                      arquivo + QStringLiteral(" \rArquivo gravado em: 09/07/2025 \r"));
}

// A report written before its project was saved: once the file exists, only the data file lines are written
// again; the lines before them (the report's date among them) and the comments stay as written, and lines that
// already name the file and its date are left alone.
TEST_F(ItensInformacao, LinhasDoArquivoReescritasSozinhas) {
    NomesPortugueses();
    const TDataDeHojeFixa hoje(QDate(2026, 3, 2));
    contexto.NormaSelecionada = [] { return QStringLiteral("Norma de teste"); };
    const QString arquivo = pasta.filePath(QStringLiteral("amostra.Qv3"));
    estado.NomeDoArquivoAtual = arquivo;
    // Runs with and without the comments, because the rewrite has to find the data file lines in
    // both layouts.
    for (const bool comentarios : {true, false}) {
        SCOPED_TRACE(comentarios);
        // The first pass leaves the file on disk; the second has to start from an unsaved project
        // again.
        QFile::remove(arquivo);
        auto item = NovoItem<TIL_InfoUsuario>(contexto);
        item->NomeDoPrograma = item->NomeDoUsuarioAtivo = false;
        item->IncluirComentarios = comentarios;
        doc.limpa();
        IniciaLaudo();
        EscreveItem(*item, 1, 1, 0);
        // The three texts are kept as they stand before the file exists, to prove later that the
        // rewrite touched the end of the content and nothing else.
        const QString conteudo = TextoDe(QStringLiteral("LDTA~CT"));
        const QString comentario = TextoDe(QStringLiteral("LDTA~CC"));
        const QString fim = TextoDe(QStringLiteral("LDTA~FX"));
        const QString naoGravado = QStringLiteral("Este projeto ainda não foi gravado em um arquivo de dados.  \r");
        ASSERT_TRUE(conteudo.endsWith(naoGravado)) << conteudo.toStdString();
        // The editor is attached after the first write and before the item is asked about its
        // state in the document. It is detached again at the end of the pass.
        item->Editor = editor.get();
        // While the file is missing, the sentence about the unsaved project is still true, so the
        // item is not out of date.
        EXPECT_FALSE(item->EstaDesatualizado());

        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 3, 4), QTime(10, 0)), QFileDevice::FileModificationTime));
        f.close();
        EXPECT_TRUE(item->EstaDesatualizado());
        ASSERT_TRUE(item->ReescreveArquivoDeDados());
        // The expected content is the old one with the unsaved sentence cut from its end and the
        // two file lines put in its place.
        EXPECT_EQ(TextoDe(QStringLiteral("LDTA~CT")), conteudo.left(conteudo.size() - naoGravado.size()) +
                                                          QStringLiteral("Arquivo de dados: ") + arquivo +
                                                          QStringLiteral(" \rArquivo gravado em: 04/03/2026 \r"));
        EXPECT_EQ(TextoDe(QStringLiteral("LDTA~CC")), comentario);
        EXPECT_EQ(TextoDe(QStringLiteral("LDTA~FX")), fim);
        // Once rewritten, the item must stop reporting itself as out of date, or it would be
        // written again without end.
        EXPECT_FALSE(item->EstaDesatualizado());
        item->Editor = nullptr;
    }
}

// The three values differ from those of a new item, so reading them back proves that they were
// stored and not left at their defaults.
TEST_F(ItensInformacao, OpcaoDoComputadorTemChavePropria) {
    auto item = NovoItem<TIL_InfoUsuario>(contexto);
    item->NomeDoComputadorAtivo = true;
    item->NomeDoArquivo = false;
    item->FormatoDaData = 2;
    item->GravaConfiguracoes();
    // The fallback passed here is true and the one below is 0, so a missing key fails the test
    // instead of passing for the stored value.
    EXPECT_FALSE(ini->ReadBool(QStringLiteral("LDTA~I"), QStringLiteral("XINA"), true));
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LDTA~I"), QStringLiteral("XIDMA"), 0), 2);
    auto lido = NovoItem<TIL_InfoUsuario>(contexto);
    lido->LeConfiguracoes();
    EXPECT_TRUE(lido->NomeDoComputadorAtivo);
    EXPECT_FALSE(lido->NomeDoArquivo);
    EXPECT_EQ(lido->FormatoDaData, 2);

    // Settings written before the computer option had a key of its own: XINA is the data-file option, the
    // computer option keeps its default, and a stored date format 3 reads as figures.
    ini->EraseSection(QStringLiteral("LDTA~I"));
    ini->WriteBool(QStringLiteral("LDTA~I"), QStringLiteral("XINA"), true);
    ini->WriteInteger(QStringLiteral("LDTA~I"), QStringLiteral("XIDMA"), 3);
    auto antigo = NovoItem<TIL_InfoUsuario>(contexto);
    antigo->LeConfiguracoes();
    EXPECT_TRUE(antigo->NomeDoArquivo);
    EXPECT_FALSE(antigo->NomeDoComputadorAtivo);
    EXPECT_EQ(antigo->FormatoDaData, 0);
}

// A running program installs every link its items read; one it leaves out is reported by its name (and the item
// still writes what it can), so a start-up that forgets one fails its tests instead of writing a quiet blank.
TEST_F(ItensInformacao, LigacaoQueOProgramaNaoInstalouEReportada) {
    // One link to leave out: the name expected in the critical message, a function that clears the
    // link, and one that creates an item that reads it.
    struct tCaso {
        const char* ligacao;
        std::function<void(tContextoDosItens&)> retira;
        std::function<std::unique_ptr<tItemLaudo>(tContextoDosItens&)> cria;
    };
    const std::vector<tCaso> casos{
        {"itens.NormaSelecionada", [](tContextoDosItens& c) { c.NormaSelecionada = {}; },
         [](tContextoDosItens& c) { return CriaItem(1, c); }},
    };
    for (const tCaso& caso : casos) {
        SCOPED_TRACE(caso.ligacao);
        // All links are installed again before one is removed, so that a case is not affected by
        // what the case before it took away.
        LigaContextoDosItensDeTeste(contexto);
        caso.retira(contexto);
        auto item = caso.cria(contexto);
        ASSERT_NE(item, nullptr);
        doc.limpa();
        IniciaLaudo();
        // Has to exist before the write, because the message is raised while the item is being
        // written.
        EsperaMensagemCritica espera(QString::fromLatin1(caso.ligacao));
        EscreveItem(*item, 1, 0);
    }
}

TEST_F(ItensInformacao, ResumoTecnicoEmBrancoOuCopiado) {
    // A reference, not a copy: text inserted below through the cursor reaches the summary that the
    // item reads.
    DocumentoRico& resumo = estado.ConfiguracaoRelatorio.ResumoTecnico;
    auto item = NovoItem<TIL_ResumoTecnico>(contexto);
    IniciaLaudo();
    EscreveItem(*item, 1, 0);
    const QList<Trecho> t = TrechosDe(QStringLiteral("LTRT~CT"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].texto, QStringLiteral("<< Resumo técnico em branco >>"));
    EXPECT_EQ(t[0].formato.foreground().color(), QColor(255, 0, 0));

    QTextCursor c(resumo.corpo());
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Imóvel urbano"), negrito);
    // Explicit empty formats keep the bold of the first paragraph from carrying over into the
    // second, which the last check relies on.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(QStringLiteral("segunda linha"), QTextCharFormat());
    // The same item is written again in place, and the red placeholder has to give way to the
    // copied text with its formatting.
    item->Escreve();
    EXPECT_EQ(TextoDe(QStringLiteral("LTRT~CT")), QStringLiteral("\rImóvel urbano\rsegunda linha"));
    const QList<Trecho> copiado = TrechosDe(QStringLiteral("LTRT~CT"));
    ASSERT_GE(copiado.size(), 2);
    EXPECT_EQ(copiado[0].texto, QStringLiteral("Imóvel urbano"));
    EXPECT_TRUE(copiado[0].formato.fontWeight() >= QFont::Bold);
    EXPECT_FALSE(copiado[1].formato.fontWeight() >= QFont::Bold);
}

// CriaItem maps a type number to an item whose code, article and titles are already filled in. A
// number without a type gives a null pointer, so a caller has to test the result.
TEST_F(ItensInformacao, TabelaDosDoisTipos) {
    auto info = CriaItem(1, contexto);
    auto resumo = CriaItem(2, contexto);
    ASSERT_TRUE(info && resumo);
    EXPECT_EQ(info->Codigo, QStringLiteral("LDTA~"));
    EXPECT_EQ(info->Causas, 256);
    EXPECT_EQ(info->Artigo, QStringLiteral("as"));
    EXPECT_EQ(resumo->Codigo, QStringLiteral("LTRT~"));
    EXPECT_EQ(resumo->Causas, 128);
    EXPECT_EQ(resumo->TituloD, QStringLiteral("Resumo técnico"));
    EXPECT_EQ(CriaItem(39, contexto), nullptr);
}

} // namespace
