#pragma once
// What the removal launcher and the programs it starts share: the list of running programs that leaves out the
// launcher waiting for its child, the unpacking of the removal program and the launcher's failure texts. The
// version text of their windows is the installer's (RecursosDoInstalador.h).
#include <QString>
#include <QStringList>

// File names of the running programs started from that folder (the executable of each process, as procfs
// gives it, lies directly in it), without this process and its parent: the launcher that started this program
// waits for it and must not count as a program of the suite still running. A program of another installation
// holds none of this installation's files, so it is no reason to wait. Nothing when the folder does not exist.
QStringList ProgramasEmExecucaoNaPasta(const QString& Pasta);

// The removal launcher's carried program: the resource "PROP", one gzip member, unpacked into Destino
// (replaced, executable by the user only). False when the resource is missing or empty, is no sound gzip
// member, or the file cannot be written.
bool ExtraiInterfaceDeRemocao(const QString& Destino);

// The failure texts of the removal launcher, by index (0, 2 or 3); the whole message as it is shown.
QString MensagemFalhaRemocao(int Indice);

// The removal launcher's command line, read as the installer reads its own: nothing is removed unless the command
// asks for it. No argument opens the removal window (which asks before it removes); "--sem-janela" removes without
// a question; "--help" or "-h", with or without "--sem-janela", asks for the usage. "--pasta PASTA" may name the
// installation, and only this launcher's own: a script that names another folder would otherwise remove this one.
// Any other argument, or "--pasta" without "--sem-janela", is refused with the reason in Erro.
enum class PedidoDaRemocao {
    Janela,
    SemJanela,
    Uso,
    Recusado,
};
struct TLinhaDaRemocao {
    PedidoDaRemocao Pedido = PedidoDaRemocao::Recusado;
    QString Erro;
};
// PastaDaInstalacao: the installation folder, the parent of the launcher's program folder.
TLinhaDaRemocao LeLinhaDaRemocao(const QStringList& Argumentos, const QString& PastaDaInstalacao);
// The removal launcher's usage, one option a line.
QString UsoDaRemocao();
