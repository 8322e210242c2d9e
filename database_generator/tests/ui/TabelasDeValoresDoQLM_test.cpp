// The value tables the generator reads and writes are the user's own copy, the one the statistics program and the
// processor use: nothing is made in the program folder (an installation for every user may be read-only to its
// users, and a store made there kept the removal from deleting the folder).
#include "base/ui/ServicosJanelas.h"
#include "database_generator/tests/ui/PastasDoQLM.h"
#include "database_generator/ui/InicioDoQLM.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_model/ui/ZqTela.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TabelasDeValoresDoQLM, OGeradorUsaACopiaDoUsuario) {
    const QString nome = QStringLiteral("Tabela_Variaveis.QvT");
    PastasDoQLM pastas;
    {
        TContextoDoQLM contexto;
        TInicioDoQLM inicio;
        TGravadorJanelas g;
        TFormQLM& j = inicio.CriaJanela(contexto, {});
        EXPECT_EQ(j.TabelasDeOpcoes().ArquivoDasTabelas, ArquivoDeConfiguracaoDoUsuario(nome));
        EXPECT_TRUE(j.TabelasDeOpcoes().ArquivoDasTabelas.startsWith(pastas.usuario.path()));
        ASSERT_TRUE(j.TabelasDeOpcoes().AdicionaTabela(QStringLiteral("Conservação"), {{"Bom", 1}, {"Ruim", 2}}, 1));
        j.Tela().Modificado = false;
    }
    TControleTabelas daEstatistica(ArquivoDeConfiguracaoDoUsuario(nome));
    EXPECT_TRUE(daEstatistica.ExisteTabela(QStringLiteral("Conservação"), 1));
    EXPECT_FALSE(QFileInfo::exists(pastas.programa.filePath(nome)));
}
