#pragma once
// The report configuration form as the rest of the program reads it: how numbers are written into rich
// formulas and sentences. Created once when the program starts and never freed.
#include <QWidget>

class QCheckBox;
class QSpinBox;

class TFormConfiguraRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit TFormConfiguraRelatorio(QWidget* pai = nullptr);
    QCheckBox* CBCompletarDecimais = nullptr;
    QCheckBox* CBNaoLimitarDecimais = nullptr;
    QCheckBox* CBNaoLimitarMantissa = nullptr;
    QSpinBox* EdtNumDigitos = nullptr;  // significant digits
    QSpinBox* EdtNumDecimais = nullptr; // decimals of the report's numbers
};

// The one form, made on first use.
TFormConfiguraRelatorio* FormConfiguraRelatorio();
