/*
 * Runs a project save as a series of questions followed by a write that can be retried. Grava lets
 * the caller settle the cells, counts the large reports, asks about them when
 * TextoDosLaudosGrandes gives a text, and then hands GravaComBackup the callbacks that write
 * through Disco and ask for another try. Both cancel points set gravacaoCancelada_, which is
 * cleared at the start of each save. The other functions compare or build file names and word the
 * question.
 */
#include "statistics_app/core/ArquivoDoProjeto.h"

#include "statistics_app/core/GravacaoComBackup.h"

#include <QFileInfo>

namespace {
// Over this many pages a report makes the save and the later reading slow enough to ask first.
constexpr int PaginasDeUmLaudoGrande = 100;
} // namespace

tResultadoDaGravacao TArquivoDoProjeto::Grava(IArquivoDoProjeto& Disco, const tPedidoDeGravacao& Pedido) {
    gravacaoCancelada_ = false;
    if (Pedido.ConfirmaCelulasSemOpcao && !Pedido.ConfirmaCelulasSemOpcao()) {
        gravacaoCancelada_ = true;
        return tResultadoDaGravacao::Cancelado;
    }
    const int n = int(Pedido.Laudos.size());
    int k = 0;
    // Pages are asked for by tab number, so Pedido.Laudos needs one entry for every report tab. A
    // report of exactly 100 pages is not counted.
    for (int aba = 1; aba <= n; ++aba)
        if (Disco.Paginas(aba) > PaginasDeUmLaudoGrande) ++k;
    const QString pergunta = TextoDosLaudosGrandes(n, k);
    const tLaudosNaGravacao escolha =
        pergunta.isEmpty() ? tLaudosNaGravacao::Todos : Pedido.PerguntaLaudos(pergunta, n, k);
    if (escolha == tLaudosNaGravacao::Cancelar) {
        gravacaoCancelada_ = true;
        return tResultadoDaGravacao::Cancelado;
    }
    const TListaDeLaudos laudos = escolha == tLaudosNaGravacao::Todos ? Pedido.Laudos : TListaDeLaudos();

    QString motivo;
    tGravacaoComBackup g;
    g.FazerBackup = Pedido.FazerBackup;
    g.CopiaDeRecuperacao = Pedido.CopiaDeRecuperacao;
    // Escreve leaves the system's reason in motivo, where TentarNovamente reads it. Both callbacks
    // refer to locals of this call and must not outlive it.
    g.Escreve = [&](const QString& Arquivo) { return Disco.Escreve(Arquivo, laudos, Pedido.LaudoAtivo, motivo); };
    g.TentarNovamente = [&](tFalhaDaGravacao Falha, const QString& m) {
        // A failed move is explained by the reason passed in m, any other failure by the one the
        // write left in motivo.
        return Pedido.TentarNovamente(Falha == tFalhaDaGravacao::Mover ? TextoDaFalhaAoMover(Pedido.Nome, m)
                                                                       : TextoDaFalhaAoEscrever(Pedido.Nome, motivo));
    };
    return GravaComBackup(NomesDaGravacao(Pedido.Nome, Pedido.Temporario), g) ? tResultadoDaGravacao::Gravado
                                                                              : tResultadoDaGravacao::Falhou;
}

bool TArquivoDoProjeto::ArquivoIncompleto(const QString& Nome) const {
    // Comparing file infos instead of texts lets two spellings of the same path match.
    return !arquivoIncompleto_.isEmpty() && QFileInfo(Nome) == QFileInfo(arquivoIncompleto_);
}

QString ComOutraExtensao(const QString& Nome, const QString& Extensao) {
    const QFileInfo f(Nome);
    // The folder is cut from the text as given. Only the last extension goes: "dados/a.b.x" with
    // ".y" gives "dados/a.b.y".
    const QString pasta = Nome.left(Nome.size() - f.fileName().size());
    return pasta + f.completeBaseName() + Extensao;
}

QString TextoDosLaudosGrandes(int N, int K) {
    const QString demora =
        QStringLiteral("Isso pode fazer com que a gravação deste arquivo e sua posterior leitura sejam demorados.\r\n");
    if (K == 0 && N <= 3) return QString();
    if (K == 0)
        return QStringLiteral("\r\nHá ") + QString::number(N) +
               QStringLiteral(" laudos anexados a esta planilha de dados e isso pode fazer com que a gravação deste "
                              "arquivo e sua posterior leitura sejam demorados.\r\n\r\nDeseja gravar os laudos "
                              "juntos com a planilha mesmo assim?");
    // From here on K is at least 1. Five reports with two large ones are worded here; one to three
    // reports fall through to the text that mentions only the large ones.
    if (N > 3)
        return QStringLiteral("\r\nHá ") + QString::number(N) +
               QStringLiteral(" laudos anexados a esta planilha de dados") +
               (K == 1 ? QStringLiteral(" e um deles é muito grande")
                       : QStringLiteral(", dos quais ") + QString::number(K) + QStringLiteral(" são muito grandes")) +
               QStringLiteral(" (mais de 100 páginas).\r\n") + demora + QStringLiteral("\r\nDeseja gravar ") +
               (N == 1 ? QStringLiteral("o laudo") : QStringLiteral("os laudos")) +
               QStringLiteral(" junto com a planilha mesmo assim?");
    return QStringLiteral("\r\nHá ") +
           (K == 1 ? QStringLiteral("um laudo muito grande")
                   : QString::number(K) + QStringLiteral(" laudos muito grandes")) +
           QStringLiteral(" (mais de 100 páginas) anexado") + (K == 1 ? QString() : QStringLiteral("s")) +
           QStringLiteral(" a esta planilha.\r\n") + demora + QStringLiteral("\r\nDeseja gravar ") +
           (N == 1 ? QStringLiteral("o laudo junto") : QStringLiteral("os laudos juntos")) +
           QStringLiteral(" com a planilha mesmo assim?");
}
