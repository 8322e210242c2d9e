#pragma once
// A report window: one appraisal report's document with its rulers and the left margin strip. The main
// window moves fPanelLaudo into its report area, so the window itself is never shown on its own. The report's
// text changes only through the configuration dialogs and the main window's commands: the document takes
// navigation keys alone.
#include "base/core/AChart.h"
#include "platform/richtext/DocumentoRico.h"

#include <QString>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

class EditorRico;
class QCheckBox;
class QFrame;
class QMenu;
class QAction;

// A ruler beside the page, in centimetres. With a page it shades the page's margins, and dragging a
// margin's edge moves that margin (left and right on the horizontal ruler, top and bottom on the vertical).
class TReguaPagina : public QWidget {
    Q_OBJECT
public:
    TReguaPagina(Qt::Orientation orientacao, QWidget* pai = nullptr);

    ConfiguracaoPagina* Pagina = nullptr;
    int Zoom = 100;
    std::function<void()> AoMudarMargens;

    // Pixels of the ruler per twip of the page at the ruler's zoom.
    double PixelsPorTwip() const;
    // The ruler positions of the two margin edges (start, end), in pixels.
    std::pair<int, int> BordasDasMargens() const;
    // Which margin edge lies within 4 pixels of pos: 0 the first, 1 the second, -1 none.
    int MargemEm(int pos) const;
    // Moves edge Margem (0 or 1) to ruler position pos; the text between the margins keeps at least 1 cm.
    void ArrastaMargem(int Margem, int pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Qt::Orientation orientacao_;
    int arrastando_ = -1;
};

// One bullet style of the document's numbering styles.
struct EstiloMarcador {
    QChar caractere;
    QString fonte;
    int recuo = 360; // twips
};

class TFormLaudo : public QWidget {
    Q_OBJECT
public:
    explicit TFormLaudo(QWidget* pai = nullptr);
    ~TFormLaudo() override;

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

    DocumentoRico Documento;
    QString Nome;
    uint8_t Gerado = 0;
    uint8_t Bloqueado = 0;
    // Set while the report is among those chosen for deletion: its tab is drawn light red.
    uint8_t Destacado = 0;

    // The bullet styles registered so far, and the index of the last one added (the document's tag; -1 none).
    QList<EstiloMarcador> EstilosMarcadores;
    int TagDocumento = -1;

    // Hooks of the main window.
    std::function<void(QWidget* Faixa)> AoRedimensionarMargem;
    std::function<void()> SelecionaItemDoLaudoNoCursor;
    std::function<void(TFormLaudo*)> ConfiguraItemDoLaudo;
    std::function<void(bool TemSelecao)> AoMudarSelecao;
    std::function<void(int Zoom)> AoMudarZoom;
    std::function<void(bool Visiveis)> AoMudarReguas;
    std::function<void()> LigaComandosAtributos;
    std::function<void()> AtualizaComandosAtributos;
    // The installed font families; the screen's list unless a test sets another.
    std::function<QStringList()> FontesInstaladas;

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
    QPointer<QWidget> editor_, painel_;
    bool destruindo_ = false;
    bool redimensionando_ = false;
    bool repassandoDuploClique_ = false;
    int arrasteInicio_ = -1;
    int larguraInicio_ = 0;
};

class TImagemGrafica;

// The chart host: never shown, it carries the one chart control the chart items draw on.
class TFormChart : public QWidget {
    Q_OBJECT
public:
    explicit TFormChart(QWidget* pai = nullptr);
    ~TFormChart() override;
    QWidget* ImagemDummy = nullptr;
    TAChart ChartOrvan;
    // The control's face on the form, at the chart's place and size.
    TImagemGrafica* ImagemChart = nullptr;
};

// The one chart host of the program: made on first use (at start-up), lives until the program ends.
TFormChart* FormChart();
