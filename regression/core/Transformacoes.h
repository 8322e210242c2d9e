#pragma once
// Transformations of the model variables, their inverses and derivatives. No kernel raises: a value outside
// a kernel's domain sets ErroMatematico and yields a fixed result, so that a model search can try thousands of
// candidates and discard the ones that cannot be evaluated by reading one byte.
#include <QString>
#include <cstdint>

// 0 = no error; see the kernels for the causes 1 to 7. One per thread: the model search fits candidates on
// several threads at once, each with its own error code.
extern thread_local std::uint8_t ErroMatematico;

inline constexpr long double ValorGrande = 1e308L;

// Code of a column whose transformed data is not valid (set by the regression system).
inline constexpr std::uint8_t CodigoTransformacaoInvalida = 15;
// Code of the natural logarithm, ln x.
inline constexpr std::uint8_t CodigoLogaritmo = 2;

void LimpaErroMatematico();

// The math error of one computation of a fitted model (its residuals, an estimate): an error left set by an earlier
// one, such as the estimate for a property without data, neither stops it nor changes its result. On the way out
// the caller sees the computation's own error, else the one it had.
class tErroMatematicoProprio {
public:
    tErroMatematicoProprio() : anterior(ErroMatematico) { ErroMatematico = 0; }
    ~tErroMatematicoProprio() {
        if (ErroMatematico == 0) ErroMatematico = anterior;
    }
    tErroMatematicoProprio(const tErroMatematicoProprio&) = delete;
    tErroMatematicoProprio& operator=(const tErroMatematicoProprio&) = delete;

private:
    std::uint8_t anterior;
};

long double Exponencial(long double x);
long double Logaritmo(long double x);
long double Inverso(long double x);
long double Potencia(long double x, long double a);

long double Transforma(int codigo, long double x);
long double TransformaInversa(int codigo, long double y);
long double DerivadaDaTransformacao(int codigo, long double x);
QString NomeTransformado(const QString& nome, int codigo);
// What the transformed estimate of a dependent of code CodigoDoDependente moves by before its inverse, for the
// estimate by the median (Estatistica 0), the mean (1) or the mode (2), Variancia being the residual variance s².
// Only a dependent under the logarithm has a mean and a mode apart from its median, e^(ŷ + s²/2) and e^(ŷ - s²),
// those of a lognormal variable; under any other code s² is in the dependent's transformed units, and moving by it
// gives figures of no meaning (a price under x plus half its variance in price squared): the three are the median.
long double DeslocamentoDaEstatistica(int CodigoDoDependente, int Estatistica, long double Variancia);
std::uint16_t TransformacaoPreferida(std::uint16_t mascara);
