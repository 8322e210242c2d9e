// The database processor seen from the shell: opening a database as its main window does, the recent list and
// the command rules.
#include "Probe.h"

#include "base/core/GravadorMensagens.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/ConfiguracoesDoKRQ.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QDir>
#include <QMap>

namespace {

// Three shell commands run the database processor's logic without its window and print name and
// value pairs through probe::saida. One opens a database and lists what the opening filled in, one
// registers names in a recent list and reads it back, and one builds a window state from key=value
// arguments and prints what the rules make of it. They share no state, so each sets up its own
// objects. A return of 2 means wrong arguments, 1 an operation that failed. Message texts are
// flattened to one line, with "\r\n" replaced before "\n" so that a pair gives one separator, not
// two.
QString umaLinha(QString t) {
    return t.replace(QStringLiteral("\r\n"), QStringLiteral(" | ")).replace(QLatin1Char('\n'), QStringLiteral(" | "));
}

// PASTA plays the program folder; the option-table question is answered "Não criar tabela agora".
int krqAbre(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", std::string("uso: krq-abre PASTA BANCO"));
        return 2;
    }
    // QDir::absolutePath normally ends without a separator, and the file names below are appended
    // directly, so the slash has to be added here.
    const QString programa = QDir(args[0]).absolutePath() + QLatin1Char('/');
    TIniFile registro(LocalizaArquivo(programa + QStringLiteral("BDADOS.INI")));
    TEstrutBancoDeDados estrutura(registro, EscolheDiretorioDeDados(registro, programa));
    TControleTabelas tabelas(programa + QStringLiteral("Tabela_Variaveis.QvT"));
    // Nothing below receives this object, yet its Mensagens are read after the opening, so it has
    // to be constructed before AbreBancoSemFichas and stay alive until the messages are printed.
    TGravadorMensagens mensagens({}, mrNo);
    T_DBF dbf;
    TTabelaParadox tabela;
    TBancoAbertoKRQ banco;
    // The call fills dbf, tabela and banco through references; banco and the table's fields are
    // read only when it returns true.
    const bool aberto = AbreBancoSemFichas(estrutura, dbf, tabelas, tabela, args[1], nullptr, banco);
    if (aberto) {
        probe::saida("banco", banco.Banco);
        probe::saida("arquivo", banco.Arquivo);
        probe::saida("registros", std::to_string(banco.Visao.size()));
        probe::saida("contagem", TextoDaContagemDeRegistros(true, int(banco.Visao.size())));
        // The grid page counts every field but SELECIONADO.
        probe::saida("campos", TextoDaContagemDeCampos(int(tabela.Campos().size()) - 1));
        for (size_t i = 0; i < banco.Colunas.size(); ++i) {
            const TColunaDaGradeKRQ& c = banco.Colunas[i];
            // One line per column, numbered from 1, as field|title|type number. Line breaks in the
            // title are written as the two characters \r or \n to keep the record on one line: a
            // title of "Data" and "inicial" on two lines prints as Data\ninicial. The title is
            // copied first because replace changes the string in place and c is const.
            probe::saida(("coluna." + std::to_string(i + 1)).c_str(),
                         c.Campo + QLatin1Char('|') +
                             QString(c.Titulo)
                                 .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
                                 .replace(QLatin1Char('\n'), QStringLiteral("\\n")) +
                             QLatin1Char('|') + QString::number(c.Tipo));
        }
        for (const TCampoDoPainel& c : banco.Campos)
            if (c.Estrutura.TipoEstrutura == TEstruturaDoCampo::teTabela)
                probe::saida(("tabela." + c.Nome.toStdString()).c_str(), c.Estrutura.NomeTabela);
    }
    // Printed on success as well as on failure, since an opening that succeeds may still have
    // asked or warned.
    for (const tPedidoMensagem& m : mensagens.Mensagens) probe::saida("mensagem", umaLinha(m.TextoSimples));
    // Closed ahead of both returns, and after the field count above has been taken from the table.
    tabela.Fecha();
    if (aberto) return 0;
    // The last message stands as the reason, so on failure it appears twice, as "mensagem" and as
    // "erro"; the fixed text covers a failure that left no message.
    probe::saida("erro", mensagens.Mensagens.isEmpty() ? QStringLiteral("o banco de dados não foi aberto")
                                                       : umaLinha(mensagens.Mensagens.last().TextoSimples));
    return 1;
}

int krqRecentes(const QStringList& args) {
    if (args.size() < 2) {
        probe::saida("erro", std::string("uso: krq-recentes ARQUIVO.cnf NOME..."));
        return 2;
    }
    TIniFile ini(args[0]);
    // Names are registered in the order given, and the first one that cannot be written ends the
    // command before the later ones are tried.
    for (const QString& nome : args.mid(1))
        if (!RegistraBancoRecente(ini, nome)) {
            probe::saida("erro", QStringLiteral("não foi possível gravar ") + args[0]);
            return 1;
        }
    // The list is read back instead of echoing the arguments, so the output shows the order and
    // content the list functions keep, numbered from BD1.
    const QStringList lista = LeBancosRecentes(ini, SecaoRecentesKRQ);
    for (int i = 0; i < lista.size(); ++i) probe::saida(("BD" + std::to_string(i + 1)).c_str(), lista[i]);
    return 0;
}

// Overwrites r even on failure: toInt gives 0 for text such as "12x", so the caller must test the
// result before it trusts r.
bool leInteiro(const QString& v, int& r) {
    bool ok = false;
    r = v.toInt(&ok);
    return ok;
}

// Accepts just "0" and "1"; any other text, "true" included, is refused and leaves r as it was.
bool leBooleano(const QString& v, bool& r) {
    if (v != QLatin1String("0") && v != QLatin1String("1")) return false;
    r = v == QLatin1String("1");
    return true;
}

// Prints every action and control the rules name, as enabled, visible, checked (0/1); a field the rules leave
// alone prints as an action starts: enabled, visible, not checked.
int krqRegras(const QStringList& args) {
    // Keys not given keep the defaults of tEstadoDoKRQ, and a key given twice keeps its last
    // value.
    tEstadoDoKRQ e;
    for (const QString& a : args) {
        const qsizetype i = a.indexOf(QLatin1Char('='));
        const QString chave = a.left(i), valor = i < 0 ? QString() : a.mid(i + 1);
        int n = 0;
        // Refuses an argument without "=" (i is -1) and one with an empty key (i is 0). "pagina=2"
        // gives i = 6, key "pagina" and value "2".
        bool ok = i > 0;
        if (!ok) {
        } else if (chave == QLatin1String("aberta")) {
            ok = leBooleano(valor, e.Aberta);
        } else if (chave == QLatin1String("pagina")) {
            // The number is stored before its range is tested; a failed test ends the command
            // before the rules read the state.
            ok = leInteiro(valor, e.Pagina) && e.Pagina >= 0 && e.Pagina <= 2;
        } else if (chave == QLatin1String("modo")) {
            ok = leInteiro(valor, e.ModoRelatorio) && e.ModoRelatorio >= 0 && e.ModoRelatorio <= 1;
        } else if (chave == QLatin1String("estado")) {
            const QMap<QString, tEstadoDoConjunto> estados{{"navegacao", tEstadoDoConjunto::Navegacao},
                                                           {"edicao", tEstadoDoConjunto::Edicao},
                                                           {"insercao", tEstadoDoConjunto::Insercao}};
            ok = estados.contains(valor);
            // For an unknown name value() yields a default state, which goes unused because ok is
            // already false.
            e.Estado = estados.value(valor);
        } else if (chave == QLatin1String("colunas")) {
            ok = leInteiro(valor, e.ColunasVisiveis);
        } else if (chave == QLatin1String("memo")) {
            ok = leBooleano(valor, e.CampoMemo);
        } else if (chave == QLatin1String("contraste")) {
            ok = leInteiro(valor, e.Contraste);
        } else if (chave == QLatin1String("especial")) {
            ok = leBooleano(valor, e.FormatoEspecial);
        } else if (chave == QLatin1String("avanco")) {
            // Tested as an int before the narrowing to uint8_t, where 258 would become 2 and pass
            // as valid.
            ok = leInteiro(valor, n) && n >= 0 && n <= 2;
            e.Avanco = uint8_t(n);
        } else if (chave == QLatin1String("registro")) {
            ok = leBooleano(valor, e.RegistroNaAreaDeTransferencia);
        } else if (chave == QLatin1String("texto")) {
            ok = leBooleano(valor, e.TextoNaAreaDeTransferencia);
        } else if (chave == QLatin1String("criterios")) {
            ok = leBooleano(valor, e.CriteriosDeLocalizacao);
        } else if (chave == QLatin1String("digitando")) {
            ok = leBooleano(valor, e.ValorEmDigitacao);
        } else {
            ok = false;
        }
        if (!ok) {
            probe::saida("erro", QStringLiteral("chave ou valor inválido: ") + a);
            return 2;
        }
    }
    // The rules run once, on the complete state, so the order of different keys on the command
    // line does not matter.
    const tEstadoDosItens r = AplicaRegrasDoKRQ(e);
    // Every item the rules set, by the name the window gives it, in the order of the names.
    QMap<QString, tEstadoDoItem> itens;
    // Items the rules left untouched are skipped. The map sorts by name, which keeps the output
    // order independent of the enum order; inserting a name a second time would replace the first
    // entry.
    for (int i = 0; i < NumeroDeComandosKRQ; ++i)
        if (r.Comandos[size_t(i)].Definido()) itens.insert(NomeDoComando(tComandoKRQ(i)), r.Comandos[size_t(i)]);
    for (int i = 0; i < NumeroDePartesKRQ; ++i)
        if (r.Partes[size_t(i)].Definido()) itens.insert(NomeDaParte(tParteKRQ(i)), r.Partes[size_t(i)]);
    for (auto it = itens.cbegin(); it != itens.cend(); ++it) {
        const tEstadoDoItem& s = it.value();
        // An item may have only some of its three values set: one that is merely disabled prints
        // 0,1,0.
        probe::saida(it.key().toUtf8().constData(), QStringLiteral("%1,%2,%3")
                                                        .arg(s.Habilitado.value_or(true) ? 1 : 0)
                                                        .arg(s.Visivel.value_or(true) ? 1 : 0)
                                                        .arg(s.Marcado.value_or(false) ? 1 : 0));
    }
    return 0;
}

} // namespace

PROBE_COMANDO("krq-abre", "PASTA BANCO", krqAbre);
PROBE_COMANDO("krq-recentes", "ARQUIVO.cnf NOME...", krqRecentes);
// The ranges in this text repeat the checks in krqRegras, so the two have to change together.
PROBE_COMANDO("krq-regras",
              "[aberta=0|1] [pagina=0-2] [modo=0|1] [estado=navegacao|edicao|insercao] [colunas=N] [memo=0|1] "
              "[contraste=N] [especial=0|1] [avanco=0-2] [registro=0|1] [texto=0|1] [criterios=0|1] [digitando=0|1]",
              krqRegras);
