#pragma once
// The installation's work behind the wizard's steps 5 to 7: folders and program files, examples and
// configuration, desktop entries and the removal program. Each writes its actions into the wizard's log and
// advances its progress bar; each stops after the file in hand once the wizard's abort flag is set.
class QString;
class TFormInstalacao;

class TEtapasDaInstalacao {
public:
    virtual ~TEtapasDaInstalacao() = default;
    // Whether the window's choices can be installed; false with the reason when not. Nothing is written.
    virtual bool Valida(TFormInstalacao& Janela, QString& Erro) = 0;
    // Step 5: the folders and the program files. Starts the progress bar with its total.
    virtual void CopiaProgramas(TFormInstalacao& Janela) = 0;
    // Step 6: example sheets and databases, then the configuration files and the registry of databases.
    virtual void ExemplosEConfiguracao(TFormInstalacao& Janela) = 0;
    // Step 7: menu and desktop entries, the spreadsheets' file type, the removal program.
    virtual void RegistraNoSistema(TFormInstalacao& Janela) = 0;
};
