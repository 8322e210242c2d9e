// Our text files as a user may bring them back from another system or editor: CR LF, LF and CR alone each end a
// line, for every reader of them. The generator's tests link the readers of the structure file, the value tables,
// the list of indexers and the installation's manifest, so they are all walked here with the same line ends.
#include "base/core/ManifestoDaInstalacao.h"
#include "database_generator/core/ZqNomesMarcados.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "platform/texto/Windows1252.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

TEST(FinsDeLinha, ArquivosDeTextoLidosComQualquerFimDeLinha) {
    const struct {
        const char* nome;
        const char* fim;
    } fins[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    const QString aspas = QStringLiteral("«%1»");
    const struct {
        const char* arquivo;
        QStringList linhas;
        QByteArray (*codifica)(const QString&);
        // What the reader finds in the file, one text a thing found.
        std::function<QStringList(const QString& Arquivo)> le;
        QStringList esperado;
    } leitores[] = {
        {"Casas.TAB",
         {"BANCO_DE_DADOS " + aspas.arg("Casas"), "COMENTARIO_DBF", ">>  " + aspas.arg("Bairros da zona sul"),
          ">>  " + aspas.arg("Ofertas de 2024"), "FIM_COMENTARIO_DBF"},
         ParaWindows1252,
         [](const QString& a) {
             TCabecalho c;
             return c.LeCabecalho(a) ? c.Comentarios : QStringList{"<não lido>"};
         },
         {"Bairros da zona sul", "Ofertas de 2024"}},
        {"Tabela_Variaveis.QvT",
         {"±Padrão²Q", "Alto²3", "Baixo²1", "", "±Garagem²D", "Tem", "Não tem", ""},
         ParaWindows1252,
         [](const QString& a) {
             TControleTabelas t(a);
             QStringList r;
             t.ListaTabelas(r, QLatin1Char('Q'));
             t.ListaTabelas(r, QLatin1Char('D'));
             for (const tItemTabelado& i : t.LeTabelaQualitativa(QStringLiteral("Padrão"))) r << i.Texto;
             for (const tItemTabelado& i : t.LeTabelaDicotomica(QStringLiteral("Garagem"))) r << i.Texto;
             return r;
         },
         {"Padrão", "Garagem", "Alto", "Baixo", "Tem", "Não tem"}},
        {"Indexadores.txt",
         {"*±IGP-M² mensal", "*±INCC²", "*±Índice do condomínio²"},
         ParaWindows1252,
         [](const QString& a) {
             QStringList r;
             LeNomesMarcados(a, r);
             return r;
         },
         {"IGP-M", "INCC", "Índice do condomínio"}},
        {"Programas/Manifesto.txt",
         {"versao=1.2.0.7", "pasta\t-\tPlanilhas", "modelo\t" + QString(64, 'c') + "\tProgramas/Cabeçalho.ztx"},
         [](const QString& t) { return t.toUtf8(); },
         [](const QString& a) {
             ManifestoDaInstalacao m;
             QString erro;
             if (!LeManifesto(QDir::cleanPath(QFileInfo(a).absolutePath() + QStringLiteral("/..")), m, erro))
                 return QStringList{erro};
             QStringList r{m.versao};
             for (const ItemDoManifesto& i : m.itens) r << i.caminho;
             return r;
         },
         {"1.2.0.7", "Planilhas", "Programas/Cabeçalho.ztx"}},
    };
    for (const auto& f : fins) {
        for (const auto& l : leitores) {
            SCOPED_TRACE(std::string(l.arquivo) + ", " + f.nome);
            QTemporaryDir dir;
            const QString arquivo = dir.filePath(QString::fromLatin1(l.arquivo));
            QDir().mkpath(QFileInfo(arquivo).absolutePath());
            {
                QFile a(arquivo);
                ASSERT_TRUE(a.open(QIODevice::WriteOnly));
                a.write(l.codifica(l.linhas.join(QString::fromLatin1(f.fim)) + QString::fromLatin1(f.fim)));
            }
            EXPECT_EQ(l.le(arquivo), l.esperado);
        }
    }
}
