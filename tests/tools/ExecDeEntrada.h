#pragma once
// The arguments a desktop starts from a desktop entry's Exec value, read independently of the writer: the
// value's escapes undone, "%%" and "%f" replaced, and the rest handed to the POSIX shell, whose double quotes
// follow the same rules as an Exec key's.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

inline QStringList ArgumentosDoExec(const QString& exec, const QString& arquivo) {
    QString valor;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar c = exec[++i];
            valor += c == QLatin1Char('s')   ? QChar(' ')
                     : c == QLatin1Char('n') ? QChar('\n')
                     : c == QLatin1Char('t') ? QChar('\t')
                     : c == QLatin1Char('r') ? QChar('\r')
                                             : c;
        } else {
            valor += exec[i];
        }
    }
    QString linha;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        if (valor[i] == QLatin1Char('%') && i + 1 < valor.size()) {
            const QChar c = valor[++i];
            if (c == QLatin1Char('f'))
                linha += QStringLiteral("\"$ARQ\"");
            else if (c == QLatin1Char('%'))
                linha += QLatin1Char('%');
        } else {
            linha += valor[i];
        }
    }
    QProcess sh;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("ARQ"), arquivo);
    sh.setProcessEnvironment(amb);
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("set -f; for a in ") + linha +
                                                                   QStringLiteral("; do printf '%s\\0' \"$a\"; done")});
    sh.waitForFinished();
    QStringList r;
    for (const QByteArray& a : sh.readAllStandardOutput().split('\0'))
        if (!a.isEmpty()) r << QString::fromUtf8(a);
    return r;
}

// The Exec value of a whole entry.
inline QString ExecDaEntrada(const QByteArray& entrada) {
    for (const QString& l : QString::fromUtf8(entrada).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Exec="))) return l.mid(5);
    return {};
}
