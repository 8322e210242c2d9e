#pragma once
// What a program's start-up connects: every interface and hook that the layers below leave to the program is
// installed by one start-up function per program, which registers here, by name, how to tell whether it is
// installed now. The wiring tests and the probe read this list, so what they check is what the start-up did.
//
// Once a start-up has run, an interface that is used while not installed fails loudly (an assertion and a
// logged error) instead of quietly doing nothing: the program would otherwise run without it and nobody would
// notice. Tests and headless tools, which run no start-up, keep the silent defaults.
#include <QList>
#include <QString>

using TLigacaoInstalada = bool (*)();

struct tLigacao {
    QString Nome;
    TLigacaoInstalada Instalada = nullptr;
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

// Reports that Nome was used while not installed: under a running program an assertion and a logged error,
// otherwise nothing (the caller then takes its silent default).
void LigacaoAusente(const char* Nome);
