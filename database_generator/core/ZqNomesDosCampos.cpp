/*
 * Titles are compared through one folding helper, and equations are rewritten as plain text by
 * searching for a reference with both its brackets. ReferenciasDaEquacao is the common reader: the
 * two marking functions and the cycle search take their list of references from it, so they agree
 * on what a reference is. Both markers go through MarcaReferencias and differ only in the test
 * they hand it. The functions keep no state between calls; results come back as return values and
 * through the reference parameters.
 */
#include "database_generator/core/ZqNomesDosCampos.h"

#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/ZqRotinasBancos.h"

#include <functional>
#include <set>

namespace {

// Only the plain letters fold: an accented letter is another name than its plain or other-case form.
QString semCaixa(const QString& nome) {
    QString r = nome.trimmed();
    // Letters outside A to Z stay as typed: " Preço" and "preço" become equal, but "PREÇO" folds
    // to "preÇo" and remains another name.
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
    return r;
}

} // namespace

QString NomePropostoDoTipo(int tipo) {
    switch (tipo) {
    case 1: return QStringLiteral("Info valor ");
    case 2: return QStringLiteral("Info unidade ");
    case 3: return QStringLiteral("Info texto ");
    case 4: return QStringLiteral("Memorando ");
    case 5: return QStringLiteral("Info data ");
    case 6: return QStringLiteral("Equação ");
    case 7:
    case 8: return QStringLiteral("Opção tabela ");
    case 257: return QStringLiteral("Multi-info valor ");
    case 258: return QStringLiteral("Multi-info unidade ");
    case 259: return QStringLiteral("Multi-info texto ");
    case 261: return QStringLiteral("Multi-info data ");
    case 273: return QStringLiteral("Multi-opções ");
    // A kind without a proposal gives an empty text, and ProximoNomeProposto then starts its
    // numbering from that.
    default: return {};
    }
}

bool MesmoNome(const QString& a, const QString& b) { return semCaixa(a) == semCaixa(b); }

bool NomeUnico(const QString& nome, const QStringList& titulos, int exceto) {
    // Only the new name is cut, the titles are compared whole: a name of 45 characters clashes
    // with a title equal to its first 40.
    const QString cortado = nome.left(TamanhoMaximoDoNome);
    for (int i = 0; i < titulos.size(); ++i)
        if (i != exceto && MesmoNome(titulos[i], cortado)) return false;
    return true;
}

QString ProximoNomeProposto(int tipo, const QStringList& titulos) {
    QString nome = IncrementaNumeroFinal(NomePropostoDoTipo(tipo));
    while (!NomeUnico(nome, titulos)) nome = IncrementaNumeroFinal(nome);
    return nome;
}

QString RenomeiaReferencias(const QString& equacao, const QString& antigo, const QString& novo) {
    QString r = equacao;
    // The brackets are part of the search, so renaming "A" changes "[A]" but neither "[AB]" nor a
    // group reference that starts with "A". A longer new title can push the end of the equation
    // past the limit, where it is cut.
    r.replace(QLatin1Char('[') + antigo + QLatin1Char(']'), QLatin1Char('[') + novo + QLatin1Char(']'),
              Qt::CaseSensitive);
    return r.left(TamanhoMaximoDaEquacao);
}

bool ItensDiferentes(const TItensDoGrupo& a, const TItensDoGrupo& b) {
    // The order counts too: the same items in another sequence are different.
    if (a.size() != b.size()) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Nome != b[i].Nome || a[i].NomeNoDBF != b[i].NomeNoDBF) return true;
    return false;
}

int PosicaoDoItem(const TItemDoGrupo& item, const TItensDoGrupo& lista) {
    // The whole list is searched by name before any column is tried. For an item "A" of column C1
    // and a list of "B" in C1 and "A" in C2, the result is 1, not 0; the column decides only when
    // the name is gone, as after a rename.
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].Nome == item.Nome) return static_cast<int>(i);
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].NomeNoDBF == item.NomeNoDBF) return static_cast<int>(i);
    return -1;
}

QString AtualizaReferenciasDoGrupo(const QString& equacao, const QString& tituloAntigo, const QString& tituloNovo,
                                   const TItensDoGrupo& antigos, const TItensDoGrupo& novos, bool& naoIdentificada) {
    naoIdentificada = false;
    QString e = equacao;
    const QString prefixoAntigo = QLatin1Char('[') + tituloAntigo + SeparadorDeItem;
    const QString prefixoNovo = QLatin1Char('[') + tituloNovo + SeparadorDeItem;
    for (const TItemDoGrupo& item : antigos) {
        const int k = PosicaoDoItem(item, novos);
        const QString r = prefixoAntigo + item.Nome + QLatin1Char(']');
        const QString n = prefixoNovo + (k < 0 ? MarcaDeVariavelNaoIdentificada : novos[k].Nome + QLatin1Char(']'));
        if (r != n && e.contains(r)) e.replace(r, n);
        // Only an equation that used the vanished item has a variable to correct.
        if (k < 0 && e.contains(n)) naoIdentificada = true;
    }
    return e;
}

QStringList ReferenciasDaEquacao(const QString& equacao) {
    QStringList r;
    // The same pairing as the expansion: the last opening bracket before a closing one starts the reference.
    ExpandeReferenciasCom(equacao, [&r](const QString& dentro) {
        if (!dentro.isEmpty() && !r.contains(dentro)) r << dentro;
        return dentro;
    });
    return r;
}

namespace {

// The equation with each reference the test picks closed by the marker ("[Preço]" becomes "[Preço???]"; one
// closed so already stays); marcadas lists the references picked, as typed.
QString MarcaReferencias(const QString& equacao, const std::function<bool(const QString&)>& marcar,
                         QStringList& marcadas) {
    marcadas.clear();
    // The marker without its bracket, because the references come without theirs.
    const QString marca = MarcaDeVariavelNaoIdentificada.chopped(1); // "???"
    QString e = equacao;
    for (const QString& ref : ReferenciasDaEquacao(equacao)) {
        if (!marcar(ref)) continue;
        marcadas << ref;
        if (ref.endsWith(marca)) continue;
        e.replace(QLatin1Char('[') + ref + QLatin1Char(']'), QLatin1Char('[') + ref + MarcaDeVariavelNaoIdentificada);
    }
    return e.left(TamanhoMaximoDaEquacao);
}

} // namespace

QString MarcaReferenciasNaoIdentificadas(const QString& equacao, const QStringList& variaveis,
                                         QStringList& naoIdentificadas) {
    return MarcaReferencias(
        equacao, [&](const QString& ref) { return !variaveis.contains(ref); }, naoIdentificadas);
}

QString MarcaReferenciasAoCampo(const QString& equacao, const QString& titulo, bool& usava) {
    QStringList marcadas;
    // The separator after the title keeps a field "Total" from matching a reference to "Total
    // geral", while still catching the items of a group called "Total".
    const QString e = MarcaReferencias(
        equacao, [&](const QString& ref) { return ref == titulo || ref.startsWith(titulo + SeparadorDeItem); },
        marcadas);
    usava = !marcadas.isEmpty();
    return e;
}

QStringList CicloDaEquacao(const QString& titulo, const std::map<QString, QString>& equacoes) {
    QStringList caminho{titulo};
    // Fields already explored are not entered again: if one did not lead to the title the first
    // time, it will not on another path. This also ends the search when other fields form a loop
    // among themselves that leaves the title out.
    std::set<QString> visitados;
    std::function<bool(const QString&)> procura = [&](const QString& atual) -> bool {
        const auto it = equacoes.find(atual);
        if (it == equacoes.end()) return false;
        for (const QString& ref : ReferenciasDaEquacao(it->second)) {
            if (equacoes.find(ref) == equacoes.end()) continue;
            // caminho works as a stack: a reference is pushed before it is explored and popped if
            // it leads nowhere. If A uses B and C, B uses no equation field and C uses A, then B
            // is pushed and popped, and the path left is "A", "C", "A".
            caminho << ref;
            if (ref == titulo) return true;
            if (visitados.insert(ref).second && procura(ref)) return true;
            caminho.removeLast();
        }
        return false;
    };
    return procura(titulo) ? caminho : QStringList();
}
