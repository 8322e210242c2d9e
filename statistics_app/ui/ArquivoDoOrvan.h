#pragma once
// The statistics program's project file workflow: a new project, opening, reading and importing a file, closing,
// save, save as with the backups, the current file, the recent files, export and the sheet's passwords. It keeps
// its own state (the recent list, the incomplete-file and cancelled-save marks, the editors of the documents the
// file carries) and reaches the window that shows the project only through IJanelaDoArquivo, so it can be driven
// without that window.
#include "base/core/Troca.h"
#include "statistics_app/core/ArquivoDoProjeto.h"
#include "statistics_app/core/ListaDeRecentes.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QWidget;
class TControleTabelas;
class TCustomIniFile;
class TEditorDoArquivo;
struct TContextoDoOrvan;

// What the file workflow asks of the window that shows the project.
class IJanelaDoArquivo {
public:
    virtual ~IJanelaDoArquivo() = default;
    // The program's context: the project's state, its sheet, mode and property under appraisal.
    virtual TContextoDoOrvan& Contexto() = 0;
    // Over which the workflow's notices appear.
    virtual QWidget* PaiDosAvisos() = 0;
    // The reports of the tab set in tab order, the current tab (0 for the sheet), and pages of tab Aba's report.
    virtual TListaDeLaudos LaudosDasAbas() const = 0;
    virtual int AbaAtual() const = 0;
    virtual int PaginasDoLaudo(int Aba) const = 0;
    // The user's backup switch; whether the sheet is shown (a hidden one has nothing to lose).
    virtual bool FazerBackup() const = 0;
    virtual bool PlanilhaVisivel() const = 0;
    virtual uint8_t EstadoDeAlteracao() const = 0;
    virtual void DefineEstadoDeAlteracao(uint8_t Bits) = 0;
    // Before the sheet is written: the gaps between its variables are closed.
    virtual void PreparaGravacao() = 0;
    // The project now goes by another name or was written: the caption and the reports' file lines follow it.
    virtual void ArquivoGravado() = 0;
    // The caption and the state panels after a change the window did not make.
    virtual void AtualizaNome() = 0;
    // After a save or an import, whose windows have closed: the window takes the keys back, its sheet when shown.
    virtual void DevolveFoco() = 0;
    // The recent files as the menus show them.
    virtual void MostraRecentes(const QStringList& Nomes) = 0;
    // The user's configuration, which keeps the recent files; none: they are kept in memory only.
    virtual TCustomIniFile* Configuracao() const = 0;

    // ---- the view of the project, which the commands that replace it leave as they go
    // The sheet with its tab set and panels, shown, or hidden when no project is open.
    virtual void MostraPlanilha(bool Mostrar) = 0;
    // The sheet drawn again after a change its grid was not told of.
    virtual void RedesenhaPlanilha() = 0;
    // The view lets go of the project about to be emptied: its report tabs go, and the sheet stops drawing until
    // EsvaziaVista.
    virtual void LargaOProjeto() = 0;
    // The view of the new empty project: on the sheet's tab, without the circular-reference mark, the caption; the
    // windows that outlive a project forget the one before.
    virtual void EsvaziaVista() = 0;
    // The regression system and the search made anew on the sheet as it now is.
    virtual void RecriaSistemaEPesquisa() = 0;
    // From the start of an opening (or of the reading inside it) to its end: the tabs say so, and no change of the
    // sheet counts as the user's.
    virtual void MostraAbertura(bool Abrindo) = 0;
    virtual void MostraLeitura(bool Lendo) = 0;
    // The reports a file brought, each given a tab.
    virtual void IncluiLaudos(const TListaDeLaudos& Laudos) = 0;
    // The value tables of the qualitative variables, which count the tables a read renamed; none before they exist.
    virtual TControleTabelas* TabelasDeVariaveis() = 0;
    // The question about the mode a file brought (an undefined one is asked for): rjCancelado when refused.
    virtual int ConfirmaModalidade(int Modo) = 0;
    // Shows the project just read: the report tab it had active (Aba), every report from its start, the reports'
    // file lines and locks; Alteracoes is what of it is left unsaved; the columns fitted when the user keeps them so.
    virtual void MostraProjetoLido(int Aba, uint8_t Alteracoes) = 0;
    // The sheet shown after an opening is put in line with the view: the margins, and, when a sheet came in (Lida),
    // its variables' names and the gaps between them; then the caption and the focus.
    virtual void AjustaPlanilhaAberta(bool Lida) = 0;
    // The notice about circular references among the sheet's formulas.
    virtual void AvisaReferenciaCircular() = 0;
    // The sheet's cells changed by the workflow itself, as an edit of the user's: the search and the reports stand
    // for other data, and the sheet is drawn again.
    virtual void PlanilhaAlterada() = 0;
    // The start dialog, offered again while the user goes for another file; nothing while a sheet is shown.
    virtual void OfereceDialogoInicial() = 0;
};

class TArquivoDoOrvan {
public:
    // Hooks itself into the context's file dialogs (for as long as it lives) and names the project a new one.
    explicit TArquivoDoOrvan(IJanelaDoArquivo& Janela);
    ~TArquivoDoOrvan();
    TArquivoDoOrvan(const TArquivoDoOrvan&) = delete;
    TArquivoDoOrvan& operator=(const TArquivoDoOrvan&) = delete;

    // ---- the project file: whoever reads and writes it is the context's when it gives one, else this workflow's
    IArquivoDoProjeto& Disco();

    // ---- a new project, opening, closing and import
    // The project becomes a new empty one: its reports, sheet, property, notes and summary go, the window shows it
    // empty and the search starts over. Asks nothing.
    void Novo();
    // The new-project command: after the question about unsaved data, a new project on a shown sheet.
    void NovoProjeto();
    // Opens Nome as the project: a native file is read (with its reports, search and mode), a text or CSV file goes
    // through the import wizard; a missing or unreadable one asks what to do. rjFeito when a native file was read,
    // the import's result for a text file, else the answer that ended it (rjRepetir: try again, rjOutroArquivo:
    // choose another).
    int Abre(const QString& Nome);
    // A new project, then Nome opened again for as long as the user asks to try again.
    int AbreComRepeticao(const QString& Nome);
    // The open command: a file the user chooses replaces the project.
    void LeArquivo();
    // A recent file's menu item: Nome replaces the project; gone for another file, the start dialog is offered.
    void AbreRecente(const QString& Nome);
    // The project closed after the question about unsaved data: a new empty one, the sheet hidden. False when the
    // user kept the project.
    bool Fecha();
    // The close command: the project closed, then the start dialog offered.
    void FechaProjeto();
    // The import command: files the user chooses are imported until one is done or the user gives up; an imported
    // sheet is a changed project named after its file.
    void Importa();
    // Pages of tab Aba's report; the large-report question counts those over 100.
    int PaginasDoLaudo(int Aba) const { return janela_.PaginasDoLaudo(Aba); }

    // ---- saving
    // The save command: under the current name, through save-as for a project never saved, with a question
    // over a file that was read cut short.
    void Grava();
    // The save-as command; also what the error dialog asks for before the program ends.
    void GravaComo();
    // Writes the sheet (and, unless the user declines, its reports) into Nome, keeping the previous version.
    bool GravaArquivo(const QString& Nome);
    // Writes the file itself; false with Motivo (the system's reason, when known) on failure.
    bool EscrevePlanilha(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo, QString& Motivo);
    // Nome becomes the current file, of the project and of its sheet, and the newest recent one.
    void DefineArquivoAtual(const QString& Nome);
    // A new project, or one read from Nome (Incompleto: cut short): the save over it asks first.
    void ProjetoNovo();
    void ProjetoLido(const QString& Nome, bool Incompleto);
    bool GravacaoCancelada() const { return projeto_.GravacaoCancelada(); }

    // ---- what a command that would replace the project asks first
    // The question about unsaved data before Proposito: 6 go on, 8 save first, 2 cancel; no question (6) while
    // the sheet is hidden or nothing is unsaved.
    int PerguntaSeGravaAntes(const QString& Proposito);
    // The question, saving first when asked (SemAvisos: without the save's notice); true to go on.
    bool PodeSeguirSemPerder(const QString& Proposito, bool SemAvisos);
    // Whether a save shows its notice: off, while the guard lives, around the saves other commands make on their way.
    bool PopupsAtivos() const { return popupsAtivos_; }
    [[nodiscard]] TTroca<bool> SemPopups(bool Sem = true) { return Troca(popupsAtivos_, popupsAtivos_ && !Sem); }
    // The question about a missing file, which may take it out of the recent files: rjOutroArquivo or rjCancelado.
    int ArquivoNaoEncontrado(const QString& Nome);
    // The question about a file that cannot be read: rjRepetir, rjOutroArquivo or rjCancelado.
    int ArquivoInacessivel(const QString& Nome);

    // ---- the documents the file carries: the summary, footer and header of the report configuration
    TEditorDoArquivo* EditorDoResumoTecnico();
    TEditorDoArquivo* EditorDoRodape();
    TEditorDoArquivo* EditorDoCabecalho();

    // ---- export and passwords
    // The export command: a file the user chooses, written with its notice.
    void ExportaAmostra();
    // The export with its notice: the success pop-up or the error box.
    bool ExportaAmostraComAviso(const QString& Nome);
    // The password command for reading the file (Leitura) or for changing the sheet.
    void PedeSenha(bool Leitura);

    // ---- recent files, kept in the window's configuration
    const QStringList& Recentes() const { return recentes_.Nomes(); }
    // The list the menus show, not written to the configuration.
    void DefineRecentes(const QStringList& Lista);
    void LeRecentes();
    void IncluiNosRecentes(const QString& Nome);
    // Nome out of the list, the configuration and the menus.
    void RetiraDosRecentes(const QString& Nome);

private:
    class TDiscoDaJanela;
    IJanelaDoArquivo& janela_;
    TListaDeRecentes recentes_;
    TArquivoDoProjeto projeto_;
    std::unique_ptr<IArquivoDoProjeto> discoProprio_;
    std::unique_ptr<TEditorDoArquivo> resumoTecnico_, rodape_, cabecalho_;
    TTrocas ganchos_;
    bool popupsAtivos_ = true;
    void mostraRecentes();
    // AbaAtiva: the report tab the file had active.
    int leArquivoNativo(const QString& Nome, bool& Alterada, int& AbaAtiva);
    int aposLeitura(const QString& Nome, int Resultado, bool Alterada, int AbaAtiva);
    // After an older sheet was read.
    void mostraPlanilhaAntiga(const QString& Nome, bool Alterada);
    // Before a save: the qualitative cells whose text is no option of their table, which the file cannot hold, are
    // told; the user empties them (an undoable change of the sheet) and saves, or goes back to the first of them.
    bool confirmaCelulasSemOpcao();
};
