#pragma once
// The records of the fonts and margins that new record-sheet panels start with (the values themselves are in
// each program's TContextoDosBancos), and the marks that printed record reports draw for check boxes. The
// generator keeps the user's choices in the database programs' settings file, so that they become the defaults
// of new fields.
#include "base/core/Fonte.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class TCustomIniFile;
struct TContextoDosBancos;

struct TipoFonte {
    QString Nome;
    int16_t Tamanho = 10;
    uint8_t Estilo = 0; // fsBold, fsItalic, fsUnderline, fsStrikeOut
    TCor Cor = 0;
    bool operator==(const TipoFonte&) const = default;
};

// Seven margins of a panel, in this order everywhere (structure file, settings, layout dialog).
enum TMargem {
    mgTitulo,
    mgInterna,
    mgColunas,
    mgTopoBase,
    mgLinhas,
    mgDireita,
    mgEsquerda
};
using TMargens = std::array<int16_t, 7>;
inline constexpr TMargens MargensIniciais{10, 4, 16, 4, 8, 10, 15};

// Marks of check boxes in record reports: with the WingDings font a filled and an empty box, else text marks.
struct TMarcasDasCaixas {
    QString FonteDasMarcas;
    QString MarcaMarcada = QStringLiteral("[x]");
    QString MarcaDesmarcada = QStringLiteral("[  ]");
};
TMarcasDasCaixas MarcasDasCaixas(bool temWingDings);
// Whether the screen has a font named WingDings (false without a GUI application).
bool SistemaTemWingDings();

TFonte AplicaTipoFonte(const TipoFonte& tipo);
TipoFonte FonteParaTipoFonte(const TFonte& fonte);

void CopiaMargens(TMargens& destino, const TMargens& origem);
// Reads the seven margin lines at the head of a panel block, deleting them; a value that is no integer, or a
// block that ends before them, ends the structure reading (EEstruturaInvalida).
void LeMargens(TMargens& margens, QStringList& linhas);

// Generator: a font in the section named by the prefix (P_Nome, P_Tam, P_Cor and the flags P_Neg bold, P_Sub
// underline, P_Itl italic, P_Ris strike-out, written "1" or "0").
void LeFonteDaSecao(const TCustomIniFile& arquivo, const QString& prefixo, TFonte& fonte);
bool GravaFonteNaSecao(TCustomIniFile& arquivo, const QString& prefixo, const TFonte& fonte);
void LeFontesDosElementos(const TCustomIniFile& arquivo, TContextoDosBancos& bancos);
bool GravaFontesDosElementos(TCustomIniFile& arquivo, const TContextoDosBancos& bancos);

// Generator: the margins of new panels, section "Margens_básicas".
void LeMargensIni(const TCustomIniFile& arquivo, const QString& secao, TMargens& margens);
bool GravaMargensIni(TCustomIniFile& arquivo, const QString& secao, const TMargens& margens);
void LeMargensBasicas(const TCustomIniFile& arquivo, TContextoDosBancos& bancos);
bool GravaMargensBasicas(TCustomIniFile& arquivo, const TContextoDosBancos& bancos);
