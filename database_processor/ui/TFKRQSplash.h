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

// The processor's start-up splash, shown in the run's splash (which fills and closes it).
void MostraSplashInicial(TSplashInicial& Inicial);
// The processor's splash as the about box, shown modally.
void MostraSobreOPrograma();
// The run's splash while it is shown.
TFKRQSplash* SplashDoKRQ(const TSplashInicial& Inicial);
