#include "base/ui/TFBDReset.h"

#include "base/core/QvBase.h"
#include "base/core/ReinicioDoPrograma.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Processos.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
QPointer<TFBDReset> telaDeExibicao;
// The name the users know the restarter by, whatever its file is called on this system.
const QString NomeDoReiniciadorNaMensagem = QStringLiteral("ReiniciarOrvanVizi.exe");
} // namespace

TFBDReset::TFBDReset(uint8_t Programa, QWidget* pai) : QDialog(pai), programa_(Programa) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    NomeDoPrograma = NomeDoProgramaDoModulo(Programa);
    setWindowTitle(QStringLiteral("Reiniciando ") + NomeDoPrograma);
    LabelMsg =
        new QLabel(QStringLiteral("Reiniciando [XXX]....").replace(QStringLiteral("[XXX]"), NomeDoPrograma), this);
    QFont f = LabelMsg->font();
    f.setPointSize(14);
    f.setBold(true);
    LabelMsg->setFont(f);
    LabelMsg->setGeometry(10, 34, 650, 60);
    LabelMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FixaTamanhoCliente(this, 670, 100);
}

void TFBDReset::PreparaReinicio(const QString& bancoDeDados, const QString& pastaDoReiniciador,
                                const QString& caminhoDoPrograma) {
    ModoReinicio = true;
    BancoDeDados = bancoDeDados;
    PastaDoReiniciador = pastaDoReiniciador;
    CaminhoDoPrograma = caminhoDoPrograma;
}

void TFBDReset::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ModoReinicio) reinicia();
}

void TFBDReset::mostraErro(const QString& texto) {
    erroMostrado_ = true;
    QFont f = LabelMsg->font();
    f.setPointSize(10);
    LabelMsg->setFont(f);
    LabelMsg->move(LabelMsg->x(), 6);
    LabelMsg->resize(LabelMsg->width(), 90);
    LabelMsg->setText(texto);
}

void TFBDReset::reinicia() {
    erroMostrado_ = false;
    QCoreApplication::processEvents();
    const QString pasta = PastaDoReiniciador.isEmpty() ? PastaDoPrograma() : PastaDoReiniciador;
    const QString programa = CaminhoDoPrograma.isEmpty() ? QCoreApplication::applicationFilePath() : CaminhoDoPrograma;
    const QString reiniciador =
        LocalizaArquivo(QFileInfo(pasta + QLatin1Char('/') + NomeDoReiniciador).absoluteFilePath());
    const QString inicio = QStringLiteral("Não é possível reiniciar o Orvan Vivo.");
    const QString fim = QStringLiteral("\r\n\r\nPressione qualquer tecla para fechar esta janela");
    if (!QFileInfo(reiniciador).isFile()) {
        mostraErro(inicio + QStringLiteral("\r\nNão foi encontrado o aplicativo [") + NomeDoReiniciadorNaMensagem +
                   QStringLiteral("]") + fim);
        return;
    }
    tInformacaoProcesso info;
    if (!ExecutaProgramaDesacoplado(QFileInfo(reiniciador).fileName(), QFileInfo(reiniciador).absolutePath(),
                                    ArgumentosDoReinicioDoBanco(programa, BancoDeDados, programa_), info)) {
        mostraErro(inicio + QStringLiteral("\r\nAplicativo [") + NomeDoReiniciadorNaMensagem +
                   QStringLiteral("] não pôde ser executado [0]") + fim);
        return;
    }
    // Ended from the event loop: the screen is still being shown here.
    setResult(mrCancel);
    QTimer::singleShot(0, this, [this] { done(mrCancel); });
}

void TFBDReset::keyPressEvent(QKeyEvent* e) {
    if (erroMostrado_) {
        done(mrOk);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFBDReset::reject() {
    // Esc is a key like any other once the error is shown; before that the screen is not the user's to close.
    if (erroMostrado_) done(mrOk);
}

bool ReiniciaPrograma(uint8_t Programa, const QString& bancoDeDados, const QString& pastaDoReiniciador,
                      const QString& caminhoDoPrograma) {
    TFBDReset tela(Programa, QApplication::activeWindow());
    tela.PreparaReinicio(bancoDeDados, pastaDoReiniciador, caminhoDoPrograma);
    return ExecutaModal(tela) == mrCancel;
}

void MostraTelaReinicio(uint8_t Programa) {
    if (!telaDeExibicao) telaDeExibicao = new TFBDReset(Programa, nullptr);
    telaDeExibicao->setWindowFlag(Qt::WindowStaysOnTopHint);
    telaDeExibicao->PreparaExibicao();
    telaDeExibicao->show();
    QCoreApplication::processEvents();
}

void FechaTelaReinicio() {
    if (!telaDeExibicao) return;
    telaDeExibicao->hide();
    telaDeExibicao->close();
    delete telaDeExibicao.data();
}

TFBDReset* TelaDeReinicio() { return telaDeExibicao.data(); }
