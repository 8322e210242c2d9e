#pragma once
// The dialog that defines a comment of a record sheet: its text, the text's alignment and the panel's aspect,
// chosen beside three samples drawn with the aspect's bevels.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class IDonoDosPaineis;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QFrame;
class TPainelComentario;

// The comment dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoComentario {
    QPlainTextEdit* EdtTextoDoComentario = nullptr;
    // By the panel's numbers less one: alignment 1 left, 2 centre, 3 right; aspect 1 raised, 2 lowered, 3 framed.
    QRadioButton* RBAlinhamento[3] = {};
    QRadioButton* RBAspecto[3] = {};
    QFrame* Amostra[3] = {};
    QAction* ActAspecto = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnAspecto = nullptr;
};

class TDlgEntraComentarios : public QDialog, private TControlesDoComentario {
    Q_OBJECT
public:
    explicit TDlgEntraComentarios(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoComentario& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    void Prepara();
    void LeDoPainel(TPainelComentario* painel);
    void GravaNoPainel(TPainelComentario* painel) const;
    void MostraAspecto(bool visivel);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    IDonoDosPaineis* dono_;
};
