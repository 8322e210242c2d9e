#pragma once
// What a program's start-up connects, as its wiring test and the probe read it: every interface and hook that the
// layers below leave to the program, by name, with how to tell whether it is installed now. The program keeps no
// such list: what its start-up builds in constructors the compiler checks, and a hook that comes only later (a
// window installs it, a lower layer calls it) fails loudly when used unset (base/core/Ligacoes.h). Each program's
// list stands next to its wiring test; the probe prints the same lists, made on the start-up it runs.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct tLigacao {
    QString Nome;
    // Reads the objects the list was made on, which must outlive every call.
    std::function<bool()> Instalada;
};

// The names of the links that are not installed now.
inline QStringList LigacoesAusentes(const QList<tLigacao>& Ligacoes) {
    QStringList r;
    for (const tLigacao& l : Ligacoes)
        if (!l.Instalada || !l.Instalada()) r << l.Nome;
    return r;
}
