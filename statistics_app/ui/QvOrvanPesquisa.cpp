// The main window's side of the road from a keyed sample to a written report: its search commands handed to the
// search and choice workflow (PesquisaDoOrvan), what the workflow asks of the window, the interface lock of the
// long operations and the creation or rewrite of the report.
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
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/QVGeraLaudo.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/OrigemDasFiguras.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/DecisaoDoLaudo.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/EscolhaDoModelo.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/DefinicoesDosComandos.h"
#include "statistics_app/ui/LaudoDaJanela.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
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

} // namespace

// ---------------------------------------------------------------- the search and the model choice

// What the window gives its search and choice: its editor, option commands, lock, notices and report tabs.
class TFOrvan::TJanelaDaPesquisa final : public IJanelaDaPesquisa {
public:
    explicit TJanelaDaPesquisa(TFOrvan& Janela) : j(Janela) {}
    void EncerraEdicao() override { j.GridAmostra->EncerraEdicao(); }
    void CompactaColunas() override { j.CompactaColunas(); }
    bool OpcaoMarcada(tComandoOrvan Opcao) const override { return j.Acao(Opcao)->isChecked(); }
    void DesmarcaOpcao(tComandoOrvan Opcao) override { j.Acao(Opcao)->setChecked(false); }
    void AlternaOpcaoDeAvaliacao(tComandoOrvan Opcao) override { j.ExecutaOpcaoDeAvaliacao(Opcao, false); }
    bool AvisaReferenciaCircular() override { return j.AvisaReferenciaCircular(); }
    void RegistraAlteracao(uint8_t Bits) override { j.RegistraAlteracao(Bits); }
    void AtualizaTitulo() override { j.AtualizaTitulo(); }
    void BloqueiaInterface() override { j.BloqueiaInterface(); }
    void LiberaInterface() override { j.LiberaInterface(); }
    TFormConfiguraRelatorio& FormularioDoRelatorio() override { return *j.FormularioDoRelatorio(); }
    void AjustaConfiguracaoDoRelatorio() override {
        j.FormularioDoRelatorio();
        j.AjustaConfiguracaoDoRelatorio();
    }
    tSituacaoDoLaudo SituacaoDoLaudoAtual() const override {
        const auto* atual = qobject_cast<TFormLaudo*>(j.abas_.Atual());
        tSituacaoDoLaudo s;
        s.TemLaudoAtual = atual != nullptr;
        s.Gerado = atual && atual->Gerado();
        s.Bloqueado = atual && atual->Bloqueado();
        s.Vazio = atual && atual->Documento().textoPlano().trimmed().isEmpty();
        return s;
    }
    QString NomeDoLaudoAtual() const override {
        const auto* atual = qobject_cast<TFormLaudo*>(j.abas_.Atual());
        return atual ? atual->Nome() : QString();
    }
    DocumentoRico* DocumentoDoLaudoAtual() const override { return j.DocumentoDoLaudoAtual(); }
    tOrigemDasFiguras OrigemDoLaudoAtual() const override {
        const auto* atual = qobject_cast<TFormLaudo*>(j.abas_.Atual());
        return atual ? atual->OrigemDasFiguras() : tOrigemDasFiguras{};
    }
    void EsqueceLaudoAtual() override { j.abas_.DefineAtual(nullptr); }
    void EsvaziaLaudoAtual() override {
        if (DocumentoRico* d = j.DocumentoDoLaudoAtual()) d->limpa();
    }
    void NovoLaudo() override { j.CriaNovoLaudo(); }
    void ReescreveLaudoAtual() override {
        QObject* atual = j.abas_.Atual();
        j.ActReescreverRelatorioExecute();
        if (const int aba = j.abas_.AbaDoLaudo(atual); aba >= 1) j.TabSetOrvan->setCurrentIndex(aba);
    }

private:
    TFOrvan& j;
};

void TFOrvan::LigaComandosDaPesquisa() {
    janelaDaPesquisa_ = std::make_unique<TJanelaDaPesquisa>(*this);
    pesquisa_ = std::make_unique<TPesquisaDoOrvan>(contexto_, *janelaDaPesquisa_);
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
        return janela && janela->pesquisa_->LayoutDosMelhoresModelos(Layout);
    };
}

// Every application of a mode, the one at start-up included, reads the mode's item settings and options: an item
// configured or written before the first model of a session is chosen (a report opened from a file) has the
// user's settings, not the ones it was built with, and applying the item dialog keeps them.
void TFOrvan::AjustaConfiguracaoDoRelatorio() {
    const uint8_t modo = modoAtual(Contexto());
    if (modo > 1) return;
    TFormConfiguraRelatorio* f = FormularioDoRelatorio();
    f->ListaDeItens().MontaGridItens(modo, false, true);
    f->LeOpcoes();
}

DocumentoRico* TFOrvan::DocumentoDoLaudoAtual() const {
    auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
    return laudo ? &laudo->Documento() : nullptr;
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

void TFOrvan::ActionConfiguraPesquisaExecute() { pesquisa_->ConfiguraPesquisa(); }

void TFOrvan::ActionPesquisaModelosExecute() {
    pesquisa_->PesquisaEEscolhe();
    RetomaAsTeclas();
}

void TFOrvan::ActionSelecionaModeloExecute() {
    pesquisa_->SelecionaModelo();
    RetomaAsTeclas();
}

void TFOrvan::RetomaAsTeclas() {
    // A window of its own that closes (the best-models window, a notice) leaves no window of the program active:
    // the window's shortcuts (Ctrl+Z) and its menus did not answer until a click.
    activateWindow();
    if (NBAreaDeTrabalho->currentIndex() == 0 && PlanilhaVisivel()) GridAmostra->setFocus();
}


// ---------------------------------------------------------------- the report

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
    auto* laudo = static_cast<TLaudoDaJanela*>(abas_.CriaLaudo(NomeNovoLaudo()));
    const int aba = abas_.AbaDoLaudo(laudo);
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
            laudo->DefineOrigemDasFiguras(OrigemDasFiguras(Contexto().Itens));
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
                      modoAtual(Contexto()) == ModalidadeInferencial ? ModalidadeInferencial : ModalidadeDescritiva)) {
            laudo->DefineGerado(1);
            laudo->DefineOrigemDasFiguras(OrigemDasFiguras(Contexto().Itens));
        }
    }
    RegistraAlteracao(alLaudos);
    // The list follows the items the rewritten report holds.
    if (abas_.Atual() == laudo) PreencheListaDeItens();
}

void TFOrvan::ActLimparRelatorioExecute() {
    if (!GridAmostra->Editavel()) MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("relatório"));
}
