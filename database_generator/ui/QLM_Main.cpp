#include "database_generator/ui/QLM_Main.h"

#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/Qv_SobreZuno.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/ZqAguardeConversao.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/BancosRecentes.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/ui/TFExitProcDados.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/processos/Processos.h"
#include "platform/tabelas/TabelaParadox.h"
#include "updates/core/Qv_VersionControl.h"
#include "updates/ui/Qv_Update.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TAreaDeDados::TAreaDeDados(QWidget* pai) : QWidget(pai) {
    setAutoFillBackground(true);
    DefineTag(this, 0);
}

void TAreaDeDados::paintEvent(QPaintEvent*) {
    if (LinhaDeDestino < 0) return;
    QPainter p(this);
    p.setPen(QPen(Qt::red, LarguraDaLinha));
    p.drawLine(0, LinhaDeDestino, width(), LinhaDeDestino);
}

void TAreaDeDados::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    emit Clicada();
}

namespace {
struct tDefinicaoDaAcao {
    const char* nome;
    const char* legenda;
    tComandoQLM comando;
    const char* atalho;
};

// Every command of the window with the rule that enables it.
const tDefinicaoDaAcao definicoes[] = {
    {"ActCriarBD", "Criar novo banco de dados", tComandoQLM::CriarBD, "Ctrl+N"},
    {"ActAbrirBD", "Abrir banco de dados existente", tComandoQLM::AbrirBD, "Ctrl+A"},
    {"ActFecharBanco", "Fechar banco de dados Atual", tComandoQLM::FecharBanco, "Ctrl+F4"},
    {"ActGravarBD", "Gravar banco de dados atual", tComandoQLM::GravarBD, "Ctrl+S"},
    {"ActRenomearBDados", "Mudar nome ou comentários do banco de dados", tComandoQLM::RenomearBD, nullptr},
    {"ActClonarbancoDeDados", "Clonar (duplicar) o banco de dados atual", tComandoQLM::ClonarBD, nullptr},
    {"ActGravarBackup", "Gravar cópia de segurança (\"backup\")", tComandoQLM::GravarBackup, nullptr},
    {"ActRestaurarBackup", "Restaurar dados da cópia de segurança (\"backup\")", tComandoQLM::RestaurarBackup, nullptr},
    {"ActDatabaseInfo", "Fornecer informações deste banco de dados", tComandoQLM::InformacoesBD, "F1"},
    {"ActReparar", "Reparar banco de dados", tComandoQLM::Reparar, nullptr},
    {"ActExcluirBancoDedados", "Excluir banco de dados ", tComandoQLM::ExcluirBanco, nullptr},
    {"ActSair", "Sair", tComandoQLM::Sair, "Alt+F4"},
    {"ActIncluiCampoInteiro", "Criar novo campo de número inteiro ", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiCampoReal", "Criar novo campo de número real", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiCampoTexto", "Criar novo campo de texto", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiCampoMemo", "Criar novo campo de texto de muitas linhas", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiCampoData", "Criar novo campo de data", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiGrupoInteiros", "Criar novo grupo de campos de números inteiros", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiGrupoReais", "Criar novo grupo de campos de números reais", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiGrupoTexto", "Criar novo grupo de campos de texto", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiGrupoData", "Criar novo grupo de campos de data", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiGrupoSelecionavel", "Criar novo grupo de opções selecionáveis (ativo/inativo)", tComandoQLM::IncluiCampo,
     nullptr},
    {"ActIncluiCampoLista", "Criar novo campo com lista de opções", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiCampoRadio", "Criar novo campo de seleção de opção única", tComandoQLM::IncluiCampo, nullptr},
    {"ActincluiCampoEquacao", "Criar novo campo de equação", tComandoQLM::IncluiCampo, nullptr},
    {"ActIncluiComentarios", "Criar novo comentário (texto estático)", tComandoQLM::IncluiCampo, nullptr},
    {"ActExcluiCampoAtual", "Excluir campo atual", tComandoQLM::ExcluiCampoAtual, "Ctrl+Del"},
    {"ActModificaCampo", "Modificar campo atual", tComandoQLM::ModificaCampo, nullptr},
    {"ActModificaAspectoCampo", "Modificar aspecto do campo atual", tComandoQLM::ModificaAspecto, nullptr},
    {"ActAlinhaTitulos", "Alinhar títulos dos painéis", tComandoQLM::AlinhaTitulos, nullptr},
    {"ActAlinhaCampos", "Alinhar coluna interna", tComandoQLM::AlinhaCampos, nullptr},
    {"ActAlinhaTodosCampos", "Alinhar todas as colunas internas", tComandoQLM::AlinhaTodosCampos, nullptr},
    {"ActHome", "Inserir campos no início", tComandoQLM::Posicao, nullptr},
    {"ActUp", "Incluir campos imediatamente acima do campo ativo", tComandoQLM::Posicao, nullptr},
    {"ActDown", "Incluir campos imediatamente abaixo do campo ativo", tComandoQLM::Posicao, nullptr},
    {"ActEnd", "Incluir campos no final ", tComandoQLM::Posicao, nullptr},
    {"ActSetFonteColor", "Cor da fonte", tComandoQLM::FonteCor, nullptr},
    {"ActNegrito", "Negrito", tComandoQLM::Negrito, nullptr},
    {"ActItalico", "Itálico", tComandoQLM::Italico, nullptr},
    {"ActSublinhado", "Sublinhado", tComandoQLM::Sublinhado, nullptr},
    {"ActModificaTabela", "Modificar tabela existente", tComandoQLM::Tabelas, nullptr},
    {"ActAtivaOrvan", "Ativar o módulo de estatística do Orvan Vivo", tComandoQLM::AtivaOrvan, nullptr},
    {"ActAtivaKRQ", "Ativar o Processador de Bancos de Dados", tComandoQLM::AtivaKRQ, nullptr},
    {"ActSobreIQLM", "Sobre o Q.L.M. Vivo", tComandoQLM::SobreQLM, "Ctrl+Shift+Alt+G"},
    {"ActSobreaZuno", "Sobre a Zuno Rovurivazur", tComandoQLM::SobreZuno, "Ctrl+Shift+Alt+A"},
    {"ActAtualizar", "Atualizar para versão mais recente do Q.L.M. Vivo", tComandoQLM::Atualizar, nullptr},
};
} // namespace

TFormQLM::TFormQLM(const TAmbienteQLM& ambiente, QWidget* pai) : QMainWindow(pai), ambiente_(ambiente) {
    setWindowTitle(QStringLiteral("Gerador de bancos de dados"));
    setMinimumSize(960, 420);
    inicializa();
}

TFormQLM::~TFormQLM() {
    TTelaBD& tela = TelaBD();
    if (tela.Gravacao == this) tela.Gravacao = nullptr;
    if (tela.Eventos == this) tela.Eventos = nullptr;
    if (ConversaoDeRegistros() == static_cast<IConversaoDeRegistros*>(this)) InstalaConversaoDeRegistros(nullptr);
    // The panels go with the window; the screen keeps no reference to them.
    tela.Modificado = false;
    if (tela.Area == Area()) {
        tela.LimpaTela(Area());
        tela.Area = nullptr;
        tela.MolduraSelecao = nullptr;
        tela.TimerPisca = nullptr;
    }
}

QAction* TFormQLM::Acao(const char* nome) const {
    const auto i = acoes_.find(QLatin1String(nome));
    return i == acoes_.end() ? nullptr : i->second;
}

QWidget* TFormQLM::Area() const { return CanvasAreaDeDados; }

void TFormQLM::inicializa() {
    TipoDoModulo = 2;
    // The version held in the program must be the executable's own; a difference is reported and start-up goes
    // on.
    if (VersaoQLM.isEmpty()) PreparaVersoesDosModulos();
    ConfereVersaoDoExecutavel(DecodificaTexto(VersaoQLM), ambiente_.VersaoDoExecutavel);
    estrutura_ = std::make_unique<TEstrutBancoDeDados>(*ambiente_.Registro, ambiente_.DiretorioDeDados);
    estrutura_->Tabela = &tabela_;
    tabelas_ = std::make_unique<TControleTabelas>(ambiente_.ArquivoDeTabelas);
    criaAcoes();
    criaMenus();
    criaSuperficie();
    criaBarras();
    criaStatus();
    preparaMenus();
    dialogoNovo_ = new TFormCriarNovobancoDeDados(estrutura_->Cabecalho, ambiente_.DiretorioDeDados, this);
    LeFontesPadrao();
    MontaMenuDeRecentes();
    LabelNomeBanco->setToolTip(QStringLiteral("\r\n Pasta dos bancos de dados: \r\n") + ambiente_.DiretorioDeDados +
                               QStringLiteral(" \r\n"));
    LigaPaineisAEstrutura(*estrutura_, this, Area());
    TTelaBD& tela = TelaBD();
    tela.Gravacao = this;
    tela.Eventos = this;
    InstalaConversaoDeRegistros(this);
    superficie_ = std::make_unique<TSuperficieBD>(tela);
    superficie_->Dono = this;
    superficie_->PreparaSuperficie(Area(), QuadroPainelAtivo, SHandle, TimerCursor);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) larguraDaTela_ = tela->geometry().width();
    LarguraDaTela = larguraDaTela_;
    regua_ = {EsquerdaDosPaineis, LarguraDosPaineis};
    ajustandoRegua_ = true;
    HRegua->resizeSection(0, regua_.Esquerda);
    HRegua->resizeSection(1, regua_.Largura);
    ajustandoRegua_ = false;
    DefineTag(HRegua, tgSubTitulo);
    LinhaDeDestino = -1;
    MostraNomeDoBanco(NenhumBancoDeDadosQLM);
    BancoAberto = false;
    // The margins and element fonts the layout dialog saved as the defaults of new fields.
    LeMargensBasicas(*ambiente_.Configuracao);
    LeFontesDosElementos(*ambiente_.Configuracao);
    Acao("ActEnd")->setChecked(true);
    MostraPosicaoDeInsercao();
    ocioso_ = new QTimer(this);
    ocioso_->setInterval(150);
    connect(ocioso_, &QTimer::timeout, this, &TFormQLM::AtualizaComandos);
    ocioso_->start();
    AtualizaComandos();
}

void TFormQLM::criaAcoes() {
    for (const auto& d : definicoes) {
        auto* a = new QAction(QString::fromUtf8(d.legenda), this);
        a->setObjectName(QLatin1String(d.nome));
        if (d.atalho) a->setShortcut(QKeySequence(QLatin1String(d.atalho)));
        a->setProperty("Regra", int(d.comando));
        acoes_[QLatin1String(d.nome)] = a;
    }
    auto liga = [this](const char* nome, void (TFormQLM::*f)()) {
        connect(Acao(nome), &QAction::triggered, this, [this, f] { (this->*f)(); });
    };
    liga("ActCriarBD", &TFormQLM::ActCriarBDExecute);
    liga("ActAbrirBD", &TFormQLM::ActAbrirBDExecute);
    liga("ActFecharBanco", &TFormQLM::ActFecharBancoExecute);
    liga("ActGravarBD", &TFormQLM::ActGravarBDExecute);
    liga("ActRenomearBDados", &TFormQLM::ActRenomearBDadosExecute);
    liga("ActClonarbancoDeDados", &TFormQLM::ActClonarbancoDeDadosExecute);
    liga("ActGravarBackup", &TFormQLM::ActGravarBackupExecute);
    liga("ActRestaurarBackup", &TFormQLM::ActRestaurarBackupExecute);
    liga("ActDatabaseInfo", &TFormQLM::ActDatabaseInfoExecute);
    liga("ActReparar", &TFormQLM::ActRepararExecute);
    liga("ActExcluirBancoDedados", &TFormQLM::ActExcluirBancoDedadosExecute);
    liga("ActAtualizar", &TFormQLM::ActAtualizarExecute);
    liga("ActExcluiCampoAtual", &TFormQLM::ActExcluiCampoAtualExecute);
    liga("ActAlinhaTitulos", &TFormQLM::ActAlinhaTitulosExecute);
    liga("ActAlinhaCampos", &TFormQLM::ActAlinhaCamposExecute);
    liga("ActAlinhaTodosCampos", &TFormQLM::ActAlinhaTodosCamposExecute);
    liga("ActNegrito", &TFormQLM::ActNegritoExecute);
    liga("ActItalico", &TFormQLM::ActItalicoExecute);
    liga("ActSublinhado", &TFormQLM::ActSublinhadoExecute);
    liga("ActSetFonteColor", &TFormQLM::ActSetFonteColorExecute);
    connect(Acao("ActSair"), &QAction::triggered, this, &QWidget::close);
    connect(Acao("ActModificaTabela"), &QAction::triggered, this, [this] { EditaTabelasDeVariaveis(*tabelas_, this); });
    connect(Acao("ActSobreaZuno"), &QAction::triggered, this, [] { MostraSobre(1); });
    connect(Acao("ActAtivaOrvan"), &QAction::triggered, this, [this] {
        tInformacaoProcesso info;
        ExecutaProgramaDesacoplado(ambiente_.PastaDoPrograma + QStringLiteral("Orvan Vivo"), ambiente_.PastaDoPrograma,
                                   {}, info);
    });
    connect(Acao("ActAtivaKRQ"), &QAction::triggered, this, [this] {
        tInformacaoProcesso info;
        ExecutaProgramaDesacoplado(ambiente_.PastaDoPrograma + QStringLiteral("K.R.Q. Vivo"), ambiente_.PastaDoPrograma,
                                   {}, info);
    });
    auto* posicoes = new QActionGroup(this);
    for (const char* n : {"ActHome", "ActUp", "ActDown", "ActEnd"}) {
        QAction* a = Acao(n);
        a->setCheckable(true);
        posicoes->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { ActPosicaoExecute(a); });
    }
    for (const char* n : {"ActNegrito", "ActItalico", "ActSublinhado"}) Acao(n)->setCheckable(true);
    ItemMenuItemPainel = new QAction(QStringLiteral("Mostra informações do campo"), this);
    ItemMenuItemPainel->setObjectName(QStringLiteral("ActMostraInfoCampo"));
    connect(ItemMenuItemPainel, &QAction::triggered, this, &TFormQLM::ActMostraInfoCampoExecute);
    ligaComandosDosCampos();
}

void TFormQLM::criaMenus() {
    QMenuBar* barra = menuBar();
    QMenu* bancos = barra->addMenu(QStringLiteral("      &Bancos de dados      "));
    for (const char* n : {"ActCriarBD", "ActAbrirBD", "ActFecharBanco", "ActGravarBD", "ActRenomearBDados"})
        bancos->addAction(Acao(n));
    bancos->addSeparator();
    bancos->addAction(Acao("ActClonarbancoDeDados"));
    QMenu* backup = bancos->addMenu(QStringLiteral("Gravar ou restaurar cópia de segurança (\"Backup\")"));
    backup->addAction(Acao("ActGravarBackup"));
    backup->addAction(Acao("ActRestaurarBackup"));
    bancos->addSeparator();
    bancos->addAction(Acao("ActDatabaseInfo"));
    bancos->addSeparator();
    bancos->addAction(Acao("ActReparar"));
    bancos->addSeparator();
    bancos->addAction(Acao("ActExcluirBancoDedados"));
    bancos->addSeparator();
    bancos->addAction(Acao("ActSair"));

    // The edit menu is kept hidden: its commands have no handler.
    QMenu* editar = barra->addMenu(QStringLiteral("        Editar        "));
    editar->menuAction()->setVisible(false);

    MenuCampos = barra->addMenu(QStringLiteral("       Campos       "));
    QMenu* individual = MenuCampos->addMenu(QStringLiteral("Incluir campo individual"));
    for (const char* n : {"ActIncluiCampoInteiro", "ActIncluiCampoReal", "ActIncluiCampoTexto", "ActIncluiCampoData",
                          "ActincluiCampoEquacao", "ActIncluiCampoMemo", "ActIncluiCampoLista", "ActIncluiCampoRadio",
                          "ActIncluiComentarios"})
        individual->addAction(Acao(n));
    QMenu* grupo = MenuCampos->addMenu(QStringLiteral("Incluir grupo de campos"));
    for (const char* n : {"ActIncluiGrupoInteiros", "ActIncluiGrupoReais", "ActIncluiGrupoTexto", "ActIncluiGrupoData",
                          "ActIncluiGrupoSelecionavel"})
        grupo->addAction(Acao(n));
    MenuCampos->addSeparator();
    MenuCampos->addAction(Acao("ActExcluiCampoAtual"));
    MenuCampos->addSeparator();
    MenuCampos->addAction(Acao("ActModificaCampo"));
    MenuCampos->addAction(Acao("ActModificaAspectoCampo"));
    connect(MenuCampos, &QMenu::aboutToShow, this, &TFormQLM::menuCamposAbrindo);

    QMenu* tabelas = barra->addMenu(QStringLiteral("      Tabelas      "));
    QAction* criaTabela = tabelas->addAction(QStringLiteral("Criar nova tabela ou modificar tabela existente"));
    criaTabela->setObjectName(QStringLiteral("Criarnovatabelaoumodificartabelaexistente1"));
    connect(criaTabela, &QAction::triggered, this, [this] { EditaTabelasDeVariaveis(*tabelas_, this); });

    QMenu* qlm = barra->addMenu(QStringLiteral("      Q.L.M. Vivo       "));
    qlm->addAction(Acao("ActAtivaOrvan"));
    qlm->addAction(Acao("ActAtivaKRQ"));
    qlm->addSeparator();
    qlm->addAction(Acao("ActSobreIQLM"));
    qlm->addAction(Acao("ActSobreaZuno"));
    qlm->addSeparator();
    qlm->addAction(Acao("ActAtualizar"));

    MenuRecentes = new QMenu(this);
    for (int i = 0; i < NumeroDeBancosRecentes; ++i) {
        QAction* a = MenuRecentes->addAction(QString());
        connect(a, &QAction::triggered, this, [this, a] {
            const QString nome = a->text();
            if (estrutura_->ListaBancosDeDados().contains(nome)) AbreBancoDeDados(nome);
        });
    }

    // The design pop-up menu of the sizing handle and of every panel.
    PMenuDeskTop = new QMenu(this);
    PMenuDeskTop->addAction(ItemMenuItemPainel);
    PMenuDeskTop->addSeparator();
    PMenuDeskTop->addAction(Acao("ActModificaCampo"));
    PMenuDeskTop->addAction(Acao("ActModificaAspectoCampo"));
    QMenu* insere = PMenuDeskTop->addMenu(QStringLiteral("Insere campo"));
    QMenu* m = insere->addMenu(QStringLiteral("Inclui campo de texto"));
    for (const char* n : {"ActIncluiCampoTexto", "ActIncluiGrupoTexto", "ActIncluiCampoMemo"}) m->addAction(Acao(n));
    m = insere->addMenu(QStringLiteral("Incluir campo numérico sem decimais"));
    for (const char* n : {"ActIncluiCampoInteiro", "ActIncluiGrupoInteiros"}) m->addAction(Acao(n));
    m = insere->addMenu(QStringLiteral("Incluir campo numérico com decimais"));
    for (const char* n : {"ActIncluiCampoReal", "ActIncluiGrupoReais"}) m->addAction(Acao(n));
    m = insere->addMenu(QStringLiteral("Incluir campo de data "));
    for (const char* n : {"ActIncluiCampoData", "ActIncluiGrupoData"}) m->addAction(Acao(n));
    m = insere->addMenu(QStringLiteral("Incluir campo com opção única"));
    for (const char* n : {"ActIncluiCampoLista", "ActIncluiCampoRadio"}) m->addAction(Acao(n));
    insere->addAction(Acao("ActIncluiGrupoSelecionavel"));
    insere->addAction(Acao("ActincluiCampoEquacao"));
    insere->addAction(Acao("ActIncluiComentarios"));
    PMenuDeskTop->addAction(Acao("ActExcluiCampoAtual"));
    PMenuDeskTop->addSeparator();
    for (const char* n : {"ActAlinhaTitulos", "ActAlinhaCampos", "ActAlinhaTodosCampos"})
        PMenuDeskTop->addAction(Acao(n));
    PMenuDeskTop->addSeparator();
    QAction* novaTabela = PMenuDeskTop->addAction(QStringLiteral("Criar nova tabela"));
    connect(novaTabela, &QAction::triggered, this, [this] { EditaTabelasDeVariaveis(*tabelas_, this); });
    connect(PMenuDeskTop, &QMenu::aboutToShow, this, &TFormQLM::menuDeskTopAbrindo);

    // The movement keys: shortcuts of the window, never shown as a menu.
    struct tTecla {
        QKeySequence tecla;
        std::function<void()> acao;
    };
    const tTecla teclas[] = {
        {QKeySequence(Qt::Key_PageUp), [this] { rolagem(-SBAreaDeTrabalho->viewport()->height()); }},
        {QKeySequence(Qt::Key_PageDown), [this] { rolagem(SBAreaDeTrabalho->viewport()->height()); }},
        {QKeySequence(Qt::Key_Home),
         [this] { SBAreaDeTrabalho->verticalScrollBar()->setValue(SBAreaDeTrabalho->verticalScrollBar()->minimum()); }},
        {QKeySequence(Qt::Key_End),
         [this] { SBAreaDeTrabalho->verticalScrollBar()->setValue(SBAreaDeTrabalho->verticalScrollBar()->maximum()); }},
    };
    for (const tTecla& t : teclas) {
        auto* a = new QAction(this);
        a->setShortcut(t.tecla);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, t.acao);
        addAction(a);
    }
}

void TFormQLM::criaBarras() {
    auto* esquerda = new QToolBar(QStringLiteral("Campos"), this);
    esquerda->setMovable(false);
    esquerda->setFixedWidth(48);
    for (const char* n :
         {"ActIncluiCampoTexto", "ActIncluiGrupoTexto", "ActIncluiCampoInteiro", "ActIncluiGrupoInteiros",
          "ActIncluiCampoReal", "ActIncluiGrupoReais", "ActIncluiCampoData", "ActIncluiGrupoData",
          "ActIncluiCampoLista", "ActIncluiCampoRadio", "ActIncluiGrupoSelecionavel", "ActincluiCampoEquacao",
          "ActIncluiCampoMemo", "ActIncluiComentarios"})
        esquerda->addAction(Acao(n));
    esquerda->addSeparator();
    for (const char* n : {"ActAlinhaTitulos", "ActAlinhaCampos", "ActAlinhaTodosCampos"}) esquerda->addAction(Acao(n));
    esquerda->addSeparator();
    esquerda->addAction(Acao("ActExcluiCampoAtual"));
    esquerda->addSeparator();
    for (const char* n : {"ActHome", "ActUp", "ActEnd", "ActDown"}) esquerda->addAction(Acao(n));
    addToolBar(Qt::LeftToolBarArea, esquerda);

    auto* topo = new QToolBar(QStringLiteral("Bancos de dados"), this);
    topo->setMovable(false);
    LabelNomeBanco = new QLabel(QStringLiteral("Nenhum banco de dados"));
    QFont negrito = LabelNomeBanco->font();
    negrito.setBold(true);
    LabelNomeBanco->setFont(negrito);
    LabelNomeBanco->installEventFilter(this);
    topo->addWidget(LabelNomeBanco);
    PainelModificado = new QLabel(QStringLiteral("Modificado"));
    PainelModificado->setStyleSheet(QStringLiteral("background: red; color: white"));
    PainelModificado->setFixedWidth(1);
    topo->addWidget(PainelModificado);
    topo->addAction(Acao("ActDatabaseInfo"));
    topo->addAction(Acao("ActAbrirBD"));
    if (auto* b = qobject_cast<QToolButton*>(topo->widgetForAction(Acao("ActAbrirBD")))) {
        b->setMenu(MenuRecentes);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    for (const char* n : {"ActFecharBanco", "ActCriarBD", "ActGravarBD", "ActReparar"}) topo->addAction(Acao(n));
    ImageOndeInserir = new QLabel;
    ImageOndeInserir->setObjectName(QStringLiteral("ImageOndeInserir"));
    ImageOndeInserir->setFixedWidth(24);
    ImageOndeInserir->setAlignment(Qt::AlignCenter);
    topo->addWidget(ImageOndeInserir);
    topo->addAction(Acao("ActModificaCampo"));
    topo->addAction(Acao("ActModificaAspectoCampo"));
    ComboFonteName = new QComboBox;
    ComboFonteName->setMinimumWidth(150);
    ComboFonteSize = new QComboBox;
    ComboFonteSize->setEditable(true);
    ConfiguraComboFonte(
        ComboFonteName, true, [this](QObject*) { ActSetFonteNameExecute(); }, this);
    ConfiguraComboTamanhoFonte(
        ComboFonteSize, [this](QObject*) { ActSetFonteSizeExecute(); }, this);
    ComboFonteName->setEnabled(false);
    ComboFonteSize->setEnabled(false);
    topo->addWidget(ComboFonteName);
    topo->addWidget(ComboFonteSize);
    for (const char* n : {"ActNegrito", "ActItalico", "ActSublinhado"}) topo->addAction(Acao(n));
    ShapeCorFonte = new QLabel;
    ShapeCorFonte->setFixedSize(16, 16);
    topo->addWidget(ShapeCorFonte);
    topo->addAction(Acao("ActSetFonteColor"));
    for (const char* n : {"ActModificaTabela", "ActSobreIQLM", "ActAtivaOrvan", "ActAtivaKRQ", "ActSobreaZuno"})
        topo->addAction(Acao(n));
    auto* mola = new QWidget;
    mola->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    topo->addWidget(mola);
    topo->addAction(Acao("ActSair"));
    addToolBar(Qt::TopToolBarArea, topo);
}

void TFormQLM::criaSuperficie() {
    auto* central = new QWidget;
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    modeloRegua_ = new QStandardItemModel(0, 3, this);
    modeloRegua_->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("«Início da área de trabalho"), QStringLiteral("«fim")});
    HRegua = new QHeaderView(Qt::Horizontal);
    HRegua->setModel(modeloRegua_);
    HRegua->setSectionResizeMode(QHeaderView::Interactive);
    HRegua->setMinimumSectionSize(0);
    HRegua->setStretchLastSection(true);
    // Only the user's change of the margin or the column moves the panels; the filler follows the window.
    connect(HRegua, &QHeaderView::sectionResized, this, [this](int secao) {
        if (!ajustandoRegua_ && secao < 2) reguaMudou();
    });
    v->addWidget(HRegua);
    SBAreaDeTrabalho = new QScrollArea;
    SBAreaDeTrabalho->setWidgetResizable(false);
    CanvasAreaDeDados = new TAreaDeDados;
    CanvasAreaDeDados->resize(960, 600);
    SBAreaDeTrabalho->setWidget(CanvasAreaDeDados);
    v->addWidget(SBAreaDeTrabalho, 1);
    connect(CanvasAreaDeDados, &TAreaDeDados::Clicada, this, [this] {
        SHandle->LiberaControles();
        TelaBD().CancelaSelecao();
        CanvasAreaDeDados->update();
    });
    QuadroPainelAtivo = new QFrame(CanvasAreaDeDados);
    QuadroPainelAtivo->setFrameShape(QFrame::Box);
    QuadroPainelAtivo->setLineWidth(2);
    QuadroPainelAtivo->setStyleSheet(QStringLiteral("QFrame { border: 2px solid aqua; background: transparent; }"));
    QuadroPainelAtivo->setAttribute(Qt::WA_TransparentForMouseEvents);
    QuadroPainelAtivo->setEnabled(false);
    QuadroPainelAtivo->hide();
    SHandle = new TStretchHandle(CanvasAreaDeDados);
    SHandle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SHandle, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PMenuDeskTop->popup(SHandle->mapToGlobal(p)); });
    connect(SHandle, &TStretchHandle::MouseDown, this, [this](QMouseEvent*) {
        const QRect r = SHandle->geometry();
        AlcaAntes = {r.left(), r.top(), r.right(), r.bottom()};
        controleNaPressao_ = controleNaAlca();
        if (controleNaPressao_) lugarNaPressao_ = controleNaPressao_->geometry();
    });
    connect(SHandle, &TStretchHandle::MouseUp, this, [this](QMouseEvent*) {
        const QRect r = SHandle->geometry();
        if (AlcaAntes != std::array<int, 4>{r.left(), r.top(), r.right(), r.bottom()}) TelaBD().Modificado = true;
        if (controleNaPressao_ && controleNaPressao_->geometry() != lugarNaPressao_) {
            controleMovido_ = controleNaPressao_;
            lugarAntes_ = lugarNaPressao_;
        }
    });

    connect(SHandle, &TStretchHandle::KeyDown, this, [this](QKeyEvent* e) {
        QWidget* c = SHandle->NumeroDeControles() > 0 ? SHandle->Controle(0) : nullptr;
        if (c && ((e->key() == Qt::Key_F2 && qobject_cast<QLineEdit*>(c)) || qobject_cast<QPlainTextEdit*>(c))) {
            c->setFocus();
            SHandle->LiberaControles();
        }
        if (e->key() >= Qt::Key_Left && e->key() <= Qt::Key_Down) TelaBD().Modificado = true;
        // The handle keeps the focus after a drag: Ctrl+Z there takes the drag back.
        if (e->key() == Qt::Key_Z && e->modifiers() == Qt::ControlModifier) desfazMovimentoDaAlca();
    });
    TimerCursor = new QTimer(this);
    TimerCursor->setInterval(500);
    connect(TimerCursor, &QTimer::timeout, this, [this] {
        TPainel* p = painelSelecionado();
        if (!p) {
            QuadroPainelAtivo->hide();
            return;
        }
        if (QuadroPainelAtivo->isEnabled()) QuadroPainelAtivo->setVisible(!QuadroPainelAtivo->isVisible());
        if (QuadroPainelAtivo->isVisible()) {
            AjustaMolduraDeSelecao(QuadroPainelAtivo, p);
            QuadroPainelAtivo->raise();
        }
    });
    setCentralWidget(central);
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TFormQLM::programaAtivado);
}

void TFormQLM::criaStatus() {
    const int larguras[] = {0, 47, 42, 42, 90, 25, 200};
    for (int i = 0; i < 7; ++i) {
        PainelStatus[size_t(i)] = new QLabel;
        if (larguras[i] > 0) PainelStatus[size_t(i)]->setFixedWidth(larguras[i]);
        if (i == 0)
            statusBar()->addWidget(PainelStatus[0], 1);
        else
            statusBar()->addPermanentWidget(PainelStatus[size_t(i)]);
    }
    PainelStatus[0]->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; padding-left: 10px"));
    // The version text the program holds, as the other programs of the suite show theirs.
    if (VersaoQLM.isEmpty()) PreparaVersoesDosModulos();
    PainelStatus[4]->setText(DecodificaTexto(VersaoQLM));
    PainelStatus[6]->installEventFilter(this);
}

TPainel* TFormQLM::painelSelecionado() const { return superficie_ ? superficie_->PainelSelecionado() : nullptr; }

QWidget* TFormQLM::controleNaAlca() const {
    return SHandle && SHandle->NumeroDeControles() > 0 ? SHandle->Controle(0) : nullptr;
}

void TFormQLM::AtualizaComandos() {
    tEstadoDoQLM e;
    e.BancoAberto = BancoAberto;
    e.NomeDoBanco = NomeDoBancoAtual();
    e.PainelSelecionado = QuadroPainelAtivo->isEnabled() && painelSelecionado();
    if (TPainel* p = painelSelecionado()) e.TipoDoPainelSelecionado = p->Tipo;
    QWidget* c = controleNaAlca();
    e.ControleNaAlca = c;
    e.FonteNaAlca = c && FonteDoElemento(c, false) != -2;
    e.OrvanPresente = ArquivoExiste(ambiente_.PastaDoPrograma + QStringLiteral("Orvan Vivo"));
    e.KRQPresente = ArquivoExiste(ambiente_.PastaDoPrograma + QStringLiteral("K.R.Q. Vivo"));
    e.Modificado = TelaBD().Modificado;
    e.DialogosDeCampo = true;
    const tComandosDoQLM r = RegrasDoQLM(e);
    for (const auto& entrada : acoes_) {
        QAction* a = entrada.second;
        a->setEnabled(r.Habilita(tComandoQLM(a->property("Regra").toInt())));
    }
    PainelModificado->setFixedWidth(r.LarguraModificado);
    ImageOndeInserir->setEnabled(e.BancoAberto);
    if (!ComboFonteName->hasFocus()) {
        ComboFonteName->setEnabled(e.ControleNaAlca);
        ComboFonteSize->setEnabled(e.ControleNaAlca);
        if (c && e.FonteNaAlca) {
            const TFonte f = FonteDoControle(c);
            ShapeCorFonte->setStyleSheet(QStringLiteral("background: %1").arg(CorParaQColor(f.Cor).name()));
            Acao("ActNegrito")->setChecked(f.Estilo & fsBold);
            Acao("ActItalico")->setChecked(f.Estilo & fsItalic);
            Acao("ActSublinhado")->setChecked(f.Estilo & fsUnderline);
        } else {
            ShapeCorFonte->setStyleSheet(QString());
        }
    }
    mostraTeclado();
    ajustaArea();
}

void TFormQLM::ajustaArea() {
    int fundo = 0, direita = 0;
    for (TPainel* p : PaineisDaArea(Area())) {
        fundo = std::max(fundo, p->y() + p->height());
        direita = std::max(direita, p->x() + p->width());
    }
    const QSize vista = SBAreaDeTrabalho->viewport()->size();
    const QSize tamanho(std::max(vista.width(), direita + 20), std::max(vista.height(), fundo + 20));
    if (CanvasAreaDeDados->size() != tamanho) CanvasAreaDeDados->resize(tamanho);
}

QString TFormQLM::NomeDoBancoAtual() const {
    const QString t = LabelNomeBanco->text();
    return t.compare(NenhumBancoDeDadosQLM, Qt::CaseInsensitive) == 0 ? NenhumBancoDeDadosQLM : t;
}

void TFormQLM::MostraNomeDoBanco(const QString& nome) {
    LabelNomeBanco->setText(nome);
    setWindowTitle(QStringLiteral("Q.L.M. Gerador de Bancos de Dados - [") + nome + QLatin1Char(']'));
}

void TFormQLM::MontaMenuDeRecentes() {
    const QStringList lista = LeBancosRecentes(*ambiente_.Configuracao, SecaoRecentesQLM);
    const QList<QAction*> itens = MenuRecentes->actions();
    for (int i = 0; i < itens.size() && i < lista.size(); ++i) {
        itens[i]->setText(lista[i]);
        itens[i]->setVisible(!lista[i].isEmpty());
    }
}

void TFormQLM::RegistraBancoRecente(const QString& nome) {
    GravaBancosRecentes(*ambiente_.Configuracao, SecaoRecentesQLM,
                        ComBancoRecente(LeBancosRecentes(*ambiente_.Configuracao, SecaoRecentesQLM), nome));
    MontaMenuDeRecentes();
}

void TFormQLM::RetiraDoMenuDeRecentes(const QString& nome) {
    GravaBancosRecentes(*ambiente_.Configuracao, SecaoRecentesQLM,
                        SemBancoRecente(LeBancosRecentes(*ambiente_.Configuracao, SecaoRecentesQLM), nome));
    MontaMenuDeRecentes();
}

bool TFormQLM::LimpaAreaDeTrabalho() {
    SHandle->LiberaControles();
    if (!TelaBD().LimpaTela(Area())) return false;
    abandonaBancoNovo();
    return true;
}

void TFormQLM::abandonaBancoNovo() {
    if (!bancoNovo_) return;
    bancoNovo_ = false;
    const QString nome = estrutura_->Cabecalho.NomeBanco;
    const QString arquivo = estrutura_->ArquivoDeDadosDoBanco(nome);
    // Only the files this entry names, and only while no other program holds them.
    if (arquivo.isEmpty() || arquivo.compare(estrutura_->Cabecalho.ArquivoDados, Qt::CaseInsensitive) != 0) return;
    TTravaDeTabela trava;
    if (!trava.Trava(ambiente_.DiretorioDeDados + arquivo, nullptr)) return;
    trava.Libera();
    tabela_.AssociaTabela({}, {});
    ApagaArquivosDoBanco(ambiente_.DiretorioDeDados, arquivo);
    estrutura_->RemoveDoRegistro(nome);
    RetiraDoMenuDeRecentes(nome);
}

void TFormQLM::LeFontesPadrao() { LeFontesPadraoQLM(*ambiente_.Configuracao, FontesDaTela); }
void TFormQLM::GravaFontesPadrao() { GravaFontesPadraoQLM(*ambiente_.Configuracao, FontesDaTela); }

int TFormQLM::NumeroDePaineis() const { return static_cast<int>(PaineisDaArea(Area()).size()); }

void TFormQLM::Inicia(int registros, int camposOrigem, int camposDestino) {
    IniciaConversao(registros, camposOrigem, camposDestino);
}
void TFormQLM::Atualiza(int percentual) { AtualizaConversao(percentual); }
void TFormQLM::Finaliza() { FinalizaConversao(); }

void TFormQLM::Aviso(const QString& titulo, const QString& texto, int duracao) {
    MostraMensagemPopupNoFormulario(this, titulo, texto, 7, 5, duracao);
}

void TFormQLM::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (primeiraAtivacao_) {
        primeiraAtivacao_ = false;
        // The first activation runs after the window is on the screen, so its dialogs stand over it.
        QTimer::singleShot(0, this, &TFormQLM::primeiraAtivacao);
    }
}

void TFormQLM::primeiraAtivacao() {
    PainelStatus[0]->clear();
    QString nome;
    if (BancoDeDadosDoReinicioQLM(ambiente_.Argumentos, nome)) AbreBancoDeDados(nome);
    if (VerificaNovaVersao(true) == nvBaixar) {
        ActAtualizarExecute();
        // The update hands over to the updater and closes the window: nothing is opened behind it.
        if (!isVisible()) return;
    }
    if (NomeDoBancoAtual() == NenhumBancoDeDadosQLM) ActAbrirBDExecute();
}

void TFormQLM::changeEvent(QEvent* e) { QMainWindow::changeEvent(e); }

void TFormQLM::programaAtivado(Qt::ApplicationState estado) {
    // Coming back to the program with no database open offers the selection again. Only an activation from
    // outside counts: the window is also activated each time one of its own dialogs closes, and cancelling the
    // selection would then bring it straight back.
    if (estado != Qt::ApplicationActive || primeiraAtivacao_ || BancoAberto || abrindo_ ||
        QApplication::activeModalWidget() || NomeDoBancoAtual() != NenhumBancoDeDadosQLM || !isVisible())
        return;
    abrindo_ = true;
    ActAbrirBDExecute();
    abrindo_ = false;
}

void TFormQLM::closeEvent(QCloseEvent* e) {
    GravaFontesPadrao();
    TTelaBD& tela = TelaBD();
    while (tela.Modificado) {
        tPedidoMensagem p = PedidoMensagemFormatada(
            QStringLiteral(" A estrutura do banco de dados foi alterada."),
            QStringLiteral("\r\n\r\nA estrutura do banco de dados foi alterada e as alterações ainda não foram "
                           "salvas.\r\n\r\nDeseja salvar (gravar) a estrutura atual para que possa ser usada pelo "
                           "K.R.Q.?\r\n\r\n"),
            800, 7,
            {QStringLiteral("Gravar estrutura de banco de dados"), QStringLiteral("Não gravar dados atuais e sair"),
             QStringLiteral(" Cancelar ")},
            0, {mrYes, mrNo, mrCancel}, true);
        const int r = Servicos().Mensagem(p);
        if (r == mrYes) {
            GravaBancoDeDados(false);
        } else if (r == mrNo) {
            break;
        } else {
            e->ignore();
            return;
        }
    }
    abandonaBancoNovo();
    e->accept();
}

bool TFormQLM::eventFilter(QObject* o, QEvent* e) {
    if (o == LabelNomeBanco && e->type() == QEvent::MouseButtonRelease) {
        ActAbrirBDExecute();
        return true;
    }
    if (o == PainelStatus[6] && e->type() == QEvent::MouseButtonRelease) {
        MostraSobre(1);
        return true;
    }
    // Every left-button release anywhere repaints the surface, which clears a line a drag left behind.
    if (e->type() == QEvent::MouseButtonRelease && CanvasAreaDeDados) CanvasAreaDeDados->update();
    if (e->type() == QEvent::Wheel && o == SBAreaDeTrabalho->viewport()) {
        const int passos = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
        rolagem(-8 * passos);
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void TFormQLM::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        SHandle->LiberaControles();
        TelaBD().CancelaSelecao();
        CanvasAreaDeDados->update();
        return;
    }
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && !qobject_cast<QListView*>(focusWidget())) {
        if (SHandle->isVisible() && SHandle->TemControles()) {
            QKeyEvent tecla(QEvent::KeyPress, e->key(), e->modifiers());
            QApplication::sendEvent(SHandle, &tecla);
        } else {
            rolagem(e->key() == Qt::Key_Up ? -8 : 8);
        }
        return;
    }
    if ((e->modifiers() & Qt::ControlModifier) && (e->key() == Qt::Key_Home || e->key() == Qt::Key_End)) {
        QWidget* f = focusWidget();
        if (qobject_cast<QListView*>(f) || qobject_cast<QPlainTextEdit*>(f)) return;
        QScrollBar* b = SBAreaDeTrabalho->verticalScrollBar();
        SHandle->LiberaControles();
        b->setValue(e->key() == Qt::Key_Home ? b->minimum() : b->maximum());
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TFormQLM::rolagem(int delta) {
    QScrollBar* b = SBAreaDeTrabalho->verticalScrollBar();
    b->setValue(std::clamp(b->value() + delta, b->minimum(), b->maximum()));
}

void TFormQLM::reguaMudou() {
    QWidget* mantido = controleNaAlca();
    SHandle->LiberaControles();
    tRegua r = LimitaRegua({HRegua->sectionSize(0), HRegua->sectionSize(1)}, larguraDaTela_);
    ajustandoRegua_ = true;
    HRegua->resizeSection(0, r.Esquerda);
    HRegua->resizeSection(1, r.Largura);
    ajustandoRegua_ = false;
    TelaBD().CancelaSelecao();
    CanvasAreaDeDados->update();
    regua_ = r;
    EsquerdaDosPaineis = r.Esquerda;
    LarguraDosPaineis = r.Largura;
    const int rolagemHorizontal = SBAreaDeTrabalho->horizontalScrollBar()->value();
    for (TPainel* p : PaineisDaArea(Area()))
        p->setGeometry(r.Esquerda - rolagemHorizontal, p->y(), r.Largura, p->height());
    superficie_->ReposicionaPaineis(nullptr);
    if (TPainel* p = painelSelecionado()) TelaBD().SelecionaPainel(p);
    if (mantido) SHandle->AnexaControle(mantido);
}

void TFormQLM::MensagemDoPainel(TMensagemDoPainel& m) {
    TTelaBD& tela = TelaBD();
    switch (m.Numero) {
    case msgPainelMudou: tela.Modificado = true; break;
    case msgAlturaMudou: superficie_->AlturaDoPainelMudou(m); break;
    case msgFocoNaEntrada:
    case msgFocoNoMemo:
    case msgFocoNoBotao:
    case msgFocoNaCaixa:
    case msgFocoNaLista:
        if (m.Painel) {
            PainelStatus[0]->setText((m.Numero == msgFocoNaEntrada ? QStringLiteral("   ") : QString()) +
                                     m.Painel->Hint);
            tela.SelecionaPainel(m.Painel);
        }
        break;
    case msgTextoMudou:
    case msgOpcaoEscolhida:
    case msgCaixaClicada:
    case msgEquacaoDefinida: superficie_->ValorDeCampoMudou(m); break;
    case msgModificaAspecto: ActModificaAspectoCampoExecute(); break;
    default:
        // The edit requests (1027 to 1032) open the field dialog of the panel's kind; 1034 has no effect.
        superficie_->EditaCampo(m);
        break;
    }
}

void TFormQLM::desfazMovimentoDaAlca() {
    QWidget* c = controleMovido_;
    controleMovido_ = nullptr;
    if (!c) return;
    SHandle->LiberaControles();
    c->setGeometry(lugarAntes_);
    SelecionaControle(c);
    TelaBD().Modificado = true;
}
