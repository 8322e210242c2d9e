#include "database_model/ui/ZqSeletorDePasta.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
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
    // The model reads the folders in the background: the rows it adds and sorts afterwards above the chosen folder
    // push it out of view, and the list would show the top of the disk while the label names the chosen folder.
    // Until the user takes the list in hand, the chosen folder is shown again after each such change.
    connect(modelo_, &QFileSystemModel::directoryLoaded, this, [this](const QString& carregada) {
        const QString c = carregada.endsWith(QLatin1Char('/')) ? carregada : carregada + QLatin1Char('/');
        if (seguindo_ && !pasta_.isEmpty() && pasta_.startsWith(c)) mostraPasta();
    });
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, [this] {
        if (seguindo_) mostraPasta();
    });
    connect(modelo_, &QAbstractItemModel::layoutChanged, this, [this] {
        if (seguindo_) mostraPasta();
    });
    for (QObject* o : {static_cast<QObject*>(ListaDePastas), static_cast<QObject*>(ListaDePastas->viewport()),
                       static_cast<QObject*>(ListaDePastas->verticalScrollBar())})
        o->installEventFilter(this);
}

bool TSeletorDePasta::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress: seguindo_ = false; break;
    default: break;
    }
    return QWidget::eventFilter(o, e);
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
