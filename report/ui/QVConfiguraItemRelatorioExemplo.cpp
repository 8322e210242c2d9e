// The item dialog's preview: its rewrite from the working copy, header and footer, zoom, the read-only
// keyboard and the popup, and the print and export of the single item.
#include "base/core/Conversoes.h"
#include "base/core/Ligacoes.h"
#include "base/core/Servicos.h"
#include "base/ui/Edits.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvAguarde.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace {
// A TCor holds red in its lowest byte, so 255 is full red with no green or blue.
constexpr TCor Vermelho = 255;
} // namespace

// ---------------------------------------------------------------- the preview rewrite

int TFConfiguraItemRelatorio::IncluiEstilosMarcadores(EditorRico* Editor) {
    // Order matters here, because an entry's position in EstilosDoExemplo becomes the tag. With
    // every font installed the four entries get tags 0 to 3 and TagExemplo ends at 3; with Arial
    // alone only the first is kept and TagExemplo ends at 0.
    static const struct {
        char16_t codigo;
        const char* fonte;
    } estilos[] = {{0xAD, "Arial"}, {0x9F, "wingdings"}, {0xE0, "wingdings"}, {0xAD, "wingdings"}};
    if (!Editor) return TagExemplo;
    // FontesInstaladas, when set, replaces the system font query. Names are compared without case,
    // so "wingdings" also matches a font listed as "Wingdings".
    const QStringList instaladas = FontesInstaladas ? FontesInstaladas() : QFontDatabase::families();
    // The styles belong to the preview's document, which every rewrite clears: they are registered afresh.
    EstilosDoExemplo.clear();
    for (const auto& e : estilos) {
        const QString fonte = QString::fromLatin1(e.fonte);
        // A bullet in a font the machine lacks would print as another glyph: that style is left out.
        if (!instaladas.contains(fonte, Qt::CaseInsensitive)) continue;
        EstilosDoExemplo.append(QString(QChar(e.codigo)) + QLatin1Char(' ') + fonte);
        TagExemplo = int(EstilosDoExemplo.size()) - 1;
    }
    return TagExemplo;
}

// ReescreveExemplo disables the panel for as long as it runs, and this reads that state back.
// setEnabled(false) on the panel itself sets WA_ForceDisabled, while a panel greyed out only
// through its parent lacks it, so a disabled dialog is not mistaken for a rewrite.
bool TFConfiguraItemRelatorio::ReescritaEmCurso() const {
    return PanelPropriedadesItem->testAttribute(Qt::WA_ForceDisabled);
}

// Rebuilds the whole preview from the working copy: clears the document, sets styles and page,
// writes the item, then adds header and footer. The result is true on every path, also when
// nothing was done or the notice was written, so it tells a caller nothing about success.
bool TFConfiguraItemRelatorio::ReescreveExemplo() {
    if (!ItemCopia || CarregandoItem) return true;
    PanelPropriedadesItem->setEnabled(false);
    WPExemplo->setUpdatesEnabled(false);
    // The guard restores both widgets on every exit, including an exception thrown outside the try
    // blocks below. Without it the panel would stay disabled and ReescritaEmCurso would go on
    // answering true.
    const auto volta = qScopeGuard([this] {
        WPExemplo->setUpdatesEnabled(true);
        PanelPropriedadesItem->setEnabled(true);
    });
    DocumentoRico* doc = WPExemplo->documento();
    // Clearing comes first: the bullet styles and the page settings belong to the document and are
    // put into the emptied one.
    doc->limpa();
    IncluiEstilosMarcadores(WPExemplo);
    FormRelatorio()->Cfg().AplicaPaginaAoDocumento(*doc);
    // The dialog owns the editor and keeps it until the next rewrite replaces it. The item only
    // borrows it, which is why its pointer is reset below.
    editorDoExemplo_ = std::make_unique<TEditorLaudo>(doc);
    TEditorLaudo* editor = editorDoExemplo_.get();
    tItemLaudo* item = ItemCopia.get();
    const uint8_t modo = item->Modo;
    // Declared outside the try so that what IniciaEscrita returns stays alive while the notice is
    // written and FinalizaEscrita runs, and is released only when the method ends.
    TTroca<tMarcasDeExpoente> marcas;
    try {
        marcas = item->IniciaEscrita(editor, modo);
        item->NumeroDoItem = 1;
        item->CalculaLayout();
        item->EscreveConteudo(1);
    } catch (...) {
        // The item's block gives way to a notice in red; the dialog stays usable and the next change tries again.
        try {
            // Whatever the item managed to write before failing is removed, so the notice does not
            // follow half a table or text. A null cursor means there is no such block to select,
            // and the removal is skipped.
            QTextCursor c = doc->selecionaMarcador(item->Codigo);
            if (!c.isNull()) c.removeSelectedText();
            editor->VaiParaMarcador(item->Codigo);
            item->AplicaFonteCorpo(true);
            editor->DefineCorTexto(Vermelho);
            QString texto =
                QStringLiteral("Não foi possível escrever o item \"") + item->TituloPadrao() + QStringLiteral("\".\r");
            // The advice follows the mode: the inferential text points to the selected model, the
            // other one to the value of the variable being appraised.
            if (modo == ModalidadeInferencial)
                texto += QStringLiteral(
                    "É possível que não exista um modelo selecionado ou que o modelo selecionado seja matematicamente "
                    "inviável. Experimente selecionar outro modelo.\rSe esta falha ocorrer com outros modelos, "
                    "verifique "
                    "as configurações de Significâncias selecionadas estão com valores válidos.\r");
            else
                texto += QStringLiteral("É possível que algum valor da variável a avaliar seja inválido.\rSe esta "
                                        "falha ocorrer novamente, verifique as configurações de Significâncias "
                                        "selecionadas estão com valores válidos.\r");
            // If writing the notice fails too, the exception is swallowed so that control still
            // reaches FinalizaEscrita and the resets after it.
            editor->Escreve(texto);
        } catch (...) {
        }
    }
    // Closing runs after a good write and after the notice alike, since IniciaEscrita may have
    // been reached in both cases. If closing throws, the editor is at least taken out of the
    // item's marker.
    try {
        item->FinalizaEscrita(0);
    } catch (...) {
        editor->SaiDoMarcador(item->Codigo);
    }
    // The item keeps no pointer to the preview's editor once it is written.
    item->Editor = nullptr;
    // The generated text is not something the user typed; with the stacks emptied, undo cannot
    // step back through the rewrite.
    doc->corpo()->clearUndoRedoStacks();
    MostraLimitesAutomaticos();
    mostraCabecalhoERodape();
    Hruler->update();
    VRuler->update();
    WPExemplo->viewport()->update();
    return true;
}

// Fills the header and footer layers from the report's configuration, or empties them when their
// box is unchecked. It touches only those layers, so the check boxes can call it without rewriting
// the item.
void TFConfiguraItemRelatorio::mostraCabecalhoERodape() {
    DocumentoRico* doc = WPExemplo->documento();
    const TConfiguracaoRelatorio& cfg = FormRelatorio()->Cfg();
    if (CBIncluirCabecalho->isChecked())
        CopiaCamada(cfg.CabecalhoERodape.cabecalho(), doc->cabecalho());
    else
        doc->cabecalho()->clear();
    if (CBIncluirRodape->isChecked())
        CopiaCamada(cfg.CabecalhoERodape.rodape(), doc->rodape());
    else
        doc->rodape()->clear();
    // The preview is left on the body layer, where the item's text is.
    WPExemplo->defineCamada(Camada::Corpo);
}

void TFConfiguraItemRelatorio::CBIncluirCabecalhoClick() {
    mostraCabecalhoERodape();
    WPExemplo->viewport()->update();
}

void TFConfiguraItemRelatorio::CBIncluirRodapeClick() {
    mostraCabecalhoERodape();
    WPExemplo->viewport()->update();
}

// ---------------------------------------------------------------- zoom

void TFConfiguraItemRelatorio::AcompanhaZoom() {
    for (TReguaPagina* r : {Hruler, VRuler}) {
        r->DefineZoom(WPExemplo->zoom());
        r->update();
    }
    EditZoom->DefineValor(WPExemplo->zoom());
}

void TFConfiguraItemRelatorio::AplicaZoomDigitado() {
    // The sign is ignored, so a typed -80 counts as 80. Leaving the edit with the value unchanged
    // does not end an automatic fit; only a different number does.
    const int valor = std::abs(EditZoom->Valor());
    if (valor != WPExemplo->zoom()) {
        zoomAutomatico_ = 0;
        WPExemplo->defineZoom(valor);
    }
    // The editor keeps its zoom within its own bounds: the edit shows the zoom it took.
    AcompanhaZoom();
}

void TFConfiguraItemRelatorio::EditZoomExit() { AplicaZoomDigitado(); }

void TFConfiguraItemRelatorio::ActMisZoomExecute() {
    // A zoom chosen by hand ends the automatic fit; otherwise the next resize of the preview would
    // overwrite it.
    zoomAutomatico_ = 0;
    WPExemplo->defineZoom(WPExemplo->zoom() + 5);
    AcompanhaZoom();
}

void TFConfiguraItemRelatorio::ActMenosZoomExecute() {
    zoomAutomatico_ = 0;
    WPExemplo->defineZoom(WPExemplo->zoom() - 5);
    AcompanhaZoom();
}

void TFConfiguraItemRelatorio::ActZoom100Execute() {
    zoomAutomatico_ = 0;
    WPExemplo->defineZoom(100);
    AcompanhaZoom();
}

// zoomAutomatico_ selects the fit: 1 for the page width, 2 for the whole page, 0 for a zoom set by
// hand. It is run when a fit is chosen and again on each resize of the preview while a fit is
// active.
void TFConfiguraItemRelatorio::aplicaZoomAutomatico() {
    // A new zoom may bring or take a scroll bar, which resizes the preview again: one pass per change.
    if (ajustandoZoom_) return;
    ajustandoZoom_ = true;
    const auto fim = qScopeGuard([this] { ajustandoZoom_ = false; });
    const ConfiguracaoPagina& p = WPExemplo->documento()->pagina;
    const QSize area = WPExemplo->viewport()->size();
    if (zoomAutomatico_ == 1) {
        const double largura = TwipsParaPixels(p.larguraEfetiva());
        WPExemplo->defineZoom(static_cast<int>(area.width() * 100 / largura));
    } else if (zoomAutomatico_ == 2) {
        const double largura = TwipsParaPixels(p.larguraEfetiva());
        const double altura = TwipsParaPixels(p.alturaEfetiva());
        // The smaller ratio wins so that both sides fit. For a page of 1000 by 1400 pixels in an
        // 800 by 700 viewport, the ratios are 80 and 50, and the zoom is 50; fitting the width
        // alone would give 80. The cast drops the fraction, so rounding never makes the page
        // larger than the area.
        WPExemplo->defineZoom(static_cast<int>(std::min(area.width() * 100 / largura, area.height() * 100 / altura)));
    }
    AcompanhaZoom();
}

void TFConfiguraItemRelatorio::ActZoomPaginaCompletaExecute() {
    zoomAutomatico_ = 2;
    aplicaZoomAutomatico();
}

void TFConfiguraItemRelatorio::ActZoomLarguraPaginaExecute() {
    zoomAutomatico_ = 1;
    aplicaZoomAutomatico();
}

// ---------------------------------------------------------------- keyboard, mouse and popup of the preview

bool TFConfiguraItemRelatorio::TrataMensagemDoExemplo(QEvent* Evento) {
    // True means the event is consumed here and the preview does not get it; false lets the
    // preview handle it as usual.
    switch (Evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Navigation only; every other key is dropped.
        return !TFormLaudo::TeclaDeNavegacao(static_cast<QKeyEvent*>(Evento)->key());
    case QEvent::ShortcutOverride:
        // The preview claims no key for itself: Ctrl+C, Ctrl+Ins and Ctrl+P reach the dialog's actions.
        if (TFormLaudo::TeclaDeNavegacao(static_cast<QKeyEvent*>(Evento)->key())) return false;
        // An override left unaccepted lets Qt go on to match the key against shortcuts; accepting
        // it would turn it into a plain key press for the preview.
        Evento->ignore();
        return true;
    // Dropping would insert text, so drags are swallowed from the moment they enter.
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::DragMove: return true;
    // Composed text arrives through this event and not as key presses, so the key filter above
    // would not stop it.
    case QEvent::InputMethod: return true;
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(Evento);
        // Without Ctrl the wheel keeps its normal scrolling.
        if (!(w->modifiers() & Qt::ControlModifier)) return false;
        zoomAutomatico_ = 0;
        WPExemplo->defineZoom(WPExemplo->zoom() + TFormLaudo::PassoDeZoom(w->angleDelta().y()));
        AcompanhaZoom();
        return true;
    }
    case QEvent::Resize:
        // The fit is recomputed for the new size, and the event still goes on so the preview can
        // lay itself out.
        if (zoomAutomatico_ != 0) aplicaZoomAutomatico();
        return false;
    case QEvent::ContextMenu: {
        auto* c = static_cast<QContextMenuEvent*>(Evento);
        // The copy action is brought up to date before the menu opens, because popup() returns at
        // once.
        PopSelecionaLaudoPopup();
        PopSelecionaLaudo->popup(c->globalPos());
        return true;
    }
    case QEvent::MouseButtonDblClick: return false;
    default: return false;
    }
}

void TFConfiguraItemRelatorio::PopSelecionaLaudoPopup() {
    const QTextCursor c = WPExemplo->textCursor();
    Act8->setEnabled(c.selectionEnd() - c.selectionStart() > 0);
}

void TFConfiguraItemRelatorio::ActSelecionaTudoExecute() { WPExemplo->selectAll(); }

void TFConfiguraItemRelatorio::ActCopyItemExecute() {
    // Without a selection the clipboard keeps what it had.
    if (!WPExemplo->textCursor().hasSelection()) return;
    WPExemplo->copy();
}

// ---------------------------------------------------------------- print and export of the single item

void TFConfiguraItemRelatorio::ActImprimirItemExecute() {
    if (!ItemCopia) return;
    const QString titulo = QStringLiteral("Orvan Vivo - ") + ItemCopia->TituloPadrao();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(titulo);
    // PreparaImpressora, when set, takes the place of the print dialog; a false result from it
    // cancels the print just as closing the dialog does.
    if (PreparaImpressora) {
        if (!PreparaImpressora(impressora)) return;
    } else {
        QPrintDialog dialogo(&impressora, this);
        if (Servicos().ExecutaModal(dialogo) != QDialog::Accepted) return;
    }
    // The name is set again because the hook or the dialog has had the printer in its hands since
    // the first call.
    impressora.setDocName(titulo);
    if (ImprimeDocumento(*WPExemplo->documento(), impressora) == 0)
        Servicos().MostraErro(QStringLiteral("Não foi possível imprimir o item ") + ItemCopia->TituloPadrao() +
                              QStringLiteral("."));
}

// Joins the open file's name, the current report's name and the item's title with " - ", then
// turns the result into a valid file name. A file "casa.centro.ext", a report "Laudo A" and a
// title "Amostra" give "casa.centro - Laudo A - Amostra" before that step: only the last extension
// is cut, and an empty report name drops out with its separator.
QString TFConfiguraItemRelatorio::NomePropostoDoItem() const {
    if (!ItemCopia) return {};
    const tContextoDosItens& contexto = ItemCopia->Contexto;
    const QString arquivo = QFileInfo(contexto.Estado.NomeDoArquivoAtual).completeBaseName();
    const QString laudo = ChamaLigacao("itemDoRelatorio.NomeDoLaudoAtual", NomeDoLaudoAtual, QString());
    QString nome = arquivo + QStringLiteral(" - ");
    if (!laudo.isEmpty()) nome += laudo + QStringLiteral(" - ");
    nome += ItemCopia->TituloPadrao();
    QString resultado;
    TextoParaNomeArquivo(nome, resultado);
    return resultado;
}

void TFConfiguraItemRelatorio::ActSalvarItemExecute() {
    if (!ItemCopia) return;
    // The same variable carries the proposed name into the dialog and is then the path written.
    QString nome = NomePropostoDoItem();
    TFArquivos& dialogos = arquivos();
    dialogos.ConfiguraDialogoGravar(2);
    if (!dialogos.ExecutaDialogoGravar(nome)) return;
    WPExemplo->defineCamada(Camada::Corpo);
    if (!WPExemplo->documento()->gravaArquivo(nome)) {
        // The flag is what lets BtnExportarItemClick tell a failed write from a cancelled dialog,
        // as both simply return.
        exportacaoFalhou_ = true;
        FechaAguarde();
        MensagemDlg(QStringLiteral("Ocorreu um erro ao gravar o arquivo\r\n") + nome +
                        QStringLiteral("\r\nVerifique se a pasta escolhida tem restrição de gravação ou se arquivo com "
                                       "este nome está sendo usado\r\npor outro programa.\r\n"),
                    mtError, mbOK, 0);
        return;
    }
    MostraMensagemPopupNoFormulario(this, QStringLiteral("Exportação de arquivo"),
                                    QStringLiteral("Item de relatório\r\ngravado com sucesso"), 2, 13, 2000);
}

// The dialog closes even when the print was cancelled or failed, with mrCancel because printing
// applies nothing to the report's item.
void TFConfiguraItemRelatorio::BtnImprimirItemClick() {
    ActImprimirItemExecute();
    fecha(mrCancel);
}

void TFConfiguraItemRelatorio::BtnExportarItemClick() {
    // Cleared before each attempt; a value left from an earlier failure would keep the dialog open
    // after a good export. Cancelling the file dialog leaves it false, so that closes this dialog
    // too.
    exportacaoFalhou_ = false;
    ActSalvarItemExecute();
    // A file that could not be written leaves the dialog open, so another folder or name can be tried.
    if (!exportacaoFalhou_) fecha(mrCancel);
}
