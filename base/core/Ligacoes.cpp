#include "base/core/Ligacoes.h"

#include <QtGlobal>

namespace {
QList<tLigacao>& lista() {
    static QList<tLigacao> l;
    return l;
}
bool executando = false;
} // namespace

void RegistraLigacao(const QString& Nome, TLigacaoInstalada Instalada) {
    for (tLigacao& l : lista())
        if (l.Nome == Nome) {
            l.Instalada = Instalada;
            return;
        }
    lista().append({Nome, Instalada});
}

QList<tLigacao> LigacoesDoPrograma() { return lista(); }

QStringList LigacoesAusentes() {
    QStringList r;
    for (const tLigacao& l : lista())
        if (!l.Instalada || !l.Instalada()) r << l.Nome;
    return r;
}

void MarcaProgramaEmExecucao(bool Executando) { executando = Executando; }
bool ProgramaEmExecucao() { return executando; }

void ReiniciaLigacoes() {
    lista().clear();
    executando = false;
}

void LigacaoAusente(const char* Nome) {
    qCritical("Interface usada sem estar instalada: %s", Nome);
    if (executando) Q_ASSERT_X(false, "LigacaoAusente", Nome);
}
