#pragma once
// The widget that shows and edits a DocumentoRico: one layer at a time (body, header or footer), read-only
// mode, zoom, hyperlinks followed on click with a hand cursor, and an optional display of bookmark codes.
#include "platform/richtext/DocumentoRico.h"

#include <QImage>
#include <QTextEdit>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

class EditorRico : public QTextEdit {
    Q_OBJECT
public:
    using ManipuladorLink = std::function<void(EditorRico* editor, const QString& link)>;

    explicit EditorRico(QWidget* pai = nullptr);
    ~EditorRico() override;

    // The editor owns a document of its own until it is given another (which it does not own).
    DocumentoRico* documento() const { return doc_; }
    void defineDocumento(DocumentoRico* doc);
    Camada camada() const { return camada_; }
    void defineCamada(Camada c);

    // Zoom in percent (10 to 500): everything is laid out as on a device that many times finer.
    int zoom() const { return zoom_; }
    void defineZoom(int porcento);
    // A fitting zoom is worked out again whenever the editor changes size, until another mode is chosen.
    enum class ZoomAutomatico {
        Nenhum,
        LarguraDaPagina,
        PaginaInteira
    };
    ZoomAutomatico zoomAutomatico() const { return zoomAutomatico_; }
    void defineZoomAutomatico(ZoomAutomatico modo);
    // The zoom at which the document's page (its width, or the whole page) fits the editor's view.
    int zoomQueCabe(ZoomAutomatico modo) const;

    // Links are followed on one click when read-only, with Ctrl held while editing.
    void defineManipuladorLink(ManipuladorLink m) { manipulador_ = std::move(m); }
    // Clicks on image objects: the object's name and tag.
    using ManipuladorImagem = std::function<void(EditorRico* editor, const QString& nome, int tag)>;
    void defineManipuladorImagem(ManipuladorImagem m) { manipuladorImagem_ = std::move(m); }
    bool mostraMarcadores() const { return mostraMarcadores_; }
    void defineMostraMarcadores(bool sim);
    // Table cell edges that have no border of their own, drawn as light dotted lines so that the table's
    // shape can be seen while editing. Screen only: printing and the written files never see them.
    bool linhasDeGrade() const { return linhasDeGrade_; }
    void defineLinhasDeGrade(bool sim);
    // Page layout of the body: laid out page after page on the document's paper with its margins, each page
    // showing the header and the footer in its margins, greyed when asked. The paper's edges are drawn, the
    // header and footer are not editable here, and nothing of this reaches printing or the written files.
    bool vistaDePagina() const { return vistaDePagina_; }
    void defineVistaDePagina(bool sim);
    bool cabecalhoRodapeCinza() const { return cabecalhoRodapeCinza_; }
    void defineCabecalhoRodapeCinza(bool sim);
    // Lays the pages out again after the document's page setup changed.
    void aplicaPagina();
    // Height of one page on screen, in pixels at the current zoom (0 outside page layout).
    double alturaDaPaginaNaTela() const;
    // In page layout, the number of pages of the body and the page (from 0) that holds the cursor; one page
    // and page 0 outside it.
    int numeroDePaginas() const;
    int paginaDoCursor() const;
    // The page the user is looking at: the cursor's while the cursor is in view, else the page across the
    // middle of the view (a report just written leaves the cursor on its last page while its first is shown).
    int paginaNaTela() const;
    // In page layout, the position of the first text of page `pagina` (from 0; the last page when beyond it); the
    // start of the document outside page layout.
    int posicaoDaPagina(int pagina) const;

    // Replaces the document's content by RTF text; false when it cannot be read.
    bool carregaRtf(const QByteArray& rtf);
    // Height of the content laid out at the given width (the message window grows with its text).
    int alturaDoConteudo(int largura) const;

signals:
    void linkClicado(const QString& link);
    void zoomAjustado(int zoom);
    void imagemClicada(const QString& nome, int tag);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::unique_ptr<DocumentoRico> proprio_;
    DocumentoRico* doc_ = nullptr;
    Camada camada_ = Camada::Corpo;
    int zoom_ = 100;
    // The scale the layout's device gives the page: the zoom rounded to the device's whole dots per inch.
    double escala_ = 1;
    ZoomAutomatico zoomAutomatico_ = ZoomAutomatico::Nenhum;
    bool ajustandoZoom_ = false;
    void ajustaZoom();
    QImage dispositivo_;
    bool mostraMarcadores_ = false;
    bool linhasDeGrade_ = false;
    bool vistaDePagina_ = false;
    bool cabecalhoRodapeCinza_ = false;
    bool aplicandoPagina_ = false;
    void defineMargensDoQuadro(double esquerda, double topo, double direita, double base);
    void conferePagina();
    // The body's top and bottom margins on screen: the page's, or more when the header or the footer is
    // taller than its margin (the body then starts below the header and ends above the footer).
    void margensDoCorpo(double& topo, double& base) const;
    void desenhaPaginas(QPainter& p);
    void desenhaLinhasDeGrade(QPainter& p);
    ManipuladorLink manipulador_;
    ManipuladorImagem manipuladorImagem_;
    void aplicaDispositivo();
    void ajustaRolagem();
    void voltaAoInicioSemDispor();
};

// Printing and PDF of a whole document: body pages with the header and footer on each, fields of page
// number, page count, date and time filled per page. The page setup of the document sets the printer's.
// Returns the number of pages printed (0 on failure).
int ImprimeDocumento(const DocumentoRico& doc, QPrinter& impressora);
int GravaPdf(const DocumentoRico& doc, const QString& caminho);
