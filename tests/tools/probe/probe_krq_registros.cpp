// The processor's record commands from the shell: moving, adding, hiding, deleting, showing all, and whole
// records copied and pasted through the clipboard, run as the main window runs them on its data set. After
// each step the current REG_NUM and the record counter are printed; the pending record is stored on closing.
#include "Probe.h"
#include "ProbeKrqVisao.h"

#include "base/core/GravadorMensagens.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/CamposEquacao.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QDir>

namespace {

using probe::krq::tSaidas;
using probe::krq::Visao;
using tPasso = bool (*)(Visao& s, const QStringList& args, qsizetype& i, tSaidas& saidas, QString& erro);

// krqRegistros opens a session and walks the arguments, handing each option to the table of record
// steps and, if it is not there, to the steps of krq-visao. The record steps share one signature:
// each takes its own arguments by advancing i, adds values to print to saidas, and reports failure
// by returning false with a text in erro. They work on the Visao they receive, so the order of
// steps matters. The first failure stops the walk, after which a pending record is still stored
// and the table closed. Fetching an argument advances i only when there is one.
bool argumento(const QStringList& args, qsizetype& i, QString& a, const QString& opcao, QString& erro) {
    if (i >= args.size()) {
        erro = QStringLiteral("falta o argumento de ") + opcao;
        return false;
    }
    a = args[i++];
    return true;
}

// Two upper-case digits per byte, so that line ends and other control bytes stay visible: a
// carriage return and line feed print as 0D0A.
QString hexadecimal(const QByteArray& b) { return QString::fromLatin1(b.toHex()).toUpper(); }

bool vai(Visao& s, const QStringList& args, qsizetype& i, tSaidas&, QString& erro) {
    QString a;
    if (!argumento(args, i, a, QStringLiteral("--vai"), erro)) return false;
    bool ok = false;
    const int n = a.toInt(&ok);
    // The comma operator assigns the text and then yields false, so message and failure leave in
    // one statement; the other steps use the same form.
    if (!ok) return erro = QStringLiteral("número inválido: ") + a, false;
    // Looked up first to tell a number that is not in the view from a move that failed because the
    // record being left could not be stored.
    if (LinhaDoNumero(s.dados, n) < 0) return erro = AvisoDeRegistroNaoEncontrado(n), false;
    if (!LocalizaNumero(s.dados, n)) return erro = QStringLiteral("o registro atual não pôde ser gravado"), false;
    return true;
}

bool novo(Visao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    return InsereRegistroNovo(s.dados, &erro);
}

bool oculta(Visao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    // A negative row means there is no current record, as in an empty view; the steps that act on
    // the current record test this first.
    if (s.dados.RegistroAtual() < 0) return erro = QStringLiteral("nenhum registro para ocultar"), false;
    return OcultaRegistroAtual(s.tabela, s.dados, &erro);
}

bool exclui(Visao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    if (s.dados.RegistroAtual() < 0) return erro = QStringLiteral("nenhum registro para excluir"), false;
    // Asked before anything is changed. A refusal counts as a failed step and so ends the run,
    // unlike a refused paste, which counts as done.
    if (!ConfirmaExclusaoDoRegistro(TPaginaDaExclusao::Planilha, true, false))
        return erro = QStringLiteral("exclusão recusada"), false;
    return ExcluiRegistroAtual(s.tabela, s.dados, s.ordem, &erro);
}

// Needs no current record, so it can follow an --oculta that left the view empty.
bool mostraTodos(Visao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    return MostraTodosOsRegistros(s.tabela, s.dados, s.ordem, &erro);
}

bool copia(Visao& s, const QStringList& args, qsizetype& i, tSaidas& saidas, QString& erro) {
    QString a;
    if (!argumento(args, i, a, QStringLiteral("--copia"), erro)) return false;
    if (a != QLatin1String("0") && a != QLatin1String("1")) return erro = QStringLiteral("use 0 ou 1"), false;
    // The sense is reversed on the way in: "0" passes true to CamposDaCopia and "1" passes false.
    const QStringList campos = CamposDaCopia(a == QLatin1String("0"), s.grade, s.tabela);
    const TCopiaDeRegistro c = CopiaDoRegistro(s.dados, campos, s.grade);
    // Tested before the clipboard is touched, so an empty copy leaves its earlier content in
    // place.
    if (c.Vazia()) return erro = QStringLiteral("nada a copiar"), false;
    ColocaRegistroNaAreaDeTransferencia(c);
    // Both forms are printed from the copy itself, not read back from the clipboard.
    saidas.push_back({".privado", hexadecimal(c.BytesDoPrivado())});
    saidas.push_back({".texto", hexadecimal(c.BytesDoTexto())});
    return true;
}

// Does not test for a current record; cola checks for one and colaNovo has just inserted one.
bool colaNoAtual(Visao& s, QString& erro) {
    QStringList linhas;
    if (!LeRegistroDaAreaDeTransferencia(linhas)) return erro = QStringLiteral("nenhum registro copiado"), false;
    ColaRegistro(s.dados, linhas);
    return true;
}

bool cola(Visao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    if (s.dados.RegistroAtual() < 0) return erro = QStringLiteral("nenhum registro para colar"), false;
    // The question depends on whether the record is empty in the grid's columns. When it is
    // declined, the step succeeds and the record stays as it was.
    if (!ConfirmaColagemSobreRegistro(RegistroVazio(s.dados, s.grade.Colunas()))) return true;
    return colaNoAtual(s, erro);
}

bool colaNovo(Visao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    QStringList linhas;
    // Read before inserting, so that a clipboard without a record does not leave a blank new one
    // behind. The lines are read again by colaNoAtual; here only the success matters.
    if (!LeRegistroDaAreaDeTransferencia(linhas)) return erro = QStringLiteral("nenhum registro copiado"), false;
    return InsereRegistroNovo(s.dados, &erro) && colaNoAtual(s, erro);
}

// Each CAMPO=TEXTO typed as into its record-sheet control (a text no longer than its column takes) and stored as
// leaving the control stores it, the equations recomputed after it.
bool grava(Visao& s, const QStringList& args, qsizetype& i, tSaidas&, QString& erro) {
    if (i >= args.size() || args[i].startsWith(QLatin1String("--")))
        return erro = QStringLiteral("falta CAMPO=TEXTO de --grava"), false;
    TCamposEquacao equacoes(s.dados, s.banco.Campos);
    // Takes pairs up to the next argument that begins with "--", leaving i on that option for the
    // caller. "--grava A=1 B=2 --novo" stores two fields and then continues with --novo.
    for (; i < args.size() && !args[i].startsWith(QLatin1String("--")); ++i) {
        // Only the first "=" separates, so A=x=y stores "x=y" in A. Without one, igual is -1 and
        // the pair is refused below, before texto is used.
        const qsizetype igual = args[i].indexOf(QLatin1Char('='));
        const QString nome = args[i].left(igual);
        QString texto = args[i].mid(igual + 1);
        const TCampoDoPainel* campo = nullptr;
        for (const TCampoDoPainel& c : s.banco.Campos)
            if (c.Nome == nome) campo = &c;
        const TCampoParadox* coluna = s.dados.Campo(nome);
        // The name must match both a panel field, which says how the value is typed, and a table
        // column, which says how it is stored.
        if (igual < 0 || !campo || !coluna) return erro = QStringLiteral("campo desconhecido: ") + nome, false;
        const int tipo = campo->TipoDoPainel;
        // A refusal here or further down ends the step, but pairs handled earlier in the list have
        // already been stored in their fields.
        if (tipo == tpEquacao || tipo == tpIndexado) return erro = QStringLiteral("campo calculado: ") + nome, false;
        // Only plain text fields on an Alfa column are shortened: with a size of 10, a text of 14
        // characters keeps its first 10. Other values go to the conversion at full length.
        if (campo->Estrutura.TipoEstrutura == TEstruturaDoCampo::teTexto && coluna->Tipo == TTipoCampoParadox::Alfa)
            texto = texto.left(coluna->Tamanho);
        QVariant valor;
        if (!ValorDigitadoNaFicha(*campo, *coluna, texto, valor))
            return erro = QStringLiteral("valor inválido para ") + nome + QStringLiteral(": ") + texto, false;
        // Entering the control posts a new record; memo, check box, list and option buttons store every time.
        GravaRegistroNovo(s.dados);
        const bool sempre = tipo == tpMemo || tipo == tpGrupoSelecao || tipo == tpLista || tipo == tpBotaoExclusivo;
        if (GravaValorNoCampo(s.dados, nome, valor, sempre, &erro) == TGravacaoDoCampo::Recusado) return false;
        // Recomputed after each pair, so later pairs start from current results; a memo does not
        // trigger it.
        if (tipo != tpMemo) equacoes.RecalculaCamposEquacao();
    }
    return true;
}

bool recalcula(Visao& s, const QStringList&, qsizetype&, tSaidas&, QString& erro) {
    if (s.dados.RegistroAtual() < 0) return erro = QStringLiteral("nenhum registro para recalcular"), false;
    // A temporary object is enough here, because only the current record is recomputed.
    TCamposEquacao(s.dados, s.banco.Campos).RecalculaCamposEquacao();
    return true;
}

bool recalculaTodos(Visao& s, const QStringList&, qsizetype&, tSaidas& saidas, QString& erro) {
    TCamposEquacao equacoes(s.dados, s.banco.Campos);
    TRecalculoDoBanco r;
    // When the question is declined, r stays as constructed and the lines below report from it.
    if (ConfirmaRecalculoDoBanco(equacoes.NumeroDeEquacoes())) r = equacoes.RecalculaTodosOsRegistros();
    // Added before the failure is tested, but krqRegistros prints these values only for a step
    // that succeeded; after a failure just the error text appears.
    saidas.push_back({".processados", QString::number(r.Processados)});
    saidas.push_back({".equacoes", QString::number(equacoes.NumeroDeEquacoes())});
    if (r.RegistroComFalha > 0) erro = r.Erro;
    return r.RegistroComFalha == 0;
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
    {"--grava", grava},
    {"--recalcula", recalcula},
    {"--recalcula-todos", recalculaTodos},
};

} // namespace

namespace probe::krq {

// The result alone does not tell an unknown option from a failed step, hence conhecido: false with
// conhecido set means the step failed, false without it means the option is not in the table. In
// the second case i has not moved, so the caller can try another set of steps.
bool PassoDeRegistro(Visao& v, const QString& opcao, const QStringList& args, qsizetype& i, tSaidas& saidas,
                     QString& erro, bool& conhecido) {
    for (const auto& [n, p] : passos)
        if (opcao == QLatin1String(n)) {
            conhecido = true;
            return p(v, args, i, saidas, erro);
        }
    conhecido = false;
    return false;
}

} // namespace probe::krq

namespace {

int krqRegistros(const QStringList& args) {
    if (args.size() < 2) {
        probe::saida("erro", std::string("uso: krq-registros PASTA BANCO [PASSO]..."));
        return 2;
    }
    // The option-table question of the opening is answered "Não criar tabela agora"; the questions of the
    // steps (delete, paste over a record) are answered yes.
    probe::krq::Sessao sessao;
    if (!sessao.Abre(args[0], args[1])) return 1;
    // Refers into the session, which therefore has to live until the table is closed at the end.
    Visao& s = *sessao.v;
    int k = 0;
    int codigo = 0;
    // The header does not advance i, since the body and the steps do. For "--vai 7 --novo" i goes
    // from 2 to 3 on reading --vai, the step takes the 7 and moves it to 4, and --novo becomes
    // step 2.
    for (qsizetype i = 2; i < args.size() && codigo == 0;) {
        const QString opcao = args[i++];
        ++k;
        const std::string nome = "passo." + std::to_string(k);
        QString erro, resultado;
        tSaidas saidas;
        bool conhecido = false;
        bool feito = probe::krq::PassoDeRegistro(s, opcao, args, i, saidas, erro, conhecido);
        // The view steps of krq-visao run here too, in the order given.
        if (!conhecido) feito = probe::krq::Passo(s, opcao, args, i, resultado, saidas, erro);
        if (!feito) {
            probe::saida("erro", QStringLiteral("passo %1 (%2): %3").arg(k).arg(opcao, erro));
            codigo = 1;
            break;
        }
        // Printed after the step, so it is the record the step ended on. A copy run as step 2
        // gives passo.2, passo.2.contagem, passo.2.privado and passo.2.texto.
        probe::saida(nome.c_str(), QString::number(NumeroDoRegistroAtual(s.dados)));
        probe::saida((nome + ".contagem").c_str(), TextoDaContagemDeRegistros(true, s.dados.NumeroDeRegistros()));
        for (const auto& [sufixo, valor] : saidas) probe::saida((nome + sufixo).c_str(), valor);
    }
    QString erro;
    // Also reached after a failed step, so edits still pending from the steps before it are
    // stored. It has to precede closing the table, and a failure here turns the return value into
    // 1.
    if (s.dados.Alterando() && !s.dados.Grava(&erro)) {
        probe::saida("erro", erro);
        codigo = 1;
    }
    s.tabela.Fecha();
    return codigo;
}

} // namespace

PROBE_COMANDO_GRAFICO("krq-registros", "PASTA BANCO [PASSO]...", krqRegistros);
