#pragma once
// What a program's start-up connects: every interface and hook that the layers below leave to the program is
// installed by one start-up function per program, which registers here, by name, how to tell whether it is
// installed now. The wiring tests and the probe read this list, so what they check is what the start-up did.
//
// An interface that is used while not installed fails loudly (a logged error, and under a running program of a
// debug build an assertion) instead of quietly doing nothing: the program would otherwise run without it and
// nobody would notice. Every test binary turns that error into a failure of the running test, so a test that
// leaves a link unset fails too.
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// Whether one link is installed now; it may read the object that holds the link (which outlives the program's
// start-up, or the wiring test that registered it).
using TLigacaoInstalada = std::function<bool()>;

struct tLigacao {
    QString Nome;
    TLigacaoInstalada Instalada;
};

// Registers one interface or hook of the running program's start-up (a name registered again is replaced).
void RegistraLigacao(const QString& Nome, TLigacaoInstalada Instalada);
// What the start-up registered, in the order it did.
QList<tLigacao> LigacoesDoPrograma();
// The names of the registered interfaces that are not installed now.
QStringList LigacoesAusentes();

// Set by a program's start-up: from then on a missing interface is an error of the program.
void MarcaProgramaEmExecucao(bool Executando);
bool ProgramaEmExecucao();
// Forgets the registered list and the running mark (the end of a wiring test).
void ReiniciaLigacoes();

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
