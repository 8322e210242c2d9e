/*
 * Text and geometry helpers for the main window that depend on their arguments alone: the
 * description of a column, the progress percentage, the search through the sheet's cells and the
 * limits of a column width. The search never holds the grid; it asks for each cell's text through
 * a callback. Columns and rows are counted from 1.
 */
#include "statistics_app/core/UtilidadesDaJanela.h"

#include "base/core/Modalidade.h"
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/Qv_Variaveis.h"

#include <algorithm>
#include <cmath>

namespace {

QString decimais(const TRecVariavel& v, const QString& rotulo) {
    QString t = rotulo + QString::number(v.CasasDecimais);
    if (v.PontosDeMilhar) t += QStringLiteral(" (usando pontos de milhar)");
    return t;
}

// The order of the tests sets the priority: in the descriptive mode a used variable marked both
// dependent and factor is described as the one to appraise. A factor is named as such only when
// CriarValorHomogeneizado is on; otherwise it reads as plain data.
QString papel(const TRecVariavel& v, uint8_t Modalidade, bool CriarValorHomogeneizado) {
    const bool descritiva = Modalidade == ModalidadeDescritiva;
    if (v.Usada) {
        if (descritiva) {
            if (v.Dependente) return QStringLiteral("Variável a Avaliar");
            if (v.FatorDeHomogeneizacao && CriarValorHomogeneizado)
                return QStringLiteral("Coeficiente (fator) de Homogeneização ");
            return QStringLiteral("Variável de dados (não é coeficiente de homogeneização) ");
        }
        if (v.Dependente) return QStringLiteral("Variável Dependente");
        QString t = QStringLiteral("Variável Independente\r");
        switch (v.Comportamento) {
        case 1: return t + QStringLiteral("Tendência proporcional à variável dependente  ");
        case 2: return t + QStringLiteral("Tendência inversa à variável dependente  ");
        default: return t + QStringLiteral("Tendência desconhecida em relação à variável dependente  ");
        }
    }
    if (v.Tipo == tvTexto) return QStringLiteral("(comentário)  ");
    return descritiva ? QStringLiteral("(não usada nos cálculos)  ")
                      : QStringLiteral("(não usada nos modelos de regressão)  ");
}

} // namespace

QString DescreveColuna(const TRecVariavel* Variavel, uint8_t Modalidade, bool CriarValorHomogeneizado) {
    if (!Variavel) return {};
    const TRecVariavel& v = *Variavel;
    QString t = QStringLiteral("Variável: ") + v.Nome + QStringLiteral("\r\nTipo: ");
    switch (v.Tipo) {
    case tvNumerica: t += QStringLiteral("Numérica\r\n") + decimais(v, QStringLiteral("Nº de decimais: ")); break;
    case tvQualitativa:
        t += (Modalidade == ModalidadeDescritiva ? QStringLiteral("Tabela [ ") : QStringLiteral("Qualitativa  [ ")) +
             v.NomeDaTabela + QStringLiteral(" ] ");
        break;
    case tvDicotomica: t += QStringLiteral("Dicotômica  [ ") + v.NomeDaTabela + QStringLiteral(" ] "); break;
    case tvEquacao: {
        // An equation of 43 characters stays whole; one of 44 becomes its first 40 plus "...",
        // again 43.
        const QString eq = v.Equacao.size() > 43 ? v.Equacao.left(40) + QStringLiteral("...") : v.Equacao;
        t += QStringLiteral("Equação\r\n") + v.Nome + QStringLiteral(" = ") + eq + QStringLiteral("\r\n") +
             decimais(v, QStringLiteral("Nº de decimais : "));
        break;
    }
    case tvData:
        t += QStringLiteral("Data\r\nData de referência: ") +
             planilha::DataParaTexto(v.FormatoDaData, v.DataDeReferencia);
        break;
    case tvTexto: t += QStringLiteral("Texto"); break;
    default: break;
    }
    t += QStringLiteral("\r\n") + papel(v, Modalidade, CriarValorHomogeneizado);
    // The cut falls on the end of the text, so with a very long name the role is lost first.
    return t.left(255);
}

// 0.0567 becomes 5.67, rounds to 5.7 and reads "5,7%"; 0.456 rounds to 46 and reads "46,0%". NaN
// or infinity reads "0,0%".
QString TextoDoProgresso(double Fracao) {
    double v = Fracao * 100.0;
    if (!std::isfinite(v)) v = 0;
    // Two significant digits below 100; from 100 up the whole number stays (a full bar reads "100,0%").
    if (v > 0 && v < 100) {
        const double escala = v < 10 ? 10.0 : 1.0;
        v = std::round(v * escala) / escala;
    }
    const long long dezenas = std::llround(v * 10.0);
    const long long inteiro = dezenas / 10;
    const long long decimo = std::llabs(dezenas % 10);
    // Integer division drops the sign of values between -1 and 0: -0.5 gives dezenas -5 and
    // inteiro 0, so the minus is written by hand for "-0,5%".
    QString t = (dezenas < 0 && inteiro == 0) ? QStringLiteral("-0") : QString::number(inteiro);
    return t + QLatin1Char(',') + QString::number(decimo) + QLatin1Char('%');
}

// Returns the first matching cell, or nothing. dlDoInicio starts at the first cell and includes
// it; the other two directions start beside Atual, so repeating the search moves on. There is no
// wrap at either end, and an unknown direction finds nothing.
std::optional<tCelula> LocalizaTextoNaPlanilha(const QString& Texto, int Direcao, bool DistinguirMaiusculas,
                                               int Colunas, int Linhas, tCelula Atual, bool PorLinha,
                                               const std::function<QString(int Coluna, int Linha)>& TextoDaCelula) {
    if (Colunas < 1 || Linhas < 1) return std::nullopt;
    const QString procurado = DistinguirMaiusculas ? Texto : Texto.toUpper();
    // Cells numbered in search order from 0.
    const long long total = (long long)Colunas * Linhas;
    auto indice = [&](tCelula c) -> long long {
        return PorLinha ? (long long)(c.Linha - 1) * Colunas + (c.Coluna - 1)
                        : (long long)(c.Coluna - 1) * Linhas + (c.Linha - 1);
    };
    // Inverse of indice, and both must change together. By row with 3 columns, column 2 of row 2
    // has index 4, and 4 gives back 4 % 3 + 1 = 2 and 4 / 3 + 1 = 2.
    auto celula = [&](long long i) -> tCelula {
        return PorLinha ? tCelula{int(i % Colunas) + 1, int(i / Colunas) + 1}
                        : tCelula{int(i / Linhas) + 1, int(i % Linhas) + 1};
    };
    long long i;
    int passo;
    if (Direcao == dlDoInicio) {
        i = 0;
        passo = 1;
    } else if (Direcao == dlAdiante || Direcao == dlAtras) {
        passo = Direcao == dlAdiante ? 1 : -1;
        i = indice(Atual) + passo;
    } else {
        return std::nullopt;
    }
    for (; i >= 0 && i < total; i += passo) {
        const tCelula c = celula(i);
        QString texto = TextoDaCelula(c.Coluna, c.Linha);
        if (!DistinguirMaiusculas) texto = texto.toUpper();
        // An empty search text is contained in any string, so it matches the first cell visited.
        if (texto.contains(procurado)) return c;
    }
    return std::nullopt;
}

int LimitaLarguraDaColuna(int Largura, int LarguraDaAreaDeTrabalho) {
    // The minimum is applied last and wins: in an area of 1000 a width of 900 becomes 800, but in
    // an area of 200 the result is 50, not 0.
    return std::max(50, std::min(Largura, LarguraDaAreaDeTrabalho - 200));
}
