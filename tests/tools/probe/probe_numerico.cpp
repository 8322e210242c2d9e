// Probe commands over the numeric kernel of the regression system: transformations and critical values.
#include "Probe.h"

#include "regression/core/Distribuicoes.h"
#include "regression/core/Transformacoes.h"

#include <cstdio>

namespace {

bool leInteiro(const QString& texto, int& valor) {
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    return ok;
}

int usoErrado() {
    probe::saida("erro", std::string("argumentos"));
    return 2;
}

int transforma(const QStringList& args) {
    int codigo;
    long double x;
    if (args.size() != 2 || !leInteiro(args[0], codigo) || !probe::leNumero(args[1], x)) return usoErrado();
    LimpaErroMatematico();
    const long double valor = Transforma(codigo, x);
    const int erro = ErroMatematico;
    LimpaErroMatematico();
    const long double inversa = TransformaInversa(codigo, x);
    const int erroInversa = ErroMatematico;
    LimpaErroMatematico();
    const long double derivada = DerivadaDaTransformacao(codigo, x);
    const int erroDerivada = ErroMatematico;
    probe::saida("valor", valor);
    probe::saida("inversa", inversa);
    probe::saida("derivada", derivada);
    probe::saida("erro", std::to_string(erro));
    probe::saida("erro_inversa", std::to_string(erroInversa));
    probe::saida("erro_derivada", std::to_string(erroDerivada));
    return 0;
}
PROBE_COMANDO("transforma", "CODIGO X", transforma);

int criticoF(const QStringList& args) {
    int v1, v2;
    long double alfa;
    if (args.size() != 3 || !leInteiro(args[0], v1) || !leInteiro(args[1], v2) || !probe::leNumero(args[2], alfa))
        return usoErrado();
    LimpaErroMatematico();
    const long double valor = ValorCriticoF(v1, v2, alfa);
    probe::saida("valor", valor);
    probe::saida("erro", std::to_string(ErroMatematico));
    return 0;
}
PROBE_COMANDO("critico-f", "V1 V2 ALFA", criticoF);

int criticoT(const QStringList& args) {
    int v;
    long double alfa;
    if (args.size() != 2 || !leInteiro(args[0], v) || !probe::leNumero(args[1], alfa)) return usoErrado();
    LimpaErroMatematico();
    const long double valor = ValorCriticoT(v, alfa / 2);
    probe::saida("valor", valor);
    probe::saida("erro", std::to_string(ErroMatematico));
    return 0;
}
PROBE_COMANDO("critico-t", "V ALFA (bicaudal)", criticoT);

int ks(const QStringList& args) {
    int n;
    long double alfa;
    if (args.size() != 2 || !probe::leNumero(args[0], alfa) || !leInteiro(args[1], n)) return usoErrado();
    probe::saida("nivel", std::to_string(NivelKolmogorov(alfa)));
    probe::saida("valor", ValorCriticoKolmogorov(NivelKolmogorov(alfa), n));
    return 0;
}
PROBE_COMANDO("ks", "ALFA N", ks);

int dw(const QStringList& args) {
    int n, k;
    long double alfa;
    if (args.size() != 3 || !leInteiro(args[0], n) || !leInteiro(args[1], k) || !probe::leNumero(args[2], alfa))
        return usoErrado();
    probe::saida("dl", LimiteInferiorDurbinWatson(n, k, alfa));
    probe::saida("du", LimiteSuperiorDurbinWatson(n, k, alfa));
    return 0;
}
PROBE_COMANDO("dw", "N K ALFA", dw);

int chauvenet(const QStringList& args) {
    int n;
    if (args.size() != 1 || !leInteiro(args[0], n)) return usoErrado();
    probe::saida("valor", CoeficienteChauvenet(n));
    return 0;
}
PROBE_COMANDO("chauvenet", "N", chauvenet);

int arley(const QStringList& args) {
    int n;
    long double p;
    if (args.size() != 2 || !leInteiro(args[0], n) || !probe::leNumero(args[1], p)) return usoErrado();
    probe::saida("valor", CoeficienteArley(n, p));
    return 0;
}
PROBE_COMANDO("arley", "N P (percentual)", arley);

} // namespace
