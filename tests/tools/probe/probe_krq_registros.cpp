// The processor's record commands from the shell: moving, adding, hiding, deleting, showing all, and whole
// records copied and pasted through the clipboard, run as the main window runs them on its data set. After
// each step the current REG_NUM and the record counter are printed; the pending record is stored on closing.
#include "Probe.h"

#include "base/core/GravadorMensagens.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QDir>

namespace {

struct Sessao {
    TTabelaParadox tabela;
    TBancoAbertoKRQ banco;
    TConjuntoDeDados dados;
    TDBPlanilhaDados grade; // the grid's columns and titles, as the window's grid has them
    TOrdemDosRegistros ordem;
    std::vector<int> visao;
};

// What a step prints besides its REG_NUM and counter: "sufixo" = value lines.
using tSaidas = std::vector<std::pair<std::string, QString>>;
using tPasso = bool (*)(Sessao& s, const QStringList& args, qsizetype& i, tSaidas& saidas, QString& erro);

bool argumento(const QStringList& args, qsizetype& i, QString& a, const QString& opcao, QString& erro) {
    if (i >= args.size()) {
        erro = QStringLiteral("falta o argumento de ") + opcao;
        return false;
    }
    a = args[i++];
    return true;
}

QString hexadecimal(const QByteArray& b) { return QString::fromLatin1(b.toHex()).toUpper(); }

bool vai(Sessao& s, const QStringList& args, qsizetype& i, tSaidas&, QString& erro) {
    QString a;
    if (!argumento(args, i, a, QStringLiteral("--vai"), erro)) return false;
    bool ok = false;
    const int n = a.toInt(&ok);
    if (!ok) return erro = QStringLiteral("número inválido: ") + a, false;
    if (LinhaDoNumero(s.dados, n) < 0) return erro = AvisoDeRegistroNaoEncontrado(n), false;
    if (!LocalizaNumero(s.dados, n)) return erro = QStringLiteral("o registro atual não pôde ser gravado"), false;
    return true;
}

bool novo(Sessao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    return InsereRegistroNovo(s.dados, &erro);
}

bool oculta(Sessao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    if (s.dados.RegistroAtual() < 0) return erro = QStringLiteral("nenhum registro para ocultar"), false;
    return OcultaRegistroAtual(s.tabela, s.dados, s.ordem, s.visao, &erro);
}

bool exclui(Sessao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    if (s.dados.RegistroAtual() < 0) return erro = QStringLiteral("nenhum registro para excluir"), false;
    if (!ConfirmaExclusaoDoRegistro(TPaginaDaExclusao::Planilha, true, false))
        return erro = QStringLiteral("exclusão recusada"), false;
    return ExcluiRegistroAtual(s.tabela, s.dados, s.ordem, s.visao, &erro);
}

bool mostraTodos(Sessao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    return MostraTodosOsRegistros(s.tabela, s.dados, s.ordem, s.visao, &erro);
}

bool copia(Sessao& s, const QStringList& args, qsizetype& i, tSaidas& saidas, QString& erro) {
    QString a;
    if (!argumento(args, i, a, QStringLiteral("--copia"), erro)) return false;
    if (a != QLatin1String("0") && a != QLatin1String("1")) return erro = QStringLiteral("use 0 ou 1"), false;
    const QStringList campos = CamposDaCopia(a == QLatin1String("0"), s.grade, s.tabela);
    const TCopiaDeRegistro c = CopiaDoRegistro(s.dados, campos, s.grade);
    if (c.Vazia()) return erro = QStringLiteral("nada a copiar"), false;
    ColocaRegistroNaAreaDeTransferencia(c);
    saidas.push_back({".privado", hexadecimal(c.BytesDoPrivado())});
    saidas.push_back({".texto", hexadecimal(c.BytesDoTexto())});
    return true;
}

bool colaNoAtual(Sessao& s, QString& erro) {
    QStringList linhas;
    if (!LeRegistroDaAreaDeTransferencia(linhas)) return erro = QStringLiteral("nenhum registro copiado"), false;
    ColaRegistro(s.dados, linhas);
    return true;
}

bool cola(Sessao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    if (s.dados.RegistroAtual() < 0) return erro = QStringLiteral("nenhum registro para colar"), false;
    if (!ConfirmaColagemSobreRegistro(RegistroVazio(s.dados, s.grade.Colunas()))) return true;
    return colaNoAtual(s, erro);
}

bool colaNovo(Sessao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    QStringList linhas;
    if (!LeRegistroDaAreaDeTransferencia(linhas)) return erro = QStringLiteral("nenhum registro copiado"), false;
    return InsereRegistroNovo(s.dados, &erro) && colaNoAtual(s, erro);
}

// The steps by option; a new step is one row.
const std::pair<const char*, tPasso> passos[] = {
    {"--vai", vai},
    {"--novo", novo},
    {"--oculta", oculta},
    {"--exclui", exclui},
    {"--mostra-todos", mostraTodos},
    {"--copia", copia},
    {"--cola", cola},
    {"--cola-novo", colaNovo},
};

void preparaGrade(Sessao& s) {
    QStringList campos;
    for (const TColunaDaGradeKRQ& c : s.banco.Colunas) campos << c.Campo;
    s.grade.DefineConjunto(&s.dados);
    s.grade.DefineColunas(campos);
    s.grade.CriaAtributos();
    s.grade.AplicaCamposDosPaineis(s.banco.Campos);
    for (const TColunaDaGradeKRQ& c : s.banco.Colunas) s.grade.DefineTituloDoCampo(c.Campo, c.Titulo);
}

int krqRegistros(const QStringList& args) {
    if (args.size() < 2) {
        probe::saida("erro", std::string("uso: krq-registros PASTA BANCO [PASSO]..."));
        return 2;
    }
    const QString programa = QDir(args[0]).absolutePath() + QLatin1Char('/');
    TIniFile registro(LocalizaArquivo(programa + QStringLiteral("BDADOS.INI")));
    TEstrutBancoDeDados estrutura(registro, EscolheDiretorioDeDados(registro, programa));
    TControleTabelas tabelas(programa + QStringLiteral("Tabela_Variaveis.QvT"));
    // The option-table question of the opening is answered "Não criar tabela agora"; the questions of the
    // steps (delete, paste over a record) are answered yes.
    TGravadorMensagens mensagens({}, mrNo);
    T_DBF dbf;
    Sessao s;
    if (!AbreBancoSemFichas(estrutura, dbf, tabelas, s.tabela, args[1], nullptr, s.banco)) {
        probe::saida("erro", mensagens.Mensagens.isEmpty() ? QStringLiteral("o banco de dados não foi aberto")
                                                           : mensagens.Mensagens.last().TextoSimples);
        return 1;
    }
    mensagens.RespostaPadrao = mrYes;
    s.visao = s.banco.Visao;
    s.dados.Associa(&s.tabela, s.visao);
    preparaGrade(s);
    int k = 0;
    int codigo = 0;
    for (qsizetype i = 2; i < args.size() && codigo == 0;) {
        const QString opcao = args[i++];
        ++k;
        const std::string nome = "passo." + std::to_string(k);
        tPasso passo = nullptr;
        for (const auto& [n, p] : passos)
            if (opcao == QLatin1String(n)) passo = p;
        QString erro;
        tSaidas saidas;
        if (!passo) erro = QStringLiteral("passo desconhecido: ") + opcao;
        if (!passo || !passo(s, args, i, saidas, erro)) {
            probe::saida("erro", QStringLiteral("passo %1 (%2): %3").arg(k).arg(opcao, erro));
            codigo = 1;
            break;
        }
        probe::saida(nome.c_str(), QString::number(NumeroDoRegistroAtual(s.dados)));
        probe::saida((nome + ".contagem").c_str(), TextoDaContagemDeRegistros(true, s.dados.NumeroDeRegistros()));
        for (const auto& [sufixo, valor] : saidas) probe::saida((nome + sufixo).c_str(), valor);
    }
    QString erro;
    if (s.dados.Alterando() && !s.dados.Grava(&erro)) {
        probe::saida("erro", erro);
        codigo = 1;
    }
    s.tabela.Fecha();
    return codigo;
}

} // namespace

PROBE_COMANDO_GRAFICO("krq-registros", "PASTA BANCO [PASSO]...", krqRegistros);
