#include "base/ui/Edits.h"

#include "base/core/LeituraDeNumeros.h"
#include "base/core/Servicos.h"
#include "base/core/Troca.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The character a key types, as the key-press handlers of the edits see it; a null character for keys that
// type nothing (arrows, Delete, Home, function keys...).
QChar caractereDaTecla(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Backspace: return QLatin1Char('\b');
    case Qt::Key_Return:
    case Qt::Key_Enter: return QLatin1Char('\r');
    case Qt::Key_Escape: return QChar(0x1B);
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QChar();
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty() || t[0] == QChar(0x7F)) return QChar();
    return t[0];
}

bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool ehSinal(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

// Thousands separators every three digits from the end of an integer part (a leading sign not counted), at
// most Maximo of them; Cursor moves right for each one put at or before it.
QString poePontos(const QString& inteiro, int maximo, int& cursor, int deslocamento) {
    QString r = inteiro;
    const int s = (!r.isEmpty() && ehSinal(r[0])) ? 1 : 0;
    int postos = 0;
    for (qsizetype fim = r.size() - 3; fim > s && postos < maximo; fim -= 3, ++postos) {
        r.insert(fim, SeparadorMilhar());
        if (deslocamento + fim <= cursor) ++cursor;
    }
    return r;
}

// Removes thousands separators; Cursor moves left for each one removed before it.
QString tiraPontos(const QString& texto, int& cursor, int deslocamento) {
    QString r;
    const int c0 = cursor;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == SeparadorMilhar()) {
            if (deslocamento + i < c0) --cursor;
            continue;
        }
        r += texto[i];
    }
    return r;
}

// The last point of a real edit's mantissa (before the power of ten's marker), or -1.
qsizetype ultimoPontoDaMantissa(const QString& texto, const QString& marcador) {
    const qsizetype marca = texto.indexOf(marcador);
    return texto.left(marca >= 0 ? marca : texto.size()).lastIndexOf(QLatin1Char('.'));
}

} // namespace

// ---------------------------------------------------------------- TEditBase

TEditBase::TEditBase(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TEditBase::aoMudar);
}

bool TEditBase::PodeReceberFoco() const { return isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus; }

void TEditBase::aoMudar() {
    if (reformatando_) return;
    if (parentWidget()) Mudou();
    if (onChange_) onChange_(this);
}

void TEditBase::Reformata(const QString& Texto) {
    const auto reformatando = Troca(reformatando_, true);
    setText(Texto);
}

bool TEditBase::Recusa() {
    Servicos().Bipe();
    return false;
}

void TEditBase::Digita(QChar c) {
    if (!hasSelectedText() && text().size() >= limite_) {
        Recusa();
        return;
    }
    insert(QString(c));
}

void TEditBase::keyPressEvent(QKeyEvent* e) {
    int tecla = e->key();
    if (onKeyDown_) {
        onKeyDown_(this, tecla, e->modifiers());
        if (tecla == 0) return;
    }
    // Selecting the whole text is no typing: the typed edits would refuse its control character, and the next
    // digits would then be added to the old value instead of replacing it.
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const auto teclando = Troca(teclando_, true);
    if (KeyDown(e)) return;
    QChar c = caractereDaTecla(e);
    if (c.isNull()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!KeyPress(c)) {
        // Enter and Esc still reach the dialog (its default and cancel buttons); other refused keys end here.
        if (c == QLatin1Char('\r') || c == QChar(0x1B))
            e->ignore();
        else
            e->accept();
        return;
    }
    if (c == QLatin1Char('\b')) {
        backspace();
    } else if (c.unicode() < 32) {
        QLineEdit::keyPressEvent(e);
    } else {
        Digita(c);
    }
}

void TEditBase::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    Entrou();
    if (onEnter_) onEnter_(this);
}

void TEditBase::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    Saiu();
    if (onExit_) onExit_(this);
}

// ---------------------------------------------------------------- TEditTexto

TEditTexto::TEditTexto(QWidget* parent) : TEditBase(parent) {}

bool TEditTexto::KeyPress(QChar& c) {
    pressionouEnter_ = false;
    if (c == QLatin1Char('\r')) {
        pressionouEnter_ = true;
        return false;
    }
    if (c == QChar(0x1B)) return false;
    return true;
}

// ---------------------------------------------------------------- TEditInteiro

TEditInteiro::TEditInteiro(QWidget* parent) : TEditBase(parent) {
    DefineLimiteDeCaracteres(9);
    Reformata(QStringLiteral("0"));
}

int TEditInteiro::Valor() const { return TextoParaInteiro(text()); }

void TEditInteiro::DefineValor(int v) {
    // An empty edit reads as 0 but shows no value: a 0 written into it is shown like any other value. An equal
    // value leaves the text alone, so that writing back what is being typed does not disturb the typing.
    if (v != Valor() || text().trimmed().isEmpty()) setText(InteiroParaTexto(v, pontosDeMilhar_));
}

// Left, the edit shows the number it holds as it writes numbers ("03" becomes "3"), as the real edit does; what is
// no number is left as typed, for its reader to refuse.
void TEditInteiro::Saiu() {
    qint64 v = 0;
    if (!LeTextoParaInteiro(text(), v)) return;
    const QString forma = InteiroParaTexto(int(v), pontosDeMilhar_);
    if (forma == text()) return;
    Reformata(forma);
}

void TEditInteiro::DefinePontosDeMilhar(bool p) {
    if (p == pontosDeMilhar_) return;
    pontosDeMilhar_ = p;
    FormataMilhar();
    DefineLimiteDeCaracteres(p ? 11 : 9);
}

bool TEditInteiro::KeyPress(QChar& c) {
    pressionouEnter_ = false;
    if (c == QLatin1Char('\b') || ehDigito(c)) return true;
    if (c == QLatin1Char('\r')) {
        pressionouEnter_ = true;
        return false;
    }
    if (ehSinal(c)) {
        // Only at the start: the caret there, or a selection that begins there.
        const bool noInicio = hasSelectedText() ? selectionStart() == 0 : cursorPosition() == 0;
        if (!noInicio) return Recusa();
        const QString t = text();
        if (!t.isEmpty() && ehSinal(t[0])) setSelection(0, 1); // the new sign replaces the old one
        return true;
    }
    return c.unicode() < 32 ? false : Recusa();
}

void TEditInteiro::FormataMilhar() {
    if (Reformatando()) return;
    const bool foco = PodeReceberFoco();
    int cursor = foco ? cursorPosition() : 1;
    QString t = tiraPontos(text().left(30), cursor, 0);
    if (pontosDeMilhar_) {
        const int s = (!t.isEmpty() && ehSinal(t[0])) ? 1 : 0;
        for (int limite : {3, 7, 11}) {
            if (t.size() > s + limite) {
                const qsizetype pos = t.size() - limite;
                t.insert(pos, SeparadorMilhar());
                if (pos <= cursor) ++cursor;
            }
        }
    }
    if (t == text()) return;
    Reformata(t);
    if (foco) {
        setFocus();
        setCursorPosition(cursor);
    }
}

// ---------------------------------------------------------------- tEdit_Real

const QString tEdit_Real::Marcador = QStringLiteral("###");

tEdit_Real::tEdit_Real(QWidget* parent) : TEditBase(parent) {
    ajustaLimite();
    Reformata(RealParaTexto(false, casasDecimais_, 0));
}

long double tEdit_Real::Valor() const {
    long double v = 0;
    return LeValor(v) ? v : 0;
}

bool tEdit_Real::LeValor(long double& Valor) const {
    long double v = 0;
    if (!LeNumeroDigitado(text(), v)) return false;
    // A power of ten scales the decimals the edit shows: only a plain number is rounded to them.
    Valor = text().contains(Marcador) ? v : ArredondaParaCasas(v, casasDecimais_);
    return true;
}

void tEdit_Real::DefineValor(long double v) {
    // As the integer edit: a value written into an empty edit is shown, 0 included.
    if (v != Valor() || text().trimmed().isEmpty()) setText(TextoDoValor(v));
}

QString tEdit_Real::TextoDoValor(long double v) const {
    QString t = RealParaTexto(pontosDeMilhar_, casasDecimais_, v);
    const qsizetype separador = t.indexOf(SeparadorDecimal());
    if (separador < 0) return t;
    for (qsizetype i = separador + 1; i < t.size(); ++i)
        if (!t[i].isDigit()) return t; // a general or exponent form keeps its digits
    const qsizetype minimo = separador + 1 + CasasMostradas();
    qsizetype fim = t.size();
    while (fim > minimo && t[fim - 1] == u'0') --fim;
    if (fim == separador + 1) fim = separador;
    return t.left(fim);
}

void tEdit_Real::DefinePontosDeMilhar(bool p) {
    if (p == pontosDeMilhar_) return;
    pontosDeMilhar_ = p;
    FormataReal();
    ajustaLimite();
}

void tEdit_Real::DefineCasasDecimais(int c) {
    c = std::clamp(c, 0, 10);
    if (c != casasDecimais_) {
        casasDecimais_ = c;
        // A value shown with more decimals than the edit now has is written again with them, rounded
        // ("0,0000000000" given none reads "0", never "0,"); one with fewer keeps its text, as it was stored. While
        // the user types, the text stays as typed: the digits beyond the decimals are rounded when the value is read.
        long double v = 0;
        const QString t = text();
        const qsizetype separador = t.indexOf(SeparadorDecimal());
        const bool decimaisDemais = separador >= 0 && t.size() - separador - 1 > c;
        if (decimaisDemais && !hasFocus() && !t.contains(Marcador) && LeValor(v))
            Reformata(TextoDoValor(v));
        else
            FormataReal();
    }
    ajustaLimite();
}

bool tEdit_Real::KeyPress(QChar& c) {
    static const QString comSelecao = QStringLiteral("*,.0123456789EXex");
    static const QString exponenciais = QStringLiteral("*EXex");
    QString t = text();
    int cursor = cursorPosition();
    if (comSelecao.contains(c) && hasSelectedText()) {
        const int inicio = selectionStart();
        const int fim = inicio + int(selectedText().size());
        if (const qsizetype ponto = ultimoPontoDaMantissa(t, Marcador); ponto >= inicio && ponto < fim)
            pontoPendente_ = false;
        t.remove(inicio, fim - inicio);
        setText(t);
        cursor = inicio;
        setCursorPosition(cursor);
        t = text();
        cursor = std::min<int>(cursor, int(t.size()));
    }
    const QChar decimal = SeparadorDecimal();
    const qsizetype marca = t.indexOf(Marcador);
    const qsizetype fimMantissa = marca >= 0 ? marca : t.size();
    if (exponenciais.contains(c)) {
        if (!notacaoCientifica_) return Recusa();
        if (marca < 0) {
            if (t.isEmpty())
                t = QStringLiteral("1");
            else if (t.endsWith(decimal) || t.endsWith(QLatin1Char('.')))
                t.chop(1);
            pontoPendente_ = false;
            t += Marcador;
            setText(t);
            setCursorPosition(int(text().size()));
        }
        update();
        return false;
    }
    if (ehSinal(c)) {
        if (t.isEmpty()) {
            setText(QString(c));
        } else if (marca < 0 || cursor < marca) {
            if (ehSinal(t[0])) {
                t[0] = c;
                setText(t);
                setCursorPosition(cursor);
            } else {
                setText(c + t);
                setCursorPosition(cursor + 1);
            }
        } else {
            const qsizetype pos = marca + Marcador.size();
            if (pos < t.size() && ehSinal(t[pos])) {
                t[pos] = c;
                setText(t);
                setCursorPosition(cursor);
            } else {
                t.insert(pos, c);
                setText(t);
                setCursorPosition(cursor + 1);
            }
        }
        update();
        return false;
    }
    if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
        if (t.contains(decimal) || (marca >= 0 && cursor >= marca)) return Recusa();
        const int inicio = (!t.isEmpty() && ehSinal(t[0])) ? 1 : 0;
        const QString antes = t.mid(inicio, std::max(0, cursor - inicio));
        const bool noFim = cursor >= fimMantissa;
        if (pontoPendente_) {
            // The point typed before is a thousands point only with three digits after it, and then a further
            // point or the comma follows; any other separator would be a second decimal one.
            const qsizetype ponto = antes.lastIndexOf(QLatin1Char('.'));
            if (!noFim || ponto < 0 || antes.size() - ponto - 1 != 3) return Recusa();
            if (c == QLatin1Char(',')) {
                c = decimal;
                pontoPendente_ = false;
            }
            update();
            return true;
        }
        // A point where a thousands point can stand is kept as typed, as the program writes "1.234,56"; where none
        // can ("0.25", "12345.6"), it is the decimal comma at once. Without a point typed before, the digits typed
        // so far decide, not the points the edit put among them ("1234." is no thousands form, shown "1.234.").
        const QString digitos = QString(antes).remove(QLatin1Char('.'));
        if (c == QLatin1Char('.') && noFim && InteiroComPontosDeMilhar(digitos + QStringLiteral(".000"))) {
            pontoPendente_ = true;
            update();
            return true;
        }
        c = decimal;
        update();
        return true;
    }
    if (ehDigito(c)) {
        if (marca >= 0 && cursor > marca) {
            const qsizetype inicioExp = marca + Marcador.size();
            if (cursor < inicioExp) setCursorPosition(int(inicioExp));
            int digitos = 0;
            for (qsizetype i = inicioExp; i < t.size(); ++i)
                if (ehDigito(t[i])) ++digitos;
            if (digitos >= 3) return Recusa();
        } else {
            const qsizetype ponto = t.left(fimMantissa).lastIndexOf(QLatin1Char('.'));
            if (pontoPendente_ && cursor >= fimMantissa && ponto >= 0 && fimMantissa - ponto - 1 >= 3) {
                // A fourth digit after the point typed: no thousands point has that, so it was the decimal comma.
                t[ponto] = decimal;
                pontoPendente_ = false;
                setText(t);
                const qsizetype novaMarca = text().indexOf(Marcador);
                setCursorPosition(int(novaMarca >= 0 ? novaMarca : text().size()));
            }
            if (cursor == 0 && !t.isEmpty() && ehSinal(t[0])) setCursorPosition(1);
        }
        update();
        return true;
    }
    return c.unicode() < 32 ? false : Recusa();
}

bool tEdit_Real::KeyDown(QKeyEvent* e) {
    const int tecla = e->key();
    if (tecla == Qt::Key_Home || tecla == Qt::Key_End || tecla == Qt::Key_Left || tecla == Qt::Key_Right) {
        update();
        return false;
    }
    if (tecla != Qt::Key_Delete && tecla != Qt::Key_Backspace) return false;
    if (isReadOnly()) return true;
    QString t = text();
    const qsizetype marca = t.indexOf(Marcador);
    const qsizetype fimMarca = marca + Marcador.size();
    const qsizetype ponto = ultimoPontoDaMantissa(t, Marcador);
    if (hasSelectedText()) {
        qsizetype inicio = selectionStart();
        qsizetype fim = inicio + selectedText().size();
        // Never leave part of the marker: a selection that cuts into it takes all of it.
        if (marca >= 0 && inicio < fimMarca && fim > marca) {
            inicio = std::min(inicio, marca);
            fim = std::max(fim, fimMarca);
        }
        if (ponto >= inicio && ponto < fim) pontoPendente_ = false;
        t.remove(inicio, fim - inicio);
        setText(t);
        setCursorPosition(int(inicio));
        update();
        return true;
    }
    const int cursor = cursorPosition();
    const qsizetype alvo = tecla == Qt::Key_Backspace ? cursor - 1 : cursor;
    if (alvo < 0 || alvo >= t.size()) return true;
    if (marca >= 0 && alvo >= marca && alvo < fimMarca) {
        t.remove(marca, Marcador.size());
        setText(t);
        setCursorPosition(int(marca));
    } else {
        if (alvo == ponto) pontoPendente_ = false;
        t.remove(alvo, 1);
        setText(t);
        setCursorPosition(int(alvo));
    }
    update();
    return true;
}

void tEdit_Real::FormataReal() {
    if (Reformatando()) return;
    QString t = text();
    const QChar decimal = SeparadorDecimal();
    const qsizetype marca = t.indexOf(Marcador);
    const qsizetype fimMantissa = marca >= 0 ? marca : t.size();
    const int sinal = (!t.isEmpty() && ehSinal(t[0])) ? 1 : 0;
    if (!Teclando()) {
        // A text set or pasted whole is read by the rule at once: a point that is no thousands point is the
        // decimal comma, so that the points can be put back every three digits without changing the number.
        pontoPendente_ = false;
        const QString mantissa = t.left(fimMantissa);
        long double v = 0;
        if (!mantissa.contains(decimal) && mantissa.contains(QLatin1Char('.')) &&
            !InteiroComPontosDeMilhar(mantissa.mid(sinal)) && LeNumeroDigitado(mantissa, v))
            t[mantissa.lastIndexOf(QLatin1Char('.'))] = decimal;
    }
    qsizetype d = t.indexOf(decimal);
    if (marca >= 0 && d > marca) d = -1;
    qsizetype fimInteiro = d >= 0 ? d : fimMantissa;
    // A point typed that may still be the decimal one stays where it is, with the digits after it.
    QString resto;
    if (pontoPendente_ && d < 0) {
        const qsizetype ponto = t.left(fimMantissa).lastIndexOf(QLatin1Char('.'));
        if (ponto >= sinal) {
            resto = t.mid(ponto, fimMantissa - ponto);
            fimInteiro = ponto;
        }
    }
    const bool foco = PodeReceberFoco() && (!parentWidget() || parentWidget()->isEnabled());
    int cursor = cursorPosition();
    QString inteiro = t.left(fimInteiro);
    // While keys are typed the points before the one pending are the edit's own (or thousands points typed and
    // confirmed); a text set whole has its points moved only where they are thousands points.
    const QString semSinal = inteiro.mid(sinal);
    const bool soDeMilhar = !semSinal.contains(QLatin1Char('.')) || InteiroComPontosDeMilhar(semSinal);
    if (Teclando() ? pontosDeMilhar_ : soDeMilhar) {
        inteiro = tiraPontos(inteiro, cursor, 0);
        if (pontosDeMilhar_) {
            // Zeros typed before the digits go: grouped, "0543" would read "0.543", which is no thousands form.
            while (inteiro.size() > sinal + 1 && inteiro[sinal] == u'0' && inteiro[sinal + 1].isDigit()) {
                inteiro.remove(sinal, 1);
                if (cursor > sinal) --cursor;
            }
            inteiro = poePontos(inteiro, 6, cursor, 0);
        }
    }
    const QString decimais = d >= 0 ? t.mid(d, fimMantissa - d) : QString();
    const QString expoente = marca >= 0 ? t.mid(marca, 10) : QString();
    const QString novo = inteiro + resto + decimais + expoente;
    if (novo == text()) return;
    Reformata(novo);
    if (foco) setFocus();
    setCursorPosition(std::clamp(cursor, 0, int(novo.size())));
}

void tEdit_Real::Saiu() {
    pontoPendente_ = false;
    long double v = 0;
    if (text().trimmed().isEmpty()) {
        if (!mantemVazio_) setText(TextoDoValor(0));
    } else if (LeValor(v)) {
        setText(TextoDoValor(v));
    }
    // A text that is no number (a sign alone, a text pasted) stays as it is, for its reader to refuse: it never
    // becomes 0.
}

void tEdit_Real::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (text().contains(Marcador)) DesenhaExpoente();
}

// The marker "###" is shown as "×10" with the exponent raised, drawn over what the line edit painted.
void tEdit_Real::DesenhaExpoente() {
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this);
    area = area.marginsRemoved(textMargins());
    p.fillRect(area, palette().color(QPalette::Base));
    p.setClipRect(area);

    const QString t = text();
    const qsizetype marca = t.indexOf(Marcador);
    const QFontMetrics fm(font());
    const int base = area.bottom() - 1 - (area.height() - fm.height()) / 2 - fm.descent() + 1;
    const int baseExpoente = base - fm.ascent() / 2;
    const int selIni = hasSelectedText() ? selectionStart() : -1;
    const int selFim = hasSelectedText() ? selIni + int(selectedText().size()) : -1;
    int x = area.left() + 1;
    int xCursor = x;
    const int cursor = cursorPosition();
    auto pedaco = [&](const QString& s, bool selecionado, int y) {
        const int w = fm.horizontalAdvance(s);
        if (selecionado) {
            p.fillRect(QRect(x, area.top(), w, area.height()), palette().color(QPalette::Highlight));
            p.setPen(palette().color(QPalette::HighlightedText));
        } else {
            p.setPen(palette().color(QPalette::Text));
        }
        p.drawText(x, y, s);
        x += w;
    };
    for (qsizetype i = 0; i < t.size();) {
        if (i == cursor) xCursor = x;
        const bool sel = i >= selIni && i < selFim;
        if (i == marca) {
            pedaco(QStringLiteral("\u00D710"), sel, base);
            i += Marcador.size();
            if (cursor > marca && cursor <= marca + Marcador.size()) xCursor = x;
            continue;
        }
        pedaco(QString(t[i]), sel, i > marca && marca >= 0 ? baseExpoente : base);
        ++i;
    }
    if (cursor >= t.size()) xCursor = x;
    if (hasFocus() && !hasSelectedText()) {
        p.setPen(palette().color(QPalette::Text));
        p.drawLine(xCursor, area.top() + 2, xCursor, area.bottom() - 2);
    }
}

// ---------------------------------------------------------------- TEditData

TEditData::TEditData(QWidget* parent) : TEditBase(parent) {
    DefineLimiteDeCaracteres(11);
    OpcoesData = tsModoVarData{tmvd_completarZeroEsquerdaDia, tmvd_completarZeroEsquerdaMes, tmvd_MesAbreviado};
}

void TEditData::DefineTipoData(tTipoData t) {
    if (t == tipoData_) return;
    tipoData_ = t;
    DefineLimiteDeCaracteres(t == tdDiaMesAno ? 11 : t == tdDiaMes ? 6 : 8);
    if (OnChange()) OnChange()(this);
}

TDateTime TEditData::Data() const { return TextoParaData(text(), tipoData_); }

void TEditData::DefineData(TDateTime d) {
    if (d != Data()) setText(DataParaTexto(tipoData_, d));
}

bool TEditData::KeyPress(QChar& c) {
    if (c == QLatin1Char('\b') || ehDigito(c) || c.isLetter()) return true;
    if (c == QLatin1Char('-') || c == QLatin1Char('/')) {
        if (tipoData_ == tdDiaMesAno) {
            if (text().count(QLatin1Char('/')) >= 2) return Recusa();
            c = QLatin1Char('/');
            return true;
        }
        return text().contains(QLatin1Char('/')) ? Recusa() : true;
    }
    return c.unicode() < 32 ? false : Recusa();
}

void TEditData::Entrou() {
    if (OnChange()) OnChange()(this);
}

void TEditData::Saiu() {
    // A masked edit holds digits only: the month's name would not fit its mask, and the month would be lost.
    if (!inputMask().isEmpty()) return;
    setText(DataParaTexto(tipoData_, Data()));
}
