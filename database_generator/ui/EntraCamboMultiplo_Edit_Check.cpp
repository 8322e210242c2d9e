/*
 * Runs one dialog that serves five kinds of field group, showing the settings of the current kind
 * and hiding those of the others. PreparaParaTipo comes first, since it empties the name, comment
 * and items; LeDoPainel or PropoeNome then fill them in. Edits to the name, the size and the items
 * lead to AtualizaAcoes, which decides whether the dialog may be confirmed. Button and Enter key
 * both go through ActConfirmar to confirma, which also looks for repeated names before it accepts.
 * GravaNoPainel then copies the controls to a panel and does no checking of its own.
 */
#include "database_generator/ui/EntraCamboMultiplo_Edit_Check.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Construtores.h"
#include "base/ui/Edits.h"
#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_generator/core/ZqRegrasDosDialogos.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// The settings of the different kinds share one area: the size edit, the thousands box and the
// date group all start near x 318, y 86 to 90. They would overlap if shown together, so a new
// setting placed there must also get its visibility from PreparaParaTipo.
TDialogMultiplosCampos::TDialogMultiplosCampos(IDonoDosPaineis* dono, QWidget* pai) : QDialog(pai), dono_(dono) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FixaTamanhoCliente(this, 630, 250);

    CriaNomeEComentario(this, QStringLiteral("Identificação do campo:"), QRect(8, 24, 300, 24),
                        QStringLiteral("Comentário:"), QRect(318, 24, 304, 24), EditNomeCampo, EditComentarioDoCampo);
    RotuloEm(this, QStringLiteral("Opções:"), 8, 54);
    MemoOpcoes = new QPlainTextEdit(this);
    MemoOpcoes->setGeometry(8, 72, 300, 134);
    MemoOpcoes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoOpcoes->setTabChangesFocus(true);

    RotuloEm(this, QStringLiteral("Número de colunas"), 318, 58);
    ContCol = new QSpinBox(this);
    ContCol->setGeometry(470, 54, 50, 24);
    // QSpinBox clamps what setValue gives it, so a panel with 8 columns would be read by
    // LeDoPainel as 5 and written back as 5.
    ContCol->setRange(1, 5);
    ContCol->setValue(1);
    LTamanhoMaximo = RotuloEm(this, QStringLiteral("Tamanho máximo"), 318, 90);
    EdtTamanhoMaximo = new TEditInteiro(this);
    EdtTamanhoMaximo->setGeometry(470, 86, 70, 24);
    EdtTamanhoMaximo->DefineLimiteDeCaracteres(9);
    EdtTamanhoMaximo->setText(QStringLiteral("0"));
    LNumDecimais = RotuloEm(this, QStringLiteral("Nº de casas decimais"), 318, 122);
    EdtNumDecimais = new QSpinBox(this);
    EdtNumDecimais->setGeometry(470, 118, 50, 24);
    EdtNumDecimais->setRange(0, 9);
    CBPontosMilhar = new QCheckBox(QStringLiteral("Colocar pontos de milhar"), this);
    CBPontosMilhar->setToolTip(QStringLiteral("Se ativada, o número é mostrado com pontos de separação de milhares."));
    CBPontosMilhar->move(318, 90);
    CBPontosMilhar->adjustSize();
    GBApresentacaoData = new QGroupBox(QStringLiteral(" Apresentação da data "), this);
    GBApresentacaoData->setGeometry(318, 86, 304, 52);
    const char* const datas[] = {"dia/mês/&ano", "&dia/mês", "&mês/ano"};
    // Buttons are indexed by date kind, not from left to right: kind 2 (month/year) stands at x
    // 106, between kind 0 at 8 and kind 1 at 204.
    const int xs[] = {8, 204, 106};
    for (int i = 0; i < 3; ++i) {
        RBData[i] = new QRadioButton(QString::fromUtf8(datas[i]), GBApresentacaoData);
        RBData[i]->move(xs[i], 22);
        RBData[i]->adjustSize();
    }
    // Radio buttons with the same parent exclude one another, so starting with one checked means
    // GravaNoPainel finds exactly one choice.
    RBData[tdDiaMesAno]->setChecked(true);

    ActAspecto = new QAction(QStringLiteral("Aspecto do campo"), this);
    ActAspecto->setToolTip(QStringLiteral("Configura as fontes e cores do campo "));
    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    connect(ActAspecto, &QAction::triggered, this, [this] { PedeAspectoDoCampo(dono_); });
    connect(ActConfirmar, &QAction::triggered, this, [this] { confirma(); });
    connect(ActCancelar, &QAction::triggered, this, &QDialog::reject);
    BtnAspecto = new QPushButton(ActAspecto->text(), this);
    BtnAspecto->setToolTip(ActAspecto->toolTip());
    BtnAspecto->setGeometry(282, 214, 130, 28);
    BtnConfirmar = new QPushButton(ActConfirmar->text(), this);
    BtnConfirmar->setGeometry(418, 214, 100, 28);
    auto* cancelar = new QPushButton(ActCancelar->text(), this);
    cancelar->setGeometry(522, 214, 100, 28);
    connect(BtnAspecto, &QPushButton::clicked, ActAspecto, &QAction::trigger);
    connect(BtnConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(cancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);

    // Comandos must exist before the textChanged connections below, because AtualizaAcoes uses it
    // without testing for null.
    Comandos = new TComandosDeEdicao(this, ActAspecto, ActConfirmar, ActCancelar);
    Comandos->AdicionaEdit(EditNomeCampo);
    Comandos->AdicionaEdit(EditComentarioDoCampo);
    Comandos->AdicionaEdit(EdtTamanhoMaximo);

    // Leaving a spin edit empty puts its lowest sensible value back.
    ContCol->installEventFilter(this);
    EdtNumDecimais->installEventFilter(this);
    connect(EditNomeCampo, &QLineEdit::textChanged, this, &TDialogMultiplosCampos::AtualizaAcoes);
    connect(EdtTamanhoMaximo, &QLineEdit::textChanged, this, &TDialogMultiplosCampos::AtualizaAcoes);
    connect(MemoOpcoes, &QPlainTextEdit::textChanged, this, &TDialogMultiplosCampos::AtualizaAcoes);
    // This comes last because it touches nearly every control made above. It leaves the dialog in
    // a consistent kind even before a caller picks one.
    PreparaParaTipo(tpGrupoInteiro);
}

void TDialogMultiplosCampos::PreparaParaTipo(int tipo) {
    // The kind is stored before the edits are cleared: clearing them can fire textChanged, and
    // AtualizaAcoes reads tipo_.
    tipo_ = tipo;
    EditNomeCampo->clear();
    EditComentarioDoCampo->clear();
    MemoOpcoes->clear();
    struct Titulo {
        int tipo;
        const char* texto;
    } const titulos[] = {{tpGrupoInteiro, "Campos de valores inteiros"},
                         {tpGrupoReal, "Campos de valores com casas decimais"},
                         {tpGrupoTexto, "Campos de texto"},
                         {tpGrupoData, "Campos de data"},
                         {tpGrupoSelecao, "Campos de várias opções"}};
    // A kind that is not in the table keeps the previous window title.
    for (const Titulo& t : titulos)
        if (t.tipo == tipo) setWindowTitle(QString::fromUtf8(t.texto));
    const bool numero = tipo == tpGrupoInteiro || tipo == tpGrupoReal;
    CBPontosMilhar->setVisible(numero);
    CBPontosMilhar->setChecked(tipo == tpGrupoReal);
    LNumDecimais->setVisible(tipo == tpGrupoReal);
    EdtNumDecimais->setVisible(tipo == tpGrupoReal);
    if (tipo == tpGrupoReal) EdtNumDecimais->setValue(2);
    LTamanhoMaximo->setVisible(tipo == tpGrupoTexto);
    EdtTamanhoMaximo->setVisible(tipo == tpGrupoTexto);
    if (tipo == tpGrupoTexto) EdtTamanhoMaximo->setText(QString::number(TamanhoPadraoDoTexto));
    GBApresentacaoData->setVisible(tipo == tpGrupoData);
    EditNomeCampo->setFocus();
    // The kind takes part in the test for ActConfirmar but changing it fires no signal, so the
    // state is worked out again here.
    AtualizaAcoes();
}

QStringList TDialogMultiplosCampos::Itens() const {
    const QString texto = MemoOpcoes->toPlainText();
    // Splitting an empty string would give one empty item, not an empty list. Blank lines inside
    // the text are kept: "A", a blank line and "B" give three items, the second one empty.
    if (texto.isEmpty()) return {};
    return texto.split(QLatin1Char('\n'));
}

// The leading :: reaches the free function; without it the member of the same name would hide it.
bool TDialogMultiplosCampos::HaNomesRepetidos() const { return ::HaNomesRepetidos(Itens()); }

// Which settings are read depends on the panel's kind, while tipo_ and the visible controls stay
// as they were. PreparaParaTipo must therefore have been called with that same kind, or the values
// land in hidden controls.
void TDialogMultiplosCampos::LeDoPainel(TPainelGrupo* painel) {
    EditNomeCampo->setText(painel->Titulo()->text());
    EditComentarioDoCampo->setText(painel->Hint());
    MemoOpcoes->clear();
    ContCol->setValue(painel->NumColunas());
    QStringList nomes;
    for (const auto& t : painel->Titulos()) nomes << t.Nome;
    // One name per line, the reverse of Itens. A panel without titles leaves the memo empty, which
    // keeps ActConfirmar disabled.
    MemoOpcoes->setPlainText(nomes.join(QLatin1Char('\n')));
    switch (painel->Tipo()) {
    case tpGrupoTexto:
        if (auto* p = qobject_cast<TPainelGrupoEditTexto*>(painel))
            EdtTamanhoMaximo->setText(QString::number(p->TamanhoMaximo()));
        break;
    case tpGrupoInteiro:
        if (auto* p = qobject_cast<TPainelGrupoEditInteiro*>(painel)) CBPontosMilhar->setChecked(p->PontosMilhar());
        break;
    case tpGrupoReal:
        if (auto* p = qobject_cast<TPainelGrupoEditReal*>(painel)) {
            CBPontosMilhar->setChecked(p->PontosMilhar());
            EdtNumDecimais->setValue(p->CasasDecimais());
        }
        break;
    case tpGrupoData:
        // There are three buttons, so a date kind of 3 or more would index past RBData; the
        // current choice then stays.
        if (auto* p = qobject_cast<TPainelGrupoEditData*>(painel); p && p->TipoData() < 3)
            RBData[p->TipoData()]->setChecked(true);
        break;
    default: break;
    }
    AtualizaAcoes();
}

void TDialogMultiplosCampos::GravaNoPainel(TPainelGrupo* painel) const {
    painel->Titulo()->DefineTexto(EditNomeCampo->text());
    painel->DefineHint(EditComentarioDoCampo->text());
    painel->DefineNumColunas(ContCol->value());
    painel->DefineItens(Itens());
    switch (painel->Tipo()) {
    case tpGrupoTexto:
        // AtualizaAcoes puts the text through this same conversion and requires a result above
        // zero, so a confirmed text group gets a positive size.
        if (auto* p = qobject_cast<TPainelGrupoEditTexto*>(painel))
            p->SetTamanhoMaximo(TamanhoDeTextoAceito(EdtTamanhoMaximo->text()));
        break;
    case tpGrupoData:
        if (auto* p = qobject_cast<TPainelGrupoEditData*>(painel))
            for (int i = 0; i < 3; ++i)
                if (RBData[i]->isChecked()) p->SetTipoData(i);
        break;
    case tpGrupoInteiro:
        if (auto* p = qobject_cast<TPainelGrupoEditInteiro*>(painel)) p->SetPontosMilhar(CBPontosMilhar->isChecked());
        break;
    case tpGrupoReal:
        if (auto* p = qobject_cast<TPainelGrupoEditReal*>(painel)) {
            p->SetPontosMilhar(CBPontosMilhar->isChecked());
            p->SetCasasDecimais(EdtNumDecimais->value());
        }
        break;
    default: break;
    }
}

void TDialogMultiplosCampos::MostraAspecto(bool visivel) {
    // The button is a plain QPushButton that merely triggers the action, so it does not follow the
    // action's state. Visibility here, and enabling in AtualizaAcoes, must be set on both.
    ActAspecto->setVisible(visivel);
    BtnAspecto->setVisible(visivel);
}

void TDialogMultiplosCampos::AtualizaAcoes() {
    // The size counts for text groups alone; in the other kinds its edit is hidden, and a bad
    // value there would block confirming with nothing on screen to explain it.
    const bool tamanho = tipo_ != tpGrupoTexto || TamanhoDeTextoAceito(EdtTamanhoMaximo->text()) > 0;
    // The name is trimmed for this test, so a name of three spaces counts as missing; NomeDoCampo
    // still returns it as typed.
    const bool pode = !MemoOpcoes->toPlainText().isEmpty() && !EditNomeCampo->text().trimmed().isEmpty() && tamanho;
    ActConfirmar->setEnabled(pode);
    BtnConfirmar->setEnabled(pode);
    Comandos->Atualiza();
}

void TDialogMultiplosCampos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EditNomeCampo->setFocus();
    AtualizaAcoes();
}

void TDialogMultiplosCampos::keyPressEvent(QKeyEvent* e) {
    // Enter confirms from anywhere but the memo, where it starts a new line (the memo takes it first).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Triggering a disabled action does nothing, so Enter cannot get round AtualizaAcoes.
        // Returning here also keeps QDialog from answering the same key by clicking its default
        // button.
        ActConfirmar->trigger();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TDialogMultiplosCampos::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        // The filter runs before the spin box handles the loss of focus. Qt's default would bring
        // back the previous value; here a box that held 4 and was emptied becomes 1. The event
        // still goes on to the spin box afterwards.
        if (objeto == ContCol && ContCol->text().trimmed().isEmpty()) ContCol->setValue(1);
        if (objeto == EdtNumDecimais && EdtNumDecimais->text().trimmed().isEmpty()) EdtNumDecimais->setValue(0);
    }
    return QDialog::eventFilter(objeto, e);
}

void TDialogMultiplosCampos::confirma() {
    AtualizaAcoes();
    if (!ActConfirmar->isEnabled()) return;
    // Repeated names are looked for on confirming, not while typing, so the button stays enabled
    // and the user gets a message that says why. The dialog stays open with the focus on the
    // items.
    if (HaNomesRepetidos()) {
        Servicos().MensagemDlg(QStringLiteral("Existem campos com o mesmo nome.\r\nCada campo deve possuir um nome "
                                              "diferente dos demais."),
                               mtError, mbOK);
        MemoOpcoes->setFocus();
        return;
    }
    accept();
}

QString TDialogMultiplosCampos::NomeDoCampo() const { return EditNomeCampo->text(); }

// Call it after PreparaParaTipo, which would clear the name. Setting the text fires textChanged,
// so ActConfirmar is updated too.
void TDialogMultiplosCampos::PropoeNome(const QString& Nome) {
    EditNomeCampo->setText(Nome);
    EditNomeCampo->selectAll();
}
