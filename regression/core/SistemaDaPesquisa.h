#pragma once
// The regression system seen by the model search. In the quick form the centred normal equations of each
// candidate are assembled from sums computed once per search (TSomasDaPesquisa) instead of being rebuilt from the
// rows; the system's transformed columns and plain sums are brought up to date only when a step needs them
// (residuals, tests, estimates), so candidates dropped by the cheap checks never touch the rows.
#include "regression/core/InterfacesDaPesquisa.h"
#include "regression/core/Matrizes.h"
#include "regression/core/SomasDaPesquisa.h"

#include <vector>

class TSistema;
class TGradeSistema;

class TSistemaDaPesquisa : public ISistemaDaPesquisa {
public:
    explicit TSistemaDaPesquisa(TSistema& sistema, bool rapido = true);
    ~TSistemaDaPesquisa() override;

    void LimpaSaneamento() override;
    bool LeDadosDaPlanilha() override;
    void DefineModelo(const std::vector<uint16_t>& colunas, const std::vector<uint8_t>& codigos) override;
    bool MontaEquacoesNormais() override;
    bool ResolveEquacoesNormais() override;
    bool CalculaEstatisticas() override;
    bool AjusteDegenerado() override;
    bool ColunaConstante(int coluna) const override;
    void CalculaResiduos() override;
    int ContaOutliers() override;
    void OrdenaResiduos() override;
    bool TesteKolmogorov(long double significancia) override;
    int RegressoresSignificativos(long double significancia) override;
    long double R() const override;
    long double FCalculado() const override;
    long double FCritico() const override;
    long double R2Ajustado() override;
    long double AmplitudeRelativaMediana() override;
    long double CalculaAmplitudeRelativaMediana(long double& estimativa, long double& superior,
                                                long double& inferior) override;
    long double CalculaAmplitudeRelativaModa(long double& estimativa, long double& superior,
                                             long double& inferior) override;
    long double CalculaAmplitudeRelativaMedia(long double& estimativa, long double& superior,
                                              long double& inferior) override;
    void CalculaAmplitudesRelativas(IntervaloDaEstimativa& mediana, IntervaloDaEstimativa& moda,
                                    IntervaloDaEstimativa& media) override;
    long double Variancia() override;
    int NumeroDeVariaveis() const override;
    long double Coeficiente(int d) const override;
    bool ErroMatematico() const override;
    void LimpaErroMatematico() override;
    // A system of its own over a copy of the sample and of what it reads from the grid, so that it never
    // touches the grid the user sees.
    std::unique_ptr<ISistemaDaPesquisa> CriaCopia() override;

    const bool Rapido;

private:
    TSistemaDaPesquisa(std::unique_ptr<TSistema> proprio, std::shared_ptr<TGradeSistema> grade, bool rapido);
    void iniciaSomas();
    void sincroniza();
    bool montaRapido();
    void esqueceMatriz();

    // Owned only by a copy; declared before the reference that points at them.
    std::shared_ptr<TGradeSistema> gradePropria;
    std::unique_ptr<TSistema> sistemaProprio;
    TSistema& sistema;
    // What the copies read from the grid, taken once after the sample is read and shared by them.
    std::shared_ptr<TGradeSistema> gradeDasCopias;
    TSomasDaPesquisa somas;
    std::vector<long double> xty;
    bool sincronizado = true;

    // The regressors (columns and codes after the dependent) whose centred S the system holds. Consecutive
    // candidates that differ in the dependent alone share S, so only the dependent's sums are assembled and the
    // elimination of S is taken from the last solve.
    bool sGuardada = false;
    int kGuardado = 0;
    const long double* const* linhasGuardadas = nullptr;
    std::vector<uint16_t> colunasGuardadas;
    std::vector<uint8_t> codigosGuardados;

    // The elimination of that S, kept for the next candidates that share it.
    tEliminacaoGauss eliminacao;
    bool eliminacaoValida = false;

    // Whether the dependent's values under a code are merged, by column * 16 + code (-1 not yet known): the same
    // for every candidate of the sample read.
    std::vector<int8_t> dependentesConfundidos;
};
