/*
 * Edits a real number as text, rewriting the whole text after each accepted key. Typed and pasted
 * characters both go through InsereCaractere, which refuses or places each one and then has
 * FormataExibicao regroup the integer part and raise the exponent. Such rewrites make Qt emit
 * textChanged, so mudando_ is set around them and onChange_ is called by hand once the text has
 * settled. No number is stored: ValorReal reads it from the text each time. The full formatting by
 * the options waits until focus leaves.
 */
#include "base/ui/EditReal.h"

#include "platform/processos/AreaDeTransferencia.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

const QString tEditReal::Marcador = QStringLiteral("\u00D710");

namespace {
// Takes ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

tEditReal::tEditReal(QWidget* parent) : QTextEdit(parent) {
    CSeparadormilhares = SeparadorMilhar();
    CSeparadorDecimal = SeparadorDecimal();
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    setFont(f);
    document()->setDefaultFont(f);
    resize(121, 25);
    // Only changes made while mudando_ is false reach the handler from here; the internal rewrites
    // notify by themselves or stay silent.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!mudando_ && onChange_) onChange_(this);
    });
}

// The two separators must differ, or the text could not be read back. To swap '.' and ',' one of
// them has to be given a third character first. The text already shown is not rewritten.
bool tEditReal::DefineSeparadorDecimal(QChar c) {
    if (c == CSeparadormilhares) return false;
    CSeparadorDecimal = c;
    return true;
}

bool tEditReal::DefineSeparadorMilhares(QChar c) {
    if (c == CSeparadorDecimal) return false;
    CSeparadormilhares = c;
    return true;
}

void tEditReal::poeCursor(int p) {
    QTextCursor c = textCursor();
    // Callers pass positions worked out on an earlier text, so they are held within the present
    // one.
    c.setPosition(std::clamp(p, 0, int(toPlainText().size())));
    setTextCursor(c);
}

// setPlainText sends the caret to the start and clears the undo history, hence the caret given by
// the caller. The flag goes back to its former value, not to false, because this also runs inside
// a paste or a key press that has already set it.
void tEditReal::trocaTexto(const QString& t, int c) {
    const bool antes = mudando_;
    mudando_ = true;
    setPlainText(t);
    mudando_ = antes;
    poeCursor(c);
}

void tEditReal::DefineTexto(const QString& t) {
    // With mudando_ false, the handler runs during this call and sees the text before it is
    // regrouped; the formatting that follows notifies nothing.
    setPlainText(t);
    FormataExibicao();
}

long double tEditReal::Mantissa() const {
    const QString t = toPlainText();
    const qsizetype m = t.indexOf(Marcador);
    QString mant = m < 0 ? t : t.left(m);
    mant.remove(SeparadorMilhar());
    return TextoParaReal(mant);
}

int tEditReal::Expoente() const {
    const QString t = toPlainText();
    const qsizetype m = t.indexOf(Marcador);
    if (m < 0) return 0;
    const QString e = t.mid(m + Marcador.size());
    bool ok = false;
    const int v = e.toInt(&ok);
    // An exponent that is still empty or a lone sign counts as 0, so a half-typed "2×10" is worth
    // 2, not 20, while "2×103" is worth 2000.
    return ok ? v : 0;
}

long double tEditReal::ValorReal() const { return Mantissa() * std::pow(10.0L, Expoente()); }

void tEditReal::AtribuiValorReal(long double Valor) {
    // An equal value leaves the text, the caret and the handler alone.
    if (Valor == ValorReal()) return;
    setPlainText(RealParaTexto(op_UsarSeparadordeMilhar, digitosDecimais_, Valor));
    FormataExibicao();
}

// Changes the sign of the exponent when the caret is past the marker's start, else that of the
// mantissa. In "2×103" with the caret at the end, '-' gives "2×10-3". A '+' only takes a minus
// away and is never written itself.
void tEditReal::AlternaSinal(QChar Sinal) {
    QString t = toPlainText();
    int c = cursor();
    const qsizetype m = t.indexOf(Marcador);
    qsizetype inicio = 0; // where the sign of the part being changed stands
    if (m >= 0 && c > m) inicio = m + Marcador.size();
    const bool temMenos = inicio < t.size() && t[inicio] == QLatin1Char('-');
    if (Sinal == QLatin1Char('+') && temMenos) {
        t.remove(inicio, 1);
        if (c > inicio) --c;
    } else if (Sinal == QLatin1Char('-') && !temMenos) {
        t.insert(inicio, QLatin1Char('-'));
        if (c >= inicio) ++c;
    }
    trocaTexto(t, c);
}

void tEditReal::InsereNoCursor(QChar ch) {
    QString t = toPlainText();
    int c = cursor();
    // At the end of the text there is nothing to overwrite, so the character is added in either
    // mode.
    if (InsertMode || c >= t.size()) {
        t.insert(c, ch);
    } else {
        int alvo = c;
        // Overwriting passes over a thousands separator to the digit after it: with '.' as that
        // separator, a 9 typed at position 1 of "1.234" gives "1.934".
        if (t[alvo] == CSeparadormilhares && alvo + 1 < t.size()) ++alvo;
        t[alvo] = ch;
        c = alvo;
    }
    trocaTexto(t, c + 1);
}

bool tEditReal::InsereCaractere(QChar Tecla) {
    static const QString exponenciais = QStringLiteral("*EXex\u00D7");
    const bool aceita = exponenciais.contains(Tecla) || Tecla == QLatin1Char('+') || Tecla == QLatin1Char('-') ||
                        ehDigito(Tecla) || Tecla == CSeparadormilhares || Tecla == CSeparadorDecimal ||
                        Tecla == QLatin1Char(',') || Tecla == QLatin1Char('.');
    if (!aceita) return false;
    // The selection goes first, so the tests below see the text and the caret that the character
    // will really meet.
    QTextCursor sel = textCursor();
    if (sel.hasSelection()) {
        sel.removeSelectedText();
        setTextCursor(sel);
    }
    QString t = toPlainText();
    const int c = cursor();
    const qsizetype m = t.indexOf(Marcador);
    if (exponenciais.contains(Tecla)) {
        const qsizetype d = t.indexOf(CSeparadorDecimal);
        // What stands right of the caret becomes the exponent, which must be whole: "12,5" with
        // the caret after the 1 is refused, while "123" there becomes "1×1023". A mantissa must
        // exist, and only one marker may.
        if (t.isEmpty() || t == QStringLiteral("-") || m >= 0 || (d >= 0 && d >= c)) return false;
        t.insert(c, Marcador);
        trocaTexto(t, c + int(Marcador.size()));
    } else if (Tecla == QLatin1Char('+') || Tecla == QLatin1Char('-')) {
        AlternaSinal(Tecla);
    } else if (Tecla == QLatin1Char(',') || Tecla == QLatin1Char('.') || Tecla == CSeparadorDecimal) {
        // Both ',' and '.' type the decimal separator, even when one of them separates thousands.
        // A number takes one, and only before the marker.
        if (t.contains(CSeparadorDecimal) || (m >= 0 && c >= m)) return false;
        t.insert(c, CSeparadorDecimal);
        trocaTexto(t, c + 1);
    } else {
        if (m >= 0 && c > m) {
            bool ok = false;
            const int e = t.mid(m + Marcador.size()).toInt(&ok);
            if (ok && std::abs(e) > 100) return false;
        }
        InsereNoCursor(Tecla);
    }
    FormataExibicao();
    return true;
}

// Rebuilds the text and its character formats from what is shown, keeping the caret beside the
// same digits. It never calls onChange_; callers do that.
void tEditReal::FormataExibicao() {
    const bool antes = mudando_;
    mudando_ = true;
    QString t = toPlainText();
    int c = cursor();
    const qsizetype m0 = t.indexOf(Marcador);
    // A × without its 10 is no marker. The loop runs from the end so that removals do not shift
    // the positions still to be visited.
    if (m0 < 0 && t.contains(QChar(0xD7))) {
        for (qsizetype i = t.size() - 1; i >= 0; --i)
            if (t[i] == QChar(0xD7)) {
                t.remove(i, 1);
                if (c > i) --c;
            }
    }
    // Thousands separators of the integer part, rebuilt.
    const qsizetype m = t.indexOf(Marcador);
    qsizetype fimInteiro = t.indexOf(CSeparadorDecimal);
    // The integer part ends at the decimal separator, else at the marker, else at the end of the
    // text; decimals and exponent are never grouped.
    if (fimInteiro < 0 || (m >= 0 && fimInteiro > m)) fimInteiro = m >= 0 ? m : t.size();
    QString inteiro;
    for (qsizetype i = 0; i < fimInteiro; ++i) {
        if (t[i] == CSeparadormilhares) {
            if (i < c) --c;
            continue;
        }
        inteiro += t[i];
    }
    const QString resto = t.mid(fimInteiro);
    if (op_UsarSeparadordeMilhar) {
        const int s = (!inteiro.isEmpty() && inteiro[0] == QLatin1Char('-')) ? 1 : 0;
        // Groups from the right: "1234567" gets separators at 4 and then at 1, giving "1.234.567",
        // and a caret at the end moves from 7 to 9. Stopping above s keeps "-123" from becoming
        // "-.123".
        for (qsizetype p = inteiro.size() - 3; p > s; p -= 3) {
            inteiro.insert(p, CSeparadormilhares);
            if (p < c) ++c;
        }
    }
    t = inteiro + resto;
    setPlainText(t);
    // Formats: the whole text at the control's size; the exponent smaller and raised.
    QTextCursor todo(document());
    todo.select(QTextCursor::Document);
    QTextCharFormat normal;
    normal.setFontPointSize(font().pointSizeF());
    normal.setVerticalAlignment(QTextCharFormat::AlignNormal);
    // The whole text is reset before the exponent is styled, so digits that have left the exponent
    // do not stay small and raised.
    todo.mergeCharFormat(normal);
    const qsizetype marca = t.indexOf(Marcador);
    if (marca >= 0 && marca + Marcador.size() < t.size()) {
        QTextCursor exp(document());
        exp.setPosition(int(marca + Marcador.size()));
        exp.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        QTextCharFormat elevado;
        // At the initial 10 points the exponent is drawn at 7.
        elevado.setFontPointSize(std::round(font().pointSizeF() * 0.7));
        elevado.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        exp.mergeCharFormat(elevado);
    }
    poeCursor(c);
    mudando_ = antes;
}

void tEditReal::CopiaValor() {
    QTextCursor c = textCursor();
    const QString texto = c.hasSelection() ? c.selectedText() : toPlainText();
    QString simples = texto;
    simples.replace(Marcador, QStringLiteral("E"), Qt::CaseInsensitive);
    // The plain form is one that other programs can read as a number: "1.234×105" is copied as
    // "1234E5". The HTML form keeps the text as shown.
    simples.remove(CSeparadormilhares);
    QByteArray bytesSimples = simples.toUtf8();
    bytesSimples.append('\0');
    ColocaNaAreaDeTransferencia(
        {{QStringLiteral("text/plain"), bytesSimples}, {QStringLiteral("text/html"), texto.toHtmlEscaped().toUtf8()}});
}

void tEditReal::ColaValor() {
    QString t = QApplication::clipboard()->text();
    const int zero = int(t.indexOf(QChar(0)));
    // CopiaValor ends its plain text with a null character, which must not reach the loop below.
    if (zero >= 0) t.truncate(zero);
    // Separators have to go before the loop, since InsereCaractere would take a '.' or ',' for the
    // decimal separator.
    t.remove(CSeparadormilhares);
    t.replace(Marcador, QStringLiteral("E"), Qt::CaseInsensitive);
    const bool antes = mudando_;
    mudando_ = true;
    // Characters are entered as if typed, so refused ones such as letters and spaces drop out, and
    // "1E-5" becomes "1×10-5". The handler is called once, after the last.
    for (QChar ch : t) InsereCaractere(ch);
    mudando_ = antes;
    FormataExibicao();
    if (onChange_) onChange_(this);
}

void tEditReal::insertFromMimeData(const QMimeData*) { ColaValor(); }

void tEditReal::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (isReadOnly()) {
        e->accept();
        return;
    }
    QTextCursor tc = textCursor();
    const QString t = toPlainText();
    switch (k) {
    case Qt::Key_Backspace: {
        const int c = tc.position();
        // Removing a separator would be undone by the regrouping, so Backspace only steps over it;
        // the next one deletes the digit before it.
        if (!tc.hasSelection() && c > 0 && t[c - 1] == CSeparadormilhares) {
            poeCursor(c - 1);
        } else if (tc.hasSelection()) {
            tc.removeSelectedText();
            setTextCursor(tc);
        } else if (c > 0) {
            QString n = t;
            n.remove(c - 1, 1);
            trocaTexto(n, c - 1);
        }
        FormataExibicao();
        if (onChange_) onChange_(this);
        return;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    // Enter moves the focus as Tab does; Shift reverses the direction, and Shift+Tab arrives as
    // Key_Backtab.
    case Qt::Key_Enter: focusNextPrevChild(!(mods & Qt::ShiftModifier) && k != Qt::Key_Backtab); return;
    case Qt::Key_Insert:
        if (mods & Qt::ControlModifier)
            CopiaValor();
        else if (mods & Qt::ShiftModifier)
            ColaValor();
        else
            InsertMode = !InsertMode;
        return;
    case Qt::Key_Delete: {
        if (mods & Qt::ControlModifier) {
            CopiaValor();
            return;
        }
        const int c = tc.position();
        if (c >= t.size() && !tc.hasSelection()) return;
        if (!tc.hasSelection() && t[c] == CSeparadormilhares) {
            poeCursor(c + 1);
        } else if (tc.hasSelection()) {
            tc.removeSelectedText();
            setTextCursor(tc);
        } else {
            QString n = t;
            n.remove(c, 1);
            trocaTexto(n, c);
        }
        FormataExibicao();
        if (onChange_) onChange_(this);
        return;
    }
    default: break;
    }
    const QString texto = e->text();
    // Ctrl+C and Ctrl+V carry control characters or no text, so the shortcuts are recognised here,
    // ahead of Qt's own handling.
    if (texto.isEmpty() || texto[0].unicode() < 32) {
        if (e->matches(QKeySequence::Copy)) {
            CopiaValor();
            return;
        }
        if (e->matches(QKeySequence::Paste)) {
            ColaValor();
            return;
        }
        QTextEdit::keyPressEvent(e); // navigation
        return;
    }
    QChar tecla = texto[0];
    // The handler gets the character by reference: it may replace it, or set it to null to swallow
    // the key.
    if (onKeyPress_) onKeyPress_(this, tecla);
    if (tecla.isNull()) return;
    // Holds back the notifications of the steps inside, so an accepted key gives a single one,
    // with the text already formatted.
    mudando_ = true;
    const bool aceita = InsereCaractere(tecla);
    mudando_ = false;
    if (aceita && onChange_) onChange_(this);
    e->accept();
}

void tEditReal::focusInEvent(QFocusEvent* e) {
    QTextEdit::focusInEvent(e);
    if (onEnter_) onEnter_(this);
}

void tEditReal::focusOutEvent(QFocusEvent* e) {
    QTextEdit::focusOutEvent(e);
    QTextCursor c = textCursor();
    c.clearSelection();
    setTextCursor(c);
    QString resultado;
    // Here the digit limits, rounding and notation options are applied to the typed text. The
    // result replaces it without calling onChange_, so a handler that needs the final text must
    // use onExit_, which runs last.
    FormataTextoReal(toPlainText(), digitosMantissa_, digitosDecimais_, CSeparadormilhares, op_UsarSeparadordeMilhar,
                     CSeparadorDecimal, op_LimitarDecimais, op_ModoCientifico, op_ExpoenteDeEngenharia,
                     op_RemoveZerosDecimais_A_Direita, op_Completardecimais, resultado);
    const bool antes = mudando_;
    mudando_ = true;
    setPlainText(resultado);
    mudando_ = antes;
    FormataExibicao();
    if (onExit_) onExit_(this);
}
