#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/ImpressaoDaAmostra.h"
#include "report_items/core/ContextoDosItens.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Area, price, district (text, not used) and rooms; the dependent column is the case's.
struct Planilha {
    TGridOrvanDados g;
    explicit Planilha(int Dependente) {
        g.DefineDesfazerSuspenso(true);
        const char* nomes[] = {"Área", "Preço", "Bairro", "Quartos"};
        for (int c = 1; c <= 4; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = QString::fromUtf8(nomes[c - 1]);
            v->Tipo = c == 3 ? tvTexto : tvNumerica;
            v->Usada = c != 3;
            v->Dependente = c == Dependente;
            g.DefineCelula(c, 0, v->Nome);
            g.AtribuiObjetoColuna(c, std::move(v));
            g.ConfiguraEditorDaColuna(c, *g.VariavelDaColuna(c));
        }
        const char* linhas[][4] = {{"100", "250000", "Centro", "2"},
                                   {"120", "290000", "Sul", "3"},
                                   {"150", "360000", "Norte", "3"},
                                   {"200", "470000", "Leste", "4"}};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) g.DefineCelula(c, r, QString::fromUtf8(linhas[r - 1][c - 1]));
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
    }
};

struct Retrato {
    std::vector<uint16_t> colunas;
    std::vector<uint8_t> codigos;
    std::vector<std::pair<QString, int>> status; // name, in-model flag
    int dependente = 0;
    std::array<uint32_t, MaximoDeColunas> mascaras{};
    int amostragensDesativadas = 0;
    bool operator==(const Retrato&) const = default;
};

Retrato retrato(const TSistema& s, const tBlocoDaPesquisa& p) {
    Retrato r;
    for (int j = 1; j <= 6; ++j) {
        r.colunas.push_back(s.Modelo.Colunas[j]);
        r.codigos.push_back(s.Modelo.Transformacoes[j]);
    }
    for (const tStatusVar& v : s.StatusDasVariaveis) r.status.emplace_back(v.Nome, v.NoModelo);
    r.dependente = s.ColunaDependente;
    r.mascaras = p.Mascaras;
    r.amostragensDesativadas = s.AmostragensDesativadas;
    return r;
}

class ImpressaoDaAmostra : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        planilha = std::make_unique<Planilha>(GetParam());
        gradeDoSistema = std::make_unique<TGradeSistemaDaPlanilha>(planilha->g);
        estado.CriaSistemaEPesquisa(planilha->g, *gradeDoSistema, nullptr, false, avaliando, {});
        // The chosen model: price over log of area, the search masks as the user left them.
        estado.Sistema()->Modelo.Colunas[1] = 2;
        estado.Sistema()->Modelo.Transformacoes[1] = 1;
        estado.Sistema()->Modelo.Colunas[2] = 1;
        estado.Sistema()->Modelo.Transformacoes[2] = 3;
        estado.Sistema()->Modelo.Colunas[3] = 0;
        // Left past the end by an earlier, longer model: not part of the model, and not to become part of it.
        estado.Sistema()->Modelo.Colunas[5] = 3;
        estado.Sistema()->Modelo.Colunas[6] = 4;
        for (size_t c = 0; c < 4; ++c) estado.Pesquisa()->Mascaras[c] = MascaraPadrao + uint32_t(c);
        estado.Pesquisa()->Mascaras[5] = 77; // beyond the sheet
        estado.Sistema()->LevantaStatusDasVariaveis();
        antes = retrato(*estado.Sistema(), *estado.Pesquisa());
    }
    void TearDown() override { estado.LiberaSistemaEPesquisa(); }
    tAvaliando avaliando;
    tEstadoDoOrvan estado;
    tModalidadeDoOrvan semModo;
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    // No sheet is open in the program: the print reads the one it is handed.
    TGridOrvanDados semPlanilha;
    tContextoDosItens itens{estado, avaliando, semModo, estadoDaJanela, semPlanilha};
    std::unique_ptr<Planilha> planilha;
    std::unique_ptr<TGradeSistemaDaPlanilha> gradeDoSistema;
    Retrato antes;
};

} // namespace

// What the table item sees while it prints: every column at {x}, the dependent first (column 1 in its place),
// the statuses of the whole sheet; afterwards the chosen model, its statuses and the masks are back.
TEST_P(ImpressaoDaAmostra, OSistemaDescreveAPlanilhaEVoltaComoEstava) {
    const int d = GetParam();
    bool impresso = false;
    ImprimeAmostraComOSistema(*estado.Sistema(), estado.Pesquisa(), planilha->g.UltimaColunaUsada(), [&] {
        impresso = true;
        for (size_t c = 0; c < 4; ++c) EXPECT_EQ(estado.Pesquisa()->Mascaras[c], MascaraX) << c + 1;
        EXPECT_EQ(estado.Pesquisa()->Mascaras[5], 77u) << "beyond the sheet nothing changes";
        EXPECT_EQ(estado.Sistema()->ColunaDependente, d);
        EXPECT_EQ(estado.Sistema()->Modelo.Colunas[1], d);
        if (d != 0) {
            EXPECT_EQ(estado.Sistema()->Modelo.Colunas[5], 0) << "the sheet's four columns, then the end";
        }
        const std::vector<std::pair<QString, int>> noModelo =
            d == 0 ? std::vector<std::pair<QString, int>>{{"Área", 0}, {"Preço", 0}, {"Bairro", 0}, {"Quartos", 0}}
                   : std::vector<std::pair<QString, int>>{{"Área", 1}, {"Preço", 1}, {"Bairro", 0}, {"Quartos", 1}};
        EXPECT_EQ(retrato(*estado.Sistema(), *estado.Pesquisa()).status, noModelo);
    });
    EXPECT_TRUE(impresso);
    EXPECT_EQ(retrato(*estado.Sistema(), *estado.Pesquisa()), antes);
}

TEST_P(ImpressaoDaAmostra, UmaFalhaNaImpressaoTambemDevolveOSistema) {
    EXPECT_THROW(ImprimeAmostraComOSistema(*estado.Sistema(), estado.Pesquisa(), planilha->g.UltimaColunaUsada(),
                                           [] { throw std::runtime_error("impressora"); }),
                 std::runtime_error);
    EXPECT_EQ(retrato(*estado.Sistema(), *estado.Pesquisa()), antes);
}

// Dependent in column 1, in another column, and none.
INSTANTIATE_TEST_SUITE_P(Dependente, ImpressaoDaAmostra, ::testing::Values(1, 2, 0));
