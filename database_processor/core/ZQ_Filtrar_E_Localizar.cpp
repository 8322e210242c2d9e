/*
 * Turns a typed condition into a filter tree, uses such trees to set the selection marks of the
 * table's records, and walks through the records that match one. A translation goes through a
 * one-use parser with a single cursor over the text: each level calls the next tighter one, and
 * the first fault recorded ends the work. The resulting filter goes either to AplicaFiltro, which
 * rewrites the marks in bulk, or to the locator, which keeps it between calls. Both read the mark
 * through RegistroSelecionado, so an empty mark means the same everywhere. The locator's next and
 * previous steps need an earlier Localiza on the same table.
 */
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"

#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/T_DBF.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The kinds of value a condition can compare. Two fields can be compared only when their kinds are
// equal, so a short integer and a currency column go together, but a number and a date do not.
enum class Especie {
    Nenhuma,
    Texto,
    Numero,
    Data,
    Logico
};

// Column types not listed fall to Nenhuma, and especieDaColuna then refuses the field with a
// message. A new type must be added here before conditions can use it.
Especie especieDoCampo(TTipoCampoParadox tipo) {
    switch (tipo) {
    case TTipoCampoParadox::Alfa: return Especie::Texto;
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo:
    case TTipoCampoParadox::Numero:
    case TTipoCampoParadox::Moeda:
    case TTipoCampoParadox::AutoIncremento: return Especie::Numero;
    case TTipoCampoParadox::Data: return Especie::Data;
    case TTipoCampoParadox::Logico: return Especie::Logico;
    default: return Especie::Nenhuma;
    }
}

// A plain function, so that its address can serve as the text key of a comparison; comparacao
// passes null instead when case counts.
QChar chaveSemCaixa(QChar c) { return MaiusculaAcentuada(c); }

// Column names a value may hold in place of a constant (a column written by hand).
bool temPrefixoDeColuna(const QString& v) {
    // The same prefixes stand in the regular expression in valor. One added only there would be
    // matched as a column and then turned down by colunaEscrita.
    static const char* const prefixos[] = {"ALFA", "TAB_", "REAL", "INTG", "CALC", "DATA", "BOOL"};
    for (const char* p : prefixos)
        if (v.startsWith(QLatin1String(p), Qt::CaseInsensitive)) return true;
    return false;
}

// The carriage return is missing because normaliza has already turned it into a line feed.
bool ehBranco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

// "150", "-150,5", "1.500,25": thousands points in groups of three, decimal comma.
bool leNumero(const QString& t, double& valor) {
    // Points are accepted only as full thousands groups: "1.500" is 1500, while "1.50" and
    // "1500.25" are refused. A comma needs at least one digit on each side.
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    if (!forma.match(t).hasMatch()) return false;
    QString c = t;
    // The points must go before the comma becomes one, or the decimal mark would be removed too:
    // "1.500,25" becomes "1500,25", then "1500.25".
    c.remove(QLatin1Char('.'));
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valor = QLocale::c().toDouble(c, &ok);
    return ok && std::isfinite(valor);
}

// Reads day, month and year in that order, so "1/2/2024" is the first of February. The pattern
// checks only the shape; QDate refuses days that do not exist, such as 31/02/2024.
bool leData(const QString& t, QDate& data) {
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = forma.match(t);
    if (!m.hasMatch()) return false;
    data = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return data.isValid();
}

// Recursive descent over t_. A null filter, a false or an empty connector means failure, and
// whoever returns one must have called falha first, or a callee must have: Traduz looks only at
// erro_ before it uses the filter. The names and columns are held by reference and must outlive
// the object.
class Tradutor {
public:
    Tradutor(const QString& texto, const QStringList& nomes, const QStringList& titulos,
             const std::vector<TCampoParadox>& campos, bool semCaixa)
        : t_(normaliza(texto)), nomes_(nomes), campos_(campos), semCaixa_(semCaixa) {
        // Titles get the same line-break treatment as the text; otherwise a title with a break
        // inside could never match.
        for (const QString& s : titulos) titulos_ << normaliza(s);
    }

    // Good for one call per object, since neither the cursor nor the recorded fault is reset.
    TCondicaoTraduzida Traduz() {
        TCondicaoTraduzida r;
        if (t_.size() > TamanhoMaximoDaCondicao) {
            // The length is measured after the line breaks are normalized. The position reported
            // is 256, the first character past the limit.
            falha(TamanhoMaximoDaCondicao,
                  QStringLiteral("A condição tem mais de %1 caracteres.").arg(TamanhoMaximoDaCondicao));
        } else if (t_.trimmed().isEmpty()) {
            falha(0, QStringLiteral("A condição está vazia: escreva ao menos uma comparação, como [Campo] = valor."));
        } else {
            r.Filtro = disjuncao();
        }
        if (!erro_.isEmpty()) {
            r.Filtro.reset();
            // Positions are kept from 0 and shown from 1. They count characters of the normalized
            // text, where a two-character line break counts as one.
            r.Posicao = posErro_ + 1;
            r.Erro = QStringLiteral("Erro na condição, posição %1: %2").arg(r.Posicao).arg(erro_);
            return r;
        }
        QString e;
        // Reached only with a complete tree. A failure here has no place in the text, so position
        // 1 is given to keep it different from the 0 of an accepted condition.
        if (!r.Filtro->Prepara(campos_, &e)) {
            r.Filtro.reset();
            r.Erro = e;
            r.Posicao = 1;
        }
        return r;
    }

private:
    static QString normaliza(QString s) {
        // The pair must be replaced first; the other order would turn each "\r\n" into two line
        // feeds and shift every later position by one.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return s;
    }

    // Keeps only the first fault, which is the one nearest the cause; later calls on the way out
    // change nothing. It returns false so that a bool parser can return it directly, while the
    // others use the comma operator to return their own empty value.
    bool falha(qsizetype pos, const QString& msg) {
        if (erro_.isEmpty()) {
            erro_ = msg;
            posErro_ = static_cast<int>(pos);
        }
        return false;
    }
    void pulaBrancos() {
        while (p_ < t_.size() && ehBranco(t_[p_])) ++p_;
    }
    bool fim() const { return p_ >= t_.size(); }

    // Joins conjunctions with "or", from left to right. As each operand is a whole conjunction,
    // "[A] = 1 _OU_ [B] = 2 _E_ [C] = 3" gives Ou(A, E(B, C)). It ends with a filter only when the
    // whole text has been read.
    std::shared_ptr<TFiltroParadox> disjuncao() {
        auto f = conjuncao();
        while (f && !fim()) {
            const QString c = conector();
            if (c.isEmpty()) return nullptr;
            auto g = conjuncao();
            if (!g) return nullptr;
            f = TFiltroParadox::Ou(f, g);
        }
        return f;
    }

    std::shared_ptr<TFiltroParadox> conjuncao() {
        auto f = comparacao();
        while (f && !fim()) {
            const qsizetype inicio = p_;
            const QString c = conector();
            if (c.isEmpty()) return nullptr;
            if (c != QLatin1String("E")) {
                // The "_OU_" belongs to the caller: the cursor goes back to its first "_" so that
                // disjuncao reads the same connector again.
                p_ = inicio;
                return f;
            }
            auto g = comparacao();
            if (!g) return nullptr;
            f = TFiltroParadox::E(f, g);
        }
        return f;
    }

    // "_E_" or "_OU_", then at least one comparison must follow.
    QString conector() {
        // The caller must have checked that the text has not ended, since the character at the
        // cursor is read at once. The words are compared exactly, so "_e_" is refused.
        const qsizetype inicio = p_;
        if (t_[p_] != QLatin1Char('_'))
            return falha(p_, QStringLiteral("esperado um conector _E_ ou _OU_.")), QString();
        const qsizetype fecha = t_.indexOf(QLatin1Char('_'), p_ + 1);
        if (fecha < 0) return falha(inicio, QStringLiteral("conector sem o \"_\" final (use _E_ ou _OU_).")), QString();
        const QString palavra = t_.mid(p_ + 1, fecha - p_ - 1);
        if (palavra != QLatin1String("E") && palavra != QLatin1String("OU"))
            return falha(inicio, QStringLiteral("conector desconhecido \"_%1_\" (use _E_ ou _OU_).").arg(palavra)),
                   QString();
        p_ = fecha + 1;
        pulaBrancos();
        // A connector with nothing after it is reported at its own start rather than at the end of
        // the text.
        if (fim())
            return falha(inicio, QStringLiteral("falta uma comparação depois do conector _%1_.").arg(palavra)),
                   QString();
        return palavra;
    }

    // A field as the parser sees it: Nome is the table column the filter uses, and Titulo is what
    // messages show.
    struct Campo {
        QString Nome, Titulo;
        Especie Tipo = Especie::Nenhuma;
    };

    // "[" title "]" of an offered field.
    bool campoEntreColchetes(Campo& c) {
        const qsizetype inicio = p_;
        if (fim() || t_[p_] != QLatin1Char('['))
            return falha(p_, QStringLiteral("esperado o título de um campo entre colchetes, como [Campo]."));
        const qsizetype fecha = t_.indexOf(QLatin1Char(']'), p_ + 1);
        if (fecha < 0) return falha(inicio, QStringLiteral("falta o \"]\" que fecha o título do campo."));
        c.Titulo = t_.mid(p_ + 1, fecha - p_ - 1);
        // The match is exact, in case and in blanks, and the first of two equal titles wins. The
        // index also serves nomes_, hence the check against its size.
        const int i = static_cast<int>(titulos_.indexOf(c.Titulo));
        if (i < 0 || i >= nomes_.size()) return falha(inicio, QStringLiteral("campo desconhecido [%1].").arg(c.Titulo));
        c.Nome = nomes_[i];
        if (!especieDaColuna(c, inicio)) return false;
        // The cursor moves only on success, past the closing bracket; a failure leaves it on the
        // opening one.
        p_ = fecha + 1;
        return true;
    }

    bool especieDaColuna(Campo& c, qsizetype pos) {
        const auto it = std::find_if(campos_.begin(), campos_.end(), [&](const TCampoParadox& x) {
            return x.Nome.compare(c.Nome, Qt::CaseInsensitive) == 0;
        });
        if (it == campos_.end()) return falha(pos, QStringLiteral("o campo [%1] não está na tabela.").arg(c.Titulo));
        c.Tipo = especieDoCampo(it->Tipo);
        if (c.Tipo == Especie::Nenhuma)
            return falha(pos, QStringLiteral("o campo [%1] não pode ser usado numa condição.").arg(c.Titulo));
        return true;
    }

    bool operador(TFiltroParadox::Operador& op, const Campo& campo) {
        // Takes the longest run of operator characters before looking it up, so ">=" is never read
        // as ">" with a value starting in "=", and "==" or "=>" is refused as a whole. In ">-5"
        // the run stops at the minus sign, which goes to the value.
        const qsizetype inicio = p_;
        while (!fim() && (t_[p_] == QLatin1Char('<') || t_[p_] == QLatin1Char('=') || t_[p_] == QLatin1Char('>'))) ++p_;
        const QString s = t_.mid(inicio, p_ - inicio);
        static const std::pair<const char*, TFiltroParadox::Operador> tabela[] = {
            {"=", TFiltroParadox::Operador::Igual},         {"<>", TFiltroParadox::Operador::Diferente},
            {">", TFiltroParadox::Operador::Maior},         {"<", TFiltroParadox::Operador::Menor},
            {">=", TFiltroParadox::Operador::MaiorOuIgual}, {"<=", TFiltroParadox::Operador::MenorOuIgual}};
        if (s.isEmpty())
            return falha(inicio,
                         QStringLiteral("falta o operador (=, <>, >, <, >= ou <=) depois de [%1].").arg(campo.Titulo));
        for (const auto& [texto, o] : tabela)
            if (s == QLatin1String(texto)) {
                op = o;
                return true;
            }
        return falha(inicio, QStringLiteral("operador inválido \"%1\" (use =, <>, >, <, >= ou <=).").arg(s));
    }

    // The value: between double quotes (kept whole, blanks and "_" included) or up to the next "_" or the end.
    // A bracketed title is read whole, so a title may hold "_".
    bool valor(QString& v, bool& entreAspas) {
        // On success the cursor rests on a "_" or at the end of the text, which is where the
        // connector is expected.
        pulaBrancos();
        entreAspas = !fim() && t_[p_] == QLatin1Char('"');
        if (entreAspas) {
            const qsizetype fecha = t_.indexOf(QLatin1Char('"'), p_ + 1);
            if (fecha < 0) return falha(p_, QStringLiteral("falta a aspa que fecha o valor."));
            v = t_.mid(p_ + 1, fecha - p_ - 1);
            p_ = fecha + 1;
            pulaBrancos();
            if (!fim() && t_[p_] != QLatin1Char('_'))
                return falha(p_, QStringLiteral("texto depois da aspa que fecha o valor."));
            return true;
        }
        if (!fim() && t_[p_] == QLatin1Char('[')) {
            const qsizetype fecha = t_.indexOf(QLatin1Char(']'), p_ + 1);
            if (fecha >= 0) {
                const qsizetype depois = fecha + 1;
                qsizetype q = depois;
                while (q < t_.size() && ehBranco(t_[q])) ++q;
                // The bracket is taken as a field only when a connector or the end follows it.
                // Otherwise the text is read as an ordinary value up to the next "_".
                if (q >= t_.size() || t_[q] == QLatin1Char('_')) {
                    v = t_.mid(p_, depois - p_);
                    p_ = q;
                    return true;
                }
            }
        }
        // A column name holds "_" (TAB_0002): written by hand as a value it is read whole.
        static const QRegularExpression coluna(QStringLiteral("^(ALFA|TAB_|REAL|INTG|CALC|DATA|BOOL)\\d{4}"),
                                               QRegularExpression::CaseInsensitiveOption);
        const auto m = coluna.match(QStringView(t_).mid(p_));
        if (m.hasMatch()) {
            Campo outro;
            qsizetype q = p_ + m.capturedLength();
            while (q < t_.size() && ehBranco(t_[q])) ++q;
            // All three conditions count: four digits, nothing but blanks before a connector or
            // the end, and a usable column of that name in the table. "TAB_00023" fails the
            // second, as a digit follows the match, and is then cut at its "_" like any other
            // value.
            if ((q >= t_.size() || t_[q] == QLatin1Char('_')) && colunaEscrita(m.captured(), outro)) {
                v = m.captured();
                p_ = q;
                return true;
            }
        }
        qsizetype fim_ = t_.indexOf(QLatin1Char('_'), p_);
        if (fim_ < 0) fim_ = t_.size();
        v = t_.mid(p_, fim_ - p_);
        p_ = fim_;
        return true;
    }

    // A column of the table written by hand in place of a constant.
    bool colunaEscrita(const QString& v, Campo& outro) const {
        // The prefix alone decides nothing: a word such as "Database" passes here but stays a
        // constant unless the table has a column of that name.
        if (!temPrefixoDeColuna(v)) return false;
        const auto it = std::find_if(campos_.begin(), campos_.end(), [&](const TCampoParadox& x) {
            return x.Nome.compare(v, Qt::CaseInsensitive) == 0;
        });
        if (it == campos_.end()) return false;
        outro.Nome = it->Nome;
        // A column written by hand has no title at this point, so messages show its name.
        outro.Titulo = it->Nome;
        outro.Tipo = especieDoCampo(it->Tipo);
        return outro.Tipo != Especie::Nenhuma;
    }

    static bool vazio(const QString& v) {
        return v.isEmpty() || v == QLatin1String("''") || v == QLatin1String("\"\"");
    }

    std::shared_ptr<TFiltroParadox> comparacao() {
        pulaBrancos();
        Campo campo;
        if (!campoEntreColchetes(campo)) return nullptr;
        pulaBrancos();
        TFiltroParadox::Operador op{};
        if (!operador(op, campo)) return nullptr;
        // Marks the place right after the operator, before any blanks, and value faults are
        // reported there: in "[N] = x" the position shown is 6, the blank after "=".
        const qsizetype inicioDoValor = p_;
        QString v;
        bool entreAspas = false;
        if (!valor(v, entreAspas)) return nullptr;
        const TFiltroParadox::ChaveDeTexto chave = semCaixa_ && campo.Tipo == Especie::Texto ? &chaveSemCaixa : nullptr;
        // Blanks inside quotes belong to the value, so a quoted number with a blank before it is
        // refused as a number.
        const QString limpo = entreAspas ? v : v.trimmed();

        Campo outro;
        bool comOutro = false;
        // On a text field the brackets are ordinary characters, so "[x]" there is compared as that
        // literal text.
        if (!entreAspas && campo.Tipo != Especie::Texto && limpo.startsWith(QLatin1Char('['))) {
            const qsizetype guarda = p_;
            // valor has already passed the title, so the cursor goes back to read it again as a
            // field and then returns to the end of the value.
            p_ = inicioDoValor;
            pulaBrancos();
            const bool ok = campoEntreColchetes(outro);
            p_ = guarda;
            if (!ok) return nullptr;
            comOutro = true;
        } else if (!entreAspas && colunaEscrita(limpo, outro)) {
            comOutro = true;
        }
        if (comOutro) {
            if (outro.Tipo != campo.Tipo)
                return falha(inicioDoValor,
                             QStringLiteral("[%1] e [%2] não são do mesmo tipo.").arg(campo.Titulo, outro.Titulo)),
                       nullptr;
            return TFiltroParadox::ComparaCampos(campo.Nome, op, outro.Nome, chave);
        }

        QVariant constante;
        switch (campo.Tipo) {
        case Especie::Texto:
            // On a text field, nothing after the operator or a pair of single quotes stands for
            // the empty text, so records with no value can be asked for.
            constante = !entreAspas && vazio(limpo) ? QString() : (entreAspas ? v : v.trimmed());
            break;
        case Especie::Numero: {
            double x = 0;
            // no value is no number: taken as 0 it would select on a value the user never typed
            if (!leNumero(limpo, x))
                return falha(inicioDoValor, QStringLiteral("\"%1\" não é um número (como 150, 150,5 ou 1.500,25) "
                                                           "para o campo [%2].")
                                                .arg(limpo, campo.Titulo)),
                       nullptr;
            constante = x;
            break;
        }
        case Especie::Data: {
            QDate d;
            if (!leData(limpo, d))
                return falha(inicioDoValor, QStringLiteral("\"%1\" não é uma data (dd/mm/aaaa) para o campo [%2].")
                                                .arg(limpo, campo.Titulo)),
                       nullptr;
            constante = d;
            break;
        }
        case Especie::Logico: constante = limpo != QLatin1String("0"); break;
        // Not reached, because especieDaColuna has already refused fields of this kind; it would
        // return null with no message.
        case Especie::Nenhuma: return nullptr;
        }
        return TFiltroParadox::ComparaCondicao(campo.Nome, op, constante, chave);
    }

    const QString t_;
    // Parallel to nomes_: an index found here is used there.
    QStringList titulos_;
    const QStringList& nomes_;
    const std::vector<TCampoParadox>& campos_;
    const bool semCaixa_;
    // Index in t_ of the next character to read.
    qsizetype p_ = 0;
    // Empty as long as no fault has been found; Traduz takes it as the sign of success.
    QString erro_;
    int posErro_ = 0;
};

int indiceDaSelecao(const TTabelaParadox& tabela) { return tabela.IndiceDoCampo(ColunaSelecionado); }

} // namespace

TCondicaoTraduzida TraduzCondicao(const QString& texto, const QStringList& nomes, const QStringList& titulos,
                                  const std::vector<TCampoParadox>& campos, bool semCaixa) {
    return Tradutor(texto, nomes, titulos, campos, semCaixa).Traduz();
}

// A table without the selection column shows all its records, so they count as selected. A null
// mark counts as not selected. The position must be a valid one.
bool RegistroSelecionado(const TTabelaParadox& tabela, int posicao) {
    const int s = indiceDaSelecao(tabela);
    if (s < 0) return true;
    const QVariant& v = tabela.Registro(posicao)[static_cast<size_t>(s)];
    return v.isValid() && !v.isNull() && v.toBool();
}

// Gives -1 when the table has no record number column.
int NumeroDoRegistro(const TTabelaParadox& tabela, int posicao) {
    const int r = tabela.IndiceDoCampo(ColunaRegNum);
    return r < 0 ? -1 : tabela.Registro(posicao)[static_cast<size_t>(r)].toInt();
}

// Works in two passes: the first lists the records whose mark must turn over, the second changes
// them and writes the table once at the end. Unlike RegistroSelecionado, it refuses a table
// without the selection column, having nowhere to store the marks.
bool AplicaFiltro(TTabelaParadox& tabela, TModoDoFiltro modo, const TFiltroParadox* condicao, QString* erro) {
    const int s = indiceDaSelecao(tabela);
    if (s < 0) {
        if (erro) *erro = QStringLiteral("A tabela não tem o campo %1.").arg(ColunaSelecionado);
        return false;
    }
    const bool precisaCondicao = modo != TModoDoFiltro::Reexibir && modo != TModoDoFiltro::Inverter;
    if (precisaCondicao && !condicao) {
        if (erro) *erro = QStringLiteral("Nenhuma condição para filtrar.");
        return false;
    }
    // Every new mark is decided before the first one changes. An empty mark counts as not selected.
    const int n = tabela.NumeroDeRegistros();
    std::vector<int> mudam;
    for (int i = 0; i < n; ++i) {
        const bool antes = RegistroSelecionado(tabela, i);
        bool depois = antes;
        switch (modo) {
        case TModoDoFiltro::SelecaoAtual: depois = antes && condicao->Aceita(tabela.Registro(i)); break;
        case TModoDoFiltro::TodoBanco: depois = condicao->Aceita(tabela.Registro(i)); break;
        case TModoDoFiltro::AdicionaASelecao: depois = antes || condicao->Aceita(tabela.Registro(i)); break;
        case TModoDoFiltro::Reexibir: depois = true; break;
        case TModoDoFiltro::Inverter: depois = !antes; break;
        }
        // A record with an empty mark that stays unselected is not listed, so its mark remains
        // empty rather than becoming false.
        if (depois != antes) mudam.push_back(i);
    }
    // With nothing to change, the table is not written and the call succeeds.
    if (mudam.empty()) return true;
    // Entry k is the former value of record mudam[k]. The list grows only after a change succeeds,
    // so desfaz touches just the records already changed.
    std::vector<QVariant> antigos;
    antigos.reserve(mudam.size());
    auto desfaz = [&]() {
        // Restores the stored value rather than turning the mark over again, as an empty mark
        // would come back as false. No error text is passed, so the message of the first failure
        // survives.
        for (size_t k = 0; k < antigos.size(); ++k) tabela.AlteraCampo(mudam[k], s, antigos[k], nullptr);
    };
    for (const int i : mudam) {
        const QVariant antigo = tabela.Registro(i)[static_cast<size_t>(s)];
        // Turning the mark over is enough, because the list holds only records whose new mark
        // differs from the old.
        if (!tabela.AlteraCampo(i, s, !RegistroSelecionado(tabela, i), erro)) {
            desfaz();
            return false;
        }
        antigos.push_back(antigo);
    }
    if (!tabela.Grava(erro)) {
        desfaz();
        return false;
    }
    return true;
}

// Stores everything before searching, so the later steps work even when this first search finds
// nothing.
int TLocalizadorDeRegistros::Localiza(TTabelaParadox& tabela, std::shared_ptr<TFiltroParadox> condicao,
                                      const QString& texto, bool todoBanco) {
    condicao_ = std::move(condicao);
    texto_ = texto;
    tabela_ = tabela.Arquivo();
    todoBanco_ = todoBanco;
    return LocalizaOcorrencia(tabela, 1);
}

int TLocalizadorDeRegistros::ProximaOcorrencia(TTabelaParadox& tabela) {
    // The table is recognized by its file. On a mismatch the occurrence number is left alone, so
    // the steps go on when that table is used again.
    if (!condicao_ || tabela.Arquivo() != tabela_) return -1;
    return LocalizaOcorrencia(tabela, ocorrencia_ + 1);
}

int TLocalizadorDeRegistros::OcorrenciaAnterior(TTabelaParadox& tabela) {
    if (!condicao_ || tabela.Arquivo() != tabela_) return -1;
    // Going back from occurrence 1 gives 0 and finds nothing; the next step forward then finds the
    // first again.
    return LocalizaOcorrencia(tabela, ocorrencia_ - 1);
}

int TLocalizadorDeRegistros::LocalizaOcorrencia(TTabelaParadox& tabela, int n) {
    ocorrencia_ = n < 0 ? 0 : n;
    if (ocorrencia_ == 0 || !condicao_ || !tabela.Aberta()) return -1;
    // The table keeps its records in key order, which is the order of creation.
    int achados = 0;
    // Counts from the first record on every call, so marks or values changed since the last step
    // are taken into account.
    for (int i = 0; i < tabela.NumeroDeRegistros(); ++i) {
        if (!todoBanco_ && !RegistroSelecionado(tabela, i)) continue;
        if (!condicao_->Aceita(tabela.Registro(i))) continue;
        if (++achados < ocorrencia_) continue;
        // Read before the mark is changed and the table written.
        const int numero = NumeroDoRegistro(tabela, i);
        if (todoBanco_ && !RegistroSelecionado(tabela, i)) {
            // The index cannot be negative here: without the selection column RegistroSelecionado
            // would have said true.
            const int s = indiceDaSelecao(tabela);
            const QVariant antigo = tabela.Registro(i)[static_cast<size_t>(s)];
            if (!tabela.AlteraCampo(i, s, true, nullptr)) return -1;
            if (!tabela.Grava(nullptr)) {
                // When the write fails the mark in memory goes back to its former value, and the
                // record is not reported as found.
                tabela.AlteraCampo(i, s, antigo, nullptr);
                return -1;
            }
        }
        return numero;
    }
    // Keeps the number from growing past the end: with 3 matches, asking for the 4th leaves 3, and
    // another step forward asks for the 4th again.
    ocorrencia_ = achados;
    return -1;
}

// Without a condition the next and previous steps return -1 until Localiza is called again. The
// whole-database option keeps its value, which Localiza replaces anyway.
void TLocalizadorDeRegistros::Reinicia() {
    condicao_.reset();
    texto_.clear();
    ocorrencia_ = 0;
    tabela_.clear();
}
