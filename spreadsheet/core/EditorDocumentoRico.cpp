#include "spreadsheet/core/EditorDocumentoRico.h"

#include "platform/richtext/DocumentoRico.h"

#include <QTextDocument>

QByteArray TEditorDocumentoRico::SalvaDocumento() {
    if (!FDocumento) return QByteArray();
    // An empty document is stored as no document at all.
    if (FDocumento->corpo()->isEmpty() && FDocumento->cabecalho()->isEmpty() && FDocumento->rodape()->isEmpty())
        return QByteArray();
    return FDocumento->rtf();
}

void TEditorDocumentoRico::CarregaDocumento(const QByteArray& fluxo) {
    if (!FDocumento) return;
    // A stream our reader cannot take leaves the document empty rather than half loaded.
    FErro.clear();
    if (!FDocumento->defineRtf(fluxo)) {
        FErro = FDocumento->erroDeLeitura();
        FDocumento->limpa();
    }
}

void TEditorDocumentoRico::Limpa() {
    if (FDocumento) FDocumento->limpa();
}

QString TEditorDocumentoRico::TextoPlano() { return FDocumento ? FDocumento->textoPlano() : QString(); }

std::array<int32_t, 6> TEditorDocumentoRico::Pagina() {
    if (!FDocumento) return {};
    const ConfiguracaoPagina& p = FDocumento->pagina;
    return {p.margemDireita,  p.margemEsquerda,     p.margemSuperior,
            p.margemInferior, p.distanciaCabecalho, p.distanciaRodape};
}

void TEditorDocumentoRico::DefinePagina(const std::array<int32_t, 6>& v) {
    if (!FDocumento) return;
    ConfiguracaoPagina& p = FDocumento->pagina;
    p.margemDireita = v[0];
    p.margemEsquerda = v[1];
    p.margemSuperior = v[2];
    p.margemInferior = v[3];
    p.distanciaCabecalho = v[4];
    p.distanciaRodape = v[5];
}
