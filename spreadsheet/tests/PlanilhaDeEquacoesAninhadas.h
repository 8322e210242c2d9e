#pragma once
// A sheet built to hurt the equation parser, for the test that reads it and the benchmark that times the read:
// every row the format allows, a column of values "X" = 1, 2, ... and 64 equation columns of parentheses nested to
// the limit of their text. The columns before the last two nest past the bound; the last two stand at it, one a
// constant, the other twice X.
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TCalcEquacao.h"

#include <QString>

inline constexpr int ColunasDeEquacoesAninhadas = 65;

inline QString EquacaoAninhadaDemais() { return QString(125, '(') + "[X]" + QString(125, ')'); }

inline TPlanilhaDoArquivo PlanilhaDeEquacoesAninhadas() {
    TPlanilhaDoArquivo p;
    const int linhas = MaximoDeLinhasNoArquivo;
    p.linhas.resize(size_t(linhas));
    TVariavelDoArquivo x;
    x.Nome = QStringLiteral("X");
    x.Usada = 1;
    for (int i = 0; i < linhas; ++i) {
        p.linhas[size_t(i)].numero = int16_t(i + 1);
        x.Valores.push_back(i + 1);
    }
    p.variaveis.push_back(x);
    const int fundo = ProfundidadeMaximaDeParenteses;
    const QString noLimite = QString(fundo, '(') + "[X]*2" + QString(fundo, ')');
    const QString constante = QString(fundo, '(') + "1+1" + QString(fundo, ')');
    // 64 equation columns: the cost of a parser that rescans grows with rows × columns × depth; the size of the grid
    // itself (every cell of a sheet of 255 columns) is another matter and stays out of this sheet.
    const int colunas = ColunasDeEquacoesAninhadas;
    for (int c = 2; c <= colunas; ++c) {
        TVariavelDoArquivo e;
        e.Nome = QStringLiteral("E%1").arg(c);
        e.Tipo = tvEquacao;
        e.Equacao = c == colunas ? noLimite : c == colunas - 1 ? constante : EquacaoAninhadaDemais();
        p.variaveis.push_back(e);
    }
    return p;
}
