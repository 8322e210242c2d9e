#include "report/ui/ImpressoraRelatorio.h"

#include <QPageLayout>
#include <QPrinter>
#include <cmath>

DadosImpressora LeDadosDaImpressora(const QPrinter* impressora) {
    DadosImpressora d;
    if (!impressora || !impressora->isValid()) {
        d.legivel = false;
        d.temContexto = false;
        return d;
    }
    const QPageLayout layout = impressora->pageLayout();
    const QPageSize papel = layout.pageSize();
    d.nome = impressora->printerName();
    d.codigoPapel = papel.id() == QPageSize::Custom ? 0 : papel.windowsId();
    if (d.codigoPapel <= 0 || !DefinicaoPorCodigo(d.codigoPapel)) {
        // A paper the code table does not hold is the user's own size.
        const QSizeF mm = papel.size(QPageSize::Millimeter);
        d.codigoPapel = CodigoPapelPersonalizado;
        d.larguraPapelDecimosMm = static_cast<int>(std::lround(mm.width() * 10));
        d.alturaPapelDecimosMm = static_cast<int>(std::lround(mm.height() * 10));
    }
    d.paisagem = layout.orientation() == QPageLayout::Landscape;
    d.pontosPorPolegadaX = impressora->logicalDpiX();
    d.pontosPorPolegadaY = impressora->logicalDpiY();
    // The hardware's unprintable border is the layout's minimum margin (points), not the margins set on it.
    const QMarginsF minimo = layout.minimumMargins();
    d.deslocamentoX = static_cast<int>(std::lround(minimo.left() * d.pontosPorPolegadaX / 72.0));
    d.deslocamentoY = static_cast<int>(std::lround(minimo.top() * d.pontosPorPolegadaY / 72.0));
    const QRectF fisica = impressora->paperRect(QPrinter::DevicePixel);
    d.larguraFisica = static_cast<int>(std::lround(fisica.width()));
    d.alturaFisica = static_cast<int>(std::lround(fisica.height()));
    d.larguraImprimivel = static_cast<int>(std::lround(fisica.width() - 2 * d.deslocamentoX));
    d.alturaImprimivel = static_cast<int>(std::lround(fisica.height() - 2 * d.deslocamentoY));
    return d;
}
