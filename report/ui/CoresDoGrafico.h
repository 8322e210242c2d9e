#pragma once
// The chart colours and grids of the item configuration dialog as one workflow: the curve's colour and the two
// axes' grid colours of the chart format the chart controls edit, their swatches, the colour the buttons keep, the
// colour windows of their drop-downs, and the grid groups laid out short or tall. The dialog names the chart format
// and passes the controls' commands on; this class changes the format and shows it.
#include "base/core/Cores.h"

#include <QPen>
#include <QPoint>

#include <cstdint>

struct tControlesDosGraficos;
struct tRegistroGrafico;

// What the chart colours ask of the dialog that holds them.
class IDialogoDasCoresDoGrafico {
public:
    // The chart format the chart controls edit: none unless the working copy is a chart item with a current chart.
    virtual tRegistroGrafico* FormatoEmEdicao() const = 0;
    // The preview follows a change, unless a rewrite is already under way (it shows the change then).
    virtual void ReescreveAposMudanca() = 0;

protected:
    ~IDialogoDasCoresDoGrafico() = default;
};

class TCoresDoGrafico {
public:
    // Controles: the dialog's chart controls; both outlive this.
    TCoresDoGrafico(IDialogoDasCoresDoGrafico& Dialogo, const tControlesDosGraficos& Controles);
    TCoresDoGrafico(const TCoresDoGrafico&) = delete;
    TCoresDoGrafico& operator=(const TCoresDoGrafico&) = delete;

    // --- the colours of the chart format
    void DefineCorLinha(uint32_t Cor);
    void DefineCorGradeX(uint32_t Cor);
    void DefineCorGradeY(uint32_t Cor);
    // The grid swatches and the colour their buttons keep, without changing the format.
    void PintaCorGradeX(uint32_t Cor);
    void PintaCorGradeY(uint32_t Cor);

    // --- the buttons' commands: the colour each keeps, and the colour window of each drop-down at its screen point
    void AplicaCorLinha();
    void AplicaCorGradeX();
    void AplicaCorGradeY();
    void EscolheCorLinha(const QPoint& Ponto);
    void EscolheCorGradeX(const QPoint& Ponto);
    void EscolheCorGradeY(const QPoint& Ponto);

    // --- the grid groups: short without the scale toolbar and the centring box, tall with them
    void CompactaGrades();
    void ExpandeGrades();

    // The pen a line style (the format's index), colour and width draw with.
    static QPen CanetaDoFormato(uint8_t Estilo, TCor Cor, int Largura);

private:
    IDialogoDasCoresDoGrafico& d_;
    const tControlesDosGraficos& c_;
};
