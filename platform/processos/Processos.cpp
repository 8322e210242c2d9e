#include "platform/processos/Processos.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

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

QString nomeDoExecutavel(const QString& pid) {
    const QString alvo = caminhoDoExecutavel(pid);
    return alvo.isEmpty() ? QString() : QFileInfo(alvo).fileName();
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

QList<tProcessoEmExecucao> ProcessosEmExecucao() {
    QList<tProcessoEmExecucao> lista;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numero = false;
        const qint64 id = pid.toLongLong(&numero);
        if (!numero) continue;
        const QString caminho = caminhoDoExecutavel(pid);
        if (!caminho.isEmpty()) lista.append({id, caminho});
    }
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.Pid < b.Pid; });
    return lista;
}

QStringList ExecutaveisEmExecucaoNaPasta(const QString& Pasta, const QList<int64_t>& Ignorados) {
    const QString pasta = QFileInfo(Pasta).canonicalFilePath();
    if (pasta.isEmpty()) return {};
    QStringList nomes;
    for (const tProcessoEmExecucao& p : ProcessosEmExecucao()) {
        if (Ignorados.contains(p.Pid)) continue;
        const QFileInfo executavel(p.Executavel);
        if (executavel.absolutePath() == pasta) nomes << executavel.fileName();
    }
    return nomes;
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
