#pragma once
// Combo boxes turned into font-name or font-size choosers with the same keyboard behaviour everywhere and a
// single change notification.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>

class QComboBox;
class QWidget;

using TAoMudarCombo = std::function<void(QObject* Sender)>;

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

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void saidaFonte();
    void saidaTamanho();
};

// Set while a change notification runs: notifications never nest, across all configured combos.
extern bool NotificandoCombo;

void ConfiguraComboFonte(QComboBox* Combo, bool DesenhaFontes, TAoMudarCombo AoMudar, QWidget* Form);
void ConfiguraComboTamanhoFonte(QComboBox* Combo, TAoMudarCombo AoMudar, QWidget* Form);
void PreencheComboFontes(QComboBox* Combo);
void AjustaLarguraListaCombo(QComboBox* Combo);
bool ListaAberta(QComboBox* Combo);
tRecProcessaCombo* RegistroDoCombo(QComboBox* Combo);
// Shows the font's name: its entry when the list has it, else (an editable box) the name itself, since a font
// this machine lacks is still the one the text asks for.
void MostraNomeDaFonte(QComboBox* Combo, const QString& Nome);
