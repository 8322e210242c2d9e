#include "base/ui/ServicosJanelas.h"

#include "base/ui/BaseJanelas.h"

#include "base/ui/QV_Progressao.h"
#include "base/ui/QvImagens.h"
#include "base/ui/Qv_PedeSenha.h"
#include "base/ui/Qv_PedeValor.h"
#include "base/ui/Edits.h"
#include "base/ui/RTFDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <climits>

int TServicosJanelas::Mensagem(const tPedidoMensagem& Pedido) {
    if (Pedido.GlifosDoPrograma == gpNenhum && Pedido.FiguraDoPrograma.isEmpty()) return MostraMensagemEmJanela(Pedido);
    tPedidoMensagem p = Pedido;
    if (p.Glifos.isEmpty() && p.GlifosDoPrograma != gpNenhum)
        for (const QPixmap& g : p.GlifosDoPrograma == gpBotoes ? FImagens()->ImageButtons() : FImagens()->bmps())
            p.Glifos << g.toImage();
    if (p.Figura.isNull() && !p.FiguraDoPrograma.isEmpty()) {
        p.Figura = FImagens()->Imagem(p.FiguraDoPrograma).toImage();
        p.TipoIcone = -1;
        p.TemFigura = true;
    }
    return MostraMensagemEmJanela(p);
}

void TServicosJanelas::IniciaProgresso(const QString& Mensagem, qint64 Maximo, bool PermiteInterromper) {
    escala_ = Maximo > INT_MAX ? Maximo / INT_MAX + 1 : 1;
    ::IniciaProgresso(Mensagem, 0, int(Maximo / escala_), PermiteInterromper);
}

void TServicosJanelas::AtualizaProgresso(qint64 Posicao) { ::AtualizaProgresso(int(Posicao / escala_)); }
void TServicosJanelas::InformaProgresso(const QString& Texto) { ::InformaProgresso(Texto); }

void TServicosJanelas::MostraProgresso(bool Visivel) {
    if (TFProgressao* w = FProgressao()) w->setVisible(Visivel);
}

void TServicosJanelas::FinalizaProgresso() { ::FinalizaProgresso(); }

bool TServicosJanelas::ProgressoInterrompido() {
    TFProgressao* w = FProgressao();
    return w && w->Interrompido();
}

void TServicosJanelas::DefineProgressoInterrompido(bool Sim) {
    if (TFProgressao* w = FProgressao()) w->DefineInterrompido(Sim);
}

// The core may clear the busy cursor on every way out of a step, also where it never set it: only a cursor
// this object set is taken back, so the override stack never loses one that another window pushed.
void TServicosJanelas::CursorOcupado(bool Ocupado) {
    if (Ocupado == ocupado_) return;
    ocupado_ = Ocupado;
    if (Ocupado)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TServicosJanelas::ProcessaMensagens() { QCoreApplication::processEvents(); }

void TServicosJanelas::Bipe() { QApplication::beep(); }

void TServicosJanelas::Pausa(int Ms) {
    // A local event loop rather than a sleep: the window repaints and its stop button acts while it waits.
    if (Ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop laco;
    QTimer::singleShot(Ms, &laco, &QEventLoop::quit);
    laco.exec();
}

int TServicosJanelas::PedeSenha(const QString& Finalidade, const QString& Rotulo, QString& Senha, bool ComConfirmacao) {
    QString dada;
    const int r = ::PedeSenha(QIcon(FImagens()->IconeSenhaArquivos()), Finalidade, Rotulo, dada, ComConfirmacao);
    if (r == mrOk) Senha = dada;
    return r == mrOk ? mrOk : mrCancel;
}

int TServicosJanelas::PedeValorReal(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo,
                                    long double& Valor, int Casas) {
    TFPedeValor f;
    f.Monta(Legenda, Pergunta, Esquerda, Topo, QIcon(), true, Casas);
    f.DefineValorReal(Valor);
    if (::ExecutaModal(f) != mrOk) return mrCancel;
    Valor = f.ValorReal();
    return mrOk;
}

int TServicosJanelas::PedeValorInteiro(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo,
                                       int& Valor) {
    TFPedeValor f;
    f.Monta(Legenda, Pergunta, Esquerda, Topo, QIcon(), false, 0);
    f.DefineValorInteiro(Valor);
    if (::ExecutaModal(f) != mrOk) return mrCancel;
    Valor = f.ValorInteiro();
    return mrOk;
}

void TServicosJanelas::AbreEndereco(const QUrl& Endereco) { QDesktopServices::openUrl(Endereco); }

int TServicosJanelas::LarguraDaTela() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : TServicos::LarguraDaTela();
}

int TServicosJanelas::ExecutaModal(QDialog& Janela) {
    const TAtivacaoGuardada ativacao;
    return Janela.exec();
}

int ExecutaModal(QDialog& Janela) { return Servicos().ExecutaModal(Janela); }

int TGravadorJanelas::ExecutaModal(QDialog& Janela) {
    ++JanelasModais;
    if (Roteiros.isEmpty()) return mrCancel;
    const std::function<void(QDialog&)> roteiro = Roteiros.takeFirst();
    Janela.setResult(mrNone);
    Janela.show();
    roteiro(Janela);
    if (Janela.isVisible()) {
        Janela.hide();
        return mrNone;
    }
    return Janela.result();
}
