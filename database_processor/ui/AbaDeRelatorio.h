#pragma once
// The report page of the processor's main window: the selected records as a table or as record sheets in a
// page-view editor, written again only when stale, with its configuration, header and footer, grey header
// and footer, zoom, rulers, left margin, undo and redo, page breaks and the page indicator. The main window
// embeds it and calls InvalidaRelatorio whenever what the report shows changes.
#include "database_processor/core/ZqRelatorios.h"

#include <QWidget>
#include "base/ui/SoParaTestes.h"

class DocumentoRico;
class EditorRico;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QTabBar;
class QToolBar;
class TRegua;
class TJanelasDoRelatorio;
struct TContextoDoKRQ;

// The processor's report windows, its context's, made on first use: the report configuration on the context's
// report state and record-report layout, with the processor's answers as its main window. They go with the
// context, which main drops before the application.
TJanelasDoRelatorio& JanelasDoRelatorio(TContextoDoKRQ& Contexto);
// Makes the report configuration at start-up, as the processor's other forms: its options, header, footer and
// the paper of the printer the user set up are in force from the first report. The report's page is the letter
// page until that paper is read.
void CriaConfiguracaoDoRelatorioKRQ(TJanelasDoRelatorio& Janelas);
// Whether the report configuration was made with the processor's answers as its main window.
bool ConfiguracaoDoRelatorioKRQCriada(const TJanelasDoRelatorio& Janelas);

// The report page's controls and commands, owned by Qt's tree of objects; its tests reach them
// through Controles().
struct TControlesDaAbaDeRelatorio {
    QTabBar* TabControlModoRelatorio = nullptr;
    QWidget* PanelMargemRelatorio = nullptr;
    EditorRico* WPReport = nullptr;
    TRegua* WPHRuler = nullptr;
    TRegua* WPVRuler = nullptr;
    QLineEdit* EditZoom = nullptr;
    QAction* ActUpdaterelatorio = nullptr;
    QAction* ActionConfiguraRelatorio = nullptr;
    QAction* ActConfiguraCabecalhoERodape = nullptr;
    QAction* ActCinzaRodapeCabecalho = nullptr;
    QAction* ActMaisZoom = nullptr;
    QAction* ActMenosZoom = nullptr;
    QAction* ActSetZoom100 = nullptr;
    QAction* ActZoom50 = nullptr;
    QAction* ActZoom150 = nullptr;
    QAction* ActSetZoomLargPag = nullptr;
    QAction* ActSetZoomPag = nullptr;
    QAction* ActReguaRelatorio = nullptr;
    QAction* ActMargemEsqRelatOcultar = nullptr;
    QAction* ActUndoWPT = nullptr;
    QAction* ActRedoWPT = nullptr;
    QAction* ActQuebraPagina = nullptr;
    QAction* ActJuntaParagrafos = nullptr;
    QAction* ActSelecionarTudo = nullptr;
    QAction* ActMostraReguaRelat = nullptr;
    QAction* ActOcultaReguaRelat = nullptr;
    QAction* ActMargemEsqRelat = nullptr;
    QAction* ActCentralizarRelat = nullptr;
    QAction* ActCopiarRelatorio = nullptr;
    // The report's context menu (the main window adds its commands) and the margin's.
    QMenu* PopMenuWPReport = nullptr;
    QMenu* PopMenuMargemRelat = nullptr;
};

class TAbaDeRelatorio : public QWidget, private TControlesDaAbaDeRelatorio {
    Q_OBJECT
public:
    // Janelas: the program's report windows, whose configuration form the page's commands open.
    TAbaDeRelatorio(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas, QWidget* pai = nullptr);
    ~TAbaDeRelatorio() override;
    template <class Chave = TChaveDosTestes> const TControlesDaAbaDeRelatorio& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    DocumentoRico& Documento() const { return *documento_; }
    // Whether the page shows what the records in view give now.
    bool RelatorioAtualizado() const { return pagina_.RelatorioAtualizado; }
    // A command that needs the report (an export, printing) has it written now when stale, shown or not.
    void GaranteRelatorio();
    // The main window's left command panel, whose width the centring leaves out.
    void DefinePainelDeComandos(QWidget* Painel) { painelDeComandos_ = Painel; }

    // The page shown or hidden in the main window: shown, a stale report is written.
    void DefinePaginaAtiva(bool Ativa);
    bool PaginaAtiva() const { return pagina_.PaginaAtiva; }
    void InvalidaRelatorio();
    // Tab 0 the table, 1 the record sheets.
    void DefineModo(int Modo);
    int Modo() const;
    void AplicaZoomDigitado();
    void MostraReguas();
    // The report configuration or the header-and-footer editor ended: with a change the report is written
    // again; without one it keeps its state, so a stale report is not taken for current.
    void ConfiguracaoEncerrada(bool Alterou);
    void DefineLarguraDaMargem(int Pixels);
    void CentralizaPagina(int LarguraDaJanela, int LarguraDoPainelDeComandos);
    // "Página n de m" of the insertion point.
    QString TextoDaPagina() const;

    // The page's commands, each as its action runs it.
    void Reescreve();
    void ConfiguraRelatorio();
    void ConfiguraCabecalhoERodape();
    void DefineCabecalhoERodapeCinza(bool Cinza);
    void MaisZoom();
    void MenosZoom();
    // Automatic zoom off, then that zoom.
    void DefineZoom(int Zoom);
    void ZoomLarguraDaPagina();
    void ZoomPaginaInteira();
    // Rulers shown or hidden, the setting written.
    void DefineReguas(bool Mostrar);
    // Asks the margin in millimetres.
    void PedeLarguraDaMargem();
    // Centres the page in the window whose left command panel is PainelDeComandos.
    void CentralizaNaJanela();
    void Desfaz();
    void Refaz();
    void QuebraPagina();
    void JuntaParagrafos();
    // The editor's own clipboard commands: the report takes no typing, but a cut or a paste changes it until the
    // next rewrite, as the other commands of the page do.
    void Copia();
    void Recorta();
    void Cola();
    // The insertion point to the first text of page Pagina (from 1); the view keeps it a third of the editor's
    // height below the top.
    void VaiParaPagina(int Pagina);
    // One screen down, the insertion point moved with it (the down arrow beside the number box).
    void UmaTelaAbaixo();
    void UmaTelaAcima();
    // The page of the insertion point, counting from 1.
    int PaginaDoCursor() const;
    // The print dialog over the report's pages; true when printed.
    bool Imprime();
    // The report's pages on that printer, as the print command prints them; the number of pages printed.
    int ImprimeEm(QPrinter& Impressora) const;

    // ---- what the main window asks of the page
    // The report's editor, which the find dialog searches and the export notice points at.
    EditorRico* Editor() const { return WPReport; }
    // Whether the widget is the report's editor (the focus is in the report), and the editor's centre on the screen.
    bool EhOEditor(const QWidget* Widget) const;
    QPoint CentroDoEditor() const;
    void SelecionaTudo();
    // The insertion point at the document's start or end.
    void CursorNoInicio();
    void CursorNoFim();
    // The report laid out again on its page, as the configuration now stands.
    void AplicaPagina();
    // The editor's selection and history, for the command rules.
    bool TemSelecao() const;
    bool PodeDesfazer() const;
    bool PodeRefazer() const;
    // The ruler command's state, caption and hint, which the main window's own ruler command shows.
    bool ReguaMarcada() const;
    QString LegendaDaRegua() const;
    QString DicaDaRegua() const;
    // The report's pop-up menu: the main window's select-all, the page's copy, the main window's report commands,
    // a print submenu and its exports.
    void MontaMenuDoRelatorio(QAction* SelecionarTudo, const QList<QAction*>& Relatorio,
                              const QList<QAction*>& Impressao, const QList<QAction*>& Exportacao);

signals:
    // A ruler command of the page ran; the report's pop-up menu was asked for (after the page opened it); the
    // report's mode tab changed (after the page wrote the report in that mode).
    void ReguaAlternada();
    void MenuDoRelatorioPedido();
    void ModoMudou();


protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The constructor's steps, in this order: the widgets and their layout (giving the tool bar to fill), the
    // commands, the tool bar's buttons, the commands' connections, the context menus, the saved settings.
    QToolBar* criaControles();
    void criaComandos();
    void criaBarra(QToolBar* barra);
    void ligaComandos();
    void criaMenus();
    void leConfiguracao();
    // The page's own signals passed on to the main window, after the page's own handlers.
    void repassaSinais();
    void mostraZoom();
    void vaiParaOInicio();
    void gravaGeral(const QString& Chave, int Valor);
    void editaSemSoLeitura(const std::function<void()>& Acao);
    // Runs what may write the report into the page, the insertion point kept at the start while it is written.
    void escreve(const std::function<void()>& Escrita);

    TRelatorioDeRegistros& relatorio_;
    TJanelasDoRelatorio& janelas_;
    TPaginaDoRelatorio pagina_;
    QWidget* painelDeComandos_ = nullptr;
    DocumentoRico* documento_;
    int larguraDaMargem_ = 2;
    bool escrito_ = false;
};
