/*
 * Writes a table of how the estimate responds to each independent variable: the partial derivative
 * and the percentage change at one point of analysis. The layout pass computes the point and the
 * derivatives once and keeps them; the cell texts, the column widths and the exported figures all
 * read those results, so the layout must run before the writing. Model variable 1 is the
 * dependent, so row r of the table stands for variable r + 1. A failed computation is kept as an
 * error code and reported in its cells, without stopping the other rows.
 */
#include "report_items/core/ItemDerivadas.h"

#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <cmath>

namespace {

// Reads the shared error flag as well as the number, so the flag must be cleared before the
// computation being judged. ValorGrande is refused because it serves as the mark of infinity.
bool valido(long double v) { return ErroMatematico == 0 && std::isfinite(v) && std::fabs(v) < ValorGrande; }
} // namespace

TIl_Derivadas::TIl_Derivadas(tContextoDosItens& Contexto)
    : tItemTabelaNoTexto(Contexto, QStringLiteral("Variação da Função Estimativa"), TipoDerivadas, CategoriaTabela,
                         ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaAvaliando;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
    MostraPonto = true;
    ValoresComoTexto = true;
}

void TIl_Derivadas::DefineOpcoesPadrao() {
    tItemTabelaNoTexto::DefineOpcoesPadrao();
    Estatistica = 0;
    Ponto = PontoMedioDaAmostra;
}

bool TIl_Derivadas::DefineEstimativaDoItem(int Estimativa) {
    // Anything other than 1 (mean) or 2 (mode) falls back to 0, the median.
    Estatistica = Estimativa == 1 || Estimativa == 2 ? Estimativa : 0;
    return true;
}

// The statistic moves the estimate only: its shift is added to the transformed estimate at the point, while
// the regressors stay at the point itself. Shifting the regressors too would put a mode point outside the
// sample (a 1/x regressor whose mean is below s² would turn negative), and the inverse of a raw midpoint is
// no point of the sample at all (e^140 for a logarithmic area).
bool TIl_Derivadas::CalculaPonto() {
    TSistema* s = sistema();
    // Reset first, so that each early return leaves the point marked as not valid.
    PontoValido = false;
    ErroDoPonto = 0;
    if (!s) return false;
    const int k = s->NumeroDeVariaveis;
    // Variable j lives at index j - 1. Index 0 belongs to the dependent and is kept even without
    // variables, because the layout reads it unconditionally.
    PontoDeAnalise.assign(size_t(std::max(k, 1)), 0);
    LimpaErroMatematico();
    for (int j = 2; j <= k; ++j) {
        long double x = 0;
        if (Ponto == PontoDaEstimativa) {
            x = s->Valor(j, PosicaoDoAvaliando);
        } else if (Ponto == PontoMedioDosExtremos) {
            const int c = s->ColunaDaVariavel(j);
            // The midpoint is taken on the original scale: extremes of 50 and 230 give 140, with
            // no inverse to apply.
            x = (MinimoDaVariavel(Contexto, c) + MaximoDaVariavel(Contexto, c)) / 2;
        } else {
            // The mean belongs to the transformed scale and is brought back to the variable's own:
            // for a regressor used as 1/x, a mean of 0.02 gives the point 50.
            x = TransformaInversa(s->Modelo.Transformacoes[j], s->Media(j));
        }
        PontoDeAnalise[size_t(j - 1)] = x;
    }
    // The flag was not cleared between variables, so a failure in one coordinate rejects the whole
    // point.
    if (ErroMatematico) {
        ErroDoPonto = ErroMatematico;
        LimpaErroMatematico();
        return false;
    }
    long double t = s->EstimativaTransformadaDosValores(PontoDeAnalise.data());
    long double y = 0;
    if (!ErroMatematico) {
        // The shift goes in before the inverse: with a natural logarithm of the dependent, a shift
        // of 0.02 multiplies the estimate by e^0.02, about 1.02.
        t += s->DeslocamentoDaEstimativa(Estatistica);
        y = TransformaInversa(s->Modelo.Transformacoes[1], t);
    }
    // If the transformed estimate failed, y is still zero, but the raised flag makes this check
    // refuse it.
    if (!valido(y)) {
        ErroDoPonto = ErroMatematico ? ErroMatematico : 1;
        LimpaErroMatematico();
        return false;
    }
    PontoDeAnalise[0] = y;
    PontoValido = true;
    return true;
}

void TIl_Derivadas::CalculaLayout() {
    tItemTabelaNoTexto::CalculaLayout();
    // Lowered until the derivatives are ready, so that an item whose data were not processed
    // exports no figures.
    calculado_ = false;
    Derivadas.clear();
    if (AvisaDadosNaoProcessados(false)) return;
    TSistema* s = sistema();
    const int k = s->NumeroDeVariaveis;
    // The result needs no check here: PontoValido and ErroDoPonto carry it to the loop below.
    CalculaPonto();
    // One entry per independent variable: variable i is at index i - 2.
    Derivadas.assign(size_t(std::max(k - 1, 0)), {});
    const long double y = PontoDeAnalise[0];
    for (int i = 2; i <= k; ++i) {
        tDerivadaDoRegressor& D = Derivadas[size_t(i - 2)];
        D.x = PontoDeAnalise[size_t(i - 1)];
        if (!PontoValido) {
            // Each row takes the point's error, so the table keeps all its rows and shows the
            // failure in them.
            D.Erro = ErroDoPonto ? ErroDoPonto : 1;
            continue;
        }
        LimpaErroMatematico();
        D.dydx = s->Derivada(i, D.x, y);
        D.DerivadaValida = valido(D.dydx);
        if (!D.DerivadaValida) {
            D.Erro = ErroMatematico ? ErroMatematico : 1;
            LimpaErroMatematico();
            continue;
        }
        // The percentage change divides by the estimate. At zero the infinity mark is stored
        // directly, past valido, which would refuse it.
        if (y == 0) {
            D.dyp = ValorGrande;
            D.ElasticidadeValida = true;
            continue;
        }
        // Elasticity, in percent per percent: a derivative of 20 at x = 100 and y = 4000 gives
        // 0.5, so a 1% rise in x moves the estimate by about 0.5%.
        D.dyp = D.dydx * D.x / y;
        D.ElasticidadeValida = valido(D.dyp);
        if (!D.ElasticidadeValida) D.Erro = ErroMatematico ? ErroMatematico : 1;
        LimpaErroMatematico();
    }
    calculado_ = true;

    LargurasColunas.assign(4, 0);
    LargurasColunas[0] = LarguraTextoTwips(QStringLiteral("___Variavel____"), FormatoCelulaCabecalho);
    int j = 1;
    if (MostraPonto) {
        const TGridOrvanDados* p = Contexto.PlanilhaComVariaveis();
        const int cy = s->ColunaDaVariavel(1);
        const QString amostra =
            p && cy > 0 ? p->TextoDoValor(cy, 8888888888.888888L) : QStringLiteral("8888888888,888888");
        LargurasColunas[size_t(j++)] = LarguraTextoEditor(amostra);
    }
    // The derivative is in column 2 when the point is shown and in column 1 when it is not; the
    // elasticity comes right after it.
    const int jd = j, jp = j + 1;
    LargurasColunas[size_t(jd)] = LarguraTextoTwips(QStringLiteral("___dy/dx(*)__"), FormatoCelulaCabecalho);
    LargurasColunas[size_t(jp)] = LarguraTextoTwips(QStringLiteral("___dy(**)____"), FormatoCelulaCabecalho);
    // The cells are produced here just to be measured. Their texts read Derivadas, so this must
    // follow the loop that fills it, and the errors they record must not add to the report's
    // count.
    SemContarErros([&] {
        for (int r = 1; r <= k - 1; ++r) {
            LargurasColunas[0] =
                std::max(LargurasColunas[0],
                         LarguraTextoTwips(s->NomeDaVariavel(r + 1) + QStringLiteral("___"), FormatoCelulaInicial));
            for (int c : {jd, jp}) {
                QString t;
                TextoCelula(c, r, t);
                LargurasColunas[size_t(c)] = std::max(LargurasColunas[size_t(c)],
                                                      LarguraTextoTwips(t + QStringLiteral("___"), FormatoCelulaCorpo));
            }
        }
    });
    const int margens = 3 * 2 * Espacamento[0];
    LargurasColunas[size_t(jd)] += margens;
    LargurasColunas[size_t(jp)] += margens;
    // Four widths were reserved; the list is brought to the real number of columns before they are
    // adjusted.
    LargurasColunas.resize(size_t(colunas()));
    AjustaLargurasColunas(LargurasColunas, nullptr, colunas());
}

void TIl_Derivadas::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    TSistema* s = sistema();
    if (!s) return;
    // Without the point column, the columns after the first stand one further on.
    const int c = !MostraPonto && Coluna > 0 ? Coluna + 1 : Coluna;
    if (Linha == 0) {
        static const char* const titulos[] = {"Variável", "Ponto de análise", "dy/dx", "dy%"};
        if (c >= 0 && c < 4) Texto = QString::fromUtf8(titulos[c]);
        return;
    }
    const int i = Linha + 1;
    // Rows beyond the derivatives computed stay empty, which also covers a call made before the
    // layout.
    if (i < 2 || i - 2 >= int(Derivadas.size())) return;
    const tDerivadaDoRegressor& D = Derivadas[size_t(i - 2)];
    // The cases use the numbering of the full table: with the point hidden, column 1 arrives here
    // as 2, the derivative.
    switch (c) {
    case 0: Texto = s->NomeDaVariavel(i); return;
    case 1: {
        const int coluna = s->ColunaDaVariavel(i);
        const int tipo = s->Grade ? s->Grade->TipoDaVariavel(coluna) : 0;
        const TGridOrvanDados* p = Contexto.PlanilhaComVariaveis();
        // For these kinds of variable the sheet's own text, such as a date, says more than the
        // number. Without the sheet the number is written instead.
        if (ValoresComoTexto && p && (tipo == tvQualitativa || tipo == tvDicotomica || tipo == tvData))
            Texto = p->TextoDoValor(coluna, D.x);
        else
            FormataNumero(Texto, D.x);
        return;
    }
    case 2:
        if (!D.DerivadaValida) {
            // The code kept by the layout is reported now, since the shared flag was cleared long
            // before the cell is written.
            RegistraErro(D.Erro, Texto);
            return;
        }
        FormataNumero(Texto, D.dydx);
        return;
    case 3:
        if (!D.ElasticidadeValida) {
            RegistraErro(D.Erro, Texto);
            return;
        }
        // Only the zero estimate gets here: valido refuses any computed value of this size.
        if (D.dyp >= ValorGrande) {
            Texto = QStringLiteral("infinita");
            return;
        }
        FormataNumero(Texto, D.dyp);
        // The value is already in percent, so it is not multiplied by 100.
        Texto += QLatin1Char('%');
        return;
    default: return;
    }
}

int32_t TIl_Derivadas::AlturaLinha(int Linha) {
    const QString ap = QStringLiteral("Áp");
    // The header is given the height of two lines of text.
    if (Linha == 0) return 2 * AlturaTextoTwips(ap, FormatoCelulaCabecalho) + 100;
    return std::max(AlturaTextoTwips(ap, FormatoCelulaInicial), AlturaTextoTwips(ap, FormatoCelulaCorpo)) + 100;
}

void TIl_Derivadas::EscreveConteudo(int Argumento) {
    tItemTabelaNoTexto::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    TSistema* s = sistema();
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    const int k = s->NumeroDeVariaveis;
    // A model with the dependent alone has nothing to differentiate, so a sentence takes the place
    // of the table.
    if (k <= 1) {
        Editor->Escreve(QStringLiteral("Não existem variáveis independentes. A análise da variação da função "
                                       "estimativa não pode ser feita. \r"));
        LiberaQuebraParagrafo();
        return;
    }
    // The table still follows, at the point the values given allow.
    if (Contexto.Avaliando.CaracteristicasDoAvaliando.isEmpty() || ContaCaracteristicasNaoInformadas(Contexto) != 0)
        EscreveAvisoCaracteristicasNaoInformadas(QStringLiteral("os valores de variação da função estimativa"));
    const QString estatistica = Estatistica == 1   ? QStringLiteral("média")
                                : Estatistica == 2 ? QStringLiteral("moda")
                                                   : QStringLiteral("mediana");
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("A variação da variável dependente ["));
    EscreveValor(Destaque1, s->NomeDaVariavel(1));
    Editor->Escreve(QStringLiteral("] foi calculada usando avaliação pela "));
    EscreveValor(Destaque1, estatistica);
    Editor->Escreve(QStringLiteral(" em função das variáveis independentes, tomada "));
    EscreveValor(Destaque1, Ponto == PontoDaEstimativa ? QStringLiteral("no ponto de estimativa")
                            : Ponto == PontoMedioDosExtremos
                                ? QStringLiteral("na média dos valores extremos da amostra")
                                : QStringLiteral("no ponto médio da amostra"));
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral(". \r"));
    Editor->Escreve(QStringLiteral(" \r"));
    // The last row is k - 1 because row 0 is the header: with k = 4, rows 1 to 3 show variables 2
    // to 4.
    EscreveTabelaNoCursor(Codigo + QLatin1Char('1'), k - 1, colunas());
    LiberaQuebraParagrafo();

    if (IncluirComentarios && !EscritaCancelada()) {
        // Writing the table has moved this bookmark behind it if it was empty at the same
        // position, so the notes follow the table.
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        const int u = RecuoMarcador;
        // A hanging indent: the first line starts at u and the following ones at 2u, clear of the
        // bullet.
        Editor->DefineRecuos(2 * u, -u);
        Editor->DefineRecuoDireito(0);
        Editor->DefineEspacoDepois(85);
        const QString aspas = QStringLiteral("\"");
        if (Ponto == PontoDaEstimativa)
            Editor->Escreve(QStringLiteral("  • no ") + aspas + QStringLiteral("Ponto de estimativa") + aspas +
                            QStringLiteral(" são usados nos cálculos os valores do objeto sob avaliação de cada "
                                           "variável independente. \r"));
        else if (Ponto == PontoMedioDosExtremos)
            Editor->Escreve(QStringLiteral("  • na ") + aspas +
                            QStringLiteral("média dos valores extremos da amostra") + aspas +
                            QStringLiteral(" são usados nos cálculos a média entre o valor mínimo e máximo encontrado "
                                           "na amostra de cada variável independente. \r"));
        else
            Editor->Escreve(QStringLiteral("  • no ") + aspas + QStringLiteral("Ponto médio da amostra") + aspas +
                            QStringLiteral(" são usados nos cálculos os valores médios de cada variável "
                                           "independente. \r"));
        Editor->Escreve(QStringLiteral("  • ") + aspas + QStringLiteral("dy/dx") + aspas +
                        QStringLiteral(" é derivada parcial da variável dependente em função das independentes "
                                       "calculada pela ") +
                        estatistica +
                        (Ponto == PontoDaEstimativa ? QStringLiteral(" no ponto de estimativa")
                         : Ponto == PontoMedioDosExtremos
                             ? QStringLiteral(" no ponto médio entre os valores máximos e mínimos da amostra")
                             : QStringLiteral(" no ponto médio da amostra")) +
                        QStringLiteral(". \r"));
        Editor->Escreve(QStringLiteral("  • ") + aspas + QStringLiteral("dy%") + aspas +
                        QStringLiteral(" é a variação percentual da variável dependente para cada variação percentual "
                                       "na variável independente. \r"));
        // Undoes the notes' spacing and indents, so that what is written next does not inherit
        // them.
        Editor->DefineEspacoDepois(0);
        Editor->DefineRecuos(0, 0);
    }
    // Comes after the table, whose cells record their errors as they are written.
    EscreveAvisoValoresInvalidos();
    LiberaQuebraParagrafo();
}

void TIl_Derivadas::Figuras(tFigurasDoItem& Lista) const {
    Lista.clear();
    if (!calculado_) return;
    const TSistema* s = sistema();
    // Failed values are exported as NaN, which cannot be mistaken for a computed zero.
    const long double nan = std::nanl("");
    Lista.push_back({QStringLiteral("ponto"), {static_cast<long double>(Ponto)}});
    Lista.push_back({QStringLiteral("y"), {PontoValido ? PontoDeAnalise[0] : nan}});
    for (size_t r = 0; r < Derivadas.size(); ++r) {
        const tDerivadaDoRegressor& D = Derivadas[r];
        // Names count the independent variables from 1, so "var.1." is model variable 2.
        const QString p = QStringLiteral("var.") + QString::number(r + 1) + QLatin1Char('.');
        Lista.push_back({p + QStringLiteral("nome"), {}, {s ? s->NomeDaVariavel(int(r) + 2) : QString()}});
        Lista.push_back({p + QStringLiteral("x"), {D.x}});
        Lista.push_back({p + QStringLiteral("dydx"), {D.DerivadaValida ? D.dydx : nan}});
        Lista.push_back({p + QStringLiteral("dyp"), {D.ElasticidadeValida ? D.dyp : nan}});
    }
}

void TIl_Derivadas::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaNoTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* o = dynamic_cast<const TIl_Derivadas*>(&Outro);
    // An item of another kind has none of the options below; it passes on just what the base class
    // copies.
    if (!o) return;
    Estatistica = o->Estatistica;
    Ponto = o->Ponto;
    MostraPonto = o->MostraPonto;
    ValoresComoTexto = o->ValoresComoTexto;
}

void TIl_Derivadas::LeConfiguracoes() {
    tItemTabelaNoTexto::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // Each current value is passed as the default, so a key absent from the section leaves the
    // option as it was.
    Estatistica = IniRelatorio->ReadInteger(s, QStringLiteral("TEPQT"), Estatistica);
    if (Estatistica < 0 || Estatistica > 2) Estatistica = 0;
    Ponto = IniRelatorio->ReadInteger(s, QStringLiteral("TDPAD"), Ponto);
    MostraPonto = IniRelatorio->ReadBool(s, QStringLiteral("TDMPD"), MostraPonto);
    ValoresComoTexto = IniRelatorio->ReadBool(s, QStringLiteral("TDVVS"), ValoresComoTexto);
}

void TIl_Derivadas::GravaConfiguracoes() {
    tItemTabelaNoTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // The keys and value types must match those read in LeConfiguracoes, or the options would not
    // survive a save and reload.
    IniRelatorio->WriteInteger(s, QStringLiteral("TEPQT"), Estatistica);
    IniRelatorio->WriteInteger(s, QStringLiteral("TDPAD"), Ponto);
    IniRelatorio->WriteBool(s, QStringLiteral("TDMPD"), MostraPonto);
    IniRelatorio->WriteBool(s, QStringLiteral("TDVVS"), ValoresComoTexto);
}
