#pragma once
// Small pieces the influence, significance, correlation and sanitation items (and the outlier chart) share when
// they note the figures of a write and state a level or a rule in their texts.
#include "base/core/Conversoes.h"
#include "regression/core/Transformacoes.h"

#include <QString>
#include <cmath>

// A figure that failed reads NAN, the value checks take for «valor inválido»; 1e308 stays the infinity mark.
inline long double FiguraDoItem(long double v) { return std::isfinite(v) || v == ValorGrande ? v : NAN; }

// "Nome_i", the name of a figure of row or variable i.
inline QString NomeComIndice(const char* Nome, int i) {
    return QString::fromLatin1(Nome) + QLatin1Char('_') + QString::number(i);
}

// A significance given as a fraction, in percent and in its shortest decimal form: 0.05 reads "5", 0.001 "0,1".
inline QString PercentualCurto(long double Fracao) { return RealParaTextoGeral(Fracao * 100); }

// The sanitation methods a criteria table can name: 0 a multiple of the standard deviation, 1 a percentage of the
// mean, 2 Chauvenet, 3 Arley. Any other number comes from a table this program cannot read the rule of.
inline bool MetodoConhecido(int Metodo) { return Metodo >= 0 && Metodo <= 3; }
