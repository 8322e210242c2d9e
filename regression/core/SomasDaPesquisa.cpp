/*
 * Caches the transformed columns of one sample, with their sums, deviations and pair products, and
 * assembles normal equations from them. Monta gives the plain equations and MontaCentradas the
 * centred ones; both get columns from entrada and pair products from produto, which compute a
 * value at its first use. Inicia must come first, as it sets the number of rows and the
 * transforming function. Even reads can fill the cache, so two threads must not share one object.
 */
#include "regression/core/SomasDaPesquisa.h"

#include "regression/core/Matrizes.h"
#include "regression/core/QVSistema.h"

#include <algorithm>
#include <cmath>

namespace {
// Entries beyond this many keep their products in a map instead of the square table.
constexpr int kCapacidadeDaTabela = 512;
// Keys below this are also reached through the direct index (columns up to 255, codes up to 15).
constexpr int kChavesDiretas = 256 * 16;
// The most variables a model has (the dependent's slot included).
constexpr int MaximoDeVariaveis = 256;
} // namespace

void TSomasDaPesquisa::Inicia(int linhasEmUso, FuncaoColuna funcao) {
    // Limpa sets n to 0, so it has to run before n is assigned.
    Limpa();
    n = linhasEmUso;
    transforma = std::move(funcao);
}

void TSomasDaPesquisa::Limpa() {
    n = 0;
    // These go together: atalhos points into entradas_, and indices restart at 0, so a product
    // left behind would be taken for that of a new pair.
    entradas_.clear();
    atalhos.clear();
    proximoIndice = 0;
    produtos.clear();
    capacidade = 0;
    produtosExtras.clear();
}

const TSomasDaPesquisa::Entrada& TSomasDaPesquisa::entrada(int coluna, int codigo) {
    const int chave = coluna * 16 + codigo;
    const bool direta = coluna >= 0 && codigo >= 0 && codigo < 16 && chave < kChavesDiretas;
    if (direta && size_t(chave) < atalhos.size() && atalhos[size_t(chave)]) return *atalhos[size_t(chave)];
    auto it = entradas_.find(chave);
    if (it != entradas_.end()) return it->second;
    Entrada e;
    // A failed column is stored too, so it is not transformed again. Without a function the error
    // is 1.
    e.erro = transforma ? transforma(coluna, codigo, e.valores) : uint8_t(1);
    if (int(e.valores.size()) != n && e.erro == 0) e.erro = 1;
    if (e.erro == 0) {
        long double s = 0, q = 0;
        for (int i = 0; i < n; ++i) s += e.valores[size_t(i)];
        for (int i = 0; i < n; ++i) q += e.valores[size_t(i)] * e.valores[size_t(i)];
        e.soma = s;
        e.quadrados = q;
        e.desvios.resize(size_t(n));
        DesviosDaMedia(n, e.valores.data(), e.desvios.data(), e.constante, &e.media);
        e.indice = proximoIndice++;
        // Indices are consecutive, so one doubling is enough: index 32 takes the capacity from 32
        // to 64. The row length changes, hence the copy element by element. From index 512 on,
        // products go to produtosExtras.
        if (e.indice < kCapacidadeDaTabela && e.indice >= capacidade) {
            const int nova = std::min(kCapacidadeDaTabela, std::max(32, capacidade * 2));
            std::vector<Produto> p(size_t(nova) * size_t(nova));
            for (int a = 0; a < capacidade; ++a)
                for (int b = 0; b < capacidade; ++b)
                    p[size_t(a) * size_t(nova) + size_t(b)] = produtos[size_t(a) * size_t(capacidade) + size_t(b)];
            produtos.swap(p);
            capacidade = nova;
        }
    }
    const Entrada& nova = entradas_.emplace(chave, std::move(e)).first->second;
    if (direta) {
        if (atalhos.size() <= size_t(chave)) atalhos.resize(size_t(kChavesDiretas), nullptr);
        atalhos[size_t(chave)] = &nova;
    }
    return nova;
}

long double TSomasDaPesquisa::produto(const Entrada& a, const Entrada& b, bool centrado) {
    const uint8_t bit = centrado ? 2 : 1;
    auto calcula = [this, &a, &b, centrado] {
        if (centrado) return ProdutoDosDesvios(n, a.desvios.data(), b.desvios.data());
        long double s = 0;
        for (int i = 0; i < n; ++i) s += a.valores[size_t(i)] * b.valores[size_t(i)];
        return s;
    };
    // The product is symmetric, so ordering the indices gives each pair one slot: 5 with 2 and 2
    // with 5 both use row 2, column 5.
    const int i = std::min(a.indice, b.indice), j = std::max(a.indice, b.indice);
    Produto* p;
    if (j < capacidade) {
        p = &produtos[size_t(i) * size_t(capacidade) + size_t(j)];
    } else {
        const uint64_t chave = (uint64_t(uint32_t(i)) << 32) | uint32_t(j);
        p = &produtosExtras[chave];
    }
    long double& valor = centrado ? p->centrado : p->plano;
    // A bit tells whether the value was computed, since 0 is itself a possible product.
    if (!(p->feitos & bit)) {
        valor = calcula();
        p->feitos |= bit;
    }
    return valor;
}

uint8_t TSomasDaPesquisa::entradas(const uint16_t* colunas, const uint8_t* codigos, int k, const Entrada** e) {
    // A pointer stays valid as the map only grows by node.
    for (int j = 0; j < k; ++j) {
        e[j] = &entrada(colunas[j], codigos[j]);
        if (e[j]->erro) return e[j]->erro;
    }
    return 0;
}

uint8_t TSomasDaPesquisa::Monta(const uint16_t* colunas, const uint8_t* codigos, int k, long double* const* xtx,
                                std::vector<long double>& xty, long double& somaDosQuadradosY) {
    const Entrada* e[MaximoDeVariaveis];
    k = std::min(k, MaximoDeVariaveis);
    xty.assign(size_t(std::max(k, 0)), 0);
    somaDosQuadradosY = 0;
    if (const uint8_t erro = entradas(colunas, codigos, k, e)) return erro;
    if (k <= 0) return 0;
    const Entrada& y = *e[0];
    somaDosQuadradosY = y.quadrados;
    xty[0] = y.soma;
    // Position 0 stands for the constant term: with 10 rows and a first regressor summing to 25,
    // xtx[0][0] is 10 and xtx[0][1] is 25.
    xtx[0][0] = n;
    for (int a = 1; a < k; ++a) {
        xty[size_t(a)] = produto(*e[a], y, false);
        xtx[a][0] = xtx[0][a] = e[a]->soma;
        xtx[a][a] = e[a]->quadrados;
        for (int b = a + 1; b < k; ++b) xtx[a][b] = xtx[b][a] = produto(*e[a], *e[b], false);
    }
    return 0;
}

uint8_t TSomasDaPesquisa::MontaCentradas(const uint16_t* colunas, const uint8_t* codigos, int k, const bool* alteradas,
                                         tEquacoesCentradas& c, long double& somaDosQuadradosY, bool& finitas) {
    const Entrada* e[MaximoDeVariaveis];
    k = std::min(k, MaximoDeVariaveis);
    somaDosQuadradosY = 0;
    finitas = true;
    // Columns are resolved before c is touched; montaRapido relies on this to keep its record of S
    // after an error.
    if (const uint8_t erro = entradas(colunas, codigos, k, e)) return erro;
    if (k <= 0) return 0;
    const Entrada& y = *e[0];
    somaDosQuadradosY = y.quadrados;
    c.Medias.resize(size_t(k));
    c.Quadrados.resize(size_t(k - 1));
    c.Syy = produto(y, y, true);
    c.DependenteConstante = y.constante;
    c.Medias[0] = y.media;
    bool finito = std::isfinite(c.Syy);
    // The plain sums a build from the rows checks: each is finite when the column's sum of squares is.
    for (int j = 0; j < k; ++j) finitas = finitas && std::isfinite(e[j]->quadrados) && std::isfinite(e[j]->soma);
    long double* const* S = c.S.Linha;
    for (int a = 1; a < k; ++a) {
        c.Medias[size_t(a)] = e[a]->media;
        c.Quadrados[size_t(a - 1)] = e[a]->quadrados;
        c.Sxy.Valores[a - 1] = produto(*e[a], y, true);
        finito = finito && std::isfinite(c.Sxy.Valores[a - 1]);
        // An element is stale when either of its columns changed. With only regressor 2 of 3
        // changed, S[0][1], S[1][1], S[1][2] and their mirrors are written and the rest stays.
        const bool linhaAlterada = !alteradas || alteradas[a];
        for (int b = a; b < k; ++b)
            if (linhaAlterada || alteradas[b]) S[a - 1][b - 1] = S[b - 1][a - 1] = produto(*e[a], *e[b], true);
    }
    // Kept elements are checked too, because the S held may come from a candidate rejected for a
    // value that was not finite.
    for (int a = 0; a < k - 1 && finito; ++a)
        for (int b = a; b < k - 1 && finito; ++b) finito = std::isfinite(S[a][b]);
    finitas = finitas && finito;
    return 0;
}

const long double* TSomasDaPesquisa::Desvios(int coluna, int codigo) {
    const Entrada& e = entrada(coluna, codigo);
    // Null tells the caller that the column has no deviations; otherwise the pointer holds until
    // Limpa.
    if (e.erro || int(e.desvios.size()) != n) return nullptr;
    return e.desvios.data();
}
