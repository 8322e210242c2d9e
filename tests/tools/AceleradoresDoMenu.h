#pragma once
// Walks a menu bar the way a keyboard user meets it: every top-level menu and every item shown in the bar's
// menus (sub-menus too) must have an Alt accelerator as Qt reads it, one letter per menu, and no two items of a
// menu may read the same. Widget tests call it in each state that changes captions and expect an empty list.
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <functional>

namespace ajuda_de_teste {

// One line per fault: the path of menus, the caption and what is wrong with it.
inline QStringList FalhasDosAceleradores(const QMenuBar& Barra) {
    QStringList falhas;
    std::function<void(const QWidget*, const QString&)> verifica = [&](const QWidget* m, const QString& caminho) {
        QHash<int, QString> usadas;
        QSet<QString> legendas;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QString legenda = QString(a->text()).remove(QLatin1Char('&')).trimmed().toLower();
            if (legendas.contains(legenda)) falhas << caminho + QStringLiteral(": duas vezes «%1»").arg(legenda);
            legendas.insert(legenda);
            const QKeySequence k = QKeySequence::mnemonic(a->text());
            if (k.isEmpty()) {
                falhas << caminho + QStringLiteral(": sem letra «%1»").arg(a->text());
            } else {
                const int tecla = k[0].toCombined();
                if (usadas.contains(tecla))
                    falhas << caminho + QStringLiteral(": «%1» repete a letra de «%2»").arg(a->text(), usadas[tecla]);
                usadas.insert(tecla, a->text());
            }
            if (a->menu()) verifica(a->menu(), caminho + QStringLiteral(" > ") + a->text().trimmed());
        }
    };
    verifica(&Barra, QStringLiteral("barra"));
    return falhas;
}

} // namespace ajuda_de_teste
