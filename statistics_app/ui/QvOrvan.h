#pragma once
// The main window of the statistics program. One class; its members are defined by command group in the
// QvOrvan*.cpp files beside this one.
#include "statistics_app/core/ArquivoDoProjeto.h"
#include "statistics_app/core/ContextoDoOrvan.h"
#include "statistics_app/core/DecisaoDoLaudo.h"
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/RegrasDosComandos.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/ui/AbasDoOrvan.h"
#include "statistics_app/ui/ControlesDoOrvan.h"
#include "spreadsheet/ui/QvOrdenacaoPlanilha.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "base/core/Modalidade.h"
#include "base/core/TEditGridDados.h"
#include "base/core/Troca.h"
#include "base/ui/Aplicacao.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <array>
#include <bitset>
#include <exception>
#include <memory>
#include "base/ui/SoParaTestes.h"

class DocumentoRico;
class EditorRico;
class IJanelaPrincipalDoRelatorio;
class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QRadioButton;
class QPrinter;
class TFormLaudo;
class TFormConfiguraRelatorio;
class IJanelaDaPesquisa;
class TPesquisaDoOrvan;
class IJanelaDoArquivo;
class TArquivoDoOrvan;
class QTimer;
class TControleTabelas;
class TGradeSistemaDaJanela;
class TGridOrvan;
class TStatusBar;
class QToolButton;
class tItemLaudo;
struct tDefinicaoDeComando;


class QFrame;
class QToolBar;
class QMenuBar;

// The controls are a private base: the window's code names them as its own, its tests read them through Controles().
class TFOrvan : public QMainWindow, private TControlesDoOrvan {
    Q_OBJECT
public:
    // FormCreate; Argumentos is the command line without the program. The window works on Contexto, which
    // outlives it.
    TFOrvan(TContextoDoOrvan& Contexto, const QStringList& Argumentos, QWidget* pai = nullptr);
    ~TFOrvan() override; // FormDestroy

    TContextoDoOrvan& Contexto() { return contexto_; }
    const TContextoDoOrvan& Contexto() const { return contexto_; }
    // The working state in the context: the regression system and search, the criteria, the open file.
    tEstadoDoOrvan& Estado() { return contexto_.Estado; }
    const tEstadoDoOrvan& Estado() const { return contexto_.Estado; }
    template <class Chave = TChaveDosTestes> const TControlesDoOrvan& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // ---- state that other code reads or sets up; the window's own code uses the private members themselves
    // Whether the first activation's work (new-version notice, reception, command line, start dialog) is still
    // to come; a window started another way turns it off before it is shown.
    bool PrimeiraAtivacaoPendente() const { return PrimeiraAtivacao; }
    void DefinePrimeiraAtivacao(bool Pendente) { PrimeiraAtivacao = Pendente; }
    bool LinhaDeComandoATratar() const { return LinhaDeComandoPendente; }
    // Whether the next unexpected error shows the main error dialog rather than the alternative one.
    bool ExcecaoNoDialogoPrincipal() const { return ProximaExcecaoPrincipal; }
    void DefineProximaExcecaoPrincipal(bool Principal) { ProximaExcecaoPrincipal = Principal; }
    bool ComDadosRecuperados() const { return DadosRecuperados; }
    // Whether a change of mode shows its wait notice (not while the window applies the mode it starts with).
    bool AguardeNaMudancaDeModo() const { return AvisoDeModoPendente; }
    // Set while a project is read: no change is recorded and the tabs show the reading notice.
    bool LendoProjeto() const { return Lendo; }
    void DefineLeitura(bool EmLeitura) { Lendo = EmLeitura; }
    bool NormasEmAtualizacao() const { return AtualizandoNormas; }
    bool RecebendoDoProcessador() const { return RecebendoDados; }
    // The report of the report tab activated last; none after it was closed.
    QObject* LaudoEmVista() const { return abas_.Atual(); }
    // The report tabs: the reports in tab order, the current one, the marks; the tab set shows them.
    const TAbasDosLaudos& Abas() const { return abas_.Dados(); }
    // The report tabs' workflow, for the window's tests.
    template <class Chave = TChaveDosTestes> TAbasDoOrvan& AbasDaJanela() {
        SoParaTestes<Chave>(*this);
        return abas_;
    }
    // The project file's workflow: new, open, close, import, save, the current and the recent files, export.
    const TArquivoDoOrvan& Arquivo() const { return *arquivo_; }
    TArquivoDoOrvan& Arquivo() { return *arquivo_; }
    const TEstadoDeAlteracao& EstadoDeAlteracao() const { return Alteracoes; }
    // The newest version of the program known from the update service, scrambled; empty while unknown.
    const QString& VersaoMaisRecente() const { return VersaoDisponivel; }
    // What the update service learned of the newest versions.
    void DefineVersoesDisponiveis(const tVersoesDisponiveis& Disponiveis) { versoesDisponiveis_ = Disponiveis; }
    // The value tables of the qualitative and dichotomic variables; none before the window made them.
    TControleTabelas* TabelasDeVariaveis() const { return ControleTabelas.get(); }
    // The first report tab the tab set shows after its left arrow.
    int PrimeiraAbaMostrada() const { return abas_.PrimeiraAbaVisivel(); }
    bool AbrindoArquivo() const { return Abrindo; }
    const QString& ArquivoDeRecuperacao() const { return CopiaDeRecuperacao; }
    bool InterfaceEmBloqueio() const { return InterfaceBloqueada; }

    // ---- controls
    // The pictures with their hints and clicks (ImageBackupAuto, ImageCadeadoFechado1, ...) and the panels that the
    // command rules show and enable, for the window's tests; none for one not made (yet).
    template <class Chave = TChaveDosTestes> QLabel* Imagem(tImagemOrvan Id) const {
        SoParaTestes<Chave>(*this);
        return imagem(Id);
    }
    template <class Chave = TChaveDosTestes> QWidget* Painel(tPainelOrvan Id) const {
        SoParaTestes<Chave>(*this);
        return painel(Id);
    }
    // Every command of the window, made from the table of command definitions (DefinicoesDosComandos).
    QAction* Acao(tComandoOrvan Id) const { return acoes_[Indice(Id)]; }

    // ---- start-up and lifecycle
    void FormActivate();
    bool FormClose();
    void AoAtivarAplicacao();
    int MostraDialogoInicial();
    // The reception of the database processor's exchange file; false when nothing arrived.
    bool RecebeDadosDoProcessador();
    bool PlanilhaVisivel() const;
    void MostraPlanilha(bool Mostrar);

    // ---- command and change state, status bar
    void ActionListUpdate();
    void AplicaEstadoDosComandos(const tEstadoDosComandos& Estados);
    void DefineEstadoDeAlteracao(uint8_t Bits);
    void RegistraAlteracao(uint8_t Bits);
    void ListaAlteracoes(int& Contagem, QString& Texto) const;
    void AtualizaBarraDeStatus();
    void IniciaProgressoNaBarraDeStatus();
    void MostraProgressoNaBarraDeStatus(double Fracao);
    void TerminaProgressoNaBarraDeStatus();
    QString DicaDaAba(int Indice) const;

    // ---- find, sizes, small commands
    bool LocalizaTextoNaPlanilha(const QString& Texto, int Direcao, bool DistinguirMaiusculas);
    void MostraTextoNaoEncontrado(bool PrimeiraBusca);
    void AjustaLarguraDaColuna(int Coluna, int Largura);
    // The width that shows the column's title and every cell as drawn; -1 for a column without a variable.
    int LarguraAjustada(int Coluna);
    // The user's fitting of columns Primeira .. Ultima: one undo record when a width changes.
    void AjustaLargurasComDesfazer(int Primeira, int Ultima);
    void GridAmostraErroClipBoard(int Codigo);

    // ---- commands that open the dialogs of the lower layers (QvOrvanDialogos.cpp)
    // The criteria-table dialog at a page; a confirmation marks the change and refreshes the selector.
    void AbreCriterios(int Pagina);

    // ---- statistical mode and statistics commands (QvOrvanModo.cpp)
    bool AvisaReferenciaCircular();
    // The option commands of the evaluation menu.
    void ExecutaOpcaoDeAvaliacao(tComandoOrvan Comando, bool DoMenu);
    int ConfirmaModalidade(int Modo);
    int ConfirmaVariavelAAvaliar();
    // A new report of the current model, or the current report written again: through the context's writer when
    // it gives one, else the window's own below.
    void CriaNovoLaudo();
    void EscreveNovoLaudoNaJanela();
    void ReescreveLaudoNaJanela();

    // ---- criteria-table selector (QvOrvanNormas.cpp)
    void PreencheComboDeNormas();
    void MostraNormasParaAtualizar(int Contagem);

    // ---- window view (QvOrvanVista.cpp)
    void AtualizaTitulo();
    void LeConfiguracoes();
    void AjustaCoresDasMargens();
    // Grava: the size is kept in the configuration (not while the configuration is being read).
    void DefineMargem(QWidget* Painel, int Tamanho, bool Grava = true);
    void AtualizaBloqueioDoLaudo();

    // ---- report page (QvOrvanPaginaLaudo.cpp)
    void LocalizaItemNaLista(bool Adiante);
    void DesfazNoLaudoOuNaPlanilha(bool Desfazer);
    // The attribute panel's permission and change notice.
    bool PodeAplicarAtributos() const;
    void AtributosAplicados();
    void PreencheListaDeItens();
    void DefineZoomDoLaudo(int Zoom);
    // The shown report's zoom changed by Passo percent points.
    void MudaZoomDoLaudo(int Passo);
    // The zoom that fits the whole page (Inteira) or its width, kept while the window changes size.
    void AjustaZoomAPagina(bool Inteira);
    void AlternaVistaDoLaudo(QAction* Comando);

    // ---- sample grid handling (QvOrvanPlanilha.cpp)
    void GridAmostraAoSairDaEdit();
    void AlteraUsoDasLinhas(bool Usar);
    void AlteraUsoDasColunas(bool Usar);
    void AlinhaColunasSelecionadas(uint8_t Alinhamento);
    void ConfiguraAspecto();

    // ---- sheet editing commands (QvOrvanEdicao.cpp)
    void DefineDirecaoAvanco(cdAvanco Direcao, bool Grava);
    void MostraValoresNumericos(bool Numeros);
    void ConverteCaixa(int Modo);
    void DestacaNaoUsados(bool Variaveis);
    void DefineContraste(int Contraste);

    // ---- model search, model choice and the report they write (QvOrvanPesquisa.cpp)
    // The window's search and model choice, for its tests.
    template <class Chave = TChaveDosTestes> TPesquisaDoOrvan& PesquisaDoOrvan() const {
        SoParaTestes<Chave>(*this);
        return *pesquisa_;
    }
    // The report configuration follows the statistical mode: its item grid and options are those of the mode.
    void AjustaConfiguracaoDoRelatorio();
    void BloqueiaInterface();
    void LiberaInterface();
    QString NomeNovoLaudo() const;
    // The document of the current report (none without one).
    DocumentoRico* DocumentoDoLaudoAtual() const;

    // ---- report output and configuration (QvOrvanLaudoSaida.cpp)
    // Writes the report's document to a file the user chooses; false when cancelled or not written.
    bool ExportaLaudo(QObject* Laudo);

    // ---- printing: the print button and its menu, Ctrl+P, the sample table and one report item
    // (QvOrvanImpressao.cpp)

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The window's own steps and commands, reached only through its events, its menus and the command table's
    // handlers; grouped as the public members above.
    // ---- state
    // The report configuration's form, made on the items of this window's context on first use (the program's
    // start-up makes it first, with its load bar).
    TFormConfiguraRelatorio* FormularioDoRelatorio() const;

    // ---- controls
    // Whether the command's work is built; a command that is not stays disabled whatever the rules say.
    bool Construido(tComandoOrvan Id) const { return construidos_.test(Indice(Id)); }

    // ---- start-up and lifecycle
    void InicializaJanela();
    void FormShow();
    // The new-version notice of the first activation: it may run the update command or turn the notices off.
    void VerificaNovaVersaoNaAtivacao();
    bool TrataLinhaDeComando();
    int OfereceDialogoInicial(int Anterior);
    void AoClicarLink(EditorRico* Editor, const QString& Link);

    // ---- command and change state, status bar
    tEstadoDaJanela EstadoDaJanela() const;
    // The sample grid's own change event (keys, clipboard): a change of the sheet's data.
    void GridAmostraChangePlanilha();
    // The sheet-state panel's colours: red text while something is unsaved, red ground while protected.
    void AplicaEstiloDoPainelDeEstado();
    void StatusBarDrawPanel(TStatusBar* Barra, int Indice, QPainter& Canvas, const QRect& Retangulo);
    void ApplicationEventsHint(const QString& Dica);
    void ReabreMenuPrincipal(QMenu* Item);
    void GravaEstadoListaItens();

    // ---- find, sizes, small commands
    void AjustaLarguraDasColunas();
    int LarguraDoConteudo(int Coluna, int Linha) const;
    void StatusBarClick(const QPoint& Ponto);

    // ---- commands that open the dialogs of the lower layers (QvOrvanDialogos.cpp)
    void LigaDialogosDasCamadas();

    // ---- statistical mode and statistics commands (QvOrvanModo.cpp)
    void ConverteModalidade(uint8_t Nova);
    void ModoEstatistica();
    void AoMudarModalidade(uint8_t Modo);
    bool AplicaModoInferencial();
    bool AplicaModoDescritivo();
    // Both modes take the same steps with their own texts, criteria table and homogenised-value column.
    bool aplicaModo(bool Descritiva);
    void AjustaComandosDeSaneamento();
    // The circular-reference picture and its menu item: the notice that names the variables involved.
    void MenuMostralocalRefCircularExecute();
    // The save before a mode conversion: the file commands' save of the project.
    void GravaProjetoAtual();
    // The data file lines of the user information, written again in every report tab that is not locked and
    // whose lines name another file, or another date, than the current data file (after a save or a read).
    void AtualizaArquivoNosLaudos();

    // ---- criteria-table selector (QvOrvanNormas.cpp)
    void CriaSeletorDeNormas(QWidget* Pai);
    // The selector's own box: its list opened, Enter and a choice from the list apply the table in view.
    class TComboNormas;
    void ProcessaEscolhaDaNorma();
    void ComboNormaSelecionadaSelect();
    void ComboNormaSelecionadaDropDown();
    void AtualizaDicaDaNorma();

    // ---- window view (QvOrvanVista.cpp)
    void CriaVista();
    // The view's pictures and panels: a click on the mode picture, a double click or a drag on a margin.
    class TFiltroDaVista;
    void AlternaMargem(QWidget* Painel);
    void EditaMargem(QWidget* Painel);
    void SelecionaModoEstatisticoClick(const QPoint& Ponto);
    void TabSetOrvanChange(int Nova);
    void MostraComandosDaPlanilha();
    void MostraComandosDoLaudo();
    void AtualizaComandosDoLaudo(QObject* Laudo);

    // ---- report page (QvOrvanPaginaLaudo.cpp)
    void CriaMenusDoLaudo();
    void MostraMenuDoLaudo(QWidget* Origem, const QPoint& Ponto);
    // Captions and lock commands of the report tab's menu for the selected tab.
    void PreparaMenuDaAba();
    void DevolveComandosAtributos();
    void CriaPaginaDoLaudo();
    // Enter in the zoom box and leaving it.
    class TFiltroDoZoom;
    void EditZoomExit();
    void PreparaListaDeItens();
    void SelecionaItemDoLaudoNoCursor();
    void GridItensLaudoSelectCell(int Linha);
    void GridItensLaudoRowMoved(int De, int Para);
    void AtualizaAcoesDoItemDoLaudo();
    int PosicaoDaAba(int n) const;
    // The report page's part of the command state.
    void EstadoDaPaginaDoLaudo(tEstadoDaJanela& e) const;
    // Screen-only view switches of the shown report (table grid lines, greyed header and footer), kept in the
    // configuration file.
    void CriaComandosDeVistaDoLaudo();
    void ActLinhasDeGradeExecute();
    void ActCinzaRodapeCabecalhoExecute();
    void AplicaVistaAoLaudo(TFormLaudo* Laudo);
    // The printer the report command prints on, as the print dialog leaves it; false when the user gave up.
    bool PreparaImpressora(QPrinter& Impressora, const QString& Titulo);

    // ---- file commands: new, open, import, save, export, close, recent files and passwords
    void AtualizaMenuRecentes(const QStringList& Nomes);
    void MostraItemRecente(QAction* Item, const QString& Nome, int Digito);
    // The caption and the sheet's tab follow the current file name.
    void AtualizaNomeNaJanela();

    // ---- recovery after an unexpected error and restart
    // The application's exception event: one of the two error dialogs, alternately.
    void TrataExcecao(std::exception_ptr Excecao);
    // Saves the recovery copy in "planilhas recuperadas" (CopiaDeRecuperacao) and checks that the restarter is
    // there to bring it back; false when either failed.
    bool GravaCopiaDeRecuperacao();
    // Asks the window to close and, only once it closed, starts the restarter on Arquivo (a file or "nada"), so a
    // refused close never leaves a second copy of the program running. False when the window stayed.
    bool FechaEReinicia(const QString& Arquivo);
    // The notice after a restart with the recovered sheet; once.
    void MostraAvisoDeDadosRecuperados();

    // ---- sample grid handling (QvOrvanPlanilha.cpp)
    void ConectaGradeDaAmostra();
    // The sheet's mouse: a double click on a title, a press on the corner, a release, the right button.
    class tFiltroDaGrade;
    void GridAmostraDblClick(int ACol, int ARow);
    void GridAmostraMouseDown(int ACol, int ARow);
    void GridAmostraMouseUp(int ACol, int ARow);
    void GridAmostraContextPopup(const QPoint& Ponto);
    void GridAmostraDrawCell(int ACol, int ARow, const QRect& Rect);
    void GridAmostraGridModificado();
    void GridAmostraChangeEditavel();
    void GridAmostraColumnMoved(int De, int Para);
    void MostraPosicao(int ACol, int ARow);
    // Rebuilds the cell menu for the cell under the pointer (a negative column: no cell).
    void PopupMenuCelulaPopup(int ACol, int ARow);
    void LeAspectoDaPlanilha();
    void GravaAspectoDaPlanilha();
    void VerificaNomesDasVariaveis();
    void CompactaColunas();

    // ---- sheet editing commands (QvOrvanEdicao.cpp)
    void ConectaComandosDeEdicao();
    void GuardaSelecao();
    void RestauraSelecao();
    void AtualizaDicasDesfazer();
    void GridAmostraBeforePaste(TGridRect& Alvo, const TGridRect& Bloco);
    void GridAmostraExit();

    // ---- printing: the print button and its menu, Ctrl+P, the sample table and one report item
    // (QvOrvanImpressao.cpp)
    void LigaComandosDeImpressao();
    void PopupMenuImprimirPopup();
    // The kind number in the first cell of the item list's selected row; none without a row or a whole number.
    std::optional<int> TipoDoItemSelecionado() const;
    // The report configuration's item of that kind (the context's source of items when it gives one); none when the
    // configuration lacks it.
    tItemLaudo* ItemDaConfiguracao(int Tipo) const;
    // The printing part of the command state.
    void EstadoDaImpressao(tEstadoDaJanela& e) const;

    // ---- configuration of one report item (QvOrvanItemLaudo.cpp)
    void LigaComandosDoItemDoLaudo();
    // The hooks given to the report forms, which outlive this window, are taken back.

    // ---- the commands' handlers, in the groups above. The table of commands (DefinicoesDosComandos.cpp) is the
    // class's own and names them: the menus, the bars, the pictures and the keys reach them through the actions.
    static const tDefinicaoDeComando definicoes[];
    static const tDefinicaoDeComando& DefinicaoDoComando(tComandoOrvan Id);
    // The window's adapters: what the file workflow and the report configuration ask of it.
    class TJanelaDoArquivo;
    class TJanelaDoRelatorioOrvan;
    // "Atualizar para versão mais recente do Orvan Vivo".
    void ActAtualizarExecute();
    void ActionAtivarKRQExecute();
    void ActionAtivarQLMExecute();
    void ActionSelecionaItemRelatorioExecute(bool DoMenu);
    void ActFechaSelectExecute(bool DoMenu);
    void ActionMostraReguasExecute(bool DoMenu);
    void ActVisualizarLaudoExecute();
    void ActionVisualizarPlanilhaExecute();
    void ActLocalizaTextoExecute();
    void ActLocalizaTextoAdianteExecute();
    void ActLocalizaTextoAnteriorExecute();
    void AcLocalizarExecute();
    void ActionAlturaDasLinhasExecute();
    void ActionLarguraColunaExecute();
    void ActAjustarAlturaAutoExecute();
    void ActFazerBackupExecute();
    void ActBackupAutomaticoExecute();
    void ActBackupNaoExecute();
    void ActionSobreZunoExecute();
    void ActionDefinirVariavelAtualExecute();
    // The cell menu, opened at the current cell's top-left corner.
    void ActionConfigurarAmostragemAtualExecute();
    void ActEditaTabelasExecute();
    void ActionConverterParaEstatisticaDesacritivaExecute() { ConverteModalidade(ModalidadeDescritiva); }
    void ActionConverterParaEstatisticaInferencialExecute() { ConverteModalidade(ModalidadeInferencial); }
    void ActionVarDependenteExecute();
    void ActionDefinirObjetoSobAvaliacaoExecute();
    // The rewrite of the whole shown report with the new criteria (model choice commands).
    void ActReescreverRelatorioExecute();
    void ActLimparRelatorioExecute();
    void ActAutoColWidthExecute();
    void ActAjustarLargurasAutoExecute();
    void ActNaoAjustarLargAutoExecute();
    void ActAjustarLarguraDasColunasSelecionadasExecute();
    void ActMargemCentralizarExecute();
    // The sheet's left and top margins: hidden (at their minimum), or a size asked in millimetres.
    void ActMargemEsqOcultarExecute();
    void ActMargemTopoOcultarExecute();
    void ActMargemEsqEditExecute();
    void ActMargemTopoEditExecute();
    void ActVisualizarPlanlhaExecute();
    // From a report back to the sheet's tab.
    void ActVoltarParaPlanilhaExecute();
    // Report-page editing commands on the shown report.
    void ActQuebrarPaginaExecute();
    void ActUnirParagrafosExecute();
    void ActUndoWPTExecute();
    void ActRedoWPTExecute();
    void ActEscluirVarioslaudosExecute();
    void ActAtualizarNormasExecute();
    void ActRetirarItemDoRelatorioExecute();
    void ActBloquearLaudoExecute();
    void ActDesbloquearLaudoExecute();
    void ActAlterarNomeLaudoExecute();
    void ActExcluiLaudoAtualExecute();
    void ActSelecionarTodoOLaudoExecute();
    void ActSelecionItemExecute();
    void ActCopiarSelecaoLaudoExecute();
    void ActAlterarCabecalhoRodapeExecute();
    void ActImprimirRelatorioExecute();
    void ActAlterarResumoTecnicoExecute();
    void ActionArquivosNovoExecute();
    void ActionLerArquivoExecute();
    void ActAbrirRecenteExecute();
    void ActFecharPlanilhaExecute();
    void ActionGravarExecute();
    void ActionGravarComoExecute();
    void ActionImportarExecute();
    void ActExportarAmostraExecute();
    void ActionSenhaArquivoExecute();
    void ActionSenhaAlteracaoPlanilhaExecute();
    void ItemArquivosAnterioresClick(QAction* Item);
    void ActionBloqueiaPlanilhaExecute();
    void ActionLiberaPlanilhaExecute();
    void ActCancelaCadeadoExecute();
    void ActRetornarLayOutPadraoExecute();
    void ActionIncluirnovaAmostragemExecute();
    void ActionIncluirNovaVariavelExecute();
    void ActionExcluirAmostragensSelecionadasExecute();
    void ActionExcluirVariavelAtualExecute();
    void ActionRenumerarLinhasExecute();
    void ActionOrdenarLinhasExecute();
    void ActionCopyExecute();
    void ActionRecortarExecute();
    void ActionColarExecute();
    void ActionDeletarExecute();
    void ActCopiarEspecializadoExecute();
    void ActColarEspecializadoExecute();
    void ActionSelecionaTodaAPlanilhaExecute();
    void ActionRecalculaPlanilhaExecute();
    // The banding of the sheet's rows one step stronger or weaker.
    void BtnContrasteUpClick();
    void btnContrasteDnClick();
    void ActionConfiguraPesquisaExecute();
    void ActionPesquisaModelosExecute();
    void ActionSelecionaModeloExecute();
    // After a command whose windows have closed: this window active again and, on the sheet's page, the sheet taking
    // the keys, so that the window's shortcuts and menus answer without a click.
    void RetomaAsTeclas();
    void ActExportarRelatorioExecute();
    void ActionConfigurarRelatorioExecute();
    void ActImprimrExecute();
    void ActShortCutImprimirExecute();
    void ActionImprimirAmostraExecute();
    void ActExportaItemExecute();
    void ActImprimeItemExecute();
    void ActionConfiguraItemRelatorioExecute();

    // ---- building the window
    void criaComandos();
    void criaMenus();
    void criaAreaDeTrabalho();
    void criaBarraDeStatus();
    void defineDicasFixas();
    void adiciona(QMenu* Menu, std::initializer_list<tItemDeMenu> Itens);
    // The item of a submenu, registered as its command.
    void registraSubmenu(tComandoOrvan Id, QMenu* Menu);
    QLabel* novaImagem(tImagemOrvan Id, QWidget* Pai, const QPixmap& Figura);
    QLabel* imagem(tImagemOrvan Id) const;
    QWidget* painel(tPainelOrvan Id) const;
    void registraPainel(tPainelOrvan Id, QWidget* Painel);
    // The picture that o is; none for any other object.
    std::optional<tImagemOrvan> imagemDe(const QObject* o) const;
    QWidget* EditorComFoco() const;

    // ---- state (start-up and lifecycle)
    QStringList Argumentos;
    bool LinhaDeComandoPendente = true;
    bool PrimeiraAtivacao = true;
    bool ProximaExcecaoPrincipal = true;
    bool DadosRecuperados = false;
    bool AvisoDeModoPendente = false;
    bool Lendo = false;
    bool AtualizandoPrograma = false;
    bool AtualizandoNormas = false;
    bool RecebendoDados = false;
    TEstadoDeAlteracao Alteracoes;
    bool InsercaoAtiva = true;
    bool CapsLock = false, NumLock = false;
    double FracaoDoProgresso = 0;
    // The newest version of the program known from the update service, scrambled; empty while unknown.
    QString VersaoDisponivel;
    // The value tables of the qualitative and dichotomic variables ("Tabela_Variaveis.QvT").
    std::unique_ptr<TControleTabelas> ControleTabelas;
    // The sample grid as the regression system sees it, made once with the grid: the system and the search are
    // made on it again with each spreadsheet and freed before it goes.
    std::unique_ptr<TGradeSistemaDaJanela> gradeDoSistema_;
    void recriaSistemaEPesquisa();
    // The search and the model choice, which the window's commands hand their work and which ask the window through
    // its view of it; the items' hooks on the window are set with them.
    void LigaComandosDaPesquisa();
    class TJanelaDaPesquisa;
    std::unique_ptr<IJanelaDaPesquisa> janelaDaPesquisa_;
    std::unique_ptr<TPesquisaDoOrvan> pesquisa_;

    // The view (QvOrvanVista.cpp).
    // The report tabs, which the tab set shows, and what they ask of this window (QvOrvanAbas.cpp).
    class TJanelaDasAbas;
    std::unique_ptr<IJanelaDasAbas> novaJanelaDasAbas();
    std::unique_ptr<IJanelaDasAbas> janelaDasAbas_;
    TAbasDoOrvan abas_;
    bool CriandoLaudo = false;
    // Set while the item list and the editor's cursor are brought into line.
    bool SincronizandoLista = false;
    // Files, recovery, the sample grid, editing and the model search.
    bool Abrindo = false;
    QString CopiaDeRecuperacao;
    struct tSelecaoGuardada {
        TGridRect Retangulo;
        int Coluna = 1, Linha = 1;
        QColor Cor;
        int Topo = 1, Esquerda = 1; // the view's first row and column
    } SelecaoGuardada;
    // Set from the moment a paste into the sheet suspended recording until the paste command resumes it.
    bool ColagemPreparada = false;
    // Set once the find dialog has searched the sheet: F3 then goes on to the next match.
    bool BuscouNaPlanilha = false;
    bool InterfaceBloqueada = false;
    // Set while a command holds back the changes reported to it until it knows what they did: the bits are
    // gathered there instead of taking effect.
    uint8_t* AlteracoesRetidas = nullptr;
    // The commands given while the interface was locked, run in turn once it is released.
    std::vector<tComandoOrvan> comandosAdiados_;
    void executaComandosAdiados();

    TContextoDoOrvan& contexto_;
    std::array<QAction*, NumeroDeComandosOrvan> acoes_{};
    std::array<QPointer<QLabel>, NumeroDeImagensOrvan> imagens_;
    std::array<QPointer<QWidget>, NumeroDePaineisOrvan> paineis_;
    // Commands whose work is built; every other one stays disabled whatever the rules say.
    std::bitset<NumeroDeComandosOrvan> construidos_;
    QTimer* ociosidade_ = nullptr;
    bool mostrado_ = false;
    bool fechando_ = false;
    QPoint ultimoMouseNaGrade_;
    bool temMouseNaGrade_ = false;
    QFont FonteIndices;

    // File commands.
    void ligaComandosDeArquivo();
    // The project file's workflow, which reaches this window through its adapter.
    std::unique_ptr<IJanelaDoArquivo> janelaDoArquivo_;
    std::unique_ptr<TArquivoDoOrvan> arquivo_;
    // Who writes the reports a workflow decided on: the context's when it gives one, else the window's own.
    std::unique_ptr<IRedacaoDosLaudos> redacaoPropria_;
    IRedacaoDosLaudos& redacaoDosLaudos();
    // What the report configuration asks of this window.
    std::unique_ptr<IJanelaPrincipalDoRelatorio> janelaDoRelatorio_;
    // The hooks and globals this window installed, each put back as it found it when the window goes.
    TTrocas ligacoes_;
    // The roads by which the application and the sheet reach this window on their own (the focus signal, the
    // application's event filter, the sheet's change event): the first to go, before a half-gone window could
    // hear from them.
    TTrocas eventosDeFora_;
    // Keeps Conexao, from the application to this window, among them.
    void ligaDeFora(const QMetaObject::Connection& Conexao);
    tVersoesDisponiveis versoesDisponiveis_;
    // The application's exception handler this window bound, and the one it found, bound again when it goes.
    TTroca<TTratadorDeExcecao> tratadorDeExcecao_;
    // The default look of the sheet, copies of the sample grid's design font (titles in bold); the command that
    // restores the default look and the look dialog read them.
    QFont FontePadraoDados;
    QFont FontePadraoTitulos;
    QFont FontePadraoIndices;
    // The sort dialog's last choice, shown again at its next showing.
    tEscolhaDeOrdenacao ordenacao_;
};

// The current file name of Estado without folder and extension.
QString NomeDoArquivoSemExtensao(const tEstadoDoOrvan& Estado);

// The style of the sheet-state panel.
QString EstiloDoPainelDeEstado(bool Modificado, bool Protegido);

// The change handler of the statistical mode: the mode's default criteria table becomes the active one.
void AoMudarModalidade(uint8_t Modo);
