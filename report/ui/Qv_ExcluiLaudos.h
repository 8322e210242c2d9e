#pragma once
// The list in which the user marks several of the open reports for deletion. It only collects the marks: the
// main window fills the list, places the dialog, asks for the confirmation and deletes the reports itself.
#include <QDialog>
#include <QRect>
#include <QSize>
#include "base/ui/SoParaTestes.h"

class QListWidget;
class QPushButton;

// The dialog's height for a list of Entradas reports: room for five, then one line more per report up to
// fifteen, and a scrolling list beyond.
int AlturaExcluiLaudos(int Entradas);
// The dialog's place and size with its top-left corner asked at Canto on a screen of size Tela: moved back
// inside the screen when it would pass its bottom or right edge.
QRect GeometriaExcluiLaudos(QPoint Canto, QSize Dialogo, QSize Tela);

// The dialog's controls: a private base, reached by tests through Controles().
struct TControlesDoExcluiLaudos {
    QListWidget* ListaTabs = nullptr;
    QPushButton* btnSelecionarTodos = nullptr;
    QPushButton* BtnDesmarcarTodos = nullptr;
    QPushButton* BtnInverterMarcacao = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* BtnConfirmaExclusao = nullptr;
};

class TfExcluiLaudos : public QDialog, private TControlesDoExcluiLaudos {
    Q_OBJECT
public:
    explicit TfExcluiLaudos(QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDoExcluiLaudos& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // One unchecked entry per name, in order.
    void PreencheLista(const QStringList& Nomes);
    // How many entries the list holds.
    int NumeroDeEntradas() const;
    // The indices of the checked entries, in list order.
    QList<int> Marcados() const;
    // Sizes the dialog for its list and keeps it inside a screen of size Tela (the screen under the dialog when
    // not given); the caller has set the dialog's left and top.
    void AjustaTamanhoEPosicao(QSize Tela = {});

    void btnSelecionarTodosClick();
    void BtnDesmarcarTodosClick();
    void BtnInverterMarcacaoClick();

protected:
    void showEvent(QShowEvent* e) override;
};
