#pragma once
// What the generator's field dialogs share: the request for the main window's modify-aspect command, and the
// edit pop-up menu with its commands over the dialog's edits.
#include <QObject>

class IDonoDosPaineis;
class QAction;
class QDialog;
class QLineEdit;
class QMenu;
class QRect;
class QString;
class QWidget;

// The notice a field dialog sends to the main window so that it opens the field layout dialog for the
// selected panel, the dialog staying open under it.
constexpr int msgModificaAspecto = 1033;
void PedeAspectoDoCampo(IDonoDosPaineis* dono);

// The name and comment edits of a field dialog, each under its caption: the name at most 40 characters (the
// longest title a panel keeps), the comment at most 100, both with the hints of the field dialogs.
void CriaNomeEComentario(QWidget* dialogo, const QString& rotuloNome, const QRect& nome,
                         const QString& rotuloComentario, const QRect& comentario, QLineEdit*& editNome,
                         QLineEdit*& editComentario);

// The edit pop-up menu of a field dialog: "Desfazer", "Aspecto do campo", "Copiar", "Colar", "Cortar",
// "Limpar", "Confirmar" and "Cancelar", with a separator under each of the first three groups. The edit
// commands act on the focused single-line edit and are shown only while one has the focus.
class TComandosDeEdicao : public QObject {
    Q_OBJECT
public:
    TComandosDeEdicao(QDialog* dialogo, QAction* aspecto, QAction* confirmar, QAction* cancelar);

    QMenu* Menu = nullptr;
    QAction* ActDesfazer = nullptr;
    QAction* ActCopiar = nullptr;
    QAction* ActColar = nullptr;
    QAction* ActCortar = nullptr;
    QAction* ActLimpar = nullptr;

    // The edits whose pop-up menu this is (a spin edit's line edit is not one of them).
    void AdicionaEdit(QLineEdit* edit);
    // The edit commands follow the focused control.
    void Atualiza();

private:
    QLineEdit* editFocado() const;
    void copiaOuCorta(bool corta);
    void mostraMenu(QWidget* edit, const QPoint& ponto);

    QDialog* dialogo_;
    QAction* aspecto_;
    QAction* separadores_[3] = {};
    QList<QLineEdit*> edits_;
};
