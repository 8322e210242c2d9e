#include "statistics_app/ui/InicioDoOrvan.h"

#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "base/ui/QvImagens.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "report/core/QVGeraLaudo.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"
#include "statistics_app/core/ContextoDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/JanelasDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

void CriaFormulariosDaPartida(TContextoDoOrvan& Contexto, const std::function<void()>& Passo) {
    JanelasDoRelatorio(Contexto).Formulario(Passo);
    DlgLocalizaTexto();
    FImagens();
}

// The regression layer reaches the report items through these: the statistic the user chose in the best-models
// window, and the items' preparation after a search or a model choice.
TInicioDoOrvan::TInicioDoOrvan(TContextoDoOrvan& Contexto)
    : servicosInstalados_(InstalaServicos(&servicos_)),
      relatorio_(relatorio::DefineServicosDeRelatorio(
          {[&Itens = Contexto.Itens](uint8_t Estatistica) { ::DefineEstimativaNosItens(Itens, Estatistica); },
           [&Estado = Contexto.Estado](uint8_t Modalidade) {
               ::PreparaItensDoRelatorio(Estado.ConfiguracaoRelatorio, Modalidade);
           }})) {
    MarcaProgramaEmExecucao(true);
}

TInicioDoOrvan::~TInicioDoOrvan() { MarcaProgramaEmExecucao(false); }

void TInicioDoOrvan::LigaJanela(TFOrvan& Janela) { servicos_.LigaJanela(&Janela); }
