#pragma once
// The report configuration dialog, which is also the live configuration of every report: the items, their
// order and titles per statistical mode, the page, the header, footer and technical summary, and the general
// options. Each program's context holds one (TJanelasDoRelatorio); it is shown modally in three ways: the
// whole configuration, the technical summary alone, or the header and footer alone. The rules live in
// TFormConfiguraRelatorioDados; this class holds the controls and forwards to it.
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/core/PaginaRelatorio.h"
#include "report_items/core/OrigemDasFiguras.h"
#include "report/ui/AjusteDaPagina.h"
#include "report/ui/ComandosDeTexto.h"
#include "report/ui/ConfirmacaoDoRelatorio.h"
#include "report/ui/ListaDeItensDoRelatorio.h"
#include "report/ui/PaginasDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorioArquivos.h"
#include "report/ui/QVConfiguraRelatorioItens.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "base/core/TrocaNoObjeto.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QHash>
#include <QTableWidget>
#include <array>
#include <functional>
#include <memory>
#include "base/ui/PorDentro.h"
#include "base/ui/SoParaTestes.h"

class EditorRico;
struct tContextoDosItens;
struct tEstadoDoRelatorio;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QPrinter;
class QRadioButton;
class QSpinBox;
class TReguaPagina;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QToolButton;
class QPushButton;
class TConfiguracaoRelatorio;
class TFArquivos;
class TJanelasDoRelatorio;
class tComandosDeModelo;
class tPaginaBD;
class tPaginaItens;
class tPaginaResumoTecnico;
class tPaginaOpcoesGerais;

// A margin: twips inside, centimetres on the screen; negative values are refused.
class TEditMargem : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TEditMargem(QWidget* pai = nullptr);
    int Twips() const { return twips_; }
    // Sets the value without the change signal.
    void DefineTwips(int Twips);

private:
    int twips_ = 0;
};

// The item grid: a table whose title editor the form closes itself, keeping or dropping what was typed.
class TGradeItens : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
    bool EmEdicao() const { return state() == QAbstractItemView::EditingState; }
    // The title editor while it is open, else none.
    QWidget* EditorAberto() const;
    void FechaEditor(bool MantemTexto);
};

// What the report configuration asks of the program's main window. The main window installs it when it is made;
// the form alone (tests, or no main window yet) gets these answers, and under a running program that is an
// error of the start-up (base/core/Ligacoes.h).
class IJanelaPrincipalDoRelatorio {
public:
    virtual ~IJanelaPrincipalDoRelatorio() = default;
    // Whether the sheet grid takes changes (the report may be changed).
    virtual bool PlanilhaEditavel() { return true; }
    // Whether the main window's print command is enabled.
    virtual bool ImpressaoHabilitada() { return false; }
    // The report document of the main window's current report tab (none without one).
    virtual DocumentoRico* DocumentoDoLaudoAtual() { return nullptr; }
    // Adds the confirmed change set to the main window's state.
    virtual void DefineEstadoDeAlteracao(uint8_t) {}
    // Whether the main window shows its spreadsheet page (a report it holds is then out of view).
    virtual bool PlanilhaEmVista() { return false; }
    // Whether the main window's current report is locked against changes.
    virtual bool LaudoAtualBloqueado() { return false; }
    // The editor that shows the current report (none without one).
    virtual EditorRico* EditorDoLaudoAtual() { return nullptr; }
    // The main window's status-bar progress, its interface block, its whole-report rewrite, its change record
    // and its first status panel's notice.
    virtual void IniciaProgressoNaBarraDeStatus() {}
    virtual void MostraProgressoNaBarraDeStatus(double) {}
    virtual void TerminaProgressoNaBarraDeStatus() {}
    virtual void BloqueiaInterface() {}
    virtual void LiberaInterface() {}
    virtual void ReescreveRelatorio() {}
    virtual void RegistraAlteracao(uint8_t) {}
    virtual void LimpaAvisoDaBarraDeStatus() {}
    // The printer whose paper the page starts from: the program's default printer.
    virtual QPrinter* ImpressoraAtual();
    // Recomputes the chosen model's statistics under the sanitation rule now in force, as a model choice does
    // (it may ask whether to rewrite the open report); 2 when the user cancelled.
    virtual int ElaboraLaudoComSaneamento() { return 2; }
    // The fit whose figures the current report holds (unknown without a report, or for one read from its file).
    virtual tOrigemDasFiguras OrigemDoLaudoAtual() { return {}; }
};

// The report configuration's controls, page by page. A private base of the form: its code names them as its own,
// its tests reach them through Controles().
struct TControlesDoConfiguraRelatorio {
    // --- pages
    QTabWidget* PageControl = nullptr;
    QWidget* TabPagina = nullptr;
    QWidget* TabResumoTecnico = nullptr;
    QWidget* TabItens = nullptr;
    QWidget* Tabconfiguracoes = nullptr;
    QWidget* TabConfPBD = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* PainelDica = nullptr;
    QLabel* PainelVersao = nullptr;
    QPushButton* SBConfirma = nullptr;
    QPushButton* SBCancela = nullptr;
    QAction* ActConfirmar = nullptr;
    // The bottom row of the form: the template buttons of the editor in use, then the confirm and cancel buttons.
    QHBoxLayout* LayoutInferior = nullptr;
    QAction* ActCancelar = nullptr;

    // --- the editing panel shared by the three editors
    QWidget* PanelComandos = nullptr;
    QStackedWidget* NotebookConfRef = nullptr;
    QToolButton* ToolButtonCabecalhooOuRodape = nullptr;
    QToolButton* ToolButtonLer = nullptr;
    QToolButton* ToolButtonGravar = nullptr;
    QToolButton* ToolButtonImprimir = nullptr;
    QComboBox* ComboFontName = nullptr;
    QComboBox* ComboFontSize = nullptr;
    QLabel *LabelNomeAntesparagrafo = nullptr, *LabelEspacoAntes = nullptr;
    QLabel *LabelNomeEspacoDepois = nullptr, *LabelEspacoDepois = nullptr;
    QLabel *LabelNomeEntrelinhas = nullptr, *LabelEntreLinhas = nullptr;
    QLabel *LabelNomeRecuo = nullptr, *LabelRE = nullptr, *LabelRecEsqu = nullptr, *LabelRPL = nullptr,
           *LabelRec1aLinha = nullptr, *LabelRD = nullptr, *LabelRecDir = nullptr;
    // Rulers over the header, footer and summary: dragging a margin edge moves that side margin everywhere.
    TReguaPagina *ReguaCabecalho = nullptr, *ReguaRodape = nullptr, *ReguaResumoTecnico = nullptr;

    // --- the clipboard commands of the editors and of the item page's title editor
    QAction *ActCopy = nullptr, *ActPaste = nullptr, *ActCut = nullptr;
    QAction *ActSelecionarTudo = nullptr, *ActDelete = nullptr;

    // --- the editors' formatting commands: colours, fonts, styles, paragraphs, lists, borders, tables, fields
    QLabel *ImageCorFonte = nullptr, *ImageCorFundo = nullptr, *ImageCorMarcador = nullptr;
    // The arrows beside the three colour commands, which open the colour window.
    QToolButton *SetaCorFonte = nullptr, *SetaCorFundo = nullptr, *SetaCorMarcador = nullptr;
    QMenu *PopupEspacamentoAntes = nullptr, *PopupEspacamentoDepois = nullptr, *PopupEntreLinhas = nullptr,
          *PopupRecuos = nullptr, *PopupMarcadores = nullptr, *PopupNumeracao = nullptr, *PopLinhas = nullptr,
          *PopAlinhamentoVert = nullptr;
    QToolButton *ArrowButtonMarcadores = nullptr, *BtnArrowButotNumeracao = nullptr, *ToolButtonTipoLinha = nullptr,
                *ToolButtonAlinhamentoVertical = nullptr, *BtnRecuos = nullptr;
    // The bullet and numbering actions in the order their styles are registered.
    QList<QAction*> AcoesDeMarcadores, AcoesDeNumeracao;
    // Every formatting command by its id; their steps belong to the text-formatting commands.
    std::array<QAction*, NumeroDeComandosDeTexto> AcoesDeTexto{};
    QAction* Comando(tComandoDeTexto Id) const { return AcoesDeTexto[std::size_t(Id)]; }
};

// The form answers its pages through the narrow interfaces they take (the item page's, the template commands');
// the page setup and the summary tell it of their changes by their signals, and the page setup's workflow
// (TAjusteDaPagina) decides what follows them. The item list's workflow (TListaDeItensDoRelatorio) keeps the item
// page in step with the list and rewrites the report after one item's configuration; the confirmation's
// (TConfirmacaoDoRelatorio) keeps what a use may put back and ends it.
class TFormConfiguraRelatorio : public QDialog,
                                private TControlesDoConfiguraRelatorio,
                                private IFormDaPaginaItens,
                                private IFormDaListaDeItens,
                                private IFormDaConfirmacao,
                                private IFormDosModelos,
                                private IFormDoAjusteDaPagina {
    Q_OBJECT
public:
    // In the statistics program the form makes the items of the master list on Itens (the program's own kinds
    // unless a test gives others in Fabrica) and edits the report's part of Itens' state, the configuration and
    // options the items read; Itens outlives the form. PassoDeCriacao runs once per item made (the splash window's
    // load bar).
    explicit TFormConfiguraRelatorio(tContextoDosItens& Itens, QWidget* pai = nullptr,
                                     const TFormConfiguraRelatorioDados::FabricaDeItens& Fabrica = {},
                                     const std::function<void()>& PassoDeCriacao = {});
    // A form without items (a test may make its own in Fabrica) on Estado, a report's state that outlives it, for
    // Programa (numbered as the programs' kinds: 0 statistics, 1 database processor, 2 database generator). The
    // database page, which only the database programs show, stands on a layout of the form's own.
    TFormConfiguraRelatorio(tEstadoDoRelatorio& Estado, uint8_t Programa, QWidget* pai = nullptr,
                            const TFormConfiguraRelatorioDados::FabricaDeItens& Fabrica = {});
    // The form of Programa, one of the database programs, which have no items: it edits Estado, their report's
    // state, and on its database page Layout, their record reports' layout; both outlive it.
    TFormConfiguraRelatorio(tEstadoDoRelatorio& Estado, TLayoutRelatorioBD& Layout, uint8_t Programa,
                            QWidget* pai = nullptr);
    ~TFormConfiguraRelatorio() override;

    template <class Chave = TChaveDosTestes> const TControlesDoConfiguraRelatorio& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    // The page shown, and whether a page is the one in view.
    void MostraPagina(tPaginaDoRelatorio Pagina);
    // For the form's tests and the probe, which drive its pages as the user does: the page setup, header and footer
    // page (page 0), the general options page (page 3), the template commands (reading, saving, printing, clearing
    // and restoring the header, footer and summary), the technical summary page (page 1), the item page (page 2)
    // and the database page (page 4, the database programs').
    template <class Chave = TChaveDosTestes> const tPaginaPapel& PaginaPapel() const {
        SoParaTestes<Chave>(*this);
        return *papel_;
    }
    template <class Chave = TChaveDosTestes> tPaginaPapel& PaginaPapel() {
        SoParaTestes<Chave>(*this);
        return *papel_;
    }
    template <class Chave = TChaveDosTestes> const tPaginaOpcoesGerais& PaginaOpcoesGerais() const {
        SoParaTestes<Chave>(*this);
        return *opcoes_;
    }
    template <class Chave = TChaveDosTestes> tPaginaOpcoesGerais& PaginaOpcoesGerais() {
        SoParaTestes<Chave>(*this);
        return *opcoes_;
    }
    template <class Chave = TChaveDosTestes> const tComandosDeModelo& ComandosDeModelo() const {
        SoParaTestes<Chave>(*this);
        return *modelos_;
    }
    template <class Chave = TChaveDosTestes> tComandosDeModelo& ComandosDeModelo() {
        SoParaTestes<Chave>(*this);
        return *modelos_;
    }
    template <class Chave = TChaveDosTestes> const tPaginaResumoTecnico& PaginaResumoTecnico() const {
        SoParaTestes<Chave>(*this);
        return *resumo_;
    }
    template <class Chave = TChaveDosTestes> tPaginaResumoTecnico& PaginaResumoTecnico() {
        SoParaTestes<Chave>(*this);
        return *resumo_;
    }
    template <class Chave = TChaveDosTestes> const tPaginaItens& PaginaItens() const {
        SoParaTestes<Chave>(*this);
        return *paginaItens_;
    }
    template <class Chave = TChaveDosTestes> tPaginaItens& PaginaItens() {
        SoParaTestes<Chave>(*this);
        return *paginaItens_;
    }
    template <class Chave = TChaveDosTestes> const tPaginaBD& PaginaBD() const {
        SoParaTestes<Chave>(*this);
        return *bd_;
    }
    template <class Chave = TChaveDosTestes> tPaginaBD& PaginaBD() {
        SoParaTestes<Chave>(*this);
        return *bd_;
    }
    // The item list: its rows as the main window changes them, and one item's configuration.
    TListaDeItensDoRelatorio& ListaDeItens() { return *lista_; }
    // The items' context the form was made on; none in the database programs.
    tContextoDosItens* Itens() const { return itens_; }
    // For the tests: the report's state the form edits (the configuration, the options, whether the report may be
    // changed), and the database page's layout.
    template <class Chave = TChaveDosTestes> const tEstadoDoRelatorio& EstadoDoRelatorio() const {
        SoParaTestes<Chave>(*this);
        return estado_;
    }
    template <class Chave = TChaveDosTestes> TLayoutRelatorioBD& LayoutBD() {
        SoParaTestes<Chave>(*this);
        return layoutBD_;
    }
    // The live configuration: the items and their lists, the texts and options, the database layout.
    TFormConfiguraRelatorioDados& Dados() override { return dados_; }
    const TFormConfiguraRelatorioDados& Dados() const { return dados_; }
    TConfiguracaoRelatorio& Cfg() override { return cfg_; }
    // The general options that an item's title settings may extend to every item.
    bool NumeracaoIgualATodos() const;
    bool AlinhamentoIgualATodos() const;
    bool AtributosIgualATodos() const;
    // For the tests: the editor before the one in use, the page of the header and footer as the page setup shows
    // it, and whether a margin change is being passed on to the other editors and edits.
    template <class Chave = TChaveDosTestes> EditorRico* EditorAnterior() const {
        SoParaTestes<Chave>(*this);
        return UltimoEditor;
    }
    template <class Chave = TChaveDosTestes> const DocumentoRico& DocumentoDaPrevia() const {
        SoParaTestes<Chave>(*this);
        return Previa;
    }
    template <class Chave = TChaveDosTestes> bool SincronizandoAsMargens() const {
        SoParaTestes<Chave>(*this);
        return ajuste_->SincronizandoMargens();
    }
    // --- what the main window gives the form (none: the defaults of IJanelaPrincipalDoRelatorio answer)
    void DefineJanelaPrincipal(IJanelaPrincipalDoRelatorio* Janela);
    // The main window installed until the returned guard goes, which puts back the one it found: the form the
    // process makes on first use may go before that window or after it.
    TTrocaNoObjeto<IJanelaPrincipalDoRelatorio*> InstalaJanelaPrincipal(IJanelaPrincipalDoRelatorio& Janela) {
        return TrocaNoObjeto(*this, janelaPrincipal_, &Janela);
    }
    bool JanelaPrincipalInstalada() const { return janelaPrincipal_ != nullptr; }
    // The item dialog and the file dialogs this form works with: those of the holder that made it (its program's),
    // else, for a form made by itself, windows of its own that go with it.
    void DefineJanelas(TJanelasDoRelatorio& Janelas) { janelas_ = &Janelas; }
    IJanelaPrincipalDoRelatorio& JanelaPrincipal() override;

    // --- the editors' formatting commands: colours, fonts, styles, paragraphs, lists, borders, tables, fields
    // Where the space-before menu last opened: the title entries of the pop-up menus are bold above it.
    template <class Chave = TChaveDosTestes> QPoint PontoDoMenuEspacoAntes() const {
        SoParaTestes<Chave>(*this);
        return pontoDoMenuEspacoAntes_;
    }
    // The fonts the bullets may use (the machine's at creation); the tests give a fixed list.
    template <class Chave = TChaveDosTestes> void DefineFontesInstaladas(const QStringList& Fontes) {
        SoParaTestes<Chave>(*this);
        FontesInstaladas = Fontes;
    }
    // A list style as the editors hold them: kind 1 bullet, 2 upper-case letters, 3 lower-case letters,
    // 5 lower-case roman numerals, 6 decimal numbers.
    struct tEstiloNumeracao {
        int Tipo = 6;
        QString Antes, Depois, Fonte;
        int Recuo = 0;
    };
    template <class Chave = TChaveDosTestes> QList<tEstiloNumeracao> EstilosDoEditor(EditorRico* Editor) const {
        SoParaTestes<Chave>(*this);
        return EstilosDosEditores.value(Editor);
    }

    // Fills Imagem with the colour framed in black; colour 0 shows white with the transparent pattern.
    static void PintaAmostraDeCor(QLabel* Imagem, TCor Cor);

    // --- flags

    // --- entry routines (the change set, or the modal result)
    // Pagina: the page shown first (the item page unless given).
    uint8_t ConfiguraRelatorio(DocumentoRico* Documento, int Pagina = -1);
    int EditaResumoTecnico();
    int EditaCabecalhoERodape();

    // --- the frame
    void LeOpcoes() override;
    // For the tests and the probe: the project's texts kept, as a use of the form keeps them on entry.
    template <class Chave = TChaveDosTestes> void GuardaTextos() {
        SoParaTestes<Chave>(*this);
        dados_.GuardaTextos(cfg_);
    }

    // --- page setup: the page's margins between the form and a report's document
    void LeMargensDoDocumento(DocumentoRico* Documento);
    void AplicaMargensAoDocumento(DocumentoRico* Documento) override;


protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void reject() override;

private:
    friend struct tPorDentro<TChaveDosTestes, TFormConfiguraRelatorio>;
    // The item dialog and the file dialogs the form works with: those DefineJanelas gave, else its own, made on
    // first use.
    TJanelasDoRelatorio& Janelas();
    // The editor the formatting commands act on; the template commands make the one they act on current.
    EditorRico* EditorEmEdicao() const override { return EditorAtual; }
    void DefineEditorAtual(EditorRico* Editor) override;
    // The options and texts stored, as a confirmed use stores them.
    void GravaOpcoes() override;
    // Layout: the database page's layout; none, one of the form's own.
    TFormConfiguraRelatorio(tEstadoDoRelatorio& Estado, uint8_t Programa, tContextoDosItens* Itens,
                            TLayoutRelatorioBD* Layout, QWidget* pai,
                            const TFormConfiguraRelatorioDados::FabricaDeItens& Fabrica,
                            const std::function<void()>& PassoDeCriacao);
    // --- the steps and handlers the form's own controls, editors and pages run: the rulers, the formatting
    // commands, the clipboard, the rewrite of the items a change affects, the page setup and the editors' panel
    bool PaginaEmVista(tPaginaDoRelatorio Pagina) const override;
    // The editors' panel follows the editor in use and its cursor.
    void AtualizaAtributos();
    // The margin edits from the page, and back, for the template commands.
    void MostraMargens() override;
    void LeMargensDosEdits() override;
    QPrinter* ImpressoraDaJanela() override;
    bool AceitaMargensDigitadas() const override;
    void CriaReguasDosEditores();
    // The rulers follow their editors' pages and zoom.
    void AtualizaReguas();
    QAction* AdicionaTituloDeMenu(QMenu* Menu, const QString& Legenda);
    bool TeclaCtrlPressionada() const;
    void PopupCorFontePopup();
    void PopupCorFundoPopup();
    void PopupCorMarcadorPopup();
    // Toggles a character style on the selection: 0 bold ... 5 subscript.
    void AlternaEstilo(int Estilo);
    // The change as the summary's change event records it (also after formatting the header or footer).
    void WPRTFChange();
    void DefineEspaco(bool Antes, int Twips);
    void MudaEspaco(bool Antes, int Sentido);
    void MudaRecuo(int Qual, int Sentido); // 0 left, 1 first line, 2 right
    void EliminaRecuos();
    void DefineEntreLinhas(int Valor);
    void MudaEntreLinhas(bool Aumenta);
    void RegistraEstilosDeNumeracao(EditorRico* Editor) override;
    void AplicaNumeracao(int Indice);
    void ActSelecionaMarcador(QAction* Acao);
    void ActSelecionaNumerador(QAction* Acao);
    // For left, top, inner, bottom and right: 0 leave, 1 set, 2 clear.
    void AplicaBordas(int Esquerda, int Topo, int Interna, int Base, int Direita);
    void AlternaBorda(LadoBorda Lado);
    void MudaLinhaExecute(QAction* Acao);
    void InsereCampo(TipoCampo Tipo);
    void ActInsereFiguraExecute();
    void ComandoDeTabela(tComandoDeTexto Comando);
    // The colour commands: the colour is remembered and its sample painted; an editor in use takes it.
    void DefineCorDaFonte(TCor Cor);
    void DefineCorDeFundo(TCor Cor);
    void DefineCorDoMarcador(TCor Cor);
    void DefineAlinhamento(Qt::Alignment Alinhamento);
    void ActCutExecute();
    void ActCopyExecute();
    void ActPasteExecute();
    void ActDeleteExecute();
    void ActSelecionarTudoExecute();
    void AjustaZoomDosEditores() override;
    void HabilitaComandosDeTexto();
    void DesabilitaComandosDeTexto();
    void DesabilitaFontes();
    void MoveComandosParaResumoTecnico();
    void MoveComandosParaCabecalhoRodape();
    void PageControlChange();
    void EditorMudou(EditorRico* Editor);

    // What the pages ask of the form.
    QWidget& Janela() override { return *this; }
    void MostraDica(const QString& Dica) override;
    void PoeComandosDaAreaDeTransferencia(QMenu& Menu) override;
    void ConfiguraItemDaLinha(tItemLaudo* Item) override;
    void PoeComandosDeEdicao(QMenu& Menu) override;
    EditorRico* EditorDoCabecalho() const override;
    EditorRico* EditorDoRodape() const override;
    EditorRico* EditorDoResumo() const override { return editorDoResumo(); }
    // The printer's setup, from the page setup's button: the paper chosen goes to the printer first, and the
    // page follows what the printer took.
    void configuraImpressora();
    // The template commands' buttons in the bottom bar, one row for the page setup and one for the summary.
    void poeModelosNaBarraInferior();

    void criaPaginaDoPapel();
    void criaPaginaDoResumo();
    void criaComandosDaAreaDeTransferencia();
    void criaComandosDeFormatacao(QToolBar* Linha1, QToolBar* Linha2);
    // The font boxes' handlers, run by the boxes themselves.
    void ActMudaFonteExecute();
    void ActMudaSizeFontExecute();
    // The formatting commands' captions, hints and shortcuts, and the actions of the lists, rules and fields.
    void nomeiaComandosDeTexto();
    QAction* novoComandoDeTexto(tComandoDeTexto Id, const QString& Legenda);
    void criaComandosDeCaractere(QToolBar* Painel);
    void criaComandosDeParagrafo(QToolBar* Painel);
    void criaComandosDeListasETabelas(QToolBar* Painel);
    void criaComandosDeCampos(QToolBar* Painel);
    void criaComandosDeTexto();
    void defineDicas();
    void mostraOpcoes();
    void ligaOpcoes();
    void restauraJanelaConfiguracao();
    void escondeAbas();
    // The summary's editor once its page is made (the page setup and the filter may run before).
    EditorRico* editorDoResumo() const;
    // What the item list and the confirmation ask of the form.
    QDialog& Dialogo() override { return *this; }
    int AbreDialogoDoItem(tItemLaudo* Item, uint8_t Modo, const std::vector<tItemLaudo*>& Lista,
                          bool RelatorioNaoVisivel) override;
    bool TituloIgualATodos() const override;
    void LeCabecalhoERodapeDoDocumento(DocumentoRico* Documento) override;
    // The window's title before a use that shows one page alone.
    QString legendaGuardada_;
    IJanelaPrincipalDoRelatorio* janelaPrincipal_ = nullptr;
    TFArquivos& ArquivosDoPrograma() override;
    TJanelasDoRelatorio* janelas_ = nullptr;
    std::unique_ptr<TJanelasDoRelatorio> janelasProprias_;
    std::unique_ptr<tPaginaOpcoesGerais> opcoes_;
    std::unique_ptr<tPaginaPapel> papel_;
    std::unique_ptr<TAjusteDaPagina> ajuste_;
    std::unique_ptr<tPaginaBD> bd_;
    std::unique_ptr<tPaginaItens> paginaItens_;
    std::unique_ptr<TListaDeItensDoRelatorio> lista_;
    std::unique_ptr<TConfirmacaoDoRelatorio> confirmacao_;
    std::unique_ptr<tPaginaResumoTecnico> resumo_;
    std::unique_ptr<tComandosDeModelo> modelos_;
    tContextoDosItens* itens_ = nullptr;
    tEstadoDoRelatorio& estado_;

    TFormConfiguraRelatorioDados dados_;
    TConfiguracaoRelatorio& cfg_;
    DocumentoRico Previa;
    EditorRico* EditorAtual = nullptr;
    EditorRico* UltimoEditor = nullptr;
    QPoint pontoDoMenuEspacoAntes_;
    // The fonts the bullets may use (the machine's at creation).
    QStringList FontesInstaladas;
    // The folder the picture command last opened.
    QString PastaDasFiguras;
    // Each editor's list styles (saved with its text in the component this mirrors).
    QHash<EditorRico*, QList<tEstiloNumeracao>> EstilosDosEditores;
    // The layout of a form that was given none.
    std::unique_ptr<TLayoutRelatorioBD> layoutProprio_;
    TLayoutRelatorioBD& layoutBD_;
    bool CarregandoOpcoes = false;
    // Set while the options or a document's header and footer are read in: the editors' changes are not the user's.
    bool AtualizandoPagina = false;
    int EstilosIniciais = 1;
};
