#pragma once
// The suite's rich-text document as the data files see it: its stream is our RTF, its page values the page
// setup's margins and distances in twips.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

class DocumentoRico;

class TEditorDocumentoRico : public TEditorDoArquivo {
public:
    explicit TEditorDocumentoRico(DocumentoRico* documento) : FDocumento(documento) {}
    DocumentoRico* Documento() const { return FDocumento; }

    QByteArray SalvaDocumento() override;
    void CarregaDocumento(const QByteArray& fluxo) override;
    QString ErroDeLeitura() const override { return FErro; }
    void Limpa() override;
    QString TextoPlano() override;
    std::array<int32_t, 6> Pagina() override;
    void DefinePagina(const std::array<int32_t, 6>& valores) override;

private:
    QString FErro;
    DocumentoRico* FDocumento;
};
