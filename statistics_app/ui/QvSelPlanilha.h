#pragma once
// The start dialog: the recently used spreadsheets, offered when the main window becomes active with no
// sheet open. Results: 1 open the chosen entry, 5 new blank sheet, 8 look for a file, 2 cancel.
#include <QDialog>
#include <QStringList>
#include <functional>

class QAction;
class QFrame;
class QListWidget;
class QSplitter;
class QTextEdit;
class QToolButton;

class TFSelecionaPlanilhaRecente : public QDialog {
    Q_OBJECT
public:
    explicit TFSelecionaPlanilhaRecente(QWidget* pai = nullptr);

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

    QString NomeDoArquivo; // the chosen entry

    // The list the dialog shows; the main window copies its recent list in.
    void DefineLista(const QStringList& Lista);
    // Removes the selected entry through the main window (ask, remove, write, menu) and reloads the list.
    std::function<QStringList(const QString& Nome)> RetiraDosRecentes;
    // The width that fits the widest entry in the list's font made bold.
    int LarguraNecessaria() const;

    void ActRemoveDaListaExecute();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void selecionou();
    void termina(int Resultado);
};
