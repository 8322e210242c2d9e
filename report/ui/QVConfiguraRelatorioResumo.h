#pragma once
// The technical summary page of the report configuration: the summary's editor, its margins and formatting slots
// (the shared editing panel and margin edits move in when the page shows), its table grid switch and its zoom.
// What each zoom command does is one row of the page's table, from which the page connects its commands, and which
// the tests read too. The page tells the form of a new zoom by its signal.
#include "base/ui/SoParaTestes.h"

#include <QObject>

#include <span>

class DocumentoRico;
class EditorRico;
class QAction;
class QCheckBox;
class QLineEdit;
class QWidget;
class TConfiguracaoRelatorio;
class TFormConfiguraRelatorio;

class tPaginaResumoTecnico : public QObject {
    Q_OBJECT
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

    // Builds the page on Aba for the form (Janela: its window, which holds the zoom commands and whose filter takes
    // Enter in the zoom edit); the fittings follow the page of Cfg, and the editor shows Resumo.
    tPaginaResumoTecnico(QWidget& Janela, const TConfiguracaoRelatorio& Cfg, QWidget* Aba, DocumentoRico& Resumo);
    tPaginaResumoTecnico(const tPaginaResumoTecnico&) = delete;
    tPaginaResumoTecnico& operator=(const tPaginaResumoTecnico&) = delete;
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

    void MudaZoomResumo(int Delta);
    void AplicaZoomDigitado();
    // Fits the zoom again when a fitting is kept (after the editor changed size).
    void AjustaZoomDoResumo();

signals:
    // The editor took another zoom (the rulers follow it).
    void ZoomMudou();

private:
    // The form is the page's window: it reads and binds the page's controls itself.
    friend class TFormConfiguraRelatorio;
    void monta(QWidget* Aba, QWidget& Janela, DocumentoRico& Resumo);
    void liga();

    const TConfiguracaoRelatorio& cfg_;
    tControles c_;
    // The summary's fitting (0 none, 1 page width, 2 whole page), kept while the editor changes size.
    int AjusteDoZoomDoResumo = 0;
};
