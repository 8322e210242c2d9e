#pragma once
// The backup dialog: the user picks a registered database and a folder, and the backup runs with a progress
// bar that the cancel command can stop.
#include <QDialog>
#include <functional>
#include <memory>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TEstrutBancoDeDados;
class TGravadorDeBackup;
class TSeletorDePasta;

// The backup dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoBackup {
    QLabel* Lmensagem = nullptr;
    QLabel* Labelbackup = nullptr;
    QLabel* LabelArquivoBackup = nullptr;
    QGroupBox* GrupoDiretorio = nullptr;
    TSeletorDePasta* SeletorDePasta = nullptr;
    QGroupBox* GrupoBancos = nullptr;
    QListWidget* LBancosdeDados = nullptr;
    QPushButton* BtnOrdemAlfabetica = nullptr;
    QCheckBox* CkCompactar = nullptr;
    QFrame* MolduraProgresso = nullptr;
    QFrame* BarraProgresso = nullptr;
    QLabel* LabelPercentual = nullptr;
    QAction* ActGravarBackup = nullptr;
    QAction* ActCancelaBackup = nullptr;
    QAction* ActInformacoes = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnInformacoes = nullptr;
};

class TDlgGravaBackupDados : public QDialog, private TControlesDoBackup {
    Q_OBJECT
public:
    TDlgGravaBackupDados(TEstrutBancoDeDados& estrutura, QWidget* pai = nullptr);
    ~TDlgGravaBackupDados() override;
    template <class Chave = TChaveDosTestes> const TControlesDoBackup& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // The caller's backup command; it calls ExecutaBackup on this dialog. Without one the dialog runs it.
    void DefineAcaoBackup(std::function<void(TDlgGravaBackupDados&)> Acao) { AcaoBackup = std::move(Acao); }
    // 1 done, 2 interrupted by the user, 7 done with problems.
    int ExecutaBackup();
    int Resultado() const { return resultado_; }
    QString BancoSelecionado() const;
    void DefinePercentual(int percentual);
    void PreencheLista();
    // The folder the folder picker shows.
    void DefinePasta(const QString& Caminho);
    QString Pasta() const;

private:
    std::function<void(TDlgGravaBackupDados&)> AcaoBackup;
    void atualizaComandos();
    void gravar();
    void cancelar();
    void informacoes();

    TEstrutBancoDeDados& estrutura_;
    std::unique_ptr<TGravadorDeBackup> gravador_;
    int resultado_ = 0;
    int percentual_ = -1;
};

// Shows the dialog from the start folder; the chosen folder when it ended with OK, else empty.
QString DialogoGravaBackup(TEstrutBancoDeDados& estrutura, const QString& pastaInicial,
                           const std::function<void(TDlgGravaBackupDados&)>& acao = {});
