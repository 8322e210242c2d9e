/*
 * Builds the dialog for a field corrected by an index between two dates: a name, a comment and
 * four lists giving the variable, the indexer, the starting date and the limit date. The caller
 * fills the lists first, then proposes a name or loads a panel, and writes the panel once the
 * dialog is confirmed. Every change of selection passes through AtualizaResumo, which rewrites the
 * summary sentence and ends by deciding whether the dialog can be confirmed. The two date lists
 * also watch each other, so that one date is never both start and limit.
 */
#include "database_generator/ui/Zq_corr.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Construtores.h"
#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_generator/core/ZqRegrasDosDialogos.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int Maximo = 40; // the longest item name
const QString Indefinido = QStringLiteral("??");

// Gives the selected text, or an empty string when nothing is selected.
QString selecionado(const QListWidget* lista) {
    const QList<QListWidgetItem*> s = lista->selectedItems();
    return s.isEmpty() ? QString() : s.first()->text();
}

// Selects the first entry equal to the text, ignoring case. When none matches, the list is left
// with no selection, which keeps the confirm button off until the user chooses again.
void selecionaSemCaixa(QListWidget* lista, const QString& texto) {
    lista->clearSelection();
    lista->setCurrentItem(nullptr);
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text().compare(texto, Qt::CaseInsensitive) == 0) {
            lista->setCurrentRow(i);
            return;
        }
}

// Lists are 144 wide and the callers place them 148 apart, at 8, 156, 304 and 452, which leaves 4
// pixels between neighbours.
QListWidget* lista(QWidget* pai, const QString& titulo, int x) {
    auto* l = new QLabel(titulo, pai);
    l->move(x, 104);
    auto* w = new QListWidget(pai);
    w->setGeometry(x, 122, 144, 100);
    return w;
}

} // namespace

TDlgEntraDadosIndexados::TDlgEntraDadosIndexados(IDonoDosPaineis* dono, QWidget* pai) : QDialog(pai), dono_(dono) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Campo corrigido monetariamente"));
    FixaTamanhoCliente(this, 605, 283);

    CriaNomeEComentario(this, QStringLiteral("Identificação do campo :"), QRect(8, 24, 300, 24),
                        QStringLiteral("Comentário :"), QRect(8, 72, 589, 24), EditNomeCampo, EditComentarioDoCampo);
    LCampoOuGrupo = new QLabel(QStringLiteral(">>"), this);
    LCampoOuGrupo->setGeometry(316, 28, 100, 18);
    LBVariaveis = lista(this, QStringLiteral("Variável"), 8);
    LBIndexador = lista(this, QStringLiteral("Indexador"), 156);
    LBDataBase = lista(this, QStringLiteral("Corrigir  a partir de"), 304);
    LBDataParaCorrecao = lista(this, QStringLiteral("Corrigir até"), 452);
    // Keys reach the list itself but mouse presses go to its viewport, so the filter is needed on
    // both.
    for (QListWidget* w : {LBVariaveis, LBIndexador, LBDataBase, LBDataParaCorrecao}) {
        w->installEventFilter(this);
        w->viewport()->installEventFilter(this);
    }

    LCorrigir = Rotulo(this, QStringLiteral("Corrigir"));
    LabelCampoACorrigir = ComFonte(Rotulo(this, Indefinido), 0, true);
    LPeloIndexador = Rotulo(this, QStringLiteral("pelo indexador"));
    LIndexadorUsado = ComFonte(Rotulo(this, Indefinido), 0, true);
    LDe = Rotulo(this, QStringLiteral("De"));
    LDataInicial = ComFonte(Rotulo(this, Indefinido), 0, true);
    LAte = Rotulo(this, QStringLiteral("até"));
    LDataFinal = ComFonte(Rotulo(this, Indefinido), 0, true);
    // Only the first label of each summary line is placed here. AtualizaResumo sets the others
    // after it, since their positions depend on the text shown.
    LCorrigir->move(8, 228);
    LDe->move(8, 248);

    BtnlayOut = new QPushButton(QStringLiteral("Aspecto"), this);
    BtnlayOut->setGeometry(389, 250, 66, 28);
    BtnlayOut->setVisible(false);
    BtnConfirma = new QPushButton(QStringLiteral("Confirma"), this);
    BtnConfirma->setGeometry(459, 250, 70, 28);
    BtnConfirma->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setGeometry(531, 250, 70, 28);
    connect(BtnConfirma, &QPushButton::clicked, this, [this] {
        // The conditions are read again at the moment of the click, so the dialog closes with mrOk
        // only if they hold then.
        HabilitaConfirma();
        if (BtnConfirma->isEnabled()) done(mrOk);
    });
    connect(BtnCancelar, &QPushButton::clicked, this, &TDlgEntraDadosIndexados::reject);
    connect(BtnlayOut, &QPushButton::clicked, this, [this] { PedeAspectoDoCampo(dono_); });
    connect(EditNomeCampo, &QLineEdit::textChanged, this, &TDlgEntraDadosIndexados::HabilitaConfirma);
    for (QListWidget* w : {LBVariaveis, LBIndexador, LBDataBase, LBDataParaCorrecao})
        connect(w, &QListWidget::itemSelectionChanged, this, [this, w] {
            // The date rule runs before the summary, so the sentence and the confirm button
            // already reflect a selection it cleared.
            if (w == LBDataBase) DataBaseMudou();
            if (w == LBDataParaCorrecao) DataLimiteMudou();
            AtualizaResumo();
        });
    AtualizaResumo();
}

void TDlgEntraDadosIndexados::DefineVariaveis(const QStringList& textos, const QList<QObject*>& objetos) {
    LBVariaveis->clear();
    // Positions are sorted instead of texts, so that each text keeps its own object. With "Valor"
    // and "Custo", the order 0, 1 becomes 1, 0, and "Custo" is added first with objetos[1].
    QList<int> ordem;
    for (int i = 0; i < textos.size(); ++i) ordem << i;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return QString::localeAwareCompare(textos[a], textos[b]) < 0; });
    for (int i : ordem) {
        auto* item = new QListWidgetItem(textos[i], LBVariaveis);
        // A text without a matching object gets a null one. The items hold bare pointers that the
        // summary and GravaNoPainel cast later, so the objects must live as long as the dialog
        // uses them.
        item->setData(Qt::UserRole, QVariant::fromValue(i < objetos.size() ? objetos[i] : nullptr));
    }
    LBVariaveis->setCurrentItem(nullptr);
}

void TDlgEntraDadosIndexados::DefineIndexadores(const QStringList& nomes) {
    QStringList s = nomes;
    std::stable_sort(s.begin(), s.end(),
                     [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    LBIndexador->clear();
    LBIndexador->addItems(s);
}

void TDlgEntraDadosIndexados::DefineDatas(const QStringList& datas) {
    QStringList s = datas;
    std::stable_sort(s.begin(), s.end(),
                     [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    // Both lists get the same sorted dates, but only the limit list starts with the DataLimiteHoje
    // entry, added ahead of them so that it stays on top whatever the sorting.
    LBDataBase->clear();
    LBDataBase->addItems(s);
    LBDataParaCorrecao->clear();
    LBDataParaCorrecao->addItem(DataLimiteHoje);
    LBDataParaCorrecao->addItems(s);
}

// Clears the two text fields only; the lists keep their entries and selections.
void TDlgEntraDadosIndexados::Limpa() {
    EditNomeCampo->clear();
    EditComentarioDoCampo->clear();
    EditNomeCampo->setFocus();
}

void TDlgEntraDadosIndexados::LeDoPainel(TPainelIndexado* painel) {
    EditNomeCampo->setText(painel->Titulo()->text());
    EditComentarioDoCampo->setText(painel->Hint());
    // The lists must be filled before this, because each stored name is looked up among their
    // entries. A name that is no longer listed leaves its list unselected.
    selecionaSemCaixa(LBVariaveis, painel->CampoACorrigir());
    selecionaSemCaixa(LBIndexador, painel->IndiceUsado());
    selecionaSemCaixa(LBDataBase, painel->DataBaseCorrecao());
    selecionaSemCaixa(LBDataParaCorrecao, painel->DataLimiteCorrecao());
    AtualizaResumo();
}

void TDlgEntraDadosIndexados::AtualizaResumo() {
    const QList<QListWidgetItem*> v = LBVariaveis->selectedItems();
    if (v.isEmpty()) {
        LabelCampoACorrigir->setText(Indefinido);
        LCampoOuGrupo->setText(CampoOuGrupo(false, false, 0));
    } else {
        LabelCampoACorrigir->setText(v.first()->text());
        // The object tells the two kinds of variable apart: a panel is a field and passes its
        // type, while another object is the control of a group's item and passes type 0.
        QObject* objeto = v.first()->data(Qt::UserRole).value<QObject*>();
        auto* painel = qobject_cast<TPainel*>(objeto);
        LCampoOuGrupo->setText(CampoOuGrupo(true, objeto && !painel, painel ? painel->Tipo() : 0));
    }
    auto texto = [](const QListWidget* l) {
        const QString t = selecionado(l);
        return t.isEmpty() ? Indefinido : t;
    };
    LIndexadorUsado->setText(texto(LBIndexador));
    LDataInicial->setText(texto(LBDataBase));
    LDataFinal->setText(texto(LBDataParaCorrecao));
    // Each line reads as a sentence: every label 5 pixels after the one before it.
    auto segue = [](QLabel* anterior, QLabel* l) {
        l->adjustSize();
        l->move(anterior->x() + anterior->width() + 5, anterior->y());
    };
    // The first label of each line is sized before the rest, because each following position uses
    // the width of the label before it. If LCorrigir at x 8 were 40 wide, the next label would go
    // to 53.
    for (QLabel* l : {LCorrigir, LDe}) l->adjustSize();
    segue(LCorrigir, LabelCampoACorrigir);
    segue(LabelCampoACorrigir, LPeloIndexador);
    segue(LPeloIndexador, LIndexadorUsado);
    segue(LDe, LDataInicial);
    segue(LDataInicial, LAte);
    segue(LAte, LDataFinal);
    HabilitaConfirma();
}

void TDlgEntraDadosIndexados::HabilitaConfirma() {
    // A name made only of blanks counts as empty. Besides a name, each of the four lists needs a
    // selection.
    bool pode = !EditNomeCampo->text().trimmed().isEmpty();
    for (QListWidget* w : {LBVariaveis, LBIndexador, LBDataBase, LBDataParaCorrecao})
        pode = pode && !w->selectedItems().isEmpty();
    BtnConfirma->setEnabled(pode);
}

void TDlgEntraDadosIndexados::DataBaseMudou() {
    const QString base = selecionado(LBDataBase);
    if (!base.isEmpty() && base == selecionado(LBDataParaCorrecao)) {
        // The latest choice wins and the other list loses its equal date. Its signal is blocked so
        // that clearing doesn't start a second round of handlers; the handler that called this
        // refreshes the summary right afterwards.
        const QSignalBlocker b(LBDataParaCorrecao);
        LBDataParaCorrecao->clearSelection();
    }
}

// The same rule from the other side: choosing as limit the date already chosen as start clears the
// start, and confirming stays off until another start is picked.
void TDlgEntraDadosIndexados::DataLimiteMudou() {
    const QString limite = selecionado(LBDataParaCorrecao);
    if (!limite.isEmpty() && limite == selecionado(LBDataBase)) {
        const QSignalBlocker b(LBDataBase);
        LBDataBase->clearSelection();
    }
}

void TDlgEntraDadosIndexados::GravaNoPainel(TPainelIndexado* painel) const {
    painel->Titulo()->DefineTexto(EditNomeCampo->text());
    painel->DefineHint(EditComentarioDoCampo->text());
    // The variable is taken from the summary label, so the summary must be in step with the list
    // when this runs.
    const QString variavel = LabelCampoACorrigir->text();
    for (int i = 0; i < LBVariaveis->count(); ++i) {
        QListWidgetItem* item = LBVariaveis->item(i);
        if (item->text().compare(variavel, Qt::CaseInsensitive) != 0) continue;
        QObject* objeto = item->data(Qt::UserRole).value<QObject*>();
        if (auto* p = qobject_cast<TPainel*>(objeto)) {
            // A whole field is the source, so no item name goes with the copy.
            painel->CopiaCamposDe(p, QString());
        } else if (auto* controle = qobject_cast<QWidget*>(objeto)) {
            // For a group's item, the copy comes from the panel that holds the control, and the
            // item's name is the part after the separator, cut to 40 characters: one of 45 loses
            // its last five. Without a separator, indexOf gives -1 and the whole text is used.
            const qsizetype s = variavel.indexOf(SeparadorDeItem);
            painel->CopiaCamposDe(PainelDoControle(controle), variavel.mid(s + 1).left(Maximo));
        }
        break;
    }
    // The choices are references: kept whole, since one cut short would name no field.
    painel->DefineCampoACorrigir(selecionado(LBVariaveis));
    painel->DefineIndiceUsado(selecionado(LBIndexador));
    painel->DefineDataBaseCorrecao(selecionado(LBDataBase));
    painel->DefineDataLimiteCorrecao(selecionado(LBDataParaCorrecao));
}

// Escape and the window's close button also arrive here, so every way of cancelling ends with
// mrCancel.
void TDlgEntraDadosIndexados::reject() { done(mrCancel); }

// Runs each time the dialog appears, so one shown again because its name was taken starts with the
// cursor in the name field and a fresh summary.
void TDlgEntraDadosIndexados::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EditNomeCampo->setFocus();
    AtualizaResumo();
}

// The zero timer fires once control is back in the event loop, and having the dialog as its
// context drops the call if the dialog is destroyed first. The event itself goes on to the list.
bool TDlgEntraDadosIndexados::eventFilter(QObject* objeto, QEvent* e) {
    // A key moves a list's selection after this handler: the summary is read again once it has.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress ||
        e->type() == QEvent::MouseButtonDblClick)
        QTimer::singleShot(0, this, [this] { AtualizaResumo(); });
    return QDialog::eventFilter(objeto, e);
}

QString TDlgEntraDadosIndexados::NomeDoCampo() const { return EditNomeCampo->text(); }

void TDlgEntraDadosIndexados::PropoeNome(const QString& Nome) {
    // Setting the text also fires textChanged, which re-evaluates the confirm button. The
    // selection lets the user's first key replace the whole proposal.
    EditNomeCampo->setText(Nome);
    EditNomeCampo->selectAll();
}

// The constructor hides this button, so it appears only when a caller asks for it here.
void TDlgEntraDadosIndexados::MostraAspecto(bool visivel) { BtnlayOut->setVisible(visivel); }
