// Text and CSV files imported into a sample sheet as the wizard does, printed as a read sheet is.
#include "Probe.h"
#include "ProbePlanilha.h"

#include "spreadsheet/core/ImportacaoTexto.h"
#include "spreadsheet/core/TGridOrvanDados.h"

namespace {

QString umaLinha(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified(); }

int importa(const QStringList& args) {
    if (args.isEmpty()) {
        probe::saida("erro",
                     QStringLiteral("uso: importa ARQUIVO [--csv] [--delimitador tab|pontoevirgula|espaco|barra] "
                                    "[--larguras 5,12,...] [--sem-cabecalho] [--saltar N] "
                                    "[--sem-linhas-em-branco]"));
        return 2;
    }
    tOpcoesImportacao o;
    bool csv = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool temValor = i + 1 < args.size();
        if (a == QLatin1String("--csv"))
            csv = true;
        else if (a == QLatin1String("--sem-cabecalho"))
            o.Cabecalho = false;
        else if (a == QLatin1String("--sem-linhas-em-branco"))
            o.ImportarLinhasEmBranco = false;
        else if (a == QLatin1String("--saltar") && temValor) {
            bool ok = false;
            o.LinhasAIgnorar = args[++i].toInt(&ok);
            o.IgnorarPrimeiras = true;
            if (!ok || o.LinhasAIgnorar < 0) {
                probe::saida("erro", QStringLiteral("número de linhas inválido: ") + args[i]);
                return 2;
            }
        } else if (a == QLatin1String("--delimitador") && temValor) {
            const QString d = args[++i];
            if (d == QLatin1String("tab"))
                o.Separador = QLatin1Char('\t');
            else if (d == QLatin1String("pontoevirgula"))
                o.Separador = QLatin1Char(';');
            else if (d == QLatin1String("espaco"))
                o.Separador = QLatin1Char(' ');
            else if (d == QLatin1String("barra"))
                o.Separador = QLatin1Char('|');
            else {
                probe::saida("erro", QStringLiteral("delimitador desconhecido: ") + d);
                return 2;
            }
        } else if (a == QLatin1String("--larguras") && temValor) {
            o.Delimitada = false;
            int inicio = 1;
            for (const QString& t : args[++i].split(QLatin1Char(','))) {
                bool ok = false;
                const int w = t.toInt(&ok);
                if (!ok || w < 1) {
                    probe::saida("erro", QStringLiteral("largura inválida: ") + t);
                    return 2;
                }
                inicio += w;
                o.InicioDasColunas.append(inicio);
            }
        } else {
            probe::saida("erro", QStringLiteral("opção desconhecida: ") + a);
            return 2;
        }
    }
    if (csv) {
        o.Delimitada = true;
        o.Separador = QLatin1Char(';');
    }
    TGridOrvanDados grade;
    const tRelatorioImportacao r = ImportaTexto(args[0], o, grade);
    if (r.Resultado == riFalhou) {
        if (!r.Mensagem.isEmpty()) probe::saida("erro", umaLinha(r.Mensagem));
        probe::saida("resultado", QString::number(r.Resultado));
        return 1;
    }
    probe::saida("formato", QString::number(csv ? 8 : 5));
    probe::ImprimeGrade(grade);
    if (r.ColunasDeixadas > 0) probe::saida("colunas.deixadas", QString::number(r.ColunasDeixadas));
    probe::saida("resultado", QString::number(r.Resultado));
    return 0;
}

} // namespace

PROBE_COMANDO("importa",
              "ARQUIVO [--csv] [--delimitador tab|pontoevirgula|espaco|barra] [--larguras 5,12,...] [--sem-cabecalho] "
              "[--saltar N] [--sem-linhas-em-branco]",
              importa);
