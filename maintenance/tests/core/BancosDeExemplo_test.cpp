// The example databases of the installation medium as built: each one has its entries in the component table,
// its members in the medium, a structure file whose name line the registry of databases reads, and a table that
// the suite's table reader opens with every column its structure names and a sample of plausible records.
#include "maintenance/core/Instalacao.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "platform/tabelas/TabelaParadox.h"
#include "platform/texto/Windows1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString Midia() { return QFileInfo(QString::fromUtf8(ORVAN_INSTALADOR)).path() + u'/'; }

TEST(BancosDeExemplo, NaTabelaNaMidiaELegiveis) {
    struct Caso {
        const char* nome;
        int primeiraEntrada;
        QStringList titulos; // fields that kind of property is compared by
    };
    const Caso casos[] = {
        {"Imóveis", 65, {"Endereço", "Bairro", "Área (m²)", "Valor (R$)"}},
        {"Escritórios", 72, {"Área útil (m²)", "Andar", "Vagas", "Valor (R$)"}},
        {"Lojas", 79, {"Área (m²)", "Testada (m)", "Esquina", "Valor (R$)"}},
        {"Casas", 86, {"Terreno (m²)", "Construção (m²)", "Padrão", "Valor (R$)"}},
        {"Apartamentos", 93, {"Área privativa (m²)", "Dormitórios", "Vagas", "Valor (R$)"}},
        {"Armazém", 100, {"Terreno (m²)", "Construção (m²)", "Pé-direito (m)", "Valor (R$)"}},
        {"Terrenos", 107, {"Área (m²)", "Testada (m)", "Topografia", "Valor (R$)"}},
    };
    TTabelaDeComponentes tabela;
    MontaTabelaDeComponentes(tabela);
    EXPECT_EQ(BancosDeExemplo.size(), std::size(casos));
    for (const Caso& c : casos) {
        const QString nome = QString::fromUtf8(c.nome);
        SCOPED_TRACE(c.nome);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        // Seven entries in a row: the table, its memos (none), index, structure, secondary index and view
        // settings (none shipped).
        const char* const extensoes[] = {".db", ".mb", ".PX", ".Tab", ".XG0", ".YG0", ".ini"};
        for (int i = 0; i < 7; ++i) {
            const TComponente* e = tabela.Entrada(c.primeiraEntrada + i);
            const bool enviado = i != 1 && i != 6;
            ASSERT_EQ(e != nullptr, enviado) << extensoes[i];
            if (!e) continue;
            EXPECT_EQ(e->NomeDoArquivo, nome + QLatin1String(extensoes[i]));
            EXPECT_EQ(e->TipoDePasta, PastaBancosDeDados);
            EXPECT_EQ(e->CodigoDoComponente, ComponenteBancosExemplo);
            EXPECT_TRUE(e->MantemExistente);
            QFile membro(Midia() + e->NomeDoRecurso);
            ASSERT_TRUE(membro.open(QIODevice::ReadOnly)) << membro.fileName().toStdString();
            QByteArray bytes;
            ASSERT_TRUE(DescompactaGZip(membro.readAll(), bytes));
            QFile f(tmp.filePath(e->NomeDoArquivo));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }

        // The structure: the name line the registry of databases reads, and the columns of the table.
        QFile estrutura(tmp.filePath(nome + QStringLiteral(".Tab")));
        ASSERT_TRUE(estrutura.open(QIODevice::ReadOnly));
        const QString texto = DeWindows1252(estrutura.readAll());
        EXPECT_TRUE(texto.startsWith(QStringLiteral("BANCO_DE_DADOS «") + nome + QStringLiteral("»\r\n")));
        EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
        QStringList colunas;
        for (const auto& m : QRegularExpression(QStringLiteral("NOME_no_DBF  (\\S+)")).globalMatch(texto))
            colunas << m.captured(1);
        for (const QString& t : c.titulos)
            EXPECT_TRUE(texto.contains(QStringLiteral("TITULO  «") + t + u'»')) << t.toStdString();

        TTabelaParadox t;
        QString erro;
        ASSERT_TRUE(t.Abre(tmp.filePath(nome + QStringLiteral(".db")), TModoDeAbertura::Compartilhado, &erro))
            << erro.toStdString();
        EXPECT_TRUE(t.AvisoDoIndice().isEmpty()) << t.AvisoDoIndice().toStdString();
        EXPECT_GE(t.NumeroDeRegistros(), 10);
        EXPECT_LE(t.NumeroDeRegistros(), 30);
        ASSERT_GE(colunas.size(), 4);
        for (const QString& coluna : colunas) EXPECT_GE(t.IndiceDoCampo(coluna), 0) << coluna.toStdString();
        // Every record has its address and a positive value (the last column); numbers are numbers.
        const int endereco = t.IndiceDoCampo(colunas.first());
        const int valor = t.IndiceDoCampo(colunas.last());
        for (int r = 0; r < t.NumeroDeRegistros(); ++r) {
            const TRegistroParadox& reg = t.Registro(r);
            EXPECT_FALSE(reg[size_t(endereco)].toString().trimmed().isEmpty()) << r;
            EXPECT_GT(reg[size_t(valor)].toDouble(), 10000.0) << r;
        }
    }
}

} // namespace
