/*
 * Asks whether a new field continues one of the left-over names, and gives the answer as a
 * position in the caller's list. Prepara fills the combo box with an extra entry in front, so each
 * combo index is one more than the position in that list. Confirming needs a selected entry, while
 * the ignore command closes with a result of its own that counts as a new field. The layout is
 * computed by hand in posiciona, which has to run again whenever the new name changes width.
 */
#include "database_model/ui/ZqNovoCampo.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/QvImagens.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
QFont fonte(int pixels, bool negrito) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}
// Sits at combo index 0, which is why the answers subtract 1.
const QString NenhumCampo = QStringLiteral("Nenhum. É um campo novo");
} // namespace

TFNewField::TFNewField(QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("Campo  novo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial")));

    BevelSuperior = new QFrame(this);
    BevelSuperior->setFrameShape(QFrame::Box);
    BevelSuperior->setFrameShadow(QFrame::Sunken);
    auto* oCampo = new QLabel(QStringLiteral("O Campo "), BevelSuperior);
    oCampo->setFont(fonte(16, false));
    oCampo->move(10, 10);
    oCampo->adjustSize();
    LCampoNovo = new QLabel(BevelSuperior);
    LCampoNovo->setFont(fonte(17, true));
    LCampoNovo->move(oCampo->x() + oCampo->width(), 9);
    LabelNaoExistia = new QLabel(QStringLiteral("não existia na estrutura anterior."), BevelSuperior);
    LabelNaoExistia->setFont(fonte(16, false));
    LabelNaoExistia->adjustSize();
    // Only the height counts here; posiciona sets the horizontal place from the width of the new
    // name.
    LabelNaoExistia->move(0, 10);
    // The run of spaces leaves room for the bold word "campo", a separate label placed over the
    // gap by measuring the text before it.
    auto* pergunta = new QLabel(QStringLiteral("A que                (painel) ele corresponde?    (selecione abaixo)"),
                                BevelSuperior);
    pergunta->setFont(fonte(16, false));
    pergunta->adjustSize();
    pergunta->move(10, 40);
    auto* campo = new QLabel(QStringLiteral("campo"), BevelSuperior);
    campo->setFont(fonte(17, true));
    campo->adjustSize();
    campo->move(10 + QFontMetrics(fonte(16, false)).horizontalAdvance(QStringLiteral("A que  ")), 39);

    BevelInferior = new QFrame(this);
    BevelInferior->setFrameShape(QFrame::Box);
    BevelInferior->setFrameShadow(QFrame::Sunken);
    auto* corresponde = new QLabel(QStringLiteral("Corresponde a"), BevelInferior);
    corresponde->setFont(fonte(15, true));
    corresponde->adjustSize();
    corresponde->move(10, 17);
    CBCamposSobrando = new QComboBox(BevelInferior);
    CBCamposSobrando->setFont(fonte(16, true));
    CBCamposSobrando->setFrame(false);
    CBCamposSobrando->setGeometry(corresponde->x() + corresponde->width() + 8, 12, 449, 28);
    CBCamposSobrando->setToolTip(QStringLiteral(" Selecione a variável da estrutura anterior que corresponde  \r\n"
                                                " à variável da nova estrutura "));
    CBCamposSobrando->installEventFilter(this);

    ActionConfirma = new QAction(QStringLiteral("Confirmar campo correspondente"), this);
    ActionConfirma->setToolTip(
        QStringLiteral(" Confirma que a variável selecionada corresponde à variável da nova estrutura "));
    ActionIgnora = new QAction(QStringLiteral("Não corresponde a campo algum"), this);
    ActionIgnora->setToolTip(QStringLiteral(" Confirma que a variável da nova estrutura não existia na  \r\n"
                                            " estrutura anterior e deve ser criada no banco de dados "));
    BtnIgnorar = new QPushButton(ActionIgnora->text(), this);
    BtnIgnorar->setToolTip(ActionIgnora->toolTip());
    BtnIgnorar->setFlat(true);
    BtnConfirma = new QPushButton(ActionConfirma->text(), this);
    BtnConfirma->setToolTip(ActionConfirma->toolTip());
    BtnConfirma->setFlat(true);
    // Icons 1 and 2 are read, so the list must hold at least three; otherwise the buttons show
    // text alone.
    if (FImagens()->ImageButtons().size() > 2) {
        BtnConfirma->setIcon(FImagens()->ImageButtons()[1]);
        BtnIgnorar->setIcon(FImagens()->ImageButtons()[2]);
    }
    connect(BtnConfirma, &QPushButton::clicked, ActionConfirma, &QAction::trigger);
    connect(BtnIgnorar, &QPushButton::clicked, ActionIgnora, &QAction::trigger);
    connect(ActionConfirma, &QAction::triggered, this, [this] {
        if (CBCamposSobrando->currentIndex() < 0) return;
        // Must be set before closing, since closeEvent refuses while it is false.
        podeFechar_ = true;
        done(QDialog::Accepted);
    });
    connect(ActionIgnora, &QAction::triggered, this, [this] {
        podeFechar_ = true;
        done(5); // the platform's "ignore" result
    });
    connect(CBCamposSobrando, &QComboBox::currentIndexChanged, this, &TFNewField::AtualizaAcoes);
    connect(ActionConfirma, &QAction::changed, this, [this] { BtnConfirma->setEnabled(ActionConfirma->isEnabled()); });
    posiciona();
}

void TFNewField::Prepara(const QString& nomeNovo, const QStringList& sobras) {
    CBCamposSobrando->clear();
    CBCamposSobrando->addItems(sobras);
    CBCamposSobrando->insertItem(0, NenhumCampo);
    // A combo box selects an entry by itself when it is first filled. Clearing that forces a
    // deliberate choice instead of offering the first left-over name as the answer.
    CBCamposSobrando->setCurrentIndex(-1);
    LCampoNovo->setText(nomeNovo);
    LCampoNovo->adjustSize();
    posiciona();
    // Needed even though index changes are connected: if the index ends where it was, the action's
    // state must still be set.
    AtualizaAcoes();
    CBCamposSobrando->setFocus();
}

// Widens the window when the name pushes the sentence past the frame. If the sentence ends at 650,
// the 598-pixel frame is too narrow, so the width grows from 610 by 650 + 6 - 598 = 58 to 668; the
// frame becomes 656 wide and keeps 6 pixels free on the right.
void TFNewField::posiciona() {
    int largura = 610;
    LabelNaoExistia->move(LCampoNovo->x() + LCampoNovo->width() + 6, LabelNaoExistia->y());
    const int faixa = largura - 12;
    const int direita = LabelNaoExistia->x() + LabelNaoExistia->width();
    if (direita > faixa - 6) largura += direita + 6 - faixa;
    BevelSuperior->setGeometry(6, 6, largura - 12, 73);
    BevelInferior->setGeometry(6, 6 + 73 + 5, largura - 12, 53);
    const int topo = BevelInferior->y() + BevelInferior->height() + 4;
    // The buttons are placed from the right edge: at width 610 they start at 318 and 13.
    BtnConfirma->setGeometry(largura - 1 - 291, topo, 291, 35);
    BtnIgnorar->setGeometry(BtnConfirma->x() - 4 - 301, topo, 301, 35);
    FixaTamanhoCliente(this, largura, 172);
}

// Index 0 gives -1 and index 1 gives 0, the first left-over name. Closing by the ignore command
// gives -1 whatever is selected.
int TFNewField::Resposta() const { return result() == QDialog::Accepted ? CBCamposSobrando->currentIndex() - 1 : -1; }

int TFNewField::Selecionado() const { return CBCamposSobrando->currentIndex() - 1; }

void TFNewField::AtualizaAcoes() { ActionConfirma->setEnabled(CBCamposSobrando->currentIndex() >= 0); }

// Only the two commands close the dialog: the close box and Esc are refused.
void TFNewField::reject() {}

void TFNewField::closeEvent(QCloseEvent* e) {
    if (podeFechar_)
        e->accept();
    else
        e->ignore();
}

bool TFNewField::eventFilter(QObject* objeto, QEvent* e) {
    // A double click confirms. With nothing selected the button is disabled, and click() then has
    // no effect.
    if (objeto == CBCamposSobrando && e->type() == QEvent::MouseButtonDblClick) BtnConfirma->click();
    return QDialog::eventFilter(objeto, e);
}

int PerguntaCampoCorrespondente(const QString& nomeNovo, const QStringList& sobras) {
    TFNewField dialogo(QApplication::activeWindow());
    dialogo.Prepara(nomeNovo, sobras);
    // Selecionado is trusted only after Accepted, where an entry is sure to be selected, so its -2
    // cannot reach the caller.
    const int r = Servicos().ExecutaModal(dialogo);
    return r == QDialog::Accepted ? dialogo.Selecionado() : -1;
}
