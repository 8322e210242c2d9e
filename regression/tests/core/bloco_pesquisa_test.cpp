/*
 * Pins the byte layout of the saved model search block and what reading makes of incomplete or
 * corrupt bytes. One sample block, with recognisable values at both ends of its arrays, is written
 * by GravaBloco; the tests then compare bytes at fixed offsets, read them back with LeBloco, or
 * patch them first. The offsets are literal numbers, so moving or resizing a field of the block
 * breaks these tests.
 */
#include "regression/core/BlocoDaPesquisa.h"
#include "spreadsheet/core/TArquivoOrvan.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Assembles a little-endian integer of up to 8 bytes: 07 01 00 00 gives 7 + 1·256 = 263. The
// uint8_t cast keeps a byte of 80h or more from being sign-extended over the higher ones. The
// caller keeps pos + tamanho inside the array.
uint64_t inteiroEm(const QByteArray& b, int pos, int tamanho) {
    uint64_t v = 0;
    for (int i = 0; i < tamanho; ++i) v |= uint64_t(uint8_t(b[pos + i])) << (8 * i);
    return v;
}

// Bytes of the extended 1.0 (mantissa 8000000000000000h, exponent 3FFFh) and of -2.5
// (mantissa A000000000000000h, exponent 4000h with the sign).
const QByteArray kUm = QByteArray::fromHex("0000000000000080ff3f");
// The bytes run from the least significant: the final 00 c0 is C000h, exponent 4000h plus the sign
// bit 8000h. The mantissa stands for 1.25 and the exponent is one above that of 1.0, hence 1.25 ·
// 2.
const QByteArray kMenosDoisEMeio = QByteArray::fromHex("00000000000000a000c0");

std::unique_ptr<tBlocoDaPesquisa> blocoExemplo() {
    auto b = std::make_unique<tBlocoDaPesquisa>();
    b->TipoDePesquisa = 2;
    b->PesquisaRapida = 1;
    b->NivelDaPesquisaRapida = 197;
    b->Criterio = 4;
    // Setting the first and the last element of an array makes a wrong element size or count
    // visible at the far end.
    b->Mascaras[0] = 263;
    b->Mascaras[199] = 0x12345678;
    b->Codigos[0] = 8;
    b->Codigos[199] = 14;
    b->NumeroDeColunas = 200;
    RegistroDeModelo& m = b->Modelos[49];
    m.Codigos[0] = 1;
    m.Codigos[199] = 2;
    m.R = 1;
    m.F = -2.5L;
    // An extended real carries more digits of this value than a double, so the round trip fails if
    // it passes through one.
    m.PrecisaoMediana = -1e308L;
    m.EstimativaModa = 1;
    m.PrecisaoMedia = 1;
    m.Outliers = 0x0A0B;
    m.Regressores = 3;
    m.RegressoresAprovados = 2;
    // Signs are packed eight to a byte, coefficient k at bit (k-1) mod 8 of byte (k-1)/8: 1 gives
    // 01h in byte 0, 10 gives 02h in byte 1 and 192 gives 80h in byte 23, the last.
    m.DefineSinal(1, true);
    m.DefineSinal(10, true);
    m.DefineSinal(192, true);
    m.DefineSinal(193, true); // no bit for it
    m.Coeficientes[0] = 1;
    m.Coeficientes[198] = -2.5L;
    m.Variancia = 1;
    b->Modelos[0].R = 1;
    b->NumeroDeModelos = 50;
    b->EmExecucao = 1;
    b->Interrompida = 1;
    // Zero here, so that a 1 after reading can only come from LeBloco asking for a recount.
    b->Recontar = 0;
    b->InicioDaJanela = 3;
    b->FimDaJanelaAtual = 200;
    b->ModelosTestados = 0x0102030405060708LL;
    b->TotalDeModelos = -1;
    b->ColunaDependente = 7;
    b->PorRegressao = 1;
    b->MarcaDoBloco = {1, 2, 3, 4, 5, 6};
    b->VersaoDoBloco = 2;
    b->ModelosViaveis = 77;
    return b;
}

TEST(BlocoDaPesquisa, BytesNosSeusLugares) {
    const QByteArray b = blocoExemplo()->GravaBloco();
    // The header takes 5 + 4·200 + 200 + 2 = 1007 bytes and the 50 models 2401 each, so the fields
    // after them start at 121057.
    ASSERT_EQ(b.size(), 122099);
    EXPECT_EQ(inteiroEm(b, 0, 1), 2u);
    EXPECT_EQ(inteiroEm(b, 1, 1), 1u);
    EXPECT_EQ(inteiroEm(b, 2, 2), 197u);
    EXPECT_EQ(inteiroEm(b, 4, 1), 4u);
    EXPECT_EQ(inteiroEm(b, 5, 4), 263u);
    EXPECT_EQ(inteiroEm(b, 5 + 4 * 199, 4), 0x12345678u);
    EXPECT_EQ(inteiroEm(b, 805, 1), 8u);
    EXPECT_EQ(inteiroEm(b, 805 + 199, 1), 14u);
    EXPECT_EQ(inteiroEm(b, 1005, 2), 200u);
    EXPECT_EQ(b.mid(1007 + 200, 10), kUm); // R of model 1

    // Model 50 starts at 118656. Inside a record come 200 codes, ten-byte reals from 200, three
    // counters from 360, 24 bytes of signs from 366, 199 coefficients from 401 and the variance in
    // the last ten bytes.
    const int r = 1007 + 2401 * 49;
    EXPECT_EQ(inteiroEm(b, r, 1), 1u);
    EXPECT_EQ(inteiroEm(b, r + 199, 1), 2u);
    EXPECT_EQ(b.mid(r + 200, 10), kUm);
    EXPECT_EQ(b.mid(r + 210, 10), kMenosDoisEMeio);
    EXPECT_EQ(b.mid(r + 280, 10), kUm);
    EXPECT_EQ(b.mid(r + 350, 10), kUm);
    EXPECT_EQ(inteiroEm(b, r + 360, 2), 0x0A0Bu);
    EXPECT_EQ(inteiroEm(b, r + 362, 2), 3u);
    EXPECT_EQ(inteiroEm(b, r + 364, 2), 2u);
    EXPECT_EQ(inteiroEm(b, r + 366, 1), 0x01u);
    EXPECT_EQ(inteiroEm(b, r + 367, 1), 0x02u); // coefficient 10: byte 1, value 2
    EXPECT_EQ(inteiroEm(b, r + 366 + 23, 1), 0x80u);
    // These bytes follow the signs: a bit stored for coefficient 193 would show in the first of
    // them.
    EXPECT_EQ(b.mid(r + 390, 11), QByteArray(11, '\0'));
    EXPECT_EQ(b.mid(r + 401, 10), kUm);
    EXPECT_EQ(b.mid(r + 401 + 10 * 198, 10), kMenosDoisEMeio);
    EXPECT_EQ(b.mid(r + 2391, 10), kUm);

    EXPECT_EQ(inteiroEm(b, 121057, 2), 50u);
    EXPECT_EQ(inteiroEm(b, 121059, 1), 1u);
    EXPECT_EQ(inteiroEm(b, 121060, 1), 1u);
    EXPECT_EQ(inteiroEm(b, 121061, 1), 0u);
    EXPECT_EQ(inteiroEm(b, 121062, 2), 3u);
    EXPECT_EQ(inteiroEm(b, 121064, 2), 200u);
    EXPECT_EQ(inteiroEm(b, 121066, 8), 0x0102030405060708u);
    EXPECT_EQ(inteiroEm(b, 121074, 8), ~uint64_t(0));
    EXPECT_EQ(inteiroEm(b, 121082, 2), 7u);
    EXPECT_EQ(inteiroEm(b, 121084, 1), 1u);
    EXPECT_EQ(b.mid(121085, 6), QByteArray::fromHex("010203040506"));
    EXPECT_EQ(inteiroEm(b, 121091, 4), 2u);
    EXPECT_EQ(inteiroEm(b, 121095, 8), 77u);
    EXPECT_EQ(b.mid(121103), QByteArray(996, '\0'));
}

TEST(BlocoDaPesquisa, IdaEVoltaSemPerda) {
    auto original = blocoExemplo();
    const QByteArray bytes = original->GravaBloco();
    auto lido = std::make_unique<tBlocoDaPesquisa>();
    lido->LeBloco(bytes);
    EXPECT_EQ(lido->GravaBloco(), bytes);
    EXPECT_EQ(lido->Modelos[49].PrecisaoMediana, -1e308L);
    EXPECT_TRUE(lido->Modelos[49].SinalNaoNegativo(192));
    EXPECT_FALSE(lido->Modelos[49].SinalNaoNegativo(2));
    EXPECT_FALSE(lido->Modelos[49].SinalNaoNegativo(193));
    // A negative total comes back unchanged and asks for no recount, unlike a negative
    // ModelosTestados.
    EXPECT_EQ(lido->TotalDeModelos, -1);
    EXPECT_EQ(lido->Recontar, 0);
}

TEST(BlocoDaPesquisa, LeituraCurtaOuLongaCompletaComZeros) {
    auto original = blocoExemplo();
    const QByteArray bytes = original->GravaBloco();
    auto lido = std::make_unique<tBlocoDaPesquisa>();
    // 1007 bytes end right before the first model: the header is read and everything after it must
    // be zero.
    lido->LeBloco(bytes.left(1007));
    EXPECT_EQ(lido->Mascaras[199], 0x12345678u);
    EXPECT_EQ(lido->NumeroDeModelos, 0);
    EXPECT_EQ(lido->Modelos[0].R, 0);
    EXPECT_EQ(lido->GravaBloco().mid(1007), QByteArray(122099 - 1007, '\0'));

    // The object still holds the short read, so this also shows that a new read replaces it whole;
    // the 500 bytes past the block's size are ignored.
    lido->LeBloco(bytes + QByteArray(500, '\x7f'));
    EXPECT_EQ(lido->GravaBloco(), bytes);
}

TEST(BlocoDaPesquisa, ValoresForaDosLimitesSaoContidosEPedemRecontagem) {
    struct Caso {
        const char* nome;
        int pos, tamanho;
        uint64_t valor;
    } casos[] = {{"modelos", 121057, 2, 51},    {"colunas", 1005, 2, 300},
                 {"nível", 2, 2, 65535},        {"início", 121062, 2, 201},
                 {"fim", 121064, 2, 9999},      {"dependente", 121082, 2, 250},
                 {"código", 805 + 5, 1, 200},   {"código do modelo", 1007 + 3, 1, 15},
                 {"testados", 121066, 8, ~0ull}};
    auto lido = std::make_unique<tBlocoDaPesquisa>();
    // Each case puts one value past its limit, such as 51 models where 50 fit or code 15 where 14
    // is the highest. Every limit is then checked, whichever field was changed.
    for (const Caso& c : casos) {
        QByteArray bytes = blocoExemplo()->GravaBloco();
        for (int i = 0; i < c.tamanho; ++i) bytes[c.pos + i] = char((c.valor >> (8 * i)) & 0xFF);
        lido->LeBloco(bytes);
        EXPECT_EQ(lido->Recontar, 1) << c.nome;
        EXPECT_LE(lido->NumeroDeModelos, 50) << c.nome;
        EXPECT_LE(lido->NumeroDeColunas, 200) << c.nome;
        EXPECT_LE(lido->NivelDaPesquisaRapida, 200) << c.nome;
        EXPECT_LE(lido->InicioDaJanela, 200) << c.nome;
        EXPECT_LE(lido->FimDaJanelaAtual, 200) << c.nome;
        EXPECT_LE(lido->ColunaDependente, 200) << c.nome;
        EXPECT_LE(lido->Codigos[5], 14) << c.nome;
        EXPECT_LE(lido->Modelos[0].Codigos[3], 14) << c.nome;
        // The eight FFh bytes of the last case read as -1, which is no count.
        EXPECT_GE(lido->ModelosTestados, 0) << c.nome;
    }
    // Not-a-number and infinite reals read as 0.
    QByteArray bytes = blocoExemplo()->GravaBloco();
    // Exponent 7FFFh with only the top mantissa bit set is positive infinity.
    bytes.replace(1007 + 200, 10, QByteArray::fromHex("0000000000000080ff7f"));
    lido->LeBloco(bytes);
    EXPECT_EQ(lido->Modelos[0].R, 0);
}

// The spreadsheet file stores the block whole and checks its mark and version where the block writes them.
TEST(BlocoDaPesquisa, MarcaEVersaoOndeOArquivoAsProcura) {
    auto b = blocoExemplo();
    std::copy(ChaveDoArquivo().begin(), ChaveDoArquivo().end(), b->MarcaDoBloco.begin());
    b->VersaoDoBloco = VersaoDoBlocoAtual;
    const QByteArray bytes = b->GravaBloco();
    ASSERT_EQ(bytes.size(), TamanhoDoBlocoDaPesquisa);
    // The constants have to agree with the offsets of BytesNosSeusLugares: 121085 for the mark and
    // 121091 for the version.
    EXPECT_EQ(bytes.mid(PosicaoDaMarcaDoBloco, 6),
              QByteArray(reinterpret_cast<const char*>(ChaveDoArquivo().data()), 6));
    EXPECT_EQ(inteiroEm(bytes, PosicaoDaVersaoDoBloco, 4), uint64_t(VersaoDoBlocoAtual));
}

} // namespace
