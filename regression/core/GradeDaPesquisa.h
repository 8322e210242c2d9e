/*
 * Adapter that lets the search work through IGradeDaPesquisa without knowing the grid class.
 */
#pragma once
// The sample grid's data object seen by the model search.
#include "regression/core/InterfacesDaPesquisa.h"

// Only a reference is needed here, so the grid's own header is included by the .cpp alone.
class TGridOrvanDados;

class TGradeDaPesquisa : public IGradeDaPesquisa {
public:
    explicit TGradeDaPesquisa(TGridOrvanDados& grade) : grade(grade) {}
    int NumeroDeColunas() const override;
    int ColunaDependente() const override;
    bool TemColunasUsadas() const override;
    bool TemLinhasUsadas() const override;
    bool TemVariavel(int coluna) const override;
    bool UsadaNosCalculos(int coluna) const override;
    void MarcaNaoUsadaNosCalculos(int coluna) override;
    int Tipo(int coluna) const override;
    uint32_t Mascara(int coluna) const override;
    void DefineMascara(int coluna, uint32_t mascara) override;
    QString Cabecalho(int coluna) const override;
    QString TextoDoValor(int coluna, long double valor) const override;

private:
    // Not owned: the grid must outlive this object, and the setters change it directly.
    TGridOrvanDados& grade;
};
