#pragma once
// The system's spreadsheet control: a scroll area that paints its cells itself (10,000 rows repaint only
// what is visible, and the cell drawing rules are the grid's own, so a model/view pair would only add a
// layer) and floats typed editors over the current cell. Cell data and rules live in TEditGridDados.
#include "base/core/TEditGridDados.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QLineEdit;
class TEditTexto;
class tEdit_Real;
class TEditData;
class QListWidget;
class QCheckBox;
class QKeyEvent;

// States of a cell being drawn.
enum TGridDrawStateItem {
    gdSelected = 1,
    gdFocused = 2,
    gdFixed = 4
};
using TGridDrawState = int;

class TEditGrid : public QAbstractScrollArea, protected tVistaGrade {
    Q_OBJECT
public:
    // Dados: the rules object, a derived one for a derived grid; a plain one when none is given.
    explicit TEditGrid(QWidget* Owner = nullptr, std::unique_ptr<TEditGridDados> Dados = nullptr);
    // On data that outlives the grid (a sheet its program's context holds): the grid shows and edits it and, when
    // it goes, leaves it without a view.
    TEditGrid(QWidget* Owner, TEditGridDados& Dados);
    ~TEditGrid() override;

    TEditGridDados& Dados() { return *dados_; }
    const TEditGridDados& Dados() const { return *dados_; }

    // ---- string grid ----
    int RowCount() const { return dados_->RowCount(); }
    int ColCount() const { return dados_->ColCount(); }
    void SetRowCount(int n) { dados_->SetRowCount(n); }
    void SetColCount(int n) { dados_->SetColCount(n); }
    int FixedRows() const { return dados_->FixedRows(); }
    int FixedCols() const { return dados_->FixedCols(); }
    int Col() const { return dados_->Col(); }
    int Row() const { return dados_->Row(); }
    QString Cells(int c, int r) const { return dados_->Cells(c, r); }
    void SetCells(int c, int r, const QString& t);
    TGridRect Selection() const { return dados_->Selection(); }
    void SetSelection(const TGridRect& s) { dados_->SetSelection(s); }
    bool MoveCelula(int ACol, int ARow, bool Estende = false);
    int TopRow() const { return topRow_; }
    int LeftCol() const { return leftCol_; }
    void SetTopRow(int r);
    void SetLeftCol(int c);
    QRect CellRect(int ACol, int ARow) const; // in viewport coordinates; empty when not visible
    bool MouseToCell(const QPoint& p, int& ACol, int& ARow) const;
    using TDesenhaCelula =
        std::function<void(QObject* Sender, int ACol, int ARow, const QRect& Rect, TGridDrawState State)>;
    // Draws a cell in place of the grid's own drawing; empty: the grid draws it.
    TDesenhaCelula& OnDrawCell() { return onDrawCell_; }
    QPainter* Canvas() { return canvas_; }

    // ---- published ----
    cdAvanco DirecaoAvanco() const { return dados_->DirecaoAvanco; }
    void SetDirecaoAvanco(cdAvanco d) { dados_->DirecaoAvanco = d; }
    // Tab and Shift+Tab step through the cells, row by row, also out of an open cell editor, instead of going to
    // the next control; before the first or past the last cell they leave the grid as usual. Off by default.
    bool TabEntreCelulas() const { return tabEntreCelulas_; }
    void SetTabEntreCelulas(bool v) { tabEntreCelulas_ = v; }
    // Right with the caret at the end of an open text editor closes it and goes to the next cell, as it would with
    // the cell not being edited, instead of doing nothing. Off by default.
    bool SetaSaiDaCelula() const { return setaSaiDaCelula_; }
    void SetSetaSaiDaCelula(bool v) { setaSaiDaCelula_ = v; }
    QColor CorSombra() const { return dados_->CorSombra(); }
    void SetCorSombra(QColor c) { dados_->SetCorSombra(c); }
    QColor CorFundo() const { return dados_->CorFundo(); }
    void SetCorFundo(QColor c) { dados_->SetCorFundo(c); }
    QColor CorSelecao() const { return dados_->CorSelecao(); }
    void SetCorSelecao(QColor c) { dados_->SetCorSelecao(c); }
    bool Editavel() const { return dados_->Editavel(); }
    void SetEditavel(bool v) { dados_->SetEditavel(v); }
    int32_t ContrasteZebrado() const { return dados_->ContrasteZebrado(); }
    void SetContrasteZebrado(int32_t v) { dados_->SetContrasteZebrado(v); }
    bool ValoresNumericos() const { return dados_->ValoresNumericos(); }
    void MostraValoresNumericos(bool v) { dados_->MostraValoresNumericos(v); }
    uint8_t& OpcoesCopia() { return dados_->OpcoesCopia; }
    TNotifyEvent& AoSairDaEdit() { return dados_->AoSairDaEdit; }
    TDrawDataCellEvent& OnDrawDataCell() { return dados_->OnDrawDataCell; }
    TNotifyEvent& onChangeEditavel() { return dados_->onChangeEditavel; }
    std::function<bool(QObject*)>& OnBeforeCopy() { return dados_->OnBeforeCopy; }
    tRectPasteCellEvent& OnBeforePaste() { return dados_->OnBeforePaste; }
    TNotifyEvent& OnAfterCopy() { return dados_->OnAfterCopy; }
    TNotifyEvent& OnAfterPaste() { return dados_->OnAfterPaste; }
    tUserCopyEvent& OnGetUserContents2Clipboard() { return dados_->OnGetUserContents2Clipboard; }
    tUserCopyCellStr& OnGetConteudoStrCelulaToCopy() { return dados_->OnGetConteudoStrCelulaToCopy; }
    tUserPasteCellStr& OnGetConteudoStrCelulaToPaste() { return dados_->OnGetConteudoStrCelulaToPaste; }
    tUserCopyPasteEvent& OnUserClipboard2Contents() { return dados_->OnUserClipboard2Contents; }
    tErroCopyPasteEvent& OnErroClipBoard() { return dados_->OnErroClipBoard; }
    TNotifyEvent& OnChangePlanilha() { return dados_->OnChangePlanilha; }
    bool CanEditModify() const { return true; }

    // ---- operations of the grid ----
    void LimpaSelecao() { dados_->LimpaSelecao(); }
    void ApagaSelecao() { dados_->ApagaSelecao(); }
    void ApagaTudo() { dados_->ApagaTudo(); }
    bool Reinicia() { return dados_->Reinicia(); }
    void GuardaConteudoCelula() { dados_->GuardaConteudoCelula(); }
    bool RestauraConteudoCelula() { return dados_->RestauraConteudoCelula(); }
    long double ValorCelula(int ACol, int ARow) { return dados_->ValorCelula(ACol, ARow); }
    QString TextoCelula(int ACol, int ARow) { return dados_->TextoCelula(ACol, ARow); }
    void AtribuiValorCelula(int ACol, int ARow, long double v) { dados_->AtribuiValorCelula(ACol, ARow, v); }
    void AtribuiTextoCelula(int ACol, int ARow, const QString& t) { dados_->AtribuiTextoCelula(ACol, ARow, t); }
    int32_t UltimaLinhaUsada() { return dados_->UltimaLinhaUsada(); }
    void DefineUltimaLinhaUsada(int32_t l) { dados_->DefineUltimaLinhaUsada(l); }
    uint16_t UltimaColunaUsada() { return dados_->UltimaColunaUsada(); }
    void DefineUltimaColunaUsada(int32_t c) { dados_->DefineUltimaColunaUsada(c); }
    void Desfaz() { dados_->Desfaz(); }
    void Refaz() { dados_->Refaz(); }
    bool PodeDesfazer() { return dados_->PodeDesfazer(); }
    bool PodeRefazer() { return dados_->PodeRefazer(); }
    void SuspendeDesfazer() { dados_->SuspendeDesfazer(); }
    void RetomaDesfazer() { dados_->RetomaDesfazer(); }
    void LimpaRefazer() { dados_->LimpaRefazer(); }
    void LimpaDesfazerRefazer() { dados_->LimpaDesfazerRefazer(); }
    bool EhUltimaLinha(int r) { return dados_->EhUltimaLinha(r); }
    bool EhUltimaColuna(int c) { return dados_->EhUltimaColuna(c); }
    void SuspendePintura(bool s) { dados_->SuspendePintura(s); }
    void InsereLinha(int r) { dados_->InsereLinha(r); }
    void ExcluiLinha(int r) { dados_->ExcluiLinha(r); }
    void InsereColuna(int c) { dados_->InsereColuna(c); }
    void ExcluiColuna(int c) { dados_->ExcluiColuna(c); }
    void MoveLinha(int de, int para) { dados_->MoveLinha(de, para); }
    void MoveColuna(int de, int para) { dados_->MoveColuna(de, para); }
    void RedesenhaColuna(int c) { dados_->RedesenhaColuna(c); }
    void RedesenhaLinha(int r) { dados_->RedesenhaLinha(r); }
    void AtualizaUltimaLinhaUsada() { dados_->AtualizaUltimaLinhaUsada(); }
    void AjustaLarguraColunas() { dados_->AjustaLarguraColunas(); }
    TDataFormat* FormatoColuna(int c) { return dados_->FormatoColuna(c); }
    TFonte FonteTitulo(int c) { return dados_->FonteTitulo(c); }
    void AtribuiFonteTitulo(int c, const TFonte& f) { dados_->AtribuiFonteTitulo(c, f); }
    TFonte FonteDados(int c) { return dados_->FonteDados(c); }
    void AtribuiFonteDados(int c, const TFonte& f) { dados_->AtribuiFonteDados(c, f); }
    uint8_t TipoColuna(int c) { return dados_->TipoColuna(c); }
    void AtribuiTipoColuna(int c, uint8_t t) { dados_->AtribuiTipoColuna(c, t); }
    uint8_t AlinhamentoColuna(int c) { return dados_->AlinhamentoColuna(c); }
    void AtribuiAlinhamentoColuna(int c, uint8_t a) { dados_->AtribuiAlinhamentoColuna(c, a); }
    void* ObjetoColuna(int c) { return dados_->ObjetoColuna(c); }
    void AtribuiObjetoColuna(int c, void* o) { dados_->AtribuiObjetoColuna(c, o); }
    void* ObjetoLinha(int r) { return dados_->ObjetoLinha(r); }
    void AtribuiObjetoLinha(int r, void* o) { dados_->AtribuiObjetoLinha(r, o); }
    void AtribuiFonte(const TFonte& f) { dados_->AtribuiFonte(f); }
    int LarguraTexto(const QFont& Fonte, const QString& Texto) { return dados_->LarguraTexto(Fonte, Texto); }

    // ---- clipboard ----
    void ColaTexto(const QByteArray* Fluxo, QChar Separador, const TGridRect& Area) {
        dados_->ColaTexto(Fluxo, Separador, Area);
    }
    QByteArray SelecaoComoTexto(QByteArray* Fluxo, QChar Separador, const TGridRect& Area) {
        return dados_->SelecaoComoTexto(Fluxo, Separador, Area);
    }
    QByteArray SelecaoComoRTF() { return dados_->SelecaoComoRTF(); }
    void ColaDaAreaDeTransferencia(QChar Separador, const TGridRect& Area) {
        dados_->ColaDaAreaDeTransferencia(Separador, Area);
    }
    QString TituloColuna(int c) { return dados_->TituloColuna(c); }
    QString TituloLinha(int r) { return dados_->TituloLinha(r); }
    bool LinhaCopiavel(int r) { return dados_->LinhaCopiavel(r); }
    bool ColunaCopiavel(int c) { return dados_->ColunaCopiavel(c); }
    void CopyToClipboard() { dados_->CopyToClipboard(); }
    void CutToClipboard() { dados_->CutToClipboard(); }
    void CopyFromClipboard() { dados_->CopyFromClipboard(); }
    void PasteFromClipboard() { dados_->PasteFromClipboard(); }

    // ---- editors ----
    void CriaEditorTexto(int ACol) { dados_->CriaEditorTexto(ACol); }
    void CriaEditorReal(int ACol) { dados_->CriaEditorReal(ACol); }
    void CriaEditorData(int ACol) { dados_->CriaEditorData(ACol); }
    void CriaEditorLista(int ACol, const QStringList& Itens, int N) { dados_->CriaEditorLista(ACol, Itens, N); }
    void CriaEditorListaVazia(int ACol) { dados_->CriaEditorListaVazia(ACol); }
    void CriaEditorLogico(int ACol, const QString (&Textos)[2]) { dados_->CriaEditorLogico(ACol, Textos); }
    void LiberaEditor(int ACol) { dados_->LiberaEditor(ACol); }
    // The column's editor control when it is of that kind, else none.
    TEditTexto* EditorTexto(int ACol) const;
    tEdit_Real* EditorReal(int ACol) const;
    TEditData* EditorData(int ACol) const;
    QListWidget* EditorLista(int ACol) const;
    QCheckBox* EditorLogico(int ACol) const;
    QWidget* EditorAtivo() const { return ativo_; }
    bool EditandoCelula() const override { return ativo_ != nullptr; }
    void AbreEditor(QChar Tecla);
    void EncerraEdicao() override;
    void CancelaEdicao() override;
    void AlternaLogico(int ACol, int ARow) { dados_->AlternaLogico(ACol, ARow); }
    // The check box square of a TRUE/FALSE cell, as drawn.
    QRect RetanguloCaixaLogica(int ACol, int ARow, const QRect& Celula);
    // The text a cell is drawn with: a number of a real column written again with the column's decimals and
    // thousands points, every value as a plain number while numeric values are shown, any other text as it is held.
    QString TextoDesenhado(int ACol, int ARow) const;

    // Tops of the lines of a title of n lines in a title cell.
    static std::vector<int> LinhasDoTitulo(int Topo, int Altura, int n);

    // Paints the visible cells; the paint event and the benchmark call it.
    void Paint(QPainter& p);

    // Builds the control of an in-cell editor; the typed edit controls plug in here.
    virtual QWidget* CriaControleEditor(tTipoEditor Tipo);

    // Whether the edit that closed last left the cell's text as it was (letters a number cell refused, an editor
    // opened and closed): no change, though its closing is still announced.
    bool EdicaoSemMudanca() const { return edicaoSemMudanca_; }

protected:
    // tVistaGrade
    void Repinta() override;
    void RepintaArea(const TGridRect& Area) override;
    void GeometriaAlterada() override;
    std::unique_ptr<tEditorCelula> NovoEditor(tTipoEditor tipo, int ACol) override;
    int LarguraLinha(const QFont& Fonte, const QString& Linha) override;
    int PixelsPorPolegada() const override;
    void SelecaoAlterada(tOrigemDaSelecao Origem) override;
    void AtivaControle() override;

    // The cell drawing of the grid.
    virtual void DrawCell(QPainter& p, int ACol, int ARow, const QRect& Rect, TGridDrawState State);
    void DesenhaTituloColuna(QPainter& p, int ACol, int ARow, const QRect& Rect);
    void DesenhaCelula(QPainter& p, int ACol, int ARow, TGridDrawState State, const QRect& Rect);
    QColor CorDaLinha(QColor cor, int ARow) const;

    // Key handling of the grid: KeyDown's rules, then KeyPress's.
    virtual bool KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void KeyPress(QChar Key);
    // The edit just opened already changed the sheet before its editor showed (a column made for what is typed):
    // it ends as a change whatever text it leaves.
    void MarcaEdicaoComMudanca() {
        if (ativo_) mudouAoAbrir_ = true;
    }

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool focusNextPrevChild(bool Adiante) override;

private:
    bool MoveComTab(bool Adiante);
    // The keys an open cell editor hands to the grid (Lista: the editor is a choice list): Esc, Enter, Up and
    // Down (not in a list, which moves its own item with them), and Tab when it steps through the cells.
    bool TeclaDoEditor(const QKeyEvent& k, bool Lista) const;
    void PosicionaEditor();
    void PosicionaLista(QListWidget* lista);
    // The letters typed into an open choice list, added to those typed just before: the first item they begin.
    void ProcuraNaLista(QListWidget& lista, const QString& Teclas);
    void GravaEditor();
    void FinalizaEdicao();
    // Scrolls the least that shows the cell whole; a negative row or column leaves that direction as it is.
    void MostraCelula(int ACol, int ARow);
    // Shows a selected block from its first row and column, in each direction only when none of it is in sight.
    void MostraBloco(const TGridRect& Bloco);
    // The last row (column) wholly in sight, never before the first one in sight.
    int UltimaLinhaVisivel() const;
    int UltimaColunaVisivel() const;
    void AtualizaBarras();
    int MaiorTopo() const;
    int MaiorEsquerda() const;
    void DesenhaRealce(QPainter& p);
    tEditorCelula* EditorDaColuna(int ACol) const { return dados_->EditorColuna(ACol); }

    void inicia();

    // The data the grid made or was given to own; none when it works on data of another owner.
    std::unique_ptr<TEditGridDados> proprios_;
    TEditGridDados* dados_ = nullptr;
    TDesenhaCelula onDrawCell_;
    int topRow_ = 1;
    int leftCol_ = 1;
    QPainter* canvas_ = nullptr;
    // One paint at a time: a cell drawn may ask the grid to paint again.
    bool pintando_ = false;
    QPointer<QWidget> ativo_;
    int colEditada_ = -1, rowEditada_ = -1;
    QChar tecla_;
    QString procuraNaLista_;
    QElapsedTimer ultimaTeclaNaLista_;
    // The letters typed into the open list found no item: Enter then stores none.
    bool procuraSemItem_ = false;
    QString textoAoAbrir_;
    bool mudouAoAbrir_ = false;
    bool edicaoSemMudanca_ = false;
    bool cancelado_ = false;
    bool finalizando_ = false;
    bool arrastando_ = false;
    bool tabEntreCelulas_ = false;
    bool setaSaiDaCelula_ = false;
};
