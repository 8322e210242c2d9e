/*
 * Builds the report table that shows how wide the confidence interval is for each regressor and
 * for the estimated value, with the text that judges those widths against the criteria limit.
 * CalculaLayout computes the intervals into Intervalos, keeps the regressors over the limit in
 * Precisoes and measures the columns. EscreveConteudo then writes the introduction, the table, the
 * verdict and the optional comments from those stored results without computing them again, so a
 * layout has to come first. TextoCelula formats the cells from the same results, and the layout
 * also calls it to measure them.
 */
#include "report_items/core/ItemIntervaloConfianca.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/Avaliando.h"

#include <cmath>

namespace {} // namespace

TIl_IntervalosdeConfianca::TIl_IntervalosdeConfianca(tContextoDosItens& Contexto)
    : tItemTabelaNoTexto(Contexto, QStringLiteral("Amplitude e precisão do intervalo de confiança"),
                         TipoIntervalosdeConfianca, CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaModelo | CausaAvaliando;
    Icone = 1;
    UsaFormatoLinhaMarcada = true;
    EstimativaExcede = false;
    ValorEsperado = true;
}

// Answers 2 when the active criteria set namp and 1 otherwise; the same flag decides whether the
// texts below cite the standard.
uint8_t TIl_IntervalosdeConfianca::SituacaoNaNorma() { return Estado().CriteriosAtivos.namp ? 2 : 1; }

void TIl_IntervalosdeConfianca::DefineOpcoesPadrao() {
    tItemTabelaNoTexto::DefineOpcoesPadrao();
    Estatistica = 0;
}

// Any value other than 1 or 2 falls back to 0, the median, so Estatistica stays within the three
// cases that the introduction can name. The request is accepted in every case.
bool TIl_IntervalosdeConfianca::DefineEstimativaDoItem(int Estimativa) {
    Estatistica = Estimativa == 1 || Estimativa == 2 ? Estimativa : 0;
    return true;
}

// The count includes the dependent variable, so a model with three regressors gives 4. It is 0
// when there is no system, which the callers must not mistake for a row number.
int TIl_IntervalosdeConfianca::k() const {
    const TSistema* s = sistema();
    return s ? s->NumeroDeVariaveis : 0;
}

// The global qualifier is required: the member has the same name and would hide the free function.
// The system is dereferenced without a test, so one must exist before the call.
void TIl_IntervalosdeConfianca::IntervaloOrdenadoDoRegressor(int Variavel, long double& Inferior, long double& Superior,
                                                             long double Confianca) {
    ::IntervaloOrdenadoDoRegressor(*sistema(), Variavel, Inferior, Superior, Confianca);
}

bool TIl_IntervalosdeConfianca::IntervaloOrdenadoDaEstimativa(long double& Inferior, long double& Superior,
                                                              long double Confianca) {
    const tEstimativaAvaliando e = EstimativaDoAvaliando(*sistema(), Estatistica, Confianca);
    Inferior = e.Inferior;
    Superior = e.Superior;
    // A failure that brings no code of its own is recorded as 1, so ErroMatematico is nonzero
    // whenever this returns false. The two limits have been overwritten by then, and the caller
    // should look at the result before using them.
    if (!e.IntervaloValido) ErroMatematico = e.Erro ? e.Erro : 1;
    return e.IntervaloValido;
}

void TIl_IntervalosdeConfianca::CalculaLayout() {
    tItemTabelaNoTexto::CalculaLayout();
    // Leaving here keeps the lines below from dereferencing the system when the data has not been
    // processed. The intervals of an earlier layout are then left as they were.
    if (AvisaDadosNaoProcessados(true)) return;
    PreparaSistemaParaEstimativas(*sistema());
    const int n = k();
    const tRegCriterios& c = Estado().CriteriosAtivos;
    // The statistic and the limits are fixed at this point. A change to Estatistica or to the
    // criteria reaches the table only through another layout.
    Intervalos = IntervalosDeConfianca(*sistema(), Estatistica, c.ctve, c.nasl, c.cals);
    Precisoes.clear();
    // Only the regressors over the limit are copied, in the order of the model, because the
    // comments name them one by one. The estimate has its own flag, EstimativaExcede.
    for (const tPrecisaoDoIntervalo& p : Intervalos.Regressores)
        if (p.Excede) Precisoes.push_back({p.Nome, p.Inferior, p.Superior, p.Amplitude});
    Excedentes = Intervalos.Excedentes;
    EstimativaExcede = Intervalos.EstimativaExcede;
    ValorEsperado = false;
    // With nasl set there is no limit to compare with, so the sixth column, which answers whether
    // the precision is within it, is dropped. Widths are still measured for all six columns.
    Colunas = Estado().CriteriosAtivos.nasl ? 5 : 6;
    UsaFormatoColunaFinal = Colunas == 6;
    LargurasColunas.assign(6, 0);
    const char* titulos[] = {"_Nome da__",   "_Inferior__",        "_Superior__",
                             "_Amplitude__", "_Amplitude/média__", "__Precisão__"};
    // The header sets the least width of each column. The underscores in the titles stand for side
    // padding in the measurement and are not written to the report.
    for (int j = 0; j < 6; ++j)
        LargurasColunas[size_t(j)] = LarguraTextoTwips(QString::fromUtf8(titulos[j]), FormatoCelulaCabecalho);
    // TextoCelula registers an error for an interval that is not valid. Measuring is wrapped so
    // that these calls do not add to the errors that the written cells register.
    SemContarErros([&] {
        for (int r = 1; r <= n + 1; ++r) {
            // Column 5 is left out because it holds just "Sim" or "Não", so its header width is
            // kept.
            for (int j = 0; j <= 4; ++j) {
                QString t;
                TextoCelula(j, r, t);
                const int w =
                    LarguraTextoTwips(t + QStringLiteral("___"), j == 0 ? FormatoCelulaInicial : FormatoCelulaCorpo);
                LargurasColunas[size_t(j)] = std::max(LargurasColunas[size_t(j)], w);
            }
        }
    });
    AjustaLargurasColunas(LargurasColunas, nullptr, 6);
}

QString TIl_IntervalosdeConfianca::textoDaAmplitude(long double Amplitude) {
    // A relative amplitude is a statistic of no unit: the report's form, not the dependent's display decimals.
    QString t;
    // The amplitude is stored as a fraction of the centre: 0.25 is formatted as 25 and followed by
    // the percent sign.
    FormataNumero(t, Amplitude * 100);
    return t + QStringLiteral("%  ");
}

// Row 0 is the header, the regressors follow, and the row after them is the estimated value.
// Without a system the text is left empty.
void TIl_IntervalosdeConfianca::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    TSistema* s = sistema();
    if (!s) return;
    if (Linha == 0) {
        static const char* const titulos[] = {"Nome da variável",
                                              "Limite Inferior",
                                              "Limite Superior",
                                              "Amplitude Total",
                                              "Amplitude/média - Precisão - ",
                                              "Precisão dentro do limite"};
        if (Coluna >= 0 && Coluna < 6) Texto = QString::fromUtf8(titulos[Coluna]) + QLatin1Char(' ');
        return;
    }
    const int n = k();
    // k() counts the dependent variable, so there are n - 1 regressor rows. With n = 4, rows 1 to
    // 3 show variables 2 to 4 and row 4 shows the estimate.
    const bool regressor = Linha <= n - 1;
    if (Coluna == 0) {
        Texto = (regressor ? s->NomeDaVariavel(Linha + 1) : QStringLiteral("Valor estimado")) + QLatin1Char(' ');
        return;
    }
    // A regressor row beyond the stored results yields a null pointer instead of an index past the
    // end, and is then shown as an error like an interval that is not valid.
    const tPrecisaoDoIntervalo* p = !regressor ? &Intervalos.Estimativa
                                    : Linha <= int(Intervalos.Regressores.size())
                                        ? &Intervalos.Regressores[size_t(Linha - 1)]
                                        : nullptr;
    if (!p || !p->Valido) {
        RegistraErro(ErroMatematico, Texto);
        return;
    }
    const long double L = p->Inferior, U = p->Superior;
    switch (Coluna) {
    case 1: Texto = TextoNaFormaDaDependente(*this, L); break;
    case 2: Texto = TextoNaFormaDaDependente(*this, U); break;
    // This is the absolute width, in the form of the dependent variable; the next column shows the
    // relative one as a percentage.
    case 3: Texto = TextoNaFormaDaDependente(*this, U - L); break;
    case 4: Texto = textoDaAmplitude(p->Amplitude); break;
    // The column asks whether the precision is within the limit, so an amplitude that exceeds it
    // reads "Não".
    case 5: Texto = p->Excede ? QStringLiteral("Não") : QStringLiteral("Sim"); break;
    default: break;
    }
    Texto += QLatin1Char(' ');
}

int32_t TIl_IntervalosdeConfianca::AlturaLinha(int Linha) {
    const QString ap = QStringLiteral("Áp");
    // The header titles are long enough to wrap, so the row is given two lines of text. The 100
    // twips are added as spacing in both kinds of row.
    if (Linha == 0) return 2 * AlturaTextoTwips(ap, FormatoCelulaCabecalho) + 100;
    return std::max({AlturaTextoTwips(ap, FormatoCelulaInicial), AlturaTextoTwips(ap, FormatoCelulaCorpo),
                     AlturaTextoTwips(ap, FormatoCelulaFinal)}) +
           100;
}

void TIl_IntervalosdeConfianca::FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) {
    tItemTabelaNoTexto::FormatoCelula(Coluna, Linha, Formato);
    if (Coluna == 5) Formato.Classe = 1;
    // Row k() is the estimate, which gets other classes than the regressors. The test for Linha >=
    // 1 matters when there is no system: k() is then 0 and would match the header row.
    if (Linha >= 1 && Linha == k()) {
        if (Coluna == 0) Formato.Classe = 0;
        if (Coluna >= 1 && Coluna <= 4) Formato.Classe = 2;
    }
}

void TIl_IntervalosdeConfianca::EscreveConteudo(int Argumento) {
    tItemTabelaNoTexto::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(false)) return;
    const tRegCriterios& cr = Estado().CriteriosAtivos;
    // cals is a fraction, so a limit of 0.30 is passed on as 30. The same text is used in the
    // introduction and in the comments, which keeps the two in agreement.
    const QString limite = RealParaTextoFixo(1, (long double)cr.cals * 100);
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    // The intervals depend on the characteristics of the property, so if one is missing a notice
    // replaces the introduction, the table, the verdict and the comments.
    if (Contexto.Avaliando.CaracteristicasDoAvaliando.isEmpty() || ContaCaracteristicasNaoInformadas(Contexto) != 0) {
        EscreveAvisoCaracteristicasNaoInformadas(QStringLiteral("todas as amplitudes do intervalo de confiança"));
    } else {
        Editor->DefineEspacoDepois(85);
        Editor->Escreve(QStringLiteral("Valores foram calculados considerando a avaliação pela "));
        EscreveValor(Destaque1, Estatistica == 1   ? QStringLiteral("média")
                                : Estatistica == 2 ? QStringLiteral("moda")
                                                   : QStringLiteral("mediana"));
        Editor->Escreve(QStringLiteral(" para os regressores e valor estimado. \r"));
        // The citation of the standard is optional and opens the sentence, so the article that
        // follows is lower case after it and a capital without it. The namp branches below work
        // the same way.
        if (cr.ncve) {
            Editor->Escreve(QStringLiteral("Em conformidade com "));
            EscreveNomeDaNorma(Destaque3);
            Editor->Escreve(QStringLiteral(", o"));
        } else {
            Editor->Escreve(QStringLiteral("O"));
        }
        Editor->Escreve(QStringLiteral(" nível de significância do intervalo de confiança é de "));
        EscreveValor(Destaque1, RealParaTextoGeral((long double)cr.ctve * 100) + QLatin1Char('%'));
        Editor->Escreve(QStringLiteral(". \r"));
        if (cr.namp) {
            Editor->Escreve(QStringLiteral("Segundo "));
            EscreveNomeDaNorma(Destaque3);
            Editor->Escreve(QStringLiteral(","));
        }
        if (cr.nasl) {
            EscreveValor(Destaque1, (cr.namp ? QStringLiteral(" n") : QStringLiteral(" N")) + QStringLiteral("ão há"));
            Editor->Escreve(QStringLiteral(" limitações para a precisão do intervalo de confiança. \r"));
        } else {
            Editor->Escreve((cr.namp ? QStringLiteral(" a") : QStringLiteral("A")) +
                            QStringLiteral(" precisão do intervalo de confiança deve ser limitada em "));
            EscreveValor(Destaque1, limite + QLatin1Char('%'));
            Editor->Escreve(QStringLiteral(" em torno do valor central da estimativa. \r"));
        }
        LiberaQuebraParagrafo();
        Editor->DefineEspacoDepois(0);
        const int n = k();
        // The marked row has to be set before the table is written, as the table is drawn by the
        // next call.
        LinhaMarcada = n + 1;
        EscreveTabelaNoCursor(Codigo + QLatin1Char('1'), n, Colunas);

        // The verdict is put together from f, whether the estimate exceeds the limit, and m, how
        // many regressors do. With f true and m = 2 it begins "O valor estimado e 2 variáveis têm
        // precisão percentual superior".
        const bool f = EstimativaExcede;
        const int m = Excedentes;
        if (!cr.nasl) {
            Editor->DefineEspacoDepois(0);
            QString t;
            if (m > 0) {
                if (f) t += QStringLiteral("\rO valor estimado");
                if (m == 1)
                    t += (f ? QStringLiteral(" e u") : QStringLiteral("\rU")) + QStringLiteral("ma variável");
                else
                    t += (f ? QStringLiteral(" e ") : QStringLiteral("\r")) + QString::number(m) +
                         QStringLiteral(" variáveis");
            } else if (f) {
                t += QStringLiteral("\rO valor estimado");
            }
            if (m > 0 || f)
                t += (m > 1 || (m > 0 && f) ? QStringLiteral(" têm") : QStringLiteral(" tem")) +
                     QStringLiteral(" precisão percentual superior");
            else
                t += QStringLiteral("\rO valor estimado e todas as variáveis têm precisão percentual inferior");
            Editor->Escreve(t + QStringLiteral(" ao limite permitido, de forma que os requisitos"));
            if (cr.namp) {
                Editor->Escreve(QStringLiteral(" definidos em "));
                EscreveNomeDaNorma(Destaque3);
            }
            Editor->Escreve(QStringLiteral(" para a amplitude do intervalo de confiança "));
            EscreveValor(Destaque1, m > 0 || f ? QStringLiteral("não foram") : QStringLiteral("foram"));
            Editor->DefineEspacoDepois(57);
            Editor->Escreve(QStringLiteral(" atendidos. \r"));
            Editor->DefineEspacoDepois(0);
        }
        if (IncluirComentarios && !cr.nasl && !EscritaCancelada()) {
            Editor->VaiParaMarcador(Codigo + SufixoComentarios);
            AplicaFonteComentarios(true);
            Editor->DefineEspacoDepois(85);
            // The heading depends on namp, but the bullets below do not: they are written for
            // whatever exceeds the limit.
            if (cr.namp && (f || m > 0))
                Editor->Escreve(QStringLiteral("Os seguintes parâmetros de precisão não foram atendidos: \r"));
            const int u = RecuoMarcador;
            // The left indent of 2u with a first line of -u makes a hanging indent, so wrapped
            // text lines up after the bullet. The list of names goes one step deeper.
            Editor->DefineRecuos(2 * u, -u);
            Editor->DefineRecuoDireito(0);
            const QString emTorno = QStringLiteral("% em torno do valor central da estimativa");
            if (f)
                Editor->Escreve(QStringLiteral("• O valor estimado possui uma precisão percentual superior ao limite "
                                               "de ") +
                                limite + emTorno + QStringLiteral(". \r"));
            if (m == 1)
                Editor->Escreve(QStringLiteral("• A variável \"") + Precisoes[0].Nome +
                                QStringLiteral("\" possui uma precisão percentual superior ao limite de ") + limite +
                                emTorno + QStringLiteral(". \r"));
            if (m > 1) {
                Editor->Escreve(QStringLiteral("• As seguintes variáveis possuem precisão percentual superior ao "
                                               "limite de ") +
                                limite + emTorno + QStringLiteral(": \r"));
                Editor->DefineRecuos(3 * u, -u);
                // The count and the list are separate fields, so the loop is bounded by both.
                for (int i = 0; i < m && i < int(Precisoes.size()); ++i)
                    Editor->Escreve(QStringLiteral("· ") + Precisoes[size_t(i)].Nome + QStringLiteral(" \r"));
            }
            if (m > 0) Editor->Escreve(QStringLiteral("\r"));
        }
    }
    // The indents are cleared on every path that reaches the end, the notice of missing
    // characteristics included, so they do not carry over to what is written next.
    Editor->DefineRecuos(0, 0);
    Editor->DefineRecuoDireito(0);
    EscreveAvisoValoresInvalidos();
}

// ---- settings

void TIl_IntervalosdeConfianca::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaNoTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* o = dynamic_cast<const TIl_IntervalosdeConfianca*>(&Outro);
    // An item of another type shares just the base settings, which have been copied by now.
    if (!o) return;
    Estatistica = o->Estatistica;
    ValorEsperado = o->ValorEsperado;
}

void TIl_IntervalosdeConfianca::LeConfiguracoes() {
    tItemTabelaNoTexto::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // The current value is passed as the default, so the base settings and earlier choices are the
    // starting point. The keys must match those in GravaConfiguracoes.
    Estatistica = IniRelatorio->ReadInteger(s, QStringLiteral("TEPQT"), Estatistica);
    ValorEsperado = IniRelatorio->ReadBool(s, QStringLiteral("TEPEY"), ValorEsperado);
}

void TIl_IntervalosdeConfianca::GravaConfiguracoes() {
    tItemTabelaNoTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteInteger(s, QStringLiteral("TEPQT"), Estatistica);
    IniRelatorio->WriteBool(s, QStringLiteral("TEPEY"), ValorEsperado);
}
