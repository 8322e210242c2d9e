/*
 * Answers the model search's questions about the sample by forwarding them to the grid and to the
 * TVariavel object of each column. Nothing is cached, so a flag or mask written here is what the
 * next read returns. A column without an object reads as unused, type 0 and mask 0, and writes to
 * it are ignored.
 */
#include "regression/core/GradeDaPesquisa.h"

#include "regression/core/BlocoDaPesquisa.h"
#include "spreadsheet/core/TGridOrvanDados.h"

// Column 0 is not counted: a grid of 5 columns gives 4, and an empty one gives 0 instead of -1.
int TGradeDaPesquisa::NumeroDeColunas() const { return std::clamp(grade.ColCount() - 1, 0, MaximoDeColunas); }

int TGradeDaPesquisa::ColunaDependente() const { return grade.ColunaDaVariavelDependente(); }

bool TGradeDaPesquisa::TemColunasUsadas() const { return grade.UltimaColunaUsada() > 0; }

bool TGradeDaPesquisa::TemLinhasUsadas() const { return grade.UltimaLinhaUsada() > 0; }

bool TGradeDaPesquisa::TemVariavel(int coluna) const { return grade.ObjetoColuna(coluna) != nullptr; }

bool TGradeDaPesquisa::UsadaNosCalculos(int coluna) const {
    const TVariavel* v = grade.ObjetoColuna(coluna);
    return v && v->Usada;
}

void TGradeDaPesquisa::MarcaNaoUsadaNosCalculos(int coluna) {
    if (TVariavel* v = grade.ObjetoColuna(coluna)) v->Usada = 0;
}

int TGradeDaPesquisa::Tipo(int coluna) const {
    const TVariavel* v = grade.ObjetoColuna(coluna);
    return v ? v->Tipo : 0;
}

uint32_t TGradeDaPesquisa::Mascara(int coluna) const {
    const TVariavel* v = grade.ObjetoColuna(coluna);
    return v ? uint32_t(v->MascaraDeTransformacoes) : 0;
}

void TGradeDaPesquisa::DefineMascara(int coluna, uint32_t mascara) {
    // Stored signed; the cast in Mascara brings back the same 32 bits, the top one included.
    if (TVariavel* v = grade.ObjetoColuna(coluna)) v->MascaraDeTransformacoes = qint32(mascara);
}

QString TGradeDaPesquisa::Cabecalho(int coluna) const { return grade.Celula(coluna, 0); }

QString TGradeDaPesquisa::TextoDoValor(int coluna, long double valor) const {
    return grade.TextoDoValor(coluna, valor);
}
