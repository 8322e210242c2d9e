#pragma once
// The rules of the sizing handle that marks the controls selected inside a panel of the design surface:
// its bounds around the attached controls, the grip under the pointer, the drag that moves or resizes them,
// the arrow keys and the lock. All positions are in the coordinates of the controls' parent, except the
// pointer of the mouse events, which is in the handle's own coordinates as the window gives it.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <stdexcept>
#include <vector>

class EBadChild : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum TGripDaAlca : int {
    grTodo = 0,
    grSuperiorEsquerdo = 1,
    grSuperiorDireito = 2,
    grInferiorEsquerdo = 3,
    grInferiorDireito = 4,
    grTopo = 5,
    grEsquerda = 6,
    grBase = 7,
    grDireita = 8,
};

enum TTeclaDaAlca {
    tcEsquerda,
    tcCima,
    tcDireita,
    tcBaixo
};

class TStretchHandleDados {
public:
    struct TControleAnexado {
        const void* Controle;
        QRect Limites;
    };

    // Margins of the handle around the attached controls.
    static constexpr int MargemAntes = 2;
    static constexpr int MargemDepois = 3;
    static constexpr int TamanhoMinimo = 5;

    bool Locked = false;
    int GridX = 1;
    int GridY = 1;
    QSize TamanhoDoPai;

    bool TemControles() const { return !controles_.empty(); }
    int NumeroDeControles() const { return static_cast<int>(controles_.size()); }
    const std::vector<TControleAnexado>& Controles() const { return controles_; }
    const void* Pai() const { return pai_; }
    QRect Limites() const { return limites_; }
    int Grip() const { return grip_; }
    bool Arrastando() const { return arrastando_; }

    // A form cannot be attached (EBadChild, nothing changes); nil or an attached control changes nothing; a
    // control of another parent drops the attached ones first.
    void AnexaControle(const void* controle, const void* pai, const QRect& limites, bool ehFormulario);
    void LiberaControles();
    // The attached controls' bounds changed outside the handle (a font, a layout).
    void AtualizaControle(const void* controle, const QRect& limites);

    bool PontoSobreControle(const QPoint& noPai) const;
    // The grip that the pointer at this point of the handle would act on; 0 unless one control is attached.
    int GripNoPonto(const QPoint& naAlca) const;
    QRect CalculaNovosLimites(const QPoint& naAlca) const;
    // Applies new handle bounds, moving the attached controls by the same differences; locked, nothing moves.
    void SetBounds(const QRect& novos);

    // Mouse events, point in the handle's coordinates. False when the event belongs to the control beneath
    // (it is passed on and the handle's own event does not fire).
    bool Pressiona(const QPoint& naAlca, bool botaoEsquerdo);
    // The candidate grip under the pointer (the grip itself unless a drag is under way).
    int Move(const QPoint& naAlca, bool botaoEsquerdoAbaixo);
    bool Solta(const QPoint& naAlca, bool botaoEsquerdo);
    void Tecla(TTeclaDaAlca tecla, bool shift, bool ctrl);

    int AjustaXAGrade(int x) const { return GridX * (x / GridX); }
    int AjustaYAGrade(int y) const { return GridY * (y / GridY); }

    // The pointer kept inside the parent's client area, in the handle's coordinates.
    QPoint LimitaAoPai(const QPoint& naAlca) const;

private:
    std::vector<TControleAnexado> controles_;
    const void* pai_ = nullptr;
    QRect limites_{0, 0, 24, 24};
    QPoint inicio_;
    int grip_ = grTodo;
    bool arrastando_ = false;
};
