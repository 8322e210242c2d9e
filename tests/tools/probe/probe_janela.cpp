// Probe sub-commands of the statistics program's shell: version texts and codes, and the command-line cases.
#include "Probe.h"

#include "statistics_app/core/LinhaDeComando.h"
#include "updates/core/Qv_VersionControl.h"

#include <QFileInfo>

namespace {

int versaoLe(const QStringList& args) {
    if (args.size() != 1) return 2;
    int32_t a, b, c, d;
    bool marcada;
    const bool ok = LeTextoDeVersao(args[0], a, b, c, d, marcada);
    probe::saida("ok", std::string(ok ? "1" : "0"));
    probe::saida("maior", (long double)a);
    probe::saida("menor", (long double)b);
    probe::saida("compilacao", (long double)c);
    probe::saida("quarta", (long double)d);
    probe::saida("marcada", std::string(marcada ? "1" : "0"));
    return 0;
}

int versaoCompara(const QStringList& args) {
    if (args.size() != 2) return 2;
    probe::saida("codigo", (long double)ComparaVersoes(args[0], args[1]));
    return 0;
}

int versaoCodigoLe(const QStringList& args) {
    if (args.size() != 1) return 2;
    int32_t a, b, c;
    const bool ok = LeCodigoDeVersao(args[0], a, b, c);
    probe::saida("ok", std::string(ok ? "1" : "0"));
    probe::saida("maior", (long double)a);
    probe::saida("menor", (long double)b);
    probe::saida("compilacao", (long double)c);
    return 0;
}

int linhaDeComando(const QStringList& args) {
    const tLinhaDeComando r = InterpretaLinhaDeComando(args, [](const QString& n) { return QFileInfo(n).isFile(); });
    const char* casos[] = {"nenhum", "reinicio", "pos-atualizacao", "arquivo"};
    probe::saida("caso", std::string(casos[int(r.Caso)]));
    probe::saida("arquivo", r.Arquivo);
    probe::saida("aviso-de-reinicio", std::string(EhReinicio(args) ? "1" : "0"));
    return 0;
}

} // namespace

PROBE_COMANDO("versao-le", "TEXTO", versaoLe);
PROBE_COMANDO("versao-compara", "A B", versaoCompara);
PROBE_COMANDO("versao-codigo-le", "TEXTO", versaoCodigoLe);
PROBE_COMANDO("linha-de-comando", "[ARGUMENTOS...]", linhaDeComando);
