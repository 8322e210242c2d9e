/*
 * Checks how the layout of the record reports, with a table style and a card style, is read from
 * an ini file, repaired, reset and written back. Most tests put text in a temporary file, load it
 * through TMemIniFile and Le, and compare fonts, colours, alignments and switches with fixed
 * numbers. The switches are walked through the key tables, which pair a key with its field and
 * default, so a key added there is tested too. The last two tests leave the file aside and cover
 * the installed report writers: what a sample asks of them and how their guards put the earlier
 * ones back.
 */
#include "platform/ini/TIniFile.h"
#include "platform/richtext/DocumentoRico.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/core/RelatoriosDeRegistros.h"
#include "tests/tools/MensagensCriticas.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Holds no text colour, because confere expects 0 for it in every default font.
struct FontePadrao {
    const char* nome;
    int tamanho;
    uint8_t estilo;
    TCor fundo;
};

void confere(const tFonteComFundo& f, const FontePadrao& p) {
    EXPECT_EQ(f.Nome, QLatin1String(p.nome));
    EXPECT_EQ(f.Tamanho, p.tamanho);
    EXPECT_EQ(f.Estilo, p.estilo);
    EXPECT_EQ(f.Cor, TCor(0));
    EXPECT_EQ(f.CorDeFundo, p.fundo);
}

// Takes a layout through a real file, as Latin-1 bytes, so Texto must keep to characters of that
// set. The temporary directory goes away on return; the layout has its values by then.
TLayoutRelatorioBD lido(const QString& Texto, const QStringList& Fontes = {"Tahoma", "Arial"}) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("Vododo di Zuvav Erez.cnf"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(Texto.toLatin1());
    // Closing flushes the text to disk; TMemIniFile opens the same path next and would otherwise
    // find it missing or cut short.
    f.close();
    TMemIniFile ini(caminho);
    TLayoutRelatorioBD l;
    // Must come before Le, which falls back on these names for fonts the file does not give.
    // "Painel Sans" is the last resort when neither Tahoma nor Arial is in the list.
    l.EscolheFontesPadrao(Fontes, QStringLiteral("Painel Sans"));
    l.Le(ini);
    return l;
}

} // namespace

// A file without "Layout": the defaults of both styles, with the first and third names taken from the fonts the
// machine has, the second, fourth and fifth always "Tahoma".
TEST(ConfiguraRelatorioBDLayout, SemSecaoDaOsPadroesPorFontesInstaladas) {
    struct Caso {
        QStringList fontes;
        const char* primeira;
        const char* terceira;
    };
    // The first name is Tahoma if present, else Arial, else the panel font, matched without regard
    // to case but returned in its usual spelling. The third differs: a lone "tahoma" gives Tahoma
    // for the first and Arial for the third, and an empty list still gives Arial.
    const Caso casos[] = {
        {{"Tahoma", "Arial"}, "Tahoma", "Tahoma"},
        {{"Arial"}, "Arial", "Arial"},
        {{"tahoma"}, "Tahoma", "Arial"},
        {{}, "Painel Sans", "Arial"},
        {{"DejaVu Sans", "ARIAL"}, "Arial", "Arial"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fontes.join(QLatin1Char(',')).toStdString());
        // The file has a section of its own, so what is tested is a missing "Layout" and not an
        // empty file.
        const TLayoutRelatorioBD l = lido(QStringLiteral("[Outra]\r\nx=1\r\n"), c.fontes);
        confere(l.Tabela.FonteCabecalho, {c.primeira, 11, 0, 16777215});
        confere(l.Tabela.FonteDestaques, {"Tahoma", 11, fsBold, 16777215});
        confere(l.Tabela.FonteNumeracao, {c.terceira, 10, 0, 16513761});
        confere(l.Tabela.FonteTitulos, {"Tahoma", 10, 0, 15987699});
        confere(l.Fichas.FonteCabecalho, {c.primeira, 11, 0, 16777215});
        // The cards' highlights are read with the first name.
        confere(l.Fichas.FonteDestaques, {c.primeira, 11, fsBold, 16777215});
        confere(l.Fichas.FonteNumeracao, {c.terceira, 10, 0, 16513761});
        confere(l.Fichas.FonteNomes, {"Tahoma", 10, 0, 15987699});
        EXPECT_EQ(l.Tabela.Alinhamento, AlinhaCentro);
        EXPECT_EQ(l.Fichas.Alinhamento, AlinhaCentro);
        EXPECT_EQ(l.Tabela.CorLinhas, TCor(0));
        EXPECT_EQ(l.Fichas.CorLinhas, TCor(8421504));
        EXPECT_TRUE(l.IncluirCabecalho);
        EXPECT_TRUE(l.IncluirRodape);
        // Campo is a pointer to member, so one loop reaches each switch of the style, and the key
        // printed on failure tells which one is wrong.
        for (const auto& k : ChavesDaTabelaBD()) EXPECT_EQ(l.Tabela.*k.Campo, k.Padrao) << k.Chave;
        for (const auto& k : ChavesDasFichasBD()) EXPECT_EQ(l.Fichas.*k.Campo, k.Padrao) << k.Chave;
    }
}

TEST(ConfiguraRelatorioBDLayout, ValoresHostisSaoNormalizados) {
    const TLayoutRelatorioBD l = lido(QStringLiteral("[Layout]\r\n"
                                                     "TDFC_Nome=\r\nTDFC_Tam=0\r\nTDFC_Sty=255\r\n"
                                                     "TDFD_Tam=-4\r\nTDFD_Sty=abc\r\n"
                                                     "FDFI_Tam=x\r\nFDFI_Sty=16\r\n"
                                                     "TDATB=7\r\nFDATB=2\r\n"
                                                     "TDIC=talvez\r\nTDTR=5\r\nOGRIR=0\r\n"));
    // An empty name becomes Arial, not the default, which would be Tahoma with the fonts listed
    // here.
    EXPECT_EQ(l.Tabela.FonteCabecalho.Nome, QStringLiteral("Arial"));
    // Sizes of 0, -4 and "x" all end as 10. For this font that is not the default either, which is
    // 11 when the key is absent.
    EXPECT_EQ(l.Tabela.FonteCabecalho.Tamanho, 10);
    EXPECT_EQ(l.Tabela.FonteCabecalho.Estilo, 15); // only the four style bits survive
    EXPECT_EQ(l.Tabela.FonteDestaques.Tamanho, 10);
    EXPECT_EQ(l.Tabela.FonteDestaques.Estilo, fsBold); // not a number: the default
    EXPECT_EQ(l.Fichas.FonteNumeracao.Tamanho, 10);
    // 16 lies just above the four style bits, so masking leaves 0, where 255 left 15.
    EXPECT_EQ(l.Fichas.FonteNumeracao.Estilo, 0);
    EXPECT_EQ(l.Tabela.Alinhamento, AlinhaEsquerda); // any other stored code is left
    EXPECT_EQ(l.Fichas.Alinhamento, AlinhaDireita);
    // "talvez" and 5 are both read as on, and 0 as off.
    EXPECT_TRUE(l.Tabela.IncluirCabecalho);
    EXPECT_TRUE(l.Tabela.NumeroRegistros);
    EXPECT_FALSE(l.IncluirRodape);
}

// Every field written and read back equals, in the keys and codes the file keeps, other sections untouched.
TEST(ConfiguraRelatorioBDLayout, GravaELeDeVolta) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("c.cnf"));
    {
        // The file is opened three times in this test. The inner blocks end one object before the
        // next reads the path, and UpdateFile is what puts the values held in memory on disk.
        TMemIniFile ini(caminho);
        ini.WriteString(QStringLiteral("KRQ_recentes"), QStringLiteral("BD1"), QStringLiteral("Imóveis"));
        ini.UpdateFile();
    }
    TLayoutRelatorioBD l;
    l.Tabela.Alinhamento = AlinhaDireita;
    l.Fichas.Alinhamento = AlinhaEsquerda;
    // The accented name tests the encoding, and the two colours differ so that swapping text and
    // background would show.
    l.Tabela.FonteTitulos = {QStringLiteral("Courier Ação"), 13, uint8_t(fsItalic | fsStrikeOut), 255, 65280};
    l.Fichas.FonteNomes = {QStringLiteral("Times"), 9, fsUnderline, 16711680, 0};
    l.Tabela.CorLinhas = 12345;
    l.Fichas.CorLinhas = 0;
    l.IncluirRodape = false;
    // Each switch is set against its default. A key that was not written, or was read under
    // another name, would come back as the default and fail below.
    for (const auto& k : ChavesDaTabelaBD()) l.Tabela.*k.Campo = !k.Padrao;
    for (const auto& k : ChavesDasFichasBD()) l.Fichas.*k.Campo = !k.Padrao;
    {
        TMemIniFile ini(caminho);
        ASSERT_TRUE(l.Grava(ini));
        ASSERT_TRUE(ini.UpdateFile());
    }
    TMemIniFile ini(caminho);
    // The section written beforehand must survive, since the layout shares its file with other
    // settings.
    EXPECT_EQ(ini.ReadString(QStringLiteral("KRQ_recentes"), QStringLiteral("BD1"), {}), QStringLiteral("Imóveis"));
    const QString s = QStringLiteral("Layout");
    // The stored codes are 2 for right and 3 for left. The fallback of 0 is neither, so a missing
    // key cannot pass.
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("TDATB"), 0), 2);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("FDATB"), 0), 3);
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("TDTD_Nome"), {}), QStringLiteral("Courier Ação"));
    // Two styles combined are stored as the sum of their bits, 2 + 8 = 10.
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("TDTD_Sty"), 0), 10);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("TDTD_Bak"), 0), 65280);
    // The crossed names stay as the files have them: the table's record count under "TDTR", the cards' user.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("TDTR"), {}), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("FDTR"), {}), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("OGRIR"), {}), QStringLiteral("0"));

    TLayoutRelatorioBD r;
    // No default fonts are chosen for r first, so the names compared below have to come from the
    // file.
    r.Le(ini);
    EXPECT_EQ(r.Tabela.Alinhamento, AlinhaDireita);
    EXPECT_EQ(r.Fichas.Alinhamento, AlinhaEsquerda);
    const auto igual = [](const tFonteComFundo& a, const tFonteComFundo& b) {
        return a.Nome == b.Nome && a.Tamanho == b.Tamanho && a.Estilo == b.Estilo && a.Cor == b.Cor &&
               a.CorDeFundo == b.CorDeFundo;
    };
    // Four tabs in each of the two views give eight fonts, and the view and tab printed on failure
    // say which one did not return.
    for (int vista : {VistaTabela, VistaFichas})
        for (int aba = 0; aba < 4; ++aba)
            EXPECT_TRUE(igual(*r.FonteDaAba(vista, aba), *l.FonteDaAba(vista, aba))) << vista << " " << aba;
    EXPECT_EQ(r.Tabela.CorLinhas, TCor(12345));
    EXPECT_EQ(r.Fichas.CorLinhas, TCor(0));
    EXPECT_FALSE(r.IncluirRodape);
    for (const auto& k : ChavesDaTabelaBD()) EXPECT_EQ(r.Tabela.*k.Campo, !k.Padrao) << k.Chave;
    for (const auto& k : ChavesDasFichasBD()) EXPECT_EQ(r.Fichas.*k.Campo, !k.Padrao) << k.Chave;
}

// Each style's defaults change its own part only; the cards take the second name for their highlights.
TEST(ConfiguraRelatorioBDLayout, PadraoDeCadaVistaMudaSoASuaParte) {
    // The values are chosen to differ from the defaults in both styles, so a reset that reached
    // the wrong style, or missed its own, would be seen.
    TLayoutRelatorioBD l = lido(QStringLiteral("[Layout]\r\nTDATB=3\r\nFDATB=2\r\nTDCB=99\r\nFDCB=77\r\n"
                                               "TDBR=0\r\nFDBR=0\r\nTDFC_Tam=30\r\nFDFC_Tam=31\r\nTDNR=0\r\n"),
                                {"Arial"});
    l.TabelaPadrao();
    EXPECT_EQ(l.Tabela.Alinhamento, AlinhaCentro);
    EXPECT_EQ(l.Tabela.CorLinhas, TCor(0));
    EXPECT_TRUE(l.Tabela.Bordas);
    EXPECT_EQ(l.Tabela.FonteCabecalho.Tamanho, 11);
    EXPECT_FALSE(l.Tabela.NumerarRegistros); // not a font, colour or border: kept
    // From here to the next call the cards must still hold what the file gave them: code 2, colour
    // 77, no borders and size 31.
    EXPECT_EQ(l.Fichas.Alinhamento, AlinhaDireita);
    EXPECT_EQ(l.Fichas.CorLinhas, TCor(77));
    EXPECT_FALSE(l.Fichas.Bordas);
    EXPECT_EQ(l.Fichas.FonteCabecalho.Tamanho, 31);
    // The file names no highlight font, so reading gave the cards the first name, Arial being the
    // one font listed. FichasPadrao below changes it to Tahoma, so loading and resetting do not
    // agree on this field.
    EXPECT_EQ(l.Fichas.FonteDestaques.Nome, QStringLiteral("Arial"));

    l.FichasPadrao();
    EXPECT_EQ(l.Fichas.Alinhamento, AlinhaCentro);
    EXPECT_EQ(l.Fichas.CorLinhas, TCor(8421504));
    EXPECT_TRUE(l.Fichas.Bordas);
    EXPECT_EQ(l.Fichas.FonteDestaques.Nome, QStringLiteral("Tahoma"));
    EXPECT_EQ(l.Fichas.FonteNomes.CorDeFundo, TCor(15987699));
}

namespace {
// Writes nothing to the document; each request is kept as a line with the writer's name and its
// four flags as 1 or 0. VistaAtual stays at 0, so the cards requested below come from the view
// passed to MontaExemploBD.
class Relatorios : public IRelatoriosDeRegistros {
public:
    QStringList pedidos;
    int VistaAtual() override { return 0; }
    void GeraRelatorioTipoPlanilha(DocumentoRico&, bool p, bool r, bool c, bool b) override {
        pedidos << QStringLiteral("planilha %1%2%3%4").arg(p).arg(r).arg(c).arg(b);
    }
    void GeraRelatorioDeFichas(DocumentoRico&, bool p, bool r, bool c, bool b) override {
        pedidos << QStringLiteral("fichas %1%2%3%4").arg(p).arg(r).arg(c).arg(b);
    }
};
} // namespace

// The sample is asked of the view's writer in preview mode, with the footer, header and header-block flags.
TEST(ConfiguraRelatorioBDLayout, ExemploPedidoAoEscritorDaVista) {
    TLayoutRelatorioBD l;
    DocumentoRico d;
    {
        // The expected critical message is confined to this block, where no writer is installed
        // yet; the later calls run outside it.
        const EsperaMensagemCritica ausente(QStringLiteral("relatorio.RelatoriosDeRegistros"));
        EXPECT_FALSE(MontaExemploBD(l, VistaTabela, d)); // nothing installed
    }
    Relatorios r;
    // The guard has to be kept: the writer stays installed while it lives or until Restaura is
    // called.
    auto antes = InstalaRelatoriosDeRegistros(&r);
    l.IncluirCabecalho = false;
    l.Tabela.IncluirCabecalho = false;
    EXPECT_TRUE(MontaExemploBD(l, VistaTabela, d));
    l.IncluirRodape = false;
    l.IncluirCabecalho = true;
    EXPECT_TRUE(MontaExemploBD(l, VistaFichas, d));
    // 2 is neither view, so the call fails without reaching the writer, and pedidos keeps two
    // entries.
    EXPECT_FALSE(MontaExemploBD(l, 2, d));
    antes.Restaura();
    // The flags read preview, footer, header, header block. The table was asked with the footer on
    // and both headers off, giving 1100; the cards with the footer off and both headers on, giving
    // 1011.
    EXPECT_EQ(r.pedidos, QStringList({QStringLiteral("planilha 1100"), QStringLiteral("fichas 1011")}));
}

// Writers installed one inside the other answer while their guards live; each guard gives back the writers it
// replaced, an exception included, so that none outlives its installer.
TEST(ConfiguraRelatorioBDLayout, EscritoresVoltamComAGuardaDeQuemOsInstalou) {
    // Declared outside the try so that both writers outlive the guards that refer to them.
    Relatorios externo, interno;
    // Starting with nothing installed is what gives the last check its meaning: the outer guard
    // must bring back exactly this state.
    ASSERT_FALSE(RelatoriosDeRegistrosInstalados());
    try {
        const auto a = InstalaRelatoriosDeRegistros(&externo);
        EXPECT_EQ(RelatoriosDeRegistros(), &externo);
        {
            const auto b = InstalaRelatoriosDeRegistros(&interno);
            EXPECT_EQ(RelatoriosDeRegistros(), &interno);
        }
        EXPECT_EQ(RelatoriosDeRegistros(), &externo);
        // Leaves the scope with the outer guard still alive, so the unwinding alone has to restore
        // the earlier state. The handler is empty because nothing else is expected of it.
        throw std::runtime_error("saída do escopo por exceção");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(RelatoriosDeRegistrosInstalados());
}
