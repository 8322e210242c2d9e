#pragma once
// The data-file name dialog: the user types or checks the name of a database's table file, and the dialog says
// whether the name is free, in use by another database, or invalid.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The file-name dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoSeletorDeArquivo {
    QLineEdit* EditNome = nullptr;
    QLabel* LDiretorio = nullptr;
    QListWidget* ListaArquivos = nullptr;
    QLabel* LAviso = nullptr;
    QLabel* LAlerta = nullptr;
    QGroupBox* CaixaInformacao = nullptr;
    QLabel* LTituloInformacao = nullptr;
    QPlainTextEdit* MemoInformacao = nullptr;
    QAction* ActConfirma = nullptr;
    QAction* ActCancela = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnCancela = nullptr;
};

class TDlgSelArquivo : public QDialog, private TControlesDoSeletorDeArquivo {
    Q_OBJECT
public:
    TDlgSelArquivo(const QString& diretorioDeDados, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoSeletorDeArquivo& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    void IniciaDialogo(const QString& nomeProposto, const QString& arquivoAtual = {});
    static QString NomeComExtensaoDB(const QString& nome);
    QString NomeEscolhido(int tamanhoMaximo) const;
    bool NomeDisponivel(const QString& nome) const;
    // The name check, run on every change of the name.
    void ConfereNome();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void confirma();
    void mostraInformacao(const QString& titulo, const QStringList& linhas, const QString& corTitulo, bool italico);

    QString diretorio_;
    QString atual_;
};
