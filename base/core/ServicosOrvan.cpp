#include "base/core/ServicosOrvan.h"

#include "platform/ini/TIniFile.h"

uint8_t PlanilhaEditavel = 1;
bool CriarValorHomogeneizadoAutomaticamente = true;
uint8_t GravandoCopiaDeRecuperacao = 0;

void ReiniciaServicosOrvan() {
    PlanilhaEditavel = 1;
    CriarValorHomogeneizadoAutomaticamente = true;
    GravandoCopiaDeRecuperacao = 0;
}

void LeCriarValorHomogeneizadoAutomaticamente(const TCustomIniFile& Ini) {
    CriarValorHomogeneizadoAutomaticamente = Ini.ReadBool(QStringLiteral("OrvanVIZI"), QStringLiteral("CrVH"), true);
}
