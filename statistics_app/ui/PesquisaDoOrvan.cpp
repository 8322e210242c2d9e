/*
 * Runs the model search, the choice of a model and the writing of the report for the statistics
 * window. The commands check that the sheet may be changed, end the cell edit and ask their
 * questions, then search or hand over to TEscolhaDoModelo. That object calls back through
 * TEscolha, which leads to the dialogs and to this same class. The sheet, the search, the fitted
 * system and the modality are shared through contexto_, while janela_ does what belongs to the
 * window. A search or a report needs both Pesquisa() and Sistema() to exist; without them the
 * methods return before any work.
 */
#include "statistics_app/ui/PesquisaDoOrvan.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "regression/core/ObjetoAvaliando.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Transformacoes.h"
#include "regression/ui/QVConfiguraPesquisa.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "regression/ui/QVShowMelhoresModelos.h"
#include "report/core/QVGeraLaudo.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/OrigemDasFiguras.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "statistics_app/core/ContextoDoOrvan.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/EscolhaDoModelo.h"
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/RespostasDoOrvan.h"

#include <algorithm>
#include <cmath>

namespace {

const QString SecaoOrvan = QStringLiteral("OrvanVIZI");

// Keeps the window's commands locked for one long operation; released also when it fails.
class tBloqueio {
public:
    explicit tBloqueio(IJanelaDaPesquisa& Janela) : j(Janela) { j.BloqueiaInterface(); }
    ~tBloqueio() { j.LiberaInterface(); }
    // A copy would release the commands a second time, while the first holder still counts on them
    // being locked.
    tBloqueio(const tBloqueio&) = delete;
    tBloqueio& operator=(const tBloqueio&) = delete;

private:
    IJanelaDaPesquisa& j;
};

// The singular text carries its own number and the plural one gets it in front: 1 gives "1
// elemento da amostra", 3 gives "3 elementos da amostra". Zero takes the plural form, so callers
// that want "nenhum" test for it first.
QString contagem(int n, const QString& um, const QString& varios) {
    return n == 1 ? um : QString::number(n) + QLatin1Char(' ') + varios;
}

} // namespace

// The search and the choice as the statistics window shows them: its dialogs, its search and its report.
class TPesquisaDoOrvan::TEscolha final : public IEscolhaDoModelo {
public:
    // Keeps only a reference to the search object, which owns this one through escolha_ and so
    // outlives it.
    explicit TEscolha(TPesquisaDoOrvan& Pesquisa) : p(Pesquisa) {}
    // The methods below use Pesquisa() and Sistema() without testing them, so they may be called
    // only while this holds.
    bool TemPesquisa() override { return p.contexto_.Estado.Pesquisa() && p.contexto_.Estado.Sistema(); }
    tRespostaDasOpcoes ConfiguraPesquisa() override {
        // The :: reaches the free function, which this method's name hides. Its result is reduced
        // to three answers: run the search, settings confirmed, or cancelled for any other value.
        const int r =
            ::ConfiguraPesquisa(*p.contexto_.Estado.Pesquisa(), &p.contexto_.Modalidade, &p.contexto_.EstadoDaJanela);
        if (r == cpExecutarPesquisa) return tRespostaDasOpcoes::Executar;
        return r == mrOk ? tRespostaDasOpcoes::Confirmou : tRespostaDasOpcoes::Cancelou;
    }
    bool ReconfigurarPesquisa() override { return p.contexto_.Estado.Pesquisa()->ReconfigurarPesquisa; }
    void DefineReconfigurarPesquisa(bool Valor) override {
        p.contexto_.Estado.Pesquisa()->ReconfigurarPesquisa = Valor ? 1 : 0;
    }
    int NumeroDeModelos() override { return p.contexto_.Estado.Pesquisa()->NumeroDeModelos; }
    // Setting the count to zero is what makes the found models count as gone; nothing else in the
    // search is touched here.
    void DescartaModelos() override { p.contexto_.Estado.Pesquisa()->NumeroDeModelos = 0; }
    bool PesquisaModelos() override { return p.PesquisaModelos(); }
    bool VariavelDependenteConfirmada() override {
        // With the option unchecked no question is asked and the variable counts as confirmed.
        return !p.janela_.OpcaoMarcada(tComandoOrvan::ActConfirmarVarDependente) || p.ConfirmaVariavelDependente();
    }
    bool PedeDadosDoAvaliando() override { return p.PedeDadosDoAvaliando(); }
    bool EditaAvaliando() override {
        TContextoDoOrvan& c = p.contexto_;
        // Starts as cancelled, so a dialog that leaves it alone is read as a cancel. The dialog
        // gives two separate answers: its return value decides whether the title is refreshed and
        // a change registered, and r alone decides what the caller gets.
        int r = rjCancelado;
        if (EditaObjetoAvaliando(c.Planilha, c.Avaliando, r, &c.Modalidade.ModalidadeEstatistica, &c.EstadoDaJanela,
                                 c.Estado.OpcoesRelatorio)) {
            c.Estado.Pesquisa()->LiberaGradeDeDetalhes();
            p.janela_.AtualizaTitulo();
            p.janela_.RegistraAlteracao(alAvaliando);
        }
        return r == rjFeito;
    }
    bool ModoInferencial() override { return p.modo() == ModalidadeInferencial; }
    bool FaltamDadosDoAvaliando() override { return p.FaltamDadosDoAvaliando(); }
    int MostraResultados() override {
        tEstadoDoOrvan& e = p.contexto_.Estado;
        // The parameter is looked up for the sanitation method in force, so both must come from
        // the same active criteria.
        const int metodo = e.CriteriosAtivos.critSan;
        return MostraResultadosNaJanela(p.melhoresModelos(), *e.Pesquisa(), *e.Sistema(), p.contexto_.Modalidade,
                                        e.OpcoesRelatorio, metodo, ParametroDeSaneamento(e.CriteriosAtivos, metodo));
    }
    void AjustaConfiguracaoDoRelatorio() override { p.janela_.AjustaConfiguracaoDoRelatorio(); }
    bool HaItensNoLaudo() override {
        // Each item has one inclusion flag per modality, IncluirI for the inferential one and
        // IncluirD otherwise. Null entries are skipped, and an empty list gives false.
        const bool inferencial = ModoInferencial();
        const auto& itens = p.contexto_.Estado.ConfiguracaoRelatorio.Itens;
        return std::any_of(itens.begin(), itens.end(),
                           [inferencial](tItemLaudo* i) { return i && (inferencial ? i->IncluirI : i->IncluirD); });
    }
    bool SelecionaItens() override {
        TFormConfiguraRelatorio& f = p.janela_.FormularioDoRelatorio();
        // The items page is brought forward before the form is run, so the user lands on the list
        // to choose from.
        f.MostraPagina(prItens);
        return f.ConfiguraRelatorio(p.janela_.DocumentoDoLaudoAtual()) != 0;
    }
    void ElaboraLaudo() override {
        // The choice prepared the items of the list it found; the first choice of a session finds the list before
        // the report's settings are read, so the items of the report are prepared again for the model now chosen
        // (the multi-chart items build their charts here).
        PreparaItensDoRelatorio(p.contexto_.Estado.ConfiguracaoRelatorio, p.modo());
        // False because the model has just been chosen and fitted: only the values derived from
        // the fit are computed again. The answer is dropped, so a report the user cancels does not
        // undo the choice.
        p.ElaboraLaudoDoModelo(false);
    }

private:
    TPesquisaDoOrvan& p;
};

// TEscolha receives this object while it is still being built, which works because its constructor
// only stores the reference.
TPesquisaDoOrvan::TPesquisaDoOrvan(TContextoDoOrvan& Contexto, IJanelaDaPesquisa& Janela)
    : contexto_(Contexto), janela_(Janela), escolha_(std::make_unique<TEscolha>(*this)) {}

// Defined here because TEscolha is complete only in this source, and unique_ptr needs the complete
// type to delete it.
TPesquisaDoOrvan::~TPesquisaDoOrvan() = default;

// Read from the context at each call, so a modality set by ConfirmaVariavelDependente counts from
// the next test on.
uint8_t TPesquisaDoOrvan::modo() const { return contexto_.Modalidade.ModalidadeEstatistica.Modalidade; }

// Makes the window on first use and keeps it for later searches. Code that must not create it
// tests melhoresModelos_ instead.
TFMostraMelhoresModelos& TPesquisaDoOrvan::melhoresModelos() {
    if (!melhoresModelos_) melhoresModelos_ = std::make_unique<TFMostraMelhoresModelos>();
    return *melhoresModelos_;
}

void TPesquisaDoOrvan::EsqueceAPesquisa() {
    // A window that was never made holds nothing of the search, so it is not created just to
    // forget it.
    if (melhoresModelos_) melhoresModelos_->EsqueceAPesquisa();
}

bool TPesquisaDoOrvan::LayoutDosMelhoresModelos(tLayoutDosMelhoresModelos& Layout) const {
    // The window pointer is null until the first search or display of results, and is passed on as
    // it is.
    return LayoutDaJanelaDeMelhoresModelos(melhoresModelos_.get(), contexto_.Estado.Pesquisa(), Layout);
}

// ---------------------------------------------------------------- the commands

void TPesquisaDoOrvan::ConfiguraPesquisa() {
    // Only the inferential modality has search options to set; in the other one the command does
    // nothing.
    if (modo() != ModalidadeInferencial || !contexto_.Estado.Pesquisa()) return;
    const bool confirmar = janela_.OpcaoMarcada(tComandoOrvan::ActConfirmarVarDependente);
    if (confirmar && !ConfirmaVariavelDependente()) return;
    if (!contexto_.Planilha.Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("da"), QStringLiteral("configuração da pesquisa de modelos"));
        return;
    }
    contexto_.Planilha.AtualizaUltimaLinhaUsada();
    janela_.EncerraEdicao();
    janela_.CompactaColunas();
    // The TEscolhaDoModelo lives for this one call; it acts through escolha_, and what has to last
    // is kept in the context.
    TEscolhaDoModelo(*escolha_).ConfiguraPesquisa();
}

void TPesquisaDoOrvan::PesquisaEEscolhe() {
    if (!contexto_.Planilha.Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("da"), QStringLiteral("pesquisa de modelos"));
        return;
    }
    janela_.EncerraEdicao();
    janela_.CompactaColunas();
    if (janela_.OpcaoMarcada(tComandoOrvan::ActConfirmarVarDependente) && !ConfirmaVariavelDependente()) return;
    // A successful search goes straight to the choice. A failed one opens the search options only
    // if the search itself asked for it through ReconfigurarPesquisa; otherwise the command ends
    // here.
    if (PesquisaModelos())
        EscolheModelo();
    else if (contexto_.Estado.Pesquisa() && contexto_.Estado.Pesquisa()->ReconfigurarPesquisa)
        ConfiguraPesquisa();
}

void TPesquisaDoOrvan::SelecionaModelo() {
    if (!contexto_.Planilha.Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("modelo selecionado"));
        return;
    }
    janela_.EncerraEdicao();
    // A model is not chosen on a sheet whose equations refer to each other in a circle;
    // PesquisaModelos makes the same test before it recalculates.
    if (janela_.AvisaReferenciaCircular()) return;
    TEscolhaDoModelo(*escolha_).SelecionaModelo();
}

// ---------------------------------------------------------------- the questions before a search

bool TPesquisaDoOrvan::ConfirmaVariavelDependente() {
    // Returns true when the search may go on: the variable is already marked, the user accepts the
    // proposed one, or asks not to be questioned again. Along the way it may set the modality and
    // mark the variable.
    TGridOrvanDados& dados = contexto_.Planilha;
    const int d = dados.ColunaDaVariavelDependente();
    // A column may be found without its variable being marked, as the first numeric one in use is
    // only a proposal. The mark decides whether there is anything to ask.
    if (const TVariavel* v = d > 0 ? dados.VariavelDaColuna(d) : nullptr; v && v->Dependente) return true;
    tObjModalidadeEstatistica& modalidade = contexto_.Modalidade.ModalidadeEstatistica;
    // A value above ModalidadeDescritiva means that no modality has been set yet. It has to be
    // known before the next question, whose wording depends on it.
    if (modalidade.Modalidade > ModalidadeDescritiva) {
        const int r = MensagemFormatada(
            QStringLiteral("Modalidade estatística não informada"),
            QStringLiteral("{\\rtf1\\ansi A planilha n\\u227?o informa qual modalidade de avalia\\u231?\\u227?o "
                           "\\u233? adequada a seus dados.\\par\\par Por favor, selecione-a.\\par}"),
            720, tiPergunta,
            {QStringLiteral("Inferência estatística"), QStringLiteral("Estatística de fatores"),
             QStringLiteral("Cancelar")},
            0, {rjInferencia, rjFatores, rjCancelado}, nullptr, {}, false);
        // Closing or cancelling the dialog leaves the modality unset and stops the command.
        if (r != rjInferencia && r != rjFatores) return false;
        modalidade.DefineModalidade(r == rjInferencia ? ModalidadeInferencial : ModalidadeDescritiva);
    }
    // Looked up again instead of reusing d, because the modality may have been set since.
    const int coluna = dados.ColunaDaVariavelDependente();
    TVariavel* v = coluna > 0 ? dados.VariavelDaColuna(coluna) : nullptr;
    if (!v) return false;
    if (v->Dependente) return true;
    const bool descritiva = modo() == ModalidadeDescritiva;
    const QString nome =
        descritiva ? QStringLiteral("vari\\u225?vel a avaliar") : QStringLiteral("vari\\u225?vel dependente");
    // The [xx_CAMPO_xx] mark takes the string given in the last argument, here the column's
    // heading from row 0.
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
        // The variable being appraised cannot also be one of the factors that homogenize it.
        if (descritiva) v->FatorDeHomogeneizacao = 0;
        dados.RedesenhaLinha(0);
        return true;
    }
    // In this dialog rjGravarAntes carries the answer "always the first column, do not ask again".
    // The variable is left unmarked, and the option is turned off and stored so that later
    // sessions do not ask either. Without IniPrincipal the choice is not stored here.
    if (r == rjGravarAntes) {
        janela_.DesmarcaOpcao(tComandoOrvan::ActConfirmarVarDependente);
        if (IniPrincipal) {
            IniPrincipal->WriteBool(SecaoOrvan, QStringLiteral("CFVD"), false);
            IniPrincipal->UpdateFile();
        }
        return true;
    }
    // Choosing another variable and cancelling end alike: the command stops and the sheet keeps
    // its marks.
    return false;
}

// Asks before a descriptive search whose value to appraise is the default homogenized value, when
// several plain variables would be multiplied together. Returns true to go on.
bool TPesquisaDoOrvan::VerificaVariaveisDoValorHomogeneizado() {
    TGridOrvanDados& dados = contexto_.Planilha;
    const int d = dados.ColunaDaVariavelDependente();
    const TVariavel* dep = d > 0 ? dados.VariavelDaColuna(d) : nullptr;
    if (!dep) return false;
    // Any other kind of dependent variable, or a formula of the user's own, needs no such check.
    if (dep->Tipo != tvEquacao || dep->Equacao != FormulaValorHomogeneizadoPadrao) return true;
    QStringList excesso;
    // Collects the headings of the variables in use that are neither factors nor the dependent
    // one.
    for (int c = 1; c <= dados.UltimaColunaUsada(); ++c)
        if (const TVariavel* v = dados.VariavelDaColuna(c);
            v && v->Usada && !v->FatorDeHomogeneizacao && !v->Dependente)
            excesso << dados.Celula(c, 0);
    // One such variable is the expected case, the value the factors are applied to. From two on
    // the user is asked: with two headings in the list the dialog appears, with one or none it
    // does not.
    if (excesso.size() < 2) return true;
    QString lista;
    // Headings are the user's text and are converted before they enter the RTF source, where
    // braces and backslashes have a meaning.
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
    // -204 is the button that processes the sheet as it is. Selecting variables (-200) and
    // cancelling both stop the search, leaving the user at the sheet.
    return r == -204;
}

// ---------------------------------------------------------------- the search

bool TPesquisaDoOrvan::PesquisaModelos() {
    tEstadoDoOrvan& estado = contexto_.Estado;
    // The callers use the result to decide whether to open the choice, so a search that cannot run
    // answers like one that found nothing.
    if (!estado.Pesquisa() || !estado.Sistema()) return false;
    TGridOrvanDados& dados = contexto_.Planilha;
    dados.AtualizaUltimaLinhaUsada();
    estado.Pesquisa()->DefineMascarasPeloTipo(estado.Pesquisa()->Grade);
    // The last search's display choices are undone before the new one: the window returns to the
    // median values and the report items to statistic 0, so both start from the same estimate.
    // This call also makes the window if it does not exist yet.
    melhoresModelos().VoltaAosValoresDaMediana();
    DefineEstimativaNosItens(contexto_.Itens, 0);
    bool achou = false;
    {
        // The inner block ends the lock before the change is registered and before the caller
        // opens the choice dialog.
        tBloqueio bloqueio(janela_);
        // The homogenized value is a matter of the descriptive modality; an inferential search
        // skips the question.
        if (modo() == ModalidadeInferencial || VerificaVariaveisDoValorHomogeneizado()) {
            if (!janela_.AvisaReferenciaCircular()) {
                // Equations are brought up to date right before the search reads the sheet, and
                // only once circular references are ruled out.
                dados.RecalculaEquacoes();
                achou = estado.Pesquisa()->Executa();
            }
        }
    }
    // A search that found nothing is not registered as a change to the project.
    if (achou) janela_.RegistraAlteracao(alPesquisa);
    return achou;
}

// ---------------------------------------------------------------- the property under appraisal

bool TPesquisaDoOrvan::PedeDadosDoAvaliando() {
    // The checked option asks every time. Otherwise the descriptive modality asks while the
    // multiplier is still 0, and the inferential one while characteristics of the appraised
    // property are not filled in.
    if (janela_.OpcaoMarcada(tComandoOrvan::ActSeprePedirDadosObjAval)) return true;
    if (modo() == ModalidadeDescritiva) return contexto_.Avaliando.DescricaoDoAvaliando.ValorDoMultiplicador == 0;
    return FaltamDadosDoAvaliando();
}

bool TPesquisaDoOrvan::FaltamDadosDoAvaliando() {
    // The :: is needed because the member of the same name hides the free function.
    return ::FaltamDadosDoAvaliando(contexto_.Planilha, contexto_.Avaliando.CaracteristicasDoAvaliando);
}

// ---------------------------------------------------------------- the choice

bool TPesquisaDoOrvan::EscolheModelo() { return TEscolhaDoModelo(*escolha_).EscolheModelo(); }

// ---------------------------------------------------------------- sanitation

bool TPesquisaDoOrvan::SaneamentoAlterouResultado() {
    tEstadoDoOrvan& estado = contexto_.Estado;
    // Without a system there is no result to compare, and the answer is false.
    return estado.Sistema() &&
           ::SaneamentoAlterouResultado(*estado.Sistema(), modo() == ModalidadeDescritiva, estado.CriteriosAtivos.strb);
}

void TPesquisaDoOrvan::avisaSaneamentoInferencial() {
    // Needs a system that has been through sanitation: the figures compared come from the fields
    // it keeps from before it. ElaboraLaudoDoModelo calls this only after testing for the system.
    TSistema& s = *contexto_.Estado.Sistema();
    // With 30 elements before and 27 now, 3 were removed, and the text reads "3 elementos da
    // amostra".
    const int retirados = s.NumeroDeAmostragensAnterior - s.NumeroDeAmostragens;
    const QString B = RealParaTextoFixo(4, s.RAnterior), N = RealParaTextoFixo(4, s.R);
    QString r2;
    // Zero is tested first because the next case divides by R. A ratio from 0.95 to about 1.053
    // counts as almost unchanged: from 0.90 to 0.92 the ratio is 0.978, so only the new value is
    // told. From 0.80 to 0.90 it is 0.889, and the text says it increased.
    if (s.R == 0)
        r2 = QStringLiteral("fosse reduzido de ") + B + QStringLiteral(" para ") + N;
    else if (std::fabs(s.RAnterior / s.R) >= 0.95L && std::fabs(s.RAnterior / s.R) <= 1 / 0.95L)
        r2 = QStringLiteral("permanecesse quase inalterado, em ") + N;
    else if (s.R > s.RAnterior)
        r2 = QStringLiteral("aumentasse de ") + B + QStringLiteral(" para ") + N;
    else
        r2 = QStringLiteral("fosse reduzido de ") + B + QStringLiteral(" para ") + N;
    const long double depois = s.AmplitudeRelativaDaEstatistica(s.EstatisticaAnterior);
    // k is counted now at the significance level of the active criteria, while j is the count kept
    // from before the sanitation.
    const int k = s.RegressoresSignificativos(contexto_.Estado.CriteriosAtivos.strb),
              j = s.RegressoresAprovadosAnterior;
    const QString aceitos =
        k == 0 ? QStringLiteral("Nenhum regressor foi aceito")
               : contagem(k, QStringLiteral("1 regressor foi aceito"), QStringLiteral("regressores foram aceitos"));
    // With k = 2 and j = 3 the message says 2 were accepted and, in brackets, that 3 had been
    // before. Equal counts, two zeros included, are told as no change.
    const QString antes =
        k == j ? QStringLiteral("(nenhuma alteração no número de regressores aprovados no teste bicaudal)")
               : QStringLiteral("(antes do saneamento, ") +
                     (j == 0 ? QStringLiteral("nenhum regressor havia sido aceito")
                             : contagem(j, QStringLiteral("1 regressor havia sido aceito"),
                                        QStringLiteral("regressores haviam sido aceitos"))) +
                     QStringLiteral(" neste teste)");
    // The six fields fill the six marks in order: elements removed, correlation, precision before,
    // precision after, regressors accepted, and the comparison with before. Changing the sentence
    // means keeping both in step. The precisions are fractions, so 0.15 is multiplied by 100 for
    // the percentage.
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
    // This flips the option instead of clearing it, so it relies on the message being shown only
    // while the option is on.
    if (r == rjNao) janela_.AlternaOpcaoDeAvaliacao(tComandoOrvan::ActInfoSaneamentoAutomatico);
}

void TPesquisaDoOrvan::avisaSaneamentoDescritivo() {
    // The descriptive modality has no regressors to report, so only the number of removed elements
    // is told.
    const TSistema& s = *contexto_.Estado.Sistema();
    const int retirados = s.NumeroDeAmostragensAnterior - s.NumeroDeAmostragens;
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Saneamento amostral retirou elementos da amostra  "),
        QStringLiteral("{\\rtf1\\ansi O saneamento amostral autom\\u225?tico retirou [xx_CAMPO_xx].\\par\\par O "
                       "saneamento recalcula as estat\\u237?sticas da amostra sem o elemento mais discrepante e repete "
                       "at\\u233? que todos os elementos restantes satisfa\\u231?am o crit\\u233?rio.\\par}"),
        700, tiInfo, {QStringLiteral(" OK, entendido "), QStringLiteral("Não mostrar esta mensagem a cada avaliação")},
        0, {rjFeito, rjNao}, nullptr, {}, false,
        {contagem(retirados, QStringLiteral("1 elemento de amostra"), QStringLiteral("elementos de amostra"))});
    if (r == rjNao) janela_.AlternaOpcaoDeAvaliacao(tComandoOrvan::ActInfoSaneamentoAutomatico);
}

// ---------------------------------------------------------------- the report

int TPesquisaDoOrvan::ElaboraLaudoDoModelo(bool Reseleciona) {
    // Brings the fitted model up to date, gives any sanitation notice, then writes, empties or
    // creates the report. Returns rjNovoLaudo for a new report, rjSim for a rewritten one and
    // rjCancelado otherwise, which includes a report that was emptied.
    LimpaErroMatematico();
    tEstadoDoOrvan& estado = contexto_.Estado;
    if (!estado.Sistema() || !estado.Pesquisa()) return rjCancelado;
    // When reselecting, the stored model is fitted again, with sanitation if it is on, and a
    // failed fit ends the work before any report is touched. Otherwise the fit in the system is
    // kept.
    if (Reseleciona) {
        const int metodo = estado.CriteriosAtivos.critSan;
        // A model that can no longer be computed (the sanitation may leave a regressor constant) has been
        // explained to the user; a report of it would print meaningless figures.
        if (!::SelecionaModelo(*estado.Pesquisa(), *estado.Sistema(), estado.ModeloSelecionado,
                               contexto_.Modalidade.SaneamentoAutomaticoAtivo() != 0, metodo,
                               ParametroDeSaneamento(estado.CriteriosAtivos, metodo, true),
                               melhoresModelos().ModoDosValoresEstimados()))
            return rjCancelado;
    } else {
        // The order matters: residuals must be computed before they are sorted, and the leverages
        // depend on the inverted matrix.
        estado.Sistema()->InverteMatriz();
        estado.Sistema()->CalculaResiduos();
        estado.Sistema()->OrdenaResiduos();
        estado.Sistema()->CalculaAlavancagens();
    }
    // The window describes its current report; the sanitation notice and the modality are filled
    // in here, before the decision is taken.
    tSituacaoDoLaudo situacao = janela_.SituacaoDoLaudoAtual();
    const tModalidadeDoOrvan& modalidade = contexto_.Modalidade;
    // The notice needs all three: sanitation is on, it changed the result, and the user still
    // wants to be told.
    situacao.AvisaSaneamento = modalidade.SaneamentoAutomaticoAtivo() && SaneamentoAlterouResultado() &&
                               modalidade.InformaSaneamentoAutomatico();
    situacao.Modo = modo();
    // The decision only says what to do. It is carried out in order: the current report is
    // forgotten first, then the notice is shown, and last the destination is handled.
    const tDecisaoDoLaudo decisao = DecideElaboracaoDoLaudo(situacao);
    if (decisao.EsqueceLaudoAtual) janela_.EsqueceLaudoAtual();
    if (decisao.Aviso == tAvisoDeSaneamento::Inferencial) avisaSaneamentoInferencial();
    if (decisao.Aviso == tAvisoDeSaneamento::Descritivo) avisaSaneamentoDescritivo();
    if (decisao.Destino == tDestinoDoLaudo::Novo) {
        janela_.NovoLaudo();
        return rjNovoLaudo;
    }
    if (decisao.Destino == tDestinoDoLaudo::Esvazia) {
        janela_.EsvaziaLaudoAtual();
        return rjCancelado;
    }
    // Any other destination means the current report has content to lose, so the user decides.
    // Cancelling leaves it as it is.
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Elaboração do laudo."),
        QStringLiteral("{\\rtf1\\ansi Deseja reescrever o laudo {\\b [xx_CAMPO_xx]}?\\par\\par Ou prefere manter o "
                       "laudo atual e criar um novo laudo?\\par}"),
        720, tiPergunta,
        {QStringLiteral("Reescrever laudo"), QStringLiteral("Manter laudo atual e criar novo"),
         QStringLiteral("Cancelar")},
        0, {rjSim, rjNovoLaudo, rjCancelado}, nullptr, {}, false, {janela_.NomeDoLaudoAtual()});
    if (r == rjSim)
        janela_.ReescreveLaudoAtual();
    else if (r == rjNovoLaudo)
        janela_.NovoLaudo();
    return r;
}

bool TPesquisaDoOrvan::ReescreveFormacaoDeValores() {
    const TSistema* sistema = contexto_.Estado.Sistema();
    // A model counts as valid only with a column in Colunas[1] and at least one coefficient; a
    // system alone is not enough.
    if (!sistema || sistema->Modelo.Colunas[1] == 0 || sistema->Modelo.Coeficientes.Tamanho == 0) {
        MensagemDlg(
            QStringLiteral("Para reescrever o laudo, é necessário que exista um modelo válido selecionado. \r"
                           "Por favor, execute a pesquisa e selecione um modelo para poder configurar este item "
                           "do relatório. \r"),
            mtError, mbOK, 0);
        return false;
    }
    DocumentoRico* documento = janela_.DocumentoDoLaudoAtual();
    // With no report, or one without the value formation's marker, there is nothing to update, and
    // that counts as success.
    if (!documento || !documento->existeMarcador(QStringLiteral("LFMV~"))) return true;
    // Only the fit the report was written with gives its value formation again: another model's estimate, or one
    // of other rows, beside the rest of the report's figures would state a value the report does not support.
    if (!MesmasFiguras(janela_.OrigemDoLaudoAtual(), OrigemDasFiguras(contexto_.Itens))) {
        // The descriptive modality has no model to choose again, so both the reason and the advice
        // are worded without one.
        const bool descritiva = modo() == ModalidadeDescritiva;
        const QString porque =
            descritiva ? QStringLiteral("o laudo foi elaborado com outros dados da planilha")
                       : QStringLiteral("o laudo foi elaborado com outro modelo ou com outros dados da planilha");
        const QString como = descritiva ? QStringLiteral("processe os dados e reescreva o laudo")
                                        : QStringLiteral("selecione novamente o modelo com que ele foi elaborado e "
                                                         "reescreva o laudo");
        MensagemDlg(QStringLiteral("A formação dos valores do laudo ") + janela_.NomeDoLaudoAtual() +
                        QStringLiteral(" não foi atualizada: ") + porque +
                        QStringLiteral(", e ela passaria a mostrar valores que não são os do laudo.\r\n\r\nO laudo "
                                       "mantém seus valores. Para atualizá-lo com os novos dados do objeto sob "
                                       "avaliação, ") +
                        como + QStringLiteral(", ou elabore um novo laudo."),
                    mtInformation, mbOK, 0);
        return false;
    }
    for (tItemLaudo* item : contexto_.Estado.ConfiguracaoRelatorio.Itens) {
        // Only the first item of this type is written; the loop ends after it.
        if (!item || item->Tipo != TipoFormacaoValores) continue;
        TEditorLaudo editor(documento);
        AtivaMarcadores(&editor);
        // The item borrows an editor that lives only inside this pass of the loop, so the pointer
        // must be set back to null before the editor is destroyed. The markers are switched on
        // before writing and off afterwards on that same editor.
        item->Editor = &editor;
        item->Modo = modo();
        item->Escreve();
        item->Editor = nullptr;
        DesativaMarcadores(&editor);
        break;
    }
    // What the report now shows is the project's, to be saved with it.
    janela_.RegistraAlteracao(alLaudos);
    return true;
}

QString TPesquisaDoOrvan::NomeDaVariavelDependente() {
    TGridOrvanDados& dados = contexto_.Planilha;
    const int d = dados.ColunaDaVariavelDependente();
    // Row 0 holds the headings; without a dependent variable the name is empty.
    return d > 0 ? dados.Celula(d, 0) : QString();
}

int TPesquisaDoOrvan::NumeroDeVariaveisIndependentes() {
    TGridOrvanDados& dados = contexto_.Planilha;
    const int d = dados.ColunaDaVariavelDependente();
    int n = 0;
    // The column found may be a proposal without the mark, so it is left out by position as well
    // as by mark. With columns 1 to 5, column 2 found as dependent and column 4 not in use, the
    // count is 3.
    for (int c = 1; c <= dados.UltimaColunaUsada(); ++c)
        if (const TVariavel* v = dados.VariavelDaColuna(c); c != d && v && v->Usada && !v->Dependente) ++n;
    return n;
}
