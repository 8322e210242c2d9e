#pragma once
// The figures of the influence items, apart from their writing: Cook's distance of every element with the critical
// limit from the F distribution and the empirical limits, and the residuals and variance of the model fitted
// without each element.
#include "report_items/core/estatisticas/FiguraCalculada.h"

#include <vector>

class TSistema;

// The statistics both items read: the inverse of the normal equations, the residuals and the leverages, all of
// the current fit.
bool AlavancagensProntas(const TSistema& Sistema);

// Di of element i (1..n) by its studentized residual; NAN when it cannot be had (a leverage of 1, or the
// leverages not made), 1e308 when the studentized residual is infinite.
long double DistanciaDeCook(const TSistema& Sistema, int i);
// The empirical limit of the test (1: 4/n, 2: 4/(n-k), any other: 1); NAN without the degrees it divides by.
long double LimiteEmpiricoDeCook(int n, int k, int Teste);

struct tDistanciasDeCook {
    // Index i - 1 for element i: its leverage (NAN without the leverages) and distance.
    std::vector<long double> Alavancagens, Distancias;
    // F at the significance for (k, n), and the critical limit: F itself, or F × k / (n - k) when adjusted to the
    // residual degrees of freedom. Falhou: the quantile could not be had, or the adjusted limit has no degrees.
    long double FCritico = 0, LimiteCritico = 0;
    bool Falhou = false;
    long double LimiteEmpirico = 0;
};
tDistanciasDeCook DistanciasDeCook(const TSistema& Sistema, long double Significancia, bool AjustaLimite,
                                   int TesteEmpirico);
// A distance that could be had (a number, or the mark of an infinite one): only it has a verdict.
bool DistanciaConhecida(long double Distancia);

struct tResiduosDeletados {
    // By element, index i - 1: the deleted residual, the variance of the fit without the element, and the
    // residual over that deviation, normalised and studentized. An element the model passes through (h = 1) has
    // no deleted residual; without a degree of freedom left once the element is out, no variance either (NAN),
    // and the residuals divided by that variance are infinite (1e308).
    struct tElemento {
        tFiguraCalculada Deletado, Variancia, Normalizado, Studentizado;
    };
    std::vector<tElemento> Elementos;
};
tResiduosDeletados ResiduosDeletados(const TSistema& Sistema);
