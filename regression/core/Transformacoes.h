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
std::uint16_t TransformacaoPreferida(std::uint16_t mascara);
