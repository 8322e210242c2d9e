#pragma once
// The restore dialog: the backups of a folder, what the chosen one holds, and the restore with its progress.
#include "database_model/core/RestauraBackup.h"

#include <QDialog>
#include <functional>
#include "base/ui/SoParaTestes.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class TCustomIniFile;
class TSeletorDePasta;

// The restore dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDaRestauracao {
    TSeletorDePasta* SeletorDePasta = nullptr;
    QListWidget* LBancosdeDados = nullptr;
    QPushButton* BtnOrdemAlfabetica = nullptr;
    QGroupBox* GrupoInformacoes = nullptr;
    QLabel* LabelData = nullptr;
    QLabel* LabelArquivoPrincipal = nullptr;
    QLabel* LabelArquivoBackup = nullptr;
    QLabel* LabelDiretorio = nullptr;
    QLabel* LabelVersao = nullptr;
    QLabel* LabelCompactado = nullptr;
    QLabel* LabelStatus = nullptr;
    QProgressBar* Progresso = nullptr;
    QLabel* LabelPercentual = nullptr;
    QAction* ActRestaurar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnRestaurar = nullptr;
    QPushButton* BtnCancelar = nullptr;
};

class TDLGRestauraBackup : public QDialog, private TControlesDaRestauracao {
    Q_OBJECT
public:
    TDLGRestauraBackup(TCustomIniFile& registro, const QString& diretorioDeDados, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaRestauracao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // The caller's restore command; it calls RestauraBackupSelecionado. Without one the dialog runs it.
    void DefineAcaoRestaurar(std::function<void(TDLGRestauraBackup&)> Acao) { AcaoRestaurar = std::move(Acao); }
    // Lets the program close the database the chosen backup is about to write over (TRestauradorDeBackup).
    void DefineLiberaBanco(std::function<bool(const QString& nomeBanco, const QString& arquivoDeDados)> Libera) {
        LiberaBanco = std::move(Libera);
    }
    void RestauraBackupSelecionado();
    void Lista();
    // The folder the folder picker shows.
    void DefinePasta(const QString& Caminho);
    QString Pasta() const;
    const TObjectCabecalho* Selecionado() const;
    // The database and data file last restored; empty after a failure.
    QString NomeRestaurado() const { return nomeRestaurado_; }
    QString ArquivoRestaurado() const { return arquivoRestaurado_; }

private:
    std::function<void(TDLGRestauraBackup&)> AcaoRestaurar;
    std::function<bool(const QString& nomeBanco, const QString& arquivoDeDados)> LiberaBanco;
    QString nomeRestaurado_, arquivoRestaurado_;
    void mostraSelecionado();
    void mostraProgresso(bool visivel);

    TCustomIniFile& registro_;
    QString diretorio_;
    QList<TObjectCabecalho> entradas_;
    // The restore running, while it runs: the cancel command stops its expansion.
    TRestauradorDeBackup* restaurador_ = nullptr;
};

// Shows the dialog from the start folder (the data folder when it does not exist); the folder when it ended
// with OK (the restored database is then registered), else empty.
QString DialogoRestauraBackup(TCustomIniFile& registro, const QString& diretorioDeDados, const QString& pastaInicial,
                              const std::function<void(TDLGRestauraBackup&)>& acao = {});
// The date line of a backup: "5/mar/2024 às 14:7:9,42      (1.234 bytes)", or "Desconhecida".
QString TextoDaDataDoBackup(double data, qint64 tamanho);
