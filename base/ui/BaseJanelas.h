#pragma once
// Small routines over controls and windows shared by every form.
#include <QPoint>
#include <QPointer>

class QAbstractButton;
class QAbstractScrollArea;
class QAction;
class QLineEdit;
class QWidget;
class tEdit_Real;

// Set a radio button's or check box's mark, or a tool button's pressed state, without running its handlers.
void MarcaRadioSemEvento(QAbstractButton* Controle, bool Estado);
void MarcaCaixaSemEvento(QAbstractButton* Controle, bool Estado);
void PressionaBotaoSemEvento(QAbstractButton* Controle, bool Estado);

// Enabled with the window colour, disabled with the button-face colour.
void HabilitaEdit(QLineEdit* Edit, bool Habilitado);
void HabilitaEditReal(tEdit_Real* Edit);
void DesabilitaEditReal(tEdit_Real* Edit); // colour $C7C7C7

void MaximizaFormulario(QWidget* Form);
// The form's client area becomes exactly Largura x Altura and cannot be resized.
void FixaTamanhoCliente(QWidget* Form, int Largura, int Altura);
// Moves a window placed beside what it asks about back inside the screen it lies on, whole with its frame: the
// callers' corner may lie past the screen's edge (a button or column near it), and without a window manager nothing
// brings it back.
void MantemNaTela(QWidget* Janela);

// Screen point of the bottom-left corner of the tool button linked to the action; (0, 0) without one.
void PontoDoBotaoDaAcao(QAction* Acao, QPoint& Ponto);
// Moves the grid's vertical scroll bar thumb to 5 x range / rows without scrolling its rows.
void RolaGradeParaLinha5(QAbstractScrollArea* Grade, int NumeroDeLinhas);

// Kept while a modal window runs: the window that was active, and its focused control, get the activation and
// the focus back when it closes. Where nothing hands the activation back (X11 without a window manager, the
// offscreen platform) no window would be active afterwards, and no key would reach the window the user was in.
class TAtivacaoGuardada {
public:
    TAtivacaoGuardada();
    ~TAtivacaoGuardada();
    TAtivacaoGuardada(const TAtivacaoGuardada&) = delete;
    TAtivacaoGuardada& operator=(const TAtivacaoGuardada&) = delete;

private:
    QPointer<QWidget> janela_, foco_;
};

// Start-up of the user interface layer: the hint pause of 500 ms.
void InicializaInterfaceBase();
