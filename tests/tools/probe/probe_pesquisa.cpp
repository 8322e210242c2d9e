// probe contagem --tipo padrao|completa --regressores M [--dicotomicos D]: candidates of a search.
#include "Probe.h"

#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/Qv_Pesquisa.h"

#include <vector>

namespace {

// A sample of M regressors after the dependent (column 1), the first D of them dichotomic.
class GradeDeContagem : public IGradeDaPesquisa {
public:
    GradeDeContagem(int regressores, int dicotomicos) : tipos(size_t(1 + regressores), 1) {
        for (int i = 0; i < dicotomicos && i < regressores; ++i) tipos[size_t(2 + i - 1)] = 2;
    }
    int NumeroDeColunas() const override { return int(tipos.size()); }
    int ColunaDependente() const override { return 1; }
    bool TemColunasUsadas() const override { return true; }
    bool TemLinhasUsadas() const override { return true; }
    bool TemVariavel(int) const override { return true; }
    bool UsadaNosCalculos(int) const override { return true; }
    void MarcaNaoUsadaNosCalculos(int) override {}
    int Tipo(int c) const override { return tipos[size_t(c - 1)]; }
    uint32_t Mascara(int) const override { return MascaraPadrao; }
    void DefineMascara(int, uint32_t) override {}
    QString Cabecalho(int) const override { return QString(); }

private:
    std::vector<int> tipos;
};

int contagem(const QStringList& args) {
    QString tipo = QStringLiteral("padrao");
    long double regressores = -1, dicotomicos = 0;
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--tipo"))
            tipo = args[i + 1];
        else if (args[i] == QLatin1String("--regressores") && !probe::leNumero(args[i + 1], regressores))
            regressores = -1;
        else if (args[i] == QLatin1String("--dicotomicos") && !probe::leNumero(args[i + 1], dicotomicos))
            dicotomicos = -1;
    }
    if ((tipo != QLatin1String("padrao") && tipo != QLatin1String("completa")) || regressores < 0 ||
        regressores > 199 || dicotomicos < 0) {
        probe::saida("erro", std::string("uso: contagem --tipo padrao|completa --regressores M [--dicotomicos D]"));
        return 2;
    }
    GradeDeContagem grade{int(regressores), int(dicotomicos)};
    tEstadoDaRegressao estado;
    TPesquisa pesquisa(&grade, nullptr, estado);
    pesquisa.Modalidade = [] { return 0; };
    pesquisa.TipoDePesquisa = tipo == QLatin1String("padrao") ? 1 : 2;
    pesquisa.DefineMascarasPeloTipo(&grade);
    pesquisa.PreparaMascaras();
    pesquisa.CalculaTotalDeModelos();
    probe::saida("candidatos", std::to_string(pesquisa.TotalDeModelos));
    return 0;
}

} // namespace

PROBE_COMANDO("contagem", "--tipo padrao|completa --regressores M [--dicotomicos D]", contagem);
