#pragma once
// The figures of the Kolmogorov-Smirnov test of the residuals, apart from its writing: each residual in ascending
// order with the normal probability of its standardised value, the empirical frequency and the differences to it
// before and after its step, the largest of those differences and the critical value it is judged by.
#include "report_items/core/estatisticas/FiguraCalculada.h"

#include <vector>

class TSistema;

struct tTesteKolmogorov {
    struct tPosicao {
        int Elemento = 0; // the sample element's number
        // The residual's deviation from the mean residual, F(z) and the differences; a difference is valid only
        // with its F, and only a valid one can be the largest.
        tFiguraCalculada Residuo, F, Esquerda, Direita;
        long double G = 0;
    };
    // Index i - 1 for position i of the residual order.
    std::vector<tPosicao> Posicoes;
    int Nivel = 0; // percent
    long double Critico = 0;
    bool CriticoValido = false;
    // The largest valid difference, 0 without any.
    long double MaiorDiferenca = 0;
};

// The test of the system's residuals at the significance given (a fraction), the residual order and the
// standardised residuals taken as the system holds them.
tTesteKolmogorov TesteKolmogorov(const TSistema& Sistema, long double Significancia);
// A largest difference equal to the critical value already rejects the normality of the residuals.
bool KolmogorovRejeitaNormalidade(long double MaiorDiferenca, long double Critico);
