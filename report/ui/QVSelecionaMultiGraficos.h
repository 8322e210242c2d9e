#pragma once
// The picker of the charts of a multi-chart item: which charts the report includes and in what order. It works on
// its own copy of the item's list, so that only a confirmation changes the item.
#include "report_items/core/ItensMultiGraficos.h"

#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

// The picker's controls: a private base, reached by tests through Controles().
struct TControlesDoSelecionaMultiGraficos {
    QTableWidget* GridGraficosDisponiveis = nullptr;
    QPushButton *BtnMoveUp = nullptr, *btnMoveDown = nullptr, *BtnConfirmar = nullptr, *BtnCancelar = nullptr,
                *BtnIncluirTodos = nullptr, *BtnRetirarTodos = nullptr;
    QLabel* LabelOrdem = nullptr;
    QMenu* PopSelecaoVariavel = nullptr;
    QAction *ActIncluirGrafico = nullptr, *ActNaoIncluirGrafico = nullptr, *Actcancelar = nullptr,
            *ActConfirmar = nullptr;
};

class TFSelecionaMultiGraficos : public QDialog, private TControlesDoSelecionaMultiGraficos {
public:
    explicit TFSelecionaMultiGraficos(QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDoSelecionaMultiGraficos& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    // The picker's own copy of the item's charts, in the grid's order, and what the user changed in it.
    const tArrayGraficos& Graficos() const { return GraficosDoItem; }
    // The item whose charts the picker shows; the picker works on a copy of its list.
    void DefineItem(tItemMultiGraficos* Item) {
        ItemMultiGrafico = Item;
        GraficosDoItem = Item->Graficos;
    }
    bool SelecaoFoiMudada() const { return SelecaoMudou; }
    bool OrdemFoiMudada() const { return OrdemMudou; }

    // Fills the grid from GraficosDoItem (Pares: each chart shows a pair of variables) and fixes the height.
    void MontaGrade(tItemMultiGraficos* Item, bool Pares);
    // Rows from 1, as the grid shows them under its header.
    int NumeroDeLinhas() const;
    int LinhaAtual() const;
    void DefineLinhaAtual(int Linha);
    // The chart of a row: its index in GraficosDoItem (every row carries one, with or without texts).
    int GraficoDaLinha(int Linha) const;
    QString TextoDaCelula(int Linha, int Coluna) const;
    void MoveLinhaGrade(int De, int Para);
    void IncluiGrafico(int Linha, bool Incluir);
    void AlternaGrafico(int Linha);
    void BtnMoveUpClick();
    void btnMoveDownClick();
    void BtnIncluirTodosClick();
    void BtnRetirarTodosClick();
    void PopSelecaoVariavelPopup();
    // The keys of the grid; true when the key was taken.
    bool TeclaDaGrade(int Tecla, Qt::KeyboardModifiers Modificadores);
    // " as mudanças na seleção e na ordem dos gráficos?  \r\n" as far as anything changed; empty when nothing did.
    QString TextoDasMudancas() const;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    tItemMultiGraficos* ItemMultiGrafico = nullptr;
    tArrayGraficos GraficosDoItem;
    bool SelecaoMudou = false;
    bool OrdemMudou = false;

    void atualizaBotoes();
    void mostraInclusao(int Linha);
};

// The picker at (X, Y), its bottom right corner there: mrOk with the item's list rewritten in the grid's order and
// with the flags set there, mrCancel with the item untouched.
int SelecionaGraficosMultiGrafico(int X, int Y, tItemMultiGraficos* Item);
