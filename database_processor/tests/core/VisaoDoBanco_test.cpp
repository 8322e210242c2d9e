// The view settings file beside the table and the column snapshot around a rebuild of the columns.
#include "database_processor/core/VisaoDoBanco.h"
#include "database_processor/tests/core/VisaoDeTeste.h"
#include "platform/ini/TIniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest makes a new fixture for each test, so every test starts with an empty folder and no
// settings file.
class VisaoDoBanco : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString arquivo() const { return tmp.path() + "/CADASTRO.INI"; }
    // WriteOnly truncates, so each call replaces the whole file. A failed ASSERT here leaves only
    // this helper, not the calling test.
    void escreve(const QByteArray& texto) {
        QFile f(arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
};

// Folders in the data file's name are dropped, with either kind of slash, and the extension is
// replaced or, when there is none, added. A missing slash after the folder is supplied.
TEST_F(VisaoDoBanco, TheFileIsNamedAfterTheDataFileOnly) {
    EXPECT_EQ(ArquivoDaConfiguracaoDaVisao("/dados/", "CADASTRO.DB"), "/dados/CADASTRO.INI");
    EXPECT_EQ(ArquivoDaConfiguracaoDaVisao("/dados", "CADASTRO.DB"), "/dados/CADASTRO.INI");
    EXPECT_EQ(ArquivoDaConfiguracaoDaVisao("/dados/", "../../etc/CADASTRO.DB"), "/dados/CADASTRO.INI");
    EXPECT_EQ(ArquivoDaConfiguracaoDaVisao("/dados/", "C:\\Outra\\Pasta\\CADASTRO.DB"), "/dados/CADASTRO.INI");
    EXPECT_EQ(ArquivoDaConfiguracaoDaVisao("/dados/", "SEMEXT"), "/dados/SEMEXT.INI");
}

// A database installed as "Casas.db" keeps its view in "Casas.ini": the settings are found there, and written
// there, never beside it as a second file.
TEST_F(VisaoDoBanco, TheFileIsFoundInAnyLetterCase) {
    const QString pasta = QFileInfo(arquivo()).path() + '/';
    QFile f(pasta + "Casas.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The name comes back as it is spelled on disk, even when the data file's name is in capitals,
    // as in the next check.
    EXPECT_EQ(ArquivoDaConfiguracaoDaVisao(pasta, "Casas.db"), pasta + "Casas.ini");
    EXPECT_EQ(ArquivoDaConfiguracaoDaVisao(pasta, "CASAS.DB"), pasta + "Casas.ini");
}

TEST_F(VisaoDoBanco, AFirstOpeningKeepsTheGridAndClosingWritesAllThreeSections) {
    std::vector<TColunaDaPlanilha> colunas = {{"REG_NUM", 40, alDireita}, {"ALFA0001", 120, alEsquerda}};
    const auto antes = colunas;
    // No file exists yet, so the defaults come back and the columns passed in must stay as they
    // were.
    const TAspectoDaVisao a = LeConfiguracaoDaVisao(arquivo(), colunas);
    EXPECT_EQ(a.Zoom, 100);
    EXPECT_FALSE(a.LetrasEspeciais);
    EXPECT_EQ(colunas, antes);

    colunas[1].Alinhamento = alCentro;
    QString erro;
    ASSERT_TRUE(GravaConfiguracaoDaVisao(arquivo(), {true, 150}, colunas, &erro));
    // Reads the file back from disk to check the stored text itself, apart from the reading
    // function under test.
    const TMemIniFile ini(arquivo());
    EXPECT_EQ(ini.ReadString("Geral", "LetrasEspeciais", ""), "1");
    EXPECT_EQ(ini.ReadString("Geral", "Zoom_R", ""), "150");
    EXPECT_EQ(ini.ReadString("Larguras", "REG_NUM", ""), "40");
    EXPECT_EQ(ini.ReadString("Alinhamentos", "REG_NUM", ""), "2");
    EXPECT_EQ(ini.ReadString("Alinhamentos", "ALFA0001", ""), "1");

    // The columns come in the opposite order and with other values, which shows that lines are
    // matched by field name and not by position.
    std::vector<TColunaDaPlanilha> lidas = {{"ALFA0001", 64, alEsquerda}, {"REG_NUM", 64, alEsquerda}};
    const TAspectoDaVisao b = LeConfiguracaoDaVisao(arquivo(), lidas);
    EXPECT_TRUE(b.LetrasEspeciais);
    EXPECT_EQ(b.Zoom, 150);
    EXPECT_EQ(lidas, (std::vector<TColunaDaPlanilha>{{"ALFA0001", 120, alCentro}, {"REG_NUM", 40, alDireita}}));
}

// A zoom outside 20 to 300 is brought to the nearer limit, so 10 gives 20 and 500 gives 300; text
// that is no number, or an empty value, gives the default 100.
TEST_F(VisaoDoBanco, StoredValuesAreReadWithinTheirLimits) {
    struct Caso {
        const char* zoom;
        int esperado;
    } zooms[] = {{"10", 20}, {"20", 20}, {"300", 300}, {"500", 300}, {"abc", 100}, {"", 100}};
    for (const auto& z : zooms) {
        SCOPED_TRACE(z.zoom);
        escreve(QByteArray("[Geral]\r\nZoom_R=") + z.zoom + "\r\n");
        std::vector<TColunaDaPlanilha> c;
        EXPECT_EQ(LeConfiguracaoDaVisao(arquivo(), c).Zoom, z.esperado);
    }
    // The stored codes are 1 for centre, 2 for right and 3 for left. Other numbers also give left,
    // but text that is no number leaves the column's own alignment: it starts at the right, so "7"
    // changes it and "x" does not.
    struct Alinhamento {
        const char* valor;
        uint8_t esperado;
    } alinhamentos[] = {{"1", alCentro},   {"2", alDireita},  {"3", alEsquerda},
                        {"0", alEsquerda}, {"7", alEsquerda}, {"x", alDireita}};
    for (const auto& a : alinhamentos) {
        SCOPED_TRACE(a.valor);
        escreve(QByteArray("[Alinhamentos]\r\nINTG0001=") + a.valor + "\r\n[Larguras]\r\nINTG0001=zz\r\n");
        std::vector<TColunaDaPlanilha> c = {{"INTG0001", 77, alDireita}};
        LeConfiguracaoDaVisao(arquivo(), c);
        EXPECT_EQ(c[0].Alinhamento, a.esperado);
        EXPECT_EQ(c[0].Largura, 77); // not a number: the column keeps its width
    }
}

// A write updates the lines of the columns it is given and leaves the others. B is absent from the
// second write, yet its width 20 and centre alignment are still there to be read.
TEST_F(VisaoDoBanco, AHiddenFieldKeepsItsLinesForWhenItIsShownAgain) {
    QString erro;
    ASSERT_TRUE(GravaConfiguracaoDaVisao(arquivo(), {}, {{"A", 10, alEsquerda}, {"B", 20, alCentro}}, &erro));
    ASSERT_TRUE(GravaConfiguracaoDaVisao(arquivo(), {}, {{"A", 11, alDireita}, {"C", 30, alEsquerda}}, &erro));
    std::vector<TColunaDaPlanilha> c = {{"B", 64, alEsquerda}};
    LeConfiguracaoDaVisao(arquivo(), c);
    EXPECT_EQ(c[0], (TColunaDaPlanilha{"B", 20, alCentro}));
    // With one column only the general section is written.
    ASSERT_TRUE(GravaConfiguracaoDaVisao(arquivo(), {}, {{"A", 99, alEsquerda}}, &erro));
    // 11 comes from the second write; the 99 of the single-column write never reached the file.
    EXPECT_EQ(TMemIniFile(arquivo()).ReadString("Larguras", "A", ""), "11");
}

TEST_F(VisaoDoBanco, AWriteThatFailsSaysWhichFile) {
    QString erro;
    // The path treats the settings file as a folder. Once escreve has made it a regular file,
    // nothing can be created below it, so the write fails whatever the permissions.
    const QString dentroDeArquivo = arquivo() + "/X.INI";
    escreve("");
    EXPECT_FALSE(GravaConfiguracaoDaVisao(dentroDeArquivo, {}, {}, &erro));
    EXPECT_TRUE(erro.contains("X.INI")) << erro.toStdString();
}

TEST_F(VisaoDoBanco, TheSnapshotBringsEveryColumnBackByFieldName) {
    QString erro;
    // The second column is needed: with DATA0003 alone only the general section would be written,
    // and the last check here would find no width in the file.
    ASSERT_TRUE(GravaConfiguracaoDaVisao(arquivo(), {}, {{"DATA0003", 99, alCentro}, {"X", 1, alEsquerda}}, &erro));
    const QStringList campos = {"REG_NUM", "SELECIONADO", "ALFA0001", "INTG0002", "DATA0003"};
    // Guarda takes the fields, one alignment for each of them, and the columns now in the grid. A
    // field with a grid column takes width and alignment from it; one without gets width -1 and
    // the alignment from the list.
    TInstantaneoDasColunas s;
    // INTG0002 hidden, DATA0003 has no column in the grid: both -1.
    s.Guarda(campos, {alDireita, alEsquerda, alEsquerda, alDireita, alEsquerda},
             {{"ALFA0001", 150, alCentro}, {"REG_NUM", 33, alEsquerda}});
    // Entries follow the order of campos, hidden fields included, so index 3 is INTG0002.
    ASSERT_EQ(s.Entradas().size(), 5u);
    EXPECT_EQ(s.Entradas()[3].Largura, -1);
    EXPECT_EQ(s.Entradas()[3].Alinhamento, alDireita);

    // The rebuild (a sort, a hidden field shown) gives default widths and a new order.
    std::vector<TColunaDaPlanilha> novas = {
        {"REG_NUM", 64, alDireita}, {"INTG0002", 64, alEsquerda}, {"ALFA0001", 64, alEsquerda}, {"Z", 64, alEsquerda}};
    // A width of -1 leaves the rebuilt column's width alone while the alignment is still restored:
    // INTG0002 keeps 64 but goes back to the right. Z is in neither the snapshot nor the file, so
    // it does not change.
    s.Restaura(novas, arquivo());
    EXPECT_TRUE(s.Restaurando());
    // No new snapshot while the old one is being put back.
    s.Guarda(campos, {}, {});
    // The call with empty lists was ignored; had it been taken, the saved entries would be lost.
    // Only Termina ends the restoring state and empties the snapshot.
    EXPECT_EQ(s.Entradas().size(), 5u);
    s.Termina();
    EXPECT_TRUE(s.Vazio());
    EXPECT_EQ(novas, (std::vector<TColunaDaPlanilha>{{"REG_NUM", 33, alEsquerda},
                                                     {"INTG0002", 64, alDireita},
                                                     {"ALFA0001", 150, alCentro},
                                                     {"Z", 64, alEsquerda}}));
    // A field missing from the snapshot takes the file's width.
    TInstantaneoDasColunas t;
    t.Guarda({"REG_NUM"}, {}, {});
    std::vector<TColunaDaPlanilha> outra = {{"DATA0003", 64, alEsquerda}};
    t.Restaura(outra, arquivo());
    t.Termina();
    // The alignment comes from the file as well as the width.
    EXPECT_EQ(outra[0], (TColunaDaPlanilha{"DATA0003", 99, alCentro}));
}

} // namespace

// A record is reached by stepping from the first row of the view; when the view ends first, its last row.
TEST(VisaoDoBancoLinhas, LinhaDoRegistro) {
    TBancoDeTeste b;
    // These are zero-based table positions, while the function is asked for a REG_NUM and answers
    // with a row of this list: REG_NUM 1 is at position 0 of the table but in row 1 of the view.
    const std::vector<int> visao = {2, 0, 3}; // REG_NUM 3, 1, 4
    EXPECT_EQ(LinhaDoRegistro(b.tabela, visao, 3), 0);
    EXPECT_EQ(LinhaDoRegistro(b.tabela, visao, 1), 1);
    EXPECT_EQ(LinhaDoRegistro(b.tabela, visao, 4), 2);
    EXPECT_EQ(LinhaDoRegistro(b.tabela, visao, 2), 2) << "hidden by the view: the last row";
    // An empty view has no last row to fall back on, so the answer is -1.
    EXPECT_EQ(LinhaDoRegistro(b.tabela, {}, 1), -1);
}
