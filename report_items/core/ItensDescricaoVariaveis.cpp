/*
 * Writes the report text on the sheet's variables in two forms, one for the inferential mode and
 * one for the descriptive mode. The base class keeps the options, saves and restores them, and
 * describes a variable by its kind; the derived classes decide what counts as used and in which
 * order the lists come. Each EscreveConteudo first rebuilds the system's status list with
 * LevantaStatusDasVariaveis, then writes the dependent variable and the lists of used and unused
 * ones from it. In the inferential form CalculaLayout must run before the write, because it fills
 * Comportamento, which the entries and figures read. Spacing and indents are set on the shared
 * Editor and stay in force, so the methods put them back to 0 when done.
 */
#include "report_items/core/ItensDescricaoVariaveis.h"

#include "base/core/Conversoes.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/QVSistema.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

namespace {

// The match with the standard formula is exact: an equation that differs from it, even by a blank,
// is treated as an ordinary equation. A null variable gives false, so callers may pass the result
// of Variavel unchecked.
bool ehValorHomogeneizado(const TVariavel* v) {
    return v && v->Tipo == tvEquacao && v->Equacao == FormulaValorHomogeneizadoPadrao;
}

} // namespace

TIL_DescricaoVariaveis::TIL_DescricaoVariaveis(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo,
                                               uint8_t Categoria, uint8_t Modos)
    : tItemTexto(Contexto, Titulo, Tipo, Categoria, Modos) {}

void TIL_DescricaoVariaveis::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    // Both modes derive from this base, so the options also pass between an inferential and a
    // descriptive item. An item of an unrelated type fails the cast and leaves these options as
    // they were.
    if (const auto* o = dynamic_cast<const TIL_DescricaoVariaveis*>(&Outro)) {
        NomesNaEquacao = o->NomesNaEquacao;
        NomesNasListas = o->NomesNasListas;
        IncluiNaoUsadas = o->IncluiNaoUsadas;
        DescreveAvaliar = o->DescreveAvaliar;
        DescreveVariaveis = o->DescreveVariaveis;
        NaoUsadasAntes = o->NaoUsadasAntes;
        Comportamentos = o->Comportamentos;
    }
}

void TIL_DescricaoVariaveis::LeConfiguracoes() {
    tItemTexto::LeConfiguracoes();
    const QString s = Secao();
    // Without a section name or an open report ini the options keep their current values. The
    // defaults passed below equal the member initialisers in the header, so a missing key reads as
    // the value of a new item; change the two together.
    if (s.isEmpty() || !IniRelatorio) return;
    IncluiNaoUsadas = IniRelatorio->ReadBool(s, QStringLiteral("MVNU"), true);
    NomesNaEquacao = IniRelatorio->ReadBool(s, QStringLiteral("MVNDE"), true);
    NomesNasListas = IniRelatorio->ReadBool(s, QStringLiteral("MVNDV"), true);
    DescreveVariaveis = IniRelatorio->ReadBool(s, QStringLiteral("MDVV"), true);
    DescreveAvaliar = IniRelatorio->ReadBool(s, QStringLiteral("MDVA"), true);
    NaoUsadasAntes = IniRelatorio->ReadBool(s, QStringLiteral("MDMVD"), false);
    Comportamentos = IniRelatorio->ReadBool(s, QStringLiteral("MDMTV"), true);
}

void TIL_DescricaoVariaveis::GravaConfiguracoes() {
    tItemTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    // The keys must stay the same as those in LeConfiguracoes, or a saved option would come back
    // as its default.
    IniRelatorio->WriteBool(s, QStringLiteral("MVNU"), IncluiNaoUsadas);
    IniRelatorio->WriteBool(s, QStringLiteral("MVNDE"), NomesNaEquacao);
    IniRelatorio->WriteBool(s, QStringLiteral("MVNDV"), NomesNasListas);
    IniRelatorio->WriteBool(s, QStringLiteral("MDVV"), DescreveVariaveis);
    IniRelatorio->WriteBool(s, QStringLiteral("MDVA"), DescreveAvaliar);
    IniRelatorio->WriteBool(s, QStringLiteral("MDMVD"), NaoUsadasAntes);
    IniRelatorio->WriteBool(s, QStringLiteral("MDMTV"), Comportamentos);
}

// The result is tested for null wherever it is used, so a column without a variable yields an
// entry with its name but no description or kind.
const TVariavel* TIL_DescricaoVariaveis::Variavel(int Coluna) const {
    return Contexto.Planilha.VariavelDaColuna(Coluna);
}

// Passes NomesNasListas on to EscreveValor, so one option governs the names in the lists and the
// name of the value to appraise.
void TIL_DescricaoVariaveis::Nome(const QString& Texto) { EscreveValor(NomesNasListas, Texto); }

// Writes nothing without an editor, without a variable, with comments switched off or after a
// cancelled write. It leaves the comment font active; the entry writers go back to the body font
// after the call.
void TIL_DescricaoVariaveis::DescreveTipoDaVariavel(const TVariavel* v, int Coluna) {
    if (!Editor || !v || !IncluirComentarios || EscritaCancelada()) return;
    AplicaFonteComentarios(true);
    Editor->DefineEspacoAntes(46);
    // Ends the paragraph and then drops the space before to 0, so the 46 set above separates just
    // the first paragraph from the text over it and the rest follow closely.
    const auto paragrafo = [this](const QString& t) {
        Editor->Escreve(t + QLatin1Char('\r'));
        Editor->DefineEspacoAntes(0);
    };
    switch (v->Tipo) {
    case tvNumerica: paragrafo(QStringLiteral("Variável numérica ")); break;
    case tvQualitativa:
        paragrafo(QStringLiteral("Variável qualitativa "));
        paragrafo(QStringLiteral("Opções desta variável: "));
        for (const tItemTabelado& o : v->Opcoes) {
            QString valor;
            // The option's value is shown with the number of decimals chosen for the report, not
            // with the precision it is stored in.
            RealParaTextoMascara(false, Estado().OpcoesRelatorio.NumDecimais, valor, o.Valor);
            paragrafo(QStringLiteral("•  ") + o.Texto + QStringLiteral(" = ") + valor + QStringLiteral("; "));
        }
        break;
    case tvDicotomica:
        paragrafo(QStringLiteral("Variável dicotômica "));
        paragrafo(QStringLiteral("Opções desta variável: "));
        // The value follows from the position in the list: the first option is 1 and the second 0,
        // whatever their Valor holds. The size tests let a variable with fewer than two options
        // print an empty name instead of indexing past the end.
        paragrafo(QStringLiteral("•  ") + (v->Opcoes.size() > 0 ? v->Opcoes[0].Texto : QString()) +
                  QStringLiteral(" = 1 (Verdadeiro) "));
        paragrafo(QStringLiteral("•  ") + (v->Opcoes.size() > 1 ? v->Opcoes[1].Texto : QString()) +
                  QStringLiteral(" = 0 (Falso) "));
        break;
    case tvEquacao:
        if (!v->Usada) paragrafo(QStringLiteral("  (variável não usada nos cálculos) "));
        // The standard formula is explained in words; other equations are printed below as name =
        // equation.
        if (v->Equacao == FormulaValorHomogeneizadoPadrao) {
            paragrafo(QStringLiteral("Valor homogeneizado = produto de todas as variáveis e todos os fatores de "
                                     "homogeneização marcados como \"em uso\"  na planilha. "));
        } else {
            // The homogenisation factor mark has a meaning in the descriptive mode alone, so it is
            // left out in the inferential one.
            paragrafo(QStringLiteral("Variável calculada (equação) ") +
                      (Modo == ModalidadeDescritiva && v->FatorDeHomogeneizacao
                           ? QStringLiteral("  ( fator de homogeneização ) ")
                           : QString()));
            paragrafo(v->Nome + QStringLiteral(" = ") + v->Equacao + QLatin1Char(' '));
        }
        break;
    case tvData:
        // Format 2 counts in months, the others in days. The format is capped at 2 before the cast
        // to tTipoData, so a larger stored number never reaches DataParaTexto.
        paragrafo(QStringLiteral("Variável tipo data. Equivale ao número de ") +
                  (v->FormatoDaData == 2 ? QStringLiteral("meses") : QStringLiteral("dias")) +
                  QStringLiteral(" contados a partir de ") +
                  DataParaTexto(tTipoData(std::min<int>(v->FormatoDaData, 2)), v->DataDeReferencia) +
                  QStringLiteral(" até a data na planilha. "));
        // In the descriptive mode a date enters the homogenised value when it is both a factor and
        // marked as used; if either is missing, the text says it was not computed.
        if (Modo == ModalidadeDescritiva)
            paragrafo(v->FatorDeHomogeneizacao && v->Usada
                          ? QStringLiteral("Valor foi computado na homogeneização. ")
                          : QStringLiteral("Valor não foi computado no cálculo do valor homogeneizado. "));
        break;
    case tvTexto:
        paragrafo(QStringLiteral("Variável contendo texto. "));
        paragrafo(QStringLiteral("Não é usada nos cálculos. Tem o objetivo de registrar informações do elemento "
                                 "da amostra. "));
        break;
    }
    (void)Coluna;
    // Needed when the switch wrote no paragraph: the 46 would otherwise still be in force for the
    // text that follows.
    Editor->DefineEspacoAntes(0);
}

// ---------------------------------------------------------------------------------------------------------------
// Inferential mode

TIL_DescricaoVariaveisI::TIL_DescricaoVariaveisI(tContextoDosItens& Contexto)
    : TIL_DescricaoVariaveis(Contexto, QStringLiteral("Descrição das variáveis"), 5, CategoriaTexto, ModosI) {
    // The article agrees with the title's first noun: "a" for "Descrição" here, "o" for "Valor" in
    // the descriptive item.
    Artigo = QStringLiteral("a");
    Causas = CausaTransformacoes;
}

void TIL_DescricaoVariaveisI::CalculaLayout() {
    TIL_DescricaoVariaveis::CalculaLayout();
    // Reset before the early return, so that unprocessed data leaves 0 (not determined) everywhere
    // and not the trends of an earlier model. The index is the model position, which makes 200 the
    // last one held; readers test the size before indexing.
    Comportamento.assign(201, 0);
    if (AvisaDadosNaoProcessados(false)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const int k = s->NumeroDeVariaveis;
    // Starts at 2 because position 1 is the dependent variable, whose trend against itself says
    // nothing.
    for (int j = 2; j <= k && j < int(Comportamento.size()); ++j)
        Comportamento[size_t(j)] = uint8_t(TendenciaDaVariavel(Contexto, s->ColunaDaVariavel(j)));
}

// Writes the name at the margin and, indented below it, the behaviour, the user's description and
// the kind, as far as the options ask for them. ComComportamento is false for the unused
// variables.
void TIL_DescricaoVariaveisI::escreveEntrada(const tStatusVar& st, bool ComComportamento) {
    if (!Editor || EscritaCancelada()) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const TVariavel* v = Variavel(st.Coluna);
    // The width of the bullet in the body font, so that the paragraphs below line up with the name
    // and not with the bullet.
    const int recuo = LarguraTextoTwips(QStringLiteral("• "), FormatoDoCorpo);
    AplicaFonteCorpo(true);
    Editor->DefineRecuos(0, 0);
    Editor->Escreve(QStringLiteral("• "));
    Nome(st.Nome);
    Editor->Escreve(QStringLiteral(" \r"));
    Editor->DefineRecuos(recuo, 0);
    // The model position of a variable in the model; one that is only named by an equation of the model has
    // none, and no behaviour of its own to state.
    int posicao = 0;
    // Turns the sheet column into a model position, since Comportamento is indexed by the latter.
    // If column 7 is the variable at position 3, posicao becomes 3 and the trend is read from
    // Comportamento[3]. It stays 0 when the column is not among the independent ones, and the
    // behaviour is then skipped.
    for (int j = 2; j <= s->NumeroDeVariaveis; ++j)
        if (s->ColunaDaVariavel(j) == st.Coluna) posicao = j;
    if (Comportamentos && ComComportamento && posicao > 0) {
        const int b = posicao < int(Comportamento.size()) ? Comportamento[size_t(posicao)] : 0;
        // The user's expectation uses the same codes as the trend, 1 proportional and 2 inverse;
        // another value means that none was stated, and the text then gives the trend without a
        // verdict. For example, b = 2 with esperado = 1 writes "inversamente" and "ao contrário do
        // que era esperado", while b = 2 with esperado = 2 ends in "conforme esperado".
        const int esperado = v ? v->Comportamento : 0;
        Editor->DefineEspacoAntes(57);
        Editor->DefineEspacoDepois(57);
        if (b == 0)
            Editor->Escreve(
                QStringLiteral("Não foi possível determinar a tendência desta variável em relação à variável "
                               "dependente. "));
        else if (esperado == 1 || esperado == 2)
            Editor->Escreve((b == 1 ? QStringLiteral("Neste modelo, esta variável se comporta proporcionalmente à "
                                                     "variável dependente")
                                    : QStringLiteral("Neste modelo, esta variável se comporta inversamente à "
                                                     "variável dependente")) +
                            (b == esperado ? QStringLiteral(", conforme esperado. ")
                                           : QStringLiteral(", ao contrário do que era esperado. ")));
        else
            Editor->Escreve(QStringLiteral("Neste modelo, esta variável se comporta ") +
                            (b == 1 ? QStringLiteral("proporcionalmente") : QStringLiteral("inversamente")) +
                            QStringLiteral(" à variável dependente. "));
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineEspacoAntes(0);
        Editor->DefineEspacoDepois(0);
    }
    if (DescreveVariaveis && v && !v->Descricao.isEmpty()) {
        Editor->DefineEspacoDepois(0);
        // The carriage return is the paragraph mark in this text, so the line feeds are removed: a
        // break stored as CR LF then gives one paragraph end.
        EscreveTexto(QString(v->Descricao).remove(QLatin1Char('\n')) + QStringLiteral(" \r"));
    }
    if (IncluirComentarios) {
        DescreveTipoDaVariavel(v, st.Coluna);
        // Such a variable is listed among the independent ones although it has no position of its
        // own in the model, so the reader is told why it appears there.
        if (!st.NoModelo && st.UsadaEmEquacao) {
            Editor->DefineEspacoAntes(57);
            Editor->Escreve(QStringLiteral("Esta variável não está presente no modelo, mas é usada por variável do "
                                           "tipo equação existente no modelo. \r"));
            Editor->DefineEspacoAntes(0);
        }
    }
    AplicaFonteCorpo(false);
    // The blank line separates entries that may have text below the name; with both options off
    // the names follow one another as a compact list.
    if (DescreveVariaveis || IncluirComentarios) Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineRecuos(0, 0);
}

// Writes either list with one loop. Quantos serves just to choose the singular or plural heading
// (0 takes the plural) and must come from the same test as the filter below, which EscreveConteudo
// repeats when it counts.
void TIL_DescricaoVariaveisI::escreveLista(bool Independentes, int Quantos) {
    const TSistema* s = Contexto.Estado.Sistema();
    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(113);
    if (Independentes)
        Editor->Escreve(Quantos == 1 ? QStringLiteral("Variável independente presente no modelo: \r")
                                     : QStringLiteral("Variáveis independentes presentes no modelo: \r"));
    else
        Editor->Escreve(Quantos == 1 ? QStringLiteral("Variável não usada no modelo: \r")
                                     : QStringLiteral("Variáveis não usadas no modelo: \r"));
    Editor->DefineEspacoDepois(0);
    for (const tStatusVar& st : s->StatusDasVariaveis) {
        if (EscritaCancelada()) return;
        // Column 0 and the dependent variable belong to neither list; the dependent one has its
        // own section above.
        if (st.Coluna == 0 || st.Coluna == s->ColunaDependente) continue;
        const bool independente = st.NoModelo || st.UsadaEmEquacao;
        // A variable named by an equation of the model counts as independent even if it is not in
        // the model itself. The equality picks the used ones when Independentes is true and the
        // others when it is false; the same flag asks for the behaviour, which the unused ones
        // lack.
        if (independente == Independentes) escreveEntrada(st, Independentes);
    }
}

void TIL_DescricaoVariaveisI::EscreveConteudo(int Argumento) {
    // Cleared before the early return, so that a cancelled write or unprocessed data does not
    // leave the figures of an earlier write.
    figuras_.clear();
    TIL_DescricaoVariaveis::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    TSistema* s = Contexto.Estado.Sistema();
    // Must come before the counting loop: the counts here and the lists written later read the
    // same StatusDasVariaveis.
    s->LevantaStatusDasVariaveis();
    int independentes = 0, naoUsadas = 0;
    for (const tStatusVar& st : s->StatusDasVariaveis) {
        if (st.Coluna == 0 || st.Coluna == s->ColunaDependente) continue;
        if (st.NoModelo || st.UsadaEmEquacao)
            ++independentes;
        else
            ++naoUsadas;
    }
    // The figures are named by model position, so the first independent variable is
    // "comportamento_2"; their value is the 0, 1 or 2 set by CalculaLayout.
    for (int j = 2; j <= s->NumeroDeVariaveis && j < int(Comportamento.size()); ++j)
        figuras_.push_back({QStringLiteral("comportamento_") + QString::number(j),
                            {static_cast<long double>(Comportamento[size_t(j)])}});
    figuras_.push_back({QStringLiteral("independentes"), {static_cast<long double>(independentes)}});
    figuras_.push_back({QStringLiteral("nao_usadas"), {static_cast<long double>(naoUsadas)}});

    const int dependente = s->ColunaDependente;
    const TVariavel* v = Variavel(dependente);
    const bool equacao = v && v->Tipo == tvEquacao;
    const bool comTexto = v && !v->Descricao.isEmpty();
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(113);
    Editor->Escreve(QStringLiteral("Variável dependente: \r"));
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("Valor a avaliar: "));
    Editor->DefineAlinhamento(0);
    Editor->DefineEspacoDepois(comTexto ? 57 : 28);
    Nome(s->NomeDaVariavel(1));
    Editor->Escreve(equacao ? QStringLiteral("   (variável equação) ") : QStringLiteral(" "));
    // The line holding the name is still open here, and each path closes it once before going on:
    // after the description, directly when there is neither description nor equation, before an
    // equation without description, or in the final else. Keep that balance when adding a case, or
    // the equation would run into the name or a blank line would appear.
    if (DescreveAvaliar) {
        if (comTexto)
            EscreveTexto(QString(v->Descricao).remove(QLatin1Char('\n')) + QStringLiteral("\r"));
        else if (!equacao)
            Editor->Escreve(QStringLiteral("\r"));
        if (equacao) {
            if (!comTexto) Editor->Escreve(QStringLiteral("\r"));
            EscreveEquacaoDeVariavel(Contexto, Editor, v->Nome, v->Equacao, FormatoDestaques, FormatoDoCorpo,
                                     NomesNaEquacao);
            Editor->DefineEspacoDepois(57);
        }
    } else {
        Editor->Escreve(QStringLiteral("\r"));
    }
    Editor->DefineEspacoDepois(0);
    LiberaQuebraParagrafo();
    Editor->Escreve(QStringLiteral("\r"));

    // Asks for at least one unused variable as well as the option, so that no heading is written
    // over an empty list.
    const bool comNaoUsadas = IncluiNaoUsadas && naoUsadas > 0;
    if (NaoUsadasAntes && comNaoUsadas) {
        escreveLista(false, naoUsadas);
        Editor->Escreve(QStringLiteral("\r"));
    }
    // Written in all cases; NaoUsadasAntes merely decides on which side of it the unused list
    // falls, with a blank line between the two.
    escreveLista(true, independentes);
    if (!NaoUsadasAntes && comNaoUsadas) {
        Editor->Escreve(QStringLiteral("\r"));
        escreveLista(false, naoUsadas);
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Descriptive mode

TIL_DescricaoVariaveisD::TIL_DescricaoVariaveisD(tContextoDosItens& Contexto)
    : TIL_DescricaoVariaveis(Contexto, QStringLiteral("Valor a avaliar e fatores de homogeneização"), 4, CategoriaTexto,
                             ModosD) {
    Artigo = QStringLiteral("o");
    Causas = CausaTransformacoes | CausaSemTexto;
}

// The descriptive entry has no behaviour to state. Its factor mark and description depend on
// DescreveVariaveis, its kind on IncluirComentarios.
void TIL_DescricaoVariaveisD::escreveEntrada(const tStatusVar& st) {
    if (!Editor || EscritaCancelada()) return;
    const TVariavel* v = Variavel(st.Coluna);
    AplicaFonteCorpo(true);
    Editor->DefineRecuos(0, 0);
    Editor->Escreve(QStringLiteral("• "));
    const int recuo = LarguraTextoTwips(QStringLiteral("• "), FormatoDoCorpo);
    Nome(st.Nome);
    Editor->DefineEspacoDepois(46);
    if (DescreveVariaveis) {
        // The mark goes before the paragraph end to stay on the name's line; the indent is set
        // after it, so that it applies to the text below and not to the name.
        if (v && v->FatorDeHomogeneizacao) Editor->Escreve(QStringLiteral("  ( fator de homogeneização ) "));
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineRecuos(recuo, 0);
        if (v && !v->Descricao.isEmpty())
            EscreveTexto(QString(v->Descricao).remove(QLatin1Char('\n')) + QStringLiteral(" \r"));
    } else {
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineRecuos(recuo, 0);
    }
    Editor->DefineEspacoDepois(0);
    if (IncluirComentarios) DescreveTipoDaVariavel(v, st.Coluna);
    AplicaFonteCorpo(false);
    if (DescreveVariaveis || IncluirComentarios) Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineRecuos(0, 0);
}

namespace {

// Whether a status entry counts as used for the value to appraise v: named in its equation, marked used for
// the homogenised value, never for a plain variable.
bool usadaPara(const TVariavel* v, const tStatusVar& st) {
    if (!v || v->Tipo != tvEquacao) return false;
    // The standard formula stands for the product of whatever is marked as in use, so the mark on
    // the sheet decides here and not the text of the equation.
    if (ehValorHomogeneizado(v)) return st.Usada != 0;
    // The brackets are part of the search, so that a name does not match inside a longer one:
    // "Area" is found in "[area] * 2" but not in "[Area total] * 2".
    return v->Equacao.contains(QLatin1Char('[') + st.Nome + QLatin1Char(']'), Qt::CaseInsensitive);
}

} // namespace

void TIL_DescricaoVariaveisD::escreveEmUso() {
    const TSistema* s = Contexto.Estado.Sistema();
    const TVariavel* v = Variavel(s->ColunaDependente);
    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(68);
    Editor->Escreve(QStringLiteral("Variáveis e coeficientes de homogeneização usadas nos cálculos: \r"));
    Editor->DefineEspacoDepois(0);
    AplicaFonteCorpo(true);
    // For a plain variable usadaPara is false for all entries, so the loop would leave the heading
    // with nothing under it; a sentence naming the single variable used takes its place.
    if (!v || v->Tipo != tvEquacao) {
        Editor->Escreve(QStringLiteral("A única variável usada nos cálculos é a variável a avaliar ["));
        Nome(s->NomeDaVariavel(1));
        Editor->Escreve(QStringLiteral("]. \r"));
        return;
    }
    for (const tStatusVar& st : s->StatusDasVariaveis) {
        if (EscritaCancelada()) return;
        if (st.Coluna == 0 || st.Coluna == s->ColunaDependente) continue;
        if (usadaPara(v, st)) escreveEntrada(st);
    }
}

// The complement of escreveEmUso: both skip the same columns and ask usadaPara, so an entry lands
// in one list or the other. When the value to appraise is a plain variable, the remaining
// variables all come here.
void TIL_DescricaoVariaveisD::escreveNaoUsadas() {
    const TSistema* s = Contexto.Estado.Sistema();
    const TVariavel* v = Variavel(s->ColunaDependente);
    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(68);
    Editor->Escreve(QStringLiteral("Variáveis e coeficientes de homogeneização não usadas nos cálculos: \r"));
    Editor->DefineEspacoDepois(0);
    for (const tStatusVar& st : s->StatusDasVariaveis) {
        if (EscritaCancelada()) return;
        if (st.Coluna == 0 || st.Coluna == s->ColunaDependente) continue;
        if (!usadaPara(v, st)) escreveEntrada(st);
    }
}

void TIL_DescricaoVariaveisD::EscreveConteudo(int Argumento) {
    figuras_.clear();
    TIL_DescricaoVariaveis::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    TSistema* s = Contexto.Estado.Sistema();
    s->LevantaStatusDasVariaveis();
    const TVariavel* v = Variavel(s->ColunaDependente);
    // A homogenised value is also an equation, so vh has to be tested before equacao in the
    // choices below.
    const bool vh = ehValorHomogeneizado(v);
    const bool equacao = v && v->Tipo == tvEquacao;
    const bool comTexto = v && !v->Descricao.isEmpty();
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("Valor a avaliar: "));
    Editor->DefineAlinhamento(0);
    Editor->DefineEspacoDepois(comTexto ? 57 : 28);
    Nome(s->NomeDaVariavel(1));
    // A plain variable closes its line at once, while the two equation cases leave it open after
    // the note in brackets; the branches below rely on this.
    if (vh)
        Editor->Escreve(QStringLiteral("  (valor homogeneizado) "));
    else if (equacao)
        Editor->Escreve(QStringLiteral("  (variável equação) "));
    else
        Editor->Escreve(QStringLiteral("\r"));
    if (DescreveAvaliar) {
        Editor->DefineEspacoDepois(57);
        // Without a paragraph end of its own: for an equation the description continues the name's
        // line, and the branch that follows closes it, the homogenised one through the carriage
        // return that opens its sentence.
        if (comTexto) EscreveTexto(QString(v->Descricao).remove(QLatin1Char('\n')));
        if (vh) {
            Editor->DefineEspacoDepois(85);
            Editor->Escreve(QStringLiteral("\rValor homogeneizado é o produto de todas as variáveis e coeficientes "
                                           "de homogeneização em uso na amostra. \r"));
            Editor->DefineEspacoDepois(57);
            EscreveEquacaoDeVariavel(Contexto, Editor, v->Nome, v->Equacao, FormatoDestaques, FormatoDoCorpo,
                                     NomesNaEquacao);
        } else if (equacao) {
            Editor->Escreve(QStringLiteral("\r"));
            EscreveEquacaoDeVariavel(Contexto, Editor, v->Nome, v->Equacao, FormatoDestaques, FormatoDoCorpo,
                                     NomesNaEquacao);
        } else {
            Editor->Escreve(QStringLiteral(" \r"));
        }
    } else if (equacao) {
        Editor->Escreve(QStringLiteral("\r"));
    }
    Editor->DefineEspacoDepois(0);
    LiberaQuebraParagrafo();
    Editor->Escreve(QStringLiteral(" \r"));

    // Uses the same exclusions and the same test as escreveNaoUsadas, so it is true exactly when
    // that list would have an entry, and an empty one gets no heading.
    bool haNaoUsadas = false;
    for (const tStatusVar& st : s->StatusDasVariaveis)
        if (st.Coluna != 0 && st.Coluna != s->ColunaDependente && !usadaPara(v, st)) haNaoUsadas = true;
    const bool comNaoUsadas = IncluiNaoUsadas && haNaoUsadas;
    if (NaoUsadasAntes && comNaoUsadas) {
        escreveNaoUsadas();
        Editor->Escreve(QStringLiteral("\r"));
    }
    escreveEmUso();
    if (!NaoUsadasAntes && comNaoUsadas) {
        Editor->Escreve(QStringLiteral("\r"));
        escreveNaoUsadas();
    }
    EscreveAvisoValoresInvalidos();
}
