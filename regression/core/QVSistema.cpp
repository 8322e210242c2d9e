// Reading the sample, the normal equations and the model statistics.
#include "base/core/Servicos.h"
#include "regression/core/QVSistema.h"

#include "regression/core/BlocoDaPesquisa.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {
// Work storage of the solver, shared by the instances of one thread (the model search fits candidates on several
// threads at once, each with its own system).
thread_local tMatrizExt MatrizDeTrabalho;
thread_local tVetorExt VetorDeTrabalho;
} // namespace

// Chooses, by the sanitation method in force for the current modality, the criterion that goes
// with it. Method 2 has no configurable parameter and gets the fixed value 1; a method outside 0
// to 3 yields 0.
long double ParametroDeSaneamento(const TSistema& sistema) {
    const tRegCriterios& c = sistema.Criterios();
    switch (MetodoDeSaneamento(c, sistema.ModalidadeDoSistema())) {
    case 0: return c.parmSanDPadrao;
    case 1: return c.parmSanMedia;
    case 2: return 1;
    case 3: return c.parmSanArley;
    default: return 0;
    }
}

// Unpacks a stored record into a model that spans the sheet's columns. Positions and sheet columns
// coincide here, so position 3 is column 3, whereas the other methods reach a column through
// Modelo.Colunas and must not assume this.
void CarregaModeloNoSistema(const RegistroDeModelo& registro, tModeloSistema& modelo, const TSistema& sistema) {
    // A system without a sheet gives 0 columns, which leaves an empty model; the upper clamp keeps
    // the indices inside the fixed arrays.
    const int colunas = std::clamp(sistema.Grade ? sistema.Grade->UltimaColunaUsada() : 0, 0, MaximoDeColunas);
    CriaVetor(static_cast<std::uint16_t>(colunas), modelo.Coeficientes);
    for (int c = 1; c <= colunas; ++c) {
        modelo.Transformacoes[c] = registro.Codigos[size_t(c - 1)];
        // The record holds fewer coefficient slots than columns; the last column has none.
        modelo.Coeficientes[c] = c <= MaximoDeCoeficientes ? registro.Coeficientes[size_t(c - 1)] : 0;
        modelo.Colunas[c] = static_cast<std::uint16_t>(c);
    }
    // A model loaded before over more columns must not run on past this one.
    for (int c = colunas + 1; c <= MaximoDeColunas; ++c) {
        // A column number of 0 ends the model: MontaEquacoesNormais counts positions up to the
        // first 0. After a five-column model, loading a three-column one without this loop would
        // leave columns 4 and 5 in place and the count would still be 5.
        modelo.Transformacoes[c] = 0;
        modelo.Colunas[c] = 0;
    }
}

tModeloSistema& tModeloSistema::operator=(const tModeloSistema& outro) {
    if (this == &outro) return *this;
    NumeroDoModelo = outro.NumeroDoModelo;
    std::memcpy(Transformacoes, outro.Transformacoes, sizeof Transformacoes);
    std::memcpy(Colunas, outro.Colunas, sizeof Colunas);
    CopiaVetor(outro.Coeficientes, Coeficientes);
    return *this;
}

// The sheet, the modality and the criteria are held by address, so they have to outlive the
// system. Nothing is read here; LeDadosDaPlanilha fills the data later.
TSistema::TSistema(TGradeSistema* grade, const tObjModalidadeEstatistica* modalidade, const tRegCriterios& criterios,
                   bool comUsuario)
    : Grade(grade), ComUsuario(comUsuario), ModalidadeEstatistica(modalidade), criterios_(&criterios) {
    // Marks every column as not yet transformed, so that the first AtualizaTransformacoes finds a
    // difference and computes the model's columns.
    std::memset(TransformacaoAplicada, CodigoTransformacaoInvalida, sizeof TransformacaoAplicada);
}

// Gives 1 for the descriptive modality and 0 for anything else, including a system without a
// modality.
int TSistema::ModalidadeDoSistema() const {
    return ModalidadeEstatistica && ModalidadeEstatistica->Modalidade == ModalidadeDescritiva ? 1 : 0;
}

TSistema::~TSistema() = default;

// Copies the data, the model, the equations and the results. The interaction flag, the modality,
// the criteria, the remembered answers and the stored critical values stay the target's own, so a
// copy may be evaluated under other criteria. A new field that carries a result has to be added
// here by hand.
void TSistema::CopiaDe(const TSistema& o) {
    if (this == &o) return;
    // Both systems then look at the same sheet: a row disabled through one is disabled for the
    // other, though its LinhasUsadas keeps the old list until rebuilt.
    Grade = o.Grade;
    NumeroDeLinhas = o.NumeroDeLinhas;
    NumeroDeAmostragens = o.NumeroDeAmostragens;
    CopiaMatriz(o.Dados, Dados);
    CopiaMatriz(o.DadosTransformados, DadosTransformados);
    CopiaVetorDeInteiros(o.LinhasUsadas, LinhasUsadas);
    Modelo = o.Modelo;
    // Has to travel with DadosTransformados. If the codes disagreed with the values,
    // AtualizaTransformacoes would either skip a needed column or redo one for nothing.
    std::memcpy(TransformacaoAplicada, o.TransformacaoAplicada, sizeof TransformacaoAplicada);
    CopiaMatriz(o.XtX, XtX);
    CopiaMatriz(o.Centradas.S, Centradas.S);
    CopiaVetor(o.Centradas.Sxy, Centradas.Sxy);
    Centradas.Syy = o.Centradas.Syy;
    Centradas.DependenteConstante = o.Centradas.DependenteConstante;
    Centradas.Medias = o.Centradas.Medias;
    Centradas.Quadrados = o.Centradas.Quadrados;
    // The explained sum and the condition describe the solution held in Modelo.Coeficientes;
    // CalculaEstatisticas combines them with Centradas, so the three must come from the same fit.
    explicadaDaSolucao = o.explicadaDaSolucao;
    condicaoDaSolucao = o.condicaoDaSolucao;
    CopiaMatriz(o.InversaXtX, InversaXtX);
    CopiaVetor(o.Alavancagens, Alavancagens);
    CopiaVetor(o.XtY, XtY);
    CopiaVetor(o.Residuos, Residuos);
    CopiaVetorDeInteiros(o.OrdemDosResiduos, OrdemDosResiduos);
    // Copies the shared pointer, not the extremes. MontaEquacoesNormais allocates a new vector
    // instead of writing into the old one, so a later build in one system does not alter what the
    // other sees.
    ExtremosDasColunas = o.ExtremosDasColunas;
    SomaDosQuadradosY = o.SomaDosQuadradosY;
    NumeroDeVariaveis = o.NumeroDeVariaveis;
    R = o.R;
    FCalculado = o.FCalculado;
    FCritico = o.FCritico;
    VarianciaResidualN = o.VarianciaResidualN;
    IgnorarCelulasVazias = o.IgnorarCelulasVazias;
    ProcessarComoEsta = o.ProcessarComoEsta;
    InvalidasIndependentes = o.InvalidasIndependentes;
    VaziasIndependentes = o.VaziasIndependentes;
    InvalidasDependente = o.InvalidasDependente;
    VaziasDependente = o.VaziasDependente;
    InvalidasFatores = o.InvalidasFatores;
    VaziasFatores = o.VaziasFatores;
    IndependentesComInvalidas = o.IndependentesComInvalidas;
    FatoresComInvalidas = o.FatoresComInvalidas;
    IndependentesComVazias = o.IndependentesComVazias;
    FatoresComVazias = o.FatoresComVazias;
    NumeroDeOutliers = o.NumeroDeOutliers;
    MaiorOutlier = o.MaiorOutlier;
    PosicaoDoMaiorOutlier = o.PosicaoDoMaiorOutlier;
    SQExplicadaN = o.SQExplicadaN;
    SQResidualN = o.SQResidualN;
    SQTotalN = o.SQTotalN;
    MediaDosResiduos = o.MediaDosResiduos;
    VarianciaDosResiduos = o.VarianciaDosResiduos;
    NumeroDeClasses = o.NumeroDeClasses;
    AmplitudeDaClasse = o.AmplitudeDaClasse;
    MenorResiduo = o.MenorResiduo;
    MaiorResiduo = o.MaiorResiduo;
    MenorValorDependente = o.MenorValorDependente;
    MaiorValorDependente = o.MaiorValorDependente;
    AmostragensDesativadas = o.AmostragensDesativadas;
    AmostragensSaneadas = o.AmostragensSaneadas;
    StatusDasVariaveis = o.StatusDasVariaveis;
    StatusDasAmostragens = o.StatusDasAmostragens;
    ColunaDependente = o.ColunaDependente;
}

// A row takes part in the sample unless it was switched off or removed by sanitation. A row for
// which the sheet holds no state counts as used.
bool TSistema::linhaEmUso(int linha) const {
    if (!Grade->TemEstadoDaLinha(linha)) return true;
    return !Grade->LinhaNaoUsada(linha) && !Grade->LinhaSaneada(linha);
}

// Lists the sheet rows in use, in ascending order. With 5 rows and row 3 disabled the list is 1,
// 2, 4, 5, so sample element 3 is sheet row 4. It has to run again after any change of row state,
// since the sums go through this list.
void TSistema::reconstroiLinhasUsadas() {
    // Storage is replaced only when too small; the list is later shortened through Tamanho while
    // the capacity remains.
    if (LinhasUsadas.Capacidade < NumeroDeLinhas) CriaVetorDeInteiros(NumeroDeLinhas, LinhasUsadas);
    int n = 0;
    for (int r = 1; r <= NumeroDeLinhas; ++r)
        if (linhaEmUso(r)) LinhasUsadas.Valores[n++] = r;
    LinhasUsadas.Tamanho = static_cast<std::uint16_t>(n);
    NumeroDeAmostragens = static_cast<std::uint16_t>(n);
}

// Shows the cell and asks what to do with it. Without a user the answer is to process the data as
// they stand, which makes LeDadosDaPlanilha set ProcessarComoEsta and ask nothing more during that
// read.
int TSistema::pergunta(const tPerguntaSistema& p, int linha, int coluna) {
    if (!ComUsuario) return rpProcessarComoEsta;
    Grade->DestacaCelula(coluna, linha);
    // The user finds the row by the number the sheet shows beside it, which after insertions, deletions or a
    // sort is not its position.
    QString numero = Grade->TextoDaCelula(0, linha).trimmed();
    if (numero.isEmpty()) numero = QString::number(linha);
    const int r = Servicos().Mensagem(PedidoDaPergunta(p, {numero, Grade->NomeDaVariavel(coluna)}));
    Grade->RestauraDestaque();
    return r;
}

// Asks about a cell unless the same question was already answered for it. The row number, the text
// and the question's title must match as well as the position, so an edited cell or a row moved by
// a sort is asked about again.
int TSistema::perguntaSobreACelula(const tPerguntaSistema& p, int linha, int coluna) {
    const QString numero = Grade->TextoDaCelula(0, linha), texto = Grade->TextoDaCelula(coluna, linha);
    for (const tRespostaGuardada& g : respostasGuardadas)
        if (g.coluna == coluna && g.linha == linha && g.numero == numero && g.texto == texto && g.titulo == p.Titulo)
            return g.resposta;
    const int r = pergunta(p, linha, coluna);
    // Just the two answers that leave the sheet unchanged are remembered. The others disable a row
    // or a variable, or abort the read, and repeating them silently would act on the sheet without
    // the user. The automatic answer given without a user is not kept either.
    if (ComUsuario && (r == rpIgnorarVazias || r == rpProcessarComoEsta))
        respostasGuardadas.push_back({coluna, linha, numero, texto, p.Titulo, r});
    return r;
}

// Reads the sheet into Dados and asks about blank, zero or invalid cells on the way. An answer can
// disable rows or a variable in the sheet itself. When the user aborts it returns false with an
// empty sample, while Dados may be partly filled and changes already made to the sheet remain.
bool TSistema::LeDadosDaPlanilha() {
    LiberaMatriz(Dados);
    LiberaMatriz(DadosTransformados);
    LiberaMatriz(XtX);
    LiberaMatriz(Centradas.S);
    LiberaVetor(Centradas.Sxy);
    // Empty means tell ResolveEquacoesNormais and CalculaEstatisticas that no equations are built,
    // so neither can use those of the previous data.
    Centradas.Medias.clear();
    Centradas.Quadrados.clear();
    LiberaVetor(Modelo.Coeficientes);
    LiberaVetorDeInteiros(LinhasUsadas);
    NumeroDeAmostragens = 0;
    NumeroDeLinhas = static_cast<std::uint16_t>(std::max(0, Grade->UltimaLinhaUsada()));
    const int C = std::min(MaximoDeColunas, std::max(0, Grade->UltimaColunaUsada()));
    CriaMatriz(static_cast<std::uint16_t>(C), NumeroDeLinhas, Dados);
    CriaMatriz(static_cast<std::uint16_t>(C), NumeroDeLinhas, DadosTransformados);
    // The first index of both matrices is the sheet column, the second the row, so Dados.Linhas
    // counts columns. Transformed cells of rows switched off stay at this 0, because
    // TransformaColuna passes over them.
    for (int c = 1; c <= C; ++c)
        for (int r = 1; r <= NumeroDeLinhas; ++r) Dados(c, r) = DadosTransformados(c, r) = 0;
    CriaVetorDeInteiros(NumeroDeLinhas, LinhasUsadas);
    // The sample stays empty until the whole sheet has been read; an aborted read leaves it so.
    LinhasUsadas.Tamanho = 0;
    // The transformed values have just been zeroed. Keeping the old codes would make
    // AtualizaTransformacoes take those zeros for finished columns.
    std::memset(TransformacaoAplicada, CodigoTransformacaoInvalida, sizeof TransformacaoAplicada);
    // Either answer holds for the rest of one read, so both start off again here.
    IgnorarCelulasVazias = 0;
    ProcessarComoEsta = 0;
    const int modo = ModalidadeDoSistema();

    bool aborta = false;
    for (int c = 1; c <= C && !aborta; ++c) {
        const bool temVariavel = Grade->TemVariavel(c);
        if (temVariavel) {
            Grade->DefineCelulasVazias(c, 0);
            Grade->DefineCelulasInvalidas(c, 0);
        }
        // A skipped column is excluded from the blank and invalid counts and from the questions
        // about blank and invalid cells, but its values are still stored in Dados.
        bool colunaPulada = !temVariavel || !Grade->VariavelUsada(c) || Grade->TipoDaVariavel(c) == 5;
        const bool dependente = temVariavel && Grade->VariavelDependente(c);
        const bool fator = temVariavel && Grade->FatorDeHomogeneizacao(c);

        // Shared handling of the answers both questions offer; false aborts the read.
        auto trataResposta = [&](int resposta, int r, bool& linhaPulada, bool comZeros) {
            switch (resposta) {
            case rpIgnorarVazias: IgnorarCelulasVazias = 1; return true;
            case rpProcessarComoEsta: ProcessarComoEsta = 1; return true;
            // The column goes on being read, now as a skipped one: later rows store their values
            // and no longer add to its counts.
            case rpRetirarVariavel:
                Grade->MarcaVariavelNaoUsada(c);
                Grade->RedesenhaColuna(c);
                colunaPulada = true;
                return true;
            // Offered by the question on blank or zero cells alone; coming from the invalid-cell
            // question it ends the read.
            case rpRetirarLinhasComZero:
                if (!comZeros) return false;
                // The row asked about is disabled by itself first, since the loop below selects
                // rows by a value of exactly 0. That loop also reaches rows above this one,
                // already passed, which is why the list of used rows is built after the reading.
                Grade->DesativaAmostragem(r);
                for (int rr = 1; rr <= Grade->UltimaLinhaUsada(); ++rr)
                    if (Grade->ValorDaCelula(c, rr) == 0) Grade->DesativaAmostragem(rr);
                linhaPulada = true;
                return true;
            case rpRetirarLinha:
                Grade->DesativaAmostragem(r);
                linhaPulada = true;
                return true;
            default: return false;
            }
        };

        for (int r = 1; r <= NumeroDeLinhas; ++r) {
            const bool branco = Grade->TextoDaCelula(c, r).trimmed().isEmpty();
            // Asked of the sheet for each cell, so a row disabled by an answer in an earlier
            // column raises no questions in the later ones.
            bool linhaPulada = !linhaEmUso(r);
            long double valor = Grade->ValorDaCelula(c, r);
            if (!ProcessarComoEsta && !linhaPulada) {
                // Two cases lead to the question: a blank cell in a column taken into account, and
                // a dependent whose value is 0 even if something is typed there. Having chosen to
                // ignore blanks silences the first case but not the second.
                if ((!colunaPulada && !IgnorarCelulasVazias && branco) || (dependente && valor == 0)) {
                    const int resposta =
                        perguntaSobreACelula(PerguntaCelulaVazia(modo, dependente, fator, !branco), r, c);
                    if (!trataResposta(resposta, r, linhaPulada, true)) aborta = true;
                }
            }
            // Counted after the answer, so a blank whose row or variable was just removed is left
            // out, while the blank at which the user aborted is still counted.
            if (branco && !linhaPulada && !colunaPulada) Grade->DefineCelulasVazias(c, Grade->CelulasVazias(c) + 1);
            if (aborta) break;
            // Read again after the question, so that Dados receives what the sheet holds at that
            // moment.
            valor = Grade->ValorDaCelula(c, r);
            Dados(c, r) = valor;
            const bool invalido = valor == ValorInvalido;
            if (!ProcessarComoEsta && !linhaPulada && !colunaPulada && invalido) {
                const int resposta = perguntaSobreACelula(PerguntaCelulaInvalida(modo, dependente, fator), r, c);
                if (!trataResposta(resposta, r, linhaPulada, false)) aborta = true;
            }
            // As with blanks, the count follows the answer and comes before the exit.
            if (invalido && !linhaPulada && !colunaPulada)
                Grade->DefineCelulasInvalidas(c, Grade->CelulasInvalidas(c) + 1);
            if (aborta) break;
        }
    }
    if (aborta) return false;
    // Must follow the whole pass: answers about later columns can disable rows that were already
    // read.
    reconstroiLinhasUsadas();
    return true;
}

// Fills one column of DadosTransformados from Dados. ErroMatematico is global and is not cleared
// here: an error pending on entry stops the loop after its first transformed row and is reported
// as a failure, so the caller clears it first, as MontaEquacoesNormais does.
bool TSistema::TransformaColuna(int coluna, int codigo) {
    if (coluna < 1 || coluna > Dados.Linhas) return false;
    for (int r = 1; r <= NumeroDeLinhas; ++r) {
        // Rows removed by sanitation are still transformed, unlike rows switched off, so putting
        // one back needs no new transformation of the column.
        if (Grade->TemEstadoDaLinha(r) && Grade->LinhaNaoUsada(r)) continue;
        DadosTransformados(coluna, r) = Transforma(codigo, Dados(coluna, r));
        if (ErroMatematico) break;
    }
    // After an error the column holds a mixture of new and old values. The invalid code forces a
    // full recomputation the next time a model uses it.
    TransformacaoAplicada[coluna] = ErroMatematico ? CodigoTransformacaoInvalida : static_cast<std::uint8_t>(codigo);
    return ErroMatematico == 0;
}

// Recomputes just the columns whose code differs from the one last applied. A candidate that
// changes one code out of five costs one column, which matters when many models are fitted to the
// same data.
bool TSistema::AtualizaTransformacoes() {
    for (int j = 1; j <= NumeroDeVariaveis; ++j) {
        if (ErroMatematico) break;
        const int c = Modelo.Colunas[j];
        if (c >= 1 && c <= MaximoDeColunas && TransformacaoAplicada[c] != Modelo.Transformacoes[j])
            TransformaColuna(c, Modelo.Transformacoes[j]);
    }
    return ErroMatematico == 0;
}

// Builds the raw and the centred sums for the current model. Position 1 is the dependent; in XtX
// index 1 stands for the constant term instead. For y = 2, 4, 6 and x = 1, 2, 3, XtX is 3, 6 / 6,
// 14, XtY is 12, 28 and SomaDosQuadradosY is 56. A true result is the precondition for a
// meaningful ResolveEquacoesNormais.
bool TSistema::MontaEquacoesNormais(bool comExtremos) {
    LimpaErroMatematico();
    // Nothing of an earlier model may be read as this one's should the build stop half-way.
    Centradas.Medias.clear();
    // A value that is not a number fails the comparison in CalculaEstatisticas, so the residual
    // sum is then formed from the residuals and not from a stale solution.
    explicadaDaSolucao = std::numeric_limits<long double>::quiet_NaN();
    // The model runs up to the first column number 0, hence the positions must be filled without
    // gaps.
    int k = 0;
    while (k < MaximoDeColunas && Modelo.Colunas[k + 1] != 0) ++k;
    NumeroDeVariaveis = static_cast<std::uint16_t>(k);
    CriaMatriz(static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(k), XtX);
    CriaVetor(static_cast<std::uint16_t>(k), XtY);
    CriaVetor(static_cast<std::uint16_t>(k), Modelo.Coeficientes);
    for (int j = 1; j <= k; ++j) Modelo.Coeficientes[j] = 0;
    if (k == 0) return false;
    // Checked before any transformation or sum, since the loops below index the matrices with
    // these columns unchecked.
    for (int j = 1; j <= k; ++j)
        if (Modelo.Colunas[j] > Dados.Linhas) return false;
    // Its result is not needed: a failure leaves ErroMatematico set, which the tests below look
    // at.
    AtualizaTransformacoes();
    const int n = NumeroDeAmostragens;

    if (!ErroMatematico && comExtremos) {
        // A new vector, because copies of this system may still share the old one.
        ExtremosDasColunas = std::make_shared<std::vector<tExtremosColuna>>(Dados.Linhas);
        for (int j = 1; j <= k; ++j) {
            const int c = Modelo.Colunas[j];
            // Indexed by sheet column, not by model position; PontosMediosDosExtremos and
            // MediasDasVariaveis look it up the same way. Entries of columns outside the model are
            // not filled.
            tExtremosColuna& e = (*ExtremosDasColunas)[c - 1];
            // Starting bounds that the first ordinary value replaces. With an empty sample they
            // remain as they are, and the means below become 0.
            e.MinimoOriginal = e.MinimoTransformado = 1e308L;
            e.MaximoOriginal = e.MaximoTransformado = -1e308L;
            long double somaO = 0, somaT = 0;
            for (int i = 1; i <= n; ++i) {
                const int r = LinhasUsadas[i];
                const long double o = Dados(c, r), t = DadosTransformados(c, r);
                somaO += o;
                somaT += t;
                if (o < e.MinimoOriginal) e.MinimoOriginal = o;
                if (o > e.MaximoOriginal) e.MaximoOriginal = o;
                if (t < e.MinimoTransformado) e.MinimoTransformado = t;
                if (t > e.MaximoTransformado) e.MaximoTransformado = t;
            }
            e.MediaOriginal = n ? somaO / n : 0;
            e.MediaTransformada = n ? somaT / n : 0;
        }
    }
    if (ErroMatematico) return false;

    const int cy = Modelo.Colunas[1];
    long double sq = 0, S = 0;
    for (int i = 1; i <= n; ++i) {
        const long double y = DadosTransformados(cy, LinhasUsadas[i]);
        sq += y * y;
        S += y;
    }
    SomaDosQuadradosY = sq;
    // True for an empty sample as well as for a dependent that is 0 in every row used, so from
    // here on there is at least one element. In the descriptive mode the search is also told that
    // it has no models.
    if (SomaDosQuadradosY == 0) {
        LimpaErroMatematico();
        if (ModalidadeDoSistema() == 1 && Pesquisa) Pesquisa->NumeroDeModelos = 0;
        return false;
    }
    XtY[1] = S;
    XtX(1, 1) = n;
    // Overflow is gathered over all the sums and reported once at the end, instead of being tested
    // at each use.
    bool finito = std::isfinite(sq) && std::isfinite(S);
    for (int a = 2; a <= k; ++a) {
        const int ca = Modelo.Colunas[a];
        long double sxy = 0, sx = 0;
        for (int i = 1; i <= n; ++i) {
            const int r = LinhasUsadas[i];
            const long double x = DadosTransformados(ca, r);
            sxy += x * DadosTransformados(cy, r);
            sx += x;
        }
        XtY[a] = sxy;
        XtX(1, a) = XtX(a, 1) = sx;
        finito = finito && std::isfinite(sxy) && std::isfinite(sx);
        // The matrix is symmetric: the upper half is computed and mirrored, which halves the work.
        for (int b = a; b <= k; ++b) {
            const int cb = Modelo.Colunas[b];
            long double s = 0;
            for (int i = 1; i <= n; ++i) {
                const int r = LinhasUsadas[i];
                s += DadosTransformados(ca, r) * DadosTransformados(cb, r);
            }
            XtX(a, b) = XtX(b, a) = s;
            finito = finito && std::isfinite(s);
        }
    }
    // The call stands on the left so that it runs even when a raw sum overflowed; the other way
    // round, the short circuit would leave the centred equations unbuilt.
    finito = montaCentradas() && finito;
    // Set and cleared within a few lines: it serves to form the result, and the global must be
    // clear on return or the next transformation would stop at once.
    if (!finito) ErroMatematico = 2;
    const bool ok = ErroMatematico == 0;
    LimpaErroMatematico();
    return ok;
}

// Forms the sums of products of the deviations from the means, which ResolveEquacoesNormais
// solves. It must run after the raw sums, because it takes the squares from the diagonal of XtX.
// For y = 2, 4, 6 and x = 1, 2, 3 it gives Syy = 8, Sxy = 4 and S = 2. Returns false when any of
// these sums is not finite.
bool TSistema::montaCentradas() {
    const int n = NumeroDeAmostragens;
    const int k = NumeroDeVariaveis;
    // Storage of the calling thread: the model search fits on several threads.
    thread_local std::vector<long double> valores, desvios;
    valores.resize(size_t(n));
    desvios.resize(size_t(n) * size_t(k));
    tEquacoesCentradas& c = Centradas;
    c.Medias.assign(size_t(k), 0);
    c.Quadrados.assign(size_t(k - 1), 0);
    // The deviations of variable j occupy n consecutive values, one variable after the other.
    const auto d = [&](int j) { return desvios.data() + size_t(j - 1) * size_t(n); };
    for (int j = 1; j <= k; ++j) {
        const long double* coluna = DadosTransformados.Linha[Modelo.Colunas[j] - 1];
        for (int i = 1; i <= n; ++i) valores[size_t(i - 1)] = coluna[LinhasUsadas[i] - 1];
        bool constante = false;
        DesviosDaMedia(n, valores.data(), d(j), constante, &c.Medias[size_t(j - 1)]);
        // Medias includes the dependent at index 0, whereas Quadrados, S and Sxy hold regressors
        // alone and are shifted by one: variable 2 has Medias[1], Quadrados[0] and Sxy[1].
        if (j == 1)
            c.DependenteConstante = constante;
        else
            c.Quadrados[size_t(j - 2)] = XtX(j, j);
    }
    // With the dependent alone these are empty, which the solver accepts as a model with just a
    // constant.
    CriaMatriz(uint16_t(k - 1), uint16_t(k - 1), c.S);
    CriaVetor(uint16_t(k - 1), c.Sxy);
    c.Syy = ProdutoDosDesvios(n, d(1), d(1));
    bool finito = std::isfinite(c.Syy);
    for (int a = 2; a <= k; ++a) {
        c.Sxy[a - 1] = ProdutoDosDesvios(n, d(a), d(1));
        finito = finito && std::isfinite(c.Sxy[a - 1]);
        for (int b = a; b <= k; ++b) {
            c.S(a - 1, b - 1) = c.S(b - 1, a - 1) = ProdutoDosDesvios(n, d(a), d(b));
            finito = finito && std::isfinite(c.S(a - 1, b - 1));
        }
    }
    return finito;
}

// Solves the centred equations for the slopes and derives the constant from the means. A given
// elimination replaces the work on S, but only its order is compared, so the caller must have
// formed it from this same Centradas.S. On an early failure explicadaDaSolucao stays not a number.
bool TSistema::ResolveEquacoesNormais(const tEliminacaoGauss* eliminacao) {
    const int k = NumeroDeVariaveis;
    const int m = k - 1;
    explicadaDaSolucao = std::numeric_limits<long double>::quiet_NaN();
    condicaoDaSolucao = 1;
    const tEquacoesCentradas& c = Centradas;
    // The sizes match only after a completed build for the present number of variables; anything
    // else is refused.
    if (k == 0 || int(c.Medias.size()) != k || int(c.Quadrados.size()) != m || c.S.Linhas != m || c.Sxy.Tamanho != m)
        return false;
    if (Modelo.Coeficientes.Tamanho != k) CriaVetor(static_cast<std::uint16_t>(k), Modelo.Coeficientes);
    long double explicada = 0;
    if (m > 0) {
        thread_local tVetorExt inclinacoes;
        thread_local std::vector<long double> reduzido;
        if (inclinacoes.Tamanho != m) CriaVetor(static_cast<std::uint16_t>(m), inclinacoes);
        reduzido.resize(size_t(m));
        const long double* pivos;
        thread_local std::vector<long double> pivosDaEliminacao;
        if (eliminacao && eliminacao->Ordem() == m) {
            if (!eliminacao->Resolve(c.Sxy.Valores, inclinacoes, reduzido.data())) return false;
            pivosDaEliminacao.resize(size_t(m));
            for (int j = 0; j < m; ++j) pivosDaEliminacao[size_t(j)] = eliminacao->Pivo(j);
        } else {
            // Worked on as copies: the elimination leaves its pivots and the reduced right-hand
            // side in them, both read below, while the original diagonal of S is still needed for
            // the condition.
            CopiaMatriz(c.S, MatrizDeTrabalho);
            CopiaVetor(c.Sxy, VetorDeTrabalho);
            if (!ResolveSistemaGauss(MatrizDeTrabalho, VetorDeTrabalho, inclinacoes, c.Quadrados.data())) return false;
            pivosDaEliminacao.resize(size_t(m));
            for (int j = 0; j < m; ++j) {
                reduzido[size_t(j)] = VetorDeTrabalho.Valores[j];
                pivosDaEliminacao[size_t(j)] = MatrizDeTrabalho.Linha[j][j];
            }
        }
        pivos = pivosDaEliminacao.data();
        // The largest ratio of a regressor's own sum of squares to its pivot. It grows as a
        // regressor comes close to a combination of those before it, and CalculaEstatisticas
        // scales the expected rounding by it.
        long double condicao = 1;
        for (int j = 0; j < m; ++j) {
            // The explained sum comes straight from the elimination. With S = 2, 1 / 1, 2 and Sxy
            // = 3, 3 the pivots are 2 and 1.5 and the reduced side is 3 and 1.5, giving 4.5 + 1.5
            // = 6; the slopes 1 and 1 times Sxy give the same 6. The condition is 2 / 1.5, about
            // 1.33.
            explicada += reduzido[size_t(j)] * reduzido[size_t(j)] / pivos[j];
            condicao = std::max(condicao, c.S.Linha[j][j] / pivos[j]);
        }
        condicaoDaSolucao = condicao;
        for (int j = 1; j <= m; ++j) Modelo.Coeficientes[j + 1] = inclinacoes[j];
    }
    // The fitted plane passes through the means, so the constant is the mean of the dependent less
    // each slope times its regressor's mean. Without regressors it is that mean itself.
    long double constante = c.Medias[0];
    for (int j = 2; j <= k; ++j) constante -= Modelo.Coeficientes[j] * c.Medias[size_t(j - 1)];
    Modelo.Coeficientes[1] = constante;
    explicadaDaSolucao = explicada;
    return std::isfinite(constante) && std::isfinite(explicada);
}

namespace {
// A critical value depends on its arguments alone, so a value found once is kept and given back as it was
// found. Calls that raise a math error are never kept: they run again and raise it again.
template <class Calcula>
long double criticoGuardado(std::vector<TSistema::tCriticoGuardado>& guardados, int v1, int v2, long double nivel,
                            Calcula calcula) {
    // The level is compared exactly, which suffices because the same criterion is passed again and
    // again.
    for (const TSistema::tCriticoGuardado& g : guardados)
        if (g.v1 == v1 && g.v2 == v2 && g.nivel == nivel) return g.valor;
    // An error already pending is set aside so that one raised by the calculation can be told
    // apart; it is put back when the calculation raises none.
    const std::uint8_t erroAnterior = ::ErroMatematico;
    ::ErroMatematico = 0;
    const long double valor = calcula();
    const std::uint8_t erro = ::ErroMatematico;
    ::ErroMatematico = erro ? erro : erroAnterior;
    if (erro == 0) {
        // Dropping everything at 256 entries bounds both the memory and the length of the linear
        // search.
        if (guardados.size() >= 256) guardados.clear();
        guardados.push_back({v1, v2, nivel, valor});
    }
    return valor;
}
} // namespace

long double TSistema::valorCriticoF(int v1, int v2, long double nivel) {
    // Arguments out of range go directly to the calculation. A level that is not a number would
    // equal no stored entry and would add a new one at every call.
    if (v1 < 1 || v2 < 1 || !(nivel > 0 && nivel < 1)) return ValorCriticoF(v1, v2, nivel);
    return criticoGuardado(fCriticosGuardados, v1, v2, nivel, [&] { return ValorCriticoF(v1, v2, nivel); });
}

// The same store as for F with a single count of degrees of freedom, so the second key is fixed at
// 0.
long double TSistema::valorCriticoT(int v, long double p) const {
    if (v < 1 || !(p > 0 && p < 1)) return ValorCriticoT(v, p);
    return criticoGuardado(tCriticosGuardados, v, 0, p, [&] { return ValorCriticoT(v, p); });
}

// The sums of squares of a fit, each from values centred on their own mean: the total from the dependent's
// deviations, the residual one from the residuals. Sums of the raw values would cancel when the dependent varies
// little around a large mean (prices near a billion varying by hundreds) and leave R and F with a few digits or
// none; the residual sum from the residuals is also insensitive to small errors of the coefficients, which only
// add their square to it.
struct TSistema::tSomasCentradas {
    // Plain sums of squared deviations; the SQ fields ending in N hold n times these.
    long double Total = 0;
    long double Residual = 0;
    // Every position holds the same value of the dependent: the total is exactly 0.
    bool Constante = true;
};

namespace {
// The deviations of the model's columns as the system holds them, formed when first asked for.
class tDesviosDasLinhas : public tDesviosDoModelo {
public:
    explicit tDesviosDasLinhas(const TSistema& s) : s(s) {}
    // Returns a pointer into a buffer of the calling thread. It remains usable until the buffer is
    // resized for a larger system or overwritten by another one on the same thread.
    const long double* Desvios(int j) override {
        const int n = s.NumeroDeAmostragens;
        // Storage of the calling thread: the model search fits on several threads.
        thread_local std::vector<long double> valores, desvios;
        valores.resize(size_t(n));
        // Sized for all the variables at every call, so asking for one more variable does not move
        // those already handed out; residualDosDesvios holds all the pointers at once.
        desvios.resize(size_t(n) * size_t(s.NumeroDeVariaveis));
        const long double* coluna = s.DadosTransformados.Linha[s.Modelo.Colunas[j] - 1];
        for (int i = 1; i <= n; ++i) valores[size_t(i - 1)] = coluna[s.LinhasUsadas[i] - 1];
        long double* d = desvios.data() + size_t(j - 1) * size_t(n);
        bool igual = false;
        DesviosDaMedia(n, valores.data(), d, igual);
        return d;
    }

private:
    const TSistema& s;
};

// The residual sum taken as Syy less the explained part carries the explained part's rounding, which grows with the
// number of elements and the condition of the regressors. Where that could exceed this share of the residual sum
// (F, the residual variance and the test for a fit without residuals read its digits), it comes from the residuals.
constexpr long double ErroAdmitidoDoResidual = 1e-11L;
} // namespace

long double TSistema::residualDosDesvios(tDesviosDoModelo& fonte) const {
    // The residuals from the deviations, where the constant term has no part: the dependent's deviation less the
    // regressors' share of theirs. A mean off by rounding shifts every residual by the same amount, which their own
    // centring takes away.
    const int n = NumeroDeAmostragens;
    const int k = NumeroDeVariaveis;
    const long double* desvios[MaximoDeColunas];
    // A source that cannot supply a variable makes the result not a number, which
    // estatisticasDasSomas turns into a failure.
    for (int j = 1; j <= k; ++j)
        if (!(desvios[j - 1] = fonte.Desvios(j))) return std::numeric_limits<long double>::quiet_NaN();
    thread_local std::vector<long double> residuos;
    if (residuos.size() < size_t(n)) residuos.resize(size_t(n));
    long double* r = residuos.data();
    const long double* dy = desvios[0];
    // Counted from 0, so b[0] is the constant, left out here, and b[j - 1] belongs to variable j.
    const long double* b = Modelo.Coeficientes.Valores;
    for (int i = 0; i < n; ++i) {
        long double e = dy[i];
        for (int j = 2; j <= k; ++j) e -= b[j - 1] * desvios[j - 1][i];
        r[i] = e;
    }
    bool iguais = false;
    // Centres the residuals in place and returns the sum of their squares.
    return DesviosDaMedia(n, r, r, iguais);
}

// Derives R, F and the sums of squares from the current build and solution, so it follows
// MontaEquacoesNormais and ResolveEquacoesNormais. The argument may supply deviations the caller
// already has; without it they are formed from the rows when needed.
bool TSistema::CalculaEstatisticas(tDesviosDoModelo* desvios) {
    const int n = NumeroDeAmostragens;
    const int k = NumeroDeVariaveis;
    // A build that failed before it checked the model's columns (the sanitation computes after any build) leaves
    // nothing to read.
    bool colunasLidas = k >= 1 && k <= MaximoDeColunas && n >= 0 && LinhasUsadas.Tamanho >= n &&
                        int(Centradas.Medias.size()) == k && Modelo.Coeficientes.Tamanho == k;
    for (int j = 1; j <= k && colunasLidas; ++j)
        colunasLidas = Modelo.Colunas[j] >= 1 && Modelo.Colunas[j] <= DadosTransformados.Linhas;
    if (!colunasLidas) {
        R = FCalculado = FCritico = 0;
        return false;
    }
    tSomasCentradas somas;
    somas.Total = Centradas.Syy;
    somas.Constante = Centradas.DependenteConstante;
    if (k == 1) {
        // Without regressors nothing is explained: the residuals are the dependent's own deviations.
        somas.Residual = somas.Total;
    } else if (!somas.Constante && n > 0) {
        // The quick way: no pass over the rows. It is kept only if the test below finds enough
        // digits left in the difference.
        somas.Residual = somas.Total - explicadaDaSolucao;
        // Where epsilon is about 1.08e-19, 100 elements, a condition of 10 and an explained sum of
        // 1e6 give a rounding of about 1.1e-10; the difference is then accepted from a residual
        // sum of about 11 upwards.
        const long double arredondamento =
            n * std::numeric_limits<long double>::epsilon() * condicaoDaSolucao * explicadaDaSolucao;
        // Written as a negation so that a value that is not a number also leads to the sum taken
        // from the residuals.
        if (!(somas.Residual > 0 && arredondamento <= ErroAdmitidoDoResidual * somas.Residual)) {
            tDesviosDasLinhas dasLinhas(*this);
            somas.Residual = residualDosDesvios(desvios ? *desvios : dasLinhas);
        }
    }
    return estatisticasDasSomas(somas);
}

// Turns the two sums into the reported statistics. The result says whether the model may be used:
// a model without regressors passes in the descriptive mode alone, and one without residual
// degrees of freedom in neither.
bool TSistema::estatisticasDasSomas(const tSomasCentradas& somas) {
    const int n = NumeroDeAmostragens;
    const int k = NumeroDeVariaveis;
    const bool descritivo = ModalidadeDoSistema() == 1;
    // The residual sum cannot exceed the total but by rounding, when the model explains nothing.
    const long double residual = std::min(somas.Residual, somas.Total);
    // The sums of squares belong to this model even when it has no residual degree of freedom left; kept from
    // an earlier model they would be reported as this one's.
    SQTotalN = n * somas.Total;
    SQResidualN = n * residual;
    SQExplicadaN = SQTotalN - SQResidualN;
    // Without residual degrees of freedom the residual variance is a division by zero (or by a negative count):
    // the statistics end with the failure result, never with a hang or a meaningless number.
    const int gl = n - k;
    if (gl <= 0) {
        if (n == k) {
            R = 1;
            FCalculado = 1e308L;
        } else {
            R = FCalculado = FCritico = 0;
        }
        return false;
    }
    // Like the sums it comes from, this is n times the usual residual variance; the factor cancels
    // in F.
    VarianciaResidualN = SQResidualN / gl;
    if (somas.Constante) {
        // A dependent that never varies has nothing a regression could explain: no model of it exists. The
        // descriptive mode describes the sample alone, and all its values equal is a perfect description.
        VarianciaResidualN = 0;
        FCalculado = FCritico = 0;
        R = descritivo ? 1 : 0;
        return descritivo && k == 1;
    }
    // With n = 10, k = 3, a total of 50 and a residual of 14, the scaled sums are 500, 140 and
    // 360. R is the root of 0.72, about 0.849; the variance is 140 / 7 = 20 and F is 360 / (2 *
    // 20) = 9.
    R = std::sqrt(SQExplicadaN / SQTotalN);
    bool resultado;
    if (k == 1) {
        FCalculado = 0;
        FCritico = 0;
        resultado = descritivo;
    } else {
        FCritico = valorCriticoF(k - 1, gl, Criterios().sfm);
        // A fit with no residual at all would divide by zero; it gets a huge finite F, which also
        // passes the finiteness test below.
        FCalculado = VarianciaResidualN == 0 ? 1e308L : SQExplicadaN / ((k - 1) * VarianciaResidualN);
        resultado = true;
    }
    if (R > 1) {
        R = 0;
        FCalculado = 0;
        resultado = descritivo;
    }
    // A residual sum that is not a number passes through the minimum and the comparison with 1
    // unnoticed and is caught here, together with overflowing sums.
    if (!std::isfinite(R) || !std::isfinite(FCalculado) || !std::isfinite(FCritico) ||
        !std::isfinite(VarianciaResidualN)) {
        R = FCalculado = FCritico = 0;
        return false;
    }
    return resultado;
}

// Looks the sheet column up in the model and gives its transformation code, or 0 when the model
// does not use the column.
int TSistema::TransformacaoDaColuna(int coluna) const {
    const int C = std::min(MaximoDeColunas, Grade->UltimaColunaUsada());
    for (int j = 1; j <= C; ++j) {
        if (Modelo.Colunas[j] == 0) break;
        if (Modelo.Colunas[j] == coluna) return Modelo.Transformacoes[j];
    }
    return 0;
}

// Compares the values as read, exactly and over the rows in use. An empty sample is not constant;
// a single row is.
bool TSistema::ColunaConstante(int coluna) const {
    const int n = NumeroDeAmostragens;
    if (coluna < 1 || coluna > Dados.Linhas || n < 1) return false;
    const long double primeiro = Dados(coluna, LinhasUsadas[1]);
    for (int i = 2; i <= n; ++i)
        if (Dados(coluna, LinhasUsadas[i]) != primeiro) return false;
    return true;
}

// Judges the original values, while Centradas.DependenteConstante judges the transformed ones; a
// transformation that maps different values to the same one makes the two differ.
bool TSistema::DependenteConstante() const { return ColunaConstante(Modelo.Colunas[1]); }

bool TSistema::AjusteSemResiduos() const {
    // The comparison is relative, so neither the unit of the dependent nor the factor n in both
    // sums matters. A total of 0, as a constant dependent gives, does not count as a perfect fit.
    return SQTotalN > 0 && SQResidualN <= std::numeric_limits<long double>::epsilon() * SQTotalN;
}

// Hands the original and the transformed dependent, paired row by row, to ConfundeValores. Fewer
// than two rows leave nothing to confuse.
bool TSistema::DependenteConfundeValores() const {
    const int n = NumeroDeAmostragens;
    const int coluna = Modelo.Colunas[1];
    if (coluna < 1 || coluna > Dados.Linhas || coluna > DadosTransformados.Linhas || n < 2 || LinhasUsadas.Tamanho < n)
        return false;
    thread_local std::vector<long double> originais, transformados;
    originais.resize(size_t(n));
    transformados.resize(size_t(n));
    for (int i = 1; i <= n; ++i) {
        originais[size_t(i - 1)] = Dados(coluna, LinhasUsadas[i]);
        transformados[size_t(i - 1)] = DadosTransformados(coluna, LinhasUsadas[i]);
    }
    return ConfundeValores(n, originais.data(), transformados.data());
}

// ---------------------------------------------------------------------------------------------------------------
// Data accessors

QString TSistema::NomeDaVariavel(int j) const { return Grade->TextoDaCelula(Modelo.Colunas[j], 0).left(255); }

int TSistema::ColunaDaVariavel(int j) const { return Modelo.Colunas[j]; }

std::int32_t TSistema::LinhaDaAmostragem(std::int32_t i) const {
    // The position of the appraised item is a marker, not an index into the sample, and is passed
    // through unchanged.
    if (i == PosicaoDoAvaliando) return i;
    return LinhasUsadas[i];
}

// The number shown beside the row, which can differ from its position; text that is not an integer
// gives 0.
int TSistema::NumeroDaAmostragem(std::int32_t i) const {
    return Grade->TextoDaCelula(0, LinhaDaAmostragem(i)).trimmed().toInt();
}

long double TSistema::ValorDependente(std::int32_t i) const { return Valor(1, i); }

// The appraised item's value is looked up by variable name in its own list and converted by the
// sheet. Sample values come from the sheet as it is now, not from Dados, so an edit made after the
// read shows here but not in ValorTransformado.
long double TSistema::Valor(int j, std::int32_t i) const {
    const int c = Modelo.Colunas[j];
    if (i == PosicaoDoAvaliando) {
        QString texto;
        ValorDaLista(CaracteristicasDoAvaliando, NomeDaVariavel(j), texto);
        return Grade->ValorDoTexto(texto, c);
    }
    return Grade->ValorDaCelula(c, LinhasUsadas[i]);
}

long double TSistema::ValorTransformado(int j, std::int32_t i) const {
    // The appraised item has no row in DadosTransformados, so its value is transformed at each
    // call, and the transformation may set ErroMatematico.
    if (i == PosicaoDoAvaliando) return Transforma(Modelo.Transformacoes[j], Valor(j, i));
    return DadosTransformados(Modelo.Colunas[j], LinhasUsadas[i]);
}

// The dependent's sum sits in XtY[1], because index 1 of XtX belongs to the constant: XtX(1, 1) is
// the number of elements.
long double TSistema::Somatorio(int j) const { return j == 1 ? XtY[1] : XtX(1, j); }

// The dependent is not part of XtX, so any product with it comes from XtY, and its own square from
// SomaDosQuadradosY. Valid after a completed build.
long double TSistema::SomatorioDosProdutos(int a, int b) const {
    if (a == 1 && b == 1) return SomaDosQuadradosY;
    if (a == 1) return XtY[b];
    if (b == 1) return XtY[a];
    return XtX(a, b);
}

// Mean of the transformed values, from the raw sum; 0 for an empty sample.
long double TSistema::Media(int j) const {
    if (NumeroDeAmostragens == 0) return 0;
    return Somatorio(j) * (1.0L / NumeroDeAmostragens);
}

long double TSistema::SomaDosProdutosCentrados(int a, int b) const {
    // From the deviations of each variable from its mean rather than from the raw sums, which cancel when a
    // variable varies little around a large mean; the second term takes away what the rounding of the means left.
    const int n = NumeroDeAmostragens;
    const int k = NumeroDeVariaveis;
    // Any position outside the model, or a sample list shorter than the count, gives 0 instead of
    // reading outside the matrices.
    if (n < 1 || a < 1 || b < 1 || a > k || b > k || Modelo.Colunas[a] < 1 || Modelo.Colunas[b] < 1 ||
        Modelo.Colunas[a] > DadosTransformados.Linhas || Modelo.Colunas[b] > DadosTransformados.Linhas ||
        LinhasUsadas.Tamanho < n)
        return 0;
    const long double* xa = DadosTransformados.Linha[Modelo.Colunas[a] - 1];
    const long double* xb = DadosTransformados.Linha[Modelo.Colunas[b] - 1];
    const long double ma = Media(a), mb = Media(b);
    const long double primeiroA = xa[LinhasUsadas[1] - 1], primeiroB = xb[LinhasUsadas[1] - 1];
    long double produtos = 0, somaA = 0, somaB = 0;
    bool constanteA = true, constanteB = true;
    for (int i = 1; i <= n; ++i) {
        const int r = LinhasUsadas[i] - 1;
        const long double da = xa[r] - ma, db = xb[r] - mb;
        produtos += da * db;
        somaA += da;
        somaB += db;
        constanteA = constanteA && xa[r] == primeiroA;
        constanteB = constanteB && xb[r] == primeiroB;
    }
    // A variable without variation shares none, whatever the rounding of its mean left in its deviations.
    if (constanteA || constanteB) return 0;
    // The result is n times the centred sum. For 2, 4, 6 with itself the squares give 8 and the
    // result is 24. Were the mean taken as 4.5, the squares would give 8.75 and the deviations
    // would add up to -1.5; subtracting 2.25 / 3 restores the 8.
    const long double resultado = n * (produtos - somaA * somaB / n);
    return std::isfinite(resultado) ? resultado : 0;
}

long double TSistema::DesvioPadrao(int j) const {
    // Held in floating point because n * (n - 1) can exceed an int for large samples.
    const long double n = NumeroDeAmostragens;
    if (n < 2) return 0;
    // The centred sum already carries a factor n, hence the division by n * (n - 1): 24 / (3 * 2)
    // = 4 gives a deviation of 2 for 2, 4, 6. The absolute value keeps a tiny negative left by
    // rounding out of the root.
    return std::sqrt(std::fabs(SomaDosProdutosCentrados(j, j)) / (n * (n - 1)));
}

// Halfway between the smallest and the largest original value of each variable, with the dependent
// at index 0. The extremes date from the last build that asked for them; without one the values
// are 0.
void TSistema::PontosMediosDosExtremos(std::vector<long double>& valores) const {
    valores.assign(NumeroDeVariaveis, 0);
    if (!ExtremosDasColunas) return;
    for (int j = 1; j <= NumeroDeVariaveis; ++j) {
        const auto& e = (*ExtremosDasColunas)[Modelo.Colunas[j] - 1];
        valores[j - 1] = (e.MinimoOriginal + e.MaximoOriginal) / 2;
    }
}

// Means of the original values, unlike Media, which works on the transformed ones.
void TSistema::MediasDasVariaveis(std::vector<long double>& valores) const {
    valores.assign(NumeroDeVariaveis, 0);
    if (!ExtremosDasColunas) return;
    for (int j = 1; j <= NumeroDeVariaveis; ++j)
        valores[j - 1] = (*ExtremosDasColunas)[Modelo.Colunas[j] - 1].MediaOriginal;
}

// One value per model position, untransformed, with the dependent's own entry at index 0.
void TSistema::LeValoresDoAvaliando(std::vector<long double>& valores) const {
    valores.assign(NumeroDeVariaveis, 0);
    for (int j = 1; j <= NumeroDeVariaveis; ++j) valores[j - 1] = Valor(j, PosicaoDoAvaliando);
}
