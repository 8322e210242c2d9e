#pragma once
// Fits of the sample of nearly dependent regressors (data/QuaseDependentes.csv) checked against R's lm
// (data/QuaseDependentes-lm.csv, made by data/quase_dependentes_lm.R): a model whose regressor lm finds aliased at
// its QR tolerance is refused, as a chosen model (the system's own build from the rows) and as a typed one or a
// search candidate (the search's build from its sums); any other has lm's R and F. lm works in double precision
// and carries about 8 digits of these fits.
#include "regression/core/QVSistema.h"
#include "regression/core/SistemaDaPesquisa.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <cmath>
#include <vector>

namespace ajustesDoLm {

struct Referencia {
    std::vector<int> codigos; // per column of the sample, 0 leaves it out; the dependent (column 1) first
    bool dependentes = false;
    long double R = 0, F = 0;
};

// The references of one form of the sample: "4casas" as the file holds it, "2casas" rounded to 2 decimals.
inline std::vector<Referencia> Referencias(const QString& arquivo, const QString& amostra) {
    std::vector<Referencia> r;
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!linhas.isEmpty()) linhas.removeFirst();
    for (const QString& l : linhas) {
        const QStringList p = l.trimmed().split(QLatin1Char(';'));
        if (p.size() != 5 || p[0] != amostra) continue;
        Referencia ref;
        for (const QString& c : p[1].split(QLatin1Char(','))) ref.codigos.push_back(c.toInt());
        ref.dependentes = p[2] == QLatin1String("1");
        if (!ref.dependentes) {
            ref.R = p[3].toDouble();
            ref.F = p[4].toDouble();
        }
        r.push_back(ref);
    }
    return r;
}

inline long double Digitos(long double obtido, long double referencia) {
    if (obtido == referencia) return 30;
    return -std::log10(std::fabs(obtido - referencia) / std::fabs(referencia));
}

inline std::string Nome(const Referencia& r) {
    std::string s;
    for (int c : r.codigos) s += (s.empty() ? "" : ",") + std::to_string(c);
    return s;
}

// Every reference through both roads of the system over the sample it reads (LeDadosDaPlanilha done by the
// caller; the search's form reads its own).
inline void Confere(TSistema& s, const std::vector<Referencia>& referencias) {
    ASSERT_FALSE(referencias.empty());
    TSistemaDaPesquisa daPesquisa(s, true);
    for (const Referencia& ref : referencias) {
        SCOPED_TRACE(Nome(ref));
        std::vector<uint16_t> colunas;
        std::vector<uint8_t> codigos;
        for (size_t c = 0; c < ref.codigos.size(); ++c)
            if (ref.codigos[c] != 0) {
                colunas.push_back(uint16_t(c + 1));
                codigos.push_back(uint8_t(ref.codigos[c]));
            }
        for (int road = 0; road < 2; ++road) {
            SCOPED_TRACE(road == 0 ? "das linhas" : "das somas da pesquisa");
            bool resolvido = false, calculado = false;
            if (road == 0) {
                ASSERT_TRUE(s.LeDadosDaPlanilha());
                for (size_t j = 0; j < colunas.size(); ++j) {
                    s.Modelo.Colunas[j + 1] = colunas[j];
                    s.Modelo.Transformacoes[j + 1] = codigos[j];
                }
                s.Modelo.Colunas[colunas.size() + 1] = 0;
                ASSERT_TRUE(s.MontaEquacoesNormais(false));
                resolvido = s.ResolveEquacoesNormais();
                calculado = resolvido && s.CalculaEstatisticas();
            } else {
                ASSERT_TRUE(daPesquisa.LeDadosDaPlanilha());
                daPesquisa.DefineModelo(colunas, codigos);
                ASSERT_TRUE(daPesquisa.MontaEquacoesNormais());
                resolvido = daPesquisa.ResolveEquacoesNormais();
                calculado = resolvido && daPesquisa.CalculaEstatisticas();
            }
            EXPECT_EQ(!resolvido, ref.dependentes);
            if (ref.dependentes) continue;
            ASSERT_TRUE(calculado);
            EXPECT_GE(Digitos(s.R, ref.R), 7.5L) << "R";
            EXPECT_GE(Digitos(s.FCalculado, ref.F), 7.5L) << "F";
        }
    }
}

} // namespace ajustesDoLm
