/*
 * Writes the report item that judges extrapolation: the characteristics of the object under
 * evaluation, its estimated value, and the estimates at the sample extremes of the independent
 * variables, against the limits of the active criteria. CalculaLayout stores the results in
 * Avaliacao and measures the columns; EscreveConteudo then writes the enabled sections from those
 * results, and Figuras lists them as named numbers. Three tables share TextoCelula and
 * FormatoCelula, so tabela_ has to name the table before it is measured or written. The rule
 * number from regra() picks between forbidden (0), limited (1) and admitted (2) extrapolation, and
 * both the verdicts and the wording follow it.
 */
#include "report_items/core/ItemExtrapolacao.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QTextTable>
#include <cmath>

namespace {


// A variation that has no ratio (a zero limit crossed) is infinite: it reads as the infinity mark.
bool infinita(long double x) { return std::fabs(x) >= ValorGrande; }
// The three helpers here take a ratio and return the percentage without its sign, so 0.5 reads as
// 50 and the caller appends "%". The infinity test looks at the ratio itself, before the scaling
// by 100, because the mark stands for a threshold on the ratio.
QString percentual1(long double x) { return infinita(x) ? TextoInfinito() : RealParaTextoFixo(1, x * 100); }
QString percentualGeral(long double x) { return infinita(x) ? TextoInfinito() : RealParaTextoGeral(x * 100); }
// The result may carry an exponent written with the given marks, so text built from it has to
// reach the editor through the markup writer and not as plain characters.
QString percentualSignificativo(long double x, const tMarcasDeExpoente& Marcas) {
    if (infinita(x)) return TextoInfinito();
    QString t;
    FormataDigitosSignificativos(10, 1, fdsFecharExpoente, x * 100, t, Marcas);
    return t;
}

} // namespace

TIL_Extrapolacao::TIL_Extrapolacao(tContextoDosItens& Contexto)
    : tItemTabelaNoTexto(Contexto, QStringLiteral("Avaliação das extrapolações"), TipoExtrapolacao, CategoriaTabela,
                         ModosI) {
    // Feminine, to agree with "Avaliação" in the item's title.
    Artigo = QStringLiteral("a");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaSignificancias | CausaAvaliando;
    Icone = 1;
}

// The rule is worked out again from the active criteria at each call, so nothing has to be
// refreshed when they change. The code below reads 0 as extrapolation not admitted, 1 as admitted
// within limits and 2 as admitted freely.
int TIL_Extrapolacao::regra() const { return RegraDeExtrapolacao(Estado().CriteriosAtivos); }

// Needs the Avaliacao filled by CalculaLayout. The leading :: is required: without it the name
// lookup would stop at this member, which takes no arguments, and the call would not compile.
// CaracteristicasReprovadas follows the same pattern.
bool TIL_Extrapolacao::ExcessoDeExtrapolacoes() const {
    return ::ExcessoDeExtrapolacoes(Avaliacao, Estado().CriteriosAtivos);
}

bool TIL_Extrapolacao::CaracteristicasReprovadas() const {
    return ::CaracteristicasReprovadas(Avaliacao, Estado().CriteriosAtivos);
}

// Gives 2 when a criterion that matters under the current rule is marked as coming from the norm,
// else 1. Outside rule 1 just cext and neel count; under rule 1 there are seven marks to look at.
// With ceav alone set, for example, the answer is 2 under rule 1 and 1 under rules 0 and 2.
uint8_t TIL_Extrapolacao::SituacaoNaNorma() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    if (regra() != 1) return c.cext || c.neel ? 2 : 1;
    return c.cext || c.ceav || c.ceba || c.cneqN || c.cnedN || c.nela || c.neel ? 2 : 1;
}

// Everything is switched on but the table of the extremes. ComentaExtremos is also on, yet it has
// no effect until IncluiExtremos is, since that comment is written inside the section of the
// extremes. Estatistica 0 means the median.
void TIL_Extrapolacao::DefineOpcoesPadrao() {
    tItemTabelaNoTexto::DefineOpcoesPadrao();
    Estatistica = 0;
    DestacaAvaliando = DestacaLimites = IncluiDescricao = IncluiAnalise = true;
    IncluiCaracteristicas = IncluiDependente = true;
    IncluiExtremos = false;
    ComentaCaracteristicas = ComentaDependente = ComentaExtremos = true;
}

// Any value other than 1 (mean) or 2 (mode) falls back to 0, the median, so Estatistica stays in
// the range 0 to 2 that nomeDaEstatistica and the settings expect. The request is accepted in
// every case, hence the constant true.
bool TIL_Extrapolacao::DefineEstimativaDoItem(int Estimativa) {
    Estatistica = Estimativa == 1 || Estimativa == 2 ? Estimativa : 0;
    return true;
}

// The three names are feminine, which lets the callers write a fixed "pela" before them. A fourth
// statistic would have to fit that phrase too.
QString TIL_Extrapolacao::nomeDaEstatistica() const {
    return Estatistica == 1   ? QStringLiteral("média")
           : Estatistica == 2 ? QStringLiteral("moda")
                              : QStringLiteral("mediana");
}

// The sign goes into the words and the number is printed without it: a variation of -0.25 gives 25
// percent "abaixo de Y", and 0.25 gives the same figure "acima de Y". Exact zero is taken out
// first because it is neither above nor below.
QString TIL_Extrapolacao::TextoVariacaoEmY(long double Variacao) const {
    if (Variacao == 0) return QStringLiteral("Igual a Y");
    return percentualSignificativo(std::fabs(Variacao), MarcasDeExpoente()) + QLatin1Char('%') +
           (Variacao < 0 ? QStringLiteral(" abaixo de Y") : QStringLiteral(" acima de Y"));
}

// Must run before the content is written or the figures are read, since both depend on Avaliacao
// and calculado_.
void TIL_Extrapolacao::CalculaLayout() {
    tItemTabelaNoTexto::CalculaLayout();
    // Both are reset before the check on the data, so an early return leaves an empty evaluation
    // and calculado_ false instead of the results of an earlier layout.
    calculado_ = false;
    Avaliacao = {};
    if (AvisaDadosNaoProcessados(false)) return;
    Avaliacao = AvaliaExtrapolacoes(Contexto, Estatistica, Estado().CriteriosAtivos);
    calculado_ = true;
    // The widths come from the real cell texts, so Avaliacao has to be filled by this point.
    CalculaLarguras();
}

// Finds the column widths by asking TextoCelula for the body cells and keeping the widest text of
// each column. Tables 1 and 2 share one set of six widths, so their columns line up on the page;
// table 3 has its own five.
void TIL_Extrapolacao::CalculaLarguras() {
    const int n = int(Avaliacao.Resultados.size());
    // Row 0 is left out of the loops below, because its long titles are meant to wrap. These
    // pieces of the titles set the least width of each column instead, with the underscores
    // standing in for side margins.
    const char* t12[] = {
        "_Sob avaliação__", "_amostral__", "_amostral__", "_objeto sob__", "_característica do objeto__",
        "__Não aprovado__"};
    larguras12_.assign(6, 0);
    for (int j = 0; j < 6; ++j)
        larguras12_[size_t(j)] = LarguraTextoTwips(QString::fromUtf8(t12[j]), FormatoCelulaCabecalho);
    const char* t3[] = {"_independente_", "__estimado no_", "__estimado no_", "_ponto de avaliação__", "__Situação_"};
    larguras3_.assign(5, 0);
    for (int j = 0; j < 5; ++j)
        larguras3_[size_t(j)] = LarguraTextoTwips(QString::fromUtf8(t3[j]), FormatoCelulaCabecalho);
    // TextoCelula answers for whatever table tabela_ names, so the member is switched during the
    // measuring and put back afterwards.
    const int tabelaAntes = tabela_;
    // Cells with an invalid estimate call RegistraErro, and these calls are a rehearsal of the
    // writing. SemContarErros wraps them so that the same errors are not counted here and again
    // when the tables are written.
    SemContarErros([&] {
        for (int t = 1; t <= 2; ++t) {
            tabela_ = t;
            // Table 1 has one row per characteristic, while table 2 has a single row, the
            // dependent variable.
            for (int l = 1; l <= (t == 1 ? n : 1); ++l)
                for (int j = 0; j < 6; ++j) {
                    QString texto;
                    TextoCelula(j, l, texto);
                    // The first and last columns have their own fonts, so each text is measured in
                    // the font of its column. Measuring them all in the body font would give wrong
                    // widths wherever the fonts differ.
                    const tRegistroFonte& f = j == 0   ? FormatoCelulaInicial
                                              : j == 5 ? FormatoCelulaFinal
                                                       : FormatoCelulaCorpo;
                    const int w = LarguraTextoTwips(texto + QString::fromLatin1(j == 5 ? "__" : "___"), f);
                    larguras12_[size_t(j)] = std::max(larguras12_[size_t(j)], w);
                }
        }
        tabela_ = 3;
        // Table 3 takes two rows per variable, one for the minimum and one for the maximum, hence
        // 2 * n.
        for (int l = 1; l <= 2 * n; ++l)
            for (int j = 0; j < 5; ++j) {
                QString texto;
                TextoCelula(j, l, texto);
                const tRegistroFonte& f = j == 0   ? FormatoCelulaInicial
                                          : j == 4 ? FormatoCelulaFinal
                                                   : FormatoCelulaCorpo;
                larguras3_[size_t(j)] =
                    std::max(larguras3_[size_t(j)], LarguraTextoTwips(texto + QStringLiteral("___"), f));
            }
    });
    tabela_ = tabelaAntes;
    AjustaLargurasColunas(larguras12_, nullptr, 6);
    AjustaLargurasColunas(larguras3_, nullptr, 5);
}

// ---- cells

QString TIL_Extrapolacao::textoNaColuna(int Coluna, long double Valor) const {
    // The sheet formats the value when the column holds a variable, so an option or a date reads
    // as it does there. A column of zero or less, or one with no variable, falls back to the
    // general number format; the test on Coluna comes first and keeps such an index from reaching
    // the sheet.
    const TGridOrvanDados& p = Contexto.Planilha;
    if (Coluna > 0 && p.ColunaTemVariavel(Coluna)) return p.TextoDoValor(Coluna, Valor);
    QString t;
    FormataNumero(t, Valor);
    return t;
}

// Gives the text of one cell of the table named by tabela_, with row 0 as the header. The text is
// cleared first, so an unknown column, a row past the end or a missing system gives an empty cell.
// CalculaLarguras uses the same method for measuring, which keeps the widths and the written texts
// in step.
void TIL_Extrapolacao::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    TSistema* s = sistema();
    if (!s) return;
    const int R = regra();
    // Variable 1 of the model is the dependent, so amounts of the estimate are formatted in the
    // form of its column.
    const int colunaY = s->ColunaDaVariavel(1);
    if (tabela_ == 1) {
        if (Linha == 0) {
            static const char* const titulos[] = {
                "Característica do objeto sob avaliação", "Limite amostral inferior", "Limite amostral superior",
                "Valor do objeto sob avaliação",
                "Variação da característica do objeto em relação aos limites amostrais"};
            if (Coluna >= 0 && Coluna < 5) Texto = QString::fromUtf8(titulos[Coluna]);
            // Under rule 2 nothing is approved or refused, so the last column states whether the
            // limits were passed instead of giving a verdict. The cells below follow the same
            // switch.
            if (Coluna == 5)
                Texto = R == 2 ? QStringLiteral("Extrapolou limites amostrais") : QStringLiteral("Situação");
            return;
        }
        // Body rows count from 1 and the results from 0: row 1 shows Resultados[0]. The check
        // keeps a longer table from indexing past the end.
        if (Linha > int(Avaliacao.Resultados.size())) return;
        const ResultadoAvaliacaoLimiteAmostral& A = Avaliacao.Resultados[size_t(Linha - 1)];
        switch (Coluna) {
        case 0: Texto = A.Nome; break;
        case 1: Texto = textoNaColuna(A.Coluna, A.LimiteInferior); break;
        case 2: Texto = textoNaColuna(A.Coluna, A.LimiteSuperior); break;
        case 3: Texto = textoNaColuna(A.Coluna, A.ValorObjeto); break;
        case 4:
            // The order of the tests matters. Zero means inside the limits, and the two infinite
            // values are caught before the percentage is formed, because a variation with no ratio
            // can be told just by its side. What is left is finite and is printed without its
            // sign, with the side taken from the AbaixoDoMinimo and AcimaDoMaximo flags.
            if (A.VariacaoCaracteristica == 0)
                Texto = QStringLiteral("Dentro dos limites amostrais ");
            else if (A.VariacaoCaracteristica <= -ValorGrande)
                Texto = QStringLiteral("Abaixo dos limites amostrais ");
            else if (A.VariacaoCaracteristica >= ValorGrande)
                Texto = QStringLiteral("Acima dos limites amostrais ");
            else
                Texto = percentualSignificativo(std::fabs(A.VariacaoCaracteristica), MarcasDeExpoente()) +
                        QLatin1Char('%') +
                        (A.AbaixoDoMinimo  ? QStringLiteral(" abaixo do lim. inferior ")
                         : A.AcimaDoMaximo ? QStringLiteral(" acima do lim. superior ")
                                           : QString());
            break;
        case 5:
            // Here the approval flag answers the question "did it extrapolate?", so the words are
            // reversed: approved reads "Não" and not approved reads "Sim".
            if (R == 2)
                Texto = A.CaracteristicaAprovada ? QStringLiteral(" Não ") : QStringLiteral(" Sim ");
            else if (!A.CaracteristicaAprovada)
                Texto = QStringLiteral(" Não aprovada ");
            else if (R == 0)
                Texto = QStringLiteral(" Aprovada ");
            else {
                // Reached under a rule other than 0 and 2, for a characteristic that passed its
                // own test. If there are too many extrapolations as a whole, the ones outside the
                // sample limits are marked as excess, while one inside them stays approved. With
                // limits 10 to 50, a value of 30 reads "Aprovada" and an approved 52 reads
                // "Excesso de extrapolações". Both limits count as inside.
                const bool dentro = A.ValorObjeto >= A.LimiteInferior && A.ValorObjeto <= A.LimiteSuperior;
                Texto = !ExcessoDeExtrapolacoes() || dentro ? QStringLiteral(" Aprovada ")
                                                            : QStringLiteral(" Excesso de extrapolações ");
            }
            break;
        default: break;
        }
        return;
    }
    if (tabela_ == 2) {
        if (Linha == 0) {
            static const char* const titulos[] = {"Variável dependente", "Limite amostral inferior",
                                                  "Limite amostral superior", "Valor estimado",
                                                  "Variação do valor estimado em relação aos limites amostrais"};
            if (Coluna >= 0 && Coluna < 5) Texto = QString::fromUtf8(titulos[Coluna]);
            if (Coluna == 5)
                Texto = R == 2 ? QStringLiteral("Extrapolou limites amostrais") : QStringLiteral("Situação");
            return;
        }
        if (Linha != 1) return;
        // The name and the two sample limits return at once, because they do not depend on the
        // estimate. They stay readable even when the estimate failed.
        switch (Coluna) {
        case 0: Texto = s->NomeDaVariavel(1); return;
        case 1: Texto = textoNaColuna(colunaY, Avaliacao.Ymin); return;
        case 2: Texto = textoNaColuna(colunaY, Avaliacao.Ymax); return;
        default: break;
        }
        // Columns 3 to 5 need a valid estimate. Code 1 is passed when ErroMatematico is zero, so
        // RegistraErro gets a nonzero code in either case.
        if (!Avaliacao.EstimativaValida) {
            RegistraErro(ErroMatematico ? ErroMatematico : 1, Texto);
            return;
        }
        if (Coluna == 3) Texto = textoNaColuna(colunaY, Avaliacao.Ye);
        // A nonzero q or r means the estimate left the limits, and then d gives the size and the
        // side of the variation: its sign picks the words and its absolute value the number.
        if (Coluna == 4)
            Texto = Avaliacao.q != 0 || Avaliacao.r != 0
                        ? percentualSignificativo(std::fabs(Avaliacao.d), MarcasDeExpoente()) + QLatin1Char('%') +
                              (Avaliacao.d >= 0 ? QStringLiteral(" acima do lim. superior")
                                                : QStringLiteral(" abaixo do lim. inferior"))
                        : QStringLiteral("Dentro dos limites");
        if (Coluna == 5)
            Texto = R == 2 ? (Avaliacao.d != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"))
                           : (Avaliacao.EstimadoAprovado ? QStringLiteral("Aprovada") : QStringLiteral("Não aprovada"));
        return;
    }
    // Table 3.
    if (Linha == 0) {
        static const char* const titulos[] = {"Variável independente", "Extremos amostrais da variável",
                                              "Valor estimado nos extremos da variável",
                                              "Variação em relação ao valor estimado [Y]"};
        if (Coluna >= 0 && Coluna < 4) Texto = QString::fromUtf8(titulos[Coluna]);
        if (Coluna == 4) Texto = R == 2 ? QStringLiteral("Extrapola limites") : QStringLiteral("Situação");
        return;
    }
    // Two rows make one variable: rows 1 and 2 give v = 1, rows 3 and 4 give v = 2. The odd row
    // holds the minimum and the even row the maximum.
    const int v = (Linha + 1) / 2;
    if (v < 1 || v > int(Avaliacao.Resultados.size())) return;
    const ResultadoAvaliacaoLimiteAmostral& A = Avaliacao.Resultados[size_t(v - 1)];
    const bool minimo = Linha % 2 == 1;
    switch (Coluna) {
    case 0:
        // The name is written on the upper row of the pair and the lower one stays blank, so that
        // the two read as a group.
        if (minimo) Texto = A.Nome;
        return;
    case 1:
        // Each extreme in its own variable's form: a qualitative option or a date reads as the sheet shows it.
        Texto = minimo ? QStringLiteral("Min.=") + textoNaColuna(A.Coluna, A.LimiteInferior)
                       : QStringLiteral("Max.=") + textoNaColuna(A.Coluna, A.LimiteSuperior);
        return;
    default: break;
    }
    // The columns before this point show sample data and do not need the estimates. From here on a
    // failed estimate shows the variable's own error code; the lower cell of the last column is
    // left blank, so the error stands once in the place of the verdict.
    if (!A.ExtremosValidos) {
        if (Coluna == 4 && !minimo) return;
        RegistraErro(A.Erro, Texto);
        return;
    }
    switch (Coluna) {
    case 2: Texto = textoNaColuna(colunaY, minimo ? A.EstimativaNoMinimo : A.EstimativaNoMaximo); break;
    case 3: Texto = TextoVariacaoEmY(minimo ? A.VariacaoNoMinimo : A.VariacaoNoMaximo); break;
    case 4:
        // One verdict covers both extremes and goes on the upper row. The lower row adds the
        // decisive variation when the extremes were not approved, and stays blank otherwise.
        if (minimo)
            Texto = R == 2 ? (A.ExtremosAprovados ? QStringLiteral("Não") : QStringLiteral("Sim"))
                           : (A.ExtremosAprovados ? QStringLiteral("Aprovado") : QStringLiteral("Não aprovado"));
        else if (!A.ExtremosAprovados)
            Texto = TextoVariacaoEmY(A.VariacaoDecisiva);
        break;
    default: break;
    }
}

// Adjusts the base format for the body rows of the table named by tabela_; the header keeps what
// the base class gave it.
void TIL_Extrapolacao::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaNoTexto::FormatoCelula(Coluna, Linha, F);
    if (Linha == 0) return;
    if (tabela_ == 1 && Coluna == 5) F.Classe = 1;
    if (tabela_ == 2 && Coluna >= 1 && Coluna <= 5) F.Classe = 1;
    // The first column always has a blank lower row, and the last one has it when the extremes
    // were approved. Those are the two places where AlinhamentoVertical changes; a refused
    // variable has text in both rows and keeps the base alignment. Rows map to variables as in
    // TextoCelula, and the bounds are tested before the index is used.
    if (tabela_ == 3) {
        if (Coluna == 0) F.AlinhamentoVertical = 2;
        if (Coluna == 1) F.Classe = 0;
        if (Coluna == 3) F.Classe = 1;
        if (Coluna == 4) {
            F.Classe = 1;
            const int v = (Linha + 1) / 2;
            if (v >= 1 && v <= int(Avaliacao.Resultados.size()) &&
                Avaliacao.Resultados[size_t(v - 1)].ExtremosAprovados)
                F.AlinhamentoVertical = 2;
        }
    }
}

// The sample text joins an accented capital and a descender, so the height fits letters that reach
// far up or down. Body rows take the tallest of the three fonts, since the first, middle and last
// columns may differ. The extra 100 twips are 5 points of room.
int32_t TIL_Extrapolacao::AlturaLinha(int Linha) {
    const QString ap = QStringLiteral("Áp");
    if (Linha == 0) return AlturaTextoTwips(ap, FormatoCelulaCabecalho) + 100;
    return std::max({AlturaTextoTwips(ap, FormatoCelulaCorpo), AlturaTextoTwips(ap, FormatoCelulaInicial),
                     AlturaTextoTwips(ap, FormatoCelulaFinal)}) +
           100;
}

// ---- writing

// Through the markup writer: a percentage may carry an exponent or the infinity mark.
void TIL_Extrapolacao::escreve(const QString& Texto) { EscreveTexto(Texto); }

// The norm's name between two pieces.
void TIL_Extrapolacao::comNorma(const QString& Antes, const QString& Depois) {
    escreve(Antes);
    norma();
    escreve(Depois);
}

// "De acordo com " + the norm + ComNorma when the criteria table marks the rule as the norm's, else SemNorma.
void TIL_Extrapolacao::conformeNorma(bool DaNorma, const QString& ComNorma, const QString& SemNorma) {
    // The two texts differ in case as well as in wording, because ComNorma goes on with a sentence
    // already begun and SemNorma starts one. The pair ", n" and "N", followed by "ão é admitido",
    // gives either "De acordo com [norma], não é admitido" or "Não é admitido".
    if (DaNorma)
        comNorma(QStringLiteral("De acordo com "), ComNorma);
    else
        escreve(SemNorma);
}

// The spacing set here stays in force in the editor after the heading, so callers set their own
// values before the text that follows.
void TIL_Extrapolacao::subtitulo(int Antes, int Depois, const QString& Texto) {
    AplicaFonteSubtitulo();
    Editor->DefineEspacoAntes(Antes);
    Editor->DefineEspacoDepois(Depois);
    escreve(Texto);
}
// The norm's name goes out through a call of its own with its own highlight. This is why sentences
// that cite the norm are split into a piece before it and a piece after it.
void TIL_Extrapolacao::norma() { EscreveNomeDaNorma(Destaque3); }

// Writes the sections in a fixed order, each under its own option. Cancellation is tested before
// every section, so a cancelled report stops at the next boundary and does not build the remaining
// tables.
void TIL_Extrapolacao::EscreveConteudo(int Argumento) {
    tItemTabelaNoTexto::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    escreve(QStringLiteral("\r"));
    // Without a full set of characteristics there is nothing to compare with the limits, so a
    // notice takes the place of the sections. The calculado_ test also keeps the sections from
    // reading the empty Avaliacao that an early return of CalculaLayout leaves.
    if (Contexto.Avaliando.CaracteristicasDoAvaliando.isEmpty() || ContaCaracteristicasNaoInformadas(Contexto) != 0 ||
        !calculado_) {
        EscreveAvisoCaracteristicasNaoInformadas(QStringLiteral("as extrapolações"));
    } else {
        if (IncluiDescricao && !EscritaCancelada()) EscreveDescricaoDosTestes();
        if (IncluiAnalise && !EscritaCancelada()) EscreveAnalise();
        if (IncluiCaracteristicas && !EscritaCancelada()) EscreveTabelaCaracteristicas();
        if (IncluiDependente && !EscritaCancelada()) EscreveTabelaVariavelDependente();
        if (IncluiExtremos && !EscritaCancelada()) EscreveTabelaExtremos();
    }
    // Runs after both branches, so the notice and whatever follows start without an indent.
    Editor->DefineRecuos(0, 0);
    EscreveAvisoValoresInvalidos();
}

// Puts the criteria into words and does not look at the results in Avaliacao. Rules 0 and 2 need
// one sentence; rule 1 opens a list of four bullets for the characteristics, the qualitative
// variables, the estimated value and the estimates at the extremes.
void TIL_Extrapolacao::EscreveDescricaoDosTestes() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const bool L = DestacaLimites;
    const int u = RecuoMarcador;
    subtitulo(0, 198, QStringLiteral("Descrição dos testes de extrapolações \r"));
    Editor->DefineEspacoDepois(0);
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(85);
    conformeNorma(c.cext, QStringLiteral(", as"), QStringLiteral("As"));
    escreve(QStringLiteral(" extrapolações "));
    const int R = regra();
    // Outside rule 1 there are no limits to list, so the sentence is closed here and the bullets
    // are skipped.
    if (R != 1) {
        EscreveValor(L, R == 0 ? QStringLiteral("não podem ser admitidas") : QStringLiteral("podem ser admitidas"));
        Editor->DefineEspacoDepois(170);
        escreve(QStringLiteral(". \r"));
        Editor->DefineEspacoDepois(0);
        LiberaQuebraParagrafo();
        return;
    }
    Editor->DefineAlinhamento(3);
    escreve(QStringLiteral("podem ser "));
    EscreveValor(L, QStringLiteral("admitidas com algumas limitações"));
    escreve(QStringLiteral(": \r"));
    // The pair 2 * u and -u makes a hanging indent: the bullet stands one step in and the wrapped
    // lines two steps in. It is undone after the list.
    Editor->DefineRecuos(2 * u, -u);
    Editor->DefineEspacoDepois(57);

    escreveLimitesDasCaracteristicas();
    // The first bullet's writer leaves its sentence open on each of its paths, so the full stop
    // and the paragraph end are added here. The writers of the other bullets close their own.
    escreve(QStringLiteral(". \r"));
    escreveExtrapolacoesQualitativas();
    // The upper margin goes first and the lower one second. The last argument selects the plural
    // wording and, with it, the norm mark that is tested: nela for the estimated value and neel
    // for the extremes.
    escreveLimitesDoValor(c.nelavs, c.nelavi, false);
    escreveLimitesDoValor(c.neelvs, c.neelvI, true);

    Editor->DefineRecuos(0, 0);
    Editor->DefineEspacoDepois(0);
    Editor->DefineAlinhamento(0);
    escreve(QStringLiteral("\r"));
    LiberaQuebraParagrafo();
}

// The first bullet: how far, and how many of, the characteristics may lie beyond the sample limits.
void TIL_Extrapolacao::escreveLimitesDasCaracteristicas() {
    // Three cases are told apart: all characteristics may extrapolate, a limited number may, or
    // none may. The margins are ratios, so neva = 0.5 is written as 50 percent above the upper
    // limit.
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const bool L = DestacaLimites;
    const QString P = percentual1(c.neva), I = percentual1(c.nevainf);
    // ctvpe lifts the limit on the count but not the one on the distance. With both margins at
    // zero it allows nothing, and the choice falls through to the last case.
    if (c.ctvpe && (c.neva > 0 || c.nevainf > 0)) {
        if (c.ceav) {
            comNorma(QStringLiteral("• Conforme "), QStringLiteral(", "));
        } else {
            escreve(QStringLiteral("• "));
        }
        EscreveValor(L, (c.ceav ? QStringLiteral("todas") : QStringLiteral("Todas")) +
                            QStringLiteral(" as características"));
        escreve(QStringLiteral(" do objeto sob avaliação "));
        EscreveValor(L, QStringLiteral("podem extrapolar"));
        if (c.ceav || !c.ceba) {
            escreve(QStringLiteral(" os limites amostrais, desde que "));
        } else {
            comNorma(QStringLiteral(" os limites amostrais desde que, conforme "), QStringLiteral(", "));
        }
        const QString m = QStringLiteral("m");
        const QString es = c.neav == 1 ? QString() : QStringLiteral("es");
        // The lower margin is stated first, and the connective depends on the upper one. With both
        // positive, the halves are joined by " e ". With the lower margin alone at 0.5, the text
        // says up to 50 percent below, then ", mas ", and the next block adds that values above
        // are not allowed.
        if (c.nevainf > 0) {
            escreve(QStringLiteral("tenham valor até "));
            EscreveValor(L, I + QStringLiteral("% abaixo"));
            escreve(QStringLiteral(" do limite amostral inferior") +
                    (c.neva > 0 ? QStringLiteral(" e ") : QStringLiteral(", mas ")));
        }
        if (c.neva > 0) {
            escreve(c.nevainf > 0 ? QStringLiteral("até ") : QStringLiteral("tenham valor até "));
            EscreveValor(L, P + QStringLiteral("% acima"));
            escreve(QStringLiteral(" do limite amostral superior"));
            if (!(c.nevainf > 0)) escreve(QStringLiteral(", mas "));
        } else {
            EscreveValor(L, QStringLiteral("não pode") + m);
            escreve(QStringLiteral(" ter valor") + es);
            EscreveValor(L, QStringLiteral(" acima"));
            escreve(QStringLiteral(" do limite amostral superior "));
        }
        // The mirror case: just the upper margin is positive. The block above ended in ", mas ",
        // and this one completes the sentence by forbidding values below the lower limit.
        if (!(c.nevainf > 0)) {
            EscreveValor(L, QStringLiteral("não pode") + m);
            escreve(QStringLiteral(" ter valor") + es);
            EscreveValor(L, QStringLiteral(" abaixo"));
            escreve(QStringLiteral(" do limite amostral inferior"));
        }
    } else if (c.neav != 0 && (c.neva != 0 || c.nevainf != 0)) {
        // The suffixes m, s and es carry the agreement in number, so a count of one reads "uma
        // característica ... tenha" and a larger one "características ... tenham".
        const bool um = c.neav == 1;
        const QString m = um ? QString() : QStringLiteral("m");
        const QString s = um ? QString() : QStringLiteral("s");
        const QString es = um ? QString() : QStringLiteral("es");
        QString U1;
        TextoUma(false, U1);
        // The opening is kept in a lambda because either margin may come first. It is written once
        // per bullet: by the lower margin when that is positive, otherwise by the upper one.
        auto abertura = [&] {
            if (c.ceav || c.ceba) {
                comNorma(QStringLiteral("• Conforme "), QStringLiteral(", "));
                EscreveValor(L, QStringLiteral("é permitido"));
            } else {
                escreve(QStringLiteral("• "));
                EscreveValor(L, QStringLiteral("É permitido"));
            }
        };
        if (c.nevainf > 0) {
            abertura();
            escreve(QStringLiteral(" que até "));
            EscreveValor(L, (um ? U1 : QString::number(c.neav)) + QStringLiteral(" característica") + s);
            escreve(QStringLiteral(" do objeto sob avaliação tenha") + m + QStringLiteral(" valor até "));
            EscreveValor(L, I + QStringLiteral("% abaixo"));
            escreve(QStringLiteral(" do limite amostral inferior") +
                    (c.neva > 0 ? QStringLiteral(" e ") : QStringLiteral(", mas ")));
        }
        if (c.neva > 0) {
            // With a lower margin already written, the sentence is open and ends in " e ", so just
            // the second limit is added. Without one, this branch has to supply the opening and
            // the count itself.
            if (c.nevainf > 0) {
                escreve(QStringLiteral("até "));
                EscreveValor(L, P + QStringLiteral("% acima"));
                escreve(QStringLiteral(" do limite amostral superior"));
            } else {
                abertura();
                escreve(QStringLiteral(" que "));
                EscreveValor(L, (um ? U1 : QStringLiteral("até ") + QString::number(c.neav)) +
                                    QStringLiteral(" característica") + s);
                escreve(QStringLiteral(" do objeto sob avaliação tenha") + m + QStringLiteral(" valor até "));
                EscreveValor(L, P + QStringLiteral("% acima"));
                escreve(QStringLiteral(" do limite amostral superior "));
                escreve(QStringLiteral(", mas "));
            }
        } else {
            EscreveValor(L, QStringLiteral("não pode") + m);
            escreve(QStringLiteral(" ter valor") + es);
            EscreveValor(L, QStringLiteral(" acima"));
            escreve(QStringLiteral(" do limite amostral superior "));
        }
        if (!(c.nevainf > 0)) {
            EscreveValor(L, QStringLiteral("não pode") + m);
            escreve(QStringLiteral(" ter valor") + es);
            EscreveValor(L, QStringLiteral(" abaixo"));
            escreve(QStringLiteral(" do limite amostral inferior"));
        }
    } else {
        // Reached when no characteristic may extrapolate: the permitted count is zero without
        // ctvpe, or both margins are zero.
        if (c.ceav) {
            comNorma(QStringLiteral("• Conforme "), QStringLiteral(", "));
            EscreveValor(L, QStringLiteral("não é permitido"));
        } else {
            escreve(QStringLiteral("• "));
            EscreveValor(L, QStringLiteral("Não é permitido"));
        }
        escreve(QStringLiteral(" que as características do objeto sob avaliação "));
        EscreveValor(L, QStringLiteral("extrapolem os limites amostrais"));
    }
}

// The second bullet: whether qualitative and dichotomic variables may extrapolate.
void TIL_Extrapolacao::escreveExtrapolacoesQualitativas() {
    // cneq and cned forbid extrapolation of qualitative and dichotomic variables, while cneqN and
    // cnedN mark those choices as the norm's. The capitalised forms open a bullet and the
    // lower-case ones follow the norm's name or a comma.
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const bool L = DestacaLimites;
    const QString Q = c.cneq ? QStringLiteral("Não são permitidas") : QStringLiteral("São permitidas");
    const QString D = c.cned ? QStringLiteral("Não são permitidas") : QStringLiteral("São permitidas");
    const QString q1 = c.cneq ? QStringLiteral("não são permitidas") : QStringLiteral("são permitidas");
    const QString d1 = c.cned ? QStringLiteral("não são permitidas") : QStringLiteral("são permitidas");
    const QString de = QStringLiteral(" extrapolações de variáveis ");
    // Joins the two halves and cites the norm for the second one. Equal permissions are joined
    // with "também" and different ones with "mas", so the sentence does not announce a contrast
    // that is not there.
    auto juncao = [&] {
        if (c.cneq == c.cned) {
            comNorma(QStringLiteral(" e, conforme "), QStringLiteral(", também "));
        } else {
            comNorma(QStringLiteral(", mas conforme "), QStringLiteral(", "));
        }
    };
    // When both choices come from the norm, or neither does, a single opening serves the whole
    // sentence. When just one does, the branches below put that kind second, after juncao, so that
    // the citation applies to it alone.
    if (c.cneqN == c.cnedN) {
        if (c.cneqN) {
            comNorma(QStringLiteral("• Conforme "), QStringLiteral(", "));
            EscreveValor(L, q1);
        } else {
            escreve(QStringLiteral("• "));
            EscreveValor(L, Q);
        }
        escreve(de);
        EscreveValor(L, QStringLiteral("qualitativas"));
        // Equal permissions share one verb, continued by "nem de" or "e também de". Different ones
        // need a second verb for the dichotomic variables.
        if (c.cneq == c.cned) {
            escreve(c.cned ? QStringLiteral(" nem de variáveis ") : QStringLiteral(" e também de variáveis "));
        } else {
            escreve(QStringLiteral(", mas "));
            EscreveValor(L, d1);
            escreve(de);
        }
        EscreveValor(L, QStringLiteral("dicotômicas"));
    } else if (c.cneqN) {
        // Qualitative is the norm's choice here, so dichotomic comes first. With cneq set and cned
        // clear the bullet says that dichotomic extrapolations are permitted, but that by the norm
        // the qualitative ones are not.
        escreve(QStringLiteral("• "));
        EscreveValor(L, D);
        escreve(de);
        EscreveValor(L, QStringLiteral("dicotômicas"));
        juncao();
        EscreveValor(L, q1);
        escreve(de);
        EscreveValor(L, QStringLiteral("qualitativas"));
    } else {
        escreve(QStringLiteral("• "));
        EscreveValor(L, Q);
        escreve(de);
        EscreveValor(L, QStringLiteral("qualitativas"));
        juncao();
        EscreveValor(L, d1);
        escreve(de);
        EscreveValor(L, QStringLiteral("dicotômicas"));
    }
    escreve(QStringLiteral(". \r"));
}

// The third and fourth bullets: the estimated value (Plural false) or the estimates at the extremes (Plural true)
// against the dependent's sample limits.
void TIL_Extrapolacao::escreveLimitesDoValor(long double Pv, long double Iv, bool Plural) {
    // Pv is the margin above the upper sample limit and Iv the one below the lower limit, both as
    // ratios. With Pv = 0 and Iv = 0.5 the singular text allows a value up to 50 percent lower
    // than the lower limit, then adds ", mas" and forbids one higher than the upper limit.
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const bool L = DestacaLimites;
    const QString Ps = percentual1(Pv), Is = percentual1(Iv);
    const QString abertura = Plural ? QStringLiteral(" que os ") : QStringLiteral(" que o ");
    const QString sujeito =
        Plural ? QStringLiteral("valores estimados nos extremos amostrais") : QStringLiteral("valor estimado");
    const QString depois =
        Plural ? QStringLiteral(" de cada uma das variáveis independentes sejam até ") : QStringLiteral(" seja até ");
    if (Pv != 0 || Iv != 0) {
        if (Iv > 0) {
            escreve(QStringLiteral("• "));
            EscreveValor(L, QStringLiteral("É permitido"));
            escreve(abertura);
            EscreveValor(L, sujeito);
            escreve(depois);
            EscreveValor(L, Is + (Plural ? QStringLiteral("% mais baixos") : QStringLiteral("% mais baixo")));
            escreve(QStringLiteral(" que o limite amostral inferior") +
                    (Pv > 0 ? QStringLiteral(" e ") : QStringLiteral(", mas ")));
        }
        if (Pv > 0) {
            // A positive Iv has already opened the sentence, so here just the verb is repeated.
            // Otherwise the bullet, the subject and the verb are still to be written.
            if (Iv > 0) {
                escreve(Plural ? QStringLiteral("sejam até ") : QStringLiteral("seja até "));
            } else {
                escreve(QStringLiteral("• "));
                EscreveValor(L, QStringLiteral("É permitido"));
                escreve(abertura);
                EscreveValor(L, sujeito);
                escreve(depois);
            }
            EscreveValor(L, Ps + (Plural ? QStringLiteral("% mais altos") : QStringLiteral("% mais alto")));
            escreve(QStringLiteral(" que o limite amostral superior"));
            if (!(Iv > 0)) escreve(QStringLiteral(", mas "));
        } else {
            EscreveValor(L, Plural ? QStringLiteral("não podem ser mais altos")
                                   : QStringLiteral("não pode ser mais alto"));
            escreve(QStringLiteral(" que o limite amostral superior"));
        }
        // Completes the sentence left open by ", mas " when just the upper margin is positive.
        if (!(Iv > 0)) {
            EscreveValor(L, Plural ? QStringLiteral("não podem ser mais baixos")
                                   : QStringLiteral("não pode ser mais baixo"));
            if (Plural) {
                escreve(QStringLiteral(" que o limite amostral inferior"));
            } else {
                escreve(QStringLiteral(" que o "));
                EscreveValor(L, QStringLiteral("limite amostral inferior"));
            }
        }
    } else {
        escreve(QStringLiteral("• "));
        EscreveValor(L, QStringLiteral("Não é permitido"));
        escreve(abertura);
        EscreveValor(L, sujeito);
        if (Plural) {
            escreve(QStringLiteral(" de cada uma das variáveis independentes "));
            EscreveValor(L, QStringLiteral("excedam os limites amostrais da variável dependente"));
        } else {
            escreve(QStringLiteral(" extrapole os "));
            EscreveValor(L, QStringLiteral("limites amostrais"));
        }
    }
    // The citation closes the bullet whichever wording came before, and it follows the mark that
    // belongs to the value being described.
    if (Plural ? c.neel : c.nela) {
        escreve(QStringLiteral(", conforme "));
        norma();
    }
    escreve(QStringLiteral(". \r"));
}

// Gives the three verdicts in words: the characteristics, the estimated value and the estimates at
// the extremes. They come from the same Avaliacao as the tables, so this section can be shown
// without them and still agree with them.
void TIL_Extrapolacao::EscreveAnalise() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const int u = RecuoMarcador;
    subtitulo(0, 198, QStringLiteral("Análise das extrapolações \r"));
    Editor->DefineEspacoDepois(0);
    AplicaFonteCorpo(true);
    escreve(QStringLiteral("Considerando a avaliação pela "));
    EscreveValor(Destaque1, nomeDaEstatistica());
    Editor->DefineEspacoDepois(85);
    escreve(QStringLiteral(", temos os seguintes resultados para as extrapolações"));
    if (c.cext) {
        escreve(QStringLiteral(" em relação aos critérios definidos em "));
        norma();
    }
    escreve(QStringLiteral(": \r"));
    Editor->DefineRecuos(2 * u, -u);
    Editor->DefineEspacoDepois(57);

    escreve(QStringLiteral("• As características do objeto sob avaliação"));
    EscreveValor(Destaque1, CaracteristicasReprovadas() ? QStringLiteral(" não atendem") : QStringLiteral(" atendem"));
    escreve(QStringLiteral(" aos limites"));
    if ((Avaliacao.Numericas > 0 && c.cext) || c.ceba || c.ctvpe) {
        comNorma(QStringLiteral(" definidos em "), QStringLiteral(". \r"));
    } else {
        escreve(QStringLiteral(" especificados. \r"));
    }

    escreve(QStringLiteral("• O valor estimado"));
    EscreveValor(Destaque1, Avaliacao.EstimadoAprovado ? QStringLiteral(" atende") : QStringLiteral(" não atende"));
    escreve(QStringLiteral(" aos limites em relação à variável dependente"));
    if (c.nela) {
        comNorma(QStringLiteral(" definidos em "), QStringLiteral(". \r"));
    } else {
        escreve(QStringLiteral(" especificados. \r"));
    }

    escreve(QStringLiteral("• Os valores estimados nos extremos amostrais de cada variável independente "));
    // X counts variables and not single extremes: a variable whose minimum and maximum both fail
    // is one variable in the text. The singular and plural endings below follow it.
    const int X = Avaliacao.NaoAprovados;
    if (X > 0) {
        QString uma;
        TextoUma(false, uma);
        escreve(QStringLiteral("apresentaram resultado") + (X == 1 ? QString() : QStringLiteral("s")) +
                QStringLiteral(" fora dos limites em "));
        EscreveValor(Destaque1, X == 1 ? uma : QString::number(X));
        escreve(QStringLiteral(" variáve") + (X == 1 ? QStringLiteral("l") : QStringLiteral("is")) +
                QStringLiteral(" e por isso"));
        EscreveValor(Destaque1, QStringLiteral(" não atende"));
    } else {
        // No leading space here, because the text before it already ends in one. The "não atende"
        // of the other branch brings its own, as it follows "por isso".
        EscreveValor(Destaque1, QStringLiteral("atende"));
    }
    escreve(QStringLiteral(" aos requisitos"));
    if (c.neel) {
        escreve(QStringLiteral(" definidos em "));
        norma();
    } else {
        escreve(QStringLiteral(" especificados"));
    }
    escreve(QStringLiteral(" em relação à extrapolação do valor estimado calculado nos extremos amostrais. \r"));
    Editor->DefineRecuos(0, 0);
    Editor->DefineEspacoDepois(0);
    LiberaQuebraParagrafo();
    escreve(QStringLiteral("\r"));
}

// Writes the rule, then table 1, then a sentence with the outcome and, if asked for, a comment
// with the counts.
void TIL_Extrapolacao::EscreveTabelaCaracteristicas() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const int N = Avaliacao.Numericas;
    subtitulo(57, 198,
              QStringLiteral("Extrapolação dos limites amostrais das características do objeto sob avaliação \r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    AplicaFonteCorpo(true);
    escreveRegraDasCaracteristicas();
    Editor->DefineEspacoDepois(0);

    // tabela_ and LargurasColunas must be set before EscreveTabelaNoCursor, since the cells and
    // widths it needs are those of the current table. Left over from another section, they would
    // fill this table with the wrong content.
    tabela_ = 1;
    LargurasColunas = larguras12_;
    escreve(QStringLiteral(" \r"));
    LiberaQuebraParagrafo();
    // The row count leaves out the header. The digit after Codigo gives each of the three tables a
    // name of its own.
    EscreveTabelaNoCursor(Codigo + QLatin1Char('1'), int(Avaliacao.Resultados.size()), 6);

    // The norm is cited if a mark that applies to what was found is set. With numeric
    // extrapolations present, ceav, ceba or cext is enough; without them just cext counts. The
    // marks for qualitative and dichotomic variables need at least one extrapolation of that kind.
    const bool conforme = (N == 0 && c.cext) || (N > 0 && (c.ceav || c.ceba || c.cext)) ||
                          (Avaliacao.Qualitativas > 0 && c.cneqN) || (Avaliacao.Dicotomicas > 0 && c.cnedN);
    // Besides the general verdict, a single extrapolation of a kind the criteria forbid is enough
    // to say that the parameters were not met.
    const bool nao =
        CaracteristicasReprovadas() || (Avaliacao.Qualitativas > 0 && c.cneq) || (Avaliacao.Dicotomicas > 0 && c.cned);
    escreve(QStringLiteral("\rOs parâmetros de extrapolação das características do objeto sob avaliação em relação aos "
                           "limites amostrais das variáveis independentes"));
    if (conforme) comNorma(QStringLiteral(", conforme definidos em "), QStringLiteral(","));
    if (nao) EscreveValor(Destaque1, QStringLiteral(" não"));
    EscreveValor(Destaque1, QStringLiteral(" foram atendidos"));
    escreve(QStringLiteral(". \r"));
    Editor->DefineEspacoDepois(0);

    if (IncluirComentarios && ComentaCaracteristicas && !EscritaCancelada()) escreveComentarioDasCaracteristicas();
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    escreve(QStringLiteral("\r"));
}

// The rule of the criteria table for the characteristics, before their table.
void TIL_Extrapolacao::escreveRegraDasCaracteristicas() {
    // Picks the wording by rule: forbidden, admitted, admitted for all characteristics, or
    // admitted for a number of them. The last case adds bullets with the margins and, where the
    // model has such variables, the treatment of qualitative and dichotomic ones.
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const int u = RecuoMarcador;
    const int R = regra();
    if (R == 0) {
        conformeNorma(c.ceav, QStringLiteral(", n"), QStringLiteral("N"));
        Editor->DefineEspacoDepois(46);
        escreve(QStringLiteral("ão é admitido que as características do objeto sob avaliação extrapolem os limites "
                               "amostrais. \r"));
    } else if (R == 2) {
        conformeNorma(c.ceav, QStringLiteral(", é"), QStringLiteral("É"));
        Editor->DefineEspacoDepois(46);
        escreve(QStringLiteral(" admitido que as características do objeto sob avaliação extrapolem os limites "
                               "amostrais. \r"));
    } else if (c.ctvpe) {
        conformeNorma(c.ceav, QStringLiteral(", todas"), QStringLiteral("Todas "));
        Editor->DefineEspacoDepois(46);
        escreve(
            QStringLiteral(" as características do objeto sob avaliação podem extrapolar os limites amostrais. \r"));
    } else {
        const bool ca = c.ceav;
        if (c.ceav || c.ceba) comNorma(QStringLiteral("De acordo com "), QStringLiteral(", "));
        if (c.neav == 0) {
            escreve(
                (ca ? QStringLiteral("n") : QStringLiteral("N")) +
                QStringLiteral("enhuma característica do objeto sob avaliação pode extrapolar os limites amostrais"));
        } else if (c.neav == 1) {
            escreve((ca ? QStringLiteral("u") : QStringLiteral("U")) +
                    QStringLiteral("ma característica do objeto sob avaliação pode extrapolar os limites amostrais"));
        } else {
            escreve((ca ? QStringLiteral("a") : QStringLiteral("A")) + QStringLiteral("té "));
            EscreveValor(Destaque1, QString::number(c.neav));
            escreve(QStringLiteral(" características do objeto sob avaliação podem extrapolar os limites amostrais "));
        }
        Editor->DefineEspacoDepois(46);
        escreve(QStringLiteral(" desde que cada uma das características do objeto sob avaliação: \r"));
        Editor->DefineEspacoDepois(28);
        Editor->DefineRecuos(2 * u, -u);
        escreve(QStringLiteral("• Não exceda o limite amostral superior em mais que "));
        EscreveValor(DestacaAvaliando, percentual1(c.neva) + QLatin1Char('%'));
        escreve(QStringLiteral(". \r"));
        escreve(QStringLiteral("• Não exceda o limite amostral inferior em mais que "));
        EscreveValor(DestacaAvaliando, percentual1(c.nevainf) + QLatin1Char('%'));
        escreve(QStringLiteral(". \r"));
        // These count the variables of each kind, not how many extrapolated, which Qualitativas
        // and Dicotomicas hold. The rule is stated for a kind that exists even if no value of it
        // left the limits.
        const bool temQ = Avaliacao.VariaveisQualitativas > 0, temD = Avaliacao.VariaveisDicotomicas > 0;
        if (temQ || temD) {
            // The phrase is looked up in a grid. The column says which kinds exist: 0 just
            // qualitative, 1 just dichotomic, 2 both. The row says what is forbidden: 0 both
            // kinds, 1 dichotomic, 2 qualitative, 3 neither.
            const int coluna = temQ && !temD ? 0 : temD && !temQ ? 1 : 2;
            static const char* const frases[4][3] = {
                {"• Não são admitidas extrapolações de variáveis qualitativas. \r",
                 "• Não são admitidas extrapolações de variáveis dicotômicas. \r",
                 "• Não são admitidas extrapolações de variáveis qualitativas ou dicotômicas. \r"},
                {"• São admitidas extrapolações de variáveis qualitativas. \r",
                 "• Não são admitidas extrapolações de variáveis dicotômicas. \r",
                 "• São admitidas extrapolações de variáveis qualitativas mas não são admitidas extrapolações de "
                 "variáveis dicotômicas. \r"},
                {"• Não são admitidas extrapolações de variáveis qualitativas. \r",
                 "• São admitidas extrapolações de variáveis dicotômicas. \r",
                 "• Não são admitidas extrapolações de variáveis qualitativas mas são admitidas extrapolações de "
                 "variáveis dicotômicas. \r"},
                {"• São admitidas extrapolações de variáveis qualitativas.",
                 "• São admitidas extrapolações de variáveis dicotômicas. \r",
                 "• São admitidas extrapolações de variáveis qualitativas ou dicotômicas. \r"},
            };
            // With cneq set and cned clear the row is 2. If both kinds exist the column is 2 as
            // well, and the phrase says that qualitative extrapolations are not admitted but
            // dichotomic ones are.
            const int linha = c.cneq && c.cned ? 0 : !c.cneq && c.cned ? 1 : c.cneq ? 2 : 3;
            escreve(QString::fromUtf8(frases[linha][coluna]));
        }
        Editor->DefineRecuos(0, 0);
    }
}

// What the table of the characteristics shows, counted: how many extrapolate and what the rule makes of them.
void TIL_Extrapolacao::escreveComentarioDasCaracteristicas() {
    // Builds a single sentence from pieces: how many characteristics left the limits, what the
    // rule makes of that, and the verdict. Each middle piece ends so that the shared last piece,
    // "os parâmetros de extrapolação ...", can follow it.
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const int R = regra();
    const int N = Avaliacao.Numericas, F = Avaliacao.Falhas;
    AplicaFonteComentarios(true);
    escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(102);
    // Explains the status "Excesso de extrapolações" when the table can show it without any
    // refusal: rule 1, no numeric characteristic beyond its margin, and still too many of them
    // outside the limits.
    if (R == 1 && F == 0 && ExcessoDeExtrapolacoes())
        escreve(QStringLiteral("Variáveis com situação de \"Excesso de extrapolações\" ocorre quando as "
                               "extrapolações das características estão dentro dos limites permitidos mas há mais "
                               "variáveis que extrapolaram do que a quantidade permitida. \r"));
    // The total covers the three kinds, while F below is compared with N, the numeric ones, as
    // those are the ones measured against a margin.
    const int T = N + Avaliacao.Qualitativas + Avaliacao.Dicotomicas;
    QString uma, Uma;
    TextoUma(false, uma);
    TextoUma(true, Uma);
    if (T == 0)
        escreve(QStringLiteral("Nenhuma característica do objeto sob avaliação excedeu os limites amostrais"));
    else if (T == 1)
        escreve(Uma + QStringLiteral(" das características do objeto sob avaliação excedeu os limites amostrais"));
    else
        escreve(QStringLiteral("Foram encontradas ") + QString::number(T) +
                QStringLiteral(" características do objeto sob avaliação que excederam os limites amostrais"));
    if (T > 0) {
        if (R == 0) {
            escreve(QStringLiteral("; como não se admite extrapolações, "));
        } else if (R == 1 && F > 0) {
            // When F equals N they are all over the margin, so "uma delas" would mislead. With N =
            // 3 and F = 1 the text reads " e uma delas superou"; with N = 1 and F = 1 it reads " e
            // superou".
            if (F == N)
                escreve(F == 1 ? QStringLiteral(" e superou") : QStringLiteral(" e todas elas superaram"));
            else
                escreve(F == 1 ? QStringLiteral(" e uma delas superou")
                               : QStringLiteral(" e ") + QString::number(F) + QStringLiteral(" delas superaram"));
            escreve(QStringLiteral(" os limites permitidos, motivo pelo qual "));
        } else if (R == 1) {
            escreve(QStringLiteral(" nos limites permitidos"));
            // Every characteristic may extrapolate: there is no count to state.
            if (c.neav == 0 || c.ctvpe) {
                escreve(QStringLiteral(", de forma que "));
            } else {
                // The comparison sets the tone. With neav = 2 and one extrapolation the permission
                // is a reason ("; como é permitido que até 2"); with three it is an objection (",
                // mas é permitido que apenas 2").
                const bool cabe = c.neav >= N;
                escreve((cabe ? QStringLiteral("; como ") : QStringLiteral(", mas ")) +
                        QStringLiteral("é permitido que ") +
                        (cabe ? QStringLiteral("até ") : QStringLiteral("apenas ")));
                if (c.neav == 1)
                    escreve(uma + QStringLiteral(" das características extrapole os limites, "));
                else
                    escreve(QString::number(c.neav) + QStringLiteral(" características extrapolem os limites, "));
            }
        } else {
            escreve(QStringLiteral(", mas como admite-se extrapolações, "));
        }
    } else {
        escreve(QStringLiteral(", de forma que "));
    }
    escreve(QStringLiteral("os parâmetros de extrapolação das características do objeto sob avaliação em relação "
                           "aos limites amostrais das variáveis independentes ") +
            (CaracteristicasReprovadas() ? QStringLiteral("não ") : QString()) + QStringLiteral("foram atendidos. \r"));
}

// Presents the estimated value against the sample limits of the dependent: the limits that apply,
// table 2 with its single row, the outcome and an optional comment.
void TIL_Extrapolacao::EscreveTabelaVariavelDependente() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    TSistema* s = sistema();
    const int u = RecuoMarcador;
    const int R = regra();
    const int colunaY = s->ColunaDaVariavel(1);
    subtitulo(
        57, 198,
        QStringLiteral("Extrapolação do valor estimado em relação aos limites amostrais da variável dependente \r"));
    Editor->DefineEspacoAntes(0);
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(113);
    escreve(QStringLiteral("As estimativas para "));
    // A sheet without a dependent names it as the model does.
    const TGridOrvanDados& p = Contexto.Planilha;
    // Row 0 of the sheet holds the column titles, so a dependent found there is named by its
    // title.
    const int colunaDep = p.ColunaDaVariavelDependente();
    EscreveValor(DestacaAvaliando, colunaDep > 0 ? p.Celula(colunaDep, 0) : s->NomeDaVariavel(1));
    // Both callbacks are optional and are tested before they are called. Without a name the text
    // speaks of "bem"; without a gender, or with gender 0, the masculine "do" is used.
    const auto& nomeF = Contexto.NomeDoObjetoAvaliado;
    const QString nome = nomeF ? nomeF() : QString();
    if (nome.isEmpty()) {
        escreve(QStringLiteral(" do bem"));
    } else {
        const auto& genero = Contexto.GeneroDoObjetoAvaliado;
        escreve(genero && genero() != 0 ? QStringLiteral(" da ") : QStringLiteral(" do "));
        EscreveValor(DestacaAvaliando, nome);
    }
    escreve(QStringLiteral(" foram feitas com avaliação pela "));
    EscreveValor(Destaque1, nomeDaEstatistica());
    escreve(QStringLiteral(". \r"));
    Editor->DefineEspacoDepois(0);
    if (R == 1) {
        Editor->DefineEspacoDepois(46);
        conformeNorma(c.nela, QStringLiteral(", há os seguintes limites de extrapolação para o valor estimado: \r"),
                      QStringLiteral("Considerados os seguintes limites de extrapolação para o valor estimado: \r"));
        Editor->DefineEspacoDepois(28);
        Editor->DefineRecuos(2 * u, -u);
        escreve(QStringLiteral("• Limite superior: "));
        EscreveValor(Destaque1, percentual1(c.nelavs) + QLatin1Char('%'));
        escreve(QStringLiteral(" acima do limite amostral superior. Valor estimado não pode ser superior a "));
        // The margin is applied to the sample limit itself: with nelavs = 1 and Ymax = 1000 the
        // highest accepted estimate is 2000. The lower bound further down works the same way, so
        // nelavi = 0.5 and Ymin = 200 give 100.
        EscreveValor(Destaque1, textoNaColuna(colunaY, (c.nelavs + 1) * Avaliacao.Ymax));
        escreve(QStringLiteral(" \r"));
        escreve(QStringLiteral("• Limite inferior: "));
        EscreveValor(Destaque1, percentual1(c.nelavi) + QLatin1Char('%'));
        escreve(QStringLiteral(" abaixo do limite amostral inferior. Valor estimado não pode ser inferior a "));
        EscreveValor(Destaque1, textoNaColuna(colunaY, (1 - c.nelavi) * Avaliacao.Ymin));
        escreve(QStringLiteral(" \r"));
        Editor->DefineRecuos(0, 0);
        Editor->DefineEspacoDepois(0);
    } else if (R == 2) {
        conformeNorma(c.nela, QStringLiteral(", a"), QStringLiteral("A"));
        escreve(QStringLiteral("dmite-se extrapolação do valor estimado em relação aos limites amostrais. \r"));
    } else {
        Editor->DefineEspacoDepois(102);
        conformeNorma(c.nela, QStringLiteral(", n"), QStringLiteral("N"));
        escreve(
            QStringLiteral("ão são admitidas extrapolações do valor estimado em relação aos limites amostrais. \r"));
        Editor->DefineEspacoDepois(0);
    }

    tabela_ = 2;
    // The widths are those of table 1, measured over both tables, so the two keep the same
    // columns.
    LargurasColunas = larguras12_;
    LiberaQuebraParagrafo();
    escreve(QStringLiteral(" \r"));
    EscreveTabelaNoCursor(Codigo + QLatin1Char('2'), 1, 6);
    escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(102);
    escreve(QStringLiteral("Os parâmetros de extrapolação do valor estimado em relação aos limites amostrais da "
                           "variável dependente"));
    if (c.nela) comNorma(QStringLiteral(", conforme "), QStringLiteral(","));
    if (!Avaliacao.EstimadoAprovado) EscreveValor(Destaque1, QStringLiteral(" não"));
    escreve(QStringLiteral(" foram atendidos. \r"));
    Editor->DefineEspacoDepois(0);

    if (IncluirComentarios && ComentaDependente && !EscritaCancelada()) {
        AplicaFonteComentarios(true);
        Editor->DefineEspacoDepois(46);
        // Ymin and Ymax are extremes of the sample, so a zero in either means that at least one
        // element has the value zero. The reader is told so because a variation relative to a zero
        // limit has no ratio.
        if (Avaliacao.Ymax == 0 || Avaliacao.Ymin == 0)
            escreve(QStringLiteral("\rHá pelo menos um elemento da amostra com valor da variável dependente igual a "
                                   "zero; é incomum que isso ocorra. \rÉ recomendável verificar se o conteúdo do "
                                   "elemento está correto. \r\r"));
        const QString dentro = QStringLiteral("O valor estimado está dentro dos limites amostrais");
        const long double ad = std::fabs(Avaliacao.d);
        if (!Avaliacao.EstimativaValida) {
            QString t;
            // The error text takes the place of the explanation. The sentence still goes on to its
            // conclusion, where an invalid estimate counts as outside the limits.
            RegistraErro(ErroMatematico ? ErroMatematico : 1, t);
            EscreveValor(false, t);
        } else if (R == 1) {
            escreve(QStringLiteral("É admitida uma variação do valor estimado de até ") + percentualGeral(c.nelavs) +
                    QStringLiteral("% acima do limite amostral superior e de até ") + percentual1(c.nelavi) +
                    QStringLiteral("% abaixo do limite inferior. "));
            if (Avaliacao.d != 0) {
                // The sign of d picks the margin it is held against: nelavs above the upper limit
                // and nelavi below the lower one.
                const long double limite = Avaliacao.d >= 0 ? c.nelavs : c.nelavi;
                QString t = QStringLiteral("O valor estimado está ") + percentualSignificativo(ad, MarcasDeExpoente()) +
                            (Avaliacao.d >= 0 ? QStringLiteral("% acima do limite amostral superior")
                                              : QStringLiteral("% abaixo do limite amostral inferior"));
                // The excess is a difference of two percentages and is therefore given in
                // percentage points. With d = 0.65 and a margin of 0.5 the estimate exceeds the
                // limit by 15 points; with d = 0.3 it is reported as within the 50 percent
                // allowed.
                if (ad - limite > 0)
                    t += QStringLiteral(" (excede o limite permitido em ") + percentual1(ad - limite) +
                         QStringLiteral(" pontos percentuais)");
                else
                    t +=
                        QStringLiteral(" (dentro do limite permitido de ") + percentual1(limite) + QStringLiteral("%)");
                escreve(t);
            } else {
                escreve(dentro);
            }
        } else if (R == 2) {
            if (Avaliacao.d != 0)
                escreve(QStringLiteral("É admitida extrapolação do valor estimado e este está ") + percentual1(ad) +
                        (Avaliacao.d >= 0 ? QStringLiteral("% acima do limite amostral superior")
                                          : QStringLiteral("% abaixo do limite inferior da amostra")));
            else
                escreve(dentro);
        } else {
            escreve(QStringLiteral("Não é admitida extrapolação do valor estimado além dos limites amostrais"));
            if (Avaliacao.d != 0)
                escreve(QStringLiteral(", mas valor estimado está ") + percentual1(ad) +
                        (Avaliacao.d >= 0 ? QStringLiteral("% acima do limite amostral superior")
                                          : QStringLiteral("% abaixo do limite amostral inferior")));
            else
                escreve(QStringLiteral(" e valor estimado está dentro destes limites."));
        }
        // The lower side is compared with the negated margin, because d is negative there: d =
        // -0.3 with nelavi = 0.5 is inside. Under rule 0 any nonzero d is outside, and under rule
        // 2 a valid estimate is not.
        const bool fora = !Avaliacao.EstimativaValida || (R == 0 && Avaliacao.d != 0) ||
                          (R == 1 && (Avaliacao.d < -c.nelavi || Avaliacao.d > c.nelavs));
        escreve(QStringLiteral(", portanto") + (fora ? QStringLiteral(" fora") : QStringLiteral(" dentro")) +
                QStringLiteral(" dos limites de extrapolação permitidos para o valor estimado. \r"));
    }
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    escreve(QStringLiteral("\r"));
}

// Presents the estimates made with the variables at their sample extremes, against the value at
// the evaluation point. The limits here are relative to Y and not to the sample limits of the
// dependent.
void TIL_Extrapolacao::EscreveTabelaExtremos() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    TSistema* s = sistema();
    const int u = RecuoMarcador;
    const int R = regra();
    const int colunaY = s->ColunaDaVariavel(1);
    subtitulo(57, 198,
              QStringLiteral("Extrapolação do valor estimado calculado nos extremos amostrais de cada variável "
                             "independente \r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    AplicaFonteCorpo(true);
    // Rules 0 and 1 share this wording, which states the two margins. Rule 2 has none to state.
    if (R != 2) {
        conformeNorma(c.neel, QStringLiteral(", s"), QStringLiteral("S"));
        escreve(QStringLiteral("ão admitidas extrapolações do valor estimado calculado nos extremos amostrais das "
                               "variáveis independentes de até "));
        EscreveValor(Destaque1, percentualGeral(c.neelvs) + QLatin1Char('%'));
        escreve(QStringLiteral(" acima ou até "));
        EscreveValor(Destaque1, percentualGeral(c.neelvI) + QLatin1Char('%'));
        escreve(QStringLiteral(" abaixo do valor estimado no ponto de avaliação. \r"));
    } else {
        Editor->DefineEspacoDepois(28);
        conformeNorma(c.neel, QStringLiteral(", a"), QStringLiteral("A"));
        escreve(QStringLiteral("dmite-se extrapolação do valor estimado calculado nos extremos amostrais das variáveis "
                               "independentes em relação ao ponto de avaliação. \r"));
        Editor->DefineEspacoDepois(0);
    }
    Editor->DefineEspacoAntes(46);
    Editor->DefineEspacoDepois(28);
    Editor->DefineRecuos(2 * u, -u);
    escreve(QStringLiteral("• Valor estimado ( "));
    EscreveValor(Destaque1, QStringLiteral("Y"));
    escreve(QStringLiteral(" ) no ponto de avaliação: "));
    // Y and its two limits stand or fall together, as the same flag decides whether the value or
    // the error text is written.
    auto valorOuInvalido = [&](long double v) {
        if (Avaliacao.EstimativaValida) {
            EscreveValor(Destaque1, textoNaColuna(colunaY, v));
        } else {
            QString t;
            RegistraErro(ErroMatematico ? ErroMatematico : 1, t);
            EscreveValor(false, t);
        }
    };
    valorOuInvalido(Avaliacao.Y);
    escreve(QStringLiteral("  ( avaliação pela "));
    EscreveValor(Destaque1, nomeDaEstatistica());
    escreve(QStringLiteral(" ). \r"));
    escreve(QStringLiteral("• Limite superior para o valor estimado nos limites amostrais das variáveis "
                           "independentes: "));
    valorOuInvalido(Avaliacao.LimiteSuperiorY);
    escreve(QStringLiteral(" \r"));
    escreve(QStringLiteral("• Limite inferior para o valor estimado nos limites amostrais das variáveis "
                           "independentes: "));
    valorOuInvalido(Avaliacao.LimiteInferiorY);
    escreve(QStringLiteral(" \r"));
    Editor->DefineRecuos(0, 0);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);

    tabela_ = 3;
    LargurasColunas = larguras3_;
    LiberaQuebraParagrafo();
    escreve(QStringLiteral(" \r"));
    const int n = int(Avaliacao.Resultados.size());
    // Two rows per variable, the order that TextoCelula expects for table 3. The header is added
    // on top of this count, which the check on 2 * n + 1 below relies on.
    EscreveTabelaNoCursor(Codigo + QLatin1Char('3'), 2 * n, 5);
    // The two rows of a variable read as one group: the line between them goes and the name stands above it.
    {
        DocumentoRico* doc = Editor->Documento();
        const QTextCursor sel = doc->selecionaMarcador(Codigo + SufixoTabela);
        QTextCursor cur(doc->corpo());
        cur.setPosition(sel.selectionStart());
        // The selection starts in front of the table, so the cursor takes one step to enter the
        // first cell. currentTable() gives null for a position outside a table.
        cur.movePosition(QTextCursor::NextCharacter);
        QTextTable* t = cur.currentTable();
        // 566.929 twips make one centimetre (1440 / 2.54), so 0.05 cm comes to 28.35 and is
        // rounded to 28 twips.
        const int espaco = int(std::lround(0.05 * 566.929));
        auto espacoAntes = [&](QTextTableCell celula) {
            QTextCursor cc = celula.firstCursorPosition();
            // The margin is changed on a copy of the block's present format, so its other
            // properties survive when the copy is set back.
            QTextBlockFormat bf = cc.blockFormat();
            bf.setTopMargin(TwipsParaPixels(espaco));
            cc.setBlockFormat(bf);
        };
        // The grouping is applied just when the table has the expected shape, a header and two
        // rows per variable. Otherwise the row numbers below would point at the wrong cells, or at
        // none.
        if (t && t->rows() == 2 * n + 1)
            for (int j = 1; j <= n; ++j) {
                // Row 0 is the header, so variable j has rows 2j - 1 and 2j: for j = 2 these are
                // rows 3 and 4. The border to remove is the top one of the lower row.
                QTextTableCell segunda = t->cellAt(2 * j, 0);
                // The format is a copy, and nothing changes in the table until setFormat puts it
                // back.
                QTextTableCellFormat f = segunda.format().toTableCellFormat();
                f.setTopBorder(0);
                segunda.setFormat(f);
                espacoAntes(segunda);
                espacoAntes(t->cellAt(2 * j - 1, 0));
            }
    }
    escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(102);
    escreve(QStringLiteral("Os parâmetros de extrapolação do valor estimado calculado nos limites amostrais de cada "
                           "variável independente"));
    if (c.neel) comNorma(QStringLiteral(", conforme "), QStringLiteral(","));
    if (Avaliacao.NaoAprovados > 0) EscreveValor(Destaque1, QStringLiteral(" não"));
    escreve(QStringLiteral(" foram atendidos. \r"));
    Editor->DefineEspacoDepois(0);

    if (IncluirComentarios && ComentaExtremos && !EscritaCancelada()) {
        AplicaFonteComentarios(true);
        Editor->DefineEspacoDepois(46);
        // Under rule 2 every variation is admitted, so there are no offending variables to name
        // and the comment is left out.
        if (R != 2) {
            const int X = Avaliacao.NaoAprovados;
            escreve(QStringLiteral("Neste modelo, "));
            if (X == 0)
                escreve(QStringLiteral("nenhuma estimativa nos limites amostrais com variáveis excede as variações "
                                       "admitidas. \r"));
            else if (X == 1)
                escreve(QStringLiteral("o valor estimado nos extremos amostrais de uma variável extrapola as "
                                       "variações admitidas para o valor estimado: \r"));
            else
                escreve(QStringLiteral("o valor estimado nos extremos amostrais de ") + QString::number(X) +
                        QStringLiteral(" variáveis extrapolam as variações admitidas para o valor estimado. São "
                                       "elas: \r"));
            if (X > 0) {
                Editor->DefineEspacoDepois(28);
                // Names the refused variables in the order of the table, one per line.
                for (const ResultadoAvaliacaoLimiteAmostral& A : Avaliacao.Resultados)
                    if (!A.ExtremosAprovados) escreve(QStringLiteral("     · ") + A.Nome + QStringLiteral(" \r"));
            }
            Editor->DefineEspacoDepois(0);
        }
    }
    Editor->DefineEspacoDepois(0);
    escreve(QStringLiteral("\r"));
}

// ---- figures and settings

void TIL_Extrapolacao::Figuras(tFigurasDoItem& Lista) const {
    Lista.clear();
    if (!calculado_) return;
    auto num = [&](const char* nome, long double v) { Lista.push_back({QString::fromLatin1(nome), {v}}); };
    // An invalid estimate is given as NaN under its usual name. The list keeps the same entries
    // and a failed value cannot be mistaken for a real zero.
    const long double nan = std::nanl("");
    num("Ye", Avaliacao.EstimativaValida ? Avaliacao.Ye : nan);
    num("Ymin", Avaliacao.Ymin);
    num("Ymax", Avaliacao.Ymax);
    num("q", Avaliacao.q);
    num("r", Avaliacao.r);
    num("d", Avaliacao.d);
    num("estimado.aprovado", Avaliacao.EstimadoAprovado ? 1 : 0);
    num("Y", Avaliacao.EstimativaValida ? Avaliacao.Y : nan);
    num("L", Avaliacao.EstimativaValida ? Avaliacao.LimiteInferiorY : nan);
    num("U", Avaliacao.EstimativaValida ? Avaliacao.LimiteSuperiorY : nan);
    num("N", Avaliacao.Numericas);
    num("F", Avaliacao.Falhas);
    num("Q", Avaliacao.Qualitativas);
    num("D", Avaliacao.Dicotomicas);
    num("X", Avaliacao.NaoAprovados);
    for (size_t i = 0; i < Avaliacao.Resultados.size(); ++i) {
        const ResultadoAvaliacaoLimiteAmostral& A = Avaliacao.Resultados[i];
        // The names count from 1, so the first variable gives "var.1.min", "var.1.max" and so on.
        // Its name is the one entry that carries text instead of a number; verdicts are given as 1
        // or 0.
        const QString p = QStringLiteral("var.") + QString::number(i + 1) + QLatin1Char('.');
        Lista.push_back({p + QStringLiteral("nome"), {}, {A.Nome}});
        auto campo = [&](const char* nome, long double v) { Lista.push_back({p + QString::fromLatin1(nome), {v}}); };
        campo("min", A.LimiteInferior);
        campo("max", A.LimiteSuperior);
        campo("objeto", A.ValorObjeto);
        campo("variacao", A.VariacaoCaracteristica);
        campo("aprovada", A.CaracteristicaAprovada ? 1 : 0);
        campo("est_min", A.ExtremosValidos ? A.EstimativaNoMinimo : nan);
        campo("est_max", A.ExtremosValidos ? A.EstimativaNoMaximo : nan);
        campo("v", A.VariacaoNoMinimo);
        campo("t", A.VariacaoNoMaximo);
        campo("d", A.VariacaoDecisiva);
        campo("extremos", A.ExtremosAprovados ? 1 : 0);
    }
}

// Copies the options of this class after those of the base. The evaluation and the column widths
// are not copied, as they come from CalculaLayout.
void TIL_Extrapolacao::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaNoTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    // An item of another type gives a null pointer here, and then just what the base class copied
    // is taken over.
    const auto* o = dynamic_cast<const TIL_Extrapolacao*>(&Outro);
    if (!o) return;
    Estatistica = o->Estatistica;
    DestacaAvaliando = o->DestacaAvaliando;
    DestacaLimites = o->DestacaLimites;
    IncluiDescricao = o->IncluiDescricao;
    IncluiAnalise = o->IncluiAnalise;
    IncluiCaracteristicas = o->IncluiCaracteristicas;
    IncluiDependente = o->IncluiDependente;
    IncluiExtremos = o->IncluiExtremos;
    ComentaCaracteristicas = o->ComentaCaracteristicas;
    ComentaDependente = o->ComentaDependente;
    ComentaExtremos = o->ComentaExtremos;
}

// The present value of each member is passed as the default, so a key absent from the section
// leaves that option as it was. The keys must match those in GravaConfiguracoes, or a saved option
// would not come back.
void TIL_Extrapolacao::LeConfiguracoes() {
    tItemTabelaNoTexto::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    Estatistica = ini->ReadInteger(s, QStringLiteral("TEXQA"), Estatistica);
    // The number comes from a settings file and may be out of range, so it is brought back to the
    // median, as DefineEstimativaDoItem does.
    if (Estatistica < 0 || Estatistica > 2) Estatistica = 0;
    DestacaAvaliando = ini->ReadBool(s, QStringLiteral("TFVDD"), DestacaAvaliando);
    DestacaLimites = ini->ReadBool(s, QStringLiteral("TFLEX"), DestacaLimites);
    IncluiDescricao = ini->ReadBool(s, QStringLiteral("TEXDT"), IncluiDescricao);
    IncluiAnalise = ini->ReadBool(s, QStringLiteral("TEXCC"), IncluiAnalise);
    IncluiCaracteristicas = ini->ReadBool(s, QStringLiteral("TEXEC"), IncluiCaracteristicas);
    IncluiDependente = ini->ReadBool(s, QStringLiteral("TEXES"), IncluiDependente);
    IncluiExtremos = ini->ReadBool(s, QStringLiteral("TEXEE"), IncluiExtremos);
    ComentaCaracteristicas = ini->ReadBool(s, QStringLiteral("TEXLO"), ComentaCaracteristicas);
    ComentaDependente = ini->ReadBool(s, QStringLiteral("TEXVD"), ComentaDependente);
    ComentaExtremos = ini->ReadBool(s, QStringLiteral("TEXVI"), ComentaExtremos);
}

// Writes the same eleven options that LeConfiguracoes reads. An option added to the class needs a
// line in both, and in CopiaConfiguracoes and DefineOpcoesPadrao. With no section name or no
// settings file nothing is written here.
void TIL_Extrapolacao::GravaConfiguracoes() {
    tItemTabelaNoTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    ini->WriteBool(s, QStringLiteral("TFVDD"), DestacaAvaliando);
    ini->WriteBool(s, QStringLiteral("TEXDT"), IncluiDescricao);
    ini->WriteBool(s, QStringLiteral("TEXCC"), IncluiAnalise);
    ini->WriteInteger(s, QStringLiteral("TEXQA"), Estatistica);
    ini->WriteBool(s, QStringLiteral("TFLEX"), DestacaLimites);
    ini->WriteBool(s, QStringLiteral("TEXEC"), IncluiCaracteristicas);
    ini->WriteBool(s, QStringLiteral("TEXES"), IncluiDependente);
    ini->WriteBool(s, QStringLiteral("TEXEE"), IncluiExtremos);
    ini->WriteBool(s, QStringLiteral("TEXLO"), ComentaCaracteristicas);
    ini->WriteBool(s, QStringLiteral("TEXVI"), ComentaExtremos);
    ini->WriteBool(s, QStringLiteral("TEXVD"), ComentaDependente);
}
