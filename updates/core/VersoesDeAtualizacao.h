#pragma once
// The version reading and comparison the update client and the updater need: a version text ("1.1.12",
// markers removed) read into its parts, two texts compared into the ten comparison codes, and the nine-digit
// code read back. Kept apart in its own namespace so that the general version routines of the program can
// replace them without a clash.
#include <QString>
#include <cstdint>

namespace versoes_atualizacao {

// Comparison codes of ComparaVersoes (A, B).
enum : uint8_t {
    cvMaiorB = 0,      // B has the higher major
    cvMenorB = 1,      // equal majors, B has the higher minor
    cvCompilacaoB = 2, // equal major and minor, B has the higher build
    cvMaiorA = 3,
    cvMenorA = 4,
    cvCompilacaoA = 5,
    cvIguais = 6,
    cvAIlegivel = 7,
    cvBIlegivel = 8,
    cvNenhumaLegivel = 9,
};

// Reads "major.minor[.build[.fourth]]" after removing the first "¶", "ß" and "/D"; a leading "ß" or "¶" left
// after that sets Marcado. False when a part is not a decimal integer.
bool LeTextoDeVersao(QString Texto, int& Maior, int& Menor, int& Compilacao, int& Quarto, bool& Marcado);
uint8_t ComparaVersoes(const QString& A, const QString& B);
// Whether B is newer than A (codes 0, 1 and 2).
inline bool VersaoMaisNova(uint8_t Codigo) { return Codigo <= cvCompilacaoB; }
// The last nine characters as three three-digit parts; False when shorter or not digits.
bool LeCodigoDeVersao(const QString& Texto, int& Maior, int& Menor, int& Compilacao);

} // namespace versoes_atualizacao
