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
}

void TSeletorDePasta::DefinePasta(const QString& pasta) {
    QString p = QDir(pasta).absolutePath();
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    if (p == pasta_) return;
    pasta_ = p;
    const QModelIndex i = modelo_->index(p);
    if (i.isValid()) {
        ListaDePastas->setCurrentIndex(i);
        ListaDePastas->scrollTo(i);
    }
    emit PastaMudou(pasta_);
}
