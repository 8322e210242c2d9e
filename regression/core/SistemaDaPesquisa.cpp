/*
 * Runs the fitting steps of a model search on a TSistema, passing them straight through or, in the
 * quick form, building the centred equations from cached sums. A candidate goes through
 * DefineModelo, MontaEquacoesNormais, ResolveEquacoesNormais and CalculaEstatisticas, in that
 * order; later steps that need the transformed rows or the plain sums call sincroniza first. Quick
 * builds need the sums started by LeDadosDaPlanilha or CriaCopia. Candidates with the same
 * regressors share the matrix S and its elimination. Copies read a snapshot of the grid, so they
 * can work without the original one.
 */
#include "regression/core/SistemaDaPesquisa.h"

#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// What the regression system reads from the grid while it fits and estimates, copied once: the row states, the
// variables, the values of the columns in use and the values of the property under appraisal. Changes are
// dropped: a copy of the system only fits candidates.
class TGradeCopiada : public TGradeSistema {
public:
    // Row 0 and column 0 hold headings, so the vectors are one longer than the last index and
    // element 0 stays unused: 30 used rows give 31 elements, addressed 1 to 30.
    TGradeCopiada(const TGradeSistema& g, const QStringList* caracteristicasDoAvaliando) {
        ultimaLinha = std::max(0, g.UltimaLinhaUsada());
        // Columns beyond 200 are not copied; the getters answer for them as for a column that does
        // not exist.
        ultimaColuna = std::clamp(g.UltimaColunaUsada(), 0, 200);
        linhas.resize(size_t(ultimaLinha) + 1);
        for (int r = 1; r <= ultimaLinha; ++r) {
            Linha& l = linhas[size_t(r)];
            l.temEstado = g.TemEstadoDaLinha(r);
            l.naoUsada = l.temEstado && g.LinhaNaoUsada(r);
            l.saneada = l.temEstado && g.LinhaSaneada(r);
            l.numero = g.TextoDaCelula(0, r);
        }
        colunas.resize(size_t(ultimaColuna) + 1);
        for (int c = 1; c <= ultimaColuna; ++c) {
            Coluna& k = colunas[size_t(c)];
            k.cabecalho = g.TextoDaCelula(c, 0);
            k.temVariavel = g.TemVariavel(c);
            if (!k.temVariavel) continue;
            k.nome = g.NomeDaVariavel(c);
            k.usada = g.VariavelUsada(c);
            k.dependente = g.VariavelDependente(c);
            k.fator = g.FatorDeHomogeneizacao(c);
            k.tipo = g.TipoDaVariavel(c);
            k.equacao = g.EquacaoDaVariavel(c);
            k.vazias = g.CelulasVazias(c);
            k.invalidas = g.CelulasInvalidas(c);
            // Cell values are copied only for columns a model can use. For the others valores
            // stays empty, and the size test in ValorDaCelula turns a read into ValorInvalido.
            if (k.usada || k.dependente) {
                k.valores.resize(size_t(ultimaLinha) + 1, 0);
                for (int r = 1; r <= ultimaLinha; ++r) k.valores[size_t(r)] = g.ValorDaCelula(c, r);
            }
            // The text is converted now, while the source grid is at hand: the copy's ValorDoTexto
            // cannot parse, it only recognises this same text and returns the stored number.
            ValorDaLista(caracteristicasDoAvaliando, k.cabecalho.left(255), k.textoDoAvaliando);
            k.valorDoAvaliando = g.ValorDoTexto(k.textoDoAvaliando, c);
        }
        dependente = g.ColunaDaVariavelDependente();
    }

    int UltimaLinhaUsada() const override { return ultimaLinha; }
    int UltimaColunaUsada() const override { return ultimaColuna; }
    QString TextoDaCelula(int c, int r) const override {
        if (r == 0) return coluna(c) ? coluna(c)->cabecalho : QString();
        if (c == 0) return r >= 1 && r <= ultimaLinha ? linhas[size_t(r)].numero : QString();
        return QString();
    }
    long double ValorDaCelula(int c, int r) const override {
        const Coluna* k = coluna(c);
        if (!k || r < 1 || size_t(r) >= k->valores.size()) return ValorInvalido;
        return k->valores[size_t(r)];
    }
    // Only the values of the property under appraisal are asked for while a model is fitted.
    long double ValorDoTexto(const QString& texto, int c) const override {
        const Coluna* k = coluna(c);
        return k && texto == k->textoDoAvaliando ? k->valorDoAvaliando : ValorInvalido;
    }
    bool TemVariavel(int c) const override { return coluna(c) && coluna(c)->temVariavel; }
    QString NomeDaVariavel(int c) const override { return coluna(c) ? coluna(c)->nome : QString(); }
    bool VariavelUsada(int c) const override { return coluna(c) && coluna(c)->usada; }
    bool VariavelDependente(int c) const override { return coluna(c) && coluna(c)->dependente; }
    bool FatorDeHomogeneizacao(int c) const override { return coluna(c) && coluna(c)->fator; }
    int TipoDaVariavel(int c) const override { return coluna(c) ? coluna(c)->tipo : 0; }
    QString EquacaoDaVariavel(int c) const override { return coluna(c) ? coluna(c)->equacao : QString(); }
    void MarcaVariavelNaoUsada(int) override {}
    int CelulasVazias(int c) const override { return coluna(c) ? coluna(c)->vazias : 0; }
    void DefineCelulasVazias(int, int) override {}
    int CelulasInvalidas(int c) const override { return coluna(c) ? coluna(c)->invalidas : 0; }
    void DefineCelulasInvalidas(int, int) override {}
    int ColunaDaVariavelDependente() const override { return dependente; }
    bool TemEstadoDaLinha(int r) const override { return linha(r) && linha(r)->temEstado; }
    bool LinhaNaoUsada(int r) const override { return linha(r) && linha(r)->naoUsada; }
    bool LinhaSaneada(int r) const override { return linha(r) && linha(r)->saneada; }
    void DesativaAmostragem(int) override {}
    void MarcaAmostragemSaneada(int) override {}
    void LimpaSaneamentoDaLinha(int) override {}

private:
    struct Linha {
        bool temEstado = false, naoUsada = false, saneada = false;
        QString numero;
    };
    struct Coluna {
        QString cabecalho, nome, equacao, textoDoAvaliando;
        bool temVariavel = false, usada = false, dependente = false, fator = false;
        int tipo = 0, vazias = 0, invalidas = 0;
        std::vector<long double> valores;
        long double valorDoAvaliando = 0;
    };
    // Null for an index outside the copied range, heading row included, so each getter can fall
    // back to a neutral answer instead of indexing past the vector.
    const Linha* linha(int r) const { return r >= 1 && r <= ultimaLinha ? &linhas[size_t(r)] : nullptr; }
    const Coluna* coluna(int c) const { return c >= 1 && c <= ultimaColuna ? &colunas[size_t(c)] : nullptr; }

    int ultimaLinha = 0, ultimaColuna = 0, dependente = 0;
    std::vector<Linha> linhas;
    std::vector<Coluna> colunas;
};

} // namespace

TSistemaDaPesquisa::TSistemaDaPesquisa(TSistema& sistema, bool rapido) : Rapido(rapido), sistema(sistema) {}

// The system keeps a plain pointer to its grid, so the grid must outlive it. The declaration order
// in the class ensures this: sistemaProprio is destroyed before gradePropria.
TSistemaDaPesquisa::TSistemaDaPesquisa(std::unique_ptr<TSistema> proprio, std::shared_ptr<TGradeSistema> grade,
                                       bool rapido)
    : Rapido(rapido), gradePropria(std::move(grade)), sistemaProprio(std::move(proprio)), sistema(*sistemaProprio) {}

TSistemaDaPesquisa::~TSistemaDaPesquisa() = default;

// Returns null when the system has no grid. The snapshot is made for the first copy and reused
// until LimpaSaneamento or LeDadosDaPlanilha drops it; copies already handed out keep theirs alive
// through their own shared pointer.
std::unique_ptr<ISistemaDaPesquisa> TSistemaDaPesquisa::CriaCopia() {
    if (!sistema.Grade) return nullptr;
    if (!gradeDasCopias)
        gradeDasCopias = std::make_shared<TGradeCopiada>(*sistema.Grade, sistema.CaracteristicasDoAvaliando);
    auto proprio = std::make_unique<TSistema>(gradeDasCopias.get(), sistema.ModalidadeEstatistica, sistema.Criterios());
    proprio->CopiaDe(sistema);
    // Set after CopiaDe so that these values stand whatever it assigned. The copy has to read the
    // snapshot, not the grid of the source.
    proprio->Grade = gradeDasCopias.get();
    proprio->ComUsuario = false;
    proprio->CaracteristicasDoAvaliando = sistema.CaracteristicasDoAvaliando;
    std::unique_ptr<TSistemaDaPesquisa> copia(new TSistemaDaPesquisa(std::move(proprio), gradeDasCopias, Rapido));
    // The copy computes its own sums: the function stored in somas holds a reference to one
    // system, so the table of the source cannot be shared.
    if (Rapido) copia->iniciaSomas();
    return copia;
}

// The snapshot carries the saneada flag of each row, so it is dropped here and the next CriaCopia
// takes a new one.
void TSistemaDaPesquisa::LimpaSaneamento() {
    esqueceMatriz();
    dependentesConfundidos.clear();
    gradeDasCopias.reset();
    sistema.LimpaSaneamento();
}

// Forgets what S holds without freeing it. The next quick build then finds no model to compare
// with and writes S whole.
void TSistemaDaPesquisa::esqueceMatriz() {
    sGuardada = false;
    eliminacaoValida = false;
}

// Results derived from the former sample are dropped even when the read fails. The sums can start
// only after the read, because iniciaSomas takes the number of observations from the system.
bool TSistemaDaPesquisa::LeDadosDaPlanilha() {
    const bool ok = sistema.LeDadosDaPlanilha();
    somas.Limpa();
    dependentesConfundidos.clear();
    esqueceMatriz();
    gradeDasCopias.reset();
    sincronizado = true;
    if (ok && Rapido) iniciaSomas();
    return ok;
}

// The function handed to the sums fills one element per row in use, in the order of LinhasUsadas:
// with rows 2, 5 and 9 in use, valores[1] comes from row 5. The products between columns rely on
// this common order. The system is captured by reference and must live as long as the sums use the
// function.
void TSistemaDaPesquisa::iniciaSomas() {
    TSistema& s = sistema;
    somas.Inicia(s.NumeroDeAmostragens, [&s](int coluna, int codigo, std::vector<long double>& valores) {
        // The system's own transformation, so that values and failures are exactly those of a build.
        ::LimpaErroMatematico();
        // This overwrites the system's transformed column with the code asked for, which need not
        // be the one of the current model. Steps that read the rows therefore need sincroniza
        // first.
        s.TransformaColuna(coluna, codigo);
        const uint8_t erro = ::ErroMatematico;
        ::LimpaErroMatematico();
        // A failure travels on as the return value, with the global flag already cleared;
        // montaRapido puts the code back in the flag.
        if (erro) return erro;
        valores.resize(size_t(s.NumeroDeAmostragens));
        for (int i = 1; i <= s.NumeroDeAmostragens; ++i)
            valores[size_t(i - 1)] = s.DadosTransformados(coluna, s.LinhasUsadas[i]);
        return uint8_t(0);
    });
}

// The first column is the dependent and goes to slot 1, the regressors follow. A zero closes the
// list, since montaRapido counts up to the first zero: columns 4, 7 and 9 fill slots 1 to 3, slot
// 4 gets 0 and k becomes 3. codigos must have a code for each column taken.
void TSistemaDaPesquisa::DefineModelo(const std::vector<uint16_t>& colunas, const std::vector<uint8_t>& codigos) {
    const size_t k = std::min<size_t>(colunas.size(), MaximoDeColunas);
    for (size_t j = 0; j < k; ++j) {
        sistema.Modelo.Colunas[j + 1] = colunas[j];
        sistema.Modelo.Transformacoes[j + 1] = codigos[j];
    }
    if (k < MaximoDeColunas) sistema.Modelo.Colunas[k + 1] = 0;
    // In the quick form the transformed rows and plain sums still belong to an earlier model from
    // here until sincroniza runs.
    sincronizado = !Rapido;
}

// The build of the normal equations with its checks, the sums taken from the search's table. Only the centred
// equations are made: they are what the solve and the statistics read; the plain ones wait for a step that reads
// them (sincroniza).
bool TSistemaDaPesquisa::montaRapido() {
    TSistema& s = sistema;
    ::LimpaErroMatematico();
    int k = 0;
    while (k < MaximoDeColunas && s.Modelo.Colunas[k + 1] != 0) ++k;
    s.NumeroDeVariaveis = uint16_t(k);
    tEquacoesCentradas& c = s.Centradas;
    // Emptied first and filled only by a build that gets through: each return before the last one
    // leaves Medias empty.
    c.Medias.clear();
    // S covers the regressors without the dependent: k = 4 gives a 3 by 3 matrix.
    const int m = std::max(k - 1, 0);
    // The storage of the last candidate is kept when the size matches: its values are all written below.
    if (c.S.Linhas != m || c.S.Colunas != m || (m > 0 && !c.S.Linha)) {
        CriaMatriz(uint16_t(m), uint16_t(m), c.S);
        esqueceMatriz();
    }
    if (c.Sxy.Tamanho != m || (m > 0 && !c.Sxy.Valores)) CriaVetor(uint16_t(m), c.Sxy);
    if (s.Modelo.Coeficientes.Tamanho != k || (k > 0 && !s.Modelo.Coeficientes.Valores))
        CriaVetor(uint16_t(k), s.Modelo.Coeficientes);
    for (int j = 1; j <= k; ++j) s.Modelo.Coeficientes[j] = 0;
    if (k == 0) return false;
    // Column numbers index the rows of Dados, so one beyond them fails the build before a sum is
    // asked for.
    for (int j = 1; j <= k; ++j)
        if (s.Modelo.Colunas[j] > s.Dados.Linhas) return false;
    const uint16_t* colunas = &s.Modelo.Colunas[1];
    const uint8_t* codigos = &s.Modelo.Transformacoes[1];
    // Against the model whose S the system holds: which regressors changed. None changed: S and its elimination
    // stay and only the dependent's sums are made; some changed: only their rows and columns are written.
    const bool mesmoTamanho = sGuardada && k == kGuardado && c.S.Linha == linhasGuardadas;
    bool alteradas[MaximoDeColunas + 1] = {};
    int quantasAlteradas = k - 1;
    // Regressors are compared by position, so a mere change of order also counts as a change.
    // Going from columns 3, 5, 8 to 3, 6, 8 under equal codes marks position 2 alone, and only row
    // 2 and column 2 of S are written.
    if (mesmoTamanho) {
        quantasAlteradas = 0;
        for (int p = 1; p < k; ++p) {
            alteradas[p] =
                colunas[p] != colunasGuardadas[size_t(p - 1)] || codigos[p] != codigosGuardados[size_t(p - 1)];
            quantasAlteradas += alteradas[p];
        }
    }
    long double sq = 0;
    bool finito = true;
    const uint8_t erro = somas.MontaCentradas(colunas, codigos, k, mesmoTamanho ? alteradas : nullptr, c, sq, finito);
    if (erro) {
        // Met before anything was written: S still holds the model it held.
        ::ErroMatematico = erro;
        c.Medias.clear();
        return false;
    }
    // Recorded before the checks on sq and finito, because S already describes these regressors
    // even if the candidate is rejected below. When only the dependent changed, this is skipped
    // and the elimination remains valid.
    if (!mesmoTamanho || quantasAlteradas > 0) {
        sGuardada = true;
        kGuardado = k;
        linhasGuardadas = c.S.Linha;
        colunasGuardadas.assign(colunas + 1, colunas + k);
        codigosGuardados.assign(codigos + 1, codigos + k);
        eliminacaoValida = false;
    }
    s.SomaDosQuadradosY = sq;
    // This is the plain sum of squares, not the centred one, so it is zero for a dependent whose
    // values are all zero.
    if (sq == 0) {
        c.Medias.clear();
        ::LimpaErroMatematico();
        return false;
    }
    // The flag is cleared again before returning, so a sum that is not finite shows only in the
    // false result, unlike a failed column, whose code stays in the flag.
    if (!finito) ::ErroMatematico = 2;
    const bool ok = ::ErroMatematico == 0;
    ::LimpaErroMatematico();
    return ok;
}

bool TSistemaDaPesquisa::MontaEquacoesNormais() { return Rapido ? montaRapido() : sistema.MontaEquacoesNormais(false); }

// Does its work at most once per DefineModelo, however many later steps ask for it. The number of
// variables comes from the last build, so the build of the current model must come first.
void TSistemaDaPesquisa::sincroniza() {
    if (sincronizado) return;
    TSistema& s = sistema;
    s.AtualizaTransformacoes();
    // The plain sums the estimates, the inverse and the report read.
    const int k = s.NumeroDeVariaveis;
    if (k >= 1 && k <= MaximoDeColunas) {
        if (s.XtX.Linhas != k || s.XtX.Colunas != k) CriaMatriz(uint16_t(k), uint16_t(k), s.XtX);
        if (s.XtY.Tamanho != k) CriaVetor(uint16_t(k), s.XtY);
        long double sq = 0;
        // Monta checks the columns before it writes, so after an error XtX, XtY and
        // SomaDosQuadradosY keep their former values.
        if (somas.Monta(&s.Modelo.Colunas[1], &s.Modelo.Transformacoes[1], k, s.XtX.Linha, xty, sq) == 0) {
            for (int a = 1; a <= k; ++a) s.XtY[a] = xty[size_t(a - 1)];
            s.SomaDosQuadradosY = sq;
        }
    }
    sincronizado = true;
}

bool TSistemaDaPesquisa::ResolveEquacoesNormais() {
    TSistema& s = sistema;
    const int k = s.NumeroDeVariaveis;
    const int m = k - 1;
    // The kept elimination serves only the S it was made from, hence the checks of size and
    // storage. In other cases, such as a model without regressors (k = 1, m = 0), the system
    // solves on its own.
    if (!Rapido || !sGuardada || m < 1 || m > tEliminacaoGauss::Maximo || k != kGuardado || s.Centradas.S.Linhas != m ||
        s.Centradas.S.Linha != linhasGuardadas || int(s.Centradas.Quadrados.size()) != m)
        return s.ResolveEquacoesNormais();
    // S is eliminated once and reused while only the dependent changes. If Elimina fails, the flag
    // stays false and the system's own solve takes over.
    if (!eliminacaoValida && !(eliminacaoValida = eliminacao.Elimina(s.Centradas.S, s.Centradas.Quadrados.data())))
        return s.ResolveEquacoesNormais();
    return s.ResolveEquacoesNormais(&eliminacao);
}

namespace {
// The deviations of the model's columns as the search's sums keep them.
class tDesviosDasSomas : public tDesviosDoModelo {
public:
    tDesviosDasSomas(TSomasDaPesquisa& somas, const TSistema& s) : somas(somas), s(s) {}
    // j counts from 1, the dependent's slot. The pointer belongs to somas and is lost when the
    // sums are cleared.
    const long double* Desvios(int j) override {
        return somas.Desvios(s.Modelo.Colunas[j], s.Modelo.Transformacoes[j]);
    }

private:
    TSomasDaPesquisa& somas;
    const TSistema& s;
};
} // namespace

bool TSistemaDaPesquisa::CalculaEstatisticas() {
    if (!Rapido) return sistema.CalculaEstatisticas();
    // The deviations come from the cached sums, so the statistics need no sincroniza and a
    // candidate can still be dropped without touching the rows.
    tDesviosDasSomas desvios(somas, sistema);
    return sistema.CalculaEstatisticas(&desvios);
}

bool TSistemaDaPesquisa::AjusteDegenerado() {
    TSistema& s = sistema;
    if (s.AjusteSemResiduos()) return true;
    // Column 7 under code 3 gives 7 * 16 + 3 = 115. The mask keeps the code within its 16 places,
    // so it cannot run into the next column.
    const size_t chave = size_t(s.Modelo.Colunas[1]) * 16 + (s.Modelo.Transformacoes[1] & 15);
    if (dependentesConfundidos.size() <= chave) dependentesConfundidos.resize(chave + 1, -1);
    // Only the first candidate with this dependent and code pays for bringing the rows up to date;
    // later ones read the stored 0 or 1.
    if (dependentesConfundidos[chave] < 0) {
        sincroniza();
        dependentesConfundidos[chave] = s.DependenteConfundeValores() ? 1 : 0;
    }
    return dependentesConfundidos[chave] != 0;
}

bool TSistemaDaPesquisa::ColunaConstante(int coluna) const { return sistema.ColunaConstante(coluna); }

void TSistemaDaPesquisa::CalculaResiduos() {
    sincroniza();
    sistema.CalculaResiduos();
}

int TSistemaDaPesquisa::ContaOutliers() {
    sincroniza();
    sistema.ContaOutliers();
    return sistema.NumeroDeOutliers;
}

void TSistemaDaPesquisa::OrdenaResiduos() {
    sincroniza();
    sistema.OrdenaResiduos();
}

bool TSistemaDaPesquisa::TesteKolmogorov(long double significancia) {
    sincroniza();
    return sistema.TesteKolmogorov(significancia);
}

int TSistemaDaPesquisa::RegressoresSignificativos(long double significancia) {
    sincroniza();
    return sistema.RegressoresSignificativos(significancia);
}

// R, FCalculado and FCritico return what the last calculation left in the system and do not
// synchronise.
long double TSistemaDaPesquisa::R() const { return sistema.R; }

long double TSistemaDaPesquisa::FCalculado() const { return sistema.FCalculado; }

long double TSistemaDaPesquisa::FCritico() const { return sistema.FCritico; }

long double TSistemaDaPesquisa::R2Ajustado() { return sistema.R2Ajustado(); }

long double TSistemaDaPesquisa::AmplitudeRelativaMediana() {
    sincroniza();
    return sistema.AmplitudeRelativaMediana();
}

// The outputs come in the order estimativa, superior, inferior: the upper limit precedes the lower
// one.
long double TSistemaDaPesquisa::CalculaAmplitudeRelativaMediana(long double& e, long double& s, long double& i) {
    sincroniza();
    return sistema.CalculaAmplitudeRelativaMediana(e, s, i);
}

long double TSistemaDaPesquisa::CalculaAmplitudeRelativaModa(long double& e, long double& s, long double& i) {
    sincroniza();
    return sistema.CalculaAmplitudeRelativaModa(e, s, i);
}

long double TSistemaDaPesquisa::CalculaAmplitudeRelativaMedia(long double& e, long double& s, long double& i) {
    sincroniza();
    return sistema.CalculaAmplitudeRelativaMedia(e, s, i);
}

void TSistemaDaPesquisa::CalculaAmplitudesRelativas(IntervaloDaEstimativa& mediana, IntervaloDaEstimativa& moda,
                                                    IntervaloDaEstimativa& media) {
    sincroniza();
    sistema.CalculaAmplitudesRelativas(mediana, moda, media);
}

long double TSistemaDaPesquisa::Variancia() { return sistema.Variancia(); }

int TSistemaDaPesquisa::NumeroDeVariaveis() const { return sistema.NumeroDeVariaveis; }

// An index outside 1 to Tamanho gives 0. After a quick build and before the solve the coefficients
// are 0 as well.
long double TSistemaDaPesquisa::Coeficiente(int d) const {
    return d >= 1 && d <= sistema.Modelo.Coeficientes.Tamanho ? sistema.Modelo.Coeficientes[d] : 0;
}

// The flag lives outside this object, so clearing it through one system also clears it for others
// used in the same thread.
bool TSistemaDaPesquisa::ErroMatematico() const { return ::ErroMatematico != 0; }

void TSistemaDaPesquisa::LimpaErroMatematico() { ::LimpaErroMatematico(); }
