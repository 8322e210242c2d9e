#include "RodaProbe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Saida {
    int codigo = -1;
    QStringList linhas;
};

Saida roda(const QStringList& args) {
    Saida s;
    s.linhas = RodaProbe(args, &s.codigo).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return s;
}

} // namespace

// Every program lists what its start-up installs, and all of it is installed.
TEST(ProbeLigacoes, CadaProgramaListaOQueInstala) {
    const struct {
        const char* programa;
        const char* algumaLigacao;
    } casos[] = {{"orvan", "ligacao.relatorio.DefineEstimativaNosItens=1"},
                 {"qlm", "ligacao.tabela.ConversaoDeRegistros=1"},
                 {"atualizador", "ligacao.servicos=1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        const Saida s = roda({QStringLiteral("ligacoes"), QLatin1String(c.programa)});
        EXPECT_EQ(s.codigo, 0);
        ASSERT_FALSE(s.linhas.isEmpty());
        EXPECT_TRUE(s.linhas.contains(QLatin1String(c.algumaLigacao))) << s.linhas.join('\n').toStdString();
        for (const QString& l : s.linhas) {
            EXPECT_TRUE(l.startsWith(QStringLiteral("ligacao."))) << l.toStdString();
            EXPECT_TRUE(l.endsWith(QStringLiteral("=1"))) << l.toStdString();
        }
    }
}

TEST(ProbeLigacoes, ProgramaDesconhecidoEhErro) {
    for (const QStringList& args : {QStringList{QStringLiteral("ligacoes"), QStringLiteral("krq-inexistente")},
                                    QStringList{QStringLiteral("ligacoes")}}) {
        const Saida s = roda(args);
        EXPECT_NE(s.codigo, 0);
        ASSERT_FALSE(s.linhas.isEmpty());
        EXPECT_TRUE(s.linhas.first().startsWith(QStringLiteral("erro="))) << s.linhas.join('\n').toStdString();
    }
}

namespace {

// What the probe wrote to its error channel.
QString errosDoProbe(const QStringList& args) { return ExecutaProbe(args).erros; }

} // namespace

// The commands that choose a model or read a structure file install what the programs install for that, so no
// interface is reached unset (each printed the missing link on its error channel).
TEST(ProbeLigacoes, ComandosQueEscolhemModeloOuLeemEstruturaNaoDeixamLigacaoAusente) {
    QTemporaryDir d;
    QFile tab(d.filePath(QStringLiteral("CASAS.TAB")));
    ASSERT_TRUE(tab.open(QIODevice::WriteOnly));
    tab.write("BANCO_DE_DADOS \xab"
              "Casas\xbb\r\nCAMPO  TEXTO\r\n COMENTARIO  \xab\xbb\r\n DIMENS\xd5"
              "ES:    10    20  300   40\r\n TITULO  \xab"
              "Rua\xbb\r\n ENT.DADOS\r\n  NOME_no_DBF  ALFA0000\r\nFIM_CAMPO  TEXTO\r\nFIM_B._DADOS\r\n\r\n");
    tab.close();
    const QStringList comandos[] = {
        {QStringLiteral("item"), QStringLiteral("30"), AmostraDoLaudo},
        // The items that read the data file, the criteria table, the technical summary and the search.
        {QStringLiteral("item"), QStringLiteral("1"), AmostraDoLaudo},
        {QStringLiteral("item"), QStringLiteral("2"), AmostraDoLaudo},
        {QStringLiteral("item"), QStringLiteral("6"), AmostraDoLaudo},
        {QStringLiteral("laudo"), AmostraDoLaudo, d.filePath(QStringLiteral("laudo.Qv3"))},
        {QStringLiteral("dialogo-item"), QStringLiteral("41"), AmostraDoLaudo, QStringLiteral("aplicar")},
        {QStringLiteral("estrutura-le"), tab.fileName()}};
    for (const QStringList& c : comandos) {
        SCOPED_TRACE(c.first().toStdString());
        EXPECT_FALSE(errosDoProbe(c).contains(QStringLiteral("sem estar instalada")));
    }
}
