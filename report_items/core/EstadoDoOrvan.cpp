/*
 * Holds the one regression system and model search in force, either made and owned here or lent by
 * a caller. Readers reach both through two plain pointers, which are set whichever way the pair
 * came, while the owned objects sit together in one private block. Both ways of installing a pair
 * first release the previous one.
 */
#include "report_items/core/EstadoDoOrvan.h"

#include "regression/core/GradeDaPesquisa.h"
#include "regression/core/GradeSistema.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "spreadsheet/core/Avaliando.h"

QString NomeDePlanilhaNova() { return QStringLiteral("Planilha") + EspacoDeNomeNaoGravado + QStringLiteral(".Qv3"); }

struct tEstadoDoOrvan::tPar {
    std::unique_ptr<TSistema> sistema;
    std::unique_ptr<TGradeDaPesquisa> gradeDaPesquisa;
    std::unique_ptr<TSistemaDaPesquisa> sistemaDaPesquisa;
    std::unique_ptr<TPesquisa> pesquisa;

    ~tPar() {
        // The search reads the system, the system reads its maker's grid: freed in that order, before the grid.
        pesquisa.reset();
        sistemaDaPesquisa.reset();
        gradeDaPesquisa.reset();
        sistema.reset();
    }
};

tEstadoDoOrvan::tEstadoDoOrvan() = default;

tEstadoDoOrvan::~tEstadoDoOrvan() = default;

// Clears the pointers before freeing, so the accessors give null rather than an object being
// destroyed. Freeing does nothing when the pair was lent.
void tEstadoDoOrvan::LiberaSistemaEPesquisa() {
    sistema_ = nullptr;
    pesquisa_ = nullptr;
    par_.reset();
}

// The pointers given must not be those of the pair owned here, which is freed before they are
// stored.
void tEstadoDoOrvan::UsaSistemaEPesquisa(TSistema* Sistema, TPesquisa* Pesquisa) {
    LiberaSistemaEPesquisa();
    sistema_ = Sistema;
    pesquisa_ = Pesquisa;
}

void tEstadoDoOrvan::CriaSistemaEPesquisa(TGridOrvanDados& Dados, TGradeSistema& Grade,
                                          tObjModalidadeEstatistica* Modalidade, bool ComUsuario,
                                          const tAvaliando& Avaliando, tUsuarioDaPesquisa Usuario) {
    LiberaSistemaEPesquisa();
    auto p = std::make_unique<tPar>();
    p->sistema = std::make_unique<TSistema>(&Grade, Modalidade, this->CriteriosAtivos, ComUsuario);
    p->sistema->CaracteristicasDoAvaliando = &Avaliando.CaracteristicasDoAvaliando;
    p->gradeDaPesquisa = std::make_unique<TGradeDaPesquisa>(Dados);
    p->sistemaDaPesquisa = std::make_unique<TSistemaDaPesquisa>(*p->sistema);
    p->pesquisa = std::make_unique<TPesquisa>(p->gradeDaPesquisa.get(), p->sistemaDaPesquisa.get(), *this, Modalidade);
    p->pesquisa->Mensagem = std::move(Usuario.Mensagem);
    p->pesquisa->CriaJanelaDeProgresso = std::move(Usuario.CriaJanelaDeProgresso);
    p->pesquisa->Limpa();
    // Published only when complete: until here the accessors give null, even during the search's
    // Limpa.
    par_ = std::move(p);
    sistema_ = par_->sistema.get();
    pesquisa_ = par_->pesquisa.get();
}
