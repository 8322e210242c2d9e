#include "base/core/ManifestoDaInstalacao.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/texto/Linhas.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <unistd.h>

namespace {

const char* const kNomesDasClasses[] = {"programa", "entrada-mimeapps", "configuracao", "modelo",
                                        "exemplo",  "entrada",          "pasta",        "instalacao-anterior"};
const ClasseDoManifesto kClassesDosNomes[] = {ClasseDoManifesto::Programa,     ClasseDoManifesto::EntradaMimeapps,
                                              ClasseDoManifesto::Configuracao, ClasseDoManifesto::Modelo,
                                              ClasseDoManifesto::Exemplo,      ClasseDoManifesto::Entrada,
                                              ClasseDoManifesto::Pasta,        ClasseDoManifesto::InstalacaoAnterior};

bool ClasseDoNome(const QString& nome, ClasseDoManifesto& classe) {
    for (size_t i = 0; i < std::size(kNomesDasClasses); ++i) {
        if (nome == QLatin1String(kNomesDasClasses[i])) {
            classe = kClassesDosNomes[i];
            return true;
        }
    }
    return false;
}

QByteArray LinhaDoItem(const ItemDoManifesto& item) {
    return (NomeDaClasse(item.classe) + QLatin1Char('\t') + item.sha256 + QLatin1Char('\t') + item.caminho).toUtf8() +
           '\n';
}

// A field with a tab or a line end would split the line and make the manifest unreadable for the removal.
bool CampoValido(const QString& campo) {
    return !campo.isEmpty() && !campo.contains(QLatin1Char('\t')) && !campo.contains(QLatin1Char('\n')) &&
           !campo.contains(QLatin1Char('\r'));
}

} // namespace

QString CaminhoDoManifesto(const QString& pastaDaInstalacao) {
    QString pasta = pastaDaInstalacao;
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    return pasta + QStringLiteral("Programas/Manifesto.txt");
}

QString NomeDaClasse(ClasseDoManifesto classe) {
    for (size_t i = 0; i < std::size(kClassesDosNomes); ++i)
        if (kClassesDosNomes[i] == classe) return QLatin1String(kNomesDasClasses[i]);
    return {};
}

bool LeManifesto(const QString& pastaDaInstalacao, ManifestoDaInstalacao& manifesto, QString& erro) {
    manifesto = {};
    QFile arq(CaminhoDoManifesto(pastaDaInstalacao));
    if (!arq.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("Manifesto da instalação não encontrado: %1").arg(arq.fileName());
        return false;
    }
    // Written with LF; a copy that passed through another system's editor may end its lines otherwise.
    const QStringList linhas = SeparaLinhas(QString::fromUtf8(arq.readAll()));
    if (linhas.isEmpty() || !linhas.first().startsWith(QLatin1String("versao="))) {
        erro = QStringLiteral("Manifesto da instalação sem a linha da versão.");
        return false;
    }
    manifesto.versao = linhas.first().mid(7);
    for (qsizetype n = 1; n < linhas.size(); ++n) {
        const QString& linha = linhas[n];
        if (linha.isEmpty()) continue;
        const QStringList campos = linha.split(QLatin1Char('\t'));
        ItemDoManifesto item;
        if (campos.size() != 3 || !ClasseDoNome(campos[0], item.classe) || campos[1].isEmpty() || campos[2].isEmpty()) {
            erro = QStringLiteral("Linha %1 do manifesto da instalação ilegível.").arg(n + 1);
            manifesto = {};
            return false;
        }
        item.sha256 = campos[1];
        item.caminho = campos[2];
        std::erase_if(manifesto.itens, [&](const ItemDoManifesto& i) { return i.caminho == item.caminho; });
        manifesto.itens.push_back(item);
    }
    return true;
}

bool IniciaManifesto(const QString& pastaDaInstalacao, const QString& versao, QString& erro) {
    if (versao.contains(QLatin1Char('\n'))) {
        erro = QStringLiteral("Versão inválida para o manifesto.");
        return false;
    }
    QByteArray bytes = QStringLiteral("versao=%1\n").arg(versao).toUtf8();
    ManifestoDaInstalacao anterior;
    QString semUso;
    if (LeManifesto(pastaDaInstalacao, anterior, semUso))
        for (const ItemDoManifesto& item : anterior.itens) bytes += LinhaDoItem(item);
    if (!GravaArquivoInteiro(CaminhoDoManifesto(pastaDaInstalacao), bytes)) {
        erro = QStringLiteral("Não foi possível gravar o manifesto da instalação %1")
                   .arg(CaminhoDoManifesto(pastaDaInstalacao));
        return false;
    }
    return true;
}

bool AcrescentaAoManifesto(const QString& pastaDaInstalacao, const ItemDoManifesto& item, QString& erro) {
    if (!CampoValido(item.sha256) || !CampoValido(item.caminho) || NomeDaClasse(item.classe).isEmpty()) {
        erro = QStringLiteral("Item inválido para o manifesto: %1").arg(item.caminho);
        return false;
    }
    QFile arq(CaminhoDoManifesto(pastaDaInstalacao));
    // Append only to a manifest that was started: a missing one would lack its version line.
    if (!arq.exists() || !arq.open(QIODevice::WriteOnly | QIODevice::Append)) {
        erro = QStringLiteral("Não foi possível acrescentar ao manifesto da instalação %1").arg(arq.fileName());
        return false;
    }
    const QByteArray linha = LinhaDoItem(item);
    // The line must reach the disk before the next file is written, or a crash would leave a file the
    // removal does not know of.
    if (arq.write(linha) != linha.size() || !arq.flush() || ::fsync(arq.handle()) != 0) {
        erro = QStringLiteral("Não foi possível acrescentar ao manifesto da instalação %1").arg(arq.fileName());
        return false;
    }
    return true;
}

QString Sha256DoArquivo(const QString& caminho) {
    QFile arq(caminho);
    if (!arq.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&arq)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

void AnotaArquivoDoPrograma(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    const QString programas = QFileInfo(PastaDoPrograma()).canonicalFilePath();
    if (programas.isEmpty() || !arquivo.isFile() || arquivo.dir().canonicalPath() != programas) return;
    const QString instalacao = QFileInfo(programas).path();
    if (QFileInfo(programas).fileName() != QLatin1String("Programas") ||
        !QFileInfo(CaminhoDoManifesto(instalacao)).isFile())
        return;
    const QString sha = Sha256DoArquivo(caminho);
    QString erro;
    if (!sha.isEmpty())
        AcrescentaAoManifesto(
            instalacao, {ClasseDoManifesto::Modelo, sha, QStringLiteral("Programas/") + arquivo.fileName()}, erro);
}

const ItemDoManifesto* ItemDoArquivo(const ManifestoDaInstalacao& manifesto, const QString& relativo) {
    const ItemDoManifesto* achado = nullptr;
    for (const ItemDoManifesto& item : manifesto.itens)
        if (item.classe != ClasseDoManifesto::Pasta && item.caminho.compare(relativo, Qt::CaseInsensitive) == 0)
            achado = &item;
    return achado;
}

bool ModeloAlteradoPeloUsuario(const ManifestoDaInstalacao& manifesto, const QString& pastaDaInstalacao,
                               const QString& arquivo) {
    const QFileInfo f(arquivo);
    if (!f.isFile()) return false;
    const ItemDoManifesto* item =
        ItemDoArquivo(manifesto, QDir(pastaDaInstalacao).relativeFilePath(f.absoluteFilePath()));
    if (!item || (item->classe != ClasseDoManifesto::Modelo && item->classe != ClasseDoManifesto::Exemplo))
        return false;
    return Sha256DoArquivo(arquivo).compare(item->sha256, Qt::CaseInsensitive) != 0;
}

namespace {

// The installation whose "Programas" holds Arquivo (the folder PastaDosProgramas or one below it), with its
// manifest read; empty when the folder is no installation's program folder with a readable manifest.
QString instalacaoDoArquivo(const QString& PastaDosProgramas, const QString& Arquivo, ManifestoDaInstalacao& m,
                            QString& arquivo) {
    const QString programas = QFileInfo(PastaDosProgramas).canonicalFilePath();
    arquivo = QFileInfo(Arquivo).canonicalFilePath();
    if (programas.isEmpty() || arquivo.isEmpty() || !arquivo.startsWith(programas + QLatin1Char('/'))) return {};
    const QString instalacao = QFileInfo(programas).path();
    QString erro;
    if (QFileInfo(programas).fileName() != QLatin1String("Programas") || !LeManifesto(instalacao, m, erro)) return {};
    return instalacao;
}

} // namespace

bool AlteradoPeloUsuarioNaPastaDosProgramas(const QString& PastaDosProgramas, const QString& Arquivo) {
    ManifestoDaInstalacao m;
    QString arquivo;
    const QString instalacao = instalacaoDoArquivo(PastaDosProgramas, Arquivo, m, arquivo);
    return !instalacao.isEmpty() && ModeloAlteradoPeloUsuario(m, instalacao, arquivo);
}

void AnotaArquivoAtualizado(const QString& PastaDosProgramas, const QString& Arquivo, bool Executavel) {
    ManifestoDaInstalacao m;
    QString arquivo, erro;
    const QString instalacao = instalacaoDoArquivo(PastaDosProgramas, Arquivo, m, arquivo);
    if (instalacao.isEmpty()) return;
    const QString relativo = QDir(instalacao).relativeFilePath(arquivo);
    ClasseDoManifesto classe = Executavel ? ClasseDoManifesto::Programa : ClasseDoManifesto::Modelo;
    QString caminho = relativo;
    // Listed under the spelling the installation used: the programs find files without regard to case.
    if (const ItemDoManifesto* item = ItemDoArquivo(m, relativo)) {
        classe = item->classe;
        caminho = item->caminho;
    }
    const QString sha = Sha256DoArquivo(arquivo);
    if (!sha.isEmpty()) AcrescentaAoManifesto(instalacao, {classe, sha, caminho}, erro);
}
