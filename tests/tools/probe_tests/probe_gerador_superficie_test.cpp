// The generator's design surface driven from the shell: a sheet from a field list, fields inserted, refused,
// renamed and moved through the field dialogs, and a group item that an equation used taken away.
#include "RodaProbe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void grava(const QString& arquivo, const QString& texto) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

// The lines of one step, "passo=N" excluded, up to the next step.
QStringList passo(const QStringList& linhas, int n) {
    QStringList r;
    bool dentro = false;
    for (const QString& l : linhas) {
        if (l.startsWith(QLatin1String("passo="))) {
            dentro = l == QStringLiteral("passo=%1").arg(n);
            continue;
        }
        if (dentro) r << l;
    }
    return r;
}
} // namespace

TEST(ProbeGeradorSuperficie, CamposPelosDialogos) {
    QTemporaryDir pasta;
    const QString campos = pasta.filePath(QStringLiteral("campos.txt"));
    const QString ops = pasta.filePath(QStringLiteral("ops.txt"));
    const QString item = QString::fromUtf8("Cômodos\xe2\x80\xa6");
    grava(campos, QString::fromUtf8("INTEIRO\tÁrea\nGINTEIRO\tCômodos\t\titens=Sala,Quarto\n"
                                    "EQUACAO\tTotal\t\tequacao=[Área]*2+[") +
                      item + "Sala]\n");
    grava(ops, QString::fromUtf8("proposto\tINTEIRO\n"
                                 "unico\t ÁREA \n"
                                 "insere\t-1\tINTEIRO\n"
                                 "insere\t1\tTEXTO\tárea \n"
                                 "insere\t1\tTEXTO\tÁrea\n"
                                 "seleciona\tTotal\n"
                                 "insere\t2\t5\tVenda\n"
                                 "renomeia\tÁrea\tSuperfície\n"
                                 "equacao\tTotal\n"
                                 "itens\tCômodos\tCopa\n"
                                 "equacao\tTotal\n"
                                 "move\tVenda\t10\n"
                                 "exclui\tInfo valor 1\n"
                                 "rola\t40\n"));
    int codigo = -1;
    const QStringList l = LinhasDoProbe({"gerador-superficie", campos, ops}, &codigo);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(passo(l, 0),
              QStringList({QString::fromUtf8("painel=0|Área|10|52"), QString::fromUtf8("painel=1|Cômodos|64|76"),
                           "painel=2|Total|142|52", "selecionado=", "rolagem=0"}));
    EXPECT_EQ(passo(l, 1).value(0), "proposto=Info valor 1");
    EXPECT_EQ(passo(l, 2).value(0), "unico=0");
    EXPECT_EQ(passo(l, 3).value(3), "painel=3|Info valor 1|196|52");
    // An accented capital is another letter: "área " is free and goes first; "Área" is refused once, then the
    // dialog is cancelled.
    EXPECT_EQ(passo(l, 4).value(0), QString::fromUtf8("painel=0|área |10|52"));
    EXPECT_TRUE(passo(l, 5).value(0).startsWith(QString::fromUtf8("mensagem=Já existe o campo de nome [Área]")));
    EXPECT_EQ(passo(l, 5).size(), 1 + 5 + 2);
    // Above the selected third panel; the new panel is selected.
    const QStringList p7 = passo(l, 7);
    EXPECT_EQ(p7.value(3), "painel=3|Venda|196|52");
    EXPECT_EQ(p7.value(4), "painel=4|Total|250|52");
    EXPECT_EQ(passo(l, 9).value(0), QString::fromUtf8("equacao=[Superfície]*2+[") + item + "Sala]");
    // The item gone: the message, a lower group and the panels below it moved up.
    const QStringList p10 = passo(l, 10);
    EXPECT_TRUE(p10.value(0).startsWith(QString::fromUtf8("mensagem=Há um painel com equação")));
    EXPECT_EQ(p10.value(3), QString::fromUtf8("painel=2|Cômodos|118|45"));
    EXPECT_EQ(p10.value(4), "painel=3|Venda|165|52");
    EXPECT_EQ(passo(l, 11).value(0), QString::fromUtf8("equacao=[Superfície]*2+[") + item + "???]");
    EXPECT_EQ(passo(l, 12).value(0), "painel=0|Venda|10|52");
    EXPECT_EQ(passo(l, 12).value(6), "selecionado=Venda");
    EXPECT_FALSE(passo(l, 13).join('\n').contains("Info valor 1"));
    EXPECT_EQ(passo(l, 14).last(), "rolagem=40");
    EXPECT_EQ(passo(l, 14).value(0), "painel=0|Venda|10|52");

    grava(ops, "insere\t1\n");
    EXPECT_EQ(LinhasDoProbe({"gerador-superficie", campos, ops}, &codigo).last().left(5), "erro=");
    EXPECT_EQ(codigo, 1);
}
