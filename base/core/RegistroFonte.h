#pragma once
// The compact font record that report and chart settings keep whole (69 bytes, little-endian), its packed
// style bits, and the tables between option codes of report items and the numbers stored in settings.
#include "base/core/Fonte.h"

#include <QString>
#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the record is stored as it lies in memory");

#pragma pack(push, 1)
struct tRegistroFonte {
    uint8_t Tipo = 0;
    uint8_t Nome[51] = {}; // length byte, then at most 50 characters in Windows-1252
    int32_t Tamanho = 0;
    int32_t Estilo = 0; // bit 0 bold, bit 1 italic, bit 9 underline, bit 10 strike-out
    uint32_t Cor = 0;
    uint32_t CorDeFundo = 0;
    uint8_t Opcao = 0;
};
#pragma pack(pop)
static_assert(sizeof(tRegistroFonte) == 69);
static_assert(offsetof(tRegistroFonte, Tamanho) == 52 && offsetof(tRegistroFonte, Estilo) == 56 &&
              offsetof(tRegistroFonte, Cor) == 60 && offsetof(tRegistroFonte, CorDeFundo) == 64 &&
              offsetof(tRegistroFonte, Opcao) == 68);

// Font with its background colour, as the rich-text settings keep it.
struct tFonteComFundo {
    QString Nome;
    int Tamanho = 0;
    uint8_t Estilo = 0;
    TCor Cor = 0;
    TCor CorDeFundo = 0;
};

QString NomeDoRegistro(const tRegistroFonte& Reg);
void DefineNomeDoRegistro(tRegistroFonte& Reg, const QString& Nome); // cut to 50 characters

void PreencheRegistroFonte(tRegistroFonte& Reg, const QString& Nome, int Tamanho, uint8_t Tipo, uint8_t Opcao,
                           TCor CorDeFundo, uint8_t Estilo, TCor Cor);
void FonteParaRegistro(tRegistroFonte& Reg, const TFonte& Fonte, uint8_t Tipo);
void RegistroParaFonte(TFonte& Fonte, const tRegistroFonte& Reg);
void CopiaRegistroParaFonte(TFonte* Fonte, const tRegistroFonte& Reg);
void DefineFonte(TFonte& Fonte, const QString& Nome, int Tamanho, uint8_t Estilo, TCor Cor);
void RegistroParaFonteComFundo(TFonte& Fonte, const tFonteComFundo& Reg);

int32_t EstiloFonteParaRegistro(uint8_t Estilo);
int32_t EstiloFonteParaRegistroB(uint8_t Estilo);
uint8_t EstiloRegistroParaFonte(int32_t Estilo);
uint8_t EstiloRegistroParaFonteB(int32_t Estilo);
int EstiloFonteParaInteiro(uint8_t Estilo);
uint8_t InteiroParaEstiloFonte(int Valor);
bool EstiloNegrito(int32_t Estilo);
bool EstiloItalico(int32_t Estilo);
bool EstiloSublinhado(int32_t Estilo);
bool EstiloRiscado(int32_t Estilo);

int CodigoEixoParaIni(int Codigo);
int IniParaCodigoEixo(int Codigo);
int MarcaParaIni(int Codigo);
int IniParaMarca(int Codigo);
int EstiloLinhaParaIni(int Codigo);
int IniParaEstiloLinha(int Codigo);
int AlinhamentoParaIni(int Codigo);
int IniParaAlinhamento(int Codigo);
int ModoDataParaIni(int Codigo);
int IniParaModoData(int Codigo);
int AlinhamentoTextoParaIni(int Codigo);
int IniParaAlinhamentoTexto(int Codigo);
int AlinhamentoGradeParaTexto(int Codigo);
int AlinhamentoTituloGrafico(int Codigo);
