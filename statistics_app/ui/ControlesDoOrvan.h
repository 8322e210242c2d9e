#pragma once
// The statistics program's main window's controls, built by the window and owned by Qt's tree of widgets. The
// window's commands name them as its own; its tests read them through TFOrvan::Controles().

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QToolBar;
class QToolButton;
class QWidget;
class TGridOrvan;
class TStatusBar;

struct TControlesDoOrvan {
    // ---- the frame: menus, tool bar, the work area's pages, the sample grid, the tab set and the status bar
    QMenuBar* MenuOrvan = nullptr;
    QToolBar* ToolBarPrincipal = nullptr;
    QStackedWidget* NBAreaDeTrabalho = nullptr;
    QWidget* PainelPlanilha = nullptr;
    QWidget* PainelCabecalho = nullptr;
    QWidget* PainelLateralPlanilha = nullptr;
    QWidget* PanelLateralListaItensRelatorio = nullptr;
    QWidget* PanelTabSetOrvan = nullptr;
    TGridOrvan* GridAmostra = nullptr;
    QTabBar* TabSetOrvan = nullptr;
    TStatusBar* StatusBar = nullptr;
    QLineEdit* EditNomeDoLaudo = nullptr;
    QMenu* PopBackup = nullptr;
    QMenu* PopProtecao = nullptr;
    QMenu* PopupMenuEstatistica = nullptr;
    QMenu* PopupMenuImprimir = nullptr;
    QMenu* PopArquivosRecentes = nullptr;
    QMenu* MenuRelatorios = nullptr;
    QMenu* MenuConfiguracoes = nullptr;
    QMenu* MenuArquivos = nullptr;
    QMenu* MenuPlanilha = nullptr;
    QMenu* MenuAvaliacao = nullptr;
    // The sample grid's cell menu (QvOrvanPlanilha.cpp).
    QMenu* PopupMenuCelula = nullptr;
    // The print button and the one beside the sheet (QvOrvanImpressao.cpp).
    QToolButton* ToolBtnImpressora = nullptr;
    QToolButton* ButtonImprimir = nullptr;

    // ---- the criteria-table selector (QvOrvanNormas.cpp)
    QComboBox* ComboNormaSelecionada = nullptr;

    // ---- the view: the sheet's margins and the tab set's arrows (QvOrvanVista.cpp)
    QWidget* PanelMargemEsqPlanilha = nullptr;
    QWidget* PanelMargemTopPlanilha = nullptr;
    QWidget* PanelTabSetaEsq = nullptr;
    QWidget* PanelTabSetaDir = nullptr;
    QAbstractButton* BtnTabSetaEsq = nullptr;
    QAbstractButton* BtnTabSetaDir = nullptr;
    QAbstractButton* BtnVaParaAbaPlanilha = nullptr;
    QMenu* PopMenuAutoCol = nullptr;

    // ---- the report page (QvOrvanPaginaLaudo.cpp)
    QWidget* PanelBaseLaudo = nullptr;
    QTableWidget* GridItensLaudo = nullptr;
    QLabel* LabelSemItens = nullptr;
    QAbstractButton* BtnSelecionarItens = nullptr;
    QRadioButton* RBTitulosPadrao = nullptr;
    QRadioButton* RBTitulosUsuario = nullptr;
    QLineEdit* EditZoom = nullptr;
    QLineEdit* EditLocalizaItem = nullptr;
    QAbstractButton* BtnFindNext = nullptr;
    QAbstractButton* BtnFindPrev = nullptr;
    QMenu* PopTabSet = nullptr;
    // The report editor's and the item list's pop-up menus, with the item commands named after the item.
    QMenu* PopLaudo = nullptr;
    QMenu* PopItensLaudo = nullptr;
    QWidget* PanelComandosEditRelatorio = nullptr;
};
