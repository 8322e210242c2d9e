#pragma once
// The database processor's main window: one database at a time, shown on three pages (the data grid, the record
// sheets, the report). The window keeps its command state in one rules table (database_processor/core/RegrasDoKRQ.h)
// applied whenever the program is idle; the commands themselves only act.
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/CamposEquacao.h"
#include "database_processor/core/ConjuntoDeDados.h"
#include "database_processor/core/ConfiguracoesDoKRQ.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/core/RegistrosDoKRQ.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/VisaoDoBanco.h"
#include "database_processor/core/VisaoDoKRQ.h"
#include "database_processor/core/Vz_ord.h"
#include "database_processor/core/Zqshwcp.h"
#include "database_processor/ui/ColunasDoKRQ.h"
#include "database_processor/ui/CopiasDeSegurancaDoKRQ.h"
#include "database_processor/ui/EquacoesDoKRQ.h"
#include "database_processor/ui/ExportacoesDoKRQ.h"
#include "database_processor/ui/LocalizacaoDoKRQ.h"
#include "database_processor/ui/MargensDoKRQ.h"
#include "database_processor/ui/TransferenciaDoKRQ.h"
#include "platform/tabelas/TabelaParadox.h"
#include "base/ui/Aplicacao.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <exception>
#include <memory>
#include <vector>
#include "base/ui/SoParaTestes.h"

class QAction;
class QKeyEvent;
class QPlainTextEdit;
class TEditData;
class TEditInteiro;
class TEditTexto;
class tEdit_Real;
class QLabel;
class QTextCursor;
class QMenu;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TControleTabelas;
class TEstrutBancoDeDados;
class TStatusBar;
class TDBPlanilha;
class TAbaDeRelatorio;
class TJanelasDoRelatorio;
class TRelatorioDeRegistros;
class TRelogioDoKRQ;
class TBancosRecentesDoKRQ;
struct TVisaoDosRegistros;

// The main window's controls, built by the window and owned by Qt's tree of widgets. Its commands and its tests
// reach them here by the names the window gives them.
struct TControlesDoKRQ {
    TStatusBar* StatusBar = nullptr;
    QWidget* PanelSuperior = nullptr;
    QLabel* LabelData = nullptr;
    QLabel* LabelHora = nullptr;
    QLabel* LabelPontos = nullptr;
    QWidget* PanelIdBancoDeDados = nullptr;
    QLabel* LNomebancoDeDados = nullptr;
    QToolBar* ToolBarArquivo = nullptr;
    QMenu* PopBancosRecentes = nullptr;
    // The drop-downs of the upper tool bars: the copies, the pastes, the exports, the report's configuration and
    // the printing.
    QMenu* PopMenuCopy = nullptr;
    QMenu* PopupMenuPaste = nullptr;
    QMenu* PopupMenuExport = nullptr;
    QMenu* PopRelatorio = nullptr;
    QMenu* PopupMenuImpressao = nullptr;
    QWidget* PanelBtnRelatorio = nullptr;
    QToolButton* BtnContrasteUp = nullptr;
    QToolButton* btnContrasteDn = nullptr;
    QToolButton* BtnClearContrast = nullptr;
    QToolButton* ToolButtonExport = nullptr;
    QWidget* PanelComandosEsq = nullptr;
    QWidget* PanelAutomove = nullptr;
    QWidget* PainelDesktop = nullptr;
    QTabWidget* PageControlPrincipal = nullptr;
    QWidget* TabPlanilha = nullptr;
    QWidget* PanelGrid = nullptr;
    TDBPlanilha* GridDados = nullptr;
    QWidget* TabFichas = nullptr;
    QScrollArea* SBAreaDeTrabalho = nullptr;
    QWidget* AreaDasFichas = nullptr; // the scroll box's content, on which the panels are built
    QWidget* TabRelatorio = nullptr;
    QLabel* PainelMensagens = nullptr;
    QWidget* PanelTabs = nullptr;
    QWidget* PanelNavegacao = nullptr;
    QWidget* PanelInfoDados = nullptr;
    QLabel* LQuantosRegistros = nullptr;
    QLabel* LContadorDeCampos = nullptr;
    QLabel* LQuantosCamposVisiveis = nullptr;
    QWidget* PanelAutoLargGrid = nullptr;
    QMenuBar* MainMenuKRQ = nullptr;
    QTimer* TimerRelogio = nullptr;

    TEditInteiro* EditINumControle = nullptr;
    QToolButton* SpeedButtonUp = nullptr;
    QToolButton* SpeedButtonDown = nullptr;
    TEditData* EditData = nullptr;
    tEdit_Real* EditReal = nullptr;
    TEditInteiro* EditInteiro = nullptr;
    TEditTexto* EditTexto = nullptr;
    QWidget* PanelMemo = nullptr;
    QPlainTextEdit* MemoEdit = nullptr;
    QToolButton* SBMemoRestaurar = nullptr;
    QToolButton* SBMemoCancelar = nullptr;
    QToolButton* SBMemoConfirmar = nullptr;
    // The record sheets' pop-up menu: the panel information item, prepared for what lies under the mouse, and the
    // record moves.
    QMenu* PopFichas = nullptr;
    // The label before the record (or page) number beside the navigation bar.
    QLabel* LabelContador = nullptr;
    QWidget* PanelMargemAcima = nullptr;
    QWidget* PanelMargemEsquerda = nullptr;
    QWidget* SplitterTop = nullptr; // the handles that drag the margins
    QWidget* SplitterEsq = nullptr;
    QLabel* ImgAutoCol = nullptr;
    QLabel* ImageNaoAutoCol = nullptr;
    QMenu* PopGridPlanilha = nullptr;
    QMenu* PopMenuAutoCol = nullptr;
    QMenu* PopMargemTopoPlanilha = nullptr;
    QMenu* PopMargemEsqPlanilha = nullptr;
    QWidget* ScrollBoxMargemFichas = nullptr; // the margin left of the record sheets
    QWidget* SplitMargemFichas = nullptr;
    QMenu* PopMargemEsqFichas = nullptr;
    TAbaDeRelatorio* AbaRelatorio = nullptr;
};

// The controls are a private base: the window's code names them as its own, its tests read them through Controles().
class TFormKRQ : public QMainWindow,
                 public IDonoDosPaineis,
                 private IJanelaDaTransferencia,
                 private IJanelaDaLocalizacao,
                 private IJanelaDasCopias,
                 private IJanelaDasEquacoes,
                 private IJanelaDasColunas,
                 private IJanelaDasExportacoes,
                 private TControlesDoKRQ {
    Q_OBJECT
public:
    // contexto: what the run keeps beyond any one database, made by main and outliving the window.
    // argumentos: the command line without the program's own name.
    TFormKRQ(TContextoDoKRQ& contexto, const QStringList& argumentos, QWidget* pai = nullptr);
    ~TFormKRQ() override;

    template <class Chave = TChaveDosTestes> const TControlesDoKRQ& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    // The open table's records in view, as the grid and the record sheets walk them.
    TConjuntoDeDados& Dados() { return DataSource; }
    // For the window's tests: whether the report page shows what the records in view give now, the widths and
    // alignments kept while a command rebuilds the grid's columns, and the records the last recalculation of every
    // record went through.
    template <class Chave = TChaveDosTestes> bool RelatorioEmDia() const {
        SoParaTestes<Chave>(*this);
        return RelatorioAtualizado;
    }
    template <class Chave = TChaveDosTestes> const TInstantaneoDasColunas& Instantaneo() const {
        SoParaTestes<Chave>(*this);
        return colunasDaGrade_->Instantaneo();
    }
    template <class Chave = TChaveDosTestes> int RegistrosRecalculados() const {
        SoParaTestes<Chave>(*this);
        return equacoes_->RegistrosProcessados();
    }
    // For the window's tests: what the record sheets' panel information item refers to (none: hidden), the grid's
    // open cell editor and the record-sheet control bound to a column.
    template <class Chave = TChaveDosTestes> QWidget* AlvoDoPainelDeInformacao() const {
        SoParaTestes<Chave>(*this);
        return AlvoDaInformacao;
    }
    template <class Chave = TChaveDosTestes> QWidget* EditorDaCelulaAberto() const {
        SoParaTestes<Chave>(*this);
        return editorDaCelulaAberto();
    }
    template <class Chave = TChaveDosTestes> QWidget* ControldoField(const QString& campo) const {
        SoParaTestes<Chave>(*this);
        return controldoField(campo);
    }

    TEstrutBancoDeDados& Estrutura() override { return *estrutura_; }
    TControleTabelas& Tabelas() { return *tabelas_; }
    bool TabelaAberta() const { return tabelaDados_.Aberta(); }
    // The record-report writer over the view, brought up to date with it.
    TRelatorioDeRegistros& RelatorioDeRegistros() override;
    // The report configuration form and the file dialogs of the processor's context.
    TJanelasDoRelatorio& JanelasDoRelatorio() override;

    // For the window's tests: the recent databases under the open button, and the upper bar's clock.
    template <class Chave = TChaveDosTestes> TBancosRecentesDoKRQ& BancosRecentes() const {
        SoParaTestes<Chave>(*this);
        return *bancosRecentes_;
    }
    template <class Chave = TChaveDosTestes> TRelogioDoKRQ& Relogio() const {
        SoParaTestes<Chave>(*this);
        return *relogio_;
    }

    // For the window's tests, the probe and the benchmarks, which drive the window as its own start-up and
    // commands do. The window reaches the same steps by their private names.
    // The open table; the records in view, their order and the fields shown; the record commands.
    template <class Chave = TChaveDosTestes> TTabelaParadox& TabelaDados() {
        SoParaTestes<Chave>(*this);
        return tabelaDados_;
    }
    template <class Chave = TChaveDosTestes> TVisaoDoKRQ& Visao() {
        SoParaTestes<Chave>(*this);
        return visao_;
    }
    template <class Chave = TChaveDosTestes> TRegistrosDoKRQ& Registros() {
        SoParaTestes<Chave>(*this);
        return registros_;
    }
    template <class Chave = TChaveDosTestes> QString NomeDoBancoAberto() const {
        SoParaTestes<Chave>(*this);
        return nomeDoBancoAberto();
    }
    template <class Chave = TChaveDosTestes> QAction* Acao(tComandoKRQ c) const {
        SoParaTestes<Chave>(*this);
        return acao(c);
    }
    template <class Chave = TChaveDosTestes> void FormActivate() {
        SoParaTestes<Chave>(*this);
        formActivate();
    }
    template <class Chave = TChaveDosTestes> void ActionListMainBDUpdate() {
        SoParaTestes<Chave>(*this);
        actionListMainBDUpdate();
    }
    template <class Chave = TChaveDosTestes>
    void ListaCamposDasFichas(QStringList& titulos, QStringList& nomes, bool semMemos) const {
        SoParaTestes<Chave>(*this);
        listaCamposDasFichas(titulos, nomes, semMemos);
    }
    template <class Chave = TChaveDosTestes> void FieldDoControl(const QWidget* controle, QString& campo) const {
        SoParaTestes<Chave>(*this);
        fieldDoControl(controle, campo);
    }
    template <class Chave = TChaveDosTestes> TPainel* PainelPeloTitulo(const QString& titulo) const {
        SoParaTestes<Chave>(*this);
        return painelPeloTitulo(titulo);
    }
    template <class Chave = TChaveDosTestes> void InvalidaRelatorio() {
        SoParaTestes<Chave>(*this);
        invalidaRelatorio();
    }
    template <class Chave = TChaveDosTestes> void DescartaRelatorio() {
        SoParaTestes<Chave>(*this);
        descartaRelatorio();
    }
    template <class Chave = TChaveDosTestes> void MostraRelatorio(int Modo) {
        SoParaTestes<Chave>(*this);
        mostraRelatorio(Modo);
    }

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The open database's name, or "Nenhum banco de dados".
    QString nomeDoBancoAberto() const;
    // The command's action, made from the window's table of commands.
    QAction* acao(tComandoKRQ c) const;
    // --- start-up
    void formActivate();
    void abreBancoDeDados(const QString& nome);
    // --- the command state: the rules applied, as when the program is idle
    void actionListMainBDUpdate();
    // Titles and table names of the record-sheet fields, memo fields left out when asked.
    void listaCamposDasFichas(QStringList& titulos, QStringList& nomes, bool semMemos) const;
    // The column of a record-sheet control (left as it was when the control is bound to none).
    void fieldDoControl(const QWidget* controle, QString& campo) const;
    // The first record-sheet panel titled so (the text before a line break, cut to 40 characters); the last
    // panel when none is; none on an empty sheet.
    TPainel* painelPeloTitulo(const QString& titulo) const;
    void mostraRegistroNasFichas();
    // --- the report page
    // The report no longer matches what it shows: written again at once when its page is showing.
    void invalidaRelatorio();
    // Another database (or none) is open: its report is written when the page is next seen, not while opening.
    void descartaRelatorio();
    // The report written now when stale.
    void atualizaRelatorio();
    void mostraRelatorio(int Modo);
    // IJanelaDasEquacoes, IJanelaDaTransferencia and IJanelaDasExportacoes.
    void MostraFichas() override { mostraRegistroNasFichas(); }
    void PoeRelatorioEmDia() override { atualizaRelatorio(); }
    // The grid's cell editor open over its cell, bound to its field; none when no editor is.
    QWidget* editorDaCelulaAberto() const;
    bool HaEditorDaCelulaAberto() const { return editorDaCelulaAberto() != nullptr; }
    // The record-sheet control bound to the column, or none.
    QWidget* controldoField(const QString& campo) const;
    QWidget* controleSobOCursor() const;
    const std::vector<TColunaDaGradeKRQ>& ColunasDaGradeAtual() const { return colunas_; }
    // Whether the report page is the page shown.
    bool RelatorioMostrado() const;
    // The report page, which the report's commands ask (zoom, undo, the ruler).
    TAbaDeRelatorio& PaginaDoRelatorio() const { return *AbaRelatorio; }
    // Whether the command has a handler; one that has none stays disabled whatever the rules say.
    static bool AcaoConstruida(tComandoKRQ c);

    // IDonoDosPaineis: the processor takes no action on its panels' messages.
    void MensagemDoPainel(TMensagemDoPainel&) override {}
    T_DBF& TabelaDosPaineis() override { return dbf_; }
    TControleTabelas& TabelasDeOpcoes() override { return *tabelas_; }
    const TContextoDosBancos& ContextoDosBancos() override { return contexto_.Bancos; }

    // IJanelaDaTransferencia and IJanelaDasEquacoes: the clipboard's and the equations' steps that are the window's.
    int PaginaAtual() const override;
    TAbaDeRelatorio* AbaDoRelatorio() const override { return AbaRelatorio; }
    void RegistroMudou() override { aposMudarDeRegistro(); }
    void NovoRegistro() override { ActNovoRegistroExecute(); }
    void ExcluiRegistro() override { ActExcluiRegistroExecute(); }
    void AreaDeTransferenciaMudou() override;
    // IJanelaDaLocalizacao and IJanelaDasColunas: the steps of locating, filtering, sorting and of the columns that
    // are the window's.
    void RelatorioDesatualizado() override { RelatorioAtualizado = false; }
    // IJanelaDasCopias: closing and choosing the database around a backup.
    void FechaBancoDeDados() override { ActFecharBandoDeDadosExecute(); }
    void EscolheBancoDeDados() override { ActAbrirBDExecute(); }

    // --- start-up and settings
    void LeConfiguracoes();
    // The grid's three fonts and three colours from the settings.
    void LeAparenciaDaPlanilha() override;
    bool BancoDeDadosDoReinicio(QString& nome) const;

    // --- opening and closing
    // The grid's attributes from the open table's fields and their record-sheet panels.
    void PreparaGrade();
    bool AbreTabelaDeDados();
    int ConfereTabelasDasListas();
    void MostraSemBancoDeDados();
    void LiberaPaineis();
    void MostraNomeDoBancoDeDados(const QString& nome);
    void AjustaMargensDaPlanilha() override;
    void AtualizaContadoresDeCampos() override;

    // IJanelaDasExportacoes: the records in view and the grid's columns as the writers and the report read them
    // (TFormKRQRelatorio.cpp), and the clock.
    TVisaoDosRegistros VisaoDosRegistros() const override;
    const TRelogioDoKRQ& RelogioDaBarra() const override { return *relogio_; }

    // --- the command state
    tEstadoDoKRQ EstadoDoKRQ() const;

    // --- records: navigation, editing, hiding, deleting and the cell editors (TFormKRQRegistros.cpp,
    // TFormKRQEditores.cpp)
    // The record-number box: the current REG_NUM (empty without one) unless the box is being typed in.
    void MostraNumeroDoRegistro();
    bool EhEditorDaCelula(const QObject* o) const;
    // The memo panel's buttons fitted to its width.
    void PanelMemoResize();
    // --- record sheets, page switch, counters and column hint (TFormKRQFichas.cpp)
    TPainel* PainelSobOCursor() const;
    void PreparaFichas();
    void GravaRegistroNovo();
    void PreparaEdicao();
    // An edit's value stored in its column; false when the column refuses it (said, the edit keeps the text).
    bool GravaControleNoCampo(QWidget* edit, const QString& campo);
    // Whether the column takes what a record-sheet edit holds; a refusal is said and the edit keeps the focus.
    bool AceitaControleDaFicha(QWidget* edit);
    // Whatever the user is typing goes into the record before a command leaves it or reads it: the
    // record-sheet control with the focus (of any kind), the grid's cell editors and memo panel, the grid's
    // in-place editor. False when a value was refused (said, and left in its control to be mended): the command
    // then does nothing.
    bool GravaEdicaoEmCurso() override;
    // Before a writer reads the view or the program ends: GravaEdicaoEmCurso, then the pending record posted,
    // so that what is written is what the grid shows. False (said) when a value or the post was refused.
    bool ConcluiRegistroEmEdicao() override;
    // Whether a value is being typed and not yet in the record: a cell's editor open over the grid, or a
    // record-sheet field the user changed and has not left.
    bool EdicaoEmCurso() const;
    // What is being typed is dropped: the cell's editors closed unstored, the record sheets shown again from the
    // record. True when there was something.
    bool DescartaEdicaoEmCurso();
    void MostraCampoNoControle(QWidget* edit, const QString& campo);
    void MostraInformacaoDoPainel(TPainel* painel);
    // The upper tool bar's buttons that change with the page: the copy button's drop-down and the command of the
    // report page's export button (which also follows the report's mode).
    void AjustaBarraSuperior(int pagina);
    void AjustaHintsDosBotoes(int pagina);
    void AjustaTextosDoModoRelatorio();
    void MostraContagemDeRegistros();
    void MostraContagemDeCampos(QLabel* rotulo);
    void MostraContagemDeCamposVisiveis(QLabel* rotulo);
    void EscreveCabecalhoDoRelatorio(QTextCursor& cursor, bool tabela);

    // --- the owner-drawn main menu and the hints (TFormKRQMenus.cpp)
    void PreparaMenus();
    // --- the grid page's parts and menu (TFormKRQColunas.cpp); its columns and look are colunasDaGrade_'s
    void GuardaLargurasDasColunas() override { colunasDaGrade_->GuardaLargurasDasColunas(); }
    void OcultaCampos() override { colunasDaGrade_->OcultaCampos(); }
    void RestauraLargurasDasColunas() override { colunasDaGrade_->RestauraLargurasDasColunas(); }
    // Back to the record of that REG_NUM (as NumeroDoRegistroAtual gave it) and to the field's column.
    void PosicionaNoRegistro(const QString& campo, int numero) override;
    // --- the report page, its printing and the Word and statistics-file exports (TFormKRQRelatorio.cpp)
    void CriaAbaDeRelatorio();
    // The page's signals no longer reach the window being destroyed (its pages go after its members).
    void LiberaAbaDeRelatorio();
    // The idle cycle's part of the report page: a report marked stale elsewhere, the page indicator.
    void AtualizaPaginaDoRelatorio();
    void PreencheEstadoDoRelatorio(tEstadoDoKRQ& e) const;
    void AvisaTextoNaoEncontrado(bool PrimeiraBusca);

    // --- the window's own steps
    void criaAcoes();
    void criaMenus();
    void criaLayout();
    void criaBarraSuperior(QWidget* central);
    void criaPainelDeComandos(QWidget* meio);
    void criaPaginas(QWidget* meio);
    void criaBarraDeEstado(QWidget* central);
    void aplicaEstado(const tEstadoDosItens& itens);
    // The command rules applied to the window's state: the first part of the idle cycle.
    void aplicaRegras();
    // The widgets and menu entries of a part, as the window built them (none for a part it does not build).
    void registraParte(tParteKRQ parte, QObject* objeto);
    // What an item of the rules or the page tables stands for: the command's action, or the part's objects.
    QList<QObject*> objetosDoItem(const tItemKRQ& item) const;
    void mostraPaginas(bool aberta);
    void criaComandosDeRegistros();
    void criaEditoresDeCelula();
    // After the current record changed under a command: the record sheets, the number box and the counters.
    void aposMudarDeRegistro();
    // A change of the current record or of a value: the equations follow, once (their own values change the
    // record too).
    void DataSourceDataChange();
    bool recalculandoNaMudanca_ = false;
    void ligaFichasEEquacoes();
    // Shows and hides the items that the page sets (the others keep their state) and gives the page's captions.
    void aplicaItensDaPagina(int pagina);
    // Stores a value the record sheets give a column and posts it; a refused value is reported and taken back.
    bool gravaNoCampo(const QString& campo, const QVariant& valor);
    void entraNoControle(QWidget* controle);
    bool saiDoControle(QWidget* controle);
    void teclaNoControle(QWidget* controle, int& tecla, Qt::KeyboardModifiers shift);
    void criaComandosDaGrade();
    // The grid page's parts, made by criaComandosDaGrade; eventos watches the margins' handles and the pictures.
    void criaMargensDaGrade(QObject* eventos);
    void criaImagensDeLargura(QObject* eventos);
    void criaMenuDaGrade();

    // --- the commands' handlers. The table of commands is the class's own and names them: the menus, the buttons
    // and the keys reach them through the commands' actions.
    struct TDefinicaoDeComando;
    static const TDefinicaoDeComando definicoes[];
    // The parts that watch the controls' events and run the handlers: the memo's and the cell editors' keys, the
    // wheel and the record keys.
    class TFiltroDosEditores;
    class TFiltroDosRegistros;
    // The grid page's margins' handles and menus and its automatic-width pictures.
    class TEventosDaGrade;

    void ActAbrirBDExecute();
    void ActFecharBandoDeDadosExecute();
    void ActAtivaOrvanExecute();
    void ActAtivaQLMExecute();
    void ActAtualizarExecute();
    void ActSairExecute();
    void ActDatabaseInfoExecute();
    void ActClonarBancodeDadosExecute();
    void ActSobreKRQExecute();
    void ActSobreaZunoExecute();
    void ActConfiguraImpressoraExecute();
    void ActTabelasDeVariaveisExecute();
    void DefineMovimentoAutomatico(int modo);
    void ActLocalizarExecute();
    void ActOcultaRegistroExecute();
    void ActNovoRegistroExecute();
    void ActExcluiRegistroExecute();
    void ActMostraTodosRegistrosExecute();
    void ActHomeExecute();
    void ActUpExecute();
    void ActDownExecute();
    void ActEndExecute();
    void ActFormUpExecute();
    void ActFormDnExecute();
    void ActFormPgUpExecute();
    void ActFormPgDnExecute();
    void AcGravarDadosExecute();
    void ActCancelaAlteracoesExecute();
    void GridDadosEditButtonClick();
    void SBMemoConfirmarClick();
    void SBMemoCancelarClick();
    void SBMemoRestaurarClick();
    // Reached from the number box's Enter key and the record sheets' right button, as the user reaches them.
    void EditINumControleEnter();
    void PopFichasPopup(const QPoint& global);
    void ActInfoPainelExecute();
    void PageControlPrincipalChange();
    // The report's own commands: written again, its configuration, its header and footer.
    void ActUpdaterelatorioExecute();
    void ActionConfiguraRelatorioExecute();
    void ActConfiguraCabecalhoERodapeExecute();
    void ActImprimeRelatorioExecute();
    void ActImprimirExecute();
    void ActLocalizaTextoExecute();
    void ActLocalizaTextoAdianteExecute();
    void ActLocalizaTextoAnteriorExecute();
    // Ctrl+L on the report page: the search again forwards when there is a text to find, else the find dialog.
    void ActLocalizarNoRelatorio();
    // The recent databases' menu entries.
    void PopSelecionaBancoRecente(const QString& entrada);
    // The grid's menu prepared for the column under the mouse (-1: none, as left of the cells), reached through the
    // grid's and its headers' right button.
    void PopGridPlanilhaPopup(int coluna);
    // The open table's events: before any delete, the confirmation by page (false cancels the delete); after a post.
    bool _TabelaDadosBeforeDelete();
    void _TabelaDadosAfterPost();
    // The record keys of the record-sheet page (through TFiltroDosRegistros); true when the key was taken.
    bool FormKeyDown(QKeyEvent* e);
    // The keys of the cell editors and of the record-sheet edits (through TFiltroDosEditores and the edits' hooks):
    // Enter (para 0) or Tab (1) and Shift+Tab (-1) in a cell editor store the value, then the cursor moves as the
    // grid's Enter or Tab moves it; Ctrl+Z runs the cancel command, the editor's text dropped with the record's
    // other changes.
    // A character typed on the grid (through TFiltroDosEditores): opens the field's own editor for text, numbers,
    // dates and memos.
    bool GridDadosKeyPress(QChar c);
    // A list field whose option table was not found: the question, and the table made with the chooser. True
    // when the field is such a field (the typed key is then discarded).
    bool CampoTabeladoSemTabela(const QString& campo);
    void AbreEditorDaCelula(const QString& texto, bool selecionaTudo);
    // Leaving a cell editor (its exit, F2, the arrows) stores its value; false when the field refuses it (said,
    // and the editor keeps it). Esc lets it go unstored.
    bool SaiDoEditorDaCelula(QWidget* editor);
    void DescartaEditorDaCelula(QWidget* editor);
    // The hint of the grid's column title under the mouse (through TFiltroDasFichas).
    void MontaDicaDaColuna(int coluna);
    void AvancaDoEditorDaCelula(QWidget* editor, int para);
    void CancelaEdicaoDaCelula(QWidget* editor);
    void EditKeyDown(QWidget* editor, int& tecla, Qt::KeyboardModifiers shift);
    // The application's exception handler this window binds: the error dialog, then go on, restart or leave.
    void TrataExcecao(std::exception_ptr excecao);

    // --- state
    TConjuntoDeDados DataSource; // the open table's records in view
    QString PastaDosDados;
    QString PastaDoOrvan;
    QString PastaDoQLM;
    TConfiguracoesDoKRQ Configuracoes;
    int MovimentoAutomatico = 0;
    bool PrimeiraAtivacao = true;
    bool RelatorioAtualizado = false;
    bool CapsLock = false, NumLock = false, InsercaoAtiva = true;

    // What the record sheets' panel information item refers to: a panel or one of its controls, or nothing
    // (hidden).
    QPointer<QWidget> AlvoDaInformacao;
    // The report page's mode: 0 table, 1 record sheets (kept by the report tab when it has one).
    int ModoDoRelatorio = 0;
    bool CaixaMostraPagina_ = false; // the number box holds the report's page, not a record's number

    TContextoDoKRQ& contexto_;
    QStringList argumentos_;
    // The application's exception handler this window bound, and the one it found, bound again when it goes.
    TTroca<TTratadorDeExcecao> tratadorDeExcecao_;
    tVersoesDisponiveis versoesDisponiveis_; // what the update service learned of the newest versions
    std::unique_ptr<TEstrutBancoDeDados> estrutura_;
    std::unique_ptr<TControleTabelas> tabelas_;
    T_DBF dbf_;
    TTabelaParadox tabelaDados_;
    TVisaoDoKRQ visao_{tabelaDados_, DataSource};
    TRegistrosDoKRQ registros_{tabelaDados_, DataSource, visao_};
    // The clipboard's commands, made once the grid is; they go before the records they work on.
    std::unique_ptr<TTransferenciaDoKRQ> transferencia_;
    // Locating, filtering and sorting the records, with the filter and locate dialog; made once the grid is.
    std::unique_ptr<TLocalizacaoDoKRQ> localizacao_;
    std::unique_ptr<TCopiasDeSegurancaDoKRQ> copias_;
    std::unique_ptr<TEquacoesDoKRQ> equacoes_;
    std::unique_ptr<TMargensDoKRQ> margens_;
    // The grid's columns, widths, view settings and look.
    std::unique_ptr<TColunasDoKRQ> colunasDaGrade_;
    // Hand-over, exports and printing of the records in view.
    std::unique_ptr<TExportacoesDoKRQ> exportacoes_;
    std::vector<TCampoDoPainel> campos_;
    std::vector<TColunaDaGradeKRQ> colunas_;
    std::array<QAction*, NumeroDeComandosKRQ> acoes_{};
    std::array<QList<QPointer<QObject>>, NumeroDePartesKRQ> partes_;
    TBancosRecentesDoKRQ* bancosRecentes_ = nullptr; // a child of the window
    QToolBar* barraDeLocalizacao_ = nullptr;         // its find buttons run the record or the text search by page
    QTimer* ociosidade_ = nullptr;
    bool selecaoMostrada_ = false;
    bool orvanExiste_ = false, qlmExiste_ = false;
    bool mostrado_ = false;
    bool fechando_ = false;
    TRelogioDoKRQ* relogio_ = nullptr; // the upper bar's clock, a child of the window
    std::unique_ptr<TVisaoDosRegistros> visaoDoRelatorio_;
    std::unique_ptr<TRelatorioDeRegistros> relatorioDeRegistros_;
    class TFiltroDasFichas;
    TFiltroDasFichas* filtroDasFichas_ = nullptr;
    bool mostrandoFichas_ = false;
    bool avisandoRecusa_ = false; // a refused value is being said: its control's focus leaving is no leaving
    bool focoDeVolta_ = false;    // a record-sheet edit is getting the focus back with its window: no entering
    bool devolvendoFoco_ = false; // a refused edit is given its focus back after the message: no entering
};

// A tool button's drop-down: pressing the button runs its command, its arrow opens the menu; none takes the
// arrow away.
void DefineMenuDoBotao(QToolButton* botao, QMenu* menu);
