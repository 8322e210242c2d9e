#include "base/core/QvBase.h"

void PreencheCaracteristicasDoAvaliando(const QStringList& l) { CaracteristicasDoAvaliando = l; }
QStringList CaracteristicasDoAvaliandoAtuais() { return CaracteristicasDoAvaliando; }
