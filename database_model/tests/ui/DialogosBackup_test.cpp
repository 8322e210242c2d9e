// The backup and restore dialogs driven as a user would: choose, confirm, cancel; the files they leave behind.
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/ui/ZQRestauraBackup.h"
#include "database_model/ui/ZqBakup.h"
#include "database_model/ui/ZqSeletorDePasta.h"
#include "platform/ini/TIniFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

class DialogosBackup : public ::testing::Test {
protected:
    QTemporaryDir raiz;
    QString dados, copias;
    std::unique_ptr<TIniFile> registro;
    std::unique_ptr<TEstrutBancoDeDados> estrutura;
    // Messages answer yes unless a test says otherwise; each dialog runs the test's script.
    TGravadorJanelas gravador{{}, mrYes};

    void SetUp() override {
        dados = raiz.path() + "/dados/";
        copias = raiz.path() + "/copias/";
        QDir().mkpath(dados);
        QDir().mkpath(copias);
        registro = std::make_unique<TIniFile>(raiz.path() + "/BDADOS.INI");
        estrutura = std::make_unique<TEstrutBancoDeDados>(*registro, dados);
        RegistraNoRegistro(*registro, "Zeta", "ZETA.DB");
        RegistraNoRegistro(*registro, "Alfa", "ALFA.DB");
        for (const char* n : {"ZETA", "ALFA"}) {
            grava(dados + n + ".DB", QByteArray(5000, 'd'));
            grava(dados + n + ".TAB", "BANCO_DE_DADOS \xab"
                                      "x\xbb\r\nCOMENTARIO_DBF\r\nFIM_COMENTARIO_DBF\r\nFIM_B._DADOS\r\n\r\n");
        }
    }
};

TEST_F(DialogosBackup, GravaOBancoEscolhidoNaPastaEscolhida) {
    gravador.Roteiros << RoteiroDe<TDlgGravaBackupDados>([&](TDlgGravaBackupDados& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Gravar cópia de segurança"));
        EXPECT_EQ(d.LBancosdeDados->count(), 2);
        EXPECT_EQ(d.LBancosdeDados->item(0)->text(), QLatin1String("Zeta")); // registry order
        EXPECT_FALSE(d.ActGravarBackup->isEnabled());
        EXPECT_FALSE(d.CkCompactar->isChecked());
        d.BtnOrdemAlfabetica->click();
        EXPECT_EQ(d.LBancosdeDados->item(0)->text(), QLatin1String("Alfa"));
        EXPECT_TRUE(d.BtnOrdemAlfabetica->isHidden());
        d.LBancosdeDados->setCurrentRow(0);
        EXPECT_TRUE(d.ActGravarBackup->isEnabled());
        d.CkCompactar->setChecked(true);
        d.ActGravarBackup->trigger();
        EXPECT_EQ(d.Resultado(), rbConcluido);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Gravar cópia de segurança de [Alfa]"));
    });
    EXPECT_EQ(DialogoGravaBackup(*estrutura, copias), copias);
    const QStringList feitos = QDir(copias).entryList(QDir::Files);
    ASSERT_EQ(feitos.size(), 1);
    EXPECT_TRUE(feitos[0].startsWith("ALFA(") && feitos[0].endsWith(".bck"));
    EXPECT_TRUE(
        gravador.Textos().last().startsWith("Cópia de segurança do Banco de dados [Alfa] realizada com sucesso."));
}

TEST_F(DialogosBackup, CancelarSoComSim) {
    gravador.RespostaPadrao = mrNo;
    gravador.Roteiros << RoteiroDe<TDlgGravaBackupDados>([&](TDlgGravaBackupDados& d) {
        d.ActCancelaBackup->trigger();
        EXPECT_TRUE(d.isVisible()); // still open
    });
    EXPECT_EQ(DialogoGravaBackup(*estrutura, copias), QString());
    EXPECT_TRUE(gravador.Textos().last().contains("Cancelar a cópia de segurança (backup) ?"));
}

TEST_F(DialogosBackup, RestauraOBackupEscolhido) {
    TGravadorDeBackup g(*estrutura);
    ASSERT_EQ(g.ExecutaBackup("Alfa", copias, false), rbConcluido);
    grava(copias + "lixo.bak", "nada");
    const QString destino = raiz.path() + "/novos/";
    TIniFile outro(raiz.path() + "/OUTRO.INI");
    gravador.Roteiros << RoteiroDe<TDLGRestauraBackup>([&](TDLGRestauraBackup& d) {
        EXPECT_EQ(d.LBancosdeDados->count(), 1);
        EXPECT_TRUE(d.GrupoInformacoes->isHidden());
        EXPECT_FALSE(d.ActRestaurar->isEnabled());
        d.LBancosdeDados->setCurrentRow(0);
        EXPECT_FALSE(d.GrupoInformacoes->isHidden());
        EXPECT_EQ(d.GrupoInformacoes->title(), QStringLiteral(" Informações de [Alfa]"));
        EXPECT_EQ(d.LabelVersao->text(), QStringLiteral("Versão Orvan Vivo (V1)"));
        EXPECT_EQ(d.LabelArquivoPrincipal->text(), QLatin1String("ALFA.DB"));
        EXPECT_TRUE(d.LabelCompactado->isHidden());
        EXPECT_TRUE(d.LabelData->text().contains(" às "));
        d.ActRestaurar->trigger();
    });
    EXPECT_EQ(DialogoRestauraBackup(outro, destino, copias), copias);
    EXPECT_TRUE(QFile::exists(destino + "ALFA.DB"));
    EXPECT_EQ(outro.ReadString("Alfa", ChaveArquivoDeDados, {}), QLatin1String("ALFA.DB"));
}

TEST(DataDoBackup, DataInvalidaEhDesconhecida) {
    EXPECT_EQ(TextoDaDataDoBackup(std::nan(""), 10), QStringLiteral("Desconhecida"));
    EXPECT_TRUE(TextoDaDataDoBackup(45356.5, 1234567).endsWith(QStringLiteral("(1.234.567 bytes)")));
}

} // namespace
