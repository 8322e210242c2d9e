#pragma once
// Positional reading and indented writing of one panel block of a structure file. A block is read from the
// head of its line list, each reader taking the lines it owns and deleting them. The reader never passes the
// block's end line: a block cut short, a missing line or a count that claims more lines than remain ends the
// reading of the whole structure (EEstruturaInvalida) instead of taking the next block's lines as values.
#include "database_model/core/ZqTextoEstrutura.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

inline const QString ChaveFimDoCampo = QStringLiteral("FIM_CAMPO");

class TLeitorDoBloco {
public:
    explicit TLeitorDoBloco(QStringList& linhas) : linhas_(linhas) {}

    QStringList& Linhas() { return linhas_; }
    // Lines left before the block's end line (or the list's end when the block has none).
    int Restantes() const;
    bool Acabou() const { return Restantes() == 0; }
    // Keyword of the first remaining line; empty when none is left before the end line.
    QString ChaveDaPrimeira() const;

    // Takes the first line; EEstruturaInvalida when the block has no line left.
    QString Toma();
    QString Valor() { return ValorDaLinha(Toma()); }
    // The value as a strict integer: anything else ends the reading.
    int Inteiro();
    // The four numbers after the keyword (DIMENSÕES:); a word that is no integer ends the reading.
    std::array<int, 4> Numeros() { return LeNumerosDaLinha(Toma()); }
    QRect Retangulo();
    // Set for any integer other than 0; a text that is no integer is 0.
    bool Booleano() { return TextoParaBooleano(Valor()); }

private:
    QStringList& linhas_;
};

// Strict integer of a whole text (sign allowed, no blanks inside); false otherwise.
bool TextoInteiroEstrito(const QString& texto, int& valor);

// Appends lines with the indentation of the current nesting level (one blank per level, at most 10).
class TEscritorDoBloco {
public:
    explicit TEscritorDoBloco(QStringList& linhas) : linhas_(linhas) {}
    QStringList& Linhas() { return linhas_; }
    int Nivel = 0;

    void Abre() { ++Nivel; }
    void Fecha() {
        if (Nivel > 0) --Nivel;
    }
    void Linha(const QString& chave, int brancos = 0, const QString& valor = {});
    void Texto(const QString& chave, int brancos, const QString& texto) {
        Linha(chave, brancos, TextoEntreAspasAngulares(texto));
    }
    void Inteiro(const QString& chave, int brancos, long long valor) { Linha(chave, brancos, QString::number(valor)); }
    // "DIMENSÕES:" and the four aligned numbers.
    void Dimensoes(const QRect& r);

private:
    QStringList& linhas_;
};
