#pragma once
// The data and rules of the processor's data grid without the widget: the display attributes of each field,
// the text of a cell by display kind, the row bands, the check-box geometry, where Enter moves, what keys do to
// a field, and the current cell copied as a rich-text table. The widget (database_processor/ui/DBPlanilhas.h)
// draws and forwards the user's input here, so every rule is tested without a window.
#include "database_processor/core/ConjuntoDeDados.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

struct TCampoDoPainel;

// Display kinds of a grid column, chosen from the record-sheet panel bound to its field.
enum TTipoDeExibicao : int {
    teSemAtributos = 16,
    teTexto = 256,
    teInteiro = 512,
    teReal = 768,
    teCaixaDeSelecao = 1024,
    teTabelaDeOpcoes = 1280,
    teMemo = 1536,
    teData = 1792,
    teEquacao = 2048,
};

// A font with its colour (QFont has none).
struct TFonteDaGrade {
    QFont Fonte;
    QColor Cor = Qt::black;
    bool operator==(const TFonteDaGrade&) const = default;
};

enum : uint8_t {
    alEsquerda = 0,
    alDireita = 1,
    alCentro = 2
};

// One per field shown in the grid.
struct tDBFieldAttributes {
    QString Campo;
    int Tipo = teSemAtributos;
    TFonteDaGrade FonteTitulo, FonteDados;
    QString Titulo;     // line breaks allowed
    QString Comentario; // shown by the main window when the column is entered
    QString Mascara;    // edit mask of a date field
    QColor CorTitulo, CorDados;
    uint8_t AlinhamentoTitulo = alCentro; // kept; titles are always centred
    uint8_t Alinhamento = alEsquerda;
    bool PontosMilhar = false;
    int CasasDecimais = 2;
    uint8_t FormatoData = 0;
    QStringList Opcoes;
};

// What the main window says about a cell for the copy and the exports: its text and its look.
struct TAtributosDaCelula {
    TFonteDaGrade Fonte;
    QColor Fundo;
    uint8_t Alinhamento = alCentro;
};

class IFonteDasCelulas {
public:
    // The text of a cell (grid column from 0, row of the view); false: the grid's own text is used.
    virtual bool TextoDaCelula(int coluna, int linha, QString& texto) = 0;
    virtual bool AtributosDaCelula(int coluna, int linha, TAtributosDaCelula& atributos) = 0;
    // Asked before a copy; false leaves the clipboard as it is.
    virtual bool AntesDeCopiar() { return true; }

protected:
    ~IFonteDasCelulas() = default;
};

// The memo overflow mark.
inline const QString MarcaDeMemo = QStringLiteral(" \u00AB\u00B7\u00B7\u00B7\u00BB  ");

// The colour with its luminance scaled by the percentage (100 keeps it).
QColor AjustaLuminosidadeDaCor(const QColor& cor, int percentual);
// The display kind of a record-sheet field.
int TipoDeExibicaoDoCampo(const TCampoDoPainel& campo);
// The check box's caption: the part of the title after its first line break, else the whole title.
QString LegendaDaCaixa(const QString& titulo);
// The box of a check-box cell (the cell less 2 pixels on every side, then placed by the caption's width).
QRect RetanguloDaMarca(const QRect& celula, int larguraDaLegenda);
// Whether a click at x toggles the box: only a click on the box's right part, next to the caption.
bool CliqueNaMarca(const QRect& marca, int x);
// What a typed character does to a check box: 1 ticks, 0 clears, 2 toggles, -1 nothing.
int CaractereNaCaixa(QChar c);
// Whether a check-box field's value counts as ticked (its text is "TRUE", any case).
bool CaixaMarcada(const QVariant& valor);
// The record indicator's picture of a row: 0 current, 1 current being edited, 2 current being inserted, 3 marked
// in a multiple selection, 4 current and marked; -1 none. The data set's state speaks only of the current row.
int ImagemDoIndicadorDaLinha(bool atual, bool marcada, TConjuntoDeDados::TEstado estado);

class TDBPlanilhaDados {
public:
    TDBPlanilhaDados();

    // --- the grid's own look (the widget keeps Font, TitleFont, FixedColor and Color here too)
    TFonteDaGrade Font, TitleFont, FonteIndices;
    QColor FixedColor, Color;
    QColor CorSombra = Qt::black;
    QColor CorFundo = QColor(0x80, 0x80, 0x80);
    QColor CorSelecao;
    int ContrasteZebrado = 100;
    bool UsarFormatoEspecial = false;
    // Where Enter moves: 0 the next column, 1 the next record, 2 nowhere (the record is posted).
    uint8_t MovimentoAutomatico = 0;
    // Records marked in a multiple selection, by their position in the table (so a new sort keeps them). The
    // processor's grid never turns the selection on.
    bool SelecaoMultipla = false;
    bool RegistroMarcado(int linha) const;
    void AlternaMarca(int linha);
    void DesmarcaTodos() { marcados_.clear(); }

    // --- the data set and the columns (field names, in column order)
    void DefineConjunto(TConjuntoDeDados* conjunto) {
        conjunto_ = conjunto;
        marcados_.clear();
    }
    TConjuntoDeDados* Conjunto() const { return conjunto_; }
    void DefineColunas(const QStringList& campos) { colunas_ = campos; }
    const QStringList& Colunas() const { return colunas_; }
    int NumeroDeColunas() const { return static_cast<int>(colunas_.size()); }
    QString CampoDaColuna(int coluna) const;
    int IndiceDoCampo(const QString& campo) const;
    // Columns whose field exists in the table.
    int CamposVisiveis() const;
    int ColunaAtual() const { return colunaAtual_; }
    void DefineColunaAtual(int coluna);

    // --- attributes
    // Empties the list, then one default record per column (the field's name as title, the grid's fonts and
    // colours, the field's own alignment: right for numbers).
    void CriaAtributos();
    void EsvaziaAtributos() { atributos_.clear(); }
    // Fills each listed field's record from its panel: title, kind, thousands, decimals, date form, comment and
    // the options the panel's block carries.
    void AplicaCamposDosPaineis(const std::vector<TCampoDoPainel>& campos);
    tDBFieldAttributes* AtributosDoCampo(const QString& campo);
    const tDBFieldAttributes* AtributosDoCampo(const QString& campo) const;
    int TipoDoCampo(const QString& campo) const;
    QString TituloDoCampo(const QString& campo) const;
    QString TituloPorIndice(int coluna) const;
    QString ComentarioDoCampo(const QString& campo) const;
    uint8_t AlinhamentoDoCampo(const QString& campo) const;
    bool PontosMilharDoCampo(const QString& campo) const;
    int CasasDecimaisDoCampo(const QString& campo) const;
    // The decimals a value typed or pasted into the field is rounded to: a real field's own; -1 for the others.
    int CasasGuardadasDoCampo(const QString& campo) const;
    uint8_t FormatoDataDoCampo(const QString& campo) const;
    QString MascaraDoCampo(const QString& campo) const;
    QStringList OpcoesDoCampo(const QString& campo) const;
    // Whether the value is an option-table field's text that is none of its options (an option renamed or dropped
    // since the record was typed, a text pasted in): shown as it is stored, and marked as no option. A field whose
    // table was not found has no options to compare with, and marks nothing.
    bool TextoSemOpcao(const QString& campo, const QVariant& valor) const;
    TFonteDaGrade FonteDoTituloDoCampo(const QString& campo) const;
    TFonteDaGrade FonteDeDadosDoCampo(const QString& campo) const;
    QColor CorDoTituloDoCampo(const QString& campo) const;
    QColor CorDoCampo(const QString& campo) const;
    // The font of a data cell: FonteIndices for REG_NUM.
    TFonteDaGrade FonteDaCelula(const QString& campo) const;
    QColor FundoDaCelula(const QString& campo) const;

    void DefineTipoDoCampo(const QString& campo, int tipo);
    void DefineTituloDoCampo(const QString& campo, const QString& titulo);
    void DefineComentarioDoCampo(const QString& campo, const QString& comentario);
    void DefineMascaraDoCampo(const QString& campo, const QString& mascara);
    void DefineAlinhamentoDoCampo(const QString& campo, uint8_t alinhamento);
    void DefineFonteDoTituloDoCampo(const QString& campo, const TFonteDaGrade& fonte);
    void DefineFonteDeDadosDoCampo(const QString& campo, const TFonteDaGrade& fonte);
    void DefineCorDoTituloDoCampo(const QString& campo, const QColor& cor);
    void DefineCorDoCampo(const QString& campo, const QColor& cor);
    void DefinePontosMilharDoCampo(const QString& campo, bool sim);
    void DefineCasasDecimaisDoCampo(const QString& campo, int casas);
    void DefineFormatoDataDoCampo(const QString& campo, uint8_t formato);
    // Only a list field with a column takes options; false otherwise (nothing changes).
    bool DefineOpcoesDoCampo(const QString& campo, const QStringList& opcoes);

    // --- cells
    // The text a data cell shows: numbers and dates formatted by the field's attributes, a value that cannot be
    // read as its kind (an empty one included) as empty text; nothing for SELECIONADO, check boxes and memos'
    // marks are the widget's.
    QString TextoDaCelula(const QString& campo, const QVariant& valor) const;
    QString TextoDaCelula(int coluna, int linha) const;
    // The field's plain text, as the in-place editor and the copy without a cell-text source take it.
    static QString TextoDoCampo(const QVariant& valor);
    // Whether the row of the view (from 0) is in the darker band; never when ContrasteZebrado is 100.
    bool LinhaEscura(int linha) const;
    QColor FundoDaLinha(const QColor& fundo, int linha) const;
    // Text typed into a cell's editor, in the form the cell shows (decimal comma); false when the field refuses it
    // (a number that is no number, a date that does not exist, a text wider than its column): nothing changes.
    bool DefineTextoDigitado(const QString& campo, const QString& texto);
    bool TextoDigitadoValido(const QString& campo, const QString& texto) const;
    // What the user is told when the field refuses a text: the field's title and what it takes.
    QString AvisoDeTextoRecusado(const QString& campo) const;
    // Equation and check-box fields are never edited in place; neither are fields of a missing column.
    bool EditavelNoLugar(const QString& campo) const;

    // --- input rules over the data set
    // Moves after Enter (forward) or its reverse; 2 posts the record. False when nothing moved or posted.
    bool AvancaAposEnter(bool frente, QString* erro = nullptr);
    // Tab moves as a spreadsheet does: to the next field (Shift+Tab the previous), from the last field to the
    // first of the next record; Enter's movement 0 is the same.
    bool AvancaComTab(bool frente);
    // Delete: empties the current column's field unless it is an equation. False when nothing changed.
    bool ApagaCampoAtual();
    // A character typed on a check-box cell; true when it changed the value.
    bool CaractereNaCaixaAtual(QChar c);
    bool AlternaCaixa(const QString& campo);
    // Empties the field of each listed column of the current record (cut).
    void LimpaCampos(const std::vector<int>& colunas);

    // --- copy
    void DefineFonteDasCelulas(IFonteDasCelulas* fonte) { fonteDasCelulas_ = fonte; }
    IFonteDasCelulas* FonteDasCelulas() const { return fonteDasCelulas_; }
    // The current cell's text for the clipboard's plain text.
    QString TextoParaCopia() const;
    // The current row's cells of the columns first..last as one rich-text table row. Widths of each column and
    // the row height in pixels; twips at the given pixels per inch.
    QByteArray CelulaComoRTF(int primeira, int ultima, const std::vector<int>& largurasEmPixels, int alturaEmPixels,
                             int larguraDaLinhaDaGrade, int pixelsPorPolegada) const;

private:
    TAtributosDaCelula atributosDaCelula(int coluna, int linha) const;

    TConjuntoDeDados* conjunto_ = nullptr;
    QStringList colunas_;
    int colunaAtual_ = 0;
    std::map<QString, std::unique_ptr<tDBFieldAttributes>> atributos_; // by field name in upper case
    IFonteDasCelulas* fonteDasCelulas_ = nullptr;
    std::set<int> marcados_;
};
