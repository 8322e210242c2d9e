/*
 * Builds four kinds of report chart from the fitted system: bars of the coefficient of variation
 * per variable, a histogram of residuals under a normal curve, their cumulative percentages, and a
 * plot of normalised residuals with outlier limits. The layout pass works out ranges, curve
 * parameters and counts and leaves them in members, in the shared state or in the chart's scales.
 * The writing pass reads them back, so it has to come second; the cumulative chart is the
 * exception and sets its range while writing. The items draw on the one chart reached through the
 * context, then insert the result into the report.
 */
#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "report_items/core/FigurasDosItens.h"
#include "report_items/core/ItensEstatisticaBasica.h"
#include "report_items/core/ItensGraficos.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {


// Ceiling for a bar length and for the top of the automatic scale. The 1e308 that marks an
// undefined coefficient is cut down to this value before it is drawn, labelled or recorded.
constexpr long double MaiorBarra = 2147483647.0L;

// Tab stops of the paragraph at the cursor, each with its own alignment.
void tabulacoes(TEditorLaudo* Editor, const QList<QPair<int, QTextOption::TabType>>& Paradas) {
    // The list built here replaces the paragraph's whole set of stops, so an empty Paradas clears
    // them. Callers give absolute positions in twips, measured from the same origin, not distances
    // between stops.
    QList<QTextOption::Tab> t;
    for (const auto& [twips, tipo] : Paradas) t.append(QTextOption::Tab(TwipsParaPixels(twips), tipo));
    QTextCursor& c = Editor->Cursor();
    // Starting from the current block format keeps the paragraph's spacing and other properties; a
    // fresh format would reset them along with the tabs.
    QTextBlockFormat f = c.blockFormat();
    f.setTabPositions(t);
    c.setBlockFormat(f);
}

// An automatic scale keeps the range it drew in its format, as the scatter charts do: the dialog shows it and a
// scale made fixed starts from it instead of the format's open limits.
void guardaFaixaDesenhada(tEixoGrafico& Eixo, long double Minimo, long double Maximo) {
    Eixo.Minimo = Eixo.MinimoAutomatico = Minimo;
    Eixo.Maximo = Eixo.MaximoAutomatico = Maximo;
}

// Turns the output-parameter form of RotuloSemCasas into a value, so a label can be joined to
// other text within one expression.
QString semCasas(long double v) {
    QString t;
    RotuloSemCasas(t, v);
    return t;
}

} // namespace

// Gives the vertical step of the class charts as a whole number, because their labels show no
// decimals. A maximum of 100 in 8 divisions is 12.5, which the default rounding mode takes to the
// even 12; 3 in 10 divisions rounds to 0 and becomes 1. Fewer than one division makes the whole
// height a single step.
long double PassoDasClasses(long double Maximo, int Divisoes) {
    const long double p = std::nearbyintl(Divisoes < 1 ? Maximo : Maximo / Divisoes);
    // A zero or non-finite step could not advance along the axis, so 1 replaces it.
    if (!std::isfinite(p) || p == 0) return 1;
    return p;
}

// ---------------------------------------------------------------------------------------------------------------
// 44 and 45: coefficients of variation

TIL_GraficoDistrVariaveis::TIL_GraficoDistrVariaveis(tContextoDosItens& Contexto)
    : TIL_GraficoDistrVariaveis(Contexto, QStringLiteral("Distribuição das variáveis"), TipoGraficoDistrVariaveis) {}

// Shared by both variants: the derived class passes its own title and type here and keeps the
// remaining settings, apart from those it assigns again in its own body.
TIL_GraficoDistrVariaveis::TIL_GraficoDistrVariaveis(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo)
    : tItemGrafico(Contexto, Titulo, Tipo, CategoriaGrafico, 3, ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaModelo;
    Icone = 2;
}

void TIL_GraficoDistrVariaveis::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Variação (%)"); }
void TIL_GraficoDistrVariaveis::TituloEixoY(QString& Texto) { Texto = QStringLiteral("Variáveis"); }

// Without a system the mean is 0, which CoeficienteDaVariavel then treats as an undefined
// coefficient instead of dividing by it.
long double TIL_GraficoDistrVariaveis::Media(int Variavel) const {
    const TSistema* s = sistema();
    return s ? s->Media(Variavel) : 0;
}
long double TIL_GraficoDistrVariaveis::DesvioPadrao(int Variavel) const {
    const TSistema* s = sistema();
    return s ? s->DesvioPadrao(Variavel) : 0;
}

// The deviation as a percentage of the mean, without its sign: a mean of -50 with a deviation of
// 10 gives 20. Where the ratio has no finite value the result is 1e308, a finite marker that still
// compares correctly when the maximum is sought.
long double TIL_GraficoDistrVariaveis::CoeficienteDaVariavel(int Variavel) const {
    const long double m = Media(Variavel);
    if (m == 0 || !std::isfinite(m)) return 1e308L;
    const long double cv = std::fabs(DesvioPadrao(Variavel) * 100 / m);
    return std::isfinite(cv) ? cv : 1e308L;
}

void TIL_GraficoDistrVariaveis::CalculaLayout() {
    tItemGrafico::CalculaLayout();
    // The system is dereferenced without a test below, so this exit has to stay ahead of that
    // code.
    if (AvisaDadosNaoProcessados(false)) return;
    const TSistema* s = sistema();
    const int k = s->NumeroDeVariaveis;
    tEixoGrafico& x = FormatoAtual->EixoX;
    // Bit 0 of Modo marks a scale fixed by the user. Its limits are then taken as they are, and
    // the format is left untouched.
    if (x.Modo & 1) {
        MinimoEscala = x.Minimo;
        MaximoEscala = x.Maximo;
    } else {
        MinimoEscala = 0;
        MaximoEscala = 0;
        for (int v = 1; v <= k; ++v) MaximoEscala = std::max(MaximoEscala, CoeficienteDaVariavel(v));
        // Goes up to the next multiple of ten strictly above the largest coefficient, so the
        // longest bar never touches the edge: 37.4 gives 40, and 40 itself gives 50. A maximum
        // beyond the ceiling, such as the 1e308 marker, gives the ceiling.
        MaximoEscala = MaximoEscala <= MaiorBarra ? (std::trunc(MaximoEscala / 10) + 1) * 10 : MaiorBarra;
        guardaFaixaDesenhada(x, MinimoEscala, MaximoEscala);
    }
    // DesenhaBarras takes its loop bounds from this shared range, so it has to be set before any
    // bar is drawn.
    Contexto.EstadoDosEixos.PrimeiraVariavel = 1;
    Contexto.EstadoDosEixos.UltimaVariavel = k;
    TAChart& chart = Contexto.Chart();
    // Variable v sits at height v, and the axis runs from 0 to k + 1, which leaves a free margin
    // below the first bar and above the last.
    chart.DefineEscalas(MinimoEscala, 0, MaximoEscala, k + 1);
    // Zero divisions is corrected in the format itself, because the step below divides by this
    // field and not by the clamped copy given to the chart. A maximum of 40 in 8 divisions gives a
    // step of 5.
    if (x.Divisoes == 0) x.Divisoes = 1;
    chart.EscalaX.FormataRotulo = RotuloSemCasas;
    chart.EscalaX.Divisoes = uint16_t(std::clamp<int32_t>(x.Divisoes, 1, 40));
    chart.EscalaX.Passo = MaximoEscala / x.Divisoes;
    chart.EscalaX.Automatica = true;
    chart.EscalaX.MostraGrade = true;
    // Either formatter captures this item, so the item must stay alive for as long as the chart
    // may still call it to label the axis.
    if (NomesTransformados())
        chart.EscalaY.FormataRotulo = [this](QString& t, long double v) { NomeTransformadoNoEixo(t, v); };
    else
        chart.EscalaY.FormataRotulo = [this](QString& t, long double v) { NomeDaVariavelNoEixo(t, v); };
    chart.EscalaY.Passo = 1;
    chart.EscalaY.Automatica = false;
    chart.EscalaY.MostraGrade = false;
    chart.Titulo.Texto = QStringLiteral("Coeficientes de Variação");
}

// Draws one bar per variable in the range left by CalculaLayout and records each in Desenho. The
// chart's scales must already be defined and its frame drawn, since the bars are placed in scale
// coordinates on top of it.
void TIL_GraficoDistrVariaveis::DesenhaBarras(TAChart& Chart) {
    const tRegistroGrafico& f = *FormatoAtual;
    const tEstadoDosEixos& e = Contexto.EstadoDosEixos;
    for (int v = e.PrimeiraVariavel; v <= e.UltimaVariavel; ++v) {
        // The capped value serves the bar, its label and the recorded figure alike, so an
        // undefined coefficient appears in all three as MaiorBarra.
        CoeficienteVariacao = std::min(CoeficienteDaVariavel(v), MaiorBarra);
        Chart.PincelBarras = TPincel{f.CorBarras, bsSolid};
        Chart.DesenhaBarraHorizontal(CoeficienteVariacao, v, 0.75L);
        if (f.RotulosMarcadores) {
            Chart.Canvas.ModoDeFundo = ModoFundoTransparente;
            // The label may lie over the bar, so it is written with a clear brush and a
            // transparent background. The brush is put back from this copy, while the background
            // mode is set to opaque whatever it was before.
            const TPincel antes = Chart.Canvas.Brush;
            Chart.Canvas.Brush.Style = bsClear;
            // The label is centred on the middle of the scale, not on the end of its bar, so the
            // percentages line up in one column whatever the bar lengths.
            Chart.EscreveTextoCentrado(semCasas(CoeficienteVariacao) + QStringLiteral("%"), 0, MaximoEscala / 2, v);
            Chart.Canvas.Brush = antes;
            Chart.Canvas.ModoDeFundo = ModoFundoOpaco;
        }
        QString rotulo;
        // The same choice of name as for the axis labels in CalculaLayout; the two must agree, or
        // the recorded bars would carry other names than the drawing.
        if (NomesTransformados())
            NomeTransformadoNoEixo(rotulo, v);
        else
            NomeDaVariavelNoEixo(rotulo, v);
        Desenho.Barras.push_back({CoeficienteVariacao, rotulo});
    }
}

void TIL_GraficoDistrVariaveis::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (EscritaCancelada() || AvisaDadosNaoProcessados(true) || !PodeDesenhar()) return;
    TAChart& chart = Contexto.Chart();
    // The frame and grid come first because the bars are painted over them; drawing the frame
    // afterwards would cover the bars.
    chart.Desenha();
    RegistraEscalas(chart);
    DesenhaBarras(chart);
    EscreveAvisoValoresInvalidos();
    InsereGrafico(chart);
}

TIL_GrafDistrVariaveisNaoT::TIL_GrafDistrVariaveisNaoT(tContextoDosItens& Contexto)
    : TIL_GraficoDistrVariaveis(Contexto, QStringLiteral("Distribuição das variáveis não transformadas"),
                                TipoGrafDistrVariaveisNaoT) {
    // Replaces the value set by the base constructor, so CausaModelo has to be repeated here next
    // to the added flag.
    Causas = CausaModelo | CausaSignificancias;
}

// Over the raw values of the elements in use, the same elements the model was fitted on, by the routine of the
// raw-value table.
long double TIL_GrafDistrVariaveisNaoT::MediaNaoTransformada(int Variavel) const {
    // The raw values are looked up by grid column, so the variable number is first mapped to its
    // column. Without a system the result is NaN, unlike the 0 returned by Media.
    const TSistema* s = sistema();
    return s ? MediaDosValores(ValoresBrutosDaColuna(*s, s->ColunaDaVariavel(Variavel))) : NAN;
}

long double TIL_GrafDistrVariaveisNaoT::DesvioPadraoNaoTransformado(int Variavel) const {
    const TSistema* s = sistema();
    return s ? DesvioPadraoDosValores(ValoresBrutosDaColuna(*s, s->ColunaDaVariavel(Variavel))) : NAN;
}

// Here the frame is already drawn during layout, and EscreveConteudo adds only the bars. The
// writing pass therefore depends on this method having run and on the chart still holding that
// frame.
void TIL_GrafDistrVariaveisNaoT::CalculaLayout() {
    TIL_GraficoDistrVariaveis::CalculaLayout();
    if (AvisaDadosNaoProcessados(false) || !PodeDesenhar()) return;
    TAChart& chart = Contexto.Chart();
    chart.Desenha();
    RegistraEscalas(chart);
}

void TIL_GrafDistrVariaveisNaoT::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (EscritaCancelada() || AvisaDadosNaoProcessados(true) || !PodeDesenhar()) return;
    TAChart& chart = Contexto.Chart();
    DesenhaBarras(chart);
    InsereGrafico(chart);
    LiberaQuebraParagrafo();
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// 52: histogram

long double CurvaNormalHistograma(const tCurvaNormalHistograma& c, long double X) {
    // Written as a negated comparison so that a NaN variance is caught too; with no spread the
    // curve is flat at 0.
    if (!(c.Variancia > 0)) return 0;
    // Media is measured in class widths from the smallest residual, so class i covers i - 1 to i,
    // while its bar is placed at i. The half unit moves the curve to match: a Media of 2 puts the
    // peak at 2.5, the border between bars 2 and 3.
    const long double d = X - c.Media - 0.5L;
    // Fator is the height of the peak, as the exponential is 1 where d is 0.
    return c.Fator * std::exp(-d * d / (2 * c.Variancia));
}

TIL_Histograma::TIL_Histograma(tContextoDosItens& Contexto)
    : tItemGrafico(Contexto, QStringLiteral("Histograma"), TipoHistograma, CategoriaGrafico, 4, ModosID) {
    Artigo = QStringLiteral("o");
    Causas = CausaModelo;
    Icone = 3;
}

void TIL_Histograma::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Classe"); }
void TIL_Histograma::TituloEixoY(QString& Texto) { Texto = QStringLiteral("Frequência"); }
bool TIL_Histograma::ValorDaCurva(long double X, long double& Y) const {
    // Reads the parameters that the layout pass leaves in the shared state, so the result belongs
    // to the last histogram laid out. Every X has a value, hence the constant true.
    Y = CurvaNormalHistograma(Estado().CurvaNormalDoHistograma, X);
    return true;
}

// Finds the vertical range and fits the normal curve to the residuals. The curve is computed even
// when the scale is fixed, because the drawing and Figuras need it in both cases.
void TIL_Histograma::CalculaLayout() {
    tItemGrafico::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    const TSistema* s = SistemaPronto();
    const int C = s->NumeroDeClasses;
    const long double n = s->NumeroDeAmostragens;
    tEixoGrafico& y = FormatoAtual->EixoY;
    if (y.Modo & 1) {
        MinimoEscala = y.Minimo;
        MaximoEscala = y.Maximo;
    } else {
        MinimoEscala = 0;
        MaximoEscala = 0;
        for (int i = 1; i <= C; ++i) MaximoEscala = std::max<long double>(MaximoEscala, s->FrequenciaDaClasse(i));
    }
    tCurvaNormalHistograma& c = Contexto.Estado.CurvaNormalDoHistograma;
    const long double amplitude = s->MaiorResiduo - s->MenorResiduo;
    if (amplitude != 0 && std::isfinite(amplitude)) {
        // Converts residuals to class units by dividing by the class width, amplitude / C. With
        // residuals from -2 to 3, a mean of 0 and 5 classes, the width is 1 and Media is 2. The
        // deviation is scaled by the same factor, without the shift of origin.
        c.Media = (s->MediaDosResiduos - s->MenorResiduo) * C / amplitude;
        const long double sigma = std::sqrt(s->Momentos[2]) * C / amplitude;
        c.Variancia = sigma * sigma;
    } else {
        // When all residuals are equal there is no class width to divide by, so the curve is
        // centred on the classes and given no variance.
        c.Media = C / 2.0L;
        c.Variancia = 0;
    }
    // The normal density times n, for classes one unit wide, so the curve is comparable with
    // absolute frequencies: 100 samples and a variance of 4 give a peak of about 19.9. With no
    // variance the factor is 2n and serves only to set the height of the automatic scale.
    c.Fator = c.Variancia > 0 ? n / std::sqrt(2 * std::numbers::pi_v<long double> * c.Variancia) : 2 * n;
    if (!(y.Modo & 1)) {
        // Has to wait until Fator is known, as the curve may rise above the tallest bar. The extra
        // 2 leaves room above whichever is higher: a top bar of 18 and a peak of 19.9 give 21.9.
        MaximoEscala = std::max(MaximoEscala, c.Fator) + 2;
        // The range drawn is where a fixed scale starts from when the user turns the automatic one off.
        guardaFaixaDesenhada(y, MinimoEscala, MaximoEscala);
    }
}

namespace {
// The class table under a class chart: a heading of two lines and a row per class.
struct tTabelaDeClasses {
    // Held by reference, so a value of this type must not outlive the item; both uses are locals
    // of a writing method.
    tItemLaudo& item;
    int wn;
    int largura(const QString& t) const { return item.LarguraTextoTwips(t, item.FormatoComentarios); }
};
} // namespace

// Draws the bars, then the curve over them, inserts the chart and finally writes the class table
// in the comments section. The vertical range and the curve come from CalculaLayout, which must
// have run for the same data.
void TIL_Histograma::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (EscritaCancelada() || AvisaDadosNaoProcessados(true) || !PodeDesenhar()) return;
    const TSistema* s = sistema();
    const int C = s->NumeroDeClasses;
    const tRegistroGrafico& f = *FormatoAtual;
    TAChart& chart = Contexto.Chart();
    // Classes stand at 1 to C, and the extra 0.8 gives the last one room at the right edge.
    chart.DefineEscalas(0, MinimoEscala, C + 0.8L, MaximoEscala);
    chart.EscalaX.Automatica = false;
    chart.EscalaX.FormataRotulo = RotuloSemCasas;
    chart.EscalaX.Passo = 1;
    chart.EscalaX.MostraGrade = false;
    chart.EscalaY.Automatica = false;
    chart.EscalaY.FormataRotulo = RotuloSemCasas;
    chart.EscalaY.Passo = PassoDasClasses(MaximoEscala, f.EixoY.Divisoes);
    chart.EscalaY.MostraGrade = true;
    chart.Titulo.Texto = QStringLiteral("Frequências Absolutas");
    chart.TituloDireita.Texto = QStringLiteral("Orvan® Vivo");
    chart.Desenha();
    RegistraEscalas(chart);
    chart.PincelBarras = TPincel{f.CorBarras, bsSolid};
    for (int i = 1; i <= C; ++i) {
        const int F = s->FrequenciaDaClasse(i);
        chart.DesenhaBarraVertical(i, F, 1);
        if (f.RotulosMarcadores) {
            chart.DefinePincel(TPincel{f.CorFundoGrafico, bsSolid});
            chart.EscreveTextoAcima(semCasas(F) + QStringLiteral(" "), 3, i, F);
        }
        // Keeps the class limits with the frequency, since the axis itself shows only class
        // numbers.
        Desenho.Classes.push_back({s->LimiteInferiorDaClasse(i), s->LimiteSuperiorDaClasse(i), (long double)F});
    }
    // The curve comes after the bars so that they do not hide it.
    chart.CanetaFuncao.SetColor(f.CorLinha);
    Curva(chart, 0, C + 1);
    InsereGrafico(chart);
    LiberaQuebraParagrafo();
    if (IncluirComentarios && !EscritaCancelada()) {
        // The table belongs to the comments section, so the cursor is moved to that marker before
        // any of it is written.
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineEspacoDepois(46);
        // Column positions are measured from sample texts in the comments font, so the table
        // follows a change of font or size. The positions add up from left to right, each built on
        // the one before.
        const tTabelaDeClasses t{*this, LarguraTipicaNumero(FormatoComentarios)};
        const int T1 = t.largura(QStringLiteral("_Classe_")) + 198;
        const int T2 = T1 + t.largura(QStringLiteral("_Ocorrências_"));
        const int T3 = T2 + t.largura(QStringLiteral("_______")) + t.wn / 2;
        const int T4 = T3 + t.largura(QStringLiteral("______")) + t.wn;
        tabulacoes(Editor, {{T1, QTextOption::CenterTab},
                            {T2, QTextOption::CenterTab},
                            {T3, QTextOption::CenterTab},
                            {T4, QTextOption::CenterTab}});
        Editor->Escreve(QStringLiteral("\t   \t Número de \t Limite \t Limite \r"));
        Editor->Escreve(QStringLiteral("\t Classe \t Ocorrências \t mínimo \t máximo \r"));
        // Figures are aligned on their right edge, while the headings are centred. Each right stop
        // lies about half a digit width beyond the centre of its heading: with a digit width of
        // 100, the third heading is centred 50 twips past the sample text and its numbers end at
        // 100.
        const int R3 = T2 + t.largura(QStringLiteral("_______")) + t.wn;
        const int R4 = R3 + t.largura(QStringLiteral("______")) + t.wn;
        // Tab stops belong to the paragraph at the cursor, so this change has to come after the
        // line break that closes the heading and before the first row.
        tabulacoes(Editor, {{T1, QTextOption::CenterTab},
                            {T2, QTextOption::CenterTab},
                            {R3, QTextOption::RightTab},
                            {R4, QTextOption::RightTab}});
        for (int i = 1; i <= C; ++i) {
            QString inferior, superior;
            FormataNumero(inferior, s->LimiteInferiorDaClasse(i));
            FormataNumero(superior, s->LimiteSuperiorDaClasse(i));
            EscreveTexto(QStringLiteral("\t") + QString::number(i) + QStringLiteral(" \t") +
                         semCasas(s->FrequenciaDaClasse(i)) + QStringLiteral(" \t") + inferior + QStringLiteral(" \t") +
                         superior + QStringLiteral(" \r"));
        }
        // Spacing and tabs are cleared before the closing line break so that the text that follows
        // does not take on the table's format.
        Editor->DefineEspacoDepois(0);
        tabulacoes(Editor, {});
        Editor->Escreve(QStringLiteral("\r"));
    }
    EscreveAvisoValoresInvalidos();
    LiberaQuebraParagrafo();
}

void TIL_Histograma::Figuras(tFigurasDoItem& Lista) const {
    tItemGrafico::Figuras(Lista);
    const tCurvaNormalHistograma& c = Estado().CurvaNormalDoHistograma;
    // Media and Variancia are reported in class units, as the curve uses them, not in the units of
    // the residuals.
    Lista.push_back({QStringLiteral("normal"), {c.Media, c.Variancia, c.Fator}});
}

// ---------------------------------------------------------------------------------------------------------------
// 53: ogive

TIL_Ogiva::TIL_Ogiva(tContextoDosItens& Contexto)
    : tItemGrafico(Contexto, QStringLiteral("Ogiva de frequências"), TipoOgiva, CategoriaGrafico, 5, ModosID) {
    Artigo = QStringLiteral("o");
    Causas = CausaModelo;
    Icone = 5;
}

void TIL_Ogiva::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Classe"); }
void TIL_Ogiva::TituloEixoY(QString& Texto) { Texto = QStringLiteral("Frequência relativa (%)"); }

namespace {
long double percentualAcumulado(const TSistema* s, int i) {
    // Multiplying by a floating-point 100 before dividing avoids a truncated integer quotient: 30
    // of 120 samples give 25. An empty sample gives 0 instead of a division by zero.
    const int n = s->NumeroDeAmostragens;
    return n > 0 ? s->FrequenciaAcumulada(i) * 100.0L / n : 0;
}
} // namespace

// Works out its own range, draws one area per class and then writes the class table with
// cumulative percentages. Both take their values from percentualAcumulado, so the drawing and the
// table agree.
void TIL_Ogiva::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (EscritaCancelada() || AvisaDadosNaoProcessados(true) || !PodeDesenhar()) return;
    const TSistema* s = SistemaPronto();
    const int C = s->NumeroDeClasses;
    tRegistroGrafico& f = *FormatoAtual;
    if (f.EixoY.Modo & 1) {
        MinimoEscala = f.EixoY.Minimo;
        MaximoEscala = f.EixoY.Maximo;
    } else {
        MinimoEscala = 0;
        // A cumulative percentage tops out at 100, so the automatic range needs no search through
        // the classes.
        MaximoEscala = 100;
        guardaFaixaDesenhada(f.EixoY, MinimoEscala, MaximoEscala);
    }
    TAChart& chart = Contexto.Chart();
    chart.DefineEscalas(0, MinimoEscala, C + 1, MaximoEscala);
    chart.EscalaX.Automatica = false;
    chart.EscalaX.FormataRotulo = RotuloSemCasas;
    chart.EscalaX.Passo = 1;
    chart.EscalaX.MostraGrade = false;
    chart.EscalaY.Automatica = false;
    chart.EscalaY.FormataRotulo = RotuloSemCasas;
    chart.EscalaY.Passo = PassoDasClasses(MaximoEscala, f.EixoY.Divisoes);
    chart.EscalaY.MostraGrade = true;
    chart.Titulo.Texto = QStringLiteral("Frequências Relativas Acumuladas");
    chart.TituloDireita.Texto = QStringLiteral("Orvan® Vivo");
    chart.PincelBarras = TPincel{f.CorBarras, bsSolid};
    chart.Desenha();
    RegistraEscalas(chart);
    // Starting at 0 makes the first area rise from the origin.
    long double anterior = 0;
    for (int i = 1; i <= C; ++i) {
        const long double P = percentualAcumulado(s, i);
        // Set again for each class so that the background brush chosen for a label does not carry
        // over to the next area.
        chart.PincelBarras = TPincel{f.CorBarras, bsSolid};
        // Class i spans i - 1 to i and rises from the previous total to its own. With 10 and 30 of
        // 40 samples, the first area climbs from 0 to 25 and the second from 25 to 100.
        chart.DesenhaArea(i - 1, anterior, i, P);
        if (f.RotulosMarcadores) {
            chart.DefinePincel(TPincel{f.CorFundoGrafico, bsSolid});
            const QString rotulo = QStringLiteral(" ") + semCasas(P) + QStringLiteral("% ");
            if (i == C)
                chart.EscreveTexto(rotulo, 3, C, P, -2);
            else
                chart.EscreveTextoAEsquerda(rotulo, 3, i, P);
        }
        Desenho.Classes.push_back({s->LimiteInferiorDaClasse(i), s->LimiteSuperiorDaClasse(i), P});
        // Must come last in the pass, as the area above still needs the total of the class before.
        anterior = P;
    }
    InsereGrafico(chart);
    LiberaQuebraParagrafo();
    if (IncluirComentarios && !EscritaCancelada()) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineEspacoAntes(0);
        Editor->DefineEspacoDepois(46);
        const tTabelaDeClasses t{*this, LarguraTipicaNumero(FormatoComentarios)};
        const int T1 = t.largura(QStringLiteral("_Classe_")) + 198;
        const int T2 = T1 + t.largura(QStringLiteral("_MM.M%_"));
        const int T3 = T2 + t.largura(QStringLiteral("_______")) + t.wn / 2;
        const int T4 = T3 + t.largura(QStringLiteral("______")) + t.wn;
        tabulacoes(Editor, {{T1, QTextOption::CenterTab},
                            {T2, QTextOption::CenterTab},
                            {T3, QTextOption::CenterTab},
                            {T4, QTextOption::CenterTab}});
        Editor->Escreve(QStringLiteral("\t   \t      \tLimite\tLimite \r"));
        Editor->Escreve(QStringLiteral("\tClasse\tFreq.%\tmínimo\tmáximo \r"));
        // As in the histogram's table, the headings are centred and the limits right-aligned, so
        // the stops are set a second time for the rows.
        const int R3 = T2 + t.largura(QStringLiteral("_______")) + t.wn;
        const int R4 = R3 + t.largura(QStringLiteral("______")) + t.wn;
        tabulacoes(Editor, {{T1, QTextOption::CenterTab},
                            {T2, QTextOption::CenterTab},
                            {R3, QTextOption::RightTab},
                            {R4, QTextOption::RightTab}});
        for (int i = 1; i <= C; ++i) {
            QString inferior, superior, p;
            FormataNumero(inferior, s->LimiteInferiorDaClasse(i));
            FormataNumero(superior, s->LimiteSuperiorDaClasse(i));
            RotuloUmaCasa(p, percentualAcumulado(s, i));
            EscreveTexto(QStringLiteral("\t") + QString::number(i) + QStringLiteral(" \t") + p + QStringLiteral("% ") +
                         QStringLiteral(" \t") + inferior + QStringLiteral("\t") + superior + QStringLiteral(" \r"));
        }
        Editor->DefineEspacoDepois(0);
        tabulacoes(Editor, {});
        Editor->Escreve(QStringLiteral("\r"));
    }
    EscreveAvisoValoresInvalidos();
}

// Finds the class under a point given in scale coordinates and describes it in three lines. The
// lines stay as they were when no class matches or there is no system.
void TIL_Ogiva::DescrevePontoGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double,
                                     long double Y, long double) {
    const TSistema* s = sistema();
    if (!s) return;
    // Filling Linha1 ends the search, so the first match wins. It also means the caller must pass
    // Linha1 empty, or nothing is looked up.
    for (int i = 1; i <= s->NumeroDeClasses && Linha1.isEmpty(); ++i) {
        const long double P = percentualAcumulado(s, i);
        // Both ends of the class are included, so a point on a border goes to the lower class if
        // it is within that class's height, and otherwise to the next. With totals of 25 and 100,
        // the point (1, 20) is in class 1 and (1, 60) in class 2.
        if (!(i - 1 <= X && X <= i && 0 <= Y && Y <= P)) continue;
        QString p, inferior, superior;
        RotuloDuasCasas(p, P);
        FormataNumero(inferior, s->LimiteInferiorDaClasse(i));
        FormataNumero(superior, s->LimiteSuperiorDaClasse(i));
        Linha1 = QStringLiteral("Freq. ac.(%)(Classe nº ") + QString::number(i) + QStringLiteral(") = ") + p;
        Linha2 = QStringLiteral("Mínimo = ") + inferior;
        Linha3 = QStringLiteral("Máximo = ") + superior;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// 54: outlier indication

TIL_GrafOutliers::TIL_GrafOutliers(tContextoDosItens& Contexto)
    : tItemGraficoXAmostragem(Contexto, QStringLiteral("Indicação de outliers"), TipoGrafOutliers, CategoriaGrafico, 1,
                              ModosID) {
    Artigo = QStringLiteral("a");
    TituloPadraoD = TituloD = QStringLiteral("Indicação de elementos discrepantes");
    LimiteOutliers = 0;
    Causas = CausaAmostra | CausaModelo | CausaSaneamento;
    Icone = 8;
}

uint8_t TIL_GrafOutliers::SituacaoNaNorma() { return Estado().CriteriosAtivos.nsan ? 2 : 1; }

void TIL_GrafOutliers::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Amostragem"); }
// The title follows the mode, as the same plotted values are called deviations in the descriptive
// mode and residuals otherwise.
void TIL_GrafOutliers::TituloEixoY(QString& Texto) {
    Texto = Modo == ModalidadeDescritiva ? QStringLiteral("Desvio normalizado") : QStringLiteral("Resíduo normalizado");
}

// Tells whether the method is the percentage of the mean but the mean cannot serve as a divisor.
// ValorY and DesenhaGrafico learn of it through MetodoEfetivo.
bool TIL_GrafOutliers::PercentualSemMedia() const {
    const TSistema* s = sistema();
    if (MetodoDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual()) != 1 || !s) return false;
    const long double M = s->MediaDosResiduos;
    // The mean residual of a fit is 0 up to the rounding of the residuals themselves.
    long double escala = 0;
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i) escala = std::max(escala, std::fabs(s->Residuo(i)));
    // The tolerance follows the size of the data: with a largest residual of 50, a mean up to 5e-9
    // counts as zero. The negated comparison also covers residuals that are all 0, where both
    // sides are 0.
    return !std::isfinite(M) || !(std::fabs(M) > 1e-10L * escala);
}

// The method the sample is sanitised by: the table's, but always the multiple of the standard deviation in the
// inferential mode, as the outlier table and the sanitation itself count.
int TIL_GrafOutliers::MetodoEfetivo() const {
    const int m = MetodoDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual());
    // The value -1 lies outside the methods 0 to 3, so ValorY falls back to standardised residuals
    // and DesenhaGrafico leaves out the limit lines, which would be in another unit.
    return m == 1 && PercentualSemMedia() ? -1 : m;
}

long double TIL_GrafOutliers::ValorY(int Elemento) {
    const TSistema* s = sistema();
    if (!s) return 0;
    // The ratio to the mean is in the same unit as LimiteOutliers under this method: a residual of
    // 30 with a mean of 20 is plotted at 1.5. MetodoEfetivo has already ruled out a mean too close
    // to 0.
    if (MetodoEfetivo() == 1) return s->Residuo(Elemento) / s->MediaDosResiduos;
    return s->ResiduoPadronizado(Elemento);
}

void TIL_GrafOutliers::CalculaLayout() {
    tItemGraficoXAmostragem::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    FormataX = RotuloSemCasas;
    FormataY = [this](QString& t, long double v) { FormataEscalaY(t, v); };
    const TSistema* s = sistema();
    const int n = s->NumeroDeAmostragens;
    const tRegCriterios& c = Estado().CriteriosAtivos;
    // The layout can run more than once and the counting only adds, so the total starts again from
    // 0.
    NumeroOutliers = 0;
    // Reads LimiteOutliers at the time of the call, so each case sets the limit first. The
    // comparison is strict and ignores the sign: with a limit of 2, a value of -2.3 is counted and
    // one of exactly 2 is not.
    auto contaPadronizados = [&] {
        for (int i = 1; i <= n; ++i)
            if (std::fabs(s->ResiduoPadronizado(i)) > LimiteOutliers) ++NumeroOutliers;
    };
    switch (MetodoDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual())) {
    case 0:
        LimiteOutliers = c.parmSanDPadrao;
        contaPadronizados();
        break;
    case 1: {
        // The criterion is stored as a percentage and the limit as a fraction: 50 becomes 0.5, and
        // with a mean of -20 a residual counts once its size exceeds 10.
        LimiteOutliers = c.parmSanMedia / 100;
        // Compared without dividing by the mean, and against its size: a negative mean would otherwise make every
        // element discrepant.
        const long double limite = LimiteOutliers * std::fabs(s->MediaDosResiduos);
        for (int i = 1; i <= n; ++i)
            if (std::fabs(s->Residuo(i)) > limite) ++NumeroOutliers;
        break;
    }
    case 2:
        // This critical value depends on the sample size, so it has to be found again whenever the
        // number of samples changes.
        LimiteOutliers = CoeficienteChauvenet(n);
        contaPadronizados();
        break;
    case 3:
        LimiteOutliers = CoeficienteArley(n, c.parmSanArley);
        contaPadronizados();
        break;
    default: break;
    }
    // Rows already removed by the sanitation are counted in the grid; EscreveContagem uses the
    // total to tell a sample that was cleared from one that had no outliers. Without a grid it
    // stays 0.
    NumeroSaneados = 0;
    if (const TGradeSistema* g = s->Grade)
        for (int r = 1; r <= g->UltimaLinhaUsada(); ++r)
            if (g->TemEstadoDaLinha(r) && g->LinhaSaneada(r)) ++NumeroSaneados;
}

// Writes the criterion as running text pieced together from fragments. The opening words are
// shared, each case adds its own figures and stops in mid-sentence, and the last line of the
// method completes the sentence for all of them.
void TIL_GrafOutliers::EscreveCriterio() {
    const TSistema* s = sistema();
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const bool I = Modo != ModalidadeDescritiva;
    const int n = s->NumeroDeAmostragens;
    const long double desvio = std::sqrt(s->Variancia());
    const long double M = s->MediaDosResiduos;
    auto numero = [&](long double v) {
        QString t;
        FormataNumero(t, v);
        return t;
    };
    // Goes back to the body font after the text, because the plain fragments are written without
    // choosing a font and would otherwise stay highlighted.
    auto destaque = [&](const QString& t) {
        if (Destaque1)
            AplicaFonteDestaques(false);
        else
            AplicaFonteCorpo(false);
        EscreveTexto(t);
        AplicaFonteCorpo(false);
    };
    auto w = [&](const QString& t) { Editor->Escreve(t); };
    const int metodo = MetodoDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual());
    // A method this program does not know has no criterion to state.
    if (!MetodoConhecido(metodo)) {
        // Leaving here also skips the shared ending, which would have no sentence to complete.
        w(QStringLiteral("\r"));
        return;
    }
    w(I ? QStringLiteral("\rO critério de identificação de \"outliers\" foi ")
        : QStringLiteral("\rO critério de identificação de elementos discrepantes foi "));
    switch (metodo) {
    case 0:
        w(QStringLiteral("o "));
        EscreveValor(Destaque1, QStringLiteral("erro/(desvio padrão)"));
        w(I ? QStringLiteral(" dos resíduos. \r") : QStringLiteral(" da amostra. \r"));
        w(QStringLiteral("O desvio padrão (não tendencioso) "));
        w(I ? QStringLiteral("dos resíduos é ") : QStringLiteral("da amostra é "));
        destaque(numero(desvio) + QStringLiteral(". \r"));
        w(QStringLiteral("Elementos da amostra com "));
        w(I ? QStringLiteral("resíduos/(desvio padrão)") : QStringLiteral("desvios/(desvio padrão)"));
        w(QStringLiteral(" superiores a "));
        EscreveValor(Destaque1, QStringLiteral("±") + RealParaTextoFixo(2, c.parmSanDPadrao));
        break;
    case 1:
        w(QStringLiteral("o percentual acima ou abaixo do valor médio da amostra. \r"));
        w(QStringLiteral("O valor médio da amostra é "));
        destaque(numero(M));
        w(QStringLiteral(". \r"));
        w(QStringLiteral("Elementos da amostra com valores "));
        EscreveValor(Destaque1, RealParaTextoFixo(2, c.parmSanMedia) + QStringLiteral("%"));
        w(QStringLiteral(" acima ou abaixo da média da amostra"));
        break;
    case 2: {
        // Obtained from the same function and sample size as in CalculaLayout, so the value stated
        // in the text is the one the elements were counted against.
        const long double Vc = CoeficienteChauvenet(n);
        w(QStringLiteral("o critério de Chauvenet. \r"));
        w(QStringLiteral("Valor crítico da tabela de Chauvenet para uma amostra de "));
        EscreveValor(Destaque1, QString::number(n));
        w(QStringLiteral(" observações: Vc = "));
        EscreveValor(Destaque1, RealParaTextoFixo(4, Vc));
        w(QStringLiteral(". \r"));
        w(QStringLiteral("O desvio padrão (não tendencioso) "));
        w(I ? QStringLiteral("dos resíduos = ") : QStringLiteral("da amostra = "));
        destaque(numero(desvio) + QStringLiteral(". \r"));
        EscreveTexto(QStringLiteral("O valor médio da amostra é "));
        EscreveValor(Destaque1, numero(M));
        w(QStringLiteral(". \r"));
        w(QStringLiteral("Elementos da amostra com desvios que excedam ±Vc×(desvio padrão) (= ±"));
        // A multiple of the residuals' deviation, in their scale: a statistic in the report's form.
        EscreveValor(Destaque1, numero(desvio * Vc));
        w(QStringLiteral(")"));
        break;
    }
    case 3: {
        // Uses both the sample size and the chosen significance level, as the layout does; a
        // change to one call has to be made in the other.
        const long double Va = CoeficienteArley(n, c.parmSanArley);
        w(QStringLiteral("o critério de Arley. \r"));
        w(QStringLiteral("Valor crítico da tabela de Arley para o nível de significância de ") +
          RealParaTextoFixo(1, c.parmSanArley) + QStringLiteral("%:") + QStringLiteral(" Va = "));
        EscreveValor(Destaque1, RealParaTextoFixo(4, Va));
        w(QStringLiteral(". \r"));
        w(QStringLiteral("O desvio padrão (não tendencioso) da amostra = "));
        destaque(numero(desvio));
        w(QStringLiteral(". \r"));
        EscreveTexto(QStringLiteral("O valor médio da amostra é "));
        EscreveValor(Destaque1, numero(M));
        w(QStringLiteral(". \r"));
        w(QStringLiteral("Elementos da amostra com desvios que excedam ±Va×(desvio padrão) (= ±"));
        EscreveValor(Destaque1, numero(desvio * Va));
        w(QStringLiteral(")"));
        break;
    }
    default: break;
    }
    w(QStringLiteral(" são considerados discrepantes. "));
}

// Puts the totals from CalculaLayout into words, with separate branches for none, one and several
// because the Portuguese sentence changes with the number.
void TIL_GrafOutliers::EscreveContagem() {
    if (NumeroOutliers == 0) {
        Editor->Escreve(QStringLiteral("Todos os elementos da amostra estão "));
        // With no outliers left there are two different stories: some were removed by the
        // sanitation, or none were found at all.
        EscreveValor(Destaque1, QStringLiteral("dentro dos limites. "));
        if (NumeroSaneados > 0)
            Editor->Escreve((NumeroSaneados == 1 ? QStringLiteral("O elemento discrepante foi removido")
                                                 : QStringLiteral("Os elementos discrepantes foram removidos")) +
                            QStringLiteral("  pelo saneamento automático. \r"));
        else
            Editor->Escreve(QStringLiteral("Não foram encontrados elementos discrepantes (\"Outliers\"). \r"));
    } else if (NumeroOutliers == 1) {
        Editor->Escreve(QStringLiteral("Foi encontrado "));
        QString um;
        TextoUm(false, um);
        EscreveValor(Destaque1, um);
        Editor->Escreve(QStringLiteral(" elemento discrepante. \r"));
    } else {
        Editor->Escreve(QStringLiteral("Foram encontrados "));
        EscreveValor(Destaque1, QString::number(NumeroOutliers));
        Editor->Escreve(QStringLiteral(" elementos discrepantes. \r"));
    }
}

// Adds definitions of the plotted quantity in the comments section. Outside the descriptive mode
// one definition is enough and the method returns early, so the notes on individual methods appear
// in the descriptive mode only.
void TIL_GrafOutliers::EscreveComentarios() {
    if (!IncluirComentarios || EscritaCancelada()) return;
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral("\r"));
    if (Modo != ModalidadeDescritiva) {
        Editor->Escreve(QStringLiteral("O resíduo normalizado é o resíduo do elemento da amostra dividido pelo desvio "
                                       "padrão (não tendencioso) dos resíduos. \r"));
        return;
    }
    Editor->Escreve(QStringLiteral("O desvio do elemento da amostra é a diferença entre o valor do elemento e o valor "
                                   "médio da amostra. \r"));
    const int m = MetodoDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual());
    // The definition has to match what ValorY divides by, which is why it depends on the
    // sanitation method.
    Editor->Escreve(m == 1 ? QStringLiteral("O desvio normalizado é o valor do desvio do elemento da amostra dividido "
                                            "pelo valor médio da amostra. \r")
                           : QStringLiteral("O desvio normalizado é o valor do desvio do elemento da amostra dividido "
                                            "pelo desvio padrão (não tendencioso) da amostra. \r"));
    const QString sufixo = QStringLiteral(" pressupõe que a amostra tem distribuição normal. Se os dados não forem "
                                          "normais, este teste pode não detectar outliers reais ou classificar falsos "
                                          "outliers. \r");
    if (m == 2) Editor->Escreve(QStringLiteral("\rO método de saneamento de Chauvenet") + sufixo);
    if (m == 3) Editor->Escreve(QStringLiteral("\rO método de saneamento de Arley") + sufixo);
}

void TIL_GrafOutliers::DesenhaGrafico() {
    TAChart& chart = Contexto.Chart();
    const tEixoGrafico& y = FormatoAtual->EixoY;
    chart.Titulo.Texto =
        Modo == ModalidadeDescritiva ? QStringLiteral("Elementos discrepantes") : QStringLiteral("\"Outliers\"");
    // The titles are fetched again at each drawing, as the vertical one depends on the mode.
    TituloEixoX(NomeEixoX);
    TituloEixoY(NomeEixoY);
    chart.TituloX.Texto = NomeEixoX;
    chart.TituloY.Texto = NomeEixoY;
    chart.EscalaX.FormataRotulo = FormataX;
    chart.EscalaX.MostraGrade = true;
    chart.EscalaY.FormataRotulo = FormataY;
    chart.EscalaY.Automatica = false;
    chart.EscalaY.Divisoes = uint16_t(std::clamp<int32_t>(y.Divisoes, 1, 40));
    // A range of -3 to 3 in 6 divisions gives a step of 1. With zero divisions the whole range is
    // one step, which avoids dividing by zero.
    chart.EscalaY.Passo = y.Divisoes != 0 ? (y.Maximo - y.Minimo) / y.Divisoes : y.Maximo - y.Minimo;
    chart.EscalaY.MostraGrade = true;
    chart.Desenha();
    RegistraEscalas(chart);
    const TSistema* s = sistema();
    // Points are labelled with the sample's own number and not with the index i, which is just its
    // position among the elements in the system.
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i)
        Marca(chart, QString::number(s->NumeroDaAmostragem(i)), ValorX(i), ValorY(i));
    const int m = MetodoEfetivo();
    // The test on the method keeps the lines out when MetodoEfetivo returns -1, and the one on the
    // limit when no finite critical value was obtained.
    if (m >= 0 && m <= 3 && std::isfinite(LimiteOutliers)) {
        const long double L = LimiteOutliers;
        // Each line is drawn only if it falls inside the visible range: with limits of ±2 and an
        // axis from -1.5 to 4, only the upper one appears.
        if (YInicial < -L) Linha(chart, XInicial, -L, XFinal, -L);
        if (L < YFinal) Linha(chart, XInicial, L, XFinal, L);
    }
    InsereGrafico(chart);
}

// Writes the criterion and the count at the content marker, then the comments, and the chart after
// the text. The limit and both totals must already be there from CalculaLayout.
void TIL_GrafOutliers::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (EscritaCancelada() || AvisaDadosNaoProcessados(true) || !PodeDesenhar()) return;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(28);
    EscreveCriterio();
    // EscreveCriterio leaves its paragraph open. Either the statement of conformity, given only
    // when no outlier remains, or a bare line break closes it before the spacing changes for the
    // count.
    if (Estado().CriteriosAtivos.nsan && NumeroOutliers == 0) {
        Editor->Escreve(QStringLiteral("O critério de saneamento selecionado está de acordo com "));
        EscreveNomeDaNorma(Destaque3);
        Editor->Escreve(QStringLiteral(". \r"));
    } else {
        Editor->Escreve(QStringLiteral("\r"));
    }
    LiberaQuebraParagrafo();
    Editor->DefineEspacoAntes(85);
    Editor->DefineEspacoDepois(0);
    EscreveContagem();
    EscreveComentarios();
    DesenhaGrafico();
    EscreveAvisoValoresInvalidos();
}

void TIL_GrafOutliers::Figuras(tFigurasDoItem& Lista) const {
    tItemGraficoXAmostragem::Figuras(Lista);
    // The limit is in the unit of its method: a fraction of the mean for method 1, a multiple of
    // the standard deviation for the others.
    Lista.push_back({QStringLiteral("limite"), {LimiteOutliers}});
    Lista.push_back({QStringLiteral("discrepantes"), {(long double)NumeroOutliers}});
    Lista.push_back({QStringLiteral("saneados"), {(long double)NumeroSaneados}});
}
