#include "statistics_app/core/LinhaDeComando.h"

bool EhReinicio(const QStringList& Argumentos) {
    return Argumentos.size() >= 2 && Argumentos[1].trimmed() == MarcaDeReinicioOrvan;
}

tLinhaDeComando InterpretaLinhaDeComando(const QStringList& Argumentos,
                                         const std::function<bool(const QString&)>& ArquivoExiste) {
    tLinhaDeComando r;
    if (Argumentos.isEmpty()) return r;
    const QString primeiro = Argumentos[0].trimmed();
    const bool existe = !primeiro.isEmpty() && ArquivoExiste(primeiro);
    if (EhReinicio(Argumentos) && existe) {
        r.Caso = tCasoLinhaDeComando::Reinicio;
        r.Arquivo = primeiro;
    } else if (primeiro == MarcaDeAtualizacaoOrvan) {
        r.Caso = tCasoLinhaDeComando::PosAtualizacao;
    } else if (existe) {
        r.Caso = tCasoLinhaDeComando::Arquivo;
        r.Arquivo = primeiro;
    }
    return r;
}
