/*
 * Runs the installation of one package inside a modal dialog. The two functions at the end create
 * the window, set the package and its kind, run it through an execution function that can be
 * replaced, and turn the recorded result into true or false. The first show event queues Processa,
 * which downloads into the temporary folder, extracts into the program folder and deletes the
 * download. Callbacks of the download and of the package run meanwhile and share Resultado,
 * Concluido and the bar with it.
 */
#include "updates/ui/Qv_UpdateComponentesOrvan.h"

#include "base/ui/BaseJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "base/core/Servicos.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace {
tExecucaoDaJanelaDeComponentes::tExecuta ExecutaJanelaDeComponentes;
} // namespace

// Hands out a reference, not a copy: the guard from Substitui changes the very function that
// Executa reads.
tExecucaoDaJanelaDeComponentes::tExecuta& tExecucaoDaJanelaDeComponentes::substituta() {
    return ExecutaJanelaDeComponentes;
}

// The return value of the run is dropped; callers read Estado().Resultado afterwards.
void tExecucaoDaJanelaDeComponentes::Executa(TFUpdate& Janela) {
    if (ExecutaJanelaDeComponentes)
        ExecutaJanelaDeComponentes(Janela);
    else
        Janela.exec();
}

namespace {

// The package is downloaded under this fixed name, in the private temporary folder where nobody else can
// plant or swap it.
const QString NomeDoDownload = QStringLiteral("Download.OPA");
// Width of the full bar in pixels: 0.33 gives 165. The frame around it is 2 wider, one pixel of
// border on each side.
constexpr int LarguraDaBarra = 500;

} // namespace

TFUpdate::TFUpdate(QWidget* pai) : QDialog(pai), Download(std::make_unique<TObjDownload>()) {
    setWindowTitle(QStringLiteral("Verificação de integridade dos componentes do sistema"));
    FixaTamanhoCliente(this, 520, 125);
    LAguarde = new QLabel(QStringLiteral("Por favor, aguarde..."), this);
    LAguarde->setGeometry(30, 10, 470, 18);
    LVerificando = new QLabel(
        QStringLiteral("Estamos verificando os componentes do Orvan Vivo. Só vai levar uns momentos..."), this);
    LVerificando->setGeometry(30, 32, 480, 18);
    ImgStatus = new QLabel(QStringLiteral("\u25CF"), this);
    ImgStatus->setGeometry(12, 10, 14, 18);
    auto* moldura = new QFrame(this);
    moldura->setFrameShape(QFrame::Box);
    moldura->setGeometry(9, 62, LarguraDaBarra + 2, 16);
    BarraProgresso = new QFrame(moldura);
    BarraProgresso->setStyleSheet(QStringLiteral("background: rgb(0, 63, 230)"));
    BarraProgresso->setGeometry(1, 1, 0, 14);
    LPercentual = new QLabel(this);
    LPercentual->setGeometry(230, 82, 80, 18);
    LAtualizando = new QLabel(this);
    LAtualizando->setGeometry(10, 102, 500, 18);
    TimerPisca = new QTimer(this);
    TimerPisca->setInterval(400);
    connect(TimerPisca, &QTimer::timeout, this, [this] { ImgStatus->setVisible(!ImgStatus->isVisible()); });

    MostraProgresso(0);
    // Processa ignores what ExtraiPacote returns, so this callback is the way an extraction error
    // reaches Resultado; without it a failed package would count as installed.
    Pacote.OnErro = [this](int32_t e) { AoErro(e); };
    // Data arrives in many small reports: only a step that moves the bar waits, or a large package would spend
    // its time limit in waits.
    const auto passo = [this](double f, bool fim) {
        // The mark only grows, so a repeated or late report neither moves the bar back nor waits
        // again: at most four waits, at 0.04, 0.08, 0.12 and 0.16.
        if (f > ultimoPasso_) {
            ultimoPasso_ = f;
            MostraProgresso(f);
            Servicos().Pausa(500);
        }
        if (fim) Concluido = true;
    };
    Download->OnProcurandoRecurso = [passo](tObjetoInterface*, const QString&) { passo(0.04, false); };
    Download->OnConectando = [passo](tObjetoInterface*, const QString&) { passo(0.08, false); };
    Download->OnRecebendoDados = [passo](tObjetoInterface*, uint32_t, uint32_t, const QString&) { passo(0.12, false); };
    Download->OnFimDosDados = [passo](tObjetoInterface*, uint32_t, uint32_t, const QString&) { passo(0.16, true); };
}

TFUpdate::~TFUpdate() = default;

// Works in tenths of a percent: 0.3333 becomes 333, shown as "33,3%", with a bar of 166 pixels.
void TFUpdate::MostraProgresso(double Fracao) {
    const double f = qBound(0.0, Fracao, 1.0);
    BarraProgresso->setFixedWidth(int(LarguraDaBarra * f));
    const long decimos = qRound(f * 1000.0);
    LPercentual->setText(QString::number(decimos / 10) + QLatin1Char(',') + QString::number(decimos % 10) +
                         QLatin1Char('%'));
    // The work runs without returning to the event loop, so the new step is painted from here.
    QCoreApplication::processEvents();
}

void TFUpdate::AoErro(int32_t Erro) {
    Resultado = Erro;
    MostraProgresso(1);
    Servicos().Pausa(500);
    Concluido = true;
}

void TFUpdate::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window can be shown more than once; the download must start only the first time.
    if (ativado_) return;
    ativado_ = true;
    // Queued so that exec() is already in its loop: done() called within the show event itself
    // would come too early to end it.
    QTimer::singleShot(0, this, [this] {
        Processa();
        done(Resultado == 0 ? QDialog::Accepted : QDialog::Rejected);
    });
}

void TFUpdate::closeEvent(QCloseEvent* e) {
    // The download runs inside this window's event loop: the window stays until the work ends.
    if (!Concluido && Download) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TFUpdate::Processa() {
    TimerPisca->start();
    PastaDoPrograma = ::PastaDoPrograma();
    // The leading :: reaches the free function, which the member of the same name hides.
    PastaTemporaria = ::PastaTemporaria();
    QCoreApplication::processEvents();
    const QString arquivo = PastaTemporaria.isEmpty() ? QString() : PastaTemporaria + NomeDoDownload;
    // With no temporary folder the path is empty and the download is not even tried; both cases
    // end as -100.
    if (arquivo.isEmpty() || !BaixaPacoteVerificado(*Download, LeConfiguracaoDeAtualizacao(), NomeDoPacote, arquivo)) {
        Resultado = -100;
    } else if (Modo == 1) {
        MostraProgresso(0.33);
        Pacote.NomeDoModulo = PrefixoNormas;
        Pacote.OnProgresso = [this](const QStringList& nomes, int i, int) {
            // With 4 files the first gives 1/6 + 0.33, about 0.50, and the last about 0.997; the
            // call after the extraction fills the bar.
            MostraProgresso((i + 1) / (nomes.size() * 1.5) + 0.33);
            LAtualizando->setText(QStringLiteral("Atualizando [") + nomes.value(i) + QLatin1Char(']'));
            Servicos().Pausa(30);
        };
        Pacote.ExtraiPacote(arquivo, PastaDoPrograma);
        if (Resultado == 0) LAtualizando->setText(QStringLiteral("Atualização concluída"));
        MostraProgresso(1);
        Servicos().Pausa(500);
    } else {
        MostraProgresso(0.5);
        Pacote.NomeDoModulo = NomeDoPacote;
        Pacote.ExtraiPacote(arquivo, PastaDoPrograma);
        MostraProgresso(1);
        Servicos().Pausa(500);
    }
    // Done after success and failure alike, so that no package is left behind.
    if (!arquivo.isEmpty()) QFile::remove(arquivo);
    MostraProgresso(1);
    TimerPisca->stop();
    ImgStatus->hide();
    Concluido = true;
}

namespace {

// A new window for each package, so Resultado starts at 0 and no error carries over.
int32_t instala(const QString& nome, int modo) {
    TFUpdate janela;
    janela.DefinePacote(nome, modo);
    tExecucaoDaJanelaDeComponentes::Executa(janela);
    return janela.Estado().Resultado;
}

} // namespace

bool InstalaPacoteDeNormas(const QString& NomeDoPacote) { return instala(NomeDoPacote, 1) == 0; }

bool InstalaPacoteDeProgramas(const QString& NomeDoPacote) { return instala(NomeDoPacote, 2) == 0; }
