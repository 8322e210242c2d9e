/*
 * Carries one use of the report configuration dialog from entry to end. Inicia keeps the project's
 * texts and the report, LeDocumento fills the form from that report, Executa runs the dialog, and
 * Termina applies or restores according to the result. Confirma and Cancela end the dialog with
 * opposite results, which Termina then receives through its caller.
 */
#include "report/ui/ConfirmacaoDoRelatorio.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "platform/richtext/DocumentoRico.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report/ui/AjusteDaPagina.h"
#include "report/ui/ListaDeItensDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioItens.h"
#include "report_items/core/ConfiguracaoRelatorio.h"

#include <QApplication>
#include <QDialog>
#include <QTextDocument>

TConfirmacaoDoRelatorio::TConfirmacaoDoRelatorio(IFormDaConfirmacao& Form, TFormConfiguraRelatorioDados& Dados,
                                                 TConfiguracaoRelatorio& Cfg, DocumentoRico& Previa,
                                                 TAjusteDaPagina& Ajuste, tPaginaItens& Pagina,
                                                 TListaDeItensDoRelatorio& Lista)
    : form_(Form), dados_(Dados), cfg_(Cfg), previa_(Previa), ajuste_(Ajuste), pagina_(Pagina), lista_(Lista) {}

// Must precede the other steps: a null Documento makes LeDocumento do nothing and Termina skip the
// report.
void TConfirmacaoDoRelatorio::Inicia(DocumentoRico* Documento) {
    documento_ = Documento;
    dados_.GuardaTextos(cfg_);
}

void TConfirmacaoDoRelatorio::LeDocumento(bool CabecalhoERodape) {
    if (!documento_) return;
    if (CabecalhoERodape) form_.LeCabecalhoERodapeDoDocumento(documento_);
    ajuste_.LeMargensDoDocumento(*documento_);
}

int TConfirmacaoDoRelatorio::Executa() { return Servicos().ExecutaModal(form_.Dialogo()); }

// Any result other than Accepted counts as a cancel.
void TConfirmacaoDoRelatorio::Termina(int Resultado, bool AplicaAoDocumento) {
    if (Resultado == QDialog::Accepted) {
        if (documento_ && AplicaAoDocumento) {
            ajuste_.AplicaMargensAoDocumento(documento_);
            // Header and footer have separate bits: with only AlteracaoRodape set, the report
            // keeps its own header.
            const bool cabecalho = dados_.Alteracoes & AlteracaoCabecalho, rodape = dados_.Alteracoes & AlteracaoRodape;
            if (cabecalho || rodape) cfg_.CopiaCabecalhoERodapeParaDocumento(*documento_, cabecalho, rodape);
        }
    } else {
        dados_.RestauraTextos(cfg_);
        // Cancelling read the stored options again: the page goes back to the report's own.
        if (documento_) ajuste_.LeMargensDoDocumento(*documento_);
    }
    dados_.DescartaTextosGuardados();
    documento_ = nullptr;
}

void TConfirmacaoDoRelatorio::Confirma() {
    pagina_.FechaEditorDaGrade();
    // The dialog's page is every editor's page; the fields show the page they stand on again.
    ajuste_.LeMargens();
    for (DocumentoRico* d : {&cfg_.CabecalhoERodape, &cfg_.ResumoTecnico, &previa_}) cfg_.AplicaPaginaAoDocumento(*d);
    // Marks each text dirty over its full length, so that it is laid out again although no
    // character changed.
    for (QTextDocument* d :
         {cfg_.CabecalhoERodape.cabecalho(), cfg_.CabecalhoERodape.rodape(), cfg_.ResumoTecnico.corpo()})
        d->markContentsDirty(0, d->characterCount());
    if (dados_.Programa() != 1 && (dados_.Alteracoes & AlteracaoConfiguracao)) dados_.AplicaGradeAosItens();
    form_.GravaOpcoes();
    dados_.DescartaTextosGuardados();
    form_.Dialogo().done(QDialog::Accepted);
    QApplication::processEvents();
    form_.JanelaPrincipal().DefineEstadoDeAlteracao(dados_.Alteracoes);
}

// Code after done still runs: the grid's changes are dropped and the stored options read back
// before this returns.
void TConfirmacaoDoRelatorio::Cancela() {
    if (pagina_.CancelaEdicaoDoTitulo()) return;
    form_.Dialogo().done(mrCancel);
    QApplication::processEvents();
    lista_.DescartaAlteracoesDaGrade();
    form_.LeOpcoes();
}
