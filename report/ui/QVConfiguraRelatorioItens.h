#pragma once
// The item page of the report configuration: the grid of the current mode's items in report order, with
// inclusion, titles, order, filters and hints. The rows live in the form's data; the page shows them and runs the
// commands on them. Which count a label of the page shows is one row of the page's table, from which the page
// fills its labels, and which the tests read too.
#include "base/ui/SoParaTestes.h"
#include "report/ui/PaginasDoRelatorio.h"

#include <QObject>

#include <cstdint>
#include <span>

class QAction;
class QEvent;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QString;
class QToolButton;
class QWidget;
class TFormConfiguraRelatorio;
class TFormConfiguraRelatorioDados;
class TGradeItens;
class tItemLaudo;

// What the item page asks of the form that holds it: the window its actions, menus and shortcut belong to (and
// whose filter takes the grid's events), the form's hint panel, the form's clipboard commands in the grid's menu,
// which page is in view, and the configuration of a row's item.
class IFormDaPaginaItens {
public:
    virtual QWidget& Janela() = 0;
    virtual void MostraDica(const QString& Dica) = 0;
    virtual void PoeComandosDaAreaDeTransferencia(QMenu& Menu) = 0;
    virtual bool PaginaEmVista(tPaginaDoRelatorio Pagina) const = 0;
    virtual void ConfiguraItemDaLinha(tItemLaudo* Item) = 0;

protected:
    ~IFormDaPaginaItens() = default;
};

class tPaginaItens {
public:
    struct tControles {
        TGradeItens* GridItens = nullptr;
        QLabel* LabelQualModalidade = nullptr;
        QLabel *LTotal = nullptr, *LTabs = nullptr, *Lgraficos = nullptr, *LOutros = nullptr;
        QCheckBox* CBOcultarNaoUsadas = nullptr;
        QCheckBox* CBMostrarApensaNormatizadas = nullptr;
        QLineEdit* EditFiltro = nullptr;
        QToolButton* SBAplicarFiltro = nullptr;
        QToolButton *BotaoIncluir = nullptr, *BotaoRetirar = nullptr;
        QPushButton* BotaoRestauraNome = nullptr;
        QPushButton* BotaoOrdemPadrao = nullptr;
        QAction *ActIncluir = nullptr, *ActRetirar = nullptr, *ActIncluirTodos = nullptr, *ActRetirarTodos = nullptr;
        QAction *ActRestauraNome = nullptr, *ActOrdemPadrao = nullptr, *ActConfItem = nullptr;
    };
    // A count of the selected items and the label that shows it.
    struct tContador {
        QLabel* tControles::*Rotulo;
        int (*Conta)(const TFormConfiguraRelatorioDados&);
    };
    static std::span<const tContador> Contadores();

    // Builds the page on Aba for the form, which holds the dialog's frame; the rows live in Dados.
    tPaginaItens(IFormDaPaginaItens& Form, TFormConfiguraRelatorioDados& Dados, QWidget* Aba);
    tPaginaItens(const tPaginaItens&) = delete;
    tPaginaItens& operator=(const tPaginaItens&) = delete;
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

    // The mode's name over the grid, in the mode's colour.
    void MostraModalidade(uint8_t Modo);
    // The grid and commands as the report may or may not be changed (ImpressaoPermitida: the item dialog may
    // open).
    void DefineEditavel(bool Editavel, bool ImpressaoPermitida);
    int LinhaAtual() const; // data row (from 1) of the grid's current cell, 0 none
    void SelecionaLinha(int Linha);
    void AtualizaGrade();
    void ContaItensSelecionados();
    bool EditorDaGradeAtivo() const;
    void FechaEditorDaGrade();
    // Esc in the title editor undoes the typing only; false when no editor was open.
    bool CancelaEdicaoDoTitulo();
    void ActIncluirExecute();
    void ActRetirarExecute();
    void ActIncluirTodosExecute();
    void ActRetirarTodosExecute();
    void ActRestauraNomeExecute();
    void ActOrdemPadraoExecute();
    void ActConfItemExecute();
    void AtualizaComandosDosItens();
    void AplicaFiltros();
    void LinhaVisivelAnterior();
    void LinhaVisivelSeguinte();
    // The grid's own events that the form's filter passes on: its width, its keys and its wheel. True when the
    // event was taken.
    bool EventoDaGrade(QObject* Objeto, QEvent* Evento);
    // The texts of the two-line buttons and the hints of the page's controls (with the form's others).
    void DefineDicas();
    // Whether the focus is in the grid or its title editor.
    bool GradeComFoco() const;

private:
    void monta(QWidget* Aba);
    void liga();
    bool teclaDaGrade(QKeyEvent* e);

    IFormDaPaginaItens& f_;
    TFormConfiguraRelatorioDados& dados_;
    tControles c_;
    bool montando_ = false;
    bool impressaoPermitida_ = false;
    int linhaDaDica_ = -1, colunaDaDica_ = -1;
    // The receiver of the controls' signals: gone with the page, so no signal reaches a page that is gone.
    QObject contexto_;
};
