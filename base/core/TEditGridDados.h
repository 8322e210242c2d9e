#pragma once
// Cells, column formats, undo lists and clipboard rules of the editable grid, without widgets: the grid
// control forwards to this object, and derived grids (the sample grid) override its recording hooks.
#include "base/core/Fonte.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class TEditGridDados;

struct TGridRect {
    int Left = -1;
    int Top = -1;
    int Right = -1;
    int Bottom = -1;
    bool operator==(const TGridRect&) const = default;
};

TGridRect RetanguloGrade(int Esquerda, int Topo, int Direita, int Base);

enum cdAvanco {
    dAvancoHorizontal,
    dAvancoVertical,
    dSemAvanco
};

// One recorded change. The grid frees a record with LiberaRegistroUndo, so that the derived
// LiberaEstado runs before the object ends.
class tObjectUndo {
public:
    tObjectUndo(const QString& Descricao, int32_t Tipo);
    virtual ~tObjectUndo();
    virtual void GuardaEstado(TEditGridDados& Grade);
    virtual void RestauraEstado(TEditGridDados& Grade);
    virtual void LiberaEstado();

    QString Descricao;
    int32_t Tipo;
};

struct tLiberaUndo {
    void operator()(tObjectUndo* r) const;
};
using tRegistroUndo = std::unique_ptr<tObjectUndo, tLiberaUndo>;
using tListaUndo = std::vector<tRegistroUndo>;

enum class tTipoEditor : uint8_t {
    Texto,
    Inteiro,
    Real,
    Data,
    Lista,
    Logico
};

// The in-cell editor of a column as the rules see it; the grid control derives from it to hold the
// control itself. Owned by the column's format.
class tEditorCelula {
public:
    explicit tEditorCelula(tTipoEditor tipo) : Tipo(tipo) {}
    virtual ~tEditorCelula();
    // The control, when there is one, keeps its own settings: they are read before a paste uses them and
    // written after the grid sets them.
    virtual void LeDoControle() {}
    virtual void AplicaAoControle() {}
    const tTipoEditor Tipo;
    bool PontosDeMilhar = false; // integer and real editors
    int CasasDecimais = 10;      // real editor
    int CasasMostradas = -1;     // real editor: decimals always shown, the rest only when the value has them
    uint8_t TipoData = 0;        // date editor: 0 day-month-year, 1 day-month, 2 month-year
    QStringList Itens;           // choice list
    QString Legenda;             // check box: true text, "|", false text
};

class TDataFormat {
public:
    explicit TDataFormat(const TFonte& fonte);
    ~TDataFormat();
    TFonte FonteTitulo;
    TFonte FonteDados;
    uint8_t Alinhamento = 1; // 0 left, 1 right, 2 centre
    uint8_t TipoDado = 0;    // the top bit is not part of the kind when drawing
    std::unique_ptr<tEditorCelula> Editor;
    void* Objeto = nullptr; // not owned
};

// How a change of the selection came about, which decides what the view brings into sight: a move of the cursor
// shows the cursor's cell; a block selected by a command (whole rows or columns, the cells an undo restored) ends
// in its far corner, where the cursor then stands, so it is shown from where it starts, and only when no part of it
// is in sight already: the view stays where the user was.
enum class tOrigemDaSelecao {
    Cursor,
    Bloco
};

// What the rules ask of the control that shows them; the headless default does nothing.
class tVistaGrade {
public:
    virtual ~tVistaGrade();
    virtual void Repinta() {}
    virtual void RepintaArea(const TGridRect&) {}
    virtual void GeometriaAlterada() {}
    virtual void EncerraEdicao() {}
    virtual void CancelaEdicao() {}
    virtual bool EditandoCelula() const { return false; }
    virtual std::unique_ptr<tEditorCelula> NovoEditor(tTipoEditor tipo, int ACol);
    virtual int LarguraLinha(const QFont& Fonte, const QString& Linha);
    virtual int PixelsPorPolegada() const { return 96; }
    virtual void SelecaoAlterada(tOrigemDaSelecao) {}
    // The clipboard: its text (empty when it holds none), and one fill with every format of a copy. The
    // program's clipboard by default; tests give one of their own.
    virtual QByteArray TextoDaAreaDeTransferencia();
    virtual void ColocaNaAreaDeTransferencia(const QString& NomePrivado, const QByteArray& Privado,
                                             const QByteArray& Rtf, const QByteArray& Texto);
    virtual void AtivaControle() {}
};

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TDrawDataCellEvent = std::function<void(QObject* Sender, int ACol, int ARow, const QString& AText)>;
using tRectPasteCellEvent =
    std::function<void(QObject* Sender, TGridRect& RectSelecionado, const TGridRect& RectClipboard)>;
using tErroCopyPasteEvent = std::function<void(QObject* Sender, int CodigoErro)>;
using tUserCopyEvent = std::function<QString(QObject* Sender, QByteArray& Stream)>;
using tUserCopyPasteEvent = std::function<bool(QObject* Sender)>;
using tUserCopyCellStr = std::function<QString(int ACol, int ARow)>;
using tUserPasteCellStr = std::function<void(int ACol, int ARow, const QString& Conteudo)>;

class TEditGridDados {
public:
    TEditGridDados();
    virtual ~TEditGridDados();
    TEditGridDados(const TEditGridDados&) = delete;
    TEditGridDados& operator=(const TEditGridDados&) = delete;

    // The control that shows the grid, or none when headless; Sender of the events.
    void DefineVista(tVistaGrade* vista, QObject* sender);
    tVistaGrade& Vista() { return *vista_; }
    QObject* Sender() const { return sender_; }

    // ---- string grid ----
    int RowCount() const { return static_cast<int>(celulas_.size()); }
    int ColCount() const { return colCount_; }
    void SetRowCount(int n);
    void SetColCount(int n);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int n);
    void SetFixedCols(int n);
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultColWidth(int w);
    void SetDefaultRowHeight(int h);
    int ColWidths(int c) const { return larguras_[c]; }
    int RowHeights(int r) const { return alturas_[r]; }
    void SetColWidths(int c, int w);
    void SetRowHeights(int r, int h);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int w);
    const QString& Cells(int c, int r) const { return celulas_[r][c]; }
    void SetCells(int c, int r, const QString& texto); // plain store: no recording, no event
    int Col() const { return col_; }
    int Row() const { return row_; }
    const TGridRect& Selection() const { return selecao_; }
    void SetSelection(const TGridRect& s);
    // Moves the current cell (SelectCell decides); Estende keeps the selection's anchor.
    bool MoveCelula(int ACol, int ARow, bool Estende = false);
    virtual bool SelectCell(int ACol, int ARow);
    bool DentroDaGrade(int ACol, int ARow) const;
    bool Selecionada(int ACol, int ARow) const;

    TFonte Font;
    QColor Color = QColor(255, 255, 255);
    QColor FixedColor = QColor(240, 240, 240);

    // ---- published ----
    cdAvanco DirecaoAvanco = dAvancoVertical;
    QColor CorSombra() const { return corSombra_; }
    QColor CorFundo() const { return corFundo_; }
    QColor CorSelecao() const { return corSelecao_; }
    void SetCorSombra(QColor c);
    void SetCorFundo(QColor c);
    void SetCorSelecao(QColor c);
    bool Editavel() const { return editavel_; }
    void SetEditavel(bool v);
    int32_t ContrasteZebrado() const { return contrasteZebrado_; }
    void SetContrasteZebrado(int32_t v);
    bool ValoresNumericos() const { return valoresNumericos_; }
    void MostraValoresNumericos(bool Valor);
    uint8_t OpcoesCopia = 0;

    TNotifyEvent onChangeEditavel;
    TNotifyEvent OnChangePlanilha;
    TNotifyEvent AoSairDaEdit;
    TDrawDataCellEvent OnDrawDataCell;
    std::function<bool(QObject* Sender)> OnBeforeCopy;
    tRectPasteCellEvent OnBeforePaste;
    TNotifyEvent OnAfterCopy;
    TNotifyEvent OnAfterPaste;
    tErroCopyPasteEvent OnErroClipBoard;
    tUserCopyEvent OnGetUserContents2Clipboard;
    tUserCopyPasteEvent OnUserClipboard2Contents;
    tUserCopyCellStr OnGetConteudoStrCelulaToCopy;
    tUserPasteCellStr OnGetConteudoStrCelulaToPaste;

    // ---- virtual operations, in their order ----
    virtual void LimpaSelecao();
    virtual void ApagaSelecao();
    virtual void ApagaTudo();
    virtual bool Reinicia();
    virtual void GuardaConteudoCelula();
    virtual bool RestauraConteudoCelula();
    virtual long double ValorCelula(int ACol, int ARow);
    virtual QString TextoCelula(int ACol, int ARow);
    virtual void AtribuiValorCelula(int ACol, int ARow, long double Valor);
    virtual void AtribuiTextoCelula(int ACol, int ARow, const QString& Texto);
    virtual int32_t UltimaLinhaUsada();
    virtual void DefineUltimaLinhaUsada(int32_t Linha);
    virtual uint16_t UltimaColunaUsada();
    virtual void DefineUltimaColunaUsada(int32_t Coluna);
    virtual void LiberaObjetosDesfazer(tListaUndo& Lista);
    // recording hooks: nothing and no record in the base grid
    virtual tObjectUndo* RegistraUndoVariavel(int ACol);
    virtual tObjectUndo* RegistraUndoAmostragem(int ARow);
    virtual tObjectUndo* RegistraUndoAmostragens(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoCelula(int ACol, int ARow);
    virtual tObjectUndo* RegistraUndoCelulas(const TGridRect& Area);
    virtual tObjectUndo* RegistraUndoCelulasComCreate(const TGridRect& Area);
    virtual tObjectUndo* RegistraUndoColuna(int ACol);
    virtual tObjectUndo* RegistraUndoLinha(int ARow);
    virtual tObjectUndo* RegistraUndoUsoVariaveis(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoUsoAmostragens(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoColunas(const TGridRect& Area);
    virtual tObjectUndo* RegistraUndoLinhas(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoPlanilha();
    virtual tObjectUndo* RegistraUndoLarguraColuna(int ACol);
    virtual tObjectUndo* RegistraUndoLarguraColunas(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoAlturaLinha(int ARow);
    virtual tObjectUndo* RegistraUndoAlturaLinhas(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoDataFormat(int ACol);
    virtual tObjectUndo* RegistraUndoDelColuna(int ACol);
    virtual tObjectUndo* RegistraUndoInsColuna(int ACol);
    virtual tObjectUndo* RegistraUndoDelLinha(int ARow);
    virtual tObjectUndo* RegistraUndoInsLinha(int ARow);
    virtual tObjectUndo* RegistraUndoDelColunas(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoInsColunas(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoDelLinhas(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoInsLinhas(int Primeira, int Ultima);
    virtual tObjectUndo* RegistraUndoMoveRow(int De, int Para);
    virtual tObjectUndo* RegistraUndoMoveCol(int De, int Para);
    virtual void Desfaz();
    virtual void Refaz();
    virtual bool PodeDesfazer();
    virtual bool PodeRefazer();
    virtual void ColaTexto(const QByteArray* Fluxo, QChar Separador, TGridRect Area);
    virtual QByteArray SelecaoComoTexto(QByteArray* Fluxo, QChar Separador, TGridRect Area);
    virtual QByteArray SelecaoComoRTF();
    virtual void ColaDaAreaDeTransferencia(QChar Separador, const TGridRect& Area);
    virtual bool EhUltimaLinha(int ARow);
    virtual bool EhUltimaColuna(int ACol);
    virtual QString TituloColuna(int ACol);
    virtual QString TituloLinha(int ARow);
    virtual bool LinhaCopiavel(int ARow);
    virtual bool ColunaCopiavel(int ACol);
    virtual void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void CopyFromClipboard();
    virtual void PasteFromClipboard();

    // ---- undo control ----
    // Pairs nest: each SuspendeDesfazer keeps the state it found, its RetomaDesfazer puts that one back.
    void SuspendeDesfazer();
    void RetomaDesfazer();
    void LimpaRefazer();
    void LimpaDesfazerRefazer();
    bool DesfazerSuspenso() const { return desfazerSuspenso_ != 0; }
    uint8_t EstadoGuardado() const { return pilhaSuspensao_.empty() ? 0 : pilhaSuspensao_.back(); }
    // Sets the flag directly, without a saved copy (derived grids switch recording off at creation).
    void DefineDesfazerSuspenso(bool v) { desfazerSuspenso_ = v ? 1 : 0; }
    tListaUndo& ListaDesfazer() { return desfazer_; }
    tListaUndo& ListaRefazer() { return refazer_; }

    // ---- painting ----
    void SuspendePintura(bool Suspende);
    bool PinturaSuspensa() const { return pinturaSuspensa_; }
    bool OperacaoLinha() const { return operacaoLinha_ != 0; }
    bool OperacaoColuna() const { return operacaoColuna_ != 0; }

    // ---- rows and columns ----
    void InsereLinha(int ARow);
    void ExcluiLinha(int ARow);
    void InsereColuna(int ACol);
    void ExcluiColuna(int ACol);
    void DeleteRow(int ARow); // the string grid's own delete: nothing recorded
    void MoveLinha(int De, int Para);
    void MoveColuna(int De, int Para);
    virtual void RowMoved(int De, int Para);    // the user's row move: recorded, only when Editavel
    virtual void ColumnMoved(int De, int Para); // the user's column move
    void RedesenhaColuna(int ACol);
    void RedesenhaLinha(int ARow);
    void AtualizaUltimaLinhaUsada();
    void AjustaLarguraColunas();
    int LarguraTexto(const QFont& Fonte, const QString& Texto);

    // ---- column formats and row objects ----
    TDataFormat* FormatoColuna(int ACol);
    TDataFormat* FormatoExistente(int ACol) const;
    TFonte FonteTitulo(int ACol);
    void AtribuiFonteTitulo(int ACol, const TFonte& Fonte);
    TFonte FonteDados(int ACol);
    void AtribuiFonteDados(int ACol, const TFonte& Fonte);
    uint8_t TipoColuna(int ACol);
    void AtribuiTipoColuna(int ACol, uint8_t Tipo);
    uint8_t AlinhamentoColuna(int ACol);
    void AtribuiAlinhamentoColuna(int ACol, uint8_t Alinhamento);
    void* ObjetoColuna(int ACol);
    void AtribuiObjetoColuna(int ACol, void* Objeto);
    void* ObjetoLinha(int ARow) const;
    void AtribuiObjetoLinha(int ARow, void* Objeto);
    void AtribuiFonte(const TFonte& Fonte);
    // Frees the column's format (and its editor); nothing recorded.
    void LiberaFormato(int ACol);

    // ---- editors ----
    tEditorCelula* CriaEditorTexto(int ACol);
    tEditorCelula* CriaEditorReal(int ACol);
    tEditorCelula* CriaEditorData(int ACol);
    tEditorCelula* CriaEditorLista(int ACol, const QStringList& Itens, int N);
    tEditorCelula* CriaEditorListaVazia(int ACol);
    tEditorCelula* CriaEditorLogico(int ACol, const QString (&Textos)[2]);
    void LiberaEditor(int ACol);
    tEditorCelula* EditorColuna(int ACol) const;
    // Stores an editor's result in a cell: recorded, then written.
    void GravaCelulaEditada(int ACol, int ARow, const QString& Texto);
    void AlternaLogico(int ACol, int ARow);
    static QString TextoDoLogico(const QString& Legenda, const QString& Texto);

    // Texts of the copy: the exponent made plain, and raised for the RTF.
    static QString TextoParaCopia(const QString& Texto);
    static QByteArray ExpoenteRTF(const QString& Texto);
    static QByteArray TextoRTF(const QString& Texto);

protected:
    // The recording protocol: unless suspended, the redo list is emptied and the hook runs.
    template <class F> void Registra(F&& gancho) {
        if (desfazerSuspenso_) return;
        LimpaRefazer();
        gancho();
    }
    void Dispara(const TNotifyEvent& e) {
        if (e) e(sender_);
    }
    void ErroClipboard(int codigo) {
        if (OnErroClipBoard) OnErroClipBoard(sender_, codigo);
    }
    // Writes the lines into the area; false when a value did not convert for its column.
    virtual bool ColaLinhasDeTexto(const TGridRect& Area, QStringList& Linhas, QChar Separador);
    QString ConteudoParaCopia(int ACol, int ARow, bool rtf, QByteArray* rtfTexto);
    void AjustaCursor();
    TDataFormat* Formato(int ACol) const { return ACol >= 0 && ACol < colCount_ ? formatos_[ACol].get() : nullptr; }

private:
    tVistaGrade vistaNula_;
    tVistaGrade* vista_ = &vistaNula_;
    QObject* sender_ = nullptr;

    std::vector<std::vector<QString>> celulas_; // [row][col]
    std::vector<void*> objetosLinha_;
    std::vector<std::unique_ptr<TDataFormat>> formatos_;
    std::vector<int> larguras_, alturas_;
    int colCount_ = 0;
    int fixedRows_ = 1, fixedCols_ = 1;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    int col_ = 1, row_ = 1;
    TGridRect selecao_{1, 1, 1, 1};
    int ancoraCol_ = 1, ancoraRow_ = 1;

    QColor corSombra_ = QColor(0, 0, 0);
    QColor corFundo_ = QColor(128, 128, 128);
    QColor corSelecao_ = QColor(0, 120, 215);
    bool editavel_ = true;
    bool valoresNumericos_ = false;
    int32_t contrasteZebrado_ = 100;
    int32_t ultimaLinha_ = 0;
    uint32_t ultimaColuna_ = 0;

    QString textoGuardado_;
    uint8_t tipoGuardado_ = 0;

    tListaUndo desfazer_, refazer_;
    uint8_t desfazerSuspenso_ = 0;
    std::vector<uint8_t> pilhaSuspensao_;
    uint8_t operacaoColuna_ = 0, operacaoLinha_ = 0;
    bool pinturaSuspensa_ = false;
};

// Routines for any grid: a row deleted, repainted or moved, a column moved, without recording.
void ExcluiLinhaGrade(TEditGridDados& Grade, int Linha);
void RedesenhaLinhaGrade(TEditGridDados& Grade, int Linha);
void MoveLinhaGrade(TEditGridDados& Grade, int De, int Para);
void MoveColunaGrade(TEditGridDados& Grade, int De, int Para);
