#pragma once
// The generator's splash window, shown while the program starts, which is also its about box.
#include "database_model/ui/ZqSplash.h"

// The generator splash's own controls, owned by Qt's tree of widgets; its tests reach them through
// ControlesDoQLM().
struct TControlesDoSplashDoQLM {
    QFrame* Panel = nullptr; // the inner panel of the names
    QLabel* LTitulo = nullptr;
    QLabel* LVizi = nullptr;
    QLabel* LSubtitulo = nullptr;
    QLabel* LVersao = nullptr;
    QLabel* LSerie = nullptr;
    QLabel* LSerieNum = nullptr;
};

class TFQLMSplash : public TFSplashDosBancos, private TControlesDoSplashDoQLM {
    Q_OBJECT
public:
    explicit TFQLMSplash(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoSplashDoQLM& ControlesDoQLM() const {
        return SoParaTestes<Chave>(*this);
    }


protected:
    void Dispoe() override;
};
