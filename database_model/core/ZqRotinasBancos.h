#pragma once
// Routines that the panels and the processor share: the names of the date formats and the option lists read
// from the value-table store (texts, each with a TObjetoValor holding its value).
#include "spreadsheet/core/TControleTabelas.h"

#include <QString>

// 0 "dia/mês/ano", 1 "dia/mês", 2 "mês/ano", any other " (desconhecido)".
QString NomeDoFormatoDeData(int tipoData);

// The destination's value objects are freed; every source item is copied with a new value object holding a
// copy of the source's value (none when the source item has none).
void CopiaListaDeOpcoes(const TListaDeTextos& origem, TListaDeTextos& destino);

// The options of the qualitative table of that exact name, each with its value (0 when the stored value is no
// number); `maisLarga` is the longest option line as stored. A table found without options lets the search go
// on. A table that is not stored leaves the list empty.
void CarregaOpcoesQualitativas(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes,
                               QString& maisLarga);
void ListaOpcoesQualitativas(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes);
// The options of the dichotomic table: the first worth 1, the others 0. An option on the store's last line
// is taken as any other: a store written without its final empty line loses no option.
void CarregaOpcoesDicotomicas(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes,
                              QString& maisLarga);
void ListaOpcoesDicotomicas(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes);

// The number at the end of a name increased ("Casa" → "Casa1", "Casa09" → "Casa10"); an empty name gives "1".
QString IncrementaNumeroFinal(const QString& nome);
