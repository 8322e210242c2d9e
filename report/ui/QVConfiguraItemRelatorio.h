#pragma once
// The item configuration dialog: one report item is changed through a working copy of its own class while a
// preview, written by the copy itself, follows every change; only the apply commands give the copy's settings
// back to the item (and to its family, or to every item). One instance lives from start-up to the end of the
// program; every opening reloads its controls. Its members are defined in several files: the frame, the entry
// routines, the preview and the apply commands here (QVConfiguraItemRelatorio*.cpp), the option pages of the
// kinds in QVConfiguraItemRelatorioOpcoes.cpp and the component tabs and title in
// QVConfiguraItemRelatorioFontes.cpp; the font toolbar's records and commands are TFontesDoItem's.
#include "report/ui/ControlesDosGraficos.h"
#include "report/ui/CoresDoGrafico.h"
#include "report/ui/FontesDoItem.h"
#include "report/ui/PartesDoDialogoDoItem.h"
#include "base/core/TrocaNoObjeto.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "base/ui/PorDentro.h"
#include "base/ui/SoParaTestes.h"

class EditorRico;
struct tContextoDosItens;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class TGraduador;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class TEditInteiro;
class TEditNumeroOpcao;
class TEditorLaudo;
class TFArquivos;
class TFormConfiguraRelatorio;
class TJanelasDoRelatorio;
class TReguaPagina;
class TStatusBar;
class tEdit_Real;
class tItemLaudo;
class tItemMultiGraficos;
class tPaginaAmostra;
class tPaginaFormacao;
class tPaginasModelosEFatores;
class tPaginasTabelas;
class tPaginasTestes;
class tPaginasTextos;
class tPaginasVerificacoes;
class tProgressaoStatusBar;
struct tRegistroFonte;
struct tRegistroGrafico;

// Results of the dialog besides Cancel (2): applied to this item (also each chart of a multi-chart item with its
// own settings), to the items of its family, to every item. The report configuration takes each of the first two
// as a range, up to the Ultimo value.
enum : int {
    ResultadoAplicadoAoItem = 21,
    UltimoResultadoAoItem = 22,
    ResultadoAplicadoAFamilia = 23,
    UltimoResultadoAFamilia = 26,
    ResultadoAplicadoATodos = 27,
};

// The dialog's own controls (the preview and its toolbar, the properties column, the button bar), built by the
// dialog and owned by Qt's tree of widgets; its tests reach them through Controles().
struct tControlesDoConfiguraItem {
    // --- preview
    QWidget* PanelExemplo = nullptr;
    QToolBar* ToolBarExemplo = nullptr;
    QAction* Act7 = nullptr;  // "Imprimir item"
    QAction* Act10 = nullptr; // "Exporta item"
    QAction* Act8 = nullptr;  // "Copiar"
    QAction* ActCtrlIns = nullptr;
    QAction* ActSelecionaTudo = nullptr;
    QAction* ActCopyItem = nullptr;
    QAction* ActZoom100 = nullptr;
    QAction* ActZoomLarguraPagina = nullptr;
    QAction* ActZoomPaginaCompleta = nullptr;
    QAction* ActMenosZoom = nullptr;
    QAction* ActMisZoom = nullptr;
    TEditInteiro* EditZoom = nullptr;
    QCheckBox* CBIncluirCabecalho = nullptr;
    QCheckBox* CBIncluirRodape = nullptr;
    EditorRico* WPExemplo = nullptr;
    TReguaPagina* Hruler = nullptr;
    TReguaPagina* VRuler = nullptr;
    QMenu* PopSelecionaLaudo = nullptr;
    QAction* SelecionaTodoLaudo1 = nullptr; // the popup's entries: ActSelecionaTudo and Act8
    QAction* Copiar1 = nullptr;

    // --- properties column and its panels, stacked from the top in the order chosen per kind
    QScrollArea* ScrollPropriedades = nullptr;
    QWidget* PanelPropriedadesItem = nullptr;
    QWidget* PNL_MrgSup = nullptr;
    QWidget* PNL_ConfigTitulo = nullptr;
    QGroupBox* GBPropTitulo = nullptr;
    QLineEdit* EditTituloAlternativo = nullptr;
    QToolButton* SBTituloPadrao = nullptr;
    QToolButton* SBRestaruraTitulo = nullptr;
    QCheckBox* CBNumerarTitulosItens = nullptr;
    QLabel* LConfiguracaoTitulos = nullptr;
    QWidget* PNL_ConfigElementos = nullptr;
    QGroupBox* GBFontesComponentes = nullptr;
    // The fonts sub-panel with its toolbar and boxes (made here; their handlers are the font commands').
    QWidget* PNL_ConfigFontes = nullptr;
    QToolBar* ToolBarFonteAttr = nullptr;
    QWidget* PanelComboFontesItem = nullptr;
    QComboBox* ComboFontNomes = nullptr;
    QComboBox* ComboFontSize = nullptr;
    QAction *ActNegrito = nullptr, *ActItalico = nullptr, *ActSublinhado = nullptr, *ActRiscado = nullptr;
    QAction *ActCorFonte = nullptr, *ActCorFundo = nullptr, *AcCorFundoTexto = nullptr;
    QToolButton *ToolButtonCorFonte = nullptr, *ToolButtonCorFundo = nullptr;
    QMenu *PopCorFonte = nullptr, *PopCorFundo = nullptr, *PopCorFundoTexto = nullptr;
    QLabel *ImageCorFonte = nullptr, *ImageCorFundo = nullptr;
    QAction *ActLeftAlign = nullptr, *ActCenterAlign = nullptr, *ActRightAlign = nullptr, *ActFullAlign = nullptr;
    // The chart sub-panels of the component group (empty until chart items exist).
    QWidget *PNL_ConfgiMarcas = nullptr, *PNL_ConfigCurva = nullptr, *PNL_ConfigBarras = nullptr;
    QWidget* PNL_Tabs = nullptr;
    QTabBar *TabSet_1 = nullptr, *TabSet_2 = nullptr, *TabSet_3 = nullptr;
    QWidget* PNL_NBItens = nullptr;
    QScrollArea* ScrollBoxNBItens = nullptr;
    // One page per option page of the kinds' table, named as the page (PaginaDoTipo); each holds at most one
    // panel, given by DefinePainelDaPagina, whose height gives the page's.
    QStackedWidget* NBItens = nullptr;
    QWidget* PNL_Comentarios = nullptr;
    QGroupBox* GBComentarios = nullptr;
    QCheckBox* CBIncluirObservacoes = nullptr;
    QCheckBox* CBIncluirAnaliseResultados = nullptr;
    QFrame* BevelObsV = nullptr;
    std::array<QFrame*, 4> BevelObsH{}; // BevelObsH1 to BevelObsH4
    QWidget* PNL_ChecksDestaques = nullptr;
    QGroupBox* GB_ChecksDestacarValorCalculado = nullptr;
    QCheckBox* CBMostrarDestaques = nullptr;
    QCheckBox* CBDestacarVariaveis = nullptr;
    QCheckBox* CBDestacarNormaAssociada = nullptr;
    QWidget* PanelDestaqueNorma = nullptr;
    QLabel* ImgNorma = nullptr;
    // An empty cell of the highlights layout; never shown.
    QCheckBox* CheckOculto = nullptr;
    QWidget* PNL_CorpoItem = nullptr;
    QStackedWidget* NBTipoItem = nullptr;
    QWidget *ItemTexto = nullptr, *ItemTabela = nullptr, *ItemGrafico = nullptr; // its pages
    QPushButton *BtnTabelaAEsquerda = nullptr, *BtnTabelaCentro = nullptr, *BtnTabelaADireita = nullptr;
    QPushButton *BtnGraficoAEsquerda = nullptr, *BtnGraficoCentro = nullptr, *BtnGraficoADireita = nullptr;

    // --- button bar and status bar
    QWidget* PanelBase = nullptr;
    QPushButton* BtnAplicaraoItem = nullptr;
    QPushButton* BtnAplicarATodos = nullptr;
    QPushButton* BtnAplicarTodosTexto = nullptr;
    QPushButton* BtnAplicaTodosTabela = nullptr;
    QPushButton* BtnAplicaTodosGrafico = nullptr;
    QPushButton* BtnAplicarAEsteGraficoDoItem = nullptr;
    QPushButton* BtnCarregaCoreseAlinhamentosPadrao = nullptr;
    QPushButton* BtnImprimirItem = nullptr;
    QPushButton* BtnExportarItem = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QAction* ActAplicarAoItem = nullptr;
    QAction* ActAplicarNesteEspecificoGrafico = nullptr;
    QAction* ActAplicarTodosTexto = nullptr;
    QAction* ActAplicarTodosTabela = nullptr;
    QAction* ActAplicarTodosGrafico = nullptr;
    QAction* ActAplicarTodos = nullptr;
    QAction* ActCancelar = nullptr;
    QAction* ActCarregaCoresPadrao = nullptr;
    TStatusBar* StatusBar = nullptr;
};

// The controls are private bases: the dialog's code names them as its own, its tests read them through Controles()
// and ControlesDosGraficos().
class TFConfiguraItemRelatorio : public QDialog,
                                 private tControlesDoConfiguraItem,
                                 private tControlesDosGraficos,
                                 private IDialogoDasPaginasDoItem,
                                 private IDialogoDasFontes,
                                 private IDialogoDasCoresDoGrafico {
    Q_OBJECT
public:
    // Itens: the report items' context whose mode the kept settings follow while no item is open and no report
    // configuration is followed; none for the form of the dialog's windows (DefineJanelas).
    explicit TFConfiguraItemRelatorio(QWidget* pai = nullptr, const tContextoDosItens* Itens = nullptr);
    ~TFConfiguraItemRelatorio() override;

    template <class Chave = TChaveDosTestes> const tControlesDoConfiguraItem& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    // The entry routines prepare each opening of the dialog.
    friend int ConfiguraCaracteristicasDoItem(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item, uint8_t Modo,
                                              const std::vector<tItemLaudo*>& Lista, bool RelatorioNaoVisivel);
    friend int ConfiguraCaracteristicasDoItemMultiGrafico(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item,
                                                          uint8_t Modo, const std::vector<tItemLaudo*>& Lista,
                                                          bool RelatorioNaoVisivel);
    friend void ImprimeOuExportaItem(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item, uint8_t Modo);

    // --- what the main window gives the dialog
    // The name of the main window's current report (its tab), empty without one: the export proposes it. Each
    // of the main window's entries stays until the returned guard goes; the dialog may go first.
    TTrocaNoObjeto<std::function<QString()>> DefineNomeDoLaudoAtual(std::function<QString()> Nome) {
        return TrocaNoObjeto(*this, NomeDoLaudoAtual, std::move(Nome));
    }
    // Whether each of the main window's entries is set: the tests of the program's wiring ask.
    template <class Chave = TChaveDosTestes> bool TemNomeDoLaudoAtual() const {
        return bool(SoParaTestes<Chave>(NomeDoLaudoAtual));
    }
    // The report configuration whose page, header, footer and title options the dialog follows (none: the
    // form of its windows), until the returned guard goes; the dialog may go first.
    TTrocaNoObjeto<TFormConfiguraRelatorio*> TrocaFormDoRelatorio(TFormConfiguraRelatorio* Form) {
        return TrocaNoObjeto(*this, FormDoRelatorio, Form);
    }
    // The windows of the program this dialog belongs to: the form it follows when none is given, and the file
    // dialogs. A dialog made by itself follows only the form it is given and has file dialogs of its own.
    void DefineJanelas(TJanelasDoRelatorio& Janelas) { janelas_ = &Janelas; }
    TFormConfiguraRelatorio* FormRelatorio() const override;
    // The report items' context the dialog works for: the working copy's, else that of the report configuration
    // the dialog follows; none where the program has no items (the database programs).
    const tContextoDosItens* ContextoDosItens() const override;
    // The main window's command that prints the sample table (asked for instead of the dialog when the sample
    // table is configured while the report is not in view).
    TTrocaNoObjeto<std::function<void()>> DefineImprimeAmostra(std::function<void()> Imprime) {
        return TrocaNoObjeto(*this, ImprimeAmostra, std::move(Imprime));
    }
    template <class Chave = TChaveDosTestes> bool TemImprimeAmostra() const {
        return bool(SoParaTestes<Chave>(ImprimeAmostra));
    }
    // The installed font families (none: the machine's list); the tests give a fixed list.
    template <class Chave = TChaveDosTestes> void DefineFontesInstaladas(std::function<QStringList()> Fontes) {
        SoParaTestes<Chave>(*this);
        FontesInstaladas = std::move(Fontes);
    }

    // --- state
    // The working copy (none while the dialog is closed) and the item under configuration (none before the first
    // opening).
    tItemLaudo* Copia() const override { return ItemCopia.get(); }
    tItemLaudo* Original() const override { return ItemOriginal; }

    // --- loading an item without the entry routines (the preview alone, as the probe and the tests do)
    template <class Chave = TChaveDosTestes> bool PreparaConfiguracaoDoItem(tItemLaudo* Item, uint8_t Modo) {
        SoParaTestes<Chave>(*this);
        return preparaConfiguracaoDoItem(Item, Modo);
    }
    template <class Chave = TChaveDosTestes> void DescartaItemCopia() {
        SoParaTestes<Chave>(*this);
        descartaItemCopia();
    }
    // The project the dialog last showed an item of is gone: its item, the list and the preview written with its
    // data go too, so the next showing starts from the project then open.
    void EsqueceOProjeto();
    bool ReescreveExemplo() override;

    // --- the option pages of the item kinds and the chart pages
    // The working copy as the class of its kind (none when it is of another class).
    template <class T> T* CopiaComo() const { return dynamic_cast<T*>(ItemCopia.get()); }
    // The option pages below are page classes of their own; only the tests read them, for their controls.
    // Kind 3, sample table.
    template <class Chave = TChaveDosTestes> const tPaginaAmostra& PaginaAmostra() const {
        return SoParaTestes<Chave>(*amostra_);
    }
    // Kinds 6 (searched models), 12 (homogenised value equation) and 35 (factor extrapolation).
    template <class Chave = TChaveDosTestes> const tPaginasModelosEFatores& PaginasModelosEFatores() const {
        return SoParaTestes<Chave>(*modelosEFatores_);
    }
    // Kind 33, value formation: a page class of its own, with the estimate equation's number format; its
    // controls are for the tests.
    template <class Chave = TChaveDosTestes> const tPaginaFormacao& PaginaFormacao() const {
        return SoParaTestes<Chave>(*formacao_);
    }
    // Kinds 8, 34 and 37 (micronumerosity, extrapolations, estimate variation): a page class of their own, whose
    // buttons open the criteria table at the significance levels they use; its controls are for the tests.
    template <class Chave = TChaveDosTestes> const tPaginasVerificacoes& PaginasVerificacoes() const {
        return SoParaTestes<Chave>(*verificacoes_);
    }
    // Kinds 1, 2, 4, 5, 11, 15, 23, 30 and 31, the text items.
    template <class Chave = TChaveDosTestes> const tPaginasTextos& PaginasTextos() const {
        return SoParaTestes<Chave>(*textos_);
    }
    // Kinds 16, 17, 20, 22, 26, 27, 29 and 32, the tests of the model and its sample: a page class of their own,
    // with the buttons that open the criteria table at each test's significance level; its controls are for the
    // tests.
    template <class Chave = TChaveDosTestes> const tPaginasTestes& PaginasTestes() const {
        return SoParaTestes<Chave>(*testes_);
    }
    // Kinds 7, 9, 10, 13, 14, 18, 19, 21, 24, 25, 28, 36 and 38, the tables of the regression and its sample.
    template <class Chave = TChaveDosTestes> const tPaginasTabelas& PaginasTabelas() const {
        return SoParaTestes<Chave>(*tabelas_);
    }
    template <class Chave = TChaveDosTestes> const tControlesDosGraficos& ControlesDosGraficos() const {
        return SoParaTestes<Chave>(*this);
    }
    // The working copy as a multi-chart item (none otherwise), as the probe and the tests read it.
    template <class Chave = TChaveDosTestes> tItemMultiGraficos* CopiaMulti() const {
        SoParaTestes<Chave>(*this);
        return copiaMulti();
    }

    // The parts of a chart's settings that can be replicated into every chart of a multi-chart item.
    enum tReplicacao : int {
        ReplicaTudo,
        ReplicaTodasFontes,
        ReplicaFonte,
        ReplicaPosicao,
        ReplicaTamanho,
        ReplicaCurva,
        ReplicaBarras,
        ReplicaProjecao,
        ReplicaEixoX,
        ReplicaEixoY,
        ReplicaFundo,
        ReplicaBorda,
        ReplicaIndices,
        ReplicaOpcoes,
    };

    // The kept settings, written in the mode's section when the program ends.
    void GravaConfiguracoes();

private:
    // The line-style and marker boxes draw their entries through the dialog's owner drawing.
    friend class TComboGrafico;
    friend struct tPorDentro<TChaveDosTestes, TFConfiguraItemRelatorio>;
    // The chart and component handlers' rewrite, which waits for one under way (QVConfiguraItemRelatorioGraficos.h).
    friend void ReescreveForaDeOutra(TFConfiguraItemRelatorio& d);
    // The record a tab carries (none for no tab).
    static void* RegistroDaAba(const QTabBar* Aba, int Indice);
    // A rewrite disables the properties column while it runs.
    bool ReescritaEmCurso() const;
    // Selects the component of a tab, from a click on it: the other rows lose their selection, the toolbar edits its
    // record.
    void SelecionaComponente(QTabBar* Aba, int Indice);
    // Loads an item for the preview alone (the entry routines show the dialog after it), and lets the working
    // copy go.
    bool preparaConfiguracaoDoItem(tItemLaudo* Item, uint8_t Modo);
    void descartaItemCopia();
    // The working copy as a multi-chart item (none otherwise).
    tItemMultiGraficos* copiaMulti() const;
    // The text items' page, whose highlight box other pages share.
    tPaginasTextos& PaginaDosTextos() override { return *textos_; }
    // The report configuration's master item list, for the apply-to-many commands.
    void DefineListaItens(std::vector<tItemLaudo*> Lista) { ListaItens = std::move(Lista); }
    // The tab a row has selected, -1 none.
    static int AbaSelecionada(const QTabBar* Aba);
    // The resolution box's entry of a resolution; the resolution is brought to the entry's.
    static int IndiceResolucao(int32_t& Dpi);
    static int ResolucaoDoIndice(int Indice);
    // The enabled or greyed look of one chart control (navy or silver captions, window or silver backgrounds).
    static void PintaControleHabilitado(QWidget* Controle, bool Habilita);

    // --- the state its tests set and read
    // Where the item is printed (none: the print dialog's printer).
    void DefinePreparaImpressora(std::function<bool(QPrinter&)> Prepara) { PreparaImpressora = std::move(Prepara); }
    // Whether the dialog was opened to print or export the item alone.
    bool SoImprimeOuExporta() const { return ModoImprimirExportar; }
    // For a caller that frees the item before the next opening.
    void EsqueceOriginal() { ItemOriginal = nullptr; }
    // A working copy the caller made itself (CriaItemCopia makes one of the item's own class).
    void DefineCopia(std::unique_ptr<tItemLaudo> Copia);
    // While an item is loaded the option handlers write nothing and the preview waits.
    void DefineCarregando(bool Carregando) { CarregandoItem = Carregando; }
    // Whether an apply-to-many command is showing its progress in the status bar.
    bool MostraProgressoDaAplicacao() const { return ProgressoAplicacao != nullptr; }
    // The bullet styles the preview holds.
    const QStringList& EstilosDoExemploAtual() const { return EstilosDoExemplo; }
    // The chart format the chart controls edit: none unless the working copy is a chart item with a current chart.
    tRegistroGrafico* FormatoEmEdicao() const override;
    // The list index of the chart a tab shows (-1 none).
    int GraficoDaAba(int Aba) const;
    // Whether a chart tab is being dragged.
    bool ArrastandoAbaGrafico() const { return ArrastandoAba; }

    // --- preparing the dialog for an item
    // The working copy: an item of the same class with the item's formats and options, in the given mode.
    // Each family's loader makes it first.
    void CriaItemCopia(tItemLaudo* Item, uint8_t Modo);
    // Index of the kind's option page in NBItens and its panel (none for kinds outside 1 to 38: the charts' page).
    int PaginaDoTipo(int Tipo, QWidget** Painel) const;
    void MostraPaginaDoTipo(int Tipo);
    // Shows exactly these property panels, the first at the top.
    void MostraPaineis(const QList<QWidget*>& Paineis);
    // The properties column takes the sum of the heights of the panels it shows.
    void AjustaAlturaDaColuna();
    // Fills one component tab row: each tab a caption and the record of the working copy the font commands edit
    // when it is selected (its first byte is the record's kind).
    void DefineAbasComponentes(QTabBar* Aba, const QStringList& Legendas, const QList<void*>& Formatos);
    void DefineAbasComponentes(tAbasDoItem Linha, const QStringList& Legendas, const QList<void*>& Formatos) override;
    void LimpaAbas();
    void ArrumaAbas();
    void MontaDestaques(const QList<tCaixaDeDestaque>& Caixas) override;
    void OcultaDestaques();
    void MontaComentarios(bool ComAnalise, bool MostraComentarios, QWidget* Primeiro = nullptr,
                          QWidget* Segundo = nullptr, QWidget* Terceiro = nullptr, QWidget* Quarto = nullptr) override;
    void DevolveControlesComentarios();
    // Adds the bullet styles of generated texts to the preview (each as its character, a blank and its font) and
    // gives the index of the last one added (the preview's tag; it keeps its value when none could be added).
    int IncluiEstilosMarcadores(EditorRico* Editor);
    // The families' loaders (each makes the working copy first).
    void CarregaItemTexto(tItemLaudo* Item, uint8_t Modo);
    void CarregaItemTabela(tItemLaudo* Item, uint8_t Modo);

    // --- preview, write-back and apply
    void AplicaNoItemOriginal(bool AplicaSomenteAparencia);
    void PropagaOpcoesDeTitulo(int Indice);
    void GravaOpcoesDeTituloNosItens(tItemLaudo* Item, bool Numeracao, bool Atributos, bool Alinhamento);
    void AplicaAosDaMesmaFamilia();
    void AplicaATodosOsItens();
    int ContaItensDoModo(const tItemLaudo* Item) const;
    int ContaItensDaFamilia(const tItemLaudo* Item) const;
    static void NomeDaFamilia(const tItemLaudo* Item, QString& Texto);

    // --- the single item's print and export
    // The file name the export proposes: data file, current report and the item's default title.
    QString NomePropostoDoItem() const;

    // --- creation, kept settings, button bar, chrome
    void LeConfiguracoes();
    void MontaAvisoTitulos();
    void AjustaAlturaPaginas();

    // --- option pages of the item kinds
    // Builds the option pages of NBItens and connects their controls; run once at the end of the constructor.
    void MontaPaginasDeOpcoes();
    // The loader of kinds 6, 12 and 35 prepares the dialog and is true when the item was one of them.
    bool CarregaItemModelosOuFatores(tItemLaudo* Item, uint8_t Modo);

    // --- component fonts, colours and title
    // Connects the font toolbar, the component tabs and the title controls; run once at the end of the
    // constructor.
    void MontaComandosDeFonte();
    // Selects a tab (-1: none) without running the row's change; nothing for an index past the last tab.
    void SelecionaAbaSemEvento(QTabBar* Aba, int Indice);
    void LarguraCombosFonte(int LarguraNome, int LarguraTamanho);

    // --- chart pages: size, resolution, axes, appearance (QVConfiguraItemRelatorioGraficos.cpp)
    // Builds the chart page and the chart sub-panels of the component group; run once by the constructor.
    void MontaPaginaGraficos();
    void CarregaItemGrafico(tItemLaudo* Item, uint8_t Modo);
    // The steps every chart loader starts with: the position page, empty tab rows, the chart page, the working copy.
    void IniciaCargaDeGrafico(tItemLaudo* Item, uint8_t Modo);
    // Loads a chart format (none: the working copy's own) into the chart controls and builds its component tabs.
    void CarregaFormatoGrafico(tRegistroGrafico* Formato, bool Corpo, bool Barras, bool Curva, bool Comentarios,
                               bool Destaques);
    void CarregaEixoX(tRegistroGrafico* Formato, bool SimbolicaPermitida);
    void CarregaEixoY(tRegistroGrafico* Formato, bool SimbolicaPermitida);
    // Shows the size panel and exactly these chart panels, top down; their controls enabled by the flag.
    void MostraPaineisGrafico(const QList<QWidget*>& Paineis, bool Habilita);
    void HabilitaEixoX(bool Habilita);
    void HabilitaEixoY(bool Habilita);
    // Whether the sample column of the configured item's spreadsheet holds a qualitative, dichotomic or date variable.
    bool VariavelDeEscalaSimbolica(int Coluna) const;
    void CarregaMarcas();
    void AplicaEscalaX(tRegistroGrafico* Formato);
    void AplicaEscalaY(tRegistroGrafico* Formato);
    void ConfiguraGrupoEixoX(bool Automatica, bool Ocultar, bool Alinhar, bool CorGrade, bool EstiloGrade,
                             bool Divisoes, bool Minimo, bool Maximo, bool Decimais);
    void ConfiguraGrupoEixoY(bool Automatica, bool Ocultar, bool Alinhar, bool CorGrade, bool EstiloGrade,
                             bool Divisoes, bool Minimo, bool Maximo, bool Decimais);
    void MostraGruposEixos(bool X, bool Y);
    void MostraNomesDosEixos(const QString& NomeX, const QString& NomeY);
    // After a rewrite, the disabled limit edits of an automatic axis show the range the chart found.
    void MostraLimitesAutomaticos();
    // Cuts the chart controls from their handlers: run first by the destructor.
    void DesligaPaginaGraficos();
    void TrocaLimitesX();
    void TrocaLimitesY();
    void AplicaTipoLinha(QComboBox* Caixa, uint8_t& Campo);
    // Owner drawing of the line-style boxes and of the marker-shape box, one entry (the boxes draw through them).
    void OnDrawComboLine(QComboBox* Caixa, QPainter& Canvas, const QRect& Retangulo, int Indice);
    void CBMarcasDrawItem(QComboBox* Caixa, QPainter& Canvas, const QRect& Retangulo, int Indice);
    // The chart components of the tab rows (their record's kind byte 7, 9, 12, 13 or 15).
    bool SelecionaComponenteGrafico(uint8_t* Registro);
    void EditaFonteLegendas(tRegistroFonte* Registro, bool ComAlinhamento);
    void EditaMarcadores(bool Pontos);
    void EditaLinha();
    void EditaCorBlocos(uint32_t* Cor);
    void EditaCorBlocosSemFonte(uint32_t* Cor);
    void MostraCorLinha(bool Mostra);
    void IconeCorBarras(int Codigo);

    // --- multi-chart items: chart tabs, variable filters, hiding, the picker, replicating (the file
    // QVConfiguraItemRelatorioMultiGraficos.cpp)
    void MontaPaginaMultiGraficos();
    void CarregaItemMultiGrafico(tItemLaudo* Item, uint8_t Modo);
    void MontaAbasGraficos();
    int SelecionaPrimeiroGrafico();
    // The caption of the tab of chart J of the working copy's list.
    QString LegendaDaAbaGrafico(int Grafico) const;
    void AplicaFiltroDeVariaveis(int Tipo, bool Mostra);
    bool FiltraGraficosPorTipo(int Tipo, bool Mostra);
    bool FiltraGraficosPorPar(int Tipo, bool Mostra);
    void MarcaFiltrosDeVariaveis();
    void HabilitaPaineisGrafico(bool Habilita);
    void CarregaGraficoVariavelOmitida();
    // Exchanges two tabs' captions and charts; the selection follows the tab it was on.
    void TrocaAbasGraficos(int A, int B);
    // Loads the current chart of a multi-chart item into the chart controls (names, axes, tabs).
    void CarregaGraficoAtual(bool Corpo, bool Barras, bool Curva, bool Comentarios, bool Destaques);
    // Replicating the current chart's settings into every chart of the list.
    void Replica(tReplicacao Parte);
    void MostraBotoesReplicar();
    void OcultaBotoesReplicar();
    void OcultaAcoesReplicar();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QWidget* paginaDeOpcoes(int Tipo) const;
    QWidget* paginaDeGraficos() const;
    // What the option pages ask of the dialog besides its public routines.
    QWidget* PaginaDeOpcoes(int Tipo) const override { return paginaDeOpcoes(Tipo); }
    // The panel a page of NBItens holds from now on.
    void DefinePainelDaPagina(QWidget* Pagina, QWidget* Painel) override;
    void MostraPaineisDoItem(const QList<tPainelDoItem>& Paineis) override;
    // The dialog's own boxes as the pages read, set (without their handlers) and enable them.
    bool CaixaMarcada(tCaixaDoItem Caixa) const override;
    void MarcaCaixa(tCaixaDoItem Caixa, bool Marcada) override;
    void HabilitaCaixa(tCaixaDoItem Caixa, bool Habilita) override;
    void DestacaValoresCalculados(QCheckBox* Caixa) override { DestaqueDeValoresClick(Caixa); }
    void AbreCriterios(int Pagina, int Grupo) override { AbreCriteriosDoItem(Pagina, Grupo); }
    void MostraImagemDaNorma() override { MostraImagemNorma(); }
    void AplicaAoItem() override { ActAplicarAoItemExecute(); }
    // A box that sets only the option of highlighting calculated values.
    void DestaqueDeValoresClick(QCheckBox* Caixa);
    // Opens the criteria table at the page with the group highlighted; the preview follows a confirmed change.
    void AbreCriteriosDoItem(int Pagina, int Grupo);
    // The picture beside the norm box: active when the box is enabled and ticked.
    void MostraImagemNorma();
    void ActAplicarAoItemExecute();
    // The named shared parts.
    QWidget* painelNomeado(tPainelDoItem Painel) const;
    QTabBar* abasNomeadas(tAbasDoItem Linha) const;
    QCheckBox* caixaNomeada(tCaixaDoItem Caixa) const;
    // What the font toolbar asks of the dialog.
    bool RegistroDaCopia(const void* Endereco) const override;
    void ReescreveAposMudanca() override;
    void MostraPaineisComponente(bool Fontes, bool Curva, bool Barras, bool Marcas) override;
    // The font toolbar: the records it edits and its commands.
    std::unique_ptr<TFontesDoItem> fontes_;
    // The chart's curve and grid colours and the grid groups' layout.
    std::unique_ptr<TCoresDoGrafico> cores_;

    // What the main window gives the dialog.
    // The name of the main window's current report (its tab), empty without one: the export proposes it.
    std::function<QString()> NomeDoLaudoAtual;
    // The report configuration whose page, header, footer and title options the dialog follows (the form of its
    // windows unless set); its item configuration sets it before each opening.
    TFormConfiguraRelatorio* FormDoRelatorio = nullptr;
    // The windows of the program the dialog belongs to; none for a dialog made by itself, which then has file
    // dialogs of its own, made on first use.
    TJanelasDoRelatorio* janelas_ = nullptr;
    std::unique_ptr<TFArquivos> arquivosProprios_;
    TFArquivos& arquivos();
    const tContextoDosItens* itens_ = nullptr;
    // The main window's command that prints the sample table (asked for instead of the dialog when the sample
    // table is configured while the report is not in view).
    std::function<void()> ImprimeAmostra;

    // The dialog's state.
    // The working copy (none while the dialog is closed) and the item under configuration.
    std::unique_ptr<tItemLaudo> ItemCopia;
    tItemLaudo* ItemOriginal = nullptr;
    // The report configuration's master item list, for the apply-to-many commands.
    std::vector<tItemLaudo*> ListaItens;
    bool CarregandoItem = false;
    bool ModoImprimirExportar = false;
    // The per-kind comment boxes moved into the comments group, and where each came from.
    std::array<QPointer<QWidget>, 4> ControlesNosComentarios{};
    std::array<QPointer<QWidget>, 4> PaisDosControlesNosComentarios{};
    // A progress bar in the status bar's panel 0 while an apply-to-many command runs.
    std::unique_ptr<tProgressaoStatusBar> ProgressoAplicacao;

    // The preview's bullet styles and its tag.
    QStringList EstilosDoExemplo;
    int TagExemplo = -1;
    // The installed font families; the machine's list unless a test sets another.
    std::function<QStringList()> FontesInstaladas;
    // Where the item is printed: the print dialog's printer unless a test sets another.
    std::function<bool(QPrinter& Impressora)> PreparaImpressora;

    // --- the commands' handlers, in the groups above: the dialog's actions, buttons and boxes run them, wired
    // where the dialog builds its controls.
    void ActAplicarNesteEspecificoGraficoExecute();
    void ActAplicarTodosDoTipoExecute();
    void ActAplicarTodosExecute();
    void ActCancelarExecute();
    void ActCarregaCoresPadraoExecute();
    void ActMisZoomExecute();
    void ActMenosZoomExecute();
    void ActZoom100Execute();
    void ActZoomPaginaCompletaExecute();
    void ActZoomLarguraPaginaExecute();
    void ActImprimirItemExecute();
    void ActSalvarItemExecute();
    void ActSelecionaTudoExecute();
    void ActCopyItemExecute();
    void BtnImprimirItemClick();
    void BtnExportarItemClick();
    // The preview's boxes, its zoom edit and menu, and the titles' notice.
    void CBIncluirCabecalhoClick();
    void CBIncluirRodapeClick();
    void EditZoomExit();
    // The zoom typed in EditZoom, taken on Enter and on leaving the edit.
    void AplicaZoomDigitado();
    // The preview's zoom changed: the rulers and EditZoom follow it.
    void AcompanhaZoom();
    void PopSelecionaLaudoPopup();
    void LConfiguracaoTitulosDblClick();
    // The shared comments and highlights groups.
    void CBIncluirObservacoesClick();
    void CBIncluirAnaliseResultadosClick();
    // Sender: the box clicked (the group's own or the user-information page's).
    void CBMostrarDestaquesClick(QObject* Sender);
    void CBDestacarVariaveisClick();
    void CBDestacarNormaAssociadaClick();
    // Entering and leaving the title edit, reached through the filter on its focus and keys.
    class FiltroFontes;
    void EditTituloAlternativoEnter();
    // The typed title goes into the working copy; every apply command runs it first while the edit has the focus.
    void EditTituloAlternativoExit();
    void SBTituloPadraoClick();
    void SBRestaruraTituloClick();
    void CBNumerarTitulosItensClick();
    void BtnTabelaAEsquerdaClick();
    void BtnTabelaCentroClick();
    void BtnTabelaADireitaClick();
    void CBNumerarMarcasClick(QCheckBox* Caixa);
    void PosicaoDoGraficoClick(uint8_t Posicao);
    void CBEscalaXAutoClick();
    void CBEscalaYAutoClick();
    void CBOcultaEscalaXClick();
    void CBOcultaEscalaYClick();
    void CBEscalaXSimbolicaClick();
    void CBEscalaYSimbolicaClick();
    void NaoUsarNotacaoCientificaXClick();
    void NaoUsarNotacaoCientificaYClick();
    void CBCentrarXEmZeroClick();
    void CBCentrarYEmZeroClick();
    void CBOpcMultGrafClick();
    // Tipo: the variable kind of the box (0 numeric, 1 qualitative, 2 dichotomic, 3 equation, 4 date).
    void FiltroDeVariaveisClick(int Tipo);
    void ComentariosMultiGraficoClick();
    void Excluirestegrfico1Click();
    void PanelSelecionarVarMultGraficosClick();
    // The preview's events: navigation keys only, Ctrl + wheel zooms, the popup; true consumes.
    bool TrataMensagemDoExemplo(QEvent* Evento);
    void PanelBaseResize();
    void StatusBarResize();
    // A tab row's change: selects the new tab's component (nothing for -1).
    void TabSetChange(QTabBar* Aba, int NovaAba);
    class FiltroCombosGrafico;
    // The chart page's controls: their signals, their exits and keys (through FiltroCombosGrafico for the boxes).
    void SEditPixelsCurvaChange();
    void CBMarcasExit();
    void EdtLarguraGraficoChange();
    void EdtAlturaGraficoChange();
    void CBResolucaoExit();
    void GrFreqGradeXChange();
    void GrFreqGradeYChange();
    void EditLimiteExit(tEdit_Real* Edit);
    void SpinNumDecEscalaXChange();
    void SpinNumDecEscalaYChange();
    void CBCurvasExit();
    void ComboTipoLinhaGradeXExit();
    void ComboTipoLinhaGradeYExit();
    // The exit handler of a chart combo box (none for another box).
    void SaiDoComboGrafico(QComboBox* Caixa);
    // The shared keys of the chart combo boxes and of the limit edits; true consumes the key.
    bool CBConfigItemKeyDown(QComboBox* Caixa, int Tecla, Qt::KeyboardModifiers Shift);
    bool KeyDownEditEixos(tEdit_Real* Edit, int Tecla, Qt::KeyboardModifiers Shift);
    void ClickPlanoDeCorteGrafico();
    void TabSetMultiGraficosChange(int Aba);
    // The chart tabs are reordered by dragging (the dialog's order only; the item's list keeps its own).
    bool TabSetMultiGraficosMouseDown(QMouseEvent* Evento);
    bool TabSetMultiGraficosMouseMove(QMouseEvent* Evento);
    void ClickReplicar(QLabel* Imagem);

    void criaExemplo();
    void criaPropriedades();
    // The steps of building the properties column, each on the column's panel.
    void criaGrupoTitulo(QWidget* p);
    void criaGrupoComponentes(QWidget* p);
    void criaPaginasDosTipos(QWidget* p);
    void criaGruposComentariosEDestaques(QWidget* p);
    void criaPosicaoDoItem(QWidget* p);
    void criaBarraDeBotoes();
    void defineLegendasEDicas();
    void ligaComandos();
    bool podeFechar(int Resultado) const;
    void fecha(int Resultado);
    void confirmaTitulo();
    // Applies the working copy to the item alone (its whole setting, or for one chart only its look).
    void aplicaSoNoItem(bool SomenteAparencia);
    void mostraAguarde(int Contagem, const QString& Texto);
    void mostraCabecalhoERodape();
    void aplicaZoomAutomatico();
    // The steps of building the chart page.
    void criaPainelTamanhoGrafico();
    void criaPainelPlanoProjecao();
    void nomeiaControlesDosEixos();
    void criaSubpaineisGrafico();
    void criaBotoesPosicaoGrafico();
    void ligaPaginaGraficos();
    // 0 the typed zoom; 1 page width, 2 full page: kept when the preview changes size.
    int zoomAutomatico_ = 0;
    bool ajustandoZoom_ = false;
    // The editor the working copy writes its preview through.
    std::unique_ptr<TEditorLaudo> editorDoExemplo_;
    bool exportacaoFalhou_ = false;
    std::unique_ptr<tPaginasVerificacoes> verificacoes_;
    std::unique_ptr<tPaginasTestes> testes_;
    std::unique_ptr<tPaginasModelosEFatores> modelosEFatores_;
    std::unique_ptr<tPaginasTabelas> tabelas_;
    std::unique_ptr<tPaginasTextos> textos_;
    std::unique_ptr<tPaginaFormacao> formacao_;
    std::unique_ptr<tPaginaAmostra> amostra_;
    // The state of the chart pages.
    // The keys and focus of the chart combo boxes (taken down first when the dialog goes).
    QObject* FiltroDosCombos = nullptr;
    // Where the working copy's chart list was at the last rewrite.
    const tRegistroGrafico* ListaDoExemplo = nullptr;
    // The value a limit edit held when it got the focus.
    long double ValorAoEntrar = 0;
    // A chart tab being dragged.
    int AbaArrastada = -1;
    bool ArrastandoAba = false;
    int DeslocamentoArraste = 0;
    int PosicaoArraste = 0;
};

// The entry routines, each on its program's dialog (TJanelasDoRelatorio::DialogoDoItem): the modal result (2, or an
// apply result); nothing happens without an item. RelatorioNaoVisivel: a report exists but the main window shows
// its spreadsheet page.
int ConfiguraCaracteristicasDoItem(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item, uint8_t Modo,
                                   const std::vector<tItemLaudo*>& Lista, bool RelatorioNaoVisivel);
int ConfiguraCaracteristicasDoItemMultiGrafico(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item, uint8_t Modo,
                                               const std::vector<tItemLaudo*>& Lista, bool RelatorioNaoVisivel);
void ImprimeOuExportaItem(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item, uint8_t Modo);
