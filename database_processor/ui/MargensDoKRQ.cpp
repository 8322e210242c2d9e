// The margins of the processor window's grid page and of its record sheets.
#include "database_processor/ui/MargensDoKRQ.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/core/ColunasDaPlanilha.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/ini/TIniFile.h"

#include <QCursor>
#include <algorithm>

namespace {

// Sets the blank margins above and left of the grid and left of the record sheets. A size comes
// from a caller, from a prompt in millimetres or from a centring calculation, and each path ends
// in one of the three Define methods. Those limit the size, fix the margin widget to it and copy
// it to the shared settings object; the settings file is written only when gravar is true.
const QString Geral = QStringLiteral("Geral");

} // namespace

TMargensDoKRQ::TMargensDoKRQ(QWidget& Janela, const TControlesDoKRQ& Controles, TConfiguracoesDoKRQ& Configuracoes)
    : janela_(Janela), c_(Controles), configuracoes_(Configuracoes) {}

void TMargensDoKRQ::DefineMargemAcima(int altura, bool gravar) {
    // The grid keeps two thirds of its page.
    // A page not yet laid out has no size to limit by.
    const int area = c_.PanelGrid->isVisible() ? c_.PanelGrid->height() : 0;
    const int h = LimitaMargemDaGrade(altura, area > 0 ? area / 3 : std::max(altura, MargemMinima));
    c_.PanelMargemAcima->setFixedHeight(h);
    configuracoes_.MargemTopoPlanilha = h;
    if (!gravar) return;
    IniPrincipal->WriteInteger(Geral, QStringLiteral("MGTP"), h);
    // Both grid margins are written together, the other one read from its panel, so a left margin
    // set earlier without gravar is stored here too.
    IniPrincipal->WriteInteger(Geral, QStringLiteral("MGEP"), c_.PanelMargemEsquerda->width());
}

void TMargensDoKRQ::DefineMargemEsquerda(int largura, bool gravar) {
    const int area = c_.PanelGrid->isVisible() ? c_.PanelGrid->width() : 0;
    // The left margin may take up to half of the page: 400 pixels of a page 800 wide. While the
    // page is hidden the limit is at least the requested size.
    const int w = LimitaMargemDaGrade(largura, area > 0 ? area / 2 : std::max(largura, MargemMinima));
    c_.PanelMargemEsquerda->setFixedWidth(w);
    configuracoes_.MargemEsquerdaPlanilha = w;
    if (!gravar) return;
    IniPrincipal->WriteInteger(Geral, QStringLiteral("MGTP"), c_.PanelMargemAcima->height());
    IniPrincipal->WriteInteger(Geral, QStringLiteral("MGEP"), w);
}

namespace {

// A margin's size asked in millimetres, the prompt at the margin's middle and the mouse's height; false when
// cancelled.
bool pedeMargem(const QWidget& margem, int tamanho, int pixelsPorPolegada, int& pixels) {
    // The prompt works in whole millimetres, about 3.8 pixels each at 96 dpi, so confirming it
    // unchanged may still move the margin slightly.
    int mm = PixelsParaMilimetros(tamanho, pixelsPorPolegada);
    const QPoint centro = margem.mapToGlobal(QPoint(margem.width() / 2, 0));
    // mm goes in as the current size and comes back as the answer; on cancel, pixels is left
    // untouched.
    if (Servicos().PedeValorInteiro(QStringLiteral("Informe a margem desejada"),
                                    QStringLiteral("Informe a margem em mm"), centro.x(), QCursor::pos().y(),
                                    mm) != mrOk)
        return false;
    pixels = MilimetrosParaPixels(mm, pixelsPorPolegada);
    return true;
}

} // namespace

void TMargensDoKRQ::ActMargemTopoEditExecute() {
    int pixels = 0;
    if (pedeMargem(*c_.PanelMargemAcima, c_.PanelMargemAcima->height(), janela_.logicalDpiY(), pixels))
        DefineMargemAcima(pixels, true);
}

void TMargensDoKRQ::ActMargemEsqEditExecute() {
    int pixels = 0;
    if (pedeMargem(*c_.PanelMargemEsquerda, c_.PanelMargemEsquerda->width(), janela_.logicalDpiX(), pixels))
        DefineMargemEsquerda(pixels, true);
}

void TMargensDoKRQ::ActMargemCentralizarExecute() {
    int conteudo = 0;
    for (int c = 0; c < c_.GridDados->NumeroDeColunas(); ++c) conteudo += c_.GridDados->LarguraDaColuna(c);
    // Centres on the whole window, hence the page's offset inside it is passed along with the
    // summed column widths.
    DefineMargemEsquerda(MargemCentralizada(janela_.width(), conteudo, c_.PanelGrid->mapTo(&janela_, QPoint(0, 0)).x()),
                         true);
}

void TMargensDoKRQ::DefineMargemFichas(int largura, bool gravar) {
    if (!c_.ScrollBoxMargemFichas) return;
    QWidget* area = c_.ScrollBoxMargemFichas->parentWidget();
    // Zero stands for an area missing or not visible, in which case the requested size sets its
    // own limit.
    const int limite = area && area->isVisible() ? area->width() / 2 : 0;
    const int w = LimitaMargemDaGrade(largura, limite > 0 ? limite : std::max(largura, MargemMinima));
    c_.ScrollBoxMargemFichas->setFixedWidth(w);
    configuracoes_.MargemFichas = w;
    // Only the record-sheet handle, when let go, keeps the size in the settings.
    if (gravar) IniPrincipal->WriteInteger(Geral, QStringLiteral("MGRF"), w);
}

void TMargensDoKRQ::ActMargemEsqFichasEditExecute() {
    int pixels = 0;
    // The null test must come first, since the next operand dereferences the widget.
    if (c_.ScrollBoxMargemFichas &&
        pedeMargem(*c_.ScrollBoxMargemFichas, c_.ScrollBoxMargemFichas->width(), janela_.logicalDpiX(), pixels))
        DefineMargemFichas(pixels, false);
}

void TMargensDoKRQ::ActMargemFichasCentralizarExecute() {
    const QList<TPainel*> paineis = PaineisDaArea(c_.AreaDasFichas);
    // first() needs a non-empty list.
    if (paineis.isEmpty() || !c_.ScrollBoxMargemFichas) return;
    const QWidget* p = paineis.first();
    DefineMargemFichas(MargemCentralizada(janela_.width(), p->width(), p->x() + c_.PanelComandosEsq->width()), false);
}
