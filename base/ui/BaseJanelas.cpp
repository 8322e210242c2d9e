/*
 * Adjusts controls and windows for the forms: sets marks silently, recolours edits, sizes and
 * places windows, and hands activation back after a modal one. The free functions keep no state of
 * their own and work straight on the widget passed in. TAtivacaoGuardada records the active window
 * and focus when built and restores them when destroyed, so it has to exist before the modal
 * window opens. InicializaInterfaceBase acts only once a QApplication exists, since the style is
 * installed there.
 */
#include "base/ui/BaseJanelas.h"

#include "base/core/Bloqueio.h"
#include "base/ui/Edits.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

namespace {
// Blocking the button's signals keeps its connected handlers from running; the blocker puts the
// former state back on return. A null button is ignored.
void marcaSemEvento(QAbstractButton* c, bool estado) {
    if (!c) return;
    const QSignalBlocker bloqueio(c);
    c->setChecked(estado);
}

void colore(QLineEdit* e, const QColor& cor) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, cor);
    e->setPalette(p);
}
} // namespace

void MarcaRadioSemEvento(QAbstractButton* Controle, bool Estado) { marcaSemEvento(Controle, Estado); }
void MarcaCaixaSemEvento(QAbstractButton* Controle, bool Estado) { marcaSemEvento(Controle, Estado); }
void PressionaBotaoSemEvento(QAbstractButton* Controle, bool Estado) {
    if (!Controle) return;
    const QSignalBlocker bloqueio(Controle);
    // A button that is not checkable ignores setChecked, so its pressed look is set through
    // setDown.
    if (Controle->isCheckable())
        Controle->setChecked(Estado);
    else
        Controle->setDown(Estado);
}

void HabilitaEdit(QLineEdit* Edit, bool Habilitado) {
    Edit->setEnabled(Habilitado);
    // The colour comes from the application's palette, because the edit's own may still hold what
    // an earlier call set.
    const QPalette padrao = QApplication::palette(Edit);
    colore(Edit, Habilitado ? padrao.color(QPalette::Active, QPalette::Base) : padrao.color(QPalette::Button));
}

void HabilitaEditReal(tEdit_Real* Edit) {
    Edit->setEnabled(true);
    colore(Edit, QApplication::palette(Edit).color(QPalette::Active, QPalette::Base));
}

void DesabilitaEditReal(tEdit_Real* Edit) {
    Edit->setEnabled(false);
    QPalette p = Edit->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xC7, 0xC7, 0xC7));
    p.setColor(QPalette::Base, QColor(0xC7, 0xC7, 0xC7));
    Edit->setPalette(p);
}

void MaximizaFormulario(QWidget* Form) {
    Form->move(0, 0);
    Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
}

void FixaTamanhoCliente(QWidget* Form, int Largura, int Altura) {
    // A Qt window's own size is its client area: the frame is the window manager's. A form laid out by a layout
    // keeps at least the room the layout needs with the screen's fonts: with less, the layout squeezed its rows
    // over one another.
    if (const QLayout* l = Form->layout()) {
        const QSize minimo = l->totalMinimumSize();
        Largura = std::max(Largura, minimo.width());
        Altura = std::max(Altura, minimo.height());
    }
    Form->setMinimumSize(0, 0);
    Form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Form->setFixedSize(Largura, Altura);
}

void MantemNaTela(QWidget* Janela) {
    const QScreen* tela = QGuiApplication::screenAt(Janela->pos());
    if (!tela) tela = QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    const QRect janela = Janela->frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. On an area 0 to 1919 wide, a 400
    // pixel window at 1700 moves to 1520. The inner max keeps the upper bound from falling below
    // the lower, which std::clamp requires; a window larger than the area is aligned to its left
    // or top edge.
    const int x = std::clamp(janela.left(), area.left(), std::max(area.left(), area.right() + 1 - janela.width()));
    const int y = std::clamp(janela.top(), area.top(), std::max(area.top(), area.bottom() + 1 - janela.height()));
    if (x != janela.left() || y != janela.top())
        Janela->move(Janela->pos() + QPoint(x - janela.left(), y - janela.top()));
}

void PontoDoBotaoDaAcao(QAction* Acao, QPoint& Ponto) {
    Ponto = QPoint(0, 0);
    if (!Acao) return;
    for (QObject* o : Acao->associatedObjects()) {
        auto* botao = qobject_cast<QToolButton*>(o);
        // An action may also sit in a button's menu, so only the button that has it as default
        // action counts.
        if (botao && botao->defaultAction() == Acao) {
            Ponto = botao->mapToGlobal(QPoint(0, botao->height()));
            return;
        }
    }
}

void RolaGradeParaLinha5(QAbstractScrollArea* Grade, int NumeroDeLinhas) {
    if (!Grade || NumeroDeLinhas <= 0) return;
    QScrollBar* barra = Grade->verticalScrollBar();
    const int faixa = barra->maximum() - barra->minimum();
    // Only the thumb moves: the grid must not follow.
    const QSignalBlocker bloqueio(barra);
    // With a range of 200 and 50 rows the thumb goes to 20 past the minimum. With fewer than 5
    // rows the result passes the maximum, and setValue bounds it.
    barra->setValue(barra->minimum() + 5 * faixa / NumeroDeLinhas);
}

TAtivacaoGuardada::TAtivacaoGuardada() : janela_(QApplication::activeWindow()), foco_(QApplication::focusWidget()) {}

TAtivacaoGuardada::~TAtivacaoGuardada() {
    // Only a lost activation is mended: a window that the modal one opened and left active keeps it. The modal
    // window itself, hidden now, may still count as active until the platform's news of its closing arrives.
    const QWidget* ativa = QApplication::activeWindow();
    if (!janela_ || !janela_->isVisible() || (ativa && ativa->isVisible())) return;
    janela_->activateWindow();
    // The control may have been destroyed, hidden, disabled or moved to another window meanwhile;
    // the QPointer is null in the first case.
    if (foco_ && foco_->window() == janela_ && foco_->isVisible() && foco_->isEnabled())
        foco_->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {
class EstiloDasDicas : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* opcao, const QWidget* w, QStyleHintReturn* r) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 500;
        return QProxyStyle::styleHint(hint, opcao, w, r);
    }
};
} // namespace

void InicializaInterfaceBase() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) app->setStyle(new EstiloDasDicas);
}
