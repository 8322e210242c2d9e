/*
 * Builds three report tables from a fitted regression: coefficients with confidence limits, an
 * analysis of variance with its F test, and a two-tailed t test per regressor. CalculaLayout
 * measures the column widths, TextoCelula produces the text of one cell, and EscreveConteudo
 * writes the prose and asks for the table. Regressor i sits in table row i but at index i + 1 in
 * the system, where variable 1 is the dependent one. The variable count k includes that dependent
 * variable, so there are k - 1 regressors and n - k residual degrees of freedom. The t test keeps
 * its results between layout and writing, so its layout must run first.
 */
#include "report_items/core/ItensRegressores.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"

#include <cmath>

namespace {

// Assigned to Causas in the three constructors, so a change to this mask affects all three items
// together.
constexpr uint16_t CausasDosRegressores = CausaTransformacoes | CausaModelo | CausaSignificancias;

// Expects a fraction, not a percentage: 0.05 is scaled to 5 before the sign is appended.
QString percentual(long double fracao) { return RealParaTextoGeral(fracao * 100) + QLatin1Char('%'); }

// Model statistics the three items read; the system holds the sums of squares and the residual variance
// multiplied by n.
struct Modelo {
    // Borrowed from the report context; this wrapper is built on the stack for a calculation and
    // does not own the system.
    TSistema* s;
    int n() const { return s->NumeroDeAmostragens; }
    int k() const { return s->NumeroDeVariaveis; }
    // Shifts the regressor number to the system's numbering: b1 is read from Coeficientes[2].
    // Covariancia in desvio needs the same shift on both indices, otherwise a coefficient would be
    // paired with another one's deviation.
    long double b(int i) const { return s->Modelo.Coeficientes[i + 1]; }
    // The deviation of b_i; with no residual degree of freedom there is none to speak of.
    long double desvio(int i) const {
        // The NaN carries through whatever is computed from it. In TIL_SigRegrBicaudal::calcula
        // the quotient b / NaN is NaN, fails the isfinite test and marks the regressor as failed
        // instead of producing a number.
        if (n() - k() <= 0) return NAN;
        return std::sqrt(s->Covariancia(i + 1, i + 1));
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Regressors of the model

TIL_Regressores::TIL_Regressores(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Regressores do modelo"), TipoRegressores, CategoriaTabela,
                           ModosI) {
    Artigo = QStringLiteral("os");
    Causas = CausasDosRegressores;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// Runs after the base defaults. The two values match the fallbacks in LeConfiguracoes, so a new
// item and one loaded from a section without these keys show the same lines.
void TIL_Regressores::DefineOpcoesPadrao() {
    tItemTabelaCalculada::DefineOpcoesPadrao();
    MostraTTabelado = true;
    MostraConfianca = true;
}

void TIL_Regressores::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaCalculada::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    // The pointer form of dynamic_cast gives null for an item of another type, in which case the
    // base settings are still copied and the two flags here keep their values.
    if (const auto* o = dynamic_cast<const TIL_Regressores*>(&Outro)) {
        MostraTTabelado = o->MostraTTabelado;
        MostraConfianca = o->MostraConfianca;
    }
}

void TIL_Regressores::LeConfiguracoes() {
    tItemTabelaCalculada::LeConfiguracoes();
    const QString s = Secao();
    // Without a section name or a settings store there is nothing to read, and the flags stay as
    // they were.
    if (s.isEmpty() || !IniRelatorio) return;
    // The fallback is a fixed true, not the current value, so a missing key turns the line on even
    // if it was off before. TIL_SigRegrBicaudal falls back to the current value instead.
    MostraTTabelado = IniRelatorio->ReadBool(s, QStringLiteral("TRRMT"), true);
    MostraConfianca = IniRelatorio->ReadBool(s, QStringLiteral("TRRMR"), true);
}

void TIL_Regressores::GravaConfiguracoes() {
    tItemTabelaCalculada::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // The keys must stay identical to those in LeConfiguracoes, or a saved choice would be
    // replaced by the fallback on the next load.
    IniRelatorio->WriteBool(s, QStringLiteral("TRRMT"), MostraTTabelado);
    IniRelatorio->WriteBool(s, QStringLiteral("TRRMR"), MostraConfianca);
}

// Fills t_ and tFalhou_, which the limit columns of TextoCelula and the text of EscreveConteudo
// both read. It therefore has to run before either of them.
void TIL_Regressores::calculaT() {
    const TSistema* s = Contexto.Estado.Sistema();
    const uint8_t antes = ErroMatematico;
    // ErroMatematico is shared state, so it is cleared first; otherwise an error left by an
    // earlier calculation would be taken for a failure of this one.
    ErroMatematico = 0;
    // The interval is two-sided, so what lies outside the confidence level is split between the
    // tails: ctr = 0.80 leaves 0.20, and 0.10 goes to each side. The degrees of freedom are n - k,
    // for example 20 - 4 = 16.
    t_ = ValorCriticoT(s->NumeroDeAmostragens - s->NumeroDeVariaveis, (1 - Estado().CriteriosAtivos.ctr) / 2);
    tFalhou_ = ErroMatematico != 0 || !std::isfinite(t_);
    // After a success the earlier error value is put back, so this calculation leaves no trace; an
    // error code raised here stays set.
    ErroMatematico = tFalhou_ ? ErroMatematico : antes;
}

void TIL_Regressores::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    const TSistema* s = SistemaPronto();
    // Must precede the measuring loop, because the minimum and maximum cells are computed from t_.
    calculaT();
    const QString cabecalhos[] = {QStringLiteral("Variáveis "), QStringLiteral("Coeficiente "),
                                  QStringLiteral("Desvio Padrão "), QStringLiteral("Mínimo "),
                                  QStringLiteral("Máximo ")};
    // Each width starts from its header with some padding and is then offered the text of the real
    // cells, so long variable names and long numbers count too.
    LargurasColunas.assign(5, 0);
    for (int c = 0; c < 5; ++c)
        LargurasColunas[size_t(c)] = Largura(QStringLiteral("____") + cabecalhos[c], FormatoCelulaCabecalho);
    const int k = s->NumeroDeVariaveis;
    // Row 0 is the header and rows 1 to k - 1 are the regressors; with k = 1 there are no body
    // rows to measure.
    if (k > 1) {
        // Medindo brackets the TextoCelula calls whose text is measured and then thrown away. It
        // has to be lowered again once the loop ends.
        Medindo = true;
        for (int r = 1; r < k; ++r)
            for (int c = 0; c < 5; ++c) {
                QString t;
                TextoCelula(c, r, t);
                Alarga(c, Largura(QStringLiteral("__") + t, c == 0 ? FormatoCelulaInicial : FormatoCelulaCorpo));
            }
        Medindo = false;
    }
}

int32_t TIL_Regressores::AlturaLinha(int Linha) {
    // The header row gets room for two lines of text. Body rows take the taller of the two formats
    // they mix, since the first column uses a different one from the rest.
    if (Linha == 0) return 2 * AlturaAp(FormatoCelulaCabecalho) + 50;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 50;
}

void TIL_Regressores::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    // Set after the base call so that this value replaces whatever the base chose for the
    // coefficient column. The header row keeps the base value.
    if (Linha > 0 && Coluna == 1) F.Classe = 0;
}

// Serves both measuring and writing. Row 0 holds the headers; in the other rows the row number is
// the regressor number, so row 2 shows b2 and the name of variable 3.
void TIL_Regressores::TextoCelula(int Coluna, int Linha, QString& Texto) {
    if (Linha == 0) {
        static const QString cabecalhos[] = {QStringLiteral("Variáveis "), QStringLiteral("Coeficiente "),
                                             QStringLiteral("Desvio Padrão "), QStringLiteral("Mínimo "),
                                             QStringLiteral("Máximo ")};
        Texto = Coluna >= 0 && Coluna < 5 ? cabecalhos[Coluna] : QString();
        return;
    }
    const Modelo m{Contexto.Estado.Sistema()};
    const int i = Linha;
    const auto comEspaco = [this](long double v) { return NoRelatorio(v) + QLatin1Char(' '); };
    switch (Coluna) {
    case 0: Texto = m.s->NomeDaVariavel(i + 1); break;
    case 1:
        // The calculation and the formatting go to Calculado as two separate functions, so the
        // label is part of the formatter and the computed value stays a plain number.
        Texto = Calculado([&] { return m.b(i); },
                          [&](long double v) {
                              return QStringLiteral("b") + QString::number(i) + QStringLiteral(" = ") + comEspaco(v);
                          });
        break;
    case 2: Texto = Calculado([&] { return m.desvio(i); }, comEspaco); break;
    case 3:
    case 4:
        // A failed critical t invalidates both limits, while the coefficient and its deviation in
        // columns 1 and 2 do not depend on it and are still shown.
        if (tFalhou_) {
            Texto = Invalido();
            break;
        }
        // The limits are b minus and plus t times the deviation. With b = 2.5, deviation 0.5 and t
        // = 1.3 the half-width is 0.65, giving 1.85 in column 3 and 3.15 in column 4.
        Texto =
            Calculado([&] { return Coluna == 3 ? m.b(i) - t_ * m.desvio(i) : m.b(i) + t_ * m.desvio(i); }, comEspaco);
        break;
    default: Texto.clear();
    }
}

void TIL_Regressores::EscreveConteudo(int Argumento) {
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    // Nothing may be written without an editor, after a cancellation or before the data are
    // processed. The argument is true here and false in CalculaLayout.
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = SistemaPronto();
    const int k = s->NumeroDeVariaveis;
    VaiParaAntesDaTabela();
    // A model with no regressors gets a sentence in place of the table, and the critical t is not
    // needed.
    if (k < 2) {
        AplicaFonteDestaques(true);
        Editor->DefineEspacoAntes(28);
        Editor->DefineEspacoDepois(0);
        Editor->Escreve(QStringLiteral("\rNão há variáveis independentes no modelo selecionado \r"));
    } else {
        // Refreshes t_ and tFalhou_ from the current criteria before the line of text and the
        // interval cells use them, so writing does not depend on the values left by the layout.
        calculaT();
        AplicaFonteCorpo(true);
        Editor->DefineEspacoAntes(28);
        Editor->DefineEspacoDepois(0);
        Editor->Escreve(QStringLiteral("\r"));
        if (MostraConfianca) {
            Editor->Escreve(QStringLiteral("Intervalo de confiança de "));
            EscreveValor(Destaque1, RealParaTextoFixo(2, Estado().CriteriosAtivos.ctr * 100) + QLatin1Char('%'));
            Editor->Escreve(QStringLiteral(". \r"));
        }
        if (MostraTTabelado) {
            Editor->Escreve(QStringLiteral("t tabelado = "));
            EscreveValor(Destaque1, tFalhou_ ? Invalido() : NoRelatorio(t_));
            Editor->Escreve(QStringLiteral(". \r"));
        }
        // The row count leaves out the header: k = 4 asks for 3 rows, numbered 1 to 3 in
        // TextoCelula.
        EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, k - 1, 0, 5);
    }
    EscreveAvisoValoresInvalidos();
    LiberaQuebraParagrafo();
}

// ---------------------------------------------------------------------------------------------------------------
// Analysis of variance

TIL_ANOVA::TIL_ANOVA(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Análise da variância (tabela ANOVA)"), TipoANOVA, CategoriaTabela,
                           ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausasDosRegressores;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// The nfm flag read here also decides whether escreveConclusao adds the clause that cites the
// standard.
uint8_t TIL_ANOVA::SituacaoNaNorma() { return Estado().CriteriosAtivos.nfm ? 2 : 1; }

int32_t TIL_ANOVA::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    // Row 3 is the total and uses the marked format, the same one CalculaLayout measures it with.
    // The two must agree for the row to fit its text.
    if (Linha == 3) return AlturaAp(FormatoCelulaMarcada) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

void TIL_ANOVA::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    if (Linha > 0 && (Coluna == 2 || Coluna == 4)) F.Classe = 1;
}

void TIL_ANOVA::TextoCelula(int Coluna, int Linha, QString& Texto) {
    // Only row 0 is filled in full; the other rows hold just their label in column 0. The
    // remaining entries are empty strings and are not reached, because the lookup below happens
    // only for row 0 or column 0.
    static const QString rotulos[4][5] = {{QStringLiteral(" Fonte de erro "), QStringLiteral(" Soma dos quadrados "),
                                           QStringLiteral(" Graus de liberdade "), QStringLiteral(" Quadrados médios "),
                                           QStringLiteral(" F calculado ")},
                                          {QStringLiteral(" Regressão ")},
                                          {QStringLiteral(" Residual ")},
                                          {QStringLiteral(" Total ")}};
    Texto.clear();
    // Protects the lookup in rotulos from an index outside the 4 by 5 array; such a cell stays
    // empty.
    if (Linha < 0 || Linha > 3 || Coluna < 0 || Coluna > 4) return;
    if (Linha == 0 || Coluna == 0) {
        Texto = rotulos[Linha][Coluna];
        return;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    // These sums are held multiplied by n, so the columns below divide by n before showing them.
    // Row 1 is the regression, row 2 the residual and row 3 the total.
    const long double soma = Linha == 1 ? s->SQExplicadaN : Linha == 2 ? s->SQResidualN : s->SQTotalN;
    // The first two rows add up to the third: with n = 20 and k = 4 they are 3, 16 and 19.
    const int graus = Linha == 1 ? k - 1 : Linha == 2 ? n - k : n - 1;
    const auto comEspaco = [this](long double v) { return NoRelatorio(v) + QLatin1Char(' '); };
    switch (Coluna) {
    case 1: Texto = Calculado([&] { return soma / n; }, comEspaco); break;
    case 2: Texto = QLatin1Char(' ') + QString::number(graus) + QLatin1Char(' '); break;
    case 3:
        // A model without regressors explains nothing with no degree of freedom: an infinite mean square.
        if (Linha == 1 && k < 2)
            Texto = comEspaco(ValorGrande);
        else
            Texto = Calculado([&] { return graus > 0 ? soma / n / graus : NAN; }, comEspaco);
        break;
    case 4:
        // The F statistic belongs to the regression as a whole, so only that row shows it; the
        // residual and total rows stay blank.
        if (Linha == 1)
            Texto = Calculado(
                [&] { return s->FCalculado; },
                [this](long double v) { return FormataSignificativos(4, v, MarcasDeExpoente()) + QLatin1Char(' '); });
        break;
    }
}

void TIL_ANOVA::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    // The starting widths come from part of some headers, such as "quadrados" for the sum of
    // squares, so those columns can be narrower than their full header text.
    const QString cabecalhos[] = {QStringLiteral("_Fonte de erro_"), QStringLiteral("_quadrados_"),
                                  QStringLiteral("__Graus de__"), QStringLiteral("_Quadrados_"),
                                  QStringLiteral("__F Calculado__")};
    LargurasColunas.assign(5, 0);
    for (int c = 0; c < 5; ++c) LargurasColunas[size_t(c)] = Largura(cabecalhos[c], FormatoCelulaCabecalho);
    Medindo = true;
    // Column 0 is skipped, which leaves its width to the header text alone. A longer row label in
    // TextoCelula would need a wider text there.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) {
            QString t;
            TextoCelula(c, r, t);
            Alarga(c, Largura(t, r == 3 ? FormatoCelulaMarcada : FormatoCelulaCorpo));
        }
    Medindo = false;
    // The margin is added last, so it comes on top of the widest text and is not absorbed by a
    // wide cell.
    for (int32_t& l : LargurasColunas) l += 113;
}

void TIL_ANOVA::EscreveConteudo(int Argumento) {
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    // Not const, because the critical F is stored back in the system further down.
    TSistema* s = SistemaPronto();
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    const long double alfa = Estado().CriteriosAtivos.sfm;
    const long double F = s->FCalculado;
    const auto quatro = [this](long double v) { return FormataSignificativos(4, v, MarcasDeExpoente()); };

    VaiParaAntesDaTabela();
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(85);
    // The tab stop is measured from the longer of the two labels, so the calculated and critical
    // values line up in one column. It is cleared again after the critical F line.
    Editor->DefineTabulacoes({LarguraTextoTwips(QStringLiteral("F Calculado: _"), FormatoDoCorpo)});
    Editor->Escreve(QStringLiteral("F Calculado: \t"));
    EscreveValor(Destaque1, Calculado([&] { return F; }, quatro));
    Editor->Escreve(QStringLiteral(" \r"));

    // With no residual degree of freedom there is no F distribution to compare with: the critical value and
    // the significance are invalid and no conclusion is drawn.
    bool fcValido = true;
    long double Fc = 0;
    QString textoFc;
    // Without regressors the numerator would have k - 1 = 0 degrees of freedom, so the
    // distribution is not consulted and zero is shown. fcValido stays true, and the conclusion is
    // still written with Fc = 0.
    if (k < 2) {
        textoFc = quatro(0);
    } else {
        textoFc = Calculado(
            [&] {
                // Calculado returns text only, so the lambda also leaves the number in Fc for the
                // comparison and for the system.
                Fc = ValorCriticoF(k - 1, n - k, alfa);
                return Fc;
            },
            quatro);
        // The invalid marker in the text is what reveals the failure. Fc is then put back to zero,
        // so a NaN or a half-computed value does not reach FCritico.
        fcValido = textoFc != TextoValorInvalido;
        if (!fcValido) Fc = 0;
    }
    // Shared with other readers of the system. Zero stands both for a model without regressors and
    // for a critical value that could not be computed.
    s->FCritico = Fc;
    Editor->Escreve(QStringLiteral("F crítico:\t"));
    EscreveValor(Destaque1, textoFc);
    Editor->Escreve(QStringLiteral(" para o nível de significância de "));
    EscreveValor(Destaque1, percentual(alfa));
    Editor->Escreve(QStringLiteral(" \r"));
    Editor->DefineTabulacoes({});
    // The probability is a fraction and is shown as a percentage: 0.013 becomes 1.3%. Its degrees
    // of freedom must be the same pair used for the critical value.
    const QString textoP = k < 2 ? quatro(0) + QLatin1Char('%')
                                 : Calculado([&] { return 100 * ProbabilidadeF(k - 1, n - k, F); },
                                             [&](long double v) { return quatro(v) + QLatin1Char('%'); });
    Editor->Escreve(QStringLiteral("Significância do modelo igual a "));
    EscreveValor(Destaque1, textoP);
    Editor->Escreve(QStringLiteral(" \r"));
    Editor->DefineEspacoAntes(0);
    LiberaQuebraParagrafo();
    EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, 3, 0, 5);
    Editor->Escreve(QStringLiteral("\r"));

    // The conclusion needs a valid critical value to compare with. The explanation below is fixed
    // text about the test, so it does not depend on fcValido.
    if (IncluirAnalise && fcValido) escreveConclusao(F, Fc);
    if (IncluirComentarios && !EscritaCancelada()) escreveExplicacao();
    EscreveAvisoValoresInvalidos();
    LiberaQuebraParagrafo();
}

// Words the outcome of the F test; the caller has already checked that Fc is valid.
void TIL_ANOVA::escreveConclusao(long double F, long double Fc) {
    const long double alfa = Estado().CriteriosAtivos.sfm;
    const TSistema* s = Contexto.Estado.Sistema();
    AplicaFonteCorpo(true);
    Editor->DefineAlinhamento(3);
    Editor->DefineEspacoDepois(142);
    // The comparison is strict: F equal to Fc counts as not exceeding it, in agreement with the
    // rule spelled out in escreveExplicacao.
    const bool maior = F > Fc;
    // The ratio exists only when neither value is zero.
    const bool razao = F != 0 && Fc != 0;
    // The emphasis has a different threshold on each side. F = 45 against Fc = 4 gives 11.25,
    // above 10, so "muito maior"; F = 0.1 against Fc = 3 gives 30, above 20, so "muito menor".
    // Testing razao first keeps both divisions away from zero.
    const bool muito = razao && (maior ? F / Fc > 10 : Fc / F > 20);
    Editor->Escreve(QStringLiteral("O valor calculado de F ao nível de significância de "));
    EscreveValor(Destaque1, percentual(alfa));
    Editor->Escreve(QStringLiteral(" é ") + (muito ? QStringLiteral("muito ") : QString()));
    if (maior) {
        Editor->Escreve(
            QStringLiteral("maior que o valor crítico da distribuição F desta amostra, indicando que se pode "
                           "afirmar, com "));
        // Confidence is the complement of the significance level: alfa = 0.01 is written as 99%.
        EscreveValor(Destaque1, percentual(1 - alfa));
        Editor->Escreve(QStringLiteral(" de confiança, que o modelo de regressão explica significativamente a "
                                       "variabilidade da variável dependente "));
    } else {
        Editor->Escreve(QStringLiteral("menor que o valor crítico da distribuição F desta amostra, indicando que "
                                       "não se pode afirmar que o modelo de regressão explica significativamente a "
                                       "variabilidade da variável dependente "));
    }
    // Variable 1 is the dependent one; the regressors start at 2.
    EscreveValor(Destaque1, s->NomeDaVariavel(1));
    if (Estado().CriteriosAtivos.nfm) {
        Editor->Escreve(maior ? QStringLiteral(", atendendo a um dos requisitos de ")
                              : QStringLiteral(", descumprindo um dos requisitos de "));
        EscreveNomeDaNorma(Destaque3);
    }
    Editor->Escreve(QStringLiteral(". \r"));
    Editor->DefineEspacoDepois(0);
}

void TIL_ANOVA::escreveExplicacao() {
    // The explanation goes to the bookmark reserved for comments and not to where the conclusion
    // ended.
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineAlinhamento(3);
    Editor->DefineEspacoDepois(28);
    Editor->Escreve(QStringLiteral(
        "Considerando a significância selecionada, é feito o teste de hipótese Ho:\r"
        "Hipótese a testar (Ho): Nenhuma das variáveis independentes explica as variações da variável dependente. \r"
        "Se F Calculado > F Crítico, rejeita-se Ho. \r"
        "Se F Calculado <= F Crítico, não se rejeita Ho. \r"
        "Aceitar ou rejeitar Ho não significa que o modelo seja válido ou inválido ou matematicamente correto ou "
        "incorreto. O modelo pode estar correto e válido, mas pode (ou não) ser estatisticamente significativo. \r"
        "Rejeitar Ho significa que, ao nível de confiança selecionado, pode-se admitir a associação linear entre as "
        "variáveis independentes e a dependente. \r"
        "Não rejeitar Ho significa que não se pode afirmar que o modelo selecionado é estatisticamente significativo "
        "e que, ao nível de confiança selecionado, não é possível afirmar que há evidência de associação linear "
        "entre as variáveis independentes e a dependente. \r"));
    // Paragraph spacing persists in the editor, so it is reset for whatever is written next.
    Editor->DefineEspacoDepois(0);
}

// ---------------------------------------------------------------------------------------------------------------
// Two-tailed significance of the regressors

TIL_SigRegrBicaudal::TIL_SigRegrBicaudal(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Significância dos regressores (bicaudal)"), TipoSigRegrBicaudal,
                           CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausasDosRegressores;
    Icone = 1;
    HipoteseEmTexto = true;
    ColunaConclusiva = true;
}

// The same ntrb flag adds the sentence about the standard in EscreveConteudo.
uint8_t TIL_SigRegrBicaudal::SituacaoNaNorma() { return Estado().CriteriosAtivos.ntrb ? 2 : 1; }

void TIL_SigRegrBicaudal::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaCalculada::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_SigRegrBicaudal*>(&Outro)) {
        HipoteseEmTexto = o->HipoteseEmTexto;
        ColunaConclusiva = o->ColunaConclusiva;
    }
}

void TIL_SigRegrBicaudal::LeConfiguracoes() {
    tItemTabelaCalculada::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // The current value is the fallback, so a missing key leaves the flag as the constructor or an
    // earlier load set it.
    HipoteseEmTexto = IniRelatorio->ReadBool(s, QStringLiteral("THID"), HipoteseEmTexto);
    ColunaConclusiva = IniRelatorio->ReadBool(s, QStringLiteral("THICR"), ColunaConclusiva);
}

void TIL_SigRegrBicaudal::GravaConfiguracoes() {
    tItemTabelaCalculada::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("THID"), HipoteseEmTexto);
    IniRelatorio->WriteBool(s, QStringLiteral("THICR"), ColunaConclusiva);
}

// Computes the critical t and, for each regressor, t, its p-value and the failure flags, which the
// cells and the conclusion read later. It adds to naoSignificativos_ and only ever raises
// falhaSignificancia_, so CalculaLayout has to reset both before each call.
void TIL_SigRegrBicaudal::calcula() {
    TSistema* s = SistemaPronto();
    const Modelo m{s};
    const int n = m.n(), k = m.k();
    const uint8_t antes = ErroMatematico;
    ErroMatematico = 0;
    // Two-tailed test: half of the significance level goes to each tail, so strb = 0.10 looks up
    // the critical value for 0.05.
    tc_ = ValorCriticoT(n - k, Estado().CriteriosAtivos.strb / 2);
    tcFalhou_ = ErroMatematico != 0 || !std::isfinite(tc_);
    // Starts from the failure of the critical value and is raised further by any regressor whose
    // own t fails.
    falhaT_ = tcFalhou_;
    // Entry 0 is a placeholder so that index, row number and regressor number coincide. The size
    // is at least 1 even when k is 0.
    regressores_.assign(size_t(std::max(k, 1)), Regressor{});
    // A fit this close to perfect leaves residuals of rounding only: every t is infinite.
    const bool quasePerfeito = std::fabs(s->R) > 0.9999L;
    for (int i = 1; i < k; ++i) {
        Regressor& r = regressores_[size_t(i)];
        // Cleared for each regressor so that one failure is not charged to the next.
        ErroMatematico = 0;
        r.t = quasePerfeito ? ValorGrande : m.b(i) / m.desvio(i);
        r.tFalhou = ErroMatematico != 0 || !std::isfinite(r.t);
        if (r.tFalhou) {
            falhaT_ = true;
        } else {
            ErroMatematico = 0;
            // Doubles the one-tail probability and turns it into a percentage in one step: 0.012
            // becomes 2.4. The sign of t is dropped because both directions count.
            r.p = 200 * SignificanciaT(n - k, std::fabs(r.t));
            r.pFalhou = ErroMatematico != 0 || !std::isfinite(r.p);
            if (r.pFalhou) falhaSignificancia_ = true;
        }
        // falhaSignificancia_ stays raised once set, so a failed p-value marks its own row and the
        // ones after it, while earlier rows keep their verdict. A failed t marks just its own row,
        // and a failed critical value marks them all.
        r.falhaAteAqui = r.tFalhou || falhaSignificancia_ || tcFalhou_;
        // The exact complement of the "Sim" test in TextoCelula: a tie counts as not significant
        // in both. Changing one without the other would make the conclusion disagree with the
        // table.
        if (!r.tFalhou && std::fabs(r.t) <= std::fabs(tc_)) ++naoSignificativos_;
    }
    // Restored whatever happened, since the failures have already been recorded in the item's own
    // flags.
    ErroMatematico = antes;
}

QString TIL_SigRegrBicaudal::RotuloRegressor(int i) const {
    // Relies on larguraRotulo_, which is set in CalculaLayout; before that the width is not
    // meaningful.
    return RotuloAlinhado(Contexto.Estado.Sistema()->NomeDaVariavel(i + 1), QStringLiteral("b") + QString::number(i),
                          larguraRotulo_);
}

void TIL_SigRegrBicaudal::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    // The results are cleared before the early return, so a layout made without processed data
    // leaves nothing from the previous model behind.
    falhaT_ = falhaSignificancia_ = tcFalhou_ = false;
    naoSignificativos_ = 0;
    larguraRotulo_ = 0;
    regressores_.clear();
    if (AvisaDadosNaoProcessados(false)) return;
    calcula();
    LargurasColunas = {Largura(QStringLiteral("_Variável e coeficiente_"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_t calculado__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_Significância__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_significativo_"), FormatoCelulaCabecalho)};
    const TSistema* s = Contexto.Estado.Sistema();
    // Starts from the header width, so the label area is never narrower than the header and grows
    // with the longest name plus its coefficient. The same width then aligns the labels in
    // RotuloRegressor.
    int32_t w = LargurasColunas[0];
    for (int i = 1; i < s->NumeroDeVariaveis; ++i)
        w = std::max(
            w, Largura(s->NomeDaVariavel(i + 1) + QStringLiteral("  b__") + QString::number(i), FormatoCelulaInicial));
    larguraRotulo_ = w;
    // The column is the label area plus a small margin; larguraRotulo_ itself stays without it.
    LargurasColunas[0] = Largura(QStringLiteral("__"), FormatoCelulaInicial) + w;
}

int32_t TIL_SigRegrBicaudal::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max({AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo), AlturaAp(FormatoCelulaFinal)}) + 100;
}

void TIL_SigRegrBicaudal::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    // There is no test on the row, so the header cells of these two columns are affected as well.
    if (Coluna == 0 || Coluna == 3) F.Classe = 1;
}

void TIL_SigRegrBicaudal::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {QStringLiteral("Variável e coeficiente"), QStringLiteral("t Calculado"),
                                             QStringLiteral("Significância (p-valor)"),
                                             QStringLiteral("Coeficiente significativo")};
        if (Coluna >= 0 && Coluna < 4) Texto = cabecalhos[Coluna];
        return;
    }
    // Rows without a stored result stay empty, which covers a layout that returned before calcula.
    if (Linha >= int(regressores_.size())) return;
    const Regressor& r = regressores_[size_t(Linha)];
    switch (Coluna) {
    case 0: Texto = RotuloRegressor(Linha); break;
    case 1: Texto = r.tFalhou ? Invalido() : FormataSignificativos(4, r.t, MarcasDeExpoente()); break;
    case 2:
        // The row's failed t is counted once, in its own column; a failed significance only raises its flag.
        Texto = r.tFalhou || r.pFalhou ? TextoValorInvalido
                                       : FormataSignificativos(4, r.p, MarcasDeExpoente()) + QLatin1Char('%');
        break;
    case 3:
        // No verdict is given when something it rests on has failed. Otherwise |t| is compared
        // with the critical value, so -3.1 against 1.7 is "Sim".
        Texto = r.falhaAteAqui                    ? QStringLiteral("???")
                : std::fabs(r.t) > std::fabs(tc_) ? QStringLiteral("Sim")
                                                  : QStringLiteral("Não");
        break;
    }
}

// Does not recalculate: the critical value, the cells and the conclusion come from what
// CalculaLayout stored. The layout must therefore have run on the same model and criteria.
void TIL_SigRegrBicaudal::EscreveConteudo(int Argumento) {
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    const long double alfa = Estado().CriteriosAtivos.strb;

    VaiParaAntesDaTabela();
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("Teste bicaudal - significância "));
    EscreveValor(Destaque1, percentual(alfa));
    if (Estado().CriteriosAtivos.ntrb) {
        Editor->Escreve(QStringLiteral(". Nível de significância se enquadra em "));
        EscreveNomeDaNorma(Destaque3);
    }
    Editor->Escreve(QStringLiteral(". \r"));
    Editor->Escreve(QStringLiteral("Valor crítico da distribuição t de Student para "));
    EscreveValor(Destaque1, QString::number(n - k));
    Editor->Escreve(QStringLiteral(" graus de liberdade (t crítico): "));
    EscreveValor(Destaque1, tcFalhou_ ? Invalido() : RealParaTextoFixo(4, tc_));
    Editor->Escreve(QStringLiteral(" \r"));
    Editor->DefineEspacoDepois(0);
    // With no regressors the heading and the critical value are still written, but the table and
    // the conclusion are skipped.
    if (k <= 1) {
        Editor->Escreve(QStringLiteral("Não existem variáveis independentes no modelo selecionado. \r"));
        EscreveAvisoValoresInvalidos();
        return;
    }
    AplicaFonteCorpo(false);
    if (HipoteseEmTexto) {
        Editor->DefineEspacoDepois(68);
        EscreveTexto(QStringLiteral("Rejeita-se a hipótese de ß=0 se |t calculado| do regressor for maior que t "
                                    "crítico. \r"));
        EscreveTexto(QStringLiteral(
            "Quando a hipótese é rejeitada, há evidência de que o coeficiente seja diferente de zero e pode ser "
            "considerado estatisticamente significativo ao nível de significância adotado. Quando a hipótese não é "
            "rejeitada, há evidência insuficiente de que o coeficiente daquela variável seja diferente de zero, de "
            "forma que não pode ser considerado estatisticamente significativo ao nível de significância adotado. \r"));
        Editor->DefineEspacoDepois(0);
    }
    // The verdict is the last column, so asking for 3 columns instead of 4 drops it without
    // renumbering the others.
    EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, k - 1, 0, ColunaConclusiva ? 4 : 3);
    Editor->Escreve(QStringLiteral("\r"));
    if (IncluirComentarios && !EscritaCancelada()) escreveConclusao();
    // Goes to the comments bookmark even when the conclusion was not written, so the closing
    // paragraph lands in the same place either way.
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral("\r"));
    EscreveAvisoValoresInvalidos();
}

void TIL_SigRegrBicaudal::escreveConclusao() {
    const TSistema* s = Contexto.Estado.Sistema();
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineEspacoDepois(68);
    // Any failure ends the conclusion here, because the count of non-significant regressors would
    // be incomplete.
    if (falhaT_ || falhaSignificancia_) {
        if (falhaT_) Editor->Escreve(QStringLiteral("Não foi possível calcular t crítico. \r"));
        if (falhaSignificancia_)
            Editor->Escreve(QStringLiteral("Não foi possível calcular a significância de um ou mais regressores. \r"));
        Editor->Escreve(QStringLiteral("Não é possível realizar o teste de hipóteses neste modelo. \r"));
        return;
    }
    // r is the number of regressors and m how many of them are not significant. r is at least 1,
    // because EscreveConteudo returns earlier when k <= 1.
    const int r = s->NumeroDeVariaveis - 1, m = naoSignificativos_;
    const auto num = [](int v) { return QString::number(v); };
    QString t = QStringLiteral("A um nível de significância de ") + percentual(Estado().CriteriosAtivos.strb) +
                QStringLiteral(", ");
    // Three outcomes: none, all or some of the regressors lack significance, each with singular
    // and plural wording. With r = 5 and m = 2 the last branch reports 3 significant variables and
    // 2 with insufficient evidence.
    if (m == 0) {
        t += r == 1 ? QStringLiteral("A variável independente tem coeficiente estatisticamente significativo. ")
                    : QStringLiteral("Todas as ") + num(r) +
                          QStringLiteral(" variáveis têm coeficientes estatisticamente significativos. ");
    } else if (m == r) {
        t += r == 1 ? QStringLiteral("a variável independente forneceu evidência insuficiente para concluir que seu "
                                     "coeficiente é diferente de zero, de forma que não se pode afirmar que esta seja "
                                     "importante no modelo. ")
                    : QStringLiteral("todas as ") + num(m) +
                          QStringLiteral(" variáveis independentes forneceram evidências insuficientes para concluir "
                                         "que seus coeficientes sejam diferentes de zero, de forma que não se pode "
                                         "afirmar que qualquer uma delas seja importante no modelo.");
    } else {
        // Both counts are at least 1 in this branch, so neither half of the sentence can mention
        // zero variables.
        t += r - m == 1 ? QStringLiteral("há uma variável independente cujo coeficiente é estatisticamente "
                                         "significativo e ")
                        : QStringLiteral("há ") + num(r - m) +
                              QStringLiteral(" variáveis independentes cujos coeficientes são estatisticamente "
                                             "significativos e ");
        t += m == 1 ? QStringLiteral("uma variável com evidência insuficiente para concluir que seu coeficiente é "
                                     "diferente de zero, de forma que não se pode afirmar que esta é importante no "
                                     "modelo. \r")
                    : num(m) + QStringLiteral(" variáveis com evidência insuficiente para concluir que seus "
                                              "coeficientes sejam diferentes de zero, de forma que não se pode afirmar "
                                              "que estas sejam importantes no modelo. \r");
    }
    Editor->Escreve(t);
}
