/*
 * Gives a menu bar three independent behaviours: its own drawing, accelerator letters kept
 * distinct within each menu, and menus that reopen after chosen commands. The drawing is a proxy
 * style shared by the bar and its menus; the letters are kept by an event filter that rewrites
 * captions as items change; the reopening hangs on the menus' signals. Drawing and reopening reach
 * just the menus present at the call, while the filter also takes in menus added later.
 * PalavraDestacada links the first two: the style paints the name it finds in bold, and the filter
 * prefers a letter before that name, where the style can underline it.
 */
#include "base/ui/QvEstiloDoMenu.h"

#include <QAction>
#include <QActionEvent>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QTimer>
#include <QStyleOptionMenuItem>

#include <functional>
#include <memory>

namespace {

const QColor Realce(0, 63, 230);

// The width of a caption's first part (before the shortcut) in a font.
int larguraDaLegenda(const QFont& Fonte, const QString& Texto) {
    // Both calls in sizeFromContents measure this same stripped text, so their difference is
    // purely what the bold font adds.
    return QFontMetrics(Fonte).horizontalAdvance(Texto.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
}

// Takes over the size and painting of menu items and leaves everything else to QProxyStyle. It
// holds its own copies of the images and names, so the lists given to it need not outlive it.
class TEstiloDoMenu : public QProxyStyle {
public:
    TEstiloDoMenu(const QList<QPixmap>& Imagens, const TNomesDestacados& Nomes) : imagens_(Imagens), nomes_(Nomes) {}

    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override {
        QSize r = QProxyStyle::sizeFromContents(t, o, s, w);
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (t == CT_MenuBarItem) {
            QFont f = o->fontMetrics.boundingRect(QStringLiteral("M")).isEmpty() ? QFont() : w->font();
            f.setFamily(QStringLiteral("Calibri"));
            // The same family and size that drawControl paints with; changing one without the
            // other would leave captions cut or badly spaced.
            f.setPointSize(f.pointSize() + 2);
            if (mi) r.setWidth(QFontMetrics(f).horizontalAdvance(QString(mi->text).remove(QLatin1Char('&'))) + 10);
            r.setHeight(std::max(r.height(), QFontMetrics(f).height() + 4));
        } else if (t == CT_MenuItem) {
            r.setWidth(r.width() + 24);
            // A name in bold is wider than the plain caption Qt measured.
            if (mi) {
                QFont negrito = mi->font;
                negrito.setBold(true);
                // Adds just the difference between the two fonts: a caption of 120 pixels that
                // takes 131 in bold gets 11 more. Every item gets this room, whether or not its
                // caption holds a name.
                r.setWidth(r.width() + larguraDaLegenda(negrito, mi->text) - larguraDaLegenda(mi->font, mi->text));
            }
        }
        return r;
    }

    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (!mi || (e != CE_MenuItem && e != CE_MenuBarItem) || mi->menuItemType == QStyleOptionMenuItem::Separator ||
            mi->menuItemType == QStyleOptionMenuItem::EmptyArea) {
            QProxyStyle::drawControl(e, o, p, w);
            return;
        }
        const bool topo = e == CE_MenuBarItem;
        const bool habilitado = mi->state & State_Enabled;
        // An item of the bar needs to be pressed or under the mouse as well as selected; in a
        // menu, being selected is enough.
        const bool selecionado =
            (mi->state & State_Selected) && (topo ? (mi->state & State_Sunken || mi->state & State_MouseOver) : true);
        const QRect r = mi->rect;
        const QPalette& pal = mi->palette;
        const auto* menu = qobject_cast<const QMenu*>(w);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);

        // Background: the strip of the images, and the rounded highlight of the selected item.
        p->fillRect(r, pal.color(QPalette::Window));
        // The strip reaches two pixels above the row and one below it, so that it runs on into the
        // neighbouring rows.
        if (!topo) p->fillRect(QRect(r.left(), r.top() - 2, 20, r.height() + 3), QColor(215, 224, 240));
        if (selecionado) {
            QPainterPath caminho;
            caminho.addRoundedRect(QRectF(r.adjusted(topo ? 0 : 1, 0, -1, -1)), 5, 5);
            p->fillPath(caminho, habilitado ? QColor(196, 214, 245) : QColor(225, 230, 238));
            if (habilitado) {
                p->setPen(QColor(90, 130, 210));
                p->drawPath(caminho);
            }
        }

        QFont fonte = mi->font;
        if (topo) {
            fonte.setFamily(QStringLiteral("Calibri"));
            fonte.setPointSize(fonte.pointSize() + 2);
            if (selecionado && habilitado) fonte.setBold(true);
        }
        p->setFont(fonte);
        const QColor corTexto = !habilitado             ? QColor(128, 128, 128)
                                : (topo && selecionado) ? QColor(0, 0, 128)
                                                        : pal.color(QPalette::WindowText);

        // The item's image: greyed when disabled, raised over a grey shadow when selected.
        if (!topo && !mi->icon.isNull()) {
            const QPixmap normal = mi->icon.pixmap(16, 16, QIcon::Normal);
            const QPixmap cinza = mi->icon.pixmap(16, 16, QIcon::Disabled);
            if (!habilitado) {
                p->drawPixmap(r.left() + 2, r.top() + 1, cinza);
            } else if (selecionado) {
                p->drawPixmap(r.left() + 1, r.top() + 2, cinza);
                p->drawPixmap(r.left() + 4, r.top(), normal);
            } else {
                p->drawPixmap(r.left() + 2, r.top() + 1, normal);
            }
        }
        // The tick: the greyed mark when disabled, the radio mark for radio items, the mark otherwise; right of
        // the image when the item has one.
        if (!topo && mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked) {
            const int x = r.left() + (mi->icon.isNull() ? 2 : 20);
            const int indice = !habilitado                                        ? ImagemMarcaInativa
                               : mi->checkType == QStyleOptionMenuItem::Exclusive ? ImagemMarcaRadio
                                                                                  : ImagemMarca;
            // A list too short to hold the mark leaves the item without a tick instead of reading
            // past its end.
            if (indice < imagens_.size()) p->drawPixmap(x, r.top() + 2, imagens_.at(indice));
        }

        // Caption: the accelerator letter underlined, the highlighted name in bold blue, recent files as
        // folder and name.
        QString texto = mi->text;
        QString atalho;
        const qsizetype tab = texto.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            atalho = texto.mid(tab + 1);
            texto.truncate(tab);
        }
        const qsizetype amp = texto.indexOf(QLatin1Char('&'));
        // After the removal, amp is the index of the letter itself: "E&xit" has amp 1 and becomes
        // "Exit", whose index 1 is the "x" to underline.
        if (amp >= 0) texto.remove(amp, 1);
        int x = r.left() + (topo ? 4 : 22);
        // Centres the line in the row and goes down to its baseline: in a menu row at top 0, 24
        // high, with a font 16 high and an ascent of 13, this is 2 + 3 + 13 = 18.
        const int base = r.top() + (topo ? 1 : 2) + (r.height() - (topo ? 1 : 2) - p->fontMetrics().height()) / 2 +
                         p->fontMetrics().ascent();
        // Moves x on by the width of what it drew, so pieces in different fonts and colours follow
        // one another on the same baseline.
        auto escreve = [&](const QString& t, const QFont& f, const QColor& c, bool sublinhado = false) {
            QFont g = f;
            g.setUnderline(sublinhado);
            p->setFont(g);
            p->setPen(c);
            p->drawText(x, base, t);
            x += QFontMetrics(g).horizontalAdvance(t);
        };
        // The style option does not carry the action, so it is found by its position in the menu.
        // On the bar there is no menu, and the tag stays 0, as it does for an action without data.
        const QAction* acao = menu ? menu->actionAt(r.center()) : nullptr;
        const int tag = acao ? acao->data().toInt() : 0;
        const bool recente = tag == TagItemRecente;
        const QString palavra =
            (!topo && habilitado && !recente && tag != TagSemDestaque) ? PalavraDestacada(texto, nomes_) : QString();
        const qsizetype posPalavra = palavra.isEmpty() ? -1 : texto.indexOf(palavra);
        const qsizetype acel = amp >= 0 ? amp : -1;
        // The letter is underlined here only when it stands before the highlighted name; the text
        // is then cut after it, which is why the name is searched for again below.
        if (acel >= 0 && acel < texto.size() && (posPalavra < 0 || acel < posPalavra)) {
            escreve(texto.left(acel), fonte, corTexto);
            escreve(texto.mid(acel, 1), fonte, corTexto, true);
            texto = texto.mid(acel + 1);
        }
        if (!palavra.isEmpty()) {
            const qsizetype i = texto.indexOf(palavra);
            escreve(texto.left(i), fonte, corTexto);
            QFont negrito = fonte;
            negrito.setBold(true);
            // The bold blue runs from the name to the end of the caption, not over the name alone.
            escreve(texto.mid(i), negrito, Realce);
        } else if (recente) {
            // "n full-name": the digit, ") ", the folder in grey and the file name.
            const qsizetype espaco = texto.indexOf(QLatin1Char(' '));
            const QString nome = texto.mid(espaco + 1);
            const QFileInfo info(nome);
            QString digito = texto.left(espaco);
            // With "&1) C:/dir/a.txt" the underlined "1" is already drawn and ")" is what is left
            // here; dropping it keeps the ") " written next from showing the bracket twice.
            if (digito.endsWith(QLatin1Char(')'))) digito.chop(1);
            escreve(digito + QStringLiteral(") "), fonte, corTexto);
            x += 2;
            // Cutting the file name's length off the end keeps the last separator with the folder:
            // "C:/dir/a.txt" gives "C:/dir/" and "a.txt".
            escreve(nome.left(nome.size() - info.fileName().size()), fonte,
                    selecionado ? QColor(Qt::black) : QColor(110, 110, 110));
            x += 2;
            QFont nomeFonte = fonte;
            nomeFonte.setBold(selecionado);
            escreve(info.fileName(), nomeFonte, Qt::black);
        } else {
            escreve(texto, fonte, corTexto);
        }
        // The shortcuts of a menu start on one column, as wide as its widest shortcut.
        if (!topo && !atalho.isEmpty()) {
            p->setFont(mi->font);
            p->setPen(corTexto);
            const int coluna =
                menu ? LarguraDosAtalhos(*menu, p->fontMetrics()) : p->fontMetrics().horizontalAdvance(atalho);
            // An item with a submenu ends its shortcut 16 pixels earlier, clear of the arrow drawn
            // at r.right() - 16; LarguraDosAtalhos counts the same 16.
            p->drawText(r.right() - coluna - (mi->menuItemType == QStyleOptionMenuItem::SubMenu ? 28 : 12), base,
                        atalho);
        }
        if (!topo && mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
            // A copy of the option, because the arrow needs a rectangle of its own at the right
            // end of the row.
            QStyleOptionMenuItem seta = *mi;
            seta.rect = QRect(r.right() - 16, r.top(), 14, r.height());
            proxy()->drawPrimitive(PE_IndicatorArrowRight, &seta, p, w);
        }
        p->restore();
    }

private:
    QList<QPixmap> imagens_;
    TNomesDestacados nomes_;
};

TNomesDestacados nomes(std::initializer_list<std::pair<const char*, const char*>> Lista) {
    TNomesDestacados r;
    // A null second text becomes an empty string, which PalavraDestacada takes as having no
    // alternative.
    for (const auto& [nome, naFalta] : Lista)
        r.append({QString::fromUtf8(nome), naFalta ? QString::fromUtf8(naFalta) : QString()});
    return r;
}

} // namespace

const TNomesDestacados& NomesDestacadosDoOrvan() {
    static const TNomesDestacados n = nomes({{"Orvan Vivo", nullptr},
                                             {"Zuno Rovurivazur", nullptr},
                                             {"Processador de Bancos de Dados", nullptr},
                                             {"Gerador de Bancos de Dados", nullptr}});
    return n;
}

const TNomesDestacados& NomesDestacadosDoKRQ() {
    static const TNomesDestacados n = nomes({{"Orvan Vivo", nullptr},
                                             {"Zuno Rovurivazur", nullptr},
                                             {"Processador de Bancos de Dados", "K.R.Q. Vivo"},
                                             {"Gerador de Bancos de Dados", nullptr}});
    return n;
}

const TNomesDestacados& NomesDestacadosDoQLM() {
    static const TNomesDestacados n = nomes({{"Orvan Vivo", nullptr},
                                             {"Zuno Rovurivazur", nullptr},
                                             {"Processador de Bancos de Dados", "K.R.Q. Vivo"},
                                             {"Gerador de Bancos de Dados", "Q.L.M. Vivo"}});
    return n;
}

// The order of the list decides: the first entry found wins, and within an entry Nome comes before
// NaFalta. The comparison is case-sensitive, and a "&" inside the name would hide it, so callers
// strip the accelerator mark first. Returns an empty string when nothing matches.
QString PalavraDestacada(const QString& Legenda, const TNomesDestacados& Nomes) {
    for (const TNomeDestacado& n : Nomes) {
        if (Legenda.contains(n.Nome)) return n.Nome;
        if (!n.NaFalta.isEmpty() && Legenda.contains(n.NaFalta)) return n.NaFalta;
    }
    return {};
}

void InstalaMenuDesenhado(QMenuBar* Barra, const QList<QPixmap>* Imagens, const TNomesDestacados& Nomes) {
    if (!Barra || !Imagens) return;
    auto* estilo = new TEstiloDoMenu(*Imagens, Nomes);
    // Setting a style on a widget does not hand over its ownership, so the bar is made its parent
    // and deletes it.
    estilo->setParent(Barra);
    Barra->setStyle(estilo);
    for (QMenu* m : Barra->findChildren<QMenu*>()) m->setStyle(estilo);
}

// Measures the actions' own shortcuts, not the text after the tab, and gives 0 when no visible
// item has one. An item with a submenu counts 16 more: widths of 40 and, with a submenu, 30 give
// 46.
int LarguraDosAtalhos(const QMenu& Menu, const QFontMetrics& Fonte) {
    int largura = 0;
    for (const QAction* a : Menu.actions()) {
        if (!a->isVisible() || a->isSeparator() || a->shortcut().isEmpty()) continue;
        const int w = Fonte.horizontalAdvance(a->shortcut().toString(QKeySequence::NativeText));
        largura = std::max(largura, w + (a->menu() ? 16 : 0));
    }
    return largura;
}

bool ItemDoMenuPrincipal(const QMenuBar& Barra, const QAction* Item) {
    // The cast is there only because the list holds non-const pointers; the action is compared,
    // not changed.
    return Item && Barra.actions().contains(const_cast<QAction*>(Item));
}

void AbreMenuPrincipal(QMenuBar* Barra, QMenu* Item) {
    if (!Barra || !Item || !Barra->window()->isVisible() || !ItemDoMenuPrincipal(*Barra, Item->menuAction())) return;
    const QPointer<QMenuBar> barra(Barra);
    const QPointer<QMenu> item(Item);
    // The menu that ran the command is still closing; opening another one now would be closed with it.
    QTimer::singleShot(0, Barra, [barra, item] {
        // Menu and bar state may have changed before the timer fires, so existence, place and
        // visibility are checked again here.
        if (!barra || !item) return;
        const QRect r = barra->actionGeometry(item->menuAction());
        if (r.isEmpty() || !item->menuAction()->isVisible()) return;
        item->popup(barra->mapToGlobal(r.bottomLeft()));
    });
}

// Covers the menus that hang on the bar at the time of the call, and keeps a copy of Comandos, so
// later changes to the caller's list have no effect.
void ReabreAposComandos(QMenuBar* Barra, const QList<QAction*>& Comandos) {
    if (!Barra) return;
    for (QAction* entrada : Barra->actions()) {
        QMenu* menu = entrada->menu();
        if (!menu) continue;
        // A menu signals every trigger of its items, also one by a key or a tool button. An item chosen in the
        // menu is its active item when the menu closes, just before the command runs; the mark lasts until the
        // events of that choice are done.
        auto escolhido = std::make_shared<QPointer<QAction>>();
        QObject::connect(menu, &QMenu::aboutToHide, Barra, [menu, escolhido] {
            *escolhido = menu->activeAction();
            // Clears the mark once the choice has been handled, so that a menu closed without a
            // command does not make a later key press on the same item look like a choice.
            QTimer::singleShot(0, menu, [escolhido] { *escolhido = nullptr; });
        });
        QObject::connect(menu, &QMenu::triggered, Barra, [Barra, menu, Comandos, escolhido](QAction* a) {
            // A trigger by key or tool button finds the mark null and opens nothing; the mark is
            // used up at once, so one choice reopens the menu once.
            const bool doMenu = a && a == escolhido->data();
            *escolhido = nullptr;
            if (doMenu && Comandos.contains(a)) AbreMenuPrincipal(Barra, menu);
        });
    }
}

namespace {

// Skips "&&", which shows a plain ampersand, and ignores a "&" at the very end. In "A && &B" the
// pair at 2 and 3 is passed over and the result is 5. A result other than -1 has a character after
// it, which LetraDoAcelerador relies on.
qsizetype posicaoDoAcelerador(const QString& t) {
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != QLatin1Char('&')) continue;
        if (t[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}


// The menus of the bar (and the bar itself) that show this action.
QList<QWidget*> recipientes(const QAction* a, const QSet<QWidget*>& Vigiados) {
    QList<QWidget*> r;
    // An action can also sit on widgets that are not watched, such as tool buttons; their letters
    // do not compete with those of the menus.
    for (QObject* o : a->associatedObjects())
        if (auto* w = qobject_cast<QWidget*>(o); w && Vigiados.contains(w)) r << w;
    return r;
}

bool mostrado(const QAction* a) { return a->isVisible() && !a->isSeparator() && !a->text().trimmed().isEmpty(); }

// Keeps the accelerators of the bar and its menus distinct for as long as the bar lives. Events on
// a watched widget put it in pendentes_, processa empties that set, and ajusta mends one widget at
// a time.
class TAceleradores : public QObject {
public:
    explicit TAceleradores(QMenuBar* Barra) : QObject(Barra) {
        vigia(Barra);
        // All menus are watched before the first one is mended, because ajusta looks up an item's
        // other menus among the watched ones.
        for (QMenu* m : Barra->findChildren<QMenu*>()) vigia(m);
        for (QWidget* w : std::as_const(vigiados_)) pendentes_ << w;
        processa();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ActionAdded:
            if (auto* m = static_cast<QActionEvent*>(e)->action()->menu()) vigia(m);
            [[fallthrough]];
        case QEvent::ActionChanged:
            // A removed item frees its letter and leaves no other item without one.
            pendentes_ << static_cast<QWidget*>(o);
            processa();
            break;
        default: break;
        }
        // The event is only observed; returning false lets the widget handle it as usual.
        return false;
    }

private:
    void vigia(QWidget* w) {
        if (vigiados_.contains(w)) return;
        vigiados_ << w;
        w->installEventFilter(this);
        // The pointer serves only as a key here, to take the dying widget out of both sets before
        // ajusta could be given it.
        connect(w, &QObject::destroyed, this, [this, w] {
            vigiados_.remove(w);
            pendentes_.remove(w);
        });
    }

    // Mending one menu changes captions, and a changed caption is an event for every menu that shows it: the
    // menus touched are gathered and mended in turn until none changes.
    void processa() {
        // Setting a caption in ajusta brings an event back here while the loop runs; that call
        // only leaves its widget in pendentes_, for the outer loop to pick up.
        if (emCurso_) return;
        emCurso_ = true;
        // The limit ends the loop even if menus sharing items kept undoing each other's letters;
        // whatever is still pending is then dropped.
        for (int voltas = 0; !pendentes_.isEmpty() && voltas < 1000; ++voltas) {
            QWidget* w = *pendentes_.begin();
            // Taken out before it is mended, so that a change made meanwhile can queue it again.
            pendentes_.erase(pendentes_.begin());
            ajusta(w);
        }
        pendentes_.clear();
        emCurso_ = false;
    }

    // The first item with a letter keeps it, and later ones with the same letter are treated as
    // having none. With "&Save", "&Search" and "Print", "s" stays with the first, and the others
    // become "S&earch" and "&Print".
    void ajusta(QWidget* Menu) {
        QSet<QChar> usadas;
        QList<QAction*> semLetra;
        for (QAction* a : Menu->actions()) {
            if (!mostrado(a)) continue;
            const QChar l = LetraDoAcelerador(a->text());
            if (!l.isNull() && !usadas.contains(l))
                usadas << l;
            else
                semLetra << a;
        }
        for (QAction* a : std::as_const(semLetra)) {
            // A letter taken in another menu that shows the same item is no better than one taken here.
            QSet<QChar> ocupadas = usadas;
            for (QWidget* outro : recipientes(a, vigiados_)) {
                if (outro == Menu) continue;
                for (QAction* b : outro->actions())
                    if (b != a && mostrado(b)) ocupadas << LetraDoAcelerador(b->text());
            }
            const QString texto = SemAcelerador(a->text());
            const qsizetype palavra = PalavraDestacada(texto).isEmpty() ? -1 : texto.indexOf(PalavraDestacada(texto));
            // Letters before the highlighted name are tried first, since drawControl does not
            // underline one inside or after it; the whole caption is the fallback.
            const qsizetype fim = palavra >= 0 ? palavra : texto.size();
            qsizetype i = escolhe(texto, fim, ocupadas);
            if (i < 0 && fim < texto.size()) i = escolhe(texto, texto.size(), ocupadas);
            // With no free character the caption is left as it was, even if its letter repeats
            // another item's.
            if (i < 0) continue;
            usadas << texto[i].toLower();
            QString novo = texto;
            novo.insert(i, QLatin1Char('&'));
            // Set only on a real change, because a new caption queues the watched menus that show
            // it; this is what lets processa come to rest.
            if (novo != a->text()) a->setText(novo);
        }
    }

    // Plain letters and digits first, then any other letter, then any visible sign ("?" has nothing else).
    static qsizetype escolhe(const QString& t, qsizetype Fim, const QSet<QChar>& Ocupadas) {
        const std::function<bool(QChar)> classes[] = {
            [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); },
            [](QChar c) { return c.isLetterOrNumber(); },
            [](QChar c) { return !c.isSpace() && c != QLatin1Char('&'); },
        };
        // The class outweighs the position: in "Ação" with "a" and "o" taken, the first class
        // finds nothing and the second picks "ç" at index 1.
        for (const auto& aceita : classes)
            for (qsizetype i = 0; i < Fim; ++i)
                if (aceita(t[i]) && !Ocupadas.contains(t[i].toLower())) return i;
        return -1;
    }

    QSet<QWidget*> vigiados_;
    QSet<QWidget*> pendentes_;
    bool emCurso_ = false;
};

} // namespace

// Lower case makes "&Save" and "&save" count as the same letter; a caption without an accelerator
// gives a null QChar.
QChar LetraDoAcelerador(const QString& Legenda) {
    const qsizetype i = posicaoDoAcelerador(Legenda);
    return i < 0 ? QChar() : Legenda[i + 1].toLower();
}

void InstalaAceleradores(QMenuBar* Barra) {
    // The bar is the object's parent and deletes it, so no pointer is kept here.
    if (Barra) new TAceleradores(Barra);
}

QString SemAcelerador(const QString& Legenda) {
    QString r = Legenda;
    const qsizetype i = posicaoDoAcelerador(r);
    // Takes out just the mark and leaves escaped pairs alone: "Save && E&xit" becomes "Save &&
    // Exit".
    if (i >= 0) r.remove(i, 1);
    return r;
}
