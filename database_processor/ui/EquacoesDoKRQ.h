#pragma once
// The processor window's equation fields as a workflow of their own: computed over the current record after every
// stored value and post, and the two commands that recompute the current record and every record. It keeps the
// evaluator and whether a recomputation is running, so that a change it makes does not start it again. The window
// owns it and answers it through IJanelaDasEquacoes; the window's command table runs its commands.
#include "database_model/core/CamposDosPaineis.h"

#include <memory>
#include <vector>

class QAction;
class QWidget;
class TCamposEquacao;
class TConjuntoDeDados;
class TDBPlanilha;
class TPainel;
class TTabelaParadox;

// What the equations ask of the window they belong to.
class IJanelaDasEquacoes {
public:
    virtual ~IJanelaDasEquacoes() = default;
    // The page shown: the record sheets show what the record holds after a recomputation.
    virtual int PaginaAtual() const = 0;
    // Whatever the user is typing goes into the record first; false when a value was refused (said).
    virtual bool GravaEdicaoEmCurso() = 0;
    virtual void MostraFichas() = 0;
};

class TEquacoesDoKRQ {
public:
    // Janela: the window whose tool bars hold the recompute-all button, where the closing notice points. Fichas:
    // the record sheets' area, kept still while every record is recomputed.
    TEquacoesDoKRQ(IJanelaDasEquacoes& Janela, QWidget& JanelaNaTela, QAction& RecalculaTodos, TTabelaParadox& Tabela,
                   TConjuntoDeDados& Dados, const std::vector<TCampoDoPainel>& Campos, TDBPlanilha& Grade,
                   QWidget& Fichas);
    ~TEquacoesDoKRQ();
    TEquacoesDoKRQ(const TEquacoesDoKRQ&) = delete;
    TEquacoesDoKRQ& operator=(const TEquacoesDoKRQ&) = delete;

    // Recomputes the current record's equations (all but the excluded panel's): run after every stored value,
    // post and change of the grid's data.
    void RecalculaCamposEquacao(TPainel* excluido = nullptr);
    void ActRecalculaRegistroAtualExecute();
    void ActRecalculaTodosRegistrosExecute();
    // The records the last recalculation of every record went through.
    int RegistrosProcessados() const { return registrosProcessados_; }

private:
    TCamposEquacao& avaliador();
    void recalculaTodosOsRegistros();

    IJanelaDasEquacoes& janela_;
    QWidget& janelaNaTela_;
    QAction& recalculaTodos_;
    TTabelaParadox& tabela_;
    TConjuntoDeDados& dados_;
    const std::vector<TCampoDoPainel>& campos_;
    TDBPlanilha& grade_;
    QWidget& fichas_;
    std::unique_ptr<TCamposEquacao> avaliador_;
    bool recalculandoRegistro_ = false;
    bool recalculando_ = false; // a change the recalculation makes must not start it again
    int registrosProcessados_ = 0;
};
