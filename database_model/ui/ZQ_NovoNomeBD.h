#pragma once
// The rename dialog: a database's new name, data-file name and descriptive comments.
#include <QDialog>
#include <QStringList>
#include "base/ui/SoParaTestes.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEstrutBancoDeDados;

// The rename dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoNovoNome {
    QLineEdit* EditNomeAtual = nullptr;
    QLineEdit* EditNovoNome = nullptr;
    QLabel* LArquivo = nullptr;
    QLabel* LAlerta = nullptr;
    QPlainTextEdit* MemoComentarios = nullptr;
    QAction* ActAlteraArquivo = nullptr;
    QAction* ActRenomeia = nullptr;
    QAction* ActCancela = nullptr;
    QPushButton* BtnAlteraArquivo = nullptr;
    QPushButton* BtnRenomeia = nullptr;
    QPushButton* BtnCancela = nullptr;
};

class TFormNovoNomeBD : public QDialog, private TControlesDoNovoNome {
    Q_OBJECT
public:
    TFormNovoNomeBD(const TEstrutBancoDeDados& estrutura, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoNovoNome& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    void Inicia(const QString& nome, const QString& arquivoDeDados, const QStringList& comentarios);
    QString NomeSemCaracteresInvalidos(const QString& nome) const;
    QString NovoNome() const;
    QString ArquivoDeDados() const;
    QStringList Comentarios() const;

private:
    void novoNomeMudou();
    void alteraArquivo();
    void renomeia();

    const TEstrutBancoDeDados& estrutura_;
    QString arquivoAtual_;
    QStringList registrados_;
};

// Shows the dialog; on confirmation the new name, data-file name and comments, and true.
bool DialogoNovoNomeBancoDeDados(const TEstrutBancoDeDados& estrutura, QString& nome, QString& arquivoDeDados,
                                 QStringList& comentarios);
