#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include "platform/ini/TIniFile.h"

void tEstadoDaJanelaDoOrvan::LeCriarValorHomogeneizadoAutomaticamente(const TCustomIniFile& Ini) {
    CriarValorHomogeneizadoAutomaticamente = Ini.ReadBool(QStringLiteral("OrvanVIZI"), QStringLiteral("CrVH"), true);
}

const tEstadoDaJanelaDoOrvan& EstadoOuInicial(const tEstadoDaJanelaDoOrvan* Janela) {
    static const tEstadoDaJanelaDoOrvan inicial;
    return Janela ? *Janela : inicial;
}
