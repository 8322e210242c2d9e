#include "report_items/core/ItensEstatisticaBasica.h"
#include "report_items/core/ItensGraficos.h"
#include "report_items/core/ItemDerivadas.h"
#include "report_items/core/ItemExtrapolacao.h"
#include "report_items/core/ItemMicronumerosidade.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItensDescricaoVariaveis.h"
#include "report_items/core/ItensHomogeneizacao.h"
#include "report_items/core/ItemIntervaloConfianca.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/ItemModelosPesquisados.h"
#include "report_items/core/ItemSigRegrUnicaudal.h"
#include "report_items/core/ItemTabelaAmostragem.h"
#include "report_items/core/ItensCorrelacoesParciais.h"
#include "report_items/core/ItensInfluencia.h"
#include "report_items/core/ItensInformacao.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "report_items/core/ItensRegressores.h"
#include "report_items/core/ItensResiduos.h"
#include "report_items/core/ItensSaneamento.h"
#include "report_items/core/ItensTabelasResiduos.h"
#include "report_items/core/Qv_ItensLaudo.h"

std::unique_ptr<tItemLaudo> CriaItem(int Tipo) {
    switch (Tipo) {
    case TipoInfoUsuario: return NovoItem<TIL_InfoUsuario>();
    case TipoResumoTecnico: return NovoItem<TIL_ResumoTecnico>();
    case TipoTabelaAmostragem: return NovoItem<TIL_TabelaAmostragem>();
    case TipoDescricaoVariaveisD: return NovoItem<TIL_DescricaoVariaveisD>();
    case TipoDescricaoVariaveisI: return NovoItem<TIL_DescricaoVariaveisI>();
    case TipoEstatisticasBasicas: return NovoItem<TIL_EstatisticasBasicas>();
    case TipoEstatNaoTransformadas: return NovoItem<TIL_EstatNaoTransformadas>();
    case TipoTabValorEstimado: return NovoItem<TIl_TabValorEstimado>();
    case TipoModelo: return NovoItem<TIL_Modelo>();
    case TipoRegressores: return NovoItem<TIL_Regressores>();
    case TipoANOVA: return NovoItem<TIL_ANOVA>();
    case TipoCorrelacao: return NovoItem<TIL_Correlacao>();
    case TipoSomatorios: return NovoItem<TIL_Somatorios>();
    case TipoSigRegrBicaudal: return NovoItem<TIL_SigRegrBicaudal>();
    case TipoTabResiduos: return NovoItem<TIL_TabResiduos>();
    case TipoEstatResiduos: return NovoItem<TIL_EstatResiduos>();
    case TipoMomentosCentrais: return NovoItem<TIL_MomentosCentrais>();
    case TipoIntervalosClasse: return NovoItem<TIL_IntervalosClasse>();
    case TipoDistrResiduos: return NovoItem<TIL_DistrResiduos>();
    case TipoTesteSequencias: return NovoItem<TIL_TesteSequencias>();
    case TipoAutoCorrelacao: return NovoItem<TIL_AutoCorrelacao>();
    case TipoFormacaoValores: return NovoItem<TIL_FormacaoValores>();
    case TipoIntervalosdeConfianca: return NovoItem<TIl_IntervalosdeConfianca>();
    case TipoAvaliando_x_Amostra: return NovoItem<TIL_Avaliando_x_Amostra>();
    case TipoModelosPesquisados: return NovoItem<TIL_ModelosPesquisados>();
    case TipoEquacaoHomog: return NovoItem<TIL_EquacaoHomog>();
    case TipoExtrapolacaoFatores: return NovoItem<TIL_ExtrapolacaoFatores>();
    case TipoCorrelacoesParciais: return NovoItem<TIL_CorrelacoesParciais>();
    case TipoTesteCorrelacoesParciais: return NovoItem<TIL_TesteCorrelacoesParciais>();
    case TipoSigRegrUnicaudal: return NovoItem<TIL_SigRegrUnicaudal>();
    case TipoTabResiduosDeletados: return NovoItem<TIL_TabResiduosDeletados>();
    case TipoEliminadas: return NovoItem<TIL_Eliminadas>();
    case TipoOutliers: return NovoItem<TIL_Outliers>();
    case TipoTesteKolmogorov: return NovoItem<TIL_TesteKolmogorov>();
    case TipoTesteCook: return NovoItem<TIL_TesteCook>();
    case TipoDispersao: return NovoItem<TIL_Dispersao>();
    case TipoDispTransformada: return NovoItem<TIL_DispTransformada>();
    case TipoGrafValEst_x_ValObserv: return NovoItem<TIL_GrafValEst_x_ValObserv>();
    case TipoGraficoDistrVariaveis: return NovoItem<TIL_GraficoDistrVariaveis>();
    case TipoGrafDistrVariaveisNaoT: return NovoItem<TIL_GrafDistrVariaveisNaoT>();
    case TipoResiduos: return NovoItem<TIL_Residuos>();
    case TipoResiduosQuadraticos: return NovoItem<TIL_ResiduosQuadraticos>();
    case TipoGrafResiduosDeletados: return NovoItem<TIL_GrafResiduosDeletados>();
    case TipoGrafResiduosNormalizados: return NovoItem<TIL_GrafResiduosNormalizados>();
    case TipoGrafResiduosStudentizados: return NovoItem<TIL_GrafResiduosStudentizados>();
    case TipoGrafHiiRi2: return NovoItem<TIL_GrafHiiRi2>();
    case TipoHistograma: return NovoItem<TIL_Histograma>();
    case TipoOgiva: return NovoItem<TIL_Ogiva>();
    case TipoGrafOutliers: return NovoItem<TIL_GrafOutliers>();
    case TipoGrafNormalidade: return NovoItem<TIL_GrafNormalidade>();
    case TipoGrafKolmogorov: return NovoItem<TIL_GrafKolmogorov>();
    case TipoGrafAutoCorrelacao: return NovoItem<TIL_GrafAutoCorrelacao>();
    case TipoMicronumerosidade: return NovoItem<TIL_Micronumerosidade>();
    case TipoExtrapolacao: return NovoItem<TIL_Extrapolacao>();
    case TipoDerivadas: return NovoItem<TIl_Derivadas>();
    case TipoMulticolinearidade: return NovoItem<TIL_Multicolinearidade>();
    case TipoResxNUsadas_DesvxVar: return NovoItem<TIL_ResxNUsadas_DesvxVar>();
    case TipoRegressao2D: return NovoItem<TIl_Regressao2D>();
    case TipoRegressao3D: return NovoItem<TIl_Regressao3D>();
    case TipoCurvaNivel: return NovoItem<TIl_CurvaNivel>();
    default: return nullptr;
    }
}
