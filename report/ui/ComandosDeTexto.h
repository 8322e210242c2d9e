#pragma once
// The typed names of the report configuration's text commands (the formatting bar of its editors). Each list
// gives both the enumeration and the object name the action carries, so a command that is not listed does not
// compile and the names cannot drift from the ids.
#include <cstddef>
#include <cstdint>

// clang-format off
// The commands of the formatting bar; their keys act anywhere in the form.
#define ORVAN_COMANDOS_DE_TEXTO_DA_BARRA(X)                                                                            \
    X(ActNegrito) X(ActItalico) X(ActSublinhado) X(ActRiscado) X(ActSobrescrito) X(ActSubscrito)                       \
    X(ActAlingnEsquerda) X(ActAlingnCentro) X(ActAlingnDireita) X(ActAlingnJustificado) X(ActAlinhaTopo)               \
    X(ActAlinhaMeio) X(ActAlinhaBase) X(ActMudaCorFonte) X(ActMudaCorFundo) X(ActMarcadordeTexto) X(ActUndo)           \
    X(ActRedo) X(ActCriaTabela) X(ActBordaSuperior) X(ActBordaInferior) X(ActBordaEsquerda) X(ActBordaDireita)         \
    X(ActBordasTodas) X(ActBordaInterna) X(ActBordasNenhuma) X(ActBordaExterna) X(ActLinhaFina) X(ActLinhaMeioFina)    \
    X(ActLinhaMeioGrossa) X(ActLinhaGrossa) X(ActLinhaPontilhada) X(ActSemLinha) X(ActInsereLinha)                     \
    X(ActInserecoluna) X(ActDelLinha) X(ActDelColuna) X(ActMesclarCelulas) X(ActDivideCelula)                          \
    X(ActEspacamentoAntes) X(ActEspacamentoDepois) X(ActMaisEspacoAntes) X(ActMenosEspacoAntes)                        \
    X(ActMaisEspacoDepois) X(ActMenosEspacoDepois) X(ActRemoveEspacamentoAntes) X(ActRemoveEspacamentoDepois)          \
    X(ActEntreLinhas) X(ActAumentaEntrelinha) X(ActReduzEntrelinha) X(ActMaisRecuoParagrafo)                           \
    X(ActAumentaRecuoParagrafo) X(ActReduzRecuoParagrafo) X(ActMaisRecuoDireito) X(ActMenosRecuoDireito)               \
    X(ActMaisRecuoPrimeiraLinha) X(ActMenosRecuoPrimeiraLinha) X(ActEliminaRecuos) X(ActExecutaMarcadores)             \
    X(ActExecutaNumeracao) X(ActCancelaNumeracao) X(ActCancelaMarcadores) X(ActInsereFigura)

// The list styles, the rules' widths and the fields, offered by the bar's menus.
#define ORVAN_COMANDOS_DE_TEXTO_DOS_MENUS(X)                                                                           \
    X(ActMarcadorCheck) X(ActMarcadoresSetas) X(ActMarcadorLosangulo) X(ActLosanguloGrande) X(ActMarcadorPontoPeq)     \
    X(ActMarcadorPontoGrande) X(ActMarcadorTracos) X(ActMaracadorQuadrado) X(ActMarcadorFlor) X(ActMarcadorFlecha)     \
    X(ActMarcadorFlash) X(ActMarcadorQuadradoGrande) X(ActMarcadorTag) X(ActMarcadorEstrela) X(ActNumeracao)           \
    X(ActItemNumeroParentese) X(ActItemNumeroPonto) X(ActNumeroHifen) X(ActItemLetraMinuscula)                         \
    X(ActItemLetraMinusculaPonto) X(ActItemLetrasMinusculasParentese) X(ActItemLetrasMinusculashifen) X(ActLetrasM)    \
    X(ActLetrasMPontos) X(ActLetrasMParenteses) X(ActLetraMHifen) X(ActLetraI) X(ActLetraIPonto)                       \
    X(ActLetraIParentese) X(ActLetraIHifen) X(ActInsertData) X(ActInsertHota) X(ActPaginaNum)                          \
    X(ActDeQuantasPaginas)
// clang-format on

#define ORVAN_ENUMERADOR(Nome) Nome,
enum class tComandoDeTexto : uint8_t {
    ORVAN_COMANDOS_DE_TEXTO_DA_BARRA(ORVAN_ENUMERADOR) ORVAN_COMANDOS_DE_TEXTO_DOS_MENUS(ORVAN_ENUMERADOR)
};
#undef ORVAN_ENUMERADOR

#define ORVAN_UM(Nome) +1
inline constexpr std::size_t NumeroDeComandosDaBarra = 0 ORVAN_COMANDOS_DE_TEXTO_DA_BARRA(ORVAN_UM);
inline constexpr std::size_t NumeroDeComandosDeTexto =
    NumeroDeComandosDaBarra ORVAN_COMANDOS_DE_TEXTO_DOS_MENUS(ORVAN_UM);
#undef ORVAN_UM

// The object name of a text command: its id as written above.
const char* NomeDoComandoDeTexto(tComandoDeTexto Id);
