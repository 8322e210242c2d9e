#pragma once
// The figures of the appraised value's confidence interval, apart from their writing: how far each end lies from
// the estimate, how wide the interval is against its centre, and whether either exceeds the criteria table's
// limit for the amplitude.
struct tEstimativaAvaliando;

struct tVariacaoDaEstimativa {
    // The ends against the estimate (end / estimate - 1, the lower one negative); none without a valid estimate
    // and interval, or for an estimate of 0.
    bool Definida = false;
    long double Inferior = 0, Superior = 0;
    bool InferiorExcede = false, SuperiorExcede = false;
    // The width of the interval against its centre; none without a valid interval, or when the ends leave no
    // finite ratio (a centre of 0).
    bool AmplitudeDefinida = false;
    long double Amplitude = 0;
    bool AmplitudeExcede = false;
};

// The variations of the estimate's interval; Limite is the criteria table's limit for the amplitude (a fraction).
tVariacaoDaEstimativa VariacaoDaEstimativa(const tEstimativaAvaliando& Estimativa, long double Limite);
