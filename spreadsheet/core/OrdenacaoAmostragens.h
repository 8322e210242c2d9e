#pragma once
// Sorting of the sample rows by one column.
#include <QString>
#include <functional>
#include <vector>

class TGridOrvanDados;

// The sort key of one row. Numeric columns (and column 0, and columns without a variable) compare by value,
// texts by the locale's comparison without letter case; ties keep the order of the row numbers' texts.
struct tChaveOrdenacao {
    int Grupo = 0; // 0 empty, 1 a number, 2 a text
    long double Valor = 0;
    QString Texto;
    int Linha = 0;
};

// The value of a number as the sheet writes it ("1.234,5", "-3", "2,1×10-3"); false when it is none.
bool LeNumeroDaCelula(const QString& texto, long double& valor);
tChaveOrdenacao ChaveDaAmostragem(TGridOrvanDados& grade, int col, int row);
bool ChaveMenor(const tChaveOrdenacao& a, const tChaveOrdenacao& b);
// The progress window a sort shows: the window that sorts hands it to the sort (none: the sort shows nothing).
struct tProgressoOrdenacao {
    std::function<void(const QString& Mensagem, int Passos)> Inicia;
    std::function<void(int Incremento)> Avanca;
    std::function<void()> Finaliza;
};

// Row numbers 1 .. last used row in the order they take.
std::vector<int> OrdemDasAmostragens(TGridOrvanDados& grade, int col, bool crescente,
                                     const tProgressoOrdenacao* Progresso = nullptr);
// Moves the rows so that row Ordem[c-1] ends at position c (rows move with their objects).
void MoveAmostragensNaOrdem(TGridOrvanDados& grade, const std::vector<int>& Ordem,
                            const tProgressoOrdenacao* Progresso = nullptr);
