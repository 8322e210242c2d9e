#include "statistics_app/core/GravacaoComBackup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class GravacaoComBackup : public ::testing::Test {
protected:
    QTemporaryDir dir;
    tNomesDaGravacao n;
    QStringList perguntas;
    int recusasAposFalha = 0; // answers "try again" this many times, then declines

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        n = NomesDaGravacao(dir.filePath("Avaliação Centro.Qv3"), "/tmp/QVPa1b2c3.tmp");
    }
    static QByteArray le(const QString& nome) {
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    static void escreve(const QString& nome, const QByteArray& bytes) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    tGravacaoComBackup gravacao(const QByteArray& conteudo, bool backup, int falhasDeEscrita = 0) {
        tGravacaoComBackup g;
        g.FazerBackup = backup;
        auto falhas = std::make_shared<int>(falhasDeEscrita);
        g.Escreve = [conteudo, falhas](const QString& nome) {
            if (*falhas > 0) {
                --*falhas;
                return false;
            }
            escreve(nome, conteudo);
            return true;
        };
        g.TentarNovamente = [this](tFalhaDaGravacao f, const QString&) {
            perguntas << (f == tFalhaDaGravacao::Mover ? "mover" : "escrever");
            return recusasAposFalha-- > 0;
        };
        return g;
    }
    QStringList arquivos() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
};

TEST_F(GravacaoComBackup, Nomes) {
    EXPECT_EQ(n.Backup, dir.filePath("Avaliação Centro.Qvb"));
    EXPECT_EQ(n.BackupAnterior, dir.filePath("Avaliação Centro.QBS"));
    EXPECT_EQ(n.Temporario, dir.filePath("QVPa1b2c3.QBS"));
}

TEST_F(GravacaoComBackup, TresGravacoesComBackupDeixamArquivoEVersaoAnterior) {
    EXPECT_TRUE(GravaComBackup(n, gravacao("v1", true)));
    EXPECT_EQ(arquivos(), QStringList{"Avaliação Centro.Qv3"});
    EXPECT_TRUE(GravaComBackup(n, gravacao("v2", true)));
    EXPECT_TRUE(GravaComBackup(n, gravacao("v3", true)));
    EXPECT_EQ(le(n.Arquivo), "v3");
    EXPECT_EQ(le(n.Backup), "v2");
    EXPECT_EQ(arquivos(), (QStringList{"Avaliação Centro.Qv3", "Avaliação Centro.Qvb"}));
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(GravacaoComBackup, SemBackupSoFicaOArquivo) {
    escreve(n.Arquivo, "v1");
    EXPECT_TRUE(GravaComBackup(n, gravacao("v2", false)));
    EXPECT_EQ(arquivos(), QStringList{"Avaliação Centro.Qv3"});
    EXPECT_EQ(le(n.Arquivo), "v2");
}

TEST_F(GravacaoComBackup, FalhaDeEscritaRecusadaDevolveArquivoEBackup) {
    for (bool backup : {true, false}) {
        SCOPED_TRACE(backup);
        escreve(n.Arquivo, "atual");
        escreve(n.Backup, "anterior");
        perguntas.clear();
        recusasAposFalha = 0;
        EXPECT_FALSE(GravaComBackup(n, gravacao("novo", backup, 1)));
        EXPECT_EQ(perguntas, QStringList{"escrever"});
        EXPECT_EQ(le(n.Arquivo), "atual");
        EXPECT_EQ(le(n.Backup), "anterior");
        EXPECT_EQ(arquivos(), (QStringList{"Avaliação Centro.Qv3", "Avaliação Centro.Qvb"}));
    }
}

TEST_F(GravacaoComBackup, FalhaDeEscritaComNovaTentativaGrava) {
    escreve(n.Arquivo, "atual");
    recusasAposFalha = 1;
    EXPECT_TRUE(GravaComBackup(n, gravacao("novo", true, 1)));
    EXPECT_EQ(le(n.Arquivo), "novo");
    EXPECT_EQ(le(n.Backup), "atual");
}

// The backup cannot be set aside (a folder stands where its place is): the current file must not be replaced
// by the older backup when the user gives up.
TEST_F(GravacaoComBackup, FalhaAoMoverNaoTrocaOArquivoPeloBackup) {
    escreve(n.Arquivo, "atual");
    escreve(n.Backup, "anterior");
    ASSERT_TRUE(QDir(dir.path()).mkpath("Avaliação Centro.QBS/ocupado"));
    EXPECT_FALSE(GravaComBackup(n, gravacao("novo", true)));
    EXPECT_EQ(perguntas, QStringList{"mover"});
    EXPECT_EQ(le(n.Arquivo), "atual");
    EXPECT_EQ(le(n.Backup), "anterior");
}

TEST_F(GravacaoComBackup, SobrasDeGravacaoInterrompida) {
    // A saved backup left behind becomes the backup when none exists, and is dropped when one does.
    escreve(n.Arquivo, "atual");
    escreve(n.BackupAnterior, "sobra");
    EXPECT_TRUE(GravaComBackup(n, gravacao("novo", true)));
    EXPECT_EQ(le(n.Backup), "atual");
    EXPECT_EQ(arquivos(), (QStringList{"Avaliação Centro.Qv3", "Avaliação Centro.Qvb"}));
}

TEST_F(GravacaoComBackup, CopiaDeRecuperacaoNaoMoveNada) {
    escreve(n.Backup, "anterior");
    auto g = gravacao("copia", true, 1);
    g.CopiaDeRecuperacao = true;
    EXPECT_FALSE(GravaComBackup(n, g));
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_TRUE(GravaComBackup(n, g));
    EXPECT_EQ(le(n.Arquivo), "copia");
    EXPECT_EQ(le(n.Backup), "anterior");
}

TEST(TextosDaGravacao, MotivoSoQuandoConhecido) {
    EXPECT_EQ(TextoDaFalhaAoEscrever("/a/b.Qv3", {}),
              "Não está sendo possível gravar o arquivo\r\n/a/b.Qv3\r\n\r\n\r\nPor favor, verifique se ele está sendo "
              "usado por outro programa.\r\n\r\nTentar novamente?");
    EXPECT_TRUE(TextoDaFalhaAoMover("/a/b.Qv3", "Permission denied").contains("\r\nMotivo: Permission denied\r\n"));
}

} // namespace
