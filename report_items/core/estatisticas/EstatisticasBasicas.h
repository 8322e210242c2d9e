#pragma once
// The figures of the basic statistics items, apart from their writing: the counts of the fit with the deviation of
// the regression and the least sample size of a criteria table; the mean, deviation and variation of every model
// variable in its transformed scale; the same for the raw values the model was fitted on; and the central moments
// of the residuals with their skewness and excess kurtosis beside the Student distribution's.
#include "report_items/core/estatisticas/FiguraCalculada.h"

#include <vector>

class TSistema;

// The raw values of a grid column for the elements the model was fitted on, element by element: a blank or
// invalid cell counts as the 0 the regression read for it. The raw-value table and the chart of the raw
// variables' variation both take their figures from here, so they never disagree.
std::vector<long double> ValoresBrutosDaColuna(const TSistema& Sistema, int Coluna);
// The mean of the values (NaN without any) and their sample standard deviation (NaN below two values), the
// deviation taken from the mean rather than from the sums of x and x²: the same figure, without the
// cancellation that costs digits when the values are large beside their spread.
long double MediaDosValores(const std::vector<long double>& Valores);
long double DesvioPadraoDosValores(const std::vector<long double>& Valores);

struct tEstatisticasBasicas {
    struct tVariavel {
        tFiguraCalculada Media, Desvio, Coeficiente; // the coefficient of variation in percent
        // A mean of exactly 0 leaves the coefficient undefined rather than invalid.
        bool MediaNula = false;
    };
    int n = 0, k = 0, GrausDeLiberdade = 0;
    // mna × (k - 1) + sna of the criteria table.
    int MinimoDeElementos = 0;
    // s, the square root of the residual sum of squares over n; none without a degree of freedom left.
    tFiguraCalculada DesvioDaRegressao;
    // Index r - 1 for model variable r.
    std::vector<tVariavel> Variaveis;
};
// The first Linhas variables of the system (the descriptive mode holds the variable to appraise alone), with the
// criteria table's least sample size mna × K + sna.
tEstatisticasBasicas EstatisticasBasicas(const TSistema& Sistema, int Linhas, int mna, int sna);

struct tEstatisticaBruta {
    int Valores = 0;
    long double Media = 0, Desvio = 0, Minimo = 0, Maximo = 0, Amplitude = 0;
    long double Coeficiente = 0; // percent; not finite for a mean of 0
};
// Index r - 1 for model variable r, over the raw values of its column.
std::vector<tEstatisticaBruta> EstatisticasBrutas(const TSistema& Sistema);

struct tMomentosCentrais {
    long double Momentos[5] = {}; // index 2..4, as the system holds them
    // Skewness and kurtosis are ratios to the second moment: residuals without any deviation have none.
    bool TemForma = false;
    tFiguraCalculada Assimetria, CurtoseExcesso;
    int GrausDeLiberdade = 0;
    // The excess kurtosis of Student's t of the residual degrees of freedom, 6 / (gl - 4); none up to 4.
    bool CurtoseStudentDefinida = false;
    long double CurtoseStudent = 0;
};
tMomentosCentrais MomentosCentrais(const TSistema& Sistema);
