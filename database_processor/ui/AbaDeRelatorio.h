#pragma once
// The report page of the processor's main window: the selected records as a table or as record sheets in a
// page-view editor, written again only when stale, with its configuration, header and footer, grey header
// and footer, zoom, rulers, left margin, undo and redo, page breaks and the page indicator. The main window
// embeds it and calls InvalidaRelatorio whenever what the report shows changes.
#include "database_processor/core/ZqRelatorios.h"

#include <QWidget>

class DocumentoRico;
class EditorRico;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class TRegua;

// Makes the report configuration at start-up, as the processor's other forms: its options, header, footer and
// the paper of the printer the user set up are in force from the first report. The report's page is the letter
// page until that paper is read.
void CriaConfiguracaoDoRelatorioKRQ();
// Whether the report configuration has the processor's answers as its main window.
bool ConfiguracaoDoRelatorioKRQCriada();

class TAbaDeRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit TAbaDeRelatorio(TRelatorioDeRegistros& Relatorio, QWidget* pai = nullptr);
    ~TAbaDeRelatorio() override;

    TPaginaDoRelatorio Pagina;
    DocumentoRico& Documento() const { return *documento_; }

    // The page shown or hidden in the main window: shown, a stale report is written.
    void DefinePaginaAtiva(bool Ativa);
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
    // The insertion point to the start, then one screen down Pagina + 1 times; the view keeps it a third of the
    // editor's height below the top.
    void VaiParaPagina(int Pagina);
    // One screen down, the insertion point moved with it (the down arrow beside the number box).
    void UmaTelaAbaixo();
    void UmaTelaAcima();
    // The page of the insertion point, counting from 1.
    int PaginaDoCursor() const;
    // The print dialog over the report's pages; true when printed.
    bool Imprime();

    // The main window's left command panel, whose width the centring leaves out.
    QWidget* PainelDeComandos = nullptr;

    QTabBar* TabControlModoRelatorio;
    QWidget* PanelMargemRelatorio;
    EditorRico* WPReport;
    TRegua* WPHRuler;
    TRegua* WPVRuler;
    QLineEdit* EditZoom;
    QAction* ActUpdaterelatorio;
    QAction* ActionConfiguraRelatorio;
    QAction* ActConfiguraCabecalhoERodape;
    QAction* ActCinzaRodapeCabecalho;
    QAction* ActMaisZoom;
    QAction* ActMenosZoom;
    QAction* ActSetZoom100;
    QAction* ActZoom50;
    QAction* ActZoom150;
    QAction* ActSetZoomLargPag;
    QAction* ActSetZoomPag;
    QAction* ActReguaRelatorio;
    QAction* ActMargemEsqRelatOcultar;
    QAction* ActUndoWPT;
    QAction* ActRedoWPT;
    QAction* ActQuebraPagina;
    QAction* ActJuntaParagrafos;
    QAction* ActSelecionarTudo;
    QAction* ActMostraReguaRelat;
    QAction* ActOcultaReguaRelat;
    QAction* ActMargemEsqRelat;
    QAction* ActCentralizarRelat;
    QAction* ActCopiarRelatorio;
    // The report's context menu (the main window adds its commands) and the margin's.
    QMenu* PopMenuWPReport;
    QMenu* PopMenuMargemRelat;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void mostraZoom();
    void vaiParaOInicio();
    void gravaGeral(const QString& Chave, int Valor);
    void editaSemSoLeitura(const std::function<void()>& Acao);

    TRelatorioDeRegistros& relatorio_;
    DocumentoRico* documento_;
    int larguraDaMargem_ = 2;
};
