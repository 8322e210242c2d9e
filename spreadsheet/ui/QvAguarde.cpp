/*
 * Runs one shared, reusable wait window that shows a message without blocking the caller. A
 * request fills the fields into the rich text, lays out picture and text for the requested size,
 * shows the window and processes pending events once. Closing only hides the window, so the next
 * message reuses the same controls. Both showing and closing can run other event handlers before
 * they return.
 */
#include "spreadsheet/ui/QvAguarde.h"

#include "platform/richtext/ui/EditorRico.h"
#include "platform/texto/Windows1252.h"

#include <algorithm>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>

TFAguarde::TFAguarde(QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("   Orvan Vivo "));
    ImagemMensagem = new QLabel(this);
    ImagemMensagem->setAttribute(Qt::WA_TranslucentBackground);
    RichMessage = new EditorRico(this);
    RichMessage->setReadOnly(true);
    RichMessage->setFrameShape(QFrame::NoFrame);
    RichMessage->setLineWrapMode(QTextEdit::WidgetWidth);
    LblAguarde = new QLabel(QStringLiteral("Por favor, aguarde."), this);
    LblProcessando = new QLabel(QStringLiteral("Processando os melhores modelos do Orvan32 "), this);
    BarraProgresso = new QProgressBar(this);
}

TFAguarde* FAguarde() {
    static TFAguarde* f = nullptr;
    // Created without a parent, so no other window deletes it; a QApplication must already exist
    // at the first call.
    if (!f) f = new TFAguarde;
    return f;
}

QString PreencheCamposAguarde(const QString& Texto, const QStringList& Campos) {
    static const QString marca = QStringLiteral("[xx_CAMPO_xx]");
    QString r = Texto;
    int de = 0;
    for (const QString& campo : Campos) {
        int i = r.indexOf(marca, de, Qt::CaseInsensitive);
        // Surplus fields are dropped, and surplus marks stay in the text.
        if (i < 0) break;
        QString valor = campo;
        // Doubling keeps a path such as C:\temp from being read as an RTF control word.
        valor.replace(u'\\', QStringLiteral("\\\\"));
        r.replace(i, marca.size(), valor);
        // The next search starts after the value, so a field holding the mark stays as it is.
        de = i + valor.size();
    }
    return r;
}

void MostraAguardeComMensagem(const QString& TextoRico, const QStringList& Campos, int Altura, int Largura,
                              const QPixmap& Figura) {
    FAguarde()->MostraMensagem(TextoRico, Campos, Altura, Largura, Figura);
}

void TFAguarde::MostraMensagem(const QString& TextoRico, const QStringList& Campos, int Altura, int Largura,
                               const QPixmap& Figura) {
    setFixedSize(Largura, Altura);
    // Child widgets appear together with their parent unless hidden explicitly, so these are
    // hidden before show().
    LblAguarde->hide();
    LblProcessando->hide();
    BarraProgresso->hide();
    setResult(0);
    ImagemMensagem->setPixmap(Figura);
    ImagemMensagem->setGeometry(6, 6, Figura.width(), Figura.height());
    // Margins of 6 surround the picture: with a width of 100 the text starts at 112, and in a
    // window 400 wide it gets 282. The lower bound of 0 covers windows smaller than the picture.
    int esquerda = 6 + Figura.width() + 6;
    RichMessage->setGeometry(esquerda, 6, std::max(0, Largura - esquerda - 6), std::max(0, Altura - 12));
    QString texto = PreencheCamposAguarde(TextoRico, Campos);
    // Text that fails to load as RTF is still displayed, as plain text.
    if (!RichMessage->carregaRtf(ParaWindows1252(texto))) RichMessage->setPlainText(texto);
    show();
    QApplication::processEvents();
}

void FechaAguarde() {
    TFAguarde* f = FAguarde();
    // If no message was ever shown, the call above creates the window hidden and this returns at
    // once.
    if (!f->isVisible()) return;
    f->hide();
    QApplication::processEvents();
}
