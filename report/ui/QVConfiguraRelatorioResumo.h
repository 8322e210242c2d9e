#pragma once
// The technical summary page of the report configuration: the summary's editor, its margins and formatting slots
// (the shared editing panel and margin edits move in when the page shows), its table grid switch and its zoom.
// What each zoom command does is one row of the page's table, from which the page connects its commands, and which
// the tests read too.
#include <QObject>

#include <span>

class DocumentoRico;
class EditorRico;
class QAction;
class QCheckBox;
class QLineEdit;
class QWidget;
class TFormConfiguraRelatorio;

class tPaginaResumoTecnico {
public:
    struct tControles {
        QWidget* PanelComandosResumoTecnico = nullptr;
        QWidget* PanelMargensRT = nullptr;
        EditorRico* WPResumoTecnico = nullptr;
        QLineEdit* EditZoomResumoTecnico = nullptr;
        QAction* ActMaisZoom = nullptr;
        QAction* ActionMenosZoom = nullptr;
        QAction* ActZoomPaginaInteira = nullptr;
        QAction* ActZoomLarguraPagina = nullptr;
        QCheckBox* CBShowGridResumoT = nullptr;
    };
    // A zoom command: a step of the zoom (Ajuste 0), or a fitting kept while the editor changes size (1 the page's
    // width, 2 the whole page).
    struct tZoom {
        QAction* tControles::*Acao;
        int Passo;
        int Ajuste;
    };
    static std::span<const tZoom> Zooms();

    // Builds the page on Aba for the form, whose page the fittings follow; the editor shows Resumo.
    tPaginaResumoTecnico(TFormConfiguraRelatorio& Form, QWidget* Aba, DocumentoRico& Resumo);
    tPaginaResumoTecnico(const tPaginaResumoTecnico&) = delete;
    tPaginaResumoTecnico& operator=(const tPaginaResumoTecnico&) = delete;
    const tControles& Controles() const { return c_; }

    void MudaZoomResumo(int Delta);
    void AplicaZoomDigitado();
    // Fits the zoom again when a fitting is kept (after the editor changed size).
    void AjustaZoomDoResumo();

private:
    void monta(QWidget* Aba, DocumentoRico& Resumo);
    void liga();

    TFormConfiguraRelatorio& f_;
    tControles c_;
    // The summary's fitting (0 none, 1 page width, 2 whole page), kept while the editor changes size.
    int AjusteDoZoomDoResumo = 0;
    // The receiver of the controls' signals: gone with the page, so no signal reaches a page that is gone.
    QObject contexto_;
};
