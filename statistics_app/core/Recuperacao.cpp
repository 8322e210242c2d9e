/*
 * Works out where a recovery copy goes, what it is called and how the restarter is launched; the
 * one change it makes on disk is creating the recovery folder.
 */
#include "statistics_app/core/Recuperacao.h"

#include "platform/arquivos/Arquivos.h"
#include "statistics_app/core/LinhaDeComando.h"

#include <QDir>
#include <QFileInfo>

QString PastaDeRecuperacao() {
    const QString pasta = PastaDeDados(QStringLiteral("../planilhas recuperadas/"));
    if (QFileInfo(pasta).isDir() || QDir().mkpath(pasta)) return pasta;
    return PastaDoPrograma();
}

QString NomeDaCopiaDeRecuperacao(const QString& Pasta, const QString& Arquivo,
                                 const std::function<bool(const QString&)>& Existe) {
    const QString base = Pasta + QFileInfo(Arquivo).completeBaseName() + QStringLiteral(" (recuperado)");
    QString nome = base + QStringLiteral(".Qv3");
    // "casa.v2.Qv3" gives "casa.v2 (recuperado).Qv3", then "casa.v2 (recuperado) [1].Qv3". The
    // loop ends only when Existe answers false.
    for (int n = 1; Existe(nome); ++n) nome = base + QStringLiteral(" [%1].Qv3").arg(n);
    return nome;
}

QString ProgramaReiniciador() { return PastaDoPrograma() + QStringLiteral("ReiniciarOrvanVizi"); }

QStringList ArgumentosDoReiniciador(const QString& Programa, const QString& Arquivo) {
    return {Programa, Arquivo, MarcaDeReinicioOrvan};
}
