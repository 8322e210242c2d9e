#pragma once
// The drive box and folder list of the backup and restore dialogs: a box with the file-system roots and the
// folders below the chosen one; choosing a folder makes it current and reports it.
#include <QWidget>
#include "base/ui/SoParaTestes.h"

class QComboBox;
class QFileSystemModel;
class QTreeView;

// The folder selector's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoSeletorDePasta {
    QComboBox* CaixaDeUnidades = nullptr;
    QTreeView* ListaDePastas = nullptr;
};

class TSeletorDePasta : public QWidget, private TControlesDoSeletorDePasta {
    Q_OBJECT
public:
    explicit TSeletorDePasta(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoSeletorDePasta& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // Ends with "/".
    QString Pasta() const { return pasta_; }
    void DefinePasta(const QString& pasta);

signals:
    void PastaMudou(const QString& pasta);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The chosen folder current, its parents open and its row in view.
    void mostraPasta();

    QFileSystemModel* modelo_ = nullptr;
    QString pasta_;
    // The list keeps the chosen folder in view until the user clicks, scrolls or types in it.
    bool seguindo_ = true;
};
