#pragma once
// A sample read from a CSV file for the probe's sub-commands: names on the first line, ";" between fields.
#include "regression/tests/GradeMemoria.h"

#include <QFile>

namespace probe {

inline bool leCsvAmostra(const QString& caminho, GradeMemoria& g) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    if (linhas.isEmpty()) return false;
    g.nomes = linhas[0].trimmed().split(QLatin1Char(';'));
    const int colunas = int(g.nomes.size());
    g.celulas.assign(size_t(colunas), {});
    g.variaveis.assign(size_t(colunas), GradeMemoria::Variavel{});
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList campos = linhas[i].trimmed().split(QLatin1Char(';'));
        for (int c = 0; c < colunas; ++c)
            g.celulas[size_t(c)].push_back(c < campos.size() ? campos[c].trimmed() : QString());
    }
    g.estados.assign(size_t(linhas.size() - 1), GradeMemoria::Estado{});
    return true;
}

} // namespace probe
