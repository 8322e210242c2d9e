// The file commands of the main window: a new sheet, opening any supported file, import, save and save-as with
// the backups, export, closing the sheet, the question about unsaved data, the recent files and the passwords.
#include "base/core/QvBase.h"
#include "base/core/Troca.h"
#include "base/core/TrocaNoObjeto.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/ui/QVShowMelhoresModelos.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/EditorDaCamada.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/core/EditorDocumentoRico.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/Qv_ImportaArquivoTXT_CSV.h"
#include "statistics_app/core/ArquivoDoProjeto.h"
#include "statistics_app/core/ExportacaoDaAmostra.h"
#include "statistics_app/core/GravacaoDaPlanilha.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/GravacaoComBackup.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/ServicosDaJanela.h"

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

namespace {

// Runs the body and then, whatever happened in it (an exception included), the closing steps.
template <class Corpo, class Fim> void comFechamento(Corpo&& corpo, Fim&& fim) {
    try {
        corpo();
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Wiring

// What the file workflow asks of this window.
class TFOrvan::TJanelaDoArquivo final : public IJanelaDoArquivo {
public:
    explicit TJanelaDoArquivo(TFOrvan& Janela) : j(Janela) {}
    TContextoDoOrvan& Contexto() override { return j.Contexto(); }
    QWidget* PaiDosAvisos() override { return &j; }
    int AbreProjeto(const QString& Nome) override { return j.AbreArquivo(Nome); }
    TListaDeLaudos LaudosDasAbas() const override { return j.LaudosDasAbas(); }
    int AbaAtual() const override { return j.abas_.AbaAtual(); }
    int PaginasDoLaudo(int Aba) const override { return j.PaginasDoLaudo(Aba); }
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
    void DevolveFoco() override {
        if (j.NBAreaDeTrabalho->currentIndex() == 0 && j.PlanilhaVisivel()) j.GridAmostra->setFocus();
    }
    void MostraRecentes(const QStringList& Nomes) override { j.AtualizaMenuRecentes(Nomes); }
    TCustomIniFile* Configuracao() const override { return IniPrincipal; }

private:
    TFOrvan& j;
};

void TFOrvan::ligaComandosDeArquivo() {
    janelaDoArquivo_ = std::make_unique<TJanelaDoArquivo>(*this);
    arquivo_ = std::make_unique<TArquivoDoOrvan>(*janelaDoArquivo_);
}

// ---------------------------------------------------------------------------------------------------------------
// The reports that travel with a sheet

TListaDeLaudos TFOrvan::LaudosDasAbas() const { return abas_.LaudosDaGravacao(); }

void TFOrvan::incluiLaudos(const TListaDeLaudos& Laudos) {
    for (const TEntradaDeLaudo& e : Laudos) {
        // A report the services made without a window of ours cannot be held by a tab; it stays theirs.
        auto* o = dynamic_cast<QObject*>(e.laudo);
        if (!o) continue;
        abas_.Inclui(o, e.nome);
    }
}

void TFOrvan::liberaLaudo(int Aba) {
    // Out of the tabs before the tab set hears of it: the tab set's change of tab reads them.
    QObject* o = abas_.Retira(Aba);
    TabSetOrvan->removeTab(Aba);
    delete o;
}

int TFOrvan::PaginasDoLaudo(int Indice) const {
    auto* laudo = qobject_cast<TFormLaudo*>(abas_.Laudo(Indice));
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
// New sheet

void TFOrvan::NovaPlanilha() {
    TGridOrvanDados& dados = GridAmostra->Dados();
    dados.DesligaDesfazer();
    comFechamento(
        [&] {
            arquivo_->ProjetoNovo();
            while (abas_.NumeroDeAbas() > 1) liberaLaudo(abas_.NumeroDeAbas() - 1);
            abas_.DefineAtual(nullptr);
            Contexto().Avaliando = tAvaliando();
            GridAmostra->setUpdatesEnabled(false);
            dados.Reinicia();
            Estado().NotasDoArquivo.clear();
            arquivo_->EditorDoResumoTecnico()->Limpa();
        },
        [&] {
            if (QLabel* l = imagem(tImagemOrvan::ImageRefCirc)) l->hide();
            GridAmostra->setUpdatesEnabled(true);
            dados.DefineCelulaAtual(1, 1);
            if (Estado().Pesquisa()) Estado().Pesquisa()->Limpa();
            NBAreaDeTrabalho->setCurrentIndex(0);
            TabSetOrvan->setCurrentIndex(0);
            // A new project starts from the user's templates of header, footer and summary.
            TFormConfiguraRelatorio* f = FormularioDoRelatorio();
            f->Dados().CarregaModelosDeTexto(f->Cfg());
            // The windows that live as long as the program keep nothing of the project before: the texts the
            // form kept for a cancel, the item and the preview of the item dialog, the search and the models of the
            // best-models window (whose search and system are made anew below).
            f->Dados().DescartaTextosGuardados();
            EsqueceProjetoNoDialogoDoItem();
            if (melhoresModelos_) melhoresModelos_->EsqueceAPesquisa();
            AtualizaNomeNaJanela();
            DefineEstadoDeAlteracao(0);
            if (Estado().Pesquisa()) Estado().Pesquisa()->NumeroDeModelos = 0;
            recriaSistemaEPesquisa();
        });
}

void TFOrvan::ActionArquivosNovoExecute() {
    if (!arquivo_->PodeSeguirSemPerder(QStringLiteral("iniciar um novo projeto"), false)) return;
    NovaPlanilha();
    MostraPlanilha(true);
    GridAmostra->Dados().LimpaDesfazerRefazer();
    GridAmostra->Dados().ReativaDesfazer();
    GridAmostra->viewport()->update();
}

// ---------------------------------------------------------------------------------------------------------------
// Opening

int TFOrvan::AbreArquivo(const QString& Nome) {
    TGridOrvanDados& dados = GridAmostra->Dados();
    Abrindo = true;
    TabSetOrvan->update();
    int resultado = rjCancelado;
    AvisoDeModoPendente = false;
    const bool desfazerSuspenso = dados.DesfazerSuspenso();
    dados.DesligaDesfazer();
    comFechamento(
        [&] {
            const int tipo = IdentificaFormatoDoArquivo(Nome);
            if (tipo == fmtInexistente) {
                resultado = arquivo_->ArquivoNaoEncontrado(Nome);
                return;
            }
            if (tipo == fmtIlegivel) {
                resultado = arquivo_->ArquivoInacessivel(Nome);
                return;
            }
            bool alterada = false;
            // Whether a sheet came in: a refused or failed read leaves the fresh sheet of the open command.
            bool lida = false;
            const bool texto = tipo == fmtTexto || tipo == fmtCSV;
            // The import wizard asks before anything changes: cancelled, or gone back for another file, it leaves
            // the sheet that was open as it was, with its undo history.
            tOpcoesImportacao opcoes;
            if (texto) {
                resultado = EscolheImportacao(Nome, tipo == fmtCSV, opcoes, this);
                if (resultado != riConcluida) {
                    dados.DefineDesfazerSuspenso(desfazerSuspenso);
                    return;
                }
            }
            Lendo = true;
            // The tabs show "Lendo dados" meanwhile: the tab set measures them again (it keeps their sizes).
            TabSetOrvan->setElideMode(TabSetOrvan->elideMode());
            comFechamento(
                [&] {
                    if (texto) {
                        NovaPlanilha();
                        Estado().NomeDoArquivoAtual = NomeDePlanilhaNova();
                        resultado = ExecutaImportacao(Nome, opcoes, dados);
                        lida = true;
                        // What was imported is shown, to be saved under a name of the user's.
                        if (resultado == rjSim || resultado == rjNao) MostraPlanilha(true);
                        AtualizaNomeNaJanela();
                        alterada = true;
                    } else {
                        resultado = leArquivoNativo(Nome, alterada);
                        lida = resultado == rjFeito;
                    }
                    if (resultado != rjRepetir && tipo >= fmtOrvanAtual && tipo <= fmtOrvan3)
                        resultado = aposLeitura(Nome, resultado, alterada);
                },
                [&] {
                    if (PlanilhaVisivel()) {
                        AjustaCoresDasMargens();
                        // Variables with names the sheet cannot use are renamed, and gaps between them closed. A sheet
                        // that did not come in is the new empty one and stays as it was made: packing it would count
                        // its first column as used and show "1 variável" on a sheet without any.
                        if (lida) {
                            VerificaNomesDasVariaveis();
                            CompactaColunas();
                        }
                        AtualizaNomeNaJanela();
                        if (NBAreaDeTrabalho->currentIndex() == 0) GridAmostra->setFocus();
                        dados.LimpaDesfazerRefazer();
                        dados.ReativaDesfazer();
                        if (Estado().Pesquisa())
                            Estado().Pesquisa()->GravaMascarasNasVariaveis(Estado().Pesquisa()->Grade);
                        AvisaReferenciaCircular();
                    }
                    Lendo = false;
                    TabSetOrvan->setElideMode(TabSetOrvan->elideMode());
                });
            if (texto) DefineEstadoDeAlteracao(uint8_t(Alteracoes.Estado() | alDadosDaPlanilha));
        },
        [&] {
            Abrindo = false;
            AvisoDeModoPendente = false;
            TabSetOrvan->update();
        });
    return resultado;
}

int TFOrvan::leArquivoNativo(const QString& Nome, bool& Alterada) {
    TGridOrvanDados& dados = GridAmostra->Dados();
    if (ControleTabelas) ControleTabelas->TabelasRenomeadas = 0;
    QByteArray bloco(TamanhoDoBlocoDaPesquisa, '\0');
    TListaDeLaudos laudos;
    int laudoAtivo = 0;
    bool lido = false;
    bool incompleto = false;
    try {
        lido = LeArquivoDeDados(&dados, reinterpret_cast<uint8_t*>(bloco.data()), Nome, laudoAtivo, &laudos,
                                arquivo_->EditorDoResumoTecnico(), arquivo_->EditorDoRodape(),
                                arquivo_->EditorDoCabecalho(), Estado().NotasDoArquivo, Contexto().Avaliando,
                                &Contexto().Modalidade.ModalidadeEstatistica, &incompleto);
        incluiLaudos(laudos);
    } catch (...) {
        incluiLaudos(laudos);
        MostraPlanilha(false);
        Servicos().MostraErro(
            QStringLiteral("Houve um erro durante a leitura do arquivo de dados. Não foi possível ler seu conteúdo."));
        return rjCancelado;
    }
    if (!lido) {
        // Whatever the reader took in before it stopped goes: the window keeps the new empty sheet.
        NovaPlanilha();
        return rjCancelado;
    }
    if (Estado().Pesquisa()) Estado().Pesquisa()->LeBloco(bloco);
    abas_.DefineAbaAtivaDoArquivo(laudoAtivo);
    arquivo_->ProjetoLido(Nome, incompleto);
    FArquivos()->GuardaPastaLer(QFileInfo(Nome).absolutePath());
    Alterada = ControleTabelas && ControleTabelas->TabelasRenomeadas != 0;
    return rjFeito;
}

int TFOrvan::aposLeitura(const QString& Nome, int Resultado, bool Alterada) {
    if (Resultado == rjFeito && Estado().Pesquisa()) {
        // A file saved before its search was stored inside it keeps the search beside it; once the file holds
        // the models, that side file is stale.
        if (Estado().Pesquisa()->NumeroDeModelos == 0)
            Estado().Pesquisa()->LeArquivoDePesquisa(Nome);
        else
            QFile::remove(ComOutraExtensao(Nome, QStringLiteral(".psq")));
    }
    const int tipo = IdentificaFormatoDoArquivo(Nome);
    if (tipo >= fmtOrvanAtual && tipo <= fmtOrvan3) {
        const QString copia = GridAmostra->Dados().NomeDoArquivo;
        arquivo_->IncluiNosRecentes(copia.isEmpty() ? Nome : copia);
    }
    // The mode the file carries (the reader made it the program's): an undefined one is asked for.
    if (Resultado == rjFeito &&
        ConfirmaModalidade(Contexto().Modalidade.ModalidadeEstatistica.Modalidade) == rjCancelado)
        Resultado = rjCancelado;
    if (Resultado == rjFeito) {
        abas_.AtivaAba(abas_.AbaAtivaDoArquivo());
        for (int i = 1; i < abas_.NumeroDeAbas(); ++i)
            if (auto* laudo = qobject_cast<TFormLaudo*>(abas_.Laudo(i))) laudo->VaiParaOInicio();
        // Before the lock that every report read takes: the lock kept in the file decides.
        AtualizaArquivoNosLaudos();
        abas_.BloqueiaTodos();
        AtualizaBloqueioDoLaudo();
        DefineEstadoDeAlteracao(0);
        if (Alterada) DefineEstadoDeAlteracao(alDadosDaPlanilha);
        if (Acao(tComandoOrvan::ActAutoColWidth)->isChecked()) AjustaLarguraDasColunas();
    }
    if (Resultado != rjCancelado) MostraPlanilha(true);
    return Resultado;
}

void TFOrvan::ActionLerArquivoExecute() {
    if (!arquivo_->PodeSeguirSemPerder(QStringLiteral("ler o arquivo"), true)) return;
    QString nome;
    SelecionaPlanilhaParaLer(nome);
    if (nome.isEmpty()) return;
    NovaPlanilha();
    arquivo_->Disco().Abre(nome);
}

void TFOrvan::ActAbrirRecenteExecute() { MostraDialogoInicial(); }

void TFOrvan::ItemArquivosAnterioresClick(QAction* Item) {
    if (!arquivo_->PodeSeguirSemPerder(QStringLiteral("ler o arquivo"), false)) return;
    const QString nome = Item->statusTip().mid(14);
    if (AbreArquivoComRepeticao(nome) == rjOutroArquivo) {
        MostraPlanilha(false);
        int r = rjCancelado;
        do {
            r = OfereceDialogoInicial(r);
        } while (r == rjOutroArquivo);
    } else {
        MostraPlanilha(true);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Saving

void TFOrvan::ActionGravarExecute() { arquivo_->Grava(); }

void TFOrvan::ActionGravarComoExecute() { arquivo_->GravaComo(); }

// ---------------------------------------------------------------------------------------------------------------
// Closing, import, export, passwords

bool TFOrvan::FechaPlanilha() {
    if (!arquivo_->PodeSeguirSemPerder(QStringLiteral("fechar a planilha"), false)) return false;
    NovaPlanilha();
    MostraPlanilha(false);
    return true;
}

void TFOrvan::ActFecharPlanilhaExecute() {
    FechaPlanilha();
    int r = rjCancelado;
    do {
        r = OfereceDialogoInicial(r);
    } while (r == rjOutroArquivo);
}

void TFOrvan::ActionImportarExecute() {
    if (!arquivo_->PodeSeguirSemPerder(QStringLiteral("importar os dados"), false)) return;
    int r = rjRepetir;
    while (r == rjRepetir) {
        QString nome;
        SelecionaArquivoParaImportar(nome);
        if (nome.isEmpty()) break;
        r = arquivo_->Disco().Abre(nome);
        if ((r == rjCancelado || r == rjSim || r == rjNao) && IniPrincipal) {
            IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"),
                                      QFileInfo(nome).absolutePath());
            IniPrincipal->UpdateFile();
        }
        // Only what was imported becomes a changed sheet named after its file; a cancelled import left the sheet
        // that was open untouched.
        if (r == rjSim || r == rjNao) {
            DefineEstadoDeAlteracao(alDadosDaPlanilha);
            Estado().NomeDoArquivoAtual =
                QFileInfo(nome).completeBaseName() + EspacoDeNomeNaoGravado + QStringLiteral(".Qv3");
        }
    }
    AtualizaNomeNaJanela();
}

void TFOrvan::ActExportarAmostraExecute() { arquivo_->ExportaAmostra(); }

void TFOrvan::ActionSenhaArquivoExecute() { arquivo_->PedeSenha(true); }

void TFOrvan::ActionSenhaAlteracaoPlanilhaExecute() { arquivo_->PedeSenha(false); }
