// View switches of the report page that only change how the shown report looks on screen: the table grid
// lines. Their check states are kept in the configuration file, so a new session shows reports alike.
#include "base/core/QvBase.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/Qv_Laudo.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QMenu>

void TFOrvan::CriaComandosDeVistaDoLaudo() {
    QAction* grade = Acoes.value(QStringLiteral("ActLinhasDeGrade"));
    if (!grade) grade = novoComando("ActLinhasDeGrade", QStringLiteral("Mostrar linhas das tabelas"));
    construidos_.insert(grade->objectName());
    grade->setEnabled(true);
    grade->setCheckable(true);
    // The check changes only with a report shown: Qt's own toggle is undone and the command decides.
    connect(grade, &QAction::triggered, this, [this, grade] {
        grade->setChecked(!grade->isChecked());
        ActLinhasDeGradeExecute();
    });
    if (MenuRelatorios) MenuRelatorios->addAction(grade);
}

void TFOrvan::ActLinhasDeGradeExecute() {
    QAction* grade = Acao(QStringLiteral("ActLinhasDeGrade"));
    if (auto* l = qobject_cast<TFormLaudo*>(LaudoAtual)) {
        grade->setChecked(!grade->isChecked());
        AplicaVistaAoLaudo(l);
    }
    if (IniPrincipal) {
        IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), QStringLiteral("RLDG"), grade->isChecked());
        IniPrincipal->UpdateFile();
    }
}

void TFOrvan::AplicaVistaAoLaudo(TFormLaudo* Laudo) {
    if (!Laudo) return;
    if (QAction* grade = Acoes.value(QStringLiteral("ActLinhasDeGrade")))
        Laudo->WPLaudo->defineLinhasDeGrade(grade->isChecked());
}
