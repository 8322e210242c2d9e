#include "RodaProbe.h"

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
