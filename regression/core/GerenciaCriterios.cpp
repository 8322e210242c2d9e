/*
 * Gives criteria tables their file names and carries out deletion and renaming so that both can be
 * undone. A deletion first moves the ".NRM" file to ".NR-"; afterwards the copies of a folder are
 * either erased together or renamed back. New names avoid both extensions, so a pending copy keeps
 * its place until that choice is made. The last function stands apart: it words the minimum sample
 * size from two integers.
 */
#include "regression/core/GerenciaCriterios.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"
#include "regression/core/Qv_Significancias.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <numeric>

namespace criterios {

namespace {

// An empty folder stays empty: adding a slash would turn a relative path into one from the root.
QString comBarra(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) || pasta.isEmpty() ? pasta : pasta + QLatin1Char('/');
}

// Only the last extension is exchanged, so dots inside a name survive: "Casas 1.5.NRM" becomes
// "Casas 1.5.NR-".
QString trocaExtensao(const QString& caminho, const QString& extensao) {
    const QFileInfo info(caminho);
    return comBarra(info.path()) + info.completeBaseName() + extensao;
}

bool existe(const QString& pasta, const QString& nome) { return ArquivoExiste(comBarra(pasta) + nome); }

} // namespace

QString NomeArquivoDaTabela(const QString& Descricao, const QString& Pasta) {
    static const struct {
        QChar de, para;
    } trocas[] = {{u'*', u'§'},  {u'?', u'°'}, {u':', u'²'}, {u'/', u'¬'},
                  {u'\\', u'_'}, {u'>', u'»'}, {u'<', u'«'}, {u'|', u'~'}};
    QString base = Descricao.trimmed();
    for (const auto& t : trocas) base.replace(t.de, t.para);
    QString nome = base;
    // The counter goes behind base, not behind the previous attempt: "Casa", "Casa1", "Casa2".
    for (int contador = 1; existe(Pasta, nome + QStringLiteral(".NRM")) || existe(Pasta, nome + QStringLiteral(".NR-"));
         ++contador)
        nome = base + QString::number(contador);
    return nome;
}

bool GuardaCopiaDoArquivo(const QString& Caminho) {
    const QString arquivo = LocalizaArquivo(Caminho);
    if (!QFileInfo::exists(arquivo)) return false;
    const QString copia = trocaExtensao(arquivo, QStringLiteral(".NR-"));
    // QFile::rename does not overwrite, so an older copy has to go first; it is deleted outright
    // when the trash refuses it.
    if (QFileInfo::exists(copia) && !EnviaParaLixeira(copia)) QFile::remove(copia);
    return QFile::rename(arquivo, copia);
}

void ApagaCopiasPendentes(const QString& Pasta) {
    ApagaArquivosDaPasta(comBarra(Pasta), QStringLiteral("*.NR-"), false);
}

void RestauraCopiasPendentes(const QString& Pasta) {
    QDir pasta(Pasta);
    const QStringList copias =
        pasta.entryList({QStringLiteral("*.NR-")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& copia : copias) {
        const QString tabela = QFileInfo(copia).completeBaseName() + QStringLiteral(".NRM");
        // The table now holding the name wins; the copy stays in the folder as ".NR-".
        if (existe(Pasta, tabela)) continue;
        QFile::rename(pasta.filePath(copia), pasta.filePath(tabela));
    }
}

bool RenomeiaArquivoDaTabela(const QString& Pasta, const QString& Antigo, const QString& NovoNome,
                             const QString& Descricao) {
    const QString origem = LocalizaArquivo(comBarra(Pasta) + Antigo);
    const QString destino = comBarra(Pasta) + NovoNome + QStringLiteral(".NRM");
    // An existing target is refused, which includes renaming a table to the name it already has.
    if (!QFileInfo::exists(origem) || QFileInfo::exists(destino)) return false;
    if (!QFile::rename(origem, destino)) return false;
    if (GravaDescricaoDaTabela(destino, Descricao)) return true;
    // A table whose description does not match its new name would be listed under the old one.
    QFile::rename(destino, origem);
    return false;
}

QString TextoMinimoDeAmostra(int M, int S, bool& Explicacao) {
    Explicacao = M > 0;
    if (M <= 0) {
        if (S > 0) return QStringLiteral("(mínimo de ") + QString::number(S) + QStringLiteral(" elementos de amostra)");
        return QStringLiteral("Não há número mínimo de elementos da amostra");
    }
    if (S <= 0) {
        if (M == 1) return QStringLiteral("Corresponde a K elementos de amostra");
        return QStringLiteral("Corresponde a ") + QString::number(M) + QStringLiteral(" × K  elementos de amostra");
    }
    // The common divisor is put outside the brackets. M = 6, S = 4 gives g = 2 and "2 × ( 3×K + 2
    // )"; M = S = 3 gives "3 × ( K + 1 )"; M = 1, S = 5 needs no brackets and gives "K + 5".
    const int g = std::gcd(M, S);
    const QString m = QString::number(M / g), s = QString::number(S / g), gs = QString::number(g);
    if (g == 1 && M / g == 1) return QStringLiteral("Corresponde a K + ") + s + QStringLiteral(" elementos de amostra");
    if (g == 1)
        return QStringLiteral("Corresponde a ") + m + QStringLiteral("×K + ") + s +
               QStringLiteral(" elementos de amostra");
    if (M / g == 1)
        return QStringLiteral("Corresponde a ") + gs + QStringLiteral(" × ( K + ") + s +
               QStringLiteral(" ) elementos de amostra");
    return QStringLiteral("Corresponde a ") + gs + QStringLiteral(" × ( ") + m + QStringLiteral("×K + ") + s +
           QStringLiteral(" ) elementos de amostra");
}

} // namespace criterios
