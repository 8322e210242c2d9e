#pragma once
// The processor window's backup and restore as a workflow of their own: the open database closed first, the
// dialog, the folder last used kept in the databases' settings, and the user choosing the database to work with
// next. The window owns it and answers it through IJanelaDasCopias; the window's command table runs its commands.
class QString;
class TEstrutBancoDeDados;
class TTabelaParadox;

// What the backups ask of the window they belong to.
class IJanelaDasCopias {
public:
    virtual ~IJanelaDasCopias() = default;
    // The open database closed, its pending record and its grid's look stored first (a refused value keeps it open).
    virtual void FechaBancoDeDados() = 0;
    // The user picks the database to open.
    virtual void EscolheBancoDeDados() = 0;
    // The databases' structure the backup dialog copies from, made once the settings are read.
    virtual TEstrutBancoDeDados& Estrutura() = 0;
};

class TCopiasDeSegurancaDoKRQ {
public:
    // PastaDosDados: the window's data folder, where the dialogs start and which is current again afterwards.
    TCopiasDeSegurancaDoKRQ(IJanelaDasCopias& Janela, const TTabelaParadox& Tabela, const QString& PastaDosDados);

    void GravaCopiaDeSeguranca();
    void RestauraCopiaDeSeguranca();

private:
    // Closes the open database before a backup or a restore; false when it stays open.
    bool fechaParaCopiaDeSeguranca();

    IJanelaDasCopias& janela_;
    const TTabelaParadox& tabela_;
    const QString& pastaDosDados_;
};
