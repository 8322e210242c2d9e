#pragma once
// The pauses of the update windows: the window stays responsive (its stop button acts) while it waits.

// 1 in the programs; tests set 0 so that every pause only lets pending events run.
extern double EscalaDasPausasDeAtualizacao;

void PausaDeAtualizacao(int Ms);
