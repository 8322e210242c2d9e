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
    const std::pair<const char*, const char*> chaves[] = {{"ActLinhasDeGrade", "Mostrar linhas das tabelas"},
                                                          {"ActCinzaRodapeCabecalho", "Acinzentar cabeçalho e rodapé"}};
    for (auto [nome, legenda] : chaves) {
        QAction* a = Acoes.value(QLatin1String(nome));
        if (!a) a = novoComando(nome, QString::fromUtf8(legenda));
        construidos_.insert(a->objectName());
        a->setEnabled(true);
        a->setCheckable(true);
        // The check changes only with a report shown: Qt's own toggle is undone and the command decides.
        connect(a, &QAction::triggered, this, [this, a] {
            a->setChecked(!a->isChecked());
            AlternaVistaDoLaudo(a);
        });
        if (MenuRelatorios) MenuRelatorios->addAction(a);
    }
}

void TFOrvan::ActLinhasDeGradeExecute() { AlternaVistaDoLaudo(Acao(QStringLiteral("ActLinhasDeGrade"))); }

void TFOrvan::ActCinzaRodapeCabecalhoExecute() { AlternaVistaDoLaudo(Acao(QStringLiteral("ActCinzaRodapeCabecalho"))); }

void TFOrvan::AlternaVistaDoLaudo(QAction* Comando) {
    // the current report stays current while the sheet is shown; it must be on screen
    auto* l = NBAreaDeTrabalho->currentIndex() == 1 ? qobject_cast<TFormLaudo*>(LaudoAtual) : nullptr;
    if (l) {
        Comando->setChecked(!Comando->isChecked());
        AplicaVistaAoLaudo(l);
    }
    if (IniPrincipal) {
        const bool grade = Comando->objectName() == QLatin1String("ActLinhasDeGrade");
        IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), grade ? QStringLiteral("RLDG") : QStringLiteral("RACC"),
                                Comando->isChecked());
        IniPrincipal->UpdateFile();
    }
}

void TFOrvan::AplicaVistaAoLaudo(TFormLaudo* Laudo) {
    if (!Laudo) return;
    if (QAction* grade = Acoes.value(QStringLiteral("ActLinhasDeGrade")))
        Laudo->WPLaudo->defineLinhasDeGrade(grade->isChecked());
    if (QAction* cinza = Acoes.value(QStringLiteral("ActCinzaRodapeCabecalho")))
        Laudo->WPLaudo->defineCabecalhoRodapeCinza(cinza->isChecked());
    // the page setup may have changed while the report was not shown
    Laudo->WPLaudo->aplicaPagina();
}
