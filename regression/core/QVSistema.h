#pragma once
// The regression engine: reads the sample from the grid's data object, keeps raw and transformed columns, builds
// the normal equations (plain and centred) and solves the centred ones in extended precision, and gives the model
// statistics, residuals, tests, sanitation, variable status and estimates. One instance serves the whole program.
#include "base/core/QvBase.h"
#include "spreadsheet/core/Qv_Variaveis.h" // ValorInvalido, the invalid mark of a sample cell
#include "regression/core/GradeSistema.h"
#include "regression/core/InterfacesDaPesquisa.h"
#include "regression/core/Matrizes.h"

#include <QString>
#include <QStringList>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

struct RegistroDeModelo;
struct tBlocoDaPesquisa;
struct tRegCriterios;

// A position standing for the property under appraisal.
inline constexpr std::int32_t PosicaoDoAvaliando = INT32_MAX;


struct tModeloSistema {
    std::int32_t NumeroDoModelo = 0;
    // Index 1..200 (slot 0 unused).
    std::uint8_t Transformacoes[MaximoDeColunas + 1] = {};
    tVetorExt Coeficientes;
    // Index 1..200; the list ends at the first 0.
    std::uint16_t Colunas[MaximoDeColunas + 1] = {};

    tModeloSistema() = default;
    tModeloSistema(const tModeloSistema& outro) { *this = outro; }
    tModeloSistema& operator=(const tModeloSistema& outro);
};

struct tExtremosColuna {
    long double MinimoOriginal = 0;
    long double MaximoOriginal = 0;
    long double MinimoTransformado = 0;
    long double MaximoTransformado = 0;
    long double MediaOriginal = 0;
    long double MediaTransformada = 0;
};

enum tStatusAmostragem : std::uint8_t {
    AmostragemSemStatus = 0,
    StatusAmostragemEmUso = 1,
    StatusAmostragemDesativada = 2,
    StatusAmostragemSaneada = 3,
};
using tArrayOfStatusAmostragem = std::vector<tStatusAmostragem>;

struct tStatusVar {
    QString Nome;
    std::uint8_t Usada = 0;
    std::uint8_t NoModelo = 0;
    std::uint8_t UsadaEmEquacao = 0;
    std::int32_t Coluna = 0;
    std::uint8_t Equacao = 0;
    std::int32_t Invalidas = 0;
    std::int32_t Vazias = 0;
};
using tArrayOfStatusVar = std::vector<tStatusVar>;

// The normal equations of a model in deviations from the means: the regressors' (model variables 2..k) centred
// sums of products S, (k - 1) x (k - 1), with their centred sums of products with the dependent Sxy and the
// dependent's own Syy. Least squares solves S b = Sxy for the slopes and takes the constant term from the means: S
// carries the condition of the regressors among themselves, not that of their means against the constant term,
// and the sums of squares of the fit come from Syy without cancelling against n times a squared mean.
struct tEquacoesCentradas {
    tMatrizExt S;
    tVetorExt Sxy;
    long double Syy = 0;
    // Every position holds the same value of the dependent: Syy is exactly 0.
    bool DependenteConstante = true;
    // The means of the transformed variables, the dependent first.
    std::vector<long double> Medias;
    // The regressors' plain sums of squares: a regressor is dependent on the constant term and the regressors before
    // it when what they leave of it is at most 1e-7 of its length (ToleranciaDoPivo).
    std::vector<long double> Quadrados;
};

// Where the statistics read the deviations of the model's transformed columns from their means, as DesviosDaMedia
// gives them (model variable j at Desvios(j)[i - 1] for position i), when the residual sum must come from the
// residuals themselves.
class tDesviosDoModelo {
public:
    virtual ~tDesviosDoModelo() = default;
    virtual const long double* Desvios(int j) = 0;
};

struct tRecVar {
    QString Nome;
    std::uint8_t Usada = 0;
    std::uint8_t Equacao = 0;
    QString TextoDaEquacao;
    std::int32_t Indice = 0;
    std::uint8_t Dependente = 0;
};

class TSistema {
public:
    // The mode object is the program's (not owned); the system reads the mode in force from it at each step, so a
    // change of mode reaches it without a new system. Without one the system works in the inferential mode. The
    // criteria are the table in force (not owned): the tests, the sanitation and the intervals read it when they
    // run, so a table chosen later reaches the system too.
    TSistema(TGradeSistema* grade, const tObjModalidadeEstatistica* modalidade, const tRegCriterios& criterios,
             bool comUsuario = false);
    virtual ~TSistema();
    TSistema(const TSistema&) = delete;
    TSistema& operator=(const TSistema&) = delete;

    void CopiaDe(const TSistema& origem);

    // Reading and building.
    bool LeDadosDaPlanilha();
    bool TransformaColuna(int coluna, int codigo);
    bool AtualizaTransformacoes();
    // Builds the plain sums (XtX, XtY, SomaDosQuadradosY) and the centred equations (Centradas) of the model.
    bool MontaEquacoesNormais(bool comExtremos);
    // Solves the centred equations; a regressor dependent on the others to ToleranciaDoPivo fails. With an
    // elimination of the same S already made (the model search keeps one while the regressors stay), only the
    // right-hand side is solved: the same results bit for bit.
    bool ResolveEquacoesNormais(const tEliminacaoGauss* eliminacao = nullptr);
    // The statistics of the model solved last, from its centred equations. The residual sum is Syy less the part the
    // solve explains; where the rounding of that part could reach the residual sum's twelfth digit (a residual sum
    // small beside the explained one, or regressors nearly dependent), the residual sum comes from the residuals,
    // formed from the deviations (the system's own columns, or those given).
    bool CalculaEstatisticas(tDesviosDoModelo* desvios = nullptr);
    int TransformacaoDaColuna(int coluna) const;
    // The grid column holds one value in every position in use (raw values as read): as a dependent it leaves
    // nothing to explain, so no model of it exists.
    bool ColunaConstante(int coluna) const;
    bool DependenteConstante() const;
    // The statistics computed last leave a share of the dependent's variation unexplained (SQResidualN /
    // SQTotalN) that does not exceed the precision of the arithmetic: R is 1 to working precision and F measures
    // rounding alone. In the inferential mode such a fit is no model: an exact relation (a dependent computed from
    // the regressors), or a dependent decided by a few elements.
    bool AjusteSemResiduos() const;
    // The current model's dependent, under its transformation, no longer tells apart values that the sample does
    // (ConfundeValores over the positions in use): its few largest elements decide any fit of it. Reads the
    // transformed column as the last build left it.
    bool DependenteConfundeValores() const;

    // Data accessors.
    QString NomeDaVariavel(int j) const;
    int ColunaDaVariavel(int j) const;
    std::int32_t LinhaDaAmostragem(std::int32_t i) const;
    int NumeroDaAmostragem(std::int32_t i) const;
    long double ValorDependente(std::int32_t i) const;
    long double Valor(int j, std::int32_t i) const;
    long double ValorTransformado(int j, std::int32_t i) const;
    long double Somatorio(int j) const;
    long double SomatorioDosProdutos(int a, int b) const;
    long double Media(int j) const;
    long double SomaDosProdutosCentrados(int a, int b) const;
    long double DesvioPadrao(int j) const;
    void PontosMediosDosExtremos(std::vector<long double>& valores) const;
    void MediasDasVariaveis(std::vector<long double>& valores) const;
    void LeValoresDoAvaliando(std::vector<long double>& valores) const;

    // Residuals, tests and sanitation.
    void InverteMatriz();
    void CalculaResiduos();
    void OrdenaResiduos();
    void CalculaAlavancagens();
    void LimpaSaneamento();
    void SaneiaAmostra(int metodo, long double parametro);
    long double TCorrelacao() const;
    long double R2Ajustado() const;
    long double Covariancia(int i, int j) const;
    int RegressoresSignificativos(long double significancia);
    void ContaOutliers();
    int ElementosForaDoLimite(int metodo, long double parametro) const;
    bool TesteKolmogorov(long double significancia) const;
    int TesteDurbinWatson(long double significancia) const;
    // The Durbin-Watson statistic d of the residuals in row order (1 when they are all zero).
    long double EstatisticaDurbinWatson() const;
    long double KolmogorovD() const;

    long double Residuo(int i) const;
    long double ResiduoOrdenado(int p) const;
    long double ResiduoOrdenadoCentrado(int p) const;
    long double Variancia() const;
    long double ResiduoPadronizado(int i) const;
    long double ResiduoPadronizadoOrdenado(int p) const;
    long double ResiduoStudentizado(int i) const;
    long double ResiduoDeletado(int i) const;
    long double VarianciaSemOElemento(int i) const;
    long double ResiduoPadronizadoSemOElemento(int i) const;
    long double ResiduoStudentizadoDeletado(int i) const;

    long double LimiteInferiorDaClasse(int c) const;
    long double LimiteSuperiorDaClasse(int c) const;
    int FrequenciaDaClasse(int c) const;
    int FrequenciaAcumulada(int c) const;
    long double MediaDaClasse(int c) const;
    long double MedianaDosResiduos() const;
    long double ModaDosResiduos() const;
    long double DesvioMedioDosResiduos() const;
    long double Assimetria() const;
    long double Curtose() const;

    // Variable status and equation references.
    void LevantaStatusDasVariaveis();
    bool VerificaReferenciaCircular(QString& Nome1, QString& Nome2) const;

    // Estimates and intervals.
    long double EstimativaTransformadaDosValores(const long double* valores) const;
    long double EstimativaDosValores(const long double* valores) const;
    long double EstimativaTransformada(std::int32_t i) const;
    long double ValorEstimadoTransformado(std::int32_t i) const;
    long double ValorEstimadoMediana(std::int32_t i) const;
    // What the transformed estimate moves by for the estimate by the median (0), the mean (1) or the mode (2):
    // +s²/2 and -s² for a dependent under the logarithm, nothing for any other code (DeslocamentoDaEstatistica).
    long double DeslocamentoDaEstimativa(int Estatistica) const;
    long double ValorEstimadoMedia(std::int32_t i) const;
    long double ValorEstimadoModa(std::int32_t i) const;
    long double Derivada(int j, long double x, long double y) const;
    long double FatorDeInfluencia(std::int32_t i) const;
    void IntervaloDeConfiancaMediana(std::int32_t i, long double confianca, long double& estimativa, long double& A,
                                     long double& B) const;
    void IntervaloDeConfiancaMedia(std::int32_t i, long double confianca, long double& estimativa, long double& A,
                                   long double& B) const;
    void IntervaloDeConfiancaModa(std::int32_t i, long double confianca, long double& estimativa, long double& A,
                                  long double& B) const;
    long double LimiteInferiorMediana(std::int32_t i, long double confianca) const;
    long double LimiteInferiorMedia(std::int32_t i, long double confianca) const;
    long double LimiteInferiorModa(std::int32_t i, long double confianca) const;
    long double LimiteSuperiorMediana(std::int32_t i, long double confianca) const;
    long double LimiteSuperiorMedia(std::int32_t i, long double confianca) const;
    long double LimiteSuperiorModa(std::int32_t i, long double confianca) const;
    void IntervaloPorVariavel(int j, long double confianca, long double& A, long double& B) const;
    long double CalculaAmplitudeRelativaMediana(long double& estimativa, long double& superior, long double& inferior);
    long double CalculaAmplitudeRelativaMedia(long double& estimativa, long double& superior, long double& inferior);
    long double CalculaAmplitudeRelativaModa(long double& estimativa, long double& superior, long double& inferior);
    // The three above for one model, in the order median, mode, mean, with the same results.
    void CalculaAmplitudesRelativas(IntervaloDaEstimativa& mediana, IntervaloDaEstimativa& moda,
                                    IntervaloDaEstimativa& media);
    long double AmplitudeRelativaMediana();
    long double AmplitudeRelativaMedia();
    long double AmplitudeRelativaModa();
    // The relative amplitude of the estimate by the median (0), the mean (1) or the mode (2).
    long double AmplitudeRelativaDaEstatistica(int estatistica);

    // Fields.
    tMatrizExt Dados;
    tMatrizExt DadosTransformados;
    tVetorInteiros LinhasUsadas;
    tModeloSistema Modelo;
    std::uint8_t TransformacaoAplicada[MaximoDeColunas + 1] = {};
    tMatrizExt XtX;
    tEquacoesCentradas Centradas;
    tMatrizExt InversaXtX;
    tVetorExt Alavancagens;
    tVetorExt XtY;
    tVetorExt Residuos;
    std::shared_ptr<std::vector<tExtremosColuna>> ExtremosDasColunas;
    tVetorInteiros OrdemDosResiduos;
    long double SomaDosQuadradosY = 0;
    std::uint16_t NumeroDeVariaveis = 0;
    std::uint16_t NumeroDeAmostragens = 0;
    std::uint16_t NumeroDeLinhas = 0;
    long double R = 0;
    long double FCalculado = 0;
    long double FCritico = 0;
    long double VarianciaResidualN = 0;
    TGradeSistema* Grade = nullptr;
    std::uint8_t IgnorarCelulasVazias = 0;
    std::uint8_t ProcessarComoEsta = 0;
    std::int32_t InvalidasIndependentes = 0;
    std::int32_t VaziasIndependentes = 0;
    std::int32_t InvalidasDependente = 0;
    std::int32_t VaziasDependente = 0;
    std::int32_t InvalidasFatores = 0;
    std::int32_t VaziasFatores = 0;
    std::int32_t IndependentesComInvalidas = 0;
    std::int32_t FatoresComInvalidas = 0;
    std::int32_t IndependentesComVazias = 0;
    std::int32_t FatoresComVazias = 0;
    std::int32_t NumeroDeOutliers = 0;
    long double MaiorOutlier = 0;
    std::int32_t PosicaoDoMaiorOutlier = 0;
    long double SQExplicadaN = 0;
    long double SQResidualN = 0;
    long double SQTotalN = 0;
    long double MediaDosResiduos = 0;
    long double VarianciaDosResiduos = 0;
    long double Momentos[5] = {}; // index 1..4
    std::uint16_t NumeroDeClasses = 0;
    long double AmplitudeDaClasse = 0;
    long double MenorResiduo = 0;
    long double MaiorResiduo = 0;
    long double MenorValorDependente = 0;
    long double MaiorValorDependente = 0;
    long double RAnterior = 0;
    long double R2AjustadoAnterior = 0;
    long double FCalculadoAnterior = 0;
    long double FCriticoAnterior = 0;
    std::int32_t NumeroDeAmostragensAnterior = 0;
    std::int32_t RegressoresAnterior = 0;
    std::int32_t RegressoresAprovadosAnterior = 0;
    std::int32_t OutliersAnterior = 0;
    long double PrecisaoAnterior = 0;
    // The estimate (0 median, 1 mean, 2 mode) whose precision PrecisaoAnterior holds: the precision after a
    // sanitation is compared and shown for the same one.
    std::int32_t EstatisticaAnterior = 0;
    std::int32_t AmostragensDesativadas = 0;
    std::int32_t AmostragensSaneadas = 0;
    tArrayOfStatusVar StatusDasVariaveis;
    tArrayOfStatusAmostragem StatusDasAmostragens;
    std::int32_t ColunaDependente = 0;

    // Whether the user is asked the questions of the read and shown the sanitation's progress, through the
    // program's services; otherwise every question is answered "Processar como está" (a model search's copies,
    // tools).
    bool ComUsuario = false;
    const tObjModalidadeEstatistica* ModalidadeEstatistica = nullptr;
    // The statistical mode in force (0 inferential, 1 descriptive).
    int ModalidadeDoSistema() const;
    // The criteria table the system reads.
    const tRegCriterios& Criterios() const { return *criterios_; }
    // The model search that works on this system (not owned; bound by whoever creates the two). In the
    // descriptive mode its one model is that of the dependent: a dependent zero in every row in use leaves it none.
    tBlocoDaPesquisa* Pesquisa = nullptr;
    // The characteristics of the property under appraisal (the program's, not owned), read at the property's
    // position (PosicaoDoAvaliando); without them every variable of the property is blank.
    const QStringList* CaracteristicasDoAvaliando = nullptr;

private:
    const tRegCriterios* criterios_;
    struct tSomasCentradas;
    bool estatisticasDasSomas(const tSomasCentradas& somas);
    bool montaCentradas();
    long double residualDosDesvios(tDesviosDoModelo& desvios) const;
    // The sum of squares the last solve explains: the squares of the eliminated right-hand side over the pivots,
    // a sum of terms of one sign that nothing cancels; and the largest ratio of a regressor's centred sum of squares
    // to its pivot, by which the rounding of the sums grows in that explained part.
    long double explicadaDaSolucao = 0;
    long double condicaoDaSolucao = 0;
    bool linhaEmUso(int linha) const;
    void reconstroiLinhasUsadas();
    long double limiteDeSaneamento(int metodo, long double parametro) const;
    bool quasePerfeito() const;
    long double sigma() const;
    void intervalo(std::int32_t i, long double confianca, long double deslocamento, long double& estimativa,
                   long double& A, long double& B) const;
    long double meiaAmplitude(std::int32_t i, long double confianca, long double& estimativa) const;
    void limites(long double estimativa, long double deslocamento, long double meia, long double& A,
                 long double& B) const;
    static long double precisao(long double A, long double B, long double estimativa, long double& superior,
                                long double& inferior);
    // estatistica: 0 median, 1 mean, 2 mode.
    long double amplitudeRelativa(int estatistica, long double& estimativa, long double& superior,
                                  long double& inferior);
    void ordena(int baixo, int alto);
    int pergunta(const tPerguntaSistema& p, int linha, int coluna);
    // An answer that lets the read go on over the cell as it stands ("Ignorar células vazias", "Processar como
    // está"), kept for that cell (its place and the row number the sheet shows), its text and the question: a
    // search, the choice of its model and the sanitation read the sheet one after the other, and the user who
    // answered once is not asked again about the same cell.
    struct tRespostaGuardada {
        int coluna, linha;
        QString numero, texto, titulo;
        int resposta;
    };
    std::vector<tRespostaGuardada> respostasGuardadas;
    int perguntaSobreACelula(const tPerguntaSistema& p, int linha, int coluna);
    long double valorCriticoF(int v1, int v2, long double nivel);
    long double valorCriticoT(int v, long double p) const;

    // Critical F and t values already found. A model search asks for the same few degrees of freedom and levels
    // for every candidate and every model it keeps, and finding a value is far dearer than the rest of the
    // statistics.
public:
    struct tCriticoGuardado {
        int v1;
        int v2;
        long double nivel;
        long double valor;
    };

private:
    std::vector<tCriticoGuardado> fCriticosGuardados;
    mutable std::vector<tCriticoGuardado> tCriticosGuardados;
};

long double ParametroDeSaneamento(const TSistema& sistema);
// A model of the search block as a model of the system, one entry per used column of the system's grid: column c
// is model variable c, with the record's code of column c and its coefficient slot c. The report item that lists
// the searched models writes their formulas from models so loaded.
void CarregaModeloNoSistema(const RegistroDeModelo& registro, tModeloSistema& modelo, const TSistema& sistema);
