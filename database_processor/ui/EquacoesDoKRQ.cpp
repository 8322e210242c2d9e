// The processor window's equation fields, computed over the current record after every stored value and post, and
// the two commands that recompute the current record and every record.
#include "database_processor/ui/EquacoesDoKRQ.h"

#include "base/core/Servicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/core/CamposEquacao.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>

// Runs the equation fields through a single TCamposEquacao, which avaliador() builds on first use
// over the window's data set and panel list and keeps for later calls. Recomputing one record goes
// straight to the evaluator and redraws the sheets only when a value changed. Recomputing the
// whole table first stores what is being typed, asks for confirmation, freezes the grid and the
// sheets while it runs, then puts the cursor back and shows a closing notice. The constructor only
// keeps references, so what it is given must outlive this object.
TEquacoesDoKRQ::TEquacoesDoKRQ(IJanelaDasEquacoes& Janela, QWidget& JanelaNaTela, QAction& RecalculaTodos,
                               TTabelaParadox& Tabela, TConjuntoDeDados& Dados,
                               const std::vector<TCampoDoPainel>& Campos, TDBPlanilha& Grade, QWidget& Fichas)
    : janela_(Janela), janelaNaTela_(JanelaNaTela), recalculaTodos_(RecalculaTodos), tabela_(Tabela), dados_(Dados),
      campos_(Campos), grade_(Grade), fichas_(Fichas) {}

TEquacoesDoKRQ::~TEquacoesDoKRQ() = default;

TCamposEquacao& TEquacoesDoKRQ::avaliador() {
    if (!avaliador_) avaliador_ = std::make_unique<TCamposEquacao>(dados_, campos_);
    return *avaliador_;
}

// A panel that is not a TPainelEdit, or null, leaves campo empty, so no field name is passed as
// excluded. The early return on recalculando_ stops a stored result from starting the computation
// again.
void TEquacoesDoKRQ::RecalculaCamposEquacao(TPainel* excluido) {
    if (!tabela_.Aberta() || recalculando_) return;
    QString campo;
    if (auto* e = qobject_cast<TPainelEdit*>(excluido)) campo = e->NomeNoDBF();
    recalculando_ = true;
    const int mudados = avaliador().RecalculaCamposEquacao(campo);
    recalculando_ = false;
    if (mudados == 0) return;
    // The sheets show what the record now holds.
    if (janela_.PaginaAtual() == pgFichas) janela_.MostraFichas();
}

// The pending edit is stored first, so the equations read the typed value; a refused value ends
// the command before anything is recomputed.
void TEquacoesDoKRQ::ActRecalculaRegistroAtualExecute() {
    if (recalculandoRegistro_ || !janela_.GravaEdicaoEmCurso()) return;
    recalculandoRegistro_ = true;
    try {
        RecalculaCamposEquacao();
    } catch (const std::exception&) {
        AvisaFalhaNoRecalculo();
    }
    recalculandoRegistro_ = false;
}

void TEquacoesDoKRQ::recalculaTodosOsRegistros() {
    registrosProcessados_ = 0;
    // The grid and the sheets are not redrawn record by record.
    grade_.setUpdatesEnabled(false);
    fichas_.setEnabled(false);
    const TRecalculoDoBanco r = avaliador().RecalculaTodosOsRegistros();
    registrosProcessados_ = r.Processados;
    grade_.setUpdatesEnabled(true);
    fichas_.setEnabled(true);
    grade_.SincronizaCursor();
    grade_.viewport()->update();
    if (janela_.PaginaAtual() == pgFichas) janela_.MostraFichas();
}

void TEquacoesDoKRQ::ActRecalculaTodosRegistrosExecute() {
    // The order matters: the edit is stored, then the in-place editor closed, before the table is
    // walked.
    if (!tabela_.Aberta() || !janela_.GravaEdicaoEmCurso()) return;
    grade_.setFocus();
    grade_.FechaEditorInterno();
    TCamposEquacao& equacoes = avaliador();
    if (!ConfirmaRecalculoDoBanco(equacoes.NumeroDeEquacoes())) return;
    recalculaTodosOsRegistros();
    QWidget* botao = nullptr;
    // A tool bar without the action gives a null widget, and the last one holding it wins. A 24 by
    // 24 button puts the notice at its inner point (19, 19); with no button it goes to the
    // window's centre.
    for (QToolBar* t : janelaNaTela_.findChildren<QToolBar*>())
        if (QWidget* w = t->widgetForAction(&recalculaTodos_)) botao = w;
    const QPoint canto = botao ? botao->mapToGlobal(QPoint(botao->width() - 5, botao->height() - 5))
                               : janelaNaTela_.mapToGlobal(janelaNaTela_.rect().center());
    const QPixmap imagem = janelaNaTela_.style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16);
    MostraMensagemNoPonto(canto, TituloDoRecalculoFinalizado,
                          TextoDoRecalculoFinalizado(equacoes.NumeroDeEquacoes(), registrosProcessados_), imagem,
                          imagem, 10000);
}
