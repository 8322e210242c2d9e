/*
 * Lets the user choose a table size by dragging over a painted grid, then writes that table into a
 * rich-text editor. Mouse events on the grid reach the dialog through its event filter, which
 * turns points into the column and row counts; each repaint raises those counts to at least 1,
 * fills the chosen cells and refreshes the status text. Closing with mrOk inserts nothing by
 * itself: the caller must then ask for the insertion, which reads the same counts and the borders
 * button.
 */
#include "report/ui/QVDefTabelaWPTools.h"

#include "base/core/Servicos.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QToolButton>
#include <QVBoxLayout>

TFDefTabela::TFDefTabela(QWidget* pai) : QDialog(pai, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FDefTabela"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    Shape = new QFrame(this);
    Shape->setFrameShape(QFrame::Box);
    auto* ls = new QVBoxLayout(Shape);
    ls->setContentsMargins(1, 1, 1, 1);
    PaintBox1 = new QWidget(Shape);
    // Room for 5 columns by 4 rows, plus one pixel for the closing line: with a side of 16 that is
    // 81 by 65.
    PaintBox1->setMinimumSize(5 * LadoDaCelula() + 1, 4 * LadoDaCelula() + 1);
    // The grid is a plain QWidget, so its painting and mouse handling are done in eventFilter.
    PaintBox1->installEventFilter(this);
    PaintBox1->setMouseTracking(true);
    ls->addWidget(PaintBox1, 1);
    l->addWidget(Shape, 1);
    auto* barra = new QHBoxLayout;
    Status = new QLabel(this);
    ShowBord = new QToolButton(this);
    ShowBord->setText(QStringLiteral("Bordas"));
    ShowBord->setCheckable(true);
    ShowBord->setChecked(true);
    ShowBord->setToolTip(QStringLiteral("Tabela será criada com bordas"));
    OKButton = new QToolButton(this);
    OKButton->setText(QStringLiteral("OK"));
    OKButton->setToolTip(QStringLiteral("Confirma a criação da tabela e a inclui no texto"));
    SpeedButtonCancela = new QToolButton(this);
    SpeedButtonCancela->setText(QStringLiteral("X"));
    SpeedButtonCancela->setToolTip(QStringLiteral("Cancela a criação da tabela e retorna para o texto"));
    barra->addWidget(Status, 1);
    barra->addWidget(ShowBord);
    barra->addWidget(OKButton);
    barra->addWidget(SpeedButtonCancela);
    l->addLayout(barra);
    connect(ShowBord, &QToolButton::toggled, this, [this](bool Baixo) {
        ShowBord->setToolTip(Baixo ? QStringLiteral("Tabela será criada com bordas")
                                   : QStringLiteral("Tabela será criada sem bordas"));
    });
    connect(OKButton, &QToolButton::clicked, this, [this] { done(mrOk); });
    connect(SpeedButtonCancela, &QToolButton::clicked, this, [this] { done(mrCancel); });
    // Raises the initial 0 by 0 choice to 1 by 1 before the first paint.
    TextoDoStatus();
}

// Kept at 1 or more because Escolhe divides by it and the paint loops step by it: 0 would mean a
// division by zero or an endless loop.
int TFDefTabela::LadoDaCelula() const {
    return std::max(1, PaintBox1 ? PaintBox1->fontMetrics().height() : fontMetrics().height());
}

QString TFDefTabela::TextoDoStatus() {
    Colunas = std::max(1, Colunas);
    Linhas = std::max(1, Linhas);
    const QString t = QString::number(Colunas) +
                      (Colunas == 1 ? QStringLiteral(" coluna × ") : QStringLiteral(" colunas × ")) +
                      QString::number(Linhas) + (Linhas == 1 ? QStringLiteral(" linha") : QStringLiteral(" linhas"));
    Status->setText(t);
    return t;
}

// Rounds to the nearest grid line: with a side of 16, x = 39 gives (39 + 8) / 16 = 2 columns and x
// = 40 gives 3. Points left of or above the grid give 0, which the next repaint raises to 1.
void TFDefTabela::Escolhe(QPoint Ponto) {
    const int h = LadoDaCelula();
    const int c = std::max(0, (Ponto.x() + h / 2) / h), l = std::max(0, (Ponto.y() + h / 2) / h);
    if (c == Colunas && l == Linhas) return;
    Colunas = c;
    Linhas = l;
    QSize novo = size();
    // Grows by one cell per call, however far the mouse jumped: at side 16 and width 81, 5 columns
    // (80) still fit and 6 (96) add 18 pixels.
    if (h * Colunas >= PaintBox1->width()) novo.rwidth() += h + 2;
    if (h * Linhas >= PaintBox1->height()) novo.rheight() += h + 2;
    if (novo != size()) {
        PaintBox1->setMinimumSize(PaintBox1->minimumSize() + (novo - size()));
        resize(novo);
    }
    PaintBox1->update();
}

// The status text comes first because it also raises the counts, so at least one cell is filled.
// The lines go over the fill to stay visible inside the choice.
void TFDefTabela::PaintBox1Paint(QPainter& p) {
    TextoDoStatus();
    const int h = LadoDaCelula();
    p.fillRect(QRect(0, 0, h * Colunas, h * Linhas), palette().highlight());
    p.setPen(palette().color(QPalette::Dark));
    for (int x = 0; x < PaintBox1->width(); x += h) p.drawLine(x, 0, x, PaintBox1->height());
    for (int y = 0; y < PaintBox1->height(); y += h) p.drawLine(0, y, PaintBox1->width(), y);
}

bool TFDefTabela::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto != PaintBox1) return QDialog::eventFilter(Objeto, Evento);
    switch (Evento->type()) {
    case QEvent::Paint: {
        QPainter p(PaintBox1);
        PaintBox1Paint(p);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(Evento);
        if (m->button() == Qt::LeftButton) {
            Arrastando = true;
            Escolhe(m->position().toPoint());
        }
        return true;
    }
    case QEvent::MouseMove:
        // Mouse tracking also delivers moves with no button down; those must not change the
        // choice.
        if (Arrastando) Escolhe(static_cast<QMouseEvent*>(Evento)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease: Arrastando = false; return true;
    case QEvent::MouseButtonDblClick: done(Colunas >= 1 ? mrOk : mrCancel); return true;
    default: return QDialog::eventFilter(Objeto, Evento);
    }
}

// QDialog's own Escape would close with its Rejected code, and its Enter looks for a default push
// button, which this dialog doesn't have.
void TFDefTabela::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        done(mrOk);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        done(mrCancel);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFDefTabela::InsereTabela(EditorRico* Editor) {
    const int colunas = std::max(1, Colunas), linhas = std::max(1, Linhas);
    QTextCursor c = Editor->textCursor();
    // The table starts on a paragraph of its own.
    if (!c.block().text().isEmpty()) {
        // Going to the paragraph's end first keeps text after the cursor from being split off.
        c.movePosition(QTextCursor::EndOfBlock);
        c.insertBlock();
    }
    c.beginEditBlock();
    const QTextCharFormat antes = c.charFormat();
    // Adds a paragraph and steps back before it, so the table lands ahead of it; the character
    // format is then set again, since moving the cursor can change it.
    c.insertBlock();
    c.movePosition(QTextCursor::PreviousBlock);
    c.setCharFormat(antes);
    QTextTableFormat f;
    f.setCellPadding(2);
    f.setCellSpacing(0);
    f.setBorderCollapse(true);
    f.setBorder(ShowBord->isChecked() ? 1 : 0);
    f.setBorderStyle(ShowBord->isChecked() ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Rows come first here: a choice of 3 columns by 2 rows calls insertTable(2, 3, f).
    c.insertTable(linhas, colunas, f);
    c.endEditBlock();
    // The cursor is a copy, so the editor's own moves only when it is handed back.
    Editor->setTextCursor(c);
}

void InsereTabelaNoTexto(QWidget* Dono, QWidget* Ancora, EditorRico* Editor) {
    if (!Editor) return;
    TFDefTabela picker(Dono);
    picker.adjustSize();
    // The popup is a window of its own, so it is placed in screen coordinates.
    picker.move(Ancora ? Ancora->mapToGlobal(QPoint(0, Ancora->height() - 3)) : QCursor::pos());
    if (Servicos().ExecutaModal(picker) == mrOk) picker.InsereTabela(Editor);
}
