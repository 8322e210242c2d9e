#pragma once
// The restart screen: in restart mode it starts the restarter, which brings the program back with the same
// database, and tells when it cannot; in display mode it only says that the program is being restarted while a
// restarted program starts up.
#include <QDialog>
#include <cstdint>
#include "base/ui/SoParaTestes.h"

class QLabel;

// The screen's message, owned by Qt's tree of widgets; its tests reach it through Controles().
struct TControlesDoReinicio {
    QLabel* LabelMsg = nullptr;
};

class TFBDReset : public QDialog, private TControlesDoReinicio {
    Q_OBJECT
public:
    // Programa: the module kind of the program it restarts, which names it on the screen and to the restarter.
    explicit TFBDReset(uint8_t Programa, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoReinicio& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // Restart mode: showing the screen starts the restarter for the database. Where the restarter is looked for
    // and which program it is to start again: the running program's folder and file when empty.
    void PreparaReinicio(const QString& bancoDeDados, const QString& pastaDoReiniciador = {},
                         const QString& caminhoDoPrograma = {});
    // Display mode: the screen only says that the program is being restarted.
    void PreparaExibicao() { ModoReinicio = false; }
    // An error of the restart is on the screen (it then closes at any key).
    bool ErroMostrado() const { return erroMostrado_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void reinicia();
    void mostraErro(const QString& texto);
    uint8_t programa_;
    QString NomeDoPrograma;
    QString BancoDeDados;
    bool ModoReinicio = false;
    bool erroMostrado_ = false;
    QString PastaDoReiniciador;
    QString CaminhoDoPrograma;
};

// Shows the screen modally in restart mode for the program of module kind Programa; true when the restarter was
// started. The folder and the program path stand for the running program's when empty.
bool ReiniciaPrograma(uint8_t Programa, const QString& bancoDeDados, const QString& pastaDoReiniciador = {},
                      const QString& caminhoDoPrograma = {});
// The screen in display mode, naming the program of module kind Programa, shown not modally during a restarted
// program's start-up.
void MostraTelaReinicio(uint8_t Programa);
// Hides, closes and forgets the screen of MostraTelaReinicio.
void FechaTelaReinicio();
// The screen MostraTelaReinicio shows, while it is shown.
TFBDReset* TelaDeReinicio();
