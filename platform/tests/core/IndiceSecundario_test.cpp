#include "platform/tabelas/IndiceSecundario.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using T = TTipoCampoParadox;

const TIndiceSecundarioParadox Selecao{QStringLiteral("IX_Sel"), QStringLiteral("SELECIONADO"), true};
const TIndiceSecundarioParadox PorNome{QStringLiteral("IX_Nome"), QStringLiteral("NOME"), true};

QByteArray conteudo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& nome, const QByteArray& bytes) {
    QFile::remove(nome);
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

std::vector<TCampoParadox> campos() {
    return {{"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0}, {"NOME", T::Alfa, 12}};
}

class IndiceSecundarioTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QString arquivo() const { return pasta.filePath("DADOS.DB"); }
    QString xg() const { return pasta.filePath("DADOS.XG0"); }
    QString yg() const { return pasta.filePath("DADOS.YG0"); }

    // A table of `n` records: every third selected, one left empty, names in mixed case.
    void criaComRegistros(int n, const TIndiceSecundarioParadox& indice = Selecao) {
        QString erro;
        ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), campos(), 1, &erro, &indice)) << erro.toStdString();
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (int i = 0; i < n; ++i) {
            const QVariant sel = i % 17 == 5 ? QVariant() : QVariant(i % 3 == 0);
            const QString nome = (i % 2 ? QStringLiteral("Casa %1") : QStringLiteral("casa %1")).arg(i % 7);
            ASSERT_TRUE(t.Insere({QVariant(), sel, nome}, &erro)) << erro.toStdString();
        }
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    }

    // Opens the table and says whether its index files were sound (nothing had to be rebuilt).
    bool indiceEmDia(const TIndiceSecundarioParadox* esperado = &Selecao) {
        TTabelaParadox t;
        QString erro;
        EXPECT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro, esperado)) << erro.toStdString();
        EXPECT_TRUE(t.IndiceSecundario().has_value());
        return t.AvisoDoIndice().isEmpty();
    }
};

TEST_F(IndiceSecundarioTest, CreatedWithTheTableAndKeptByEveryChange) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), campos(), 1, &erro, &Selecao));
    ASSERT_TRUE(QFile::exists(xg()));
    ASSERT_TRUE(QFile::exists(yg()));
    EXPECT_EQ(static_cast<uint8_t>(conteudo(xg())[0x04]), 8);
    EXPECT_EQ(static_cast<uint8_t>(conteudo(yg())[0x04]), 7);
    EXPECT_TRUE(indiceEmDia());

    // Each step is written and the index checked against the records by a fresh opening.
    const std::vector<std::pair<const char*, std::function<void(TTabelaParadox&)>>> passos = {
        {"insere 700 (vários blocos)",
         [](TTabelaParadox& t) {
             for (int i = 0; i < 700; ++i) ASSERT_TRUE(t.Insere({QVariant(), i % 4 == 0, QString::number(i)}, nullptr));
         }},
        {"marca o primeiro",
         [](TTabelaParadox& t) {
             ASSERT_TRUE(t.Altera(0, {1, false, QString("x")}, nullptr));
         }},
        {"desmarca o último",
         [](TTabelaParadox& t) {
             ASSERT_TRUE(t.Altera(699, {700, true, QVariant()}, nullptr));
         }},
        {"esvazia a marca",
         [](TTabelaParadox& t) {
             ASSERT_TRUE(t.Altera(350, {351, QVariant(), QVariant()}, nullptr));
         }},
        {"apaga 200",
         [](TTabelaParadox& t) {
             for (int i = 0; i < 200; ++i) t.Apaga(i * 2);
         }},
        {"apaga todos",
         [](TTabelaParadox& t) {
             while (t.NumeroDeRegistros() > 0) t.Apaga(0);
         }},
    };
    for (const auto& [nome, passo] : passos) {
        SCOPED_TRACE(nome);
        {
            TTabelaParadox t;
            ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
            passo(t);
            ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
        }
        EXPECT_TRUE(indiceEmDia());
        // An opening that does not say which index to expect finds it in the files.
        EXPECT_TRUE(indiceEmDia(nullptr));
    }
}

TEST_F(IndiceSecundarioTest, RecordsSortedByTheFieldWithoutCaseThenByTheKey) {
    criaComRegistros(30, PorNome);
    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro, &PorNome));
    EXPECT_TRUE(t.AvisoDoIndice().isEmpty()) << t.AvisoDoIndice().toStdString();
    const std::vector<int> ordem = paradox_interno::OrdemDoIndice(
        [&] {
            std::vector<TRegistroParadox> r;
            for (int i = 0; i < t.NumeroDeRegistros(); ++i) r.push_back(t.Registro(i));
            return r;
        }(),
        2, true);
    // "casa 0" and "Casa 0" are one value to the index: their records keep the key order among themselves.
    for (size_t k = 1; k < ordem.size(); ++k) {
        const QString a = t.Registro(ordem[k - 1])[2].toString(), b = t.Registro(ordem[k])[2].toString();
        const int c = a.compare(b, Qt::CaseInsensitive);
        EXPECT_TRUE(c < 0 || (c == 0 && ordem[k - 1] < ordem[k])) << a.toStdString() << " / " << b.toStdString();
    }
    // The index files are those of the index asked for: expecting another one rebuilds them.
    TTabelaParadox u;
    ASSERT_TRUE(u.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro, &Selecao));
    EXPECT_TRUE(u.AvisoDoIndice().contains(QStringLiteral("não é o índice IX_Sel"))) << u.AvisoDoIndice().toStdString();
    EXPECT_EQ(u.IndiceSecundario()->Campo, QStringLiteral("SELECIONADO"));
    EXPECT_TRUE(indiceEmDia());
}

TEST_F(IndiceSecundarioTest, FilterOnTheIndexedFieldGivesTheSameRecordsAsAScan) {
    criaComRegistros(300);
    TTabelaParadox comIndice;
    QString erro;
    ASSERT_TRUE(comIndice.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro, &Selecao));
    const struct {
        const char* filtro;
        QStringList ordem;
    } casos[] = {
        {"SELECIONADO = TRUE", {}}, {"SELECIONADO = FALSE", {}}, {"SELECIONADO = TRUE", {"NOME"}},
        {"NOME = 'casa 3'", {}},    {"SELECIONADO <> TRUE", {}}, {"SELECIONADO = TRUE AND NOME = 'Casa 1'", {}},
    };
    auto visao = [&](const TTabelaParadox& t, const char* texto, const QStringList& ordem) {
        std::vector<int> pos;
        auto f = LeFiltro(QString::fromUtf8(texto), t.Campos(), &erro);
        EXPECT_TRUE(f) << erro.toStdString();
        EXPECT_TRUE(t.Visao(f.get(), ordem, pos, &erro));
        return pos;
    };
    // Changes after the opening, one at a time: the view must follow each, not the order it saw first.
    const std::vector<std::function<void()>> mudancas = {
        [] {},
        [&] {
            ASSERT_TRUE(comIndice.Altera(3, {4, true, QString("casa 3")}, &erro));
        },
        [&] {
            ASSERT_TRUE(comIndice.Altera(6, {7, false, QString("casa 3")}, &erro));
        },
        [&] { comIndice.Apaga(9); },
        [&] {
            ASSERT_TRUE(comIndice.Insere({QVariant(), true, QString("casa 3")}, &erro));
        },
    };
    for (size_t m = 0; m < mudancas.size(); ++m) {
        SCOPED_TRACE(m);
        mudancas[m]();
        // The same records in a table without the index: the plain scan.
        QTemporaryDir outra;
        const QString semIndice = outra.filePath("SEM.DB");
        ASSERT_TRUE(TTabelaParadox::Cria(semIndice, campos(), 1, &erro));
        TTabelaParadox s;
        ASSERT_TRUE(s.Abre(semIndice, TModoDeAbertura::Exclusivo, &erro));
        for (int i = 0; i < comIndice.NumeroDeRegistros(); ++i) ASSERT_TRUE(s.Insere(comIndice.Registro(i), &erro));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.filtro);
            const std::vector<int> a = visao(comIndice, c.filtro, c.ordem), b = visao(s, c.filtro, c.ordem);
            EXPECT_EQ(a, b);
            EXPECT_FALSE(a.empty());
        }
        // Built in code with a value of another type (1 for true): compared as a scan compares it.
        std::vector<int> a, b;
        auto umPorVerdadeiro = TFiltroParadox::Compara("SELECIONADO", TFiltroParadox::Operador::Igual, 1);
        ASSERT_TRUE(umPorVerdadeiro->Prepara(comIndice.Campos(), &erro));
        ASSERT_TRUE(comIndice.Visao(umPorVerdadeiro.get(), {}, a, &erro));
        ASSERT_TRUE(s.Visao(umPorVerdadeiro.get(), {}, b, &erro));
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, visao(s, "SELECIONADO = TRUE", {}));
    }
}

TEST_F(IndiceSecundarioTest, MissingOrDamagedIndexIsRebuiltAndNeverStopsTheOpening) {
    criaComRegistros(400);
    const QByteArray xg0 = conteudo(xg()), yg0 = conteudo(yg()), db0 = conteudo(arquivo());
    const QByteArray px0 = conteudo(pasta.filePath("DADOS.PX"));
    // The hint of the first index record (after the block header, the logical and the key) names block 0.
    QByteArray dicaTrocada = xg0;
    const int cabecalho = static_cast<uint8_t>(xg0[2]) | static_cast<uint8_t>(xg0[3]) << 8;
    dicaTrocada[cabecalho + 6 + 1 + 4 + 1] ^= 1;
    // An index written for other records (one record fewer).
    QByteArray xgVelho, ygVelho;
    {
        QString erro;
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        t.Apaga(0);
        ASSERT_TRUE(t.Grava(&erro));
        xgVelho = conteudo(xg());
        ygVelho = conteudo(yg());
        t.Fecha();
        grava(arquivo(), db0);
        grava(pasta.filePath("DADOS.PX"), px0);
    }
    const struct {
        const char* caso;
        QByteArray xg, yg;
        bool semXG, semYG;
        const char* aviso;
    } casos[] = {
        {"sem os dois", {}, {}, true, true, "não existia"},
        {"sem .XG0", {}, yg0, true, false, "falta o arquivo DADOS.XG0"},
        {"sem .YG0", xg0, {}, false, true, "falta o arquivo DADOS.YG0"},
        {".XG0 pela metade", xg0.left(xg0.size() / 2), yg0, false, false, "refeito"},
        {".XG0 só cabeçalho", xg0.left(0x800), yg0, false, false, "refeito"},
        {".XG0 vazio", QByteArray(), yg0, false, false, "refeito"},
        {".YG0 truncado", xg0, yg0.left(0x810), false, false, "refeito"},
        {"índice de outros registros", xgVelho, ygVelho, false, false, "refeito"},
        {".YG0 de outro .XG0", xg0, ygVelho, false, false, "refeito"},
        {"dica trocada", dicaTrocada, yg0, false, false, "dica de bloco errada"},
        {"lixo", QByteArray(5000, 'x'), QByteArray(3000, '\xff'), false, false, "refeito"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(xg());
        QFile::remove(yg());
        if (!c.semXG) grava(xg(), c.xg);
        if (!c.semYG) grava(yg(), c.yg);
        {
            TTabelaParadox t;
            QString erro;
            ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro, &Selecao)) << erro.toStdString();
            EXPECT_EQ(t.NumeroDeRegistros(), 400);
            EXPECT_TRUE(t.AvisoDoIndice().contains(QString::fromUtf8(c.aviso))) << t.AvisoDoIndice().toStdString();
            EXPECT_TRUE(t.AvisoDoIndice().contains(QStringLiteral("IX_Sel")));
        }
        // Rebuilt as the table's writing would have written it.
        EXPECT_EQ(conteudo(xg()), xg0);
        EXPECT_EQ(conteudo(yg()), yg0);
        EXPECT_TRUE(indiceEmDia());
    }
    // Without being told what to expect, a damaged index whose header still names its field is rebuilt from
    // it; one that tells nothing leaves the table without an index, and the table still opens.
    QByteArray registrosEstragados = xg0;
    for (qsizetype i = 0x800; i < registrosEstragados.size(); i += 7) registrosEstragados[i] = 0x55;
    grava(xg(), registrosEstragados);
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, nullptr));
        ASSERT_TRUE(t.IndiceSecundario().has_value());
        EXPECT_EQ(t.IndiceSecundario()->Nome, QStringLiteral("IX_Sel"));
        EXPECT_FALSE(t.AvisoDoIndice().isEmpty());
    }
    EXPECT_EQ(conteudo(xg()), xg0);
    grava(xg(), QByteArray("nada"));
    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    EXPECT_FALSE(t.IndiceSecundario().has_value());
}

TEST_F(IndiceSecundarioTest, TruncatedAndMutatedIndexFilesInABoundedLoop) {
    criaComRegistros(250);
    const QByteArray xg0 = conteudo(xg()), yg0 = conteudo(yg());
    auto tenta = [&](const char* onde) {
        TTabelaParadox t;
        QString erro;
        // The records are intact: whatever the index files hold, the table opens with all of them.
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro, &Selecao)) << onde;
        ASSERT_EQ(t.NumeroDeRegistros(), 250) << onde;
        t.Fecha();
        // And what the opening left is sound, or a pair that passes every check (a change in unused bytes).
        TTabelaParadox u;
        ASSERT_TRUE(u.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro, &Selecao)) << onde;
        EXPECT_TRUE(u.AvisoDoIndice().isEmpty()) << onde << ": " << u.AvisoDoIndice().toStdString();
    };
    for (qsizetype n = 0; n < xg0.size(); n += 37) {
        grava(xg(), xg0.left(n));
        grava(yg(), yg0);
        tenta("XG0 truncado");
    }
    for (qsizetype n = 0; n < yg0.size(); n += 13) {
        grava(xg(), xg0);
        grava(yg(), yg0.left(n));
        tenta("YG0 truncado");
    }
    QRandomGenerator g(2718);
    for (int volta = 0; volta < 300; ++volta) {
        QByteArray x = xg0, y = yg0;
        QByteArray& alvo = volta % 2 ? x : y;
        const int mudancas = 1 + static_cast<int>(g.bounded(6));
        for (int k = 0; k < mudancas; ++k) {
            const qsizetype pos =
                g.bounded(2) ? g.bounded(std::min<qsizetype>(alvo.size(), 0x900)) : g.bounded(alvo.size());
            alvo[pos] = static_cast<char>(g.bounded(256));
        }
        grava(xg(), x);
        grava(yg(), y);
        tenta("mutação");
    }
}

TEST_F(IndiceSecundarioTest, AWideFieldGivesAnIndexOfSeveralLevels) {
    // 261-byte index records: 7 to a block, so 400 records take 58 blocks and ".YG0" needs three levels.
    const TIndiceSecundarioParadox largo{"IX_Largo", "NOME", true};
    QString erro;
    ASSERT_TRUE(
        TTabelaParadox::Cria(arquivo(), {{"N", T::AutoIncremento, 0}, {"NOME", T::Alfa, 255}}, 1, &erro, &largo));
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (int i = 0; i < 400; ++i)
            ASSERT_TRUE(t.Insere({QVariant(), QString::number((i * 37) % 400).rightJustified(250, 'z')}, &erro));
        ASSERT_TRUE(t.Grava(&erro));
    }
    const QByteArray y0 = conteudo(yg());
    EXPECT_EQ(static_cast<uint8_t>(y0[0x20]), 3) << "níveis";
    EXPECT_TRUE(indiceEmDia(&largo));
    // The root's second entry points at a block of the level below: any other block there breaks the walk.
    const int cabecalho = static_cast<uint8_t>(y0[2]) | static_cast<uint8_t>(y0[3]) << 8;
    const int raiz = static_cast<uint8_t>(y0[0x1E]) | static_cast<uint8_t>(y0[0x1F]) << 8;
    QByteArray y = y0;
    y[cabecalho + (raiz - 1) * 2048 + 6 + 265 + 259 + 1] ^= 3;
    grava(yg(), y);
    EXPECT_FALSE(indiceEmDia(&largo));
    EXPECT_EQ(conteudo(yg()), y0);
}

TEST_F(IndiceSecundarioTest, InvalidDefinitionsAreRefused) {
    QString erro;
    const struct {
        TIndiceSecundarioParadox def;
        int chave;
        const char* motivo;
    } casos[] = {
        {{"IX_Sel", "NAOHA", true}, 1, "não existe"},
        {{"IX_Sel", "REG_NUM", true}, 1, "não pode ser indexado"},
        {{"", "SELECIONADO", true}, 1, "nome de índice"},
        {{"IX_Sel", "SELECIONADO", true}, 0, "sem chave primária"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.motivo);
        EXPECT_FALSE(TTabelaParadox::Cria(arquivo(), campos(), c.chave, &erro, &c.def));
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.motivo))) << erro.toStdString();
    }
    const TIndiceSecundarioParadox memo{"IX_M", "M", true};
    EXPECT_FALSE(TTabelaParadox::Cria(arquivo(), {{"N", T::AutoIncremento, 0}, {"M", T::Memo, 20}}, 1, &erro, &memo));
    EXPECT_TRUE(erro.contains(QStringLiteral("não pode ser indexado"))) << erro.toStdString();
}

} // namespace
