#include "report/core/ServicosRelatorio.h"

#include "report_items/core/Qv_ItensLaudo.h"

void IServicosRelatorio::IniciaProgresso(const QString&, int, int, bool) { interrompido_ = false; }
void IServicosRelatorio::InformaProgresso(const QString&) {}
void IServicosRelatorio::AtualizaProgresso(int) {}
void IServicosRelatorio::OcultaProgresso() {}
void IServicosRelatorio::MostraProgresso() {}
void IServicosRelatorio::FinalizaProgresso() {}
bool IServicosRelatorio::Interrompido() const { return interrompido_; }
void IServicosRelatorio::DefineInterrompido(bool Sim) { interrompido_ = Sim; }
void IServicosRelatorio::Informa(const QString&) {}
int IServicosRelatorio::PerguntaFalhaDoItem(const QString&, uint8_t) { return rgProsseguir; }
void IServicosRelatorio::RegistraEstilosDeMarcadores() {}

namespace {
IServicosRelatorio* atual = nullptr;
IServicosRelatorio& padrao() {
    static IServicosRelatorio s;
    return s;
}
} // namespace

IServicosRelatorio& ServicosRelatorio() { return atual ? *atual : padrao(); }

void DefineServicosRelatorio(IServicosRelatorio* Servicos) {
    atual = Servicos;
    ServicosItens().Cancelado = [] { return ServicosRelatorio().Interrompido(); };
}
