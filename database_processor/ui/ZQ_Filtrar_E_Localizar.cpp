/*
 * Runs one modal dialog in two modes: Filtra marks the records that satisfy a condition, and
 * Localiza searches for a record with it. Each sets modoLocaliza_ and shows or hides controls,
 * then calls preparaCampos, which stores the field lists the translation needs. Both confirming
 * buttons lead to ActConfirmaExecute, which turns the memo text into traduzida_ and closes the
 * dialog only if the text was accepted. The caller then reads the options from the controls, which
 * keep their state after closing. localizador_ outlives each opening, so the next and previous
 * searches work without the dialog.
 */
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/QvImagens.h"
#include "base/ui/ServicosJanelas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The memo holds at most this many characters.
constexpr int TamanhoDoMemo = 200;

// The parent owns the button, so callers keep a plain pointer and never delete it. The minimum
// size keeps one-character captions such as "=" from shrinking the button to the width of the
// sign.
QToolButton* botao(QWidget* pai, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setText(texto);
    b->setToolTip(dica);
    b->setMinimumSize(32, 28);
    return b;
}

} // namespace

// Builds every control once, for both modes; Filtra and Localiza later change only titles, icons,
// tips, visibility and size. Each control has a parent inside the dialog, so Qt deletes them all
// with it.
TDlgFiltraLocalizaRegistros::TDlgFiltraLocalizaRegistros(QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("Filtrar e localizar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;

    GrupoCampos = new QGroupBox(QStringLiteral(" Campo "), this);
    auto* lc = new QVBoxLayout(GrupoCampos);
    LBCampos = new QListWidget(GrupoCampos);
    LBCampos->setFrameShape(QFrame::Box);
    LBCampos->setToolTip(
        QStringLiteral(" Selecione a variável que deseja testar. \r\nDê duplo clique no mouse para que "
                       "ela seja colocada na janela de \"Filtro\", à direita. "));
    lc->addWidget(LBCampos);
    topo->addWidget(GrupoCampos, 2);

    GrupoFiltro = new QGroupBox(QStringLiteral(" Filtro "), this);
    auto* lf = new QGridLayout(GrupoFiltro);
    BtnIgual = botao(GrupoFiltro, QStringLiteral("="), QStringLiteral("Igual a"));
    BtnDiferente = botao(GrupoFiltro, QStringLiteral("≠"), QStringLiteral("Diferente de "));
    BtnMaior = botao(GrupoFiltro, QStringLiteral(">"), QStringLiteral("Maior que"));
    BtnMenor = botao(GrupoFiltro, QStringLiteral("<"), QStringLiteral("Menor que"));
    BtnMaiorIgual = botao(GrupoFiltro, QStringLiteral("≥"), QStringLiteral("Maior ou igual a "));
    BtnMenorIgual = botao(GrupoFiltro, QStringLiteral("≤"), QStringLiteral("Menor ou igual a "));
    BtnUsaVariavel = botao(GrupoFiltro, QStringLiteral("[...]"), QStringLiteral("Aplicar variável no filtro"));
    BtnE = botao(GrupoFiltro, QStringLiteral("E"), QStringLiteral("Adicionar mais uma condição restritiva"));
    BtnOu = botao(GrupoFiltro, QStringLiteral("OU"), QStringLiteral("Adicionar condição associativa "));
    // The order here is the order on screen, from left to right. The list's size also gives the
    // column span of the memo and the check box below: nine buttons take columns 0 to 8, and both
    // widgets span 9. A button added here widens them too.
    const QList<QToolButton*> botoes = {BtnUsaVariavel, BtnIgual,      BtnDiferente, BtnMaior, BtnMenor,
                                        BtnMaiorIgual,  BtnMenorIgual, BtnE,         BtnOu};
    for (int i = 0; i < botoes.size(); ++i) lf->addWidget(botoes[i], 0, i);
    MemoSql = new QPlainTextEdit(GrupoFiltro);
    MemoSql->setFrameShape(QFrame::Box);
    MemoSql->setToolTip(QStringLiteral(
        " Nesta janela podem ser colocados as características que se deseja procurar no banco de dados. "
        "\r\n Pode ser preenchida manualmente (basta escrever o que se quer testar ou pode ser usada a "
        "janela de \"Campo\", à \r\n direita, para selecionar a variável que será testada e as teclas ao "
        "lado para indicar qual teste deve ser feito "));
    lf->addWidget(MemoSql, 1, 0, 1, int(botoes.size()));
    CbUpperCase = new QCheckBox(QStringLiteral("Não distinguir letras maiúsculas de minúsculas"), GrupoFiltro);
    // This starting value is set only here. preparaCampos does not touch it, so the user's choice
    // lasts from one opening to the next while the dialog object lives.
    CbUpperCase->setChecked(true);
    CbUpperCase->setToolTip(QStringLiteral(" Quando esta opção estiver marcada, todos os filtros serão feitos sem "
                                           "distinguir letras maiúsculas das minúsculas "));
    lf->addWidget(CbUpperCase, 2, 0, 1, int(botoes.size()));
    topo->addWidget(GrupoFiltro, 3);
    raiz->addLayout(topo);

    GrupoOpcoes = new QGroupBox(QStringLiteral(" Opções da seleção de registros (opções de filtro) "), this);
    auto* lo = new QVBoxLayout(GrupoOpcoes);
    RBAplicarNaSelecaoAtual = new QRadioButton(QStringLiteral("Aplicar filtro na seleção atual"), GrupoOpcoes);
    // The three radio buttons exclude each other because they share GrupoOpcoes as parent. One
    // must start checked, since the callers take the scope from them.
    RBAplicarNaSelecaoAtual->setChecked(true);
    RBAplicarATodoBancoDeDados = new QRadioButton(
        QStringLiteral("Aplicar filtro em todo o banco de dados (incluindo dados ocultos)"), GrupoOpcoes);
    RBAdicionarASelecaoAtual = new QRadioButton(QStringLiteral("Adicionar à seleção atual"), GrupoOpcoes);
    RBAdicionarASelecaoAtual->setToolTip(QStringLiteral(
        " Aplicar o filtro selecionado em todo o banco de dados, incluindo os registros visíveis e não visíveis. \r\n "
        "Os registros que estão visíveis permanecerão visíveis e os registros que estavam invisíveis e \r\n atenderem "
        "ao "
        "filtro passarão a ficar visíveis "));
    lo->addWidget(RBAplicarNaSelecaoAtual);
    lo->addWidget(RBAplicarATodoBancoDeDados);
    lo->addWidget(RBAdicionarASelecaoAtual);
    raiz->addWidget(GrupoOpcoes);

    GrupoEspeciais = new QGroupBox(QStringLiteral(" Filtros especiais "), this);
    auto* le = new QGridLayout(GrupoEspeciais);
    CBSelecionarTudo = new QCheckBox(QStringLiteral("Reexibir"), GrupoEspeciais);
    PanelTodosRegistros =
        new QLabel(QStringLiteral("todo o banco de dados      (limpar filtro e mostrar todos os dados "
                                  "existentes)"),
                   GrupoEspeciais);
    const QString dicaTudo =
        QStringLiteral(" Marque esta opção para que o filtro coloque visíveis todos os registros do banco de dados  ");
    CBSelecionarTudo->setToolTip(dicaTudo);
    PanelTodosRegistros->setToolTip(dicaTudo);
    // The box has no text of its own; the label beside it carries the caption, and eventFilter
    // makes a click on that label count as a click on the box.
    CBInverter = new QCheckBox(GrupoEspeciais);
    PanelInverteReg =
        new QLabel(QStringLiteral("Inverter registros visíveis      (ocultar registros visíveis e mostrar "
                                  "os registros que estão ocultos)"),
                   GrupoEspeciais);
    const QString dicaInverte = QStringLiteral(
        " Marque esta opção para inverter o estado dos registros: \r\n os registros que estão visíveis passam a ficar "
        "invisíveis e os \r\n registros que estão invisíveis passam a ficar visíveis ");
    CBInverter->setToolTip(dicaInverte);
    PanelInverteReg->setToolTip(dicaInverte);
    le->addWidget(CBSelecionarTudo, 0, 0);
    le->addWidget(PanelTodosRegistros, 0, 1);
    le->addWidget(CBInverter, 1, 0);
    le->addWidget(PanelInverteReg, 1, 1);
    le->setColumnStretch(1, 1);
    // A QLabel has no clicked signal, so the dialog watches the events of both labels itself.
    PanelTodosRegistros->installEventFilter(this);
    PanelInverteReg->installEventFilter(this);
    raiz->addWidget(GrupoEspeciais);

    ActConfirma = new QAction(this);
    ActCancela = new QAction(QStringLiteral("Cancelar"), this);
    BtnFiltrar = new QPushButton(QStringLiteral("Filtrar registros"), this);
    BtnLocalizar = new QPushButton(QStringLiteral("Localizar agora"), this);
    SBCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(BtnFiltrar);
    lb->addWidget(BtnLocalizar);
    lb->addWidget(SBCancelar);
    raiz->addLayout(lb);

    connect(ActConfirma, &QAction::triggered, this, [this] { ActConfirmaExecute(); });
    connect(ActCancela, &QAction::triggered, this, &QDialog::reject);
    // Both buttons trigger the same action. What the confirmation means depends on modoLocaliza_,
    // not on which button was pressed. A disabled action ignores the trigger, so ActConfirma also
    // guards against an empty condition.
    connect(BtnFiltrar, &QPushButton::clicked, ActConfirma, &QAction::trigger);
    connect(BtnLocalizar, &QPushButton::clicked, ActConfirma, &QAction::trigger);
    connect(SBCancelar, &QPushButton::clicked, ActCancela, &QAction::trigger);

    // The text put into the memo differs from the caption for some buttons: "≠" inserts "<>", "≥"
    // inserts ">=" and "E" inserts "_E_". The texts must stay Latin-1 because fromLatin1 reads
    // them. BtnUsaVariavel is left out, as its text depends on the selected field.
    const std::pair<QToolButton*, const char*> anexos[] = {
        {BtnIgual, "="},       {BtnDiferente, "<>"},  {BtnMaior, ">"}, {BtnMenor, "<"},
        {BtnMaiorIgual, ">="}, {BtnMenorIgual, "<="}, {BtnE, "_E_"},   {BtnOu, "_OU_"}};
    for (const auto& [b, texto] : anexos) {
        const QString t = QString::fromLatin1(texto);
        connect(b, &QToolButton::clicked, this, [this, t] { AcrescentaAoFiltro(t); });
    }
    // Inserts the title as listed, in brackets: a field shown as Idade becomes [Idade]. The
    // selection is tested as well as the current item, because a list can have a current item that
    // is not selected; then nothing is inserted.
    auto usaCampo = [this] {
        if (LBCampos->currentItem() && LBCampos->currentItem()->isSelected())
            AcrescentaAoFiltro(QLatin1Char('[') + LBCampos->currentItem()->text() + QLatin1Char(']'));
    };
    connect(BtnUsaVariavel, &QToolButton::clicked, this, usaCampo);
    connect(LBCampos, &QListWidget::itemDoubleClicked, this, usaCampo);
    // Runs for typing, pasting and text set by code, so the limit holds for all three. Cutting the
    // text changes it again and enters this handler a second time; that inner call finds exactly
    // 200 characters and goes straight to the buttons, so the recursion stops there.
    connect(MemoSql, &QPlainTextEdit::textChanged, this, [this] {
        if (MemoSql->toPlainText().size() > TamanhoDoMemo) {
            // textCursor returns a copy, so selecting with it does not move the caret the user
            // sees. With 205 characters, the anchor goes after the 200th, the selection runs to
            // the end and the last 5 are removed.
            QTextCursor c = MemoSql->textCursor();
            c.movePosition(QTextCursor::Start);
            c.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, TamanhoDoMemo);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        atualizaBotoesDeConfirmacao();
    });
    connect(CBSelecionarTudo, &QCheckBox::toggled, this, [this] { marcaEspecial(CBSelecionarTudo, CBInverter); });
    connect(CBInverter, &QCheckBox::toggled, this, [this] { marcaEspecial(CBInverter, CBSelecionarTudo); });
    // Enter in the memo is a line; the dialog confirms by its buttons.
    BtnFiltrar->setAutoDefault(false);
    BtnLocalizar->setAutoDefault(false);
    SBCancelar->setAutoDefault(false);
}

// Called with the box that changed first and its rival second. Ticking one clears the other, but
// unticking leaves the other alone, so both may be off. The controls are refreshed once, after
// both boxes have settled.
void TDlgFiltraLocalizaRegistros::marcaEspecial(QCheckBox* marcada, QCheckBox* outra) {
    // The two special filters exclude each other; the guard keeps the handlers from calling each other.
    if (marcando_) return;
    marcando_ = true;
    if (marcada->isChecked()) outra->setChecked(false);
    marcando_ = false;
    AtualizaControles();
}

bool TDlgFiltraLocalizaRegistros::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease) {
        QCheckBox* caixa = objeto == PanelTodosRegistros ? CBSelecionarTudo
                           : objeto == PanelInverteReg   ? CBInverter
                                                         : nullptr;
        // toggle emits toggled just as a direct click would, so marcaEspecial still runs.
        // Returning true ends the event here; for any other object or event the base class
        // decides.
        if (caixa && caixa->isEnabled()) {
            caixa->toggle();
            caixa->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Adds at the end of the text wherever the caret was. Moving there first also drops any selection,
// which insertPlainText would otherwise replace. The focus returns to the memo so that the user
// can type the operand at once: after [Idade] and ">=" the text reads [Idade]>= and waits for a
// value.
void TDlgFiltraLocalizaRegistros::AcrescentaAoFiltro(const QString& texto) {
    MemoSql->moveCursor(QTextCursor::End);
    MemoSql->insertPlainText(texto);
    MemoSql->setFocus();
    MemoSql->moveCursor(QTextCursor::End);
}

// A special filter needs no condition, so the fields, the condition and the scope are disabled
// while one is ticked. The typed text is kept, and GrupoEspeciais stays enabled so that the user
// can untick the box.
void TDlgFiltraLocalizaRegistros::AtualizaControles() {
    const bool livre = !CBSelecionarTudo->isChecked() && !CBInverter->isChecked();
    GrupoFiltro->setEnabled(livre);
    GrupoCampos->setEnabled(livre);
    GrupoOpcoes->setEnabled(livre);
    atualizaBotoesDeConfirmacao();
}

// A condition of blanks only counts as empty. The action is disabled along with the buttons, so no
// route to ActConfirma gets past this test.
void TDlgFiltraLocalizaRegistros::atualizaBotoesDeConfirmacao() {
    const bool pronto =
        CBSelecionarTudo->isChecked() || CBInverter->isChecked() || !MemoSql->toPlainText().trimmed().isEmpty();
    ActConfirma->setEnabled(pronto);
    BtnFiltrar->setEnabled(pronto);
    BtnLocalizar->setEnabled(pronto);
}

// Must run before the dialog opens: ActConfirmaExecute translates against the lists stored here,
// and they have to match the table about to be used.
void TDlgFiltraLocalizaRegistros::preparaCampos(const QStringList& titulos, const QStringList& nomes,
                                                const TTabelaParadox& tabela) {
    titulos_ = titulos;
    nomes_ = nomes;
    campos_ = tabela.Campos();
    LBCampos->clear();
    LBCampos->addItems(titulos);
    CBSelecionarTudo->setChecked(false);
    CBInverter->setChecked(false);
    // setChecked emits toggled only when the state changes. If both boxes were already clear,
    // nothing above has refreshed the groups and buttons.
    AtualizaControles();
}

void TDlgFiltraLocalizaRegistros::ActConfirmaExecute() {
    // Drops the translation left by an earlier opening. Filtra and Localiza test traduzida_ for
    // null, so an old one must not pass for the new condition.
    traduzida_.reset();
    // A special filter closes the dialog without translating, leaving traduzida_ null. In locate
    // mode the text is always translated.
    if (!modoLocaliza_ && (CBSelecionarTudo->isChecked() || CBInverter->isChecked())) {
        accept();
        return;
    }
    const QString texto = MemoSql->toPlainText();
    const TCondicaoTraduzida t = TraduzCondicao(texto, nomes_, titulos_, campos_, CbUpperCase->isChecked());
    if (!t.Aceita()) {
        // Nothing is applied: the user mends the text where the fault is.
        Servicos().MensagemDlg(t.Erro, mtError, mbOK);
        QTextCursor c = MemoSql->textCursor();
        // Posicao counts from 1 and the cursor from 0. The clamp keeps the position inside the
        // text, because setPosition refuses one outside it: in a text of 10 characters, 1 gives 0,
        // 0 also gives 0, and 15 gives 10, the end.
        c.setPosition(std::clamp(t.Posicao - 1, 0, int(texto.size())));
        MemoSql->setTextCursor(c);
        MemoSql->setFocus();
        return;
    }
    traduzida_ = t.Filtro;
    accept();
}

int TDlgFiltraLocalizaRegistros::Localiza(TTabelaParadox& tabela, const QStringList& titulos, const QStringList& nomes,
                                          const std::function<bool()>& Confirmado) {
    // The mode must be set before the dialog runs, since ActConfirmaExecute reads it on
    // confirmation.
    modoLocaliza_ = true;
    setWindowTitle(QStringLiteral("Localizar registro"));
    setWindowIcon(QIcon(FImagens()->IconeLupa()));
    GrupoEspeciais->hide();
    BtnFiltrar->hide();
    RBAdicionarASelecaoAtual->hide();
    BtnLocalizar->show();
    // An earlier Filtra may have left this option checked. Once hidden it would stay in force with
    // no visible option marked, so the choice moves to the current selection.
    if (RBAdicionarASelecaoAtual->isChecked()) RBAplicarNaSelecaoAtual->setChecked(true);
    RBAplicarNaSelecaoAtual->setToolTip(
        QStringLiteral(" Procurar primeiro registro que atenda o filtro selecionado entre os \r\n registros atualmente "
                       "selecionados (entre os registros que estão visíveis) "));
    RBAplicarATodoBancoDeDados->setToolTip(QStringLiteral(
        " Procurar primeiro registro que atenda o filtro selecionado em todo o banco de dados, \r\n incluindo os "
        "registros visíveis e os não visíveis. \r\n Se o registro que atender ao filtro estiver oculto, passará a "
        "estar "
        "visível."));
    preparaCampos(titulos, nomes, tabela);
    // Brings back the last condition for the user to repeat or mend. The change of text also
    // enables the buttons when it is not blank.
    MemoSql->setPlainText(localizador_.TextoDaCondicao());
    FixaTamanhoCliente(this, 725, 305);
    const int r = ExecutaModal(*this);
    const QString texto = MemoSql->toPlainText();
    // The order matters: Confirmado runs only after an accepted dialog with a translated
    // condition, and an empty Confirmado counts as consent. On any of these exits the typed text
    // is still stored, so the next opening shows it again.
    if (r != QDialog::Accepted || !traduzida_ || (Confirmado && !Confirmado())) {
        localizador_.DefineTextoDaCondicao(texto);
        return -2;
    }
    Servicos().IniciaProgresso(QStringLiteral("Procurando registro..."), 5);
    Servicos().AtualizaProgresso(2);
    const int achado = localizador_.Localiza(tabela, traduzida_, texto, RBAplicarATodoBancoDeDados->isChecked());
    Servicos().AtualizaProgresso(4);
    Servicos().FinalizaProgresso();
    return achado;
}

// Goes on from the condition that Localiza handed to localizador_, without opening the dialog;
// TemLocalizacao tells whether there is one.
int TDlgFiltraLocalizaRegistros::ProximaOcorrencia(TTabelaParadox& tabela) {
    return localizador_.ProximaOcorrencia(tabela);
}

int TDlgFiltraLocalizaRegistros::OcorrenciaAnterior(TTabelaParadox& tabela) {
    return localizador_.OcorrenciaAnterior(tabela);
}

bool TDlgFiltraLocalizaRegistros::Filtra(TTabelaParadox& tabela, const QStringList& titulos, const QStringList& nomes,
                                         const std::function<bool()>& Confirmado) {
    modoLocaliza_ = false;
    setWindowTitle(QStringLiteral("Filtrar (selecionar) registros do banco de dados"));
    setWindowIcon(QIcon(FImagens()->IconeFunil()));
    GrupoEspeciais->show();
    BtnFiltrar->show();
    BtnLocalizar->hide();
    RBAdicionarASelecaoAtual->show();
    RBAplicarNaSelecaoAtual->setToolTip(
        QStringLiteral(" Aplicar o filtro apenas nos registros atualmente selecionados (apenas registros visíveis). "
                       "\r\n Os registros que não passarem no filtro ficarão invisíveis "));
    RBAplicarATodoBancoDeDados->setToolTip(QStringLiteral(
        " Aplicar o filtro em todo o banco de dados, incluindo os registros visíveis e não visíveis. \r\n Os registros "
        "que atenderem ao filtro passarão a ficar visíveis "));
    preparaCampos(titulos, nomes, tabela);
    // Unlike Localiza, each filtering starts with an empty memo, so the confirming buttons stay
    // disabled until the user writes something or ticks a special filter.
    MemoSql->clear();
    FixaTamanhoCliente(this, 725, 385);
    if (ExecutaModal(*this) != QDialog::Accepted) return false;
    // The special boxes are tested first because a radio button stays checked even while its group
    // is disabled. With "Inverter" ticked and the whole database chosen, the mode is Inverter. If
    // no test matches, the filter applies to the current selection.
    TModoDoFiltro modo = TModoDoFiltro::SelecaoAtual;
    if (CBSelecionarTudo->isChecked())
        modo = TModoDoFiltro::Reexibir;
    else if (CBInverter->isChecked())
        modo = TModoDoFiltro::Inverter;
    else if (RBAplicarATodoBancoDeDados->isChecked())
        modo = TModoDoFiltro::TodoBanco;
    else if (RBAdicionarASelecaoAtual->isChecked())
        modo = TModoDoFiltro::AdicionaASelecao;
    if (modo != TModoDoFiltro::Reexibir && modo != TModoDoFiltro::Inverter && !traduzida_) return false;
    // The last point where the caller can give up before the table is changed.
    if (Confirmado && !Confirmado()) return false;
    Servicos().IniciaProgresso(QStringLiteral("Filtrando campos . . ."), 4);
    Servicos().AtualizaProgresso(1);
    QString erro;
    // For the two special modes the filter pointer passed here is null, as no condition was
    // translated. The progress is ended before an error is shown, so the message does not appear
    // while it still runs.
    const bool ok = AplicaFiltro(tabela, modo, traduzida_.get(), &erro);
    Servicos().FinalizaProgresso();
    if (!ok) Servicos().MensagemDlg(erro, mtError, mbOK);
    return ok;
}

// The leftover traduzida_ needs no clearing here, since each confirmation resets it first.
void TDlgFiltraLocalizaRegistros::Reinicia() { localizador_.Reinicia(); }
