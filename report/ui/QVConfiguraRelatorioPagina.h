#pragma once
// Page 0 of the report configuration: paper, printer and orientation, the six margins and the first page number,
// the header and footer editors with their table grid switches, and the sample page. Which page field each margin
// edit shows and sets is one row of the page's table, from which the page builds the edits and moves the margins
// between the edits and a page, and which the tests read too. The page tells the form what the user changed by its
// signals.
#include "base/ui/SoParaTestes.h"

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

class tPaginaPapel : public QObject {
    Q_OBJECT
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
    // page shows Previa; the form's editing panel (PainelDeComandos) moves in over the header, and the form's filter
    // takes Enter in the margin edits and the clicks on the paper and printer labels.
    tPaginaPapel(QObject& Filtro, QWidget* PainelDeComandos, QWidget* Aba, DocumentoRico& CabecalhoERodape,
                 DocumentoRico& Previa);
    tPaginaPapel(const tPaginaPapel&) = delete;
    tPaginaPapel& operator=(const tPaginaPapel&) = delete;
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

    // The margin edits and orientation buttons from Pagina, without the edits' change signals; and back.
    void MostraMargens(const ConfiguracaoPagina& Pagina);
    void LeMargens(ConfiguracaoPagina& Pagina) const;
    // The orientation buttons as the page stands.
    void MostraOrientacao(bool Paisagem);

signals:
    // A margin edit's value changed; a paper of the list was chosen; an orientation button was pressed; the
    // printer's setup was asked for.
    void MargemMudou(TEditMargem* Edit);
    void PapelEscolhido(int Indice);
    void OrientacaoEscolhida(bool Paisagem);
    void ImpressoraAConfigurar();

private:
    // The form is the page's window: it reads, fills and binds the page's controls itself.
    friend class TFormConfiguraRelatorio;
    void monta(QWidget* Aba, QWidget* PainelDeComandos, DocumentoRico& CabecalhoERodape, DocumentoRico& Previa);
    void liga(QObject& Filtro);

    tControles c_;
};
