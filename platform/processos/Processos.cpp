#include "platform/processos/Processos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include <unistd.h>

namespace {

QString caminhoDoExecutavel(const QString& pid) {
    // readlink of /proc/PID/exe fails for processes of other users: they are skipped. Only this user's programs
    // can hold the files the check protects.
    QString alvo = QFile::symLinkTarget(QStringLiteral("/proc/") + pid + QStringLiteral("/exe"));
    // A program whose file was replaced while it runs shows its old name with this suffix.
    const QString apagado = QStringLiteral(" (deleted)");
    if (alvo.endsWith(apagado)) alvo.chop(apagado.size());
    return alvo;
}

// The real user id of the process ("Uid:" of its status: real, effective, saved, file system); -1 when unreadable.
int64_t donoDoProcesso(const QString& pid) {
    QFile status(QStringLiteral("/proc/") + pid + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linha : status.readAll().split('\n')) {
        if (!linha.startsWith("Uid:")) continue;
        const QList<QByteArray> campos = linha.mid(4).simplified().split(' ');
        bool ok = false;
        const qint64 uid = campos.value(0).toLongLong(&ok);
        return ok ? uid : -1;
    }
    return -1;
}

} // namespace

QStringList ProgramasComJanelaVisivel() {
    QStringList lista;
    for (const tProcessoEmExecucao& p : ProcessosDoUsuarioEmExecucao())
        lista.append(QFileInfo(p.Executavel).fileName());
    return lista;
}

QList<tProcessoEmExecucao> ProcessosEmExecucao() {
    QList<tProcessoEmExecucao> lista;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numero = false;
        const qint64 id = pid.toLongLong(&numero);
        if (!numero) continue;
        const QString caminho = caminhoDoExecutavel(pid);
        if (!caminho.isEmpty()) lista.append({id, caminho, donoDoProcesso(pid)});
    }
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.Pid < b.Pid; });
    return lista;
}

int64_t UsuarioDoPrograma() { return int64_t(::getuid()); }

QList<tProcessoEmExecucao> ProcessosDoUsuario(const QList<tProcessoEmExecucao>& Processos, int64_t Dono) {
    QList<tProcessoEmExecucao> lista;
    for (const tProcessoEmExecucao& p : Processos)
        if (p.Dono == Dono) lista.append(p);
    return lista;
}

QList<tProcessoEmExecucao> ProcessosDoUsuarioEmExecucao() {
    return ProcessosDoUsuario(ProcessosEmExecucao(), UsuarioDoPrograma());
}

QStringList ExecutaveisNaPasta(const QString& Pasta, const QList<tProcessoEmExecucao>& Processos, int64_t Dono,
                               const QList<int64_t>& Ignorados) {
    const QString pasta = QFileInfo(Pasta).canonicalFilePath();
    if (pasta.isEmpty()) return {};
    QStringList nomes;
    for (const tProcessoEmExecucao& p : ProcessosDoUsuario(Processos, Dono)) {
        if (Ignorados.contains(p.Pid)) continue;
        const QFileInfo executavel(p.Executavel);
        if (executavel.absolutePath() == pasta) nomes << executavel.fileName();
    }
    return nomes;
}

QStringList ExecutaveisEmExecucaoNaPasta(const QString& Pasta, const QList<int64_t>& Ignorados) {
    return ExecutaveisNaPasta(Pasta, ProcessosEmExecucao(), UsuarioDoPrograma(), Ignorados);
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
