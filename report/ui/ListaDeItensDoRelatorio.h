#pragma once
// The report's item list as one workflow: the rows of the mode in force as the main window changes them, and the
// configuration of one item with the rewrite of the open report that follows it (the item in place, the titles
// that cite it, the items associated with it or every item an apply to many changed). The item page
// (tPaginaItens) shows the rows and runs the user's moves on them; this class keeps it in step with the list and
// decides what an item's new settings rewrite, so that the form only hands the item page's requests on.
#include <cstdint>
#include <vector>

class IJanelaPrincipalDoRelatorio;
class TFormConfiguraRelatorioDados;
class tItemLaudo;
class tPaginaItens;
struct tContextoDosItens;
struct tEstadoDoRelatorio;
struct tLinhaListaDeItens;

// What the item list asks of the form that holds it.
class IFormDaListaDeItens {
public:
    // The main window whose report the items are written in.
    virtual IJanelaPrincipalDoRelatorio& JanelaPrincipal() = 0;
    // The item dialog's result for Item (2 when cancelled), the dialog following the form while it is open.
    virtual int AbreDialogoDoItem(tItemLaudo* Item, uint8_t Modo, const std::vector<tItemLaudo*>& Lista,
                                  bool RelatorioNaoVisivel) = 0;
    // Whether one of an item's title settings (numbering, attributes, alignment) extends to every item.
    virtual bool TituloIgualATodos() const = 0;

protected:
    ~IFormDaListaDeItens() = default;
};

class TListaDeItensDoRelatorio {
public:
    // Pagina shows the rows that Dados holds; Estado is the report's state; Itens, the items' context (none in the
    // database programs). All outlive this.
    TListaDeItensDoRelatorio(IFormDaListaDeItens& Form, tPaginaItens& Pagina, TFormConfiguraRelatorioDados& Dados,
                             tEstadoDoRelatorio& Estado, tContextoDosItens* Itens);
    TListaDeItensDoRelatorio(const TListaDeItensDoRelatorio&) = delete;
    TListaDeItensDoRelatorio& operator=(const TListaDeItensDoRelatorio&) = delete;

    // --- the list as the main window changes it
    tItemLaudo* LocalizaItem(int Tipo) const;
    void MontaGridItens(uint8_t Modo, bool Grava, bool Recarrega);
    void SincronizaInclusaoDosItens(std::vector<tLinhaListaDeItens>& Lista);
    void AtualizaTituloDoItem(const tItemLaudo* Item);
    // A cancelled use of the form leaves the grid as the stored order and titles have it.
    void DescartaAlteracoesDaGrade();

    // --- configuration of one item and the rewrite of the report that follows it
    // From the item page: a report kept while the sheet is in view is configured for later.
    void ConfiguraItemDaLinha(tItemLaudo* Item);
    // The item dialog's result: 2 when refused, cancelled or without an item, else its apply result.
    // RelatorioNaoVisivel: a report exists but the main window shows its spreadsheet page.
    int ConfiguraItem(tItemLaudo* Item, bool RelatorioNaoVisivel);
    bool ReescreveTitulosCitados(tItemLaudo* Item);
    void ReescreveItensAssociados(tItemLaudo* Item);

private:
    // The editor through which the items rewrite the open report while ConfiguraItem lasts: the items that follow
    // the configured one (titles citing it, associated items, its family) write with it, else with the
    // configured item's own editor.
    struct EscritaNoLaudo;
    // FigurasAtuais: the report holds the figures the items write now; when it does not, an item that shows figures
    // of the model keeps them and takes its new title alone, and *Mantidas tells that one did.
    bool reescreveItensAfetados(tItemLaudo* Item, bool FigurasAtuais, bool* Mantidas);
    void escreveComOEditorDe(tItemLaudo* Outro, const tItemLaudo* Item);
    // Every item the report holds, after an apply to all over figures the items would not write now: those that
    // need no model whole, the others their titles alone; true when one kept its figures.
    bool reescreveSemFigurasDoModelo(tItemLaudo* Item);
    // Tells why items of the report kept their figures under their new settings.
    void avisaFigurasMantidas();

    IFormDaListaDeItens& form_;
    tPaginaItens& pagina_;
    TFormConfiguraRelatorioDados& dados_;
    tEstadoDoRelatorio& estado_;
    tContextoDosItens* itens_;
    EscritaNoLaudo* escritaAtual_ = nullptr;
};
