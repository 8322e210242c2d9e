#include "base/core/ConfiguracaoDaInstalacao.h"

#include "base/core/NumeroFinal.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QCryptographicHash>
#include <QDateTime>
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
    {"BDADOS.INI", "Diretorios", "Dados", Regra::PastaDoUsuario},
    {"BDADOS.INI", "Diretorios", "Backup", Regra::PastaDoUsuario},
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

// The copy's data folder with its trailing "/", or nothing when it names no folder: without one no table can
// be looked for, and nothing is registered or taken away.
QString pastaDosDados(const TCustomIniFile& copia) {
    QString pasta = copia.ReadString(SecaoDasPastas, ChaveDosDados, QString());
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) return {};
    if (!pasta.endsWith(u'/')) pasta += u'/';
    return pasta;
}

bool tabelaExiste(const QString& pasta, const QString& arquivo) {
    return !arquivo.isEmpty() && QFileInfo(LocalizaArquivo(pasta + arquivo)).isFile();
}

void registraBancos(const TCustomIniFile& instalado, TCustomIniFile& copia) {
    const QString pasta = pastaDosDados(copia);
    if (pasta.isEmpty()) return;
    for (const QString& nome : instalado.ReadSection(SecaoDosNomes)) {
        if (instalado.ReadInteger(SecaoDosNomes, nome, 0) == 0) continue;
        const QString arquivo = instalado.ReadString(nome, ChaveDoArquivo, QString());
        if (!tabelaExiste(pasta, arquivo)) continue;
        // A name the user gave another table is his: the installation's database takes the next free name, as the
        // installation itself does in its registry.
        QString registrado = nome;
        for (;;) {
            const QString dele = copia.ReadString(registrado, ChaveDoArquivo, QString());
            if (!copia.ValueExists(SecaoDosNomes, registrado) || dele.isEmpty() || mesmoNome(dele, arquivo)) break;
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
        if (ainda && tabelaExiste(pasta, arquivo)) continue;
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

QString ArquivoDeConfiguracaoComAInstalacao(const QString& Nome) {
    const QString copia = ArquivoDeConfiguracaoDoUsuario(Nome);
    const QString instalado = LocalizaArquivo(PastaDoPrograma() + Nome);
    // Without a folder of the user's the programs work on the installed file itself.
    if (QFileInfo(copia).absoluteFilePath() == QFileInfo(instalado).absoluteFilePath()) return copia;
    TrazInstalacaoParaACopia(Nome, instalado, copia, IdentidadeDaInstalacao(PastaDoPrograma()));
    return copia;
}
