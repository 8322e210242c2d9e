#include "platform/arquivos/Arquivos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <mutex>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& pastaDefinida() {
    static QString pasta;
    return pasta;
}

QString comBarra(QString p) {
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

QString barras(QString p) { return p.replace(u'\\', u'/'); }

// QSaveFile::commit reports success even when the last flush wrote only part of the buffer (a full disk, a
// size limit): flush first and give up on any failure, so the old file stays.
bool encerra(QSaveFile& f) {
    if (!f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

} // namespace

bool GravaArquivoInteiro(const QString& caminho, const QByteArray& bytes) {
    QSaveFile f(LocalizaArquivo(caminho));
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return encerra(f);
}

QString PastaDoPrograma() {
    if (!pastaDefinida().isEmpty()) return pastaDefinida();
    QString pasta;
    if (QCoreApplication::instance()) {
        pasta = QCoreApplication::applicationDirPath();
    } else {
        pasta = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        pasta = QFileInfo(pasta).absolutePath();
    }
    return comBarra(QDir::cleanPath(pasta));
}

void DefinePastaDoPrograma(const QString& pasta) {
    pastaDefinida() = pasta.isEmpty() ? QString() : comBarra(QDir::cleanPath(QDir(barras(pasta)).absolutePath()));
}

namespace {
QString& pastaDeConfiguracaoDefinida() {
    static QString pasta;
    return pasta;
}
} // namespace

void DefinePastaDeConfiguracaoDoUsuario(const QString& pasta) {
    pastaDeConfiguracaoDefinida() =
        pasta.isEmpty() ? QString() : comBarra(QDir::cleanPath(QDir(barras(pasta)).absolutePath()));
}

namespace {
QString pastaDeConfiguracaoSemCriar() {
    const QString pasta = pastaDeConfiguracaoDefinida();
    if (!pasta.isEmpty()) return pasta;
    // The statistics program's own configuration folder, named here rather than taken from the running program,
    // because the database programs read and write some of the same files.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base.isEmpty() ? QString() : comBarra(base) + QStringLiteral("Orvan Vivo/");
}
} // namespace

QString PastaDeConfiguracaoDoUsuario() {
    const QString pasta = pastaDeConfiguracaoSemCriar();
    if (!pasta.isEmpty()) QDir().mkpath(pasta);
    return pasta;
}

QString CopiaExistenteDoUsuario(const QString& nome) {
    const QString pasta = pastaDeConfiguracaoSemCriar();
    if (pasta.isEmpty()) return {};
    const QString copia = LocalizaArquivo(pasta + nome);
    return QFileInfo(copia).isFile() ? copia : QString();
}

QString ArquivoDeConfiguracaoDoUsuario(const QString& nome) {
    const QString pasta = PastaDeConfiguracaoDoUsuario();
    // Without a configuration folder the file stays where it always was.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) return LocalizaArquivo(PastaDoPrograma() + nome);
    const QString destino = LocalizaArquivo(pasta + nome);
    if (QFileInfo::exists(destino)) return destino;
    const QString origem = LocalizaArquivo(PastaDoPrograma() + nome);
    if (QFileInfo(origem).isFile() && QFileInfo(origem).absoluteFilePath() != QFileInfo(destino).absoluteFilePath()) {
        CopiaArquivo(origem, destino, true);
        // The copy is the user's to change, whatever the installed file allowed.
        QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
    }
    return destino;
}

QString PastaGravavelDoPrograma() {
    const QString programa = PastaDoPrograma();
    // A folder that is missing stays the answer: writing there fails and says so, as it always did.
    const QFileInfo pasta(programa);
    if (!pasta.isDir() || pasta.isWritable()) return programa;
    const QString usuario = PastaDeConfiguracaoDoUsuario();
    return usuario.isEmpty() ? programa : usuario;
}

namespace {

// The entries of Pasta named Nome but for letter case, as the folder lists them. Read with the system's own
// listing: a name is looked up far more often than found (each key of a settings file not yet written looks its
// file up again), and a sorted listing with each entry's details cost most of such a lookup.
QStringList nomesSemDistinguirCaixa(const QString& Pasta, const QString& Nome) {
    QStringList achados;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(Pasta).constData()), closedir);
    if (!dir) return achados;
    while (const dirent* e = readdir(dir.get())) {
        const QString n = QFile::decodeName(e->d_name);
        if (n != u"." && n != u".." && QString::compare(n, Nome, Qt::CaseInsensitive) == 0) achados << n;
    }
    return achados;
}

// The entry of Pasta that stands for Nome, or an empty text.
QString nomeNaPasta(const QString& Pasta, const QString& Nome) {
    const QStringList achados = nomesSemDistinguirCaixa(Pasta, Nome);
    if (achados.size() < 2) return achados.value(0);
    // An exact match of case cannot exist here; of several spellings the first in name order is taken, so that the
    // same one is found on every call.
    const QStringList nomes =
        QDir(Pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : nomes)
        if (QString::compare(n, Nome, Qt::CaseInsensitive) == 0) return n;
    return QString();
}

} // namespace

QString LocalizaArquivo(const QString& caminho) {
    const QString p = barras(caminho);
    if (p.isEmpty() || QFileInfo::exists(p)) return p;
    const bool absoluto = p.startsWith(u'/');
    const bool barraFinal = p.endsWith(u'/');
    const QStringList partes = p.split(u'/', Qt::SkipEmptyParts);
    QString atual = absoluto ? QStringLiteral("/") : QString();
    qsizetype i = 0;
    // A folder that exists as spelt holds every folder before it as spelt: only the last name is looked for (a
    // file about to be created, or a setting read from a file not yet written). A path through "." or ".." goes
    // part by part, since a folder it passes through may not exist.
    if (partes.size() > 1 && !partes.contains(QStringLiteral(".")) && !partes.contains(QStringLiteral(".."))) {
        const QString pasta = atual + partes.first(partes.size() - 1).join(u'/');
        if (QFileInfo::exists(pasta)) {
            atual = pasta;
            i = partes.size() - 1;
        }
    }
    for (; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        QString candidato = atual.isEmpty() || atual.endsWith(u'/') ? atual + parte : atual + u'/' + parte;
        if (parte != u"." && parte != u".." && !QFileInfo::exists(candidato)) {
            const QString achado = nomeNaPasta(atual.isEmpty() ? QStringLiteral(".") : atual, parte);
            if (achado.isEmpty()) return p;
            candidato = atual.isEmpty() || atual.endsWith(u'/') ? atual + achado : atual + u'/' + achado;
        }
        atual = candidato;
    }
    return barraFinal ? comBarra(atual) : atual;
}

bool ArquivoExiste(const QString& caminho) { return QFileInfo::exists(LocalizaArquivo(caminho)); }

QString ResolveCaminho(const QString& relativo) {
    QString p = barras(relativo);
    const bool barraFinal = p.endsWith(u'/');
    if (!QDir::isAbsolutePath(p)) p = PastaDoPrograma() + p;
    p = QDir::cleanPath(p);
    p = LocalizaArquivo(p);
    return barraFinal ? comBarra(p) : p;
}

QString PastaDeDados(const QString& relativo) { return comBarra(ResolveCaminho(relativo)); }

QString PastaTemporaria() {
    static std::unique_ptr<QTemporaryDir> pasta;
    static std::once_flag uma;
    std::call_once(uma, [] {
        // mkdtemp behind QTemporaryDir gives a random name and mode 0700.
        auto d = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvan-XXXXXXXX"));
        if (d->isValid()) pasta = std::move(d);
    });
    return pasta ? comBarra(pasta->path()) : QString();
}

namespace {

QString& pastaPrivadaDefinida() {
    static QString pasta;
    return pasta;
}

// A folder only this user may enter: made with mode 0700 when missing; an existing one must be a real folder of
// this user, and loses any access of others.
bool pastaSoDoUsuario(const QString& pasta) {
    const QByteArray c = QFile::encodeName(pasta);
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(c.constData(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) != 0 && ::chmod(c.constData(), 0700) != 0) return false;
    return true;
}

} // namespace

void DefinePastaPrivadaDoUsuario(const QString& pasta) { pastaPrivadaDefinida() = pasta; }

QString PastaPrivadaDoUsuario() {
    QString pasta = pastaPrivadaDefinida();
    if (pasta.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (base.isEmpty() || !QDir::isAbsolutePath(base) || !QFileInfo(base).isDir()) {
            base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
            if (base.isEmpty() || !QDir().mkpath(base)) return {};
        }
        pasta = comBarra(base) + QStringLiteral("orvan-vivo");
    }
    while (pasta.size() > 1 && pasta.endsWith(u'/')) pasta.chop(1);
    return pastaSoDoUsuario(pasta) ? comBarra(pasta) : QString();
}

bool EnviaParaLixeira(const QString& caminho) {
    const QString p = LocalizaArquivo(caminho);
    if (!QFileInfo::exists(p)) return false;
    // Qt does not create the user's trash when its data folder is missing, and then moves the file to a
    // "files" folder relative to the current directory. Make the trash first and refuse any relative result.
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dados.isEmpty()) {
        QDir().mkpath(dados);
        for (const char* sub : {"/Trash/files", "/Trash/info"}) {
            const QString pasta = dados + QLatin1String(sub);
            if (!QFileInfo::exists(pasta) && QDir().mkpath(pasta))
                QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
    QString naLixeira;
    if (!QFile::moveToTrash(p, &naLixeira)) return false;
    if (QDir::isRelativePath(naLixeira)) {
        QFile::rename(naLixeira, p);
        return false;
    }
    return true;
}

bool CopiaArquivo(const QString& origem, const QString& destino, bool falharSeExistir) {
    const QString de = LocalizaArquivo(origem);
    const QString para = LocalizaArquivo(destino);
    if (falharSeExistir && QFileInfo::exists(para)) return false;
    QFile entrada(de);
    if (!entrada.open(QIODevice::ReadOnly)) return false;
    QSaveFile saida(para);
    saida.setDirectWriteFallback(false);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    QByteArray bloco;
    bool ok = true;
    for (;;) {
        bloco = entrada.read(1 << 20);
        if (bloco.isEmpty()) break;
        if (saida.write(bloco) != bloco.size()) {
            ok = false;
            break;
        }
    }
    if (!ok || entrada.error() != QFileDevice::NoError || !encerra(saida)) return false;
    QFile::setPermissions(para, QFileInfo(de).permissions());
    QFile copia(para);
    if (copia.open(QIODevice::ReadWrite))
        copia.setFileTime(QFileInfo(de).lastModified(), QFileDevice::FileModificationTime);
    return true;
}
