/*
 * Carries out the file commands of the statistics window: new, open, import, save, export and
 * close. A command that would replace the project first asks PodeSeguirSemPerder, and reading or
 * saving over it comes after that. Opening goes through Disco(), which is either the context's own
 * IArquivoDoProjeto or an adapter that leads back to Abre and EscrevePlanilha, while the file
 * dialogs reach GravaArquivo through hooks set in the constructor. The commands share the current
 * file name, the window's change bits and the mark of an incompletely read file. A name containing
 * EspacoDeNomeNaoGravado stands for a sheet not saved yet and sends Grava to GravaComo.
 */
#include "statistics_app/ui/ArquivoDoOrvan.h"

#include "base/core/QvBase.h"
#include "base/core/TrocaNoObjeto.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/Rtf.h"
#include "regression/core/Qv_Pesquisa.h"
#include "report/core/EditorDaCamada.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "spreadsheet/core/BlocoDaPesquisaNoArquivo.h"
#include "spreadsheet/core/EditorDocumentoRico.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/Qv_ImportaArquivoTXT_CSV.h"
#include "statistics_app/core/ContextoDoOrvan.h"
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/ExportacaoDaAmostra.h"
#include "statistics_app/core/GravacaoDaPlanilha.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/ui/JanelasDoOrvan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Runs the body and then, whatever happened in it (an exception included), the closing steps.
template <class Corpo, class Fim> void comFechamento(Corpo&& corpo, Fim&& fim) {
    // A return inside the body leaves only the body, so the closing steps still run after it; Abre
    // relies on this for its early exits. An exception goes on to the caller once the closing
    // steps are done.
    try {
        corpo();
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// The file dialogs of the window's context, with the hooks this workflow installs in them.
TFArquivos& arquivosDoContexto(IJanelaDoArquivo& Janela) { return JanelasDoRelatorio(Janela.Contexto()).Arquivos(); }

} // namespace

// The project file as this workflow and its window read and write it.
class TArquivoDoOrvan::TDiscoDaJanela final : public IArquivoDoProjeto {
public:
    // Lets code that knows only IArquivoDoProjeto read and write through this workflow. It keeps
    // no state of its own, and the page count of a report comes from the window.
    explicit TDiscoDaJanela(TArquivoDoOrvan& Arquivo) : a(Arquivo) {}
    int Abre(const QString& Nome) override { return a.Abre(Nome); }
    void Grava() override { a.Grava(); }
    bool Escreve(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo, QString& Motivo) override {
        return a.EscrevePlanilha(Nome, Laudos, LaudoAtivo, Motivo);
    }
    int Paginas(int Aba) override { return a.janela_.PaginasDoLaudo(Aba); }

private:
    TArquivoDoOrvan& a;
};

TArquivoDoOrvan::TArquivoDoOrvan(IJanelaDoArquivo& Janela)
    : janela_(Janela), discoProprio_(std::make_unique<TDiscoDaJanela>(*this)) {
    // The holder of the file dialogs is the context's and may go before this workflow or after it: the hooks go
    // back to what they were while it lives, and go with it otherwise.
    TFArquivos* arquivos = &arquivosDoContexto(Janela);
    // The save dialog calls back into this workflow through these four hooks, so a file chosen
    // there is written by the same GravaArquivo that Grava uses. They capture this, so they must
    // not stay installed after the workflow is gone.
    ganchos_.Guarda(
        TrocaNoObjeto(*arquivos, arquivos->GravaArquivo, [this](const QString& Nome) { return GravaArquivo(Nome); }));
    ganchos_.Guarda(TrocaNoObjeto(*arquivos, arquivos->DefineArquivoAtual,
                                  [this](const QString& Nome) { DefineArquivoAtual(Nome); }));
    ganchos_.Guarda(
        TrocaNoObjeto(*arquivos, arquivos->GravacaoCancelada, [this] { return projeto_.GravacaoCancelada(); }));
    ganchos_.Guarda(TrocaNoObjeto(*arquivos, arquivos->ExportaAmostra,
                                  [this](const QString& Nome) { return ExportaAmostraComAviso(Nome); }));
    // The workflow starts as a new project does, under the name for a new sheet and without notes.
    tEstadoDoOrvan& estado = janela_.Contexto().Estado;
    estado.NomeDoArquivoAtual = NomeDePlanilhaNova();
    estado.NotasDoArquivo.clear();
}

TArquivoDoOrvan::~TArquivoDoOrvan() = default;

// The choice is made anew at each call, so an IArquivoDoProjeto put in the context later serves
// the next command. References to the result should not be kept.
IArquivoDoProjeto& TArquivoDoOrvan::Disco() {
    TContextoDoOrvan& c = janela_.Contexto();
    return c.ArquivoDoProjeto ? *c.ArquivoDoProjeto : *discoProprio_;
}

// ---------------------------------------------------------------------------------------------------------------
// The documents that travel with a sheet and its reports

// The file's summary, header and footer are the report configuration's own: what its editors show is what the
// file keeps, and a file read puts them there. The configuration may be made anew (a restart of the report
// forms): the editors follow the configuration of the moment.
TEditorDoArquivo* TArquivoDoOrvan::EditorDoResumoTecnico() {
    // The address of the document tells whether the cached editor still fits. When the
    // configuration has been made anew the old editor is destroyed, so a pointer returned earlier
    // must not be kept across such a change.
    DocumentoRico* d = &janela_.Contexto().Estado.ConfiguracaoRelatorio.ResumoTecnico;
    if (!resumoTecnico_ || static_cast<TEditorDocumentoRico*>(resumoTecnico_.get())->Documento() != d)
        resumoTecnico_ = std::make_unique<TEditorDocumentoRico>(d);
    return resumoTecnico_.get();
}

namespace {
// Header and footer live in one document, CabecalhoERodape, and differ only by layer. Each has its
// own cached editor, replaced when the document's address changes.
TEditorDoArquivo* editorDaCamada(std::unique_ptr<TEditorDoArquivo>& Editor, DocumentoRico* d, Camada Layer) {
    if (!Editor || static_cast<TEditorDaCamada*>(Editor.get())->Documento() != d)
        Editor = std::make_unique<TEditorDaCamada>(d, Layer);
    return Editor.get();
}
} // namespace

TEditorDoArquivo* TArquivoDoOrvan::EditorDoRodape() {
    return editorDaCamada(rodape_, &janela_.Contexto().Estado.ConfiguracaoRelatorio.CabecalhoERodape, Camada::Rodape);
}

TEditorDoArquivo* TArquivoDoOrvan::EditorDoCabecalho() {
    return editorDaCamada(cabecalho_, &janela_.Contexto().Estado.ConfiguracaoRelatorio.CabecalhoERodape,
                          Camada::Cabecalho);
}

// ---------------------------------------------------------------------------------------------------------------
// Current file and recent files

void TArquivoDoOrvan::ProjetoNovo() {
    // A new project cannot be an incompletely read one, so the mark left by the previous file goes
    // along with its name.
    janela_.Contexto().Estado.NomeDoArquivoAtual = NomeDePlanilhaNova();
    projeto_.DefineArquivoIncompleto(QString());
}

void TArquivoDoOrvan::ProjetoLido(const QString& Nome, bool Incompleto) {
    janela_.Contexto().Estado.NomeDoArquivoAtual = Nome;
    // The mark is the file's name rather than a flag: Grava warns only when the name it is about
    // to write is the one marked, and an empty name marks none.
    projeto_.DefineArquivoIncompleto(Incompleto ? Nome : QString());
}

void TArquivoDoOrvan::DefineArquivoAtual(const QString& Nome) {
    TContextoDoOrvan& c = janela_.Contexto();
    c.Estado.NomeDoArquivoAtual = Nome;
    // The sheet keeps at most 255 characters of the name, while the state and the recent list get
    // all of it; of a path of 300 characters the sheet holds the first 255.
    c.Planilha.NomeDoArquivo = Nome.left(255);
    IncluiNosRecentes(Nome);
}

void TArquivoDoOrvan::mostraRecentes() { janela_.MostraRecentes(recentes_.Nomes()); }

// Replaces the list and shows it without writing it to the configuration, unlike IncluiNosRecentes
// and RetiraDosRecentes, which save each change.
void TArquivoDoOrvan::DefineRecentes(const QStringList& Lista) {
    recentes_.Define(Lista);
    mostraRecentes();
}

void TArquivoDoOrvan::LeRecentes() {
    recentes_.Le(janela_.Configuracao());
    mostraRecentes();
}

void TArquivoDoOrvan::IncluiNosRecentes(const QString& Nome) {
    if (Nome.isEmpty()) return;
    recentes_.Inclui(Nome);
    mostraRecentes();
    recentes_.Grava(janela_.Configuracao());
}

void TArquivoDoOrvan::RetiraDosRecentes(const QString& Nome) {
    recentes_.Retira(Nome);
    recentes_.Grava(janela_.Configuracao());
    mostraRecentes();
}

// ---------------------------------------------------------------------------------------------------------------
// A new project

void TArquivoDoOrvan::Novo() {
    TContextoDoOrvan& c = janela_.Contexto();
    TGridOrvanDados& dados = c.Planilha;
    // Undo is turned off before the sheet is emptied and is still off when this returns. The
    // caller turns it on again: NovoProjeto does so itself, and Abre does it in its closing steps
    // when the sheet is visible.
    dados.DesligaDesfazer();
    comFechamento(
        [&] {
            ProjetoNovo();
            janela_.LargaOProjeto();
            c.Avaliando = tAvaliando();
            dados.Reinicia();
            c.Estado.NotasDoArquivo.clear();
            EditorDoResumoTecnico()->Limpa();
        },
        [&] {
            // These steps run even when the emptying fails, so that the search, the view and the
            // change bits do not go on describing the old project. The exception, if there was
            // one, then continues to the caller.
            dados.DefineCelulaAtual(1, 1);
            if (c.Estado.Pesquisa()) c.Estado.Pesquisa()->Limpa();
            janela_.EsvaziaVista();
            janela_.DefineEstadoDeAlteracao(0);
            janela_.RecriaSistemaEPesquisa();
        });
}

void TArquivoDoOrvan::NovoProjeto() {
    if (!PodeSeguirSemPerder(QStringLiteral("iniciar um novo projeto"), false)) return;
    Novo();
    janela_.MostraPlanilha(true);
    TGridOrvanDados& dados = janela_.Contexto().Planilha;
    // The undo history is emptied before undo comes back, so Ctrl+Z cannot reach steps of the
    // project just left.
    dados.LimpaDesfazerRefazer();
    dados.ReativaDesfazer();
    janela_.RedesenhaPlanilha();
}

// ---------------------------------------------------------------------------------------------------------------
// Opening

int TArquivoDoOrvan::Abre(const QString& Nome) {
    TContextoDoOrvan& c = janela_.Contexto();
    TGridOrvanDados& dados = c.Planilha;
    janela_.MostraAbertura(true);
    int resultado = rjCancelado;
    // Remembered before undo is turned off, since a wizard left without importing has to give the
    // open sheet back in the state it had.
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
                resultado = ArquivoInacessivel(Nome);
                return;
            }
            bool alterada = false;
            // The report tab the file had active, shown once the file is read.
            int abaAtiva = 0;
            // Whether a sheet came in: a refused or failed read leaves the fresh sheet of the open command.
            bool lida = false;
            const bool texto = tipo == fmtTexto || tipo == fmtCSV;
            // The import wizard asks before anything changes: cancelled, or gone back for another file, it leaves
            // the sheet that was open as it was, with its undo history.
            tOpcoesImportacao opcoes;
            if (texto) {
                resultado = EscolheImportacao(Nome, tipo == fmtCSV, opcoes, janela_.PaiDosAvisos());
                if (resultado != riConcluida) {
                    dados.DefineDesfazerSuspenso(desfazerSuspenso);
                    return;
                }
            }
            janela_.MostraLeitura(true);
            comFechamento(
                [&] {
                    if (texto) {
                        // The old project is emptied only now, after the wizard has been
                        // completed. For a native file AbreComRepeticao and LeArquivo have already
                        // called Novo.
                        Novo();
                        c.Estado.NomeDoArquivoAtual = NomeDePlanilhaNova();
                        resultado = ExecutaImportacao(Nome, opcoes, dados);
                        lida = true;
                        // What was imported is shown, to be saved under a name of the user's.
                        if (resultado == rjSim || resultado == rjNao) janela_.MostraPlanilha(true);
                        janela_.AtualizaNome();
                        alterada = true;
                    } else {
                        resultado = leArquivoNativo(Nome, alterada, abaAtiva);
                        lida = resultado == rjFeito;
                    }
                    // An imported text takes neither branch. The fmtOrvan2 form has its own path
                    // because it must not become the current file that Grava would write over.
                    if (resultado != rjRepetir && tipo >= fmtOrvanAtual && tipo <= fmtOrvan3)
                        resultado = aposLeitura(Nome, resultado, alterada, abaAtiva);
                    else if (tipo == fmtOrvan2 && resultado == rjFeito)
                        mostraPlanilhaAntiga(Nome, alterada);
                },
                [&] {
                    // Undo returns with an empty history, so the steps of filling the sheet cannot
                    // be taken back one by one. None of this is done while the sheet is hidden, as
                    // after a read that threw.
                    if (janela_.PlanilhaVisivel()) {
                        janela_.AjustaPlanilhaAberta(lida);
                        dados.LimpaDesfazerRefazer();
                        dados.ReativaDesfazer();
                        if (c.Estado.Pesquisa())
                            c.Estado.Pesquisa()->GravaMascarasNasVariaveis(c.Estado.Pesquisa()->Grade);
                        janela_.AvisaReferenciaCircular();
                    }
                    janela_.MostraLeitura(false);
                });
            // The data bit is added to the bits already set, which leaves the imported sheet
            // marked as unsaved.
            if (texto) janela_.DefineEstadoDeAlteracao(uint8_t(janela_.EstadoDeAlteracao() | alDadosDaPlanilha));
        },
        [&] { janela_.MostraAbertura(false); });
    return resultado;
}

int TArquivoDoOrvan::leArquivoNativo(const QString& Nome, bool& Alterada, int& AbaAtiva) {
    TContextoDoOrvan& c = janela_.Contexto();
    TControleTabelas* tabelas = janela_.TabelasDeVariaveis();
    // The counter is zeroed before the read and looked at after it: tables renamed on the way in
    // make the sheet differ from its file, so it opens as already changed.
    if (tabelas) tabelas->TabelasRenomeadas = 0;
    // The reader fills this buffer in place, so it has its full size beforehand; bytes the reader
    // does not write stay zero.
    QByteArray bloco(TamanhoDoBlocoDaPesquisa, '\0');
    TListaDeLaudos laudos;
    bool lido = false;
    bool incompleto = false;
    try {
        lido = LeArquivoDeDados(&c.Planilha, reinterpret_cast<uint8_t*>(bloco.data()), Nome, AbaAtiva, &laudos,
                                EditorDoResumoTecnico(), EditorDoRodape(), EditorDoCabecalho(), c.Estado.NotasDoArquivo,
                                c.Avaliando, &c.Modalidade.ModalidadeEstatistica, &incompleto);
        janela_.IncluiLaudos(laudos);
    } catch (...) {
        // The list is local to this method, so the reports read before the failure are handed to
        // the window here, just as after a normal read.
        janela_.IncluiLaudos(laudos);
        janela_.MostraPlanilha(false);
        Servicos().MostraErro(
            QStringLiteral("Houve um erro durante a leitura do arquivo de dados. Não foi possível ler seu conteúdo."));
        return rjCancelado;
    }
    if (!lido) {
        // Whatever the reader took in before it stopped goes: the window keeps the new empty sheet.
        Novo();
        return rjCancelado;
    }
    // The search is unpacked and the name recorded only after a complete return from the reader; a
    // failed read leaves by one of the exits above and never makes Nome the current file.
    if (c.Estado.Pesquisa()) c.Estado.Pesquisa()->LeBloco(bloco);
    ProjetoLido(Nome, incompleto);
    arquivosDoContexto(janela_).GuardaPastaLer(QFileInfo(Nome).absolutePath());
    Alterada = tabelas && tabelas->TabelasRenomeadas != 0;
    return rjFeito;
}

int TArquivoDoOrvan::aposLeitura(const QString& Nome, int Resultado, bool Alterada, int AbaAtiva) {
    TContextoDoOrvan& c = janela_.Contexto();
    if (Resultado == rjFeito && c.Estado.Pesquisa()) {
        // A file saved before its search was stored inside it keeps the search beside it; once the file holds
        // the models, that side file is stale.
        if (c.Estado.Pesquisa()->NumeroDeModelos == 0)
            c.Estado.Pesquisa()->LeArquivoDePesquisa(Nome);
        else
            QFile::remove(ComOutraExtensao(Nome, QStringLiteral(".psq")));
    }
    const int tipo = IdentificaFormatoDoArquivo(Nome);
    if (tipo >= fmtOrvanAtual && tipo <= fmtOrvan3) {
        // The list gets the name the sheet holds, when it has one, and otherwise the name the file
        // was opened by.
        const QString copia = c.Planilha.NomeDoArquivo;
        IncluiNosRecentes(copia.isEmpty() ? Nome : copia);
    }
    // The mode the file carries (the reader made it the program's): an undefined one is asked for.
    if (Resultado == rjFeito &&
        janela_.ConfirmaModalidade(c.Modalidade.ModalidadeEstatistica.Modalidade) == rjCancelado)
        Resultado = rjCancelado;
    // Backing out of the mode question has turned rjFeito into rjCancelado, and then neither of
    // these two lines shows the project.
    if (Resultado == rjFeito) janela_.MostraProjetoLido(AbaAtiva, Alterada ? alDadosDaPlanilha : 0);
    if (Resultado != rjCancelado) janela_.MostraPlanilha(true);
    return Resultado;
}

// The program reads the older form and never writes it: the sheet read from such a file is one not saved yet,
// named after the file in its folder, so that saving it asks for a name (the same one as a .Qv3 beside it) instead
// of writing our format over the older file. The file carries no mode to confirm (its extension gave it) and does
// not enter the recent list, which lists files the program can save.
void TArquivoDoOrvan::mostraPlanilhaAntiga(const QString& Nome, bool Alterada) {
    // completeBaseName cuts at the last dot only: "casa.v2.abc" gives "casa.v2", to which the
    // unsaved mark and ".Qv3" are added. That mark is what makes Grava ask for a name.
    const QFileInfo f(Nome);
    janela_.Contexto().Estado.NomeDoArquivoAtual =
        QDir(f.absolutePath()).filePath(f.completeBaseName()) + EspacoDeNomeNaoGravado + QStringLiteral(".Qv3");
    janela_.MostraProjetoLido(0, Alterada ? alDadosDaPlanilha : 0);
    janela_.MostraPlanilha(true);
}

// The project is emptied once, and the file is then tried for as long as the user answers that it
// should be read again. Other answers end the loop and go to the caller.
int TArquivoDoOrvan::AbreComRepeticao(const QString& Nome) {
    Novo();
    int r;
    do {
        r = Disco().Abre(Nome);
    } while (r == rjRepetir);
    return r;
}

void TArquivoDoOrvan::LeArquivo() {
    if (!PodeSeguirSemPerder(QStringLiteral("ler o arquivo"), true)) return;
    QString nome;
    // The file is chosen before Novo runs, so leaving the dialog without a name keeps the open
    // project whole.
    SelecionaPlanilhaParaLer(arquivosDoContexto(janela_), nome);
    if (nome.isEmpty()) return;
    Novo();
    Disco().Abre(nome);
}

void TArquivoDoOrvan::AbreRecente(const QString& Nome) {
    if (!PodeSeguirSemPerder(QStringLiteral("ler o arquivo"), false)) return;
    // Asking for another file, which also follows from taking a missing one off the recent list,
    // hides the sheet and offers the starting dialog. Other outcomes show the sheet, which is the
    // empty one from Novo when nothing was read.
    if (AbreComRepeticao(Nome) == rjOutroArquivo) {
        janela_.MostraPlanilha(false);
        janela_.OfereceDialogoInicial();
    } else {
        janela_.MostraPlanilha(true);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Closing and import

bool TArquivoDoOrvan::Fecha() {
    if (!PodeSeguirSemPerder(QStringLiteral("fechar a planilha"), false)) return false;
    Novo();
    janela_.MostraPlanilha(false);
    return true;
}

void TArquivoDoOrvan::FechaProjeto() {
    Fecha();
    janela_.OfereceDialogoInicial();
}

void TArquivoDoOrvan::Importa() {
    if (!PodeSeguirSemPerder(QStringLiteral("importar os dados"), false)) return;
    // Novo is not called here: Abre does it once the wizard is completed, so a cancelled import
    // costs nothing. The file is asked for again on each rjRepetir, and an empty name ends the
    // command.
    int r = rjRepetir;
    while (r == rjRepetir) {
        QString nome;
        SelecionaArquivoParaImportar(arquivosDoContexto(janela_), nome);
        if (nome.isEmpty()) break;
        r = Disco().Abre(nome);
        // The folder is remembered even for a cancelled import, so the user's last place is kept,
        // but not when another try or another file was asked for.
        if (TCustomIniFile* ini = janela_.Configuracao(); (r == rjCancelado || r == rjSim || r == rjNao) && ini) {
            ini->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), QFileInfo(nome).absolutePath());
            ini->UpdateFile();
        }
        // Only what was imported becomes a changed sheet named after its file; a cancelled import left the sheet
        // that was open untouched.
        if (r == rjSim || r == rjNao) {
            janela_.DefineEstadoDeAlteracao(alDadosDaPlanilha);
            // The name carries no folder: "/dados/casas.csv" gives "casas" with the unsaved mark
            // and ".Qv3", so the first save has to ask where the file goes.
            janela_.Contexto().Estado.NomeDoArquivoAtual =
                QFileInfo(nome).completeBaseName() + EspacoDeNomeNaoGravado + QStringLiteral(".Qv3");
        }
    }
    janela_.AtualizaNome();
    janela_.DevolveFoco();
}

// ---------------------------------------------------------------------------------------------------------------
// The questions before the project is replaced

int TArquivoDoOrvan::PerguntaSeGravaAntes(const QString& Proposito) {
    // rjSim here means going on without saving. It is the answer for the second button and also
    // when there is nothing to ask about, with no sheet visible or no change bit set.
    const uint8_t alteracoes = janela_.EstadoDeAlteracao();
    if (!janela_.PlanilhaVisivel() || alteracoes == 0) return rjSim;
    int n = 0;
    QString lista;
    ListaAlteracoes(alteracoes, janela_.Contexto().Modalidade.ModalidadeEstatistica.Modalidade, n, lista);
    QString itens;
    // The lines become part of an RTF text, so each is escaped; a brace or backslash in one would
    // otherwise be read as RTF markup.
    for (const QString& l : lista.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        itens += QString::fromLatin1(EscapaTextoRtf(l)) + QStringLiteral("\\par ");
    const QString texto = QStringLiteral("{\\rtf1\\ansi O projeto atual tem informações que foram alteradas e não "
                                         "foram salvas:\\par ") +
                          itens +
                          QStringLiteral("\\par Deseja gravar os dados do projeto atual antes de [xx_CAMPO_xx]?\\par}");
    return MensagemFormatadaComCampos(
        QStringLiteral(" Dados foram alterados e não foram salvos"), texto, 800, tiAlertaPergunta,
        {QStringLiteral("Gravar dados atuais e ") + Proposito, QStringLiteral("Não gravar dados atuais e ") + Proposito,
         QStringLiteral(" Cancelar ")},
        0, {rjGravarAntes, rjSim, rjCancelado}, nullptr, {}, false, {Proposito});
}

bool TArquivoDoOrvan::PodeSeguirSemPerder(const QString& Proposito, bool SemAvisos) {
    const int r = PerguntaSeGravaAntes(Proposito);
    if (r == rjCancelado) return false;
    // Grava returns nothing, so its success is read from the change bits, which GravaArquivo
    // zeroes only once the file is written. Cancelling the name dialog or a failed write thus
    // stops the command. The inner block limits the silencing of popups to this one save.
    if (r == rjGravarAntes) {
        {
            const auto semAvisos = SemPopups(SemAvisos);
            Grava();
        }
        // Only a save that left nothing unsaved lets the command go on.
        return janela_.EstadoDeAlteracao() == 0;
    }
    return true;
}

int TArquivoDoOrvan::ArquivoNaoEncontrado(const QString& Nome) {
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Arquivo não encontrado "),
        QStringLiteral("{\\rtf1\\ansi O arquivo {\\b [xx_CAMPO_xx]} não foi encontrado.\\par\\par "
                       "Deseja retirar este arquivo da lista de arquivos recentes?\\par}"),
        700, tiPergunta,
        {QStringLiteral("Não retire, vou selecionar outro arquivo"),
         QStringLiteral("Sim, retire da lista de arquivos recentes"), QStringLiteral("Cancelar")},
        0, {rjOutroArquivo, rjRetirarDosRecentes, rjCancelado}, nullptr, {}, false, {Nome});
    // Once the file is off the list there is nothing left to open by that name, so the caller is
    // told to offer another, as if that had been the answer.
    if (r == rjRetirarDosRecentes) {
        RetiraDosRecentes(Nome);
        return rjOutroArquivo;
    }
    return r == rjOutroArquivo ? rjOutroArquivo : rjCancelado;
}

int TArquivoDoOrvan::ArquivoInacessivel(const QString& Nome) {
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Arquivo não pode ser aberto "),
        QStringLiteral("{\\rtf1\\ansi O arquivo {\\b [xx_CAMPO_xx]} está inacessível.\\par\\par "
                       "Verifique se a pasta está protegida contra acesso ou se o arquivo tem 0 "
                       "bytes.\\par\\par O que deseja fazer?\\par}"),
        750, tiAlerta,
        {QStringLiteral("Tentar ler novamente"), QStringLiteral("Selecionar outro arquivo"),
         QStringLiteral("Cancelar")},
        0, {rjRepetir, rjOutroArquivo, rjCancelado}, nullptr, {}, false, {Nome});
    // Answers other than the two handled by the callers count as a cancellation, so a dialog
    // closed without a choice cannot start another try.
    return r == rjRepetir || r == rjOutroArquivo ? r : rjCancelado;
}

// ---------------------------------------------------------------------------------------------------------------
// Saving

bool TArquivoDoOrvan::EscrevePlanilha(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo,
                                      QString& Motivo) {
    TContextoDoOrvan& c = janela_.Contexto();
    // The editors are fetched at the moment of writing, so they belong to the present
    // configuration. Without a search the block goes empty.
    return GravaPlanilhaNativa(Nome, c.Planilha, LaudoAtivo, Laudos, c.Estado.NotasDoArquivo, EditorDoResumoTecnico(),
                               EditorDoRodape(), EditorDoCabecalho(),
                               c.Estado.Pesquisa() ? c.Estado.Pesquisa()->GravaBloco() : QByteArray(), c.Avaliando,
                               &c.Modalidade.ModalidadeEstatistica, &c.EstadoDaJanela, Motivo);
}

// Builds the request that projeto_ carries out, with the questions as callbacks so that the saving
// itself opens no dialog of its own here. True means that the file was written; both Grava and the
// dialog's hook depend on it.
bool TArquivoDoOrvan::GravaArquivo(const QString& Nome) {
    tPedidoDeGravacao p;
    p.Nome = Nome;
    p.Laudos = janela_.LaudosDasAbas();
    p.LaudoAtivo = janela_.AbaAtual();
    NomeArquivoTemporario(QStringLiteral("QVP"), p.Temporario);
    // Only the name is wanted; the empty file made to reserve it goes.
    if (QFileInfo(p.Temporario).isAbsolute()) QFile::remove(p.Temporario);
    p.FazerBackup = janela_.FazerBackup();
    p.CopiaDeRecuperacao = janela_.Contexto().EstadoDaJanela.GravandoCopiaDeRecuperacao != 0;
    // An answer that is neither of the first two cancels the whole save, not just the reports.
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
    // A recovery copy is written while the program fails, asking nothing.
    if (!p.CopiaDeRecuperacao) p.ConfirmaCelulasSemOpcao = [this] { return confirmaCelulasSemOpcao(); };
    if (projeto_.Grava(Disco(), p) != tResultadoDaGravacao::Gravado) return false;
    // The file now holds what the sheet holds, so writing over it needs no further warning. Saving
    // under another name leaves the mark on the first one.
    if (projeto_.ArquivoIncompleto(Nome)) projeto_.DefineArquivoIncompleto(QString());
    // A recovery copy is no save of the project: it returns before the change bits are cleared, so
    // the work still counts as unsaved.
    if (p.CopiaDeRecuperacao) return true;
    janela_.DefineEstadoDeAlteracao(0);
    if (popupsAtivos_)
        MostraMensagemPopupNoFormulario(janela_.PaiDosAvisos(), QStringLiteral("Salvar arquivo Orvan Vivo"),
                                        QStringLiteral("Arquivo ") + Nome + QStringLiteral("\r\ngravado com sucesso"),
                                        2, 13, 3000);
    return true;
}

// True lets the save go on, either because no cell is at fault or because the user agreed to blank
// them. The question names only the first cell found.
bool TArquivoDoOrvan::confirmaCelulasSemOpcao() {
    TGridOrvanDados& dados = janela_.Contexto().Planilha;
    const std::vector<std::pair<int, int>> celulas = dados.CelulasSemOpcao();
    if (celulas.empty()) return true;
    const auto [coluna, linha] = celulas.front();
    const bool uma = celulas.size() == 1;
    const QString texto =
        QStringLiteral("{\\rtf1\\ansi ") +
        (uma ? QStringLiteral("Uma c\\u233?lula de vari\\u225?vel qualitativa tem")
             : QStringLiteral("[xx_CAMPO_xx] c\\u233?lulas de vari\\u225?veis qualitativas t\\u234?m")) +
        QStringLiteral(" um texto que n\\u227?o \\u233? op\\u231?\\u227?o da tabela da vari\\u225?vel") +
        (uma ? QString() : QStringLiteral(" (a primeira")) +
        QStringLiteral(": {\\b [xx_CAMPO_xx]}, linha [xx_CAMPO_xx], \\u171?[xx_CAMPO_xx]\\u187?") +
        (uma ? QString() : QStringLiteral(")")) +
        QStringLiteral(
            ".\\par\\par O arquivo guarda cada c\\u233?lula qualitativa pelo valor da sua op\\u231?\\u227?o: ") +
        (uma ? QStringLiteral("essa c\\u233?lula n\\u227?o pode ser gravada como est\\u225? e ficaria em branco.")
             : QStringLiteral(
                   "essas c\\u233?lulas n\\u227?o podem ser gravadas como est\\u227?o e ficariam em branco.")) +
        QStringLiteral("\\par\\par O que deseja fazer?\\par}");
    QStringList campos;
    // The fields fill the [xx_CAMPO_xx] places in order, so they must match the text above: one
    // cell takes three (column heading, row heading, content), and several take four, with the
    // count first.
    if (!uma) campos << QString::number(celulas.size());
    campos << dados.Celula(coluna, 0) << dados.Celula(0, linha) << dados.Celula(coluna, linha).trimmed();
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Células sem opção na tabela da variável "), texto, 700, tiAlertaPergunta,
        {uma ? QStringLiteral("Gravar com a célula em branco") : QStringLiteral("Gravar com as células em branco"),
         QStringLiteral("Voltar à planilha")},
        1, {rjSim, rjCancelado}, nullptr, {}, false, campos);
    if (r != rjSim) {
        // Back where the user can give the cell an option, or the table the option the cell names.
        dados.DefineCelulaAtual(coluna, linha);
        return false;
    }
    // Emptied in the sheet too, as one step Ctrl+Z takes back: the sheet then holds what the file holds.
    int esquerda = coluna, direita = coluna, topo = linha, base = linha;
    // Finds the smallest rectangle around all the cells: (2, 5) and (4, 3), given as column and
    // row, make columns 2 to 4 and rows 3 to 5.
    for (const auto& [c, l] : celulas) {
        esquerda = std::min(esquerda, c), direita = std::max(direita, c);
        topo = std::min(topo, l), base = std::max(base, l);
    }
    dados.LimpaRefazer();
    // The rectangle is recorded while the cells still hold their texts. Undo is then suspended,
    // because otherwise each DefineCelula could add a step of its own and one Ctrl+Z would no
    // longer restore them all.
    dados.RegistraUndoCelulas(RetanguloGrade(esquerda, topo, direita, base));
    dados.SuspendeDesfazer();
    for (const auto& [c, l] : celulas) dados.DefineCelula(c, l, QString());
    dados.RetomaDesfazer();
    // A row left without values is no element of the file.
    dados.AtualizaUltimaLinhaUsada();
    janela_.PlanilhaAlterada();
    return true;
}

namespace {
void marcaModalidadeNaPesquisa(TPesquisa* Pesquisa, const tObjModalidadeEstatistica& Modalidade) {
    // The mark travels with the search block, so that a side file read later sets the mode it was made in.
    if (Pesquisa) Pesquisa->PorRegressao = Modalidade.Modalidade == ModalidadeDescritiva ? 0 : 1;
}
} // namespace

void TArquivoDoOrvan::Grava() {
    TContextoDoOrvan& c = janela_.Contexto();
    const QString& atual = c.Estado.NomeDoArquivoAtual;
    if (atual.contains(EspacoDeNomeNaoGravado)) {
        GravaComo();
        return;
    }
    // Only the file that was read incompletely gets this question. Cancelling leaves before
    // anything has been prepared or written.
    if (projeto_.ArquivoIncompleto(atual)) {
        const int r = MensagemFormatadaComCampos(
            QStringLiteral(" Arquivo incompleto "),
            QStringLiteral("{\\rtf1\\ansi O arquivo {\\b [xx_CAMPO_xx]} foi lido incompleto: os laudos e a "
                           "pesquisa que ele guardava n\\u227?o puderam ser lidos.\\par\\par Gravar a planilha "
                           "sobre ele apaga de vez o que o arquivo ainda cont\\u233?m.\\par\\par O que deseja "
                           "fazer?\\par}"),
            650, tiAlertaPergunta,
            {QStringLiteral("Gravar com outro nome"), QStringLiteral("Gravar sobre o arquivo incompleto"),
             QStringLiteral("Cancelar")},
            0, {rjOutroArquivo, rjSim, rjCancelado}, nullptr, {}, false, {atual});
        if (r == rjOutroArquivo) {
            GravaComo();
            return;
        }
        if (r != rjSim) return;
    }
    // The mode is marked before GravaArquivo, because EscrevePlanilha packs the search into its
    // block during that call and a later mark would miss the file.
    marcaModalidadeNaPesquisa(c.Estado.Pesquisa(), c.Modalidade.ModalidadeEstatistica);
    janela_.PreparaGravacao();
    if (GravaArquivo(c.Estado.NomeDoArquivoAtual)) {
        janela_.ArquivoGravado();
        arquivosDoContexto(janela_).GuardaPastaGravar(QFileInfo(c.Estado.NomeDoArquivoAtual).absolutePath());
        janela_.DefineEstadoDeAlteracao(0);
    } else if (!projeto_.GravacaoCancelada()) {
        Servicos().MostraErro(
            QStringLiteral("Ocorreu um erro durante a gravação do arquivo. Os dados não foram salvos,\r\nPor favor, "
                           "tente novamente. Se este problema persistir, experimente gravar em outro local (use a "
                           "opção \"Gravar como...\""));
    }
    janela_.DevolveFoco();
}

void TArquivoDoOrvan::GravaComo() {
    TContextoDoOrvan& c = janela_.Contexto();
    QString& atual = c.Estado.NomeDoArquivoAtual;
    // atual refers to the state's own name, which the suggestion overwrites before the dialog
    // opens. This copy is what puts the name back when nothing is saved.
    const QString antigo = atual;
    atual = NomeSugeridoParaGravar(atual);
    marcaModalidadeNaPesquisa(c.Estado.Pesquisa(), c.Modalidade.ModalidadeEstatistica);
    if (GravaPlanilhaComo(arquivosDoContexto(janela_), atual, c.Estado.NotasDoArquivo)) {
        const QString pasta = QFileInfo(atual).absolutePath();
        // Saving under a chosen name moves both folders, the one for reading and the one for
        // writing, whereas Grava moves only the one for writing.
        arquivosDoContexto(janela_).GuardaPastaLer(pasta);
        arquivosDoContexto(janela_).GuardaPastaGravar(pasta);
        DefineArquivoAtual(atual);
        janela_.ArquivoGravado();
    } else {
        atual = antigo;
    }
    janela_.DevolveFoco();
}

// ---------------------------------------------------------------------------------------------------------------
// Export and passwords

void TArquivoDoOrvan::ExportaAmostra() {
    QString nome;
    // The suggestion is the project's name with its extension changed, so "casas.Qv3" proposes
    // "casas.TXT". An empty name afterwards means that no file was chosen.
    SelecionaArquivoParaExportar(arquivosDoContexto(janela_),
                                 ComOutraExtensao(janela_.Contexto().Estado.NomeDoArquivoAtual, QStringLiteral(".TXT")),
                                 QStringLiteral("a amostra"), nome);
    if (nome.isEmpty()) return;
    ExportaAmostraComAviso(nome);
}

bool TArquivoDoOrvan::ExportaAmostraComAviso(const QString& Nome) {
    QChar separador;
    const QString gravado = NomeDaExportacao(Nome, separador);
    // The leading :: is needed: inside the class, plain ExportaAmostra names the command without
    // parameters and hides the free function that writes the file.
    if (::ExportaAmostra(janela_.Contexto().Planilha, Nome)) {
        MostraMensagemPopupNoFormulario(
            janela_.PaiDosAvisos(), QStringLiteral("Exportação de arquivo"),
            QStringLiteral("Arquivo \"") + gravado + QStringLiteral("\"\r\nrealizada com sucesso"), 2, 13, 3000);
        return true;
    }
    Servicos().MostraErro(QStringLiteral("   Não foi possível gravar o arquivo:\r\n\r\n[") + gravado +
                          QStringLiteral("]\r\n\r\n   Verifique se o arquivo está sendo usado por outro programa "
                                         "ou se o diretório está protegido antes de tentar novamente.  "));
    return false;
}

void TArquivoDoOrvan::PedeSenha(bool Leitura) {
    TGridOrvanDados& dados = janela_.Contexto().Planilha;
    // A reference picks which of the two passwords is changed, while the dialog works on a copy,
    // so cancelling leaves the old one in force. An empty password makes the title say "Criar"
    // instead of "Nova".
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
        janela_.DefineEstadoDeAlteracao(uint8_t(janela_.EstadoDeAlteracao() | alDadosDaPlanilha));
    }
    janela_.AtualizaNome();
}
