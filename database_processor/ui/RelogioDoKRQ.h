#pragma once
// The clock of the processor's upper bar as a part of its own: the date, the hour and minute, and the colon that
// blinks between them. It keeps the hour and minute it last wrote, which the exports' notes name, so that the notes
// give the time the user saw.
#include <QObject>

class QDateTime;
class QLabel;
class QTimer;

class TRelogioDoKRQ : public QObject {
public:
    // The labels are the window's; the timer's ticks show the time from then on.
    TRelogioDoKRQ(QTimer& Temporizador, QLabel& Data, QLabel& Hora, QLabel& Pontos, QObject* Dono);

    // The clock at that moment: the hour and minute when they changed, the colon over the blanks between them.
    void Mostra(const QDateTime& Agora);
    // The hour and the minute the clock shows; -1 before it showed any.
    int Hora() const { return hora_; }
    int Minuto() const { return minuto_; }

private:
    QLabel& data_;
    QLabel& horaMinuto_;
    QLabel& pontos_;
    int hora_ = -1, minuto_ = -1;
};
