#pragma once
// The default printer of the machine, probed when a program starts. Where the machine has no printer at all,
// the PDF printer counts as the default, so the programs start on machines without printers.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;

class tImpressora {
public:
    tImpressora();
    ~tImpressora();
    // Obtains the default printer and sets its orientation to its own; false when it cannot be used.
    bool ObtemImpressoraPadrao();
    QPrinter* Impressora() const { return impressora_.get(); }
    QString NomeDaImpressora() const; // empty for the PDF printer

    // Three lists for the printing code that fills them; the probe leaves them empty.
    QStringList Lista1, Lista2, Lista3;
    uint8_t Modo = 2;
    double Margens[4] = {20, 20, 25, 15};

private:
    std::unique_ptr<QPrinter> impressora_;
};

// The one instance, made by SondaImpressora.
extern tImpressora* Impressora;

// Text shown when no printer can be used.
QString MensagemSemImpressora();

// Probes the default printer; on failure shows MensagemSemImpressora through Avisa (by default a message box
// with one OK button). True when a printer (possibly the PDF one) can be used; false: the program must end
// before showing any window.
bool SondaImpressora(const std::function<void(const QString&)>& Avisa = {});
