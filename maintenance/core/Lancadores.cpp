#include "maintenance/core/Lancadores.h"

#include "platform/processos/Processos.h"

#include "maintenance/core/RecursosDoInstalador.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"

#include <QFile>
#include <QFileInfo>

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
