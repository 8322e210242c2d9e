/*
 * Sorts the sample rows of the grid by one column. Each used row is first turned into a key
 * (empty, number or text), the keys are sorted into a list of row numbers, and only then are the
 * rows moved, one at a time, to their places. The order has to be complete before the first move,
 * because the keys hold the row numbers from before any move. The optional progress object is
 * advanced once per key, by the row count after the sort, and once per move.
 */
#include "spreadsheet/core/OrdenacaoAmostragens.h"

#include "spreadsheet/core/TGridOrvanDados.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {
void avanca(const tProgressoOrdenacao* Progresso, int Incremento) {
    if (Progresso && Progresso->Avanca) Progresso->Avanca(Incremento);
}
} // namespace

// Rewrites the text in the form from_chars reads: "1.234,5" becomes "1234.5" and "2,1×10-3"
// becomes "2.1e-3". The whole text must be consumed and the value finite; otherwise the answer is
// false and valor keeps its old content.
bool LeNumeroDaCelula(const QString& texto, long double& valor) {
    std::string s;
    QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    for (int i = 0; i < t.size(); ++i) {
        QChar c = t[i];
        if (c == u'.') continue; // thousands point
        if (c == u',')
            s += '.';
        else if (c == QChar(0xD7) && t.mid(i + 1, 2) == QStringLiteral("10")) {
            s += 'e';
            i += 2;
        } else if (c == u'-' || c == u'+' || (c >= u'0' && c <= u'9'))
            s += static_cast<char>(c.unicode());
        else
            return false;
    }
    // from_chars takes a leading minus but not a leading plus.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    long double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

tChaveOrdenacao ChaveDaAmostragem(TGridOrvanDados& grade, int col, int row) {
    tChaveOrdenacao k;
    k.Linha = row;
    k.Texto = grade.Celula(col, row);
    const TVariavel* v = col > 0 ? grade.VariavelDaColuna(col) : nullptr;
    bool numerica = !v || v->Tipo == tvNumerica || v->Tipo == tvEquacao;
    // A text that is no number in a numeric column falls into group 2, after the numbers.
    if (k.Texto.trimmed().isEmpty())
        k.Grupo = 0;
    else if (numerica && LeNumeroDaCelula(k.Texto, k.Valor))
        k.Grupo = 1;
    else
        k.Grupo = 2;
    return k;
}

namespace {
// Texts in Portuguese order, letter case aside, whatever language the machine runs in: the same sheet sorts the
// same way on every computer, and "Ábaco" comes among the a's, not after the z's.
const QCollator& colacaoDosTextos() {
    static thread_local const QCollator colacao = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return colacao;
}
} // namespace

// Groups come first, so ascending order gives empties, numbers, then texts. On equal keys row 10
// precedes row 2, as "10" < "2".
bool ChaveMenor(const tChaveOrdenacao& a, const tChaveOrdenacao& b) {
    if (a.Grupo != b.Grupo) return a.Grupo < b.Grupo;
    int cmp = 0;
    if (a.Grupo == 1)
        cmp = a.Valor < b.Valor ? -1 : (b.Valor < a.Valor ? 1 : 0);
    else if (a.Grupo == 2)
        cmp = colacaoDosTextos().compare(a.Texto, b.Texto);
    if (cmp != 0) return cmp < 0;
    // Equal keys: the row numbers compared as texts, as they always were.
    return QString::number(a.Linha) < QString::number(b.Linha);
}

std::vector<int> OrdemDasAmostragens(TGridOrvanDados& grade, int col, bool crescente,
                                     const tProgressoOrdenacao* Progresso) {
    int n = grade.UltimaLinhaUsada();
    std::vector<tChaveOrdenacao> chaves;
    chaves.reserve(std::max(n, 0));
    for (int r = 1; r <= n; ++r) {
        chaves.push_back(ChaveDaAmostragem(grade, col, r));
        avanca(Progresso, 1);
    }
    std::stable_sort(chaves.begin(), chaves.end(), ChaveMenor);
    std::vector<int> ordem;
    for (const auto& k : chaves) ordem.push_back(k.Linha);
    // The reversal turns everything round, so empties end last and ties are reversed too.
    if (!crescente) std::reverse(ordem.begin(), ordem.end());
    avanca(Progresso, n);
    return ordem;
}

void MoveAmostragensNaOrdem(TGridOrvanDados& grade, const std::vector<int>& Ordem,
                            const tProgressoOrdenacao* Progresso) {
    for (size_t c = 1; c <= Ordem.size(); ++c) {
        int r = Ordem[c - 1];
        int f = 0;
        // Each row already placed that came from below r now sits above it and has pushed it down
        // by one. For Ordem {3, 1, 2} the moves are 3 to 1, 2 to 2 and 3 to 3.
        for (size_t i = 0; i + 1 < c; ++i)
            if (Ordem[i] > r) ++f;
        MoveLinhaGrade(grade, r + f, static_cast<int>(c));
        avanca(Progresso, 1);
    }
}

void TGridOrvanDados::OrdenaAmostragens(int col, bool crescente, const tProgressoOrdenacao* Progresso) {
    int usadas = UltimaLinhaUsada();
    if (usadas <= 0) return;
    // Three steps per row: key, sort and move.
    if (Progresso && Progresso->Inicia) Progresso->Inicia(QStringLiteral("Ordenando planilha . . ."), 3 * usadas);
    MoveAmostragensNaOrdem(*this, OrdemDasAmostragens(*this, col, crescente, Progresso), Progresso);
    if (Progresso && Progresso->Finaliza) Progresso->Finaliza();
    SinalizaModificacao(1);
}
