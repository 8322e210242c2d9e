// The example databases of the installation medium as built: each one has its entries in the component table,
// its members in the medium, a structure file whose name line the registry of databases reads and whose record
// sheet is laid out as the generator lays one out, and a table that the suite's table reader opens with every
// column its structure names and a sample of plausible records.
#include "maintenance/core/Instalacao.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "platform/tabelas/TabelaParadox.h"
#include "platform/texto/Windows1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The record sheet of a structure laid out as the generator lays out a sheet: one stack at the ruler's left
// position and width, from the top of the surface with the spacing the generator reads from the first two
// panels, each panel with its title at the top left, the underline under it and the frame after it up to the
// right margin. A field added in the generator then looks like the others, and nothing moves.
void ConfereLeiauteDoGerador(const QString& texto) {
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    const auto numeros = [](const QString& linha) {
        QList<int> r;
        for (const QString& p : linha.split(u' ', Qt::SkipEmptyParts).mid(1)) r << p.toInt();
        return r;
    };
    const QString* regua = nullptr;
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("REGUA "))) regua = &l;
    ASSERT_TRUE(regua);
    const QList<int> r = numeros(*regua);
    ASSERT_GE(r.size(), 2);
    const int esquerda = r[0], largura = r[1], espacamento = 2, topoDaPilha = 10;
    int topo = topoDaPilha, paineis = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].startsWith(QStringLiteral("CAMPO  "))) continue;
        SCOPED_TRACE(linhas[i].toStdString() + " #" + std::to_string(paineis));
        // The block's own lines by keyword: the panel's bounds, its margins, and the bounds that follow the title,
        // underline and frame lines.
        QMap<QString, QList<int>> v;
        QString dono = QStringLiteral("PAINEL");
        for (int j = i + 1; j < linhas.size() && !linhas[j].startsWith(QStringLiteral("FIM_CAMPO")); ++j) {
            const QString chave = linhas[j].trimmed().section(u' ', 0, 0);
            if (chave == QStringLiteral("TITULO") || chave == QStringLiteral("SUBLINHADO") ||
                chave == QStringLiteral("MOLDURA") || chave == QStringLiteral("ENT.DADOS"))
                dono = chave;
            else if (chave == QStringLiteral("DIMENSÕES:") && !v.contains(dono))
                v[dono] = numeros(linhas[j].trimmed());
            else if (chave.startsWith(QStringLiteral("MRG_")))
                v[chave] = numeros(linhas[j].trimmed());
        }
        const QList<int> painel = v.value(QStringLiteral("PAINEL")), titulo = v.value(QStringLiteral("TITULO")),
                         sub = v.value(QStringLiteral("SUBLINHADO")), moldura = v.value(QStringLiteral("MOLDURA"));
        ASSERT_EQ(painel.size(), 4);
        ASSERT_EQ(titulo.size(), 4);
        ASSERT_EQ(sub.size(), 4);
        ASSERT_EQ(moldura.size(), 4);
        const int topoBase = v.value(QStringLiteral("MRG_TOPOBASE")).value(0);
        const int interna = v.value(QStringLiteral("MRG_INTERNA")).value(0);
        const int margemEsquerda = v.value(QStringLiteral("MRG_ESQUERDA")).value(0);
        const int direita = v.value(QStringLiteral("MRG_DIREITA")).value(0);
        EXPECT_EQ(painel[0], esquerda);
        EXPECT_EQ(painel[1], topo);
        EXPECT_EQ(painel[2], largura);
        EXPECT_EQ(titulo[0], margemEsquerda + 2);
        EXPECT_EQ(titulo[1], topoBase + interna + 2);
        EXPECT_EQ(sub[0], titulo[0]);
        EXPECT_GT(sub[2], titulo[2]);
        EXPECT_EQ(moldura[0], sub[0] + sub[2]);
        EXPECT_EQ(moldura[1], topoBase + 1);
        EXPECT_EQ(moldura[0] + moldura[2], largura - direita - 4);
        topo = painel[1] + painel[3] + espacamento;
        ++paineis;
    }
    EXPECT_GE(paineis, 4);
}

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
        ConfereLeiauteDoGerador(texto);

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
