// The processor's owner-drawn main menu, the re-opening of a menu after an option was toggled from it, and how
// long the window's hints stay up.
#include "base/ui/PausaDasDicas.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "base/ui/QvImagens.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// A hint stays up until the mouse leaves its control.
constexpr int PausaDasDicasDoKRQ = 99999999;
} // namespace

void TFormKRQ::PreparaMenus() {
    DefinePausaDasDicas(PausaDasDicasDoKRQ);
    InstalaMenuDesenhado(MainMenuKRQ, &FImagens()->ImageListMenu, NomesDestacadosDoKRQ());
    // The column-width options and the report ruler are chosen from their menus one after another.
    QList<QAction*> reabrem;
    for (const char* n : {"ActAjustarLargurasAuto", "ActNaoAjustarLargAuto", "ActReguaRelatorio"})
        reabrem << Acao(QLatin1String(n));
    ReabreAposComandos(MainMenuKRQ, reabrem);
}

bool TFormKRQ::ItemDoMenuPrincipal(const QAction* item) const { return ::ItemDoMenuPrincipal(*MainMenuKRQ, item); }

void TFormKRQ::AbreMenuPrincipal(QMenu* item) { ::AbreMenuPrincipal(MainMenuKRQ, item); }
