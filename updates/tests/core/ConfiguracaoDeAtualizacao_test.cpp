#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include "platform/arquivos/Arquivos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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

} // namespace
