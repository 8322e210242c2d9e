/*
 * Gives the main window's commands, pictures and panels typed ids, all derived from three macro
 * lists. Each list is expanded several times with a different X: into an enumeration, a count and,
 * in the source file, a table of names. An id's number is therefore its place in its list, and
 * Indice turns it into the table index that the name functions use. On top of the ids stand the
 * menu item, which is a command or a separator, and the rule target, a variant of the three kinds
 * that can be named and used as a hash key.
 */
#pragma once
// The typed names of the statistics main window's commands, of the pictures that show its state and of the panels
// its rules show and enable. Each list below gives both the enumeration and the object name its action or widget
// carries (the menus and the tests list them by it), so that a name that is not in the list does not compile and
// the object names cannot drift from the ids.
#include <QHashFunctions>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

// clang-format off
#define ORVAN_COMANDOS_DA_JANELA(X)                                                                                    \
    /* file */                                                                                                         \
    X(ActionArquivosNovo) X(ActionLerArquivo) X(ActAbrirRecente) X(ActFecharPlanilha) X(ActionGravar)                  \
    X(ActionGravarComo) X(ActionImportar) X(ActExportarAmostra) X(ActionExportarPlanilha) X(ActionSenhaArquivo)        \
    X(ActionSenhaAlteracaoPlanilha)                                                                                    \
    X(ItemArquivo1) X(ItemArquivo2) X(ItemArquivo3) X(ItemArquivo4) X(ItemArquivo5) X(ItemArquivo6) X(ItemArquivo7)    \
    X(ItemArquivo8) X(ItemArquivo9)                                                                                    \
    X(PopRecentes1) X(PopRecentes2) X(PopRecentes3) X(PopRecentes4) X(PopRecentes5) X(PopRecentes6) X(PopRecentes7)    \
    X(PopRecentes8) X(PopRecentes9)                                                                                    \
    X(ActionAtivarKRQ) X(ActionAtivarQLM) X(ActionSair) X(ActionBtnSair)                                               \
    /* sheet */                                                                                                        \
    X(ActUndo) X(ActRedo) X(ActUndoWPT) X(ActRedoWPT) X(ActionCopy) X(ActionRecortar) X(ActionColar) X(ActionDeletar)  \
    X(ActCopiarEspecializado) X(ActColarEspecializado) X(ActionSelecionaTodaAPlanilha) X(ActLocalizaTexto)             \
    X(ActLocalizaTextoAdiante) X(ActLocalizaTextoAnterior) X(AcLocalizar) X(ActionIncluirnovaAmostragem)               \
    X(ActionIncluirNovaVariavel) X(ActionExcluirAmostragensSelecionadas) X(ActionExcluirVariavelAtual)                 \
    X(ActionRenumerarLinhas) X(ActionOrdenarLinhas) X(ActionAlturaDasLinhas) X(ActionLarguraColuna)                    \
    X(ActAjustarAlturaAuto) X(ActAutoColWidth) X(ActAjustarLargurasAuto) X(ActNaoAjustarLargAuto)                      \
    X(ActAjustarLarguraDasColunasSelecionadas) X(ActionRecalculaPlanilha) X(ActionMostravaloresSimbolicos)             \
    X(ActionApenasNumeros) X(Maiusculas_Minusculas) X(ActionColocarTodasEmMaiusculas) X(ActionColocarTudoMinusculo)    \
    X(ActionInicialMaiuscula) X(ActionIniciaisMaiusculas) X(ActionDestacarVariaveisNaoUsadas)                          \
    X(ActionDestacaAmostragemNaoUsada) X(ActionCoresPlanilha) X(ActRetornarLayOutPadrao) X(ActionLiberaPlanilha)       \
    X(ActionBloqueiaPlanilha) X(ActCancelaCadeado) X(ActionBloqueiaColuna) X(ActionLiberaColuna)                       \
    X(ActionBloqueiaLinha) X(ActionLiberaLinha) X(ActionAlignEsq) X(ActionAlignCentro) X(ActionAlignDir)               \
    X(ActEditaTabelas)                                                                                                 \
    X(ActCtrlIns) X(ActShiftDel) X(ActShiftIn)                                                                         \
    X(ActionAvancoDireita) X(ActionAvancoAbaixo) X(ActionSemAvanco) X(BtnContrasteUp) X(btnContrasteDn)                \
    X(BtnClearContrast)                                                                                                \
    /* the sheet's cell menu */                                                                                        \
    X(Pop_DefineVariavel) X(Pop_VarDependente) X(Pop_UsarVariavel) X(Pop_NaoUsarVarivel)                               \
    X(Pop_AlteraLarguraDasColunas) X(Pop_AutoLarguraDasColunas) X(Pop_Usaramostragem) X(Pop_DeconsiderarAmostragem)    \
    X(Pop_AlteraAlturaDasLinhas) X(Pop_IncluirNovaAmostragem) X(Pop_ExcluirAmostragem) X(Pop_IncluiColuna)             \
    X(Pop_ExcluirColuna) X(Pop_Copiar) X(Pop_CopiarEspecializado) X(Pop_Colar) X(Pop_ColarEspecializado)               \
    X(Pop_Recortar) X(Pop_Deletar)                                                                                     \
    /* the sheet's margins */                                                                                          \
    X(ActMargemEsqOcultar) X(ActMargemTopoOcultar) X(ActMargemCentralizar) X(ActMargemEsqEdit) X(ActMargemTopoEdit)    \
    /* statistics */                                                                                                   \
    X(ActionConverterParaEstatisticaDesacritiva) X(ActionConverterParaEstatisticaInferencial)                          \
    X(ActionDefinirVariavelAtual) X(ActionConfigurarAmostragemAtual) X(ActionVarDependente)                            \
    X(ActionDefinirObjetoSobAvaliacao) X(ActionConfiguraPesquisa) X(ActionPesquisaModelos) X(ActionSelecionaModelo)    \
    X(MenuMostralocalRefCircular) X(ActionSignificancias) X(ActCriterios) X(ActExtrapolacoes)                          \
    X(ActSaneamentoAutomatico) X(ActInfoSaneamentoAutomatico) X(ActCriarValorHomogAuto) X(ActSeprePedirDadosObjAval)   \
    X(ActConfirmarVarDependente)                                                                                       \
    /* reports */                                                                                                      \
    X(ActionConfigurarRelatorio) X(ActionConfiguraRelatorio) X(ActionVisualizarRelatorio) X(ActVisualizarLaudo)        \
    X(ActionVisualizarPlanilha) X(ActionSelecionaItemRelatorio) X(ActFechaSelect) X(ActionMostraReguas)                \
    X(ActExportarRelatorio) X(ActImprimirRelatorio) X(ActionImprimirAmostra) X(PopImprimirPlanilha) X(ActImprimr)      \
    X(ActShortCutImprimir) X(MenuItemDoRelatorio) X(ActExportaItem) X(ActImprimeItem)                                  \
    X(ActionConfiguraItemRelatorio) X(ActRetirarItemDoRelatorio) X(ActSelecionarTodoOLaudo) X(ActSelecionItem)         \
    X(ActReescreverRelatorio) X(ActLimparRelatorio) X(ActDesbloquearLaudo) X(ActBloquearLaudo)                         \
    X(ActEscluirVarioslaudos)                                                                                          \
    X(ActExcluiLaudoAtual) X(ActExcluirEsteLaudo) X(ActAlterarNomeLaudo) X(ActVoltarParaPlanilha)                      \
    X(ActVisualizarPlanlha) X(ActCopiarSelecaoLaudo) X(ActAlterarCabecalhoRodape) X(ActAlterarResumoTecnico)           \
    X(ActQuebrarPagina) X(ActUnirParagrafos) X(ActLinhasDeGrade) X(ActCinzaRodapeCabecalho)                            \
    X(MenuZoom) X(Zoom50) X(Zoom100) X(Zoom150) X(ZoomLargura) X(ZoomPagina) X(ActMenosZoom) X(ActMaisZoom)            \
    /* settings and the program */                                                                                     \
    X(ActFazerBackup) X(ActBackupAutomatico) X(ActBackupNao) X(ActAtualizarNormas) X(ActAtualizar)                     \
    X(ActReceberInfoAtualizacoes) X(ActionSobrerOrvan) X(ActionSobreZuno)

// The order here sets the numbers: ImageBackupAuto is 0, ImageBackupNaoAuto is 1 and
// ImageNaoAutoCol, the last, is 15. A name added in the middle moves the ones after it up by one,
// so a number kept outside the program would then point to another picture.
#define ORVAN_IMAGENS_DA_JANELA(X)                                                                                     \
    X(ImageBackupAuto) X(ImageBackupNaoAuto) X(ImageCadeadoAberto1) X(ImageCadeadoFechado1) X(ImageCadeadoAberto2)     \
    X(ImageCadeadoFechado2) X(imgSenhaArquivo) X(ImgSenhaPlanilha) X(ImageRefCirc) X(ImgAutoRow) X(ImageVizi)          \
    X(ImageVizi2) X(ImageModoInferencial) X(ImageModoDescritiva) X(ImgAutoCol) X(ImageNaoAutoCol)

// Entries need not be panels by name: ToolBtnImpressora is the last entry and gets id 8. Each
// entry must be a valid identifier that is not repeated in the list, because it becomes an
// enumerator as well as a string.
#define ORVAN_PAINEIS_DA_JANELA(X)                                                                                     \
    X(PanelLinhaColuna) X(PanelStatusPlanilha) X(PanelIconeEstatistico) X(PanelEstatisticaSelecionada)                 \
    X(PanelEstadoPlanilha) X(PainelNColunas) X(PainelNLinhas) X(PanelNormaSelecionada) X(ToolBtnImpressora)
// clang-format on

#define ORVAN_ENUMERADOR(Nome) Nome,
// The 16-bit base type keeps every command number below bit 16, where the hash of a rule target
// places the kind. A wider type could let a number run into those bits and mix commands with
// pictures or panels.
enum class tComandoOrvan : uint16_t {
    ORVAN_COMANDOS_DA_JANELA(ORVAN_ENUMERADOR)
};
// Scoped like the other two, so a picture id does not convert to a command or a number by itself;
// the variant of rule targets depends on the three being distinct types.
enum class tImagemOrvan : uint8_t {
    ORVAN_IMAGENS_DA_JANELA(ORVAN_ENUMERADOR)
};
// Third alternative of the rule target, so its ids carry variant index 2 when they are hashed.
enum class tPainelOrvan : uint8_t {
    ORVAN_PAINEIS_DA_JANELA(ORVAN_ENUMERADOR)
};
#undef ORVAN_ENUMERADOR

// Each list entry becomes +1, so a list expands to a sum that the compiler works out.
#define ORVAN_UM(Nome) +1
// The leading 0 starts the sum, and would be the whole value if the list were empty. With the nine
// panels the same pattern reads 0 +1 +1 and so on, which gives 9. The counts follow the lists
// without being edited, so arrays sized by them have one place for each id.
inline constexpr std::size_t NumeroDeComandosOrvan = 0 ORVAN_COMANDOS_DA_JANELA(ORVAN_UM);
inline constexpr std::size_t NumeroDeImagensOrvan = 0 ORVAN_IMAGENS_DA_JANELA(ORVAN_UM);
inline constexpr std::size_t NumeroDePaineisOrvan = 0 ORVAN_PAINEIS_DA_JANELA(ORVAN_UM);
#undef ORVAN_UM

// The object name of a command, picture or panel: its id as written above.
const char* NomeDoComando(tComandoOrvan Id);
// The pointer refers to a string literal, so it stays valid for the whole run and the caller must
// not free it.
const char* NomeDaImagem(tImagemOrvan Id);
const char* NomeDoPainel(tPainelOrvan Id);

// Zero-based place of the id in its list, and so the index of its name. The name functions use it
// without a range check, so an id must be one of the enumerators: a number cast to the type from
// elsewhere has to be checked against the matching count first.
inline constexpr std::size_t Indice(tComandoOrvan Id) { return std::size_t(Id); }
inline constexpr std::size_t Indice(tImagemOrvan Id) { return std::size_t(Id); }
inline constexpr std::size_t Indice(tPainelOrvan Id) { return std::size_t(Id); }

// The recent-file items of the file menu and of its pop-up, first to ninth.
inline constexpr tComandoOrvan ItensRecentesDoMenu[] = {
    tComandoOrvan::ItemArquivo1, tComandoOrvan::ItemArquivo2, tComandoOrvan::ItemArquivo3,
    tComandoOrvan::ItemArquivo4, tComandoOrvan::ItemArquivo5, tComandoOrvan::ItemArquivo6,
    tComandoOrvan::ItemArquivo7, tComandoOrvan::ItemArquivo8, tComandoOrvan::ItemArquivo9};
// Same order as the menu's array, so one index reaches the same position in both: index 0 is
// ItemArquivo1 there and PopRecentes1 here.
inline constexpr tComandoOrvan ItensRecentesDoPopup[] = {
    tComandoOrvan::PopRecentes1, tComandoOrvan::PopRecentes2, tComandoOrvan::PopRecentes3,
    tComandoOrvan::PopRecentes4, tComandoOrvan::PopRecentes5, tComandoOrvan::PopRecentes6,
    tComandoOrvan::PopRecentes7, tComandoOrvan::PopRecentes8, tComandoOrvan::PopRecentes9};

// An item of a menu or bar as the window places it: a command, or a separator (Separador).
struct tItemDeMenu {
    // Leaves Comando empty, which is what makes the item a separator.
    constexpr tItemDeMenu() = default;
    // Deliberately not explicit: a list of items can then be written with bare command ids and
    // Separador side by side, each id becoming an item by itself.
    constexpr tItemDeMenu(tComandoOrvan Id) : Comando(Id) {}
    // Must be tested before it is read, since a separator has no command. Command 0 is a real one
    // (ActionArquivosNovo), so no number could have stood for a separator without being set apart.
    std::optional<tComandoOrvan> Comando;
};
inline constexpr tItemDeMenu Separador{};

// What a command rule sets: a command, a picture or a panel of the window.
using tAlvoDaRegra = std::variant<tComandoOrvan, tImagemOrvan, tPainelOrvan>;
// Visits the variant and passes the id to the name function of its kind, so a fourth kind added to
// the variant will not compile until it has a name function as well.
QString NomeDoAlvo(const tAlvoDaRegra& Alvo);
// Lets a rule target be the key of a QHash or the element of a QSet. Qt finds it through the
// variant's enumeration arguments, which belong to the global namespace. It mixes kind and number,
// the same two things the variant's equality compares, so equal targets hash alike.
size_t qHash(const tAlvoDaRegra& Alvo, size_t Semente = 0) noexcept;
// The cast to uint is needed: with the id itself, the call would pick this same overload again and
// never end.
inline size_t qHash(tComandoOrvan Id, size_t Semente = 0) noexcept { return ::qHash(uint(Id), Semente); }
