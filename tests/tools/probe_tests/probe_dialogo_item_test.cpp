// probe dialogo-item: the chart page driven through its controls on a real file, the settings file written on
// apply and left alone on cancel, a multi-chart item's charts after filtering, hiding and picking, and the errors.
#include "RodaProbe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The settings file does not exist when the dialog opens, so finding the values in it afterwards
// proves that the apply step created and filled it.
TEST(ProbeDialogoItem, GraficoSimplesAplicadoEGravado) {
    QTemporaryDir pasta;
    const QString cno = pasta.filePath(QStringLiteral("Relatorio Orvan.CNO"));
    // The steps after the file name act on the dialog in the order given, so aplicar has to come
    // last for the values typed before it to count.
    const QStringList l =
        LinhasDoProbe({QStringLiteral("dialogo-item"), QStringLiteral("41"), AmostraDoLaudo, QStringLiteral("--config"),
                       cno, QStringLiteral("largura=8"), QStringLiteral("altura=6"), QStringLiteral("resolucao=200"),
                       QStringLiteral("divisoes-x=7"), QStringLiteral("auto-y=0"), QStringLiteral("min-y=10"),
                       QStringLiteral("max-y=5"), QStringLiteral("aplicar")});
    EXPECT_EQ(valorDe(l, QStringLiteral("paineis")), QStringLiteral("tamanho,eixoY,eixoX"));
    EXPECT_EQ(valorDe(l, QStringLiteral("abas2")), QStringLiteral("Fundo do gráfico|Borda do gráfico|Índices"));
    EXPECT_EQ(valorDe(l, QStringLiteral("resolucao")), QStringLiteral("Média.........(200 dpi)"));
    EXPECT_EQ(valorDe(l, QStringLiteral("resultado")), QStringLiteral("aplicado:21"));
    // Fields are counted from 0: fields 2 to 5 are the width 8, the height 6, the resolution 200
    // and the 7 divisions of the X axis typed above.
    EXPECT_EQ(valorDe(l, QStringLiteral("grafico.0")), QStringLiteral("0;0;8;6;200;7;10;0;1;-1;14"));
    QFile f(cno);
    // Stops here when the file was not written, since the checks on its text would say nothing
    // more.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("GGTG=200")));
    EXPECT_TRUE(texto.contains(QStringLiteral("GGXFG=7")));
    // Y limits typed the wrong way round are exchanged.
    EXPECT_TRUE(texto.contains(QStringLiteral("GGYVN=5")));
    EXPECT_TRUE(texto.contains(QStringLiteral("GGYVM=10")));
}

TEST(ProbeDialogoItem, CancelarNaoGrava) {
    QTemporaryDir pasta;
    const QString cno = pasta.filePath(QStringLiteral("Relatorio Orvan.CNO"));
    const QStringList l =
        LinhasDoProbe({QStringLiteral("dialogo-item"), QStringLiteral("52"), AmostraDoLaudo, QStringLiteral("--config"),
                       cno, QStringLiteral("largura=30"), QStringLiteral("cancelar")});
    // Item 52 has no X axis panel, unlike item 41 above.
    EXPECT_EQ(valorDe(l, QStringLiteral("paineis")), QStringLiteral("tamanho,eixoY"));
    EXPECT_EQ(valorDe(l, QStringLiteral("resultado")), QStringLiteral("cancelado"));
    // Field 2 is the width. It still reads 12 after 30 was typed, so cancelling drops the edit
    // from the item as well as from the file.
    EXPECT_EQ(valorDe(l, QStringLiteral("grafico.0")).section(QLatin1Char(';'), 2, 2), QStringLiteral("12"));
    EXPECT_FALSE(QFile::exists(cno));
}

// The width is typed on one chart's tab only; replicar=tamanho carries it to the others, which is
// why both charts report 9 at the end. The picker then decides which charts stay and in what
// order.
TEST(ProbeDialogoItem, MultiGraficoFiltrosOcultarESeletor) {
    const QStringList l =
        LinhasDoProbe({QStringLiteral("dialogo-item"), QStringLiteral("58"), AmostraDoLaudo, QStringLiteral("aba=1"),
                       QStringLiteral("largura=9"), QStringLiteral("replicar=tamanho"), QStringLiteral("ocultar"),
                       QStringLiteral("seletor=desce:1,inclui:1,confirma"), QStringLiteral("aplicar-graficos")});
    EXPECT_EQ(valorDe(l, QStringLiteral("seletor.altura")), QStringLiteral("180"));
    // The row for Ln(X2) stands above the one for 1/X1, and the tabs checked below must follow the
    // same order.
    EXPECT_EQ(valorDe(l, QStringLiteral("seletor.linha.1")), QStringLiteral("Resíduo × (Ln(X2))|Numérica|SIM"));
    EXPECT_EQ(valorDe(l, QStringLiteral("seletor.linha.2")), QStringLiteral("Resíduo × (1/X1)|Numérica|SIM"));
    EXPECT_EQ(valorDe(l, QStringLiteral("paineis")), QStringLiteral("tamanho,eixoY,eixoX,variaveis"));
    EXPECT_EQ(valorDe(l, QStringLiteral("abas")), QStringLiteral("Resíduo × (Ln(X2))|Resíduo × (1/X1)"));
    EXPECT_EQ(valorDe(l, QStringLiteral("filtros")), QStringLiteral("1----"));
    // Only the two charts marked SIM in the picker rows above remain in the item.
    EXPECT_EQ(valorDe(l, QStringLiteral("graficos")), QStringLiteral("2"));
    // The picker's order reaches the item; both charts took the replicated width.
    EXPECT_TRUE(valorDe(l, QStringLiteral("grafico.0")).startsWith(QStringLiteral("3;1;9;")));
    EXPECT_TRUE(valorDe(l, QStringLiteral("grafico.1")).startsWith(QStringLiteral("2;1;9;")));
}

// The cases cover an item number that is refused, an unknown step, a step after the dialog has
// closed, and a filter that is disabled for the item. The messages that concern a step repeat it
// as typed, so the expected text contains it.
TEST(ProbeDialogoItem, Erros) {
    int codigo = 0;
    const struct {
        QStringList args;
        const char* erro;
    } casos[] = {
        {{QStringLiteral("dialogo-item"), QStringLiteral("3"), AmostraDoLaudo}, "tipo"},
        {{QStringLiteral("dialogo-item"), QStringLiteral("41"), AmostraDoLaudo, QStringLiteral("voar")},
         "passo desconhecido: voar"},
        {{QStringLiteral("dialogo-item"), QStringLiteral("41"), AmostraDoLaudo, QStringLiteral("cancelar"),
          QStringLiteral("largura=3")},
         "passo depois do fechamento: largura=3"},
        {{QStringLiteral("dialogo-item"), QStringLiteral("58"), AmostraDoLaudo, QStringLiteral("filtro=Q:1")},
         "filtro desabilitado"},
    };
    for (const auto& c : casos) {
        // Names the expected message in any failure below, since all cases share the same two
        // checks.
        SCOPED_TRACE(c.erro);
        const QStringList l = LinhasDoProbe(c.args, &codigo);
        // The message is compared whole, not by its beginning, so a change of wording in the probe
        // must be made here too.
        EXPECT_EQ(valorDe(l, QStringLiteral("erro")), QString::fromUtf8(c.erro));
        EXPECT_NE(codigo, 0);
    }
}
