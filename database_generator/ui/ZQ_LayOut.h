#pragma once
// The field layout dialog: a panel's seven margins, the spacing between panels and the fonts of the panel's
// elements, edited on samples that always show their font at 8 points while the real size travels in the
// sample's Tag. The samples go back to the panel, to the panels of its kind or to all panels, or become the
// defaults of new fields.
#include "database_model/core/ZqFontesPadrao.h"

#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TPainel;
struct TContextoDosBancos;
class tColorPicker;

// The dialog's results besides Cancel (2).
enum TResultadoDoAspecto : int {
    raNoCampo = 1,
    raNoTipo = 6,
    raEmTodos = 8,
};

// The aspect dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoAspectoDoBanco {
    QTabWidget* Abas = nullptr;
    QTabWidget* NBSelecaoDeTipoDeCampo = nullptr;
    // Samples.
    QWidget* AmostraMultipla = nullptr;
    QWidget* AmostraSimples = nullptr;
    QLabel *LTituloCampoEdit = nullptr, *LFontSubtituloEdit1 = nullptr, *LFontSubtituloEdit2 = nullptr;
    QLineEdit *LCampoEdit1 = nullptr, *LCampoEdit2 = nullptr;
    QLabel* LTituloSimples = nullptr;
    QLineEdit* CampoSimples = nullptr;
    QLabel* LTituloRadio = nullptr;
    QRadioButton *RRadio1 = nullptr, *RRadio2 = nullptr;
    QLabel* LTituloCheck = nullptr;
    QCheckBox *CBCheck1 = nullptr, *CBCheck2 = nullptr;
    QLabel* PComentario = nullptr;
    // Element choices by page.
    QRadioButton *RBTitulos0 = nullptr, *RBSubTitulos0 = nullptr, *RBCampos0 = nullptr;
    QRadioButton *RBTitulos1 = nullptr, *RBOpcoes1 = nullptr;
    QRadioButton *RBTitulos2 = nullptr, *RBCaixas2 = nullptr;
    QRadioButton* RBComentario3 = nullptr;
    // Font editor.
    QComboBox* CBListaDeFontes = nullptr;
    QComboBox* CBTamanhoFonte = nullptr;
    tColorPicker* CorDaFonte = nullptr;
    QCheckBox *CBNegrito = nullptr, *CBItalico = nullptr, *CBSublinhado = nullptr;
    QLabel* PainelExemplo = nullptr;
    // Margins: título, interna, colunas, topo/base, linhas, direita, esquerda; then the spacing.
    QSpinBox* EdtMargens[7] = {};
    QSpinBox* EdtSeparacao = nullptr;
    QPushButton *BtnCarregaPadroes = nullptr, *BtnSalvaComoPadrao = nullptr, *BtnAplicarAoItem = nullptr,
                *BtnAplicarEmTodos = nullptr, *BtnAplicarAoTipo = nullptr, *CancelBtn = nullptr;
};

class TFormLayOutCampos : public QDialog, private TControlesDoAspectoDoBanco {
    Q_OBJECT
public:
    // The defaults of new fields are the program's: Salva and Carrega read and change them.
    TFormLayOutCampos(TPainel* painel, TContextoDosBancos& bancos, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoAspectoDoBanco& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    TPainel* Painel() const { return painel_; }
    // The dialog's copy of the margins and of the spacing between panels: given before it opens, read after.
    const TMargens& Margens() const { return margens_; }
    void DefineMargens(const TMargens& Margens) { margens_ = Margens; }
    int Espacamento() const { return espacamento_; }
    void DefineEspacamento(int Espacamento) { espacamento_ = Espacamento; }


    void PreparaAmostras(int pagina);
    void EditaFonteDaAmostra(QWidget* amostra, QWidget* gemea);
    void CopiaFonteDoExemplo();
    void AplicaFontesNoPainel() const;
    void SalvaComoPadrao();
    void CarregaPadroes();
    // The sample being edited, its font at the real size.
    QWidget* AmostraEditada() const { return amostra_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    TPainel* painel_;
    TMargens margens_{};
    int espacamento_ = 2;
    void criaAmostras();
    void criaEditorDeFontes();
    void criaMargens();
    void criaBotoes();
    void posicionaBotoes();
    bool grupo() const;
    QRadioButton* elementoMarcado() const;
    void exemploMudou();
    QWidget* amostra_ = nullptr;
    QWidget* gemea_ = nullptr;
    bool carregando_ = false;
    TContextoDosBancos& bancos_;
};

// The sample's font with the real size its Tag holds; and a font given to a sample (shown at 8).
TFonte FonteDaAmostra(const QWidget* amostra);
void PoeFonteNaAmostra(QWidget* amostra, const TFonte& fonte);

// The layout dialog for the panel: 1, 6 or 8 when the panel took the values (the caller spreads them for 6 and
// 8), 2 when cancelled, in which case nothing changes.
int AspectoDoCampo(TPainel* painel, TContextoDosBancos& bancos, QWidget* pai = nullptr);
