/*
 * Drives a panel of text formatting commands that act on one bound editor at a time. Liga binds
 * the editor and Desliga lets it go, while AnexaA and DevolveDe lend the visible panel to a host
 * and take it back, the owning widget itself staying off screen. Formatting commands pass through
 * executa, which asks for permission, changes the document, notifies AoMudar and has
 * AtualizaEstado read the result back into the buttons and combos. The editor's cursor and format
 * signals lead to the same refresh. The font, background and marker colours are remembered in the
 * panel, apart from the text, and are applied only by their commands.
 */
#include "base/ui/QV_ComandosAtributos.h"

#include "base/core/Fonte.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/Construtores.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/QvImagens.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Keeps the low 24 bits only, so 0x80123456 is converted as 0x123456.
QColor qcor(TCor c) { return CorParaQColor(c & 0xFFFFFF); }

// The character format of what the commands act on: the first selected character, else the caret's.
QTextCharFormat formatoAtual(const EditorRico* e) {
    const QTextCursor c = e->textCursor();
    if (!c.hasSelection()) return e->currentCharFormat();
    QTextCursor primeiro(e->document());
    // A cursor's charFormat() describes the character before its position, hence the + 1: for a
    // selection from 5 to 9 the cursor goes to 6 and reads character 5. selectionStart() is the
    // lower end even when the user selected backwards.
    primeiro.setPosition(c.selectionStart() + 1);
    return primeiro.charFormat();
}

} // namespace

// Every command starts disabled, until Liga binds an editor.
QAction* TFComandosAttr::acao(const char* nome, const QString& glifo, const QString& dica, bool marcavel) {
    // The action belongs to this object and not to the panel or a toolbar, so findChildren in Liga
    // and Desliga reaches it whichever host holds the panel.
    auto* a = new QAction(glifo, this);
    Nomeia(a, nome);
    a->setToolTip(dica);
    a->setCheckable(marcavel);
    a->setEnabled(false);
    return a;
}

QToolBar* TFComandosAttr::barra(QHBoxLayout* l, const char* nome) {
    auto* b = new QToolBar(PanelComamdosAtributos);
    Nomeia(b, nome);
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    l->addWidget(b);
    return b;
}

// The order matters: the combos must exist before criaComandosDaFonte sets them up, and the
// swatches and ActMudaCorFonte before pintaAmostra, which looks at both. Desliga comes last
// because it touches controls from nearly every step.
TFComandosAttr::TFComandosAttr(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("FComandosAttr"));
    PanelComamdosAtributos = new QWidget(this);
    Nomeia(PanelComamdosAtributos, "PanelComamdosAtributos");
    auto* l = new QHBoxLayout(PanelComamdosAtributos);
    l->setContentsMargins(2, 0, 2, 0);
    l->setSpacing(2);

    ComboFontName = new QComboBox(PanelComamdosAtributos);
    Nomeia(ComboFontName, "ComboFontName");
    ComboFontName->setMinimumWidth(150);
    ComboFontSize = new QComboBox(PanelComamdosAtributos);
    Nomeia(ComboFontSize, "ComboFontSize");
    ComboFontSize->setMinimumWidth(50);
    l->addWidget(ComboFontName);
    l->addWidget(ComboFontSize);
    criaBarraEstilos(l);
    criaBarraParagrafo(l);
    criaBarraTabela(l);
    criaComandosDaFonte();
    criaBarraCores(l);
    l->addStretch();

    pintaAmostra(ImageCorFonte, corFonte_);
    pintaAmostra(ImageCorFundo, corFundo_);
    pintaAmostra(ImageCorMarcador, corMarcador_);
    // Kept off screen, a few pixels wide: the panel itself lives in its host.
    setGeometry(-300, 0, 5, 5);
    // Begins in the unbound state: combos grey, commands disabled, swatches without their colours.
    Desliga();
}

void TFComandosAttr::criaBarraEstilos(QHBoxLayout* l) {
    BarraEstilos = barra(l, "BarraEstilos");
    ActNegrito = acao("ActNegrito", QStringLiteral("N"), QStringLiteral("Coloca texto selecionado em negrito"), true);
    ActItalico = acao("ActItalico", QStringLiteral("I"), QStringLiteral("Coloca texto selecionado em itálico"), true);
    ActSublinhado = acao("ActSublinhado", QStringLiteral("S"), QString(), true);
    ActRiscado = acao("ActRiscado", QStringLiteral("ab"), QStringLiteral("Coloca texto selecionado riscado"), true);
    ActSobrescrito = acao("ActSobrescrito", QStringLiteral("x²"),
                          QStringLiteral("Coloca texto selecionado deslocado para cima"), true);
    ActSubscrito = acao("ActSubscrito", QStringLiteral("x₂"),
                        QStringLiteral("Coloca texto selecionado deslocado para baixo"), true);
    for (QAction* a : {ActNegrito, ActItalico, ActSublinhado, ActRiscado, ActSobrescrito, ActSubscrito}) {
        BarraEstilos->addAction(a);
        // Connected to triggered, which setChecked does not emit. With toggled, AtualizaEstado
        // would set off a formatting command each time it updated a button.
        connect(a, &QAction::triggered, this, [this, a] { alternaEstilo(a); });
    }
    {
        QFont f = BarraEstilos->font();
        auto estilo = [&](QAction* a, auto muda) {
            // Each action starts from a fresh copy of the toolbar's font, so its glyph shows its
            // own style alone: the bold does not carry over to the italic.
            QFont g = f;
            muda(g);
            a->setFont(g);
        };
        estilo(ActNegrito, [](QFont& g) { g.setBold(true); });
        estilo(ActItalico, [](QFont& g) { g.setItalic(true); });
        estilo(ActSublinhado, [](QFont& g) { g.setUnderline(true); });
        estilo(ActRiscado, [](QFont& g) { g.setStrikeOut(true); });
    }
}

void TFComandosAttr::criaBarraParagrafo(QHBoxLayout* l) {
    BarraParagrafo = barra(l, "BarraParagrafo");
    ActAlingnEsquerda = acao("ActAlingnEsquerda", QStringLiteral("⇤"),
                             QStringLiteral("Alinha as linhas do parágrafo à esquerda "), true);
    ActAlingnCentro = acao("ActAlingnCentro", QStringLiteral("↔"),
                           QStringLiteral("Alinha as linhas do parágrafo no centro da página"), true);
    ActAlingnDireita =
        acao("ActAlingnDireita", QStringLiteral("⇥"), QStringLiteral("Alinha as linhas do parágrafo à direita "), true);
    ActAlingnJustificado =
        acao("ActAlingnJustificado", QStringLiteral("≡"),
             QStringLiteral("Alinha as linhas do parágrafo na forma \"justificada\" (simultaneamente alinhado à "
                            "direita e à esquerda)"),
             true);
    const std::pair<QAction*, Qt::Alignment> alinhamentos[] = {{ActAlingnEsquerda, Qt::AlignLeft},
                                                               {ActAlingnCentro, Qt::AlignHCenter},
                                                               {ActAlingnDireita, Qt::AlignRight},
                                                               {ActAlingnJustificado, Qt::AlignJustify}};
    // There is no action group to keep the four exclusive. A click flips the action's own mark,
    // then executa ends in AtualizaEstado, which sets all four from the paragraph; clicking the
    // alignment already in force therefore leaves it checked.
    for (const auto& [a, alinhamento] : alinhamentos) {
        BarraParagrafo->addAction(a);
        // A plain copy for the lambda to capture, since structured bindings cannot be captured
        // before C++20.
        const Qt::Alignment al = alinhamento;
        connect(a, &QAction::triggered, this, [this, al] { executa([this, al] { Editor->setAlignment(al); }); });
    }
    ActQuebraPagina = acao("ActQuebraPagina", QStringLiteral("¶↓"),
                           QStringLiteral("Forçar uma quebra de página no local selecionado"));
    ActAgrupaTexto = acao("ActAgrupaTexto", QStringLiteral("[¶]"),
                          QStringLiteral("Tentar colocar o texto selecionado na mesma página "));
    BarraParagrafo->addAction(ActQuebraPagina);
    BarraParagrafo->addAction(ActAgrupaTexto);
    connect(ActQuebraPagina, &QAction::triggered, this, [this] {
        executa([this] {
            QTextCursor c = Editor->textCursor();
            DocumentoRico::insereQuebraDePagina(c);
            // textCursor() returns a copy, so the editor's caret follows c only when it is handed
            // back.
            Editor->setTextCursor(c);
        });
    });
    connect(ActAgrupaTexto, &QAction::triggered, this, [this] {
        // Checked before executa, so that without a selection nothing happens at all: no change,
        // no AoMudar and no refresh.
        if (!Editor || !Editor->textCursor().hasSelection()) return;
        executa([this] {
            // Holds just these two properties. Merging it into the selected paragraphs leaves
            // their alignment, background and other settings alone.
            QTextBlockFormat b;
            b.setProperty(PropManterJunto, true);
            b.setProperty(PropManterComProximo, true);
            Editor->textCursor().mergeBlockFormat(b);
        });
    });
}

void TFComandosAttr::criaBarraTabela(QHBoxLayout* l) {
    BarraTabela = barra(l, "BarraTabela");
    ActAlinhaTopo =
        acao("ActAlinhaTopo", QStringLiteral("⊤"), QStringLiteral("Alinha o texto no topo da célula da tabela"), true);
    ActAlinhaMeio = acao("ActAlinhaMeio", QStringLiteral("⊝"),
                         QStringLiteral("Alinha o texto no centro da célula da tabela"), true);
    ActAlinhaBase =
        acao("ActAlinhaBase", QStringLiteral("⊥"), QStringLiteral("Alinha o texto na base da célula da tabela"), true);
    const std::pair<QAction*, QTextCharFormat::VerticalAlignment> verticais[] = {
        {ActAlinhaTopo, QTextCharFormat::AlignTop},
        {ActAlinhaMeio, QTextCharFormat::AlignMiddle},
        {ActAlinhaBase, QTextCharFormat::AlignBottom}};
    for (const auto& [a, vertical] : verticais) {
        BarraTabela->addAction(a);
        const QTextCharFormat::VerticalAlignment v = vertical;
        connect(a, &QAction::triggered, this, [this, v] {
            executa([this, v] {
                QTextCursor c = Editor->textCursor();
                // Null outside a table. Only the cell holding the caret is changed, even when
                // several are selected.
                QTextTable* t = c.currentTable();
                if (!t) return;
                QTextTableCell celula = t->cellAt(c);
                // setFormat replaces the cell's whole format, so the current one is read, altered
                // and written back; a fresh format would lose the cell's background, for one.
                QTextTableCellFormat f = celula.format().toTableCellFormat();
                f.setVerticalAlignment(v);
                celula.setFormat(f);
            });
        });
    }
}

// The two actions carry no text and sit in no toolbar; they are another way into the methods the
// combos call. Editor is still null at this stage, so a combo callback arriving during the set-up
// would find executa doing nothing.
void TFComandosAttr::criaComandosDaFonte() {
    ActMudaFonte = acao("ActMudaFonte", QString(), QString());
    ActMudaSizeFont = acao("ActMudaSizeFont", QString(), QString());
    addAction(ActMudaFonte);
    addAction(ActMudaSizeFont);
    connect(ActMudaFonte, &QAction::triggered, this, &TFComandosAttr::AplicaFonte);
    connect(ActMudaSizeFont, &QAction::triggered, this, &TFComandosAttr::AplicaTamanhoDaFonte);
    ConfiguraComboFonte(
        ComboFontName, true, [this](QObject*) { AplicaFonte(); }, this);
    ConfiguraComboTamanhoFonte(
        ComboFontSize, [this](QObject*) { AplicaTamanhoDaFonte(); }, this);
    ComboFontName->setCurrentIndex(-1);
    ComboFontSize->setCurrentText(QStringLiteral("10"));
}

void TFComandosAttr::criaBarraCores(QHBoxLayout* l) {
    BarraCores = barra(l, "BarraCores");
    BarraCores->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ActMudaCorFonte =
        acao("ActMudaCorFonte", QStringLiteral("A"), QStringLiteral("Altera cor da fonte do texto selecionado"));
    ActMudaCorFundo =
        acao("ActMudaCorFundo", QStringLiteral("▒"),
             QStringLiteral("Colore o fundo da célula em tabelas / colore fundo de toda a linha em textos"));
    ActMarcadordeTexto =
        acao("ActMarcadordeTexto", QStringLiteral("✎"), QStringLiteral("Marca o texto com destaque colorido"));
    auto amostra = [&](const char* nome) {
        auto* a = new QLabel(BarraCores);
        Nomeia(a, nome);
        a->setFixedSize(8, 16);
        // Without this policy, here and on the buttons, a right click would not emit
        // customContextMenuRequested and the copy menu would not open.
        a->setContextMenuPolicy(Qt::CustomContextMenu);
        return a;
    };
    ImageCorFonte = amostra("ImageCorFonte");
    ImageCorFundo = amostra("ImageCorFundo");
    ImageCorMarcador = amostra("ImageCorMarcador");
    auto menu = [&](const char* nome) {
        auto* m = new QMenu(this);
        Nomeia(m, nome);
        return m;
    };
    PopupCorFonte = menu("PopupCorFonte");
    PopupCorFundo = menu("PopupCorFundo");
    PopupCorMarcador = menu("PopupCorMarcador");
    PopupCopiaParaCorFonte = menu("PopupCopiaParaCorFonte");
    PopupCopiaParaCorFundo = menu("PopupCopiaParaCorFundo");
    PopupCopiaParaCorMarcador = menu("PopupCopiaParaCorMarcador");
    ActCopiarCorFundo =
        acao("ActCopiarCorFundo", QStringLiteral("Copiar a cor de fundo atualmente selecionada"), QString());
    ActCopiarCorMarcador = acao("ActCopiarCorMarcador",
                                QStringLiteral("Copiar a cor do marcador de texto atualmente selecionada"), QString());
    ActCopiarCorFonte =
        acao("ActCopiarCorFonte", QStringLiteral("Copiar a cor de texto atualmente selecionada"), QString());
    // These work on the remembered colours and need no editor, so they are enabled from the start
    // and Desliga passes over them.
    for (QAction* a : {ActCopiarCorFundo, ActCopiarCorMarcador, ActCopiarCorFonte}) a->setEnabled(true);
    // Each menu offers the two colours other than its own. The three actions are shared between
    // the menus, so an action cannot tell by itself which colour it should replace; alvoDaCopia_
    // holds that.
    PopupCopiaParaCorFonte->addActions({ActCopiarCorFundo, ActCopiarCorMarcador});
    PopupCopiaParaCorFundo->addActions({ActCopiarCorMarcador, ActCopiarCorFonte});
    PopupCopiaParaCorMarcador->addActions({ActCopiarCorFundo, ActCopiarCorFonte});
    connect(ActCopiarCorFundo, &QAction::triggered, this, [this] { copia(corFundo_); });
    connect(ActCopiarCorMarcador, &QAction::triggered, this, [this] { copia(corMarcador_); });
    connect(ActCopiarCorFonte, &QAction::triggered, this, [this] { copia(corFonte_); });

    // Gives one button three uses: a click runs its default action with the remembered colour, the
    // arrow goes to escolhe to pick a new one, and a right click on the button or its swatch opens
    // the copy menu.
    auto botaoDeCor = [&](QAction* a, QLabel* swatch, QMenu* suspenso, QMenu* copiaPara,
                          void (TFComandosAttr::*escolhe)(const QPoint&)) {
        auto* b = new QToolButton(BarraCores);
        b->setDefaultAction(a);
        b->setPopupMode(QToolButton::MenuButtonPopup);
        b->setMenu(suspenso);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        BarraCores->addWidget(swatch);
        BarraCores->addWidget(b);
        // The drop-down opens the colour window instead of a list.
        connect(suspenso, &QMenu::aboutToShow, this, [this, b, suspenso, escolhe] {
            // aboutToShow comes before the menu is on screen, so closing it at once would have no
            // effect; the zero timer waits for the event loop.
            QTimer::singleShot(0, suspenso, &QMenu::close);
            // The button's bottom-left corner in screen coordinates, where the colour window's
            // top-left corner will go.
            const QPoint p = b->mapToGlobal(QPoint(0, b->height()));
            // Queued behind the close, so that the modal colour window is not started from inside
            // the menu's own signal.
            QTimer::singleShot(0, this, [this, p, escolhe] { (this->*escolhe)(p); });
        });
        auto abreCopia = [this, swatch, copiaPara](QWidget* origem, const QPoint& pos) {
            // Has to precede popup: it records which swatch the shared copy actions will write to,
            // and words their tooltips for it.
            PreparaCopiaPara(swatch);
            copiaPara->popup(origem->mapToGlobal(pos));
        };
        connect(b, &QWidget::customContextMenuRequested, this, [b, abreCopia](const QPoint& p) { abreCopia(b, p); });
        connect(swatch, &QWidget::customContextMenuRequested, this,
                [swatch, abreCopia](const QPoint& p) { abreCopia(swatch, p); });
        return b;
    };
    BotaoCorFonte = botaoDeCor(ActMudaCorFonte, ImageCorFonte, PopupCorFonte, PopupCopiaParaCorFonte,
                               &TFComandosAttr::EscolheCorDaFonte);
    BotaoCorFundo = botaoDeCor(ActMudaCorFundo, ImageCorFundo, PopupCorFundo, PopupCopiaParaCorFundo,
                               &TFComandosAttr::EscolheCorDeFundo);
    BotaoCorMarcador = botaoDeCor(ActMarcadordeTexto, ImageCorMarcador, PopupCorMarcador, PopupCopiaParaCorMarcador,
                                  &TFComandosAttr::EscolheCorDoMarcador);
    // These answer the plain click and apply the remembered colour straight away, without opening
    // the colour window.
    connect(ActMudaCorFonte, &QAction::triggered, this, &TFComandosAttr::AplicaCorDaFonte);
    connect(ActMudaCorFundo, &QAction::triggered, this, &TFComandosAttr::AplicaCorDeFundo);
    connect(ActMarcadordeTexto, &QAction::triggered, this, &TFComandosAttr::AplicaMarcador);
}

void TFComandosAttr::pintaAmostra(QLabel* a, TCor cor) {
    QPixmap px(a->size());
    // While the commands are disabled the swatch shows the button colour and hides the remembered
    // one. ActMudaCorFonte stands for all three commands here, so whoever enables or disables them
    // must have the swatches repainted, as Liga and Desliga do.
    if (!isEnabledTo(nullptr) || !ActMudaCorFonte->isEnabled()) {
        px.fill(palette().color(QPalette::Button));
    } else if (cor == CorTransparente) {
        px.fill(Qt::white);
        // Lives only within this branch. A pixmap takes one active painter at a time, so this one
        // must be gone before the outline's painter opens below.
        QPainter p(&px);
        p.drawPixmap(px.rect(), FImagens()->ImageTransparente());
    } else {
        px.fill(qcor(cor));
    }
    QPainter p(&px);
    p.setPen(Qt::black);
    // On the 8 by 16 swatch this puts the outline on columns 0 and 7 and rows 0 and 15; the full
    // rectangle would push two sides off the pixmap.
    p.drawRect(px.rect().adjusted(0, 0, -1, -1));
    a->setPixmap(px);
}

// Remembers the colour and repaints the swatch, leaving the document alone. Calling it with the
// colour already held is a plain repaint.
void TFComandosAttr::DefineCorDaFonte(TCor c) {
    corFonte_ = c;
    pintaAmostra(ImageCorFonte, c);
}
void TFComandosAttr::DefineCorDeFundo(TCor c) {
    corFundo_ = c;
    pintaAmostra(ImageCorFundo, c);
}
void TFComandosAttr::DefineCorDoMarcador(TCor c) {
    corMarcador_ = c;
    pintaAmostra(ImageCorMarcador, c);
}

// With no PodeAlterar given, a bound editor is enough.
bool TFComandosAttr::podeAgir() const { return Editor && (!PodeAlterar || PodeAlterar()); }

// The common path of the commands. When permission is refused only the change is left out: AoMudar
// is still called, and AtualizaEstado is still needed, because a clicked checkable action has
// already flipped its own mark and must be put back to what the text says.
void TFComandosAttr::executa(const std::function<void()>& mudanca) {
    if (!Editor) return;
    if (podeAgir()) mudanca();
    if (AoMudar) AoMudar();
    AtualizaEstado();
}

// The new value is the opposite of what the text has now, not of the button's mark. With a
// selection the first character decides for all of it: if that one is bold and the rest plain, the
// whole selection turns plain.
void TFComandosAttr::alternaEstilo(QAction* a) {
    if (!Editor) return;
    const QTextCharFormat atual = formatoAtual(Editor);
    executa([&] {
        // Carries only the property being switched, so the merge keeps the font, the size and the
        // other styles of each stretch of text.
        QTextCharFormat f;
        // Any weight above Normal counts as bold, so a demi-bold stretch goes to Normal at the
        // first click. AtualizaEstado uses the same test for the mark.
        if (a == ActNegrito) f.setFontWeight(atual.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        if (a == ActItalico) f.setFontItalic(!atual.fontItalic());
        if (a == ActSublinhado) f.setFontUnderline(!atual.fontUnderline());
        if (a == ActRiscado) f.setFontStrikeOut(!atual.fontStrikeOut());
        // Superscript and subscript share the one vertical alignment property, so turning either
        // on turns the other off.
        if (a == ActSobrescrito)
            f.setVerticalAlignment(atual.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                       ? QTextCharFormat::AlignNormal
                                       : QTextCharFormat::AlignSuperScript);
        if (a == ActSubscrito)
            f.setVerticalAlignment(atual.verticalAlignment() == QTextCharFormat::AlignSubScript
                                       ? QTextCharFormat::AlignNormal
                                       : QTextCharFormat::AlignSubScript);
        Editor->mergeCurrentCharFormat(f);
    });
}

// Copies the state of the text into the controls, never the other way round. It runs after each
// command and on each caret or format change, so it must not set off a command itself.
void TFComandosAttr::AtualizaEstado() {
    if (!Editor) return;
    const QTextCharFormat f = formatoAtual(Editor);
    const QStringList familias = f.fontFamilies().toStringList();
    // A format that names no family falls back on the one its font resolves to.
    const QString nome = familias.isEmpty() ? f.font().family() : familias.first();
    // A combo whose list is open or that has the focus is in the user's hands; writing to it now
    // would wipe out what is being typed or chosen.
    if (!ListaAberta(ComboFontName) && !ComboFontName->hasFocus() && ComboFontName->currentText() != nome) {
        QSignalBlocker b(ComboFontName);
        // MatchFixedString ignores case, so "arial" finds "Arial". A family missing from the list
        // is shown as text if the combo is editable; otherwise the previous entry stays.
        const int i = ComboFontName->findText(nome, Qt::MatchFixedString);
        if (i >= 0)
            ComboFontName->setCurrentIndex(i);
        else if (ComboFontName->isEditable())
            ComboFontName->setEditText(nome);
    }
    // fontPointSize() is 0 when the format sets no size, and the font's own size is used then.
    // Fractions are rounded for display: 10.5 shows as 11.
    const int tamanho = qRound(f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF());
    if (!ListaAberta(ComboFontSize) && !ComboFontSize->hasFocus()) {
        QSignalBlocker b(ComboFontSize);
        ComboFontSize->setCurrentText(QString::number(tamanho));
    }
    ActNegrito->setChecked(f.fontWeight() > QFont::Normal);
    ActItalico->setChecked(f.fontItalic());
    ActSublinhado->setChecked(f.fontUnderline());
    ActRiscado->setChecked(f.fontStrikeOut());
    ActSobrescrito->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    ActSubscrito->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSubScript);
    const Qt::Alignment al = Editor->alignment();
    // The mask sets the vertical flags aside, so that left alignment is recognised whatever they
    // hold.
    ActAlingnEsquerda->setChecked((al & Qt::AlignHorizontal_Mask) == Qt::AlignLeft ||
                                  (al & Qt::AlignHorizontal_Mask) == Qt::AlignLeading);
    ActAlingnCentro->setChecked(al & Qt::AlignHCenter);
    ActAlingnDireita->setChecked((al & Qt::AlignRight) || (al & Qt::AlignTrailing));
    ActAlingnJustificado->setChecked(al & Qt::AlignJustify);
    const QTextCursor c = Editor->textCursor();
    QTextTable* t = c.currentTable();
    for (QAction* a : {ActAlinhaTopo, ActAlinhaMeio, ActAlinhaBase}) a->setEnabled(t != nullptr);
    if (t) {
        // A cell with no alignment of its own gives AlignNormal, which matches none of the three,
        // so all of them end up unchecked.
        const auto v = t->cellAt(c).format().toTableCellFormat().verticalAlignment();
        ActAlinhaTopo->setChecked(v == QTextCharFormat::AlignTop);
        ActAlinhaMeio->setChecked(v == QTextCharFormat::AlignMiddle);
        ActAlinhaBase->setChecked(v == QTextCharFormat::AlignBottom);
    } else {
        for (QAction* a : {ActAlinhaTopo, ActAlinhaMeio, ActAlinhaBase}) a->setChecked(false);
    }
}

namespace {
TCor fundoDoEditor(const EditorRico* e) {
    // Looks for a background from the narrowest scope outwards: the characters at the caret, then
    // the paragraph, then white. The style test matters because an unset brush still returns a
    // colour, black.
    const QTextCharFormat f = e->currentCharFormat();
    if (f.background().style() != Qt::NoBrush) return QColorParaCor(f.background().color());
    const QTextBlockFormat b = e->textCursor().blockFormat();
    if (b.background().style() != Qt::NoBrush) return QColorParaCor(b.background().color());
    return 0xFFFFFF;
}
} // namespace

void TFComandosAttr::AplicaFonte() {
    const QString nome = ComboFontName->currentText();
    executa([this, nome] {
        QTextCharFormat f;
        f.setFontFamilies({nome});
        Editor->mergeCurrentCharFormat(f);
    });
    // Gives the keyboard back to the text after a choice in the combo; until then AtualizaEstado
    // leaves that combo alone.
    if (Editor) Editor->setFocus();
}

void TFComandosAttr::AplicaTamanhoDaFonte() {
    bool ok = false;
    const int tamanho = ComboFontSize->currentText().trimmed().toInt(&ok);
    // Text such as "abc", "10.5" or "0" changes nothing, and only the focus goes back to the
    // editor.
    if (ok && tamanho > 0)
        executa([this, tamanho] {
            QTextCharFormat f;
            f.setFontPointSize(tamanho);
            Editor->mergeCurrentCharFormat(f);
        });
    if (Editor) Editor->setFocus();
}

void TFComandosAttr::AplicaCorDaFonte() {
    const TCor cor = corFonte_;
    executa([this, cor] {
        QTextCharFormat f;
        f.setForeground(qcor(cor));
        Editor->mergeCurrentCharFormat(f);
    });
}

void TFComandosAttr::AplicaCorDeFundo() {
    const TCor cor = corFundo_;
    executa([this, cor] {
        QTextCursor c = Editor->textCursor();
        // CorTransparente removes the fill by way of an empty brush; it has to be tested before
        // qcor, which would make an ordinary colour of it.
        const QBrush fundo = cor == CorTransparente ? QBrush(Qt::NoBrush) : QBrush(qcor(cor));
        // In a table the fill goes to the caret's cell, and elsewhere to the whole paragraphs
        // touched by the caret or the selection. The cell's format is read and written back
        // entire, since setFormat replaces it.
        if (QTextTable* t = c.currentTable()) {
            QTextTableCell celula = t->cellAt(c);
            QTextTableCellFormat f = celula.format().toTableCellFormat();
            f.setBackground(fundo);
            celula.setFormat(f);
        } else {
            QTextBlockFormat b;
            b.setBackground(fundo);
            c.mergeBlockFormat(b);
        }
    });
}

void TFComandosAttr::AplicaMarcador() {
    const TCor cor = corMarcador_;
    executa([this, cor] {
        QTextCharFormat f;
        // Same rule for CorTransparente as in AplicaCorDeFundo, but set on the characters, so only
        // the marked text is coloured and not the full line.
        f.setBackground(cor == CorTransparente ? QBrush(Qt::NoBrush) : QBrush(qcor(cor)));
        Editor->mergeCurrentCharFormat(f);
    });
}

void TFComandosAttr::EscolheCorDaFonte(const QPoint& p) {
    if (!Editor) return;
    // The sample uses the font at the caret with the remembered colour, which is also where the
    // picker starts, on top of the background found in the text.
    TFonte fonte = TFonte::DeQFont(Editor->currentCharFormat().font(), corFonte_);
    if (!SelecionaCorFonte(p.x(), p.y(), fonte, fundoDoEditor(Editor))) return;
    // Must come before AplicaCorDaFonte, which takes its colour from corFonte_. After a cancel
    // neither the remembered colour nor the text changes.
    DefineCorDaFonte(FSelecionaCor()->CorEscolhida());
    AplicaCorDaFonte();
}

void TFComandosAttr::EscolheCorDeFundo(const QPoint& p) {
    if (!Editor) return;
    // The picker starts on the background present in the text, not on the remembered corFundo_.
    // The marker's version below starts the same way.
    if (!SelecionaCor(p.x(), p.y(), fundoDoEditor(Editor))) return;
    DefineCorDeFundo(FSelecionaCor()->CorEscolhida());
    AplicaCorDeFundo();
}

void TFComandosAttr::EscolheCorDoMarcador(const QPoint& p) {
    if (!Editor) return;
    if (!SelecionaCor(p.x(), p.y(), fundoDoEditor(Editor))) return;
    DefineCorDoMarcador(FSelecionaCor()->CorEscolhida());
    AplicaMarcador();
}

// alvo is one of the three swatches. For ImageCorFundo the tooltips begin "Seleciona para a cor do
// fundo", and each action then adds the colour it copies from.
void TFComandosAttr::PreparaCopiaPara(QLabel* alvo) {
    alvoDaCopia_ = alvo;
    const QString nome = alvo == ImageCorFonte   ? QStringLiteral("texto")
                         : alvo == ImageCorFundo ? QStringLiteral("fundo")
                                                 : QStringLiteral("marcador de texto");
    const QString inicio = QStringLiteral("Seleciona para a cor do ") + nome;
    ActCopiarCorFundo->setToolTip(inicio +
                                  QStringLiteral(" a cor que atualmente está selecionada para a cor de fundo"));
    ActCopiarCorMarcador->setToolTip(inicio +
                                     QStringLiteral(" a cor que atualmente está selecionada para o marcador de texto"));
    ActCopiarCorFonte->setToolTip(inicio +
                                  QStringLiteral(" a cor que atualmente está selecionada para a cor do texto"));
}

void TFComandosAttr::copia(TCor cor) {
    // Remembered only: the document changes when the colour command itself is used.
    if (alvoDaCopia_ == ImageCorFonte)
        DefineCorDaFonte(cor);
    else if (alvoDaCopia_ == ImageCorFundo)
        DefineCorDeFundo(cor);
    else if (alvoDaCopia_ == ImageCorMarcador)
        DefineCorDoMarcador(cor);
}

TFComandosAttr* FComandosAttr() {
    static TFComandosAttr* painel = [] {
        // Runs once, with the first call, and applies to tooltips throughout the application.
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
        return new TFComandosAttr;
    }();
    return painel;
}

// There is one panel for the program, so these callbacks replace those of the previous host. A
// null Painel changes the callbacks and leaves the panel where it is.
void AnexaComandosAtributos(QWidget* Painel, std::function<void()> AoMudar, std::function<bool()> PodeAlterar) {
    TFComandosAttr* f = FComandosAttr();
    f->DefineAoMudar(std::move(AoMudar));
    f->DefinePodeAlterar(std::move(PodeAlterar));
    if (Painel) f->AnexaA(Painel);
    AtualizaComandosAtributos();
}

// Hospedeiro must not be null. The resize serves a host without a layout, where the panel takes
// the host's full width and its own preferred height; a layout, if there is one, takes over the
// placing.
void TFComandosAttr::AnexaA(QWidget* Hospedeiro) {
    PanelComamdosAtributos->setParent(Hospedeiro);
    PanelComamdosAtributos->resize(Hospedeiro->width(), PanelComamdosAtributos->sizeHint().height());
    if (Hospedeiro->layout()) Hospedeiro->layout()->addWidget(PanelComamdosAtributos);
    // Needed because setParent hides a widget, even one that was visible before.
    PanelComamdosAtributos->show();
}

void TFComandosAttr::DevolveDe(const QWidget* Hospedeiro) {
    // A host that closes after another has taken the panel must not pull it away. A host still
    // holding the panel has to come here before it is destroyed, as Qt deletes child widgets
    // together with their parent.
    if (PanelComamdosAtributos->parentWidget() != Hospedeiro) return;
    PanelComamdosAtributos->hide();
    PanelComamdosAtributos->setParent(this);
}

void AtualizaComandosAtributos() {}

void TFComandosAttr::Liga(EditorRico* editor) {
    // Cuts the connections to the previous editor, so its signals no longer refresh the panel.
    // Binding the same editor again does not double them either.
    if (Editor) QObject::disconnect(Editor, nullptr, this, nullptr);
    Editor = editor;
    setGeometry(-300, 0, 5, 5);
    const bool ligado = Editor != nullptr;
    for (QAction* a : findChildren<QAction*>()) a->setEnabled(ligado);
    for (QComboBox* c : {ComboFontName, ComboFontSize}) {
        c->setEnabled(ligado);
        c->setStyleSheet(QString());
    }
    BarraParagrafo->setEnabled(true);
    // The colours are unchanged; the calls repaint the swatches, whose look depends on the actions
    // having just been enabled or disabled.
    DefineCorDaFonte(corFonte_);
    DefineCorDeFundo(corFundo_);
    DefineCorDoMarcador(corMarcador_);
    if (!Editor) return;
    connect(Editor, &QTextEdit::cursorPositionChanged, this, [this] { AtualizaEstado(); });
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, [this] { AtualizaEstado(); });
    connect(Editor, &QObject::destroyed, this, [this] {
        // Cleared here first for two reasons: Desliga must not try to disconnect an editor that is
        // being destroyed, and it may return early when a combo has the focus, which would leave
        // the dead editor bound.
        Editor = nullptr;
        Desliga();
    });
    AtualizaEstado();
}

void TFComandosAttr::Desliga() {
    QWidget* foco = QApplication::focusWidget();
    // Moving from the text to a combo takes the focus off the editor. If the panel let go then,
    // the font or size being chosen would have no editor to go to, so the binding stays.
    // isAncestorOf covers widgets inside the combo, such as its edit line.
    if (foco && (foco == ComboFontName || foco == ComboFontSize || ComboFontName->isAncestorOf(foco) ||
                 ComboFontSize->isAncestorOf(foco)))
        return;
    // Hides this off-screen owner only; a panel lent to a host remains visible there, disabled.
    hide();
    if (Editor) QObject::disconnect(Editor, nullptr, this, nullptr);
    Editor = nullptr;
    for (QComboBox* c : {ComboFontName, ComboFontSize}) {
        c->setEnabled(false);
        c->setStyleSheet(QStringLiteral("background: #C0C0C0;"));
    }
    for (QAction* a : findChildren<QAction*>())
        if (a != ActCopiarCorFundo && a != ActCopiarCorMarcador && a != ActCopiarCorFonte) a->setEnabled(false);
    BarraParagrafo->setEnabled(false);
    // Repaints the swatches in the disabled look while the three colours stay remembered for the
    // next Liga, so this must follow the loop that disables the actions.
    DefineCorDaFonte(corFonte_);
    DefineCorDeFundo(corFundo_);
    DefineCorDoMarcador(corMarcador_);
}

// A null Editor is accepted: Liga then releases the previous one and disables the actions and both
// combos.
void LigaComandosAtributos(EditorRico* Editor) { FComandosAttr()->Liga(Editor); }

void DesligaComandosAtributos() { FComandosAttr()->Desliga(); }
