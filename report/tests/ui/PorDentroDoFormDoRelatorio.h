#pragma once
// What the report configuration form's tests and the probe set and read without a use of the form as a user makes
// it: the editor the formatting and template commands act on (a window not on the screen gets no focus, which
// makes an editor current for the user), the options stored as a confirmed use stores them, the windows it works
// with and where its space-before menu last opened.
#include "report/ui/QVConfiguraRelatorio.h"

template <> struct tPorDentro<TChaveDosTestes, TFormConfiguraRelatorio> {
    TFormConfiguraRelatorio& f;

    EditorRico* EditorEmEdicao() const { return f.EditorEmEdicao(); }
    void DefineEditorAtual(EditorRico* Editor) { f.DefineEditorAtual(Editor); }
    void GravaOpcoes() { f.GravaOpcoes(); }
    // The item dialog and the file dialogs the form works with.
    TJanelasDoRelatorio& Janelas() { return f.Janelas(); }
    // Where the space-before menu opened, as its showing records it.
    void DefinePontoDoMenuEspacoAntes(QPoint Ponto) { f.pontoDoMenuEspacoAntes_ = Ponto; }
};

inline tPorDentro<TChaveDosTestes, TFormConfiguraRelatorio> PorDentro(TFormConfiguraRelatorio& f) { return {f}; }
