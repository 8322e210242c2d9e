/*
 * Keeps one rectangle, the handle, around the selected controls and turns pointer and key events
 * into new bounds for both. A hover through Move picks the grip, Pressiona (or a Move with the
 * button held) records the start point, and Solta sends the clamped end point through
 * CalculaNovosLimites to SetBounds, which applies the same differences to the stored controls. The
 * grip is frozen while a drag is under way. Only stored rectangles change: the control pointers
 * are compared, never followed.
 */
#include "database_generator/core/HandlesDados.h"

#include <algorithm>
#include <cmath>

void TStretchHandleDados::AnexaControle(const void* controle, const void* pai, const QRect& limites,
                                        bool ehFormulario) {
    if (ehFormulario) throw EBadChild("Handles can not be attached to a Form!");
    if (!controle) return;
    for (const TControleAnexado& c : controles_)
        if (c.Controle == controle) return;
    if (!controles_.empty() && pai != pai_) LiberaControles();
    if (controles_.empty()) {
        pai_ = pai;
        // A control at (10, 20) of 100 x 30 gives a handle at (8, 18) of 105 x 35: 2 before, 3
        // after.
        limites_ = QRect(limites.left() - MargemAntes, limites.top() - MargemAntes,
                         limites.width() + MargemAntes + MargemDepois, limites.height() + MargemAntes + MargemDepois);
    } else {
        const int esquerda = std::min(limites_.left(), limites.left() - MargemAntes);
        const int topo = std::min(limites_.top(), limites.top() - MargemAntes);
        // The old edges lose their trailing margin before the comparison, or it would be added
        // again with each control. With the handle at (8, 18, 105, 35) and a new control at (150,
        // 20, 50, 30), direita is max(110, 200) = 200 and the width becomes 200 - 8 + 3 = 195.
        const int direita =
            std::max(limites_.left() + limites_.width() - MargemDepois, limites.left() + limites.width());
        const int base = std::max(limites_.top() + limites_.height() - MargemDepois, limites.top() + limites.height());
        limites_ = QRect(esquerda, topo, direita - esquerda + MargemDepois, base - topo + MargemDepois);
    }
    controles_.push_back({controle, limites});
    // A resize grip chosen while one control was attached must not act on the group.
    grip_ = grTodo;
}

void TStretchHandleDados::LiberaControles() {
    controles_.clear();
    Locked = false;
    pai_ = nullptr;
    // The handle stays where it was but returns to its initial size; the next control attached
    // replaces these bounds completely.
    limites_ = QRect(limites_.left(), limites_.top(), 24, 24);
    arrastando_ = false;
}

void TStretchHandleDados::AtualizaControle(const void* controle, const QRect& limites) {
    for (TControleAnexado& c : controles_)
        if (c.Controle == controle) c.Limites = limites;
}

bool TStretchHandleDados::PontoSobreControle(const QPoint& noPai) const {
    for (const TControleAnexado& c : controles_) {
        // Each control is tested apart, so a point in the gap between two of them counts as
        // outside although the handle covers it.
        const QRect r = c.Limites.adjusted(-MargemAntes, -MargemAntes, MargemAntes, MargemAntes);
        // Right and bottom edges lie outside, as for every rectangle of the window system.
        if (noPai.x() >= r.left() && noPai.x() < r.left() + r.width() && noPai.y() >= r.top() &&
            noPai.y() < r.top() + r.height())
            return true;
    }
    return false;
}

int TStretchHandleDados::GripNoPonto(const QPoint& p) const {
    // A group can only be moved, so every point of its handle stands for the whole.
    if (controles_.size() != 1) return grTodo;
    const int w = limites_.width();
    const int h = limites_.height();
    const auto perto = [](double a, double b, double n) { return std::abs(a - b) < n; };
    const bool esquerda = perto(p.x(), 0, 5), direita = perto(p.x(), w, 5);
    const bool topo = perto(p.y(), 0, 5), base = perto(p.y(), h, 5);
    // Halves are taken as doubles so that odd sizes stay symmetrical: at width 105 the middle is
    // 52.5 and x from 50 to 55 matches.
    const bool meioX = perto(p.x(), w / 2.0, 3), meioY = perto(p.y(), h / 2.0, 3);
    // A later match wins, so a mid-edge grip beats a corner on a handle small enough for both.
    int grip = grTodo;
    if (esquerda && topo) grip = grSuperiorEsquerdo;
    if (direita && base) grip = grInferiorDireito;
    if (direita && topo) grip = grSuperiorDireito;
    if (esquerda && base) grip = grInferiorEsquerdo;
    if (meioX && topo) grip = grTopo;
    if (meioX && base) grip = grBase;
    if (meioY && esquerda) grip = grEsquerda;
    if (meioY && direita) grip = grDireita;
    return grip;
}

QRect TStretchHandleDados::CalculaNovosLimites(const QPoint& p) const {
    // The controls follow the pointer: the moved edges go where the pointer took them (snapped to the grid),
    // the others stay, and the handle keeps its margins around them.
    const int dx = p.x() - inicio_.x();
    const int dy = p.y() - inicio_.y();
    // The margins come off here and go back on in the return, so that the grid applies to the
    // control's edges and not to the handle's.
    const int cl = limites_.left() + MargemAntes;
    const int ct = limites_.top() + MargemAntes;
    const int cw = limites_.width() - MargemAntes - MargemDepois;
    const int ch = limites_.height() - MargemAntes - MargemDepois;
    int l = cl, t = ct, w = cw, h = ch;

    const bool move = grip_ == grTodo;
    const bool esquerda = grip_ == grSuperiorEsquerdo || grip_ == grInferiorEsquerdo || grip_ == grEsquerda;
    const bool direita = grip_ == grSuperiorDireito || grip_ == grInferiorDireito || grip_ == grDireita;
    const bool topo = grip_ == grSuperiorEsquerdo || grip_ == grSuperiorDireito || grip_ == grTopo;
    const bool base = grip_ == grInferiorEsquerdo || grip_ == grInferiorDireito || grip_ == grBase;

    if (move) {
        // The grid steps divide as integers, so they must not be zero, and the result is cut
        // towards zero: with a step of 8, 15 becomes 8 and -5 becomes 0.
        l = AjustaXAGrade(cl + dx);
        t = AjustaYAGrade(ct + dy);
    }
    if (esquerda) {
        // The left edge stops at the right one, so the width never goes negative. With cl 10, cw
        // 100 and a step of 1, a dx of 200 gives l = 110 and w = 0.
        l = std::min(AjustaXAGrade(cl + dx), cl + cw);
        w = cl + cw - l;
    }
    // Here the width is snapped, not the position of the right edge: 100 wide, dragged by 5 with a
    // step of 8, becomes 104.
    if (direita) w = std::max(0, AjustaXAGrade(cw + dx));
    if (topo) {
        t = std::min(AjustaYAGrade(ct + dy), ct + ch);
        h = ct + ch - t;
    }
    if (base) h = std::max(0, AjustaYAGrade(ch + dy));
    return QRect(l - MargemAntes, t - MargemAntes, w + MargemAntes + MargemDepois, h + MargemAntes + MargemDepois);
}

void TStretchHandleDados::SetBounds(const QRect& novos) {
    if (Locked) return;
    const int dl = novos.left() - limites_.left();
    const int dt = novos.top() - limites_.top();
    const int dw = novos.width() - limites_.width();
    const int dh = novos.height() - limites_.height();
    // The size differences reach every attached control alike. A drag of a group brings none,
    // since its grip is always the whole.
    for (TControleAnexado& c : controles_)
        c.Limites = QRect(c.Limites.left() + dl, c.Limites.top() + dt, c.Limites.width() + dw, c.Limites.height() + dh);
    limites_ = novos;
}

// The pointer is relative to the handle, so the parent's left edge lies at -left: with the handle
// at 8 in a parent 300 wide, x runs from -8 to 292. The inner max keeps the upper limit from
// falling below the lower one, which std::clamp does not allow, as when TamanhoDoPai was never
// set.
QPoint TStretchHandleDados::LimitaAoPai(const QPoint& p) const {
    return QPoint(
        std::clamp(p.x(), -limites_.left(), std::max(-limites_.left(), TamanhoDoPai.width() - limites_.left())),
        std::clamp(p.y(), -limites_.top(), std::max(-limites_.top(), TamanhoDoPai.height() - limites_.top())));
}

// Adding the handle's origin takes the point to the parent's coordinates, in which the controls
// are stored. A press with another button, or on a locked handle, is still accepted but starts no
// drag.
bool TStretchHandleDados::Pressiona(const QPoint& p, bool botaoEsquerdo) {
    if (!PontoSobreControle(p + limites_.topLeft())) return false;
    if (botaoEsquerdo && !Locked) {
        inicio_ = p;
        arrastando_ = true;
    }
    return true;
}

int TStretchHandleDados::Move(const QPoint& p, bool botaoEsquerdoAbaixo) {
    // A move with the button already down starts the drag itself, with the grip left by the last
    // hover.
    if (botaoEsquerdoAbaixo && !arrastando_ && !Locked) {
        inicio_ = p;
        arrastando_ = true;
        return grip_;
    }
    const int candidato = GripNoPonto(p);
    if (!arrastando_) grip_ = candidato;
    return candidato;
}

bool TStretchHandleDados::Solta(const QPoint& p, bool botaoEsquerdo) {
    if (!arrastando_ || !botaoEsquerdo) return false;
    const QPoint ponto = LimitaAoPai(p);
    // A click without movement must not reach the calculation, which would snap the control to the
    // grid: at a step of 8, one at 10 would jump to 8.
    if (ponto != inicio_) SetBounds(CalculaNovosLimites(ponto));
    arrastando_ = false;
    return true;
}

void TStretchHandleDados::Tecla(TTeclaDaAlca tecla, bool shift, bool ctrl) {
    // One pixel alone, 5 with Shift or Ctrl, 10 with both; the grid plays no part.
    const int passo = shift && ctrl ? 10 : (shift || ctrl ? 5 : 1);
    int l = limites_.left();
    int t = limites_.top();
    switch (tecla) {
    // The handle's edge stops at 0: from 3, a step of 5 gives 0 and not -2.
    case tcEsquerda: l = passo < l ? l - passo : 0; break;
    case tcCima: t = passo < t ? t - passo : 0; break;
    // The left edge stops 15 short of the parent's right edge: in a parent 300 wide, 10 on from
    // 280 gives 285.
    case tcDireita: l = l + passo < TamanhoDoPai.width() - 15 ? l + passo : TamanhoDoPai.width() - 15; break;
    case tcBaixo: t = t + passo < TamanhoDoPai.height() - 15 ? t + passo : TamanhoDoPai.height() - 15; break;
    }
    SetBounds(QRect(l, t, limites_.width(), limites_.height()));
}
