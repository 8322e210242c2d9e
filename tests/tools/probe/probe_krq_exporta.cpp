// The processor's exports and record reports from the shell: the view and record steps (krq-visao, krq-registros)
// first, in the order given, then the records in view written as the export commands and the report page write
// them.
#include "Probe.h"
#include "ProbeKrqVisao.h"

#include "base/core/ArquivoDeTroca.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "database_processor/core/ArquivoOrvanBD.h"
#include "database_processor/core/ExportacoesTexto.h"
#include "database_processor/core/ZqRelatorios.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/DocumentoRico.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/core/PaginaRelatorio.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Both commands open a database through probe::krq::Sessao, run the optional steps on it, then
// take a TVisaoDosRegistros of the result and pass it to the code that writes the output. Layout
// loading and report generation are shared between them. Messages gathered while opening and
// stepping are cleared before the writing starts, so those printed at the end belong to the output
// stage. Once the database is open, krq-exporta returns 0 and tells the outcome in its "resultado"
// line, while krq-relatorio returns 1 if its file could not be written.
void imprimeMensagens(const TGravadorMensagens& m) {
    for (const tPedidoMensagem& p : m.Mensagens) probe::saida("mensagem", QString(p.TextoSimples).simplified());
}

// The report layout of the processor's settings file in the program folder; the defaults when there is none.
TLayoutRelatorioBD leLayout(const QString& pasta) {
    TLayoutRelatorioBD layout;
    const QString arquivo = LocalizaArquivo(QDir(pasta).absolutePath() + QStringLiteral("/Vododo di Zuvav Erez.cnf"));
    // The test comes before the ini object is created; a missing file, or a folder of that name,
    // leaves the layout as constructed.
    if (!QFileInfo(arquivo).isFile()) return layout;
    TMemIniFile ini(arquivo);
    layout.Le(ini);
    return layout;
}

// The report page's document: the style's heading option, the page header and footer as the layout says.
bool escreveRelatorio(TRelatorioDeRegistros& r, DocumentoRico& d, bool tabela, bool amostra) {
    const TLayoutRelatorioBD& L = r.Layout();
    // The page mode is set before generating and has to agree with the generator chosen on the
    // next line.
    r.ModoDaPagina = tabela ? VistaTabela : VistaFichas;
    // The heading option comes from the part of the layout for the chosen style, while the page
    // header and footer options are common to both styles.
    return tabela ? r.GeraRelatorioTipoPlanilha(d, amostra, false, L.Tabela.IncluirCabecalho, L.IncluirCabecalho,
                                                L.IncluirRodape)
                  : r.GeraRelatorioDeFichas(d, amostra, false, L.Fichas.IncluirCabecalho, L.IncluirCabecalho,
                                            L.IncluirRodape);
}

int krqExporta(const QStringList& args) {
    // This list serves both the argument check and the usage text. A format added here also needs
    // a branch below, because the last else takes whatever is left and would write it as a
    // record-sheet document.
    static const QStringList formatos = {
        QStringLiteral("txt"),   QStringLiteral("csv"),        QStringLiteral("fichas"),    QStringLiteral("qv3"),
        QStringLiteral("troca"), QStringLiteral("doc-tabela"), QStringLiteral("doc-fichas")};
    if (args.size() < 4 || !formatos.contains(args[2])) {
        probe::saida("erro", QStringLiteral("uso: krq-exporta PASTA BANCO ") + formatos.join(QLatin1Char('|')) +
                                 QStringLiteral(" SAIDA [--notas TEXTO] [PASSO]..."));
        return 2;
    }
    const QString formato = args[2];
    QString saida = args[3];
    qsizetype inicio = 4;
    QString notas;
    bool temNotas = false;
    // The option is recognised only directly after SAIDA and with a value behind it; anywhere else
    // it stays among the arguments handed to the steps.
    if (inicio + 1 < args.size() && args[inicio] == QLatin1String("--notas")) {
        notas = args[inicio + 1];
        // Kept apart from the text so that an empty note given on purpose differs from no note;
        // the exchange format writes its own note only in the second case.
        temNotas = true;
        inicio += 2;
    }
    probe::krq::Sessao s;
    if (!s.Abre(args[0], args[1])) return 1;
    s.Passos(args, inicio);
    // Taken after the steps so that it reflects their sorting and filtering. The writers below
    // receive its address, so it must stay alive until they finish.
    const TVisaoDosRegistros v = s.VisaoDosRegistros();
    s.mensagens->Mensagens.clear();
    int resultado = 0;
    if (formato == QLatin1String("txt"))
        resultado = ExportaTabelaTXT(saida, &v);
    else if (formato == QLatin1String("csv"))
        resultado = ExportaTabelaCSV(saida, &v);
    else if (formato == QLatin1String("fichas"))
        resultado = ExportaFichasTXT(saida, &v);
    else if (formato == QLatin1String("qv3")) {
        TArquivoOrvanBD gravador;
        // Notes are cut to their first 255 characters; without --notas this format gets an empty
        // text.
        resultado = gravador.GravaDadosDaPlanilha(saida, v, notas.left(255));
    } else if (formato == QLatin1String("troca")) {
        // The exchange file has its own path, which replaces the SAIDA argument here and is
        // therefore the one shown in the "arquivo" line.
        saida = ArquivoDeTroca();
        if (!temNotas) {
            // The clock is read once, so the date and the time in the note belong to the same
            // moment even around midnight.
            const QDateTime agora = QDateTime::currentDateTime();
            notas = NotasDoEnvio(v.NomeDoBanco, agora.date().toString(QStringLiteral("dd/MM/yyyy")),
                                 agora.time().hour(), agora.time().minute());
        }
        // The bool is mapped to result constants so that "resultado" prints a number for this
        // format too.
        resultado = GravaArquivoDeTroca(v, notas.left(255)) ? ResultadoGravado : ResultadoNaoCriado;
        // The question after the hand-over is answered "Não. Vou ativar o Orvan Vivo depois": the file stays.
        if (resultado == ResultadoGravado) {
            // The answer has to be in place before ConcluiEnvio asks; assigning the list also
            // drops answers left over from earlier.
            s.mensagens->Respostas = {EnvioAtivarDepois};
            ConcluiEnvio(PerguntaAtivacaoDoOrvan(), QString());
        }
    } else {
        const TLayoutRelatorioBD layout = leLayout(args[0]);
        // The report configuration as the processor starts with it.
        const TConfiguracaoRelatorio configuracao;
        TRelatorioDeRegistros relatorio(configuracao, layout);
        relatorio.Visao = &v;
        DocumentoRico documento;
        escreveRelatorio(relatorio, documento, formato == QLatin1String("doc-tabela"), false);
        // Depends on storing the document alone: 1 when the file was written, otherwise 11 for the
        // table and 12 for the record sheets.
        resultado = documento.gravaArquivo(saida) ? 1 : (formato == QLatin1String("doc-tabela") ? 11 : 12);
    }
    probe::saida("resultado", QString::number(resultado));
    // This tests only that a file exists at the path, which a file from an earlier run also
    // satisfies; "resultado" is what tells how the writing went.
    probe::saida("arquivo", QFileInfo::exists(saida) ? QFileInfo(saida).absoluteFilePath() : QString());
    imprimeMensagens(*s.mensagens);
    return 0;
}

int krqRelatorio(const QStringList& args) {
    if (args.size() < 4 || (args[2] != QLatin1String("tabela") && args[2] != QLatin1String("fichas"))) {
        probe::saida("erro", QStringLiteral("uso: krq-relatorio PASTA BANCO tabela|fichas SAIDA.rtf [--amostra] "
                                            "[PASSO]..."));
        return 2;
    }
    const bool tabela = args[2] == QLatin1String("tabela");
    qsizetype inicio = 4;
    // The sample option counts only directly after SAIDA; the steps then start one argument later.
    const bool amostra = inicio < args.size() && args[inicio] == QLatin1String("--amostra");
    if (amostra) ++inicio;
    probe::krq::Sessao s;
    if (!s.Abre(args[0], args[1])) return 1;
    s.Passos(args, inicio);
    const TVisaoDosRegistros v = s.VisaoDosRegistros();
    s.mensagens->Mensagens.clear();
    const TLayoutRelatorioBD layout = leLayout(args[0]);
    const TConfiguracaoRelatorio configuracao;
    TRelatorioDeRegistros relatorio(configuracao, layout);
    relatorio.Visao = &v;
    DocumentoRico documento;
    // Has to come before the widths and sub-tables are read below, since those describe the report
    // generated last.
    escreveRelatorio(relatorio, documento, tabela, amostra);
    const bool gravado = documento.gravaArquivo(args[3]);
    // The table style reads the width kept by the generator, whereas for record sheets it is
    // worked out from the finished document.
    probe::saida("largura_util", QString::number(tabela ? relatorio.UltimaLarguraUtil
                                                        : TRelatorioDeRegistros::LarguraUtilDaPagina(documento)));
    // Visible fields are numbered from 1, in the output names as in the call.
    for (int c = 1; c <= v.CamposVisiveis(); ++c)
        probe::saida(("largura." + std::to_string(c)).c_str(), QString::number(relatorio.LarguraDaColunaEmTwips(c)));
    if (tabela) {
        int n = 0;
        for (const tSubTabela& e : relatorio.UltimasSubTabelas) {
            const std::vector<int> colunas = ColunasDaSubTabela(e);
            // A sub-table without columns is skipped before n grows, so the printed numbers have
            // no gaps: with the second of three empty, the lines are subtabela.1 and subtabela.2.
            if (colunas.empty()) continue;
            QStringList texto;
            for (int c : colunas) texto << QString::number(c);
            probe::saida(("subtabela." + std::to_string(++n)).c_str(), texto.join(QLatin1Char(',')));
        }
    }
    const int R = v.NumeroDeRegistros();
    // Worked out here from the size of the view, not counted in the document. A full report has
    // all R records; a sample has at most 15 in a table and 2 as sheets, or 0 for an empty view.
    // With R = 40 that gives 40, 15 and 2.
    const int registros = !amostra ? R : tabela ? std::min(15, R) : (R > 0 ? 2 : 0);
    probe::saida("registros", QString::number(registros));
    imprimeMensagens(*s.mensagens);
    // The measurements above are printed even when the file could not be stored; the error line
    // comes last.
    if (!gravado) probe::saida("erro", QStringLiteral("não foi possível gravar ") + args[3]);
    return gravado ? 0 : 1;
}

} // namespace

// The format names are written out again in this text and have to follow the list in krqExporta.
PROBE_COMANDO_GRAFICO("krq-exporta",
                      "PASTA BANCO txt|csv|fichas|qv3|troca|doc-tabela|doc-fichas SAIDA [--notas TEXTO] [PASSO]...",
                      krqExporta);
PROBE_COMANDO_GRAFICO("krq-relatorio", "PASTA BANCO tabela|fichas SAIDA.rtf [--amostra] [PASSO]...", krqRelatorio);
