/*
 * Writes the regression model of a report: a list of symbols when asked for, the regression
 * equation and the estimate function for the chosen statistics, and remarks on coefficients of
 * unusual size. The layout step reads the transformation of the dependent and corrects
 * contradictory options; the writing step relies on what it left, so layout has to come first.
 * Symbols, equations and remarks all read the same system, where index 1 is the dependent (its
 * coefficient slot holds the constant b0) and the other variables start at 2. At the end, one
 * table of keys drives copying, reading and saving of the boolean options.
 */
#include "report_items/core/ItemModeloRegressao.h"

#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "report_items/core/EstimativasDoAvaliando.h"
#include "spreadsheet/core/Qv_Variaveis.h"

#include <cmath>

namespace {


// Ratios of a coefficient to the largest value of the dependent that make it stand out.
constexpr long double Alto = 100000, MuitoAlto = 5000000, ExtremamenteAlto = 1e50L;
// The limits are nested and compared strictly, so a value past the outer one also passes the inner
// ones. With a largest dependent of 100000, a coefficient of 0.5 gives 5e-6: below Baixo, but not
// below MuitoBaixo.
constexpr long double Baixo = 0.00001L, MuitoBaixo = 2e-7L, ExtremamenteBaixo = 1e-50L;

// Transformation codes that bring in the closing remark about exponential transformations. It is
// asked of the dependent as well as of each variable in the model.
bool exponencial(uint8_t codigo) { return codigo == 2 || codigo == 3 || codigo == 9 || codigo == 10; }

// Anything up to 1 takes the singular. Callers pass endings to be joined to the word
// "coeficiente", which is why their plural form starts with "s".
QString plural(int n, const char* um, const char* varios) { return QString::fromUtf8(n > 1 ? varios : um); }

} // namespace

TIL_Modelo::TIL_Modelo(tContextoDosItens& Contexto)
    : tItemTexto(Contexto, QStringLiteral("Modelo da regressão"), TipoModelo, CategoriaTexto, ModosI) {
    Artigo = QStringLiteral("o");
    Causas = CausaTransformacoes | CausaModelo;
    Icone = 0;
}

// Sets the starting options, with the base class first so that this item's own values prevail.
// MostraEquacaoRegressao starts on here, while chavesModelo reads it as off when its key is
// missing; the other values agree with that table, and a change to one of them belongs in both
// places.
void TIL_Modelo::DefineOpcoesPadrao() {
    tItemTexto::DefineOpcoesPadrao();
    DestacaVariaveis = true;
    DestacaCoeficientes = DestacaFuncoes = CoeficientesSimbolicos = VariaveisSimbolicas = false;
    MostraFuncaoEstimativa = EstimativaMediana = true;
    EstimativaMedia = EstimativaModa = false;
    MostraEquacaoRegressao = RegressaoMediana = true;
    RegressaoMedia = RegressaoModa = false;
    SemNotacaoCientifica = SemLimiteDecimais = CompletaDecimais = false;
    PontosDeMilhar = true;
    ProdutoDeExponenciais = false;
    NumeroDeDecimais = 4;
}

// Makes one statistic the only choice for both the regression equation and the estimate function.
// A value that is none of the three clears all six flags, and the next CalculaLayout then falls
// back to the median for each section shown.
bool TIL_Modelo::DefineEstimativaDoItem(int Estimativa) {
    EstimativaMediana = RegressaoMediana = Estimativa == EstatisticaMediana;
    EstimativaMedia = RegressaoMedia = Estimativa == EstatisticaMedia;
    EstimativaModa = RegressaoModa = Estimativa == EstatisticaModa;
    return true;
}

// Derives the dependent's state from its transformation code and repairs option sets that would
// leave a section without a statistic. When the data are not processed it returns early, and the
// flags of the previous layout stay as they were.
void TIL_Modelo::CalculaLayout() {
    if (AvisaDadosNaoProcessados(false)) return;
    tItemTexto::CalculaLayout();
    const uint8_t codigo = sistema()->Modelo.Transformacoes[1];
    DependenteNaoTransformada = codigo == 1;
    // With an untransformed dependent a single section is written, and it follows the Regressao
    // flags. This has to come before the median fallback below, which tests
    // MostraEquacaoRegressao.
    if (DependenteNaoTransformada) MostraEquacaoRegressao = true;
    // EscreveEquacaoEstimativa needs this flag to allow the product of exponentials.
    DependenteLogaritmica = codigo == 2;
    if (MostraFuncaoEstimativa && !algumaEstimativa()) EstimativaMediana = true;
    if (MostraEquacaoRegressao && !algumaRegressao()) RegressaoMediana = true;
}

// Formats with the same limit of 30 and the same options that are passed to the equation writers,
// so a coefficient in the symbol list follows the settings used in the equations.
QString TIL_Modelo::numero(long double Valor) const {
    QString t;
    FormataNumeroComOpcoes(Valor, 30, NumeroDeDecimais, PontosDeMilhar, CompletaDecimais, SemLimiteDecimais,
                           SemNotacaoCientifica, t);
    return t;
}

// Writes the whole item: symbol list, equations, then remarks. The order matters because the
// equations run under a temporary line height that has to be undone before the remarks are
// written.
void TIL_Modelo::EscreveConteudo(int Argumento) {
    tItemTexto::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada()) return;
    // With both sections switched off there would be no equation to show, so the regression
    // equation is turned on. The option itself changes, not just this one writing.
    if (!MostraFuncaoEstimativa && !MostraEquacaoRegressao) MostraEquacaoRegressao = true;
    if (AvisaDadosNaoProcessados(true)) return;
    TSistema* s = sistema();
    Editor->Escreve(QStringLiteral("\r"));
    const uint8_t dependente = s->Modelo.Transformacoes[1];
    // Code 0 means the dependent has no transformation set, so there is no equation to write; the
    // remarks and the invalid-values notice below are still reached.
    if (dependente != 0) {
        Editor->VaiParaMarcador(Codigo + SufixoConteudo);
        AplicaFonteCorpo(true);
        Editor->Escreve(QStringLiteral("\r"));

        // Works out tab stops, in twips (567 are about 1 cm), before any symbol is written; -1
        // marks a stop that is not used. The label width is measured in the body font, the numbers
        // in the font they will really have.
        if (VariaveisSimbolicas || CoeficientesSimbolicos) {
            const tRegistroFonte& numeros = DestacaCoeficientes ? FormatoDestaques : FormatoDoCorpo;
            const int rotulo = LarguraTextoTwips(QStringLiteral("Variável dependente: ["), FormatoDoCorpo);
            int t1 = 283, t2 = -1, t3 = -1;
            if (VariaveisSimbolicas && CoeficientesSimbolicos) {
                t2 = 283;
                // The coefficient column is sized with a long sample number, plus a gap of about 1
                // cm, so that the variable column starts clear of it.
                t3 = 283 + LarguraTextoTwips(QStringLiteral("b0 = "), numeros) +
                     LarguraTextoTwips(numero(8.8888e222L), numeros) + 567;
                // Places the dependent's label so that it ends where the variable column starts.
                // With "b0 = " 400 wide, the sample number 1500 and the label 2000, t3 is 283 +
                // 400 + 1500 + 567 = 2750 and t1 is 750, which puts Y roughly above V1.
                t1 = t3 - rotulo;
            } else if (VariaveisSimbolicas) {
                // Without coefficients the label starts at the first stop and the variables line
                // up after it: a label 2000 wide gives stops at 283 and 2283.
                t2 = 283 + rotulo;
            }
            escreveSimbolos(t1, t2, t3);
        }

        // The equations stand on paragraphs of an exact height, so that superscripts do not open the lines;
        // the body's own spacing comes back afterwards.
        const int32_t entrelinha = EntrelinhaCorpo;
        Editor->DefineEspacoAntes(0);
        DefineTabulacoes(Editor, {});
        // The member itself is changed, not only the editor's state, and it is put back after the
        // equations. A return added in between would leave the item with this line height.
        EntrelinhaCorpo = -320;
        AplicaFonteSubtitulo();
        // Numbers 0 to 2 are the regression equation by median, mean and mode; 3 to 5 are the
        // estimate function in the same order.
        auto escreve = [this](int e) {
            EscreveEquacaoEstimativa(e);
            LiberaQuebraParagrafo();
        };
        // When the dependent is not transformed, the regression equation already gives the
        // estimate, so one section serves for both and the Estimativa flags are not consulted.
        if (dependente == 1) {
            Editor->DefineEspacoDepois(113);
            Editor->Escreve(QStringLiteral("Função estimativa (equação da regressão)\r"));
            if (RegressaoMediana || !algumaRegressao()) escreve(0);
            if (RegressaoMedia) escreve(1);
            if (RegressaoModa) escreve(2);
        } else {
            // The second half covers the case where no statistic at all is chosen: the regression
            // equation is then written by the median, so the item still shows one equation.
            if ((MostraEquacaoRegressao && algumaRegressao()) || (!algumaRegressao() && !algumaEstimativa())) {
                Editor->DefineEspacoAntes(113);
                Editor->DefineEspacoDepois(85);
                Editor->Escreve(QStringLiteral("Equação da regressão\r"));
                Editor->DefineEspacoAntes(0);
                if (RegressaoMediana || !algumaRegressao()) escreve(0);
                if (RegressaoMedia) escreve(1);
                if (RegressaoModa) escreve(2);
            }
            if (MostraFuncaoEstimativa && algumaEstimativa()) {
                // The equations above leave the body font active, so the subtitle font has to be
                // applied again before this heading.
                AplicaFonteSubtitulo();
                Editor->DefineEspacoAntes(113);
                Editor->DefineEspacoDepois(85);
                Editor->Escreve(QStringLiteral("Função estimativa\r"));
                Editor->DefineEspacoAntes(0);
                if (EstimativaMediana) escreve(3);
                if (EstimativaMedia) escreve(4);
                if (EstimativaModa) escreve(5);
            }
        }
        Editor->DefineEspacoAntes(0);
        Editor->DefineEspacoDepois(0);
        // Puts back the saved line height and hands it to the editor as well; without this the
        // remarks would keep the fixed height of the equations.
        EntrelinhaCorpo = entrelinha;
        Editor->DefineEntrelinha(EntrelinhaCorpo);
        AplicaFonteCorpo(false);
    }
    if (IncluirComentarios && !EscritaCancelada()) escreveComentarios();
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    EscreveAvisoValoresInvalidos();
}

// Lists what Y, V1, V2... and b0, b1, b2... stand for. The stops come from EscreveConteudo, and t1
// is greater than t2 when the coefficient column lies to the left of the dependent's label or when
// t2 is absent.
void TIL_Modelo::escreveSimbolos(int t1, int t2, int t3) {
    TSistema* s = sistema();
    // EscreveTermoB0 reads these two to choose its tabs, so they must be set before the b0 lines
    // are written.
    tab1_ = t1;
    tab2_ = t2;
    AplicaFonteCorpo(false);
    Editor->DefineEspacoAntes(46);
    Editor->DefineEspacoDepois(46);
    Editor->Escreve((VariaveisSimbolicas ? QStringLiteral("Variáveis ") +
                                               (CoeficientesSimbolicos ? QStringLiteral("e coeficientes ") : QString())
                                         : QStringLiteral("Coeficientes ")) +
                    QStringLiteral("usadas no modelo: \r"));
    QList<int> tabs{t1};
    if (t2 != -1) tabs << t2;
    if (t3 != -1) tabs << t3;
    DefineTabulacoes(Editor, tabs);
    if (VariaveisSimbolicas) {
        // If t2 lies before t1, one tab would stop at the coefficient column; the second one
        // carries the label on to t1.
        Editor->Escreve(t1 > t2 ? QStringLiteral("\t\t") : QStringLiteral("\t"));
        Editor->Escreve(QStringLiteral(" Variável dependente: "));
        EscreveValor(DestacaVariaveis, QStringLiteral("Y"));
        Editor->Escreve(QStringLiteral(" = "));
        // Row 0 of the grid holds the column titles; the system's own name for the variable is
        // used only when there is no grid.
        EscreveValor(DestacaVariaveis,
                     s->Grade ? s->Grade->TextoDaCelula(s->ColunaDaVariavel(1), 0) : s->NomeDaVariavel(1));
        Editor->Escreve(QStringLiteral("\r"));
    }
    if (CoeficientesSimbolicos) {
        // The constant differs by statistic: the median uses b0 as it is, while mean and mode add
        // their shift. A statistic gets a line if either section uses it, and its name is left out
        // when it is the only one. RegressaoMediana with EstimativaMedia, for example, gives two
        // named lines.
        const long double b0 = s->Modelo.Coeficientes[1];
        if (RegressaoMediana || EstimativaMediana)
            EscreveTermoB0(!RegressaoMedia && !EstimativaMedia && !RegressaoModa && !EstimativaModa
                               ? QString()
                               : QStringLiteral("mediana"),
                           b0);
        if (RegressaoMedia || EstimativaMedia)
            EscreveTermoB0(!RegressaoMediana && !EstimativaMediana && !RegressaoModa && !EstimativaModa
                               ? QString()
                               : QStringLiteral("média"),
                           b0 + s->DeslocamentoDaEstimativa(1));
        if (RegressaoModa || EstimativaModa)
            EscreveTermoB0(!RegressaoMediana && !EstimativaMediana && !RegressaoMedia && !EstimativaMedia
                               ? QString()
                               : QStringLiteral("moda"),
                           b0 + s->DeslocamentoDaEstimativa(2));
    }
    AplicaFonteCorpo(false);
    // Numbers only the variables that are in the model, so the symbols have no gaps: if variable 3
    // has code 0, variables 2 and 4 become b1/V1 and b2/V2.
    int n = 1;
    for (int i = 2; i <= s->NumeroDeVariaveis && i <= MaximoDeColunas; ++i) {
        if (s->Modelo.Transformacoes[i] == 0) continue;
        if (CoeficientesSimbolicos) {
            Editor->Escreve(t1 > t2 ? QStringLiteral("\t") : QStringLiteral("\t\t"));
            EscreveValor(DestacaCoeficientes, QStringLiteral("b") + QString::number(n));
            Editor->Escreve(QStringLiteral(" = "));
            EscreveValor(DestacaCoeficientes, numero(std::fabs(s->Modelo.Coeficientes[i])));
        }
        if (VariaveisSimbolicas) {
            Editor->Escreve(t3 > 0 ? QStringLiteral("\t") : QStringLiteral("\t\t"));
            EscreveValor(DestacaVariaveis, QStringLiteral("V") + QString::number(n));
            Editor->Escreve(QStringLiteral(" = "));
            EscreveValor(DestacaVariaveis,
                         s->Grade ? s->Grade->TextoDaCelula(s->ColunaDaVariavel(i), 0) : s->NomeDaVariavel(i));
        }
        Editor->Escreve(QStringLiteral("\r"));
        ++n;
    }
}

// Writes one b0 line of the symbol list, with the statistic's name after it unless Nome is empty.
// It depends on the stops that escreveSimbolos has just stored.
void TIL_Modelo::EscreveTermoB0(const QString& Nome, long double Valor) {
    Editor->Escreve(tab1_ > tab2_ ? QStringLiteral("\t") : QStringLiteral("\t\t"));
    EscreveValor(DestacaCoeficientes, QStringLiteral("b0"));
    Editor->Escreve(QStringLiteral(" = "));
    // The equations write b0's sign before the symbol ("-b0"), from this same value, as they do for b1, b2...:
    // the list gives its size only, or a negative b0 would be negated twice.
    EscreveValor(DestacaCoeficientes, numero(std::fabs(Valor)));
    Editor->Escreve(Nome.isEmpty() ? QStringLiteral("\r")
                                   : QStringLiteral("\t (para estimativa pela ") + Nome + QStringLiteral(")\r"));
}

// Writes the heading and one equation for a number from 0 to 5. The remainder by 3 gives the
// statistic and a value of 3 or more selects the estimate function: 4 is the estimate function by
// the mean.
void TIL_Modelo::EscreveEquacaoEstimativa(int Estimativa) {
    TSistema* s = sistema();
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(28);
    Editor->DefineEspacoAntes(85);
    const int estatistica = Estimativa % 3;
    Editor->Escreve(estatistica == 0   ? QStringLiteral("Estimativa pela mediana:\r")
                    : estatistica == 1 ? QStringLiteral("Estimativa pela média:\r")
                                       : QStringLiteral("Estimativa pela moda:\r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    // For mean and mode this is the same shift that the symbol list adds to b0, so list and
    // equation must go on taking it from the same call.
    const long double constante = s->DeslocamentoDaEstimativa(estatistica);
    const tRegistroModelo modelo = ModeloDoSistema(*s);
    // The product form applies only to the estimate function, and only when the last layout found
    // a logarithmic dependent. In other cases the option is ignored and the general form below is
    // written.
    if (Estimativa >= 3 && ProdutoDeExponenciais && DependenteLogaritmica) {
        tOpcoesExponencial g;
        g.G1 = VariaveisSimbolicas;
        g.G2 = CoeficientesSimbolicos;
        g.G3 = DestacaVariaveis;
        g.G4 = DestacaCoeficientes;
        g.G5 = DestacaFuncoes;
        g.G6 = true;
        EscreveEquacaoRegressaoExponencial(0, this, modelo, constante, 30, NumeroDeDecimais, CompletaDecimais,
                                           PontosDeMilhar, SemLimiteDecimais, SemNotacaoCientifica, g);
        return;
    }
    tOpcoesEquacao f;
    f.F1 = Estimativa >= 3;
    f.F2 = VariaveisSimbolicas;
    f.F3 = CoeficientesSimbolicos;
    f.F4 = DestacaVariaveis;
    f.F5 = DestacaCoeficientes;
    f.F6 = DestacaFuncoes;
    f.F7 = true;
    EscreveEquacaoRegressao(0, this, modelo, constante, 30, NumeroDeDecimais, CompletaDecimais, PontosDeMilhar,
                            SemLimiteDecimais, SemNotacaoCientifica, f);
}

// Compares the size of each coefficient with the largest value of the dependent, counts those that
// stand out and builds the remarks in one string, written at the end. The counts decide number,
// degree and strength of each sentence.
void TIL_Modelo::escreveComentarios() {
    TSistema* s = sistema();
    if (!s || s->NumeroDeVariaveis < 1) return;
    // The largest value of the dependent over the elements in use; a cell that does not convert is no value.
    bool achou = false;
    long double maior = 0;
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i) {
        const long double v = s->Dados(s->ColunaDaVariavel(1), s->LinhasUsadas[i]);
        if (v == ValorInvalido || !std::isfinite(v)) continue;
        // The first valid value is taken whatever its sign, so an all-negative sample does not
        // keep the initial 0: from -5 and -3 the result is -3, and Y becomes 3.
        if (!achou || v > maior) maior = v;
        achou = true;
    }
    const long double Y = std::fabs(maior);
    const long double b0 = std::fabs(s->Modelo.Coeficientes[1]);
    // A dependent whose largest value is 0 leaves no ratio: b0 then counts as the coefficients do, very high
    // when it is not 0, instead of stopping the whole report.
    const long double r0 = Y > 0 ? b0 / Y : (b0 > Y ? ValorGrande : 0);
    // For b0 only high values are remarked on. With b0 = 2e7 and Y = 100 the ratio is 2e5: high,
    // but not very high.
    const bool b0Alto = r0 > Alto, b0MuitoAlto = r0 > MuitoAlto;

    // Each count includes the more extreme ones. Ratios of 2e5, 6e6 and 1e51 give 3 high, 2 very
    // high and 1 extremely high, and the sentences below rely on this when they say "dos quais".
    int altos = 0, muitoAltos = 0, extremamenteAltos = 0, baixos = 0, muitoBaixos = 0, extremamenteBaixos = 0;
    bool exp = exponencial(s->Modelo.Transformacoes[1]);
    for (int i = 2; i <= s->NumeroDeVariaveis && i <= MaximoDeColunas; ++i) {
        const uint8_t codigo = s->Modelo.Transformacoes[i];
        // Code 0 marks a variable left out of the model; its coefficient must not be counted.
        if (codigo == 0) continue;
        if (exponencial(codigo)) exp = true;
        const long double b = std::fabs(s->Modelo.Coeficientes[i]);
        const long double r = Y > 0 ? b / Y : ValorGrande;
        if (!(Y > 0) || !std::isfinite(r)) {
            (b > Y ? muitoAltos : muitoBaixos)++;
            continue;
        }
        if (r > Alto) ++altos;
        if (r > MuitoAlto) ++muitoAltos;
        if (r > ExtremamenteAlto) ++extremamenteAltos;
        // A coefficient of exactly 0 gives a ratio of 0 and enters all three low counts.
        if (r < Baixo) ++baixos;
        if (r < MuitoBaixo) ++muitoBaixos;
        if (r < ExtremamenteBaixo) ++extremamenteBaixos;
    }

    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineEspacoDepois(68);
    auto n = [](int v) { return QString::number(v); };
    // The stronger degree wins, since an extreme coefficient is also counted as a very high or
    // very low one. The result carries its own spaces and is a single space when there is no
    // degree to name.
    auto grau = [](int extremos, int muitos) {
        return extremos > 0 ? QStringLiteral(" extremamente ")
               : muitos > 0 ? QStringLiteral(" muito ")
                            : QStringLiteral(" ");
    };
    QString t;
    if (b0Alto || altos > 0) {
        if (b0Alto)
            t += QStringLiteral("O coeficiente independente parece ter valor ") +
                 (b0MuitoAlto ? QStringLiteral("muito ") : QString()) + QStringLiteral("alto. \r");
        if (altos == 1) {
            t += QStringLiteral("Há um coeficiente de variável com valor ") + grau(extremamenteAltos, muitoAltos) +
                 QStringLiteral("alto. \r");
        } else if (altos > 1) {
            t += QStringLiteral("Há ") + n(altos) + QStringLiteral(" coeficientes com valores ") +
                 (muitoAltos == 0 ? QStringLiteral("aparentemente ") : QString()) + QStringLiteral("altos");
            // If all the very high ones are also extremely high, only the extreme degree is
            // mentioned, as naming both would count the same coefficients twice. With 3 high, 2
            // very high and 2 extreme, the text says that 2 of the 3 are extremely high.
            if (muitoAltos > 0 && muitoAltos == extremamenteAltos) {
                t += QStringLiteral(", dos quais ") + n(muitoAltos) + QStringLiteral(" coeficiente") +
                     plural(muitoAltos, " é extremamente alto", "s são extremamente altos") + QStringLiteral(". \r");
            } else if (muitoAltos > 0) {
                t += QStringLiteral(", dos quais ") + n(muitoAltos) + QStringLiteral(" coeficiente") +
                     plural(muitoAltos, " tem valor muito alto", "s têm valores muito altos");
                if (extremamenteAltos > 0)
                    t += QStringLiteral(" e ") + n(extremamenteAltos) + QStringLiteral(" coeficiente") +
                         plural(extremamenteAltos, " tem valor extremamente alto", "s têm valores extremamente altos");
                t += QStringLiteral(". \r");
            } else {
                t += QStringLiteral(". \r");
            }
        }
    }
    // Follows the same scheme as the high coefficients: one is described directly, several are
    // counted and then broken down by degree.
    if (baixos == 1) {
        t += QStringLiteral("Há um coeficiente de variável com valor") + grau(extremamenteBaixos, muitoBaixos) +
             QStringLiteral("baixo. \r");
    } else if (baixos > 1) {
        t += QStringLiteral("Há ") + n(baixos) + QStringLiteral(" coeficientes com valores ") +
             (muitoBaixos == 0 ? QStringLiteral("aparentemente ") : QString()) + QStringLiteral("baixos");
        if (muitoBaixos > 0 && muitoBaixos == extremamenteBaixos) {
            t += QStringLiteral(", dos quais ") + n(muitoBaixos) + QStringLiteral(" coeficiente") +
                 plural(muitoBaixos, " é ", "s são ") + QStringLiteral("extremamente baixo") +
                 (muitoBaixos > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(". \r");
        } else if (muitoBaixos > 0) {
            t += QStringLiteral(", dos quais ") + n(muitoBaixos) + QStringLiteral(" coeficiente") +
                 plural(muitoBaixos, " tem valor muito baixo", "s têm valores muito baixos");
            if (extremamenteBaixos > 0)
                t += QStringLiteral(" e ") + n(extremamenteBaixos) + QStringLiteral(" coeficiente") +
                     plural(extremamenteBaixos, " tem valor extremamente baixo", "s têm valores extremamente baixos");
            t += QStringLiteral(". \r");
        } else {
            t += QStringLiteral(". \r");
        }
    }
    // Ending shared by the high and low verdicts. It starts with " que", so the text before it has
    // to stop at "sinal forte de", "sugerem" or "podem indicar".
    const QString inviavel =
        QStringLiteral(" que o modelo é matematicamente viável, mas talvez não seja adequado como instrumento de "
                       "avaliação. \r");
    // The wording grows firmer with the worst degree found: "podem indicar" for high, "sugerem"
    // for very high, "sinal forte" for extremely high.
    if (altos > 0) {
        if (extremamenteAltos > 0)
            t += QStringLiteral("Coeficientes com valores extremamente altos são sinal forte de");
        else
            t += QStringLiteral("Coeficientes com valores") +
                 (muitoAltos > 0 ? QStringLiteral(" muito ") : QStringLiteral(" ")) + QStringLiteral("altos ") +
                 (muitoAltos > 0 ? QStringLiteral("sugerem") : QStringLiteral("podem indicar"));
        t += inviavel;
    }
    if (baixos > 0) {
        if (extremamenteBaixos > 0)
            t += QStringLiteral("Coeficientes com valores extremamente baixos ") +
                 (altos > 0 ? QStringLiteral("também ") : QString()) + QStringLiteral("são sinal forte de");
        else
            t += QStringLiteral("Coeficientes com valores ") +
                 (muitoBaixos > 0 ? QStringLiteral("muito ") : QString()) + QStringLiteral("baixos ") +
                 (altos > 0 ? QStringLiteral("também ") : QString()) +
                 (muitoAltos > 0 || muitoBaixos > 0 ? QStringLiteral("sugerem") : QStringLiteral("podem indicar"));
        // When the high coefficients have already received the full verdict, the low ones only
        // refer back to it, so the long ending appears once.
        if (altos > 0)
            t += QStringLiteral(" problemas no modelo tanto quanto os coeficientes") +
                 (muitoAltos > 0 ? QStringLiteral(" muito ") : QStringLiteral(" ")) + QStringLiteral("altos. \r");
        else
            t += inviavel;
    }
    Editor->Escreve(t);
    // A high b0 alone does not lead to this advice; at least one variable's coefficient has to be
    // counted as high or low.
    if (altos > 0 || baixos > 0) {
        Editor->Escreve(QStringLiteral("Recomenda-se analisar os dados da amostra e as transformações aplicadas para "
                                       "verificar se o modelo faz sentido. \r"));
        if (exp)
            EscreveTexto(QStringLiteral(
                "Transformações exponenciais ( e \u00AF\u00A8x\u00AC, Ln(x) e suas funções inversas ) devem ser usadas "
                "com critério porque podem produzir modelos com coeficientes de valor alto (ou baixo, próximo de "
                "zero), o que pode indicar que o modelo deve ser revisto. \r"));
    }
}

// ---- settings

namespace {
// Ties a settings key to the option it stores through a pointer to member. The options named here
// must stay public, since the table lies outside the class.
struct ChaveModelo {
    const char* chave;
    bool TIL_Modelo::*campo;
    bool padrao; // when the key is missing
};
// A new boolean option needs one row here to be copied, read and saved. Renaming a key makes
// reports already saved fall back to the default in its row.
const ChaveModelo chavesModelo[] = {
    {"MDVR", &TIL_Modelo::DestacaVariaveis, true},        {"MDCF", &TIL_Modelo::DestacaCoeficientes, false},
    {"MDFT", &TIL_Modelo::DestacaFuncoes, false},         {"MCFS", &TIL_Modelo::CoeficientesSimbolicos, false},
    {"MVRS", &TIL_Modelo::VariaveisSimbolicas, false},    {"MDNT", &TIL_Modelo::MostraFuncaoEstimativa, true},
    {"MDTT", &TIL_Modelo::MostraEquacaoRegressao, false}, {"MDEM", &TIL_Modelo::EstimativaMediana, true},
    {"MDEA", &TIL_Modelo::EstimativaMedia, false},        {"MDED", &TIL_Modelo::EstimativaModa, false},
    {"MDRM", &TIL_Modelo::RegressaoMediana, true},        {"MDRA", &TIL_Modelo::RegressaoMedia, false},
    {"MDRD", &TIL_Modelo::RegressaoModa, false},          {"MDCC", &TIL_Modelo::SemNotacaoCientifica, false},
    {"MDMD", &TIL_Modelo::SemLimiteDecimais, false},      {"MDCZ", &TIL_Modelo::CompletaDecimais, false},
    {"MDPM", &TIL_Modelo::PontosDeMilhar, true},          {"MDEE", &TIL_Modelo::ProdutoDeExponenciais, false},
};
} // namespace

// Copies the base settings and, if the other item is also a TIL_Modelo, its options.
// AplicaSomenteAparencia is passed to the base class only; the options below are copied whatever
// its value.
void TIL_Modelo::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* o = dynamic_cast<const TIL_Modelo*>(&Outro);
    if (!o) return;
    for (const ChaveModelo& c : chavesModelo) this->*c.campo = o->*c.campo;
    // Not a boolean, so it is outside the table and has to be handled by hand here and in the
    // reading and saving methods.
    NumeroDeDecimais = o->NumeroDeDecimais;
    DependenteNaoTransformada = o->DependenteNaoTransformada;
    ItemAssociado = o->ItemAssociado;
}

// Without a section or a settings file the options keep their current values; with them, each
// missing key takes the default of its row, not the current value.
void TIL_Modelo::LeConfiguracoes() {
    tItemTexto::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    for (const ChaveModelo& c : chavesModelo)
        this->*c.campo = IniRelatorio->ReadBool(s, QLatin1String(c.chave), c.padrao);
    NumeroDeDecimais = IniRelatorio->ReadInteger(s, QStringLiteral("MDND"), 4);
}

// Saves through the same table that LeConfiguracoes reads, so the keys of both sides match; MDND
// is the one key written out in both methods.
void TIL_Modelo::GravaConfiguracoes() {
    tItemTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    for (const ChaveModelo& c : chavesModelo) IniRelatorio->WriteBool(s, QLatin1String(c.chave), this->*c.campo);
    IniRelatorio->WriteInteger(s, QStringLiteral("MDND"), NumeroDeDecimais);
}
