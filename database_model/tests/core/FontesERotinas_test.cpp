// The element fonts and margins of new panels in the settings file, the margin lines of a block, and the
// option lists read from the value-table store.
#include "base/core/QvBase.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/core/ZqRotinasBancos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/ini/TIniFile.h"
#include "platform/texto/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Checks that panel fonts and margins survive a trip through a settings file, that margin lines
// are parsed strictly, and that option lists load from a value-table file. The first test writes
// from one context and reads into a second, so the values can agree only by way of the file. The
// last test reuses one list across several loads, so each load has to replace what the one before
// it left.
TEST(PaineisFontes, ElementosEMargensVoltamDoArquivo) {
    QTemporaryDir d;
    TContextoDosBancos gravado;
    gravado.FonteEquacao = {QStringLiteral("Courier New"), 12, fsBold | fsStrikeOut, 0xFF};
    gravado.MargensPadrao = {1, 2, 3, 4, 5, 6, 7};
    {
        TMemIniFile ini(d.filePath("b.cnf"));
        ASSERT_TRUE(GravaFontesDosElementos(ini, gravado));
        ASSERT_TRUE(GravaMargensBasicas(ini, gravado));
        // The in-memory writer has to be flushed here, because the TIniFile below reads the same
        // path from disk.
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(ini.ReadString("FBEq_", "FBEq__Ris", ""), QStringLiteral("1"));
        // The margins were set to 1 to 7 in member order, so a swapped pair would show; this key
        // holds the fourth.
        EXPECT_EQ(ini.ReadInteger("Margens_básicas", "Margens_básicas_BBP.", 0), 4);
    }
    TContextoDosBancos lido;
    // The start-up style differs from the one written, so the comparison after reading cannot pass
    // on defaults.
    EXPECT_EQ(lido.FonteEquacao.Estilo, fsBold | fsItalic);
    TIniFile ini(d.filePath("b.cnf"));
    LeFontesDosElementos(ini, lido);
    LeMargensBasicas(ini, lido);
    EXPECT_EQ(lido.FonteEquacao, (TipoFonte{QStringLiteral("Courier New"), 12, fsBold | fsStrikeOut, 0xFF}));
    EXPECT_EQ(lido.FonteTitulo, (TipoFonte{QStringLiteral("Arial"), 10, 0, 0}));
    EXPECT_EQ(lido.MargensPadrao, (TMargens{1, 2, 3, 4, 5, 6, 7}));

    // Missing keys read as the start-up margins.
    TMemIniFile vazio(d.filePath("vazio.cnf"));
    // The context still holds 1 to 7 from the read above, so missing keys must overwrite old
    // values rather than be skipped.
    LeMargensBasicas(vazio, lido);
    EXPECT_EQ(lido.MargensPadrao, MargensIniciais);
}

TEST(PaineisFontes, MargensDoBlocoSaoInteirosEstritos) {
    QStringList l{" MRG_TITULO  11", " MRG_INTERNA  5",  " MRG_COLUNAS  17",  " MRG_TOPOBASE  3",
                  " MRG_LINHAS  9",  " MRG_DIREITA  12", " MRG_ESQUERDA  -2", " TITULO  x"};
    TMargens m{};
    LeMargens(m, l);
    EXPECT_EQ(m, (TMargens{11, 5, 17, 3, 9, 12, -2}));
    // The seven margin lines are taken out of the list as they are read; the next line stays for
    // whoever parses the rest.
    EXPECT_EQ(l, QStringList{" TITULO  x"});
    // Each bad line sits in fifth place after four good ones: trailing text, no value, or another
    // keyword where a margin is due.
    for (const char* ruim : {" MRG_LINHAS  8x", " MRG_LINHAS", " FIM_CAMPO  TEXTO"}) {
        QStringList r{" MRG_TITULO  1",  " MRG_INTERNA  1", " MRG_COLUNAS  1", " MRG_TOPOBASE  1", ruim,
                      " MRG_DIREITA  1", " MRG_ESQUERDA  1"};
        EXPECT_THROW(LeMargens(m, r), EEstruturaInvalida) << ruim;
    }
    // The marks of check boxes without the WingDings font.
    const TMarcasDasCaixas marcas = MarcasDasCaixas(false);
    EXPECT_EQ(marcas.MarcaMarcada, QStringLiteral("[x]"));
    EXPECT_EQ(marcas.MarcaDesmarcada, QStringLiteral("[  ]"));
}

TEST(PaineisRotinas, OpcoesDoArquivoDeTabelas) {
    QTemporaryDir d;
    const QString arquivo = d.filePath("T.QvT");
    const QString m = QString(QChar(0xB1)), s = QString(QChar(0xB2));
    // 0xB1 starts a table and 0xB2 parts its name from its kind, or an option from its value.
    // "2,5" must read as 2.5 with a decimal comma, and "x" as 0.
    const QString texto = m + "Vazia" + s + "Q\r\n\r\n" + m + "Padrão" + s + "Q\r\nBaixo" + s + "1\r\nAlto" + s +
                          "2,5\r\nRuim" + s + "x\r\n\r\n" + m + "Padrão" + s + "D\r\nSim\r\nNão";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ParaWindows1252(texto));
    f.close();
    TControleTabelas tabelas(arquivo);
    TListaDeTextos l;
    QString larga;
    CarregaOpcoesQualitativas(tabelas, QStringLiteral("Padrão"), l, larga);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].Texto, QStringLiteral("Alto"));
    EXPECT_EQ(double(static_cast<TObjetoValor*>(l[1].Objeto)->Valor), 2.5);
    EXPECT_EQ(double(static_cast<TObjetoValor*>(l[2].Objeto)->Valor), 0.0);
    // The widest entry is returned with its value: "Alto" with "2,5" takes eight characters,
    // "Baixo" with "1" seven.
    EXPECT_EQ(larga, QStringLiteral("Alto") + s + "2,5");
    // The dichotomic table of the same name, its last option on the file's last line included.
    ListaOpcoesDicotomicas(tabelas, QStringLiteral("Padrão"), l);
    ASSERT_EQ(l.size(), 2);
    // These options carry no value in the file, so their place decides it: the first gets 1, the
    // second 0.
    EXPECT_EQ(double(static_cast<TObjetoValor*>(l[0].Objeto)->Valor), 1.0);
    EXPECT_EQ(double(static_cast<TObjetoValor*>(l[1].Objeto)->Valor), 0.0);
    // Names compare exactly; a missing table leaves the list empty.
    ListaOpcoesQualitativas(tabelas, QStringLiteral("padrão"), l);
    EXPECT_TRUE(l.isEmpty());
    ListaOpcoesQualitativas(tabelas, QStringLiteral("Vazia"), l);
    EXPECT_TRUE(l.isEmpty());

    TListaDeTextos origem{{"a", new TObjetoValor(3)}, {"b", nullptr}};
    TListaDeTextos copia;
    CopiaListaDeOpcoes(origem, copia);
    ASSERT_EQ(copia.size(), 2);
    // The copy owns new value objects, which is why both lists are released separately below.
    EXPECT_NE(copia[0].Objeto, origem[0].Objeto);
    EXPECT_EQ(double(static_cast<TObjetoValor*>(copia[0].Objeto)->Valor), 3.0);
    EXPECT_EQ(copia[1].Objeto, nullptr);
    LiberaObjetosValor(origem);
    LiberaObjetosValor(copia);

    const char* nomes[] = {"dia/mês/ano", "dia/mês", "mês/ano", " (desconhecido)"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(NomeDoFormatoDeData(i), QString::fromUtf8(nomes[i]));
}
