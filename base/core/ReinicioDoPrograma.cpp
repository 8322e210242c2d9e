#include "base/core/ReinicioDoPrograma.h"

#include "base/core/MarcasDeReinicio.h"

QString NomeDoProgramaDoModulo(uint8_t tipo) {
    switch (tipo) {
    case 1: return QStringLiteral("K.R.Q. Vivo");
    case 2: return QStringLiteral("Q.L.M. Vivo");
    default: return QStringLiteral("Orvan Vivo");
    }
}

QString MarcaDeReinicioDoModulo(uint8_t tipo) {
    switch (tipo) {
    case 1: return MarcaDeReinicioProcessador;
    case 2: return MarcaDeReinicioGerador;
    default: return MarcaDeReinicioEstatistica;
    }
}

QStringList ArgumentosDoReinicioDoBanco(const QString& programa, const QString& banco, uint8_t tipo) {
    return {programa, banco.isEmpty() ? NenhumBancoDeDados : banco, MarcaDeReinicioDoModulo(tipo)};
}
