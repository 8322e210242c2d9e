// The processor's main window: the record sheets bound to the current record (what each control shows, how
// what the user leaves in it is stored), the page switch with its captions and counters, and the grid's column
// hint. The rules are headless (database_processor/core/FichasDoKRQ.h); this file applies them to the widgets.
#include "base/core/Conversoes.h"
#include "base/core/Servicos.h"
#include "base/core/Troca.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/Edits.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "base/ui/QvImagens.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "database_processor/core/ZqRelatorios.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/ValorDigitado.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// The balloon titles by panel kind.
QString tituloDoBalao(int tipo) {
    switch (tipo) {
    case tpInteiro:
    case tpGrupoInteiro: return QStringLiteral("Painel para conter números inteiros");
    case tpReal:
    case tpGrupoReal: return QStringLiteral("Painel para conter números reais");
    case tpTexto:
    case tpGrupoTexto: return QStringLiteral("Painel para conter textos");
    case tpData:
    case tpGrupoData: return QStringLiteral("Painel para conter datas");
    case tpMemo: return QStringLiteral("Painel para conter memorandos");
    case tpEquacao: return QStringLiteral("Painel com equação");
    case tpLista: return QStringLiteral("Painel com lista para seleção de uma opção");
    case tpBotaoExclusivo: return QStringLiteral("Painel opções para que uma possa ser selecionada");
    case tpComentario: return QStringLiteral("Painel com comentários ou identificação de seção de dados");
    case tpGrupoSelecao: return QStringLiteral("Painel com campos para marcar \"sim\" ou \"não\"");
    default: return {};
    }
}

// A stored text that is none of the buttons' options: no button can show it, so it is written beside the title as
// the grid shows it, marked as no option (it reaches the statistics program blank). An empty text hides it.
void mostraTextoSemOpcao(TPainelSelectButton* p, const QString& texto) {
    auto* rotulo = p->findChild<QLabel*>(QStringLiteral("TextoSemOpcao"), Qt::FindDirectChildrenOnly);
    if (texto.isEmpty()) {
        if (rotulo) rotulo->hide();
        return;
    }
    if (!rotulo) {
        rotulo = new QLabel(p);
        rotulo->setObjectName(QStringLiteral("TextoSemOpcao"));
        QPalette cores = rotulo->palette();
        cores.setColor(QPalette::WindowText, CorDoTextoSemOpcao);
        rotulo->setPalette(cores);
        QFont f = p->Titulo()->font();
        f.setItalic(true);
        f.setBold(false);
        rotulo->setFont(f);
    }
    rotulo->setText(QStringLiteral("\"") + texto + QStringLiteral("\" não é opção da tabela"));
    rotulo->setToolTip(QStringLiteral("O registro guarda um texto que não é opção da tabela [") + p->NomeTabela() +
                       QStringLiteral("]. Escolha uma das opções para corrigi-lo."));
    rotulo->adjustSize();
    const QRect t = p->Titulo()->geometry();
    rotulo->move(t.right() + 12, t.top() + (t.height() - rotulo->height()) / 2);
    rotulo->show();
}

// Unchecks every option button, which an exclusive group would not let go of.
void desmarcaBotoes(TPainelSelectButton* p) {
    for (const auto& b : p->Botoes()) {
        b.Controle->setAutoExclusive(false);
        b.Controle->setChecked(false);
        b.Controle->setAutoExclusive(true);
    }
}

// The edits of a single-field panel or of a group of edits, each with its column (an indexed group has none
// on the record sheet).
QList<QPair<TEditBase*, QString>> editsDoPainel(TPainel* p) {
    QList<QPair<TEditBase*, QString>> r;
    if (auto* e = qobject_cast<TPainelEdit*>(p)) {
        r.append({e->Entrada()->Edit, e->Entrada()->NomeNoDBF});
    } else if (auto* g = qobject_cast<TPainelGrupoEditTexto*>(p); g && p->Tipo() != tpIndexado) {
        for (const auto& i : g->Itens()) r.append({i.Controle->Edit, i.Controle->NomeNoDBF});
    }
    return r;
}

// A memo column keeps its lines joined by CR LF; the memo control shows them by LF.
QString textoDoMemo(const QVariant& v) { return v.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// What a record-sheet control held when the window last put a record's value in it (or stored it): only a
// control whose content differs was changed by the user, and only that is stored. The focus landing on a
// control as its page is shown, with what an earlier record left in it, is no typing.
const char* const PropriedadeDoValorMostrado = "valorMostrado";

QVariant conteudoDoControle(const QWidget* c) {
    if (const auto* e = qobject_cast<const QLineEdit*>(c)) return e->text();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(c)) return m->toPlainText();
    if (const auto* l = qobject_cast<const QComboBox*>(c)) return l->currentText();
    if (const auto* b = qobject_cast<const QAbstractButton*>(c)) return b->isChecked();
    return {};
}

void guardaConteudoMostrado(QWidget* c) { c->setProperty(PropriedadeDoValorMostrado, conteudoDoControle(c)); }

// Every data control of the panel (an option button's choice changes its siblings too).
void guardaConteudoDoPainel(TPainel* p) {
    for (QWidget* w : p->findChildren<QWidget*>())
        if (conteudoDoControle(w).isValid()) guardaConteudoMostrado(w);
}

// A control that has shown no record yet holds nothing the user typed for one.
bool alteradoPeloUsuario(const QWidget* c) {
    const QVariant mostrado = c->property(PropriedadeDoValorMostrado);
    return mostrado.isValid() && conteudoDoControle(c) != mostrado;
}

} // namespace

// Routes the record sheets' focus, key and click events, and the grid's mouse and key releases, to the window.
class TFormKRQ::TFiltroDasFichas : public QObject {
public:
    explicit TFiltroDasFichas(TFormKRQ* janela) : QObject(janela), janela_(janela) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        // The window getting its activation back (a dialog closed, another program left) or a menu closing is no
        // entering, as losing it is no leaving: a record being inserted is not posted for it.
        const bool deVolta = (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
                             (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason ||
                              static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason);
        if (auto* edit = qobject_cast<TEditBase*>(o)) {
            // The edit's own enter handler follows.
            if (e->type() == QEvent::FocusIn) janela_->focoDeVolta_ = deVolta || janela_->devolvendoFoco_;
            // An edit stores through its own exit handler; here its value is checked before the edit rewrites
            // its text on leaving (a date control would turn 31/02 into another day): a refusal keeps the text
            // and the focus, and the exit handler does not run. A menu or another window taking the focus for a
            // moment is no leaving: the edit keeps its text as typed for the command chosen, which stores it or
            // refuses it, once.
            if (e->type() != QEvent::FocusOut) return false;
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
            if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason) return true;
            return !janela_->AceitaControleDaFicha(edit);
        }
        // The grid shares this filter for its mouse and keys: its focus is no record-sheet control's.
        // The panels' area is gone while the window's last children go, and they still send their events here.
        const bool daFicha = w && janela_->AreaDasFichas && janela_->AreaDasFichas->isAncestorOf(w);
        switch (e->type()) {
        case QEvent::FocusIn:
            if (!deVolta && daFicha) janela_->entraNoControle(w);
            break;
        case QEvent::FocusOut:
            // The list's own drop-down takes the focus for a moment: that is no leaving.
            if (!deVolta && daFicha) janela_->saiDoControle(w);
            break;
        case QEvent::MouseButtonPress:
            if (auto* p = qobject_cast<TPainel*>(w))
                janela_->MostraInformacaoDoPainel(p);
            else if (auto* t = qobject_cast<TTitulo*>(w))
                janela_->MostraInformacaoDoPainel(PainelDoControle(t));
            break;
        case QEvent::MouseMove:
            if (o == janela_->GridDados->horizontalHeader()->viewport()) {
                const int coluna =
                    janela_->GridDados->horizontalHeader()->logicalIndexAt(static_cast<QMouseEvent*>(e)->pos());
                janela_->MontaDicaDaColuna(coluna);
            }
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            if (o == janela_->GridDados || o == janela_->GridDados->viewport()) janela_->AtualizaContadoresDeCampos();
            break;
        case QEvent::ShortcutOverride:
            // Up and Down scroll the sheets, but a closed option list with the focus keeps them: they choose
            // its previous and next option, as a list does everywhere else.
            if (auto* lista = qobject_cast<QComboBox*>(w); lista && !lista->view()->isVisible()) {
                auto* k = static_cast<QKeyEvent*>(e);
                if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && k->modifiers() == Qt::NoModifier)
                    k->accept();
            }
            break;
        default: break;
        }
        return false;
    }

private:
    TFormKRQ* janela_;
};

void TFormKRQ::ligaFichasEEquacoes() {
    // The tool bar's captions; the hints in the status bar keep the commands' own captions.
    acao(tComandoKRQ::ActRecalculaRegistroAtual)->setText(QStringLiteral("Recalcular campos equação"));
    acao(tComandoKRQ::ActRecalculaTodosRegistros)->setText(QStringLiteral("Recalcular todo o banco de dados"));

    filtroDasFichas_ = new TFiltroDasFichas(this);
    PopFichas = new QMenu(this);
    PopFichas->setObjectName(QStringLiteral("PopFichas"));
    PopFichas->addAction(acao(tComandoKRQ::ActInfoPainel));
    PopFichas->addSeparator();
    using C = tComandoKRQ;
    for (C c : {C::ActHome, C::ActUp, C::ActDown, C::ActEnd}) PopFichas->addAction(acao(c));
    PopFichas->addSeparator();
    for (C c : {C::ActFormUp, C::ActFormDn, C::ActFormPgUp, C::ActFormPgDn}) PopFichas->addAction(acao(c));
    // Panels, titles and option controls leave the right button to the sheet (the edits keep their own menu).
    AreaDasFichas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(AreaDasFichas, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { PopFichasPopup(AreaDasFichas->mapToGlobal(ponto)); });
    // The caption of the record (or page) number, just after the navigation bar.
    if (auto* l = qobject_cast<QHBoxLayout*>(PanelNavegacao->layout())) {
        LabelContador = new QLabel(LegendaDoContador(pgPlanilha), PanelNavegacao);
        LabelContador->setObjectName(QStringLiteral("LabelContador"));
        LabelContador->setFixedHeight(22);
        l->insertWidget(1, LabelContador);
    }
    connect(PageControlPrincipal, &QTabWidget::currentChanged, this, [this] { PageControlPrincipalChange(); });
    if (AbaRelatorio)
        connect(AbaRelatorio, &TAbaDeRelatorio::ModoMudou, this, [this] { AjustaTextosDoModoRelatorio(); });
    connect(&DataSource, &TConjuntoDeDados::RegistroMudou, this, [this] {
        if (PageControlPrincipal->currentIndex() == pgFichas && !mostrandoFichas_) mostraRegistroNasFichas();
    });
    GridDados->installEventFilter(filtroDasFichas_);
    GridDados->viewport()->installEventFilter(filtroDasFichas_);
    GridDados->horizontalHeader()->viewport()->installEventFilter(filtroDasFichas_);
    GridDados->horizontalHeader()->viewport()->setMouseTracking(true);
    // The window opens on the grid page: its items are shown and named as that page shows them, before any page
    // change.
    aplicaItensDaPagina(pgPlanilha);
    AjustaHintsDosBotoes(pgPlanilha);
    AjustaBarraSuperior(pgPlanilha);
}

// ---------------------------------------------------------------- lookups

QWidget* TFormKRQ::controldoField(const QString& campo) const {
    for (TPainel* p : PaineisDaArea(AreaDasFichas)) {
        for (const auto& [edit, nome] : editsDoPainel(p))
            if (nome == campo) return edit;
        switch (p->Tipo()) {
        case tpMemo:
            if (static_cast<TPainelMemo*>(p)->Memo()->NomeNoDBF() == campo) return static_cast<TPainelMemo*>(p)->Memo();
            break;
        case tpLista:
            if (static_cast<TPainelListDown*>(p)->NomeNoDBF() == campo)
                return static_cast<TPainelListDown*>(p)->Lista();
            break;
        case tpBotaoExclusivo: {
            auto* b = static_cast<TPainelSelectButton*>(p);
            if (b->NomeNoDBF() != campo || b->Botoes().isEmpty()) break;
            QWidget* marcado = nullptr;
            for (const auto& botao : b->Botoes())
                if (botao.Controle->isChecked()) marcado = botao.Controle;
            return marcado ? marcado : b->Botoes().first().Controle;
        }
        case tpGrupoSelecao: {
            auto* g = static_cast<TPainelGrupoCheck*>(p);
            for (int i = 0; i < g->Titulos().size(); ++i)
                if (g->Caixa(i)->NomeNoDBF() == campo) return g->Caixa(i);
            break;
        }
        default: break;
        }
    }
    return nullptr;
}

void TFormKRQ::fieldDoControl(const QWidget* controle, QString& campo) const {
    auto* p = controle ? qobject_cast<TPainel*>(controle->parentWidget()) : nullptr;
    if (!p) return;
    switch (p->Tipo()) {
    case tpInteiro:
    case tpReal:
    case tpTexto:
    case tpData: campo = static_cast<TPainelEdit*>(p)->Entrada()->NomeNoDBF; break;
    case tpMemo:
        if (auto* m = qobject_cast<const TInputMemo*>(controle)) campo = m->NomeNoDBF();
        break;
    case tpLista:
    case tpBotaoExclusivo: campo = static_cast<TPainelSelecaoTabela*>(p)->NomeNoDBF(); break;
    case tpGrupoInteiro:
    case tpGrupoReal:
    case tpGrupoTexto:
    case tpGrupoData:
        for (const auto& i : static_cast<TPainelGrupoEditTexto*>(p)->Itens())
            if (i.Controle->Edit == controle) campo = i.Controle->NomeNoDBF;
        break;
    case tpGrupoSelecao:
        if (auto* c = qobject_cast<const TSelectBox*>(controle)) campo = c->NomeNoDBF();
        break;
    default: break;
    }
}

void TFormKRQ::listaCamposDasFichas(QStringList& titulos, QStringList& nomes, bool semMemos) const {
    ::ListaCamposDasFichas(campos_, &titulos, &nomes, semMemos);
}

TPainel* TFormKRQ::painelPeloTitulo(const QString& titulo) const {
    const qsizetype cr = titulo.indexOf(QChar(13));
    const QString procurado = (cr < 0 ? titulo : titulo.left(cr)).left(40);
    const QList<TPainel*> paineis = PaineisDaArea(AreaDasFichas);
    for (TPainel* p : paineis)
        if (p->Titulo()->text() == procurado) return p;
    return paineis.isEmpty() ? nullptr : paineis.last();
}

TPainel* TFormKRQ::PainelSobOCursor() const {
    QWidget* w = QApplication::widgetAt(QCursor::pos());
    auto* p = qobject_cast<TPainel*>(w);
    return p && TagDe(p) == tgPainel ? p : nullptr;
}

QWidget* TFormKRQ::controleSobOCursor() const {
    QWidget* w = QApplication::widgetAt(QCursor::pos());
    return w && qobject_cast<TPainel*>(w->parentWidget()) ? w : nullptr;
}

// ---------------------------------------------------------------- showing the record

void TFormKRQ::mostraRegistroNasFichas() {
    if (!TabelaAberta()) return;
    mostrandoFichas_ = true;
    struct Fim {
        TFormKRQ* j;
        ~Fim() { j->mostrandoFichas_ = false; }
    } fim{this};
    const int linha = DataSource.RegistroAtual();
    const bool temRegistro = linha >= 0;
    AtualizaContadoresDeCampos();
    for (TPainel* p : PaineisDaArea(AreaDasFichas)) {
        for (const auto& [edit, nome] : editsDoPainel(p)) {
            if (temRegistro)
                MostraCampoNoControle(edit, nome);
            else
                edit->clear();
        }
        switch (p->Tipo()) {
        case tpMemo: {
            auto* m = static_cast<TPainelMemo*>(p)->Memo();
            m->setPlainText(temRegistro ? textoDoMemo(DataSource.Valor(linha, m->NomeNoDBF())) : QString());
            break;
        }
        case tpLista: {
            auto* l = static_cast<TPainelListDown*>(p);
            const QString texto = temRegistro ? DataSource.Valor(linha, l->NomeNoDBF()).toString() : QString();
            MostraTextoNaLista(*l->Lista(), texto);
            break;
        }
        case tpBotaoExclusivo: {
            auto* b = static_cast<TPainelSelectButton*>(p);
            desmarcaBotoes(b);
            const QString texto = temRegistro ? DataSource.Valor(linha, b->NomeNoDBF()).toString() : QString();
            bool achado = texto.isEmpty();
            for (const auto& botao : b->Botoes())
                if (botao.Nome == texto) {
                    botao.Controle->setChecked(true);
                    achado = true;
                    break;
                }
            mostraTextoSemOpcao(b, achado ? QString() : texto);
            break;
        }
        case tpGrupoSelecao: {
            auto* g = static_cast<TPainelGrupoCheck*>(p);
            for (int i = 0; i < g->Titulos().size(); ++i)
                g->Caixa(i)->setChecked(temRegistro && CaixaMarcada(DataSource.Valor(linha, g->Caixa(i)->NomeNoDBF())));
            break;
        }
        default: break;
        }
        guardaConteudoDoPainel(p);
    }
}

void TFormKRQ::MostraCampoNoControle(QWidget* edit, const QString& campo) {
    const TCampoParadox* coluna = DataSource.Campo(campo);
    auto* base = qobject_cast<QLineEdit*>(edit);
    if (!coluna || !base) return;
    // Without a record there is no value to show: what was typed goes (Esc), as the sheets show no record.
    if (DataSource.RegistroAtual() < 0) {
        base->clear();
        guardaConteudoMostrado(edit);
        return;
    }
    const QVariant v = DataSource.Valor(DataSource.RegistroAtual(), campo);
    // An empty column shows an empty edit, not a 0 that leaving the edit would then store.
    switch (coluna->Tipo) {
    case TTipoCampoParadox::Alfa: base->setText(v.toString()); break;
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo:
        if (auto* e = qobject_cast<TEditInteiro*>(edit); e && !v.isNull())
            e->DefineValor(v.toInt());
        else
            base->clear();
        break;
    case TTipoCampoParadox::Numero:
    case TTipoCampoParadox::Moeda:
        if (auto* e = qobject_cast<tEdit_Real*>(edit); e && !v.isNull())
            e->DefineValor(v.toDouble());
        else
            base->clear();
        break;
    case TTipoCampoParadox::Data:
        if (auto* e = qobject_cast<TEditData*>(edit); e && v.toDate().isValid())
            e->DefineData(QDateParaData(v.toDate()));
        else
            base->clear();
        break;
    default: break;
    }
    guardaConteudoMostrado(edit);
}

// ---------------------------------------------------------------- binding and storing

void TFormKRQ::PreparaFichas() {
    for (TPainel* p : PaineisDaArea(AreaDasFichas)) {
        p->setToolTip(p->Hint());
        auto clique = [this](QWidget* w) { w->installEventFilter(filtroDasFichas_); };
        auto edit = [this](TEditBase* e, const QString& campo) {
            e->OnEnter() = [this](QWidget* w) { entraNoControle(w); };
            e->OnExit() = [this](QWidget* w) { saiDoControle(w); };
            e->OnKeyDown() = [this](QWidget* w, int& tecla, Qt::KeyboardModifiers shift) {
                teclaNoControle(w, tecla, shift);
            };
            // A text is never longer than its column takes.
            if (const TCampoParadox* c = DataSource.Campo(campo);
                c && c->Tipo == TTipoCampoParadox::Alfa && qobject_cast<TEditTexto*>(e))
                e->DefineLimiteDeCaracteres(std::min(e->LimiteDeCaracteres(), c->Tamanho));
            // An empty number stays empty when the edit is left: passing through it stores no zero.
            if (auto* r = qobject_cast<tEdit_Real*>(e)) r->DefineMantemVazio(true);
            e->installEventFilter(filtroDasFichas_);
        };
        // The equation's edit is read-only and bound to nothing; an equation without a value shows none, also
        // after the focus passed through its edit.
        for (const auto& [e, nome] : editsDoPainel(p)) {
            if (p->Tipo() != tpEquacao)
                edit(e, nome);
            else if (auto* r = qobject_cast<tEdit_Real*>(e))
                r->DefineMantemVazio(true);
        }
        switch (p->Tipo()) {
        case tpMemo:
            static_cast<TPainelMemo*>(p)->Memo()->installEventFilter(filtroDasFichas_);
            clique(p);
            clique(p->Titulo());
            break;
        case tpLista:
            static_cast<TPainelListDown*>(p)->Lista()->installEventFilter(filtroDasFichas_);
            clique(p);
            break;
        case tpBotaoExclusivo:
            for (const auto& b : static_cast<TPainelSelectButton*>(p)->Botoes())
                b.Controle->installEventFilter(filtroDasFichas_);
            clique(p);
            break;
        case tpGrupoSelecao: {
            auto* g = static_cast<TPainelGrupoCheck*>(p);
            for (int i = 0; i < g->Titulos().size(); ++i) g->Caixa(i)->installEventFilter(filtroDasFichas_);
            clique(p);
            clique(p->Titulo());
            break;
        }
        case tpIndexado: break;
        default:
            // Single fields, groups of edits, equations and comments show their balloon from the title too.
            clique(p);
            clique(p->Titulo());
            break;
        }
        MontaDescricaoDoPainel(p);
    }
}

void TFormKRQ::GravaRegistroNovo() { ::GravaRegistroNovo(DataSource); }

void TFormKRQ::PreparaEdicao() { ::PreparaEdicao(DataSource); }

bool TFormKRQ::gravaNoCampo(const QString& campo, const QVariant& valor) {
    QString erro;
    if (::GravaValorNoCampo(DataSource, campo, valor, true, &erro) != TGravacaoDoCampo::Recusado) return true;
    Servicos().MensagemDlg(erro, mtError, mbOK);
    return false;
}

namespace {

// The value an edit of the record sheets gives its column (ValorDigitado), and the date form a refusal speaks
// of. False when the column cannot take what the edit holds; `guardado` false for columns the record sheets do
// not store (their own handlers do).
bool valorDaEdicao(QWidget* edit, const TCampoParadox& coluna, QVariant& valor, int& formaDaData, bool& guardado) {
    using T = TTipoCampoParadox;
    valor = QVariant();
    guardado = coluna.Tipo == T::Alfa || coluna.Tipo == T::Curto || coluna.Tipo == T::Longo ||
               coluna.Tipo == T::Numero || coluna.Tipo == T::Data;
    return !guardado || ValorDigitado(*static_cast<QLineEdit*>(edit), coluna, valor, formaDaData);
}

} // namespace

bool TFormKRQ::AceitaControleDaFicha(QWidget* edit) {
    // The refusal's own message takes the focus for a moment: that is no leaving.
    if (avisandoRecusa_) return false;
    if (!TabelaAberta() || mostrandoFichas_ || !qobject_cast<QLineEdit*>(edit) || !alteradoPeloUsuario(edit))
        return true;
    QString campo;
    fieldDoControl(edit, campo);
    const TCampoParadox* coluna = DataSource.Campo(campo);
    if (!coluna) return true;
    QVariant valor;
    int forma = 0;
    bool guardado = true;
    if (valorDaEdicao(edit, *coluna, valor, forma, guardado)) return true;
    avisandoRecusa_ = true;
    Servicos().MensagemDlg(AvisoDeValorRecusado(GridDados->Dados().TituloDoCampo(campo), *coluna, forma), mtWarning,
                           mbOK);
    avisandoRecusa_ = false;
    // Getting its focus back is no entering: a record being inserted is not posted for it.
    QTimer::singleShot(0, edit, [this, edit] {
        if (!edit->isVisible()) return;
        auto devolvendo = Troca(devolvendoFoco_, true);
        edit->setFocus();
    });
    return false;
}

bool TFormKRQ::GravaControleNoCampo(QWidget* edit, const QString& campo) {
    const TCampoParadox* coluna = DataSource.Campo(campo);
    if (!coluna || !qobject_cast<QLineEdit*>(edit)) return true;
    QVariant valor;
    int forma = 0;
    bool guardado = true;
    if (!valorDaEdicao(edit, *coluna, valor, forma, guardado)) {
        // The control keeps what the user typed and the column what it had.
        if (!avisandoRecusa_) {
            avisandoRecusa_ = true;
            Servicos().MensagemDlg(AvisoDeValorRecusado(GridDados->Dados().TituloDoCampo(campo), *coluna, forma),
                                   mtWarning, mbOK);
            avisandoRecusa_ = false;
        }
        return false;
    }
    if (!guardado) return true;
    QString erro;
    // A value the table refuses is told; the control keeps what the user typed and the column what it had.
    if (::GravaValorNoCampo(DataSource, campo, valor, false, &erro) == TGravacaoDoCampo::Recusado) {
        Servicos().MensagemDlg(erro, mtError, mbOK);
        return false;
    }
    return true;
}

void TFormKRQ::entraNoControle(QWidget* controle) {
    const bool deVolta = std::exchange(focoDeVolta_, false);
    if (!TabelaAberta() || mostrandoFichas_ || deVolta) return;
    GravaRegistroNovo();
    QString campo;
    fieldDoControl(controle, campo);
    const int coluna = GridDados->Dados().IndiceDoCampo(campo);
    if (coluna >= 0) {
        GridDados->Dados().DefineColunaAtual(coluna);
        GridDados->SincronizaCursor();
    }
}

bool TFormKRQ::saiDoControle(QWidget* controle) {
    if (!TabelaAberta() || mostrandoFichas_ || !controle) return true;
    auto* p = qobject_cast<TPainel*>(controle->parentWidget());
    if (!p) return true;
    QString campo;
    fieldDoControl(controle, campo);
    if (campo.isEmpty() || !alteradoPeloUsuario(controle)) return true;
    // A value typed with no record in view makes one: the sheets, emptied for it as it was inserted, show it as
    // stored.
    const int linhaAntes = DataSource.RegistroAtual();
    struct MostraONovo {
        TFormKRQ* j;
        int antes;
        ~MostraONovo() {
            if (j->DataSource.RegistroAtual() != antes) j->mostraRegistroNasFichas();
        }
    } mostraONovo{this, linhaAntes};
    bool gravou = true;
    switch (p->Tipo()) {
    case tpInteiro:
    case tpReal:
    case tpTexto:
    case tpData:
    case tpGrupoInteiro:
    case tpGrupoReal:
    case tpGrupoTexto:
    case tpGrupoData:
        gravou = GravaControleNoCampo(controle, campo);
        if (gravou) guardaConteudoDoPainel(p);
        equacoes_->RecalculaCamposEquacao();
        return gravou;
    case tpMemo: {
        const QString texto = static_cast<TInputMemo*>(controle)->toPlainText();
        gravou = gravaNoCampo(campo, texto.isEmpty()
                                         ? QVariant()
                                         : QVariant(QString(texto).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
        if (gravou) guardaConteudoDoPainel(p);
        return gravou;
    }
    case tpGrupoSelecao: gravou = gravaNoCampo(campo, static_cast<TSelectBox*>(controle)->isChecked()); break;
    case tpLista: {
        const QString texto = static_cast<TListDown*>(controle)->currentText();
        gravou = gravaNoCampo(campo, texto.isEmpty() ? QVariant() : QVariant(texto));
        break;
    }
    case tpBotaoExclusivo: {
        // The checked button's caption: leaving a group where none is checked keeps the column's text.
        QVariant valor =
            DataSource.RegistroAtual() >= 0 ? DataSource.Valor(DataSource.RegistroAtual(), campo) : QVariant();
        for (const auto& b : static_cast<TPainelSelectButton*>(p)->Botoes())
            if (b.Controle->isChecked()) valor = b.Nome;
        gravou = gravaNoCampo(campo, valor);
        break;
    }
    default: return true;
    }
    if (gravou) guardaConteudoDoPainel(p);
    equacoes_->RecalculaCamposEquacao();
    return gravou;
}

bool TFormKRQ::ConcluiRegistroEmEdicao() {
    if (!GravaEdicaoEmCurso()) return false;
    if (!TabelaAberta() || !DataSource.Alterando()) return true;
    QString erro;
    if (DataSource.Grava(&erro)) return true;
    Servicos().MensagemDlg(erro, mtError, mbOK);
    return false;
}

bool TFormKRQ::GravaEdicaoEmCurso() {
    if (!TabelaAberta()) return true;
    // The grid's own editors over a cell, and its in-place editor.
    if (QWidget* e = editorDaCelulaAberto(); e && !SaiDoEditorDaCelula(e)) return false;
    if (PanelMemo->isVisible()) SBMemoConfirmarClick();
    if (!GridDados->ConfirmaEditorInterno()) return false;
    // The record-sheet control being edited, whatever its kind; a hidden page's control is never being edited.
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !AreaDasFichas || !AreaDasFichas->isAncestorOf(foco) ||
        PageControlPrincipal->currentIndex() != pgFichas)
        return true;
    return saiDoControle(foco);
}

bool TFormKRQ::EdicaoEmCurso() const {
    if (!TabelaAberta()) return false;
    if (editorDaCelulaAberto() || PanelMemo->isVisible() || GridDados->EditorInternoVisivel()) return true;
    QWidget* foco = QApplication::focusWidget();
    return foco && AreaDasFichas && AreaDasFichas->isAncestorOf(foco) &&
           PageControlPrincipal->currentIndex() == pgFichas && alteradoPeloUsuario(foco);
}

bool TFormKRQ::DescartaEdicaoEmCurso() {
    if (!TabelaAberta()) return false;
    bool havia = false;
    if (QWidget* e = editorDaCelulaAberto()) {
        DescartaEditorDaCelula(e);
        havia = true;
    }
    if (PanelMemo->isVisible()) {
        SBMemoCancelarClick();
        havia = true;
    }
    if (GridDados->EditorInternoVisivel()) {
        GridDados->FechaEditorInterno();
        havia = true;
    }
    QWidget* foco = QApplication::focusWidget();
    if (foco && AreaDasFichas && AreaDasFichas->isAncestorOf(foco) &&
        PageControlPrincipal->currentIndex() == pgFichas && alteradoPeloUsuario(foco)) {
        mostraRegistroNasFichas();
        havia = true;
    }
    return havia;
}

void TFormKRQ::teclaNoControle(QWidget* controle, int& tecla, Qt::KeyboardModifiers shift) {
    QString campo;
    fieldDoControl(controle, campo);
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Storing runs as the focus leaves the edit.
        tecla = 0;
        if (QWidget* proximo = controle->nextInFocusChain(); proximo && !(shift & Qt::ShiftModifier)) {
            for (QWidget* w = proximo; w && w != controle; w = w->nextInFocusChain())
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                    w->setFocus(Qt::TabFocusReason);
                    return;
                }
        } else {
            for (QWidget* w = controle->previousInFocusChain(); w && w != controle; w = w->previousInFocusChain())
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                    w->setFocus(Qt::BacktabFocusReason);
                    return;
                }
        }
        // Nothing else takes the focus: the value is stored where it stands.
        GravaControleNoCampo(controle, campo);
        equacoes_->RecalculaCamposEquacao();
    } else if (tecla == Qt::Key_Escape) {
        tecla = 0;
        MostraCampoNoControle(controle, campo);
    }
}

void TFormKRQ::MostraInformacaoDoPainel(TPainel* painel) {
    if (!painel) return;
    const QPoint ponto = painel->Titulo()->mapToGlobal(QPoint(10, painel->Titulo()->height() + 4));
    MostraMensagemNoPonto(ponto, tituloDoBalao(painel->Tipo()), painel->Descricao(), FImagens()->IconeInfoBalao(),
                          FImagens()->bmpInfoBalao(), 15000);
}

namespace {

// The panel's control that holds the widget (the widget itself or the control it is part of), or none.
QWidget* controleDoPainel(QWidget* w, TPainel* painel) {
    while (w && w->parentWidget() != painel) w = w->parentWidget();
    return w;
}

} // namespace

void TFormKRQ::PopFichasPopup(const QPoint& global) {
    QAction* info = acao(tComandoKRQ::ActInfoPainel);
    AlvoDaInformacao = nullptr;
    QWidget* w = QApplication::widgetAt(global);
    TPainel* painel = qobject_cast<TPainel*>(w);
    // A title is drawn on its panel and names it.
    if (!painel && qobject_cast<TTitulo*>(w)) painel = PainelDoControle(w);
    if (painel) {
        AlvoDaInformacao = painel;
        info->setText(QStringLiteral("Informações do painel [") + painel->Titulo()->text() + QStringLiteral("] "));
    } else if (TPainel* dono = w ? PainelDoControle(w) : nullptr) {
        QWidget* controle = controleDoPainel(w, dono);
        const QString titulo = dono->Titulo()->text();
        QString nome;
        bool conhecido = true;
        switch (dono->Tipo()) {
        case tpBotaoExclusivo:
            if (auto* b = qobject_cast<QAbstractButton*>(controle)) nome = b->text();
            break;
        case tpGrupoInteiro:
        case tpGrupoReal:
        case tpGrupoTexto:
        case tpGrupoData:
            for (const auto& item : static_cast<TPainelGrupoEditTexto*>(dono)->Itens())
                if (item.Controle && item.Controle->Edit == controle) nome = item.Nome;
            break;
        case tpGrupoSelecao:
            if (auto* b = qobject_cast<QAbstractButton*>(controle)) nome = b->text();
            break;
        default: conhecido = dono->Tipo() <= tpLista || dono->Tipo() == tpComentario;
        }
        if (conhecido && controle) {
            AlvoDaInformacao = controle;
            info->setText(dono->Tipo() <= tpLista || dono->Tipo() == tpComentario
                              ? QStringLiteral("Informações do campo do painel [") + titulo + QStringLiteral("] ")
                              : QStringLiteral("Informações do campo [") + nome + QStringLiteral("] do painel [") +
                                    titulo + QStringLiteral("] "));
        }
    }
    info->setVisible(AlvoDaInformacao != nullptr);
    PopFichas->popup(global);
}

void TFormKRQ::ActInfoPainelExecute() {
    QWidget* alvo = AlvoDaInformacao;
    if (!alvo) return;
    if (auto* painel = qobject_cast<TPainel*>(alvo)) {
        MostraInformacaoDoPainel(painel);
        return;
    }
    TPainel* dono = PainelDoControle(alvo);
    QString texto, titulo;
    if (auto* b = qobject_cast<TSelectButton*>(alvo)) {
        titulo = QStringLiteral("Botões para seleção de um deles");
        DescricaoDoBotaoDeOpcao(b, texto);
    } else if (auto* c = qobject_cast<TSelectBox*>(alvo)) {
        titulo = QStringLiteral("Botões para ativar/desativar");
        DescricaoDaCaixaDeSelecao(c, texto);
    } else if (auto* l = qobject_cast<TListDown*>(alvo)) {
        titulo = QStringLiteral("Lista para seleção de item");
        DescricaoDaListaDeOpcoes(l, texto);
    } else {
        titulo = QStringLiteral("Campo para preenchimento por digitação");
        if (dono && (dono->Tipo() == tpGrupoInteiro || dono->Tipo() == tpGrupoReal || dono->Tipo() == tpGrupoTexto ||
                     dono->Tipo() == tpGrupoData))
            DescricaoDoSubcampoDoGrupo(alvo, texto);
        else
            DescricaoDoCampoDeEntrada(alvo, texto);
    }
    MostraMensagemNoPonto(alvo->mapToGlobal(QPoint(10, alvo->height() + 4)), titulo, texto,
                          FImagens()->IconeInfoBalao(), FImagens()->bmpInfoBalao(), 15000);
}

void TFormKRQ::EditKeyDown(QWidget* editor, int& tecla, Qt::KeyboardModifiers shift) {
    auto* edit = qobject_cast<TEditBase*>(editor);
    switch (tecla) {
    case Qt::Key_Escape:
        // The editor is let go without storing.
        DescartaEditorDaCelula(editor);
        tecla = 0;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The value stored, the grid moves to the row above or below; a refused value keeps the editor.
        if (SaiDoEditorDaCelula(editor)) {
            QKeyEvent seta(QEvent::KeyPress, tecla, shift);
            QApplication::sendEvent(GridDados, &seta);
        }
        tecla = 0;
        break;
    }
    case Qt::Key_Delete:
        if (edit) edit->del();
        tecla = 0;
        break;
    case Qt::Key_F2:
        if (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) break;
        SaiDoEditorDaCelula(editor);
        tecla = 0;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AvancaDoEditorDaCelula(editor, 0);
        tecla = 0;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- the page switch and the counters

void TFormKRQ::PageControlPrincipalChange() {
    const int pagina = PageControlPrincipal->currentIndex();
    // The pending record is stored first, with what was being typed in it.
    GravaEdicaoEmCurso();
    if (DataSource.Alterando()) {
        QString erro;
        if (!DataSource.Grava(&erro)) Servicos().MensagemDlg(erro, mtError, mbOK);
    }
    aplicaItensDaPagina(pagina);
    if (pagina != pgRelatorio) {
        StatusBar->DefineTextoDoPainel(1, QString());
        StatusBar->DefineLarguraDoPainel(1, 0);
    } else {
        PainelMensagens->clear();
    }
    if (LabelContador) LabelContador->setText(LegendaDoContador(pagina));
    AjustaBarraSuperior(pagina);
    if (pagina == pgFichas) mostraRegistroNasFichas();
    if (pagina == pgRelatorio) AjustaTextosDoModoRelatorio();
    MostraNomeDoBancoDeDados(LNomebancoDeDados->text());
    AjustaHintsDosBotoes(pagina);
    AtualizaContadoresDeCampos();
}

void TFormKRQ::aplicaItensDaPagina(int pagina) {
    for (const TItemDaPagina& i : ItensDasPaginas()) {
        if (pagina < 0 || pagina > 2 || !i.Visivel[pagina]) continue;
        const bool v = *i.Visivel[pagina];
        for (QObject* o : objetosDoItem(i.Item)) {
            if (auto* w = qobject_cast<QWidget*>(o)) w->setVisible(v);
            if (auto* a = qobject_cast<QAction*>(o)) a->setVisible(v);
        }
    }
    for (const TLegendaDoItem& l : LegendasDaPagina(pagina))
        for (QObject* o : objetosDoItem(l.Item))
            if (auto* a = qobject_cast<QAction*>(o)) a->setText(l.Legenda);
}

void TFormKRQ::AjustaBarraSuperior(int pagina) {
    if (auto* copiar = qobject_cast<QToolButton*>(ToolBarArquivo->widgetForAction(acao(tComandoKRQ::ActCopiar))))
        DefineMenuDoBotao(copiar, MenuDoBotaoCopiar(pagina) ? PopMenuCopy : nullptr);
    const std::optional<tComandoKRQ> comando = AcaoDoBotaoExportar(pagina, AbaRelatorio ? AbaRelatorio->Modo() : 0);
    QAction* exportar = comando ? acao(*comando) : nullptr;
    // The button keeps the command in force alone: with more than one it would offer them all as a menu.
    for (QAction* a : ToolButtonExport->actions())
        if (a != exportar) ToolButtonExport->removeAction(a);
    ToolButtonExport->setDefaultAction(exportar);
}

void TFormKRQ::AjustaTextosDoModoRelatorio() {
    AjustaBarraSuperior(PageControlPrincipal->currentIndex());
    for (const TLegendaDoItem& l : LegendasDoModoRelatorio(AbaRelatorio ? AbaRelatorio->Modo() : 0))
        for (QObject* o : objetosDoItem(l.Item))
            if (auto* a = qobject_cast<QAction*>(o)) {
                a->setText(l.Legenda);
                if (!l.Dica.isEmpty()) a->setToolTip(l.Dica);
            }
}

void TFormKRQ::AjustaHintsDosBotoes(int pagina) {
    const TDicasDaNavegacao d = DicasDaNavegacao(pagina);
    const tComandoKRQ comandos[] = {tComandoKRQ::ActHome, tComandoKRQ::ActUp, tComandoKRQ::ActDown,
                                    tComandoKRQ::ActEnd};
    for (int i = 0; i < 4; ++i) {
        QAction* a = acao(comandos[i]);
        a->setToolTip(d.Dicas[i]);
        const QPixmap imagem = FImagens()->bmps().value(d.Imagens[i]);
        if (!imagem.isNull()) a->setIcon(QIcon(imagem));
    }
    if (SpeedButtonUp) SpeedButtonUp->setToolTip(d.Acima);
    if (SpeedButtonDown) SpeedButtonDown->setToolTip(d.Abaixo);
    if (EditINumControle) EditINumControle->setToolTip(d.Numero);
}

void TFormKRQ::AtualizaContadoresDeCampos() {
    MostraContagemDeRegistros();
    switch (PageControlPrincipal->currentIndex()) {
    case pgPlanilha:
        MostraContagemDeCampos(LContadorDeCampos);
        MostraContagemDeCamposVisiveis(LQuantosCamposVisiveis);
        break;
    case pgFichas:
        MostraContagemDeCampos(LContadorDeCampos);
        LQuantosCamposVisiveis->clear();
        break;
    default:
        MostraContagemDeCamposVisiveis(LContadorDeCampos);
        LQuantosCamposVisiveis->clear();
        break;
    }
}

void TFormKRQ::MostraContagemDeRegistros() {
    const bool aberta = TabelaAberta();
    LQuantosRegistros->setText(TextoDaContagemDeRegistros(aberta, aberta ? DataSource.NumeroDeRegistros() : 0));
}

void TFormKRQ::MostraContagemDeCampos(QLabel* rotulo) {
    const int campos = TabelaAberta() ? int(tabelaDados_.Campos().size()) : 0;
    rotulo->setText(TabelaAberta()
                        ? TextoDaContagemDeCampos(CamposContados(PageControlPrincipal->currentIndex(), campos))
                        : QString());
}

void TFormKRQ::MostraContagemDeCamposVisiveis(QLabel* rotulo) {
    // The grid's columns of fields in the table, the record number's left out.
    const int n = TabelaAberta() ? GridDados->Dados().CamposVisiveis() - 1 : 0;
    rotulo->setText(TextoDaContagemDeCamposVisiveis(n));
}

// ---------------------------------------------------------------- the column hint and the report's heading

void TFormKRQ::MontaDicaDaColuna(int coluna) {
    QHeaderView* titulos = GridDados->horizontalHeader();
    if (!TabelaAberta()) return;
    const TDBPlanilhaDados& g = GridDados->Dados();
    const QString campo = g.CampoDaColuna(coluna);
    const TCampoParadox* c = DataSource.Campo(campo);
    if (campo.isEmpty() || !c) {
        titulos->setToolTip(QString());
        return;
    }
    TDadosDaDica d;
    d.Coluna = coluna;
    d.Titulo = g.TituloDoCampo(campo);
    d.Campo = *c;
    if (g.AtributosDoCampo(campo)) d.CasasDecimais = g.CasasDecimaisDoCampo(campo);
    d.TabelaDeOpcoes = g.TipoDoCampo(campo) == teTabelaDeOpcoes;
    if (auto* p = qobject_cast<TPainelSelecaoTabela*>(painelPeloTitulo(d.Titulo))) {
        d.PainelDeOpcoes = true;
        d.TipoTabela = p->TipoTabela();
        d.NomeTabela = p->NomeTabela();
    }
    d.Equacao = ::EquacaoDoCampo(campos_, campo);
    titulos->setToolTip(DicaDaColuna(d));
}

void TFormKRQ::EscreveCabecalhoDoRelatorio(QTextCursor& cursor, bool tabela) {
    RelatorioDeRegistros().EscreveCabecalhoDoRelatorio(cursor, tabela);
    AtualizaContadoresDeCampos();
}
