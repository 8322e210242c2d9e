/*
 * Makes editable combos for font names and sizes that accept typed text and report a change when
 * the user finishes it. Each combo gets a tRecProcessaCombo child, which filters the events of the
 * combo, its line edit and its list window. Leaving the combo, closing the list or pressing Enter
 * leads to Saida, which corrects the text and calls Notifica if it differs from TextoNaEntrada,
 * the upper-case text at entry. Combos of one form share a flag that stops notifications from
 * nesting.
 */
#include "base/ui/CombosFonte.h"

#include "base/core/Troca.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// Each font name drawn in its own font, at the combo's size.
class DelegadoFontes : public QStyledItemDelegate {
public:
    DelegadoFontes(QComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        const bool selecionado = opcao.state & QStyle::State_Selected;
        p->fillRect(opcao.rect, opcao.palette.color(selecionado ? QPalette::Highlight : QPalette::Base));
        if (!indice.isValid()) return;
        QFont f(indice.data().toString());
        f.setPointSizeF(combo_->font().pointSizeF());
        p->save();
        p->setClipRect(opcao.rect);
        p->setFont(f);
        p->setPen(opcao.palette.color(selecionado ? QPalette::HighlightedText : QPalette::Text));
        // drawText takes the baseline, so the font's ascent is added to the top of the row.
        p->drawText(opcao.rect.left() + 2, opcao.rect.top() + 2 + QFontMetrics(f).ascent(), indice.data().toString());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        QSize s = QStyledItemDelegate::sizeHint(opcao, indice);
        // Row height follows the combo's own font, so the rows are equally high; a taller font is
        // cut by the clip in paint.
        s.setHeight(QFontMetrics(combo_->font()).height() + 2);
        return s;
    }

private:
    QComboBox* combo_;
};

void instala(QComboBox* combo, tRecProcessaCombo* reg) {
    // The exit handling decides what the text becomes; Qt's completer would rewrite it behind its back.
    combo->setCompleter(nullptr);
    combo->installEventFilter(reg);
    // The line edit exists only in an editable combo, so setEditable has to come before this.
    if (combo->lineEdit()) combo->lineEdit()->installEventFilter(reg);
    // The list's own window: its hiding is the "closed up" of the list.
    reg->JanelaDaLista = combo->view()->window();
    reg->JanelaDaLista->installEventFilter(reg);
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), reg, [reg, combo] {
        // A choice made with the list open is handled when the list hides; this covers one made
        // while it is closed.
        if (!ListaAberta(combo)) reg->Saida();
    });
}

} // namespace

tRecProcessaCombo::tRecProcessaCombo(QComboBox* Caixa, bool DeFonte, TAoMudarCombo Notificacao, QWidget* Janela)
    : QObject(Caixa), AoMudar(std::move(Notificacao)), Combo(Caixa), Form(Janela), ComboDeFonte(DeFonte) {
    setObjectName(QStringLiteral("tRecProcessaCombo"));
    TextoNaEntrada = Caixa->currentText().toUpper();
    if (Janela) {
        // The flag belongs to an object found among the form's direct children, created by the
        // first combo that needs it. Without a form the combo has a flag to itself.
        auto* notificacao = Janela->findChild<tNotificacaoDoFormulario*>(QString(), Qt::FindDirectChildrenOnly);
        if (!notificacao) notificacao = new tNotificacaoDoFormulario(Janela);
        notificando_ = notificacao->Notificando;
    } else {
        notificando_ = std::make_shared<bool>(false);
    }
}

void tRecProcessaCombo::Notifica(QObject* Sender) {
    // A handler may change other combos of the form; while the flag is set, their notifications
    // are dropped.
    if (*notificando_) return;
    const auto emCurso = Troca(*notificando_, true);
    if (AoMudar) AoMudar(Sender);
    // Read again after the handler, which may have changed the text, so the next comparison starts
    // from what is shown now.
    TextoNaEntrada = Combo->currentText().toUpper();
}

void tRecProcessaCombo::Saida() {
    if (ComboDeFonte)
        saidaFonte();
    else
        saidaTamanho();
}

void tRecProcessaCombo::saidaFonte() {
    // Typing arial with Arial in the list gives Arial. An unknown name is replaced by the entry
    // text, which then compares equal and notifies no one.
    const int i = Combo->findText(Combo->currentText(), Qt::MatchFixedString); // letter case ignored
    if (i < 0)
        Combo->setEditText(TextoNaEntrada);
    else
        Combo->setEditText(Combo->itemText(i));
    if (TextoNaEntrada != Combo->currentText().toUpper()) Notifica(Combo);
}

void tRecProcessaCombo::saidaTamanho() {
    bool ok = false;
    // Trimming accepts the padded list items: "  8" becomes 8. Text that is not a whole number
    // brings back the entry text.
    const int tamanho = Combo->currentText().trimmed().toInt(&ok);
    if (!ok)
        Combo->setEditText(TextoNaEntrada);
    else
        Combo->setEditText(QString::number(tamanho));
    if (TextoNaEntrada != Combo->currentText()) Notifica(Combo);
}

bool tRecProcessaCombo::eventFilter(QObject* objeto, QEvent* evento) {
    // A combo that is not visible is being hidden or destroyed: nothing of it may be touched then.
    if (objeto == JanelaDaLista) {
        if (evento->type() == QEvent::Hide && Combo->isVisible()) Saida();
        return false;
    }
    if (!Combo->isVisible()) return false;
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Focus coming back from the list is not a new entry; taking the text then would hide the
        // change just made.
        if (objeto == Combo && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
            TextoNaEntrada = Combo->currentText().toUpper();
        return false;
    case QEvent::FocusOut:
        if (objeto == Combo && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason &&
            !ListaAberta(Combo))
            Saida();
        return false;
    case QEvent::KeyPress: break;
    default: return false;
    }
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Other modifiers are masked out, so Enter on the numeric keypad, which carries a keypad flag,
    // still counts as unmodified.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int k = tecla->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::NoModifier) {
        Combo->hidePopup();
        // Hiding an open list has already run Saida through the filter; once that has notified,
        // TextoNaEntrada is up to date and this call finds no change. With the list closed, this
        // is the call that counts.
        Saida();
        Combo->setFocus();
        if (Combo->lineEdit()) Combo->lineEdit()->selectAll();
        return true;
    }
    if (k == Qt::Key_Escape) {
        Combo->setCurrentIndex(Combo->findText(TextoNaEntrada));
        Combo->hidePopup();
        return true;
    }
    if ((k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Up || k == Qt::Key_Down) &&
        mods == Qt::NoModifier && !ListaAberta(Combo)) {
        const int passo = k == Qt::Key_PageUp ? -10 : k == Qt::Key_PageDown ? 10 : k == Qt::Key_Up ? -1 : 1;
        if (Combo->count() > 0) {
            // Steps stop at the ends: Page Up from index 3 gives -7, held to 0, and Down with
            // nothing selected goes from -1 to 0.
            const int novo = std::clamp(Combo->currentIndex() + passo, 0, Combo->count() - 1);
            Combo->setCurrentIndex(novo);
            Combo->setEditText(Combo->itemText(novo));
        }
        Notifica(Combo);
        return true;
    }
    if (mods == Qt::ControlModifier && k == Qt::Key_Z) {
        // Ctrl+Z returns to the entry text and notifies without comparing, so the listener can put
        // the earlier value back.
        Combo->setEditText(TextoNaEntrada);
        Notifica(Combo);
        return true;
    }
    if (mods == Qt::ControlModifier && k == Qt::Key_F) return true;
    return false;
}

tRecProcessaCombo* RegistroDoCombo(QComboBox* Combo) {
    return Combo ? Combo->findChild<tRecProcessaCombo*>(QStringLiteral("tRecProcessaCombo"), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

void PreencheComboFontes(QComboBox* Combo) {
    QStringList nomes = QFontDatabase::families();
    nomes.sort(Qt::CaseInsensitive);
    Combo->clear();
    Combo->addItems(nomes);
    // Adding items to an empty combo selects the first; this leaves none selected.
    Combo->setCurrentIndex(-1);
}

void AjustaLarguraListaCombo(QComboBox* Combo) {
    const QFontMetrics fm(Combo->font());
    int largura = 0;
    for (int i = 0; i < Combo->count(); ++i) largura = std::max(largura, fm.horizontalAdvance(Combo->itemText(i)) + 8);
    if (Combo->count() == 0) largura = 0;
    if (Combo->width() < largura) {
        // A scroll bar takes room from the names when the list has more items than it shows at
        // once. Names needing 188 pixels and a 16 pixel bar give 204.
        if (Combo->count() > Combo->maxVisibleItems())
            largura += Combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Combo);
        Combo->view()->setMinimumWidth(largura);
    }
}

bool ListaAberta(QComboBox* Combo) { return Combo->view() && Combo->view()->isVisible(); }

void ConfiguraComboFonte(QComboBox* Combo, bool DesenhaFontes, TAoMudarCombo AoMudar, QWidget* Form) {
    Combo->setEditable(true);
    Combo->setInsertPolicy(QComboBox::NoInsert);
    PreencheComboFontes(Combo);
    // Configuring a combo again must drop the old record first: its filters and connection go with
    // it, and otherwise each exit would be handled twice.
    delete RegistroDoCombo(Combo);
    auto* reg = new tRecProcessaCombo(Combo, true, std::move(AoMudar), Form);
    instala(Combo, reg);
    if (DesenhaFontes) {
        Combo->setItemDelegate(new DelegadoFontes(Combo));
        AjustaLarguraListaCombo(Combo);
    }
}

void ConfiguraComboTamanhoFonte(QComboBox* Combo, TAoMudarCombo AoMudar, QWidget* Form) {
    Combo->setEditable(true);
    Combo->setInsertPolicy(QComboBox::NoInsert);
    Combo->clear();
    // One-digit sizes are padded with two spaces in the list.
    Combo->addItems({QStringLiteral("  5"), QStringLiteral("  6"), QStringLiteral("  8"), QStringLiteral("  9"),
                     QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
                     QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                     QStringLiteral("24"), QStringLiteral("26"), QStringLiteral("28"), QStringLiteral("30"),
                     QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")});
    delete RegistroDoCombo(Combo);
    auto* reg = new tRecProcessaCombo(Combo, false, std::move(AoMudar), Form);
    instala(Combo, reg);
}

void MostraNomeDaFonte(QComboBox* Combo, const QString& Nome) {
    const int i = Combo->findText(Nome, Qt::MatchFixedString);
    Combo->setCurrentIndex(i);
    // Index -1 empties the edit, so the name of a font that is not in the list has to be written
    // afterwards.
    if (i < 0 && Combo->isEditable()) Combo->setEditText(Nome);
}
