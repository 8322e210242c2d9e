#pragma once
// The question asked when a group's items or an option list change: does this new name continue one of the
// names the new list no longer holds (its column and data are then kept), or is it a new field?
#include <QDialog>
#include <QStringList>
#include "base/ui/SoParaTestes.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// The new-field dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoNovoCampo {
    QFrame* BevelSuperior = nullptr;
    QFrame* BevelInferior = nullptr;
    QLabel* LCampoNovo = nullptr;
    QLabel* LabelNaoExistia = nullptr;
    QComboBox* CBCamposSobrando = nullptr;
    QPushButton* BtnIgnorar = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QAction* ActionConfirma = nullptr; // "Confirmar campo correspondente"
    QAction* ActionIgnora = nullptr;   // "Não corresponde a campo algum"
};

class TFNewField : public QDialog, private TControlesDoNovoCampo {
    Q_OBJECT
public:
    explicit TFNewField(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoNovoCampo& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // The new name and the left-over names, with "Nenhum. É um campo novo" first and nothing selected.
    void Prepara(const QString& nomeNovo, const QStringList& sobras);
    // The position of the chosen left-over name; -1 for a new field.
    int Resposta() const;
    // The position of the left-over name selected now (-1 the new-field entry, -2 none).
    int Selecionado() const;
    void AtualizaAcoes();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void posiciona();
    bool podeFechar_ = false;
};

// Asks through the program's modal entry point; -1 when the name is new.
int PerguntaCampoCorrespondente(const QString& nomeNovo, const QStringList& sobras);
