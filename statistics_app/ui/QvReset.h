#pragma once
// The restart window: starts the restarter, which brings the program back with a file (or empty), and shows
// why when it cannot.
#include <QDialog>

class QLabel;

class TFReset : public QDialog {
    Q_OBJECT
public:
    explicit TFReset(QWidget* pai = nullptr);

    QLabel* LabelMsg = nullptr;
    // What the restarted program is to reopen: a file, or "nada".
    QString Arquivo;
    // With it the window starts the restarter once shown; without it, it only shows its text.
    bool ModoReinicio = false;
    // Set when the restarter could not be started: the text says why and any key closes the window with 1.
    bool Erro = false;

    // Starts the restarter; on success the window closes with 2.
    void Reinicia();
    // Set once the restarter started.
    bool Iniciado = false;
    bool ReiniciadorAusente() const;
    void MostraErro(const QString& Texto);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
};

// Shows the restart window for Arquivo; true when the restarter started.
bool ReiniciaComArquivo(const QString& Arquivo);
// The restart window with only its message that the restarter is missing, until a key is pressed. False when
// the restarter is there.
bool MostraReiniciadorAusente();
