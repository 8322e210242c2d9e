#pragma once
// The arithmetic of the main window's view: the sheet's count panels, the widths of the tabs, the margin
// panels around the sheet, the tab arrows and which report stays current after several are deleted.
#include <QList>
#include <QString>

// "1 elemento" / n + " elementos", dashes for none; the same for the variables.
QString TextoDeElementos(int Linhas);
QString TextoDeVariaveis(int Colunas);

// Width of a tab from the width of its text: the sheet's tab (0) is never narrower than 100 pixels.
int LarguraDaAbaPeloTexto(int Indice, int LarguraDoTexto);

// ---- margin panels
inline constexpr int MargemMinima = 2;
inline constexpr int MargemAlternada = 25;
int MargemAposDuploClique(int Atual);
// A dragged margin stays between 2 pixels and half of its parent's width.
int LimitaMargem(int Tamanho, int LarguraDoPai);
int MargemCentralizada(int LarguraDaJanela, int SomaDasColunas, int LarguraLateral, int LarguraDaBorda);
int MilimetrosDaMargem(int Pixels, double PixelsPorPolegada);
int PixelsDaMargem(int Milimetros, double PixelsPorPolegada);

// ---- tab arrows
// How many tabs from the first shown one fit in the width (at least one when there are any).
int AbasQueCabem(const QList<int>& Larguras, int Primeira, int LarguraDisponivel);
struct tSetasDasAbas {
    bool Mostrar = false;
    int MargemInicial = 5;
    bool Esquerda = false, Planilha = false, Direita = false;
};
tSetasDasAbas SetasDasAbas(int Abas, int Visiveis, int Primeira, int Selecionada);

// ---- deleting several reports
// Tabs 1..Abas-1 are reports; Marcados[i] for tab i + 1; Atual is the current report's tab (0 none). Gives the
// tab, among those left, of the report that becomes current (0: the sheet page).
int LaudoAposExclusao(int Abas, int Atual, const QList<bool>& Marcados);
