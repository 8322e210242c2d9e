// The component tabs, the font toolbar with its colours and alignments, and the title controls.
#include "report/ui/QVConfiguraItemRelatorio.h"

void TFConfiguraItemRelatorio::MontaComandosDeFonte() {}

void TFConfiguraItemRelatorio::EditTituloAlternativoExit() {}
