#pragma once
// One layer of a rich document as the data file reads and writes it: the report configuration's header and
// footer travel with the sheet each as a document of its own, while the configuration keeps both as the two
// layers of one document, the one its editors show and the report writer copies.
#include "platform/richtext/DocumentoRico.h"
#include "spreadsheet/core/EditorDocumentoRico.h"

class TEditorDaCamada : public TEditorDocumentoRico {
public:
    TEditorDaCamada(DocumentoRico* Documento, Camada Layer) : TEditorDocumentoRico(Documento), camada_(Layer) {}

    // Empty for an empty layer, so that a sheet without a header stores none.
    QByteArray SalvaDocumento() override;
    // Bytes that are no rich text leave the layer empty, with the reason kept.
    void CarregaDocumento(const QByteArray& fluxo) override;
    QString ErroDeLeitura() const override { return erro_; }
    void Limpa() override;
    QString TextoPlano() override;

private:
    Camada camada_;
    QString erro_;
};
