#pragma once
// The main error dialog: shown for an unexpected error in a command; it offers to stay, to restart with the
// current data, to save and quit, or to quit. Its answers are those of statistics_app/core/Recuperacao.h.
#include <QDialog>
#include <exception>

class QLabel;
class QPushButton;
class TArquivoDoOrvan;

class TFExitProc : public QDialog {
    Q_OBJECT
public:
    // Arquivo: the project file's workflow, asked to save the data under another name before the program ends
    // (none: nothing to save). It lives as long as Pai, the window it belongs to.
    explicit TFExitProc(QWidget* Pai = nullptr, TArquivoDoOrvan* Arquivo = nullptr);

    // The error's own text, beside the title.
    void DefineTextoDoErro(const QString& Texto);

    // Only a button ends the dialog: its close box and Escape do nothing.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* ImageAlerta = nullptr;
    QLabel* L1 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* L3 = nullptr;
    QLabel* L4 = nullptr;
    QLabel* Lerr = nullptr;
    QPushButton* BtnProsseguir = nullptr;
    QPushButton* BtnRestart = nullptr;
    QPushButton* BtnGravarSair = nullptr;
    QPushButton* BtnSairSemGravar = nullptr;
    // Raises a forced error; kept hidden.
    QPushButton* BtnTeste = nullptr;
    TArquivoDoOrvan* arquivo_ = nullptr;
};

// Shows the dialog over Pai modally for Excecao, saving through Arquivo; 100 restart, 200 stay, 300 leave.
int MostraErroInesperado(QWidget* Pai, TArquivoDoOrvan* Arquivo, std::exception_ptr Excecao);

// Pieces shared by both error dialogs. Their captions and hints are written with "\r\n" line breaks, which a
// widget wants as "\n".
QString QuebrasDeLinha(const QString& Texto);
QPushButton* BotaoDoErro(QWidget* Pai, const char* Nome, const QString& Legenda, const QString& Dica);
QLabel* RotuloDoErro(QWidget* Pai, const char* Nome, const QString& Texto);
// A Yes/No/Cancel confirmation; true for Yes.
bool ConfirmaNoErro(const QString& Pergunta);
