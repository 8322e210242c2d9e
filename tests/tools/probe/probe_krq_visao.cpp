// The processor's view of a database from the shell: filters, locates, sorts, hidden columns, widths and
// alignments, applied as the window applies them, with the view settings file written on closing.
#include "Probe.h"
#include "ProbeKrqVisao.h"

#include "base/core/Conversoes.h"
#include "base/core/GravadorMensagens.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/VisaoDoBanco.h"
#include "database_processor/core/Vz_ord.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/processos/Sistema.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <QFileInfo>

namespace probe::krq {

namespace {
constexpr int LarguraInicial = 64;
} // namespace

struct Visao {
    TTabelaParadox tabela;
    TBancoAbertoKRQ banco;
    std::vector<TColunaDaPlanilha> colunas;
    QStringList ocultos;
    TOrdemDosRegistros ordem;
    QString arquivoDaVisao;
    bool semCaixa = true;
    TLocalizadorDeRegistros localizador;

    QStringList titulos, nomes; // offered to conditions: memo fields left out
    QStringList camposDaTabela() const {
        QStringList r;
        for (const auto& c : tabela.Campos()) r << c.Nome;
        return r;
    }
    // A column name or a field title.
    QString nomeDoCampo(const QString& s) const {
        if (tabela.IndiceDoCampo(s) >= 0) return tabela.Campos()[size_t(tabela.IndiceDoCampo(s))].Nome;
        for (const auto& c : banco.Colunas)
            if (c.Titulo == s) return c.Campo;
        return {};
    }
    uint8_t alinhamentoInicial(const QString& campo) const {
        const int i = tabela.IndiceDoCampo(campo);
        switch (tabela.Campos()[size_t(i)].Tipo) {
        case TTipoCampoParadox::Alfa:
        case TTipoCampoParadox::Data:
        case TTipoCampoParadox::Logico:
        case TTipoCampoParadox::Memo: return alEsquerda;
        default: return alDireita;
        }
    }
    // The grid's columns built again: every field not hidden, at the grid's first width and alignment.
    std::vector<TColunaDaPlanilha> colunasNovas() const {
        std::vector<TColunaDaPlanilha> r;
        for (const auto& c : banco.Colunas)
            if (!ocultos.contains(c.Campo)) r.push_back({c.Campo, LarguraInicial, alinhamentoInicial(c.Campo)});
        return r;
    }
    // A command that rebuilds the columns, between a snapshot and its return.
    template <class F> void refazColunas(F comando) {
        TInstantaneoDasColunas s;
        std::vector<uint8_t> alinhamentos;
        for (const QString& campo : camposDaTabela()) {
            uint8_t a = tabela.IndiceDoCampo(campo) >= 0 ? alinhamentoInicial(campo) : uint8_t(alEsquerda);
            for (const auto& c : colunas)
                if (c.Campo == campo) a = c.Alinhamento;
            alinhamentos.push_back(a);
        }
        s.Guarda(camposDaTabela(), alinhamentos, colunas);
        comando();
        colunas = colunasNovas();
        s.Restaura(colunas, arquivoDaVisao);
        s.Termina();
    }
    QString vista() const {
        std::vector<int> p;
        QString erro;
        RegistrosEmVista(tabela, ordem, p, &erro);
        QStringList r;
        for (int i : p) r << QString::number(NumeroDoRegistro(tabela, i));
        return r.join(QLatin1Char(','));
    }
    void imprimeColunas() const {
        for (const auto& c : colunas) {
            const char a = c.Alinhamento == alCentro ? 'c' : c.Alinhamento == alDireita ? 'd' : 'e';
            probe::saida(("coluna." + c.Campo.toStdString()).c_str(),
                         QStringLiteral("%1,%2").arg(c.Largura).arg(QLatin1Char(a)));
        }
    }
};

namespace {

bool leModo(const QString& s, TModoDoFiltro& m) {
    static const std::pair<const char*, TModoDoFiltro> modos[] = {{"atual", TModoDoFiltro::SelecaoAtual},
                                                                  {"todo", TModoDoFiltro::TodoBanco},
                                                                  {"adiciona", TModoDoFiltro::AdicionaASelecao},
                                                                  {"reexibir", TModoDoFiltro::Reexibir},
                                                                  {"inverter", TModoDoFiltro::Inverter}};
    for (const auto& [n, v] : modos)
        if (s == QLatin1String(n)) {
            m = v;
            return true;
        }
    return false;
}

} // namespace

// One step; the text printed as its result, or false and the reason.
bool passo(Visao& v, const QString& opcao, const QStringList& args, qsizetype& i, QString& resultado, QString& erro) {
    auto argumento = [&](QString& a) {
        if (i >= args.size()) {
            erro = QStringLiteral("falta o argumento de ") + opcao;
            return false;
        }
        a = args[i++];
        return true;
    };
    auto condicao = [&](const QString& texto, std::shared_ptr<TFiltroParadox>& f) {
        const TCondicaoTraduzida t = TraduzCondicao(texto, v.nomes, v.titulos, v.tabela.Campos(), v.semCaixa);
        if (!t.Aceita()) erro = t.Erro;
        f = t.Filtro;
        return t.Aceita();
    };
    QString a;
    if (opcao == QLatin1String("--maiusculas")) {
        if (!argumento(a)) return false;
        if (a != QLatin1String("0") && a != QLatin1String("1")) return erro = QStringLiteral("use 0 ou 1"), false;
        v.semCaixa = a == QLatin1String("1");
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--filtra")) {
        TModoDoFiltro modo{};
        if (!argumento(a)) return false;
        if (!leModo(a, modo)) return erro = QStringLiteral("modo desconhecido: ") + a, false;
        std::shared_ptr<TFiltroParadox> f;
        const bool especial = modo == TModoDoFiltro::Reexibir || modo == TModoDoFiltro::Inverter;
        if (especial) {
            if (i < args.size() && !args[i].startsWith(QLatin1String("--"))) ++i; // the condition is ignored
        } else {
            QString texto;
            if (!argumento(texto) || !condicao(texto, f)) return false;
        }
        if (!AplicaFiltro(v.tabela, modo, f.get(), &erro)) return false;
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--localiza") || opcao == QLatin1String("--localiza-todo")) {
        QString texto;
        std::shared_ptr<TFiltroParadox> f;
        if (!argumento(texto) || !condicao(texto, f)) return false;
        resultado = QString::number(v.localizador.Localiza(v.tabela, f, texto, opcao.endsWith(QLatin1String("todo"))));
        return true;
    }
    if (opcao == QLatin1String("--proxima")) {
        resultado = QString::number(v.localizador.ProximaOcorrencia(v.tabela));
        return true;
    }
    if (opcao == QLatin1String("--anterior")) {
        resultado = QString::number(v.localizador.OcorrenciaAnterior(v.tabela));
        return true;
    }
    if (opcao == QLatin1String("--ordena")) {
        if (!argumento(a)) return false;
        TOrdemDosRegistros ordem;
        for (const QString& parte : a.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const bool desc = parte.endsWith(QLatin1String(":d"));
            const QString campo = v.nomeDoCampo(desc ? parte.chopped(2) : parte);
            if (campo.isEmpty()) return erro = QStringLiteral("campo desconhecido: ") + parte, false;
            ordem.push_back({campo, desc});
        }
        std::vector<int> teste;
        if (!RegistrosEmVista(v.tabela, ordem, teste, &erro)) return false;
        v.refazColunas([&] { v.ordem = ordem; });
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--oculta-campo")) {
        if (!argumento(a)) return false;
        const QString campo = v.nomeDoCampo(a);
        const bool temColuna = std::any_of(v.colunas.begin(), v.colunas.end(),
                                           [&](const TColunaDaPlanilha& c) { return c.Campo == campo; });
        if (!temColuna) return erro = QStringLiteral("coluna desconhecida: ") + a, false;
        // The last visible column stays.
        if (v.colunas.size() < 2) return erro = QStringLiteral("a última coluna visível não pode ser ocultada"), false;
        v.refazColunas([&] { v.ocultos << campo; });
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--mostra-campos")) {
        v.refazColunas([&] { v.ocultos.clear(); });
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--largura") || opcao == QLatin1String("--alinha")) {
        if (!argumento(a)) return false;
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        const QString campo = v.nomeDoCampo(a.left(igual)), valor = a.mid(igual + 1);
        auto c = std::find_if(v.colunas.begin(), v.colunas.end(),
                              [&](const TColunaDaPlanilha& x) { return x.Campo == campo; });
        if (igual < 0 || c == v.colunas.end()) return erro = QStringLiteral("coluna desconhecida: ") + a, false;
        if (opcao == QLatin1String("--largura")) {
            bool ok = false;
            const int l = valor.toInt(&ok);
            if (!ok || l < 0) return erro = QStringLiteral("largura inválida: ") + valor, false;
            c->Largura = l;
        } else {
            static const QString codigos = QStringLiteral("edc");
            if (valor.size() != 1 || !codigos.contains(valor)) return erro = QStringLiteral("use e, c ou d"), false;
            c->Alinhamento = valor == QLatin1String("e")   ? alEsquerda
                             : valor == QLatin1String("c") ? alCentro
                                                           : alDireita;
        }
        resultado = v.vista();
        return true;
    }
    erro = QStringLiteral("passo desconhecido: ") + opcao;
    return false;
}

Sessao::Sessao() : mensagens(std::make_unique<TGravadorMensagens>(QList<int>{}, mrNo)), v(std::make_unique<Visao>()) {}
Sessao::~Sessao() {
    if (v) v->tabela.Fecha();
}

bool Sessao::Abre(const QString& pasta, const QString& nome) {
    const QString programa = QDir(pasta).absolutePath() + QLatin1Char('/');
    registro = std::make_unique<TIniFile>(LocalizaArquivo(programa + QStringLiteral("BDADOS.INI")));
    estrutura = std::make_unique<TEstrutBancoDeDados>(*registro, EscolheDiretorioDeDados(*registro, programa));
    tabelas = std::make_unique<TControleTabelas>(programa + QStringLiteral("Tabela_Variaveis.QvT"));
    dbf = std::make_unique<T_DBF>();
    if (!AbreBancoSemFichas(*estrutura, *dbf, *tabelas, v->tabela, nome, nullptr, v->banco)) {
        probe::saida("erro", mensagens->Mensagens.isEmpty() ? QStringLiteral("o banco de dados não foi aberto")
                                                            : mensagens->Mensagens.last().TextoSimples);
        return false;
    }
    for (const TCampoDoPainel& c : v->banco.Campos)
        if (!c.Nome.isEmpty() && !c.Nome.startsWith(QLatin1String("MEMO"), Qt::CaseInsensitive)) {
            v->titulos << c.Titulo;
            v->nomes << c.Nome;
        }
    v->arquivoDaVisao = ArquivoDaConfiguracaoDaVisao(QFileInfo(v->banco.Arquivo).absolutePath(),
                                                     registro->ReadString(nome, ChaveArquivoDeDados, QString()));
    v->colunas = v->colunasNovas();
    aspecto = LeConfiguracaoDaVisao(v->arquivoDaVisao, v->colunas);
    return true;
}

void Sessao::Passos(const QStringList& args, qsizetype inicio) {
    int k = 0;
    for (qsizetype i = inicio; i < args.size();) {
        const QString opcao = args[i++];
        ++k;
        QString resultado, erro;
        const std::string nome = "passo." + std::to_string(k);
        if (passo(*v, opcao, args, i, resultado, erro))
            probe::saida(nome.c_str(), resultado);
        else
            probe::saida((nome + ".erro").c_str(), erro);
    }
}

TVisaoDosRegistros Sessao::VisaoDosRegistros() const {
    TVisaoDosRegistros r;
    r.Tabela = &v->tabela;
    RegistrosEmVista(v->tabela, v->ordem, r.Registros, nullptr);
    r.NomeDoBanco = v->banco.Banco;
    // The heading's date and operator, as the main window gives them.
    const QDateTime agora = QDateTime::currentDateTime();
    r.Agora = QDateParaData(agora.date()) + agora.time().msecsSinceStartOfDay() / 86400000.0;
    NomeDoUsuario(r.Usuario);
    for (const TColunaDaPlanilha& c : v->colunas) {
        const auto g = std::find_if(v->banco.Colunas.begin(), v->banco.Colunas.end(),
                                    [&](const TColunaDaGradeKRQ& x) { return x.Campo == c.Campo; });
        if (g == v->banco.Colunas.end()) continue;
        TColunaDaVisao col = ColunaDaVisaoDoBanco(*g, tabelas.get());
        col.Largura = c.Largura;
        col.Alinhamento = c.Alinhamento;
        r.Colunas.push_back(std::move(col));
    }
    return r;
}

namespace {

int krqVisao(const QStringList& args) {
    if (args.size() < 2) {
        probe::saida("erro", std::string("uso: krq-visao PASTA BANCO [PASSO]..."));
        return 2;
    }
    Sessao s;
    if (!s.Abre(args[0], args[1])) return 1;
    Visao& v = *s.v;
    probe::saida("zoom", std::to_string(s.aspecto.Zoom));
    v.imprimeColunas();
    s.Passos(args, 2);
    v.imprimeColunas();
    probe::saida("visao", v.vista());
    QString erro;
    if (!GravaConfiguracaoDaVisao(v.arquivoDaVisao, s.aspecto, v.colunas, &erro)) probe::saida("erro", erro);
    v.tabela.Fecha();
    return erro.isEmpty() ? 0 : 1;
}

} // namespace

} // namespace probe::krq

using probe::krq::krqVisao;
PROBE_COMANDO("krq-visao", "PASTA BANCO [PASSO]...", krqVisao);
