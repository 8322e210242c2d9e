#pragma once
// The keyboard state that a window's status bar shows: Caps Lock, Num Lock and the program's insert mode. Qt
// reads no lock state, so each lock key pressed in the window toggles its flag; the insert mode is on from
// start-up and Insert alone (without Shift or Ctrl, which copy and paste) toggles it.
#include <QObject>
#include <QString>

class QWidget;

class TEstadoDoTeclado : public QObject {
public:
    // Watches the keys pressed in Janela or any of its children.
    explicit TEstadoDoTeclado(QWidget* Janela);

    bool CapsLock = false;
    bool NumLock = false;
    bool Insercao = true;

    // The status-bar texts: "CAPS", "NUM", "INS" while on, empty otherwise.
    QString TextoCaps() const { return CapsLock ? QStringLiteral("CAPS") : QString(); }
    QString TextoNum() const { return NumLock ? QStringLiteral("NUM") : QString(); }
    QString TextoIns() const { return Insercao ? QStringLiteral("INS") : QString(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* janela_;
};
