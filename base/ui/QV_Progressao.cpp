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

void TFProgressao::BtnInterromperClick() {
    interrompido_ = true;
    LExecutando->setText(QStringLiteral("Interrompendo..."));
    LExecutando->adjustSize();
    DeixaMensagensCorrerem();
}

void TFProgressao::closeEvent(QCloseEvent* e) { e->ignore(); }

TFProgressao* FProgressao() { return janela.data(); }

void IniciaProgresso(const QString& Mensagem, int Minimo, int Maximo, bool PermiteInterromper) {
    if (!janela) janela = new TFProgressao(QApplication::activeWindow());
    TFProgressao* w = janela;
    w->Controles().BarraEvolucao->resize(0, 16);
    w->Controles().LExecutando->setText(Mensagem);
    w->Controles().LExecutando->adjustSize();
    w->Controles().LPPronto->setText(QStringLiteral("0 %"));
    w->minimo_ = Minimo;
    w->maximo_ = Maximo;
    w->percentual_ = 0;
    int largura = 480;
    const int preciso = QFontMetrics(w->Controles().LExecutando->font()).horizontalAdvance(Mensagem) +
                        2 * w->Controles().LExecutando->x();
    if (largura < preciso) largura = preciso;
    w->posicao_ = 0;
    w->interrompido_ = false;
    w->Controles().BtnInterromper->setVisible(PermiteInterromper);
    w->Controles().BtnInterromper->move((largura - w->Controles().BtnInterromper->width()) / 2, 106);
    w->Controles().BevelInfo->resize(largura - 8, 95);
    FixaTamanhoCliente(w, largura, PermiteInterromper ? 150 : 102);
    CentraNoFormularioPrincipal(w);
    w->show();
    w->raise();
    DeixaMensagensCorrerem();
}

bool AtualizaProgresso(int Posicao) {
    TFProgressao* w = janela;
    if (!w) return false;
    // The position is kept at every call, so that small steps add up.
    w->posicao_ = Posicao;
    const int faixa = w->maximo_ - w->minimo_;
    if (faixa != 0) {
        const int p = std::clamp(static_cast<int>(std::lround(Posicao * 100.0 / faixa)), 0, 100);
        if (p != w->percentual_) {
            w->percentual_ = p;
            w->Controles().BarraEvolucao->resize(4 * p, 16);
            w->Controles().LPPronto->setText(QString::number(p) + QStringLiteral(" %"));
            DeixaMensagensCorrerem();
        }
    }
    if (w->Controles().BtnInterromper->isVisible()) DeixaMensagensCorrerem();
    return !w->interrompido_;
}

void AtualizaProgressoPercentual(int Percentual) {
    TFProgressao* w = janela;
    if (!w) return;
    AtualizaProgresso(static_cast<int>(std::lround(Percentual * double(w->Maximo() - w->Minimo()) / 100.0)));
}

bool AvancaProgresso(int Incremento) {
    TFProgressao* w = janela;
    if (!w) return false;
    return AtualizaProgresso(w->Posicao() + Incremento);
}

void InformaProgresso(const QString& Texto) {
    TFProgressao* w = janela;
    if (!w) return;
    w->Controles().LabelInfoAdicional->setText(Texto);
    const QFontMetrics fm(w->Controles().LabelInfoAdicional->font());
    for (const QString& linha : Texto.split(QStringLiteral("\r\n"))) {
        const int l = fm.horizontalAdvance(linha);
        if (l > w->width() + 16) w->setFixedWidth(w->width() + l - w->width() + 16);
    }
    w->Controles().BevelInfo->resize(w->width() - 8, w->Controles().BevelInfo->height());
    w->Controles().LabelInfoAdicional->setFixedWidth(w->width() - w->Controles().LabelInfoAdicional->x());
    w->Controles().LabelInfoAdicional->adjustSize();
    w->Controles().LabelInfoAdicional->move(w->Controles().LabelInfoAdicional->x(),
                                            w->Controles().LExecutando->y() + w->Controles().LExecutando->height() + 5);
    DeixaMensagensCorrerem();
}

void FinalizaProgresso() {
    if (janela) {
        janela->hide();
        delete janela.data();
    }
}
