#pragma once
// The sheet-look dialog: fonts of titles, row indices and data cells, the background colours of titles, data
// and the area around the cells, banding and the highlights of what is not used. It works on copies; the
// caller takes them back only when the user confirms.
#include "base/core/Fonte.h"

#include <QColor>
#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;
class TGraduador;

class TDlgConfLayOut : public QDialog {
    Q_OBJECT
public:
    explicit TDlgConfLayOut(QWidget* pai = nullptr);

    // The program's default fonts (data, titles, indices), handed over by the main window at start-up.
    static TFonte PadraoDados, PadraoTitulos, PadraoIndices;

    TFonte FonteTitulos, FonteDados, FonteIndices;
    TFonte* FonteAtual = &FonteTitulos;
    QColor CorEntorno, CorDados, CorTitulos;

    QTabBar* PageFontes = nullptr;
    QLabel* LabelQualFonte = nullptr;
    QLabel* LabelQualCor = nullptr;
    QComboBox* ComboBoxNomes = nullptr;
    QComboBox* ComboFontSizes = nullptr;
    QToolButton* ColorPickerFonte = nullptr;
    QAction *ActFonteNormal = nullptr, *ActFonteNegrito = nullptr, *ActFonteItalico = nullptr,
            *ActFonteSublinhado = nullptr, *ActFonteRiscado = nullptr;
    QRadioButton *RBCorTitulos = nullptr, *RBCorDados = nullptr, *RBCorFundo = nullptr;
    QToolButton* SelecaoDeCorFundo = nullptr;
    QCheckBox* CBContraste = nullptr;
    QLabel* LabelNivelContraste = nullptr;
    TGraduador* GraduadorContraste = nullptr;
    QCheckBox* CBDestacarVariaveisNaoUsadas = nullptr;
    QCheckBox* CBDestacarAmstragensNaoUsadas = nullptr;
    QAction* ActVoltarCoresDefault = nullptr;
    QAction* ActConfirma = nullptr;
    QAction* ActCancela = nullptr;

    // Page 0 titles, 1 indices, 2 data.
    void MudaPagina(int Pagina);
    // The controls shown again from the working copies.
    void Atualiza();
    void VoltaCoresPadrao();
    // The colour chosen for the checked background button.
    void DefineCorDeFundo(const QColor& Cor);
    void DefineCorDaFonte(const QColor& Cor);

private:
    bool mudandoPagina_ = false;
};

// Opens the dialog on copies of the given values; on confirmation the values take the dialog's and the result is
// true. A highlight flag other than 0 or 1 hides both highlight boxes (their values then come back unchanged).
bool ConfiguraAspectoDaPlanilha(TFonte& FonteTitulos, TFonte& FonteDados, TFonte& FonteIndices,
                                int& DestacarAmostragens, int& DestacarVariaveis, int& Contraste, QColor& CorEntorno,
                                QColor& CorDados, QColor& CorTitulos);
