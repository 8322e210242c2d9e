#pragma once
// The records in view as the exports and the record reports read them: the table's records in the order and
// under the filter the user chose, the grid's visible columns with what the grid shows of each (title, width,
// alignment, number format, colours and fonts), and what the heading of a report names. The main window fills
// it from its grid; the writers never reach the grid, so they are tested on a table and a column list alone.
#include "base/core/Cores.h"
#include "base/core/RegistroFonte.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

class TControleTabelas;
class TTabelaParadox;
struct TColunaDaGradeKRQ;

// Display kinds of the grid's columns.
enum : int {
    ExibeSemAtributos = 16,
    ExibeTexto = 256,
    ExibeInteiro = 512,
    ExibeReal = 768,
    ExibeCaixa = 1024,
    ExibeTabela = 1280,
    ExibeMemo = 1536,
    ExibeData = 1792,
    ExibeEquacao = 2048,
};

// The codes a boolean cell's text starts with before the marks are put in.
inline const QChar CodigoMarcado = QChar(3);
inline const QChar CodigoDesmarcado = QChar(21);
// A carriage return in a title, where one line is wanted (code 133 of the Windows code page).
inline const QChar ReticenciasDoTitulo = QChar(0x2026);

struct TOpcaoDaColuna {
    QString Texto;
    long double Valor = 0.0L;
};

struct TColunaDaVisao {
    QString Nome;            // the table column; its first four letters tell its kind
    QString Titulo;          // the grid's title of the field (may hold line breaks)
    QString Comentario;      // the grid's comment of the field
    uint8_t Alinhamento = 0; // 0 left, 1 right, 2 centre
    int Largura = 64;        // pixels
    int Exibicao = ExibeTexto;
    bool PontosMilhar = false;
    int CasasDecimais = 0;
    uint8_t FormatoData = 0;
    QString LegendaDaCaixa; // the check box's caption on the record sheet
    // Option-table columns: the kind ("Q..." qualitative, anything else dichotomic), the table's name and its
    // options with their values.
    QString TipoTabela, NomeTabela;
    std::vector<TOpcaoDaColuna> Opcoes;
    QString Equacao;                                                         // equation columns
    tFonteComFundo FonteTitulo{QStringLiteral("Arial"), 10, 0, 0, 0xF0F0F0}; // with the title's background
    tFonteComFundo FonteDados{QStringLiteral("Arial"), 10, 0, 0, 0xFFFFFF};  // with the column's background
};

struct TVisaoDosRegistros {
    const TTabelaParadox* Tabela = nullptr; // null: no table open
    std::vector<int> Registros;             // record positions in view order
    std::vector<TColunaDaVisao> Colunas;    // the visible columns in grid order
    int AlturaDaLinha = 18;                 // pixels: the grid's data rows ...
    int AlturaDoTitulo = 18;                // ... and its title row
    int ContrasteZebrado = 100;             // banding of odd rows, percent (100: none)
    tFonteComFundo FonteIndices{QStringLiteral("Arial"), 10, 0, 0, 0xF0F0F0}; // the number column's
    TCor CorFixa = 0xF0F0F0;                                                  // the grid's fixed-column colour
    bool FormatoEspecial = false;                                             // the grid's special look
    int PixelsPorPolegada = 96; // of the screen the widths were measured on
    QString NomeDoBanco;        // as the main window's label shows it
    double Agora = 0;           // date and time of the heading (day count)
    QString Usuario;            // the heading's operator

    int NumeroDeRegistros() const { return int(Registros.size()); }
    int CamposVisiveis() const { return int(Colunas.size()); }
    // The value of visible column c (from 0) in record r (from 0 in view order); invalid when empty or absent.
    QVariant Valor(int c, int r) const;
    bool EhMemo(int c) const;
};

// The first four letters of a column name, in capitals.
QString PrefixoDaColuna(const QString& Nome);

// The report's cell text: column 0 the record number (r; empty on the title row), column c >= 1 the visible
// field c; row 0 its title, rows r >= 1 record r as the grid shows it. A boolean reads the ticked or unticked
// code, a blank and the caption. An empty number or date is an empty text.
QString TextoDaCelulaDaTabela(const TVisaoDosRegistros& Visao, int c, int r);
// The grid's cell text for clipboard and text files: the cell text with the codes as "[x]" and "[  ]".
QString TextoDaCelulaParaTexto(const TVisaoDosRegistros& Visao, int c, int r);
// A title on one line: every carriage return as the ellipsis.
QString TituloEmUmaLinha(const QString& Titulo);

// A grid column of an open database as the writers read it: title, kind, number and date formats, check-box
// caption, equation and options from its record-sheet field (a field whose block carries no options takes its
// table's from the store). Width, alignment and look stay the defaults: the caller sets what its grid shows.
TColunaDaVisao ColunaDaVisaoDoBanco(const TColunaDaGradeKRQ& Coluna, TControleTabelas* Tabelas);
