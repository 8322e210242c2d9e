#include "statistics_app/core/ArquivoDoProjeto.h"

#include "statistics_app/core/GravacaoComBackup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A disk with report page counts of its own and a writer that fails a set number of times, as a full disk does.
class TDiscoDeTeste : public IArquivoDoProjeto {
public:
    int Abre(const QString&) override { return 1; }
    void Grava() override {}
    bool Escreve(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo, QString& Motivo) override {
        ++Escritas;
        LaudosEscritos = int(Laudos.size());
        AtivoEscrito = LaudoAtivo;
        if (Falhas > 0) {
            --Falhas;
            Motivo = QStringLiteral("disco cheio");
            return false;
        }
        QFile f(Nome);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write("novo");
        return true;
    }
    int Paginas(int Aba) override { return PaginasPorAba.value(Aba - 1, 1); }

    QList<int> PaginasPorAba;
    int Falhas = 0;
    int Escritas = 0;
    int LaudosEscritos = -1;
    int AtivoEscrito = -1;
};

QByteArray conteudo(const QString& Nome) {
    QFile f(Nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

struct tCaso {
    const char* nome;
    QList<int> paginas; // one entry per report tab
    tLaudosNaGravacao resposta;
    int falhas;
    bool tentarDeNovo;
    // expected
    tResultadoDaGravacao resultado;
    bool perguntou;
    int nPergunta, kPergunta;
    int escritas, laudosEscritos;
    QByteArray arquivoDepois;
};

TEST(ArquivoDoProjeto, GravacaoPelaPerguntaDosLaudosEPelasFalhas) {
    using R = tResultadoDaGravacao;
    using L = tLaudosNaGravacao;
    const tCaso casos[] = {
        {"poucos laudos pequenos: sem pergunta",
         {10, 20},
         L::Cancelar,
         0,
         false,
         R::Gravado,
         false,
         0,
         0,
         1,
         2,
         "novo"},
        {"laudo grande, só a planilha", {150}, L::SoAPlanilha, 0, false, R::Gravado, true, 1, 1, 1, 0, "novo"},
        {"laudo grande, com os laudos", {1, 101}, L::Todos, 0, false, R::Gravado, true, 2, 1, 1, 2, "novo"},
        {"muitos laudos, cancelada", {1, 1, 1, 1}, L::Cancelar, 0, false, R::Cancelado, true, 4, 0, 0, -1, "antigo"},
        {"exatamente 100 páginas não é grande", {100}, L::Cancelar, 0, false, R::Gravado, false, 0, 0, 1, 1, "novo"},
        {"falha e nova tentativa", {}, L::Cancelar, 1, true, R::Gravado, false, 0, 0, 2, 0, "novo"},
        {"falha sem nova tentativa", {}, L::Cancelar, 1, false, R::Falhou, false, 0, 0, 1, 0, "antigo"},
    };
    for (const tCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString nome = dir.filePath(QStringLiteral("Avaliação.Qv3"));
        {
            QFile f(nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("antigo");
        }
        TDiscoDeTeste disco;
        disco.PaginasPorAba = c.paginas;
        disco.Falhas = c.falhas;
        tPedidoDeGravacao p;
        p.Nome = nome;
        for (int i = 0; i < c.paginas.size(); ++i) p.Laudos.append({QStringLiteral("Laudo %1").arg(i + 1), nullptr});
        p.LaudoAtivo = int(c.paginas.size());
        p.Temporario = dir.filePath(QStringLiteral("QVP123.tmp"));
        p.FazerBackup = false;
        bool perguntou = false;
        int n = 0, k = 0;
        p.PerguntaLaudos = [&](const QString& Texto, int N, int K) {
            perguntou = true;
            n = N, k = K;
            EXPECT_EQ(Texto, TextoDosLaudosGrandes(N, K));
            return c.resposta;
        };
        QStringList tentativas;
        p.TentarNovamente = [&](const QString& Texto) {
            tentativas << Texto;
            return c.tentarDeNovo;
        };

        TArquivoDoProjeto projeto;
        EXPECT_EQ(projeto.Grava(disco, p), c.resultado);
        EXPECT_EQ(projeto.GravacaoCancelada(), c.resultado == R::Cancelado);
        EXPECT_EQ(perguntou, c.perguntou);
        EXPECT_EQ(n, c.nPergunta);
        EXPECT_EQ(k, c.kPergunta);
        EXPECT_EQ(disco.Escritas, c.escritas);
        EXPECT_EQ(disco.LaudosEscritos, c.laudosEscritos);
        if (c.escritas > 0) {
            EXPECT_EQ(disco.AtivoEscrito, p.LaudoAtivo);
        }
        EXPECT_EQ(conteudo(nome), c.arquivoDepois);
        // Each failed write asks once, naming the file and the system's reason.
        ASSERT_EQ(tentativas.size(), c.falhas);
        for (const QString& t : tentativas) {
            EXPECT_TRUE(t.contains(QStringLiteral("disco cheio"))) << t.toStdString();
            EXPECT_EQ(t, TextoDaFalhaAoEscrever(nome, QStringLiteral("disco cheio")));
        }
    }
}

// A save cancelled at the question and then a save that went through: the second no longer counts as cancelled,
// so its caller does not take a failure for the user's choice.
TEST(ArquivoDoProjeto, CancelamentoValeSoParaAGravacaoEmQueFoiEscolhido) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TDiscoDeTeste disco;
    disco.PaginasPorAba = {500};
    tPedidoDeGravacao p;
    p.Nome = dir.filePath(QStringLiteral("a.Qv3"));
    p.Laudos.append({QStringLiteral("Laudo 1"), nullptr});
    p.Temporario = dir.filePath(QStringLiteral("t.tmp"));
    tLaudosNaGravacao resposta = tLaudosNaGravacao::Cancelar;
    p.PerguntaLaudos = [&](const QString&, int, int) { return resposta; };
    p.TentarNovamente = [](const QString&) { return false; };
    TArquivoDoProjeto projeto;
    EXPECT_EQ(projeto.Grava(disco, p), tResultadoDaGravacao::Cancelado);
    EXPECT_TRUE(projeto.GravacaoCancelada());
    disco.Falhas = 1;
    resposta = tLaudosNaGravacao::Todos;
    EXPECT_EQ(projeto.Grava(disco, p), tResultadoDaGravacao::Falhou);
    EXPECT_FALSE(projeto.GravacaoCancelada());
}

} // namespace
