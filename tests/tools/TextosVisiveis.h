#pragma once
// Every text a window can show: its title, its labels, buttons and group titles, its tabs, and the captions,
// hints and tips of its actions (menus and tool bars included), shown or not. Tests look for misspellings in it.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace ajuda_de_teste {

inline QStringList TextosVisiveis(const QWidget& Janela) {
    QStringList t{Janela.windowTitle()};
    for (const QLabel* l : Janela.findChildren<QLabel*>()) t << l->text() << l->toolTip();
    for (const QAbstractButton* b : Janela.findChildren<QAbstractButton*>()) t << b->text() << b->toolTip();
    for (const QGroupBox* g : Janela.findChildren<QGroupBox*>()) t << g->title();
    for (const QTabBar* b : Janela.findChildren<QTabBar*>())
        for (int i = 0; i < b->count(); ++i) t << b->tabText(i);
    for (const QHeaderView* h : Janela.findChildren<QHeaderView*>())
        if (h->model())
            for (int i = 0; i < h->count(); ++i) t << h->model()->headerData(i, h->orientation()).toString();
    for (const QAction* a : Janela.findChildren<QAction*>()) t << a->text() << a->toolTip() << a->statusTip();
    return t;
}

// The texts that hold one of the given faults, each with the fault it holds.
inline QStringList TextosComErros(const QWidget& Janela, const QStringList& Erros) {
    QStringList achados;
    for (const QString& texto : TextosVisiveis(Janela))
        for (const QString& erro : Erros)
            if (texto.contains(erro)) achados << QStringLiteral("«%1» em «%2»").arg(erro, texto.left(80));
    achados.removeDuplicates();
    return achados;
}

} // namespace ajuda_de_teste
