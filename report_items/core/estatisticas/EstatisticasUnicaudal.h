#pragma once
// The figures of the one-tailed t test of the regressors, apart from its writing: the t and significance of each
// coefficient, the verdict on the alternative hypothesis (beta > 0 or beta < 0, as the variable behaves in the
// model) against the trend the appraiser expected, the reasons numbered as the table meets them and the counts.
#include <vector>

class TSistema;

struct tSignificanciaUnicaudal {
    // Verdicts.
    enum : int {
        Rejeitada = 0,
        Aceita = 1,
        Inconclusivo = 2
    };
    // Reasons, in the order of their slots.
    enum : int {
        MotivoTAbaixo = 0,
        MotivoSemComportamento,
        MotivoSemTendencia,
        MotivoTendenciaDiferente,
        MotivoAceita,
        MotivoSinalTrocado,
        NumeroDeMotivos
    };
    struct tRegressor {
        long double t = 0;
        bool tFalhou = false;
        long double p = 0; // percent
        bool pFalhou = false;
        // The trend the appraiser expected: 0 not given, 1 proportional, 2 inverse.
        int tendencia = 0;
        int veredito = Rejeitada;
        int motivo = MotivoTAbaixo;
    };

    long double TCritico = 0;
    // The critical value could not be had: no regressor gets a verdict.
    bool TCriticoFalhou = false;
    // Index i for regressor i (index 0, the dependent variable, unused).
    std::vector<tRegressor> Regressores;
    // The number each reason takes in the list of justifications, 0 for a reason not met; numbered the first time
    // a regressor meets it, so the list follows the table.
    int Motivos[NumeroDeMotivos] = {};
    int NumeroJustificativas = 0;
    // Some t reads against the behaviour of its variable (a negative effect on a proportional one, a positive
    // effect on an inverse one).
    bool TNegativoProporcional = false;
    bool TPositivoInverso = false;
    // A regressor whose t could not be computed tests nothing and is not counted.
    int Rejeitadas = 0, Aceitas = 0, Inconclusivas = 0;
};

// The test of the system's regressors at the one-tailed significance. Tendencias[i - 1] is the trend the appraiser
// expected for regressor i and Comportamentos[i - 1] how it behaves in the model (0 not identified,
// 1 proportional, 2 inverse).
tSignificanciaUnicaudal SignificanciaUnicaudal(const TSistema& Sistema, const std::vector<int>& Tendencias,
                                               const std::vector<int>& Comportamentos, long double Significancia);
