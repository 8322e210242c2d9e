// The record search of the main window over the whole database, from the keys: F3 finds the first record, Ctrl+F3
// and Shift+F3 the next and previous ones. A hidden record reached by any of them is shown the same way: selected
// again, in the view, current in the grid.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/ComandosDoKRQ.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace krqteste;

namespace {

struct Passo {
    const char* nome;
    QKeyCombination tecla;
    int esperado; // the REG_NUM current afterwards
};

// The REG_NUMs in view, in order.
QString vista(TFormKRQ& j) {
    QStringList r;
    for (int i = 0; i < j.Dados().NumeroDeRegistros(); ++i)
        r << QString::number(NumeroDoRegistro(j.TabelaDados(), j.Dados().Posicoes()[size_t(i)]));
    return r.join(',');
}

} // namespace

TEST(LocalizacaoNaJanela, OcorrenciasOcultasSaoMostradas) {
    InstalacaoDoKRQ inst(6);
    TContextoDoKRQ contexto;
    TGravadorJanelas g({}, mrYes);
    g.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& d) {
        d.Controles().MemoSql->setPlainText(QStringLiteral("[Endereço] <> nenhum"));
        QTest::mouseClick(d.Controles().RBAplicarATodoBancoDeDados, Qt::LeftButton);
        QTest::mouseClick(d.Controles().BtnLocalizar, Qt::LeftButton);
    });
    TFormKRQ j(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    j.resize(1200, 800);
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    // Records 3 and 5 hidden, as the user hides them.
    for (int n : {3, 5}) {
        ASSERT_TRUE(LocalizaNumero(j.Dados(), n));
        QTest::keyClick(&j, Qt::Key_O, Qt::ControlModifier);
    }
    ASSERT_EQ(vista(j), QStringLiteral("1,2,4,6"));

    const Passo passos[] = {
        {"F3: o primeiro", Qt::Key_F3, 1},
        {"Ctrl+F3", Qt::CTRL | Qt::Key_F3, 2},
        {"Ctrl+F3 chega ao 3, oculto", Qt::CTRL | Qt::Key_F3, 3},
        {"Ctrl+O oculta o 3 de novo", Qt::CTRL | Qt::Key_O, 4},
        {"Ctrl+F3", Qt::CTRL | Qt::Key_F3, 4},
        {"Shift+F3 volta ao 3, oculto", Qt::SHIFT | Qt::Key_F3, 3},
        {"Ctrl+F3", Qt::CTRL | Qt::Key_F3, 4},
        {"Ctrl+F3 chega ao 5, oculto", Qt::CTRL | Qt::Key_F3, 5},
        {"Ctrl+F3", Qt::CTRL | Qt::Key_F3, 6},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        QTest::keyClick(&j, p.tecla.key(), p.tecla.keyboardModifiers());
        EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), p.esperado) << vista(j).toStdString();
        EXPECT_TRUE(RegistroSelecionado(j.TabelaDados(), j.Dados().Posicoes()[size_t(j.Dados().RegistroAtual())]));
        // The grid shows the record found.
        EXPECT_EQ(j.Controles().GridDados->currentIndex().row(), j.Dados().RegistroAtual());
    }
    EXPECT_EQ(vista(j), QStringLiteral("1,2,3,4,5,6"));

    // On the record sheets: the record found is the one the sheet shows.
    MostraPagina(j, pgFichas);
    QTest::keyClick(&j, Qt::Key_O, Qt::ControlModifier);  // hides 6
    QTest::keyClick(&j, Qt::Key_F3, Qt::ShiftModifier);   // 5
    QTest::keyClick(&j, Qt::Key_F3, Qt::ControlModifier); // 6 again
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 6);
    auto* endereco = qobject_cast<QLineEdit*>(j.ControldoField(QStringLiteral("ALFA0000")));
    ASSERT_TRUE(endereco);
    EXPECT_EQ(endereco->text(), QStringLiteral("Rua 5"));
    EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
}
