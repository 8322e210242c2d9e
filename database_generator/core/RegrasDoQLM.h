#pragma once
// The rules of the generator's main window that need no window: which command is enabled in which state, the
// default fonts of new fields in the settings file, the restart arguments, the proposals of the database
// commands (a new database's name, its data file) and the ruler's limits. The window gathers its state, asks
// these rules and applies the answer.
#include "base/core/Fonte.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TCustomIniFile;

// The label of the database name while none is open (the generator spells it apart from the processor).
inline const QString NenhumBancoDeDadosQLM = QStringLiteral("Nenhum Banco de dados");
inline const QString SecaoRecentesQLM = QStringLiteral("QLM_recentes");
inline const QString SecaoLayOut = QStringLiteral("LayOut");

// The rule that enables a command of the main window: the key each row of the window's table of commands gives
// its command (the fourteen insert commands share one, as do the four insertion positions).
enum class tRegraQLM : int {
    CriarBD,
    AbrirBD,
    FecharBanco,
    GravarBD,
    RenomearBD,
    ClonarBD,
    GravarBackup,
    RestaurarBackup,
    InformacoesBD,
    Reparar,
    ExcluirBanco,
    Sair,
    IncluiCampo, // the fourteen insert commands
    ExcluiCampoAtual,
    ModificaCampo,
    ModificaAspecto,
    AlinhaTitulos,
    AlinhaCampos,
    AlinhaTodosCampos,
    Posicao, // the four insertion positions and their image
    FonteNome,
    FonteTamanho,
    FonteCor,
    Negrito,
    Italico,
    Sublinhado,
    Tabelas,
    AtivaOrvan,
    AtivaKRQ,
    SobreQLM,
    SobreZuno,
    Atualizar,
    Total
};

struct tEstadoDoQLM {
    bool BancoAberto = false;
    QString NomeDoBanco = NenhumBancoDeDadosQLM; // the database-name label
    bool PainelSelecionado = false;              // the selection frame is enabled
    int TipoDoPainelSelecionado = 0;
    bool ControleNaAlca = false;  // the sizing handle holds a control
    bool FonteNaAlca = false;     // ... whose font the font tools can change
    bool OrvanPresente = false;   // "Orvan Vivo" in the program folder
    bool KRQPresente = false;     // "K.R.Q. Vivo" in the program folder
    bool DialogosDeCampo = false; // the field dialogs are part of the program
    bool Modificado = false;
};

struct tComandosDoQLM {
    std::array<bool, size_t(tRegraQLM::Total)> Habilitado{};
    int LarguraModificado = 1; // the "Modificado" panel
    bool Habilita(tRegraQLM c) const { return Habilitado[size_t(c)]; }
};

tComandosDoQLM RegrasDoQLM(const tEstadoDoQLM& estado);

// ---- default fonts of new fields: six fonts, four keys each in "LayOut" (name, size, colour, style)
// Order: title, item label, field, option, comment, equation.
extern const std::array<std::array<const char*, 4>, 6> ChavesDasFontesPadrao;
void LeFontesPadraoQLM(const TCustomIniFile& configuracao, std::array<TFonte, 6>& fontes);
void GravaFontesPadraoQLM(TCustomIniFile& configuracao, const std::array<TFonte, 6>& fontes);

// ---- restart: exactly two arguments, the generator's marker second and a name other than the no-database text
bool BancoDeDadosDoReinicioQLM(const QStringList& argumentos, QString& nome);
bool EhReinicioDoQLM(const QStringList& argumentos);

// ---- the new-database command
// The given name cut to 40 (or "Banco de dados"), numbered "Banco de dados 1", "… 2" while registered (letter
// case ignored, as the registry compares names).
QString NomePropostoDoBanco(const QString& dado, const QStringList& registrados);
// What is wrong with a new database's name, for the dialog's red warning; empty when it may be created. A name
// starts with no ".", has at least 4 characters and none that the registry cannot keep; the characters a file
// name cannot hold are allowed, the data file taking "_" for each (NomeSemCaracteresInvalidos).
QString ProblemaNoNomeDoBancoNovo(const QString& nome);
// The create command is enabled for names without a problem.
bool NomeDeBancoAceito(const QString& nome);
// The first free data-file name from the label's name: name + ".DB" when no such file exists, else the name
// numbered on ("X" -> "X1" -> "X2") until free. existe tells whether a file name is taken in the data folder.
QString ArquivoDeDadosLivre(const QString& nome, const std::function<bool(const QString&)>& existe);

// ---- option tables of a list or option-button panel at opening
// The equal-table search: from the panel's table name, then the name followed by 1, 2, … while such a table
// exists, the first whose options are the panel's (same count, texts and order). The equal table's name, or
// empty when none.
QString ProcuraTabelaIgual(const QString& nomeDaTabela, const QStringList& opcoes,
                           const std::function<bool(const QString&)>& existe,
                           const std::function<QStringList(const QString&)>& opcoesDe);

// ---- ruler
struct tRegua {
    int Esquerda = 2, Largura = 580;
};
// Width at most the screen, left margin at most the screen less the width, width at least 200.
tRegua LimitaRegua(tRegua r, int larguraDaTela);
