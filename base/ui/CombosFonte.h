#pragma once
// Combo boxes turned into font-name or font-size choosers with the same keyboard behaviour everywhere and a
// single change notification.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QWidget;

using TAoMudarCombo = std::function<void(QObject* Sender)>;

// Set while a change notification of one of a form's combos runs: the notifications of one form never nest (a
// callback that changes another combo of the form notifies nothing). The form keeps it as a child, and each of its
// combos' records shares it, so neither needs the other to go first.
class tNotificacaoDoFormulario : public QObject {
    Q_OBJECT
public:
    explicit tNotificacaoDoFormulario(QObject* Form) : QObject(Form) {}
    std::shared_ptr<bool> Notificando = std::make_shared<bool>(false);
};

// The handler record of one configured combo; a child of the combo, so it goes with it.
class tRecProcessaCombo : public QObject {
    Q_OBJECT
public:
    tRecProcessaCombo(QComboBox* Caixa, bool DeFonte, TAoMudarCombo Notificacao, QWidget* Janela);

    QString TextoNaEntrada;
    TAoMudarCombo AoMudar;
    QComboBox* Combo;
    QWidget* Form;
    bool ComboDeFonte;
    QPointer<QWidget> JanelaDaLista; // the drop-down list's window; its hiding closes the list up

    void Notifica(QObject* Sender);
    void Saida(); // exit handling of the combo's kind
    // Whether a notification of this combo's form runs now.
    bool NotificandoNoFormulario() const { return *notificando_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void saidaFonte();
    void saidaTamanho();
    std::shared_ptr<bool> notificando_; // the form's; the combo's own when it has no form
};

void ConfiguraComboFonte(QComboBox* Combo, bool DesenhaFontes, TAoMudarCombo AoMudar, QWidget* Form);
void ConfiguraComboTamanhoFonte(QComboBox* Combo, TAoMudarCombo AoMudar, QWidget* Form);
void PreencheComboFontes(QComboBox* Combo);
void AjustaLarguraListaCombo(QComboBox* Combo);
bool ListaAberta(QComboBox* Combo);
tRecProcessaCombo* RegistroDoCombo(QComboBox* Combo);
// Shows the font's name: its entry when the list has it, else (an editable box) the name itself, since a font
// this machine lacks is still the one the text asks for.
void MostraNomeDaFonte(QComboBox* Combo, const QString& Nome);
