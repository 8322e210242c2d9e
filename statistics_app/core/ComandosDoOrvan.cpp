/*
 * Turns command, picture and panel ids into object names by indexing tables expanded from the same
 * lists as the enumerations, and lets a rule's target, whichever of the three kinds it holds, be
 * named and hashed.
 */
#include "statistics_app/core/ComandosDoOrvan.h"

namespace {

#define ORVAN_NOME(Nome) #Nome,
const char* const nomesDosComandos[] = {ORVAN_COMANDOS_DA_JANELA(ORVAN_NOME)};
const char* const nomesDasImagens[] = {ORVAN_IMAGENS_DA_JANELA(ORVAN_NOME)};
const char* const nomesDosPaineis[] = {ORVAN_PAINEIS_DA_JANELA(ORVAN_NOME)};
#undef ORVAN_NOME

} // namespace

const char* NomeDoComando(tComandoOrvan Id) { return nomesDosComandos[Indice(Id)]; }
const char* NomeDaImagem(tImagemOrvan Id) { return nomesDasImagens[Indice(Id)]; }
const char* NomeDoPainel(tPainelOrvan Id) { return nomesDosPaineis[Indice(Id)]; }

QString NomeDoAlvo(const tAlvoDaRegra& Alvo) {
    struct {
        const char* operator()(tComandoOrvan c) const { return NomeDoComando(c); }
        const char* operator()(tImagemOrvan i) const { return NomeDaImagem(i); }
        const char* operator()(tPainelOrvan p) const { return NomeDoPainel(p); }
    } nome;
    return QLatin1String(std::visit(nome, Alvo));
}

size_t qHash(const tAlvoDaRegra& Alvo, size_t Semente) noexcept {
    const uint valor = std::visit([](auto id) { return uint(id); }, Alvo);
    // The kind goes above bit 16, so equal numbers of different kinds stay apart: picture 2 (index
    // 1) gives 65538, command 2 gives 2.
    return ::qHash((uint(Alvo.index()) << 16) | valor, Semente);
}
