/*
 * Makes a fixed number of hidden menu entries once; Monta afterwards changes their text and
 * visibility and neither adds nor removes an action, and Registra calls it after writing the name
 * to the settings.
 */
#include "database_processor/ui/BancosRecentesDoKRQ.h"

#include "base/core/QvBase.h"
#include "database_model/core/BancosRecentes.h"
#include "database_processor/core/ConfiguracoesDoKRQ.h"

#include <QAction>
#include <QMenu>

TBancosRecentesDoKRQ::TBancosRecentesDoKRQ(QMenu& Menu, std::function<void(const QString&)> Escolhido, QObject* Dono)
    : QObject(Dono) {
    for (int i = 0; i < MaximoDeRecentes; ++i) {
        auto* a = Menu.addAction(QString());
        a->setVisible(false);
        // The text is read at the click, so one connection serves whichever name Monta last put
        // there.
        connect(a, &QAction::triggered, this, [Escolhido, a] { Escolhido(a->text()); });
        entradas_ << a;
    }
}

void TBancosRecentesDoKRQ::Registra(const QString& Nome) {
    ::RegistraBancoRecente(*IniPrincipal, Nome);
    Monta();
}

void TBancosRecentesDoKRQ::Monta() {
    const QStringList lista = LeBancosRecentes(*IniPrincipal, SecaoRecentesKRQ);
    for (int i = 0; i < entradas_.size(); ++i) {
        const QString texto = i < lista.size() ? lista[i] : QString();
        entradas_[i]->setText(texto);
        entradas_[i]->setVisible(!texto.isEmpty());
    }
}
