/*
 * Reads and writes one layer of a rich document as RTF bytes. Without a document, saving gives
 * nothing and loading does nothing; a load that fails clears the layer, so no half-read text stays
 * in it.
 */
#include "report/core/EditorDaCamada.h"

#include "report_items/core/ConfiguracaoRelatorio.h"

#include <QTextDocument>

QByteArray TEditorDaCamada::SalvaDocumento() {
    DocumentoRico* d = Documento();
    if (!d || d->camada(camada_)->isEmpty()) return QByteArray();
    return RtfDaCamada(*d, camada_);
}

void TEditorDaCamada::CarregaDocumento(const QByteArray& fluxo) {
    erro_.clear();
    DocumentoRico* d = Documento();
    if (!d) return;
    if (!CarregaCamadaDeRtf(*d, camada_, fluxo, &erro_)) d->camada(camada_)->clear();
}

void TEditorDaCamada::Limpa() {
    if (DocumentoRico* d = Documento()) d->camada(camada_)->clear();
}

QString TEditorDaCamada::TextoPlano() {
    DocumentoRico* d = Documento();
    return d ? d->camada(camada_)->toPlainText() : QString();
}
