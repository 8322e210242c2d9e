/*
 * Runs the dialog for a field whose options come from a stored table. The kind of table in the
 * combo box decides which names ListaTabelas takes from the store, and the name selected in that
 * list, together with the field's name, decides what AtualizaAcoes enables. The viewer and the
 * editor can be opened from here, and the list is read again after either closes. On confirmation
 * the dialog only closes; the caller then uses GravaNoPainel, which writes the choices to the
 * panel and loads the table's options into it.
 */
#include "database_generator/ui/ZQ_EntraCampoTabelado_Combo_Radio.h"

#include "base/ui/BaseJanelas.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_generator/ui/ZqVerTabela.h"
#include "database_model/core/ZqRotinasBancos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {
// These two texts are more than labels: they are compared with the combo box's text and stored in
// the panel as its kind of table. Changing one would stop panels that hold the old text from being
// matched.
const QString Qualitativa = QStringLiteral("Qualitativa");
const QString Dicotomica = QStringLiteral("Dicotômica");
const QString NenhumaTabela = QStringLiteral("Nenhuma tabela selecionada.");
} // namespace

TDlgEntraDadosTabelados::TDlgEntraDadosTabelados(IDonoDosPaineis* dono, TControleTabelas& tabelas, TfVertabela& visor,
                                                 QWidget* pai)
    : QDialog(pai), dono_(dono), tabelas_(tabelas), visor_(visor) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FixaTamanhoCliente(this, 640, 300);

    auto* l = new QLabel(QStringLiteral("Identificação do campo"), this);
    l->move(8, 6);
    EditNomeCampo = new QLineEdit(this);
    EditNomeCampo->setGeometry(8, 24, 300, 24);
    EditNomeCampo->setMaxLength(TamanhoMaximoDoNome);
    EditNomeCampo->setToolTip(QStringLiteral("Digite um nome para este campo"));
    l = new QLabel(QStringLiteral("Comentário"), this);
    l->move(318, 6);
    EdtComentario = new QLineEdit(this);
    EdtComentario->setGeometry(318, 24, 314, 24);
    EdtComentario->setMaxLength(100);
    EdtComentario->setToolTip(QStringLiteral("Escreva um comentário para facilitar o preenchimento deste campo"));

    auto* gTipo = new QGroupBox(QStringLiteral(" Tipo de tabela "), this);
    gTipo->setToolTip(QStringLiteral("Selecione o tipo de tabela que será usada neste campo"));
    gTipo->setGeometry(8, 56, 180, 60);
    CBTipoTabela = new QComboBox(gTipo);
    CBTipoTabela->setGeometry(10, 24, 160, 26);
    CBTipoTabela->setEditable(true);
    // The box is editable, so LeDoPainel can set its text directly; NoInsert keeps typed text from
    // becoming a third item. tipoTabelaMudou clears any text that is not one of the two kinds.
    CBTipoTabela->setInsertPolicy(QComboBox::NoInsert);
    // The items go in before currentTextChanged is connected; otherwise ListaTabelas would run
    // while LBTabelasExistentes is still null.
    CBTipoTabela->addItems({Qualitativa, Dicotomica});
    CBTipoTabela->setCurrentIndex(0);
    LNumColunas = new QLabel(QStringLiteral("Nº de colunas:"), this);
    LNumColunas->move(8, 130);
    EdtNumColunas = new QSpinBox(this);
    EdtNumColunas->setGeometry(110, 126, 50, 24);
    EdtNumColunas->setRange(1, 5);
    EdtNumColunas->setToolTip(QStringLiteral("Seleciona em quantas colunas serão dispostas as opções"));

    auto* gTabelas = new QGroupBox(QStringLiteral(" Tabelas disponíveis "), this);
    gTabelas->setToolTip(QStringLiteral("Escolha qual tabela será usada."));
    gTabelas->setGeometry(196, 56, 436, 150);
    LBTabelasExistentes = new QListWidget(gTabelas);
    LBTabelasExistentes->setGeometry(8, 22, 420, 120);
    // With sorting on, a row number says nothing about the store's order, so tables are found by
    // name throughout.
    LBTabelasExistentes->setSortingEnabled(true);

    l = new QLabel(QStringLiteral("Tabela:"), this);
    l->move(8, 216);
    NomeTabelaSelecionada = new QLabel(NenhumaTabela, this);
    NomeTabelaSelecionada->setGeometry(64, 216, 180, 18);

    ActVerTabela = new QAction(QStringLiteral("Ver conteúdo da tabela"), this);
    ActVerTabela->setToolTip(QStringLiteral("Ver valores e opções da tabela"));
    ActAlterarTabela = new QAction(QStringLiteral("Alterar / criar nova tabela"), this);
    ActAlterarTabela->setToolTip(QStringLiteral("Permite visualizar/alterar tabela atual ou criar uma nova tabela"));
    ActAspecto = new QAction(QStringLiteral("Aspecto do campo"), this);
    ActAspecto->setToolTip(QStringLiteral("Configura as fontes e cores do campo "));
    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);

    BtnVerTabela = new QPushButton(ActVerTabela->text(), this);
    BtnVerTabela->setToolTip(ActVerTabela->toolTip());
    BtnVerTabela->setGeometry(250, 212, 180, 26);
    auto* alterar = new QPushButton(ActAlterarTabela->text(), this);
    alterar->setToolTip(ActAlterarTabela->toolTip());
    alterar->setGeometry(434, 212, 198, 26);
    BtnAspecto = new QPushButton(ActAspecto->text(), this);
    BtnAspecto->setToolTip(ActAspecto->toolTip());
    BtnAspecto->setGeometry(292, 264, 130, 28);
    BtnConfirmar = new QPushButton(ActConfirmar->text(), this);
    BtnConfirmar->setGeometry(428, 264, 100, 28);
    BtnConfirmar->setDefault(true);
    auto* cancelar = new QPushButton(ActCancelar->text(), this);
    cancelar->setGeometry(532, 264, 100, 28);
    connect(BtnVerTabela, &QPushButton::clicked, ActVerTabela, &QAction::trigger);
    connect(alterar, &QPushButton::clicked, ActAlterarTabela, &QAction::trigger);
    connect(BtnAspecto, &QPushButton::clicked, ActAspecto, &QAction::trigger);
    connect(BtnConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(cancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);

    connect(ActAspecto, &QAction::triggered, this, [this] { PedeAspectoDoCampo(dono_); });
    // The state is worked out again at the moment of confirming, and the dialog stays open if the
    // name or the table is missing.
    connect(ActConfirmar, &QAction::triggered, this, [this] {
        AtualizaAcoes();
        if (ActConfirmar->isEnabled()) accept();
    });
    connect(ActCancelar, &QAction::triggered, this, &QDialog::reject);
    connect(ActVerTabela, &QAction::triggered, this, [this] {
        // The name is kept before the viewer opens, because refilling the list afterwards destroys
        // the selected item.
        const QString nome = TabelaSelecionada();
        if (nome.isEmpty()) return;
        // Any text other than Dicotomica goes to the qualitative viewer. An unknown or empty kind
        // does not get this far: its list is empty, so no table is selected.
        if (CBTipoTabela->currentText() == Dicotomica)
            visor_.MostraTabelaDicotomica(nome);
        else
            visor_.MostraTabelaQualitativa(nome);
        ExecutaModal(visor_);
        // The viewer leads to the editor: the list shows what the store holds now.
        listaESeleciona(nome);
    });
    connect(ActAlterarTabela, &QAction::triggered, this, [this] {
        const QString antes = TabelaSelecionada();
        // The second argument is true for qualitative tables. An empty result means no table was
        // chosen in the editor, and the earlier selection is tried again: with "Cores" selected
        // and an empty result, "Cores" is selected once more if it is still listed.
        const QString escolhida = EditaTabelaDeOpcoes(tabelas_, CBTipoTabela->currentText() != Dicotomica, antes, this);
        // A table made or renamed in the editor is offered at once, the one confirmed there selected.
        listaESeleciona(escolhida.isEmpty() ? antes : escolhida);
    });
    connect(CBTipoTabela, &QComboBox::currentTextChanged, this, [this] { tipoTabelaMudou(); });
    connect(EditNomeCampo, &QLineEdit::textChanged, this, &TDlgEntraDadosTabelados::AtualizaAcoes);
    connect(LBTabelasExistentes, &QListWidget::itemSelectionChanged, this, &TDlgEntraDadosTabelados::AtualizaAcoes);
    // Comes last because it fills the list and updates the actions, which needs every control to
    // exist.
    PreparaParaTipo(tpLista);
}

// Clears what belongs to one field but leaves the kind of table as it was, so a new field starts
// with the kind used last.
void TDlgEntraDadosTabelados::Limpa() {
    EditNomeCampo->clear();
    EdtComentario->clear();
    EdtNumColunas->setValue(1);
    EditNomeCampo->setFocus();
}

// Refills the list for the kind in the combo box; any other text leaves it empty. Nothing is
// selected afterwards, so Confirmar stays disabled until a table is chosen or the caller selects
// one.
void TDlgEntraDadosTabelados::ListaTabelas() {
    LBTabelasExistentes->clear();
    QStringList nomes;
    if (CBTipoTabela->currentText() == Qualitativa)
        tabelas_.ListaTabelasQualitativas(nomes);
    else if (CBTipoTabela->currentText() == Dicotomica)
        tabelas_.ListaTabelasDicotomicas(nomes);
    LBTabelasExistentes->addItems(nomes);
    AtualizaAcoes();
}

void TDlgEntraDadosTabelados::listaESeleciona(const QString& nome) {
    ListaTabelas();
    const QList<QListWidgetItem*> achados = LBTabelasExistentes->findItems(nome, Qt::MatchExactly);
    // If the name is empty or no longer in the store, for instance after a rename, nothing is
    // selected and the user has to choose again.
    if (!nome.isEmpty() && !achados.isEmpty()) LBTabelasExistentes->setCurrentItem(achados.first());
    AtualizaAcoes();
}

void TDlgEntraDadosTabelados::tipoTabelaMudou() {
    ListaTabelas();
    // The box offers its two kinds only: any other text is taken away.
    const QString t = CBTipoTabela->currentText();
    // Clearing the text emits currentTextChanged and enters this method a second time. The test
    // for empty text ends that: deleting a letter from "Qualitativa" leaves "Qualitativ", which is
    // cleared, and the second pass lists nothing and stops.
    if (t != Qualitativa && t != Dicotomica && !t.isEmpty()) CBTipoTabela->setEditText(QString());
}

// Prepares the dialog for a new field. Only tpBotaoExclusivo shows the number of columns; any
// other kind is titled as a list of options. The tables are read again here, which also drops the
// previous field's selection.
void TDlgEntraDadosTabelados::PreparaParaTipo(int tipo) {
    tipo_ = tipo;
    Limpa();
    setWindowTitle(QStringLiteral("Campo com seleção exclusiva tipo ") + (tipo == tpBotaoExclusivo
                                                                              ? QStringLiteral("painel com opções")
                                                                              : QStringLiteral("lista de opções")));
    LNumColunas->setVisible(tipo == tpBotaoExclusivo);
    EdtNumColunas->setVisible(tipo == tpBotaoExclusivo);
    ListaTabelas();
}

// Fills the controls from an existing panel. The kind of table has to be set before the list is
// filled, because the panel's table is looked for only among the names of that kind.
void TDlgEntraDadosTabelados::LeDoPainel(TPainelSelecaoTabela* painel) {
    EditNomeCampo->setText(painel->Titulo()->text());
    EdtComentario->setText(painel->Hint());
    CBTipoTabela->setEditText(painel->TipoTabela());
    // setEditText changes the text but not the current item, so the index is set as well to make
    // the two agree. A kind that is not in the box gives -1 and is skipped.
    const int i = CBTipoTabela->findText(painel->TipoTabela());
    if (i >= 0) CBTipoTabela->setCurrentIndex(i);
    // Called directly because no signal comes when the kind is the one already shown, and the list
    // could then be out of date.
    ListaTabelas();
    LBTabelasExistentes->clearSelection();
    for (int k = 0; k < LBTabelasExistentes->count(); ++k)
        if (LBTabelasExistentes->item(k)->text() == painel->NomeTabela()) {
            // Making the row current also selects it, which is what TabelaSelecionada reads. If
            // the panel's table is no longer listed, nothing is selected and Confirmar stays
            // disabled.
            LBTabelasExistentes->setCurrentRow(k);
            break;
        }
    // Only option-button panels have columns; the spin box holds the number to 1 to 5.
    if (auto* p = qobject_cast<TPainelSelectButton*>(painel)) EdtNumColunas->setValue(p->NumColunas());
    AtualizaAcoes();
}

// Reads the selection rather than the current item, since a list can have a current item that is
// not selected.
QString TDlgEntraDadosTabelados::TabelaSelecionada() const {
    const QList<QListWidgetItem*> s = LBTabelasExistentes->selectedItems();
    return s.isEmpty() ? QString() : s.first()->text();
}

// Writes the dialog's choices to the panel and gives it the table's options. The kind and the
// table's name go in first, because the loading below reads both back from the panel.
void TDlgEntraDadosTabelados::GravaNoPainel(TPainelSelecaoTabela* painel) const {
    painel->Titulo()->DefineTexto(EditNomeCampo->text());
    painel->DefineHint(EdtComentario->text());
    painel->DefineTipoTabela(CBTipoTabela->currentText());
    painel->DefineNomeTabela(TabelaSelecionada());
    TListaDeTextos opcoes;
    QString maisLarga;
    // If the kind is neither of the two, opcoes stays empty and the panel receives an empty list
    // in place of its former options.
    if (painel->TipoTabela() == Qualitativa)
        CarregaOpcoesQualitativas(tabelas_, painel->NomeTabela(), opcoes, maisLarga);
    else if (painel->TipoTabela() == Dicotomica)
        CarregaOpcoesDicotomicas(tabelas_, painel->NomeTabela(), opcoes, maisLarga);
    painel->DefineOpcoes(opcoes);
    if (auto* p = qobject_cast<TPainelSelectButton*>(painel)) p->DefineNumColunas(EdtNumColunas->value());
    // This must come after DefineOpcoes, which still needs the loaded options.
    LiberaObjetosValor(opcoes);
}

void TDlgEntraDadosTabelados::MostraAspecto(bool visivel) {
    ActAspecto->setVisible(visivel);
    BtnAspecto->setVisible(visivel);
}

// Viewing needs only a table, while confirming needs a name as well. With "Cores" selected and a
// name of two spaces, the viewer is enabled, Confirmar is not, and the label shows "Cores".
void TDlgEntraDadosTabelados::AtualizaAcoes() {
    const bool tabela = !TabelaSelecionada().isEmpty();
    const bool pode = tabela && !EditNomeCampo->text().trimmed().isEmpty();
    ActConfirmar->setEnabled(pode);
    BtnConfirmar->setEnabled(pode);
    ActVerTabela->setEnabled(tabela);
    BtnVerTabela->setEnabled(tabela);
    const QString rotulo = tabela ? TabelaSelecionada() : NenhumaTabela;
    if (NomeTabelaSelecionada->text() != rotulo) NomeTabelaSelecionada->setText(rotulo);
}

// The dialog can be shown many times, so the focus returns to the name and the actions are brought
// up to date at each showing.
void TDlgEntraDadosTabelados::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EditNomeCampo->setFocus();
    AtualizaAcoes();
}

QString TDlgEntraDadosTabelados::NomeDoCampo() const { return EditNomeCampo->text(); }

void TDlgEntraDadosTabelados::PropoeNome(const QString& Nome) {
    EditNomeCampo->setText(Nome);
    EditNomeCampo->selectAll();
}
