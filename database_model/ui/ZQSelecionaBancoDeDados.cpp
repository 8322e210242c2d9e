/*
 * Lets the user pick a registered database from the full list or the recent one, then either ends
 * the dialog with a code for the caller or serves the command in place. Buttons, context menu and
 * the F1 key trigger the same QActions. Open, create, repair and delete end in fecha, which for
 * all but create first keeps the chosen name in escolhido_; information and rename run while the
 * dialog stays open. AtualizaComandos works out what is enabled from the two selections and the
 * focus, with listaEmUso_ remembering the list used last. Those four closing commands start
 * hidden, so the caller must show the ones it offers.
 */
#include "database_model/ui/ZQSelecionaBancoDeDados.h"

#include "base/core/Servicos.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/RenomeiaBanco.h"
#include "database_model/core/SelecaoDeBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/ui/ZQ_NovoNomeBD.h"
#include "database_model/ui/Zq_info.h"
#include "platform/ini/TIniFile.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TDlgSelecionarBancoDeDados::TDlgSelecionarBancoDeDados(TEstrutBancoDeDados& estrutura,
                                                       const TCustomIniFile& configuracao, int tipoDoModulo,
                                                       QWidget* pai)
    : QDialog(pai), estrutura_(estrutura) {
    setWindowTitle(QStringLiteral("Selecionar Banco de dados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto acao = [this](const char* texto, const char* dica) {
        auto* a = new QAction(QString::fromUtf8(texto), this);
        a->setToolTip(QString::fromUtf8(dica));
        // Being the action's parent is not enough for shortcuts: the action must be added to the
        // dialog for F1 to work from whichever control has the focus.
        addAction(a);
        return a;
    };
    ActAbreBD = acao("Abrir banco de dados", "Carregar os dados deste banco de dados");
    ActCriaNovoBancoDeDados =
        acao("Criar novo banco de dados", "Cria um novo banco de dados em branco (sem nenhum dado)");
    ActRepararBancoDeDados =
        acao("Reparar banco de dados", "   Tentar ler os dados do banco de dados e restaurar sua     \r\n   estrutura "
                                       "de forma que o banco de dados possa ser lido    ");
    ActApagarBD = acao("Apagar banco de dados", "   Apagar dados deste banco de dados e retirar  \r\n   da lista de "
                                                "bancos de dados disponíveis.     ");
    ActInfo = acao("Fornecer informações sobre banco de dados",
                   "Obter informações do conteúdo e formato deste banco de dados");
    ActInfo->setShortcut(Qt::Key_F1);
    ActRenomeaBDados = acao("Mudar nome ou comentários do banco de dados", "");
    ActCancela = acao("Cancelar", "");

    auto* raiz = new QVBoxLayout(this);
    auto* listas = new QHBoxLayout;
    auto* l1 = new QVBoxLayout;
    l1->addWidget(new QLabel(QStringLiteral("Bancos de dados disponíveis"), this));
    ListaNomesBancosDeDados = new QListWidget(this);
    l1->addWidget(ListaNomesBancosDeDados);
    auto* l2 = new QVBoxLayout;
    l2->addWidget(new QLabel(QStringLiteral("Acessados recentemente"), this));
    ListBoxRecentes = new QListWidget(this);
    l2->addWidget(ListBoxRecentes);
    listas->addLayout(l1);
    listas->addLayout(l2);
    raiz->addLayout(listas);
    for (QListWidget* l : {ListaNomesBancosDeDados, ListBoxRecentes}) {
        l->setFrameShape(QFrame::NoFrame);
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        // Both filters are needed: key presses reach the list itself, while mouse presses on its
        // rows are delivered to its viewport.
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
    }

    auto* lb = new QGridLayout;
    // The order here is the order of the buttons from left to right. botoes_ keeps it too, so it
    // also decides which button the Tab handling in eventFilter tries first.
    const std::pair<QAction*, QString> textos[] = {
        {ActInfo, QStringLiteral("Fornecer &informações\r\ndeste banco de dados")},
        {ActCriaNovoBancoDeDados, QStringLiteral("Criar um novo\r\nBanco de dados")},
        {ActRenomeaBDados, ActRenomeaBDados->text()},
        {ActRepararBancoDeDados, ActRepararBancoDeDados->text()},
        {ActApagarBD, ActApagarBD->text()},
        {ActAbreBD, ActAbreBD->text()},
        {ActCancela, ActCancela->text()},
    };
    // Counts grid cells, not buttons: the F1 mark takes column 0, which puts the information
    // button in 1, the create button in 2 and the cancel button in 7.
    int coluna = 0;
    LabelF1 = new QLabel(QStringLiteral("F1"), this);
    // The key's mark stands against its button, whatever room its column has, and keeps that room while hidden,
    // so the buttons stay where they are when it comes and goes.
    LabelF1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QSizePolicy politica = LabelF1->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    LabelF1->setSizePolicy(politica);
    for (const auto& [a, texto] : textos) {
        auto* b = new QPushButton(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
        // A click leaves the focus in the list, and with it the selection the actions work on; Tab still reaches
        // the buttons.
        b->setFocusPolicy(Qt::TabFocus);
        b->setToolTip(a->toolTip());
        // Only the click is linked. A QPushButton does not follow an action's enabled or visible
        // state, so AtualizaComandos and MostraAcao copy these to the button.
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        botoes_ << qMakePair(a, b);
        if (a == ActInfo) {
            lb->addWidget(LabelF1, 0, coluna++);
        }
        lb->addWidget(b, 0, coluna++);
    }
    raiz->addLayout(lb);

    // The menu holds the same action objects as the buttons, so a command hidden or disabled for
    // the dialog is hidden or disabled here without further code.
    MenuListas = new QMenu(this);
    MenuListas->addAction(ActInfo);
    MenuListas->addAction(ActAbreBD);
    MenuListas->addSeparator();
    MenuListas->addAction(ActRenomeaBDados);
    MenuListas->addSeparator();
    MenuListas->addAction(ActRepararBancoDeDados);
    MenuListas->addSeparator();
    MenuListas->addAction(ActApagarBD);
    for (QListWidget* l : {ListaNomesBancosDeDados, ListBoxRecentes}) {
        // For a scroll area such as a list the position arrives in viewport coordinates, so the
        // viewport has to map it to the screen. popup returns at once; the chosen command arrives
        // through its action's triggered signal.
        connect(l, &QWidget::customContextMenuRequested, this,
                [this, l](const QPoint& p) { MenuListas->popup(l->viewport()->mapToGlobal(p)); });
        connect(l, &QListWidget::itemSelectionChanged, this, [this] { AtualizaComandos(); });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, l] { duploClique(l); });
    }
    connect(ActAbreBD, &QAction::triggered, this, [this] { fecha(mrOk); });
    connect(ActCriaNovoBancoDeDados, &QAction::triggered, this, [this] { fecha(rsCriaNovo); });
    connect(ActRepararBancoDeDados, &QAction::triggered, this, [this] { fecha(rsRepara); });
    connect(ActApagarBD, &QAction::triggered, this, [this] { fecha(rsApaga); });
    connect(ActInfo, &QAction::triggered, this, [this] { informacoes(); });
    connect(ActRenomeaBDados, &QAction::triggered, this, [this] { renomeia(); });
    connect(ActCancela, &QAction::triggered, this, [this] { done(mrCancel); });
    // The signal covers the whole application, other windows included, so the handler compares
    // against the two lists. The connection is kept in foco_ for the destructor to cut.
    foco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        // Going over to the other list clears the one left, so the actions always act on the list in use; going
        // to a button keeps the selection the button is to act on.
        for (QListWidget* l : {ListaNomesBancosDeDados, ListBoxRecentes})
            if (antes == l && (agora == ListaNomesBancosDeDados || agora == ListBoxRecentes)) l->clearSelection();
        // Focus on a button or in another window leaves listaEmUso_ as it was; NomeSelecionado
        // relies on that to find the list a button was reached from.
        if (agora == ListaNomesBancosDeDados || agora == ListBoxRecentes)
            listaEmUso_ = static_cast<QListWidget*>(agora);
        AtualizaComandos();
    });

    // Has to come after the loop that fills botoes_: MostraAcao looks the button up there, and
    // without an entry it would hide the action and leave the button on screen.
    for (QAction* a : {ActAbreBD, ActCriaNovoBancoDeDados, ActRepararBancoDeDados, ActApagarBD}) MostraAcao(a, false);
    const QStringList registrados = estrutura.ListaBancosDeDados();
    ListaNomesBancosDeDados->addItems(registrados);
    const QStringList recentes = BancosRecentes(configuracao, SecaoDeRecentes(tipoDoModulo), registrados);
    // With nothing recent the list shows a blank row and a notice instead of names. Disabling it
    // is what keeps the notice from being taken for a database, since selecionado answers empty
    // for a disabled list; without focus, Tab passes it by.
    if (recentes.isEmpty()) {
        ListBoxRecentes->addItems({QString(), TextoSemAcessoRecente});
        ListBoxRecentes->setEnabled(false);
        ListBoxRecentes->setFocusPolicy(Qt::NoFocus);
    } else {
        ListBoxRecentes->addItems(recentes);
    }
    MostraAcao(ActRenomeaBDados, tipoDoModulo == 2);
    AtualizaComandos();
}

TDlgSelecionarBancoDeDados::~TDlgSelecionarBancoDeDados() {
    // Hiding the dialog while it is destroyed moves the focus: nothing of it may react any more.
    disconnect(foco_);
    // The lists are deleted later, by QWidget's destructor, when botoes_ and escolhido_ are
    // already gone. A selection change signalled then would run AtualizaComandos on destroyed
    // members.
    ListaNomesBancosDeDados->blockSignals(true);
    ListBoxRecentes->blockSignals(true);
}

// Gives null for an action without a button. MostraAcao tests for it; AtualizaComandos does not,
// and counts on ActInfo being in the constructor's table.
QPushButton* TDlgSelecionarBancoDeDados::botao(QAction* acao) const {
    for (const auto& [a, b] : botoes_)
        if (a == acao) return b;
    return nullptr;
}

// Hiding the action takes it out of the menu and makes it count as disabled, but the button must
// be hidden separately. The button's enabled state is not refreshed here; that waits for the next
// AtualizaComandos.
void TDlgSelecionarBancoDeDados::MostraAcao(QAction* acao, bool visivel) {
    acao->setVisible(visivel);
    if (QPushButton* b = botao(acao)) b->setVisible(visivel);
}

void TDlgSelecionarBancoDeDados::MostraAcao(tAcaoDaSelecao acao, bool visivel) {
    // Indexed by the enum's value, so the order must match tAcaoDaSelecao: Reparar is 2 and picks
    // ActRepararBancoDeDados. A new enum value needs its entry here as well.
    QAction* const acoes[] = {ActAbreBD, ActCriaNovoBancoDeDados, ActRepararBancoDeDados, ActApagarBD};
    MostraAcao(acoes[int(acao)], visivel);
}

bool TDlgSelecionarBancoDeDados::AcaoVisivel(QAction* acao) const { return acao->isVisible(); }

void TDlgSelecionarBancoDeDados::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The caller shows its commands between construction and this point, which changes their
    // enabled state, so the buttons are brought into line before the user sees them.
    AtualizaComandos();
}

bool TDlgSelecionarBancoDeDados::eventFilter(QObject* o, QEvent* e) {
    // Tab from a list with a database chosen goes on to the buttons that act on it; through the other list it
    // would take the choice away.
    if ((o == ListaNomesBancosDeDados || o == ListBoxRecentes) && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier &&
            !static_cast<QListWidget*>(o)->selectedItems().isEmpty())
            for (const auto& [a, b] : botoes_)
                if (b->isVisible() && b->isEnabled()) {
                    b->setFocus(Qt::TabFocusReason);
                    // Swallows the key, or the normal Tab handling would move the focus on again.
                    // Tab with nothing selected, and Shift+Tab, keep the usual order.
                    return true;
                }
    }
    // A click on the disabled recent list goes to the main list.
    if ((o == ListBoxRecentes || o == ListBoxRecentes->viewport()) && !ListBoxRecentes->isEnabled() &&
        e->type() == QEvent::MouseButtonPress)
        ListaNomesBancosDeDados->setFocus();
    return QDialog::eventFilter(o, e);
}

// geometry() of a direct child and the event's position are both in the dialog's coordinates, so
// they compare without mapping.
void TDlgSelecionarBancoDeDados::mousePressEvent(QMouseEvent* e) {
    // A disabled list passes its clicks to the dialog: a click on it still goes to the main list.
    if (!ListBoxRecentes->isEnabled() && ListBoxRecentes->geometry().contains(e->position().toPoint()))
        ListaNomesBancosDeDados->setFocus();
    QDialog::mousePressEvent(e);
}

namespace {
// The selected row's text, or empty when nothing is selected or the list is disabled. Callers use
// the empty text as the sign for "no database".
QString selecionado(const QListWidget* l) {
    if (!l->isEnabled()) return {};
    const auto itens = l->selectedItems();
    return itens.isEmpty() ? QString() : itens.first()->text();
}
} // namespace

// With pelaFoco the name must come from the list in use, as rename requires; without it the focus
// does not matter, and the recent list's selection comes before the main list's.
QString TDlgSelecionarBancoDeDados::NomeSelecionado(bool pelaFoco) const {
    if (pelaFoco) {
        // A button reached by Tab acts on the list it was reached from.
        const QWidget* foco = QApplication::focusWidget();
        // True when the focus is inside the dialog but in neither list, as on a button. With the
        // focus in another window, or nowhere, it is false and listaEmUso_ is not consulted, so
        // the result is empty.
        const bool noBotao = foco && foco != ListaNomesBancosDeDados && foco != ListBoxRecentes && isAncestorOf(foco);
        const QListWidget* emUso = noBotao ? listaEmUso_.data() : nullptr;
        if ((ListBoxRecentes->hasFocus() || emUso == ListBoxRecentes) && !selecionado(ListBoxRecentes).isEmpty())
            return selecionado(ListBoxRecentes);
        if (ListaNomesBancosDeDados->hasFocus() || emUso == ListaNomesBancosDeDados)
            return selecionado(ListaNomesBancosDeDados);
        return {};
    }
    const QString r = selecionado(ListBoxRecentes);
    return r.isEmpty() ? selecionado(ListaNomesBancosDeDados) : r;
}

// Open, repair, delete and information need a selection in either list, while rename needs one in
// the list in use. Create and cancel are left alone because they work without a database.
void TDlgSelecionarBancoDeDados::AtualizaComandos() {
    const bool algum = !selecionado(ListBoxRecentes).isEmpty() || !selecionado(ListaNomesBancosDeDados).isEmpty();
    for (QAction* a : {ActAbreBD, ActRepararBancoDeDados, ActApagarBD, ActInfo}) a->setEnabled(algum);
    ActRenomeaBDados->setEnabled(!NomeSelecionado(true).isEmpty());
    // Must follow the setEnabled calls above, whose outcome it copies. It reads isEnabled back
    // from the action instead of using algum, so a hidden action gives a disabled button.
    for (const auto& [a, b] : botoes_) b->setEnabled(a->isEnabled());
    // isVisibleTo asks whether the button would show once the dialog does. The constructor calls
    // this before the dialog is on screen, when isVisible would be false for every button.
    LabelF1->setVisible(ActInfo->isEnabled() && botao(ActInfo)->isVisibleTo(this));
}

// Create and cancel do not set escolhido_, so after them the answer comes from the main list's
// current selection.
QString TDlgSelecionarBancoDeDados::BancoEscolhido() const {
    return escolhido_.isEmpty() ? selecionado(ListaNomesBancosDeDados) : escolhido_;
}

// Create skips the whole block, as it needs no database. For the other commands the order counts:
// check the action, carry a recent choice over to the main list, take the name, and only then
// close.
void TDlgSelecionarBancoDeDados::fecha(int resultado) {
    if (resultado == mrOk || resultado == rsRepara || resultado == rsApaga) {
        // The command's own action decides: a hidden action is a disabled one, so the open command, hidden
        // while the dialog offers repair or deletion, would refuse them all.
        const QAction* acao = resultado == rsApaga    ? ActApagarBD
                              : resultado == rsRepara ? ActRepararBancoDeDados
                                                      : ActAbreBD;
        if (!acao->isEnabled()) return;
        // The caller always reads the main list.
        if (selecionado(ListaNomesBancosDeDados).isEmpty()) {
            const QString nome = selecionado(ListBoxRecentes);
            for (int i = 0; i < ListaNomesBancosDeDados->count(); ++i)
                if (ListaNomesBancosDeDados->item(i)->text() == nome) {
                    // Keeps this selection from running AtualizaComandos in the middle of closing.
                    const QSignalBlocker b(ListaNomesBancosDeDados);
                    ListaNomesBancosDeDados->setCurrentRow(i);
                    ListaNomesBancosDeDados->item(i)->setSelected(true);
                }
        }
        // Taken now: closing moves the focus out of the list, which clears its selection.
        escolhido_ = selecionado(ListaNomesBancosDeDados);
    }
    done(resultado);
}

// The visible commands decide what a double click means, and 0 means nothing. Going through fecha
// gives it the same checks and the same stored name as the button.
void TDlgSelecionarBancoDeDados::duploClique(QListWidget* lista) {
    if (selecionado(lista).isEmpty()) return;
    const int r =
        ResultadoDoDuploClique(ActAbreBD->isVisible(), ActRepararBancoDeDados->isVisible(), ActApagarBD->isVisible());
    if (r != 0) fecha(r);
}

// Takes the name without regard to focus, which matches AtualizaComandos enabling the command for
// a selection in either list.
void TDlgSelecionarBancoDeDados::informacoes() {
    const QString nome = NomeSelecionado(false);
    if (!nome.isEmpty()) MostraInformacoesDoBancoDeDados(estrutura_, nome);
}

// Refuses a database with unsaved changes, reads its header, asks for the new data, renames and
// then updates both lists. An empty data file name, a failed rename and an exception all leave ok
// false and share one error message.
void TDlgSelecionarBancoDeDados::renomeia() {
    const QString nome = NomeSelecionado(true);
    if (nome.isEmpty()) return;
    // Only unsaved changes block the rename: a database that is open but already saved goes on.
    // Case is ignored in the comparison, so "Vendas" and "VENDAS" count as the same database.
    if (AlteracoesNaoSalvas && nome.compare(BancoAberto, Qt::CaseInsensitive) == 0) {
        // The name is not written into this RTF: it goes separately, as the last argument of the
        // request, and the text holds only the mark. Plain text passes through TextoEmRtf while
        // control words are joined as they are, so keep the two in separate pieces.
        const QString texto =
            QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                           "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\pard\\f0\\fs22\\cf1 ") +
            TextoEmRtf(QStringLiteral("O banco de dados ")) + QStringLiteral("{\\cf2\\b [xx_CAMPO_xx]}") +
            QStringLiteral("\\b ") +
            TextoEmRtf(
                QStringLiteral(" está atualmente em uso, sofreu alterações em sua estrutura e as alterações ainda não "
                               "foram salvas.")) +
            QStringLiteral("\\b0\\par\\pard\\sb114 ") +
            TextoEmRtf(QStringLiteral("Não é possível renomear um banco de dados se ele não estiver ")) +
            QStringLiteral("\\ul ") + TextoEmRtf(QStringLiteral("salvo (gravado em disco)")) +
            QStringLiteral("\\ulnone .") + QStringLiteral("\\par\\pard\\sb114 ") +
            TextoEmRtf(QStringLiteral("Antes de renomear o banco de dados, ")) + QStringLiteral("\\b ") +
            TextoEmRtf(QStringLiteral("salve as alterações ou feche o banco de dados")) +
            QStringLiteral("\\b0 .\\par}");
        Servicos().Mensagem(PedidoMensagemFormatada(
            QStringLiteral(" Não é possível renomear banco de dados em uso com alterações não salvas"), texto, 760,
            tiNegado, {QStringLiteral("Fechar esta mensagem")}, 0, {mrOk}, false, {nome}));
        return;
    }
    bool ok = false;
    QString novoNome = nome;
    try {
        const QString arquivo = estrutura_.ArquivoDeDadosDoBanco(nome);
        // A reader of its own: the header of the database the program has open stays as it is.
        TEstrutBancoDeDados leitor(estrutura_.Registro, estrutura_.PastaDosDados());
        if (!arquivo.isEmpty()) {
            leitor.LeCabecalhoDoBanco(nome);
            // The dialog overwrites novoNome, novoArquivo and comentarios with its answers; nome
            // and arquivo keep the old values, which the rename needs beside the new ones.
            QString novoArquivo = arquivo;
            QStringList comentarios = leitor.Cabecalho.Comentarios;
            // Cancelling leaves the method here, so it is not reported as a failure.
            if (!DialogoNovoNomeBancoDeDados(estrutura_, novoNome, novoArquivo, comentarios)) return;
            QString erro;
            ok = RenomeiaBancoDeDados(estrutura_, {nome, novoNome, arquivo, novoArquivo, comentarios}, &erro);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        Servicos().MensagemDlg(QStringLiteral("        Não foi possível renomear o banco de dados       "), mtError,
                               mbOK);
        return;
    }
    // The rows are changed in place instead of loading the lists again, so the selection stays on
    // the renamed database. When only the file or the comments changed, novoNome equals nome and
    // the rows keep their text.
    for (QListWidget* l : {ListaNomesBancosDeDados, ListBoxRecentes})
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == nome) l->item(i)->setText(novoNome);
    MostraMensagemPopupNoFormulario(
        this, QStringLiteral(" Alteração do nome do banco de dados"),
        QStringLiteral("  Nome do banco de dados [") + novoNome +
            QStringLiteral("], e/ou  nome do arquivo de dados e/ou  \r\n  comentários do banco de dados (informações "
                           "complementares) alterados com sucesso!   "),
        0, 0, 1000);
}
