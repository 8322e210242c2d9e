#pragma once
// The figures of the confidence interval's amplitude, apart from their writing: for each regressor the range of
// the property's estimate while its coefficient runs over its own interval, and the interval of the estimate
// itself, each with its amplitude relative to its centre and whether that precision exceeds the criteria table's
// limit.
#include <QString>
#include <vector>

class TSistema;

struct tPrecisaoDoIntervalo {
    QString Nome; // the regressor's; empty for the estimate
    // Ordered so that Inferior <= Superior.
    long double Inferior = 0, Superior = 0;
    // (upper - lower) / centre; 0 for an interval of no width.
    long double Amplitude = 0;
    // An interval that raised a math error, came out non-finite, stands on a characteristic that does not convert
    // or has ends of opposite signs around zero (no centre to measure by) is not valid: its cells read
    // «valor inválido».
    bool Valido = false;
    bool Excede = false;
};

struct tIntervalosDeConfianca {
    // Index i - 1 for regressor i (model variable i + 1).
    std::vector<tPrecisaoDoIntervalo> Regressores;
    tPrecisaoDoIntervalo Estimativa;
    // Regressors whose precision exceeds the limit, in model order.
    int Excedentes = 0;
    bool EstimativaExcede = false;
};

// The regressor's interval of model variable Variavel, ordered; the math error flag tells its failure.
void IntervaloOrdenadoDoRegressor(const TSistema& Sistema, int Variavel, long double& Inferior, long double& Superior,
                                  long double Confianca);
// The intervals of the system prepared for estimates, the estimate taken by Estatistica (0 median, 1 mean,
// 2 mode). SemLimite: the criteria table sets no limit to the precision, so nothing exceeds; else a precision
// whose magnitude is above Limite (a fraction) exceeds it.
tIntervalosDeConfianca IntervalosDeConfianca(const TSistema& Sistema, int Estatistica, long double Confianca,
                                             bool SemLimite, long double Limite);
