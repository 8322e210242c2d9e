#pragma once
// Reversible scrambling of short texts kept out of plain sight (run lock, version texts, update tokens),
// and the version texts of the three main programs.
#include <QString>

// Scrambles Texto: a two-character header with the filler lengths, random leading filler, the text with each
// character shifted by its position, random trailing filler. The same text scrambles differently each time.
QString CodificaTexto(const QString& Texto);
// Reverses CodificaTexto. An empty text, or one shorter than its header claims, gives an empty result; a text
// that was never scrambled gives garbage. Never throws.
void DecodificaTexto(const QString& Texto, QString& Resultado);
QString DecodificaTexto(const QString& Texto);

// Major (Numero div 100), "." and the minor in two digits: 105 -> "1.05".
void NumeroParaVersao(int Numero, QString& Texto);

// Major, minor and build as nine digits, three per part with leading zeros (update package names, the
// updater's command line): 1, 1, 12 -> "001001012". Parts outside 0..999 give an empty text.
QString CodigoDeVersao(int Maior, int Menor, int Compilacao);

// Version texts of the programs, held only in scrambled form; filled by PreparaVersoesDosModulos.
extern QString VersaoOrvan;
extern QString VersaoKRQ;
extern QString VersaoQLM;
void PreparaVersoesDosModulos();
