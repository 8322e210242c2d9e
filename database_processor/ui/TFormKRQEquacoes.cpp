// The processor's main window: equation fields, computed over the current record after every stored value and
// post, and the two commands that recompute the current record and every record.
#include "base/core/Servicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QAction>
#include <QScrollArea>
#include <QTabWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

// A single evaluator, built on first need from the data source and the field list, does the
// arithmetic here, while the window guards against re-entry and refreshes what is on screen. Both
// commands first have the edit in progress stored through GravaEdicaoEmCurso and stop when it
// returns false. Recalculating one record redraws the sheets only if the evaluator reports a
// change; recalculating the whole table refreshes the grid regardless, and the sheets when their
// page is showing.
TCamposEquacao& TFormKRQ::Avaliador() {
    if (!avaliador_) avaliador_ = std::make_unique<TCamposEquacao>(DataSource, campos_);
    return *avaliador_;
}

std::optional<double> TFormKRQ::CalculaEquacao(const QString& equacao) { return Avaliador().CalculaEquacao(equacao); }

bool TFormKRQ::ValorDoCampoParaEquacao(const QString& campo, double& valor) {
    return Avaliador().ValorDoCampoParaEquacao(campo, valor);
}

QString TFormKRQ::EquacaoDoCampo(const QString& campo) const { return ::EquacaoDoCampo(campos_, campo); }

// A call arriving while recalculando_ is set returns at once, so storing computed values cannot
// start a nested pass. When excluido is a TPainelEdit its field name goes to the evaluator; null
// or another kind of panel passes an empty name.
void TFormKRQ::RecalculaCamposEquacao(TPainel* excluido) {
    if (!TabelaAberta() || recalculando_) return;
    QString campo;
    if (auto* e = qobject_cast<TPainelEdit*>(excluido)) campo = e->NomeNoDBF();
    recalculando_ = true;
    const int mudados = Avaliador().RecalculaCamposEquacao(campo);
    recalculando_ = false;
    if (mudados == 0) return;
    // The sheets show what the record now holds.
    if (PageControlPrincipal->currentIndex() == pgFichas) MostraRegistroNasFichas();
}

void TFormKRQ::ActRecalculaRegistroAtualExecute() {
    if (RecalculandoRegistro || !GravaEdicaoEmCurso()) return;
    RecalculandoRegistro = true;
    try {
        RecalculaCamposEquacao();
    } catch (const std::exception&) {
        AvisaFalhaNoRecalculo();
    }
    RecalculandoRegistro = false;
}

void TFormKRQ::RecalculaTodosOsRegistros() {
    RegistrosProcessados = 0;
    // The grid and the sheets are not redrawn record by record.
    GridDados->setUpdatesEnabled(false);
    SBAreaDeTrabalho->setEnabled(false);
    const TRecalculoDoBanco r = Avaliador().RecalculaTodosOsRegistros();
    // Kept in a member because the finishing message, shown after this method returns, quotes the
    // count.
    RegistrosProcessados = r.Processados;
    GridDados->setUpdatesEnabled(true);
    SBAreaDeTrabalho->setEnabled(true);
    GridDados->SincronizaCursor();
    GridDados->viewport()->update();
    if (PageControlPrincipal->currentIndex() == pgFichas) MostraRegistroNasFichas();
}

void TFormKRQ::ActRecalculaTodosRegistrosExecute() {
    if (!TabelaAberta() || !GravaEdicaoEmCurso()) return;
    GridDados->setFocus();
    GridDados->FechaEditorInterno();
    TCamposEquacao& equacoes = Avaliador();
    if (!ConfirmaRecalculoDoBanco(equacoes.NumeroDeEquacoes())) return;
    RecalculaTodosOsRegistros();
    QAction* acao = Acao(tComandoKRQ::ActRecalculaTodosRegistros);
    QWidget* botao = nullptr;
    // The search does not stop at the first hit: if several toolbars hold the action, the last one
    // found anchors the message. With none, the window's centre is used.
    for (QToolBar* t : findChildren<QToolBar*>())
        if (QWidget* w = t->widgetForAction(acao)) botao = w;
    const QPoint canto =
        botao ? botao->mapToGlobal(QPoint(botao->width() - 5, botao->height() - 5)) : mapToGlobal(rect().center());
    const QPixmap imagem = style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16);
    MostraMensagemNoPonto(canto, TituloDoRecalculoFinalizado,
                          TextoDoRecalculoFinalizado(equacoes.NumeroDeEquacoes(), RegistrosProcessados), imagem, imagem,
                          10000);
}
