#include "statistics_app/core/VistaDaJanela.h"

#include <algorithm>
#include <cmath>

namespace {
const QString Tracos = QStringLiteral("----------------");
}

QString TextoDeElementos(int Linhas) {
    if (Linhas <= 0) return Tracos;
    return Linhas == 1 ? QStringLiteral("1 elemento") : QString::number(Linhas) + QStringLiteral(" elementos");
}

QString TextoDeVariaveis(int Colunas) {
    if (Colunas <= 0) return Tracos;
    return Colunas == 1 ? QStringLiteral("1 variável") : QString::number(Colunas) + QStringLiteral(" variáveis");
}

int LarguraDaAbaPeloTexto(int Indice, int LarguraDoTexto) {
    if (Indice == 0) return LarguraDoTexto < 100 ? 100 : LarguraDoTexto + 32;
    return LarguraDoTexto + 40;
}

int MargemAposDuploClique(int Atual) { return Atual >= MargemAlternada ? MargemMinima : MargemAlternada; }

int LimitaMargem(int Tamanho, int LarguraDoPai) {
    if (Tamanho > LarguraDoPai / 2) Tamanho = LarguraDoPai / 2;
    return std::max(Tamanho, MargemMinima);
}

int MargemCentralizada(int LarguraDaJanela, int SomaDasColunas, int LarguraLateral, int LarguraDaBorda) {
    const int m = LarguraDaJanela / 2 - SomaDasColunas / 2 - LarguraLateral - LarguraDaBorda;
    return m < 3 ? MargemMinima : m;
}

int MilimetrosDaMargem(int Pixels, double PixelsPorPolegada) {
    return int(std::lround(Pixels / PixelsPorPolegada * 25.4));
}

int PixelsDaMargem(int Milimetros, double PixelsPorPolegada) {
    return int(std::lround(Milimetros / 25.4 * PixelsPorPolegada));
}

int AbasQueCabem(const QList<int>& Larguras, int Primeira, int LarguraDisponivel) {
    int soma = 0, n = 0;
    for (int i = std::max(0, Primeira); i < Larguras.size(); ++i) {
        soma += Larguras[i];
        if (soma > LarguraDisponivel && n > 0) break;
        ++n;
    }
    return n;
}

tSetasDasAbas SetasDasAbas(int Abas, int Visiveis, int Primeira, int Selecionada) {
    tSetasDasAbas s;
    s.Mostrar = Visiveis > 0 && Abas > 1 && Visiveis < Abas;
    if (!s.Mostrar) return s;
    s.MargemInicial = 50;
    s.Esquerda = Selecionada > 0;
    s.Planilha = Primeira != 0;
    s.Direita = Primeira + Visiveis < Abas;
    return s;
}

int LaudoAposExclusao(int Abas, int Atual, const QList<bool>& Marcados) {
    int posicao = Atual;
    int restantes = Abas;
    for (int i = std::min<int>(int(Marcados.size()), Abas - 1) - 1; i >= 0; --i) {
        if (!Marcados[i]) continue;
        const int aba = i + 1;
        if (aba <= posicao) --posicao;
        --restantes;
    }
    if (restantes <= 1) return 0;
    if (posicao < 2) return 1;
    return posicao;
}
