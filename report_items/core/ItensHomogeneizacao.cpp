/*
 * Writes two items of a valuation report: the extrapolation of the homogenisation factors, and the
 * equation of the homogenised value. For the first, CalculaLayout reads the sheet once into
 * factor, element and extreme figures, and the tables, comments and Figuras then draw on those
 * stored figures, so it has to run before them. Tabela and LargurasColunas are set just before a
 * table is written, because the cell methods read Tabela to know which table they answer for. The
 * second item works straight from the regression system and keeps only the count of excluded
 * variables. Both items keep their switches in key and member tables shared by reading, writing
 * and copying.
 */
#include "report_items/core/ItensHomogeneizacao.h"

#include "base/core/Conversoes.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/GradeSistema.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <cmath>

namespace {

// The options of an item as a table: key and member, in the order they are read and written.
template <class T> struct tOpcao {
    // Key in the report's ini section. Saved configurations are found by this text, so changing
    // one makes the saved choice read as missing.
    const char* Chave;
    // Pointer to a bool member of T. It holds no value itself and has to be applied to an item, as
    // in Item.*o.Membro.
    bool T::*Membro;
};

// Reads each switch with its present value as the default, so a key missing from the section
// leaves the item as it was. N is deduced from the array, which means a new row in the table is
// picked up without touching a count.
template <class T, size_t N> void leOpcoes(T& Item, const QString& Secao, const tOpcao<T> (&Opcoes)[N]) {
    // An item without a section, or a moment without an open report ini, has nothing to read; the
    // switches stay as they are.
    if (Secao.isEmpty() || !IniRelatorio) return;
    for (const tOpcao<T>& o : Opcoes)
        Item.*o.Membro = IniRelatorio->ReadBool(Secao, QString::fromLatin1(o.Chave), Item.*o.Membro);
}
// Counterpart of leOpcoes over the same table, so a switch listed there is both saved and loaded.
// Without a section or an ini it writes nothing.
template <class T, size_t N> void gravaOpcoes(const T& Item, const QString& Secao, const tOpcao<T> (&Opcoes)[N]) {
    if (Secao.isEmpty() || !IniRelatorio) return;
    for (const tOpcao<T>& o : Opcoes) IniRelatorio->WriteBool(Secao, QString::fromLatin1(o.Chave), Item.*o.Membro);
}
// Copies between two items of the same type without going through the ini, so it needs neither a
// section nor an open file.
template <class T, size_t N> void copiaOpcoes(T& Item, const T& Outro, const tOpcao<T> (&Opcoes)[N]) {
    for (const tOpcao<T>& o : Opcoes) Item.*o.Membro = Outro.*o.Membro;
}

// Switches of the factor item. A switch added to the class takes part in reading, writing and
// copying only once it has a row here.
const tOpcao<TIL_ExtrapolacaoFatores> opcoesFatores[] = {
    {"ECEF", &TIL_ExtrapolacaoFatores::DescricaoDoTeste},     {"EFI", &TIL_ExtrapolacaoFatores::Individuais},
    {"EFIN", &TIL_ExtrapolacaoFatores::IndividuaisNaoUsados}, {"EFG", &TIL_ExtrapolacaoFatores::Conjunto},
    {"EFGN", &TIL_ExtrapolacaoFatores::ConjuntoNaoUsados},    {"EFGL", &TIL_ExtrapolacaoFatores::ApenasExtremos},
    {"EFGA", &TIL_ExtrapolacaoFatores::TodosOsElementos},     {"EFGU", &TIL_ExtrapolacaoFatores::ElementosNaoUsados},
    {"EFOI", &TIL_ExtrapolacaoFatores::ComentaIndividuais},   {"EFOG", &TIL_ExtrapolacaoFatores::ComentaConjunto},
    {"EFOF", &TIL_ExtrapolacaoFatores::ComentaFatores},       {"EFOA", &TIL_ExtrapolacaoFatores::ComentaElementos},
};

// Switches of the equation item. DefineOpcoesPadrao also walks this table and turns every row on,
// so a switch that should start off can't simply be added here.
const tOpcao<TIL_EquacaoHomog> opcoesEquacao[] = {
    {"EHVAD", &TIL_EquacaoHomog::DestacaAvaliar},       {"EHVDE", &TIL_EquacaoHomog::DestacaAvaliarEquacao},
    {"EHVDL", &TIL_EquacaoHomog::DestacaAvaliarTexto},  {"EHOOD", &TIL_EquacaoHomog::DestacaOutras},
    {"EHOVE", &TIL_EquacaoHomog::DestacaOutrasEquacao}, {"EHOVL", &TIL_EquacaoHomog::DestacaOutrasTexto},
    {"EHDVA", &TIL_EquacaoHomog::DescreveAvaliar},      {"EHDVF", &TIL_EquacaoHomog::DescreveOutras},
    {"EHVNH", &TIL_EquacaoHomog::ListaNaoUsadas},       {"EHVNE", &TIL_EquacaoHomog::DescreveNaoUsadas},
};

// Gives the count as it stands in a sentence: 3 becomes "3", while 1 goes to TextoUm, which words
// it according to the report options. Callers still choose singular or plural for the words around
// it.
QString umOuNumero(const tOpcoesRelatorio& Opcoes, int n) {
    if (n != 1) return QString::number(n);
    QString t;
    TextoUm(Opcoes, false, t);
    return t;
}

// A figure that could not be had reads NAN, the mark the probe prints as invalid.
long double figura(long double v) { return std::isfinite(v) ? v : NAN; }

// Builds the dotted key of a figure in a series: "fator", 2 and "menor" give "fator.2.menor".
// Callers pass a one-based index, so the number matches the table row.
QString comIndice(const char* Nome, int i, const char* Campo) {
    return QString::fromLatin1(Nome) + QLatin1Char('.') + QString::number(i) + QLatin1Char('.') +
           QString::fromLatin1(Campo);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Homogenisation-factor extrapolation

TIL_ExtrapolacaoFatores::TIL_ExtrapolacaoFatores(tContextoDosItens& Contexto)
    : tItemTabelaNoTexto(Contexto, QStringLiteral("Extrapolações dos fatores de homogeneização"),
                         TipoExtrapolacaoFatores, CategoriaTabela, ModosD) {
    // Feminine plural article, agreeing with "Extrapolações" in the item's title.
    Artigo = QStringLiteral("as");
    Causas = CausaAmostra | CausaTransformacoes | CausaSemTexto | CausaSignificancias | CausaAvaliando;
    Icone = 1;
}

// Returns 2 when the criterion in force is attributed to the standard and 1 when it is the user's
// own. With free values (nfqqv) npef decides; with limits, one attribution is enough, either of
// the individual limits (niaj) or of the joint ones (nvia).
uint8_t TIL_ExtrapolacaoFatores::SituacaoNaNorma() {
    const tRegCriterios& k = Estado().CriteriosAtivos;
    if (k.nfqqv) return k.npef ? 2 : 1;
    return k.niaj || k.nvia ? 2 : 1;
}

// The base copies what all table items share. The switches follow only if the source is also a
// factor item; for another kind the cast gives null and this item's switches stay.
void TIL_ExtrapolacaoFatores::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaNoTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_ExtrapolacaoFatores*>(&Outro)) copiaOpcoes(*this, *o, opcoesFatores);
}

void TIL_ExtrapolacaoFatores::LeConfiguracoes() {
    tItemTabelaNoTexto::LeConfiguracoes();
    leOpcoes(*this, Secao(), opcoesFatores);
}

void TIL_ExtrapolacaoFatores::GravaConfiguracoes() {
    tItemTabelaNoTexto::GravaConfiguracoes();
    gravaOpcoes(*this, Secao(), opcoesFatores);
}

// Measures "Áp" because it has both an accented capital and a descender, so the height covers a
// full line of text. Body rows are never lower than the header: with 300 for the header and 240
// for the body a row gets 300, and with 360 for the body it gets 360.
int32_t TIL_ExtrapolacaoFatores::AlturaLinha(int Linha) {
    const int32_t cabecalho = AlturaTextoTwips(QStringLiteral("Áp"), FormatoCelulaCabecalho);
    if (Linha == 0) return cabecalho;
    return std::max(cabecalho, AlturaTextoTwips(QStringLiteral("Áp"), FormatoCelulaCorpo));
}

// Row filter of the element table. Row 0 is the header and has to pass, or the table would lose
// its titles; rows outside the list are refused, which also guards the index.
bool TIL_ExtrapolacaoFatores::ElementoEmUso(int Linha) const {
    return Linha == 0 || (Linha >= 1 && Linha <= int(Elementos.size()) && Elementos[size_t(Linha - 1)].EmUso);
}

// Fills all the stored figures from the sheet in three passes: it sorts the factor columns into
// used and not used, multiplies the used ones row by row, then takes extremes and counts over the
// elements in use. Everything is reset first, so the early returns leave an empty but consistent
// state.
void TIL_ExtrapolacaoFatores::CalculaLayout() {
    tItemTabelaNoTexto::CalculaLayout();
    NumeroDeFatores = NumeroDeFatoresUsados = 0;
    Fatores.clear();
    // Every figure belongs to this write: a sample without factors shows none, never an earlier sample's.
    Elementos.clear();
    // Starting marks beyond ordinary products, so the first finite product replaces both. They
    // stay in place when no element is in use, which is why readers have to check
    // ElementosNoConjunto before showing an extreme.
    MenorProduto = 1e308L;
    MaiorProduto = -1e308L;
    AbaixoDoConjunto = AcimaDoConjunto = ElementosNoConjunto = 0;
    TSistema* s = Contexto.Estado.Sistema();
    if (!s || !s->Grade) return;
    const TGradeSistema& g = *s->Grade;
    // Refreshes the per-column status that the loop below reads to tell used factors from the
    // others.
    s->LevantaStatusDasVariaveis();
    const tRegCriterios& k = Estado().CriteriosAtivos;

    std::vector<tVariaveisFatores> usados, outros;
    for (int c = 1; c <= g.UltimaColunaUsada(); ++c) {
        // Only columns that hold a variable marked as a homogenisation factor count; the dependent
        // variable is left out even if it carries the mark.
        if (!g.TemVariavel(c) || !g.FatorDeHomogeneizacao(c) || g.VariavelDependente(c)) continue;
        tVariaveisFatores f;
        f.Nome = g.NomeDaVariavel(c);
        f.Coluna = c;
        // The status list is zero-based while columns start at 1. A column beyond the end of the
        // list keeps the default of Usado instead of reading past it.
        if (c <= int(s->StatusDasVariaveis.size())) {
            const tStatusVar& st = s->StatusDasVariaveis[size_t(c - 1)];
            // A factor counts as used when it enters the calculation directly or through an
            // equation of another variable.
            f.Usado = st.Usada || st.UsadaEmEquacao;
        }
        (f.Usado ? usados : outros).push_back(f);
    }
    // The counts are taken here because usados is moved from further down and its size can't be
    // relied on after that.
    NumeroDeFatores = int32_t(usados.size() + outros.size());
    NumeroDeFatoresUsados = int32_t(usados.size());
    if (NumeroDeFatores == 0) return;

    // A sheet whose last row is negative gives 0 rows, as a negative number turned into size_t
    // would ask for an enormous list.
    const int linhas = std::max(0, g.UltimaLinhaUsada());
    // The elements are the factors used in set: without a used factor there is no product to list or count.
    if (NumeroDeFatoresUsados > 0) Elementos.assign(size_t(linhas), tElementoFatores{});
    for (int r = 1; r <= int(Elementos.size()); ++r) {
        // A row without an entry in the status list is taken as in use.
        const uint8_t st =
            r <= int(s->StatusDasAmostragens.size()) ? s->StatusDasAmostragens[size_t(r - 1)] : StatusAmostragemEmUso;
        tElementoFatores& e = Elementos[size_t(r - 1)];
        e.NaoUsado = st == StatusAmostragemDesativada;
        e.Saneado = st == StatusAmostragemSaneada;
        // The three flags exclude one another: a row is disabled, removed by the automatic
        // clean-up, or in use. Limits and extremes look at EmUso only.
        e.EmUso = !e.NaoUsado && !e.Saneado;
    }
    // Used factors go first and the rest after them. The individual table depends on this order:
    // asking for the first NumeroDeFatoresUsados rows shows exactly the used ones.
    Fatores = std::move(usados);
    Fatores.insert(Fatores.end(), outros.begin(), outros.end());
    for (tVariaveisFatores& f : Fatores)
        for (int r = 1; r <= linhas; ++r) {
            long double x = g.ValorDaCelula(f.Coluna, r);
            // A cell that does not convert has no value: its extremes and products read «valor inválido».
            if (x == ValorInvalido || !std::isfinite(x)) x = NAN;
            if (std::isnan(x)) {
                // NAN sticks: each later comparison with it is false, so one bad cell marks both
                // extremes of the factor for good, whatever valid values come after.
                f.MaiorValor = f.MenorValor = NAN;
            } else {
                if (x > f.MaiorValor) f.MaiorValor = x;
                if (x < f.MenorValor) f.MenorValor = x;
            }
            // Factors not used still get their extremes above but enter no product and no count.
            // The test also guards the index below, since Elementos has a place for each row only
            // when at least one factor is used.
            if (!f.Usado) continue;
            tElementoFatores& e = Elementos[size_t(r - 1)];
            // The joint factor of a row is the product of its used factors: 1.10, 0.95 and 1.00
            // give 1.045. Rows not in use are multiplied too, as the element table can list them,
            // and a NAN factor makes the whole product NAN.
            e.Produto *= x;
            if (e.EmUso) {
                // Strict comparisons: a value equal to a limit is within it. Only rows in use
                // count, so a disabled element never raises an occurrence.
                if (x > k.cias) ++f.AcimaDoLimite;
                if (x < k.ciai) ++f.AbaixoDoLimite;
            }
        }
    // Summary over the elements in use. With joint limits of 0.80 and 1.25, the products 0.78,
    // 1.00 and 1.30 give extremes 0.78 and 1.30, one occurrence below and one above.
    for (const tElementoFatores& e : Elementos) {
        if (!e.EmUso) continue;
        ++ElementosNoConjunto;
        if (!std::isfinite(e.Produto)) {
            // One invalid product makes both extremes invalid, and they stay so because no later
            // comparison with NAN holds. The element still counts in ElementosNoConjunto, while
            // the occurrence counts go on over the valid products.
            MenorProduto = MaiorProduto = NAN;
            continue;
        }
        if (e.Produto < MenorProduto) MenorProduto = e.Produto;
        if (e.Produto > MaiorProduto) MaiorProduto = e.Produto;
        if (e.Produto < k.evaic) ++AbaixoDoConjunto;
        if (e.Produto > k.evasc) ++AcimaDoConjunto;
    }
}

// Text of a figure in a cell. A value that is not finite goes through RegistraErro, which supplies
// the text in place of the number; the others follow the report's number format.
QString TIL_ExtrapolacaoFatores::noRelatorio(long double Valor) {
    if (!std::isfinite(Valor)) {
        QString t;
        RegistraErro(ErroMatematico, t);
        return t;
    }
    QString t;
    FormataNumero(t, Valor);
    return t;
}

// ---- cells

void TIL_ExtrapolacaoFatores::TextoCelula(int Coluna, int Linha, QString& Texto) {
    // Cleared first because several branches leave the cell untouched, and an untouched cell has
    // to come out blank.
    Texto.clear();
    // Tabela holds the number set by the escreveTabela method now running: 0 for the elements, 2
    // for the individual factors, 3 for the joint extremes.
    switch (Tabela) {
    case 0: textoElementos(Coluna, Linha, Texto); break;
    case 2: textoIndividuais(Coluna, Linha, Texto); break;
    case 3: textoConjunto(Coluna, Linha, Texto); break;
    default: break;
    }
}

// Cells of the element table, with four logical columns: number, joint factor, status and
// condition. When the status column is left out, the drawn column 2 stands for logical column 3,
// so the header and the body both work on the shifted index.
void TIL_ExtrapolacaoFatores::textoElementos(int Coluna, int Linha, QString& Texto) {
    const tRegCriterios& k = Estado().CriteriosAtivos;
    // Without the not-used elements every row is in use: the status column is skipped.
    if (!ElementosNaoUsados && !k.nfqqv && Coluna >= 2) ++Coluna;
    if (Linha == 0) {
        static const char* const cabecalhos[] = {"N° Elem.", "Fatores em conjunto", "Situação do elemento da amostra",
                                                 "Condição se fator exceder limites"};
        if (Coluna >= 0 && Coluna < 4) Texto = QString::fromUtf8(cabecalhos[Coluna]);
        return;
    }
    if (Linha < 1 || Linha > int(Elementos.size())) return;
    const tElementoFatores& e = Elementos[size_t(Linha - 1)];
    switch (Coluna) {
    case 0: Texto = QString::number(Linha); break;
    case 1: Texto = noRelatorio(e.Produto); break;
    case 2:
        Texto = e.NaoUsado  ? QStringLiteral("Não usado")
                : e.Saneado ? QStringLiteral("- Saneado -")
                            : QStringLiteral("Em uso");
        break;
    case 3:
        // A row out of the calculation is marked as disregarded before its product is looked at.
        // Among rows in use, an invalid product or one within the limits, ends included, leaves
        // the cell blank.
        if (!e.EmUso)
            Texto = QStringLiteral("•desconsiderada•");
        else if (!std::isfinite(e.Produto))
            Texto.clear();
        else if (e.Produto > k.evasc)
            Texto = QStringLiteral("Acima do máximo");
        else if (e.Produto < k.evaic)
            Texto = QStringLiteral("Abaixo do mínimo");
        break;
    default: break;
    }
}

// Cells of the two-row table of joint extremes: row 1 is the smallest product with the lower
// limit, row 2 the largest with the upper one. Each row looks only at its own side.
void TIL_ExtrapolacaoFatores::textoConjunto(int Coluna, int Linha, QString& Texto) {
    const tRegCriterios& k = Estado().CriteriosAtivos;
    if (Linha == 0) {
        static const char* const cabecalhos[] = {"", "Fatores em conjunto", "Dentro dos limites",
                                                 "Quantas ocorrências fora dos limites"};
        if (Coluna >= 0 && Coluna < 4) Texto = QString::fromUtf8(cabecalhos[Coluna]);
        return;
    }
    const bool menor = Linha == 1;
    if (Coluna == 0) {
        Texto = menor ? QStringLiteral("Menor fator em conjunto") : QStringLiteral("Maior fator em conjunto");
        return;
    }
    // With no element in use the extremes still hold their starting marks of 1e308 and -1e308, so
    // the value cells stay blank and only the row titles are shown.
    if (ElementosNoConjunto == 0) return;
    const long double v = menor ? MenorProduto : MaiorProduto;
    switch (Coluna) {
    case 1: Texto = noRelatorio(v); break;
    case 2:
        if (!std::isfinite(v))
            Texto.clear();
        else if (menor)
            Texto = v >= k.evaic ? QStringLiteral("SIM") : QStringLiteral("NÃO");
        else
            Texto = v > k.evasc ? QStringLiteral("NÃO") : QStringLiteral("SIM");
        break;
    case 3: {
        // Occurrences on this row's side, counted per element: n = 1 gives "1 ocorrência" and n =
        // 3 "3 ocorrências", with the side on a second line of the cell; 0 is put in words.
        const int n = menor ? AbaixoDoConjunto : AcimaDoConjunto;
        const QString lado = menor ? QStringLiteral("abaixo do mínimo") : QStringLiteral("acima do máximo");
        if (n == 0)
            Texto = QStringLiteral("Nenhuma ocorrência ") + lado;
        else
            Texto = QString::number(n) + (n == 1 ? QStringLiteral(" ocorrência") : QStringLiteral(" ocorrências")) +
                    QLatin1Char('\n') + lado;
        break;
    }
    default: break;
    }
}

// Cells of the individual factor table. Row n shows Fatores[n - 1], so the used factors come first
// and those not used follow when the table is asked for enough rows.
void TIL_ExtrapolacaoFatores::textoIndividuais(int Coluna, int Linha, QString& Texto) {
    const tRegCriterios& k = Estado().CriteriosAtivos;
    if (Linha == 0) {
        switch (Coluna) {
        case 0: Texto = QStringLiteral("Fator de homogeneização"); break;
        case 1: Texto = QStringLiteral("Menor valor na amostra"); break;
        case 2: Texto = QStringLiteral("Maior valor na amostra"); break;
        case 3:
            Texto = k.nfqqv ? QStringLiteral("Situação do fator de homogeneização")
                            : QStringLiteral("Situação em relação aos limites");
            break;
        case 4: Texto = QStringLiteral("Quantas ocorrências fora dos limites"); break;
        default: break;
        }
        return;
    }
    if (Linha < 1 || Linha > int(Fatores.size())) return;
    const tVariaveisFatores& f = Fatores[size_t(Linha - 1)];
    // Adds a line to the cell, with a break only if something is already there, so one message or
    // two come out without a stray empty line.
    auto junta = [&Texto](const QString& t) {
        if (!Texto.isEmpty()) Texto += QLatin1Char('\n');
        Texto += t;
    };
    switch (Coluna) {
    case 0: Texto = f.Nome; break;
    case 1: Texto = noRelatorio(f.MenorValor); break;
    case 2: Texto = noRelatorio(f.MaiorValor); break;
    case 3:
        if (k.nfqqv)
            Texto = f.Usado ? QStringLiteral("Usado nos cálculos") : QStringLiteral("Não usado nos cálculos");
        else if (!f.Usado)
            Texto = QStringLiteral("Fator não usado");
        else {
            // A factor can break both limits, so the two tests are independent and both messages
            // may appear. "Dentro dos limites" is written only when neither was added.
            if (f.AbaixoDoLimite >= 1) junta(QStringLiteral("Menor que mínimo"));
            if (f.AcimaDoLimite >= 1) junta(QStringLiteral("Maior que máximo"));
            if (Texto.isEmpty()) Texto = QStringLiteral("Dentro dos limites");
        }
        break;
    case 4:
        // Occurrences are counted for used factors only, so a figure here for the others would
        // suggest a test that was not made.
        if (!f.Usado) {
            Texto = QStringLiteral("(não se aplica)");
            break;
        }
        if (f.AbaixoDoLimite != 0) junta(QStringLiteral("  < mínimo:\t") + QString::number(f.AbaixoDoLimite));
        if (f.AcimaDoLimite != 0) junta(QStringLiteral("  > máximo:\t") + QString::number(f.AcimaDoLimite));
        break;
    default: break;
    }
}

// Sets the alignment on top of the base format. The header row keeps what the base gave it.
void TIL_ExtrapolacaoFatores::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaNoTexto::FormatoCelula(Coluna, Linha, F);
    if (Linha == 0) return;
    // Classes: 0 left, 1 centred, 2 right.
    switch (Tabela) {
    case 0: {
        // Same column shift as in textoElementos; the two conditions have to change together, or
        // the alignment would fall on the wrong column when the status is left out.
        const int logica = !ElementosNaoUsados && !Estado().CriteriosAtivos.nfqqv && Coluna >= 2 ? Coluna + 1 : Coluna;
        if (logica == 0) F.Classe = 2;
        if (logica >= 2) F.Classe = 1;
        break;
    }
    case 2: {
        // The range test protects the index; a row outside the list is aligned like a factor not
        // used.
        const bool usado = Linha >= 1 && Linha <= int(Fatores.size()) && Fatores[size_t(Linha - 1)].Usado;
        if (Coluna == 3) F.Classe = usado ? 1 : 0;
        if (Coluna == 4) F.Classe = 0;
        break;
    }
    case 3: F.Classe = Coluna == 0 ? 0 : Coluna == 1 ? 2 : 1; break;
    default: break;
    }
}

// ---- tables

void TIL_ExtrapolacaoFatores::escreveTabelaElementos() {
    const bool qualquer = Estado().CriteriosAtivos.nfqqv;
    Tabela = 0;
    UsaFormatoColunaFinal = !qualquer;
    const tRegistroFonte& c = FormatoCelulaCabecalho;
    LargurasColunas = {largura(QStringLiteral("_9999_"), c), largura(QStringLiteral("_Fatores em_"), c),
                       largura(QStringLiteral("_da observação _"), c),
                       largura(QStringLiteral("_Situação em relação_"), c)};
    // Without the status column the condition moves into drawn column 2, so its width has to move
    // with it.
    if (!ElementosNaoUsados && !qualquer) LargurasColunas[2] = LargurasColunas[3];
    Editor->Escreve(QStringLiteral(" \r"));
    // Number and product always appear. The status adds a column if elements not used are listed,
    // and the condition adds one if there are limits: 2, 3 or 4 columns.
    const int colunas = qualquer ? (ElementosNaoUsados ? 3 : 2) : (ElementosNaoUsados ? 4 : 3);
    const QString nome = Codigo + (qualquer ? QLatin1Char('3') : QLatin1Char('4'));
    FiltroDeLinha filtro;
    // The table still spans every row and the filter drops those not in use, so the element
    // numbers stay those of the sheet: with row 2 disabled the list reads 1, 3, 4.
    if (!ElementosNaoUsados) filtro = [this](int Linha) { return ElementoEmUso(Linha); };
    EscreveNoCursor([&] { EscreveTabela(nome, nullptr, filtro, int(Elementos.size()), 0, colunas); });
}

void TIL_ExtrapolacaoFatores::escreveTabelaConjunto() {
    const bool qualquer = Estado().CriteriosAtivos.nfqqv;
    Tabela = 3;
    UsaFormatoColunaFinal = !qualquer;
    const tRegistroFonte& c = FormatoCelulaCabecalho;
    LargurasColunas = {largura(QStringLiteral("__em conjunto_"), c), largura(QStringLiteral("_na amostra_"), c),
                       largura(QStringLiteral("_Dentro dos _"), c),
                       largura(QStringLiteral("_Quantas ocorrências_"), c)};
    Editor->Escreve(QStringLiteral(" \r"));
    const QString nome = Codigo + (qualquer ? QLatin1Char('3') : QLatin1Char('4'));
    // Two body rows, smallest and largest. With free values only the title and the value remain,
    // since the last two columns compare with limits. The name is the one the element table takes,
    // as escreveBlocoConjunto writes just one of the two.
    EscreveNoCursor([&] { EscreveTabela(nome, nullptr, nullptr, 2, 0, qualquer ? 2 : 4); });
}

void TIL_ExtrapolacaoFatores::escreveTabelaIndividuais() {
    const bool qualquer = Estado().CriteriosAtivos.nfqqv;
    Tabela = 2;
    const tRegistroFonte& c = FormatoCelulaCabecalho;
    LargurasColunas = {largura(QStringLiteral("_Homogeneização_"), c), largura(QStringLiteral("_Menor valor_"), c),
                       largura(QStringLiteral("_Maior valor_"), c),
                       qualquer ? largura(QStringLiteral("_Não usado nos cálculos_"), FormatoCelulaCorpo)
                                : largura(QStringLiteral("_relação aos limites_"), c),
                       largura(QStringLiteral("_Quantas ocorrências_"), c)};
    UsaFormatoColunaFinal = true;
    // Cutting the row count is enough to hide the factors not used, because CalculaLayout puts
    // them at the end: with 5 factors and 3 used, rows 1 to 3 are the used ones.
    const int linhas = IndividuaisNaoUsados ? NumeroDeFatores : NumeroDeFatoresUsados;
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral(" \r"));
    const QString nome = Codigo + (qualquer ? QLatin1Char('1') : QLatin1Char('2'));
    // The fifth column counts occurrences outside the limits and is dropped when there are none to
    // break.
    EscreveNoCursor([&] { EscreveTabela(nome, nullptr, nullptr, linhas, 0, qualquer ? 4 : 5); });
}

// ---- texts

void TIL_ExtrapolacaoFatores::escreveLimite(const QString& Rotulo, long double Valor) {
    Editor->Escreve(Rotulo);
    EscreveValor(Destaque1, RealParaTexto(true, Estado().OpcoesRelatorio.NumDecimais, Valor));
    Editor->Escreve(QStringLiteral(" \r"));
}

// States a minimum and a maximum, introduced either as coming from the standard or as an adopted
// criterion. Shared by the individual and joint limits, which differ in Quais, in the values and
// in their own attribution flag.
void TIL_ExtrapolacaoFatores::escreveLimites(bool ComParagrafo, bool Normatizado, const QString& Quais,
                                             long double Minimo, long double Maximo) {
    AplicaFonteCorpo(ComParagrafo);
    Editor->DefineEspacoDepois(57);
    Editor->DefineEspacoAntes(0);
    if (Normatizado) {
        Editor->Escreve(QStringLiteral("De acordo com "));
        EscreveNomeDaNorma(Destaque3);
        Editor->Escreve(QStringLiteral(", "));
    } else {
        Editor->Escreve(QStringLiteral("Foi adotado o critério de que "));
    }
    Editor->Escreve(QStringLiteral("os fatores de homogeneização ") + Quais +
                    QStringLiteral(" devem ficar dentro dos seguintes limites: \r"));
    Editor->DefineEspacoDepois(0);
    const QString fatores = QStringLiteral(" permitido para os fatores ") + Quais + QStringLiteral(": ");
    // Both values line up at one tab stop, placed 57 past the width of the "máximo" label. The
    // width is that of the current font, so the body font has to be applied before this point.
    DefineTabulacoes(Editor, {LarguraTextoAtual(QStringLiteral(" • Valor máximo") + fatores) + 57});
    escreveLimite(QStringLiteral(" • Valor mínimo") + fatores + QLatin1Char('\t'), Minimo);
    escreveLimite(QStringLiteral(" • Valor máximo") + fatores + QLatin1Char('\t'), Maximo);
    Editor->DefineEspacoDepois(0);
    // Clears the stop so that it doesn't carry over into the paragraphs that follow.
    DefineTabulacoes(Editor, {});
}

void TIL_ExtrapolacaoFatores::escreveLimitesIndividuais() {
    const tRegCriterios& k = Estado().CriteriosAtivos;
    escreveLimites(false, k.niaj, QStringLiteral("individuais"), k.ciai, k.cias);
}

void TIL_ExtrapolacaoFatores::escreveLimitesConjunto() {
    const tRegCriterios& k = Estado().CriteriosAtivos;
    escreveLimites(true, k.nvia, QStringLiteral("em conjunto"), k.evaic, k.evasc);
}

// Empty when every factor is used, as there is then nothing extra to mention: 4 of 4 gives no
// text, 3 of 4 gives the remark.
QString TIL_ExtrapolacaoFatores::textoFatoresNaoUsados() const {
    if (NumeroDeFatoresUsados == NumeroDeFatores) return QString();
    return QStringLiteral(" (incluindo os fatores de homogeneização não usados nos cálculos)");
}

// Chooses the remark by what was taken out of the calculation: disabled rows only, rows removed by
// the automatic clean-up only, or both. With neither, or without a system, it is empty and the
// sentence goes on unchanged.
QString TIL_ExtrapolacaoFatores::textoElementosNaoUsados() const {
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s ? s->AmostragensDesativadas : 0, sn = s ? s->AmostragensSaneadas : 0;
    if (n > 0 && sn <= 0)
        return QStringLiteral(" (incluindo os elementos da amostra marcados na planilha como \"não usados\")");
    if (n > 0 && sn > 0)
        return QStringLiteral(" (incluindo os elementos da amostra marcados na planilha como \"não usados\" ou que "
                              "foram saneados automaticamente)");
    if (n <= 0 && sn > 0) return QStringLiteral(" (incluindo os elementos da amostra saneados automaticamente)");
    return QString();
}

// Writes the joint factor section: title, limits if there are any, an introduction that fits the
// table, and the table. ApenasExtremos picks the sentence and later the table, so the two tests
// have to agree.
void TIL_ExtrapolacaoFatores::escreveBlocoConjunto() {
    AplicaFonteSubtitulo();
    Editor->DefineEspacoAntes(85);
    Editor->DefineEspacoDepois(142);
    Editor->Escreve(QStringLiteral("Fatores de homogeneização em conjunto \r"));
    Editor->DefineEspacoAntes(0);
    AplicaFonteCorpo(true);
    if (!Estado().CriteriosAtivos.nfqqv) escreveLimitesConjunto();
    AplicaFonteCorpo(false);
    if (ApenasExtremos) {
        Editor->Escreve(QStringLiteral("Foram encontrados na tabela de valores amostrais os seguintes limites superior "
                                       "e inferior dos fatores de homogeneização em conjunto") +
                        (ElementosNaoUsados ? textoElementosNaoUsados() : QString()));
    } else {
        Editor->Escreve(QStringLiteral("Os fatores de homogeneização em conjunto de cada elemento ") +
                        (ElementosNaoUsados ? QStringLiteral("da") : QStringLiteral("em uso na")) +
                        QStringLiteral(" amostra são os seguintes"));
    }
    Editor->DefineEspacoAntes(85);
    Editor->DefineEspacoDepois(0);
    // The colon closes the sentence left open by both branches above, so the paragraph spacing for
    // it is set just before.
    Editor->Escreve(QStringLiteral(": \r"));
    Editor->DefineEspacoAntes(0);
    if (ApenasExtremos)
        escreveTabelaConjunto();
    else
        escreveTabelaElementos();
}

// Writes the section of the individual factors: title, limits unless values are free, introduction
// and table. The comment on the results is left to the caller.
void TIL_ExtrapolacaoFatores::escreveBlocoIndividuais() {
    AplicaFonteSubtitulo();
    Editor->DefineEspacoAntes(85);
    Editor->DefineEspacoDepois(142);
    Editor->Escreve(QStringLiteral("Fatores de homogeneização individuais \r"));
    Editor->DefineEspacoAntes(0);
    AplicaFonteCorpo(true);
    if (!Estado().CriteriosAtivos.nfqqv) escreveLimitesIndividuais();
    AplicaFonteCorpo(false);
    Editor->DefineEspacoDepois(0);
    Editor->DefineEspacoAntes(85);
    Editor->Escreve(QStringLiteral("Foram encontrados na tabela de valores amostrais os seguintes fatores de "
                                   "homogeneização em uso e seus respectivos limites superior e inferior") +
                    (IndividuaisNaoUsados ? textoFatoresNaoUsados() : QString()) + QStringLiteral(": \r"));
    Editor->DefineEspacoAntes(0);
    escreveTabelaIndividuais();
}

// Comments on the individual factors: first those left out of the table, then the result against
// the limits. With free values it only says that there are no limits and returns.
void TIL_ExtrapolacaoFatores::comentaIndividuais() {
    const tRegCriterios& k = Estado().CriteriosAtivos;
    AplicaFonteComentarios(true);
    const int u = NumeroDeFatores - NumeroDeFatoresUsados;
    // Makes sense only if the table was written without the factors not used: with 5 factors, 3 of
    // them used, it says that 2 are not shown "na tabela acima".
    if (u > 0 && !IndividuaisNaoUsados && Individuais) {
        Editor->DefineEspacoDepois(68);
        Editor->Escreve(QStringLiteral("Há ") + umOuNumero(Estado().OpcoesRelatorio, u) +
                        (u == 1 ? QStringLiteral(" fator") : QStringLiteral(" fatores")) +
                        QStringLiteral(" de homogeneização na amostra que não est") +
                        (u == 1 ? QStringLiteral("á mostrado") : QStringLiteral("ão mostrados")) +
                        QStringLiteral(" na tabela acima. \r"));
    }
    if (k.nfqqv) {
        if (k.niaj) {
            Editor->Escreve(QStringLiteral("Conforme "));
            EscreveNomeDaNorma(false);
            Editor->Escreve(QStringLiteral(", "));
        } else {
            Editor->Escreve(QStringLiteral("Foi estabelecido que "));
        }
        Editor->Escreve(
            QStringLiteral("não há limites mínimo ou máximo para os fatores de homogeneização individuais. \r"));
        return;
    }
    // Counts factors, not occurrences: one with three values above the maximum adds 1 to a. A
    // factor that breaks both limits enters a and b.
    int a = 0, b = 0;
    for (const tVariaveisFatores& f : Fatores) {
        if (f.AcimaDoLimite > 0) ++a;
        if (f.AbaixoDoLimite > 0) ++b;
    }
    if (a != 0 || b != 0) {
        Editor->Escreve(QStringLiteral("Foi observado que em "));
        if (b > 0)
            Editor->Escreve(umOuNumero(Estado().OpcoesRelatorio, b) +
                            QStringLiteral(" dos fatores de homogeneização há pelo menos um valor "
                                           "individual abaixo do limite mínimo"));
        if (a > 0) {
            // " e em " joins this part to the one on the minimum. When b is 0 that part was not
            // written and the sentence opens straight with the number.
            Editor->Escreve((b > 0 ? QStringLiteral(" e em ") : QString()) + umOuNumero(Estado().OpcoesRelatorio, a) +
                            QStringLiteral(" dos fatores de homogeneização há pelo menos um valor individual acima "
                                           "do limite máximo"));
            if (k.niaj) {
                Editor->Escreve(QStringLiteral(", em desacordo com "));
                EscreveNomeDaNorma(false);
            }
        }
    } else {
        Editor->Escreve(
            QStringLiteral("Todas as variáveis têm os fatores individuais dentro dos limites estabelecidos"));
        if (k.niaj) {
            Editor->Escreve(QStringLiteral(" em "));
            EscreveNomeDaNorma(false);
        }
    }
    Editor->Escreve(QStringLiteral(". \r"));
}

// Comments on the joint factors from the counts of CalculaLayout, which cover elements in use
// only. Each opening text starts with a paragraph break, separating it from the table or limits
// before it.
void TIL_ExtrapolacaoFatores::comentaConjunto() {
    const tRegCriterios& k = Estado().CriteriosAtivos;
    Editor->DefineEspacoDepois(0);
    AplicaFonteComentarios(true);
    if (k.nfqqv) {
        if (k.nvia) {
            Editor->Escreve(QStringLiteral("\rConforme "));
            EscreveNomeDaNorma(false);
            Editor->Escreve(QStringLiteral(", "));
        } else {
            Editor->Escreve(QStringLiteral("\rFoi estabelecido que "));
        }
        Editor->Escreve(QStringLiteral("não há limites mínimo ou máximo para os fatores de homogeneização calculados "
                                       "em conjunto. \r"));
        return;
    }
    const int b = AbaixoDoConjunto, a = AcimaDoConjunto;
    if (b != 0 || a != 0) {
        QString t = QStringLiteral("\rFoi observado que");
        // Opens the part on the minimum. With b = 0 nothing is added and the sentence stands at
        // "Foi observado que", to be completed by the maximum part.
        if (b == 1)
            t += QStringLiteral(" há um elemento da amostra usado nos cálculos com fator de homogeneização calculado "
                                "em conjunto abaixo do limite estabelecido");
        else if (b > 1)
            t += QStringLiteral(" há ") + QString::number(b) +
                 QStringLiteral(" elementos da amostra usados nos cálculos com fatores de homogeneização calculados "
                                "em conjunto abaixo do limite estabelecido");
        Editor->Escreve(t);
        if (a > 0) {
            // Supplies the verb only if the part on the minimum did not: b = 2 and a = 1 continue
            // with " e ", while b = 0 and a = 1 need " há ".
            Editor->Escreve((b > 0 ? QStringLiteral(" e ") : QStringLiteral(" há ")) +
                            (a == 1 ? umOuNumero(Estado().OpcoesRelatorio, 1) +
                                          QStringLiteral(" elemento da amostra usado nos cálculos com fator "
                                                         "de homogeneização calculado")
                                    : QString::number(a) + QStringLiteral(" elementos da amostra usados nos cálculos "
                                                                          "com fatores de homogeneização calculados")) +
                            QStringLiteral(" em conjunto acima do limite estabelecido"));
            if (k.nvia) {
                Editor->Escreve(QStringLiteral(", em desacordo com "));
                EscreveNomeDaNorma(false);
            }
        }
        Editor->Escreve(QStringLiteral(". \r"));
        return;
    }
    Editor->Escreve(QStringLiteral("\rTodos os elementos da amostra usados nos cálculos têm os fatores de "
                                   "homogeneização calculados em conjunto dentro dos limites estabelecidos"));
    if (k.nvia) {
        Editor->Escreve(QStringLiteral(" em "));
        EscreveNomeDaNorma(Destaque3);
    }
    Editor->Escreve(QStringLiteral(". \r"));
}

// Says how many factors the sample has and how many were used, with separate wording for none, one
// and several. With 4 factors, u = 0 gives "nenhum deles", u = 4 ends the sentence at once, and u
// = 1 or 2 gives "apenas" with verb and participle in agreement.
void TIL_ExtrapolacaoFatores::escreveComentarioDosFatores() {
    const int f = NumeroDeFatores, u = NumeroDeFatoresUsados;
    if (f == 0) {
        Editor->Escreve(QStringLiteral("Esta amostra não possui fatores de homogeneização. \r"));
    } else if (f == 1) {
        Editor->Escreve(QStringLiteral("Esta amostra possui um fator de homogeneização") +
                        (u != 0 ? QStringLiteral(". \r") : QStringLiteral(", mas ele não foi usado nos cálculos. \r")));
    } else {
        QString t =
            QStringLiteral("Esta amostra possui ") + QString::number(f) + QStringLiteral(" fatores de homogeneização");
        if (u == 0)
            t += QStringLiteral(", mas nenhum deles foi usado nos cálculos. \r");
        else if (u == f)
            t += QStringLiteral(". \r");
        else
            t += QStringLiteral(", mas apenas ") +
                 (u == 1 ? umOuNumero(Estado().OpcoesRelatorio, 1) + QStringLiteral(" deles foi usado nos cálculos. \r")
                         : QString::number(u) + QStringLiteral(" deles foram usados nos cálculos. \r"));
        Editor->Escreve(t);
    }
}

// Says which elements were left out of the calculation. The disabled and the cleaned-up ones are
// independent sentences, so both can appear; the one saying that all were used needs both counts
// to be zero.
void TIL_ExtrapolacaoFatores::escreveComentarioDosElementos() {
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s ? s->AmostragensDesativadas : 0, sn = s ? s->AmostragensSaneadas : 0;
    AplicaFonteComentarios(true);
    Editor->DefineEspacoAntes(85);
    Editor->DefineEspacoDepois(0);
    LiberaQuebraParagrafo();
    if (n > 0 && ComentaElementos)
        Editor->Escreve(n == 1 ? QStringLiteral("Esta amostra tem um elemento marcado para não ser usado nos "
                                                "cálculos. \r")
                               : QStringLiteral("Esta amostra tem ") + QString::number(n) +
                                     QStringLiteral(" elementos marcados para não serem usados nos cálculos. \r"));
    // Rows removed by the clean-up are mentioned only while the automatic clean-up is active.
    if (Contexto.SaneamentoAutomaticoAtivo() && sn > 0 && ComentaElementos)
        Editor->Escreve(sn == 1 ? QStringLiteral("Esta amostra teve um elemento saneado automaticamente. \r")
                                : QStringLiteral("Esta amostra teve ") + QString::number(sn) +
                                      QStringLiteral(" elementos saneados automaticamente. \r"));
    if (n == 0 && sn == 0 && ComentaElementos)
        Editor->Escreve(QStringLiteral("Todos os elementos da amostra foram usados nos cálculos. Nenhum elemento da "
                                       "amostra foi retirado dos cálculos pelo saneamento automático.\r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
}

// Writes the whole item in order: description of the test, individual section, joint section,
// comment on the elements and the warning on invalid values. It computes no figure itself, so the
// counts have to be filled by CalculaLayout beforehand.
void TIL_ExtrapolacaoFatores::EscreveConteudo(int Argumento) {
    tItemTabelaNoTexto::EscreveConteudo(Argumento);
    // Checked after the base has run, since everything below writes through Editor. The later
    // checks let a cancelled write skip the remaining comments.
    if (!Editor || EscritaCancelada()) return;
    const tRegCriterios& k = Estado().CriteriosAtivos;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    const bool comentarios = IncluirComentarios;

    if (DescricaoDoTeste) {
        Editor->DefineEspacoDepois(113);
        if (k.nfqqv) {
            if (k.npef) {
                Editor->Escreve(QStringLiteral("De acordo com "));
                EscreveNomeDaNorma(Destaque3);
                Editor->Escreve(QStringLiteral(", é permitido que"));
            } else {
                Editor->Escreve(QStringLiteral("Admite-se que"));
            }
            Editor->Escreve(QStringLiteral(" os fatores de homogeneização individuais e em conjunto tenham "));
            EscreveValor(Destaque1, QStringLiteral("qualquer valor"));
            Editor->Escreve(QStringLiteral(", sem limites superior ou inferior. \r"));
        } else {
            Editor->Escreve(QStringLiteral("Os fatores de homogeneização individuais e calculados em conjunto devem "
                                           "estar contidos em limites definidos. \r"));
            // The limits are stated here only if the individual section is switched off, because
            // that section states them itself. The comment goes with them, so neither appears
            // twice.
            if (!Individuais) {
                escreveLimitesIndividuais();
                if (comentarios && ComentaIndividuais && !EscritaCancelada()) {
                    Editor->DefineEspacoAntes(68);
                    Editor->DefineEspacoDepois(113);
                    comentaIndividuais();
                } else {
                    Editor->Escreve(QStringLiteral("\r"));
                }
            }
            LiberaQuebraParagrafo();
            // Same rule for the joint limits: they appear here only when no joint section will
            // follow.
            if (!Conjunto) {
                escreveLimitesConjunto();
                Editor->DefineEspacoDepois(113);
                if (comentarios && ComentaConjunto && !EscritaCancelada()) {
                    Editor->DefineEspacoAntes(0);
                    Editor->DefineEspacoDepois(113);
                    comentaConjunto();
                } else {
                    Editor->DefineEspacoAntes(0);
                    Editor->DefineEspacoDepois(0);
                    Editor->Escreve(QStringLiteral("\r"));
                }
            }
            LiberaQuebraParagrafo();
            Editor->DefineEspacoAntes(0);
            Editor->DefineEspacoDepois(0);
        }
        // With no used factor the tables have little or nothing to show, so the text says why:
        // either there are factors but none was used, or the sample has none.
        if ((NumeroDeFatores == 0 || NumeroDeFatoresUsados == 0) && !EscritaCancelada()) {
            AplicaFonteCorpo(true);
            Editor->DefineEspacoAntes(85);
            if (NumeroDeFatores > 0) {
                EscreveValor(Destaque1, QStringLiteral("Nenhum"));
                Editor->Escreve(QStringLiteral(" fator de homogeneização foi usado nos cálculos. \r"));
            } else {
                EscreveValor(Destaque1, QStringLiteral("Não há"));
                Editor->Escreve(QStringLiteral(" fatores de homogeneização nesta amostra. \r"));
            }
            Editor->DefineEspacoAntes(0);
        }
        if (comentarios && ComentaFatores && !Conjunto && !EscritaCancelada()) {
            AplicaFonteComentarios(true);
            Editor->DefineEspacoAntes(ComentaConjunto ? 85 : 0);
            Editor->DefineEspacoDepois(85);
            escreveComentarioDosFatores();
            Editor->DefineEspacoAntes(0);
        }
        Editor->DefineEspacoDepois(0);
    }

    if (Individuais) {
        AplicaFonteCorpo(true);
        escreveBlocoIndividuais();
        Editor->Escreve(QStringLiteral("\r"));
        LiberaQuebraParagrafo();
        if (comentarios && ComentaIndividuais) {
            if (EscritaCancelada()) {
                Editor->Escreve(QStringLiteral("\r"));
            } else {
                comentaIndividuais();
                // comentaIndividuais ends its own paragraph; the extra break is needed only if the
                // joint section comes next.
                if (Conjunto) Editor->Escreve(QStringLiteral("\r"));
            }
        } else {
            Editor->Escreve(QStringLiteral("\r"));
        }
    }
    if (Conjunto) {
        escreveBlocoConjunto();
        LiberaQuebraParagrafo();
        if (comentarios && ComentaConjunto && !EscritaCancelada())
            comentaConjunto();
        else
            Editor->Escreve(QStringLiteral("\r"));
    }
    if (comentarios && !EscritaCancelada()) escreveComentarioDosElementos();
    // Comes last because invalid figures are registered while the cells are being written, and the
    // warning has to take them all in.
    EscreveAvisoValoresInvalidos();
}

// Lists the figures of the last layout under fixed keys, for reading outside the report. Factors
// follow the order of Fatores, used ones first, and elements follow the rows of the sheet,
// including those not in use.
void TIL_ExtrapolacaoFatores::Figuras(tFigurasDoItem& Lista) const {
    Lista.clear();
    Lista.push_back({QStringLiteral("fatores"), {static_cast<long double>(NumeroDeFatores)}, {}});
    Lista.push_back({QStringLiteral("usados"), {static_cast<long double>(NumeroDeFatoresUsados)}, {}});
    for (size_t i = 0; i < Fatores.size(); ++i) {
        const tVariaveisFatores& f = Fatores[i];
        const int n = int(i) + 1;
        Lista.push_back({comIndice("fator", n, "nome"), {}, {f.Nome}});
        Lista.push_back({comIndice("fator", n, "usado"), {f.Usado ? 1.0L : 0.0L}, {}});
        Lista.push_back({comIndice("fator", n, "menor"), {figura(f.MenorValor)}, {}});
        Lista.push_back({comIndice("fator", n, "maior"), {figura(f.MaiorValor)}, {}});
        Lista.push_back({comIndice("fator", n, "abaixo"), {static_cast<long double>(f.AbaixoDoLimite)}, {}});
        Lista.push_back({comIndice("fator", n, "acima"), {static_cast<long double>(f.AcimaDoLimite)}, {}});
    }
    for (size_t r = 0; r < Elementos.size(); ++r)
        Lista.push_back({comIndice("elemento", int(r) + 1, "produto"), {figura(Elementos[r].Produto)}, {}});
    // Without an element in the set there is no extreme to give.
    const bool conjunto = ElementosNoConjunto > 0;
    // Keeps the key even without a value, so the list has the same entries at this point for any
    // sample. An empty list means there was no element in use, while NAN means that a product was
    // invalid.
    auto extremo = [&](const char* nome, long double v) {
        if (conjunto)
            Lista.push_back({QString::fromLatin1(nome), {figura(v)}, {}});
        else
            Lista.push_back({QString::fromLatin1(nome), {}, {}});
    };
    extremo("conjunto.menor", MenorProduto);
    extremo("conjunto.maior", MaiorProduto);
    Lista.push_back({QStringLiteral("conjunto.abaixo"), {static_cast<long double>(AbaixoDoConjunto)}, {}});
    Lista.push_back({QStringLiteral("conjunto.acima"), {static_cast<long double>(AcimaDoConjunto)}, {}});
}

// ---------------------------------------------------------------------------------------------------------------
// Homogenised value equation

TIL_EquacaoHomog::TIL_EquacaoHomog(tContextoDosItens& Contexto)
    : tItemTexto(Contexto, QStringLiteral("Equação do valor homogeneizado"), TipoEquacaoHomog, CategoriaTexto, ModosD) {
    Artigo = QStringLiteral("o");
    Causas = CausaTransformacoes | CausaSemTexto;
    Icone = 0;
}

// Runs after the base defaults and turns on every switch in opcoesEquacao, the same default
// LeConfiguracoes gives to a missing key.
void TIL_EquacaoHomog::DefineOpcoesPadrao() {
    tItemTexto::DefineOpcoesPadrao();
    for (const auto& o : opcoesEquacao) this->*o.Membro = true;
}

// The switches are taken only from another equation item; from a different kind just the shared
// settings come over.
void TIL_EquacaoHomog::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_EquacaoHomog*>(&Outro)) copiaOpcoes(*this, *o, opcoesEquacao);
}

void TIL_EquacaoHomog::LeConfiguracoes() {
    tItemTexto::LeConfiguracoes();
    const QString s = Secao();
    // Same guard as leOpcoes, written out because this item reads with a fixed default of true
    // instead of its present values.
    if (s.isEmpty() || !IniRelatorio) return;
    // A missing key is on, whatever the item held.
    for (const auto& o : opcoesEquacao) this->*o.Membro = IniRelatorio->ReadBool(s, QString::fromLatin1(o.Chave), true);
}

void TIL_EquacaoHomog::GravaConfiguracoes() {
    tItemTexto::GravaConfiguracoes();
    gravaOpcoes(*this, Secao(), opcoesEquacao);
}

// Excluidas is set by EscreveConteudo, so the figure is that of the last write.
void TIL_EquacaoHomog::Figuras(tFigurasDoItem& Lista) const {
    Lista = {{QStringLiteral("excluidas"), {static_cast<long double>(Excluidas)}, {}}};
}

namespace {
// The editor ends a paragraph at "\r", so a Windows line end is cut to that alone: "a\r\nb"
// becomes "a\rb". The text is taken by value because replace changes it in place.
QString semCrLf(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\r")); }

// The description a column's variable keeps in the sheet (the regression system's grid has none).
QString descricaoDaColuna(const TGridOrvanDados& p, int Coluna) {
    // Columns start at 1; a lower number, or a column without a variable, gives an empty
    // description, which callers treat as nothing to write.
    const TVariavel* v = Coluna >= 1 ? p.VariavelDaColuna(Coluna) : nullptr;
    return v ? v->Descricao : QString();
}
} // namespace

// Finishes a line that is still open with a colon and puts the description under it. The caller
// checks that the description is not empty, or the colon would introduce nothing.
void TIL_EquacaoHomog::EscreveDescricaoVariavel(const QString& Descricao) {
    Editor->DefineEspacoDepois(57);
    Editor->Escreve(QStringLiteral(": \r"));
    Editor->DefineEspacoDepois(0);
    AplicaFonteCorpo(false);
    Editor->Escreve(semCrLf(Descricao));
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("\r"));
}

// Writes one bulleted variable: name, optional factor mark and optional description. The caller
// has to have an Editor and to have measured recuoMarcador_ in the body font, since the
// description is indented by it.
void TIL_EquacaoHomog::EscreveItemVariavel(int Coluna, bool Destaque, bool MostraDescricao, bool MarcaFator) {
    const TSistema* s = Contexto.Estado.Sistema();
    const TGradeSistema* g = s ? s->Grade : nullptr;
    if (!g) return;
    AplicaFonteCorpo(false);
    Editor->Escreve(QStringLiteral("• "));
    // The highlight covers the name only; the body font is put back right after it, so the mark
    // and the description stay plain.
    if (Destaque) AplicaFonteDestaques(false);
    Editor->Escreve(g->NomeDaVariavel(Coluna));
    AplicaFonteCorpo(false);
    if (MarcaFator && g->FatorDeHomogeneizacao(Coluna))
        Editor->Escreve(QStringLiteral("  ( fator de homogeneização ) "));
    const QString descricao = MostraDescricao ? descricaoDaColuna(Contexto.Planilha, Coluna) : QString();
    if (!descricao.isEmpty()) {
        Editor->DefineEspacoDepois(57);
        Editor->Escreve(QStringLiteral(": \r"));
        // Indents the description by the width of the bullet, so that it lines up with the name
        // above; the indents go back to 0 after it, or the next item would be shifted.
        Editor->DefineRecuos(recuoMarcador_, 0);
        Editor->DefineRecuoDireito(0);
        Editor->DefineEspacoDepois(0);
        AplicaFonteCorpo(false);
        Editor->Escreve(semCrLf(descricao));
        Editor->DefineEspacoDepois(85);
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineRecuos(0, 0);
    } else {
        Editor->DefineEspacoDepois(85);
        Editor->Escreve(QStringLiteral("\r"));
    }
    Editor->DefineEspacoDepois(0);
}

// Writes the value to appraise, its equation if it has one, the variables that enter it, those
// left out and a closing comment. There are three cases: the standard product of factors, another
// equation, and a plain variable.
void TIL_EquacaoHomog::EscreveConteudo(int Argumento) {
    // Reset before the base runs, so a write that is cancelled or finds no value to appraise
    // doesn't keep the count of an earlier one.
    Excluidas = 0;
    tItemTexto::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada()) return;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));

    TSistema* s = Contexto.Estado.Sistema();
    const TGradeSistema* g = s ? s->Grade : nullptr;
    // The column comes from variable 1 of the system; if that gives none, the column marked as
    // dependent in the sheet is tried.
    int coluna = s ? s->ColunaDaVariavel(1) : 0;
    if (g && coluna < 1) coluna = g->ColunaDaVariavelDependente();
    // Without a valid column there is nothing to describe, so the text asks for the calculation to
    // be run again. The warning on invalid values is still written before leaving.
    if (!g || coluna < 1 || coluna > g->UltimaColunaUsada() || !g->TemVariavel(coluna)) {
        AplicaFonteDestaques(false);
        Editor->Escreve(QStringLiteral("O valor a avaliar não foi identificado. Os cálculos estatísticos devem ser "
                                       "processados novamente"));
        AplicaFonteCorpo(false);
        LiberaQuebraParagrafo();
        EscreveAvisoValoresInvalidos();
        return;
    }
    s->LevantaStatusDasVariaveis();
    // The entries of the sheet's variables, without the value to appraise itself.
    std::vector<const tStatusVar*> entradas;
    int comVariavel = 0;
    for (const tStatusVar& st : s->StatusDasVariaveis) {
        // An entry with column 0 has no place in the sheet, so it is neither counted nor listed.
        if (st.Coluna == 0) continue;
        ++comVariavel;
        if (st.Coluna != coluna) entradas.push_back(&st);
    }
    const QString nomeV = g->NomeDaVariavel(coluna);
    const QString equacaoV = g->EquacaoDaVariavel(coluna);
    const bool equacao = g->TipoDaVariavel(coluna) == tvEquacao;
    // The standard product is recognised by exact text; an equation that differs in a single
    // character is treated as a general one.
    const bool produto = equacao && equacaoV == FormulaValorHomogeneizadoPadrao;
    // For the standard product the sheet's own use marks decide. Otherwise the name is searched in
    // the equation with its brackets, so [Area] is not found in an equation that only has [Area
    // total]. The search is case-sensitive.
    auto usada = [&](const tStatusVar& st) {
        return produto ? g->VariavelUsada(st.Coluna) : equacaoV.contains(QLatin1Char('[') + st.Nome + QLatin1Char(']'));
    };
    // The name in the regression system is preferred; the sheet's name stands in when that one is
    // empty.
    const QString nomeAvaliar = s->NomeDaVariavel(1).isEmpty() ? nomeV : s->NomeDaVariavel(1);
    const QString descricaoV = descricaoDaColuna(Contexto.Planilha, coluna);

    AplicaFonteCorpo(false);
    Editor->Escreve(QStringLiteral("Valor a avaliar = "));
    EscreveValor(DestacaAvaliar && DestacaAvaliarTexto, nomeAvaliar);
    Editor->DefineEspacoDepois(85);
    if (DescreveAvaliar && !descricaoV.isEmpty())
        EscreveDescricaoVariavel(descricaoV);
    else
        Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(0);

    if (equacao) {
        EscreveEquacaoDeVariavel(Contexto, Editor, nomeV, equacaoV, FormatoDestaques, FormatoDoCorpo, DestacaOutras);
        Editor->DefineRecuos(0, 0);
        Editor->DefineEspacoDepois(0);
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineEspacoDepois(85);
        AplicaFonteCorpo(false);
        Editor->Escreve(produto ? QStringLiteral("Variáveis usadas no cálculo do valor homogeneizado ( ")
                                : QStringLiteral("Variáveis usadas no cálculo do valor a avaliar ( "));
        EscreveValor(DestacaAvaliar && DestacaAvaliarTexto, nomeAvaliar);
        Editor->Escreve(QStringLiteral(" ): \r"));
        AplicaFonteCorpo(false);
        // Measured after the body font is applied, as the width of the bullet depends on the
        // current font.
        recuoMarcador_ = LarguraTextoAtual(QStringLiteral("•  "));
        for (const tStatusVar* st : entradas) {
            if (EscritaCancelada()) break;
            if (usada(*st))
                EscreveItemVariavel(st->Coluna, DestacaOutras && DestacaOutrasTexto, DescreveOutras, true);
            else
                ++Excluidas;
        }
    } else {
        // A plain variable uses no other column, so all but the value itself are excluded: 6
        // variables in the sheet give 5. The lower bound keeps the count from becoming negative.
        Excluidas = std::max(0, comVariavel - 1);
    }
    LiberaQuebraParagrafo();

    // Lists the excluded variables only if some were counted above, so the title never stands over
    // an empty list for lack of variables.
    if (ListaNaoUsadas && Excluidas > 0 && !EscritaCancelada()) {
        AplicaFonteCorpo(false);
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineEspacoDepois(85);
        Editor->Escreve(QStringLiteral("Variáveis "));
        EscreveValor(true, QStringLiteral("não"));
        Editor->Escreve(QStringLiteral(" usadas nos cálculos estatísticos: \r"));
        // Measured again because the first measure is made only in the equation branch, and a
        // plain variable comes here without it.
        recuoMarcador_ = LarguraTextoAtual(QStringLiteral("•  "));
        for (const tStatusVar* st : entradas) {
            if (EscritaCancelada()) break;
            // For an equation the used variables were already listed and are skipped. For a plain
            // variable every entry belongs here, and usada is not consulted.
            if (equacao && usada(*st)) continue;
            EscreveItemVariavel(st->Coluna, DestacaOutras && DestacaOutrasTexto, DescreveNaoUsadas, equacao);
        }
    }

    // The comment has its own marker, apart from the content, and its wording follows the same
    // three cases: standard product, other equation, single variable.
    if (IncluirComentarios && !EscritaCancelada()) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->Escreve(QStringLiteral("\r"));
        Editor->DefineEspacoDepois(68);
        if (produto)
            Editor->Escreve(QStringLiteral("O valor homogeneizado é calculado como o produto de todas as variáveis "
                                           "marcadas na planilha para serem usadas nos cálculos. \r"));
        else if (equacao)
            Editor->Escreve(QStringLiteral("A variável a avaliar é uma equação que combina variáveis e coeficientes "
                                           "de homogeneização. \rAs variáveis e coeficientes de homogeneização não "
                                           "presentes na equação da variável a avaliar não foram consideradas nos "
                                           "cálculos. \r"));
        else
            Editor->Escreve(QStringLiteral("Apenas a variável [") + nomeV +
                            QStringLiteral("] foi usada nos cálculos estatísticos. Demais valores da planilha foram "
                                           "ignorados. \r"));
        Editor->DefineEspacoDepois(0);
    }
    EscreveAvisoValoresInvalidos();
}
