#pragma once
// The statistics program's project file workflow: save, save as with the backups, the current file, the recent
// files, export and the sheet's passwords. It keeps its own state (the recent list, the incomplete-file and
// cancelled-save marks, the editors of the documents the file carries) and reaches the window that shows the
// project only through IJanelaDoArquivo, so it can be driven without that window.
#include "base/core/Troca.h"
#include "statistics_app/core/ArquivoDoProjeto.h"
#include "statistics_app/core/ListaDeRecentes.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QWidget;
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
    // Opens Nome as the project, with the window's questions: 1 when it opened.
    virtual int AbreProjeto(const QString& Nome) = 0;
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
    // After a save command, the sheet takes the focus back when it is shown.
    virtual void DevolveFoco() = 0;
    // The recent files as the menus show them.
    virtual void MostraRecentes(const QStringList& Nomes) = 0;
    // The user's configuration, which keeps the recent files; none: they are kept in memory only.
    virtual TCustomIniFile* Configuracao() const = 0;
};

class TArquivoDoOrvan {
public:
    // Hooks itself into the process's file dialogs (for as long as it lives) and names the project a new one.
    explicit TArquivoDoOrvan(IJanelaDoArquivo& Janela);
    ~TArquivoDoOrvan();
    TArquivoDoOrvan(const TArquivoDoOrvan&) = delete;
    TArquivoDoOrvan& operator=(const TArquivoDoOrvan&) = delete;

    // ---- the project file: whoever reads and writes it is the context's when it gives one, else this workflow's
    IArquivoDoProjeto& Disco();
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
};
