// probe relatorio-modelos PASTA
//   The header, footer and technical-summary templates read from PASTA as the report configuration reads
//   them at start: "resumo=", "cabecalho=", "rodape=" say where each came from ("arquivo" its ".ztx" file,
//   "recurso" the program's default, "padrao" the built-in text), then "arquivos=" the files PASTA holds
//   afterwards, separated by "|", in name order, and one "aviso=" per message the reading gave (a template that
//   could not be read, kept aside before the default took its name).
// probe relatorio-ordem CONFIG.cnf MODO
//   The report items of mode MODO (I or D) in the order the item grid takes them from the main configuration
//   file CONFIG.cnf: one "linha=" per row with its kind number, include flag and number in the report.
#include "Probe.h"

#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "tests/tools/ContextoDosItensDeTeste.h"

#include <QDir>

namespace {

int modelos(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", QStringLiteral("uso: relatorio-modelos PASTA"));
        return 2;
    }
    tEstadoDoRelatorio estado;
    TFormConfiguraRelatorioDados dados(estado, 0);
    dados.PastaDosModelos = QDir(args[0]).absolutePath() + QLatin1Char('/');
    TConfiguracaoRelatorio cfg;
    QStringList origens;
    const TGravadorMensagens mensagens;
    dados.CarregaModelosDeTexto(cfg, &origens);
    const char* nomes[] = {"resumo", "cabecalho", "rodape"};
    for (int i = 0; i < origens.size() && i < 3; ++i) probe::saida(nomes[i], origens[i]);
    probe::saida("arquivos", QDir(args[0]).entryList(QDir::Files, QDir::Name).join(QLatin1Char('|')));
    for (QString t : mensagens.Textos())
        probe::saida("aviso", t.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return 0;
}

int ordem(const QStringList& args) {
    if (args.size() != 2 || (args[1] != QLatin1String("I") && args[1] != QLatin1String("D"))) {
        probe::saida("erro", QStringLiteral("uso: relatorio-ordem CONFIG.cnf I|D"));
        return 2;
    }
    TMemIniFile ini(args[0]);
    TCustomIniFile* iniAntes = IniPrincipal;
    IniPrincipal = &ini;
    {
        tEstadoDoOrvan estado;
        tContextoDosItensDeTeste programa(estado);
        tContextoDosItens& itens = programa.Itens;
        TFormConfiguraRelatorioDados dados(estado, 0);
        dados.CriaItens([&itens](int tipo) { return CriaItem(tipo, itens); });
        dados.MontaGridItens(args[1] == QLatin1String("D") ? 1 : 0, false, false);
        for (const tLinhaGradeItens& L : dados.Linhas)
            probe::saida("linha", QString::number(L.Item->Tipo) + QLatin1Char(' ') + L.Celulas[ColIncluir] +
                                      QLatin1Char(' ') + L.Celulas[ColItem]);
    }
    IniPrincipal = iniAntes;
    return 0;
}

} // namespace

PROBE_COMANDO("relatorio-modelos", "PASTA", modelos);
PROBE_COMANDO("relatorio-ordem", "CONFIG.cnf I|D", ordem);
