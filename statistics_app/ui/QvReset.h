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
    // Why the restarter cannot be started (missing, or not a program this user may run); empty when it can.
    QString ImpedimentoDoReiniciador() const;
    void MostraErro(const QString& Texto);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
};

// Shows the restart window for Arquivo; true when the restarter started.
bool ReiniciaComArquivo(const QString& Arquivo);
// When the restarter cannot be started, the restart window says why until a key is pressed, and the answer is
// true; false when the restarter is ready.
bool MostraReiniciadorIndisponivel();
