// Random sequences of what a user does in the processor's window, drawn from one table of actions and played
// with the mouse and the keys on a fresh database "Ficha", against a plain model of what every record must
// hold. After every step the records in view, their order, the current record, the grid's column and the focus
// (and, on the record-sheet page, the sheet's fields) are compared with the model, the equation's value computed by
// the model itself; at every close and at the end, the table read back from its files. A failing seed prints its
// steps and the messages shown, to become a fixed test.
//
// KRQ_SEQUENCIAS=n plays n seeds from 1 (a long run by hand); KRQ_SEMENTE=s plays the seed s alone, or the n
// seeds from s with KRQ_SEQUENCIAS.
#include "JanelaDeSequencias.h"
#include "LeituraDosBytes.h"
#include "base/core/ArquivoDeTroca.h"
#include "database_processor/core/ArquivoOrvanBD.h"
#include "database_processor/ui/Vz_ord.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"
#include "platform/arquivos/Arquivos.h"
#include "tests/tools/NumeroComoOProgramaEscreve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <cmath>
#include <iostream>
#include <optional>
#include <random>

using namespace krqteste;

namespace {

enum class TTipoDoValor {
    Texto,
    Numero,
    Data,
    Logico, // "1" ticked, "0" cleared, empty never set
    Opcao,  // an item of the field's list
    Memo    // typed on the record sheets only, one line
};

// The fields the model follows: a text, an integer, a real with thousands points and two decimals, a group's
// date item (day, month and year), a group's two integer items with thousands points, a group's real item with
// two decimals and no thousands points, a group's text item, a check box of a group, an option list (its items
// "Baixo" and "Alto") and a memo.
const struct TCampoDoModelo {
    const char* nome;
    TTipoDoValor tipo;
    int casas = 0;       // a real's decimals
    bool milhar = false; // a number shown with thousands points
} CamposDoModelo[] = {{"ALFA0000", TTipoDoValor::Texto},
                      {"INTG0001", TTipoDoValor::Numero},
                      {"REAL0002", TTipoDoValor::Numero, 2, true},
                      {"DATA0015", TTipoDoValor::Data},
                      {"INTG0008", TTipoDoValor::Numero, 0, true},
                      {"INTG0009", TTipoDoValor::Numero, 0, true},
                      {"REAL0010", TTipoDoValor::Numero, 2, false},
                      {"ALFA0013", TTipoDoValor::Texto},
                      {"BOOL0017", TTipoDoValor::Logico},
                      {"TAB_0006", TTipoDoValor::Opcao},
                      {"MEMO0005", TTipoDoValor::Memo}};
constexpr int NumeroDeCampos = int(std::size(CamposDoModelo));
const QStringList OpcoesDaLista = {QStringLiteral("Baixo"), QStringLiteral("Alto")};

const TCampoDoModelo* campoDoModelo(const QString& nome) {
    for (const TCampoDoModelo& c : CamposDoModelo)
        if (nome == QLatin1String(c.nome)) return &c;
    return nullptr;
}

// A value as the model keeps it: numbers without decimals, dates in ISO form, empty for none.
QString canonico(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::abs(d) < 1e15) return QString::number(qlonglong(d));
        return QString::number(d, 'g', 17);
    }
    default: return v.toString();
    }
}

using TValores = std::map<QString, QString>;

// The equation field "Total", [Área]*[Quartos]: the product of the two values a record shows, none where either is
// empty. The model computes it in cents, so it does not share the evaluator's rounding.
const QString CampoDaEquacao = QStringLiteral("CALC0003");
std::optional<double> totalPrevisto(const TValores& v) {
    const auto area = v.find(QStringLiteral("REAL0002")), quartos = v.find(QStringLiteral("INTG0001"));
    if (area == v.end() || quartos == v.end() || area->second.isEmpty() || quartos->second.isEmpty()) return {};
    return double(std::llround(area->second.toDouble() * 100) * quartos->second.toLongLong()) / 100.0;
}
// A value of the equation as shown or stored against the model's: the column keeps it as a currency, to four
// decimals.
bool mesmoTotal(const QString& mostrado, const std::optional<double>& previsto) {
    if (!previsto || mostrado.isEmpty()) return !previsto && mostrado.isEmpty();
    return std::abs(mostrado.toDouble() - *previsto) <= 1e-4 + 1e-12 * std::abs(*previsto);
}
std::string textoDoTotal(const std::optional<double>& v) {
    return v ? QString::number(*v, 'f', 2).toStdString() : std::string("(vazio)");
}

// The focus on a control that is neither the grid nor a record-sheet field, by the name the model gives it: the
// page control (its tab bar takes the focus for it), the navigation bar's up arrow, the record sheets' scroll box, the
// report page's mode tabs.
const QString FocoNasAbas = QStringLiteral("<abas>");
const QString FocoNaSetaAcima = QStringLiteral("<seta acima>");
const QString FocoNaAreaDasFichas = QStringLiteral("<área das fichas>");
const QString FocoNoModoDoRelatorio = QStringLiteral("<modo do relatório>");
bool ehControleNomeado(const QString& foco) { return foco.startsWith(QLatin1Char('<')); }

// A computed field's column (an equation or a corrected value): its record-sheet edit is read-only and bound to no
// field.
bool ehEquacao(const QString& campo) { return campo.startsWith(QLatin1String("CALC")); }

QString comPontosDeMilhar(qint64 v) {
    QString d = QString::number(v < 0 ? -v : v);
    for (qsizetype i = d.size() - 3; i > 0; i -= 3) d.insert(i, QLatin1Char('.'));
    return v < 0 ? QLatin1Char('-') + d : d;
}

// A value of the model as its record-sheet field writes it: a real with its two decimals after a comma, a number
// with thousands points where its field shows them, the date as day, the month's short name and year.
QString textoNaFicha(const QString& campo, const QString& valor) {
    if (valor.isEmpty()) return valor;
    const TCampoDoModelo* c = campoDoModelo(campo);
    const auto inteiro = [c](qint64 v) { return c->milhar ? comPontosDeMilhar(v) : QString::number(v); };
    if (c->casas > 0) {
        const qint64 centesimos = std::llround(valor.toDouble() * 100);
        const qint64 absoluto = centesimos < 0 ? -centesimos : centesimos;
        return (centesimos < 0 ? QStringLiteral("-") : QString()) + inteiro(absoluto / 100) + QLatin1Char(',') +
               QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
    }
    if (c->tipo == TTipoDoValor::Numero) return inteiro(valor.toLongLong());
    if (campo == QLatin1String("DATA0015")) {
        static const char* const meses[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                            "jul", "ago", "set", "out", "nov", "dez"};
        const QDate d = QDate::fromString(valor, Qt::ISODate);
        return QStringLiteral("%1/%2/%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(QLatin1String(meses[d.month() - 1]))
            .arg(d.year());
    }
    return valor;
}

// A number as a record-sheet field writes it: thousands points, a decimal comma, a sign in front; none for any other
// text.
std::optional<double> numeroNaFicha(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})*(,\\d+)?$|^[-+]?\\d+(,\\d+)?$"));
    if (!forma.match(texto).hasMatch()) return std::nullopt;
    return QString(texto).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The order of two values of a field in a sort: none first, numbers by their value, dates by their day, texts by
// their capitals.
bool antesNaOrdem(const QString& a, const QString& b, TTipoDoValor tipo) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && !b.isEmpty();
    switch (tipo) {
    case TTipoDoValor::Numero: return a.toDouble() < b.toDouble();
    case TTipoDoValor::Data:
    case TTipoDoValor::Logico: return a < b;
    case TTipoDoValor::Texto:
    case TTipoDoValor::Opcao:
    case TTipoDoValor::Memo: break;
    }
    return a.toUpper() < b.toUpper();
}

struct TRegistroDoModelo {
    TValores v;
    bool marcado = true;
};

// What the records must hold, and what is on its way to them.
struct TModelo {
    std::map<int, TRegistroDoModelo> gravados; // REG_NUM -> what the table holds
    int proximoNumero = 1;                     // the REG_NUM the next record posted takes
    std::optional<TValores> novo;              // a record being inserted, not yet posted
    TValores pendente;                         // changes of the current record, not yet posted
    int pendenteDe = -1;
    bool editando = false; // the current record put in edit by a key or a click on a list, maybe with no change
    // A value typed into a cell's editor or a record-sheet field, not yet in the record (registro 0: the new
    // record).
    struct TDigitado {
        QString campo, valor;
        int registro = -1;
        bool ficha = false;
    };
    std::optional<TDigitado> digitado;
    std::optional<TValores> copia; // the record the clipboard holds
    // A grid cell's value the clipboard holds as text, by its field (the clipboard holds either it or a record).
    struct TCelulaCopiada {
        QString campo, valor;
    };
    std::optional<TCelulaCopiada> celula;
    // The grid's rows: their REG_NUMs in order (0 for the record being inserted), and the field they were last
    // sorted by. A posted record stays where it was typed until the rows are put in order again.
    std::vector<int> linhas;
    QString campoDaOrdem;
    TTipoDoValor tipoDaOrdem = TTipoDoValor::Texto;
    bool decrescente = false;
    // The current record (REG_NUM, 0 the record being inserted, -1 none).
    std::optional<int> atual;
    // The grid's columns (REG_NUM, then the fields in the structure's order) and its current one (empty where the
    // model cannot tell it, until a click or a key sets it).
    QStringList colunas, todas;
    QString coluna;
    // The record-sheet controls in their tab order: the fields in the structure's order, an equation's edit among
    // them under its own name.
    QStringList ordemDaFicha;
    // The equation fields by the structure (a corrected value is a real column of the grid).
    QStringList equacoes;
    // Where the focus is: the grid (or its cell's editor) as "", a record-sheet field's control by the field's
    // name, a control off the pages by the name the model gives it. A command from a tool button, a menu or a dialog
    // leaves it where it was (none of them takes the focus for good). Unset where the model cannot tell it (a page
    // switch from the page holding it, a move past the last field, the window's activation), until a click sets it;
    // no step that depends on it is drawn meanwhile.
    std::optional<QString> foco;
    // The control that last held the focus on the record sheets' page, which the page control gives it back to when
    // the page shows again; unset where the model lost track of it or its control is gone.
    std::optional<QString> focoDasFichas;
    // The last locate: its condition ("Quartos" above a number) and the occurrence it reached.
    std::optional<qint64> localizacao;
    int ocorrencia = 0;

    // A record-sheet field entered becomes the grid's column, unless its column is hidden.
    void colunaDaFicha(const QString& campo) {
        if (colunas.contains(campo)) coluna = campo;
    }
    bool temPendencia() const { return novo.has_value() || !pendente.empty() || editando; }
    // The record as the window must show it: the table's, with the pending changes over it.
    TValores mostrado(int registro) const {
        if (registro == 0) return novo.value_or(TValores{});
        TValores r = gravados.count(registro) ? gravados.at(registro).v : TValores{};
        if (registro == pendenteDe)
            for (const auto& [c, v] : pendente) r[c] = v;
        return r;
    }
    void efetiva() {
        if (novo) {
            std::replace(linhas.begin(), linhas.end(), 0, proximoNumero);
            if (atual == 0) atual = proximoNumero;
            gravados[proximoNumero++] = {*novo, true};
            novo.reset();
        }
        for (const auto& [c, v] : pendente) gravados[pendenteDe].v[c] = v;
        pendente.clear();
        editando = false;
    }
    void cancela() {
        if (novo) tiraDaVista(0);
        novo.reset();
        pendente.clear();
        editando = false;
    }
    // A cell's value set straight in the current record (a check box's key, a cell cleared or pasted), which is put
    // in edit; a field the model does not follow only puts it in edit.
    void defineNaLinha(int registro, const QString& campo, const QString& valor) {
        if (registro == 0) {
            if (novo && campoDoModelo(campo)) (*novo)[campo] = valor;
            return;
        }
        editando = true;
        pendenteDe = registro;
        if (campoDoModelo(campo)) pendente[campo] = valor;
    }
    // The current record deleted: what was typed in it goes with it.
    void exclui(int registro) {
        digitado.reset();
        if (registro == 0) {
            novo.reset();
        } else {
            pendente.clear();
            editando = false;
            gravados.erase(registro);
        }
        tiraDaVista(registro);
    }
    // A record inserted: a row at the end, current.
    void comecaNovo(const TValores& valores) {
        novo = valores;
        linhas.push_back(0);
        atual = 0;
    }
    // A row leaves the grid (deleted, hidden, an insertion given up): the cursor stays on its place, the next row,
    // or the last one.
    void tiraDaVista(int registro) {
        const auto i = std::find(linhas.begin(), linhas.end(), registro);
        if (i == linhas.end()) return;
        const size_t k = size_t(i - linhas.begin());
        linhas.erase(i);
        if (atual == registro) atual = linhas.empty() ? -1 : linhas[std::min(k, linhas.size() - 1)];
    }
    // The rows put in order again: the records in view, sorted by the field of the last sort, ties in creation
    // order.
    void refazVista() {
        linhas.clear();
        for (const auto& [n, r] : gravados)
            if (r.marcado) linhas.push_back(n);
        if (campoDaOrdem.isEmpty()) return;
        const auto valor = [this](int n) {
            const TValores& v = gravados.at(n).v;
            return v.count(campoDaOrdem) ? v.at(campoDaOrdem) : QString();
        };
        std::stable_sort(linhas.begin(), linhas.end(), [&](int a, int b) {
            return decrescente ? antesNaOrdem(valor(b), valor(a), tipoDaOrdem)
                               : antesNaOrdem(valor(a), valor(b), tipoDaOrdem);
        });
    }
    // Tab, or Enter in the window's default movement, on the grid: the next column, after the last one the first
    // column of the next record; the last record stays where it is. Leaving a record posts it. With no record in
    // view nothing moves.
    void avancaNaGrade() {
        if (atual.value_or(-1) < 0) return;
        const qsizetype k = colunas.indexOf(coluna);
        if (k + 1 < colunas.size()) {
            coluna = colunas[k + 1];
            return;
        }
        coluna = colunas.front();
        const auto i = std::find(linhas.begin(), linhas.end(), atual.value_or(-1));
        if (i == linhas.end() || i + 1 == linhas.end()) return;
        const int proximo = *(i + 1);
        efetiva();
        atual = proximo;
    }
    // The records that satisfy the locate's condition, among those in view, in creation order.
    std::vector<int> ocorrencias() const {
        std::vector<int> r;
        for (const auto& [n, reg] : gravados) {
            const QString q =
                reg.v.count(QStringLiteral("INTG0001")) ? reg.v.at(QStringLiteral("INTG0001")) : QString();
            if (reg.marcado && !q.isEmpty() && q.toLongLong() > *localizacao) r.push_back(n);
        }
        return r;
    }
    // The n-th occurrence of the last locate made current, or the record the cursor was on (what it was typing
    // posted first); the rows read again in their order.
    bool vaiParaOcorrencia(int n) {
        const int antes = atual.value_or(-1) == 0 ? proximoNumero : atual.value_or(-1);
        efetiva();
        refazVista();
        const std::vector<int> achados = ocorrencias();
        ocorrencia = n;
        int alvo = antes;
        const bool achou = n >= 1 && size_t(n) <= achados.size();
        if (achou)
            alvo = achados[size_t(n) - 1];
        else
            ocorrencia = int(achados.size());
        atual = std::find(linhas.begin(), linhas.end(), alvo) != linhas.end() ? alvo
                : linhas.empty()                                              ? -1
                                                                              : linhas.front();
        return achou;
    }
    // The typed value goes into the record: a cell's value into the record's pending changes, a record sheet's
    // straight into the table (when it differs from what the record holds).
    void guardaDigitado() {
        if (!digitado) return;
        const TDigitado d = *digitado;
        digitado.reset();
        if (d.ficha) {
            const QString antes = mostrado(d.registro)[d.campo];
            if (antes == d.valor) return;
            // A check box shows a value never set as cleared: clearing it again is no change.
            if (campoDoModelo(d.campo)->tipo == TTipoDoValor::Logico && antes.isEmpty() && d.valor == u"0") return;
            // Typed with no record in view, the value makes a record of its own.
            const int registro = d.registro <= 0 ? proximoNumero : d.registro;
            if (d.registro < 0) comecaNovo(TValores{});
            efetiva();
            gravados[registro].v[d.campo] = d.valor;
        } else if (d.registro == 0) {
            if (novo) (*novo)[d.campo] = d.valor;
        } else {
            pendente[d.campo] = d.valor;
            pendenteDe = d.registro;
        }
    }
};

struct TValorDigitado {
    QString teclas, canonico;
};

class Partida;

// One line of the table of actions: what it is called, how often it is drawn, when it can be done and what it
// does to the window and to the model.
struct TAcao {
    const char* nome;
    int peso;
    bool (*pode)(Partida&);
    void (*faz)(Partida&);
};

class Partida {
public:
    explicit Partida(unsigned semente) : aleatorio_(semente), w_(int(sorteia(3, 6))) {
        // The hand-over's exchange file goes to a folder of the test's own.
        DefinePastaPrivadaDoUsuario(privada_.path());
        w_.abre();
        const int n = w_.j->Dados().NumeroDeRegistros();
        for (int i = 0; i < n; ++i) {
            TRegistroDoModelo r;
            for (const TCampoDoModelo& c : CamposDoModelo) r.v[QLatin1String(c.nome)] = QString();
            r.v[QStringLiteral("ALFA0000")] = QStringLiteral("Rua %1").arg(i);
            m_.gravados[i + 1] = r;
        }
        m_.proximoNumero = n + 1;
        m_.refazVista();
        m_.atual = m_.linhas.empty() ? -1 : m_.linhas.front();
        m_.colunas << QStringLiteral("REG_NUM");
        for (const TCampoDoPainel& c : w_.inst.pasta.Campos) {
            m_.colunas << c.Nome;
            m_.ordemDaFicha << c.Nome;
            if (c.Estrutura.TipoEstrutura == TEstruturaDoCampo::teEquacao) m_.equacoes << c.Nome;
        }
        m_.coluna = m_.colunas.front();
        m_.todas = m_.colunas;
    }
    ~Partida() { DefinePastaPrivadaDoUsuario(QString()); }

    void joga(int passos);
    QStringList Passos;

    // ---- what the actions use
    TFormKRQ& j() { return *w_.j; }
    Janela& w() { return w_; }
    TModelo& m() { return m_; }
    TGravadorJanelas& g() { return g_; }
    qint64 sorteia(qint64 de, qint64 ate) { return std::uniform_int_distribution<qint64>(de, ate)(aleatorio_); }
    void anota(const QString& passo) { Passos << passo; }
    // A file name of the output folder not used before in the sequence (an existing one would be asked about).
    QString arquivoNovo(const char* extensao) {
        return w_.saida.filePath(QStringLiteral("saida%1.%2").arg(++arquivos_).arg(QLatin1String(extensao)));
    }
    int pagina() const { return w_.j->Controles().PageControlPrincipal->currentIndex(); }
    bool aberta() { return j().TabelaAberta(); }
    // Where the model has the keys going: the grid (or its cell's editor), and a cell's editor open.
    bool focoNaGrade() const { return m_.foco && m_.foco->isEmpty(); }
    bool editorAberto() const { return m_.digitado && !m_.digitado->ficha; }
    // The record-sheet field the model has the focus on, if it is one of the model's fields.
    const TCampoDoModelo* campoComFoco() const {
        return m_.foco && pagina() == pgFichas ? campoDoModelo(*m_.foco) : nullptr;
    }
    // The REG_NUM of the current record: 0 for one being inserted, -1 without one.
    int registroAtual() {
        TConjuntoDeDados& d = j().Dados();
        if (!aberta() || d.RegistroAtual() < 0) return -1;
        if (d.Estado() == TConjuntoDeDados::Insercao) return 0;
        return d.Valor(d.RegistroAtual(), QStringLiteral("REG_NUM")).toInt();
    }
    // The current record as the model has it.
    int atual() const { return m_.atual.value_or(-1); }
    QString campoAtual() {
        const TDBPlanilhaDados& d = j().Controles().GridDados->Dados();
        return d.CampoDaColuna(d.ColunaAtual());
    }
    // Keys typed for a field of the model, and the value they make. A number may take a sign; the real its
    // decimals after a comma (the edit writes the thousands points itself).
    TValorDigitado valor(const QString& campo, TTipoDoValor tipo, bool ficha) {
        switch (tipo) {
        case TTipoDoValor::Numero: {
            const bool negativo = sorteia(0, 5) == 0;
            QString s = negativo ? QStringLiteral("-") : QString();
            qint64 inteiro = 0;
            const bool real = campoDoModelo(campo)->casas > 0;
            const int digitos = int(sorteia(1, real ? 6 : 7));
            for (int i = 0; i < digitos; ++i) {
                const int d = int(sorteia(0, 9));
                s += QChar(u'0' + d);
                inteiro = inteiro * 10 + d;
            }
            if (!real || sorteia(0, 1) == 0) return {s, QString::number(negativo ? -inteiro : inteiro)};
            const int casas = int(sorteia(1, 2));
            qint64 centesimos = inteiro * 100;
            s += QLatin1Char(',');
            for (int i = 0; i < casas; ++i) {
                const int d = int(sorteia(0, 9));
                s += QChar(u'0' + d);
                centesimos += d * (i == 0 ? 10 : 1);
            }
            return {s, canonico(double(negativo ? -centesimos : centesimos) / 100.0)};
        }
        case TTipoDoValor::Data: {
            const QDate d(int(sorteia(1990, 2030)), int(sorteia(1, 12)), int(sorteia(1, 28)));
            return {d.toString(ficha ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("ddMMyyyy")),
                    d.toString(Qt::ISODate)};
        }
        case TTipoDoValor::Texto:
        case TTipoDoValor::Logico:
        case TTipoDoValor::Opcao:
        case TTipoDoValor::Memo: break;
        }
        static const char* const palavras[] = {"Rua",    "Avenida", "Praça", "São João", "Ipê", "Açaí",
                                               "Centro", "Vila",    "Nova",  "12",       "B",   "Ação"};
        QString s;
        // A memo is sometimes longer than the part of it a record holds (some 200 bytes), so that the rest goes to
        // the memo file.
        const int n = tipo == TTipoDoValor::Memo && sorteia(0, 3) == 0 ? int(sorteia(40, 60)) : int(sorteia(1, 3));
        for (int i = 0; i < n; ++i)
            s += (i ? QStringLiteral(" ") : QString()) + QString::fromUtf8(palavras[sorteia(0, 11)]);
        return {s, s};
    }
    // A command's shortcut pressed where the focus is, the modifiers first as on a keyboard. A key reaching the page
    // control while it holds the focus on the grid's page hands the focus to the grid (the window gives the keys of
    // that page to the grid).
    void atalho(Qt::Key k, Qt::KeyboardModifiers modificadores) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w_.j.get(), k, modificadores);
        if (m_.foco == FocoNasAbas && pagina() == pgPlanilha) m_.foco = QString();
    }
    // A command whose effect on the record is a post: what is being typed goes in first.
    void postaTudo() {
        m_.guardaDigitado();
        m_.efetiva();
    }
    // A page switch moves the focus only when it was on the page left, as the page control does: a control off the
    // pages (the page control's tabs, the navigation bar's arrow) keeps it, and the grid's column stays. From the
    // page left the toolkit hands it to a control of the new page (the grid, the record sheets' scroll box or a
    // field, which then becomes the grid's column, the report's mode tabs): the model cannot tell which until a
    // click sets it.
    void trocouDePagina(int antiga, int nova) {
        if (m_.foco && paginaDoFoco(*m_.foco) < 0) return;
        // Coming from the page that held it, the focus goes to the control that last held it on the record sheets,
        // and on the report's page to its first control, the mode tabs (the model takes the focus to no other).
        const bool daPaginaDeixada = m_.foco && paginaDoFoco(*m_.foco) == antiga;
        if (daPaginaDeixada && nova == pgRelatorio) {
            m_.foco = FocoNoModoDoRelatorio;
            return;
        }
        if (daPaginaDeixada && nova == pgFichas && m_.focoDasFichas) {
            m_.foco = m_.focoDasFichas;
            if (!ehControleNomeado(*m_.foco) && !ehEquacao(*m_.foco)) m_.colunaDaFicha(*m_.foco);
            return;
        }
        m_.foco.reset();
        if (nova == pgFichas) m_.coluna.clear();
    }
    // The page a control the focus may be on lies on (-1: none of them).
    int paginaDoFoco(const QString& foco) const {
        if (foco.isEmpty()) return pgPlanilha;
        if (foco == FocoNaAreaDasFichas || m_.ordemDaFicha.contains(foco)) return pgFichas;
        if (foco == FocoNoModoDoRelatorio) return pgRelatorio;
        return -1;
    }
    // Where the focus is, once a step is over, on the record sheets' page.
    void lembraFocoDasFichas() {
        if (aberta() && pagina() == pgFichas && (!m_.foco || paginaDoFoco(*m_.foco) == pgFichas))
            m_.focoDasFichas = m_.foco;
    }
    // Tab, or Enter in an edit, on a record sheet: the focus goes to the next control in tab order. Entering a
    // field's control posts a record being inserted and makes the field the grid's column (an equation's read-only
    // edit is no data control).
    void proximoNaFicha() {
        const QString de = m_.foco.value_or(QString());
        const qsizetype k = m_.ordemDaFicha.indexOf(de);
        if (k < 0 || k + 1 >= m_.ordemDaFicha.size()) {
            m_.foco.reset();
            return;
        }
        const QString para = m_.ordemDaFicha[k + 1];
        m_.foco = para;
        if (!ehEquacao(para)) {
            if (m_.novo) m_.efetiva();
            m_.colunaDaFicha(para);
        }
    }
    // A record-sheet field's control clicked, unless it has the focus: the control left stores what was typed in
    // it, and entering another posts a record being inserted.
    void entraNaFicha(const QString& campo) {
        if (m_.foco == campo) return;
        m_.guardaDigitado();
        w_.digitaNaFicha(campo, QString());
        if (m_.novo) m_.efetiva();
        m_.foco = campo;
        m_.colunaDaFicha(campo);
    }
    // The database closed with the tool button, then its table compared with the model.
    void fechaEConfere() {
        postaTudo();
        w_.clica(tComandoKRQ::ActFecharBandoDeDados);
        ASSERT_FALSE(aberta());
        confereArquivo();
    }

private:
    // The control the model names where the focus is on neither the grid nor a field.
    QWidget* controleNomeado(const QString& nome) {
        const TControlesDoKRQ& c = j().Controles();
        if (nome == FocoNasAbas) return c.PageControlPrincipal->tabBar();
        if (nome == FocoNaSetaAcima) return c.SpeedButtonUp;
        if (nome == FocoNaAreaDasFichas) return c.SBAreaDeTrabalho;
        if (nome == FocoNoModoDoRelatorio) return c.AbaRelatorio->Controles().TabControlModoRelatorio;
        ADD_FAILURE() << "controle sem nome no modelo: " << nome.toStdString();
        return nullptr;
    }
    void confere();
    void confereArquivo();

    std::mt19937 aleatorio_;
    QTemporaryDir privada_;
    TGravadorJanelas g_{{}, mrOk};
    Janela w_;
    TModelo m_;
    int arquivos_ = 0;
};

// ---------------------------------------------------------------- the actions

bool naCelula(Partida& p);

// A field of the model typed into the grid's current cell: the first key opens the cell's editor.
bool podeDigitarNaGrade(Partida& p, TTipoDoValor tipo) {
    if (!naCelula(p)) return false;
    const TCampoDoModelo* c = campoDoModelo(p.m().coluna);
    return c && c->tipo == tipo;
}

void digitaNaGrade(Partida& p, TTipoDoValor tipo) {
    const TValorDigitado v = p.valor(p.m().coluna, tipo, false);
    p.anota(QStringLiteral("digita \"%1\" na célula %2").arg(v.teclas, p.m().coluna));
    p.m().digitado = TModelo::TDigitado{p.m().coluna, v.canonico, p.atual(), false};
    digita(v.teclas);
}

// A check box's cell takes one key: a space toggles, "x" and "+" tick, "-" and "." clear.
void digitaNaCaixa(Partida& p) {
    static const char teclas[] = " xX+-.";
    const QChar c = QLatin1Char(teclas[p.sorteia(0, 5)]);
    p.anota(QStringLiteral("digita \"%1\" na célula %2").arg(c).arg(p.m().coluna));
    TModelo& m = p.m();
    const bool marcada = m.mostrado(p.atual())[p.m().coluna] == u"1";
    const bool marca = c == u' ' ? !marcada : (c == u'x' || c == u'X' || c == u'+');
    digita(QString(c));
    m.defineNaLinha(p.atual(), p.m().coluna, marca ? QStringLiteral("1") : QStringLiteral("0"));
}

// A letter typed on an option list's cell opens the list with the first item it starts pointed at: Enter chooses
// it; Esc, after any letter, leaves the field as it was. The closed list keeps the focus over the cell.
void digitaNaLista(Partida& p) {
    static const char letras[] = "BaAbNx";
    const QChar c = QLatin1Char(letras[p.sorteia(0, 5)]);
    qsizetype item = -1;
    for (qsizetype k = 0; k < OpcoesDaLista.size() && item < 0; ++k)
        if (OpcoesDaLista[k].startsWith(c, Qt::CaseInsensitive)) item = k;
    const bool escolhe = item >= 0 && p.sorteia(0, 2) > 0;
    p.anota(QStringLiteral("digita \"%1\" na célula %2, %3").arg(c).arg(p.m().coluna, escolhe ? "Enter" : "Esc"));
    TModelo& m = p.m();
    const int atual = p.atual();
    digita(QString(c));
    QWidget* lista = QApplication::activePopupWidget();
    ASSERT_NE(lista, nullptr) << "a lista de opções não se abriu";
    QTest::keyClick(lista->focusWidget() ? lista->focusWidget() : lista, escolhe ? Qt::Key_Return : Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a lista de opções não se fechou";
    // The key puts the record in edit; the option chosen goes into it at once.
    if (escolhe) {
        m.defineNaLinha(atual, p.m().coluna, OpcoesDaLista[item]);
    } else if (atual != 0) {
        m.editando = true;
        m.pendenteDe = atual;
    }
}

bool naPlanilhaOuFichas(Partida& p) { return p.aberta() && p.pagina() != pgRelatorio; }

// A record-sheet field clicked and typed into. Entering a field posts a record being inserted, which a click on the
// field that already has the focus does not do: while the model cannot tell where the focus is, no field is clicked
// with a record being inserted.
bool naFicha(Partida& p) {
    return p.aberta() && p.pagina() == pgFichas && (p.m().foco.has_value() || !p.m().novo.has_value());
}

// The grid's cursor on a record, no cell's editor open: the keys go to the cell.
bool naCelula(Partida& p) {
    return p.aberta() && p.pagina() == pgPlanilha && p.focoNaGrade() && !p.editorAberto() && p.atual() >= 0 &&
           !p.m().coluna.isEmpty();
}

// ---------------------------------------------------------------- numbers as the program writes them, and words

// A number as the program writes it, and the text of the value a field of two decimals keeps.
struct TNumeroEscrito {
    QString teclas, canonico;
};
TNumeroEscrito numeroComoOProgramaEscreve(Partida& p) {
    const TNumeroDigitadoDeTeste n = NumeroComoOProgramaEscreve(p);
    return {n.teclas, canonico(double(n.centavos) / 100.0)};
}

// Texts that are no number, as a paste from another program brings them.
const char* const Palavras[] = {"abc", "mil", "dez reais", "12a", "1,2,3", "1.2.3"};

bool ehReal(const QString& campo) {
    const TCampoDoModelo* c = campoDoModelo(campo);
    return c && c->tipo == TTipoDoValor::Numero && c->casas > 0;
}

// A number as the program writes it typed into a real field's cell: the first key opens the cell's editor, which
// refuses none of the others.
void digitaNumeroEscritoNaGrade(Partida& p) {
    const TNumeroEscrito n = numeroComoOProgramaEscreve(p);
    p.anota(QStringLiteral("digita \"%1\" na célula %2").arg(n.teclas, p.m().coluna));
    p.m().digitado = TModelo::TDigitado{p.m().coluna, n.canonico, p.atual(), false};
    const int bipes = p.g().Bipes;
    digita(n.teclas);
    EXPECT_EQ(p.g().Bipes, bipes) << "a key of a number was refused";
}

// The same on a real field of the record sheet, typed over what it holds (a sign typed into an emptied field, as
// the record sheets' typing does).
void digitaNumeroEscritoNaFicha(Partida& p) {
    const QString nome = p.sorteia(0, 1) == 0 ? QStringLiteral("REAL0002") : QStringLiteral("REAL0010");
    const TNumeroEscrito n = numeroComoOProgramaEscreve(p);
    p.anota(QStringLiteral("digita \"%1\" na ficha, campo %2").arg(n.teclas, nome));
    ASSERT_NE(p.j().ControldoField(nome), nullptr);
    p.entraNaFicha(nome);
    tecla(Qt::Key_A, Qt::ControlModifier);
    if (n.teclas.startsWith(QLatin1Char('-')) || n.teclas.startsWith(QLatin1Char('+'))) tecla(Qt::Key_Delete);
    const int bipes = p.g().Bipes;
    digita(n.teclas);
    EXPECT_EQ(p.g().Bipes, bipes) << "a key of a number was refused";
    p.m().digitado = TModelo::TDigitado{nome, n.canonico, p.atual(), true};
}

// A number as the program writes it, or a word, put on the clipboard by another program and pasted into a real
// field's cell with Ctrl+V: the number goes in rounded to the field's decimals; the word changes nothing and is told.
void colaNumeroOuPalavra(Partida& p) {
    TModelo& m = p.m();
    const bool palavra = p.sorteia(0, 2) == 0;
    const TNumeroEscrito n =
        palavra ? TNumeroEscrito{QString::fromUtf8(Palavras[p.sorteia(0, qint64(std::size(Palavras)) - 1)]), {}}
                : numeroComoOProgramaEscreve(p);
    p.anota(QStringLiteral("área de transferência \"%1\", Ctrl+V na célula %2").arg(n.teclas, p.m().coluna));
    QApplication::clipboard()->setText(n.teclas);
    // The clipboard holds neither a record nor a cell's text of the model any more.
    m.copia.reset();
    m.celula.reset();
    const qsizetype avisos = p.g().Mensagens.size();
    tecla(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p.g().Mensagens.size(), avisos + (palavra ? 1 : 0)) << "a word pasted into a number field is told";
    if (!palavra) m.defineNaLinha(p.atual(), m.coluna, n.canonico);
}

// Enter, Tab and Esc go to the grid, its cell's editor, or a record-sheet field the model follows (in a memo
// Enter would type a line the model does not follow).
bool teclaDeEdicao(Partida& p) {
    if (!naPlanilhaOuFichas(p)) return false;
    if (p.pagina() == pgPlanilha) return p.focoNaGrade() && !p.m().coluna.isEmpty();
    const TCampoDoModelo* c = p.campoComFoco();
    return c && c->tipo != TTipoDoValor::Memo;
}

void exporta(Partida& p, tComandoKRQ comando, const char* extensao, int tipo) {
    const bool desiste = p.sorteia(0, 3) == 0;
    const QString arquivo = p.arquivoNovo(extensao);
    p.anota(QStringLiteral("%1: %2").arg(NomeDoComando(comando),
                                         desiste ? QStringLiteral("desiste") : QFileInfo(arquivo).fileName()));
    if (desiste)
        p.g().Roteiros << RoteiroDe<QFileDialog>([](QFileDialog& d) { static_cast<QDialog&>(d).reject(); });
    else
        p.g().Roteiros << Escolhe(arquivo, tipo);
    p.w().escolhe(p.j().Controles().PopupMenuExport, comando);
    if (!desiste) p.postaTudo();
}

// The condition of the filter and locate dialog: the records whose "Quartos" exceeds a number.
void dialogoDeFiltro(Partida& p, tComandoKRQ comando, qint64 limite, bool inverte) {
    p.g().Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([limite, inverte](TDlgFiltraLocalizaRegistros& d) {
        if (inverte) {
            QTest::mouseClick(d.Controles().CBInverter, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            d.Controles().MemoSql->setPlainText(QStringLiteral("[Quartos] > %1").arg(limite));
            if (d.Controles().RBAplicarNaSelecaoAtual->isVisible())
                QTest::mouseClick(d.Controles().RBAplicarNaSelecaoAtual, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QPushButton* b = d.Controles().BtnFiltrar->isVisible() ? d.Controles().BtnFiltrar : d.Controles().BtnLocalizar;
        QTest::mouseClick(b, Qt::LeftButton);
    });
    if (comando == tComandoKRQ::ActSelecionaRegistros)
        p.w().escolheNoMenuPrincipal({QStringLiteral("Dados"), QStringLiteral("Registro ( ficha )")}, comando);
    else
        p.w().escolheNoMenuPrincipal({QStringLiteral("Dados")}, comando);
}

// A field of the model typed on the record sheet over what it holds (Ctrl+A selects it), or emptied with Delete;
// a check box clicked.
void digitaNaFicha(Partida& p, bool esvazia) {
    const TCampoDoModelo* c = nullptr;
    while (!c || c->tipo == TTipoDoValor::Opcao || (esvazia && c->tipo == TTipoDoValor::Logico))
        c = &CamposDoModelo[p.sorteia(0, NumeroDeCampos - 1)];
    const QString nome = QLatin1String(c->nome);
    if (c->tipo == TTipoDoValor::Logico) {
        p.anota(QStringLiteral("clica na caixa %1 da ficha").arg(nome));
        QWidget* caixa = p.j().ControldoField(nome);
        ASSERT_NE(caixa, nullptr);
        TModelo& m = p.m();
        if (m.foco != nome)
            p.entraNaFicha(nome);
        else
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(5, 5));
        const QString antes = m.digitado && m.digitado->campo == nome ? m.digitado->valor : m.mostrado(p.atual())[nome];
        m.digitado =
            TModelo::TDigitado{nome, antes == u"1" ? QStringLiteral("0") : QStringLiteral("1"), p.atual(), true};
        return;
    }
    const TValorDigitado v = esvazia ? TValorDigitado{} : p.valor(nome, c->tipo, true);
    p.anota(esvazia ? QStringLiteral("esvazia o campo %1 da ficha (Ctrl+A, Delete)").arg(QLatin1String(c->nome))
                    : QStringLiteral("digita \"%1\" na ficha, campo %2").arg(v.teclas, QLatin1String(c->nome)));
    QWidget* controle = p.j().ControldoField(QLatin1String(c->nome));
    ASSERT_NE(controle, nullptr);
    p.entraNaFicha(nome);
    tecla(Qt::Key_A, Qt::ControlModifier);
    // A sign key gives the number the field holds that sign, leaving the selection: a negative number is typed
    // into an emptied field.
    if (esvazia || v.teclas.startsWith(QLatin1Char('-'))) tecla(Qt::Key_Delete);
    if (!esvazia) digita(v.teclas);
    p.m().digitado = TModelo::TDigitado{QLatin1String(c->nome), v.canonico, p.atual(), true};
}

const TAcao Acoes[] = {
    {"clica numa célula", 8, [](Partida& p) { return p.aberta() && p.pagina() == pgPlanilha && !p.m().linhas.empty(); },
     [](Partida& p) {
         const int linha = int(p.sorteia(0, qint64(p.m().linhas.size()) - 1));
         // A hidden column has no cell to click.
         const TCampoDoModelo* escolhido = nullptr;
         while (!escolhido || !p.m().colunas.contains(QLatin1String(escolhido->nome)))
             escolhido = &CamposDoModelo[p.sorteia(0, NumeroDeCampos - 1)];
         const TCampoDoModelo& campo = *escolhido;
         p.anota(QStringLiteral("clica na linha %1, campo %2").arg(linha).arg(QLatin1String(campo.nome)));
         TModelo& m = p.m();
         ASSERT_LT(size_t(linha), m.linhas.size());
         const int depois = m.linhas[size_t(linha)];
         if (campo.tipo == TTipoDoValor::Logico) {
             // A check box's cell clicked beside its box, which only a click on the box toggles.
             TDBPlanilha& g = p.w().grade();
             p.w().centroDaCelula(linha, QLatin1String(campo.nome));
             const QRect r = g.visualRect(g.model()->index(linha, g.Dados().IndiceDoCampo(QLatin1String(campo.nome))));
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 2, r.center().y()));
         } else {
             p.w().clicaNaCelula(linha, QLatin1String(campo.nome));
         }
         m.guardaDigitado();
         // Leaving a record posts it.
         if (depois != p.atual()) m.efetiva();
         m.atual = depois;
         m.coluna = QLatin1String(campo.nome);
         m.foco = QString();
         // A click on an option list's cell puts its record in edit.
         if (campo.tipo == TTipoDoValor::Opcao && depois != 0) {
             m.editando = true;
             m.pendenteDe = depois;
         }
     }},
    {"digita um número", 6, [](Partida& p) { return podeDigitarNaGrade(p, TTipoDoValor::Numero); },
     [](Partida& p) { digitaNaGrade(p, TTipoDoValor::Numero); }},
    {"digita um número como o programa o escreve", 6,
     [](Partida& p) { return podeDigitarNaGrade(p, TTipoDoValor::Numero) && ehReal(p.m().coluna); },
     digitaNumeroEscritoNaGrade},
    {"digita um número como o programa o escreve numa ficha", 3, naFicha, digitaNumeroEscritoNaFicha},
    {"cola um número ou uma palavra numa célula", 4, [](Partida& p) { return naCelula(p) && ehReal(p.m().coluna); },
     colaNumeroOuPalavra},
    {"digita um texto", 4, [](Partida& p) { return podeDigitarNaGrade(p, TTipoDoValor::Texto); },
     [](Partida& p) { digitaNaGrade(p, TTipoDoValor::Texto); }},
    {"digita uma data", 4, [](Partida& p) { return podeDigitarNaGrade(p, TTipoDoValor::Data); },
     [](Partida& p) { digitaNaGrade(p, TTipoDoValor::Data); }},
    {"digita numa caixa", 4, [](Partida& p) { return podeDigitarNaGrade(p, TTipoDoValor::Logico); }, digitaNaCaixa},
    {"digita numa lista", 4, [](Partida& p) { return podeDigitarNaGrade(p, TTipoDoValor::Opcao); }, digitaNaLista},
    {"seta para cima ou para baixo", 3, naCelula,
     [](Partida& p) {
         const bool desce = p.sorteia(0, 1) == 1;
         p.anota(desce ? QStringLiteral("seta para baixo") : QStringLiteral("seta para cima"));
         tecla(desce ? Qt::Key_Down : Qt::Key_Up);
         // The next or previous row in the same column; past the last row or before the first nothing moves (no
         // record is added). Leaving a record posts it.
         TModelo& m = p.m();
         const auto i = std::find(m.linhas.begin(), m.linhas.end(), p.atual());
         ASSERT_NE(i, m.linhas.end());
         if (desce ? i + 1 == m.linhas.end() : i == m.linhas.begin()) return;
         const int outro = desce ? *(i + 1) : *(i - 1);
         m.efetiva();
         m.atual = outro;
     }},
    {"primeiro ou último registro", 2, naCelula,
     [](Partida& p) {
         const bool ultimo = p.sorteia(0, 1) == 1;
         p.anota(ultimo ? QStringLiteral("Ctrl+End (último registro)")
                        : QStringLiteral("Ctrl+Home (primeiro registro)"));
         tecla(ultimo ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
         // The command gives the focus to the page control, then goes to the first or last record in view.
         TModelo& m = p.m();
         const int outro = ultimo ? m.linhas.back() : m.linhas.front();
         if (outro != p.atual()) m.efetiva();
         m.atual = outro;
         m.foco = FocoNasAbas;
     }},
    {"Home, End, PageUp ou PageDown", 3,
     [](Partida& p) {
         // A page of the grid holds every row: a page move then reaches the first or the last one.
         if (!naCelula(p)) return false;
         TDBPlanilha& g = p.w().grade();
         const int ultima = g.model()->rowCount() - 1;
         return g.rowViewportPosition(ultima) + g.rowHeight(ultima) <= g.viewport()->height();
     },
     [](Partida& p) {
         static const struct {
             Qt::Key tecla;
             const char* nome;
         } teclas[] = {
             {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}, {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}};
         const auto& t = teclas[p.sorteia(0, 3)];
         p.anota(QLatin1String(t.nome));
         tecla(t.tecla);
         // Home and End go to the first and the last visible column of the row; a page up or down to the first or
         // the last row in the same column, posting the record left.
         TModelo& m = p.m();
         if (t.tecla == Qt::Key_Home || t.tecla == Qt::Key_End) {
             m.coluna = t.tecla == Qt::Key_Home ? m.colunas.front() : m.colunas.back();
             return;
         }
         const int outro = t.tecla == Qt::Key_PageUp ? m.linhas.front() : m.linhas.back();
         if (outro != p.atual()) m.efetiva();
         m.atual = outro;
     }},
    {"digita no memorando da planilha", 2, [](Partida& p) { return podeDigitarNaGrade(p, TTipoDoValor::Memo); },
     [](Partida& p) {
         // The first key opens the memo's editor over the cell with that key as its text; Ctrl+Enter keeps it, Esc
         // gives it up.
         const TValorDigitado v = p.valor(p.m().coluna, TTipoDoValor::Memo, false);
         const bool confirma = p.sorteia(0, 3) > 0;
         p.anota(QStringLiteral("digita \"%1\" no memorando %2 da planilha, %3")
                     .arg(v.teclas, p.m().coluna, confirma ? "Ctrl+Enter" : "Esc"));
         TModelo& m = p.m();
         const int atual = p.atual();
         digita(v.teclas);
         QPlainTextEdit* memo = p.j().Controles().MemoEdit;
         ASSERT_EQ(QApplication::focusWidget(), memo) << "o editor do memorando não se abriu";
         EXPECT_EQ(memo->toPlainText().toStdString(), v.teclas.toStdString());
         if (confirma)
             tecla(Qt::Key_Return, Qt::ControlModifier);
         else
             tecla(Qt::Key_Escape);
         ASSERT_FALSE(p.j().Controles().PanelMemo->isVisible()) << "o editor do memorando não se fechou";
         m.foco = QString();
         if (confirma) m.defineNaLinha(atual, p.m().coluna, v.canonico);
     }},
    {"apaga a célula", 2, naCelula,
     [](Partida& p) {
         p.anota(QStringLiteral("Delete na célula %1").arg(p.m().coluna));
         tecla(Qt::Key_Delete);
         // The record number and an equation's value cannot be emptied.
         const QString campo = p.m().coluna;
         if (campo != u"REG_NUM" && !p.m().equacoes.contains(campo)) p.m().defineNaLinha(p.atual(), campo, QString());
     }},
    {"copia ou recorta a célula", 2,
     [](Partida& p) {
         const TCampoDoModelo* c = campoDoModelo(p.m().coluna);
         return naCelula(p) && c && (c->tipo == TTipoDoValor::Texto || c->tipo == TTipoDoValor::Numero);
     },
     [](Partida& p) {
         const bool recorta = p.sorteia(0, 2) == 0;
         p.anota(QStringLiteral("%1 na célula %2").arg(recorta ? "Ctrl+X" : "Ctrl+C", p.m().coluna));
         TModelo& m = p.m();
         tecla(recorta ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
         // The clipboard holds the cell's text alone: no record can be pasted from it.
         m.celula = TModelo::TCelulaCopiada{m.coluna, m.mostrado(p.atual())[m.coluna]};
         m.copia.reset();
         if (recorta) m.defineNaLinha(p.atual(), m.coluna, QString());
     }},
    {"cola na célula", 2,
     [](Partida& p) {
         // The text of a cell pasted into a cell of the same field, or a text into another text field.
         const TCampoDoModelo* c = campoDoModelo(p.m().coluna);
         const auto& copiada = p.m().celula;
         return naCelula(p) && c && copiada && !copiada->valor.isEmpty() &&
                (copiada->campo == p.m().coluna ||
                 (c->tipo == TTipoDoValor::Texto && campoDoModelo(copiada->campo)->tipo == TTipoDoValor::Texto));
     },
     [](Partida& p) {
         p.anota(QStringLiteral("Ctrl+V na célula %1").arg(p.m().coluna));
         tecla(Qt::Key_V, Qt::ControlModifier);
         p.m().defineNaLinha(p.atual(), p.m().coluna, p.m().celula->valor);
     }},
    {"digita uma data que não existe", 1, [](Partida& p) { return podeDigitarNaGrade(p, TTipoDoValor::Data); },
     [](Partida& p) {
         p.anota(QStringLiteral("digita \"31022024\" na célula DATA0015, Enter (recusado), Esc"));
         const qsizetype antes = p.g().Mensagens.size();
         digita(QStringLiteral("31022024"));
         tecla(Qt::Key_Return);
         EXPECT_EQ(p.g().Mensagens.size(), antes + 1) << "a data que não existe não foi recusada";
         tecla(Qt::Key_Escape);
         p.m().foco = QString();
     }},
    {"digita numa ficha", 8, naFicha, [](Partida& p) { digitaNaFicha(p, false); }},
    {"esvazia um campo da ficha", 2, naFicha, [](Partida& p) { digitaNaFicha(p, true); }},
    {"Enter", 5, teclaDeEdicao,
     [](Partida& p) {
         p.anota(QStringLiteral("Enter"));
         const bool grade = p.pagina() == pgPlanilha;
         const bool caixa = p.campoComFoco() && p.campoComFoco()->tipo == TTipoDoValor::Logico;
         tecla(Qt::Key_Return);
         // A record sheet's check box takes no Enter (only the edits move on with it): its tick waits until the
         // box is left.
         if (caixa) return;
         p.m().guardaDigitado();
         if (grade) {
             // The record is posted, then the cursor moves as Tab does.
             p.m().efetiva();
             p.m().avancaNaGrade();
             p.m().foco = QString();
         } else {
             p.proximoNaFicha();
         }
     }},
    {"Tab", 4, teclaDeEdicao,
     [](Partida& p) {
         p.anota(QStringLiteral("Tab"));
         tecla(Qt::Key_Tab);
         p.m().guardaDigitado();
         if (p.pagina() == pgPlanilha) {
             // An empty grid has no cell to move to: the focus goes on to the window's next control in tab order.
             // The controls made after the grid are the hidden pages', the message line, the navigation bar's tool
             // buttons (a tool bar's buttons take no focus) and then its up arrow.
             if (p.m().atual.value_or(-1) < 0) {
                 p.m().foco = FocoNaSetaAcima;
                 return;
             }
             p.m().avancaNaGrade();
             p.m().foco = QString();
         } else {
             p.proximoNaFicha();
         }
     }},
    {"Esc", 2, teclaDeEdicao,
     [](Partida& p) {
         p.anota(QStringLiteral("Esc"));
         const bool editor = p.editorAberto();
         const bool caixa = p.campoComFoco() && p.campoComFoco()->tipo == TTipoDoValor::Logico;
         tecla(Qt::Key_Escape);
         // Nor Esc: the box keeps its tick.
         if (caixa) return;
         // In an editor or a record-sheet field Esc drops what was typed; on the grid, the record's changes.
         if (p.m().digitado)
             p.m().digitado.reset();
         else if (!editor && p.pagina() == pgPlanilha)
             p.m().cancela();
     }},
    {"Ctrl+Z", 2, [](Partida& p) { return p.aberta() && p.pagina() == pgPlanilha && p.focoNaGrade(); },
     [](Partida& p) {
         p.anota(QStringLiteral("Ctrl+Z"));
         const bool inserindo = p.j().Dados().Estado() == TConjuntoDeDados::Insercao;
         tecla(Qt::Key_Z, Qt::ControlModifier);
         // The cancel command: what is typed goes, and the record's changes unless it is being inserted.
         p.m().digitado.reset();
         p.m().foco = QString();
         if (!inserindo) {
             p.m().pendente.clear();
             p.m().editando = false;
         }
     }},
    {"mostra as fichas", 3, [](Partida& p) { return p.aberta() && p.pagina() != pgFichas; },
     [](Partida& p) {
         p.anota(QStringLiteral("página das fichas"));
         const int antiga = p.pagina();
         p.w().pagina(pgFichas);
         p.postaTudo();
         p.trocouDePagina(antiga, pgFichas);
     }},
    {"mostra a planilha", 4, [](Partida& p) { return p.aberta() && p.pagina() != pgPlanilha; },
     [](Partida& p) {
         p.anota(QStringLiteral("página da planilha"));
         const int antiga = p.pagina();
         p.w().pagina(pgPlanilha);
         p.postaTudo();
         p.trocouDePagina(antiga, pgPlanilha);
     }},
    {"mostra o relatório", 1, [](Partida& p) { return p.aberta() && p.pagina() != pgRelatorio; },
     [](Partida& p) {
         p.anota(QStringLiteral("página do relatório"));
         const int antiga = p.pagina();
         p.w().pagina(pgRelatorio);
         p.postaTudo();
         p.trocouDePagina(antiga, pgRelatorio);
     }},
    {"registro novo", 2, naPlanilhaOuFichas,
     [](Partida& p) {
         p.anota(QStringLiteral("novo registro"));
         p.w().clica(tComandoKRQ::ActNovoRegistro);
         p.postaTudo();
         p.m().comecaNovo(TValores{});
     }},
    {"exclui o registro", 1, [](Partida& p) { return naPlanilhaOuFichas(p) && p.atual() >= 0; },
     [](Partida& p) {
         p.anota(QStringLiteral("exclui o registro, Sim"));
         // What was typed on a record sheet is stored before the record goes: a record being inserted takes its
         // number first.
         if (p.m().digitado && p.m().digitado->ficha) p.m().guardaDigitado();
         const int atual = p.atual();
         p.g().Respostas << mrYes;
         p.w().clica(tComandoKRQ::ActExcluiRegistro);
         p.m().exclui(atual);
     }},
    {"recorta o registro", 1, [](Partida& p) { return naPlanilhaOuFichas(p) && p.atual() >= 0 && !p.m().digitado; },
     [](Partida& p) {
         p.anota(QStringLiteral("Alt+X (recorta o registro)"));
         TModelo& m = p.m();
         const int atual = p.atual();
         p.atalho(Qt::Key_X, Qt::AltModifier);
         // Every field goes to the clipboard, and the record goes without a question.
         TValores copia = m.mostrado(atual);
         for (const TCampoDoModelo& c : CamposDoModelo) copia[QLatin1String(c.nome)];
         m.copia = copia;
         m.celula.reset();
         m.exclui(atual);
     }},
    {"oculta o registro", 1, [](Partida& p) { return naPlanilhaOuFichas(p) && p.atual() >= 0; },
     [](Partida& p) {
         p.anota(QStringLiteral("oculta o registro"));
         int atual = p.atual();
         if (atual == 0) atual = p.m().proximoNumero;
         p.w().clica(tComandoKRQ::ActOcultaRegistro);
         p.postaTudo();
         p.m().gravados[atual].marcado = false;
         p.m().tiraDaVista(atual);
     }},
    {"mostra todos os registros", 1, [](Partida& p) { return p.aberta(); },
     [](Partida& p) {
         p.anota(QStringLiteral("mostra todos os registros"));
         p.w().escolheNoMenuPrincipal({QStringLiteral("Dados"), QStringLiteral("Registro ( ficha )")},
                                      tComandoKRQ::ActMostraTodosRegistros);
         // The cursor stays on its record (one being typed posted first), else the first row.
         TModelo& m = p.m();
         m.guardaDigitado();
         const int antes = m.atual.value_or(-1) == 0 ? m.proximoNumero : m.atual.value_or(-1);
         m.efetiva();
         for (auto& [n, r] : m.gravados) r.marcado = true;
         m.refazVista();
         m.atual = std::find(m.linhas.begin(), m.linhas.end(), antes) != m.linhas.end() ? antes
                   : m.linhas.empty()                                                   ? -1
                                                                                        : m.linhas.front();
     }},
    // The simple sorts are offered on any column but a memo's.
    {"ordena", 2,
     [](Partida& p) {
         const TCampoDoModelo* c = campoDoModelo(p.m().coluna);
         return p.aberta() && p.pagina() == pgPlanilha && c && c->tipo != TTipoDoValor::Memo;
     },
     [](Partida& p) {
         const bool decrescente = p.sorteia(0, 1) == 1;
         p.anota(
             QStringLiteral("ordena pelo campo %1, %2").arg(p.m().coluna, decrescente ? "decrescente" : "crescente"));
         TModelo& m = p.m();
         m.campoDaOrdem = m.coluna;
         m.tipoDaOrdem = campoDoModelo(m.campoDaOrdem)->tipo;
         m.decrescente = decrescente;
         p.w().clica(decrescente ? tComandoKRQ::ActOrdenaSimplesDecrescente : tComandoKRQ::ActOrdenaSimplesCrescente);
         // The sort posts what is being typed, and the cursor comes back to the record it was on.
         p.postaTudo();
         m.refazVista();
     }},
    {"ordena na ordem de criação", 1, naPlanilhaOuFichas,
     [](Partida& p) {
         p.anota(QStringLiteral("ordena na ordem em que os registros foram criados"));
         p.w().escolheNoMenuPrincipal({QStringLiteral("Dados"), QStringLiteral("Ordenar registros (fichas)")},
                                      tComandoKRQ::ActOrdenaChavePrimaria);
         // The rows go in creation order; the cursor stays on its record, one being typed posted first.
         TModelo& m = p.m();
         m.campoDaOrdem.clear();
         m.decrescente = false;
         p.postaTudo();
         m.refazVista();
     }},
    {"desiste da ordenação pelo diálogo", 1, [](Partida& p) { return p.aberta() && p.pagina() == pgPlanilha; },
     [](Partida& p) {
         p.anota(QStringLiteral("Definir critério de ordenação, Cancelar"));
         p.g().Roteiros << RoteiroDe<TDlgOrdenabancoDeDados>(
             [](TDlgOrdenabancoDeDados& d) { QTest::mouseClick(d.Controles().SBCancelar, Qt::LeftButton); });
         p.w().clica(tComandoKRQ::ActOrdenaDados);
         // Nothing is sorted: the record being typed is posted and the rows read again in the order in force, the
         // cursor back on its record and column.
         TModelo& m = p.m();
         p.postaTudo();
         m.refazVista();
     }},
    {"oculta a coluna", 1,
     [](Partida& p) {
         return p.aberta() && p.pagina() == pgPlanilha && p.m().colunas.size() > 2 && !p.m().coluna.isEmpty();
     },
     [](Partida& p) {
         TModelo& m = p.m();
         p.anota(QStringLiteral("oculta a coluna %1").arg(m.coluna));
         p.w().clica(tComandoKRQ::ActOcultaCampo);
         // The column leaves the grid, its values stay in the records; the cell goes to the next column, or the
         // previous one after the last.
         const qsizetype k = m.colunas.indexOf(m.coluna);
         m.colunas.removeAt(k);
         m.coluna = m.colunas[std::min(k, m.colunas.size() - 1)];
     }},
    // Offered where the command shows: the grid's page.
    {"mostra todas as colunas", 1,
     [](Partida& p) { return p.aberta() && p.pagina() == pgPlanilha && p.m().colunas.size() < p.m().todas.size(); },
     [](Partida& p) {
         p.anota(QStringLiteral("mostra todas as colunas"));
         p.w().escolheNoMenuPrincipal({QStringLiteral("Dados"), QStringLiteral("Coluna (campo)")},
                                      tComandoKRQ::ActMostraTodasColunas);
         p.m().colunas = p.m().todas;
     }},
    {"digita um valor recusado numa ficha", 2, naFicha,
     [](Partida& p) {
         // A letter in a number field is refused at its key (a real's exponent letters, e and x, clear a selection
         // first: they are not played); a day the month lacks, when the field is left, with the message naming the
         // field; Esc then shows what the record holds. Nothing is stored.
         static const struct {
             const char* campo;
             const char* teclas;
             const char* aceita; // nullptr: the key itself is refused
         } casos[] = {{"INTG0001", "a", nullptr},
                      {"REAL0002", "k", nullptr},
                      {"INTG0008", "k", nullptr},
                      {"DATA0015", "31/02/2024", "dd/mm/aaaa"},
                      {"DATA0015", "30/02/1999", "dd/mm/aaaa"}};
         const auto& c = casos[p.sorteia(0, qint64(std::size(casos)) - 1)];
         const QString nome = QLatin1String(c.campo);
         p.anota(QStringLiteral("digita \"%1\" na ficha, campo %2 (recusado)%3")
                     .arg(QLatin1String(c.teclas), nome, c.aceita ? ", Tab, Esc" : ""));
         TModelo& m = p.m();
         auto* controle = qobject_cast<QLineEdit*>(p.j().ControldoField(nome));
         ASSERT_NE(controle, nullptr);
         p.entraNaFicha(nome);
         const QString antes = controle->text();
         const qsizetype avisos = p.g().Mensagens.size();
         tecla(Qt::Key_A, Qt::ControlModifier);
         digita(QLatin1String(c.teclas));
         if (!c.aceita) {
             EXPECT_EQ(controle->text().toStdString(), antes.toStdString()) << "a tecla recusada mudou o campo";
             EXPECT_EQ(p.g().Mensagens.size(), avisos) << "a tecla recusada deu aviso";
             return;
         }
         tecla(Qt::Key_Tab);
         ASSERT_EQ(p.g().Mensagens.size(), avisos + 1) << "o valor recusado não foi dito";
         EXPECT_TRUE(p.g().Mensagens.last().TextoSimples.contains(QLatin1String(c.aceita)))
             << p.g().Mensagens.last().TextoSimples.toStdString();
         QTest::qWait(0);
         EXPECT_EQ(QApplication::focusWidget(), controle) << "o campo recusado perdeu o foco";
         EXPECT_EQ(controle->text().toStdString(), c.teclas);
         tecla(Qt::Key_Escape);
         // Esc drops what was typed, also a value typed before in the field and not yet stored.
         m.digitado.reset();
         const QString guardado = m.mostrado(p.atual())[nome];
         EXPECT_EQ(controle->text().trimmed().toStdString(), textoNaFicha(nome, guardado).toStdString())
             << "o campo não voltou ao que o registro guarda";
     }},
    {"filtra", 1, naPlanilhaOuFichas,
     [](Partida& p) {
         const bool inverte = p.sorteia(0, 2) == 0;
         const qint64 limite = p.sorteia(0, 9999999);
         p.anota(inverte ? QStringLiteral("filtra: inverte a seleção")
                         : QStringLiteral("filtra na seleção atual: [Quartos] > %1").arg(limite));
         // When nothing is left the window asks whether to change the condition: no.
         p.g().Respostas << mrNo;
         dialogoDeFiltro(p, tComandoKRQ::ActSelecionaRegistros, limite, inverte);
         p.postaTudo();
         for (auto& [n, r] : p.m().gravados) {
             if (inverte) {
                 r.marcado = !r.marcado;
                 continue;
             }
             const QString q = r.v[QStringLiteral("INTG0001")];
             r.marcado = r.marcado && !q.isEmpty() && q.toLongLong() > limite;
         }
         // The view is made again from its first record.
         TModelo& m = p.m();
         m.refazVista();
         m.atual = m.linhas.empty() ? -1 : m.linhas.front();
     }},
    {"localiza", 1, naPlanilhaOuFichas,
     [](Partida& p) {
         const qint64 limite = p.sorteia(0, 9999999);
         p.anota(QStringLiteral("localiza [Quartos] > %1").arg(limite));
         // The first record that satisfies the condition in creation order, or, with none, the record the cursor
         // was on, with a notice; a locate reads the rows again in their order.
         p.m().guardaDigitado();
         const qsizetype avisos = p.g().Mensagens.size();
         dialogoDeFiltro(p, tComandoKRQ::ActLocalizaRegistro, limite, false);
         p.m().localizacao = limite;
         const bool achou = p.m().vaiParaOcorrencia(1);
         EXPECT_EQ(p.g().Mensagens.size(), avisos + (achou ? 0 : 1)) << "o aviso de nenhuma ocorrência";
     }},
    {"localiza o próximo", 2,
     [](Partida& p) {
         p.w().assenta();
         return naPlanilhaOuFichas(p) && p.j().Acao(tComandoKRQ::ActLocalizaRegistroAdiante)->isEnabled();
     },
     [](Partida& p) {
         p.anota(QStringLiteral("localiza o próximo"));
         p.m().guardaDigitado();
         const qsizetype avisos = p.g().Mensagens.size();
         p.w().escolheNoMenuPrincipal({QStringLiteral("Dados")}, tComandoKRQ::ActLocalizaRegistroAdiante);
         const bool achou = p.m().vaiParaOcorrencia(p.m().ocorrencia + 1);
         EXPECT_EQ(p.g().Mensagens.size(), avisos + (achou ? 0 : 1)) << "o aviso de nenhuma próxima ocorrência";
     }},
    {"copia o registro", 2, [](Partida& p) { return naPlanilhaOuFichas(p) && p.atual() >= 0; },
     [](Partida& p) {
         p.anota(QStringLiteral("Alt+C (copia o registro inteiro)"));
         p.atalho(Qt::Key_C, Qt::AltModifier);
         p.m().guardaDigitado();
         // Every field goes with the record, the empty ones too.
         TValores copia = p.m().mostrado(p.atual());
         for (const TCampoDoModelo& c : CamposDoModelo) copia[QLatin1String(c.nome)];
         p.m().copia = copia;
         p.m().celula.reset();
     }},
    {"cola como novo registro", 2, [](Partida& p) { return naPlanilhaOuFichas(p) && p.m().copia.has_value(); },
     [](Partida& p) {
         p.anota(QStringLiteral("Shift+Alt+V (cola como novo registro)"));
         p.w().assenta();
         p.atalho(Qt::Key_V, Qt::ShiftModifier | Qt::AltModifier);
         p.postaTudo();
         p.m().comecaNovo(*p.m().copia);
     }},
    {"cola sobre o registro", 1,
     [](Partida& p) { return naPlanilhaOuFichas(p) && p.m().copia.has_value() && p.atual() >= 0; },
     [](Partida& p) {
         p.anota(QStringLiteral("Alt+V (cola sobre o registro), Sim"));
         p.w().assenta();
         p.g().Respostas << mrYes;
         p.atalho(Qt::Key_V, Qt::AltModifier);
         p.m().guardaDigitado();
         const int atual = p.atual();
         if (atual == 0) {
             *p.m().novo = *p.m().copia;
         } else {
             p.m().pendente = *p.m().copia;
             p.m().pendenteDe = atual;
         }
     }},
    {"exporta a tabela para texto", 1, [](Partida& p) { return p.aberta(); },
     [](Partida& p) { exporta(p, tComandoKRQ::ActExportaPlanilhaTXT, "txt", 1); }},
    {"exporta as fichas para texto", 1, [](Partida& p) { return p.aberta(); },
     [](Partida& p) { exporta(p, tComandoKRQ::ActExportaFichaTXT, "txt", 1); }},
    {"grava arquivo do Orvan Vivo", 1, [](Partida& p) { return p.aberta(); },
     [](Partida& p) { exporta(p, tComandoKRQ::ActGravaArquivoOrvan, "qv3", 1); }},
    {"exporta o relatório para Word", 1, [](Partida& p) { return p.aberta() && p.pagina() == pgRelatorio; },
     [](Partida& p) {
         p.w().assenta();
         QAction* a = p.j().Controles().ToolButtonExport->defaultAction();
         ASSERT_NE(a, nullptr);
         for (tComandoKRQ c : {tComandoKRQ::ActExportaTabelaWord, tComandoKRQ::ActExportaFichasWord})
             if (p.j().Acao(c) == a) exporta(p, c, "rtf", 2);
     }},
    {"envia para o Orvan Vivo", 1, [](Partida& p) { return p.aberta(); },
     [](Partida& p) {
         p.anota(QStringLiteral("envia para o Orvan Vivo, cancela o envio"));
         p.g().Respostas << EnvioCancelado;
         p.w().escolhe(p.j().Controles().PopupMenuExport, tComandoKRQ::ActExportaOrvan);
         p.postaTudo();
     }},
    {"Gravar dados", 2,
     [](Partida& p) {
         p.w().assenta();
         return naPlanilhaOuFichas(p) && p.j().Acao(tComandoKRQ::AcGravarDados)->isEnabled();
     },
     [](Partida& p) {
         p.anota(QStringLiteral("Gravar dados"));
         p.w().clica(tComandoKRQ::AcGravarDados);
         p.postaTudo();
         // Storing closes the grid's editor, which hands the focus to the grid where the grid shows.
         if (p.pagina() == pgPlanilha) p.m().foco = QString();
     }},
    {"fecha e abre o banco", 1, [](Partida& p) { return p.aberta(); },
     [](Partida& p) {
         p.anota(QStringLiteral("fecha o banco de dados e o abre dos recentes"));
         p.fechaEConfere();
         QMenu* recentes = p.j().Controles().PopBancosRecentes;
         QAction* ficha = nullptr;
         for (QAction* a : recentes->actions())
             if (a->isVisible() && a->text().contains(QStringLiteral("Ficha"))) ficha = a;
         ASSERT_NE(ficha, nullptr);
         recentes->popup(p.j().mapToGlobal(QPoint(20, 20)));
         QTest::mouseClick(recentes, Qt::LeftButton, {}, recentes->actionGeometry(ficha).center());
         ASSERT_TRUE(p.aberta());
         // Opening a database shows every record and every column again, in creation order, the first one
         // current.
         TModelo& m = p.m();
         m.colunas = m.todas;
         for (auto& [n, r] : m.gravados) r.marcado = true;
         m.campoDaOrdem.clear();
         m.refazVista();
         m.atual = m.linhas.empty() ? -1 : m.linhas.front();
         m.coluna = m.colunas.front();
         m.foco.reset();
         // The record sheets' controls are made again: the one their page kept the focus on is gone.
         m.focoDasFichas.reset();
         m.localizacao.reset();
     }},
};

// ---------------------------------------------------------------- the checks

void Partida::confere() {
    TConjuntoDeDados& d = j().Dados();
    EXPECT_EQ(d.Alterando(), m_.temPendencia()) << "o registro em edição não é o que o modelo espera";
    EXPECT_EQ(j().EditorDaCelulaAberto() != nullptr, m_.digitado && !m_.digitado->ficha)
        << "o editor da célula não é o que o modelo espera";
    int marcados = 0;
    for (const auto& [n, r] : m_.gravados) marcados += r.marcado;
    ASSERT_EQ(d.NumeroDeRegistros(), marcados + (m_.novo ? 1 : 0)) << "linhas em vista";
    QStringList mostradas, previstas;
    for (int linha = 0; linha < d.NumeroDeRegistros(); ++linha)
        mostradas << QString::number(d.Valor(linha, QStringLiteral("REG_NUM")).toInt());
    for (int n : m_.linhas) previstas << QString::number(n);
    EXPECT_EQ(mostradas.join(',').toStdString(), previstas.join(',').toStdString()) << "a ordem das linhas";
    EXPECT_EQ(registroAtual(), atual()) << "o registro atual";
    // A column or a focus the model does not know (the toolkit's choice on a page shown) is not checked: no step
    // that depends on it is drawn until a click makes it known.
    if (!m_.coluna.isEmpty()) {
        EXPECT_EQ(campoAtual().toStdString(), m_.coluna.toStdString()) << "a coluna atual da planilha";
    }
    QWidget* foco = QApplication::focusWidget();
    TDBPlanilha* grade = j().Controles().GridDados;
    const bool focoNaGrade = foco && (foco == grade || grade->isAncestorOf(foco) || foco == j().EditorDaCelulaAberto());
    QString campoDoFoco;
    if (foco && !focoNaGrade) j().FieldDoControl(foco, campoDoFoco);
    if (m_.foco && ehControleNomeado(*m_.foco)) {
        EXPECT_EQ(foco, controleNomeado(*m_.foco)) << "o foco não está em " << m_.foco->toStdString() << " mas em "
                                                   << (foco ? foco->metaObject()->className() : "nada") << " "
                                                   << (foco ? foco->objectName().toStdString() : "");
    } else if (m_.foco) {
        if (m_.foco->isEmpty())
            EXPECT_TRUE(focoNaGrade) << "o foco não está na planilha mas em "
                                     << (foco ? foco->metaObject()->className() : "nada") << " "
                                     << (foco ? foco->objectName().toStdString() : "");
        else if (ehEquacao(*m_.foco))
            EXPECT_TRUE(qobject_cast<QLineEdit*>(foco) && static_cast<QLineEdit*>(foco)->isReadOnly())
                << "o foco não está na equação " << m_.foco->toStdString();
        else
            EXPECT_EQ(foco, j().ControldoField(*m_.foco))
                << "o foco não está no campo " << m_.foco->toStdString() << " mas em "
                << (foco ? foco->metaObject()->className() : "nada") << " " << campoDoFoco.toStdString();
    }
    for (int linha = 0; linha < d.NumeroDeRegistros(); ++linha) {
        const QVariant n = d.Valor(linha, QStringLiteral("REG_NUM"));
        const int registro = n.isNull() ? 0 : n.toInt();
        if (registro != 0) {
            ASSERT_TRUE(m_.gravados.count(registro)) << "registro " << registro << " não existe no modelo";
            EXPECT_TRUE(m_.gravados.at(registro).marcado) << "registro " << registro << " em vista está oculto";
        } else {
            ASSERT_TRUE(m_.novo.has_value()) << "um registro sem número na linha " << linha;
        }
        const TValores esperado = m_.mostrado(registro);
        for (const TCampoDoModelo& c : CamposDoModelo) {
            const QString nome = QLatin1String(c.nome);
            EXPECT_EQ(canonico(d.Valor(linha, nome)).toStdString(),
                      esperado.count(nome) ? esperado.at(nome).toStdString() : "")
                << "registro " << registro << ", campo " << c.nome;
        }
        const QString total = canonico(d.Valor(linha, CampoDaEquacao));
        EXPECT_TRUE(mesmoTotal(total, totalPrevisto(esperado)))
            << "registro " << registro << ", a equação mostra " << total.toStdString() << " e não "
            << textoDoTotal(totalPrevisto(esperado));
    }
    // The record sheets show the current record in their fields' own forms, but for the field being typed and the
    // one holding the focus, which keeps the text as the user typed it until it is left.
    if (pagina() != pgFichas || d.RegistroAtual() < 0) return;
    const TValores esperado = m_.mostrado(atual());
    // The equation's edit follows every value stored in the record, to the field's one decimal.
    if (auto* total = qobject_cast<QLineEdit*>(j().ControldoField(CampoDaEquacao))) {
        const std::optional<double> previsto = totalPrevisto(esperado);
        const QString mostrado = total->text().trimmed();
        EXPECT_EQ(mostrado.isEmpty(), !previsto)
            << "a equação da ficha mostra \"" << mostrado.toStdString() << "\" e não " << textoDoTotal(previsto);
        if (previsto && !mostrado.isEmpty()) {
            const std::optional<double> lido = numeroNaFicha(mostrado);
            ASSERT_TRUE(lido.has_value()) << "a equação da ficha mostra \"" << mostrado.toStdString() << "\"";
            EXPECT_NEAR(*lido, *previsto, 0.05 + 1e-9 * std::abs(*previsto))
                << "a equação da ficha mostra " << mostrado.toStdString();
        }
    } else {
        ADD_FAILURE() << "a ficha não tem a equação";
    }
    for (const TCampoDoModelo& c : CamposDoModelo) {
        const QString nome = QLatin1String(c.nome);
        if ((m_.digitado && m_.digitado->ficha && m_.digitado->campo == nome) ||
            QApplication::focusWidget() == j().ControldoField(nome))
            continue;
        const QString valor = esperado.count(nome) ? esperado.at(nome) : QString();
        if (auto* caixa = qobject_cast<QCheckBox*>(j().ControldoField(nome))) {
            EXPECT_EQ(caixa->isChecked(), valor == u"1") << "a ficha mostra outra marca no campo " << c.nome;
            continue;
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(j().ControldoField(nome))) {
            EXPECT_EQ(memo->toPlainText().toStdString(), valor.toStdString())
                << "a ficha mostra outro texto no memorando " << c.nome;
            continue;
        }
        if (auto* lista = qobject_cast<QComboBox*>(j().ControldoField(nome))) {
            EXPECT_EQ(lista->currentText().toStdString(), valor.toStdString())
                << "a ficha mostra outra opção no campo " << c.nome;
            continue;
        }
        auto* e = qobject_cast<QLineEdit*>(j().ControldoField(nome));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text().trimmed().toStdString(),
                  textoNaFicha(nome, esperado.count(nome) ? esperado.at(nome) : QString()).toStdString())
            << "a ficha mostra outro texto no campo " << c.nome;
    }
}

void Partida::confereArquivo() {
    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(w_.inst.pasta.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    std::map<int, TRegistroDoModelo> lidos;
    const int selecionado = t.IndiceDoCampo(QStringLiteral("SELECIONADO"));
    for (int k = 0; k < t.NumeroDeRegistros(); ++k) {
        const TRegistroParadox& r = t.Registro(k);
        TRegistroDoModelo l;
        l.marcado = r[size_t(selecionado)].toBool();
        for (const TCampoDoModelo& c : CamposDoModelo)
            l.v[QLatin1String(c.nome)] = canonico(r[size_t(t.IndiceDoCampo(QLatin1String(c.nome)))]);
        l.v[CampoDaEquacao] = canonico(r[size_t(t.IndiceDoCampo(CampoDaEquacao))]);
        lidos[r[0].toInt()] = l;
    }
    QStringList numerosLidos, numerosEsperados;
    for (const auto& [n, r] : lidos) numerosLidos << QString::number(n);
    for (const auto& [n, r] : m_.gravados) numerosEsperados << QString::number(n);
    ASSERT_EQ(numerosLidos.join(',').toStdString(), numerosEsperados.join(',').toStdString()) << "registros no arquivo";
    for (const auto& [n, r] : m_.gravados) {
        EXPECT_EQ(lidos[n].marcado, r.marcado) << "marca do registro " << n << " no arquivo";
        EXPECT_TRUE(mesmoTotal(lidos[n].v[CampoDaEquacao], totalPrevisto(r.v)))
            << "registro " << n << ", a equação no arquivo: " << lidos[n].v[CampoDaEquacao].toStdString() << " e não "
            << textoDoTotal(totalPrevisto(r.v));
        for (const TCampoDoModelo& c : CamposDoModelo) {
            const QString nome = QLatin1String(c.nome);
            EXPECT_EQ(lidos[n].v[nome].toStdString(), r.v.count(nome) ? r.v.at(nome).toStdString() : "")
                << "registro " << n << ", campo " << c.nome << " no arquivo";
        }
    }
    // The same fields decoded from the file's bytes by a reading of their own, in the file's record order (the
    // creation order), a memo's text from the record and the memo file.
    const TLeituraDosBytes bytes = LeBytesDaTabela(w_.inst.pasta.dados + "FICHA.DB");
    ASSERT_TRUE(bytes.Erro.isEmpty()) << bytes.Erro.toStdString();
    QStringList numerosDosBytes;
    for (const auto& r : bytes.Registros) numerosDosBytes << r.at(QStringLiteral("REG_NUM"));
    ASSERT_EQ(numerosDosBytes.join(',').toStdString(), numerosEsperados.join(',').toStdString())
        << "registros nos bytes do arquivo";
    for (const auto& r : bytes.Registros) {
        const int n = r.at(QStringLiteral("REG_NUM")).toInt();
        const TRegistroDoModelo& esperado = m_.gravados.at(n);
        EXPECT_EQ(r.at(QStringLiteral("SELECIONADO")).toStdString(), esperado.marcado ? "1" : "0")
            << "marca do registro " << n << " nos bytes do arquivo";
        EXPECT_TRUE(mesmoTotal(r.at(CampoDaEquacao), totalPrevisto(esperado.v)))
            << "registro " << n << ", a equação nos bytes do arquivo: " << r.at(CampoDaEquacao).toStdString();
        for (const TCampoDoModelo& c : CamposDoModelo) {
            const QString nome = QLatin1String(c.nome);
            EXPECT_EQ(r.at(nome).toStdString(), esperado.v.count(nome) ? esperado.v.at(nome).toStdString() : "")
                << "registro " << n << ", campo " << c.nome << " nos bytes do arquivo";
        }
    }
}

void Partida::joga(int passos) {
    for (int passo = 0; passo < passos && !::testing::Test::HasFailure(); ++passo) {
        // The idle moment between two user actions, when the window sets its commands' states.
        w_.reativa();
        w_.assenta();
        std::vector<const TAcao*> possiveis;
        int peso = 0;
        for (const TAcao& a : Acoes)
            if (a.pode(*this)) {
                possiveis.push_back(&a);
                peso += a.peso;
            }
        if (possiveis.empty()) break;
        qint64 escolha = sorteia(0, peso - 1);
        const TAcao* acao = possiveis.front();
        for (const TAcao* a : possiveis) {
            if (escolha < a->peso) {
                acao = a;
                break;
            }
            escolha -= a->peso;
        }
        acao->faz(*this);
        if (::testing::Test::HasFatalFailure()) break;
        lembraFocoDasFichas();
        EXPECT_TRUE(g_.Roteiros.isEmpty()) << "uma janela esperada não se abriu";
        g_.Roteiros.clear();
        g_.Respostas.clear();
        // A notice left on the screen closes at the next click elsewhere.
        PopMsgDialog().Menu()->hide();
        w_.reativa();
        w_.assenta();
        if (aberta()) confere();
    }
    if (!::testing::Test::HasFailure() && aberta()) fechaEConfere();
}

} // namespace

// A few seeds in every run; a failure names the seed and prints its steps.
TEST(SequenciasAleatorias, OQueSeDigitaChegaAosRegistros) {
    const unsigned primeira = qEnvironmentVariableIsSet("KRQ_SEMENTE") ? qgetenv("KRQ_SEMENTE").toUInt() : 1;
    const unsigned quantas = qEnvironmentVariableIsSet("KRQ_SEQUENCIAS")
                                 ? qgetenv("KRQ_SEQUENCIAS").toUInt()
                                 : (qEnvironmentVariableIsSet("KRQ_SEMENTE") ? 1 : 8);
    const unsigned ultima = primeira + quantas - 1;
    for (unsigned semente = primeira; semente <= ultima && !::testing::Test::HasFailure(); ++semente) {
        SCOPED_TRACE("semente " + std::to_string(semente));
        Partida p(semente);
        p.joga(30);
        if (::testing::Test::HasFailure()) {
            std::cerr << "KRQ_SEMENTE=" << semente << ", passos:\n";
            for (int i = 0; i < p.Passos.size(); ++i)
                std::cerr << "  " << i + 1 << ". " << p.Passos[i].toStdString() << "\n";
            std::cerr << "mensagens: " << p.g().Textos().join(QStringLiteral(" | ")).toStdString() << "\n";
        }
    }
}
