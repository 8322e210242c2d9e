#pragma once
// A hook that comes later than the program's start-up (a window installs it, a layer below calls it) and is used
// while not installed fails loudly (a logged error, and under a running program of a debug build an assertion)
// instead of quietly doing nothing: the program would otherwise run without it and nobody would notice. Every test
// binary turns that error into a failure of the running test, so a test that leaves a hook unset fails too. What a
// start-up can build whole it builds in constructors, where the compiler checks it; the wiring tests and the probe
// list the rest per program (tests/tools/LigacoesDoPrograma.h).
#include <utility>

// Set by a program's start-up: from then on a missing interface is an error of the program.
void MarcaProgramaEmExecucao(bool Executando);
bool ProgramaEmExecucao();

// Reports that Nome was used while not installed: a logged error, and under a running program an assertion
// (the caller then goes on with its default, so that a program built without assertions keeps running).
void LigacaoAusente(const char* Nome);

// Calls a hook the program installs; one not installed is reported as missing and the caller gets Padrao.
template <class R, class F, class... A>
R ChamaLigacao(const char* Nome, const F& Ligacao, R Padrao, A&&... Argumentos) {
    if (!Ligacao) {
        LigacaoAusente(Nome);
        return Padrao;
    }
    return Ligacao(std::forward<A>(Argumentos)...);
}
