/*
 * Changes the curve and grid colours of the chart format being edited and keeps swatches, combos
 * and button colours in step. A colour arrives either from the value a button's action keeps (the
 * Aplica methods) or from the colour window (the Escolhe methods), and both end in the matching
 * Define method, which writes the format and asks the dialog to rewrite its preview. The format is
 * asked of the dialog on each use and not kept, and without one these methods change nothing.
 */
#include "report/ui/CoresDoGrafico.h"

#include "base/ui/QVSelecionaCor.h"
#include "report/ui/ControlesDosGraficos.h"
#include "report/ui/FontesDoItem.h"
#include "report_items/core/ItemGrafico.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>

#include <algorithm>
#include <iterator>

namespace {

// The settings keep colours as plain RGB values.
TCor somenteRGB(uint32_t Cor) { return Cor & 0x00FFFFFF; }

} // namespace

TCoresDoGrafico::TCoresDoGrafico(IDialogoDasCoresDoGrafico& Dialogo, const tControlesDosGraficos& Controles)
    : d_(Dialogo), c_(Controles) {}

QPen TCoresDoGrafico::CanetaDoFormato(uint8_t Estilo, TCor Cor, int Largura) {
    // Estilo is an index into this table, so its order is part of the format: 1 gives dashes and 5
    // no line. A value past the end, such as 6, falls back to a solid line.
    static constexpr Qt::PenStyle Estilos[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    QPen p(CorParaQColor(Cor));
    p.setStyle(Estilo < std::size(Estilos) ? Estilos[Estilo] : Qt::SolidLine);
    // Qt takes width 0 as a cosmetic pen, so widths below 1 are raised to 1.
    p.setWidth(std::max(1, Largura));
    return p;
}

// ---- the colours of the chart format

void TCoresDoGrafico::DefineCorLinha(uint32_t Cor) {
    // Masked before the comparison: 0xFF112233 becomes 0x112233, so a stray fourth byte does not
    // count as a change.
    const TCor cor = somenteRGB(Cor);
    tRegistroGrafico* f = d_.FormatoEmEdicao();
    if (!f) return;
    if (f->CorLinha != cor) {
        f->CorLinha = cor;
        c_.CBCurvas->update();
        d_.ReescreveAposMudanca();
    }
    // Outside the test above, so the button and the swatch are refreshed even when the format
    // already had this colour.
    c_.ActCorCurvaGrafico->setData(QVariant::fromValue<uint>(cor));
    TFontesDoItem::PintaAmostraDeCor(c_.ImageCorCurvaGrafico, cor);
}

void TCoresDoGrafico::PintaCorGradeX(uint32_t Cor) {
    TFontesDoItem::PintaAmostraDeCor(c_.EixoX.ImageCorLinha, Cor);
    c_.ComboTipoLinhaGradeX->update();
    c_.ActCorGradeX->setData(QVariant::fromValue<uint>(somenteRGB(Cor)));
}

void TCoresDoGrafico::PintaCorGradeY(uint32_t Cor) {
    TFontesDoItem::PintaAmostraDeCor(c_.EixoY.ImageCorLinha, Cor);
    c_.ComboTipoLinhaGradeY->update();
    c_.ActCorGradeY->setData(QVariant::fromValue<uint>(somenteRGB(Cor)));
}

void TCoresDoGrafico::DefineCorGradeX(uint32_t Cor) {
    const TCor cor = somenteRGB(Cor);
    tRegistroGrafico* f = d_.FormatoEmEdicao();
    if (!f) return;
    if (f->EixoX.CorGrade != cor) {
        f->EixoX.CorGrade = cor;
        PintaCorGradeX(cor);
        d_.ReescreveAposMudanca();
    }
    // Needed when the colour is unchanged, since PintaCorGradeX, which also stores it, was then
    // not called.
    c_.ActCorGradeX->setData(QVariant::fromValue<uint>(cor));
}

void TCoresDoGrafico::DefineCorGradeY(uint32_t Cor) {
    const TCor cor = somenteRGB(Cor);
    tRegistroGrafico* f = d_.FormatoEmEdicao();
    if (!f) return;
    if (f->EixoY.CorGrade != cor) {
        f->EixoY.CorGrade = cor;
        PintaCorGradeY(cor);
        d_.ReescreveAposMudanca();
    }
    c_.ActCorGradeY->setData(QVariant::fromValue<uint>(cor));
}

// ---- the buttons' commands

void TCoresDoGrafico::AplicaCorLinha() { DefineCorLinha(c_.ActCorCurvaGrafico->data().toUInt()); }
// The action's data is the button's memory; an action without data reads as 0, which is black.
void TCoresDoGrafico::AplicaCorGradeX() { DefineCorGradeX(c_.ActCorGradeX->data().toUInt()); }
void TCoresDoGrafico::AplicaCorGradeY() { DefineCorGradeY(c_.ActCorGradeY->data().toUInt()); }

// The window opens on the curve's present pen over the chart's background. The format changes only
// if the window reports a choice, and then through DefineCorLinha, as with the button.
void TCoresDoGrafico::EscolheCorLinha(const QPoint& Ponto) {
    tRegistroGrafico* f = d_.FormatoEmEdicao();
    if (!f) return;
    const QPoint p = TFontesDoItem::PosicaoDoSeletorDeCor(Ponto);
    if (SelecionaCorLinha(p.x(), p.y(), CanetaDoFormato(f->EstiloLinha, f->CorLinha, f->LarguraLinha), false,
                          f->CorFundoGrafico))
        DefineCorLinha(FSelecionaCor()->CorEscolhida());
}

void TCoresDoGrafico::EscolheCorGradeX(const QPoint& Ponto) {
    tRegistroGrafico* f = d_.FormatoEmEdicao();
    if (!f) return;
    const QPoint p = TFontesDoItem::PosicaoDoSeletorDeCor(Ponto);
    if (SelecionaCorLinha(p.x(), p.y(), CanetaDoFormato(f->EixoX.EstiloGrade, f->EixoX.CorGrade, f->EixoX.LarguraGrade),
                          true, f->CorFundoGrafico))
        DefineCorGradeX(FSelecionaCor()->CorEscolhida());
}

void TCoresDoGrafico::EscolheCorGradeY(const QPoint& Ponto) {
    tRegistroGrafico* f = d_.FormatoEmEdicao();
    if (!f) return;
    const QPoint p = TFontesDoItem::PosicaoDoSeletorDeCor(Ponto);
    if (SelecionaCorLinha(p.x(), p.y(), CanetaDoFormato(f->EixoY.EstiloGrade, f->EixoY.CorGrade, f->EixoY.LarguraGrade),
                          false, f->CorFundoGrafico))
        DefineCorGradeY(FSelecionaCor()->CorEscolhida());
}

// ---- the grid groups

void TCoresDoGrafico::CompactaGrades() {
    // The group's top and height change together so that its bottom edge stays put: 34 + 60 here
    // and 20 + 74 in ExpandeGrades both give 94.
    for (const tControlesDosGraficos::tGrupoEixo* g : {&c_.EixoX, &c_.EixoY}) {
        g->ToolBarEscala->hide();
        g->Centrar->hide();
        g->GrFreqGrade->move(g->GrFreqGrade->x(), 24);
        g->LabelFreq->move(g->LabelFreq->x(), 26);
        g->GrupoGrade->setGeometry(g->GrupoGrade->x(), 34, g->GrupoGrade->width(), 60);
    }
}

// Undoes CompactaGrades: the frequency control and its label go back down by 24, from 24 to 48 and
// from 26 to 50, which leaves room for the toolbar and the centring box.
void TCoresDoGrafico::ExpandeGrades() {
    for (const tControlesDosGraficos::tGrupoEixo* g : {&c_.EixoX, &c_.EixoY}) {
        g->ToolBarEscala->show();
        g->Centrar->show();
        g->GrFreqGrade->move(g->GrFreqGrade->x(), 48);
        g->LabelFreq->move(g->LabelFreq->x(), 50);
        g->GrupoGrade->setGeometry(g->GrupoGrade->x(), 20, g->GrupoGrade->width(), 74);
    }
}
