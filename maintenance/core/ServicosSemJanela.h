#pragma once
// The services of the installer's and the removal's unattended runs: nobody is there to answer, so every
// question is answered Cancel and its text is kept, pauses and message processing do nothing. The start-up of such
// a run installs them in one place, as a program with windows installs its own.
#include "base/core/Servicos.h"

#include <QStringList>

class TServicosSemJanela : public TServicos {
public:
    QString Texto; // the last message's text, as plain text
    int Mensagem(const tPedidoMensagem& Pedido) override;
};

// The unattended run's start-up: installs the services and marks the program running;
// the destructor gives back what was there before.
class TInicioSemJanela {
public:
    TInicioSemJanela();
    ~TInicioSemJanela();
    TInicioSemJanela(const TInicioSemJanela&) = delete;
    TInicioSemJanela& operator=(const TInicioSemJanela&) = delete;

private:
    TServicosSemJanela servicos_;
    TTroca<TServicos*> servicosInstalados_;
};

// Why an unattended run must not touch the installation whose program folder is Pasta: the message that names
// the suite's programs running from it (Listar gives the file names of the programs running from a folder), with
// plain line ends; empty when none runs. A window would ask the user to close them; nobody can here.
QString RecusaPorProgramasEmExecucao(const QString& Pasta, QStringList (*Listar)(const QString& Pasta));
