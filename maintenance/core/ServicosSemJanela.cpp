#include "maintenance/core/ServicosSemJanela.h"

#include "base/core/Bloqueio.h"
#include "base/core/Ligacoes.h"

int TServicosSemJanela::Mensagem(const tPedidoMensagem& Pedido) {
    Texto = Pedido.TextoSimples;
    return mrCancel;
}

TInicioSemJanela::TInicioSemJanela() : servicosInstalados_(InstalaServicos(&servicos_)) {
    MarcaProgramaEmExecucao(true);
}

TInicioSemJanela::~TInicioSemJanela() { MarcaProgramaEmExecucao(false); }

QString RecusaPorProgramasEmExecucao(const QString& Pasta, QStringList (*Listar)(const QString& Pasta)) {
    // Nobody can close them and press [OK] here: the message says to run the command again instead.
    QStringList programas;
    try {
        programas = ModulosDaSuite(Listar(Pasta));
    } catch (...) {
        // As the check with a window: programs that cannot be listed hold nothing up.
    }
    if (programas.isEmpty()) return {};
    return MensagemModulosEmExecucao(programas, false).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
