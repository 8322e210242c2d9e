#pragma once
// The records in view written as a data file of the statistics program: each visible column a variable whose
// kind follows the column's prefix, one row per record in view order, an empty property block, the database's
// excerpt, no report parts and no passwords. The native writer lays the bytes out; this unit only turns the view
// into the sheet that writer takes. The same file, written into the user's private folder, is the hand-over
// that the statistics program loads at its next activation.
#include "spreadsheet/core/TArquivoOrvan.h"
#include "platform/processos/Janelas.h"
#include "platform/processos/Processos.h"

struct TVisaoDosRegistros;

// Results of GravaDadosDaPlanilha.
enum : int {
    ResultadoNaoCriado = 0, // refused, or the file could not be created
    ResultadoGravado = 1,
    ResultadoFalhaDeGravacao = 2,
};

class TArquivoOrvanBD : public TArquivoOrvan {
public:
    // Writes the view into NomeDoArquivo with Notas as the file's description. A view the native format cannot
    // hold (too many records, columns or options) is refused with a message before anything is written; the
    // file appears only once it is complete. Option-table texts that are no option are written blank and named
    // to the user once the file is written.
    int GravaDadosDaPlanilha(const QString& NomeDoArquivo, const TVisaoDosRegistros& Visao, const QString& Notas);

    // The sheet the file holds; empty text in Recusa when the view fits the format, else why it does not. Empty
    // numbers and option-table cells are blank cells; so are the cells whose text is none of the column's options,
    // which SemOpcao lists, one line per field with its texts and the count of records.
    static TPlanilhaDoArquivo PlanilhaDaVisao(const TVisaoDosRegistros& Visao, const QString& Notas, QString& Recusa,
                                              QString* SemOpcao = nullptr);
};

// The text the statistics program shows as the file's description after a hand-over.
QString NotasDoEnvio(const QString& NomeDoBanco, const QString& RotuloDaData, int Hora, int Minuto);

// Answers of the question after a hand-over.
enum : int {
    EnvioAtivarAgora = 6,
    EnvioAtivarDepois = 7,
    EnvioCancelado = 2,
};

// The hand-over: the view written as the exchange file. Nothing happens, and nothing is said, without a table
// or without records (false); a view without visible columns is refused. On any failure the user is told and no
// exchange file is left behind, not even the one of an earlier hand-over. True when the file is in place.
bool GravaArquivoDeTroca(const TVisaoDosRegistros& Visao, const QString& Notas);
// The question after a successful hand-over: EnvioAtivarAgora, EnvioAtivarDepois or EnvioCancelado.
int PerguntaAtivacaoDoOrvan();
// Acts on the answer: cancelled removes the exchange file; now brings this user's running statistics program's
// window forward, or, when none runs or its window cannot be reached, starts it from PastaDoOrvan; later keeps
// the file.
void ConcluiEnvio(int Resposta, const QString& PastaDoOrvan);
// The same with the running processes, the user and the window lookup given: only a statistics program that runs
// for Dono counts.
void ConcluiEnvio(int Resposta, const QString& PastaDoOrvan, const QList<tProcessoEmExecucao>& Processos, int64_t Dono,
                  uint32_t (*JanelaDe)(int64_t Pid) = JanelaDoProcesso);
