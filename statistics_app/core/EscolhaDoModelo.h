#pragma once
// The search and the model choice without a window: the search options until the user leaves them, each search
// followed by the choice; the choice asks in turn for the search options (when no search was made), the property
// under appraisal, its missing data and the best-models window's answer, and once a model is chosen makes sure the
// report has items before it is written. The main window shows the dialogs, runs the search and writes the report;
// the questions go through the services.

// The search options' answer.
enum class tRespostaDasOpcoes {
    Confirmou, // the options were kept
    Executar,  // kept, and the search is to run
    Cancelou,
};

// What the search and the choice ask of the main window. A test gives one that answers from a script and keeps
// what it was asked.
class IEscolhaDoModelo {
public:
    virtual ~IEscolhaDoModelo() = default;
    // The search and the regression system exist.
    virtual bool TemPesquisa() = 0;
    virtual tRespostaDasOpcoes ConfiguraPesquisa() = 0;
    // The search asks for its options again (its own answer or a search that could not run).
    virtual bool ReconfigurarPesquisa() = 0;
    virtual void DefineReconfigurarPesquisa(bool Valor) = 0;
    // The models the last search found.
    virtual int NumeroDeModelos() = 0;
    // The options changed: the models found before no longer stand.
    virtual void DescartaModelos() = 0;
    // Runs the search: true when it found models.
    virtual bool PesquisaModelos() = 0;
    // The dependent variable, confirmed with the user when the option to confirm it is on: false when the user
    // gave up.
    virtual bool VariavelDependenteConfirmada() = 0;
    // Whether the property's dialog comes before the first best-models window.
    virtual bool PedeDadosDoAvaliando() = 0;
    // The property's dialog: true when the user confirmed it.
    virtual bool EditaAvaliando() = 0;
    virtual bool ModoInferencial() = 0;
    // Some variable of the property has no value.
    virtual bool FaltamDadosDoAvaliando() = 0;
    // The best-models window: mmSelecionar, mmCancelar, mmAlterarAvaliando or mmNovaPesquisa.
    virtual int MostraResultados() = 0;
    // The report's items follow the statistical mode.
    virtual void AjustaConfiguracaoDoRelatorio() = 0;
    // The report configuration includes some item for the current mode.
    virtual bool HaItensNoLaudo() = 0;
    // The report configuration at its items' page: false when the user cancelled it.
    virtual bool SelecionaItens() = 0;
    // The report of the model chosen, written as a new report or over the current one.
    virtual void ElaboraLaudo() = 0;
};

class TEscolhaDoModelo {
public:
    explicit TEscolhaDoModelo(IEscolhaDoModelo& Janela) : janela_(Janela) {}

    // The choice. True when the user asked the search options to run a search (the caller runs it and chooses
    // again); false when a model was chosen and its report written, or the user gave up.
    bool EscolheModelo();
    // The search options' command, after the window's checks: the options until the user leaves them, each run
    // of the search followed by the choice and by new searches as long as the choice asks for them.
    void ConfiguraPesquisa();
    // The choice command: the choice, and a new search each time the choice asks for one.
    void SelecionaModelo();

private:
    IEscolhaDoModelo& janela_;
};
