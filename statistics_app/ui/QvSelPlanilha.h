#pragma once
// The start dialog: the recently used spreadsheets, offered when the main window becomes active with no
// sheet open. Results: 1 open the chosen entry, 5 new blank sheet, 8 look for a file, 2 cancel.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <utility>
#include "base/ui/SoParaTestes.h"

class QAction;
class QFrame;
class QListWidget;
class QSplitter;
class QTextEdit;
class QToolButton;

// The dialog's controls and commands, built by the dialog and owned by Qt's tree of objects.
struct TControlesDaSelecaoDePlanilha {
    QFrame* PnlInfo = nullptr;
    QFrame* PnlRecentes = nullptr;
    QSplitter* Splitter = nullptr;
    QListWidget* ListBoxRecentes = nullptr;
    QTextEdit* fRichEditInfoArquivo = nullptr;
    QAction* ActAbreplanilha = nullptr;
    QAction* ActPlanilhaEmBranco = nullptr;
    QAction* ActProcurar = nullptr;
    QAction* ActCancela = nullptr;
    QAction* ActRemoveDaLista = nullptr;
};

// The controls are a private base: the dialog's code names them as its own, tests read them through Controles().
class TFSelecionaPlanilhaRecente : public QDialog, private TControlesDaSelecaoDePlanilha {
    Q_OBJECT
public:
    explicit TFSelecionaPlanilhaRecente(QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDaSelecaoDePlanilha& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // The chosen entry, once the dialog ended.
    const QString& NomeDoArquivo() const { return nomeDoArquivo_; }

    // The list the dialog shows; the main window copies its recent list in.
    void DefineLista(const QStringList& Lista);
    // Removes the selected entry through the main window (ask, remove, write, menu) and returns the list left.
    void DefineRetiradaDosRecentes(std::function<QStringList(const QString& Nome)> Retirada) {
        RetiraDosRecentes = std::move(Retirada);
    }
    // The width that fits the widest entry in the list's font made bold.
    int LarguraNecessaria() const;

    void ActRemoveDaListaExecute();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void selecionou();
    void termina(int Resultado);

    QString nomeDoArquivo_;
    std::function<QStringList(const QString& Nome)> RetiraDosRecentes;
};
