#include "base/core/Bloqueio.h"

#include "base/core/Embaralhador.h"
#include "base/core/Servicos.h"
#include "platform/processos/Processos.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString PastaDoBloqueio;
QString TextoDeBloqueio;

namespace {

// The lock text is a path of at most a few thousand characters plus header and filler: anything longer is
// not a lock this suite wrote, and must not make the reader allocate whatever the file claims.
constexpr int32_t kMaximoTexto = 16384;

int ArquivoDeBloqueio = -1;

QString caminhoDoBloqueio() { return PastaDoBloqueio + NomeArquivoDeBloqueio; }

// The scrambled text holds ASCII and the upper half of Latin-1 only for the characters a path can hold on the
// original platform; other characters are kept as UTF-8, which reads back the same on every copy.
QByteArray paraBytes(const QString& texto) {
    for (QChar c : texto)
        if (c.unicode() > 0xFF) return texto.toUtf8();
    return texto.toLatin1();
}
QString deBytes(const QByteArray& bytes) {
    QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes && !utf8.contains(QChar::ReplacementCharacter)) {
        for (QChar c : utf8)
            if (c.unicode() > 0xFF) return utf8;
    }
    return QString::fromLatin1(bytes);
}

bool travaArquivo(int fd) {
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    // Open-file-description locks: not dropped when some other descriptor of this process to the same file is
    // closed, and they conflict also between two opens in one process.
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool mesmoArquivo(int fd, const QByteArray& caminho) {
    struct stat a = {}, b = {};
    if (fstat(fd, &a) != 0 || stat(caminho.constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool escreveTudo(int fd, const char* dados, size_t n) {
    while (n > 0) {
        const ssize_t e = write(fd, dados, n);
        if (e < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        dados += e;
        n -= size_t(e);
    }
    return true;
}

bool leTudo(int fd, char* dados, size_t n) {
    while (n > 0) {
        const ssize_t e = read(fd, dados, n);
        if (e < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (e == 0) return false;
        dados += e;
        n -= size_t(e);
    }
    return true;
}

bool gravaTexto(int fd) {
    const QByteArray texto = paraBytes(TextoDeBloqueio);
    const uint32_t n = uint32_t(texto.size());
    const char tamanho[4] = {char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF), char((n >> 24) & 0xFF)};
    if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) return false;
    return escreveTudo(fd, tamanho, 4) && escreveTudo(fd, texto.constData(), size_t(texto.size()));
}

bool confereBloqueioAlheio(const QByteArray& caminho) {
    const int fd = open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = false;
    unsigned char tamanho[4];
    if (leTudo(fd, reinterpret_cast<char*>(tamanho), 4)) {
        const int32_t n = int32_t(uint32_t(tamanho[0]) | uint32_t(tamanho[1]) << 8 | uint32_t(tamanho[2]) << 16 |
                                  uint32_t(tamanho[3]) << 24);
        struct stat st = {};
        if (n >= 0 && n <= kMaximoTexto && fstat(fd, &st) == 0 && st.st_size >= 4 + n) {
            QByteArray texto(n, '\0');
            if (leTudo(fd, texto.data(), size_t(n)))
                ok = DecodificaTexto(deBytes(texto)) == DecodificaTexto(TextoDeBloqueio);
        }
    }
    close(fd);
    return ok;
}

} // namespace

void PreparaTextoDeBloqueio(const QString& PastaDoPrograma) {
    PastaDoBloqueio = PastaDoPrograma;
    if (!PastaDoBloqueio.isEmpty() && !PastaDoBloqueio.endsWith(QLatin1Char('/'))) PastaDoBloqueio += QLatin1Char('/');
    TextoDeBloqueio = CodificaTexto(caminhoDoBloqueio().toUpper());
}

bool CriaArquivoDeBloqueio() {
    const QByteArray caminho = QFile::encodeName(caminhoDoBloqueio());
    // A few rounds: the holder may delete the file between our open and our lock; the lock we then got is on
    // a file that no longer has the name, and the name must be tried again.
    for (int rodada = 0; rodada < 5; ++rodada) {
        const int fd = open(caminho.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Read-only folder or file: this copy cannot hold the lock. Another copy's lock may still be
            // readable, but a lock nobody can create protects nothing.
            return false;
        }
        if (travaArquivo(fd)) {
            if (!mesmoArquivo(fd, caminho)) {
                close(fd);
                continue;
            }
            if (ArquivoDeBloqueio >= 0) close(ArquivoDeBloqueio);
            ArquivoDeBloqueio = fd;
            return gravaTexto(fd);
        }
        const int erro = errno;
        close(fd);
        if (erro != EAGAIN && erro != EACCES) return false;
        return confereBloqueioAlheio(caminho);
    }
    return false;
}

void RemoveArquivoDeBloqueio() {
    if (ArquivoDeBloqueio < 0) return;
    const QByteArray caminho = QFile::encodeName(caminhoDoBloqueio());
    // Delete while still holding it, and only the file that is ours: a copy that took over the name after us
    // keeps its own lock.
    if (mesmoArquivo(ArquivoDeBloqueio, caminho)) unlink(caminho.constData());
    close(ArquivoDeBloqueio);
    ArquivoDeBloqueio = -1;
}

bool DetemArquivoDeBloqueio() { return ArquivoDeBloqueio >= 0; }

QString MensagemModulosEmExecucao(const QStringList& Programas, bool ComBotaoOk) {
    const qsizetype n = Programas.size();
    const QString s = n > 1 ? QStringLiteral("s") : QString();
    QString texto = QStringLiteral("   Há ") + (n == 1 ? QStringLiteral("um") : QString()) +
                    QStringLiteral(" programa") + s +
                    QStringLiteral(" do Orvan em execução.  Não é possível prosseguir se algum módulo do Orvan Vivo "
                                   "estiver ativo.  \r\n");
    for (const QString& p : Programas) texto += QStringLiteral("\r\n  \u2022 ") + p;
    texto += QStringLiteral("\r\n\r\nFeche o") + s + QStringLiteral(" programa") + s +
             (ComBotaoOk ? QStringLiteral(" acima e pressione [OK] para prosseguir")
                         : QStringLiteral(" acima e execute o comando novamente"));
    return texto;
}

QStringList ModulosDaSuite(const QStringList& Programas) {
    const QString proprio = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUpper();
    QStringList achados;
    for (const QString& nome : Programas) {
        const QString maiusculo = nome.toUpper();
        if (maiusculo == proprio) continue;
        if (!maiusculo.contains(QStringLiteral("Q.L.M.")) && !maiusculo.contains(QStringLiteral("K.R.Q.")) &&
            !maiusculo.contains(QStringLiteral("ORVAN")))
            continue;
        if (!achados.contains(nome, Qt::CaseInsensitive)) achados.append(nome);
    }
    return achados;
}

bool VerificaModulosEmExecucao(const std::function<QStringList()>& Listar) {
    try {
        for (;;) {
            const QStringList achados = ModulosDaSuite(Listar ? Listar() : ProgramasComJanelaVisivel());
            if (achados.isEmpty()) return true;
            if (Servicos().MensagemDlg(MensagemModulosEmExecucao(achados), mtError, mbOK | mbCancel) != mrOk)
                return false;
        }
    } catch (...) {
        return true;
    }
}
