// The road from a keyed sample to a written report in the main window: the search options, the search and the
// model choice with their questions, the interface lock of the long operations, the property questions,
// automatic sanitation's notices and the creation or rewrite of the report.
#include "base/core/QvBase.h"
#include "base/core/Conversoes.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "regression/core/ObjetoAvaliando.h"
#include "regression/core/LayoutMelhoresModelos.h"
#include "regression/ui/QVConfiguraPesquisa.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "regression/ui/QVShowMelhoresModelos.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/QVGeraLaudo.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/DecisaoDoLaudo.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/EscolhaDoModelo.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/DefinicoesDosComandos.h"
#include "statistics_app/ui/LaudoDaJanela.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QTimer>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QPointer>
#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <QStackedWidget>
#include <QTabBar>

namespace {

const QString SecaoOrvan = QStringLiteral("OrvanVIZI");

uint8_t modoAtual(const TContextoDoOrvan& Contexto) { return Contexto.Modalidade.ModalidadeEstatistica.Modalidade; }

// The actions whose handlers a locked interface detaches.
const tComandoOrvan AcoesDoBloqueio[] = {
    tComandoOrvan::ActionDefinirObjetoSobAvaliacao, tComandoOrvan::ActionVisualizarPlanilha,
    tComandoOrvan::ActionConfiguraRelatorio,        tComandoOrvan::ActionConfiguraPesquisa,
    tComandoOrvan::ActionPesquisaModelos,           tComandoOrvan::ActionSelecionaModelo,
    tComandoOrvan::ActionConfigurarRelatorio,       tComandoOrvan::ActionVisualizarRelatorio,
    tComandoOrvan::ActionRecalculaPlanilha,         tComandoOrvan::ActionSair};

// Keeps the interface locked for one long operation; released also when it fails.
struct tBloqueio {
    TFOrvan& j;
    explicit tBloqueio(TFOrvan& J) : j(J) { j.BloqueiaInterface(); }
    ~tBloqueio() { j.LiberaInterface(); }
};

QString contagem(int n, const QString& um, const QString& varios) {
    return n == 1 ? um : QString::number(n) + QLatin1Char(' ') + varios;
}

} // namespace

void TFOrvan::LigaComandosDaPesquisa() {
    Contexto().Itens.FonteSymbolDisponivel = FonteSymbolInstalada();
    // The items may outlive this window in tests that make several: a window gone gives the default font.
    Contexto().Itens.FonteDosIndices = [janela = QPointer<TFOrvan>(this)] {
        return janela ? TFonte::DeQFont(janela->FonteIndices) : TFonte{};
    };
    // What the user information and the notices of the items name: the criteria table chosen in the window,
    // the open file and the property under appraisal.
    Contexto().Itens.NormaSelecionada = [janela = QPointer<TFOrvan>(this)] {
        return janela && janela->ComboNormaSelecionada ? janela->ComboNormaSelecionada->currentText() : QString();
    };
    Contexto().Itens.NomeDoObjetoAvaliado = [janela = QPointer<TFOrvan>(this)] {
        return janela ? janela->Contexto().Avaliando.DescricaoDoAvaliando.NomeDoObjeto : QString();
    };
    Contexto().Itens.GeneroDoObjetoAvaliado = [janela = QPointer<TFOrvan>(this)] {
        return janela ? int(janela->Contexto().Avaliando.DescricaoDoAvaliando.GeneroDoObjeto) : 0;
    };
    // The searched-models item prints the table as the best-models window lays it out.
    Contexto().Itens.LayoutDosMelhoresModelos = [janela = QPointer<TFOrvan>(this)](tLayoutDosMelhoresModelos& Layout) {
        return janela &&
               LayoutDaJanelaDeMelhoresModelos(janela->melhoresModelos_.get(), janela->Estado().Pesquisa(), Layout);
    };
}

// Every application of a mode, the one at start-up included, reads the mode's item settings and options: an item
// configured or written before the first model of a session is chosen (a report opened from a file) has the
// user's settings, not the ones it was built with, and applying the item dialog keeps them.
void TFOrvan::AjustaConfiguracaoDoRelatorio() {
    const uint8_t modo = modoAtual(Contexto());
    if (modo > 1) return;
    TFormConfiguraRelatorio* f = FormularioDoRelatorio();
    f->MontaGridItens(modo, false, true);
    f->LeOpcoes();
}

DocumentoRico* TFOrvan::DocumentoDoLaudoAtual() const {
    auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
    return laudo ? &laudo->Documento() : nullptr;
}

// ---------------------------------------------------------------- the questions before a search

bool TFOrvan::ConfirmaVariavelDependente() {
    TGridOrvanDados& dados = GridAmostra->Dados();
    const int d = dados.ColunaDaVariavelDependente();
    if (const TVariavel* v = d > 0 ? dados.VariavelDaColuna(d) : nullptr; v && v->Dependente) return true;
    tObjModalidadeEstatistica& modalidade = Contexto().Modalidade.ModalidadeEstatistica;
    if (modalidade.Modalidade > ModalidadeDescritiva) {
        const int r = MensagemFormatada(
            QStringLiteral("Modalidade estatística não informada"),
            QStringLiteral("{\\rtf1\\ansi A planilha n\\u227?o informa qual modalidade de avalia\\u231?\\u227?o "
                           "\\u233? adequada a seus dados.\\par\\par Por favor, selecione-a.\\par}"),
            720, tiPergunta,
            {QStringLiteral("Inferência estatística"), QStringLiteral("Estatística de fatores"),
             QStringLiteral("Cancelar")},
            0, {rjInferencia, rjFatores, rjCancelado}, nullptr, {}, false);
        if (r != rjInferencia && r != rjFatores) return false;
        modalidade.DefineModalidade(r == rjInferencia ? ModalidadeInferencial : ModalidadeDescritiva);
    }
    const int coluna = dados.ColunaDaVariavelDependente();
    TVariavel* v = coluna > 0 ? dados.VariavelDaColuna(coluna) : nullptr;
    if (!v) return false;
    if (v->Dependente) return true;
    const bool descritiva = modoAtual(Contexto()) == ModalidadeDescritiva;
    const QString nome =
        descritiva ? QStringLiteral("vari\\u225?vel a avaliar") : QStringLiteral("vari\\u225?vel dependente");
    const int r = MensagemFormatadaComCampos(
        descritiva ? QStringLiteral("Variável a avaliar não informada")
                   : QStringLiteral("Variável dependente não definida "),
        QStringLiteral("{\\rtf1\\ansi A ") + nome +
            QStringLiteral(" n\\u227?o foi definida.\\par\\par Neste caso, a primeira vari\\u225?vel num\\u233?rica "
                           "em uso, a partir da esquerda, \\u233? tomada como ") +
            nome + QStringLiteral(".\\par\\par Deve ser usada a vari\\u225?vel {\\b [xx_CAMPO_xx]} como \"") + nome +
            QStringLiteral("\"?\\par}"),
        650, tiPergunta,
        {descritiva ? QStringLiteral("Sim, usar esta variável a avaliar")
                    : QStringLiteral("Sim, usar esta variável dependente"),
         QStringLiteral("Não. Vou selecionar outra variável"),
         QStringLiteral("Sim, sempre a 1ª coluna. Não pergunte novamente"), QStringLiteral("Cancelar")},
        0, {rjSim, rjNao, rjGravarAntes, rjCancelado}, nullptr, {}, false, {dados.Celula(coluna, 0)});
    if (r == rjSim) {
        v->Dependente = 1;
        if (descritiva) v->FatorDeHomogeneizacao = 0;
        dados.RedesenhaLinha(0);
        return true;
    }
    if (r == rjGravarAntes) {
        Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
        if (IniPrincipal) {
            IniPrincipal->WriteBool(SecaoOrvan, QStringLiteral("CFVD"), false);
            IniPrincipal->UpdateFile();
        }
        return true;
    }
    return false;
}

bool TFOrvan::VerificaVariaveisDoValorHomogeneizado() {
    TGridOrvanDados& dados = GridAmostra->Dados();
    const int d = dados.ColunaDaVariavelDependente();
    const TVariavel* dep = d > 0 ? dados.VariavelDaColuna(d) : nullptr;
    if (!dep) return false;
    if (dep->Tipo != tvEquacao || dep->Equacao != FormulaValorHomogeneizadoPadrao) return true;
    QStringList excesso;
    for (int c = 1; c <= dados.UltimaColunaUsada(); ++c)
        if (const TVariavel* v = dados.VariavelDaColuna(c);
            v && v->Usada && !v->FatorDeHomogeneizacao && !v->Dependente)
            excesso << dados.Celula(c, 0);
    if (excesso.size() < 2) return true;
    QString lista;
    for (const QString& n : excesso) lista += QStringLiteral("\\bullet  ") + TextoRtf(n) + QStringLiteral("\\par ");
    const int r = MensagemFormatada(
        QStringLiteral(" Célula do valor a avaliar em branco "),
        QStringLiteral("{\\rtf1\\ansi A planilha tem ") + QString::number(excesso.size()) +
            QStringLiteral(" vari\\u225?veis em uso que n\\u227?o s\\u227?o fatores de homogeneiza\\u231?\\u227?o:"
                           "\\par\\par ") +
            lista +
            QStringLiteral("\\par Com o valor homogeneizado como vari\\u225?vel a avaliar, mais de uma vari\\u225?vel "
                           "deste tipo n\\u227?o faz sentido, pois seriam multiplicadas entre si e por todos os "
                           "fatores.\\par Recomenda-se marcar como n\\u227?o usadas as que n\\u227?o devem ser "
                           "multiplicadas.\\par\\par O que deseja fazer?\\par}"),
        720, tiAlerta,
        {QStringLiteral("Selecionar variáveis a usar"), QStringLiteral("Processar como está"),
         QStringLiteral("Cancelar")},
        0, {-200, -204, rjCancelado}, nullptr, {}, false);
    return r == -204;
}

// ---------------------------------------------------------------- the interface lock

void TFOrvan::BloqueiaInterface() {
    if (InterfaceBloqueada) return;
    if (PainelPlanilha) PainelPlanilha->setEnabled(false);
    TabSetOrvan->setEnabled(false);
    // The bar keeps its captions (and its hidden items hidden) while none of its commands can be reached.
    MenuOrvan->setEnabled(false);
    InterfaceBloqueada = true;
    for (tComandoOrvan c : AcoesDoBloqueio) Acao(c)->blockSignals(true);
}

void TFOrvan::LiberaInterface() {
    if (!InterfaceBloqueada) return;
    if (PainelPlanilha) PainelPlanilha->setEnabled(true);
    TabSetOrvan->setEnabled(true);
    InterfaceBloqueada = false;
    MenuOrvan->setEnabled(true);
    // Every handler comes back, the report view's too: leaving it detached left that command dead.
    for (tComandoOrvan c : AcoesDoBloqueio) Acao(c)->blockSignals(false);
    // After the operation has returned to whoever called it, not inside it.
    if (!comandosAdiados_.empty()) QTimer::singleShot(0, this, [this] { executaComandosAdiados(); });
}

void TFOrvan::executaComandosAdiados() {
    // Locked again meanwhile: the next release runs them.
    while (!InterfaceBloqueada && !comandosAdiados_.empty()) {
        const tComandoOrvan c = comandosAdiados_.front();
        comandosAdiados_.erase(comandosAdiados_.begin());
        if (const auto executa = DefinicaoDoComando(c).Executa) executa(*this);
    }
}

// ---------------------------------------------------------------- the search

// The search and the choice as the main window shows them: its dialogs, its search and its report.
class TEscolhaDaJanela final : public IEscolhaDoModelo {
public:
    explicit TEscolhaDaJanela(TFOrvan& Janela) : j(Janela) {}
    bool TemPesquisa() override { return j.Estado().Pesquisa() && j.Estado().Sistema(); }
    tRespostaDasOpcoes ConfiguraPesquisa() override {
        const int r =
            ::ConfiguraPesquisa(*j.Estado().Pesquisa(), &j.Contexto().Modalidade, &j.Contexto().EstadoDaJanela);
        if (r == cpExecutarPesquisa) return tRespostaDasOpcoes::Executar;
        return r == mrOk ? tRespostaDasOpcoes::Confirmou : tRespostaDasOpcoes::Cancelou;
    }
    bool ReconfigurarPesquisa() override { return j.Estado().Pesquisa()->ReconfigurarPesquisa; }
    void DefineReconfigurarPesquisa(bool Valor) override {
        j.Estado().Pesquisa()->ReconfigurarPesquisa = Valor ? 1 : 0;
    }
    int NumeroDeModelos() override { return j.Estado().Pesquisa()->NumeroDeModelos; }
    void DescartaModelos() override { j.Estado().Pesquisa()->NumeroDeModelos = 0; }
    bool PesquisaModelos() override { return j.PesquisaModelos(); }
    bool VariavelDependenteConfirmada() override {
        return !j.Acao(tComandoOrvan::ActConfirmarVarDependente)->isChecked() || j.ConfirmaVariavelDependente();
    }
    bool PedeDadosDoAvaliando() override { return j.PedeDadosDoAvaliando(); }
    bool EditaAvaliando() override {
        int r = rjCancelado;
        if (EditaObjetoAvaliando(j.GridAmostra->Dados(), j.Contexto().Avaliando, r,
                                 &j.Contexto().Modalidade.ModalidadeEstatistica, &j.Contexto().EstadoDaJanela,
                                 j.Contexto().Estado.OpcoesRelatorio)) {
            j.Estado().Pesquisa()->LiberaGradeDeDetalhes();
            j.AtualizaTitulo();
            j.RegistraAlteracao(alAvaliando);
        }
        return r == rjFeito;
    }
    bool ModoInferencial() override { return modoAtual(j.Contexto()) == ModalidadeInferencial; }
    bool FaltamDadosDoAvaliando() override { return j.FaltamDadosDoAvaliando(); }
    int MostraResultados() override {
        const int metodo = j.Estado().CriteriosAtivos.critSan;
        return MostraResultadosNaJanela(j.melhoresModelos(), *j.Estado().Pesquisa(), *j.Estado().Sistema(),
                                        j.Contexto().Modalidade, j.Contexto().Estado.OpcoesRelatorio, metodo,
                                        ParametroDeSaneamento(j.Estado().CriteriosAtivos, metodo));
    }
    void AjustaConfiguracaoDoRelatorio() override {
        j.FormularioDoRelatorio();
        j.AjustaConfiguracaoDoRelatorio();
    }
    bool HaItensNoLaudo() override {
        const bool inferencial = ModoInferencial();
        const auto& itens = j.Estado().ConfiguracaoRelatorio.Itens;
        return std::any_of(itens.begin(), itens.end(),
                           [inferencial](tItemLaudo* i) { return i && (inferencial ? i->IncluirI : i->IncluirD); });
    }
    bool SelecionaItens() override {
        TFormConfiguraRelatorio* f = j.FormularioDoRelatorio();
        f->MostraPagina(prItens);
        return f->ConfiguraRelatorio(j.DocumentoDoLaudoAtual()) != 0;
    }
    void ElaboraLaudo() override {
        // The choice prepared the items of the list it found; the first choice of a session finds the list before
        // the report's settings are read, so the items of the report are prepared again for the model now chosen
        // (the multi-chart items build their charts here).
        PreparaItensDoRelatorio(j.Contexto().Estado.ConfiguracaoRelatorio, modoAtual(j.Contexto()));
        j.ElaboraLaudoDoModelo(false);
    }

private:
    TFOrvan& j;
};

bool TFOrvan::PesquisaModelos() {
    if (!Estado().Pesquisa() || !Estado().Sistema()) return false;
    TGridOrvanDados& dados = GridAmostra->Dados();
    dados.AtualizaUltimaLinhaUsada();
    Estado().Pesquisa()->DefineMascarasPeloTipo(Estado().Pesquisa()->Grade);
    melhoresModelos().VoltaAosValoresDaMediana();
    DefineEstimativaNosItens(Contexto().Itens, 0);
    bool achou = false;
    {
        tBloqueio bloqueio(*this);
        if (modoAtual(Contexto()) == ModalidadeInferencial || VerificaVariaveisDoValorHomogeneizado()) {
            if (!AvisaReferenciaCircular()) {
                dados.RecalculaEquacoes();
                achou = Estado().Pesquisa()->Executa();
            }
        }
    }
    if (achou) RegistraAlteracao(alPesquisa);
    return achou;
}

void TFOrvan::ActionConfiguraPesquisaExecute() {
    if (modoAtual(Contexto()) != ModalidadeInferencial || !Estado().Pesquisa()) return;
    const bool confirmar = Acao(tComandoOrvan::ActConfirmarVarDependente)->isChecked();
    if (confirmar && !ConfirmaVariavelDependente()) return;
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("da"), QStringLiteral("configuração da pesquisa de modelos"));
        return;
    }
    GridAmostra->Dados().AtualizaUltimaLinhaUsada();
    GridAmostra->EncerraEdicao();
    CompactaColunas();
    TEscolhaDaJanela janela(*this);
    TEscolhaDoModelo(janela).ConfiguraPesquisa();
}

void TFOrvan::ActionPesquisaModelosExecute() {
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("da"), QStringLiteral("pesquisa de modelos"));
        return;
    }
    GridAmostra->EncerraEdicao();
    CompactaColunas();
    if (Acao(tComandoOrvan::ActConfirmarVarDependente)->isChecked() && !ConfirmaVariavelDependente()) return;
    if (PesquisaModelos())
        EscolheModelo();
    else if (Estado().Pesquisa() && Estado().Pesquisa()->ReconfigurarPesquisa)
        ActionConfiguraPesquisaExecute();
}

void TFOrvan::ActionSelecionaModeloExecute() {
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("modelo selecionado"));
        return;
    }
    GridAmostra->EncerraEdicao();
    if (AvisaReferenciaCircular()) return;
    TEscolhaDaJanela janela(*this);
    TEscolhaDoModelo(janela).SelecionaModelo();
}

// ---------------------------------------------------------------- the property under appraisal

bool TFOrvan::PedeDadosDoAvaliando() {
    if (Acao(tComandoOrvan::ActSeprePedirDadosObjAval)->isChecked()) return true;
    if (modoAtual(Contexto()) == ModalidadeDescritiva)
        return Contexto().Avaliando.DescricaoDoAvaliando.ValorDoMultiplicador == 0;
    return FaltamDadosDoAvaliando();
}

bool TFOrvan::FaltamDadosDoAvaliando() {
    return ::FaltamDadosDoAvaliando(GridAmostra->Dados(), Contexto().Avaliando.CaracteristicasDoAvaliando);
}

// ---------------------------------------------------------------- the choice

bool TFOrvan::EscolheModelo() {
    TEscolhaDaJanela janela(*this);
    return TEscolhaDoModelo(janela).EscolheModelo();
}

// ---------------------------------------------------------------- sanitation

bool TFOrvan::SaneamentoAlterouResultado() {
    return Estado().Sistema() &&
           ::SaneamentoAlterouResultado(*Estado().Sistema(), modoAtual(Contexto()) == ModalidadeDescritiva,
                                        Estado().CriteriosAtivos.strb);
}

void TFOrvan::AvisaSaneamentoInferencial() {
    TSistema& s = *Estado().Sistema();
    const int retirados = s.NumeroDeAmostragensAnterior - s.NumeroDeAmostragens;
    const QString B = RealParaTextoFixo(4, s.RAnterior), N = RealParaTextoFixo(4, s.R);
    QString r2;
    if (s.R == 0)
        r2 = QStringLiteral("fosse reduzido de ") + B + QStringLiteral(" para ") + N;
    else if (std::fabs(s.RAnterior / s.R) >= 0.95L && std::fabs(s.RAnterior / s.R) <= 1 / 0.95L)
        r2 = QStringLiteral("permanecesse quase inalterado, em ") + N;
    else if (s.R > s.RAnterior)
        r2 = QStringLiteral("aumentasse de ") + B + QStringLiteral(" para ") + N;
    else
        r2 = QStringLiteral("fosse reduzido de ") + B + QStringLiteral(" para ") + N;
    const long double depois = s.AmplitudeRelativaDaEstatistica(s.EstatisticaAnterior);
    const int k = s.RegressoresSignificativos(Estado().CriteriosAtivos.strb), j = s.RegressoresAprovadosAnterior;
    const QString aceitos =
        k == 0 ? QStringLiteral("Nenhum regressor foi aceito")
               : contagem(k, QStringLiteral("1 regressor foi aceito"), QStringLiteral("regressores foram aceitos"));
    const QString antes =
        k == j ? QStringLiteral("(nenhuma alteração no número de regressores aprovados no teste bicaudal)")
               : QStringLiteral("(antes do saneamento, ") +
                     (j == 0 ? QStringLiteral("nenhum regressor havia sido aceito")
                             : contagem(j, QStringLiteral("1 regressor havia sido aceito"),
                                        QStringLiteral("regressores haviam sido aceitos"))) +
                     QStringLiteral(" neste teste)");
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(
            " Saneamento amostral automático alterou o modelo, amostra e valores estatísticos da avaliação "),
        QStringLiteral(
            "{\\rtf1\\ansi O saneamento amostral autom\\u225?tico retirou [xx_CAMPO_xx], fazendo com que o "
            "coeficiente de correla\\u231?\\u227?o [xx_CAMPO_xx] e a precis\\u227?o da estimativa passasse de "
            "[xx_CAMPO_xx] para [xx_CAMPO_xx].\\par\\par Ap\\u243?s o saneamento, [xx_CAMPO_xx] no teste de "
            "signific\\u226?ncia bicaudal [xx_CAMPO_xx].\\par\\par As vari\\u225?veis mant\\u234?m as "
            "transforma\\u231?\\u245?es do modelo escolhido, mas os coeficientes foram recalculados sem os "
            "elementos retirados: modelo, valor, limites e precis\\u227?o diferem dos da janela de melhores "
            "modelos.\\par\\par O saneamento retira o elemento mais discrepante, reajusta o modelo e repete "
            "at\\u233? que todos os elementos restantes satisfa\\u231?am o crit\\u233?rio.\\par}"),
        880, tiInfo, {QStringLiteral(" OK, entendido "), QStringLiteral("Não mostrar esta mensagem a cada avaliação")},
        0, {rjFeito, rjNao}, nullptr, {}, false,
        {contagem(retirados, QStringLiteral("1 elemento da amostra"), QStringLiteral("elementos da amostra")), r2,
         FormataPrecisao(s.PrecisaoAnterior * 100) + QLatin1Char('%'), FormataPrecisao(depois * 100) + QLatin1Char('%'),
         aceitos, antes});
    if (r == rjNao) ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActInfoSaneamentoAutomatico, false);
}

void TFOrvan::AvisaSaneamentoDescritivo() {
    const int retirados = Estado().Sistema()->NumeroDeAmostragensAnterior - Estado().Sistema()->NumeroDeAmostragens;
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Saneamento amostral retirou elementos da amostra  "),
        QStringLiteral("{\\rtf1\\ansi O saneamento amostral autom\\u225?tico retirou [xx_CAMPO_xx].\\par\\par O "
                       "saneamento recalcula as estat\\u237?sticas da amostra sem o elemento mais discrepante e repete "
                       "at\\u233? que todos os elementos restantes satisfa\\u231?am o crit\\u233?rio.\\par}"),
        700, tiInfo, {QStringLiteral(" OK, entendido "), QStringLiteral("Não mostrar esta mensagem a cada avaliação")},
        0, {rjFeito, rjNao}, nullptr, {}, false,
        {contagem(retirados, QStringLiteral("1 elemento de amostra"), QStringLiteral("elementos de amostra"))});
    if (r == rjNao) ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActInfoSaneamentoAutomatico, false);
}

// ---------------------------------------------------------------- the report

int TFOrvan::ElaboraLaudoDoModelo(bool Reseleciona) {
    LimpaErroMatematico();
    if (!Estado().Sistema() || !Estado().Pesquisa()) return rjCancelado;
    if (Reseleciona) {
        const int metodo = Estado().CriteriosAtivos.critSan;
        // A model that can no longer be computed (the sanitation may leave a regressor constant) has been
        // explained to the user; a report of it would print meaningless figures.
        if (!SelecionaModelo(*Estado().Pesquisa(), *Estado().Sistema(), Estado().ModeloSelecionado,
                             Contexto().Modalidade.SaneamentoAutomaticoAtivo() != 0, metodo,
                             ParametroDeSaneamento(Estado().CriteriosAtivos, metodo, true),
                             melhoresModelos().ModoDosValoresEstimados()))
            return rjCancelado;
    } else {
        Estado().Sistema()->InverteMatriz();
        Estado().Sistema()->CalculaResiduos();
        Estado().Sistema()->OrdenaResiduos();
        Estado().Sistema()->CalculaAlavancagens();
    }
    auto* atual = qobject_cast<TFormLaudo*>(abas_.Atual());
    tSituacaoDoLaudo situacao;
    situacao.TemLaudoAtual = atual != nullptr;
    situacao.Gerado = atual && atual->Gerado();
    situacao.Bloqueado = atual && atual->Bloqueado();
    situacao.Vazio = atual && atual->Documento().textoPlano().trimmed().isEmpty();
    const tModalidadeDoOrvan& modalidade = Contexto().Modalidade;
    situacao.AvisaSaneamento = modalidade.SaneamentoAutomaticoAtivo() && SaneamentoAlterouResultado() &&
                               modalidade.InformaSaneamentoAutomatico();
    situacao.Modo = modoAtual(Contexto());
    const tDecisaoDoLaudo decisao = DecideElaboracaoDoLaudo(situacao);
    if (decisao.EsqueceLaudoAtual) {
        abas_.DefineAtual(nullptr);
        atual = nullptr;
    }
    if (decisao.Aviso == tAvisoDeSaneamento::Inferencial) AvisaSaneamentoInferencial();
    if (decisao.Aviso == tAvisoDeSaneamento::Descritivo) AvisaSaneamentoDescritivo();
    if (decisao.Destino == tDestinoDoLaudo::Novo) {
        CriaNovoLaudo();
        return rjNovoLaudo;
    }
    if (decisao.Destino == tDestinoDoLaudo::Esvazia) {
        atual->Documento().limpa();
        return rjCancelado;
    }
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Elaboração do laudo."),
        QStringLiteral("{\\rtf1\\ansi Deseja reescrever o laudo {\\b [xx_CAMPO_xx]}?\\par\\par Ou prefere manter o "
                       "laudo atual e criar um novo laudo?\\par}"),
        720, tiPergunta,
        {QStringLiteral("Reescrever laudo"), QStringLiteral("Manter laudo atual e criar novo"),
         QStringLiteral("Cancelar")},
        0, {rjSim, rjNovoLaudo, rjCancelado}, nullptr, {}, false, {atual->Nome()});
    if (r == rjSim) {
        ActReescreverRelatorioExecute();
        if (const int aba = abas_.AbaDoLaudo(atual); aba >= 1) TabSetOrvan->setCurrentIndex(aba);
    } else if (r == rjNovoLaudo) {
        CriaNovoLaudo();
    }
    return r;
}

QString TFOrvan::NomeNovoLaudo() const { return abas_.NomeNovoLaudo(TabSetOrvan->tabText(0)); }

namespace {
// The reports as the window itself writes them.
class TRedacaoDaJanela final : public IRedacaoDosLaudos {
public:
    explicit TRedacaoDaJanela(TFOrvan& Janela) : j(Janela) {}
    void NovoLaudo() override { j.EscreveNovoLaudoNaJanela(); }
    void ReescreveLaudoAtual() override { j.ReescreveLaudoNaJanela(); }

private:
    TFOrvan& j;
};
} // namespace

IRedacaoDosLaudos& TFOrvan::redacaoDosLaudos() {
    if (contexto_.RedacaoDosLaudos) return *contexto_.RedacaoDosLaudos;
    if (!redacaoPropria_) redacaoPropria_ = std::make_unique<TRedacaoDaJanela>(*this);
    return *redacaoPropria_;
}

void TFOrvan::CriaNovoLaudo() { redacaoDosLaudos().NovoLaudo(); }

void TFOrvan::ActReescreverRelatorioExecute() { redacaoDosLaudos().ReescreveLaudoAtual(); }

void TFOrvan::EscreveNovoLaudoNaJanela() {
    CriandoLaudo = true;
    auto* laudo = static_cast<TLaudoDaJanela*>(CriaAbaDeLaudo(NomeNovoLaudo()));
    const int aba = IndiceDaAbaDoLaudo(laudo);
    abas_.DefineAtual(laudo);
    // The new report takes the configuration's page when it is written: showing its empty tab must not give the
    // configuration the blank page of a report not yet written.
    TabSetOrvan->setCurrentIndex(aba);
    CriandoLaudo = false;
    TabSetOrvan->update();
    // The tab was shown while the report was still empty: its no-items notice is not the report's.
    LabelSemItens->hide();
    BtnSelecionarItens->hide();
    QApplication::processEvents();
    {
        tBloqueio bloqueio(*this);
        RegistraAlteracao(alLaudos);
        TEditorLaudo editor(&laudo->Documento());
        if (GeraLaudo(Contexto().Itens, &editor, modoAtual(Contexto()))) {
            laudo->DefineGerado(1);
            laudo->DefineBloqueado(0);
        }
        TabSetOrvan->update();
    }
    if (abas_.Atual() == laudo) PreencheListaDeItens();
}

void TFOrvan::ReescreveLaudoNaJanela() {
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("relatório"));
        return;
    }
    auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
    if (!laudo) return;
    if (laudo->Bloqueado()) {
        MostraLaudoBloqueado();
        return;
    }
    QApplication::processEvents();
    {
        tBloqueio bloqueio(*this);
        TEditorLaudo editor(&laudo->Documento());
        if (GeraLaudo(Contexto().Itens, &editor,
                      modoAtual(Contexto()) == ModalidadeInferencial ? ModalidadeInferencial : ModalidadeDescritiva))
            laudo->DefineGerado(1);
    }
    RegistraAlteracao(alLaudos);
    // The list follows the items the rewritten report holds.
    if (abas_.Atual() == laudo) PreencheListaDeItens();
}

void TFOrvan::ActLimparRelatorioExecute() {
    if (!GridAmostra->Editavel()) MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("relatório"));
}

bool TFOrvan::ReescreveFormacaoDeValores() {
    if (!Estado().Sistema() || Estado().Sistema()->Modelo.Colunas[1] == 0 ||
        Estado().Sistema()->Modelo.Coeficientes.Tamanho == 0) {
        MensagemDlg(
            QStringLiteral("Para reescrever o laudo, é necessário que exista um modelo válido selecionado. \r"
                           "Por favor, execute a pesquisa e selecione um modelo para poder configurar este item "
                           "do relatório. \r"),
            mtError, mbOK, 0);
        return false;
    }
    auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
    if (!laudo || !laudo->Documento().existeMarcador(QStringLiteral("LFMV~"))) return true;
    for (tItemLaudo* item : Estado().ConfiguracaoRelatorio.Itens) {
        if (!item || item->Tipo != TipoFormacaoValores) continue;
        TEditorLaudo editor(&laudo->Documento());
        AtivaMarcadores(&editor);
        item->Editor = &editor;
        item->Modo = modoAtual(Contexto());
        item->Escreve();
        item->Editor = nullptr;
        DesativaMarcadores(&editor);
        break;
    }
    return true;
}

QString TFOrvan::NomeDaVariavelDependente() {
    TGridOrvanDados& dados = GridAmostra->Dados();
    const int d = dados.ColunaDaVariavelDependente();
    return d > 0 ? dados.Celula(d, 0) : QString();
}

int TFOrvan::NumeroDeVariaveisIndependentes() {
    TGridOrvanDados& dados = GridAmostra->Dados();
    const int d = dados.ColunaDaVariavelDependente();
    int n = 0;
    for (int c = 1; c <= dados.UltimaColunaUsada(); ++c)
        if (const TVariavel* v = dados.VariavelDaColuna(c); c != d && v && v->Usada && !v->Dependente) ++n;
    return n;
}
