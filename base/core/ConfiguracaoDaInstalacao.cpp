#include "base/core/ConfiguracaoDaInstalacao.h"

#include "base/core/ManifestoDaInstalacao.h"
#include "base/core/NumeroFinal.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// In the user's copy: the mark taken from each installation, by its identity.
const QString SecaoDasCopias = QStringLiteral("Instalações copiadas");
// In the user's copy of the registry: the databases registered because an installation had registered them,
// each with its data file.
const QString SecaoDosBancosTrazidos = QStringLiteral("Bancos trazidos das instalações");

const QString ArquivoDoRegistro = QStringLiteral("BDADOS.INI");
const QString SecaoDosNomes = QStringLiteral("Nomes dos bancos de dados");
const QString ChaveDoArquivo = QStringLiteral("ARQUIVO_DE_DADOS");
const QString SecaoDasPastas = QStringLiteral("Diretorios");
const QString ChaveDosDados = QStringLiteral("Dados");
const QString ChaveDoBackup = QStringLiteral("Backup");
// In the user's copy of the registry: the data and backup folders each installation gave its programs, by the
// installation's identity.
const QString SecaoDasPastasDeDados = QStringLiteral("Pastas de dados das instalações");
const QString SecaoDasPastasDeBackup = QStringLiteral("Pastas de backup das instalações");

enum class Regra {
    SecaoDaInstalacao, // the whole section becomes the installation's (the recent lists it clears)
    PastaDoUsuario,    // the user's folder stays while it exists; the installation's otherwise
};

struct TChaveDaInstalacao {
    const char* arquivo;
    const char* secao;
    const char* chave; // none for a whole section
    Regra regra;
};

// What the installation writes into each file it adjusts, besides the registry's databases.
const TChaveDaInstalacao ChavesDaInstalacao[] = {
    {"OrvanVizi.cnf", "CNF_Recentes", nullptr, Regra::SecaoDaInstalacao},
    {"OrvanVizi.cnf", "OrvanVIZI", "PathCabec", Regra::PastaDoUsuario},
    {"OrvanVizi.cnf", "OrvanVIZI", "PathRodape", Regra::PastaDoUsuario},
    {"OrvanVizi.cnf", "OrvanVIZI", "PathLer", Regra::PastaDoUsuario},
    {"OrvanVizi.cnf", "OrvanVIZI", "PathGravar", Regra::PastaDoUsuario},
    {"OrvanVizi.cnf", "OrvanVIZI", "PathLaudos", Regra::PastaDoUsuario},
    {"Vododo di Zuvav Erez.cnf", "Diretorios", "Txt", Regra::PastaDoUsuario},
    {"Vododo di Zuvav Erez.cnf", "Diretorios", "Qv3", Regra::PastaDoUsuario},
    {"Vododo di Zuvav Erez.cnf", "Diretorios", "Rtf", Regra::PastaDoUsuario},
    {"Vododo di Zuvav Erez.cnf", "Diretorios", "BackUp", Regra::PastaDoUsuario},
    {"Vododo di Zuvav Erez.cnf", "QLM_recentes", nullptr, Regra::SecaoDaInstalacao},
    {"Vododo di Zuvav Erez.cnf", "KRQ_recentes", nullptr, Regra::SecaoDaInstalacao},
};

bool mesmoNome(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void aplicaRegra(const TChaveDaInstalacao& r, const TCustomIniFile& instalado, TCustomIniFile& copia) {
    const QString secao = QString::fromUtf8(r.secao);
    if (r.regra == Regra::SecaoDaInstalacao) {
        copia.EraseSection(secao);
        for (const QString& chave : instalado.ReadSection(secao))
            copia.WriteString(secao, chave, instalado.ReadString(secao, chave, QString()));
        return;
    }
    const QString chave = QString::fromUtf8(r.chave);
    if (!instalado.ValueExists(secao, chave)) return;
    const QString doUsuario = copia.ReadString(secao, chave, QString());
    if (!doUsuario.isEmpty() && QFileInfo(doUsuario).isDir()) return;
    copia.WriteString(secao, chave, instalado.ReadString(secao, chave, QString()));
}

QString comBarra(QString pasta) {
    if (!pasta.isEmpty() && !pasta.endsWith(u'/')) pasta += u'/';
    return pasta;
}

bool mesmaPasta(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The copy's data folder with its trailing "/", or nothing when it names no folder: without one no table can
// be looked for, and nothing is registered or taken away.
QString pastaDosDados(const TCustomIniFile& copia) {
    const QString pasta = copia.ReadString(SecaoDasPastas, ChaveDosDados, QString());
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) return {};
    return comBarra(pasta);
}

// The folder of a registered database's files: its own when the registration names one, else the data folder.
QString pastaDoBanco(const TCustomIniFile& copia, const QString& nome) {
    const QString propria = copia.ReadString(nome, ChaveDaPastaDoBanco, QString());
    return propria.isEmpty() ? pastaDosDados(copia) : comBarra(propria);
}

bool tabelaExiste(const QString& pasta, const QString& arquivo) {
    return !pasta.isEmpty() && !arquivo.isEmpty() && QFileInfo(LocalizaArquivo(pasta + arquivo)).isFile();
}

QByteArray resumoDoArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    return h.addData(&f) ? h.result() : QByteArray();
}

// Whether the two folders hold the same table under that data file's name (its records and its memos).
bool mesmaTabela(const QString& pastaA, const QString& pastaB, const QString& arquivo) {
    for (const QString& ext : {QStringLiteral(".DB"), QStringLiteral(".MB")}) {
        const QString nome = QFileInfo(arquivo).completeBaseName() + ext;
        const QString a = LocalizaArquivo(pastaA + nome), b = LocalizaArquivo(pastaB + nome);
        if (QFileInfo(a).isFile() != QFileInfo(b).isFile()) return false;
        if (QFileInfo(a).isFile() && resumoDoArquivo(a) != resumoDoArquivo(b)) return false;
    }
    return true;
}

// Whether the table is still the example its installation wrote: the installation beside the folder lists its
// files with their digests. False when no installation says so (its manifest is gone with it).
bool exemploComoInstalado(const QString& pasta, const QString& arquivo) {
    const QString instalacao = QFileInfo(QDir::cleanPath(pasta)).path();
    ManifestoDaInstalacao m;
    QString erro;
    if (!LeManifesto(instalacao, m, erro)) return false;
    const QString relativa = QDir(instalacao).relativeFilePath(QDir::cleanPath(pasta));
    const QString base = QFileInfo(arquivo).completeBaseName();
    bool listado = false;
    for (const ItemDoManifesto& item : m.itens) {
        const QFileInfo f(item.caminho);
        if (f.path().compare(relativa, Qt::CaseInsensitive) != 0 || !mesmoNome(f.completeBaseName(), base)) continue;
        const QString sufixo = f.suffix().toUpper();
        if (sufixo != QLatin1String("DB") && sufixo != QLatin1String("MB")) continue;
        if (Sha256DoArquivo(LocalizaArquivo(instalacao + u'/' + item.caminho))
                .compare(item.sha256, Qt::CaseInsensitive) != 0)
            return false;
        listado = listado || sufixo == QLatin1String("DB");
    }
    return listado;
}

bool registradoEm(const TCustomIniFile& copia, const QString& pasta, const QString& arquivo) {
    for (const QString& nome : copia.ReadSection(SecaoDosNomes)) {
        const QString propria = copia.ReadString(nome, ChaveDaPastaDoBanco, QString());
        if (!propria.isEmpty() && mesmaPasta(propria, pasta) &&
            mesmoNome(copia.ReadString(nome, ChaveDoArquivo, QString()), arquivo))
            return true;
    }
    return false;
}

QString nomeLivre(const TCustomIniFile& copia, QString nome) {
    while (copia.ValueExists(SecaoDosNomes, nome) || copia.SectionExists(nome)) nome = IncrementaNumeroFinal(nome);
    return nome;
}

// Whether the folder is one that an installation gives its programs (the user did not choose it): one that an
// installation of this user's named at a start, or the databases folder beside an installation's program folder.
bool pastaDeInstalacao(const TCustomIniFile& copia, const QString& secao, const QString& pasta) {
    for (const QString& id : copia.ReadSection(secao))
        if (mesmaPasta(copia.ReadString(secao, id, QString()), pasta)) return true;
    const QString irma = QFileInfo(QDir::cleanPath(pasta)).path() + QStringLiteral("/Programas/");
    return QFileInfo(irma + QStringLiteral("Manifesto.txt")).isFile();
}

// Each installation's programs make new databases in that installation's data folder (and keep backups in its
// backup folder), unless the user chose a folder of his own, which stays while it exists. The list of databases
// is the user's, one for every installation: when the data folder changes, each of the user's databases made in
// the earlier one keeps that folder in its registration, so it is still listed and opened from there, also once
// that installation is removed. The examples an installation brought are looked for in the data folder in use,
// so each installation's programs open its own; one that the new folder lacks keeps the earlier folder, and one the
// user changed is kept under a name of its own.
bool acompanhaAsPastasDaInstalacao(const TCustomIniFile& instalado, TCustomIniFile& copia, const QString& instalacao) {
    bool mudou = false;
    const struct {
        const QString& chave;
        const QString& secao;
    } pastas[] = {{ChaveDosDados, SecaoDasPastasDeDados}, {ChaveDoBackup, SecaoDasPastasDeBackup}};
    for (const auto& p : pastas) {
        const QString daInstalacao = comBarra(instalado.ReadString(SecaoDasPastas, p.chave, QString()));
        // An installation without the folder (a share not mounted, a folder deleted) changes nothing.
        if (daInstalacao.isEmpty() || !QFileInfo(daInstalacao).isDir()) continue;
        if (!mesmaPasta(copia.ReadString(p.secao, instalacao, QString()), daInstalacao)) {
            copia.WriteString(p.secao, instalacao, daInstalacao);
            mudou = true;
        }
        const QString atual = copia.ReadString(SecaoDasPastas, p.chave, QString());
        const bool doUsuario =
            !atual.isEmpty() && QFileInfo(atual).isDir() && !pastaDeInstalacao(copia, p.secao, atual);
        if (doUsuario || mesmaPasta(atual, daInstalacao)) continue;
        if (&p.chave == &ChaveDosDados && !atual.isEmpty() && QFileInfo(atual).isDir()) {
            const QString anterior = comBarra(atual);
            const QStringList trazidos = copia.ReadSection(SecaoDosBancosTrazidos);
            for (const QString& nome : copia.ReadSection(SecaoDosNomes)) {
                if (!copia.ReadString(nome, ChaveDaPastaDoBanco, QString()).isEmpty()) continue;
                const QString arquivo = copia.ReadString(nome, ChaveDoArquivo, QString());
                if (!tabelaExiste(anterior, arquivo)) continue;
                if (!trazidos.contains(nome)) {
                    copia.WriteString(nome, ChaveDaPastaDoBanco, anterior);
                } else if (!tabelaExiste(daInstalacao, arquivo)) {
                    copia.WriteString(nome, ChaveDaPastaDoBanco, anterior);
                } else if (!exemploComoInstalado(anterior, arquivo) && !mesmaTabela(anterior, daInstalacao, arquivo) &&
                           !registradoEm(copia, anterior, arquivo)) {
                    // The example as the earlier folder holds it is another table now: the user's, under a name
                    // of its own, while the installation's example keeps the name.
                    const QString proprio = nomeLivre(copia, nome);
                    copia.WriteInteger(SecaoDosNomes, proprio, 1);
                    copia.WriteString(proprio, ChaveDoArquivo, arquivo);
                    copia.WriteString(proprio, ChaveDaPastaDoBanco, anterior);
                }
            }
        }
        copia.WriteString(SecaoDasPastas, p.chave, daInstalacao);
        mudou = true;
    }
    return mudou;
}

void registraBancos(const TCustomIniFile& instalado, TCustomIniFile& copia) {
    const QString pasta = pastaDosDados(copia);
    if (pasta.isEmpty()) return;
    for (const QString& nome : instalado.ReadSection(SecaoDosNomes)) {
        if (instalado.ReadInteger(SecaoDosNomes, nome, 0) == 0) continue;
        const QString arquivo = instalado.ReadString(nome, ChaveDoArquivo, QString());
        if (!tabelaExiste(pasta, arquivo)) continue;
        // A name the user gave another table is his: the installation's database takes the next free name, as the
        // installation itself does in its registry. A registration with a folder of its own is another table too.
        QString registrado = nome;
        for (;;) {
            const QString dele = copia.ReadString(registrado, ChaveDoArquivo, QString());
            if (!copia.ValueExists(SecaoDosNomes, registrado) || dele.isEmpty() ||
                (mesmoNome(dele, arquivo) && copia.ReadString(registrado, ChaveDaPastaDoBanco, QString()).isEmpty()))
                break;
            registrado = IncrementaNumeroFinal(registrado);
        }
        copia.WriteInteger(SecaoDosNomes, registrado, 1);
        copia.WriteString(registrado, ChaveDoArquivo, arquivo);
        copia.WriteString(SecaoDosBancosTrazidos, registrado, arquivo);
    }
}

// Takes out of the copy's registry the databases an installation brought whose table is gone. A note whose
// database the user renamed, pointed elsewhere or took out himself is only forgotten.
bool retiraBancosApagados(TCustomIniFile& copia) {
    const QString pasta = pastaDosDados(copia);
    if (pasta.isEmpty()) return false;
    bool mudou = false;
    for (const QString& nome : copia.ReadSection(SecaoDosBancosTrazidos)) {
        const QString arquivo = copia.ReadString(SecaoDosBancosTrazidos, nome, QString());
        const bool ainda = copia.ValueExists(SecaoDosNomes, nome) &&
                           mesmoNome(copia.ReadString(nome, ChaveDoArquivo, QString()), arquivo);
        if (ainda && tabelaExiste(pastaDoBanco(copia, nome), arquivo)) continue;
        if (ainda) {
            copia.DeleteKey(SecaoDosNomes, nome);
            copia.EraseSection(nome);
        }
        copia.DeleteKey(SecaoDosBancosTrazidos, nome);
        mudou = true;
    }
    return mudou;
}

} // namespace

QString NovaMarcaDeInstalacao() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + u'-' +
           QString::number(QRandomGenerator::system()->generate64(), 16);
}

bool GravaMarcaDaInstalacao(TCustomIniFile& Ini, const QString& Marca) {
    return Ini.WriteString(SecaoDaMarcaDaInstalacao, ChaveDaMarcaDaInstalacao, Marca);
}

QString IdentidadeDaInstalacao(const QString& PastaDosProgramas) {
    QString pasta = QFileInfo(PastaDosProgramas).canonicalFilePath();
    if (pasta.isEmpty()) pasta = QFileInfo(PastaDosProgramas).absoluteFilePath();
    // A digest, since a folder's name may hold "=" or ";", which an INI key cannot.
    return QString::fromLatin1(QCryptographicHash::hash(pasta.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

bool TrazInstalacaoParaACopia(const QString& Nome, const QString& Instalado, const QString& Copia,
                              const QString& Instalacao) {
    TMemIniFile copia(Copia);
    const bool ehRegistro = mesmoNome(Nome, ArquivoDoRegistro);
    bool mudou = false;
    if (QFileInfo(Instalado).isFile()) {
        const TMemIniFile instalado(Instalado);
        // At every start, not once per mark: the user may run the programs of two installations in turn.
        if (ehRegistro) mudou = acompanhaAsPastasDaInstalacao(instalado, copia, Instalacao);
        const QString marca = instalado.ReadString(SecaoDaMarcaDaInstalacao, ChaveDaMarcaDaInstalacao, QString());
        if (!marca.isEmpty() && copia.ReadString(SecaoDasCopias, Instalacao, QString()) != marca) {
            for (const TChaveDaInstalacao& r : ChavesDaInstalacao)
                if (mesmoNome(Nome, QString::fromUtf8(r.arquivo))) aplicaRegra(r, instalado, copia);
            if (ehRegistro) registraBancos(instalado, copia);
            copia.WriteString(SecaoDasCopias, Instalacao, marca);
            mudou = true;
        }
    }
    if (ehRegistro) mudou = retiraBancosApagados(copia) || mudou;
    return mudou && copia.UpdateFile();
}

bool EsqueceInstalacaoRemovida(const QString& Copia, const QString& Instalacao) {
    if (!QFileInfo(Copia).isFile()) return false;
    TMemIniFile copia(Copia);
    bool mudou = false;
    for (const QString& secao : {SecaoDasPastasDeDados, SecaoDasPastasDeBackup}) {
        if (!copia.ValueExists(secao, Instalacao)) continue;
        if (QFileInfo(copia.ReadString(secao, Instalacao, QString())).isDir()) continue;
        copia.DeleteKey(secao, Instalacao);
        if (copia.ReadSection(secao).isEmpty()) copia.EraseSection(secao);
        mudou = true;
    }
    return mudou && copia.UpdateFile();
}

QString ArquivoDeConfiguracaoComAInstalacao(const QString& Nome) {
    const QString copia = ArquivoDeConfiguracaoDoUsuario(Nome);
    const QString instalado = LocalizaArquivo(PastaDoPrograma() + Nome);
    // Without a folder of the user's the programs work on the installed file itself.
    if (QFileInfo(copia).absoluteFilePath() == QFileInfo(instalado).absoluteFilePath()) return copia;
    TrazInstalacaoParaACopia(Nome, instalado, copia, IdentidadeDaInstalacao(PastaDoPrograma()));
    return copia;
}
