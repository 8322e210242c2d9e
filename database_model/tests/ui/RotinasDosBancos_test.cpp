// Private clipboard blocks (the text goes with its terminating zero and reads back without it or anything after),
// a form held at one height and the choice of a value table.
#include "database_model/core/RotinasDosBancos.h"

#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/ZqRotinasJanelas.h"
#include "platform/processos/AreaDeTransferencia.h"
#include "platform/processos/Janelas.h"
#include "platform/texto/Windows1252.h"

#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RotinasDosBancos, BlocosDaAreaDeTransferencia) {
    const QString formato = QStringLiteral("application/x-krq-teste");
    GravaTextoNaAreaDeTransferencia(formato, QStringLiteral("Avaliação\r\nSegunda"));
    QByteArray bloco;
    LeDaAreaDeTransferencia(formato, bloco);
    EXPECT_EQ(bloco, ParaWindows1252(QStringLiteral("Avaliação\r\nSegunda")) + QByteArray(1, '\0'));
    QString texto;
    LeTextoDaAreaDeTransferencia(formato, texto);
    EXPECT_EQ(texto, QStringLiteral("Avaliação\r\nSegunda"));
    QStringList lista{"velha"};
    LeListaDaAreaDeTransferencia(formato, lista);
    EXPECT_EQ(lista, QStringList({"Avaliação", "Segunda"}));

    // A block padded with zeros, or with bytes after its terminator, gives only the text before the first zero.
    struct Caso {
        QByteArray bloco;
        const char* texto;
    } casos[] = {{QByteArray("abc\0\0\0", 6), "abc"}, {QByteArray("ab\0lixo", 7), "ab"}, {QByteArray("\0x", 2), ""}};
    for (const Caso& c : casos) {
        ColocaNaAreaDeTransferencia({{formato, c.bloco}});
        texto = QStringLiteral("antes");
        LeTextoDaAreaDeTransferencia(formato, texto);
        EXPECT_EQ(texto, QString::fromLatin1(c.texto));
    }
    // Without a block of the format the text stays; an empty text puts nothing.
    ColocaNaAreaDeTransferencia({{QStringLiteral("text/plain"), QByteArray("outro")}});
    texto = QStringLiteral("antes");
    LeTextoDaAreaDeTransferencia(formato, texto);
    EXPECT_EQ(texto, QStringLiteral("antes"));
    GravaTextoNaAreaDeTransferencia(formato, QString());
    QStringList formatos;
    ListaFormatosAreaDeTransferencia(formatos);
    EXPECT_FALSE(formatos.contains(formato));
}

TEST(RotinasDosBancos, EscolheTabelaNoEditor) {
    QTemporaryDir d;
    const QString arquivo = d.filePath("Tabela_Variaveis.QvT");
    const QString m = QString(QChar(0xB1)), s = QString(QChar(0xB2));
    // The dichotomic table ends the store without an empty line after it.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ParaWindows1252(m + "Padrão" + s + "Q\r\nBaixo" + s + "1\r\nAlto" + s + "2\r\n\r\n" + m + "Piscina" + s +
                            "D\r\nCom piscina\r\nSem piscina"));
    f.close();
    TControleTabelas tabelas(arquivo);
    TGravadorJanelas gravador;

    // A table the store has: selected on its page; OK gives its kind, name and every option.
    gravador.Roteiros << RoteiroDe<TFTabelasParaVariaveis>([](TFTabelasParaVariaveis& e) {
        EXPECT_EQ(e.Controles().PageControlTabelas->currentIndex(), 1);
        EXPECT_FALSE(e.DicotomicaModificada());
        e.Controles().SBConfirmar->click();
    });
    TFTabelasParaVariaveis editor(tabelas, nullptr);
    QString nome = "Piscina";
    int tipo = 2;
    TListaDeTextos opcoes;
    ASSERT_TRUE(EscolheTabela(editor, tabelas, nome, tipo, opcoes));
    EXPECT_EQ(tipo, 2);
    EXPECT_EQ(nome, QStringLiteral("Piscina"));
    ASSERT_EQ(opcoes.size(), 2);
    EXPECT_EQ(opcoes[1].Texto, QStringLiteral("Sem piscina"));
    LiberaObjetosValor(opcoes);

    // A table it lacks: added empty on the qualitative page and marked modified; Cancel changes nothing.
    gravador.Roteiros << RoteiroDe<TFTabelasParaVariaveis>([](TFTabelasParaVariaveis& e) {
        EXPECT_EQ(e.Controles().PageControlTabelas->currentIndex(), 0);
        EXPECT_TRUE(e.QualitativaModificada());
        EXPECT_EQ(e.Controles().TabQualitativa->Selecionada(), QStringLiteral("Conservação"));
        e.Controles().SBCancelar->click();
    });
    TFTabelasParaVariaveis outro(tabelas, nullptr);
    nome = "Conservação";
    tipo = 1;
    EXPECT_FALSE(EscolheTabela(outro, tabelas, nome, tipo, opcoes));
    EXPECT_EQ(nome, QStringLiteral("Conservação"));
    EXPECT_TRUE(opcoes.isEmpty());
}

TEST(RotinasDosBancos, FixaAlturaDoFormulario) {
    QWidget form;
    form.resize(300, 200);
    FixaAlturaDoFormulario(&form, 120);
    EXPECT_EQ(form.height(), 120);
    EXPECT_EQ(form.minimumHeight(), 120);
    EXPECT_EQ(form.maximumHeight(), 120);
    // Again at the same height: nothing to do, the limits stay.
    FixaAlturaDoFormulario(&form, 120);
    EXPECT_EQ(form.minimumHeight(), 120);
    FixaAlturaDoFormulario(&form, 90);
    EXPECT_EQ(form.height(), 90);
    EXPECT_EQ(form.maximumHeight(), 90);
}

TEST(RotinasDosBancos, JanelasSemServidorDeJanelas) {
    // The tests run without an X11 display: no window of any program can be reached, and nothing is raised.
    EXPECT_EQ(JanelaDoPrograma(QCoreApplication::applicationFilePath()), 0u);
    EXPECT_EQ(JanelaDoProcesso(0), 0u);
    EXPECT_FALSE(TrazJanelaParaFrente(0));
    EXPECT_FALSE(TrazJanelaParaFrente(1234));
}
