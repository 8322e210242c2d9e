// Start-up and lifecycle of the main window: creation, first show, activations, the command line, the start
// dialog, closing and the commands that start the database programs.
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "report/ui/QVConfiguraRelatorio.h"

#include "base/core/Bloqueio.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvImagens.h"
#include "base/ui/Qv_SobreZuno.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Processos.h"
#include "platform/richtext/Rtf.h"
#include "regression/core/Qv_Significancias.h"
#include "report_items/core/ContextoDosItens.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/LinhaDeComando.h"
#include "updates/core/Qv_VersionControl.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "statistics_app/ui/QvSelPlanilha.h"
#include "updates/ui/Qv_Update.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
#include "statistics_app/ui/QvSplash.h"
#include "statistics_app/ui/ServicosDaJanela.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int ItensRecentesNoMenu = 9;

} // namespace

TFOrvan::TFOrvan(TContextoDoOrvan& Contexto, const QStringList& Args, QWidget* pai)
    : QMainWindow(pai), Argumentos(Args), janelaDasAbas_(novaJanelaDasAbas()), abas_(*janelaDasAbas_),
      contexto_(Contexto) {
    setObjectName(QStringLiteral("FOrvan"));
    setWindowTitle(QStringLiteral("Orvan Vivo"));
    LinhaDeComandoPendente = true;
    // Placed over the whole work area first: without a window manager the maximised state alone leaves the
    // window at its minimal size.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(tela->availableGeometry());
    MaximizaFormulario(this);
    tratadorDeExcecao_ = DefineTratadorDeExcecao([this](std::exception_ptr Excecao) { TrataExcecao(Excecao); });
    ProximaExcecaoPrincipal = true;
    AbreArquivosConfiguracao(ModuloDoOrvan);
    PrimeiraAtivacao = true;

    // The version held in the program must be the executable's own; a difference is reported and start-up
    // goes on.
    ConfereVersaoDoExecutavel(DecodificaTexto(VersaoOrvan));

    criaComandos();
    criaAreaDeTrabalho();
    criaBarraDeStatus();
    criaMenus();
    CriaVista();
    CriaPaginaDoLaudo();
    LigaDialogosDasCamadas();
    ligaComandosDeArquivo();
    LigaComandosDaPesquisa();
    LigaComandosDeImpressao();
    LigaComandosDoItemDoLaudo();
    ligacoes_.Guarda(InstalaManipuladorDeLinks([this](EditorRico* e, const QString& l) { AoClicarLink(e, l); }));

    InicializaJanela();
    ConectaGradeDaAmostra();
    ConectaComandosDeEdicao();
    LeAspectoDaPlanilha();

    DadosRecuperados = false;
    abas_.DefineAtual(nullptr);
    DefineEstadoDeAlteracao(0);
    Lendo = false;
    DefineEstadoDeAlteracao(0);

    if (!CriaArquivoDeBloqueio())
        MensagemDlg(QStringLiteral("Arquivo aberto por outro computador"), mtInformation, mbOK, 0);

    ociosidade_ = new QTimer(this);
    ociosidade_->setInterval(120);
    connect(ociosidade_, &QTimer::timeout, this, &TFOrvan::ActionListUpdate);
    ociosidade_->start();
    // Qt drops the shortcut of a disabled command, and the clipboard and undo commands follow the focus: a key
    // pressed as soon as the focus arrives (the window brought forward, a click into the sheet) must find them as
    // the new focus has them, not as the last idle pass left them while the focus was elsewhere.
    ligaDeFora(connect(qApp, &QApplication::focusChanged, this, [this] {
        if (!fechando_) AplicaEstadoDosComandos(AplicaRegrasDosComandos(EstadoDaJanela()));
    }));
}

void TFOrvan::ligaDeFora(const QMetaObject::Connection& Conexao) {
    eventosDeFora_.Guarda(qScopeGuard([Conexao] { QObject::disconnect(Conexao); }));
}

TFOrvan::~TFOrvan() {
    // The grid loses its focus while its children are destroyed, and it outlives this body for a moment.
    eventosDeFora_.RestauraTodas();
    DevolveComandosAtributos();
    tratadorDeExcecao_.Restaura();
    Estado().LiberaSistemaEPesquisa();
    // FormDestroy: the report tabs go with the tab set; no hook this window installed outlives it.
    ligacoes_.RestauraTodas();
}

// The main window makes the pair when it starts and again whenever a spreadsheet is created or opened, and frees
// it when it goes, before the grid's view. The search reads and switches the window's mode.
void TFOrvan::recriaSistemaEPesquisa() {
    if (!gradeDoSistema_) gradeDoSistema_ = std::make_unique<TGradeSistemaDaJanela>(*GridAmostra);
    Estado().CriaSistemaEPesquisa(gradeDoSistema_->Dados(), *gradeDoSistema_,
                                  &Contexto().Modalidade.ModalidadeEstatistica, true, Contexto().Avaliando,
                                  UsuarioDaPesquisa(this));
}

void TFOrvan::InicializaJanela() {
    AvisoDeModoPendente = false;
    ligacoes_.Troca(Contexto().Modalidade.ModalidadeEstatistica.AoMudarModalidade,
                    [this](uint8_t Modo) { AoMudarModalidade(Modo); });
    MostraPlanilha(false);

    for (int i = 0; i < ItensRecentesNoMenu; ++i) {
        Acao(ItensRecentesDoMenu[i])->setData(254);
        Acao(ItensRecentesDoPopup[i])->setData(254);
    }
    defineDicasFixas();

    GridAmostra->SetEditavel(true);
    Contexto().EstadoDaJanela.PlanilhaEditavel = 1;
    GridAmostra->MostraValoresNumericos(false);
    while (TabSetOrvan->count() > 1) TabSetOrvan->removeTab(1);
    Acao(tComandoOrvan::ActFazerBackup)->setChecked(true);
    abas_.RetiraTodos();

    // The value tables are the user's to edit: his copy, first taken from the tables the installation ships.
    ControleTabelas =
        std::make_unique<TControleTabelas>(ArquivoDeConfiguracaoDoUsuario(QStringLiteral("Tabela_Variaveis.QvT")));
    recriaSistemaEPesquisa();
    ligacoes_.Troca(GridAmostra->OnErroClipBoard(), [this](QObject*, int Codigo) { GridAmostraErroClipBoard(Codigo); });

    FontePadraoDados = GridAmostra->font();
    FontePadraoTitulos = GridAmostra->font();
    FontePadraoTitulos.setBold(true);
    FontePadraoIndices = GridAmostra->font();
    FonteIndices = GridAmostra->font();

    arquivo_->LeRecentes();
    LeConfiguracoes();
    qApp->installEventFilter(this);
    eventosDeFora_.Guarda(qScopeGuard([this] { qApp->removeEventFilter(this); }));

    const QString pasta = PastaDoPrograma();
    const struct {
        tComandoOrvan acao;
        const char* arquivo;
    } programas[] = {{tComandoOrvan::ActionAtivarKRQ, "K.R.Q. Vivo"}, {tComandoOrvan::ActionAtivarQLM, "Q.L.M. Vivo"}};
    for (const auto& p : programas) {
        QAction* a = Acao(p.acao);
        const bool existe = ArquivoExiste(pasta + QLatin1String(p.arquivo));
        a->setEnabled(existe);
        if (existe)
            construidos_.set(Indice(p.acao));
        else
            construidos_.reset(Indice(p.acao));
        if (!existe) a->setStatusTip(a->statusTip() + QStringLiteral(" - Não foi localizado."));
        a->setToolTip(a->statusTip());
    }

    Alteracoes.Define(0);
    EditNomeDoLaudo = new QLineEdit(PanelTabSetOrvan);
    EditNomeDoLaudo->setFrame(false);
    EditNomeDoLaudo->setFont(TabSetOrvan->font());
    EditNomeDoLaudo->hide();
}

bool TFOrvan::PlanilhaVisivel() const { return GridAmostra && !GridAmostra->isHidden(); }

void TFOrvan::MostraPlanilha(bool Mostrar) {
    if (GridAmostra->isHidden() == Mostrar) GridAmostra->viewport()->update();
    if (!Mostrar) NBAreaDeTrabalho->setCurrentIndex(0);
    GridAmostra->setVisible(Mostrar);
    TabSetOrvan->setVisible(Mostrar);
    PainelCabecalho->setVisible(Mostrar);
    PainelLateralPlanilha->setVisible(Mostrar);
    Servicos().ProcessaMensagens();
}

void TFOrvan::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (mostrado_) return;
    mostrado_ = true;
    FormShow();
    // The first activation runs once the window is up and the message loop turns, whether or not the window
    // manager gives it the focus.
    QTimer::singleShot(0, this, [this] {
        if (PrimeiraAtivacao && !fechando_) FormActivate();
    });
}

void TFOrvan::FormShow() {
    PainelPlanilha->setVisible(true);
    PainelCabecalho->setVisible(true);
    TabSetOrvan->setVisible(true);
    PainelLateralPlanilha->setVisible(true);
    if (!AvisoDeModoPendente) {
        tObjModalidadeEstatistica& modalidade = Contexto().Modalidade.ModalidadeEstatistica;
        const uint8_t modo =
            modalidade.Modalidade == ModalidadeInferencial ? ModalidadeInferencial : ModalidadeDescritiva;
        // Applying the mode to the window being shown is no change of the project: counted as one, a program just
        // started would ask to save an empty project before taking the processor's records.
        const uint8_t alteracoes = Alteracoes.Estado();
        modalidade.DefineModalidade(ModalidadeIndefinida);
        modalidade.DefineModalidade(modo);
        DefineEstadoDeAlteracao(alteracoes);
    }
    AvisoDeModoPendente = true;
}

void TFOrvan::FormActivate() {
    AtualizaBarraDeStatus();
    if (PrimeiraAtivacao) {
        VerificaNovaVersaoNaAtivacao();
        // The update hands over to the updater and closes the window: nothing is opened behind it.
        if (fechando_) return;
    }
    PrimeiraAtivacao = false;
    if (!RecebendoDados) {
        bool abriu = RecebeDadosDoProcessador();
        if (!abriu) abriu = TrataLinhaDeComando();
        if (!abriu) {
            int r = rjCancelado;
            do {
                r = OfereceDialogoInicial(r);
            } while (r == rjOutroArquivo);
        } else if (!PlanilhaVisivel()) {
            OfereceDialogoInicial(rjCancelado);
        }
    }
}

void TFOrvan::VerificaNovaVersaoNaAtivacao() {
    // The newest version known to the program, as the update service left it; the message after an update
    // compares the program's own version with it.
    VersaoDisponivel = versoesDisponiveis_.Versoes[0];
    QAction* notificacoes = Acao(tComandoOrvan::ActReceberInfoAtualizacoes);
    const int r = VerificaNovaVersao(ModuloDoOrvan, versoesDisponiveis_, notificacoes->isChecked());
    if (r == nvBaixar) {
        ActAtualizarExecute();
    } else if (r == nvNaoMostrar) {
        notificacoes->setChecked(false);
    }
    if (IniPrincipal) {
        IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), QStringLiteral("RNAtu"), notificacoes->isChecked());
        IniPrincipal->UpdateFile();
    }
}

void TFOrvan::ActAtualizarExecute() {
    tJanelaEmAtualizacao j;
    j.Janela = this;
    j.PlanilhaVisivel = [this] { return PlanilhaVisivel(); };
    j.PlanilhaAlterada = [this] { return Alteracoes.Estado() != 0; };
    j.ArquivoDaPlanilha = [this] { return Estado().NomeDoArquivoAtual; };
    j.FechaPlanilha = [this] { arquivo_->Fecha(); };
    j.MarcaAtualizando = [this](bool Atualizando) { AtualizandoPrograma = Atualizando; };
    ExecutaComandoAtualizar(versoesDisponiveis_, j);
}

void TFOrvan::AoAtivarAplicacao() {
    if (PrimeiraAtivacao || RecebendoDados) return;
    RecebeDadosDoProcessador();
}


bool TFOrvan::TrataLinhaDeComando() {
    if (!LinhaDeComandoPendente) return false;
    LinhaDeComandoPendente = false;
    const tLinhaDeComando linha =
        InterpretaLinhaDeComando(Argumentos, [](const QString& n) { return QFileInfo(n).isFile(); });
    switch (linha.Caso) {
    case tCasoLinhaDeComando::Reinicio: {
        if (!QFileInfo(linha.Arquivo).isFile()) {
            MensagemDlg(QStringLiteral("\r\n     Não foi possível recuperar os dados anteriores.  \r\n"), mtError, mbOK,
                        0);
            return false;
        }
        const int r = arquivo_->Disco().Abre(linha.Arquivo);
        DadosRecuperados = r == rjFeito;
        return r == rjFeito;
    }
    case tCasoLinhaDeComando::PosAtualizacao: {
        // The updater kept the version it set out to install: that is the newest one the program knows of now,
        // and the update took when the updater replaced the files and the program runs that version.
        bool substituiu = true;
        const QString instalada = RetiraVersaoDaAtualizacao(0, &substituiu);
        if (!instalada.isEmpty()) VersaoDisponivel = CodificaTexto(instalada);
        const QString versao = DecodificaTexto(VersaoOrvan);
        const QString nova = DecodificaTexto(VersaoDisponivel);
        if (substituiu && !nova.isEmpty() && ComparaVersoes(nova, versao) == cvIguais) {
            MensagemFormatadaComCamposEImagem(
                QStringLiteral(" Atualização do Orvan Vivo bem sucedida "),
                QStringLiteral("{\\rtf1\\ansi Obrigado por atualizar o {\\b [xx_CAMPO_xx]}!\\par\\par "
                               "O {\\b [xx_CAMPO_xx]} foi atualizado para a versão {\\b [xx_CAMPO_xx]}.\\par}"),
                650, FImagens()->ImgOrvanVizi64x64(), {QStringLiteral("Ativar Orvan Vivo")}, 0, {mrOk}, nullptr, {},
                true, {QStringLiteral("ORVAN"), QStringLiteral("ORVAN"), nova});
        } else {
            // A version nobody recorded is not named: "para a versão ." would read as a fault of its own.
            const QString paraAVersao =
                nova.isEmpty() ? QString() : QStringLiteral(" para a versão {\\b [xx_CAMPO_xx]}");
            MensagemFormatadaComCampos(
                QStringLiteral(" Não foi possível atualizar o Orvan Vivo "),
                QStringLiteral("{\\rtf1\\ansi Não foi possível atualizar o {\\b [xx_CAMPO_xx]}") + paraAVersao +
                    QStringLiteral(".\\par\\par Verifique sua conexão com a internet e tente novamente. Se o "
                                   "problema persistir, entre em contato com o suporte da Zuno Rovurivazur.\\par}"),
                650, tiInfo, {QStringLiteral("Ativar Orvan Vivo")}, 0, {mrOk}, nullptr, {}, true,
                {QStringLiteral("ORVAN"), nova});
        }
        return false;
    }
    case tCasoLinhaDeComando::Arquivo:
        DadosRecuperados = false;
        return arquivo_->Disco().Abre(linha.Arquivo) == rjFeito;
    case tCasoLinhaDeComando::Nenhum: break;
    }
    return false;
}

int TFOrvan::OfereceDialogoInicial(int Anterior) {
    if (!PlanilhaVisivel() && !Lendo && !AtualizandoNormas && !AtualizandoPrograma) return MostraDialogoInicial();
    return Anterior;
}

int TFOrvan::MostraDialogoInicial() {
    TFSelecionaPlanilhaRecente dlg(this);
    dlg.DefineLista(arquivo_->Recentes());
    dlg.DefineRetiradaDosRecentes([this](const QString& Nome) {
        arquivo_->RetiraDosRecentes(Nome);
        return arquivo_->Recentes();
    });
    const int largura = std::min(dlg.LarguraNecessaria(), width() - 100);
    if (largura > dlg.width()) dlg.resize(largura, dlg.height());
    int resultado = rjGravarAntes;
    if (!arquivo_->Recentes().isEmpty()) resultado = ExecutaModal(dlg);
    int r = resultado;
    if (resultado == rjFeito) {
        if (!QFileInfo(dlg.NomeDoArquivo()).isFile()) {
            r = arquivo_->ArquivoNaoEncontrado(dlg.NomeDoArquivo());
        } else if (!arquivo_->PodeSeguirSemPerder(QStringLiteral("ler o arquivo"), false)) {
            // The chosen file would replace a sheet with unsaved changes: the user kept the sheet.
            r = rjCancelado;
        } else {
            r = arquivo_->AbreComRepeticao(dlg.NomeDoArquivo());
        }
    }
    if (r != rjCancelado) {
        if (resultado == rjGravarAntes) ActionLerArquivoExecute();
        if (resultado == rjPlanilhaEmBranco) ActionArquivosNovoExecute();
    }
    return r;
}

void TFOrvan::closeEvent(QCloseEvent* e) {
    if (FormClose()) {
        e->accept();
    } else {
        e->ignore();
    }
}

bool TFOrvan::FormClose() {
    // Only a save that left nothing unsaved lets the window close.
    if (!arquivo_->PodeSeguirSemPerder(QStringLiteral("fechar o Orvan Vivo"), true)) return false;
    fechando_ = true;
    RemoveArquivoDeBloqueio();
    return true;
}

void TFOrvan::AoClicarLink(EditorRico* /*Editor*/, const QString& Link) {
    const QString versao = DecodificaTexto(VersaoOrvan);
    if (Link.contains(QStringLiteral("http"))) {
        Servicos().AbreEndereco(QUrl(Link));
    } else if (Link.contains(QStringLiteral("mailto:"))) {
        Servicos().AbreEndereco(
            QUrl(Link + QStringLiteral("?Subject=") +
                 QStringLiteral("Comentários/críticas/sugestões para Orvan Vivo versão ") + versao +
                 QStringLiteral(" &Body=") +
                 QStringLiteral("Sugestão, crítica ou observação para melhoria do Orvan Vivo versão") + versao));
    }
}

void TFOrvan::ActionAtivarKRQExecute() {
    tInformacaoProcesso info;
    ExecutaProcessoDesacoplado(QStringLiteral("K.R.Q. Vivo"), PastaDoPrograma(), {}, info);
}

void TFOrvan::ActionAtivarQLMExecute() {
    tInformacaoProcesso info;
    ExecutaProcessoDesacoplado(QStringLiteral("Q.L.M. Vivo"), PastaDoPrograma(), {}, info);
}

void TFOrvan::AtualizaMenuRecentes(const QStringList& Nomes) {
    for (int i = 1; i <= ItensRecentesNoMenu; ++i) {
        const QString nome = Nomes.value(i - 1);
        MostraItemRecente(Acao(ItensRecentesDoMenu[i - 1]), nome, i);
        MostraItemRecente(Acao(ItensRecentesDoPopup[i - 1]), nome, i);
    }
}

void TFOrvan::GridAmostraErroClipBoard(int Codigo) {
    QString texto;
    switch (Codigo) {
    case 1: texto = QStringLiteral(" Não há memória suficiente para fazer a transferência de dados."); break;
    case 2: texto = QStringLiteral(" O conteúdo a ser transferido não é compatível com a planilha do Orvan 3X"); break;
    case 3:
        texto = QStringLiteral(" Os dados a serem transferidos ocupam uma área diferente da área selecionada na "
                               "planilha.\r\n\r\n Marque uma área igual à que será transferida ou selecione apenas a "
                               "célula inicial para que o Orvan automaticamente ajuste a área a transferir.");
        break;
    default: return;
    }
    MensagemFormatada(QStringLiteral("Orvan Vivo"), texto, 600, tiErro, {QStringLiteral("OK")}, 0, {mrOk}, nullptr, {},
                      false);
}
