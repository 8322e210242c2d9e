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

QString comExtensao(const QString& nome, const QString& extensao) {
    const QFileInfo f(nome);
    const QString pasta = nome.left(nome.size() - f.fileName().size());
    return pasta + f.completeBaseName() + extensao;
}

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

// The project file as the window itself reads and writes it.
class TFOrvan::TArquivoDaJanela final : public IArquivoDoProjeto {
public:
    explicit TArquivoDaJanela(TFOrvan& Janela) : j(Janela) {}
    int Abre(const QString& Nome) override { return j.AbreArquivo(Nome); }
    void Grava() override { j.ActionGravarExecute(); }
    bool Escreve(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo, QString& Motivo) override {
        return j.EscrevePlanilha(Nome, Laudos, LaudoAtivo, Motivo);
    }
    int Paginas(int Aba) override { return j.PaginasDoLaudo(Aba); }

private:
    TFOrvan& j;
};

IArquivoDoProjeto& TFOrvan::arquivoDoProjeto() {
    return contexto_.ArquivoDoProjeto ? *contexto_.ArquivoDoProjeto : *arquivoProprio_;
}

void TFOrvan::ligaComandosDeArquivo() {
    arquivoProprio_ = std::make_unique<TArquivoDaJanela>(*this);
    // The holder of the file dialogs is the process's and may be freed before this window (the program's end,
    // a test starting over): the hooks go back to what they were while it lives, and go with it otherwise.
    TFArquivos* arquivos = FArquivos();
    ligacoes_.Guarda(
        TrocaNoObjeto(*arquivos, arquivos->GravaArquivo, [this](const QString& Nome) { return GravaArquivo(Nome); }));
    ligacoes_.Guarda(TrocaNoObjeto(*arquivos, arquivos->DefineArquivoAtual,
                                   [this](const QString& Nome) { DefineArquivoAtual(Nome); }));
    ligacoes_.Guarda(
        TrocaNoObjeto(*arquivos, arquivos->GravacaoCancelada, [this] { return projeto_.GravacaoCancelada(); }));
    ligacoes_.Guarda(TrocaNoObjeto(*arquivos, arquivos->ExportaAmostra,
                                   [this](const QString& Nome) { return ExportaAmostraComAviso(Nome); }));
    Estado().NomeDoArquivoAtual = NomeDePlanilhaNova();
    Estado().NotasDoArquivo.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// The documents that travel with a sheet and its reports

// The file's summary, header and footer are the report configuration's own: what its editors show is what the
// file keeps, and a file read puts them there. The configuration may be made anew (a restart of the report
// forms): the editors follow the configuration of the moment.
TEditorDoArquivo* TFOrvan::EditorDoResumoTecnico() {
    DocumentoRico* d = &Estado().ConfiguracaoRelatorio.ResumoTecnico;
    if (!resumoTecnico_ || static_cast<TEditorDocumentoRico*>(resumoTecnico_.get())->Documento() != d)
        resumoTecnico_ = std::make_unique<TEditorDocumentoRico>(d);
    return resumoTecnico_.get();
}

namespace {
TEditorDoArquivo* editorDaCamada(std::unique_ptr<TEditorDoArquivo>& Editor, DocumentoRico* d, Camada Layer) {
    if (!Editor || static_cast<TEditorDaCamada*>(Editor.get())->Documento() != d)
        Editor = std::make_unique<TEditorDaCamada>(d, Layer);
    return Editor.get();
}
} // namespace

TEditorDoArquivo* TFOrvan::EditorDoRodape() {
    return editorDaCamada(rodape_, &Estado().ConfiguracaoRelatorio.CabecalhoERodape, Camada::Rodape);
}

TEditorDoArquivo* TFOrvan::EditorDoCabecalho() {
    return editorDaCamada(cabecalho_, &Estado().ConfiguracaoRelatorio.CabecalhoERodape, Camada::Cabecalho);
}

TListaDeLaudos TFOrvan::LaudosDasAbas() const { return abas_.LaudosDaGravacao(); }

void TFOrvan::incluiLaudos(const TListaDeLaudos& Laudos) {
    for (const TEntradaDeLaudo& e : Laudos) {
        // A report the services made without a window of ours cannot be held by a tab; it stays theirs.
        auto* o = dynamic_cast<QObject*>(e.laudo);
        if (!o) continue;
        IncluiAbaDeLaudo(o, e.nome);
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

void TFOrvan::DefineArquivoAtual(const QString& Nome) {
    Estado().NomeDoArquivoAtual = Nome;
    GridAmostra->Dados().NomeDoArquivo = Nome.left(255);
    IncluiNosRecentes(Nome);
}

void TFOrvan::IncluiNosRecentes(const QString& Nome) {
    if (Nome.isEmpty()) return;
    RetiraDosRecentes(Nome);
    ListaRecentes.prepend(Nome);
    AtualizaMenuRecentes();
    GravaListaRecentes();
}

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
// The question about unsaved data, answered the same way by every caller

bool TFOrvan::PodeSeguirSemPerder(const QString& Proposito, bool SemPopups) {
    const int r = PerguntaSeGravaAntes(Proposito);
    if (r == rjCancelado) return false;
    if (r == rjGravarAntes) {
        {
            const auto semAvisos = Troca(popupsAtivos_, popupsAtivos_ && !SemPopups);
            ActionGravarExecute();
        }
        // Only a save that left nothing unsaved lets the command go on.
        return Alteracoes.Estado() == 0;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// New sheet

void TFOrvan::NovaPlanilha() {
    TGridOrvanDados& dados = GridAmostra->Dados();
    dados.DesligaDesfazer();
    comFechamento(
        [&] {
            Estado().NomeDoArquivoAtual = NomeDePlanilhaNova();
            projeto_.DefineArquivoIncompleto(QString());
            while (abas_.NumeroDeAbas() > 1) liberaLaudo(abas_.NumeroDeAbas() - 1);
            abas_.DefineAtual(nullptr);
            Contexto().Avaliando = tAvaliando();
            GridAmostra->setUpdatesEnabled(false);
            dados.Reinicia();
            Estado().NotasDoArquivo.clear();
            EditorDoResumoTecnico()->Limpa();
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
    if (!PodeSeguirSemPerder(QStringLiteral("iniciar um novo projeto"), false)) return;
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
                resultado = ArquivoNaoEncontrado(Nome);
                return;
            }
            if (tipo == fmtIlegivel) {
                resultado = MensagemFormatadaComCampos(
                    QStringLiteral(" Arquivo não pode ser aberto "),
                    QStringLiteral("{\\rtf1\\ansi O arquivo {\\b [xx_CAMPO_xx]} está inacessível.\\par\\par "
                                   "Verifique se a pasta está protegida contra acesso ou se o arquivo tem 0 "
                                   "bytes.\\par\\par O que deseja fazer?\\par}"),
                    750, tiAlerta,
                    {QStringLiteral("Tentar ler novamente"), QStringLiteral("Selecionar outro arquivo"),
                     QStringLiteral("Cancelar")},
                    0, {rjRepetir, rjOutroArquivo, rjCancelado}, nullptr, {}, false, {Nome});
                if (resultado != rjRepetir && resultado != rjOutroArquivo) resultado = rjCancelado;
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
                                EditorDoResumoTecnico(), EditorDoRodape(), EditorDoCabecalho(), Estado().NotasDoArquivo,
                                Contexto().Avaliando, &Contexto().Modalidade.ModalidadeEstatistica, &incompleto);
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
    Estado().NomeDoArquivoAtual = Nome;
    projeto_.DefineArquivoIncompleto(incompleto ? Nome : QString());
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
            QFile::remove(comExtensao(Nome, QStringLiteral(".psq")));
    }
    const int tipo = IdentificaFormatoDoArquivo(Nome);
    if (tipo >= fmtOrvanAtual && tipo <= fmtOrvan3) {
        const QString copia = GridAmostra->Dados().NomeDoArquivo;
        IncluiNosRecentes(copia.isEmpty() ? Nome : copia);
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
        BloqueiaLaudos();
        DefineEstadoDeAlteracao(0);
        if (Alterada) DefineEstadoDeAlteracao(alDadosDaPlanilha);
        if (Acao(tComandoOrvan::ActAutoColWidth)->isChecked()) AjustaLarguraDasColunas();
    }
    if (Resultado != rjCancelado) MostraPlanilha(true);
    return Resultado;
}

void TFOrvan::ActionLerArquivoExecute() {
    if (!PodeSeguirSemPerder(QStringLiteral("ler o arquivo"), true)) return;
    QString nome;
    SelecionaPlanilhaParaLer(nome);
    if (nome.isEmpty()) return;
    NovaPlanilha();
    arquivoDoProjeto().Abre(nome);
}

void TFOrvan::ActAbrirRecenteExecute() { MostraDialogoInicial(); }

void TFOrvan::ItemArquivosAnterioresClick(QAction* Item) {
    if (!PodeSeguirSemPerder(QStringLiteral("ler o arquivo"), false)) return;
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

bool TFOrvan::EscrevePlanilha(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo, QString& Motivo) {
    return GravaPlanilhaNativa(
        Nome, GridAmostra->Dados(), LaudoAtivo, Laudos, Estado().NotasDoArquivo, EditorDoResumoTecnico(),
        EditorDoRodape(), EditorDoCabecalho(), Estado().Pesquisa() ? Estado().Pesquisa()->GravaBloco() : QByteArray(),
        Contexto().Avaliando, &Contexto().Modalidade.ModalidadeEstatistica, &Contexto().EstadoDaJanela, Motivo);
}

bool TFOrvan::GravaArquivo(const QString& Nome) {
    tPedidoDeGravacao p;
    p.Nome = Nome;
    p.Laudos = LaudosDasAbas();
    p.LaudoAtivo = abas_.AbaAtual();
    NomeArquivoTemporario(QStringLiteral("QVP"), p.Temporario);
    // Only the name is wanted; the empty file made to reserve it goes.
    if (QFileInfo(p.Temporario).isAbsolute()) QFile::remove(p.Temporario);
    p.FazerBackup = Acao(tComandoOrvan::ActFazerBackup)->isChecked();
    p.CopiaDeRecuperacao = Contexto().EstadoDaJanela.GravandoCopiaDeRecuperacao != 0;
    p.PerguntaLaudos = [](const QString& Texto, int N, int K) {
        const int r = MensagemFormatada(QStringLiteral("Laudos anexados a esta planilha."), Texto,
                                        K > 0 && N > 3 ? 700 : 600, tiAlertaPergunta,
                                        {QStringLiteral("Sim, pode gravar com os laudos"),
                                         QStringLiteral("Não, grave apenas a planilha"), QStringLiteral("Cancelar")},
                                        0, {rjSim, rjNao, rjCancelado}, nullptr, {}, false);
        return r == rjSim   ? tLaudosNaGravacao::Todos
               : r == rjNao ? tLaudosNaGravacao::SoAPlanilha
                            : tLaudosNaGravacao::Cancelar;
    };
    p.TentarNovamente = [](const QString& Texto) { return Servicos().PerguntaSimNaoCancela(Texto) == mrYes; };
    if (projeto_.Grava(arquivoDoProjeto(), p) != tResultadoDaGravacao::Gravado) return false;
    if (projeto_.ArquivoIncompleto(Nome)) projeto_.DefineArquivoIncompleto(QString());
    if (p.CopiaDeRecuperacao) return true;
    DefineEstadoDeAlteracao(0);
    if (popupsAtivos_)
        MostraMensagemPopupNoFormulario(this, QStringLiteral("Salvar arquivo Orvan Vivo"),
                                        QStringLiteral("Arquivo ") + Nome + QStringLiteral("\r\ngravado com sucesso"),
                                        2, 13, 3000);
    return true;
}

namespace {
void marcaModalidadeNaPesquisa(TPesquisa* Pesquisa, const tObjModalidadeEstatistica& Modalidade) {
    // The mark travels with the search block, so that a side file read later sets the mode it was made in.
    if (Pesquisa) Pesquisa->PorRegressao = Modalidade.Modalidade == ModalidadeDescritiva ? 0 : 1;
}
} // namespace

void TFOrvan::ActionGravarExecute() {
    if (Estado().NomeDoArquivoAtual.contains(EspacoDeNomeNaoGravado)) {
        ActionGravarComoExecute();
        return;
    }
    if (projeto_.ArquivoIncompleto(Estado().NomeDoArquivoAtual)) {
        const int r = MensagemFormatadaComCampos(
            QStringLiteral(" Arquivo incompleto "),
            QStringLiteral("{\\rtf1\\ansi O arquivo {\\b [xx_CAMPO_xx]} foi lido incompleto: os laudos e a "
                           "pesquisa que ele guardava n\\u227?o puderam ser lidos.\\par\\par Gravar a planilha "
                           "sobre ele apaga de vez o que o arquivo ainda cont\\u233?m.\\par\\par O que deseja "
                           "fazer?\\par}"),
            650, tiAlertaPergunta,
            {QStringLiteral("Gravar com outro nome"), QStringLiteral("Gravar sobre o arquivo incompleto"),
             QStringLiteral("Cancelar")},
            0, {rjOutroArquivo, rjSim, rjCancelado}, nullptr, {}, false, {Estado().NomeDoArquivoAtual});
        if (r == rjOutroArquivo) {
            ActionGravarComoExecute();
            return;
        }
        if (r != rjSim) return;
    }
    marcaModalidadeNaPesquisa(Estado().Pesquisa(), Contexto().Modalidade.ModalidadeEstatistica);
    CompactaColunas();
    if (GravaArquivo(Estado().NomeDoArquivoAtual)) {
        AtualizaArquivoNosLaudos();
        AtualizaNomeNaJanela();
        FArquivos()->GuardaPastaGravar(QFileInfo(Estado().NomeDoArquivoAtual).absolutePath());
        DefineEstadoDeAlteracao(0);
    } else if (!projeto_.GravacaoCancelada()) {
        Servicos().MostraErro(
            QStringLiteral("Ocorreu um erro durante a gravação do arquivo. Os dados não foram salvos,\r\nPor favor, "
                           "tente novamente. Se este problema persistir, experimente gravar em outro local (use a "
                           "opção \"Gravar como...\""));
    }
    if (NBAreaDeTrabalho->currentIndex() == 0 && PlanilhaVisivel()) GridAmostra->setFocus();
}

void TFOrvan::ActionGravarComoExecute() {
    const QString antigo = Estado().NomeDoArquivoAtual;
    Estado().NomeDoArquivoAtual = NomeSugeridoParaGravar(Estado().NomeDoArquivoAtual);
    marcaModalidadeNaPesquisa(Estado().Pesquisa(), Contexto().Modalidade.ModalidadeEstatistica);
    if (GravaPlanilhaComo(Estado().NomeDoArquivoAtual, Estado().NotasDoArquivo)) {
        const QString pasta = QFileInfo(Estado().NomeDoArquivoAtual).absolutePath();
        FArquivos()->GuardaPastaLer(pasta);
        FArquivos()->GuardaPastaGravar(pasta);
        DefineArquivoAtual(Estado().NomeDoArquivoAtual);
        AtualizaArquivoNosLaudos();
        AtualizaNomeNaJanela();
    } else {
        Estado().NomeDoArquivoAtual = antigo;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Closing, import, export, passwords

bool TFOrvan::FechaPlanilha() {
    if (!PodeSeguirSemPerder(QStringLiteral("fechar a planilha"), false)) return false;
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
    if (!PodeSeguirSemPerder(QStringLiteral("importar os dados"), false)) return;
    int r = rjRepetir;
    while (r == rjRepetir) {
        QString nome;
        SelecionaArquivoParaImportar(nome);
        if (nome.isEmpty()) break;
        r = arquivoDoProjeto().Abre(nome);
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

bool TFOrvan::ExportaAmostra(const QString& Nome) { return ::ExportaAmostra(GridAmostra->Dados(), Nome); }

void TFOrvan::ActExportarAmostraExecute() {
    QString nome;
    SelecionaArquivoParaExportar(comExtensao(Estado().NomeDoArquivoAtual, QStringLiteral(".TXT")),
                                 QStringLiteral("a amostra"), nome);
    if (nome.isEmpty()) return;
    ExportaAmostraComAviso(nome);
}

bool TFOrvan::ExportaAmostraComAviso(const QString& Nome) {
    QChar separador;
    const QString gravado = NomeDaExportacao(Nome, separador);
    if (ExportaAmostra(Nome)) {
        MostraMensagemPopupNoFormulario(
            this, QStringLiteral("Exportação de arquivo"),
            QStringLiteral("Arquivo \"") + gravado + QStringLiteral("\"\r\nrealizada com sucesso"), 2, 13, 3000);
        return true;
    }
    Servicos().MostraErro(QStringLiteral("   Não foi possível gravar o arquivo:\r\n\r\n[") + gravado +
                          QStringLiteral("]\r\n\r\n   Verifique se o arquivo está sendo usado por outro programa "
                                         "ou se o diretório está protegido antes de tentar novamente.  "));
    return false;
}

void TFOrvan::pedeSenhaDaPlanilha(bool Leitura) {
    TGridOrvanDados& dados = GridAmostra->Dados();
    QString& atual = Leitura ? dados.SenhaDeLeitura : dados.SenhaDeAlteracao;
    const QString finalidade = (atual.isEmpty() ? QStringLiteral("Criar") : QStringLiteral("Nova")) +
                               (Leitura ? QStringLiteral(" senha para leitura do arquivo")
                                        : QStringLiteral(" senha para modificações na planilha"));
    QString senha = atual;
    if (Servicos().PedeSenha(finalidade,
                             Leitura ? QStringLiteral("Senha para leitura") : QStringLiteral("Senha para modificações"),
                             senha, true) == mrOk) {
        atual = senha;
        dados.Modificada = 1;
        // A password leaves the data as they are, so the models found on them are kept.
        DefineEstadoDeAlteracao(uint8_t(Alteracoes.Estado() | alDadosDaPlanilha));
    }
    AtualizaNomeNaJanela();
}

void TFOrvan::ActionSenhaArquivoExecute() { pedeSenhaDaPlanilha(true); }

void TFOrvan::ActionSenhaAlteracaoPlanilhaExecute() { pedeSenhaDaPlanilha(false); }
