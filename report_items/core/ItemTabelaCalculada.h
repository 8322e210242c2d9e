#pragma once
// What the statistical table items share. Their cells are figures of the fitted model, and a figure that
// cannot be had (no degrees of freedom left, a critical value that does not converge, a raw cell that is no
// number) must read "«valor inválido»" and count as one error of the item, never divide by zero or raise.
#include "report_items/core/ItemTabela.h"

#include <functional>

class TSistema;

class tItemTabelaCalculada : public tItemTabela {
public:
    using tItemTabela::tItemTabela;
    void Figuras(tFigurasDoItem& Lista) const override { Lista = figuras_; }

protected:
    // Forma(Calcula()), or "«valor inválido»" with one error recorded when Calcula throws, raises a math
    // error or gives a value that is not finite (1e308, the mark of an infinite result, is a value).
    QString Calculado(const std::function<long double()>& Calcula, const std::function<QString(long double)>& Forma);
    // "«valor inválido»", with one error recorded unless the layout is measuring.
    QString Invalido();
    QString NoRelatorio(long double Valor) const;

    // The system, with the inverse of X'X and the residuals of its model made when they are missing, as the
    // coefficient deviations and the moments need them.
    TSistema* SistemaPronto() const;

    // Moves the cursor in front of the table's bookmark, inside the content, so that the lines written next
    // stand above the table.
    void VaiParaAntesDaTabela();

    // Column widths from header texts, each widened to fit the cells' own texts.
    int32_t Largura(const QString& Texto, const tRegistroFonte& Formato) const {
        return LarguraTextoTwips(Texto, Formato);
    }
    int32_t AlturaAp(const tRegistroFonte& Formato) const { return AlturaTextoTwips(QStringLiteral("Áp"), Formato); }
    void Alarga(int Coluna, int32_t LarguraMinima);
    // A row label of a regressor, "name   b3": blanks between the name and the suffix so that every suffix of
    // the column ends near the same place, LarguraRotulo being the widest name, two blanks and "b__" + number.
    QString RotuloAlinhado(const QString& Nome, const QString& Sufixo, int32_t LarguraRotulo) const;

    // Cell texts read while the layout measures them count no error: they count once, when they are written.
    bool Medindo = false;

    // The figures of the write, as the kinds that keep them note them.
    void Anota(const QString& Nome, long double Valor) { figuras_.push_back({Nome, {Valor}}); }
    tFigurasDoItem figuras_;
};

// The greatest common divisor g of two terms and the terms divided by it (a term of 0 gives 1).
void ReduzFracao(int A, int B, int& G, int& BReduzido, int& AReduzido);
