/*
 * Draws the residual and dispersion charts of a regression sample and writes them into the report
 * document with their explanatory text. CalculaLayout prepares ranges and label formatters;
 * EscreveConteudo of tGraficoDeAmostra then runs the fixed sequence: titles, scales, drawing,
 * points, extra lines, insertion and closing text. Each chart class fills in that sequence through
 * small hooks that give the coordinates, titles, scale settings and tail. The numbers come from
 * the TSistema that sistema() returns, and the hooks give 0 or an empty string when there is none.
 * Elements, variables and order positions all count from 1.
 */
#include "base/core/QvBase.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "report_items/core/ItensGraficos.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <cmath>

namespace {


// Variable 1 is the dependent one, so its name is combined with transformation 1. The guard keeps
// both lookups from running without a system or with an empty variable list; the axis title is
// then empty.
QString nomeTransformadoDoDependente(const TSistema* s) {
    if (!s || s->NumeroDeVariaveis < 1) return {};
    return NomeTransformado(s->NomeDaVariavel(1), s->Modelo.Transformacoes[1]);
}

// The chart subtitle every scatter of ordered residuals carries.
const QString SubtituloDaAmostra = QStringLiteral("(elementos da amostra)");

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The frame

template <class Base> QString tGraficoDeAmostra<Base>::RotuloDoPonto(int Elemento) {
    // The label is the sampling number the system holds for the element, not the loop index.
    // Charts that plot sorted residuals override this, because their index is a position in the
    // order.
    const TSistema* s = this->sistema();
    return s ? QString::number(s->NumeroDaAmostragem(Elemento)) : QString();
}

// Opens the optional comment of a chart. True means the editor exists, stands at this item's
// comment marker and has the comment font, so callers use Editor without a further test only
// inside the true branch. On false nothing has been moved or changed.
template <class Base> bool tGraficoDeAmostra<Base>::IniciaComentario() {
    if (!this->IncluirComentarios || EscritaCancelada() || !this->Editor) return false;
    this->Editor->VaiParaMarcador(this->Codigo + SufixoComentarios);
    this->AplicaFonteComentarios(true);
    return true;
}

// The hooks depend on this order: axis names are known before any text uses them, scale overrides
// come before drawing, and points and lines are added before the chart goes into the document. A
// hook moved to another place would see state that is not ready.
template <class Base> void tGraficoDeAmostra<Base>::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    // The tests short-circuit from left to right, so a cancelled writing raises no data warning,
    // and unprocessed data stops the work before the chart is fetched.
    if (EscritaCancelada() || this->AvisaDadosNaoProcessados(true) || !tItemGrafico::PodeDesenhar()) return;
    TAChart& chart = this->Contexto.Chart();
    QString tx, ty;
    this->TituloEixoX(tx);
    this->TituloEixoY(ty);
    // The names are kept in the item as well as in the chart, because later hooks build sentences
    // from them: the mean text and the point description of TIL_DispTransformada both read
    // NomeEixoY.
    this->NomeEixoX = tx;
    this->NomeEixoY = ty;
    chart.Titulo.Texto = TituloDoGrafico();
    chart.TituloX.Texto = tx;
    chart.TituloY.Texto = ty;
    // Only an empty formatter is filled, so one chosen in CalculaLayout, such as RotuloSemCasas
    // for sampling numbers, survives.
    if (!this->FormataX) this->FormataX = [this](QString& t, long double v) { this->FormataEscalaX(t, v); };
    if (!this->FormataY) this->FormataY = [this](QString& t, long double v) { this->FormataEscalaY(t, v); };
    // The chart itself starts with the general axis formats, whatever FormataX and FormataY hold.
    // A chart that wants its own formatter on the axis must assign it in AjustaEscalas. The
    // lambdas capture the item, so they may be called only while it exists.
    chart.EscalaX.FormataRotulo = [this](QString& t, long double v) { this->FormataEscalaX(t, v); };
    chart.EscalaY.FormataRotulo = [this](QString& t, long double v) { this->FormataEscalaY(t, v); };
    chart.EscalaX.MostraGrade = chart.EscalaY.MostraGrade = true;
    // The clamp comes before the narrowing cast: 0 becomes 1 and 60 becomes 40, while a bare cast
    // would turn -1 into 65535 divisions.
    chart.EscalaY.Divisoes = uint16_t(std::clamp<int32_t>(this->FormatoAtual->EixoY.Divisoes, 1, 40));
    // Called after the defaults and before Desenha, so what a chart sets here overrides the
    // defaults and takes part in the drawing.
    AjustaEscalas(chart);
    chart.Desenha();
    this->RegistraEscalas(chart);
    // Text that belongs ahead of the chart is written here, while the chart is still not inserted
    // in the document.
    AntesDosPontos();
    const int n = this->NumeroDePontos();
    // The same index goes to the label and to both coordinates, so a class that sorts its values
    // must use the same order in all three.
    for (int i = 1; i <= n; ++i) this->Marca(chart, RotuloDoPonto(i), this->ValorX(i), this->ValorY(i));
    LinhasAdicionais(chart);
    this->InsereGrafico(chart);
    EscreveCauda();
}

// ---------------------------------------------------------------------------------------------------------------
// 41: the dependent variable of every element

TIL_Dispersao::TIL_Dispersao(tContextoDosItens& Contexto)
    : tGraficoDeAmostra(Contexto, QStringLiteral("Dispersão dos elementos da amostra"), TipoDispersao, CategoriaGrafico,
                        1, ModosID) {
    Artigo = QStringLiteral("a");
    Causas = CausaTransformacoes | CausaModelo;
    Icone = 7;
}

// Sets the formatters after the base layout. EscreveConteudo finds them already filled and leaves
// them as they are.
void TIL_Dispersao::CalculaLayout() {
    tItemGraficoXAmostragem::CalculaLayout();
    FormataX = RotuloSemCasas;
    FormataY = [this](QString& t, long double v) { FormataEscalaY(t, v); };
}

void TIL_Dispersao::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Amostragem"); }
void TIL_Dispersao::TituloEixoY(QString& Texto) {
    const TSistema* s = sistema();
    Texto = s && s->NumeroDeVariaveis >= 1 ? s->NomeDaVariavel(1) : QString();
}
long double TIL_Dispersao::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ValorDependente(Elemento) : 0;
}
QString TIL_Dispersao::TituloDoGrafico() { return QStringLiteral("Dispersão"); }
// Puts the item's own formatters on the chart in place of the frame's defaults; without the first
// line the sampling numbers on X would lose their whole-number format.
void TIL_Dispersao::AjustaEscalas(TAChart& Chart) {
    Chart.EscalaX.FormataRotulo = FormataX;
    Chart.EscalaY.FormataRotulo = FormataY;
    Chart.EscalaY.Automatica = true;
}
void TIL_Dispersao::EscreveCauda() { EscreveAvisoValoresInvalidos(); }

// ---------------------------------------------------------------------------------------------------------------
// 42: the transformed dependent variable around its mean

TIL_DispTransformada::TIL_DispTransformada(tContextoDosItens& Contexto)
    : tGraficoDeAmostra(Contexto, QStringLiteral("Dispersão da variável dependente transformada"), TipoDispTransformada,
                        CategoriaGrafico, 1, ModosID) {
    Artigo = QStringLiteral("a");
    Causas = CausaTransformacoes | CausaModelo;
    Icone = 8;
    TituloPadraoD = TituloD = QStringLiteral("Dispersão em torno da média");
}

// With unprocessed data the X formatter stays as the base layout left it. EscreveConteudo makes
// the same check before it draws.
void TIL_DispTransformada::CalculaLayout() {
    tItemGraficoXAmostragem::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    FormataX = RotuloSemCasas;
}

void TIL_DispTransformada::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Amostragem"); }
void TIL_DispTransformada::TituloEixoY(QString& Texto) { Texto = nomeTransformadoDoDependente(sistema()); }
long double TIL_DispTransformada::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ValorTransformado(1, Elemento) : 0;
}
QString TIL_DispTransformada::TituloDoGrafico() { return QStringLiteral("Dispersão em torno do valor médio"); }
void TIL_DispTransformada::AjustaEscalas(TAChart& Chart) {
    Chart.EscalaX.FormataRotulo = FormataX;
    Chart.EscalaY.Automatica = true;
}

// Writes the sentence with the mean at this item's warning marker, before the chart is inserted.
// It relies on NomeEixoY, which the frame fills earlier in the same run. The sentence is split in
// pieces because the name and the number are written with their own highlight styles.
void TIL_DispTransformada::AntesDosPontos() {
    const TSistema* s = sistema();
    if (!Editor || !s) return;
    Editor->VaiParaMarcador(Codigo + SufixoAviso);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->Escreve(QStringLiteral("Valor médio de ["));
    EscreveValor(Destaque2, NomeEixoY);
    Editor->Escreve(QStringLiteral("] = "));
    // The mean of the transformed values is a statistic of their own scale: the report's number form, not the
    // column's display decimals, which would show the mean of 1/Y as 0.
    QString valor;
    FormataNumero(valor, s->Media(1));
    EscreveValor(Destaque1, valor + QStringLiteral(" \r"));
}

// Draws a horizontal line at the mean of variable 1 over the item's X range. Its height is in the
// transformed scale, the same one ValorY uses, so line and points can be compared.
void TIL_DispTransformada::LinhasAdicionais(TAChart& Chart) {
    const TSistema* s = sistema();
    if (s) Linha(Chart, XInicial, s->Media(1), XFinal, s->Media(1));
}

// The base looks for a point first, and a non-empty Linha1 means it has already described
// something. Only otherwise is the position tested against the mean line, so a point lying on the
// line keeps its own description. X plays no part in that test, since the line has the same height
// everywhere.
void TIL_DispTransformada::DescrevePontos(QString& Linha1, QString& Linha2, QString& Linha3, long double X,
                                          long double DX, long double Y, long double DY) {
    tItemGraficoXAmostragem::DescrevePontos(Linha1, Linha2, Linha3, X, DX, Y, DY);
    const TSistema* s = sistema();
    if (!Linha1.isEmpty() || !s || !DentroDaTolerancia(DY, Y, s->Media(1))) return;
    Linha1 = QStringLiteral("Valor Médio");
    QString t;
    FormataNumero(t, s->Media(1));
    Linha2 = NomeEixoY + QStringLiteral(" = ") + t;
}

void TIL_DispTransformada::EscreveCauda() { EscreveAvisoValoresInvalidos(); }

// ---------------------------------------------------------------------------------------------------------------
// 46 and 47: residuals against the estimates

TIL_Residuos::TIL_Residuos(tContextoDosItens& Contexto)
    : TIL_Residuos(Contexto, QStringLiteral("Resíduos x Valor estimado"), TipoResiduos, ModosI) {}

// Shared by the plain and the squared residual charts, which differ in title, type and allowed
// modes. The public constructor delegates here.
TIL_Residuos::TIL_Residuos(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Modos)
    : tGraficoDeAmostra(Contexto, Titulo, Tipo, CategoriaGrafico, 1, Modos) {
    Artigo = QStringLiteral("os");
    Causas = CausaTransformacoes | CausaModelo;
    Icone = 7;
}

// The axis carries the transformed name because ValorX gives estimates in the transformed scale;
// the two must be changed together.
void TIL_Residuos::TituloEixoX(QString& Texto) { Texto = nomeTransformadoDoDependente(sistema()); }
void TIL_Residuos::TituloEixoY(QString& Texto) { Texto = QStringLiteral("Resíduo"); }
long double TIL_Residuos::ValorX(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ValorEstimadoTransformado(Elemento) : 0;
}
long double TIL_Residuos::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->Residuo(Elemento) : 0;
}
QString TIL_Residuos::TituloDoGrafico() { return QStringLiteral("Resíduos"); }
// Replaces both formatters at every drawing, even those set earlier, so the item and the chart
// format their labels alike.
void TIL_Residuos::AjustaEscalas(TAChart& Chart) {
    FormataX = [this](QString& t, long double v) { FormataEscalaX(t, v); };
    FormataY = [this](QString& t, long double v) { FormataEscalaY(t, v); };
    Chart.EscalaX.FormataRotulo = FormataX;
    Chart.EscalaY.FormataRotulo = FormataY;
    Chart.EscalaY.Automatica = true;
}
// The remark about homoscedasticity depends on the comment option, but the notice of invalid
// values is requested in either case.
void TIL_Residuos::EscreveCauda() {
    if (IniciaComentario()) {
        Editor->Escreve(QStringLiteral("\r"));
        Editor->Escreve(
            QStringLiteral("Este gráfico pode ser usado para verificação de homocedasticidade do modelo. \r"));
    }
    EscreveAvisoValoresInvalidos();
}

// Inherits the X values and scale settings of TIL_Residuos and changes the Y values, the wording
// and the tail.
TIL_ResiduosQuadraticos::TIL_ResiduosQuadraticos(tContextoDosItens& Contexto)
    : TIL_Residuos(Contexto, QStringLiteral("Resíduos quadráticos"), TipoResiduosQuadraticos, ModosID) {
    TituloPadraoD = TituloD = QStringLiteral("Desvios Quadráticos");
}
void TIL_ResiduosQuadraticos::TituloEixoY(QString& Texto) {
    // The wording follows Modo at the time of the call, so one item can speak of deviations in the
    // descriptive mode and of residuals in the others.
    Texto = Modo == ModalidadeDescritiva ? QStringLiteral("Desvio quadrático") : QStringLiteral("Resíduo quadrático");
}
// The qualified call fetches the plain residual; an unqualified one would call this same method
// without end. Squaring drops the sign: residuals of -1.5 and 1.5 both stand at 2.25.
long double TIL_ResiduosQuadraticos::ValorY(int Elemento) {
    const long double r = TIL_Residuos::ValorY(Elemento);
    return r * r;
}
QString TIL_ResiduosQuadraticos::TituloDoGrafico() {
    return Modo == ModalidadeDescritiva ? QStringLiteral("Desvios quadráticos")
                                        : QStringLiteral("Resíduos quadráticos");
}
// Leaves out the homoscedasticity remark that the parent's tail would write.
void TIL_ResiduosQuadraticos::EscreveCauda() { EscreveAvisoValoresInvalidos(); }

// ---------------------------------------------------------------------------------------------------------------
// The kinds of two computed values

void tGraficoXY::Identidade(TAChart& Chart) {
    // The line y = x can be drawn only where both axes have values, so it spans the overlap of the
    // two ranges. With X from 2 to 10 and Y from 3 to 8 it goes from (3, 3) to (8, 8).
    const long double a = std::max(XInicial, YInicial), b = std::min(XFinal, YFinal);
    Linha(Chart, a, a, b, b);
    // The item's X range now covers the line alone, not the whole axis: 3 to 8 in place of 2 to
    // 10. Code that runs after this and reads XInicial or XFinal gets the narrowed values; the Y
    // range is not changed.
    XInicial = a;
    XFinal = b;
}

// Common tail of the charts that compare each residual with its deleted counterpart. The influence
// spoken of is on the mean in the descriptive mode and on the estimated values otherwise. The
// notice of invalid values comes last, with or without the comment.
void tGraficoXY::ComentarioDaReta() {
    LiberaQuebraParagrafo();
    if (IniciaComentario()) {
        Editor->Escreve(QStringLiteral("\r"));
        Editor->Escreve(Modo == ModalidadeDescritiva
                            ? QStringLiteral("Os elementos da amostra cujos desvios mais se desviam da reta de "
                                             "referência influem mais significativamente no valor médio. \r")
                            : QStringLiteral("Os elementos da amostra cujos resíduos mais se desviam da reta de "
                                             "referência influem mais significativamente nos valores estimados. \r"));
    }
    EscreveAvisoValoresInvalidos();
}

// 43: estimated against observed values

TIL_GrafValEst_x_ValObserv::TIL_GrafValEst_x_ValObserv(tContextoDosItens& Contexto)
    : tGraficoXY(Contexto, QStringLiteral("Valores estimados x Valores observados"), TipoGrafValEst_x_ValObserv,
                 CategoriaGrafico, 1, ModosI) {
    Artigo = QStringLiteral("os");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo;
    Icone = 10;
}
void TIL_GrafValEst_x_ValObserv::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Valor observado"); }
void TIL_GrafValEst_x_ValObserv::TituloEixoY(QString& Texto) { Texto = QStringLiteral("Valor estimado"); }
long double TIL_GrafValEst_x_ValObserv::ValorX(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ValorDependente(Elemento) : 0;
}
// Must stay in the same unit as ValorX, because LinhasAdicionais draws y = x over both axes; a
// transformed estimate here would make the distance to that line meaningless.
long double TIL_GrafValEst_x_ValObserv::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ValorEstimadoMediana(Elemento) : 0;
}
// The axes say only observed and estimated, so the chart title is where the dependent variable is
// named. It is empty without a system or variables.
QString TIL_GrafValEst_x_ValObserv::TituloDoGrafico() {
    const TSistema* s = sistema();
    return s && s->NumeroDeVariaveis >= 1 ? s->NomeDaVariavel(1) : QString();
}
void TIL_GrafValEst_x_ValObserv::AjustaEscalas(TAChart& Chart) { Chart.EscalaY.Automatica = true; }
void TIL_GrafValEst_x_ValObserv::LinhasAdicionais(TAChart& Chart) { Identidade(Chart); }
// The paragraph mark is written even when comments are off, hence the separate test of Editor.
// Inside the comment branch IniciaComentario has already made that test.
void TIL_GrafValEst_x_ValObserv::EscreveCauda() {
    if (Editor) Editor->Escreve(QStringLiteral("\r"));
    LiberaQuebraParagrafo();
    if (IniciaComentario()) {
        Editor->DefineEspacoDepois(68);
        Editor->Escreve(
            QStringLiteral("Uma melhor adequação dos pontos à reta significa um melhor ajuste do modelo. \r"));
    }
    EscreveAvisoValoresInvalidos();
    LiberaQuebraParagrafo();
}

// 48: residual against deleted residual

TIL_GrafResiduosDeletados::TIL_GrafResiduosDeletados(tContextoDosItens& Contexto)
    : tGraficoXY(Contexto, QStringLiteral("Resíduo x Resíduo deletado"), TipoGrafResiduosDeletados, CategoriaGrafico, 1,
                 ModosID) {
    Artigo = QStringLiteral("os");
    Causas = CausaAmostra | CausaModelo;
    Icone = 7;
    TituloPadraoD = TituloD = QStringLiteral("Desvio x Desvio deletado");
}
void TIL_GrafResiduosDeletados::TituloEixoX(QString& Texto) {
    Texto = Modo == ModalidadeDescritiva ? QStringLiteral("Desvio deletado") : QStringLiteral("Resíduo deletado");
}
void TIL_GrafResiduosDeletados::TituloEixoY(QString& Texto) {
    Texto = Modo == ModalidadeDescritiva ? QStringLiteral("Desvio") : QStringLiteral("Resíduo");
}
// X holds the deleted residual and Y the ordinary one. Both axis titles follow that assignment, so
// swapping the values means swapping the titles too.
long double TIL_GrafResiduosDeletados::ValorX(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ResiduoDeletado(Elemento) : 0;
}
long double TIL_GrafResiduosDeletados::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->Residuo(Elemento) : 0;
}
QString TIL_GrafResiduosDeletados::TituloDoGrafico() {
    return Modo == ModalidadeDescritiva ? QStringLiteral("Desvio x Desvio deletado")
                                        : QStringLiteral("Resíduo x Resíduo deletado");
}
void TIL_GrafResiduosDeletados::AjustaEscalas(TAChart& Chart) {
    Chart.EscalaX.Automatica = Chart.EscalaY.Automatica = true;
}
void TIL_GrafResiduosDeletados::EscreveCauda() {
    LiberaQuebraParagrafo();
    EscreveAvisoValoresInvalidos();
}

// 49 and 50: normalised and studentized deleted residuals

TIL_GrafResiduosNormalizados::TIL_GrafResiduosNormalizados(tContextoDosItens& Contexto)
    : TIL_GrafResiduosNormalizados(Contexto, QStringLiteral("Resíduos deletados normalizados"),
                                   TipoGrafResiduosNormalizados) {
    // Runs after the delegated constructor, which is shared with the studentized chart and sets no
    // descriptive title. Each of the two classes therefore supplies its own.
    TituloPadraoD = TituloD = QStringLiteral("Desvios deletados normalizados");
}
TIL_GrafResiduosNormalizados::TIL_GrafResiduosNormalizados(tContextoDosItens& Contexto, const QString& Titulo,
                                                           int32_t Tipo)
    : tGraficoXY(Contexto, Titulo, Tipo, CategoriaGrafico, 1, ModosID) {
    Artigo = QStringLiteral("os");
    Causas = CausaAmostra | CausaModelo;
    Icone = 10;
}
void TIL_GrafResiduosNormalizados::TituloEixoX(QString& Texto) {
    Texto = Modo == ModalidadeDescritiva ? QStringLiteral(" Desvio deletado normalizado ")
                                         : QStringLiteral(" Resíduo deletado normalizado ");
}
void TIL_GrafResiduosNormalizados::TituloEixoY(QString& Texto) {
    Texto =
        Modo == ModalidadeDescritiva ? QStringLiteral(" Desvio normalizado ") : QStringLiteral(" Resíduo normalizado ");
}
// The residual standardised without the element stands on X and the one standardised with it on Y.
// An element whose removal changes nothing has equal coordinates and falls on the identity line.
long double TIL_GrafResiduosNormalizados::ValorX(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ResiduoPadronizadoSemOElemento(Elemento) : 0;
}
long double TIL_GrafResiduosNormalizados::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ResiduoPadronizado(Elemento) : 0;
}
QString TIL_GrafResiduosNormalizados::TituloDoGrafico() { return QStringLiteral(" r[i] x r[-i] "); }
void TIL_GrafResiduosNormalizados::AjustaEscalas(TAChart& Chart) {
    Chart.EscalaX.Automatica = Chart.EscalaY.Automatica = true;
}
// Gives the reference line that the tail's comment speaks of; the studentized chart inherits both.
void TIL_GrafResiduosNormalizados::LinhasAdicionais(TAChart& Chart) { Identidade(Chart); }
void TIL_GrafResiduosNormalizados::EscreveCauda() { ComentarioDaReta(); }

// Reuses the scales, identity line and tail of the normalised chart and replaces only the values
// and their wording.
TIL_GrafResiduosStudentizados::TIL_GrafResiduosStudentizados(tContextoDosItens& Contexto)
    : TIL_GrafResiduosNormalizados(Contexto, QStringLiteral("Resíduos deletados studentizados"),
                                   TipoGrafResiduosStudentizados) {
    TituloPadraoD = TituloD = QStringLiteral("Desvios Deletados Studentizados");
}
void TIL_GrafResiduosStudentizados::TituloEixoX(QString& Texto) {
    Texto = Modo == ModalidadeDescritiva ? QStringLiteral("Desvio deletado \"Studentizado\"")
                                         : QStringLiteral("Resíduo deletado \"Studentizado\"");
}
void TIL_GrafResiduosStudentizados::TituloEixoY(QString& Texto) {
    Texto = Modo == ModalidadeDescritiva ? QStringLiteral("Desvio \"Studentizado\"")
                                         : QStringLiteral("Resíduo \"Studentizado\"");
}
long double TIL_GrafResiduosStudentizados::ValorX(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ResiduoStudentizadoDeletado(Elemento) : 0;
}
long double TIL_GrafResiduosStudentizados::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ResiduoStudentizado(Elemento) : 0;
}
QString TIL_GrafResiduosStudentizados::TituloDoGrafico() { return QStringLiteral("t[i] x t[-i]"); }

// 51: leverage against the squared normalised residual

TIL_GrafHiiRi2::TIL_GrafHiiRi2(tContextoDosItens& Contexto)
    : tGraficoXY(Contexto, QStringLiteral("Hii x Resíduo normalizado quadrático"), TipoGrafHiiRi2, CategoriaGrafico, 1,
                 ModosI) {
    Artigo = QStringLiteral("o");
    Causas = CausaAmostra | CausaModelo;
    Icone = 7;
}
void TIL_GrafHiiRi2::TituloEixoX(QString& Texto) { Texto = QStringLiteral("(Resíduo normalizado)²"); }
void TIL_GrafHiiRi2::TituloEixoY(QString& Texto) { Texto = QStringLiteral("Hii"); }
// Squaring puts large residuals of either sign on the right side: -2 and 2 both give 4. The remark
// in EscreveCauda about the lower right corner depends on this.
long double TIL_GrafHiiRi2::ValorX(int Elemento) {
    const TSistema* s = sistema();
    if (!s) return 0;
    const long double r = s->ResiduoPadronizado(Elemento);
    return r * r;
}
// The leverage vector has its own length, so the index is checked against it and an element
// outside it gets 0 instead of an invalid read.
long double TIL_GrafHiiRi2::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s && Elemento >= 1 && Elemento <= s->Alavancagens.Tamanho ? s->Alavancagens[Elemento] : 0;
}
QString TIL_GrafHiiRi2::TituloDoGrafico() { return QStringLiteral("Hii x (Resíduo normalizado)²"); }
void TIL_GrafHiiRi2::AjustaEscalas(TAChart& Chart) { Chart.EscalaX.Automatica = Chart.EscalaY.Automatica = true; }
// The remarks translate the axes: lower right is a large residual with little leverage, upper left
// is high leverage with a small residual. They hold only while the squared residual is on X and
// the leverage on Y.
void TIL_GrafHiiRi2::EscreveCauda() {
    LiberaQuebraParagrafo();
    if (IniciaComentario()) {
        Editor->Escreve(QStringLiteral("\r"));
        Editor->Escreve(QStringLiteral("Pontos no canto inferior direito podem ser \"outliers\". \r"));
        Editor->Escreve(QStringLiteral(
            "Pontos no canto superior esquerdo podem possuir alta influência no resultado da regressão. \r"));
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// 55: the normality line of the ordered residuals

namespace {
// The element at a position of the residual order.
int elementoNaOrdem(const TSistema* s, int Posicao) {
    // If the order begins 3, 1, 2, position 1 gives element 3. Without a system, or for a position
    // outside the order, the position itself comes back, so callers still have a number to look
    // up.
    if (!s || Posicao < 1 || Posicao > s->OrdemDosResiduos.Tamanho) return Posicao;
    return s->OrdemDosResiduos[Posicao];
}
// A range from two data values, widened and rounded, unless the axis is fixed.
void faixaDoEixo(const tEixoGrafico& Eixo, long double a, long double b, bool Arredonda, long double& Minimo,
                 long double& Maximo) {
    // Fixed limits are taken without rounding, and the minimum and maximum are sorted, so an axis
    // entered as 10 to 2 becomes 2 to 10. The data values a and b are then ignored.
    if (Eixo.Fixa()) {
        Minimo = std::min(Eixo.Minimo, Eixo.Maximo);
        Maximo = std::max(Eixo.Minimo, Eixo.Maximo);
        return;
    }
    Minimo = a;
    Maximo = b;
    if (Arredonda) tItemGrafico::ArredondaLimitesEscala(Minimo, Maximo, true);
}
} // namespace

TIL_GrafNormalidade::TIL_GrafNormalidade(tContextoDosItens& Contexto)
    : tGraficoXY(Contexto, QStringLiteral("Reta de Normalidade"), TipoGrafNormalidade, CategoriaGrafico, 1, ModosID) {
    Artigo = QStringLiteral("a");
    Causas = CausaModelo;
    Icone = 10;
}

// With unprocessed data the ranges stay as the base layout left them. Otherwise X spans the
// probabilities 0 to 1 and Y the residuals, unless the format fixes an axis.
void TIL_GrafNormalidade::CalculaLayout() {
    tGraficoXY::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    const TSistema* s = sistema();
    const int n = NumeroDePontos();
    const tRegistroGrafico& f = *FormatoAtual;
    faixaDoEixo(f.EixoX, 0, 1, true, XInicial, XFinal);
    // The residuals are already ordered, so the first and the last are the extremes and no search
    // is needed. An empty sample gives 0 for both.
    faixaDoEixo(f.EixoY, n > 0 ? s->ResiduoOrdenado(1) : 0, n > 0 ? s->ResiduoOrdenado(n) : 0, true, YInicial, YFinal);
}

// The proportions are probabilities: they stand on X, the ordered residuals on Y.
void TIL_GrafNormalidade::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Prob(z)"); }
void TIL_GrafNormalidade::TituloEixoY(QString& Texto) { Texto = QStringLiteral("z"); }
// Each position takes the middle of its share of the probability, so the ends 0 and 1 are not
// reached: with 10 elements the values run 0.05, 0.15 up to 0.95. The test of n avoids a division
// by zero.
long double TIL_GrafNormalidade::ValorX(int Elemento) {
    const int n = NumeroDePontos();
    return n > 0 ? (Elemento - 0.5L) / n : 0;
}
long double TIL_GrafNormalidade::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ResiduoOrdenado(Elemento) : 0;
}
QString TIL_GrafNormalidade::TituloDoGrafico() { return QStringLiteral("Normalidade"); }
// The index here is a position among the sorted residuals, so it is turned into an element before
// its sampling number is read. Using it directly would label the point with another element.
QString TIL_GrafNormalidade::RotuloDoPonto(int Posicao) {
    const TSistema* s = sistema();
    return s ? QString::number(s->NumeroDaAmostragem(elementoNaOrdem(s, Posicao))) : QString();
}
void TIL_GrafNormalidade::AjustaEscalas(TAChart& Chart) {
    // Hands over the ranges worked out in CalculaLayout, which therefore has to run before the
    // chart is written.
    Chart.DefineEscalas(XInicial, YInicial, XFinal, YFinal);
    Chart.EscalaX.Automatica = true;
    Chart.EscalaY.Automatica = false;
    const tEixoGrafico& y = FormatoAtual->EixoY;
    const long double dif = y.Maximo - y.Minimo;
    // Limits of -3 and 3 with 6 divisions give a step of 1. With 0 divisions the step is the whole
    // distance, 6, which avoids dividing by zero.
    Chart.EscalaY.Passo = y.Divisoes != 0 ? dif / y.Divisoes : dif;
    Chart.Subtitulo.Texto = SubtituloDaAmostra;
}
// Joins the first and the last plotted points. Its X values repeat the formula of ValorX for
// positions 1 and n, so a change there must be made here too. With a single element both ends meet
// at 0.5.
void TIL_GrafNormalidade::LinhasAdicionais(TAChart& Chart) {
    const TSistema* s = sistema();
    const int n = NumeroDePontos();
    if (!s || n < 1) return;
    Linha(Chart, 0.5L / n, s->ResiduoOrdenado(1), (n - 0.5L) / n, s->ResiduoOrdenado(n));
}
void TIL_GrafNormalidade::EscreveCauda() {
    LiberaQuebraParagrafo();
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// 56: Kolmogorov-Smirnov

TIL_GrafKolmogorov::TIL_GrafKolmogorov(tContextoDosItens& Contexto)
    : tGraficoXY(Contexto, QStringLiteral("Gráfico de Kolmogorov-Smirnov"), TipoGrafKolmogorov, CategoriaGrafico, 1,
                 ModosID) {
    Artigo = QStringLiteral("o");
    Causas = CausaModelo | CausaSignificancias;
    Icone = 11;
}

// The ordered standardised residuals give the X range, which is rounded outwards for the axis. Y
// is passed without rounding, so unless the axis is fixed it stays exactly 0 to 1, the range of a
// probability.
void TIL_GrafKolmogorov::CalculaLayout() {
    tGraficoXY::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    const TSistema* s = sistema();
    const int n = NumeroDePontos();
    const tRegistroGrafico& f = *FormatoAtual;
    faixaDoEixo(f.EixoX, n > 0 ? s->ResiduoPadronizadoOrdenado(1) : 0, n > 0 ? s->ResiduoPadronizadoOrdenado(n) : 0,
                true, XInicial, XFinal);
    faixaDoEixo(f.EixoY, 0, 1, false, YInicial, YFinal);
}

long double TIL_GrafKolmogorov::CurvaNormal(long double X) { return DistribuicaoNormal(X); }
// The normal distribution function has a value at every X, so the result is true without any test.
bool TIL_GrafKolmogorov::ValorDaCurva(long double X, long double& Y) const {
    Y = CurvaNormal(X);
    return true;
}
void TIL_GrafKolmogorov::TituloEixoX(QString& Texto) { Texto = QStringLiteral("z"); }
void TIL_GrafKolmogorov::TituloEixoY(QString& Texto) { Texto = QStringLiteral("Prob(z)"); }
long double TIL_GrafKolmogorov::ValorX(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ResiduoPadronizadoOrdenado(Elemento) : 0;
}
long double TIL_GrafKolmogorov::ValorY(int Elemento) {
    const int n = NumeroDePontos();
    return n > 0 ? (long double)Elemento / n : 0;
}
QString TIL_GrafKolmogorov::TituloDoGrafico() { return QStringLiteral("Kolmogorov-Smirnov"); }
// The point index is a position in the residual order, as in the normality chart, and needs the
// same translation to an element.
QString TIL_GrafKolmogorov::RotuloDoPonto(int Posicao) {
    const TSistema* s = sistema();
    return s ? QString::number(s->NumeroDaAmostragem(elementoNaOrdem(s, Posicao))) : QString();
}

namespace {
// The scales of the Kolmogorov-Smirnov and autocorrelation charts.
void escalasAutomaticas(TAChart& Chart, const tRegistroGrafico& f) {
    // Pairs each scale with the format of its own axis, so both get identical treatment from one
    // loop body.
    for (const auto& [escala, eixo] :
         {std::pair<TEscalaChart*, const tEixoGrafico*>{&Chart.EscalaX, &f.EixoX}, {&Chart.EscalaY, &f.EixoY}}) {
        escala->Automatica = true;
        // Clears a step set earlier, so that none is carried into the automatic scale.
        escala->Passo = 0;
        escala->MostraRotulos = escala->MostraMarcas = eixo->Visivel();
        escala->ZeroExato = eixo->AlinhaGrade;
    }
    // Only X needs its divisions here; EscreveConteudo has already set those of Y, with the same
    // limits of 1 and 40, before calling AjustaEscalas.
    Chart.EscalaX.Divisoes = uint16_t(std::clamp<int32_t>(f.EixoX.Divisoes, 1, 40));
}
} // namespace

void TIL_GrafKolmogorov::AjustaEscalas(TAChart& Chart) {
    Chart.DefineEscalas(XInicial, YInicial, XFinal, YFinal);
    escalasAutomaticas(Chart, *FormatoAtual);
    Chart.Subtitulo.Texto = SubtituloDaAmostra;
    TFonte f;
    RegistroParaFonte(f, FormatoDoCorpo);
    // The size is set after RegistroParaFonte, so that the scaled value is the one that stays.
    // Halves round away from zero: a size of 10 at a scale of 1.25 gives 12.5 and then 13.
    f.Tamanho = int(std::lround(double(FormatoDoCorpo.Tamanho * EscalaResolucao)));
    Chart.Subtitulo.Fonte = f;
    Chart.TituloDireita.Texto = QStringLiteral("Orvan® Vivo");
}
void TIL_GrafKolmogorov::LinhasAdicionais(TAChart& Chart) {
    Curva(Chart, FormatoAtual->EixoX.Minimo, FormatoAtual->EixoX.Maximo);
}
// Does its own search instead of asking the base, because the index has to be mapped through the
// residual order. The first point within tolerance on both axes wins, even if a later one is
// nearer. When none matches, the three lines keep what the caller passed.
void TIL_GrafKolmogorov::DescrevePontos(QString& Linha1, QString& Linha2, QString& Linha3, long double X,
                                        long double DX, long double Y, long double DY) {
    const TSistema* s = sistema();
    if (!s) return;
    const int n = NumeroDePontos();
    for (int i = 1; i <= n; ++i) {
        // The comparison uses the full values; rounding to two decimals affects only the text
        // shown.
        const long double vx = ValorX(i), vy = ValorY(i);
        if (!DentroDaTolerancia(DX, X, vx) || !DentroDaTolerancia(DY, Y, vy)) continue;
        QString tx, ty;
        RotuloDuasCasas(tx, vx);
        RotuloDuasCasas(ty, vy);
        Linha1 = QStringLiteral("Amostragem nº ") + QString::number(s->NumeroDaAmostragem(elementoNaOrdem(s, i)));
        Linha2 = QStringLiteral("z = ") + tx;
        Linha3 = QStringLiteral("Prob(z) = ") + ty;
        return;
    }
}
void TIL_GrafKolmogorov::EscreveCauda() {
    LiberaQuebraParagrafo();
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// 57: each residual against the previous one

TIL_GrafAutoCorrelacao::TIL_GrafAutoCorrelacao(tContextoDosItens& Contexto)
    : tGraficoXY(Contexto, QStringLiteral("Gráfico de autocorrelação"), TipoGrafAutoCorrelacao, CategoriaGrafico, 1,
                 ModosI) {
    Artigo = QStringLiteral("o");
    Causas = CausaModelo | CausaSignificancias;
    Icone = 7;
}
void TIL_GrafAutoCorrelacao::TituloEixoX(QString& Texto) { Texto = QStringLiteral("Resíduo(i-1)"); }
void TIL_GrafAutoCorrelacao::TituloEixoY(QString& Texto) { Texto = QStringLiteral("Resíduo(i)"); }
// Each element is paired with the residual just before it: residuals of 0.5 and -0.2 put element 2
// at (0.5, -0.2). Element 1 has no predecessor, so its X is 0 and index 0 is never read.
long double TIL_GrafAutoCorrelacao::ValorX(int Elemento) {
    const TSistema* s = sistema();
    return s && Elemento > 1 ? s->Residuo(Elemento - 1) : 0;
}
long double TIL_GrafAutoCorrelacao::ValorY(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->Residuo(Elemento) : 0;
}
QString TIL_GrafAutoCorrelacao::TituloDoGrafico() { return QStringLiteral("Autocorrelação"); }
void TIL_GrafAutoCorrelacao::AjustaEscalas(TAChart& Chart) {
    escalasAutomaticas(Chart, *FormatoAtual);
    // The shared subtitle belongs to charts of ordered residuals, while this one follows the
    // elements in their own sequence, so the text is emptied.
    Chart.Subtitulo.Texto.clear();
    TFonte f;
    RegistroParaFonte(f, FormatoDoCorpo);
    f.Tamanho = int(std::lround(double(FormatoDoCorpo.Tamanho * EscalaResolucao)));
    Chart.Subtitulo.Fonte = f;
    Chart.TituloDireita.Texto = QStringLiteral("Orvan® Vivo");
}
// The remark is tied to the order of the data because ValorX pairs neighbouring elements; sorting
// the sample differently changes the picture.
void TIL_GrafAutoCorrelacao::EscreveCauda() {
    LiberaQuebraParagrafo();
    if (IniciaComentario())
        Editor->Escreve(QStringLiteral("\rSe os pontos estiverem alinhados e a amostra estiver com os dados ordenados, "
                                       "pode-se suspeitar da existência de autocorrelação. \r"));
    EscreveAvisoValoresInvalidos();
}
