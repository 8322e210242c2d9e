#pragma once
// The processor's data grid: one row per record of the open table's view, one column per field shown, drawn by
// the field's display kind (check boxes, memos with an overflow mark, formatted numbers and dates), with row
// bands, word-wrapped titles, a record indicator and a grey surround with a drop shadow. The rules and the
// attributes live in TDBPlanilhaDados; this widget draws, and forwards keys, clicks and edits to it.
#include "database_processor/core/TDBPlanilhaDados.h"

#include <QPixmap>
#include <QPointer>
#include <QTableView>
#include <vector>

class QPoint;
class TModeloDaPlanilha;
class TDelegadoDaPlanilha;
class TTitulosDaPlanilha;
class TIndicadorDaPlanilha;
class tPopMsgDialog;

class TDBPlanilha : public QTableView {
    Q_OBJECT
public:
    explicit TDBPlanilha(QWidget* pai = nullptr);
    ~TDBPlanilha() override;

    TDBPlanilhaDados& Dados() { return dados_; }
    const TDBPlanilhaDados& Dados() const { return dados_; }

    // Binds the data set (its table open) and the fields shown, in column order; the attribute records are made
    // anew with their defaults. Null unbinds.
    void DefineConjunto(TConjuntoDeDados* conjunto, const QStringList& campos);
    // The columns built again for other fields (hidden or shown ones), in column order: the attribute records
    // are kept by field name, and every column starts at the default width.
    void DefineColunas(const QStringList& campos);
    // Takes the display attributes of the listed fields from the record-sheet panels bound to them.
    void AplicaCamposDosPaineis(const std::vector<TCampoDoPainel>& campos);
    // After attributes or grid fonts changed: columns prepared by kind, heights and the picture again.
    void AplicaAtributosNasColunas();
    void DefineFonteDasCelulas(IFonteDasCelulas* fonte) { dados_.DefineFonteDasCelulas(fonte); }

    void DefineCorSombra(const QColor& cor);
    void DefineCorFundo(const QColor& cor);
    void DefineCorSelecao(const QColor& cor);
    void DefineContrasteZebrado(int percentual);
    void DefineUsarFormatoEspecial(bool sim);
    void DefineFonte(const TFonteDaGrade& fonte);
    void DefineFonteDosTitulos(const TFonteDaGrade& fonte);
    void DefineFonteIndices(const TFonteDaGrade& fonte);
    void DefineMovimentoAutomatico(uint8_t movimento) { dados_.MovimentoAutomatico = movimento; }

    // Heights: the tallest word-wrapped title + 2, and the tallest "Áp" of the cell fonts + 2.
    int AlturaDosTitulos() const;
    int AlturaDasLinhas() const;
    void AjustaAlturaDosTitulos();
    void AjustaAlturaDasLinhas();

    // Geometry and state.
    int NumeroDeColunas() const { return dados_.NumeroDeColunas(); }
    // Columns shown whose field is in the table.
    int CamposVisiveis() const;
    int LinhaAtual() const;
    int ColunaAtual() const { return dados_.ColunaAtual(); }
    int LarguraDaColuna(int coluna) const { return columnWidth(coluna); }
    void DefineLarguraDaColuna(int coluna, int largura) { setColumnWidth(coluna, largura); }
    int AlturaDaLinha() const;
    void DefineAlturaDaLinha(int altura);
    // Cell under a point of the grid's viewport; -1 outside.
    void CelulaNoPonto(const QPoint& ponto, int& coluna, int& linha) const;
    void InvalidaColuna(int coluna);
    void InvalidaLinha(int linha);
    void SelecionaLinhaInteira(int linha);
    void DesfazSelecaoDeLinha(int linha);
    // Moves the cell cursor to the data set's current record and the current column.
    void SincronizaCursor();

    // Editing.
    void CancelaEdicao();
    void FechaEditorInterno();
    // The in-place editor's text stored in its field and the editor closed; false, with the message naming the
    // field and what it takes, when the field refuses the text (the editor then stays open with it).
    bool ConfirmaEditorInterno();
    // Where Enter and Tab go after a value was stored in the current cell: Enter posts the pending record and
    // moves as MovimentoAutomatico says, Tab (backwards: Shift+Tab) to the next field, as in a spreadsheet.
    void TeclaEnter(bool frente);
    void TeclaTab(bool frente);
    // Places one of the main window's own editors over the current cell.
    void PosicionaEditorExterno(QWidget* controle);
    void EscondeEditorExterno(QWidget* controle);
    bool EditorInternoVisivel() const;

    // Clipboard: rich text first, then plain text.
    void CopiaParaAreaDeTransferencia();
    void RecortaParaAreaDeTransferencia();
    void ColaDaAreaDeTransferencia();
    QByteArray CelulaComoRTF(int primeira, int ultima) const;

    // The record indicator's pictures: current, editing, inserting, marked, current and marked (6 x 11).
    static QPixmap ImagemDoIndicador(int indice);
    // The check box of a boolean cell, and the caption's place.
    QRect RetanguloDaMarcaNaCelula(const QRect& celula, const QString& campo) const;

signals:
    void AposCopiar();
    void AposColar();
    void ColunasRedimensionadas();
    // The column's own editor is wanted (memo panel, or the main window's editor of the field's kind).
    void BotaoDeEdicao();
    // The cell cursor entered another column.
    void ColunaEntrou(int coluna);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    // The grid's cell editor, column header and row indicator are its own parts: they work its private state.
    friend class TDelegadoDaPlanilha;
    friend class TTitulosDaPlanilha;
    friend class TIndicadorDaPlanilha;
    void abreListaDeOpcoes(QChar inicial);
    // Whether the field takes the in-place editor's text; the refusal is said once per attempt.
    bool aceitaEditor(QWidget* editor);
    void mostraErro(const QString& erro);
    void aoMudarRegistro(int linha);

    TDBPlanilhaDados dados_;
    TModeloDaPlanilha* modelo_ = nullptr;
    TDelegadoDaPlanilha* delegado_ = nullptr;
    TTitulosDaPlanilha* titulos_ = nullptr;
    TIndicadorDaPlanilha* indicador_ = nullptr;
    bool sincronizando_ = false;
    bool avisando_ = false;    // a refusal is being said: the editor's focus leaving for the message is no leaving
    QPointer<QWidget> editor_; // the in-place editor made last
};

// The pop-up message with pictures of the caller's: shown at a screen point, or centred over a control (whose
// left and top are taken as they are: the callers pass forms, placed on the screen).
void PreparaMensagemComImagens(tPopMsgDialog& dialogo, const QString& titulo, const QString& texto);
void MostraComImagens(tPopMsgDialog& dialogo, int x, int y, const QPixmap& imagemTitulo, const QPixmap& imagemTexto,
                      int duracao);
void MostraMensagemNoPonto(const QPoint& ponto, const QString& titulo, const QString& texto,
                           const QPixmap& imagemTitulo, const QPixmap& imagemTexto, int duracao);
void MostraMensagemSobreControle(QWidget* controle, const QString& titulo, const QString& texto,
                                 const QPixmap& imagemTitulo, const QPixmap& imagemTexto, int duracao);
