/*
 * Collects the name, data file and comments of a new database and closes with OK only when the
 * file name is free. Each change of the name goes through nomeMudou, which checks it and derives
 * the file name shown. The label with that file name is the working state: Cria tests it,
 * AlteraArquivo replaces it, and the caller reads it through Arquivo. The caller's header supplies
 * the starting values, and only AlteraArquivo writes to it.
 */
#include "database_generator/ui/ZqNovoBanco.h"

#include "base/core/Servicos.h"
#include "database_generator/core/RegrasDoQLM.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/ZqSlArq.h"
#include "platform/arquivos/Arquivos.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

// The header is kept by reference and must outlive the dialog; the directory is copied.
TFormCriarNovobancoDeDados::TFormCriarNovobancoDeDados(TCabecalho& cabecalho, const QString& diretorioDeDados,
                                                       QWidget* pai)
    : QDialog(pai), cabecalho_(cabecalho), diretorio_(diretorioDeDados) {
    setWindowTitle(QStringLiteral("Criar novo banco de dados"));
    setFixedSize(770, 300);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Nome do banco de dados:")), 0, 0);
    EditNome = new QLineEdit;
    EditNome->setToolTip(QStringLiteral("  Informe o nome que deseja usar para identificar este banco de dados.\r\n"
                                        "  O nome deve ter pelo menos 4 letras e pode conter qualquer caractere "));
    g->addWidget(EditNome, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nome do arquivo de dados:")), 1, 0);
    LabelArquivo = new QLabel(QStringLiteral("NOVO_BD.DB"));
    LabelArquivo->setToolTip(
        QStringLiteral(" Este é o nome atual do arquivo de dados em uso atualmente \r\n Este nome é gerenciado pelo "
                       "K.R.Q. e Q.L.M. e não precisa ser alterado, mas caso deseje\r\n usar um nome específico, pode "
                       "ser alterado usando o botão [Alterar nome do arquivo de dados] "));
    g->addWidget(LabelArquivo, 1, 1);
    BtnAlteraArquivo = new QPushButton(QStringLiteral("Alterar nome do arquivo de dados"));
    BtnAlteraArquivo->setToolTip(
        QStringLiteral("  O banco de dados é gravado em arquivos com o nome informado ao lado. \r\n  Este nome é "
                       "gerenciado pelo Q.L.M. e K.R.Q. e não precisa ser \r\n  alterado, mas se desejar colocar um "
                       "nome específico, pode ser alterado\r\n  para qualquer nome com 4 a 50 letras, desde que não "
                       "sejam usados \r\n  os caracteres :  >  <  \\  /  \" * ? "));
    g->addWidget(BtnAlteraArquivo, 1, 2);
    // As a child of the label, the menu is destroyed with it. Its one action leads to the same
    // AlteraArquivo as the button.
    auto* menu = new QMenu(LabelArquivo);
    QAction* altera = menu->addAction(BtnAlteraArquivo->text());
    LabelArquivo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LabelArquivo, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(LabelArquivo->mapToGlobal(p)); });
    connect(altera, &QAction::triggered, this, &TFormCriarNovobancoDeDados::AlteraArquivo);
    connect(BtnAlteraArquivo, &QPushButton::clicked, this, &TFormCriarNovobancoDeDados::AlteraArquivo);
    g->addWidget(new QLabel(QStringLiteral("Comentários sobre este banco de dados:")), 2, 0);
    MemoComentarios = new QPlainTextEdit;
    MemoComentarios->setToolTip(
        QStringLiteral("  Se desejar informar alguma característica ou objetivo deste banco de   \r\n  dados para "
                       "facilitar a sua identificação, pode usar este espaço para   \r\n  colocar estas "
                       "informações.\r\n\r\n  Se não desejar colocar informações sobre o banco de dados, este espaço  "
                       "\r\n  pode ser deixado em branco.  "));
    // The comments box spans rows 2 and 3, beside its caption and the note below it, and the two
    // columns that hold the file label and button above.
    g->addWidget(MemoComentarios, 2, 1, 2, 2);
    // The note and the warning wrap within the dialog's fixed width rather than lose their ends.
    auto* nota = new QLabel(QStringLiteral("Se desejar, escreva algumas informações para facilitar a "
                                           "identificação deste banco de dados."));
    nota->setWordWrap(true);
    nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(nota, 3, 0);
    LabelAviso = new QLabel(QStringLiteral("O nome do banco de dados deve ter pelo menos 4 letras"));
    LabelAviso->setStyleSheet(QStringLiteral("color: red"));
    LabelAviso->setWordWrap(true);
    LabelAviso->hide();
    g->addWidget(LabelAviso, 4, 0, 1, 3);
    BtnCriar = new QPushButton(QStringLiteral("Criar novo banco de dados"));
    BtnCriar->setToolTip(QStringLiteral("Cria novo banco de dados com o nome informado"));
    // Enter triggers this button, but only while nomeMudou leaves it enabled.
    BtnCriar->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"));
    BtnCancelar->setToolTip(QStringLiteral("Fecha esta janela sem criar banco de dados"));
    g->addWidget(BtnCriar, 5, 1);
    g->addWidget(BtnCancelar, 5, 2);
    connect(BtnCriar, &QPushButton::clicked, this, &TFormCriarNovobancoDeDados::Cria);
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(EditNome, &QLineEdit::textChanged, this, &TFormCriarNovobancoDeDados::nomeMudou);
    // The edit starts empty and has sent no textChanged yet, so the first check is called by hand
    // to set the button and the warning.
    nomeMudou();
}

void TFormCriarNovobancoDeDados::Prepara() {
    // Clearing may run nomeMudou, which leaves the file label alone for an empty name; the next
    // line then puts the header's file there.
    EditNome->clear();
    LabelArquivo->setText(cabecalho_.ArquivoDados);
    // The comments start empty once per creation: a dialog shown again after "choose another name" keeps
    // what the user wrote.
    MemoComentarios->clear();
}

// Each show takes the name and file from the header again, but leaves the comments as they are.
void TFormCriarNovobancoDeDados::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    LabelArquivo->setText(cabecalho_.ArquivoDados);
    // Comes after the file label is set: if this changes the edit to a non-empty name, nomeMudou
    // runs and the file derived from that name replaces the header's. With an empty NomeBanco the
    // header's file stays.
    EditNome->setText(cabecalho_.NomeBanco);
    EditNome->selectAll();
    EditNome->setFocus();
}

void TFormCriarNovobancoDeDados::nomeMudou() {
    // An empty string means that the name is accepted; otherwise it is the text of the warning,
    // and creation is blocked.
    const QString problema = ProblemaNoNomeDoBancoNovo(EditNome->text());
    BtnCriar->setEnabled(problema.isEmpty());
    LabelAviso->setText(problema);
    LabelAviso->setVisible(!problema.isEmpty());
    // Typing a name replaces the file shown, even one chosen through AlteraArquivo. An empty name
    // keeps the present file instead of deriving one from nothing.
    if (!EditNome->text().isEmpty()) LabelArquivo->setText(NomeSemCaracteresInvalidos(EditNome->text()));
}

void TFormCriarNovobancoDeDados::Cria() {
    // Cria is public and can be called without a click, so it repeats the button's condition; a
    // refused name must not get through.
    if (!BtnCriar->isEnabled()) return;
    QString nome = LabelArquivo->text();
    // The extension is taken off in either letter case, "CLIENTES.DB" becoming "CLIENTES", because
    // the comparison below adds it back.
    if (nome.endsWith(QStringLiteral(".DB"), Qt::CaseInsensitive)) nome.chop(3);
    // Any file of the set counts: a structure or memo file left under the name is never written over.
    const QString livre =
        ArquivoDeDadosLivre(nome, [this](const QString& arquivo) { return ExisteArquivoDoBanco(diretorio_, arquivo); });
    // Getting the wished name back means that nothing stands in its way. Letter case is ignored,
    // so a difference of case alone does not count as another name.
    if (livre.compare(nome + QStringLiteral(".DB"), Qt::CaseInsensitive) == 0) {
        done(mrOk);
        return;
    }
    // The dialog stays open with the suggestion. The next confirmation starts from this label and
    // checks the disk again, so a file created in the meantime is still noticed.
    LabelArquivo->setText(livre);
}

void TFormCriarNovobancoDeDados::AlteraArquivo() {
    TDlgSelArquivo d(diretorio_, this);
    d.IniciaDialogo(LabelArquivo->text(), cabecalho_.ArquivoDados);
    const int r = Servicos().ExecutaModal(d);
    // Both results count as a choice; any other leaves the header and the label untouched.
    if (r != mrOk && r != mrYes) return;
    // The choice goes into the caller's header at once, so cancelling this dialog afterwards does
    // not undo it, and the next Prepara or show starts from it.
    cabecalho_.ArquivoDados = TDlgSelArquivo::NomeComExtensaoDB(d.NomeEscolhido(255)).left(255);
    LabelArquivo->setText(cabecalho_.ArquivoDados);
}

QString TFormCriarNovobancoDeDados::Nome() const { return EditNome->text(); }

QString TFormCriarNovobancoDeDados::Comentarios() const { return MemoComentarios->toPlainText(); }

// Returns whatever the label last received: the header's file, the one derived from the name, the
// user's choice or the free name suggested by Cria.
QString TFormCriarNovobancoDeDados::Arquivo() const { return LabelArquivo->text(); }
