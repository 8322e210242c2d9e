/*
 * Reads a text sheet into a list of fields, refusing the whole text at the first bad line. The
 * file reader hands its text to LeListaDeCampos, which splits it into lines and gives each
 * non-blank one to LeLinhaDaListaDeCampos; that checks the kind with aceitaTipo and each option
 * against the table chaves. Options stay as text in the field, and Inteiro and Itens convert them
 * when asked.
 */
#include "database_generator/core/ZqListaDeCampos.h"

#include "database_model/core/ZqTextoEstrutura.h"

#include <QFile>
#include <initializer_list>

namespace {

// How the value of a key is checked on reading; Texto takes anything.
enum class TValor {
    Inteiro,
    Texto,
    Letra, // Q or D
};

// The list of kinds only refers to an array that lives as long as the table, because the table is
// initialised from braces at namespace scope. An entry assigned from braces later would be left
// pointing at a dead array.
struct TChave {
    const char* nome;
    TValor valor;
    std::initializer_list<int> tipos;
};

constexpr int grupos[] = {tpGrupoInteiro, tpGrupoReal, tpGrupoTexto, tpGrupoData, tpGrupoSelecao};

const TChave chaves[] = {
    {"tamanho", TValor::Inteiro, {tpTexto, tpGrupoTexto}},
    {"decimais", TValor::Inteiro, {tpReal, tpGrupoReal, tpEquacao}},
    {"milhar", TValor::Inteiro, {tpInteiro, tpReal, tpEquacao, tpGrupoInteiro, tpGrupoReal}},
    {"linhas", TValor::Inteiro, {tpMemo}},
    {"data", TValor::Inteiro, {tpData, tpGrupoData}},
    {"colunas",
     TValor::Inteiro,
     {tpBotaoExclusivo, tpGrupoInteiro, tpGrupoReal, tpGrupoTexto, tpGrupoData, tpGrupoSelecao}},
    {"itens",
     TValor::Texto,
     {tpLista, tpBotaoExclusivo, tpGrupoInteiro, tpGrupoReal, tpGrupoTexto, tpGrupoData, tpGrupoSelecao}},
    {"tabela", TValor::Texto, {tpLista, tpBotaoExclusivo}},
    {"tipo", TValor::Letra, {tpLista, tpBotaoExclusivo}},
    {"equacao", TValor::Texto, {tpEquacao}},
    {"alinhamento", TValor::Inteiro, {tpComentario}},
    {"moldura", TValor::Inteiro, {tpComentario}},
};

// Any code outside this list is refused, whatever TipoDoPainelPeloNome returned. A new kind has to
// be added here and, for its options, in chaves.
bool aceitaTipo(int tipo) {
    switch (tipo) {
    case tpInteiro:
    case tpReal:
    case tpTexto:
    case tpMemo:
    case tpData:
    case tpEquacao:
    case tpLista:
    case tpBotaoExclusivo:
    case tpComentario: return true;
    default:
        for (int g : grupos)
            if (g == tipo) return true;
        return false;
    }
}

// Letter case counts, and the pointer leads into the constant table, so it stays valid.
const TChave* chave(const QString& nome) {
    for (const TChave& c : chaves)
        if (nome == QLatin1String(c.nome)) return &c;
    return nullptr;
}

} // namespace

int TCampoDaLista::Inteiro(const QString& chave, int padrao) const {
    const auto i = Opcoes.constFind(chave);
    if (i == Opcoes.cend()) return padrao;
    bool ok = false;
    const int v = i->toInt(&ok);
    // A value that is no integer gives the default too, as when a text key such as "itens" is
    // asked for.
    return ok ? v : padrao;
}

QStringList TCampoDaLista::Itens() const {
    const auto i = Opcoes.constFind(QStringLiteral("itens"));
    // Splitting an empty text would give one empty item instead of none. Between commas empty
    // items are kept: "a,,b" has three. A comma cannot be part of an item, as no escape stands for
    // it.
    if (i == Opcoes.cend() || i->isEmpty()) return {};
    return i->split(QLatin1Char(','));
}

// A single pass that consumes both characters of an escape, so a doubled backslash followed by "n"
// gives a backslash and an "n", not a line break. Successive replacements would get this wrong. A
// backslash at the very end is kept.
QString DesfazEscapesDaLista(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\\') && i + 1 < texto.size()) {
            const QChar d = texto[i + 1];
            if (d == QLatin1Char('n')) {
                r += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (d == QLatin1Char('t')) {
                r += QLatin1Char('\t');
                ++i;
                continue;
            }
            if (d == QLatin1Char('\\')) {
                r += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

std::optional<TCampoDaLista> LeLinhaDaListaDeCampos(const QString& linha, QString* erro) {
    auto falha = [&](const QString& motivo) -> std::optional<TCampoDaLista> {
        if (erro) *erro = motivo;
        return std::nullopt;
    };
    // The split comes before the escapes are resolved, so a "\t" written inside a field does not
    // divide it.
    const QStringList partes = linha.split(QLatin1Char('\t'));
    if (partes.size() < 2) return falha(QStringLiteral("faltam o tipo e o título"));
    TCampoDaLista c;
    c.Tipo = TipoDoPainelPeloNome(partes[0].trimmed());
    if (!aceitaTipo(c.Tipo)) return falha(QStringLiteral("tipo desconhecido: ") + partes[0]);
    c.Titulo = DesfazEscapesDaLista(partes[1]);
    // Tested after the escapes, so a title of just "\n" is refused as well; an accepted title
    // keeps its outer spaces.
    if (c.Titulo.trimmed().isEmpty()) return falha(QStringLiteral("título vazio"));
    if (partes.size() > 2) c.Comentario = DesfazEscapesDaLista(partes[2]);
    // Options start at the fourth field, so a line without a comment needs an empty one before
    // them: in "TEXTO", "Nome", "tamanho=5" the last is the comment.
    for (qsizetype i = 3; i < partes.size(); ++i) {
        const QString& p = partes[i];
        if (p.isEmpty()) continue;
        const qsizetype igual = p.indexOf(QLatin1Char('='));
        // Covers both a missing "=" (-1) and an empty key (0). Only the first "=" divides, so
        // "equacao=a=b" has the value "a=b".
        if (igual <= 0) return falha(QStringLiteral("opção sem chave=valor: ") + p);
        const QString nome = p.left(igual);
        const QString valor = DesfazEscapesDaLista(p.mid(igual + 1));
        const TChave* k = chave(nome);
        if (!k) return falha(QStringLiteral("chave desconhecida: ") + nome);
        bool usa = false;
        for (int t : k->tipos) usa = usa || t == c.Tipo;
        if (!usa) return falha(QStringLiteral("a chave ") + nome + QStringLiteral(" não serve para ") + partes[0]);
        // The number is only tested here, and one too large for an int fails; the text is what
        // gets stored.
        if (k->valor == TValor::Inteiro) {
            bool ok = false;
            valor.toInt(&ok);
            if (!ok) return falha(QStringLiteral("valor não inteiro: ") + p);
        } else if (k->valor == TValor::Letra && valor != QLatin1String("Q") && valor != QLatin1String("D")) {
            return falha(QStringLiteral("tipo de tabela deve ser Q ou D: ") + p);
        }
        // Must come before the insertion, which would silently replace the first value.
        if (c.Opcoes.contains(nome)) return falha(QStringLiteral("chave repetida: ") + nome);
        c.Opcoes.insert(nome, valor);
    }
    return c;
}

bool LeListaDeCampos(const QString& texto, std::vector<TCampoDaLista>& campos, QString* erro) {
    campos.clear();
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString l = linhas[i];
        // Lines ended by CR LF keep their CR after the split, and it would end up in the last
        // field.
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        if (l.trimmed().isEmpty()) continue;
        QString motivo;
        auto c = LeLinhaDaListaDeCampos(l, &motivo);
        if (!c) {
            // Blank lines count, so the number matches the one a text editor shows: a bad line
            // after two blank ones is "linha 3".
            if (erro) *erro = QStringLiteral("linha %1: ").arg(i + 1) + motivo;
            // The fields read so far are dropped, so a caller never gets half a sheet.
            campos.clear();
            return false;
        }
        campos.push_back(std::move(*c));
    }
    return true;
}

bool LeArquivoDeListaDeCampos(const QString& arquivo, std::vector<TCampoDaLista>& campos, QString* erro) {
    QFile f(arquivo);
    // When the file does not open, campos keeps what it held; it is cleared only once the text is
    // being read.
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro) *erro = QStringLiteral("não foi possível abrir ") + arquivo;
        return false;
    }
    return LeListaDeCampos(QString::fromUtf8(f.readAll()), campos, erro);
}
