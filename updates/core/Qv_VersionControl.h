#pragma once
// Version routines of the suite: the version of a program file as text, the version text format with its
// markers, the nine-digit version code of update packages and of the updater's command line, and the
// comparison of two versions. The nine-digit code itself is CodigoDeVersao (base/core/Embaralhador.h).
#include <QString>
#include <cstdint>

// Shown in place of a version when the running program carries none.
inline const QString VersaoIndefinida = QStringLiteral("¤.¤.¤.¤");

// Comparison codes of ComparaVersoes (A against B).
enum : uint8_t {
    cvMaiorDeBMaior = 0,
    cvMenorDeBMaior = 1,
    cvCompilacaoDeBMaior = 2,
    cvMaiorDeAMaior = 3,
    cvMenorDeAMaior = 4,
    cvCompilacaoDeAMaior = 5,
    cvIguais = 6,
    cvAIlegivel = 7,
    cvBIlegivel = 8,
    cvAmbasIlegiveis = 9,
};

// The running program's version: "major.minor", "major.minor.build", all four parts; VersaoIndefinida
// when the executable carries none.
QString VersaoCurtaDoExecutavel();
QString VersaoDoExecutavel();
QString VersaoCompletaDoExecutavel();

// The text that reports a running program whose file version differs from the version held in the code;
// empty when they agree. The caller shows it as a plain message.
QString DivergenciaDeVersao(const QString& VersaoNoExecutavel, const QString& VersaoNoCodigo);
// The start-up check of every program: the executable's version ("major.minor.build", VersaoDoExecutavel when
// none is given) against the version the program holds; a difference is shown as a plain message and answers
// false. The caller goes on whatever the answer. An executable that carries no version (a test) has nothing to
// compare: true.
bool ConfereVersaoDoExecutavel(const QString& VersaoNoCodigo, const QString& VersaoNoExecutavel = QString());

// Reads the nine-digit code: the last nine characters, three per part; False (all 0) for a shorter text or
// a part that is no number.
bool LeCodigoDeVersao(const QString& Texto, int32_t& Maior, int32_t& Menor, int32_t& Compilacao);

// The fixed version of a program file of the suite; False, all 0, when it has none or cannot be read.
bool VersaoFixaDoArquivo(const QString& Arquivo, int32_t& Maior, int32_t& Menor, int32_t& Compilacao, int32_t& Quarta);
// The nine-digit code of a file's fixed version; empty when it has none.
QString CodigoDeVersaoDoArquivo(const QString& Arquivo);
// The file version of a program file as text ("1.1.12.0"); empty when it has none.
QString VersaoDoArquivo(const QString& Arquivo);

// Parses a version text: two to four decimal numbers joined by "." after the markers "¶", "ß" and "/D" are
// taken out (the first of each); a text left beginning with "ß" or "¶" is marked. False, with the parts read
// so far, when a part is no number.
bool LeTextoDeVersao(const QString& Texto, int32_t& Maior, int32_t& Menor, int32_t& Compilacao, int32_t& Quarta,
                     bool& Marcada);
bool LeVersaoMaiorMenor(const QString& Texto, int32_t& Maior, int32_t& Menor);
bool LeVersaoMaiorMenorCompilacao(const QString& Texto, int32_t& Maior, int32_t& Menor, int32_t& Compilacao);

// The comparison code above; the fourth part and the mark take no part.
uint8_t ComparaVersoes(const QString& A, const QString& B);
// The same on two scrambled texts.
uint8_t ComparaVersoesCodificadas(const QString& A, const QString& B);

// Display name of a module kind (0 statistics program, 1 database processor, 2 database generator), kept
// scrambled in the program; empty for another kind.
QString NomeDoModulo(uint8_t TipoDoModulo);

// What the update command and its companion show once the newest available version is known.
struct tAvisoDeNovaVersao {
    bool AtualizarVisivel = false;
    bool SegundoVisivel = false;
    QString DicaAtualizar;
};
// Both versions scrambled: the running one and the available one.
tAvisoDeNovaVersao AvisoDeNovaVersao(uint8_t TipoDoModulo, const QString& VersaoAtualCodificada,
                                     const QString& VersaoDisponivelCodificada);
