#pragma once
// The processor's view of the open table: which records are in view and in what order, which fields the grid
// shows, and the record the last search reached. The main window asks it and shows what it says; the grid, the
// record sheets and every writer walk the one data set it binds.
#include "database_processor/core/ConjuntoDeDados.h"
#include "database_processor/core/Vz_ord.h"
#include "database_processor/core/Zqshwcp.h"

#include <QString>
#include <QStringList>
#include <vector>

class TVisaoDoKRQ {
public:
    TVisaoDoKRQ(TTabelaParadox& tabela, TConjuntoDeDados& dados) : tabela_(tabela), dados_(dados) {}
    TVisaoDoKRQ(const TVisaoDoKRQ&) = delete;
    TVisaoDoKRQ& operator=(const TVisaoDoKRQ&) = delete;

    // The table just opened: its selected records in creation order bound to the data set, the first one
    // current; every field visible but the selection mark; no field kept hidden, no record found yet.
    void Abre();

    // --- the records in view
    // The order in force: the creation order when empty.
    const TOrdemDosRegistros& OrdemDosRegistros() const { return ordem_; }
    // The view made again (a pending change stored first), its first record current; nothing while the table is
    // closed. The sort runs with its wait window when `ordenando`.
    void Refaz(bool ordenando = false);
    // The order in force from now on, and the view made again in it (with the wait window).
    void Ordena(const TOrdemDosRegistros& ordem);
    // The order of one field: taken only when the table can be sorted by it (false, the view as it was, when
    // not: no field, or a sort that failed).
    bool OrdenaPeloCampo(const QString& campo, bool decrescente);
    // How long a sort runs before its wait window shows (ms).
    void DefineEsperaDoAviso(int ms) { espera_ = ms; }

    // The REG_NUM the last record search reached; -1 when it found nothing.
    int RegistroLocalizado() const { return localizado_; }
    void DefineRegistroLocalizado(int numero) { localizado_ = numero; }

    // --- the fields the grid shows
    // The visible flag of every field of the table, in the table's order; the selection mark is never visible.
    const std::vector<bool>& CampoVisivel() const { return visivel_; }
    // The hidden fields as the visible-fields dialog and the hide command keep them, so that a search does not
    // bring a column back.
    TVisibilidadeDosCampos& VisibilidadeDosCampos() { return visibilidade_; }
    // The fields given (the grid's columns in its order) that are visible.
    QStringList Visiveis(const QStringList& campos) const;
    // The flags the visible-fields dialog gave. True when they changed.
    bool DefineCamposVisiveis(const std::vector<bool>& visiveis);
    // The kept hidden fields applied again (after a search). True when a flag changed.
    bool ReaplicaCamposOcultos();
    // One field hidden, and kept hidden. False when it is no field of the table.
    bool OcultaCampo(const QString& campo);
    // Every field visible again but the selection mark. True when a flag changed.
    bool MostraTodosOsCampos();

private:
    // The record commands make the view again themselves after a delete or a show-all, in the order in force (a
    // criterion naming no column any more falls back to the creation order there too).
    friend class TRegistrosDoKRQ;
    QStringList nomesDosCampos() const;

    TTabelaParadox& tabela_;
    TConjuntoDeDados& dados_;
    TOrdemDosRegistros ordem_;
    TVisibilidadeDosCampos visibilidade_;
    std::vector<bool> visivel_;
    int localizado_ = -1;
    int espera_ = EsperaDoAvisoDeOrdenacao;
};
