// The generator's design surface driven from the shell: a sheet from a field list, fields inserted, refused,
// renamed and moved through the field dialogs, and a group item that an equation used taken away.
#include "RodaProbe.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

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

// A panel's line "painel=ORDEM|TITULO|Y|ALTURA".
struct Painel {
    int ordem = -1;
    QString titulo;
    int y = 0, altura = 0;
};

Painel painel(const QString& linha) {
    Painel p;
    if (!linha.startsWith(QLatin1String("painel="))) return p;
    const QStringList c = linha.mid(7).split(QLatin1Char('|'));
    if (c.size() != 4) return p;
    p = {c[0].toInt(), c[1], c[2].toInt(), c[3].toInt()};
    return p;
}

std::vector<Painel> paineis(const QStringList& linhas) {
    std::vector<Painel> r;
    for (const QString& l : linhas)
        if (l.startsWith(QLatin1String("painel="))) r.push_back(painel(l));
    return r;
}

// The panels in tab order, by title; each one 10 pixels from the top or 2 below the one before it.
void confereEmpilhados(const QStringList& linhas, const QStringList& titulos) {
    const std::vector<Painel> p = paineis(linhas);
    ASSERT_EQ(int(p.size()), int(titulos.size())) << linhas.join(QLatin1Char(' ')).toStdString();
    for (size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(p[i].titulo.toStdString());
        EXPECT_EQ(p[i].ordem, int(i));
        EXPECT_EQ(p[i].titulo, titulos[qsizetype(i)]);
        EXPECT_EQ(p[i].y, i == 0 ? 10 : p[i - 1].y + p[i - 1].altura + 2);
    }
}

// The heights of the panels follow the fonts the machine gives for the screen's font names, so every check is
// made against the heights the first listing shows, never against pixels seen on one machine.
void confereRoteiro(const QString& campos, const QString& ops, const QProcessEnvironment& ambiente) {
    const QString item = QString::fromUtf8("Cômodos\xe2\x80\xa6");
    int codigo = -1;
    const QStringList l = LinhasDoProbe({"gerador-superficie", campos, ops}, &codigo, ambiente);
    EXPECT_EQ(codigo, 0);
    const QStringList p0 = passo(l, 0);
    confereEmpilhados(p0, {QString::fromUtf8("Área"), QString::fromUtf8("Cômodos"), "Total"});
    const int simples = painel(p0.value(0)).altura;
    const int grupo = painel(p0.value(1)).altura;
    EXPECT_GT(simples, 0);
    EXPECT_GT(grupo, simples) << "a group of two items";
    EXPECT_EQ(painel(p0.value(2)).altura, simples);
    EXPECT_EQ(p0.mid(3), QStringList({"selecionado=", "rolagem=0"}));
    EXPECT_EQ(passo(l, 1).value(0), "proposto=Info valor 1");
    EXPECT_EQ(passo(l, 2).value(0), "unico=0");
    confereEmpilhados(passo(l, 3), {QString::fromUtf8("Área"), QString::fromUtf8("Cômodos"), "Total", "Info valor 1"});
    EXPECT_EQ(painel(passo(l, 3).value(3)).altura, simples);
    // An accented capital is another letter: "área " is free and goes first; "Área" is refused once, then the
    // dialog is cancelled.
    const Painel novo = painel(passo(l, 4).value(0));
    EXPECT_EQ(novo.titulo, QString::fromUtf8("área "));
    EXPECT_EQ(novo.y, 10);
    EXPECT_EQ(novo.altura, simples);
    EXPECT_TRUE(passo(l, 5).value(0).startsWith(QString::fromUtf8("mensagem=Já existe o campo de nome [Área]")));
    EXPECT_EQ(passo(l, 5).size(), 1 + 5 + 2);
    // Above the selected third panel; the new panel is selected.
    confereEmpilhados(passo(l, 7), {QString::fromUtf8("área "), QString::fromUtf8("Área"), QString::fromUtf8("Cômodos"),
                                    "Venda", "Total", "Info valor 1"});
    EXPECT_EQ(painel(passo(l, 7).value(3)).altura, simples);
    EXPECT_EQ(passo(l, 9).value(0), QString::fromUtf8("equacao=[Superfície]*2+[") + item + "Sala]");
    // The item gone: the message, a lower group and the panels below it moved up.
    const QStringList p10 = passo(l, 10);
    EXPECT_TRUE(p10.value(0).startsWith(QString::fromUtf8("mensagem=Há um painel com equação")));
    confereEmpilhados(p10.mid(1), {QString::fromUtf8("área "), QString::fromUtf8("Superfície"),
                                   QString::fromUtf8("Cômodos"), "Venda", "Total", "Info valor 1"});
    EXPECT_LT(painel(p10.value(3)).altura, grupo) << "a group of one item";
    EXPECT_EQ(passo(l, 11).value(0), QString::fromUtf8("equacao=[Superfície]*2+[") + item + "???]");
    const Painel movido = painel(passo(l, 12).value(0));
    EXPECT_EQ(movido.titulo, "Venda");
    EXPECT_EQ(movido.y, 10);
    EXPECT_EQ(passo(l, 12).value(6), "selecionado=Venda");
    EXPECT_FALSE(passo(l, 13).join('\n').contains("Info valor 1"));
    EXPECT_EQ(passo(l, 14).last(), "rolagem=40");
    EXPECT_EQ(painel(passo(l, 14).value(0)).titulo, "Venda");
    EXPECT_EQ(painel(passo(l, 14).value(0)).y, 10);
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
    {
        SCOPED_TRACE("as the test is run");
        confereRoteiro(campos, ops, QProcessEnvironment::systemEnvironment());
    }
    {
        // Another machine's fonts: the screen's font names taken by another family of other heights.
        SCOPED_TRACE("other fonts");
        const QString conf = pasta.filePath(QStringLiteral("fonts.conf"));
        QString regras;
        for (const char* nome : {"Arial", "Tahoma", "Calibri"})
            regras += QStringLiteral("<match target=\"pattern\"><test name=\"family\"><string>%1</string></test>"
                                     "<edit name=\"family\" mode=\"prepend\" binding=\"strong\">"
                                     "<string>DejaVu Math TeX Gyre</string></edit></match>")
                          .arg(QLatin1String(nome));
        grava(conf, QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                                   "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>") +
                        regras + QStringLiteral("</fontconfig>"));
        QProcessEnvironment outras = QProcessEnvironment::systemEnvironment();
        outras.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
        confereRoteiro(campos, ops, outras);
    }

    int codigo = -1;
    grava(ops, "insere\t1\n");
    EXPECT_EQ(LinhasDoProbe({"gerador-superficie", campos, ops}, &codigo).last().left(5), "erro=");
    EXPECT_EQ(codigo, 1);
}
