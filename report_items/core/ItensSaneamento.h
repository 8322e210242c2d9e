#pragma once
// The sample elements left out of the calculations (marked in the sheet, or removed by the automatic
// sanitation) with the sanitation criterion in force, the elements whose residual exceeds that criterion's
// limit, and the Kolmogorov-Smirnov test of the normality of the residuals.
#include "report_items/core/EstimativasDoAvaliando.h"
#include "report_items/core/ItemTabelaCalculada.h"
#include "report_items/core/estatisticas/EstatisticasKolmogorov.h"
#include "report_items/core/estatisticas/EstatisticasSaneamento.h"

#include <vector>

class TSistema;

class TIL_Eliminadas : public tItemTabelaNoTexto {
public:
    explicit TIL_Eliminadas(tContextoDosItens& Contexto);
    void CriaMarcadores() override;
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void DefineOpcoesPadrao() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void Figuras(tFigurasDoItem& Lista) const override { Lista = figuras_; }

    void EscreveDesconsiderados();
    void EscreveTabelaSaneados();

    bool MostraSaneamento = true; // TAEMS
    bool MostraNaoUsadas = true;  // TAEMN
    uint16_t NumeroDesconsiderados = 0;
    uint16_t NumeroSaneados = 0;
    // Grid rows: the disregarded ones first, then the sanitised ones, each group in grid order.
    std::vector<int> LinhasListadas;
    QChar TabelaAtual = QLatin1Char('E');

private:
    void escreveCriterio();
    void larguras();
    tFigurasDoItem figuras_;
};

class TIL_Outliers : public tItemTabelaCalculada {
public:
    explicit TIL_Outliers(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;

    // The criterion's limits of the last layout.
    tLimitesDeSaneamento Limites;
    int32_t NumeroOutliers = 0;
    std::vector<int> ElementosDiscrepantes; // used rows, 1-based
    int32_t NumeroSaneados = 0;

private:
    void escreveCriterio(int Metodo);
    void escreveComentarios(int Metodo);
    // The figure of column 3 of element j by the method; NAN when the method shows none.
    long double coluna3(int Metodo, int j) const;
};

class TIL_TesteKolmogorov : public tItemTabelaCalculada {
public:
    explicit TIL_TesteKolmogorov(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;

    // The test of the last layout, which the table and the texts format.
    tTesteKolmogorov Teste;

    long double MaiorDiferenca = 0;
    long double ValorCriticoKS = 0;
    int Nivel = 0; // percent
};

// The grid rows marked not to be used (Saneadas false) or sanitised (true), in grid order.
std::vector<int> LinhasMarcadas(const TSistema& Sistema, bool Saneadas);
