#pragma once
// The sizing handle of the design surface: a transparent window over the controls selected inside a panel,
// painting only its grip squares, through which the user moves and resizes them with the mouse or the
// arrow keys. Its rules live in TStretchHandleDados; this window turns events into calls and applies the
// bounds it gets back to the attached controls.
#include "database_generator/core/HandlesDados.h"

#include <QColor>
#include <algorithm>
#include <QList>
#include <QPointer>
#include <QWidget>

class QRubberBand;

enum tDestacarAttachedControl {
    tpac_nenhum,
    tpac_Primeiro,
    tpac_Ultimo,
    tpac_Primeiro_e_Ultimo,
    tpac_Todos
};

class TStretchHandle : public QWidget {
    Q_OBJECT
public:
    explicit TStretchHandle(QWidget* pai = nullptr);
    ~TStretchHandle() override;

    // Throws EBadChild for a window; a null or attached control changes nothing.
    void AnexaControle(QWidget* controle);
    void LiberaControles();
    void TrazParaFrente();
    int NumeroDeControles() const { return dados_.NumeroDeControles(); }
    QWidget* Controle(int indice) const;
    bool TemControles() const { return dados_.TemControles(); }

    bool Locked() const { return dados_.Locked; }
    void SetLocked(bool travada) { dados_.Locked = travada; }
    int GridX() const { return dados_.GridX; }
    int GridY() const { return dados_.GridY; }
    void SetGridX(int n) { dados_.GridX = std::clamp(n, 1, 32); }
    void SetGridY(int n) { dados_.GridY = std::clamp(n, 1, 32); }
    bool SnapToGrid() const { return dados_.GridX > 1 || dados_.GridY > 1; }
    void SetSnapToGrid(bool grade);
    QColor Color() const { return cor_; }
    void SetColor(const QColor& cor);
    QColor SecondaryColor() const { return corSecundaria_; }
    void SetSecondaryColor(const QColor& cor);
    tDestacarAttachedControl DestacarAttachedControl() const { return destacar_; }
    void SetDestacarAttachedControl(tDestacarAttachedControl d);
    // The grip the pointer is over (or the one a drag acts on).
    int Grip() const { return dados_.Grip(); }
    const TStretchHandleDados& Dados() const { return dados_; }

signals:
    // The handle's own mouse and key events; a press or release passed on to the control beneath fires none.
    void MouseDown(QMouseEvent* e);
    void MouseUp(QMouseEvent* e);
    void KeyDown(QKeyEvent* e);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; } // the arrow keys belong to the handle

private:
    void aplicaLimites();
    void mostraContorno(const QPoint& naAlca);
    void escondeContorno();
    void repassaMensagemDoMouse(QMouseEvent* e);
    void liberaCaptura();

    TStretchHandleDados dados_;
    QList<QPointer<QWidget>> controles_;
    QColor cor_ = Qt::black;
    QColor corSecundaria_ = Qt::gray;
    tDestacarAttachedControl destacar_ = tpac_nenhum;
    // The outline lives in the panel of the attached controls and goes with it when the panel is deleted.
    QPointer<QRubberBand> contorno_;
    bool capturado_ = false;
};
