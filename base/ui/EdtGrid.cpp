/*
 * Draws a grid of cells straight onto the viewport of a scroll area and edits them through one
 * child control per column kind. Contents, sizes, selection and formats live in the rules object
 * dados_, which calls back here as its view to repaint, scroll or ask for a new editor. A key or
 * double click goes through AbreEditor, which places and fills the control; eventFilter then
 * watches the control's events, and every way out passes through FinalizaEdicao, which stores the
 * text with GravaEditor and hides the control. ativo_, colEditada_ and rowEditada_ tell which cell
 * is being edited, while topRow_ and leftCol_ hold the scroll position and are kept in step with
 * the scroll bars.
 */
#include "base/ui/EdtGrid.h"

#include "base/core/Conversoes.h"
#include "base/core/Cores.h"
#include "base/core/Servicos.h"
#include "base/core/TextoNumericoGrade.h"
#include "base/core/Troca.h"
#include "base/ui/Edits.h"
#include "base/ui/ValorNaCelula.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {

// ---- in-cell editors ----

// The rules' view of an editor and its control: the settings that a paste needs are read from the control,
// and those the grid sets are put into it.
class EditorDeCelula : public tEditorCelula {
public:
    // The editor owns its control, but the control also has a Qt parent that may destroy it first.
    // The QPointer turns null in that case, so the delete in the destructor then does nothing.
    EditorDeCelula(tTipoEditor tipo, QWidget* controle) : tEditorCelula(tipo), Controle(controle) {}
    ~EditorDeCelula() override { delete Controle.data(); }
    void LeDoControle() override {
        if (auto* i = qobject_cast<TEditInteiro*>(Controle.data())) PontosDeMilhar = i->PontosDeMilhar();
        if (auto* r = qobject_cast<tEdit_Real*>(Controle.data())) {
            PontosDeMilhar = r->PontosDeMilhar();
            CasasDecimais = r->CasasDecimais();
            // The control's getter never gives -1: it answers with CasasDecimais when all the
            // decimals are shown. Equality is therefore turned back into -1, so that a later
            // change of CasasDecimais still shows all of them. With 10 decimals, 2 shown gives 2,
            // and 10 shown gives -1.
            CasasMostradas = r->CasasMostradas() < CasasDecimais ? r->CasasMostradas() : -1;
        }
        if (auto* d = qobject_cast<TEditData*>(Controle.data())) TipoData = static_cast<uint8_t>(d->TipoData());
    }
    void AplicaAoControle() override {
        if (auto* i = qobject_cast<TEditInteiro*>(Controle.data())) i->DefinePontosDeMilhar(PontosDeMilhar);
        if (auto* r = qobject_cast<tEdit_Real*>(Controle.data())) {
            r->DefinePontosDeMilhar(PontosDeMilhar);
            r->DefineCasasDecimais(CasasDecimais);
            r->DefineCasasMostradas(CasasMostradas);
        }
        if (auto* d = qobject_cast<TEditData*>(Controle.data())) d->DefineTipoData(static_cast<tTipoData>(TipoData));
        if (auto* c = qobject_cast<QCheckBox*>(Controle.data())) c->setText(Legenda);
    }
    QPointer<QWidget> Controle;
};

// Null in three cases: a null editor, an editor of another class, and a control already destroyed.
// Callers must test the result.
QWidget* ControleDe(tEditorCelula* e) {
    auto* d = dynamic_cast<EditorDeCelula*>(e);
    return d ? d->Controle.data() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
TEditGrid::TEditGrid(QWidget* Owner, std::unique_ptr<TEditGridDados> Dados)
    : QAbstractScrollArea(Owner), proprios_(Dados ? std::move(Dados) : std::make_unique<TEditGridDados>()),
      dados_(proprios_.get()) {
    // Here dados_ points at the object held by proprios_, so proprios_ has to be initialised
    // before it.
    inicia();
}

// The rules object stays the caller's, and proprios_ stays empty. It must outlive the grid, whose
// destructor still calls DefineVista on it.
TEditGrid::TEditGrid(QWidget* Owner, TEditGridDados& Dados) : QAbstractScrollArea(Owner), dados_(&Dados) { inicia(); }

// The view is registered before anything else is set in the rules. topRow_ and leftCol_ need their
// starting values before AtualizaBarras, which clamps them and copies them to the bars.
void TEditGrid::inicia() {
    dados_->DefineVista(this, this);
    dados_->Font = TFonte::DeQFont(font(), QColorParaCor(palette().color(QPalette::WindowText)));
    dados_->SetCorSelecao(palette().color(QPalette::Highlight));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(false);
    topRow_ = dados_->FixedRows();
    leftCol_ = dados_->FixedCols();
    AtualizaBarras();
}

// The filter goes first, so that the control being torn down no longer sends events to a
// half-destroyed grid. The rules then lose their view, because a rules object owned by the caller
// lives on and would otherwise call back into freed memory.
TEditGrid::~TEditGrid() {
    if (ativo_) ativo_->removeEventFilter(this);
    ativo_ = nullptr;
    dados_->DefineVista(nullptr, nullptr);
}

void TEditGrid::SetCells(int c, int r, const QString& t) {
    dados_->SetCells(c, r, t);
    viewport()->update();
}

bool TEditGrid::MoveCelula(int ACol, int ARow, bool Estende) { return dados_->MoveCelula(ACol, ARow, Estende); }

// ---- geometry -------------------------------------------------------------------------------------------------
int TEditGrid::MaiorTopo() const {
    // Walks up from the last row while whole rows still fit under the fixed ones. With a viewport
    // of 100, ten rows of 20, lines of 1 and one fixed row, 79 pixels are left: rows 9, 8 and 7
    // take 63, row 6 would make 84, so the answer is 7. The last row is counted even when it does
    // not fit by itself.
    const int gl = dados_->GridLineWidth();
    int disponivel = viewport()->height();
    for (int r = 0; r < dados_->FixedRows(); ++r) disponivel -= dados_->RowHeights(r) + gl;
    int topo = RowCount() - 1;
    int usado = dados_->RowHeights(topo) + gl;
    while (topo - 1 >= dados_->FixedRows() && usado + dados_->RowHeights(topo - 1) + gl <= disponivel) {
        --topo;
        usado += dados_->RowHeights(topo) + gl;
    }
    // When every row is fixed, the last index lies below FixedRows. The max keeps the bar's range
    // at zero instead of negative, and keeps the lower bound of std::clamp no greater than the
    // upper one.
    return std::max(topo, dados_->FixedRows());
}

// The same walk as MaiorTopo, over the columns from the last one leftwards.
int TEditGrid::MaiorEsquerda() const {
    const int gl = dados_->GridLineWidth();
    int disponivel = viewport()->width();
    for (int c = 0; c < dados_->FixedCols(); ++c) disponivel -= dados_->ColWidths(c) + gl;
    int esq = ColCount() - 1;
    int usado = dados_->ColWidths(esq) + gl;
    while (esq - 1 >= dados_->FixedCols() && usado + dados_->ColWidths(esq - 1) + gl <= disponivel) {
        --esq;
        usado += dados_->ColWidths(esq) + gl;
    }
    return std::max(esq, dados_->FixedCols());
}

// Brings the scroll position back into range after a change of size or of counts, then copies it
// to the bars. It asks for no repaint; the callers do that where one is needed.
void TEditGrid::AtualizaBarras() {
    const int maxTopo = MaiorTopo(), maxEsq = MaiorEsquerda();
    topRow_ = std::clamp(topRow_, dados_->FixedRows(), maxTopo);
    leftCol_ = std::clamp(leftCol_, dados_->FixedCols(), maxEsq);
    // A bar whose value changes makes the scroll area call scrollContentsBy, which would write
    // topRow_ and leftCol_ while they are being set here. With the signals blocked, the two bars
    // can be updated one after the other.
    const QSignalBlocker b1(verticalScrollBar()), b2(horizontalScrollBar());
    verticalScrollBar()->setRange(0, maxTopo - dados_->FixedRows());
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / std::max(1, dados_->DefaultRowHeight())));
    // The bars count from the first row that scrolls, not from row 0: with 2 fixed rows, a topRow_
    // of 5 is bar value 3. scrollContentsBy does the reverse sum.
    verticalScrollBar()->setValue(topRow_ - dados_->FixedRows());
    horizontalScrollBar()->setRange(0, maxEsq - dados_->FixedCols());
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setValue(leftCol_ - dados_->FixedCols());
}

// A row out of range is taken to the nearest valid one. The repaint is asked for here because
// AtualizaBarras keeps the bars silent.
void TEditGrid::SetTopRow(int r) {
    topRow_ = std::clamp(r, dados_->FixedRows(), MaiorTopo());
    AtualizaBarras();
    viewport()->update();
}

void TEditGrid::SetLeftCol(int c) {
    leftCol_ = std::clamp(c, dados_->FixedCols(), MaiorEsquerda());
    AtualizaBarras();
    viewport()->update();
}

// The pixel offsets are ignored: the position is read again from the bars, since scrolling goes by
// whole rows and columns. An open line edit is moved along with its cell, keeping the text typed
// so far.
void TEditGrid::scrollContentsBy(int, int) {
    topRow_ = dados_->FixedRows() + verticalScrollBar()->value();
    leftCol_ = dados_->FixedCols() + horizontalScrollBar()->value();
    if (ativo_) PosicionaEditor();
    viewport()->update();
}

void TEditGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // The furthest scroll position depends on the viewport's size: a taller viewport lowers the
    // largest top row, so topRow_ may have to come back.
    AtualizaBarras();
}

// Gives an empty rectangle for a cell outside the grid, scrolled away or starting past the
// viewport's edge. A cell only partly in view keeps its full size, and the grid line after it is
// not included.
QRect TEditGrid::CellRect(int ACol, int ARow) const {
    if (!dados_->DentroDaGrade(ACol, ARow)) return {};
    const int gl = dados_->GridLineWidth();
    // Adds up the fixed cells, then those from the first scrolled one to the target. With one
    // fixed row, rows of 20, lines of 1 and topRow_ at 5, row 7 is at 21 + 21 + 21 = 63. Reaching
    // limite ends the sum early, so a distant cell in a large grid costs no more than a screenful.
    auto posicao = [&](int alvo, int fixos, int primeiro, int limite, auto tamanho) -> int {
        int p = 0;
        for (int i = 0; i < fixos && i < alvo; ++i) p += tamanho(i) + gl;
        if (alvo < fixos) return p;
        // Scrolled out behind the fixed cells; -1 makes the caller return an empty rectangle.
        if (alvo < primeiro) return -1;
        for (int i = primeiro; i < alvo && p < limite; ++i) p += tamanho(i) + gl;
        return p;
    };
    const int x =
        posicao(ACol, dados_->FixedCols(), leftCol_, viewport()->width(), [&](int c) { return dados_->ColWidths(c); });
    const int y =
        posicao(ARow, dados_->FixedRows(), topRow_, viewport()->height(), [&](int r) { return dados_->RowHeights(r); });
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height()) return {};
    return QRect(x, y, dados_->ColWidths(ACol), dados_->RowHeights(ARow));
}

// The inverse of CellRect: it walks the fixed cells, then the scrolled ones, until the point falls
// inside. A grid line counts as part of the cell before it. Both indexes are written even when the
// result is false, and the one that found nothing is -1.
bool TEditGrid::MouseToCell(const QPoint& p, int& ACol, int& ARow) const {
    const int gl = dados_->GridLineWidth();
    auto procura = [&](int pos, int n, int fixos, int primeiro, auto tamanho) -> int {
        int x = 0;
        for (int i = 0; i < fixos; ++i) {
            if (pos < x + tamanho(i) + gl) return i;
            x += tamanho(i) + gl;
        }
        for (int i = primeiro; i < n; ++i) {
            if (pos < x + tamanho(i) + gl) return i;
            x += tamanho(i) + gl;
        }
        return -1;
    };
    ACol = procura(p.x(), ColCount(), dados_->FixedCols(), leftCol_, [&](int c) { return dados_->ColWidths(c); });
    ARow = procura(p.y(), RowCount(), dados_->FixedRows(), topRow_, [&](int r) { return dados_->RowHeights(r); });
    return ACol >= 0 && ARow >= 0;
}

void TEditGrid::MostraCelula(int ACol, int ARow) {
    // The first row (column) to show is the smallest that still keeps the cell whole in view; only the
    // visible rows are walked, whatever the size of the grid.
    const int gl = dados_->GridLineWidth();
    // A target before the current start becomes the start. Otherwise the walk goes back from the
    // target and stops at the current start, so a cell already whole in view scrolls nothing. With
    // 63 pixels free, rows costing 21 and a start of 5, target 9 gives 7 and target 6 gives 5.
    auto novoInicio = [&](int alvo, int inicio, int fixos, int espaco, auto tamanho) {
        for (int i = 0; i < fixos; ++i) espaco -= tamanho(i) + gl;
        if (alvo < inicio) return alvo;
        int t = alvo, usado = tamanho(alvo) + gl;
        while (t - 1 >= inicio && usado + tamanho(t - 1) + gl <= espaco) {
            --t;
            usado += tamanho(t) + gl;
        }
        return t;
    };
    // An index that is fixed or out of range leaves its own axis alone. MostraBloco relies on
    // this, passing -1 for the axis that must not move.
    if (ARow >= dados_->FixedRows() && ARow < RowCount())
        topRow_ = novoInicio(ARow, topRow_, dados_->FixedRows(), viewport()->height(),
                             [&](int r) { return dados_->RowHeights(r); });
    if (ACol >= dados_->FixedCols() && ACol < ColCount())
        leftCol_ = novoInicio(ACol, leftCol_, dados_->FixedCols(), viewport()->width(),
                              [&](int c) { return dados_->ColWidths(c); });
    AtualizaBarras();
}

// The last row that fits whole below the fixed ones. When not even topRow_ fits, topRow_ itself is
// returned, so the result is never before the first row shown.
int TEditGrid::UltimaLinhaVisivel() const {
    const int gl = dados_->GridLineWidth();
    int espaco = viewport()->height();
    for (int r = 0; r < dados_->FixedRows(); ++r) espaco -= dados_->RowHeights(r) + gl;
    int ultima = topRow_;
    for (int r = topRow_, usado = 0; r < RowCount(); ++r) {
        usado += dados_->RowHeights(r) + gl;
        if (usado > espaco) break;
        ultima = r;
    }
    return ultima;
}

// The column counterpart of UltimaLinhaVisivel, with leftCol_ as the answer when no column fits
// whole.
int TEditGrid::UltimaColunaVisivel() const {
    const int gl = dados_->GridLineWidth();
    int espaco = viewport()->width();
    for (int c = 0; c < dados_->FixedCols(); ++c) espaco -= dados_->ColWidths(c) + gl;
    int ultima = leftCol_;
    for (int c = leftCol_, usado = 0; c < ColCount(); ++c) {
        usado += dados_->ColWidths(c) + gl;
        if (usado > espaco) break;
        ultima = c;
    }
    return ultima;
}

// Each axis scrolls only when no part of the block is in view along it. With rows 8 to 15 showing,
// a block from row 3 to 20 overlaps them and the view stays put; a block from 30 to 40 brings row
// 30 into view.
void TEditGrid::MostraBloco(const TGridRect& Bloco) {
    if (Bloco.Left < 0 || Bloco.Top < 0) return; // no selection: nothing to show
    const bool linhasVistas = Bloco.Bottom >= topRow_ && Bloco.Top <= UltimaLinhaVisivel();
    const bool colunasVistas = Bloco.Right >= leftCol_ && Bloco.Left <= UltimaColunaVisivel();
    MostraCelula(colunasVistas ? -1 : Bloco.Left, linhasVistas ? -1 : Bloco.Top);
}

// ---- view of the rules ----------------------------------------------------------------------------------------
void TEditGrid::Repinta() {
    // While painting is suspended the request is dropped, not kept for later.
    if (!dados_->PinturaSuspensa()) viewport()->update();
}

// The area is not used: the whole viewport is repainted, which also redraws the highlight on the
// row and column headers.
void TEditGrid::RepintaArea(const TGridRect&) {
    if (!dados_->PinturaSuspensa()) viewport()->update();
}

void TEditGrid::GeometriaAlterada() {
    // Done even while painting is suspended, because topRow_ and leftCol_ must stay inside the new
    // counts and sizes for the other geometry methods.
    AtualizaBarras();
    if (!dados_->PinturaSuspensa()) viewport()->update();
}

// A move of the cursor must bring the whole current cell into view. Any other selection only needs
// some part of its block showing, so the view jumps less.
void TEditGrid::SelecaoAlterada(tOrigemDaSelecao Origem) {
    if (Origem == tOrigemDaSelecao::Cursor)
        MostraCelula(dados_->Col(), dados_->Row());
    else
        MostraBloco(dados_->Selection());
    if (!dados_->PinturaSuspensa()) viewport()->update();
}

// Measured against the viewport, the same device the cells are drawn on, so the widths agree with
// those computed while drawing.
int TEditGrid::LarguraLinha(const QFont& Fonte, const QString& Linha) {
    return QFontMetrics(Fonte, viewport()).horizontalAdvance(Linha);
}

int TEditGrid::PixelsPorPolegada() const { return std::max(1, logicalDpiX()); }

void TEditGrid::AtivaControle() { setFocus(); }

// ---- editors --------------------------------------------------------------------------------------------------
QWidget* TEditGrid::CriaControleEditor(tTipoEditor Tipo) {
    switch (Tipo) {
    case tTipoEditor::Lista: {
        auto* l = new QListWidget(viewport());
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        l->setLineWidth(1);
        return l;
    }
    case tTipoEditor::Logico: return new QCheckBox(viewport());
    case tTipoEditor::Texto: return new TEditTexto(viewport());
    case tTipoEditor::Inteiro: return new TEditInteiro(viewport());
    case tTipoEditor::Real: return new tEdit_Real(viewport());
    case tTipoEditor::Data: return new TEditData(viewport());
    }
    // A kind read from outside the known ones edits as text.
    return new TEditTexto(viewport());
}

// The control is born hidden, and PosicionaEditor relies on that to know that its text must still
// be filled in. A list also needs the filter on its viewport, since the mouse events of a scroll
// area arrive there and not at the list.
std::unique_ptr<tEditorCelula> TEditGrid::NovoEditor(tTipoEditor tipo, int) {
    QWidget* c = CriaControleEditor(tipo);
    c->hide();
    c->installEventFilter(this);
    if (auto* l = qobject_cast<QListWidget*>(c)) l->viewport()->installEventFilter(this);
    return std::make_unique<EditorDeCelula>(tipo, c);
}

// This and the four getters after it give null when the column has no editor, when the editor is
// of another kind, or when its control is not of the class asked for.
TEditTexto* TEditGrid::EditorTexto(int ACol) const {
    tEditorCelula* e = EditorDaColuna(ACol);
    return e && e->Tipo == tTipoEditor::Texto ? qobject_cast<TEditTexto*>(ControleDe(e)) : nullptr;
}

tEdit_Real* TEditGrid::EditorReal(int ACol) const {
    tEditorCelula* e = EditorDaColuna(ACol);
    return e && e->Tipo == tTipoEditor::Real ? qobject_cast<tEdit_Real*>(ControleDe(e)) : nullptr;
}

TEditData* TEditGrid::EditorData(int ACol) const {
    tEditorCelula* e = EditorDaColuna(ACol);
    return e && e->Tipo == tTipoEditor::Data ? qobject_cast<TEditData*>(ControleDe(e)) : nullptr;
}

QListWidget* TEditGrid::EditorLista(int ACol) const {
    tEditorCelula* e = EditorDaColuna(ACol);
    return e && e->Tipo == tTipoEditor::Lista ? qobject_cast<QListWidget*>(ControleDe(e)) : nullptr;
}

QCheckBox* TEditGrid::EditorLogico(int ACol) const {
    tEditorCelula* e = EditorDaColuna(ACol);
    return e && e->Tipo == tTipoEditor::Logico ? qobject_cast<QCheckBox*>(ControleDe(e)) : nullptr;
}

// A null Tecla opens the cell with its present text; a character starts a new one. Nothing happens
// when the grid is not editable, when an edit is already open or when the column has no editor.
// Logical cells have no edit phase: they toggle at once.
void TEditGrid::AbreEditor(QChar Tecla) {
    if (!Editavel() || ativo_) return;
    tEditorCelula* e = EditorDaColuna(Col());
    if (!e) return;
    if (e->Tipo == tTipoEditor::Logico) {
        dados_->AlternaLogico(Col(), Row());
        return;
    }
    QWidget* c = ControleDe(e);
    if (!c) return;
    tecla_ = Tecla;
    cancelado_ = false;
    // The edited cell is remembered apart from the current one, so the value is stored where the
    // edit began even if the current cell changes in the meantime.
    colEditada_ = Col();
    rowEditada_ = Row();
    textoAoAbrir_ = dados_->Cells(colEditada_, rowEditada_);
    // Scrolling comes before the placing, because CellRect gives an empty rectangle for a cell out
    // of view.
    MostraCelula(colEditada_, rowEditada_);
    // Set before PosicionaEditor, which works on ativo_ and returns at once when it is null.
    ativo_ = c;
    if (auto* l = qobject_cast<QListWidget*>(c))
        PosicionaLista(l);
    else
        PosicionaEditor();
    c->setEnabled(true);
    // Shown only after being placed and filled: PosicionaEditor writes the text of a hidden
    // control only.
    c->show();
    c->raise();
    c->setFocus();
    // The caret goes after the key that opened the edit, so the next key typed continues it.
    if (auto* le = qobject_cast<QLineEdit*>(c)) le->setCursorPosition(le->text().size());
    viewport()->update();
}

// Serves both the opening of an edit and the scrolling during it. Only line edits are handled;
// PosicionaLista places the lists.
void TEditGrid::PosicionaEditor() {
    auto* le = qobject_cast<QLineEdit*>(ativo_.data());
    if (!le) return;
    const QRect r = CellRect(colEditada_, rowEditada_);
    // A low row must not cut the text: with a font 17 pixels high the edit is at least 25 high,
    // even over a row of 16.
    const int alturaMinima = QFontMetrics(le->font()).height() + 8;
    le->setGeometry(r.left() + 1, r.top(), r.width() + 1, std::max(r.height(), alturaMinima));
    // Only at the opening is the control still hidden. On a scroll it is visible, and writing the
    // cell's text again would wipe out what the user has typed.
    if (!le->isVisible()) {
        const tEditorCelula* e = EditorDaColuna(colEditada_);
        const QString celula = dados_->Cells(colEditada_, rowEditada_);
        QChar k = tecla_;
        QString texto = celula;
        switch (e->Tipo) {
        case tTipoEditor::Texto:
            if (!k.isNull()) texto = QString(k);
            break;
        case tTipoEditor::Inteiro:
            // A key that cannot begin an integer still opens the editor, but with the cell's text
            // kept.
            if (k == '+' || k == '-' || k.isDigit()) texto = QString(k);
            break;
        case tTipoEditor::Real:
            // A point as the first key opens the edit as a decimal comma. A digit, a sign or a
            // comma replaces the cell's text; with another key the text stays.
            if (k == '.') k = QLatin1Char(',');
            if (k.isDigit() || k == '+' || k == ',' || k == '-') texto = QString(k);
            break;
        case tTipoEditor::Data:
            // The usual date separators all become a slash. The range tested next runs from the
            // slash to 9, which are neighbours in the character table, so it covers the slash and
            // the ten digits.
            if (k == '-' || k == '.' || k == '\\') k = QLatin1Char('/');
            if ((k >= QLatin1Char('/') && k <= QLatin1Char('9')) || k.isLetter()) texto = QString(k);
            break;
        default: break;
        }
        le->setText(texto);
    }
}

// Fills the list and places it over the cell, leaving it hidden for AbreEditor to show. The items
// are read again at each opening.
void TEditGrid::PosicionaLista(QListWidget* lista) {
    const tEditorCelula* e = EditorDaColuna(colEditada_);
    lista->move(-10000, -10000);
    lista->clear();
    lista->addItems(e->Itens);
    QPalette pal = lista->palette();
    pal.setColor(QPalette::Base, dados_->Color);
    lista->setPalette(pal);
    const QString celula = dados_->Cells(colEditada_, rowEditada_);
    // Starts with no current item, so a cell whose text is not an option selects none. The loop
    // does not stop at a match: of two equal items, the later one becomes current.
    lista->setCurrentRow(-1);
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text() == celula) lista->setCurrentRow(i);
    const QRect r = CellRect(colEditada_, rowEditada_);
    int maisLarga = 0;
    const QFontMetrics fm(lista->font());
    for (const QString& item : e->Itens) maisLarga = std::max(maisLarga, fm.horizontalAdvance(item));
    // At least as wide as the cell, and wider when an item needs it: a cell of 60 with a widest
    // item of 80 gives 92.
    const int largura = std::max(r.width(), maisLarga + 12);
    // An empty list has no hint for row 0, and the font's height stands in for it.
    const int alturaItem = std::max(1, lista->sizeHintForRow(0) > 0 ? lista->sizeHintForRow(0) : fm.height());
    const int n = lista->count();
    // Up to seven items the list is as tall as they need; beyond that it has room for eight and
    // scrolls. With items of 16 pixels, 3 of them give 58 and 20 of them give 138.
    const int altura = n > 7 ? 8 * alturaItem + 10 : n * alturaItem + 10;
    // As a child of the viewport the list would be cut at the grid's edge, so it becomes a child
    // of the window. A grid that is itself the window keeps the list in its viewport.
    QWidget* destino = window() != this ? window() : viewport();
    QPoint p = viewport()->mapTo(destino, r.topLeft());
    if (destino == viewport()) p = r.topLeft();
    // Changing the parent hides the widget, so AbreEditor has to call show after this. From here
    // on the new parent may also destroy the list, which the QPointer in EditorDeCelula allows
    // for.
    lista->setParent(destino);
    lista->installEventFilter(this);
    // When the list would pass the bottom of its parent, it grows upwards with its last pixel on
    // the cell's last one. For a cell from 300 to 319 and a height of 138, y is 182 and the list
    // covers 182 to 319.
    if (p.y() + altura > destino->height()) p.setY(viewport()->mapTo(destino, r.bottomLeft()).y() + 1 - altura);
    lista->setGeometry(p.x(), p.y(), largura, altura);
    // The search is emptied before the opening key is looked up, so letters typed in an earlier
    // list do not join this one.
    procuraNaLista_.clear();
    procuraSemItem_ = false;
    if (!tecla_.isNull()) ProcuraNaLista(*lista, QString(tecla_));
}

void TEditGrid::ProcuraNaLista(QListWidget& lista, const QString& Teclas) {
    // The letters typed in a row are one search, as in a list box: each one read alone picked the item of its own
    // first letter, so "Baixo" typed whole ended on "Alto" for its "a".
    if (!ultimaTeclaNaLista_.isValid() || ultimaTeclaNaLista_.elapsed() > QApplication::keyboardInputInterval())
        procuraNaLista_.clear();
    // Restarted at each key, so the interval runs from the last letter and not from the first: a
    // long word typed steadily stays one search.
    ultimaTeclaNaLista_.start();
    procuraNaLista_ += Teclas;
    procuraSemItem_ = false;
    // Looks from the top each time and takes the first item that begins with all the letters so
    // far. The same letter pressed twice quickly looks for that pair and does not step to the next
    // item. After a miss the letters stay in the search, so those that follow miss too until the
    // user pauses.
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->text().startsWith(procuraNaLista_, Qt::CaseInsensitive)) {
            lista.setCurrentRow(i);
            return;
        }
    // A word that is no option ("Xadrez" on a list of Baixo, Médio, Alto) leaves the list where it was, and says so.
    procuraSemItem_ = true;
    QApplication::beep();
}

// Stores the control's value in the cell where the edit began. It writes nothing after a cancel,
// nor when the column no longer has an editor.
void TEditGrid::GravaEditor() {
    if (!ativo_ || cancelado_) return;
    const tEditorCelula* e = EditorDaColuna(colEditada_);
    if (!e) return;
    if (auto* l = qobject_cast<QListWidget*>(ativo_.data())) {
        QListWidgetItem* item = l->currentItem();
        // A current item alone is not a choice: without a selected one the cell keeps its text.
        // The filter selects the current item before Enter reaches this point.
        if (!item || !item->isSelected()) {
            l->clearSelection();
            return;
        }
        dados_->GravaCelulaEditada(colEditada_, rowEditada_, item->text());
        return;
    }
    QString texto;
    // AsString is not virtual, so each control is cast to its own class. Called through TEditBase
    // it would give the raw text, without the cut to 255 characters or the date's formatting. The
    // plain QLineEdit test has to stay last, because it matches all these edits.
    if (auto* t = qobject_cast<TEditTexto*>(ativo_.data()))
        texto = t->AsString();
    else if (auto* i = qobject_cast<TEditInteiro*>(ativo_.data()))
        texto = i->AsString();
    else if (auto* d = qobject_cast<TEditData*>(ativo_.data()))
        texto = d->AsString();
    else if (auto* r = qobject_cast<tEdit_Real*>(ativo_.data())) {
        // The edit's own number, rounded to the column's decimals: the cell holds the value shown, never the keys
        // read again by another rule ("1.234,56" is not 1,23). The keys stand as typed where the cells' reading
        // gives them that value ("1.234,56", "10,000"); otherwise (a point typed as the decimal one, digits beyond
        // the decimals) the value is written as the column writes it, less the zeros its drawing adds. A text that
        // is no number leaves the cell as it was, with a beep; an edit left empty (or with a sign alone) empties it.
        long double v = 0, antes = 0, lido = 0;
        // A cell holding 1,23456 in a column of two decimals shows why antes is rounded: the edit
        // gives v as 1,23, antes rounds to 1,23 too, and the cell keeps its fuller number.
        if (r->LeValor(v)) {
            // The value the cell held, typed again or left as it was, is no change (its text stays as written).
            if (LeNumeroDigitado(dados_->Cells(colEditada_, rowEditada_), antes) &&
                ArredondaParaCasas(antes, r->CasasDecimais()) == v)
                return;
            texto = TextoDoNumeroDigitado(r->text());
            if (!LeNumeroComMilhar(texto, lido) || lido != v) {
                texto = RealParaTexto(r->PontosDeMilhar(), r->CasasDecimais(), v);
                // Zeros are cut only when there is a separator, otherwise 100 would become 1. With
                // ten decimals, 1,5000000000 becomes 1,5, and 2,0000000000 loses its zeros and
                // then the bare comma, leaving 2.
                if (texto.contains(SeparadorDecimal())) {
                    while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
                    if (texto.endsWith(SeparadorDecimal())) texto.chop(1);
                }
            }
        } else if (!TextoDoNumeroDigitado(r->text()).isEmpty()) {
            // The user hears that the text was no number; the edit still closes, with the cell
            // unchanged.
            Servicos().Bipe();
            return;
        }
    } else if (auto* le = qobject_cast<QLineEdit*>(ativo_.data()))
        texto = le->text(); // a control of a derived grid
    else
        return;
    dados_->GravaCelulaEditada(colEditada_, rowEditada_, texto);
}

// The single way out of an edit, for storing and cancelling alike. With no edit open it does
// nothing, so callers need not check first.
void TEditGrid::FinalizaEdicao() {
    if (!ativo_ || finalizando_) return;
    // Storing and the handler below may move the focus, and the focus-out event would bring the
    // filter back here. The flag stops that second pass.
    finalizando_ = true;
    GravaEditor();
    // Compared after the storing and before the handler, so it tells whether the edit itself left
    // the cell's text as it was at the opening.
    edicaoSemMudanca_ = !cancelado_ && !mudouAoAbrir_ && dados_->Cells(colEditada_, rowEditada_) == textoAoAbrir_;
    mudouAoAbrir_ = false;
    if (!cancelado_) {
        // The used area grows to the edited cell even when its text did not change; a cancelled
        // edit leaves it alone.
        if (rowEditada_ > dados_->UltimaLinhaUsada()) dados_->DefineUltimaLinhaUsada(rowEditada_);
        if (colEditada_ > dados_->UltimaColunaUsada()) dados_->DefineUltimaColunaUsada(colEditada_);
        if (dados_->AoSairDaEdit) dados_->AoSairDaEdit(this);
        dados_->RedesenhaColuna(0);
    }
    // ativo_ is cleared before the hide, because hiding a focused control sends it a focus-out
    // event, which must no longer be taken for that of an open edit. The local pointer keeps hold
    // of the control meanwhile.
    QPointer<QWidget> c = ativo_;
    ativo_ = nullptr;
    if (c) c->hide();
    finalizando_ = false;
    setFocus();
    viewport()->update();
}

void TEditGrid::EncerraEdicao() { FinalizaEdicao(); }

void TEditGrid::CancelaEdicao() {
    if (!ativo_) return;
    // GravaEditor checks this flag and returns at once, so the cell keeps its text while the rest
    // of the closing runs as usual. AbreEditor clears it for the next edit.
    cancelado_ = true;
    FinalizaEdicao();
}

// Receives the events of the column editors before they do. Returning true keeps an event from the
// control; returning false lets the control handle it.
bool TEditGrid::eventFilter(QObject* o, QEvent* e) {
    QWidget* alvo = ativo_.data();
    auto* lista = qobject_cast<QListWidget*>(alvo);
    // A list's events come either from the list or from its viewport. Those of an editor that is
    // not open go on untouched.
    const bool doAtivo = alvo && (o == alvo || (lista && o == lista->viewport()));
    if (!doAtivo) return QAbstractScrollArea::eventFilter(o, e);
    // Qt asks this question before it tries a shortcut. Accepting it makes the key arrive as an
    // ordinary KeyPress, which is handled below.
    if (e->type() == QEvent::ShortcutOverride) {
        // The keys that end a cell's edit belong to the editor, not to a shortcut of the window: a window whose
        // Enter confirms it would take the key, end the edit where it was and leave the cursor there, so that the
        // next value typed overwrote this one.
        if (TeclaDoEditor(*static_cast<QKeyEvent*>(e), lista != nullptr)) {
            e->accept();
            return true;
        }
        return QAbstractScrollArea::eventFilter(o, e);
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int key = k->key();
        if (key == Qt::Key_Escape) {
            cancelado_ = true;
            FinalizaEdicao();
            return true;
        }
        const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        if (tab && TeclaDoEditor(*k, lista != nullptr)) {
            // Left to the editor, the key would take the focus away and the grid would take it back on the
            // same cell, where the next number typed overwrites this one.
            const bool adiante = key == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
            // The edit is closed before the move, so the value is stored before the current cell
            // changes.
            FinalizaEdicao();
            // At the grid's last or first cell the focus leaves it. The base version is called by
            // name because the grid's own override would try MoveComTab again.
            if (!MoveComTab(adiante)) QAbstractScrollArea::focusNextPrevChild(adiante);
            return true;
        }
        // Printable keys go to the grid's own search, which takes a run of letters as one word.
        // With Ctrl or Alt they are commands and stay with the list.
        if (lista && !k->text().isEmpty() && k->text().at(0).isPrint() &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            ProcuraNaLista(*lista, k->text());
            return true;
        }
        // At the end of the text, with nothing selected, the right arrow closes the edit and moves
        // on to the next cell; elsewhere it moves the caret. The keypad flag is ignored, while
        // Shift, Ctrl or Alt leave the key to the editor.
        if (key == Qt::Key_Right && setaSaiDaCelula_ && !(k->modifiers() & ~Qt::KeypadModifier)) {
            auto* linha = qobject_cast<QLineEdit*>(alvo);
            if (linha && !linha->hasSelectedText() && linha->cursorPosition() == linha->text().size()) {
                FinalizaEdicao();
                setFocus();
                KeyDown(key, k->modifiers());
                return true;
            }
        }
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // A list opened on an empty cell shows its first item as the current one without selecting it: Enter
        // takes the item shown, as it takes one moved to with the arrows; not after letters that found no item,
        // which would store an option the user never chose in place of the word typed.
        if (enter && lista && lista->currentItem() && !procuraSemItem_) lista->currentItem()->setSelected(true);
        // The edit is closed first and the same key is then given to KeyDown, so Enter and the
        // vertical arrows move as they do with no editor open. The item of a list has to be
        // selected by now, since GravaEditor stores nothing without a selection.
        if (TeclaDoEditor(*k, lista != nullptr)) {
            FinalizaEdicao();
            setFocus();
            KeyDown(key, k->modifiers());
            return true;
        }
        return false;
    }
    // The first press of the double click has already picked the item, so closing the edit stores
    // it.
    if (e->type() == QEvent::MouseButtonDblClick && lista) {
        FinalizaEdicao();
        return true;
    }
    // Losing the focus stores the edit, except when a popup such as the context menu opens or
    // another window becomes active: the user then comes back to the edit still open.
    if (e->type() == QEvent::FocusOut && o == alvo && !finalizando_) {
        auto* f = static_cast<QFocusEvent*>(e);
        if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason) FinalizaEdicao();
    }
    return QAbstractScrollArea::eventFilter(o, e);
}

// ---- keyboard and mouse ---------------------------------------------------------------------------------------
bool TEditGrid::TeclaDoEditor(const QKeyEvent& k, bool Lista) const {
    switch (k.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    case Qt::Key_Up:
    case Qt::Key_Down: return !Lista;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return tabEntreCelulas_ && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    default: return false;
    }
}

// Moves one cell and wraps at the end of a row. With one fixed column and four in all, Tab on
// column 3 of row 2 goes to column 1 of row 3, and Shift+Tab goes back. False at the last cell
// forwards, or at the first one backwards, tells the caller to let the focus leave the grid.
bool TEditGrid::MoveComTab(bool Adiante) {
    const int fc = dados_->FixedCols(), fr = dados_->FixedRows();
    const int c = Col(), r = Row();
    if (Adiante) {
        if (c < ColCount() - 1) {
            MoveCelula(c + 1, r);
            return true;
        }
        if (r < RowCount() - 1) {
            MoveCelula(fc, r + 1);
            return true;
        }
        return false;
    }
    if (c > fc) {
        MoveCelula(c - 1, r);
        return true;
    }
    if (r > fr) {
        MoveCelula(ColCount() - 1, r - 1);
        return true;
    }
    return false;
}

bool TEditGrid::focusNextPrevChild(bool Adiante) {
    // Applies only while the grid itself has the focus; Tab pressed in an open editor is handled
    // by eventFilter.
    if (tabEntreCelulas_ && hasFocus() && MoveComTab(Adiante)) return true;
    return QAbstractScrollArea::focusNextPrevChild(Adiante);
}

// Also called by eventFilter for the keys that close an edit, so a move works the same from a cell
// and from its editor. True means the key was used; false lets keyPressEvent try it as a
// character.
bool TEditGrid::KeyDown(int Key, Qt::KeyboardModifiers Shift) {
    // The keypad flag is dropped, otherwise the exact comparisons with Ctrl below would fail for
    // keypad keys.
    const Qt::KeyboardModifiers mods = Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = mods & Qt::ControlModifier;
    const int fc = dados_->FixedCols(), fr = dados_->FixedRows();
    const int c = Col(), r = Row();
    if (Key == Qt::Key_F2 && !ativo_) {
        AbreEditor(QChar());
        return true;
    }
    int k = Key;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        switch (DirecaoAvanco()) {
        case dAvancoHorizontal:
            if (ctrl) {
                EncerraEdicao();
                // in the last row there is no next row: the current cell stays
                if (!EhUltimaLinha(r)) MoveCelula(fc, r + 1);
                return true;
            }
            // From the last column Enter goes to the first free column of the next row; in the
            // bottom right cell it stays, but the key still counts as used.
            if (EhUltimaColuna(c)) {
                if (!EhUltimaLinha(r)) MoveCelula(fc, r + 1);
                return true;
            }
            // Enter becomes an arrow and goes on to the common moves below, so with Shift held it
            // extends the selection as that arrow would.
            k = Qt::Key_Right;
            break;
        case dAvancoVertical:
            if (ctrl) {
                EncerraEdicao();
                if (!EhUltimaColuna(c)) MoveCelula(c + 1, fr);
                return true;
            }
            if (EhUltimaLinha(r)) {
                if (!EhUltimaColuna(c)) MoveCelula(c + 1, fr);
                return true;
            }
            k = Qt::Key_Down;
            break;
        // The key counts as not used. KeyPress then drops its character too, since that is a
        // control code.
        case dSemAvanco: return false;
        }
    }
    // The comparison is exact: Ctrl+Shift+Up does not jump to the first row but falls to the
    // switch, where it extends the selection by one row.
    if (mods == Qt::ControlModifier && k == Qt::Key_Up) {
        MoveCelula(c, fr);
        return true;
    }
    if (mods == Qt::ControlModifier && k == Qt::Key_Down) {
        MoveCelula(c, RowCount() - 1);
        return true;
    }
    // the string grid's own moves
    const bool estende = mods & Qt::ShiftModifier;
    // The rows of a page, less the fixed ones: a viewport of 210 with rows of 20 and one fixed row
    // gives 210 / 21 - 1 = 9. It is at least 1, so the page keys still move in a very low grid.
    const int pagina = std::max(1, viewport()->height() / std::max(1, dados_->DefaultRowHeight() + 1) - fr);
    switch (k) {
    // Each target is held inside the free cells. At an edge the move is asked for on the same
    // cell, and without Shift the call carries no extension.
    case Qt::Key_Left: MoveCelula(std::max(fc, c - 1), r, estende); return true;
    case Qt::Key_Right: MoveCelula(std::min(ColCount() - 1, c + 1), r, estende); return true;
    case Qt::Key_Up: MoveCelula(c, std::max(fr, r - 1), estende); return true;
    case Qt::Key_Down: MoveCelula(c, std::min(RowCount() - 1, r + 1), estende); return true;
    case Qt::Key_PageUp: MoveCelula(c, std::max(fr, r - pagina), estende); return true;
    case Qt::Key_PageDown: MoveCelula(c, std::min(RowCount() - 1, r + pagina), estende); return true;
    case Qt::Key_Home: MoveCelula(fc, ctrl ? fr : r, estende); return true;
    case Qt::Key_End: MoveCelula(ColCount() - 1, ctrl ? RowCount() - 1 : r, estende); return true;
    case Qt::Key_Insert: return true;
    default: return false;
    }
}

void TEditGrid::KeyPress(QChar Key) {
    // Control codes such as those of Enter, Tab and Esc open no editor.
    if (Key.unicode() < 32 || ativo_) return;
    AbreEditor(Key);
}

void TEditGrid::keyPressEvent(QKeyEvent* e) {
    // Movement keys come first. Only a key that gives exactly one character, without Ctrl, can
    // then open an editor, and that character becomes its first one.
    if (KeyDown(e->key(), e->modifiers())) return;
    const QString t = e->text();
    if (t.size() == 1 && !(e->modifiers() & Qt::ControlModifier)) KeyPress(t[0]);
}

void TEditGrid::mousePressEvent(QMouseEvent* e) {
    // The open edit is stored before the click is looked up, so the cell under the pointer is
    // found with the geometry that holds after the edit.
    EncerraEdicao();
    int c, r;
    if (!MouseToCell(e->position().toPoint(), c, r)) return;
    tEditorCelula* ed = EditorDaColuna(c);
    // A press on the tick box toggles the value and then goes on to select the cell like any other
    // press. The box comes from the same method that draws it.
    if (r >= dados_->FixedRows() && ed && ed->Tipo == tTipoEditor::Logico && Editavel()) {
        const QRect q = RetanguloCaixaLogica(c, r, CellRect(c, r));
        const int direita = q.left() + q.width();
        const int x = e->position().toPoint().x();
        if (x > direita - 4 - (q.height() + 1) && x <= direita - 4) dados_->AlternaLogico(c, r);
    }
    if (c >= dados_->FixedCols() && r >= dados_->FixedRows()) {
        // A right-click inside the block keeps it: the menu it opens acts on the whole block.
        const TGridRect s = dados_->Selection();
        if (e->button() == Qt::RightButton && c >= s.Left && c <= s.Right && r >= s.Top && r <= s.Bottom) return;
        // With Shift the block grows to the pressed cell instead of starting again there.
        MoveCelula(c, r, e->modifiers() & Qt::ShiftModifier);
        arrastando_ = e->button() == Qt::LeftButton;
    }
}

void TEditGrid::mouseMoveEvent(QMouseEvent* e) {
    // The button is tested as well as the flag, since the flag alone does not say that the button
    // is still down.
    if (!arrastando_ || !(e->buttons() & Qt::LeftButton)) return;
    int c, r;
    // Over the fixed cells or past the last cell the block keeps its last extent.
    if (MouseToCell(e->position().toPoint(), c, r) && c >= dados_->FixedCols() && r >= dados_->FixedRows())
        MoveCelula(c, r, true);
}

void TEditGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    int c, r;
    if (!MouseToCell(e->position().toPoint(), c, r)) return;
    tEditorCelula* ed = EditorDaColuna(c);
    // In a logical cell the double click toggles the value wherever it falls, not only on the box,
    // and opens no editor.
    if (r >= dados_->FixedRows() && ed && ed->Tipo == tTipoEditor::Logico) {
        if (Editavel()) dados_->AlternaLogico(c, r);
        return;
    }
    if (c >= dados_->FixedCols() && r >= dados_->FixedRows()) {
        MoveCelula(c, r);
        AbreEditor(QChar());
    }
}

// ---- drawing --------------------------------------------------------------------------------------------------
QColor TEditGrid::CorDaLinha(QColor cor, int ARow) const {
    // The stripes go by the row's index in the grid, so they move with their rows when it scrolls.
    // A contrast of 100 turns them off.
    if (ARow % 2 == 1 && dados_->ContrasteZebrado() != 100)
        return CorParaQColor(AjustaLuminosidade(QColorParaCor(cor), dados_->ContrasteZebrado()));
    return cor;
}

void TEditGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    Paint(p);
}

void TEditGrid::Paint(QPainter& p) {
    // Skipped while a row operation is running, while painting is suspended, and when a handler
    // called from the drawing asks for a paint inside this one.
    if (dados_->OperacaoLinha() || pintando_ || dados_->PinturaSuspensa()) return;
    // A paint that raises leaves the grid able to paint again.
    const auto pintando = Troca(pintando_, true);
    const auto canvas = Troca(canvas_, &p);
    const int gl = dados_->GridLineWidth();
    const int vw = viewport()->width(), vh = viewport()->height();
    std::vector<std::pair<int, int>> colunas, linhas; // index, position
    int x = 0;
    for (int c = 0; c < ColCount() && x < vw; ++c) {
        // Jumps from the fixed columns to the first scrolled one: with one fixed column and
        // leftCol_ at 4, the columns gathered are 0, 4, 5 and so on. The next test is needed
        // because leftCol_ may equal ColCount() when all columns are fixed. The rows below follow
        // the same pattern.
        if (c >= dados_->FixedCols() && c < leftCol_) c = leftCol_;
        if (c >= ColCount()) break;
        colunas.emplace_back(c, x);
        x += dados_->ColWidths(c) + gl;
    }
    int y = 0;
    for (int r = 0; r < RowCount() && y < vh; ++r) {
        if (r >= dados_->FixedRows() && r < topRow_) r = topRow_;
        if (r >= RowCount()) break;
        linhas.emplace_back(r, y);
        y += dados_->RowHeights(r) + gl;
    }
    const int direita = x, base = y;
    // This grey remains visible between the cells as the grid lines: each cell fills only its own
    // rectangle, and the next one starts a line's width further on.
    p.fillRect(0, 0, std::min(direita, vw), std::min(base, vh), QColor(192, 192, 192));
    for (auto [r, yr] : linhas)
        for (auto [c, xc] : colunas) {
            const QRect rect(xc, yr, dados_->ColWidths(c), dados_->RowHeights(r));
            TGridDrawState st = 0;
            if (c < dados_->FixedCols() || r < dados_->FixedRows())
                st |= gdFixed;
            else if (dados_->Selecionada(c, r))
                st |= gdSelected;
            // Added on top of the fixed or selected state, so the current cell may carry both
            // flags.
            if (c == Col() && r == Row()) st |= gdFocused;
            DrawCell(p, c, r, rect, st);
        }
    // the drop shadow where the cells end before the control does
    if (direita < vw) {
        p.fillRect(QRect(QPoint(direita, 0), QPoint(vw - 1, std::min(base, vh) - 1)), dados_->CorFundo());
        p.fillRect(QRect(direita, 6, 6, std::max(0, std::min(base, vh) - 6)), dados_->CorSombra());
    }
    if (base < vh) {
        p.fillRect(QRect(0, base, vw, vh - base), dados_->CorFundo());
        p.fillRect(QRect(6, base, std::max(0, std::min(direita, vw) + 6 - 6), 6), dados_->CorSombra());
    }
    // Drawn last, as the cells would otherwise paint over the raised edges.
    DesenhaRealce(p);
}

// Gives a raised look to the title of the current column and to the header of the current row,
// with light edges above and at the left and dark ones below and at the right.
void TEditGrid::DesenhaRealce(QPainter& p) {
    auto realca = [&](const QRect& q, int largura) {
        // CellRect is null when the current row or column is scrolled out of view, and no header
        // is raised then.
        if (q.isNull()) return;
        // Right and bottom are summed from the size because the QRect methods of those names give
        // one pixel less.
        const int left = q.left(), top = q.top(), right = q.left() + q.width(), bottom = q.top() + q.height();
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(right - 1, top + 1, left + 1, top + 1);
        p.drawLine(left + 1, top + 1, left + 1, bottom - 1);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
        if (largura + left < viewport()->width() - 20) p.drawLine(right - 1, bottom - 1, right - 1, top + 1);
    };
    if (Col() >= dados_->FixedCols() && dados_->FixedRows() > 0) realca(CellRect(Col(), 0), dados_->ColWidths(Col()));
    if (Row() >= dados_->FixedRows() && dados_->FixedCols() > 0) realca(CellRect(0, Row()), dados_->ColWidths(0));
}

std::vector<int> TEditGrid::LinhasDoTitulo(int Topo, int Altura, int n) {
    std::vector<int> ys;
    // Divides the height into one part more than there are lines and starts half a part down. A
    // height of 40 with one line puts its top at 10; with three lines the tops are 5, 15 and 25.
    // The caller's split gives at least one line.
    const int a = Altura / (n + 1);
    for (int k = 1; k <= n; ++k) ys.push_back(Topo + a / 2 + a * (k - 1));
    return ys;
}

void TEditGrid::DrawCell(QPainter& p, int ACol, int ARow, const QRect& Rect, TGridDrawState State) {
    // The order of these tests matters: the top left cell counts as a title when there is no fixed
    // column, and as a plain corner otherwise. Fixed cells at the left of the data rows are drawn
    // like data.
    if (ARow < dados_->FixedRows() && ACol >= dados_->FixedCols()) {
        DesenhaTituloColuna(p, ACol, ARow, Rect);
    } else if (ACol == 0 && ARow == 0) {
        p.fillRect(Rect, dados_->FixedColor);
    } else if (ativo_ && ACol == colEditada_ && ARow == rowEditada_) {
        // The cell being edited gets only its background, so its old text does not show around the
        // control.
        p.fillRect(Rect, CorDaLinha(dados_->Color, ARow));
    } else {
        DesenhaCelula(p, ACol, ARow, State, Rect);
    }
    // Called for every cell after its own drawing, so what the handler paints stays on top.
    if (onDrawCell_) onDrawCell_(this, ACol, ARow, Rect, State);
}

void TEditGrid::DesenhaTituloColuna(QPainter& p, int ACol, int ARow, const QRect& Rect) {
    const TDataFormat* f = dados_->FormatoExistente(ACol);
    TFonte titulo = f ? f->FonteTitulo : dados_->Font;
    titulo.Estilo |= fsBold;
    const QFont fonte = titulo.ParaQFont();
    p.setFont(fonte);
    p.setPen(CorParaQColor(titulo.Cor));
    p.fillRect(Rect, dados_->FixedColor);
    // A carriage return separates the lines of a title. The line feed is removed below, so a title
    // written with both breaks only once.
    const QStringList linhas = dados_->Cells(ACol, ARow).left(255).split(QLatin1Char('\r'));
    const QFontMetrics fm(fonte, viewport());
    const std::vector<int> ys = LinhasDoTitulo(Rect.top(), Rect.height(), static_cast<int>(linhas.size()));
    // A line wider than its column stays inside it, ended by an ellipsis: centred, it ran over both neighbours,
    // and the one painted before it kept the stray letters.
    p.save();
    p.setClipRect(Rect);
    for (int k = 0; k < linhas.size(); ++k) {
        QString linha = QString(linhas[k]).remove(QLatin1Char('\n'));
        // Centred in the column: a text of 60 in a column of 100 starts 20 pixels in.
        int x = Rect.left() + (dados_->ColWidths(ACol) - fm.horizontalAdvance(linha)) / 2;
        if (fm.horizontalAdvance(linha) > Rect.width()) {
            linha = fm.elidedText(linha, Qt::ElideRight, std::max(0, Rect.width() - 4));
            x = Rect.left() + 2;
        }
        p.drawText(x, ys[k] + fm.ascent(), linha);
    }
    p.restore();
}

QString TEditGrid::TextoDesenhado(int ACol, int ARow) const {
    const QString celula = dados_->Cells(ACol, ARow);
    if (dados_->ValoresNumericos())
        return celula.isEmpty() ? QString() : grade::TextoGeral(dados_->ValorCelula(ACol, ARow));
    const TDataFormat* f = dados_->FormatoExistente(ACol);
    // The top bit of the kind is masked off before the comparison. A column without a format
    // counts as kind 0, and its text is returned as it stands.
    const int tipo = f ? (f->TipoDado & 0x7F) : 0;
    if (tipo != 6 && tipo != 7) return celula;
    // The column's editor is used here as a formatter, even if it was never opened, so the cell
    // shows the decimals and thousands points that the edit would show.
    const tEdit_Real* e = EditorReal(ACol);
    // an empty cell stays empty rather than showing a zero
    if (!e || celula.trimmed().isEmpty()) return celula;
    return e->TextoDoValor(TextoParaReal(celula));
}

// Used for both drawing and clicking, which keeps the sensitive area tied to the box drawn. The
// box is a square as high as the font.
QRect TEditGrid::RetanguloCaixaLogica(int ACol, int ARow, const QRect& Celula) {
    const TDataFormat* f = dados_->FormatoExistente(ACol);
    const QFont fonte = (f ? f->FonteDados : dados_->Font).ParaQFont();
    const QFontMetrics fm(fonte, viewport());
    const tEditorCelula* e = EditorDaColuna(ACol);
    const QString rotulo = TEditGridDados::TextoDoLogico(e ? e->Legenda : QString(), dados_->Cells(ACol, ARow));
    const int h = fm.height();
    // Room for the box, its label and 12 pixels of margins. With a font of 16 and a label of 40
    // that is 68; in a cell of 100 the box starts 4 pixels in for alignment 0, 33 for alignment 1
    // and 16 for the others. When the whole does not fit, it starts at the cell's left edge.
    const int w = fm.horizontalAdvance(rotulo) + h + 12;
    const int largura = Celula.width(), altura = Celula.height();
    const int al = f ? f->Alinhamento : 0;
    int left = Celula.left();
    if (w < largura + 1) {
        if (al == 0)
            left = Celula.left() + 4;
        else if (al == 1)
            left = Celula.left() + (largura + 1 - w);
        else
            left = Celula.left() + (largura + 1 - w) / 2;
    }
    const int top = h < altura + 1 ? Celula.top() + (altura - h) / 2 : Celula.top();
    return QRect(left, top, h, h);
}

void TEditGrid::DesenhaCelula(QPainter& p, int ACol, int ARow, TGridDrawState State, const QRect& Rect) {
    const bool selecionada = State & gdSelected;
    // The background is painted before the test of the bounds, and the stripes tint the selection
    // colour as well.
    p.fillRect(Rect, CorDaLinha(selecionada ? dados_->CorSelecao() : dados_->Color, ARow));
    if (!dados_->DentroDaGrade(ACol, ARow)) return;
    const TDataFormat* f = dados_->FormatoExistente(ACol);
    const int tipo = f ? (f->TipoDado & 0x7F) : 0;
    const TFonte& dadosFonte = f ? f->FonteDados : dados_->Font;
    const QFont fonte = dadosFonte.ParaQFont();
    const QColor corTexto = selecionada ? palette().color(QPalette::HighlightedText) : CorParaQColor(dadosFonte.Cor);
    const int al = f ? f->Alinhamento : 0;

    // A value (number or date) too wide for the cell shows "#" marks: spilling over its neighbours, cut by the
    // next cell's fill, it would read as another value.
    auto escreve = [&](const QString& celulaTexto, bool valor = false) {
        p.setFont(fonte);
        p.setPen(corTexto);
        // The handler runs once font and pen are set and before the text is measured: the metrics
        // below come from the painter's font, so a font the handler puts there is measured
        // correctly.
        if (dados_->OnDrawDataCell) dados_->OnDrawDataCell(this, ACol, ARow, celulaTexto);
        const QFontMetrics fm(p.font(), viewport());
        const QString texto = valor ? TextoDoValorNaLargura(celulaTexto, fm, Rect.width() - 1) : celulaTexto;
        const int largura = fm.horizontalAdvance(texto);
        const int right = Rect.left() + Rect.width(), bottom = Rect.top() + Rect.height();
        // In a cell from 100 with a width of 80, a text of 30 starts at 101 by default, at 149 for
        // alignment 1 (one pixel short of the edge) and at 125 for alignment 2.
        int x = Rect.left() + 1;
        if (al == 1)
            x = Rect.left() + (right - Rect.left() - largura - 1);
        else if (al == 2)
            x = Rect.left() + (right - Rect.left() - largura) / 2;
        const int y = Rect.top() + (bottom - Rect.top() - fm.height()) / 2;
        // A text wider than its cell stays in it: right-aligned or centred, it ran over the cells on its left and the
        // row numbers, painted before it, where nothing covered it again.
        p.save();
        // A clip already on the painter is narrowed, not replaced, so a partial repaint stays
        // within its own area.
        p.setClipRect(Rect, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        p.drawText(x, y + fm.ascent(), texto);
        p.restore();
    };

    const QString celula = dados_->Cells(ACol, ARow);
    // In this mode the column's kind is not looked at, and an empty cell stays blank instead of
    // showing a number.
    if (dados_->ValoresNumericos()) {
        if (!celula.isEmpty()) escreve(TextoDesenhado(ACol, ARow), true);
        return;
    }
    switch (tipo) {
    case 1:
    case 4:
    case 10: escreve(celula); break;
    case 3:
    case 9:
    case 11: escreve(celula, true); break;
    case 5: {
        // Rows past the last used one show no box, so an unused part of the sheet looks empty.
        if (ARow > dados_->UltimaLinhaUsada()) break;
        // Drawing never writes the cell: an empty one is drawn unticked and without a label, and stays empty, so
        // that a repaint changes neither the sheet, its used rows nor what a save writes.
        const QString texto = celula.trimmed().isEmpty() ? QString() : celula;
        const tEditorCelula* e = EditorDaColuna(ACol);
        const QString rotulo = TEditGridDados::TextoDoLogico(e ? e->Legenda : QString(), texto);
        const QRect q = RetanguloCaixaLogica(ACol, ARow, Rect);
        p.setPen(QPen(corTexto, 1));
        p.setBrush(Qt::white);
        // An outline covers one pixel more than the rectangle's size each way, so it is drawn one
        // smaller to fill exactly the square of the box.
        p.drawRect(q.adjusted(0, 0, -1, -1));
        // The comparison ignores case; any other text leaves the box unticked.
        if (texto.toUpper() == QLatin1String("TRUE")) {
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(q.left() + 2, q.center().y(), q.left() + q.width() / 2 - 1, q.bottom() - 2);
            p.drawLine(q.left() + q.width() / 2 - 1, q.bottom() - 2, q.right() - 2, q.top() + 2);
        }
        p.setBrush(Qt::NoBrush);
        p.setFont(fonte);
        p.setPen(corTexto);
        const QFontMetrics fm(fonte, viewport());
        p.drawText(q.left() + q.width() + 4, q.top() + (q.height() - fm.height()) / 2 + fm.ascent(), rotulo);
        break;
    }
    case 6:
    case 7: escreve(TextoDesenhado(ACol, ARow), true); break;
    case 15: {
        p.setFont(fonte);
        p.setPen(corTexto);
        if (dados_->OnDrawDataCell) dados_->OnDrawDataCell(this, ACol, ARow, celula);
        const QFontMetrics fm(p.font(), viewport());
        const int y = Rect.top() + (Rect.height() - fm.height()) / 2 + fm.ascent();
        p.save();
        p.setClipRect(Rect);
        p.drawText(Rect.left(), y, celula);
        // A text too long is marked at its right end. The strip under the mark is filled again
        // with the cell's own background, so the letters beneath do not show through, and the clip
        // set above still keeps the mark inside the cell.
        if (fm.horizontalAdvance(celula) > Rect.width()) {
            const QString corte = QStringLiteral("<...>");
            const int lc = fm.horizontalAdvance(corte);
            const int xc = Rect.left() + Rect.width() - lc;
            p.fillRect(QRect(xc, Rect.top(), lc, Rect.height()),
                       CorDaLinha(selecionada ? dados_->CorSelecao() : dados_->Color, ARow));
            p.setPen(Qt::red);
            p.drawText(xc, y, corte);
        }
        p.restore();
        break;
    }
    case 16: escreve(QStringLiteral("Gráfico ...")); break;
    // A kind not listed here, including the 0 of a column without a format, shows only its
    // background.
    default: break;
    }
}
