/*
 * Builds the generator's splash on the controls of its base class and places them in two passes.
 * The constructor creates the labels and positions those whose place depends on fixed text. Dispoe
 * then chains the version and series labels from left to right, each from the measured width of
 * the one before, and enlarges the window and its inner panel to fit.
 */
#include "database_generator/ui/ZQ_QLMSplash.h"

#include "base/ui/Construtores.h"
#include "updates/core/Qv_VersionControl.h"

#include <QFrame>
#include <QLabel>

TFQLMSplash::TFQLMSplash(QWidget* pai)
    : TFSplashDosBancos(QStringLiteral("Sistema  ORVAN Vivo   //  Q.L.M."), VersaoCompletaDoExecutavel(), pai) {
    setObjectName(QStringLiteral("FQLMSplash"));
    resize(560, 300);
    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameShape(QFrame::StyledPanel);
    Panel->setGeometry(10, 10, 540, 100);
    LTitulo = Ajustado(ComFonte(Rotulo(Panel, QStringLiteral("Q.L.M."), "LTitulo"), 26, true));
    LTitulo->setStyleSheet(QStringLiteral("color: rgb(0,63,230)"));
    LTitulo->move(14, 10);
    LVizi = Ajustado(ComFonte(Rotulo(Panel, QStringLiteral("VIZI"), "LVizi"), 16, true));
    // Bottoms line up: a title 40 high at y 10 and a 25 high label here give y 10 + 40 - 25 = 25.
    LVizi->move(LTitulo->x() + LTitulo->width() + 8, LTitulo->y() + LTitulo->height() - LVizi->height());
    LSubtitulo =
        Ajustado(ComFonte(Rotulo(Panel, QStringLiteral("Gerador de bancos de dados"), "LSubtitulo"), 13, false));
    LSubtitulo->move(16, LTitulo->y() + LTitulo->height() + 4);
    LVersao = Ajustado(ComFonte(Rotulo(this, QStringLiteral("Versão:"), "LVersao"), 0, false));
    LVersao->move(26, 122);
    LVersaoNum->adjustSize();
    LSerie = Ajustado(ComFonte(Rotulo(this, QStringLiteral("Série:"), "LSerie"), 0, false));
    LSerieNum = Ajustado(ComFonte(Rotulo(this, QStringLiteral("VIZI"), "LSerieNum"), 0, false));
    LAguarde->adjustSize();
    LAguarde->move(26, 165);
}

void TFQLMSplash::Dispoe() {
    // The version number, then 30 pixels on "Série:" and 6 more on the series.
    LVersaoNum->adjustSize();
    LVersaoNum->move(LVersao->x() + LVersao->width() + 6, LVersao->y());
    LSerie->move(LVersaoNum->x() + LVersaoNum->width() + 30, LVersao->y());
    LSerieNum->move(LSerie->x() + LSerie->width() + 6, LVersao->y());
    // The window grows to its longest line (a long version text, a large font) with a margin of 24 pixels.
    const QLabel* maisLonga = LSerieNum;
    if (LAguarde->geometry().right() > maisLonga->geometry().right()) maisLonga = LAguarde;
    // LSubtitulo is a child of Panel, so its x counts from the panel's edge; adding Panel->x()
    // puts it in window coordinates like the other labels.
    const int direita =
        std::max(maisLonga->x() + maisLonga->width(), Panel->x() + LSubtitulo->x() + LSubtitulo->width());
    // The maximum with the present size means the window never shrinks: a right edge of 600 gives
    // a width of 624, while one of 500 keeps 560.
    resize(std::max(width(), direita + 24), std::max(height(), 210 + maisLonga->height()));
    // Must follow the resize, since it reads the new width: 624 gives a panel of 604, with 10
    // pixels on both sides.
    Panel->setGeometry(Panel->x(), Panel->y(), width() - 2 * Panel->x(), Panel->height());
    DispoeRodape(LVersao->y() + LVersao->height() + 8);
    ImgLogo->raise();
}
