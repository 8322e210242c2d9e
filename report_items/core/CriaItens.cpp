#include "report_items/core/ItensEstatisticaBasica.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemIntervaloConfianca.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/ItemTabelaAmostragem.h"
#include "report_items/core/ItensInformacao.h"
#include "report_items/core/ItensRegressores.h"
#include "report_items/core/Qv_ItensLaudo.h"

std::unique_ptr<tItemLaudo> CriaItem(int Tipo) {
    switch (Tipo) {
    case TipoInfoUsuario: return NovoItem<TIL_InfoUsuario>();
    case TipoResumoTecnico: return NovoItem<TIL_ResumoTecnico>();
    case TipoTabelaAmostragem: return NovoItem<TIL_TabelaAmostragem>();
    case TipoEstatisticasBasicas: return NovoItem<TIL_EstatisticasBasicas>();
    case TipoEstatNaoTransformadas: return NovoItem<TIL_EstatNaoTransformadas>();
    case TipoRegressores: return NovoItem<TIL_Regressores>();
    case TipoANOVA: return NovoItem<TIL_ANOVA>();
    case TipoSigRegrBicaudal: return NovoItem<TIL_SigRegrBicaudal>();
    case TipoMomentosCentrais: return NovoItem<TIL_MomentosCentrais>();
    case TipoModelo: return NovoItem<TIL_Modelo>();
    case TipoFormacaoValores: return NovoItem<TIL_FormacaoValores>();
    case TipoIntervalosdeConfianca: return NovoItem<TIl_IntervalosdeConfianca>();
    default: return nullptr;
    }
}
