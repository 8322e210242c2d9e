#include "spreadsheet/core/OrdenacaoAmostragens.h"
#include "spreadsheet/core/TGraduadorDados.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <gtest/gtest.h>

TEST(TGraduadorDados, RotuloPercentualEAbsoluto) {
    struct Caso {
        int min, max, pos;
        bool baseZero;
        tIndicacao ind;
        const char* texto;
    } casos[] = {
        {1, 25, 25, false, tiPercentual, "100%"},
        {1, 25, 1, false, tiPercentual, "4%"},
        {0, 4, 2, true, tiPercentual, "50%"},
        {1, 10, 7, false, tiAbsoluta, "7"},
        // Ranges that leave no divisor.
        {5, 5, 5, true, tiPercentual, "100%"},
        {-4, 0, -2, false, tiPercentual, "0%"},
    };
    for (const auto& c : casos) {
        TGraduadorDados g;
        g.DefineValorMaximo(1000);
        g.DefineValorMinimo(c.min);
        g.DefineValorMaximo(c.max);
        if (c.min == c.max) g.DefineValorMinimo(c.min); // min = max: both ends equal
        g.PorcentoBaseZero = c.baseZero;
        g.Indicacao = c.ind;
        EXPECT_EQ(g.TextoDoRotulo(c.pos), QString::fromUtf8(c.texto)) << c.min << ".." << c.max << " @" << c.pos;
    }
}

TEST(TGraduadorDados, LimitesTrocamEDisparam) {
    TGraduadorDados g;
    int avisos = 0;
    g.OnChange = [&] { ++avisos; };
    g.DefineValorMinimo(12); // not below 10: old maximum becomes the minimum
    EXPECT_EQ(g.ValorMinimo(), 10);
    EXPECT_EQ(g.ValorMaximo(), 12);
    g.DefineValorMaximo(3); // not above 10: old minimum becomes the maximum
    EXPECT_EQ(g.ValorMinimo(), 3);
    EXPECT_EQ(g.ValorMaximo(), 10);
    g.DefinePosicao(40); // stored unchanged, limited when drawn
    EXPECT_EQ(g.Posicao(), 40);
    EXPECT_EQ(g.PosicaoLimitada(), 10);
    EXPECT_EQ(avisos, 3);
}

TEST(TGraduadorDados, GeometriaEIdaEVoltaDoClique) {
    TGraduadorDados g; // 1 .. 10
    // Wide control: ticks every step from a centred first one; a click on a tick gives its position.
    int w = 150, m = 30;
    int passo = g.Passo(w, m);
    ASSERT_EQ(passo, 12);
    EXPECT_EQ(g.PrimeiraMarca(w, m), (150 - 9 * 12) / 2);
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(g.PosicaoDoX(g.XDaPosicao(p, w, m), w, m), p);
    // Narrow control: ticks every 3 pixels from m div 2.
    g.DefineValorMaximo(100);
    EXPECT_LT(g.Passo(w, m), 3);
    auto marcas = g.Marcas(w, m);
    ASSERT_FALSE(marcas.empty());
    EXPECT_EQ(marcas.front(), 15);
    EXPECT_EQ(marcas[1] - marcas[0], 3);
    EXPECT_LE(marcas.back(), w - m / 2);
    // No room at all beside the label: no division by zero.
    EXPECT_EQ(g.PosicaoDoX(40, 30, 30), 1);
    EXPECT_EQ(g.XDaPosicao(5, 30, 30), 15);
}

namespace {
struct Planilha {
    TGridOrvanDados g;
    explicit Planilha(const QStringList& valores, quint8 tipo) {
        g.DefineDesfazerSuspenso(true);
        g.DefineRowCount(int(valores.size()) + 3);
        g.DefineColCount(3);
        auto v = std::make_unique<TVariavel>();
        v->Nome = "X";
        v->Tipo = tipo;
        g.AtribuiObjetoColuna(1, std::move(v));
        for (int r = 1; r <= valores.size(); ++r) {
            g.DefineCelula(0, r, QString::number(r));
            g.DefineCelula(1, r, valores[r - 1]);
        }
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
    }
    QStringList coluna(int col) {
        QStringList l;
        for (int r = 1; r <= g.UltimaLinhaUsada(); ++r) l << g.Celula(col, r);
        return l;
    }
};
} // namespace

TEST(OrdenaAmostragens, NumerosPorValorTextosSemCaixa) {
    struct Caso {
        quint8 tipo;
        bool crescente;
        QStringList entrada, esperado;
    } casos[] = {
        {tvNumerica,
         true,
         {"10,00", "9,00", "-2,5", "1.000", "-10", "0,5"},
         {"-10", "-2,5", "0,5", "9,00", "10,00", "1.000"}},
        {tvNumerica, false, {"3", "-1", "2,25"}, {"3", "2,25", "-1"}},
        {tvTexto, true, {"banana", "Abacate", "cereja", "abacaxi"}, {"Abacate", "abacaxi", "banana", "cereja"}},
    };
    for (const auto& c : casos) {
        Planilha p(c.entrada, c.tipo);
        p.g.OrdenaAmostragens(1, c.crescente);
        EXPECT_EQ(p.coluna(1), c.esperado);
        EXPECT_EQ(p.g.Modificada, 1);
    }
}

TEST(OrdenaAmostragens, EmpatesPelaOrdemDosTextosDosNumerosDasLinhas) {
    // Rows 2 and 10 hold equal values: "10" comes before "2" as texts.
    QStringList v;
    for (int r = 1; r <= 10; ++r) v << (r == 2 || r == 10 ? "5" : QString::number(100 + r));
    Planilha p(v, tvNumerica);
    p.g.OrdenaAmostragens(1, true);
    EXPECT_EQ(p.g.Celula(0, 1), "10");
    EXPECT_EQ(p.g.Celula(0, 2), "2");
    EXPECT_EQ(p.g.Celula(1, 3), "101");
}

TEST(OrdenaAmostragens, LinhasLevamSeusObjetos) {
    Planilha p({"3", "1", "2"}, tvNumerica);
    p.g.AtribuiObjetoLinha(1, std::make_unique<TAmostragem>());
    p.g.ObjetoLinha(1)->NaoUsada = 1;
    p.g.OrdenaAmostragens(1, true);
    EXPECT_EQ(p.coluna(1), (QStringList{"1", "2", "3"}));
    ASSERT_NE(p.g.ObjetoLinha(3), nullptr);
    EXPECT_EQ(p.g.ObjetoLinha(3)->NaoUsada, 1);
    EXPECT_EQ(p.g.ObjetoLinha(1), nullptr);
}
