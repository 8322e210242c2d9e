/*
 * Computes descriptive figures of a fitted model from a TSistema it only reads. One path asks the
 * system for its own means, deviations and moments through CalculaFigura, saving the shared
 * ErroMatematico flag beforehand and restoring it afterwards. The other gathers raw grid values
 * with ValoresBrutosDaColuna and reduces them with MediaDosValores and DesvioPadraoDosValores.
 * Variables and elements are numbered from 1, while the returned vectors start at 0.
 */
#include "report_items/core/estatisticas/EstatisticasBasicas.h"

#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"

#include <algorithm>
#include <cmath>

std::vector<long double> ValoresBrutosDaColuna(const TSistema& Sistema, int Coluna) {
    std::vector<long double> v;
    // The grid is addressed as Dados(Coluna, linha), so the column is checked against Linhas and
    // the row below against Colunas. A column outside the grid gives an empty vector.
    if (Coluna < 1 || Coluna > Sistema.Dados.Linhas) return v;
    v.reserve(size_t(std::max<int>(Sistema.NumeroDeAmostragens, 0)));
    for (int a = 1; a <= Sistema.NumeroDeAmostragens; ++a) {
        const int linha = Sistema.LinhaDaAmostragem(a);
        // Skipped elements leave the vector shorter than NumeroDeAmostragens, so a position in it
        // need not match the element number.
        if (linha < 1 || linha > Sistema.Dados.Colunas) continue;
        const long double x = Sistema.Dados(Coluna, linha);
        v.push_back(x == ValorInvalido ? 0 : x);
    }
    return v;
}

long double MediaDosValores(const std::vector<long double>& Valores) {
    if (Valores.empty()) return NAN;
    long double soma = 0;
    for (long double x : Valores) soma += x;
    return soma / Valores.size();
}

long double DesvioPadraoDosValores(const std::vector<long double>& Valores) {
    const long double n = Valores.size();
    if (n < 2) return NAN;
    const long double media = MediaDosValores(Valores);
    long double soma = 0;
    for (long double x : Valores) soma += (x - media) * (x - media);
    return std::sqrt(soma / (n - 1));
}

tEstatisticasBasicas EstatisticasBasicas(const TSistema& Sistema, int Linhas, int mna, int sna) {
    tEstatisticasBasicas R;
    const TSistema& s = Sistema;
    R.n = s.NumeroDeAmostragens;
    R.k = s.NumeroDeVariaveis;
    R.GrausDeLiberdade = R.n - R.k;
    // With mna 3, sna 1 and k 5 this gives 3 × 4 + 1 = 13.
    R.MinimoDeElementos = mna * (R.k - 1) + sna;
    // The math error flag is the caller's: what fails is told by the result.
    const uint8_t antes = ErroMatematico;
    // s² is the residual sum of squares over the degrees of freedom; with none left there is no s.
    R.DesvioDaRegressao =
        CalculaFigura([&] { return R.GrausDeLiberdade > 0 ? std::sqrt(s.VarianciaResidualN / R.n) : NAN; });
    R.Variaveis.resize(size_t(std::max(Linhas, 0)));
    for (int r = 1; r <= Linhas; ++r) {
        tEstatisticasBasicas::tVariavel& v = R.Variaveis[size_t(r - 1)];
        v.Media = CalculaFigura([&] { return s.Media(r); });
        // One element has no deviation to speak of.
        v.Desvio = CalculaFigura([&] { return R.n < 2 ? NAN : s.DesvioPadrao(r); });
        v.MediaNula = v.Media.Valor == 0;
        v.Coeficiente = CalculaFigura([&] { return std::fabs(v.Desvio.Valor * 100 / v.Media.Valor); });
        // The coefficient is only as good as its inputs, so an invalid mean or deviation
        // invalidates it too.
        v.Coeficiente.Valida = v.Coeficiente.Valida && v.Media.Valida && v.Desvio.Valida;
    }
    ErroMatematico = antes;
    return R;
}

std::vector<tEstatisticaBruta> EstatisticasBrutas(const TSistema& Sistema) {
    std::vector<tEstatisticaBruta> R(size_t(std::max<int>(Sistema.NumeroDeVariaveis, 0)));
    for (int r = 1; r <= Sistema.NumeroDeVariaveis; ++r) {
        const std::vector<long double> v = ValoresBrutosDaColuna(Sistema, Sistema.ColunaDaVariavel(r));
        tEstatisticaBruta& e = R[size_t(r - 1)];
        e.Valores = int(v.size());
        if (v.empty()) {
            // The other figures keep their 0 defaults here; Valores == 0 is what tells an empty
            // column from a column of zeros.
            e.Coeficiente = NAN;
            continue;
        }
        e.Media = MediaDosValores(v);
        e.Desvio = DesvioPadraoDosValores(v);
        e.Minimo = *std::min_element(v.begin(), v.end());
        e.Maximo = *std::max_element(v.begin(), v.end());
        e.Amplitude = e.Maximo - e.Minimo;
        // A single value has a NaN deviation and therefore a NaN coefficient, although its mean,
        // minimum and maximum are set.
        e.Coeficiente = std::fabs(100 * e.Desvio / e.Media);
    }
    return R;
}

tMomentosCentrais MomentosCentrais(const TSistema& Sistema) {
    tMomentosCentrais R;
    const TSistema& s = Sistema;
    for (int m = 2; m <= 4; ++m) R.Momentos[m] = s.Momentos[m];
    // Rejects a zero, negative, NaN or infinite second moment before the ratios below are asked
    // for.
    R.TemForma = s.Momentos[2] > 0 && std::isfinite(s.Momentos[2]);
    const uint8_t antes = ErroMatematico;
    R.Assimetria = CalculaFigura([&] { return R.TemForma ? s.Assimetria() : NAN; });
    R.CurtoseExcesso = CalculaFigura([&] { return R.TemForma ? s.Curtose() - 3 : NAN; });
    ErroMatematico = antes;
    R.GrausDeLiberdade = s.NumeroDeAmostragens - s.NumeroDeVariaveis;
    R.CurtoseStudentDefinida = R.GrausDeLiberdade > 4;
    // With 10 degrees of freedom this is 6 / 6 = 1.
    if (R.CurtoseStudentDefinida) R.CurtoseStudent = 6.0L / (R.GrausDeLiberdade - 4);
    return R;
}
