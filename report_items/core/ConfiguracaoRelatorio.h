#pragma once
// The live report configuration as the report writer and the report items read it: the items in report
// order, the header and footer, the technical summary and the page. The report configuration form shows and
// edits it; it lives here, headless, so that reports are written and tested without any window.
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"

#include <vector>

class tItemLaudo;
class QTextDocument;

// The whole content of one layer replaces another's, pictures with it.
void CopiaCamada(const QTextDocument* Origem, QTextDocument* Destino);
// A layer alone in a document of its own, as template files, kept texts and data files hold it.
QByteArray RtfDaCamada(const DocumentoRico& Origem, Camada Layer);
// The text of rich-text bytes into the layer; false (and Erro, when given) for bytes that are no rich text. A
// file saved from an editor that kept its text in the body still serves a header or footer.
bool CarregaCamadaDeRtf(DocumentoRico& Destino, Camada Layer, const QByteArray& Rtf, QString* Erro = nullptr,
                        GruposAbertosRtf Abertos = GruposAbertosRtf::Recusa);

class TConfiguracaoRelatorio {
public:
    TConfiguracaoRelatorio();

    // The item grid without its title row: the items in report order.
    std::vector<tItemLaudo*> Itens;
    // Header and footer, in the header and footer layers of this document.
    DocumentoRico CabecalhoERodape;
    DocumentoRico ResumoTecnico;
    ConfiguracaoPagina Pagina;

    // Replaces the document's header and/or footer layer by the configured one.
    void CopiaCabecalhoERodapeParaDocumento(DocumentoRico& Documento, bool Cabecalho, bool Rodape) const;
    // The document's header and footer layers become the configured ones; nothing without a document.
    void LeCabecalhoERodapeDoDocumento(const DocumentoRico* Documento);
    void AplicaPaginaAoDocumento(DocumentoRico& Documento) const;
};
