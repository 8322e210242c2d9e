#pragma once
// Today fixed for the life of one object: the dates a test's code writes are then the test's, and a run that
// crosses midnight does not compare texts of two days. The clock comes back when it goes.
#include "base/core/Conversoes.h"

#include <QDate>

class TDataDeHojeFixa {
public:
    explicit TDataDeHojeFixa(const QDate& Data) { DefineDataDeHoje(Data); }
    ~TDataDeHojeFixa() { DefineDataDeHoje(QDate()); }
    TDataDeHojeFixa(const TDataDeHojeFixa&) = delete;
    TDataDeHojeFixa& operator=(const TDataDeHojeFixa&) = delete;
};
