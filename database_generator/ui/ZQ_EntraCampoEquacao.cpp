/*
 * Lets the user edit a calculated field: its name, comment, equation, number of decimals and
 * thousands separators. LeDoPainel copies a panel into the controls and GravaNoPainel copies them
 * back; closing the dialog only returns mrOk or mrCancel and does not write the fields to a panel.
 * The operator and variable buttons share one routine that inserts text at the caret. A filter on
 * the whole application decides what Enter does, and confirming depends on a name that is not
 * blank.
 */
#include "database_generator/ui/ZQ_EntraCampoEquacao.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/Edits.h"
#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_generator/core/ZqRegrasDosDialogos.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace {
// Typing stops here; the buttons may take the text up to the longest equation.
constexpr int LimiteDeDigitacao = 240;
} // namespace

TDlgEditaEquacao::TDlgEditaEquacao(IDonoDosPaineis* dono, QWidget* pai) : QDialog(pai), dono_(dono) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Campo calculado (equação)"));
    FixaTamanhoCliente(this, 630, 260);

    CriaNomeEComentario(this, QStringLiteral("Identificação do campo :"), QRect(8, 24, 300, 24),
                        QStringLiteral("Comentário :"), QRect(8, 72, 614, 24), EditNomeCampo, EditComentarioDoCampo);
    auto* l = new QLabel(QStringLiteral("Nº de decimais"), this);
    l->move(318, 6);
    EdtNumCasasDecimais = new TEditInteiro(this);
    EdtNumCasasDecimais->setGeometry(318, 24, 80, 24);
    // Nine digits at most keep the number below 2147483647, the largest 32-bit integer.
    EdtNumCasasDecimais->DefineLimiteDeCaracteres(9);
    CBPontosMilhar = new QCheckBox(QStringLiteral("Colocar pontos de milhar"), this);
    CBPontosMilhar->setToolTip(QStringLiteral("Se ativada, o número é mostrado com pontos de separação de milhares."));
    CBPontosMilhar->move(410, 26);
    CBPontosMilhar->adjustSize();
    l = new QLabel(QStringLiteral("Equação :"), this);
    l->move(8, 102);
    EdtEquacao = new QPlainTextEdit(this);
    EdtEquacao->setGeometry(8, 120, 614, 60);
    EdtEquacao->installEventFilter(this);

    LBVariaveis = new QComboBox(this);
    LBVariaveis->setGeometry(8, 188, 300, 26);
    LBVariaveis->setEditable(false);
    LBVariaveis->installEventFilter(this);
    BtnVariavel = new QPushButton(QStringLiteral("[ ]"), this);
    BtnVariavel->setToolTip(QStringLiteral("Aplica a variável selecionada na equação"));
    BtnVariavel->setGeometry(312, 188, 36, 26);
    connect(BtnVariavel, &QPushButton::clicked, this, &TDlgEditaEquacao::InsereVariavel);
    int x = 356;
    for (const QString& op : {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("×"), QStringLiteral("÷"),
                              QStringLiteral("("), QStringLiteral(")"), QStringLiteral("^")}) {
        auto* b = new QPushButton(op, this);
        b->setGeometry(x, 188, 36, 26);
        // Without focus of their own, the operator buttons do not take the keyboard away from the
        // control in use when clicked.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, op] { InsereNaEquacao(op); });
        BotoesDeOperador << b;
        // Seven buttons 36 wide at steps of 38 start at 356; the last is at 584 and ends at 620,
        // inside the width of 630.
        x += 38;
    }

    ActAspecto = new QAction(QStringLiteral("Aspecto do campo"), this);
    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    ActCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ActAspecto, &QAction::triggered, this, [this] { PedeAspectoDoCampo(dono_); });
    connect(ActConfirmar, &QAction::triggered, this, [this] {
        // The name is checked again at the moment of confirming, so a blank one cannot close the
        // dialog with mrOk.
        AtualizaAcoes();
        if (ActConfirmar->isEnabled()) done(mrOk);
    });
    connect(ActCancelar, &QAction::triggered, this, &TDlgEditaEquacao::reject);
    BtnAspecto = new QPushButton(ActAspecto->text(), this);
    BtnAspecto->setFlat(true);
    BtnAspecto->setGeometry(282, 224, 130, 28);
    BtnConfirmar = new QPushButton(ActConfirmar->text(), this);
    BtnConfirmar->setFlat(true);
    BtnConfirmar->setGeometry(418, 224, 100, 28);
    auto* cancelar = new QPushButton(ActCancelar->text(), this);
    cancelar->setFlat(true);
    cancelar->setGeometry(522, 224, 100, 28);
    // Otherwise Qt could make one of them the default button and let Enter press it, in
    // competition with eventFilter.
    for (QPushButton* b : {BtnAspecto, BtnConfirmar, cancelar}) b->setAutoDefault(false);
    connect(BtnAspecto, &QPushButton::clicked, ActAspecto, &QAction::trigger);
    connect(BtnConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(cancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);

    connect(EditNomeCampo, &QLineEdit::textChanged, this, &TDlgEditaEquacao::AtualizaAcoes);
    // Every key passes the form first: Enter is decided here for every control.
    qApp->installEventFilter(this);
    // Comes last because it writes to the controls and, through AtualizaAcoes, to the confirm
    // action and button, which must all exist by now.
    Limpa();
}

// Returns to the state of a new field, with separators on and 4 decimals. The list of variables is
// kept.
void TDlgEditaEquacao::Limpa() {
    EditNomeCampo->clear();
    EditComentarioDoCampo->clear();
    EdtEquacao->clear();
    CBPontosMilhar->setChecked(true);
    EdtNumCasasDecimais->setText(QStringLiteral("4"));
    EditNomeCampo->setFocus();
    AtualizaAcoes();
}

void TDlgEditaEquacao::LeDoPainel(TPainelEquacao* painel) {
    EditNomeCampo->setText(painel->Titulo()->text());
    EditComentarioDoCampo->setText(painel->Hint());
    EdtEquacao->setPlainText(painel->Equacao());
    CBPontosMilhar->setChecked(painel->PontosMilhar());
    EdtNumCasasDecimais->setText(QString::number(painel->CasasDecimais()));
    AtualizaAcoes();
}

void TDlgEditaEquacao::GravaNoPainel(TPainelEquacao* painel) const {
    painel->Titulo()->DefineTexto(EditNomeCampo->text());
    painel->DefineHint(EditComentarioDoCampo->text());
    // The equation is stored in the form EquacaoParaGravar gives it, not as typed. The name goes
    // as typed, outer spaces included, although the check for a blank name ignores them.
    painel->SetEquacao(EquacaoParaGravar(EdtEquacao->toPlainText()));
    painel->SetPontosMilhar(CBPontosMilhar->isChecked());
    painel->SetCasasDecimais(EdtNumCasasDecimais->Valor());
}

void TDlgEditaEquacao::InsereNaEquacao(const QString& texto) {
    int caret = EdtEquacao->textCursor().position();
    // The leading colons call the free function of the same name instead of this method. The caret
    // is kept in a variable because setPlainText sends the cursor back to the start, and it is set
    // again below.
    const QString novo = ::InsereNaEquacao(EdtEquacao->toPlainText(), caret, texto);
    EdtEquacao->setPlainText(novo);
    EdtEquacao->setFocus();
    QTextCursor c = EdtEquacao->textCursor();
    c.setPosition(caret);
    EdtEquacao->setTextCursor(c);
}

void TDlgEditaEquacao::InsereVariavel() {
    // An empty list has no current item and gives -1.
    if (LBVariaveis->currentIndex() < 0) return;
    // A variable named Peso enters the equation as [Peso].
    InsereNaEquacao(QLatin1Char('[') + LBVariaveis->currentText() + QLatin1Char(']'));
}

void TDlgEditaEquacao::MostraAspecto(bool visivel) {
    // The button is tied to the action only by its click, so each has to be shown or hidden
    // separately; AtualizaAcoes does the same for the confirm pair.
    ActAspecto->setVisible(visivel);
    BtnAspecto->setVisible(visivel);
}

void TDlgEditaEquacao::AtualizaAcoes() {
    const bool pode = !EditNomeCampo->text().trimmed().isEmpty();
    ActConfirmar->setEnabled(pode);
    BtnConfirmar->setEnabled(pode);
}

// Escape, the cancel button and the window's close button all end here and give mrCancel.
void TDlgEditaEquacao::reject() { done(mrCancel); }

void TDlgEditaEquacao::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EditNomeCampo->setFocus();
    AtualizaAcoes();
}

// Being installed on the application, the filter sees the events of all its windows. The tests
// below let through everything but key presses meant for this dialog while it is visible.
bool TDlgEditaEquacao::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::Show && objeto == LBVariaveis) AjustaLarguraListaCombo(LBVariaveis);
    if (e->type() != QEvent::KeyPress || !isVisible()) return QDialog::eventFilter(objeto, e);
    auto* w = qobject_cast<QWidget*>(objeto);
    // The open list of the combo box is a window of its own, so Enter there still picks an item in
    // the usual way.
    if (!w || w->window() != this) return QDialog::eventFilter(objeto, e);
    auto* tecla = static_cast<QKeyEvent*>(e);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        // In the variable list Enter inserts the chosen variable; in any other control it
        // confirms.
        if (w == LBVariaveis || w->parentWidget() == LBVariaveis)
            InsereVariavel();
        else
            ActConfirmar->trigger();
        // The key stops here, so Enter does not add a line to the equation.
        return true;
    }
    // Typing stops at its limit; the operator and variable buttons may go further.
    if (w == EdtEquacao && !tecla->text().isEmpty() && tecla->text().at(0).isPrint() &&
        EdtEquacao->toPlainText().size() >= LimiteDeDigitacao && !EdtEquacao->textCursor().hasSelection())
        return true;
    return QDialog::eventFilter(objeto, e);
}

QString TDlgEditaEquacao::NomeDoCampo() const { return EditNomeCampo->text(); }

void TDlgEditaEquacao::PropoeNome(const QString& Nome) {
    EditNomeCampo->setText(Nome);
    // The proposal is left selected, so the first key typed replaces it.
    EditNomeCampo->selectAll();
}

// Adds to what the list already holds; a second call with the same names would show them twice.
void TDlgEditaEquacao::OfereceVariaveis(const QStringList& Variaveis) { LBVariaveis->addItems(Variaveis); }

// Gives the text as it stands in the editor, without the conversion GravaNoPainel applies.
QString TDlgEditaEquacao::Equacao() const { return EdtEquacao->toPlainText(); }

void TDlgEditaEquacao::DefineEquacao(const QString& Texto) { EdtEquacao->setPlainText(Texto); }
