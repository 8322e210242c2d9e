// The sample table as a page lays it out, with the fonts of the machine: a larger body font widens the columns to
// their figures instead of breaking them.
#include "../core/AmbienteValor.h"
#include "report_items/core/ItemTabelaAmostragem.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>

namespace {

class TabelaAmostragemNaPagina : public AmbienteValor {
protected:
    void SetUp() override {
        AmbienteValor::SetUp();
        Coluna(1, QStringLiteral("Area"), std::vector<long double>{50, 62, 75, 80, 95, 110});
        QStringList valores;
        for (int r = 1; r <= 6; ++r) {
            planilha.DefineCelula(0, r, QString::number(r));
            valores << QStringLiteral("1.609.2%1,00").arg(r + 10);
        }
        Coluna(2, QStringLiteral("Valor"), valores);
        // Columns of 40 pixels, as a sheet keeps them for figures of a 10-point font.
        for (int c = 0; c <= 2; ++c) planilha.DefineLarguraColuna(c, 40);
        ASSERT_TRUE(Ajusta({{2, 1}, {1, 1}}));
        item = NovoItem<TIL_TabelaAmostragem>(contexto);
    }
    std::unique_ptr<TIL_TabelaAmostragem> item;
};

// Every figure of a 16-point body stands on one line ("1.609.211,00", not "1." / "609.211,00"), in tables that
// still fit the page.
TEST_F(TabelaAmostragemNaPagina, NumerosEmFonteGrandeNumaSoLinha) {
    for (tRegistroFonte* f : {&item->FormatoCelulaCorpo, &item->FormatoCelulaInicial, &item->FormatoCelulaMarcada,
                              &item->FormatoCelulaFinal, &item->FormatoDependente, &item->FormatoNaoUsada})
        f->Tamanho = 16;
    IniciaLaudo();
    EscreveItem(*item, 1, 0);
    QTextDocument* corpo = doc.corpo();
    corpo->setTextWidth(TwipsParaPixels(item->LarguraUtil));
    int celulas = 0;
    for (QTextFrame* f : corpo->rootFrame()->childFrames()) {
        auto* t = qobject_cast<QTextTable*>(f);
        if (!t) continue;
        qreal largura = 0;
        for (const QTextLength& l : t->format().columnWidthConstraints()) largura += l.rawValue();
        EXPECT_LE(largura, TwipsParaPixels(item->LarguraUtil));
        for (int r = 1; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextBlock b = t->cellAt(r, c).firstCursorPosition().block();
                if (b.text().isEmpty()) continue;
                ++celulas;
                corpo->documentLayout()->blockBoundingRect(b);
                ASSERT_NE(b.layout(), nullptr);
                EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
            }
    }
    EXPECT_EQ(celulas, 6 * 3) << "the index, the area and the value of every row";
}

} // namespace
