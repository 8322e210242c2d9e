/*
 * Writes the report texts that judge a fitted regression: its correlation and determination, the
 * statistics of its residuals, the runs and signs tests, and the Durbin-Watson test. A write
 * clears the recorded figures, lets the base class go first, stops if it cannot continue, then
 * reads the numbers from TSistema, records them with Anota and writes them at the item's marker. A
 * failed calculation travels as NAN until Texto turns it into error text, while ValorGrande stands
 * for infinity. Tab stops, spacing and indents stay set in the editor between calls, so the
 * writers set and reset them around their text.
 */
#include "report_items/core/ItensResiduos.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"

#include <cmath>

// The bounds are compared in double: a bound typed as 0.99 must read as 0.99 whatever extra digits the long
// double of a computed r carries.
QString ClasseDaCorrelacao(long double r) {
    // The sign is dropped because only the strength is classified: r = -0.85 gives a = 0.85 and
    // reads "muito forte". Each bound belongs to the class above it, so exactly 0.2 is already
    // "fraca" and exactly 0.99 is "perfeita". The order of the tests matters, since each one
    // relies on the smaller bounds having been ruled out.
    const double a = std::fabs(double(r));
    if (a < 0.01) return QStringLiteral("Correlação inexistente ");
    if (a < 0.2) return QStringLiteral("Correlação muito fraca ");
    if (a < 0.4) return QStringLiteral("Correlação fraca ");
    if (a < 0.6) return QStringLiteral("Correlação moderada ");
    if (a < 0.8) return QStringLiteral("Correlação forte ");
    if (a < 0.95) return QStringLiteral("Correlação muito forte ");
    if (a < 0.99) return QStringLiteral("Correlação quase perfeita ");
    return QStringLiteral("Correlação perfeita ");
}

// Takes the coefficient in percent, not as a fraction: 15 falls in "classe 2", while 0.15 would
// read as "ótima". The upper bounds are exclusive, so 14 is already "classe 2" and 22 is
// "razoável". The texts end with a full stop and a blank because they close the sentence of the
// caller.
QString ClasseDoCoeficienteDeVariacao(long double cv) {
    const double v = double(cv);
    if (v < 10) return QStringLiteral("ótima. ");
    if (v < 14) return QStringLiteral("boa - classe 1. ");
    if (v < 18) return QStringLiteral("boa - classe 2. ");
    if (v < 22) return QStringLiteral("boa - classe 3. ");
    return QStringLiteral("razoável. ");
}

// Returns 2 for inconclusive, 1 for positive autocorrelation, -1 for negative and 0 for none. The
// inconclusive bands are open at both ends, so a DW on a limit gets a verdict. With DL = 1.25 and
// DU = 1.5 the mirrored limits are 2.75 and 2.5: DW = 1.3 gives 2, 1.25 gives 1, 1.5 gives 0 and
// 2.75 gives -1. A NAN argument makes every comparison false and would also give 0, so callers
// must check the three values first.
int ConclusaoDurbinWatson(long double DW, long double DL, long double DU) {
    if ((DL < DW && DW < DU) || (4 - DU < DW && DW < 4 - DL)) return 2;
    if (DW <= DL) return 1;
    if (DW >= 4 - DL) return -1;
    return 0;
}

namespace {

QString geral(long double v) { return RealParaTextoGeral(v); }

// A figure that failed is kept as NAN, the value the probe and the tests read as «valor inválido».
long double figura(long double v) { return std::isfinite(v) || v == ValorGrande ? v : NAN; }

} // namespace

// ---------------------------------------------------------------------------------------------------------------

QString tItemTextoCalculado::Texto(long double v, const std::function<QString(long double)>& Forma) {
    // The infinity mark is tested before anything else, so Forma never receives it and it is not
    // reported as an error.
    if (v == ValorGrande) return TextoInfinito();
    if (std::isfinite(v)) {
        const QString t = Forma(v);
        // A finite number can still defeat the formatter. When Forma answers with the error text,
        // control falls through to the same path as a NAN, so both kinds of failure are registered
        // in one place.
        if (t != TextoErroDeCalculo) return t;
    }
    QString t;
    // Writing a failed value has a side effect: the error is registered on the item at each call.
    // A text needed twice is therefore better kept in a variable than formatted again.
    RegistraErro(ErroMatematico, t);
    return t;
}

// Sends the item's own number format through Texto, so that infinite and failed values get the
// same treatment as in the fixed and significant-digit formats used elsewhere.
QString tItemTextoCalculado::NoRelatorio(long double v) {
    return Texto(v, [this](long double x) {
        QString t;
        FormataNumero(t, x);
        return t;
    });
}

// Fills the label with dots up to Largura and ends it with a tab, which takes up the remainder
// smaller than one dot. The dot is measured in the current font, so the font must be chosen first,
// and the caller must already have set a tab stop just beyond Largura, or the values will not line
// up in a column.
void tItemTextoCalculado::Rotulo(const QString& Rotulo, int Largura) {
    QString r;
    CompletaComPontos(Rotulo, Largura, r, LarguraTextoAtual(QStringLiteral(".")));
    Editor->Escreve(r + QLatin1Char('\t'));
}

// ---------------------------------------------------------------------------------------------------------------
// Correlation of the model

TIL_Correlacao::TIL_Correlacao(tContextoDosItens& Contexto)
    : tItemTextoCalculado(Contexto, QStringLiteral("Correlação do modelo"), 15, CategoriaTexto, ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaSignificancias;
}

// The base class copies the common settings first. The cast then guards the three switches: an
// item of another type passes on only what the base knows how to copy. AplicaSomenteAparencia is
// handed to the base and does not affect the switches.
void TIL_Correlacao::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTextoCalculado::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_Correlacao*>(&Outro)) {
        Determinacao = o->Determinacao;
        EstatisticaT = o->EstatisticaT;
        Classe = o->Classe;
    }
}

void TIL_Correlacao::LeConfiguracoes() {
    tItemTextoCalculado::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // The current value serves as the default, so a key absent from the report file leaves the
    // switch as it was. The key names here must stay equal to those in GravaConfiguracoes, or a
    // saved choice is not found again.
    Determinacao = IniRelatorio->ReadBool(s, QStringLiteral("MICD"), Determinacao);
    EstatisticaT = IniRelatorio->ReadBool(s, QStringLiteral("MIET"), EstatisticaT);
    Classe = IniRelatorio->ReadBool(s, QStringLiteral("MICC"), Classe);
}

void TIL_Correlacao::GravaConfiguracoes() {
    tItemTextoCalculado::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("MICD"), Determinacao);
    IniRelatorio->WriteBool(s, QStringLiteral("MIET"), EstatisticaT);
    IniRelatorio->WriteBool(s, QStringLiteral("MICC"), Classe);
}

void TIL_Correlacao::EscreveConteudo(int Argumento) {
    // The figures go before the base class runs and before the early return, so a write that is
    // cancelled or has no data leaves no figures from the previous one.
    figuras_.clear();
    tItemTextoCalculado::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    // k counts the dependent variable together with the regressors, so n - k is already the
    // residual degrees of freedom. With n = 30 and k = 4 there are 3 regressors and 26 degrees of
    // freedom.
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    const long double r = s->R, r2 = r * r, r2a = s->R2Ajustado(), t = s->TCorrelacao();
    // The significance is kept as a fraction. The test is two-tailed, so half of it goes to each
    // tail: 0.05 asks for the critical value at 0.025. It is multiplied by 100 only when it is
    // printed.
    const long double alfa = Estado().CriteriosAtivos.stcc;
    // ErroMatematico is shared state, so it is saved and zeroed to make the check after the call
    // see only a failure of this critical value. Restoring it keeps whatever had been flagged
    // before. The failure itself is not lost: it lives on as NAN in tc, and Texto registers it if
    // the line is written.
    const uint8_t antes = ErroMatematico;
    ErroMatematico = 0;
    // With no residual degree of freedom left there is no t distribution to take the critical value from.
    long double tc = n - k > 0 ? ValorCriticoT(n - k, alfa / 2) : NAN;
    if (ErroMatematico) tc = NAN;
    ErroMatematico = antes;
    // The figures are recorded before any option is consulted, so they are available even when the
    // t lines or the determination block are switched off.
    Anota(QStringLiteral("r"), figura(r));
    Anota(QStringLiteral("t"), figura(t));
    Anota(QStringLiteral("tc"), figura(tc));
    Anota(QStringLiteral("r2"), figura(r2));
    Anota(QStringLiteral("r2aj"), figura(r2a));

    const auto fixo4 = [](long double v) { return RealParaTextoFixo(4, v); };
    const auto sig4 = [this](long double v) { return FormataSignificativos(4, v, MarcasDeExpoente()); };
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral("\r"));
    // The column is as wide as the longest label that will be written, which depends on whether
    // the determination block is shown. The underscores add some slack so that even that label
    // gets a few dots.
    const int L = LarguraTextoAtual((Determinacao ? QStringLiteral("Coeficiente de determinação (r²) ajustado: ")
                                                  : QStringLiteral("Coeficiente de correlação (r): ")) +
                                    QStringLiteral("___"));
    // The stop lies one dot beyond the label width. A padded label can then end at L at the latest
    // and its tab still lands on this stop instead of jumping to a later one.
    Editor->DefineTabulacoes({L + LarguraTextoAtual(QStringLiteral("."))});
    Editor->DefineEspacoDepois(28);
    Rotulo(QStringLiteral("Coeficiente de correlação (r): "), L);
    EscreveValor(Destaque1, Texto(r, fixo4));
    Editor->Escreve(QStringLiteral(" \r"));
    Editor->DefineEspacoDepois(102);
    if (Classe) {
        Rotulo(QStringLiteral("Classificação da correlação: "), L);
        EscreveValor(Destaque1, ClasseDaCorrelacao(r));
        Editor->Escreve(QStringLiteral("\r"));
    }
    LiberaQuebraParagrafo();
    if (EstatisticaT) {
        Editor->DefineEspacoDepois(28);
        Rotulo(QStringLiteral("Valor t calculado: "), L);
        EscreveValor(Destaque1, Texto(t, sig4));
        Editor->Escreve(QStringLiteral(" \r"));
        Rotulo(QStringLiteral("Valor t crítico: "), L);
        EscreveValor(Destaque1, Texto(tc, sig4));
        Editor->Escreve(QStringLiteral("  (para o nível de significância de "));
        EscreveValor(Destaque1, geral(alfa * 100));
        Editor->Escreve(QStringLiteral("%) "));
        Editor->DefineEspacoDepois(102);
        Editor->Escreve(QStringLiteral("\r"));
    }
    if (Determinacao) {
        Editor->DefineEspacoDepois(28);
        Rotulo(QStringLiteral("Coeficiente de determinação (r²): "), L);
        EscreveValor(Destaque1, Texto(r2, fixo4));
        Editor->Escreve(QStringLiteral(" \r"));
        Rotulo(QStringLiteral("Coeficiente de determinação (r²) ajustado: "), L);
        // Formatted once and used twice, in the table line and in the sentence below, so both show
        // the same digits and a failure is registered a single time.
        const QString textoR2a = Texto(r2a, fixo4);
        EscreveValor(Destaque1, textoR2a);
        Editor->Escreve(QStringLiteral(" \r"));
        Editor->DefineEspacoDepois(142);
        Editor->Escreve(QStringLiteral("Pode-se afirmar que aproximadamente "));
        // The explained share comes from the plain r², not from the adjusted one: r = 0.9 gives r2
        // = 0.81 and the sentence says 81 percent, with two decimals.
        EscreveValor(Destaque1, Texto(r2 * 100, [](long double v) { return RealParaTextoFixo(2, v); }));
        Editor->Escreve(QStringLiteral("% da variação de "));
        EscreveValor(Destaque1, s->NomeDaVariavel(1));
        Editor->Escreve(QStringLiteral(" é explicada pelo conjunto das variáveis independentes em uso no modelo. "));
        // When the adjusted coefficient could not be calculated its line already shows the error
        // text, and the sentence that interprets it is left out. Otherwise there are three cases:
        // below zero, from zero up to 0.25, and 0.25 or more.
        if (std::isfinite(r2a)) {
            if (r2a < 0) {
                Editor->Escreve(QStringLiteral("O coeficiente de determinação ajustado ("));
                EscreveValor(Destaque1, textoR2a);
                Editor->Escreve(QStringLiteral(
                    ") com sinal negativo indica que as variáveis independentes explicam muito mal a variável "
                    "dependente, sugerindo que o modelo selecionado tem capacidade explicativa muito limitada ou "
                    "nula. "));
            } else {
                Editor->Escreve(QStringLiteral("O valor do coeficiente de determinação ajustado de "));
                EscreveValor(Destaque1, textoR2a);
                // The comparison is made in double, so that a value of 0.25 is not pushed below
                // the bound by the extra digits of long double. The same cut decides in
                // escreveComentarios whether causes are listed; changing one without the other
                // would make the text and its comment disagree.
                Editor->Escreve(
                    double(r2a) >= 0.25
                        ? QStringLiteral(" indica que as variáveis independentes sugerem um poder explicativo da "
                                         "variabilidade da variável dependente moderado a satisfatório no modelo "
                                         "selecionado. ")
                        : QStringLiteral(" indica que as variáveis independentes explicam uma porção pequena da "
                                         "variabilidade da variável dependente, sugerindo que o modelo selecionado "
                                         "tem limitada (mas não desprezível) capacidade explicativa. "));
            }
        }
        Editor->Escreve(QStringLiteral("\r"));
    }
    Editor->DefineTabulacoes({});
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    if (IncluirComentarios && !EscritaCancelada()) escreveComentarios(r2a);
    // escreveComentarios can return at several points and may leave spacing and a hanging indent
    // set. Resetting them here covers all its exits, and keeps the warning about invalid values
    // from inheriting that layout.
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    Editor->DefineRecuos(0, 0);
    EscreveAvisoValoresInvalidos();
}

// Writes up to two blocks at the comments marker: the table of classes when the classification is
// shown, and the possible causes when the determination block is shown and the adjusted
// coefficient is under 0.25. R2a comes from the caller so that both judge the same value.
void TIL_Correlacao::escreveComentarios(long double R2a) {
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineTabulacoes({LarguraTextoAtual(QStringLiteral("_r = 0,99 a 1,00_"))});
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(57);
    if (Classe) {
        Editor->Escreve(QStringLiteral("A classificação da correlação considera os seguintes critérios: \r"));
        Editor->DefineEspacoDepois(28);
        // These ranges describe the bounds coded in ClasseDaCorrelacao and must be changed
        // together with them. They are printed with two decimals, while the function compares the
        // full value: 0.195 is still "muito fraca", although it lies between two printed ranges.
        static const char* const criterios[8][2] = {
            {"r < 0,01       ", "Inexistente "},
            {"r = 0,01 a 0,19", "Muito fraca (inútil para predição) "},
            {"r = 0,20 a 0,39", "Fraca (ruim para predição) "},
            {"r = 0,40 a 0,59", "Moderada (razoável predição) "},
            {"r = 0,60 a 0,79", "Forte (Boa para predição) "},
            {"r = 0,80 a 0,94", "Muito forte (excelente para predição) "},
            {"r = 0,95 a 0,99", "Quase perfeita (raro em amostras de mercado) "},
            {"r = 0,99 a 1,00", "Perfeita (muito raro em amostras de mercado) "}};
        for (const auto& c : criterios)
            Editor->Escreve(QString::fromUtf8(c[0]) + QLatin1Char('\t') + QString::fromUtf8(c[1]) + QLatin1Char('\r'));
    }
    if (!Determinacao || !std::isfinite(R2a)) return;
    Editor->DefineTabulacoes({});
    if (double(R2a) >= 0.25) return;
    const int recuo = LarguraTextoAtual(QStringLiteral("• "));
    Editor->DefineEspacoAntes(142);
    // A hanging indent: the whole paragraph moves right by the width of the bullet and its first
    // line moves back by the same amount, so wrapped lines align with the text and not with the
    // bullet.
    Editor->DefineRecuos(recuo, -recuo);
    Editor->DefineEspacoDepois(57);
    QStringList causas;
    // Zero goes with the low values, as in EscreveConteudo, where only a value strictly below zero
    // gets the sentence about the negative sign. The two lists differ because a negative value
    // points first to too many variables for the sample.
    if (R2a >= 0) {
        Editor->Escreve(QStringLiteral("O valor baixo do coeficiente de determinação ajustado pode ser causado "
                                       "(entre outros motivos) por: \r"));
        causas = {QStringLiteral("• Alta multicolinearidade;"), QStringLiteral("• Omissão de variáveis relevantes;"),
                  QStringLiteral("• Variáveis independentes redundantes;"),
                  QStringLiteral("• Transformação inadequada de variáveis;"),
                  QStringLiteral("• Amostra pequena em relação ao número de variáveis.")};
    } else {
        Editor->Escreve(QStringLiteral("O coeficiente de determinação ajustado negativo pode ser causado (entre "
                                       "outros motivos) por: \r"));
        causas = {QStringLiteral("• Excesso de variáveis independentes em relação ao tamanho da amostra;"),
                  QStringLiteral("• Variáveis com poder explicativo muito baixo ou nulo;"),
                  QStringLiteral("• Transformação inadequada de variáveis;"),
                  QStringLiteral("• Amostra pequena com outliers extremos.")};
    }
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(28);
    for (const QString& c : causas) Editor->Escreve(c + QLatin1Char('\r'));
}

// ---------------------------------------------------------------------------------------------------------------
// Statistics of the residuals

TIL_EstatResiduos::TIL_EstatResiduos(tContextoDosItens& Contexto)
    : tItemTextoCalculado(Contexto, QStringLiteral("Estatística dos resíduos"), 23, CategoriaTexto, ModosID) {
    Artigo = QStringLiteral("a");
    Causas = CausaModelo | CausaSignificancias;
    TituloPadraoD = TituloD = QStringLiteral("Estatísticas Gerais");
}

void TIL_EstatResiduos::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTextoCalculado::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens;
    // The residuals are worked out on demand. A count different from the sample's shows that they
    // are not there for this sample, and the mean, variance and extremes read below depend on
    // them.
    if (s->Residuos.Tamanho != n) s->CalculaResiduos();
    const bool descritivo = Modo == ModalidadeDescritiva;

    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    const int L = LarguraTextoAtual(QStringLiteral("Desvio padrão (não tendencioso): _"));
    const int t1 = 2 * LarguraTextoAtual(QStringLiteral(".")) + L;
    // The minus sign is measured in the font the values will use: the highlight format when
    // Destaque1 is on, the current font otherwise. Its width sets the distance between the two tab
    // stops.
    const int menos =
        Destaque1 ? LarguraTextoTwips(QStringLiteral("-"), FormatoDestaques) : LarguraTextoAtual(QStringLiteral("-"));
    Editor->DefineTabulacoes({t1, t1 + menos});
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(28);
    LiberaQuebraParagrafo();

    // Negative values start at the first stop, the others one minus sign further, so their digits line up.
    const auto linha = [&](const QString& rotulo, const QString& valor, bool negativo) {
        // Writes one row of the table. The sign comes as a separate argument because Valor is
        // already text by then, and it may also be an error message, which has no sign.
        Rotulo(rotulo, L);
        Editor->Escreve(QStringLiteral(" "));
        if (negativo) {
            EscreveValor(Destaque1, valor);
            Editor->Escreve(QStringLiteral("  \r"));
        } else {
            Editor->Escreve(QStringLiteral("\t"));
            EscreveValor(Destaque1, valor);
            Editor->Escreve(QStringLiteral(" \r"));
        }
    };
    // Records a figure and writes its row from the same number, so the two cannot drift apart. A
    // NAN is not below zero, so its error text takes the layout of the non-negative values.
    const auto numero = [&](const char* nome, const QString& rotulo, long double v) {
        Anota(QString::fromLatin1(nome), figura(v));
        linha(rotulo, NoRelatorio(v), v < 0);
    };
    // Two variances are kept apart from here on: v feeds the plain variance and standard
    // deviation, and s2 the unbiased pair. The coefficient of variation further down uses s2: with
    // s2 = 4 and a mean of 0.5 it is 2 * 100 / 0.5 = 400 percent.
    const long double media = s->MediaDosResiduos, v = s->VarianciaDosResiduos, s2 = s->Variancia();
    linha(QStringLiteral("Número de elementos: "), QString::number(n), false);
    Anota(QStringLiteral("gl"), n - 1);
    linha(QStringLiteral("Graus de liberdade: "), QString::number(n - 1), n - 1 < 0);
    numero("media", QStringLiteral("Valor médio: "), media);
    if (descritivo) {
        numero("mediana", QStringLiteral("Mediana: "), s->MedianaDosResiduos());
        numero("moda", QStringLiteral("Moda: "), s->ModaDosResiduos());
    }
    numero("variancia", QStringLiteral("Variância: "), v);
    numero("desvio", QStringLiteral("Desvio padrão: "), std::sqrt(v));
    numero("desvio_medio", QStringLiteral("Desvio médio: "), s->DesvioMedioDosResiduos());
    numero("variancia_nt", QStringLiteral("Variância (não tendenciosa): "), s2);
    numero("desvio_nt", QStringLiteral("Desvio padrão (não tendencioso): "), std::sqrt(s2));
    // A mean of zero leaves the coefficient of variation undefined.
    const long double cv = media == 0 ? ValorGrande : std::sqrt(s2) * 100 / media;
    if (descritivo) {
        Anota(QStringLiteral("cv"), figura(cv));
        // A zero mean is caught before Texto sees the value, so the row reads "indefinido" instead
        // of the infinity text. The sign of the coefficient follows the sign of the mean.
        linha(QStringLiteral("Coef. de variação: "),
              cv == ValorGrande ? QStringLiteral("indefinido")
                                : Texto(cv,
                                        [this](long double x) {
                                            return FormataSignificativos(4, x, MarcasDeExpoente()) + QLatin1Char('%');
                                        }),
              cv < 0);
    }
    numero("minimo", QStringLiteral("Valor mínimo: "), s->MenorResiduo);
    numero("maximo", QStringLiteral("Valor máximo: "), s->MaiorResiduo);
    numero("amplitude", QStringLiteral("Amplitude: "), s->MaiorResiduo - s->MenorResiduo);
    Anota(QStringLiteral("classes"), s->NumeroDeClasses);
    linha(QStringLiteral("Número de classes: "), QString::number(s->NumeroDeClasses), false);
    numero("intervalo", QStringLiteral("Intervalo de classes: "), s->AmplitudeDaClasse);
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineTabulacoes({});
    // The coefficient of variation is shown and judged only in the descriptive mode, so its
    // comment is tied to that mode as well as to the comments option.
    if (descritivo && IncluirComentarios && !EscritaCancelada()) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        // A coefficient that could not be calculated is passed as ValorGrande, the value already
        // used for a zero mean, so both cases are given the same class.
        Editor->Escreve(QStringLiteral("\rSob o aspecto do coeficiente de variação, a amostra é considerada ") +
                        ClasseDoCoeficienteDeVariacao(std::isfinite(cv) ? cv : ValorGrande) + QLatin1Char('\r'));
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Runs and signs tests

TIL_TesteSequencias::TIL_TesteSequencias(tContextoDosItens& Contexto)
    : tItemTextoCalculado(Contexto, QStringLiteral("Teste de Sequências/Sinais"), 30, CategoriaTexto, ModosID) {
    Artigo = QStringLiteral("o");
    Causas = CausaModelo | CausaSignificancias;
}

// The flag nseq of the active criteria chooses between the two states. The same flag decides below
// whether the conclusions mention the standard, so the status and the text agree.
uint8_t TIL_TesteSequencias::SituacaoNaNorma() { return Estado().CriteriosAtivos.nseq ? 2 : 1; }

void TIL_TesteSequencias::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTextoCalculado::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_TesteSequencias*>(&Outro)) {
        Sequencias = o->Sequencias;
        Sinais = o->Sinais;
        ExplicaSequencias = o->ExplicaSequencias;
        ExplicaSinais = o->ExplicaSinais;
    }
}

void TIL_TesteSequencias::LeConfiguracoes() {
    tItemTextoCalculado::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // Here an absent key turns the option on, whatever its current value. This differs from the
    // correlation item, where an absent key keeps the value in place.
    Sequencias = IniRelatorio->ReadBool(s, QStringLiteral("TSSS"), true);
    Sinais = IniRelatorio->ReadBool(s, QStringLiteral("TSSN"), true);
    ExplicaSequencias = IniRelatorio->ReadBool(s, QStringLiteral("TSOS"), true);
    ExplicaSinais = IniRelatorio->ReadBool(s, QStringLiteral("TSON"), true);
}

void TIL_TesteSequencias::GravaConfiguracoes() {
    tItemTextoCalculado::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("TSSS"), Sequencias);
    IniRelatorio->WriteBool(s, QStringLiteral("TSSN"), Sinais);
    IniRelatorio->WriteBool(s, QStringLiteral("TSOS"), ExplicaSequencias);
    IniRelatorio->WriteBool(s, QStringLiteral("TSON"), ExplicaSinais);
}

// Counts the signs and runs once and keeps them in SinaisContados, where EscreveConteudo reads
// them without counting again. The layout must therefore be calculated before the text is written.
// The counts are cleared first, so unprocessed data leave them empty instead of holding those of
// an earlier sample.
void TIL_TesteSequencias::CalculaLayout() {
    tItemTextoCalculado::CalculaLayout();
    SinaisContados = {};
    if (AvisaDadosNaoProcessados(false)) return;
    TSistema* s = Contexto.Estado.Sistema();
    if (s->Residuos.Tamanho != s->NumeroDeAmostragens) s->CalculaResiduos();
    SinaisContados = SinaisDosResiduos(*s);
}

// Writes a bulleted label, its dots, a tab and the value, but not the end of the line, because
// some callers continue with the significance level. SoTab leaves out the blank after the tab.
void TIL_TesteSequencias::linha(const QString& Rotulo, int Largura, const QString& Valor, bool SoTab) {
    QString t = QStringLiteral("• ") + Rotulo + QStringLiteral(": ");
    const int ponto = LarguraTextoAtual(QStringLiteral("."));
    // Whole dots only, with the tab covering the rest: a width of 2000, a label of 1430 and a dot
    // of 50 give 570 / 50 = 11 dots. A dot of zero width would divide by zero, so it gives no
    // dots, and a label wider than the column gives a negative count that is ignored.
    const int pontos = ponto > 0 ? (Largura - LarguraTextoAtual(t)) / ponto : 0;
    if (pontos > 0) t += QString(pontos, QLatin1Char('.'));
    Editor->Escreve(t + (SoTab ? QStringLiteral("\t") : QStringLiteral("\t ")));
    EscreveValor(Destaque1, Valor);
}

void TIL_TesteSequencias::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTextoCalculado::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens;
    // The prose says "desvios" in the descriptive mode and "resíduos" otherwise. The word is
    // passed to both test writers so that the whole item uses the same term.
    const QString palavra = Modo == ModalidadeDescritiva ? QStringLiteral("desvios") : QStringLiteral("resíduos");
    const long double alfa = Estado().CriteriosAtivos.sseq;
    const tSinaisDosResiduos& sinais = SinaisContados;
    // Both tests are worked out in a single call from the counts made in CalculaLayout. The two
    // writers below receive the result and only report it, so they share the critical value and
    // the significance level.
    const tTesteSequencias teste = TesteSequencias(sinais, n, alfa);
    Anota(QStringLiteral("positivos"), sinais.Positivos);
    Anota(QStringLiteral("negativos"), sinais.Negativos);
    Anota(QStringLiteral("sequencias"), sinais.Sequencias);
    Anota(QStringLiteral("media_sinais"), teste.MediaDosSinais);
    Anota(QStringLiteral("desvio_sinais"), teste.DesvioDosSinais);
    Anota(QStringLiteral("zc"), teste.ZCritico);

    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral("\r"));
    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(113);
    Editor->Escreve(QStringLiteral("Elementos da amostra: \r"));
    AplicaFonteCorpo(false);
    Editor->DefineEspacoDepois(28);
    const int ponto = LarguraTextoAtual(QStringLiteral("."));
    const int L = LarguraTextoAtual(QStringLiteral("• Número de elementos negativos:  "));
    Editor->DefineTabulacoes({L + ponto});
    const auto fim = [this] { Editor->Escreve(QStringLiteral(" \r")); };
    linha(QStringLiteral("Número de elementos positivos"), L, QString::number(sinais.Positivos));
    fim();
    linha(QStringLiteral("Número de elementos negativos"), L, QString::number(sinais.Negativos));
    fim();
    linha(QStringLiteral("Número de sequências"), L, QString::number(sinais.Sequencias));
    fim();
    linha(QStringLiteral("Média da distribuição de sinais"), L, geral(teste.MediaDosSinais));
    fim();
    linha(QStringLiteral("Desvio padrão"), L, NoRelatorio(teste.DesvioDosSinais));
    fim();
    Editor->DefineTabulacoes({});
    Editor->DefineEspacoDepois(0);
    LiberaQuebraParagrafo();
    // Each writer records its own figures, so switching a test off also keeps its limits and
    // verdict out of the recorded figures. The counts and the critical value above are recorded in
    // either case.
    if (Sequencias) escreveSequencias(teste, alfa, palavra);
    if (Sinais) escreveSinais(teste, alfa, palavra);
    Editor->DefineEspacoAntes(0);
    EscreveAvisoValoresInvalidos();
}

void TIL_TesteSequencias::escreveSequencias(const tTesteSequencias& Teste, long double alfa, const QString& Palavra) {
    const long double zc = Teste.ZCritico, zInf = Teste.ZInferior, zSup = Teste.ZSuperior;
    const bool calculavel = Teste.SequenciasCalculavel, aleatorio = Teste.Aleatorio;
    Anota(QStringLiteral("z_inf"), zInf);
    Anota(QStringLiteral("z_sup"), zSup);
    // The verdict is recorded only when the limits exist. A missing "aleatorio" therefore means
    // that the test gave no answer, which is different from the 0 of a rejected hypothesis.
    if (calculavel) Anota(QStringLiteral("aleatorio"), aleatorio ? 1 : 0);

    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(113);
    Editor->Escreve(QStringLiteral("\rTeste de Sequências (desvios em torno da média): \r"));
    AplicaFonteCorpo(false);
    // Without limits there is nothing to compare, so an explanation replaces the limits, the
    // interval and the conclusion. The optional comment on the hypothesis still follows, since it
    // does not depend on the result.
    if (!calculavel) {
        Editor->DefineEspacoDepois(0);
        Editor->Escreve(QStringLiteral("Não foi possível calcular o valor dos limites do teste de sequências. Isso "
                                       "pode ocorrer em amostras extremamente pequenas.\r"));
    } else {
        Editor->DefineEspacoDepois(28);
        const int L = LarguraTextoAtual(QStringLiteral("• Limite superior : "));
        Editor->DefineTabulacoes({L + LarguraTextoAtual(QStringLiteral("."))});
        linha(QStringLiteral("Limite inferior"), L, NoRelatorio(zInf));
        Editor->Escreve(QStringLiteral(" \r"));
        linha(QStringLiteral("Limite superior"), L, NoRelatorio(zSup));
        Editor->Escreve(QStringLiteral(" \r"));
        Editor->DefineTabulacoes({});
        // The interval is symmetric, so one critical value serves both ends and the minus of the
        // lower end is plain text in front of it: a zc of 1.96 reads [-1.96, 1.96].
        Editor->Escreve(QStringLiteral("• Intervalo para a normalidade: [-"));
        EscreveValor(Destaque1, NoRelatorio(zc));
        Editor->Escreve(QStringLiteral(", "));
        EscreveValor(Destaque1, NoRelatorio(zc));
        Editor->Escreve(QStringLiteral("]  (para o nível de significância de "));
        EscreveValor(Destaque1, geral(alfa * 100));
        Editor->Escreve(QStringLiteral("%) \r"));
        Editor->DefineEspacoDepois(0);
        Editor->DefineEspacoAntes(113);
        Editor->Escreve(QStringLiteral("Pelo teste de sequências, ao nível de significância de "));
        EscreveValor(Destaque1, geral(alfa * 100) + QLatin1Char('%'));
        if (aleatorio) {
            Editor->Escreve(QStringLiteral(" não foi identificado padrão sistemático na sequência dos ") + Palavra +
                            QStringLiteral(", indicando que eles se comportam de forma aleatória e independente ao "
                                           "longo da amostra"));
            if (Estado().CriteriosAtivos.nseq) {
                Editor->Escreve(QStringLiteral(", atendendo ao requisito definido em "));
                EscreveNomeDaNorma(Destaque3);
            }
        } else {
            Editor->Escreve(QStringLiteral(" foi identificado padrão sistemático na sequência dos ") + Palavra +
                            QStringLiteral(", indicando que eles não se comportam de forma aleatória e independente "
                                           "ao longo da amostra"));
            if (Estado().CriteriosAtivos.nseq) {
                Editor->Escreve(QStringLiteral(", de forma que não foi atendido o requisito definido em "));
                EscreveNomeDaNorma(Destaque3);
            }
        }
        Editor->Escreve(QStringLiteral(". \r"));
        Editor->DefineEspacoAntes(0);
    }
    // This explanation is written in place, right after its test, and not at the separate comments
    // marker used by the correlation and statistics items. The body font and the zero spacing are
    // put back afterwards because the signs test may be written next.
    if (IncluirComentarios && ExplicaSequencias && !EscritaCancelada()) {
        AplicaFonteComentarios(true);
        Editor->DefineEspacoAntes(113);
        Editor->Escreve(
            QStringLiteral("A hipótese nula (Ho) testada no teste de sequências afirma que os sinais dos ") + Palavra +
            QStringLiteral(" seguem uma sequência aleatória ao longo da ordem da amostra. Isso implica "
                           "que os ") +
            Palavra +
            QStringLiteral(" são independentes entre si e não apresentam padrão sistemático na sequência "
                           "observada. Rejeitar Ho implica identificar que há algum padrão, enquanto não "
                           "rejeitar indica que não se pode afirmar a existência de algum padrão. \r"));
        Editor->DefineEspacoAntes(0);
        AplicaFonteCorpo(true);
    }
}

void TIL_TesteSequencias::escreveSinais(const tTesteSequencias& Teste, long double alfa, const QString& Palavra) {
    const long double zc = Teste.ZCritico, z = Teste.ZSinais;
    const bool simetrico = Teste.Simetrico;
    Anota(QStringLiteral("z_sinais"), figura(z));
    // As with the runs test, a verdict is recorded only if z could be calculated, so that a failed
    // calculation is not taken for an asymmetric sample.
    if (std::isfinite(z)) Anota(QStringLiteral("simetrico"), simetrico ? 1 : 0);

    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(113);
    Editor->Escreve(QStringLiteral("\rTeste de Sinais (desvios em torno da média): \r"));
    AplicaFonteCorpo(false);
    Editor->DefineEspacoDepois(28);
    const int L = LarguraTextoAtual(QStringLiteral("• Valor z (calculado) : "));
    Editor->DefineTabulacoes({L + LarguraTextoAtual(QStringLiteral("."))});
    linha(QStringLiteral("Valor z (calculado)"), L, NoRelatorio(z), true);
    Editor->Escreve(QStringLiteral(" \r"));
    linha(QStringLiteral("Valor z (crítico)"), L, NoRelatorio(zc), true);
    Editor->Escreve(QStringLiteral("  (para o nível de significância de "));
    EscreveValor(Destaque1, geral(alfa * 100));
    Editor->Escreve(QStringLiteral("%) \r"));
    Editor->DefineTabulacoes({});
    Editor->DefineEspacoDepois(0);
    // With a failed z the row above already shows the error text, and the conclusion is skipped,
    // since either answer would be unfounded.
    if (std::isfinite(z)) {
        Editor->DefineEspacoAntes(113);
        Editor->Escreve(QStringLiteral("Pelo teste de sinais, ao nível de significância de "));
        EscreveValor(Destaque1, geral(alfa * 100) + QLatin1Char('%'));
        // Not rejecting the hypothesis is the favourable result here: the residuals are taken as
        // symmetric about zero. The sentence on the standard follows the verdict and appears only
        // when the active criteria ask for it.
        if (simetrico) {
            Editor->Escreve(QStringLiteral(" não foi rejeitada a hipótese nula, indicando que os ") + Palavra +
                            QStringLiteral(" se distribuem simetricamente em torno de zero"));
            if (Estado().CriteriosAtivos.nseq) {
                Editor->Escreve(QStringLiteral(", em conformidade com o requisito definido em "));
                EscreveNomeDaNorma(Destaque3);
            }
        } else {
            Editor->Escreve(QStringLiteral(" foi rejeitada a hipótese nula, indicando que os ") + Palavra +
                            QStringLiteral(" não se distribuem simetricamente em torno de zero"));
            if (Estado().CriteriosAtivos.nseq) {
                Editor->Escreve(QStringLiteral(", em desacordo com o requisito definido em "));
                EscreveNomeDaNorma(Destaque3);
            }
        }
        Editor->Escreve(QStringLiteral(". \r"));
    }
    if (IncluirComentarios && ExplicaSinais && !EscritaCancelada()) {
        AplicaFonteComentarios(true);
        Editor->DefineEspacoAntes(113);
        Editor->Escreve(QStringLiteral("A hipótese nula (Ho) do teste de sinais afirma que a mediana dos ") + Palavra +
                        QStringLiteral(" é zero, significando que eles se distribuem simetricamente em torno de zero. "
                                       "Rejeitar Ho indica presença de tendência nos erros, enquanto não rejeitar "
                                       "sugere que não se pode afirmar existência de tal tendência. \r"));
        AplicaFonteCorpo(true);
    }
    Editor->DefineEspacoAntes(0);
}

// ---------------------------------------------------------------------------------------------------------------
// Durbin-Watson

TIL_AutoCorrelacao::TIL_AutoCorrelacao(tContextoDosItens& Contexto)
    : tItemTextoCalculado(Contexto, QStringLiteral("Teste de autocorrelação"), 31, CategoriaTexto, ModosI) {
    Artigo = QStringLiteral("o");
    Causas = CausaModelo | CausaSignificancias;
}

uint8_t TIL_AutoCorrelacao::SituacaoNaNorma() { return Estado().CriteriosAtivos.ndw ? 2 : 1; }

void TIL_AutoCorrelacao::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTextoCalculado::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    // This must come before EstatisticaDurbinWatson, which is a statistic of the residuals and
    // needs them to belong to the current sample.
    if (s->Residuos.Tamanho != n) s->CalculaResiduos();
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    // k includes the dependent variable, so 1 means that there is no regressor. The limits are
    // looked up with k - 1, which would be zero, so the item says that the test does not apply and
    // leaves before any figure is recorded.
    if (k == 1) {
        Editor->Escreve(QStringLiteral("Número de regressores: "));
        Editor->Escreve(QStringLiteral(" = "));
        EscreveValor(Destaque1, QStringLiteral("0"));
        Editor->Escreve(QStringLiteral(". \rNão é possível aplicar o teste de Durbin-Watson. \r\r"));
        LiberaQuebraParagrafo();
        EscreveAvisoValoresInvalidos();
        return;
    }
    const long double alfa = Estado().CriteriosAtivos.sdw;
    const long double DW = s->EstatisticaDurbinWatson();
    // The error flag is isolated as in the correlation item. If either limit fails both are
    // dropped, because the verdict needs the pair. The NAN then carries over to 4 - dL and 4 - dU,
    // and all four places show the error text.
    const uint8_t antes = ErroMatematico;
    ErroMatematico = 0;
    long double dL = LimiteInferiorDurbinWatson(n, k - 1, alfa);
    long double dU = LimiteSuperiorDurbinWatson(n, k - 1, alfa);
    if (ErroMatematico) dL = dU = NAN;
    ErroMatematico = antes;
    // This guard is essential: ConclusaoDurbinWatson answers 0 for a NAN, which would be reported
    // as absence of autocorrelation. The 0 given here when the values are missing is only a
    // filler, because the conclusion is recorded and written under the same guard.
    const bool calculavel = std::isfinite(DW) && std::isfinite(dL) && std::isfinite(dU);
    const int conclusao = calculavel ? ConclusaoDurbinWatson(DW, dL, dU) : 0;
    Anota(QStringLiteral("dw"), figura(DW));
    Anota(QStringLiteral("dl"), figura(dL));
    Anota(QStringLiteral("du"), figura(dU));
    if (calculavel) Anota(QStringLiteral("conclusao"), conclusao);

    const int ponto = LarguraTextoAtual(QStringLiteral("."));
    const int L = LarguraTextoAtual(QStringLiteral("• Estatística de Durbin-Watson (DW): ..."));
    Editor->DefineTabulacoes({L + 2 * ponto});
    Editor->DefineEspacoDepois(68);
    // Goes through Texto so that a NAN limit is registered and written as an error instead of
    // being formatted as a number.
    const auto fixo4 = [this](long double v) {
        return Texto(v, [](long double x) { return RealParaTextoFixo(4, x); });
    };
    const auto rotulo = [&](const QString& r) { Rotulo(QStringLiteral("• ") + r, L); };
    rotulo(QStringLiteral("Número de elementos da amostra: "));
    EscreveValor(Destaque1, QString::number(n));
    Editor->Escreve(QStringLiteral(" \r"));
    rotulo(QStringLiteral("Número de regressores: "));
    EscreveValor(Destaque1, QString::number(k - 1));
    Editor->Escreve(QStringLiteral(" \r"));
    rotulo(QStringLiteral("Estatística de Durbin-Watson (DW): "));
    EscreveValor(Destaque1, fixo4(DW));
    Editor->Escreve(QStringLiteral("  (nível de significância de "));
    EscreveValor(Destaque1, geral(alfa * 100));
    Editor->Escreve(QStringLiteral("%) "));
    Editor->DefineEspacoDepois(57);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(0);
    rotulo(QStringLiteral("Limite inferior (DL): "));
    EscreveValor(Destaque1, fixo4(dL));
    Editor->Escreve(QStringLiteral("  ( 4-DL = "));
    EscreveValor(Destaque1, fixo4(4 - dL));
    Editor->Escreve(QStringLiteral(") \r"));
    rotulo(QStringLiteral("Limite superior (DU): "));
    EscreveValor(Destaque1, fixo4(dU));
    Editor->Escreve(QStringLiteral("  ( 4-DU = "));
    EscreveValor(Destaque1, fixo4(4 - dU));
    Editor->Escreve(QStringLiteral(") \r"));
    LiberaQuebraParagrafo();
    Editor->DefineTabulacoes({});
    Editor->DefineEspacoAntes(85);

    if (calculavel) {
        if (conclusao == 2) {
            Editor->Escreve(QStringLiteral("Teste de Durbin-Watson "));
            EscreveValor(Destaque1, QStringLiteral("inconclusivo"));
            // The verdict 2 does not say which band was hit, so both are tested again. They are
            // two separate tests because the bands overlap when DU is above 2: with DL = 0.5, DU =
            // 2.5 and DW = 2, the value lies in 0.5 to 2.5 and also in 1.5 to 3.5, and both
            // phrases are written.
            if (dL < DW && DW < dU) Editor->Escreve(QStringLiteral(": DW tem valor entre DL e DU   (DL < DW < DU)"));
            if (4 - dU < DW && DW < 4 - dL)
                Editor->Escreve(QStringLiteral(": DW tem valor entre 4-DU e 4-DL   (4-DU < DW < 4-DL)"));
            Editor->Escreve(QStringLiteral(". \r"));
        } else {
            Editor->Escreve(QStringLiteral("Pelo teste de Durbin-Watson, "));
            if (conclusao == 1) {
                Editor->Escreve(QStringLiteral("há indícios de autocorrelação "));
                EscreveValor(Destaque1, QStringLiteral("positiva"));
                // A DW exactly on the limit counts as autocorrelation in ConclusaoDurbinWatson, so
                // the wording has to tell "igual a" from "menor que". The negative case does the
                // same with 4-DL.
                Editor->Escreve(QStringLiteral(" ( DW é ") +
                                (DW == dL ? QStringLiteral("igual a") : QStringLiteral("menor que")) +
                                QStringLiteral(" DL ). \r"));
            } else if (conclusao == -1) {
                Editor->Escreve(QStringLiteral("há indícios de autocorrelação "));
                EscreveValor(Destaque1, QStringLiteral("negativa"));
                Editor->Escreve(QStringLiteral(" ( DW ") +
                                (DW == 4 - dL ? QStringLiteral("igual a") : QStringLiteral("maior que")) +
                                QStringLiteral(" 4-DL ). \r"));
            } else {
                EscreveValor(Destaque1, QStringLiteral("não há"));
                Editor->Escreve(QStringLiteral(" autocorrelação ( DW tem valor entre DU e 4-DU ). "));
                if (Estado().CriteriosAtivos.ndw) {
                    Editor->DefineEspacoDepois(46);
                    Editor->Escreve(QStringLiteral("Nível de significância se enquadra em "));
                    EscreveNomeDaNorma(Destaque3);
                    Editor->Escreve(QStringLiteral(". "));
                }
                Editor->Escreve(QStringLiteral("\r"));
            }
        }
    }
    // The spacing is cleared whether or not a conclusion was written, since the branches above
    // leave different values behind.
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    if (Estado().CriteriosAtivos.ndw) {
        Editor->Escreve(QStringLiteral("Nível de significância para o teste de autocorrelação está de acordo com "));
        EscreveNomeDaNorma(Destaque3);
        Editor->Escreve(QStringLiteral(". \r"));
    }
    LiberaQuebraParagrafo();
    if (IncluirComentarios && !EscritaCancelada()) escreveComentarios();
    EscreveAvisoValoresInvalidos();
}

// Explains the decision rule and its main condition. The statistic compares each residual with the
// one before it, so its value depends on the order of the sample: shuffling the rows changes DW
// although the fitted model stays the same. The text goes where the editor already is, so this
// must be called right after the conclusion.
void TIL_AutoCorrelacao::escreveComentarios() {
    AplicaFonteComentarios(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(46);
    Editor->Escreve(QStringLiteral("No teste de Durbin-Watson, considera-se que: \r"
                                   "  • Há indícios de autocorrelação positiva se DW < DL; \r"
                                   "  • Há indícios de autocorrelação negativa se DW > 4 - DL; \r"
                                   "  • Não há autocorrelação se DW tem valores entre DU e 4-DU; \r"
                                   "  • Considera-se o teste de Durbin-Watson inconclusivo se \r"
                                   "    · DW tem valor entre DL e DU   ou \r"
                                   "    · DW tem valor entre 4-DU e 4-DL. \r"
                                   "\r"
                                   "A autocorrelação (ou autorregressão) só pode ser verificada se os elementos da "
                                   "amostra estiverem ordenados segundo um critério conhecido. Se os dados estiverem "
                                   "aleatoriamente dispostos na tabela de dados amostrais, o resultado (positivo ou "
                                   "negativo) não deve ser considerado. \r\r"));
    Editor->DefineEspacoDepois(0);
}
