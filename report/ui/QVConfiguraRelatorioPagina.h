#pragma once
// Page 0 of the report configuration: paper, printer and orientation, the six margins and the first page number,
// the header and footer editors with their table grid switches, and the sample page. Which page field each margin
// edit shows and sets is one row of the page's table, from which the page builds the edits and moves the margins
// between the edits and a page, and which the tests read too.
#include <QObject>

#include <span>

class DocumentoRico;
class EditorRico;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class QWidget;
class TEditMargem;
class TFormConfiguraRelatorio;
struct ConfiguracaoPagina;

class tPaginaPapel {
public:
    struct tControles {
        QComboBox* cbxPaperSize = nullptr;
        QLabel* LabelImpressora = nullptr;
        QLabel* LabelDimensoesPapel = nullptr;
        QToolButton* SBRetrato = nullptr;
        QToolButton* SBPaisagem = nullptr;
        QToolButton* SBConfiguraImpressora = nullptr;
        TEditMargem* EditMargemSuperior = nullptr;
        TEditMargem* EditMargemInferior = nullptr;
        TEditMargem* EditMargemEsquerda = nullptr;
        TEditMargem* EditMargemDireita = nullptr;
        TEditMargem* EditMargemCabecalho = nullptr;
        TEditMargem* EditMargemRodape = nullptr;
        QSpinBox* EditNoPrimPagina = nullptr;
        // The margin edits' panel (the summary page takes it in while it shows).
        QWidget* PanelMargensCR = nullptr;
        // The editing panel's place over the header and footer.
        QWidget* PanelTopoCabecalhoRodape = nullptr;
        QGroupBox* BGCabecalho = nullptr;
        QGroupBox* GBRodape = nullptr;
        EditorRico* WPCabecalho = nullptr;
        EditorRico* WPRodape = nullptr;
        EditorRico* WPRichPreview = nullptr;
        QCheckBox* CBShowGridHeader = nullptr;
        QCheckBox* CBShowGridFooter = nullptr;
    };
    // A margin edit, its caption, the page field it shows and sets, and its help text.
    struct tMargem {
        TEditMargem* tControles::*Edit;
        const char* Rotulo;
        int ConfiguracaoPagina::*Campo;
        const char* Dica;
    };
    static std::span<const tMargem> Margens();

    // Builds the page on Aba for the form: the editors show the header and footer of CabecalhoERodape, the sample
    // page shows Previa; the form's editing panel moves in over the header.
    tPaginaPapel(TFormConfiguraRelatorio& Form, QWidget* Aba, DocumentoRico& CabecalhoERodape, DocumentoRico& Previa);
    tPaginaPapel(const tPaginaPapel&) = delete;
    tPaginaPapel& operator=(const tPaginaPapel&) = delete;
    const tControles& Controles() const { return c_; }

    // The margin edits and orientation buttons from Pagina, without the edits' change signals; and back.
    void MostraMargens(const ConfiguracaoPagina& Pagina);
    void LeMargens(ConfiguracaoPagina& Pagina) const;

private:
    void monta(QWidget* Aba, DocumentoRico& CabecalhoERodape, DocumentoRico& Previa);
    void liga();

    TFormConfiguraRelatorio& f_;
    tControles c_;
    // The receiver of the controls' signals: gone with the page, so no signal reaches a page that is gone.
    QObject contexto_;
};
