#pragma once
// The restart screen: in restart mode it starts the restarter, which brings the program back with the same
// database, and tells when it cannot; in display mode it only says that the program is being restarted while a
// restarted program starts up.
#include <QDialog>

class QLabel;

class TFBDReset : public QDialog {
    Q_OBJECT
public:
    explicit TFBDReset(QWidget* pai = nullptr);

    QLabel* LabelMsg = nullptr;
    QString NomeDoPrograma;
    QString BancoDeDados;
    bool ModoReinicio = false;
    bool ErroMostrado = false;
    // Where the restarter is looked for and which program it is to start again: the running program's folder
    // and file unless set.
    QString PastaDoReiniciador;
    QString CaminhoDoPrograma;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void reinicia();
    void mostraErro(const QString& texto);
};

// Shows the screen modally in restart mode; true when the restarter was started. The folder and the program
// path stand for the running program's when empty.
bool ReiniciaPrograma(const QString& bancoDeDados, const QString& pastaDoReiniciador = {},
                      const QString& caminhoDoPrograma = {});
// The screen in display mode, shown not modally during a restarted program's start-up.
void MostraTelaReinicio();
// Hides, closes and forgets the screen of MostraTelaReinicio.
void FechaTelaReinicio();
// The screen MostraTelaReinicio shows, while it is shown.
TFBDReset* TelaDeReinicio();
