// The search spread over threads against the search on one thread: the same block byte for byte, the same counts,
// whatever the number of threads, the criterion, the filters, the quick search or the ties; an interruption that
// stops the threads at once and a resumption that ends where an uninterrupted search ends.
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <gtest/gtest.h>
#include <memory>

#include <cstring>
#include <functional>
#include <memory>

namespace {

struct Busca {
    // The criteria the search filters with and where it notes the chosen model: the search's own.
    tEstadoDaRegressao estado;
    // With `gemea`, the last regressor is an exact copy of the first: models that differ only in which of the two
    // they use tie bit for bit.
    Busca(int linhas, int regressores, unsigned semente, bool gemea = false) {
        GradeMemoriaDaPesquisa::Gera(memoria, linhas, regressores, semente);
        if (gemea) memoria.celulas.back() = memoria.celulas[1];
        sistema = std::make_unique<TSistema>(&memoria, nullptr, estado.CriteriosAtivos);
        adaptador = std::make_unique<TSistemaDaPesquisa>(*sistema, true);
        grade = std::make_unique<GradeMemoriaDaPesquisa>(memoria);
        pesquisa = std::make_unique<TPesquisa>(grade.get(), adaptador.get(), estado);
        pesquisa->Modalidade = [] { return 0; };
        pesquisa->Mensagem = [this](const MensagemDaPesquisa& m) {
            mensagens << m.Texto;
            return 1;
        };
        pesquisa->CriaJanelaDeProgresso = &JanelaDeProgressoMuda::Cria;
    }
    GradeMemoria memoria;
    std::unique_ptr<TSistema> sistema;
    std::unique_ptr<TSistemaDaPesquisa> adaptador;
    std::unique_ptr<GradeMemoriaDaPesquisa> grade;
    std::unique_ptr<TPesquisa> pesquisa;
    QStringList mensagens;
};

// Sets Interrompida once the search has tested a number of candidates.
class Parar : public IJanelaDeProgressoDaPesquisa {
public:
    Parar(tBlocoDaPesquisa* b, int64_t apos) : b(b), apos(apos) {}
    void Inicia() override {}
    void Atualiza() override {
        if (b->Interrompida || b->ModelosTestados < apos) return;
        b->Interrompida = 1;
    }
    void DefineCriterio(const QString&, const QString&) override {}
    void DefineMetodo(const QString&) override {}
    void Mostra() override {}
    void Fecha() override {}

private:
    tBlocoDaPesquisa* b;
    int64_t apos;
};

struct Caso {
    const char* nome;
    int regressores;
    bool gemea;
    std::function<void(TPesquisa&)> configura;
};

struct Resultado {
    QByteArray bloco;
    int64_t testados, viaveis, comErro;
    QStringList mensagens;
};

Resultado executa(const Caso& c, int nucleos) {
    Busca b(40, c.regressores, 17, c.gemea);
    TPesquisa& p = *b.pesquisa;
    p.NucleosDeCalculo = nucleos;
    c.configura(p);
    p.DefineMascarasPeloTipo(b.grade.get());
    p.Executa();
    return {p.GravaBloco(), p.ModelosTestados, p.ModelosViaveis, p.CandidatosComErro, b.mensagens};
}

TEST(PesquisaParalela, MesmoBlocoComQualquerNumeroDeNucleos) {
    const Caso casos[] = {
        {"correlacao", 5, false, [](TPesquisa&) {}},
        {"correlacao com empates", 5, true, [](TPesquisa&) {}},
        {"significancia, exige regressao", 5, false, [](TPesquisa& p) { p.Criterio = 1, p.ExigirRegressao = 1; }},
        {"regressores, empates por R", 5, true, [](TPesquisa& p) { p.Criterio = 2; }},
        {"regressores, todos aprovados", 5, false, [](TPesquisa& p) { p.Criterio = 2, p.ExigirRegressores = 1; }},
        {"R2 ajustado, R minimo", 5, true, [](TPesquisa& p) { p.Criterio = 3, p.ExigirRMinimo = 1, p.RMinimo = 0.9L; }},
        {"precisao, normalidade e outliers", 5, false,
         [](TPesquisa& p) { p.Criterio = 4, p.ExigirNormalidade = 1, p.LimitarOutliers = 1, p.MaximoDeOutliers = 1; }},
        {"aceitar todos", 4, true, [](TPesquisa& p) { p.AceitarTodos = 1, p.ExigirRMinimo = 1, p.RMinimo = 2; }},
        {"nenhum passa", 4, false, [](TPesquisa& p) { p.ExigirRMinimo = 1, p.RMinimo = 2; }},
        {"completa", 3, true, [](TPesquisa& p) { p.TipoDePesquisa = 2; }},
        {"rapida nivel 1", 6, true, [](TPesquisa& p) { p.PesquisaRapida = 1, p.NivelDaPesquisaRapida = 1; }},
        {"rapida nivel 2, precisao", 6, false,
         [](TPesquisa& p) { p.PesquisaRapida = 1, p.NivelDaPesquisaRapida = 2, p.Criterio = 4; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resultado um = executa(c, 1);
        EXPECT_GT(um.testados, 0);
        for (int nucleos : {2, 3, 8}) {
            SCOPED_TRACE(nucleos);
            const Resultado varios = executa(c, nucleos);
            EXPECT_TRUE(varios.bloco == um.bloco);
            EXPECT_EQ(varios.testados, um.testados);
            EXPECT_EQ(varios.viaveis, um.viaveis);
            EXPECT_EQ(varios.comErro, um.comErro);
            EXPECT_EQ(varios.mensagens, um.mensagens);
        }
    }
}

// Stopped after a given number of candidates, the search leaves the same block on any number of threads, and a
// search resumed from that block, on other threads again, ends with the block of an uninterrupted search.
TEST(PesquisaParalela, InterrompidaERetomadaIgualAUmaSo) {
    const auto configura = [](TPesquisa& p, int nucleos) {
        p.NucleosDeCalculo = nucleos;
        p.Criterio = 2;
    };
    Busca inteira(40, 6, 3);
    configura(*inteira.pesquisa, 1);
    inteira.pesquisa->DefineMascarasPeloTipo(inteira.grade.get());
    ASSERT_TRUE(inteira.pesquisa->Executa());

    for (int64_t apos : {1, 127, 128, 129, 1000, 4095}) {
        SCOPED_TRACE(apos);
        QByteArray parada[2];
        int nucleos[2] = {1, 8};
        for (int i = 0; i < 2; ++i) {
            Busca parte(40, 6, 3);
            configura(*parte.pesquisa, nucleos[i]);
            parte.pesquisa->DefineMascarasPeloTipo(parte.grade.get());
            parte.pesquisa->CriaJanelaDeProgresso = [apos](tBlocoDaPesquisa* b) {
                return std::make_unique<Parar>(b, apos);
            };
            parte.pesquisa->Executa();
            EXPECT_EQ(parte.pesquisa->ModelosTestados, apos);
            EXPECT_EQ(parte.pesquisa->Interrompida, 1);
            parada[i] = parte.pesquisa->GravaBloco();
        }
        EXPECT_TRUE(parada[0] == parada[1]);

        Busca resto(40, 6, 3);
        resto.pesquisa->LeBloco(parada[0]);
        resto.pesquisa->NucleosDeCalculo = 3;
        EXPECT_TRUE(resto.pesquisa->Executa());
        EXPECT_TRUE(resto.pesquisa->GravaBloco() == inteira.pesquisa->GravaBloco());
    }
}

// Once told to stop, each thread fits at most the candidate it holds: the slices handed out ahead, hundreds of
// candidates each once the pace is known, are left unfitted. Whether a thread holds a slice at the moment of the
// interruption depends on the machine, so the search is stopped at three points.
TEST(PesquisaParalela, InterrupcaoParaOsNucleosDeImediato) {
    for (int64_t apos : {20000, 30000, 40000}) {
        SCOPED_TRACE(apos);
        // Ten million candidates over a thousand rows: far more than the slices handed out before the interruption.
        Busca b(1000, 5, 9);
        TPesquisa& p = *b.pesquisa;
        p.NucleosDeCalculo = 8;
        p.TipoDePesquisa = 2;
        p.DefineMascarasPeloTipo(b.grade.get());
        p.CriaJanelaDeProgresso = [apos](tBlocoDaPesquisa* bloco) { return std::make_unique<Parar>(bloco, apos); };
        p.Executa();
        EXPECT_EQ(p.Interrompida, 1);
        EXPECT_EQ(p.ModelosTestados, apos);
        EXPECT_LE(p.CandidatosAposAParada, p.NucleosDeCalculo);
    }
}

// The three precisions of a kept model computed together give what each gives alone, bit for bit, also when the
// value under appraisal is outside a transformation's domain and the intervals raise math errors.
TEST(PesquisaParalela, TresPrecisoesDeUmaVezIguaisAsTresSeparadas) {
    Busca b(30, 3, 21);
    QStringList caracteristicas;
    b.sistema->CaracteristicasDoAvaliando = &caracteristicas;
    AtribuiValorNaLista(&caracteristicas, QStringLiteral("X1"), QStringLiteral("40"));
    AtribuiValorNaLista(&caracteristicas, QStringLiteral("X2"), QStringLiteral("-3"));
    AtribuiValorNaLista(&caracteristicas, QStringLiteral("X3"), QStringLiteral("0"));
    TSistemaDaPesquisa& s = *b.adaptador;
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    const auto bits = [](const IntervaloDaEstimativa& i) {
        return QByteArray(reinterpret_cast<const char*>(&i.Estimativa), 10) +
               QByteArray(reinterpret_cast<const char*>(&i.Superior), 10) +
               QByteArray(reinterpret_cast<const char*>(&i.Inferior), 10) +
               QByteArray(reinterpret_cast<const char*>(&i.Precisao), 10);
    };
    const uint8_t codigos[] = {1, 2, 5, 8};
    int ajustados = 0, comErro = 0;
    // X1 is valid under every code, X2 (negative) fails under ln x, X3 (zero) under 1/x.
    for (uint8_t y : codigos)
        for (uint8_t a : codigos)
            for (uint8_t b2 : {1, 2})
                for (uint8_t c : {0, 1, 8}) {
                    std::vector<uint16_t> colunas{1, 2, 3};
                    std::vector<uint8_t> cods{y, a, b2};
                    if (c) colunas.push_back(4), cods.push_back(c);
                    s.LimpaErroMatematico();
                    s.DefineModelo(colunas, cods);
                    if (!s.MontaEquacoesNormais() || !s.ResolveEquacoesNormais() || !s.CalculaEstatisticas() ||
                        s.ErroMatematico())
                        continue;
                    ++ajustados;
                    IntervaloDaEstimativa separadas[3], juntas[3];
                    separadas[0].Precisao = s.CalculaAmplitudeRelativaMediana(
                        separadas[0].Estimativa, separadas[0].Superior, separadas[0].Inferior);
                    separadas[1].Precisao = s.CalculaAmplitudeRelativaModa(
                        separadas[1].Estimativa, separadas[1].Superior, separadas[1].Inferior);
                    separadas[2].Precisao = s.CalculaAmplitudeRelativaMedia(
                        separadas[2].Estimativa, separadas[2].Superior, separadas[2].Inferior);
                    const bool erroSeparadas = s.ErroMatematico();
                    comErro += erroSeparadas;
                    s.LimpaErroMatematico();
                    s.CalculaAmplitudesRelativas(juntas[0], juntas[1], juntas[2]);
                    EXPECT_EQ(s.ErroMatematico(), erroSeparadas);
                    for (int i = 0; i < 3; ++i)
                        EXPECT_EQ(bits(juntas[i]), bits(separadas[i])) << int(y) << int(a) << int(b2) << int(c);
                }
    EXPECT_GT(ajustados, 20);
    EXPECT_GT(comErro, 0);
    EXPECT_LT(comErro, ajustados);
}

} // namespace
