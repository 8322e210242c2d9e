#pragma once
// The database programs' settings file ("Vododo di Zuvav Erez.cnf", the user's copy). The value-table
// editor keeps its window geometry there also inside the statistics program, so that the editor opens where
// the user left it whichever program of the suite showed it last.
class TCustomIniFile;

extern TCustomIniFile* ArquivoConfiguracaoBancos;

// Opens the file once (a second call keeps the open object), in the user's configuration folder.
void AbreArquivoConfiguracaoBancos();
// Frees the object; the file keeps what was written.
void FechaArquivoConfiguracaoBancos();
