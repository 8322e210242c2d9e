/*
 * Runs the backup of one registered database from a modal dialog. The list selection decides which
 * commands are available, and the save command locks the choices before handing over to the
 * caller's action or to ExecutaBackup. The writer object reports through callbacks that redraw the
 * message and the bar and then process pending events, which is how a click on cancel gets through
 * during the copy. resultado_ carries the outcome to gravar, which turns it into accept or reject,
 * and DialogoGravaBackup turns that into a folder or an empty string.
 */
#include "database_model/ui/ZqBakup.h"

#include "base/ui/ServicosJanelas.h"
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/Lzhuf.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/ui/ZqSeletorDePasta.h"
#include "database_model/ui/Zq_info.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>


TDlgGravaBackupDados::TDlgGravaBackupDados(TEstrutBancoDeDados& estrutura, QWidget* pai)
    : QDialog(pai), estrutura_(estrutura) {
    setWindowTitle(QStringLiteral("Gravar cópia de segurança"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    Lmensagem = new QLabel(this);
    Labelbackup = new QLabel(QStringLiteral("Diretório de backup :"), this);
    LabelArquivoBackup = new QLabel(this);
    LabelArquivoBackup->hide();
    raiz->addWidget(Lmensagem);
    raiz->addWidget(Labelbackup);
    raiz->addWidget(LabelArquivoBackup);

    auto* meio = new QHBoxLayout;
    GrupoDiretorio = new QGroupBox(QStringLiteral(" Diretório de segurança "), this);
    auto* ld = new QVBoxLayout(GrupoDiretorio);
    SeletorDePasta = new TSeletorDePasta(GrupoDiretorio);
    ld->addWidget(SeletorDePasta);
    meio->addWidget(GrupoDiretorio);

    GrupoBancos = new QGroupBox(QStringLiteral(" Bancos de dados  "), this);
    auto* lb = new QVBoxLayout(GrupoBancos);
    LBancosdeDados = new QListWidget(GrupoBancos);
    BtnOrdemAlfabetica = new QPushButton(QStringLiteral("Ordem alfabética"), GrupoBancos);
    CkCompactar = new QCheckBox(QStringLiteral("Compactar dados"), GrupoBancos);
    MolduraProgresso = new QFrame(GrupoBancos);
    MolduraProgresso->setFrameShape(QFrame::Box);
    MolduraProgresso->setFixedSize(154, 16);
    BarraProgresso = new QFrame(MolduraProgresso);
    BarraProgresso->setStyleSheet(QStringLiteral("background-color: navy;"));
    // The bar starts with no width inside a 2-pixel margin: the 154-pixel frame leaves 150 pixels,
    // which is 100 percent at the 1.5 pixels used by DefinePercentual.
    BarraProgresso->setGeometry(2, 2, 0, 12);
    LabelPercentual = new QLabel(GrupoBancos);
    auto* lp = new QHBoxLayout;
    lp->addWidget(MolduraProgresso);
    lp->addWidget(LabelPercentual);
    lb->addWidget(LBancosdeDados);
    lb->addWidget(BtnOrdemAlfabetica);
    lb->addWidget(CkCompactar);
    lb->addLayout(lp);
    meio->addWidget(GrupoBancos);
    raiz->addLayout(meio);

    ActGravarBackup = new QAction(QStringLiteral("Gravar arquivo de backup"), this);
    ActCancelaBackup = new QAction(QStringLiteral("Cancela backup"), this);
    ActInformacoes = new QAction(QStringLiteral("Informações deste banco de dados"), this);
    BtnGravar = new QPushButton(ActGravarBackup->text(), this);
    BtnCancelar = new QPushButton(ActCancelaBackup->text(), this);
    BtnInformacoes = new QPushButton(ActInformacoes->text(), this);
    BtnGravar->setDefault(true);
    auto* botoes = new QHBoxLayout;
    // Shown only while a database is chosen; its place is kept, so the other buttons never move under the mouse.
    QSizePolicy lugar = BtnInformacoes->sizePolicy();
    lugar.setRetainSizeWhenHidden(true);
    BtnInformacoes->setSizePolicy(lugar);
    botoes->addWidget(BtnInformacoes);
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnCancelar);
    raiz->addLayout(botoes);

    // The buttons only trigger their actions. Text is copied once and the enabled and visible
    // states are not linked, so code that changes a command's state has to change both the action
    // and its button.
    connect(BtnGravar, &QPushButton::clicked, ActGravarBackup, &QAction::trigger);
    connect(BtnCancelar, &QPushButton::clicked, ActCancelaBackup, &QAction::trigger);
    connect(ActGravarBackup, &QAction::triggered, this, [this] { gravar(); });
    connect(ActCancelaBackup, &QAction::triggered, this, [this] { cancelar(); });
    connect(BtnInformacoes, &QPushButton::clicked, ActInformacoes, &QAction::trigger);
    connect(ActInformacoes, &QAction::triggered, this, [this] { informacoes(); });
    // A click makes the item current before it selects it: the commands follow the selection itself.
    connect(LBancosdeDados, &QListWidget::itemSelectionChanged, this, [this] { atualizaComandos(); });
    // The dialog has no way back from sorting, so the button goes away until PreencheLista reloads
    // the list in the structure's own order.
    connect(BtnOrdemAlfabetica, &QPushButton::clicked, this, [this] {
        LBancosdeDados->sortItems();
        BtnOrdemAlfabetica->hide();
    });
    connect(SeletorDePasta, &TSeletorDePasta::PastaMudou, this,
            [this](const QString& p) { Labelbackup->setText(QStringLiteral("Diretório de backup : ") + p); });

    Lmensagem->setText(QStringLiteral("Selecione o banco de dados e o diretório para \"backup\""));
    CkCompactar->setChecked(false);
    MolduraProgresso->hide();
    LabelPercentual->hide();
    // Comes last because it ends in atualizaComandos, which touches the actions and buttons
    // created above.
    PreencheLista();
}

// Defined here, where TGravadorDeBackup is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TDlgGravaBackupDados::~TDlgGravaBackupDados() = default;

void TDlgGravaBackupDados::PreencheLista() {
    LBancosdeDados->clear();
    LBancosdeDados->addItems(estrutura_.ListaBancosDeDados());
    BtnOrdemAlfabetica->show();
    // Called directly because filling a list that had no selection sends no selection change, and
    // the commands would stay enabled as they were built.
    atualizaComandos();
}

// An item can be current and yet not selected, so both are checked. Empty means that no database
// is chosen.
QString TDlgGravaBackupDados::BancoSelecionado() const {
    const auto* i = LBancosdeDados->currentItem();
    return i && i->isSelected() ? i->text() : QString();
}

void TDlgGravaBackupDados::atualizaComandos() {
    const bool escolhido = !BancoSelecionado().isEmpty();
    ActGravarBackup->setEnabled(escolhido);
    BtnGravar->setEnabled(escolhido);
    ActInformacoes->setVisible(escolhido);
    BtnInformacoes->setVisible(escolhido);
}

void TDlgGravaBackupDados::informacoes() {
    const QString nome = BancoSelecionado();
    if (!nome.isEmpty()) MostraInformacoesDoBancoDeDados(estrutura_, nome);
}

void TDlgGravaBackupDados::DefinePercentual(int percentual) {
    // percentual_ starts at -1, so the first call with 0 still draws the label.
    if (percentual == percentual_) return;
    percentual_ = percentual;
    // 1.5 pixels per percent; redrawn only when the width changes.
    const int largura = static_cast<int>(percentual * 1.5);
    // The cast drops the half pixel: 33 percent gives 49.5 and so 49 pixels, 34 percent gives 51.
    if (BarraProgresso->width() != largura) BarraProgresso->resize(largura, BarraProgresso->height());
    LabelPercentual->setText(QString::number(percentual) + QStringLiteral(" %"));
    // Lets the window repaint and a click on cancel be handled while the copy is still on the
    // stack.
    QCoreApplication::processEvents();
}

void TDlgGravaBackupDados::gravar() {
    if (BancoSelecionado().isEmpty()) return;
    // Hiding the box takes it out of reach but keeps its checked state, which ExecutaBackup reads
    // later.
    CkCompactar->hide();
    MolduraProgresso->show();
    LabelPercentual->show();
    DefinePercentual(0);
    GrupoDiretorio->setEnabled(false);
    // The list's own sorting goes with it: the database being copied stays as chosen.
    LBancosdeDados->setEnabled(false);
    BtnOrdemAlfabetica->setEnabled(false);
    // Events are processed during the copy, so a button left in view could start a second run
    // inside the first.
    BtnGravar->hide();
    ActInformacoes->setEnabled(false);
    BtnInformacoes->setEnabled(false);
    // An action that never calls ExecutaBackup leaves resultado_ without rbConcluido, and the
    // dialog then ends in reject.
    if (AcaoBackup)
        AcaoBackup(*this);
    else
        ExecutaBackup();
    if (resultado_ == rbConcluido)
        accept();
    else
        reject();
}

int TDlgGravaBackupDados::ExecutaBackup() {
    const QString nome = BancoSelecionado();
    // Each run gets a new writer. It is a member, not a local, so that cancelar can reach it
    // during the run.
    gravador_ = std::make_unique<TGravadorDeBackup>(estrutura_);
    gravador_->Mensagem = [this](const QString& t) {
        Lmensagem->setText(t);
        QCoreApplication::processEvents();
    };
    gravador_->Progresso = [this](int p) { DefinePercentual(p); };
    setWindowTitle(QStringLiteral("Gravar cópia de segurança de [") + nome + QLatin1Char(']'));
    // The name is known once the header is read; it is shown when the first file is copied.
    auto mensagem = gravador_->Mensagem;
    // The wrapper holds its own copy of the first callback; calling gravador_->Mensagem from here
    // instead would call the wrapper itself without end. The isHidden test makes the file name be
    // set just once.
    gravador_->Mensagem = [this, mensagem](const QString& t) {
        if (LabelArquivoBackup->isHidden() && !gravador_->ArquivoDeBackup().isEmpty()) {
            LabelArquivoBackup->setText(QFileInfo(gravador_->ArquivoDeBackup()).fileName());
            LabelArquivoBackup->show();
        }
        mensagem(t);
    };
    resultado_ = gravador_->ExecutaBackup(nome, SeletorDePasta->Pasta(), CkCompactar->isChecked());
    return resultado_;
}

void TDlgGravaBackupDados::cancelar() {
    const int r = MensagemDoBanco(QStringLiteral("\r\n      Cancelar a cópia de segurança (backup) ?             \r\n"),
                                  mtConfirmation, mbYes | mbNo | mbCancel);
    if (r != mrYes) return;
    // There is a writer only once ExecutaBackup has started; before that, cancelling just closes
    // the dialog.
    if (gravador_) {
        gravador_->Cancelado = true;
        gravador_->CompactacaoInterrompida = true;
    }
    // With no run under way this value stands; during a run, ExecutaBackup stores the writer's own
    // result when it returns.
    resultado_ = rbInterrompido;
    reject();
}

QString DialogoGravaBackup(TEstrutBancoDeDados& estrutura, const QString& pastaInicial,
                           const std::function<void(TDlgGravaBackupDados&)>& acao) {
    TDlgGravaBackupDados d(estrutura);
    d.DefineAcaoBackup(acao);
    // Goes through the picker, which makes the path absolute and ends it with a slash; an empty
    // start folder becomes the current directory.
    d.DefinePasta(pastaInicial);
    const int r = ExecutaModal(d);
    return r == QDialog::Accepted ? d.Pasta() : QString();
}

void TDlgGravaBackupDados::DefinePasta(const QString& Caminho) { SeletorDePasta->DefinePasta(Caminho); }

QString TDlgGravaBackupDados::Pasta() const { return SeletorDePasta->Pasta(); }
