#pragma once
// The small dialog in which the user names a new criteria table or renames the current one. The callers do
// the file work; this dialog only makes sure the name is not blank and not taken by another table's file.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class TEditTexto;

class TFNovaTabelaSignificancias : public QDialog {
    Q_OBJECT
public:
    explicit TFNovaTabelaSignificancias(QWidget* pai = nullptr);

    QLabel* ImagemIcone;
    QLabel* LabelInfo;
    TEditTexto* EditNomeTabela;
    QPushButton* SBSelecionar;
    QPushButton* SBCancelar;
    // The names of the tables of the folder, filled for each call.
    QStringList NomesExistentes;

    // Reports why the name cannot be used; the edit takes the focus again in every case.
    bool NomeValido();
    void actConfirmar();
    void ActCancelar();
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;
};

// 1 with the name as typed when confirmed; 2 with the name emptied otherwise. The dialog's top-left corner
// goes to the screen point (X, Y).
int NovaTabelaDeCriterios(int X, int Y, const QString& Pasta, QString& Nome);
int RenomeiaTabelaDeCriterios(int X, int Y, const QString& Pasta, QString& Nome);
