#pragma once
// The item configuration dialog's parts that its option pages arrange for each kind, named, so that a page asks the
// dialog for them instead of reaching into its controls.
#include <QList>
#include <QStringList>

#include <variant>

class QCheckBox;
class QWidget;
class TFormConfiguraRelatorio;
class tItemLaudo;
class tPaginasTextos;
struct tContextoDosItens;

// The panels of the properties column, the rows of component tabs, and the boxes of the highlights and comments
// groups that belong to the dialog (the norm box, the layout's empty cell, the comments box, the highlights box and
// the variables box).
enum class tPainelDoItem {
    Titulo,
    Elementos,
    Abas,
    Corpo,
    Opcoes,
    Comentarios
};
enum class tAbasDoItem {
    Primeira,
    Segunda,
    Terceira
};
enum class tCaixaDoItem {
    DestacarNorma,
    Oculta,
    IncluirObservacoes,
    MostrarDestaques,
    DestacarVariaveis
};
// A box of the highlights group: one of a page's own, or one of the dialog's.
using tCaixaDeDestaque = std::variant<QCheckBox*, tCaixaDoItem>;

// What an option page of the item kinds asks of the dialog, and all it may: the notebook page it builds on and the
// panel that page holds, the shared panels, tab rows, highlights and comments it arranges per kind, the dialog's own
// boxes, the working copy and the item, the preview's rewrite, the criteria table, the report configuration and
// the items' context the dialog follows, the text items' page (whose highlight box other pages share), and applying
// the copy to the item.
class IDialogoDasPaginasDoItem {
public:
    // The option page of a kind in the notebook (kinds outside 1 to 38: the charts' page), and the panel it holds.
    virtual QWidget* PaginaDeOpcoes(int Tipo) const = 0;
    virtual void DefinePainelDaPagina(QWidget* Pagina, QWidget* Painel) = 0;
    virtual void MostraPaineisDoItem(const QList<tPainelDoItem>& Paineis) = 0;
    virtual void DefineAbasComponentes(tAbasDoItem Linha, const QStringList& Legendas,
                                       const QList<void*>& Formatos) = 0;
    virtual void MontaDestaques(const QList<tCaixaDeDestaque>& Caixas) = 0;
    virtual void MontaComentarios(bool ComAnalise, bool MostraComentarios, QWidget* Primeiro = nullptr,
                                  QWidget* Segundo = nullptr, QWidget* Terceiro = nullptr,
                                  QWidget* Quarto = nullptr) = 0;
    virtual bool CaixaMarcada(tCaixaDoItem Caixa) const = 0;
    virtual void MarcaCaixa(tCaixaDoItem Caixa, bool Marcada) = 0;
    virtual void HabilitaCaixa(tCaixaDoItem Caixa, bool Habilita) = 0;
    virtual tItemLaudo* Copia() const = 0;
    virtual tItemLaudo* Original() const = 0;
    // The working copy as the class of its kind (none when it is of another class).
    template <class T> T* CopiaComo() const { return dynamic_cast<T*>(Copia()); }
    virtual bool ReescreveExemplo() = 0;
    virtual TFormConfiguraRelatorio* FormRelatorio() const = 0;
    virtual const tContextoDosItens* ContextoDosItens() const = 0;
    virtual tPaginasTextos& PaginaDosTextos() = 0;
    // A box that sets only the option of highlighting calculated values.
    virtual void DestacaValoresCalculados(QCheckBox* Caixa) = 0;
    // The criteria table at the page with the group highlighted; the preview follows a confirmed change.
    virtual void AbreCriterios(int Pagina, int Grupo) = 0;
    // The picture beside the norm box follows the box.
    virtual void MostraImagemDaNorma() = 0;
    virtual void AplicaAoItem() = 0;

protected:
    ~IDialogoDasPaginasDoItem() = default;
};
