#pragma once
// How long the application's hints stay up. Qt hides a hint after a time that grows with its length; the
// database programs keep a hint up until the mouse leaves its control.

// Every hint shown from now on stays Milissegundos up; a control that chose its own duration keeps it.
void DefinePausaDasDicas(int Milissegundos);
// The pause in force; -1 while Qt's own timing holds.
int PausaDasDicas();
