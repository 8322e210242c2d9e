#include "database_model/ui/ZqSlArq.h"

#include "base/core/Servicos.h"
#include "database_model/core/NomesDosBancos.h"
#include "platform/arquivos/Arquivos.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDlgSelArquivo::TDlgSelArquivo(const QString& diretorioDeDados, QWidget* pai)
    : QDialog(pai), diretorio_(diretorioDeDados) {
    setWindowTitle(QStringLiteral("Seleção de arquivo de dados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    LDiretorio = new QLabel(this);
    EditNome = new QLineEdit(QStringLiteral("*.db"), this);
    LAviso = new QLabel(QStringLiteral("(não devem ser usados nomes que já existam)"), this);
    LAlerta = new QLabel(QStringLiteral("Já existe arquivo com este nome"), this);
    LAlerta->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LAlerta->hide();
    ListaArquivos = new QListWidget(this);
    ListaArquivos->setFixedHeight(110);
    CaixaInformacao = new QGroupBox(this);
    auto* li = new QVBoxLayout(CaixaInformacao);
    LTituloInformacao = new QLabel(CaixaInformacao);
    MemoInformacao = new QPlainTextEdit(CaixaInformacao);
    MemoInformacao->setReadOnly(true);
    li->addWidget(LTituloInformacao);
    li->addWidget(MemoInformacao);
    raiz->addWidget(LDiretorio);
    raiz->addWidget(EditNome);
    raiz->addWidget(LAviso);
    raiz->addWidget(LAlerta);
    raiz->addWidget(ListaArquivos);
    raiz->addWidget(CaixaInformacao);
    ActConfirma = new QAction(QStringLiteral("Confirma nome do arquivo"), this);
    ActCancela = new QAction(QStringLiteral("Cancelar"), this);
    BtnConfirma = new QPushButton(ActConfirma->text(), this);
    BtnCancela = new QPushButton(ActCancela->text(), this);
    BtnConfirma->setDefault(true);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(BtnConfirma);
    lb->addWidget(BtnCancela);
    raiz->addLayout(lb);
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(BtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(ActConfirma, &QAction::triggered, this, [this] { confirma(); });
    connect(ActCancela, &QAction::triggered, this, &QDialog::reject);
    connect(ActConfirma, &QAction::changed, this, [this] { BtnConfirma->setEnabled(ActConfirma->isEnabled()); });
    connect(EditNome, &QLineEdit::textChanged, this, [this] { ConfereNome(); });
    setFixedWidth(520);
    CaixaInformacao->hide();
}

void TDlgSelArquivo::IniciaDialogo(const QString& nomeProposto, const QString& arquivoAtual) {
    atual_ = arquivoAtual;
    LDiretorio->setText(diretorio_.toLower().left(80));
    EditNome->setText(nomeProposto);
    ConfereNome();
}

QString TDlgSelArquivo::NomeComExtensaoDB(const QString& nome) { return ::NomeComExtensaoDB(nome); }

QString TDlgSelArquivo::NomeEscolhido(int tamanhoMaximo) const {
    return NomeComExtensaoDB(EditNome->text()).left(tamanhoMaximo);
}

bool TDlgSelArquivo::NomeDisponivel(const QString& nome) const {
    return NomeDeArquivoDisponivel(diretorio_, nome, atual_);
}

void TDlgSelArquivo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EditNome->setFocus();
    ListaArquivos->clear();
    ListaArquivos->addItems(QDir(diretorio_).entryList(QDir::Files, QDir::Name));
    ConfereNome();
}

void TDlgSelArquivo::mostraInformacao(const QString& titulo, const QStringList& linhas, const QString& cor,
                                      bool italico) {
    if (titulo.isEmpty()) {
        CaixaInformacao->hide();
        return;
    }
    LTituloInformacao->setText(titulo);
    LTituloInformacao->setStyleSheet(QStringLiteral("color: ") + cor + QStringLiteral(";"));
    MemoInformacao->setPlainText(linhas.join(QLatin1Char('\n')).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    MemoInformacao->setStyleSheet(
        italico ? QStringLiteral("color: grey; font-style: italic;")
                : (cor == QLatin1String("red") ? QStringLiteral("color: red;") : QStringLiteral("color: navy;")));
    MemoInformacao->setFixedHeight(static_cast<int>(MemoInformacao->document()->lineCount() + 1) * 16);
    MemoInformacao->setVisible(!linhas.isEmpty());
    CaixaInformacao->show();
}

void TDlgSelArquivo::ConfereNome() {
    const TAvaliacaoDoNome a = AvaliaNomeDeArquivo(diretorio_, EditNome->text(), atual_);
    static const char* const cores[] = {"blue", "navy", "red"};
    mostraInformacao(a.Titulo, a.Linhas, QLatin1String(cores[a.CorDoTitulo]), a.LinhasEmItalico);
    LAlerta->setVisible(a.Alerta);
    ActConfirma->setEnabled(a.PodeConfirmar);
    BtnConfirma->setEnabled(a.PodeConfirmar);
    adjustSize();
}

void TDlgSelArquivo::confirma() {
    if (!ActConfirma->isEnabled()) return;
    const QString nome = NomeComExtensaoDB(EditNome->text());
    EditNome->setText(nome);
    if (!(atual_.compare(nome, Qt::CaseInsensitive) == 0) && ExisteArquivoDoBanco(diretorio_, nome)) {
        Servicos().MensagemDlg(
            QStringLiteral("O arquivo : ") + nome.toUpper() +
                QStringLiteral(" já existe e pode estar sendo usado por outro banco de dados. \r\n\r\n") +
                QStringLiteral(
                    "Se desejar substituir os dados deste arquivo, primeiro exclua o banco de dados existente "
                    "antes de criar um novo.\r\n\r\n") +
                QStringLiteral("Por favor, escolha outro nome para o arquivo."),
            mtWarning, mbOK);
        return;
    }
    done(mrOk);
}
