// The processor's view of a database from the shell: filters, locates, sorts, hidden columns, widths and
// alignments, applied as the window applies them (and the record steps of krq-registros among them, in the
// order given), with the view settings file written on closing.
#include "Probe.h"
#include "ProbeKrqVisao.h"

#include "base/core/Conversoes.h"
#include "base/core/GravadorMensagens.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/FichasDoKRQ.h"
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
// The width each column gets from colunasNovas, before the settings file or the snapshot taken in
// refazColunas is applied to it.
constexpr int LarguraInicial = 64;

// The field must exist in the table: the index is used without a test, and a negative one cast to
// size_t would read far outside the field list. Callers that are not sure of the name ask
// IndiceDoCampo first. Text, date, logical and memo fields start on the left, every other type on
// the right.
uint8_t alinhamentoInicial(const TTabelaParadox& tabela, const QString& campo) {
    const int i = tabela.IndiceDoCampo(campo);
    switch (tabela.Campos()[size_t(i)].Tipo) {
    case TTipoCampoParadox::Alfa:
    case TTipoCampoParadox::Data:
    case TTipoCampoParadox::Logico:
    case TTipoCampoParadox::Memo: return alEsquerda;
    default: return alDireita;
    }
}

QStringList camposDaTabela(const TTabelaParadox& tabela) {
    QStringList r;
    for (const auto& c : tabela.Campos()) r << c.Nome;
    return r;
}

// A command that rebuilds the columns, between a snapshot and its return; the grid's columns follow.
template <class F> void refazColunas(Visao& v, F comando) {
    // The snapshot has to be filled before the command runs, because the columns are afterwards
    // built from nothing by colunasNovas, which knows only the initial width and alignment.
    TInstantaneoDasColunas s;
    std::vector<uint8_t> alinhamentos;
    for (const QString& campo : camposDaTabela(v.tabela)) {
        // One alignment goes in for each table field, hidden ones included, so that the list stays
        // parallel to camposDaTabela. A field with a visible column gives that column's present
        // alignment; a hidden one has no entry in v.colunas and keeps the one its type starts
        // with.
        uint8_t a = v.tabela.IndiceDoCampo(campo) >= 0 ? alinhamentoInicial(v.tabela, campo) : uint8_t(alEsquerda);
        for (const auto& c : v.colunas)
            if (c.Campo == campo) a = c.Alinhamento;
        alinhamentos.push_back(a);
    }
    s.Guarda(camposDaTabela(v.tabela), alinhamentos, v.colunas);
    comando();
    // This must follow the command, since colunasNovas reads v.ocultos, which the command may just
    // have changed. Restaura then works on the new columns, and the grid gets its field list last,
    // from the final result.
    v.colunas = v.colunasNovas();
    s.Restaura(v.colunas, v.arquivoDaVisao);
    s.Termina();
    QStringList campos;
    for (const auto& c : v.colunas) campos << c.Campo;
    v.grade.DefineColunas(campos);
}

} // namespace

// Tries the table's field name first, then a column title, then a title used in conditions, so a
// field name wins over an equal title. The titulos and nomes lists are parallel: a position found
// in one is read in the other. An empty string means that nothing matched.
QString Visao::nomeDoCampo(const QString& s) const {
    if (tabela.IndiceDoCampo(s) >= 0) return tabela.Campos()[size_t(tabela.IndiceDoCampo(s))].Nome;
    for (const auto& c : banco.Colunas)
        if (c.Titulo == s) return c.Campo;
    // A title as the conditions name it (a group item as the group's title, "…" and the item's).
    const qsizetype k = titulos.indexOf(s);
    return k >= 0 ? nomes[k] : QString();
}

// The columns keep the order of banco.Colunas, less those in ocultos. Sorting, hiding and showing
// fields all come through here, so a field stays hidden until it leaves ocultos.
std::vector<TColunaDaPlanilha> Visao::colunasNovas() const {
    std::vector<TColunaDaPlanilha> r;
    for (const auto& c : banco.Colunas)
        if (!ocultos.contains(c.Campo)) r.push_back({c.Campo, LarguraInicial, alinhamentoInicial(tabela, c.Campo)});
    return r;
}

// Gives the record numbers in the order shown, joined by commas. With records 3 and 1 in view and
// an insertion under way the text is "3,1,*": the mark comes last whatever the place of the new
// row.
QString Visao::vista() const {
    QStringList r;
    for (int i : dados.Posicoes()) r << QString::number(NumeroDoRegistro(tabela, i));
    // A record being inserted has no number yet: its row shows the grid's mark of an insertion.
    if (dados.Estado() == TConjuntoDeDados::Insercao) r << QStringLiteral("*");
    return r.join(QLatin1Char(','));
}

void Visao::imprimeColunas() const {
    for (const auto& c : colunas) {
        // The letters are the ones the --alinha step takes. A column 64 wide and aligned to the
        // right prints as "64,d"; whatever is neither centred nor right prints as "e".
        const char a = c.Alinhamento == alCentro ? 'c' : c.Alinhamento == alDireita ? 'd' : 'e';
        probe::saida(("coluna." + c.Campo.toStdString()).c_str(),
                     QStringLiteral("%1,%2").arg(c.Largura).arg(QLatin1Char(a)));
    }
}

namespace {

// When the word matches no mode, m is left untouched, so the caller must look at the return value
// first.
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

// As the window shows what a search found: a search of the whole database may have shown a hidden record, so the
// view is made again, then the record found (none found: the record that was current) is made current.
void mostraLocalizado(Visao& v, int achado, int antes) {
    RefazVisaoDoBanco(v.tabela, v.dados, v.ordem, achado > 0 ? achado : antes);
}

// These are the options whose result is the number found and not the view. A new search option has
// to be added here as well as in passoDaVisao, or Passo will not print the current record after
// it.
bool ehLocalizacao(const QString& opcao) {
    for (const char* o : {"--localiza", "--localiza-todo", "--proxima", "--anterior"})
        if (opcao == QLatin1String(o)) return true;
    return false;
}

// One view step; the text printed as its result, or false and the reason. `conhecido` false when the option is
// no view step.
bool passoDaVisao(Visao& v, const QString& opcao, const QStringList& args, qsizetype& i, QString& resultado,
                  QString& erro, bool& conhecido) {
    // Set at the start so that every early return below counts as a known step that failed. Only
    // the end of the function clears it, and that is what lets Passo try the record steps.
    conhecido = true;
    // Here i already stands past the option. The next argument is taken whatever it looks like,
    // even if it begins with "--"; when none is left, i does not move.
    auto argumento = [&](QString& a) {
        if (i >= args.size()) {
            erro = QStringLiteral("falta o argumento de ") + opcao;
            return false;
        }
        a = args[i++];
        return true;
    };
    auto condicao = [&](const QString& texto, std::shared_ptr<TFiltroParadox>& f) {
        // The letter case setting is read at the moment of translation, so --maiusculas acts on
        // the conditions given after it and must come before the filter or search it is meant for.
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
            // These two modes need no condition, so f stays null. A following argument is skipped
            // only if it does not begin with "--": in "--filtra inverter --ordena Valor" the sort
            // is left to be read as the next step.
            if (i < args.size() && !args[i].startsWith(QLatin1String("--"))) ++i; // the condition is ignored
        } else {
            QString texto;
            if (!argumento(texto) || !condicao(texto, f)) return false;
        }
        // A refused filter returns before the view is made again, so the data set keeps its rows
        // and its current record.
        if (!AplicaFiltro(v.tabela, modo, f.get(), &erro)) return false;
        // As the window does: the view made again, the cursor on its first record.
        RefazVisaoDoBanco(v.tabela, v.dados, v.ordem);
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--localiza") || opcao == QLatin1String("--localiza-todo")) {
        QString texto;
        std::shared_ptr<TFiltroParadox> f;
        if (!argumento(texto) || !condicao(texto, f)) return false;
        // Read before the search, because it is the record to go back to when nothing is found.
        const int antes = NumeroDoRegistroAtual(v.dados);
        const int achado = v.localizador.Localiza(v.tabela, f, texto, opcao.endsWith(QLatin1String("todo")));
        mostraLocalizado(v, achado, antes);
        resultado = QString::number(achado);
        return true;
    }
    if (opcao == QLatin1String("--proxima") || opcao == QLatin1String("--anterior")) {
        const int antes = NumeroDoRegistroAtual(v.dados);
        // No condition is read here: the localizador is the same object that ran the earlier
        // --localiza, so these steps go on from what it holds.
        const int achado = opcao == QLatin1String("--proxima") ? v.localizador.ProximaOcorrencia(v.tabela)
                                                               : v.localizador.OcorrenciaAnterior(v.tabela);
        mostraLocalizado(v, achado, antes);
        resultado = QString::number(achado);
        return true;
    }
    if (opcao == QLatin1String("--ordena")) {
        if (!argumento(a)) return false;
        TOrdemDosRegistros ordem;
        for (const QString& parte : a.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // "Bairro,Valor:d" gives two keys: Bairro with desc false, then Valor, its last two
            // characters cut off, with desc true. Empty parts are dropped, so an empty argument
            // gives an order with no keys.
            const bool desc = parte.endsWith(QLatin1String(":d"));
            const QString campo = v.nomeDoCampo(desc ? parte.chopped(2) : parte);
            if (campo.isEmpty()) return erro = QStringLiteral("campo desconhecido: ") + parte, false;
            ordem.push_back({campo, desc});
        }
        // A trial whose rows are thrown away: it shows whether the order can be applied while
        // v.ordem is still the old one, so a refused order changes nothing.
        std::vector<int> teste;
        if (!RegistrosEmVista(v.tabela, ordem, teste, &erro)) return false;
        // As the window sorts: the same record current afterwards.
        const int atual = NumeroDoRegistroAtual(v.dados);
        refazColunas(v, [&] {
            v.ordem = ordem;
            RefazVisaoDoBanco(v.tabela, v.dados, v.ordem, atual);
        });
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--oculta-campo")) {
        if (!argumento(a)) return false;
        const QString campo = v.nomeDoCampo(a);
        // The test is on the visible columns and not on the table's fields, so a field already
        // hidden is refused just like an unknown name.
        const bool temColuna = std::any_of(v.colunas.begin(), v.colunas.end(),
                                           [&](const TColunaDaPlanilha& c) { return c.Campo == campo; });
        if (!temColuna) return erro = QStringLiteral("coluna desconhecida: ") + a, false;
        // The last visible column stays.
        if (v.colunas.size() < 2) return erro = QStringLiteral("a última coluna visível não pode ser ocultada"), false;
        // Only the list of hidden fields changes here; the column itself goes when refazColunas
        // builds the columns again.
        refazColunas(v, [&] { v.ocultos << campo; });
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--mostra-campos")) {
        refazColunas(v, [&] { v.ocultos.clear(); });
        resultado = v.vista();
        return true;
    }
    if (opcao == QLatin1String("--largura") || opcao == QLatin1String("--alinha")) {
        if (!argumento(a)) return false;
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        // "Valor=90" splits into the field Valor and the value 90. Without "=" the position is -1
        // and both parts are the whole text, which does no harm because the test on igual below
        // rejects it before either is used.
        const QString campo = v.nomeDoCampo(a.left(igual)), valor = a.mid(igual + 1);
        auto c = std::find_if(v.colunas.begin(), v.colunas.end(),
                              [&](const TColunaDaPlanilha& x) { return x.Campo == campo; });
        if (igual < 0 || c == v.colunas.end()) return erro = QStringLiteral("coluna desconhecida: ") + a, false;
        if (opcao == QLatin1String("--largura")) {
            bool ok = false;
            const int l = valor.toInt(&ok);
            // Zero is accepted as a width; only negative numbers and text that is no integer are
            // refused.
            if (!ok || l < 0) return erro = QStringLiteral("largura inválida: ") + valor, false;
            c->Largura = l;
        } else {
            static const QString codigos = QStringLiteral("edc");
            // The length has to be tested too, because contains looks for a substring: "ed" is
            // part of "edc" and would otherwise pass as a code.
            if (valor.size() != 1 || !codigos.contains(valor)) return erro = QStringLiteral("use e, c ou d"), false;
            c->Alinhamento = valor == QLatin1String("e")   ? alEsquerda
                             : valor == QLatin1String("c") ? alCentro
                                                           : alDireita;
        }
        resultado = v.vista();
        return true;
    }
    conhecido = false;
    return false;
}

} // namespace

// View steps are tried first, and an option goes on to PassoDeRegistro only when passoDaVisao does
// not know it. The index i is shared by reference, so whatever a step reads is already consumed
// when the caller goes on.
bool Passo(Visao& v, const QString& opcao, const QStringList& args, qsizetype& i, QString& resultado, tSaidas& saidas,
           QString& erro) {
    bool conhecido = false;
    const bool feito = passoDaVisao(v, opcao, args, i, resultado, erro, conhecido);
    if (conhecido) {
        // A search prints the REG_NUM found; the record it left current follows, as the record steps give it.
        if (feito && ehLocalizacao(opcao))
            saidas.insert(saidas.begin(), {".atual", QString::number(NumeroDoRegistroAtual(v.dados))});
        return feito;
    }
    if (!PassoDeRegistro(v, opcao, args, i, saidas, erro, conhecido)) {
        if (!conhecido) erro = QStringLiteral("passo desconhecido: ") + opcao;
        return false;
    }
    resultado = v.vista();
    // Put at the front so that the current record is printed right after the view, ahead of the
    // outputs the record step added itself.
    saidas.insert(saidas.begin(), {".atual", QString::number(NumeroDoRegistroAtual(v.dados))});
    return true;
}

// Questions asked while the database is being opened meet mrNo; Abre changes the answer once
// everything is ready.
Sessao::Sessao() : mensagens(std::make_unique<TGravadorMensagens>(QList<int>{}, mrNo)), v(std::make_unique<Visao>()) {}
// Closes the table on the paths that leave early, such as a failed Abre. The normal end of
// krqVisao has closed it already, so Fecha is then called a second time.
Sessao::~Sessao() {
    if (v) v->tabela.Fecha();
}

// The order matters: the structure is built from the INI object, and opening the database needs
// the structure, the DBF object and the tables. All are kept as members because later calls still
// use them, such as VisaoDosRegistros with the tables.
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
    // The titles the window's filter and locate dialogs offer, by the window's own routine.
    ListaCamposDasFichas(v->banco.Campos, &v->titulos, &v->nomes, true);
    v->arquivoDaVisao = ArquivoDaConfiguracaoDaVisao(QFileInfo(v->banco.Arquivo).absolutePath(),
                                                     registro->ReadString(nome, ChaveArquivoDeDados, QString()));
    // The columns must exist before the settings are read, since LeConfiguracaoDaVisao receives
    // them along with the file. The field list for the grid is taken only after that.
    v->colunas = v->colunasNovas();
    aspecto = LeConfiguracaoDaVisao(v->arquivoDaVisao, v->colunas);
    // The data set the window's grid walks, and the grid's columns and titles.
    v->dados.Associa(&v->tabela, v->banco.Visao);
    QStringList campos;
    for (const TColunaDaPlanilha& c : v->colunas) campos << c.Campo;
    v->grade.DefineConjunto(&v->dados);
    v->grade.DefineColunas(campos);
    v->grade.CriaAtributos();
    v->grade.AplicaCamposDosPaineis(v->banco.Campos);
    for (const TColunaDaGradeKRQ& c : v->banco.Colunas) v->grade.DefineTituloDoCampo(c.Campo, c.Titulo);
    // From here on the questions are the steps' own (a delete, a paste over a record): answered yes.
    mensagens->RespostaPadrao = mrYes;
    return true;
}

// Steps are numbered by their place in the command line, failed ones included, so "passo.3" is the
// third option read even if the second gave an error.
void Sessao::Passos(const QStringList& args, qsizetype inicio) {
    int k = 0;
    // The loop has no increment of its own: the option is taken below, and each step moves i past
    // the arguments it reads.
    for (qsizetype i = inicio; i < args.size();) {
        const QString opcao = args[i++];
        ++k;
        QString resultado, erro;
        tSaidas saidas;
        const std::string nome = "passo." + std::to_string(k);
        if (!Passo(*v, opcao, args, i, resultado, saidas, erro)) {
            probe::saida((nome + ".erro").c_str(), erro);
            // An error does not end the run. Whatever the failed step left unread is taken as the
            // next option, so one wrong option can give more than one error line.
            continue;
        }
        probe::saida(nome.c_str(), resultado);
        for (const auto& [sufixo, valor] : saidas) probe::saida((nome + sufixo).c_str(), valor);
    }
}

// The result holds a pointer to the session's own table, so the session must outlive it and the
// table must stay open while it is used.
TVisaoDosRegistros Sessao::VisaoDosRegistros() const {
    TVisaoDosRegistros r;
    r.Tabela = &v->tabela;
    // As the window's writers: the record being typed is posted first, and the records are the grid's rows.
    QString erro;
    if (v->dados.Alterando() && !v->dados.Grava(&erro)) probe::saida("erro", erro);
    // Read after the posting above, so that the list reflects the record just written. If the
    // posting fails, the error is printed and the rows are still taken.
    r.Registros = v->dados.Posicoes();
    r.NomeDoBanco = v->banco.Banco;
    // The heading's date and operator, as the main window gives them.
    const QDateTime agora = QDateTime::currentDateTime();
    // The whole part is the day and the fraction is the time: 18:00 is 64800000 ms, and divided by
    // 86400000 that gives 0.75.
    r.Agora = QDateParaData(agora.date()) + agora.time().msecsSinceStartOfDay() / 86400000.0;
    NomeDoUsuario(r.Usuario);
    for (const TColunaDaPlanilha& c : v->colunas) {
        const auto g = std::find_if(v->banco.Colunas.begin(), v->banco.Colunas.end(),
                                    [&](const TColunaDaGradeKRQ& x) { return x.Campo == c.Campo; });
        if (g == v->banco.Colunas.end()) continue;
        // The column is built from the database's definition, then its width and alignment are
        // replaced by those of the view, which the steps may have changed.
        TColunaDaVisao col = ColunaDaVisaoDoBanco(*g, tabelas.get());
        col.Largura = c.Largura;
        col.Alinhamento = c.Alinhamento;
        r.Colunas.push_back(std::move(col));
    }
    return r;
}

namespace {

// Returns 2 for wrong usage and 1 when the database does not open or the settings cannot be
// written. A failed step shows only in its own "passo.N.erro" line and leaves the exit code alone.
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
    // Printed a second time so that the output shows the columns both before and after the steps.
    v.imprimeColunas();
    probe::saida("visao", v.vista());
    QString erro;
    // Written after the last step, so the file gets the final widths and alignments; the zoom and
    // the rest of aspecto go back as Abre read them.
    if (!GravaConfiguracaoDaVisao(v.arquivoDaVisao, s.aspecto, v.colunas, &erro)) probe::saida("erro", erro);
    v.tabela.Fecha();
    return erro.isEmpty() ? 0 : 1;
}

} // namespace

} // namespace probe::krq

using probe::krq::krqVisao;
PROBE_COMANDO_GRAFICO("krq-visao", "PASTA BANCO [PASSO]...", krqVisao);
