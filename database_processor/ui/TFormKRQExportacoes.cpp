// The processor's main window: the records in view handed to the statistics program, written as text files and
// printed, through the headless writers.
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

// Takes a snapshot of the open table as the grid shows it and hands it to the text, exchange-file
// and print routines. Where a command asks for a file, the order is to choose the name, conclude
// the record being edited, then build the snapshot, so that it includes what was just typed. Word
// and RTF output takes another path: the report page is switched to table or card style,
// refreshed, and its document saved. Folders are remembered in ArquivoConfiguracaoBancos when that
// object exists; otherwise the defaults apply and nothing is stored.
QString PastaDoArquivo(const QString& arquivo) { return QFileInfo(arquivo).absolutePath(); }

} // namespace

namespace {

// Flattens a Qt font and two colours into the plain record used by the view.
tFonteComFundo FonteDaGrade(const TFonteDaGrade& f, const QColor& fundo) {
    tFonteComFundo r;
    r.Nome = f.Fonte.family();
    // Qt reports a point size of -1 for a font sized in pixels, so anything not positive becomes
    // 10.
    r.Tamanho = f.Fonte.pointSize() > 0 ? f.Fonte.pointSize() : 10;
    // Each style is one bit, so a bold italic font gives fsBold | fsItalic, and a plain one gives
    // 0.
    r.Estilo = uint8_t((f.Fonte.bold() ? fsBold : 0) | (f.Fonte.italic() ? fsItalic : 0) |
                       (f.Fonte.underline() ? fsUnderline : 0) | (f.Fonte.strikeOut() ? fsStrikeOut : 0));
    r.Cor = QColorParaCor(f.Cor);
    // An invalid QColor means no background was set; white stands in for it.
    r.CorDeFundo = fundo.isValid() ? QColorParaCor(fundo) : 0xFFFFFF;
    return r;
}

} // namespace

// With no open table the result is a default view without records or columns. Otherwise Tabela
// points at the window's own table instead of copying it, so the view must not outlive the window
// or be used after the table is closed. Positions and column settings are those of the moment of
// the call.
TVisaoDosRegistros TFormKRQ::VisaoDosRegistros() const {
    TVisaoDosRegistros v;
    if (!TabelaAberta()) return v;
    v.Tabela = &tabelaDados_;
    v.Registros = DataSource.Posicoes();
    v.NomeDoBanco = LNomebancoDeDados ? LNomebancoDeDados->text() : QString();
    const QDateTime agora = QDateTime::currentDateTime();
    // The day number carries the time as a fraction of 86,400,000 milliseconds: noon is 43,200,000
    // of them and adds 0.5, six in the evening adds 0.75.
    v.Agora = QDateParaData(agora.date()) + agora.time().msecsSinceStartOfDay() / 86400000.0;
    NomeDoUsuario(v.Usuario);
    const TDBPlanilhaDados& g = GridDados->Dados();
    v.ContrasteZebrado = g.ContrasteZebrado;
    v.AlturaDaLinha = GridDados->AlturaDaLinha();
    v.AlturaDoTitulo = GridDados->AlturaDosTitulos();
    v.FonteIndices = FonteDaGrade(g.FonteIndices, g.FixedColor);
    // Without a valid fixed colour in the grid, the view keeps the one it was constructed with.
    v.CorFixa = g.FixedColor.isValid() ? QColorParaCor(g.FixedColor) : v.CorFixa;
    v.FormatoEspecial = g.UsarFormatoEspecial;
    v.PixelsPorPolegada = GridDados->logicalDpiX() > 0 ? GridDados->logicalDpiX() : 96;
    // The grid's columns in its order: a hidden field is not among them; the title, width, alignment and look
    // are what the grid shows now.
    for (int i = 0; i < g.NumeroDeColunas(); ++i) {
        const QString campo = g.CampoDaColuna(i);
        const auto achada = std::find_if(colunas_.begin(), colunas_.end(),
                                         [&](const TColunaDaGradeKRQ& x) { return x.Campo == campo; });
        // A grid column is passed over when it has no entry in colunas_ or its field is not in the
        // table. Because of this, position i in the grid and the position in v.Colunas can differ:
        // if column 1 is skipped, grid column 2 becomes view column 1.
        if (achada == colunas_.end() || tabelaDados_.IndiceDoCampo(campo) < 0) continue;
        const TColunaDaGradeKRQ& gc = *achada;
        // The column starts from the stored definition, and the assignments below then replace
        // what the user can change in the grid. They must stay after this call or the stored
        // settings would win.
        TColunaDaVisao c = ColunaDaVisaoDoBanco(gc, tabelas_.get());
        c.Titulo = g.TituloDoCampo(campo);
        c.Comentario = g.ComentarioDoCampo(campo);
        // Width is asked for by grid position, unlike the neighbouring properties, which are
        // looked up by field name. Passing the index in v.Colunas instead would give the wrong
        // width once a column had been skipped.
        c.Largura = GridDados->LarguraDaColuna(i);
        c.Alinhamento = g.AlinhamentoDoCampo(campo);
        c.PontosMilhar = g.PontosMilharDoCampo(campo);
        c.CasasDecimais = g.CasasDecimaisDoCampo(campo);
        c.FormatoData = g.FormatoDataDoCampo(campo);
        c.FonteTitulo = FonteDaGrade(g.FonteDoTituloDoCampo(campo), g.CorDoTituloDoCampo(campo));
        c.FonteDados = FonteDaGrade(g.FonteDeDadosDoCampo(campo), g.CorDoCampo(campo));
        v.Colunas.push_back(std::move(c));
    }
    return v;
}

// The view and the report are created once and reused. The view's contents are replaced on each
// call while its address stays the same, so the pointer in Visao remains valid, but a reference
// kept from an earlier call also sees the new contents. The marks are assigned again each time
// too, so changes to them reach the next report.
TRelatorioDeRegistros& TFormKRQ::RelatorioDeRegistros() {
    if (!visaoDoRelatorio_) visaoDoRelatorio_ = std::make_unique<TVisaoDosRegistros>();
    if (!relatorioDeRegistros_)
        relatorioDeRegistros_ = std::make_unique<TRelatorioDeRegistros>(contexto_.Relatorio.ConfiguracaoRelatorio,
                                                                        contexto_.LayoutDosRelatorios);
    *visaoDoRelatorio_ = VisaoDosRegistros();
    relatorioDeRegistros_->Visao = visaoDoRelatorio_.get();
    relatorioDeRegistros_->Marcas = contexto_.Bancos.Marcas;
    return *relatorioDeRegistros_;
}

void TFormKRQ::ActExportaOrvanExecute() {
    if (!ConcluiRegistroEmEdicao()) return;
    const TVisaoDosRegistros v = VisaoDosRegistros();
    const QTime hora = QTime::currentTime();
    // Hour and minute are checked separately: a negative value from the window's clock is replaced
    // by that part of the system time, read once so that both parts belong to the same instant.
    const QString notas = NotasDoEnvio(v.NomeDoBanco, LabelData ? LabelData->text() : QString(),
                                       relogio_->Hora() >= 0 ? relogio_->Hora() : hora.hour(),
                                       relogio_->Minuto() >= 0 ? relogio_->Minuto() : hora.minute());
    // The exchange file has to be written before the success message and the hand-over; a false
    // result ends the command here.
    if (!GravaArquivoDeTroca(v, notas)) return;
    const QPoint ponto = mapToGlobal(QPoint(width() / 2, height() / 3));
    MostraMensagemPopup(ponto, QString(), QStringLiteral("     Tudo certo!     \r\n"), 7, 3000);
    ConcluiEnvio(PerguntaAtivacaoDoOrvan(), PastaDoOrvan);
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
    // Filters are counted from 1, so choosing the second one, at index 1, gives 2. A selected
    // filter that is not in the list has index -1 and gives 0.
    tipo = int(dialogo.nameFilters().indexOf(dialogo.selectedNameFilter())) + 1;
    return dialogo.selectedFiles().first();
}

// Stores the file's folder under Txt only when the export succeeded, then lets
// AvisoDoResultadoDaExportacao decide from the code whether there is anything to show and with
// which text and icons.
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

void TFormKRQ::ActExportaPlanilhaTXTExecute() {
    if (!TabelaAberta()) return;
    const QString inicial = ArquivoConfiguracaoBancos
                                ? ArquivoConfiguracaoBancos->ReadString(QStringLiteral("OrvanVIZI"),
                                                                        QStringLiteral("PathImp"), PastaDosDados)
                                : PastaDosDados;
    int tipo = 1;
    const QString escolhido =
        EscolheArquivo(this, inicial, QStringLiteral("Dados de ") + NomeDoBancoAberto(),
                       {QStringLiteral("Arquivos Texto (*.txt)"), QStringLiteral("Arquivos CSV (*.csv)")}, tipo);
    // A dialog given up stores nothing: what is being typed is stored once the file is chosen.
    if (escolhido.isEmpty() || !ConcluiRegistroEmEdicao()) return;
    // The name written is derived from the chosen name and type, and this derived name is also the
    // one reported. The folder remembered below comes from the name as chosen.
    const QString arquivo = NomeDaExportacaoDeTabelaTexto(escolhido, tipo);
    const TVisaoDosRegistros v = VisaoDosRegistros();
    // Type 2 is the CSV filter, second in the list given to the dialog; any other value writes
    // plain text.
    const int r = tipo == 2 ? ExportaTabelaCSV(arquivo, &v) : ExportaTabelaTXT(arquivo, &v);
    InformaResultado(this, arquivo, r);
    // This folder is stored whatever the export returned, whereas InformaResultado stores its own
    // only on success.
    if (ArquivoConfiguracaoBancos)
        ArquivoConfiguracaoBancos->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"),
                                               PastaDoArquivo(escolhido));
}

// Unlike the table export, this one starts in PastaDosDados each time and does not read or store
// PathImp.
void TFormKRQ::ActExportaFichaTXTExecute() {
    if (!TabelaAberta()) return;
    int tipo = 1;
    const QString escolhido =
        EscolheArquivo(this, PastaDosDados, QStringLiteral("Fichas de ") + NomeDoBancoAberto(),
                       {QStringLiteral("Arquivos Texto (*.txt)"), QStringLiteral("Arquivos CSV (*.csv)")}, tipo);
    if (escolhido.isEmpty() || !ConcluiRegistroEmEdicao()) return;
    const QString arquivo = NomeDaExportacaoDeTabelaTexto(escolhido, tipo);
    const TVisaoDosRegistros v = VisaoDosRegistros();
    // The same writer serves both types, so the choice of TXT or CSV reaches it only through the
    // file name.
    InformaResultado(this, arquivo, ExportaFichasTXT(arquivo, &v));
}

namespace {

// Without the configuration object the caller's default is returned, so callers need no check of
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
    // Qt would ask about the name as typed, before the extension is settled.
    // EscolheArquivoDaExportacaoWord asks about the final name instead, so this option prevents a
    // second question.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList tipos = TFArquivos::FiltrosDoDialogo(filtro);
    dialogo.setNameFilters(tipos);
    dialogo.setDirectory(pasta);
    dialogo.selectFile(proposto);
    // Another type starts in the folder last used for files of its kind.
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
        // The extension is cut from the filter text: for one ending in "(*.rtf)", the last "*." is
        // found, the text after it is "rtf)", and what precedes the bracket is "rtf". A filter
        // without "*.", or an extension with no folder key, leaves the dialog where it is.
        const qsizetype ponto = filtro.lastIndexOf(QStringLiteral("*."));
        const QString chave =
            ponto < 0 ? QString() : ChaveDaPastaDaExtensao(filtro.mid(ponto + 2).section(QLatin1Char(')'), 0, 0));
        if (!chave.isEmpty()) dialogo.setDirectory(LePasta(QStringLiteral("Diretorios"), chave, PastaDoPrograma()));
    });
    if (Servicos().ExecutaModal(dialogo) != mrOk || dialogo.selectedFiles().isEmpty()) return {};
    tipo = int(dialogo.nameFilters().indexOf(dialogo.selectedNameFilter())) + 1;
    // An unmatched filter would give 0; it is treated as the first type because callers choose the
    // format by this number.
    if (tipo < 1) tipo = 1;
    return dialogo.selectedFiles().first();
}

// Success is a passing popup over the editor's centre; failure is a message box naming the file.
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

// Returns 1 when the file was written and 11 when it was not. The style must be set before
// AtualizaRelatorio, and the refresh must come before the save, or the document could still hold
// cards or old data. The folder goes under Rtf whatever the extension.
int TFormKRQ::ExportaRelatorioDeTabela(const QString& Arquivo) {
    // The page takes the table style (which makes it stale when it showed the cards) and is written now when
    // stale, whether it shows or not.
    AbaRelatorio->DefineModo(VistaTabela);
    AtualizaRelatorio();
    if (!AbaRelatorio->Documento().gravaArquivo(Arquivo)) return 11;
    GravaPasta(QStringLiteral("Diretorios"), QStringLiteral("Rtf"), PastaDoArquivo(Arquivo));
    return 1;
}

// The card counterpart of ExportaRelatorioDeTabela, with 12 as its failure code. It leaves the
// report page in card style after the export.
int TFormKRQ::ExportaRelatorioDeFichas(const QString& Arquivo) {
    AbaRelatorio->DefineModo(VistaFichas);
    AtualizaRelatorio();
    if (!AbaRelatorio->Documento().gravaArquivo(Arquivo)) return 12;
    GravaPasta(QStringLiteral("Diretorios"), QStringLiteral("Rtf"), PastaDoArquivo(Arquivo));
    return 1;
}

namespace {

// The Word exports' dialog, run until the user takes a name: the chosen name with the type's extension (Nome),
// an existing file written over only when confirmed; empty when the user gave up. Pasta follows the choice.
QString EscolheArquivoDaExportacaoWord(QWidget* dono, QString& pasta, const QString& proposto, const QString& filtro,
                                       QString (*Nome)(const QString&, int), const QString& OQue, int& tipo) {
    for (;;) {
        // Each pass starts again from type 1, since the dialog is built anew and does not keep the
        // previous filter.
        tipo = 1;
        const QString escolhido = EscolheArquivoWord(dono, pasta, proposto, filtro, tipo);
        if (escolhido.isEmpty()) return {};
        // Updated before the overwrite question, so that asking for another name reopens the
        // dialog in the folder just visited. The caller sees the change too, as pasta is a
        // reference.
        pasta = PastaDoArquivo(escolhido);
        const QString arquivo = Nome(escolhido, tipo);
        if (!QFileInfo::exists(arquivo)) return arquivo;
        // Three outcomes: write over returns the name, another name repeats the loop, and anything
        // else counts as giving up and returns an empty string.
        const int r = ConfirmaSobrescreverArquivo(arquivo, OQue);
        if (r == soEscreverPorCima) return arquivo;
        if (r != soOutroNome) return {};
    }
}

} // namespace

void TFormKRQ::ActExportaTabelaWordExecute() {
    if (!TabelaAberta()) return;
    QString pasta = LePasta(QStringLiteral("OrvanVIZI"), QStringLiteral("PathLaudos"), PastaAcimaDoPrograma());
    int tipo = 1;
    const QString arquivo = EscolheArquivoDaExportacaoWord(
        this, pasta, QStringLiteral("Dados de ") + NomeDoBancoAberto(),
        QStringLiteral("Arquivos Microsoft® Word®  (*.doc) |*.doc|Arquivos Rich Text Format (*.rtf) |*.rtf|Arquivos "
                       "de texto (*.txt) |*.txt"),
        NomeDaExportacaoDeTabelaWord, QStringLiteral("da tabela deste relatório"), tipo);
    if (arquivo.isEmpty() || !ConcluiRegistroEmEdicao()) return;
    // Types follow the order of the filter string above: 1 is DOC, 2 is RTF, 3 is TXT. Text is
    // written from the view and bypasses the report page, so inserting a filter would shift these
    // numbers.
    if (tipo == 3) {
        const TVisaoDosRegistros v = VisaoDosRegistros();
        InformaResultado(this, arquivo, ExportaTabelaTXT(arquivo, &v));
    } else {
        const int r = ExportaRelatorioDeTabela(arquivo);
        // The export has already stored the folder under Rtf, so a DOC file updates both keys and
        // an RTF file writes the same one again.
        if (r == 1)
            GravaPasta(QStringLiteral("Diretorios"), tipo == 1 ? QStringLiteral("Doc") : QStringLiteral("Rtf"),
                       PastaDoArquivo(arquivo));
        InformaGravacaoWord(AbaRelatorio->Editor(), arquivo, r == 1);
    }
    GravaPasta(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), pasta);
}

void TFormKRQ::ActExportaFichasWordExecute() {
    if (!TabelaAberta()) return;
    QString pasta = LePasta(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), PastaAcimaDoPrograma());
    int tipo = 1;
    const QString arquivo = EscolheArquivoDaExportacaoWord(
        this, pasta, QStringLiteral("Fichas de ") + NomeDoBancoAberto(),
        QStringLiteral("Arquivos Microsoft® Word®  (*.doc) |*.doc|Arquivos Rich Text Format (*.rtf) |*.rtf|Arquivos "
                       "Texto TXT (*.txt) |*.txt|Arquivos Texto CSV (*.csv) |*.csv"),
        NomeDaExportacaoDeFichasWord, QStringLiteral("das fichas deste relatório"), tipo);
    if (arquivo.isEmpty() || !ConcluiRegistroEmEdicao()) return;
    // Here 3 is TXT and 4 is CSV, both written by ExportaFichasTXT; 1 and 2 save the report page's
    // document.
    if (tipo >= 3) {
        const TVisaoDosRegistros v = VisaoDosRegistros();
        InformaResultado(this, arquivo, ExportaFichasTXT(arquivo, &v));
    } else {
        InformaGravacaoWord(AbaRelatorio->Editor(), arquivo, ExportaRelatorioDeFichas(arquivo) == 1);
    }
    // Reached on success and failure alike. The value is the folder last chosen in the dialog, and
    // the next card export starts there.
    GravaPasta(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), pasta);
}

// Saves the view in a QV3 file with notes typed in the dialog. The dialog belongs to the shared
// report windows, so its filters, suffix, folder and label are set on each run and not assumed
// from the last one.
void TFormKRQ::ActGravaArquivoOrvanExecute() {
    if (!TabelaAberta()) return;
    TFArquivos* f = &JanelasDoRelatorio().Arquivos();
    TDialogSalvarArquivo* d = f->DlgSalvarArquivo;
    // The dialog is shared: its title and name are this command's, not those of the last one that used it.
    d->setWindowTitle(QStringLiteral("Gravar dados em arquivo Orvan Vivo"));
    d->DefineExibirComentarios(true);
    d->setNameFilters(TFArquivos::FiltrosDoDialogo(QStringLiteral("Arquivos ORVAN (*.QV3)|*.QV3")));
    d->setDefaultSuffix(QStringLiteral("qv3"));
    d->setDirectory(LePasta(QStringLiteral("Diretorios"), QStringLiteral("Qv3"), PastaDoPrograma()));
    d->selectFile(QStringLiteral("Dados de ") + NomeDoBancoAberto());
    d->MostraRotulo(QStringLiteral("Comentários a gravar :"));
    // The notes of the file the user points at, as the statistics program would show them.
    f->AoSelecionar(d, [d](const QString& nome) {
        // A name that is not an existing file leaves notas empty, which clears the comment field
        // instead of keeping the notes of the file selected before.
        QString notas;
        if (QFileInfo(nome).isFile()) {
            TArquivoOrvanBD leitor;
            notas = leitor.DescricaoDoArquivo(nome);
        }
        d->DefineComentario(notas);
    });
    const bool escolheu = f->Executa(*d);
    // Notes and file name are copied out before the handlers are dropped and the record is
    // concluded, so the saving below no longer depends on the shared dialog. Notes beyond
    // TamanhoMaximoDasNotas characters are cut off.
    const QString notas = d->Comentario().left(TamanhoMaximoDasNotas);
    const QString arquivo = escolheu ? TFArquivos::ArquivoEscolhido(*d) : QString();
    // Runs after a cancelled dialog as well, since the selection handler above is meant for this
    // command alone and the next user of the dialog must not inherit it.
    f->SemEventos();
    // A dialog given up stores nothing: what is being typed is stored once the file is chosen.
    if (escolheu && ConcluiRegistroEmEdicao()) {
        const TVisaoDosRegistros v = VisaoDosRegistros();
        TArquivoOrvanBD gravador;
        const int r = gravador.GravaDadosDaPlanilha(arquivo, v, notas);
        // The folder is remembered only after a successful write. A result other than the two
        // tested here ends the command with no message from this method.
        if (r == ResultadoGravado) {
            GravaPasta(QStringLiteral("Diretorios"), QStringLiteral("Qv3"), PastaDoArquivo(arquivo));
            const QPoint ponto = mapToGlobal(QPoint(width() / 2, height() / 3));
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

void TFormKRQ::ActExportaDadosExecute() {
    // Just below the left edge of the button that runs the command, where there is one showing.
    QPoint ponto = QCursor::pos();
    // The action may be attached to menus and several buttons; the first visible tool button is
    // taken. Its lower left corner is used, so a button 30 pixels high opens the menu at its local
    // point (0, 30). If none is visible, the menu opens at the mouse pointer.
    for (QObject* o : Acao(tComandoKRQ::ActExportaDados)->associatedObjects())
        if (auto* b = qobject_cast<QToolButton*>(o); b && b->isVisible()) {
            ponto = b->mapToGlobal(QPoint(0, b->height()));
            break;
        }
    PopupMenuExport->popup(ponto);
}

// The edit is concluded before RelatorioDeRegistros takes its view, so the printed cards include
// the values just typed; a refusal prints nothing.
void TFormKRQ::ActImprimeFichasExecute() {
    if (ConcluiRegistroEmEdicao()) ImprimeFichas(RelatorioDeRegistros(), JanelasDoRelatorio());
}
void TFormKRQ::ActImprimeTabelaExecute() {
    if (ConcluiRegistroEmEdicao()) ImprimePlanilha(RelatorioDeRegistros(), JanelasDoRelatorio());
}
// The first argument asks for the blank card. This command does not conclude the edit in progress,
// unlike the other print commands, though the view is still taken anew.
void TFormKRQ::ActImprimeFichaEmBrancoExecute() { ImprimeFicha(true, RelatorioDeRegistros(), JanelasDoRelatorio()); }
void TFormKRQ::ActImprimirFichaAtualExecute() {
    if (ConcluiRegistroEmEdicao()) ImprimeFicha(false, RelatorioDeRegistros(), JanelasDoRelatorio());
}

// Forwards to the window, so each call takes a new view of the records. Code needing one
// consistent set should keep the returned reference and not call again midway.
TRelatorioDeRegistros& TRelatoriosDoKRQ::Relatorio() { return janela_.RelatorioDeRegistros(); }
