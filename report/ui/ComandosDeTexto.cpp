/*
 * Turns the bar's and menus' command lists into names in enumeration order, indexed by command id.
 */
#include "report/ui/ComandosDeTexto.h"

namespace {

#define ORVAN_NOME(Nome) #Nome,
const char* const nomes[] = {ORVAN_COMANDOS_DE_TEXTO_DA_BARRA(ORVAN_NOME)
                                 ORVAN_COMANDOS_DE_TEXTO_DOS_MENUS(ORVAN_NOME)};
#undef ORVAN_NOME

} // namespace

const char* NomeDoComandoDeTexto(tComandoDeTexto Id) { return nomes[std::size_t(Id)]; }
