#pragma once
// The recent databases of a database program: ten keys "BD1" to "BD10" of a settings section, the most recent
// first, empty keys included.
#include <QString>
#include <QStringList>

class TCustomIniFile;

constexpr int NumeroDeBancosRecentes = 10;

// The ten entries (missing keys read as empty).
QStringList LeBancosRecentes(const TCustomIniFile& configuracao, const QString& secao);
// Writes all ten keys, empty ones included.
void GravaBancosRecentes(TCustomIniFile& configuracao, const QString& secao, const QStringList& lista);
// The name first: found (letter case ignored), the entries before it move down over it; absent, every entry
// moves down and the tenth is lost.
QStringList ComBancoRecente(QStringList lista, const QString& nome);
// Without the name (exact comparison): every later entry moves up and the tenth becomes empty.
QStringList SemBancoRecente(QStringList lista, const QString& nome);
