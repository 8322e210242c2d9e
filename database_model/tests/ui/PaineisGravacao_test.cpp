// A group whose items change is saved as the generator saves it: the item the user matched keeps its column
// and the data in it; the records are read back by our table reader and, where installed, by an independent
// one.
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqNovoCampo.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef ORVAN_COM_PXLIB
extern "C" {
#include <paradox.h>
}
#endif

namespace {

// The test prepares a database in a temporary folder, loads it, changes the items of its group
// through the matching dialog, saves, and reads both the table and the structure back. The owner
// defined here answers what the panels ask for: the table, the option tables and the database
// context. LigaPaineisAEstrutura ties the structure to an owner and an area and has to run before
// the load that fills that area. The dialog script has to be queued before the items change.
struct Dono : IDonoDosPaineis {
    QTemporaryDir pasta;
    T_DBF Tabela;
    // Built from the path of pasta, which therefore has to be declared first.
    TControleTabelas Tabelas{pasta.filePath(QStringLiteral("Tabela_Variaveis.QvT"))};
    void MensagemDoPainel(TMensagemDoPainel&) override {}
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return Tabelas; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }
};

// Column name -> text of each record, in key order.
std::map<QString, QStringList> colunasDaTabela(const QString& arquivo) {
    std::map<QString, QStringList> r;
    TTabelaParadox t;
    QString erro;
    // A table that does not open gives an empty map, so the checks on the values fail instead of
    // crashing.
    if (!t.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) return r;
    for (int i = 0; i < t.NumeroDeRegistros(); ++i)
        for (size_t c = 0; c < t.Campos().size(); ++c) r[t.Campos()[c].Nome] << ValorComoTexto(t.Registro(i)[c]);
    return r;
}

} // namespace

TEST(PaineisGravacao, ItemCasadoGuardaColunaEDados) {
    Dono dono;
    const QString pasta = dono.pasta.path() + "/";
    TIniFile registro(pasta + "BDADOS.INI");
    RegistraNoRegistro(registro, QStringLiteral("Casas"), QStringLiteral("CASAS.DB"));

    // The sheet: one text group of items A, B and C, saved once to make the structure and the table.
    QWidget area;
    TEstrutBancoDeDados e(registro, pasta);
    LigaPaineisAEstrutura(e, &dono, &area);
    {
        // A temporary panel, used only to write the structure file. It is deleted at the end of
        // the block so that the area is empty when the load creates its own panel.
        auto* g = new TPainelGrupoEditTexto(&dono, tpGrupoTexto, &area);
        g->Titulo()->DefineTexto(QStringLiteral("Local"));
        g->setGeometry(10, 10, 320, 60);
        g->DefineItens({"A", "B", "C"});
        e.Cabecalho.NomeBanco = QStringLiteral("Casas");
        e.Cabecalho.ArquivoDados = QStringLiteral("CASAS.DB");
        QString erro;
        ASSERT_TRUE(dono.Tabela.CriaTabelaVazia(QStringLiteral("CASAS.DB"), pasta, &erro)) << erro.toStdString();
        ASSERT_TRUE(e.GravaArquivoDeGravacao(BlocosDaArea(&area)));
        // The structure is first written under a working name; the rename gives it the name that
        // belongs to CASAS.DB.
        ASSERT_TRUE(QFile::rename(pasta + NomeDoArquivoDeGravacao, pasta + "CASAS.TAB"));
        delete g;
    }
    // The table with two records under the three columns.
    {
        QString erro;
        // The empty table made above goes away with its index and memo files, so that none of them
        // is left beside the new table.
        QFile::remove(pasta + "CASAS.DB");
        QFile::remove(pasta + "CASAS.PX");
        QFile::remove(pasta + "CASAS.MB");
        QFile::remove(pasta + "CASAS.XG0");
        QFile::remove(pasta + "CASAS.YG0");
        using T = TTipoCampoParadox;
        // ALFA0000, ALFA0001 and ALFA0002 hold the items A, B and C, in that order.
        ASSERT_TRUE(TTabelaParadox::Cria(pasta + "CASAS.DB",
                                         {{"REG_NUM", T::AutoIncremento, 0},
                                          {"SELECIONADO", T::Logico, 0},
                                          {"ALFA0000", T::Alfa, 50},
                                          {"ALFA0001", T::Alfa, 50},
                                          {"ALFA0002", T::Alfa, 50}},
                                         1, &erro));
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(pasta + "CASAS.DB", TModoDeAbertura::Exclusivo, &erro));
        // Each value names its item and record, b2 being item B in record 2, so a value that lands
        // in the wrong column is easy to spot.
        ASSERT_TRUE(t.Insere({1, true, "a1", "b1", "c1"}, &erro));
        ASSERT_TRUE(t.Insere({2, true, "a2", "b2", "c2"}, &erro));
        ASSERT_TRUE(t.Grava(&erro));
    }

    TGravadorJanelas respostas{{}, mrYes};
    ASSERT_TRUE(e.CarregaBancoDeDados(QStringLiteral("Casas")));
    // value(0) gives null for an empty list and the cast passes it on, so a load that made no
    // panel fails at the next check.
    auto* g = qobject_cast<TPainelGrupoEditTexto*>(PaineisDaArea(&area).value(0));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->NomeNoDBFDoItem(2), QStringLiteral("ALFA0002"));
    // X continues C; B is left unmatched.
    respostas.Roteiros << RoteiroDe<TFNewField>([](TFNewField& d) {
        EXPECT_EQ(d.Controles().CBCamposSobrando->itemText(2), QStringLiteral("C"));
        d.Controles().CBCamposSobrando->setCurrentIndex(2);
        d.Controles().BtnConfirma->click();
    });
    // A keeps its column by name. X is new, so the dialog asks which leftover item it continues;
    // choosing C gives X the column ALFA0002, and ALFA0001, left without an item, is dropped on
    // saving.
    g->DefineItens({"X", "A"});
    ASSERT_TRUE(e.GravaEstrutura(BlocosDaArea(&area), 0));

    auto colunas = colunasDaTabela(pasta + "CASAS.DB");
    EXPECT_EQ(colunas.count("ALFA0001"), 0u);
    // X now owns this column and must still find C's values in it, in record order.
    EXPECT_EQ(colunas["ALFA0002"], (QStringList{"c1", "c2"}));
    EXPECT_EQ(colunas["ALFA0000"], (QStringList{"a1", "a2"}));

    // The structure read again gives X on C's column, first.
    QWidget outra;
    Dono dono2;
    // The same structure object is tied to a second owner and area, so the panel checked below is
    // built from the saved file and not from the edited one.
    LigaPaineisAEstrutura(e, &dono2, &outra);
    ASSERT_TRUE(e.CarregaBancoDeDados(QStringLiteral("Casas")));
    auto* lido = qobject_cast<TPainelGrupoEditTexto*>(PaineisDaArea(&outra).value(0));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Titulos()[0].Nome, QStringLiteral("X"));
    EXPECT_EQ(lido->NomeNoDBFDoItem(0), QStringLiteral("ALFA0002"));

#ifdef ORVAN_COM_PXLIB
    PX_boot();
    pxdoc_t* px = PX_new();
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(PX_open_file(px, QFile::encodeName(pasta + "CASAS.DB").constData()), 0);
    const int n = PX_get_num_fields(px);
    pxfield_t* campos = PX_get_fields(px);
    // The position of the column depends on how the table was saved, so it is found by name and
    // its offset is summed from the lengths of the fields before it.
    int colunaDeX = -1, deslocamento = 0, desloc = 0;
    for (int c = 0; c < n; ++c) {
        if (QLatin1String(campos[c].px_fname) == QLatin1String("ALFA0002")) colunaDeX = c, deslocamento = desloc;
        desloc += campos[c].px_flen;
    }
    ASSERT_GE(colunaDeX, 0);
    ASSERT_EQ(PX_get_num_records(px), 2);
    std::vector<char> dados(size_t(PX_get_recordsize(px)));
    QStringList lidos;
    for (int r = 0; r < 2; ++r) {
        ASSERT_NE(PX_get_record(px, r, dados.data()), nullptr);
        char* texto = nullptr;
        // A positive return means that a text was read. pxlib allocates that text, so it is
        // released through the document's own free function.
        if (PX_get_data_alpha(px, dados.data() + deslocamento, campos[colunaDeX].px_flen, &texto) > 0 && texto) {
            lidos << QString::fromLatin1(texto);
            px->free(px, texto);
        }
    }
    // A record without text adds nothing to the list, so a lost value shows up here as a shorter
    // list.
    EXPECT_EQ(lidos, (QStringList{"c1", "c2"}));
    PX_close(px);
    PX_delete(px);
#endif
}
