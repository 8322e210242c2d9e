#include "base/ui/TFormConfiguraRelatorio.h"

#include <QCheckBox>
#include <QSpinBox>

TFormConfiguraRelatorio::TFormConfiguraRelatorio(QWidget* pai) : QWidget(pai) {
    CBCompletarDecimais = new QCheckBox(QStringLiteral("Completar casas decimais com zeros"), this);
    CBNaoLimitarDecimais = new QCheckBox(QStringLiteral("Não limitar número de decimais"), this);
    CBNaoLimitarMantissa = new QCheckBox(QStringLiteral("Não converter para notação científica"), this);
    EdtNumDigitos = new QSpinBox(this);
    EdtNumDigitos->setRange(1, 18);
    EdtNumDigitos->setValue(6);
    EdtNumDecimais = new QSpinBox(this);
    EdtNumDecimais->setRange(0, 18);
    EdtNumDecimais->setValue(2);
}

TFormConfiguraRelatorio* FormConfiguraRelatorio() {
    static TFormConfiguraRelatorio* f = nullptr;
    if (!f) f = new TFormConfiguraRelatorio;
    return f;
}
