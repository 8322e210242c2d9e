#pragma once
// What a screen made by a test or a tool is built with where no generator window stands: a press on a prepared
// panel's control and a dragged panel go nowhere, and a save the screen asks for is only counted, since nothing
// there can save a structure. It must outlive the screens built with it.
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"

struct TSemJanelaDoGerador final : IGravacaoDaEstrutura, IEventosDaSuperficie {
    int GravacoesPedidas = 0;

    void GravaEstruturaDaTela() override { ++GravacoesPedidas; }
    void AoArrastarSobre(QWidget*, TPainel*, const QPoint&) override {}
    void AoSoltar(QWidget*, TPainel*, const QPoint&) override {}
    void AoClicarControle(QWidget*) override {}
    void PainelClick(QWidget*) override {}
};
