#pragma once
// A sheet whose model the influence, significance, correlation, sanitation and normality items are checked on,
// with the figures of an independent least-squares fit (QR of the design matrix, never the normal equations)
// and of fits that leave one element out, and readers of the figures an item kept.
#include "AmbienteValor.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <specialfunctions.h>

class AmostraDeAnalise : public AmbienteValor {
protected:
    // Regressors in columns 1.., the dependent "Y" in the last column; the model takes them all with the given
    // codes (dependent first; 1 when not given) and is made ready as choosing a model makes it.
    void Monta(const std::vector<std::vector<long double>>& xs, const std::vector<long double>& y,
               std::vector<int> codigos = {}) {
        const int p = int(xs.size()) + 1;
        codigos.resize(size_t(p), 1);
        if (planilha.RowCount() < int(y.size()) + 2) planilha.DefineRowCount(int(y.size()) + 2);
        for (int j = 0; j < p - 1; ++j) Coluna(j + 1, QStringLiteral("V") + QString::number(j + 1), xs[size_t(j)]);
        Coluna(p, QStringLiteral("Y"), y);
        std::vector<std::pair<int, int>> modelo{{p, codigos[0]}};
        for (int j = 1; j < p; ++j) modelo.push_back({j, codigos[size_t(j)]});
        ASSERT_TRUE(Ajusta(modelo));
        sistema.InverteMatriz();
        sistema.CalculaResiduos();
        sistema.OrdenaResiduos();
        sistema.CalculaAlavancagens();
        X.assign(size_t(p - 1), {});
        for (int j = 1; j < p; ++j)
            for (long double v : xs[size_t(j - 1)]) X[size_t(j - 1)].push_back(Transforma(codigos[size_t(j)], v));
        Yt.clear();
        for (long double v : y) Yt.push_back(Transforma(codigos[0], v));
    }

    // The transformed regressors and dependent of the model.
    std::vector<std::vector<long double>> X;
    std::vector<long double> Yt;

    // The model fitted without element i (0-based) and that element's deleted residual.
    static std::vector<std::vector<long double>> Sem(const std::vector<std::vector<long double>>& xs, size_t i) {
        auto r = xs;
        for (auto& c : r) c.erase(c.begin() + long(i));
        return r;
    }
    struct Deixado {
        long double deletado, variancia;
    };
    Deixado SemOElemento(size_t i) const {
        std::vector<long double> y = Yt;
        y.erase(y.begin() + long(i));
        const AjusteIndependente a(Sem(X, i), y);
        std::vector<long double> xi;
        for (const auto& c : X) xi.push_back(c[i]);
        return {Yt[i] - a.Estimativa(xi), a.s2};
    }
    AjusteIndependente Completo() const { return AjusteIndependente(X, Yt); }
    long double Residuo(const AjusteIndependente& a, size_t i) const {
        std::vector<long double> xi;
        for (const auto& c : X) xi.push_back(c[i]);
        return Yt[i] - a.Estimativa(xi);
    }
    long double Alavanca(const AjusteIndependente& a, size_t i) const {
        std::vector<long double> xi;
        for (const auto& c : X) xi.push_back(c[i]);
        return a.Influencia(xi);
    }

    // The figure of that name the item kept of its last write (empty when none).
    static tFiguraDoItem Figura(const tItemLaudo& item, const QString& nome) {
        tFigurasDoItem f;
        item.Figuras(f);
        for (const tFiguraDoItem& x : f)
            if (x.Nome == nome) return x;
        return {};
    }
    static long double Valor(const tItemLaudo& item, const QString& nome) {
        const tFiguraDoItem f = Figura(item, nome);
        return f.Campos.empty() ? std::nanl("") : f.Campos[0];
    }
    static QString Nome(const char* n, int i) { return QString::fromLatin1(n) + QLatin1Char('_') + QString::number(i); }
    static long double Digitos(long double obtido, long double esperado) {
        if (obtido == esperado) return 99;
        if (esperado == 0) return -std::log10(std::fabs(obtido));
        return -std::log10(std::fabs(obtido - esperado) / std::fabs(esperado));
    }
    static constexpr long double NoveDigitos = 9;

    // The item written alone into an empty report.
    void Escreve(tItemLaudo& item, uint8_t modo = 0) {
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(item, 1, 0, modo);
    }
    QString Texto(const tItemLaudo& item) const { return TextoSemTabelas(item.Codigo); }
};

// Three samples: one regressor, two with the price in its logarithm and a reciprocal distance, three with a
// dummy.
struct AmostraNomeada {
    const char* nome;
    std::vector<std::vector<long double>> x;
    std::vector<long double> y;
    std::vector<int> codigos;
};
inline const std::vector<AmostraNomeada>& AmostrasDeAnalise() {
    static const std::vector<AmostraNomeada> a = {
        {"um regressor", {{1, 2, 3, 4, 5, 6, 7, 8}}, {2.1L, 3.9L, 6.2L, 7.8L, 10.1L, 12.2L, 13.8L, 17.5L}, {}},
        {"Ln do preço e 1/distância",
         {{120, 95, 210, 150, 80, 175, 60, 240, 130, 110, 190}, {3, 2, 5, 3, 1, 4, 2, 6, 3, 2.5L, 8}},
         {350000, 280000, 610000, 420000, 210000, 505000, 190000, 700000, 380000, 300000, 520000},
         {2, 1, 8}},
        {"três regressores",
         {{1001, 1003, 1002, 1007, 1004, 1009, 1005, 1010, 1006, 1008, 1011, 1000},
          {12.5L, 11, 14.25L, 9.75L, 13, 10.5L, 15, 12, 11.75L, 13.5L, 10, 14},
          {0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0}},
         {1000210, 1000395, 1000298, 1000701, 1000512, 1000788, 1000637, 1000915, 1000560, 1000830, 1000990, 1000150},
         {}},
    };
    return a;
}
