#pragma once
// What the record reports leave in a document, read back for the checks: its tables in order and a cell's text.
#include "platform/richtext/DocumentoRico.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

inline QList<QTextTable*> TabelasDe(const DocumentoRico& d) {
    QList<QTextTable*> r;
    for (QTextFrame* f : d.corpo()->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) r.append(t);
    return r;
}

inline QString TextoDe(QTextTable* t, int l, int c) {
    const QTextTableCell cel = t->cellAt(l, c);
    QTextCursor cur = cel.firstCursorPosition();
    cur.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cur.selectedText();
}
