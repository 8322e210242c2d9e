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
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QPointer>

namespace {

bool dialogoDoItem() { return ExisteFConfiguraItemRelatorio(); }

// The window the start-up was linked to: its context holds the statistical mode (the link table takes plain
// functions).
QPointer<TFOrvan> janelaLigada;

// Every interface and hook that the statistics program must have installed once it runs; the main window and
// the report forms fill theirs when they are made, the rest is installed below.
void registraLigacoes() {
    RegistraLigacao(QStringLiteral("servicos"), [] { return ServicosInstalados(); });
    RegistraLigacao(QStringLiteral("relatorio.DefineEstimativaNosItens"),
                    [] { return bool(relatorio::ServicosDeRelatorio().DefineEstimativaNosItens); });
    RegistraLigacao(QStringLiteral("relatorio.PreparaItensDoRelatorio"),
                    [] { return bool(relatorio::ServicosDeRelatorio().PreparaItensDoRelatorio); });
    RegistraLigacao(QStringLiteral("relatorio.ImprimeOuExportaItem"),
                    [] { return bool(relatorio::ServicosDeRelatorio().ImprimeOuExportaItem); });
    RegistraLigacao(QStringLiteral("relatorio.ImprimeOuExportaItemNoModo"),
                    [] { return bool(relatorio::ServicosDeItensDoRelatorio().ImprimeOuExportaItemNoModo); });
    RegistraLigacao(QStringLiteral("relatorio.ExisteItem"),
                    [] { return bool(relatorio::ServicosDeItensDoRelatorio().ExisteItem); });
    RegistraLigacao(QStringLiteral("sistema.ComUsuario"), [] { return Sistema && Sistema->ComUsuario; });
    RegistraLigacao(QStringLiteral("pesquisa.Mensagem"), [] { return Pesquisa && bool(Pesquisa->Mensagem); });
    RegistraLigacao(QStringLiteral("pesquisa.CriaJanelaDeProgresso"),
                    [] { return Pesquisa && bool(Pesquisa->CriaJanelaDeProgresso); });
    RegistraLigacao(QStringLiteral("pesquisa.Modalidade"), [] { return Pesquisa && bool(Pesquisa->Modalidade); });
    RegistraLigacao(QStringLiteral("pesquisa.DefineModalidade"),
                    [] { return Pesquisa && bool(Pesquisa->DefineModalidade); });
    RegistraLigacao(QStringLiteral("itens.TodosOsItens"), [] { return !ServicosItens().TodosOsItens.empty(); });
    RegistraLigacao(QStringLiteral("itens.Planilha"), [] { return ServicosItens().Planilha != nullptr; });
    RegistraLigacao(QStringLiteral("itens.ResumoTecnico"), [] { return bool(ServicosItens().ResumoTecnico); });
    RegistraLigacao(QStringLiteral("itens.FonteDosIndices"), [] { return bool(ServicosItens().FonteDosIndices); });
    RegistraLigacao(QStringLiteral("itens.NormaSelecionada"), [] { return bool(ServicosItens().NormaSelecionada); });
    RegistraLigacao(QStringLiteral("itens.ArquivoDeDados"), [] { return bool(ServicosItens().ArquivoDeDados); });
    RegistraLigacao(QStringLiteral("itens.NomeDoObjetoAvaliado"),
                    [] { return bool(ServicosItens().NomeDoObjetoAvaliado); });
    RegistraLigacao(QStringLiteral("itens.GeneroDoObjetoAvaliado"),
                    [] { return bool(ServicosItens().GeneroDoObjetoAvaliado); });
    RegistraLigacao(QStringLiteral("itens.PesquisaDeModelos"), [] { return bool(ServicosItens().PesquisaDeModelos); });
    RegistraLigacao(QStringLiteral("itens.LayoutDosMelhoresModelos"),
                    [] { return bool(ServicosItens().LayoutDosMelhoresModelos); });
    RegistraLigacao(QStringLiteral("mensagens.ManipuladorDeLinks"), [] { return bool(ManipuladorDeLinks); });
    RegistraLigacao(QStringLiteral("configuracao.JanelaPrincipal"),
                    [] { return FormConfiguraRelatorio()->JanelaPrincipalInstalada(); });
    RegistraLigacao(QStringLiteral("itemDoRelatorio.NomeDoLaudoAtual"),
                    [] { return dialogoDoItem() && FConfiguraItemRelatorio()->TemNomeDoLaudoAtual(); });
    RegistraLigacao(QStringLiteral("itemDoRelatorio.ImprimeAmostra"),
                    [] { return dialogoDoItem() && FConfiguraItemRelatorio()->TemImprimeAmostra(); });
    RegistraLigacao(QStringLiteral("arquivos.GravaArquivo"), [] { return bool(FArquivos()->GravaArquivo); });
    RegistraLigacao(QStringLiteral("arquivos.DefineArquivoAtual"),
                    [] { return bool(FArquivos()->DefineArquivoAtual); });
    RegistraLigacao(QStringLiteral("arquivos.GravacaoCancelada"), [] { return bool(FArquivos()->GravacaoCancelada); });
    RegistraLigacao(QStringLiteral("arquivos.ExportaAmostra"), [] { return bool(FArquivos()->ExportaAmostra); });
    RegistraLigacao(QStringLiteral("aplicacao.TratadorDeExcecao"), [] { return TratadorDeExcecaoDefinido(); });
    RegistraLigacao(QStringLiteral("modalidade.AoMudarModalidade"), [] {
        return janelaLigada && bool(janelaLigada->Contexto().Modalidade.ModalidadeEstatistica.AoMudarModalidade);
    });
    RegistraLigacao(QStringLiteral("criterios.ExecutaSaneamentoAutomatico"),
                    [] { return bool(ExecutaSaneamentoAutomatico); });
}

} // namespace

void CriaFormulariosDaPartida(const std::function<void()>& Passo) {
    FormConfiguraRelatorio(Passo);
    DlgLocalizaTexto();
    FImagens();
}

TInicioDoOrvan::TInicioDoOrvan() {
    anteriores_ = InstalaServicos(&servicos_);
    registraLigacoes();
    MarcaProgramaEmExecucao(true);
}

TInicioDoOrvan::~TInicioDoOrvan() {
    MarcaProgramaEmExecucao(false);
    InstalaServicos(anteriores_);
}

void TInicioDoOrvan::LigaJanela(TFOrvan& Janela) {
    janelaLigada = &Janela;
    // The regression layer reaches the report items through these: the statistic the user chose in the
    // best-models window, and the items' preparation after a search or a model choice.
    relatorio::tServicosDeRelatorio s = relatorio::DefineServicosDeRelatorio({});
    s.DefineEstimativaNosItens = [](uint8_t Estatistica) { ::DefineEstimativaNosItens(ServicosItens(), Estatistica); };
    s.PreparaItensDoRelatorio = [](uint8_t Modalidade) { ::PreparaItensDoRelatorio(Modalidade); };
    relatorio::DefineServicosDeRelatorio(std::move(s));
}
