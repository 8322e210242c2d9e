#include "regression/core/SomasDaPesquisa.h"

#include "regression/core/Matrizes.h"

#include <algorithm>

namespace {
// Entries beyond this many keep their products in a map instead of the square table.
constexpr int kCapacidadeDaTabela = 512;
// Keys below this are also reached through the direct index (columns up to 255, codes up to 15).
constexpr int kChavesDiretas = 256 * 16;
// The most variables a model has (the dependent's slot included).
constexpr int MaximoDeVariaveis = 256;
} // namespace

void TSomasDaPesquisa::Inicia(int linhasEmUso, FuncaoColuna funcao) {
    Limpa();
    n = linhasEmUso;
    transforma = std::move(funcao);
}

void TSomasDaPesquisa::Limpa() {
    n = 0;
    entradas.clear();
    atalhos.clear();
    proximoIndice = 0;
    produtos.clear();
    calculado.clear();
    capacidade = 0;
    produtosExtras.clear();
}

const TSomasDaPesquisa::Entrada& TSomasDaPesquisa::entrada(int coluna, int codigo) {
    const int chave = coluna * 16 + codigo;
    const bool direta = coluna >= 0 && codigo >= 0 && codigo < 16 && chave < kChavesDiretas;
    if (direta && size_t(chave) < atalhos.size() && atalhos[size_t(chave)]) return *atalhos[size_t(chave)];
    auto it = entradas.find(chave);
    if (it != entradas.end()) return it->second;
    Entrada e;
    e.erro = transforma ? transforma(coluna, codigo, e.valores) : uint8_t(1);
    if (int(e.valores.size()) != n && e.erro == 0) e.erro = 1;
    if (e.erro == 0) {
        long double s = 0;
        for (int i = 0; i < n; ++i) s += e.valores[size_t(i)];
        e.soma = s;
        e.desvios.resize(size_t(n));
        e.somaDosQuadradosDosDesvios = DesviosDaMedia(n, e.valores.data(), e.desvios.data(), e.constante);
        e.indice = proximoIndice++;
        if (e.indice < kCapacidadeDaTabela && e.indice >= capacidade) {
            const int nova = std::min(kCapacidadeDaTabela, std::max(32, capacidade * 2));
            std::vector<long double> p(size_t(nova) * size_t(nova), 0);
            std::vector<uint8_t> c(size_t(nova) * size_t(nova), 0);
            for (int a = 0; a < capacidade; ++a)
                for (int b = 0; b < capacidade; ++b) {
                    p[size_t(a) * size_t(nova) + size_t(b)] = produtos[size_t(a) * size_t(capacidade) + size_t(b)];
                    c[size_t(a) * size_t(nova) + size_t(b)] = calculado[size_t(a) * size_t(capacidade) + size_t(b)];
                }
            produtos.swap(p);
            calculado.swap(c);
            capacidade = nova;
        }
    }
    const Entrada& nova = entradas.emplace(chave, std::move(e)).first->second;
    if (direta) {
        if (atalhos.size() <= size_t(chave)) atalhos.resize(size_t(kChavesDiretas), nullptr);
        atalhos[size_t(chave)] = &nova;
    }
    return nova;
}

long double TSomasDaPesquisa::produto(const Entrada& a, const Entrada& b) {
    auto calcula = [this, &a, &b] {
        long double s = 0;
        for (int i = 0; i < n; ++i) s += a.valores[size_t(i)] * b.valores[size_t(i)];
        return s;
    };
    const int i = std::min(a.indice, b.indice), j = std::max(a.indice, b.indice);
    if (j < capacidade) {
        const size_t pos = size_t(i) * size_t(capacidade) + size_t(j);
        if (!calculado[pos]) {
            produtos[pos] = calcula();
            calculado[pos] = 1;
        }
        return produtos[pos];
    }
    const uint64_t chave = (uint64_t(uint32_t(i)) << 32) | uint32_t(j);
    auto it = produtosExtras.find(chave);
    if (it != produtosExtras.end()) return it->second;
    const long double s = calcula();
    produtosExtras.emplace(chave, s);
    return s;
}

uint8_t TSomasDaPesquisa::montaXtY(const uint16_t* colunas, const uint8_t* codigos, int k, const Entrada** e,
                                   std::vector<long double>& xty, long double& somaDosQuadradosY) {
    xty.assign(size_t(std::max(k, 0)), 0);
    somaDosQuadradosY = 0;
    // Entries of the model; a pointer stays valid as the map only grows by node.
    for (int j = 0; j < k; ++j) {
        e[j] = &entrada(colunas[j], codigos[j]);
        if (e[j]->erro) return e[j]->erro;
    }
    if (k <= 0) return 0;
    const Entrada& y = *e[0];
    somaDosQuadradosY = produto(y, y);
    xty[0] = y.soma;
    for (int a = 1; a < k; ++a) xty[size_t(a)] = produto(*e[a], y);
    return 0;
}

uint8_t TSomasDaPesquisa::Monta(const uint16_t* colunas, const uint8_t* codigos, int k, long double* const* xtx,
                                const bool* alteradas, std::vector<long double>& xty, long double& somaDosQuadradosY) {
    const Entrada* e[MaximoDeVariaveis];
    k = std::min(k, MaximoDeVariaveis);
    if (const uint8_t erro = montaXtY(colunas, codigos, k, e, xty, somaDosQuadradosY); erro || k <= 0) return erro;
    if (!alteradas) xtx[0][0] = n;
    for (int a = 1; a < k; ++a) {
        const bool linhaAlterada = !alteradas || alteradas[a];
        if (linhaAlterada) xtx[a][0] = xtx[0][a] = e[a]->soma;
        for (int b = a; b < k; ++b)
            if (linhaAlterada || alteradas[b]) xtx[a][b] = xtx[b][a] = produto(*e[a], *e[b]);
    }
    return 0;
}

uint8_t TSomasDaPesquisa::MontaDependente(const uint16_t* colunas, const uint8_t* codigos, int k,
                                          std::vector<long double>& xty, long double& somaDosQuadradosY) {
    const Entrada* e[MaximoDeVariaveis];
    return montaXtY(colunas, codigos, std::min(k, MaximoDeVariaveis), e, xty, somaDosQuadradosY);
}

const long double* TSomasDaPesquisa::Desvios(int coluna, int codigo, long double& somaDosQuadrados, bool& constante) {
    const Entrada& e = entrada(coluna, codigo);
    if (e.erro || int(e.desvios.size()) != n) return nullptr;
    somaDosQuadrados = e.somaDosQuadradosDosDesvios;
    constante = e.constante;
    return e.desvios.data();
}
