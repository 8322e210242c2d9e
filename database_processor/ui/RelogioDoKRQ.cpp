#include "database_processor/ui/RelogioDoKRQ.h"

#include "database_processor/core/TextosDoKRQ.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

TRelogioDoKRQ::TRelogioDoKRQ(QTimer& Temporizador, QLabel& Data, QLabel& Hora, QLabel& Pontos, QObject* Dono)
    : QObject(Dono), data_(Data), horaMinuto_(Hora), pontos_(Pontos) {
    connect(&Temporizador, &QTimer::timeout, this, [this] { Mostra(QDateTime::currentDateTime()); });
}

void TRelogioDoKRQ::Mostra(const QDateTime& Agora) {
    const QTime t = Agora.time();
    if (t.hour() != hora_ || t.minute() != minuto_) {
        horaMinuto_.setText(TextoDaHora(t.hour(), t.minute()));
        hora_ = t.hour();
        minuto_ = t.minute();
    }
    pontos_.setVisible(PontosDoRelogioVisiveis(t.second()));
    // The colon is centred on the two blanks after the hour, measured in the label's font: the middle of the
    // whole label falls on the minute's digits in a proportional font.
    const QString texto = horaMinuto_.text();
    const QFontMetrics fm(horaMinuto_.font());
    const int meio = fm.horizontalAdvance(texto.left(2)) + fm.horizontalAdvance(texto.mid(2, 2)) / 2;
    const QFontMetrics fp(pontos_.font());
    pontos_.setAlignment(horaMinuto_.alignment());
    pontos_.resize(fp.horizontalAdvance(pontos_.text()), horaMinuto_.height());
    pontos_.move(horaMinuto_.x() + horaMinuto_.contentsRect().left() + meio - pontos_.width() / 2, horaMinuto_.y());
    data_.setText(TextoDaDataDoRelogio(Agora.date()));
}
