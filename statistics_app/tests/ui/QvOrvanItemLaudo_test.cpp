/*
 * Drives the real statistics window to check how the dialog for a report item is reached and what
 * it leaves behind. The fixture gives each test a temporary folder, two text items and a shown
 * window; laudo() then builds a report whose blocks are bookmarked by item code. Commands run with
 * scripts queued beforehand, which stand in for the user inside the dialog and copy out what it
 * shows. A derived fixture writes a settings file before the base setup, because the stored look
 * has to exist when the program units start.
 */
#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "report/tests/ui/PorDentroDoDialogoDoItem.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/tests/ui/ItensDeTeste.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAction>
#include <QFile>
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ItemDoLaudoNaJanela : public ::testing::Test {
protected:
    // Both folders are set before InicializaUnidadeBase, so settings are read and written in the
    // temporary folder. The items are registered before the window is built, and the window comes
    // last.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        for (int tipo : {1, 2}) {
            itens.push_back(NovoItem<tItemTexto>(contexto.Itens, QStringLiteral("Item %1").arg(tipo), tipo,
                                                 CategoriaTexto, ModosID));
            // The context keeps a bare pointer while the vector itens owns the object, so the
            // pointer has to leave the context before the vector is cleared.
            contexto.Itens.TodosOsItens.push_back(itens.back().get());
        }
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        janela->DefinePrimeiraAtivacao(false);
        janela->MostraPlanilha(true);
        janela->show();
    }
    void TearDown() override {
        // Pending events are handled while the window still exists. Then the order is window,
        // registered item pointers, items, so nothing is destroyed while something else still
        // points to it.
        QApplication::processEvents();
        janela.reset();
        RetiraItensDeTeste(contexto.Itens, itens);
        itens.clear();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // A report shown on its tab, one block per code inside the item's bookmark.
    TFormLaudo* laudo(const QStringList& Codigos) {
        TFormLaudo* l = janela->AbasDaJanela().CriaLaudo(QStringLiteral("Laudo 1"));
        QTextCursor c(l->Documento().corpo());
        for (const QString& codigo : Codigos) {
            // The start is noted before the text goes in and the end is read after the new block,
            // so the bookmark covers the title line and its paragraph break. The next code starts
            // where this one ends.
            const int inicio = c.position();
            c.insertText(QStringLiteral("Título de ") + codigo);
            c.insertBlock();
            l->Documento().insereMarcador(codigo, inicio, c.position());
        }
        l->DefineGerado(1);
        janela->Controles().TabSetOrvan->setCurrentIndex(janela->Abas().AbaDoLaudo(l));
        return l;
    }
    // Runs Comando with a script that records which item the dialog opened for, and cancels.
    tItemLaudo* abertoPor(const std::function<void()>& Comando) {
        TGravadorJanelas gravador;
        tItemLaudo* aberto = nullptr;
        gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
            aberto = d.Original();
            d.Controles().BtnCancelar->click();
        });
        Comando();
        return aberto;
    }
    QTemporaryDir dir;
    std::vector<std::unique_ptr<tItemTexto>> itens;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TFOrvan> janela;
};

TEST_F(ItemDoLaudoNaJanela, ComandoEDuploCliqueConfiguramOItemSelecionado) {
    TFormLaudo* l = laudo({QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    tItemLaudo* resumo = JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(2);
    ASSERT_NE(resumo, nullptr);
    // Row 1 is the second code, LTRT~, which belongs to the item of kind 2. ActionListUpdate then
    // refreshes the command for the new row before its enabled state is read.
    janela->Controles().GridItensLaudo->setCurrentCell(1, 0);
    janela->ActionListUpdate();
    QAction* comando = janela->Acao(tComandoOrvan::ActionConfiguraItemRelatorio);
    ASSERT_TRUE(comando->isEnabled());
    EXPECT_EQ(abertoPor([&] { comando->trigger(); }), resumo);
    EXPECT_EQ(janela->Controles().GridItensLaudo->currentRow(), 1) << "the list keeps its row";

    // The list's double click on a row, and the report's double click on the item under the cursor.
    EXPECT_EQ(abertoPor([&] {
                  janela->Controles().GridItensLaudo->setCurrentCell(0, 0); // the double click's first click
                  emit janela->Controles().GridItensLaudo->cellDoubleClicked(0, 0);
              }),
              JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(1));
    QTextCursor c(l->Documento().corpo());
    // The cursor is put on the first character of the code inside its own bookmark, so the double
    // click has to find the item from the text position and not from the list, which is now on row
    // 0.
    c.setPosition(l->Documento().corpo()->toPlainText().indexOf(QStringLiteral("LTRT~")));
    l->Controles().WPLaudo->setTextCursor(c);
    EXPECT_EQ(abertoPor([&] { l->WPLaudoDblClick(); }), resumo);
}

// A user's stored look of the technical summary's title, there before the program starts.
class ConfiguracaoGuardadaNaJanela : public ItemDoLaudoNaJanela {
protected:
    // The folder is checked here too because the file is written before the base SetUp runs. The
    // base call must come last: it starts the units that read these settings.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[LTRT~I]\r\nXTNN=0\r\nXTFN=Courier New\r\nXTTZ=14\r\n");
        f.close();
        ItemDoLaudoNaJanela::SetUp();
    }
};

// The report of a file, configured before any model is chosen in the session: the dialog opens on the item's
// stored settings, and applying to the item writes the item in them and keeps them in the settings file.
TEST_F(ConfiguracaoGuardadaNaJanela, ItemConfiguradoAntesDeEscolherModeloGuardaSuasConfiguracoes) {
    laudo({QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    tItemLaudo* resumo = JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(2);
    ASSERT_NE(resumo, nullptr);
    janela->Controles().GridItensLaudo->setCurrentCell(1, 0);
    janela->ActionListUpdate();
    TGravadorJanelas gravador;
    QString fonte;
    // Starts as true, the opposite of the stored XTNN=0, so the later check fails if the script
    // never ran.
    bool numerado = true;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
        fonte = NomeDoRegistro(d.Copia()->FormatoTitulo);
        numerado = d.Copia()->TituloNumerado;
        // The dialog is shown before the simulated click and hidden after it, since a mouse click
        // needs a visible button.
        d.show();
        QTest::mouseClick(d.Controles().BtnAplicaraoItem, Qt::LeftButton);
        d.hide();
    });
    janela->Acao(tComandoOrvan::ActionConfiguraItemRelatorio)->trigger();
    EXPECT_EQ(fonte, QStringLiteral("Courier New"));
    EXPECT_FALSE(numerado);
    ASSERT_NE(IniRelatorio, nullptr);
    EXPECT_EQ(IniRelatorio->ReadString(QStringLiteral("LTRT~I"), QStringLiteral("XTFN"), QString()),
              QStringLiteral("Courier New"));
    EXPECT_EQ(IniRelatorio->ReadInteger(QStringLiteral("LTRT~I"), QStringLiteral("XTTZ"), 0), 14);
    EXPECT_FALSE(IniRelatorio->ReadBool(QStringLiteral("LTRT~I"), QStringLiteral("XTNN"), true));
    // The item's block in the report carries its title in the stored font.
    TFormLaudo* l = qobject_cast<TFormLaudo*>(janela->LaudoEmVista());
    ASSERT_NE(l, nullptr);
    const QString texto = l->Documento().corpo()->toPlainText();
    const qsizetype titulo = texto.indexOf(resumo->Titulo());
    ASSERT_GE(titulo, 0) << texto.toStdString();
    QTextCursor c(l->Documento().corpo());
    // QTextCursor::charFormat() describes the character before the cursor. One position past the
    // start of the title therefore reads its first letter, while the start itself would read
    // whatever precedes it.
    c.setPosition(int(titulo) + 1);
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
}

TEST_F(ItemDoLaudoNaJanela, CamadasDeBaixoImprimemNoModoPedido) {
    // The best-models window asks for the model in mode I whatever the program's mode is.
    contexto.Modalidade.ModalidadeEstatistica.Modalidade = 1;
    EXPECT_TRUE(relatorio::ExisteItem(relatorio::ItemModelo));
    EXPECT_FALSE(relatorio::ExisteItem(39)) << "a kind without an item";
    TGravadorJanelas gravador;
    // -1 is neither of the modes used here, so it marks a script that did not run or a dialog
    // without a copy of the item.
    int modo = -1;
    bool imprimir = false;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
        modo = d.Copia() ? d.Copia()->Modo : -1;
        imprimir = PorDentro(d).SoImprimeOuExporta();
        d.Controles().BtnCancelar->click();
    });
    // The program is in mode 1 and the call asks for 0, so a result of 0 can come only from the
    // argument. The later call without a mode gives 1.
    relatorio::ImprimeOuExportaItem(relatorio::ItemModelo, 0);
    EXPECT_EQ(modo, 0);
    EXPECT_TRUE(imprimir);
    // The plain hook takes the program's mode.
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
        modo = d.Copia() ? d.Copia()->Modo : -1;
        d.Controles().BtnCancelar->click();
    });
    relatorio::ImprimeOuExportaItem(1);
    EXPECT_EQ(modo, 1);
    contexto.Modalidade.ModalidadeEstatistica.Modalidade = 0;
}

} // namespace
