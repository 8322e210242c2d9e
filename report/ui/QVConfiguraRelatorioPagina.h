#pragma once
// Page 0 of the report configuration: paper, printer and orientation, the six margins and the first page number,
// the header and footer editors with their table grid switches, and the sample page. Which page field each margin
// edit shows and sets is one row of the page's table, from which the page builds the edits and moves the margins
// between the edits and a page, and which the tests read too. The page tells the form what the user changed by its
// signals.
#include "base/ui/SoParaTestes.h"

#include <QObject>
#include <QStringList>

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
    // takes the margin edits' events.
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
    // The left and right margin edits, without their change signals (a ruler moved a side margin).
    void MostraMargensLaterais(int Esquerda, int Direita);
    // Whether Edit is the left or the right margin's edit: those margins are the header's and footer's too.
    bool EhMargemLateral(const TEditMargem* Edit) const;
    // The edit that shows Campo of the page (the summary page takes the edits in while it shows).
    TEditMargem* EditDaMargem(int ConfiguracaoPagina::*Campo) const;

    // The papers of the list, Selecionado the one shown, without the list's signal.
    void MostraPapeis(const QStringList& Papeis, int Selecionado);
    void SelecionaPapel(int Indice);
    int PapelSelecionado() const;
    // The printer's name and the paper's description over the list.
    void MostraImpressora(const QString& Impressora, const QString& Papel);

    // The header's and the footer's editors, and the sample page's.
    EditorRico* Cabecalho() const { return c_.WPCabecalho; }
    EditorRico* Rodape() const { return c_.WPRodape; }
    EditorRico* Previa() const { return c_.WPRichPreview; }
    // Whether Objeto is the header's or the footer's editor.
    bool EhEditorDaPagina(const QObject* Objeto) const;
    // The group of the header's or footer's editor stands out while that editor is in use.
    void DestacaEditor(const EditorRico* Editor, bool Destaca);
    // The editors take changes only where the report may be changed.
    void DefineEditavel(bool Editavel);
    // The editors go before the documents they show, which belong to the form: the form frees them first.
    void LiberaEditores();
    // The form's editing panel moves in over the header and footer, and the margin edits back into the page's
    // panel; false when the panel was there already.
    bool RecebeComandos(QWidget* Painel);

    // The first page number and the header's and footer's grid switches as the options give them; the change
    // signals follow, as for the user's changes.
    void MostraOpcoes(int PrimeiraPagina, bool GradeNoCabecalho, bool GradeNoRodape);
    // The hints of the page's controls.
    void DefineDicas();

signals:
    // A margin edit's value changed; a paper of the list was chosen; an orientation button was pressed; the
    // printer's setup was asked for.
    void MargemMudou(TEditMargem* Edit);
    void PapelEscolhido(int Indice);
    void OrientacaoEscolhida(bool Paisagem);
    void ImpressoraAConfigurar();
    // The first page number changed; a grid switch changed (the page's editor shows the grid already).
    void PrimeiraPaginaMudou(int Numero);
    void GradeDoCabecalhoMudou(bool Grade);
    void GradeDoRodapeMudou(bool Grade);

protected:
    // A click on the paper label opens the list, one on the printer label the printer's setup.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void monta(QWidget* Aba, QWidget* PainelDeComandos, DocumentoRico& CabecalhoERodape, DocumentoRico& Previa);
    void liga(QObject& Filtro);

    tControles c_;
};
