#pragma once
// The small dialog in which the user names a new criteria table or renames the current one. The callers do
// the file work; this dialog only makes sure the name is not blank and not taken by another table's file.
#include <QDialog>
#include <QStringList>
#include "base/ui/SoParaTestes.h"

class QLabel;
class QPixmap;
class QPushButton;
class TEditTexto;

// The dialog's controls, built by it and owned by Qt's tree of objects.
struct TControlesDaNovaTabela {
    QLabel* ImagemIcone = nullptr;
    QLabel* LabelInfo = nullptr;
    TEditTexto* EditNomeTabela = nullptr;
    QPushButton* SBSelecionar = nullptr;
    QPushButton* SBCancelar = nullptr;
};

// The controls are a private base: the dialog's code names them as its own, tests read them through
// Controles().
class TFNovaTabelaSignificancias : public QDialog, private TControlesDaNovaTabela {
    Q_OBJECT
public:
    explicit TFNovaTabelaSignificancias(QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDaNovaTabela& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // The names of the tables of the folder, filled for each call.
    void DefineNomesExistentes(const QStringList& Nomes) { NomesExistentes = Nomes; }
    // The title, the question and its picture, and the name proposed (selected).
    void Prepara(const QString& Titulo, const QString& Pergunta, const QPixmap& Icone, const QString& Inicial);
    QString NomeDigitado() const;

    // Reports why the name cannot be used; the edit takes the focus again in every case.
    bool NomeValido();
    void actConfirmar();
    void ActCancelar();
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    QStringList NomesExistentes;
};

// 1 with the name as typed when confirmed; 2 with the name emptied otherwise. The dialog's top-left corner
// goes to the screen point (X, Y).
int NovaTabelaDeCriterios(int X, int Y, const QString& Pasta, QString& Nome);
int RenomeiaTabelaDeCriterios(int X, int Y, const QString& Pasta, QString& Nome);
