// Controls of a record sheet, the panel base and the panel factory.
#include "database_model/ui/Zq_ctrl.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqRotinasBancos.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <stdexcept>

namespace {
// Builds the controls of a record sheet and turns them into text blocks and back. Controls sit
// directly in a panel and report edits and focus through it to the owner, which also supplies the
// fonts, the margins and the table that names the fields. A panel writes its own data, title,
// underline, frame and type-specific part in a fixed order, and reading takes the lines by
// position, so a change to a writer needs the same change in its reader. The factory builds panels
// from such blocks, and the area functions collect them again in tab order for fields and blocks.
const char* const propriedadeTag = "Tag";
// Colour and size are kept beside the font as properties, since the palette can't hold a system
// colour's number and FonteDoControle must return the size exactly as it was applied.
const char* const propriedadeCor = "CorDaFonte";
const char* const propriedadeTamanho = "TamanhoDaFonte";

// Writes the five lines in the order in which leFonte consumes them; the keys don't guide the
// reading, so the two must change together.
void escreveFonte(TEscritorDoBloco& b, const QWidget* w) {
    const TFonte f = FonteDoControle(w);
    b.Texto(QStringLiteral("NOME_FONTE"), 2, f.Nome);
    b.Inteiro(QStringLiteral("tamanho_FONTE"), 2, f.Tamanho);
    b.Linha(QStringLiteral("FT_NEGRITO"), 2, BooleanoParaTexto(f.Estilo & fsBold));
    b.Linha(QStringLiteral("FT_ITALICO"), 2, BooleanoParaTexto(f.Estilo & fsItalic));
    // The cast lets a colour with the high byte set go out as a signed number: 0xFF000005 is
    // written as -16777211, and leFonte converts it back to TCor.
    b.Inteiro(QStringLiteral("FT_COR"), 2, int32_t(f.Cor));
}

// Name, size, bold, italic and colour; the other style flags are cleared.
void leFonte(TLeitorDoBloco& b, QWidget* w) {
    TFonte f = FonteDoControle(w);
    f.Nome = b.Valor();
    f.Tamanho = b.Inteiro();
    f.Estilo = 0;
    // Two separate reads, because a read consumes its line: bold comes first, then italic, as
    // written.
    if (b.Booleano()) f.Estilo |= fsBold;
    if (b.Booleano()) f.Estilo |= fsItalic;
    f.Cor = TCor(b.Inteiro());
    AplicaFonteAoControle(w, f);
}

// Every panel is made for an owner, which gives it the program's start-up fonts and margins.
const TContextoDosBancos& contextoDo(IDonoDosPaineis* dono) {
    if (!dono) throw std::logic_error("Painel criado sem dono");
    return dono->ContextoDosBancos();
}

// Controls that take no font from the context can exist without an owner; they then have no table,
// and the helpers below fall back on plain text.
T_DBF* tabelaDo(IDonoDosPaineis* dono) { return dono ? &dono->TabelaDosPaineis() : nullptr; }

QString novoCampo(IDonoDosPaineis* dono, int codigo) {
    T_DBF* t = tabelaDo(dono);
    return t ? t->NovoCampo(codigo) : QString();
}

// Settles the field name when a block is read. With a table the decision is left to
// AdotaNomeGravado, which gets both the present and the recorded name; without one the recorded
// name is cut to 8 characters.
QString adotaNome(IDonoDosPaineis* dono, const QString& atual, const QString& gravado) {
    T_DBF* t = tabelaDo(dono);
    if (!t) return gravado.left(8);
    return AdotaNomeGravado(*t, atual, gravado);
}

// The controls that call this don't pass the event on to their base class, so the panel wouldn't
// hear of a double click on its child. The panel then decides whether anything happens, as editing
// opens in design mode only.
void passaDuploClique(QWidget* controle) {
    if (TPainel* p = PainelDoControle(controle)) p->DuploClique();
}

} // namespace

// An object without the property reads as 0, the same as a null one.
int TagDe(const QObject* objeto) { return objeto ? objeto->property(propriedadeTag).toInt() : 0; }
void DefineTag(QObject* objeto, int tag) { objeto->setProperty(propriedadeTag, tag); }

// Sets the text colour in three palette roles because labels, edits and buttons draw their text
// with different ones. The raw colour is stored as a 64-bit number, so that its high byte survives
// and the file gets back the same value even when the screen shows the palette's own colour.
void AplicaFonteAoControle(QWidget* controle, const TFonte& fonte) {
    controle->setFont(fonte.ParaQFont());
    controle->setProperty(propriedadeCor, qlonglong(fonte.Cor));
    controle->setProperty(propriedadeTamanho, fonte.Tamanho);
    QPalette p = controle->palette();
    // A system colour (high byte set) keeps the palette's text colour; its value is kept for the file.
    const QColor cor = (fonte.Cor & 0xFF000000u) ? QApplication::palette(controle).color(QPalette::WindowText)
                                                 : CorParaQColor(fonte.Cor);
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::ButtonText, cor);
    controle->setPalette(p);
}

// The stored properties win over what Qt's font tells. A control that never went through
// AplicaFonteAoControle gives colour 0 and the size converted from its QFont.
TFonte FonteDoControle(const QWidget* controle) {
    const QVariant cor = controle->property(propriedadeCor);
    TFonte f = TFonte::DeQFont(controle->font(), cor.isValid() ? TCor(cor.toLongLong()) : 0);
    const QVariant tamanho = controle->property(propriedadeTamanho);
    if (tamanho.isValid()) f.Tamanho = tamanho.toInt();
    return f;
}

// Looks at the direct parent only: a control nested deeper, or one without a parent, gives null,
// which the message functions below ignore.
TPainel* PainelDoControle(const QWidget* controle) {
    return controle ? qobject_cast<TPainel*>(controle->parentWidget()) : nullptr;
}

// Tells the owner of something that has happened. Without a panel or an owner it does nothing, so
// controls may call it at any time, even before they sit in a panel.
void EnviaMensagemAoDono(TPainel* painel, int numero) {
    if (!painel || !painel->Dono()) return;
    TMensagemDoPainel m;
    m.Numero = numero;
    m.Forma = TMensagemDoPainel::Aviso;
    m.Painel = painel;
    painel->Dono()->MensagemDoPainel(m);
}

// Same path as above, but in the Entrada form, which is used for focus and for requests such as
// editing.
void EnviaMensagemAoDonoDireto(TPainel* painel, int numero) {
    if (!painel || !painel->Dono()) return;
    TMensagemDoPainel m;
    m.Numero = numero;
    m.Forma = TMensagemDoPainel::Entrada;
    m.Painel = painel;
    painel->Dono()->MensagemDoPainel(m);
}

// ---- TTitulo

TTitulo::TTitulo(IDonoDosPaineis* dono, QWidget* pai) : QLabel(pai), dono_(dono) {
    DefineTag(this, tgTitulo);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    // AjustaTamanho makes the label exactly as large as its text, so a margin or an indent here
    // would cut off part of it.
    setMargin(0);
    setIndent(0);
    AplicaFonteAoControle(this, AplicaTipoFonte(contextoDo(dono).FonteTitulo));
    AjustaTamanho();
}

void TTitulo::DefineTexto(const QString& texto) {
    setText(texto);
    AjustaTamanho();
}

void TTitulo::AjustaTamanho() {
    const QFontMetrics fm(font());
    // A title of several lines is as wide as its widest line and as high as all of them, so that the panel's
    // layout, which follows the title's size, leaves room for every line.
    if (text().contains(QLatin1Char('\n')))
        resize(fm.size(0, text()));
    else
        resize(fm.horizontalAdvance(text()), fm.height());
}

// Serves the subtitle too, which inherits it: the tag alone decides which key opens the block, and
// the rest is the same for both.
void TTitulo::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    const int tag = TagDe(this);
    if (tag == tgTitulo)
        b.Texto(QStringLiteral("TITULO"), 2, text());
    else if (tag == tgSubTitulo)
        b.Texto(QStringLiteral("S_TITULO"), 2, text());
    b.Abre();
    b.Dimensoes(geometry());
    escreveFonte(b, this);
    b.Fecha();
}

void TTitulo::DadosDaListaParaControl(TLeitorDoBloco& b) {
    setText(b.Valor());
    setGeometry(b.Retangulo());
    leFonte(b, this);
    // The recorded position stays, but the recorded width and height give way to the size measured
    // with the font just read, which may be drawn differently on this machine.
    AjustaTamanho();
}

void TTitulo::mouseDoubleClickEvent(QMouseEvent*) { passaDuploClique(this); }

// The base constructor has already applied the title's tag and font; both are replaced here, and
// the size must be measured again because it was taken with the title's font.
TSubTitulo::TSubTitulo(IDonoDosPaineis* dono, QWidget* pai) : TTitulo(dono, pai) {
    DefineTag(this, tgSubTitulo);
    AplicaFonteAoControle(this, AplicaTipoFonte(contextoDo(dono).FonteSubtitulo));
    AjustaTamanho();
}

// Swallows the double click: unlike the title, a subtitle doesn't open the panel's editing.
void TSubTitulo::mouseDoubleClickEvent(QMouseEvent*) {}

// ---- underline and frame

TSublinhado::TSublinhado(QWidget* pai) : QFrame(pai) {
    DefineTag(this, tgSublinhado);
    setFrameShape(QFrame::NoFrame);
    resize(width(), 10);
}

// The underline's box reaches up into the title's lower part, where descenders such as a cedilla are drawn: the
// raised line runs along the box's bottom edge, below the title, and nothing else of the box is painted.
void TSublinhado::paintEvent(QPaintEvent*) {
    // The two lines take one pixel row each, so a lower box has no room for them. In the initial
    // height of 10 the dark line lies at y = 8 and the light one at y = 9.
    if (height() < 2) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, height() - 2, width() - 1, height() - 2);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TSublinhado::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Linha(QStringLiteral("SUBLINHADO"));
    b.Abre();
    b.Dimensoes(geometry());
    b.Fecha();
}

void TSublinhado::DadosDaListaParaControl(TLeitorDoBloco& b) {
    // The key line carries no value; it is taken to reach the bounds behind it.
    b.Toma();
    setGeometry(b.Retangulo());
}

void TSublinhado::mouseDoubleClickEvent(QMouseEvent*) { passaDuploClique(this); }

TMoldura::TMoldura(QWidget* pai) : QFrame(pai) {
    DefineTag(this, tgMoldura);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
}

void TMoldura::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Linha(QStringLiteral("MOLDURA"));
    b.Abre();
    b.Dimensoes(geometry());
    b.Fecha();
    // Written after the frame's inner block is closed, and read back right after the bounds.
    b.Inteiro(QStringLiteral("ALINHAMENTO"), 1, Alinhamento());
}

void TMoldura::DadosDaListaParaControl(TLeitorDoBloco& b) {
    b.Toma();
    setGeometry(b.Retangulo());
    DefineAlinhamento(b.Inteiro());
}

void TMoldura::mouseDoubleClickEvent(QMouseEvent*) { passaDuploClique(this); }

// ---- TInput

TInput::TInput(IDonoDosPaineis* dono, int tipo, QWidget* pai) : QObject(pai), Tipo(tipo), dono_(dono) {
    switch (tipo) {
    case tpInteiro:
    case tpGrupoInteiro: Edit = new TEditInteiro(pai); break;
    case tpReal:
    case tpGrupoReal: Edit = new tEdit_Real(pai); break;
    case tpData:
    case tpGrupoData: Edit = new TEditData(pai); break;
    case tpEquacao:
    // The value of these two is shown as a real number and not typed by the user, hence the
    // read-only edit.
    case tpIndexado:
        Edit = new tEdit_Real(pai);
        Edit->setReadOnly(true);
        break;
    default:
        Edit = new TEditTexto(pai);
        tamanhoMaximo_ = 50;
        Edit->DefineLimiteDeCaracteres(50);
        break;
    }
    // A text group's field gets the same code as a single text; for the other types the code
    // follows from the type itself.
    NomeNoDBF = novoCampo(dono, CodigoDoCampoDoTipo(tipo == tpTexto || tipo == tpGrupoTexto ? tpTexto : tipo));
    DefineTag(Edit, tipo);
    AplicaFonteAoControle(Edit, AplicaTipoFonte(contextoDo(dono).FonteEntrada));
    Edit->installEventFilter(this);
    connect(Edit, &QLineEdit::textChanged, this, [this] {
        if (Edit->parentWidget()) EnviaMensagemAoDono(PainelDoControle(Edit), msgTextoMudou);
    });
}

// The edit is a child control of the panel and goes with it (or with the group item that removes it).
TInput::~TInput() = default;

int TInput::TamanhoMaximo() const { return tamanhoMaximo_; }

void TInput::SetTamanhoMaximo(int n) {
    // The number is kept for the file whatever the edit's type. A negative one is stored as it is,
    // but reaches a text edit as 0: with n = -3, TamanhoMaximo gives -3 and the edit's limit is 0.
    tamanhoMaximo_ = n;
    // The numeric edits keep the typing limit of their own format.
    if (qobject_cast<TEditTexto*>(Edit)) Edit->DefineLimiteDeCaracteres(std::max(n, 0));
    if (Edit->parentWidget()) EnviaMensagemAoDono(PainelDoControle(Edit), msgPainelMudou);
}

bool TInput::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == Edit && e->type() == QEvent::FocusIn && Edit->parentWidget())
        EnviaMensagemAoDonoDireto(PainelDoControle(Edit), msgFocoNaEntrada);
    // False lets the edit handle the focus event as usual; the filter just listens.
    return false;
}

void TInput::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Linha(QStringLiteral("ENT.DADOS"));
    b.Abre();
    b.Inteiro(QStringLiteral("TAM_MAXIMO"), 1, TamanhoMaximo());
    b.Dimensoes(Edit->geometry());
    escreveFonte(b, Edit);
    b.Linha(QStringLiteral("NOME_no_DBF"), 2, NomeNoDBF);
    b.Texto(QStringLiteral("VALOR_BASE"), 2, Edit->text());
    b.Fecha();
}

void TInput::DadosDaListaParaControl(TLeitorDoBloco& b) {
    b.Toma();
    const int n = b.Inteiro();
    SetTamanhoMaximo(n);
    // The table's field is still known under the name it got in the constructor, since the
    // recorded name comes later in the block, after the bounds and the font.
    if (T_DBF* t = tabelaDo(dono_)) t->DefineTamanhoDoCampo(NomeNoDBF, n);
    Edit->setGeometry(b.Retangulo());
    leFonte(b, Edit);
    NomeNoDBF = adotaNome(dono_, NomeNoDBF, b.Valor());
    const QString base = b.Valor();
    // A text that differs from the present one emits textChanged, so the owner gets msgTextoMudou
    // during loading too.
    Edit->setText(base);
    // An empty base value is no value: the number edits would show the 0 it reads as, and write it back.
    if (base.trimmed().isEmpty()) return;
    // The tag is checked besides the edit's class because equation and indexed inputs also use
    // tEdit_Real; they keep the text as it was recorded, as do dates and texts.
    const int tag = TagDe(Edit);
    if (tag == tpInteiro || tag == tpGrupoInteiro) {
        if (auto* e = qobject_cast<TEditInteiro*>(Edit)) e->DefineValor(TextoParaInteiro(base));
    } else if (tag == tpReal || tag == tpGrupoReal) {
        if (auto* e = qobject_cast<tEdit_Real*>(Edit)) e->DefineValor(TextoParaReal(base));
    }
}

// ---- TInputMemo

TInputMemo::TInputMemo(IDonoDosPaineis* dono, QWidget* pai) : QPlainTextEdit(pai), dono_(dono) {
    DefineTag(this, tpMemo);
    DefineNomeNoDBF(novoCampo(dono, ccMemo));
    connect(this, &QPlainTextEdit::textChanged, this,
            [this] { EnviaMensagemAoDono(PainelDoControle(this), msgPainelMudou); });
}

QStringList TInputMemo::Linhas() const {
    const QString t = toPlainText();
    // Splitting an empty text would give one empty line; the empty list makes the writer record 0
    // lines instead. A final line break does count: "a" followed by a break gives two lines, the
    // second one empty.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TInputMemo::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Linha(QStringLiteral("MEMO"));
    b.Abre();
    b.Dimensoes(geometry());
    escreveFonte(b, this);
    b.Linha(QStringLiteral("NOME_no_DBF"), 2, NomeNoDBF());
    const QStringList l = Linhas();
    b.Inteiro(QStringLiteral("NUM_LINHAS_TEXTO"), 2, l.size());
    b.Abre();
    for (const QString& t : l) b.Texto(QStringLiteral(">"), 1, t);
    b.Fecha();
    b.Fecha();
}

void TInputMemo::DadosDaListaParaControl(TLeitorDoBloco& b) {
    b.Toma();
    setGeometry(b.Retangulo());
    leFonte(b, this);
    DefineNomeNoDBF(adotaNome(dono_, NomeNoDBF(), b.Valor()));
    const int n = b.Inteiro();
    // A count beyond the lines left ends the reading at the block's end (Toma), never in the next block.
    QStringList l;
    for (int i = 0; i < n; ++i) l << b.Valor();
    // The lines read are added below any text already present: with "a" in the memo, reading "b"
    // and "c" leaves three lines. With no lines read the text isn't touched.
    if (!l.isEmpty()) {
        QString t = toPlainText();
        if (!t.isEmpty()) t += QLatin1Char('\n');
        setPlainText(t + l.join(QLatin1Char('\n')));
    }
    // Shows the memo from its first line after loading.
    moveCursor(QTextCursor::Start);
}

void TInputMemo::focusInEvent(QFocusEvent* e) {
    EnviaMensagemAoDonoDireto(PainelDoControle(this), msgFocoNoMemo);
    QPlainTextEdit::focusInEvent(e);
}

void TInputMemo::mouseDoubleClickEvent(QMouseEvent*) { passaDuploClique(this); }

// ---- TSelectBox

TSelectBox::TSelectBox(IDonoDosPaineis* dono, QWidget* pai) : QCheckBox(pai), dono_(dono) {
    DefineTag(this, 17);
    DefineNomeNoDBF(novoCampo(dono, ccBooleano));
    AplicaFonteAoControle(this, AplicaTipoFonte(contextoDo(dono).FonteCaixaSelecao));
    // The clicked signal comes from the user's action and not from setChecked, so reading a block
    // doesn't report a click. The owner hears of the change first and of the click second.
    connect(this, &QCheckBox::clicked, this, [this] {
        EnviaMensagemAoDono(PainelDoControle(this), msgPainelMudou);
        EnviaMensagemAoDono(PainelDoControle(this), msgCaixaClicada);
    });
}

void TSelectBox::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Texto(QStringLiteral("BTN_MULTIPLO"), 2, text());
    b.Abre();
    b.Dimensoes(geometry());
    escreveFonte(b, this);
    b.Linha(QStringLiteral("NOME_no_DBF"), 2, NomeNoDBF());
    b.Linha(QStringLiteral("VALOR_BASE"), 2, BooleanoParaTexto(isChecked()));
    b.Fecha();
}

void TSelectBox::DadosDaListaParaControl(TLeitorDoBloco& b) {
    setText(b.Valor());
    setGeometry(b.Retangulo());
    leFonte(b, this);
    DefineNomeNoDBF(adotaNome(dono_, NomeNoDBF(), b.Valor()));
    // Just the text "1" ticks the box; an empty or any other value clears it.
    setChecked(b.Valor() == QLatin1String("1"));
}

void TSelectBox::focusInEvent(QFocusEvent* e) {
    EnviaMensagemAoDonoDireto(PainelDoControle(this), msgFocoNaCaixa);
    QCheckBox::focusInEvent(e);
}

void TSelectBox::mouseDoubleClickEvent(QMouseEvent*) { passaDuploClique(this); }

// ---- TSelectButton

TSelectButton::TSelectButton(IDonoDosPaineis* dono, QWidget* pai) : QRadioButton(pai), dono_(dono) {
    DefineTag(this, tpBotaoExclusivo);
    AplicaFonteAoControle(this, AplicaTipoFonte(contextoDo(dono).FonteBotaoOpcao));
    connect(this, &QRadioButton::clicked, this, [this] {
        EnviaMensagemAoDono(PainelDoControle(this), msgPainelMudou);
        EnviaMensagemAoDono(PainelDoControle(this), msgOpcaoEscolhida);
    });
}

void TSelectButton::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Texto(QStringLiteral("BTN_EXCLUSIVO"), 1, text());
    b.Abre();
    b.Dimensoes(geometry());
    escreveFonte(b, this);
    b.Linha(QStringLiteral("VALOR_BASE"), 2, BooleanoParaTexto(isChecked()));
    b.Fecha();
}

void TSelectButton::DadosDaListaParaControl(TLeitorDoBloco& b) {
    setText(b.Valor());
    setGeometry(b.Retangulo());
    leFonte(b, this);
    setChecked(b.Valor() == QLatin1String("1"));
}

void TSelectButton::focusInEvent(QFocusEvent* e) {
    EnviaMensagemAoDonoDireto(PainelDoControle(this), msgFocoNoBotao);
    QRadioButton::focusInEvent(e);
}

// ---- TListDown

TListDown::TListDown(IDonoDosPaineis* dono, QWidget* pai) : QComboBox(pai), dono_(dono) {
    DefineTag(this, tpLista);
    setEditable(false);
    // Qt emits activated for a choice of the user, not for setCurrentIndex, so filling the list or
    // loading its base value sends no message from here.
    connect(this, &QComboBox::activated, this, [this] {
        EnviaMensagemAoDono(PainelDoControle(this), msgPainelMudou);
        EnviaMensagemAoDono(PainelDoControle(this), msgOpcaoEscolhida);
    });
}

// The list frees the value objects held in itens_; the temporary list in DadosDaListaParaControl
// is freed there separately.
TListDown::~TListDown() { LiberaObjetosValor(itens_); }

void TListDown::DefineItens(const TListaDeTextos& itens) {
    // The chosen text stays chosen when it is still an item: reloading the items never loses the base value.
    const QString escolhido = currentText();
    CopiaListaDeOpcoes(itens, itens_);
    const QSignalBlocker bloqueio(this);
    clear();
    for (const TItemDeLista& i : itens_) addItem(i.Texto);
    // Must follow the filling, because Qt selects the first item added to an empty combo box. When
    // the old text is gone, findText gives -1 and nothing is chosen.
    setCurrentIndex(findText(escolhido, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void MostraTextoNaLista(QComboBox& lista, const QString& texto) {
    // An empty text chooses nothing, even if an item is empty. With the items "A" and "B", the
    // text "B" gives index 1 and no placeholder, while "C" gives -1 and is shown as the
    // placeholder.
    const int k = texto.isEmpty() ? -1 : lista.findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    lista.setCurrentIndex(k);
    // The text outside the list is shown as the grid shows it, marked as no option, not greyed as a hint.
    lista.setPlaceholderText(k < 0 ? texto : QString());
    QPalette p = lista.palette();
    // The palette is set only when the colour differs, which spares the control a needless palette
    // change on repeated calls.
    if (p.color(QPalette::PlaceholderText) != CorDoTextoSemOpcao) {
        p.setColor(QPalette::PlaceholderText, CorDoTextoSemOpcao);
        lista.setPalette(p);
    }
}

// Takes the lines two at a time, a text and its value, and keeps a pair if both keys carry the
// next expected number. After pair 0, a pair numbered 2 is dropped and k stays at 1, so a later
// pair 1 is still accepted.
tTabelaDeOpcoes LeParesDeOpcoes(TLeitorDoBloco& b) {
    tTabelaDeOpcoes t;
    int k = 0;
    while (!b.Acabou()) {
        const QString primeira = b.Toma();
        // A last line without a partner gets an empty second line, whose key can't match, so it is
        // dropped.
        const QString segunda = b.Acabou() ? QString() : b.Toma();
        const auto [chave1, texto] = SeparaPrimeiraPalavra(primeira);
        const auto [chave2, valor] = SeparaPrimeiraPalavra(segunda);
        if (chave1 == QStringLiteral("OPÇÃO") + QString::number(k) &&
            chave2 == QStringLiteral("VALOROPÇÃO") + QString::number(k)) {
            const long double v = TextoParaReal(valor);
            // A value that is infinite or not a number is stored as 0, so the table holds finite
            // values only.
            t.push_back({texto, std::isfinite(v) ? v : 0});
            ++k;
        }
    }
    return t;
}

// Numbers the pairs from 0 without gaps, as LeParesDeOpcoes expects. An option without a value
// object is written with the value 0.
void EscreveParesDeOpcoes(TEscritorDoBloco& b, const TListaDeTextos& opcoes) {
    for (int k = 0; k < opcoes.size(); ++k) {
        const auto* v = dynamic_cast<const TObjetoValor*>(opcoes[k].Objeto);
        b.Linha(QStringLiteral("OPÇÃO") + QString::number(k), 2, opcoes[k].Texto);
        b.Linha(QStringLiteral("VALOROPÇÃO") + QString::number(k), 2, RealParaTextoGeral(v ? v->Valor : 0));
    }
}

void TListDown::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Linha(QStringLiteral("LISTA_TABELADA"));
    b.Abre();
    b.Dimensoes(geometry());
    escreveFonte(b, this);
    b.Texto(QStringLiteral("VALOR_BASE"), 2, currentText());
    // The options come from the panel and not from the combo box's items, which is why reading a
    // table also refreshes the panel's list.
    if (auto* p = qobject_cast<TPainelListDown*>(parentWidget())) EscreveParesDeOpcoes(b, p->Opcoes());
    b.Fecha();
}

void TListDown::DadosDaListaParaControl(TLeitorDoBloco& b) {
    b.Toma();
    setGeometry(b.Retangulo());
    leFonte(b, this);
    const QString base = b.Valor();
    // First try, among the items the list already has; a block without options ends with this
    // result.
    setCurrentIndex(findText(base, Qt::MatchExactly | Qt::MatchCaseSensitive));
    auto* painel = qobject_cast<TPainelListDown*>(parentWidget());
    if (b.Acabou() || !painel || !dono_) return;
    const tTabelaDeOpcoes tabela = LeParesDeOpcoes(b);
    // A block without any option pair carries no table: nothing is stored under the panel's name.
    if (tabela.empty()) return;
    TControleTabelas& tabelas = dono_->TabelasDeOpcoes();
    const int tipo = painel->Dicotomica() ? tvDicotomica : tvQualitativa;
    QString nome = painel->NomeTabela();
    // The name is handed over as a variable and compared with the panel's at the end, as the table
    // may be filed under another one. From here on the options are looked up under the name this
    // call leaves.
    tabelas.GravaTabelaComNomeUnico(nome, tabela, tipo);
    TListaDeTextos itens;
    if (tipo == tvDicotomica)
        ListaOpcoesDicotomicas(tabelas, nome, itens);
    else
        ListaOpcoesQualitativas(tabelas, nome, itens);
    DefineItens(itens);
    LiberaObjetosValor(itens);
    // The base value is chosen again among the options the file brought: a store that lacked the table
    // would otherwise lose it.
    if (currentIndex() < 0) setCurrentIndex(findText(base, Qt::MatchExactly | Qt::MatchCaseSensitive));
    CopiaListaDeOpcoes(itens_, painel->opcoes_);
    // Under another name the table is no longer the one the panel refers to, so the mark that
    // CriaPainelDoBloco set before reading is withdrawn.
    if (nome != painel->NomeTabela()) painel->DefineTabelaMantida(false);
}

void TListDown::focusInEvent(QFocusEvent* e) {
    EnviaMensagemAoDonoDireto(PainelDoControle(this), msgFocoNaLista);
    QComboBox::focusInEvent(e);
}

void TListDown::mouseDoubleClickEvent(QMouseEvent*) { passaDuploClique(this); }

// ---- TPainel

TPainel::TPainel(IDonoDosPaineis* dono, QWidget* pai)
    : QFrame(pai), margens_(contextoDo(dono).MargensPadrao), dono_(dono) {
    DefineTag(this, tgPainel);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    titulo_ = new TTitulo(dono, this);
    sublinhado_ = new TSublinhado(this);
    moldura_ = new TMoldura(this);
}

TPainel::~TPainel() = default;

// Lays out title, underline and frame from the margins, and leaves the panel hidden; mostraPainel
// shows it again. The title's size must be up to date, as the other two follow from it.
void TPainel::AjustaComponentes() {
    hide();
    const auto& M = Margens();
    Titulo()->move(M[mgEsquerda] + 2, M[mgTopoBase] + M[mgInterna] + 2);
    const int fixa = Moldura()->Alinhamento();
    // A fixed left edge stretches the underline up to the frame. With a left margin of 5 the title
    // starts at x = 7; for a frame fixed at 100 the underline is 100 - 5 - 2 = 93 wide and ends at
    // 100. Without a fixed edge, a title 60 wide and a title margin of 10 give 70, and the frame
    // starts at 77.
    const int larguraSub = fixa <= 0 ? Titulo()->width() + M[mgTitulo] : fixa - M[mgEsquerda] - 2;
    // Places the bottom of the underline's box 4 pixels below the title's: a title at y = 10 with
    // height 16 and a box 10 high give y = 20, so the box ends at 30 and its line clears the text.
    Sublinhado()->setGeometry(Titulo()->x(), Titulo()->y() + Titulo()->height() - Sublinhado()->height() + 4,
                              larguraSub, Sublinhado()->height());
    const int esquerdaMoldura = fixa > 0 ? fixa : Sublinhado()->x() + Sublinhado()->width();
    Moldura()->setGeometry(esquerdaMoldura, M[mgTopoBase] + 1, width() - esquerdaMoldura - M[mgDireita] - 4,
                           height() - 2 * M[mgTopoBase]);
    Avisa(msgPainelMudou);
}

void TPainel::mostraPainel() { show(); }

// The base panel has no input to focus, so it takes the focus away from whichever control of the
// window holds it.
void TPainel::FocaEntrada(int) {
    if (QWidget* w = window())
        if (QWidget* f = w->focusWidget()) f->clearFocus();
}

void TPainel::ListaCampos(std::vector<TCampoDoPainel>&) const {}
void TPainel::DadosDoControlParaLista(TEscritorDoBloco&) const {}
void TPainel::DadosDaListaParaControl(TLeitorDoBloco&) {}

// The fixed edge holds for this one layout. Setting -1 afterwards makes the next AjustaComponentes
// compute the frame's position from the title again; a value of 0 or less has that effect here
// already.
void TPainel::AlinhaMoldura(int esquerda) {
    Moldura()->DefineAlinhamento(esquerda);
    AjustaComponentes();
    Moldura()->DefineAlinhamento(-1);
}

void TPainel::CopiaFontesDe(TPainel* modelo) {
    if (!modelo) return;
    AplicaFonteAoControle(Titulo(), FonteDoControle(modelo->Titulo()));
    Titulo()->AjustaTamanho();
    // A comment panel keeps its text's font on the panel itself, so it is copied only when both
    // panels are comments.
    if (Tipo() == tpComentario && modelo->Tipo() == tpComentario) AplicaFonteAoControle(this, FonteDoControle(modelo));
    Avisa(msgPainelMudou);
}

// Copies the numbers without a new layout; they show at the next AjustaComponentes.
void TPainel::CopiaMargensDe(TPainel* modelo) {
    if (modelo) CopiaMargens(margens_, modelo->Margens());
}

void TPainel::CopiaEspacamentoDe(TPainel*) {}

void TPainel::PedeEdicao(int numero) {
    TMensagemDoPainel m;
    m.Numero = numero;
    m.Forma = TMensagemDoPainel::Entrada;
    m.Painel = this;
    // Carries the present height to the owner. What the field holds after the answer is taken as
    // the height wanted, so an untouched field leads to no change.
    m.Parametro2 = height();
    if (dono_) dono_->MensagemDoPainel(m);
    AjustaAltura(m.Parametro2);
}

void TPainel::AjustaAltura(int novaAltura) {
    if (novaAltura == height()) return;
    TMensagemDoPainel m;
    m.Numero = msgAlturaMudou;
    m.Forma = TMensagemDoPainel::MudancaDeAltura;
    m.Painel = this;
    m.Parametro1 = y();
    // The difference is old minus new: going from 40 to 55 sends -15, and from 40 to 30 sends 10.
    // Together with the panel's top it tells the owner where and by how much the sheet shifts; the
    // panel isn't resized in this method.
    m.Parametro2 = height() - novaAltura;
    if (dono_) dono_->MensagemDoPainel(m);
    Avisa(msgPainelMudou);
}

int TPainel::LarguraDoTexto(const QString& texto, const QFont& fonte) const {
    return QFontMetrics(fonte).horizontalAdvance(texto);
}

void TPainel::DuploClique() {
    if (ModoProjeto()) PedeEdicao(MensagemEdicao());
}

void TPainel::mouseDoubleClickEvent(QMouseEvent*) { DuploClique(); }

// A left press selects the panel at once and prepares a drag, which counts as one only after
// mouseMoveEvent has seen enough movement.
void TPainel::IniciaArraste(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    arrastando_ = true;
    moveu_ = false;
    inicio_ = e->pos();
    if (Superficie()) Superficie()->PainelClick(this);
}

void TPainel::mousePressEvent(QMouseEvent* e) {
    IniciaArraste(e);
    QFrame::mousePressEvent(e);
}

// Finds what lies under the mouse during a drag: a panel placed directly in the area and bound to
// a surface, or else the area itself. The point is returned relative to that target. For a point
// (10, 5) in a panel at (20, 100), the area's point is (30, 105); over a panel at (20, 90) it
// becomes (10, 15).
QWidget* TPainel::alvoDoArraste(const QPoint& ponto, QPoint& noAlvo) const {
    QWidget* area = parentWidget();
    if (!area) return nullptr;
    const QPoint naArea = mapToParent(ponto);
    // childAt gives the innermost control, such as a title or an edit, so the loop climbs to the
    // panel that contains it.
    for (QWidget* w = area->childAt(naArea); w && w != area; w = w->parentWidget()) {
        auto* p = qobject_cast<TPainel*>(w);
        if (p && p->parentWidget() == area && p->Superficie()) {
            noAlvo = naArea - p->pos();
            return p;
        }
    }
    noAlvo = naArea;
    return area;
}

void TPainel::mouseMoveEvent(QMouseEvent* e) {
    QFrame::mouseMoveEvent(e);
    if (!arrastando_ || !Superficie() || !(e->buttons() & Qt::LeftButton)) return;
    // Small tremors of a click don't start a drag: a shift of (1, 1) counts 2 and is ignored, one
    // of (2, 1) counts 3 and starts it. Once started, smaller distances count too, so the panel
    // can be brought back.
    if (!moveu_ && (e->pos() - inicio_).manhattanLength() < 3) return;
    moveu_ = true;
    QPoint noAlvo;
    if (QWidget* alvo = alvoDoArraste(e->pos(), noAlvo)) Superficie()->AoArrastarSobre(alvo, this, noAlvo);
}

void TPainel::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    // Evaluated before the flags are cleared, and they are cleared before the surface is called,
    // so the drag is already over when AoSoltar runs.
    const bool soltou = arrastando_ && moveu_ && e->button() == Qt::LeftButton;
    arrastando_ = false;
    moveu_ = false;
    if (!soltou || !Superficie()) return;
    QPoint noAlvo;
    if (QWidget* alvo = alvoDoArraste(e->pos(), noAlvo)) Superficie()->AoSoltar(alvo, this, noAlvo);
}

void TPainel::Avisa(int numero) { EnviaMensagemAoDono(this, numero); }
void TPainel::Entra(int numero) { EnviaMensagemAoDonoDireto(this, numero); }

namespace {
// A key's position is the index of its margin: EscreveBloco pairs entry i with Margens()[i], so
// the order must stay that of the array.
const char* const chavesDasMargens[] = {"MRG_TITULO", "MRG_INTERNA", "MRG_COLUNAS", "MRG_TOPOBASE",
                                        "MRG_LINHAS", "MRG_DIREITA", "MRG_ESQUERDA"};
}

// Expects the block without its CAMPO line, which CriaPainelDoBloco has removed. The reader and
// LeMargens draw on the same list in turn, so the calls must keep the order in which EscreveBloco
// writes.
void TPainel::LeBloco(QStringList& linhas) {
    TLeitorDoBloco b(linhas);
    DefineHint(b.Valor());
    setGeometry(b.Retangulo());
    DefineTabOrder(b.Inteiro());
    LeMargens(margens_, linhas);
    Titulo()->DadosDaListaParaControl(b);
    Sublinhado()->DadosDaListaParaControl(b);
    Moldura()->DadosDaListaParaControl(b);
    DadosDaListaParaControl(b);
}

// The type's name stands on the first line, where CriaPainelDoBloco finds out which panel to make,
// and again on the closing line. The type-specific part comes last, as in LeBloco.
void TPainel::EscreveBloco(QStringList& linhas) const {
    TEscritorDoBloco b(linhas);
    const QString nome = NomeDoTipoDoPainel(Tipo());
    b.Linha(QStringLiteral("CAMPO"), 2, nome);
    b.Abre();
    b.Texto(QStringLiteral("COMENTARIO"), 2, Hint());
    b.Dimensoes(geometry());
    b.Linha(QStringLiteral("TAB_POS:"), 0, NumeroAlinhado(TabOrder()));
    for (int i = 0; i < 7; ++i) b.Inteiro(QLatin1String(chavesDasMargens[i]), 2, Margens()[i]);
    Titulo()->DadosDoControlParaLista(b);
    Sublinhado()->DadosDoControlParaLista(b);
    Moldura()->DadosDoControlParaLista(b);
    DadosDoControlParaLista(b);
    b.Fecha();
    b.Linha(ChaveFimDoCampo, 2, nome);
}

// ---- factory and sheet

TPainel* CriaPainelDoTipo(int tipo, IDonoDosPaineis* dono, QWidget* pai) {
    switch (tipo) {
    case tpInteiro: return new TPainelEditInteiro(dono, tpInteiro, pai);
    case tpReal: return new TPainelEditReal(dono, tpReal, pai);
    case tpTexto: return new TPainelEdit(dono, tpTexto, pai);
    case tpMemo: return new TPainelMemo(dono, pai);
    case tpData: return new TPainelEditData(dono, pai);
    case tpEquacao: return new TPainelEquacao(dono, pai);
    case tpLista: return new TPainelListDown(dono, pai);
    case tpBotaoExclusivo: return new TPainelSelectButton(dono, pai);
    case tpComentario: return new TPainelComentario(dono, pai);
    case tpGrupoInteiro: return new TPainelGrupoEditInteiro(dono, tpGrupoInteiro, pai);
    case tpGrupoReal: return new TPainelGrupoEditReal(dono, pai);
    case tpGrupoTexto: return new TPainelGrupoEditTexto(dono, tpGrupoTexto, pai);
    case tpGrupoData: return new TPainelGrupoEditData(dono, pai);
    case tpIndexado: return new TPainelIndexado(dono, pai);
    case tpGrupoSelecao: return new TPainelGrupoCheck(dono, pai);
    default: return nullptr;
    }
}

TPainel* CriaPainelDoBloco(QStringList& linhas, IDonoDosPaineis* dono, QWidget* pai, QMenu* menu) {
    if (linhas.isEmpty()) return nullptr;
    const int tipo = TipoDoPainelPeloNome(ValorDaLinha(linhas.first()).left(40));
    // The type line is consumed even if the type is unknown; the rest of the block then stays in
    // the list.
    linhas.removeFirst();
    TPainel* p = CriaPainelDoTipo(tipo, dono, pai);
    if (!p) return nullptr;
    p->resize(0, p->height());
    // Has to precede LeBloco, which may withdraw the mark while reading a list's options.
    p->DefineTabelaMantida(true);
    if (menu) {
        p->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the connection's context object, so the connection ends when either the
        // panel or the menu is destroyed.
        QObject::connect(p, &QWidget::customContextMenuRequested, menu,
                         [p, menu](const QPoint& pos) { menu->popup(p->mapToGlobal(pos)); });
    }
    p->LeBloco(linhas);
    return p;
}

// Gives the structure its link to the screen through callbacks. They hold plain pointers to the
// owner and the area, which must live as long as the callbacks can be called. The columns are
// gathered anew from the panels at each call, so they follow changes to the sheet.
void LigaPaineisAEstrutura(TEstrutBancoDeDados& estrutura, IDonoDosPaineis* dono, QWidget* area) {
    estrutura.Tabela = dono ? &dono->TabelaDosPaineis() : nullptr;
    estrutura.CriaPainelDoBloco = [dono, area](QStringList& b) { CriaPainelDoBloco(b, dono, area); };
    estrutura.ColunasDosPaineis = [area] { return NomesDosCampos(CamposDaArea(area)); };
    estrutura.ColunasDaTela = [area] { return ColunasDosCampos(CamposDaArea(area)); };
}

// Takes direct children that are panels and still bear the tag tgPainel, in the order of Qt's
// child list, which raising or lowering a widget can change; use the tab order where the sequence
// matters.
QList<TPainel*> PaineisDaArea(const QWidget* area) {
    QList<TPainel*> r;
    if (!area) return r;
    for (QObject* o : area->children())
        if (auto* p = qobject_cast<TPainel*>(o); p && TagDe(p) == tgPainel) r << p;
    return r;
}

// Matches columns by the first 8 characters of the input's name, ignoring case: an input named
// "NomeCompleto" takes the width of column "NOMECOMP". Setting a width also reports a change of
// the panel to the owner.
void DefineLargurasMantidas(const QWidget* area, const std::vector<T_DBF::TLarguraMantida>& larguras) {
    for (TPainel* p : PaineisDaArea(area))
        for (TInput* entrada : p->findChildren<TInput*>())
            for (const T_DBF::TLarguraMantida& l : larguras)
                if (l.Coluna.compare(entrada->NomeNoDBF.left(8), Qt::CaseInsensitive) == 0)
                    entrada->SetTamanhoMaximo(l.NaTabela);
}

namespace {
QList<TPainel*> emOrdemDeTabulacao(const QWidget* area) {
    QList<TPainel*> r = PaineisDaArea(area);
    // The stable sort keeps panels with the same tab position in child order, so the result
    // doesn't vary between calls on an unchanged area.
    std::stable_sort(r.begin(), r.end(),
                     [](const TPainel* a, const TPainel* b) { return a->TabOrder() < b->TabOrder(); });
    return r;
}
} // namespace

std::vector<TCampoDoPainel> CamposDaArea(const QWidget* area) {
    std::vector<TCampoDoPainel> r;
    for (TPainel* p : emOrdemDeTabulacao(area)) {
        const size_t antes = r.size();
        p->ListaCampos(r);
        // A panel may add no field, one or several. Just those it added get its comment and type:
        // with 3 fields present and 2 added, entries 3 and 4 are filled.
        for (size_t i = antes; i < r.size(); ++i) {
            r[i].Comentario = p->Hint();
            r[i].TipoDoPainel = p->Tipo();
        }
    }
    return r;
}

// Gives one block per panel, in the same tab order as CamposDaArea. Panels without a field have a
// block too, so the two results can't be matched by index.
std::vector<TBlocoDeCampo> BlocosDaArea(const QWidget* area) {
    std::vector<TBlocoDeCampo> r;
    for (TPainel* p : emOrdemDeTabulacao(area)) {
        TBlocoDeCampo b;
        p->EscreveBloco(b.Linhas);
        r.push_back(b);
    }
    return r;
}
