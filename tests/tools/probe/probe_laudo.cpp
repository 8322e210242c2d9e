// probe equacoes ARQUIVO.csv --dependente NOME [--codigos NOME=COD,...] [--avaliando NOME=VALOR,...]
//   The model of the given transformations (code 1 where none is given) fitted on the sample, and its texts as
//   the equation writers put them into a report, as plain text: "variavel=" the homogenised value of the used
//   columns, "F1=".."F7=" the linear form with that option on (F7: the system's own layout of the model),
//   "G1=".."G6=" the multiplicative form with that option and the right-hand side, when the dependent
//   variable is in the logarithm form. A raised run of text is shown as "^(" run ")". "--estimativa" adds its
//   constant to b0 in both forms: 0 for the median (the default), s²/2 for the mean, -s² for the mode.
// probe relatorio-vazio SAIDA.rtf
//   A report of the header, the footer, the user information and the technical summary written by the
//   report writer into SAIDA.rtf.
#include "AmostraCsv.h"
#include "Probe.h"

#include "base/core/Conversoes.h"
#include "base/core/Embaralhador.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "regression/core/QVSistema.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/QVGeraLaudo.h"
#include "report_items/core/EquacoesLaudo.h"
#include "report_items/core/ItensInformacao.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "report_items/core/ContextoDosItens.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

int erro(const char* texto) {
    probe::saida("erro", std::string(texto));
    return 2;
}

// The options after the file, each with its value; an option not in the list, or one without its value, is an
// error, so that a misspelt option cannot pass for the default.
bool opcoes(const QStringList& args, const QStringList& conhecidas, QMap<QString, QString>& op) {
    for (int i = 1; i < args.size(); i += 2) {
        if (!conhecidas.contains(args[i]) || i + 1 >= args.size()) {
            probe::saida("erro", QStringLiteral("opção desconhecida ou sem valor: ") + args[i]);
            return false;
        }
        op[args[i]] = args[i + 1];
    }
    return true;
}

// The content an item wrote, as one line of plain text; a raised run is shown as "^(" run ")".
QString textoDoConteudo(const DocumentoRico& doc, const QString& codigo) {
    const QTextCursor sel = doc.selecionaMarcador(codigo + SufixoConteudo);
    QString t;
    for (QTextBlock b = doc.corpo()->findBlock(sel.selectionStart()); b.isValid() && b.position() < sel.selectionEnd();
         b = b.next()) {
        if (!t.isEmpty()) t += QLatin1Char(' ');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int a = std::max(sel.selectionStart(), f.position());
            const int z = std::min(sel.selectionEnd(), f.position() + f.length());
            if (a >= z) continue;
            const QString parte = f.text().mid(a - f.position(), z - a);
            t += f.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript
                     ? QStringLiteral("^(") + parte + QLatin1Char(')')
                     : parte;
        }
    }
    return t.trimmed();
}

int equacoes(const QStringList& args) {
    if (args.isEmpty()) return erro("uso: equacoes ARQUIVO.csv --dependente NOME ...");
    QMap<QString, QString> op;
    if (!opcoes(args,
                {QStringLiteral("--dependente"), QStringLiteral("--codigos"), QStringLiteral("--avaliando"),
                 QStringLiteral("--estimativa")},
                op))
        return 2;
    // The estimate decides the constant added to b0, as the value formation and the model text add it.
    const QStringList estimativas{QStringLiteral("mediana"), QStringLiteral("media"), QStringLiteral("moda")};
    const int estimativa = int(estimativas.indexOf(op.value(QStringLiteral("--estimativa"), estimativas[0])));
    if (estimativa < 0) return erro("estimativa");
    GradeMemoria memoria;
    if (!probe::leCsvAmostra(args[0], memoria)) return erro("arquivo");
    const int dependente = int(memoria.nomes.indexOf(op.value(QStringLiteral("--dependente")))) + 1;
    if (dependente == 0) return erro("dependente");
    memoria.variaveis[size_t(dependente - 1)].dependente = true;
    QMap<QString, int> codigos;
    for (const QString& c : op.value(QStringLiteral("--codigos")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        long double v = 0;
        if (!probe::leNumero(c.section(QLatin1Char('='), 1), v) || v < 0 || v > 14) return erro("codigos");
        codigos[c.section(QLatin1Char('='), 0, 0).trimmed()] = int(v);
    }
    tAvaliando avaliando;
    for (const QString& a : op.value(QStringLiteral("--avaliando")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        if (igual > 0)
            AtribuiValorNaLista(&avaliando.CaracteristicasDoAvaliando, a.left(igual).trimmed(),
                                a.mid(igual + 1).trimmed());
    }

    // The working state of this run: the criteria the system reads, the options the equations are written with.
    tEstadoDoOrvan estado;
    TSistema sistema(&memoria, nullptr, estado.CriteriosAtivos);
    sistema.CaracteristicasDoAvaliando = &avaliando.CaracteristicasDoAvaliando;
    if (!sistema.LeDadosDaPlanilha()) return erro("amostra");
    const int colunas = int(memoria.nomes.size());
    std::vector<int> porColuna(size_t(colunas) + 1, 0);
    int k = 0;
    auto poe = [&](int c) {
        const int codigo = codigos.value(memoria.nomes[c - 1], 1);
        porColuna[size_t(c)] = codigo;
        if (codigo == 0) return;
        ++k;
        sistema.Modelo.Colunas[k] = uint16_t(c);
        sistema.Modelo.Transformacoes[k] = uint8_t(codigo);
    };
    poe(dependente);
    if (porColuna[size_t(dependente)] == 0) return erro("codigos");
    for (int c = 1; c <= colunas; ++c)
        if (c != dependente) poe(c);
    if (k < 200) sistema.Modelo.Colunas[k + 1] = 0;
    sistema.ColunaDependente = dependente;
    if (!sistema.MontaEquacoesNormais(true) || !sistema.ResolveEquacoesNormais()) return erro("modelo");
    sistema.CalculaEstatisticas();
    // The residual variance is known once the residuals are, as after a model choice.
    sistema.InverteMatriz();
    sistema.CalculaResiduos();
    const long double s2 = sistema.Variancia();
    const long double constante = estimativa == 1 ? s2 / 2 : estimativa == 2 ? -s2 : 0;

    // No mode is chosen and no main window runs.
    tModalidadeDoOrvan semModo;
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados semPlanilha;
    tContextoDosItens itens(estado, avaliando, semModo, estadoDaJanela, semPlanilha);
    estado.UsaSistemaEPesquisa(&sistema);
    itens.ColunaDependenteDaPesquisa = [dependente] { return dependente; };
    DocumentoRico doc;
    TEditorLaudo editor(&doc);
    doc.insereMarcador(MarcadorDoLaudo, 0, 0);
    editor.VaiParaMarcador(MarcadorDoLaudo);
    tItemTexto item(itens, QStringLiteral("Equações"), 11, CategoriaTexto, ModosI);
    item.Inicializa();
    const auto marcas = item.IniciaEscrita(&editor, 0);
    const QString ct = item.Codigo + SufixoConteudo;
    auto escreve = [&](const char* nome, const std::function<void()>& f) {
        editor.EsvaziaMarcador(ct);
        f();
        probe::saida(nome, textoDoConteudo(doc, item.Codigo));
    };

    escreve("variavel", [&] {
        EscreveEquacaoDeVariavel(itens, &editor, NomeValorHomogeneizado, FormulaValorHomogeneizadoPadrao,
                                 item.FormatoDestaques, item.FormatoDoCorpo, false);
    });
    const tRegistroModelo modelo = ModeloDoSistema(sistema);
    tRegistroModelo porGrade;
    for (int c = 1; c <= colunas; ++c) porGrade.Codigos.push_back(uint8_t(porColuna[size_t(c)]));
    porGrade.Coeficientes = modelo.Coeficientes;
    const tOpcoesRelatorio& o = estado.OpcoesRelatorio;
    const char* nomesF[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7"};
    for (int i = 0; i < 7; ++i) {
        tOpcoesEquacao f;
        bool* flags[] = {&f.F1, &f.F2, &f.F3, &f.F4, &f.F5, &f.F6, &f.F7};
        *flags[i] = true;
        escreve(nomesF[i], [&] {
            EscreveEquacaoRegressao(0, &item, f.F7 ? modelo : porGrade, constante, o.NumDigitos, o.NumDecimais,
                                    o.CompletarDecimais, true, o.NaoLimitarDecimais, o.NaoLimitarMantissa, f);
        });
    }
    if (modelo.Codigo(1) == 2) {
        const char* nomesG[] = {"G1", "G2", "G3", "G4", "G5", "G6"};
        for (int i = 0; i < 6; ++i) {
            tOpcoesExponencial g;
            bool* flags[] = {&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6};
            *flags[i] = true;
            g.G6 = true;
            escreve(nomesG[i], [&] {
                EscreveEquacaoRegressaoExponencial(0, &item, modelo, constante, o.NumDigitos, o.NumDecimais,
                                                   o.CompletarDecimais, true, o.NaoLimitarDecimais,
                                                   o.NaoLimitarMantissa, g);
            });
        }
    }
    item.FinalizaEscrita(0);
    return 0;
}

int relatorioVazio(const QStringList& args) {
    if (args.size() != 1) return erro("uso: relatorio-vazio SAIDA.rtf");
    // The writer shows its progress and asks whether the user stopped it, as in the program: here nobody sees it
    // and nobody stops it.
    TGravadorMensagens servicos;
    // A fitted model is what the writer asks for before it writes: a small sample of a straight line.
    GradeMemoria memoria;
    memoria.defineColunas({QStringLiteral("Area"), QStringLiteral("Valor")}, {{1, 2, 3, 4}, {12, 14, 17, 18}});
    memoria.variaveis[1].dependente = true;
    // The working state of this run, with its report configuration.
    tEstadoDoOrvan estado;
    TSistema sistema(&memoria, nullptr, estado.CriteriosAtivos);
    if (!sistema.LeDadosDaPlanilha()) return erro("amostra");
    sistema.Modelo.Colunas[1] = 2;
    sistema.Modelo.Colunas[2] = 1;
    sistema.Modelo.Colunas[3] = 0;
    sistema.Modelo.Transformacoes[1] = sistema.Modelo.Transformacoes[2] = 1;
    if (!sistema.MontaEquacoesNormais(true) || !sistema.ResolveEquacoesNormais()) return erro("modelo");

    AjustaIdioma(22);
    PreparaVersoesDosModulos();
    // The items are written in the inferential mode.
    tModalidadeDoOrvan programa;
    programa.ModalidadeEstatistica.Modalidade = 0;
    EscolheFontesPadrao();
    // No property under appraisal is given and no main window runs.
    tAvaliando avaliando;
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados semPlanilha;
    tContextoDosItens itens(estado, avaliando, programa, estadoDaJanela, semPlanilha);
    estado.UsaSistemaEPesquisa(&sistema);
    estado.NomeDoArquivoAtual = QStringLiteral("Planilha .Qv3");
    itens.NormaSelecionada = [] { return QStringLiteral("Configuração Padrão"); };
    TConfiguracaoRelatorio& cfg = estado.ConfiguracaoRelatorio;
    QTextCursor(cfg.CabecalhoERodape.cabecalho()).insertText(QStringLiteral("Laudo de avaliação"));
    QTextCursor rodape(cfg.CabecalhoERodape.rodape());
    rodape.insertText(QStringLiteral("Página "));
    DocumentoRico::insereCampo(rodape, TipoCampo::Pagina);
    QTextCursor(cfg.ResumoTecnico.corpo()).insertText(QStringLiteral("Imóvel residencial urbano."));
    auto info = CriaItem(1, itens);
    auto resumo = CriaItem(2, itens);
    cfg.Itens = {info.get(), resumo.get()};

    DocumentoRico doc;
    TEditorLaudo editor(&doc);
    const bool ok = GeraLaudo(itens, &editor, 0);
    probe::saida("gerado", std::string(ok ? "1" : "0"));
    QStringList blocos;
    ListaMarcadoresDeItens(doc, blocos);
    probe::saida("itens", blocos.join(QLatin1Char(',')));
    const bool gravado = ok && doc.gravaArquivo(args[0]);
    probe::saida("gravado", std::string(gravado ? "1" : "0"));
    return gravado ? 0 : 1;
}

} // namespace

PROBE_COMANDO("relatorio-vazio", "SAIDA.rtf", relatorioVazio);
PROBE_COMANDO("equacoes",
              "ARQUIVO.csv --dependente NOME [--codigos NOME=COD,...] [--avaliando NOME=VALOR,...] "
              "[--estimativa mediana|media|moda]",
              equacoes);
