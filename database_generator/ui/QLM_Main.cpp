/*
 * Runs the main window in which a database's fields are designed. A constant table of commands
 * becomes one action each, shared by the menus, the tool bars and the pop-up menu, and a timer
 * keeps recomputing which of them are enabled. The field panels stand on a scrolled canvas: the
 * ruler sets their left edge and width, the handle holds the control being moved, and the panels
 * report back through MensagemDoPainel. Edits set tela_.Modificado, which drives the label in the
 * tool bar and the question asked on closing. While bancoNovo_ is set, clearing the canvas or
 * closing the window discards the database's files.
 */
#include "database_generator/ui/QLM_Main.h"

#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvImagens.h"
#include "base/ui/Qv_SobreZuno.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/ZqAguardeConversao.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/BancosRecentes.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/TFExitProcDados.h"
#include "database_model/ui/ZqTabelasDosCampos.h"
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
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TAreaDeDados::TAreaDeDados(QWidget* pai) : QWidget(pai) {
    setAutoFillBackground(true);
    DefineTag(this, 0);
}

// Draws the drop line across the full width at the height LinhaDeDestino, in the canvas's own
// coordinates. A negative value means no line; 0 is a real position, the top edge.
void TAreaDeDados::paintEvent(QPaintEvent*) {
    if (LinhaDeDestino < 0) return;
    QPainter p(this);
    p.setPen(QPen(Qt::red, LarguraDaLinha));
    p.drawLine(0, LinhaDeDestino, width(), LinhaDeDestino);
}

// A press that a child widget accepts does not come up to here, so Clicada reports a press left to
// the canvas itself. The window answers it by clearing the selection.
void TAreaDeDados::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    emit Clicada();
}

namespace {

// Marks a row without a style picture. criaAcoes compares with it before asking the style for an
// icon, so the value never reaches standardIcon.
constexpr auto semImagem = QStyle::StandardPixmap(-1);

// A command of the window: its name (the action's), caption, shortcut, the rule that enables it, its picture (a
// style's picture, or letters drawn as an emblem), whether it is ticked, and what it does.
struct TDefinicaoDeComando {
    // Must equal the row's position in the table, since Acao and NomeDoComando use the id as an
    // index.
    tComandoQLM Id;
    const char* Nome;
    const char* Legenda;
    // Null when the command has no shortcut.
    const char* Atalho;
    // Several commands may share one rule, as the field insertions share IncluiCampo. Posicao has
    // a second effect: criaAcoes puts the commands with that rule in one exclusive group.
    tRegraQLM Regra;
    QStyle::StandardPixmap Imagem;
    // Null when the picture comes from the style.
    const char* Letras;
    bool Marcavel;
    // A plain function pointer, which lets the table be constexpr: the lambdas capture nothing and
    // receive the window as their argument.
    void (*Executa)(TFormQLM&);
};

using C = tComandoQLM;
using R = tRegraQLM;

// Every command of the window, in the order of its ids.
constexpr TDefinicaoDeComando definicoes[] = {
    {C::ActCriarBD, "ActCriarBD", "Criar novo banco de dados", "Ctrl+N", R::CriarBD, QStyle::SP_FileIcon, nullptr,
     false, [](TFormQLM& j) { j.ActCriarBDExecute(); }},
    {C::ActAbrirBD, "ActAbrirBD", "Abrir banco de dados existente", "Ctrl+A", R::AbrirBD, QStyle::SP_DialogOpenButton,
     nullptr, false, [](TFormQLM& j) { j.ActAbrirBDExecute(); }},
    {C::ActFecharBanco, "ActFecharBanco", "Fechar banco de dados Atual", "Ctrl+F4", R::FecharBanco,
     QStyle::SP_DialogCloseButton, nullptr, false, [](TFormQLM& j) { j.ActFecharBancoExecute(); }},
    {C::ActGravarBD, "ActGravarBD", "Gravar banco de dados atual", "Ctrl+S", R::GravarBD, QStyle::SP_DialogSaveButton,
     nullptr, false, [](TFormQLM& j) { j.ActGravarBDExecute(); }},
    {C::ActRenomearBDados, "ActRenomearBDados", "Mudar nome ou comentários do banco de dados", nullptr, R::RenomearBD,
     semImagem, "Ab", false, [](TFormQLM& j) { j.ActRenomearBDadosExecute(); }},
    {C::ActClonarbancoDeDados, "ActClonarbancoDeDados", "Clonar (duplicar) o banco de dados atual", nullptr,
     R::ClonarBD, semImagem, "2x", false, [](TFormQLM& j) { j.ActClonarbancoDeDadosExecute(); }},
    {C::ActGravarBackup, "ActGravarBackup", "Gravar cópia de segurança (\"backup\")", nullptr, R::GravarBackup,
     QStyle::SP_DriveFDIcon, nullptr, false, [](TFormQLM& j) { j.ActGravarBackupExecute(); }},
    {C::ActRestaurarBackup, "ActRestaurarBackup", "Restaurar dados da cópia de segurança (\"backup\")", nullptr,
     R::RestaurarBackup, QStyle::SP_BrowserReload, nullptr, false, [](TFormQLM& j) { j.ActRestaurarBackupExecute(); }},
    {C::ActDatabaseInfo, "ActDatabaseInfo", "Fornecer informações deste banco de dados", "F1", R::InformacoesBD,
     QStyle::SP_MessageBoxInformation, nullptr, false, [](TFormQLM& j) { j.ActDatabaseInfoExecute(); }},
    {C::ActReparar, "ActReparar", "Reparar banco de dados", nullptr, R::Reparar, QStyle::SP_DialogApplyButton, nullptr,
     false, [](TFormQLM& j) { j.ActRepararExecute(); }},
    {C::ActExcluirBancoDedados, "ActExcluirBancoDedados", "Excluir banco de dados ", nullptr, R::ExcluirBanco,
     QStyle::SP_TrashIcon, nullptr, false, [](TFormQLM& j) { j.ActExcluirBancoDedadosExecute(); }},
    {C::ActSair, "ActSair", "Sair", "Alt+F4", R::Sair, QStyle::SP_DialogCancelButton, nullptr, false,
     [](TFormQLM& j) { j.ActSairExecute(); }},
    {C::ActIncluiCampoInteiro, "ActIncluiCampoInteiro", "Criar novo campo de número inteiro ", nullptr, R::IncluiCampo,
     semImagem, "1", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpInteiro); }},
    {C::ActIncluiCampoReal, "ActIncluiCampoReal", "Criar novo campo de número real", nullptr, R::IncluiCampo, semImagem,
     "R", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpReal); }},
    {C::ActIncluiCampoTexto, "ActIncluiCampoTexto", "Criar novo campo de texto", nullptr, R::IncluiCampo, semImagem,
     "T", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpTexto); }},
    {C::ActIncluiCampoMemo, "ActIncluiCampoMemo", "Criar novo campo de texto de muitas linhas", nullptr, R::IncluiCampo,
     semImagem, "M", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpMemo); }},
    {C::ActIncluiCampoData, "ActIncluiCampoData", "Criar novo campo de data", nullptr, R::IncluiCampo, semImagem, "D",
     false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpData); }},
    {C::ActIncluiGrupoInteiros, "ActIncluiGrupoInteiros", "Criar novo grupo de campos de números inteiros", nullptr,
     R::IncluiCampo, semImagem, "1+", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpGrupoInteiro); }},
    {C::ActIncluiGrupoReais, "ActIncluiGrupoReais", "Criar novo grupo de campos de números reais", nullptr,
     R::IncluiCampo, semImagem, "R+", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpGrupoReal); }},
    {C::ActIncluiGrupoTexto, "ActIncluiGrupoTexto", "Criar novo grupo de campos de texto", nullptr, R::IncluiCampo,
     semImagem, "T+", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpGrupoTexto); }},
    {C::ActIncluiGrupoData, "ActIncluiGrupoData", "Criar novo grupo de campos de data", nullptr, R::IncluiCampo,
     semImagem, "D+", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpGrupoData); }},
    {C::ActIncluiGrupoSelecionavel, "ActIncluiGrupoSelecionavel",
     "Criar novo grupo de opções selecionáveis (ativo/inativo)", nullptr, R::IncluiCampo, semImagem, "V+", false,
     [](TFormQLM& j) { j.ActIncluiCampoExecute(tpGrupoSelecao); }},
    {C::ActIncluiCampoLista, "ActIncluiCampoLista", "Criar novo campo com lista de opções", nullptr, R::IncluiCampo,
     semImagem, "L", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpLista); }},
    {C::ActIncluiCampoRadio, "ActIncluiCampoRadio", "Criar novo campo de seleção de opção única", nullptr,
     R::IncluiCampo, semImagem, "O", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpBotaoExclusivo); }},
    {C::ActincluiCampoEquacao, "ActincluiCampoEquacao", "Criar novo campo de equação", nullptr, R::IncluiCampo,
     semImagem, "=", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpEquacao); }},
    {C::ActIncluiComentarios, "ActIncluiComentarios", "Criar novo comentário (texto estático)", nullptr, R::IncluiCampo,
     semImagem, "C", false, [](TFormQLM& j) { j.ActIncluiCampoExecute(tpComentario); }},
    {C::ActExcluiCampoAtual, "ActExcluiCampoAtual", "Excluir campo atual", "Ctrl+Del", R::ExcluiCampoAtual,
     QStyle::SP_DialogDiscardButton, nullptr, false, [](TFormQLM& j) { j.ActExcluiCampoAtualExecute(); }},
    {C::ActModificaCampo, "ActModificaCampo", "Modificar campo atual", nullptr, R::ModificaCampo,
     QStyle::SP_FileDialogDetailedView, nullptr, false, [](TFormQLM& j) { j.ActModificaCampoExecute(); }},
    {C::ActModificaAspectoCampo, "ActModificaAspectoCampo", "Modificar aspecto do campo atual", nullptr,
     R::ModificaAspecto, semImagem, "Aa", false, [](TFormQLM& j) { j.ActModificaAspectoCampoExecute(); }},
    {C::ActAlinhaTitulos, "ActAlinhaTitulos", "Alinhar títulos dos painéis", nullptr, R::AlinhaTitulos, semImagem, "AT",
     false, [](TFormQLM& j) { j.ActAlinhaTitulosExecute(); }},
    {C::ActAlinhaCampos, "ActAlinhaCampos", "Alinhar coluna interna", nullptr, R::AlinhaCampos, semImagem, "AC", false,
     [](TFormQLM& j) { j.ActAlinhaCamposExecute(); }},
    {C::ActAlinhaTodosCampos, "ActAlinhaTodosCampos", "Alinhar todas as colunas internas", nullptr,
     R::AlinhaTodosCampos, semImagem, "A*", false, [](TFormQLM& j) { j.ActAlinhaTodosCamposExecute(); }},
    {C::ActHome, "ActHome", "Inserir campos no início", nullptr, R::Posicao, QStyle::SP_ArrowUp, nullptr, true,
     [](TFormQLM& j) { j.ActPosicaoExecute(C::ActHome); }},
    {C::ActUp, "ActUp", "Incluir campos imediatamente acima do campo ativo", nullptr, R::Posicao, QStyle::SP_ArrowBack,
     nullptr, true, [](TFormQLM& j) { j.ActPosicaoExecute(C::ActUp); }},
    {C::ActDown, "ActDown", "Incluir campos imediatamente abaixo do campo ativo", nullptr, R::Posicao,
     QStyle::SP_ArrowForward, nullptr, true, [](TFormQLM& j) { j.ActPosicaoExecute(C::ActDown); }},
    {C::ActEnd, "ActEnd", "Incluir campos no final ", nullptr, R::Posicao, QStyle::SP_ArrowDown, nullptr, true,
     [](TFormQLM& j) { j.ActPosicaoExecute(C::ActEnd); }},
    {C::ActSetFonteColor, "ActSetFonteColor", "Cor da fonte", nullptr, R::FonteCor, semImagem, "Cr", false,
     [](TFormQLM& j) { j.ActSetFonteColorExecute(); }},
    {C::ActNegrito, "ActNegrito", "Negrito", nullptr, R::Negrito, semImagem, "N", true,
     [](TFormQLM& j) { j.ActNegritoExecute(); }},
    {C::ActItalico, "ActItalico", "Itálico", nullptr, R::Italico, semImagem, "I", true,
     [](TFormQLM& j) { j.ActItalicoExecute(); }},
    {C::ActSublinhado, "ActSublinhado", "Sublinhado", nullptr, R::Sublinhado, semImagem, "S", true,
     [](TFormQLM& j) { j.ActSublinhadoExecute(); }},
    {C::ActModificaTabela, "ActModificaTabela", "Modificar tabela existente", nullptr, R::Tabelas, semImagem, "Tb",
     false, [](TFormQLM& j) { j.ActModificaTabelaExecute(); }},
    {C::ActAtivaOrvan, "ActAtivaOrvan", "Ativar o módulo de estatística do Orvan Vivo", nullptr, R::AtivaOrvan,
     QStyle::SP_ComputerIcon, nullptr, false, [](TFormQLM& j) { j.ActAtivaOrvanExecute(); }},
    {C::ActAtivaKRQ, "ActAtivaKRQ", "Ativar o Processador de Bancos de Dados", nullptr, R::AtivaKRQ,
     QStyle::SP_DriveHDIcon, nullptr, false, [](TFormQLM& j) { j.ActAtivaKRQExecute(); }},
    {C::ActSobreIQLM, "ActSobreIQLM", "Sobre o Q.L.M. Vivo", "Ctrl+Shift+Alt+G", R::SobreQLM,
     QStyle::SP_MessageBoxQuestion, nullptr, false, [](TFormQLM& j) { j.ActSobreIQLMExecute(); }},
    {C::ActSobreaZuno, "ActSobreaZuno", "Sobre a Zuno Rovurivazur", "Ctrl+Shift+Alt+A", R::SobreZuno,
     QStyle::SP_DialogHelpButton, nullptr, false, [](TFormQLM& j) { j.ActSobreaZunoExecute(); }},
    {C::ActAtualizar, "ActAtualizar", "Atualizar para versão mais recente do Q.L.M. Vivo", nullptr, R::Atualizar,
     QStyle::SP_ArrowDown, nullptr, false, [](TFormQLM& j) { j.ActAtualizarExecute(); }},
};

// One row for each command, in the order of the ids: a command is found by its id alone.
constexpr bool definicoesNaOrdem() {
    // The size is compared first, because the loop alone would accept a table whose last rows are
    // missing.
    if (std::size(definicoes) != std::size_t(NumeroDeComandosQLM)) return false;
    for (std::size_t i = 0; i < std::size(definicoes); ++i)
        if (std::size_t(definicoes[i].Id) != i) return false;
    return true;
}
// A row put out of place stops the build. Without this, swapping two rows would make Acao return
// one command's action under another's id, with no error at run time.
static_assert(definicoesNaOrdem());

} // namespace

// inicializa runs in the body, when the members it fills and passes on have been constructed.
// Whoever creates the window keeps contexto alive for as long as the window lives.
TFormQLM::TFormQLM(const TAmbienteQLM& ambiente, TContextoDoQLM& contexto, QWidget* pai)
    : QMainWindow(pai), ambiente_(ambiente), contexto_(contexto), tabela_(*this), tela_(contexto.Bancos, *this, *this) {
    setWindowTitle(QStringLiteral("Gerador de bancos de dados"));
    setMinimumSize(960, 420);
    inicializa();
}

TFormQLM::~TFormQLM() {
    // The panels go with the window; the screen keeps no reference to them.
    tela_.Modificado = false;
    // The screen is emptied here, while the canvas still exists: Qt deletes the child widgets in
    // the base destructor, after this body and after the members. The pointers are set to null
    // only when the screen is bound to this canvas, so a screen bound to another area is left as
    // it is.
    if (tela_.Area == area()) {
        tela_.LimpaTela(area());
        tela_.Area = nullptr;
        tela_.MolduraSelecao = nullptr;
        tela_.TimerPisca = nullptr;
    }
}

// Valid only after criaAcoes has filled the array; the menus and bars built afterwards rely on
// that.
QAction* TFormQLM::Acao(tComandoQLM c) const { return acoes_[size_t(c)]; }

// Reads the constant table and not the action, so it does not depend on criaAcoes having run.
QString TFormQLM::NomeDoComando(tComandoQLM c) { return QString::fromUtf8(definicoes[size_t(c)].Nome); }

QWidget* TFormQLM::area() const { return CanvasAreaDeDados; }

// Builds the window in the order its parts need each other. The actions come before the menus and
// bars that add them, and the menus before the bars, because the open button takes MenuRecentes.
// The canvas, frame, handle and timer come before PreparaSuperficie, which receives them.
// LabelNomeBanco is made in criaBarras, so the tooltip and MostraNomeDoBanco must follow it.
void TFormQLM::inicializa() {
    // The version held in the program must be the executable's own; a difference is reported and start-up goes
    // on.
    if (VersaoQLM.isEmpty()) PreparaVersoesDosModulos();
    ConfereVersaoDoExecutavel(DecodificaTexto(VersaoQLM), ambiente_.VersaoDoExecutavel);
    estrutura_ = std::make_unique<TEstrutBancoDeDados>(*ambiente_.Registro, ambiente_.DiretorioDeDados);
    // The structure only borrows the table: it is a member of the window and not an object handed
    // over.
    estrutura_->Tabela = &tabela_;
    tabelas_ = std::make_unique<TControleTabelas>(ambiente_.ArquivoDeTabelas);
    criaAcoes();
    criaMenus();
    criaSuperficie();
    criaBarras();
    criaStatus();
    preparaMenus();
    // Made once and kept for later use; the window is its parent and deletes it.
    dialogoNovo_ = new TFormCriarNovobancoDeDados(estrutura_->Cabecalho, ambiente_.DiretorioDeDados, this);
    LeFontesPadrao();
    MontaMenuDeRecentes();
    LabelNomeBanco->setToolTip(QStringLiteral("\r\n Pasta dos bancos de dados: \r\n") + ambiente_.DiretorioDeDados +
                               QStringLiteral(" \r\n"));
    LigaPaineisAEstrutura(*estrutura_, this, area());
    superficie_ = std::make_unique<TSuperficieBD>(tela_, contexto_.Bancos);
    superficie_->Dono = this;
    superficie_->PreparaSuperficie(area(), QuadroPainelAtivo, SHandle, TimerCursor);
    // The screen's width is the bound that reguaMudou gives to LimitaRegua. With no primary screen
    // the surface keeps the width it already had.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) superficie_->LarguraDaTela = tela->geometry().width();
    regua_ = {superficie_->EsquerdaDosPaineis, superficie_->LarguraDosPaineis};
    // resizeSection emits sectionResized just as a drag by the user does. The flag keeps these two
    // calls from running reguaMudou while the ruler is only being shown its starting values:
    // section 0 is the left margin, section 1 the panels' width.
    ajustandoRegua_ = true;
    HRegua->resizeSection(0, regua_.Esquerda);
    HRegua->resizeSection(1, regua_.Largura);
    ajustandoRegua_ = false;
    DefineTag(HRegua, tgSubTitulo);
    linhaDeDestino_ = -1;
    MostraNomeDoBanco(NenhumBancoDeDadosQLM);
    bancoAberto_ = false;
    // The margins and element fonts the layout dialog saved as the defaults of new fields.
    LeMargensBasicas(*ambiente_.Configuracao, contexto_.Bancos);
    LeFontesDosElementos(*ambiente_.Configuracao, contexto_.Bancos);
    // One insertion position must be ticked from the start. setChecked does not emit triggered, so
    // the command does not run by itself and the picture of the position has to be refreshed by
    // the next call.
    Acao(tComandoQLM::ActEnd)->setChecked(true);
    MostraPosicaoDeInsercao();
    // The state of the commands is polled, about six or seven times a second (1000 / 150), so code
    // that changes the selection or the modified flag need not announce it. The direct call below
    // gives the first state without waiting for the event loop.
    ocioso_ = new QTimer(this);
    ocioso_->setInterval(150);
    connect(ocioso_, &QTimer::timeout, this, &TFormQLM::AtualizaComandos);
    ocioso_->start();
    AtualizaComandos();
}

void TFormQLM::criaAcoes() {
    // A QActionGroup is exclusive by default: ticking one of the four insertion positions unticks
    // the one before.
    auto* posicoes = new QActionGroup(this);
    for (const TDefinicaoDeComando& d : definicoes) {
        auto* a = new QAction(QString::fromUtf8(d.Legenda), this);
        a->setObjectName(QString::fromUtf8(d.Nome));
        if (d.Atalho) a->setShortcut(QKeySequence(QLatin1String(d.Atalho)));
        if (d.Imagem != semImagem) a->setIcon(style()->standardIcon(d.Imagem));
        // The action's name, set above, goes along with the letters, so the object name has to be
        // assigned before this line.
        if (d.Letras) a->setIcon(IconeDeLetras(a->objectName(), QString::fromUtf8(d.Letras)));
        a->setCheckable(d.Marcavel);
        if (d.Regra == R::Posicao) posicoes->addAction(a);
        // Connected to triggered and not to toggled on purpose: AtualizaComandos ticks the bold,
        // italic and underline actions to mirror the selected control, and with toggled each of
        // those ticks would run the command and change the font.
        connect(a, &QAction::triggered, this, [this, executa = d.Executa] { executa(*this); });
        acoes_[size_t(d.Id)] = a;
    }
    // This action is not in the table, so it has no id and no rule, and the loop in
    // AtualizaComandos does not enable or disable it.
    ItemMenuItemPainel = new QAction(QStringLiteral("Mostra informações do campo"), this);
    ItemMenuItemPainel->setObjectName(QStringLiteral("ActMostraInfoCampo"));
    connect(ItemMenuItemPainel, &QAction::triggered, this, &TFormQLM::ActMostraInfoCampoExecute);
}

// The database's fields keep their own copy of their tables: a table changed here is offered to the fields that use
// it, and the change becomes the database's when it is saved (the records following the options renamed).
void TFormQLM::ActModificaTabelaExecute() {
    // With no database open the list stays empty, and the editor then changes only the shared
    // tables.
    const QList<TPainel*> paineis = bancoAberto_ ? PaineisDaArea(area()) : QList<TPainel*>();
    // A snapshot taken before the editor opens. TabelasEditadas compares against it afterwards, so
    // taking it later would leave no difference to find.
    const TTabelasDosCampos antes = TabelasDosCampos(paineis, *tabelas_);
    EditaTabelasDeVariaveis(*tabelas_, this);
    if (paineis.isEmpty()) return;
    // A non-empty result means the edited tables were applied to fields of this database. Only
    // then does the structure count as modified; an edit that reaches none of its fields asks for
    // no saving.
    if (!AplicaTabelasEditadas(TabelasEditadas(paineis, *tabelas_, antes), NomeDoBancoAtual()).isEmpty()) {
        tela_.Modificado = true;
        CanvasAreaDeDados->update();
    }
}

// The folder and the program's name are joined with nothing between them, so PastaDoPrograma has
// to end in a separator. AtualizaComandos tests the same path to decide whether the command is
// offered.
void TFormQLM::ActAtivaOrvanExecute() {
    tInformacaoProcesso info;
    ExecutaProgramaDesacoplado(ambiente_.PastaDoPrograma + QStringLiteral("Orvan Vivo"), ambiente_.PastaDoPrograma, {},
                               info);
}

void TFormQLM::ActAtivaKRQExecute() {
    tInformacaoProcesso info;
    ExecutaProgramaDesacoplado(ambiente_.PastaDoPrograma + QStringLiteral("K.R.Q. Vivo"), ambiente_.PastaDoPrograma, {},
                               info);
}

void TFormQLM::ActSobreaZunoExecute() { MostraSobre(1); }

// The menus hold the same QAction objects as the tool bars, so enabling, ticking or renaming an
// action in one place shows in the others. The actions belong to the window, and a menu does not
// own those it is given.
void TFormQLM::criaMenus() {
    QMenuBar* barra = menuBar();
    QMenu* bancos = barra->addMenu(QStringLiteral("      &Bancos de dados      "));
    for (tComandoQLM n : {tComandoQLM::ActCriarBD, tComandoQLM::ActAbrirBD, tComandoQLM::ActFecharBanco,
                          tComandoQLM::ActGravarBD, tComandoQLM::ActRenomearBDados})
        bancos->addAction(Acao(n));
    bancos->addSeparator();
    bancos->addAction(Acao(tComandoQLM::ActClonarbancoDeDados));
    QMenu* backup = bancos->addMenu(QStringLiteral("Gravar ou restaurar cópia de segurança (\"Backup\")"));
    backup->addAction(Acao(tComandoQLM::ActGravarBackup));
    backup->addAction(Acao(tComandoQLM::ActRestaurarBackup));
    bancos->addSeparator();
    bancos->addAction(Acao(tComandoQLM::ActDatabaseInfo));
    bancos->addSeparator();
    bancos->addAction(Acao(tComandoQLM::ActReparar));
    bancos->addSeparator();
    bancos->addAction(Acao(tComandoQLM::ActExcluirBancoDedados));
    bancos->addSeparator();
    bancos->addAction(Acao(tComandoQLM::ActSair));

    // The edit menu is kept hidden: its commands have no handler.
    QMenu* editar = barra->addMenu(QStringLiteral("        Editar        "));
    editar->menuAction()->setVisible(false);

    MenuCampos = barra->addMenu(QStringLiteral("       Campos       "));
    QMenu* individual = MenuCampos->addMenu(QStringLiteral("Incluir campo individual"));
    for (tComandoQLM n :
         {tComandoQLM::ActIncluiCampoInteiro, tComandoQLM::ActIncluiCampoReal, tComandoQLM::ActIncluiCampoTexto,
          tComandoQLM::ActIncluiCampoData, tComandoQLM::ActincluiCampoEquacao, tComandoQLM::ActIncluiCampoMemo,
          tComandoQLM::ActIncluiCampoLista, tComandoQLM::ActIncluiCampoRadio, tComandoQLM::ActIncluiComentarios})
        individual->addAction(Acao(n));
    QMenu* grupo = MenuCampos->addMenu(QStringLiteral("Incluir grupo de campos"));
    for (tComandoQLM n :
         {tComandoQLM::ActIncluiGrupoInteiros, tComandoQLM::ActIncluiGrupoReais, tComandoQLM::ActIncluiGrupoTexto,
          tComandoQLM::ActIncluiGrupoData, tComandoQLM::ActIncluiGrupoSelecionavel})
        grupo->addAction(Acao(n));
    MenuCampos->addSeparator();
    MenuCampos->addAction(Acao(tComandoQLM::ActExcluiCampoAtual));
    MenuCampos->addSeparator();
    MenuCampos->addAction(Acao(tComandoQLM::ActModificaCampo));
    MenuCampos->addAction(Acao(tComandoQLM::ActModificaAspectoCampo));
    connect(MenuCampos, &QMenu::aboutToShow, this, &TFormQLM::menuCamposAbrindo);

    QMenu* tabelas = barra->addMenu(QStringLiteral("      Tabelas      "));
    // An action of its own with a longer caption, outside the command table: the rule that governs
    // ActModificaTabela does not reach it, though both run the same method.
    criaTabela_ = tabelas->addAction(QStringLiteral("Criar nova tabela ou modificar tabela existente"));
    criaTabela_->setObjectName(QStringLiteral("Criarnovatabelaoumodificartabelaexistente1"));
    connect(criaTabela_, &QAction::triggered, this, &TFormQLM::ActModificaTabelaExecute);

    QMenu* qlm = barra->addMenu(QStringLiteral("      Q.L.M. Vivo       "));
    qlm->addAction(Acao(tComandoQLM::ActAtivaOrvan));
    qlm->addAction(Acao(tComandoQLM::ActAtivaKRQ));
    qlm->addSeparator();
    qlm->addAction(Acao(tComandoQLM::ActSobreIQLM));
    qlm->addAction(Acao(tComandoQLM::ActSobreaZuno));
    qlm->addSeparator();
    qlm->addAction(Acao(tComandoQLM::ActAtualizar));

    MenuRecentes = new QMenu(this);
    // A fixed number of blank entries is made once, and MontaMenuDeRecentes only rewrites their
    // texts. The connections therefore never have to be made again when the list changes.
    for (int i = 0; i < NumeroDeBancosRecentes; ++i) {
        QAction* a = MenuRecentes->addAction(QString());
        connect(a, &QAction::triggered, this, [this, a] {
            // The name is read from the action at the moment of the click, since the entry may
            // have been given another database after the connection was made.
            const QString nome = a->text();
            // The recent list may still name a database that is no longer registered; such a click
            // does nothing.
            if (estrutura_->ListaBancosDeDados().contains(nome)) AbreBancoDeDados(nome);
        });
    }

    // The design pop-up menu of the sizing handle and of every panel.
    PMenuDeskTop = new QMenu(this);
    PMenuDeskTop->addAction(ItemMenuItemPainel);
    PMenuDeskTop->addSeparator();
    PMenuDeskTop->addAction(Acao(tComandoQLM::ActModificaCampo));
    PMenuDeskTop->addAction(Acao(tComandoQLM::ActModificaAspectoCampo));
    QMenu* insere = PMenuDeskTop->addMenu(QStringLiteral("Insere campo"));
    QMenu* m = insere->addMenu(QStringLiteral("Inclui campo de texto"));
    for (tComandoQLM n :
         {tComandoQLM::ActIncluiCampoTexto, tComandoQLM::ActIncluiGrupoTexto, tComandoQLM::ActIncluiCampoMemo})
        m->addAction(Acao(n));
    m = insere->addMenu(QStringLiteral("Incluir campo numérico sem decimais"));
    for (tComandoQLM n : {tComandoQLM::ActIncluiCampoInteiro, tComandoQLM::ActIncluiGrupoInteiros})
        m->addAction(Acao(n));
    m = insere->addMenu(QStringLiteral("Incluir campo numérico com decimais"));
    for (tComandoQLM n : {tComandoQLM::ActIncluiCampoReal, tComandoQLM::ActIncluiGrupoReais}) m->addAction(Acao(n));
    m = insere->addMenu(QStringLiteral("Incluir campo de data "));
    for (tComandoQLM n : {tComandoQLM::ActIncluiCampoData, tComandoQLM::ActIncluiGrupoData}) m->addAction(Acao(n));
    m = insere->addMenu(QStringLiteral("Incluir campo com opção única"));
    for (tComandoQLM n : {tComandoQLM::ActIncluiCampoLista, tComandoQLM::ActIncluiCampoRadio}) m->addAction(Acao(n));
    insere->addAction(Acao(tComandoQLM::ActIncluiGrupoSelecionavel));
    insere->addAction(Acao(tComandoQLM::ActincluiCampoEquacao));
    insere->addAction(Acao(tComandoQLM::ActIncluiComentarios));
    PMenuDeskTop->addAction(Acao(tComandoQLM::ActExcluiCampoAtual));
    PMenuDeskTop->addSeparator();
    for (tComandoQLM n :
         {tComandoQLM::ActAlinhaTitulos, tComandoQLM::ActAlinhaCampos, tComandoQLM::ActAlinhaTodosCampos})
        PMenuDeskTop->addAction(Acao(n));
    PMenuDeskTop->addSeparator();
    QAction* novaTabela = PMenuDeskTop->addAction(QStringLiteral("Criar nova tabela"));
    connect(novaTabela, &QAction::triggered, this, &TFormQLM::ActModificaTabelaExecute);
    connect(PMenuDeskTop, &QMenu::aboutToShow, this, &TFormQLM::menuDeskTopAbrindo);

    // The movement keys: shortcuts of the window, never shown as a menu.
    struct tTecla {
        QKeySequence tecla;
        std::function<void()> acao;
    };
    // A page is the current height of the viewport, read when the key is pressed and not here, so
    // it follows a resized window. With a viewport of 400 and the bar at 100, Page Up asks for
    // -300 and rolagem stops it at the minimum.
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
        // connect keeps its own copy of the function, so the local array may go out of scope.
        connect(a, &QAction::triggered, this, t.acao);
        // An action in no menu or bar must be added to a widget, or its shortcut would never fire.
        addAction(a);
    }
}

void TFormQLM::criaBarras() {
    auto* esquerda = new QToolBar(QStringLiteral("Campos"), this);
    esquerda->setMovable(false);
    esquerda->setFixedWidth(48);
    for (tComandoQLM n :
         {tComandoQLM::ActIncluiCampoTexto, tComandoQLM::ActIncluiGrupoTexto, tComandoQLM::ActIncluiCampoInteiro,
          tComandoQLM::ActIncluiGrupoInteiros, tComandoQLM::ActIncluiCampoReal, tComandoQLM::ActIncluiGrupoReais,
          tComandoQLM::ActIncluiCampoData, tComandoQLM::ActIncluiGrupoData, tComandoQLM::ActIncluiCampoLista,
          tComandoQLM::ActIncluiCampoRadio, tComandoQLM::ActIncluiGrupoSelecionavel, tComandoQLM::ActincluiCampoEquacao,
          tComandoQLM::ActIncluiCampoMemo, tComandoQLM::ActIncluiComentarios})
        esquerda->addAction(Acao(n));
    esquerda->addSeparator();
    for (tComandoQLM n :
         {tComandoQLM::ActAlinhaTitulos, tComandoQLM::ActAlinhaCampos, tComandoQLM::ActAlinhaTodosCampos})
        esquerda->addAction(Acao(n));
    esquerda->addSeparator();
    esquerda->addAction(Acao(tComandoQLM::ActExcluiCampoAtual));
    esquerda->addSeparator();
    for (tComandoQLM n : {tComandoQLM::ActHome, tComandoQLM::ActUp, tComandoQLM::ActEnd, tComandoQLM::ActDown})
        esquerda->addAction(Acao(n));
    addToolBar(Qt::LeftToolBarArea, esquerda);

    auto* topo = new QToolBar(QStringLiteral("Bancos de dados"), this);
    topo->setMovable(false);
    LabelNomeBanco = new QLabel(QStringLiteral("Nenhum banco de dados"));
    QFont negrito = LabelNomeBanco->font();
    negrito.setBold(true);
    LabelNomeBanco->setFont(negrito);
    // A label has no click signal: eventFilter watches for the mouse release on it and opens the
    // database selection.
    LabelNomeBanco->installEventFilter(this);
    topo->addWidget(LabelNomeBanco);
    PainelModificado = new QLabel(QStringLiteral("Modificado"));
    PainelModificado->setStyleSheet(QStringLiteral("background: red; color: white"));
    // The label is not hidden but narrowed to one pixel; AtualizaComandos gives it the width that
    // the rules return for the modified state.
    PainelModificado->setFixedWidth(1);
    topo->addWidget(PainelModificado);
    topo->addAction(Acao(tComandoQLM::ActDatabaseInfo));
    topo->addAction(Acao(tComandoQLM::ActAbrirBD));
    // The bar makes the button for the action itself, so it has to be fetched back to receive the
    // menu. With MenuButtonPopup the button still runs the command, and only the arrow beside it
    // opens the recent databases.
    if (auto* b = qobject_cast<QToolButton*>(topo->widgetForAction(Acao(tComandoQLM::ActAbrirBD)))) {
        b->setMenu(MenuRecentes);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    for (tComandoQLM n :
         {tComandoQLM::ActFecharBanco, tComandoQLM::ActCriarBD, tComandoQLM::ActGravarBD, tComandoQLM::ActReparar})
        topo->addAction(Acao(n));
    ImageOndeInserir = new QLabel;
    ImageOndeInserir->setObjectName(QStringLiteral("ImageOndeInserir"));
    ImageOndeInserir->setFixedWidth(24);
    ImageOndeInserir->setAlignment(Qt::AlignCenter);
    topo->addWidget(ImageOndeInserir);
    topo->addAction(Acao(tComandoQLM::ActModificaCampo));
    topo->addAction(Acao(tComandoQLM::ActModificaAspectoCampo));
    ComboFonteName = new QComboBox;
    ComboFonteName->setMinimumWidth(150);
    ComboFonteSize = new QComboBox;
    ComboFonteSize->setEditable(true);
    // Both font boxes call the window back when a choice is made, and stay disabled below until
    // the handle holds a control to which a font can apply.
    ConfiguraComboFonte(
        ComboFonteName, true, [this](QObject*) { ActSetFonteNameExecute(); }, this);
    ConfiguraComboTamanhoFonte(
        ComboFonteSize, [this](QObject*) { ActSetFonteSizeExecute(); }, this);
    ComboFonteName->setEnabled(false);
    ComboFonteSize->setEnabled(false);
    topo->addWidget(ComboFonteName);
    topo->addWidget(ComboFonteSize);
    for (tComandoQLM n : {tComandoQLM::ActNegrito, tComandoQLM::ActItalico, tComandoQLM::ActSublinhado})
        topo->addAction(Acao(n));
    ShapeCorFonte = new QLabel;
    ShapeCorFonte->setFixedSize(16, 16);
    topo->addWidget(ShapeCorFonte);
    topo->addAction(Acao(tComandoQLM::ActSetFonteColor));
    for (tComandoQLM n : {tComandoQLM::ActModificaTabela, tComandoQLM::ActSobreIQLM, tComandoQLM::ActAtivaOrvan,
                          tComandoQLM::ActAtivaKRQ, tComandoQLM::ActSobreaZuno})
        topo->addAction(Acao(n));
    // An empty widget that takes the free width and so pushes the exit button to the right end of
    // the bar.
    auto* mola = new QWidget;
    mola->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    topo->addWidget(mola);
    topo->addAction(Acao(tComandoQLM::ActSair));
    addToolBar(Qt::TopToolBarArea, topo);
}

void TFormQLM::criaSuperficie() {
    auto* central = new QWidget;
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // A header view needs a model, but only the column titles are used: three columns and no rows.
    modeloRegua_ = new QStandardItemModel(0, 3, this);
    modeloRegua_->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("«Início da área de trabalho"), QStringLiteral("«fim")});
    HRegua = new QHeaderView(Qt::Horizontal);
    HRegua->setModel(modeloRegua_);
    HRegua->setSectionResizeMode(QHeaderView::Interactive);
    // Lets the left margin be dragged down to nothing; LimitaRegua has the last word on the
    // limits.
    HRegua->setMinimumSectionSize(0);
    HRegua->setStretchLastSection(true);
    // Only the user's change of the margin or the column moves the panels; the filler follows the window.
    connect(HRegua, &QHeaderView::sectionResized, this, [this](int secao) {
        if (!ajustandoRegua_ && secao < 2) reguaMudou();
    });
    v->addWidget(HRegua);
    SBAreaDeTrabalho = new QScrollArea;
    // The scroll area must not resize the canvas: ajustaArea computes its size from the panels,
    // and the size given below only serves until the first pass.
    SBAreaDeTrabalho->setWidgetResizable(false);
    CanvasAreaDeDados = new TAreaDeDados;
    CanvasAreaDeDados->resize(960, 600);
    SBAreaDeTrabalho->setWidget(CanvasAreaDeDados);
    v->addWidget(SBAreaDeTrabalho, 1);
    connect(CanvasAreaDeDados, &TAreaDeDados::Clicada, this, [this] { cancelaSelecaoDaSuperficie(); });
    // The frame is a child of the canvas, like the panels, so both share coordinates and scroll
    // together. It ignores the mouse, otherwise it would take the clicks meant for the panel
    // beneath. Its enabled flag is used as state: it starts disabled, and only while enabled does
    // it blink and count as a selection in AtualizaComandos.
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
        // Keeps the handle's edges for comparison when the button is released. QRect's right and
        // bottom are inclusive, so left 10 with width 50 gives right 59; both sides of the
        // comparison use the same form.
        AlcaAntes = {r.left(), r.top(), r.right(), r.bottom()};
        controleNaPressao_ = controleNaAlca();
        // The control and its place are remembered at the press, because during the drag its
        // geometry changes and the old place could not be recovered.
        if (controleNaPressao_) lugarNaPressao_ = controleNaPressao_->geometry();
    });
    connect(SHandle, &TStretchHandle::MouseUp, this, [this](QMouseEvent*) {
        const QRect r = SHandle->geometry();
        // A click that moved nothing gives four equal edges and leaves the modified flag alone.
        if (AlcaAntes != std::array<int, 4>{r.left(), r.top(), r.right(), r.bottom()}) tela_.Modificado = true;
        // Only a real move becomes the step that Ctrl+Z can take back. A plain click keeps the
        // earlier step, and a new move replaces it, so just one step is ever kept.
        if (controleNaPressao_ && controleNaPressao_->geometry() != lugarNaPressao_) {
            controleMovido_ = controleNaPressao_;
            lugarAntes_ = lugarNaPressao_;
        }
    });

    connect(SHandle, &TStretchHandle::KeyDown, this, [this](QKeyEvent* e) {
        QWidget* c = SHandle->NumeroDeControles() > 0 ? SHandle->Controle(0) : nullptr;
        // F2 hands the keyboard to a one-line field, while a text of many lines takes it at
        // whatever key is pressed. The handle is released afterwards, since it would otherwise go
        // on receiving the keys.
        if (c && ((e->key() == Qt::Key_F2 && qobject_cast<QLineEdit*>(c)) || qobject_cast<QPlainTextEdit*>(c))) {
            c->setFocus();
            SHandle->LiberaControles();
        }
        // Qt numbers the arrow keys in sequence, left, up, right, down, so this range covers
        // exactly these four. Arrows move what the handle holds, and so count as a change.
        if (e->key() >= Qt::Key_Left && e->key() <= Qt::Key_Down) tela_.Modificado = true;
        // The handle keeps the focus after a drag: Ctrl+Z there takes the drag back.
        if (e->key() == Qt::Key_Z && e->modifiers() == Qt::ControlModifier) desfazMovimentoDaAlca();
    });
    TimerCursor = new QTimer(this);
    TimerCursor->setInterval(500);
    // Each tick of half a second flips the frame, which gives a full blink every second. While
    // visible it is fitted to the panel again, because the panel may have been moved or resized
    // since the last tick, and raised above the panels beside it.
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
    // The filter is put on the whole application, because Esc and mouse releases go to whichever
    // widget has the focus or the pointer. eventFilter therefore runs for the events of every
    // object in the program's main thread, dialogs included, and has to tell apart which are its
    // own.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TFormQLM::programaAtivado);
}

void TFormQLM::criaStatus() {
    // The widths in pixels of the seven panels; 0 leaves the panel free to stretch. The number of
    // entries must match the loop's limit.
    const int larguras[] = {0, 47, 42, 42, 90, 25, 200};
    for (int i = 0; i < 7; ++i) {
        PainelStatus[size_t(i)] = new QLabel;
        if (larguras[i] > 0) PainelStatus[size_t(i)]->setFixedWidth(larguras[i]);
        // The first panel takes the remaining width on the left, where the hints are shown. The
        // others are permanent widgets, which stay at the right and are not covered by temporary
        // messages.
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

// Returns null until inicializa has made the surface, so it may be asked at any moment of the
// start-up.
TPainel* TFormQLM::painelSelecionado() const { return superficie_ ? superficie_->PainelSelecionado() : nullptr; }

// The handle may hold several controls; the first stands for them when a font or a state is shown.
// Null when it holds none.
QWidget* TFormQLM::controleNaAlca() const {
    return SHandle && SHandle->NumeroDeControles() > 0 ? SHandle->Controle(0) : nullptr;
}

// Collects the present state into one structure, lets RegrasDoQLM decide from it, and writes the
// answers into the actions and the bar. It runs on each tick of the idle timer, so it must stay
// cheap and must not open dialogs. A new condition belongs in tEstadoDoQLM and its rule, since a
// direct setEnabled on a table action elsewhere is overwritten at the next tick.
void TFormQLM::AtualizaComandos() {
    tEstadoDoQLM e;
    e.BancoAberto = bancoAberto_;
    e.NomeDoBanco = NomeDoBancoAtual();
    // A panel counts as selected only while the frame is enabled too; the type below is filled in
    // whenever the surface reports a panel.
    e.PainelSelecionado = QuadroPainelAtivo->isEnabled() && painelSelecionado();
    if (TPainel* p = painelSelecionado()) e.TipoDoPainelSelecionado = p->Tipo();
    QWidget* c = controleNaAlca();
    e.ControleNaAlca = c;
    // The result -2 is treated as a control with no font to edit; then the colour sample is
    // cleared and the style buttons keep their last ticks.
    e.FonteNaAlca = c && FonteDoElemento(c, false) != -2;
    // Both programs are looked for on the disk at each pass, so their commands follow the files
    // appearing or disappearing while the window is open.
    e.OrvanPresente = ArquivoExiste(ambiente_.PastaDoPrograma + QStringLiteral("Orvan Vivo"));
    e.KRQPresente = ArquivoExiste(ambiente_.PastaDoPrograma + QStringLiteral("K.R.Q. Vivo"));
    e.Modificado = tela_.Modificado;
    e.DialogosDeCampo = true;
    const tComandosDoQLM r = RegrasDoQLM(e);
    for (const TDefinicaoDeComando& d : definicoes) Acao(d.Id)->setEnabled(r.Habilita(d.Regra));
    PainelModificado->setFixedWidth(r.LarguraModificado);
    ImageOndeInserir->setEnabled(e.BancoAberto);
    // While the user is in the font list nothing here is refreshed: disabling a box that has the
    // focus would take the focus from it in the middle of the choice.
    if (!ComboFonteName->hasFocus()) {
        ComboFonteName->setEnabled(e.ControleNaAlca);
        ComboFonteSize->setEnabled(e.ControleNaAlca);
        if (c && e.FonteNaAlca) {
            const TFonte f = FonteDoControle(c);
            ShapeCorFonte->setStyleSheet(QStringLiteral("background: %1").arg(CorParaQColor(f.Cor).name()));
            // setChecked only mirrors the control's style; it does not emit triggered, so the font
            // is not applied again.
            Acao(tComandoQLM::ActNegrito)->setChecked(f.Estilo & fsBold);
            Acao(tComandoQLM::ActItalico)->setChecked(f.Estilo & fsItalic);
            Acao(tComandoQLM::ActSublinhado)->setChecked(f.Estilo & fsUnderline);
        } else {
            ShapeCorFonte->setStyleSheet(QString());
        }
    }
    mostraTeclado();
    // Done on each pass, so the canvas follows the panels whatever moved, added or removed them.
    ajustaArea();
}

// The canvas reaches 20 pixels beyond the lowest and the rightmost panel and is never smaller than
// the viewport. With a viewport of 900 by 500, a lowest edge at 740 and a rightmost one at 620, it
// becomes 900 by 760. With no panels it just fills the viewport.
void TFormQLM::ajustaArea() {
    int fundo = 0, direita = 0;
    for (TPainel* p : PaineisDaArea(area())) {
        fundo = std::max(fundo, p->y() + p->height());
        direita = std::max(direita, p->x() + p->width());
    }
    const QSize vista = SBAreaDeTrabalho->viewport()->size();
    const QSize tamanho(std::max(vista.width(), direita + 20), std::max(vista.height(), fundo + 20));
    // Resizing only on a difference spares a repaint and a new scroll range on every tick.
    if (CanvasAreaDeDados->size() != tamanho) CanvasAreaDeDados->resize(tamanho);
}

// The label's text is where the open database's name is kept. Any capitalisation of the "none"
// text is turned into the constant itself, so callers can compare the result with ==.
QString TFormQLM::NomeDoBancoAtual() const {
    const QString t = LabelNomeBanco->text();
    return t.compare(NenhumBancoDeDadosQLM, Qt::CaseInsensitive) == 0 ? NenhumBancoDeDadosQLM : t;
}

// Label and title change together here. Setting the label alone would also change what
// NomeDoBancoAtual returns, so a new name should go through this method.
void TFormQLM::MostraNomeDoBanco(const QString& nome) {
    LabelNomeBanco->setText(nome);
    setWindowTitle(QStringLiteral("Q.L.M. Gerador de Bancos de Dados - [") + nome + QLatin1Char(']'));
}

void TFormQLM::MontaMenuDeRecentes() {
    const QStringList lista = LeBancosRecentes(*ambiente_.Configuracao, SecaoRecentesQLM);
    const QList<QAction*> itens = MenuRecentes->actions();
    for (int i = 0; i < itens.size() && i < lista.size(); ++i) {
        itens[i]->setText(lista[i]);
        // An empty name hides its entry; the action stays in place for a later name.
        itens[i]->setVisible(!lista[i].isEmpty());
    }
}

// Reads the list back from the configuration, adds the name, writes it and rebuilds the menu from
// what was written, so the file and the menu agree. RetiraDoMenuDeRecentes does the same to remove
// one.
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

// Returns false when LimpaTela did not clear the canvas, and callers must then keep the current
// database. The handle lets go first, because it may hold a control that is about to be destroyed.
// A new database is discarded only after the canvas is really empty.
bool TFormQLM::LimpaAreaDeTrabalho() {
    SHandle->LiberaControles();
    if (!tela_.LimpaTela(area())) return false;
    abandonaBancoNovo();
    return true;
}

// Undoes the creation of a database that is still marked as new: its files, its registration and
// its place in the recent list. For any other database it does nothing.
void TFormQLM::abandonaBancoNovo() {
    if (!bancoNovo_) return;
    // Cleared before the checks, so one call is the only attempt: if a check below stops it, the
    // files stay and a later call does not try again.
    bancoNovo_ = false;
    const QString nome = estrutura_->Cabecalho.NomeBanco;
    const QString arquivo = estrutura_->ArquivoDeDadosDoBanco(nome);
    // Only the files this entry names, and only while no other program holds them.
    if (arquivo.isEmpty() || arquivo.compare(estrutura_->Cabecalho.ArquivoDados, Qt::CaseInsensitive) != 0) return;
    TTravaDeTabela trava;
    // The lock only tests whether someone else has the table open; if so, nothing is deleted and
    // the registration stays. It is released at once, and the window's own table is detached next,
    // so that the program does not hold the files it is about to delete.
    if (!trava.Trava(ambiente_.DiretorioDeDados + arquivo, nullptr)) return;
    trava.Libera();
    tabela_.AssociaTabela({}, {});
    ApagaArquivosDoBanco(ambiente_.DiretorioDeDados, arquivo);
    // The name was copied at the start, so it still identifies the entry after the table has been
    // detached and the files deleted.
    estrutura_->RemoveDoRegistro(nome);
    RetiraDoMenuDeRecentes(nome);
}

void TFormQLM::LeFontesPadrao() { LeFontesPadraoQLM(*ambiente_.Configuracao, contexto_.Bancos.FontesDaTela); }
void TFormQLM::GravaFontesPadrao() { GravaFontesPadraoQLM(*ambiente_.Configuracao, contexto_.Bancos.FontesDaTela); }

int TFormQLM::NumeroDePaineis() const { return static_cast<int>(PaineisDaArea(area()).size()); }

// This and the next two methods pass a conversion's progress on to the waiting window's functions;
// the main window keeps no progress of its own.
void TFormQLM::Inicia(int registros, int camposOrigem, int camposDestino) {
    IniciaConversao(registros, camposOrigem, camposDestino);
}
void TFormQLM::Atualiza(int percentual) { AtualizaConversao(percentual); }
void TFormQLM::Finaliza() { FinalizaConversao(); }

void TFormQLM::Aviso(const QString& titulo, const QString& texto, int duracao) {
    // Notices are dropped, not queued, while pop-ups are switched off.
    if (!popupsAtivos_) return;
    MostraMensagemPopupNoFormulario(this, titulo, texto, 7, 5, duracao);
}

void TFormQLM::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // A window gets a show event each time it is shown again; the flag lets the start-up steps run
    // only once.
    if (primeiraAtivacao_) {
        primeiraAtivacao_ = false;
        // The first activation runs after the window is on the screen, so its dialogs stand over it.
        QTimer::singleShot(0, this, &TFormQLM::primeiraAtivacao);
    }
}

// The order matters: a restart first reopens the database named in the arguments, then a newer
// version is looked for, and only if no database is open by then is the selection offered.
void TFormQLM::primeiraAtivacao() {
    PainelStatus[0]->clear();
    QString nome;
    if (BancoDeDadosDoReinicioQLM(ambiente_.Argumentos, nome)) AbreBancoDeDados(nome);
    // Only the answer to download starts the update; after any other the start-up goes on.
    if (VerificaNovaVersao(ModuloDoGerador, versoesDisponiveis_, true) == nvBaixar) {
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
    if (estado != Qt::ApplicationActive || primeiraAtivacao_ || bancoAberto_ || abrindo_ ||
        QApplication::activeModalWidget() || NomeDoBancoAtual() != NenhumBancoDeDadosQLM || !isVisible())
        return;
    // The selection runs its own event loop, during which the program can lose and regain
    // activation. The flag keeps such a return from opening a second selection over the first.
    abrindo_ = true;
    ActAbrirBDExecute();
    abrindo_ = false;
}

void TFormQLM::closeEvent(QCloseEvent* e) {
    // The fonts are saved before the question, so they are kept even when the user then cancels
    // the closing.
    GravaFontesPadrao();
    // Asks again for as long as the structure is still modified. If saving clears the flag, the
    // loop ends and the window closes; if it does not, the question comes back and the work is not
    // lost by closing. Choosing not to save leaves the loop, and any remaining answer, such as
    // closing the message, keeps the window open.
    while (tela_.Modificado) {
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
    // Runs only when the closing is certain; placed before the question, a cancel would leave the
    // window open over a database whose files are gone.
    abandonaBancoNovo();
    e->accept();
}

// Returning true ends the event here. Events it does not recognise go on to the base class, which
// is essential because it sees those of the whole application.
bool TFormQLM::eventFilter(QObject* o, QEvent* e) {
    if (o == LabelNomeBanco && e->type() == QEvent::MouseButtonRelease) {
        ActAbrirBDExecute();
        return true;
    }
    if (o == PainelStatus[6] && e->type() == QEvent::MouseButtonRelease) {
        MostraSobre(1);
        return true;
    }
    // The window sees Esc before the control that has the focus (the sizing handle takes every key, the tool
    // bar's boxes take Esc too): anywhere in this window, not in a dialog or an open list, it clears the selection.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier && !QApplication::activePopupWidget()) {
        // A key event passes through the native window object before it reaches the widget. That
        // object is not a QWidget, so the cast gives null and the event goes on. Comparing
        // window() with this leaves Esc in a dialog to the dialog.
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->window() == this) {
            cancelaSelecaoDaSuperficie();
            return true;
        }
    }
    // Every left-button release anywhere repaints the surface, which clears a line a drag left behind.
    if (e->type() == QEvent::MouseButtonRelease && CanvasAreaDeDados) CanvasAreaDeDados->update();
    if (e->type() == QEvent::Wheel && o == SBAreaDeTrabalho->viewport()) {
        // One notch of a common wheel is 120 units. Two notches up give 240 / 120 = 2 steps, so
        // the canvas scrolls by -16 pixels; positive angles go towards the top, hence the minus
        // sign.
        const int passos = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
        rolagem(-8 * passos);
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

// Shared by Esc and by a click on the empty canvas. The handle lets its controls go before the
// panel's selection is cancelled, and the repaint removes what was drawn for them.
void TFormQLM::cancelaSelecaoDaSuperficie() {
    SHandle->LiberaControles();
    tela_.CancelaSelecao();
    CanvasAreaDeDados->update();
}

void TFormQLM::keyPressEvent(QKeyEvent* e) {
    // eventFilter already takes a plain Esc, so this serves the cases it lets through, such as Esc
    // with a modifier held.
    if (e->key() == Qt::Key_Escape) {
        cancelaSelecaoDaSuperficie();
        return;
    }
    // An open or focused list keeps the arrows for its own choice. Otherwise they move what the
    // handle holds, or scroll by 8 pixels when it holds nothing.
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && !qobject_cast<QListView*>(focusWidget())) {
        if (SHandle->isVisible() && SHandle->TemControles()) {
            // A fresh event is made for the handle. sendEvent delivers it before returning, so an
            // event on the stack is enough.
            QKeyEvent tecla(QEvent::KeyPress, e->key(), e->modifiers());
            QApplication::sendEvent(SHandle, &tecla);
        } else {
            rolagem(e->key() == Qt::Key_Up ? -8 : 8);
        }
        return;
    }
    if ((e->modifiers() & Qt::ControlModifier) && (e->key() == Qt::Key_Home || e->key() == Qt::Key_End)) {
        QWidget* f = focusWidget();
        // Lists and texts of many lines have their own meaning for Ctrl+Home and Ctrl+End, so the
        // canvas does not jump while one of them has the focus.
        if (qobject_cast<QListView*>(f) || qobject_cast<QPlainTextEdit*>(f)) return;
        QScrollBar* b = SBAreaDeTrabalho->verticalScrollBar();
        SHandle->LiberaControles();
        b->setValue(e->key() == Qt::Key_Home ? b->minimum() : b->maximum());
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// The target is held within the bar's range: at 5, a delta of -8 stops at the minimum of 0.
void TFormQLM::rolagem(int delta) {
    QScrollBar* b = SBAreaDeTrabalho->verticalScrollBar();
    b->setValue(std::clamp(b->value() + delta, b->minimum(), b->maximum()));
}

// Applies the user's drag of the ruler to the panels: the two widths are limited, written back to
// the ruler, stored in the surface for panels laid out later, and given to the panels already
// there.
void TFormQLM::reguaMudou() {
    // Remembered before the handle lets it go, so the same control can be attached again at the
    // end.
    QWidget* mantido = controleNaAlca();
    SHandle->LiberaControles();
    tRegua r = LimitaRegua({HRegua->sectionSize(0), HRegua->sectionSize(1)}, superficie_->LarguraDaTela);
    // Writing the limited widths back emits sectionResized once more; without the flag this method
    // would call itself.
    ajustandoRegua_ = true;
    HRegua->resizeSection(0, r.Esquerda);
    HRegua->resizeSection(1, r.Largura);
    ajustandoRegua_ = false;
    tela_.CancelaSelecao();
    CanvasAreaDeDados->update();
    regua_ = r;
    superficie_->EsquerdaDosPaineis = r.Esquerda;
    superficie_->LarguraDosPaineis = r.Largura;
    const int rolagemHorizontal = SBAreaDeTrabalho->horizontalScrollBar()->value();
    for (TPainel* p : PaineisDaArea(area()))
        p->setGeometry(r.Esquerda - rolagemHorizontal, p->y(), r.Largura, p->height());
    superficie_->ReposicionaPaineis(nullptr);
    if (TPainel* p = painelSelecionado()) tela_.SelecionaPainel(p);
    // Attached again only after the panels have received their new place and width.
    if (mantido) SHandle->AnexaControle(mantido);
}

// Receives what the panels report and passes each message to its place: the modified flag, the
// surface for heights and values, or the aspect command. The message goes on by reference, so the
// surface works on the sender's own structure.
void TFormQLM::MensagemDoPainel(TMensagemDoPainel& m) {
    switch (m.Numero) {
    case msgPainelMudou: tela_.Modificado = true; break;
    case msgAlturaMudou: superficie_->AlturaDoPainelMudou(m); break;
    case msgFocoNaEntrada:
    case msgFocoNoMemo:
    case msgFocoNoBotao:
    case msgFocoNaCaixa:
    case msgFocoNaLista:
        // A focus message may come without a panel and is then ignored. With one, the selection
        // follows the focus and the panel's hint appears in the first status panel, indented by
        // three spaces for an entry field.
        if (m.Painel) {
            PainelStatus[0]->setText((m.Numero == msgFocoNaEntrada ? QStringLiteral("   ") : QString()) +
                                     m.Painel->Hint());
            tela_.SelecionaPainel(m.Painel);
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

// Takes back the last drag of the handle, one step only. A control dragged from x 40 to x 90
// returns to 40, and a second Ctrl+Z finds controleMovido_ null and does nothing.
void TFormQLM::desfazMovimentoDaAlca() {
    QWidget* c = controleMovido_;
    controleMovido_ = nullptr;
    if (!c) return;
    // The handle lets go before the control moves, and the control is selected again afterwards,
    // so the handle is not left standing at the place the drag had reached.
    SHandle->LiberaControles();
    c->setGeometry(lugarAntes_);
    SelecionaControle(c);
    // Set even though the control is back where it was: the flag does not record whether there
    // were other changes, so the cautious value is kept.
    tela_.Modificado = true;
}
