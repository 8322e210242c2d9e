#include "platform/processos/Processos.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

QString nomeDoExecutavel(const QString& pid) {
    // readlink of /proc/PID/exe fails for processes of other users: they are skipped. Only this user's programs
    // can hold the files the check protects.
    const QString alvo = QFile::symLinkTarget(QStringLiteral("/proc/") + pid + QStringLiteral("/exe"));
    if (alvo.isEmpty()) return {};
    QString nome = QFileInfo(alvo).fileName();
    // A program whose file was replaced while it runs shows its old name with this suffix.
    const QString apagado = QStringLiteral(" (deleted)");
    if (nome.endsWith(apagado)) nome.chop(apagado.size());
    return nome;
}

} // namespace

QStringList ProgramasComJanelaVisivel() {
    QStringList lista;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& pid : pids) {
        bool numero = false;
        pid.toLongLong(&numero);
        if (!numero) continue;
        const QString nome = nomeDoExecutavel(pid);
        if (!nome.isEmpty()) lista.append(nome);
    }
    return lista;
}

bool ProcessoEmExecucao(const QString& NomeExecutavel) {
    const QString procurado = QFileInfo(NomeExecutavel).fileName();
    if (procurado.isEmpty()) return false;
    const QStringList programas = ProgramasComJanelaVisivel();
    for (const QString& nome : programas)
        if (nome.compare(procurado, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool ExecutaProcessoDesacoplado(const QString& Programa, const QString& Pasta, const QStringList& Parametros,
                                tInformacaoProcesso& Info) {
    Info = {};
    QString pasta = Pasta;
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    qint64 pid = 0;
    QProcess processo;
    processo.setProgram(pasta + Programa);
    processo.setArguments(Parametros);
    if (!Pasta.isEmpty()) processo.setWorkingDirectory(Pasta);
    processo.setStandardInputFile(QProcess::nullDevice());
    if (!processo.startDetached(&pid)) return false;
    Info.Pid = pid;
    return true;
}

bool ExecutaProgramaDesacoplado(const QString& Programa, const QString& Pasta, const QStringList& Parametros,
                                tInformacaoProcesso& Info) {
    return ExecutaProcessoDesacoplado(Programa, Pasta, Parametros, Info);
}
