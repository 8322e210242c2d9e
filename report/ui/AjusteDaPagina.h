#pragma once
// The page setup of the report configuration as one workflow: the paper list and the paper chosen, the orientation,
// and the margins kept alike in the configuration's page, the header and footer, the summary and the sample page.
// The page's controls (tPaginaPapel) show it and report what the user did; this class decides what follows, so
// that the form only passes the controls' signals on and asks it for the page.
#include "report/core/PaginaRelatorio.h"

class DocumentoRico;
class EditorRico;
class QPrinter;
class TConfiguracaoRelatorio;
class TEditMargem;
class tPaginaPapel;

// What the page setup asks of the form that holds it.
class IFormDoAjusteDaPagina {
public:
    // The printer whose paper the page follows (none without one).
    virtual QPrinter* ImpressoraDaJanela() = 0;
    // The editors take the page's width and zoom, and the rulers follow them.
    virtual void AjustaZoomDosEditores() = 0;
    // Whether a margin edit's change is the user's: the form is shown and not loading its options.
    virtual bool AceitaMargensDigitadas() const = 0;

protected:
    ~IFormDoAjusteDaPagina() = default;
};

class TAjusteDaPagina {
public:
    // Pagina shows the page; Cfg holds it with the header, footer and summary; Previa is the sample page;
    // Alteracoes records a page change. All outlive this.
    TAjusteDaPagina(IFormDoAjusteDaPagina& Form, tPaginaPapel& Pagina, TConfiguracaoRelatorio& Cfg,
                    DocumentoRico& Previa, uint8_t& Alteracoes);
    TAjusteDaPagina(const TAjusteDaPagina&) = delete;
    TAjusteDaPagina& operator=(const TAjusteDaPagina&) = delete;

    // --- what the user did on the page's controls
    void EscolhePapel(int Indice);
    void DefineOrientacao(bool Paisagem);
    void MargemMudou(TEditMargem* Edit);
    // A ruler moved the side margins of Editor's page (none: of no editor).
    void MargensDoEditorMudaram(EditorRico* Editor, int Esquerda, int Direita);

    // --- the printer and the paper
    // The paper list and the page from the printer's setup.
    void LeImpressora();
    // The same when the form shows again (the printer's paper may have changed while it was hidden): the margins
    // it shows are not passed on as typed.
    void LeImpressoraAoMostrar();
    // The paper chosen in the list becomes the page's and the printer's.
    void AplicaPapelAoExemplo();
    // The page as it now stands reaches the buttons, the printer's label, every editor's page and the sample page.
    void AtualizaPagina();

    // --- the margins between the edits, the configuration's page and a report's document
    void MostraMargens();
    void LeMargens();
    void LeMargensDoDocumento(const DocumentoRico& Documento);
    void AplicaMargensAoDocumento(DocumentoRico* Documento);

    // --- the sample page's header and footer, as the header's and footer's editors hold them
    void CopiaCabecalhoParaPrevia();
    void CopiaRodapeParaPrevia();

    // Set while a change of the page is passed on to the documents: their change signals are not the user's.
    bool AtualizandoPagina() const { return atualizandoPagina_; }
    // Set while a margin change is passed on to the other editors and edits.
    bool SincronizandoMargens() const { return sincronizandoMargens_; }

private:
    IFormDoAjusteDaPagina& form_;
    tPaginaPapel& pagina_;
    TConfiguracaoRelatorio& cfg_;
    DocumentoRico& previa_;
    uint8_t& alteracoes_;
    ListaDePapeis papeis_;
    int larguraPagina_ = 11906;
    int alturaPagina_ = 16838;
    bool atualizandoPagina_ = false;
    bool sincronizandoMargens_ = false;
};
