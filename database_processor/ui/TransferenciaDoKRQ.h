#pragma once
// The processor window's clipboard as a workflow of its own: single values copied, cut, pasted and cleared where
// the focus is, and whole records copied, cut and pasted through the processor's private clipboard format. The
// window owns it, gives it the grid and the records it works on and answers it through IJanelaDaTransferencia;
// the window's command table runs its commands.
#include <QObject>
#include <QStringList>


class TAbaDeRelatorio;
class TConjuntoDeDados;
class TDBPlanilha;
class TRegistrosDoKRQ;
class TTabelaParadox;

// What the clipboard asks of the window it belongs to.
class IJanelaDaTransferencia {
public:
    virtual ~IJanelaDaTransferencia() = default;
    // The page shown (pgPlanilha, pgFichas, pgRelatorio): a record copy's notice and the toolbar's pastes follow it.
    virtual int PaginaAtual() const = 0;
    // The report page, whose editor has copies of its own; none before the window made it.
    virtual TAbaDeRelatorio* AbaDoRelatorio() const = 0;
    // Whatever the user is typing goes into the record first; false when a value was refused (said).
    virtual bool GravaEdicaoEmCurso() = 0;
    virtual void MostraFichas() = 0;
    // After the current record changed under a paste: the record sheets, the number box and the counters.
    virtual void RegistroMudou() = 0;
    // The record commands a cut and a paste as a new record are made of.
    virtual void NovoRegistro() = 0;
    virtual void ExcluiRegistro() = 0;
    // What the clipboard holds changed: the paste commands follow at once.
    virtual void AreaDeTransferenciaMudou() = 0;
};

class TTransferenciaDoKRQ : public QObject {
public:
    TTransferenciaDoKRQ(IJanelaDaTransferencia& Janela, TDBPlanilha& Grade, TTabelaParadox& Tabela,
                        TConjuntoDeDados& Dados, TRegistrosDoKRQ& Registros);

    // The record commands told what the clipboard holds now.
    void VerificaAreaDeTransferencia();

    // A value where the focus is: the report's editor, a text edit, the grid's current cell.
    void ActCopiarExecute();
    void ActColarExecute();
    void ActCutExecute();
    void ActlimparExecute();
    // The current record, every field, on any page: a field hidden from the grid is no less part of the record.
    void ActCopiarRegistroExecute();
    void ActCortarRegistroExecute();
    void ActColarRegistroExecute();
    void ActColarNovoRegistroExecute();
    // The tool bar's copies and pastes: on the grid page only the fields the grid shows, the whole record on the
    // others.
    void ActDemoCopiarRegistroExecute();
    void ActDemoColarRegistroExecute();
    void ActDemoColarNovoRegistroExecute();

private:
    bool tabelaAberta() const;
    void copiaRegistro(bool soVisiveis);
    // The clipboard's record under this database's field names; false, with nothing to paste, when the clipboard
    // holds no record or the user declines a paste that leaves fields behind.
    bool colagemDaAreaDeTransferencia(QStringList& linhas);
    void colaRegistro(bool soVisiveis, const QStringList& linhas);
    void colaSobreORegistro(bool soVisiveis);
    void colaComoNovo(bool soVisiveis);

    IJanelaDaTransferencia& janela_;
    TDBPlanilha& grade_;
    TTabelaParadox& tabela_;
    TConjuntoDeDados& dados_;
    TRegistrosDoKRQ& registros_;
};
