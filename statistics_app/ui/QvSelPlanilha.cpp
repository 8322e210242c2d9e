/*
 * Offers the recently used spreadsheets in a list, previews the current one beside it and ends
 * with a code that tells the caller what to do next. The caller supplies both the list and the
 * function that removes an entry, so the dialog itself never changes the stored list. Changes of
 * the current row and replacements of the list lead to selecionou, which keeps the Open command
 * and the preview in step. Buttons, double click and context menu end the dialog through termina,
 * which records the entry before closing.
 */
#include "statistics_app/ui/QvSelPlanilha.h"

#include "base/ui/RTFDialogs.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Folder in grey, then the file name in bold; on the highlight colour when selected.
class TDesenhoDoRecente : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Cuts the entry's own text in two, so folder and name together give back exactly what is
    // stored: "C:/dados/a.xlsx" has 15 characters and its name 6, which leaves the first 9,
    // "C:/dados/", as the folder.
    void paint(QPainter* p, const QStyleOptionViewItem& op, const QModelIndex& i) const override {
        const QString nome = i.data().toString();
        const QFileInfo info(nome);
        const QString pasta = nome.left(nome.size() - info.fileName().size());
        const bool selecionado = op.state & QStyle::State_Selected;
        p->save();
        p->fillRect(op.rect, selecionado ? op.palette.highlight() : op.palette.base());
        QRect r = op.rect.adjusted(4, 0, -2, 0);
        p->setPen(selecionado ? op.palette.color(QPalette::Inactive, QPalette::Highlight).lighter(180)
                              : QColor(128, 128, 128));
        p->setFont(op.font);
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, pasta);
        // The name starts where the folder ends; the width is measured in the plain font because
        // the folder was drawn in it.
        r.setLeft(r.left() + op.fontMetrics.horizontalAdvance(pasta));
        QFont negrito = op.font;
        negrito.setBold(true);
        p->setFont(negrito);
        p->setPen(selecionado ? op.palette.highlightedText().color() : op.palette.text().color());
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, info.fileName());
        p->restore();
    }
};

// The button takes its text, enabled state and click from the action, so disabling the action also
// disables the button.
QToolButton* botao(QWidget* pai, QAction* a) {
    auto* b = new QToolButton(pai);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(130, 44);
    return b;
}

} // namespace

TFSelecionaPlanilhaRecente::TFSelecionaPlanilhaRecente(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FSelecionaPlanilhaRecente"));
    setWindowTitle(QStringLiteral("Selecionar planilha com amostra de dados"));
    ActAbreplanilha = new QAction(QStringLiteral("Abre planilha"), this);
    ActPlanilhaEmBranco = new QAction(QStringLiteral("Planilha em branco"), this);
    ActProcurar = new QAction(QStringLiteral("Procurar planilha"), this);
    ActCancela = new QAction(QStringLiteral("Cancelar"), this);
    // Has no text yet: contextMenuEvent names the current entry in it each time the menu opens.
    ActRemoveDaLista = new QAction(this);
    connect(ActAbreplanilha, &QAction::triggered, this, [this] { termina(1); });
    connect(ActPlanilhaEmBranco, &QAction::triggered, this, [this] { termina(5); });
    connect(ActProcurar, &QAction::triggered, this, [this] { termina(8); });
    connect(ActCancela, &QAction::triggered, this, [this] { termina(2); });
    connect(ActRemoveDaLista, &QAction::triggered, this, &TFSelecionaPlanilhaRecente::ActRemoveDaListaExecute);

    auto* raiz = new QHBoxLayout(this);
    Splitter = new QSplitter(Qt::Horizontal, this);
    raiz->addWidget(Splitter);
    PnlRecentes = new QFrame(Splitter);
    auto* lr = new QVBoxLayout(PnlRecentes);
    ListBoxRecentes = new QListWidget(PnlRecentes);
    ListBoxRecentes->setItemDelegate(new TDesenhoDoRecente(ListBoxRecentes));
    lr->addWidget(ListBoxRecentes);
    PnlInfo = new QFrame(Splitter);
    PnlInfo->setFixedWidth(260);
    auto* li = new QVBoxLayout(PnlInfo);
    fRichEditInfoArquivo = new QTextEdit(PnlInfo);
    fRichEditInfoArquivo->setReadOnly(true);
    li->addWidget(fRichEditInfoArquivo, 1);
    auto* bAbre = botao(PnlInfo, ActAbreplanilha);
    auto* bBranco = botao(PnlInfo, ActPlanilhaEmBranco);
    // Must follow botao, which copies the action's text; only the button gets the two-line
    // wording.
    bBranco->setText(QStringLiteral("Criar planilha\r\nem branco"));
    li->addWidget(bAbre);
    li->addWidget(bBranco);
    li->addWidget(botao(PnlInfo, ActProcurar));
    li->addWidget(botao(PnlInfo, ActCancela));
    Splitter->setStretchFactor(0, 1);
    resize(640, 400);

    connect(ListBoxRecentes, &QListWidget::currentRowChanged, this, [this] { selecionou(); });
    // termina is called directly here, past the action, so the action's enabled state has to be
    // tested by hand.
    connect(ListBoxRecentes, &QListWidget::itemDoubleClicked, this, [this] {
        if (ActAbreplanilha->isEnabled()) termina(1);
    });
    // An empty list raises no row change, so this call sets the initial state, with Open disabled.
    selecionou();
}

void TFSelecionaPlanilhaRecente::DefineLista(const QStringList& Lista) {
    ListBoxRecentes->clear();
    ListBoxRecentes->addItems(Lista);
    selecionou();
}

// Measures whole entries in bold, although the folder is drawn plain. With a widest entry of 500,
// a dialog of 640 and a viewport of 350 the result is 500 + 640 - 350 + 10 = 800. It relies on the
// current widths, so the layout must already have been applied.
int TFSelecionaPlanilhaRecente::LarguraNecessaria() const {
    QFont negrito = ListBoxRecentes->font();
    negrito.setBold(true);
    const QFontMetrics fm(negrito);
    int maior = 0;
    for (int i = 0; i < ListBoxRecentes->count(); ++i)
        maior = std::max(maior, fm.horizontalAdvance(ListBoxRecentes->item(i)->text()));
    // Everything of the dialog beside the list's own viewport stays; the list grows to the widest entry.
    return maior + width() - ListBoxRecentes->viewport()->width() + 10;
}

// Open depends only on there being a current entry; a file that no longer exists gets the red
// notice in place of a preview.
void TFSelecionaPlanilhaRecente::selecionou() {
    QListWidgetItem* item = ListBoxRecentes->currentItem();
    ActAbreplanilha->setEnabled(item != nullptr);
    fRichEditInfoArquivo->clear();
    if (!item) return;
    const QString nome = item->text();
    if (QFileInfo::exists(nome)) {
        PreVisualizaArquivo(nome, fRichEditInfoArquivo->document());
    } else {
        fRichEditInfoArquivo->setHtml(QStringLiteral(
            "<p style='color:red; font-weight:bold; white-space:pre'><br>   Arquivo não encontrado<br></p>"));
    }
}

// The name is stored whatever the result, even on cancel, and is empty without a current entry;
// callers must look at the result code first.
void TFSelecionaPlanilhaRecente::termina(int Resultado) {
    QListWidgetItem* item = ListBoxRecentes->currentItem();
    nomeDoArquivo_ = item ? item->text() : QString();
    done(Resultado);
}

// Works on the current entry, not on the position clicked; without one, only the blank sheet and
// cancel commands appear.
void TFSelecionaPlanilhaRecente::contextMenuEvent(QContextMenuEvent* e) {
    QListWidgetItem* item = ListBoxRecentes->currentItem();
    QMenu menu(this);
    if (item) {
        QAction* abre = menu.addAction(QStringLiteral("Abrir planilha: ") + item->text());
        connect(abre, &QAction::triggered, this, [this] { termina(1); });
        ActRemoveDaLista->setText(QStringLiteral("Retirar desta lista: ") + item->text());
        menu.addAction(ActRemoveDaLista);
    }
    menu.addAction(QStringLiteral("Criar planilha em branco"), this, [this] { termina(5); });
    menu.addAction(QStringLiteral("Cancelar leitura e fechar janela"), this, [this] { termina(2); });
    menu.exec(e->globalPos());
}

void TFSelecionaPlanilhaRecente::ActRemoveDaListaExecute() {
    QListWidgetItem* item = ListBoxRecentes->currentItem();
    if (!item || !RetiraDosRecentes) return;
    const QString nome = item->text();
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Retirar arquivo da lista de planilhas recentemente abertas. "),
        QStringLiteral(
            "{\\rtf1\\ansi Deseja retirar arquivo {\\b [xx_CAMPO_xx]} da lista de arquivos recentes?\\par\\par"
            "{\\i O arquivo não será apagado; apenas deixará de constar da lista de planilhas recentemente "
            "abertas.}}"),
        560, tiPergunta,
        {QStringLiteral("Não retire da lista de arquivos recentes"),
         QStringLiteral("Sim, retire da lista de arquivos recentes"), QStringLiteral("Cancelar")},
        0, {mrNo, mrYes, mrCancel}, nullptr, {}, false, {nome});
    if (r != mrYes) return;
    // Row and scroll position are read before DefineLista, which empties the list and loses both.
    const int indice = ListBoxRecentes->currentRow();
    const int rolagem = ListBoxRecentes->verticalScrollBar()->value();
    fRichEditInfoArquivo->clear();
    DefineLista(RetiraDosRecentes(nome));
    ListBoxRecentes->verticalScrollBar()->setValue(rolagem);
    // Keeps the same row, which now holds the following entry. Removing row 4 of five gives min(4,
    // 3) = 3, the new last one; removing the only entry gives -1, no current row.
    ListBoxRecentes->setCurrentRow(std::min(indice, ListBoxRecentes->count() - 1));
}
