#pragma once
// The processor window's locating, selecting (filtering) and sorting of records as a workflow of its own: it keeps
// the filter and locate dialog, whose conditions and last search last while the database stays open, and leaves
// the view on the record and the field the user was on. The window owns it, gives it the records and the grid it
// works on and answers it through IJanelaDaLocalizacao; the window's command table runs its commands.
#include "database_model/core/CamposDosPaineis.h"
#include "database_processor/core/Vz_ord.h"

#include <QStringList>
#include <memory>
#include <vector>


class QWidget;
class TConjuntoDeDados;
class TDBPlanilha;
class TDlgFiltraLocalizaRegistros;
class TTabelaParadox;
class TVisaoDoKRQ;

// What locating, filtering and sorting ask of the window they belong to.
class IJanelaDaLocalizacao {
public:
    virtual ~IJanelaDaLocalizacao() = default;
    // The record being typed stored (and posted) before the records are read; false when it was refused (said).
    virtual bool ConcluiRegistroEmEdicao() = 0;
    virtual void AtualizaContadoresDeCampos() = 0;
    // The fields kept hidden hidden again in the grid made anew.
    virtual void OcultaCampos() = 0;
    // Back to the record of that REG_NUM and to the field's column.
    virtual void PosicionaNoRegistro(const QString& campo, int numero) = 0;
    // The grid's widths kept across the columns being made again, and given back.
    virtual void GuardaLargurasDasColunas() = 0;
    virtual void RestauraLargurasDasColunas() = 0;
    // The records in view changed: the report no longer shows them.
    virtual void RelatorioDesatualizado() = 0;
};

class TLocalizacaoDoKRQ {
public:
    // Dono: the window, over which the dialog shows. Campos: the record-sheet fields the dialogs offer.
    TLocalizacaoDoKRQ(IJanelaDaLocalizacao& Janela, QWidget& Dono, TTabelaParadox& Tabela, TConjuntoDeDados& Dados,
                      TVisaoDoKRQ& Visao, TDBPlanilha& Grade, const std::vector<TCampoDoPainel>& Campos,
                      TCriteriosDoDialogo& CriteriosDeOrdenacao);
    ~TLocalizacaoDoKRQ();
    TLocalizacaoDoKRQ(const TLocalizacaoDoKRQ&) = delete;
    TLocalizacaoDoKRQ& operator=(const TLocalizacaoDoKRQ&) = delete;

    // A table just opened: its view made afresh (no order, no field kept hidden, no record found) and the dialog's
    // conditions forgotten.
    void Reinicia();
    // Whether a record search was made, which the next and previous searches repeat.
    bool TemLocalizacao() const;

    void LocalizaRegistro();
    void LocalizaRegistroAdiante();
    void LocalizaRegistroAnterior();
    // Ctrl+L on the records' pages: the search again forwards once there is one, else the dialog.
    void Localiza();
    void ActSelecionaRegistrosExecute();
    void ActOrdenaDadosExecute();
    void ActOrdenaChavePrimariaExecute();
    void ActOrdenaSimplesCrescenteExecute();
    void ActOrdenaSimplesDecrescenteExecute();

private:
    bool tabelaAberta() const;
    void listaCampos(QStringList& titulos, QStringList& nomes, bool semMemos) const;
    // The records in view again: the selected ones, in the order in force.
    void filtraRegistrosSelecionados();
    // The record a search found (-1: none, said in the message; the record `antes` stays current), shown in the
    // view made again.
    void mostraRegistroLocalizado(int r, int antes, const QString& semOcorrencia);
    // The next or the previous occurrence of the last record search.
    void localizaVizinho(bool adiante);
    void ordenaPeloCampoAtual(bool decrescente);

    IJanelaDaLocalizacao& janela_;
    TTabelaParadox& tabela_;
    TConjuntoDeDados& dados_;
    TVisaoDoKRQ& visao_;
    TDBPlanilha& grade_;
    const std::vector<TCampoDoPainel>& campos_;
    TCriteriosDoDialogo& criteriosDeOrdenacao_;
    std::unique_ptr<TDlgFiltraLocalizaRegistros> dialogo_;
};
