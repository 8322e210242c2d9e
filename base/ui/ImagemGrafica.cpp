#include "base/ui/ImagemGrafica.h"

#include "base/core/AreaGrafica.h"

#include <QPainter>

TImagemGrafica::TImagemGrafica(TAreaGrafica& Area, QWidget* Pai) : QWidget(Pai), FArea(Area) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Atualiza();
}

void TImagemGrafica::Atualiza() {
    setGeometry(FArea.Left, FArea.Top, FArea.Width(), FArea.Height());
    update();
}

void TImagemGrafica::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, FArea.Imagem());
}
