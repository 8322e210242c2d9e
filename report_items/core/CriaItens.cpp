#include "report_items/core/ItensEstatisticaBasica.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItensDescricaoVariaveis.h"
#include "report_items/core/ItemIntervaloConfianca.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/ItemTabelaAmostragem.h"
#include "report_items/core/ItensInformacao.h"
#include "report_items/core/ItensRegressores.h"
#include "report_items/core/ItensResiduos.h"
#include "report_items/core/ItensTabelasResiduos.h"
#include "report_items/core/Qv_ItensLaudo.h"

std::unique_ptr<tItemLaudo> CriaItem(int Tipo) {
    switch (Tipo) {
    case 1: return NovoItem<TIL_InfoUsuario>();
    case 2: return NovoItem<TIL_ResumoTecnico>();
    case 3: return NovoItem<TIL_TabelaAmostragem>();
    case 4: return NovoItem<TIL_DescricaoVariaveisD>();
    case 5: return NovoItem<TIL_DescricaoVariaveisI>();
    case 7: return NovoItem<TIL_EstatisticasBasicas>();
    case 9: return NovoItem<TIL_EstatNaoTransformadas>();
    case 13: return NovoItem<TIL_Regressores>();
    case 14: return NovoItem<TIL_ANOVA>();
    case 19: return NovoItem<TIL_SigRegrBicaudal>();
    case 24: return NovoItem<TIL_MomentosCentrais>();
    case 10: return NovoItem<TIl_TabValorEstimado>();
    case 18: return NovoItem<TIL_Somatorios>();
    case 21: return NovoItem<TIL_TabResiduos>();
    case 25: return NovoItem<TIL_IntervalosClasse>();
    case 28: return NovoItem<TIL_DistrResiduos>();
    case 38: return NovoItem<TIL_Avaliando_x_Amostra>();
    case 15: return NovoItem<TIL_Correlacao>();
    case 23: return NovoItem<TIL_EstatResiduos>();
    case 30: return NovoItem<TIL_TesteSequencias>();
    case 31: return NovoItem<TIL_AutoCorrelacao>();
    case 11: return NovoItem<TIL_Modelo>();
    case 33: return NovoItem<TIL_FormacaoValores>();
    case 36: return NovoItem<TIl_IntervalosdeConfianca>();
    default: return nullptr;
    }
}
