#pragma once
// The best-model search: enumerates the allowed transformation codes of every used variable, fits every
// combination through the regression system, drops those that fail the filters and keeps the fifty best in
// the order of the chosen criterion. Its state and the fifty models form the search block.
#include "regression/core/BlocoDaPesquisa.h"
#include "regression/core/InterfacesDaPesquisa.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class tObjModalidadeEstatistica;
struct tEstadoDaRegressao;

// Masks of allowed transformation codes: bit c allows code c (0 = not used, 1 = x, ...; 15 ends the codes).
constexpr uint32_t MascaraNaoUsada = 1;
constexpr uint32_t MascaraX = 2;
constexpr uint32_t MascaraPadrao = 263;
constexpr uint32_t MascaraCompleta = 32767;
constexpr uint8_t FimDosCodigos = 15;


// Why no model exists when the dependent holds one value in every element in use; its name goes in place of
// "[xx_CAMPO_xx]".
QString MensagemDependenteConstante();
// Why a model cannot be computed when its regressors are linearly dependent.
QString MensagemRegressoresDependentes();
// Why a model that reproduces its dependent without residuals, to working precision, is no model.
QString MensagemAjusteSemResiduos();
// Why a model whose dependent, transformed, no longer tells apart the sample's values is no model; the
// dependent's name goes in place of "[xx_CAMPO_xx]".
QString MensagemDependenteConfundido();

class TPesquisa : public tBlocoDaPesquisa {
public:
    // estado: the program's regression state (not owned), whose criteria the filters read and where the search
    // notes the model chosen. modalidade: the program's mode object, which the mode services read and switch
    // (none: inferential, and the switch does nothing).
    TPesquisa(IGradeDaPesquisa* grade, ISistemaDaPesquisa* sistema, tEstadoDaRegressao& estado,
              tObjModalidadeEstatistica* modalidade = nullptr);
    ~TPesquisa();

    void Limpa();
    void DefineMascarasPeloTipo(IGradeDaPesquisa* grade);
    void GravaMascarasNasVariaveis(IGradeDaPesquisa* grade);
    void PreparaMascaras();
    bool Executa();
    void ExecutaCiclo();
    bool ProximaCombinacao();
    uint8_t PrimeiroCodigo(int coluna) const;
    int FimDaJanela(int primeiraColuna, int nivel) const;
    int ContaCodigosPermitidos(int coluna) const;
    void AplicaModelo(const std::array<uint8_t, MaximoDeColunas>& codigos);
    void Inclui(int posicao);
    int InserePorCorrelacao(long double r) const;
    int InserePorSignificancia(long double f) const;
    int InserePorRegressores(int aprovados, long double r) const;
    int InserePorR2Ajustado(long double r2) const;
    int InserePorPrecisao(long double precisao) const;
    bool ModeloRepetido(int posicao) const;
    void CalculaTotalDeModelos();
    void TextoDoCriterio(bool maiuscula, QString& texto) const;
    void NomeDoTipo(bool maiuscula, QString& texto) const;
    void TextoPesquisaRapida(QString& texto) const;
    void PreparaJanelaDeProgresso();
    void FechaJanelaDeProgresso();
    void LeArquivoDePesquisa(const QString& arquivoDeDados);
    void ValoresPadrao(const QString& arquivoDeDados);

    // Filters, set by the options dialog; not part of the block.
    uint8_t AceitarTodos = 0;
    uint8_t ExigirRMinimo = 0;
    uint8_t ExigirNormalidade = 0;
    uint8_t LimitarOutliers = 0;
    uint8_t ExigirRegressao = 0;
    uint8_t ExigirRegressores = 0;
    long double RMinimo = 0;
    int32_t MaximoDeOutliers = 0;
    uint8_t ReconfigurarPesquisa = 0;
    uint16_t RegressoresAprovados = 0;

    IGradeDaPesquisa* Grade;
    ISistemaDaPesquisa* Sistema;
    // The program's regression state the search reads and writes.
    tEstadoDaRegressao& Estado() const { return estado_; }
    std::unique_ptr<IGradeDeDetalhes> GradeDeDetalhes;
    void LiberaGradeDeDetalhes();

    // Candidates of the last run whose statistics raised an error (reported once at the end of the run).
    int64_t CandidatosComErro = 0;
    // Candidates of the last run whose regressors are linearly dependent (a constant column, or one column
    // proportional to another under the same transformation): their normal equations are singular. When they are
    // all the run tested (a manual search of one such model), the message at the end says so.
    int64_t CandidatosSingulares = 0;
    int64_t CandidatosDaExecucao = 0;
    // Candidates that the threads of the last run fitted once they had been told to stop: at most the one each
    // held, since an interruption does not wait for the slices handed out.
    int64_t CandidatosAposAParada = 0;

    // Threads that fit the candidates of an inferential search; 0 or less: one per core. The list, the counts
    // and the block come out the same whatever the number.
    int NucleosDeCalculo = 0;

    // Program services: the statistical mode (0 inferential, 1 descriptive, 2 undefined) and its switch,
    // the message dialogs and the progress window. The mode's are set at creation; a service used while unset
    // is reported as a missing link.
    std::function<int()> Modalidade;
    std::function<void(int)> DefineModalidade;
    FuncaoMensagemDaPesquisa Mensagem;
    FabricaDeJanelaDaPesquisa CriaJanelaDeProgresso;

private:
    struct AvaliacaoDoCandidato;
    struct ValorNaOrdem;
    struct Paralelo;
    struct FatiaDoParalelo;
    using Codigos200 = std::array<uint8_t, MaximoDeColunas>;

    bool modoDescritivo() const;
    uint32_t mascaraEfetiva(int coluna) const;
    bool colunaUtil(int coluna) const;
    void primeiraJanela();
    void iniciaCodigos();
    void contaModelos();
    bool avaliaCandidato();
    void insere(long double chave, int aprovados);
    void aplicaModelo(ISistemaDaPesquisa& s, const Codigos200& codigos, std::vector<uint16_t>& colunas,
                      std::vector<uint8_t>& cods) const;
    void avalia(ISistemaDaPesquisa& s, const Codigos200& codigos, bool inferencial, std::vector<uint16_t>& colunas,
                std::vector<uint8_t>& cods, AvaliacaoDoCandidato& a) const;
    void preencheRegistro(ISistemaDaPesquisa& s, const Codigos200& codigos, uint16_t aprovados,
                          RegistroDeModelo& m) const;
    ValorNaOrdem valorNaOrdem(const RegistroDeModelo& m) const;
    static bool aceitaNaListaCheia(int criterio, const ValorNaOrdem& ultimo, const ValorNaOrdem& candidato);
    int posicaoNaLista(long double chave, int aprovados, long double r) const;
    bool repetido(int posicao, long double r, const Codigos200& codigos) const;
    bool avancaNaJanela(Codigos200& codigos, int inicio, int fim) const;
    void cicloEmSequencia(bool inferencial);
    bool cicloEmParalelo(int nucleos);
    // This search's thread takes back a slice fitted by the workers: its candidates go to the list in order, the
    // enumeration and the counters follow. True when the search ended in it; janelaNova when a new window began.
    bool ofereceFatia(const FatiaDoParalelo& f, bool& janelaNova);
    void ofereceAvaliado(const AvaliacaoDoCandidato& a, const FatiaDoParalelo& f);
    int mostra(const MensagemDaPesquisa& mensagem);
    void mensagemSemModelos();

    std::unique_ptr<IJanelaDeProgressoDaPesquisa> janela;
    tEstadoDaRegressao& estado_;
    tObjModalidadeEstatistica* modalidade_ = nullptr;
    std::vector<uint16_t> colunasDoModelo;
    std::vector<uint8_t> codigosDoModelo;
};
