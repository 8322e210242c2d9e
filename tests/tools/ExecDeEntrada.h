#pragma once
// The arguments a desktop starts from a desktop entry's Exec value, read independently of the writer: the
// value's escapes undone, "%%" and "%f" replaced, and the rest handed to the POSIX shell, whose double quotes
// follow the same rules as an Exec key's. And the start itself: an entry started as the desktop starts it, of a
// stand-in program that notes how it was started.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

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

// A stand-in for a program at that path: a shell script that writes the path it was started by and its
// arguments, each ended by a NUL, into the file named by $ORVAN_ANOTACAO (written beside and renamed, so a
// reader never sees half of it). False when it cannot be written.
inline bool GravaProgramaQueAnota(const QString& caminho) {
    QFile::remove(caminho);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write("#!/bin/sh\nprintf '%s\\0' \"$0\" \"$@\" > \"$ORVAN_ANOTACAO.tmp\" && "
            "mv \"$ORVAN_ANOTACAO.tmp\" \"$ORVAN_ANOTACAO\"\n");
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Starts the desktop entry in that file as a desktop does: through "gio launch" where the machine has it (GLib's
// own reading of the entry), else by running the arguments ArgumentosDoExec reads from its Exec line. The
// stand-in notes into anotacao, which is deleted first. False when nothing could be started.
inline bool IniciaEntrada(const QString& entrada, const QString& arquivo, const QString& anotacao,
                          QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment()) {
    QFile::remove(anotacao);
    ambiente.insert(QStringLiteral("ORVAN_ANOTACAO"), anotacao);
    QProcess p;
    p.setProcessEnvironment(ambiente);
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty()) {
        QStringList argumentos{QStringLiteral("launch"), entrada};
        if (!arquivo.isEmpty()) argumentos << arquivo;
        p.start(gio, argumentos);
    } else {
        QFile f(entrada);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QStringList argv = ArgumentosDoExec(ExecDaEntrada(f.readAll()), arquivo);
        if (argv.isEmpty()) return false;
        p.start(argv.first(), argv.mid(1));
    }
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What the stand-in noted (its path, then its arguments), once it has: waits for the note up to the deadline.
// Empty when nothing was noted by then.
inline QStringList EsperaAnotacao(const QString& anotacao, int milissegundos = 20000) {
    const QDeadlineTimer prazo(milissegundos);
    while (!QFile::exists(anotacao) && !prazo.hasExpired()) QThread::msleep(10);
    QFile f(anotacao);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r;
    for (const QByteArray& a : f.readAll().split('\0'))
        if (!a.isEmpty()) r << QString::fromUtf8(a);
    return r;
}
