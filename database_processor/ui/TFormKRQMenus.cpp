// The processor's owner-drawn main menu, the menus that open again after an option was toggled from them, and
// how long the window's hints stay up.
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

// The letters of a command without a picture of its own: the initials of its first two words of more than two
// letters ("Configurar impressora" gives "CI").
QString iniciais(const QString& legenda) {
    QString r;
    for (const QString& p : QString(legenda).remove(QLatin1Char('&')).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (p.size() > 2 && p.at(0).isLetter() && r.size() < 2) r += p.at(0).toUpper();
    return r;
}

// A tool button shows a command's text while it has no picture: only the commands of the menus alone get one.
bool soNosMenus(const QAction* a) {
    for (const QObject* o : a->associatedObjects())
        if (!qobject_cast<const QMenu*>(o)) return false;
    return true;
}

void daImagens(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->menu())
            daImagens(a->menu());
        else if (!a->isSeparator() && a->icon().isNull() && soNosMenus(a))
            a->setIcon(QIcon(EmblemaDeLetras(a->objectName(), 16, iniciais(a->text()))));
    }
}
} // namespace

void TFormKRQ::PreparaMenus() {
    DefinePausaDasDicas(PausaDasDicasDoKRQ);
    for (QAction* entrada : MainMenuKRQ->actions())
        if (entrada->menu()) daImagens(entrada->menu());
    InstalaMenuDesenhado(MainMenuKRQ, &FImagens()->ImageListMenu(), NomesDestacadosDoKRQ());
    InstalaAceleradores(MainMenuKRQ);
    // The column-width options and the report ruler are chosen from their menus one after another.
    QList<QAction*> reabrem;
    for (tComandoKRQ c :
         {tComandoKRQ::ActAjustarLargurasAuto, tComandoKRQ::ActNaoAjustarLargAuto, tComandoKRQ::ActReguaRelatorio})
        reabrem << acao(c);
    ReabreAposComandos(MainMenuKRQ, reabrem);
}
