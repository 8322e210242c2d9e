// Database files seen from the shell: LZHUF streams, structure files, backups and restores.
#include "Probe.h"

#include "database_model/core/Lzhuf.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

int lzhuf(const QStringList& args) {
    if (args.size() != 3 || (args[0] != QLatin1String("comprime") && args[0] != QLatin1String("expande"))) {
        probe::saida("erro", QStringLiteral("uso: lzhuf comprime|expande ORIGEM DESTINO"));
        return 2;
    }
    const ResultadoLzhuf r =
        args[0] == QLatin1String("comprime") ? CompactaArquivo(args[1], args[2]) : DescompactaArquivo(args[1], args[2]);
    if (r != ResultadoLzhuf::Ok) {
        probe::saida("erro", DescricaoDoResultadoLzhuf(r));
        return 1;
    }
    probe::saida("resultado", QStringLiteral("ok"));
    return 0;
}
PROBE_COMANDO("lzhuf", "comprime|expande ORIGEM DESTINO", lzhuf);

// A structure file read without a registry: the name as written on its first line.
bool leEstrutura(const QString& arquivo, TMemIniFile& ini, TEstrutBancoDeDados& e) {
    e.ArquivoEstrutura = arquivo;
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile() || !f.open(QIODevice::ReadOnly)) {
        probe::saida("erro", QStringLiteral("Não foi possível abrir o arquivo ") + arquivo);
        return false;
    }
    const QStringList linhas = LinhasDoTexto(f.readAll());
    if (!linhas.isEmpty()) e.Cabecalho.NomeBanco = ValorDaLinha(linhas.first());
    e.Cabecalho.LeCabecalho(arquivo);
    if (!e.LeEstrutura()) {
        probe::saida("erro", QStringLiteral("Não foi possível ler a estrutura de dados adequadamente."));
        return false;
    }
    return true;
}

int estruturaLe(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", QStringLiteral("uso: estrutura-le ARQUIVO.TAB"));
        return 2;
    }
    TMemIniFile ini(QFileInfo(args[0]).absolutePath() + QStringLiteral("/BDADOS.INI"));
    TEstrutBancoDeDados e(ini, QFileInfo(args[0]).absolutePath() + "/");
    if (!leEstrutura(args[0], ini, e)) return 1;
    probe::saida("banco", e.Cabecalho.NomeBanco);
    probe::saida("arquivo", e.Cabecalho.ArquivoDados);
    for (const QString& c : e.Cabecalho.Comentarios) probe::saida("comentario", c);
    if (e.Regua)
        probe::saida(
            "regua",
            QStringLiteral("%1 %2 %3").arg(e.Regua->Secoes[0]).arg(e.Regua->Secoes[1]).arg(e.Regua->Secoes[2]));
    for (const auto& b : e.Blocos) {
        QString dims;
        try {
            const auto d = b.Dimensoes();
            dims = QStringLiteral("%1 %2 %3 %4").arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]);
        } catch (const EEstruturaInvalida&) {
            dims = QStringLiteral("?");
        }
        probe::saida("campo", b.NomeDoTipo() + " | " + b.Titulo() + " | " + b.Colunas().join(',') + " | " + dims);
    }
    return 0;
}
PROBE_COMANDO("estrutura-le", "ARQUIVO.TAB", estruturaLe);

int estruturaRegrava(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: estrutura-regrava ORIGEM DESTINO"));
        return 2;
    }
    TMemIniFile ini(QFileInfo(args[0]).absolutePath() + QStringLiteral("/BDADOS.INI"));
    TEstrutBancoDeDados e(ini, QFileInfo(args[0]).absolutePath() + "/");
    if (!leEstrutura(args[0], ini, e)) return 1;
    if (!GravaArquivoInteiro(args[1], TextoDasLinhas(e.TextoDaEstrutura(e.Blocos)))) {
        probe::saida("erro", QStringLiteral("Não foi possível gravar ") + args[1]);
        return 1;
    }
    probe::saida("resultado", QStringLiteral("ok"));
    return 0;
}
PROBE_COMANDO("estrutura-regrava", "ORIGEM DESTINO", estruturaRegrava);

} // namespace
