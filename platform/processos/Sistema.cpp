#include "platform/processos/Sistema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryFile>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

void CaminhoTemporario(QString& Caminho) { Caminho = QDir::tempPath(); }

void DiretorioTemporario(QString& Caminho) {
    Caminho = QDir::tempPath();
    if (!Caminho.endsWith(QLatin1Char('/'))) Caminho += QLatin1Char('/');
}

void NomeArquivoTemporario(const QString& Prefixo, QString& Nome) {
    // The name must not be guessable: a file created under a predictable name in a shared folder can be
    // planted or raced by another user. QTemporaryFile creates it exclusively under a random suffix.
    QString pasta;
    DiretorioTemporario(pasta);
    QTemporaryFile arquivo(pasta + Prefixo + QStringLiteral("XXXXXX.tmp"));
    arquivo.setAutoRemove(false);
    if (arquivo.open()) {
        Nome = arquivo.fileName();
        return;
    }
    Nome = Prefixo + QString::number(QRandomGenerator::system()->bounded(65535));
}

void NomeDoComputador(QString& Nome) { Nome = QSysInfo::machineHostName().left(254); }

void NomeDoUsuario(QString& Nome) {
    Nome.clear();
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) Nome = QString::fromLocal8Bit(pw->pw_name);
    if (Nome.isEmpty()) Nome = qEnvironmentVariable("USER");
}

bool EhAdministradorPor(unsigned Uid, const QList<QByteArray>& Grupos) {
    if (Uid == 0) return true;
    for (const QByteArray& nome : Grupos)
        if (nome == "sudo" || nome == "wheel" || nome == "admin") return true;
    return false;
}

bool EhAdministrador() {
    QList<QByteArray> nomes;
    const int n = getgroups(0, nullptr);
    if (n > 0) {
        std::vector<gid_t> grupos(n);
        const int lidos = getgroups(n, grupos.data());
        for (int i = 0; i < lidos; ++i)
            if (const group* g = getgrgid(grupos[i]); g && g->gr_name) nomes << QByteArray(g->gr_name);
    }
    return EhAdministradorPor(geteuid(), nomes);
}

bool PodeGerenciarServicosPor(unsigned Uid) { return Uid == 0; }
bool PodeGerenciarServicos() { return PodeGerenciarServicosPor(geteuid()); }

double DataDoArquivo(const QString& NomeArquivo) {
    const QFileInfo info(NomeArquivo);
    if (!info.exists()) return 0;
    // Local wall-clock time, counted in days from the epoch of the programs' dates.
    const QDateTime quando = info.lastModified();
    const QDateTime origem(QDate(1899, 12, 30), QTime(0, 0), quando.timeSpec());
    const qint64 ms = origem.msecsTo(QDateTime(quando.date(), quando.time(), quando.timeSpec()));
    return double(ms) / 86400000.0;
}

namespace {

QStringList filtrosDaMascara(const QString& Mascara) {
    // "*.*" means every file, also those without an extension.
    if (Mascara.isEmpty() || Mascara == QStringLiteral("*.*")) return {QStringLiteral("*")};
    return {Mascara};
}

void tornaGravavel(const QString& caminho) {
    QFile::setPermissions(caminho,
                          QFile::permissions(caminho) | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

void ApagaArquivosDaPasta(const QString& Pasta, const QString& Mascara, bool Subpastas) {
    QDir pasta(Pasta);
    const auto arquivos =
        pasta.entryInfoList(filtrosDaMascara(Mascara), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& arq : arquivos) {
        if (arq.isDir() && !arq.isSymLink()) continue;
        const QString caminho = arq.absoluteFilePath();
        // QFile::remove on a link removes the link, never its target.
        if (!QFile::remove(caminho)) {
            tornaGravavel(Pasta);
            if (!arq.isSymLink()) tornaGravavel(caminho);
            QFile::remove(caminho);
        }
    }
    if (!Subpastas) return;
    // NoSymLinks: a link to a folder is never descended into, so nothing outside the tree is ever deleted.
    const auto subpastas =
        pasta.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& sub : subpastas) {
        if (sub.isSymLink()) continue;
        const QString caminho = sub.absoluteFilePath();
        tornaGravavel(caminho);
        ApagaArquivosDaPasta(caminho + QLatin1Char('/'), Mascara, Subpastas);
        pasta.rmdir(sub.fileName());
    }
}

bool VersaoDoArquivo(const QString& Arquivo, uint16_t& Maior, uint16_t& Menor, uint16_t& Revisao,
                     uint16_t& Compilacao) {
    Maior = Menor = Revisao = Compilacao = 0;
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) return false;
    const qint64 tamanho = arquivo.size();
    if (tamanho <= 0) return false;
    uchar* dados = arquivo.map(0, tamanho);
    QByteArray conteudo;
    QByteArrayView vista;
    if (dados) {
        vista = QByteArrayView(reinterpret_cast<const char*>(dados), tamanho);
    } else {
        conteudo = arquivo.readAll();
        vista = conteudo;
    }
    // The tag is assembled here at run time, so this reader's own code never carries the tag and cannot be
    // mistaken for a program's version text.
    QByteArray marca = QByteArrayLiteral("ORVAN-VERSAO-DO-ARQUIVO:");
    marca.prepend('\x01');
    const qsizetype inicio = vista.indexOf(marca);
    if (inicio < 0) return false;
    const qsizetype corpo = inicio + marca.size();
    const qsizetype fim = vista.indexOf('\x01', corpo);
    if (fim < 0 || fim - corpo > 32) return false;
    const QList<QByteArray> partes = vista.sliced(corpo, fim - corpo).toByteArray().split('.');
    if (partes.size() != 4) return false;
    uint16_t valores[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint v = partes[i].toUInt(&ok);
        if (!ok || v > 65535) return false;
        valores[i] = uint16_t(v);
    }
    Maior = valores[0];
    Menor = valores[1];
    Revisao = valores[2];
    Compilacao = valores[3];
    return true;
}

bool VersaoDoPrograma(uint16_t& Maior, uint16_t& Menor, uint16_t& Revisao, uint16_t& Compilacao) {
    return VersaoDoArquivo(QStringLiteral("/proc/self/exe"), Maior, Menor, Revisao, Compilacao);
}

bool BotaoMousePressionado(int Botao) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    // Qt reports the logical buttons: the primary is Left also when the user swapped them.
    const Qt::MouseButtons botoes = QGuiApplication::mouseButtons();
    if (Botao == 0) return botoes & Qt::LeftButton;
    if (Botao == 1) return botoes & Qt::RightButton;
    return false;
}

bool MouseComBotaoPressionado() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
}

namespace {
const QString kPastaRecursos = QStringLiteral(":/rcdata");

QString caminhoDoRecurso(const QString& Nome) {
    const QStringList nomes = QDir(kPastaRecursos).entryList(QDir::Files);
    for (const QString& n : nomes)
        if (n.compare(Nome, Qt::CaseInsensitive) == 0) return kPastaRecursos + QLatin1Char('/') + n;
    return {};
}
} // namespace

bool ListaRecursos(QStringList& Lista) {
    Lista.clear();
    QDir pasta(kPastaRecursos);
    if (!pasta.exists()) return false;
    Lista = pasta.entryList(QDir::Files, QDir::Name);
    return true;
}

bool ExisteRecurso(const QString& Nome) { return !caminhoDoRecurso(Nome).isEmpty(); }

bool CarregaRecurso(QByteArray& Fluxo, const QString& Nome) {
    const QString caminho = caminhoDoRecurso(Nome);
    if (caminho.isEmpty()) return false;
    QFile arq(caminho);
    if (!arq.open(QIODevice::ReadOnly)) return false;
    Fluxo = arq.readAll();
    return true;
}
