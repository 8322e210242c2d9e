#pragma once
// The end of every use of the report configuration as one workflow: what a use keeps on entry (the project's
// header, footer and summary, and the report whose page it shows) and what Confirmar keeps or Cancelar puts back.
// The form shows the pages each use asks for and runs these steps from its buttons, their commands and Esc.
#include <cstdint>

class DocumentoRico;
class IJanelaPrincipalDoRelatorio;
class QDialog;
class TAjusteDaPagina;
class TConfiguracaoRelatorio;
class TFormConfiguraRelatorioDados;
class TListaDeItensDoRelatorio;
class tPaginaItens;

// What confirming and cancelling ask of the form that holds them.
class IFormDaConfirmacao {
public:
    // The dialog a use runs modally and ends.
    virtual QDialog& Dialogo() = 0;
    // The main window that learns what a confirmed use changed.
    virtual IJanelaPrincipalDoRelatorio& JanelaPrincipal() = 0;
    // The options as stored, read into the form again, and the form's options stored.
    virtual void LeOpcoes() = 0;
    virtual void GravaOpcoes() = 0;
    // A report's header and footer into the form's editors, which do not take it as the user's change.
    virtual void LeCabecalhoERodapeDoDocumento(DocumentoRico* Documento) = 0;

protected:
    ~IFormDaConfirmacao() = default;
};

class TConfirmacaoDoRelatorio {
public:
    // Dados keeps the texts and the changes; Cfg holds the header, footer and summary; Previa is the sample page;
    // Ajuste, the page setup; Pagina and Lista, the item page and its list. All outlive this.
    TConfirmacaoDoRelatorio(IFormDaConfirmacao& Form, TFormConfiguraRelatorioDados& Dados, TConfiguracaoRelatorio& Cfg,
                            DocumentoRico& Previa, TAjusteDaPagina& Ajuste, tPaginaItens& Pagina,
                            TListaDeItensDoRelatorio& Lista);
    TConfirmacaoDoRelatorio(const TConfirmacaoDoRelatorio&) = delete;
    TConfirmacaoDoRelatorio& operator=(const TConfirmacaoDoRelatorio&) = delete;

    // --- one use of the dialog
    // Keeps the project's texts; Documento (none without a report) is the report whose page the use shows.
    void Inicia(DocumentoRico* Documento);
    // The report's page, and with CabecalhoERodape its header and footer, into the form.
    void LeDocumento(bool CabecalhoERodape);
    // The dialog's modal run: its result.
    int Executa();
    // After the run: confirmed, with AplicaAoDocumento the page and the changed header or footer go to the report;
    // cancelled, the kept texts and the report's page come back. The kept texts go either way.
    void Termina(int Resultado, bool AplicaAoDocumento);

    // --- the end of a use, from the buttons, their commands and Esc
    void Confirma();
    // Esc in the item page's title editor undoes the typing only; the dialog stays.
    void Cancela();

private:
    IFormDaConfirmacao& form_;
    TFormConfiguraRelatorioDados& dados_;
    TConfiguracaoRelatorio& cfg_;
    DocumentoRico& previa_;
    TAjusteDaPagina& ajuste_;
    tPaginaItens& pagina_;
    TListaDeItensDoRelatorio& lista_;
    DocumentoRico* documento_ = nullptr;
};
