// The main window's field commands: a new field of each kind at the chosen position, the selected field's
// dialog, and the field layout dialog for the selected field.
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_LayOut.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAction>

void TFormQLM::ActIncluiCampoExecute(int tipo) {
    TSuperficieBD& s = Superficie();
    const int modo = PosicaoDeInsercao();
    switch (tipo) {
    case tpInteiro:
    case tpReal:
    case tpTexto:
    case tpMemo:
    case tpData: s.IncluiCampoSimples(tipo, modo, PMenuDeskTop); break;
    case tpGrupoInteiro:
    case tpGrupoReal:
    case tpGrupoTexto:
    case tpGrupoData:
    case tpGrupoSelecao: s.IncluiGrupo(tipo, modo, PMenuDeskTop); break;
    case tpLista:
    case tpBotaoExclusivo: s.IncluiCampoTabelado(tipo, modo, PMenuDeskTop); break;
    case tpEquacao: s.IncluiCampoEquacao(modo, PMenuDeskTop); break;
    case tpComentario: s.IncluiComentario(modo, PMenuDeskTop); break;
    default: break;
    }
}

void TFormQLM::ActModificaCampoExecute() {
    // The panel answers a double-click in design mode with the edit request of its kind.
    if (TPainel* p = painelSelecionado()) p->DuploClique();
}

void TFormQLM::ActModificaAspectoCampoExecute() {
    TPainel* selecionado = painelSelecionado();
    if (!selecionado) return;
    if (selecionado->Moldura()) selecionado->Moldura()->DefineAlinhamento(-1);
    const int r = AspectoDoCampo(selecionado, contexto_.Bancos, this);
    if (r == raNoCampo) {
        selecionado->AjustaComponentes();
        Superficie().ReposicionaPaineis(selecionado);
        return;
    }
    if (r != raNoTipo && r != raEmTodos) return;
    for (int ordem = 0;; ++ordem) {
        TPainel* p = Superficie().PainelNaOrdem(ordem);
        if (!p) break;
        if (p == selecionado || (r == raNoTipo && p->Tipo() != selecionado->Tipo())) continue;
        p->CopiaFontesDe(selecionado);
        p->CopiaMargensDe(selecionado);
        p->CopiaEspacamentoDe(selecionado);
    }
    Superficie().ReposicionaPaineis(nullptr);
}
