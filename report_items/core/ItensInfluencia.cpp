/*
 * Fills two report tables on how strongly each sample element weighs on the fitted regression:
 * Cook's distances with one or two pass/fail tests, and residuals worked out with the element left
 * out. In both, CalculaLayout refreshes the system's inverse and leverages, stores the results in
 * the item and sets the column widths; TextoCelula then reads those stored results, so a layout
 * has to come before the writing. EscreveConteudo writes the table, records the figures and adds
 * the text around it. In the Cook table, writing the cells also counts the influential elements,
 * and the conclusions and remarks are worded from those counts, so they must follow the table.
 */
#include "report_items/core/ItensInfluencia.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/FigurasDosItens.h"

#include <cmath>

namespace {

// The statistics of the fitted model that the two tables read: its inverse and leverages as they are now.
TSistema* sistemaComAlavancagens(TSistema* s) {
    // Null passes straight through. Both layouts call this only after AvisaDadosNaoProcessados has
    // let them go on.
    if (!s) return nullptr;
    // The inverse has to come first: each leverage is a diagonal element of the prediction matrix,
    // which is built from that inverse.
    s->InverteMatriz();
    s->CalculaAlavancagens();
    return s;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Cook's distance

TIL_TesteCook::TIL_TesteCook(tContextoDosItens& Contexto)
    : tItemTabelaElementosAmostra(Contexto,
                                  QStringLiteral("Efeitos de cada observação na regressão - Distância de Cook"),
                                  TipoTesteCook, CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("os");
    // The significances count as a cause besides the model because the critical F is taken at the
    // level in CriteriosAtivos.sfo. The deleted residuals use no such level and list the model
    // alone.
    Causas = CausaModelo | CausaSignificancias;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = true;
}

// Follows the same nfo flag that makes escreveConclusoes name the standard in its sentences, so
// the status and the text change together.
uint8_t TIL_TesteCook::SituacaoNaNorma() { return Estado().CriteriosAtivos.nfo ? 2 : 1; }

// The cast lets an item of another type pass its common table settings through the base class,
// while the three test options are taken only from another Cook table.
void TIL_TesteCook::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaElementosAmostra::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_TesteCook*>(&Outro)) {
        IncluiTesteEmpirico = o->IncluiTesteEmpirico;
        TesteEmpirico = o->TesteEmpirico;
        AjustaLimite = o->AjustaLimite;
    }
}

// Without a section name or an open ini the three options keep their present values; with both, a
// missing key gives the default in the call. TesteEmpirico is taken as read, and CalculaLayout
// later brings a number outside 1 to 3 back into range.
void TIL_TesteCook::LeConfiguracoes() {
    tItemTabelaElementosAmostra::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IncluiTesteEmpirico = IniRelatorio->ReadBool(s, QStringLiteral("TCITE"), false);
    TesteEmpirico = IniRelatorio->ReadInteger(s, QStringLiteral("TCQTE"), 1);
    AjustaLimite = IniRelatorio->ReadBool(s, QStringLiteral("TCIAD"), false);
}

// Uses the same three keys as LeConfiguracoes; a key changed in one place must be changed in the
// other, or the option falls back to its default when read.
void TIL_TesteCook::GravaConfiguracoes() {
    tItemTabelaElementosAmostra::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("TCITE"), IncluiTesteEmpirico);
    IniRelatorio->WriteInteger(s, QStringLiteral("TCQTE"), TesteEmpirico);
    IniRelatorio->WriteBool(s, QStringLiteral("TCIAD"), AjustaLimite);
}

// The leading :: reaches the free function of the same name, which this method hides; without it
// the call would look for a member. With no system the answer is NaN.
long double TIL_TesteCook::DistanciaDeCook(int i) const {
    const TSistema* s = Contexto.Estado.Sistema();
    return s ? ::DistanciaDeCook(*s, i) : NAN;
}

// Works out the limit from the present system and the chosen test, with zero counts when there is
// no system. The cells and figures do not call it: they compare with Distancias.LimiteEmpirico,
// fixed at the last layout.
long double TIL_TesteCook::LimiteEmpirico() const {
    const TSistema* s = Contexto.Estado.Sistema();
    return LimiteEmpiricoDeCook(s ? s->NumeroDeAmostragens : 0, s ? s->NumeroDeVariaveis : 0, TesteEmpirico);
}

// Settles the options, then the widths, then the distances. When the data is not processed it
// returns early, and the widths and distances of the preceding layout stay as they were.
void TIL_TesteCook::CalculaLayout() {
    tItemTabelaElementosAmostra::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    // Has to precede the column count. A stored choice of 7, for example, becomes test 1 with the
    // test switched off, so the table gets four columns instead of five.
    if (TesteEmpirico < 1 || TesteEmpirico > 3) {
        TesteEmpirico = 1;
        IncluiTesteEmpirico = false;
    }
    TSistema* s = sistemaComAlavancagens(SistemaPronto());
    const int colunas = IncluiTesteEmpirico ? 5 : 4;
    // A number with a three-digit exponent stands in for a wide value, so that the leverage column
    // is measured for a long figure and not just for its short header. The underscores in these
    // samples add room at the sides.
    QString numero;
    FormataNumero(numero, 8.8888e222L);
    LargurasColunas.assign(size_t(colunas), 0);
    LargurasColunas[0] = Largura(QStringLiteral("___N° Elem."), FormatoCelulaCabecalho);
    LargurasColunas[1] = Largura(numero + QStringLiteral("___"), FormatoCelulaCabecalho);
    LargurasColunas[2] = Largura(QStringLiteral("__Distância___"), FormatoCelulaCabecalho);
    // The headers of the test columns depend on the options, so they are asked from TextoCelula.
    // Row 0 returns there before any row state or count is touched, which makes the call free of
    // side effects.
    for (int c = 3; c < colunas; ++c) {
        QString t;
        TextoCelula(c, 0, t);
        LargurasColunas[size_t(c)] = Largura(t + QStringLiteral("___"), FormatoCelulaCabecalho);
    }
    AjustaLargurasColunas(LargurasColunas, nullptr, colunas);
    // This holds the number of columns, not the index of the last one; FormatoCelula subtracts 1
    // to get that index.
    UltimaColuna = colunas;

    // One call yields all distances, leverages and limits, so cells, figures and conclusions work
    // from the same results. The three copies below it are what the critical test reads; fFalhou_
    // tells that F and Lc have no usable value.
    Distancias = DistanciasDeCook(*s, Estado().CriteriosAtivos.sfo, AjustaLimite, TesteEmpirico);
    FCritico = Distancias.FCritico;
    LimiteCritico = Distancias.LimiteCritico;
    fFalhou_ = Distancias.Falhou;
}

// Columns are positions in the table here, not content numbers: position 3 is the Lc test in a
// table of four columns and the empirical test in a table of five.
void TIL_TesteCook::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    if (IncluiTesteEmpirico && Linha > 0 && Coluna == 3) {
        // Both test columns look alike: the empirical one takes the format of the marked last column.
        tItemTabelaElementosAmostra::FormatoCelula(UltimaColuna - 1, Linha, F);
        // The borrowed format brings the width of the last column with it, so the column's own
        // width has to be put back.
        F.Largura = LarguraColuna(Coluna);
    } else {
        tItemTabelaElementosAmostra::FormatoCelula(Coluna, Linha, F);
    }
    if (Coluna == 3 || Coluna == 4) F.Classe = 1;
    if (Linha > 0 && Coluna == 0) F.Classe = 2;
}

// Keeps state between the cells of a row: the distance cell sets diFalhou_, AbaixoDeLc and
// AbaixoDoEmpirico, and the test cells to its right only print them. The cells of a row must
// therefore be asked for from left to right, or a verdict would belong to another element.
void TIL_TesteCook::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    // Turns a position into a content number. Without the empirical test, position 3 becomes 4 and
    // shows the Lc verdict; with it, 3 and 4 stay as they are. Content 3 is thus reached only when
    // the test is included.
    const int real = !IncluiTesteEmpirico && Coluna >= 3 ? Coluna + 1 : Coluna;
    if (Linha == 0) {
        switch (real) {
        case 0: Texto = QStringLiteral("N° Elem."); break;
        case 1: Texto = QStringLiteral("Hii"); break;
        case 2: Texto = QStringLiteral("Distância de Cook (Di)"); break;
        case 3:
            Texto = TesteEmpirico == 2   ? QStringLiteral("Di < 4/(n-k-1)")
                    : TesteEmpirico == 3 ? QStringLiteral("Di < 1")
                                         : QStringLiteral("Di < 4/n");
            break;
        case 4: Texto = QStringLiteral("Di < Lc"); break;
        }
        return;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    // Rows count from 1 and the vectors from 0, so row r reads index r - 1. A row beyond the
    // sample or beyond the last computed distances leaves the text empty.
    if (!s || Linha > s->NumeroDeAmostragens || Linha > int(Distancias.Distancias.size())) return;
    const auto relatorio = [this](long double v) { return NoRelatorio(v); };
    switch (real) {
    case 0: Texto = QString::number(s->NumeroDaAmostragem(Linha)); break;
    case 1: Texto = Calculado([&] { return Distancias.Alavancagens[size_t(Linha - 1)]; }, relatorio); break;
    case 2: {
        const long double d = Distancias.Distancias[size_t(Linha - 1)];
        Texto = Calculado([&] { return d; }, relatorio);
        diFalhou_ = !DistanciaConhecida(d);
        // A measuring pass stops before the counters. Otherwise an element above the limit that is
        // measured once and written once would count as two.
        if (diFalhou_ || Medindo) break;
        // The counts are taken as the rows are written: the conclusions below the table read them.
        AbaixoDeLc = !fFalhou_ && d < LimiteCritico;
        // The comparisons are strict, so a distance equal to the limit counts as influential.
        if (!AbaixoDeLc) ++InfluentesLc;
        if (IncluiTesteEmpirico) {
            AbaixoDoEmpirico = d < Distancias.LimiteEmpirico;
            if (!AbaixoDoEmpirico) ++InfluentesEmpirico;
        }
        break;
    }
    // A row whose distance could not be had has no verdict either.
    case 3:
        Texto = diFalhou_ ? TextoValorInvalido : AbaixoDoEmpirico ? QStringLiteral("Sim") : QStringLiteral("Não");
        break;
    case 4: Texto = diFalhou_ ? TextoValorInvalido : AbaixoDeLc ? QStringLiteral("Sim") : QStringLiteral("Não"); break;
    }
}

// Writes a count for the start of a sentence: 1 becomes the word from TextoUm, capitalised on
// request, and other counts stay as digits, so 3 gives "3".
QString TIL_TesteCook::contagem(int c, bool Maiuscula) const {
    if (c != 1) return QString::number(c);
    QString t;
    TextoUm(Maiuscula, t);
    return t;
}

// Writes the limit of the chosen test as its formula followed by its value; with n = 40, test 1
// shows 4/n and 0.1. The third test has a fixed limit and needs no computation.
void TIL_TesteCook::EscreveLimiteEmpirico() {
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    QString v;
    switch (TesteEmpirico) {
    case 1:
        FormataNumero(v, 4.0L / n);
        EscreveValor(Destaque1, QStringLiteral("4/n  (= ") + v + QStringLiteral(")"));
        break;
    case 2:
        // A divisor of zero or less gives no limit, so the error is registered and its text takes
        // the place of the number.
        if (n - k > 0)
            FormataNumero(v, 4.0L / (n - k));
        else
            RegistraErro(ErroMatematico, v);
        EscreveValor(Destaque1, QStringLiteral("4/(n-k-1)  (= ") + v + QStringLiteral(")"));
        break;
    default: EscreveValor(Destaque1, QStringLiteral("1,0")); break;
    }
}

// Goes from table to figures to conclusions to remarks. The order matters because EscreveTabela
// fills the counters through TextoCelula, and everything after it reads them.
void TIL_TesteCook::EscreveConteudo(int Argumento) {
    // Cleared before the early returns, so that a write that is cancelled or has no data does not
    // keep the figures of the previous one.
    figuras_.clear();
    tItemTabelaElementosAmostra::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens;
    const int colunas = IncluiTesteEmpirico ? 5 : 4;
    // The cells only ever add to these counters, so without the reset a second write of the item
    // would add its count to the first.
    InfluentesLc = InfluentesEmpirico = 0;
    AbaixoDeLc = AbaixoDoEmpirico = true;
    diFalhou_ = false;
    EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, n, 0, colunas);

    // Records content numbers, not positions: a table without the empirical test gives 0, 1, 2, 4,
    // the same numbering that TextoCelula uses after its conversion.
    figuras_.push_back({QStringLiteral("colunas"), {}});
    for (int c = 0; c < colunas; ++c) figuras_.back().Campos.push_back(!IncluiTesteEmpirico && c >= 3 ? c + 1 : c);
    const long double lEmp = Distancias.LimiteEmpirico;
    for (int i = 1; i <= n && i <= int(Distancias.Distancias.size()); ++i) {
        const long double d = Distancias.Distancias[size_t(i - 1)];
        // An element whose distance is unknown gets NaN for its verdicts instead of 0 or 1,
        // matching the invalid-value text in its cells. For the others the comparisons are those
        // of TextoCelula, so figures and cells agree.
        const bool falhou = !DistanciaConhecida(d);
        Anota(NomeComIndice("elem", i), s->NumeroDaAmostragem(i));
        Anota(NomeComIndice("hii", i), FiguraDoItem(Distancias.Alavancagens[size_t(i - 1)]));
        Anota(NomeComIndice("cook", i), FiguraDoItem(d));
        Anota(NomeComIndice("abaixo_lc", i), falhou ? NAN : (!fFalhou_ && d < LimiteCritico ? 1 : 0));
        if (IncluiTesteEmpirico) Anota(NomeComIndice("abaixo_emp", i), falhou ? NAN : (d < lEmp ? 1 : 0));
    }
    if (IncluiTesteEmpirico) Anota(QStringLiteral("influentes_emp"), InfluentesEmpirico);
    Anota(QStringLiteral("fcritico"), fFalhou_ ? NAN : FCritico);
    Anota(QStringLiteral("lc"), fFalhou_ ? NAN : LimiteCritico);
    Anota(QStringLiteral("influentes_lc"), InfluentesLc);

    Editor->Escreve(QStringLiteral("\r"));
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(85);
    // The significance is turned into its short percentage text once, and escreveConclusoes adds
    // the percent sign wherever it prints it.
    escreveConclusoes(PercentualCurto(Estado().CriteriosAtivos.sfo));
    Editor->DefineEspacoDepois(0);
    LiberaQuebraParagrafo();
    if (IncluirComentarios && !EscritaCancelada()) escreveComentarios();
    EscreveAvisoValoresInvalidos();
}

// Writes the F and Lc line, then a conclusion for the critical limit and, when included, one for
// the empirical limit. S is the significance as percentage text. InfluentesLc and
// InfluentesEmpirico must already hold the counts from the written table.
void TIL_TesteCook::escreveConclusoes(const QString& S) {
    QString f, lc;
    // With no usable F, the error is registered once and its text is shared by both values, since
    // Lc depends on F.
    if (fFalhou_) {
        RegistraErro(ErroMatematico, f);
        lc = f;
    } else {
        f = FormataSignificativos(4, FCritico, MarcasDeExpoente());
        FormataNumero(lc, LimiteCritico);
    }
    Editor->Escreve(QStringLiteral("F calculado para o nível de significância de "));
    EscreveValor(Destaque1, S + QLatin1Char('%'));
    // With the adjustment, F and Lc are different numbers and get a line each. Without it F itself
    // is the critical limit, so a single line gives both and prints f, rounded to four significant
    // digits.
    if (AjustaLimite) {
        Editor->Escreve(QStringLiteral(" = "));
        EscreveValor(Destaque1, f);
        Editor->Escreve(QStringLiteral(" \rLimite crítico da distância de Cook (Lc): "));
        EscreveValor(Destaque1, lc);
    } else {
        Editor->Escreve(QStringLiteral(" = limite crítico da distância de Cook (Lc): "));
        EscreveValor(Destaque1, f);
    }
    Editor->Escreve(QStringLiteral(". \r"));

    const bool norma = Estado().CriteriosAtivos.nfo;
    if (InfluentesLc > 0) {
        // Portuguese verb and noun change with the number, so the sentence for one element is kept
        // apart from the one for two or more.
        const bool um = InfluentesLc == 1;
        EscreveValor(Destaque1, contagem(InfluentesLc, true));
        Editor->Escreve(um ? QStringLiteral(" elemento da amostra tem Di maior que o limite crítico")
                           : QStringLiteral(" elementos da amostra têm Di maior que o limite crítico"));
        if (norma) {
            Editor->Escreve(QStringLiteral(", em desacordo com os critérios definidos em "));
            EscreveNomeDaNorma(Destaque3);
        }
        Editor->Escreve(QStringLiteral(" e, ao nível de significância de ") + S + QStringLiteral("%, "));
        Editor->Escreve(
            um ? QStringLiteral("pode ser considerado altamente influente nos coeficientes do modelo. \r")
               : QStringLiteral("podem ser considerados altamente influentes nos coeficientes do modelo. \r"));
    } else {
        Editor->Escreve(QStringLiteral("Todos os elementos da amostra têm Di menor que o limite crítico (Lc)"));
        if (norma) {
            Editor->Escreve(QStringLiteral(", de acordo com os critérios definidos em "));
            EscreveNomeDaNorma(Destaque3);
        }
        Editor->Escreve(
            QStringLiteral(", portanto, nenhum dos elementos pode ser considerado altamente influente ao nível de "
                           "significância de ") +
            S + QStringLiteral("%. \r"));
    }
    if (!IncluiTesteEmpirico) return;
    Editor->DefineEspacoDepois(0);
    if (InfluentesEmpirico > 0) {
        const bool um = InfluentesEmpirico == 1;
        EscreveValor(Destaque1, contagem(InfluentesEmpirico, true));
        Editor->Escreve(um ? QStringLiteral(" elemento da amostra tem Di maior que ")
                           : QStringLiteral(" elementos da amostra têm Di maior que "));
        EscreveLimiteEmpirico();
        Editor->Escreve(
            um ? QStringLiteral(" e, empiricamente, pode ser considerado influente nos coeficientes do modelo. \r")
               : QStringLiteral(" e, empiricamente, podem ser considerados influentes nos coeficientes do modelo. \r"));
    } else {
        Editor->Escreve(QStringLiteral("Todos os elementos da amostra têm Di menor que "));
        EscreveLimiteEmpirico();
        Editor->Escreve(
            QStringLiteral("; portanto, empiricamente, pode ser dito que nenhum deles é muito influente. \r"));
    }
}

// Explains the terms of the table at the comments marker, so the text describes how Lc was
// obtained under the current options and closes with the reading of the empirical test.
void TIL_TesteCook::escreveComentarios() {
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("Di (distância de Cook) corresponde à variação máxima sofrida pelos coeficientes do "
                                   "modelo quando se retira o elemento da amostra. \r"));
    Editor->Escreve(QStringLiteral("Hii são os elementos da diagonal da matriz de previsão e medem a distância da "
                                   "observação para o conjunto das demais observações. \r"));
    // The text must match the way the limit was computed, hence the two versions. As worded in the
    // adjusted one, 4 variables and 30 observations scale F by 5 ÷ 25, so an F of 2.5 gives a
    // limit of 0.5.
    if (AjustaLimite)
        Editor->Escreve(QStringLiteral(
            "O limite crítico para a distância de Cook (Lc) foi considerado como o valor F calculado × (número de "
            "variáveis + 1) ÷ (número de observações na amostra - número de variáveis - 1). Observações com Di "
            "maiores que o limite crítico têm alta influência nos coeficientes do modelo. \r"));
    else
        Editor->Escreve(QStringLiteral(
            "O limite crítico para a distância de Cook (Lc) foi considerado como o valor F calculado para a "
            "significância escolhida. Observações com Di maiores que o limite crítico têm alta influência nos "
            "coeficientes do modelo. \r"));
    if (IncluiTesteEmpirico) {
        Editor->DefineEspacoDepois(0);
        escreveComentarioEmpirico();
    }
    Editor->DefineRecuos(0, 0);
}

// Builds one paragraph from fragments chosen by the test, the sample size n and the count c of
// influential elements, and writes it in one go at the end. Many fragments start with a full stop
// or comma, or lack an ending, because the next one completes the sentence; changing one means
// checking those joined to it.
void TIL_TesteCook::escreveComentarioEmpirico() {
    const int n = Contexto.Estado.Sistema()->NumeroDeAmostragens;
    const int c = InfluentesEmpirico;
    // Whole-number thresholds, rounded down: n = 31 gives 15 for the half, 7 for the quarter and
    // 10 for the third.
    const int metade = n >> 1, quarto = n >> 2, terco = n / 3;
    const QString cs = QString::number(c), ns = QString::number(n);
    QString um;
    TextoUm(true, um);
    QString t;
    // The sentence on a group of two or more influential elements; G is the test as the texts name it.
    const auto grupo = [&](int G) {
        static const QString metades[] = {
            QStringLiteral("Metade ou mais dos elementos da amostra têm Di>4/n. Isso possivelmente indica que o modelo "
                           "não é adequado à amostra ou que há severa "),
            QStringLiteral("Metade ou mais dos elementos da amostra têm Di>4/(n-k-1). Isso provavelmente indica que o "
                           "modelo não é adequado à amostra ou que há severa "),
            QStringLiteral("Metade ou mais dos elementos da amostra têm Di>1. Isso provavelmente indica que o modelo "
                           "não é adequado à amostra ou que há severa ")};
        static const QString tercos[] = {
            QStringLiteral(" terço ou mais dos elementos da amostra têm Di>4/n. Isso provavelmente indica que o modelo "
                           "não é adequado à amostra ou que há significativa "),
            QStringLiteral(" terço ou mais dos elementos da amostra têm Di>4/(n-k-1). Isso provavelmente indica que o "
                           "modelo não é adequado à amostra ou que há significativa "),
            QStringLiteral(" terço ou mais dos elementos da amostra têm Di>1. Isso provavelmente indica que o modelo "
                           "não é adequado à amostra ou que há significativa ")};
        // Tests the larger share first, since a count that reaches the half also reaches the
        // third. With n = 31, c = 15 takes the half sentence, c = 12 the third, and c = 4 the one
        // that gives the count and suggests removing elements.
        if (c >= metade)
            t += metades[G];
        else if (c < terco)
            t +=
                G == 0 ? QStringLiteral("Os ") + cs +
                             QStringLiteral(" elementos da amostra com Di>4/n têm influência significativa sobre os "
                                            "coeficientes do modelo e deve ser considerada a remoção dos elementos com "
                                            "Di mais elevado. \r")
                : G == 1 ? QStringLiteral("Os ") + cs +
                               QStringLiteral(" elementos da amostra com Di>4/(n-k-1) têm influência significativa "
                                              "sobre os coeficientes do modelo e deve ser considerada a remoção destes "
                                              "elementos com Di mais elevado. \r")
                         : QStringLiteral("As ") + cs +
                               QStringLiteral(" observações com Di>1 têm influência significativa sobre os "
                                              "coeficientes do modelo e deve ser considerada a remoção dos elementos "
                                              "com Di mais elevado. \r");
        else
            t += um + tercos[G];
        // Completes the half and third sentences, both of which stop after an adjective. The
        // sentence for smaller groups is already complete, and its condition, c below the third,
        // is the exact opposite of this one.
        if (c >= terco)
            t += QStringLiteral(
                "multicolinearidade ou heterocedasticidade dos dados. Uma verificação da escolha de variáveis deve ser "
                "realizada. Pode haver falta de variáveis importantes ou excesso de variáveis irrelevantes ou "
                "repetidas. O número de elementos da amostra também pode estar insuficiente para que se obtenha "
                "resultados confiáveis. \r");
    };
    switch (TesteEmpirico) {
    case 1:
        t = QStringLiteral("O resultado do teste empírico Di<4/n é mais relevante em amostras com pelo menos 30 "
                           "elementos");
        // Below 30 elements the wording is cautious and splits at a quarter of the sample. With n
        // = 20 the quarter is 5, so 2 to 4 influential elements take the milder sentence and 5 or
        // more the one on substantial influence.
        if (n < 30) {
            t += QStringLiteral(". Como esta amostra tem ") + ns +
                 QStringLiteral(" elementos, os resultados deste teste devem ser considerados com cautela");
            if (c == 0)
                t += QStringLiteral(". Nenhum elemento da amostra tem Di>4/n, que indica que nenhum deles influencia "
                                    "demasiadamente os coeficientes do modelo.  \r");
            else if (c == 1)
                t += QStringLiteral(". O elemento que tem Di>4/n afeta significativamente o modelo da regressão e pode "
                                    "ser considerada sua remoção da amostra. \r");
            else if (c < quarto)
                t += QStringLiteral(". Neste caso, há ") + cs +
                     QStringLiteral(" elementos com Di>4/n, que afetariam substancialmente os coeficientes do modelo. "
                                    "Pode ser considerada a remoção destes elementos com Di mais elevado. \r");
            else
                t += QStringLiteral(" porque é possível que vários elementos da amostra tenham influência substancial "
                                    "nos coeficientes do modelo. Neste caso, há ") +
                     cs +
                     QStringLiteral(" elementos com Di>4/n e pode ser considerada a remoção destes elementos com Di "
                                    "mais elevado. \r");
        } else {
            // From 30 elements on, the test is presented as relevant to this sample, and two or
            // more influential elements are graded by halves and thirds in grupo.
            t += QStringLiteral(", como neste caso. ");
            if (c == 0)
                t +=
                    QStringLiteral("Como não foram encontrados elementos da amostra com Di>4/n, é possível afirmar que "
                                   "nenhum elemento influencia demasiadamente os coeficientes do modelo.  \r");
            else if (c == 1)
                t += QStringLiteral(
                    "O elemento que tem Di>4/n afeta significativamente o modelo da regressão e deve ser "
                    "considerada sua remoção da amostra. \r");
            else
                grupo(0);
        }
        break;
    case 2:
        t = QStringLiteral(
            "O teste empírico Di<4/(n-k-1) é o mais adequado para amostras pequenas (30 elementos ou menos)");
        // Up to 30 elements the sentence goes on to name this sample and its size, so n = 25 reads
        // "como esta, com 25 elementos"; above that it simply ends. The addition binds before the
        // conditional, so the size belongs only to the second choice.
        t += n > 30 ? QStringLiteral(". ") : QStringLiteral(", como esta, com ") + ns + QStringLiteral(" elementos. ");
        if (c == 0)
            t += QStringLiteral("Como não foram encontrados elementos da amostra com Di>4/(n-k-1), é possível afirmar "
                                "que nenhum elemento influencia demasiadamente os coeficientes do modelo.  \r");
        else if (c == 1)
            t += QStringLiteral("O elemento que tem Di>4/(n-k-1) afeta significativamente o modelo da regressão e deve "
                                "ser considerada sua remoção. \r");
        else
            grupo(1);
        break;
    default:
        t = QStringLiteral("O resultado do teste empírico de Di<1 é mais relevante em amostras com mais de 50 "
                           "elementos");
        // Three bands of sample size: below 30 the test is called inconclusive and the count is
        // not discussed, from 30 to 49 the result is given with caution, and from 50 on it is read
        // in full through grupo.
        if (n < 30) {
            t += QStringLiteral(". Em amostras com menos de 30 elementos, como é o caso desta (com ") + ns +
                 QStringLiteral(" elementos), este teste não pode ser considerado conclusivo. \r");
        } else if (n < 50) {
            t += QStringLiteral(". Como esta amostra tem ") + ns +
                 QStringLiteral(" elementos, os resultados deste teste devem ser considerados com cautela");
            if (c == 0)
                t += QStringLiteral(". Nenhum elemento da amostra tem Di>1, que indica que nenhum deles influencia "
                                    "demasiadamente os coeficientes do modelo.  \r");
            else if (c == 1)
                t += QStringLiteral(". O elemento que tem Di>1 afetaria substancialmente o modelo da regressão e pode "
                                    "ser considerada sua remoção da amostra. \r");
            else if (c < quarto)
                t += QStringLiteral(". Neste caso, há ") + cs +
                     QStringLiteral(" elementos da amostra com Di>1, que afetam significativamente os coeficientes do "
                                    "modelo. Pode ser considerada a remoção dos elementos com Di mais elevado. \r");
            else
                t += QStringLiteral(" porque é possível que vários elementos tenham influência significativa nos "
                                    "coeficientes do modelo. Neste caso, há ") +
                     cs +
                     QStringLiteral(" elementos da amostra com Di>1 e pode ser considerada a remoção dos elementos "
                                    "com Di mais elevado. \r");
        } else {
            t += QStringLiteral(", como neste caso. ");
            if (c == 0)
                t += QStringLiteral(
                    "Como não foram encontrados elementos da amostra com Di>1, é possível afirmar que nenhum "
                    "elemento influencia demasiadamente os coeficientes do modelo.  \r");
            else if (c == 1)
                t += QStringLiteral("O elemento que tem Di>1 afeta significativamente o modelo da regressão e deve ser "
                                    "considerada sua remoção da amostra. \r");
            else
                grupo(2);
        }
        break;
    }
    Editor->Escreve(t);
}

// ---------------------------------------------------------------------------------------------------------------
// Deleted residuals

TIL_TabResiduosDeletados::TIL_TabResiduosDeletados(tContextoDosItens& Contexto)
    : tItemTabelaElementosAmostra(Contexto, QStringLiteral("Resíduos deletados"), TipoTabResiduosDeletados,
                                  CategoriaTabela, ModosID) {
    Artigo = QStringLiteral("os");
    // The descriptive mode speaks of deviations from the mean, not of residuals, so it has its own
    // title; TextoCelula and EscreveConteudo change their wording in the same way.
    TituloPadraoD = TituloD = QStringLiteral("Desvios Deletados");
    Causas = CausaModelo;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// These are the same values that LeConfiguracoes assumes for missing keys, so a new item and one
// read without these keys show the same columns.
void TIL_TabResiduosDeletados::DefineOpcoesPadrao() {
    tItemTabelaElementosAmostra::DefineOpcoesPadrao();
    ColunasIguais = Normalizado = Studentizado = true;
}

// Only another table of deleted residuals can supply the column options; an item of a different
// type hands over just the base settings.
void TIL_TabResiduosDeletados::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaElementosAmostra::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_TabResiduosDeletados*>(&Outro)) {
        ColunasIguais = o->ColunasIguais;
        Normalizado = o->Normalizado;
        Studentizado = o->Studentizado;
    }
}

void TIL_TabResiduosDeletados::LeConfiguracoes() {
    tItemTabelaElementosAmostra::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    ColunasIguais = IniRelatorio->ReadBool(s, QStringLiteral("TACML"), true);
    Normalizado = IniRelatorio->ReadBool(s, QStringLiteral("TRMRN"), true);
    Studentizado = IniRelatorio->ReadBool(s, QStringLiteral("TRMRS"), true);
}

void TIL_TabResiduosDeletados::GravaConfiguracoes() {
    tItemTabelaElementosAmostra::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("TACML"), ColunasIguais);
    IniRelatorio->WriteBool(s, QStringLiteral("TRMRN"), Normalizado);
    IniRelatorio->WriteBool(s, QStringLiteral("TRMRS"), Studentizado);
}

// Gives the stored number behind a content column for element i, counted from 1. Column 0, an
// unknown column and an element outside the results give NaN, so the figures can ask without
// checking first.
long double TIL_TabResiduosDeletados::Valor(int Coluna, int i) const {
    if (i < 1 || i > int(Residuos.Elementos.size())) return NAN;
    const tResiduosDeletados::tElemento& e = Residuos.Elementos[size_t(i - 1)];
    switch (Coluna) {
    case 1: return e.Deletado.Valor;
    case 2: return e.Variancia.Valor;
    case 3: return e.Normalizado.Valor;
    case 4: return e.Studentizado.Valor;
    default: return NAN;
    }
}

void TIL_TabResiduosDeletados::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaElementosAmostra::FormatoCelula(Coluna, Linha, F);
    if (Linha > 0 && Coluna == 0) F.Classe = 2;
}

// Column numbers are content numbers from 0 to 4, the ones held in MapaColunas; 3 is always the
// normalised value and 4 the studentised one, whichever of them is shown.
void TIL_TabResiduosDeletados::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    const bool d = Modo == ModalidadeDescritiva;
    if (Linha == 0) {
        switch (Coluna) {
        case 0: Texto = QStringLiteral("N° Elem."); break;
        case 1: Texto = d ? QStringLiteral("Desvio deletado") : QStringLiteral("Resíduo deletado"); break;
        case 2: Texto = QStringLiteral("Variância"); break;
        case 3: Texto = d ? QStringLiteral("Desvio normalizado") : QStringLiteral("Resíduo normalizado"); break;
        case 4: Texto = d ? QStringLiteral("Desvio studentizado") : QStringLiteral("Resíduo studentizado"); break;
        }
        return;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    if (!s || Linha > s->NumeroDeAmostragens) return;
    if (Coluna == 0) {
        Texto = QString::number(s->NumeroDaAmostragem(Linha));
        return;
    }
    // The results may cover fewer elements than the sample, for instance before a layout has run;
    // such a row still shows its element number but leaves the other cells empty.
    if (Coluna < 1 || Coluna > 4 || Linha > int(Residuos.Elementos.size())) return;
    const tResiduosDeletados::tElemento& e = Residuos.Elementos[size_t(Linha - 1)];
    const tFiguraCalculada& f = Coluna == 1   ? e.Deletado
                                : Coluna == 2 ? e.Variancia
                                : Coluna == 3 ? e.Normalizado
                                              : e.Studentizado;
    Texto = Calculado([&] { return f.ValorOuNaN(); }, [this](long double v) { return NoRelatorio(v); });
}

// Computes the residuals, the widths of all four value columns and then the map of those shown.
// TextoCelula, Valor and EscreveConteudo depend on Residuos and MapaColunas as left here.
void TIL_TabResiduosDeletados::CalculaLayout() {
    tItemTabelaElementosAmostra::CalculaLayout();
    // Set again after the base layout and before the early return, so that the table's format
    // flags hold whether or not there is data to lay out.
    UsaFormatoCabecalho = true;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaInicial = true;
    UsaFormatoColunaFinal = false;
    if (AvisaDadosNaoProcessados(false)) return;
    Residuos = ResiduosDeletados(*sistemaComAlavancagens(SistemaPronto()));
    const int32_t margens = Espacamento[1] + Espacamento[2];
    // The least width of a value column: a typical number in the body format, the two side margins
    // and 16 more, so that a short header such as "Deletado" cannot make the column too narrow for
    // its numbers.
    const int32_t minima = LarguraTipicaNumero(FormatoCelulaCorpo) + margens + 16;
    LargurasColunas.assign(5, 0);
    LargurasColunas[0] = Largura(QStringLiteral("___N° Elem."), FormatoCelulaCabecalho);
    const QString cabecalhos[] = {QStringLiteral("Deletado"), QStringLiteral("Variância"),
                                  QStringLiteral("_Normalizado_"), QStringLiteral("_Studentizado_")};
    int32_t W = 0;
    // W gathers the widest of the four columns, hidden ones included, so turning a column off does
    // not change the width used for equal columns.
    for (int c = 1; c <= 4; ++c) {
        LargurasColunas[size_t(c)] = std::max(minima, Largura(cabecalhos[c - 1], FormatoCelulaCabecalho));
        W = std::max(W, LargurasColunas[size_t(c)]);
    }
    // With margins of 100 and widths of 900, 900, 1000 and 1100, equal columns all get 1100 + 300
    // = 1400; otherwise they get 1200, 1200, 1300 and 1400. The element number column keeps its
    // own width in both cases.
    for (int c = 1; c <= 4; ++c)
        LargurasColunas[size_t(c)] = ColunasIguais ? W + 3 * margens : LargurasColunas[size_t(c)] + 3 * margens;
    // Starts with all content columns and drops the hidden ones from the end. Without the
    // studentised column the map is 0, 1, 2, 3; without the normalised one, 4 moves into its place
    // before the last entry goes, giving 0, 1, 2, 4; without both it is 0, 1, 2.
    MapaColunas = {0, 1, 2, 3, 4};
    if (!Studentizado) MapaColunas.pop_back();
    if (!Normalizado) {
        if (Studentizado) MapaColunas[3] = 4;
        MapaColunas.pop_back();
    }
    AjustaLargurasColunas(LargurasColunas, &MapaColunas, int(MapaColunas.size()));
}

// Writes the introduction ahead of the table, then the table, the figures and the remarks. The
// figures of an earlier write are dropped first, even if this one then stops for lack of data or a
// cancellation.
void TIL_TabResiduosDeletados::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaElementosAmostra::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens;
    const bool d = Modo == ModalidadeDescritiva;
    VaiParaAntesDaTabela();
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    if (d) {
        Editor->Escreve(QStringLiteral("Influência dos elementos da amostra nos desvios em relação à média. \r"));
    } else {
        Editor->Escreve(QStringLiteral("Resíduos da variável dependente "));
        // Variable 1 is the dependent one. Its name is shown with its transformation applied,
        // because the residuals are those of the fitted model, which works with the transformed
        // variable.
        EscreveValor(Destaque1, NomeTransformado(QStringLiteral("[") + s->NomeDaVariavel(1) + QStringLiteral("]"),
                                                 s->Modelo.Transformacoes[1]));
        Editor->Escreve(QStringLiteral(". \r"));
    }
    Editor->Escreve(QStringLiteral(" \r"));
    EscreveTabela(Codigo + QLatin1Char('1'), &MapaColunas, nullptr, n, 0, int(MapaColunas.size()));

    figuras_.push_back({QStringLiteral("colunas"), {}});
    for (int c : MapaColunas) figuras_.back().Campos.push_back(c);
    static const char* const nomes[] = {"", "deletado", "variancia", "normalizado", "studentizado"};
    for (int i = 1; i <= n; ++i) {
        Anota(NomeComIndice("elem", i), s->NumeroDaAmostragem(i));
        // Records all four values for each element even if a column is hidden; the "colunas"
        // figure above tells which ones the table shows.
        for (int c = 1; c <= 4; ++c) Anota(NomeComIndice(nomes[c], i), FiguraDoItem(Valor(c, i)));
    }

    if (IncluirComentarios && !EscritaCancelada()) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->DefineEspacoAntes(102);
        if (d) {
            // Each remark appears only if its column is shown, so the text never explains a value
            // the reader cannot find in the table.
            if (Normalizado)
                Editor->Escreve(QStringLiteral(
                    "Desvio normalizado é o valor do desvio (valor-média) do elemento da amostra dividido pelo desvio "
                    "padrão dos desvios calculado quando se retira o elemento.\r"));
            if (Studentizado)
                Editor->Escreve(QStringLiteral(
                    "Desvio \"Studentizado\" é o valor do desvio (valor-média) do elemento da amostra dividido pela "
                    "estimativa do desvio padrão dos desvios calculado quando se retira o elemento.\r"));
        } else {
            if (Normalizado)
                Editor->Escreve(QStringLiteral(
                    "Resíduo normalizado é o valor do resíduo do elemento da amostra dividido pelo desvio padrão dos "
                    "resíduos calculado quando se retira o elemento.\r"));
            if (Studentizado)
                Editor->Escreve(QStringLiteral(
                    "Resíduo \"Studentizado\" é o valor do resíduo do elemento da amostra dividido pela estimativa do "
                    "desvio padrão dos resíduos calculado quando se retira o elemento.\r"));
        }
        // Takes back the space set for the remarks, so that the invalid-value notice and later
        // paragraphs do not inherit it.
        Editor->DefineEspacoAntes(0);
    }
    EscreveAvisoValoresInvalidos();
}
