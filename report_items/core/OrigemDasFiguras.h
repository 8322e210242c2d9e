#pragma once
// Which fit the figures of a report come from. A report keeps the origin of the figures it was written with, and an
// item of it is rewritten in place only while the items would write the same figures now: a report read from its
// file, one written from another model, or one written before the sample changed keeps its figures.
#include <cstdint>
#include <utility>
#include <vector>

struct tContextoDosItens;

struct tOrigemDasFiguras {
    // False: figures of no fit in memory (a report read from its file, or no fitted model now).
    bool Conhecida = false;
    uint8_t Modo = 0;
    // The model's terms as (grid column, transformation code), the dependent first, with their coefficients.
    std::vector<std::pair<uint16_t, uint8_t>> Termos;
    std::vector<long double> Coeficientes;
    // The grid rows of the sample elements in use.
    std::vector<int> Linhas;

    bool operator==(const tOrigemDasFiguras&) const = default;
};

// The origin of the figures the items of Contexto write now; not known without a fitted model.
tOrigemDasFiguras OrigemDasFiguras(const tContextoDosItens& Contexto);

// Whether a report whose figures came from Laudo holds the figures the items write now.
inline bool MesmasFiguras(const tOrigemDasFiguras& Laudo, const tOrigemDasFiguras& Agora) {
    return Laudo.Conhecida && Agora.Conhecida && Laudo == Agora;
}
