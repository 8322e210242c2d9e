#pragma once
// The dialog "Aspecto da planilha": fonts of the data cells, column titles and row indices, background colours
// of the titles, the data and the area around the cells, banding of odd rows and the highlights of what the
// statistics leave out, with a small preview sheet. It works on copies; the caller takes them back.
#include "base/core/Cores.h"
#include "base/core/Fonte.h"

#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class TGraduador;
class tColorPicker;
class TDlgConfLayOut;

// The preview: a small sheet painted with the dialog's fonts and colours, the area around the cells in the
// surround colour and a shadow along the cells' right and bottom edges.
class tExtraStringGrid : public QWidget {
    Q_OBJECT
public:
    explicit tExtraStringGrid(TDlgConfLayOut* Dialogo, QWidget* pai = nullptr);
    static constexpr int Larguras[5] = {20, 40, 40, 40, 82};
    static constexpr int AlturaTitulo = 25, AlturaLinha = 20, Linhas = 4;
    QString Celula(int Coluna, int Linha) const;
    // The cell under a point: column and row, -1 outside.
    QPoint CelulaEm(const QPoint& Ponto) const;
    QRect RetanguloDaCelula(int Coluna, int Linha) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // The data and title backgrounds belong to what the dialog edits: it sets them and reads them back.
    friend class TDlgConfLayOut;
    friend bool ConfiguraAspectoDaPlanilha(TFonte&, TFonte&, TFonte&, int&, int&, int&, TCor&, TCor&, TCor&,
                                           const TFonte&);
    QColor Cor, CorFixa;
    TDlgConfLayOut* dialogo_;
};

// What the dialog edits besides its controls' own state: the three fonts and the colour around the cells.
struct tAspectoEmEdicao {
    TFonte FonteTitulos, FonteDados, FonteIndices;
    TCor CorEntorno = 0x808080;
};

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoAspecto {
    QTabBar* PageFontes;
    QLabel *LabelQualFonte, *LabelQualCor;
    QComboBox *ComboBoxNomes, *ComboFontSizes;
    tColorPicker* ColorPickerFonte;
    QAction *ActFonteNormal, *ActFonteNegrito, *ActFonteItalico, *ActFonteSublinhado, *ActFonteRiscado;
    QGroupBox* GBCoresDeFundo;
    QRadioButton *RBCorTitulos, *RBCorDados, *RBCorFundo;
    tColorPicker* SelecaoDeCorFundo;
    QGroupBox* GBOpcoes;
    QCheckBox* CBContraste;
    QLabel* LabelNivelContraste;
    TGraduador* GraduadorContraste;
    QFrame* BevelDestaques;
    QCheckBox *CBDestacarVariaveisNaoUsadas, *CBDestacarAmstragensNaoUsadas;
    QGroupBox* GroupBoxExemplo;
    QFrame *PanelFundoExemplo, *ShapeFundo;
    QLabel* LabelExemploFonte;
    QFrame* MolduraGridExemplo;
    tExtraStringGrid* GridExemplo;
    QAction *ActVoltarCoresDefault, *ActConfirma, *ActCancela;
    QPushButton *BtnCoresDefault, *BtnConfirma, *BtnCancela;
};

class TDlgConfLayOut : public QDialog, private TControlesDoAspecto, private tAspectoEmEdicao {
    Q_OBJECT
public:
    explicit TDlgConfLayOut(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoAspecto& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    const tAspectoEmEdicao& Aspecto() const { return *this; }
    void DefineAspecto(const tAspectoEmEdicao& Aspecto) { static_cast<tAspectoEmEdicao&>(*this) = Aspecto; }
    // The font the font page edits now (one of Aspecto()'s).
    const TFonte* FonteAtual() const { return fonteAtual_; }
    // The font the defaults command puts back: the sheet's design font (data and indices), and the same in bold
    // (titles).
    void DefineFontePadrao(const TFonte& Fonte) { fontePadrao_ = Fonte; }

    // The page of the fonts: 0 titles, 1 indices, 2 data.
    void MudaPagina(int Pagina);
    // Which background the picker edits.
    void EscolheFundo(QRadioButton* Botao, bool DaMudancaDePagina = false);
    void AtualizaExemplo();
    void AtualizaEstilos();
    void AjustaContraste();
    void VoltarCoresPadrao();
    // Hides the highlight boxes (the caller's flags are neither 0 nor 1) and moves the banding up.
    void MostraDestaques(bool Mostrar);
    // What the preview paints besides the fonts and colours: the banding and its darkening, the highlights.
    bool Zebrado() const;
    int NivelDoContraste() const;
    bool DestacaVariaveisNaoUsadas() const;
    bool DestacaAmostragensNaoUsadas() const;
    // Shows the font page of the font that paints a preview cell (column, row).
    void MostraFonteDaCelula(const QPoint& Celula);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void criaColunaDasFontes(QHBoxLayout* Raiz);
    // Gives the middle column, whose buttons come after the sample's controls in the tab chain.
    QVBoxLayout* criaColunaDosFundos(QHBoxLayout* Raiz);
    void criaColunaDoExemplo(QHBoxLayout* Raiz, QVBoxLayout* ColunaMeio);
    void criaAcoes();
    void ligaComandos();
    // The sheet's operation fills the dialog and reads it back.
    friend bool ConfiguraAspectoDaPlanilha(TFonte&, TFonte&, TFonte&, int&, int&, int&, TCor&, TCor&, TCor&,
                                           const TFonte&);
    TFonte* fonteAtual_ = &FonteTitulos;
    TFonte fontePadrao_;
    bool mudandoPagina_ = false;
};

// Shows the dialog on copies of the arguments; on confirmation writes them back and returns true. Contraste
// 100 means no banding; a smaller value is the darkening of the odd rows in percent. FontePadrao: the sheet's
// design font, which the defaults command puts back.
bool ConfiguraAspectoDaPlanilha(TFonte& FonteTitulos, TFonte& FonteDados, TFonte& FonteIndices,
                                int& DestacarAmostragens, int& DestacarVariaveis, int& Contraste, TCor& CorEntorno,
                                TCor& CorDados, TCor& CorTitulos, const TFonte& FontePadrao = TFonte());
