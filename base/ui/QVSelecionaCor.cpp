/*
 * Runs a single shared colour window and hands back the colour the user confirmed. Each entry
 * function first lays the window out with one of the Prepara methods, then mostra places it and
 * runs it modally. While it is open, the picker reports changes to ColorPickerColorChange, which
 * uses Apresentacao to decide which sample to repaint. Confirming copies the picker's colour into
 * corEscolhida_, and the entry functions that take a font record write that colour back into it.
 * As the window is reused, each Prepara method also has to undo the visibility and geometry left
 * by the others.
 */
#include "base/ui/QVSelecionaCor.h"

#include "base/core/Servicos.h"
#include "base/ui/ColorPickers.h"
#include "base/ui/Construtores.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Drops everything above the low 24 bits before converting: 0x80123456 is converted as 0x123456.
QColor qcor(TCor c) { return CorParaQColor(c & 0xFFFFFF); }

} // namespace

// Builds the widget tree once. The samples and their labels get no geometry here, because their
// places differ by presentation and the Prepara methods set them; one of those must run before the
// window is shown.
TFSelecionaCor::TFSelecionaCor(QWidget* pai) : QDialog(pai, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(QStringLiteral("FSelecionaCor"));
    ShapeSombra = new QFrame(this);
    Nomeia(ShapeSombra, "ShapeSombra");
    // Made before ShapeMoldura, so it stacks beneath it, and shifted by 4 pixels so that only its
    // right and bottom strips show. Its right() is 4 + 238 - 1 = 241 and its bottom() 295, which
    // makes the window 242 by 296.
    ShapeSombra->setGeometry(4, 4, 238, 292);
    ShapeSombra->setAutoFillBackground(true);
    ShapeSombra->setStyleSheet(QStringLiteral("background: #808080;"));
    ShapeMoldura = new QFrame(this);
    Nomeia(ShapeMoldura, "ShapeMoldura");
    ShapeMoldura->setGeometry(0, 0, 238, 292);
    ShapeMoldura->setFrameShape(QFrame::Box);
    PanelSelColor = new QFrame(ShapeMoldura);
    Nomeia(PanelSelColor, "PanelSelColor");
    PanelSelColor->setGeometry(2, 2, 234, 288);

    Panel1 = new QFrame(PanelSelColor);
    Nomeia(Panel1, "Panel1");
    Panel1->setGeometry(0, 0, 234, 48);
    ShOriginal = new QFrame(Panel1);
    Nomeia(ShOriginal, "ShOriginal");
    SHSelecionada = new QFrame(Panel1);
    Nomeia(SHSelecionada, "SHSelecionada");
    for (QFrame* f : {ShOriginal, SHSelecionada}) {
        f->setFrameShape(QFrame::Box);
        // Needed by pintaFundo: a plain child frame does not fill itself with its palette's Window
        // colour unless this is on.
        f->setAutoFillBackground(true);
    }
    ImgOriginal = new QLabel(Panel1);
    Nomeia(ImgOriginal, "ImgOriginal");
    ImgSelecionada = new QLabel(Panel1);
    Nomeia(ImgSelecionada, "ImgSelecionada");
    LabelCorOriginal = new QLabel(QStringLiteral("original"), Panel1);
    Nomeia(LabelCorOriginal, "LabelCorOriginal");
    LabelCorSelecionada = new QLabel(QStringLiteral("selecionada"), Panel1);
    Nomeia(LabelCorSelecionada, "LabelCorSelecionada");
    LabelFonte = new QLabel(QStringLiteral("Cor selecionada"), Panel1);
    Nomeia(LabelFonte, "LabelFonte");
    LabelFonte->setAlignment(Qt::AlignCenter);
    QFont pequena = LabelCorOriginal->font();
    pequena.setPointSize(7);
    LabelCorOriginal->setFont(pequena);
    LabelCorSelecionada->setFont(pequena);

    ColorPicker = new tColorPicker(PanelSelColor);
    ColorPicker->move(15, 50);
    ColorPicker->OnColorChange() = [this] { ColorPickerColorChange(); };
    // A double click in the picker confirms, just as the button does.
    ColorPicker->OnDblClick() = [this] { SBConfirmaClick(); };

    PanelInferior = new QFrame(PanelSelColor);
    Nomeia(PanelInferior, "PanelInferior");
    PanelInferior->setGeometry(0, 264, 234, 24);
    SBConfirma = new QPushButton(QStringLiteral("Selecionar cor"), PanelInferior);
    Nomeia(SBConfirma, "SBConfirma");
    SBConfirma->setGeometry(8, 0, 120, 22);
    SBCancelar = new QPushButton(QStringLiteral("cancelar"), PanelInferior);
    Nomeia(SBCancelar, "SBCancelar");
    SBCancelar->setGeometry(136, 0, 90, 22);
    // An auto-default button takes Enter as its own click while it has the focus. With that off,
    // the key is left to keyPressEvent, where it confirms.
    for (QPushButton* b : {SBConfirma, SBCancelar}) b->setAutoDefault(false);
    connect(SBConfirma, &QPushButton::clicked, this, [this] { SBConfirmaClick(); });
    connect(SBCancelar, &QPushButton::clicked, this, [this] { SBCancelarClick(); });
    // The client area reaches the shadow's right and bottom edges.
    setFixedSize(ShapeSombra->geometry().right() + 1, ShapeSombra->geometry().bottom() + 1);
}

// Recolours a frame through its palette, not a style sheet. It suits only frames with
// autoFillBackground on, as the constructor sets for ShOriginal and SHSelecionada.
void TFSelecionaCor::pintaFundo(QFrame* forma, TCor cor) {
    QPalette p = forma->palette();
    p.setColor(QPalette::Window, qcor(cor));
    forma->setPalette(p);
}

void TFSelecionaCor::PreparaCor(TCor cor) {
    Apresentacao = acCor;
    LabelCorOriginal->setText(QStringLiteral("Cor\noriginal"));
    LabelCorSelecionada->setText(QStringLiteral("Cor\nselecionada"));
    for (QWidget* w : {static_cast<QWidget*>(LabelCorOriginal), static_cast<QWidget*>(LabelCorSelecionada),
                       static_cast<QWidget*>(ShOriginal), static_cast<QWidget*>(SHSelecionada)})
        w->show();
    LabelFonte->hide();
    ImgOriginal->hide();
    ImgSelecionada->hide();
    LabelCorOriginal->setGeometry(4, 6, 50, 36);
    ShOriginal->setGeometry(56, 6, 48, 36);
    LabelCorSelecionada->setGeometry(110, 6, 68, 36);
    SHSelecionada->setGeometry(180, 6, 48, 36);
    pintaFundo(ShOriginal, cor);
    pintaFundo(SHSelecionada, cor);
    ColorPicker->AtribuiCorComAlfa(cor, 255, false);
}

// Uses ShOriginal as a backdrop across the whole of Panel1 (234 by 48 gives 230 by 44 at 2, 2) and
// lays LabelFonte over it with a transparent background, so the text is seen on the colour it will
// have behind it. There is no separate original sample in this layout.
void TFSelecionaCor::PreparaFonte(const TFonte& fonte, TCor fundo) {
    Apresentacao = acFonte;
    for (QWidget* w : {static_cast<QWidget*>(LabelCorOriginal), static_cast<QWidget*>(LabelCorSelecionada),
                       static_cast<QWidget*>(SHSelecionada), static_cast<QWidget*>(ImgOriginal),
                       static_cast<QWidget*>(ImgSelecionada)})
        w->hide();
    ShOriginal->show();
    ShOriginal->setGeometry(2, 2, Panel1->width() - 4, Panel1->height() - 4);
    pintaFundo(ShOriginal, fundo);
    LabelFonte->show();
    LabelFonte->raise();
    LabelFonte->setGeometry(ShOriginal->geometry());
    LabelFonte->setFont(fonte.ParaQFont());
    LabelFonte->setText(QStringLiteral("Cor selecionada"));
    LabelFonte->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(qcor(fonte.Cor).name()));
    ColorPicker->AtribuiCorComAlfa(fonte.Cor, 255, false);
}

void TFSelecionaCor::PreparaFundoDaFonte(const TFonte& fonte, TCor fundo) {
    PreparaFonte(fonte, fundo);
    // Set after PreparaFonte, which leaves acFonte behind. From here a colour change repaints the
    // backdrop and the text keeps its own colour; the picker is likewise moved from the font's
    // colour to the background.
    Apresentacao = acFundoDaFonte;
    ColorPicker->AtribuiCorComAlfa(fundo, 255, false);
}

void TFSelecionaCor::PreparaLinha(const QPen& caneta, bool vertical, TCor fundo) {
    Apresentacao = vertical ? acLinhaVertical : acLinhaHorizontal;
    // Kept whole: its width and style serve both samples, and its colour remains the original one
    // for as long as the window is open.
    caneta_ = caneta;
    fundoDaLinha_ = fundo;
    LabelCorOriginal->setText(QStringLiteral("Linha\noriginal"));
    LabelCorSelecionada->setText(QStringLiteral("Linha\nselecionada"));
    for (QWidget* w :
         {static_cast<QWidget*>(ShOriginal), static_cast<QWidget*>(SHSelecionada), static_cast<QWidget*>(LabelFonte)})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(LabelCorOriginal), static_cast<QWidget*>(LabelCorSelecionada),
                       static_cast<QWidget*>(ImgOriginal), static_cast<QWidget*>(ImgSelecionada)})
        w->show();
    LabelCorOriginal->setGeometry(4, 6, 50, 36);
    ImgOriginal->setGeometry(56, 6, 48, 36);
    LabelCorSelecionada->setGeometry(110, 6, 68, 36);
    ImgSelecionada->setGeometry(180, 6, 48, 36);
    ColorPicker->AtribuiCorComAlfa(QColorParaCor(caneta.color()), 255, false);
    // Comes after the picker has received its colour, because the selected sample is drawn from
    // CorSelecionada().
    desenhaLinhas();
}

// Redraws both line samples from scratch, on pixmaps of the labels' current size, so the labels
// must have their geometry already.
void TFSelecionaCor::desenhaLinhas() {
    auto desenha = [&](QLabel* img, const QColor& cor) {
        QPixmap px(img->size());
        px.fill(qcor(fundoDaLinha_));
        QPainter p(&px);
        // A copy, so that recolouring it for one sample does not lose the original colour held in
        // caneta_.
        QPen caneta = caneta_;
        caneta.setColor(cor);
        p.setPen(caneta);
        // On a 48 by 36 sample the vertical line runs down x = 24 and the horizontal one along y =
        // 18.
        if (Apresentacao == acLinhaVertical)
            p.drawLine(px.width() / 2, 0, px.width() / 2, px.height());
        else
            p.drawLine(0, px.height() / 2, px.width(), px.height() / 2);
        p.setPen(Qt::black);
        // A one-pixel outline extends one pixel beyond the rectangle's width and height; without
        // the -1 the right and bottom edges would fall outside the pixmap.
        p.drawRect(px.rect().adjusted(0, 0, -1, -1));
        img->setPixmap(px);
    };
    desenha(ImgOriginal, caneta_.color());
    desenha(ImgSelecionada, qcor(ColorPicker->CorSelecionada()));
}

// Repaints only the sample that stands for the selection in the current layout. The default branch
// serves both line directions, which desenhaLinhas tells apart by itself.
void TFSelecionaCor::ColorPickerColorChange() {
    const TCor c = ColorPicker->CorSelecionada();
    switch (Apresentacao) {
    case acFonte:
        LabelFonte->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(qcor(c).name()));
        break;
    case acCor: pintaFundo(SHSelecionada, c); break;
    case acFundoDaFonte: pintaFundo(ShOriginal, c); break;
    default: desenhaLinhas();
    }
}

void TFSelecionaCor::SBConfirmaClick() {
    // Stored before the window closes. Cancelling does not touch it, so after a cancel it still
    // holds the colour of the last confirmation; callers read it only when the result was mrOk.
    corEscolhida_ = ColorPicker->CorSelecionada();
    done(mrOk);
}

void TFSelecionaCor::SBCancelarClick() { done(mrCancel); }

// QDialog's own handler is not called, so Enter and Escape end the window by the same two routes,
// and with the same results, as the buttons.
void TFSelecionaCor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        SBConfirmaClick();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        SBCancelarClick();
        return;
    }
    e->accept(); // every other key is swallowed
}

TFSelecionaCor* FSelecionaCor() {
    // Has no parent, and being a widget it needs the application object to exist before the first
    // call.
    static TFSelecionaCor* janela = new TFSelecionaCor;
    return janela;
}

namespace {

// Expects a Prepara method to have run just before; it only places the window and reduces the
// modal result to confirmed or not.
bool mostra(int x, int y) {
    TFSelecionaCor* f = FSelecionaCor();
    f->move(x, y);
    return Servicos().ExecutaModal(*f) == mrOk;
}

} // namespace

bool SelecionaCor(int X, int Y, TCor Cor) {
    FSelecionaCor()->PreparaCor(Cor);
    return mostra(X, Y);
}

bool SelecionaCorFonte(int X, int Y, const TFonte& Fonte, TCor CorFundo) {
    FSelecionaCor()->PreparaFonte(Fonte, CorFundo);
    return mostra(X, Y);
}

// The record is turned into a TFonte just for the sample. On confirmation only its Cor is
// rewritten; on cancel the record stays as it was.
bool SelecionaCorFonteRegistro(int X, int Y, tRegistroFonte& Reg) {
    TFonte f;
    RegistroParaFonte(f, Reg);
    FSelecionaCor()->PreparaFonte(f, Reg.CorDeFundo);
    if (!mostra(X, Y)) return false;
    Reg.Cor = FSelecionaCor()->CorEscolhida();
    return true;
}

// Same course as SelecionaCorFonteRegistro, but the picker starts on CorDeFundo and that is the
// field rewritten.
bool SelecionaCorDoRegistroFonte(int X, int Y, tRegistroFonte& Reg) {
    TFonte f;
    RegistroParaFonte(f, Reg);
    FSelecionaCor()->PreparaFundoDaFonte(f, Reg.CorDeFundo);
    if (!mostra(X, Y)) return false;
    Reg.CorDeFundo = FSelecionaCor()->CorEscolhida();
    return true;
}

bool SelecionaCorLinha(int X, int Y, const QPen& Caneta, bool Vertical, TCor CorFundo) {
    FSelecionaCor()->PreparaLinha(Caneta, Vertical, CorFundo);
    return mostra(X, Y);
}

// Shows the colour as a horizontal solid line, one pixel wide, on white.
bool SelecionaCorLinhaSimples(int X, int Y, TCor Cor) {
    return SelecionaCorLinha(X, Y, QPen(CorParaQColor(Cor), 1, Qt::SolidLine), false, 0xFFFFFF);
}
