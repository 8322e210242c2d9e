// Command state, change state, status bar, hints and the view commands of the report page.
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/QvImagens.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"
#include "regression/core/Qv_Pesquisa.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/UtilidadesDaJanela.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

// Turns the condition of the window into a plain record, has the rules answer it, and writes the
// answers back to the commands, pictures and panels. EstadoDaJanela gathers the record,
// AplicaRegrasDosComandos works on it and AplicaEstadoDosComandos touches the controls;
// ActionListUpdate runs the three in that order and then refreshes what depends on them. Changes
// to the data come in through RegistraAlteracao, whose mask feeds the title, the status panel's
// colour and the tab hints. The event filter keeps the lock flags, supplies the hints and answers
// clicks on the status bar and its pictures, so its flags reach the screen with the next
// ActionListUpdate.
tEstadoDaJanela TFOrvan::EstadoDaJanela() const {
    tEstadoDaJanela e;
    e.PlanilhaVisivel = PlanilhaVisivel();
    e.PlanilhaBloqueada = !GridAmostra->Editavel();
    e.Pagina = NBAreaDeTrabalho->currentIndex();
    e.Modalidade = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
    auto& dados = const_cast<TGridOrvan*>(GridAmostra)->Dados();
    // With the sheet out of view both counts keep the record's defaults, and LinhaComDados below
    // is then measured against that default.
    if (e.PlanilhaVisivel) {
        e.Colunas = dados.UltimaColunaUsada();
        e.Linhas = dados.UltimaLinhaUsada();
    }
    const TGridRect s = GridAmostra->Selection();
    // Both edges of the selection are inside it, hence the + 1: Left 2 and Right 4 are three
    // columns.
    e.ColunasSelecionadas = s.Right - s.Left + 1;
    e.LinhasSelecionadas = s.Bottom - s.Top + 1;
    // A column may have no variable behind it; the fields of the current variable then keep their
    // defaults, so VariavelAtual must be read before the others mean anything.
    if (const TVariavel* v = dados.ObjetoColuna(GridAmostra->Col())) {
        e.VariavelAtual = true;
        e.VariavelUsada = v->Usada;
        e.TipoDaVariavel = v->Tipo;
        e.VariavelDependente = v->Dependente;
        e.AlinhamentoDaVariavel = v->Alinhamento;
    }
    // One text column anywhere in the selection is enough to raise the flag, and columns without a
    // variable are passed over.
    for (int c = s.Left; c <= s.Right; ++c) {
        const TVariavel* v = dados.ObjetoColuna(c);
        if (v && v->Tipo == tvTexto) e.ColunaDeTextoSelecionada = true;
    }
    const int linha = GridAmostra->Row();
    // Row 0 holds the headings and is no data row. With 10 used rows, rows 1 to 10 pass, while 0
    // and 11 do not.
    e.LinhaComDados = linha >= 1 && linha <= e.Linhas;
    const TAmostragem* a = dados.ObjetoLinha(linha);
    // A row without an object counts as used; one with an object must be neither NaoUsada nor
    // Saneada.
    e.LinhaUsada = !a || (!a->NaoUsada && !a->Saneada);
    // There may be no search yet, so the pointer is tested before its model count is read.
    e.ModelosNaPesquisa = Estado().Pesquisa() && Estado().Pesquisa()->NumeroDeModelos > 0;
    e.LaudoMostrado = abas_.Atual() != nullptr;
    e.ListaDeItensVisivel = Acao(tComandoOrvan::ActionSelecionaItemRelatorio)->isChecked();
    e.FazerBackup = Acao(tComandoOrvan::ActFazerBackup)->isChecked();
    e.SenhaDeAbertura = !dados.SenhaDeLeitura.isEmpty();
    e.SenhaDeAlteracao = !dados.SenhaDeAlteracao.isEmpty();
    e.Contraste = GridAmostra->ContrasteZebrado();
    e.TextoParaLocalizar = !DlgLocalizaTexto()->TextoProcurado().isEmpty();

    QWidget* foco = QApplication::focusWidget();
    // The focused widget takes the first kind it matches. The sample grid is compared by address
    // ahead of the tests by type, so it is never reported as another grid, and a widget that
    // matches nothing leaves Foco at its default.
    if (foco == GridAmostra) {
        e.Foco = tFocoDaJanela::GradeAmostra;
    } else if (qobject_cast<TEditGrid*>(foco)) {
        e.Foco = tFocoDaJanela::OutraGradeEdit;
    } else if (qobject_cast<QTableView*>(foco)) {
        e.Foco = tFocoDaJanela::GradeDeTexto;
    } else if (auto* le = qobject_cast<QLineEdit*>(foco)) {
        e.Foco = le->hasSelectedText() ? tFocoDaJanela::EditComSelecao : tFocoDaJanela::Edit;
    } else if (auto* te = qobject_cast<QTextEdit*>(foco)) {
        e.Foco = te->textCursor().hasSelection() ? tFocoDaJanela::RicoComSelecao : tFocoDaJanela::Rico;
    }
    // Undo and redo are offered from the grid's own history only while the sample grid has the
    // focus; the texts that describe them are read in any case.
    if (e.Foco == tFocoDaJanela::GradeAmostra) {
        e.GradePodeDesfazer = dados.PodeDesfazer();
        e.GradePodeRefazer = dados.PodeRefazer();
    }
    // The undo and redo hints name the grid's next change (AtualizaDicasDesfazer reads the same texts).
    e.DescricaoDesfazer = dados.TextoDesfazer();
    e.DescricaoRefazer = dados.TextoRefazer();
    EstadoDaPaginaDoLaudo(e);
    // Reads ItemDaListaSelecionado from the record, a field not filled in above, so it has to come
    // after the steps that complete the record.
    EstadoDaImpressao(e);
    return e;
}

// Each property of a rule is optional: one that is not set leaves the control as it is. Setters
// are called only when the value differs, because this pass is repeated and each real change makes
// Qt emit signals or repaint.
void TFOrvan::AplicaEstadoDosComandos(const tEstadoDosComandos& Estados) {
    for (auto i = Estados.cbegin(); i != Estados.cend(); ++i) {
        const tEstadoDoComando& s = i.value();
        if (const auto* c = std::get_if<tComandoOrvan>(&i.key())) {
            QAction* a = Acao(*c);
            if (s.Visivel && a->isVisible() != *s.Visivel) a->setVisible(*s.Visivel);
            if (s.Habilitado) {
                // A command whose work is not built stays disabled whatever the state says.
                const bool h = *s.Habilitado && Construido(*c);
                if (a->isEnabled() != h) a->setEnabled(h);
            }
            // setChecked emits toggled but not triggered, so bringing the mark up to date does not
            // run a command connected to triggered.
            if (s.Marcado && a->isCheckable() && a->isChecked() != *s.Marcado) a->setChecked(*s.Marcado);
            // The menus give every caption an accelerator of their own: the same words are the same caption.
            if (s.Legenda && SemAcelerador(a->text()) != SemAcelerador(*s.Legenda)) a->setText(*s.Legenda);
            // Only the status tip is compared, yet both texts are written. Code that changes one
            // elsewhere must change the other too, as ActionMostraReguasExecute does, or the tool
            // tip stays behind.
            if (s.Dica && a->statusTip() != *s.Dica) {
                a->setStatusTip(*s.Dica);
                a->setToolTip(*s.Dica);
            }
            continue;
        }
        // A key that is neither command nor picture is taken to be a panel. If the key gains a
        // fourth kind it needs a branch of its own here, since std::get throws on a mismatch.
        const auto* figura = std::get_if<tImagemOrvan>(&i.key());
        QWidget* w = figura ? imagem(*figura) : painel(std::get<tPainelOrvan>(i.key()));
        if (!w) {
            // A rule for a picture or panel that this window has not made (or has lost) would leave it in
            // whatever state it had, so it is reported instead of skipped.
            qCritical().noquote() << "Regra de comando sem comando na janela principal:" << NomeDoAlvo(i.key());
            Q_ASSERT_X(false, "AplicaEstadoDosComandos", "regra de comando sem comando na janela");
            continue;
        }
        // isHidden tells whether the widget itself was hidden, whereas isVisible is also false
        // when just its parent is. Equality means a change is due: Visivel true with isHidden true
        // calls setVisible(true).
        if (s.Visivel && w->isHidden() == *s.Visivel) w->setVisible(*s.Visivel);
        if (s.Habilitado && w->isEnabled() != *s.Habilitado) w->setEnabled(*s.Habilitado);
    }
}

// Does nothing once the window is closing, so no control is touched during the shutdown. The rules
// go first because the steps after them read what they left on the controls.
void TFOrvan::ActionListUpdate() {
    if (fechando_) return;
    // These three flags are not asked of the system here; eventFilter flips them as the keys go
    // by. An empty text leaves the panel blank.
    StatusBar->DefineTextoDoPainel(3, CapsLock ? QStringLiteral("CAPS") : QString());
    StatusBar->DefineTextoDoPainel(4, NumLock ? QStringLiteral("NUM") : QString());
    StatusBar->DefineTextoDoPainel(5, InsercaoAtiva ? QStringLiteral("INS") : QString());
    AplicaEstadoDosComandos(AplicaRegrasDosComandos(EstadoDaJanela()));
    if (DadosRecuperados) MostraAvisoDeDadosRecuperados();
    AplicaEstiloDoPainelDeEstado();
    // The menu command mirrors the picture, so this has to follow AplicaEstadoDosComandos, which
    // may just have shown or hidden it.
    Acao(tComandoOrvan::MenuMostralocalRefCircular)->setVisible(!imagem(tImagemOrvan::ImageRefCirc)->isHidden());
    AtualizaBarraDeStatus();
}

// Replaces the whole mask and refreshes the title, with none of the effects RegistraAlteracao has
// on reports and search. A caller that wants to add bits must combine them with the current state
// first.
void TFOrvan::DefineEstadoDeAlteracao(uint8_t Bits) {
    Alteracoes.Define(Bits);
    AtualizaTitulo();
}

void TFOrvan::RegistraAlteracao(uint8_t Bits) {
    // While a holder is set, changes are merely gathered in it: bits 1 and then 4 leave 5. Title,
    // tabs, reports and search stay untouched, so whoever set the holder has to deal with the
    // gathered bits.
    if (AlteracoesRetidas) {
        *AlteracoesRetidas |= Bits;
        return;
    }
    // The change tracker has its own Lendo, which must match the window's before Registra is
    // called.
    Alteracoes.Lendo = Lendo;
    const tEfeitosDaAlteracao efeitos =
        Alteracoes.Registra(Bits, Contexto().Modalidade.ModalidadeEstatistica.Modalidade);
    if (!efeitos.Registrada) return;
    TabSetOrvan->update();
    // A report written from other data no longer stands for the sheet: it cannot be rewritten as it is, and the
    // next model choice writes a new one.
    if (efeitos.LaudosDesatualizados) abas_.MarcaDesatualizados(efeitos.PesquisaAnulada);
    // An annulled search keeps its object but loses its models, so EstadoDaJanela reports
    // ModelosNaPesquisa as false from here on. The command is hidden at once instead of waiting
    // for the next ActionListUpdate.
    if (efeitos.PesquisaAnulada) {
        GridAmostra->Dados().Modificada = 1;
        if (Estado().Pesquisa()) Estado().Pesquisa()->NumeroDeModelos = 0;
        Acao(tComandoOrvan::ActionPesquisaModelos)->setVisible(false);
    }
    AtualizaTitulo();
}

void TFOrvan::GridAmostraChangePlanilha() { RegistraAlteracao(alDadosDaPlanilha); }

// The colour shows unsaved changes and the background shows protection. An unmodified, protected
// sheet gives {color:black;background:red;}, and an unmodified, unprotected one gives
// {color:black;}.
QString EstiloDoPainelDeEstado(bool Modificado, bool Protegido) {
    return QStringLiteral("QLabel#PanelEstadoPlanilha{color:%1;%2}")
        .arg(Modificado ? QStringLiteral("red") : QStringLiteral("black"),
             Protegido ? QStringLiteral("background:red;") : QString());
}

void TFOrvan::AplicaEstiloDoPainelDeEstado() {
    QWidget* estado = painel(tPainelOrvan::PanelEstadoPlanilha);
    if (!estado) return;
    // The unsaved-data colour and the protection colour share the one style of the panel: each keeps the other.
    const QString estilo =
        EstiloDoPainelDeEstado(Alteracoes.Estado() != 0 && PlanilhaVisivel(), GridAmostra->Protegido());
    // Setting a style sheet makes Qt work out the widget's style again, which is worth avoiding on
    // each ActionListUpdate when nothing changed.
    if (estado->styleSheet() != estilo) estado->setStyleSheet(estilo);
}

// Contagem and Texto are filled by the free function. The leading :: is required, because this
// method hides the function of the same name.
void TFOrvan::ListaAlteracoes(int& Contagem, QString& Texto) const {
    ::ListaAlteracoes(Alteracoes.Estado(), Contexto().Modalidade.ModalidadeEstatistica.Modalidade, Contagem, Texto);
}

// Sizes the panels from right to left in effect: the page panel first, then panel 0 with whatever
// is left. It must run again after any other panel changes width, or panel 0 keeps a stale size.
void TFOrvan::AtualizaBarraDeStatus() {
    if (TabSetOrvan->currentIndex() != 0 && abas_.Atual()) {
        // PaginaNaTela counts from 0, so the first of five pages reads "Página 1 de 5". A tab that
        // is no TFormLaudo is shown as page 1 of 1.
        const auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
        const QString texto = QStringLiteral("Página %1 de %2")
                                  .arg(laudo ? laudo->PaginaNaTela() + 1 : 1)
                                  .arg(laudo ? laudo->NumeroDePaginas() : 1);
        if (StatusBar->TextoDoPainel(2) != texto) {
            StatusBar->DefineTextoDoPainel(2, texto);
            StatusBar->DefineLarguraDoPainel(2, StatusBar->fontMetrics().horizontalAdvance(texto) + 10);
        }
    } else if (StatusBar->LarguraDoPainel(2) != 0) {
        // Zero width is how the panel is put away, and testing it first keeps this from being
        // repeated while the sheet is in view.
        StatusBar->DefineTextoDoPainel(2, QString());
        StatusBar->DefineLarguraDoPainel(2, 0);
    }
    int outros = 0;
    // With a bar 1000 wide, panels 1 to 7 adding up to 300 and panel 8 taking 150, panel 0 gets
    // 550.
    for (int i = 1; i <= 7; ++i) outros += StatusBar->LarguraDoPainel(i);
    // The rest of the bar after the maker's panel, which is as wide as its text.
    const int largura = StatusBar->width() - outros - StatusBar->LarguraDoPainel(8);
    if (StatusBar->LarguraDoPainel(0) != largura) StatusBar->DefineLarguraDoPainel(0, largura);
}

// Opening panel 1 takes room from panel 0, so the widths are worked out again straight away.
void TFOrvan::IniciaProgressoNaBarraDeStatus() {
    FracaoDoProgresso = 0;
    StatusBar->DefineLarguraDoPainel(1, 204);
    AtualizaBarraDeStatus();
}

void TFOrvan::MostraProgressoNaBarraDeStatus(double Fracao) {
    // A zero width means no progress is being shown, so callers need not start it themselves.
    // Starting resets the fraction to 0, and for that reason comes before the new value is stored.
    if (StatusBar->LarguraDoPainel(1) == 0) IniciaProgressoNaBarraDeStatus();
    FracaoDoProgresso = Fracao;
    StatusBar->DefineTextoDoPainel(1, TextoDoProgresso(Fracao));
    // Lets the bar repaint during a long operation. It also delivers waiting input and timers, so
    // other commands of the window can run inside this call and the caller's data must withstand
    // that.
    QApplication::processEvents();
}

// The zero width is also the mark by which MostraProgressoNaBarraDeStatus knows it has to start
// anew.
void TFOrvan::TerminaProgressoNaBarraDeStatus() { StatusBar->DefineLarguraDoPainel(1, 0); }

void TFOrvan::StatusBarDrawPanel(TStatusBar* Barra, int Indice, QPainter& Canvas, const QRect& Retangulo) {
    switch (Indice) {
    case 0:
        Canvas.setPen(QColor(0, 0, 128));
        // drawText at a point places the baseline there, so the font's ascent is added to bring
        // the top of the text 3 pixels below the panel's edge.
        Canvas.drawText(Retangulo.left() + 10, Retangulo.top() + 3 + Canvas.fontMetrics().ascent(),
                        Barra->TextoDoPainel(0));
        break;
    case 1:
        if (Retangulo.isEmpty()) break;
        // The fraction runs from 0 to 1: at 0.5 a panel 204 wide is filled for 102 pixels. The
        // fill goes first so that the text lies over it.
        Canvas.fillRect(
            QRect(Retangulo.left(), Retangulo.top(), int(Retangulo.width() * FracaoDoProgresso), Retangulo.height()),
            QColor(135, 206, 235));
        Canvas.setPen(Barra->palette().windowText().color());
        Canvas.drawText(Retangulo.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, Barra->TextoDoPainel(1));
        break;
    case 7: {
        const QList<QPixmap>& figuras = FImagens()->bmps();
        if (figuras.size() > 381) Canvas.drawPixmap(Retangulo.left() + 2, Retangulo.top() + 2, figuras[381]);
        break;
    }
    case 8:
        // The clip keeps the logo inside its panel, and save and restore keep that clip from
        // affecting whatever is painted next.
        Canvas.save();
        Canvas.setClipRect(Retangulo);
        DesenhaLogotipo(Canvas, Retangulo);
        Canvas.restore();
        break;
    default: Barra->DesenhaPainelPadrao(Indice, Canvas, Retangulo);
    }
}

// Shared by status tips and by the tool tips seen in eventFilter; an empty hint clears panel 0.
void TFOrvan::ApplicationEventsHint(const QString& Dica) {
    if (StatusBar->TextoDoPainel(0) != Dica) StatusBar->DefineTextoDoPainel(0, Dica);
}

// Index 0 is the sheet and higher ones are reports. A negative index, which tabAt gives for a
// point outside the tabs, yields an empty hint.
QString TFOrvan::DicaDaAba(int Indice) const {
    const uint8_t modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
    if (Indice == 0) return DicaDaAbaDaPlanilha(Alteracoes.Estado(), modo, TabSetOrvan->count());
    if (Indice > 0) {
        // A tab of another kind (a report kept as its file holds it) is taken as it was written.
        const auto* laudo = qobject_cast<const TFormLaudo*>(abas_.Laudo(Indice));
        return DicaDaAbaDeLaudo(abas_.Nome(Indice), !laudo || laudo->Gerado(), laudo && laudo->Bloqueado());
    }
    return {};
}

void TFOrvan::ReabreMenuPrincipal(QMenu* Item) { AbreMenuPrincipal(MenuOrvan, Item); }

// The command's check mark is the authority: the panel follows it, and both the mark and the
// panel's width are stored. Callers therefore set the mark before calling.
void TFOrvan::GravaEstadoListaItens() {
    QAction* lista = Acao(tComandoOrvan::ActionSelecionaItemRelatorio);
    PanelLateralListaItensRelatorio->setVisible(lista->isChecked());
    // Without a settings file the panel is still shown or hidden, but nothing is remembered.
    if (!IniPrincipal) return;
    IniPrincipal->WriteBool(QStringLiteral("LayOut"), QStringLiteral("LocIt"), lista->isChecked());
    IniPrincipal->WriteInteger(QStringLiteral("LayOut"), QStringLiteral("LSLIR"),
                               PanelLateralListaItensRelatorio->width());
    IniPrincipal->UpdateFile();
}

// Opens the list and never closes it: if it is already open, its state is just saved again.
// Closing belongs to ActFechaSelectExecute.
void TFOrvan::ActionSelecionaItemRelatorioExecute(bool DoMenu) {
    QAction* lista = Acao(tComandoOrvan::ActionSelecionaItemRelatorio);
    if (!lista->isChecked()) {
        PanelLateralListaItensRelatorio->setVisible(true);
        lista->setChecked(true);
    }
    GravaEstadoListaItens();
    if (DoMenu) ReabreMenuPrincipal(MenuRelatorios);
}

void TFOrvan::ActFechaSelectExecute(bool DoMenu) {
    Acao(tComandoOrvan::ActionSelecionaItemRelatorio)->setChecked(false);
    GravaEstadoListaItens();
    if (DoMenu) ReabreMenuPrincipal(MenuRelatorios);
}

void TFOrvan::ActionMostraReguasExecute(bool DoMenu) {
    QAction* reguas = Acao(tComandoOrvan::ActionMostraReguas);
    // The mark is flipped first because the caption and hint then offer the opposite step: with
    // the rulers on, they speak of hiding them.
    reguas->setChecked(!reguas->isChecked());
    if (reguas->isChecked()) {
        reguas->setText(QStringLiteral("      Ocultar réguas do relatório"));
        reguas->setStatusTip(QStringLiteral(" Oculta as réguas da página do relatório"));
    } else {
        reguas->setText(QStringLiteral("Mostrar réguas do relatório"));
        reguas->setStatusTip(QStringLiteral(" Mostra as réguas da página do relatório"));
    }
    reguas->setToolTip(reguas->statusTip());
    if (DoMenu) ReabreMenuPrincipal(MenuRelatorios);
}

void TFOrvan::ActVisualizarLaudoExecute() {
    int indice = abas_.AbaDoLaudo(abas_.Atual());
    // When the current report has no tab of its own the last tab is taken: index 2 if there are 3.
    // With no tabs this gives -1, which the next test rejects.
    if (indice < 1) indice = abas_.NumeroDeAbas() - 1;
    if (indice >= 0) TabSetOrvan->setCurrentIndex(indice);
}

void TFOrvan::ActionVisualizarPlanilhaExecute() {
    // Works as a switch between the sheet and the first report: tab 1 goes to 0, and any other
    // tab, such as 0 or 3, goes to 1 if there is one.
    if (TabSetOrvan->currentIndex() == 1)
        TabSetOrvan->setCurrentIndex(0);
    else if (TabSetOrvan->count() > 1)
        TabSetOrvan->setCurrentIndex(1);
}

void TFOrvan::keyPressEvent(QKeyEvent* e) { QMainWindow::keyPressEvent(e); }

bool TFOrvan::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) ApplicationEventsHint(static_cast<QStatusTipEvent*>(e)->tip());
    return QMainWindow::event(e);
}

void TFOrvan::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || fechando_) return;
    // The first activation follows the first show; later ones only refresh the status bar here, and the
    // return from another program runs the activation steps again (ApplicationActivate below).
    if (!PrimeiraAtivacao) AtualizaBarraDeStatus();
}

// Returning true ends the event here, while a break hands it to the base class and then to its
// target. Keys and mouse moves are just observed and always travel on.
bool TFOrvan::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        // The main window sees the keys before its controls: the lock keys feed the status panels.
        auto* k = static_cast<QKeyEvent*>(e);
        // isAncestorOf stays within one window, so keys typed in a separate dialog do not flip the
        // flags.
        if (isAncestorOf(qobject_cast<QWidget*>(o)) || o == this) {
            // Shift+Insert and Ctrl+Insert are clipboard keys and must not change the insert flag.
            // Auto-repeat is ignored because a held key would flip it over and over.
            if (k->key() == Qt::Key_Insert &&
                !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) && !k->isAutoRepeat())
                InsercaoAtiva = !InsercaoAtiva;
            if (k->key() == Qt::Key_CapsLock && !k->isAutoRepeat()) CapsLock = !CapsLock;
            if (k->key() == Qt::Key_NumLock && !k->isAutoRepeat()) NumLock = !NumLock;
        }
        break;
    }
    case QEvent::ApplicationActivate:
        if (o == qApp && !PrimeiraAtivacao && !fechando_) {
            AoAtivarAplicacao();
            // The zero timer puts FormActivate off until this event has been dealt with. With a
            // modal dialog open it is not scheduled at all.
            if (!QApplication::activeModalWidget()) QTimer::singleShot(0, this, &TFOrvan::FormActivate);
        }
        break;
    case QEvent::ToolTip: {
        auto* h = static_cast<QHelpEvent*>(e);
        if (o == TabSetOrvan) {
            const QString dica = DicaDaAba(TabSetOrvan->tabAt(h->pos()));
            TabSetOrvan->setToolTip(dica);
            if (dica.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(h->globalPos(), dica, TabSetOrvan);
            return true;
        }
        if (o == GridAmostra->viewport()) {
            int c, r;
            const uint8_t modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
            // MouseToCell has to come first, since it gives c and r their values. Only headings of
            // used columns have a hint: row 0, from column 1 to the last used one.
            if (GridAmostra->MouseToCell(h->pos(), c, r) && r == 0 && c >= 1 &&
                c <= GridAmostra->Dados().UltimaColunaUsada()) {
                const QString dica = DescreveColuna(GridAmostra->Dados().ObjetoColuna(c), modo,
                                                    Contexto().EstadoDaJanela.CriarValorHomogeneizadoAutomaticamente);
                const QRect cel = GridAmostra->CellRect(c, r);
                // The hint opens 10 pixels up and left of the cell's bottom right corner, so it
                // stays in place while the mouse moves within the heading.
                QToolTip::showText(GridAmostra->viewport()->mapToGlobal(cel.bottomRight() - QPoint(10, 10)), dica,
                                   GridAmostra);
            } else {
                QToolTip::hideText();
            }
            return true;
        }
        // Other controls have their tool tip copied to panel 0 as well; the event goes on so that
        // Qt still shows the usual bubble.
        if (auto* w = qobject_cast<QWidget*>(o); w && isAncestorOf(w)) ApplicationEventsHint(w->toolTip());
        break;
    }
    case QEvent::MouseMove:
        if (o == GridAmostra->viewport()) {
            // The position is in the viewport's coordinates and means something only once
            // temMouseNaGrade_ is set.
            ultimoMouseNaGrade_ = static_cast<QMouseEvent*>(e)->position().toPoint();
            temMouseNaGrade_ = true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (o == StatusBar) {
            StatusBarClick(m->position().toPoint());
            return true;
        }
        // Only the pictures answered here take the click; the others (mode and column-width pictures) belong to
        // the view's own filter, which sees the click after this one.
        if (const std::optional<tImagemOrvan> figura = imagemDe(o)) {
            switch (*figura) {
            case tImagemOrvan::ImageBackupAuto:
            case tImagemOrvan::ImageBackupNaoAuto: PopBackup->popup(m->globalPosition().toPoint()); return true;
            case tImagemOrvan::ImageCadeadoAberto1:
            case tImagemOrvan::ImageCadeadoFechado1:
            case tImagemOrvan::ImageCadeadoAberto2:
            case tImagemOrvan::ImageCadeadoFechado2:
            case tImagemOrvan::ImgSenhaPlanilha:
            case tImagemOrvan::imgSenhaArquivo: PopProtecao->popup(m->globalPosition().toPoint()); return true;
            case tImagemOrvan::ImageVizi:
            case tImagemOrvan::ImageVizi2:
                QApplication::processEvents();
                // The menu opens beneath its own title in the menu bar, not at the click, so the
                // title's rectangle is converted from menu bar to screen coordinates.
                MenuArquivos->popup(
                    MenuOrvan->mapToGlobal(MenuOrvan->actionGeometry(MenuArquivos->menuAction()).bottomLeft()));
                return true;
            case tImagemOrvan::ImageRefCirc: MenuMostralocalRefCircularExecute(); return true;
            default: break;
            }
        }
        break;
    }
    default: break;
    }
    return QMainWindow::eventFilter(o, e);
}
