// The processor's main window: moving between records, the record-number box, the wheel and the keys of the
// record-sheet page, saving and cancelling a record, and hiding, adding, deleting and showing again whole
// records.
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/Edits.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "platform/richtext/ui/EditorRico.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// The movement commands of the record-sheet page and the keys they take while that page shows.
const std::pair<tComandoKRQ, Qt::Key> movimentosDasFichas[] = {{tComandoKRQ::ActFormUp, Qt::Key_Up},
                                                               {tComandoKRQ::ActFormDn, Qt::Key_Down},
                                                               {tComandoKRQ::ActFormPgUp, Qt::Key_PageUp},
                                                               {tComandoKRQ::ActFormPgDn, Qt::Key_PageDown}};

} // namespace

// The wheel over the grid and the record sheets, and the keys of the record-sheet page, seen before the
// controls that have them.
class TFormKRQ::TFiltroDosRegistros : public QObject {
public:
    // The window gives its controls with itself: the filter is its own part.
    TFiltroDosRegistros(TFormKRQ& janela, const TControlesDoKRQ& Controles)
        : QObject(&janela), j_(janela), c_(Controles) {}

protected:
    // True keeps the event from the control that was about to get it, false lets it through. The
    // same filter watches several controls, so the object and the event type together choose the
    // branch: wheel events are handled by viewport, keys of the record-number box here, and the
    // remaining key presses by FormKeyDown, whose answer is passed on.
    bool eventFilter(QObject* o, QEvent* e) override {
        // A cell editor still open after leaving it holds a value its field refused (just said): the click on
        // another cell would take the editor's record away from under it.
        if (e->type() == QEvent::MouseButtonPress && o == c_.GridDados->viewport() && j_.HaEditorDaCelulaAberto())
            return true;
        if (e->type() == QEvent::Wheel) {
            const int passo = static_cast<QWheelEvent*>(e)->angleDelta().y();
            // A purely horizontal wheel movement has no vertical part: it goes on to the control,
            // otherwise it would count as a step down below.
            if (passo == 0) return false;
            if (o == c_.SBAreaDeTrabalho->viewport()) {
                QScrollBar* b = c_.SBAreaDeTrabalho->verticalScrollBar();
                // The sign alone counts, not the size of the turn: from 100, a turn up gives 76
                // and a turn down 124, for a delta of 120 or 240 alike. The scroll bar itself
                // holds the value within its range.
                b->setValue(b->value() + (passo > 0 ? -24 : 24));
                return true;
            }
            if (o == c_.GridDados->viewport()) {
                // Over the grid the wheel changes the current record, one per event, instead of
                // scrolling. Going through the commands means an edit in progress is stored first,
                // and the record stays if that fails.
                passo > 0 ? j_.ActUpExecute() : j_.ActDownExecute();
                return true;
            }
        } else if (e->type() == QEvent::KeyPress) {
            if (o == c_.EditINumControle) {
                const auto* k = static_cast<QKeyEvent*>(e);
                // Qt gives the main key and the keypad key different codes, so both are tested.
                // Other keys return false below, so that digits and editing keys still reach the
                // box.
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                    j_.EditINumControleEnter();
                    return true;
                }
                return false;
            }
            return j_.FormKeyDown(static_cast<QKeyEvent*>(e));
        }
        return false;
    }

private:
    TFormKRQ& j_;
    // A reference, not a copy: the control pointers are read as each event arrives. The window
    // passes itself for both arguments and owns the filter as its child.
    const TControlesDoKRQ& c_;
};

// The page control, its tab bar, the navigation panel, the scroll area and the grid must exist
// before this runs, since all are used here without a test.
void TFormKRQ::criaComandosDeRegistros() {
    // The movement commands of the record sheets take the arrow and page keys only while that page shows.
    auto atalhosDasFichas = [this](int pagina) {
        // An empty key sequence takes the shortcut away, which leaves the arrow and page keys to
        // the grid and the report while their pages show.
        for (const auto& [comando, tecla] : movimentosDasFichas)
            acao(comando)->setShortcut(pagina == pgFichas ? QKeySequence(tecla) : QKeySequence());
    };
    // currentChanged tells only of later changes, so the page already showing is handled by this
    // direct call.
    atalhosDasFichas(PageControlPrincipal->currentIndex());
    connect(PageControlPrincipal, &QTabWidget::currentChanged, this, atalhosDasFichas);

    // The record-number box between its two arrows, at the end of the navigation bar.
    SpeedButtonUp = new QToolButton(PanelNavegacao);
    SpeedButtonUp->setObjectName(QStringLiteral("SpeedButtonUp"));
    SpeedButtonUp->setArrowType(Qt::UpArrow);
    SpeedButtonUp->setAutoRaise(true);
    EditINumControle = new TEditInteiro(PanelNavegacao);
    EditINumControle->setObjectName(QStringLiteral("EditINumControle"));
    EditINumControle->setFixedWidth(70);
    EditINumControle->setAlignment(Qt::AlignRight);
    SpeedButtonDown = new QToolButton(PanelNavegacao);
    SpeedButtonDown->setObjectName(QStringLiteral("SpeedButtonDown"));
    SpeedButtonDown->setArrowType(Qt::DownArrow);
    SpeedButtonDown->setAutoRaise(true);
    // The order of the calls puts the box between the arrows. With another kind of layout the
    // three controls still exist as children of the panel, but are not placed in it.
    if (auto* l = qobject_cast<QHBoxLayout*>(PanelNavegacao->layout())) {
        l->addWidget(SpeedButtonUp);
        l->addWidget(EditINumControle);
        l->addWidget(SpeedButtonDown);
    }
    // The report page's own movement comes with its editor; on the others the arrows move one record.
    connect(SpeedButtonUp, &QToolButton::clicked, this, [this] {
        if (PageControlPrincipal->currentIndex() != pgRelatorio)
            ActUpExecute();
        else if (AbaRelatorio)
            AbaRelatorio->CursorNoInicio();
    });
    connect(SpeedButtonDown, &QToolButton::clicked, this, [this] {
        if (PageControlPrincipal->currentIndex() != pgRelatorio)
            ActDownExecute();
        else if (AbaRelatorio)
            AbaRelatorio->UmaTelaAbaixo();
    });

    // One filter serves all of them. Scroll areas receive the wheel and the mouse at their
    // viewport, while keys go to the widget that has the focus, so SBAreaDeTrabalho is watched
    // both at its viewport and itself.
    auto* filtro = new TFiltroDosRegistros(*this, *this);
    SBAreaDeTrabalho->viewport()->installEventFilter(filtro);
    GridDados->viewport()->installEventFilter(filtro);
    EditINumControle->installEventFilter(filtro);
    PageControlPrincipal->installEventFilter(filtro);
    PageControlPrincipal->tabBar()->installEventFilter(filtro);
    SBAreaDeTrabalho->installEventFilter(filtro);

    connect(&DataSource, &TConjuntoDeDados::RegistroMudou, this, [this] {
        MostraNumeroDoRegistro();
        DataSourceDataChange();
    });
    // A changed value leaves the cursor on the same record, so the equations are recalculated
    // without touching the number box.
    connect(&DataSource, &TConjuntoDeDados::ValorMudou, this, [this] { DataSourceDataChange(); });
    connect(&DataSource, &TConjuntoDeDados::Gravado, this, [this] { _TabelaDadosAfterPost(); });
}

// Recalculates the equation fields of the current record. If the recalculation itself changes a
// value, ValorMudou calls this method again; the flag makes that inner call return at once instead
// of recursing. A negative current record means there is none to calculate.
void TFormKRQ::DataSourceDataChange() {
    if (recalculandoNaMudanca_ || !TabelaAberta() || DataSource.RegistroAtual() < 0) return;
    recalculandoNaMudanca_ = true;
    equacoes_->RecalculaCamposEquacao();
    recalculandoNaMudanca_ = false;
}

// The commands call this after an attempt, even a refused one, so the box and the counters show
// where the cursor really is.
void TFormKRQ::aposMudarDeRegistro() {
    MostraNumeroDoRegistro();
    AtualizaContadoresDeCampos();
}

void TFormKRQ::MostraNumeroDoRegistro() {
    // While the user is in the box its text is left alone, or a change of record would wipe the
    // number being typed. Code that wants the box refreshed must move the focus away first.
    if (!EditINumControle || EditINumControle->hasFocus()) return;
    const int n = NumeroDoRegistroAtual(DataSource);
    // A number of zero or less, as with a record that has not been given one yet, shows an empty
    // box.
    const QString texto = n > 0 ? QString::number(n) : QString();
    if (EditINumControle->text() != texto) EditINumControle->setText(texto);
}

namespace {

// An operation may fail without giving a text; then no empty message box appears.
void mostraErro(const QString& erro) {
    if (!erro.isEmpty()) Servicos().MensagemDlg(erro, mtError, mbOK);
}

} // namespace

void TFormKRQ::ActHomeExecute() {
    // The edit in progress is settled before the focus or the record moves. When it cannot be
    // stored, the command stops with everything where it was. The other three movement commands
    // begin the same way.
    if (!GravaEdicaoEmCurso()) return;
    // Taking the focus from the number box lets aposMudarDeRegistro write the new number in it.
    PageControlPrincipal->setFocus();
    if (PageControlPrincipal->currentIndex() == pgRelatorio) {
        if (AbaRelatorio) AbaRelatorio->CursorNoInicio();
        return;
    }
    if (!TabelaAberta()) return;
    QString erro;
    if (!registros_.Move(TRegistrosDoKRQ::TMovimento::Primeiro, &erro)) mostraErro(erro);
    aposMudarDeRegistro();
}

void TFormKRQ::ActUpExecute() {
    if (!GravaEdicaoEmCurso()) return;
    PageControlPrincipal->setFocus();
    if (PageControlPrincipal->currentIndex() == pgRelatorio) {
        if (AbaRelatorio) AbaRelatorio->UmaTelaAcima();
        return;
    }
    // Tested after the edit is stored. At the first record there is nowhere to go, so neither a
    // move nor a refresh takes place.
    if (!TabelaAberta() || DataSource.NoInicio()) return;
    QString erro;
    if (!registros_.Move(TRegistrosDoKRQ::TMovimento::Anterior, &erro)) mostraErro(erro);
    aposMudarDeRegistro();
}

void TFormKRQ::ActDownExecute() {
    if (!GravaEdicaoEmCurso()) return;
    PageControlPrincipal->setFocus();
    if (PageControlPrincipal->currentIndex() == pgRelatorio) {
        if (AbaRelatorio) AbaRelatorio->UmaTelaAbaixo();
        return;
    }
    if (!TabelaAberta() || DataSource.NoFim()) return;
    QString erro;
    if (!registros_.Move(TRegistrosDoKRQ::TMovimento::Proximo, &erro)) mostraErro(erro);
    aposMudarDeRegistro();
}

void TFormKRQ::ActEndExecute() {
    if (!GravaEdicaoEmCurso()) return;
    PageControlPrincipal->setFocus();
    if (PageControlPrincipal->currentIndex() == pgRelatorio) {
        if (AbaRelatorio) AbaRelatorio->CursorNoFim();
        return;
    }
    if (!TabelaAberta()) return;
    QString erro;
    if (!registros_.Move(TRegistrosDoKRQ::TMovimento::Ultimo, &erro)) mostraErro(erro);
    aposMudarDeRegistro();
}

namespace {

// Holding the position within the bar's range lets callers ask for an end without knowing it: on a
// bar from 0 to 1500, a request for 32000 gives 1500 and one for -20 gives 0.
void rola(QScrollBar* b, int posicao) { b->setValue(std::clamp(posicao, b->minimum(), b->maximum())); }

} // namespace

void TFormKRQ::ActFormUpExecute() {
    rola(SBAreaDeTrabalho->verticalScrollBar(), SBAreaDeTrabalho->verticalScrollBar()->value() - 20);
}

void TFormKRQ::ActFormDnExecute() {
    rola(SBAreaDeTrabalho->verticalScrollBar(), SBAreaDeTrabalho->verticalScrollBar()->value() + 20);
}

// A page is the height of the scroll area: with a height of 500, position 700 goes to 200, and
// position 300 stops at the top.
void TFormKRQ::ActFormPgUpExecute() {
    rola(SBAreaDeTrabalho->verticalScrollBar(),
         SBAreaDeTrabalho->verticalScrollBar()->value() - SBAreaDeTrabalho->height());
}

void TFormKRQ::ActFormPgDnExecute() {
    rola(SBAreaDeTrabalho->verticalScrollBar(),
         SBAreaDeTrabalho->verticalScrollBar()->value() + SBAreaDeTrabalho->height());
}

// Called by the event filter; the result says whether the key is consumed. The focus test leaves
// keys alone while a field inside a sheet, or some other control, has the focus, so typing there
// is not taken for scrolling.
bool TFormKRQ::FormKeyDown(QKeyEvent* e) {
    QWidget* foco = QApplication::focusWidget();
    if (foco != PageControlPrincipal && foco != PageControlPrincipal->tabBar() && foco != SBAreaDeTrabalho)
        return false;
    if (PageControlPrincipal->currentIndex() == pgPlanilha) {
        // On the grid page the keys belong to the grid.
        GridDados->setFocus();
        return false;
    }
    if (PageControlPrincipal->currentIndex() != pgFichas) return false;
    // Only these three modifiers count. Keypad keys carry a modifier of their own, which the mask
    // drops, so a keypad arrow still counts as unmodified.
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool nenhum = m == Qt::NoModifier, ctrl = m == Qt::ControlModifier;
    QScrollBar* v = SBAreaDeTrabalho->verticalScrollBar();
    QScrollBar* h = SBAreaDeTrabalho->horizontalScrollBar();
    switch (e->key()) {
    case Qt::Key_PageUp:
        // Shift, Alt or a combination matches neither test: the page does not move, yet the key is
        // still consumed.
        if (nenhum) ActFormPgUpExecute();
        if (ctrl) rola(v, 0);
        break;
    case Qt::Key_PageDown:
        if (nenhum) ActFormPgDnExecute();
        if (ctrl) rola(v, 32000);
        break;
    case Qt::Key_End:
        // Alone, End and Home run along the horizontal bar; with Ctrl they run along the vertical
        // one.
        if (nenhum) rola(h, 32000);
        if (ctrl) rola(v, 32000);
        break;
    case Qt::Key_Home:
        if (nenhum) rola(h, 0);
        if (ctrl) rola(v, 0);
        break;
    case Qt::Key_Left: rola(h, h->value() - 10); break;
    case Qt::Key_Right: rola(h, h->value() + 10); break;
    // The plain arrow steps 20 and an arrow with a modifier 10; left and right step 10 whatever
    // the modifiers.
    case Qt::Key_Up: rola(v, v->value() - (nenhum ? 20 : 10)); break;
    case Qt::Key_Down: rola(v, v->value() + (nenhum ? 20 : 10)); break;
    default: break;
    }
    // Every key is taken here while the page itself has the focus: a typed character goes nowhere.
    return true;
}

void TFormKRQ::EditINumControleEnter() {
    if (PageControlPrincipal->currentIndex() == pgRelatorio) {
        // On the report page the number is a page, not a record. Thousands dots are removed first,
        // so "1.234" asks for 1234; text that is no number gives 0.
        if (AbaRelatorio) AbaRelatorio->VaiParaPagina(EditINumControle->text().remove(QLatin1Char('.')).toInt());
        return;
    }
    if (!TabelaAberta() || !GravaEdicaoEmCurso()) return;
    bool ok = false;
    const int numero = EditINumControle->text().remove(QLatin1Char('.')).toInt(&ok);
    if (ok) {
        // The grid does not repaint while the record is being looked for. Painting is turned on
        // again before a message can open, so the grid is not left frozen behind the dialog.
        GridDados->setUpdatesEnabled(false);
        QString erro;
        const TRegistrosDoKRQ::TIdaAoNumero ida = registros_.VaiParaONumero(numero, &erro);
        GridDados->setUpdatesEnabled(true);
        if (ida == TRegistrosDoKRQ::TIdaAoNumero::NaoEncontrado)
            Servicos().MensagemDlg(AvisoDeRegistroNaoEncontrado(numero), mtWarning, mbOK);
        else if (ida == TRegistrosDoKRQ::TIdaAoNumero::Recusada)
            mostraErro(erro);
    }
    // The focus must leave the box before the refresh, because MostraNumeroDoRegistro skips a
    // focused box. After a failed search or text that is no number, this brings back the current
    // record's number.
    GridDados->setFocus();
    aposMudarDeRegistro();
}

void TFormKRQ::AcGravarDadosExecute() {
    // The order matters: what is being typed is stored first, and only then is the record asked
    // whether it has changes to post.
    if (!TabelaAberta() || !GravaEdicaoEmCurso() || !DataSource.Alterando()) return;
    GridDados->FechaEditorInterno();
    QString erro;
    if (!registros_.Grava(&erro)) mostraErro(erro);
}

void TFormKRQ::ActCancelaAlteracoesExecute() {
    if (!TabelaAberta()) return;
    // What is being typed is a change of the record too: it goes with the others.
    const bool digitando = DescartaEdicaoEmCurso();
    if (!DataSource.Alterando()) {
        // Only typed text was pending and the record itself is unchanged, so closing the editor is
        // enough and there is nothing to cancel.
        if (digitando) GridDados->FechaEditorInterno();
        return;
    }
    // The editor is closed before the record's values are restored, so it does not stay open over
    // them.
    GridDados->FechaEditorInterno();
    registros_.Cancela();
    if (PageControlPrincipal->currentIndex() == pgFichas) mostraRegistroNasFichas();
    aposMudarDeRegistro();
}

// Runs each time the record set reports a post. The counters, the number and the equations are
// refreshed first, so the width below is measured on the recalculated text.
void TFormKRQ::_TabelaDadosAfterPost() {
    AtualizaContadoresDeCampos();
    MostraNumeroDoRegistro();
    DataSourceDataChange();
    if (!acao(tComandoKRQ::ActAjustarLargurasAuto)->isChecked()) return;
    // The posted value widens its column when it does not fit.
    const TDBPlanilhaDados& g = GridDados->Dados();
    const int coluna = g.ColunaAtual();
    const QString campo = g.CampoDaColuna(coluna);
    if (campo.isEmpty()) return;
    const QString texto = g.TextoDaCelula(coluna, DataSource.RegistroAtual());
    // The text is measured in the cell's own font, plus 2 pixels: a text 118 wide needs 120, so a
    // column of 100 grows to 120 and one of 150 stays. Columns are never narrowed here, and only
    // the current one is looked at.
    const int largura = QFontMetrics(g.FonteDaCelula(campo).Fonte).horizontalAdvance(texto) + 2;
    if (GridDados->LarguraDaColuna(coluna) < largura) GridDados->DefineLarguraDaColuna(coluna, largura);
}

// True lets the deletion go on, at once when no confirmation is required. The row is kept in a
// variable so that the one highlighted for the question is the one released afterwards, whatever
// the answer.
bool TFormKRQ::_TabelaDadosBeforeDelete() {
    if (!registros_.ExclusaoPedeConfirmacao()) return true;
    const int pagina = PageControlPrincipal->currentIndex();
    const int linha = DataSource.RegistroAtual();
    GridDados->SelecionaLinhaInteira(linha);
    const bool sim = ConfirmaExclusaoDoRegistro(pagina == pgPlanilha ? TPaginaDaExclusao::Planilha
                                                : pagina == pgFichas ? TPaginaDaExclusao::Fichas
                                                                     : TPaginaDaExclusao::Relatorio,
                                                true, registros_.Cortando());
    GridDados->DesfazSelecaoDeLinha(linha);
    return sim;
}

void TFormKRQ::ActOcultaRegistroExecute() {
    // Without a current record there is nothing to hide. An edit in progress is stored first, and
    // a failure there leaves the record visible.
    if (!TabelaAberta() || DataSource.RegistroAtual() < 0 || !GravaEdicaoEmCurso()) return;
    QString erro;
    if (!registros_.Oculta(&erro)) mostraErro(erro);
    RelatorioAtualizado = false;
    aposMudarDeRegistro();
}

void TFormKRQ::ActNovoRegistroExecute() {
    if (!TabelaAberta() || !GravaEdicaoEmCurso()) return;
    QString erro;
    if (!registros_.Novo(&erro)) mostraErro(erro);
    GridDados->SincronizaCursor();
    aposMudarDeRegistro();
}

void TFormKRQ::ActExcluiRegistroExecute() {
    if (!TabelaAberta() || DataSource.RegistroAtual() < 0 || !GravaEdicaoEmCurso()) return;
    // The question comes after the edit is stored, so answering no keeps the record along with
    // what was just typed.
    if (!_TabelaDadosBeforeDelete()) return;
    QString erro;
    if (!registros_.Exclui(&erro)) mostraErro(erro);
    RelatorioAtualizado = false;
    aposMudarDeRegistro();
}

void TFormKRQ::ActMostraTodosRegistrosExecute() {
    // Unlike hiding and deleting, this does not ask for a current record: it must still work when
    // the view is empty because all the records are hidden.
    if (!TabelaAberta() || !GravaEdicaoEmCurso()) return;
    QString erro;
    if (!registros_.MostraTodos(&erro)) mostraErro(erro);
    RelatorioAtualizado = false;
    aposMudarDeRegistro();
}
