#pragma once
// The files the user opened or saved last, newest first, as the file menu and the start dialog offer them.
#include <QString>
#include <QStringList>

class TCustomIniFile;

class TListaDeRecentes {
public:
    // The configuration keeps this many; the list in memory keeps whatever the session added, so a file pushed
    // out of the configuration is still offered until the program ends.
    static constexpr int NumeroGuardado = 30;

    const QStringList& Nomes() const { return nomes_; }
    void Define(const QStringList& Nomes) { nomes_ = Nomes; }
    // Nome goes to the top; the same file under other letter case is the same entry, since the file lookup
    // ignores case. An empty name is no file and is left out.
    void Inclui(const QString& Nome);
    // False when Nome was not in the list.
    bool Retira(const QString& Nome);

    // The list the configuration holds (blank entries skipped); none without a configuration.
    void Le(const TCustomIniFile* Ini);
    // Every kept entry is written, the unused ones blank, so that a shorter list leaves no stale names behind.
    void Grava(TCustomIniFile* Ini) const;

private:
    QStringList nomes_;
};
