/*
 * Writes formatted text into a document through one cursor and one pending character format. The
 * character setters change just that stored format, which takes effect at the next insertion,
 * while the paragraph setters edit the block under the cursor at once. A paragraph end copies the
 * current block's format to the new block, so attributes set before writing carry on. Bookmark
 * calls move the cursor and decide which bookmark is active, so they come before the writing meant
 * for it. AtivaMarcadores and DesativaMarcadores bracket a run of edits with a counter, and the
 * body's layout stays off between the outermost pair.
 */
#include "report_items/core/EditorLaudo.h"

#include "base/core/Fonte.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {
// The values combine by bitwise or: a style of 513 is 512 + 1, bold with underline.
constexpr int32_t EstiloNegritoBit = 1, EstiloItalicoBit = 2, EstiloSublinhadoBit = 512, EstiloRiscadoBit = 1024;
}

// The cursor starts at the beginning of the body. The document is not owned and must outlive the
// editor, because the destructor may still reach its body.
TEditorLaudo::TEditorLaudo(DocumentoRico* Documento) : doc_(Documento), cursor_(Documento->corpo()) {
    atributos_ = Documento->formatoPadrao();
    atributos_.setForeground(QColor(Qt::black));
}

// An editor destroyed between AtivaMarcadores and DesativaMarcadores would otherwise leave the
// body without layout, and the change handler, which captures this, still connected. When nothing
// is suspended the call returns at once.
TEditorLaudo::~TEditorLaudo() { retomaDisposicao(); }

QString TEditorLaudo::NomeFonte() const {
    const QStringList f = atributos_.fontFamilies().toStringList();
    return f.isEmpty() ? QString() : f.first();
}
void TEditorLaudo::DefineNomeFonte(const QString& Nome) { atributos_.setFontFamilies({Nome}); }
// Rounds to the nearest whole point, so 10.5 gives 11; a format with no size set gives 0.
int TEditorLaudo::TamanhoFonte() const { return int(atributos_.fontPointSize() + 0.5); }
// Zero and negative sizes become 1, since Qt's fonts need a size above zero.
void TEditorLaudo::DefineTamanhoFonte(int Pontos) { atributos_.setFontPointSize(Pontos > 0 ? Pontos : 1); }

int32_t TEditorLaudo::Estilo() const {
    int32_t e = 0;
    // Weights heavier than Bold are also reported as bold, so reading a style and setting it again
    // brings them down to plain Bold.
    if (atributos_.fontWeight() >= QFont::Bold) e |= EstiloNegritoBit;
    if (atributos_.fontItalic()) e |= EstiloItalicoBit;
    if (atributos_.fontUnderline()) e |= EstiloSublinhadoBit;
    if (atributos_.fontStrikeOut()) e |= EstiloRiscadoBit;
    return e;
}
void TEditorLaudo::DefineEstilo(int32_t Estilo) {
    // The four attributes are each written, so a bit missing from Estilo switches its attribute
    // off and 0 clears them together.
    atributos_.setFontWeight(Estilo & EstiloNegritoBit ? QFont::Bold : QFont::Normal);
    atributos_.setFontItalic(Estilo & EstiloItalicoBit);
    atributos_.setFontUnderline(Estilo & EstiloSublinhadoBit);
    atributos_.setFontStrikeOut(Estilo & EstiloRiscadoBit);
}

TCor TEditorLaudo::CorTexto() const { return QColorParaCor(atributos_.foreground().color()); }
void TEditorLaudo::DefineCorTexto(TCor Cor) { atributos_.setForeground(CorParaQColor(Cor)); }
TCor TEditorLaudo::CorFundo() const {
    // The brush style is tested and not the colour, because a brush that was never set still
    // answers with a colour.
    return atributos_.background().style() == Qt::NoBrush ? SemCorDeFundo
                                                          : QColorParaCor(atributos_.background().color());
}
void TEditorLaudo::DefineCorFundo(TCor Cor) {
    if (Cor == SemCorDeFundo)
        atributos_.clearBackground();
    else
        atributos_.setBackground(CorParaQColor(Cor));
}
bool TEditorLaudo::Sobrescrito() const { return atributos_.verticalAlignment() == QTextCharFormat::AlignSuperScript; }
void TEditorLaudo::DefineSobrescrito(bool Sim) {
    atributos_.setVerticalAlignment(Sim ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
}

// --- paragraph

namespace {
// Starts from the block's present format, so properties that muda leaves alone survive. Several
// changes made in one muda reach the document as a single edit.
void mescla(QTextCursor& c, const std::function<void(QTextBlockFormat&)>& muda) {
    QTextBlockFormat f = c.blockFormat();
    muda(f);
    c.setBlockFormat(f);
}
} // namespace

void TEditorLaudo::DefineAlinhamento(int Alinhamento) {
    // Values outside 1 to 3 fall through to left alignment.
    const Qt::Alignment a = Alinhamento == 1   ? Qt::AlignHCenter
                            : Alinhamento == 2 ? Qt::AlignRight
                            : Alinhamento == 3 ? Qt::AlignJustify
                                               : Qt::AlignLeft;
    mescla(cursor_, [a](QTextBlockFormat& f) { f.setAlignment(a); });
}
int TEditorLaudo::Alinhamento() const {
    const Qt::Alignment a = cursor_.blockFormat().alignment();
    if (a & Qt::AlignHCenter) return 1;
    if (a & Qt::AlignRight) return 2;
    if (a & Qt::AlignJustify) return 3;
    return 0;
}
void TEditorLaudo::DefineEntrelinha(int Twips) {
    // The sign picks the mode. 360 twips give 360 * 100 / 240 = 150 percent of single spacing;
    // -360 gives a fixed height of 360 twips converted to pixels.
    mescla(cursor_, [Twips](QTextBlockFormat& f) {
        if (Twips >= 0)
            f.setLineHeight(Twips * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else
            f.setLineHeight(TwipsParaPixels(-Twips), QTextBlockFormat::FixedHeight);
    });
}
void TEditorLaudo::DefineEspacoAntes(int Twips) {
    mescla(cursor_, [Twips](QTextBlockFormat& f) { f.setTopMargin(TwipsParaPixels(Twips)); });
}
void TEditorLaudo::DefineEspacoDepois(int Twips) {
    mescla(cursor_, [Twips](QTextBlockFormat& f) { f.setBottomMargin(TwipsParaPixels(Twips)); });
}
int TEditorLaudo::EspacoAntes() const { return PixelsParaTwips(cursor_.blockFormat().topMargin()); }
int TEditorLaudo::EspacoDepois() const { return PixelsParaTwips(cursor_.blockFormat().bottomMargin()); }
void TEditorLaudo::DefineRecuos(int EsquerdoTwips, int PrimeiraLinhaTwips) {
    // A negative first-line value makes a hanging indent: with 600 and -600 the first line starts
    // at 0 and the wrapped lines at 600 twips.
    mescla(cursor_, [=](QTextBlockFormat& f) {
        f.setLeftMargin(TwipsParaPixels(EsquerdoTwips));
        f.setTextIndent(TwipsParaPixels(PrimeiraLinhaTwips));
    });
}
void TEditorLaudo::DefineRecuoDireito(int Twips) {
    mescla(cursor_, [Twips](QTextBlockFormat& f) { f.setRightMargin(TwipsParaPixels(Twips)); });
}
void TEditorLaudo::DefineManterJunto(bool Sim) {
    // The property is removed instead of stored as false, so the format compares equal to one that
    // never had it; InsereTrecho compares formats that way.
    mescla(cursor_, [Sim](QTextBlockFormat& f) {
        if (Sim)
            f.setProperty(PropManterJunto, true);
        else
            f.clearProperty(PropManterJunto);
    });
}
void TEditorLaudo::DefineManterComProximo(bool Sim) {
    mescla(cursor_, [Sim](QTextBlockFormat& f) {
        if (Sim)
            f.setProperty(PropManterComProximo, true);
        else
            f.clearProperty(PropManterComProximo);
    });
}
void TEditorLaudo::DefineTabulacoes(const QList<int>& Twips) {
    QList<QTextOption::Tab> paradas;
    for (int t : Twips) paradas.append(QTextOption::Tab(TwipsParaPixels(t), QTextOption::LeftTab));
    mescla(cursor_, [&paradas](QTextBlockFormat& f) { f.setTabPositions(paradas); });
}

bool TEditorLaudo::ManterComProximo() const { return cursor_.blockFormat().boolProperty(PropManterComProximo); }

void TEditorLaudo::ParagrafoPadrao() {
    // Tab stops are not touched here, so a caller that wants them gone also calls DefineTabulacoes
    // with an empty list.
    mescla(cursor_, [](QTextBlockFormat& f) {
        f.setAlignment(Qt::AlignLeft);
        f.setLeftMargin(0);
        f.setRightMargin(0);
        f.setTextIndent(0);
        f.setTopMargin(0);
        f.setBottomMargin(0);
        f.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        f.clearProperty(PropManterJunto);
        f.clearProperty(PropManterComProximo);
        f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    });
}

// --- writing

void TEditorLaudo::Escreve(const QString& Texto) {
    if (Texto.isEmpty()) return;
    qsizetype inicio = 0;
    // The loop goes one step past the end so that a last piece without "\r" is still written. For
    // "a\rb", i = 1 writes "a" and opens a paragraph, and i = 3 writes "b". Two "\r" in a row
    // leave an empty paragraph, and a final "\r" leaves the cursor in a new one.
    for (qsizetype i = 0; i <= Texto.size(); ++i) {
        if (i < Texto.size() && Texto[i] != QLatin1Char('\r')) continue;
        if (i > inicio) cursor_.insertText(Texto.mid(inicio, i - inicio), atributos_);
        if (i < Texto.size()) {
            // The new paragraph keeps the paragraph attributes but never a page break.
            QTextBlockFormat b = cursor_.blockFormat();
            b.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            cursor_.insertBlock(b, atributos_);
        }
        inicio = i + 1;
    }
}

void TEditorLaudo::QuebraDePagina() {
    // At a paragraph's start the break goes on that paragraph; elsewhere a paragraph starts with it.
    if (cursor_.positionInBlock() != 0) {
        // The new paragraph takes over the attributes of the one being left; the break is set on
        // it afterwards.
        QTextBlockFormat b = cursor_.blockFormat();
        cursor_.insertBlock(b, atributos_);
    }
    mescla(cursor_, [](QTextBlockFormat& f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); });
}

void TEditorLaudo::InsereTrecho(const QTextDocument* Origem, int Inicio, int Fim) {
    // QTextCursor takes a non-const document, but here it just selects and copies, so Origem is
    // not changed.
    QTextCursor sel(const_cast<QTextDocument*>(Origem));
    sel.setPosition(Inicio);
    sel.setPosition(Fim, QTextCursor::KeepAnchor);
    // The source formats are collected from the paragraph holding Inicio up to the last one that
    // starts before Fim. They are needed because the first piece lands in a block that already
    // exists and may keep that block's format.
    QList<QTextBlockFormat> formatos;
    for (QTextBlock b = Origem->findBlock(Inicio); b.isValid() && b.position() < Fim; b = b.next())
        formatos.append(b.blockFormat());
    QTextDocument* d = cursor_.document();
    const int pos = cursor_.position();
    const QTextBlock alvo = d->findBlock(pos);
    // True when the cursor stands at the start of a paragraph with text; length counts the
    // paragraph separator, so an empty one has length 1. That text is pushed behind the insertion,
    // and its format is saved to be put back.
    const bool temSeguinte = alvo.position() == pos && alvo.length() > 1;
    const QTextBlockFormat seguinte = alvo.blockFormat();
    const int antes = d->characterCount();
    cursor_.insertFragment(sel.selection());
    // The end is found from the growth of the document: inserting at 10 while the count goes from
    // 50 to 58 ends at 18.
    const int depois = pos + (d->characterCount() - antes);
    QTextBlock b = d->findBlock(pos);
    for (const QTextBlockFormat& f : formatos) {
        if (!b.isValid()) break;
        // A paragraph that came in with its own format is left alone: a document laid out on screen lays a
        // whole table out again for every paragraph of a cell that is touched.
        if (b.blockFormat() != f) QTextCursor(b).setBlockFormat(f);
        b = b.next();
    }
    const QTextBlock fim = d->findBlock(depois);
    // The saved format goes back just when the insertion ends at a block start. Otherwise the old
    // text shares a block with the last inserted paragraph, whose format stands.
    if (temSeguinte && fim.isValid() && fim.position() == depois) QTextCursor(fim).setBlockFormat(seguinte);
    cursor_.setPosition(depois);
}

// --- bookmarks

bool TEditorLaudo::VaiParaMarcador(const QString& Nome) {
    QTextCursor c = doc_->vaiParaMarcador(Nome);
    // The cursor is assigned after this test, so a missing name leaves it where it was.
    if (c.isNull()) return false;
    cursor_ = c;
    return true;
}

bool TEditorLaudo::EsvaziaMarcador(const QString& Nome) {
    if (!doc_->existeMarcador(Nome)) return false;
    doc_->reescreveMarcador(Nome, QString());
    return VaiParaMarcador(Nome);
}

bool TEditorLaudo::InsereMarcador(const QString& Nome) {
    return doc_->insereMarcadorEm(Nome, cursor_.position(), cursor_.position(), doc_->marcadorAtivo());
}

bool TEditorLaudo::SaiDoMarcador(const QString& Nome) {
    QTextCursor c = doc_->selecionaMarcador(Nome);
    if (c.isNull()) return false;
    // Stays empty when the bookmark has no parent, and that empty name is then passed on as the
    // active one.
    QString pai;
    for (const Marcador& m : doc_->marcadores())
        if (m.nome == Nome) pai = m.pai;
    cursor_.setPosition(c.selectionEnd());
    doc_->defineMarcadorAtivo(pai);
    return true;
}

// --- layout while writing

void TEditorLaudo::suspendeDisposicao() {
    QTextDocument* d = doc_->corpo();
    // A writer already holding the layout of this body (another editor on it) gives it back itself.
    if (suspendeuDisposicao_ || !d->isLayoutEnabled()) return;
    suspendeuDisposicao_ = true;
    // -1 means that nothing has been written yet.
    fimDoEscrito_ = -1;
    // The document still tells every change (bookmarks follow them); the end of what changed is kept, in the
    // positions of the text as it now stands, to be laid out again when the writing ends.
    mudancas_ = QObject::connect(d, &QTextDocument::contentsChange, d, [this](int Pos, int Removidos, int Inseridos) {
        // A change at or beyond the known end, or one whose removal reaches it, can move the end:
        // with 100, inserting 10 at 120 gives max(110, 130) = 130. A change wholly before it
        // shifts it: inserting 5 at 20 turns 100 into 105.
        if (fimDoEscrito_ < 0 || Pos > fimDoEscrito_ || Pos + Removidos >= fimDoEscrito_)
            fimDoEscrito_ = std::max(fimDoEscrito_ + Inseridos - Removidos, Pos + Inseridos);
        else
            fimDoEscrito_ += Inseridos - Removidos;
    });
    d->setLayoutEnabled(false);
}

void TEditorLaudo::retomaDisposicao() {
    if (!suspendeuDisposicao_) return;
    // Clearing the flag first makes a second call harmless, so the destructor can follow a normal
    // DesativaMarcadores.
    suspendeuDisposicao_ = false;
    QObject::disconnect(mudancas_);
    QTextDocument* d = doc_->corpo();
    QAbstractTextDocumentLayout* layout = d->documentLayout();
    {
        // Given back, the layout starts again from the top a piece at a time, and would tell a view the size of its
        // first piece: the text is laid out at once as far as the last text written, as the edits themselves had
        // it laid out, before anyone is told; the rest follows while events run, as after a zoom.
        const QSignalBlocker quieto(layout);
        d->setLayoutEnabled(true);
        if (fimDoEscrito_ >= 0) {
            // Clamped to the last position in the document, so that findBlock gets a position that
            // exists.
            const QTextBlock b = d->findBlock(std::min(fimDoEscrito_, d->characterCount() - 1));
            // The rectangle is discarded; asking for it makes the layout reach this block.
            if (b.isValid()) layout->blockBoundingRect(b);
        }
    }
    // Sent after the inner scope ends, because quieto would swallow the signal while it lives.
    emit layout->update();
}

void AtivaMarcadores(TEditorLaudo* Editor) {
    if (!Editor) return;
    // Calls nest: the step from 0 to 1 suspends the layout, and deeper calls just raise the
    // counter.
    if (Editor->AtualizacaoSuspensa++ == 0) Editor->suspendeDisposicao();
    Editor->MostraMarcadores = true;
}

void DesativaMarcadores(TEditorLaudo* Editor) {
    if (!Editor) return;
    Editor->MostraMarcadores = false;
    // The test for a positive counter keeps an unmatched call from taking it to -1, after which
    // the next AtivaMarcadores would not suspend the layout.
    if (Editor->AtualizacaoSuspensa > 0 && --Editor->AtualizacaoSuspensa == 0) Editor->retomaDisposicao();
}
