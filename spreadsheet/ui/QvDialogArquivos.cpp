/*
 * Two long-lived dialogs, one for opening and one for saving, are set up anew for each purpose and
 * run through Executa. The functions set title, filters, suffix and folder, may hook a preview to
 * the highlighted file, run the dialog and cut the hook. Since the dialogs and the single hook are
 * shared, whatever one purpose sets stays until another replaces it. Saving repeats the dialog
 * until the name is new, confirmed for overwriting or given up. Folders pass between runs through
 * the ini file, and the actual writing of a sheet goes to callbacks of the main window.
 */
#include "spreadsheet/ui/QvDialogArquivos.h"

#include "base/core/QvBase.h"
#include "base/core/Ligacoes.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/Rtf.h"
#include "platform/richtext/ui/EditorRico.h"
#include "platform/texto/Windows1252.h"
#include "spreadsheet/core/TArquivoOrvan.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>


namespace {

// Import and export share PathImp, so both open in the same folder, while report documents keep
// their own in PathLaudos.
const QString SecaoPastas = QStringLiteral("OrvanVIZI");
const QString ChaveLer = QStringLiteral("PathLer");
const QString ChaveGravar = QStringLiteral("PathGravar");
const QString ChaveImp = QStringLiteral("PathImp");
const QString ChaveLaudos = QStringLiteral("PathLaudos");

// Every remembered folder starts beside the program folder, where the data folders are installed.
QString pastaPadrao() { return PastaDeDados(QStringLiteral("../")); }

// A missing ini object, a missing key and an empty value all end in padrao, so callers never
// receive an empty folder unless they pass one.
QString lePasta(const QString& chave, const QString& padrao) {
    if (!IniPrincipal) return padrao;
    const QString p = IniPrincipal->ReadString(SecaoPastas, chave, QString());
    return p.isEmpty() ? padrao : p;
}

// Without an ini object the folder is simply not remembered and the dialogs go on working.
void gravaPasta(const QString& chave, const QString& pasta) {
    if (!IniPrincipal) return;
    IniPrincipal->WriteString(SecaoPastas, chave, pasta);
    IniPrincipal->UpdateFile();
}

QString pastaDe(const QString& nome) { return QFileInfo(nome).absolutePath(); }

// The name with its extension replaced by Extensao (which starts with the dot), or added when it has none.
QString trocaExtensao(const QString& nome, const QString& extensao) {
    // The dot is looked for in the file name alone, so one in a folder is not taken for an
    // extension: "C:/a.b/dados" with ".Qv3" gives "C:/a.b/dados.Qv3". Only the last extension
    // goes, and a leading dot counts as part of the name (".x" becomes ".x.Qv3").
    const QFileInfo f(nome);
    const QString arquivo = f.fileName();
    const qsizetype ponto = arquivo.lastIndexOf(QLatin1Char('.'));
    const QString base = ponto > 0 ? arquivo.left(ponto) : arquivo;
    const QString pasta = nome.left(nome.size() - arquivo.size());
    return pasta + base + extensao;
}

// The mask's extension with its dot ("*.Qv3" -> ".Qv3"); empty for "*" or "*.*".
QString extensaoDaMascara(const QString& mascara) {
    // Only the first of several masks counts: "*.DOC;*.RTF" gives ".DOC".
    const QString m = mascara.section(QLatin1Char(';'), 0, 0).trimmed();
    const qsizetype ponto = m.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0) return QString();
    const QString e = m.mid(ponto);
    return e == QStringLiteral(".*") ? QString() : e;
}

// The text ends in a bar, which leaves an empty odd part when FiltrosDoDialogo splits it; the
// pairwise loop there passes over it.
QString filtroDe(const QList<tFiltroArquivo>& tabela) {
    QString f;
    for (const tFiltroArquivo& e : tabela)
        f += e.Descricao + QStringLiteral("  (") + e.Mascara + QStringLiteral(")|") + e.Mascara + QLatin1Char('|');
    return f;
}

} // namespace

TFArquivos::TFArquivos(QWidget* Dono) : dono_(Dono) {
    DlgAbrirArquivo = new TDialogAbrirArquivo(Dono);
    DlgSalvarArquivo = new TDialogSalvarArquivo(Dono);
    // The save routines ask their own question before a file is written over, with the choice of another name.
    DlgSalvarArquivo->setOption(QFileDialog::DontConfirmOverwrite, true);
    // GuardaPastaLer and GuardaPastaGravar write the values read back here when the program next
    // starts.
    DlgAbrirArquivo->setDirectory(lePasta(ChaveLer, pastaPadrao()));
    DlgSalvarArquivo->setDirectory(lePasta(ChaveGravar, pastaPadrao()));
}

// The hook is cut before the dialogs go, so its action cannot run during their destruction. The
// header only forward-declares the dialog classes, so deleting them needs the full types included
// here.
TFArquivos::~TFArquivos() {
    SemEventos();
    delete DlgAbrirArquivo;
    delete DlgSalvarArquivo;
}

// Disconnecting an empty handle does nothing, so this may be called at any time and more than
// once.
void TFArquivos::SemEventos() {
    QObject::disconnect(selecao_);
    selecao_ = {};
}

// One handle serves both dialogs, so hooking one also unhooks the other. Dialogo is the context of
// the connection as well, which therefore ends with it.
void TFArquivos::AoSelecionar(TDialogAbrirArquivo* Dialogo, std::function<void(const QString&)> Acao) {
    SemEventos();
    selecao_ = QObject::connect(Dialogo, &QFileDialog::currentChanged, Dialogo, std::move(Acao));
}

// Both places are needed: SelecionaPlanilhaParaLer reads the ini again at each run, and falls back
// on the dialog's own folder when nothing is stored.
void TFArquivos::GuardaPastaLer(const QString& Pasta) {
    DlgAbrirArquivo->setDirectory(Pasta);
    gravaPasta(ChaveLer, Pasta);
}

void TFArquivos::GuardaPastaGravar(const QString& Pasta) {
    DlgSalvarArquivo->setDirectory(Pasta);
    gravaPasta(ChaveGravar, Pasta);
}

QStringList TFArquivos::FiltrosDoDialogo(const QString& FiltroWindows) {
    // The dialog reads its patterns from the last parenthesis of each entry, separated by blanks.
    const QStringList partes = FiltroWindows.split(QLatin1Char('|'));
    QStringList filtros;
    // Parts go in pairs, description then masks, and a last part without a partner is ignored.
    // "Arquivos DOC (*.doc;*.rtf)|*.DOC;*.RTF" becomes "Arquivos DOC  (*.DOC *.RTF)": the
    // parenthesis of the description is cut first, otherwise the patterns would appear twice.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descricao = partes[i].trimmed();
        const qsizetype abre = descricao.lastIndexOf(QLatin1Char('('));
        if (abre > 0 && descricao.endsWith(QLatin1Char(')'))) descricao = descricao.left(abre).trimmed();
        QStringList mascaras;
        for (const QString& m : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) mascaras << m.trimmed();
        filtros << descricao + QStringLiteral("  (") + mascaras.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtros;
}

QString TFArquivos::FiltroWindows(bool Planilhas) { return filtroDe(Planilhas ? FiltrosDePlanilhas : FiltrosDeTexto); }

bool TFArquivos::Executa(TDialogAbrirArquivo& Dialogo, const QString* Comentario) {
    Dialogo.DefineComentario(Comentario ? *Comentario : QString());
    // The save dialog is recognised by its address, because both kinds arrive through the same
    // reference type. The mode is set at each run.
    Dialogo.setAcceptMode(&Dialogo == DlgSalvarArquivo ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Accepting without a file counts as cancelling, so after true ArquivoEscolhido is not empty.
    return ::ExecutaModal(Dialogo) == QDialog::Accepted && !ArquivoEscolhido(Dialogo).isEmpty();
}

// With no selection, value(0) gives an empty string instead of failing on the index.
QString TFArquivos::ArquivoEscolhido(const TDialogAbrirArquivo& Dialogo) { return Dialogo.selectedFiles().value(0); }

void TFArquivos::ConfiguraDialogoGravar(int Finalidade) {
    // Any other purpose leaves the dialog, and the hook, as they were.
    if (Finalidade != 2) return;
    SemEventos();
    TDialogSalvarArquivo* d = DlgSalvarArquivo;
    d->setWindowTitle(QStringLiteral("Gravar documento"));
    d->setDirectory(lePasta(ChaveLaudos, pastaPadrao()));
    d->DefineExibirComentarios(false);
    d->setNameFilters(FiltrosDoDialogo(QStringLiteral("Arquivos DOC (*.doc;*.rtf)|*.DOC;*.RTF")));
    // ExecutaDialogoGravar reads this suffix back and forces it on the chosen name, so it decides
    // the extension of the document.
    d->setDefaultSuffix(QStringLiteral("doc"));
}

// Nome and the remembered folder change only on success; after false both are as before.
bool TFArquivos::ExecutaDialogoGravar(QString& Nome) {
    TDialogSalvarArquivo* d = DlgSalvarArquivo;
    const QString extensao = QLatin1Char('.') + d->defaultSuffix();
    d->setDirectory(lePasta(ChaveLaudos, pastaPadrao()));
    // With no proposed name the name box starts with a pattern such as "*.doc".
    d->selectFile(Nome.isEmpty() ? QStringLiteral("*") + extensao : QFileInfo(Nome).fileName());
    for (;;) {
        if (!Executa(*d)) return false;
        // The extension is settled before the existence test, so the question concerns the file
        // that will really be written: with suffix "doc", choosing "laudo.rtf" asks about
        // "laudo.doc".
        const QString nome = trocaExtensao(ArquivoEscolhido(*d), extensao);
        if (QFileInfo::exists(nome)) {
            const int r = ConfirmaSobrescreverArquivo(nome, QString());
            if (r == soOutroNome) continue;
            if (r != soEscreverPorCima) return false;
        }
        Nome = nome;
        d->setDirectory(pastaDe(nome));
        gravaPasta(ChaveLaudos, pastaDe(nome));
        return true;
    }
}

int ConfirmaSobrescreverArquivo(const QString& Nome, const QString& OQue) {
    // The two markers stand for the file name and for OQue. The blank before the second comes with
    // its value, so an empty OQue reads "com os dados?" and "do projeto atual" reads "com os dados
    // do projeto atual?".
    const QString texto =
        QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue255;} O arquivo {\\cf1\\b [xx_CAMPO_xx]} já "
                       "existe.\\par\\par Deseja regravar este arquivo com os dados[xx_CAMPO_xx]?\\par}");
    const int r = MensagemFormatadaComCampos(
        QStringLiteral("Escrever dados sobre arquivo já existente"), texto, 600, tiPerguntaComSugestao,
        {QStringLiteral("Sim, escrever por cima"), QStringLiteral("Não, vou selecionar outro nome"),
         QStringLiteral(" Cancelar ")},
        0, {soEscreverPorCima, soOutroNome, soCancelar}, nullptr, {}, false,
        {Nome, OQue.isEmpty() ? QString() : QLatin1Char(' ') + OQue});
    // Any other result of the message window becomes soCancelar, so callers have just three
    // answers to handle and an unexpected one never overwrites.
    return r == soEscreverPorCima || r == soOutroNome ? r : soCancelar;
}

namespace {

// Runs the save dialog until the user takes a name: an existing file is written over only when confirmed.
QString lacoDeGravacao(TFArquivos& f, const QString& OQue) {
    TDialogSalvarArquivo* d = f.DlgSalvarArquivo;
    QString escolhido;
    for (;;) {
        if (!f.Executa(*d)) break;
        const QString nome = TFArquivos::ArquivoEscolhido(*d);
        // The folder is set before the question, so a user who asks for another name returns to
        // the folder just visited.
        d->setDirectory(pastaDe(nome));
        if (QFileInfo::exists(nome)) {
            const int r = ConfirmaSobrescreverArquivo(nome, OQue);
            if (r == soOutroNome) continue;
            if (r != soEscreverPorCima) break;
        }
        escolhido = nome;
        break;
    }
    // Still empty when the user cancelled either the dialog or the question; callers take that as
    // giving up.
    return escolhido;
}

// Serves the save dialog too. The comment pane is switched on each time because the document
// routines switch it off on that shared dialog.
void preparaAbertura(TDialogAbrirArquivo* d, const QString& titulo, const QString& rotulo) {
    d->setWindowTitle(titulo);
    d->DefineExibirComentarios(true);
    d->MostraRotulo(rotulo);
}

} // namespace

void SelecionaPlanilhaParaLer(TFArquivos& Arquivos, QString& Nome) {
    TFArquivos* f = &Arquivos;
    TDialogAbrirArquivo* d = f->DlgAbrirArquivo;
    preparaAbertura(d, QStringLiteral("Ler planilha do Orvan"), QStringLiteral("Conteúdo do arquivo:"));
    d->setNameFilters(TFArquivos::FiltrosDoDialogo(TFArquivos::FiltroWindows(true)));
    d->setDefaultSuffix(QStringLiteral("Qv3"));
    // When no folder is stored the dialog stays where it is, rather than going to the default
    // folder.
    d->setDirectory(lePasta(ChaveLer, d->directory().absolutePath()));
    d->selectFile(QString());
    // The preview writes into the comment pane of the same dialog, so the hook captures only d. It
    // is cut after the run, before the dialog serves another purpose.
    f->AoSelecionar(d, [d](const QString& n) { PreVisualizaArquivo(n, d->DocumentoDoComentario()); });
    Nome = f->Executa(*d) ? TFArquivos::ArquivoEscolhido(*d) : QString();
    f->SemEventos();
}

void SelecionaArquivoParaImportar(TFArquivos& Arquivos, QString& Nome) {
    TFArquivos* f = &Arquivos;
    TDialogAbrirArquivo* d = f->DlgAbrirArquivo;
    preparaAbertura(d, QStringLiteral("Importar dados para planilha do Orvan"), QStringLiteral("Conteúdo do arquivo:"));
    const QStringList filtros = TFArquivos::FiltrosDoDialogo(TFArquivos::FiltroWindows(false));
    d->setNameFilters(filtros);
    // The index is kept within the table, which must have at least one entry: with none, the upper
    // limit would be -1, below the lower one.
    const int indice = std::clamp(f->ultimoFiltroDeTexto_, 0, int(FiltrosDeTexto.size()) - 1);
    d->selectNameFilter(filtros.value(indice));
    // FiltrosDoDialogo keeps the order of the table, so one index serves both lists. A mask
    // "*.TXT" gives the suffix "TXT" and the name box "*.TXT"; "*.*" gives an empty suffix and
    // "*".
    const QString extensao = extensaoDaMascara(FiltrosDeTexto[indice].Mascara);
    d->setDefaultSuffix(extensao.mid(1));
    const QString pasta = lePasta(ChaveImp, pastaPadrao());
    // Stores the folder just read, so the default gets into the ini file even if the user then
    // cancels.
    gravaPasta(ChaveImp, pasta);
    d->setDirectory(pasta);
    d->selectFile(QStringLiteral("*") + extensao);
    f->AoSelecionar(d, [d](const QString& n) { PreVisualizaArquivo(n, d->DocumentoDoComentario()); });
    const bool escolheu = f->Executa(*d);
    f->SemEventos();
    // The filter is remembered even after a cancelled run. A filter text not found in the list
    // gives -1 and leaves the former choice in place.
    const int escolhido = int(filtros.indexOf(d->selectedNameFilter()));
    if (escolhido >= 0) f->ultimoFiltroDeTexto_ = escolhido;
    Nome = escolheu ? TFArquivos::ArquivoEscolhido(*d) : QString();
}

void SelecionaArquivoParaExportar(TFArquivos& Arquivos, const QString& Sugerido, const QString& OQue, QString& Nome) {
    TFArquivos* f = &Arquivos;
    TDialogSalvarArquivo* d = f->DlgSalvarArquivo;
    preparaAbertura(d, QStringLiteral("Exportar dados da planilha do Orvan"), QStringLiteral("Conteúdo do arquivo :"));
    const QStringList filtros = TFArquivos::FiltrosDoDialogo(TFArquivos::FiltroWindows(false));
    d->setNameFilters(filtros);
    d->selectNameFilter(filtros.value(0));
    // The suffix comes from the suggested name, not from the selected filter, which is the first
    // one here.
    d->setDefaultSuffix(QFileInfo(Sugerido).suffix());
    const QString pasta = lePasta(ChaveImp, pastaPadrao());
    gravaPasta(ChaveImp, pasta);
    d->setDirectory(pasta);
    d->selectFile(QFileInfo(Sugerido).fileName());
    f->AoSelecionar(d, [d](const QString& n) { PreVisualizaArquivo(n, d->DocumentoDoComentario()); });
    // The "d" joins the start of OQue into a Portuguese contraction: "a planilha" would read "da
    // planilha" in the overwrite question. The hook stays on through all the repetitions of the
    // loop.
    Nome = lacoDeGravacao(*f, QStringLiteral("d") + OQue);
    f->SemEventos();
}

QString NomeSugeridoParaGravar(const QString& Nome) {
    QString r = Nome;
    const qsizetype ponto = r.lastIndexOf(QLatin1Char('.'));
    // "dados" + U+00A0 + ".Qv3" has its dot at 6 and the mark at 5, which is removed. The test for
    // "/" leaves alone a last dot that belongs to a folder, and ponto > 0 keeps the index before
    // it valid.
    if (ponto > 0 && r[ponto - 1] == QChar(0xA0) && !r.mid(ponto).contains(QLatin1Char('/'))) r.remove(ponto - 1, 1);
    return r.replace(QChar(0xA0), QLatin1Char(' '));
}

bool GravaPlanilhaComo(TFArquivos& Arquivos, const QString& Nome, QString& Notas) {
    TFArquivos* f = &Arquivos;
    TDialogSalvarArquivo* d = f->DlgSalvarArquivo;
    // Notas carries the text being edited from one pass of the loop to the next, so the original
    // is kept apart for the ways out that do not save the sheet.
    const QString notasAnteriores = Notas;
    QString sugerido = NomeSugeridoParaGravar(Nome);

    preparaAbertura(d, QStringLiteral("Gravar planilha do Orvan"),
                    QStringLiteral("Notas p/ identificar arquivo:\r\n([Ctrl]+[Enter] para nova linha)"));
    d->setNameFilters(TFArquivos::FiltrosDoDialogo(QStringLiteral("Arquivos Orvan Vivo (*.Qv3)|*.Qv3")));
    d->setDefaultSuffix(QStringLiteral("Qv3"));
    // A bare name says nothing about the folder, so the dialog then stays where it is.
    if (QFileInfo(sugerido).isAbsolute()) d->setDirectory(pastaDe(sugerido));
    // Highlighting an existing file of a format up to fmtOrvan3 puts its description into the
    // notes pane, in place of what was there. Files of other formats leave the typed notes alone.
    f->AoSelecionar(d, [d](const QString& n) {
        if (IdentificaFormatoDoArquivo(n) > fmtOrvan3) return;
        TArquivoOrvan arquivo;
        arquivo.DefineSilencioso(true);
        d->DefineComentario(arquivo.DescricaoDoArquivo(n));
    });

    bool gravou = false;
    bool exporta = false;
    QString nome;
    for (;;) {
        // Repeated on each pass because sugerido follows the last attempt: after "another name"
        // the user starts from the name just refused, with the notes just typed.
        d->selectFile(QFileInfo(sugerido).fileName());
        const QString notas = Notas.left(TamanhoMaximoDasNotas);
        const bool escolheu = f->Executa(*d, &notas);
        Notas = d->Comentario().left(TamanhoMaximoDasNotas);
        if (!escolheu) {
            Notas = notasAnteriores;
            f->SemEventos();
            return false;
        }
        nome = TFArquivos::ArquivoEscolhido(*d);
        const QString extensao = QFileInfo(nome).suffix().toUpper();
        // "dados.csv" keeps its name and asks for an export; "dados.xls" or "dados" becomes
        // "dados.Qv3". This comes before the existence test so that the question names the final
        // file.
        exporta = extensao == QLatin1String("TXT") || extensao == QLatin1String("CSV");
        if (!exporta) nome = trocaExtensao(nome, QStringLiteral(".Qv3"));
        sugerido = nome;
        if (QFileInfo::exists(nome)) {
            const int r = ConfirmaSobrescreverArquivo(nome, QStringLiteral("do projeto atual"));
            if (r == soOutroNome) continue;
            if (r != soEscreverPorCima) {
                // Nothing was saved: the notes go back to what the sheet had.
                Notas = notasAnteriores;
                f->SemEventos();
                return false;
            }
        }
        break;
    }
    f->SemEventos();

    const auto naoGravou = [&nome] {
        Servicos().MostraErro(QStringLiteral("   Não foi possível gravar o arquivo:\r\n[") + nome +
                              QStringLiteral("]\r\n\r\n   Verifique se o arquivo está sendo usado por outro programa "
                                             "ou se o diretório está protegido  "));
    };
    if (exporta) {
        // The sample goes out as text (the main window tells how it went); the sheet itself is not saved, so it
        // keeps its name and its notes.
        Notas = notasAnteriores;
        if (f->ExportaAmostra) {
            f->ExportaAmostra(nome);
        } else {
            LigacaoAusente("arquivos.ExportaAmostra");
            naoGravou();
        }
        f->GuardaPastaLer(pastaDe(nome));
        // False even after a successful export: the result tells whether the sheet was saved, and
        // callers must not read it as a failure to export.
        return false;
    }
    gravou = ChamaLigacao("arquivos.GravaArquivo", f->GravaArquivo, false, nome);
    // The file becomes the current one only after it was written, so a failed or cancelled save
    // keeps the former name.
    if (gravou) {
        if (f->DefineArquivoAtual)
            f->DefineArquivoAtual(nome);
        else
            LigacaoAusente("arquivos.DefineArquivoAtual");
    } else if (!ChamaLigacao("arquivos.GravacaoCancelada", f->GravacaoCancelada, false)) {
        // Reached only when the write failed and the user did not give up, so a deliberate cancel
        // shows no error.
        naoGravou();
    }
    // The next opening starts in this folder, even when writing failed.
    f->GuardaPastaLer(pastaDe(nome));
    return gravou;
}

namespace {

QByteArray conteudoDoDocumento(const QString& nome, EditorRico* editor) {
    if (QFileInfo(nome).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0) {
        QString texto = editor->toPlainText();
        // Both Unicode separators become plain line feeds before the split, so each break is
        // written as CR LF. The last line is closed too: "a", break, "b" gives "a\r\nb\r\n", and
        // an empty text gives a single "\r\n".
        texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
        QStringList linhas = texto.split(QLatin1Char('\n'));
        return ParaWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    // Every extension but "txt" receives RTF, ".doc" included.
    if (DocumentoRico* doc = editor->documento()) return EscreveRtf(*doc);
    return QByteArray();
}

} // namespace

bool GravaDocumento(TFArquivos& Arquivos, const QString& Nome, const QString& Titulo, const QString& Filtro,
                    const QString& OQue, EditorRico* Editor, const QString& Extensao) {
    TFArquivos* f = &Arquivos;
    TDialogSalvarArquivo* d = f->DlgSalvarArquivo;
    f->SemEventos();
    d->setWindowTitle(Titulo);
    d->setNameFilters(TFArquivos::FiltrosDoDialogo(Filtro));
    d->DefineExibirComentarios(false);
    d->setDefaultSuffix(QStringLiteral("doc"));
    d->selectFile(QFileInfo(Nome).fileName());
    QString nome = lacoDeGravacao(*f, OQue);
    // The dialog runs even without an editor, but then nothing is written.
    if (nome.isEmpty() || !Editor) return false;
    if (!Extensao.isEmpty())
        nome = trocaExtensao(nome, Extensao.startsWith(QLatin1Char('.')) ? Extensao : QLatin1Char('.') + Extensao);

    // The new document goes to a temporary file that replaces the old one only once written whole, so a failed
    // write never leaves the user without the previous document.
    const QFileInfo info(nome);
    // Missing folders and protected files are caught before the content is built; a failure past
    // this point gets the second message.
    const QFileInfo pasta(info.absolutePath());
    if (!pasta.isDir() || !pasta.isWritable() || (info.exists() && !info.isWritable())) {
        Servicos().MostraErro(QStringLiteral("Não foi possível gravar o arquivo\r\n\r\n") + nome +
                              QStringLiteral("\r\n\r\nVerifique se a pasta existe ou se o arquivo não está sendo "
                                             "usado por outro programa."));
        return false;
    }
    // The extension of nome selects plain text or RTF, so Extensao has to be applied before this
    // call.
    if (!GravaArquivoInteiro(nome, conteudoDoDocumento(nome, Editor))) {
        Servicos().MostraErro(QStringLiteral("Ocorreu uma falha durante a gravação do arquivo\r\n\r\n") + nome +
                              QStringLiteral("\r\n\r\nVerifique se a pasta existe ou se o arquivo não está sendo "
                                             "usado por outro programa."));
        return false;
    }
    // The report form lives above this layer; the notice goes over the window the user is in.
    MostraMensagemPopupNoFormulario(QApplication::activeWindow(), QStringLiteral("Exportação de arquivo"),
                                    QStringLiteral("Arquivo \"") + nome + QStringLiteral("\"\r\ngravado com sucesso"),
                                    2, 13, 5000);
    return true;
}
