// Probe commands over the numeric kernel of the regression system: transformations and critical values.
#include "Probe.h"

#include "regression/core/Distribuicoes.h"
#include "regression/core/Transformacoes.h"

#include <cstdio>

namespace {

// Surrounding blanks are dropped; empty text, trailing letters or a number too large for an int
// make toInt report failure. Callers must test the result, since valor is then 0 and looks like a
// real number.
bool leInteiro(const QString& texto, int& valor) {
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    return ok;
}

// Gives back exit status 2, so a command can return this call directly. The fitting commands keep
// 1 for a run that started with good arguments and then failed.
int usoErrado() {
    probe::saida("erro", std::string("argumentos"));
    return 2;
}

// ErroMatematico is shared by the three calculations, so it is cleared before each one and copied
// right after it; otherwise an error in the first would show up in the others. The inverse is
// taken of X itself, not of the value just transformed, so "inversa" is no round trip.
// Mathematical errors are only printed: the exit status stays 0.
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

// ALFA is the two-tailed significance, while ValorCriticoT is given the area of one tail, hence
// the halving: ALFA 0.05 reaches it as 0.025.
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

// ALFA comes first here, unlike the other commands. It affects the critical value only through the
// level NivelKolmogorov assigns to it, so two values of ALFA with the same level print the same
// "valor"; the level is printed to show which one was used.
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

// P is passed on exactly as typed, as a percentage: 5 stands for five per cent and is not divided
// by 100.
int arley(const QStringList& args) {
    int n;
    long double p;
    if (args.size() != 2 || !leInteiro(args[0], n) || !probe::leNumero(args[1], p)) return usoErrado();
    probe::saida("valor", CoeficienteArley(n, p));
    return 0;
}
PROBE_COMANDO("arley", "N P (percentual)", arley);

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Fitting a model on a CSV sample through the regression system.

#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/tests/GradeMemoria.h"

#include <QFile>
#include <QHash>
#include <cmath>

namespace {

// The defaults mark what was not given: a negative confianca keeps the initial criterion, and a
// column missing from codigos gets code 1. temMetodo is needed because 0 is also a value that can
// be typed for metodo.
struct OpcoesAjuste {
    QString arquivo, dependente;
    QHash<QString, int> codigos;
    QStringList dicotomicas;
    QHash<QString, QString> avaliando;
    long double confianca = -1;
    int modo = 0;
    int metodo = 0;
    long double parametro = 0;
    bool temMetodo = false;
};

// After the file name the arguments are read strictly in pairs, option and value. The method and
// its parameter are accepted only with saneamento, so "ajuste" refuses them as unknown options.
// Nothing is printed here; the caller answers false with usoErrado.
bool leOpcoes(const QStringList& args, OpcoesAjuste& o, bool saneamento) {
    if (args.isEmpty()) return false;
    o.arquivo = args[0];
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Checked before the option is even recognised, so an option at the end of the line
        // without its value is refused and args[++i] stays within the list.
        if (i + 1 >= args.size()) return false;
        const QString v = args[++i];
        if (a == "--dependente") {
            o.dependente = v;
        } else if (a == "--codigos") {
            for (const QString& par : v.split(',', Qt::SkipEmptyParts)) {
                // The last '=' splits the pair, so a column name may itself contain one: "A=B=2"
                // gives the column "A=B" the code 2. Without any '=', p is -1 and mid(0) is the
                // whole text; a bare "3" would convert well, which is why p is tested along with
                // ok.
                const int p = par.lastIndexOf('=');
                bool ok = false;
                const int c = par.mid(p + 1).toInt(&ok);
                if (p < 0 || !ok) return false;
                o.codigos[par.left(p)] = c;
            }
        } else if (a == "--dicotomicas") {
            o.dicotomicas = v.split(',', Qt::SkipEmptyParts);
        } else if (a == "--avaliando") {
            for (const QString& par : v.split(',', Qt::SkipEmptyParts)) {
                const int p = par.lastIndexOf('=');
                if (p < 0) return false;
                o.avaliando[par.left(p)] = par.mid(p + 1);
            }
        } else if (a == "--confianca") {
            if (!probe::leNumero(v, o.confianca)) return false;
        } else if (a == "--modo") {
            o.modo = v.toInt();
        } else if (saneamento && a == "--metodo") {
            o.metodo = v.toInt();
            o.temMetodo = true;
        } else if (saneamento && a == "--parametro") {
            if (!probe::leNumero(v, o.parametro)) return false;
        } else {
            return false;
        }
    }
    // The dependent column has no default and must be named. When cleaning a sample the method is
    // required too, while the parameter may be left out and stays 0.
    return !o.dependente.isEmpty() && (!saneamento || o.temMetodo);
}

// The first line holds the column names, separated by semicolons, and every later line is one row.
// Cells are stored by column, so each row appends exactly one cell to every column and the columns
// keep equal lengths. A blank line in the middle stays as a row of empty cells; only those at the
// end are dropped.
bool carregaCsv(const QString& caminho, GradeMemoria& g) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Splitting on the line feed alone leaves the carriage return of a Windows file at the end of
    // each line; the trimmed() calls below take it off.
    QStringList linhas = QString::fromUtf8(f.readAll()).split('\n');
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    if (linhas.isEmpty()) return false;
    g.nomes = linhas[0].trimmed().split(';');
    const int C = static_cast<int>(g.nomes.size());
    g.celulas.assign(C, {});
    g.variaveis.assign(C, GradeMemoria::Variavel{});
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList campos = linhas[i].trimmed().split(';');
        // A short line is completed with empty cells and fields beyond the header are ignored.
        for (int c = 0; c < C; ++c) g.celulas[c].push_back(c < campos.size() ? campos[c].trimmed() : QString());
    }
    g.estados.assign(linhas.size() - 1, GradeMemoria::Estado{});
    return true;
}

// The data and the model of the options, and the confidence of Criterios (the table s reads); on failure prints the
// error and returns false.
bool preparaSistema(const OpcoesAjuste& o, GradeMemoria& g, TSistema& s, tRegCriterios& Criterios,
                    QStringList& avaliando) {
    if (!carregaCsv(o.arquivo, g)) {
        probe::saida("erro", std::string("arquivo"));
        return false;
    }
    // Columns are numbered from 1 in the model and from 0 in the grid's lists. Adding 1 also turns
    // the -1 of a missing name into 0: in "A;B;VALOR" the dependent VALOR gives 3, and its entry
    // is variaveis[2].
    const int dep = static_cast<int>(g.nomes.indexOf(o.dependente)) + 1;
    if (dep == 0) {
        probe::saida("erro", std::string("dependente"));
        return false;
    }
    g.variaveis[dep - 1].dependente = true;
    for (const QString& d : o.dicotomicas) {
        const int c = static_cast<int>(g.nomes.indexOf(d));
        if (c >= 0) g.variaveis[c].tipo = 2;
    }
    // s keeps only a pointer to this object and goes on being used after the function returns, so
    // it has to be static.
    static tObjModalidadeEstatistica modo;
    modo.Modalidade = uint8_t(o.modo);
    s.ModalidadeEstatistica = &modo;
    if (o.confianca > 0) Criterios.ctve = static_cast<double>(o.confianca);
    avaliando.clear();
    for (auto it = o.avaliando.begin(); it != o.avaliando.end(); ++it)
        avaliando.append(it.key() + SeparadorNomeValor + it.value());
    // Another pointer kept by s: the list belongs to the caller and must stay alive and in place
    // until the results are printed.
    s.CaracteristicasDoAvaliando = &avaliando;
    int k = 1;
    // Position 1 of the model is the dependent variable, the others follow from 2 in file order,
    // and a column 0 closes the list. With "A;B;VALOR", VALOR dependent and B=0 among the codes,
    // Colunas becomes 3, 1, 0.
    s.Modelo.Colunas[1] = static_cast<std::uint16_t>(dep);
    s.Modelo.Transformacoes[1] = static_cast<std::uint8_t>(o.codigos.value(o.dependente, 1));
    for (int c = 1; c <= static_cast<int>(g.nomes.size()); ++c) {
        if (c == dep) continue;
        const int codigo = o.codigos.value(g.nomes[c - 1], 1);
        // Code 0 leaves a column out of the model. Mode 1 leaves all of them out, so k stays 1 and
        // the list closes at position 2.
        if (codigo == 0 || o.modo == 1) continue;
        ++k;
        s.Modelo.Colunas[k] = static_cast<std::uint16_t>(c);
        s.Modelo.Transformacoes[k] = static_cast<std::uint8_t>(codigo);
    }
    s.Modelo.Colunas[k + 1] = 0;
    return true;
}

// Expects the sample to be already read into s. Each stage builds on the one before, so the first
// that fails ends the run with status 1 and its name in "erro".
int imprimeAjuste(TSistema& s, const OpcoesAjuste& o) {
    // Cleared so that a nonzero ErroMatematico after a failure can only come from assembling the
    // equations; that is how "transformacao" is told apart from "equacoes".
    LimpaErroMatematico();
    if (!s.MontaEquacoesNormais(true)) {
        probe::saida("erro", std::string(ErroMatematico ? "transformacao" : "equacoes"));
        return 1;
    }
    if (!s.ResolveEquacoesNormais()) {
        probe::saida("erro", std::string("pivo nulo"));
        return 1;
    }
    // The sizes, R and F are printed even on failure, so that the output shows the figures the
    // statistics stopped at.
    if (!s.CalculaEstatisticas()) {
        probe::saida("erro", std::string("estatisticas"));
        probe::saida("n", std::to_string(s.NumeroDeAmostragens));
        probe::saida("k", std::to_string(s.NumeroDeVariaveis));
        probe::saida("R", s.R);
        probe::saida("F", s.FCalculado);
        return 1;
    }
    s.InverteMatriz();
    s.CalculaResiduos();
    s.OrdenaResiduos();
    s.CalculaAlavancagens();
    const int k = s.NumeroDeVariaveis;
    probe::saida("n", std::to_string(s.NumeroDeAmostragens));
    probe::saida("k", std::to_string(k));
    for (int j = 1; j <= k; ++j) {
        // The model counts coefficients from 1 and the output from 0: Coeficientes[1] is printed
        // as b[0].
        const std::string i = std::to_string(j - 1);
        const long double b = s.Modelo.Coeficientes[j];
        // Rounding can leave a diagonal that should be zero slightly negative; the floor at 0
        // keeps the square root from giving NaN. A zero standard error then prints t as 0 instead
        // of dividing by it.
        const long double ep = std::sqrt(std::max(0.0L, s.Covariancia(j, j)));
        probe::saida(("b[" + i + "]").c_str(), b);
        probe::saida(("ep[" + i + "]").c_str(), ep);
        probe::saida(("t[" + i + "]").c_str(), ep > 0 ? b / ep : 0.0L);
    }
    probe::saida("R", s.R);
    probe::saida("R2", s.R * s.R);
    probe::saida("R2aj", s.R2Ajustado());
    probe::saida("F", s.FCalculado);
    probe::saida("Fcrit", s.FCritico);
    probe::saida("s2", s.Variancia());
    probe::saida("dw", s.EstatisticaDurbinWatson());
    probe::saida("ks_d", s.KolmogorovD());
    probe::saida("ks", std::string(s.TesteKolmogorov(s.Criterios().sk) ? "pass" : "fail"));
    if (!o.avaliando.isEmpty()) {
        // Read back from the criteria, so the limits use --confianca when it was given and the
        // initial confidence otherwise.
        const long double conf = s.Criterios().ctve;
        probe::saida("mediana", s.ValorEstimadoMediana(PosicaoDoAvaliando));
        probe::saida("media", s.ValorEstimadoMedia(PosicaoDoAvaliando));
        probe::saida("moda", s.ValorEstimadoModa(PosicaoDoAvaliando));
        probe::saida("li", s.LimiteInferiorMediana(PosicaoDoAvaliando, conf));
        probe::saida("ls", s.LimiteSuperiorMediana(PosicaoDoAvaliando, conf));
        probe::saida("precisao", s.AmplitudeRelativaMediana());
    }
    return 0;
}

int ajuste(const QStringList& args) {
    OpcoesAjuste o;
    if (!leOpcoes(args, o, false)) return usoErrado();
    GradeMemoria g;
    tRegCriterios criterios = CriteriosIniciais();
    // s is built over a grid that is still empty and over the criteria before --confianca is
    // applied; preparaSistema fills both in place, so it must run before any reading or
    // calculation.
    TSistema s(&g, nullptr, criterios);
    QStringList avaliando;
    if (!preparaSistema(o, g, s, criterios, avaliando)) return 1;
    if (!s.LeDadosDaPlanilha()) {
        probe::saida("erro", std::string("leitura"));
        return 1;
    }
    return imprimeAjuste(s, o);
}
PROBE_COMANDO("ajuste",
              "ARQUIVO.csv --dependente NOME [--codigos NOME=COD,...] [--dicotomicas NOME,...] "
              "[--avaliando NOME=VALOR,...] [--confianca C] [--modo 0|1]",
              ajuste);

// Differs from "ajuste" in the step that brings in the sample: SaneiaAmostra takes the place of
// the direct reading, and the fit is printed for what is left. The removed rows come out first,
// one line each, even when the fit fails afterwards.
int saneia(const QStringList& args) {
    OpcoesAjuste o;
    if (!leOpcoes(args, o, true)) return usoErrado();
    GradeMemoria g;
    tRegCriterios criterios = CriteriosIniciais();
    TSistema s(&g, nullptr, criterios);
    QStringList avaliando;
    if (!preparaSistema(o, g, s, criterios, avaliando)) return 1;
    s.SaneiaAmostra(o.metodo, o.parametro);
    for (int r = 1; r <= g.UltimaLinhaUsada(); ++r)
        if (g.TemEstadoDaLinha(r) && g.LinhaSaneada(r)) probe::saida("removida", std::to_string(r));
    // No row in use although the grid has rows means there is nothing to fit, so the run stops
    // before the equations.
    if (s.LinhasUsadas.Tamanho == 0 && g.UltimaLinhaUsada() > 0) {
        probe::saida("erro", std::string("leitura"));
        return 1;
    }
    return imprimeAjuste(s, o);
}
PROBE_COMANDO("saneia", "ARQUIVO.csv ... --metodo M --parametro P", saneia);

} // namespace
