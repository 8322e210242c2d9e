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

std::unique_ptr<tItemLaudo> CriaItem(int Tipo, tContextoDosItens& Contexto) {
    switch (Tipo) {
    case TipoInfoUsuario: return NovoItem<TIL_InfoUsuario>(Contexto);
    case TipoResumoTecnico: return NovoItem<TIL_ResumoTecnico>(Contexto);
    case TipoTabelaAmostragem: return NovoItem<TIL_TabelaAmostragem>(Contexto);
    case TipoDescricaoVariaveisD: return NovoItem<TIL_DescricaoVariaveisD>(Contexto);
    case TipoDescricaoVariaveisI: return NovoItem<TIL_DescricaoVariaveisI>(Contexto);
    case TipoEstatisticasBasicas: return NovoItem<TIL_EstatisticasBasicas>(Contexto);
    case TipoEstatNaoTransformadas: return NovoItem<TIL_EstatNaoTransformadas>(Contexto);
    case TipoTabValorEstimado: return NovoItem<TIl_TabValorEstimado>(Contexto);
    case TipoModelo: return NovoItem<TIL_Modelo>(Contexto);
    case TipoRegressores: return NovoItem<TIL_Regressores>(Contexto);
    case TipoANOVA: return NovoItem<TIL_ANOVA>(Contexto);
    case TipoCorrelacao: return NovoItem<TIL_Correlacao>(Contexto);
    case TipoSomatorios: return NovoItem<TIL_Somatorios>(Contexto);
    case TipoSigRegrBicaudal: return NovoItem<TIL_SigRegrBicaudal>(Contexto);
    case TipoTabResiduos: return NovoItem<TIL_TabResiduos>(Contexto);
    case TipoEstatResiduos: return NovoItem<TIL_EstatResiduos>(Contexto);
    case TipoMomentosCentrais: return NovoItem<TIL_MomentosCentrais>(Contexto);
    case TipoIntervalosClasse: return NovoItem<TIL_IntervalosClasse>(Contexto);
    case TipoDistrResiduos: return NovoItem<TIL_DistrResiduos>(Contexto);
    case TipoTesteSequencias: return NovoItem<TIL_TesteSequencias>(Contexto);
    case TipoAutoCorrelacao: return NovoItem<TIL_AutoCorrelacao>(Contexto);
    case TipoFormacaoValores: return NovoItem<TIL_FormacaoValores>(Contexto);
    case TipoIntervalosdeConfianca: return NovoItem<TIl_IntervalosdeConfianca>(Contexto);
    case TipoAvaliando_x_Amostra: return NovoItem<TIL_Avaliando_x_Amostra>(Contexto);
    case TipoModelosPesquisados: return NovoItem<TIL_ModelosPesquisados>(Contexto);
    case TipoEquacaoHomog: return NovoItem<TIL_EquacaoHomog>(Contexto);
    case TipoExtrapolacaoFatores: return NovoItem<TIL_ExtrapolacaoFatores>(Contexto);
    case TipoCorrelacoesParciais: return NovoItem<TIL_CorrelacoesParciais>(Contexto);
    case TipoTesteCorrelacoesParciais: return NovoItem<TIL_TesteCorrelacoesParciais>(Contexto);
    case TipoSigRegrUnicaudal: return NovoItem<TIL_SigRegrUnicaudal>(Contexto);
    case TipoTabResiduosDeletados: return NovoItem<TIL_TabResiduosDeletados>(Contexto);
    case TipoEliminadas: return NovoItem<TIL_Eliminadas>(Contexto);
    case TipoOutliers: return NovoItem<TIL_Outliers>(Contexto);
    case TipoTesteKolmogorov: return NovoItem<TIL_TesteKolmogorov>(Contexto);
    case TipoTesteCook: return NovoItem<TIL_TesteCook>(Contexto);
    case TipoDispersao: return NovoItem<TIL_Dispersao>(Contexto);
    case TipoDispTransformada: return NovoItem<TIL_DispTransformada>(Contexto);
    case TipoGrafValEst_x_ValObserv: return NovoItem<TIL_GrafValEst_x_ValObserv>(Contexto);
    case TipoGraficoDistrVariaveis: return NovoItem<TIL_GraficoDistrVariaveis>(Contexto);
    case TipoGrafDistrVariaveisNaoT: return NovoItem<TIL_GrafDistrVariaveisNaoT>(Contexto);
    case TipoResiduos: return NovoItem<TIL_Residuos>(Contexto);
    case TipoResiduosQuadraticos: return NovoItem<TIL_ResiduosQuadraticos>(Contexto);
    case TipoGrafResiduosDeletados: return NovoItem<TIL_GrafResiduosDeletados>(Contexto);
    case TipoGrafResiduosNormalizados: return NovoItem<TIL_GrafResiduosNormalizados>(Contexto);
    case TipoGrafResiduosStudentizados: return NovoItem<TIL_GrafResiduosStudentizados>(Contexto);
    case TipoGrafHiiRi2: return NovoItem<TIL_GrafHiiRi2>(Contexto);
    case TipoHistograma: return NovoItem<TIL_Histograma>(Contexto);
    case TipoOgiva: return NovoItem<TIL_Ogiva>(Contexto);
    case TipoGrafOutliers: return NovoItem<TIL_GrafOutliers>(Contexto);
    case TipoGrafNormalidade: return NovoItem<TIL_GrafNormalidade>(Contexto);
    case TipoGrafKolmogorov: return NovoItem<TIL_GrafKolmogorov>(Contexto);
    case TipoGrafAutoCorrelacao: return NovoItem<TIL_GrafAutoCorrelacao>(Contexto);
    case TipoMicronumerosidade: return NovoItem<TIL_Micronumerosidade>(Contexto);
    case TipoExtrapolacao: return NovoItem<TIL_Extrapolacao>(Contexto);
    case TipoDerivadas: return NovoItem<TIl_Derivadas>(Contexto);
    case TipoMulticolinearidade: return NovoItem<TIL_Multicolinearidade>(Contexto);
    case TipoResxNUsadas_DesvxVar: return NovoItem<TIL_ResxNUsadas_DesvxVar>(Contexto);
    case TipoRegressao2D: return NovoItem<TIl_Regressao2D>(Contexto);
    case TipoRegressao3D: return NovoItem<TIl_Regressao3D>(Contexto);
    case TipoCurvaNivel: return NovoItem<TIl_CurvaNivel>(Contexto);
    default: return nullptr;
    }
}
