#pragma once
// The generator window's commands by a typed id: the window's table of commands is indexed by it and every menu,
// tool bar and test names a command by it, so a misspelt command is a compile error. The ids are the actions'
// names.
#include <cstdint>

enum class tComandoQLM : uint8_t {
    // the databases
    ActCriarBD,
    ActAbrirBD,
    ActFecharBanco,
    ActGravarBD,
    ActRenomearBDados,
    ActClonarbancoDeDados,
    ActGravarBackup,
    ActRestaurarBackup,
    ActDatabaseInfo,
    ActReparar,
    ActExcluirBancoDedados,
    ActSair,
    // the fourteen field-insert commands
    ActIncluiCampoInteiro,
    ActIncluiCampoReal,
    ActIncluiCampoTexto,
    ActIncluiCampoMemo,
    ActIncluiCampoData,
    ActIncluiGrupoInteiros,
    ActIncluiGrupoReais,
    ActIncluiGrupoTexto,
    ActIncluiGrupoData,
    ActIncluiGrupoSelecionavel,
    ActIncluiCampoLista,
    ActIncluiCampoRadio,
    ActincluiCampoEquacao,
    ActIncluiComentarios,
    // the design of the selected field
    ActExcluiCampoAtual,
    ActModificaCampo,
    ActModificaAspectoCampo,
    ActAlinhaTitulos,
    ActAlinhaCampos,
    ActAlinhaTodosCampos,
    // the insertion position
    ActHome,
    ActUp,
    ActDown,
    ActEnd,
    // the font tools
    ActSetFonteColor,
    ActNegrito,
    ActItalico,
    ActSublinhado,
    // the option tables, the other programs, the about boxes, the update
    ActModificaTabela,
    ActAtivaOrvan,
    ActAtivaKRQ,
    ActSobreIQLM,
    ActSobreaZuno,
    ActAtualizar,
    Total
};
inline constexpr int NumeroDeComandosQLM = int(tComandoQLM::Total);
