#include "database_model/ui/ZqSeletorDePasta.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

TSeletorDePasta::TSeletorDePasta(QWidget* pai) : QWidget(pai) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    CaixaDeUnidades = new QComboBox(this);
    for (const QFileInfo& d : QDir::drives()) CaixaDeUnidades->addItem(d.absoluteFilePath());
    ListaDePastas = new QTreeView(this);
    modelo_ = new QFileSystemModel(this);
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modelo_->setRootPath(QString());
    ListaDePastas->setModel(modelo_);
    for (int c = 1; c < modelo_->columnCount(); ++c) ListaDePastas->hideColumn(c);
    ListaDePastas->header()->hide();
    l->addWidget(CaixaDeUnidades);
    l->addWidget(ListaDePastas);
    connect(CaixaDeUnidades, &QComboBox::textActivated, this, [this](const QString& u) { DefinePasta(u); });
    connect(ListaDePastas, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { DefinePasta(modelo_->filePath(i)); });
    // The model reads the folders in the background: the rows it adds afterwards above the chosen folder push
    // it out of view, and the list would show the top of the disk while the label names the chosen folder. While
    // a folder on the chosen one's path comes in, the list shows the chosen folder again.
    connect(modelo_, &QFileSystemModel::directoryLoaded, this, [this](const QString& carregada) {
        const QString c = carregada.endsWith(QLatin1Char('/')) ? carregada : carregada + QLatin1Char('/');
        if (!pasta_.isEmpty() && pasta_.startsWith(c)) mostraPasta();
    });
}

void TSeletorDePasta::DefinePasta(const QString& pasta) {
    QString p = QDir(pasta).absolutePath();
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    if (p == pasta_) return;
    pasta_ = p;
    mostraPasta();
    emit PastaMudou(pasta_);
}

void TSeletorDePasta::mostraPasta() {
    const QModelIndex i = modelo_->index(pasta_);
    if (!i.isValid()) return;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) ListaDePastas->expand(p);
    ListaDePastas->setCurrentIndex(i);
    ListaDePastas->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void TSeletorDePasta::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    mostraPasta();
}
