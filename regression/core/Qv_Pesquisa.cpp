#include "regression/core/Qv_Pesquisa.h"

#include "regression/core/Qv_Significancias.h"

#include "base/core/QvBase.h"
#include "platform/arquivos/Arquivos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <exception>

uint16_t ModeloSelecionado = 0;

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

TPesquisa::TPesquisa(IGradeDaPesquisa* grade, ISistemaDaPesquisa* sistema) : Grade(grade), Sistema(sistema) {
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
    Modalidade = [] { return criterios::ModalidadeAtual(); };
    DefineModalidade = [](int modo) {
        if (ModalidadeEstatistica) ModalidadeEstatistica->DefineModalidade(uint8_t(modo));
    };
    const int modo = Modalidade();
    PorRegressao = (modo == 1 || modo == 2) ? 0 : 1;
}

TPesquisa::~TPesquisa() { LiberaGradeDeDetalhes(); }

void TPesquisa::LiberaGradeDeDetalhes() { GradeDeDetalhes.reset(); }

bool TPesquisa::modoDescritivo() const { return Modalidade && Modalidade() == 1; }

int TPesquisa::mostra(const MensagemDaPesquisa& mensagem) {
    if (Mensagem) return Mensagem(mensagem);
    return mensagem.Botoes.isEmpty() ? 1 : mensagem.Botoes.last().second;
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

bool TPesquisa::ProximaCombinacao() {
    const int fimGeral = modoDescritivo() ? 1 : NumeroDeColunas;
    int i = InicioDaJanela;
    // A finished enumeration (a block saved at its end) has no next combination.
    if (i < 1 || i > fimGeral || i > MaximoDeColunas) return false;
    const int fimDaJanela = std::min<int>(FimDaJanelaAtual, MaximoDeColunas);
    for (;;) {
        uint8_t& codigo = Codigos[size_t(i - 1)];
        const uint32_t m = mascaraEfetiva(i);
        do ++codigo;
        while (codigo < FimDosCodigos && !(m & (1u << codigo)));
        if (codigo < FimDosCodigos) return true;
        codigo = PrimeiroCodigo(i);
        ++i;
        if (i > fimDaJanela) break;
    }
    // Window exhausted: its columns keep the best model's codes and the next window starts.
    for (int c = InicioDaJanela; c <= fimDaJanela; ++c) Codigos[size_t(c - 1)] = Modelos[0].Codigos[size_t(c - 1)];
    InicioDaJanela = uint16_t(fimDaJanela + 1);
    FimDaJanelaAtual = uint16_t(FimDaJanela(InicioDaJanela, NivelDaPesquisaRapida));
    for (int c = InicioDaJanela; c <= FimDaJanelaAtual && c <= MaximoDeColunas; ++c)
        Codigos[size_t(c - 1)] = PrimeiroCodigo(c);
    return InicioDaJanela <= fimGeral;
}

void TPesquisa::AplicaModelo(const std::array<uint8_t, MaximoDeColunas>& codigos) {
    // The lists are kept from one candidate to the next, so that a search does not allocate per candidate.
    std::vector<uint16_t>& colunas = colunasDoModelo;
    std::vector<uint8_t>& cods = codigosDoModelo;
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
    Sistema->DefineModelo(colunas, cods);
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

bool TPesquisa::ModeloRepetido(int posicao) const {
    if (posicao < 1 || posicao > NumeroDeModelos) return false;
    const RegistroDeModelo& m = Modelos[size_t(posicao - 1)];
    if (m.R != Sistema->R()) return false;
    if (ColunaDependente >= 1 && m.Codigos[size_t(ColunaDependente - 1)] != Codigos[size_t(ColunaDependente - 1)])
        return false;
    for (int c = 1; c <= NumeroDeColunas; ++c)
        if (Codigos[size_t(c - 1)] != 0 && m.Codigos[size_t(c - 1)] != Codigos[size_t(c - 1)]) return false;
    return true;
}

void TPesquisa::Inclui(int posicao) {
    if (posicao < 1 || posicao > MaximoDeModelos) return;
    for (int p = MaximoDeModelos - 1; p >= posicao; --p) Modelos[size_t(p)] = Modelos[size_t(p - 1)];
    RegistroDeModelo& m = Modelos[size_t(posicao - 1)];
    m.Limpa();
    if (ColunaDependente >= 1) m.Codigos[size_t(ColunaDependente - 1)] = Codigos[size_t(ColunaDependente - 1)];
    for (int c = 1; c <= NumeroDeColunas; ++c)
        if (c != ColunaDependente && Codigos[size_t(c - 1)] != 0) m.Codigos[size_t(c - 1)] = Codigos[size_t(c - 1)];
    m.R = Sistema->R();
    m.F = Sistema->FCalculado();
    m.FCritico = Sistema->FCritico();
    m.R2Ajustado = Sistema->R2Ajustado();
    m.PrecisaoMediana =
        Sistema->CalculaAmplitudeRelativaMediana(m.EstimativaMediana, m.LimiteSuperiorMediana, m.LimiteInferiorMediana);
    m.PrecisaoModa =
        Sistema->CalculaAmplitudeRelativaModa(m.EstimativaModa, m.LimiteSuperiorModa, m.LimiteInferiorModa);
    m.PrecisaoMedia =
        Sistema->CalculaAmplitudeRelativaMedia(m.EstimativaMedia, m.LimiteSuperiorMedia, m.LimiteInferiorMedia);
    const int k = std::min(Sistema->NumeroDeVariaveis(), MaximoDeCoeficientes);
    for (int d = 1; d <= k; ++d) {
        const long double b = Sistema->Coeficiente(d);
        m.DefineSinal(d, !(b < 0));
        m.Coeficientes[size_t(d - 1)] = b;
    }
    m.Variancia = Sistema->Variancia();
    if (Criterio == cpRegressores) {
        m.Regressores = uint16_t(std::max(Sistema->NumeroDeVariaveis() - 1, 0));
        m.RegressoresAprovados = RegressoresAprovados;
    }
    NumeroDeModelos = uint16_t(std::min(NumeroDeModelos + 1, MaximoDeModelos));
}

void TPesquisa::insere(long double chave, int aprovados) {
    const int m = NumeroDeModelos;
    const long double r = Sistema->R();
    if (m >= MaximoDeModelos) {
        const RegistroDeModelo& ultimo = Modelos[MaximoDeModelos - 1];
        bool aceita = false;
        switch (Criterio) {
        case cpCorrelacao: aceita = chave >= ultimo.R; break;
        case cpSignificancia: aceita = chave >= ultimo.F; break;
        case cpRegressores:
            // An equal count needs an R not below the last model's, as the ranking itself does.
            aceita =
                aprovados > ultimo.RegressoresAprovados || (aprovados == ultimo.RegressoresAprovados && r >= ultimo.R);
            break;
        case cpR2Ajustado: aceita = chave >= ultimo.R2Ajustado; break;
        case cpPrecisao: aceita = chave < ultimo.PrecisaoMediana; break;
        }
        if (!aceita) return;
    }
    int p = m + 1;
    switch (Criterio) {
    case cpCorrelacao: p = InserePorCorrelacao(chave); break;
    case cpSignificancia: p = InserePorSignificancia(chave); break;
    case cpRegressores: p = InserePorRegressores(aprovados, r); break;
    case cpR2Ajustado: p = InserePorR2Ajustado(chave); break;
    case cpPrecisao: p = InserePorPrecisao(chave); break;
    default: return;
    }
    if (p > MaximoDeModelos || ModeloRepetido(p)) return;
    Inclui(p);
}

// Fits the current combination and offers it to the list. False when it raised an error.
bool TPesquisa::avaliaCandidato() {
    ISistemaDaPesquisa& s = *Sistema;
    s.LimpaErroMatematico();
    ++ModelosTestados;
    AplicaModelo(Codigos);
    if (!s.MontaEquacoesNormais() || s.ErroMatematico()) return true;
    if (!s.ResolveEquacoesNormais() || s.ErroMatematico()) return true;
    try {
        if (!s.CalculaEstatisticas()) return true;
        ++ModelosViaveis;
        const bool inferencial = !modoDescritivo();
        const int k = s.NumeroDeVariaveis();
        // A record has room for 199 coefficients before the variance.
        if (k > MaximoDeCoeficientes) return true;
        const long double r = s.R();
        // Filters on the statistics already at hand come first; those that need the residuals run only for
        // the candidates that pass them.
        if (!AceitarTodos) {
            if (ExigirRMinimo && r < RMinimo) return true;
            if (ExigirRegressao && s.FCalculado() < s.FCritico()) return true;
        }
        if (inferencial && r == 0) return true;
        bool aprovadosCalculados = false;
        if (!AceitarTodos && (ExigirNormalidade || LimitarOutliers || ExigirRegressores)) {
            s.CalculaResiduos();
            if (LimitarOutliers && s.ContaOutliers() > MaximoDeOutliers) return true;
            if (ExigirNormalidade) {
                s.OrdenaResiduos();
                if (!s.TesteKolmogorov(CriteriosAtivos.sk)) return true;
            }
            if (ExigirRegressores) {
                RegressoresAprovados = uint16_t(std::max(s.RegressoresSignificativos(CriteriosAtivos.strb), 0));
                aprovadosCalculados = true;
                if (RegressoresAprovados < k - 1) return true;
            }
        }
        long double chave = 0;
        switch (Criterio) {
        case cpCorrelacao: chave = r; break;
        case cpSignificancia: chave = s.FCalculado(); break;
        case cpRegressores:
            if (!aprovadosCalculados)
                RegressoresAprovados = uint16_t(std::max(s.RegressoresSignificativos(CriteriosAtivos.strb), 0));
            chave = RegressoresAprovados;
            break;
        case cpR2Ajustado: chave = s.R2Ajustado(); break;
        case cpPrecisao:
            chave = s.AmplitudeRelativaMediana();
            // A precision that could not be computed (-1e308) must not rank as the best one.
            if (chave <= -1e308L) return true;
            break;
        default: return true;
        }
        if (s.ErroMatematico() || !std::isfinite(chave)) return true;
        insere(chave, RegressoresAprovados);
    } catch (...) {
        return false;
    }
    return true;
}

void TPesquisa::ExecutaCiclo() {
    CandidatosComErro = 0;
    const bool inferencial = !modoDescritivo();
    const int fimGeral = inferencial ? NumeroDeColunas : 1;
    // A block saved at the end of its enumeration has nothing left to test. The descriptive search is the one model
    // of the dependent, wherever that column is, and always runs.
    if (InicioDaJanela >= 1 && (!inferencial || InicioDaJanela <= fimGeral)) {
        for (;;) {
            if (!avaliaCandidato()) ++CandidatosComErro;
            if (janela) janela->Atualiza();
            if (!ProximaCombinacao()) break;
            if (inferencial && Interrompida) break;
        }
    }
    EmExecucao = 0;
    if (CandidatosComErro > 0) {
        MensagemDaPesquisa aviso;
        aviso.Tipo = 1;
        aviso.Texto =
            QStringLiteral("Ocorreu um erro matemático durante a pesquisa de modelos.\r\n\r\nPor favor, verifique "
                           "se a planilha não há algum valor invádo em alguma célula.") +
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
        {"N° de regressores que passam no teste bicaudal", "Maior significâncis dos regressores encontrada :"},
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
    if (modoDescritivo()) {
        NumeroDeModelos = 0;
        ExecutaCiclo();
    } else {
        janela = CriaJanelaDeProgresso ? CriaJanelaDeProgresso(this) : nullptr;
        PreparaJanelaDeProgresso();
        ExecutaCiclo();
        FechaJanelaDeProgresso();
        janela.reset();
    }
    Recontar = 0;
    ModeloSelecionado = 1;
    LiberaGradeDeDetalhes();
    if (NumeroDeModelos > 0) return true;
    mensagemSemModelos();
    return false;
}

void TPesquisa::mensagemSemModelos() {
    MensagemDaPesquisa msg;
    msg.Tipo = 2;
    msg.Botoes = {{kOkFechar, 1}};
    const int modo = Modalidade ? Modalidade() : 0;
    if (modo == 1) {
        msg.Titulo = QStringLiteral("Valores inválidos na planilha.");
        msg.Campos = {ColunaDependente >= 1 ? Grade->Cabecalho(ColunaDependente) : QString()};
        msg.Texto = Sistema->R() != 0
                        ? QStringLiteral("Não é possível calcular as estatísticas com os dados da variável "
                                         "[xx_CAMPO_xx].")
                        : QStringLiteral("Todos os dados em uso da variável [xx_CAMPO_xx] são iguais a zero.");
        mostra(msg);
    } else if (modo == 2) {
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
    if (DefineModalidade) DefineModalidade(PorRegressao == 1 ? 0 : 1);
}
