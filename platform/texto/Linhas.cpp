#include "platform/texto/Linhas.h"

namespace {

template <class Lista, class Texto> Lista separa(const Texto& texto) {
    Lista linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const auto c = texto.at(i);
        if (c != u'\r' && c != u'\n') continue;
        linhas << texto.mid(inicio, i - inicio);
        if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) linhas << texto.mid(inicio);
    return linhas;
}

} // namespace

QStringList SeparaLinhas(const QString& Texto) { return separa<QStringList>(Texto); }

QList<QByteArray> SeparaLinhas(const QByteArray& Bytes) { return separa<QList<QByteArray>>(Bytes); }
