// The value tables the processor reads and writes are the user's own copy, the one the statistics program uses:
// nothing is made or changed in the program folder (an installation for every user may be read-only to its users,
// and a store made there kept the removal from deleting the folder).
#include "../core/BancoDeTeste.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace krqteste;

namespace {

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(TabelasDeValoresDoUsuario, OProcessadorUsaACopiaDoUsuario) {
    const QString nome = QStringLiteral("Tabela_Variaveis.QvT");
    for (const bool instalada : {false, true}) {
        SCOPED_TRACE(instalada ? "a instalação traz as tabelas" : "a instalação não traz tabelas");
        InstalacaoDoKRQ inst(1);
        const QString naPasta = inst.pasta.programa + nome;
        if (!instalada) {
            ASSERT_TRUE(QFile::remove(naPasta));
        }
        const QByteArray antes = conteudo(naPasta);
        TGravadorJanelas g;
        {
            TContextoDoKRQ contexto;
            TFormKRQ j(contexto, {});
            EXPECT_EQ(j.Tabelas().ArquivoDasTabelas, ArquivoDeConfiguracaoDoUsuario(nome));
            EXPECT_TRUE(j.Tabelas().ArquivoDasTabelas.startsWith(inst.usuario.path()));
            // The installed tables are the user's first copy.
            EXPECT_EQ(j.Tabelas().ExisteTabela(QStringLiteral("Padrão"), 1), instalada);
            ASSERT_TRUE(j.Tabelas().AdicionaTabela(QStringLiteral("Conservação"), {{"Bom", 1}, {"Ruim", 2}}, 1));
        }
        // What the processor stored, the statistics program's store finds.
        TControleTabelas daEstatistica(ArquivoDeConfiguracaoDoUsuario(nome));
        EXPECT_TRUE(daEstatistica.ExisteTabela(QStringLiteral("Conservação"), 1));
        EXPECT_EQ(QFileInfo::exists(naPasta), instalada);
        EXPECT_EQ(conteudo(naPasta), antes);
    }
}
