#pragma once
// Runs the probe with the given arguments and gives what it printed; its exit code into *codigo when asked; the
// environment of the test unless another is given.
//
// Every run also reads the probe's error channel: a critical or fatal message of ours there (an interface used
// while not installed on the command's path) fails the running test, as it would in a test binary, and so does a
// probe that crashed or never ended.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

struct tSaidaDoProbe {
    int codigo = -1;
    QString saida;
    QString erros;
};

namespace roda_probe {

// The words of our critical messages: the probe labels each one as the tests report it, and a probe that lost
// its handler still prints the texts themselves.
inline bool LinhaCritica(const QString& linha) {
    static const char* const marcas[] = {"mensagem crítica: ", "mensagem fatal: ",
                                         "Interface usada sem estar instalada", "Regra de comando sem comando"};
    for (const char* m : marcas)
        if (linha.contains(QString::fromUtf8(m))) return true;
    return false;
}

} // namespace roda_probe

inline tSaidaDoProbe ExecutaProbe(const QStringList& args,
                                  const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    tSaidaDoProbe r;
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(ORVAN_PROBE), args);
    const bool terminou = p.waitForFinished(60000);
    r.codigo = p.exitCode();
    r.saida = QString::fromUtf8(p.readAllStandardOutput());
    r.erros = QString::fromUtf8(p.readAllStandardError());
    const std::string comando = "probe " + args.join(QLatin1Char(' ')).toStdString();
    if (!terminou) {
        ADD_FAILURE() << comando << ": não terminou";
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::CrashExit) {
        ADD_FAILURE() << comando << ": terminou por falha";
    }
    for (const QString& linha : r.erros.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (roda_probe::LinhaCritica(linha)) ADD_FAILURE() << comando << ": " << linha.toStdString();
    return r;
}

inline QString RodaProbe(const QStringList& args, int* codigo = nullptr,
                         const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    const tSaidaDoProbe r = ExecutaProbe(args, ambiente);
    if (codigo) *codigo = r.codigo;
    return r.saida;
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
