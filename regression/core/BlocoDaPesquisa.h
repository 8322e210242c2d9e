#pragma once
// The persistent state of the model search: configuration, enumeration state, counters and the fifty best
// models, as one fixed 122,099-byte little-endian image (stored in the native spreadsheet file and in the
// older side file ".psq").
#include "base/core/QvBase.h"
#include "spreadsheet/core/BlocoDaPesquisaNoArquivo.h"

#include <QByteArray>
#include <array>
#include <cstdint>

constexpr int TamanhoDoRegistroDeModelo = 2401;
constexpr int MaximoDeModelos = 50;
// Room for coefficients before the variance; a model keeps at most this many variables.
constexpr int MaximoDeCoeficientes = 199;
constexpr int MaximoDeSinais = 192;
constexpr int VersaoDoBlocoAtual = 2;

// The 10-byte extended real of the files, little-endian.
void GravaExtended(char* destino, long double valor);
long double LeExtended(const char* origem);

struct RegistroDeModelo {
    std::array<uint8_t, MaximoDeColunas> Codigos{}; // column c at index c - 1
    long double R = 0;
    long double F = 0;
    long double FCritico = 0;
    long double R2Ajustado = 0;
    long double EstimativaMediana = 0;
    long double LimiteSuperiorMediana = 0;
    long double LimiteInferiorMediana = 0;
    long double PrecisaoMediana = 0;
    long double EstimativaModa = 0;
    long double LimiteSuperiorModa = 0;
    long double LimiteInferiorModa = 0;
    long double PrecisaoModa = 0;
    long double EstimativaMedia = 0;
    long double LimiteSuperiorMedia = 0;
    long double LimiteInferiorMedia = 0;
    long double PrecisaoMedia = 0;
    uint16_t Outliers = 0;
    uint16_t Regressores = 0;
    uint16_t RegressoresAprovados = 0;
    std::array<uint8_t, 24> Sinais{};
    std::array<uint8_t, 11> Reservado{};
    std::array<long double, MaximoDeCoeficientes> Coeficientes{}; // coefficient d at index d - 1
    long double Variancia = 0;

    void Limpa() { *this = RegistroDeModelo{}; }
    // Coefficient d (1-based) is not negative; false beyond the sign bits.
    bool SinalNaoNegativo(int d) const;
    void DefineSinal(int d, bool naoNegativo);

    void Grava(char* destino) const;
    void Le(const char* origem);
};

// What the search orders its models by (tBlocoDaPesquisa.Criterio).
enum TCriterioDaPesquisa : uint8_t {
    cpCorrelacao = 0,
    cpSignificancia = 1,
    cpRegressores = 2, // the share of regressors that pass the two-tailed t test
    cpR2Ajustado = 3,
    cpPrecisao = 4, // the median's relative range
};

struct tBlocoDaPesquisa {
    uint8_t TipoDePesquisa = 0;
    uint8_t PesquisaRapida = 0;
    uint16_t NivelDaPesquisaRapida = 0;
    uint8_t Criterio = 0;
    std::array<uint32_t, MaximoDeColunas> Mascaras{}; // column c at index c - 1
    std::array<uint8_t, MaximoDeColunas> Codigos{};   // column c at index c - 1
    uint16_t NumeroDeColunas = 0;
    std::array<RegistroDeModelo, MaximoDeModelos> Modelos{}; // position p at index p - 1
    uint16_t NumeroDeModelos = 0;
    uint8_t EmExecucao = 0;
    uint8_t Interrompida = 0;
    uint8_t Recontar = 0;
    uint16_t InicioDaJanela = 0;
    uint16_t FimDaJanelaAtual = 0;
    int64_t ModelosTestados = 0;
    int64_t TotalDeModelos = 0;
    uint16_t ColunaDependente = 0;
    uint8_t PorRegressao = 0;
    std::array<uint8_t, 6> MarcaDoBloco{};
    int32_t VersaoDoBloco = 0;
    int64_t ModelosViaveis = 0;

    // The 122,099 bytes of the block.
    QByteArray GravaBloco() const;
    // Reads up to 122,099 bytes (the rest taken as zero) and makes the values safe to use: see
    // ConfereBloco. MarcaDoBloco is read as stored; the native reader compares it.
    void LeBloco(const QByteArray& bytes);
    // Values from a stored block are not trusted: counts, columns, windows and codes beyond their ranges
    // are brought within them and the block is marked for recounting, so a resumed search starts afresh.
    // Returns true when anything had to be changed.
    bool ConfereBloco();
    void ZeraBloco();
};
