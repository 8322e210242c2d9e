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
    // Whether Objeto is the zoom edit (the form's filter takes Enter in it).
    bool EhOZoom(const QObject* Objeto) const;

    // The summary's editor, which the form's editing commands act on while the page shows.
    EditorRico* Editor() const { return c_.WPResumoTecnico; }
    // The grid-lines switch as the options give it (GradeMudou follows, as for the user's click).
    void MostraGrade(bool Grade);
    // The page's margins panel as the report may or may not be changed.
    void DefineEditavel(bool Editavel);
    // The form's editing panel moves in over the summary, with the page's margin edits (each with its caption)
    // beside it; false when the panel was there already (the edits are then there too).
    bool RecebeComandos(QWidget* Painel, std::span<const std::pair<QString, QWidget*>> Margens);

signals:
    // The editor took another zoom (the rulers follow it).
    void ZoomMudou();
    // The grid-lines switch changed.
    void GradeMudou(bool Grade);

private:
    void monta(QWidget* Aba, QWidget& Janela, DocumentoRico& Resumo);
    void liga();

    const TConfiguracaoRelatorio& cfg_;
    tControles c_;
    // The summary's fitting (0 none, 1 page width, 2 whole page), kept while the editor changes size.
    int AjusteDoZoomDoResumo = 0;
};
