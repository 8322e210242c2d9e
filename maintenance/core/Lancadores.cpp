#include "maintenance/core/Lancadores.h"

#include "platform/processos/Processos.h"

#include "maintenance/core/RecursosDoInstalador.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"

#include <QFile>
#include <QFileInfo>
#include <QLatin1String>

#include <unistd.h>

QStringList ProgramasEmExecucaoNaPasta(const QString& Pasta) {
    return ExecutaveisEmExecucaoNaPasta(Pasta, {int64_t(getpid()), int64_t(getppid())});
}

bool ExtraiInterfaceDeRemocao(const QString& Destino) {
    QByteArray membro;
    if (!CarregaRecurso(membro, QStringLiteral("PROP")) || membro.isEmpty()) return false;
    QByteArray programa;
    if (!DescompactaGZip(membro, programa) || programa.isEmpty()) return false;
    if (!GravaArquivoInteiro(Destino, programa)) return false;
    return QFile::setPermissions(Destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString MensagemFalhaRemocao(int Indice) {
    QString texto;
    switch (Indice) {
    case 0: texto = QStringLiteral("Este programa tem que ser executado como administrador."); break;
    case 2: texto = QStringLiteral("Não foi possível ativar o programa de desinstalação do Orvan Vivo."); break;
    default: texto = QStringLiteral("Ocorreu uma falha ao ativar o programa de desinstalação do Orvan Vivo."); break;
    }
    return QStringLiteral(
               "\r\n    Ocorreu uma falha ao iniciar o processo de desinstalação do Orvan Vivo.\r\n\r\n    ") +
           texto + QStringLiteral("\r\n\r\n") +
           QStringLiteral("    Se este problema persistir em outra tentativa de desinstalação, entre em contato com o "
                          "suporte             \r\n") +
           QStringLiteral("    Zuno - suporte técnico: suporte@zuno.com.br\r\n    www.zuno.com.br/suporte\r\n");
}

TLinhaDaRemocao LeLinhaDaRemocao(const QStringList& Argumentos, const QString& PastaDaInstalacao) {
    const QString semJanela = QStringLiteral("--sem-janela");
    if (Argumentos.contains(QLatin1String("--help")) || Argumentos.contains(QLatin1String("-h")))
        return {PedidoDaRemocao::Uso, {}};
    if (Argumentos.isEmpty()) return {PedidoDaRemocao::Janela, {}};
    if (!Argumentos.contains(semJanela))
        return {PedidoDaRemocao::Recusado,
                QStringLiteral("opção desconhecida ou sem --sem-janela: %1").arg(Argumentos.first())};
    const QString propria = QFileInfo(PastaDaInstalacao).canonicalFilePath();
    for (qsizetype i = 0; i < Argumentos.size(); ++i) {
        const QString& a = Argumentos[i];
        if (a == semJanela) continue;
        if (a == QLatin1String("--pasta") && i + 1 < Argumentos.size()) {
            const QString pasta = Argumentos[++i];
            // The same folder however it is written: a trailing "/", "..", a link to it.
            const QString pedida = QFileInfo(pasta).canonicalFilePath();
            if (propria.isEmpty() || pedida != propria)
                return {PedidoDaRemocao::Recusado,
                        QStringLiteral("a pasta não é a desta instalação (%1): %2").arg(PastaDaInstalacao, pasta)};
            continue;
        }
        return {PedidoDaRemocao::Recusado, QStringLiteral("opção desconhecida ou incompleta: %1").arg(a)};
    }
    return {PedidoDaRemocao::SemJanela, {}};
}

QString UsoDaRemocao() {
    return QStringLiteral(
        "Uso: \"Remover Orvan Vivo\"            abre o programa de remoção desta instalação do Orvan Vivo\n"
        "     \"Remover Orvan Vivo\" --sem-janela [--pasta PASTA]\n"
        "                                     remove sem janela e sem perguntar esta instalação, escrevendo o\n"
        "                                     registro da remoção e, ao final, \"erros=N\"; PASTA, se dada, deve\n"
        "                                     ser a pasta desta instalação\n"
        "     \"Remover Orvan Vivo\" --help     mostra este texto\n"
        "Planilhas, bancos de dados, laudos e backups do usuário ficam.\n");
}
