#pragma once
// The figures of the partial-correlation items, apart from their writing: the matrix of the model's variables,
// each pair given all the others, the classes that read it (effect on the dependent variable, residual
// collinearity among the independent ones) and its t test. The items format these results; tests check them
// against independent fits.
#include <vector>

class TSistema;

struct tCorrelacoesParciais {
    int Variaveis = 0;
    // Correlacoes[(a - 1) * Variaveis + (b - 1)], a and b the model variables 1..Variaveis.
    std::vector<long double> Correlacoes;
    // The partial correlation of model variables a and b (1..k): 1 on the diagonal, NAN when it cannot be had.
    long double Correlacao(int a, int b) const;
    bool TemIndefinida() const;
};

// The matrix of the system's fitted variables. A variable without variation is left out of the inversion and
// correlates with nothing; variables that the others make up leave every pair off the diagonal undefined.
tCorrelacoesParciais CorrelacoesParciais(const TSistema& Sistema);

// Effect of an independent variable on the dependent one, by the |r| of their partial correlation.
enum class tEfeitoParcial {
    Indefinido,
    NaoSignificativo,
    MuitoReduzido,
    Baixo,
    Relevante
};
tEfeitoParcial EfeitoParcial(long double r);

// Which reading of the residual collinearity the counts of the pairs of independent variables call for, in the
// order the rules are tried.
enum class tLeituraDaColinearidade {
    Indeterminada,      // some pair undefined
    Imperceptivel,      // every pair below 0.05
    MuitoBaixa,         // every pair below 0.15
    ParesRelevantes,    // no strong pair, at least 60 % below 0.15
    SoBaixaOuRelevante, // no strong pair, none below 0.15
    Disseminada,        // no strong pair, otherwise
    TodaForte,          // every pair strong
    ForteGeneralizada,  // at least 60 % strong
    ForteSignificativa, // at least 40 % strong
    FortePontual,       // fewer low-or-relevant pairs than lower ones
    Estrutural,         // otherwise
};

struct tColinearidadeResidual {
    // Pairs of independent variables: (k - 1)(k - 2) / 2.
    int Pares = 0;
    int Indefinidas = 0;
    // Pairs by |r|: below 0.05, 0.15, 0.30, 0.40 and the strong ones from 0.40.
    int Classes[5] = {};
    tLeituraDaColinearidade Leitura = tLeituraDaColinearidade::Imperceptivel;
    // The collinearity spreads over the model (the readings from Disseminada to ForteSignificativa).
    bool Generalizada = false;
};
tColinearidadeResidual ColinearidadeResidual(const tCorrelacoesParciais& Matriz);

// t of a correlation r on n - k degrees of freedom; 1e308 when |r| is within 1e-10 of 1 or r cannot be had.
long double TDaCorrelacao(long double r, int GrausDeLiberdade);

struct tTesteCorrelacoesParciais {
    int GrausDeLiberdade = 0;
    // Two-tailed critical t at the significance; NAN when it cannot be had.
    long double TCritico = 0;
    bool CriticoValido = false;
    // The pairs of independent variables (a < b) the conclusions name, in the order they are stated: those that
    // are not independent (infinite t) and those strongly correlated (|t| above the critical value).
    struct tPar {
        int a = 0, b = 0;
        bool NaoIndependentes = false;
    };
    std::vector<tPar> Conclusoes;
    bool AlgumNaoIndependente() const;
    bool AlgumForte() const;
};
// The t test of the matrix on Amostragens - Variaveis degrees of freedom at the given two-tailed significance.
tTesteCorrelacoesParciais TesteCorrelacoesParciais(const tCorrelacoesParciais& Matriz, int Amostragens,
                                                   long double Significancia);
// t of the partial correlation of a and b: 0 when a or b is 0, 1e308 on the diagonal and for a correlation that
// cannot be had, NAN without degrees of freedom.
long double TDaCorrelacaoParcial(const tCorrelacoesParciais& Matriz, int a, int b, int GrausDeLiberdade);
