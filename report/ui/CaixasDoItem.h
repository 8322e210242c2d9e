#pragma once
// How the option pages of the item dialog bind their boxes to the working copy: one table per page of rows
// "box -> yes/no field of the item class", from which the page loads its boxes when the dialog opens and writes
// them back after a click. A box added to a page is one row, and the tests read the same table.
#include "base/ui/BaseJanelas.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QCheckBox>
#include <span>

namespace caixas_do_item {
template <class T> struct ClasseDe;
template <class C, class V> struct ClasseDe<V C::*> { using tipo = C; };
} // namespace caixas_do_item

// The yes/no option M of an item of the class that declares it (the row of another kind never reaches it: the
// page reads only the rows of the working copy's kind).
template <auto M> bool& CampoDoItem(tItemLaudo& Item) {
    return dynamic_cast<typename caixas_do_item::ClasseDe<decltype(M)>::tipo&>(Item).*M;
}

// One box of a page's controls (Controles) and the option it shows, for the kind whose page holds the box.
template <class Controles> struct tCaixaDoCampo {
    int Tipo;
    QCheckBox* Controles::*Caixa;
    bool& (*Campo)(tItemLaudo&);
};

// Shows the options of the rows of the item's kind in their boxes, without their click handlers.
template <class Controles>
void CarregaCaixas(const Controles& C, std::span<const tCaixaDoCampo<Controles>> Linhas, tItemLaudo& Item) {
    for (const auto& l : Linhas)
        if (l.Tipo == Item.Tipo) MarcaCaixaSemEvento(C.*l.Caixa, l.Campo(Item));
}

// Writes the boxes of the rows of the item's kind into its options.
template <class Controles>
void AplicaCaixas(const Controles& C, std::span<const tCaixaDoCampo<Controles>> Linhas, tItemLaudo& Item) {
    for (const auto& l : Linhas)
        if (l.Tipo == Item.Tipo) l.Campo(Item) = (C.*l.Caixa)->isChecked();
}
