/*
 * Lists the backups found in a folder, shows the details of the selected one and restores it.
 * DialogoRestauraBackup chooses the starting folder, fills the list and runs the dialog modally.
 * entradas_ holds what was found, and each list item carries its index there, which ties the
 * selection to its backup. RestauraBackupSelecionado drives a TRestauradorDeBackup, shows its
 * progress and turns its outcome into the dialog's result. While it runs, restaurador_ lets the
 * cancel action reach it.
 */
#include "database_model/ui/ZQRestauraBackup.h"

#include "base/ui/ServicosJanelas.h"
#include "base/core/Conversoes.h"
#include "database_model/core/Lzhuf.h"
#include "database_model/ui/ZqSeletorDePasta.h"
#include "platform/texto/Regional.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>


namespace {
// The dialog's fixed heights without and with the information group.
constexpr int AlturaCurta = 290, AlturaCompleta = 380;
// The item data role under which each list item keeps its index in entradas_.
constexpr int IndiceDaEntrada = Qt::UserRole;
} // namespace

// Gives the backup's date and size as one text. Numbers are not padded with zeros, so a copy of 5
// March 2020 at 09:05:03.042 starts "5/mar/2020 às 9:5:3,42" if the regional short name is "mar".
// An invalid date gives "Desconhecida" alone, without the size.
QString TextoDaDataDoBackup(double data, qint64 tamanho) {
    const QDateTime m = DiasParaDataHora(data);
    if (!m.isValid()) return QStringLiteral("Desconhecida");
    const QStringList& meses = FormatoRegional().NomesMesesCurtos;
    const QDate d = m.date();
    const QTime t = m.time();
    // The regional names are used only when there are exactly twelve, so that month - 1 is a valid
    // index; otherwise the month's number is shown.
    const QString mes = meses.size() == 12 ? meses[d.month() - 1] : QString::number(d.month());
    return QStringLiteral("%1/%2/%3 às %4:%5:%6,%7      (")
               .arg(d.day())
               .arg(mes)
               .arg(d.year())
               .arg(t.hour())
               .arg(t.minute())
               .arg(t.second())
               .arg(t.msec()) +
           RealParaTexto(true, 0, static_cast<long double>(tamanho)) + QStringLiteral(" bytes)");
}

TDLGRestauraBackup::TDLGRestauraBackup(TCustomIniFile& registro, const QString& diretorioDeDados, QWidget* pai)
    : QDialog(pai), registro_(registro), diretorio_(diretorioDeDados) {
    setWindowTitle(QStringLiteral(" Restaurar dados da cópia de segurança"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* meio = new QHBoxLayout;
    auto* gd = new QGroupBox(QStringLiteral(" Diretório de segurança "), this);
    auto* ld = new QVBoxLayout(gd);
    SeletorDePasta = new TSeletorDePasta(gd);
    ld->addWidget(SeletorDePasta);
    meio->addWidget(gd);
    auto* gb = new QGroupBox(QStringLiteral(" Bancos de dados  "), this);
    auto* lb = new QVBoxLayout(gb);
    LBancosdeDados = new QListWidget(gb);
    BtnOrdemAlfabetica = new QPushButton(QStringLiteral("Ordem alfabética"), gb);
    lb->addWidget(LBancosdeDados);
    lb->addWidget(BtnOrdemAlfabetica);
    meio->addWidget(gb);
    raiz->addLayout(meio);

    GrupoInformacoes = new QGroupBox(QStringLiteral(" Informações "), this);
    auto* li = new QVBoxLayout(GrupoInformacoes);
    // Adds a caption with its value label and stores the label in the member passed by reference,
    // for mostraSelecionado to fill.
    auto linha = [&](const QString& rotulo, QLabel*& valor) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(rotulo, GrupoInformacoes));
        valor = new QLabel(GrupoInformacoes);
        h->addWidget(valor, 1);
        li->addLayout(h);
    };
    linha(QStringLiteral("Data da cópia:"), LabelData);
    linha(QStringLiteral("Arquivo principal:"), LabelArquivoPrincipal);
    linha(QStringLiteral("Arquivo backup:"), LabelArquivoBackup);
    linha(QStringLiteral("Diretório (pasta):"), LabelDiretorio);
    auto* h = new QHBoxLayout;
    LabelVersao = new QLabel(GrupoInformacoes);
    LabelCompactado = new QLabel(QStringLiteral("Dados compactados"), GrupoInformacoes);
    h->addWidget(LabelVersao);
    h->addWidget(LabelCompactado);
    li->addLayout(h);
    raiz->addWidget(GrupoInformacoes);

    auto* lp = new QHBoxLayout;
    LabelStatus = new QLabel(QStringLiteral("Restaurando Dados..."), this);
    Progresso = new QProgressBar(this);
    Progresso->setRange(0, 100);
    Progresso->setTextVisible(false);
    LabelPercentual = new QLabel(this);
    lp->addWidget(LabelStatus);
    lp->addWidget(Progresso);
    lp->addWidget(LabelPercentual);
    raiz->addLayout(lp);

    ActRestaurar = new QAction(QStringLiteral("Restaurar dados da cópia"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    BtnRestaurar = new QPushButton(ActRestaurar->text(), this);
    BtnCancelar = new QPushButton(ActCancelar->text(), this);
    BtnRestaurar->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnRestaurar);
    botoes->addWidget(BtnCancelar);
    raiz->addLayout(botoes);

    connect(BtnRestaurar, &QPushButton::clicked, ActRestaurar, &QAction::trigger);
    connect(BtnCancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);
    connect(ActRestaurar, &QAction::triggered, this, [this] {
        if (!Selecionado()) return;
        // An action given through DefineAcaoRestaurar takes the place of the built-in restore and
        // receives the dialog itself.
        if (AcaoRestaurar)
            AcaoRestaurar(*this);
        else
            RestauraBackupSelecionado();
    });
    connect(ActCancelar, &QAction::triggered, this, [this] {
        // restaurador_ points to a live object only during a restore; its flag is raised before
        // the dialog is rejected. The click can arrive then because the progress handlers process
        // events.
        if (restaurador_) restaurador_->CompactacaoInterrompida = true;
        reject();
    });
    // A click makes the item current before it selects it (and a list of one backup has it current already):
    // what is shown follows the selection itself.
    connect(LBancosdeDados, &QListWidget::itemSelectionChanged, this, [this] { mostraSelecionado(); });
    connect(BtnOrdemAlfabetica, &QPushButton::clicked, this, [this] {
        // Sorting moves the items, but each keeps its stored index, so the selection still finds
        // its backup. The button then hides until Lista fills the list again.
        LBancosdeDados->sortItems();
        BtnOrdemAlfabetica->hide();
    });
    connect(SeletorDePasta, &TSeletorDePasta::PastaMudou, this, [this] { Lista(); });
    mostraProgresso(false);
}

// Returns the selected backup, or null. Being current is not enough, since an item can be current
// without being selected. The pointer leads into entradas_ and is good only until Lista replaces
// that list.
const TObjectCabecalho* TDLGRestauraBackup::Selecionado() const {
    const auto* i = LBancosdeDados->currentItem();
    if (!i || !i->isSelected()) return nullptr;
    // The stored index is used and not the row: an item sorted from row 2 to row 0 still carries
    // 2.
    const int k = i->data(IndiceDaEntrada).toInt();
    return k >= 0 && k < entradas_.size() ? &entradas_[k] : nullptr;
}

void TDLGRestauraBackup::Lista() {
    ActRestaurar->setEnabled(false);
    // The items go before entradas_ is replaced, so none is left with an index into the wrong
    // list.
    LBancosdeDados->clear();
    entradas_ = ListaDeBackups(SeletorDePasta->Pasta());
    for (int k = 0; k < entradas_.size(); ++k) {
        auto* item = new QListWidgetItem(entradas_[k].Cabecalho.NomeBanco, LBancosdeDados);
        item->setData(IndiceDaEntrada, k);
    }
    // Called directly because a list with nothing selected emits no selection change; buttons,
    // details and height must still be reset for the new folder.
    mostraSelecionado();
    BtnOrdemAlfabetica->show();
}

// Makes the dialog follow the selection. With nothing selected it disables restoring, hides the
// details and shrinks, and the rest is skipped.
void TDLGRestauraBackup::mostraSelecionado() {
    const TObjectCabecalho* e = Selecionado();
    ActRestaurar->setEnabled(e != nullptr);
    BtnRestaurar->setEnabled(e != nullptr);
    GrupoInformacoes->setVisible(e != nullptr);
    setFixedHeight(e ? AlturaCompleta : AlturaCurta);
    if (!e) return;
    const TCabecalhoBackup& c = e->Cabecalho;
    GrupoInformacoes->setTitle(QStringLiteral(" Informações de [") + c.NomeBanco + QStringLiteral("]"));
    switch (c.Tipo) {
    case TipoDeBackup::Atual:
        LabelVersao->setText(QStringLiteral("Versão Orvan Vivo (V") + QString::number(c.Versao) + QLatin1Char(')'));
        LabelVersao->setStyleSheet(QStringLiteral("color: blue;"));
        break;
    case TipoDeBackup::QLMI:
        LabelVersao->setText(QStringLiteral("Versão 3"));
        LabelVersao->setStyleSheet({});
        break;
    default:
        LabelVersao->setText(QStringLiteral("Versão 32"));
        LabelVersao->setStyleSheet({});
        break;
    }
    LabelArquivoPrincipal->setText(c.ArquivoDados);
    LabelDiretorio->setText(c.Diretorio);
    LabelArquivoBackup->setText(QFileInfo(e->Arquivo).fileName());
    // The date comes from the backup's header, while the size is read from the file on disk.
    LabelData->setText(TextoDaDataDoBackup(c.Data, QFileInfo(e->Arquivo).size()));
    LabelCompactado->setVisible(c.Compactado);
}

void TDLGRestauraBackup::mostraProgresso(bool visivel) {
    LabelStatus->setVisible(visivel);
    Progresso->setVisible(visivel);
    LabelPercentual->setVisible(visivel);
}

// Restores the selected backup within this call, keeping the dialog alive by processing events
// from the progress handlers. The outcome decides whether the dialog closes and with which code.
void TDLGRestauraBackup::RestauraBackupSelecionado() {
    const TObjectCabecalho* e = Selecionado();
    if (!e) return;
    // A copy is taken because events are processed during the restore: a change of folder would
    // run Lista and leave the pointer dangling.
    const TObjectCabecalho entrada = *e;
    BtnRestaurar->hide();
    mostraProgresso(true);
    TRestauradorDeBackup r(registro_, diretorio_);
    restaurador_ = &r;
    // Clears restaurador_ on every way out, exceptions included. It is declared after r and so
    // destroyed before it, which means the cancel action never finds a pointer to a destroyed
    // object.
    struct Vigencia {
        TRestauradorDeBackup*& p;
        ~Vigencia() { p = nullptr; }
    } vigencia{restaurador_};
    r.LiberaBanco = LiberaBanco;
    r.Status = [this](const QString& t) {
        LabelStatus->setText(t);
        // Lets the new text be painted and a click on cancel be handled while the restore occupies
        // this thread.
        QCoreApplication::processEvents();
    };
    r.Progresso = [this](int p) {
        Progresso->setValue(p);
        LabelPercentual->setText(QString::number(p) + QStringLiteral(" %"));
        QCoreApplication::processEvents();
    };
    const ResultadoRestauracao resultado = r.RestauraBackupSelecionado(entrada);
    // Copied out before any return, because r ends with this method.
    nomeRestaurado_ = r.NomeRestaurado;
    arquivoRestaurado_ = r.ArquivoRestaurado;
    switch (resultado) {
    case ResultadoRestauracao::Restaurado: done(QDialog::Accepted); return;
    case ResultadoRestauracao::FalhouSemSeparar:
        // The failure stays in the status line; only cancelling is left.
        return;
    // The dialog stays open with the button back, so the user can try again or choose another
    // backup.
    case ResultadoRestauracao::Recusado:
        mostraProgresso(false);
        BtnRestaurar->show();
        return;
    case ResultadoRestauracao::NaoSeparado:
        mostraProgresso(false);
        BtnRestaurar->show();
        // This code and the 6 and 7 below tell the outcomes apart for whoever runs the dialog;
        // DialogoRestauraBackup treats them all as not restored.
        done(3); // abort
        return;
    case ResultadoRestauracao::Desfeito:
        mostraProgresso(false);
        BtnRestaurar->show();
        done(6); // yes
        return;
    case ResultadoRestauracao::DesfazerFalhou:
        mostraProgresso(false);
        BtnRestaurar->show();
        done(7); // no
        return;
    }
}

// Returns the folder of the backup after a successful restore and an empty text otherwise.
QString DialogoRestauraBackup(TCustomIniFile& registro, const QString& diretorioDeDados, const QString& pastaInicial,
                              const std::function<void(TDLGRestauraBackup&)>& acao) {
    TDLGRestauraBackup d(registro, diretorioDeDados);
    d.DefineAcaoRestaurar(acao);
    // An initial folder that is empty or does not exist gives way to the data folder.
    d.DefinePasta(QFileInfo(pastaInicial).isDir() ? pastaInicial : diretorioDeDados);
    // Fills the list before the dialog appears, without depending on PastaMudou being emitted for
    // the starting folder.
    d.Lista();
    const int r = ExecutaModal(d);
    // The restore itself registered the database when it succeeded.
    return r == QDialog::Accepted ? d.Pasta() : QString();
}

void TDLGRestauraBackup::DefinePasta(const QString& Caminho) { SeletorDePasta->DefinePasta(Caminho); }

QString TDLGRestauraBackup::Pasta() const { return SeletorDePasta->Pasta(); }
