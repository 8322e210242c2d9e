/*
 * Builds the matrix of partial correlations of the fitted model, the prose that interprets it, and
 * a second item that shows the t statistics of the same correlations. CalculaLayout fills
 * Parciais, measures the cells and lets DivideColunas share the columns out among Subtabelas; the
 * writing methods then only read those two, so the layout has to come first. The t test inherits
 * the layout and replaces the cell texts and the writing. Index 0 is the label row or column, 1
 * the dependent variable, and 2 onwards the explanatory ones.
 */
#include "report_items/core/ItensCorrelacoesParciais.h"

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

// Floor in twips for a column, applied before the margins are added. It reaches the final width
// only when ColunasIguais is off, because the equal width is built from the texts alone.
constexpr int32_t LarguraMinimaColuna = 1134;
// Counts matrix columns only. DivideColunas compares it with a size that includes the label
// column, so a full table holds 51 entries: the label and 50 variables.
constexpr int MaximoDeColunasPorTabela = 50;

} // namespace

// Each piece keeps the blank that ends it, so the width measured from it has room for that blank.
// "Área total do lote" is cut into "Área ", "total ", "do " and "lote", and gives "total " with 6
// characters. On a tie the first piece stays, and a text without blanks comes back whole.
QString MaiorPalavra(const QString& Texto) {
    if (!Texto.contains(QLatin1Char(' '))) return Texto;
    QString maior;
    qsizetype i = 0;
    while (i < Texto.size()) {
        qsizetype fim = Texto.indexOf(QLatin1Char(' '), i);
        // Stepping one past the blank makes every turn advance by at least one character, even
        // over repeated blanks, so the loop ends.
        const qsizetype corte = fim < 0 ? Texto.size() : fim + 1;
        const QString palavra = Texto.mid(i, corte - i);
        if (palavra.size() > maior.size()) maior = palavra;
        i = corte;
    }
    return maior;
}

// ---------------------------------------------------------------------------------------------------------------
// Partial correlations

TIL_CorrelacoesParciais::TIL_CorrelacoesParciais(tContextoDosItens& Contexto)
    : TIL_CorrelacoesParciais(Contexto, QStringLiteral("Correlações parciais"), TipoCorrelacoesParciais) {
    Artigo = QStringLiteral("as");
    Causas = CausaTransformacoes | CausaModelo;
}

// The t test item is built through this constructor too, and then sets its own Artigo and Causas;
// what is set here holds for both tables.
TIL_CorrelacoesParciais::TIL_CorrelacoesParciais(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo)
    : tItemTabelaCalculada(Contexto, Titulo, Tipo, CategoriaTabela, ModosI) {
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

void TIL_CorrelacoesParciais::DefineOpcoesPadrao() {
    tItemTabelaCalculada::DefineOpcoesPadrao();
    ColunasIguais = true;
}

void TIL_CorrelacoesParciais::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaCalculada::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    // Copied whether or not only the appearance is asked for. The cast also accepts the derived t
    // test, so the two kinds of table can take this option from each other.
    if (const auto* o = dynamic_cast<const TIL_CorrelacoesParciais*>(&Outro)) ColunasIguais = o->ColunasIguais;
}

void TIL_CorrelacoesParciais::LeConfiguracoes() {
    tItemTabelaCalculada::LeConfiguracoes();
    const QString s = Secao();
    // Without a section or an ini the option keeps the value it has. The default of true is the
    // one DefineOpcoesPadrao sets, and the two must stay equal for a missing key to mean the
    // standard look.
    if (!s.isEmpty() && IniRelatorio) ColunasIguais = IniRelatorio->ReadBool(s, QStringLiteral("RCPCI"), true);
}

void TIL_CorrelacoesParciais::GravaConfiguracoes() {
    tItemTabelaCalculada::GravaConfiguracoes();
    const QString s = Secao();
    if (!s.isEmpty() && IniRelatorio) IniRelatorio->WriteBool(s, QStringLiteral("RCPCI"), ColunasIguais);
}

int32_t TIL_CorrelacoesParciais::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    // A body row holds a label and figures in two formats, so the taller of the two decides its
    // height.
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

QString TIL_CorrelacoesParciais::Nome(int j) const { return Contexto.Estado.Sistema()->NomeDaVariavel(j); }

// Gives the name with the transformation the variable has in the model. The prose uses this form,
// while the table's headers and labels use the plain one from Nome.
QString TIL_CorrelacoesParciais::NomeNoModelo(int j) const {
    const TSistema* s = Contexto.Estado.Sistema();
    return NomeTransformado(s->NomeDaVariavel(j), s->Modelo.Transformacoes[j]);
}

// Serves both the measuring in CalculaLayout and the written cells, so a change of text here
// changes the column widths as well.
void TIL_CorrelacoesParciais::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        Texto = Coluna == 0 ? QStringLiteral(" Variáveis ") : Nome(Coluna);
        return;
    }
    if (Coluna == 0) {
        Texto = Nome(Linha);
        return;
    }
    // A variable's correlation with itself is 1 by definition, so the diagonal is written without
    // asking Parciais.
    if (Coluna == Linha) {
        Texto = RealParaTextoFixo(4, 1);
        return;
    }
    const long double r = Parciais.Correlacao(Coluna, Linha);
    // NaN marks a correlation that could not be had. It becomes a word here and, unlike the
    // failures that pass through Calculado, counts as no error of the item.
    Texto = std::isnan(r) ? QStringLiteral("indefinido") : RealParaTextoFixo(4, r);
}

void TIL_CorrelacoesParciais::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    Subtabelas.clear();
    // Subtabelas was emptied just before, so with unprocessed data no column split of an earlier
    // layout remains.
    if (AvisaDadosNaoProcessados(false)) return;
    // Called for its effect: it makes the inverse of X'X and the residuals when they are missing,
    // before the correlations are taken from the system.
    SistemaPronto();
    Parciais = CorrelacoesParciais(*Contexto.Estado.Sistema());
    const int k = Parciais.Variaveis;
    // One entry more than the printed columns 0 to k, so that UltimaColuna = k + 1 is still a
    // valid index. The extra column keeps width 0.
    LargurasColunas.assign(size_t(k + 2), 0);
    int32_t M = 0;
    // TextoCelula is virtual, and in the t test it may reach Invalido. Every cell is read here and
    // again when written, so without this flag each failure would be counted twice.
    Medindo = true;
    for (int c = 0; c <= k; ++c)
        for (int j = 0; j <= k; ++j) {
            QString t;
            TextoCelula(c, j, t);
            // The label column is measured by its whole texts, its own header included. The other
            // headers are measured by their longest word, so that a long variable name may wrap
            // instead of widening its column.
            const int32_t l = c == 0   ? Largura(t, FormatoCelulaInicial)
                              : j == 0 ? Largura(MaiorPalavra(t), FormatoCelulaCabecalho)
                                       : Largura(t, FormatoCelulaCorpo);
            Alarga(c, l);
            // M also takes in the label column, so with equal columns a long variable name widens
            // the whole table.
            M = std::max(M, l);
        }
    Medindo = false;
    for (int c = 0; c <= k; ++c) Alarga(c, LarguraMinimaColuna);
    // With Espacamento[1] and Espacamento[2] at 60 the margins are 3 * 120 = 360. If the widest
    // label takes 1500 and a column's figures 700, equal columns are all 1860 wide; otherwise that
    // figure column is raised to 1134 and ends at 1494.
    const int32_t margens = 3 * (Espacamento[1] + Espacamento[2]);
    for (int c = 0; c <= k; ++c)
        LargurasColunas[size_t(c)] = ColunasIguais ? M + margens : LargurasColunas[size_t(c)] + margens;
    DivideColunas();
}

// Fills the tables from left to right, each one starting again with the label column 0. With
// LarguraUtil = 9000 and all columns 1860 wide, 7140 is left after the label and 1560 after three
// variables, so a fourth opens a new table: {0, 1, 2, 3} and {0, 4}.
void TIL_CorrelacoesParciais::DivideColunas() {
    const int k = Parciais.Variaveis;
    UltimaColuna = k + 1;
    LinhaMarcada = 0;
    Subtabelas.clear();
    int32_t livre = 0;
    for (int c = 1; c <= k; ++c) {
        const int32_t w = LarguraColuna(c);
        // The comparison is strict: a column exactly as wide as the space left goes to the next
        // table. The widths must be final by now, margins included, or the split would not match
        // what is written.
        const bool cabe = !Subtabelas.empty() && Subtabelas.back().size() > 1 &&
                          int(Subtabelas.back().size()) <= MaximoDeColunasPorTabela && livre > w;
        // The first matrix column of a table is always taken, even when it is wider than what is left.
        if (!cabe && !(!Subtabelas.empty() && Subtabelas.back().size() == 1)) {
            Subtabelas.push_back({0});
            // The label column is printed again in every table, so its width is taken off before
            // any variable is placed.
            livre = LarguraUtil - LarguraColuna(0);
        }
        Subtabelas.back().push_back(c);
        livre -= w;
    }
}

// Each block gets its own code, the item's Codigo followed by 1, 2 and so on. Cancelling is tested
// before each table, so a long matrix stops between two of them.
void TIL_CorrelacoesParciais::EscreveSubtabelas() {
    const int k = Parciais.Variaveis;
    for (size_t m = 0; m < Subtabelas.size() && !EscritaCancelada(); ++m)
        EscreveTabelaVisivel(Codigo + QString::number(m + 1), Subtabelas[m], k, 0);
}

void TIL_CorrelacoesParciais::EscreveConteudo(int Argumento) {
    // Cleared before any return, so that a write that stops early does not leave the figures of
    // the previous one.
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || AvisaDadosNaoProcessados(true) || EscritaCancelada()) return;
    const int k = Parciais.Variaveis;
    EscreveSubtabelas();
    // The matrix is symmetric, so only the pairs above the diagonal are noted: k = 3 gives r_1_2,
    // r_1_3 and r_2_3. An undefined correlation is noted as NaN.
    for (int a = 1; a <= k; ++a)
        for (int b = a + 1; b <= k; ++b)
            Anota(QStringLiteral("r_") + QString::number(a) + QLatin1Char('_') + QString::number(b),
                  Parciais.Correlacao(a, b));
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    // The criteria's closing words read the collinearity of the analysis, and find none when it is not written.
    tColinearidadeResidual colinearidade;
    if (IncluirAnalise) {
        // Worked out once and handed on, so that the analysis and the closing words of the
        // criteria rest on the same counts.
        colinearidade = ColinearidadeResidual(Parciais);
        escreveEfeitos();
        escreveColinearidade(colinearidade);
    }
    if (IncluirComentarios && !EscritaCancelada()) escreveCriterios(colinearidade);
    EscreveAvisoValoresInvalidos();
}

// Writes one bullet per explanatory variable, from its correlation with variable 1. The sentence
// is pieced together from fragments with the highlighted values between them, so blanks and
// punctuation at the fragment ends are part of the text.
void TIL_CorrelacoesParciais::escreveEfeitos() {
    const int k = Parciais.Variaveis;
    const QString dependente = QStringLiteral("[") + NomeNoModelo(1) + QStringLiteral("]");
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("As correlações parciais entre as variáveis independentes e a variável dependente "
                                   "permitem analisar a influência individual de cada variável explicativa sobre a "
                                   "variável explicada "));
    EscreveValor(Destaque2, dependente);
    Editor->Escreve(QStringLiteral(", mantidas constantes as demais variáveis. Os efeitos encontrados foram os "
                                   "seguintes: \r"));
    // Measured in the font in use, so the hanging indent puts wrapped lines under the text and not
    // under the bullet.
    const int w = LarguraTextoAtual(QStringLiteral("• "));
    for (int v = 2; v <= k; ++v) {
        const QString nome = QStringLiteral("[") + NomeNoModelo(v) + QStringLiteral("]");
        const long double r = Parciais.Correlacao(1, v);
        const tEfeitoParcial efeito = EfeitoParcial(r);
        Editor->DefineRecuos(w, -w);
        Editor->Escreve(QStringLiteral("• "));
        // Has to be settled before the sign is read: NaN < 0 is false, so an undefined correlation
        // would otherwise be described as positive.
        if (efeito == tEfeitoParcial::Indefinido) {
            Editor->Escreve(QStringLiteral("Não foi possível identificar a correlação parcial de "));
            EscreveValor(Destaque2, nome);
            Editor->Escreve(QStringLiteral(" com ["));
            EscreveValor(Destaque1, QStringLiteral("desconhecido"));
            Editor->Escreve(QStringLiteral("]. \r"));
            // The continue skips the reset at the end of the loop, so the indent is undone here;
            // otherwise the text after a last undefined variable would stay indented.
            Editor->DefineRecuos(0, 0);
            continue;
        }
        EscreveValor(Destaque2, nome);
        Editor->Escreve(QStringLiteral(" apresenta correlação parcial de "));
        EscreveValor(Destaque1, RealParaTextoFixo(4, r));
        if (efeito == tEfeitoParcial::NaoSignificativo) {
            Editor->Escreve(QStringLiteral(", não apresentando efeito estatisticamente significativo. \r"));
        } else {
            const bool muitoReduzido = efeito == tEfeitoParcial::MuitoReduzido;
            // The sign picks two words that must agree: a negative r gives "negativo" and
            // "menores", a positive one "positivo" and "maiores". Zero would fall on the positive
            // side.
            const QString sinal = r < 0 ? QStringLiteral("negativo") : QStringLiteral("positivo");
            const QString tamanho = r < 0 ? QStringLiteral("menores") : QStringLiteral("maiores");
            // The wording depends on the prefix chosen in the next statement: "de intensidade"
            // goes with "muito reduzida", but plain "de" with "baixa intensidade" and "intensidade
            // relevante". An r of -0.12 classed as MuitoReduzido reads "de intensidade muito
            // reduzida", "negativo", "marginalmente" and "menores". What is not tested by name
            // falls into the relevant class.
            const QString intensidade = muitoReduzido                     ? QStringLiteral("muito reduzida")
                                        : efeito == tEfeitoParcial::Baixo ? QStringLiteral("baixa intensidade")
                                                                          : QStringLiteral("intensidade relevante");
            Editor->Escreve(QStringLiteral(", apresentando efeito estatístico ") +
                            (muitoReduzido ? QStringLiteral("de intensidade ") : QStringLiteral("de ")) + intensidade +
                            QStringLiteral(". O sinal ") + sinal + QStringLiteral(" indica que valores maiores de "));
            EscreveValor(Destaque2, nome);
            Editor->Escreve((muitoReduzido ? QStringLiteral(" tendem a estar marginalmente associados a ")
                                           : QStringLiteral(" tendem a estar associados a ")) +
                            tamanho + QStringLiteral(" valores de "));
            EscreveValor(Destaque2, dependente);
            Editor->Escreve(QStringLiteral(". \r"));
        }
        Editor->DefineRecuos(0, 0);
    }
}

// Only puts the reading into words: the choice of Leitura and the counts arrive ready in
// Colinearidade, so the rules that separate one case from another are not to be sought here.
void TIL_CorrelacoesParciais::escreveColinearidade(const tColinearidadeResidual& Colinearidade) {
    using L = tLeituraDaColinearidade;
    const QString dependente = QStringLiteral("[") + NomeNoModelo(1) + QStringLiteral("]");
    Editor->DefineEspacoDepois(57);
    Editor->Escreve(QStringLiteral("As correlações parciais entre as variáveis explicativas permitem medir o grau de "
                                   "analisar a influência individual de cada variável explicativa sobre a variável "
                                   "explicada "));
    EscreveValor(Destaque2, dependente);
    Editor->Escreve(QStringLiteral(", mantidas constantes as demais variáveis.\r"));
    Editor->DefineEspacoDepois(0);
    const int N = Colinearidade.Indefinidas;
    const int* c = Colinearidade.Classes;
    // The name numbers the classes from 1 while the array starts at 0: this is the low pairs plus
    // the relevant ones, and c[4] holds the strong ones.
    const int c34 = c[2] + c[3];
    // For the readings whose sentence names the dependent variable: the name goes through
    // EscreveValor to be highlighted, which a single string could not do. Depois has to close the
    // sentence and the paragraph.
    const auto comDependente = [&](const QString& Antes, const QString& Depois) {
        Editor->Escreve(Antes);
        EscreveValor(Destaque2, dependente);
        Editor->Escreve(Depois);
    };
    // There is no default, so a reading added to the enumeration without a case here would print
    // the introduction and nothing after it.
    switch (Colinearidade.Leitura) {
    case L::Indeterminada: {
        QString uma;
        TextoUma(false, uma);
        // One undefined correlation takes the singular sentence with the word from TextoUma; other
        // counts are written in digits with the plural.
        Editor->Escreve((N == 1
                             ? QStringLiteral("Foi identificada ") + uma + QStringLiteral(" correlação indeterminada ")
                             : QStringLiteral("Foram identificadas ") + QString::number(N) +
                                   QStringLiteral(" correlações indeterminadas ")) +
                        QStringLiteral("entre variáveis independentes. Isso sugere modelo matematicamente inválido, "
                                       "que não deve ser usado \r"));
        break;
    }
    case L::Imperceptivel:
        comDependente(QStringLiteral("Não foram identificadas colinearidades residuais perceptíveis entre as variáveis "
                                     "explicativas, indicando ausência de colinearidade residual relevante no modelo. "
                                     "Isso sugere que as variáveis contribuem de forma predominantemente independente "
                                     "para a explicação de "),
                      QStringLiteral(". \r"));
        break;
    case L::MuitoBaixa:
        comDependente(QStringLiteral("As correlações parciais entre as variáveis explicativas foram classificadas como "
                                     "não perceptíveis, ou muito baixas, não se identificando colinearidade residual "
                                     "relevante no modelo. Esse resultado indica associação linear direta reduzida "
                                     "entre as variáveis, favorecendo a estabilidade das estimativas e a interpretação "
                                     "individual dos efeitos sobre "),
                      QStringLiteral(". \r"));
        break;
    // Low and relevant pairs are counted together for the number: one low and no relevant pair
    // gives "um par", one of each gives "alguns pares".
    case L::ParesRelevantes:
        Editor->Escreve(
            QStringLiteral("Embora a maioria das correlações parciais entre as variáveis explicativas tenha sido "
                           "classificada como não perceptível ou muito baixa, observam-se colinearidades residuais "
                           "relevantes em ") +
            (c34 == 1 ? QStringLiteral("um par") : QStringLiteral("alguns pares")) +
            QStringLiteral(", sem caracterizar colinearidade residual generalizada no modelo. Esse padrão indica "
                           "compartilhamento parcial de informação, recomendando cautela na interpretação dos efeitos "
                           "individuais das variáveis envolvidas. \r"));
        break;
    case L::SoBaixaOuRelevante:
        comDependente(QStringLiteral("As correlações parciais entre as variáveis explicativas situam-se integralmente "
                                     "nas faixas baixa ou relevante, indicando compartilhamento consistente de "
                                     "informação entre elas. Esse padrão recomenda a consideração conjunta das "
                                     "variáveis na interpretação dos efeitos sobre "),
                      QStringLiteral(". \r"));
        break;
    case L::Disseminada:
        Editor->Escreve(QStringLiteral(
            "A maioria das correlações parciais entre as variáveis explicativas foi classificada como baixa ou "
            "relevante, indicando a presença de colinearidade residual disseminada no modelo. Esse resultado sugere "
            "compartilhamento amplo de informação entre as variáveis, limitando a interpretação isolada dos "
            "coeficientes e recomendando a consideração conjunta das variáveis na interpretação dos resultados. \r"));
        break;
    case L::TodaForte:
        Editor->Escreve(QStringLiteral(
            "Todas as correlações parciais entre as variáveis explicativas foram classificadas como fortes, "
            "caracterizando colinearidade residual extrema e generalizada no modelo. Esse resultado evidencia "
            "redundância substancial entre as variáveis explicativas, inviabilizando a interpretação individual dos "
            "coeficientes e comprometendo a robustez inferencial do modelo. Recomenda-se a reespecificação do "
            "modelo. \r"));
        break;
    case L::ForteGeneralizada:
        Editor->Escreve(QStringLiteral(
            "Observa-se colinearidade residual forte e generalizada entre as variáveis explicativas, o que compromete "
            "a interpretação isolada dos efeitos individuais e recomenda a revisão da especificação do modelo. \r"));
        break;
    case L::ForteSignificativa:
        Editor->Escreve(QStringLiteral(
            "Foi identificada colinearidade residual forte em um número significativo de variáveis explicativas, "
            "indicando sobreposição substancial de informação. Esse resultado limita a interpretação isolada dos "
            "efeitos individuais e recomenda a análise conjunta das variáveis, bem como a eventual reavaliação da  "
            "especificação do modelo. \r"));
        break;
    // Unlike ParesRelevantes, the number here depends on the strong pairs alone, however many low
    // or relevant ones there are.
    case L::FortePontual:
        Editor->Escreve(
            QStringLiteral("Observa-se colinearidade residual forte em ") +
            (c[4] == 1 ? QStringLiteral("um par") : QStringLiteral("alguns pares")) +
            QStringLiteral(" de variáveis explicativas, sem caracterizar colinearidade residual generalizada no "
                           "modelo. Essas associações indicam elevado compartilhamento de informação, devendo-se "
                           "interpretar com cautela os efeitos individuais das variáveis envolvidas. \r"));
        break;
    // The sentence goes on after the variable's name, so the warning about strong correlations is
    // in the second argument and must begin with its comma.
    case L::Estrutural:
        comDependente(QStringLiteral("A maioria das correlações parciais entre as variáveis explicativas foi "
                                     "classificada como baixa ou relevante, com a presença pontual de correlações "
                                     "fortes. Esse padrão indica colinearidade residual estrutural no modelo, sem "
                                     "caracterizar colinearidade residual generalizada. Recomenda-se a consideração "
                                     "conjunta das variáveis na interpretação dos efeitos sobre "),
                      QStringLiteral(", com cautela adicional na leitura dos efeitos individuais das variáveis "
                                     "envolvidas em correlações fortes. \r"));
        break;
    }
}

// Writes under the comments bookmark, apart from the tables and the analysis: two fixed lists of
// limits, then a closing paragraph that depends on the results.
void TIL_CorrelacoesParciais::escreveCriterios(const tColinearidadeResidual& Colinearidade) {
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(57);
    Editor->Escreve(QStringLiteral("Critério adotado para qualificar o efeito de cada variável independente na "
                                   "dependente: \r"));
    Editor->DefineEspacoDepois(28);
    // The limits are plain text, not tied to EfeitoParcial or ColinearidadeResidual, so a change
    // of the limits there has to be repeated here. The lines are read in order and the first that
    // holds applies: 0.12 is not below 0.05 but is below 0.15, a very reduced effect.
    Editor->Escreve(
        QStringLiteral("|Correlação parcial| < 0,05: Não apresenta efeito estatisticamente significativo; \r"
                       "|Correlação parcial| < 0,15: Efeito estatístico de intensidade muito reduzida; \r"
                       "|Correlação parcial| < 0,30: Efeito estatístico de baixa intensidade; \r"));
    // Set just before the last line of the list, so that the wider gap separates it from the
    // second criterion.
    Editor->DefineEspacoDepois(142);
    Editor->Escreve(QStringLiteral("|Correlação parcial| >= 0,30: Efeito estatístico de intensidade relevante. \r"));
    Editor->DefineEspacoDepois(57);
    Editor->Escreve(QStringLiteral("Critério adotado para classificar a colinearidade residual entre variáveis "
                                   "independentes: \r"));
    Editor->DefineEspacoDepois(28);
    // This scale has one class more than the one for effects: 0.35 is relevant in both, while 0.45
    // is still a relevant effect but already a strong collinearity.
    Editor->Escreve(QStringLiteral("|Correlação parcial| < 0,05: associação linear residual não perceptível; \r"
                                   "|Correlação parcial| < 0,15: colinearidade residual muito baixa; \r"
                                   "|Correlação parcial| < 0,30: colinearidade residual baixa; \r"
                                   "|Correlação parcial| < 0,40: colinearidade residual relevante; \r"));
    Editor->DefineEspacoDepois(57);
    Editor->Escreve(QStringLiteral("|Correlação parcial| >= 0,40: colinearidade residual forte. \r"));
    // An undefined correlation replaces the whole closing paragraph, since words about low or
    // strong collinearity would have no basis then.
    if (Parciais.TemIndefinida()) {
        Editor->Escreve(QStringLiteral("A ocorrência de valores indefinidos indica que o modelo pode ter "
                                       "inconsistências matemáticas e não deve ser usado. \r"));
    } else {
        const int* c = Colinearidade.Classes;
        // The relevant class is grouped with the strong one here, whereas c34 in
        // escreveColinearidade joins it to the low one. Counts of 2, 1, 0, 1 and 0 give 3 low and
        // 1 strong, so both clauses are written.
        const int baixas = c[0] + c[1] + c[2], fortes = c[3] + c[4];
        QString t;
        if (baixas > 0)
            t += QStringLiteral("Baixa colinearidade residual indica que as variáveis explicativas fornecem "
                                "informações complementares ao modelo");
        // The first letter is kept apart from "orrelações" so that the same clause can follow a
        // comma in lower case or open the sentence with a capital.
        if (fortes > 0)
            t += (baixas > 0 ? QStringLiteral(", enquanto c") : QStringLiteral("C")) +
                 QStringLiteral("orrelações residuais classificadas como relevantes ou fortes indicam que as "
                                "variáveis representam características correlacionadas do bem avaliando, com "
                                "sobreposição informacional");
        t += Colinearidade.Generalizada
                 ? QStringLiteral(". A presença de colinearidade residual generalizada indica que o modelo "
                                  "abrange um número efetivo de atributos inferior ao número de variáveis "
                                  "explicativas consideradas. \r")
                 : QStringLiteral(". \r");
        Editor->Escreve(t);
    }
    Editor->DefineEspacoDepois(0);
}

// ---------------------------------------------------------------------------------------------------------------
// t test of the partial correlations

TIL_TesteCorrelacoesParciais::TIL_TesteCorrelacoesParciais(tContextoDosItens& Contexto)
    : TIL_CorrelacoesParciais(Contexto, QStringLiteral("Teste t das Correlações Parciais"),
                              TipoTesteCorrelacoesParciais) {
    Artigo = QStringLiteral("o");
    // The significance level is a cause as well, because the critical t and the conclusions are
    // worked out from it.
    Causas = CausaTransformacoes | CausaModelo | CausaSignificancias;
}

// Follows the same flag that lets the text say that the significance level fits the standard, so
// the two agree.
uint8_t TIL_TesteCorrelacoesParciais::SituacaoNaNorma() { return Estado().CriteriosAtivos.ntcc ? 2 : 1; }

// The degrees of freedom are the samples less the variables: 30 samples and 5 variables leave 25.
long double TIL_TesteCorrelacoesParciais::EstatisticaT(int a, int b) const {
    const TSistema* s = Contexto.Estado.Sistema();
    return TDaCorrelacaoParcial(Parciais, a, b, s->NumeroDeAmostragens - s->NumeroDeVariaveis);
}

// Headers and labels come from the parent. The diagonal gets no special treatment here: it goes
// through Calculado like every other cell, and so do its failures.
void TIL_TesteCorrelacoesParciais::TextoCelula(int Coluna, int Linha, QString& Texto) {
    if (Linha == 0 || Coluna == 0) {
        TIL_CorrelacoesParciais::TextoCelula(Coluna, Linha, Texto);
        return;
    }
    Texto = Calculado([&] { return EstatisticaT(Linha, Coluna); },
                      [this](long double t) {
                          // ValorGrande and above stands for an infinite t, which is shown by a
                          // mark instead of its digits.
                          return t >= ValorGrande ? QStringLiteral("¨oo¨")
                                                  : FormataSignificativos(4, t, MarcasDeExpoente());
                      });
}

void TIL_TesteCorrelacoesParciais::EscreveIntroducaoConclusoes(const QString& S) {
    Editor->Escreve(QStringLiteral("Considerando a significância de ") + S + QLatin1Char('%'));
    if (Estado().CriteriosAtivos.ntcc) {
        Editor->Escreve(QStringLiteral(", conforme definido em "));
        EscreveNomeDaNorma(Destaque3);
    }
    Editor->Escreve(QStringLiteral(", é possível afirmar que: "));
}

void TIL_TesteCorrelacoesParciais::EscreveConteudo(int Argumento) {
    figuras_.clear();
    // Calls the table base directly and passes over the parent's version, which would write the
    // correlation prose and its criteria into this item.
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || AvisaDadosNaoProcessados(true) || EscritaCancelada()) return;
    const int k = Parciais.Variaveis;
    const QString S = PercentualCurto(Estado().CriteriosAtivos.stcc);
    // Uses the Parciais of the layout and the same stcc that S prints, so the critical value, the
    // conclusions and the percentage in the text belong together.
    const tTesteCorrelacoesParciais teste = TesteCorrelacoesParciais(
        Parciais, Contexto.Estado.Sistema()->NumeroDeAmostragens, Estado().CriteriosAtivos.stcc);
    const int gl = teste.GrausDeLiberdade;
    const bool tcFalhou = !teste.CriticoValido;

    // The critical value and its introduction are to stand above the tables, so the cursor is
    // moved there before anything is written.
    VaiParaAntesDaTabela();
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(85);
    Editor->Escreve(QStringLiteral("Valor t crítico: "));
    // Medindo is off while writing, so a critical value that could not be found counts here as one
    // error of the item.
    EscreveValor(Destaque1, tcFalhou ? Invalido() : FormataSignificativos(4, teste.TCritico, MarcasDeExpoente()));
    Editor->Escreve(QStringLiteral(" (para o nível de significância de "));
    EscreveValor(Destaque1, S + QLatin1Char('%'));
    Editor->Escreve(QStringLiteral(" e "));
    EscreveValor(Destaque1, QString::number(gl));
    Editor->Escreve(QStringLiteral(" graus de liberdade) \r"));
    if (Estado().CriteriosAtivos.ntcc) {
        Editor->Escreve(QStringLiteral("Nível de significância se enquadra em "));
        EscreveNomeDaNorma(Destaque3);
        Editor->Escreve(QStringLiteral(". \r"));
    }
    Editor->Escreve(QStringLiteral("Valores calculados para as estatísticas t: \r"));
    Editor->DefineEspacoAntes(0);
    EscreveSubtabelas();
    LiberaQuebraParagrafo();

    // NaN records that there was no critical value, so that a number left in TCritico is not taken
    // for a result.
    Anota(QStringLiteral("tc"), tcFalhou ? NAN : teste.TCritico);
    for (int a = 1; a <= k; ++a)
        for (int b = a + 1; b <= k; ++b)
            Anota(QStringLiteral("t_") + QString::number(a) + QLatin1Char('_') + QString::number(b),
                  FiguraDoItem(EstatisticaT(a, b)));

    // Filled only along with the comments, so with IncluirComentarios off the figure "fortes" is
    // still noted, with an empty list.
    QStringList fortes;
    if (IncluirComentarios && !EscritaCancelada()) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->DefineEspacoAntes(57);
        const QChar Q = QLatin1Char('"');
        for (const tTesteCorrelacoesParciais::tPar& par : teste.Conclusoes) {
            // Writes the introduction once, and not at all when there are no conclusions. The
            // address test works because par is a reference into the vector; a copy would never
            // match.
            if (&par == &teste.Conclusoes.front()) EscreveIntroducaoConclusoes(S);
            if (par.NaoIndependentes) {
                Editor->Escreve(QStringLiteral("• As variáveis ") + Q + Nome(par.a) + Q + QStringLiteral(" e ") + Q +
                                Nome(par.b) + Q + QStringLiteral(" não são independentes. \r"));
            } else {
                Editor->Escreve(QStringLiteral("• As variáveis independentes ") + Q + Nome(par.a) + Q +
                                QStringLiteral(" e ") + Q + Nome(par.b) + Q +
                                QStringLiteral(" são fortemente correlacionadas.\r"));
                // The pair is kept by its variable numbers, such as "2-4", and not by names, which
                // the user can change.
                fortes << QString::number(par.a) + QLatin1Char('-') + QString::number(par.b);
            }
        }
        // Pairs that are not independent take precedence: with strong pairs as well, one sentence
        // covers both, and the milder warning appears only when strong pairs are alone. With
        // neither, nothing is added.
        if (teste.AlgumNaoIndependente())
            Editor->Escreve(QStringLiteral("Os resultados deste modelo podem estar inconsistentes") +
                            (teste.AlgumForte()
                                 ? QStringLiteral(" ou o modelo pode apresentar forte multicolinearidade. \r")
                                 : QStringLiteral(". \r")));
        else if (teste.AlgumForte())
            Editor->Escreve(QStringLiteral("O modelo pode apresentar multicolinearidade. \r"));
    }
    figuras_.push_back({QStringLiteral("fortes"), {}, fortes});
    Editor->DefineEspacoAntes(0);
    Editor->Escreve(QStringLiteral("\r"));
    // Comes last, when the critical value and all the cells have had their chance to record an
    // error.
    EscreveAvisoValoresInvalidos();
}
