// probe pesquisa ARQUIVO.csv --dependente NOME [--dicotomicas A,B] [--tipo padrao|completa|manual]
//   [--codigos NOME=COD,...] [--criterio 0..4] [--rapida NIVEL] [--avaliando NOME=VALOR,...]
//   [--grava-bloco ARQUIVO] [--interrompe-apos N] [--retoma ARQUIVO] [--threads N] [--configuracao PASTA]
// --configuracao: the folder of the program's configuration file "OrvanVizi.cnf"; its search options (section
//   "CNF_Pesquisa") give the filters, and the kind, criterion and quick search not given on the command line.
// --threads: threads that fit the candidates (default: one per core).
#include "AmostraCsv.h"
#include "PesquisaDoCsv.h"
#include "Probe.h"

#include "base/core/QvBase.h"

#include "platform/ini/TIniFile.h"
#include "regression/core/OpcoesDaPesquisa.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace {

// Stops the search after a number of candidates.
class Interruptor : public IJanelaDeProgressoDaPesquisa {
public:
    Interruptor(tBlocoDaPesquisa* b, int64_t apos) : b(b), apos(apos) {}
    void Inicia() override { inicio = b->ModelosTestados; }
    void Atualiza() override {
        if (apos > 0 && b->ModelosTestados - inicio >= apos) b->Interrompida = 1;
    }
    void DefineCriterio(const QString&, const QString&) override {}
    void DefineMetodo(const QString&) override {}
    void Mostra() override {}
    void Fecha() override {}

private:
    tBlocoDaPesquisa* b;
    int64_t apos;
    int64_t inicio = 0;
};

int erro(const char* texto) {
    probe::saida("erro", std::string(texto));
    return 2;
}

} // namespace

int probe::ExecutaPesquisaDoCsv(const QStringList& args, PesquisaDoCsv& b) {
    if (args.isEmpty()) return erro("uso: pesquisa ARQUIVO.csv --dependente NOME ...");
    QMap<QString, QString> op;
    for (int i = 1; i + 1 < args.size(); i += 2) op[args[i]] = args[i + 1];
    GradeMemoria& memoria = b.memoria;
    if (!probe::leCsvAmostra(args[0], memoria)) return erro("arquivo");
    const int dependente = int(memoria.nomes.indexOf(op.value(QStringLiteral("--dependente")))) + 1;
    if (dependente == 0) return erro("dependente");
    memoria.variaveis[size_t(dependente - 1)].dependente = true;
    for (const QString& d : op.value(QStringLiteral("--dicotomicas")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int c = int(memoria.nomes.indexOf(d.trimmed()));
        if (c >= 0) memoria.variaveis[size_t(c)].tipo = 2;
    }
    // Given as NOME=VALOR on the command line; the list keeps them as the program does.
    for (const QString& a : op.value(QStringLiteral("--avaliando")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        if (igual > 0)
            AtribuiValorNaLista(&b.caracteristicasDoAvaliando, a.left(igual).trimmed(), a.mid(igual + 1).trimmed());
    }
    static tObjModalidadeEstatistica inferencial;
    inferencial.Modalidade = 0;

    b.sistema = std::make_unique<TSistema>(&memoria, &inferencial, b.estado.CriteriosAtivos);
    b.sistema->CaracteristicasDoAvaliando = &b.caracteristicasDoAvaliando;
    b.adaptador = std::make_unique<TSistemaDaPesquisa>(*b.sistema, true);
    b.grade = std::make_unique<GradeMemoriaDaPesquisa>(memoria);
    b.pesquisa = std::make_unique<TPesquisa>(b.grade.get(), b.adaptador.get(), b.estado, &inferencial);
    TPesquisa& p = *b.pesquisa;
    GradeMemoriaDaPesquisa& grade = *b.grade;
    p.Modalidade = [] { return 0; };
    p.Mensagem = [](const MensagemDaPesquisa& m) {
        probe::saida(
            "mensagem",
            QString(m.Titulo.isEmpty() ? m.Texto : m.Titulo).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        return m.Botoes.isEmpty() ? 1 : m.Botoes.last().second;
    };

    tOpcoesDaPesquisa opcoes;
    const bool comConfiguracao = op.contains(QStringLiteral("--configuracao"));
    if (comConfiguracao) {
        const QDir pasta(op.value(QStringLiteral("--configuracao")));
        if (!pasta.exists()) return erro("configuracao");
        opcoes = LeOpcoesDaPesquisa(TMemIniFile(pasta.filePath(QStringLiteral("OrvanVizi.cnf"))));
        PassaFiltros(opcoes, p);
    }
    static const char* const nomesDosTipos[] = {"manual", "padrao", "completa", "usuario", "dirigida"};
    const QString tipo =
        op.value(QStringLiteral("--tipo"), QString::fromLatin1(nomesDosTipos[comConfiguracao ? opcoes.Tipo : 1]));
    long double numero = 0;
    if (op.contains(QStringLiteral("--retoma"))) {
        QFile f(op.value(QStringLiteral("--retoma")));
        if (!f.open(QIODevice::ReadOnly)) return erro("bloco");
        p.LeBloco(f.readAll());
    } else {
        if (tipo == QLatin1String("manual")) {
            p.TipoDePesquisa = 0;
            QMap<QString, int> codigos;
            for (const QString& c : op.value(QStringLiteral("--codigos")).split(QLatin1Char(','), Qt::SkipEmptyParts))
                codigos[c.section(QLatin1Char('='), 0, 0).trimmed()] = c.section(QLatin1Char('='), 1).toInt();
            for (int c = 1; c <= grade.NumeroDeColunas(); ++c)
                grade.DefineMascara(c, 1u << std::clamp(codigos.value(memoria.nomes[c - 1], 1), 0, 14));
        } else if (tipo == QLatin1String("completa")) {
            p.TipoDePesquisa = 2;
        } else if (tipo == QLatin1String("padrao")) {
            p.TipoDePesquisa = 1;
        } else if (tipo == QLatin1String("usuario") || tipo == QLatin1String("dirigida")) {
            // The masks kept in the variables.
            p.TipoDePesquisa = tipo == QLatin1String("usuario") ? 3 : 4;
        } else {
            return erro("tipo");
        }
        if (op.contains(QStringLiteral("--criterio"))) {
            if (!probe::leNumero(op.value(QStringLiteral("--criterio")), numero) || numero < 0 || numero > 4)
                return erro("criterio");
            p.Criterio = uint8_t(numero);
        } else if (comConfiguracao && opcoes.Criterio >= 0) {
            p.Criterio = uint8_t(opcoes.Criterio);
        }
        if (op.contains(QStringLiteral("--rapida"))) {
            if (!probe::leNumero(op.value(QStringLiteral("--rapida")), numero) || numero < 1 || numero > 200)
                return erro("rapida");
            p.PesquisaRapida = 1;
            p.NivelDaPesquisaRapida = uint16_t(numero);
        } else if (comConfiguracao && opcoes.PesquisaRapida && tipo != QLatin1String("manual")) {
            // No level is kept: the slider's maximum, the number of variables.
            p.PesquisaRapida = 1;
            p.NivelDaPesquisaRapida = uint16_t(std::clamp(grade.NumeroDeColunas(), 1, 200));
        }
        p.DefineMascarasPeloTipo(&grade);
    }
    int64_t apos = 0;
    if (op.contains(QStringLiteral("--interrompe-apos"))) {
        if (!probe::leNumero(op.value(QStringLiteral("--interrompe-apos")), numero) || numero < 1)
            return erro("interrompe-apos");
        apos = int64_t(numero);
    }
    if (op.contains(QStringLiteral("--threads"))) {
        if (!probe::leNumero(op.value(QStringLiteral("--threads")), numero) || numero < 1 || numero > 1024)
            return erro("threads");
        p.NucleosDeCalculo = int(numero);
    }
    p.CriaJanelaDeProgresso = [apos](tBlocoDaPesquisa* b) { return std::make_unique<Interruptor>(b, apos); };
    p.Executa();
    return 0;
}

namespace {

int pesquisa(const QStringList& args) {
    probe::PesquisaDoCsv b;
    if (const int e = probe::ExecutaPesquisaDoCsv(args, b)) return e;
    QMap<QString, QString> op;
    for (int i = 1; i + 1 < args.size(); i += 2) op[args[i]] = args[i + 1];
    const TPesquisa& p = *b.pesquisa;
    const GradeMemoriaDaPesquisa& grade = *b.grade;
    if (op.contains(QStringLiteral("--grava-bloco"))) {
        QFile f(op.value(QStringLiteral("--grava-bloco")));
        if (!f.open(QIODevice::WriteOnly) || f.write(p.GravaBloco()) != TamanhoDoBlocoDaPesquisa)
            return erro("grava-bloco");
    }
    probe::saida("testados", std::to_string(p.ModelosTestados));
    probe::saida("viaveis", std::to_string(p.ModelosViaveis));
    probe::saida("modelos", std::to_string(p.NumeroDeModelos));
    for (int m = 1; m <= p.NumeroDeModelos; ++m) {
        const RegistroDeModelo& r = p.Modelos[size_t(m - 1)];
        std::string linha = std::to_string(m) + " codigos=";
        for (int c = 1; c <= grade.NumeroDeColunas(); ++c)
            linha += (c > 1 ? "," : "") + std::to_string(int(r.Codigos[size_t(c - 1)]));
        linha += " R=" + probe::numero(r.R) + " F=" + probe::numero(r.F) + " R2aj=" + probe::numero(r.R2Ajustado) +
                 " precisao=" + probe::numero(r.PrecisaoMediana);
        probe::saida("modelo", linha);
    }
    return 0;
}

} // namespace

PROBE_COMANDO("pesquisa", "ARQUIVO.csv --dependente NOME [...]", pesquisa);
