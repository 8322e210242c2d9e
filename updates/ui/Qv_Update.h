#pragma once
// The update client of the main programs: the notice of a newer version, the update command and the
// hand-over to the updater program.
#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

// Answers of VerificaNovaVersao.
enum : int {
    nvBaixar = -309,     // the user chose to download the update: the caller runs its update command
    nvNaoMostrar = -310, // the user asked not to see the notice again: the caller turns its option off
    nvSemNovaVersao = -311,
    nvIgnorar = 5,
    nvCancelar = 2,
    nvSemAviso = 0,
};

// Offers the newer version of the program of module kind Programa when one is known. NotificacaoAtiva is the
// user's option to be told of new versions; a note on the version is shown even with the option off.
int VerificaNovaVersao(uint8_t Programa, const tVersoesDisponiveis& Disponiveis, bool NotificacaoAtiva);

// Starts the updater for the newest available version of the program of module kind Programa and closes
// JanelaPrincipal: 0 (started, or nothing to do, which it says), 3 when the update did not start (its own message
// was shown).
uint8_t ExecutaAtualizacao(uint8_t Programa, const tVersoesDisponiveis& Disponiveis, QWidget* JanelaPrincipal);

// What the update command needs of the statistics main window.
struct tJanelaEmAtualizacao {
    QWidget* Janela = nullptr;
    std::function<bool()> PlanilhaVisivel;
    std::function<bool()> PlanilhaAlterada;
    std::function<QString()> ArquivoDaPlanilha;
    // Closes the spreadsheet through the file commands (which offer to save it first).
    std::function<void()> FechaPlanilha;
    // Set while updating, so that closing the spreadsheet does not bring up the start dialog.
    std::function<void(bool)> MarcaAtualizando;
};

// Says that the installation has no update address and answers true; false, saying nothing, when it has one.
// The commands that download ask it first, so that the user reads the reason instead of a download failure.
bool AvisaSemEnderecoDeAtualizacao();

// The update command of the statistics program ("Atualizar para versão mais recente do Orvan Vivo").
void ExecutaComandoAtualizar(const tVersoesDisponiveis& Disponiveis, const tJanelaEmAtualizacao& J);

// The support address named in the update messages.
inline const QString EmailDeSuporte = QStringLiteral("suporte@zunorovurivazur.com.br");
