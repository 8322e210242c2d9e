#pragma once
// A report window: one appraisal report's document with its rulers and the left margin strip. The main
// window moves fPanelLaudo into its report area, so the window itself is never shown on its own. The report's
// text changes only through the configuration dialogs and the main window's commands: the document takes
// navigation keys alone.
#include "base/core/AChart.h"
#include "platform/richtext/DocumentoRico.h"
#include "report_items/core/OrigemDasFiguras.h"

#include <QString>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>
#include "base/ui/SoParaTestes.h"

class EditorRico;
class QCheckBox;
class QTextCursor;
class QFrame;
class QMenu;
class QAction;

// A ruler beside the page, in centimetres. With a page it shades the page's margins, and dragging a
// margin's edge moves that margin (left and right on the horizontal ruler, top and bottom on the vertical).
class TReguaPagina : public QWidget {
    Q_OBJECT
public:
    TReguaPagina(Qt::Orientation orientacao, QWidget* pai = nullptr);

    // The page whose margins the ruler shows and moves; none: a bare scale.
    ConfiguracaoPagina* Pagina() const { return pagina_; }
    void DefinePagina(ConfiguracaoPagina* Pagina) { pagina_ = Pagina; }
    // The editor's zoom, in percent, which the scale follows.
    int Zoom() const { return zoom_; }
    void DefineZoom(int Zoom) { zoom_ = Zoom; }

    // Pixels of the ruler per twip of the page at the ruler's zoom.
    double PixelsPorTwip() const;
    // The ruler positions of the two margin edges (start, end), in pixels.
    std::pair<int, int> BordasDasMargens() const;
    // Which margin edge lies within 4 pixels of pos: 0 the first, 1 the second, -1 none.
    int MargemEm(int pos) const;
    // Moves edge Margem (0 or 1) to ruler position pos; the text between the margins keeps at least 1 cm.
    void ArrastaMargem(int Margem, int pos);

signals:
    // A drag has moved a margin of the page.
    void AoMudarMargens();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Qt::Orientation orientacao_;
    int arrastando_ = -1;
    ConfiguracaoPagina* pagina_ = nullptr;
    int zoom_ = 100;
};

// One bullet style of the document's numbering styles.
struct EstiloMarcador {
    QChar caractere;
    QString fonte;
    int recuo = 360; // twips
};

// The report window's controls, built by the window and owned by Qt's tree of widgets; its tests reach
// them through Controles().
struct TControlesDoLaudo {
    QWidget* fPanelLaudo = nullptr;
    QFrame* PanelMrg = nullptr;
    QWidget* Splitter = nullptr;
    QWidget* PanelWPT = nullptr;
    TReguaPagina* WPHRuler = nullptr;
    TReguaPagina* WPVRuler = nullptr;
    EditorRico* WPLaudo = nullptr;
    QCheckBox* CheckBoxMostraBookmarks = nullptr;
    QMenu* PopupMenuMargem = nullptr;
    QAction* Colocarmargemmnima1 = nullptr;
    QAction* Margemparacentrarrelatrionatela1 = nullptr;
    QAction* Selecionarlarguradamargememmm1 = nullptr;
    QAction* ItemMenuMostrarRegua = nullptr;
    QAction* ItemMenuOcultarRegua = nullptr;
};

class TFormLaudo : public QWidget, private TControlesDoLaudo {
    Q_OBJECT
public:
    explicit TFormLaudo(QWidget* pai = nullptr);
    ~TFormLaudo() override;

    template <class Chave = TChaveDosTestes> const TControlesDoLaudo& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // The report's document, which the editor shows.
    DocumentoRico& Documento() { return documento_; }
    const DocumentoRico& Documento() const { return documento_; }
    const QString& Nome() const { return nome_; }
    void DefineNome(const QString& Nome) { nome_ = Nome; }
    // Whether the report shows what the current sample and model give (1), and whether it is locked against
    // rewriting (1).
    uint8_t Gerado() const { return gerado_; }
    void DefineGerado(uint8_t Gerado) { gerado_ = Gerado; }
    // The fit whose figures the report's items hold: the one the program wrote it with; unknown for a report read
    // from its file or written before the sample changed. A new property under appraisal leaves it: the fit does not
    // read the property.
    const tOrigemDasFiguras& OrigemDasFiguras() const { return origem_; }
    void DefineOrigemDasFiguras(const tOrigemDasFiguras& Origem) { origem_ = Origem; }
    uint8_t Bloqueado() const { return bloqueado_; }
    void DefineBloqueado(uint8_t Bloqueado) { bloqueado_ = Bloqueado; }
    // Set while the report is among those chosen for deletion: its tab is drawn light red.
    uint8_t Destacado() const { return destacado_; }
    void DefineDestacado(uint8_t Destacado) { destacado_ = Destacado; }

    // The bullet styles registered so far, and the index of the last one added (the document's tag; -1 none).
    const QList<EstiloMarcador>& EstilosMarcadores() const { return estilosMarcadores_; }
    int TagDocumento() const { return tagDocumento_; }
    void DefineTagDocumento(int Tag) { tagDocumento_ = Tag; }

    // Hooks of the main window.
    void DefineAoRedimensionarMargem(std::function<void(QWidget* Faixa)> Acao) {
        AoRedimensionarMargem = std::move(Acao);
    }
    void DefineSelecionaItemDoLaudoNoCursor(std::function<void()> Acao) {
        SelecionaItemDoLaudoNoCursor = std::move(Acao);
    }
    void DefineConfiguraItemDoLaudo(std::function<void(TFormLaudo*)> Acao) { ConfiguraItemDoLaudo = std::move(Acao); }
    void DefineAoMudarSelecao(std::function<void(bool TemSelecao)> Acao) { AoMudarSelecao = std::move(Acao); }
    void DefineAoMudarZoom(std::function<void(int Zoom)> Acao) { AoMudarZoom = std::move(Acao); }
    void DefineAoMudarReguas(std::function<void(bool Visiveis)> Acao) { AoMudarReguas = std::move(Acao); }
    void DefineLigaComandosAtributos(std::function<void()> Acao) { LigaComandosAtributos = std::move(Acao); }
    void DefineAtualizaComandosAtributos(std::function<void()> Acao) { AtualizaComandosAtributos = std::move(Acao); }
    // The installed font families; the screen's list unless a test sets another.
    void DefineFontesInstaladas(std::function<QStringList()> Fontes) { FontesInstaladas = std::move(Fontes); }

    // ---- what the main window asks of the report it shows
    // The report's editor, which the text-attribute panel, the find dialog and the report configuration work on.
    EditorRico* Editor() const { return WPLaudo; }
    // The report area (editor, rulers and margin strip) moves into the main window's report area, or back here.
    void DocaEm(QWidget* Area);
    void RecolheArea();
    // The margin strip's width as the settings keep it (2 at least), for a report not yet shown.
    void DefineLarguraGuardadaDaMargem(int Largura);
    void Foca();
    // The editor's pop-up menu is the main window's: the first call binds it, with Contexto as the receiver.
    void LigaMenuDoEditor(QObject* Contexto, std::function<void(EditorRico* Editor, const QPoint& Ponto)> Mostra);
    // The editor's zoom: a fixed one (no fitting kept), or the fitting of the whole page or its width, kept while
    // the window changes size.
    int Zoom() const;
    void DefineZoomFixo(int Zoom);
    void AjustaZoom(bool PaginaInteira);
    // The editor's own history of changes.
    bool PodeDesfazer() const;
    bool PodeRefazer() const;
    void Desfaz();
    void Refaz();
    void EsqueceDesfazer();
    // Whether the widget is the report's editor (the focus is in the report).
    bool EhOEditor(const QWidget* Widget) const;
    // The insertion point: its position in the document, a cursor made current (shown at a third of the editor's
    // height when asked), the document's start.
    int PosicaoDoCursor() const;
    void DefineCursor(const QTextCursor& Cursor, bool NoTerco = false);
    void VaiParaOInicio();
    void SelecionaTudo();
    void Copia();
    // The editor stops drawing while a part of the report is removed, and draws again.
    void DefineDesenho(bool Desenha);
    // The view options of the main window: table grid lines, grey header and footer, and the page laid out again.
    void AplicaVista(bool LinhasDeGrade, bool CabecalhoRodapeCinza);
    // The page in view and the report's pages, as the status bar shows them.
    int PaginaNaTela() const;
    int NumeroDePaginas() const;
    // A page break at the insertion point; the selected paragraphs kept together on one page.
    void QuebraPagina();
    void UneParagrafos();

    // Event handlers.
    void fPanelLaudoClick();
    void WPLaudoDblClick();
    void CheckBoxMostraBookmarksClick();
    void PanelMrgDblClick();
    void PanelMrgResize();
    void Colocarmargemmnima1Click();
    void Margemparacentrarrelatrionatela1Click();
    void Selecionarlarguradamargememmm1Click();
    void ItemMenuMostrarReguaClick();
    void ItemMenuOcultarReguaClick();
    void PopupMenuMargemPopup();

    // The rulers follow the document's zoom.
    void AcompanhaZoom();
    // Lays the report out on its document's page again and redraws the rulers: after the page was changed from
    // outside the report (the report configuration, the header and footer editor).
    void AplicaPagina();
    // Sets the margin strip's width, kept between 2 and half the report area, and raises the resize event.
    void DefineLarguraDaMargem(int largura);

    // The strip width that centres a page on screen: w = page inches × pixels per inch × zoom / 100, the
    // free space halved, less the report area's left and the vertical ruler's width; 2 below 3.
    static int LarguraParaCentrar(const ConfiguracaoPagina& pagina, int pixelsPorPolegada, int zoom, int larguraCliente,
                                  int esquerdaArea, int larguraRegua);
    // The wheel's zoom step: −4 for a delta of 0 or less, +4 otherwise.
    static int PassoDeZoom(int delta) { return delta <= 0 ? -4 : 4; }
    // Codes 33 to 40 (page up, page down, end, home and the arrows) are the only keys the document takes.
    static bool TeclaDeNavegacao(int tecla);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    DocumentoRico documento_;
    QString nome_;
    uint8_t gerado_ = 0;
    tOrigemDasFiguras origem_;
    uint8_t bloqueado_ = 0;
    uint8_t destacado_ = 0;
    QList<EstiloMarcador> estilosMarcadores_;
    int tagDocumento_ = -1;

    std::function<void(QWidget* Faixa)> AoRedimensionarMargem;
    std::function<void()> SelecionaItemDoLaudoNoCursor;
    std::function<void(TFormLaudo*)> ConfiguraItemDoLaudo;
    std::function<void(bool TemSelecao)> AoMudarSelecao;
    std::function<void(int Zoom)> AoMudarZoom;
    std::function<void(bool Visiveis)> AoMudarReguas;
    std::function<void()> LigaComandosAtributos;
    std::function<void()> AtualizaComandosAtributos;
    std::function<QStringList()> FontesInstaladas;

    // The editor, cleared as soon as it starts to go, and its viewport, compared and never read.
    QPointer<QWidget> editor_, painel_;
    const QWidget* vistaDoEditor_ = nullptr;
    bool destruindo_ = false;
    bool redimensionando_ = false;
    bool repassandoDuploClique_ = false;
    int arrasteInicio_ = -1;
    int larguraInicio_ = 0;
};

class TImagemGrafica;

// The chart host: never shown, it carries the one chart control the chart items draw on.
struct TControlesDoChart {
    QWidget* ImagemDummy = nullptr;
    // The control's face on the form, at the chart's place and size.
    TImagemGrafica* ImagemChart = nullptr;
};

class TFormChart : public QWidget, private TControlesDoChart {
    Q_OBJECT
public:
    explicit TFormChart(QWidget* pai = nullptr);
    ~TFormChart() override;
    template <class Chave = TChaveDosTestes> const TControlesDoChart& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    TAChart& ChartOrvan() { return chartOrvan_; }

private:
    TAChart chartOrvan_;
};
