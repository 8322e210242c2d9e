// Probe sub-commands of the base unit: the scrambler, the nine-digit version code and INI reading.
#include "Probe.h"

#include "base/core/Embaralhador.h"
#include "platform/ini/TIniFile.h"

#include <cstdio>

namespace {

int embaralha(const QStringList& args) {
    if (args.size() != 1) return 2;
    const QString codificado = CodificaTexto(args[0]);
    probe::saida("embaralhado", codificado);
    probe::saida("desembaralhado", DecodificaTexto(codificado));
    return 0;
}

int desembaralha(const QStringList& args) {
    if (args.size() != 1) return 2;
    probe::saida("texto", DecodificaTexto(args[0]));
    return 0;
}

int versao(const QStringList& args) {
    if (args.size() != 3) return 2;
    int partes[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        partes[i] = args[i].toInt(&ok);
        if (!ok) return 2;
    }
    const QString codigo = CodigoDeVersao(partes[0], partes[1], partes[2]);
    if (codigo.isEmpty()) {
        std::fprintf(stderr, "partes de 0 a 999\n");
        return 1;
    }
    probe::saida("versao", codigo);
    return 0;
}

int iniLe(const QStringList& args) {
    if (args.size() != 3) return 2;
    const TIniFile ini(args[0]);
    probe::saida("existe", std::string(ini.ValueExists(args[1], args[2]) ? "1" : "0"));
    probe::saida("valor", ini.ReadString(args[1], args[2], QString()));
    return 0;
}

} // namespace

PROBE_COMANDO("embaralha", "TEXTO", embaralha);
PROBE_COMANDO("desembaralha", "TEXTO", desembaralha);
PROBE_COMANDO("versao", "MAIOR MENOR BUILD", versao);
PROBE_COMANDO("ini-le", "ARQUIVO SECAO CHAVE", iniLe);
