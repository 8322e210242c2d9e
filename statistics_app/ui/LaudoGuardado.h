#pragma once
// A report of the open spreadsheet kept as the file holds it, for a tab of the main window: the reports a file
// brings are kept whole and written back when the sheet is saved, whether or not a report page shows them.
#include "spreadsheet/core/DocumentosEmMemoria.h"

#include <QObject>

class TLaudoGuardado : public QObject, public TLaudoEmMemoria {
    Q_OBJECT
public:
    using QObject::QObject;
};
