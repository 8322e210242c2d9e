#include "regression/core/Qv_Pesquisa.h"

#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/Qv_Significancias.h"

#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "platform/arquivos/Arquivos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>


namespace {

constexpr uint32_t kCodigosValidos = 0x7FFF;
constexpr int kTipoDicotomica = 2;
constexpr int kTipoTexto = 5;

QString inteiroComMilhares(int64_t valor) {
    QString digitos = QString::number(valor < 0 ? -valor : valor);
    for (int i = digitos.size() - 3; i > 0; i -= 3) digitos.insert(i, QLatin1Char('.'));
    return valor < 0 ? QLatin1Char('-') + digitos : digitos;
}

const QString kOkFechar = QStringLiteral("Ok, fechar esta janela");

} // namespace

QString MensagemRegressoresDependentes() {
    return QStringLiteral("Uma das variáveis independentes do modelo é constante na amostra em uso ou é combinação "
                          "das outras (por exemplo, uma variável proporcional a outra com a mesma "
                          "transformação). O sistema de equações do modelo é singular e os seus coeficientes não "
                          "teriam significado.\r\n\r\nEscolha outras transformações ou retire da análise uma "
                          "das variáveis que se repetem.");
}

QString MensagemAjusteSemResiduos() {
    return QStringLiteral("O modelo reproduz a variável dependente sem resíduos na precisão dos cálculos: a parte "
                          "da variação que ele não explica é menor que essa precisão. Sem resíduos, a variância, os "
                          "erros padrão, os testes e os intervalos de confiança do modelo não têm "
                          "significado.\r\n\r\nVerifique se a variável dependente foi calculada a partir das "
                          "variáveis independentes, ou escolha outro modelo.");
}

QString MensagemDependenteConfundido() {
    return QStringLiteral("Com a transformação escolhida, os valores da variável dependente [[xx_CAMPO_xx]] se "
                          "estendem por tantas ordens de grandeza que valores diferentes da amostra se tornam iguais "
                          "na precisão dos cálculos. O ajuste fica decidido por poucos elementos e o coeficiente de "
                          "correlação não tem significado.\r\n\r\nEscolha outra transformação para a variável "
                          "dependente.");
}

QString MensagemDependenteConstante() {
    return QStringLiteral("Todos os elementos em uso da amostra têm o mesmo valor na variável dependente "
                          "[[xx_CAMPO_xx]].\r\n\r\nUma variável sem variação não pode ser explicada por "
                          "regressão: nenhum modelo pode ser calculado.\r\n\r\nCorrija os valores da variável "
                          "ou escolha outra variável dependente.");
}

TPesquisa::TPesquisa(IGradeDaPesquisa* grade, ISistemaDaPesquisa* sistema, tEstadoDaRegressao& estado,
                     tObjModalidadeEstatistica* modalidade)
    : Grade(grade), Sistema(sistema), estado_(estado), modalidade_(modalidade) {
    TipoDePesquisa = 1;
    PesquisaRapida = 0;
    Criterio = 0;
    Mascaras.fill(MascaraPadrao);
    const int colunas = grade ? std::min(grade->NumeroDeColunas(), MaximoDeColunas) : 0;
    NumeroDeColunas = uint16_t(colunas);
    NivelDaPesquisaRapida = uint16_t(colunas);
    EmExecucao = 0;
    Interrompida = 0;
    Recontar = 1;
    Modalidade = [modalidade] { return modalidade ? int(modalidade->Modalidade) : 0; };
    DefineModalidade = [modalidade](int modo) {
        if (modalidade) modalidade->DefineModalidade(uint8_t(modo));
    };
    const int modo = Modalidade();
    PorRegressao = (modo == ModalidadeDescritiva || modo == ModalidadeIndefinida) ? 0 : 1;
}

TPesquisa::~TPesquisa() { LiberaGradeDeDetalhes(); }

void TPesquisa::LiberaGradeDeDetalhes() { GradeDeDetalhes.reset(); }

bool TPesquisa::modoDescritivo() const { return ChamaLigacao("pesquisa.Modalidade", Modalidade, 0) == 1; }

int TPesquisa::mostra(const MensagemDaPesquisa& mensagem) {
    return ChamaLigacao("pesquisa.Mensagem", Mensagem, mensagem.Botoes.isEmpty() ? 1 : mensagem.Botoes.last().second,
                        mensagem);
}

void TPesquisa::Limpa() {
    ModelosTestados = 0;
    TotalDeModelos = 0;
    ModelosViaveis = 0;
    NumeroDeModelos = 0;
    for (RegistroDeModelo& m : Modelos) m.Limpa();
    Interrompida = 0;
    Recontar = 1;
}

void TPesquisa::DefineMascarasPeloTipo(IGradeDaPesquisa* grade) {
    Mascaras.fill(MascaraNaoUsada);
    if (!grade) return;
    const int colunas = std::min(grade->NumeroDeColunas(), MaximoDeColunas);
    for (int c = 1; c <= colunas; ++c) {
        uint32_t& m = Mascaras[size_t(c - 1)];
        const bool tem = grade->TemVariavel(c);
        switch (TipoDePesquisa) {
        case 1: m = tem ? MascaraPadrao : MascaraNaoUsada; break;
        case 2: m = tem ? MascaraCompleta : MascaraNaoUsada; break;
        default: m = (tem && (grade->Mascara(c) & kCodigosValidos)) ? grade->Mascara(c) : MascaraNaoUsada;
        }
    }
}

void TPesquisa::GravaMascarasNasVariaveis(IGradeDaPesquisa* grade) {
    if (!grade) return;
    const int colunas = std::min(grade->NumeroDeColunas(), MaximoDeColunas);
    for (int c = 1; c <= colunas; ++c)
        if (grade->TemVariavel(c)) grade->DefineMascara(c, Mascaras[size_t(c - 1)]);
}

void TPesquisa::PreparaMascaras() {
    ColunaDependente = uint16_t(std::clamp(Grade->ColunaDependente(), 0, MaximoDeColunas));
    NumeroDeColunas = uint16_t(std::clamp(Grade->NumeroDeColunas(), 0, MaximoDeColunas));
    if (modoDescritivo()) {
        TipoDePesquisa = 0;
        Criterio = 0;
        NivelDaPesquisaRapida = 1;
        Mascaras.fill(0);
        for (int c = 1; c <= NumeroDeColunas; ++c) Mascaras[size_t(c - 1)] = MascaraNaoUsada;
        if (ColunaDependente >= 1) Mascaras[size_t(ColunaDependente - 1)] = MascaraX;
        Interrompida = 0;
        EmExecucao = 0;
        return;
    }
    if (!PesquisaRapida) NivelDaPesquisaRapida = NumeroDeColunas;
    for (int c = 1; c <= NumeroDeColunas; ++c) {
        if (!Grade->TemVariavel(c)) continue;
        if (Grade->Tipo(c) == kTipoTexto) Grade->MarcaNaoUsadaNosCalculos(c);
        uint32_t& m = Mascaras[size_t(c - 1)];
        if (!Grade->UsadaNosCalculos(c))
            m = MascaraNaoUsada;
        else if (Grade->Tipo(c) == kTipoDicotomica)
            m &= 3;
    }
}

// The dependent is never "not used": bit 0 of its mask does not count.
uint32_t TPesquisa::mascaraEfetiva(int coluna) const {
    if (coluna < 1 || coluna > MaximoDeColunas) return 0;
    uint32_t m = Mascaras[size_t(coluna - 1)] & kCodigosValidos;
    if (coluna == ColunaDependente) m &= ~1u;
    return m;
}

bool TPesquisa::colunaUtil(int coluna) const {
    return coluna >= 1 && coluna <= MaximoDeColunas && Mascaras[size_t(coluna - 1)] != MascaraNaoUsada;
}

uint8_t TPesquisa::PrimeiroCodigo(int coluna) const {
    const uint32_t m = mascaraEfetiva(coluna);
    for (uint8_t c = 0; c < FimDosCodigos; ++c)
        if (m & (1u << c)) return c;
    return 0;
}

int TPesquisa::ContaCodigosPermitidos(int coluna) const {
    int n = 0;
    const uint32_t m = mascaraEfetiva(coluna);
    for (int c = 0; c < FimDosCodigos; ++c)
        if (m & (1u << c)) ++n;
    return n;
}

int TPesquisa::FimDaJanela(int s, int nivel) const {
    if (modoDescritivo()) return std::min<int>(s, NumeroDeColunas);
    int c = s;
    for (int i = 0; i < nivel; ++i) {
        while (c <= NumeroDeColunas && !colunaUtil(c)) ++c;
        ++c;
    }
    return std::min<int>(c, NumeroDeColunas);
}

void TPesquisa::primeiraJanela() {
    if (modoDescritivo()) {
        InicioDaJanela = FimDaJanelaAtual = ColunaDependente;
        return;
    }
    InicioDaJanela = 1;
    FimDaJanelaAtual = uint16_t(FimDaJanela(1, NivelDaPesquisaRapida));
}

void TPesquisa::iniciaCodigos() {
    Codigos.fill(0);
    if (PesquisaRapida)
        for (int c = 1; c <= NumeroDeColunas; ++c) Codigos[size_t(c - 1)] = PrimeiroCodigo(c);
    for (int c = std::max<int>(InicioDaJanela, 1); c <= FimDaJanelaAtual && c <= MaximoDeColunas; ++c)
        if (colunaUtil(c)) Codigos[size_t(c - 1)] = PrimeiroCodigo(c);
}

void TPesquisa::contaModelos() {
    TotalDeModelos = 0;
    int inicio = InicioDaJanela;
    int fim = FimDaJanelaAtual;
    while (inicio >= 1 && inicio <= NumeroDeColunas) {
        int64_t produto = 1;
        for (int c = inicio; c <= fim; ++c) {
            if (!Grade->TemVariavel(c) || !Grade->UsadaNosCalculos(c)) continue;
            const int n = ContaCodigosPermitidos(c);
            if (n <= 0 || produto > INT64_MAX / n) {
                produto = 0;
                break;
            }
            produto *= n;
        }
        if (produto <= 0 || TotalDeModelos > INT64_MAX - produto) {
            TotalDeModelos = -1;
            return;
        }
        TotalDeModelos += produto;
        inicio = fim + 1;
        fim = FimDaJanela(inicio, NivelDaPesquisaRapida);
    }
}

void TPesquisa::CalculaTotalDeModelos() {
    NumeroDeColunas = uint16_t(std::clamp(Grade->NumeroDeColunas(), 0, MaximoDeColunas));
    ColunaDependente = uint16_t(std::clamp(Grade->ColunaDependente(), 0, MaximoDeColunas));
    primeiraJanela();
    iniciaCodigos();
    ModelosTestados = 0;
    ModelosViaveis = 0;
    contaModelos();
    primeiraJanela();
    for (RegistroDeModelo& m : Modelos) m.Limpa();
    NumeroDeModelos = 0;
}

bool TPesquisa::avancaNaJanela(Codigos200& codigos, int inicio, int fim) const {
    int i = inicio;
    for (;;) {
        uint8_t& codigo = codigos[size_t(i - 1)];
        const uint32_t m = mascaraEfetiva(i);
        do ++codigo;
        while (codigo < FimDosCodigos && !(m & (1u << codigo)));
        if (codigo < FimDosCodigos) return true;
        codigo = PrimeiroCodigo(i);
        ++i;
        if (i > fim) return false;
    }
}

bool TPesquisa::ProximaCombinacao() {
    const int fimGeral = modoDescritivo() ? 1 : NumeroDeColunas;
    // A finished enumeration (a block saved at its end) has no next combination.
    if (InicioDaJanela < 1 || InicioDaJanela > fimGeral || InicioDaJanela > MaximoDeColunas) return false;
    const int fimDaJanela = std::min<int>(FimDaJanelaAtual, MaximoDeColunas);
    if (avancaNaJanela(Codigos, InicioDaJanela, fimDaJanela)) return true;
    // Window exhausted: its columns keep the best model's codes and the next window starts.
    for (int c = InicioDaJanela; c <= fimDaJanela; ++c) Codigos[size_t(c - 1)] = Modelos[0].Codigos[size_t(c - 1)];
    InicioDaJanela = uint16_t(fimDaJanela + 1);
    FimDaJanelaAtual = uint16_t(FimDaJanela(InicioDaJanela, NivelDaPesquisaRapida));
    for (int c = InicioDaJanela; c <= FimDaJanelaAtual && c <= MaximoDeColunas; ++c)
        Codigos[size_t(c - 1)] = PrimeiroCodigo(c);
    return InicioDaJanela <= fimGeral;
}

void TPesquisa::aplicaModelo(ISistemaDaPesquisa& s, const Codigos200& codigos, std::vector<uint16_t>& colunas,
                             std::vector<uint8_t>& cods) const {
    // The lists are kept from one candidate to the next, so that a search does not allocate per candidate.
    colunas.clear();
    cods.clear();
    colunas.reserve(MaximoDeColunas);
    cods.reserve(MaximoDeColunas);
    if (ColunaDependente >= 1) {
        colunas.push_back(ColunaDependente);
        cods.push_back(codigos[size_t(ColunaDependente - 1)]);
    }
    for (int c = 1; c <= NumeroDeColunas; ++c)
        if (c != ColunaDependente && codigos[size_t(c - 1)] != 0) {
            colunas.push_back(uint16_t(c));
            cods.push_back(codigos[size_t(c - 1)]);
        }
    s.DefineModelo(colunas, cods);
}

void TPesquisa::AplicaModelo(const std::array<uint8_t, MaximoDeColunas>& codigos) {
    aplicaModelo(*Sistema, codigos, colunasDoModelo, codigosDoModelo);
}

int TPesquisa::InserePorCorrelacao(long double r) const {
    for (int p = 1; p <= NumeroDeModelos; ++p)
        if (Modelos[size_t(p - 1)].R <= r) return p;
    return NumeroDeModelos + 1;
}

int TPesquisa::InserePorSignificancia(long double f) const {
    for (int p = 1; p <= NumeroDeModelos; ++p)
        if (Modelos[size_t(p - 1)].F <= f) return p;
    return NumeroDeModelos + 1;
}

int TPesquisa::InserePorRegressores(int aprovados, long double r) const {
    for (int p = 1; p <= NumeroDeModelos; ++p) {
        const RegistroDeModelo& m = Modelos[size_t(p - 1)];
        if (m.RegressoresAprovados < aprovados || (m.RegressoresAprovados == aprovados && m.R <= r)) return p;
    }
    return NumeroDeModelos >= MaximoDeModelos ? MaximoDeModelos : NumeroDeModelos + 1;
}

int TPesquisa::InserePorR2Ajustado(long double r2) const {
    for (int p = 1; p <= NumeroDeModelos; ++p)
        if (Modelos[size_t(p - 1)].R2Ajustado <= r2) return p;
    return NumeroDeModelos + 1;
}

int TPesquisa::InserePorPrecisao(long double precisao) const {
    for (int p = 1; p <= NumeroDeModelos; ++p)
        if (Modelos[size_t(p - 1)].PrecisaoMediana >= precisao) return p;
    return NumeroDeModelos + 1;
}

bool TPesquisa::repetido(int posicao, long double r, const Codigos200& codigos) const {
    if (posicao < 1 || posicao > NumeroDeModelos) return false;
    const RegistroDeModelo& m = Modelos[size_t(posicao - 1)];
    if (m.R != r) return false;
    if (ColunaDependente >= 1 && m.Codigos[size_t(ColunaDependente - 1)] != codigos[size_t(ColunaDependente - 1)])
        return false;
    for (int c = 1; c <= NumeroDeColunas; ++c)
        if (codigos[size_t(c - 1)] != 0 && m.Codigos[size_t(c - 1)] != codigos[size_t(c - 1)]) return false;
    return true;
}

bool TPesquisa::ModeloRepetido(int posicao) const { return repetido(posicao, Sistema->R(), Codigos); }

void TPesquisa::preencheRegistro(ISistemaDaPesquisa& s, const Codigos200& codigos, uint16_t aprovados,
                                 RegistroDeModelo& m) const {
    m.Limpa();
    if (ColunaDependente >= 1) m.Codigos[size_t(ColunaDependente - 1)] = codigos[size_t(ColunaDependente - 1)];
    for (int c = 1; c <= NumeroDeColunas; ++c)
        if (c != ColunaDependente && codigos[size_t(c - 1)] != 0) m.Codigos[size_t(c - 1)] = codigos[size_t(c - 1)];
    m.R = s.R();
    m.F = s.FCalculado();
    m.FCritico = s.FCritico();
    m.R2Ajustado = s.R2Ajustado();
    IntervaloDaEstimativa mediana, moda, media;
    s.CalculaAmplitudesRelativas(mediana, moda, media);
    m.EstimativaMediana = mediana.Estimativa;
    m.LimiteSuperiorMediana = mediana.Superior;
    m.LimiteInferiorMediana = mediana.Inferior;
    m.PrecisaoMediana = mediana.Precisao;
    m.EstimativaModa = moda.Estimativa;
    m.LimiteSuperiorModa = moda.Superior;
    m.LimiteInferiorModa = moda.Inferior;
    m.PrecisaoModa = moda.Precisao;
    m.EstimativaMedia = media.Estimativa;
    m.LimiteSuperiorMedia = media.Superior;
    m.LimiteInferiorMedia = media.Inferior;
    m.PrecisaoMedia = media.Precisao;
    const int k = std::min(s.NumeroDeVariaveis(), MaximoDeCoeficientes);
    for (int d = 1; d <= k; ++d) {
        const long double b = s.Coeficiente(d);
        m.DefineSinal(d, !(b < 0));
        m.Coeficientes[size_t(d - 1)] = b;
    }
    m.Variancia = s.Variancia();
    if (Criterio == cpRegressores) {
        m.Regressores = uint16_t(std::max(s.NumeroDeVariaveis() - 1, 0));
        m.RegressoresAprovados = aprovados;
    }
}

void TPesquisa::Inclui(int posicao) {
    if (posicao < 1 || posicao > MaximoDeModelos) return;
    for (int p = MaximoDeModelos - 1; p >= posicao; --p) Modelos[size_t(p)] = Modelos[size_t(p - 1)];
    preencheRegistro(*Sistema, Codigos, RegressoresAprovados, Modelos[size_t(posicao - 1)]);
    NumeroDeModelos = uint16_t(std::min(NumeroDeModelos + 1, MaximoDeModelos));
}

// Where a model or a candidate stands in the order of the criterion: its key (R, F, passing count, adjusted R² or
// precision), and under criterion 2 its passing count and R.
struct TPesquisa::ValorNaOrdem {
    long double chave = 0;
    int aprovados = 0;
    long double r = 0;
};

TPesquisa::ValorNaOrdem TPesquisa::valorNaOrdem(const RegistroDeModelo& m) const {
    ValorNaOrdem v;
    switch (Criterio) {
    case cpCorrelacao: v.chave = m.R; break;
    case cpSignificancia: v.chave = m.F; break;
    case cpRegressores: v.chave = m.RegressoresAprovados; break;
    case cpR2Ajustado: v.chave = m.R2Ajustado; break;
    case cpPrecisao: v.chave = m.PrecisaoMediana; break;
    }
    v.aprovados = m.RegressoresAprovados;
    v.r = m.R;
    return v;
}

bool TPesquisa::aceitaNaListaCheia(int criterio, const ValorNaOrdem& ultimo, const ValorNaOrdem& c) {
    switch (criterio) {
    case cpCorrelacao:
    case cpSignificancia:
    case cpR2Ajustado: return c.chave >= ultimo.chave;
    // An equal count needs an R not below the last model's, as the ranking itself does.
    case cpRegressores: return c.aprovados > ultimo.aprovados || (c.aprovados == ultimo.aprovados && c.r >= ultimo.r);
    case cpPrecisao: return c.chave < ultimo.chave;
    default: return false;
    }
}

int TPesquisa::posicaoNaLista(long double chave, int aprovados, long double r) const {
    if (NumeroDeModelos >= MaximoDeModelos &&
        !aceitaNaListaCheia(Criterio, valorNaOrdem(Modelos[MaximoDeModelos - 1]), {chave, aprovados, r}))
        return 0;
    int p = 0;
    switch (Criterio) {
    case cpCorrelacao: p = InserePorCorrelacao(chave); break;
    case cpSignificancia: p = InserePorSignificancia(chave); break;
    case cpRegressores: p = InserePorRegressores(aprovados, r); break;
    case cpR2Ajustado: p = InserePorR2Ajustado(chave); break;
    case cpPrecisao: p = InserePorPrecisao(chave); break;
    default: return 0;
    }
    return p > MaximoDeModelos ? 0 : p;
}

void TPesquisa::insere(long double chave, int aprovados) {
    const int p = posicaoNaLista(chave, aprovados, Sistema->R());
    if (p == 0 || ModeloRepetido(p)) return;
    Inclui(p);
}

// The outcome of one candidate's fit and filters: what the counters and the list need of it.
struct TPesquisa::AvaliacaoDoCandidato {
    bool viavel = false;
    bool erro = false;
    // Its normal equations could not be solved: its regressors are linearly dependent.
    bool singular = false;
    // It passed the filters: its key, R and passing count decide its place.
    bool oferecido = false;
    bool aprovadosCalculados = false;
    long double chave = 0;
    long double r = 0;
    uint16_t aprovados = 0;
    // Its record, made by the thread that fitted it when it may enter the list; -1 when not made.
    int registro = -1;
};

void TPesquisa::avalia(ISistemaDaPesquisa& s, const Codigos200& codigos, bool inferencial,
                       std::vector<uint16_t>& colunas, std::vector<uint8_t>& cods, AvaliacaoDoCandidato& a) const {
    s.LimpaErroMatematico();
    aplicaModelo(s, codigos, colunas, cods);
    if (!s.MontaEquacoesNormais() || s.ErroMatematico()) return;
    if (!s.ResolveEquacoesNormais() || s.ErroMatematico()) {
        a.singular = !s.ErroMatematico();
        return;
    }
    try {
        if (!s.CalculaEstatisticas()) return;
        // A fit without residuals to working precision, or of a dependent whose transformation merges the
        // sample's values, would rank above every sound model with an R of 1 that means nothing: like a singular
        // one, it is tested and not viable.
        if (inferencial && s.AjusteDegenerado()) return;
        a.viavel = true;
        const int k = s.NumeroDeVariaveis();
        // A record has room for 199 coefficients before the variance.
        if (k > MaximoDeCoeficientes) return;
        const long double r = s.R();
        // Filters on the statistics already at hand come first; those that need the residuals run only for
        // the candidates that pass them.
        if (!AceitarTodos) {
            if (ExigirRMinimo && r < RMinimo) return;
            if (ExigirRegressao && s.FCalculado() < s.FCritico()) return;
        }
        if (inferencial && r == 0) return;
        if (!AceitarTodos && (ExigirNormalidade || LimitarOutliers || ExigirRegressores)) {
            s.CalculaResiduos();
            if (LimitarOutliers && s.ContaOutliers() > MaximoDeOutliers) return;
            if (ExigirNormalidade) {
                s.OrdenaResiduos();
                if (!s.TesteKolmogorov(estado_.CriteriosAtivos.sk)) return;
            }
            if (ExigirRegressores) {
                a.aprovados = uint16_t(std::max(s.RegressoresSignificativos(estado_.CriteriosAtivos.strb), 0));
                a.aprovadosCalculados = true;
                if (a.aprovados < k - 1) return;
            }
        }
        long double chave = 0;
        switch (Criterio) {
        case cpCorrelacao: chave = r; break;
        case cpSignificancia: chave = s.FCalculado(); break;
        case cpRegressores:
            if (!a.aprovadosCalculados) {
                a.aprovados = uint16_t(std::max(s.RegressoresSignificativos(estado_.CriteriosAtivos.strb), 0));
                a.aprovadosCalculados = true;
            }
            chave = a.aprovados;
            break;
        case cpR2Ajustado: chave = s.R2Ajustado(); break;
        case cpPrecisao:
            chave = s.AmplitudeRelativaMediana();
            // A precision that could not be computed (-1e308) must not rank as the best one.
            if (chave <= -1e308L) return;
            break;
        default: return;
        }
        if (s.ErroMatematico() || !std::isfinite(chave)) return;
        a.oferecido = true;
        a.chave = chave;
        a.r = r;
    } catch (...) {
        a.erro = true;
    }
}

// Fits the current combination and offers it to the list. False when it raised an error.
bool TPesquisa::avaliaCandidato() {
    ++ModelosTestados;
    AvaliacaoDoCandidato a;
    avalia(*Sistema, Codigos, !modoDescritivo(), colunasDoModelo, codigosDoModelo, a);
    if (a.viavel) ++ModelosViaveis;
    ++CandidatosDaExecucao;
    if (a.singular) ++CandidatosSingulares;
    if (a.aprovadosCalculados) RegressoresAprovados = a.aprovados;
    if (a.erro) return false;
    if (!a.oferecido) return true;
    try {
        insere(a.chave, RegressoresAprovados);
    } catch (...) {
        return false;
    }
    return true;
}

void TPesquisa::cicloEmSequencia(bool inferencial) {
    for (;;) {
        if (!avaliaCandidato()) ++CandidatosComErro;
        if (janela) janela->Atualiza();
        if (!ProximaCombinacao()) break;
        if (inferencial && Interrompida) break;
    }
}

namespace {
// A slice is sized to take about this long, so that handing it over costs little beside its work even when the
// machine is busy and a thread waits to be woken, yet the bar of the list is seen rising often and an interruption
// is felt at once. Until the list is full every candidate that passes the filters needs its record, so the slices
// start small and only one per worker runs ahead then.
constexpr double kMicrossegundosPorFatia = 4000;
constexpr int kMenorFatia = 16;
constexpr int kMaiorFatia = 16384;
// How long this thread waits for a slice before it lets the progress window run.
constexpr auto kEsperaPelaFatia = std::chrono::milliseconds(20);
} // namespace

struct TPesquisa::FatiaDoParalelo {
    Codigos200 inicio{};
    int inicioDaJanela = 0;
    int fimDaJanela = 0;
    int quantidade = 0;
    bool pronta = false;
    double microssegundos = 0;
    std::vector<AvaliacaoDoCandidato> avaliacoes;
    // Records apart from each other: a slice holds few of them, and a block of them all would be a fresh
    // mapping of memory per slice.
    std::vector<std::unique_ptr<RegistroDeModelo>> registros;
};

// The candidates are fitted by worker threads, each on its own copy of the regression system, in slices of the
// enumeration handed out in order. This thread keeps the enumeration, the progress window and the list: it takes
// the slices back in the order of the enumeration and offers their candidates to the list one by one, exactly as
// a search on one thread does, so the list, the counts and the block do not depend on the threads.
// A worker makes a candidate's record only when the candidate could enter the list. It knows the list as it stood
// when the slice was taken and the candidates of the slice before this one, all of which are offered to the list
// before it: the fiftieth best of those is a bar the list will have reached by then, since the bar of a full list
// only rises. Should a candidate without a record enter after all, this thread fits it again.
struct TPesquisa::Paralelo {
    using Fatia = FatiaDoParalelo;

    Paralelo(TPesquisa& Pesquisa, int nucleos)
        : pesquisa(Pesquisa), criterio(Pesquisa.Criterio), fatiasParaTomar(size_t(nucleos)),
          fatiasAFrente(size_t(nucleos) * 16), proximo(Pesquisa.Codigos), inicioDaJanela(Pesquisa.InicioDaJanela),
          fimDaJanela(std::min<int>(Pesquisa.FimDaJanelaAtual, MaximoDeColunas)) {}

    // Strictly ahead in the order of the criterion.
    bool melhor(const ValorNaOrdem& x, const ValorNaOrdem& y) const;
    // Under the lock: the list as it stands now.
    void anotaLista();
    // A worker's loop: takes slices until told to stop.
    void trabalha(const TPesquisa* copia, ISistemaDaPesquisa* s);
    // Under the lock: whether more slices may be handed out.
    bool precisaDeFatias() const;
    // Hands out the slices the workers need, sized by their pace.
    void distribui();
    // After a new window began: the slices handed out ahead of it are dropped and the hand-out starts over there.
    void recomecaNaJanela();
    // Tells the workers to stop.
    void para();

    TPesquisa& pesquisa;
    const int criterio;
    // Every worker has a slice waiting while the list is full; a slow slice holds the others back in the order,
    // up to a bound on what waits to be taken back.
    const size_t fatiasParaTomar;
    const size_t fatiasAFrente;

    std::mutex mutex;
    std::condition_variable haTrabalho;
    std::condition_variable haFatiaPronta;
    std::deque<std::shared_ptr<Fatia>> aTomar;
    std::deque<std::shared_ptr<Fatia>> emOrdem;
    // Slices already taken back, kept for their storage.
    std::vector<std::shared_ptr<Fatia>> livres;
    // The list as it stood after the last slice taken back, best first, and a count of its changes.
    std::vector<ValorNaOrdem> lista;
    uint64_t versaoDaLista = 0;
    // Read for every candidate: kept off the lines that the lock and the hand-over write.
    alignas(64) std::atomic<bool> parar{false};
    char separacao[64 - sizeof(std::atomic<bool>)] = {};

    // The enumeration as the slices hand it out (this search's thread only): it runs ahead of the list within the
    // current window only, since the next window starts from the best model found in this one.
    Codigos200 proximo;
    int inicioDaJanela;
    int fimDaJanela;
    bool janelaDistribuida = false;
    // The pace of the workers, from the slices taken back.
    double tempoMedido = 0;
    int64_t candidatosMedidos = 0;
    int tamanhoAteEncher = kMenorFatia;
    // Written only once the workers were told to stop, so it shares no line they write while fitting.
    std::atomic<int64_t> avaliadosAposParar{0};

private:
    // What a worker knows of the list: the fiftieth best of the list and of the candidates of the slice offered
    // so far.
    struct Topo {
        const Paralelo& par;
        std::vector<ValorNaOrdem> topo, anteriores;
        uint64_t versao = 0;

        void poe(const ValorNaOrdem& v);
        bool podeEntrar(const ValorNaOrdem& v) const;
    };
    // Fits a slice's candidates; false when told to stop.
    bool avaliaFatia(Fatia& f, const TPesquisa* copia, ISistemaDaPesquisa& s, Topo& t, std::vector<uint16_t>& colunas,
                     std::vector<uint8_t>& cods);
    // Whether the candidate still needs its record, with the list as it stands now.
    bool precisaDeRegistro(const ValorNaOrdem& v, Topo& t);
    std::shared_ptr<Fatia> fatiaVazia();
};

bool TPesquisa::Paralelo::melhor(const ValorNaOrdem& x, const ValorNaOrdem& y) const {
    switch (criterio) {
    case cpRegressores: return x.aprovados > y.aprovados || (x.aprovados == y.aprovados && x.r > y.r);
    case cpPrecisao: return x.chave < y.chave;
    default: return x.chave > y.chave;
    }
}

void TPesquisa::Paralelo::anotaLista() {
    ++versaoDaLista;
    lista.clear();
    for (int m = 0; m < pesquisa.NumeroDeModelos; ++m)
        lista.push_back(pesquisa.valorNaOrdem(pesquisa.Modelos[size_t(m)]));
}

void TPesquisa::Paralelo::Topo::poe(const ValorNaOrdem& v) {
    if (int(topo.size()) >= MaximoDeModelos && !par.melhor(v, topo.back())) return;
    auto onde = topo.begin();
    while (onde != topo.end() && !par.melhor(v, *onde)) ++onde;
    if (onde - topo.begin() >= MaximoDeModelos) return;
    topo.insert(onde, v);
    if (int(topo.size()) > MaximoDeModelos) topo.pop_back();
}

bool TPesquisa::Paralelo::Topo::podeEntrar(const ValorNaOrdem& v) const {
    return int(topo.size()) < MaximoDeModelos || aceitaNaListaCheia(par.criterio, topo[MaximoDeModelos - 1], v);
}

void TPesquisa::Paralelo::trabalha(const TPesquisa* copia, ISistemaDaPesquisa* s) {
    std::vector<uint16_t> colunas;
    std::vector<uint8_t> cods;
    Topo t{*this, {}, {}, 0};
    for (;;) {
        std::shared_ptr<Fatia> f;
        {
            std::unique_lock<std::mutex> trava(mutex);
            haTrabalho.wait(trava, [this] { return parar || !aTomar.empty(); });
            if (parar) return;
            f = aTomar.front();
            aTomar.pop_front();
            t.topo = lista;
            t.versao = versaoDaLista;
        }
        t.anteriores.clear();
        const auto inicio = std::chrono::steady_clock::now();
        if (!avaliaFatia(*f, copia, *s, t, colunas, cods)) return;
        const std::chrono::duration<double, std::micro> gasto = std::chrono::steady_clock::now() - inicio;
        {
            std::lock_guard<std::mutex> trava(mutex);
            f->microssegundos = gasto.count();
            f->pronta = true;
        }
        // Also when it is not next in order: this search's thread then hands out more work.
        haFatiaPronta.notify_one();
    }
}

bool TPesquisa::Paralelo::precisaDeRegistro(const ValorNaOrdem& v, Topo& t) {
    if (!t.podeEntrar(v)) return false;
    // A record is dear: the list may have moved on since the slice was taken.
    {
        std::lock_guard<std::mutex> trava(mutex);
        if (versaoDaLista == t.versao) return true;
        t.topo = lista;
        t.versao = versaoDaLista;
    }
    for (const ValorNaOrdem& anterior : t.anteriores) t.poe(anterior);
    return t.podeEntrar(v);
}

bool TPesquisa::Paralelo::avaliaFatia(Fatia& f, const TPesquisa* copia, ISistemaDaPesquisa& s, Topo& t,
                                      std::vector<uint16_t>& colunas, std::vector<uint8_t>& cods) {
    Codigos200 codigos = f.inicio;
    f.avaliacoes.resize(size_t(f.quantidade));
    for (int i = 0; i < f.quantidade; ++i) {
        if (parar) return false;
        AvaliacaoDoCandidato& a = f.avaliacoes[size_t(i)];
        copia->avalia(s, codigos, true, colunas, cods, a);
        if (parar) ++avaliadosAposParar;
        const ValorNaOrdem v{a.chave, a.aprovados, a.r};
        if (a.oferecido && precisaDeRegistro(v, t)) {
            try {
                auto registro = std::make_unique<RegistroDeModelo>();
                copia->preencheRegistro(s, codigos, a.aprovados, *registro);
                f.registros.push_back(std::move(registro));
                a.registro = int(f.registros.size()) - 1;
            } catch (...) {
                // Left to this search's own thread, which fits the candidate again if it enters.
            }
        }
        if (a.oferecido) {
            t.poe(v);
            t.anteriores.push_back(v);
        }
        if (i + 1 < f.quantidade) copia->avancaNaJanela(codigos, f.inicioDaJanela, f.fimDaJanela);
    }
    return true;
}

bool TPesquisa::Paralelo::precisaDeFatias() const {
    return !janelaDistribuida && aTomar.size() < fatiasParaTomar && emOrdem.size() < fatiasAFrente;
}

std::shared_ptr<TPesquisa::FatiaDoParalelo> TPesquisa::Paralelo::fatiaVazia() {
    if (livres.empty()) return std::make_shared<Fatia>();
    std::shared_ptr<Fatia> f = std::move(livres.back());
    livres.pop_back();
    f->quantidade = 0;
    f->pronta = false;
    f->avaliacoes.clear();
    f->registros.clear();
    return f;
}

void TPesquisa::Paralelo::distribui() {
    const bool cheia = pesquisa.NumeroDeModelos >= MaximoDeModelos;
    int tamanho = kMaiorFatia;
    if (candidatosMedidos > 0)
        tamanho = int(std::clamp(kMicrossegundosPorFatia * double(candidatosMedidos) / std::max(tempoMedido, 1.0),
                                 double(kMenorFatia), double(kMaiorFatia)));
    // Filters that few candidates pass may keep the list from filling: the slices then grow all the same.
    if (!cheia) {
        tamanho = std::min(tamanho, tamanhoAteEncher);
        tamanhoAteEncher = std::min(tamanhoAteEncher * 2, kMaiorFatia);
    }
    int novas = 0;
    {
        std::lock_guard<std::mutex> trava(mutex);
        while (precisaDeFatias() && (cheia || emOrdem.size() < fatiasParaTomar)) {
            std::shared_ptr<Fatia> f = fatiaVazia();
            f->inicio = proximo;
            f->inicioDaJanela = inicioDaJanela;
            f->fimDaJanela = fimDaJanela;
            while (f->quantidade < tamanho) {
                ++f->quantidade;
                if (!pesquisa.avancaNaJanela(proximo, inicioDaJanela, fimDaJanela)) {
                    janelaDistribuida = true;
                    break;
                }
            }
            emOrdem.push_back(f);
            aTomar.push_back(f);
            ++novas;
        }
    }
    // One worker per slice: waking them all for each would cost more than a slice's work.
    for (int i = 0; i < novas; ++i) haTrabalho.notify_one();
}

void TPesquisa::Paralelo::recomecaNaJanela() {
    std::lock_guard<std::mutex> trava(mutex);
    aTomar.clear();
    emOrdem.clear();
    proximo = pesquisa.Codigos;
    inicioDaJanela = pesquisa.InicioDaJanela;
    fimDaJanela = std::min<int>(pesquisa.FimDaJanelaAtual, MaximoDeColunas);
    janelaDistribuida = false;
}

void TPesquisa::Paralelo::para() {
    {
        std::lock_guard<std::mutex> trava(mutex);
        parar = true;
    }
    haTrabalho.notify_all();
}

void TPesquisa::ofereceAvaliado(const AvaliacaoDoCandidato& a, const FatiaDoParalelo& f) {
    const int p = posicaoNaLista(a.chave, a.aprovados, a.r);
    if (p <= 0) return;
    if (a.registro >= 0) {
        const RegistroDeModelo& registro = *f.registros[size_t(a.registro)];
        if (!repetido(p, a.r, registro.Codigos)) {
            for (int q = MaximoDeModelos - 1; q >= p; --q) Modelos[size_t(q)] = Modelos[size_t(q - 1)];
            Modelos[size_t(p - 1)] = registro;
            NumeroDeModelos = uint16_t(std::min(NumeroDeModelos + 1, MaximoDeModelos));
        }
        return;
    }
    // No record was made for it: fitted again here, on the search's own system, as one thread would have it.
    ISistemaDaPesquisa& s = *Sistema;
    AvaliacaoDoCandidato outra;
    avalia(s, Codigos, true, colunasDoModelo, codigosDoModelo, outra);
    try {
        if (outra.oferecido && !ModeloRepetido(p)) Inclui(p);
    } catch (...) {
        ++CandidatosComErro;
    }
}

bool TPesquisa::ofereceFatia(const FatiaDoParalelo& f, bool& janelaNova) {
    for (int i = 0; i < f.quantidade; ++i) {
        const AvaliacaoDoCandidato& a = f.avaliacoes[size_t(i)];
        ++ModelosTestados;
        if (a.viavel) ++ModelosViaveis;
        ++CandidatosDaExecucao;
        if (a.singular) ++CandidatosSingulares;
        if (a.aprovadosCalculados) RegressoresAprovados = a.aprovados;
        if (a.erro) ++CandidatosComErro;
        if (a.oferecido) ofereceAvaliado(a, f);
        if (janela) janela->Atualiza();
        const int inicioAntes = InicioDaJanela;
        if (!ProximaCombinacao()) return true;
        janelaNova = janelaNova || InicioDaJanela != inicioAntes;
        if (Interrompida) return true;
    }
    return false;
}

bool TPesquisa::cicloEmParalelo(int nucleos) {
    std::vector<std::unique_ptr<ISistemaDaPesquisa>> sistemas;
    for (int t = 0; t < nucleos; ++t) {
        std::unique_ptr<ISistemaDaPesquisa> copia = Sistema->CriaCopia();
        if (!copia) return false;
        sistemas.push_back(std::move(copia));
    }
    Paralelo par(*this, nucleos);
    par.anotaLista();

    std::vector<std::thread> trabalhadores;
    trabalhadores.reserve(sistemas.size());
    // Each worker reads the configuration from its own copy of the search: this thread writes the counters and the
    // enumeration, which lie beside it, for every candidate.
    std::vector<std::unique_ptr<TPesquisa>> copias;
    for (auto& s : sistemas) {
        auto c = std::make_unique<TPesquisa>(nullptr, s.get(), estado_, modalidade_);
        static_cast<tBlocoDaPesquisa&>(*c) = *this;
        c->AceitarTodos = AceitarTodos;
        c->ExigirRMinimo = ExigirRMinimo;
        c->ExigirNormalidade = ExigirNormalidade;
        c->LimitarOutliers = LimitarOutliers;
        c->ExigirRegressao = ExigirRegressao;
        c->ExigirRegressores = ExigirRegressores;
        c->RMinimo = RMinimo;
        c->MaximoDeOutliers = MaximoDeOutliers;
        trabalhadores.emplace_back(&Paralelo::trabalha, &par, c.get(), s.get());
        copias.push_back(std::move(c));
    }

    bool terminou = false;
    bool incompleta = false;
    while (!terminou) {
        par.distribui();
        std::shared_ptr<FatiaDoParalelo> f;
        {
            std::unique_lock<std::mutex> trava(par.mutex);
            if (par.emOrdem.empty()) {
                incompleta = true;
                break;
            }
            par.haFatiaPronta.wait_for(trava, kEsperaPelaFatia, [&] {
                return par.emOrdem.front()->pronta || (NumeroDeModelos >= MaximoDeModelos && par.precisaDeFatias());
            });
            if (!par.emOrdem.front()->pronta) {
                trava.unlock();
                // The window's own update keeps the events running, and with them the interrupt button.
                if (janela) janela->Atualiza();
                if (Interrompida) break;
                continue;
            }
            f = par.emOrdem.front();
            par.emOrdem.pop_front();
        }
        par.tempoMedido += f->microssegundos;
        par.candidatosMedidos += f->quantidade;
        bool janelaNova = false;
        terminou = ofereceFatia(*f, janelaNova);
        if (janelaNova && !terminou) par.recomecaNaJanela();
        std::lock_guard<std::mutex> trava(par.mutex);
        par.anotaLista();
        par.livres.push_back(std::move(f));
    }
    par.para();
    for (std::thread& t : trabalhadores) t.join();
    CandidatosAposAParada = par.avaliadosAposParar;
    // Should the hand-out ever lose its place, the rest of the search runs here, from the next combination.
    if (incompleta && !Interrompida) cicloEmSequencia(true);
    return true;
}

void TPesquisa::ExecutaCiclo() {
    CandidatosComErro = 0;
    CandidatosSingulares = 0;
    CandidatosDaExecucao = 0;
    CandidatosAposAParada = 0;
    const bool inferencial = !modoDescritivo();
    const int fimGeral = inferencial ? NumeroDeColunas : 1;
    // A block saved at the end of its enumeration has nothing left to test. The descriptive search is the one model
    // of the dependent, wherever that column is, and always runs.
    if (InicioDaJanela >= 1 && (!inferencial || InicioDaJanela <= fimGeral)) {
        const int nucleos =
            NucleosDeCalculo > 0 ? NucleosDeCalculo : std::max(1, int(std::thread::hardware_concurrency()));
        if (!inferencial || nucleos <= 1 || !cicloEmParalelo(nucleos)) cicloEmSequencia(inferencial);
    }
    EmExecucao = 0;
    if (CandidatosComErro > 0) {
        MensagemDaPesquisa aviso;
        aviso.Tipo = 1;
        aviso.Texto =
            QStringLiteral("Ocorreu um erro matemático durante a pesquisa de modelos.\r\n\r\nPor favor, verifique "
                           "se na planilha não há algum valor inválido em alguma célula.") +
            QStringLiteral("\r\n\r\nModelos com erro: ") + inteiroComMilhares(CandidatosComErro);
        aviso.Botoes = {{QStringLiteral("OK"), 1}};
        mostra(aviso);
    }
}

void TPesquisa::TextoDoCriterio(bool maiuscula, QString& texto) const {
    static const char* const textos[] = {"aior coeficiente de correlação", "aior significância do modelo",
                                         "aior número de regressores que passam no teste bicaudal",
                                         "aior coeficiente de determinação (R²) ajustado",
                                         "enor precisão da estimativa (amplitude da estimativa/média)"};
    if (Criterio <= 4) {
        texto = QString(maiuscula ? QLatin1Char('M') : QLatin1Char('m')) + QString::fromUtf8(textos[Criterio]);
    } else {
        texto = QString(maiuscula ? QLatin1Char('S') : QLatin1Char('s')) +
                QStringLiteral("em critério de seleção de melhor modelo");
    }
}

void TPesquisa::NomeDoTipo(bool maiuscula, QString& texto) const {
    static const char* const nomes[] = {"manual", "padrão", "completa", "definida pelo usuário",
                                        "orientada por seleção do usuário"};
    texto = TipoDePesquisa <= 4 ? QString::fromUtf8(nomes[TipoDePesquisa]) : QString();
    if (maiuscula && !texto.isEmpty()) texto[0] = texto[0].toUpper();
}

void TPesquisa::TextoPesquisaRapida(QString& texto) const {
    texto =
        PesquisaRapida ? QStringLiteral("Pesquisa rápida nível ") + QString::number(NivelDaPesquisaRapida) : QString();
}

void TPesquisa::PreparaJanelaDeProgresso() {
    EmExecucao = 1;
    Interrompida = 0;
    if (!janela) return;
    janela->Inicia();
    static const char* const rotulos[][2] = {
        {"Maior coeficiente de correlação", "Maior coeficiente de correlação encontrado: "},
        {"Maior significância do modelo", "Maior significância do modelo encontrada: "},
        {"N° de regressores que passam no teste bicaudal", "Maior significância dos regressores encontrada :"},
        {"Maior coeficiente de determinação (R²) ajustado",
         "Maior coeficiente de determinação (R²) ajustado encontrado: "},
        {"Menor precisão (amplitude/média da estimativa)",
         "Menor precisão (amplitude da estimativa/média da estimativa) encontrada: "}};
    if (Criterio <= 4)
        janela->DefineCriterio(QString::fromUtf8(rotulos[Criterio][0]), QString::fromUtf8(rotulos[Criterio][1]));
    QString metodo, rapida;
    NomeDoTipo(true, metodo);
    if (PesquisaRapida) {
        TextoPesquisaRapida(rapida);
        metodo += QStringLiteral(" (") + rapida + QStringLiteral(")");
    }
    janela->DefineMetodo(metodo);
    janela->Mostra();
    QCoreApplication::processEvents();
}

void TPesquisa::FechaJanelaDeProgresso() {
    if (janela) janela->Fecha();
}

bool TPesquisa::Executa() {
    if (!Grade || !Sistema || !Grade->TemColunasUsadas() || !Grade->TemLinhasUsadas()) return false;
    MensagemDaPesquisa semModelos;
    semModelos.Texto = QStringLiteral("Não existem modelos a pesquisar.\r\n Verifique se existem variáveis ativas.");
    semModelos.Botoes = {{QStringLiteral("OK"), 1}};
    if (Grade->ColunaDependente() < 1) {
        mostra(semModelos);
        return false;
    }
    Sistema->LimpaErroMatematico();
    PreparaMascaras();
    if (Recontar || !Interrompida) {
        CalculaTotalDeModelos();
        // Without any allowed code for the dependent there is no model to fit.
        if (TotalDeModelos == 0 || ContaCodigosPermitidos(ColunaDependente) == 0) {
            mostra(semModelos);
            return false;
        }
    }
    Sistema->LimpaSaneamento();
    if (!Sistema->LeDadosDaPlanilha()) return false;
    if (!modoDescritivo() && Sistema->ColunaConstante(ColunaDependente)) {
        // Every candidate would fit a dependent without variation: the user is told why there is no model
        // rather than shown a list of perfect fits or the causes of a failed search.
        MensagemDaPesquisa msg;
        msg.Tipo = 2;
        msg.Titulo = QStringLiteral("A variável dependente é constante.");
        msg.Campos = {Grade->Cabecalho(ColunaDependente)};
        msg.Texto = MensagemDependenteConstante();
        msg.Botoes = {{kOkFechar, 1}};
        mostra(msg);
        return false;
    }
    if (modoDescritivo()) {
        NumeroDeModelos = 0;
        ExecutaCiclo();
    } else {
        janela = ChamaLigacao("pesquisa.CriaJanelaDeProgresso", CriaJanelaDeProgresso,
                              std::unique_ptr<IJanelaDeProgressoDaPesquisa>(), this);
        PreparaJanelaDeProgresso();
        ExecutaCiclo();
        FechaJanelaDeProgresso();
        janela.reset();
    }
    Recontar = 0;
    estado_.ModeloSelecionado = 1;
    LiberaGradeDeDetalhes();
    if (NumeroDeModelos > 0) return true;
    mensagemSemModelos();
    return false;
}

void TPesquisa::mensagemSemModelos() {
    MensagemDaPesquisa msg;
    msg.Tipo = 2;
    msg.Botoes = {{kOkFechar, 1}};
    const int modo = ChamaLigacao("pesquisa.Modalidade", Modalidade, 0);
    if (modo == ModalidadeDescritiva) {
        msg.Titulo = QStringLiteral("Valores inválidos na planilha.");
        msg.Campos = {ColunaDependente >= 1 ? Grade->Cabecalho(ColunaDependente) : QString()};
        msg.Texto = Sistema->R() != 0
                        ? QStringLiteral("Não é possível calcular as estatísticas com os dados da variável "
                                         "[xx_CAMPO_xx].")
                        : QStringLiteral("Todos os dados em uso da variável [xx_CAMPO_xx] são iguais a zero.");
        mostra(msg);
    } else if (modo == ModalidadeIndefinida) {
        msg.Titulo = QStringLiteral("Modalidade estatística indefinida.");
        msg.Texto = QStringLiteral("Escolha a modalidade estatística antes de pesquisar os modelos.");
        mostra(msg);
    } else if (ModelosViaveis > 0) {
        msg.Titulo = QStringLiteral("Nenhum modelo passou nos critérios de seleção.");
        msg.Campos = {ModelosViaveis == 1 ? QStringLiteral("1 modelo viável")
                                          : inteiroComMilhares(ModelosViaveis) + QStringLiteral(" modelos viáveis")};
        msg.Texto = QStringLiteral("Foram encontrados [xx_CAMPO_xx], mas nenhum deles passou nos critérios de "
                                   "seleção da pesquisa.\r\n\r\nReveja as opções \"Aceitar apenas modelos que\" ou "
                                   "escolha \"Aceitar todos os modelos\" na configuração da pesquisa.");
        msg.Botoes = {{QStringLiteral("Alterar configuração da pesquisa"), 4}, {kOkFechar, 1}};
        if (mostra(msg) == 4) ReconfigurarPesquisa = 1;
    } else if (CandidatosSingulares > 0 && CandidatosSingulares == CandidatosDaExecucao) {
        msg.Titulo = QStringLiteral("As variáveis independentes do modelo são linearmente dependentes.");
        msg.Texto = MensagemRegressoresDependentes();
        mostra(msg);
    } else {
        msg.Titulo = QStringLiteral("Nenhum modelo válido foi encontrado.");
        msg.Texto = QStringLiteral(
            "Nenhum modelo pôde ser calculado. Causas prováveis:\r\n\r\n"
            " - transformações incompatíveis com os dados das variáveis;\r\n"
            " - valores repetidos ou iguais a zero nas tabelas de variáveis dicotômicas ou qualitativas;\r\n"
            " - valores numéricos inválidos de variáveis qualitativas;\r\n"
            " - células em branco;\r\n"
            " - valores digitados incorretamente.");
        mostra(msg);
    }
}

void TPesquisa::ValoresPadrao(const QString& arquivoDeDados) {
    const int colunas = Grade ? std::clamp(Grade->NumeroDeColunas(), 0, MaximoDeColunas) : 0;
    if (QFileInfo(arquivoDeDados).suffix().toUpper() == QLatin1String("DCR")) {
        PorRegressao = 0;
        TipoDePesquisa = 0;
        NivelDaPesquisaRapida = 1;
        Mascaras.fill(MascaraNaoUsada);
        ColunaDependente = uint16_t(Grade ? std::clamp(Grade->ColunaDependente(), 0, MaximoDeColunas) : 0);
        if (ColunaDependente >= 1) Mascaras[size_t(ColunaDependente - 1)] = MascaraX;
        NumeroDeColunas = 1;
    } else {
        PorRegressao = 1;
        TipoDePesquisa = 1;
        NivelDaPesquisaRapida = uint16_t(colunas);
        Mascaras.fill(MascaraPadrao);
        NumeroDeColunas = uint16_t(colunas);
    }
    PesquisaRapida = 0;
    Criterio = 0;
    Codigos.fill(0);
    for (RegistroDeModelo& m : Modelos) m.Limpa();
    NumeroDeModelos = 0;
    Interrompida = 0;
    Recontar = 0;
}

void TPesquisa::LeArquivoDePesquisa(const QString& arquivoDeDados) {
    if (QFileInfo(arquivoDeDados).fileName() == QStringLiteral("Planilha\u00A0.Qv3")) return;
    const QFileInfo info(arquivoDeDados);
    const QString lateral = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".psq");
    QFile arquivo(LocalizaArquivo(lateral));
    if (!arquivo.exists()) {
        ValoresPadrao(arquivoDeDados);
        return;
    }
    QByteArray bytes;
    if (arquivo.open(QIODevice::ReadOnly)) bytes = arquivo.read(TamanhoDoBlocoDaPesquisa);
    if (bytes.size() != TamanhoDoBlocoDaPesquisa)
        ValoresPadrao(arquivoDeDados);
    else
        LeBloco(bytes);
    if (Sistema) {
        Sistema->LimpaSaneamento();
        Sistema->LeDadosDaPlanilha();
    }
    if (DefineModalidade)
        DefineModalidade(PorRegressao == 1 ? 0 : 1);
    else
        LigacaoAusente("pesquisa.DefineModalidade");
}
