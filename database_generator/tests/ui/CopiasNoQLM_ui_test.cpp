// The generator's backup and restore commands around the database on its surface: a backup leaves it open; a
// restore of that database closes it only once the user agreed to write over it, and opens it again.
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/ui/ZQRestauraBackup.h"
#include "database_model/ui/ZqBakup.h"
#include "database_model/ui/ZqTela.h"
#include "platform/ini/TIniFile.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the window's backup and restore commands on a database "Casas" that the fixture creates
// through the window itself and leaves open. Scripts queued in gravador.Roteiros act as the user
// in the dialogs: they note whether the database is open, pick its row with a mouse click and
// press the button. The row helper needs exactly one row with the given text, and a failed ASSERT
// in it returns to the script, which goes on. After the command the tests look at the window's
// state, the files in the backup folder or the recorded messages.
void clicaNaLinha(QListWidget& lista, const QString& texto) {
    const QList<QListWidgetItem*> itens = lista.findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << texto.toStdString();
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, Qt::NoModifier, lista.visualItemRect(itens[0]).center());
}

struct CopiasNoQLM : ::testing::Test {
    QTemporaryDir pasta, programa;
    std::unique_ptr<TIniFile> registro, configuracao;
    TContextoDoQLM contexto;
    std::unique_ptr<TFormQLM> janela;
    TGravadorJanelas gravador{{}, mrYes};
    QString copias;

    void SetUp() override {
        registro = std::make_unique<TIniFile>(pasta.filePath(QStringLiteral("BDADOS.INI")));
        configuracao = std::make_unique<TIniFile>(programa.filePath(QStringLiteral("c.cnf")));
        TAmbienteQLM a;
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        a.PastaDoPrograma = programa.path() + QLatin1Char('/');
        a.DiretorioDeDados = pasta.path() + QLatin1Char('/');
        a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        janela = std::make_unique<TFormQLM>(a, contexto);
        janela->resize(1000, 700);
        // Lies outside the data folder, so that counting its files sees the backups alone.
        copias = programa.path() + QStringLiteral("/copias/");
        QDir().mkpath(copias);
        // The backup has to land in the folder the test counts, so the setting is written before
        // any command runs.
        registro->WriteString(SecaoDiretorios, ChaveDiretorioBackup, copias);
        // "Casas", new and open on the surface.
        gravador.Roteiros = {[](QDialog& d) {
            auto& f = static_cast<TFormCriarNovobancoDeDados&>(d);
            f.Controles().EditNome->setText(QStringLiteral("Casas"));
            f.Cria();
        }};
        ASSERT_TRUE(janela->NovoBancoDeDados());
        // Both tests are about what happens to an open database, so without one they would prove
        // nothing.
        ASSERT_TRUE(janela->BancoAberto());
    }
    void TearDown() override {
        if (janela) janela->Tela().Modificado = false;
        janela.reset();
    }
};

} // namespace

TEST_F(CopiasNoQLM, BackupDeixaOBancoAberto) {
    bool abertoNoDialogo = false;
    gravador.Roteiros << RoteiroDe<TDlgGravaBackupDados>([&](TDlgGravaBackupDados& d) {
        // Read while the dialog is up and before the button is pressed, so it tells the state the
        // command left during the choice.
        abertoNoDialogo = janela->BancoAberto();
        clicaNaLinha(*d.Controles().LBancosdeDados, QStringLiteral("Casas"));
        QTest::mouseClick(d.Controles().BtnGravar, Qt::LeftButton);
    });
    janela->ActGravarBackupExecute();
    EXPECT_TRUE(abertoNoDialogo);
    EXPECT_TRUE(janela->BancoAberto());
    EXPECT_EQ(janela->NomeDoBancoAtual(), QStringLiteral("Casas"));
    // One database backed up must leave one file; subfolders are not counted.
    EXPECT_EQ(QDir(copias).entryList(QDir::Files).size(), 1);
}

TEST_F(CopiasNoQLM, RestauracaoReabreOBanco) {
    {
        // Takes the messages of this backup only. It ends with the block, before the restore whose
        // messages are looked up in gravador.
        TGravadorMensagens silencio;
        TEstrutBancoDeDados e(*registro, pasta.path() + QLatin1Char('/'));
        // Makes the backup without the dialog, straight from the registry file and the data
        // folder, while the window still has the database open.
        TGravadorDeBackup g(e);
        ASSERT_EQ(g.ExecutaBackup(QStringLiteral("Casas"), copias, false), rbConcluido);
    }
    bool abertoAoEscolher = false;
    gravador.Roteiros << RoteiroDe<TDLGRestauraBackup>([&](TDLGRestauraBackup& d) {
        // Opening the dialog and choosing must not close the database yet, as the user may still
        // give up.
        abertoAoEscolher = janela->BancoAberto();
        clicaNaLinha(*d.Controles().LBancosdeDados, QStringLiteral("Casas"));
        QTest::mouseClick(d.Controles().BtnRestaurar, Qt::LeftButton);
    });
    janela->ActRestaurarBackupExecute();
    EXPECT_TRUE(abertoAoEscolher);
    // The texts are joined so that the message may be at any place among them, and a failure
    // prints them all.
    EXPECT_TRUE(gravador.Textos().join('|').contains(QStringLiteral("restaurada com sucesso")))
        << gravador.Textos().join('|').toStdString();
    // Being open afterwards does not tell a reopening from never having closed; the success
    // message above shows that the restore took place.
    EXPECT_TRUE(janela->BancoAberto());
    EXPECT_EQ(janela->NomeDoBancoAtual(), QStringLiteral("Casas"));
}
