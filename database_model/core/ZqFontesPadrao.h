#pragma once
// The fonts and margins that new record-sheet panels start with, one font record per element kind, and the
// marks that printed record reports draw for check boxes. The generator keeps the user's choices in the
// database programs' settings file, so that they become the defaults of new fields.
#include "base/core/Fonte.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class TCustomIniFile;

struct TipoFonte {
    QString Nome;
    int16_t Tamanho = 10;
    uint8_t Estilo = 0; // fsBold, fsItalic, fsUnderline, fsStrikeOut
    TCor Cor = 0;
    bool operator==(const TipoFonte&) const = default;
};

// The element fonts, in the order the generator stores them.
extern TipoFonte FonteTitulo;       // panel titles
extern TipoFonte FonteSubtitulo;    // item labels of groups
extern TipoFonte FonteCaixaSelecao; // check boxes
extern TipoFonte FonteBotaoOpcao;   // option buttons
extern TipoFonte FonteEntrada;      // data-entry edits
extern TipoFonte FonteEquacao;      // the result edit of equation panels
extern TipoFonte FonteComentario;   // comment panels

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
extern TMargens MargensPadrao;

// Marks of check boxes in record reports: with the WingDings font a filled and an empty box, else text marks.
extern QString FonteDasMarcas;
extern QString MarcaMarcada;
extern QString MarcaDesmarcada;

// Puts every record of the unit back to its start-up value; the marks follow the fonts the system has.
void ReiniciaFontesPadrao();
void DefineMarcasDasCaixas(bool temWingDings);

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
void LeFontesDosElementos(const TCustomIniFile& arquivo);
bool GravaFontesDosElementos(TCustomIniFile& arquivo);

// Generator: the margins of new panels, section "Margens_básicas".
void LeMargensIni(const TCustomIniFile& arquivo, const QString& secao, TMargens& margens);
bool GravaMargensIni(TCustomIniFile& arquivo, const QString& secao, const TMargens& margens);
void LeMargensBasicas(const TCustomIniFile& arquivo);
bool GravaMargensBasicas(TCustomIniFile& arquivo);
