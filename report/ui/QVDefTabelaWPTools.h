#pragma once
// The small grid picker for the size of a new table in a rich-text editor: the user drags over the cells and
// the picker inserts a table of that many columns and rows at the editor's cursor, with or without borders.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class EditorRico;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;

// The picker's controls: a private base, reached by tests through Controles().
struct TControlesDoDefTabela {
    QWidget* PaintBox1 = nullptr;
    QLabel* Status = nullptr;
    QToolButton* ShowBord = nullptr;
    QToolButton* OKButton = nullptr;
    QToolButton* SpeedButtonCancela = nullptr;
    QFrame* Shape = nullptr;
};

class TFDefTabela : public QDialog, private TControlesDoDefTabela {
    Q_OBJECT
public:
    explicit TFDefTabela(QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDoDefTabela& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    // The table chosen so far.
    int NumeroDeColunas() const { return Colunas; }
    int NumeroDeLinhas() const { return Linhas; }
    void DefineTamanho(int NovasColunas, int NovasLinhas) {
        Colunas = NovasColunas;
        Linhas = NovasLinhas;
    }
    // Whether the mouse button is down over the grid.
    bool EmArraste() const { return Arrastando; }

    // The side of one cell: the height of "A" in the grid's font.
    int LadoDaCelula() const;
    // The choice at a point of the grid; the picker grows a cell when the choice reaches its edge.
    void Escolhe(QPoint Ponto);
    // The text of the status panel for the current choice (counts below 1 raised to 1 first).
    QString TextoDoStatus();
    void PaintBox1Paint(QPainter& p);
    // Inserts the chosen table at the editor's cursor.
    void InsereTabela(EditorRico* Editor);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int Colunas = 0;
    int Linhas = 0;
    bool Arrastando = false;
};

// Opens the picker at the anchor's bottom-left corner (3 pixels up; at the mouse pointer without one) and, on
// OK, inserts the table into the editor. Does nothing without an editor.
void InsereTabelaNoTexto(QWidget* Dono, QWidget* Ancora, EditorRico* Editor);
