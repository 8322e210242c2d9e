#pragma once
// The rules of the database selection dialog that need no window: the recent list and what a double click
// chooses.
#include <QString>
#include <QStringList>

class TCustomIniFile;

inline const QString TextoSemAcessoRecente = QStringLiteral("   < nenhum acesso recente >");
// Results of the selection dialog beyond OK and Cancel.
enum : int {
    rsCriaNovo = -100,
    rsRepara = -101,
    rsApaga = -102,
};

// The recent-databases section of the program: "KRQ_recentes" for the processor (module 1), "QLM_recentes"
// for the generator.
QString SecaoDeRecentes(int tipoDoModulo);
// The values of BD1 to BD10 of the section, in key order, each only when it is a registered name (letter case
// ignored; the registered spelling is kept).
QStringList BancosRecentes(const TCustomIniFile& configuracao, const QString& secao, const QStringList& registrados);
// The result of a double click with the visible actions: the last that applies of open (OK), repair and delete;
// 0 when none is visible.
int ResultadoDoDuploClique(bool abrirVisivel, bool repararVisivel, bool apagarVisivel);
