#pragma once
// The sample table is printed from the regression system, which must for that moment describe the whole sheet
// rather than the chosen model. The system and the model search are the project's: whatever the printing
// does, they come back as they were.
#include <functional>

class TSistema;
struct tBlocoDaPesquisa;

// Sets every column 1..N of the sheet to {x} in the search masks and to its own model position (untransformed
// when the column's variable is used, out of the model otherwise), puts the dependent column first (exchanging
// places with column 1; with no dependent the first position is 0), records it as the system's dependent (0
// when there is none), surveys the variable statuses and runs Imprime.
// N is the last used column of the system's grid when the system holds data, else UltimaColunaDaAmostra.
// Afterwards, also when Imprime throws (the exception passes on), the system and the masks are as before.
void ImprimeAmostraComOSistema(TSistema& Sistema, tBlocoDaPesquisa* Pesquisa, int UltimaColunaDaAmostra,
                               const std::function<void()>& Imprime);
