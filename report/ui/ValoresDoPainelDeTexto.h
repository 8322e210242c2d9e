#pragma once
// The values the report configuration's formatting panel shows for the paragraph at the cursor, and the steps of
// its line-spacing commands. Line spacing is kept as the editors keep it: a multiple of a single line in 240ths
// (240 = single, 0 = single as well), or an exact height as a negative number of twips. Also the look of the
// panel's pop-up menus' titles.
#include <QString>

// "0,35cm" for the value labels: two significant digits, written with two decimals.
QString TextoCentimetros(int Twips);
// "Simples", "1,5 linhas"... for a multiple; "0,10 cm" for an exact height.
QString TextoEntrelinhas(int Valor, bool Multiplo);
// The line-spacing value after one step up or down (Fino: the Ctrl step).
int PassoEntreLinhas(int Valor, bool Aumenta, bool Fino);
// Whether a pop-up menu's title entry, its top at TopoGlobal on the screen, is drawn bold: only well above where
// the space-before menu last opened.
bool TituloDeMenuEmNegrito(int TopoGlobal, int TopoDoMenuEspacoAntes);
