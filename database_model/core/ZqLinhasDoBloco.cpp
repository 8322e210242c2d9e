/*
 * Reads and writes the lines of a panel block. The reading methods that take a line go through
 * Toma, which removes it from the caller's own list, so a line is gone even when its conversion
 * then throws. The writing methods go through Linha, which indents by Nivel.
 */
#include "database_model/core/ZqLinhasDoBloco.h"

#include <charconv>
#include <string>

bool TextoInteiroEstrito(const QString& texto, int& valor) {
    const std::string s = texto.trimmed().toStdString();
    if (s.empty()) return false;
    const char* inicio = s.data();
    // std::from_chars accepts a minus but no plus, so the plus is stepped over: "+12" gives 12.
    if (*inicio == '+') ++inicio;
    const char* fim = s.data() + s.size();
    const auto r = std::from_chars(inicio, fim, valor);
    // Both tests are needed: "12a" yields 12 but stops before fim, and a number beyond int sets
    // ec.
    return r.ec == std::errc() && r.ptr == fim;
}

int TLeitorDoBloco::Restantes() const {
    for (qsizetype i = 0; i < linhas_.size(); ++i)
        if (PalavraChaveDaLinha(linhas_[i]) == ChaveFimDoCampo) return int(i);
    return int(linhas_.size());
}

QString TLeitorDoBloco::ChaveDaPrimeira() const {
    if (linhas_.isEmpty()) return {};
    const QString chave = PalavraChaveDaLinha(linhas_.first());
    return chave == ChaveFimDoCampo ? QString() : chave;
}

QString TLeitorDoBloco::Toma() {
    if (linhas_.isEmpty()) throw EEstruturaInvalida(QString());
    if (PalavraChaveDaLinha(linhas_.first()) == ChaveFimDoCampo) throw EEstruturaInvalida(linhas_.first());
    return linhas_.takeFirst();
}

int TLeitorDoBloco::Inteiro() {
    const QString linha = Toma();
    int v = 0;
    if (!TextoInteiroEstrito(ValorDaLinha(linha), v)) throw EEstruturaInvalida(linha);
    return v;
}

QRect TLeitorDoBloco::Retangulo() {
    const auto n = Numeros();
    return QRect(n[0], n[1], n[2], n[3]);
}

void TEscritorDoBloco::Linha(const QString& chave, int brancos, const QString& valor) {
    // Only the indentation is capped; Nivel keeps counting past 10, so Abre and Fecha stay paired.
    linhas_ << LinhaDaEstrutura(qMin(Nivel, 10), chave, brancos, valor);
}

void TEscritorDoBloco::Dimensoes(const QRect& r) {
    Linha(QStringLiteral("DIMENSÕES:"), 1,
          NumeroAlinhado(r.left()) + NumeroAlinhado(r.top()) + NumeroAlinhado(r.width()) + NumeroAlinhado(r.height()));
}
