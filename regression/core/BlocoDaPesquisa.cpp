#include "regression/core/BlocoDaPesquisa.h"

#include <cfloat>
#include <cmath>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "the files' extended reals need the 80-bit long double");

namespace {

template <typename T> void grava(char* destino, T valor) {
    for (size_t i = 0; i < sizeof(T); ++i) destino[i] = char((uint64_t(valor) >> (8 * i)) & 0xFF);
}

template <typename T> T le(const char* origem) {
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= uint64_t(uint8_t(origem[i])) << (8 * i);
    return T(v);
}

// Offsets of the block.
constexpr int oTipo = 0, oRapida = 1, oNivel = 2, oCriterio = 4, oMascaras = 5, oCodigos = 805, oColunas = 1005,
              oModelos = 1007, oNumeroDeModelos = 121057, oEmExecucao = 121059, oInterrompida = 121060,
              oRecontar = 121061, oInicioJanela = 121062, oFimJanela = 121064, oTestados = 121066, oTotal = 121074,
              oDependente = 121082, oPorRegressao = 121084, oMarca = 121085, oVersao = 121091, oViaveis = 121095;
static_assert(oModelos + MaximoDeModelos * TamanhoDoRegistroDeModelo == oNumeroDeModelos);
static_assert(oViaveis + 8 + 996 == TamanhoDoBlocoDaPesquisa);
static_assert(oMarca == PosicaoDaMarcaDoBloco && oVersao == PosicaoDaVersaoDoBloco);

// Offsets of a model record.
constexpr int rR = 200, rModa = 280, rMedia = 320, rOutliers = 360, rRegressores = 362, rAprovados = 364, rSinais = 366,
              rReservado = 390, rCoeficientes = 401, rVariancia = 2391;
static_assert(rCoeficientes + 10 * MaximoDeCoeficientes == rVariancia);
static_assert(rVariancia + 10 == TamanhoDoRegistroDeModelo);

} // namespace

void GravaExtended(char* destino, long double valor) { std::memcpy(destino, &valor, 10); }

long double LeExtended(const char* origem) {
    long double valor = 0;
    std::memcpy(&valor, origem, 10);
    // An unusable pattern (not a number, infinite, or one the processor treats as invalid) reads as 0.
    if (!std::isfinite(valor)) return 0;
    return valor;
}

bool RegistroDeModelo::SinalNaoNegativo(int d) const {
    if (d < 1 || d > MaximoDeSinais) return false;
    return (Sinais[(d - 1) / 8] >> ((d - 1) % 8)) & 1;
}

void RegistroDeModelo::DefineSinal(int d, bool naoNegativo) {
    if (d < 1 || d > MaximoDeSinais) return;
    const uint8_t bit = uint8_t(1u << ((d - 1) % 8));
    if (naoNegativo)
        Sinais[(d - 1) / 8] |= bit;
    else
        Sinais[(d - 1) / 8] &= uint8_t(~bit);
}

void RegistroDeModelo::Grava(char* d) const {
    std::memcpy(d, Codigos.data(), MaximoDeColunas);
    const long double reais[] = {R,
                                 F,
                                 FCritico,
                                 R2Ajustado,
                                 EstimativaMediana,
                                 LimiteSuperiorMediana,
                                 LimiteInferiorMediana,
                                 PrecisaoMediana,
                                 EstimativaModa,
                                 LimiteSuperiorModa,
                                 LimiteInferiorModa,
                                 PrecisaoModa,
                                 EstimativaMedia,
                                 LimiteSuperiorMedia,
                                 LimiteInferiorMedia,
                                 PrecisaoMedia};
    for (int i = 0; i < 16; ++i) GravaExtended(d + rR + 10 * i, reais[i]);
    grava<uint16_t>(d + rOutliers, Outliers);
    grava<uint16_t>(d + rRegressores, Regressores);
    grava<uint16_t>(d + rAprovados, RegressoresAprovados);
    std::memcpy(d + rSinais, Sinais.data(), Sinais.size());
    std::memcpy(d + rReservado, Reservado.data(), Reservado.size());
    for (int i = 0; i < MaximoDeCoeficientes; ++i) GravaExtended(d + rCoeficientes + 10 * i, Coeficientes[size_t(i)]);
    GravaExtended(d + rVariancia, Variancia);
}

void RegistroDeModelo::Le(const char* o) {
    std::memcpy(Codigos.data(), o, MaximoDeColunas);
    long double* reais[] = {&R,
                            &F,
                            &FCritico,
                            &R2Ajustado,
                            &EstimativaMediana,
                            &LimiteSuperiorMediana,
                            &LimiteInferiorMediana,
                            &PrecisaoMediana,
                            &EstimativaModa,
                            &LimiteSuperiorModa,
                            &LimiteInferiorModa,
                            &PrecisaoModa,
                            &EstimativaMedia,
                            &LimiteSuperiorMedia,
                            &LimiteInferiorMedia,
                            &PrecisaoMedia};
    for (int i = 0; i < 16; ++i) *reais[i] = LeExtended(o + rR + 10 * i);
    Outliers = le<uint16_t>(o + rOutliers);
    Regressores = le<uint16_t>(o + rRegressores);
    RegressoresAprovados = le<uint16_t>(o + rAprovados);
    std::memcpy(Sinais.data(), o + rSinais, Sinais.size());
    std::memcpy(Reservado.data(), o + rReservado, Reservado.size());
    for (int i = 0; i < MaximoDeCoeficientes; ++i) Coeficientes[size_t(i)] = LeExtended(o + rCoeficientes + 10 * i);
    Variancia = LeExtended(o + rVariancia);
}

QByteArray tBlocoDaPesquisa::GravaBloco() const {
    QByteArray bytes(TamanhoDoBlocoDaPesquisa, '\0');
    char* d = bytes.data();
    d[oTipo] = char(TipoDePesquisa);
    d[oRapida] = char(PesquisaRapida);
    grava<uint16_t>(d + oNivel, NivelDaPesquisaRapida);
    d[oCriterio] = char(Criterio);
    for (int c = 0; c < MaximoDeColunas; ++c) grava<uint32_t>(d + oMascaras + 4 * c, Mascaras[size_t(c)]);
    std::memcpy(d + oCodigos, Codigos.data(), MaximoDeColunas);
    grava<uint16_t>(d + oColunas, NumeroDeColunas);
    for (int i = 0; i < MaximoDeModelos; ++i) Modelos[size_t(i)].Grava(d + oModelos + TamanhoDoRegistroDeModelo * i);
    grava<uint16_t>(d + oNumeroDeModelos, NumeroDeModelos);
    d[oEmExecucao] = char(EmExecucao);
    d[oInterrompida] = char(Interrompida);
    d[oRecontar] = char(Recontar);
    grava<uint16_t>(d + oInicioJanela, InicioDaJanela);
    grava<uint16_t>(d + oFimJanela, FimDaJanelaAtual);
    grava<int64_t>(d + oTestados, ModelosTestados);
    grava<int64_t>(d + oTotal, TotalDeModelos);
    grava<uint16_t>(d + oDependente, ColunaDependente);
    d[oPorRegressao] = char(PorRegressao);
    std::memcpy(d + oMarca, MarcaDoBloco.data(), MarcaDoBloco.size());
    grava<int32_t>(d + oVersao, VersaoDoBloco);
    grava<int64_t>(d + oViaveis, ModelosViaveis);
    return bytes;
}

void tBlocoDaPesquisa::LeBloco(const QByteArray& lidos) {
    QByteArray bytes(TamanhoDoBlocoDaPesquisa, '\0');
    std::memcpy(bytes.data(), lidos.constData(), size_t(std::min<qsizetype>(lidos.size(), TamanhoDoBlocoDaPesquisa)));
    const char* o = bytes.constData();
    TipoDePesquisa = uint8_t(o[oTipo]);
    PesquisaRapida = uint8_t(o[oRapida]);
    NivelDaPesquisaRapida = le<uint16_t>(o + oNivel);
    Criterio = uint8_t(o[oCriterio]);
    for (int c = 0; c < MaximoDeColunas; ++c) Mascaras[size_t(c)] = le<uint32_t>(o + oMascaras + 4 * c);
    std::memcpy(Codigos.data(), o + oCodigos, MaximoDeColunas);
    NumeroDeColunas = le<uint16_t>(o + oColunas);
    for (int i = 0; i < MaximoDeModelos; ++i) Modelos[size_t(i)].Le(o + oModelos + TamanhoDoRegistroDeModelo * i);
    NumeroDeModelos = le<uint16_t>(o + oNumeroDeModelos);
    EmExecucao = uint8_t(o[oEmExecucao]);
    Interrompida = uint8_t(o[oInterrompida]);
    Recontar = uint8_t(o[oRecontar]);
    InicioDaJanela = le<uint16_t>(o + oInicioJanela);
    FimDaJanelaAtual = le<uint16_t>(o + oFimJanela);
    ModelosTestados = le<int64_t>(o + oTestados);
    TotalDeModelos = le<int64_t>(o + oTotal);
    ColunaDependente = le<uint16_t>(o + oDependente);
    PorRegressao = uint8_t(o[oPorRegressao]);
    std::memcpy(MarcaDoBloco.data(), o + oMarca, MarcaDoBloco.size());
    VersaoDoBloco = le<int32_t>(o + oVersao);
    ModelosViaveis = le<int64_t>(o + oViaveis);
    ConfereBloco();
}

bool tBlocoDaPesquisa::ConfereBloco() {
    bool alterado = false;
    auto limita = [&alterado](auto& campo, auto maximo) {
        if (campo > maximo) {
            campo = maximo;
            alterado = true;
        }
    };
    limita(NumeroDeModelos, uint16_t(MaximoDeModelos));
    limita(NumeroDeColunas, uint16_t(MaximoDeColunas));
    limita(NivelDaPesquisaRapida, uint16_t(MaximoDeColunas));
    limita(InicioDaJanela, uint16_t(MaximoDeColunas));
    limita(FimDaJanelaAtual, uint16_t(MaximoDeColunas));
    limita(ColunaDependente, uint16_t(MaximoDeColunas));
    // Codes run from 0 to 14; 15 only marks an exhausted column during the enumeration.
    for (uint8_t& c : Codigos) limita(c, uint8_t(14));
    for (RegistroDeModelo& m : Modelos)
        for (uint8_t& c : m.Codigos) limita(c, uint8_t(14));
    if (ModelosTestados < 0) {
        ModelosTestados = 0;
        alterado = true;
    }
    if (alterado) Recontar = 1;
    return alterado;
}

void tBlocoDaPesquisa::ZeraBloco() { *this = tBlocoDaPesquisa{}; }
