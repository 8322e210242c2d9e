#pragma once
// The template commands of the report configuration: reading a template into the header, footer or summary,
// saving one of them as a template, printing it alone, clearing it and restoring the text it had when the dialog
// was opened; with the open dialog they share and the editors' pop-up menus. Which editor and which step each
// command takes is one row of the table the commands are made and connected from, and which the tests read too.
#include "base/ui/SoParaTestes.h"
#include "report/ui/PaginasDoRelatorio.h"

#include <QObject>

#include <span>

class DocumentoRico;
class EditorRico;
class QAction;
class QMenu;
class QPrinter;
class QToolButton;
class QWidget;
class TConfiguracaoRelatorio;
class TDialogAbrirArquivo;
class TFArquivos;
class TFormConfiguraRelatorioDados;

// What the template commands ask of the form that holds them: the window their dialog, actions and menus belong to,
// the form's editing commands in the editors' menus, which page is in view, the three editors and the one in use,
// the texts and the page as the form holds them (and their restoring), the margins between the edits and the
// documents, the list styles of an editor whose text changed, and the printer.
class IFormDosModelos {
public:
    virtual QWidget& Janela() = 0;
    virtual void PoeComandosDeEdicao(QMenu& Menu) = 0;
    virtual bool PaginaEmVista(tPaginaDoRelatorio Pagina) const = 0;
    virtual EditorRico* EditorDoCabecalho() const = 0;
    virtual EditorRico* EditorDoRodape() const = 0;
    virtual EditorRico* EditorDoResumo() const = 0;
    virtual EditorRico* EditorEmEdicao() const = 0;
    virtual void DefineEditorAtual(EditorRico* Editor) = 0;
    virtual TConfiguracaoRelatorio& Cfg() = 0;
    virtual TFormConfiguraRelatorioDados& Dados() = 0;
    virtual void LeMargensDosEdits() = 0;
    virtual void MostraMargens() = 0;
    virtual void AplicaMargensAoDocumento(DocumentoRico* Documento) = 0;
    virtual void RegistraEstilosDeNumeracao(EditorRico* Editor) = 0;
    virtual QPrinter* ImpressoraDaJanela() = 0;
    // The file dialogs of the form's program.
    virtual TFArquivos& ArquivosDoPrograma() = 0;

protected:
    ~IFormDosModelos() = default;
};

class tComandosDeModelo {
public:
    struct tControles {
        TDialogAbrirArquivo* DialogAbrirArquivo = nullptr;
        // On the editor in use (the pop-up menus and the editing panel's file buttons).
        QAction *ActLerCabecalhoRedape = nullptr, *ActGravaCabecalhoRodape = nullptr,
                *ActImprimeCabecalhoRodape = nullptr;
        QAction *ActLeResumoTecnico = nullptr, *ActGravaResumoTecnico = nullptr, *ActImprimeResumoTecnico = nullptr;
        // On the header or the footer (the bottom bar of the page setup).
        QAction *ActLerCabecalho = nullptr, *ActGravaCabecalho = nullptr, *ActImprimeCabecalho = nullptr;
        QAction *ActLeRodape = nullptr, *ActGravaRodape = nullptr, *ActImprimeRodape = nullptr;
        QAction *ActLimpar = nullptr, *ActRestaurar = nullptr;
        QMenu *PopupMenuCabecRodape = nullptr, *PopupMenuResTec = nullptr;
    };
    // The editor a command acts on: the one in use, or the header's or footer's, which it is made current first.
    enum class tAlvo {
        EditorAtual,
        Cabecalho,
        Rodape
    };
    struct tComando {
        QAction* tControles::*Acao;
        const char* Nome;
        const char* Legenda;
        tAlvo Alvo;
        void (tComandosDeModelo::*Passo)();
    };
    static std::span<const tComando> Comandos();

    // Makes the commands on the form, whose editors, pages, clipboard commands and editing panel exist already.
    explicit tComandosDeModelo(IFormDosModelos& Form);
    tComandosDeModelo(const tComandosDeModelo&) = delete;
    tComandosDeModelo& operator=(const tComandosDeModelo&) = delete;
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

    // The bottom bar's buttons: the header's and footer's commands on Cabecalho, the summary's on Resumo.
    void PoeBotoes(QWidget& CabecalhoERodape, QWidget& Resumo);
    // The editing panel's file buttons take the commands of Editor, the editor in use (reading only where the
    // report may be changed); none when it is none of the three.
    struct tBotoesDoPainel {
        QToolButton *Ler, *Gravar, *Imprimir;
    };
    void MostraNoPainel(const EditorRico* Editor, const tBotoesDoPainel& Botoes);
    // Reading a template into the summary, or into the header or footer, as the report may be changed.
    void HabilitaLeituraDoResumo(bool Habilita);
    void HabilitaLeituraDoCabecalhoERodape(bool Habilita);
    // The print command's hint names the editor in use.
    void AtualizaDicaDeImpressao(const EditorRico* Editor);
    // The two-line texts of the bottom bar's save buttons.
    void DefineDicas();

    // The file types of the open dialog: "description  (pattern)|pattern|" three times.
    static QString FiltroDosModelos();
    void ActLerCabecalhoRedapeExecute();
    void ActLeResumoTecnicoExecute();
    void ActGravaCabecalhoRodapeExecute();
    void ActGravaResumoTecnicoExecute();
    void ActImprimeCabecalhoRodapeExecute();
    void ActImprimeResumoTecnicoExecute();
    // The bottom bar's commands: the editor takes the focus, then the general command runs on it.
    void ExecutaNoEditor(EditorRico* Editor, void (tComandosDeModelo::*Comando)());
    void ActLimparExecute();
    void ActRestaurarExecute();
    void LimpaResumoTecnico();
    void RestauraCabecalho();
    void RestauraRodape();
    void RestauraResumoTecnico();
    void PopupMenuCabecRodapePopup();
    void DialogAbrirArquivoTypeChange(const QString& Filtro);

private:
    void cria();
    void liga();
    void criaMenus();
    // Reads a template chosen by the user into the editor's layer; false (the editor unchanged) when the file
    // cannot be read.
    bool leModeloEscolhido(EditorRico* Editor, const QString& Arquivo);
    EditorRico* cabecalho() const;
    EditorRico* rodape() const;
    EditorRico* resumo() const;

    IFormDosModelos& f_;
    tControles c_;
    // The receiver of the controls' signals: gone with the commands, so no signal reaches commands that are gone.
    QObject contexto_;
};
