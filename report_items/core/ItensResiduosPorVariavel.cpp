// The residuals of the model against each of its regressors (58) and against each variable of the sample that the
// model leaves out (59; in the descriptive mode the deviations against every other variable in use).
#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {


// Plots the residuals, or the deviations, of a fitted system against one variable per chart and
// writes the charts with their texts into the report. Both items work in two stages:
// MontaListaGraficos picks the variables and fixes each chart's ranges, then EscreveConteudo walks
// that list and has DesenhaGrafico draw the selected entries. The first item takes transformed
// values by model variable number, the second takes sheet cells by column. Drawing uses the one
// chart and axis state held by the context, so each drawing sets them up before it plots. A chart
// that throws leaves a message in its place and the list goes on.
QString nomeDaColuna(const TSistema* s, int Coluna) {
    return s && s->Grade && Coluna >= 1 && s->Grade->TemVariavel(Coluna) ? s->Grade->NomeDaVariavel(Coluna) : QString();
}

// The range of the values a chart places; what the system could not compute never stretches it.
struct Extremos {
    // The range starts inverted, so the first accepted value becomes both limits and a range that
    // received nothing can be recognised by minimo > maximo.
    long double minimo = ValorGrande, maximo = -ValorGrande;
    void inclui(long double v) {
        // The test works on the magnitude, so marks of either sign are dropped along with NaN and
        // infinities. Letting one through would squeeze the real points into a sliver of the axis.
        if (!std::isfinite(v) || std::fabs(v) >= ValorGrande) return;
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
    }
    // Widened and rounded, into the data and the fixed range of the axis.
    void guarda(tEixoGrafico& Eixo) {
        // With no accepted value the limits are still ValorGrande and -ValorGrande, and both
        // become 0 before the rounding. A single value such as 5 gives 5 and 5, which is not
        // inverted and goes on as it is.
        if (minimo > maximo) minimo = maximo = 0;
        tItemGrafico::ArredondaLimitesEscala(minimo, maximo, true);
        // The same limits go to both pairs, so a new list starts with its fixed range equal to the
        // automatic one.
        Eixo.MinimoAutomatico = Eixo.Minimo = minimo;
        Eixo.MaximoAutomatico = Eixo.Maximo = maximo;
    }
};

// The steps of a chart of the list and the label formats of its axes.
void passos(TAChart& Chart, tEstadoDosEixos& e, const tRegistroGrafico& F, long double PassoX, long double PassoY) {
    // The caller works out the steps from the record's axes; here they only reach the chart. The
    // decimals and the notation flag go to the context's axis state instead, apart from the
    // chart's own scales.
    Chart.EscalaX.Passo = PassoX;
    Chart.EscalaY.Passo = PassoY;
    Chart.EscalaX.MostraGrade = Chart.EscalaY.MostraGrade = true;
    e.DecimaisX = F.EixoX.Decimais;
    e.DecimaisY = F.EixoY.Decimais;
    e.SemNotacaoX = F.EixoX.SemNotacaoCientifica;
    e.SemNotacaoY = F.EixoY.SemNotacaoCientifica;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// 58: residuals against each regressor

TIL_Multicolinearidade::TIL_Multicolinearidade(tContextoDosItens& Contexto)
    : tItemMultiGraficos(Contexto, QStringLiteral("Resíduos x Variáveis Independentes"), TipoMulticolinearidade,
                         CategoriaMultiGrafico, 1, ModosI) {
    Artigo = QStringLiteral("os");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo;
    Icone = 7;
}

// Variavel is a model number counted from 1, which also indexes Transformacoes. The range check
// comes before both lookups, and a number outside it gives an empty name.
void TIL_Multicolinearidade::NomeVariavelX(int Variavel, QString& Texto) {
    const TSistema* s = sistema();
    Texto = s && Variavel >= 1 && Variavel <= s->NumeroDeVariaveis
                ? NomeTransformado(s->NomeDaVariavel(Variavel), s->Modelo.Transformacoes[Variavel])
                : QString();
}
void TIL_Multicolinearidade::NomeVariavelY(int, QString& Texto) { Texto = QStringLiteral("Resíduo"); }
// Charts count from 0 and model variables from 1, and variable 1 is the one being explained, hence
// the 2: chart 0 shows variable 2, chart 1 shows variable 3.
int32_t TIL_Multicolinearidade::VariavelX(int Grafico) { return Grafico + 2; }

// The variable is not an argument but the member VariavelEmDesenho, so whoever loops over the
// elements must set it first. A stale value would plot another variable's data under this chart's
// title.
long double TIL_Multicolinearidade::ValorXGrafico(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ValorTransformado(VariavelEmDesenho, Elemento) : 0;
}
long double TIL_Multicolinearidade::ValorYGrafico(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->Residuo(Elemento) : 0;
}

void TIL_Multicolinearidade::CalculaEscalas(tRegistroGrafico& F) {
    const TSistema* s = sistema();
    if (!s) return;
    // Must precede the loop, because ValorXGrafico reads its variable from this member.
    VariavelEmDesenho = F.VariavelX;
    Extremos x, y;
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i) {
        x.inclui(ValorXGrafico(i));
        y.inclui(ValorYGrafico(i));
    }
    x.guarda(F.EixoX);
    y.guarda(F.EixoY);
}

void TIL_Multicolinearidade::MontaListaGraficos() {
    const TSistema* s = SistemaPronto();
    // Without a ready system, or with unprocessed data, the list gets size 0, and that is what
    // keeps the loop below from using a null s. Variable 1 has no chart, so a model of 4 variables
    // yields 3 charts.
    IniciaLista(s && !AvisaDadosNaoProcessados(false) ? s->NumeroDeVariaveis - 1 : 0);
    for (int a = 0; a < NumeroGraficos; ++a) {
        tRegistroGrafico& g = Graficos[size_t(a)];
        // The shared format replaces the whole record, so it has to come before the fields of this
        // chart; placed later it would wipe the variable, the column and the ranges.
        g = FormatoGrafico;
        g.VariavelX = a + 2;
        g.ColunaX = s->ColunaDaVariavel(a + 2);
        g.VariavelY = g.ColunaY = 0;
        VariavelEmDesenho = a + 2;
        g.Selecionado = VariavelDoModeloAdmitida(a + 2);
        CalculaEscalas(g);
    }
}

void TIL_Multicolinearidade::FormataEixoXSimbolico(QString& Texto, long double Valor) const {
    FormataValorTransformadoX(Texto, Valor);
}

void TIL_Multicolinearidade::DesenhaGrafico(tRegistroGrafico& F) {
    const TSistema* s = sistema();
    tDesenhoDaLista& d = IniciaDesenho(F);
    // Needs to be a named local: it lasts until the function returns and so covers the
    // configuration, the drawing and the points. As a temporary it would end on this line.
    tFormatoEmUso emUso(*this, F);
    ConfiguraGraficoDaLista(F);
    TAChart& chart = Contexto.Chart();
    VariavelEmDesenho = F.VariavelX;
    QString nome;
    NomeVariavelX(VariavelEmDesenho, nome);
    chart.Titulo.Texto = QStringLiteral("Resíduos x ") + nome;
    // Holds a model variable number here, whereas the other item stores a sheet column in the same
    // field; a label formatter must read it accordingly.
    Contexto.EstadoDosEixos.VariavelX = VariavelEmDesenho;
    // The chart is the context's, so a formatter is assigned in both branches; otherwise one left
    // by an earlier drawing would go on writing the labels.
    if (F.EixoX.EscalaSimbolica)
        chart.EscalaX.FormataRotulo = [this](QString& t, long double v) { FormataEixoXSimbolico(t, v); };
    else
        chart.EscalaX.FormataRotulo = [this](QString& t, long double v) { FormataValorEixoX(t, v); };
    chart.EscalaY.FormataRotulo = [this](QString& t, long double v) { FormataValorEixoY(t, v); };
    passos(chart, Contexto.EstadoDosEixos, F, PassoDoEixo(F.EixoX), PassoDoEixo(F.EixoY));
    // Turns automatic scaling off so that the ranges and steps of the record hold for both axes.
    chart.EscalaX.Automatica = chart.EscalaY.Automatica = false;
    chart.TituloX.Texto = nome;
    chart.TituloY.Texto = QStringLiteral("Resíduo");
    // Stored before the test below, so the drawing's record has its title even when nothing can be
    // drawn.
    d.Titulo = chart.Titulo.Texto;
    if (!PodeDesenhar()) return;
    chart.Desenha();
    const QString imagem = NovoNomeDeImagem();
    // The points are marked after Desenha has laid out the chart and before the image is inserted.
    // ValorXGrafico still depends on the VariavelEmDesenho set above.
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i)
        MarcaPonto(chart, QString::number(s->NumeroDaAmostragem(i)), ValorXGrafico(i), ValorYGrafico(i));
    InsereImagemGrafico(chart, imagem);
}

void TIL_Multicolinearidade::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (!Editor || AvisaDadosNaoProcessados(true) || EscritaCancelada()) return;
    const TSistema* s = SistemaPronto();
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    // Tells an empty selection from a list to write: when no chart is to be written, the
    // highlighted sentence takes the place of both charts and comments.
    if (!AlgumGraficoEscrito()) {
        AplicaFonteDestaques(true);
        Editor->Escreve(QStringLiteral("Nenhum gráfico de multicolinearidade foi selecionado para ser mostrado. \r"));
    } else {
        Editor->VaiParaMarcador(Codigo + SufixoGrafico);
        AplicaFonteCorpo(true);
        Editor->Escreve(QStringLiteral("\r"));
        for (int j = 0; j < NumeroGraficos; ++j) {
            // Reported for each position reached, even if its chart is then skipped, so progress
            // follows the list and not the number of charts written.
            InformaProgressoDoGrafico(j);
            // Argumento 2 writes the selected charts of the whole list; any other value writes
            // GraficoAtual alone, and only if it is selected.
            if ((Argumento == 2 || j == GraficoAtual) && GraficoEscrito(j) && !EscritaCancelada()) {
                try {
                    DesenhaGrafico(Graficos[size_t(j)]);
                    Editor->Escreve(QStringLiteral("\r\r"));
                } catch (const std::exception&) {
                    // The message uses the plain column name, without the transformation. If there
                    // is none, the position counted from 1 stands in, so the first chart is called
                    // 1.
                    QString nome = nomeDaColuna(sistema(), s->ColunaDaVariavel(Graficos[size_t(j)].VariavelX));
                    if (nome.isEmpty()) nome = QString::number(j + 1);
                    EscreveFalhaDoGrafico(QStringLiteral("Ocorreu erro na geração do gráfico Resíduos x ") + nome +
                                          QStringLiteral(". \r\r"));
                }
                // Reached after success and after failure alike, so no later step finds the
                // drawing of a finished chart still current.
                DesenhoAtual = nullptr;
                LiberaQuebraParagrafo();
            }
            if (EscritaCancelada()) break;
        }
        if (IncluirComentarios && !EscritaCancelada()) {
            Editor->VaiParaMarcador(Codigo + SufixoComentarios);
            AplicaFonteComentarios(true);
            Editor->Escreve(QStringLiteral(
                "A comparação visual dos gráficos permite identificar se há multicolinearidade das variáveis. \r"));
        }
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// 59: residuals against each omitted variable; deviations against each variable in the descriptive mode

TIL_ResxNUsadas_DesvxVar::TIL_ResxNUsadas_DesvxVar(tContextoDosItens& Contexto)
    : tItemMultiGraficos(Contexto, QStringLiteral("Resíduos x variáveis omitidas"), TipoResxNUsadas_DesvxVar,
                         CategoriaMultiGrafico, 1, ModosID) {
    TituloPadraoD = TituloD = QStringLiteral("Desvios x Variáveis");
    Artigo = QStringLiteral("os");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo;
    Icone = 7;
}

// Variavel is a sheet column in this item, not a model number, because MontaListaGraficos stores
// the column in VariavelX too.
void TIL_ResxNUsadas_DesvxVar::NomeVariavelX(int Variavel, QString& Texto) {
    Texto = nomeDaColuna(sistema(), Variavel);
}
void TIL_ResxNUsadas_DesvxVar::NomeVariavelY(int, QString& Texto) {
    Texto = Modo == 1 ? QStringLiteral("Desvio") : QStringLiteral("Resíduo");
}
int32_t TIL_ResxNUsadas_DesvxVar::VariavelX(int Grafico) { return Grafico + 2; }

// A column is omitted when it exists in the sheet and the model has no variable on it. One not
// marked as used qualifies at once; a used one is compared with the column of each model variable.
// With model columns 1, 3 and 4, a used column 5 is omitted and column 3 is not.
bool TIL_ResxNUsadas_DesvxVar::EhVariavelOmitida(int Coluna) const {
    const TSistema* s = sistema();
    if (!s || !s->Grade || !s->Grade->TemVariavel(Coluna)) return false;
    if (!s->Grade->VariavelUsada(Coluna)) return true;
    for (int j = 1; j <= s->NumeroDeVariaveis; ++j)
        if (s->ColunaDaVariavel(j) == Coluna) return false;
    return true;
}

// Unlike the omitted test, this one requires the column to be in use. It then leaves out the
// column of variable 1, whose deviations are on the Y axis. With no variables in the system there
// is nothing to exclude, and the short circuit avoids asking for variable 1.
bool TIL_ResxNUsadas_DesvxVar::EhVariavelDescritiva(int Coluna) const {
    const TSistema* s = sistema();
    if (!s || !s->Grade || !s->Grade->TemVariavel(Coluna) || !s->Grade->VariavelUsada(Coluna)) return false;
    return s->NumeroDeVariaveis < 1 || Coluna != s->ColunaDaVariavel(1);
}

// Elements number the sample, not the sheet, so the row is looked up first. The cell is taken as
// it stands, with no transformation, since an omitted column has none in the model.
long double TIL_ResxNUsadas_DesvxVar::ValorDaColuna(int Coluna, int Elemento) const {
    const TSistema* s = sistema();
    return s && s->Grade ? s->Grade->ValorDaCelula(Coluna, s->LinhaDaAmostragem(Elemento)) : 0;
}

// Reads the residual vector directly, counted from 1. An element outside it gives 0, which is a
// finite value and therefore takes part in the Y range and is plotted.
long double TIL_ResxNUsadas_DesvxVar::ResiduoNaoCentrado(int Elemento) const {
    const TSistema* s = sistema();
    return s && Elemento >= 1 && Elemento <= s->Residuos.Tamanho ? s->Residuos[Elemento] : 0;
}

void TIL_ResxNUsadas_DesvxVar::CalculaEscalas(tRegistroGrafico& F) {
    const TSistema* s = sistema();
    if (!s) return;
    Extremos x, y;
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i) {
        x.inclui(ValorDaColuna(F.ColunaX, i));
        y.inclui(ResiduoNaoCentrado(i));
    }
    x.guarda(F.EixoX);
    y.guarda(F.EixoY);
}

void TIL_ResxNUsadas_DesvxVar::MontaListaGraficos() {
    const TSistema* s = SistemaPronto();
    // Columns are gathered first because the list must be given its size before it is filled. They
    // stay in sheet order, and if the data are not ready the vector is empty and so is the list.
    std::vector<int> colunas;
    if (s && s->Grade && !AvisaDadosNaoProcessados(false))
        for (int c = 1; c <= s->Grade->UltimaColunaUsada(); ++c)
            if (Modo == 1 ? EhVariavelDescritiva(c) : EhVariavelOmitida(c)) colunas.push_back(c);
    IniciaLista(int(colunas.size()));
    for (int a = 0; a < NumeroGraficos; ++a) {
        tRegistroGrafico& g = Graficos[size_t(a)];
        g = FormatoGrafico;
        const int c = colunas[size_t(a)];
        // Set before CalculaEscalas, which takes its X values from ColunaX.
        g.VariavelX = g.ColunaX = c;
        if (Modo == 1)
            g.ColunaY = s->ColunaDaVariavel(1);
        else
            g.VariavelY = 0;
        CalculaEscalas(g);
        g.Selecionado = ColunaAdmitida(c);
    }
}

void TIL_ResxNUsadas_DesvxVar::DesenhaGrafico(tRegistroGrafico& F) {
    const TSistema* s = sistema();
    tDesenhoDaLista& d = IniciaDesenho(F);
    tFormatoEmUso emUso(*this, F);
    ConfiguraGraficoDaLista(F);
    TAChart& chart = Contexto.Chart();
    // The symbolic formatter below reads this field when a label is written, not when it is
    // created, so it must hold the column before the chart is drawn.
    Contexto.EstadoDosEixos.VariavelX = F.ColunaX;
    if (F.EixoX.EscalaSimbolica)
        chart.EscalaX.FormataRotulo = [this](QString& t, long double v) {
            // The sheet turns the number into the text it has for that column. It is requested
            // again for each label, and without a sheet the label falls back to the numeric
            // format.
            const TGridOrvanDados* g = Contexto.PlanilhaComVariaveis();
            if (g)
                t = g->TextoDoValor(Contexto.EstadoDosEixos.VariavelX, v);
            else
                FormataValorEixoX(t, v);
        };
    else
        chart.EscalaX.FormataRotulo = [this](QString& t, long double v) { FormataValorEixoX(t, v); };
    chart.EscalaY.FormataRotulo = [this](QString& t, long double v) { FormataValorEixoY(t, v); };
    passos(chart, Contexto.EstadoDosEixos, F, PassoDoEixo(F.EixoX), PassoDoEixo(F.EixoY));
    const QString nome = nomeDaColuna(sistema(), F.ColunaX);
    chart.TituloX.Texto = nome;
    if (Modo == 1) {
        chart.Titulo.Texto = QStringLiteral("Desvios x ") + nome;
        chart.TituloY.Texto = QStringLiteral("Desvios");
    } else {
        chart.Titulo.Texto = QStringLiteral("Resíduos x ") + nome;
        chart.TituloY.Texto = QStringLiteral("Resíduo");
    }
    // Kept ahead of the early return, so a chart that cannot be drawn is still recorded with the
    // title of its mode.
    d.Titulo = chart.Titulo.Texto;
    if (!PodeDesenhar()) return;
    chart.Desenha();
    const QString imagem = NovoNomeDeImagem();
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i)
        MarcaPonto(chart, QString::number(s->LinhaDaAmostragem(i)), ValorDaColuna(F.ColunaX, i), ResiduoNaoCentrado(i));
    InsereImagemGrafico(chart, imagem);
}

void TIL_ResxNUsadas_DesvxVar::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (!Editor || AvisaDadosNaoProcessados(true) || EscritaCancelada()) return;
    SistemaPronto();
    const bool descritivo = Modo == 1;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    // An empty list means that no column qualified, which is a different message from the one
    // further down, where columns exist but none was written.
    if (NumeroGraficos < 1) {
        AplicaFonteDestaques(true);
        Editor->Escreve(descritivo ? QStringLiteral("Não há variáveis para serem mostradas. \r")
                                   : QStringLiteral("Todas as variáveis da amostra foram usadas no modelo. Não há "
                                                    "variáveis omitidas para serem mostradas.\r"));
    } else {
        int escritos = 0;
        // The outer try covers what the one around each chart does not: the markers, the fonts,
        // the closing texts and an exception thrown while a failure message is being written.
        try {
            Editor->VaiParaMarcador(Codigo + SufixoGrafico);
            AplicaFonteCorpo(true);
            Editor->Escreve(QStringLiteral("\r"));
            // "Interromper" stops the list after the chart in progress, as it stops the other chart items.
            for (int j = 0; j < NumeroGraficos && !EscritaCancelada(); ++j) {
                if (Argumento != 2 && j != GraficoAtual) continue;
                const tRegistroGrafico& g = Graficos[size_t(j)];
                // The list was built in an earlier call, so the column is tested again by the rule
                // of the current mode; one that no longer qualifies is passed over without a
                // message.
                const bool daColuna = descritivo ? EhVariavelDescritiva(g.ColunaX) : EhVariavelOmitida(g.ColunaX);
                if (!daColuna || !GraficoEscrito(j)) continue;
                // Counted before drawing, so a chart that fails counts as well: the report then
                // shows its error and not the sentence saying that none was selected.
                ++escritos;
                try {
                    DesenhaGrafico(Graficos[size_t(j)]);
                    Editor->Escreve(QStringLiteral("\r\r"));
                } catch (const std::exception&) {
                    QString nome;
                    NomeVariavelX(g.VariavelX, nome);
                    if (nome.isEmpty()) nome = QString::number(j + 1);
                    EscreveFalhaDoGrafico(QStringLiteral("Ocorreu erro na geração do gráfico Resíduos x ") + nome +
                                          QStringLiteral(". \r\r\r"));
                }
                DesenhoAtual = nullptr;
                LiberaQuebraParagrafo();
            }
            // A list cut short says nothing of the charts it did not reach.
            const bool interrompida = EscritaCancelada();
            // Zero charts in a completed pass gives the notice, at least one gives the comments if
            // they are wanted, and an interrupted pass gives neither.
            if (escritos == 0 && !interrompida) {
                Editor->VaiParaMarcador(Codigo + SufixoConteudo);
                AplicaFonteDestaques(true);
                Editor->Escreve(descritivo ? QStringLiteral("Nenhum gráfico de Desvios x Variáveis foi selecionado "
                                                            "para ser mostrado. \r")
                                           : QStringLiteral("Nenhum gráfico de Resíduos x Variáveis Omitidas foi "
                                                            "selecionado para ser mostrado. \r"));
            } else if (escritos > 0 && IncluirComentarios && !interrompida) {
                Editor->VaiParaMarcador(Codigo + SufixoComentarios);
                AplicaFonteComentarios(true);
                // Chooses singular or plural wording. When Argumento is not 2 at most one chart
                // passes the filter, so the text is then singular.
                const bool um = escritos == 1;
                if (descritivo)
                    Editor->Escreve(um ? QStringLiteral("Este gráfico mostra os desvios da variável que não foi usada "
                                                        "nos cálculos em relação ao valor calculado. \r")
                                       : QStringLiteral("Estes gráficos mostram os desvios das variáveis que não foram "
                                                        "usadas nos cálculos em relação ao valor calculado. \r"));
                else
                    Editor->Escreve(um ? QStringLiteral("Este gráfico mostra os valores dos resíduos em relação à "
                                                        "variável que não foi usada no modelo. \r")
                                       : QStringLiteral("Estes gráficos mostram os valores dos resíduos em relação às "
                                                        "variáveis que não foram usadas no modelo. \r"));
            }
        } catch (const std::exception&) {
            // An exception that lands here may have skipped the reset inside the loop, so the
            // current drawing is cleared again before the message is written.
            DesenhoAtual = nullptr;
            EscreveFalhaDoGrafico(QStringLiteral("\rOcorreu erro na geração do ") + TituloPadrao() +
                                  QStringLiteral(". \r"));
        }
    }
    // Comes after every outcome past the initial checks, including an empty list, a failure and an
    // interruption, since values are only found invalid while the content is produced.
    EscreveAvisoValoresInvalidos();
}
