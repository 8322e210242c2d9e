#pragma once
// One page of stored value tables as the user sees it: the list of table names, the panel with the chosen
// name, the table grid, its tool bar and pop-up menus. The variable dialog and the value-table editor each
// hold a qualitative and a dichotomic page; the rules live in TPaginaDeTabelas.
#include "spreadsheet/core/PaginaDeTabelas.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include "base/ui/SoParaTestes.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TEditGrid;

// The grid's column type that shows a dichotomic table's fixed values (1 and 0) as they stand, not edited.
inline constexpr uint8_t TipoDaColunaDicotomica = 3;

// The table grid's cells as the store and the page rules reach them.
class TGradeDeTabelaVisual : public IGradeDeTabela {
public:
    explicit TGradeDeTabelaVisual(TEditGrid& grade) : grade_(grade) {}
    int RowCount() const override;
    void DefineRowCount(int n) override;
    QString Celula(int col, int row) const override;
    void DefineCelula(int col, int row, const QString& texto) override;

private:
    TEditGrid& grade_;
};

// The page's controls, owned by Qt's tree of widgets. The page's code names them as its own (a private base);
// its tests reach them through Controles().
struct TControlesDoQuadroDeTabelas {
    QTreeWidget* Lista = nullptr; // LTQualitativas / LTDicotomicas
    QLabel* PanelNome = nullptr;  // PanelNomeTabelaQualitativa / PanelNomeTabelaDicotomica
    TEditGrid* Grade = nullptr;   // GtabelaQualitativa / GtabelaDicotomica
    QToolBar* Barra = nullptr;
    QToolButton* BotaoInsercao = nullptr; // takes the insertion command used last
    QMenu* MenuLista = nullptr;           // PopupMenuTabelas
    QMenu* MenuGrade = nullptr;

    QAction* ActionNova = nullptr;
    QAction* ActionExclui = nullptr;
    QAction* ActionGrava = nullptr;
    QAction* ActionRestaura = nullptr;
    QAction* ActionRenomeia = nullptr;
    QAction* ActionLimpa = nullptr;
    QAction* ActionMaiusculas = nullptr;
    QAction* ActionMinusculas = nullptr;
    QAction* ActionPrimeiraLetraMaiuscula = nullptr;
    QAction* ActionPrimeirasLetrasMaiusculas = nullptr;
    QAction* ActionInverteItens = nullptr; // dichotomic only
    QAction* ActinsereAbaixo = nullptr;    // qualitative only, as the next five
    QAction* ActinsereAcima = nullptr;
    QAction* ActionDeletaLinha = nullptr;
    QAction* ActionOrdenaCrescente = nullptr;
    QAction* ActionOrdenaDecrescente = nullptr;
    QAction* ActRecalculaPlanilha = nullptr;
    QAction* ActTabelaCopy = nullptr;
    QAction* ActTabelaPaste = nullptr;
    QAction* ActTabelaCut = nullptr;
    QAction* ActTabelaDelete = nullptr;
};

class TQuadroDeTabelas : public QWidget, private TControlesDoQuadroDeTabelas {
    Q_OBJECT
public:
    // tipo 'Q' or 'D'. doEditor: the stand-alone editor's variant (clear without a question, new tables
    // numbered without a blank, its blank-cell wording, no value proposal, no key commands in the grid).
    TQuadroDeTabelas(TControleTabelas& store, QChar tipo, bool doEditor, QWidget* pai = nullptr);
    ~TQuadroDeTabelas() override;
    template <class Chave = TChaveDosTestes> const TControlesDoQuadroDeTabelas& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    TPaginaDeTabelas& Pagina() { return *pagina_; }
    bool Qualitativa() const { return qualitativa_; }
    bool Modificada() const { return pagina_->Modificada; }
    QString Selecionada() const { return pagina_->Selecionada(); }


    // The owner's status bar (panel 0 or 1), and its own rules, applied after every change of the selection or of
    // the modified flag.
    void LigaAoDono(std::function<void(int Painel, const QString& Texto)> mostraStatus, std::function<void()> aoMudar) {
        MostraStatus = std::move(mostraStatus);
        AoMudar = std::move(aoMudar);
    }

    // The grid's editors and look as the page needs them (again on each activation of the window).
    void PreparaGrade();
    // Entering the page: the selected table, else the first, is loaded and the list takes the focus.
    void EntraNaPagina();
    // Leaving the page: asks when the table is modified; false keeps the page. A change that happens after a
    // question drops the flag and the list's selection.
    bool SaiDaPagina();
    // Selects the named table in the list (loading it); the first one when the name is not there.
    void SelecionaTabela(const QString& nome);
    // Makes the list's entry of exactly that name current, as a click would; adds the table when the list has none.
    void EscolheOuAdicionaTabela(const QString& nome);
    // The name over the grid: the loaded table's, or the blank panel's caption.
    QString NomeMostrado() const;
    // Scrolls the list to its current entry.
    void MostraEscolhidaNaLista();
    void DefineLinhasDaGrade(int Linhas);
    // Adds an empty table of that name, loaded, selected and marked modified.
    void AdicionaTabela(const QString& nome);
    void AtualizaLista();
    // A cell editor is open, or a table name is being edited.
    bool EditandoCelula() const;
    bool EditandoNome() const;
    // Closes an open cell editor keeping its text, and applies a name being edited.
    void EncerraEdicoes();
    // Cancels an open cell editor; false when none was open.
    bool CancelaEdicaoDaGrade();
    // Enabling of the commands and of the grid, as the idle update does it.
    void AtualizaComandos();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QAction* acao(const QString& nome, const QString& legenda, const QString& dica);
    void montaAcoes();
    void montaMenus();
    void mostraCarregada();
    void mudou();
    void aoEscolher(QTreeWidgetItem* atual);
    void renomeia(const QString& novo);
    // Opens the selected table's name for editing in the list.
    void editaNome();
    void aplicaNomePendente();
    void nova();
    void mostraNova();
    void exclui();
    void copia();
    void cola();
    void apaga();
    void insere(bool acima);
    void excluiLinhas();
    int primeiraLinhaSelecionada() const;
    int ultimaLinhaSelecionada() const;

    TControleTabelas& store_;
    bool qualitativa_;
    bool doEditor_;
    std::unique_ptr<TGradeDeTabelaVisual> celulas_;
    std::unique_ptr<TPaginaDeTabelas> pagina_;
    std::optional<QString> nomePendente_; // typed over the list entry, not applied yet
    std::optional<QString> nomeProposto_; // the name a new table's entry is being edited from
    bool ocupado_ = false;                // the list is being refilled or put back by the program
    std::function<void(int Painel, const QString& Texto)> MostraStatus;
    std::function<void()> AoMudar;
};
