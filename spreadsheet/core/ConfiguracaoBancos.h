#pragma once
// The database programs' settings file ("Vododo di Zuvav Erez.cnf", the user's copy). The value-table
// editor keeps its window geometry there also inside the statistics program, so that the editor opens where
// the user left it whichever program of the suite showed it last.
#include "base/core/Cores.h"

#include <QString>
#include <cstdint>

class TCustomIniFile;
struct tFonteComFundo;

extern TCustomIniFile* ArquivoConfiguracaoBancos;

// Opens the file once (a second call keeps the open object), in the user's configuration folder.
void AbreArquivoConfiguracaoBancos();
// Frees the object; the file keeps what was written.
void FechaArquivoConfiguracaoBancos();

// A font with its background colour under the keys P_Nome, P_Tam, P_Cor, P_Sty (bold 1, italic 2, underline 4,
// strike-out 8) and P_Bak of a section. The report's database mode keeps its fonts this way, so both database
// programs and the report read them alike. A stored size below 1 reads as 10 and an empty name as "Arial", so a
// damaged entry never yields a font that cannot be drawn; colours keep every bit read (negative values are
// system colours), so a font read and written back is unchanged.
void LeFonteComFundo(const TCustomIniFile& Arquivo, const QString& Secao, const QString& Prefixo, tFonteComFundo& Fonte,
                     const QString& NomePadrao, int TamanhoPadrao, TCor CorPadrao, uint8_t EstiloPadrao,
                     TCor FundoPadrao);
bool GravaFonteComFundo(TCustomIniFile& Arquivo, const QString& Secao, const QString& Prefixo,
                        const tFonteComFundo& Fonte);
