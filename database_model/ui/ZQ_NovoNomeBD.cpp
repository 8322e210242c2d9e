/*
 * Asks for a database's new name, data file and comments, and closes with mrOk only when they pass
 * its checks; the renaming itself is left to the caller. DialogoNovoNomeBancoDeDados fills the
 * form with Inicia, runs it and hands the answers back. While the user types, novoNomeMudou
 * proposes a data file and enables or disables the rename; renomeia then looks for clashes with
 * other databases. Inicia has to run before the form is shown, because it sets arquivoAtual_, the
 * file that the proposal and the clash check start from.
 */
#include "database_model/ui/ZQ_NovoNomeBD.h"

#include "base/core/Servicos.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/ZqSlArq.h"
#include "platform/arquivos/Arquivos.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFormNovoNomeBD::TFormNovoNomeBD(const TEstrutBancoDeDados& estrutura, QWidget* pai)
    : QDialog(pai), estrutura_(estrutura) {
    setWindowTitle(QStringLiteral("Alterar nome do banco de dados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Read once, when the form is built; renomeia looks for duplicate names in this copy.
    registrados_ = estrutura.ListaBancosDeDados();
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    EditNomeAtual = new QLineEdit(this);
    EditNomeAtual->setReadOnly(true);
    EditNomeAtual->setToolTip(QStringLiteral(" Este é o nome atual do banco de dados que será renomeado "));
    EditNovoNome = new QLineEdit(this);
    EditNovoNome->setToolTip(QStringLiteral("Digite o novo nome do banco de dados (pelo menos 4 letras)"));
    LArquivo = new QLabel(this);
    // With this policy a right click on the label lists the label's own actions, which is why
    // ActAlteraArquivo is added to it further down.
    LArquivo->setContextMenuPolicy(Qt::ActionsContextMenu);
    const QString dicaArquivo =
        QStringLiteral("O nome do arquivo de dados é gerenciado pelos programas, mas pode ser alterado para um nome "
                       "específico de 4 a 50 letras, sem os caracteres : > < \\ / = * ?");
    LArquivo->setToolTip(dicaArquivo);
    LAlerta = new QLabel(QStringLiteral("O nome do banco de dados deve ter pelo menos 4 letras"), this);
    LAlerta->setStyleSheet(QStringLiteral("color: red;"));
    // The dialog's width is fixed: a long name's data file and the warning about it take more lines, never more
    // width, so that neither they nor the rows' titles are cut.
    LArquivo->setWordWrap(true);
    LAlerta->setWordWrap(true);
    MemoComentarios = new QPlainTextEdit(this);
    MemoComentarios->setToolTip(QStringLiteral("Espaço para características ou finalidades do banco de dados (pode "
                                               "ficar vazio)"));
    f->addRow(QStringLiteral("Nome atual:"), EditNomeAtual);
    f->addRow(QStringLiteral("Novo nome:"), EditNovoNome);
    f->addRow(QString(), LAlerta);
    f->addRow(QStringLiteral("Arquivo de dados:"), LArquivo);
    f->addRow(QStringLiteral("Comentários:"), MemoComentarios);
    raiz->addLayout(f);
    ActAlteraArquivo = new QAction(QStringLiteral("Alterar nome do arquivo de dados"), this);
    ActAlteraArquivo->setToolTip(dicaArquivo);
    LArquivo->addAction(ActAlteraArquivo);
    ActRenomeia = new QAction(QStringLiteral("Renomear banco de dados"), this);
    ActCancela = new QAction(QStringLiteral("Cancelar"), this);
    ActCancela->setToolTip(QStringLiteral("Fecha esta janela sem alterar nome do banco de dados"));
    BtnAlteraArquivo = new QPushButton(ActAlteraArquivo->text(), this);
    BtnAlteraArquivo->setToolTip(dicaArquivo);
    BtnRenomeia = new QPushButton(ActRenomeia->text(), this);
    BtnCancela = new QPushButton(ActCancela->text(), this);
    BtnCancela->setToolTip(ActCancela->toolTip());
    // Enter in the name field therefore means rename.
    BtnRenomeia->setDefault(true);
    auto* lb = new QHBoxLayout;
    lb->addWidget(BtnAlteraArquivo);
    lb->addStretch();
    lb->addWidget(BtnRenomeia);
    lb->addWidget(BtnCancela);
    raiz->addLayout(lb);
    // The buttons call the methods directly instead of triggering the actions, so whoever enables
    // or disables the rename has to set both ActRenomeia and BtnRenomeia.
    connect(ActAlteraArquivo, &QAction::triggered, this, [this] { alteraArquivo(); });
    connect(BtnAlteraArquivo, &QPushButton::clicked, this, [this] { alteraArquivo(); });
    connect(ActRenomeia, &QAction::triggered, this, [this] { renomeia(); });
    connect(BtnRenomeia, &QPushButton::clicked, this, [this] { renomeia(); });
    connect(ActCancela, &QAction::triggered, this, &QDialog::reject);
    connect(BtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(EditNovoNome, &QLineEdit::textChanged, this, [this] { novoNomeMudou(); });
    setFixedWidth(560);
}

void TFormNovoNomeBD::Inicia(const QString& nome, const QString& arquivoDeDados, const QStringList& comentarios) {
    arquivoAtual_ = arquivoDeDados;
    EditNomeAtual->setText(nome);
    {
        // The database keeps its data file until the user changes the name.
        const QSignalBlocker bloqueio(EditNovoNome);
        EditNovoNome->setText(nome);
    }
    EditNovoNome->selectAll();
    // What the user types goes into the new name, which is why the dialog is open.
    EditNovoNome->setFocus();
    LArquivo->setText(arquivoDeDados);
    MemoComentarios->setPlainText(comentarios.join(QLatin1Char('\n')));
    // With the signals blocked above, novoNomeMudou has not run, so the first validity check is
    // made here. A current name that breaks the rules opens the form with the rename disabled
    // until it is corrected.
    const bool valido = ProblemaNoNomeDoBanco(nome).isEmpty();
    LAlerta->setVisible(!valido);
    ActRenomeia->setEnabled(valido);
    BtnRenomeia->setEnabled(valido);
}

QString TFormNovoNomeBD::NomeSemCaracteresInvalidos(const QString& nome) const {
    // The leading :: is essential: without it the call would find this member again and recurse
    // without end.
    return ::NomeSemCaracteresInvalidos(nome);
}

// Runs on every change of the name and writes the proposed file over the label, including one
// picked through alteraArquivo. The proposal is worked out from arquivoAtual_, not from the label,
// so one keystroke's proposal does not feed the next.
void TFormNovoNomeBD::novoNomeMudou() {
    const QString nome = EditNovoNome->text();
    LArquivo->setText(ArquivoPropostoParaNome(estrutura_.DiretorioDeDados, nome, arquivoAtual_));
    const QString problema = ProblemaNoNomeDoBanco(nome);
    LAlerta->setText(problema.isEmpty() ? QStringLiteral("O nome do banco de dados deve ter pelo menos 4 letras")
                                        : problema);
    LAlerta->setVisible(!problema.isEmpty());
    ActRenomeia->setEnabled(problema.isEmpty());
    BtnRenomeia->setEnabled(problema.isEmpty());
}

void TFormNovoNomeBD::alteraArquivo() {
    TDlgSelArquivo d(estrutura_.DiretorioDeDados, this);
    d.IniciaDialogo(LArquivo->text(), arquivoAtual_);
    const int r = ExecutaModal(d);
    // Both mrOk and mrYes accept the choice; with another result the label keeps its file.
    if (r == mrOk || r == mrYes) LArquivo->setText(d.NomeEscolhido(255));
}

void TFormNovoNomeBD::renomeia() {
    // The method tests the action itself, so an invalid name is refused whichever way the call
    // came.
    if (!ActRenomeia->isEnabled()) return;
    const QString novo = NovoNome();
    const QString atual = EditNomeAtual->text();
    // A change of case alone, such as "Vendas" to "VENDAS", skips the search, which would
    // otherwise find the database's own entry in registrados_ and refuse it as a duplicate.
    if (novo.compare(atual, Qt::CaseInsensitive) != 0) {
        for (const QString& r : registrados_)
            if (r.compare(novo, Qt::CaseInsensitive) == 0) {
                Servicos().MensagemDlg(QStringLiteral("Já existe outro banco de dados com o nome [") + novo +
                                           QStringLiteral("]"),
                                       mtError, mbOK | mbCancel);
                return;
            }
    }
    const QString arquivo = NomeComExtensaoDB(LArquivo->text());
    // The current file naturally exists, so the existence test applies only to a different one.
    // Both names pass through NomeComExtensaoDB first, so that a missing extension does not make
    // the same file look like another.
    if (arquivo.compare(NomeComExtensaoDB(arquivoAtual_), Qt::CaseInsensitive) != 0 &&
        ExisteArquivoDoBanco(estrutura_.DiretorioDeDados, arquivo)) {
        Servicos().MensagemDlg(QStringLiteral("Já existe outro banco de dados usando o arquivo [") + arquivo +
                                   QStringLiteral("]"),
                               mtError, mbOK);
        return;
    }
    done(mrOk);
}

QString TFormNovoNomeBD::NovoNome() const { return EditNovoNome->text(); }
// Applies the same extension rule as renomeia, so the caller receives exactly the file name that
// was checked.
QString TFormNovoNomeBD::ArquivoDeDados() const { return NomeComExtensaoDB(LArquivo->text()); }

QStringList TFormNovoNomeBD::Comentarios() const {
    const QString t = MemoComentarios->toPlainText();
    // Undoes the join made in Inicia: "a\nb" gives two comments, a and b. The empty case is
    // separate because splitting an empty text would give a list with one empty comment instead of
    // none.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// The three references are both input and output: they fill the form, and they change only after
// mrOk, so on false the caller still has its own values.
bool DialogoNovoNomeBancoDeDados(const TEstrutBancoDeDados& estrutura, QString& nome, QString& arquivoDeDados,
                                 QStringList& comentarios) {
    TFormNovoNomeBD f(estrutura, QApplication::activeWindow());
    f.Inicia(nome, arquivoDeDados, comentarios);
    if (ExecutaModal(f) != mrOk) return false;
    nome = f.NovoNome();
    arquivoDeDados = f.ArquivoDeDados();
    comentarios = f.Comentarios();
    return true;
}
