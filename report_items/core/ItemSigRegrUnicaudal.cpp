/*
 * Builds the table and texts of a one-tailed significance test on the regressors of the selected
 * model. CalculaLayout runs the test once and keeps the outcome in Unicaudal and Comportamentos;
 * the cell texts, the recorded figures, the numbered justifications and the closing summary then
 * format that stored result. The layout therefore has to run before EscreveConteudo. Table row,
 * regressor number and index in Unicaudal.Regressores are the same number, with row 0 as the
 * heading, while Comportamentos starts at regressor 1 and is read at i - 1.
 */
#include "report_items/core/ItemSigRegrUnicaudal.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "report_items/core/FigurasDosItens.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <cmath>

namespace {

using tUnicaudal = tSignificanciaUnicaudal;

// Codes other than 1 and 2, zero among them, fall through to the last line, where Esperada picks
// the wording: a trend the appraiser did not give, or a behaviour the model did not reveal.
QString nomeDaTendencia(int t, bool Esperada) {
    if (t == 1) return QStringLiteral("Proporcional");
    if (t == 2) return QStringLiteral("Inversa");
    return Esperada ? QStringLiteral("não informada") : QStringLiteral("não identificada");
}

// Indexed directly by r.veredito, so the order must follow its values: 0 rejected, 1 accepted, 2
// inconclusive. The texts also go out as the "veredito" figures.
const char* const NomesDosVereditos[] = {"Rejeitada", "Aceita", "Inconclusivo"};

} // namespace

TIL_SigRegrUnicaudal::TIL_SigRegrUnicaudal(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Significância dos regressores (unicaudal)"), TipoSigRegrUnicaudal,
                           CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaTransformacoes | CausaModelo | CausaSignificancias | CausaAvaliando;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    // Just a starting value: CalculaLayout sets it again from IncluiColunaResultado at each layout
    // that gets past the data check.
    UsaFormatoColunaFinal = true;
}

// Depends on the same ntru flag that makes EscreveConteudo and escreveResumo name the standard, so
// the status and the text agree.
uint8_t TIL_SigRegrUnicaudal::SituacaoNaNorma() { return Estado().CriteriosAtivos.ntru ? 2 : 1; }

void TIL_SigRegrUnicaudal::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaCalculada::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    // The three options exist in this item type alone. When the source is another kind of item the
    // cast gives null and they keep their present values, while the base call has already copied
    // the shared settings.
    if (const auto* o = dynamic_cast<const TIL_SigRegrUnicaudal*>(&Outro)) {
        IncluiDescricao = o->IncluiDescricao;
        IncluiColunaResultado = o->IncluiColunaResultado;
        MostraJustificativas = o->MostraJustificativas;
    }
}

// Each current value is passed as the default, so a key absent from the section leaves that option
// as it was.
void TIL_SigRegrUnicaudal::LeConfiguracoes() {
    tItemTabelaCalculada::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IncluiDescricao = IniRelatorio->ReadBool(s, QStringLiteral("THID"), IncluiDescricao);
    IncluiColunaResultado = IniRelatorio->ReadBool(s, QStringLiteral("THICR"), IncluiColunaResultado);
    MostraJustificativas = IniRelatorio->ReadBool(s, QStringLiteral("THMJR"), MostraJustificativas);
}

// Uses the same keys as LeConfiguracoes; a key renamed in one of the two methods would no longer
// be found by the other.
void TIL_SigRegrUnicaudal::GravaConfiguracoes() {
    tItemTabelaCalculada::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("THID"), IncluiDescricao);
    IniRelatorio->WriteBool(s, QStringLiteral("THICR"), IncluiColunaResultado);
    IniRelatorio->WriteBool(s, QStringLiteral("THMJR"), MostraJustificativas);
}

// The heading has its own font. A body row mixes the first-column font with the body font, so its
// height comes from the taller of the two; both cases add 100 of clearance.
int32_t TIL_SigRegrUnicaudal::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

// Runs after the base has chosen font, colours and a default alignment, and replaces the alignment
// class alone. Class 1 is centred and 2 is right-aligned: labels, trends and verdicts are centred,
// while t and significance line up on the right in body rows. The headings of columns 1 and 2 keep
// what the base chose.
void TIL_SigRegrUnicaudal::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    if (Coluna == 0 || Coluna >= 3) F.Classe = 1;
    if (Linha > 0 && (Coluna == 1 || Coluna == 2)) F.Classe = 2;
}

// Variable 1 of the system is the dependent one, so regressor i is variable i + 1: for i = 1 the
// label joins the name of variable 2 with "b1". LarguraRotulos comes from CalculaLayout, which
// must have measured all names before a label is built.
QString TIL_SigRegrUnicaudal::RotuloRegressor(int i) const {
    return RotuloAlinhado(Contexto.Estado.Sistema()->NomeDaVariavel(i + 1), QStringLiteral("b") + QString::number(i),
                          LarguraRotulos);
}

void TIL_SigRegrUnicaudal::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    // Cleared ahead of the data check, so a layout that stops there does not leave the test of an
    // earlier model behind for the cells to show.
    Unicaudal = {};
    Comportamentos.clear();
    LarguraRotulos = 0;
    if (AvisaDadosNaoProcessados(false)) return;
    // The base format treats the last printed column as special. With the result column off, five
    // columns are printed and column 4 would take the final-column look meant for the verdict, so
    // the flag follows the option.
    UsaFormatoColunaFinal = IncluiColunaResultado;
    const TSistema* s = SistemaPronto();
    const int k = s->NumeroDeVariaveis;
    const TGridOrvanDados& g = Contexto.Planilha;
    // The max guards a system with no variables: k - 1 would be -1 and turn into a huge size_t.
    // With k = 1 both vectors are empty and the loop does not run.
    Comportamentos.assign(size_t(std::max(k - 1, 0)), 0);
    std::vector<int> tendencias(size_t(std::max(k - 1, 0)), 0);
    // For k = 3 the loop visits regressors 1 and 2, reads variables 2 and 3 and fills places 0 and
    // 1 of both vectors.
    for (int i = 1; i < k; ++i) {
        // Measured with the coefficient name and some spare characters, so that the longest name
        // still leaves a gap before its "b" number.
        LarguraRotulos =
            std::max(LarguraRotulos, Largura(s->NomeDaVariavel(i + 1) + QStringLiteral("  b__") + QString::number(i),
                                             FormatoCelulaInicial));
        // Two separate sources: this is how the variable behaves in the model, while the trend
        // read next is what was set on the spreadsheet variable.
        Comportamentos[size_t(i - 1)] = TendenciaDaVariavel(Contexto, s->ColunaDaVariavel(i + 1));
        const TVariavel* var = g.VariavelDaColuna(s->ColunaDaVariavel(i + 1));
        // A column without a variable counts as 0, the code for a trend not informed.
        tendencias[size_t(i - 1)] = var ? var->Comportamento : 0;
    }
    // Both vectors must be complete here, because the test weighs the sign of t against the trend
    // and the behaviour. The level is the active stru criterion, the same one EscreveConteudo
    // prints.
    Unicaudal = SignificanciaUnicaudal(*s, tendencias, Comportamentos, Estado().CriteriosAtivos.stru);
    // Column order must match TextoCelula. The last three columns take the wider of a sample body
    // text and one part of the heading; the full heading is longer than that part and is expected
    // to wrap. The underscores add side room.
    LargurasColunas = {Largura(QStringLiteral("__"), FormatoCelulaInicial) + LarguraRotulos,
                       Largura(QStringLiteral("_t calculado_"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_Significância_"), FormatoCelulaCabecalho),
                       std::max(Largura(QStringLiteral("_Não informada."), FormatoDoCorpo),
                                Largura(QStringLiteral("_esperada para_"), FormatoCelulaCabecalho)),
                       std::max(Largura(QStringLiteral("_não identificada_"), FormatoDoCorpo),
                                Largura(QStringLiteral("_Comportamento_"), FormatoCelulaCabecalho)),
                       std::max(Largura(QStringLiteral("_Inconclusivo (3)_.."), FormatoDoCorpo),
                                Largura(QStringLiteral("_Hipótese de_"), FormatoCelulaCabecalho))};
}

void TIL_SigRegrUnicaudal::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {QStringLiteral("Variável e Coeficiente"),
                                             QStringLiteral("t Calculado"),
                                             QStringLiteral("Significância"),
                                             QStringLiteral("Tendência esperada para a variável"),
                                             QStringLiteral("Comportamento da variável no modelo"),
                                             QStringLiteral("Hipótese alternativa")};
        // A column outside 0 to 5 leaves the text empty instead of reading past the array.
        if (Coluna >= 0 && Coluna < 6) Texto = cabecalhos[Coluna];
        return;
    }
    // Also covers an emptied result: after a layout that stopped early, body rows come out blank.
    if (Linha >= int(Unicaudal.Regressores.size())) return;
    const tUnicaudal::tRegressor& r = Unicaudal.Regressores[size_t(Linha)];
    switch (Coluna) {
    case 0: Texto = RotuloRegressor(Linha); break;
    // A failed t goes through Invalido() here and not in the other columns of the row, which use
    // the plain text.
    case 1: Texto = r.tFalhou ? Invalido() : FormataSignificativos(4, r.t, MarcasDeExpoente()); break;
    case 2:
        // The failed t is counted once, in its own column.
        Texto = r.tFalhou   ? TextoValorInvalido
                : r.pFalhou ? Invalido()
                            : FormataSignificativos(2, r.p, MarcasDeExpoente()) + QStringLiteral("% ");
        break;
    case 3: Texto = nomeDaTendencia(r.tendencia, true); break;
    // Row 1 is regressor 1, stored at place 0. The heading row has returned already, so the index
    // cannot be negative.
    case 4: Texto = nomeDaTendencia(Comportamentos[size_t(Linha - 1)], false); break;
    case 5:
        // The failure is counted once, where the value failed.
        if (Unicaudal.TCriticoFalhou || r.tFalhou) {
            Texto = TextoValorInvalido;
            break;
        }
        Texto = QString::fromLatin1(NomesDosVereditos[r.veredito]) + QLatin1Char(' ');
        // Motivos turns the reason into its running number. The marks around it are consumed by
        // MarcacaoDeCelula: an accepted verdict with number 3 reads "Aceita (¯¨3¬)" here and is
        // shown as "Aceita (3)" with the 3 raised. The number is left out when no justifications
        // will be listed below the table.
        if (IncluirComentarios && MostraJustificativas)
            Texto += QStringLiteral("(¯¨") + QString::number(Unicaudal.Motivos[r.motivo]) + QStringLiteral("¬)");
        break;
    }
}

void TIL_SigRegrUnicaudal::EscreveConteudo(int Argumento) {
    // The loop further down appends to this list, so without clearing it a second writing would
    // repeat the figures of the first.
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    // The same data check stops CalculaLayout. Past this point the code relies on Unicaudal having
    // an entry for each regressor.
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const int k = s->NumeroDeVariaveis;
    const bool tcFalhou = Unicaudal.TCriticoFalhou;

    VaiParaAntesDaTabela();
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("Teste unicaudal - significância "));
    EscreveValor(Destaque1, PercentualCurto(Estado().CriteriosAtivos.stru) + QLatin1Char('%'));
    if (Estado().CriteriosAtivos.ntru) {
        Editor->Escreve(QStringLiteral(". Nível de significância se enquadra em "));
        EscreveNomeDaNorma(Destaque3);
    }
    Editor->Escreve(QStringLiteral(". \r"));
    Editor->Escreve(QStringLiteral("Coeficiente t de Student: t crítico = "));
    EscreveValor(Destaque1, tcFalhou ? Invalido() : RealParaTextoFixo(4, Unicaudal.TCritico));
    Editor->Escreve(QStringLiteral(" \r"));
    Editor->DefineEspacoDepois(0);
    // A failed critical value is recorded as NAN, so it cannot be taken for a real number such as
    // zero.
    Anota(QStringLiteral("tc"), tcFalhou ? NAN : Unicaudal.TCritico);

    // A model with just one variable has no regressor to test; it gets a sentence in place of the
    // table, figures and comments.
    if (k > 1) {
        AplicaFonteCorpo(false);
        if (IncluiDescricao) {
            AplicaFonteCorpo(true);
            Editor->DefineEspacoAntes(0);
            Editor->DefineEspacoDepois(85);
            EscreveTexto(QStringLiteral("Aceita-se a hipótese alternativa (ß>0 ou ß<0 dependendo do comportamento da "
                                        "variável) quando |t calculado| é maior que t crítico. \r"));
            EscreveTexto(QStringLiteral("Se |t calculado| for menor que t crítico, é provável que a variável "
                                        "correspondente não seja importante para o modelo. \r"));
            Editor->Escreve(QStringLiteral(
                "É esperado que os comportamentos das variáveis independentes correspondam às tendências esperadas de "
                "cada variável em relação à variável dependente. \rO sinal de t calculado deve ser positivo quando a "
                "relação entre a variável dependente e independente for direta (proporcional) e negativo quando a "
                "relação for inversa. \r"));
            Editor->Escreve(QStringLiteral("Variáveis que têm o teste de hipótese alternativa aceito têm alta "
                                           "probabilidade de serem importantes para o modelo. \r"));
            Editor->DefineEspacoDepois(0);
        }
        LiberaQuebraParagrafo();
        // Rows run from 0 to k - 1 inclusive: for k = 4, the heading and three regressors. The
        // verdict is the last column, so printing five columns instead of six is enough to drop
        // it.
        EscreveTabela(Codigo + QLatin1Char('0'), nullptr, nullptr, k - 1, 0, IncluiColunaResultado ? 6 : 5);
        LiberaQuebraParagrafo();
        // Writing the table moved the cursor to the table's own bookmark; this returns to the
        // content for the paragraph that follows.
        Editor->VaiParaMarcador(Codigo + SufixoConteudo);
        Editor->Escreve(QStringLiteral(" \r"));

        // The figures are recorded from the stored test and not from the cells, so they do not
        // depend on whether the result column is printed.
        for (int i = 1; i < k; ++i) {
            const tUnicaudal::tRegressor& r = Unicaudal.Regressores[size_t(i)];
            Anota(NomeComIndice("t", i), r.tFalhou ? NAN : r.t);
            // The significance is derived from t, so a failed t voids it even if pFalhou is not
            // set.
            Anota(NomeComIndice("significancia", i), r.tFalhou || r.pFalhou ? NAN : r.p);
            figuras_.push_back({NomeComIndice("tendencia", i), {}, QStringList{nomeDaTendencia(r.tendencia, true)}});
            figuras_.push_back({NomeComIndice("comportamento", i),
                                {},
                                QStringList{nomeDaTendencia(Comportamentos[size_t(i - 1)], false)}});
            // Without a critical value no verdict exists for any regressor, so the figure is left
            // out altogether; a failed t alone still gives an entry, with the text "invalido".
            if (!tcFalhou)
                figuras_.push_back({NomeComIndice("veredito", i),
                                    {},
                                    QStringList{r.tFalhou ? QStringLiteral("invalido")
                                                          : QString::fromLatin1(NomesDosVereditos[r.veredito])}});
        }
        Anota(QStringLiteral("aceitas"), Unicaudal.Aceitas);
        Anota(QStringLiteral("rejeitadas"), Unicaudal.Rejeitadas);
        Anota(QStringLiteral("inconclusivas"), Unicaudal.Inconclusivas);
        escreveComentarios();
    } else {
        Editor->Escreve(QStringLiteral("Não existem variáveis independentes no modelo selecionado. \r"));
    }
    // Comes last, when the table and the texts that may contain invalid values have been written.
    EscreveAvisoValoresInvalidos();
}

// Editor counterpart of the raised number in the verdict cell. The size is increased by 2 to keep
// the raised digit legible, and both size and position are put back before the closing parenthesis
// so that the justification text is not affected.
void TIL_SigRegrUnicaudal::EscreveNumeroJustificativa(int Numero) {
    Editor->Escreve(QStringLiteral("("));
    const int tamanho = Editor->TamanhoFonte();
    Editor->DefineTamanhoFonte(tamanho + 2);
    Editor->DefineSobrescrito(true);
    Editor->Escreve(QString::number(Numero));
    Editor->DefineSobrescrito(false);
    Editor->DefineTamanhoFonte(tamanho);
    Editor->Escreve(QStringLiteral(") "));
}

// Goes from the printed number back to its reason. If Motivos holds 2 for MotivoTAbaixo, Numero 2
// writes the text about t below the critical value. A number that no reason holds leaves motivo at
// -1 and nothing is written.
void TIL_SigRegrUnicaudal::EscreveJustificativa(int Numero) {
    int motivo = -1;
    for (int m = 0; m < tUnicaudal::NumeroDeMotivos; ++m)
        if (Unicaudal.Motivos[m] == Numero) motivo = m;
    switch (motivo) {
    case tUnicaudal::MotivoAceita:
        Editor->Escreve(
            QStringLiteral("Este resultado só pode ser considerado se a tendência esperada para a variável, "
                           "informada pelo avaliador, estiver correta. \r"));
        break;
    case tUnicaudal::MotivoTAbaixo:
        Editor->Escreve(QStringLiteral("Quando |tcalculado| < tcrítico, rejeita-se a hipótese alternativa. Há alta "
                                       "probabilidade da variável não ser importante no modelo. \r"));
        break;
    case tUnicaudal::MotivoSemTendencia:
        Editor->Escreve(QStringLiteral(
            "A tendência esperada para a variável em relação à variável dependente não foi informada. O sinal de t "
            "calculado corresponde ao comportamento da variável no modelo, sendo possível a aceitação da hipótese "
            "alternativa se a tendência da variável corresponder ao seu comportamento no modelo. \r"));
        break;
    case tUnicaudal::MotivoSinalTrocado:
        Editor->Escreve(
            QStringLiteral("Sinal de t calculado não corresponde ao comportamento da variável no modelo. \r"));
        break;
    case tUnicaudal::MotivoTendenciaDiferente:
        Editor->Escreve(QStringLiteral(
            "A tendência esperada para a variável em relação à variável dependente não corresponde ao seu "
            "comportamento no modelo. Este resultado só pode ser considerado se a tendência informada pelo avaliador "
            "estiver correta.\r"));
        break;
    case tUnicaudal::MotivoSemComportamento:
        Editor->Escreve(QStringLiteral("Não foi possível identificar o comportamento da variável em relação à variável "
                                       "dependente. O modelo deve ser revisto. \r"));
        break;
    default: break;
    }
}

// The option for comments governs the numbered justifications alone; the notice about
// contradictory signs and the summary are written either way.
void TIL_SigRegrUnicaudal::escreveComentarios() {
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    if (IncluirComentarios && !EscritaCancelada()) {
        Editor->DefineEspacoDepois(85);
        tRegistroFonte negrito = FormatoComentarios;
        negrito.Estilo |= 1;
        // Hanging indent: the width of the parentheses, the space and one bold digit moves the
        // paragraph right, and the same width negated brings its first line back, so wrapped lines
        // start beneath the text and not beneath the number.
        const int recuo = Largura(QStringLiteral("() "), FormatoComentarios) + Largura(QStringLiteral("3"), negrito);
        Editor->DefineRecuos(recuo, -recuo);
        // The numbers appear in the verdict column; with that column or the numbers switched off,
        // the list would have nothing referring to it.
        if (IncluiColunaResultado && MostraJustificativas)
            for (int j = 1; j <= Unicaudal.NumeroJustificativas; ++j) {
                EscreveNumeroJustificativa(j);
                EscreveJustificativa(j);
            }
        // Back to zero so that the notice and summary are not indented like the list.
        Editor->DefineRecuos(0, 0);
    }
    // Either flag is enough for the notice. The sentence is assembled from parts, with "ou"
    // joining the two descriptions when both occur, and ends in one shared list of likely causes.
    const bool negativoProporcional = Unicaudal.TNegativoProporcional, positivoInverso = Unicaudal.TPositivoInverso;
    if (negativoProporcional || positivoInverso) {
        QString t = QStringLiteral("A ocorrência de ");
        if (negativoProporcional)
            t += QStringLiteral("t calculado negativo em variáveis com comportamento proporcional à variável "
                                "dependente ");
        if (negativoProporcional && positivoInverso) t += QStringLiteral("ou ");
        if (positivoInverso) t += QStringLiteral("t calculado positivo em variáveis com comportamento inverso ");
        t += QStringLiteral(
            "pode decorrer de multicolinearidade, inconsistências nos dados ou dados insuficientes na amostra. \r");
        Editor->Escreve(t);
    }
    escreveResumo();
    Editor->DefineEspacoDepois(0);
}

// Which of the three counts are above zero selects one of seven sentences; singular and plural are
// chosen inside each. With A = 2, R = 1 and I = 0, the text says that 2 important variables were
// found and ends with the singular form for the unimportant one. If all three are zero, t stays
// empty.
void TIL_SigRegrUnicaudal::escreveResumo() {
    const int R = Unicaudal.Rejeitadas, A = Unicaudal.Aceitas, I = Unicaudal.Inconclusivas;
    QString uma;
    TextoUma(false, uma);
    const auto n = [](int v) { return QString::number(v); };
    // Built ahead because more than one branch uses them. Their plural form would also accept a
    // zero, but the branches that insert them require the count to be above zero.
    const QString indefinidas =
        I == 1 ? uma + QStringLiteral(" variável da qual ") : n(I) + QStringLiteral(" variáveis das quais ");
    const QString naoImportantes =
        R == 1 ? QStringLiteral("Foi encontrada uma variável que não é importante ")
               : QStringLiteral("Foram encontradas ") + n(R) + QStringLiteral(" variáveis que não são importantes ");
    QString t;
    if (R == 0 && I == 0 && A > 0) {
        t = A == 1 ? QStringLiteral("A variável independente foi considerada importante para o modelo \r")
                   : QStringLiteral("Todas as variáveis independentes foram consideradas importantes para o modelo \r");
    } else if (R == 0 && I > 0 && A == 0) {
        t = I == 1 ? QStringLiteral("Foi encontrada uma variável da qual não é possível concluir sua importância no "
                                    "modelo. \r")
                   : QStringLiteral("Foram encontradas ") + n(I) +
                         QStringLiteral(" variáveis das quais não é possível concluir sua importância no modelo. \r");
    } else if (R == 0 && I > 0 && A > 0) {
        t = (A == 1 ? QStringLiteral("Foi encontrada uma variável que é importante para o modelo e ")
                    : QStringLiteral("Foram encontradas ") + n(A) +
                          QStringLiteral(" variáveis que são importantes no modelo e ")) +
            indefinidas + QStringLiteral("não é possível concluir sua importância. \r");
    } else if (R > 0 && I == 0 && A == 0) {
        t = naoImportantes + QStringLiteral("para o modelo. \r");
    } else if (R > 0 && I > 0 && A == 0) {
        t = naoImportantes + QStringLiteral("para o modelo e ") + indefinidas +
            QStringLiteral("não é possível concluir sua importância. \r");
    } else if (R > 0 && I == 0 && A > 0) {
        t = (A == 1 ? QStringLiteral("Foi encontrada uma variável que é importante para o modelo e ")
                    : QStringLiteral("Foram encontradas ") + n(A) +
                          QStringLiteral(" variáveis que são importantes para o modelo e ")) +
            (R == 1 ? uma + QStringLiteral(" variável que não é importante. \r")
                    : n(R) + QStringLiteral(" variáveis que não são importantes. \r"));
    } else if (R > 0 && I > 0 && A > 0) {
        t = (A == 1 ? QStringLiteral("Foi encontrada uma variável importante para o modelo e ")
                    : QStringLiteral("Foram encontradas ") + n(A) +
                          QStringLiteral(" variáveis importantes para o modelo e ")) +
            (R == 1 ? uma + QStringLiteral(" variável que não é importante. ")
                    : n(R) + QStringLiteral(" variáveis que não são importantes. ")) +
            QStringLiteral("Não foi possível determinar a importância no modelo de ") +
            (I == 1 ? uma + QStringLiteral(" variável. \r") : n(I) + QStringLiteral(" variáveis. \r"));
    }
    Editor->Escreve(t);
    // Added after any summary that reports rejected variables. The standard is named just when
    // ntru is active; otherwise the sentence closes directly with the full stop.
    if (R > 0) {
        Editor->Escreve(QStringLiteral("As variáveis que não são importantes para o modelo impactam pouco o resultado "
                                       "dos cálculos"));
        if (Estado().CriteriosAtivos.ntru) {
            Editor->Escreve(QStringLiteral(" para o nível de significância definido em "));
            EscreveNomeDaNorma(false);
        }
        Editor->Escreve(QStringLiteral(". \r"));
    }
}
