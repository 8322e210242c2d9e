/*
 * Runs the tab bar of the statistics window, where tab 0 is the sheet and later tabs belong to
 * reports. Changes go both to the list kept by the base class TAbasDosLaudos and to the QTabBar,
 * and the two must keep the same order, because reports are looked up by tab number. Selecting a
 * report's tab fires currentChanged, which leads to Ativa and docks that report in the page. A
 * proxy style paints the extra states, and event filters bring hints, resizes and the name box's
 * keys back here. Liga and LigaSetas both come before the first Inclui, which already refreshes
 * the arrows.
 */
#include "statistics_app/ui/AbasDoOrvan.h"

#include "base/core/QvBase.h"
#include "base/core/Troca.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "report/ui/Qv_Laudo.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/core/VistaDaJanela.h"
#include "statistics_app/ui/LaudoDaJanela.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolTip>

#include <algorithm>

namespace {

const QString SecaoOrvan = QStringLiteral("OrvanVIZI");

TFormLaudo* comoLaudo(QObject* o) { return qobject_cast<TFormLaudo*>(o); }

// What the tab set shows beyond its tabs' texts and icons: the light-red fill of a report chosen for deletion,
// "Lendo dados..." while a project is being read, and the unsaved-data image on the sheet's tab.
class TEstiloDasAbas : public QProxyStyle {
public:
    TEstiloDasAbas(const TAbasDoOrvan& Abas, const IJanelaDasAbas& Janela) : abas_(Abas), janela_(Janela) {}

    // Only the two steps of drawing a tab are altered; other controls pass straight to the base
    // style. The deletion fill is painted after the base shape and 2 pixels inside it, so the
    // border stays visible and the label, drawn in its own step, lands on top of the colour.
    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* p, const QWidget* w) const override {
        const auto* aba = qstyleoption_cast<const QStyleOptionTab*>(opcao);
        const auto* barra = qobject_cast<const QTabBar*>(w);
        if (!aba || !barra || (elemento != CE_TabBarTabShape && elemento != CE_TabBarTabLabel)) {
            QProxyStyle::drawControl(elemento, opcao, p, w);
            return;
        }
        // The tab's number is recovered from the centre of the rectangle being painted. It is -1
        // when no tab lies there, and the label then keeps the option's own text.
        const int indice = barra->tabAt(aba->rect.center());
        if (elemento == CE_TabBarTabShape) {
            QProxyStyle::drawControl(elemento, opcao, p, w);
            if (abas_.Marcado(indice)) p->fillRect(aba->rect.adjusted(2, 2, -2, -2), QColor(255, 128, 128));
            return;
        }
        // The option arrives const, so the text to show goes into a copy; the bar's tabText keeps
        // the report's real name.
        QStyleOptionTab copia(*aba);
        if (indice >= 0) copia.text = abas_.Texto(indice);
        QProxyStyle::drawControl(elemento, &copia, p, w);
        if (indice == 0 && !janela_.LendoProjeto() && janela_.AlteracoesNaoGravadas() != 0)
            p->drawPixmap(
                aba->rect.right() - 20, aba->rect.top() + 1,
                FImagens()->ImageDadosNaoSalvos().scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& tamanho,
                           const QWidget* w) const override {
        QSize s = QProxyStyle::sizeFromContents(tipo, opcao, tamanho, w);
        const auto* aba = qstyleoption_cast<const QStyleOptionTab*>(opcao);
        if (tipo != CT_TabBarTab || !aba) return s;
        // While a project is read a tab shows another text than the one it is measured by: it takes the room
        // of the text it shows, or a tab as wide as "Planilha" would show "endo dados".
        if (janela_.LendoProjeto()) {
            const QFontMetrics fm = w ? w->fontMetrics() : aba->fontMetrics;
            const int lendo = std::max(fm.horizontalAdvance(QStringLiteral("Lendo dados ...")),
                                       fm.horizontalAdvance(QStringLiteral("Lendo dados...")));
            // Only the shortfall is added: with a notice 90 pixels wide, a text of 60 makes the
            // tab 30 wider and a text of 120 adds nothing.
            s.rwidth() += std::max(0, lendo - fm.horizontalAdvance(aba->text));
        }
        // The sheet's tab, always the first, keeps room for the unsaved-data image.
        if (aba->position == QStyleOptionTab::Beginning || aba->position == QStyleOptionTab::OnlyOneTab)
            s.rwidth() += 20;
        return s;
    }

private:
    const TAbasDoOrvan& abas_;
    const IJanelaDasAbas& janela_;
};

// Enter confirms the name box and Esc cancels it, both swallowed; leaving the box confirms.
class TFiltroDoNome : public QObject {
public:
    TFiltroDoNome(TAbasDoOrvan& Abas, QLineEdit& Caixa) : QObject(&Caixa), abas_(Abas), caixa_(Caixa) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                abas_.ConfirmaNome();
                return true;
            }
            if (k == Qt::Key_Escape) {
                abas_.CancelaNome();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut && caixa_.isVisible()) {
            // A focus loss that arrives with the box already hidden is no confirmation, hence the
            // visibility test. The event still goes on to the box, which has its own work to do on
            // it.
            abas_.ConfirmaNome();
        }
        return false;
    }

private:
    TAbasDoOrvan& abas_;
    QLineEdit& caixa_;
};

// The tabs' hints, computed where the pointer stands.
class TFiltroDasDicas : public QObject {
public:
    TFiltroDasDicas(const TAbasDoOrvan& Abas, QTabBar& Barra) : QObject(&Barra), abas_(Abas), barra_(Barra) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return false;
        auto* h = static_cast<QHelpEvent*>(e);
        const QString dica = abas_.Dica(h->pos());
        if (dica.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), dica, &barra_);
        // Returning true ends the event here, so the bar's own tooltip handling does not follow.
        return true;
    }

private:
    const TAbasDoOrvan& abas_;
    QTabBar& barra_;
};

// The strip's new width shows more or fewer tabs.
class TFiltroDaFaixa : public QObject {
public:
    TFiltroDaFaixa(TAbasDoOrvan& Abas, QWidget& Faixa) : QObject(&Faixa), abas_(Abas) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) abas_.AtualizaSetas();
        return false;
    }

private:
    TAbasDoOrvan& abas_;
};

} // namespace

QString TextoDasAlteracoesNaoGravadas(uint8_t Bits) {
    static const char* const partes[] = {
        "da planilha de dados", " do objeto sob avaliação",      " do cabeçalho do laudo", " do rodapé do laudo",
        " do resumo técnico",   " da última pesquisa realizada", " de um ou mais laudos"};
    QStringList presentes;
    // Bit i selects partes[i], so the order of the array is the order of the bits.
    for (int i = 0; i < 7; ++i)
        if (Bits & (1 << i)) presentes << QString::fromUtf8(partes[i]);
    QString d;
    // The separator depends on how many parts remain, this one included: of three parts the first
    // gets a comma, the second " e" and the last a space. Bits = 5 picks entries 0 and 2, joined
    // as "da planilha de dados e do cabeçalho do laudo".
    for (int i = 0; i < presentes.size(); ++i) {
        const int restantes = int(presentes.size()) - i;
        d += presentes[i] + (restantes > 2    ? QStringLiteral(",")
                             : restantes == 2 ? QStringLiteral(" e")
                                              : QStringLiteral(" "));
        // Long lists break into lines in the hint.
        if (d.size() > 100) d += QStringLiteral("\r\n");
    }
    return QStringLiteral("Informações ") + d + QStringLiteral(" foram alteradas e ainda não foram gravadas");
}

TAbasDoOrvan::TAbasDoOrvan(IJanelaDasAbas& Janela) : janela_(Janela) {}

TAbasDoOrvan::~TAbasDoOrvan() {
    // The filters are children of the widgets they watch, so some may have gone with them; their
    // QPointer then reads null, and deleting null does nothing.
    for (const QPointer<QObject>& f : std::as_const(filtros_)) delete f.data();
}

void TAbasDoOrvan::Liga(QTabBar& Barra, QWidget& Dono, QWidget& Pagina) {
    barra_ = &Barra;
    dono_ = &Dono;
    pagina_ = &Pagina;
    // Dragging reorders the reports, never onto the sheet's place.
    Barra.setMovable(true);
    QObject::connect(&Barra, &QTabBar::tabMoved, &ligacoes_, [this](int De, int Para) { aoMoverAba(De, Para); });
    // The sheet's tab and a report kept as its file holds it, which fails the cast, leave the
    // docked report as it is.
    QObject::connect(&Barra, &QTabBar::currentChanged, &ligacoes_, [this](int i) {
        if (i >= 1)
            if (auto* l = comoLaudo(Laudo(i))) Ativa(l);
    });
    filtros_ << new TFiltroDasDicas(*this, Barra);
    Barra.installEventFilter(filtros_.last());
    auto* estilo = new TEstiloDasAbas(*this, janela_);
    estilo->setParent(&Dono); // outlives the tab set, which only borrows it
    Barra.setStyle(estilo);
}

void TAbasDoOrvan::LigaSetas(QTabBar& Barra, const tSetasDaJanela& Setas) {
    barra_ = &Barra;
    setas_ = Setas;
    QObject::connect(Setas.Esquerda, &QAbstractButton::clicked, &ligacoes_, [this] { RecuaUma(); });
    QObject::connect(Setas.Direita, &QAbstractButton::clicked, &ligacoes_, [this] { AvancaUma(); });
    QObject::connect(Setas.Planilha, &QAbstractButton::clicked, &ligacoes_, [this] { VaiParaAPlanilha(); });
    filtros_ << new TFiltroDaFaixa(*this, *Setas.Faixa);
    Setas.Faixa->installEventFilter(filtros_.last());
}

// Widths come from the texts of all tabs, because tabRect gives a null rectangle for a hidden tab
// and the reckoning needs the hidden ones too.
QList<int> TAbasDoOrvan::largurasDasAbas() const {
    QList<int> larguras;
    for (int i = 0; i < barra_->count(); ++i)
        larguras << LarguraDaAbaPeloTexto(i, barra_->fontMetrics().horizontalAdvance(barra_->tabText(i)));
    return larguras;
}

// The arrows' panels take their room from the strip.
int TAbasDoOrvan::larguraDisponivel() const { return setas_.Faixa->width() - 50 - 30; }

// The first visible tab is settled before anything is measured, since the count of tabs that fit
// starts from it. Tabs before it are hidden; those that overflow at the right are not, and only
// count in deciding the arrows. The bar and the strip's controls must be set by now.
void TAbasDoOrvan::AtualizaSetas() {
    const int total = barra_->count();
    AjustaPrimeiraAbaVisivel();
    const int primeira = PrimeiraAbaVisivel();
    const int visiveis = barra_->isHidden() ? 0 : AbasQueCabem(largurasDasAbas(), primeira, larguraDisponivel());
    const tSetasDasAbas s = SetasDasAbas(total, visiveis, primeira, barra_->currentIndex());
    for (int i = 0; i < total; ++i) barra_->setTabVisible(i, i >= primeira);
    setas_.PainelEsquerdo->setVisible(s.Mostrar);
    setas_.PainelDireito->setVisible(s.Mostrar);
    // The arrows' panel fills the rest of the wider start margin.
    static_cast<QBoxLayout*>(setas_.Faixa->layout())->setContentsMargins(5, 0, 0, 0);
    setas_.Esquerda->setEnabled(s.Esquerda);
    setas_.Planilha->setEnabled(s.Planilha);
    setas_.Direita->setEnabled(s.Direita);
}

void TAbasDoOrvan::RecuaUma() {
    const int i = barra_->currentIndex();
    if (i > 0) {
        // The visible range moves back first, so that the tab about to be selected is already in
        // it. On tab 0 only the arrows are refreshed.
        RecuaAte(i - 1);
        barra_->setCurrentIndex(i - 1);
    }
    AtualizaSetas();
}

void TAbasDoOrvan::AvancaUma() {
    const int i = barra_->currentIndex();
    if (i + 1 < barra_->count()) {
        // With 4 tabs and tab 3 selected, 3 + 1 is not below 4 and nothing moves; otherwise the
        // range advances far enough for the next tab before it is selected.
        AvancaAte(i + 1, largurasDasAbas(), larguraDisponivel());
        barra_->setCurrentIndex(i + 1);
    }
    AtualizaSetas();
}

void TAbasDoOrvan::VaiParaAPlanilha() {
    DefinePrimeiraAbaVisivel(0);
    barra_->setCurrentIndex(0);
    AtualizaSetas();
}

void TAbasDoOrvan::aoMoverAba(int De, int Para) {
    if (!TAbasDosLaudos::Move(De, Para)) {
        // The bar has already moved the tab when tabMoved arrives. A move the base refuses is
        // undone here, with signals blocked so that putting the tab back does not return as
        // another drag.
        const QSignalBlocker b(barra_.data());
        barra_->moveTab(Para, De);
    }
}

TFormLaudo* TAbasDoOrvan::CriaLaudo(const QString& Nome) {
    auto* l = new TLaudoDaJanela(dono_);
    Inclui(l, Nome);
    return l;
}

int TAbasDoOrvan::Inclui(QObject* Laudo, const QString& Nome) {
    if (auto* l = comoLaudo(Laudo)) {
        // A report window lives hidden in the window; the page borrows its panel when its tab is shown.
        l->setParent(dono_);
        l->hide();
        const int margem = IniPrincipal ? IniPrincipal->ReadInteger(SecaoOrvan, QStringLiteral("MGER"), 5) : 5;
        l->DefineLarguraGuardadaDaMargem(margem);
        l->DefineNome(Nome);
        l->DefineConfiguraItemDoLaudo([this](TFormLaudo*) { janela_.ConfiguraItemDoLaudo(); });
    } else if (Laudo) {
        Laudo->setParent(dono_);
    }
    // The list takes the report first and decides its position; whatever insertTab signals then
    // finds the report in place.
    const int aba = TAbasDosLaudos::Inclui(Laudo, Nome);
    barra_->insertTab(aba, Nome);
    AtualizaSetas();
    Desenha();
    return aba;
}

void TAbasDoOrvan::Ativa(TFormLaudo* Laudo) {
    if (!Laudo) return;
    // The page holds one report at a time, so the previous one takes its area back before the new
    // one docks. A report deleted meanwhile reads as null through the QPointer and is skipped.
    if (auto* anterior = comoLaudo(emprestado_.data()); anterior && anterior != Laudo) anterior->RecolheArea();
    DefineAtual(Laudo);
    emprestado_ = Laudo;
    Laudo->DocaEm(pagina_);
    // Each new margin width is written and flushed at once; Inclui reads the same key for reports
    // added later, or uses 5 when nothing is stored.
    Laudo->DefineAoRedimensionarMargem([](QWidget* Faixa) {
        if (!IniPrincipal) return;
        IniPrincipal->WriteInteger(SecaoOrvan, QStringLiteral("MGER"), Faixa->width());
        IniPrincipal->UpdateFile();
    });
    janela_.LaudoAtivado(*Laudo);
    Desenha();
}

void TAbasDoOrvan::Exclui(int Aba) {
    if (Aba < 1 || Aba >= NumeroDeAbas()) return;
    // Out of the tabs before the tab set hears of it: the tab set's change of tab reads them.
    QObject* laudo = Retira(Aba);
    // Removing the tab may select a neighbour and so run Ativa, which asks the old report to take
    // its area back. That report must still exist then, so it is deleted last.
    barra_->removeTab(Aba);
    delete laudo;
}

void TAbasDoOrvan::Desenha() {
    const int atual = AbaDoLaudo(Atual());
    for (int i = 1; i < NumeroDeAbas(); ++i) {
        auto* l = comoLaudo(Laudo(i));
        if (!l) continue;
        QPixmap estado;
        // Locked and outdated are independent of each other, which gives three images; a report
        // that is neither gets none.
        if (l->Bloqueado() && !l->Gerado())
            estado = FImagens()->ImageLaudoOutdateLock();
        else if (l->Bloqueado())
            estado = FImagens()->ImageLaudoLock();
        else if (!l->Gerado())
            estado = FImagens()->ImageLaudoOutdate();
        barra_->setTabIcon(i, i == atual ? QIcon(FImagens()->ImageCheck()) : QIcon());
        barra_->setTabButton(i, QTabBar::RightSide, nullptr);
        if (!estado.isNull()) {
            auto* marca = new QLabel(barra_);
            marca->setPixmap(estado.scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            marca->setObjectName(QStringLiteral("EstadoDoLaudo"));
            barra_->setTabButton(i, QTabBar::RightSide, marca);
        }
    }
}

// Only a report open in a window is drawn highlighted; a report kept as its file holds it is not.
void TAbasDoOrvan::Marca(int Aba, bool Marca) {
    if (comoLaudo(Laudo(Aba))) TAbasDosLaudos::Marca(Aba, Marca);
    barra_->update();
}

void TAbasDoOrvan::MarcaTodos(bool Marca) {
    for (int i = 1; i < NumeroDeAbas(); ++i)
        if (comoLaudo(Laudo(i))) TAbasDosLaudos::Marca(i, Marca);
    barra_->update();
}

QString TAbasDoOrvan::Texto(int Aba) const {
    if (janela_.LendoProjeto()) return Aba == 0 ? QStringLiteral("Lendo dados ...") : QStringLiteral("Lendo dados...");
    return barra_->tabText(Aba);
}

QString TAbasDoOrvan::Dica(const QPoint& Ponto) const {
    const int aba = barra_->tabAt(Ponto);
    if (aba < 0) return {};
    if (aba == 0) {
        const QRect r = barra_->tabRect(0);
        // With the tab's right edge at 119, x from 104 on answers with the unsaved parts, provided
        // there are some; elsewhere the project's own hint is given.
        if (Ponto.x() > r.right() - 16 && janela_.AlteracoesNaoGravadas() != 0)
            return TextoDasAlteracoesNaoGravadas(janela_.AlteracoesNaoGravadas());
        return janela_.DicaDoProjeto();
    }
    auto* l = comoLaudo(Laudo(aba));
    if (!l || l != Atual()) return {};
    const QRect r = barra_->tabRect(aba);
    // Both edge distances are passed because the current report's mark sits at the left of the tab
    // and the state image at the right.
    return DicaDoLaudoNaAba(Ponto.x() - r.left(), r.right() - Ponto.x(), l->Bloqueado(), l->Gerado());
}

void TAbasDoOrvan::MarcaDesatualizados(bool AmostraAlterada) {
    for (int i = 1; i < NumeroDeAbas(); ++i)
        if (auto* l = comoLaudo(Laudo(i))) {
            l->DefineGerado(0);
            if (AmostraAlterada) l->DefineOrigemDasFiguras({});
        }
    Desenha();
}

void TAbasDoOrvan::BloqueiaTodos() {
    for (int i = 1; i < NumeroDeAbas(); ++i)
        if (auto* l = comoLaudo(Laudo(i))) l->DefineBloqueado(1);
    Desenha();
}

void TAbasDoOrvan::Bloqueia(int Aba, bool Bloqueado) {
    if (auto* l = comoLaudo(Laudo(Aba))) l->DefineBloqueado(Bloqueado ? 1 : 0);
    Desenha();
}

void TAbasDoOrvan::ComecaANomear(int Aba, QLineEdit& Caixa) {
    if (!comoLaudo(Laudo(Aba))) return;
    // A box gets its filter once: a second one on the same box would answer a single focus loss
    // twice.
    if (caixaDoNome_ != &Caixa) {
        filtros_ << new TFiltroDoNome(*this, Caixa);
        Caixa.installEventFilter(filtros_.last());
        caixaDoNome_ = &Caixa;
    }
    // tabRect is in the bar's coordinates; adding the bar's position gives those of its parent, so
    // the box must share that parent to land on the tab.
    const QRect r = barra_->tabRect(Aba).translated(barra_->pos());
    Caixa.setGeometry(r.left() + 2, r.top(), r.width() - 1, r.height() + 1);
    Caixa.setText(Nome(Aba));
    Caixa.setProperty("Aba", Aba);
    Caixa.show();
    Caixa.raise();
    Caixa.selectAll();
    Caixa.setFocus();
}

void TAbasDoOrvan::CancelaNome() {
    if (!caixaDoNome_) return;
    // The tab number is dropped before the box hides, so a focus loss brought on by the hiding no
    // longer finds the tab just edited.
    caixaDoNome_->setProperty("Aba", -1);
    caixaDoNome_->hide();
}

void TAbasDoOrvan::ConfirmaNome() {
    // The question below takes the focus from the box, which would confirm a second time.
    if (confirmandoNome_ || !caixaDoNome_) return;
    const int aba = caixaDoNome_->property("Aba").toInt();
    auto* l = comoLaudo(Laudo(aba));
    if (!l) {
        CancelaNome();
        return;
    }
    QString nome = caixaDoNome_->text();
    // Codes 0 to 26, tabs and line breaks among them, become spaces: "A", a tab and "B" turn into
    // "A B".
    for (QChar& c : nome)
        if (c.unicode() < 27) c = QLatin1Char(' ');
    if (NomeEmUso(aba, nome)) {
        auto confirmando = Troca(confirmandoNome_, true);
        const int r = MensagemFormatadaComCampos(
            QStringLiteral(" Nome de laudo já está em uso "),
            QStringLiteral("{\\rtf1\\ansi Já existe outro laudo com nome {\\b [xx_CAMPO_xx]}.\\par "
                           "Não é permitido 2 laudos com mesmo nome na mesma planilha de dados.\\par\\par "
                           "Deseja colocar outro nome?\\par}"),
            480, tiPergunta, {QStringLiteral("Sim, vou informar outro nome"), QStringLiteral(" Cancelar ")}, 0,
            {rjSim, rjCancelado}, nullptr, {}, false, {nome});
        // The flag goes back before the box takes the focus again; left set, it would make the
        // next Enter do nothing.
        confirmando.Restaura();
        if (r == rjSim) {
            caixaDoNome_->setFocus();
            caixaDoNome_->selectAll();
        } else {
            CancelaNome();
        }
        return;
    }
    // An accepted name goes to the list, the tab and the report, which must agree before the
    // window is told. CancelaNome here only closes the box.
    Renomeia(aba, nome);
    barra_->setTabText(aba, nome);
    l->DefineNome(nome);
    janela_.LaudoRenomeado();
    CancelaNome();
}
