#pragma once
// The recent databases under the open button: its drop-down's entries as the program's settings list them, the
// database just opened put at their head, and the entry the user chose handed to the window to open.
#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QString;

class TBancosRecentesDoKRQ : public QObject {
public:
    // Menu: the drop-down the entries are made in. Escolhido: what opens the database an entry names (its text).
    TBancosRecentesDoKRQ(QMenu& Menu, std::function<void(const QString&)> Escolhido, QObject* Dono);

    // The database just opened heads the settings' list, and the entries follow.
    void Registra(const QString& Nome);
    // The entries as the settings list them; the ones beyond the list are hidden.
    void Monta();

private:
    QList<QAction*> entradas_;
};
