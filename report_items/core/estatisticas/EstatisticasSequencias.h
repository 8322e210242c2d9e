#pragma once
// The figures of the runs and signs tests of the residuals (of the deviations in the descriptive mode), apart
// from their writing: the signs counted in the order of the sample, then both two-tailed tests at a significance.
class TSistema;

struct tSinaisDosResiduos {
    int Positivos = 0, Negativos = 0;
    // Runs of equal sign in the order of the sample; 1 for an empty sample.
    int Sequencias = 1;
};
// A zero residual is positive, for the counts and for the runs alike: a run changes where the sign does.
tSinaisDosResiduos SinaisDosResiduos(const TSistema& Sistema);

struct tTesteSequencias {
    // Mean and standard deviation of the number of positive signs: n / 2 and sqrt(n) / 2.
    long double MediaDosSinais = 0, DesvioDosSinais = 0;
    // Both tests are two-tailed: the critical value leaves alfa / 2 in each tail.
    long double ZCritico = 0;
    // The runs test: false when the sample is too small to have a spread of the runs (one element, or all of
    // one sign), and the limits are then NAN.
    bool SequenciasCalculavel = false;
    long double ZInferior = 0, ZSuperior = 0;
    bool Aleatorio = false;
    // The signs test: z NAN or infinite without elements.
    long double ZSinais = 0;
    bool Simetrico = false;
};
tTesteSequencias TesteSequencias(const tSinaisDosResiduos& Sinais, int Elementos, long double Significancia);
