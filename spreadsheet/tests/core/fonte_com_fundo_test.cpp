#include "spreadsheet/core/ConfiguracaoBancos.h"

#include "base/core/RegistroFonte.h"
#include "platform/ini/TIniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ini {
    QTemporaryDir pasta;
    QString nome = pasta.filePath(QStringLiteral("bancos.cnf"));
};

tFonteComFundo Le(const TCustomIniFile& ini) {
    tFonteComFundo f;
    LeFonteComFundo(ini, QStringLiteral("Relatório"), QStringLiteral("FT"), f, QStringLiteral("Times New Roman"), 12,
                    0x0000FF, fsBold, 0xFFFFFF);
    return f;
}

} // namespace

TEST(FonteComFundo, SemChavesValemOsPadroes) {
    Ini t;
    TMemIniFile ini(t.nome);
    const tFonteComFundo f = Le(ini);
    EXPECT_EQ(f.Nome, QStringLiteral("Times New Roman"));
    EXPECT_EQ(f.Tamanho, 12);
    EXPECT_EQ(f.Cor, 0x0000FFu);
    EXPECT_EQ(f.Estilo, fsBold);
    EXPECT_EQ(f.CorDeFundo, 0xFFFFFFu);
}

// What a hand-edited or damaged file may hold, and what the reader makes of it.
TEST(FonteComFundo, ValoresGravadosDanificados) {
    struct Caso {
        const char* chave;
        const char* valor;
        QString nome;
        int tamanho;
        uint8_t estilo;
    } casos[] = {
        {"FT_Tam", "0", "Times New Roman", 10, fsBold},
        {"FT_Tam", "-3", "Times New Roman", 10, fsBold},
        {"FT_Tam", "abc", "Times New Roman", 12, fsBold},
        {"FT_Nome", "", "Arial", 12, fsBold},
        {"FT_Sty", "255", "Times New Roman", 12, fsBold | fsItalic | fsUnderline | fsStrikeOut},
        {"FT_Sty", "18", "Times New Roman", 12, fsItalic},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1=%2").arg(QLatin1String(c.chave), QLatin1String(c.valor)).toStdString());
        Ini t;
        TMemIniFile ini(t.nome);
        ini.WriteString(QStringLiteral("Relatório"), QLatin1String(c.chave), QLatin1String(c.valor));
        const tFonteComFundo f = Le(ini);
        EXPECT_EQ(f.Nome, c.nome);
        EXPECT_EQ(f.Tamanho, c.tamanho);
        EXPECT_EQ(f.Estilo, c.estilo);
    }
}

// Written to disk and read by a new object: the keys, and every bit of the colours (system colours are
// negative numbers) survive.
TEST(FonteComFundo, GravadaELidaDeNovo) {
    Ini t;
    tFonteComFundo escrita;
    escrita.Nome = QStringLiteral("Courier New");
    escrita.Tamanho = 9;
    escrita.Estilo = fsItalic | fsStrikeOut;
    escrita.Cor = 0x80000008u;
    escrita.CorDeFundo = 0x00C0FFEEu;
    {
        TIniFile ini(t.nome);
        ASSERT_TRUE(GravaFonteComFundo(ini, QStringLiteral("Relatório"), QStringLiteral("FT"), escrita));
    }
    TIniFile ini(t.nome);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Relatório"), QStringLiteral("FT_Nome"), {}),
              QStringLiteral("Courier New"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Relatório"), QStringLiteral("FT_Sty"), -1), 10);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Relatório"), QStringLiteral("FT_Cor"), 0), int(0x80000008u));
    const tFonteComFundo lida = Le(ini);
    EXPECT_EQ(lida.Nome, escrita.Nome);
    EXPECT_EQ(lida.Tamanho, escrita.Tamanho);
    EXPECT_EQ(lida.Estilo, escrita.Estilo);
    EXPECT_EQ(lida.Cor, escrita.Cor);
    EXPECT_EQ(lida.CorDeFundo, escrita.CorDeFundo);
}
