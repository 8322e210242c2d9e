#pragma once
// Widths of the grid's columns: the automatic width measured from a sample text of the field's kind, widths
// typed in centimetres, and the zebra contrast of alternate rows.
#include "database_processor/core/TDBPlanilhaDados.h"

#include <QString>
#include <QStringList>

class QFont;

// What a column of a kind is measured by.
struct TDadosDaAmostra {
    int Tipo = teSemAtributos;
    int Tamanho = 0;           // text size
    bool PontosMilhar = false; // integer, real, equation
    int CasasDecimais = 0;     // real, equation
    int TipoData = 0;          // 0 day/month/year, 2 month/year, others month/two-digit year
    QString Legenda;           // check box caption
    QStringList Itens;         // pick list
    int Registros = -1;        // records of the table; -1 when they could not be counted
};

struct TAmostraDaColuna {
    QString Texto;
    int Margem = 2;
};
// The sample text and its margin for the kinds that have one (not the pick list, measured item by item).
TAmostraDaColuna AmostraDaColuna(const TDadosDaAmostra& dados);

constexpr int LarguraMinimaDaColuna = 50;
// The width a column needs to show its title and its contents: the title in its font plus 12, the sample in
// the cell font plus its margin (a pick list's widest item plus 12 counts as a title), at least 50 and at most
// the work area less 200.
int LarguraAutomatica(const QString& titulo, const QFont& fonteDoTitulo, const QFont& fonteDaCelula,
                      const TDadosDaAmostra& dados, int larguraDaAreaDeTrabalho);

// Centimetres and pixels at the screen's resolution, rounded.
int CentimetrosParaPixels(double centimetros, int pixelsPorPolegada);
double PixelsParaCentimetros(int pixels, int pixelsPorPolegada);
int MilimetrosParaPixels(double milimetros, int pixelsPorPolegada);

// Zebra contrast of the grid, percent: 100 is none, 75 the strongest.
constexpr int ContrasteMinimo = 75;
constexpr int ContrasteSemZebra = 100;
int AumentaContraste(int contraste);
int ReduzContraste(int contraste);

// The empty margins around the grid, in pixels: never below 2. A double click switches a margin between its
// smallest size and an open one.
constexpr int MargemMinima = 2;
int AlternaMargem(int atual, int aberta);
// The size a margin takes when dragged or typed: at least 2, at most the limit of its area.
int LimitaMargemDaGrade(int pedida, int limite);
// The left margin that puts content of that width in the middle of the window; below 3 the smallest margin.
int MargemCentralizada(int larguraDaJanela, int larguraDoConteudo, int deslocamento);
int PixelsParaMilimetros(int pixels, int pixelsPorPolegada);
