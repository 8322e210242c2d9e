#pragma once
// What a model choice does with the reports, decided before any tab is touched: the sanitation notice and whether a
// new report is written, the current one is only emptied, or the user is asked between a rewrite and a new report.
// The main window carries the decision out.
#include <cstdint>

// The writing of the reports that a workflow decided on. The main window writes them itself; a test gives one that
// counts what it was asked.
class IRedacaoDosLaudos {
public:
    virtual ~IRedacaoDosLaudos() = default;
    // A new report tab with the report of the current model.
    virtual void NovoLaudo() = 0;
    // The current report written again with the current model and settings.
    virtual void ReescreveLaudoAtual() = 0;
};

// The current report and the sanitation as a model choice finds them.
struct tSituacaoDoLaudo {
    bool TemLaudoAtual = false;
    // Written by the report writer and not out of date since.
    bool Gerado = false;
    bool Bloqueado = false;
    // Holds no text.
    bool Vazio = false;
    // The automatic sanitation changed the model's sample and its notice is wanted.
    bool AvisaSaneamento = false;
    uint8_t Modo = 0;
};

enum class tAvisoDeSaneamento {
    Nenhum,
    Inferencial,
    Descritivo
};

enum class tDestinoDoLaudo {
    Novo,     // a new report tab
    Esvazia,  // the current report, empty, is cleared and nothing is written
    Pergunta, // the user chooses between rewriting the current report and a new one
};

struct tDecisaoDoLaudo {
    // The current report is not the one to rewrite (it is out of date): the window no longer takes it as current.
    bool EsqueceLaudoAtual = false;
    tAvisoDeSaneamento Aviso = tAvisoDeSaneamento::Nenhum;
    tDestinoDoLaudo Destino = tDestinoDoLaudo::Novo;
};

tDecisaoDoLaudo DecideElaboracaoDoLaudo(const tSituacaoDoLaudo& Situacao);
