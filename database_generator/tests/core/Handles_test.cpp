#include "database_generator/core/HandlesDados.h"

#include <gtest/gtest.h>

namespace {

// Only their addresses matter: they stand for the parents and controls.
int paiA, paiB, ctrl1, ctrl2, ctrl3;

struct Alca : ::testing::Test {
    TStretchHandleDados alca;
    void SetUp() override { alca.TamanhoDoPai = QSize(600, 300); }
    // A drag as the window gives it: the pointer comes over the point, presses, moves and releases.
    void Arrasta(QPoint de, QPoint para) {
        alca.Move(de, false);
        alca.Pressiona(de, true);
        alca.Move(para, true);
        alca.Solta(para, true);
    }
    QRect Controle(int i = 0) const { return alca.Controles()[i].Limites; }
};

TEST_F(Alca, AnexarCercaOsControles) {
    alca.AnexaControle(&ctrl1, &paiA, QRect(50, 30, 100, 20), false);
    EXPECT_EQ(alca.Limites(), QRect(48, 28, 105, 25));
    alca.AnexaControle(&ctrl1, &paiA, QRect(0, 0, 1, 1), false); // already attached: nothing
    alca.AnexaControle(nullptr, &paiA, QRect(0, 0, 1, 1), false);
    EXPECT_EQ(alca.NumeroDeControles(), 1);
    alca.AnexaControle(&ctrl2, &paiA, QRect(10, 60, 20, 10), false);
    EXPECT_EQ(alca.Limites(), QRect(8, 28, 145, 45)); // right 150 + 3, bottom 70 + 3
    EXPECT_EQ(Controle(0), QRect(50, 30, 100, 20));   // growing the handle moves no control
    // A control of another parent drops the earlier ones first.
    alca.AnexaControle(&ctrl3, &paiB, QRect(5, 5, 10, 10), false);
    ASSERT_EQ(alca.NumeroDeControles(), 1);
    EXPECT_EQ(alca.Controles()[0].Controle, &ctrl3);
    EXPECT_EQ(alca.Limites(), QRect(3, 3, 15, 15));
    // A form cannot be attached, and the handle keeps its state.
    EXPECT_THROW(alca.AnexaControle(&ctrl1, &paiA, QRect(0, 0, 9, 9), true), EBadChild);
    EXPECT_EQ(alca.NumeroDeControles(), 1);
    alca.Locked = true;
    alca.LiberaControles();
    EXPECT_FALSE(alca.TemControles());
    EXPECT_FALSE(alca.Locked);
    EXPECT_EQ(alca.Limites().size(), QSize(24, 24));
}

TEST_F(Alca, GripSobOPonteiro) {
    alca.AnexaControle(&ctrl1, &paiA, QRect(50, 30, 100, 20), false); // handle 105 x 25
    struct Caso {
        QPoint p;
        int grip;
    };
    const Caso casos[] = {
        {{0, 0}, grSuperiorEsquerdo},
        {{4, 4}, grSuperiorEsquerdo},
        {{5, 4}, grTodo}, // "within 5" is strict
        {{104, 24}, grInferiorDireito},
        {{101, 0}, grSuperiorDireito},
        {{0, 21}, grInferiorEsquerdo},
        {{52, 0}, grTopo},
        {{50, 2}, grTopo},
        {{49, 2}, grTodo}, // 105 / 2 is not rounded: |49 − 52.5| ≥ 3
        {{53, 24}, grBase},
        {{0, 12}, grEsquerda},
        {{104, 14}, grDireita},
        {{50, 12}, grTodo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.p.x() << "," << c.p.y());
        EXPECT_EQ(alca.GripNoPonto(c.p), c.grip);
    }
    // On a handle small enough for a corner and a mid-edge grip at once, the later match wins.
    TStretchHandleDados pequena;
    pequena.AnexaControle(&ctrl1, &paiA, QRect(10, 10, 3, 3), false); // 8 x 8
    EXPECT_EQ(pequena.GripNoPonto({4, 4}), grDireita);
    // Several controls: no grip.
    alca.AnexaControle(&ctrl2, &paiA, QRect(10, 60, 20, 10), false);
    EXPECT_EQ(alca.GripNoPonto({0, 0}), grTodo);
}

TEST_F(Alca, ArrasteLevaOControleComOPonteiro) {
    struct Caso {
        const char* nome;
        QPoint de, para;
        int grade;
        QRect controle;
    };
    // The control 100 x 20 at (50, 30), the handle 105 x 25 at (48, 28).
    const Caso casos[] = {
        {"move", {50, 12}, {60, 17}, 1, {60, 35, 100, 20}},
        {"move na grade", {50, 12}, {60, 17}, 8, {56, 32, 100, 20}},
        {"direita", {102, 12}, {122, 30}, 1, {50, 30, 120, 20}},
        {"base", {52, 22}, {0, 32}, 1, {50, 30, 100, 30}},
        {"esquerda mantem a direita", {0, 12}, {-10, 0}, 1, {40, 30, 110, 20}},
        {"topo mantem a base", {52, 0}, {52, 5}, 1, {50, 35, 100, 15}},
        {"superior esquerdo", {1, 1}, {11, 6}, 1, {60, 35, 90, 15}},
        {"inferior direito", {102, 22}, {92, 27}, 1, {50, 30, 90, 25}},
        {"inferior direito ate nada", {102, 22}, {0, 0}, 1, {50, 30, 0, 0}},
        {"esquerda alem da direita", {0, 12}, {300, 12}, 1, {150, 30, 0, 20}},
        {"solta no inicio", {50, 12}, {50, 12}, 1, {50, 30, 100, 20}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        alca.LiberaControles();
        alca.GridX = alca.GridY = c.grade;
        alca.AnexaControle(&ctrl1, &paiA, QRect(50, 30, 100, 20), false);
        Arrasta(c.de, c.para);
        EXPECT_FALSE(alca.Arrastando());
        EXPECT_EQ(Controle(), c.controle);
        EXPECT_EQ(alca.Limites(), c.controle.adjusted(-2, -2, 3, 3));
        EXPECT_GE(alca.Limites().width(), 5);
        EXPECT_GE(alca.Limites().height(), 5);
    }
}

TEST_F(Alca, ArrasteFicaNoPai) {
    alca.AnexaControle(&ctrl1, &paiA, QRect(50, 30, 100, 20), false);
    // The pointer stops at the parent's right and bottom (600 − 48, 300 − 28 in the handle).
    Arrasta({50, 12}, {900, 900});
    EXPECT_EQ(Controle().topLeft(), QPoint(50 + 552 - 50, 30 + 272 - 12));
}

TEST_F(Alca, CliquesForaDosControlesVaoParaBaixo) {
    alca.AnexaControle(&ctrl1, &paiA, QRect(50, 30, 100, 20), false);
    alca.AnexaControle(&ctrl2, &paiA, QRect(50, 80, 10, 10), false); // handle (48, 28) 105 x 65
    // (x, y) in the handle; the controls grown by 2, right and bottom edges excluded.
    EXPECT_TRUE(alca.Pressiona({0, 0}, false));
    EXPECT_FALSE(alca.Arrastando()); // only the left button drags
    EXPECT_FALSE(alca.Pressiona({0, 26}, true));
    EXPECT_FALSE(alca.Pressiona({104, 10}, true));
    EXPECT_TRUE(alca.Pressiona({103, 10}, true));
    // A right-button release is passed on even during a drag; the left one ends it.
    EXPECT_FALSE(alca.Solta({103, 10}, false));
    EXPECT_TRUE(alca.Solta({103, 10}, true));
    EXPECT_FALSE(alca.Solta({103, 10}, true));
}

TEST_F(Alca, Teclas) {
    struct Caso {
        const char* nome;
        QPoint controle;
        TTeclaDaAlca tecla;
        bool shift, ctrl;
        QPoint depois;
    };
    const Caso casos[] = {
        {"esquerda 1", {50, 30}, tcEsquerda, false, false, {49, 30}},
        {"esquerda shift", {50, 30}, tcEsquerda, true, false, {45, 30}},
        {"cima ctrl", {50, 30}, tcCima, false, true, {50, 25}},
        {"baixo shift ctrl", {50, 30}, tcBaixo, true, true, {50, 40}},
        {"direita shift ctrl", {50, 30}, tcDireita, true, true, {60, 30}},
        // The handle at left 3 and a step of 5: left 0.
        {"esquerda no limite", {5, 30}, tcEsquerda, true, false, {2, 30}},
        {"cima no limite", {50, 2}, tcCima, false, false, {50, 2}},
        {"direita no limite", {580, 30}, tcDireita, true, true, {587, 30}},
        {"baixo no limite", {50, 290}, tcBaixo, false, false, {50, 287}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        alca.LiberaControles();
        alca.AnexaControle(&ctrl1, &paiA, QRect(c.controle, QSize(10, 10)), false);
        alca.Tecla(c.tecla, c.shift, c.ctrl);
        EXPECT_EQ(Controle().topLeft(), c.depois);
        EXPECT_EQ(Controle().size(), QSize(10, 10));
    }
}

TEST_F(Alca, TravadaNadaSeMove) {
    alca.AnexaControle(&ctrl1, &paiA, QRect(50, 30, 100, 20), false);
    alca.Locked = true;
    Arrasta({50, 12}, {80, 40});
    alca.Move({20, 12}, true);
    EXPECT_FALSE(alca.Arrastando());
    alca.Tecla(tcDireita, false, false);
    EXPECT_EQ(Controle(), QRect(50, 30, 100, 20));
    EXPECT_EQ(alca.Limites(), QRect(48, 28, 105, 25));
}

} // namespace
