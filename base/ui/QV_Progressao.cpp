/*
 * Runs one progress window from inside a long operation that keeps its thread busy.
 * IniciaProgresso creates or reuses the window held in janela, the step functions look it up there
 * and forward to its methods, and FinalizaProgresso deletes it. The operation does not return to
 * the event loop meanwhile, so the methods run the pending events themselves, which lets the
 * window repaint and the interrupt button receive its click. An interruption is just a flag: the
 * operation learns of it when AtualizaProgresso or AvancaProgresso returns false.
 */
#include "base/ui/QV_Progressao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace {

// Turns null when the window is deleted, also when its Qt parent deletes it, so the functions
// below test it before use.
QPointer<TFProgressao> janela;

void DeixaMensagensCorrerem() { QCoreApplication::processEvents(); }

QFont Arial(int pontos, bool negrito = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

void FixaTamanhoCliente(QWidget* w, int largura, int altura) { w->setFixedSize(largura, altura); }

void CentraNoFormularioPrincipal(QWidget* w) {
    QRect area;
    if (QWidget* p = QApplication::activeWindow(); p && p != w)
        area = p->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
}

} // namespace

TFProgressao::TFProgressao(QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Processo em andamento. Por favor, aguarde . . ."));
    BevelInfo = new QFrame(this);
    BevelInfo->setFrameShape(QFrame::Panel);
    BevelInfo->setFrameShadow(QFrame::Sunken);
    BevelInfo->setGeometry(4, 0, 472, 95);
    LExecutando = new QLabel(this);
    LExecutando->move(15, 6);
    LabelInfoAdicional = new QLabel(this);
    LabelInfoAdicional->setGeometry(13, 30, 440, 17);
    LabelInfoAdicional->setWordWrap(true);
    LabelInfoAdicional->setFont(Arial(9));
    ShapeProgressao = new QFrame(this);
    ShapeProgressao->setGeometry(15, 70, 400, 16);
    ShapeProgressao->setAutoFillBackground(true);
    QPalette fundo = ShapeProgressao->palette();
    fundo.setColor(QPalette::Window, QColor(0xDD, 0xEA, 0xF9)); // $F9EADD is blue-green-red
    ShapeProgressao->setPalette(fundo);
    BarraEvolucao = new QFrame(this);
    BarraEvolucao->setGeometry(15, 70, 0, 16);
    BarraEvolucao->setAutoFillBackground(true);
    QPalette barra = BarraEvolucao->palette();
    barra.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    BarraEvolucao->setPalette(barra);
    LPPronto = new QLabel(this);
    LPPronto->move(420, 70);
    LPPronto->setFont(Arial(10, true));
    LPPronto->setMinimumWidth(50);
    BtnInterromper = new QPushButton(QStringLiteral("Interromper processo"), this);
    BtnInterromper->setGeometry(122, 106, 235, 36);
    BtnInterromper->setFlat(true);
    BtnInterromper->setFont(Arial(12));
    connect(BtnInterromper, &QPushButton::clicked, this, &TFProgressao::BtnInterromperClick);
    resize(480, 150);
}

// Stops nothing by itself: it sets the flag that Atualiza reports to the operation at its next
// step.
void TFProgressao::BtnInterromperClick() {
    interrompido_ = true;
    LExecutando->setText(QStringLiteral("Interrompendo..."));
    LExecutando->adjustSize();
    DeixaMensagensCorrerem();
}

void TFProgressao::closeEvent(QCloseEvent* e) { e->ignore(); }

TFProgressao* FProgressao() { return janela.data(); }

void IniciaProgresso(const QString& Mensagem, int Minimo, int Maximo, bool PermiteInterromper) {
    // The window becomes a child of whatever window is active at its creation and is destroyed
    // with it; a second start before FinalizaProgresso reuses it.
    if (!janela) janela = new TFProgressao(QApplication::activeWindow());
    janela->Inicia(Mensagem, Minimo, Maximo, PermiteInterromper);
}

void TFProgressao::Inicia(const QString& Mensagem, int Minimo, int Maximo, bool PermiteInterromper) {
    BarraEvolucao->resize(0, 16);
    LExecutando->setText(Mensagem);
    LExecutando->adjustSize();
    LPPronto->setText(QStringLiteral("0 %"));
    minimo_ = Minimo;
    maximo_ = Maximo;
    percentual_ = 0;
    int largura = 480;
    // The message needs its own width plus the label's left margin of 15 on both sides: 500 pixels
    // of text widen the window to 530, while short texts keep 480.
    const int preciso = QFontMetrics(LExecutando->font()).horizontalAdvance(Mensagem) + 2 * LExecutando->x();
    if (largura < preciso) largura = preciso;
    posicao_ = 0;
    interrompido_ = false;
    BtnInterromper->setVisible(PermiteInterromper);
    BtnInterromper->move((largura - BtnInterromper->width()) / 2, 106);
    BevelInfo->resize(largura - 8, 95);
    FixaTamanhoCliente(this, largura, PermiteInterromper ? 150 : 102);
    CentraNoFormularioPrincipal(this);
    show();
    raise();
    DeixaMensagensCorrerem();
}

bool AtualizaProgresso(int Posicao) {
    TFProgressao* w = janela;
    return w && w->Atualiza(Posicao);
}

bool TFProgressao::Atualiza(int Posicao) {
    // The position is kept at every call, so that small steps add up.
    posicao_ = Posicao;
    const int faixa = maximo_ - minimo_;
    if (faixa != 0) {
        // With a range of 200, position 51 gives 25.5, rounded to 26, and a bar of 104 pixels; 100
        // % fills the track's 400. The clamp keeps the bar inside the track.
        const int p = std::clamp(static_cast<int>(std::lround(Posicao * 100.0 / faixa)), 0, 100);
        if (p != percentual_) {
            percentual_ = p;
            BarraEvolucao->resize(4 * p, 16);
            LPPronto->setText(QString::number(p) + QStringLiteral(" %"));
            DeixaMensagensCorrerem();
        }
    }
    // While the button shows, events run at each call, even when the percentage stays the same, so
    // a click is noticed before the flag is returned.
    if (BtnInterromper->isVisible()) DeixaMensagensCorrerem();
    return !interrompido_;
}

void AtualizaProgressoPercentual(int Percentual) {
    TFProgressao* w = janela;
    if (!w) return;
    // Atualiza rounds this position back to a percentage: exact for a range of 250 (40 % is
    // position 100), coarse for a range of 3, where 50 % becomes position 2 and shows 67 %.
    AtualizaProgresso(static_cast<int>(std::lround(Percentual * double(w->Maximo() - w->Minimo()) / 100.0)));
}

bool AvancaProgresso(int Incremento) {
    TFProgressao* w = janela;
    if (!w) return false;
    return AtualizaProgresso(w->Posicao() + Incremento);
}

void InformaProgresso(const QString& Texto) {
    if (TFProgressao* w = janela) w->Informa(Texto);
}

void TFProgressao::Informa(const QString& Texto) {
    LabelInfoAdicional->setText(Texto);
    const QFontMetrics fm(LabelInfoAdicional->font());
    for (const QString& linha : Texto.split(QStringLiteral("\r\n"))) {
        const int l = fm.horizontalAdvance(linha);
        // A line more than 16 pixels wider than the window widens it to the line plus 16: at 480,
        // a line of 520 gives 536, and one of 490 is left to the word wrap.
        if (l > width() + 16) setFixedWidth(width() + l - width() + 16);
    }
    BevelInfo->resize(width() - 8, BevelInfo->height());
    LabelInfoAdicional->setFixedWidth(width() - LabelInfoAdicional->x());
    // The width is fixed first, so that the height comes from the text wrapped at that width.
    LabelInfoAdicional->adjustSize();
    LabelInfoAdicional->move(LabelInfoAdicional->x(), LExecutando->y() + LExecutando->height() + 5);
    DeixaMensagensCorrerem();
}

void FinalizaProgresso() {
    if (janela) {
        janela->hide();
        delete janela.data();
    }
}
