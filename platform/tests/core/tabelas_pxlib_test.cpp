// Tables we write, read back by an independent reader (only tables without memos: it is not reliable on
// memo files). Built only where that reader is installed.
#ifdef ORVAN_COM_PXLIB
#include "platform/tabelas/TabelaParadox.h"

#include <QFile>
#include <algorithm>
#include <tuple>
#include <QTemporaryDir>
#include <gtest/gtest.h>
// The reader's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

namespace {

using T = TTipoCampoParadox;

// Writes a table with one column of each type tried, closes it, then opens it both with our class
// and with the C library and compares them record by record. The library hands over raw records,
// so p walks through each one by the stored width of its fields, in the order in which they were
// created.
TEST(TabelaParadoxLeitorIndependente, ReadsOurRecordsFieldsAndCount) {
    QTemporaryDir d;
    const QString arquivo = d.filePath("IND.DB");
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo,
                                     {{"REG_NUM", T::AutoIncremento, 0},
                                      {"SELECIONADO", T::Logico, 0},
                                      {"ALFA0000", T::Alfa, 12},
                                      {"INTG0001", T::Longo, 0},
                                      {"REAL0002", T::Numero, 0},
                                      {"CALC0003", T::Moeda, 0},
                                      {"CURTO", T::Curto, 0},
                                      {"DATA0004", T::Data, 0}},
                                     1, &erro));
    constexpr int N = 500; // several data blocks
    {
        // The scope closes the exclusive opening before the file is opened again by the two
        // readers.
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro));
        // The empty first value leaves REG_NUM to the table, which numbers from 1. Every seventh
        // text is empty, INTG0001 and CURTO start below zero, and quarters have an exact binary
        // form, so the doubles can be compared with plain equality.
        for (int i = 0; i < N; ++i)
            ASSERT_TRUE(t.Insere({QVariant(), i % 3 == 0, i % 7 == 0 ? QVariant() : QVariant(QString("casa %1").arg(i)),
                                  i - 250, i / 4.0, -i * 1.25, i % 100 - 50, QDate(2020, 1, 1).addDays(i)},
                                 &erro));
        ASSERT_TRUE(t.Grava(&erro));
    }
    TTabelaParadox nossa;
    ASSERT_TRUE(nossa.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro));

    PX_boot();
    pxdoc_t* px = PX_new();
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(PX_open_file(px, QFile::encodeName(arquivo).constData()), 0);
    ASSERT_EQ(PX_get_num_fields(px), 8);
    ASSERT_EQ(PX_get_num_records(px), N);
    pxfield_t* campos = PX_get_fields(px);
    const char* nomes[] = {"REG_NUM",  "SELECIONADO", "ALFA0000", "INTG0001",
                           "REAL0002", "CALC0003",    "CURTO",    "DATA0004"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_STREQ(campos[c].px_fname, nomes[c]);
        EXPECT_EQ(static_cast<uint8_t>(campos[c].px_ftype), static_cast<uint8_t>(nossa.Campos()[c].Tipo));
    }
    // Far more than needed: a record takes 4+1+12+4+8+8+2+4 = 43 bytes.
    std::vector<char> dados(8192);
    for (int r = 0; r < N; ++r) {
        ASSERT_NE(PX_get_record(px, r, dados.data()), nullptr) << r;
        char* p = dados.data();
        const TRegistroParadox& reg = nossa.Registro(r);
        long l = 0;
        double x = 0;
        short s = 0;
        char b = 0;
        char* texto = nullptr;
        EXPECT_EQ(PX_get_data_long(px, p, 4, &l), 1);
        EXPECT_EQ(l, r + 1);
        p += 4;
        EXPECT_EQ(PX_get_data_byte(px, p, 1, &b), 1);
        EXPECT_EQ(b != 0, reg[1].toBool());
        p += 1;
        // A result other than 1 means that there is no text, as in records 0, 7 and 14; that must
        // match the empty value on our side.
        const int temTexto = PX_get_data_alpha(px, p, 12, &texto);
        EXPECT_EQ(temTexto == 1 ? QString::fromLatin1(texto) : QString(), reg[2].toString()) << r;
        // The library allocated the text, so it is released through the library's own function.
        if (texto) px->free(px, texto);
        p += 12;
        EXPECT_EQ(PX_get_data_long(px, p, 4, &l), 1);
        EXPECT_EQ(l, reg[3].toInt());
        p += 4;
        EXPECT_EQ(PX_get_data_double(px, p, 8, &x), 1);
        EXPECT_EQ(x, reg[4].toDouble());
        p += 8;
        EXPECT_EQ(PX_get_data_double(px, p, 8, &x), 1);
        EXPECT_EQ(x, reg[5].toDouble());
        p += 8;
        EXPECT_EQ(PX_get_data_short(px, p, 2, &s), 1);
        EXPECT_EQ(s, reg[6].toInt());
        p += 2;
        EXPECT_EQ(PX_get_data_long(px, p, 4, &l), 1);
        // Dates are stored as a count of days in which 1 January of year 1 is day 1, hence the + 1
        // after the subtraction.
        EXPECT_EQ(l, reg[7].toDate().toJulianDay() - QDate(1, 1, 1).toJulianDay() + 1);
    }
    PX_close(px);
    PX_delete(px);
    PX_shutdown();
}

// The secondary index as the independent reader sees it: a file of its own, the index records in the order of
// the selection mark then the key, each with the data block that holds its record.
TEST(TabelaParadoxLeitorIndependente, ReadsTheSecondaryIndexRecordsInOrder) {
    QTemporaryDir d;
    const QString arquivo = d.filePath("SEL.DB");
    const TIndiceSecundarioParadox selecao{"IX_Sel", "SELECIONADO", true};
    QString erro;
    // The 40-character text is there for its width: with it a record takes 45 bytes, so 400
    // records spread over several blocks.
    ASSERT_TRUE(TTabelaParadox::Cria(
        arquivo, {{"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0}, {"ALFA0000", T::Alfa, 40}}, 1,
        &erro, &selecao));
    constexpr int N = 400; // 45 records a data block: the hints run from 1 to 9
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro));
        // Mixes the three states of the mark: records 0 to 4 get true, false, false, true and
        // empty.
        for (int i = 0; i < N; ++i)
            ASSERT_TRUE(
                t.Insere({QVariant(), i % 5 == 4 ? QVariant() : QVariant(i % 3 == 0), QString::number(i)}, &erro));
        ASSERT_TRUE(t.Grava(&erro));
    }
    TTabelaParadox nossa;
    ASSERT_TRUE(nossa.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro));
    // Expected: empty marks first, then false, then true; within each, by REG_NUM.
    std::vector<std::tuple<int, int, int>> esperado; // mark (0 empty, 1 false, 2 true), REG_NUM, block
    // A block of 2048 bytes less 6 leaves 2042, room for 45 whole records of 45 bytes. Record 44
    // is thus in block 1, record 45 in block 2, and the last one, 399, in block 9.
    const int porBloco = (2048 - 6) / (4 + 1 + 40);
    for (int i = 0; i < N; ++i) {
        const QVariant& m = nossa.Registro(i)[1];
        esperado.emplace_back(m.isValid() ? (m.toBool() ? 2 : 1) : 0, i + 1, i / porBloco + 1);
    }
    // Tuples compare from the first element on, so this sorts by mark and then by REG_NUM. As
    // REG_NUM does not repeat, the block number never decides the order.
    std::sort(esperado.begin(), esperado.end());

    PX_boot();
    pxdoc_t* px = PX_new();
    ASSERT_NE(px, nullptr);
    // The index file is opened like any other table, with fields and records of its own.
    ASSERT_EQ(PX_open_file(px, QFile::encodeName(d.filePath("SEL.XG0")).constData()), 0);
    ASSERT_EQ(PX_get_num_fields(px), 3);
    ASSERT_EQ(PX_get_num_records(px), N);
    pxfield_t* campos = PX_get_fields(px);
    EXPECT_STREQ(campos[0].px_fname, "SELECIONADO");
    EXPECT_STREQ(campos[1].px_fname, "REG_NUM");
    EXPECT_EQ(campos[2].px_ftype, pxfShort);
    // An index record takes 7 bytes: the mark at 0, the key at 1 and the block number at 5.
    std::vector<char> dados(64);
    for (int r = 0; r < N; ++r) {
        ASSERT_NE(PX_get_record(px, r, dados.data()), nullptr) << r;
        char b = 0;
        long l = 0;
        short s = 0;
        // The result tells an empty mark from a stored false; b alone would be 0 for both.
        const int temMarca = PX_get_data_byte(px, dados.data(), 1, &b);
        EXPECT_EQ(temMarca == 1 ? (b ? 2 : 1) : 0, std::get<0>(esperado[static_cast<size_t>(r)])) << r;
        EXPECT_EQ(PX_get_data_long(px, dados.data() + 1, 4, &l), 1);
        EXPECT_EQ(l, std::get<1>(esperado[static_cast<size_t>(r)])) << r;
        EXPECT_EQ(PX_get_data_short(px, dados.data() + 5, 2, &s), 1);
        EXPECT_EQ(s, std::get<2>(esperado[static_cast<size_t>(r)])) << r;
    }
    PX_close(px);
    // Frees this document only; the library stays started for the second one, and PX_shutdown
    // comes after both.
    PX_delete(px);
    // The records file is still read as before, beside its index.
    pxdoc_t* db = PX_new();
    ASSERT_EQ(PX_open_file(db, QFile::encodeName(arquivo).constData()), 0);
    EXPECT_EQ(PX_get_num_records(db), N);
    PX_close(db);
    PX_delete(db);
    PX_shutdown();
}

} // namespace
#endif
