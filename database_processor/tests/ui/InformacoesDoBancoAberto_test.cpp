// The information of the database open in the processor, from F1 and from the backup dialog's command (the
// backup keeps the database open): the dialog tells the open database's fields and records, not the error of a
// table that cannot be opened (the processor's own hold keeps its files from a second opening).
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/ZqBakup.h"
#include "database_model/ui/Zq_info.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace krqteste;

namespace {

// The information dialog as it shows the open database "Ficha" of three records.
std::function<void(QDialog&)> confereInformacoes(int& vistas) {
    return RoteiroDe<TDlgInfoDBF>([&vistas](TDlgInfoDBF& d) {
        ++vistas;
        EXPECT_EQ(d.Controles().LNomeBanco->text(), QStringLiteral("Ficha"));
        EXPECT_EQ(d.Controles().LRegistros->text(), QStringLiteral("3"));
        EXPECT_NE(d.Controles().LCampos->text(), QStringLiteral("??"));
        EXPECT_FALSE(d.Controles().LExtra->text().contains(QStringLiteral("Erro")))
            << d.Controles().LExtra->text().toStdString();
        QTest::mouseClick(d.Controles().BtnFechar, Qt::LeftButton);
    });
}

} // namespace

TEST(InformacoesDoBancoAberto, DaJanelaEDoBackup) {
    InstalacaoDoKRQ inst(3);
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    j.resize(1200, 800);
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    int vistas = 0;
    {
        SCOPED_TRACE("F1");
        TGravadorJanelas g;
        g.Roteiros << confereInformacoes(vistas);
        QTest::keyClick(&j, Qt::Key_F1);
        EXPECT_EQ(vistas, 1);
    }
    {
        SCOPED_TRACE("backup");
        TGravadorJanelas g;
        g.Roteiros << RoteiroDe<TDlgGravaBackupDados>([](TDlgGravaBackupDados& d) {
            QListWidget* lista = d.Controles().LBancosdeDados;
            const auto itens = lista->findItems(QStringLiteral("Ficha"), Qt::MatchExactly);
            ASSERT_EQ(itens.size(), 1);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens[0]).center());
            ASSERT_TRUE(d.Controles().BtnInformacoes->isVisible());
            QTest::mouseClick(d.Controles().BtnInformacoes, Qt::LeftButton);
            d.reject();
        });
        g.Roteiros << confereInformacoes(vistas);
        Executa(j, tComandoKRQ::ActGravarBackup);
        EXPECT_EQ(vistas, 2);
        // The backup closed the database first; the selection offered afterwards was cancelled.
        EXPECT_FALSE(j.TabelaAberta());
    }
}
