#pragma once
// Critical values and probabilities for the tests of the regression system and the report items: tables of
// Kolmogorov-Smirnov, Chauvenet, Arley and Durbin-Watson, the normal, F and Student distributions, and the F
// quantile through the incomplete beta function used for Cook's distance.
// Degenerate arguments (no degrees of freedom, a level outside (0, 1)) never loop: they set ErroMatematico to 1
// and return the result documented beside each routine.

// Tables.
long double CoeficienteChauvenet(int n);
// nivel: percent 1, 5, 10, 15 or 20.
long double ValorCriticoKolmogorov(int nivel, int n);
// The percent column of a significance given as a fraction; rounded, so that 0.15 reads the 15 % column.
int NivelKolmogorov(long double alfa);
// significancia in percent: 10, 5, 1 or 0.1.
long double CoeficienteArley(int n, long double significancia);
long double LimiteInferiorDurbinWatson(int n, int regressores, long double nivel);
long double LimiteSuperiorDurbinWatson(int n, int regressores, long double nivel);

// Normal distribution.
long double QuantilNormal(long double p);
long double DistribuicaoNormal(long double x);

// F distribution. Degrees of freedom below 1: ProbabilidadeF gives 1, ValorCriticoF gives 0 (ErroMatematico 1).
long double ProbabilidadeF(int v1, int v2, long double F);
long double AproximacaoQuantilF(int v1, int v2, long double alfa);
long double ValorCriticoF(int v1, int v2, long double alfa);
long double LogGama(long double x);
long double BetaIncompleta(long double a, long double b, long double x);
long double DistribuicaoF(long double v2, long double v1, long double F);
long double DensidadeF(long double v2, long double v1, long double F);
long double QuantilF(int k, int n, long double p);
long double LimiteCriticoCookAjustado(int k, int n, long double p);

// Student's t.
long double ProbabilidadeT(int v, long double t);
long double SignificanciaT(int v, long double t);
long double ValorCriticoT(int v, long double p);
