/*
 * Checks how the update settings are judged, read from the settings file and replaced for a while.
 * The reading depends on state shared by the whole process: DefinePastaDoPrograma names the folder
 * the file is read from, and a guard from tConfiguracaoDosTestes puts other settings in front of
 * it. The tests that set the folder put it back to an empty string, so that later tests do not
 * read from a temporary folder that is gone.
 */
#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include "platform/arquivos/Arquivos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The last label of the host decides: .invalid is a reserved ending that never resolves, and it is
// matched without regard to case and also when it is the whole host. A bare path such as pacotes/
// counts as not configured, while an IP address with a port is accepted.
TEST(ConfiguracaoDeAtualizacao, EnderecoConfigurado) {
    struct Caso {
        const char* endereco;
        bool configurado;
    } casos[] = {
        {"", false},
        {"https://endereco-de-atualizacao.invalid/", false},
        {"https://pacotes.INVALID/", false},
        {"https://invalid/", false},
        {"pacotes/", false},
        {"https://atualizacao.zunorovurivazur.com.br/pacotes/", true},
        {"https://127.0.0.1:8443/", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.endereco);
        tConfiguracaoDeAtualizacao config;
        config.Endereco = QString::fromUtf8(c.endereco);
        EXPECT_EQ(EnderecoDeAtualizacaoConfigurado(config), c.configurado);
    }
}

// The settings file the build ships carries the placeholder, which the programs recognise as no address.
TEST(ConfiguracaoDeAtualizacao, ArquivoDistribuidoAguardaOInstalador) {
    QTemporaryDir pasta;
    const QString programas = pasta.path() + QStringLiteral("/");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVAN_DADOS_TESTE "/../../../maintenance/Atualizacao.cnf"),
                            programas + ArquivoDeConfiguracaoDeAtualizacao));
    DefinePastaDoPrograma(programas);
    const tConfiguracaoDeAtualizacao config = LeConfiguracaoDeAtualizacao();
    DefinePastaDoPrograma(QString());
    EXPECT_EQ(config.Endereco, EnderecoAConfigurar);
    EXPECT_FALSE(EnderecoDeAtualizacaoConfigurado(config));
    EXPECT_FALSE(config.Ficha.isEmpty());
}

// The settings a test puts in place are read instead of the file's while its guard lives, a second one inside the
// first too, and the file's come back when the guards go, whichever way their scope is left.
TEST(ConfiguracaoDeAtualizacao, SubstitutaValeEnquantoASuaGuardaVive) {
    QTemporaryDir pasta;
    const QString programas = pasta.path() + QStringLiteral("/");
    {
        QFile f(programas + ArquivoDeConfiguracaoDeAtualizacao);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Atualizacao]\r\nEndereco=https://arquivo.exemplo/\r\nFicha=do arquivo\r\n");
    }
    DefinePastaDoPrograma(programas);
    // Reads the settings afresh on each call, so every expectation sees what is in force at that
    // moment.
    const auto endereco = [] { return LeConfiguracaoDeAtualizacao().Endereco.toStdString(); };
    tConfiguracaoDeAtualizacao primeira, segunda;
    primeira.Endereco = QStringLiteral("https://primeira.exemplo/");
    segunda.Endereco = QStringLiteral("https://segunda.exemplo/");
    try {
        // The guard needs a name: an unnamed one would be destroyed at the end of this statement.
        const auto a = tConfiguracaoDosTestes::Substitui(primeira);
        EXPECT_EQ(endereco(), "https://primeira.exemplo/");
        {
            const auto b = tConfiguracaoDosTestes::Substitui(segunda);
            EXPECT_EQ(endereco(), "https://segunda.exemplo/");
        }
        EXPECT_EQ(endereco(), "https://primeira.exemplo/");
        throw std::runtime_error("saída do escopo por exceção");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(endereco(), "https://arquivo.exemplo/");
    EXPECT_EQ(LeConfiguracaoDeAtualizacao().Ficha, QStringLiteral("do arquivo"));
    DefinePastaDoPrograma(QString());
}

} // namespace
