#pragma once
// The generator's splash window, shown while the program starts, which is also its about box.
#include "database_model/ui/ZqSplash.h"

class TFQLMSplash : public TFSplashDosBancos {
    Q_OBJECT
public:
    explicit TFQLMSplash(QWidget* pai = nullptr);

    QFrame* Panel = nullptr; // the inner panel of the names
    QLabel* LTitulo = nullptr;
    QLabel* LVizi = nullptr;
    QLabel* LSubtitulo = nullptr;
    QLabel* LVersao = nullptr;
    QLabel* LSerie = nullptr;
    QLabel* LSerieNum = nullptr;

protected:
    void Dispoe() override;
};
