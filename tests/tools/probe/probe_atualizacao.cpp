// Update packages seen from the shell: the header and index of a package, and its extraction into a folder.
#include "Probe.h"

#include "updates/core/QVI_UpdateFileControl.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The package and destination, and the module given with --modulo (by default the package's own file name,
// which selects its prefix).
bool argumentos(QStringList args, int posicionais, QStringList& saida, QString& modulo) {
    const qsizetype i = args.indexOf(QStringLiteral("--modulo"));
    if (i >= 0) {
        if (i + 1 >= args.size()) return false;
        modulo = args[i + 1];
        args.remove(i, 2);
    }
    if (args.size() != posicionais) return false;
    if (i < 0) modulo = QFileInfo(args[0]).fileName();
    saida = args;
    return true;
}

void imprimeErro(int32_t erro) {
    probe::saida("erro", QString::number(erro));
    probe::saida("erro_codigo", QString::number(CodigoDoErro(erro)));
    probe::saida("erro_item", QString::number(ItemDoErro(erro)));
}

// The data size S that follows an entry's header; -1 when it cannot be read.
int64_t tamanhoDaEntrada(const QString& arquivo, int64_t deslocamento) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(deslocamento + TamanhoDoCabecalhoDaEntrada)) return -1;
    unsigned char b[4];
    if (f.read(reinterpret_cast<char*>(b), 4) != 4) return -1;
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

int opaLe(const QStringList& args) {
    QStringList a;
    QString modulo;
    if (!argumentos(args, 1, a, modulo)) return 2;
    tUpdateFileSystem leitor;
    leitor.NomeDoModulo = modulo;
    const int32_t erro = leitor.LeIndiceDoPacote(a[0]);
    probe::saida("modulo", modulo);
    probe::saida("maior", QString::number(leitor.Maior));
    probe::saida("menor", QString::number(leitor.Menor));
    probe::saida("compilacao", QString::number(leitor.Compilacao));
    probe::saida("quarto", QString::number(leitor.Quarto));
    probe::saida("pacote", tUpdateFileSystem::NomeDoPacote(modulo, leitor.Maior, leitor.Menor, leitor.Compilacao));
    probe::saida("entradas", QString::number(leitor.NumeroDeEntradas()));
    for (int i = 0; i < leitor.NumeroDeEntradas(); ++i)
        probe::saida("entrada", leitor.NomesDasEntradas()[i] + QLatin1Char(';') +
                                    QString::number(leitor.EntradaComprimida(i) ? 1 : 0) + QLatin1Char(';') +
                                    QString::number(tamanhoDaEntrada(a[0], leitor.DeslocamentoDaEntrada(i))));
    imprimeErro(erro);
    return 0;
}

int opaExtrai(const QStringList& args) {
    QStringList a;
    QString modulo;
    if (!argumentos(args, 2, a, modulo)) return 2;
    tUpdateFileSystem leitor;
    leitor.NomeDoModulo = modulo;
    const int32_t erro = leitor.ExtraiPacote(a[0], a[1]);
    imprimeErro(erro);
    probe::saida("substituidos", QString::number(leitor.ArquivosSubstituidos.size()));
    for (qsizetype i = 0; i < leitor.ArquivosSubstituidos.size(); ++i) {
        probe::saida("substituido", leitor.ArquivosSubstituidos[i]);
        probe::saida("copia", leitor.CopiasSalvas.value(i));
    }
    return 0;
}

} // namespace

PROBE_COMANDO("opa-le", "ARQUIVO.OPA [--modulo NOME]", opaLe);
PROBE_COMANDO("opa-extrai", "ARQUIVO.OPA PASTA [--modulo NOME]", opaExtrai);
