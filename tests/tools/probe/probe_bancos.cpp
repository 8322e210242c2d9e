// Database files seen from the shell: LZHUF streams, structure files, backups and restores.
#include "Probe.h"

#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/Lzhuf.h"
#include "database_model/core/RestauraBackup.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QDir>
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
    // The probe prints its own error line when the read fails; the read's progress and warnings are not its
    // output, so they go to services that show nothing.
    static TServicos semJanelas;
    InstalaServicos(&semJanelas).Esquece();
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

// Messages go to the output; every question is answered yes.
class TMensagensNaSaida : public TServicos {
public:
    int Mensagem(const tPedidoMensagem& Pedido) override {
        QString u = Pedido.TextoSimples;
        probe::saida("mensagem", u.replace(QStringLiteral("\r\n"), QStringLiteral(" | ")));
        return Pedido.Resultados.contains(mrYes) ? mrYes : mrOk;
    }
};

void mensagensNaSaida() {
    static TMensagensNaSaida servicos;
    InstalaServicos(&servicos).Esquece();
}

// The registry of the probe is BDADOS.INI inside the data folder.
int backup(const QStringList& args) {
    const bool compactar = args.contains(QStringLiteral("--comprimido"));
    QStringList a = args;
    a.removeAll(QStringLiteral("--comprimido"));
    if (a.size() != 3) {
        probe::saida("erro", QStringLiteral("uso: backup PASTA_DE_DADOS BANCO SAIDA.bak [--comprimido]"));
        return 2;
    }
    mensagensNaSaida();
    QString pasta = QDir(a[0]).absolutePath() + "/";
    TIniFile registro(pasta + QStringLiteral("BDADOS.INI"));
    TEstrutBancoDeDados e(registro, pasta);
    TGravadorDeBackup g(e);
    const QString saida = QFileInfo(a[2]).absoluteFilePath();
    const int r = g.ExecutaBackup(a[1], QFileInfo(saida).absolutePath(), compactar);
    if (r != rbConcluido) return 1;
    // The backup takes its dated name; the probe gives it the name asked for.
    QFile::remove(saida);
    if (!QFile::rename(g.ArquivoDeBackup(), saida)) {
        probe::saida("erro", QStringLiteral("Não foi possível renomear ") + g.ArquivoDeBackup());
        return 1;
    }
    probe::saida("arquivo", saida);
    probe::saida("tamanho", QString::number(QFileInfo(saida).size()));
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i)
        probe::saida("parte",
                     ExtensoesDoBackup[i] +
                         QStringLiteral(" %1 %2").arg(g.Cabecalho().Posicoes[i]).arg(g.Cabecalho().Tamanhos[i]));
    return 0;
}
PROBE_COMANDO("backup", "PASTA_DE_DADOS BANCO SAIDA.bak [--comprimido]", backup);

int restaura(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: restaura ARQUIVO.bak PASTA_DE_DADOS"));
        return 2;
    }
    mensagensNaSaida();
    const TObjectCabecalho e{QFileInfo(args[0]).absoluteFilePath(), LeCabecalhoDoBackup(args[0])};
    if (e.Cabecalho.Tipo == TipoDeBackup::Nenhum) {
        probe::saida("erro", QStringLiteral("O arquivo não é uma cópia de segurança: ") + args[0]);
        return 1;
    }
    const QString pasta = QDir(args[1]).absolutePath() + "/";
    TIniFile registro(pasta + QStringLiteral("BDADOS.INI"));
    TRestauradorDeBackup r(registro, pasta);
    const auto resultado = r.RestauraBackupSelecionado(e);
    if (resultado != ResultadoRestauracao::Restaurado) {
        probe::saida("erro", r.Falha.isEmpty() ? QStringLiteral("restauração não feita") : r.Falha);
        return 1;
    }
    probe::saida("banco", r.NomeRestaurado);
    probe::saida("arquivo", r.ArquivoRestaurado);
    // A restore that went through with losses: what the backup could not give back, one line each.
    for (const QString& perda : r.Perdas) probe::saida("aviso", perda);
    return 0;
}
PROBE_COMANDO("restaura", "ARQUIVO.bak PASTA_DE_DADOS", restaura);

} // namespace
