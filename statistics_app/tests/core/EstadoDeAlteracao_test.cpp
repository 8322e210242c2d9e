#include "statistics_app/core/EstadoDeAlteracao.h"

#include <gtest/gtest.h>

TEST(EstadoDeAlteracao, RegistraEEfeitos) {
    const struct {
        const char* nome;
        uint8_t bits;
        uint8_t modalidade;
        uint8_t estado;
        bool registrada, laudos, pesquisa;
    } casos[] = {
        {"planilha", 1, 0, 1, true, true, true},
        {"planilha descritiva", 1, 1, 1, true, true, true},
        {"avaliando", 2, 0, 2, true, true, false},
        {"pesquisa inferencial", 32, 0, 32, true, false, false},
        {"pesquisa descritiva", 32, 1, 0, false, false, false},
        {"troca de modalidade descritiva", 97, 1, 65, true, true, true},
        {"troca de modalidade inferencial", 96, 0, 96, true, false, false},
        {"cabecalho e rodape", 4 | 8, 0, 12, true, false, false},
        {"nada", 0, 0, 0, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TEstadoDeAlteracao e;
        const tEfeitosDaAlteracao r = e.Registra(c.bits, c.modalidade);
        EXPECT_EQ(e.Estado(), c.estado);
        EXPECT_EQ(r.Registrada, c.registrada);
        EXPECT_EQ(r.LaudosDesatualizados, c.laudos);
        EXPECT_EQ(r.PesquisaAnulada, c.pesquisa);
    }
}

TEST(EstadoDeAlteracao, AcumulaEIgnoraDuranteALeitura) {
    TEstadoDeAlteracao e;
    e.Registra(2, 0);
    e.Registra(64, 0);
    EXPECT_EQ(e.Estado(), 66);
    e.Lendo = true;
    EXPECT_FALSE(e.Registra(1, 0).Registrada);
    EXPECT_EQ(e.Estado(), 66);
    e.Lendo = false;
    e.Define(0);
    EXPECT_EQ(e.Estado(), 0);
}

TEST(EstadoDeAlteracao, ListaAlteracoes) {
    int n = 0;
    QString t = QStringLiteral("Antes:");
    ListaAlteracoes(1 | 2 | 4 | 16 | 32 | 64, 0, n, t);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(t, QStringLiteral("Antes:\r\n  • Dados da planilha\r\n  • Dados do imóvel sob avaliação\r\n  • Resumo "
                                "técnico\r\n  • Pesquisa de modelos\r\n  • Conteúdo de um ou mais laudos"));
    n = 0;
    t.clear();
    ListaAlteracoes(32 | 8, 1, n, t);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(t.isEmpty());
}

TEST(EstadoDeAlteracao, FraseDaDicaDaAba) {
    const QString P = QStringLiteral("no conteúdo da planilha de dados");
    const QString A = QStringLiteral("nas informações do objeto sob avaliação");
    const QString R = QStringLiteral("no resumo técnico");
    const QString S = QStringLiteral("na pesquisa de modelos");
    const struct {
        uint8_t estado;
        uint8_t modalidade;
        int abas;
        QString frase;
    } casos[] = {
        {0, 0, 1, QString()},
        {1, 0, 1, P},
        {1 | 2 | 16, 0, 1, P + ", " + A + " e " + R},
        {1 | 32, 0, 1, P + " e " + S},
        {1 | 32, 1, 1, P},
        {32, 1, 1, QString()},
        {2 | 64, 0, 3, A + " e no laudo atual ou um dos outros laudos"},
        {1 | 2 | 64, 0, 2, P + ", " + A + " e no laudo"},
        {64, 0, 2, QStringLiteral("no laudo")},
        {64, 0, 1, QStringLiteral("(um ou mais laudos foram excluídos)")},
        {1 | 64, 0, 1, P + " e um ou mais laudos foram excluídos"},
        {4 | 8, 0, 1, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.estado));
        EXPECT_EQ(FraseDeAlteracoes(c.estado, c.modalidade, c.abas), c.frase);
    }
    EXPECT_EQ(DicaDaAbaDaPlanilha(1, 0, 1),
              QStringLiteral("Aba da planilha de dados\r\nOcorreram alterações ") + P +
                  QStringLiteral(" e estas alterações ainda não foram gravadas (salvas)."));
    EXPECT_EQ(DicaDaAbaDaPlanilha(0, 0, 1),
              QStringLiteral("Aba da planilha de dados\r\nDados da planilha estão gravados (salvos)."));
}

TEST(EstadoDeAlteracao, DicaDaAbaDeLaudo) {
    EXPECT_EQ(DicaDaAbaDeLaudo(QStringLiteral("L1"), true, false),
              QStringLiteral("Aba do laudo L1\r\nLaudo está com valores correspondentes à planilha de dados atual."));
    EXPECT_EQ(DicaDaAbaDeLaudo(QStringLiteral("L2"), false, true),
              QStringLiteral("Aba do laudo L2\r\nA planilha de dados foi modificada depois que este laudo foi criado."
                             "\r\nÉ possível que os dados não correspondam exatamente ao conteúdo da planilha."
                             "\r\nLaudo está bloqueado para alterações. Use botão esquerdo do mouse para desbloquear"));
}
