#include "maintenance/core/ServicosSemJanela.h"

#include "base/core/Bloqueio.h"
#include "base/core/Ligacoes.h"

int TServicosSemJanela::Mensagem(const tPedidoMensagem& Pedido) {
    Texto = Pedido.TextoSimples;
    return mrCancel;
}

TInicioSemJanela::TInicioSemJanela() {
    anteriores_ = InstalaServicos(&servicos_);
    RegistraLigacao(QStringLiteral("servicos"), [] { return ServicosInstalados(); });
    MarcaProgramaEmExecucao(true);
}

TInicioSemJanela::~TInicioSemJanela() {
    MarcaProgramaEmExecucao(false);
    InstalaServicos(anteriores_);
}

QString RecusaPorProgramasEmExecucao(const QString& Pasta, QStringList (*Listar)(const QString& Pasta)) {
    // The check asks through the services: its question, answered Cancel here, is the reason of the refusal.
    TServicosSemJanela servicos;
    TServicos* anteriores = InstalaServicos(&servicos);
    const bool livre = VerificaModulosEmExecucao([&] { return Listar(Pasta); });
    InstalaServicos(anteriores);
    return livre ? QString() : QString(servicos.Texto).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
