#pragma once
// The controls of the item dialog's chart and multi-chart pages, named as the options they show. The dialog holds
// them as a private base, so its own code names them as before while tests and the probe read them.
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QToolBar;
class QToolButton;
class QWidget;
class TEditMedida;
class TGraduador;
class tEdit_Real;

struct tControlesDosGraficos {
    // The chart page and its panels.
    QWidget *PNL_Graficos = nullptr, *PNL_TamGrafico = nullptr, *PNL_PlanoProj = nullptr, *PNL_EixoY = nullptr,
            *PNL_EixoX = nullptr, *PNL_MultVariaveis = nullptr;
    TEditMedida *EdtLarguraGrafico = nullptr, *EdtAlturaGrafico = nullptr;
    QLabel* LabelUnidadeGrafico = nullptr;
    QComboBox* CBResolucao = nullptr;
    QGroupBox* GBPlanoProjecao = nullptr;
    QRadioButton *RBCalcObjetoAvaliando = nullptr, *RBCalculadaPtoMedioAmostra = nullptr,
                 *RBCalculadaMedioExtremosAmostra = nullptr;
    QCheckBox *CBMostraEqMultGraf = nullptr, *CBDestacaVarMultGraf = nullptr, *CBDestacaCoefMultGraf = nullptr;
    struct tGrupoEixo {
        QGroupBox* Grupo = nullptr;
        QCheckBox *Auto = nullptr, *Oculta = nullptr, *Simbolica = nullptr, *SemNotacao = nullptr, *Centrar = nullptr;
        QLabel *LabelMin = nullptr, *LabelMax = nullptr, *LblNDec = nullptr, *LabelFreq = nullptr;
        tEdit_Real *EditMin = nullptr, *EditMax = nullptr;
        QFrame *ShapeMin = nullptr, *ShapeMax = nullptr;
        QSpinBox* SpinNumDec = nullptr;
        QGroupBox* GrupoGrade = nullptr;
        TGraduador* GrFreqGrade = nullptr;
        QToolBar* ToolBarEscala = nullptr;
        QComboBox* ComboTipoLinha = nullptr;
        QAction* ActCorGrade = nullptr;
        QToolButton* BotaoCorGrade = nullptr;
        QMenu* PopCorGrade = nullptr;
        QLabel* ImageCorLinha = nullptr;
        QLabel* PanelNomeVariavel = nullptr;
        QFrame* ShapeShadow = nullptr;
    };
    tGrupoEixo EixoX, EixoY;
    // The form names of the axis controls.
    QGroupBox *GBEixoX = nullptr, *GBEixoY = nullptr;
    QCheckBox *CBEscalaXAuto = nullptr, *CBEscalaYAuto = nullptr, *CBOcultaEscalaX = nullptr,
              *CBOcultaEscalaY = nullptr, *CBEscalaXSimbolica = nullptr, *CBEscalaYSimbolica = nullptr,
              *CBNaoUsarNotCientEixoX = nullptr, *CBNaoUsarNotCientEixoY = nullptr, *CBCentrarXEmZero = nullptr,
              *CBCentrarYEmZero = nullptr;
    tEdit_Real *EditMinX = nullptr, *EditMaxX = nullptr, *EditMinY = nullptr, *EditMaxY = nullptr;
    QSpinBox *SpinNumDecEscalaX = nullptr, *SpinNumDecEscalaY = nullptr;
    TGraduador *GrFreqGradeX = nullptr, *GrFreqGradeY = nullptr;
    QComboBox *ComboTipoLinhaGradeX = nullptr, *ComboTipoLinhaGradeY = nullptr;
    QAction *ActCorGradeX = nullptr, *ActCorGradeY = nullptr;
    QLabel *PanelNomeVariavelX = nullptr, *PanelNomeVariavelY = nullptr;
    // The chart sub-panels' controls.
    QAction* ActCorCurvaGrafico = nullptr;
    QToolButton* BotaoCorCurvaGrafico = nullptr;
    QMenu* PopCorCurvaGrafico = nullptr;
    QLabel* ImageCorCurvaGrafico = nullptr;
    QComboBox *CBCurvas = nullptr, *CBMarcas = nullptr;
    QSpinBox* SEditPixelsCurva = nullptr;
    QCheckBox *CBNumerarMarcas = nullptr, *CBMostrarValoesRotulos = nullptr;
    // The multi-chart items: chart tabs, variable filters, the tab menu.
    QWidget* PNL_TabsMultGraficos = nullptr;
    QTabBar* TabSetMultiGraficos = nullptr;
    QCheckBox *CBGrafComVarNum = nullptr, *CBGrafComVarQualit = nullptr, *CBGrafComVarDicot = nullptr,
              *CBGrafComVarEq = nullptr, *CBGrafComVarData = nullptr;
    QLabel* PanelSelecionarVarMultGraficos = nullptr;
    QMenu* PoppMenuMultGraficos = nullptr;
    QAction *Excluirestegrfico1 = nullptr, *SelecionarGraficosAMostrar1 = nullptr;
    // The comment boxes of the regression charts.
    QCheckBox *CBIncluiequacaoRegressaoObs = nullptr, *CBIncluiListaVariaveisProjecao = nullptr,
              *CBIncluiInfoComportamentoFuncao = nullptr;
    // Replicating the current chart's settings into every chart of the list.
    QMenu* PopMenuReplicar = nullptr;
    std::array<QAction*, 14> AcoesReplicar{}; // in the order of the dialog's tReplicacao
    QLabel *ImgFonte = nullptr, *ImgPosGrf = nullptr, *ImgTamGrf = nullptr, *ImgCurva = nullptr, *ImgIndices = nullptr,
           *ImgProjecao = nullptr, *ImgBarras = nullptr, *ImgEixoY = nullptr, *ImgEixoX = nullptr;
};
