/*
 * Keeps a fixed-length list of recent database names in a settings section: the list is read,
 * changed by functions that return a new one, and written back whole.
 */
#include "database_model/core/BancosRecentes.h"

#include "platform/ini/TIniFile.h"

namespace {
// Keys count from 1 while the list counts from 0: chave(0) is "BD1".
QString chave(int i) { return QStringLiteral("BD") + QString::number(i + 1); }

QStringList dez(QStringList lista) {
    while (lista.size() < NumeroDeBancosRecentes) lista << QString();
    while (lista.size() > NumeroDeBancosRecentes) lista.removeLast();
    return lista;
}
} // namespace

QStringList LeBancosRecentes(const TCustomIniFile& configuracao, const QString& secao) {
    QStringList lista;
    for (int i = 0; i < NumeroDeBancosRecentes; ++i) lista << configuracao.ReadString(secao, chave(i), QString());
    return lista;
}

void GravaBancosRecentes(TCustomIniFile& configuracao, const QString& secao, const QStringList& lista) {
    const QStringList l = dez(lista);
    for (int i = 0; i < NumeroDeBancosRecentes; ++i) configuracao.WriteString(secao, chave(i), l[i]);
}

QStringList ComBancoRecente(QStringList lista, const QString& nome) {
    lista = dez(lista);
    int p = -1;
    for (int i = 0; i < lista.size() && p < 0; ++i)
        if (lista[i].compare(nome, Qt::CaseInsensitive) == 0) p = i;
    // Dropping one entry first, the repeated name or else the last, keeps the list at ten after
    // the insertion. The new spelling replaces the old one.
    lista.removeAt(p < 0 ? NumeroDeBancosRecentes - 1 : p);
    lista.prepend(nome);
    return lista;
}

QStringList SemBancoRecente(QStringList lista, const QString& nome) {
    lista = dez(lista);
    const qsizetype p = lista.indexOf(nome);
    if (p < 0) return lista;
    lista.removeAt(p);
    lista << QString();
    return lista;
}
