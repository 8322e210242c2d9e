// Which rows and variables take part in the analysis, and the check for circular references among equations.
#include "regression/core/QVSistema.h"

#include "base/core/Modalidade.h"

#include <functional>

// Rebuilds the state of every row and column and the totals of invalid and empty cells. A column
// counts when it is used itself or feeds an equation in use, so the equations are followed before
// anything is added up.
void TSistema::LevantaStatusDasVariaveis() {
    ColunaDependente = Modelo.Colunas[1];
    const int modo = ModalidadeDoSistema();

    const int ultimaLinha = std::max(0, Grade->UltimaLinhaUsada());
    StatusDasAmostragens.assign(ultimaLinha, AmostragemSemStatus);
    AmostragensDesativadas = 0;
    AmostragensSaneadas = 0;
    for (int r = 1; r <= ultimaLinha; ++r) {
        tStatusAmostragem s = StatusAmostragemEmUso;
        if (Grade->TemEstadoDaLinha(r)) {
            // A row the user left out is reported as such even if it is also sanitized; the two
            // counts never share a row.
            if (Grade->LinhaNaoUsada(r)) {
                s = StatusAmostragemDesativada;
                ++AmostragensDesativadas;
            } else if (Grade->LinhaSaneada(r)) {
                s = StatusAmostragemSaneada;
                ++AmostragensSaneadas;
            }
        }
        StatusDasAmostragens[r - 1] = s;
    }

    const int C = std::max(0, Grade->UltimaColunaUsada());
    StatusDasVariaveis.assign(C, tStatusVar{});
    InvalidasIndependentes = VaziasIndependentes = InvalidasDependente = VaziasDependente = 0;
    InvalidasFatores = VaziasFatores = IndependentesComInvalidas = FatoresComInvalidas = 0;
    IndependentesComVazias = FatoresComVazias = 0;
    // The counters are already zero at this point, so a grid without columns leaves no totals from
    // an earlier call.
    if (C == 0) return;

    // In the descriptive mode the other columns matter only when the dependent variable is the
    // standard homogenized-value equation; otherwise the dependent one alone is in use.
    const bool valorHomogeneizado = ColunaDependente >= 1 && ColunaDependente <= C &&
                                    Grade->TemVariavel(ColunaDependente) &&
                                    Grade->TipoDaVariavel(ColunaDependente) == 3 &&
                                    Grade->EquacaoDaVariavel(ColunaDependente) == FormulaValorHomogeneizadoPadrao;
    for (int c = 1; c <= C; ++c) {
        if (!Grade->TemVariavel(c)) continue;
        tStatusVar& s = StatusDasVariaveis[c - 1];
        s.Nome = Grade->NomeDaVariavel(c);
        s.Coluna = c;
        s.Equacao = Grade->TipoDaVariavel(c) == 3;
        s.Invalidas = Grade->CelulasInvalidas(c);
        s.Vazias = Grade->CelulasVazias(c);
        s.UsadaEmEquacao = 0;
        if (modo == ModalidadeInferencial) {
            s.Usada = Grade->VariavelUsada(c);
            s.NoModelo = TransformacaoDaColuna(c) != 0;
        } else {
            s.Usada = valorHomogeneizado ? Grade->VariavelUsada(c) : (c == ColunaDependente);
        }
    }

    // Marks the columns on the path being followed now, not those ever visited. It stops equations
    // that refer to each other from recursing without end, and is cleared on the way out so that
    // another path may pass through the same column.
    std::vector<bool> noCaminho(C, false);
    std::function<void(int)> percorre = [&](int colunaDaEquacao) {
        if (noCaminho[colunaDaEquacao - 1]) return;
        noCaminho[colunaDaEquacao - 1] = true;
        const QString texto = Grade->EquacaoDaVariavel(colunaDaEquacao);
        int inicio = 0;
        for (;;) {
            const int abre = texto.indexOf(QLatin1Char('['), inicio);
            const int fecha = texto.indexOf(QLatin1Char(']'), inicio);
            // Names are read from [ to ]. A missing bracket, or a ] ahead of the next [, ends the
            // reading of this equation.
            if (abre < 0 || fecha < 0 || abre > fecha) break;
            const QString nome = texto.mid(abre + 1, fecha - abre - 1);
            for (int e = 0; e < C; ++e) {
                tStatusVar& s = StatusDasVariaveis[e];
                if (s.Coluna == 0 || s.Nome != nome) continue;
                // An equation is followed down to its inputs, and just the inputs receive the
                // mark: if [A] is an equation over [B] and [C], B and C are marked and A is not.
                if (s.Equacao)
                    percorre(s.Coluna);
                else
                    s.UsadaEmEquacao = 1;
                // Names are compared exactly, and the first column with the name is the one taken.
                break;
            }
            inicio = fecha + 1;
        }
        noCaminho[colunaDaEquacao - 1] = false;
    };

    // The totals wait for the last pass, when the inputs are already marked. Added up in the
    // first, an input in column 1 would be missed when the equation using it stands in column 5.
    for (int passo = 1; passo <= 3; ++passo) {
        for (int e = 0; e < C; ++e) {
            tStatusVar& s = StatusDasVariaveis[e];
            if (s.Coluna == 0) continue;
            if (s.Equacao && (s.Usada || s.UsadaEmEquacao)) {
                // In the descriptive mode the walk starts from the dependent variable, whichever
                // equation led here.
                const int origem = modo == ModalidadeInferencial ? s.Coluna : ColunaDependente;
                if (origem >= 1 && origem <= C && Grade->TemVariavel(origem)) percorre(origem);
            }
            if (passo == 3 && (s.Usada || s.UsadaEmEquacao)) {
                const int c = s.Coluna;
                // Each column goes to a single group: dependent, homogenization factor or
                // independent. Besides the cells, the last two count how many variables have
                // problems.
                if (Grade->VariavelDependente(c)) {
                    InvalidasDependente += s.Invalidas;
                    VaziasDependente += s.Vazias;
                } else if (modo == ModalidadeDescritiva && Grade->FatorDeHomogeneizacao(c)) {
                    InvalidasFatores += s.Invalidas;
                    VaziasFatores += s.Vazias;
                    if (s.Invalidas > 0) ++FatoresComInvalidas;
                    if (s.Vazias > 0) ++FatoresComVazias;
                } else {
                    InvalidasIndependentes += s.Invalidas;
                    VaziasIndependentes += s.Vazias;
                    if (s.Invalidas > 0) ++IndependentesComInvalidas;
                    if (s.Vazias > 0) ++IndependentesComVazias;
                }
            }
        }
    }
}

// Works on copies of the columns' data, so the marks made on the way never reach the grid. When it
// returns false both names are empty.
bool TSistema::VerificaReferenciaCircular(QString& Nome1, QString& Nome2) const {
    Nome1.clear();
    Nome2.clear();
    const int C = std::max(0, Grade->UltimaColunaUsada());
    std::vector<tRecVar> v;
    int inicio = -1;
    int equacoes = 0;
    for (int c = 1; c <= C; ++c) {
        if (!Grade->TemVariavel(c)) continue;
        tRecVar r;
        r.Nome = Grade->NomeDaVariavel(c);
        r.Usada = Grade->VariavelUsada(c);
        r.Equacao = Grade->TipoDaVariavel(c) == 3;
        if (r.Equacao) {
            r.TextoDaEquacao = Grade->EquacaoDaVariavel(c);
            ++equacoes;
        }
        r.Indice = c - 1;
        r.Dependente = Grade->VariavelDependente(c);
        if (r.Dependente) inicio = static_cast<int>(v.size());
        v.push_back(r);
    }
    // Without a dependent variable the search starts from the first used column of type 0 or 3;
    // Indice + 1 recovers the grid column.
    if (inicio < 0) {
        for (int e = 0; e < static_cast<int>(v.size()); ++e) {
            const int tipo = Grade->TipoDaVariavel(v[e].Indice + 1);
            if (v[e].Usada && (tipo == 0 || tipo == 3)) {
                inicio = e;
                break;
            }
        }
    }
    if (equacoes == 0 || inicio < 0) return false;

    bool achou = false;
    bool marcou = true;
    const int capacidade = std::max(1, C - 1);
    // Each new round needs a variable marked in the last one, and a variable is marked once, so
    // the rounds come to an end.
    while (marcou && !achou) {
        std::vector<int> cadeia{inicio};
        marcou = false;
        for (int e = 0; e < static_cast<int>(v.size()) && !achou; ++e) {
            tRecVar& r = v[e];
            if (!r.Equacao || !r.Usada) continue;
            // An equation that contains its own name in brackets needs no further search; both
            // names returned are then the same.
            if (r.TextoDaEquacao.contains(QLatin1Char('[') + r.Nome + QLatin1Char(']'))) {
                Nome1 = Nome2 = r.Nome;
                achou = true;
                break;
            }
            for (tRecVar& f : v) {
                if (!f.Usada && !f.Nome.isEmpty() && r.TextoDaEquacao.contains(f.Nome)) {
                    // What a used equation mentions becomes used as well, so that equations
                    // reached through others are examined in their turn.
                    f.Usada = 1;
                    marcou = true;
                }
            }
            if (!marcou) {
                for (int g : cadeia) {
                    if (r.TextoDaEquacao.contains(QLatin1Char('[') + v[g].Nome + QLatin1Char(']'))) {
                        Nome1 = r.Nome;
                        Nome2 = v[g].Nome;
                        achou = true;
                        break;
                    }
                }
                if (!achou && static_cast<int>(cadeia.size()) < capacidade) cadeia.push_back(e);
            }
        }
    }
    if (achou) {
        const int cd = Grade->ColunaDaVariavelDependente();
        if (cd > 0) {
            const QString nomeDep = Grade->TextoDaCelula(cd, 0);
            // When the dependent variable is one of the pair it is returned first: X and the
            // dependent come back as the dependent and X.
            if (Nome2 == nomeDep) {
                Nome2 = Nome1;
                Nome1 = nomeDep;
            }
        }
    }
    return achou;
}
