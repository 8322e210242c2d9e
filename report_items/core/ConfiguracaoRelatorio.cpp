#include "report_items/core/ConfiguracaoRelatorio.h"

#include "platform/richtext/Rtf.h"
#include "report_items/core/EstadoDoOrvan.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <memory>

namespace {

// Whole content of one layer into another, pictures with it (they are resources of their own document).
void copiaCamada(const QTextDocument* origem, QTextDocument* destino) {
    destino->clear();
    for (QTextBlock b = origem->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl url(f.toImageFormat().name());
            const QVariant dado = origem->resource(QTextDocument::ImageResource, url);
            if (dado.isValid()) destino->addResource(QTextDocument::ImageResource, url, dado);
        }
    QTextCursor c(destino);
    c.insertFragment(QTextDocumentFragment(origem));
}

} // namespace

void CopiaCamada(const QTextDocument* Origem, QTextDocument* Destino) { copiaCamada(Origem, Destino); }

QByteArray RtfDaCamada(const DocumentoRico& Origem, Camada Layer) {
    DocumentoRico d;
    copiaCamada(Origem.camada(Layer), d.camada(Layer));
    return d.rtf();
}

bool CarregaCamadaDeRtf(DocumentoRico& Destino, Camada Layer, const QByteArray& Rtf, QString* Erro,
                        GruposAbertosRtf Abertos) {
    DocumentoRico d;
    if (!LeRtf(Rtf, d, Erro, Abertos)) return false;
    const QTextDocument* origem = d.camada(Layer);
    if (Layer != Camada::Corpo && origem->isEmpty() && !d.corpo()->isEmpty()) origem = d.corpo();
    copiaCamada(origem, Destino.camada(Layer));
    return true;
}

TConfiguracaoRelatorio::TConfiguracaoRelatorio() {
    // The page of a new configuration: portrait, wider left margin for binding.
    Pagina.margemSuperior = 567;
    Pagina.margemInferior = 567;
    Pagina.margemEsquerda = 1134;
    Pagina.margemDireita = 567;
    Pagina.distanciaCabecalho = 285;
    Pagina.distanciaRodape = 285;
    Pagina.paisagem = false;
}

void TConfiguracaoRelatorio::CopiaCabecalhoERodapeParaDocumento(DocumentoRico& Documento, bool Cabecalho,
                                                                bool Rodape) const {
    if (Cabecalho) copiaCamada(CabecalhoERodape.cabecalho(), Documento.cabecalho());
    if (Rodape) copiaCamada(CabecalhoERodape.rodape(), Documento.rodape());
}

void TConfiguracaoRelatorio::LeCabecalhoERodapeDoDocumento(const DocumentoRico* Documento) {
    if (!Documento) return;
    copiaCamada(Documento->cabecalho(), CabecalhoERodape.cabecalho());
    copiaCamada(Documento->rodape(), CabecalhoERodape.rodape());
}

void TConfiguracaoRelatorio::AplicaPaginaAoDocumento(DocumentoRico& Documento) const { Documento.pagina = Pagina; }
