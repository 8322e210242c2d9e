// The backup and restore dialogs driven as a user would: choose, confirm, cancel; the files they leave behind.
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/ui/ZQRestauraBackup.h"
#include "database_model/ui/ZqBakup.h"
#include "database_model/ui/ZqSeletorDePasta.h"
#include "database_model/ui/Zq_info.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

void grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A mouse click on a list's row, as the user picks an entry.
void clicaNaLinha(QListWidget& lista, int linha) {
    const QRect r = lista.visualItemRect(lista.item(linha));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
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
            // A real table: a restore reads it back before it counts as done.
            QString erro;
            ASSERT_TRUE(TTabelaParadox::Cria(dados + n + ".DB", {{"NOME", TTipoCampoParadox::Alfa, 20}}, 0, &erro))
                << erro.toStdString();
            grava(dados + n + ".TAB", "BANCO_DE_DADOS \xab"
                                      "x\xbb\r\nCOMENTARIO_DBF\r\nFIM_COMENTARIO_DBF\r\nFIM_B._DADOS\r\n\r\n");
        }
    }
};

TEST_F(DialogosBackup, GravaOBancoEscolhidoNaPastaEscolhida) {
    gravador.Roteiros << RoteiroDe<TDlgGravaBackupDados>([&](TDlgGravaBackupDados& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Gravar cópia de segurança"));
        EXPECT_EQ(d.Controles().LBancosdeDados->count(), 2);
        EXPECT_EQ(d.Controles().LBancosdeDados->item(0)->text(), QLatin1String("Zeta")); // registry order
        EXPECT_FALSE(d.Controles().ActGravarBackup->isEnabled());
        EXPECT_FALSE(d.Controles().CkCompactar->isChecked());
        d.Controles().BtnOrdemAlfabetica->click();
        EXPECT_EQ(d.Controles().LBancosdeDados->item(0)->text(), QLatin1String("Alfa"));
        EXPECT_TRUE(d.Controles().BtnOrdemAlfabetica->isHidden());
        d.Controles().LBancosdeDados->setCurrentRow(0);
        EXPECT_TRUE(d.Controles().ActGravarBackup->isEnabled());
        d.Controles().CkCompactar->setChecked(true);
        d.Controles().ActGravarBackup->trigger();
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
        d.Controles().ActCancelaBackup->trigger();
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
        EXPECT_EQ(d.Controles().LBancosdeDados->count(), 1);
        EXPECT_TRUE(d.Controles().GrupoInformacoes->isHidden());
        EXPECT_FALSE(d.Controles().ActRestaurar->isEnabled());
        d.Controles().LBancosdeDados->setCurrentRow(0);
        EXPECT_FALSE(d.Controles().GrupoInformacoes->isHidden());
        EXPECT_EQ(d.Controles().GrupoInformacoes->title(), QStringLiteral(" Informações de [Alfa]"));
        EXPECT_EQ(d.Controles().LabelVersao->text(), QStringLiteral("Versão Orvan Vivo (V1)"));
        EXPECT_EQ(d.Controles().LabelArquivoPrincipal->text(), QLatin1String("ALFA.DB"));
        EXPECT_TRUE(d.Controles().LabelCompactado->isHidden());
        EXPECT_TRUE(d.Controles().LabelData->text().contains(" às "));
        d.Controles().ActRestaurar->trigger();
    });
    EXPECT_EQ(DialogoRestauraBackup(outro, destino, copias), copias);
    EXPECT_TRUE(QFile::exists(destino + "ALFA.DB"));
    EXPECT_EQ(outro.ReadString("Alfa", ChaveArquivoDeDados, {}), QLatin1String("ALFA.DB"));
}

// Picked with the mouse (not with the arrow keys), a database enables the backup and shows its information
// command, whose dialog describes it; the backup then runs from a mouse click on its button.
TEST_F(DialogosBackup, EscolhaComOMouseHabilitaAGravacao) {
    bool informou = false;
    gravador.Roteiros << RoteiroDe<TDlgGravaBackupDados>([&](TDlgGravaBackupDados& d) {
        EXPECT_FALSE(d.Controles().BtnGravar->isEnabled());
        EXPECT_TRUE(d.Controles().BtnInformacoes->isHidden());
        const QPoint gravar = d.Controles().BtnGravar->mapTo(&d, QPoint(0, 0));
        clicaNaLinha(*d.Controles().LBancosdeDados, 1);
        EXPECT_EQ(d.BancoSelecionado(), QLatin1String("Alfa"));
        EXPECT_TRUE(d.Controles().BtnGravar->isEnabled());
        EXPECT_TRUE(d.Controles().ActGravarBackup->isEnabled());
        EXPECT_FALSE(d.Controles().BtnInformacoes->isHidden());
        // The command that appeared moved no other button.
        EXPECT_EQ(d.Controles().BtnGravar->mapTo(&d, QPoint(0, 0)), gravar);
        QTest::mouseClick(d.Controles().BtnInformacoes, Qt::LeftButton);
        QTest::mouseClick(d.Controles().BtnGravar, Qt::LeftButton);
    });
    gravador.Roteiros << RoteiroDe<TDlgInfoDBF>([&](TDlgInfoDBF& i) {
        informou = true;
        EXPECT_EQ(i.Controles().LNomeBanco->text(), QLatin1String("Alfa"));
        EXPECT_EQ(i.Controles().LNomeArquivo->text(), QLatin1String("ALFA.DB"));
        QTest::mouseClick(i.Controles().BtnFechar, Qt::LeftButton);
    });
    EXPECT_EQ(DialogoGravaBackup(*estrutura, copias), copias);
    EXPECT_TRUE(informou);
    const QStringList feitos = QDir(copias).entryList(QDir::Files);
    ASSERT_EQ(feitos.size(), 1);
    EXPECT_TRUE(feitos[0].startsWith("ALFA(")) << feitos[0].toStdString();
}

// While the backup runs, what chose the database is out of reach: the list, its "Ordem alfabética", the folder list
// and the information command; a click on the sorting button changes nothing.
TEST_F(DialogosBackup, DuranteAGravacaoAEscolhaFicaFora) {
    bool rodou = false;
    gravador.Roteiros << RoteiroDe<TDlgGravaBackupDados>([&](TDlgGravaBackupDados& d) {
        clicaNaLinha(*d.Controles().LBancosdeDados, 0);
        ASSERT_EQ(d.BancoSelecionado(), QLatin1String("Zeta"));
        QTest::mouseClick(d.Controles().BtnGravar, Qt::LeftButton);
    });
    const QString pasta = DialogoGravaBackup(*estrutura, copias, [&](TDlgGravaBackupDados& d) {
        rodou = true;
        EXPECT_FALSE(d.Controles().LBancosdeDados->isEnabled());
        EXPECT_FALSE(d.Controles().GrupoDiretorio->isEnabled());
        EXPECT_FALSE(d.Controles().BtnInformacoes->isEnabled());
        EXPECT_FALSE(d.Controles().BtnOrdemAlfabetica->isEnabled());
        QTest::mouseClick(d.Controles().BtnOrdemAlfabetica, Qt::LeftButton);
        EXPECT_EQ(d.Controles().LBancosdeDados->item(0)->text(), QLatin1String("Zeta"));
        EXPECT_EQ(d.BancoSelecionado(), QLatin1String("Zeta"));
        d.ExecutaBackup();
    });
    EXPECT_TRUE(rodou);
    EXPECT_EQ(pasta, copias);
    const QStringList feitos = QDir(copias).entryList(QDir::Files);
    ASSERT_EQ(feitos.size(), 1);
    EXPECT_TRUE(feitos[0].startsWith("ZETA(")) << feitos[0].toStdString();
}

// The folder list opens on the start folder, shown and chosen, as the label says; a click on it keeps it.
TEST_F(DialogosBackup, PastaDeInicioAbertaNaLista) {
    gravador.Roteiros << RoteiroDe<TDlgGravaBackupDados>([&](TDlgGravaBackupDados& d) {
        QTreeView* arvore = d.Controles().SeletorDePasta->Controles().ListaDePastas;
        const auto* modelo = static_cast<const QFileSystemModel*>(arvore->model());
        // The folders come in from the model's reader while the dialog is up, every one on the start folder's
        // path with the rows it adds above it.
        QStringList carregadas, caminho;
        QObject::connect(modelo, &QFileSystemModel::directoryLoaded, &d,
                         [&](const QString& c) { carregadas << QDir(c).absolutePath(); });
        for (QDir p(copias); p.cdUp();) caminho << p.absolutePath();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QString& c : caminho)
                    if (!carregadas.contains(c)) return false;
                return true;
            },
            10000))
            << carregadas.join(',').toStdString();
        const QModelIndex atual = arvore->currentIndex();
        ASSERT_TRUE(atual.isValid());
        EXPECT_EQ(modelo->filePath(atual) + "/", copias);
        EXPECT_TRUE(d.Controles().Labelbackup->text().endsWith(copias))
            << d.Controles().Labelbackup->text().toStdString();
        // In view: its parents open and its row within the list's area.
        for (QModelIndex p = atual.parent(); p.isValid(); p = p.parent()) EXPECT_TRUE(arvore->isExpanded(p));
        // The rows are sorted a moment after they come in: the folder is in view once that is done.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return arvore->viewport()->rect().contains(arvore->visualRect(atual).center()); }, 5000));
        const QRect linha = arvore->visualRect(atual);
        ASSERT_TRUE(linha.isValid());
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, Qt::NoModifier, linha.center());
        EXPECT_EQ(d.Controles().SeletorDePasta->Pasta(), copias);
    });
    EXPECT_EQ(DialogoGravaBackup(*estrutura, copias), QString());
}

// A folder of one backup, and of two: the one clicked with the mouse shows its information and restores from
// a click on the confirm button.
TEST_F(DialogosBackup, RestauraOBackupClicadoComOMouse) {
    for (int quantos : {1, 2}) {
        SCOPED_TRACE(testing::Message() << quantos << " backups");
        QDir(copias).removeRecursively();
        QDir().mkpath(copias);
        TGravadorDeBackup g(*estrutura);
        ASSERT_EQ(g.ExecutaBackup("Zeta", copias, false), rbConcluido);
        if (quantos == 2) {
            ASSERT_EQ(g.ExecutaBackup("Alfa", copias, true), rbConcluido);
        }
        const QString destino = raiz.path() + QStringLiteral("/novos%1/").arg(quantos);
        TIniFile outro(destino + "BDADOS.INI");
        gravador.Roteiros << RoteiroDe<TDLGRestauraBackup>([&](TDLGRestauraBackup& d) {
            ASSERT_EQ(d.Controles().LBancosdeDados->count(), quantos);
            EXPECT_FALSE(d.Controles().BtnRestaurar->isEnabled());
            const int linha = quantos - 1;
            clicaNaLinha(*d.Controles().LBancosdeDados, linha);
            const QString nome = d.Controles().LBancosdeDados->item(linha)->text();
            EXPECT_TRUE(d.Controles().BtnRestaurar->isEnabled());
            EXPECT_FALSE(d.Controles().GrupoInformacoes->isHidden());
            EXPECT_EQ(d.Controles().GrupoInformacoes->title(), QStringLiteral(" Informações de [") + nome + "]");
            QTest::mouseClick(d.Controles().BtnRestaurar, Qt::LeftButton);
        });
        EXPECT_EQ(DialogoRestauraBackup(outro, destino, copias), copias);
        TEstrutBancoDeDados e(outro, destino);
        EXPECT_EQ(e.ListaBancosDeDados().size(), 1);
        EXPECT_TRUE(QFile::exists(destino + e.ArquivoDeDadosDoBanco(e.ListaBancosDeDados().value(0))));
    }
}

TEST(DataDoBackup, DataInvalidaEhDesconhecida) {
    EXPECT_EQ(TextoDaDataDoBackup(std::nan(""), 10), QStringLiteral("Desconhecida"));
    EXPECT_TRUE(TextoDaDataDoBackup(45356.5, 1234567).endsWith(QStringLiteral("(1.234.567 bytes)")));
}

} // namespace
