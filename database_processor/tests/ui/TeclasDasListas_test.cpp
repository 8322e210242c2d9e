// Keys on the processor's option lists: with the list closed, Down and Up choose the next and the previous
// option, on the record sheets as in the grid's cell editor; the page's own Up and Down, which scroll the
// sheets, do not take them away from a list that has the focus.
#include "../core/BancoDeTeste.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace krqteste;

namespace {

struct Janela {
    InstalacaoDoKRQ inst{3};
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j{contexto, QStringList{}};
    Janela() {
        j.resize(1280, 800);
        j.show();
        AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
        EXPECT_TRUE(j.TabelaAberta());
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QApplication::setActiveWindow(&j);
    }
};

TEST(TeclasDasListas, BaixoECimaNaListaFechadaDaFicha) {
    Janela w;
    MostraPagina(w.j, 1);
    w.j.ActionListMainBDUpdate();
    TListDown* lista = nullptr;
    for (TListDown* l : w.j.Controles().AreaDasFichas->findChildren<TListDown*>())
        if (l->count() >= 2) lista = l;
    ASSERT_TRUE(lista);
    EscolheNaLista(*lista, 0);
    lista->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lista->hasFocus());
    QScrollBar* rolagem = w.j.Controles().SBAreaDeTrabalho->verticalScrollBar();
    const int posicao = rolagem->value();
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentIndex(), 1);
    EXPECT_EQ(rolagem->value(), posicao) << "the sheets scrolled instead";
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_EQ(rolagem->value(), posicao);
}

TEST(TeclasDasListas, BaixoECimaNaListaFechadaDaPlanilha) {
    Janela w;
    MostraPagina(w.j, 0);
    w.j.ActionListMainBDUpdate();
    TDBPlanilha* grade = w.j.Controles().GridDados;
    TDBPlanilhaDados& d = grade->Dados();
    int coluna = -1;
    for (int c = 0; c < d.NumeroDeColunas() && coluna < 0; ++c)
        if (d.TipoDoCampo(d.CampoDaColuna(c)) == teTabelaDeOpcoes && d.OpcoesDoCampo(d.CampoDaColuna(c)).size() >= 2)
            coluna = c;
    ASSERT_GE(coluna, 0);
    // The grid's own in-place editor of the cell, opened by a double click on it.
    const QModelIndex celula = grade->model()->index(0, coluna);
    ClicaNaCelula(*grade, celula);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    QApplication::processEvents();
    auto* lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(lista);
    ASSERT_FALSE(lista->view()->isVisible());
    // The field is empty: the list chooses nothing of its own; Down takes the first option, then the next.
    ASSERT_EQ(lista->currentIndex(), -1);
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentIndex(), 0);
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentIndex(), 1);
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(lista->currentIndex(), 0);
    // The editor is closed before the window goes.
    QTest::keyClick(lista, Qt::Key_Escape);
    QApplication::processEvents();
}

} // namespace
