#include "base/ui/PopMessageDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(PopMessageDialogs, DivideLinhas) {
    const struct {
        QString texto;
        QStringList linhas;
    } casos[] = {
        {"", {""}}, {"um", {"um"}}, {"a\r\nb", {"a", "b"}}, {"a\rb\r\nc", {"a", "b", "c"}}, {"a\r\n", {"a", ""}},
    };
    for (const auto& c : casos) {
        QStringList l;
        DivideLinhas(c.texto, l);
        EXPECT_EQ(l, c.linhas) << c.texto.toStdString();
    }
}

TEST(PopMessageDialogs, MedidasDoItem) {
    tPopMsgDialog& d = PopMsgDialog();
    const QFontMetrics fm(d.FonteTexto);
    // no title: no band; one line centred on the 32-pixel icon
    d.PreparaMensagem("", "Arquivo gravado");
    EXPECT_EQ(d.AlturaTitulo, 0);
    EXPECT_EQ(d.AlturaTexto, std::max(32, fm.height()));
    EXPECT_EQ(d.LarguraItem, fm.horizontalAdvance("Arquivo gravado") + 32 + 32);
    EXPECT_EQ(d.AlturaItem, 16 + 16 + d.AlturaTexto);
    const QRect r(0, 0, 300, 100);
    EXPECT_EQ(d.PosicaoIconeTexto(r), QPoint(8, 16));
    EXPECT_EQ(d.PosicaoPrimeiraLinha(r), QPoint(8 + 16 + 32, 16 + (32 - fm.height()) / 2));
    // two lines start at the icon's top, below the title band
    d.PreparaMensagem("Título", "linha um\r\nlinha dois mais longa");
    EXPECT_EQ(d.AlturaTitulo, QFontMetrics(d.FonteTitulo).height() + 8);
    EXPECT_EQ(d.PosicaoPrimeiraLinha(r).y(), d.AlturaTitulo + 16);
    EXPECT_EQ(d.LarguraTexto, fm.horizontalAdvance("linha dois mais longa"));
    // a few characters still make a 100 x 40 item
    d.PreparaMensagem("", ".");
    d.AlturaIcone = 0;
    d.PreparaMensagem("", ".");
    EXPECT_EQ(d.MedeItem(), QSize(100, std::max(40, d.AlturaItem)));
    d.AlturaIcone = 32;
}

TEST(PopMessageDialogs, MostraEFecha) {
    tPopMsgDialog& d = PopMsgDialog();
    MostraMensagemPopupEm(QPoint(10, 20), "t", "texto", 13, 2, 50);
    EXPECT_TRUE(d.Menu()->isVisible());
    EXPECT_EQ(d.Menu()->pos(), QPoint(10, 20));
    EXPECT_TRUE(d.TemporizadorFechar.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!d.Menu()->isVisible(), 2000);
    EXPECT_FALSE(d.TemporizadorFechar.isActive());

    // no duration: it stays until a click
    MostraMensagemPopup(QPoint(5, 5), "", "fica", 5, 0);
    EXPECT_FALSE(d.TemporizadorFechar.isActive());
    // Without its timer nothing closes it: whatever the show left queued runs, and it is still up.
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.Menu()->isVisible());
    QTest::mouseClick(d.Menu(), Qt::LeftButton);
    EXPECT_FALSE(d.Menu()->isVisible());
    EXPECT_EQ(d.IconeTitulo.size(), QSize(16, 16));

    // centred on the screen it appears on, by that screen's own place
    MostraMensagemPopupCentralizada("t", "no centro", 1, 0, 0);
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(d.Menu()->pos(),
              QPoint(g.x() + (g.width() - d.LarguraItem) / 2, g.y() + (g.height() - d.AlturaItem) / 2));
    d.Menu()->close();

    QWidget form;
    form.setGeometry(100, 100, 500, 300);
    MostraMensagemPopupNoFormulario(&form, "", "sobre o formulário", 1, 0, 0);
    const QRect f = form.frameGeometry();
    EXPECT_EQ(d.Menu()->pos(),
              QPoint(f.left() + (f.width() - d.LarguraItem) / 2, f.top() + (f.height() - d.AlturaItem) / 2));
    d.Menu()->close();
}
