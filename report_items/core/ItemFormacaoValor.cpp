/*
 * Writes the report section that shows how the property's value is formed: its characteristics,
 * the estimating function, a description of the property, and tables of estimates with their
 * confidence intervals. CalculaLayout has to run first, because it fills the estimates, the count
 * of missing values, the row counts and the column widths that the writing methods read.
 * EscreveConteudo then branches on the mode and ends with the comment on the interval's width.
 * Both tables share the same cell methods, and TabelaAtualUnitaria tells those which table is
 * being built. The options live in public fields that one table of keys copies, reads and saves.
 */
#include "report_items/core/ItemFormacaoValor.h"

#include "base/core/Modalidade.h"
#include "base/core/Conversoes.h"
#include "base/core/OpcoesRelatorio.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/estatisticas/EstatisticasFormacaoValor.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <cmath>

namespace {

constexpr TCor Vermelho = 255;


QString mascara(int Decimais, long double v) {
    QString t;
    RealParaTextoMascara(false, Decimais, t, v);
    return t;
}

// Gender 1 picks the feminine form; any other value, 0 included, falls to the masculine. The
// blanks around the article belong to the strings passed in, so each caller decides the spacing.
QString artigo(int16_t genero, const char* masculino, const char* feminino) {
    return QString::fromUtf8(genero == 1 ? feminino : masculino);
}

// Name and value of a line of the property's list; a line that ends in the separator has no value.
void parteDaLinha(const QString& linha, QString& nome, QString& valor, bool& falta) {
    // The cut is at the first separator, so a value may itself contain that character. A line
    // without any separator is taken whole as a name, and its value counts as missing.
    const qsizetype sep = linha.indexOf(SeparadorNomeValor);
    nome = sep < 0 ? linha : linha.left(sep);
    valor = sep < 0 ? QString() : linha.mid(sep + 1);
    falta = sep < 0 || valor.isEmpty();
}

} // namespace

TIL_FormacaoValores::TIL_FormacaoValores(tContextoDosItens& Contexto)
    : tItemTabelaNoTexto(Contexto, QStringLiteral("Formação dos Valores"), TipoFormacaoValores, CategoriaTabela,
                         ModosID) {
    Artigo = QStringLiteral("a");
    Causas = CausaTransformacoes | CausaModelo | CausaSignificancias | CausaAvaliando;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// The same namp flag decides in the written comments whether a limit is attributed to the norm by
// name or only to this appraisal.
uint8_t TIL_FormacaoValores::SituacaoNaNorma() { return Estado().CriteriosAtivos.namp ? 2 : 1; }

void TIL_FormacaoValores::DefineOpcoesPadrao() {
    tItemTabelaNoTexto::DefineOpcoesPadrao();
    DestacaDados = DestacaValores = ListaUsadas = ListaNaoUsadas = FuncaoEstimativa = DescreveObjeto = true;
    UnidadeNaTabelaUnitaria = UnidadeNaTabelaTotal = NumeroDaOpcao = true;
    TabelaUnitaria = UnitariaMediana = true;
    UnitariaMedia = UnitariaModa = false;
    TabelaTotal = TotalMediana = true;
    TotalMedia = TotalModa = false;
    ProdutoDeExponenciais = false;
    SemNotacaoCientifica = SemLimiteDecimais = CompletaDecimais = false;
    NumeroDeDecimais = 4;
    PontosDeMilhar = true;
    const TSistema* s = sistema();
    // Code 2 on variable 1, the dependent, is what allows the estimating function to be written as
    // a product of exponentials. The tests before it keep the read away from a system that is
    // absent or has no variables yet.
    DependenteLn = s && s->NumeroDeVariaveis >= 1 && s->Modelo.Transformacoes[1] == 2;
}

bool TIL_FormacaoValores::DefineEstimativaDoItem(int Estimativa) {
    // One statistic replaces the whole selection in both tables. A value that matches none of the
    // three clears all six flags, and in the inferential mode neither table is then written.
    UnitariaMediana = TotalMediana = Estimativa == EstatisticaMediana;
    UnitariaMedia = TotalMedia = Estimativa == EstatisticaMedia;
    UnitariaModa = TotalModa = Estimativa == EstatisticaModa;
    return true;
}

int TIL_FormacaoValores::colunaDaLista(const QString& Nome) const {
    // When the sheet with variables exists its answer is final: a name it does not know gives -1
    // and is not sought in the system's grid. The grid is scanned, ignoring case, only when there
    // is no such sheet. Callers skip a line whose column is below 1.
    if (const TGridOrvanDados* p = Contexto.PlanilhaComVariaveis()) {
        const int c = IndiceDaVariavelPeloNome(*p, Nome);
        return c >= 1 && p->ColunaTemVariavel(c) ? c : -1;
    }
    const TSistema* s = sistema();
    if (!s || !s->Grade) return -1;
    for (int c = 1; c <= s->Grade->UltimaColunaUsada(); ++c)
        if (s->Grade->TemVariavel(c) && s->Grade->NomeDaVariavel(c).compare(Nome, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// ---- layout

void TIL_FormacaoValores::CalculaLayout() {
    tItemTabelaNoTexto::CalculaLayout();
    TSistema* s = sistema();
    const bool modoI = Modo == ModalidadeInferencial;
    // Taken again at each layout because the model may have changed since the options were set.
    // Outside the inferential mode it is false, so the exponential form is not offered there.
    DependenteLn = modoI && s && s->Modelo.Transformacoes[1] == 2;
    // The code below dereferences s with no further test and counts on this return when there is
    // nothing processed to show.
    if (AvisaDadosNaoProcessados(false)) return;
    PreparaSistemaParaEstimativas(*s);
    // Both widths are measured in the current font and serve EscreveListaVariaveis, which turns
    // them into a number of dots and a tab position.
    LarguraPonto = LarguraTextoAtual(QStringLiteral("."));
    LarguraIgual = LarguraTextoAtual(QStringLiteral(" = "));
    const long double c = Estado().CriteriosAtivos.ctve;
    // Cleared first because the other mode fills position 0 alone; without this, positions 1 and 2
    // would keep the mean and mode of an earlier layout.
    for (auto& e : Estimativas) e = {};
    if (modoI) {
        LarguraUsadas = LarguraNaoUsadas = 0;
        Encontradas = EncontradasUsadas = EncontradasNaoUsadas = Faltantes = 0;
        for (const QString& linha : Contexto.Avaliando.CaracteristicasDoAvaliando) {
            QString nome, valor;
            bool falta;
            parteDaLinha(linha, nome, valor, falta);
            const int col = colunaDaLista(nome);
            if (col < 1) continue;
            ++Encontradas;
            // The same sum is made again in EscreveListaVariaveis and the two must stay equal, or
            // the dots will not end at the tab stop. With highlighting, the bullet string carries
            // two blanks: one that follows the bullet and one that follows the name, both written
            // in the body font.
            const int largura = DestacaDados
                                    ? LarguraTextoTwips(QStringLiteral("•  "), FormatoDoCorpo) +
                                          LarguraTextoTwips(nome, FormatoDestaques)
                                    : LarguraTextoTwips(QStringLiteral("• ") + nome + QLatin1Char(' '), FormatoDoCorpo);
            // A missing value counts only for a variable used in the calculations, even one left
            // out of the model. One missing value is enough to hold back the description, the
            // tables and the comment on the interval, while a gap in an unused variable does no
            // harm.
            if (s->Grade->VariavelUsada(col)) {
                ++EncontradasUsadas;
                if (falta) ++Faltantes;
            } else {
                ++EncontradasNaoUsadas;
            }
            // The dots of each list run up to its widest name: a variable used in the calculations but left out
            // of the model stands in the list of those not used, and is measured there.
            if (s->Grade->VariavelUsada(col) && s->TransformacaoDaColuna(col) != 0)
                LarguraUsadas = std::max(LarguraUsadas, largura);
            else
                LarguraNaoUsadas = std::max(LarguraNaoUsadas, largura);
        }
        // The position is the statistic itself: 0 median, 1 mean, 2 mode. TextoCelula relies on
        // this order when it reads position r - 1 for the row r given by linhaDaEstatistica.
        for (int e = 0; e < 3; ++e) Estimativas[e] = EstimativaDoAvaliando(*s, e, c);
        // The flags add up as 0 or 1 on top of the header row. With the median and the mode chosen
        // the result is 1 + 1 + 0 + 1 = 3, and the table is later asked for 3 - 1 = 2 rows of
        // data.
        LinhasUnitaria = 1 + UnitariaMediana + UnitariaMedia + UnitariaModa;
        LinhasTotal = 1 + TotalMediana + TotalMedia + TotalModa;
    } else {
        // There is no list of characteristics in this mode, so a count left from an inferential
        // layout must be dropped; otherwise escreveComentarioDaAmplitude would stay silent. Each
        // table has a header and a single row.
        Faltantes = 0;
        LinhasUnitaria = LinhasTotal = 2;
        Estimativas[0] = EstimativaDoAvaliando(*s, EstatisticaMediana, c);
    }
    LargurasColunas.assign(4, 0);
    // These sample strings set the least width of each column. The one for the minimum and maximum
    // is the second line of their headers, which the loop below does not measure because it starts
    // at row 1.
    LargurasColunas[0] = LarguraTextoTwips(QStringLiteral("__Avaliação pela mediana_"), FormatoCelulaInicial);
    LargurasColunas[1] = LarguraTextoTwips(QStringLiteral("__Valor estimado_"), FormatoCelulaCabecalho);
    LargurasColunas[2] = LargurasColunas[3] =
        LarguraTextoTwips(QStringLiteral("__(variação: -88,8%)__"), FormatoCelulaCabecalho);
    // Only the cells of the unit table are measured, and the resulting widths serve the table of
    // totals too. The flag must be set before the loop because TextoCelula takes the label, the
    // unit and the multiplier from it.
    TabelaAtualUnitaria = true;
    // An invalid value makes textoDeValor register an error. These calls are only a trial for
    // measuring, and the same cells are produced again when the table is written, so the errors
    // must not be counted here.
    SemContarErros([&] {
        for (int j = 0; j <= 3; ++j)
            for (int r = 1; r <= LinhasUnitaria - 1; ++r) {
                QString t;
                TextoCelula(j, r, t);
                const int w =
                    LarguraTextoTwips(t + QStringLiteral("___"), j == 0 ? FormatoCelulaInicial : FormatoCelulaCorpo);
                LargurasColunas[size_t(j)] = std::max(LargurasColunas[size_t(j)], w);
            }
    });
    // No column is narrower than 1134 twips, about 2 cm at 1440 twips to the inch.
    for (int32_t& w : LargurasColunas) w = std::max(w, 1134);
}

// ---- cells

QString TIL_FormacaoValores::parteDoObjeto() const {
    const tDescricaoDoAvaliando& d = Contexto.Avaliando.DescricaoDoAvaliando;
    // Without a name the result is empty, so the label ends at the variable's or the value's own
    // name instead of at a dangling article.
    if (d.NomeDoObjeto.isEmpty()) return {};
    return artigo(d.GeneroDoObjeto, " do ", " da ") + d.NomeDoObjeto;
}

int TIL_FormacaoValores::linhaDaEstatistica(int Linha) const {
    // Turns a row of the table shown into the fixed order 1 median, 2 mean, 3 mode. With mean and
    // mode chosen, row 1 becomes 2 and row 2 becomes 3. With the mode alone, row 1 becomes 2 and
    // then, as there is no mean, 3. A row past the chosen statistics can give 4 or more, which
    // TextoCelula leaves blank.
    const bool mediana = TabelaAtualUnitaria ? UnitariaMediana : TotalMediana;
    const bool media = TabelaAtualUnitaria ? UnitariaMedia : TotalMedia;
    int r = Linha;
    if (!mediana) ++r;
    if (r == 2 && !media) r = 3;
    return r;
}

QString TIL_FormacaoValores::textoDeValor(const tEstimativaAvaliando& e, long double tEstimativaAvaliando::*campo,
                                          bool valida) {
    QString t;
    // The table of totals is the unit table times the multiplier: the estimate and both limits
    // pass through here, so no total is stored anywhere.
    const long double m = TabelaAtualUnitaria ? 1 : Contexto.Avaliando.DescricaoDoAvaliando.ValorDoMultiplicador;
    const long double v = e.*campo * m;
    // The finite test is made on the product, so a value that overflows only when multiplied is
    // also reported as an error. The estimate's own error code is preferred; the generic
    // mathematical error stands in when it is 0.
    if (!valida || !std::isfinite(v)) {
        RegistraErro(e.Erro ? e.Erro : ErroMatematico, t);
        return t;
    }
    t = TextoNaFormaDaDependente(*this, v);
    const tDescricaoDoAvaliando& d = Contexto.Avaliando.DescricaoDoAvaliando;
    const bool comUnidade = TabelaAtualUnitaria ? UnidadeNaTabelaUnitaria : UnidadeNaTabelaTotal;
    const QString& unidade = TabelaAtualUnitaria ? d.UnidadeDaDependente : d.UnidadeDoValorFinal;
    // Side 0 puts the unit before the number and any other value puts it after. A unit of R$ with
    // side 0 reads as R$ followed by the amount, and m² with side 1 as the amount followed by m².
    const int16_t lado = TabelaAtualUnitaria ? d.PosicaoDaUnidadeDependente : d.PosicaoDaUnidadeValorFinal;
    if (comUnidade && !unidade.isEmpty())
        t = lado == 0 ? unidade + QLatin1Char(' ') + t : t + QLatin1Char(' ') + unidade;
    return t + QLatin1Char(' ');
}

void TIL_FormacaoValores::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    const TSistema* s = sistema();
    if (!s) return;
    const tDescricaoDoAvaliando& d = Contexto.Avaliando.DescricaoDoAvaliando;
    const bool modoI = Modo == ModalidadeInferencial;
    const QString valorFinal = d.NomeDoValorFinal.isEmpty()
                                   ? (modoI ? QStringLiteral(" Valor inferido") : QStringLiteral(" Valor estimado"))
                                   : QLatin1Char(' ') + d.NomeDoValorFinal;
    const QString rotulo = (TabelaAtualUnitaria ? s->NomeDaVariavel(1) : valorFinal) + parteDoObjeto();
    if (Linha == 0) {
        // The variation in the header is that of the median, the estimate that
        // escreveComentarioDaAmplitude also judges. It goes only into the unit table, since
        // multiplying the estimate and its limits by the same number leaves the percentages as
        // they are.
        const tVariacaoDaEstimativa v = VariacaoDaEstimativa(Estimativas[0], Estado().CriteriosAtivos.cals);
        const bool variacao = TabelaAtualUnitaria && v.Definida;
        switch (Coluna) {
        case 0: Texto = modoI ? rotulo : QString(); break;
        case 1: Texto = TabelaAtualUnitaria ? QStringLiteral("Valor estimado") : QStringLiteral("Estimativa"); break;
        case 2:
            Texto = QStringLiteral("Valor mínimo");
            // Inferior is a fraction that brings its own sign: -0.124 is written as -12.4 with a
            // percent sign. The text for Superior adds the plus sign by hand.
            if (variacao)
                Texto +=
                    QStringLiteral("\n(variação: ") + RealParaTextoFixo(1, v.Inferior * 100) + QStringLiteral("%)");
            break;
        case 3:
            Texto = QStringLiteral("Valor máximo");
            if (variacao)
                Texto +=
                    QStringLiteral("\n(variação: +") + RealParaTextoFixo(1, v.Superior * 100) + QStringLiteral("%)");
            break;
        default: break;
        }
        Texto += QLatin1Char(' ');
        return;
    }
    // The inferential rows depend on the statistics chosen, while the other mode has only the
    // median's row, so any row number leads to position 0.
    const int r = modoI ? linhaDaEstatistica(Linha) : 1;
    if (r < 1 || r > 3) return;
    const tEstimativaAvaliando& e = Estimativas[r - 1];
    switch (Coluna) {
    // The name of the value stands in one place per mode: in the header when the rows name the
    // statistics, and in the row itself when there is a single estimate, whose header cell is left
    // blank.
    case 0:
        if (!modoI)
            Texto = rotulo + QLatin1Char(' ');
        else
            Texto = r == 1   ? QStringLiteral(" Avaliação pela mediana ")
                    : r == 2 ? QStringLiteral(" Avaliação pela média ")
                             : QStringLiteral(" Avaliação pela moda ");
        break;
    case 1: Texto = textoDeValor(e, &tEstimativaAvaliando::Estimativa, e.EstimativaValida); break;
    case 2: Texto = textoDeValor(e, &tEstimativaAvaliando::Inferior, e.IntervaloValido); break;
    case 3: Texto = textoDeValor(e, &tEstimativaAvaliando::Superior, e.IntervaloValido); break;
    default: break;
    }
}

int32_t TIL_FormacaoValores::AlturaLinha(int Linha) {
    // The sample has an accented capital and a descender, so its height covers ordinary text. The
    // header gets two lines to leave room for the variation under the minimum and maximum, and
    // each row gets 100 twips of slack.
    const QString ap = QStringLiteral("Áp");
    if (Linha == 0) return 2 * AlturaTextoTwips(ap, FormatoCelulaCabecalho) + 100;
    return std::max(AlturaTextoTwips(ap, FormatoCelulaInicial), AlturaTextoTwips(ap, FormatoCelulaCorpo)) + 100;
}

// ---- content

void TIL_FormacaoValores::EscreveConteudo(int Argumento) {
    tItemTabelaNoTexto::EscreveConteudo(Argumento);
    // The test for unprocessed data is the one made by CalculaLayout, here with true as its
    // argument. If it stops the writing, none of the layout's figures are used.
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    if (Modo == ModalidadeInferencial)
        EscreveConteudoModoI();
    else
        EscreveConteudoModoD();
    // These two come after the tables: the comment speaks of the interval just shown, and the
    // warning on invalid values needs the errors that the cells register while they are written.
    escreveComentarioDaAmplitude();
    EscreveAvisoValoresInvalidos();
}

void TIL_FormacaoValores::EscreveConteudoModoI() {
    TSistema* s = sistema();
    const tDescricaoDoAvaliando& d = Contexto.Avaliando.DescricaoDoAvaliando;
    // U and T say whether each table has anything to show: the table must be switched on and have
    // at least one statistic. The totals also need a multiplier with a name and a value other than
    // 0, since multiplying by 0 would leave a table of zeros.
    const bool U = TabelaUnitaria && (UnitariaMediana || UnitariaMedia || UnitariaModa);
    const bool T = !d.NomeDoMultiplicador.isEmpty() && d.ValorDoMultiplicador != 0 && TabelaTotal &&
                   (TotalMediana || TotalMedia || TotalModa);
    AplicaFonteCorpo(true);
    if (ListaUsadas) {
        AplicaFonteSubtitulo();
        Editor->DefineEspacoDepois(68);
        Editor->Escreve(QStringLiteral("Variáveis independentes usadas no modelo: \r"));
        EscreveListaVariaveis(true);
        Editor->DefineEspacoDepois(0);
        Editor->Escreve(QStringLiteral("\r"));
    }
    if (ListaNaoUsadas) {
        // The status is taken afresh: the one kept may belong to the model chosen before.
        s->LevantaStatusDasVariaveis();
        const int dependente = s->ColunaDaVariavel(1);
        // This count only chooses between the list and the sentence saying that all were used. The
        // dependent is left out, and a variable that enters through an equation counts as used
        // even when it is not in the model itself.
        int naoUsadas = 0;
        for (const tStatusVar& v : s->StatusDasVariaveis)
            if (v.Coluna >= 1 && v.Coluna != dependente && !v.NoModelo && !v.UsadaEmEquacao) ++naoUsadas;
        AplicaFonteSubtitulo();
        Editor->DefineEspacoDepois(57);
        Editor->Escreve(QStringLiteral("Variáveis não usadas no modelo: \r"));
        if (naoUsadas >= 1) {
            EscreveListaVariaveis(false);
        } else {
            AplicaFonteCorpo(false);
            Editor->Escreve(QStringLiteral("Todas as variáveis da amostra foram usadas no modelo.\r"));
        }
        Editor->DefineEspacoDepois(0);
        Editor->Escreve(QStringLiteral("\r"));
    }
    if (FuncaoEstimativa) {
        AplicaFonteSubtitulo();
        Editor->DefineEspacoDepois(113);
        Editor->Escreve(QStringLiteral("Função estimativa usada na avaliação: \r"));
        AplicaFonteCorpo(false);
        // An equation is written once for each statistic shown in at least one of the tables
        // switched on. Numbers 3, 4 and 5 stand for median, mean and mode, three above their
        // positions in Estimativas.
        if ((TabelaUnitaria && UnitariaMediana) || (TabelaTotal && TotalMediana)) EscreveFuncaoEstimativa(3);
        if ((TabelaUnitaria && UnitariaMedia) || (TabelaTotal && TotalMedia)) EscreveFuncaoEstimativa(4);
        if ((TabelaUnitaria && UnitariaModa) || (TabelaTotal && TotalModa)) EscreveFuncaoEstimativa(5);
        Editor->DefineEspacoDepois(0);
        AplicaFonteCorpo(false);
        Editor->Escreve(QStringLiteral("\r"));
    }
    LiberaQuebraParagrafo();
    // The lists and the function have already been written, as they hold without the property's
    // values. Everything from here on rests on the estimates, so a notice takes its place.
    if (Faltantes != 0) {
        EscreveAvisoCaracteristicasNaoInformadas(QStringLiteral("os valores da avaliação"));
        return;
    }
    if (DescreveObjeto) {
        EscreveDescricaoAvaliando();
        if (U || T) Editor->Escreve(QStringLiteral("\r"));
    }
    if (U || T) {
        AplicaFonteSubtitulo();
        Editor->DefineEspacoDepois(113);
        Editor->Escreve(QStringLiteral("Estimativas: \r"));
        AplicaFonteCorpo(true);
        Editor->Escreve(QStringLiteral("Intervalo de confiança de "));
        EscreveValor(Destaque1, RealParaTextoGeral((long double)Estado().CriteriosAtivos.ctve * 100));
        Editor->Escreve(QStringLiteral("% para o valor estimado:"));
    }
    // The sentence above ends without a paragraph break. EscreveTabelaUnitaria writes that break
    // itself; when only the totals follow, it has to be written here.
    if (U)
        EscreveTabelaUnitaria();
    else if (T)
        Editor->Escreve(QStringLiteral("\r"));
    if (T) {
        if (U) Editor->Escreve(QStringLiteral("\r"));
        EscreveTabelaTotal();
    }
}

void TIL_FormacaoValores::EscreveListaVariaveis(bool Usadas) {
    TSistema* s = sistema();
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(28);
    const int W = Usadas ? LarguraUsadas : LarguraNaoUsadas;
    DefineTabulacoes(Editor, {W + LarguraIgual + LarguraPonto});
    for (const QString& linha : Contexto.Avaliando.CaracteristicasDoAvaliando) {
        QString nome, valor;
        bool falta;
        parteDaLinha(linha, nome, valor, falta);
        const int col = colunaDaLista(nome);
        if (col < 1) continue;
        // Same test as in CalculaLayout, which measured each list with it. Changing one without
        // the other would put a name in a list whose width did not take it into account.
        const bool noModelo = s->Grade->VariavelUsada(col) && s->TransformacaoDaColuna(col) != 0;
        if (noModelo != Usadas) continue;
        const int largura =
            DestacaDados
                ? LarguraTextoTwips(QStringLiteral("•  "), FormatoDoCorpo) + LarguraTextoTwips(nome, FormatoDestaques)
                : LarguraTextoTwips(QStringLiteral("• ") + nome + QLatin1Char(' '), FormatoDoCorpo);
        // Fills the gap between the name and the tab stop, less one dot. With W 2000, an equals
        // sign of 150, a name of 1400 and a dot of 50, the gap is 750 and 750 / 50 - 1 gives 14
        // dots. The widest name, at 2000, still gets 150 / 50 - 1 = 2. A dot width of 0 gives none
        // instead of a division by zero.
        const int pontos = LarguraPonto > 0 ? (W + LarguraIgual - largura) / LarguraPonto - 1 : 0;
        Editor->Escreve(QStringLiteral("• "));
        EscreveValor(DestacaDados, nome);
        Editor->Escreve(QLatin1Char(' ') + QString(std::max(pontos, 0), QLatin1Char('.')) + QLatin1Char('\t'));
        escreveValorDaCaracteristica(col, valor, falta);
        Editor->Escreve(QStringLiteral(" \r"));
    }
    // The tab stop and the spacing belong to the list alone and are undone so that the paragraphs
    // after it do not inherit them.
    DefineTabulacoes(Editor, {});
    Editor->DefineEspacoDepois(0);
}

void TIL_FormacaoValores::escreveValorDaCaracteristica(int Coluna, const QString& Valor, bool Falta) {
    if (Falta) {
        Editor->Escreve(QStringLiteral(" » valor não informado « "));
        return;
    }
    const TSistema* s = sistema();
    const TVariavel* v = Contexto.Planilha.VariavelDaColuna(Coluna);
    // The variable's definition in the sheet is preferred because it also holds the options.
    // Without it the grid still gives the type, but a qualitative value is then shown without its
    // number.
    const int tipo = v ? v->Tipo : s->Grade->TipoDaVariavel(Coluna);
    switch (tipo) {
    case tvTexto: EscreveValor(DestacaValores, Valor); break;
    case tvQualitativa:
        EscreveValor(DestacaValores, Valor);
        if (NumeroDaOpcao && v && v->ExisteOpcao(Valor)) {
            Editor->Escreve(QStringLiteral(" ( = "));
            const long double numero = v->ValorDaOpcao(Valor);
            // An option may exist and still yield no usable number, for which a message in red is
            // written. The colour in use before is put back so that the closing parenthesis and
            // the following text keep theirs.
            if (std::isfinite(numero)) {
                EscreveValor(DestacaValores, mascara(Estado().OpcoesRelatorio.NumDecimais, numero));
            } else {
                const TCor antes = Editor->CorTexto();
                Editor->DefineCorTexto(Vermelho);
                Editor->Escreve(QStringLiteral("Ocorreu erro obtendo valor da variável"));
                Editor->DefineCorTexto(antes);
            }
            Editor->Escreve(QStringLiteral(" )"));
        }
        break;
    case tvDicotomica: {
        // The stored text must be exactly TRUE or FALSE, in capitals. TRUE shows the text of the
        // first option and the number 1, FALSE the second option and 0; anything else shows the
        // invalid option notice and a question mark. A definition with fewer options gives an
        // empty text instead of reading past its end.
        const bool verdadeiro = Valor == QLatin1String("TRUE"), falso = Valor == QLatin1String("FALSE");
        auto opcao = [v](int i) { return v && int(v->Opcoes.size()) > i ? v->Opcoes[size_t(i)].Texto : QString(); };
        if (verdadeiro || falso)
            EscreveValor(DestacaValores, opcao(verdadeiro ? 0 : 1));
        else
            EscreveValor(true, QStringLiteral("«opção inválida na variável»"));
        if (NumeroDaOpcao) {
            Editor->Escreve(QStringLiteral(" ( = "));
            EscreveValor(DestacaValores, verdadeiro ? QStringLiteral("1")
                                         : falso    ? QStringLiteral("0")
                                                    : QStringLiteral("?"));
            Editor->Escreve(QStringLiteral(" )"));
        }
        break;
    }
    default: {
        // A number that does not convert is shown as it was typed: the estimates standing on it are invalid and
        // say so.
        const TGridOrvanDados* p = Contexto.PlanilhaComVariaveis();
        const bool converte = !p || p->ValorDoTexto(Valor, Coluna) != ValorInvalido;
        EscreveValor(DestacaValores, p && converte ? p->FormataTextoDaCelula(Coluna, Valor) : Valor);
        break;
    }
    }
}

void TIL_FormacaoValores::EscreveFuncaoEstimativa(int Estatistica) {
    TSistema* s = sistema();
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(57);
    Editor->Escreve(Estatistica == 3   ? QStringLiteral("Estimativa pela mediana:\r")
                    : Estatistica == 4 ? QStringLiteral("Estimativa pela média:\r")
                                       : QStringLiteral("Estimativa pela moda:\r"));
    Editor->DefineEspacoDepois(0);
    // The equations for median, mean and mode use the same model and differ only in this constant,
    // so 3, 4 and 5 are brought back to 0, 1 and 2 to ask for it.
    const long double constante = s->DeslocamentoDaEstimativa(Estatistica - 3);
    const tRegistroModelo modelo = ModeloDoSistema(*s);
    // The option alone is not enough: the dependent must also have the transformation that
    // CalculaLayout looked for. Otherwise the ordinary equation is written, even with the option
    // on.
    if (DependenteLn && ProdutoDeExponenciais) {
        tOpcoesExponencial g;
        g.G3 = DestacaDados;
        g.G4 = Destaque1;
        g.G6 = true;
        EscreveEquacaoRegressaoExponencial(0, this, modelo, constante, 30, NumeroDeDecimais, CompletaDecimais,
                                           PontosDeMilhar, SemLimiteDecimais, SemNotacaoCientifica, g);
    } else {
        tOpcoesEquacao f;
        f.F1 = true;
        f.F4 = DestacaDados;
        f.F5 = Destaque1;
        f.F7 = true;
        EscreveEquacaoRegressao(0, this, modelo, constante, 30, NumeroDeDecimais, CompletaDecimais, PontosDeMilhar,
                                SemLimiteDecimais, SemNotacaoCientifica, f);
    }
    Editor->Escreve(QStringLiteral("\r"));
}

void TIL_FormacaoValores::EscreveDescricaoAvaliando() {
    const tDescricaoDoAvaliando& d = Contexto.Avaliando.DescricaoDoAvaliando;
    const TSistema* s = sistema();
    const TGridOrvanDados* p = Contexto.PlanilhaComVariaveis();
    const int colDep = p ? p->ColunaDaVariavelDependente() : s->Grade->ColunaDaVariavelDependente();
    // Row 0 of the dependent's column holds its heading, which is the name used throughout this
    // text.
    const QString D = s->Grade->TextoDaCelula(colDep, 0);
    const long double m = d.ValorDoMultiplicador;
    AplicaFonteSubtitulo();
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(113);
    Editor->Escreve(QStringLiteral("Objeto sob avaliação: \r"));
    Editor->DefineEspacoDepois(28);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("A formação de valores fornecerá "));
    EscreveValor(DestacaDados, D);
    Editor->Escreve(QLatin1Char(' ') + (d.NomeDoObjeto.trimmed().isEmpty() ? QStringLiteral("do bem")
                                                                           : artigo(d.GeneroDoObjeto, "do ", "da ")));
    EscreveValor(DestacaDados, d.NomeDoObjeto);
    Editor->Escreve(QStringLiteral(". \r"));
    // The two lambdas write the end of the sentence, shared by the case with a multiplier and the
    // one without: first the name of the final value with its article, then the property and the
    // unit, closing with a full stop.
    auto resultado = [&] {
        if (!d.NomeDoValorFinal.isEmpty()) {
            Editor->Escreve(artigo(d.GeneroDoValorFinal, "o", "a") + QLatin1Char(' '));
            EscreveValor(DestacaDados, d.NomeDoValorFinal);
        }
    };
    auto doObjeto = [&] {
        if (!d.NomeDoObjeto.isEmpty()) {
            Editor->Escreve(QStringLiteral(" d") + artigo(d.GeneroDoObjeto, "o", "a") + QLatin1Char(' '));
            EscreveValor(DestacaDados, d.NomeDoObjeto);
        } else {
            Editor->Escreve(QStringLiteral(" do objeto sob avaliação"));
        }
        if (!d.UnidadeDoValorFinal.isEmpty()) {
            Editor->Escreve(QStringLiteral(", em "));
            EscreveValor(DestacaDados, d.UnidadeDoValorFinal);
            Editor->Escreve(QStringLiteral("."));
        } else {
            Editor->Escreve(QStringLiteral("."));
        }
    };
    // With neither a unit nor a multiplier there is nothing to add to the opening sentence. With a
    // unit of R$/m² and an area of 250 m², the text says that the value was given in R$/m², that
    // it will be multiplied by 250 m² of the area, and which final value results. Without the
    // unit, the linking ", que" is dropped so that the name is directly the subject of the
    // multiplication.
    if (!(d.UnidadeDaDependente.isEmpty() && m == 0)) {
        EscreveValor(DestacaDados, PrimeiraMaiuscula(D));
        if (!d.UnidadeDaDependente.isEmpty()) {
            Editor->Escreve(QStringLiteral(" foi informado em "));
            EscreveValor(DestacaDados, d.UnidadeDaDependente);
        }
        if (m != 0) {
            if (!d.UnidadeDaDependente.isEmpty()) Editor->Escreve(QStringLiteral(", que"));
            Editor->Escreve(QStringLiteral(" será multiplicado por "));
            EscreveValor(DestacaValores, mascara(Estado().OpcoesRelatorio.NumDecimais, m));
            if (!d.UnidadeDoMultiplicador.trimmed().isEmpty()) {
                Editor->Escreve(QStringLiteral(" "));
                EscreveValor(DestacaDados, d.UnidadeDoMultiplicador);
            }
            // The name needs the unit before it, because the preposition ties the two together;
            // without a unit the number stands alone.
            if (!d.NomeDoMultiplicador.trimmed().isEmpty() && !d.UnidadeDoMultiplicador.trimmed().isEmpty()) {
                Editor->Escreve(artigo(d.GeneroDoMultiplicador, " do ", " da "));
                EscreveValor(DestacaDados, d.NomeDoMultiplicador);
                Editor->Escreve(QStringLiteral(","));
            }
            Editor->Escreve(QStringLiteral(" para se obter "));
            // The property's name follows with its own blank.
            if (d.NomeDoValorFinal.isEmpty())
                Editor->Escreve(QStringLiteral("o valor estimado"));
            else
                resultado();
            doObjeto();
        } else {
            Editor->Escreve(QStringLiteral(". O resultado será "));
            if (d.NomeDoValorFinal.isEmpty())
                Editor->Escreve(QStringLiteral("o valor estimado"));
            else
                resultado();
            doObjeto();
        }
    }
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(0);
}

void TIL_FormacaoValores::EscreveTabelaUnitaria() {
    // The flag must change before the table is written, since the cells are asked for during that
    // call. The suffix added to Codigo sets this table apart from the one of totals, and the row
    // count passed leaves out the header.
    TabelaAtualUnitaria = true;
    Editor->Escreve(QStringLiteral("\r"));
    EscreveTabelaNoCursor(Codigo + QLatin1Char('1'), LinhasUnitaria - 1, 4);
    Editor->DefineEspacoDepois(0);
}

void TIL_FormacaoValores::EscreveTabelaTotal() {
    const tDescricaoDoAvaliando& d = Contexto.Avaliando.DescricaoDoAvaliando;
    AplicaFonteCorpo(true);
    // From here the cells are multiplied, take the unit of the final value and lose the variation
    // in the header. The flag stays this way until the next layout or the next unit table sets it
    // again.
    TabelaAtualUnitaria = false;
    Editor->DefineEspacoDepois(113);
    Editor->Escreve(QStringLiteral("Para um") +
                    (d.GeneroDoMultiplicador == 1 ? QStringLiteral("a ") : QStringLiteral(" ")));
    EscreveValor(DestacaDados, d.NomeDoMultiplicador);
    Editor->Escreve(QStringLiteral(" de "));
    EscreveValor(DestacaValores, mascara(Estado().OpcoesRelatorio.NumDecimais, d.ValorDoMultiplicador));
    // A characteristic without a unit ends at its number: the comma follows it.
    if (!d.UnidadeDoMultiplicador.trimmed().isEmpty()) {
        Editor->Escreve(QStringLiteral(" "));
        EscreveValor(DestacaDados, d.UnidadeDoMultiplicador);
    }
    Editor->Escreve(QStringLiteral(", obtém-se: \r"));
    EscreveTabelaNoCursor(Codigo + QLatin1Char('x'), LinhasTotal - 1, 4);
    Editor->DefineEspacoDepois(0);
}

void TIL_FormacaoValores::EscreveConteudoModoD() {
    const tDescricaoDoAvaliando& d = Contexto.Avaliando.DescricaoDoAvaliando;
    const tRegCriterios& cr = Estado().CriteriosAtivos;
    AplicaFonteCorpo(true);
    if (DescreveObjeto) {
        EscreveDescricaoAvaliando();
        Editor->Escreve(QStringLiteral("\r"));
    }
    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(113);
    Editor->Escreve(QStringLiteral("Estimativas: \r"));
    Editor->DefineEspacoDepois(0);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("Intervalo de confiança de "));
    EscreveValor(Destaque1, RealParaTextoGeral((long double)cr.ctve * 100));
    Editor->Escreve(QStringLiteral("% para o valor estimado: \r"));
    LiberaQuebraParagrafo();
    // The flags of the single statistics are not consulted in this mode: the median is the only
    // estimate calculated, so each table has one row and depends only on its own switch.
    if (TabelaUnitaria) {
        TabelaAtualUnitaria = true;
        Editor->Escreve(QStringLiteral(" \r"));
        EscreveTabelaNoCursor(Codigo + QLatin1Char('1'), 1, 4);
    }
    Editor->Escreve(QStringLiteral("\r"));
    const long double m = d.ValorDoMultiplicador;
    // The same conditions as in the inferential mode: a named multiplier, a value other than 0 and
    // the table switched on.
    if (!d.NomeDoMultiplicador.isEmpty() && m != 0 && TabelaTotal) {
        AplicaFonteCorpo(false);
        Editor->Escreve(QStringLiteral("Para um") + (d.GeneroDoMultiplicador == 1 ? QStringLiteral("a") : QString()) +
                        QLatin1Char(' '));
        EscreveValor(DestacaDados, d.NomeDoMultiplicador);
        Editor->Escreve(QStringLiteral(" de "));
        const QString numero = mascara(Estado().OpcoesRelatorio.NumDecimais, m);
        const QString& unidade = d.UnidadeDoMultiplicador;
        EscreveValor(DestacaValores, unidade.trimmed().isEmpty()            ? numero
                                     : d.PosicaoDaUnidadeMultiplicador == 0 ? unidade + QLatin1Char(' ') + numero
                                                                            : numero + QLatin1Char(' ') + unidade);
        Editor->Escreve(QStringLiteral(", obtém-se: \r"));
        TabelaAtualUnitaria = false;
        Editor->Escreve(QStringLiteral(" \r"));
        EscreveTabelaNoCursor(Codigo + QLatin1Char('2'), 1, 4);
    }
    const tEstimativaAvaliando& e = Estimativas[0];
    // Nothing is judged when the criteria set no limit or when the interval is invalid, as the
    // variation would have no meaning.
    if (IncluirComentarios && !cr.nasl && e.IntervaloValido) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        if (VariacaoDaEstimativa(e, cr.cals).AmplitudeExcede) {
            Editor->Escreve(QStringLiteral("\r"));
            if (cr.namp) {
                Editor->Escreve(QStringLiteral("Conforme "));
                EscreveNomeDaNorma(Destaque3);
                Editor->Escreve(QStringLiteral(", a"));
            } else {
                Editor->Escreve(QStringLiteral("A"));
            }
            Editor->Escreve(QStringLiteral(" amplitude do intervalo de confiança em torno do valor estimado não pode "
                                           "ultrapassar ") +
                            RealParaTextoFixo(1, (long double)cr.cals * 100) + QStringLiteral("%. \r"));
        } else if (cr.ceba) {
            Editor->Escreve(QStringLiteral("\rO valor estimado está de acordo com os limites estabelecidos em "));
            EscreveNomeDaNorma(Destaque3);
            Editor->Escreve(QStringLiteral(" de extrapolação em +") + RealParaTextoFixo(1, (long double)cr.neva * 100) +
                            QStringLiteral("% do limite amostral superior e de -") +
                            RealParaTextoFixo(1, (long double)cr.nevainf * 100) +
                            QStringLiteral("% do limite amostral inferior. \r"));
        }
    }
}

void TIL_FormacaoValores::escreveComentarioDaAmplitude() {
    // Runs at the end of both modes. With characteristics missing no estimate has been written, so
    // there is no interval to comment on.
    if (!IncluirAnalise || Faltantes != 0 || EscritaCancelada()) return;
    const tRegCriterios& cr = Estado().CriteriosAtivos;
    const tEstimativaAvaliando& e = Estimativas[0];
    // Criteria without a limit are dealt with first, before the estimate is looked at: the
    // sentence holds whatever the interval is, even an invalid one.
    if (cr.nasl) {
        Editor->Escreve(QStringLiteral("\r"));
        if (cr.namp) {
            Editor->Escreve(QStringLiteral("Conforme "));
            EscreveNomeDaNorma(Destaque3);
            Editor->Escreve(QStringLiteral(", não há limites para a amplitude do intervalo de confiança. \r"));
        } else {
            Editor->Escreve(QStringLiteral("Não há limites definidos para o intervalo de confiança. \r"));
        }
        return;
    }
    // Without a valid estimate and interval, or with an estimate of 0, there is no variation to judge.
    const tVariacaoDaEstimativa v = VariacaoDaEstimativa(e, cr.cals);
    if (!v.Definida) return;
    const long double A = cr.cals;
    Editor->Escreve(QStringLiteral("\r"));
    // Each side of the interval is judged by itself and the text names the one that exceeds. With
    // cals at 0.3 and only the upper side over, it says that the variation of the maximum exceeds
    // the limit of 30%, and then whether that limit comes from the norm or from this appraisal.
    if (v.InferiorExcede || v.SuperiorExcede) {
        Editor->Escreve((v.InferiorExcede && v.SuperiorExcede)
                            ? QStringLiteral("Tanto o limite inferior quanto o limite superior excedem ")
                        : v.SuperiorExcede ? QStringLiteral("A variação do valor máximo excede ")
                                           : QStringLiteral("A variação do valor mínimo excede "));
        Editor->Escreve(QStringLiteral("o limite de ") + RealParaTextoFixo(1, A * 100) +
                        QStringLiteral("% para a amplitude do intervalo de confiança"));
        if (cr.namp) {
            Editor->Escreve(QStringLiteral(", em desacordo com este requisito definido em "));
            EscreveNomeDaNorma(Destaque3);
            Editor->Escreve(QStringLiteral(". \r"));
        } else {
            Editor->Escreve(QStringLiteral(" definidos como critério para esta avaliação. \r"));
        }
    } else {
        Editor->Escreve(QStringLiteral("O intervalo de confiança está dentro dos limites definidos "));
        if (cr.namp) {
            Editor->Escreve(QStringLiteral("em "));
            EscreveNomeDaNorma(Destaque3);
            Editor->Escreve(QStringLiteral(". \r"));
        } else {
            Editor->Escreve(QStringLiteral("para esta avaliação. \r"));
        }
    }
}

// ---- settings

namespace {
// Pairs a settings key with the field it stores, so that copying, reading and saving all walk the
// same list and cannot drift apart. A new switch needs a line here and its default in
// DefineOpcoesPadrao. The fields must be public for their addresses to be taken from outside the
// class.
struct ChaveFormacao {
    const char* chave;
    bool TIL_FormacaoValores::*campo;
};
const ChaveFormacao chavesFormacao[] = {
    {"TFVDD", &TIL_FormacaoValores::DestacaDados},
    {"TFVDV", &TIL_FormacaoValores::DestacaValores},
    {"TFVVU", &TIL_FormacaoValores::ListaUsadas},
    {"TTAVN", &TIL_FormacaoValores::ListaNaoUsadas},
    {"TFVIM", &TIL_FormacaoValores::FuncaoEstimativa},
    {"TFVDA", &TIL_FormacaoValores::DescreveObjeto},
    {"TFVUU", &TIL_FormacaoValores::UnidadeNaTabelaUnitaria},
    {"TFVUT", &TIL_FormacaoValores::UnidadeNaTabelaTotal},
    {"TFVVS", &TIL_FormacaoValores::NumeroDaOpcao},
    {"TFVEU", &TIL_FormacaoValores::TabelaUnitaria},
    {"TFVUM", &TIL_FormacaoValores::UnitariaMediana},
    {"TFVUA", &TIL_FormacaoValores::UnitariaMedia},
    {"TFVUO", &TIL_FormacaoValores::UnitariaModa},
    {"TFVET", &TIL_FormacaoValores::TabelaTotal},
    {"TFVTM", &TIL_FormacaoValores::TotalMediana},
    {"TFVTA", &TIL_FormacaoValores::TotalMedia},
    {"TFVTO", &TIL_FormacaoValores::TotalModa},
    {"TFVEE", &TIL_FormacaoValores::ProdutoDeExponenciais},
};
} // namespace

void TIL_FormacaoValores::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaNoTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* o = dynamic_cast<const TIL_FormacaoValores*>(&Outro);
    // An item of another kind has already passed on what the base class shares; the options below
    // exist only in this one.
    if (!o) return;
    for (const ChaveFormacao& c : chavesFormacao) this->*c.campo = o->*c.campo;
    SemNotacaoCientifica = o->SemNotacaoCientifica;
    SemLimiteDecimais = o->SemLimiteDecimais;
    NumeroDeDecimais = o->NumeroDeDecimais;
    CompletaDecimais = o->CompletaDecimais;
    PontosDeMilhar = o->PontosDeMilhar;
    DependenteLn = o->DependenteLn;
    // Only the pointer is copied, so the copy refers to the same model item as the source.
    ItemAssociado = o->ItemAssociado;
}

void TIL_FormacaoValores::LeConfiguracoes() {
    tItemTabelaNoTexto::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    for (const ChaveFormacao& c : chavesFormacao)
        this->*c.campo = ini->ReadBool(s, QLatin1String(c.chave), this->*c.campo);
    // Unlike the switches above, these fall back to fixed values when the key is absent, whatever
    // the field held. They repeat those of DefineOpcoesPadrao and should change together with
    // them.
    SemNotacaoCientifica = ini->ReadBool(s, QStringLiteral("MDCC"), false);
    SemLimiteDecimais = ini->ReadBool(s, QStringLiteral("MDMD"), false);
    NumeroDeDecimais = ini->ReadInteger(s, QStringLiteral("MDND"), 4);
    CompletaDecimais = ini->ReadBool(s, QStringLiteral("MDCZ"), false);
    PontosDeMilhar = ini->ReadBool(s, QStringLiteral("MDPM"), true);
}

void TIL_FormacaoValores::GravaConfiguracoes() {
    tItemTabelaNoTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    // DependenteLn and ItemAssociado are not saved: the first is worked out from the model at each
    // layout, and the second is set again by linking the items.
    for (const ChaveFormacao& c : chavesFormacao) ini->WriteBool(s, QLatin1String(c.chave), this->*c.campo);
    ini->WriteBool(s, QStringLiteral("MDCC"), SemNotacaoCientifica);
    ini->WriteBool(s, QStringLiteral("MDMD"), SemLimiteDecimais);
    ini->WriteInteger(s, QStringLiteral("MDND"), NumeroDeDecimais);
    ini->WriteBool(s, QStringLiteral("MDCZ"), CompletaDecimais);
    ini->WriteBool(s, QStringLiteral("MDPM"), PontosDeMilhar);
}

void TIL_FormacaoValores::AssociaItem(tItemLaudo* Outro) {
    // Only a model item is accepted. Another kind, or a null pointer, fails the cast and leaves
    // the present link untouched.
    if (dynamic_cast<TIL_Modelo*>(Outro)) ItemAssociado = Outro;
}

void TIL_Modelo::AssociaItem(tItemLaudo* Outro) {
    // The other half of the link, kept beside its twin because the two casts mirror each other.
    if (dynamic_cast<TIL_FormacaoValores*>(Outro)) ItemAssociado = Outro;
}

void AssociaItensDoModelo(const std::vector<tItemLaudo*>& Itens) {
    TIL_Modelo* modelo = nullptr;
    TIL_FormacaoValores* formacao = nullptr;
    // If the list holds several items of one kind, the last one wins. Null entries fail both casts
    // and are passed over.
    for (tItemLaudo* i : Itens) {
        if (auto* m = dynamic_cast<TIL_Modelo*>(i)) modelo = m;
        if (auto* f = dynamic_cast<TIL_FormacaoValores*>(i)) formacao = f;
    }
    // The link is made both ways or not at all; with either item absent, earlier links stay as
    // they are.
    if (!modelo || !formacao) return;
    modelo->AssociaItem(formacao);
    formacao->AssociaItem(modelo);
}
