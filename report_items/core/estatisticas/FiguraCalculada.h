#pragma once
// A figure of a result together with whether it could be had: computed with the math error flag clear, it is
// valid when no math error was raised and the value is finite. Its cell then reads the value, else
// «valor inválido»; the raw value is kept for the figures the item notes.
#include "regression/core/Transformacoes.h"

#include <cmath>

struct tFiguraCalculada {
    long double Valor = 0;
    bool Valida = false;
    long double ValorOuNaN() const { return Valida ? Valor : NAN; }
};

// Calcula() with the math error flag cleared first; the flag is left as the computation left it.
template <class F> tFiguraCalculada CalculaFigura(F Calcula) {
    tFiguraCalculada f;
    ErroMatematico = 0;
    f.Valor = Calcula();
    f.Valida = ErroMatematico == 0 && std::isfinite(f.Valor);
    return f;
}
