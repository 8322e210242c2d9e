#pragma once
// Shows the bitmap of a drawing area or chart on a form, at the area's place and size. The drawing itself lives
// in the area (base/core), so charts are drawn the same way with or without a window.
#include <QWidget>

class TAreaGrafica;

class TImagemGrafica : public QWidget {
public:
    explicit TImagemGrafica(TAreaGrafica& Area, QWidget* Pai = nullptr);
    TAreaGrafica& Area() const { return FArea; }
    // Takes the area's place and size and repaints what it has drawn.
    void Atualiza();

protected:
    void paintEvent(QPaintEvent* Evento) override;

private:
    TAreaGrafica& FArea;
};
