#include "statistics_app/ui/InicioDoOrvan.h"

#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "report/core/QVGeraLaudo.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"
#include "statistics_app/core/ContextoDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/JanelasDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QPointer>

namespace {

// Every interface and hook that the statistics program must have installed once it runs; the main window and
// the report forms fill theirs when they are made, the rest is installed below. Janela is the window the
// start-up was linked to, whose context holds the statistical mode.
void registraLigacoes(TContextoDoOrvan& Contexto, const QPointer<TFOrvan>& Janela) {
    tContextoDosItens& Itens = Contexto.Itens;
    // The report windows are the context's; a check never makes the item dialog.
    const auto dialogoDoItem = [&Contexto] { return JanelasDoRelatorio(Contexto).DialogoDoItemExistente(); };
    const auto arquivos = [&Contexto]() -> TFArquivos& { return JanelasDoRelatorio(Contexto).Arquivos(); };
    RegistraLigacao(QStringLiteral("servicos"), [] { return ServicosInstalados(); });
    RegistraLigacao(QStringLiteral("relatorio.DefineEstimativaNosItens"),
                    [] { return bool(relatorio::ServicosDeRelatorio().DefineEstimativaNosItens); });
    RegistraLigacao(QStringLiteral("relatorio.PreparaItensDoRelatorio"),
                    [] { return bool(relatorio::ServicosDeRelatorio().PreparaItensDoRelatorio); });
    RegistraLigacao(QStringLiteral("relatorio.ImprimeOuExportaItem"),
                    [] { return bool(relatorio::ServicosDeItensDoRelatorio().ImprimeOuExportaItem); });
    RegistraLigacao(QStringLiteral("relatorio.ImprimeOuExportaItemNoModo"),
                    [] { return bool(relatorio::ServicosDeItensDoRelatorio().ImprimeOuExportaItemNoModo); });
    RegistraLigacao(QStringLiteral("relatorio.ExisteItem"),
                    [] { return bool(relatorio::ServicosDeItensDoRelatorio().ExisteItem); });
    RegistraLigacao(QStringLiteral("sistema.ComUsuario"),
                    [&Itens] { return Itens.Estado.Sistema() && Itens.Estado.Sistema()->ComUsuario; });
    RegistraLigacao(QStringLiteral("pesquisa.Mensagem"),
                    [&Itens] { return Itens.Estado.Pesquisa() && bool(Itens.Estado.Pesquisa()->Mensagem); });
    RegistraLigacao(QStringLiteral("pesquisa.CriaJanelaDeProgresso"), [&Itens] {
        return Itens.Estado.Pesquisa() && bool(Itens.Estado.Pesquisa()->CriaJanelaDeProgresso);
    });
    RegistraLigacao(QStringLiteral("pesquisa.Modalidade"),
                    [&Itens] { return Itens.Estado.Pesquisa() && bool(Itens.Estado.Pesquisa()->Modalidade); });
    RegistraLigacao(QStringLiteral("pesquisa.DefineModalidade"),
                    [&Itens] { return Itens.Estado.Pesquisa() && bool(Itens.Estado.Pesquisa()->DefineModalidade); });
    RegistraLigacao(QStringLiteral("itens.TodosOsItens"), [&Itens] { return !Itens.TodosOsItens.empty(); });
    // The summary, the file name and the search are the working state's, which the items read directly; these
    // three check what stands behind them: the form that edits the summary, a named file and a made search.
    RegistraLigacao(QStringLiteral("itens.ResumoTecnico"),
                    [&Contexto] { return JanelasDoRelatorio(Contexto).FormularioExistente() != nullptr; });
    RegistraLigacao(QStringLiteral("itens.FonteDosIndices"), [&Itens] { return bool(Itens.FonteDosIndices); });
    RegistraLigacao(QStringLiteral("itens.NormaSelecionada"), [&Itens] { return bool(Itens.NormaSelecionada); });
    RegistraLigacao(QStringLiteral("itens.ArquivoDeDados"),
                    [&Itens] { return !Itens.Estado.NomeDoArquivoAtual.isEmpty(); });
    RegistraLigacao(QStringLiteral("itens.NomeDoObjetoAvaliado"),
                    [&Itens] { return bool(Itens.NomeDoObjetoAvaliado); });
    RegistraLigacao(QStringLiteral("itens.GeneroDoObjetoAvaliado"),
                    [&Itens] { return bool(Itens.GeneroDoObjetoAvaliado); });
    RegistraLigacao(QStringLiteral("itens.PesquisaDeModelos"), [&Itens] { return Itens.Estado.Pesquisa() != nullptr; });
    RegistraLigacao(QStringLiteral("itens.LayoutDosMelhoresModelos"),
                    [&Itens] { return bool(Itens.LayoutDosMelhoresModelos); });
    RegistraLigacao(QStringLiteral("mensagens.ManipuladorDeLinks"), [] { return bool(ManipuladorDeLinks()); });
    RegistraLigacao(QStringLiteral("configuracao.JanelaPrincipal"),
                    [&Contexto] { return JanelasDoRelatorio(Contexto).Formulario().JanelaPrincipalInstalada(); });
    RegistraLigacao(QStringLiteral("itemDoRelatorio.NomeDoLaudoAtual"),
                    [dialogoDoItem] { return dialogoDoItem() && dialogoDoItem()->TemNomeDoLaudoAtual(); });
    RegistraLigacao(QStringLiteral("itemDoRelatorio.ImprimeAmostra"),
                    [dialogoDoItem] { return dialogoDoItem() && dialogoDoItem()->TemImprimeAmostra(); });
    RegistraLigacao(QStringLiteral("arquivos.GravaArquivo"), [arquivos] { return bool(arquivos().GravaArquivo); });
    RegistraLigacao(QStringLiteral("arquivos.DefineArquivoAtual"),
                    [arquivos] { return bool(arquivos().DefineArquivoAtual); });
    RegistraLigacao(QStringLiteral("arquivos.GravacaoCancelada"),
                    [arquivos] { return bool(arquivos().GravacaoCancelada); });
    RegistraLigacao(QStringLiteral("arquivos.ExportaAmostra"), [arquivos] { return bool(arquivos().ExportaAmostra); });
    RegistraLigacao(QStringLiteral("aplicacao.TratadorDeExcecao"), [] { return TratadorDeExcecaoDefinido(); });
    RegistraLigacao(QStringLiteral("modalidade.AoMudarModalidade"), [&Janela] {
        return Janela && bool(Janela->Contexto().Modalidade.ModalidadeEstatistica.AoMudarModalidade);
    });
    RegistraLigacao(QStringLiteral("criterios.ExecutaSaneamentoAutomatico"),
                    [] { return bool(SaneamentoAutomatico()); });
}

} // namespace

void CriaFormulariosDaPartida(TContextoDoOrvan& Contexto, const std::function<void()>& Passo) {
    JanelasDoRelatorio(Contexto).Formulario(Passo);
    DlgLocalizaTexto();
    FImagens();
}

TInicioDoOrvan::TInicioDoOrvan(TContextoDoOrvan& Contexto) : servicosInstalados_(InstalaServicos(&servicos_)) {
    registraLigacoes(Contexto, janela_);
    MarcaProgramaEmExecucao(true);
}

TInicioDoOrvan::~TInicioDoOrvan() {
    // The registered links read the context, which may go after this object.
    ReiniciaLigacoes();
}

void TInicioDoOrvan::LigaJanela(TFOrvan& Janela) {
    janela_ = &Janela;
    servicos_.LigaJanela(&Janela);
    // The regression layer reaches the report items through these: the statistic the user chose in the
    // best-models window, and the items' preparation after a search or a model choice.
    // A second link puts back what the first found before it installs its own.
    relatorio_.Restaura();
    relatorio_ = relatorio::DefineServicosDeRelatorio(
        {[&Itens = Janela.Contexto().Itens](uint8_t Estatistica) { ::DefineEstimativaNosItens(Itens, Estatistica); },
         [&Estado = Janela.Contexto().Estado](uint8_t Modalidade) {
             ::PreparaItensDoRelatorio(Estado.ConfiguracaoRelatorio, Modalidade);
         }});
}
