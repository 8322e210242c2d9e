#include "database_generator/ui/ZQ_QLMSplash.h"

#include "updates/core/Qv_VersionControl.h"

#include <QFrame>
#include <QLabel>

namespace {
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, int pontos = 0, bool negrito = false) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    QFont f = l->font();
    if (pontos > 0) f.setPointSize(pontos);
    f.setBold(negrito);
    l->setFont(f);
    l->adjustSize();
    return l;
}
} // namespace

TFQLMSplash::TFQLMSplash(QWidget* pai)
    : TFSplashDosBancos(QStringLiteral("Sistema  ORVAN Vivo   //  Q.L.M."), VersaoCompletaDoExecutavel(), pai) {
    setObjectName(QStringLiteral("FQLMSplash"));
    resize(560, 300);
    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameShape(QFrame::StyledPanel);
    Panel->setGeometry(10, 10, 540, 100);
    LTitulo = rotulo(Panel, "LTitulo", QStringLiteral("Q.L.M."), 26, true);
    LTitulo->setStyleSheet(QStringLiteral("color: rgb(0,63,230)"));
    LTitulo->move(14, 10);
    LVizi = rotulo(Panel, "LVizi", QStringLiteral("VIZI"), 16, true);
    LVizi->move(LTitulo->x() + LTitulo->width() + 8, LTitulo->y() + LTitulo->height() - LVizi->height());
    LSubtitulo = rotulo(Panel, "LSubtitulo", QStringLiteral("Gerador de bancos de dados"), 13);
    LSubtitulo->move(16, LTitulo->y() + LTitulo->height() + 4);
    LVersao = rotulo(this, "LVersao", QStringLiteral("Versão:"));
    LVersao->move(26, 122);
    LVersaoNum->adjustSize();
    LSerie = rotulo(this, "LSerie", QStringLiteral("Série:"));
    LSerieNum = rotulo(this, "LSerieNum", QStringLiteral("VIZI"));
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
    const int direita =
        std::max(maisLonga->x() + maisLonga->width(), Panel->x() + LSubtitulo->x() + LSubtitulo->width());
    resize(std::max(width(), direita + 24), std::max(height(), 210 + maisLonga->height()));
    Panel->setGeometry(Panel->x(), Panel->y(), width() - 2 * Panel->x(), Panel->height());
    DispoeRodape(LVersao->y() + LVersao->height() + 8);
    ImgLogo->raise();
}
