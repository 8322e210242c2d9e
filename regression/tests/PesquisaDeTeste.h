#pragma once
// A search run over a generated sample, with the regression system, the search's view of it and the property
// under appraisal set to the sample's means: what the model details and the best-models window start from.
#include "base/core/QvBase.h"
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"
#include "regression/tests/RelatorioDeTeste.h"
#include "spreadsheet/core/Avaliando.h"
#include "tests/tools/probe/AmostraCsv.h"

#include <memory>

struct PesquisaDeTeste {
    RelatorioDeTeste relatorio;
    // The inferential mode, the system's and the search's.
    tObjModalidadeEstatistica modo;
    // The criteria the system and the search read and where the search notes the chosen model: the run's own.
    tEstadoDaRegressao estado;

    explicit PesquisaDeTeste(unsigned semente = 7, int linhas = 30, int regressores = 3, bool comAvaliando = true) {
        GradeMemoriaDaPesquisa::Gera(memoria, linhas, regressores, semente);
        if (comAvaliando) DefineAvaliandoNasMedias();
        monta();
    }
    // The sample of a CSV file (names on the first line, ";" between fields), the column named Dependente the
    // dependent, with no property under appraisal: the search the probe's "pesquisa" makes of the file.
    PesquisaDeTeste(const QString& Csv, const QString& Dependente) {
        const qsizetype d = probe::leCsvAmostra(Csv, memoria) ? memoria.nomes.indexOf(Dependente) : -1;
        if (d >= 0) memoria.variaveis[size_t(d)].dependente = true;
        Lida = d >= 0;
        monta();
    }
    // The CSV was read and has the dependent column.
    bool Lida = true;

    // The property's characteristics: the sample's mean of every regressor.
    void DefineAvaliandoNasMedias() {
        const int linhas = memoria.UltimaLinhaUsada();
        for (int c = 2; c <= int(memoria.nomes.size()); ++c) {
            long double soma = 0;
            for (int r = 1; r <= linhas; ++r) soma += memoria.ValorDaCelula(c, r);
            AtribuiValorNaLista(&avaliando.CaracteristicasDoAvaliando, memoria.nomes[c - 1],
                                GradeMemoria::texto(soma / linhas));
        }
    }
    bool Executa(int tipo = 1) {
        pesquisa->TipoDePesquisa = uint8_t(tipo);
        pesquisa->DefineMascarasPeloTipo(grade.get());
        return pesquisa->Executa();
    }

    // The property under appraisal the system estimates at (the report items' too).
    tAvaliando avaliando;
    GradeMemoria memoria;
    std::unique_ptr<TSistema> sistema;
    std::unique_ptr<TSistemaDaPesquisa> adaptador;
    std::unique_ptr<GradeMemoriaDaPesquisa> grade;
    std::unique_ptr<TPesquisa> pesquisa;
    std::vector<MensagemDaPesquisa> mensagens;

private:
    void monta() {
        modo.Modalidade = 0;
        sistema = std::make_unique<TSistema>(&memoria, &modo, estado.CriteriosAtivos);
        sistema->CaracteristicasDoAvaliando = &avaliando.CaracteristicasDoAvaliando;
        adaptador = std::make_unique<TSistemaDaPesquisa>(*sistema, true);
        grade = std::make_unique<GradeMemoriaDaPesquisa>(memoria);
        pesquisa = std::make_unique<TPesquisa>(grade.get(), adaptador.get(), estado, &modo);
        pesquisa->Modalidade = [] { return 0; };
        pesquisa->CriaJanelaDeProgresso = &JanelaDeProgressoMuda::Cria;
        pesquisa->Mensagem = [this](const MensagemDaPesquisa& m) {
            mensagens.push_back(m);
            return m.Botoes.isEmpty() ? 1 : m.Botoes.first().second;
        };
    }
};
