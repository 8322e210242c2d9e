#pragma once
// The installer launcher's small status window: what it is doing while it unpacks and starts the wizard, and why
// it could not.
#include <QDialog>

class QLabel;

class TFi : public QDialog {
public:
    explicit TFi(QWidget* parent = nullptr);
    // The line that says what the launcher is doing.
    QString Texto() const;
    void DefineTexto(const QString& Texto);

protected:
    // Every key is swallowed: only the window manager's close shortcut works.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLabel* L1 = nullptr;
};

// The launcher's text when the wizard could not be started; the marker says whether it ran as root.
QString TextoDeFalhaDoInstalador(bool comoRoot);
