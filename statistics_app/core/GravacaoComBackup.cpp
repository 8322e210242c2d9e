#include "statistics_app/core/GravacaoComBackup.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString comExtensao(const QString& arquivo, const QString& extensao) {
    const QFileInfo f(arquivo);
    const QString base = f.completeBaseName();
    const QString pasta = f.path();
    return (pasta == QStringLiteral(".") && !arquivo.startsWith(QStringLiteral("./")) ? QString() : pasta + '/') +
           base + extensao;
}

bool existe(const QString& nome) { return QFileInfo::exists(nome) || QFileInfo(nome).isSymLink(); }

// A rename that replaces the destination in one step, so no moment has neither file.
bool move(const QString& de, const QString& para, QString& motivo) {
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0) return true;
    motivo = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

void apaga(const QString& nome) {
    if (existe(nome)) QFile::remove(nome);
}

} // namespace

tNomesDaGravacao NomesDaGravacao(const QString& Arquivo, const QString& NomeTemporario) {
    tNomesDaGravacao n;
    n.Arquivo = Arquivo;
    n.Backup = comExtensao(Arquivo, QStringLiteral(".Qvb"));
    n.BackupAnterior = comExtensao(Arquivo, QStringLiteral(".QBS"));
    n.Temporario =
        QFileInfo(Arquivo).path() + '/' + QFileInfo(NomeTemporario).completeBaseName() + QStringLiteral(".QBS");
    return n;
}

bool GravaComBackup(const tNomesDaGravacao& n, const tGravacaoComBackup& g) {
    const auto tentarNovamente = [&](tFalhaDaGravacao falha, const QString& motivo) {
        return g.TentarNovamente && g.TentarNovamente(falha, motivo);
    };
    if (g.CopiaDeRecuperacao) return g.Escreve(n.Arquivo);

    // Leftovers of an earlier save that was interrupted.
    if (existe(n.Arquivo)) {
        apaga(n.Temporario);
        if (existe(n.BackupAnterior)) {
            QString m;
            if (existe(n.Backup))
                apaga(n.BackupAnterior);
            else
                move(n.BackupAnterior, n.Backup, m);
        }
    }

    // Only what this save actually moved is put back: undoing a move that never happened would replace the
    // current file by an older one.
    bool backupParaAnterior = false, arquivoParaBackup = false, arquivoParaTemporario = false;
    const auto restaura = [&] {
        QString m;
        if (arquivoParaBackup) move(n.Backup, n.Arquivo, m);
        if (backupParaAnterior) move(n.BackupAnterior, n.Backup, m);
        if (arquivoParaTemporario) move(n.Temporario, n.Arquivo, m);
    };

    for (;;) {
        QString motivo;
        bool ok = true;
        if (g.FazerBackup) {
            if (!backupParaAnterior && existe(n.Backup)) {
                ok = move(n.Backup, n.BackupAnterior, motivo);
                backupParaAnterior = ok;
            }
            if (ok && !arquivoParaBackup && existe(n.Arquivo)) {
                ok = move(n.Arquivo, n.Backup, motivo);
                arquivoParaBackup = ok;
            }
        } else if (!arquivoParaTemporario && existe(n.Arquivo)) {
            ok = move(n.Arquivo, n.Temporario, motivo);
            arquivoParaTemporario = ok;
        }
        if (ok) break;
        if (!tentarNovamente(tFalhaDaGravacao::Mover, motivo)) {
            restaura();
            return false;
        }
    }

    while (!g.Escreve(n.Arquivo)) {
        if (!tentarNovamente(tFalhaDaGravacao::Escrever, QString())) {
            restaura();
            return false;
        }
    }
    apaga(n.BackupAnterior);
    apaga(n.Temporario);
    return true;
}

namespace {
QString motivoDaFalha(const QString& motivo) {
    return motivo.isEmpty() ? QString() : QStringLiteral("\r\nMotivo: ") + motivo + QStringLiteral("\r\n");
}
} // namespace

QString TextoDaFalhaAoMover(const QString& Arquivo, const QString& Motivo) {
    return QStringLiteral("O arquivo\r\n") + Arquivo + QStringLiteral("\r\nnão está permitindo ser reescrito.\r\n") +
           motivoDaFalha(Motivo) +
           QStringLiteral("\r\nPor favor, verifique se ele está sendo usado por outro programa.\r\n"
                          "\r\nTentar novamente?");
}

QString TextoDaFalhaAoEscrever(const QString& Arquivo, const QString& Motivo) {
    return QStringLiteral("Não está sendo possível gravar o arquivo\r\n") + Arquivo + QStringLiteral("\r\n\r\n") +
           motivoDaFalha(Motivo) +
           QStringLiteral("\r\nPor favor, verifique se ele está sendo usado por outro programa.\r\n"
                          "\r\nTentar novamente?");
}
