#pragma once
// What the option pages of the item configuration dialog are made of: the page-and-panel pair each kind
// shows in the notebook of options, a builder that stacks the page's controls, and the number edit of the
// pages.
#include <QMouseEvent>
#include <QSpinBox>
#include <QString>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TEditInteiro;
class TRadioGroup;
class tEdit_Real;

// A number of the options. It applies its value when Enter is pressed, when it loses the focus or when an
// arrow steps it, and Esc or Ctrl+Z put back the value it showed when it got the focus, so a half-typed
// number never reaches the working copy.
class TEditNumeroOpcao : public QSpinBox {
public:
    explicit TEditNumeroOpcao(QWidget* pai = nullptr);
    // Runs after every applied change made by the user (never for DefineValor).
    std::function<void()>& OnChange() { return onChange_; }
    void DefineValor(int Valor);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void()> onChange_;
    int valorAoEntrar_ = 0;
    bool definindo_ = false;
};

// Lays the controls of one option page from the top, one per line, inside the page's panel. The panel's
// height follows its last control, as the notebook takes the page's height from it.
class tMontadorPagina {
public:
    // Lays into a new panel of the page.
    explicit tMontadorPagina(QWidget* Pagina, int Largura = 600);
    QWidget* Pagina = nullptr;
    QFrame* Painel = nullptr;

    QCheckBox* Caixa(const QString& Nome, const QString& Texto, int Recuo = 0);
    // A box that lives in the highlights group: made in the panel but laid nowhere, as the group takes it.
    QCheckBox* CaixaDeDestaque(const QString& Nome, const QString& Texto);
    QRadioButton* Radio(const QString& Nome, const QString& Texto, int Recuo = 0);
    QPushButton* Botao(const QString& Nome, const QString& Texto, int Largura = 0);
    QLabel* Rotulo(const QString& Nome, const QString& Texto, int Recuo = 0);
    TRadioGroup* Grupo(const QString& Nome, const QString& Titulo, const QStringList& Itens);
    TEditNumeroOpcao* Numero(const QString& Nome, const QString& Rotulo, int Minimo, int Maximo, int Recuo = 0);
    // A horizontal separator line.
    QFrame* Linha(const QString& Nome);
    void Espaco(int Pixels) { y_ += Pixels; }
    // Fixes the panel's height to what was laid.
    void Fecha();
    int Topo() const { return y_; }

private:
    template <class W> W* coloca(W* w, const QString& Nome, int Recuo, int Altura, int Largura = 0);
    int largura_;
    int y_ = 6;
};

// Enabled with the window colours, disabled with grey text on light grey, as the dialog's edits.
void HabilitaNumero(TEditNumeroOpcao* Edit, bool Habilita);
// The same look for an option box (its caption grey when disabled) and a text edit.
void HabilitaCaixaDeOpcao(QCheckBox* Caixa, bool Habilita);
void HabilitaEdicao(QLineEdit* Edit, bool Habilita);
// Gives an edit a value without running its change handler or its signals, as loading a setting does.
void AtribuiValorSemEvento(TEditInteiro* Edit, int Valor);
void AtribuiValorSemEvento(tEdit_Real* Edit, long double Valor);

// Runs its routine on a left click (or a double click, when asked) on the control it watches; it lives as the
// control's child.
class tCliqueNaImagem : public QObject {
public:
    tCliqueNaImagem(QWidget* Controle, std::function<void()> Rotina, bool DuploClique = false)
        : QObject(Controle), rotina_(std::move(Rotina)), duplo_(DuploClique) {
        Controle->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto tipo = duplo_ ? QEvent::MouseButtonDblClick : QEvent::MouseButtonRelease;
        if (e->type() == tipo && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            rotina_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> rotina_;
    bool duplo_;
};
