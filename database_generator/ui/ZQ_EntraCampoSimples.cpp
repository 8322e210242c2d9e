/*
 * Runs the dialog for a field that holds one value, with a single set of controls shared by every
 * kind of field. PreparaParaTipo picks the kind, resets the values and shows the controls that
 * kind uses; LeDoPainel then fills them from an existing panel, or PropoeNome suggests a name for
 * a new one. Each change to the name or the text size passes through AtualizaAcoes, which decides
 * whether Confirmar is enabled. Accepting the dialog changes no panel: the caller has to call
 * GravaNoPainel afterwards.
 */
#include "database_generator/ui/ZQ_EntraCampoSimples.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
const QString DicaDoMilhar = QStringLiteral("Se ativada, o número é mostrado com pontos de separação de milhares.");
const QString DicaDoAspecto = QStringLiteral("Configura as fontes e cores do campo ");

} // namespace

TDialogEntraDadosInput::TDialogEntraDadosInput(IDonoDosPaineis* dono, QWidget* pai) : QDialog(pai), dono_(dono) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FixaTamanhoCliente(this, 620, 170);

    CriaNomeEComentario(this, QStringLiteral("Identificação do campo:"), QRect(8, 24, 300, 24),
                        QStringLiteral("Comentário:"), QRect(318, 24, 294, 24), EditNomeCampo, EditComentarioDoCampo);

    // The kind's settings lie in a band under the names; their tops are counted from the band.
    constexpr int Faixa = 56;
    // Controls of different kinds share the same place in this band, so they would overlap if
    // shown together. Both labels start at 56 + 36 = 92, for instance, and PreparaParaTipo shows
    // at most one of them.
    LTamanhoMaximo = RotuloEm(this, QStringLiteral("Tamanho máximo:"), 8, Faixa + 36);
    EdtTamanhoMaximo = new TEditInteiro(this);
    EdtTamanhoMaximo->setGeometry(120, Faixa + 32, 70, 24);
    // Nine characters without separators reach at most 999999999, which still fits a 32-bit int.
    EdtTamanhoMaximo->DefineLimiteDeCaracteres(9);
    EdtTamanhoMaximo->DefinePontosDeMilhar(false);
    LNDecimais_NLinhasMemo = new QLabel(this);
    LNDecimais_NLinhasMemo->setGeometry(8, Faixa + 36, 150, 18);
    EdtNumDecimais_NumLinhasMemo = new QSpinBox(this);
    EdtNumDecimais_NumLinhasMemo->setGeometry(160, Faixa + 32, 50, 24);
    // The same spin box serves the decimals of a real field and the visible lines of a memo, so
    // this range holds both to 0 to 6; QSpinBox clamps values set from code as well.
    EdtNumDecimais_NumLinhasMemo->setRange(0, 6);
    CBPontosMilhar = new QCheckBox(QStringLiteral("Colocar pontos de milhar"), this);
    CBPontosMilhar->setToolTip(DicaDoMilhar);
    CBPontosMilhar->adjustSize();
    GBApresentacaoData = new QGroupBox(QStringLiteral("  Apresentação da data  "), this);
    GBApresentacaoData->setGeometry(8, Faixa + 4, 330, 52);
    // The position in this array is the date kind's number, which LeDoPainel and tipoDeData use as
    // an index. Only xs sets the order on screen: kind 2 stands at x = 120, between kind 0 at 10
    // and kind 1 at 230. Reordering the texts would change the meaning of stored kinds.
    const char* const datas[] = {"dia/mês/&ano", "&dia/mês", "&mês/ano"};
    const int xs[] = {10, 230, 120}; // shown in the order dia/mês/ano, mês/ano, dia/mês
    for (int i = 0; i < 3; ++i) {
        RBData[i] = new QRadioButton(QString::fromUtf8(datas[i]), GBApresentacaoData);
        RBData[i]->move(xs[i], 22);
        RBData[i]->adjustSize();
    }

    ActAspecto = new QAction(QStringLiteral("Aspecto do campo"), this);
    ActAspecto->setToolTip(DicaDoAspecto);
    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    connect(ActAspecto, &QAction::triggered, this, [this] { PedeAspectoDoCampo(dono_); });
    connect(ActConfirmar, &QAction::triggered, this, [this] { confirma(); });
    connect(ActCancelar, &QAction::triggered, this, &QDialog::reject);

    BtnAspecto = new QPushButton(ActAspecto->text(), this);
    BtnAspecto->setToolTip(DicaDoAspecto);
    BtnAspecto->setGeometry(272, 134, 130, 28);
    BtnConfirmar = new QPushButton(ActConfirmar->text(), this);
    BtnConfirmar->setGeometry(410, 134, 100, 28);
    BtnConfirmar->setDefault(true);
    BtnCancelar = new QPushButton(ActCancelar->text(), this);
    BtnCancelar->setGeometry(514, 134, 100, 28);
    // The buttons act through their actions, so the work of each command is connected in one
    // place. Enter reaches ActConfirmar the same way, through the default button.
    connect(BtnAspecto, &QPushButton::clicked, ActAspecto, &QAction::trigger);
    connect(BtnConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(BtnCancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);

    // This must exist before PreparaParaTipo runs at the end of the constructor, because
    // AtualizaAcoes calls Comandos without a null check.
    Comandos = new TComandosDeEdicao(this, ActAspecto, ActConfirmar, ActCancelar);
    Comandos->AdicionaEdit(EditNomeCampo);
    Comandos->AdicionaEdit(EditComentarioDoCampo);
    Comandos->AdicionaEdit(EdtTamanhoMaximo);

    connect(EditNomeCampo, &QLineEdit::textChanged, this, &TDialogEntraDadosInput::AtualizaAcoes);
    connect(EdtTamanhoMaximo, &QLineEdit::textChanged, this, &TDialogEntraDadosInput::AtualizaAcoes);
    PreparaParaTipo(tpTexto);
}

// Takes the dialog back to the defaults of one kind, so that nothing from the previous field
// remains when it is used again. Call it before LeDoPainel, which sets values but neither tipo_
// nor what is visible.
void TDialogEntraDadosInput::PreparaParaTipo(int tipo) {
    tipo_ = tipo;
    EditNomeCampo->clear();
    EditComentarioDoCampo->clear();
    // The three buttons share a parent, so checking one unchecks the others.
    RBData[tdDiaMesAno]->setChecked(true);
    const char* titulos[] = {" Campo de valores inteiros", " Campo de valores com casas decimais", " Campo de texto",
                             " Campo de texto com várias linhas", " Campo de data"};
    // The titles are indexed by tipo - 1 and must stay in the order of the kinds from tpInteiro to
    // tpData. A kind outside that range keeps the title already there.
    if (tipo >= tpInteiro && tipo <= tpData) setWindowTitle(QString::fromUtf8(titulos[tipo - 1]));

    const bool numero = tipo == tpInteiro || tipo == tpReal;
    CBPontosMilhar->setVisible(numero);
    // For a real field the decimals box fills the band from 88 to 112, so the check box goes below
    // it, at 56 + 64 = 120. An integer field has no spin box and puts it at 88. The 56 is the
    // constructor's Faixa and must change with it.
    CBPontosMilhar->move(8, tipo == tpReal ? 56 + 64 : 56 + 32);
    CBPontosMilhar->setChecked(tipo == tpReal);
    LTamanhoMaximo->setVisible(tipo == tpTexto);
    EdtTamanhoMaximo->setVisible(tipo == tpTexto);
    if (tipo == tpTexto) EdtTamanhoMaximo->setText(QString::number(TamanhoPadraoDoTexto));
    const bool spin = tipo == tpReal || tipo == tpMemo;
    LNDecimais_NLinhasMemo->setVisible(spin);
    EdtNumDecimais_NumLinhasMemo->setVisible(spin);
    LNDecimais_NLinhasMemo->setText(tipo == tpReal ? QStringLiteral("Número de decimais:")
                                                   : QStringLiteral("Núm. de linhas visíveis:"));
    // A real field starts with 2 decimals. This has to be set for each kind, since the box may
    // still hold the other kind's number.
    if (spin) EdtNumDecimais_NumLinhasMemo->setValue(tipo == tpMemo ? LinhasPadraoDoMemo : 2);
    GBApresentacaoData->setVisible(tipo == tpData);
    EditNomeCampo->setFocus();
    AtualizaAcoes();
}

// Goes by the panel's own kind, not tipo_, so the dialog must already be prepared for that kind.
// If the panel is not of the class expected for its kind, the cast gives null and the control
// keeps its default.
void TDialogEntraDadosInput::LeDoPainel(TPainel* painel) {
    EditNomeCampo->setText(painel->Titulo()->text());
    EditComentarioDoCampo->setText(painel->Hint());
    switch (painel->Tipo()) {
    case tpTexto:
        if (auto* p = qobject_cast<TPainelEdit*>(painel))
            EdtTamanhoMaximo->setText(QString::number(p->Entrada()->TamanhoMaximo()));
        break;
    case tpInteiro: CBPontosMilhar->setChecked(UsaPontosMilhar(painel)); break;
    case tpReal:
        CBPontosMilhar->setChecked(UsaPontosMilhar(painel));
        if (auto* p = qobject_cast<TPainelEditReal*>(painel))
            EdtNumDecimais_NumLinhasMemo->setValue(p->CasasDecimais());
        break;
    case tpMemo:
        if (auto* p = qobject_cast<TPainelMemo*>(painel)) EdtNumDecimais_NumLinhasMemo->setValue(p->NumLinhasTela());
        break;
    case tpData:
        // The check keeps the index inside RBData: a date kind of 3 or more leaves the default
        // button checked.
        if (auto* p = qobject_cast<TPainelEditData*>(painel); p && p->TipoData() < 3)
            RBData[p->TipoData()]->setChecked(true);
        break;
    default: break;
    }
    AtualizaAcoes();
}

int TDialogEntraDadosInput::tipoDeData() const {
    for (int i = 0; i < 3; ++i)
        if (RBData[i]->isChecked()) return i;
    return tdDiaMesAno;
}

// Writes the controls back by the panel's own kind, without checking them again. It relies on
// AtualizaAcoes having refused an empty name or a text size that is not above zero.
void TDialogEntraDadosInput::GravaNoPainel(TPainel* painel) const {
    painel->Titulo()->DefineTexto(EditNomeCampo->text());
    painel->DefineHint(EditComentarioDoCampo->text());
    switch (painel->Tipo()) {
    case tpTexto:
        if (auto* p = qobject_cast<TPainelEdit*>(painel))
            p->Entrada()->SetTamanhoMaximo(TamanhoDeTextoAceito(EdtTamanhoMaximo->text()));
        break;
    case tpInteiro:
        if (auto* p = qobject_cast<TPainelEditInteiro*>(painel)) p->SetPontosMilhar(CBPontosMilhar->isChecked());
        break;
    case tpReal:
        if (auto* p = qobject_cast<TPainelEditReal*>(painel)) {
            p->SetPontosMilhar(CBPontosMilhar->isChecked());
            p->SetCasasDecimais(EdtNumDecimais_NumLinhasMemo->value());
        }
        break;
    case tpMemo:
        if (auto* p = qobject_cast<TPainelMemo*>(painel)) p->DefineNumLinhasTela(EdtNumDecimais_NumLinhasMemo->value());
        break;
    case tpData:
        if (auto* p = qobject_cast<TPainelEditData*>(painel)) p->SetTipoData(tipoDeData());
        break;
    default: break;
    }
}

// The button is not tied to the action's visibility, so both have to be switched.
void TDialogEntraDadosInput::MostraAspecto(bool visivel) {
    ActAspecto->setVisible(visivel);
    BtnAspecto->setVisible(visivel);
}

void TDialogEntraDadosInput::AtualizaAcoes() {
    // A text field's size is refused here rather than by the table when the database is saved.
    const bool tamanho = tipo_ != tpTexto || TamanhoDeTextoAceito(EdtTamanhoMaximo->text()) > 0;
    // A name made only of spaces counts as empty, but trimming serves the test alone: " Idade" is
    // accepted and keeps its space.
    const bool pode = !EditNomeCampo->text().trimmed().isEmpty() && tamanho;
    ActConfirmar->setEnabled(pode);
    BtnConfirmar->setEnabled(pode);
    Comandos->Atualiza();
}

void TDialogEntraDadosInput::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EditNomeCampo->setFocus();
    AtualizaAcoes();
}

// Checks the state again before accepting, so the decision rests on the present texts rather than
// on the last update.
void TDialogEntraDadosInput::confirma() {
    AtualizaAcoes();
    if (!ActConfirmar->isEnabled()) return;
    // The name is converted before accept(), so NomeDoCampo and GravaNoPainel both give the
    // converted text once the dialog closes.
    EditNomeCampo->setText(TrocaColchetesPorChaves(EditNomeCampo->text()));
    accept();
}

QString TDialogEntraDadosInput::NomeDoCampo() const { return EditNomeCampo->text(); }

void TDialogEntraDadosInput::PropoeNome(const QString& Nome) {
    EditNomeCampo->setText(Nome);
    // The selection has to come after setText, which clears any selection.
    EditNomeCampo->selectAll();
}
