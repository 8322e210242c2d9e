// The header, footer and technical summary as files: reading a template into its editor, saving the editor as a
// template, printing it alone, clearing it and restoring the text it had when the dialog was opened; also the
// form's clipboard commands, which the editors' pop-up menus hold too.
#include "report/ui/QVConfiguraRelatorioArquivos.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report/ui/QVConfiguraRelatorioItens.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "report_items/core/EstadoDoRelatorio.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

// One entry of the open dialog's type list; FiltroDosModelos joins the two texts into one filter.
struct tTipoDeModelo {
    const char* Padrao;
    const char* Descricao;
};
// FiltroDosModelos walks the table from the top, so the order here is the order of the filters.
// The descriptions carry accents and are decoded as UTF-8; the patterns must stay within Latin-1.
const tTipoDeModelo tiposDeModelo[] = {
    {"*.orl", "Arquivos de cabeçalho/rodapé/Resumo técnico do Orvan Vivo"},
    {"*.RTF", "Arquivos Rich Text"},
    {"*.*", "Qualquer arquivo"},
};

// Where the templates the programs write lie: the program folder, unless the user cannot write it.
QString pastaDosModelos() { return QDir(PastaGravavelDoPrograma()).absolutePath(); }

// Remembers the folder of the file, not the file: "C:/modelos/a.orl" under "PathCabec" stores
// "C:/modelos". Without an open IniPrincipal nothing is stored.
void registraPasta(const QString& Chave, const QString& Arquivo) {
    if (IniPrincipal) IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), Chave, QFileInfo(Arquivo).absolutePath());
}

} // namespace

namespace {
using C = tComandosDeModelo::tControles;
using T = tComandosDeModelo;
using A = tComandosDeModelo::tAlvo;

// The one list of commands: cria makes an action for each row and liga connects it, so a new
// command needs a row here besides its field and handler. Rows aimed at the header or the footer
// reuse the handlers of the current-editor rows; ExecutaNoEditor makes the right editor current
// before they run.
const tComandosDeModelo::tComando comandos[] = {
    {&C::ActLerCabecalhoRedape, "ActLerCabecalhoRedape", "Ler conteúdo ", A::EditorAtual,
     &T::ActLerCabecalhoRedapeExecute},
    {&C::ActGravaCabecalhoRodape, "ActGravaCabecalhoRodape", "GravarConteudo", A::EditorAtual,
     &T::ActGravaCabecalhoRodapeExecute},
    {&C::ActImprimeCabecalhoRodape, "ActImprimeCabecalhoRodape", "Imprimir", A::EditorAtual,
     &T::ActImprimeCabecalhoRodapeExecute},
    {&C::ActLeResumoTecnico, "ActLeResumoTecnico", "Ler modelo de resumo técnico", A::EditorAtual,
     &T::ActLeResumoTecnicoExecute},
    {&C::ActGravaResumoTecnico, "ActGravaResumoTecnico", "Gravar resumo técnico como modelo para uso futuro",
     A::EditorAtual, &T::ActGravaResumoTecnicoExecute},
    {&C::ActImprimeResumoTecnico, "ActImprimeResumoTecnico", "Imprime o resumo técnico", A::EditorAtual,
     &T::ActImprimeResumoTecnicoExecute},
    {&C::ActLerCabecalho, "ActLerCabecalho", "Ler modelo de cabeçalho", A::Cabecalho, &T::ActLerCabecalhoRedapeExecute},
    {&C::ActGravaCabecalho, "ActGravaCabecalho", "como modelo p/ futuro", A::Cabecalho,
     &T::ActGravaCabecalhoRodapeExecute},
    {&C::ActImprimeCabecalho, "ActImprimeCabecalho", "Imprimir cabeçalho", A::Cabecalho,
     &T::ActImprimeCabecalhoRodapeExecute},
    {&C::ActLeRodape, "ActLeRodape", "Ler modelo de rodapé", A::Rodape, &T::ActLerCabecalhoRedapeExecute},
    {&C::ActGravaRodape, "ActGravaRodape", "Grava rodapé", A::Rodape, &T::ActGravaCabecalhoRodapeExecute},
    {&C::ActImprimeRodape, "ActImprimeRodape", "Imprimir rodapé", A::Rodape, &T::ActImprimeCabecalhoRodapeExecute},
    {&C::ActLimpar, "ActLimpar", "Limpar texto", A::EditorAtual, &T::ActLimparExecute},
    {&C::ActRestaurar, "ActRestaurar", "Restaura texto", A::EditorAtual, &T::ActRestaurarExecute},
};
} // namespace

// The span views a static table, so it stays valid as long as the program runs.
std::span<const tComandosDeModelo::tComando> tComandosDeModelo::Comandos() { return comandos; }

// Builds "description  (pattern)|pattern|" for each type, so the last row gives "Qualquer arquivo
// (*.*)|*.*|". The pattern is repeated inside parentheses because DialogAbrirArquivoTypeChange
// cuts it out of there when the type changes.
QString tComandosDeModelo::FiltroDosModelos() {
    QString f;
    for (const tTipoDeModelo& t : tiposDeModelo)
        f += QString::fromUtf8(t.Descricao) + QStringLiteral("  (") + QLatin1String(t.Padrao) + QStringLiteral(")|") +
             QLatin1String(t.Padrao) + QLatin1Char('|');
    return f;
}

// The order is fixed: liga dereferences the actions and the dialog that cria makes, and criaMenus
// puts those actions into menus. The form must already have its three editors, since criaMenus
// connects to them at once.
tComandosDeModelo::tComandosDeModelo(IFormDosModelos& Form) : f_(Form) {
    cria();
    liga();
    criaMenus();
}

// The editors are asked of the form at each call. The handlers compare these pointers with the
// current editor to tell which text they work on.
EditorRico* tComandosDeModelo::cabecalho() const { return f_.EditorDoCabecalho(); }
EditorRico* tComandosDeModelo::rodape() const { return f_.EditorDoRodape(); }
EditorRico* tComandosDeModelo::resumo() const { return f_.EditorDoResumo(); }

void tComandosDeModelo::cria() {
    // The dialog and the actions are children of the window, which deletes them; nothing here has
    // to free them.
    c_.DialogAbrirArquivo = new TDialogAbrirArquivo(&f_.Janela());
    c_.DialogAbrirArquivo->DefineExibirComentarios(false);
    for (const tComando& k : comandos) {
        auto* a = new QAction(QString::fromUtf8(k.Legenda), &f_.Janela());
        a->setObjectName(QString::fromLatin1(k.Nome));
        // The row's member pointer picks the field of c_ to fill, so the table and the named
        // fields cannot drift apart.
        c_.*k.Acao = a;
    }
}

void tComandosDeModelo::liga() {
    // With contexto_ as the receiver, Qt drops these connections when contexto_ is destroyed, and
    // the lambdas that hold this are not called afterwards.
    QObject::connect(c_.DialogAbrirArquivo, &QFileDialog::filterSelected, &contexto_,
                     [this](const QString& f) { DialogAbrirArquivoTypeChange(f); });
    for (const tComando& k : comandos)
        QObject::connect(c_.*k.Acao, &QAction::triggered, &contexto_, [this, k] {
            // Current-editor commands find their editor themselves. The others name it:
            // ActImprimeRodape runs ActImprimeCabecalhoRodapeExecute with the footer made current
            // first, even if the user was typing in the header.
            if (k.Alvo == tAlvo::EditorAtual) return (this->*k.Passo)();
            ExecutaNoEditor(k.Alvo == tAlvo::Cabecalho ? cabecalho() : rodape(), k.Passo);
        });
}

// The editors' pop-up menus: the clipboard commands, clearing and restoring, then the editor's file commands.
void tComandosDeModelo::criaMenus() {
    // Both menus hold the same ActLimpar and ActRestaurar objects, so a change of text or enabled
    // state shows in both. Only the three file commands differ.
    const auto menu = [this](QAction* Ler, QAction* Gravar, QAction* Imprimir) {
        auto* m = new QMenu(&f_.Janela());
        f_.PoeComandosDeEdicao(*m);
        m->addSeparator();
        m->addAction(c_.ActLimpar);
        m->addAction(c_.ActRestaurar);
        m->addSeparator();
        for (QAction* a : {Ler, Gravar, Imprimir}) m->addAction(a);
        return m;
    };
    c_.PopupMenuCabecRodape = menu(c_.ActLerCabecalhoRedape, c_.ActGravaCabecalhoRodape, c_.ActImprimeCabecalhoRodape);
    c_.PopupMenuResTec = menu(c_.ActLeResumoTecnico, c_.ActGravaResumoTecnico, c_.ActImprimeResumoTecnico);
    // One menu serves the header and the footer, so its captions have to be set for the current
    // editor each time it opens. The summary's menu has fixed captions and needs no such step.
    QObject::connect(c_.PopupMenuCabecRodape, &QMenu::aboutToShow, &contexto_, [this] { PopupMenuCabecRodapePopup(); });
    for (EditorRico* e : {cabecalho(), rodape(), resumo()}) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        // The custom policy set above makes Qt send this signal instead of showing the editor's
        // standard menu. For a scroll area the point is in viewport coordinates, hence the mapping
        // through viewport().
        QObject::connect(e, &QWidget::customContextMenuRequested, &contexto_, [this, e](const QPoint& p) {
            (e == resumo() ? c_.PopupMenuResTec : c_.PopupMenuCabecRodape)->popup(e->viewport()->mapToGlobal(p));
        });
    }
}

// The bottom bar's buttons by page: the header and footer ones, the summary ones.
void tComandosDeModelo::PoeBotoes(QWidget& CabecalhoERodape, QWidget& Resumo) {
    // Gives the page a new layout, so the page must not have one yet and PoeBotoes is meant to run
    // once for a given pair of pages.
    const auto pagina = [](QWidget& w, std::initializer_list<QAction*> Acoes) {
        auto* l = new QHBoxLayout(&w);
        l->setContentsMargins(0, 0, 0, 0);
        for (QAction* a : Acoes) {
            auto* b = new QToolButton(&w);
            // The button takes text, icon and enabled state from the action and follows its later
            // changes.
            b->setDefaultAction(a);
            l->addWidget(b);
        }
        // The stretch takes up the spare width and keeps the buttons together at the start of the
        // row.
        l->addStretch(1);
    };
    // These six actions carry their own target, so each button works on the text it names wherever
    // the focus is.
    pagina(CabecalhoERodape, {c_.ActLerCabecalho, c_.ActGravaCabecalho, c_.ActImprimeCabecalho, c_.ActLeRodape,
                              c_.ActGravaRodape, c_.ActImprimeRodape});
    pagina(Resumo, {c_.ActLeResumoTecnico, c_.ActGravaResumoTecnico, c_.ActImprimeResumoTecnico});
}

void TFormConfiguraRelatorio::poeModelosNaBarraInferior() {
    QStackedWidget* notebook = NotebookConfRef;
    // setParent hides a widget even if it was visible, so setVisible has to come after it.
    notebook->setParent(this);
    notebook->setVisible(true);
    // Page 0 takes the header and footer buttons and page 1 the summary ones; the notebook must
    // have both pages, and modelos_ must exist by now.
    modelos_->PoeBotoes(*notebook->widget(0), *notebook->widget(1));
    LayoutInferior->insertWidget(0, notebook, 1);
}

// Points the panel's three buttons at the file commands of the given editor. With a null editor,
// or one that is none of the three, the buttons are emptied and the six current-editor actions
// disabled, which also greys them in the pop-up menus.
void tComandosDeModelo::MostraNoPainel(const EditorRico* Editor, const tBotoesDoPainel& Botoes) {
    if (!Editor || (Editor != cabecalho() && Editor != rodape() && Editor != resumo())) {
        for (QAction* a : {c_.ActLerCabecalhoRedape, c_.ActGravaCabecalhoRodape, c_.ActImprimeCabecalhoRodape,
                           c_.ActLeResumoTecnico, c_.ActGravaResumoTecnico, c_.ActImprimeResumoTecnico})
            a->setEnabled(false);
        for (QToolButton* b : {Botoes.Ler, Botoes.Gravar, Botoes.Imprimir}) {
            // Removing the default action from the button unties the two, so a click no longer
            // triggers it. The test skips a button that has none yet.
            if (b->defaultAction()) b->removeAction(b->defaultAction());
            b->setToolTip({});
        }
        return;
    }
    // setDefaultAction copies the action's own hint to the button, so the new hint is set after
    // it, on both, to keep them alike.
    const auto poe = [](QToolButton* b, QAction* a, const QString& dica) {
        b->setDefaultAction(a);
        a->setToolTip(dica);
        b->setToolTip(dica);
    };
    // Only reading replaces the text, so only reading depends on whether the report can be edited;
    // saving and printing stay enabled for a locked report.
    const bool editavel = f_.Dados().Estado().RelatorioEditavel;
    if (Editor == resumo()) {
        poe(Botoes.Ler, c_.ActLeResumoTecnico, QStringLiteral(" Permite ler um resumo técnico previamente gravado "));
        poe(Botoes.Gravar, c_.ActGravaResumoTecnico,
            QStringLiteral(" Permite gravar o resumo técnico atual para uso futuro "));
        poe(Botoes.Imprimir, c_.ActImprimeResumoTecnico, QStringLiteral(" Permite imprimir o resumo técnico  "));
        // All three states are set again on each call because the branch without an editor may
        // have disabled them before.
        c_.ActLeResumoTecnico->setEnabled(editavel);
        c_.ActGravaResumoTecnico->setEnabled(true);
        c_.ActImprimeResumoTecnico->setEnabled(true);
    } else {
        // Header and footer share the same three actions; what changes between them is the hint,
        // while the handlers look up the current editor when triggered.
        const bool cab = Editor == cabecalho();
        poe(Botoes.Ler, c_.ActLerCabecalhoRedape,
            cab ? QStringLiteral(" Permite ler um cabeçalho previamente gravado ")
                : QStringLiteral(" Permite ler um rodapé previamente gravado "));
        poe(Botoes.Gravar, c_.ActGravaCabecalhoRodape,
            cab ? QStringLiteral(" Permite gravar o cabeçalho atual para uso futuro ")
                : QStringLiteral(" Permite gravar o rodapé atual para uso futuro "));
        poe(Botoes.Imprimir, c_.ActImprimeCabecalhoRodape,
            cab ? QStringLiteral(" Permite imprimir o cabeçalho  ") : QStringLiteral(" Permite imprimir o rodapé  "));
        c_.ActLerCabecalhoRedape->setEnabled(editavel);
        c_.ActGravaCabecalhoRodape->setEnabled(true);
        c_.ActImprimeCabecalhoRodape->setEnabled(true);
    }
}

// Switches the action alone. ActLeResumoTecnicoExecute tests RelatorioEditavel again by itself, so
// enabling the action here does not unlock a report.
void tComandosDeModelo::HabilitaLeituraDoResumo(bool Habilita) { c_.ActLeResumoTecnico->setEnabled(Habilita); }

// Covers the action shared by the two editors; ActLerCabecalho and ActLeRodape keep their state
// and rely on the test inside the handler.
void tComandosDeModelo::HabilitaLeituraDoCabecalhoERodape(bool Habilita) {
    c_.ActLerCabecalhoRedape->setEnabled(Habilita);
}

// For an editor that is neither the header nor the footer the hint is emptied, and Qt then shows
// the action's caption in its place.
void tComandosDeModelo::AtualizaDicaDeImpressao(const EditorRico* Editor) {
    c_.ActImprimeCabecalhoRodape->setToolTip(Editor == cabecalho() ? QStringLiteral("Imprime o cabeçalho")
                                             : Editor == rodape()  ? QStringLiteral("Imprime o rodapé")
                                                                   : QString());
}

// ---- reading

bool tComandosDeModelo::leModeloEscolhido(EditorRico* Editor, const QString& Arquivo) {
    // Returns false when the file cannot be opened, read or understood, and the callers then offer
    // another choice. In all three cases the editor is still untouched.
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray dados = f.readAll();
    // readAll returns what it managed to read and no error of its own, so a read that broke off
    // halfway shows only in error().
    if (f.error() != QFileDevice::NoError) return false;
    // Read aside first: a file that is no template leaves the editor's text as it was.
    DocumentoRico lido;
    // The template goes into the layer the editor is showing, which is how one function serves
    // header, footer and summary.
    const Camada camada = Editor->camada();
    if (!CarregaCamadaDeRtf(lido, camada, dados)) return false;
    // The same bytes were just loaded into the same layer of a scratch document, so the result is
    // not tested again.
    CarregaCamadaDeRtf(*Editor->documento(), camada, dados);
    return true;
}

void tComandosDeModelo::ActLerCabecalhoRedapeExecute() {
    // The editor is taken once, before the dialog opens; the focus moves while the dialog is up,
    // and the text must still go to the editor the user came from.
    EditorRico* editor = f_.EditorEmEdicao();
    if (editor != cabecalho() && editor != rodape() && editor != resumo()) return;
    // Tested here as well as on the action, because the header and footer buttons of the bottom
    // bar come this way and MostraNoPainel does not disable them.
    if (!f_.Dados().Estado().RelatorioEditavel) return;
    TDialogAbrirArquivo& d = *c_.DialogAbrirArquivo;
    if (editor != resumo()) {
        d.setWindowTitle(editor == cabecalho() ? QStringLiteral("Selecione arquivo com cabeçalho a ler:")
                                               : QStringLiteral("Selecione arquivo com rodapé a ler:"));
        d.setDirectory(pastaDosModelos());
    }
    d.setNameFilters(TFArquivos::FiltrosDoDialogo(FiltroDosModelos()));
    d.setDefaultSuffix(QStringLiteral("orl"));
    // Puts the pattern in the name box, in line with what DialogAbrirArquivoTypeChange does when
    // the user picks another type.
    d.selectFile(QStringLiteral("*.orl"));
    const QString chave = editor == cabecalho() ? QStringLiteral("PathCabec")
                          : editor == rodape()  ? QStringLiteral("PathRodape")
                                                : QStringLiteral("PathResTec");
    // Goes round again only when a file could not be read and the user answers yes. Cancelling the
    // dialog, choosing a missing file, a good read, or answering no or cancel all leave.
    for (;;) {
        if (!f_.ArquivosDoPrograma().Executa(d)) return;
        const QString arquivo = TFArquivos::ArquivoEscolhido(d);
        // Stored before the file is tried, so the folder is remembered even if the file turns out
        // to be missing or unreadable.
        registraPasta(chave, arquivo);
        // A file that is not there leaves the editor as it was.
        if (!QFileInfo(arquivo).isFile()) return;
        if (leModeloEscolhido(editor, arquivo)) return;
        const int r = Servicos().MensagemDlg(
            QStringLiteral("O Orvan Vivo não conseguiu ler o arquivo \r\n") + arquivo +
                QStringLiteral("Pode ser que o arquivo não contenha os dados desejados ou esteja danificado.\r\n") +
                QStringLiteral("Deseja selecionar outro arquivo ?"),
            mtError, mbYes | mbNo | mbCancel);
        if (r != mrYes) return;
    }
}

// Works on the summary whichever editor is current, and unlike ActLerCabecalhoRedapeExecute it
// stores no folder in the ini file.
void tComandosDeModelo::ActLeResumoTecnicoExecute() {
    if (!f_.Dados().Estado().RelatorioEditavel) return;
    TDialogAbrirArquivo& d = *c_.DialogAbrirArquivo;
    d.setWindowTitle(QStringLiteral("Selecione arquivo com resumo técnico a ler:"));
    d.setDirectory(pastaDosModelos());
    d.setNameFilters(TFArquivos::FiltrosDoDialogo(FiltroDosModelos()));
    d.setDefaultSuffix(QStringLiteral("orl"));
    d.selectFile(QStringLiteral("*.orl"));
    for (;;) {
        if (!f_.ArquivosDoPrograma().Executa(d)) return;
        const QString arquivo = TFArquivos::ArquivoEscolhido(d);
        if (!QFileInfo(arquivo).isFile()) return;
        if (leModeloEscolhido(resumo(), arquivo)) return;
        const int r = Servicos().MensagemDlg(
            QStringLiteral("O Orvan Vivo não conseguiu ler o arquivo \r\n") + arquivo +
                QStringLiteral("Pode ser que o arquivo não contenha os dados desejados ou esteja danificado.\r\n") +
                QStringLiteral("Deseja selecionar outro arquivo ?"),
            mtError, mbYes | mbNo | mbCancel);
        if (r != mrYes) return;
    }
}

void tComandosDeModelo::DialogAbrirArquivoTypeChange(const QString& Filtro) {
    // The name box shows the pattern of the type chosen ("Arquivos Rich Text  (*.RTF)" gives "*.RTF").
    const int a = Filtro.lastIndexOf(QLatin1Char('(')), b = Filtro.lastIndexOf(QLatin1Char(')'));
    // For "X (*.orl)" a is 2 and b is 8, so five characters from position 3 are taken: "*.orl". A
    // filter without a closed pair leaves the name box alone.
    if (a >= 0 && b > a) c_.DialogAbrirArquivo->selectFile(Filtro.mid(a + 1, b - a - 1));
}

// ---- saving

void tComandosDeModelo::ActGravaCabecalhoRodapeExecute() {
    EditorRico* editor = f_.EditorEmEdicao();
    // The summary has its own title and wording, so it is passed on. An editor that is none of the
    // three ends at the test below with nothing saved.
    if (editor == resumo()) {
        ActGravaResumoTecnicoExecute();
        return;
    }
    if (editor != cabecalho() && editor != rodape()) return;
    // This save dialog belongs to the program's shared file object, so its folder is set before
    // each save and does not depend on where it was last used.
    f_.ArquivosDoPrograma().DlgSalvarArquivo->setDirectory(pastaDosModelos());
    // Templates are saved only as .orl, although reading also offers .RTF and other files.
    const QString filtro = QStringLiteral("Arquivos texto do Orvan (*.orl)|*.orl");
    if (editor == cabecalho())
        GravaDocumento(f_.ArquivosDoPrograma(), QStringLiteral("Modelo de cabeçalho"),
                       QStringLiteral("Selecione o arquivo de cabeçalho a gravar "), filtro,
                       QStringLiteral("o cabeçalho atual"), editor, QStringLiteral(".orl"));
    else
        GravaDocumento(f_.ArquivosDoPrograma(), QStringLiteral("Modelo de rodapé"),
                       QStringLiteral("Selecione o arquivo de rodapé a gravar "), filtro,
                       QStringLiteral("o rodapé atual"), editor, QStringLiteral(".orl"));
}

void tComandosDeModelo::ActGravaResumoTecnicoExecute() {
    // Saves the summary regardless of the current editor, which lets the bottom bar's button and
    // ActGravaCabecalhoRodapeExecute both end here.
    f_.ArquivosDoPrograma().DlgSalvarArquivo->setDirectory(pastaDosModelos());
    GravaDocumento(f_.ArquivosDoPrograma(), QStringLiteral("Modelo de Resumo Técnico"),
                   QStringLiteral("Selecione o arquivo de resumo técnico a gravar "),
                   QStringLiteral("Arquivos texto do Orvan (*.orl)|*.orl"), QStringLiteral("o resumo técnico atual"),
                   resumo(), QStringLiteral(".orl"));
}

// ---- printing

void tComandosDeModelo::ActImprimeCabecalhoRodapeExecute() {
    EditorRico* editor = f_.EditorEmEdicao();
    if (editor == resumo()) {
        ActImprimeResumoTecnicoExecute();
        return;
    }
    if (editor != cabecalho() && editor != rodape()) return;
    QPrinter* impressora = f_.ImpressoraDaJanela();
    // Without a printer nothing is done, and leaving here, before the blank goes in, keeps the
    // document unchanged.
    if (!impressora) return;
    DocumentoRico& d = *editor->documento();
    // The layer on show is noted because printing needs the body; the last line of the method puts
    // it back, so that typing goes on in the header or footer.
    const Camada antes = editor->camada();
    // A page needs a body: one blank, removed again after printing.
    editor->defineCamada(Camada::Corpo);
    QTextCursor c(d.corpo());
    c.insertText(QStringLiteral(" "));
    if (editor == rodape()) {
        // The footer's view is scrolled to its end and repainted, and the pending events are
        // handled, before printing starts. Handling events here means other handlers may run in
        // the middle of this method.
        editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->maximum());
        editor->repaint();
        QApplication::processEvents();
    }
    impressora->setDocName(editor == cabecalho() ? QStringLiteral("Orvan Vivo - Cabeçalho do laudo")
                                                 : QStringLiteral("Orvan Vivo - Rodapé do laudo"));
    ImprimeDocumento(d, *impressora);
    // Empties the whole body, not just the blank, so the body of the header and footer document
    // must hold nothing worth keeping. A new exit added between the insertion and this point would
    // leave the blank in the document.
    QTextCursor todo(d.corpo());
    todo.select(QTextCursor::Document);
    todo.removeSelectedText();
    editor->defineCamada(antes);
}

void tComandosDeModelo::ActImprimeResumoTecnicoExecute() {
    QPrinter* impressora = f_.ImpressoraDaJanela();
    if (!impressora) return;
    impressora->setDocName(QStringLiteral("Orvan Vivo - Resumo técnico"));
    // Prints the summary's document straight from the configuration; its text is the body itself,
    // so no blank has to be added.
    ImprimeDocumento(f_.Cfg().ResumoTecnico, *impressora);
}

// The handlers take no editor argument but ask the form for the current one, so the editor must be
// current before the command is called. A disabled editor stops the command altogether.
void tComandosDeModelo::ExecutaNoEditor(EditorRico* Editor, void (tComandosDeModelo::*Comando)()) {
    if (!Editor->isEnabled()) return;
    Editor->setFocus();
    // A window not on the screen gets no focus: the editor is made current as its focus would make it.
    if (f_.EditorEmEdicao() != Editor) f_.DefineEditorAtual(Editor);
    (this->*Comando)();
}

// ---- clearing and restoring

void tComandosDeModelo::LimpaResumoTecnico() {
    // The order matters: the page settings are copied after LeMargensDosEdits, so the copy
    // includes what that call brought in, and put back after limpa. Only then are the margins
    // shown and applied to the emptied document.
    f_.LeMargensDosEdits();
    const ConfiguracaoPagina guardada = f_.Cfg().Pagina;
    f_.Cfg().ResumoTecnico.limpa();
    f_.Cfg().Pagina = guardada;
    f_.MostraMargens();
    f_.AplicaMargensAoDocumento(&f_.Cfg().ResumoTecnico);
    // Registered again for the editor because its document has just been emptied.
    f_.RegistraEstilosDeNumeracao(resumo());
}

void tComandosDeModelo::ActLimparExecute() {
    // The page in view decides what is cleared, not the current editor: on the paper page header
    // and footer go together. On other pages the command does nothing, and any answer but yes
    // leaves the text alone.
    if (f_.PaginaEmVista(prResumoTecnico)) {
        if (Servicos().PerguntaSimNaoCancela(
                QStringLiteral("Este comando vai apagar completamente o resumo técnico desta página\r\nTem certeza que "
                               "deseja limpar completamente o resumo técnico?")) == mrYes)
            LimpaResumoTecnico();
    } else if (f_.PaginaEmVista(prPapel)) {
        if (Servicos().PerguntaSimNaoCancela(QStringLiteral(
                "Este comando vai apagar completamente o cabeçalho e o rodapé desta página\r\nTem certeza "
                "que deseja limpar completamente o cabeçalho e o rodapé?")) != mrYes)
            return;
        f_.LeMargensDosEdits();
        const ConfiguracaoPagina guardada = f_.Cfg().Pagina;
        // Only these two layers are cleared; the body is not touched. The page settings are put
        // back and applied after each one, so the second round starts from the same settings as
        // the first.
        for (Camada c : {Camada::Cabecalho, Camada::Rodape}) {
            f_.Cfg().CabecalhoERodape.camada(c)->clear();
            f_.Cfg().Pagina = guardada;
            f_.MostraMargens();
            f_.AplicaMargensAoDocumento(&f_.Cfg().CabecalhoERodape);
        }
        f_.RegistraEstilosDeNumeracao(cabecalho());
        f_.RegistraEstilosDeNumeracao(rodape());
    }
}

// The three calls differ only in the layer; the summary's text is kept as the body layer, so Corpo
// stands for it here.
void tComandosDeModelo::RestauraCabecalho() { f_.Dados().RestauraCamada(f_.Cfg(), Camada::Cabecalho); }
void tComandosDeModelo::RestauraRodape() { f_.Dados().RestauraCamada(f_.Cfg(), Camada::Rodape); }
void tComandosDeModelo::RestauraResumoTecnico() { f_.Dados().RestauraCamada(f_.Cfg(), Camada::Corpo); }

// Unlike ActLimparExecute, which clears both, this restores on the paper page only the header or
// only the footer, whichever is current.
void tComandosDeModelo::ActRestaurarExecute() {
    if (f_.PaginaEmVista(prResumoTecnico)) {
        if (Servicos().PerguntaSimNaoCancela(
                QStringLiteral("Este comando vai restaurar o resumo técnico com o conteúdo existente antes\r\ndesta "
                               "janela de configurações ser ativada.\r\nTem certeza que deseja restaurar o conteúdo "
                               "do resumo técnico?")) == mrYes)
            RestauraResumoTecnico();
    } else if (f_.PaginaEmVista(prPapel)) {
        const QString n = f_.EditorEmEdicao() == cabecalho() ? QStringLiteral("cabeçalho")
                          : f_.EditorEmEdicao() == rodape()  ? QStringLiteral("rodapé")
                                                             : QString();
        // Taken before the question is asked, so that a focus change caused by the message box
        // cannot send the restored text to the other editor.
        EditorRico* editor = f_.EditorEmEdicao();
        if (Servicos().PerguntaSimNaoCancela(QStringLiteral("Este comando vai restaurar o ") + n +
                                             QStringLiteral(" com o conteúdo existente antes\r\n") +
                                             QStringLiteral("desta janela de configurações ser ativada.\r\n") +
                                             QStringLiteral("Tem certeza que deseja restaurar o conteúdo do ") + n +
                                             QStringLiteral("?")) != mrYes)
            return;
        if (editor == cabecalho()) RestauraCabecalho();
        if (editor == rodape()) RestauraRodape();
    }
}

// Rewrites captions and hints of the shared actions just before the menu shows. Panel buttons that
// have these actions as their default change with them, and the texts stay until the next change.
void tComandosDeModelo::PopupMenuCabecRodapePopup() {
    const bool cab = f_.EditorEmEdicao() == cabecalho();
    // When the current editor is neither of the two, the texts of the last opening remain.
    if (!cab && f_.EditorEmEdicao() != rodape()) return;
    c_.ActLerCabecalhoRedape->setText(cab ? QStringLiteral("Ler cabeçalho de arquivo")
                                          : QStringLiteral("Ler rodapé de arquivo"));
    c_.ActGravaCabecalhoRodape->setText(cab ? QStringLiteral("Gravar cabeçalho em arquivo")
                                            : QStringLiteral("Gravar rodapé em arquivo"));
    c_.ActImprimeCabecalhoRodape->setText(cab ? QStringLiteral("Imprimir cabeçalho")
                                              : QStringLiteral("Imprimir rodapé"));
    c_.ActLerCabecalhoRedape->setToolTip(cab ? QStringLiteral(" Permite ler um cabeçalho anteriormente gravado")
                                             : QStringLiteral(" Permite ler um rodapé anteriormente gravado"));
    c_.ActGravaCabecalhoRodape->setToolTip(
        cab ? QStringLiteral(" Permite gravar (salvar) o cabeçalho para uso posterior")
            : QStringLiteral(" Permite gravar (salvar) o rodapé para uso posterior"));
    c_.ActImprimeCabecalhoRodape->setToolTip(cab ? QStringLiteral(" Envia conteúdo do cabeçalho para impressão")
                                                 : QStringLiteral(" Envia conteúdo do rodapé para impressão"));
}

// ---- clipboard, on the control that has the focus (an edit box, the grid's title editor or a rich-text editor)

void TFormConfiguraRelatorio::criaComandosDaAreaDeTransferencia() {
    // Only these two actions are made here. Copy, paste and cut must already exist when this runs,
    // since they just receive shortcuts and connections.
    ActSelecionarTudo = new QAction(QStringLiteral("Selecionar tudo"), this);
    ActSelecionarTudo->setObjectName(QStringLiteral("ActSelecionarTudo"));
    ActDelete = new QAction(QStringLiteral("Apagar"), this);
    ActDelete->setObjectName(QStringLiteral("ActDelete"));
    ActCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ActPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    ActCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    ActDelete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Select all answers to Ctrl+T; Qt's own text controls handle Ctrl+A by themselves.
    ActSelecionarTudo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(ActCopy, &QAction::triggered, this, [this] { ActCopyExecute(); });
    connect(ActPaste, &QAction::triggered, this, [this] { ActPasteExecute(); });
    connect(ActCut, &QAction::triggered, this, [this] { ActCutExecute(); });
    connect(ActDelete, &QAction::triggered, this, [this] { ActDeleteExecute(); });
    connect(ActSelecionarTudo, &QAction::triggered, this, [this] { ActSelecionarTudoExecute(); });
}

// The short set, without delete and select all; PoeComandosDeEdicao gives the full one.
void TFormConfiguraRelatorio::PoeComandosDaAreaDeTransferencia(QMenu& Menu) {
    Menu.addAction(ActCopy);
    Menu.addAction(ActPaste);
    Menu.addAction(ActCut);
}

void TFormConfiguraRelatorio::PoeComandosDeEdicao(QMenu& Menu) {
    Menu.addAction(ActSelecionarTudo);
    Menu.addSeparator();
    for (QAction* a : {ActCopy, ActPaste, ActCut, ActDelete}) Menu.addAction(a);
}

namespace {
// Runs one of two callables according to the kind of control in focus: the first for a line edit,
// the second for a QTextEdit or a class derived from it. With no focus, or another kind of
// control, both casts give null and nothing happens.
template <class FEdit, class FTexto> void naFocada(FEdit Edit, FTexto Texto) {
    QWidget* foco = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(foco))
        Edit(e);
    else if (auto* t = qobject_cast<QTextEdit*>(foco))
        Texto(t);
}
} // namespace

void TFormConfiguraRelatorio::ActCopyExecute() {
    naFocada([](QLineEdit* e) { e->copy(); }, [](QTextEdit* t) { t->copy(); });
}

void TFormConfiguraRelatorio::ActPasteExecute() {
    naFocada([](QLineEdit* e) { e->paste(); }, [](QTextEdit* t) { t->paste(); });
}

void TFormConfiguraRelatorio::ActCutExecute() {
    naFocada([](QLineEdit* e) { e->cut(); }, [](QTextEdit* t) { t->cut(); });
}

void TFormConfiguraRelatorio::ActDeleteExecute() {
    // The two differ without a selection: del() then erases the character after the cursor, while
    // the text editor is left as it is. textCursor() returns a copy, but removing through it still
    // changes the document.
    naFocada([](QLineEdit* e) { e->del(); }, [](QTextEdit* t) { t->textCursor().removeSelectedText(); });
}

void TFormConfiguraRelatorio::ActSelecionarTudoExecute() {
    // The grid's title editor takes no select-all from here.
    if (paginaItens_ && paginaItens_->GradeComFoco()) return;
    naFocada([](QLineEdit* e) { e->selectAll(); }, [](QTextEdit* t) { t->selectAll(); });
}
