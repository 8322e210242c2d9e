#include "base/ui/TFormConfiguraRelatorio.h"

#include "base/core/OpcoesRelatorio.h"

#include <QCheckBox>
#include <QSpinBox>

TFormConfiguraRelatorio::TFormConfiguraRelatorio(QWidget* pai) : QWidget(pai) {
    // The controls show the report options in force and write every change back, so that the headless
    // report items read what the user sees here.
    const tOpcoesRelatorio& o = OpcoesRelatorio();
    CBCompletarDecimais = new QCheckBox(QStringLiteral("Completar casas decimais com zeros"), this);
    CBCompletarDecimais->setChecked(o.CompletarDecimais);
    CBNaoLimitarDecimais = new QCheckBox(QStringLiteral("Não limitar número de decimais"), this);
    CBNaoLimitarDecimais->setChecked(o.NaoLimitarDecimais);
    CBNaoLimitarMantissa = new QCheckBox(QStringLiteral("Não converter para notação científica"), this);
    CBNaoLimitarMantissa->setChecked(o.NaoLimitarMantissa);
    EdtNumDigitos = new QSpinBox(this);
    EdtNumDigitos->setRange(1, 18);
    EdtNumDigitos->setValue(o.NumDigitos);
    EdtNumDecimais = new QSpinBox(this);
    EdtNumDecimais->setRange(0, 18);
    EdtNumDecimais->setValue(o.NumDecimais);
    connect(CBCompletarDecimais, &QCheckBox::toggled, this, [](bool v) { OpcoesRelatorio().CompletarDecimais = v; });
    connect(CBNaoLimitarDecimais, &QCheckBox::toggled, this, [](bool v) { OpcoesRelatorio().NaoLimitarDecimais = v; });
    connect(CBNaoLimitarMantissa, &QCheckBox::toggled, this, [](bool v) { OpcoesRelatorio().NaoLimitarMantissa = v; });
    connect(EdtNumDigitos, &QSpinBox::valueChanged, this, [](int v) { OpcoesRelatorio().NumDigitos = v; });
    connect(EdtNumDecimais, &QSpinBox::valueChanged, this, [](int v) { OpcoesRelatorio().NumDecimais = v; });
}

TFormConfiguraRelatorio* FormConfiguraRelatorio() {
    static TFormConfiguraRelatorio* f = nullptr;
    if (!f) f = new TFormConfiguraRelatorio;
    return f;
}
