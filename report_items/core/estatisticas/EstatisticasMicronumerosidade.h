#pragma once
// The counts of the micronumerosity check, apart from their writing: whether the sample is large enough for the
// model, and how often each option of the model's qualitative and dichotomic variables occurs in the sample
// elements in use, against the limits of a criteria table.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class TGridOrvanDados;
class TSistema;
class TVariavel;
struct tRegCriterios;

struct RecFrequenciaItemVariavelQD {
    QString Texto;
    long double Valor = 0;
    int32_t Frequencia = 0;
};

struct tMicronumerosidade {
    // Per grid column (index column - 1): the options of a qualitative variable with their counts, the two
    // alternatives of a dichotomic one (true first) and the cells that match no option.
    std::vector<std::vector<RecFrequenciaItemVariavelQD>> Frequencias;
    std::vector<std::array<RecFrequenciaItemVariavelQD, 2>> Alternativas;
    std::vector<int32_t> Invalidas;
    // Least occurrences of an option (qualitative, dichotomic); variables of each kind counted, and those with
    // an option below its least.
    int32_t mq = 0, md = 0, NQ = 0, ND = 0, NQF = 0, NDF = 0;
    // mq and md come from the table's percentage of the sample, strictly inside its least and greatest counts.
    bool mqPeloPercentual = false, mdPeloPercentual = false;
    int32_t n = 0, k = 0, MinimoDeElementos = 0;
    // The grid columns counted, in model order.
    std::vector<int> ColunasContadas;
};

// Index of the first option of the variable whose value lies within 0.001 of Valor; -1 when none.
int IndiceDaOpcao(const TVariavel& Variavel, long double Valor);

// The counts of the system's model on the sheet. An option that never occurs is listed after those that do,
// unless ListaNaoOcorridas keeps every option in its own order.
tMicronumerosidade ContaMicronumerosidade(const TSistema& Sistema, TGridOrvanDados& Planilha,
                                          const tRegCriterios& Criterios, bool ListaNaoOcorridas);
