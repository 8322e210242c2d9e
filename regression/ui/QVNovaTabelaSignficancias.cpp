/*
 * Asks the user for the name of a criteria table, in a small modal dialog that serves both
 * creating and renaming. Both entry functions go through pedeNome, which fills the dialog, hands
 * it the names already in the folder, places it and runs it. Confirm and Enter in the edit lead to
 * actConfirmar, which closes only with a name that passes validation; the ways of giving up lead
 * to ActCancelar. The caller gets back a result code and the name.
 */
#include "regression/ui/QVNovaTabelaSignficancias.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Edits.h"
#include "base/ui/QvImagens.h"
#include "base/ui/ServicosJanelas.h"
#include "regression/core/NomesDeTabelas.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The width of a table's description.
constexpr int LimiteDoNome = 70;
} // namespace

TFNovaTabelaSignificancias::TFNovaTabelaSignificancias(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FNovaTabelaSignificancias"));
    auto* raiz = new QHBoxLayout(this);
    ImagemIcone = new QLabel(this);
    raiz->addWidget(ImagemIcone, 0, Qt::AlignTop);
    auto* coluna = new QVBoxLayout;
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    EditNomeTabela = new TEditTexto(this);
    EditNomeTabela->setObjectName(QStringLiteral("EditNomeTabela"));
    EditNomeTabela->setMaxLength(LimiteDoNome);
    EditNomeTabela->DefineLimiteDeCaracteres(LimiteDoNome);
    // The filter sees the edit's keys before the edit does, which is what lets Enter confirm from
    // there.
    EditNomeTabela->installEventFilter(this);
    auto* botoes = new QHBoxLayout;
    SBSelecionar = new QPushButton(QStringLiteral("Confirmar"), this);
    SBSelecionar->setObjectName(QStringLiteral("SBSelecionar"));
    SBCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    SBCancelar->setObjectName(QStringLiteral("SBCancelar"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then click
    // one of these on its own; here Enter is left to eventFilter.
    for (QPushButton* b : {SBSelecionar, SBCancelar}) b->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(SBSelecionar);
    botoes->addWidget(SBCancelar);
    coluna->addWidget(LabelInfo);
    coluna->addWidget(EditNomeTabela);
    coluna->addLayout(botoes);
    raiz->addLayout(coluna, 1);
    connect(SBSelecionar, &QPushButton::clicked, this, [this] { actConfirmar(); });
    connect(SBCancelar, &QPushButton::clicked, this, [this] { ActCancelar(); });
    FixaTamanhoCliente(this, 545, 110);
}

// Returns true only for nvValido; the other two results show their message first. Focus goes back
// to the edit in every case, with the typed text left as it was.
bool TFNovaTabelaSignificancias::NomeValido() {
    bool valido = false;
    switch (ValidaNomeDeTabela(EditNomeTabela->text(), NomesExistentes)) {
    case nvEmBranco:
        Servicos().MostraErro(
            QStringLiteral("\r\nA identificação da lista de critérios não pode ficar em branco.\r\n\r\nPor favor, "
                           "coloque um nome para a nova tabela de significâncias\r\n"));
        break;
    case nvEmUso:
        Servicos().MostraErro(
            QStringLiteral("\r\nO nome informado já está sendo usado por outra lista de critérios.\r\n\r\nPor favor, "
                           "informe um nome diferente para a nova lista de critérios.\r\n"));
        break;
    case nvValido: valido = true; break;
    }
    // The message window, once closed, need not hand the keyboard back to this one (without a window manager
    // nothing does): the dialog takes it back, so that the user types the name again at once.
    activateWindow();
    EditNomeTabela->setFocus();
    return valido;
}

// A refused name leaves the dialog open for another try.
void TFNovaTabelaSignificancias::actConfirmar() {
    if (NomeValido()) done(mrOk);
}

void TFNovaTabelaSignificancias::ActCancelar() { done(mrCancel); }

// Qt calls this for Escape outside the edit and for the window's close button, so these too end
// with mrCancel.
void TFNovaTabelaSignificancias::reject() { ActCancelar(); }

bool TFNovaTabelaSignificancias::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            actConfirmar();
            // Returning true consumes the key: neither the edit nor the dialog handles it a second
            // time.
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            ActCancelar();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFNovaTabelaSignificancias::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    MantemNaTela(this);
    EditNomeTabela->setFocus();
    // With the initial name selected, the first key typed replaces it.
    EditNomeTabela->selectAll();
}

void TFNovaTabelaSignificancias::Prepara(const QString& Titulo, const QString& Pergunta, const QPixmap& Icone,
                                         const QString& Inicial) {
    setWindowTitle(Titulo);
    LabelInfo->setText(Pergunta);
    ImagemIcone->setPixmap(Icone);
    EditNomeTabela->setText(Inicial);
    EditNomeTabela->selectAll();
}

QString TFNovaTabelaSignificancias::NomeDigitado() const { return EditNomeTabela->text(); }

namespace {

// On mrOk nome receives the typed text; on cancel it is emptied, so a caller that passed the
// current name in must keep its own copy and test the result before using nome.
int pedeNome(int x, int y, const QString& pasta, QString& nome, const QString& titulo, const QString& pergunta,
             const QPixmap& icone, const QString& inicial) {
    TFNovaTabelaSignificancias f;
    f.Prepara(titulo, pergunta, icone, inicial);
    // The names are read once, before the dialog runs; validation compares against this list, not
    // against the folder at the moment of confirming.
    f.DefineNomesExistentes(NomesDasTabelasDaPasta(pasta));
    f.move(x, y);
    if (ExecutaModal(f) == mrOk) {
        nome = f.NomeDigitado();
        return mrOk;
    }
    nome.clear();
    return mrCancel;
}

} // namespace

int NovaTabelaDeCriterios(int X, int Y, const QString& Pasta, QString& Nome) {
    return pedeNome(X, Y, Pasta, Nome, QStringLiteral("Criar nova lista de critérios de avaliação"),
                    QStringLiteral("Informe como deseja identificar esta nova lista de critérios para avaliações:"),
                    FImagens()->IconeNovaTabelaCriterios(), QString());
}

// Nome is both the initial text and the result. Passing it twice works because pedeNome last reads
// inicial in Prepara, before it writes or clears nome.
int RenomeiaTabelaDeCriterios(int X, int Y, const QString& Pasta, QString& Nome) {
    return pedeNome(X, Y, Pasta, Nome, QStringLiteral("Alterar nome da lista de critérios de avaliação atual"),
                    QStringLiteral("Informe como deseja identificar a lista atual de critérios para avaliação"),
                    FImagens()->IconeRenomeaTabelaCriterios(), Nome);
}
