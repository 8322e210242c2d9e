#pragma once
// The window "Objeto a ser avaliado": the values of the property under appraisal for each variable of the
// sample and the words with which the report states the result.
#include "base/core/QvBase.h"
#include "spreadsheet/core/Avaliando.h"

#include <QDialog>
#include <QGroupBox>
#include <functional>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TGridOrvan;
class TGridOrvanDados;
class tEdit_Real;
class tObjModalidadeEstatistica;
struct tEstadoDaJanelaDoOrvan;
struct tOpcoesRelatorio;

// A group of exclusive choices read and set by index, as the form's radio groups are.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QStringList& Itens, QWidget* pai);
    int ItemIndex() const;
    void DefineItemIndex(int i);
    const QList<QRadioButton*>& Botoes() const { return botoes_; }
    // Called when the user clicks one of the group's buttons.
    void DefineOnClick(std::function<void()> Acao) { OnClick = std::move(Acao); }

private:
    QList<QRadioButton*> botoes_;
    std::function<void()> OnClick;
};

// The window's controls, built by it and owned by Qt's tree of objects.
struct TControlesDoAvaliando {
    QFrame* PainelTopo = nullptr;
    QCheckBox* CBOcultarNaoUsadas = nullptr;
    QRadioButton* RBOrdemAlf = nullptr;
    QRadioButton* RBOrdemPos = nullptr;
    TGridOrvan* GridAvaliando = nullptr;
    QFrame* PainelDados = nullptr;
    QLineEdit* EdtNomeObjeto = nullptr;
    QLineEdit* EdtUnVarDep = nullptr;
    QLineEdit* EdtNomeMultiplic = nullptr;
    QLineEdit* EdtUnMultiplic = nullptr;
    QLineEdit* EdtNomeValAval = nullptr;
    QLineEdit* EdtUnValAval = nullptr;
    TRadioGroup* RGGenObjeto = nullptr;
    TRadioGroup* RGPosUnVarDep = nullptr;
    TRadioGroup* RGGenMultiplic = nullptr;
    TRadioGroup* RGPosUnMultiplic = nullptr;
    TRadioGroup* RGGenValAval = nullptr;
    TRadioGroup* RGPosUnValAval = nullptr;
    tEdit_Real* EdtValMultiplicador = nullptr;
    QFrame* BevelMultiplicador1 = nullptr;
    QFrame* BevelMultiplicador2 = nullptr;
    QFrame* BevelFinal = nullptr;
    QLabel* LvariavelDependente = nullptr;
    QLabel* LblValorFinal = nullptr;
    QLabel* LblVarDep = nullptr;
    QLabel* LblPosicao = nullptr;
    QLabel* LblValorCaracMult = nullptr;
    QLabel* LUnidadesArea = nullptr;
    QLabel* LImovelSAvaliacao = nullptr;
    QFrame* PanelBotoes = nullptr;
    QPushButton* SBConfirma = nullptr;
    QPushButton* SBCancelar = nullptr;
    QAction* ActConfirma = nullptr;
    QAction* ActAbandona = nullptr;
    QAction* ActEscape = nullptr;
};

// The controls are a private base: the window's code names them as its own, tests read them through
// Controles().
class TFBemAvaliando : public QDialog, private TControlesDoAvaliando {
    Q_OBJECT
public:
    // The window edits the characteristics of Avaliando (the program's property under appraisal) in place; its
    // descriptor is loaded and read back by whoever shows the window. Modalidade: the program's statistical mode
    // (none: not descriptive). Opcoes: the report's options, whose decimals the multiplier and the sentence take.
    TFBemAvaliando(TGridOrvanDados& Amostra, tAvaliando& Avaliando, const tObjModalidadeEstatistica* Modalidade,
                   const tOpcoesRelatorio& Opcoes, QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDoAvaliando& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    ~TFBemAvaliando() override;


    // The descriptor as the controls hold it.
    void LeControles(tDescricaoDoAvaliando& d) const;
    void CarregaControles(const tDescricaoDoAvaliando& d);
    // Loads the descriptor and lays the window out for one editing: the dependent variable's name (empty: none)
    // and the statistical mode's wording.
    void PreparaEdicao(const tDescricaoDoAvaliando& d, const QString& VariavelDependente, bool Descritivo);
    // The characteristics as the window's grid holds them.
    TGridOrvanDados& DadosDoAvaliando() const;
    void MontaGridVariaveis();
    void AtualizaRotuloDoMultiplicador();
    void MostraMultiplicador(bool Visivel);
    void AtualizaFrase();
    void AjustaAltura();
    void PosicionaBotoes();
    void FormResize();
    void PainelDadosResize();
    void GridAvaliandoDrawDataCell(int ACol, int ARow, const QString& Texto);
    int VerificaValores();
    void Destaca(int Codigo);

    void FormActivate();
    void CBOcultarNaoUsadasClick();
    void RBOrdemPosClick();
    void ActConfirmaExecute();
    void ActAbandonaExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Places the top panel, the grid, the data panel and the button panel for the window's size.
    void dispoe();
    TGridOrvanDados& Amostra;
    bool descritivo() const;
    const tObjModalidadeEstatistica* modalidade_;
    const tOpcoesRelatorio& opcoes_;
    bool montando_ = false;
    tAvaliando& avaliando_;
    QLabel* lObjeto_ = nullptr;
    QLabel* lMult_ = nullptr;
    QLabel* exObjeto_ = nullptr;
    QLabel* exMult_ = nullptr;
    QLabel* exFinal_ = nullptr;
};

// Janela: the statistics window, whose sheet, when locked, is told to be locked (none: not locked). Opcoes: the
// report's options.
bool EditaObjetoAvaliando(TGridOrvanDados& Grade, tAvaliando& Avaliando, int& Resultado,
                          const tObjModalidadeEstatistica* Modalidade, const tEstadoDaJanelaDoOrvan* Janela,
                          const tOpcoesRelatorio& Opcoes);
bool EditaObjetoAvaliandoEm(TGridOrvanDados& Grade, tAvaliando& Avaliando, int& Resultado, int Destacar,
                            const tObjModalidadeEstatistica* Modalidade, const tEstadoDaJanelaDoOrvan* Janela,
                            const tOpcoesRelatorio& Opcoes);
