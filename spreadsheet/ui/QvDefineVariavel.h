#pragma once
// The dialog in which the user defines one column of the sample sheet: name, description, kind and the
// kind's settings, use, dependent or value to appraise, homogenisation factor, expected behaviour and
// alignment. The dialog only checks and hands its controls back; the sheet applies them (DefineVariavel).
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QDialog>
#include <QRect>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TControleTabelas;
class TCustomIniFile;
class TEditData;
class tObjModalidadeEstatistica;
struct tEstadoDaJanelaDoOrvan;
class TGridOrvan;
class TQuadroDeTabelas;
class TStatusBar;

// Where a window kept in four "LayOut" keys opens: the stored size raised to the minimum, the stored place
// (centred by default), then kept on the work area.
QRect GeometriaGuardada(const TCustomIniFile* ini, const QString& prefixo, int larguraMinima, int alturaMinima,
                        const QRect& areaDeTrabalho);
void GravaGeometria(TCustomIniFile* ini, const QString& prefixo, const QRect& janela);

// The dialog's controls, built by the dialog and owned by Qt's tree of widgets. The dialog's code names them as
// its own (a private base); its tests reach them through Controles().
struct TControlesDaVariavel {
    QLineEdit* EditNomeVar = nullptr;
    QPlainTextEdit* MemoDescricao = nullptr;
    QCheckBox* CB_UsarComo_Variavel = nullptr;
    QCheckBox* CB_E_VariavelDependente = nullptr;
    QLabel* LCBUsarComoDependente = nullptr;
    QCheckBox* CBEFatorHomog = nullptr;
    QGroupBox* GrupoAlinhamento = nullptr;
    QRadioButton* RBAlinhamentoEsquerda = nullptr;
    QRadioButton* RbAlinhamentoCentro = nullptr;
    QRadioButton* RBAlinhamentoDireita = nullptr;
    QGroupBox* GrupoComportamento = nullptr;
    QRadioButton* RBComportamentoPorp = nullptr;
    QRadioButton* RBComportamentoInverso = nullptr;
    QRadioButton* RBComportamentoIgnorado = nullptr;
    QTabWidget* PageControlVariaveis = nullptr;
    QSpinBox* EditNdec = nullptr;
    QCheckBox* CBColocarPontos = nullptr;
    TQuadroDeTabelas* PaginaQualitativa = nullptr;
    TQuadroDeTabelas* PaginaDicotomica = nullptr;
    QPlainTextEdit* EditEquacao = nullptr;
    QSpinBox* EditNDecEq = nullptr;
    QCheckBox* CBColocarPontosEQ = nullptr;
    QComboBox* CBVariaveis = nullptr;
    QPushButton* BtnVariavel = nullptr;
    QPushButton* BtnSoma = nullptr;
    QPushButton* BtnMenos = nullptr;
    QPushButton* BtnVezes = nullptr;
    QPushButton* BtnDividido = nullptr;
    QPushButton* BtnAbrePar = nullptr;
    QPushButton* BtnFechaPar = nullptr;
    QPushButton* BtnElevado = nullptr;
    QPushButton* BtnLimpaEq = nullptr;
    QRadioButton* RBDiaMesAno = nullptr;
    QRadioButton* RBMesAno = nullptr;
    QRadioButton* RBDiaMes = nullptr;
    TEditData* EditDataReferencia = nullptr;
    QLabel* LTextos = nullptr;
    QLabel* LTipoVariavel = nullptr;
    QFrame* PanelTipo = nullptr;
    QLabel* ImagemHomog = nullptr;
    QFrame* PanelVEmUso = nullptr;
    QLabel* ImgBolaVerde = nullptr;
    QLabel* ImageXVermelho = nullptr;
    QFrame* ShIdVarDep = nullptr;
    QFrame* SHVDep1 = nullptr;
    TStatusBar* StatusBarVariaveis = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActiCancelar = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QMenu* PopMenuEdits = nullptr;
};

class TFConfiguraVariaveis : public QDialog, private TControlesDaVariavel {
    Q_OBJECT
public:
    // ini: the statistics program's configuration file, where the window keeps its place (none: not kept).
    // Modalidade: the program's statistical mode (none: undefined, as in the database programs). Janela: the
    // statistics window, whose choice of making the homogenised-value column by itself the use's legend tells and
    // the definition follows (none: made by itself, as when the window starts).
    TFConfiguraVariaveis(TGridOrvanDados& grid, TControleTabelas& tabelas, TCustomIniFile* ini,
                         const tObjModalidadeEstatistica* Modalidade, const tEstadoDaJanelaDoOrvan* Janela,
                         QWidget* pai = nullptr);
    ~TFConfiguraVariaveis() override;
    template <class Chave = TChaveDosTestes> const TControlesDaVariavel& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    bool DicotomicaModificada() const;
    bool QualitativaModificada() const;

    // The controls from the column's variable: its page, name and flags, its kind's settings and table.
    void PreencheDialogoDaVariavel(const TVariavel& v);
    // The variable the controls describe. Fields the dialog does not edit (the search's mask of
    // transformations, the auxiliary equation) come from `base`, the variable as it was.
    TRecVariavel LeVariavelDoDialogo(const TRecVariavel& base) const;
    // Re-applies the page, use and heading rules; every change of page, box or table runs it.
    void AplicaRegras();

    // The equation builder's insertion of a piece at the caret.
    void InsereNaEquacaoNoCursor(const QString& peca);

public slots:
    void done(int r) override;

protected:
    void reject() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaPaginas();
    void montaUso();
    void confirmar();
    void aoMudarPagina(int pagina);
    void aplicaRegrasDaPagina();
    quint8 modalidade() const;
    void mostraStatus(int painel, const QString& texto);
    void menuDoCampo(QWidget* campo, const QPoint& p);

    // The sheet's operation fills the dialog for its column and reads it back.
    friend bool DefineVariavel(TGridOrvan& grade, int col, TControleTabelas& tabelas,
                               const tObjModalidadeEstatistica* Modalidade, const tEstadoDaJanelaDoOrvan* Janela);

    TGridOrvanDados* Grid = nullptr;
    int Coluna = 0;
    // The name of the column's variable when the dialog opened (its title for a column without one): a name
    // equal to it is never a duplicate.
    QString NomeOriginal;
    TControleTabelas& tabelas_;
    TCustomIniFile* ini_;
    const tObjModalidadeEstatistica* modalidade_;
    const tEstadoDaJanelaDoOrvan* janela_;
    int paginaAtual_ = 0;
    bool destaque_ = false;
};

// The sheet's definition of one column through the dialog (the grid's DefineVariavel): nothing for column 0;
// the column changes only when the dialog closes with Confirmar. True when the column now means something.
bool DefineVariavel(TGridOrvan& grade, int col, TControleTabelas& tabelas, const tObjModalidadeEstatistica* Modalidade,
                    const tEstadoDaJanelaDoOrvan* Janela);
