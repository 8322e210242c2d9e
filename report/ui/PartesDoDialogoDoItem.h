#pragma once
// The item configuration dialog's parts that its option pages arrange for each kind, named, so that a page asks the
// dialog for them instead of reaching into its controls.
#include <variant>

class QCheckBox;

// The panels of the properties column, the rows of component tabs, and the boxes of the highlights and comments
// groups that belong to the dialog (the norm box, the layout's empty cell, the comments box, the highlights box and
// the variables box).
enum class tPainelDoItem {
    Titulo,
    Elementos,
    Abas,
    Corpo,
    Opcoes,
    Comentarios
};
enum class tAbasDoItem {
    Primeira,
    Segunda,
    Terceira
};
enum class tCaixaDoItem {
    DestacarNorma,
    Oculta,
    IncluirObservacoes,
    MostrarDestaques,
    DestacarVariaveis
};
// A box of the highlights group: one of a page's own, or one of the dialog's.
using tCaixaDeDestaque = std::variant<QCheckBox*, tCaixaDoItem>;
