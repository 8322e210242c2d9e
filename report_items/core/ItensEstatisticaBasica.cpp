/*
 * Lays out and writes three report tables on the fitted sample: the basic statistics with the
 * minimum sample size rule, the statistics of the raw values, and the central moments. An item's
 * layout takes the figures from the current system into a member, and TextoCelula only formats
 * that member, so the figures must be in place before a cell is asked for. The basic statistics
 * and the moments size their columns by running their own cells through TextoCelula, and take
 * their figures again at the write. The raw values use equal columns and are written from the
 * figures of the last layout. A write first runs the base class, then stops if there is no editor,
 * if it was cancelled or if the data are unprocessed.
 */
#include "report_items/core/ItensEstatisticaBasica.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the basic and the raw statistics. The central moments set a narrower mask of their
// own, without the sample and transformation bits.
constexpr uint16_t CausasDaAmostra = CausaAmostra | CausaTransformacoes | CausaModelo | CausaSignificancias;
// In twips, about 567 to the centimetre: 2 × 567 = 1134.
constexpr int32_t LarguraMinimaDeColuna = 1134; // 2 cm

// Plain digits without a thousands separator, unlike the figures that go through NoRelatorio.
QString num(long long v) { return QString::number(v); }

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Basic statistics

TIL_EstatisticasBasicas::TIL_EstatisticasBasicas(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Estatísticas básicas"), TipoEstatisticasBasicas, CategoriaTabela,
                           ModosID) {
    // The Portuguese article has to agree with the title: "as" for Estatísticas, "os" for Momentos
    // further down.
    Artigo = QStringLiteral("as");
    Causas = CausasDaAmostra;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// Hangs on nnam, the same flag that makes the texts below cite the standard by name.
uint8_t TIL_EstatisticasBasicas::SituacaoNaNorma() { return Estado().CriteriosAtivos.nnam ? 2 : 1; }

// In the descriptive mode the system holds the variable to appraise alone.
int TIL_EstatisticasBasicas::linhas() const {
    // NumeroDeVariaveis counts one more than the independent variables, so the table has a row for
    // the dependent one too. Layout and write both ask here, which keeps the measured rows and the
    // written rows the same.
    return Modo == ModalidadeDescritiva ? 1 : Contexto.Estado.Sistema()->NumeroDeVariaveis;
}

// Row 0 holds the headings and row r the variable r, kept at index r - 1 of the figures. A row or
// column out of range leaves the text empty.
void TIL_EstatisticasBasicas::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {QStringLiteral("Variável"), QStringLiteral("Média"),
                                             QStringLiteral("Desvio padrão"),
                                             QStringLiteral("Coeficiente de variação")};
        if (Coluna >= 0 && Coluna < 4) Texto = cabecalhos[Coluna];
        return;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    const int r = Linha;
    // The bound is the figures actually held, not linhas(), so a cell asked for before calcula has
    // run comes out blank instead of reading past the vector.
    if (r < 1 || r > int(Estatisticas.Variaveis.size())) return;
    const tEstatisticasBasicas::tVariavel& v = Estatisticas.Variaveis[size_t(r - 1)];
    const auto relatorio = [this](long double x) { return NoRelatorio(x); };
    switch (Coluna) {
    case 0: Texto = NomeTransformado(s->NomeDaVariavel(r), s->Modelo.Transformacoes[r]); break;
    case 1: Texto = Calculado([&] { return v.Media.ValorOuNaN(); }, relatorio); break;
    case 2: Texto = Calculado([&] { return v.Desvio.ValorOuNaN(); }, relatorio); break;
    case 3:
        // The coefficient divides the deviation by the mean, so a null mean leaves it without a
        // value and the cell says so in words.
        if (v.MediaNula) {
            Texto = QStringLiteral("indefinido ");
            break;
        }
        // The percent sign is appended without any scaling, so Coeficiente has to arrive already
        // as a percentage: 12.5 is shown as 12.5%, not as 1250%.
        Texto = Calculado([&] { return v.Coeficiente.ValorOuNaN(); },
                          [](long double x) { return RealParaTextoFixo(2, x) + QLatin1Char('%'); });
        break;
    }
}

// The figures of the system as it stands: the write takes them again once the system is made ready.
void TIL_EstatisticasBasicas::calcula() {
    // Replaces the whole result at once. The criteria go in with the row count because the minimum
    // sample size comes back in the same structure.
    Estatisticas = EstatisticasBasicas(*Contexto.Estado.Sistema(), linhas(), Estado().CriteriosAtivos.mna,
                                       Estado().CriteriosAtivos.sna);
}

void TIL_EstatisticasBasicas::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    // Has to come before calcula, which dereferences the system.
    if (AvisaDadosNaoProcessados(false)) return;
    calcula();
    // Starting widths taken from the widest part of each heading. The underscores are measured as
    // side margins and do not appear in the written headings.
    LargurasColunas = {Largura(QStringLiteral("__Variável_"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("__média_"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("__padrão__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("__de variação__"), FormatoCelulaCabecalho)};
    // Stays raised just for the loop that calls TextoCelula to measure. An early exit added inside
    // the loop would have to lower it again.
    Medindo = true;
    for (int r = 1; r <= linhas(); ++r)
        for (int c = 0; c < 4; ++c) {
            QString t;
            TextoCelula(c, r, t);
            // The first column is measured in its own cell format and the others in the body
            // format; measuring all in one format would give wrong widths where the fonts differ.
            Alarga(c, Largura(t + QStringLiteral("___"), c == 0 ? FormatoCelulaInicial : FormatoCelulaCorpo));
        }
    Medindo = false;
    // Applied last, as a floor under the measured widths: a column of short numbers still gets 2
    // cm.
    for (int c = 0; c < 4; ++c) Alarga(c, LarguraMinimaDeColuna);
}

int32_t TIL_EstatisticasBasicas::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    // A row mixes the first column's format with the body's, so the taller one decides: heights of
    // 240 and 220 give 240 + 100 = 340.
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

// The cast drops any fraction. The callers pass whole numbers, so nothing is lost; a figure with
// decimals should go through NoRelatorio instead.
void TIL_EstatisticasBasicas::numero(long double Valor) { EscreveValor(Destaque1, num((long long)Valor)); }

// Writes one line per count: the label filled with dots up to the width L, a tab, then the value.
// The single tab stop lines up the values whatever the length of their labels.
void TIL_EstatisticasBasicas::escreveContagens() {
    const int n = Estatisticas.n, k = Estatisticas.k;
    const bool descritivo = Modo == ModalidadeDescritiva;
    AplicaFonteCorpo(true);
    // Measured once the body font is applied, since the width of a dot depends on the font in
    // force.
    const int w = LarguraTextoAtual(QStringLiteral("."));
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(16);
    // The label that sets the width depends on the mode, because the descriptive text has no line
    // for the independent variables.
    const int L = LarguraTextoTwips((descritivo ? QStringLiteral("Nº de elementos da amostra: ")
                                                : QStringLiteral("Nº de variáveis independentes: ")) +
                                        QStringLiteral("__"),
                                    FormatoDoCorpo);
    // Four dots beyond the label width: with w = 50 and L = 3000 the values start at 3200. The
    // stop is left standing here and escreveRegra clears it.
    Editor->DefineTabulacoes({4 * w + L});
    const auto linha = [&](const QString& rotulo, const QString& valor) {
        QString r;
        CompletaComPontos(rotulo, L, r, w);
        Editor->Escreve(r + QLatin1Char('\t'));
        EscreveValor(Destaque1, valor);
        Editor->Escreve(QStringLiteral(" \r"));
    };
    linha(QStringLiteral("Nº de elementos da amostra: "), num(n));
    if (!descritivo) {
        linha(QStringLiteral("Nº de variáveis independentes: "), num(k - 1));
        // k includes the dependent variable: 30 elements and k = 5 give 4 independent variables
        // and 25 degrees of freedom.
        linha(QStringLiteral("Nº de graus de liberdade: "), num(n - k));
        linha(QStringLiteral("Desvio padrão da regressão: "),
              Calculado([&] { return Estatisticas.DesvioDaRegressao.ValorOuNaN(); },
                        [this](long double v) { return NoRelatorio(v); }));
    } else {
        // Without a regression there are no independent variables to count and no regression
        // deviation to show, so only the degrees of freedom follow the sample size.
        linha(QStringLiteral("Nº de graus de liberdade: "), num(n - k));
    }
}

// Writes G × (A×K + B) with the numbers of the model and its result, K being the independent
// variables. The branches drop factors of 1, and with G = 1 also a B of 0, so that the reader sees
// no empty arithmetic. With K = 4, the arguments 2, 3, 1 give "2 × (3×4 + 1) = 26 elementos".
void TIL_EstatisticasBasicas::EscreveFormulaMinimo(int G, int A, int B) {
    const int K = Contexto.Estado.Sistema()->NumeroDeVariaveis - 1;
    Editor->Escreve(QStringLiteral("Número mínimo de elementos = "));
    const auto e = [this](const QString& t) { Editor->Escreve(t); };
    // The rule is K itself, so there is nothing to work out and no second equals sign: K = 4 gives
    // just "4 elementos".
    if (G == 1 && A == 1 && B == 0) {
        numero(K);
    } else if (G == 1 && A == 1) {
        e(QStringLiteral("("));
        numero(K);
        e(QStringLiteral("+"));
        numero(B);
        e(QStringLiteral(") = "));
        numero(K + B);
    } else if (G == 1 && B == 0) {
        e(QStringLiteral("("));
        numero(A);
        e(QStringLiteral("×"));
        numero(K);
        e(QStringLiteral(") = "));
        numero(A * K);
    } else if (G == 1) {
        e(QStringLiteral("("));
        numero(A);
        e(QStringLiteral("×"));
        numero(K);
        e(QStringLiteral(" + "));
        numero(B);
        e(QStringLiteral(") = "));
        numero(A * K + B);
    } else if (A == 1) {
        // A of 1 is not shown as a factor: G = 3, K = 4 and B = 1 give "3 × (4 + 1) = 15
        // elementos".
        numero(G);
        e(QStringLiteral(" × ("));
        numero(K);
        e(QStringLiteral(" + "));
        numero(B);
        e(QStringLiteral(") = "));
        numero(G * (K + B));
    } else {
        numero(G);
        e(QStringLiteral(" × ("));
        numero(A);
        e(QStringLiteral("×"));
        numero(K);
        e(QStringLiteral(" + "));
        numero(B);
        e(QStringLiteral(") = "));
        numero(G * (A * K + B));
    }
    e(QStringLiteral(" elementos"));
}

// States the rule in words according to which of the two criteria are set, then says whether the
// sample meets it. The wording comes from mna and sna, while Minimo serves only for the verdict.
void TIL_EstatisticasBasicas::escreveRegra(int Minimo) {
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens;
    const int mna = Estado().CriteriosAtivos.mna, sna = Estado().CriteriosAtivos.sna;
    const auto e = [this](const QString& t) { Editor->Escreve(t); };
    // Explains the letter K, so it goes only with the two wordings that use it.
    const QString ondeK = QStringLiteral(" (onde K é o número de variáveis independentes em uso na amostra). ");
    Editor->DefineEspacoAntes(85);
    Editor->DefineEspacoDepois(0);
    if (sna != 0 && mna != 0) {
        int g, a, b;
        ReduzFracao(mna, sna, g, b, a);
        e(QStringLiteral("Deve haver um mínimo de "));
        if (g == 1 && a == 1) {
            e(QStringLiteral("K + "));
            numero(b);
            e(QStringLiteral(" elementos da amostra para aceitação da amostra"));
        } else if (g == 1) {
            numero(a);
            e(QStringLiteral("×K + "));
            numero(b);
            e(QStringLiteral(" elementos para aceitação da amostra"));
        } else if (a == 1) {
            numero(g);
            e(QStringLiteral(" × (K + "));
            numero(b);
            e(QStringLiteral(") elementos de amostra para aceitação da amostra"));
        } else {
            numero(g);
            e(QStringLiteral(" × ("));
            numero(a);
            e(QStringLiteral("×K + "));
            numero(b);
            e(QStringLiteral(") elementos para aceitação da amostra"));
        }
        e(ondeK);
        EscreveFormulaMinimo(g, a, b);
        e(QStringLiteral(". \r"));
    } else if (sna != 0) {
        // One element needs the singular, with the number written as a word.
        if (sna == 1) {
            QString um;
            TextoUm(false, um);
            e(QStringLiteral("Deve haver pelo menos "));
            EscreveValor(Destaque1, um);
            e(QStringLiteral(" elemento para aceitação da amostra. \r"));
        } else {
            e(QStringLiteral("Deve haver um mínimo de "));
            numero(sna);
            e(QStringLiteral(" elementos para aceitação da amostra. \r"));
        }
    } else if (mna != 0) {
        // A factor of 1 is left out of the sentence, as it is in the formula.
        e(mna == 1 ? QStringLiteral("Deve haver pelo menos K elementos para aceitação da amostra. ")
                   : QStringLiteral("Deve haver um mínimo de ") + num(mna) +
                         QStringLiteral("×K elementos para aceitação da amostra. "));
        e(ondeK);
        // With no fixed part the outer factor is 1 and the added term 0: mna = 3 and K = 4 give
        // "(3×4) = 12 elementos".
        EscreveFormulaMinimo(1, mna, 0);
        e(QStringLiteral(". \r"));
    } else {
        e(QStringLiteral("Não há número mínimo de elementos para aceitação da amostra"));
        if (Estado().CriteriosAtivos.nnam) {
            e(QStringLiteral(", de acordo com "));
            EscreveNomeDaNorma(Destaque3);
        }
        e(QStringLiteral(". \r"));
    }
    // Without either criterion there is no minimum to compare with, so no verdict is written.
    if (mna != 0 || sna != 0) {
        if (n == 1) {
            e(QStringLiteral("O "));
            EscreveValor(Destaque1, QStringLiteral("único"));
            e(QStringLiteral(" elemento em uso da amostra "));
        } else {
            e(QStringLiteral("Os "));
            numero(n);
            e(QStringLiteral(" elementos em uso da amostra "));
        }
        // The minimum itself is enough: 15 elements against a minimum of 15 meet the criterion.
        EscreveValor(Destaque1, n >= Minimo ? QStringLiteral("atendem") : QStringLiteral("não atendem"));
        if (Estado().CriteriosAtivos.nnam) {
            e(QStringLiteral(" aos critérios definidos em "));
            EscreveNomeDaNorma(Destaque3);
            e(QStringLiteral(" para aceitação da amostra. \r"));
        } else {
            e(QStringLiteral(" aos critérios definidos para aceitação da amostra. \r"));
        }
    }
    // Spacing and tab stops stay in force for the paragraphs that follow, so they are reset before
    // the table is written, including the stop set by escreveContagens.
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    Editor->DefineTabulacoes({});
    LiberaQuebraParagrafo();
}

// Sums up the verdict in one sentence at the comments bookmark. It moves the editor there, so the
// table and the line after it must already be written.
void TIL_EstatisticasBasicas::escreveComentario(int Minimo) {
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineEspacoDepois(68);
    // Same comparison as in escreveRegra, with the same Minimo, so the comment cannot contradict
    // the text above the table.
    const QString nao = n >= Minimo ? QString() : QStringLiteral("não ");
    QString t = QStringLiteral("A amostra contém ") + num(n);
    // k counts the dependent variable, so from 2 on there is at least one independent variable to
    // mention. With n = 30, k = 5 and a minimum of 15 the text is "A amostra contém 30 elementos e
    // atende ao mínimo de 15 exigidos para 4 variáveis independentes".
    if (k >= 2) {
        QString uma;
        TextoUma(false, uma);
        t += QStringLiteral(" elementos e ") + nao + QStringLiteral("atende ao mínimo de ") + num(Minimo) +
             QStringLiteral(" exigidos para ") +
             (k == 2 ? uma + QStringLiteral(" variável independente")
                     : num(k - 1) + QStringLiteral(" variáveis independentes"));
    } else {
        // With no independent variable the sentence speaks of the minimum alone, and the sample
        // may be a single element, hence the singular.
        t += (n == 1 ? QStringLiteral(" elemento e ") : QStringLiteral(" elementos e ")) + nao +
             QStringLiteral("atende à exigência de número mínimo de ") + num(Minimo) + QStringLiteral(" elementos");
    }
    Editor->Escreve(t);
    if (Estado().CriteriosAtivos.nnam) {
        Editor->Escreve(QStringLiteral(", conforme "));
        EscreveNomeDaNorma(false);
    }
    Editor->Escreve(QStringLiteral(". \r"));
}

void TIL_EstatisticasBasicas::EscreveConteudo(int Argumento) {
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    // Must precede calcula, which reads the system as it finds it; the figures of the layout may
    // date from before it was made ready.
    SistemaPronto();
    calcula();
    // Read after calcula and handed to both texts, so they judge the sample by the same number.
    const int minimo = Estatisticas.MinimoDeElementos;
    VaiParaAntesDaTabela();
    escreveContagens();
    escreveRegra(minimo);
    EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, linhas(), 0, 4);
    Editor->Escreve(QStringLiteral("\r"));
    // The comment speaks only of the minimum size, so without a criterion it would have nothing to
    // say.
    if (IncluirComentarios && (Estado().CriteriosAtivos.mna != 0 || Estado().CriteriosAtivos.sna != 0) &&
        !EscritaCancelada())
        escreveComentario(minimo);
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Statistics of the raw values

TIL_EstatNaoTransformadas::TIL_EstatNaoTransformadas(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Estatísticas das variáveis não transformadas"),
                           TipoEstatNaoTransformadas, CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("as");
    Causas = CausasDaAmostra;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// Collects the column's values anew at each call, independently of Estatisticas, and gives NaN
// when there is no system. Coluna is a column of the sheet, not a variable number.
long double TIL_EstatNaoTransformadas::MediaBrutaDaColuna(int Coluna) const {
    const TSistema* s = Contexto.Estado.Sistema();
    return s ? MediaDosValores(ValoresBrutosDaColuna(*s, Coluna)) : NAN;
}

long double TIL_EstatNaoTransformadas::DesvioPadraoBrutoDaColuna(int Coluna) const {
    const TSistema* s = Contexto.Estado.Sistema();
    return s ? DesvioPadraoDosValores(ValoresBrutosDaColuna(*s, Coluna)) : NAN;
}

void TIL_EstatNaoTransformadas::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    // Integer division, so a few twips may stay unused: a width of 9000 gives seven columns of
    // 1285 and leaves 5.
    const int32_t largura = LarguraUtil / 7;
    LargurasColunas.assign(7, largura);
    // Emptied before the check, so that with unprocessed data no figures of an earlier layout
    // remain and the cells come out blank.
    Estatisticas.clear();
    if (AvisaDadosNaoProcessados(false)) return;
    Estatisticas = EstatisticasBrutas(*Contexto.Estado.Sistema());
}

int32_t TIL_EstatNaoTransformadas::AlturaLinha(int Linha) {
    // Every heading is broken in two by a line feed, hence twice the line height: 240 gives 2 ×
    // 240 + 100 = 580.
    if (Linha == 0) return 2 * AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

void TIL_EstatNaoTransformadas::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {
            QStringLiteral("Nome da\nVariável"),       QStringLiteral("Valor\nmédio"),
            QStringLiteral("Desvio\nPadrão"),          QStringLiteral("Valor\nMínimo"),
            QStringLiteral("Valor\nMáximo"),           QStringLiteral("Amplitude\ntotal"),
            QStringLiteral("Coeficiente\nde variação")};
        if (Coluna >= 0 && Coluna < 7) Texto = cabecalhos[Coluna];
        return;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    if (Linha < 1 || Linha > int(Estatisticas.size())) return;
    const tEstatisticaBruta& e = Estatisticas[size_t(Linha - 1)];
    // Rows follow the order of the model's variables, while kind and decimals are kept by sheet
    // column, so the number has to be converted first.
    const int c = s->ColunaDaVariavel(Linha);
    const int tipo = s->Grade->TipoDaVariavel(c);
    // The extremes and the range of numbers and equations are values of the sheet and show the variable's own
    // decimals (other kinds are codes and take the report's form); the mean is a statistic, in the report's form
    // whatever the kind, lest 1.5 read 2. All of one row group their thousands as the report's form does, so that a
    // row never reads 1.609.213,00 beside 1609213,00.
    const bool proprias = tipo == 0 || tipo == 3;
    const int casas = s->Grade->CasasDecimaisDaVariavel(c);
    const bool milhar = Estado().OpcoesRelatorio.ColocarPontosDeMilhar;
    const auto daVariavel = [this, proprias, casas, milhar](long double v) {
        return proprias ? RealParaTexto(milhar, casas, v) : NoRelatorio(v);
    };
    const auto relatorio = [this](long double v) { return NoRelatorio(v); };
    // A column without a single usable number has no mean, extremes or range; NaN is handed on in
    // their place, so that the stored values are not shown as if measured.
    const bool vazia = e.Valores == 0;
    switch (Coluna) {
    case 0: Texto = s->NomeDaVariavel(Linha); break;
    case 1: Texto = Calculado([&] { return vazia ? NAN : e.Media; }, relatorio); break;
    case 2: Texto = Calculado([&] { return e.Desvio; }, relatorio); break;
    case 3: Texto = Calculado([&] { return vazia ? NAN : e.Minimo; }, daVariavel); break;
    case 4: Texto = Calculado([&] { return vazia ? NAN : e.Maximo; }, daVariavel); break;
    case 5: Texto = Calculado([&] { return vazia ? NAN : e.Amplitude; }, daVariavel); break;
    case 6:
        // The empty column is ruled out first, so "indefinido" is kept for variables that do have
        // values and whose mean is exactly 0.
        if (!vazia && e.Media == 0) {
            Texto = QStringLiteral("indefinido");
            break;
        }
        Texto = Calculado([&] { return e.Coeficiente; }, relatorio);
        break;
    }
}

void TIL_EstatNaoTransformadas::EscreveConteudo(int Argumento) {
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const int k = Contexto.Estado.Sistema()->NumeroDeVariaveis;
    // The list names the columns to write and ends with -1. The rows are the model's variables,
    // and their text comes from the figures that CalculaLayout stored, as this write does not take
    // them again.
    EscreveTabelaVisivel(Codigo + QLatin1Char('1'), {0, 1, 2, 3, 4, 5, 6, -1}, k, 0);
    LiberaQuebraParagrafo();
    Editor->Escreve(QStringLiteral("\r"));
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Central moments

TIL_MomentosCentrais::TIL_MomentosCentrais(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Momentos centrais"), TipoMomentosCentrais, CategoriaTabela,
                           ModosID) {
    Artigo = QStringLiteral("os");
    Causas = CausaModelo | CausaSignificancias;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

int32_t TIL_MomentosCentrais::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

void TIL_MomentosCentrais::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    // The base call fills in the format and only the class of the two reference columns, normal
    // and Student, is changed, so it must come after that call.
    if (Coluna == 2 || Coluna == 3) F.Classe = 1;
}

void TIL_MomentosCentrais::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha < 0 || Linha > 2 || Coluna < 0 || Coluna > 3) return;
    if (Linha == 0) {
        // Built at each call and not static like the other tables' headings, because the second
        // one depends on the mode; a static array would keep the mode of the first call.
        const QString cabecalhos[] = {QStringLiteral(" Coeficiente "),
                                      Modo == ModalidadeDescritiva ? QStringLiteral(" Amostra ")
                                                                   : QStringLiteral(" Resíduos "),
                                      QStringLiteral(" Normal "), QStringLiteral(" t de Student ")};
        Texto = cabecalhos[Coluna];
        return;
    }
    // The spaces are part of the cell text, so the layout measures them along with the number.
    const auto cercado = [this](long double v) { return QLatin1Char(' ') + NoRelatorio(v) + QLatin1Char(' '); };
    switch (Coluna) {
    case 0: Texto = Linha == 1 ? QStringLiteral(" Assimetria ") : QStringLiteral(" Curtose (excesso) "); break;
    case 1: {
        const tFiguraCalculada& f = Linha == 1 ? Momentos.Assimetria : Momentos.CurtoseExcesso;
        Texto = Calculado([&] { return f.ValorOuNaN(); }, cercado);
        break;
    }
    // Both rows are 0: the normal distribution is symmetric, and excess kurtosis is counted from
    // the normal's own.
    case 2: Texto = QStringLiteral(" 0 "); break;
    case 3:
        // Student's t is symmetric, hence 0. Its excess kurtosis, 6 / (v - 4), is finite only
        // above 4 degrees of freedom: 10 degrees give 1, while 4 give no number to show.
        if (Linha == 1)
            Texto = QStringLiteral(" 0 ");
        else if (Momentos.CurtoseStudentDefinida)
            Texto = cercado(Momentos.CurtoseStudent);
        else
            Texto = QStringLiteral(" Indefinido ");
        break;
    }
}

void TIL_MomentosCentrais::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    // Filled before the measuring loop, since TextoCelula reads Momentos. Unlike the basic
    // statistics, this layout already has the system made ready.
    Momentos = MomentosCentrais(*SistemaPronto());
    LargurasColunas = {Largura(QStringLiteral("_Curtose (excesso)_"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_Amostral_"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("__Normal__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_t de Student_"), FormatoCelulaCabecalho)};
    Medindo = true;
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 4; ++c) {
            QString t;
            TextoCelula(c, r, t);
            Alarga(c, Largura(t, FormatoCelulaCorpo));
        }
    Medindo = false;
    // Added after the widening, so every column gains the same margin beyond its widest text.
    for (int32_t& l : LargurasColunas) l += 113;
}

// Lists the four moments and the degrees of freedom above the table. The two tabs before a value
// carry it past both stops, the second a minus sign's width beyond the first.
void TIL_MomentosCentrais::escreveMomentos() {
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(46);
    // "Ma" takes the place of the ordinal, as a wide sample that leaves room for 1ª to 4ª.
    const int primeira =
        LarguraTextoAtual(QStringLiteral(".")) + LarguraTextoAtual(QStringLiteral("Momento central de Ma ordem:"));
    // The dash is measured in the format the values will be written in, which differs when they
    // are highlighted.
    const int traco =
        Destaque1 ? LarguraTextoTwips(QStringLiteral("-"), FormatoDestaques) : LarguraTextoAtual(QStringLiteral("-"));
    Editor->DefineTabulacoes({primeira, primeira + traco});
    Editor->Escreve(QStringLiteral("Momento central de 1ª ordem:"));
    // The first moment about the mean is 0 by definition, so it is written without being computed.
    EscreveValor(Destaque1, QStringLiteral("\t\t 0 \r"));
    const QString ordens[] = {QStringLiteral("2ª"), QStringLiteral("3ª"), QStringLiteral("4ª")};
    // m is the order and also the index into Momentos, while ordens starts at the second order: m
    // = 2 takes ordens[0], "2ª".
    for (int m = 2; m <= 4; ++m) {
        // Set just before the last moment, to part the list from what follows; it stays in force
        // until it is reset after the degrees of freedom.
        if (m == 4) Editor->DefineEspacoDepois(57);
        Editor->Escreve(QStringLiteral("Momento central de ") + ordens[m - 2] + QStringLiteral(" ordem:"));
        EscreveValor(Destaque1, QStringLiteral("\t\t ") + NoRelatorio(Momentos.Momentos[m]) + QStringLiteral(" \r"));
    }
    Editor->Escreve(QStringLiteral("Graus de liberdade:  "));
    EscreveValor(Destaque1, num(Momentos.GrausDeLiberdade) + QStringLiteral(" \r"));
    Editor->DefineEspacoDepois(0);
    Editor->DefineTabulacoes({});
    LiberaQuebraParagrafo();
}

void TIL_MomentosCentrais::escreveComentario() {
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineEspacoDepois(57);
    // Without a second moment there is no shape to classify; the note on the Student values still holds.
    if (Momentos.TemForma) {
        // Only an exact 0 reads as symmetric or mesokurtic; the sign decides the rest. A skewness
        // of 0.3 with an excess kurtosis of -0.5 gives "Distribuição assimétrica à direita e
        // platicúrtica."
        const long double a = Momentos.Assimetria.Valor, c = Momentos.CurtoseExcesso.Valor;
        Editor->Escreve(QStringLiteral("Distribuição ") +
                        (a == 0  ? QStringLiteral("simétrica ")
                         : a > 0 ? QStringLiteral("assimétrica à direita ")
                                 : QStringLiteral("assimétrica à esquerda ")) +
                        (c == 0  ? QStringLiteral("e mesocúrtica. \r")
                         : c > 0 ? QStringLiteral("e leptocúrtica. \r")
                                 : QStringLiteral("e platicúrtica. \r")));
    }
    Editor->Escreve(QStringLiteral("O valor da distribuição t de Student é apresentado exclusivamente como referência "
                                   "comparativa na interpretação dos valores de assimetria e curtose e não como forma "
                                   "de verificar aderência dos ") +
                    (Modo == ModalidadeDescritiva ? QStringLiteral("dados da amostra à distribuição t. \r")
                                                  : QStringLiteral("resíduos à distribuição t. \r")));
    Editor->DefineEspacoDepois(0);
}

void TIL_MomentosCentrais::EscreveConteudo(int Argumento) {
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    // Taken again and not reused from the layout, so that the list, the table and the comment
    // describe the same state of the system.
    Momentos = MomentosCentrais(*SistemaPronto());
    VaiParaAntesDaTabela();
    escreveMomentos();
    EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, 2, 0, 4);
    Editor->Escreve(QStringLiteral("\r"));
    // No criterion is needed here, unlike in the basic statistics: the note on the Student values
    // applies to any sample.
    if (IncluirComentarios && !EscritaCancelada()) escreveComentario();
    EscreveAvisoValoresInvalidos();
}
