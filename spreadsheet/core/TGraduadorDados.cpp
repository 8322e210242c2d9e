#include "spreadsheet/core/TGraduadorDados.h"

#include <algorithm>
#include <cmath>

namespace {
// The platform's rounding: halves to the even neighbour.
int arredonda(long double v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace

void TGraduadorDados::DefineValorMinimo(int v) {
    if (v >= maximo_) {
        minimo_ = maximo_;
        maximo_ = v;
    } else {
        minimo_ = v;
    }
    muda();
}

void TGraduadorDados::DefineValorMaximo(int v) {
    if (v <= minimo_) {
        maximo_ = minimo_;
        minimo_ = v;
    } else {
        maximo_ = v;
    }
    muda();
}

void TGraduadorDados::DefinePosicao(int v) {
    posicao_ = v;
    muda();
}

int TGraduadorDados::PosicaoLimitada() const { return std::clamp(posicao_, minimo_, std::max(minimo_, maximo_)); }

QString TGraduadorDados::TextoDoRotulo(int p) const {
    if (Indicacao == tiAbsoluta) return QString::number(p);
    // A range of one position (base zero) or a maximum of 0 leaves no divisor: the single position of a
    // one-position range is all of it, and nothing is a share of a zero maximum.
    long double divisor = PorcentoBaseZero ? static_cast<long double>(maximo_) - minimo_ : maximo_;
    if (divisor == 0) return (PorcentoBaseZero ? QStringLiteral("100") : QStringLiteral("0")) + u'%';
    return QString::number(arredonda(p * 100.0L / divisor)) + u'%';
}

int TGraduadorDados::Passo(int Largura, int m) const {
    int n = NumeroDePosicoes();
    if (n <= 0) return 0;
    return (Largura - m) / n;
}

int TGraduadorDados::PrimeiraMarca(int Largura, int m) const {
    int passo = Passo(Largura, m);
    if (passo >= 3) return (Largura - (NumeroDePosicoes() - 1) * passo) / 2;
    return m / 2;
}

std::vector<int> TGraduadorDados::Marcas(int Largura, int m) const {
    std::vector<int> xs;
    int passo = Passo(Largura, m);
    int salto = passo >= 3 ? passo : 3;
    int limite = Largura - m / 2;
    for (int x = PrimeiraMarca(Largura, m); x <= limite; x += salto) xs.push_back(x);
    return xs;
}

int TGraduadorDados::XDaPosicao(int p, int Largura, int m) const {
    int passo = Passo(Largura, m);
    if (passo >= 3) return PrimeiraMarca(Largura, m) + passo * (p - 1);
    int n = NumeroDePosicoes();
    if (n <= 0) return m / 2;
    return arredonda(static_cast<long double>(p) / n * (Largura - m) + m / 2);
}

int TGraduadorDados::PosicaoDoX(int x, int Largura, int m) const {
    int passo = Passo(Largura, m);
    if (passo >= 3) return (x - PrimeiraMarca(Largura, m)) / passo + 1;
    // No room beside the label: every click means the lowest position.
    if (Largura - m <= 0) return minimo_;
    return arredonda(static_cast<long double>(x - m / 2) / (Largura - m) * NumeroDePosicoes());
}
