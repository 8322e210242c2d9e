#pragma once
// The limits of the sanitation criterion, apart from their writing: how far from the mean of the residuals (of
// the values, in the descriptive mode) an element may lie by each method, and the elements beyond it. The
// outlier item and the item of the elements left out state the same figures.
#include <vector>

class TSistema;

struct tLimitesDeSaneamento {
    // 0 a multiple of the standard deviation, 1 a percentage of the mean, 2 Chauvenet, 3 Arley; any other
    // method sets no limit (Conhecido false) and calls no element discrepant.
    int Metodo = 0;
    bool Conhecido = false;
    long double Parametro = 0, DesvioPadrao = 0, Media = 0;
    // The critical value of Chauvenet's (Vc) or Arley's (Va) table, for those methods.
    long double ValorCritico = 0;
    // The size of a residual beyond which an element is discrepant.
    long double Limite = 0;
    // How far from the mean the bounds lie, as the criterion states it (a percentage of a negative mean is
    // negative), and the bounds themselves, for the percentage and the two tables.
    long double Afastamento = 0, Inferior = 0, Superior = 0;
};
// The limits of the method for the system, with the system's sanitation parameter.
tLimitesDeSaneamento LimitesDeSaneamento(const TSistema& Sistema, int Metodo);
// The elements (used rows, 1-based) whose residual lies strictly beyond the limit; none for an unknown method or
// residuals not computed.
std::vector<int> ElementosDiscrepantes(const TSistema& Sistema, const tLimitesDeSaneamento& Limites);
