#pragma once
// The restart window: starts the restarter, which brings the program back with a file (or empty), and shows
// why when it cannot.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QLabel;

// The window's one control, built by the window and owned by Qt's tree of widgets.
struct TControlesDoReinicioDoOrvan {
    QLabel* LabelMsg = nullptr;
};

// The control is a private base: the window's code names it as its own, tests read it through Controles().
class TFReset : public QDialog, private TControlesDoReinicioDoOrvan {
    Q_OBJECT
public:
    explicit TFReset(QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDoReinicioDoOrvan& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // Once shown, the window starts the restarter, which is to reopen Arquivo (a file, or "nada").
    void DefineReinicio(const QString& ArquivoAReabrir) {
        Arquivo = ArquivoAReabrir;
        ModoReinicio = true;
    }
    // Starts the restarter; on success the window closes with 2.
    void Reinicia();
    // Whether the restarter started.
    bool ReiniciadorIniciado() const { return Iniciado; }
    // Why the restarter cannot be started (missing, or not a program this user may run); empty when it can.
    QString ImpedimentoDoReiniciador() const;
    void MostraErro(const QString& Texto);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    // What the restarted program is to reopen: a file, or "nada".
    QString Arquivo;
    // With it the window starts the restarter once shown; without it, it only shows its text.
    bool ModoReinicio = false;
    // Set when the restarter could not be started: the text says why and any key closes the window with 1.
    bool Erro = false;
    bool Iniciado = false;
};

// Shows the restart window for Arquivo; true when the restarter started.
bool ReiniciaComArquivo(QWidget* Janela, const QString& Arquivo);
// When the restarter cannot be started, the restart window says why until a key is pressed, and the answer is
// true; false when the restarter is ready.
bool MostraReiniciadorIndisponivel(QWidget* Janela);
