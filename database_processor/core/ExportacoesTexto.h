#pragma once
// The records in view written as plain text for other programs: the table with tabs, the table as CSV and the
// record sheets as text, the check that refuses an empty view, the reasons of a file that cannot be created,
// and the names and result notices of the export commands. Every value and title is put on one line, so a
// record is always one line (or one block of lines on the sheets) whatever its memo fields hold.
#include <QString>

struct TVisaoDosRegistros;

// Results of the text writers.
enum : int {
    ExportacaoNaoGravada = 0, // refused, or the file could not be created
    ExportacaoGravada = 1,
    ExportacaoComErro = 4,
    ExportacaoInterrompida = 5,
};

QString MensagemTabelaVazia();
QString MensagemSemColunasVisiveis();

// Whether the view may be written: false without a table (nothing said), without records or without visible
// columns (each with its message).
bool TabelaPodeSerExportada(const TVisaoDosRegistros* Visao);

// The reason given for an I/O result code.
QString MotivoDoErroES(int Codigo);
// The message for a text file that cannot be created.
void MensagemDeFalhaDeGravacao(const QString& NomeDoArquivo, int Codigo);

int ExportaTabelaTXT(const QString& NomeDoArquivo, const TVisaoDosRegistros* Visao);
int ExportaTabelaCSV(const QString& NomeDoArquivo, const TVisaoDosRegistros* Visao);
int ExportaFichasTXT(const QString& NomeDoArquivo, const TVisaoDosRegistros* Visao);

// Names of the export commands' files: the chosen name with its extension replaced by the type's; the record
// sheets' Word export appends the text types to the chosen name instead.
// The table text export: type 1 ".txt", 2 ".csv".
QString NomeDaExportacaoDeTabelaTexto(const QString& Nome, int Tipo);
// The table Word export: type 1 ".doc", 2 ".rtf", 3 ".txt".
QString NomeDaExportacaoDeTabelaWord(const QString& Nome, int Tipo);
// The record sheets' Word export: type 1 ".doc", 2 ".rtf" replace the extension; 3 ".txt", 4 ".csv" are appended.
QString NomeDaExportacaoDeFichasWord(const QString& Nome, int Tipo);
// The key of section "Diretorios" that remembers the folder of files of that extension ("" for none).
QString ChaveDaPastaDaExtensao(const QString& Extensao);

// The notice of a text export's result: nothing for codes without one.
struct tAvisoDeExportacao {
    bool Mostrar = false;
    QString Titulo, Texto;
    int IconeTexto = 0, IconeTitulo = 0;
};
tAvisoDeExportacao AvisoDoResultadoDaExportacao(const QString& NomeDoArquivo, int Codigo);
