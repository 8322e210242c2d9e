// The fitted regression drawn against one regressor (60) or two (61 a surface, 62 contour curves), every other
// regressor held at a projection point: the property under appraisal, the means of the sample in use or the
// midpoints of its extremes. Around each chart: the header naming the point, the projection equation, the values
// at the point and, against one regressor, whether the variable behaves as its definition expects.
#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Marks that the transformation texts put around a raised part: two characters open it, one closes
// it. Equacao::termo looks for the opening mark in the prefix and the closing mark at the start of
// the suffix, and neither is written to the report as text on that path.
const QString AbreSobrescrito = QStringLiteral("\u00AF\u00A8");
const QString FechaSobrescrito = QStringLiteral("\u00AC");
const QString TextoCompatibilidade = QStringLiteral("Verifique se os valores informados para o bem avaliando são "
                                                    "compatíveis com as transformações das variáveis no modelo.\r\r\r");
// Dots a label may take: enough for any column, and a bound where a font measures nothing.
constexpr int MaximoDePontos = 400;


// Index 1 is the dependent variable and 2 onwards are the regressors. An index outside 1 to
// NumeroDeVariaveis, or no system, gives an empty name, which the failure handlers below rely on
// to fall back to the chart's number.
QString nomeDaVariavel(const TSistema* s, int v) {
    return s && v >= 1 && v <= s->NumeroDeVariaveis ? s->NomeDaVariavel(v) : QString();
}

// Coefficients share the variables' numbering, with the slot of the dependent, 1, holding the
// constant term. A missing coefficient counts as 0, so its term adds nothing to a sum.
long double coeficiente(const TSistema* s, int v) {
    return s && v >= 1 && v <= s->Modelo.Coeficientes.Tamanho ? s->Modelo.Coeficientes[v] : 0;
}

// "Y × X1 × X2": the dependent and the chart's variables, the name of a chart of a pair.
QString nomeDoPar(const TSistema* s, const tRegistroGrafico& F) {
    const QString vezes = QStringLiteral(" \u00D7 ");
    return nomeDaVariavel(s, 1) + vezes + nomeDaVariavel(s, F.VariavelX) + vezes + nomeDaVariavel(s, F.VariavelY);
}

// Expects the effective point from PontoDeProjecaoEfetivo. 1 and 3 have their own wording, and
// every other number reads as the mean of the sample.
QString textoDoPonto(int Ponto) {
    switch (Ponto) {
    case 1: return QStringLiteral("ponto de estimativa");
    case 3: return QStringLiteral("ponto médio dos valores extremos da amostra");
    default: return QStringLiteral("ponto médio da amostra");
    }
}

// The smallest and largest raw value of model variable V over the elements in use.
void extremosDaVariavel(const TSistema* s, int V, long double& Minimo, long double& Maximo) {
    // The limits start crossed over, so when no element has a usable value Minimo stays above
    // Maximo. The callers test for exactly that and replace both with 0.
    Minimo = ValorGrande;
    Maximo = -ValorGrande;
    if (!s) return;
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i) {
        const long double x = s->Valor(V, i);
        // Infinities, NaN and magnitudes from ValorGrande up are passed over, or a single one of
        // them would stretch the axis beyond use. Values 3, infinity and 7 give the limits 3 and
        // 7.
        if (!std::isfinite(x) || std::fabs(x) >= ValorGrande) continue;
        Minimo = std::min(Minimo, x);
        Maximo = std::max(Maximo, x);
    }
}

// The equation writer: numbers and names in the highlight format where the chart asks for it, everything else in
// the body format (the model above a chart) or in the format in force (the equation in the comment).
class Equacao {
public:
    // Each highlight needs both the caller's permission and the chart's own setting. The equation
    // in the comment passes false, so its text is written without a font change here and keeps the
    // comment format.
    Equacao(tItemMultiGraficos& item, const tRegistroGrafico& f, bool destaques)
        : item_(item), destacaNomes_(destaques && f.DestacaVariaveis),
          destacaNumeros_(destaques && f.DestacaCoeficientes) {}

    void texto(const QString& t) { item_.EscreveTexto(t); }
    // With absoluto the sign is dropped, because the caller has already written it as an operator
    // between the terms. The body font is restored after a highlighted number so that the
    // highlight does not run on into the next text.
    void numero(long double v, bool absoluto) {
        QString t;
        item_.FormataNumero(t, absoluto ? std::fabs(v) : v);
        if (destacaNumeros_) item_.AplicaFonteDestaques(false);
        item_.EscreveTexto(t.trimmed());
        if (destacaNumeros_) item_.AplicaFonteCorpo(false);
    }
    // The raised state is switched off again before the font is restored, so a name in an exponent
    // leaves nothing raised behind it.
    void nome(const QString& t, bool sobrescrito = false) {
        TEditorLaudo* e = item_.Editor;
        if (destacaNomes_) item_.AplicaFonteDestaques(false);
        if (sobrescrito) e->DefineSobrescrito(true);
        e->Escreve(t);
        if (sobrescrito) e->DefineSobrescrito(false);
        if (destacaNomes_) item_.AplicaFonteCorpo(false);
    }
    // "×", the transformation's prefix, the bracketed name and its suffix; a reciprocal reads as a division
    // and a name inside an exponent is written raised.
    void termo(uint8_t codigo, const QString& nomeX) {
        // The prefix and suffix are the texts on either side of the variable's name for this
        // transformation code; the multiplication sign is joined to the prefix first, so that the
        // reciprocal can be recognised as one pattern.
        QString p, s;
        PrefixoTransformacao(codigo, p);
        SufixoTransformacao(codigo, s);
        QString op = QStringLiteral("\u00D7") + p;
        // Multiplying by a reciprocal is shortened to a division: the three characters of the
        // sign, the 1 and the bar are replaced by the bar alone. A prefix of "1/" on variable X
        // therefore reads "/[X]" after the coefficient.
        if (op.startsWith(QStringLiteral("\u00D71/"))) op = QLatin1Char('/') + op.mid(3);
        const QString colchetes = QLatin1Char('[') + nomeX + QLatin1Char(']');
        // Raised writing needs both marks, the opening one in the operator and the closing one at
        // the head of the suffix. The text before the opening mark stays on the line, whatever
        // follows it is raised together with the name, and the suffix resumes on the line after
        // the closing mark. With either mark missing the three pieces are written flat.
        const qsizetype a = op.indexOf(AbreSobrescrito);
        if (a >= 0 && s.startsWith(FechaSobrescrito)) {
            texto(op.left(a));
            nome(op.mid(a + AbreSobrescrito.size()) + colchetes, true);
            texto(s.mid(FechaSobrescrito.size()));
        } else {
            texto(op);
            nome(colchetes);
            texto(s);
        }
    }

private:
    tItemMultiGraficos& item_;
    bool destacaNomes_, destacaNumeros_;
};

// The two tab stops of every column of the values list.
QList<int> tabulacoesDasColunas(int Colunas, int W, int Wl, int d) {
    QList<int> t;
    // Columns repeat every W plus a gap of 567. The first stop is the column's left edge and the
    // second is where its value starts, two dots past the widest label. With W 3000, Wl 2000, d 50
    // and two columns the stops are 0, 2100, 3567 and 5667.
    for (int c = 0; c < Colunas; ++c) t << (W + 567) * c << (W + 567) * c + Wl + 2 * d;
    return t;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// 60: the regression against each regressor

TIl_Regressao2D::TIl_Regressao2D(tContextoDosItens& Contexto)
    : tItemMultiGraficos(Contexto, QStringLiteral("Gráficos da Regressão (2D)"), TipoRegressao2D, CategoriaMultiGrafico,
                         1, ModosI) {
    Artigo = QStringLiteral("os");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaAvaliando;
    Icone = 12;
}

void TIl_Regressao2D::NomeVariavelX(int Variavel, QString& Texto) { Texto = nomeDaVariavel(sistema(), Variavel); }
// The index passed is ignored: the vertical axis of these charts is the dependent variable, number
// 1.
void TIl_Regressao2D::NomeVariavelY(int, QString& Texto) { Texto = nomeDaVariavel(sistema(), 1); }

int32_t TIl_Regressao2D::VariavelX(int Grafico) {
    const TSistema* s = sistema();
    if (!s) return 0;
    // The count starts at -1 so that the first admitted regressor answers to chart 0. With
    // regressors 2, 3 and 4 and 3 not admitted, chart 0 gives 2, chart 1 gives 4 and chart 2 gives
    // 0, meaning none.
    int n = -1;
    for (int v = 2; v <= s->NumeroDeVariaveis; ++v)
        if (VariavelDoModeloAdmitida(v) && ++n == Grafico) return v;
    return 0;
}

long double TIl_Regressao2D::ValorXGrafico(int Elemento) {
    const TSistema* s = sistema();
    // The regressor is not an argument: it is taken from VariavelEmDesenho, which DesenhaGrafico
    // sets before it marks the sample's points.
    return s ? s->Valor(VariavelEmDesenho, Elemento) : 0;
}
long double TIl_Regressao2D::ValorYGrafico(int Elemento) {
    const TSistema* s = sistema();
    return s ? s->ValorDependente(Elemento) : 0;
}

// Sets both axes from the raw extremes of the regressor and of the dependent variable, and also
// completes the chart's record by naming the dependent as its Y variable, which MontaListaGraficos
// leaves at 0.
void TIl_Regressao2D::CalculaEscalas(tRegistroGrafico& F) {
    const TSistema* s = sistema();
    if (!s) return;
    PreencheProjecao(F.PlanoDeCorte);
    F.VariavelY = 1;
    F.ColunaY = s->ColunaDaVariavel(1);
    for (const auto& [v, eixo] : {std::pair<int, tEixoGrafico*>{F.VariavelX, &F.EixoX}, {1, &F.EixoY}}) {
        long double a = 0, b = 0;
        extremosDaVariavel(sistema(), v, a, b);
        // Crossed limits mean that no element had a usable value; both become 0 before the
        // rounding, which would otherwise receive the ValorGrande sentinels.
        if (a > b) a = b = 0;
        ArredondaLimitesEscala(a, b, true);
        // The automatic and the current limits are both overwritten, so limits typed in by the
        // user do not survive a call to this method.
        eixo->MinimoAutomatico = eixo->Minimo = a;
        eixo->MaximoAutomatico = eixo->Maximo = b;
    }
}

void TIl_Regressao2D::MontaListaGraficos() {
    const TSistema* s = SistemaPronto();
    // One chart per regressor, so a model of 5 variables gives 4 charts. With no system ready or
    // with unprocessed data the list is empty and the loop below, which uses the system without
    // testing it, does not run.
    IniciaLista(s && !AvisaDadosNaoProcessados(false) ? s->NumeroDeVariaveis - 1 : 0);
    for (int a = 0; a < NumeroGraficos; ++a) {
        tRegistroGrafico& g = Graficos[size_t(a)];
        // The whole format is copied first, because the assignment overwrites the record; the
        // variables, columns and selection of this chart have to be filled in afterwards.
        g = FormatoGrafico;
        g.VariavelX = a + 2;
        g.ColunaX = s->ColunaDaVariavel(a + 2);
        g.VariavelY = 0;
        g.ColunaY = s->ColunaDaVariavel(1);
        // A regressor that is not admitted keeps its place in the list but starts unselected, so
        // chart a stands for variable a + 2 whatever the selection.
        g.Selecionado = VariavelDoModeloAdmitida(a + 2);
        CalculaEscalas(g);
    }
}

void TIl_Regressao2D::CopiaFormatoComentarios(const tItemLaudo& Outro) {
    tItemMultiGraficos::CopiaFormatoComentarios(Outro);
    // The three comment choices exist only in this class, so they are copied when the other item
    // is of the same kind; from any other item just the base class's part is taken. Copying from
    // itself is skipped.
    if (const auto* o = dynamic_cast<const TIl_Regressao2D*>(&Outro); o && o != this) {
        IncluiEquacaoProjecao = o->IncluiEquacaoProjecao;
        IncluiValoresProjecao = o->IncluiValoresProjecao;
        IncluiComportamento = o->IncluiComportamento;
    }
}

void TIl_Regressao2D::LeConfiguracoes() {
    tItemMultiGraficos::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // The value in force is passed as the default, so a key absent from the settings leaves the
    // choice as it was. The key names must match those in GravaConfiguracoes, or saved choices are
    // not found again.
    IncluiEquacaoProjecao = IniRelatorio->ReadBool(s, QStringLiteral("GOERO"), IncluiEquacaoProjecao);
    IncluiValoresProjecao = IniRelatorio->ReadBool(s, QStringLiteral("GOVP"), IncluiValoresProjecao);
    IncluiComportamento = IniRelatorio->ReadBool(s, QStringLiteral("GOTV"), IncluiComportamento);
}

void TIl_Regressao2D::GravaConfiguracoes() {
    tItemMultiGraficos::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("GOERO"), IncluiEquacaoProjecao);
    IniRelatorio->WriteBool(s, QStringLiteral("GOVP"), IncluiValoresProjecao);
    IniRelatorio->WriteBool(s, QStringLiteral("GOTV"), IncluiComportamento);
}

// Reduces the model to a line in one regressor, on the transformed scale: the constant term plus
// coefficient times transformed value for every other regressor. With a constant of 10 and one
// other regressor of coefficient 2 whose transformed value is 5, Constante is 20. PreencheProjecao
// must have filled ValoresPorVariavel beforehand.
bool TIl_Regressao2D::ConstanteDaProjecao(int VariavelX, long double& CoeficienteX, long double& Constante) const {
    const TSistema* s = sistema();
    Constante = coeficiente(sistema(), 1);
    CoeficienteX = coeficiente(sistema(), VariavelX);
    if (!s) return false;
    // ErroMatematico is shared with the rest of the calculations, so it is cleared first; an error
    // left by an earlier one would otherwise be charged to this projection point.
    ErroMatematico = 0;
    for (int v = 2; v <= s->NumeroDeVariaveis && v < int(ValoresPorVariavel.size()); ++v) {
        if (v == VariavelX) continue;
        const long double t = Transforma(s->Modelo.Transformacoes[v], ValoresPorVariavel[size_t(v)]);
        // One regressor whose transformation cannot take its value makes the projection unusable.
        // The method then returns false with CoeficienteX at 0 and Constante holding the partial
        // sum, so neither may be used without looking at the result.
        if (ErroMatematico || !std::isfinite(t)) {
            ErroMatematico = 0;
            CoeficienteX = 0;
            return false;
        }
        Constante += coeficiente(sistema(), v) * t;
    }
    return true;
}

void TIl_Regressao2D::escreveEquacao(const tRegistroGrafico& F, bool Destaques) {
    const TSistema* s = sistema();
    if (!s || !Editor) return;
    Equacao e(*this, F, Destaques);
    const uint8_t codigoY = s->Modelo.Transformacoes[1];
    e.nome(nomeDaVariavel(sistema(), 1));
    // With transformation code 0 for the dependent variable the equation is closed as "= 0" and
    // nothing is computed.
    if (codigoY == 0) {
        e.texto(QStringLiteral(" = 0 \r"));
        return;
    }
    long double bx = 0, c = 0;
    // The result is not tested here: EscreveConteudo has already turned away a projection point
    // that fails, before any equation is written.
    ConstanteDaProjecao(F.VariavelX, bx, c);
    QString pi, si;
    PrefixoTransformacaoInversa(codigoY, pi);
    SufixoTransformacaoInversa(codigoY, si);
    // The inverse transformation's prefix and suffix enclose the whole right-hand side, so the
    // equation gives the dependent variable itself and not its transformed value.
    e.texto(QStringLiteral(" = ") + pi);
    // The slope carries its own sign, while the constant's sign is written as an operator and its
    // number without sign. A slope of -2 and a constant of -20, with no transformation texts, read
    // "-2×[X] - 20".
    e.numero(bx, false);
    e.termo(s->Modelo.Transformacoes[F.VariavelX], nomeDaVariavel(sistema(), F.VariavelX));
    e.texto(c > 0 ? QStringLiteral(" + ") : QStringLiteral(" - "));
    e.numero(c, true);
    e.texto(si + QStringLiteral("  \r"));
}

void TIl_Regressao2D::EscreveModeloProjecao(const tRegistroGrafico& F) {
    AplicaFonteCorpo(false);
    escreveEquacao(F, true);
}
void TIl_Regressao2D::EscreveEquacaoProjecao(const tRegistroGrafico& F) { escreveEquacao(F, false); }

void TIl_Regressao2D::DesenhaGrafico(tRegistroGrafico& F) {
    TSistema* s = sistema();
    tDesenhoDaLista& d = IniciaDesenho(F);
    // A named local, so that it lives until the method returns or throws; an unnamed temporary
    // would be destroyed at the end of its own statement.
    tFormatoEmUso emUso(*this, F);
    ConfiguraGraficoDaLista(F);
    TAChart& chart = Contexto.Chart();
    const QString nomeY = nomeDaVariavel(sistema(), 1), nomeX = nomeDaVariavel(sistema(), F.VariavelX);
    chart.Titulo.Texto = nomeY + QStringLiteral(" \u00D7 ") + nomeX;
    // Has to be set before anything asks for a horizontal value: ValorXGrafico and the appraised
    // property's marker both read the regressor from here.
    VariavelEmDesenho = F.VariavelX;
    tEstadoDosEixos& estado = Contexto.EstadoDosEixos;
    estado.VariavelX = VariavelEmDesenho;
    estado.VariavelY = 1;
    FormataX = [this](QString& t, long double v) { FormataValorVariavelX(t, v); };
    FormataY = [this](QString& t, long double v) { FormataValorVariavelY(t, v); };
    NomeEixoX = nomeX;
    NomeEixoY = nomeY;
    chart.EscalaX.MostraGrade = chart.EscalaY.MostraGrade = true;
    // A symbolic axis is labelled through the variable's own value formatter, any other through
    // the axis's number format. The functions capture this item, so they may be called only while
    // it exists.
    if (F.EixoX.EscalaSimbolica)
        chart.EscalaX.FormataRotulo = FormataX;
    else
        chart.EscalaX.FormataRotulo = [this](QString& t, long double v) { FormataValorEixoX(t, v); };
    if (F.EixoY.EscalaSimbolica)
        chart.EscalaY.FormataRotulo = FormataY;
    else
        chart.EscalaY.FormataRotulo = [this](QString& t, long double v) { FormataValorEixoY(t, v); };
    estado.SemNotacaoX = F.EixoX.SemNotacaoCientifica;
    estado.DecimaisX = F.EixoX.Decimais;
    estado.SemNotacaoY = F.EixoY.SemNotacaoCientifica;
    estado.DecimaisY = F.EixoY.Decimais;
    chart.EscalaX.Passo = PassoDoEixo(F.EixoX);
    chart.EscalaY.Passo = PassoDoEixo(F.EixoY);
    chart.TituloX.Texto = nomeX;
    chart.TituloY.Texto = nomeY;
    PreencheProjecao(F.PlanoDeCorte);
    // The second variable is 0 because a single regressor varies here; the charts of pairs pass
    // both. The projection point is filled in just before, so the others hold their values when
    // the curve is evaluated.
    DefineVariaveisVariadas(VariavelEmDesenho, 0);
    // The curve spans the user's limits on a fixed axis and the automatic ones otherwise.
    XInicialCurva = F.EixoX.Fixa() ? F.EixoX.Minimo : F.EixoX.MinimoAutomatico;
    XFinalCurva = F.EixoX.Fixa() ? F.EixoX.Maximo : F.EixoX.MaximoAutomatico;

    // The record of the drawing (title, projected values from variable 2 on, constant, curve
    // values) is completed before the test of PodeDesenhar, so it is there even when no picture is
    // made. The projected values are copied before the first estimate is asked for.
    d.Titulo = chart.Titulo.Texto;
    for (int v = 2; v < int(ValoresPorVariavel.size()); ++v) d.Projecao.push_back(ValoresPorVariavel[size_t(v)]);
    long double bx = 0;
    d.TemConstante = true;
    ConstanteDaProjecao(F.VariavelX, bx, d.Constante);
    for (long double x : ValoresDaCurva) d.Curva.push_back({x, EstimativaNoPonto(x)});
    // A projection point the model cannot take leaves no value to draw anywhere on the range: the chart is
    // given up, and the writer says so in its place.
    bool algum = false;
    // Tries up to 201 evenly spaced points, both ends included, and stops at the first finite
    // estimate. Over a range of 0 to 100 the step is 0.5. A curve undefined over part of the range
    // is still drawn.
    for (int k = 0; k <= 200 && !algum; ++k)
        algum = std::isfinite(EstimativaNoPonto(XInicialCurva + (XFinalCurva - XInicialCurva) * k / 200));
    // Caught in EscreveConteudo, which writes the failure text in the chart's place and goes on to
    // the next chart.
    if (!algum) throw std::runtime_error("projeção sem valores");
    if (!PodeDesenhar()) return;
    // Desenha comes first and the curve, the property's marker and the sample's points are then
    // added to it, in that order.
    chart.Desenha();
    chart.DesenhaFuncao([this](long double x) { return EstimativaNoPonto(x); }, XInicialCurva, XFinalCurva);
    if (AvaliandoTemValores()) {
        const long double x = s->Valor(VariavelEmDesenho, PosicaoDoAvaliando);
        // The height is the model's estimate for the property's own row, not a value read from the
        // curve, so with another projection point the marker need not lie on the curve.
        const long double y = s->ValorEstimadoMediana(PosicaoDoAvaliando);
        // A failure while estimating the property costs only its marker: the flag is cleared so
        // that later calculations do not see it, and the test below drops values that are not
        // finite or are too large.
        ErroMatematico = 0;
        if (std::isfinite(x) && std::isfinite(y) && std::fabs(y) < ValorGrande) {
            const TCor cor = chart.CorMarcador;
            // The property stands out in the complement of the marker colour, masked to 24 bits:
            // 0x0000FF becomes 0xFFFF00. The colour is put back right after, because the sample's
            // points are drawn next with the normal one.
            chart.CorMarcador = ~cor & 0xFFFFFF;
            chart.DesenhaMarcador(QStringLiteral("Y"), x, y);
            chart.CorMarcador = cor;
            d.TemAvaliando = true;
            d.XAvaliando = x;
            d.YAvaliando = y;
        }
    }
    // Each element is labelled with its own number in the sample, which can differ from its
    // position i.
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i)
        MarcaPonto(chart, QString::number(s->NumeroDaAmostragem(i)), ValorXGrafico(i), ValorYGrafico(i));
    InsereImagemGrafico(chart, NovoNomeDeImagem());
}

void TIl_Regressao2D::escreveValoresDaProjecao(const tRegistroGrafico& F) {
    const TSistema* s = sistema();
    if (!s) return;
    // The entries are kept as text because the list is made in two passes: the column width
    // depends on the widest label and value, which are known only after every entry has been
    // formatted.
    struct Linha {
        QString rotulo, valor;
    };
    std::vector<Linha> linhas;
    int wl = 0, wv = 0;
    for (int v = 2; v <= s->NumeroDeVariaveis; ++v) {
        // The regressor on the horizontal axis varies along the curve, so it has no single value
        // to list.
        if (v == F.VariavelX) continue;
        Linha l{QStringLiteral("\u2022 ") + nomeDaVariavel(sistema(), v) + QStringLiteral(": "), QString()};
        FormataNumero(l.valor, v < int(ValoresPorVariavel.size()) ? ValoresPorVariavel[size_t(v)] : 0);
        wl = std::max(wl, LarguraTextoAtual(l.rotulo));
        wv = std::max(wv, LarguraTextoAtual(QStringLiteral(" = ") + l.valor));
        linhas.push_back(l);
    }
    // A model with a single regressor has nothing held fixed, and the method leaves before
    // touching the tab stops.
    if (linhas.empty()) return;
    const int w = wl + wv;
    // A row of n columns has n - 1 gaps, so one gap is added to the usable width before dividing.
    // With 9000 of width and w 2500, 9567 / 3067 gives 3 columns, which take 8634. An entry wider
    // than the page still gets one column.
    const int colunas = std::max(1, (LarguraUtil + 567) / (w + 567));
    const int d = LarguraTextoAtual(QStringLiteral("."));
    const int limite = wl - LarguraTextoAtual(QStringLiteral(".."));
    Editor->DefineTabulacoes(tabulacoesDasColunas(colunas, w, wl, d));
    // Tells whether the last row was ended. Five entries in three columns end one row at the third
    // entry and leave the second row open, to be ended after the loop.
    bool fechada = false;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const int c = int(i) % colunas;
        QString t = linhas[i].rotulo;
        // Dots are added while one more still stays under the limit, which is two dots short of
        // the widest label. MaximoDePontos ends the loop if the dot measures 0, since the width
        // would then not grow.
        for (int p = 0; p < MaximoDePontos && LarguraTextoAtual(t) + d < limite; ++p) t += QLatin1Char('.');
        // The first column starts at the margin; the others need a tab to reach their left edge.
        // The second tab, before the equals sign, leads to the value.
        Editor->Escreve(c == 0 ? t : QLatin1Char('\t') + t);
        EscreveTexto(QStringLiteral("\t= ") + linhas[i].valor);
        fechada = c == colunas - 1;
        if (fechada) Editor->Escreve(QStringLiteral(" \r"));
    }
    if (!fechada) Editor->Escreve(QStringLiteral(" \r"));
    // The stops belong to this list alone and would otherwise stay in force for the text after it.
    Editor->DefineTabulacoes({});
}

void TIl_Regressao2D::escreveComportamento(const tRegistroGrafico& F) {
    const TSistema* s = sistema();
    if (!s || !s->Grade) return;
    // The definition and the observed tendency are looked up by spreadsheet column, so the model's
    // variable number has to be converted first.
    const int coluna = s->ColunaDaVariavel(F.VariavelX);
    const TVariavel* v = Contexto.Planilha.VariavelDaColuna(coluna);
    // Without a definition for the column the behaviour counts as undeclared, the same as a
    // declared 0.
    const int declarado = v ? v->Comportamento : 0;
    const QString nome = s->Grade->NomeDaVariavel(coluna);
    const int observado = TendenciaDaVariavel(Contexto, coluna);
    const QString a = QStringLiteral("A variável [") + nome + QStringLiteral("] tem comportamento ");
    const QString prop = QStringLiteral("proporcional à variável dependente");
    const QString inv = QStringLiteral("inversamente proporcional à variável dependente");
    const QString naoFoi = QStringLiteral("Não foi possível verificar se o comportamento da variável [") + nome +
                           QStringLiteral("] tem comportamento ");
    QString t;
    // Crosses what the definition declares with what was observed: in both, 1 is proportional and
    // 2 inversely proportional, and any other observed value means it could not be established.
    // Declared 1 and observed 2, for instance, gives the sentence that the behaviour is contrary
    // to the definition. An unknown declared code returns before the blank line, so nothing at all
    // is written.
    switch (declarado) {
    case 0:
        t = observado == 1   ? a + prop + QStringLiteral(". \r")
            : observado == 2 ? a + inv + QStringLiteral(". \r")
                             : QStringLiteral("Não foi possível verificar qual é o comportamento da variável [") +
                                   nome + QStringLiteral("]. \r");
        break;
    case 1:
        t = observado == 1   ? a + prop + QStringLiteral(", em conformidade com as definições da variável. \r")
            : observado == 2 ? a + inv +
                                   QStringLiteral(", ao contrário das definições da variável, que previam "
                                                  "comportamento proporcional. \r")
                             : naoFoi + prop + QStringLiteral(" como consta nas definições da variável. \r");
        break;
    case 2:
        t = observado == 1 ? a + prop +
                                 QStringLiteral(", ao contrário das definições da variável, que previam "
                                                "comportamento inversamente proporcional. \r")
            : observado == 2 ? a + inv + QStringLiteral(", em conformidade com as definições da variável. \r")
                             : naoFoi + inv + QStringLiteral(" como consta nas definições da variável. \r");
        break;
    default: return;
    }
    Editor->Escreve(QStringLiteral(" \r"));
    Editor->Escreve(t);
}

void TIl_Regressao2D::EscreveConteudo(int Argumento) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (!Editor || AvisaDadosNaoProcessados(true) || EscritaCancelada()) return;
    SistemaPronto();
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    // With no chart to write, the item still says so and gives the warning about invalid values,
    // instead of leaving its place blank.
    if (!AlgumGraficoEscrito()) {
        AplicaFonteDestaques(true);
        Editor->Escreve(QStringLiteral("Nenhum gráfico de regressão 2D foi selecionado para ser mostrado.\r"));
        EscreveAvisoValoresInvalidos();
        return;
    }
    Editor->VaiParaMarcador(Codigo + SufixoGrafico);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    for (int j = 0; j < NumeroGraficos && !EscritaCancelada(); ++j) {
        // Argument 2 writes every chart chosen for the report; any other argument rewrites only
        // GraficoAtual, and that too only if it is chosen.
        if ((Argumento != 2 && j != GraficoAtual) || !GraficoEscrito(j)) continue;
        tRegistroGrafico& F = Graficos[size_t(j)];
        try {
            MantemTituloComTexto();
            InformaProgressoDoGrafico(j);
            // A projection point the model cannot take gives neither an equation nor a curve: the chart's place
            // holds the error alone.
            PreencheProjecao(F.PlanoDeCorte);
            long double bx = 0, c = 0;
            if (!ConstanteDaProjecao(F.VariavelX, bx, c)) {
                // The drawing is opened and titled before the exception, so that a chart given up
                // for its projection point still has a record with a name.
                IniciaDesenho(F).Titulo =
                    nomeDaVariavel(sistema(), 1) + QStringLiteral(" \u00D7 ") + nomeDaVariavel(sistema(), F.VariavelX);
                throw std::runtime_error("projeção fora do domínio");
            }
            DefineEscalaResolucao(F);
            AplicaFonteCorpo(false);
            EscreveValor(F.DestacaVariaveis, nomeDaVariavel(sistema(), 1));
            Editor->Escreve(QStringLiteral(" \u00D7 "));
            EscreveValor(F.DestacaVariaveis, nomeDaVariavel(sistema(), F.VariavelX) + QLatin1Char(' '));
            Editor->Escreve(QStringLiteral("  -  Projeção no "));
            AplicaFonteDestaques(false);
            // The header names the effective point, which PontoDeProjecaoEfetivo works out from
            // the setting, so the text describes the point actually used.
            Editor->Escreve(textoDoPonto(PontoDeProjecaoEfetivo(F.PlanoDeCorte)));
            AplicaFonteCorpo(false);
            Editor->DefineEspacoDepois(113);
            Editor->Escreve(QStringLiteral(". \r"));
            if (F.MostraEquacao) {
                Editor->DefineEspacoDepois(85);
                PreencheProjecao(F.PlanoDeCorte);
                EscreveModeloProjecao(F);
            }
            Editor->DefineEspacoDepois(0);
            Editor->Escreve(QStringLiteral("\r"));
            // The scales are brought up to date before DesenhaGrafico, which takes the curve's
            // range and the axis steps from them.
            RecalculaEscalas(F);
            DesenhaGrafico(F);
            Editor->Escreve(QStringLiteral("\r"));
            LiberaQuebraParagrafo();
            if (IncluirComentarios && !EscritaCancelada()) {
                AplicaFonteComentarios(true);
                Editor->DefineEspacoDepois(0);
                // The projection point is filled in again after the drawing, so that the equation
                // and the list are written from that point and do not depend on what the curve's
                // estimates left in ValoresPorVariavel.
                PreencheProjecao(F.PlanoDeCorte);
                if (IncluiEquacaoProjecao) {
                    Editor->Escreve(QStringLiteral("\rEquação de projeção: "));
                    EscreveEquacaoProjecao(F);
                }
                if (IncluiValoresProjecao) {
                    Editor->DefineEspacoDepois(85);
                    Editor->Escreve(QStringLiteral("\rValores das variáveis no ponto de projeção: \r"));
                    Editor->DefineEspacoDepois(0);
                    Editor->DefineEspacoAntes(0);
                    escreveValoresDaProjecao(F);
                }
                if (IncluiComportamento) {
                    escreveComportamento(F);
                    Editor->DefineEspacoAntes(0);
                    Editor->DefineEspacoDepois(0);
                }
                Editor->Escreve(QStringLiteral(" \r"));
            } else
                Editor->Escreve(QStringLiteral("\r\r"));
        } catch (const std::exception&) {
            // The exception may have come from the middle of the values list, with its tab stops
            // still set. The failure stays with this chart: the text is written in its place and
            // the loop goes on.
            Editor->DefineTabulacoes({});
            QString nome =
                nomeDaVariavel(sistema(), 1) + QStringLiteral(" \u00D7 ") + nomeDaVariavel(sistema(), F.VariavelX);
            // Without a name for the regressor the title would be a bare multiplication sign, so
            // the chart's number, counted from 1, identifies it.
            if (nomeDaVariavel(sistema(), F.VariavelX).isEmpty()) nome = QString::number(j + 1);
            EscreveFalhaDoGrafico(QStringLiteral("Ocorreu erro na geração do gráfico ") + nome +
                                  QStringLiteral(". \r") + TextoCompatibilidade);
        }
        // Runs after success and failure alike, so nothing written later is added to this chart's
        // record.
        DesenhoAtual = nullptr;
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// 61 and 62: the pairs of regressors

TIl_Graficos3D::TIl_Graficos3D(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria,
                               uint8_t Subtipo, uint8_t Modos)
    : tItemMultiGraficos(Contexto, Titulo, Tipo, Categoria, Subtipo, Modos) {
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaAvaliando;
}

void TIl_Graficos3D::NomeVariavelX(int Variavel, QString& Texto) { Texto = nomeDaVariavel(sistema(), Variavel); }
void TIl_Graficos3D::NomeVariavelY(int Variavel, QString& Texto) { Texto = nomeDaVariavel(sistema(), Variavel); }
int32_t TIl_Graficos3D::VariavelX(int Grafico) {
    // The pair is read from the list built by MontaListaGraficos; a chart number outside it gives
    // 0, which is no variable.
    return Grafico >= 0 && Grafico < int(Graficos.size()) ? Graficos[size_t(Grafico)].VariavelX : 0;
}
int32_t TIl_Graficos3D::VariavelY(int Grafico) {
    return Grafico >= 0 && Grafico < int(Graficos.size()) ? Graficos[size_t(Grafico)].VariavelY : 0;
}
// Draws nothing for the common part; the surface and the contour curves each supply their own
// drawing, which EscreveGraficosDosPares calls.
void TIl_Graficos3D::DesenhaGrafico(tRegistroGrafico&) {}

void TIl_Graficos3D::MontaListaGraficos() {
    const TSistema* s = SistemaPronto();
    const int k = s && !AvisaDadosNaoProcessados(false) ? s->NumeroDeVariaveis : 0;
    // Each unordered pair of the k - 1 regressors gets one chart: 5 variables give 4 regressors
    // and 4 × 3 / 2 = 6 charts. Fewer than 3 variables cannot form a pair and give an empty list.
    IniciaLista(k >= 3 ? (k - 1) * (k - 2) / 2 : 0);
    int j = 0;
    // The second variable is always numbered above the first, so a pair appears once. With 4
    // variables the order is (2,3), (2,4), (3,4), and a chart's number depends on that order.
    for (int a = 2; a <= k - 1; ++a)
        for (int b = a + 1; b <= k && j < NumeroGraficos; ++b, ++j) {
            tRegistroGrafico& g = Graficos[size_t(j)];
            g = FormatoGrafico;
            g.VariavelX = a;
            g.VariavelY = b;
            g.ColunaX = s->ColunaDaVariavel(a);
            g.ColunaY = s->ColunaDaVariavel(b);
            // The pair starts selected only if both regressors are admitted; otherwise it keeps
            // its place in the list, unselected.
            g.Selecionado = VariavelDoModeloAdmitida(a) && VariavelDoModeloAdmitida(b);
            CalculaEscalas(g);
        }
}

void TIl_Graficos3D::CalculaEscalas(tRegistroGrafico& F) {
    for (const auto& [v, eixo] : {std::pair<int, tEixoGrafico*>{F.VariavelX, &F.EixoX}, {F.VariavelY, &F.EixoY}}) {
        long double a = 0, b = 0;
        extremosDaVariavel(sistema(), v, a, b);
        if (a > b) a = b = 0;
        // A range of no width would leave nothing to spread a surface over, so it is opened by 0.1
        // to each side: a regressor fixed at 5 runs from 4.9 to 5.1, and one without usable values
        // from -0.1 to 0.1. Unlike the charts against one regressor, the limits are not rounded.
        if (a == b) {
            a -= 0.1L;
            b += 0.1L;
        }
        eixo->MinimoAutomatico = eixo->Minimo = a;
        eixo->MaximoAutomatico = eixo->Maximo = b;
    }
    // These four members hold the range of one chart at a time, that of the last call, so each
    // drawing has to set them again for its own pair.
    XInicial = F.EixoX.Minimo;
    XFinal = F.EixoX.Maximo;
    YInicial = F.EixoY.Minimo;
    YFinal = F.EixoY.Maximo;
}

void TIl_Graficos3D::CopiaFormatoComentarios(const tItemLaudo& Outro) {
    tItemMultiGraficos::CopiaFormatoComentarios(Outro);
    if (const auto* o = dynamic_cast<const TIl_Graficos3D*>(&Outro); o && o != this) {
        IncluiEquacaoProjecao = o->IncluiEquacaoProjecao;
        IncluiValoresProjecao = o->IncluiValoresProjecao;
    }
}

void TIl_Graficos3D::LeConfiguracoes() {
    tItemMultiGraficos::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // Same key names as the item for one regressor; Secao supplies the section they are read from.
    // A missing key keeps the current choice.
    IncluiEquacaoProjecao = IniRelatorio->ReadBool(s, QStringLiteral("GOERO"), IncluiEquacaoProjecao);
    IncluiValoresProjecao = IniRelatorio->ReadBool(s, QStringLiteral("GOVP"), IncluiValoresProjecao);
}

void TIl_Graficos3D::GravaConfiguracoes() {
    tItemMultiGraficos::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("GOERO"), IncluiEquacaoProjecao);
    IniRelatorio->WriteBool(s, QStringLiteral("GOVP"), IncluiValoresProjecao);
}

// Same folding as ConstanteDaProjecao, but with both regressors of the pair left out. The failure
// is reported through Calculada, which may be null when the caller has already checked the point,
// and the return value is then the sum reached so far.
long double TIl_Graficos3D::ConstanteDaProjecao3D(const tRegistroGrafico& F, bool* Calculada) const {
    const TSistema* s = sistema();
    long double c = coeficiente(sistema(), 1);
    if (Calculada) *Calculada = s != nullptr;
    if (!s) return c;
    ErroMatematico = 0;
    for (int v = 2; v <= s->NumeroDeVariaveis && v < int(ValoresPorVariavel.size()); ++v) {
        if (v == F.VariavelX || v == F.VariavelY) continue;
        const long double t = Transforma(s->Modelo.Transformacoes[v], ValoresPorVariavel[size_t(v)]);
        // The sum stops where a transformation cannot take the point; the constant keeps what it reached.
        if (ErroMatematico || !std::isfinite(t)) {
            if (Calculada) *Calculada = false;
            break;
        }
        c += coeficiente(sistema(), v) * t;
    }
    // The flag is cleared on the way out too, so that a point refused here is not taken for an
    // error in the next calculation.
    ErroMatematico = 0;
    return c;
}

void TIl_Graficos3D::escreveEquacao3D(const tRegistroGrafico& F, bool Destaques) {
    const TSistema* s = sistema();
    if (!s || !Editor) return;
    Equacao e(*this, F, Destaques);
    const uint8_t codigoY = s->Modelo.Transformacoes[1];
    e.nome(nomeDaVariavel(sistema(), 1));
    if (codigoY == 0) {
        e.texto(QStringLiteral(" = 0 \r"));
        return;
    }
    const long double c = ConstanteDaProjecao3D(F);
    const long double bx = coeficiente(sistema(), F.VariavelX), by = coeficiente(sistema(), F.VariavelY);
    QString pi, si;
    PrefixoTransformacaoInversa(codigoY, pi);
    SufixoTransformacaoInversa(codigoY, si);
    // The signs of all three terms are written apart and their numbers without sign. Coefficients
    // -2 and 3 with a constant of -7, and no transformation texts, read "-2×[X] + 3×[Y] - 7".
    e.texto(QStringLiteral(" = ") + pi + (bx < 0 ? QStringLiteral("-") : QString()));
    e.numero(bx, true);
    e.termo(s->Modelo.Transformacoes[F.VariavelX], nomeDaVariavel(sistema(), F.VariavelX));
    e.texto(by < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
    e.numero(by, true);
    e.termo(s->Modelo.Transformacoes[F.VariavelY], nomeDaVariavel(sistema(), F.VariavelY));
    e.texto(c > 0 ? QStringLiteral(" + ") : QStringLiteral(" - "));
    e.numero(c, true);
    e.texto(si + QStringLiteral("  \r"));
}

void TIl_Graficos3D::EscreveModeloProjecao3D(const tRegistroGrafico& F) {
    AplicaFonteCorpo(false);
    escreveEquacao3D(F, true);
}
void TIl_Graficos3D::EscreveEquacaoProjecao3D(const tRegistroGrafico& F) { escreveEquacao3D(F, false); }

void TIl_Graficos3D::RegistraSuperficie() {
    // Needs the drawing opened by the caller; without one there is nowhere to record and the call
    // does nothing.
    if (!DesenhoAtual) return;
    for (int v = 2; v < int(ValoresPorVariavel.size()); ++v)
        DesenhoAtual->Projecao.push_back(ValoresPorVariavel[size_t(v)]);
    // The projected values are copied above before any estimate is made, so the record holds the
    // projection point itself. Each entry keeps the two coordinates and the estimated height
    // there.
    for (const auto& [x, y] : PontosDaSuperficie) DesenhoAtual->Superficie.push_back({x, y, EstimativaNoPlano(x, y)});
}

// False when the writing was cancelled inside the list: the whole item then stops.
bool TIl_Graficos3D::escreveValores(const tRegistroGrafico& F, bool CurvasDeNivel) {
    const TSistema* s = sistema();
    // True means only that the writing was not cancelled, so having nothing to write also counts
    // as success.
    if (!s) return true;
    Editor->DefineEspacoAntes(113);
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(CurvasDeNivel ? QStringLiteral("Valores das variáveis: \r")
                                  : QStringLiteral("Valores das variáveis no ponto de projeção: \r"));
    Editor->DefineEspacoDepois(0);
    Editor->DefineEspacoAntes(0);
    struct Linha {
        QString nome, rotulo, valor;
    };
    std::vector<Linha> outras;
    int wl = 0, wv = 0;
    for (int v = 2; v <= s->NumeroDeVariaveis; ++v) {
        const bool doPar = v == F.VariavelX || v == F.VariavelY;
        // The contour map's columns are as wide as every variable's entry, those of its pair included.
        if (doPar && !CurvasDeNivel) continue;
        Linha l{nomeDaVariavel(sistema(), v),
                QStringLiteral("\u2022 ") + nomeDaVariavel(sistema(), v) + QStringLiteral(": "), QString()};
        FormataNumero(l.valor, v < int(ValoresPorVariavel.size()) ? ValoresPorVariavel[size_t(v)] : 0);
        wl = std::max(wl, LarguraTextoAtual(l.rotulo));
        wv = std::max(wv, LarguraTextoAtual(QStringLiteral(" = ") + l.valor));
        if (!doPar) outras.push_back(l);
    }
    // The surface's list can be empty, when the model has just the two regressors of the pair. The
    // width is then 0, which still leaves the gap of 567 as a divisor.
    const int w = wl > 0 ? wl + wv : 0;
    const int colunas = std::max(1, (LarguraUtil + 567) / (w + 567));
    const int d = LarguraTextoAtual(QStringLiteral("."));
    const int limite = wl - d - LarguraTextoAtual(QStringLiteral(".."));
    Editor->DefineTabulacoes(tabulacoesDasColunas(colunas, w, wl, d));
    // The text is taken by value, so the padding goes on a copy and the stored label stays as
    // measured. MaximoDePontos bounds the dots here as well.
    auto preenche = [&](QString t) {
        for (int p = 0; p < MaximoDePontos && LarguraTextoAtual(t) + d < limite; ++p) t += QLatin1Char('.');
        return t;
    };
    auto numero = [&](long double v) {
        QString t;
        FormataNumero(t, v);
        return t;
    };
    const tEixoGrafico &ex = F.EixoX, &ey = F.EixoY;
    const QString marca = QStringLiteral("\u2022 ");
    const QString nx = preenche(nomeDaVariavel(sistema(), F.VariavelX) + QStringLiteral(": "));
    const QString ny = preenche(nomeDaVariavel(sistema(), F.VariavelY) + QStringLiteral(": "));
    // The pair has no single value, so its two regressors are listed first with the limits they
    // run between; the values of the others follow in columns.
    if (!CurvasDeNivel) {
        Editor->Escreve(marca + nx + QStringLiteral("\t Limites: [") + numero(ex.MinimoAutomatico) +
                        QStringLiteral(", ") + numero(ex.MaximoAutomatico) + QStringLiteral("] \r"));
        Editor->Escreve(marca + ny + QStringLiteral("\t Limites: [") + numero(ey.MinimoAutomatico) +
                        QStringLiteral(",  ") + numero(ey.MaximoAutomatico) + QStringLiteral("] \r"));
    } else {
        const bool fx = ex.Fixa(), fy = ey.Fixa();
        Editor->Escreve(marca + nx + QStringLiteral("\t Limites: [") + numero(fx ? ex.MinimoAutomatico : ex.Minimo) +
                        QStringLiteral("  ,  ") + numero(fx ? ex.MaximoAutomatico : ex.Maximo) +
                        QStringLiteral("] \r"));
        if (!fy)
            Editor->Escreve(marca + ny + QStringLiteral("\t Limites: [") + numero(ey.Minimo) + QStringLiteral("  ,  ") +
                            numero(ey.Maximo) + QStringLiteral("] \r"));
        else
            Editor->Escreve(marca + ny + QStringLiteral("\tLimites: [") + numero(ey.MinimoAutomatico) +
                            QStringLiteral("  ,  ") + numero(ey.MaximoAutomatico) + QStringLiteral("] \r"));
    }
    Editor->DefineEspacoAntes(85);
    // Starts as true so that an empty list writes no extra line end; each entry then sets it
    // according to whether it filled the row.
    bool fechada = true;
    for (size_t i = 0; i < outras.size(); ++i) {
        const int c = int(i) % colunas;
        const QString t = preenche(outras[i].rotulo);
        Editor->Escreve(c == 0 ? t : QLatin1Char('\t') + t);
        EscreveTexto(QStringLiteral("\t= ") + outras[i].valor);
        fechada = c == colunas - 1;
        if (fechada) {
            Editor->Escreve(QStringLiteral(" \r"));
            // The extra space before the list belongs to its first row only, so it is taken away
            // once that row has ended.
            Editor->DefineEspacoAntes(0);
        }
        // A cancelled list is left half written and with its tab stops set; the caller clears
        // them.
        if (!CurvasDeNivel && EscritaCancelada()) return false;
    }
    if (!fechada) Editor->Escreve(QStringLiteral(" \r"));
    return true;
}

// Common writer of both items: it checks the data, moves to the item's place in the report and,
// for each chosen pair, writes header, equation, picture and comments in turn. CurvasDeNivel
// selects the wording and the small differences between the two.
void TIl_Graficos3D::EscreveGraficosDosPares(int Argumento, bool CurvasDeNivel) {
    tItemLaudo::EscreveConteudo(Argumento);
    if (!Editor || AvisaDadosNaoProcessados(true) || EscritaCancelada()) return;
    SistemaPronto();
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    if (!AlgumGraficoEscrito()) {
        AplicaFonteDestaques(true);
        Editor->Escreve(CurvasDeNivel
                            ? QStringLiteral("Nenhum gráfico de curvas de nível foi selecionado para ser mostrado. \r")
                            : QStringLiteral("Nenhum gráfico foi selecionado para ser mostrado. \r"));
        EscreveAvisoValoresInvalidos();
        return;
    }
    Editor->VaiParaMarcador(Codigo + SufixoGrafico);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    for (int j = 0; j < NumeroGraficos; ++j) {
        // The contour map reports progress for every chart in the list, skipped ones included; the
        // surface reports only the charts it writes.
        if (CurvasDeNivel) InformaProgressoDoGrafico(j);
        if ((Argumento != 2 && j != GraficoAtual) || !GraficoEscrito(j) || EscritaCancelada()) continue;
        tRegistroGrafico& F = Graficos[size_t(j)];
        try {
            MantemTituloComTexto();
            if (!CurvasDeNivel) InformaProgressoDoGrafico(j);
            int ponto = PontoDeProjecaoEfetivo(F.PlanoDeCorte);
            // The surface keeps the point it was drawn at; the contour map leaves the setting as it was.
            if (!CurvasDeNivel) F.PlanoDeCorte = uint8_t(ponto);
            PreencheProjecao(ponto);
            // A projection point the model cannot take gives neither an equation nor a picture: the chart's place
            // holds the error alone.
            bool calculada = false;
            // Called for its verdict alone: the constant is worked out again by the equation and
            // by the drawing, once the point is known to be usable.
            ConstanteDaProjecao3D(F, &calculada);
            if (!calculada) {
                // Opens and titles the record before giving up, so the failed chart can still be
                // told by its variables.
                IniciaDesenho(F).Titulo = nomeDoPar(sistema(), F);
                throw std::runtime_error("projeção fora do domínio");
            }
            DefineEscalaResolucao(F);
            AplicaFonteCorpo(false);
            EscreveValor(F.DestacaVariaveis, nomeDaVariavel(sistema(), 1));
            Editor->Escreve(QStringLiteral(" \u00D7 "));
            EscreveValor(F.DestacaVariaveis, nomeDaVariavel(sistema(), F.VariavelX));
            Editor->Escreve(QStringLiteral(" \u00D7 "));
            EscreveValor(F.DestacaVariaveis, nomeDaVariavel(sistema(), F.VariavelY) + QLatin1Char(' '));
            Editor->Escreve(QStringLiteral("- projeção no "));
            AplicaFonteDestaques(false);
            Editor->Escreve(textoDoPonto(ponto));
            AplicaFonteCorpo(false);
            Editor->DefineEspacoDepois(85);
            Editor->Escreve(QStringLiteral(". \r"));
            if (F.MostraEquacao) EscreveModeloProjecao3D(F);
            Editor->DefineEspacoDepois(0);
            DesenhaGrafico(F);
            Editor->Escreve(QStringLiteral("\r"));
            LiberaQuebraParagrafo();
            if (IncluirComentarios && !EscritaCancelada()) {
                AplicaFonteComentarios(true);
                if (IncluiEquacaoProjecao) {
                    Editor->Escreve(QStringLiteral("\rEquação de projeção: "));
                    EscreveEquacaoProjecao3D(F);
                }
                if (IncluiValoresProjecao) {
                    if (!escreveValores(F, CurvasDeNivel)) {
                        // A cancellation inside the list ends the whole item, so what the loop and
                        // the lines after it would have restored is restored here; the notice
                        // about invalid values is not written.
                        Editor->DefineTabulacoes({});
                        DesenhoAtual = nullptr;
                        return;
                    }
                    Editor->Escreve(QStringLiteral("\r"));
                } else
                    Editor->Escreve(CurvasDeNivel ? QStringLiteral("\r\r") : QStringLiteral("\r"));
                Editor->DefineEspacoDepois(0);
            } else
                Editor->Escreve(QStringLiteral("\r"));
        } catch (const std::exception&) {
            // An exception from the drawing skips the release made after it, so it is repeated
            // here, together with dropping any tab stops of the values list.
            LiberaQuebraParagrafo();
            Editor->DefineTabulacoes({});
            QString nome = nomeDoPar(sistema(), F);
            // Both names are needed to identify a pair; if either is empty the chart's number,
            // counted from 1, takes their place.
            if (nomeDaVariavel(sistema(), F.VariavelX).isEmpty() || nomeDaVariavel(sistema(), F.VariavelY).isEmpty())
                nome = QString::number(j + 1);
            EscreveFalhaDoGrafico(QStringLiteral("Ocorreu erro na geração do gráfico ") + nome +
                                  QStringLiteral(". \r") + TextoCompatibilidade);
        }
        DesenhoAtual = nullptr;
        if (EscritaCancelada()) break;
    }
    // escreveValores leaves its tab stops in force, so they are cleared once after the last chart.
    Editor->DefineTabulacoes({});
    EscreveAvisoValoresInvalidos();
}

// ---- 61: the surface

TIl_Regressao3D::TIl_Regressao3D(tContextoDosItens& Contexto)
    : TIl_Graficos3D(Contexto, QStringLiteral("Gráficos da Regressão (3D)"), TipoRegressao3D, CategoriaMultiGrafico, 8,
                     ModosI) {
    Artigo = QStringLiteral("os");
    Icone = 13;
}

// False selects the surface's wording and rules in the shared writer; the picture comes from this
// class's DesenhaGrafico.
void TIl_Regressao3D::EscreveConteudo(int Argumento) { EscreveGraficosDosPares(Argumento, false); }

void TIl_Regressao3D::DesenhaGrafico(tRegistroGrafico& F) {
    tDesenhoDaLista& d = IniciaDesenho(F);
    tFormatoEmUso emUso(*this, F);
    ConfiguraGraficoDaLista(F);
    TAChart& chart = Contexto.Chart();
    // The surface draws its own axes.
    for (TEscalaChart* e : {&chart.EscalaX, &chart.EscalaY}) {
        e->Automatica = true;
        e->MostraRotulos = e->MostraMarcas = e->MostraGrade = false;
    }
    VariavelEmDesenho = F.VariavelX;
    VariavelYEmDesenho = F.VariavelY;
    const QString nomeZ = nomeDaVariavel(sistema(), 1), nomeX = nomeDaVariavel(sistema(), F.VariavelX),
                  nomeY = nomeDaVariavel(sistema(), F.VariavelY);
    chart.Titulo.Texto = nomeDoPar(sistema(), F);
    // The axes of the chart itself are hidden here, so it gets a plain range of 0 to 100; the
    // limits of the data go straight to the surface below.
    chart.DefineEscalas(0, 0, 100, 100);
    chart.Subtitulo.Texto.clear();
    chart.TituloX.Texto.clear();
    chart.TituloY.Texto.clear();
    const TFonte fonte = FonteEscalada(F.FonteTituloX);
    chart.TituloX.Fonte = fonte;
    DefineVariaveisVariadas(F.VariavelX, F.VariavelY);
    // Done again for each chart because XInicial and the other range members still describe
    // whichever pair was calculated last. It also overwrites the axes' limits, so the surface runs
    // between the sample's extremes.
    CalculaEscalas(F);
    d.Titulo = chart.Titulo.Texto;
    d.TemConstante = true;
    d.Constante = ConstanteDaProjecao3D(F);
    // Comes after the varied variables and the range are set, and before the test of PodeDesenhar,
    // so the surface's values are recorded even when no picture is made.
    RegistraSuperficie();
    if (!PodeDesenhar()) return;
    // The chart is drawn first and the surface added to it. A surface that fails becomes an
    // exception, so the failure text takes the chart's place and no image is inserted.
    chart.Desenha();
    const QString imagem = NovoNomeDeImagem();
    // The sample's points are not placed on the surface: its projection is the chart control's own, and the
    // elements lie off the plane of the projection point anyway.
    if (!chart.DesenhaSuperficie3D([this](long double x, long double y) { return EstimativaNoPlano(x, y); }, true,
                                   F.EixoX.Minimo, F.EixoY.Minimo, F.EixoX.Maximo, F.EixoY.Maximo, 0, 0, 0, nomeX,
                                   nomeY, nomeZ, fonte))
        throw std::runtime_error("superfície sem valores");
    InsereImagemGrafico(chart, imagem);
}

// ---- 62: the contour curves

TIl_CurvaNivel::TIl_CurvaNivel(tContextoDosItens& Contexto)
    : TIl_Graficos3D(Contexto, QStringLiteral("Curvas de nível"), TipoCurvaNivel, CategoriaMultiGrafico, 7, ModosI) {
    // Feminine, to agree with "Curvas"; the items titled "Gráficos" use the masculine article.
    Artigo = QStringLiteral("as");
    Icone = 14;
}

void TIl_CurvaNivel::EscreveConteudo(int Argumento) { EscreveGraficosDosPares(Argumento, true); }

void TIl_CurvaNivel::DesenhaGrafico(tRegistroGrafico& F) {
    tDesenhoDaLista& d = IniciaDesenho(F);
    tFormatoEmUso emUso(*this, F);
    ConfiguraGraficoDaLista(F);
    TAChart& chart = Contexto.Chart();
    for (TEscalaChart* e : {&chart.EscalaX, &chart.EscalaY}) {
        e->Automatica = true;
        e->MostraMarcas = e->MostraGrade = false;
    }
    VariavelEmDesenho = F.VariavelX;
    VariavelYEmDesenho = F.VariavelY;
    chart.TituloX.Fonte = FonteEscalada(F.FonteTituloX);
    DefineVariaveisVariadas(F.VariavelX, F.VariavelY);
    // On each axis the map covers the user's limits if they are fixed and the automatic ones
    // otherwise. The four values serve the axes and the contour curves alike, which keeps the
    // curves in line with the labels.
    const long double x1 = F.EixoX.Fixa() ? F.EixoX.Minimo : F.EixoX.MinimoAutomatico;
    const long double x2 = F.EixoX.Fixa() ? F.EixoX.Maximo : F.EixoX.MaximoAutomatico;
    const long double y1 = F.EixoY.Fixa() ? F.EixoY.Minimo : F.EixoY.MinimoAutomatico;
    const long double y2 = F.EixoY.Fixa() ? F.EixoY.Maximo : F.EixoY.MaximoAutomatico;
    XInicial = x1;
    XFinal = x2;
    YInicial = y1;
    YFinal = y2;
    const TFonte legenda = FonteEscalada(F.FonteTituloZ), valores = FonteEscalada(F.FonteMarcadores);
    const int dpi = ResolucaoValida(F.Resolucao);
    // Reserves room under the plot for one line of legend and one of values, plus 6 mm and 2 mm
    // turned into pixels at the chart's resolution. At 300 dpi the two spaces are 71 and 24
    // pixels, rounded separately.
    chart.MargemExtraBase = AlturaTexto(QStringLiteral("Ap"), legenda.ParaQFont()) +
                            AlturaTexto(QStringLiteral("1"), valores.ParaQFont()) + int(std::lround(dpi / 25.4 * 6)) +
                            int(std::lround(dpi / 25.4 * 2));
    chart.DefineEscalas(x1, y1, x2, y2);
    tEstadoDosEixos& estado = Contexto.EstadoDosEixos;
    estado.VariavelX = F.VariavelX;
    estado.VariavelY = F.VariavelY;
    if (F.EixoX.EscalaSimbolica)
        chart.EscalaX.FormataRotulo = [this](QString& t, long double v) { FormataValorVariavelX(t, v); };
    else
        chart.EscalaX.FormataRotulo = [this](QString& t, long double v) { FormataValorEixoX(t, v); };
    if (F.EixoY.EscalaSimbolica)
        chart.EscalaY.FormataRotulo = [this](QString& t, long double v) { FormataValorVariavelY(t, v); };
    else
        chart.EscalaY.FormataRotulo = [this](QString& t, long double v) { FormataValorEixoY(t, v); };
    chart.EscalaX.ZeroExato = F.EixoX.AlinhaGrade;
    chart.EscalaY.ZeroExato = F.EixoY.AlinhaGrade;
    estado.SemNotacaoX = F.EixoX.SemNotacaoCientifica;
    estado.SemNotacaoY = F.EixoY.SemNotacaoCientifica;
    estado.DecimaisX = F.EixoX.Decimais;
    estado.DecimaisY = F.EixoY.Decimais;
    const QString nomeZ = nomeDaVariavel(sistema(), 1), nomeX = nomeDaVariavel(sistema(), F.VariavelX),
                  nomeY = nomeDaVariavel(sistema(), F.VariavelY);
    chart.Titulo.Texto = nomeDoPar(sistema(), F);
    chart.TituloX.Texto = nomeX;
    chart.TituloY.Texto = nomeY;
    // The labels follow each axis's own visibility setting; the tick marks and the grid were
    // already turned off for both axes above.
    chart.EscalaX.MostraRotulos = F.EixoX.Visivel();
    chart.EscalaY.MostraRotulos = F.EixoY.Visivel();
    d.Titulo = chart.Titulo.Texto;
    d.TemConstante = true;
    // The writer has already refused a point that fails, so the constant is complete here and the
    // optional result is not asked for.
    d.Constante = ConstanteDaProjecao3D(F);
    RegistraSuperficie();
    if (!PodeDesenhar()) return;
    chart.Desenha();
    const QString imagem = NovoNomeDeImagem();
    // The value labels are formatted by a function without captures, so the item travels beside it
    // as an untyped pointer. The cast back must name the same class as the pointer passed, here
    // TIl_CurvaNivel. A map that cannot be drawn is turned into an exception, which the shared
    // writer reports in the chart's place.
    if (!chart.DesenhaCurvasDeNivel([this](long double x, long double y) { return EstimativaNoPlano(x, y); },
                                    QStringLiteral("E[X,Y] = ") + nomeZ, x1, y1, x2, y2, this,
                                    [](void* item, QString& t, long double v) {
                                        static_cast<TIl_CurvaNivel*>(item)->FormataValorDependente(t, v);
                                    },
                                    legenda, valores))
        throw std::runtime_error("mapa sem valores");
    InsereImagemGrafico(chart, imagem);
}
