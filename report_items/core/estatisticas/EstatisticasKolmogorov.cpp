#include "report_items/core/estatisticas/EstatisticasKolmogorov.h"

#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"

#include <algorithm>
#include <cmath>

tTesteKolmogorov TesteKolmogorov(const TSistema& Sistema, long double Significancia) {
    tTesteKolmogorov R;
    const TSistema& s = Sistema;
    const int n = s.NumeroDeAmostragens;
    // The level is rounded, not truncated: 0.15 is 14.999... in binary and must read the 15 % column.
    R.Nivel = NivelKolmogorov(Significancia);
    R.Critico = ValorCriticoKolmogorov(R.Nivel, n);
    R.CriticoValido = R.Critico > 0 && std::isfinite(R.Critico);
    if (n < 1 || s.OrdemDosResiduos.Tamanho != n) return R;
    // The math error flag is the caller's: what fails is told by the result.
    const uint8_t antes = ErroMatematico;
    R.Posicoes.resize(size_t(n));
    for (int i = 1; i <= n; ++i) {
        tTesteKolmogorov::tPosicao& p = R.Posicoes[size_t(i - 1)];
        p.Elemento = s.NumeroDaAmostragem(s.OrdemDosResiduos[i]);
        // The deviation from the mean residual: the descriptive mode keeps the values themselves as residuals.
        p.Residuo = CalculaFigura([&] { return s.ResiduoOrdenadoCentrado(i); });
        p.F = CalculaFigura([&] { return DistribuicaoNormal(s.ResiduoPadronizadoOrdenado(i)); });
        p.G = static_cast<long double>(i) / n;
        p.Esquerda = CalculaFigura([&] { return std::fabs(p.F.Valor - static_cast<long double>(i - 1) / n); });
        p.Direita = CalculaFigura([&] { return std::fabs(p.F.Valor - p.G); });
        p.Esquerda.Valida = p.Esquerda.Valida && p.F.Valida;
        p.Direita.Valida = p.Direita.Valida && p.F.Valida;
        if (p.Esquerda.Valida) R.MaiorDiferenca = std::max(R.MaiorDiferenca, p.Esquerda.Valor);
        if (p.Direita.Valida) R.MaiorDiferenca = std::max(R.MaiorDiferenca, p.Direita.Valor);
    }
    ErroMatematico = antes;
    return R;
}

bool KolmogorovRejeitaNormalidade(long double MaiorDiferenca, long double Critico) { return MaiorDiferenca >= Critico; }
