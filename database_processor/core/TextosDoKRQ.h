#pragma once
// The processor's small texts that its window shows and its start-up decides by: the window caption, the
// restart command line, the clock and the counters below the pages.
#include <QDate>
#include <QString>
#include <QStringList>

inline const QString TituloDoAplicativoKRQ =
    QStringLiteral("Zuno Rovurivazur - K.R.Q. - Processador de Bancos de Dados");
inline const QString TituloDaJanelaKRQ = QStringLiteral("   K.R.Q. Vivo -  Processador e Banco de Dados");

// The caption, with " -  [" name "]" after it when a database is named.
QString TituloComBancoDeDados(const QString& nome);

// Restart mode: exactly two arguments (the program's own name left out), the second the processor's marker.
bool ModoDeReinicio(const QStringList& argumentos);
// True, with the name, when the restart names a database to reopen (any text but "Nenhum banco de dados").
bool BancoDeDadosDoReinicio(const QStringList& argumentos, QString& nome);

// The clock: the hour padded with one blank to two characters, two blanks where the blinking colon shows, and
// the minute always with two digits (a minute of one digit would read as a different time: 9:5 for 9:05).
QString TextoDaHora(int hora, int minuto);
// The colon shows during even seconds.
bool PontosDoRelogioVisiveis(int segundo);
// Short weekday, " - ", the day with two digits, the short month and the year: "Ter - 01/set/2020".
QString TextoDaDataDoRelogio(const QDate& data);

// The record counter: "Nenhum registro", "1 registro selecionado. ", n + " registros selecionados"; empty
// while no table is open.
QString TextoDaContagemDeRegistros(bool aberta, int registros);
// The field counter: empty for 0, "1 campo", n + " campos".
QString TextoDaContagemDeCampos(int campos);
// The visible-field counter: empty for 0, "1 campo visível", n + " campos visíveis".
QString TextoDaContagemDeCamposVisiveis(int campos);
