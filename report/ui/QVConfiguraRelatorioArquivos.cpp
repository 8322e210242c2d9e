// The header, footer and technical summary as files: reading a template into its editor, saving the editor as a
// template, printing it alone, clearing it and restoring the text it had when the dialog was opened; also the
// clipboard commands of the editors' pop-up menus.
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report/ui/QVConfiguraRelatorioItens.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/ConfiguracaoRelatorio.h"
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

struct tTipoDeModelo {
    const char* Padrao;
    const char* Descricao;
};
const tTipoDeModelo tiposDeModelo[] = {
    {"*.orl", "Arquivos de cabeçalho/rodapé/Resumo técnico do Orvan Vivo"},
    {"*.RTF", "Arquivos Rich Text"},
    {"*.*", "Qualquer arquivo"},
};

// Where the templates the programs write lie: the program folder, unless the user cannot write it.
QString pastaDosModelos() { return QDir(PastaGravavelDoPrograma()).absolutePath(); }

void registraPasta(const QString& Chave, const QString& Arquivo) {
    if (IniPrincipal) IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), Chave, QFileInfo(Arquivo).absolutePath());
}

} // namespace

QString TFormConfiguraRelatorio::FiltroDosModelos() {
    QString f;
    for (const tTipoDeModelo& t : tiposDeModelo)
        f += QString::fromUtf8(t.Descricao) + QStringLiteral("  (") + QLatin1String(t.Padrao) + QStringLiteral(")|") +
             QLatin1String(t.Padrao) + QLatin1Char('|');
    return f;
}

void TFormConfiguraRelatorio::criaComandosDeArquivo() {
    DialogAbrirArquivo = new TDialogAbrirArquivo(this);
    DialogAbrirArquivo->DefineExibirComentarios(false);
    connect(DialogAbrirArquivo, &QFileDialog::filterSelected, this,
            [this](const QString& f) { DialogAbrirArquivoTypeChange(f); });

    const auto acao = [this](const char* nome, const QString& legenda) {
        auto* a = new QAction(legenda, this);
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    ActLerCabecalhoRedape->setText(QStringLiteral("Ler conteúdo "));
    ActLeResumoTecnico->setText(QStringLiteral("Ler modelo de resumo técnico"));
    ActGravaCabecalhoRodape->setText(QStringLiteral("GravarConteudo"));
    ActGravaResumoTecnico->setText(QStringLiteral("Gravar resumo técnico como modelo para uso futuro"));
    ActImprimeCabecalhoRodape->setText(QStringLiteral("Imprimir"));
    ActImprimeResumoTecnico->setText(QStringLiteral("Imprime o resumo técnico"));
    ActLerCabecalho = acao("ActLerCabecalho", QStringLiteral("Ler modelo de cabeçalho"));
    ActGravaCabecalho = acao("ActGravaCabecalho", QStringLiteral("como modelo p/ futuro"));
    ActImprimeCabecalho = acao("ActImprimeCabecalho", QStringLiteral("Imprimir cabeçalho"));
    ActLeRodape = acao("ActLeRodape", QStringLiteral("Ler modelo de rodapé"));
    ActGravaRodape = acao("ActGravaRodape", QStringLiteral("Grava rodapé"));
    ActImprimeRodape = acao("ActImprimeRodape", QStringLiteral("Imprimir rodapé"));
    ActLimpar = acao("ActLimpar", QStringLiteral("Limpar texto"));
    ActRestaurar = acao("ActRestaurar", QStringLiteral("Restaura texto"));
    ActSelecionarTudo = acao("ActSelecionarTudo", QStringLiteral("Selecionar tudo"));
    ActDelete = acao("ActDelete", QStringLiteral("Apagar"));
    ActCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ActPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    ActCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    ActDelete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ActSelecionarTudo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    connect(ActLerCabecalhoRedape, &QAction::triggered, this, [this] { ActLerCabecalhoRedapeExecute(); });
    connect(ActLeResumoTecnico, &QAction::triggered, this, [this] { ActLeResumoTecnicoExecute(); });
    connect(ActGravaCabecalhoRodape, &QAction::triggered, this, [this] { ActGravaCabecalhoRodapeExecute(); });
    connect(ActGravaResumoTecnico, &QAction::triggered, this, [this] { ActGravaResumoTecnicoExecute(); });
    connect(ActImprimeCabecalhoRodape, &QAction::triggered, this, [this] { ActImprimeCabecalhoRodapeExecute(); });
    connect(ActImprimeResumoTecnico, &QAction::triggered, this, [this] { ActImprimeResumoTecnicoExecute(); });
    using F = TFormConfiguraRelatorio;
    const std::tuple<QAction*, EditorRico*, void (F::*)()> explicitos[] = {
        {ActLerCabecalho, WPCabecalho, &F::ActLerCabecalhoRedapeExecute},
        {ActGravaCabecalho, WPCabecalho, &F::ActGravaCabecalhoRodapeExecute},
        {ActImprimeCabecalho, WPCabecalho, &F::ActImprimeCabecalhoRodapeExecute},
        {ActLeRodape, WPRodape, &F::ActLerCabecalhoRedapeExecute},
        {ActGravaRodape, WPRodape, &F::ActGravaCabecalhoRodapeExecute},
        {ActImprimeRodape, WPRodape, &F::ActImprimeCabecalhoRodapeExecute},
    };
    for (const auto& [a, editor, comando] : explicitos)
        connect(a, &QAction::triggered, this, [this, e = editor, c = comando] { ExecutaNoEditor(e, c); });
    connect(ActLimpar, &QAction::triggered, this, [this] { ActLimparExecute(); });
    connect(ActRestaurar, &QAction::triggered, this, [this] { ActRestaurarExecute(); });
    connect(ActCopy, &QAction::triggered, this, [this] { ActCopyExecute(); });
    connect(ActPaste, &QAction::triggered, this, [this] { ActPasteExecute(); });
    connect(ActCut, &QAction::triggered, this, [this] { ActCutExecute(); });
    connect(ActDelete, &QAction::triggered, this, [this] { ActDeleteExecute(); });
    connect(ActSelecionarTudo, &QAction::triggered, this, [this] { ActSelecionarTudoExecute(); });

    // The editors' pop-up menus.
    const auto menu = [this](QAction* Ler, QAction* Gravar, QAction* Imprimir) {
        auto* m = new QMenu(this);
        m->addAction(ActSelecionarTudo);
        m->addSeparator();
        for (QAction* a : {ActCopy, ActPaste, ActCut, ActDelete}) m->addAction(a);
        m->addSeparator();
        m->addAction(ActLimpar);
        m->addAction(ActRestaurar);
        m->addSeparator();
        for (QAction* a : {Ler, Gravar, Imprimir}) m->addAction(a);
        return m;
    };
    PopupMenuCabecRodape = menu(ActLerCabecalhoRedape, ActGravaCabecalhoRodape, ActImprimeCabecalhoRodape);
    PopupMenuResTec = menu(ActLeResumoTecnico, ActGravaResumoTecnico, ActImprimeResumoTecnico);
    connect(PopupMenuCabecRodape, &QMenu::aboutToShow, this, [this] { PopupMenuCabecRodapePopup(); });
    for (EditorRico* e : {WPCabecalho, WPRodape, editorDoResumo()}) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QWidget::customContextMenuRequested, this, [this, e](const QPoint& p) {
            (e == editorDoResumo() ? PopupMenuResTec : PopupMenuCabecRodape)->popup(e->viewport()->mapToGlobal(p));
        });
    }

    // The bottom bar's buttons by page: the header and footer ones, the summary ones.
    NotebookConfRef->setParent(this);
    NotebookConfRef->setVisible(true);
    const auto pagina = [this](int Indice, std::initializer_list<QAction*> Acoes) {
        QWidget* w = NotebookConfRef->widget(Indice);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        for (QAction* a : Acoes) {
            auto* b = new QToolButton(w);
            b->setDefaultAction(a);
            l->addWidget(b);
        }
        l->addStretch(1);
    };
    pagina(0, {ActLerCabecalho, ActGravaCabecalho, ActImprimeCabecalho, ActLeRodape, ActGravaRodape, ActImprimeRodape});
    pagina(1, {ActLeResumoTecnico, ActGravaResumoTecnico, ActImprimeResumoTecnico});
    LayoutInferior->insertWidget(0, NotebookConfRef, 1);
}

// ---- reading

bool TFormConfiguraRelatorio::leModeloEscolhido(EditorRico* Editor, const QString& Arquivo) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray dados = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    // Read aside first: a file that is no template leaves the editor's text as it was.
    DocumentoRico lido;
    const Camada camada = Editor->camada();
    if (!CarregaCamadaDeRtf(lido, camada, dados)) return false;
    CarregaCamadaDeRtf(*Editor->documento(), camada, dados);
    return true;
}

void TFormConfiguraRelatorio::ActLerCabecalhoRedapeExecute() {
    EditorRico* editor = EditorAtual;
    if (editor != WPCabecalho && editor != WPRodape && editor != editorDoResumo()) return;
    if (!RelatorioEditavel) return;
    TDialogAbrirArquivo& d = *DialogAbrirArquivo;
    if (editor != editorDoResumo()) {
        d.setWindowTitle(editor == WPCabecalho ? QStringLiteral("Selecione arquivo com cabeçalho a ler:")
                                               : QStringLiteral("Selecione arquivo com rodapé a ler:"));
        d.setDirectory(pastaDosModelos());
    }
    d.setNameFilters(TFArquivos::FiltrosDoDialogo(FiltroDosModelos()));
    d.setDefaultSuffix(QStringLiteral("orl"));
    d.selectFile(QStringLiteral("*.orl"));
    const QString chave = editor == WPCabecalho ? QStringLiteral("PathCabec")
                          : editor == WPRodape  ? QStringLiteral("PathRodape")
                                                : QStringLiteral("PathResTec");
    for (;;) {
        if (!FArquivos()->Executa(d)) return;
        const QString arquivo = TFArquivos::ArquivoEscolhido(d);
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

void TFormConfiguraRelatorio::ActLeResumoTecnicoExecute() {
    if (!RelatorioEditavel) return;
    TDialogAbrirArquivo& d = *DialogAbrirArquivo;
    d.setWindowTitle(QStringLiteral("Selecione arquivo com resumo técnico a ler:"));
    d.setDirectory(pastaDosModelos());
    d.setNameFilters(TFArquivos::FiltrosDoDialogo(FiltroDosModelos()));
    d.setDefaultSuffix(QStringLiteral("orl"));
    d.selectFile(QStringLiteral("*.orl"));
    for (;;) {
        if (!FArquivos()->Executa(d)) return;
        const QString arquivo = TFArquivos::ArquivoEscolhido(d);
        if (!QFileInfo(arquivo).isFile()) return;
        if (leModeloEscolhido(editorDoResumo(), arquivo)) return;
        const int r = Servicos().MensagemDlg(
            QStringLiteral("O Orvan Vivo não conseguiu ler o arquivo \r\n") + arquivo +
                QStringLiteral("Pode ser que o arquivo não contenha os dados desejados ou esteja danificado.\r\n") +
                QStringLiteral("Deseja selecionar outro arquivo ?"),
            mtError, mbYes | mbNo | mbCancel);
        if (r != mrYes) return;
    }
}

void TFormConfiguraRelatorio::DialogAbrirArquivoTypeChange(const QString& Filtro) {
    // The name box shows the pattern of the type chosen ("Arquivos Rich Text  (*.RTF)" gives "*.RTF").
    const int a = Filtro.lastIndexOf(QLatin1Char('(')), b = Filtro.lastIndexOf(QLatin1Char(')'));
    if (a >= 0 && b > a) DialogAbrirArquivo->selectFile(Filtro.mid(a + 1, b - a - 1));
}

// ---- saving

void TFormConfiguraRelatorio::ActGravaCabecalhoRodapeExecute() {
    EditorRico* editor = EditorAtual;
    if (editor == editorDoResumo()) {
        ActGravaResumoTecnicoExecute();
        return;
    }
    if (editor != WPCabecalho && editor != WPRodape) return;
    FArquivos()->DlgSalvarArquivo->setDirectory(pastaDosModelos());
    const QString filtro = QStringLiteral("Arquivos texto do Orvan (*.orl)|*.orl");
    if (editor == WPCabecalho)
        GravaDocumento(QStringLiteral("Modelo de cabeçalho"),
                       QStringLiteral("Selecione o arquivo de cabeçalho a gravar "), filtro,
                       QStringLiteral("o cabeçalho atual"), editor, QStringLiteral(".orl"));
    else
        GravaDocumento(QStringLiteral("Modelo de rodapé"), QStringLiteral("Selecione o arquivo de rodapé a gravar "),
                       filtro, QStringLiteral("o rodapé atual"), editor, QStringLiteral(".orl"));
}

void TFormConfiguraRelatorio::ActGravaResumoTecnicoExecute() {
    FArquivos()->DlgSalvarArquivo->setDirectory(pastaDosModelos());
    GravaDocumento(QStringLiteral("Modelo de Resumo Técnico"),
                   QStringLiteral("Selecione o arquivo de resumo técnico a gravar "),
                   QStringLiteral("Arquivos texto do Orvan (*.orl)|*.orl"), QStringLiteral("o resumo técnico atual"),
                   editorDoResumo(), QStringLiteral(".orl"));
}

// ---- printing

void TFormConfiguraRelatorio::ActImprimeCabecalhoRodapeExecute() {
    EditorRico* editor = EditorAtual;
    if (editor == editorDoResumo()) {
        ActImprimeResumoTecnicoExecute();
        return;
    }
    if (editor != WPCabecalho && editor != WPRodape) return;
    QPrinter* impressora = ImpressoraDaJanela();
    if (!impressora) return;
    DocumentoRico& d = *editor->documento();
    const Camada antes = editor->camada();
    // A page needs a body: one blank, removed again after printing.
    editor->defineCamada(Camada::Corpo);
    QTextCursor c(d.corpo());
    c.insertText(QStringLiteral(" "));
    if (editor == WPRodape) {
        editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->maximum());
        editor->repaint();
        QApplication::processEvents();
    }
    impressora->setDocName(editor == WPCabecalho ? QStringLiteral("Orvan Vivo - Cabeçalho do laudo")
                                                 : QStringLiteral("Orvan Vivo - Rodapé do laudo"));
    ImprimeDocumento(d, *impressora);
    QTextCursor todo(d.corpo());
    todo.select(QTextCursor::Document);
    todo.removeSelectedText();
    editor->defineCamada(antes);
}

void TFormConfiguraRelatorio::ActImprimeResumoTecnicoExecute() {
    QPrinter* impressora = ImpressoraDaJanela();
    if (!impressora) return;
    impressora->setDocName(QStringLiteral("Orvan Vivo - Resumo técnico"));
    ImprimeDocumento(cfg_.ResumoTecnico, *impressora);
}

void TFormConfiguraRelatorio::ExecutaNoEditor(EditorRico* Editor, void (TFormConfiguraRelatorio::*Comando)()) {
    if (!Editor->isEnabled()) return;
    Editor->setFocus();
    // A window not on the screen gets no focus: the editor is made current as its focus would make it.
    if (EditorAtual != Editor) DefineEditorAtual(Editor);
    (this->*Comando)();
}

// ---- clearing and restoring

void TFormConfiguraRelatorio::LimpaResumoTecnico() {
    LeMargensDosEdits();
    const ConfiguracaoPagina guardada = cfg_.Pagina;
    cfg_.ResumoTecnico.limpa();
    cfg_.Pagina = guardada;
    MostraMargens();
    AplicaMargensAoDocumento(&cfg_.ResumoTecnico);
    RegistraEstilosDeNumeracao(editorDoResumo());
}

void TFormConfiguraRelatorio::ActLimparExecute() {
    QWidget* pagina = PageControl->currentWidget();
    if (pagina == TabResumoTecnico) {
        if (Servicos().PerguntaSimNaoCancela(
                QStringLiteral("Este comando vai apagar completamente o resumo técnico desta página\r\nTem certeza que "
                               "deseja limpar completamente o resumo técnico?")) == mrYes)
            LimpaResumoTecnico();
    } else if (pagina == TabPagina) {
        if (Servicos().PerguntaSimNaoCancela(QStringLiteral(
                "Este comando vai apagar completamente o cabeçalho e o rodapé desta página\r\nTem certeza "
                "que deseja limpar completamente o cabeçalho e o rodapé?")) != mrYes)
            return;
        LeMargensDosEdits();
        const ConfiguracaoPagina guardada = cfg_.Pagina;
        for (Camada c : {Camada::Cabecalho, Camada::Rodape}) {
            cfg_.CabecalhoERodape.camada(c)->clear();
            cfg_.Pagina = guardada;
            MostraMargens();
            AplicaMargensAoDocumento(&cfg_.CabecalhoERodape);
        }
        RegistraEstilosDeNumeracao(WPCabecalho);
        RegistraEstilosDeNumeracao(WPRodape);
    }
}

void TFormConfiguraRelatorio::RestauraCabecalho() { dados_.RestauraCamada(cfg_, Camada::Cabecalho); }
void TFormConfiguraRelatorio::RestauraRodape() { dados_.RestauraCamada(cfg_, Camada::Rodape); }
void TFormConfiguraRelatorio::RestauraResumoTecnico() { dados_.RestauraCamada(cfg_, Camada::Corpo); }

void TFormConfiguraRelatorio::ActRestaurarExecute() {
    QWidget* pagina = PageControl->currentWidget();
    if (pagina == TabResumoTecnico) {
        if (Servicos().PerguntaSimNaoCancela(
                QStringLiteral("Este comando vai restaurar o resumo técnico com o conteúdo existente antes\r\ndesta "
                               "janela de configurações ser ativada.\r\nTem certeza que deseja restaurar o conteúdo "
                               "do resumo técnico?")) == mrYes)
            RestauraResumoTecnico();
    } else if (pagina == TabPagina) {
        const QString n = EditorAtual == WPCabecalho ? QStringLiteral("cabeçalho")
                          : EditorAtual == WPRodape  ? QStringLiteral("rodapé")
                                                     : QString();
        EditorRico* editor = EditorAtual;
        if (Servicos().PerguntaSimNaoCancela(QStringLiteral("Este comando vai restaurar o ") + n +
                                             QStringLiteral(" com o conteúdo existente antes\r\n") +
                                             QStringLiteral("desta janela de configurações ser ativada.\r\n") +
                                             QStringLiteral("Tem certeza que deseja restaurar o conteúdo do ") + n +
                                             QStringLiteral("?")) != mrYes)
            return;
        if (editor == WPCabecalho) RestauraCabecalho();
        if (editor == WPRodape) RestauraRodape();
    }
}

void TFormConfiguraRelatorio::PopupMenuCabecRodapePopup() {
    const bool cab = EditorAtual == WPCabecalho;
    if (!cab && EditorAtual != WPRodape) return;
    ActLerCabecalhoRedape->setText(cab ? QStringLiteral("Ler cabeçalho de arquivo")
                                       : QStringLiteral("Ler rodapé de arquivo"));
    ActGravaCabecalhoRodape->setText(cab ? QStringLiteral("Gravar cabeçalho em arquivo")
                                         : QStringLiteral("Gravar rodapé em arquivo"));
    ActImprimeCabecalhoRodape->setText(cab ? QStringLiteral("Imprimir cabeçalho") : QStringLiteral("Imprimir rodapé"));
    ActLerCabecalhoRedape->setToolTip(cab ? QStringLiteral(" Permite ler um cabeçalho anteriormente gravado")
                                          : QStringLiteral(" Permite ler um rodapé anteriormente gravado"));
    ActGravaCabecalhoRodape->setToolTip(cab ? QStringLiteral(" Permite gravar (salvar) o cabeçalho para uso posterior")
                                            : QStringLiteral(" Permite gravar (salvar) o rodapé para uso posterior"));
    ActImprimeCabecalhoRodape->setToolTip(cab ? QStringLiteral(" Envia conteúdo do cabeçalho para impressão")
                                              : QStringLiteral(" Envia conteúdo do rodapé para impressão"));
}

// ---- clipboard, on the control that has the focus (an edit box, the grid's title editor or a rich-text editor)

namespace {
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
    naFocada([](QLineEdit* e) { e->del(); }, [](QTextEdit* t) { t->textCursor().removeSelectedText(); });
}

void TFormConfiguraRelatorio::ActSelecionarTudoExecute() {
    // The grid's title editor takes no select-all from here.
    const QWidget* grade = paginaItens_ ? paginaItens_->Controles().GridItens : nullptr;
    if (grade && grade->isAncestorOf(QApplication::focusWidget())) return;
    naFocada([](QLineEdit* e) { e->selectAll(); }, [](QTextEdit* t) { t->selectAll(); });
}
