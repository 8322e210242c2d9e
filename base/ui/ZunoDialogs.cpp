#include "base/ui/ZunoDialogs.h"

#include "platform/richtext/ui/EditorRico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>

TDialogAbrirArquivo::TDialogAbrirArquivo(QWidget* owner) : QFileDialog(owner) {
    // the platform's own dialog cannot take a side pane, so ours is used
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);

    CaixaComentario = new QScrollArea;
    CaixaComentario->setFrameShape(QFrame::Box);
    CaixaComentario->setWidgetResizable(true);
    QPalette branco = CaixaComentario->palette();
    branco.setColor(QPalette::Window, Qt::white);
    CaixaComentario->setPalette(branco);
    EditorComentario = new EditorRico;
    EditorComentario->setFrameShape(QFrame::NoFrame);
    EditorComentario->setReadOnly(true);
    EditorComentario->setLineWrapMode(QTextEdit::WidgetWidth);
    EditorComentario->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EditorComentario->setAcceptRichText(false);
    EditorComentario->hide();
    CaixaComentario->setWidget(EditorComentario);

    PainelSuperior = new QFrame;
    PainelSuperior->setFrameShape(QFrame::NoFrame);
    PainelSuperior->setMinimumHeight(39);
    CheckBox1 = new QCheckBox(PainelSuperior);
    CheckBox1->move(8, 3);
    CheckBox1->hide();
    CheckBox2 = new QCheckBox(PainelSuperior);
    CheckBox2->move(8, 20);
    CheckBox2->hide();
    Rotulo = new QLabel(PainelSuperior);
    Rotulo->setAlignment(Qt::AlignCenter);
    Rotulo->hide();

    QObject::connect(EditorComentario->document(), &QTextDocument::contentsChanged, this, [this] {
        if (exibirComentarios_) comentario_ = EditorComentario->toPlainText();
    });
    if (onCreate_) onCreate_();
}

TDialogAbrirArquivo::~TDialogAbrirArquivo() {
    if (onDestroy_) onDestroy_();
    if (!painelMontado_) {
        // the pane's parts belong to the dialog only once shown
        delete CaixaComentario;
        delete PainelSuperior;
    }
}

void TDialogAbrirArquivo::MontaPainel() {
    if (painelMontado_) return;
    auto* grade = qobject_cast<QGridLayout*>(layout());
    auto* coluna = new QWidget;
    auto* v = new QVBoxLayout(coluna);
    v->setContentsMargins(8, 0, 8, 8);
    v->setSpacing(1);
    v->addWidget(PainelSuperior);
    v->addWidget(CaixaComentario, 1);
    coluna->setMinimumWidth(200);
    if (grade)
        grade->addWidget(coluna, 0, grade->columnCount(), grade->rowCount(), 1);
    else
        coluna->setParent(this);
    painelMontado_ = true;
}

void TDialogAbrirArquivo::showEvent(QShowEvent* e) {
    if (exibirComentarios_) {
        MontaPainel();
        QPalette p = CaixaComentario->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Button));
        CaixaComentario->setPalette(p);
        CaixaComentario->setFont(font());
        EditorComentario->show();
        CaixaComentario->parentWidget()->show();
    } else if (painelMontado_) {
        CaixaComentario->parentWidget()->hide();
    }
    // The pane takes room from the file list's side: the file-type box keeps the width of its entries, so that
    // the dialog grows instead of cutting "Arquivos Orvan Vivo (*.Qv3)" at its parenthesis.
    if (auto* tipo = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        tipo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        tipo->setMinimumWidth(tipo->sizeHint().width());
    }
    QFileDialog::showEvent(e);
}

void TDialogAbrirArquivo::resizeEvent(QResizeEvent* e) { QFileDialog::resizeEvent(e); }

void TDialogAbrirArquivo::PreparaExecucao() {
    comentario_.clear();
    EditorComentario->clear();
}

bool TDialogAbrirArquivo::Execute() {
    PreparaExecucao();
    setAcceptMode(QFileDialog::AcceptOpen);
    return exec() == QDialog::Accepted;
}

void TDialogAbrirArquivo::DefineComentario(const QString& Texto) {
    EditorComentario->setPlainText(Texto);
    comentario_ = Texto;
}

QTextDocument* TDialogAbrirArquivo::DocumentoDoComentario() const { return EditorComentario->document(); }

void TDialogAbrirArquivo::MostraRotulo(const QString& Texto) {
    Rotulo->setText(Texto);
    Rotulo->show();
}

TDialogSalvarArquivo::TDialogSalvarArquivo(QWidget* owner) : TDialogAbrirArquivo(owner) {
    EditorComentario->setReadOnly(false);
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(QFileDialog::AcceptSave);
}

bool TDialogSalvarArquivo::Execute() {
    PreparaExecucao();
    setAcceptMode(QFileDialog::AcceptSave);
    return exec() == QDialog::Accepted;
}
