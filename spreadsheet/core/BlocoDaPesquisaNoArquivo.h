#pragma once
// Where the native spreadsheet file keeps the model search: one block of fixed size, stored whole, whose mark and
// version the reader checks. The search's own image of the block (regression) is laid out on the same figures.

constexpr int TamanhoDoBlocoDaPesquisa = 122099;
constexpr int PosicaoDaMarcaDoBloco = 121085;
constexpr int PosicaoDaVersaoDoBloco = 121091;
