#pragma once
// The running program's own file. A program unpacked for one run (the removal) deletes its file when it ends;
// Linux keeps the running image until the process ends, so no helper process has to wait for it.
#include <QString>

// Full path of the running executable; empty when the system does not tell.
QString CaminhoDoProprioPrograma();
// Removes the running executable's directory entry. False when its path is unknown or the removal failed.
bool ApagaProprioPrograma();
