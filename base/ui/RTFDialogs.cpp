/*
 * Shows the program's formatted messages and its plain message boxes. The MensagemFormatada family
 * and MensagemComCampos pack their arguments into a Chamada, which Mostra turns into a
 * tPedidoMensagem for Servicos().Mensagem. MostraMensagemEmJanela does the window side: it turns
 * such a request into a TFormatedDialog, or into a QMessageBox when the request is marked Simples.
 * TFormatedDialog is laid out by hand in Prepara and marks the current button with a frame of its
 * own, since its buttons never take the focus. The link handler is one shared value, read whenever
 * a formatted window is built.
 */
#include "base/ui/RTFDialogs.h"

#include "base/ui/BaseJanelas.h"

#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"
#include "platform/richtext/ui/EditorRico.h"
#include "platform/texto/Regional.h"
#include "platform/texto/Windows1252.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>

namespace {

TManipuladorLinks& manipuladorDeLinks() {
    // Being local to the function, the handler is constructed on first use, so it can be installed
    // at any time, even during static initialisation.
    static TManipuladorLinks m;
    return m;
}

} // namespace

// MostraMensagemEmJanela reads the handler while it builds a dialog, so it has to be installed
// before the message is shown.
TTroca<TManipuladorLinks> InstalaManipuladorDeLinks(TManipuladorLinks Manipulador) {
    return Troca(manipuladorDeLinks(), std::move(Manipulador));
}
const TManipuladorLinks& ManipuladorDeLinks() { return manipuladorDeLinks(); }

namespace {

// The window the message belongs over: the active one, else the screen.
QRect AreaDoFormularioPrincipal() {
    // The frame geometry includes the title bar and is in screen coordinates, which is what
    // Prepara needs to centre the dialog over it.
    if (QWidget* w = QApplication::activeWindow()) return w->frameGeometry();
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
    // With neither an active window nor a screen, a fixed rectangle still gives Prepara something
    // to centre in.
    return QRect(0, 0, 1024, 768);
}

// Picks the style's picture for a message type. Types without a case of their own get the warning
// sign.
QPixmap IconePadrao(int tipo, int lado) {
    QStyle::StandardPixmap sp = QStyle::SP_MessageBoxWarning;
    switch (tipo) {
    case tiErro: sp = QStyle::SP_MessageBoxCritical; break;
    case tiPergunta:
    case tiPerguntaComSugestao:
    case tiAlertaPergunta: sp = QStyle::SP_MessageBoxQuestion; break;
    case tiIdeia:
    case tiInfo: sp = QStyle::SP_MessageBoxInformation; break;
    case tiNegado: sp = QStyle::SP_BrowserStop; break;
    default: break;
    }
    QPixmap p = QApplication::style()->standardIcon(sp).pixmap(lado, lado);
    // A style may have no such picture. A transparent square takes its place, so that the painter
    // below has a valid surface.
    if (p.isNull()) {
        p = QPixmap(lado, lado);
        p.fill(Qt::transparent);
    }
    if (tipo == tiPerguntaComSugestao || tipo == tiAlertaPergunta || tipo == tiIdeia) {
        // the variants carry a small mark of their own on the common picture
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        // The disc's colour separates the alert question, in amber, from the other two variants,
        // in yellow. On a full 65 pixel picture the disc starts at 40.3 and is 22.1 wide, so it
        // ends at 62.4, inside the lower right corner.
        g.setBrush(tipo == tiAlertaPergunta ? QColor(230, 160, 0) : QColor(250, 220, 60));
        g.setPen(Qt::NoPen);
        g.drawEllipse(QRectF(lado * 0.62, lado * 0.62, lado * 0.34, lado * 0.34));
    }
    return p;
}

// The arguments of one message, whichever entry point it came from. The entry points fill it by
// position, so the order of the fields matters: a new field in the middle would shift their
// values. Trailing fields they leave out keep these defaults. The two pointers are borrowed from
// the caller and are used only while Mostra runs.
struct Chamada {
    QString rotina, titulo, texto;
    int largura = 0;
    int tipo = -1;
    QPixmap figura;
    QStringList legendas;
    // An index into legendas; -1 leaves every button without the highlight.
    int padrao = -1;
    QList<int> resultados;
    const TListaImagens* lista = nullptr;
    QList<int> imagens;
    bool planos = false;
    int esquerda = 0, topo = 0;
    const QStringList* campos = nullptr;
};

int Mostra(Chamada c) {
    QString texto = c.texto;
    // Without a field list the text goes on unchanged.
    if (c.campos) SubstituiCampos(c.texto, *c.campos, texto);
    tPedidoMensagem p;
    p.Rotina = c.rotina;
    p.Titulo = c.titulo;
    p.Texto = texto;
    // Taken from the text after substitution, so the plain version carries the field values too.
    p.TextoSimples = TextoSimplesDe(texto);
    p.Largura = c.largura;
    // A picture given by the caller wins over the type: the type is then sent as -1 and no
    // standard icon is looked up.
    p.TipoIcone = c.figura.isNull() ? c.tipo : -1;
    p.TemFigura = !c.figura.isNull() || c.tipo >= 0;
    p.Legendas = c.legendas;
    p.BotaoPadrao = c.padrao;
    p.Resultados = c.resultados;
    p.BotoesPlanos = c.planos;
    p.Esquerda = c.esquerda;
    p.Topo = c.topo;
    p.Figura = c.figura.toImage();
    // Pictures travel as QImage in the request and become QPixmap again in MostraMensagemEmJanela.
    // A null list and an empty one both leave Glifos empty, and from there on they are treated
    // alike.
    if (c.lista)
        for (const QPixmap& g : *c.lista) p.Glifos << g.toImage();
    p.Imagens = c.imagens;
    return Servicos().Mensagem(p);
}

} // namespace

// --- the window

TFormatedDialog::TFormatedDialog(QWidget* pai) : QDialog(pai) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE4, 0xE4, 0xE4));
    setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    // The size is in pixels, so it does not follow the screen's font resolution, in keeping with
    // the pixel positions used for the layout. Prepara measures the captions with this same font.
    f.setPixelSize(13);
    setFont(f);

    ImageDialog = new QLabel(this);
    ImageDialog->setGeometry(4, 8, 80, 80);
    ImageDialog->setAttribute(Qt::WA_TranslucentBackground);

    // An editor dressed as a static text: read-only, without frame, background or scroll bars.
    // Since it cannot show a scroll bar, Prepara has to make it as tall as its content. Without
    // focus it leaves the keys to the dialog's keyPressEvent.
    WPRichMessage = new EditorRico(this);
    WPRichMessage->setGeometry(90, 6, 400, 80);
    WPRichMessage->setReadOnly(true);
    WPRichMessage->setLineWrapMode(QTextEdit::WidgetWidth);
    WPRichMessage->setFrameShape(QFrame::NoFrame);
    WPRichMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPRichMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPRichMessage->setFocusPolicy(Qt::NoFocus);
    WPRichMessage->viewport()->setAutoFillBackground(false);
    WPRichMessage->setStyleSheet(QStringLiteral("background: transparent"));

    ShapeLinha = new QFrame(this);
    ShapeLinha->setFrameShape(QFrame::NoFrame);
    ShapeLinha->setAutoFillBackground(true);
    QPalette prata = ShapeLinha->palette();
    prata.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    ShapeLinha->setPalette(prata);

    ShapeBtnAtivo = new QFrame(this);
    ShapeBtnAtivo->setFrameShape(QFrame::Box);
    ShapeBtnAtivo->setLineWidth(1);
    // The frame is raised above the button it surrounds, so it has to let the clicks through to
    // it.
    ShapeBtnAtivo->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShapeBtnAtivo->hide();

    // The position in this table is the message type: IconePadrao receives the same index, and
    // ImagemDoTipo repeats the order. A change in one place must be made in the other.
    QLabel** imagens[] = {&ImageAlerta, &ImageErro,   &ImagePergunta, &ImagePerguntaComSugestao,
                          &ImageIdeia,  &ImageNegado, &ImageInfo,     &ImageAlertaPergunta};
    for (int i = 0; i < 8; ++i) {
        const int lado = i == 7 ? 64 : 65;
        *imagens[i] = new QLabel(this);
        (*imagens[i])->resize(lado, lado);
        (*imagens[i])->setPixmap(IconePadrao(i, lado));
        (*imagens[i])->hide();
    }
}

void TFormatedDialog::DefineManipuladorDeLinks(const TManipuladorLinks& Manipulador) {
    WPRichMessage->defineManipuladorLink(Manipulador);
}

QPixmap TFormatedDialog::ImagemDoTipo(int Tipo) const {
    const QLabel* imagens[] = {ImageAlerta, ImageErro,   ImagePergunta, ImagePerguntaComSugestao,
                               ImageIdeia,  ImageNegado, ImageInfo,     ImageAlertaPergunta};
    // A type out of range gives a null picture, which Prepara shows as a message without an image.
    if (Tipo < 0 || Tipo > 7) return {};
    return imagens[Tipo]->pixmap();
}

// Moves the highlight to b, or removes it when b is null. The frame goes 2 pixels beyond the
// button on each side: a 60 x 26 button at (100, 95) gets a 64 x 30 frame at (98, 93). The
// geometry is copied, so the button must already be in its final place.
void TFormatedDialog::Destaca(QToolButton* b) {
    destacado_ = b;
    if (!b) {
        ShapeBtnAtivo->hide();
        return;
    }
    ShapeBtnAtivo->setGeometry(b->geometry().adjusted(-2, -2, 2, 2));
    ShapeBtnAtivo->show();
    ShapeBtnAtivo->raise();
}

// Fills and lays out the window in a fixed order, each step using the sizes left by the one
// before: message, picture, buttons, window size, position. It is meant to run once per dialog,
// because it adds buttons without removing earlier ones.
void TFormatedDialog::Prepara(const QString& Titulo, const QString& Texto, int Largura, const QPixmap& Figura,
                              const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                              const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos,
                              int Esquerda, int Topo) {
    setWindowTitle(Titulo);
    // the message
    const int largura = Largura >= 1 ? Largura : 400;
    // Text that starts with the RTF mark, after any leading blanks, is loaded as RTF from its
    // Windows-1252 bytes. Anything else is inserted as plain text into a cleared document.
    if (Texto.trimmed().startsWith(QStringLiteral("{\\rtf"))) {
        WPRichMessage->carregaRtf(ParaWindows1252(Texto));
    } else {
        WPRichMessage->documento()->limpa();
        QTextCursor(WPRichMessage->documento()->corpo()).insertText(Texto);
    }
    // The height is measured for the chosen width, with 4 pixels to spare, and is never below the
    // picture's 80: a content of 50 gives 80, one of 120 gives 124.
    const int altura = std::max(80, WPRichMessage->alturaDoConteudo(largura) + 4);
    WPRichMessage->resize(largura, altura);

    // the picture
    int larguraForm;
    ImageDialog->setVisible(!Figura.isNull());
    if (!Figura.isNull()) {
        // With a picture the default width gives 90 + 400 + 20 = 510. Without one the message
        // moves left to x = 20 and the window is 400 + 40 = 440 wide.
        larguraForm = WPRichMessage->x() + largura + 20;
        QPixmap quadro(80, 80);
        quadro.fill(Qt::transparent);
        QPainter p(&quadro);
        // A picture that fits is centred at its own size: 65 pixels get an offset of 7. A larger
        // one is stretched to the whole square, whatever its proportions.
        if (Figura.width() <= 80 && Figura.height() <= 80)
            p.drawPixmap((80 - Figura.width()) / 2, (80 - Figura.height()) / 2, Figura);
        else
            p.drawPixmap(QRect(0, 0, 80, 80), Figura);
        // The painter must let go of the pixmap before the label takes it.
        p.end();
        ImageDialog->setPixmap(quadro);
    } else {
        larguraForm = largura + 40;
        WPRichMessage->move(20, WPRichMessage->y());
    }
    resize(larguraForm, height());

    // the buttons, from the last to the first so that they line up from the right
    const int n = Legendas.size();
    // Same indexes as Legendas. Entries stay null until their button is made, which the shifting
    // loop below has to allow for.
    QList<QToolButton*> criados(n, nullptr);
    int x = larguraForm - 2;
    int maisAlto = 0;
    const int espacoGlifo = 4;
    const QFontMetrics fm(font());
    for (int i = n - 1; i >= 0; --i) {
        auto* b = new QToolButton(this);
        b->setAutoRaise(BotoesPlanos);
        b->setFocusPolicy(Qt::NoFocus);
        b->setText(Legendas[i]);
        // A missing result counts as 0, so a button without an entry in Resultados does not close
        // the window.
        const int resultado = Resultados.value(i, 0);
        b->setProperty("tag", resultado);
        connect(b, &QToolButton::clicked, this, [this, resultado] {
            if (resultado != 0) // a modal result of 0 keeps the window open
                done(resultado);
        });
        int w, h;
        const int texto = fm.horizontalAdvance(Legendas[i]);
        if (ListaImagens) {
            // The first picture sets the glyph size for all buttons. A missing or invalid index
            // leaves the button without an icon, but the room for it is still reserved. A 50 pixel
            // caption with 16 pixel glyphs gives a width of 50 + 4 + 4 + 16 + 16 = 90 and a height
            // of 28.
            const QPixmap glifo = ListaImagens->value(Imagens.value(i, -1));
            const QSize tam = ListaImagens->isEmpty() ? QSize(16, 16) : ListaImagens->first().size();
            w = texto + espacoGlifo + 4 + tam.width() + 16;
            h = tam.height() + 12;
            if (!glifo.isNull()) {
                b->setIcon(QIcon(glifo));
                b->setIconSize(tam);
                b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            }
        } else {
            w = texto + espacoGlifo + 24;
            h = 26;
        }
        b->resize(w, h);
        // x is the left edge of the previous button, or the starting point near the right border.
        // In a 510 pixel window it starts at 508, so a 78 pixel button goes to 508 - 78 - 4 = 426.
        x = x - w - 4;
        if (x - 30 < 0) {
            // more buttons than the message is wide: the window widens instead of wrapping them
            const int d = 30 - x;
            // If x came out as 10, d is 20: the window and the message grow by 20, the buttons
            // already made move 20 to the right, and this one lands on 30. The message keeps its
            // height, which was measured for the narrower width.
            larguraForm += d;
            WPRichMessage->resize(WPRichMessage->width() + d, WPRichMessage->height());
            for (QToolButton* o : criados)
                if (o) o->move(o->x() + d, o->y());
            x = 30;
        }
        b->move(x, WPRichMessage->y() + WPRichMessage->height() + 9);
        maisAlto = std::max(maisAlto, h);
        criados[i] = b;
    }
    // The list runs from left to right, in the order of the captions; keyPressEvent steps through
    // it by index.
    botoes_ = criados;
    resize(larguraForm, height());
    // Done only after the loop, because a later button may still have shifted the earlier ones. An
    // index out of range leaves nothing highlighted.
    Destaca(BotaoPadrao >= 0 && BotaoPadrao < n ? criados[BotaoPadrao] : nullptr);

    const int base = WPRichMessage->y() + WPRichMessage->height();
    // With a message 80 high, base is 6 + 80 = 86: the line is at 90, the buttons start at 95, and
    // 26 pixel buttons give a window 86 + 26 + 14 = 126 high.
    setFixedSize(larguraForm, base + maisAlto + 14);
    ShapeLinha->setGeometry(0, base + 4, larguraForm, 1);

    // One coordinate below 1 is enough to centre the window, so (0, 200) is centred too. The size
    // has to be final by now, since centring uses it.
    if (Topo < 1 || Esquerda < 1) {
        const QRect area = AreaDoFormularioPrincipal();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    } else {
        move(Esquerda, Topo);
    }
}

int TFormatedDialog::Executa(const QString& Titulo, const QString& Texto, int Largura, const QPixmap& Figura,
                             const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                             const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos,
                             int Esquerda, int Topo) {
    Prepara(Titulo, Texto, Largura, Figura, Legendas, BotaoPadrao, Resultados, ListaImagens, Imagens, BotoesPlanos,
            Esquerda, Topo);
    return exec();
}

// QDialog sends the title bar's close button here, so closing the window gives the same answer as
// Escape.
void TFormatedDialog::reject() { done(mrCancel); }

// QWidget::event would use Tab for the focus chain before keyPressEvent saw it, so both Tab keys
// are taken out here and marked as handled.
bool TFormatedDialog::event(QEvent* e) {
    // Tab moves the highlight, not the focus
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QDialog::event(e);
}

void TFormatedDialog::keyPressEvent(QKeyEvent* e) {
    const int i = botoes_.indexOf(destacado_);
    // The keypad flag is dropped so that it cannot upset the exact comparisons with no modifier
    // and with Shift below.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Escape: done(mrCancel); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // click() takes the same path as the mouse, so a button whose result is 0 keeps the window
        // open here too.
        if (destacado_) destacado_->click();
        return;
    case Qt::Key_Right:
        // Beyond either end value() gives null and Destaca removes the highlight: with three
        // buttons, Right on index 2 asks for index 3. From then on the arrows, Tab and Enter do
        // nothing, while Escape and the mouse still answer.
        if (destacado_) Destaca(botoes_.value(i + 1, nullptr));
        return;
    case Qt::Key_Left:
        if (destacado_) Destaca(botoes_.value(i - 1, nullptr));
        return;
    case Qt::Key_Tab:
        if (destacado_ && mods == Qt::NoModifier)
            Destaca(botoes_.value(i + 1, nullptr));
        else if (destacado_ && mods == Qt::ShiftModifier)
            Destaca(botoes_.value(i - 1, nullptr));
        return;
    // Qt usually reports Shift+Tab as Backtab with Shift held; the Tab case above covers the other
    // form.
    case Qt::Key_Backtab:
        if (destacado_ && mods == Qt::ShiftModifier) Destaca(botoes_.value(i - 1, nullptr));
        return;
    default: QDialog::keyPressEvent(e);
    }
}

// --- entry points

int MensagemFormatada(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                      const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                      const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos) {
    // The empty braces are the null picture, which lets TipoIcone choose the icon. The position is
    // left out and stays 0, 0, which centres the window.
    return Mostra({"MensagemFormatada",
                   Titulo,
                   Texto,
                   Largura,
                   TipoIcone,
                   {},
                   Legendas,
                   BotaoPadrao,
                   Resultados,
                   ListaImagens,
                   Imagens,
                   BotoesPlanos});
}

int MensagemFormatadaPosicionada(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                                 const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                                 const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos,
                                 int Esquerda, int Topo) {
    return Mostra({"MensagemFormatadaPosicionada",
                   Titulo,
                   Texto,
                   Largura,
                   TipoIcone,
                   {},
                   Legendas,
                   BotaoPadrao,
                   Resultados,
                   ListaImagens,
                   Imagens,
                   BotoesPlanos,
                   Esquerda,
                   Topo});
}

int MensagemFormatadaComImagem(const QString& Titulo, const QString& Texto, int Largura, const QPixmap& Figura,
                               const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                               const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos) {
    // The type is -1 because the caller's own picture is used; if that picture is null, the
    // message has no image.
    return Mostra({"MensagemFormatadaComImagem", Titulo, Texto, Largura, -1, Figura, Legendas, BotaoPadrao, Resultados,
                   ListaImagens, Imagens, BotoesPlanos});
}

int MensagemFormatadaComCampos(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                               const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                               const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos,
                               const QStringList& Campos) {
    // The two zeros fill the position fields, so that the field list lands in its own place.
    return Mostra({"MensagemFormatadaComCampos",
                   Titulo,
                   Texto,
                   Largura,
                   TipoIcone,
                   {},
                   Legendas,
                   BotaoPadrao,
                   Resultados,
                   ListaImagens,
                   Imagens,
                   BotoesPlanos,
                   0,
                   0,
                   &Campos});
}

int MensagemFormatadaComCamposPosicionada(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                                          const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                                          const TListaImagens* ListaImagens, const QList<int>& Imagens,
                                          bool BotoesPlanos, const QStringList& Campos, int Esquerda, int Topo) {
    return Mostra({"MensagemFormatadaComCamposPosicionada",
                   Titulo,
                   Texto,
                   Largura,
                   TipoIcone,
                   {},
                   Legendas,
                   BotaoPadrao,
                   Resultados,
                   ListaImagens,
                   Imagens,
                   BotoesPlanos,
                   Esquerda,
                   Topo,
                   &Campos});
}

int MensagemFormatadaComCamposEImagem(const QString& Titulo, const QString& Texto, int Largura, const QPixmap& Figura,
                                      const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                                      const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos,
                                      const QStringList& Campos) {
    return Mostra({"MensagemFormatadaComCamposEImagem", Titulo, Texto, Largura, -1, Figura, Legendas, BotaoPadrao,
                   Resultados, ListaImagens, Imagens, BotoesPlanos, 0, 0, &Campos});
}

int MensagemComCampos(const QString& Titulo, const QString& Texto, int TipoIcone, const QStringList& Legendas,
                      int BotaoPadrao, const QList<int>& Resultados, const TListaImagens* ListaImagens,
                      const QList<int>& Imagens, bool BotoesPlanos, const QStringList& Campos) {
    // A width of 0 makes Prepara use its default of 400.
    return Mostra({"MensagemComCampos",
                   Titulo,
                   Texto,
                   0,
                   TipoIcone,
                   {},
                   Legendas,
                   BotaoPadrao,
                   Resultados,
                   ListaImagens,
                   Imagens,
                   BotoesPlanos,
                   0,
                   0,
                   &Campos});
}

// The help button of the plain dialog has no help to open here, so Ajuda is not used.
int MensagemDlg(const QString& Texto, TMsgDlgType Tipo, int Botoes, int) {
    return Servicos().MensagemDlg(Texto, Tipo, Botoes);
}

int MostraMensagemEmJanela(const tPedidoMensagem& p) {
    // Declared before either window, so it is destroyed after them, once the answer is known.
    const TAtivacaoGuardada ativacao;
    if (!p.Simples) {
        TFormatedDialog dlg(QApplication::activeWindow());
        if (ManipuladorDeLinks()) dlg.DefineManipuladorDeLinks(ManipuladorDeLinks());
        // The standard icon is used only when the request has no picture of its own. With neither,
        // the pixmap is null and the message stands alone.
        const QPixmap figura =
            p.TipoIcone >= 0 && p.Figura.isNull() ? dlg.ImagemDoTipo(p.TipoIcone) : QPixmap::fromImage(p.Figura);
        TListaImagens glifos;
        for (const QImage& g : p.Glifos) glifos << QPixmap::fromImage(g);
        // Without glyphs the list pointer is null, and Prepara then sizes the buttons for text
        // alone. glifos outlives the modal run that uses it.
        return dlg.Executa(p.Titulo, p.Texto, p.Largura, figura, p.Legendas, p.BotaoPadrao, p.Resultados,
                           p.Glifos.isEmpty() ? nullptr : &glifos, p.Imagens, p.BotoesPlanos, p.Esquerda, p.Topo);
    }
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setWindowTitle(p.Titulo);
    caixa.setText(p.Texto);
    // Simple requests number their icons differently from ImagemDoTipo: here 2 is information and
    // 3 is the question. A value below 0 becomes the warning and one above 4 shows no icon.
    const QMessageBox::Icon icones[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                        QMessageBox::Question, QMessageBox::NoIcon};
    caixa.setIcon(icones[std::clamp<int>(p.TipoIcone, 0, 4)]);
    QMap<QAbstractButton*, int> resultados;
    // Stops at the shorter list, so a caption without a result gets no button.
    for (int i = 0; i < p.Legendas.size() && i < p.Resultados.size(); ++i) {
        const int r = p.Resultados[i];
        if (r == mrNone) continue; // the help button
        QPushButton* pb = caixa.addButton(p.Legendas[i], r == mrCancel || r == mrNo ? QMessageBox::RejectRole
                                                                                    : QMessageBox::AcceptRole);
        resultados.insert(pb, r);
        // Esc is the cancel button. With "No" beside it the box would find two buttons of the same role and
        // leave Esc without any answer at all.
        if (r == mrCancel) caixa.setEscapeButton(pb);
    }
    // With no usable button the box would add an OK of its own, unknown to the map, and its click
    // would count as a cancel. This one answers mrOk.
    if (resultados.isEmpty())
        resultados.insert(caixa.addButton(TextosPlataforma().BotaoOK, QMessageBox::AcceptRole), mrOk);
    caixa.exec();
    // A box that ends without one of the mapped buttons counts as cancelled.
    return resultados.value(caixa.clickedButton(), mrCancel);
}
