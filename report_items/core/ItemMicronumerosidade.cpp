/*
 * Checks whether the sample has enough elements for the model and whether each option of the
 * qualitative and dichotomous variables occurs often enough, and writes the result as text and
 * tables. CalculaLayout makes the counts in Contagem and copies their figures; EscreveConteudo
 * turns the counts into sentences and one table for each variable. Each table routine first sets
 * colunaAtual_ and tabelaQualitativa_, which TextoCelula reads to find its data. FinalizaEscrita
 * releases the detailed lists, so a new write needs a new layout, while Figuras keeps answering
 * from the copy.
 */
#include "report_items/core/ItemMicronumerosidade.h"

#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <cfenv>
#include <cmath>

namespace {
// Highest variable number that ColunasDoTipo looks at, itself included.
constexpr int UltimaVariavelContada = 200;
} // namespace

TIL_Micronumerosidade::TIL_Micronumerosidade(tContextoDosItens& Contexto)
    : tItemTabelaNoTexto(Contexto, QStringLiteral("Verificação de micronumerosidade"), TipoMicronumerosidade,
                         CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaSignificancias;
    Icone = 1;
}

// One flag is enough to answer 2: the rule for the sample size, or one of the four rules for the
// occurrences in qualitative and dichotomous variables.
uint8_t TIL_Micronumerosidade::SituacaoNaNorma() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    return c.nnam || c.Mcn_MQN || c.Mcn_PQN || c.Mcn_MDN || c.Mcn_PDN ? 2 : 1;
}

// The options that cannot be seen in the text of a default report are those left false: options
// with no occurrence are not listed unless the user asks for them. An option added here also
// belongs in CopiaConfiguracoes and in chavesMicro.
void TIL_Micronumerosidade::DefineOpcoesPadrao() {
    tItemTabelaNoTexto::DefineOpcoesPadrao();
    VerificaAmostra = VerificaQualitativas = VerificaDicotomicas = DestacaAmostra = true;
    TabelaQualitativas = ComentaQualitativas = TabelaDicotomicas = ComentaDicotomicas = true;
    ListaNaoOcorridas = false;
}

// Returns spreadsheet columns, not variable numbers, in the order of the model. The columns count
// from 1, and the callers subtract 1 to index the lists in Contagem.
std::vector<int> TIL_Micronumerosidade::ColunasDoTipo(int Tipo) const {
    std::vector<int> r;
    const TSistema* s = sistema();
    const TGridOrvanDados& p = Contexto.Planilha;
    if (!s) return r;
    // Variable 1 is the dependent, so the search starts at 2. Variables whose transformation is 0
    // are passed over, as are columns that hold no variable.
    for (int j = 2; j <= UltimaVariavelContada && j <= s->NumeroDeVariaveis; ++j) {
        if (s->Modelo.Transformacoes[j] == 0) continue;
        const int c = s->ColunaDaVariavel(j);
        const TVariavel* v = p.VariavelDaColuna(c);
        if (v && v->Tipo == Tipo) r.push_back(c);
    }
    return r;
}

void TIL_Micronumerosidade::CalculaLayout() {
    tItemTabelaNoTexto::CalculaLayout();
    // The earlier result is dropped before the tests below, so an early return leaves contado_
    // false and no old figures behind.
    contado_ = false;
    Contagem = {};
    figuras_.clear();
    // The check is made for the inferential mode alone. In another mode contado_ stays false, and
    // EscreveConteudo writes no verification.
    if (AvisaDadosNaoProcessados(false) || Modo != ModalidadeInferencial) return;
    TGridOrvanDados* p = Contexto.PlanilhaComVariaveis();
    if (!p) return;
    // ListaNaoOcorridas takes part in the count itself, so changing that option calls for another
    // layout and not just another write.
    Contagem = ContaMicronumerosidade(*sistema(), *p, Estado().CriteriosAtivos, ListaNaoOcorridas);
    contado_ = true;
    // The figures are copied while the lists are still there, since FinalizaEscrita empties them.
    guardaFiguras();
}

void TIL_Micronumerosidade::FinalizaEscrita(int32_t LinhasEmBranco) {
    // Only the lists are emptied; the totals, such as NQ and NDF, remain, and so does contado_.
    // The table routines index these lists directly, which is why CalculaLayout has to run again
    // before another write.
    Contagem.Frequencias.clear();
    Contagem.Alternativas.clear();
    Contagem.Invalidas.clear();
    tItemTabelaNoTexto::FinalizaEscrita(LinhasEmBranco);
}

// Number of rows the table of a qualitative variable shows; a column outside the lists gives 0.
// The rows are read from the head of the list, so options with no occurrence have to be absent or
// come last when they are not to be shown.
int TIL_Micronumerosidade::listadas(int Coluna) const {
    if (Coluna < 1 || Coluna > int(Contagem.Frequencias.size())) return 0;
    const auto& lista = Contagem.Frequencias[size_t(Coluna - 1)];
    if (ListaNaoOcorridas) return int(lista.size());
    return int(std::count_if(lista.begin(), lista.end(),
                             [](const RecFrequenciaItemVariavelQD& f) { return f.Frequencia > 0; }));
}

// ---- cells

void TIL_Micronumerosidade::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        switch (Coluna) {
        case 0:
            Texto =
                tabelaQualitativa_ ? QStringLiteral("Informações\ncaracterísticas") : QStringLiteral("Alternativas");
            break;
        case 1: Texto = QStringLiteral("Ocorrências\nna amostra"); break;
        case 2: Texto = QStringLiteral("Atende ao mínimo\nde ocorrências"); break;
        default: break;
        }
        return;
    }
    // A column of 0 makes this subtraction wrap to a very large index. The test on the next line
    // catches it, along with columns past the end of the lists.
    const size_t i = size_t(colunaAtual_ - 1);
    if (colunaAtual_ < 1 || i >= Contagem.Frequencias.size()) {
        RegistraErro(ErroMatematico, Texto);
        return;
    }
    if (tabelaQualitativa_) {
        const auto& lista = Contagem.Frequencias[i];
        if (Linha > int(lista.size())) {
            RegistraErro(ErroMatematico, Texto);
            return;
        }
        const RecFrequenciaItemVariavelQD& f = lista[size_t(Linha - 1)];
        switch (Coluna) {
        case 0: Texto = f.Texto; break;
        case 1: Texto = QString::number(f.Frequencia); break;
        case 2:
            // An option that does not occur is neither approved nor failed. With mq = 3, a
            // frequency of 0 gives "Não se aplica", 2 gives "Não" and 3 gives "Sim".
            Texto = f.Frequencia == 0             ? QStringLiteral("Não se aplica")
                    : f.Frequencia >= Contagem.mq ? QStringLiteral("Sim")
                                                  : QStringLiteral("Não");
            break;
        default: break;
        }
        return;
    }
    // A dichotomous variable has two alternatives, so rows after the second stay empty.
    // Alternativas is indexed with a bound that was checked on Frequencias, so the two lists must
    // have the same length.
    if (Linha > 2) return;
    const RecFrequenciaItemVariavelQD& f = Contagem.Alternativas[i][size_t(Linha - 1)];
    switch (Coluna) {
    // The first alternative is drawn with a marked box and the second with an empty one.
    case 0: Texto = (Linha == 1 ? QStringLiteral("[×] ") : QStringLiteral("[  ] ")) + f.Texto; break;
    case 1: Texto = QString::number(f.Frequencia); break;
    // Here a frequency of 0 reads "Não", unlike in the qualitative table: both alternatives have
    // to occur at least md times.
    case 2: Texto = f.Frequencia >= Contagem.md ? QStringLiteral("Sim") : QStringLiteral("Não"); break;
    default: break;
    }
}

void TIL_Micronumerosidade::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaNoTexto::FormatoCelula(Coluna, Linha, F);
    // The first column and the header keep the class chosen by the base; the counts and the
    // answers get class 1.
    if (Linha >= 1 && Coluna >= 1) F.Classe = 1;
}

int32_t TIL_Micronumerosidade::AlturaLinha(int Linha) {
    const QString ap = QStringLiteral("Áp");
    return AlturaTextoTwips(ap, Linha == 0 ? FormatoCelulaCabecalho : FormatoCelulaCorpo) + 100;
}

// ---- writing

void TIL_Micronumerosidade::escreve(const QString& Texto) { Editor->Escreve(Texto); }
void TIL_Micronumerosidade::norma() { EscreveNomeDaNorma(Destaque3); }
// The emphasis of the numbers follows the user's DestacaAmostra option, whereas other emphasised
// words use Destaque1.
void TIL_Micronumerosidade::numero(int Valor) { EscreveValor(DestacaAmostra, QString::number(Valor)); }

// Writes a count with its noun in the right number: 1 gives "uma variável qualitativa", 3 gives "3
// variáveis qualitativas". The space between the parts comes from the first one in the singular
// and from the second in the plural, so one branch cannot be changed alone.
void TIL_Micronumerosidade::FraseQuantidade(int Numero, bool Qualitativa) {
    QString uma;
    TextoUma(false, uma);
    EscreveValor(Destaque1, Numero == 1 ? uma + QLatin1Char(' ') : QString::number(Numero));
    if (Numero == 1)
        escreve(QStringLiteral("variável ") +
                (Qualitativa ? QStringLiteral("qualitativa") : QStringLiteral("dicotômica")));
    else
        escreve(QStringLiteral(" variáveis ") +
                (Qualitativa ? QStringLiteral("qualitativas") : QStringLiteral("dicotômicas")));
}

void TIL_Micronumerosidade::EscreveConteudo(int Argumento) {
    tItemTabelaNoTexto::EscreveConteudo(Argumento);
    if (!Editor || AvisaDadosNaoProcessados(true) || EscritaCancelada()) return;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    // When the layout made no count, the verification is left out, but the notice about invalid
    // values is still written.
    if (contado_) EscreveVerificacao();
    EscreveAvisoValoresInvalidos();
    LiberaQuebraParagrafo();
}

// The order of the calls is the order of the report: sample, summary of the variables, qualitative
// section, dichotomous section.
void TIL_Micronumerosidade::EscreveVerificacao() {
    if (VerificaAmostra) escreveAmostra();
    if (VerificaQualitativas || VerificaDicotomicas) escreveResumoDasVariaveis();
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(0);
    if (Contagem.NQ > 0) {
        if (VerificaQualitativas) escreveSecao(true);
        // The sentence covers both kinds of variable, so both failure counts must be 0. It is
        // written here, before the dichotomous section, and only if the model has qualitative
        // variables.
        if (Contagem.NQF == 0 && Contagem.NDF == 0) escreveTodasAtendem();
        // The FQ marker is placed whenever there are qualitative variables, even if their section
        // was switched off; the FD marker below needs the dichotomous check to be on.
        Editor->InsereMarcador(Codigo + SufixoTabela + QStringLiteral("FQ"));
    }
    if (Contagem.ND > 0 && VerificaDicotomicas && !EscritaCancelada()) {
        escreveSecao(false);
        Editor->InsereMarcador(Codigo + SufixoTabela + QStringLiteral("FD"));
    }
}

// The sample size against the least the criteria table asks for the model's regressors.
void TIL_Micronumerosidade::escreveAmostra() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    AplicaFonteSubtitulo();
    escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(85);
    escreve(QStringLiteral("Amostra \r"));
    AplicaFonteCorpo(true);
    escreve(QStringLiteral("Número de elementos da amostra = "));
    numero(Contagem.n);
    escreve(QStringLiteral(" \r"));
    escreve(QStringLiteral("Número de variáveis independentes = "));
    // k includes the dependent variable, so one is taken off to report the independent ones.
    numero(Contagem.k - 1);
    escreve(QStringLiteral(" \r"));
    escreve(QStringLiteral("Número mínimo de elementos da amostra: "));
    // The least number has the form mna × variables + sna. With mna at 0 it is the constant sna.
    // This case must be tested first, because the next test divides by mna.
    if (c.mna == 0) {
        escreve(QStringLiteral("="));
        numero(c.sna);
    } else if (c.sna % c.mna == 0) {
        // When sna is a multiple of mna, the formula is shown factored: mna = 3 and sna = 6 are
        // written as 3×(Número de variáveis independentes + 2). The result itself is taken from
        // Contagem and not worked out here.
        numero(c.mna);
        escreve(QStringLiteral("×(Número de variáveis independentes + "));
        numero(c.sna / c.mna);
        escreve(QStringLiteral(") = "));
        numero(Contagem.MinimoDeElementos);
    } else {
        escreve(QStringLiteral("("));
        numero(c.mna);
        escreve(QStringLiteral(" × Número de variáveis independentes + "));
        numero(c.sna);
        escreve(QStringLiteral(") = "));
        numero(Contagem.MinimoDeElementos);
    }
    escreve(QStringLiteral(" \r"));
    escreve(QStringLiteral("A amostra tem número de elementos "));
    // A sample of exactly the least size is sufficient, as the comparison is strict.
    EscreveValor(Destaque1, Contagem.n < Contagem.MinimoDeElementos ? QStringLiteral("insuficiente")
                                                                    : QStringLiteral("suficiente"));
    // The standard is cited only when nnam is set; without it the sentence ends at the verdict.
    if (c.nnam) {
        escreve(QStringLiteral(" para atender aos limites definidos em "));
        norma();
    }
    escreve(QStringLiteral(". \r"));
    LiberaQuebraParagrafo();
}

// The least occurrences asked of each option, and how many variables of each kind meet them.
void TIL_Micronumerosidade::escreveResumoDasVariaveis() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const bool VQ = VerificaQualitativas, VD = VerificaDicotomicas;
    // Q and D are true when a kind is both checked and present in the model. They decide which
    // clauses are written and, at the end, whether a sentence is still open.
    const bool Q = VQ && Contagem.NQ > 0, D = VD && Contagem.ND > 0;
    AplicaFonteSubtitulo();
    escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(85);
    escreve(QStringLiteral("Variáveis \r"));
    AplicaFonteCorpo(true);
    if (Contagem.NQ > 0 || Contagem.ND > 0) {
        // The sentence is assembled across branches: this one ends in a lower-case "c" and the
        // other writes a capital "C", and the clauses below begin with "ada" to complete the word.
        // Changing one of these pieces breaks the others.
        if (c.Mcn_PQN) {
            escreve(QStringLiteral("Para atender aos limites definidos em "));
            norma();
            escreve(QStringLiteral(", c"));
        } else if (Q || D) {
            escreve(QStringLiteral("C"));
        }
        if (Q) {
            escreve(QStringLiteral("ada informação característica das variáveis qualitativas deve ter, no mínimo, "));
            numero(Contagem.mq);
            escreve(QStringLiteral(" ocorrência") + (Contagem.mq > 1 ? QStringLiteral("s") : QString()));
            // The percentage is added when the count marks the least number as coming from it, so
            // that the reader can see where the number came from.
            if (Contagem.mqPeloPercentual)
                escreve(QStringLiteral(" (") + QString::number(c.Mcn_PMQ) +
                        QStringLiteral("% do número de elementos da amostra)"));
        }
        if (D) {
            if (Q) escreve(QStringLiteral(" e c"));
            escreve(QStringLiteral("ada alternativa das variáveis dicotômicas deve ter, no mínimo, "));
            numero(Contagem.md);
            escreve(QStringLiteral(" ocorrência") + (Contagem.md > 1 ? QStringLiteral("s") : QString()));
            if (Contagem.mdPeloPercentual)
                escreve(QStringLiteral(" (") + QString::number(c.Mcn_PMD) +
                        QStringLiteral("% do número de elementos da amostra)"));
        }
        if (Q || D) escreve(QStringLiteral(". \r"));
        LiberaQuebraParagrafo();
    }

    AplicaFonteCorpo(true);
    // One kind alone: how many of its N variables fail (F).
    auto umTipo = [&](int N, int F, bool Qualitativa) {
        escreve(QStringLiteral("Há "));
        FraseQuantidade(N, Qualitativa);
        escreve(QStringLiteral(" em uso no modelo "));
        if (F == 0)
            escreve(N == 1 ? QStringLiteral("e ela atende aos limites")
                           : QStringLiteral("e todas atendem aos limites"));
        else if (F == 1)
            escreve(N == 1 ? QStringLiteral("e ela não atende aos limites")
                           : QStringLiteral("e uma delas não atende aos limites"));
        else if (F == N)
            escreve(QStringLiteral("e nenhuma delas atende aos limites"));
        else
            escreve(QStringLiteral("dentre as quais ") + QString::number(F) +
                    QStringLiteral(" não atendem aos limites"));
    };
    // Serves the reports that check one kind only. Unlike umTipo, it can meet N = 0, for which it
    // writes a finished sentence, full stop included; its other sentences are left open.
    auto soUmaOpcao = [&](int N, int F, bool Qualitativa) {
        if (N == 0) {
            escreve(Qualitativa ? QStringLiteral("Não há variáveis qualitativas em uso no modelo. \r")
                                : QStringLiteral("Não há variáveis dicotômicas em uso no modelo. \r"));
            return;
        }
        escreve(QStringLiteral("Há "));
        FraseQuantidade(N, Qualitativa);
        escreve(QStringLiteral(" em uso no modelo"));
        if (F == 0)
            escreve(N == 1 ? QStringLiteral(" e ela atende aos limites")
                           : QStringLiteral(" e todas atendem aos limites"));
        else if (F == 1)
            escreve(N == 1 ? QStringLiteral(" e ela não atende aos limites")
                           : QStringLiteral(" e uma delas não atende aos limites"));
        else if (F == N)
            escreve(QStringLiteral(" e nenhuma delas atende aos limites"));
        else
            escreve(QStringLiteral(" dentre as quais ") + QString::number(F) +
                    QStringLiteral(" não atendem aos limites"));
    };
    // With both checks on, a kind that is absent is not mentioned if the other one is present. The
    // call to umTipo therefore always has N above 0.
    if (VQ && VD) {
        if (Contagem.NQ == 0 && Contagem.ND == 0) {
            escreve(QStringLiteral("Não há variáveis qualitativas nem variáveis dicotômicas nesta amostra. \r"));
        } else if (Contagem.NQ > 0 && Contagem.ND > 0) {
            escreveAmbosOsTipos();
        } else if (Contagem.NQ > 0) {
            umTipo(Contagem.NQ, Contagem.NQF, true);
        } else {
            umTipo(Contagem.ND, Contagem.NDF, false);
        }
    } else if (VQ) {
        soUmaOpcao(Contagem.NQ, Contagem.NQF, true);
    } else {
        // The caller enters this method only if at least one check is on, so this branch means the
        // dichotomous one alone.
        soUmaOpcao(Contagem.ND, Contagem.NDF, false);
    }
    LiberaQuebraParagrafo();
    if (Contagem.NQ > 0 || Contagem.ND > 0) {
        // The standard is cited if one of its rules, by percentage or by least number, applies to
        // a kind that is being checked.
        if (((c.Mcn_PQN || c.Mcn_MQN) && VQ) || ((c.Mcn_PDN || c.Mcn_MDN) && VD)) {
            escreve(QStringLiteral(" definidos em "));
            norma();
        }
        // Q or D being true means that the sentence above was left open and still needs its full
        // stop. The sentences for absent variables have already closed themselves.
        if (Q || D) escreve(QStringLiteral(". \r"));
        LiberaQuebraParagrafo();
    }
}

// Both kinds in use: which of them meet the limits, and how many of each fall short.
void TIL_Micronumerosidade::escreveAmbosOsTipos() {
    escreve(QStringLiteral("Há "));
    FraseQuantidade(Contagem.NQ, true);
    escreve(QStringLiteral(" e "));
    FraseQuantidade(Contagem.ND, false);
    escreve(QStringLiteral(" em uso no modelo"));
    if (Contagem.NQF == 0 && Contagem.NDF == 0) {
        escreve(QStringLiteral(" e todas elas atendem aos limites"));
    } else if (Contagem.NQF > 0 && Contagem.NDF == 0) {
        // The kind that meets the limits is named first and the failing one follows "mas". With NQ
        // = 2, NQF = 1 and ND = 3 the text ends in "todas as variáveis dicotômicas atendem aos
        // limites, mas uma variável qualitativa não atende aos limites".
        escreve(Contagem.ND == 1 ? QStringLiteral("; a variável dicotômica atende aos limites, mas ")
                                 : QStringLiteral("; todas as variáveis dicotômicas atendem aos limites, mas "));
        if (Contagem.NQF == Contagem.NQ) {
            if (Contagem.NQ == 1) {
                escreve(QStringLiteral("a variável qualitativa em uso no modelo "));
                EscreveValor(Destaque1, QStringLiteral("não atende"));
                escreve(QStringLiteral(" aos limites"));
            } else {
                EscreveValor(Destaque1, QStringLiteral("nenhuma"));
                escreve(QStringLiteral(" das variáveis qualitativas em uso no modelo atendem aos limites"));
            }
        } else {
            // Some but not all of the variables fail here, and FraseQuantidade supplies the
            // subject. The verb takes its plural "m" from the same count, so the two agree.
            FraseQuantidade(Contagem.NQF, true);
            escreve(QStringLiteral(" não atende") + (Contagem.NQF > 1 ? QStringLiteral("m") : QString()) +
                    QStringLiteral(" aos limites"));
        }
    } else if (Contagem.NQF == 0 && Contagem.NDF > 0) {
        escreve(Contagem.NQ == 1 ? QStringLiteral("; a variável qualitativa atende aos limites, mas ")
                                 : QStringLiteral("; todas as variáveis qualitativas atendem aos limites, mas "));
        if (Contagem.NDF == Contagem.ND) {
            if (Contagem.ND == 1) {
                escreve(QStringLiteral("a variável dicotômica em uso no modelo "));
                EscreveValor(Destaque1, QStringLiteral("não atende"));
                escreve(QStringLiteral(" aos limites"));
            } else {
                EscreveValor(Destaque1, QStringLiteral("nenhuma "));
                escreve(QStringLiteral("das variáveis dicotômicas em uso no modelo atende aos limites"));
            }
        } else {
            FraseQuantidade(Contagem.NDF, false);
            escreve(QStringLiteral(" não atende") + (Contagem.NDF > 1 ? QStringLiteral("m") : QString()) +
                    QStringLiteral(" aos limites"));
        }
    } else {
        // Both kinds have failures. Each way of writing the qualitative clause ends in "e", to
        // which the dichotomous clause below is joined, so the two blocks must keep their order.
        if (Contagem.NQF == Contagem.NQ) {
            escreve(QStringLiteral("; "));
            if (Contagem.NQ == 1) {
                escreve(QStringLiteral(" a única variável qualitativa em uso no modelo "));
                EscreveValor(Destaque1, QStringLiteral("não atende"));
                escreve(QStringLiteral(" aos limites e"));
            } else {
                EscreveValor(Destaque1, QStringLiteral("nenhuma"));
                escreve(QStringLiteral(" das variáveis qualitativas em uso no modelo atende aos limites e"));
            }
        } else {
            // At least one variable fails and at least one does not, so NQ is 2 or more and the
            // plural is fixed. What is reported is the number that pass: NQ = 5 and NQF = 2 give
            // "apenas 3 atendem aos limites e".
            escreve(QStringLiteral(", dentre as "));
            EscreveValor(Destaque1, QString::number(Contagem.NQ));
            escreve(QStringLiteral(" variáveis qualitativas, apenas "));
            EscreveValor(Destaque1, QString::number(Contagem.NQ - Contagem.NQF));
            escreve(QStringLiteral(" atende") + (Contagem.NQ - Contagem.NQF == 1 ? QString() : QStringLiteral("m")) +
                    QStringLiteral(" aos limites e"));
        }
        if (Contagem.NDF == Contagem.ND) {
            if (Contagem.ND == 1) {
                escreve(QStringLiteral(" a única variável dicotômica em uso no modelo "));
                EscreveValor(Destaque1, QStringLiteral("não atende"));
                escreve(QStringLiteral(" aos limites"));
            } else {
                EscreveValor(Destaque1, QStringLiteral(" nenhuma"));
                escreve(QStringLiteral(" das variáveis dicotômicas em uso no modelo atende aos limites"));
            }
        } else {
            // The same reasoning applies to the dichotomous variables. The comma comes right after
            // the "e" of the clause before it, and the verb is singular when just one variable
            // passes.
            escreve(QStringLiteral(", dentre as "));
            EscreveValor(Destaque1, QString::number(Contagem.ND));
            escreve(QStringLiteral(" variáveis dicotômicas, apenas "));
            EscreveValor(Destaque1, QString::number(Contagem.ND - Contagem.NDF));
            escreve(QStringLiteral(" atende") + (Contagem.ND - Contagem.NDF == 1 ? QString() : QStringLiteral("m")) +
                    QStringLiteral(" aos limites"));
        }
    }
}

// Every option of every variable occurs often enough.
void TIL_Micronumerosidade::escreveTodasAtendem() {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    AplicaFonteCorpo(true);
    // The caller guarantees at least one qualitative variable, while ND may be 0. The text ends in
    // a bare "d", and the next piece completes it: "a variável qualitativa" for one, "as 2
    // variáveis qualitativas" for two.
    escreve(QStringLiteral("Todas as opções d") +
            (Contagem.NQ == 1
                 ? QStringLiteral("a variável qualitativa ")
                 : QStringLiteral("as ") + QString::number(Contagem.NQ) + QStringLiteral(" variáveis qualitativas ")));
    if (Contagem.ND > 0) {
        escreve(QStringLiteral("e a") + QStringLiteral("mbas alternativas d"));
        if (Contagem.ND == 1) {
            escreve(QStringLiteral("a variável dicotômica "));
        } else {
            escreve(QStringLiteral("as "));
            numero(Contagem.ND);
            escreve(QStringLiteral(" variáveis dicotômicas "));
        }
    }
    escreve(QStringLiteral("têm frequência suficiente para atender aos limites definidos"));
    if (c.Mcn_PDN) {
        escreve(QStringLiteral(" em "));
        norma();
    }
    escreve(QStringLiteral(". \r"));
}

// The two sections differ only in their words and in the limits they name.
void TIL_Micronumerosidade::escreveSecao(bool Qualitativa) {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const int N = Qualitativa ? Contagem.NQ : Contagem.ND, NF = Qualitativa ? Contagem.NQF : Contagem.NDF;
    const bool normaDoPercentual = Qualitativa ? c.Mcn_PQN : c.Mcn_PDN;
    const QString tipo = Qualitativa ? QStringLiteral("qualitativa") : QStringLiteral("dicotômica");
    const QString tipos = Qualitativa ? QStringLiteral("qualitativas") : QStringLiteral("dicotômicas");
    const QString marcador = Codigo + SufixoTabela + (Qualitativa ? QLatin1Char('Q') : QLatin1Char('D'));
    // The marker has to exist before the cursor can go to it. SaiDoMarcador at the end closes the
    // pair, so nothing in between may return early.
    Editor->InsereMarcador(marcador);
    Editor->VaiParaMarcador(marcador);
    AplicaFonteSubtitulo();
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(57);
    Editor->DefineEspacoDepois(85);
    escreve(QStringLiteral("Variáveis ") + tipos + QStringLiteral(" \r"));
    AplicaFonteCorpo(true);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    // NF counts variables, not options: one variable with a single rare option is enough to leave
    // this branch.
    if (NF == 0) {
        const QString exigida = Qualitativa ? QStringLiteral(" a frequência mínima exigida para cada uma de suas "
                                                             "informações características")
                                            : QStringLiteral(" a frequência mínima exigida em ambas as alternativas");
        escreve((N == 1 ? QStringLiteral("A variável ") + tipo + QStringLiteral(" apresenta na amostra")
                        : QStringLiteral("Todas as variáveis ") + tipos + QStringLiteral(" apresentam na amostra")) +
                exigida);
        if (normaDoPercentual) {
            escreve(Qualitativa ? QStringLiteral(" suficientes para atender aos limites definidos em ")
                                : QStringLiteral(" e atendem aos limites definidos em "));
            norma();
        }
        escreve(QStringLiteral(". \r"));
    } else {
        if (NF == N) {
            if (N == 1) {
                escreve(QStringLiteral("A variável ") + tipo + QStringLiteral(" tem frequência "));
            } else {
                escreve(QStringLiteral("Todas as "));
                numero(N);
                escreve(QStringLiteral(" variáveis ") + tipos + QStringLiteral(" têm frequência "));
            }
        } else {
            QString uma;
            TextoUma(false, uma);
            // NF is between 1 and N - 1 here, so N is at least 2 and its noun is always plural.
            // Only the part about the failing variables has to choose between singular and plural.
            escreve(QStringLiteral("Dentre as ") + QString::number(N) + QStringLiteral(" variáveis ") + tipos +
                    QStringLiteral(", ") +
                    (NF == 1 ? uma + QStringLiteral(" variável tem frequência ")
                             : QString::number(NF) + QStringLiteral(" variáveis têm frequência ")));
        }
        EscreveValor(DestacaAmostra, QStringLiteral("insuficiente"));
        escreve(QStringLiteral(" para atender aos limites definidos"));
        if (normaDoPercentual) {
            escreve(QStringLiteral(" em "));
            norma();
        }
        escreve(Qualitativa ? QStringLiteral(", em pelo menos uma das informações características. \r")
                            : QStringLiteral(", em pelo menos uma das alternativas. \r"));
    }
    if (!Qualitativa) Editor->DefineEspacoDepois(0);
    // The tables are optional for each kind; the verdict above is written with or without them.
    if (Qualitativa ? TabelaQualitativas : TabelaDicotomicas) {
        escreve((Qualitativa ? QStringLiteral("\rFrequência de ocorrência de cada característica da")
                             : QStringLiteral("\rFrequência de ocorrência de cada opção da")) +
                (N == 1 ? QStringLiteral(" variável ") + tipo + QLatin1Char(':')
                        : QStringLiteral("s variáveis ") + tipos + QLatin1Char(':')) +
                QStringLiteral(" \r"));
        const TGridOrvanDados& p = Contexto.Planilha;
        for (int coluna : ColunasDoTipo(Qualitativa ? tvQualitativa : tvDicotomica)) {
            // A cancelled write leaves the loop rather than the method, so that the marker is
            // still closed below.
            if (EscritaCancelada()) break;
            const TVariavel* v = p.VariavelDaColuna(coluna);
            // Columns without a variable and variables that are not in use get no table.
            if (!v || !v->Usada) continue;
            if (Qualitativa)
                EscreveTabelaQualitativa(coluna);
            else
                EscreveTabelaDicotomica(coluna);
        }
    }
    Editor->SaiDoMarcador(marcador);
}

// The frame both kinds of table share: the line that names the variable, the table, and the comment with the
// count of invalid cells before the kind's own sentence.
void TIL_Micronumerosidade::escreveTabelaDaVariavel(int Coluna, bool Qualitativa, int Ultima, bool Comenta,
                                                    const QString& Frase) {
    const tRegCriterios& c = Estado().CriteriosAtivos;
    const TVariavel* v = Contexto.Planilha.VariavelDaColuna(Coluna);
    AjustaLargurasColunas(LargurasColunas, nullptr, 3);
    // The column number makes the marker unique within its kind: the table for column 7 of a
    // qualitative variable gets a name ending in Q7. It is opened inside the marker of the whole
    // section.
    const QString marcador =
        Codigo + SufixoTabela + (Qualitativa ? QLatin1Char('Q') : QLatin1Char('D')) + QString::number(Coluna);
    Editor->InsereMarcador(marcador);
    Editor->VaiParaMarcador(marcador);
    AplicaFonteCorpo(true);
    Editor->DefineEspacoAntes(102);
    Editor->DefineEspacoDepois(102);
    escreve(Qualitativa ? QStringLiteral("• Tabela da variável qualitativa ")
                        : QStringLiteral("• Tabela da variável dicotômica "));
    EscreveValor(DestacaAmostra, v ? v->Nome : QString());
    escreve(QStringLiteral(": \r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    escreve(QStringLiteral(" \r"));
    UsaFormatoColunaFinal = true;
    EscreveTabelaNoCursor((Qualitativa ? QStringLiteral("TQ") : Codigo) + QString::number(Coluna), Ultima, 3);
    // Without comments, a bare paragraph break separates this table from what follows. With them,
    // the break comes at the start of the comment text.
    if (!Comenta) {
        escreve(QStringLiteral("\r"));
    } else {
        AplicaFonteComentarios(true);
        // Invalidas is indexed by column like the frequency lists. A count of 0 adds no sentence,
        // and the wording is chosen between one cell and several.
        const int I = Contagem.Invalidas[size_t(Coluna - 1)];
        if (Qualitativa) {
            if (I == 1)
                escreve(
                    QStringLiteral("\rExiste um dado amostral com valor inválido para esta variável na planilha. \r"));
            else if (I > 1)
                escreve(QStringLiteral("\rExistem ") + QString::number(I) +
                        QStringLiteral(" dados amostrais com valores inválidos para esta variável na planilha. \r"));
        } else {
            if (I == 1)
                escreve(
                    QStringLiteral("\rExiste uma célula com valores inválidos para esta variável nesta amostra. \r"));
            else if (I > 1)
                escreve(QStringLiteral("\rExistem ") + QString::number(I) +
                        QStringLiteral(" células com valores inválidos para esta variável nesta amostra. \r"));
        }
        escreve(Frase);
        // The citation depends on the percentage rule of this kind of variable, the same flag that
        // escreveSecao uses.
        if (Qualitativa ? c.Mcn_PQN : c.Mcn_PDN) {
            escreve(QStringLiteral(" para atender aos limites definidos em "));
            norma();
        }
        escreve(QStringLiteral(". \r"));
    }
    Editor->SaiDoMarcador(marcador);
}

void TIL_Micronumerosidade::EscreveTabelaQualitativa(int Coluna) {
    // These two fields tell TextoCelula what to show, so they are set before the table is written.
    // The column must be a counted one, as the list below is taken without a bounds check.
    colunaAtual_ = Coluna;
    tabelaQualitativa_ = true;
    const auto& lista = Contagem.Frequencias[size_t(Coluna - 1)];
    const int L = listadas(Coluna);
    int S = 0;
    // The widths start from the longest line of each header, and the underscores act as padding.
    // Only the first column can grow, since the others hold short numbers and answers.
    LargurasColunas = {LarguraTextoTwips(QStringLiteral("__características__"), FormatoCelulaCabecalho),
                       LarguraTextoTwips(QStringLiteral("__Ocorrências__"), FormatoCelulaCabecalho),
                       LarguraTextoTwips(QStringLiteral("__Atende ao mínimo__"), FormatoCelulaCabecalho)};
    for (int r = 0; r < L; ++r) {
        const RecFrequenciaItemVariavelQD& f = lista[size_t(r)];
        LargurasColunas[0] =
            std::max(LargurasColunas[0],
                     LarguraTextoTwips(QStringLiteral("__") + f.Texto + QStringLiteral("__"), FormatoCelulaInicial));
        // Options that never occur are not counted as failures, in line with the "Não se aplica"
        // shown in their cell. With mq = 3 and frequencies 5, 2 and 0, S is 1.
        if (f.Frequencia > 0 && f.Frequencia < Contagem.mq) ++S;
    }
    QString Uma;
    TextoUma(true, Uma);
    // The wording has a form for none, one and several failing options. It has no full stop, which
    // escreveTabelaDaVariavel adds after the optional citation.
    const QString frase =
        S == 0   ? QStringLiteral("\rTodas as informações características desta variável qualitativa presentes na "
                                    "amostra tiveram ocorrências em número suficiente")
        : S == 1 ? QStringLiteral("\r") + Uma +
                       QStringLiteral(" das informações características desta variável qualitativa teve ocorrências "
                                      "em número insuficiente na amostra")
                 : QStringLiteral("\r") + QString::number(S) +
                       QStringLiteral(" informações características desta variável qualitativa tiveram ocorrências "
                                      "em número insuficiente na amostra");
    escreveTabelaDaVariavel(Coluna, true, L, ComentaQualitativas, frase);
}

void TIL_Micronumerosidade::EscreveTabelaDicotomica(int Coluna) {
    // As in the qualitative table, the state that TextoCelula reads must be in place before the
    // table is written.
    colunaAtual_ = Coluna;
    tabelaQualitativa_ = false;
    const auto& par = Contagem.Alternativas[size_t(Coluna - 1)];
    LargurasColunas = {LarguraTextoTwips(QStringLiteral("__Alternativas__"), FormatoCelulaCabecalho),
                       LarguraTextoTwips(QStringLiteral("__Ocorrências__"), FormatoCelulaCabecalho),
                       LarguraTextoTwips(QStringLiteral("__frequencia mínima__"), FormatoCelulaCabecalho)};
    int A = 0;
    for (const RecFrequenciaItemVariavelQD& f : par) {
        LargurasColunas[0] =
            std::max(LargurasColunas[0], LarguraTextoTwips(QStringLiteral("_[x]_") + f.Texto + QStringLiteral("_"),
                                                           FormatoCelulaCabecalho));
        // An alternative with no occurrence counts as a failure here. With md = 3 and frequencies
        // 10 and 0, A is 1.
        if (f.Frequencia < Contagem.md) ++A;
    }
    QString Uma;
    TextoUma(true, Uma);
    // There are two alternatives, so the last form stands for A = 2, where both fall short.
    const QString frase =
        A == 0   ? QStringLiteral("\rAmbas alternativas desta variável dicotômica tiveram ocorrências em número "
                                    "suficiente")
        : A == 1 ? QStringLiteral("\r") + Uma +
                       QStringLiteral(" das alternativas desta variável dicotômica teve ocorrências em número "
                                      "insuficiente")
                 : QStringLiteral("\rAmbas alternativas desta variável dicotômica tiveram ocorrências em número "
                                  "insuficiente");
    // The row count is fixed at 2, one for each alternative, which matches the limit in
    // TextoCelula.
    escreveTabelaDaVariavel(Coluna, false, 2, ComentaDicotomicas, frase);
}

// ---- figures and settings

// The counts are released when the write ends: their figures are kept from the layout that made them.
void TIL_Micronumerosidade::Figuras(tFigurasDoItem& Lista) const { Lista = figuras_; }

// Turns the counts into named figures: first the totals, then the frequency of each option and the
// invalid cells of each counted variable. It must run after the count and before the lists are
// released.
void TIL_Micronumerosidade::guardaFiguras() {
    tFigurasDoItem& Lista = figuras_;
    Lista.clear();
    if (!contado_) return;
    // Each figure is stored with a single value, so every count gets its own name.
    auto num = [&](const QString& nome, long double v) { Lista.push_back({nome, {v}}); };
    num(QStringLiteral("nmin"), Contagem.MinimoDeElementos);
    num(QStringLiteral("mq"), Contagem.mq);
    num(QStringLiteral("md"), Contagem.md);
    num(QStringLiteral("NQ"), Contagem.NQ);
    num(QStringLiteral("ND"), Contagem.ND);
    num(QStringLiteral("NQF"), Contagem.NQF);
    num(QStringLiteral("NDF"), Contagem.NDF);
    const TGridOrvanDados& p = Contexto.Planilha;
    // ColunasContadas comes from the count, so the figures cover those columns whatever tables the
    // user chose to print. A column with no variable or outside the lists is skipped.
    for (int coluna : Contagem.ColunasContadas) {
        const TVariavel* v = p.VariavelDaColuna(coluna);
        const size_t i = size_t(coluna - 1);
        if (!v || i >= Contagem.Frequencias.size()) continue;
        // The name joins the variable and the option, as in "freq." + variable + "." + option
        // text, so renaming either one changes the name of the figure.
        const QString prefixo = QStringLiteral("freq.") + v->Nome + QLatin1Char('.');
        // A variable that is not qualitative is read from the pair of alternatives, so the counted
        // columns are expected to hold these two types.
        if (v->Tipo == tvQualitativa)
            for (const RecFrequenciaItemVariavelQD& f : Contagem.Frequencias[i]) num(prefixo + f.Texto, f.Frequencia);
        else
            for (const RecFrequenciaItemVariavelQD& f : Contagem.Alternativas[i]) num(prefixo + f.Texto, f.Frequencia);
        num(QStringLiteral("invalidas.") + v->Nome, Contagem.Invalidas[i]);
    }
}

void TIL_Micronumerosidade::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaNoTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* o = dynamic_cast<const TIL_Micronumerosidade*>(&Outro);
    // The base settings are copied from an item of any type; the options below exist only in an
    // item of this type.
    if (!o) return;
    VerificaAmostra = o->VerificaAmostra;
    VerificaQualitativas = o->VerificaQualitativas;
    VerificaDicotomicas = o->VerificaDicotomicas;
    DestacaAmostra = o->DestacaAmostra;
    TabelaQualitativas = o->TabelaQualitativas;
    ComentaQualitativas = o->ComentaQualitativas;
    ListaNaoOcorridas = o->ListaNaoOcorridas;
    TabelaDicotomicas = o->TabelaDicotomicas;
    ComentaDicotomicas = o->ComentaDicotomicas;
}

namespace {
// Ties a key of the settings file to the option it stores, through a pointer to member, so that
// reading and writing go through the same table.
struct tChaveMicro {
    const char* Chave;
    bool TIL_Micronumerosidade::*Opcao;
};
// A new option needs a line here to be saved and read back, and also one in DefineOpcoesPadrao and
// one in CopiaConfiguracoes. Changing a key would keep settings already saved under the old one
// from being found.
const tChaveMicro chavesMicro[] = {
    {"MNMNA", &TIL_Micronumerosidade::VerificaAmostra},     {"MNMVQ", &TIL_Micronumerosidade::VerificaQualitativas},
    {"MNMVD", &TIL_Micronumerosidade::VerificaDicotomicas}, {"MNMIA", &TIL_Micronumerosidade::DestacaAmostra},
    {"MNMTQ", &TIL_Micronumerosidade::TabelaQualitativas},  {"MNMCQ", &TIL_Micronumerosidade::ComentaQualitativas},
    {"MNIF0", &TIL_Micronumerosidade::ListaNaoOcorridas},   {"MNMTD", &TIL_Micronumerosidade::TabelaDicotomicas},
    {"MNMCD", &TIL_Micronumerosidade::ComentaDicotomicas},
};
} // namespace

void TIL_Micronumerosidade::LeConfiguracoes() {
    tItemTabelaNoTexto::LeConfiguracoes();
    const QString s = Secao();
    // With no section name or no settings file, the options keep the values they have. The same
    // test guards the writing.
    if (s.isEmpty() || !IniRelatorio) return;
    // Each option offers its present value as the default for its key, so the defaults should be
    // in place before the settings are read.
    for (const tChaveMicro& c : chavesMicro)
        this->*c.Opcao = IniRelatorio->ReadBool(s, QString::fromLatin1(c.Chave), this->*c.Opcao);
}

void TIL_Micronumerosidade::GravaConfiguracoes() {
    tItemTabelaNoTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    for (const tChaveMicro& c : chavesMicro) IniRelatorio->WriteBool(s, QString::fromLatin1(c.Chave), this->*c.Opcao);
}
