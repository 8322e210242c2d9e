/*
 * Gives the field dialogs their shared pieces: a message to the panels' owner, a pair of captioned
 * edits, and a pop-up menu of edit commands. The menu class keeps a list of registered edits, and
 * its commands look up the focused one when they are triggered. Focus changes and the opening of
 * the menu both refresh which commands are visible. An edit must be registered with AdicionaEdit,
 * or the commands ignore it.
 */
#include "database_generator/ui/ZqComandosDosCampos.h"

#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

// Sends only the message number; without an owner there is no one to ask and nothing happens.
void PedeAspectoDoCampo(IDonoDosPaineis* dono) {
    if (!dono) return;
    TMensagemDoPainel m;
    m.Numero = msgModificaAspecto;
    dono->MensagemDoPainel(m);
}

void CriaNomeEComentario(QWidget* dialogo, const QString& rotuloNome, const QRect& nome,
                         const QString& rotuloComentario, const QRect& comentario, QLineEdit*& editNome,
                         QLineEdit*& editComentario) {
    constexpr int AlturaDoRotulo = 18;
    auto cria = [dialogo](const QString& rotulo, const QRect& r, int maximo, const QString& dica) {
        auto* l = new QLabel(rotulo, dialogo);
        // The caption goes 18 pixels above the edit, so an edit at y 40 has its caption at y 22.
        // The caller's rectangles must leave that room.
        l->move(r.x(), r.y() - AlturaDoRotulo);
        auto* e = new QLineEdit(dialogo);
        e->setGeometry(r);
        e->setMaxLength(maximo);
        e->setToolTip(dica);
        return e;
    };
    editNome = cria(rotuloNome, nome, TamanhoMaximoDoNome,
                    QStringLiteral("Forneça o nome do campo (que  aparecerá na tela de digitação )"));
    editComentario =
        cria(rotuloComentario, comentario, 100,
             QStringLiteral("Coloque um comentário que auxilie o digitador a preencher este campo corretamente."));
}

// The menu and the five edit actions are children of the dialog. The other three actions stay with
// the caller, since adding an action to a menu does not transfer its ownership.
TComandosDeEdicao::TComandosDeEdicao(QDialog* dialogo, QAction* aspecto, QAction* confirmar, QAction* cancelar)
    : QObject(dialogo), dialogo_(dialogo), aspecto_(aspecto) {
    Menu = new QMenu(dialogo);
    auto acao = [&](const QString& texto, const QKeySequence& atalho) {
        auto* a = new QAction(texto, dialogo);
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        return a;
    };
    ActDesfazer = acao(QStringLiteral("Desfazer"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    ActCopiar = acao(QStringLiteral("Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C));
    ActColar = acao(QStringLiteral("Colar"), QKeySequence(Qt::CTRL | Qt::Key_V));
    ActCortar = acao(QStringLiteral("Cortar"), QKeySequence(Qt::CTRL | Qt::Key_X));
    ActLimpar = acao(QStringLiteral("Limpar"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    Menu->addAction(ActDesfazer);
    // The separators are kept because their visibility changes each time the menu opens.
    separadores_[0] = Menu->addSeparator();
    Menu->addAction(aspecto);
    separadores_[1] = Menu->addSeparator();
    Menu->addAction(ActCopiar);
    Menu->addAction(ActColar);
    Menu->addAction(ActCortar);
    Menu->addAction(ActLimpar);
    separadores_[2] = Menu->addSeparator();
    Menu->addAction(confirmar);
    Menu->addAction(cancelar);

    connect(ActDesfazer, &QAction::triggered, this, [this] {
        if (QLineEdit* e = editFocado()) e->undo();
    });
    connect(ActColar, &QAction::triggered, this, [this] {
        if (QLineEdit* e = editFocado()) e->paste();
    });
    connect(ActCopiar, &QAction::triggered, this, [this] { copiaOuCorta(false); });
    connect(ActCortar, &QAction::triggered, this, [this] { copiaOuCorta(true); });
    connect(ActLimpar, &QAction::triggered, this, [this] {
        QLineEdit* e = editFocado();
        if (!e) return;
        // Only the selection goes when there is one; otherwise the whole text is cleared.
        if (e->hasSelectedText())
            e->del();
        else
            e->clear();
    });
    connect(Menu, &QMenu::aboutToShow, this, [this] {
        // Comes first because the separators copy the visibility it sets. With the focus outside
        // the registered edits, the separators under "Desfazer" and under the clipboard group
        // disappear with their commands, so no stray lines remain.
        Atualiza();
        separadores_[0]->setVisible(ActDesfazer->isVisible());
        separadores_[1]->setVisible(aspecto_->isVisible());
        separadores_[2]->setVisible(ActCopiar->isVisible());
    });
    connect(qApp, &QApplication::focusChanged, this, [this] { Atualiza(); });
}

void TComandosDeEdicao::AdicionaEdit(QLineEdit* edit) {
    // The list does not own the edits; it only lets editFocado recognise them.
    edits_ << edit;
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& p) { mostraMenu(edit, p); });
}

void TComandosDeEdicao::mostraMenu(QWidget* edit, const QPoint& ponto) {
    // The focus must move before the menu opens: aboutToShow and the commands work on the focused
    // edit, which would otherwise still be the previous one.
    edit->setFocus();
    Menu->popup(edit->mapToGlobal(ponto));
}

QLineEdit* TComandosDeEdicao::editFocado() const {
    // Asks the dialog and not the application, because the dialog remembers its focused child even
    // while another window is active.
    QWidget* foco = dialogo_->focusWidget();
    for (QLineEdit* e : edits_)
        if (e == foco) return e;
    return nullptr;
}

void TComandosDeEdicao::Atualiza() {
    const bool edit = editFocado() != nullptr;
    for (QAction* a : {ActCopiar, ActColar, ActLimpar, ActCortar, ActDesfazer}) a->setVisible(edit);
}

void TComandosDeEdicao::copiaOuCorta(bool corta) {
    QLineEdit* e = editFocado();
    if (!e) return;
    if (e->hasSelectedText()) {
        corta ? e->cut() : e->copy();
        return;
    }
    // With nothing selected the whole text is taken, and the caret goes back where it was.
    const int caret = e->cursorPosition();
    e->selectAll();
    corta ? e->cut() : e->copy();
    e->deselect();
    // A copy leaves the text whole and the caret returns to, say, 5. A cut leaves it empty, so the
    // minimum brings the caret to 0.
    e->setCursorPosition(std::min(caret, static_cast<int>(e->text().size())));
}
