/*
 * Holds the one installed record-report writer behind a file-level pointer, which is not owned
 * here, and draws the sample through it.
 */
#include "report/core/RelatoriosDeRegistros.h"

#include "base/core/Ligacoes.h"
#include "report/core/LayoutRelatorioBD.h"

namespace {
IRelatoriosDeRegistros* instalado = nullptr;
}

IRelatoriosDeRegistros* RelatoriosDeRegistros() {
    if (!instalado) LigacaoAusente("relatorio.RelatoriosDeRegistros");
    return instalado;
}

bool RelatoriosDeRegistrosInstalados() { return instalado != nullptr; }

TTroca<IRelatoriosDeRegistros*> InstalaRelatoriosDeRegistros(IRelatoriosDeRegistros* Novo) {
    return Troca(instalado, Novo);
}

bool MontaExemploBD(const TLayoutRelatorioBD& Layout, int Vista, DocumentoRico& Exemplo) {
    // Checked before the writer is asked for, so an unknown view reports no missing link.
    if (Vista != VistaTabela && Vista != VistaFichas) return false;
    IRelatoriosDeRegistros* r = RelatoriosDeRegistros();
    if (!r) return false;
    // Page footer and header flags are common to both views, footer first; the block flag is the
    // view's own.
    if (Vista == VistaTabela)
        r->GeraRelatorioTipoPlanilha(Exemplo, true, Layout.IncluirRodape, Layout.IncluirCabecalho,
                                     Layout.Tabela.IncluirCabecalho);
    else
        r->GeraRelatorioDeFichas(Exemplo, true, Layout.IncluirRodape, Layout.IncluirCabecalho,
                                 Layout.Fichas.IncluirCabecalho);
    return true;
}
