#include "statistics_app/core/DecisaoDoLaudo.h"

#include "base/core/Modalidade.h"

tDecisaoDoLaudo DecideElaboracaoDoLaudo(const tSituacaoDoLaudo& s) {
    tDecisaoDoLaudo d;
    // A report left out of date by a change of the data cannot be rewritten as it is: it stays, and a new one is
    // written beside it.
    d.EsqueceLaudoAtual = s.TemLaudoAtual && !s.Gerado;
    const bool atual = s.TemLaudoAtual && s.Gerado;
    if (s.AvisaSaneamento)
        d.Aviso = s.Modo == ModalidadeInferencial ? tAvisoDeSaneamento::Inferencial : tAvisoDeSaneamento::Descritivo;
    if (!atual || s.Bloqueado)
        d.Destino = tDestinoDoLaudo::Novo;
    else if (s.Vazio)
        d.Destino = tDestinoDoLaudo::Esvazia;
    else
        d.Destino = tDestinoDoLaudo::Pergunta;
    return d;
}
