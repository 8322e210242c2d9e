#pragma once
// The report configuration dialog, which is also the live configuration of every report: the items, their
// order and titles per statistical mode, the page, the header, footer and technical summary, and the general
// options. One instance lives from start-up to the end of the program; it is shown modally in three ways: the
// whole configuration, the technical summary alone, or the header and footer alone. The rules live in
// TFormConfiguraRelatorioDados; this class holds the controls and forwards to it.
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report/core/PaginaRelatorio.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QHash>
#include <QTableWidget>
#include <functional>

class EditorRico;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QSpinBox;
class TReguaPagina;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QPushButton;
class TConfiguracaoRelatorio;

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
};

class TFormConfiguraRelatorio : public QDialog {
    Q_OBJECT
public:
    // Fabrica makes the items of the master list (the program's own kinds unless a test gives others).
    // PassoDeCriacao runs once per item made (the splash window's load bar).
    explicit TFormConfiguraRelatorio(QWidget* pai = nullptr,
                                     const TFormConfiguraRelatorioDados::FabricaDeItens& Fabrica = {},
                                     const std::function<void()>& PassoDeCriacao = {});
    ~TFormConfiguraRelatorio() override;

    TFormConfiguraRelatorioDados Dados;
    TConfiguracaoRelatorio& Cfg;

    // --- what the main window gives the form (none: the defaults of IJanelaPrincipalDoRelatorio answer)
    void DefineJanelaPrincipal(IJanelaPrincipalDoRelatorio* Janela);
    bool JanelaPrincipalInstalada() const { return janelaPrincipal_ != nullptr; }
    QPrinter* ImpressoraDaJanela();
    IJanelaPrincipalDoRelatorio& JanelaPrincipal();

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
    QAction* ActCancelar = nullptr;

    // --- page 0: page setup, header and footer (also the summary's margin edits)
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
    QWidget* PanelMargensCR = nullptr;
    QWidget* PanelMargensRT = nullptr;
    QWidget* PanelTopoCabecalhoRodape = nullptr;
    QWidget* PanelComandosResumoTecnico = nullptr;
    QGroupBox* BGCabecalho = nullptr;
    QGroupBox* GBRodape = nullptr;
    EditorRico* WPCabecalho = nullptr;
    EditorRico* WPRodape = nullptr;
    EditorRico* WPRichPreview = nullptr;
    DocumentoRico Previa;
    ListaDePapeis Papeis;
    int LarguraPagina = 11906;
    int AlturaPagina = 16838;

    // --- page 1: technical summary
    EditorRico* WPResumoTecnico = nullptr;
    QLineEdit* EditZoomResumoTecnico = nullptr;
    QAction* ActMaisZoom = nullptr;
    QAction* ActionMenosZoom = nullptr;
    QAction* ActZoomPaginaInteira = nullptr;
    QAction* ActZoomLarguraPagina = nullptr;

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
    // The formatting commands by name; their steps belong to the text-formatting commands.
    QHash<QString, QAction*> Comandos;
    QAction* Comando(const QString& Nome) const { return Comandos.value(Nome); }
    // The template commands of the header, footer and summary.
    QAction *ActLerCabecalhoRedape = nullptr, *ActGravaCabecalhoRodape = nullptr, *ActImprimeCabecalhoRodape = nullptr;
    QAction *ActLeResumoTecnico = nullptr, *ActGravaResumoTecnico = nullptr, *ActImprimeResumoTecnico = nullptr;
    QCheckBox* CBShowGridHeader = nullptr;
    QCheckBox* CBShowGridFooter = nullptr;
    QCheckBox* CBShowGridResumoT = nullptr;
    // Rulers over the header, footer and summary: dragging a margin edge moves that side margin everywhere.
    TReguaPagina *ReguaCabecalho = nullptr, *ReguaRodape = nullptr, *ReguaResumoTecnico = nullptr;
    void CriaReguasDosEditores();
    // The rulers follow their editors' pages and zoom.
    void AtualizaReguas();
    EditorRico* EditorAtual = nullptr;
    EditorRico* UltimoEditor = nullptr;

    // --- page 2: the items
    TGradeItens* GridItens = nullptr;
    QLabel* LabelQualModalidade = nullptr;
    QLabel *LTotal = nullptr, *LTabs = nullptr, *Lgraficos = nullptr, *LOutros = nullptr;
    QCheckBox* CBOcultarNaoUsadas = nullptr;
    QCheckBox* CBMostrarApensaNormatizadas = nullptr;
    QLineEdit* EditFiltro = nullptr;
    QToolButton* SBAplicarFiltro = nullptr;
    QPushButton* BotaoRestauraNome = nullptr;
    QPushButton* BotaoOrdemPadrao = nullptr;
    QAction *ActIncluir = nullptr, *ActRetirar = nullptr, *ActIncluirTodos = nullptr, *ActRetirarTodos = nullptr;
    QAction *ActRestauraNome = nullptr, *ActOrdemPadrao = nullptr, *ActConfItem = nullptr;
    QAction *ActCopy = nullptr, *ActPaste = nullptr, *ActCut = nullptr;

    // --- page 3: general options
    QSpinBox* EdtNumDigitos = nullptr;
    QCheckBox* CBColocarPontosDeMilhar = nullptr;
    QCheckBox* CBNaoLimitarMantissa = nullptr;
    QSpinBox* EdtNumDecimais = nullptr;
    QCheckBox* CBCompletarDecimais = nullptr;
    QCheckBox* CBNaoLimitarDecimais = nullptr;
    QRadioButton* RB_Um_Uma = nullptr;
    QRadioButton* RBSempre1 = nullptr;
    QCheckBox* CBNumeracaoIgualATodos = nullptr;
    QCheckBox* CBAlinhamentoIgualATodos = nullptr;
    QCheckBox* CBAtributosIgualATodos = nullptr;
    QSpinBox* EdtNumLinhasEntreItens = nullptr;
    QLabel* LabelAddLinha1 = nullptr;
    QLabel* LabelAddLinha2 = nullptr;
    QCheckBox* CBManterTituloJuntoAoTexto = nullptr;
    QCheckBox* CBNewItemNewPage = nullptr;
    QGroupBox* GBFormatoNumerico = nullptr;
    QGroupBox* GBTitulos = nullptr;
    QGroupBox* GBSeparacao = nullptr;

    // --- flags
    bool CarregandoOpcoes = false;
    bool AtualizandoPagina = false;
    bool ImpressaoPermitida = false;
    bool SincronizandoMargens = false;
    int EstilosIniciais = 1;

    // --- configuration of one item and the rewrite of the report that follows it
    // The item dialog's result: 2 when refused, cancelled or without an item, else its apply result.
    // RelatorioNaoVisivel: a report exists but the main window shows its spreadsheet page.
    int ConfiguraItem(tItemLaudo* Item, bool RelatorioNaoVisivel);
    bool ReescreveTitulosCitados(tItemLaudo* Item);
    bool ReescreveItensAfetados(tItemLaudo* Item);
    void ReescreveItensAssociados(tItemLaudo* Item);

    // --- entry routines (the change set, or the modal result)
    // Pagina: the page shown first (the item page unless given).
    uint8_t ConfiguraRelatorio(DocumentoRico* Documento, int Pagina = -1);
    int EditaResumoTecnico();
    int EditaCabecalhoERodape();

    // --- the frame
    tItemLaudo* LocalizaItem(int Tipo) const { return Dados.LocalizaItem(Tipo); }
    void MontaGridItens(uint8_t Modo, bool Grava, bool Recarrega);
    void AtualizaModalidade(uint8_t Modo);
    void GravaOrdemDosItens() { Dados.GravaOrdemDosItens(); }
    void SincronizaInclusaoDosItens(std::vector<tLinhaListaDeItens>& Lista);
    void AplicaGradeAosItens() { Dados.AplicaGradeAosItens(); }
    void AtualizaTituloDoItem(const tItemLaudo* Item);
    void ContaItensSelecionados();
    void LeOpcoes();
    void GravaOpcoes();
    void GuardaTextos() { Dados.GuardaTextos(Cfg); }
    void RestauraTextos() { Dados.RestauraTextos(Cfg); }

    // --- page setup
    void LeImpressora();
    void AplicaPapelAoExemplo();
    void AtualizaPagina();
    void AjustaZoomDosEditores();
    void LeMargensDoDocumento(DocumentoRico* Documento);
    void AplicaMargensAoDocumento(DocumentoRico* Documento);
    void LeCabecalhoERodapeDoDocumento(DocumentoRico* Documento);
    void CopiaCabecalhoERodapeParaDocumento(DocumentoRico* Documento, bool Cabecalho, bool Rodape);
    void SBRetratoClick();
    void SBPaisagemClick();
    void cbxPaperSizeSelect(int Indice);
    // The margin edits from the page, and back.
    void MostraMargens();
    void LeMargensDosEdits();

    // --- the editors
    void DefineEditorAtual(EditorRico* Editor);
    void HabilitaComandosDeTexto();
    void DesabilitaComandosDeTexto();
    void DesabilitaFontes();
    void AtualizaAtributos();
    void MoveComandosParaResumoTecnico();
    void MoveComandosParaCabecalhoRodape();
    void PageControlChange();
    void EditorMudou(EditorRico* Editor);
    void MargemMudou(TEditMargem* Edit);
    void MargensDoEditorMudaram(EditorRico* Editor, int Esquerda, int Direita);
    void MudaZoomResumo(int Delta);
    void AplicaZoomDigitado();
    // The summary's fitting (0 none, 1 page width, 2 whole page), kept while the editor changes size.
    int AjusteDoZoomDoResumo = 0;
    void AjustaZoomDoResumo();
    void CopiaCabecalhoParaPreview();
    void CopiaRodapeParaPreview();
    // "0,35cm" for the value labels; "Simples", "1,5 linhas"... for the line spacing.
    static QString TextoCentimetros(int Twips);
    static QString TextoEntrelinhas(int Valor, bool Multiplo);

    // --- the item page
    int LinhaAtual() const; // data row (from 1) of the grid's current cell, 0 none
    void SelecionaLinha(int Linha);
    void AtualizaGrade();
    bool EditorDaGradeAtivo() const;
    void FechaEditorDaGrade();
    void ActIncluirExecute();
    void ActRetirarExecute();
    void ActIncluirTodosExecute();
    void ActRetirarTodosExecute();
    void ActRestauraNomeExecute();
    void ActOrdemPadraoExecute();
    void ActConfItemExecute();
    void AtualizaComandosDosItens();
    void AplicaFiltros();
    void LinhaVisivelAnterior();
    void LinhaVisivelSeguinte();
    void ActConfirmarExecute();
    void ActCancelarExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void reject() override;

private:
    void criaPaginaDoPapel();
    void criaPaginaDoResumo();
    void criaPaginaDosItens();
    void criaPaginaDasOpcoes();
    void criaComandosDeTexto();
    void defineDicas();
    void mostraOpcoes();
    void ligaOpcoes();
    void restauraJanelaConfiguracao();
    void escondeAbas();
    bool teclaDaGrade(QKeyEvent* e);
    QString legendaGuardada_;
    int linhaDaDica_ = -1, colunaDaDica_ = -1;
    bool montando_ = false;
    IJanelaPrincipalDoRelatorio* janelaPrincipal_ = nullptr;
};

// The one form; created on first use (the program creates it at start-up, advancing its load bar by
// PassoDeCriacao), lives until the program ends.
TFormConfiguraRelatorio* FormConfiguraRelatorio(const std::function<void()>& PassoDeCriacao = {});
// Frees the one form and puts the configuration it edits back to its state at start; the next use makes the form
// anew.
void ReiniciaConfiguraRelatorio();
