// The processor window's exports: the records in view handed to the statistics program, written as text files,
// Word files and statistics files, and printed, through the headless writers.
#include "database_processor/ui/ExportacoesDoKRQ.h"

#include "base/core/Conversoes.h"
#include "base/ui/PopMessageDialogs.h"
#include "database_processor/core/ArquivoOrvanBD.h"
#include "database_processor/core/ExportacoesTexto.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_processor/core/ZqRelatorios.h"
#include "database_processor/ui/RelogioDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/RelatoriosDoKRQ.h"
#include "database_processor/ui/ZQImprimeItem.h"
#include "base/core/Fonte.h"
#include "base/core/Servicos.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ZunoDialogs.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "platform/processos/Sistema.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The file exports share one path: a dialog gives the name and type, the record being edited is
// concluded, a view of the records is taken, a writer runs on it and its result code decides the
// message. Word and RTF output differs in that the report page is brought up to date and its
// document saved, instead of a writer reading the view. Concluding the edit comes before taking
// the view, so that the output holds what was typed. Folders used are remembered in
// ArquivoConfiguracaoBancos, which may be null; the code then works with defaults and remembers
// nothing.
QString PastaDoArquivo(const QString& arquivo) { return QFileInfo(arquivo).absolutePath(); }

} // namespace

TExportacoesDoKRQ::TExportacoesDoKRQ(IJanelaDasExportacoes& Janela, QWidget& JanelaNaTela,
                                     const TControlesDoKRQ& Controles,
                                     const std::array<QAction*, NumeroDeComandosKRQ>& Acoes,
                                     const TTabelaParadox& Tabela, const QString& PastaDosDados,
                                     const QString& PastaDoOrvan)
    : janela_(Janela), janelaNaTela_(JanelaNaTela), c_(Controles), acoes_(Acoes), tabela_(Tabela),
      pastaDosDados_(PastaDosDados), pastaDoOrvan_(PastaDoOrvan) {}

// Sends the view by way of an exchange file: the notes are built first, the file is written with
// them, and only after a successful write is the user asked how to activate the other program.
void TExportacoesDoKRQ::ActExportaOrvanExecute() {
    if (!janela_.ConcluiRegistroEmEdicao()) return;
    const TVisaoDosRegistros v = janela_.VisaoDosRegistros();
    const TRelogioDoKRQ& relogio = janela_.RelogioDaBarra();
    const QTime hora = QTime::currentTime();
    // Hour and minute fall back to the system clock separately, each when the bar's clock gives a
    // negative value. At 14:05 with both at -1, the notes get 14 and 5. A missing date label gives
    // an empty date.
    const QString notas = NotasDoEnvio(v.NomeDoBanco, c_.LabelData ? c_.LabelData->text() : QString(),
                                       relogio.Hora() >= 0 ? relogio.Hora() : hora.hour(),
                                       relogio.Minuto() >= 0 ? relogio.Minuto() : hora.minute());
    if (!GravaArquivoDeTroca(v, notas)) return;
    // The notice sits halfway across and a third of the way down the window: an 800 by 600 window
    // gives the inner point (400, 200), then turned into screen coordinates.
    const QPoint ponto = janelaNaTela_.mapToGlobal(QPoint(janelaNaTela_.width() / 2, janelaNaTela_.height() / 3));
    MostraMensagemPopup(ponto, QString(), QStringLiteral("     Tudo certo!     \r\n"), 7, 3000);
    ConcluiEnvio(PerguntaAtivacaoDoOrvan(), pastaDoOrvan_);
}

namespace {

// The save dialog of the text exports: the chosen file and the index of the chosen type (from 1); empty when
// cancelled.
QString EscolheArquivo(QWidget* dono, const QString& pasta, const QString& proposto, const QStringList& tipos,
                       int& tipo) {
    QFileDialog dialogo(dono);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters(tipos);
    dialogo.setDirectory(pasta);
    dialogo.selectFile(proposto);
    if (Servicos().ExecutaModal(dialogo) != mrOk || dialogo.selectedFiles().isEmpty()) return {};
    // The position in the filter list becomes a type counted from 1: with text and CSV offered in
    // that order, choosing CSV gives index 1 and so type 2. On cancel the function returns earlier
    // and tipo keeps the caller's value.
    tipo = int(dialogo.nameFilters().indexOf(dialogo.selectedNameFilter())) + 1;
    return dialogo.selectedFiles().first();
}

// Ends a text export. The folder is remembered only when the code says the file was written, while
// the message depends on AvisoDoResultadoDaExportacao, which may decide that nothing is shown.
void InformaResultado(QWidget* dono, const QString& arquivo, int codigo) {
    if (codigo == ExportacaoGravada && ArquivoConfiguracaoBancos)
        ArquivoConfiguracaoBancos->WriteString(QStringLiteral("Diretorios"), QStringLiteral("Txt"),
                                               PastaDoArquivo(arquivo));
    const tAvisoDeExportacao a = AvisoDoResultadoDaExportacao(arquivo, codigo);
    if (!a.Mostrar) return;
    const QPoint ponto = dono->mapToGlobal(QPoint(dono->width() / 3, dono->height() / 3));
    MostraMensagemPopupEm(ponto, a.Titulo, a.Texto, uint8_t(a.IconeTexto), uint8_t(a.IconeTitulo), 10000);
}

} // namespace

void TExportacoesDoKRQ::ActExportaPlanilhaTXTExecute() {
    if (!tabela_.Aberta()) return;
    // The dialog opens in the folder kept under PathImp; the data folder serves when that key is
    // absent or there is no configuration file.
    const QString inicial = ArquivoConfiguracaoBancos
                                ? ArquivoConfiguracaoBancos->ReadString(QStringLiteral("OrvanVIZI"),
                                                                        QStringLiteral("PathImp"), pastaDosDados_)
                                : pastaDosDados_;
    int tipo = 1;
    const QString escolhido =
        EscolheArquivo(&janelaNaTela_, inicial, QStringLiteral("Dados de ") + c_.LNomebancoDeDados->text(),
                       {QStringLiteral("Arquivos Texto (*.txt)"), QStringLiteral("Arquivos CSV (*.csv)")}, tipo);
    // A dialog given up stores nothing: what is being typed is stored once the file is chosen.
    if (escolhido.isEmpty() || !janela_.ConcluiRegistroEmEdicao()) return;
    // The writer and the message use the name worked out from the chosen type, not the raw one
    // from the dialog. The view is taken after the edit is concluded, and must live until the
    // writer returns because it is passed by address.
    const QString arquivo = NomeDaExportacaoDeTabelaTexto(escolhido, tipo);
    const TVisaoDosRegistros v = janela_.VisaoDosRegistros();
    const int r = tipo == 2 ? ExportaTabelaCSV(arquivo, &v) : ExportaTabelaTXT(arquivo, &v);
    InformaResultado(&janelaNaTela_, arquivo, r);
    // PathImp takes the chosen folder whatever r is, unlike the Txt folder in InformaResultado,
    // which needs a successful write.
    if (ArquivoConfiguracaoBancos)
        ArquivoConfiguracaoBancos->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"),
                                               PastaDoArquivo(escolhido));
}

// Same steps as the table export, but it starts in the data folder and has one writer for both
// types: here the type only shapes the file name, and ExportaFichasTXT receives nothing but that
// name and the view.
void TExportacoesDoKRQ::ActExportaFichaTXTExecute() {
    if (!tabela_.Aberta()) return;
    int tipo = 1;
    const QString escolhido =
        EscolheArquivo(&janelaNaTela_, pastaDosDados_, QStringLiteral("Fichas de ") + c_.LNomebancoDeDados->text(),
                       {QStringLiteral("Arquivos Texto (*.txt)"), QStringLiteral("Arquivos CSV (*.csv)")}, tipo);
    if (escolhido.isEmpty() || !janela_.ConcluiRegistroEmEdicao()) return;
    const QString arquivo = NomeDaExportacaoDeTabelaTexto(escolhido, tipo);
    const TVisaoDosRegistros v = janela_.VisaoDosRegistros();
    InformaResultado(&janelaNaTela_, arquivo, ExportaFichasTXT(arquivo, &v));
}

namespace {

// Without a configuration file the caller's default comes back, so callers need no null test of
// their own.
QString LePasta(const QString& Secao, const QString& Chave, const QString& Padrao) {
    return ArquivoConfiguracaoBancos ? ArquivoConfiguracaoBancos->ReadString(Secao, Chave, Padrao) : Padrao;
}

void GravaPasta(const QString& Secao, const QString& Chave, const QString& Pasta) {
    if (ArquivoConfiguracaoBancos) ArquivoConfiguracaoBancos->WriteString(Secao, Chave, Pasta);
}

// The folder above the program folder, where the Word exports start by default.
QString PastaAcimaDoPrograma() { return QDir::cleanPath(PastaDoPrograma() + QStringLiteral("/..")); }

// The save dialog of the Word exports: the chosen file and the type (from 1); empty when cancelled. The command
// asks itself before a file is written over, once the extension of the type is in place.
QString EscolheArquivoWord(QWidget* dono, const QString& pasta, const QString& proposto, const QString& filtro,
                           int& tipo) {
    QFileDialog dialogo(dono);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own overwrite question would be about the name as typed, before the type's extension is
    // settled, so it could ask about the wrong file. EscolheArquivoDaExportacaoWord asks instead.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList tipos = TFArquivos::FiltrosDoDialogo(filtro);
    dialogo.setNameFilters(tipos);
    dialogo.setDirectory(pasta);
    dialogo.selectFile(proposto);
    // Another type starts in the folder last used for files of its kind.
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
        // Cuts the extension out of the filter's last pattern: a filter ending in (*.rtf) leaves
        // "rtf)" after the "*." and then "rtf" once cut at the bracket. A filter with no pattern,
        // or an extension with no folder key, leaves the dialog where it is.
        const qsizetype ponto = filtro.lastIndexOf(QStringLiteral("*."));
        const QString chave =
            ponto < 0 ? QString() : ChaveDaPastaDaExtensao(filtro.mid(ponto + 2).section(QLatin1Char(')'), 0, 0));
        if (!chave.isEmpty()) dialogo.setDirectory(LePasta(QStringLiteral("Diretorios"), chave, PastaDoPrograma()));
    });
    if (Servicos().ExecutaModal(dialogo) != mrOk || dialogo.selectedFiles().isEmpty()) return {};
    tipo = int(dialogo.nameFilters().indexOf(dialogo.selectedNameFilter())) + 1;
    // A selected filter missing from the list gives index -1 and so type 0; it is raised to 1, the
    // first type, since callers count types from 1.
    if (tipo < 1) tipo = 1;
    return dialogo.selectedFiles().first();
}

// Success is a passing notice centred on the report's editor, while a failure is a message box
// naming the file, so that the user can see which one could not be written.
void InformaGravacaoWord(EditorRico* editor, const QString& arquivo, bool gravado) {
    if (gravado) {
        const QPoint centro = editor->mapToGlobal(editor->rect().center());
        MostraMensagemPopup(centro, QString(), QStringLiteral("     Arquivo gravado com sucesso!     \r\n"), 13, 2500);
        return;
    }
    Servicos().MensagemDlg(QStringLiteral("   Não foi possível gravar o arquivo:\r\n[") + arquivo +
                               QStringLiteral("]\r\n\r\n   Verifique se o arquivo está sendo usado por outro programa "
                                              "ou se o diretório está protegido  "),
                           mtError, mbOK);
}

} // namespace

// Returns 1 when the file was written and 11 when saving failed. The mode must be set before
// PoeRelatorioEmDia, or the document would be brought up to date in the style it had before. The
// page stays in table style afterwards.
int TExportacoesDoKRQ::ExportaRelatorioDeTabela(const QString& Arquivo) {
    // The page takes the table style (which makes it stale when it showed the cards) and is written now when
    // stale, whether it shows or not.
    c_.AbaRelatorio->DefineModo(VistaTabela);
    janela_.PoeRelatorioEmDia();
    if (!c_.AbaRelatorio->Documento().gravaArquivo(Arquivo)) return 11;
    GravaPasta(QStringLiteral("Diretorios"), QStringLiteral("Rtf"), PastaDoArquivo(Arquivo));
    return 1;
}

// Works as the table version does, with the card style, and returns 12 on failure. The Rtf folder
// is stored only after the save succeeded.
int TExportacoesDoKRQ::ExportaRelatorioDeFichas(const QString& Arquivo) {
    c_.AbaRelatorio->DefineModo(VistaFichas);
    janela_.PoeRelatorioEmDia();
    if (!c_.AbaRelatorio->Documento().gravaArquivo(Arquivo)) return 12;
    GravaPasta(QStringLiteral("Diretorios"), QStringLiteral("Rtf"), PastaDoArquivo(Arquivo));
    return 1;
}

namespace {

// The Word exports' dialog, run until the user takes a name: the chosen name with the type's extension (Nome),
// an existing file written over only when confirmed; empty when the user gave up. Pasta follows the choice.
QString EscolheArquivoDaExportacaoWord(QWidget* dono, QString& pasta, const QString& proposto, const QString& filtro,
                                       QString (*Nome)(const QString&, int), const QString& OQue, int& tipo) {
    // Each turn starts again at type 1 and in the folder of the last choice, so that asking for
    // another name reopens the dialog where the user was.
    for (;;) {
        tipo = 1;
        const QString escolhido = EscolheArquivoWord(dono, pasta, proposto, filtro, tipo);
        if (escolhido.isEmpty()) return {};
        pasta = PastaDoArquivo(escolhido);
        // The existence test needs the final name: a typed name without extension may be free
        // while the same name with the type's extension is already taken.
        const QString arquivo = Nome(escolhido, tipo);
        if (!QFileInfo::exists(arquivo)) return arquivo;
        // Three ways out of the question: writing over returns the name, another name goes round
        // the loop, and any other answer gives up with an empty string, which callers treat as a
        // cancel.
        const int r = ConfirmaSobrescreverArquivo(arquivo, OQue);
        if (r == soEscreverPorCima) return arquivo;
        if (r != soOutroNome) return {};
    }
}

} // namespace

void TExportacoesDoKRQ::ActExportaTabelaWordExecute() {
    if (!tabela_.Aberta()) return;
    QString pasta = LePasta(QStringLiteral("OrvanVIZI"), QStringLiteral("PathLaudos"), PastaAcimaDoPrograma());
    int tipo = 1;
    const QString arquivo = EscolheArquivoDaExportacaoWord(
        &janelaNaTela_, pasta, QStringLiteral("Dados de ") + c_.LNomebancoDeDados->text(),
        QStringLiteral("Arquivos Microsoft® Word®  (*.doc) |*.doc|Arquivos Rich Text Format (*.rtf) |*.rtf|Arquivos "
                       "de texto (*.txt) |*.txt"),
        NomeDaExportacaoDeTabelaWord, QStringLiteral("da tabela deste relatório"), tipo);
    if (arquivo.isEmpty() || !janela_.ConcluiRegistroEmEdicao()) return;
    // Type 3 is plain text and goes to the text writer over a fresh view of the records; types 1
    // and 2 both save the report page's document under the chosen name.
    if (tipo == 3) {
        const TVisaoDosRegistros v = janela_.VisaoDosRegistros();
        InformaResultado(&janelaNaTela_, arquivo, ExportaTabelaTXT(arquivo, &v));
    } else {
        const int r = ExportaRelatorioDeTabela(arquivo);
        // The Rtf folder was already stored inside ExportaRelatorioDeTabela, so this adds the Doc
        // folder for type 1. Choosing a .doc file therefore updates both keys.
        if (r == 1)
            GravaPasta(QStringLiteral("Diretorios"), tipo == 1 ? QStringLiteral("Doc") : QStringLiteral("Rtf"),
                       PastaDoArquivo(arquivo));
        InformaGravacaoWord(c_.AbaRelatorio->Editor(), arquivo, r == 1);
    }
    GravaPasta(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), pasta);
}

void TExportacoesDoKRQ::ActExportaFichasWordExecute() {
    if (!tabela_.Aberta()) return;
    QString pasta = LePasta(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), PastaAcimaDoPrograma());
    int tipo = 1;
    const QString arquivo = EscolheArquivoDaExportacaoWord(
        &janelaNaTela_, pasta, QStringLiteral("Fichas de ") + c_.LNomebancoDeDados->text(),
        QStringLiteral("Arquivos Microsoft® Word®  (*.doc) |*.doc|Arquivos Rich Text Format (*.rtf) |*.rtf|Arquivos "
                       "Texto TXT (*.txt) |*.txt|Arquivos Texto CSV (*.csv) |*.csv"),
        NomeDaExportacaoDeFichasWord, QStringLiteral("das fichas deste relatório"), tipo);
    if (arquivo.isEmpty() || !janela_.ConcluiRegistroEmEdicao()) return;
    // The filter lists four types here: 1 and 2 save the report page in card style, 3 and 4 go to
    // ExportaFichasTXT, which is given the file name and the view but not the type.
    if (tipo >= 3) {
        const TVisaoDosRegistros v = janela_.VisaoDosRegistros();
        InformaResultado(&janelaNaTela_, arquivo, ExportaFichasTXT(arquivo, &v));
    } else {
        InformaGravacaoWord(c_.AbaRelatorio->Editor(), arquivo, ExportaRelatorioDeFichas(arquivo) == 1);
    }
    GravaPasta(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), pasta);
}

// Writes the view with the user's notes to a statistics file. The dialog belongs to the report
// windows, so this command sets it up in full, runs it, reads the answers and then drops its
// handlers.
void TExportacoesDoKRQ::ActGravaArquivoOrvanExecute() {
    if (!tabela_.Aberta()) return;
    TFArquivos* f = &janela_.JanelasDoRelatorio().Arquivos();
    TDialogSalvarArquivo* d = f->DlgSalvarArquivo;
    // The dialog is shared: its title and name are this command's, not those of the last one that used it.
    d->setWindowTitle(QStringLiteral("Gravar dados em arquivo Orvan Vivo"));
    d->DefineExibirComentarios(true);
    d->setNameFilters(TFArquivos::FiltrosDoDialogo(QStringLiteral("Arquivos ORVAN (*.QV3)|*.QV3")));
    d->setDefaultSuffix(QStringLiteral("qv3"));
    d->setDirectory(LePasta(QStringLiteral("Diretorios"), QStringLiteral("Qv3"), PastaDoPrograma()));
    d->selectFile(QStringLiteral("Dados de ") + c_.LNomebancoDeDados->text());
    d->MostraRotulo(QStringLiteral("Comentários a gravar :"));
    // The notes of the file the user points at, as the statistics program would show them.
    f->AoSelecionar(d, [d](const QString& nome) {
        QString notas;
        if (QFileInfo(nome).isFile()) {
            TArquivoOrvanBD leitor;
            notas = leitor.DescricaoDoArquivo(nome);
        }
        d->DefineComentario(notas);
    });
    const bool escolheu = f->Executa(*d);
    // Notes are cut to TamanhoMaximoDasNotas characters before they reach the writer. They and the
    // file name are read before SemEventos, which runs whether or not a file was chosen, so that
    // the handler does not stay for the dialog's next user.
    const QString notas = d->Comentario().left(TamanhoMaximoDasNotas);
    const QString arquivo = escolheu ? TFArquivos::ArquivoEscolhido(*d) : QString();
    f->SemEventos();
    // A dialog given up stores nothing: what is being typed is stored once the file is chosen.
    if (escolheu && janela_.ConcluiRegistroEmEdicao()) {
        const TVisaoDosRegistros v = janela_.VisaoDosRegistros();
        TArquivoOrvanBD gravador;
        const int r = gravador.GravaDadosDaPlanilha(arquivo, v, notas);
        // Only a successful write remembers the folder. A write failure also ends the progress
        // display after its message; other result codes show nothing here.
        if (r == ResultadoGravado) {
            GravaPasta(QStringLiteral("Diretorios"), QStringLiteral("Qv3"), PastaDoArquivo(arquivo));
            const QPoint ponto =
                janelaNaTela_.mapToGlobal(QPoint(janelaNaTela_.width() / 2, janelaNaTela_.height() / 3));
            MostraMensagemPopup(ponto, QString(), QStringLiteral("     Tudo certo!     \r\n"), 7, 3000);
        } else if (r == ResultadoFalhaDeGravacao) {
            Servicos().MensagemDlg(QStringLiteral("     Ocorreu um erro durante a gravação do arquivo [") + arquivo +
                                       QStringLiteral("]. \r\n     O arquivo não foi criado corretamente e não "
                                                      "poderá ser usado pelo Orvan Vivo."),
                                   mtError, mbOK);
            Servicos().FinalizaProgresso();
        }
    }
}

void TExportacoesDoKRQ::ActExportaDadosExecute() {
    // Just below the left edge of the button that runs the command, where there is one showing.
    QPoint ponto = QCursor::pos();
    // An action can sit on several widgets; the first visible tool button wins. For a button 30
    // high the menu opens at its inner point (0, 30), the lower left corner.
    for (QObject* o : acoes_[size_t(tComandoKRQ::ActExportaDados)]->associatedObjects())
        if (auto* b = qobject_cast<QToolButton*>(o); b && b->isVisible()) {
            ponto = b->mapToGlobal(QPoint(0, b->height()));
            break;
        }
    c_.PopupMenuExport->popup(ponto);
}

// Printing starts only once the pending edit is concluded, so that the cards show the values just
// typed; a false answer cancels the command without a message from here.
void TExportacoesDoKRQ::ActImprimeFichasExecute() {
    if (janela_.ConcluiRegistroEmEdicao()) ImprimeFichas(janela_.RelatorioDeRegistros(), janela_.JanelasDoRelatorio());
}
void TExportacoesDoKRQ::ActImprimeTabelaExecute() {
    if (janela_.ConcluiRegistroEmEdicao())
        ImprimePlanilha(janela_.RelatorioDeRegistros(), janela_.JanelasDoRelatorio());
}
// The true argument asks ImprimeFicha for the blank card, so unlike the other print commands this
// one leaves the record being edited untouched.
void TExportacoesDoKRQ::ActImprimeFichaEmBrancoExecute() {
    ImprimeFicha(true, janela_.RelatorioDeRegistros(), janela_.JanelasDoRelatorio());
}
// The same routine with false prints the current record's card, which is why the edit has to be
// concluded first.
void TExportacoesDoKRQ::ActImprimirFichaAtualExecute() {
    if (janela_.ConcluiRegistroEmEdicao())
        ImprimeFicha(false, janela_.RelatorioDeRegistros(), janela_.JanelasDoRelatorio());
}
