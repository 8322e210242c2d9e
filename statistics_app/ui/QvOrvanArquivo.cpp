// The file commands of the main window, handed to the project file's workflow (TArquivoDoOrvan), and what that
// workflow asks of the window: the view of the project it replaces, reads or empties.
#include "base/core/QvBase.h"
#include "base/core/Troca.h"
#include "base/core/TrocaNoObjeto.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/Qv_Pesquisa.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/EditorDaCamada.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/core/EditorDocumentoRico.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/ArquivoDoProjeto.h"
#include "statistics_app/core/ExportacaoDaAmostra.h"
#include "statistics_app/core/GravacaoDaPlanilha.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/GravacaoComBackup.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/ServicosDaJanela.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "statistics_app/ui/JanelasDoOrvan.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

QString NomeDoArquivoSemExtensao(const tEstadoDoOrvan& Estado) {
    return QFileInfo(Estado.NomeDoArquivoAtual).completeBaseName();
}

// ---------------------------------------------------------------------------------------------------------------
// Wiring

// What the file workflow asks of this window.
class TFOrvan::TJanelaDoArquivo final : public IJanelaDoArquivo {
public:
    explicit TJanelaDoArquivo(TFOrvan& Janela) : j(Janela) {}
    TContextoDoOrvan& Contexto() override { return j.Contexto(); }
    QWidget* PaiDosAvisos() override { return &j; }
    TListaDeLaudos LaudosDasAbas() const override { return j.abas_.LaudosDaGravacao(); }
    int AbaAtual() const override { return j.abas_.AbaAtual(); }
    int PaginasDoLaudo(int Aba) const override;
    bool FazerBackup() const override { return j.Acao(tComandoOrvan::ActFazerBackup)->isChecked(); }
    bool PlanilhaVisivel() const override { return j.PlanilhaVisivel(); }
    uint8_t EstadoDeAlteracao() const override { return j.Alteracoes.Estado(); }
    void DefineEstadoDeAlteracao(uint8_t Bits) override { j.DefineEstadoDeAlteracao(Bits); }
    void PreparaGravacao() override { j.CompactaColunas(); }
    void ArquivoGravado() override {
        j.AtualizaArquivoNosLaudos();
        j.AtualizaNomeNaJanela();
    }
    void AtualizaNome() override { j.AtualizaNomeNaJanela(); }
    void DevolveFoco() override { j.RetomaAsTeclas(); }
    void MostraRecentes(const QStringList& Nomes) override { j.AtualizaMenuRecentes(Nomes); }
    TCustomIniFile* Configuracao() const override { return IniPrincipal; }

    void MostraPlanilha(bool Mostrar) override { j.MostraPlanilha(Mostrar); }
    void RedesenhaPlanilha() override { j.GridAmostra->viewport()->update(); }
    void LargaOProjeto() override;
    void EsvaziaVista() override;
    void RecriaSistemaEPesquisa() override { j.recriaSistemaEPesquisa(); }
    void MostraAbertura(bool Abrindo) override;
    void MostraLeitura(bool Lendo) override;
    void IncluiLaudos(const TListaDeLaudos& Laudos) override;
    TControleTabelas* TabelasDeVariaveis() override { return j.ControleTabelas.get(); }
    int ConfirmaModalidade(int Modo) override { return j.ConfirmaModalidade(Modo); }
    void MostraProjetoLido(int Aba, uint8_t Alteracoes) override;
    void AjustaPlanilhaAberta(bool Lida) override;
    void AvisaReferenciaCircular() override { j.AvisaReferenciaCircular(); }
    void PlanilhaAlterada() override {
        j.GridAmostraGridModificado();
        j.GridAmostra->viewport()->update();
    }
    void OfereceDialogoInicial() override {
        int r = rjCancelado;
        do {
            r = j.OfereceDialogoInicial(r);
        } while (r == rjOutroArquivo);
    }

private:
    TFOrvan& j;
};

void TFOrvan::ligaComandosDeArquivo() {
    janelaDoArquivo_ = std::make_unique<TJanelaDoArquivo>(*this);
    arquivo_ = std::make_unique<TArquivoDoOrvan>(*janelaDoArquivo_);
}

// ---------------------------------------------------------------------------------------------------------------
// The view of the project as the file workflow replaces it

void TFOrvan::TJanelaDoArquivo::LargaOProjeto() {
    while (j.abas_.NumeroDeAbas() > 1) {
        // Out of the tabs before the tab set hears of it: the tab set's change of tab reads them.
        const int aba = j.abas_.NumeroDeAbas() - 1;
        QObject* o = j.abas_.Retira(aba);
        j.TabSetOrvan->removeTab(aba);
        delete o;
    }
    j.abas_.DefineAtual(nullptr);
    j.GridAmostra->setUpdatesEnabled(false);
}

void TFOrvan::TJanelaDoArquivo::EsvaziaVista() {
    if (QLabel* l = j.imagem(tImagemOrvan::ImageRefCirc)) l->hide();
    j.GridAmostra->setUpdatesEnabled(true);
    j.NBAreaDeTrabalho->setCurrentIndex(0);
    j.TabSetOrvan->setCurrentIndex(0);
    // A new project starts from the user's templates of header, footer and summary.
    TFormConfiguraRelatorio* f = j.FormularioDoRelatorio();
    f->Dados().CarregaModelosDeTexto(f->Cfg());
    // The windows that live as long as the context keep nothing of the project before: the texts the form kept
    // for a cancel, the item and the preview of the item dialog, the search and the models of the best-models
    // window (whose search and system are made anew after this).
    f->Dados().DescartaTextosGuardados();
    if (TFConfiguraItemRelatorio* d = JanelasDoRelatorio(j.Contexto()).DialogoDoItemExistente()) d->EsqueceOProjeto();
    j.pesquisa_->EsqueceAPesquisa();
    j.AtualizaNomeNaJanela();
}

void TFOrvan::TJanelaDoArquivo::MostraAbertura(bool Abrindo) {
    j.Abrindo = Abrindo;
    j.AvisoDeModoPendente = false;
    j.TabSetOrvan->update();
}

void TFOrvan::TJanelaDoArquivo::MostraLeitura(bool Lendo) {
    j.Lendo = Lendo;
    // The tabs show "Lendo dados" meanwhile: the tab set measures them again (it keeps their sizes).
    j.TabSetOrvan->setElideMode(j.TabSetOrvan->elideMode());
}

void TFOrvan::TJanelaDoArquivo::IncluiLaudos(const TListaDeLaudos& Laudos) {
    for (const TEntradaDeLaudo& e : Laudos) {
        // A report the services made without a window of ours cannot be held by a tab; it stays theirs.
        auto* o = dynamic_cast<QObject*>(e.laudo);
        if (!o) continue;
        j.abas_.Inclui(o, e.nome);
    }
}

void TFOrvan::TJanelaDoArquivo::MostraProjetoLido(int Aba, uint8_t Alteracoes) {
    j.abas_.AtivaAba(Aba);
    for (int i = 1; i < j.abas_.NumeroDeAbas(); ++i)
        if (auto* laudo = qobject_cast<TFormLaudo*>(j.abas_.Laudo(i))) laudo->VaiParaOInicio();
    // Before the lock that every report read takes: the lock kept in the file decides.
    j.AtualizaArquivoNosLaudos();
    j.abas_.BloqueiaTodos();
    j.AtualizaBloqueioDoLaudo();
    j.DefineEstadoDeAlteracao(0);
    if (Alteracoes) j.DefineEstadoDeAlteracao(Alteracoes);
    if (j.Acao(tComandoOrvan::ActAutoColWidth)->isChecked()) j.AjustaLarguraDasColunas();
}

void TFOrvan::TJanelaDoArquivo::AjustaPlanilhaAberta(bool Lida) {
    j.AjustaCoresDasMargens();
    // Variables with names the sheet cannot use are renamed, and gaps between them closed. A sheet that did not
    // come in is the new empty one and stays as it was made: packing it would count its first column as used and
    // show "1 variável" on a sheet without any.
    if (Lida) {
        j.VerificaNomesDasVariaveis();
        j.CompactaColunas();
    }
    j.AtualizaNomeNaJanela();
    if (j.NBAreaDeTrabalho->currentIndex() == 0) j.GridAmostra->setFocus();
}

int TFOrvan::TJanelaDoArquivo::PaginasDoLaudo(int Aba) const {
    auto* laudo = qobject_cast<TFormLaudo*>(j.abas_.Laudo(Aba));
    if (!laudo) return 1;
    // Paged on a copy at the report's page size, so that the report's own layout is not touched.
    std::unique_ptr<QTextDocument> copia(laudo->Documento().corpo()->clone());
    // the report's page layout on screen keeps the margins in the root frame; the page size below holds them
    QTextFrameFormat quadro = copia->rootFrame()->frameFormat();
    quadro.setMargin(0);
    copia->rootFrame()->setFrameFormat(quadro);
    const ConfiguracaoPagina& p = laudo->Documento().pagina;
    constexpr double twipsPorPonto = 20.0;
    const double largura = (p.larguraEfetiva() - p.margemEsquerda - p.margemDireita) / twipsPorPonto;
    const double altura = (p.alturaEfetiva() - p.margemSuperior - p.margemInferior) / twipsPorPonto;
    if (largura > 0 && altura > 0) copia->setPageSize(QSizeF(largura, altura));
    return copia->pageCount();
}

// ---------------------------------------------------------------------------------------------------------------
// Caption, current file and recent files

// The caption, the sheet's tab, the padlocks and the state panels are the view's.
void TFOrvan::AtualizaNomeNaJanela() { AtualizaTitulo(); }

void TFOrvan::MostraItemRecente(QAction* Item, const QString& Nome, int Digito) {
    if (!Nome.isEmpty()) {
        Item->setStatusTip(QStringLiteral("  Ler arquivo ") + Nome);
        Item->setText(QStringLiteral("&%1) %2").arg(Digito).arg(Nome));
        Item->setVisible(true);
    } else {
        Item->setStatusTip(QString());
        Item->setText(QString());
        Item->setVisible(false);
    }
    Item->setToolTip(Item->statusTip());
}

// ---------------------------------------------------------------------------------------------------------------
// The file commands

void TFOrvan::ActionArquivosNovoExecute() { arquivo_->NovoProjeto(); }

void TFOrvan::ActionLerArquivoExecute() { arquivo_->LeArquivo(); }

void TFOrvan::ActAbrirRecenteExecute() { MostraDialogoInicial(); }

// The item's hint is "  Ler arquivo " and the file's name.
void TFOrvan::ItemArquivosAnterioresClick(QAction* Item) { arquivo_->AbreRecente(Item->statusTip().mid(14)); }

void TFOrvan::ActionGravarExecute() { arquivo_->Grava(); }

void TFOrvan::ActionGravarComoExecute() { arquivo_->GravaComo(); }

void TFOrvan::ActFecharPlanilhaExecute() { arquivo_->FechaProjeto(); }

void TFOrvan::ActionImportarExecute() { arquivo_->Importa(); }

void TFOrvan::ActExportarAmostraExecute() { arquivo_->ExportaAmostra(); }

void TFOrvan::ActionSenhaArquivoExecute() { arquivo_->PedeSenha(true); }

void TFOrvan::ActionSenhaAlteracaoPlanilhaExecute() { arquivo_->PedeSenha(false); }
