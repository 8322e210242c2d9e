#pragma once
// Runs the probe with the given arguments and gives what it printed; its exit code into *codigo when asked; the
// environment of the test unless another is given.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

inline QString RodaProbe(const QStringList& args, int* codigo = nullptr,
                         const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(ORVAN_PROBE), args);
    p.waitForFinished(30000);
    if (codigo) *codigo = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What it printed, as its "name=value" lines.
inline QStringList LinhasDoProbe(const QStringList& args, int* codigo = nullptr,
                                 const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    return RodaProbe(args, codigo, ambiente).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline const QString AmostraDoLaudo = QStringLiteral(ORVAN_DADOS_PROBE "/amostra-laudo.Qv3");

// The value of the first line "chave=...", or "<ausente>".
inline QString valorDe(const QStringList& linhas, const QString& chave) {
    for (const QString& l : linhas)
        if (l.startsWith(chave + QLatin1Char('='))) return l.mid(chave.size() + 1);
    return QStringLiteral("<ausente>");
}
