#include "database_model/core/ZqTextoEstrutura.h"

#include "platform/texto/Linhas.h"
#include "platform/texto/Windows1252.h"

#include <charconv>

EEstruturaInvalida::EEstruturaInvalida(const QString& linha)
    : std::runtime_error("linha de estrutura inválida"), Linha(linha) {}

QString TextoEntreAspasAngulares(const QString& texto) {
    QString t = texto;
    t.replace(AspaAbre, QStringLiteral("\"")).replace(AspaFecha, QStringLiteral("\""));
    return (AspaAbre + t + AspaFecha).left(TamanhoMaximoDeTextoEntreAspas);
}

QString NumeroAlinhado(long long valor, int largura) {
    const QString t = QString::number(valor);
    if (t.size() >= largura) return QLatin1Char(' ') + t;
    return t.rightJustified(largura, QLatin1Char(' '));
}

QString NumeroComZeros(long long valor, int largura) {
    return QString::number(valor).rightJustified(qMin(largura, 30), QLatin1Char('0'));
}

PalavraEValor SeparaPalavraChave(const QString& linha, int limiteChave, int limiteValor) {
    PalavraEValor r;
    qsizetype i = 0;
    const qsizetype n = linha.size();
    while (i < n && linha[i] == QLatin1Char(' ')) ++i;
    const qsizetype inicioChave = i;
    while (i < n && linha[i] != QLatin1Char(' ')) ++i;
    r.Chave = linha.mid(inicioChave, i - inicioChave).left(limiteChave);
    while (i < n && linha[i] == QLatin1Char(' ')) ++i;
    if (i < n && linha[i] == AspaAbre[0]) {
        const qsizetype fim = linha.indexOf(AspaFecha, i + 1);
        r.Valor = linha.mid(i + 1, fim < 0 ? -1 : fim - i - 1);
    } else {
        const qsizetype inicio = i;
        while (i < n && linha[i] != QLatin1Char(' ')) ++i;
        r.Valor = linha.mid(inicio, i - inicio);
    }
    r.Valor = r.Valor.left(limiteValor);
    return r;
}

QString ValorDaLinha(const QString& linha) { return SeparaPalavraChave(linha).Valor; }
QString PalavraChaveDaLinha(const QString& linha) { return SeparaPalavraChave(linha).Chave; }

namespace {
bool inteiro(const QString& palavra, int& valor) {
    const std::string s = palavra.toStdString();
    const char* fim = s.data() + s.size();
    auto r = std::from_chars(s.data(), fim, valor);
    return r.ec == std::errc() && r.ptr == fim;
}
} // namespace

std::array<int, 4> LeNumerosDaLinha(const QString& linha) {
    std::array<int, 4> v{0, 0, 0, 0};
    const QStringList palavras = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int k = 1; k < palavras.size() && k <= 4; ++k)
        if (!inteiro(palavras[k], v[k - 1])) throw EEstruturaInvalida(linha);
    return v;
}

std::pair<QString, QString> SeparaPrimeiraPalavra(const QString& texto) {
    const QString t = texto.trimmed();
    const qsizetype i = t.indexOf(QLatin1Char(' '));
    if (i < 0) return {};
    return {t.left(i), t.mid(i + 1).trimmed()};
}

bool TextoParaBooleano(const QString& texto) {
    int v = 0;
    return inteiro(texto.trimmed(), v) && v != 0;
}

QString BooleanoParaTexto(bool valor) { return valor ? QStringLiteral("1") : QStringLiteral("0"); }

QString BiselParaTexto(int bisel) { return bisel >= 1 && bisel <= 3 ? QString::number(bisel) : QStringLiteral("0"); }

int TextoParaBisel(const QString& texto) {
    const QString t = texto.trimmed();
    if (t == QLatin1String("1")) return 1;
    if (t == QLatin1String("2")) return 2;
    if (t == QLatin1String("3")) return 3;
    return 0;
}

namespace {
struct NomeETipo {
    const char* nome;
    int tipo;
};
const NomeETipo nomesDosTipos[] = {
    {"INTEIRO", tpInteiro},
    {"REAL", tpReal},
    {"TEXTO", tpTexto},
    {"MEMO", tpMemo},
    {"DATA", tpData},
    {"EQUACAO", tpEquacao},
    {"LISTA", tpLista},
    {"BTN_EXCLUSIVO", tpBotaoExclusivo},
    {"CAMPO_COMENTARIO", tpComentario},
    {"GINTEIRO", tpGrupoInteiro},
    {"GREAL", tpGrupoReal},
    {"GTEXTO", tpGrupoTexto},
    {"GDATA", tpGrupoData},
    {"GINDEXADO", tpIndexado},
    {"GSELECAO", tpGrupoSelecao},
};
} // namespace

QString NomeDoTipoDoPainel(int tipo) {
    for (const auto& n : nomesDosTipos)
        if (n.tipo == tipo) return QLatin1String(n.nome);
    return {};
}

int TipoDoPainelPeloNome(const QString& nome) {
    const QString n = nome.left(40);
    for (const auto& t : nomesDosTipos)
        if (n == QLatin1String(t.nome)) return t.tipo;
    return 0;
}

QString LinhaDaEstrutura(int nivel, const QString& chave, int brancos, const QString& valor) {
    return QString(nivel, QLatin1Char(' ')) + chave + QString(brancos, QLatin1Char(' ')) + valor;
}

namespace {

// The lines that continue a quoted text opened on line `i` and left open there: the count of lines up to the one
// that closes it, 0 when none does. Every quoted value opens before it closes, so a later line that opens one
// first, the end of the text or the quoted text's length limit means that the text was cut by its writer (it
// then has no closing mark) and the lines stay apart.
qsizetype continuacoesDoTexto(const QStringList& linhas, qsizetype i) {
    const QString& linha = linhas[i];
    const qsizetype abre = linha.lastIndexOf(AspaAbre);
    if (abre < 0 || linha.indexOf(AspaFecha, abre + 1) >= 0) return 0;
    qsizetype tamanho = linha.size() - abre;
    for (qsizetype j = i + 1; j < linhas.size(); ++j) {
        const qsizetype fecha = linhas[j].indexOf(AspaFecha);
        const qsizetype outra = linhas[j].indexOf(AspaAbre);
        if (outra >= 0 && (fecha < 0 || outra < fecha)) return 0;
        tamanho += 1 + (fecha < 0 ? linhas[j].size() : fecha + 1);
        if (tamanho > TamanhoMaximoDeTextoEntreAspas) return 0;
        if (fecha >= 0) return j - i;
    }
    return 0;
}

} // namespace

QStringList LinhasDoTexto(const QByteArray& bytes) {
    QStringList fisicas;
    for (const QByteArray& l : SeparaLinhas(bytes)) fisicas << DeWindows1252(l);
    // A title typed on two lines is written with its break inside the quotes, which ends the file's line there;
    // read apart, the rest of the title would take the place of the next line of its block.
    QStringList linhas;
    for (qsizetype i = 0; i < fisicas.size(); ++i) {
        const qsizetype n = continuacoesDoTexto(fisicas, i);
        QString l = fisicas[i];
        for (qsizetype k = 1; k <= n; ++k) l += QLatin1Char('\n') + fisicas[i + k];
        linhas << l;
        i += n;
    }
    return linhas;
}

QByteArray TextoDasLinhas(const QStringList& linhas) {
    QByteArray b;
    for (const QString& l : linhas) b += ParaWindows1252(l) + "\r\n";
    return b;
}
