#pragma once
// The in-memory sample of the regression tests seen by the model search: each column's allowed-code mask kept
// beside it.
#include "regression/core/InterfacesDaPesquisa.h"
#include "regression/tests/GradeMemoria.h"

#include <random>

class GradeMemoriaDaPesquisa : public IGradeDaPesquisa {
public:
    explicit GradeMemoriaDaPesquisa(GradeMemoria& g) : g(g), mascaras(g.variaveis.size(), 263) {}
    int NumeroDeColunas() const override { return g.UltimaColunaUsada(); }
    int ColunaDependente() const override { return g.ColunaDaVariavelDependente(); }
    bool TemColunasUsadas() const override { return g.UltimaColunaUsada() > 0; }
    bool TemLinhasUsadas() const override { return g.UltimaLinhaUsada() > 0; }
    bool TemVariavel(int c) const override { return g.TemVariavel(c); }
    bool UsadaNosCalculos(int c) const override { return g.VariavelUsada(c); }
    void MarcaNaoUsadaNosCalculos(int c) override { g.MarcaVariavelNaoUsada(c); }
    int Tipo(int c) const override { return g.TipoDaVariavel(c); }
    uint32_t Mascara(int c) const override { return mascaras[size_t(c - 1)]; }
    void DefineMascara(int c, uint32_t m) override { mascaras[size_t(c - 1)] = m; }
    QString Cabecalho(int c) const override { return g.TextoDaCelula(c, 0); }

    // A sample of positive values: the dependent depends on the regressors with noise.
    static void Gera(GradeMemoria& g, int linhas, int regressores, unsigned semente) {
        std::mt19937_64 gerador(semente);
        std::uniform_real_distribution<double> u(1, 100), ruido(0.8, 1.2);
        std::vector<std::vector<long double>> colunas(size_t(regressores + 1),
                                                      std::vector<long double>(size_t(linhas)));
        QStringList nomes{QStringLiteral("Valor")};
        for (int r = 1; r <= regressores; ++r) nomes << QStringLiteral("X%1").arg(r);
        for (int i = 0; i < linhas; ++i) {
            long double y = 50;
            for (int r = 1; r <= regressores; ++r) {
                const long double x = (long double)u(gerador);
                colunas[size_t(r)][size_t(i)] = x;
                y += (r % 3 == 0 ? 200 / x : r % 2 ? 3 * x : std::log(x) * 40);
            }
            colunas[0][size_t(i)] = y * (long double)ruido(gerador);
        }
        g.defineColunas(nomes, colunas);
        g.variaveis[0].dependente = true;
    }

private:
    GradeMemoria& g;
    std::vector<uint32_t> mascaras;
};
