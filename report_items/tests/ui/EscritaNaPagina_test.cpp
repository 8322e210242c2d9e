// A report written into a body laid out in pages, as the report window shows it: the layout is not asked to lay the
// text out at every edit, and once the writing ends it stands as a layout of the finished text would.
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/EditorLaudo.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QSizeF FolhaDeEscrita(560, 780);

// A body of some pages with a bookmark in its middle, laid out in full before the writing, as a report on screen is.
void preparaCorpo(DocumentoRico& Doc) {
    Doc.corpo()->setPageSize(FolhaDeEscrita);
    QTextCursor c(Doc.corpo());
    for (int i = 0; i < 120; ++i) c.insertText(QStringLiteral("Parágrafo %1 do laudo, que ocupa uma linha.\n").arg(i));
    const int meio = Doc.corpo()->findBlockByNumber(60).position();
    ASSERT_TRUE(Doc.insereMarcador(QStringLiteral("ITEM~"), meio, meio));
    Doc.corpo()->documentLayout()->documentSize();
}

// What an item does: text, paragraph ends and paragraph attributes, written into its bookmark.
void escreveItem(TEditorLaudo& Editor) {
    ASSERT_TRUE(Editor.VaiParaMarcador(QStringLiteral("ITEM~")));
    for (int i = 0; i < 40; ++i) {
        Editor.DefineAlinhamento(i % 3);
        Editor.DefineEspacoAntes(i % 2 ? 120 : 0);
        Editor.Escreve(QStringLiteral("Linha escrita %1\r").arg(i));
    }
}

} // namespace

TEST(EscritaNaPagina, DispostaUmaVezAoFimComoUmCorpoNovo) {
    DocumentoRico doc;
    preparaCorpo(doc);
    QAbstractTextDocumentLayout* layout = doc.corpo()->documentLayout();
    int atualizacoes = 0, mudancas = 0;
    QObject::connect(layout, &QAbstractTextDocumentLayout::update, [&] { ++atualizacoes; });
    QObject::connect(doc.corpo(), &QTextDocument::contentsChange, [&] { ++mudancas; });
    const int passosAntes = doc.corpo()->availableUndoSteps();

    TEditorLaudo editor(&doc);
    AtivaMarcadores(&editor);
    escreveItem(editor);
    EXPECT_EQ(atualizacoes, 0) << "the body was laid out while it was written";
    DesativaMarcadores(&editor);
    EXPECT_EQ(atualizacoes, 1) << "a view showing the body is told once that it changed";

    // Every change was still told (bookmarks follow them) and kept for undo, as when written without the suspension.
    DocumentoRico referencia;
    preparaCorpo(referencia);
    int mudancasDaReferencia = 0;
    QObject::connect(referencia.corpo(), &QTextDocument::contentsChange, [&] { ++mudancasDaReferencia; });
    const int passosDaReferencia = referencia.corpo()->availableUndoSteps();
    TEditorLaudo direto(&referencia);
    escreveItem(direto);
    EXPECT_EQ(mudancas, mudancasDaReferencia);
    EXPECT_EQ(doc.corpo()->availableUndoSteps() - passosAntes,
              referencia.corpo()->availableUndoSteps() - passosDaReferencia);
    EXPECT_EQ(doc.corpo()->toPlainText(), referencia.corpo()->toPlainText());

    // Laid out again, the body stands where a fresh layout of the same text puts it, paragraph by paragraph.
    std::unique_ptr<QTextDocument> novo(doc.corpo()->clone());
    novo->setPageSize(FolhaDeEscrita);
    EXPECT_EQ(layout->documentSize(), novo->documentLayout()->documentSize());
    EXPECT_EQ(doc.corpo()->pageCount(), novo->pageCount());
    EXPECT_GT(novo->pageCount(), 3);
    for (QTextBlock a = doc.corpo()->begin(), b = novo->begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next())
        ASSERT_EQ(layout->blockBoundingRect(a), novo->documentLayout()->blockBoundingRect(b)) << a.text().toStdString();
}

// Writers nest (an item moved inside a rewrite): the layout comes back when the outer one ends, and an editor that goes
// while it still holds the layout gives it back.
TEST(EscritaNaPagina, EscritoresAninhadosDevolvemADisposicao) {
    DocumentoRico doc;
    preparaCorpo(doc);
    {
        TEditorLaudo fora(&doc);
        AtivaMarcadores(&fora);
        {
            TEditorLaudo dentro(&doc);
            AtivaMarcadores(&dentro);
            escreveItem(dentro);
            DesativaMarcadores(&dentro);
            EXPECT_FALSE(doc.corpo()->isLayoutEnabled());
        }
        EXPECT_FALSE(doc.corpo()->isLayoutEnabled());
        DesativaMarcadores(&fora);
        EXPECT_TRUE(doc.corpo()->isLayoutEnabled());
        AtivaMarcadores(&fora);
        escreveItem(fora);
    }
    EXPECT_TRUE(doc.corpo()->isLayoutEnabled());
}

// A report written again from its start empties the body first: a view showing it in pages, scrolled down, saw it
// emptied and stands at the top of the new report, whether or not the body was laid out at every edit.
TEST(EscritaNaPagina, ReescritoDoInicioAVistaVoltaAoTopo) {
    for (const bool suspensa : {false, true}) {
        SCOPED_TRACE(suspensa ? "layout held while writing" : "layout at every edit");
        DocumentoRico doc;
        preparaCorpo(doc);
        EditorRico vista;
        vista.defineDocumento(&doc);
        vista.defineVistaDePagina(true);
        vista.resize(500, 300);
        vista.show();
        QCoreApplication::processEvents();
        QScrollBar* barra = vista.verticalScrollBar();
        barra->setValue(barra->maximum());
        ASSERT_GT(barra->value(), 0);

        TEditorLaudo editor(&doc);
        if (suspensa) AtivaMarcadores(&editor);
        doc.limpa();
        editor.Cursor() = QTextCursor(doc.corpo());
        for (int i = 0; i < 150; ++i) editor.Escreve(QStringLiteral("Linha %1 do laudo novo\r").arg(i));
        if (suspensa) DesativaMarcadores(&editor);
        QCoreApplication::processEvents();
        EXPECT_GT(barra->maximum(), 0);
        EXPECT_EQ(barra->value(), 0);
    }
}
