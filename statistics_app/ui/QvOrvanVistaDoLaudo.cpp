// View switches of the report page that only change how the shown report looks on screen: the table grid
// lines and the greyed header and footer of the page layout. Their check states are kept in the configuration
// file, so a new session shows reports alike.
#include "base/core/QvBase.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/Qv_Laudo.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <utility>

void TFOrvan::CriaComandosDeVistaDoLaudo() {
    // The check changes only with a report shown: the command's routine undoes Qt's own toggle and decides.
    for (tComandoOrvan c : {tComandoOrvan::ActLinhasDeGrade, tComandoOrvan::ActCinzaRodapeCabecalho})
        if (MenuRelatorios) MenuRelatorios->addAction(Acao(c));
}

void TFOrvan::ActLinhasDeGradeExecute() { AlternaVistaDoLaudo(Acao(tComandoOrvan::ActLinhasDeGrade)); }

void TFOrvan::ActCinzaRodapeCabecalhoExecute() { AlternaVistaDoLaudo(Acao(tComandoOrvan::ActCinzaRodapeCabecalho)); }

void TFOrvan::AlternaVistaDoLaudo(QAction* Comando) {
    // the current report stays current while the sheet is shown; it must be on screen
    auto* l = NBAreaDeTrabalho->currentIndex() == 1 ? qobject_cast<TFormLaudo*>(abas_.Atual()) : nullptr;
    if (l) {
        Comando->setChecked(!Comando->isChecked());
        AplicaVistaAoLaudo(l);
    }
    if (IniPrincipal) {
        const bool grade = Comando == Acao(tComandoOrvan::ActLinhasDeGrade);
        IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), grade ? QStringLiteral("RLDG") : QStringLiteral("RACC"),
                                Comando->isChecked());
        IniPrincipal->UpdateFile();
    }
}

void TFOrvan::AplicaVistaAoLaudo(TFormLaudo* Laudo) {
    if (!Laudo) return;
    Laudo->AplicaVista(Acao(tComandoOrvan::ActLinhasDeGrade)->isChecked(),
                       Acao(tComandoOrvan::ActCinzaRodapeCabecalho)->isChecked());
}
