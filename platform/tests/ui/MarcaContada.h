#pragma once
// A mark in a document's text that counts the times Qt lays its paragraph out: each layout of a paragraph shapes its
// text again and asks each object in it for its size. The lines a layout laid out go whenever the page changes; this
// count stays. A layout counts it once given it: registerHandler(TMarcaContada::Tipo, &marca).
#include <QObject>
#include <QSizeF>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <cstring>

class TMarcaContada : public QObject, public QTextObjectInterface {
public:
    static constexpr int Tipo = QTextFormat::UserObject + 1;
    int vezes = 0;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override {
        ++vezes;
        return QSizeF(4, 4);
    }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
    // Qt takes a handler only through the cast to its interface that moc would write: written here, a test that uses
    // the mark needs no moc of its own.
    void* qt_metacast(const char* nome) override {
        if (nome && std::strcmp(nome, qobject_interface_iid<QTextObjectInterface*>()) == 0)
            return static_cast<QTextObjectInterface*>(this);
        return QObject::qt_metacast(nome);
    }
};
