#pragma once
// A small sample fitted by the regression system for the statistical items, with an independent least-squares
// fit of the same transformed model (modified Gram-Schmidt on the design matrix, never the normal equations)
// to check the items' figures against, and readers of the table an item wrote.
#include "AmbienteItens.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "regression/tests/GradeMemoria.h"

#include <QTextTable>
#include <cmath>
#include <vector>

// Samples of one, two and three regressors the statistical items are checked on: the second in the logarithm of
// a price, the third with figures of a million whose deviations are small beside them.
struct Amostra {
    const char* nome;
    std::vector<std::vector<long double>> x;
    std::vector<long double> y;
    std::vector<uint8_t> codigos;
};
inline const std::vector<Amostra>& Amostras() {
    static const std::vector<Amostra> a = {
        {"um regressor", {{1, 2, 3, 4, 5, 6, 7}}, {2.1L, 3.9L, 6.2L, 7.8L, 10.1L, 12.2L, 13.8L}, {}},
        {"dois regressores, Ln do preço",
         {{120, 95, 210, 150, 80, 175, 60, 240, 130}, {3, 2, 5, 3, 1, 4, 2, 6, 3}},
         {350000, 280000, 610000, 420000, 210000, 505000, 190000, 700000, 380000},
         {2, 1, 1}},
        {"três regressores, valores grandes",
         {{1001, 1003, 1002, 1007, 1004, 1009, 1005, 1010, 1006, 1008},
          {12.5L, 11, 14.25L, 9.75L, 13, 10.5L, 15, 12, 11.75L, 13.5L},
          {0, 1, 0, 1, 1, 0, 1, 0, 0, 1}},
         {1000210, 1000395, 1000298, 1000701, 1000512, 1000788, 1000637, 1000915, 1000560, 1000830},
         {}},
    };
    return a;
}

class AmostraAjustada : public AmbienteItens {
protected:
    void SetUp() override {
        AmbienteItens::SetUp();
        criteriosAntes = estado.CriteriosAtivos;
        CriteriosPadrao(estado.CriteriosAtivos);
        estado.UsaSistemaEPesquisa(&sistema);
        sistema.CaracteristicasDoAvaliando = &avaliando.CaracteristicasDoAvaliando;
    }
    void TearDown() override {
        estado.CriteriosAtivos = criteriosAntes;
        AmbienteItens::TearDown();
    }

    // Columns named V1.. with the dependent "Y" last; the model takes every column, the dependent first, with
    // the given transformation codes (dependent first; 1 when not given).
    void Ajusta(const std::vector<std::vector<long double>>& regressores, const std::vector<long double>& y,
                std::vector<uint8_t> codigos = {}) {
        QStringList nomes;
        std::vector<std::vector<long double>> colunas = regressores;
        for (size_t j = 0; j < regressores.size(); ++j) nomes << QStringLiteral("V") + QString::number(j + 1);
        nomes << QStringLiteral("Y");
        colunas.push_back(y);
        grade.defineColunas(nomes, colunas);
        grade.variaveis.back().dependente = true;
        const int k = int(colunas.size());
        codigos.resize(size_t(k), 1);
        ASSERT_TRUE(sistema.LeDadosDaPlanilha());
        for (int j = 1; j <= MaximoDeColunas; ++j) sistema.Modelo.Colunas[j] = 0;
        sistema.Modelo.Colunas[1] = uint16_t(k);
        sistema.Modelo.Transformacoes[1] = codigos[0];
        for (int j = 2; j <= k; ++j) {
            sistema.Modelo.Colunas[j] = uint16_t(j - 1);
            sistema.Modelo.Transformacoes[j] = codigos[size_t(j - 1)];
        }
        ASSERT_TRUE(sistema.MontaEquacoesNormais(true));
        sistema.ResolveEquacoesNormais();
        sistema.CalculaEstatisticas();
        sistema.InverteMatriz();
        sistema.CalculaResiduos();
        referencia(regressores, y, codigos);
    }

    // The independent fit.
    struct Referencia {
        std::vector<long double> b, desvio; // b_0.., deviations of b_0..
        long double sqReg = 0, sqRes = 0, sqTot = 0, F = 0, s = 0;
        std::vector<long double> residuos;
    } ref;

    static long double transforma(uint8_t codigo, long double x) { return codigo == 2 ? std::log(x) : x; }

    void referencia(const std::vector<std::vector<long double>>& xs, const std::vector<long double>& y0,
                    const std::vector<uint8_t>& codigos) {
        const size_t n = y0.size(), p = xs.size() + 1;
        std::vector<std::vector<long double>> q(p, std::vector<long double>(n));
        std::vector<long double> y(n);
        for (size_t i = 0; i < n; ++i) {
            q[0][i] = 1;
            for (size_t j = 1; j < p; ++j) q[j][i] = transforma(codigos[j], xs[j - 1][i]);
            y[i] = transforma(codigos[0], y0[i]);
        }
        std::vector<std::vector<long double>> r(p, std::vector<long double>(p, 0));
        for (size_t j = 0; j < p; ++j) {
            for (size_t a = 0; a < j; ++a) {
                long double d = 0;
                for (size_t i = 0; i < n; ++i) d += q[a][i] * q[j][i];
                r[a][j] = d;
                for (size_t i = 0; i < n; ++i) q[j][i] -= d * q[a][i];
            }
            long double norma = 0;
            for (size_t i = 0; i < n; ++i) norma += q[j][i] * q[j][i];
            r[j][j] = std::sqrt(norma);
            for (size_t i = 0; i < n; ++i) q[j][i] /= r[j][j];
        }
        std::vector<long double> qy(p, 0);
        for (size_t j = 0; j < p; ++j)
            for (size_t i = 0; i < n; ++i) qy[j] += q[j][i] * y[i];
        ref.b.assign(p, 0);
        for (size_t j = p; j-- > 0;) {
            long double v = qy[j];
            for (size_t a = j + 1; a < p; ++a) v -= r[j][a] * ref.b[a];
            ref.b[j] = v / r[j][j];
        }
        // Inverse of R, column by column, for the diagonal of (X'X)^-1 = R^-1 R^-T.
        std::vector<std::vector<long double>> ri(p, std::vector<long double>(p, 0));
        for (size_t c = 0; c < p; ++c)
            for (size_t j = c + 1; j-- > 0;) {
                long double v = j == c ? 1 : 0;
                for (size_t a = j + 1; a <= c; ++a) v -= r[j][a] * ri[a][c];
                ri[j][c] = v / r[j][j];
            }
        long double media = 0;
        for (long double v : y) media += v;
        media /= n;
        ref.residuos.assign(n, 0);
        ref.sqRes = ref.sqTot = 0;
        for (size_t i = 0; i < n; ++i) {
            long double e = y[i] - ref.b[0];
            for (size_t j = 1; j < p; ++j) e -= ref.b[j] * transforma(codigos[j], xs[j - 1][i]);
            ref.residuos[i] = e;
            ref.sqRes += e * e;
            ref.sqTot += (y[i] - media) * (y[i] - media);
        }
        ref.sqReg = ref.sqTot - ref.sqRes;
        const long double s2 = n > p ? ref.sqRes / (n - p) : NAN;
        ref.s = std::sqrt(s2);
        ref.F = p > 1 ? ref.sqReg / (p - 1) / s2 : 0;
        ref.desvio.assign(p, 0);
        for (size_t j = 0; j < p; ++j) {
            long double d = 0;
            for (size_t c = j; c < p; ++c) d += ri[j][c] * ri[j][c];
            ref.desvio[j] = std::sqrt(s2 * d);
        }
    }

    // The item written alone into an empty report.
    void Escreve(tItemLaudo& item, uint8_t modo = 0) {
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(item, 1, 0, modo);
    }
    QTextTable* Tabela(const tItemLaudo& item) const {
        QTextCursor c = doc.selecionaMarcador(item.Codigo + SufixoTabela);
        if (c.isNull()) return nullptr;
        c.setPosition(c.selectionStart() + 1);
        return c.currentTable();
    }
    static QString Celula(QTextTable* t, int linha, int coluna) {
        QTextTableCell c = t->cellAt(linha, coluna);
        QTextCursor cur = c.firstCursorPosition();
        cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cur.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    // The whole block of the item, paragraph ends as "\r".
    QString Texto(const tItemLaudo& item) const { return TextoDe(item.Codigo); }

    // A number as the report writes it ("1.234,5678", "1,2345×10-5 "), back to a value; NAN when it is none.
    static long double Numero(QString t) {
        t = t.trimmed();
        if (t.endsWith(QLatin1Char('%'))) t.chop(1);
        long double expoente = 0;
        const qsizetype x = t.indexOf(QStringLiteral("\u00D710"));
        if (x >= 0) {
            long double e;
            if (!GradeMemoria::leNumero(t.mid(x + 3).trimmed(), e)) return NAN;
            expoente = e;
            t = t.left(x);
        }
        t.remove(QLatin1Char('.'));
        long double v;
        if (!GradeMemoria::leNumero(t, v)) return NAN;
        return v * std::pow(10.0L, expoente);
    }
    static long double Digitos(long double obtido, long double esperado) {
        if (obtido == esperado) return 99;
        if (esperado == 0) return -std::log10(std::fabs(obtido));
        return -std::log10(std::fabs(obtido - esperado) / std::fabs(esperado));
    }
    // Report numbers with enough digits to be compared to 9 significant digits.
    void NumerosLongos() {
        estado.OpcoesRelatorio.NumDigitos = 14;
        estado.OpcoesRelatorio.NumDecimais = 14;
        estado.OpcoesRelatorio.NaoLimitarDecimais = true;
        estado.OpcoesRelatorio.ColocarPontosDeMilhar = false;
    }

    GradeMemoria grade;
    TSistema sistema{&grade, &modalidade, estado.CriteriosAtivos};

private:
    tRegCriterios criteriosAntes;
};
