#pragma once
// The statistics window's road from a keyed sample to a chosen model: the search options, the search with the
// questions before it, the choice in the best-models window and what the choice does with the reports, with the
// automatic sanitation's notices. The window owns one, gives it its three commands and answers what it asks
// through IJanelaDaPesquisa; the project's search, system and chosen model stay in the program's context, where
// the report items and the project file read them. The best-models window is this workflow's: it shows the last
// search chosen from and is told when that search is gone.
#include "base/ui/SoParaTestes.h"
#include "report_items/core/OrigemDasFiguras.h"
#include "statistics_app/core/ComandosDoOrvan.h"
#include "statistics_app/core/DecisaoDoLaudo.h"

#include <QString>
#include <cstdint>
#include <memory>

class DocumentoRico;
class TFMostraMelhoresModelos;
class TFormConfiguraRelatorio;
struct TContextoDoOrvan;
struct tLayoutDosMelhoresModelos;

// What the search and the choice need of the window that shows them: its cell editor and option commands, its lock
// for long operations, its notices, its report configuration and its report tabs. A test gives one that records
// what it was asked.
class IJanelaDaPesquisa {
public:
    virtual ~IJanelaDaPesquisa() = default;
    // The cell being typed is stored, so the search reads what the user typed.
    virtual void EncerraEdicao() = 0;
    // The empty columns between variables are closed up.
    virtual void CompactaColunas() = 0;
    // Whether one of the window's option commands is checked, and its unchecking.
    virtual bool OpcaoMarcada(tComandoOrvan Opcao) const = 0;
    virtual void DesmarcaOpcao(tComandoOrvan Opcao) = 0;
    // The evaluation option switched as its menu item switches it.
    virtual void AlternaOpcaoDeAvaliacao(tComandoOrvan Opcao) = 0;
    // The circular-reference notice: true when the sheet's equations refer to each other, and the user was told.
    virtual bool AvisaReferenciaCircular() = 0;
    virtual void RegistraAlteracao(uint8_t Bits) = 0;
    // The caption follows the property under appraisal.
    virtual void AtualizaTitulo() = 0;
    // The lock of the window's commands during a long operation; every lock is released once.
    virtual void BloqueiaInterface() = 0;
    virtual void LiberaInterface() = 0;
    // The report configuration, made on first use, with its items following the statistical mode.
    virtual TFormConfiguraRelatorio& FormularioDoRelatorio() = 0;
    virtual void AjustaConfiguracaoDoRelatorio() = 0;
    // ---- the report tabs
    // The current report as the decision of a choice reads it (its sanitation and mode fields left unset).
    virtual tSituacaoDoLaudo SituacaoDoLaudoAtual() const = 0;
    virtual QString NomeDoLaudoAtual() const = 0;
    // The document of the current report; none without one.
    virtual DocumentoRico* DocumentoDoLaudoAtual() const = 0;
    // The fit the current report's figures came from; not known without a report or for one read from its file.
    virtual tOrigemDasFiguras OrigemDoLaudoAtual() const = 0;
    // The current report is no longer taken as current (it stays in its tab).
    virtual void EsqueceLaudoAtual() = 0;
    virtual void EsvaziaLaudoAtual() = 0;
    // A new report tab with the report of the current model.
    virtual void NovoLaudo() = 0;
    // The current report written again with the current model, its tab shown.
    virtual void ReescreveLaudoAtual() = 0;
};

class TPesquisaDoOrvan {
public:
    TPesquisaDoOrvan(TContextoDoOrvan& Contexto, IJanelaDaPesquisa& Janela);
    ~TPesquisaDoOrvan();
    TPesquisaDoOrvan(const TPesquisaDoOrvan&) = delete;
    TPesquisaDoOrvan& operator=(const TPesquisaDoOrvan&) = delete;

    // ---- the commands: each refuses a locked sheet with its own notice
    // "Configurar pesquisa": the options until the user leaves them, each run of the search followed by the choice.
    void ConfiguraPesquisa();
    // "Pesquisar modelos": the search and the choice; a search that asks for its options again shows them.
    void PesquisaEEscolhe();
    // "Selecionar modelo e gerar laudo": the choice, and a new search each time the choice asks for one.
    void SelecionaModelo();

    // ---- the steps
    // Runs the search on the sheet as it stands, with the interface locked: true when it found models.
    bool PesquisaModelos();
    // True when the user asked the search options to run a search; false when a model was chosen and its report
    // written, or the user gave up.
    bool EscolheModelo();
    // The report of the chosen model: Reseleciona refits it with the sanitation first. rjNovoLaudo for a new
    // report, rjSim for the current one rewritten, rjCancelado when nothing was written.
    int ElaboraLaudoDoModelo(bool Reseleciona);
    // The value formation of the current report written again after the property changed; false without a chosen
    // model, or when the report was not written with the fit in memory (its figures stay), after telling the user.
    bool ReescreveFormacaoDeValores();

    // ---- the questions before a search and a choice
    // The dependent variable not marked: asks which one; false when the user gave up.
    bool ConfirmaVariavelDependente();
    // With the homogenised value as the variable to appraise, more than one variable that is not a factor is
    // multiplied with the others: asks whether to go on.
    bool VerificaVariaveisDoValorHomogeneizado();
    // Whether the property's dialog comes before the best-models window.
    bool PedeDadosDoAvaliando();
    bool FaltamDadosDoAvaliando();
    bool SaneamentoAlterouResultado();
    int NumeroDeVariaveisIndependentes();
    QString NomeDaVariavelDependente();

    // ---- the best-models window
    // The project whose search the window showed is gone (a new one starts, another is opened): the window holds
    // nothing of it until the next choice shows a search.
    void EsqueceAPesquisa();
    // The table as the window lays it out, for the searched-models item: false unless the window is shown with the
    // program's current search.
    bool LayoutDosMelhoresModelos(tLayoutDosMelhoresModelos& Layout) const;
    // The window for its tests; none before the first search or choice made it.
    template <class Chave = TChaveDosTestes> TFMostraMelhoresModelos* JanelaDosMelhoresModelos() const {
        SoParaTestes<Chave>(*this);
        return melhoresModelos_.get();
    }

private:
    class TEscolha;
    uint8_t modo() const;
    TFMostraMelhoresModelos& melhoresModelos();
    void avisaSaneamentoInferencial();
    void avisaSaneamentoDescritivo();

    TContextoDoOrvan& contexto_;
    IJanelaDaPesquisa& janela_;
    // What the choice asks, answered by this workflow and its window.
    std::unique_ptr<TEscolha> escolha_;
    // Made on first use and kept, so that its layout and options last as long as the program.
    std::unique_ptr<TFMostraMelhoresModelos> melhoresModelos_;
};
