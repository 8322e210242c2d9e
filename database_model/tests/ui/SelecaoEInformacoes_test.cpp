// The selection dialog's buttons stay where they are when an entry is chosen, so a click aimed at one lands on it;
// the information dialog names the data folder and the files as they are on the disk.
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/SelecaoDeBancos.h"
#include "database_model/tests/core/GerenciaBancosFixture.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/Zq_info.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace gerencia;

namespace {

QPushButton* botaoDe(QWidget& w, const QString& texto) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == texto) return b;
    return nullptr;
}

} // namespace

// The processor's selection: "Abrir banco de dados" and its neighbours keep their places when a click on a name
// shows the information key's mark; a click at the place where "Abrir" stood before opens the database.
TEST(SelecaoDeBancos, BotoesNaoSaemDoLugarAoEscolher) {
    Pasta p;
    TGravadorJanelas gravador{{}, mrYes};
    TMemIniFile cnf{"/nao/existe/cnf.cnf"};
    std::unique_ptr<TEstrutBancoDeDados> e = p.estrutura();
    TDlgSelecionarBancoDeDados d(*e, cnf, 1);
    d.MostraAcao(d.Controles().ActAbreBD, true);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QPushButton* abrir = botaoDe(d, QStringLiteral("Abrir banco de dados"));
    QPushButton* info = botaoDe(d, QStringLiteral("Fornecer &informações\ndeste banco de dados"));
    ASSERT_TRUE(abrir && info);
    EXPECT_FALSE(d.Controles().LabelF1->isVisible());
    const QRect antesAbrir = abrir->geometry(), antesInfo = info->geometry();
    QListWidget& lista = *d.Controles().ListaNomesBancosDeDados;
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, Qt::NoModifier, lista.visualItemRect(lista.item(1)).center());
    ASSERT_TRUE(d.Controles().ActAbreBD->isEnabled());
    EXPECT_TRUE(d.Controles().LabelF1->isVisible());
    EXPECT_EQ(abrir->geometry(), antesAbrir);
    EXPECT_EQ(info->geometry(), antesInfo);
    // What lies now where "Abrir" was, clicked.
    QWidget* alvo = d.childAt(antesAbrir.center());
    ASSERT_TRUE(alvo);
    QTest::mouseClick(alvo, Qt::LeftButton, Qt::NoModifier, alvo->mapFrom(&d, antesAbrir.center()));
    EXPECT_EQ(gravador.JanelasModais, 0); // not the information dialog
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(d.BancoEscolhido(), QStringLiteral("Casas"));
}

// The files of a database kept in lower case, in a folder whose name has capitals: the dialog shows both as they
// are (another spelling names another file on this system).
TEST(InformacoesDoBanco, PastaEArquivosComoEstaoNoDisco) {
    Pasta p;
    TGravadorJanelas gravador{{}, mrYes};
    const QString pasta = p.raiz.path() + QStringLiteral("/Bancos De Dados/");
    QDir().mkpath(pasta);
    for (const char* ext : {".DB", ".MB", ".PX", ".TAB", ".INI", ".XG0", ".YG0"}) {
        if (!QFile::exists(p.dados + "CASAS" + ext)) continue;
        ASSERT_TRUE(QFile::rename(p.dados + "CASAS" + ext, pasta + "casas" + QString::fromLatin1(ext).toLower()));
    }
    TEstrutBancoDeDados e(*p.registro, pasta);
    bool mostrado = false;
    gravador.Roteiros << RoteiroDe<TDlgInfoDBF>([&](TDlgInfoDBF& d) {
        mostrado = true;
        EXPECT_EQ(d.Controles().LDiretorio->text(), pasta);
        EXPECT_EQ(d.Controles().LNomeArquivo->text(), QStringLiteral("casas.db\ncasas.mb"));
        QTest::mouseClick(d.Controles().BtnFechar, Qt::LeftButton);
    });
    MostraInformacoesDoBancoDeDados(e, QStringLiteral("Casas"));
    EXPECT_TRUE(mostrado);
}
