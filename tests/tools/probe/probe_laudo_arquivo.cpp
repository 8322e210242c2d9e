// probe laudo ENTRADA.Qv3 SAIDA.Qv3 [--modelo N]
//   Opens ENTRADA as the main window does, runs the search with the file's options, chooses model N of the
//   best list (default 1), writes a new report with the mode's default configuration and saves the sheet with
//   its reports to SAIDA: "modelo=" the model chosen, "laudo=" the report's name, "itens=" the kinds written
//   (comma-separated, in report order), "valor=" the estimate of the property under appraisal.
#include "Probe.h"
#include "ProbeRelatorio.h"

#include "base/core/GravadorMensagens.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"

#include <memory>

namespace {

// Reports a file brings are taken into report objects of the road's own kind.
struct ServicosDoLaudo : TGravadorMensagens {
    TLaudoDoArquivo* CriaLaudo(const QString&) override { return new TLaudoDeDocumento(); }
};

int laudo(const QStringList& args) {
    int modelo = 1;
    if (args.size() == 4 && args[2] == QLatin1String("--modelo")) {
        long double n = 0;
        if (!probe::leNumero(args[3], n) || n < 1 || n > 50 || n != static_cast<long double>(int(n))) {
            probe::saida("erro", QStringLiteral("modelo"));
            return 2;
        }
        modelo = int(n);
    } else if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: laudo ENTRADA.Qv3 SAIDA.Qv3 [--modelo N]"));
        return 2;
    }
    ServicosDoLaudo servicos;
    tEstadoDoOrvan estado;
    const probe::LigacaoDosItensDoRelatorio ligacao(estado.ConfiguracaoRelatorio);
    const tResultadoDaElaboracao r = ElaboraLaudoDoArquivo(args[0], args[1], modelo, estado);
    if (!r.Erro.isEmpty()) {
        QString t = servicos.Textos().join(QStringLiteral(" | "));
        probe::saida("erro",
                     r.Erro + (t.isEmpty() ? QString()
                                           : QStringLiteral(": ") + t.replace(QLatin1Char('\r'), QString())
                                                                        .replace(QLatin1Char('\n'), QLatin1Char(' '))));
        return 1;
    }
    probe::saida("modelo", QString::number(r.Modelo));
    probe::saida("laudo", r.Laudo);
    QStringList itens;
    for (int t : r.Itens) itens << QString::number(t);
    probe::saida("itens", itens.join(QLatin1Char(',')));
    probe::saida("valor", r.ValorValido ? QString::fromStdString(probe::numero(r.Valor)) : QStringLiteral("invalido"));
    return 0;
}

} // namespace

PROBE_COMANDO_GRAFICO("laudo", "ENTRADA.Qv3 SAIDA.Qv3 [--modelo N]", laudo);
