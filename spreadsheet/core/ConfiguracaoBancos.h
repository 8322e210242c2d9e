#pragma once
// The database programs' settings file ("Vododo di Zuvav Erez.cnf" in the program folder). The value-table
// editor keeps its window geometry there also inside the statistics program, so that the editor opens where
// the user left it whichever program of the suite showed it last.
class TCustomIniFile;

extern TCustomIniFile* ArquivoConfiguracaoBancos;

// Opens the file once (a second call keeps the open object); the program folder decides where it lies.
void AbreArquivoConfiguracaoBancos();
// Frees the object; the file keeps what was written.
void FechaArquivoConfiguracaoBancos();
