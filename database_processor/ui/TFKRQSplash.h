#pragma once
// The processor's splash window, shown while the program starts, which is also its about box.
#include "database_model/ui/ZqSplash.h"

class TFKRQSplash : public TFSplashDosBancos {
    Q_OBJECT
public:
    explicit TFKRQSplash(QWidget* pai = nullptr);

protected:
    void Dispoe() override;
};

// The processor's start-up splash (the shared routines of ZqSplash.h show, fill and close it).
void MostraSplashInicial();
// The processor's splash as the about box, shown modally.
void MostraSobreOPrograma();
// The splash while it is shown.
TFKRQSplash* SplashDoKRQ();
