// "Clonar banco de dados" on the database the processor has open: the window's own hold on the table keeps its
// files from a second opening, so what the clone checks and copies is read from the table as the window holds it.
// The clone's table is read back as another program would open it: records, memos and indexes.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/ZQClonarBancoAtual.h"
#include "database_processor/core/ComandosDoKRQ.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace krqteste;

namespace {

// The records of "Ficha": an address and a memo of two lines each.
void gravaRegistrosComMemos(Pasta& pasta) {
    TTabelaParadox tab;
    QString erro;
    ASSERT_TRUE(tab.Abre(pasta.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
    const size_t texto = size_t(tab.IndiceDoCampo("ALFA0000")), memo = size_t(tab.IndiceDoCampo("MEMO0005"));
    for (int i = 0; i < 4; ++i) {
        TRegistroParadox r(tab.Campos().size());
        r[1] = true;
        r[texto] = QStringLiteral("Rua %1").arg(i);
        r[memo] = QStringLiteral("memo %1\r\nsegunda linha do %1").arg(i);
        ASSERT_TRUE(tab.Insere(r, &erro)) << erro.toStdString();
    }
    ASSERT_TRUE(tab.Grava(&erro)) << erro.toStdString();
}

struct CasoDeClone {
    const char* nome;
    bool soVisiveis;            // "parte dos dados" with only the records the grid shows
    std::vector<int> registros; // the source records the clone holds, in order
};

} // namespace

TEST(ClonagemNaJanela, ClonaOBancoAberto) {
    for (const CasoDeClone& c :
         {CasoDeClone{"todos os dados", false, {0, 1, 2, 3}}, CasoDeClone{"registros visíveis", true, {0, 2, 3}}}) {
        SCOPED_TRACE(c.nome);
        InstalacaoDoKRQ inst(0);
        gravaRegistrosComMemos(inst.pasta);
        TContextoDoKRQ contexto;
        TGravadorJanelas g({mrYes}, mrOk); // "Sim, fazer clonagem", then the result's message
        bool mostrado = false;
        g.Roteiros << RoteiroDe<TFClonaBancoAtual>([&](TFClonaBancoAtual& f) {
            mostrado = true;
            EXPECT_EQ(f.Controles().EditNovoNome->text(), QStringLiteral("Ficha1"));
            if (c.soVisiveis) {
                QTest::mouseClick(f.Controles().RbParteDosDados, Qt::LeftButton);
                QTest::mouseClick(f.Controles().CkRegistrosVisiveis, Qt::LeftButton);
                EXPECT_EQ(f.Modo(), mcParteDosDados + mcRegistrosVisiveis);
            } else {
                QTest::mouseClick(f.Controles().RbTodosOsDados, Qt::LeftButton);
                EXPECT_EQ(f.Modo(), mcTodosOsDados);
            }
            QTest::mouseClick(f.Controles().BtnCriaClone, Qt::LeftButton);
        });
        {
            TFormKRQ j(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
            j.FormActivate();
            ASSERT_TRUE(j.TabelaAberta());
            // The second record hidden, as the user hides it.
            ASSERT_TRUE(LocalizaNumero(j.Dados(), 2));
            Executa(j, tComandoKRQ::ActOcultaRegistro);
            ASSERT_EQ(j.Dados().NumeroDeRegistros(), 3);
            Executa(j, tComandoKRQ::ActClonarBancodeDados);
            ASSERT_TRUE(mostrado) << g.Textos().join('|').toStdString();
            ASSERT_FALSE(g.Mensagens.isEmpty());
            EXPECT_TRUE(g.Mensagens.last().TextoSimples.contains(QStringLiteral("clonado com sucesso")))
                << g.Textos().join('|').toStdString();
            // The source stays open in the window, as it was.
            EXPECT_TRUE(j.TabelaAberta());
            EXPECT_EQ(j.TabelaDados().NumeroDeRegistros(), 4);
        }

        // The registry is the user's copy, taken from the installation's when the window opened.
        TIniFile registro(ArquivoDeConfiguracaoDoUsuario("BDADOS.INI"));
        EXPECT_EQ(registro.ReadString("Ficha1", "ARQUIVO_DE_DADOS", QString()), QStringLiteral("Ficha1.db"));
        TTabelaParadox clone;
        QString erro;
        ASSERT_TRUE(clone.Abre(inst.pasta.dados + "Ficha1.db", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao))
            << erro.toStdString();
        EXPECT_TRUE(clone.AvisoDoIndice().isEmpty()) << clone.AvisoDoIndice().toStdString();
        EXPECT_TRUE(ConfereIndicePrimario(LocalizaArquivo(inst.pasta.dados + "Ficha1.PX"), clone, &erro))
            << erro.toStdString();
        ASSERT_EQ(clone.NumeroDeRegistros(), int(c.registros.size()));
        const size_t texto = size_t(clone.IndiceDoCampo("ALFA0000")), memo = size_t(clone.IndiceDoCampo("MEMO0005"));
        const size_t marca = size_t(clone.IndiceDoCampo(ColunaSelecionado));
        for (size_t k = 0; k < c.registros.size(); ++k) {
            const int i = c.registros[k];
            EXPECT_EQ(clone.Registro(int(k))[texto].toString(), QStringLiteral("Rua %1").arg(i));
            EXPECT_EQ(clone.Registro(int(k))[memo].toString(), QStringLiteral("memo %1\r\nsegunda linha do %1").arg(i));
            EXPECT_TRUE(clone.Registro(int(k))[marca].toBool());
        }
        clone.Fecha();
        // The clone opens in the window as any registered database.
        TFormKRQ j(contexto, QStringList{QStringLiteral("Ficha1"), MarcaDeReinicioProcessador});
        j.FormActivate();
        ASSERT_TRUE(j.TabelaAberta());
        EXPECT_EQ(j.NomeDoBancoAberto(), QStringLiteral("Ficha1"));
        EXPECT_EQ(j.Dados().NumeroDeRegistros(), int(c.registros.size()));
    }
}
