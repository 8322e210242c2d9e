/*
 * Checks downloads against a local server, first with TObjDownload alone and then through
 * BaixaPacoteVerificado, which also demands HTTPS, a known certificate authority and a matching
 * line in SHA256SUMS. The server's sockets live in the test's own thread, so they answer only
 * while a download lets Qt events run. Baixa can return true for a transfer that failed; Completo
 * tells whether the body arrived whole, so the tests look at both and at the file left on disk.
 */
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "updates/core/ObjDownload.h"
#include "updates/core/QVI_UpdateFileControl.h"
#include "updates/tests/PacoteDeTeste.h"
#include "updates/tests/ServidorDeTeste.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QTemporaryDir>
#include "tests/tools/ImprimeQt.h"

#include <gtest/gtest.h>

using namespace servidor_teste;

namespace {

// Records the download's callbacks as the digits 1 to 6. The order of the fields matters: arquivo
// is initialised from pasta, which has to exist first.
class Download : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QString arquivo = pasta.path() + QStringLiteral("/baixado.OPA");
    TObjDownload download;
    QStringList status;

    void SetUp() override {
        download.OnProcurandoRecurso = [this](tObjetoInterface*, const QString&) { status << "1"; };
        download.OnConectando = [this](tObjetoInterface*, const QString&) { status << "2"; };
        download.OnRedirecionando = [this](tObjetoInterface*, const QString&) { status << "3"; };
        download.OnInicioDosDados = [this](tObjetoInterface*, uint32_t, uint32_t, const QString&) { status << "4"; };
        download.OnRecebendoDados = [this](tObjetoInterface*, uint32_t, uint32_t, const QString&) {
            // The body arrives in an unpredictable number of pieces, so a run of them is noted as
            // a single 5 and the sequence can be compared exactly.
            if (status.isEmpty() || status.last() != "5") status << "5";
        };
        download.OnFimDosDados = [this](tObjetoInterface*, uint32_t, uint32_t, const QString&) { status << "6"; };
    }
};

TEST_F(Download, CorpoCompletoComOsSeisStatus) {
    Servidor s(false);
    const QByteArray corpo(300000, 'p');
    s.rotas["a/pacote.OPA"] = {200, corpo};
    s.rotas["velho.OPA"] = {302, {}, (s.base() + "a/pacote.OPA").toUtf8()};
    EXPECT_TRUE(download.Baixa(s.base() + "velho.OPA", arquivo));
    EXPECT_TRUE(download.Completo());
    EXPECT_EQ(pacote_teste::le(arquivo), corpo);
    EXPECT_EQ(download.Total, uint32_t(corpo.size()));
    // The redirect opens a second connection.
    EXPECT_EQ(status.join(","), "1,2,3,2,4,5,6");
    EXPECT_EQ(s.pedidos["velho.OPA"], 1);
}

TEST_F(Download, FalhasNaoDeixamArquivo) {
    Servidor s(false);
    s.rotas["cortado.OPA"] = {200, QByteArray(5000, 'c'), {}, 9000};
    s.rotas["erro.OPA"] = {500, "falhou"};
    s.rotas["mudo.OPA"] = {200, {}, {}, -1, true};
    // Bounds the wait for mudo.OPA, which takes the request and never answers. cortado.OPA
    // announces 9000 bytes and sends 5000, so only the count shows that its body is incomplete.
    download.LimiteMs = 800;
    for (const char* caminho : {"nao-existe.OPA", "cortado.OPA", "erro.OPA", "mudo.OPA"}) {
        SCOPED_TRACE(caminho);
        // A previous file is not replaced by a failed download either.
        pacote_teste::grava(arquivo, "anterior");
        EXPECT_TRUE(download.Baixa(s.base() + caminho, arquivo));
        EXPECT_FALSE(download.Completo());
        EXPECT_EQ(pacote_teste::le(arquivo), "anterior");
        // The second attempt starts with no file, to show that a failure leaves no partial one
        // either.
        QFile::remove(arquivo);
        EXPECT_TRUE(download.Baixa(s.base() + caminho, arquivo));
        EXPECT_FALSE(QFileInfo::exists(arquivo));
    }
}

TEST_F(Download, ConfirmacaoAntesDeSubstituir) {
    Servidor s(false);
    s.rotas["p.OPA"] = {200, "novo"};
    pacote_teste::grava(arquivo, "anterior");
    download.ConfirmaSubstituicao = [](const QString&) { return false; };
    EXPECT_FALSE(download.Baixa(s.base() + "p.OPA", arquivo));
    EXPECT_EQ(pacote_teste::le(arquivo), "anterior");
    // The question is put before any request goes out: a refusal makes Baixa return false and the
    // server counts nothing.
    EXPECT_EQ(s.pedidos["p.OPA"], 0);
    download.ConfirmaSubstituicao = [](const QString&) { return true; };
    EXPECT_TRUE(download.Baixa(s.base() + "p.OPA", arquivo));
    EXPECT_EQ(pacote_teste::le(arquivo), "novo");
    // With no callback set, the file is replaced without asking.
    download.ConfirmaSubstituicao = nullptr;
    s.rotas["p.OPA"] = {200, "outro"};
    EXPECT_TRUE(download.Baixa(s.base() + "p.OPA", arquivo));
    EXPECT_EQ(pacote_teste::le(arquivo), "outro");
}

TEST_F(Download, PararDuranteOsDados) {
    Servidor s(false);
    s.rotas["grande.OPA"] = {200, QByteArray(4 << 20, 'g')};
    // Takes the place of the fixture's recorder and stops the download from inside its own
    // callback, on the first piece of a 4 MiB body.
    download.OnRecebendoDados = [this](tObjetoInterface*, uint32_t, uint32_t, const QString&) { download.Parar(); };
    EXPECT_TRUE(download.Baixa(s.base() + "grande.OPA", arquivo));
    EXPECT_FALSE(download.Completo());
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

TEST_F(Download, TamanhoMaximo) {
    Servidor s(false);
    download.TamanhoMaximo = 1000;
    s.rotas["exato.OPA"] = {200, QByteArray(1000, 'e')};
    s.rotas["grande.OPA"] = {200, QByteArray(1001, 'g')};
    EXPECT_TRUE(download.Baixa(s.base() + "exato.OPA", arquivo));
    EXPECT_TRUE(download.Completo());
    EXPECT_EQ(QFileInfo(arquivo).size(), 1000);
    // Drops the digits of the accepted download, whose 4 would otherwise spoil the last check.
    status.clear();
    EXPECT_TRUE(download.Baixa(s.base() + "grande.OPA", arquivo));
    EXPECT_FALSE(download.Completo());
    // The previous file stays, and the oversized body was refused on its announced size: no data was taken.
    EXPECT_EQ(QFileInfo(arquivo).size(), 1000);
    EXPECT_FALSE(status.contains("4")) << status.join(",").toStdString();
}

// Publishes one package over HTTPS together with its digest list. Version 1, 1, 12 gives the
// digits 001001012 in the package's name.
class PacoteVerificado : public Download {
protected:
    Servidor s{true};
    tConfiguracaoDeAtualizacao config;
    const QByteArray pacote = pacote_teste::monta({{"x", "conteúdo", true}}, "Orvan Vivo", 1, 1, 12).bytes;
    const QString nome = QStringLiteral("AtualizaOrvan_001001012.OPA");

    void SetUp() override {
        Download::SetUp();
        config.Endereco = s.base() + "pacotes/";
        config.CertificadosCA = {certificado()};
        s.rotas["pacotes/" + nome] = {200, pacote};
        publica(QCryptographicHash::hash(pacote, QCryptographicHash::Sha256).toHex());
    }
    // The list begins with another file's digest, so the right line has to be found by its name.
    void publica(const QByteArray& resumo) {
        s.rotas["pacotes/SHA256SUMS"] = {200,
                                         QByteArray(64, '0') + "  outro.OPA\n" + resumo + "  " + nome.toUtf8() + "\n"};
    }
};

TEST_F(PacoteVerificado, ResumoConfereSobreHttps) {
    EXPECT_TRUE(BaixaPacoteVerificado(download, config, nome, arquivo));
    EXPECT_EQ(pacote_teste::le(arquivo), pacote);
}

TEST_F(PacoteVerificado, RecusadoSemResumoCertificadoOuHttps) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    } casos[] = {
        {"resumo diferente", [&] { publica(QByteArray(64, 'a')); }},
        {"pacote fora da lista",
         [&] {
             s.rotas["pacotes/SHA256SUMS"] = {200, QByteArray(64, 'a') + "  outro.OPA\n"};
         }},
        {"sem lista", [&] { s.rotas.remove("pacotes/SHA256SUMS"); }},
        {"autoridade desconhecida", [&] { config.CertificadosCA.clear(); }},
        {"endereço http", [&] { config.Endereco.replace("https:", "http:"); }},
        {"sem endereço", [&] { config.Endereco.clear(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts back the address, authority, package and list that the previous case changed, so
        // each case is refused for its own reason alone.
        SetUp();
        c.prepara();
        pacote_teste::grava(arquivo, "antigo");
        EXPECT_FALSE(BaixaPacoteVerificado(download, config, nome, arquivo));
        // Baixa leaves an earlier file in place when it fails; a refused verification removes it,
        // so the old package cannot be taken for the one asked for.
        EXPECT_FALSE(QFileInfo::exists(arquivo));
    }
}

} // namespace
