#pragma once
// The new-database dialog: the name, the data file the name gives (the user may choose another) and comments.
// Confirming with a data file that already exists shows the next free name instead and waits for the user to
// confirm again, so an existing table is never taken over.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCabecalho;

// The new-database dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoNovoBanco {
    QLineEdit* EditNome = nullptr;
    QLabel* LabelArquivo = nullptr;
    QPushButton* BtnAlteraArquivo = nullptr;
    QPlainTextEdit* MemoComentarios = nullptr;
    QLabel* LabelAviso = nullptr;
    QPushButton* BtnCriar = nullptr;
    QPushButton* BtnCancelar = nullptr;
};

class TFormCriarNovobancoDeDados : public QDialog, private TControlesDoNovoBanco {
    Q_OBJECT
public:
    TFormCriarNovobancoDeDados(TCabecalho& cabecalho, const QString& diretorioDeDados, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoNovoBanco& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // Empties the name and shows the header's data file (each creation starts so).
    void Prepara();
    // The create command: closes with OK when the data file is free, else shows the next free name.
    void Cria();
    void AlteraArquivo();
    // What the user typed: the database's name, its comments and the data file's name shown.
    QString Nome() const;
    QString Comentarios() const;
    QString Arquivo() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void nomeMudou();
    TCabecalho& cabecalho_;
    QString diretorio_;
};
