// Every test of this binary starts from the state at start of the units it reads.
#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "base/core/ServicosOrvan.h"
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "spreadsheet/core/OrdenacaoAmostragens.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "tests/tools/AjudaDeTeste.h"

namespace {
const bool registrado = ajuda_de_teste::RegistraReinicio([] {
    ReiniciaUnidadeBase();
    ReiniciaConversoes();
    ReiniciaServicosOrvan();
    DefineChaveDoArquivo(ChavePadraoDoArquivo);
    ProgressoDaOrdenacao = tProgressoOrdenacao();
    CriteriosPadrao(CriteriosAtivos);
    LimpaErroMatematico();
    ModeloSelecionado = 0;
    TabelasComValidacaoDesatualizada = 0;
});
} // namespace
