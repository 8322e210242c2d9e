#include "maintenance/core/Lancadores.h"

#include "platform/processos/Processos.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <unistd.h>

QString TextoDeVersaoComPrefixo(const QString& Prefixo, const QString& Versao) {
    return Prefixo + QString(Versao).remove(u'.');
}

QStringList ProgramasEmExecucaoSemOLancador() {
    const int64_t proprio = getpid();
    const int64_t pai = getppid();
    QStringList nomes;
    for (const tProcessoEmExecucao& p : ProcessosEmExecucao())
        if (p.Pid != proprio && p.Pid != pai) nomes << QFileInfo(p.Executavel).fileName();
    return nomes;
}

namespace {

// One gzip member inflated whole; false for damaged or truncated data or trailing bytes.
bool inflaGzip(const QByteArray& membro, QByteArray& dados) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(membro.constData()));
    z.avail_in = static_cast<uInt>(membro.size());
    dados.clear();
    char bloco[65536];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) break;
        dados.append(bloco, static_cast<qsizetype>(sizeof bloco - z.avail_out));
    }
    const bool ok = r == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return ok;
}

} // namespace

bool ExtraiInterfaceDeRemocao(const QString& Destino) {
    QByteArray membro;
    if (!CarregaRecurso(membro, QStringLiteral("PROP")) || membro.isEmpty()) return false;
    QByteArray programa;
    if (!inflaGzip(membro, programa) || programa.isEmpty()) return false;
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
           QStringLiteral("    Se este problema persistir em outra tentartiva de desinstalação, entre em contato com o "
                          "suporte             \r\n") +
           QStringLiteral("    Zuno - suporte técnico: suporte@zuno.com.br\r\n    www.zuno.com.br/suporte\r\n");
}
