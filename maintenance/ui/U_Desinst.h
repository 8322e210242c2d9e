#pragma once
// The removal launcher's small status window: what it is doing while it unpacks and starts the removal.
#include <QWidget>

class QLabel;

class TFd : public QWidget {
public:
    // Administrador: the account may remove the installation; Elevado: this process may write it.
    TFd(bool Administrador, bool Elevado, QWidget* parent = nullptr);
    // The line that says what the launcher is doing.
    QString Texto() const;
    void DefineTexto(const QString& Texto);

protected:
    // Every key is swallowed: only the window manager's close shortcut works.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLabel* L1 = nullptr;
};
