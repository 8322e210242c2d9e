#include "base/core/RegistroFonte.h"

#include "platform/texto/Windows1252.h"

#include <algorithm>
#include <cstring>

QString NomeDoRegistro(const tRegistroFonte& Reg) {
    const int n = std::min<int>(Reg.Nome[0], 50);
    return DeWindows1252(QByteArray(reinterpret_cast<const char*>(Reg.Nome + 1), n));
}

void DefineNomeDoRegistro(tRegistroFonte& Reg, const QString& Nome) {
    const QByteArray bytes = ParaWindows1252(Nome.left(50));
    const int n = std::min<int>(int(bytes.size()), 50);
    std::memset(Reg.Nome, 0, sizeof Reg.Nome);
    Reg.Nome[0] = uint8_t(n);
    std::memcpy(Reg.Nome + 1, bytes.constData(), size_t(n));
}

void PreencheRegistroFonte(tRegistroFonte& Reg, const QString& Nome, int Tamanho, uint8_t Tipo, uint8_t Opcao,
                           TCor CorDeFundo, uint8_t Estilo, TCor Cor) {
    Reg.Tipo = Tipo;
    DefineNomeDoRegistro(Reg, Nome);
    Reg.Tamanho = Tamanho;
    Reg.Estilo = EstiloFonteParaRegistro(Estilo);
    Reg.Cor = Cor;
    Reg.CorDeFundo = CorDeFundo;
    Reg.Opcao = Opcao;
}

void FonteParaRegistro(tRegistroFonte& Reg, const TFonte& Fonte, uint8_t Tipo) {
    Reg.Tipo = Tipo;
    DefineNomeDoRegistro(Reg, Fonte.Nome);
    Reg.Tamanho = Fonte.Tamanho;
    Reg.Cor = Fonte.Cor;
    Reg.Estilo = EstiloFonteParaRegistro(Fonte.Estilo);
}

void RegistroParaFonte(TFonte& Fonte, const tRegistroFonte& Reg) {
    Fonte.Nome = NomeDoRegistro(Reg);
    Fonte.Tamanho = Reg.Tamanho;
    Fonte.Cor = Reg.Cor;
    Fonte.Estilo = EstiloRegistroParaFonte(Reg.Estilo);
}

void CopiaRegistroParaFonte(TFonte* Fonte, const tRegistroFonte& Reg) {
    if (Fonte) RegistroParaFonte(*Fonte, Reg);
}

void DefineFonte(TFonte& Fonte, const QString& Nome, int Tamanho, uint8_t Estilo, TCor Cor) {
    Fonte.Nome = Nome;
    Fonte.Tamanho = Tamanho;
    Fonte.Estilo = Estilo & 15;
    Fonte.Cor = Cor;
}

void RegistroParaFonteComFundo(TFonte& Fonte, const tFonteComFundo& Reg) {
    DefineFonte(Fonte, Reg.Nome, Reg.Tamanho, Reg.Estilo, Reg.Cor);
}

int32_t EstiloFonteParaRegistro(uint8_t Estilo) {
    int32_t r = Estilo & (fsBold | fsItalic);
    if (Estilo & fsUnderline) r |= 1 << 9;
    if (Estilo & fsStrikeOut) r |= 1 << 10;
    return r;
}
int32_t EstiloFonteParaRegistroB(uint8_t Estilo) { return EstiloFonteParaRegistro(Estilo); }

uint8_t EstiloRegistroParaFonte(int32_t Estilo) {
    uint8_t r = uint8_t(Estilo & 3);
    if (Estilo & (1 << 9)) r |= fsUnderline;
    if (Estilo & (1 << 10)) r |= fsStrikeOut;
    return r;
}
uint8_t EstiloRegistroParaFonteB(int32_t Estilo) { return EstiloRegistroParaFonte(Estilo); }

int EstiloFonteParaInteiro(uint8_t Estilo) { return Estilo & 15; }
uint8_t InteiroParaEstiloFonte(int Valor) { return uint8_t(Valor & 15); }

bool EstiloNegrito(int32_t Estilo) { return Estilo & 1; }
bool EstiloItalico(int32_t Estilo) { return Estilo & 2; }
bool EstiloSublinhado(int32_t Estilo) { return Estilo & (1 << 9); }
bool EstiloRiscado(int32_t Estilo) { return Estilo & (1 << 10); }

int CodigoEixoParaIni(int Codigo) {
    const int c = Codigo & 0x7F;
    return (c >= 1 && c <= 3) ? c : 4;
}
int IniParaCodigoEixo(int Codigo) { return (Codigo >= 1 && Codigo <= 3) ? Codigo : 0; }

int MarcaParaIni(int Codigo) {
    switch (Codigo & 0x7F) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 4;
    case 4: return 5;
    case 5: return 0;
    default: return 1;
    }
}
int IniParaMarca(int Codigo) {
    switch (Codigo) {
    case 0: return 5;
    case 2: return 2;
    case 3: return 1;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

int EstiloLinhaParaIni(int Codigo) {
    const int c = Codigo & 0x7F;
    return (c >= 1 && c <= 6) ? c : 0;
}
int IniParaEstiloLinha(int Codigo) { return (Codigo >= 1 && Codigo <= 6) ? Codigo : 0; }

int AlinhamentoParaIni(int Codigo) { return Codigo == 1 ? 2 : Codigo == 2 ? 1 : 3; }
int IniParaAlinhamento(int Codigo) { return Codigo == 1 ? 2 : Codigo == 2 ? 1 : 0; }

int ModoDataParaIni(int Codigo) { return (Codigo == 1 || Codigo == 2) ? Codigo : 3; }
int IniParaModoData(int Codigo) { return (Codigo == 1 || Codigo == 2) ? Codigo : 0; }

int AlinhamentoTextoParaIni(int Codigo) {
    switch (Codigo) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return 4;
    }
}
int IniParaAlinhamentoTexto(int Codigo) {
    switch (Codigo) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

int AlinhamentoGradeParaTexto(int Codigo) { return Codigo == 1 ? 2 : Codigo == 2 ? 1 : 0; }
int AlinhamentoTituloGrafico(int Codigo) { return (Codigo >= 0 && Codigo <= 2) ? Codigo : 3; }
