// The processor's main window: its layout, actions, menus and the idle cycle that applies the command rules.
#include "database_processor/ui/TFormKRQ.h"

#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/core/ReinicioDoPrograma.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/BarraDeStatus.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_processor/core/ZqRelatorios.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "updates/core/Qv_VersionControl.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
TFormKRQ* janelaKRQ = nullptr;

struct TDefinicaoDeAcao {
    const char* Nome;
    const char* Legenda;
    QKeyCombination Atalho;
};

constexpr QKeyCombination semAtalho{};

// Every command of the window, as its menus and tool bars show it. Names follow the actions; an item the rules
// know only by its caption keeps the caption as its name.
const TDefinicaoDeAcao definicoes[] = {
    {"ActAbrirBD", "Abrir banco de dados existente", Qt::CTRL | Qt::Key_A},
    {"ActFecharBandoDeDados", "Fechar banco de dados atual", Qt::CTRL | Qt::Key_F4},
    {"ActDatabaseInfo", "Fornecer informações deste banco de dados", QKeyCombination(Qt::Key_F1)},
    {"Clonar banco de dados (criar cópia com outro nome) ", "Clonar banco de dados (criar cópia com outro nome) ",
     semAtalho},
    {"ActGravarBackup", "Gravar cópia de segurança (\"backup\")", semAtalho},
    {"ActRestauraBackup", "Restaurar dados da cópia de segurança (\"backup\")", semAtalho},
    {"ActExportaOrvan", "Enviar dados para Orvan Vivo", semAtalho},
    {"ActGravaArquivoOrvan", "Gravar dados em arquivo Orvan Vivo", semAtalho},
    {"ActExportaPlanilhaTXT", "Exportar tabela para arquivo texto", semAtalho},
    {"ActExportaFichaTXT", "Exportar fichas para arquivo texto", semAtalho},
    {"ActSair", "Sair", Qt::ALT | Qt::Key_F4},
    {"ActCancelaAlteracoes", "Cancelar alterações do registro", Qt::CTRL | Qt::Key_Z},
    {"ActUndoWPT", "Desfazer (voltar alteração anterior)", semAtalho},
    {"ActRedoWPT", "Refazer (a alteração que foi desfeita)", semAtalho},
    {"ActSelecionarTudo", "Selecionar tudo", semAtalho},
    {"Copiar", "Copiar", Qt::CTRL | Qt::Key_C},
    {"ActColar", "Colar ", Qt::CTRL | Qt::Key_V},
    {"ActCut", "Recortar", Qt::CTRL | Qt::Key_X},
    {"Actlimpar", "Limpar conteúdo selecionado", QKeyCombination(Qt::Key_Delete)},
    {"ActCopiarRegistro", "Copiar registro selecionado (todos os campos)  ", Qt::ALT | Qt::Key_C},
    {"ActColarRegistroSelecionado", "Colar registro inteiro (todos os campos)", Qt::ALT | Qt::Key_V},
    {"ActColarNovoRegistro", "Colar como novo registro (todos os campos)", Qt::SHIFT | Qt::ALT | Qt::Key_V},
    {"ActCortarRegistro", "Recortar registro selecionado", Qt::ALT | Qt::Key_X},
    // The tool bar's record copy and pastes: on the grid page they take the visible fields only, and say so.
    {"ActDemoCopiarRegistro", "Copiar registro selecionado (apenas campos visíveis)", semAtalho},
    {"ActDemoColarRegistroSelecionado", "Colar registro inteiro (apenas campos visíveis)", semAtalho},
    {"ActDemoColarNovoRegistro", "Colar como novo registro (apenas campos visíveis)", semAtalho},
    {"ActExcluiRegistro", "Excluir registro (linha da planilha ou ficha)", Qt::CTRL | Qt::Key_Delete},
    {"ActLocalizaTexto", "Localizar texto", QKeyCombination(Qt::Key_F3)},
    {"ActLocalizaTextoAdiante", "Localizar texto adiante", Qt::CTRL | Qt::Key_F3},
    {"ActLocalizaTextoAnterior", "Localizar texto atrás", Qt::SHIFT | Qt::Key_F3},
    {"ActLocalizaRegistro", "Localizar registro ...", QKeyCombination(Qt::Key_F3)},
    {"ActLocalizaRegistroAdiante", "Localizar próximo registro ", Qt::CTRL | Qt::Key_F3},
    {"ActLocalizaRegistroAnterior", "Localizar registro anterior", Qt::SHIFT | Qt::Key_F3},
    {"ActMostraTodasColunas", "Mostrar todas as colunas da tabela de dados", semAtalho},
    {"ActOcultaCampo", "Ocultar coluna da planilha de dados", semAtalho},
    {"ActSelecionaCamposVisiveis", "Selecionar campos visíveis", semAtalho},
    {"ActMostraTodosRegistros", "Mostrar todos os registros (as linhas) do banco de dados", semAtalho},
    {"ActOcultaRegistro", "Ocultar registro (linha da planilha ou ficha) atual", Qt::CTRL | Qt::Key_O},
    {"ActNovoRegistro", "Inserir registro (linha da planilha ou ficha) em branco",
     QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)},
    {"ActSelecionaRegistros", "Selecionar registros (fichas) visíveis", Qt::CTRL | Qt::Key_R},
    {"ActOrdenaChavePrimaria", "Ordenar dados na ordem em que registros foram criados", semAtalho},
    {"ActOrdenaSimplesCrescente", "Ordenar dados de forma crescente segundo campo atual", semAtalho},
    {"ActOrdenaSimplesDecrescente", "Ordenar dados de forma decrescente segundo campo atual", semAtalho},
    {"ActOrdenaDados", "Definir critério de ordenação de dados", semAtalho},
    {"ActCancelaOrdenacao", "Cancelar ordenação de dados", semAtalho},
    {"ActTabelasDeVariaveis", "Modificar tabela de variáveis qualitativas ou dicotômicas", semAtalho},
    {"AcGravarDados", "Gravar dados", semAtalho},
    {"ActMaisZoom", "Mais zoom ", semAtalho},
    {"ActMenosZoom", "Menos zoom", semAtalho},
    {"ActSetZoom100", "Ajustar zoom para tamanho real", semAtalho},
    {"ActSetZoomLargPag", "Ajustar zoom para largura da página", semAtalho},
    {"ActSetZoomPag", "Ajustar zoom para tamanho da página", semAtalho},
    {"ActConfiguraLayOut", "Alterar aspecto da tabela (cores e fontes)", semAtalho},
    {"ActAlignEsquerda", "Alinhar à esquerda", semAtalho},
    {"ActAlignCentro", "Centralizar", semAtalho},
    {"ActAlignDireita", "Alinhar à direita", semAtalho},
    {"ActUsarFontesNaPlanilha", "      Usar cores e fontes das fichas na planilha", semAtalho},
    {"ActAjustarLarguraDaColunaSelecionada", "Ajustar automaticamente a largura da coluna selecionada", semAtalho},
    {"ActAjustarLargurasAuto", "      Ajustar as larguras das colunas automaticamente", semAtalho},
    {"ActNaoAjustarLargAuto", "      Não ajustar larguras das colunas automaticamente", semAtalho},
    {"Visualizar relatório de fichas de dados", "Visualizar relatório de fichas de dados", semAtalho},
    {"Visualizar relatório de tabela de dados", "Visualizar relatório de tabela de dados", semAtalho},
    {"ActUpdaterelatorio", "Reescreve relatório", semAtalho},
    {"Imprimir &Tabela de dados", "Imprimir &Tabela de dados", semAtalho},
    {"Imprimir ficha selecionada", "Imprimir ficha selecionada", semAtalho},
    {"Imprimir &Fichas de dados", "Imprimir &Fichas de dados", semAtalho},
    {"ActImprimeFichaEmBranco", "Imprimir fichas em &Branco", semAtalho},
    {"Imprimir relatório", "Imprimir relatório", semAtalho},
    {"Exportar tabela para arquivo Word", "Exportar tabela para arquivo Word", semAtalho},
    {"Exportar fichas para arquivo Word", "Exportar fichas para arquivo Word", semAtalho},
    {"ActionConfiguraRelatorio", "Configurar &Relatório", QKeyCombination(Qt::Key_F11)},
    {"ActConfiguraCabecalhoERodape", "Configurar cabeçalho e rodapé", semAtalho},
    {"ActReguaRelatorio", "      Mostrar/ocultar régua do relatório", semAtalho},
    {"ActConfiguraImpressora", "Configurar impressora", Qt::ALT | Qt::Key_P},
    {"ActAtivaOrvan", "Ativar o módulo de estatística do Orvan Vivo", semAtalho},
    {"ActAtivaQLM", "Ativar o Gerador de Bancos de Dados", semAtalho},
    {"ActSobreKRQ", "Sobre o K.R.Q. Vivo", Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_P},
    {"ActSobreaZuno", "Sobre a Zuno Rovurivazur", Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_A},
    {"ActAtualizar", "Atualizar para versão mais recente do K.R.Q. Vivo", semAtalho},
    {"ActHome", "Posicionar no primeiro registro", Qt::CTRL | Qt::Key_Home},
    {"ActUp", "Posicionar no registro anterior", Qt::CTRL | Qt::Key_Up},
    {"ActDown", "Posicionar no próximo registro", Qt::CTRL | Qt::Key_Down},
    {"ActEnd", "Posicionar no último registro", Qt::CTRL | Qt::Key_End},
    {"ActFormUp", "Mover formulário para cima", QKeyCombination(Qt::Key_Up)},
    {"ActFormDn", "Mover formulário para baixo", QKeyCombination(Qt::Key_Down)},
    {"ActFormPgUp", "Mover formulário uma página acima", QKeyCombination(Qt::Key_PageUp)},
    {"ActFormPgDn", "Mover formulário uma página abaixo", QKeyCombination(Qt::Key_PageDown)},
    {"ActInfoPainel", "Informações sobre este painel", semAtalho},
    {"ActAvancoHorizontal", "Avançar para a direita ao teclar Enter", semAtalho},
    {"ActAvancoVertical", "Avançar para baixo ao teclar Enter", semAtalho},
    {"ActSemAvanco", "Não avançar ao teclar Enter", semAtalho},
    {"ActReadonly", "Somente leitura", semAtalho},
    {"ActRecalculaRegistroAtual", "Recalcular registro atual", semAtalho},
    {"ActRecalculaTodosRegistros", "Recalcular todos os registros", semAtalho},
    {"ActExportaDados", "Exportar dados", semAtalho},
    {"ActImprimir", "Imprimir relatório", Qt::CTRL | Qt::Key_P},
};

// The pictures of the commands on the tool bars.
const std::pair<const char*, QStyle::StandardPixmap> imagens[] = {
    {"ActNovoRegistro", QStyle::SP_FileIcon},
    {"ActExcluiRegistro", QStyle::SP_TrashIcon},
    {"ActMostraTodasColunas", QStyle::SP_FileDialogDetailedView},
    {"ActOcultaCampo", QStyle::SP_FileDialogListView},
    {"ActMostraTodosRegistros", QStyle::SP_DialogYesButton},
    {"ActOcultaRegistro", QStyle::SP_DialogNoButton},
    {"ActSelecionaCamposVisiveis", QStyle::SP_FileDialogContentsView},
    {"ActRecalculaRegistroAtual", QStyle::SP_BrowserReload},
    {"ActRecalculaTodosRegistros", QStyle::SP_BrowserReload},
    {"ActOrdenaSimplesCrescente", QStyle::SP_ArrowUp},
    {"ActOrdenaSimplesDecrescente", QStyle::SP_ArrowDown},
    {"ActOrdenaDados", QStyle::SP_FileDialogInfoView},
    {"ActOrdenaChavePrimaria", QStyle::SP_ArrowRight},
    {"ActLocalizaRegistro", QStyle::SP_FileDialogContentsView},
    {"ActLocalizaRegistroAdiante", QStyle::SP_MediaSeekForward},
    {"ActLocalizaRegistroAnterior", QStyle::SP_MediaSeekBackward},
    {"ActFormPgUp", QStyle::SP_MediaSkipBackward},
    {"ActFormUp", QStyle::SP_ArrowUp},
    {"ActFormPgDn", QStyle::SP_MediaSkipForward},
    {"ActFormDn", QStyle::SP_ArrowDown},
    {"ActAvancoHorizontal", QStyle::SP_ArrowRight},
    {"ActAvancoVertical", QStyle::SP_ArrowDown},
    {"ActSemAvanco", QStyle::SP_MediaStop},
    {"ActDatabaseInfo", QStyle::SP_MessageBoxInformation},
    {"ActAbrirBD", QStyle::SP_DialogOpenButton},
    {"ActFecharBandoDeDados", QStyle::SP_DialogCloseButton},
    {"ActAtivaQLM", QStyle::SP_DriveHDIcon},
    {"ActAtivaOrvan", QStyle::SP_ComputerIcon},
    {"ActSobreKRQ", QStyle::SP_MessageBoxQuestion},
    {"ActSobreaZuno", QStyle::SP_DialogHelpButton},
    {"Copiar", QStyle::SP_FileLinkIcon},
    {"ActColar", QStyle::SP_DirLinkIcon},
    {"ActUndoWPT", QStyle::SP_ArrowBack},
    {"ActRedoWPT", QStyle::SP_ArrowForward},
    {"AcGravarDados", QStyle::SP_DialogSaveButton},
    {"ActCancelaAlteracoes", QStyle::SP_DialogResetButton},
    {"ActExportaDados", QStyle::SP_DriveNetIcon},
    {"ActTabelasDeVariaveis", QStyle::SP_FileDialogListView},
    {"ActUsarFontesNaPlanilha", QStyle::SP_FileDialogDetailedView},
    {"ActConfiguraLayOut", QStyle::SP_DesktopIcon},
    {"ActionConfiguraRelatorio", QStyle::SP_FileDialogStart},
    {"Exportar tabela para arquivo Word", QStyle::SP_FileDialogEnd},
    {"Exportar fichas para arquivo Word", QStyle::SP_FileDialogEnd},
    {"ActHome", QStyle::SP_MediaSkipBackward},
    {"ActUp", QStyle::SP_MediaSeekBackward},
    {"ActDown", QStyle::SP_MediaSeekForward},
    {"ActEnd", QStyle::SP_MediaSkipForward},
};

// The print button's picture: the style has none for printing, so the window draws a small printer.
QIcon iconeDeImpressora() {
    QPixmap img(16, 16);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5); // the sheet going in
    p.setBrush(QColor(0x90, 0x90, 0x98));
    p.drawRect(1, 6, 13, 6); // the body
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 5); // the sheet coming out
    p.setPen(QColor(0x20, 0xa0, 0x20));
    p.drawPoint(12, 8);
    return QIcon(img);
}

// The read-only switch's two pictures: a padlock shut while it is ticked, open otherwise.
QIcon iconeDeCadeado(bool fechado) {
    QPixmap img(16, 16);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6));
    p.setBrush(Qt::NoBrush);
    // The shackle: closed into the body, or lifted to one side.
    p.drawArc(QRectF(fechado ? 4.5 : 7.5, 1.5, 7, 8), 0, 180 * 16);
    p.drawLine(QPointF(fechado ? 4.5 : 7.5, 5.5), QPointF(fechado ? 4.5 : 7.5, fechado ? 8 : 6.5));
    p.drawLine(QPointF(fechado ? 11.5 : 14.5, 5.5), QPointF(fechado ? 11.5 : 14.5, 8));
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(fechado ? QColor(0xd0, 0xa0, 0x20) : QColor(0xa0, 0xa0, 0xa8));
    p.drawRect(QRectF(2.5, 7.5, 11, 7));
    return QIcon(img);
}

// The ticked commands of the window.
const char* const marcaveis[] = {
    "ActAvancoHorizontal",    "ActAvancoVertical",     "ActSemAvanco",     "ActUsarFontesNaPlanilha",
    "ActAjustarLargurasAuto", "ActNaoAjustarLargAuto", "ActAlignEsquerda", "ActAlignCentro",
    "ActAlignDireita",        "ActReguaRelatorio",     "ActReadonly"};

QWidget* painel(QWidget* pai, const char* nome) {
    auto* w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A layout of the window's panels: no margins of its own.
template <class L> L* disposicao(QWidget* pai) {
    auto* l = new L(pai);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

// The upper row holds some thirty buttons beside the clock: at the pictures' own size they fit a screen 1280
// pixels wide without folding into the tool bars' extension menus.
const QSize IconesDaBarraSuperior(16, 16);

// A button of the upper tool bars: its command, its name and its drop-down. A row without a command is a
// separator of that name.
struct TBotaoDaBarra {
    const char* Comando;
    const char* Nome;
    QMenu* Menu;
};

template <std::size_t N> void poeBotoes(const TFormKRQ& j, QToolBar* barra, const TBotaoDaBarra (&botoes)[N]) {
    for (const TBotaoDaBarra& b : botoes) {
        if (!*b.Comando) {
            barra->addSeparator()->setObjectName(QLatin1String(b.Nome));
            continue;
        }
        QAction* a = j.Acao(QString::fromUtf8(b.Comando));
        barra->addAction(a);
        auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(a));
        botao->setObjectName(QLatin1String(b.Nome));
        DefineMenuDoBotao(botao, b.Menu);
    }
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

} // namespace

TFormKRQ* FormKRQ() { return janelaKRQ; }

void DefineMenuDoBotao(QToolButton* botao, QMenu* menu) {
    // The drop-down is the button's, never its command's: a command that carries a menu turns into a sub-menu
    // wherever a menu holds it, and could no longer be chosen there.
    botao->setMenu(menu);
    botao->setPopupMode(menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}

QAction* TFormKRQ::acao(const char* nome, const QString& legenda, const QKeySequence& atalho) {
    auto* a = new QAction(legenda, this);
    a->setObjectName(QString::fromUtf8(nome));
    a->setShortcut(atalho);
    // The status bar shows the hint as it stands: an accelerator mark is no part of it.
    a->setStatusTip(QString(legenda).remove(QLatin1Char('&')).trimmed());
    a->setEnabled(false);
    acoes_.insert(a->objectName(), a);
    return a;
}

void TFormKRQ::liga(QAction* a, void (TFormKRQ::*metodo)()) {
    construidas_.insert(a);
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, [this, metodo] { (this->*metodo)(); });
}

QAction* TFormKRQ::Acao(const QString& nome) const { return acoes_.value(nome); }

void TFormKRQ::criaAcoes() {
    for (const TDefinicaoDeAcao& d : definicoes)
        acao(d.Nome, QString::fromUtf8(d.Legenda), d.Atalho == semAtalho ? QKeySequence() : QKeySequence(d.Atalho));
    for (const char* n : marcaveis) Acao(QLatin1String(n))->setCheckable(true);
    for (const auto& [n, imagem] : imagens) Acao(QLatin1String(n))->setIcon(style()->standardIcon(imagem));
    Acao(QStringLiteral("ActImprimir"))->setIcon(iconeDeImpressora());
    // The read-only switch: the rules enable it with a database open, but nothing here makes the data read-only,
    // so it is never built (it stays disabled) and shows the ticked state of its picture.
    QAction* somenteLeitura = Acao(QStringLiteral("ActReadonly"));
    connect(somenteLeitura, &QAction::toggled, somenteLeitura,
            [somenteLeitura](bool marcado) { somenteLeitura->setIcon(iconeDeCadeado(marcado)); });
    somenteLeitura->setIcon(iconeDeCadeado(false));
    somenteLeitura->setChecked(true);
    liga(Acao(QStringLiteral("ActAbrirBD")), &TFormKRQ::ActAbrirBDExecute);
    liga(Acao(QStringLiteral("ActFecharBandoDeDados")), &TFormKRQ::ActFecharBandoDeDadosExecute);
    liga(Acao(QStringLiteral("ActDatabaseInfo")), &TFormKRQ::ActDatabaseInfoExecute);
    liga(Acao(ItemClonar), &TFormKRQ::ActClonarBancodeDadosExecute);
    liga(Acao(QStringLiteral("ActSair")), &TFormKRQ::ActSairExecute);
    liga(Acao(QStringLiteral("ActTabelasDeVariaveis")), &TFormKRQ::ActTabelasDeVariaveisExecute);
    liga(Acao(QStringLiteral("ActConfiguraImpressora")), &TFormKRQ::ActConfiguraImpressoraExecute);
    liga(Acao(QStringLiteral("ActAtivaOrvan")), &TFormKRQ::ActAtivaOrvanExecute);
    liga(Acao(QStringLiteral("ActAtivaQLM")), &TFormKRQ::ActAtivaQLMExecute);
    liga(Acao(QStringLiteral("ActSobreKRQ")), &TFormKRQ::ActSobreKRQExecute);
    liga(Acao(QStringLiteral("ActSobreaZuno")), &TFormKRQ::ActSobreaZunoExecute);
    liga(Acao(QStringLiteral("ActAtualizar")), &TFormKRQ::ActAtualizarExecute);
    criaComandosDeFiltro();
    LigaExportacoes();
    const char* avancos[] = {"ActAvancoHorizontal", "ActAvancoVertical", "ActSemAvanco"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = Acao(QLatin1String(avancos[i]));
        construidas_.insert(a);
        connect(a, &QAction::triggered, this, [this, i] { DefineMovimentoAutomatico(i); });
    }
    // The item names the command but has no handler of its own: it does nothing.
    construidas_.insert(Acao(QStringLiteral("ActCancelaOrdenacao")));
    Acao(QStringLiteral("ActSair"))->setToolTip(QStringLiteral("Fechar KRQ Vivo"));
    Acao(QStringLiteral("ActDatabaseInfo"))->setToolTip(QStringLiteral("Mostra informações sobre este banco de dados"));
    Acao(QStringLiteral("ActAtivaQLM"))->setToolTip(QStringLiteral("Ativar o QLM Vivo - Gerador de Bancos de Dados "));
    Acao(QStringLiteral("ActSobreaZuno"))->setToolTip(QStringLiteral("Mostra informações sobre a Zuno Informática"));
    Acao(QStringLiteral("ActAtualizar"))
        ->setToolTip(QStringLiteral("Selecione esta opção para que seja obtido nos servidores da Zuno Rovurivazur a "
                                    "versão mais atual do K.R.Q. Vivo"));
    Acao(QStringLiteral("ActExportaDados"))
        ->setToolTip(QStringLiteral("Grava dados e campos visíveis em arquivos de outros programas"));
    Acao(QStringLiteral("ActUndoWPT"))->setToolTip(QStringLiteral("Desfaz a última alteração realizada no relatório"));
    Acao(QStringLiteral("ActRedoWPT"))
        ->setToolTip(QStringLiteral("Refaz a última alteração que foi desfeita no relatório"));
    Acao(ItemClonar)
        ->setToolTip(QStringLiteral(
            "Comando para que seja criado outro banco de dados, idêntico a um banco de dados existente"));
    Acao(QStringLiteral("ActCancelaAlteracoes"))
        ->setToolTip(QStringLiteral(
            " Restaurar os valores do registro atual para o que havia antes da última gravação no banco de dados.\r\n"
            " Sempre que se muda de registro ativo (mudamos de linha na planilha ou carregamos registro novo nas "
            "fichas),\r\n automaticamente o registro é gravado no banco de dados e não é mais possível retornar os "
            "valores anteriores."));
    Acao(QStringLiteral("AcGravarDados"))
        ->setToolTip(QStringLiteral(
            " Gravar no banco de dados as modificações que foram feitas no registro atual até o momento. \r\n Sempre "
            "que se muda de registro ativo (mudamos de linha na planilha ou carregamos registro novo nas fichas),\r\n "
            "o "
            "registro automaticamente é gravado no banco de dados."));
}

void TFormKRQ::criaMenus() {
    MainMenuKRQ = menuBar();
    MainMenuKRQ->setObjectName(QStringLiteral("MainMenuKRQ"));
    auto adiciona = [this](QMenu* m, std::initializer_list<const char*> nomes) {
        for (const char* n : nomes) {
            if (!*n)
                m->addSeparator();
            else
                m->addAction(Acao(QString::fromUtf8(n)));
        }
    };
    auto submenu = [](QMenu* m, const QString& titulo) {
        QMenu* s = m->addMenu(titulo);
        s->menuAction()->setObjectName(titulo);
        return s;
    };

    QMenu* bancos = MainMenuKRQ->addMenu(QStringLiteral("    &Bancos de dados   "));
    adiciona(bancos, {"ActAbrirBD", "ActFecharBandoDeDados", "", "ActDatabaseInfo",
                      "Clonar banco de dados (criar cópia com outro nome) ", ""});
    QMenu* backup = submenu(bancos, QStringLiteral("Gravar ou restaurar cópia de segurança (\"Backup\")"));
    adiciona(backup, {"ActGravarBackup", "ActRestauraBackup"});
    adiciona(bancos, {"", "ActExportaOrvan", "ActGravaArquivoOrvan", "ActExportaPlanilhaTXT", "ActExportaFichaTXT", "",
                      "ActSair"});

    QMenu* editar = MainMenuKRQ->addMenu(QStringLiteral("    Editar    "));
    adiciona(editar, {"ActCancelaAlteracoes", "ActUndoWPT", "ActRedoWPT", "", "ActSelecionarTudo", "Copiar", "ActColar",
                      "ActCut", "Actlimpar", ""});
    QMenu* inteiro = submenu(editar, ItemRegistroInteiro);
    adiciona(inteiro,
             {"ActCopiarRegistro", "ActColarRegistroSelecionado", "ActColarNovoRegistro", "ActCortarRegistro"});
    adiciona(editar,
             {"ActExcluiRegistro", "", "ActLocalizaTexto", "ActLocalizaTextoAdiante", "ActLocalizaTextoAnterior",
              "ActLocalizaRegistro", "ActLocalizaRegistroAdiante", "ActLocalizaRegistroAnterior"});

    QMenu* dados = MainMenuKRQ->addMenu(QStringLiteral("    Dados      "));
    QMenu* coluna = submenu(dados, QStringLiteral("Coluna (campo)"));
    adiciona(coluna, {"ActMostraTodasColunas", "ActOcultaCampo", "ActSelecionaCamposVisiveis"});
    QMenu* registro = submenu(dados, QStringLiteral("Registro ( ficha )"));
    adiciona(registro, {"ActMostraTodosRegistros", "ActOcultaRegistro", "ActNovoRegistro", "ActExcluiRegistro",
                        "ActSelecionaRegistros"});
    QMenu* ordenar = submenu(dados, QStringLiteral("Ordenar registros (fichas)"));
    adiciona(ordenar, {"ActOrdenaChavePrimaria", "ActOrdenaSimplesCrescente", "ActOrdenaSimplesDecrescente",
                       "ActOrdenaDados", "ActCancelaOrdenacao"});
    adiciona(dados, {"", "ActTabelasDeVariaveis", "", "ActLocalizaRegistro", "ActLocalizaRegistroAdiante",
                     "ActLocalizaRegistroAnterior", "", "AcGravarDados"});

    QMenu* zoom = MainMenuKRQ->addMenu(ItemMenuZoom);
    zoom->menuAction()->setObjectName(ItemMenuZoom);
    adiciona(zoom, {"ActMaisZoom", "ActMenosZoom", "ActSetZoom100", "ActSetZoomLargPag", "ActSetZoomPag"});

    QMenu* layout = MainMenuKRQ->addMenu(QStringLiteral("     Layout     "));
    adiciona(layout, {"ActConfiguraLayOut", "", "ActAlignEsquerda", "ActAlignCentro", "ActAlignDireita", "",
                      "ActUsarFontesNaPlanilha", "", "ActAjustarLarguraDaColunaSelecionada", "ActAjustarLargurasAuto",
                      "ActNaoAjustarLargAuto"});

    QMenu* relatorio = MainMenuKRQ->addMenu(QStringLiteral("     Relatório     "));
    adiciona(relatorio,
             {"Visualizar relatório de fichas de dados", "Visualizar relatório de tabela de dados",
              "ActUpdaterelatorio", "", "Imprimir &Tabela de dados", "Imprimir ficha selecionada",
              "Imprimir &Fichas de dados", "ActImprimeFichaEmBranco", "", "Exportar tabela para arquivo Word",
              "Exportar fichas para arquivo Word", "", "ActionConfiguraRelatorio", "ActConfiguraCabecalhoERodape",
              "ActReguaRelatorio", "", "ActConfiguraImpressora"});

    QMenu* krq = MainMenuKRQ->addMenu(QStringLiteral("    K.R.Q. Vivo    "));
    adiciona(krq, {"ActAtivaOrvan", "ActAtivaQLM", "", "ActSobreKRQ", "ActSobreaZuno", "", "ActAtualizar"});

    // The drop-downs of the upper tool bars' buttons, each the rest of its button's family of commands.
    auto suspenso = [this](const char* nome, std::initializer_list<QString> itens) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(nome));
        for (const QString& n : itens) {
            if (n.isEmpty())
                m->addSeparator();
            else
                m->addAction(Acao(n));
        }
        return m;
    };
    PopMenuCopy = suspenso("PopMenuCopy",
                           {ItemCopiar, QStringLiteral("ActDemoCopiarRegistro"), QStringLiteral("ActCortarRegistro")});
    PopupMenuPaste =
        suspenso("PopupMenuPaste", {QStringLiteral("ActColar"), QStringLiteral("ActDemoColarRegistroSelecionado"),
                                    QStringLiteral("ActDemoColarNovoRegistro")});
    PopupMenuExport = suspenso("PopupMenuExport",
                               {QStringLiteral("ActExportaOrvan"), QString(), QStringLiteral("ActGravaArquivoOrvan"),
                                ItemExportaTabelaWord, QStringLiteral("ActExportaPlanilhaTXT"), QString(),
                                ItemExportaFichasWord, QStringLiteral("ActExportaFichaTXT")});
    PopRelatorio =
        suspenso("PopRelatorio", {QStringLiteral("ActionConfiguraRelatorio"),
                                  QStringLiteral("ActConfiguraCabecalhoERodape"), QStringLiteral("ActReguaRelatorio")});
    PopupMenuImpressao =
        suspenso("PopupMenuImpressao", {ItemImprimeFichas, ItemImprimeTabela, ItemImprimeFichaSelecionada,
                                        QStringLiteral("ActImprimeFichaEmBranco")});

    PopBancosRecentes = new QMenu(this);
    PopBancosRecentes->setObjectName(QStringLiteral("PopBancosRecentes"));
    for (int i = 0; i < MaximoDeRecentes; ++i) {
        auto* a = PopBancosRecentes->addAction(QString());
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a] { PopSelecionaBancoRecente(a->text()); });
        recentes_ << a;
    }
}

void TFormKRQ::criaLayout() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* v = disposicao<QVBoxLayout>(central);
    v->setSpacing(0);

    PanelSuperior = painel(central, "PanelSuperior");
    auto* hs = new QHBoxLayout(PanelSuperior);
    hs->setContentsMargins(4, 2, 4, 2);
    PanelIdBancoDeDados = painel(PanelSuperior, "PanelIdBancoDeDados");
    auto* hid = disposicao<QHBoxLayout>(PanelIdBancoDeDados);
    LNomebancoDeDados = rotulo(PanelIdBancoDeDados, "LNomebancoDeDados", NenhumBancoDeDados);
    QFont f = LNomebancoDeDados->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    LNomebancoDeDados->setFont(f);
    LNomebancoDeDados->setCursor(Qt::PointingHandCursor);
    LNomebancoDeDados->installEventFilter(this);
    hid->addWidget(LNomebancoDeDados);
    // The database's own commands, each button with its command's picture; a button with a drop-down runs its
    // command when pressed and offers the rest of the command's family beside it.
    ToolBarArquivo = new QToolBar(PanelIdBancoDeDados);
    ToolBarArquivo->setObjectName(QStringLiteral("ToolBarArquivo"));
    ToolBarArquivo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBarArquivo->setIconSize(IconesDaBarraSuperior);
    const TBotaoDaBarra botoesDoArquivo[] = {
        {"ActDatabaseInfo", "BtnInfoDados", nullptr},
        {"ActAbrirBD", "ToolButtonAbrir", PopBancosRecentes},
        {"ActFecharBandoDeDados", "ToolButtonFechar", nullptr},
        {"", "", nullptr},
        {"Copiar", "ToolButtonCopiar", PopMenuCopy},
        {"ActColar", "ToolButtonColar", PopupMenuPaste},
        {"", "SeparadorUndoRedo", nullptr},
        {"ActUndoWPT", "ToolButtonDesfazer", nullptr},
        {"ActRedoWPT", "ToolButtonRefazer", nullptr},
        {"", "SeparadorPostRegistro", nullptr},
        {"AcGravarDados", "TollBtnPost", nullptr},
        {"ActCancelaAlteracoes", "TollBtnRestaurarRegistro", nullptr},
        {"", "", nullptr},
        {"ActExportaDados", "ToolButtonExportar", PopupMenuExport},
        {"ActTabelasDeVariaveis", "ToolButtonTabelas", nullptr},
    };
    poeBotoes(*this, ToolBarArquivo, botoesDoArquivo);
    hid->addWidget(ToolBarArquivo);
    hs->addWidget(PanelIdBancoDeDados);

    PanelBtnRelatorio = painel(PanelSuperior, "PanelBtnRelatorio");
    auto* hr = disposicao<QHBoxLayout>(PanelBtnRelatorio);
    auto botao = [this](QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolTip(dica);
        b->setEnabled(false);
        return b;
    };
    auto* contraste = painel(PanelBtnRelatorio, "PanelContraste");
    auto* hc = disposicao<QHBoxLayout>(contraste);
    hc->addWidget(rotulo(contraste, "LabelContraste", QStringLiteral("Contraste das\nlinhas da planilha")));
    BtnContrasteUp = botao(contraste, "BtnContrasteUp", QStringLiteral("+"),
                           QStringLiteral("Aumenta o contraste de cores entre linhas (zebra) da tabela, para facilitar "
                                          "leitura"));
    btnContrasteDn = botao(contraste, "btnContrasteDn", QStringLiteral("-"), QString());
    BtnClearContrast = botao(contraste, "BtnClearContrast", QStringLiteral("0"), QString());
    for (QToolButton* b : {BtnContrasteUp, btnContrasteDn, BtnClearContrast}) hc->addWidget(b);
    hr->addWidget(contraste);
    auto* relatorio = new QToolBar(PanelBtnRelatorio);
    relatorio->setObjectName(QStringLiteral("ToolBarRelatorio"));
    relatorio->setToolButtonStyle(Qt::ToolButtonIconOnly);
    relatorio->setIconSize(IconesDaBarraSuperior);
    const TBotaoDaBarra botoesDoRelatorio[] = {
        {"ActUsarFontesNaPlanilha", "ToolButtonUsarFontesEspeciais", nullptr},
        {"ActConfiguraLayOut", "ToolButtonAspecto", nullptr},
        {"ActionConfiguraRelatorio", "ToolButtonConfiguraRelatorio", PopRelatorio},
        {"ActImprimir", "ToolButtonImprimir", PopupMenuImpressao},
    };
    poeBotoes(*this, relatorio, botoesDoRelatorio);
    hr->addWidget(relatorio);
    // The report page's own export button: its command follows the report's mode (AjustaBarraSuperior).
    ToolButtonExport = new QToolButton(PanelBtnRelatorio);
    ToolButtonExport->setObjectName(QStringLiteral("ToolButtonExport"));
    ToolButtonExport->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolButtonExport->setAutoRaise(true);
    ToolButtonExport->setIconSize(IconesDaBarraSuperior);
    ToolButtonExport->hide();
    hr->addWidget(ToolButtonExport);
    hs->addWidget(PanelBtnRelatorio);

    auto* alinhamento = new QToolBar(PanelSuperior);
    alinhamento->setObjectName(QStringLiteral("PanelAlinhamento"));
    alinhamento->setToolButtonStyle(Qt::ToolButtonIconOnly);
    alinhamento->setIconSize(IconesDaBarraSuperior);
    for (const char* n : {"ActAlignEsquerda", "ActAlignCentro", "ActAlignDireita"})
        alinhamento->addAction(Acao(QLatin1String(n)));
    hs->addWidget(alinhamento);
    hs->addStretch(1);

    auto* sistema = new QToolBar(PanelSuperior);
    sistema->setObjectName(QStringLiteral("PanelSistema"));
    sistema->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sistema->setIconSize(IconesDaBarraSuperior);
    for (const char* n : {"ActAtivaQLM", "ActAtivaOrvan", "ActSobreKRQ", "ActSobreaZuno"})
        sistema->addAction(Acao(QLatin1String(n)));
    hs->addWidget(sistema);
    LabelData = rotulo(PanelSuperior, "LabelData");
    LabelHora = rotulo(PanelSuperior, "LabelHora");
    LabelPontos = rotulo(PanelSuperior, "LabelPontos", QStringLiteral(":"));
    QFont fh = LabelHora->font();
    fh.setPointSize(fh.pointSize() + 4);
    fh.setBold(true);
    LabelHora->setFont(fh);
    LabelPontos->setFont(fh);
    hs->addWidget(LabelData);
    // The colon blinks over the middle of the hour label.
    auto* relogio = new QWidget(PanelSuperior);
    auto* hh = disposicao<QHBoxLayout>(relogio);
    hh->addWidget(LabelHora);
    LabelPontos->setParent(relogio);
    hs->addWidget(relogio);
    auto* sair = new QToolButton(PanelSuperior);
    sair->setObjectName(QStringLiteral("SBSair"));
    sair->setDefaultAction(Acao(QStringLiteral("ActSair")));
    hs->addWidget(sair);
    v->addWidget(PanelSuperior);

    auto* meio = new QWidget(central);
    auto* hm = disposicao<QHBoxLayout>(meio);
    hm->setSpacing(0);
    PanelComandosEsq = painel(meio, "PanelComandosEsq");
    PanelComandosEsq->setFixedWidth(50);
    auto* ve = new QVBoxLayout(PanelComandosEsq);
    ve->setContentsMargins(2, 2, 2, 2);
    auto barra = [&](const char* nome, std::initializer_list<const char*> acoes) {
        auto* t = new QToolBar(PanelComandosEsq);
        t->setObjectName(QLatin1String(nome));
        t->setOrientation(Qt::Vertical);
        t->setIconSize(QSize(20, 20));
        for (const char* n : acoes) t->addAction(Acao(QString::fromUtf8(n)));
        ve->addWidget(t);
    };
    barra("ToolBarOcultaMostra", {"ActNovoRegistro", "ActExcluiRegistro", "ActMostraTodasColunas", "ActOcultaCampo",
                                  "ActMostraTodosRegistros", "ActOcultaRegistro", "ActSelecionaCamposVisiveis"});
    barra("ToolBarRecalculo", {"ActRecalculaRegistroAtual", "ActRecalculaTodosRegistros"});
    barra("ToolBarOrndenaRegistros",
          {"ActOrdenaSimplesCrescente", "ActOrdenaSimplesDecrescente", "ActOrdenaDados", "ActOrdenaChavePrimaria"});
    barra("ToolBar8", {"ActLocalizaRegistro", "ActLocalizaRegistroAdiante", "ActLocalizaRegistroAnterior"});
    barra("ToolBarMovimentaFormulario", {"ActFormPgUp", "ActFormUp", "ActFormPgDn", "ActFormDn"});
    PanelAutomove = painel(PanelComandosEsq, "PanelAutomove");
    auto* va = disposicao<QVBoxLayout>(PanelAutomove);
    const char* const botoesAvanco[][2] = {{"BtnAutoMoveDir", "ActAvancoHorizontal"},
                                           {"BtnAutoMoveDown", "ActAvancoVertical"},
                                           {"BtnAutoMoveNao", "ActSemAvanco"}};
    for (const auto& b : botoesAvanco) {
        auto* t = new QToolButton(PanelAutomove);
        t->setObjectName(QLatin1String(b[0]));
        t->setDefaultAction(Acao(QLatin1String(b[1])));
        t->setToolButtonStyle(Qt::ToolButtonIconOnly);
        t->setAutoRaise(true);
        va->addWidget(t);
    }
    ve->addWidget(PanelAutomove);
    ve->addStretch(1);
    hm->addWidget(PanelComandosEsq);

    PainelDesktop = painel(meio, "PainelDesktop");
    PainelDesktop->setAutoFillBackground(true);
    auto* vd = disposicao<QVBoxLayout>(PainelDesktop);
    vd->setSpacing(0);
    PageControlPrincipal = new QTabWidget(PainelDesktop);
    PageControlPrincipal->setObjectName(QStringLiteral("PageControlPrincipal"));
    TabPlanilha = painel(PageControlPrincipal, "TabPlanilha");
    auto* vp = disposicao<QVBoxLayout>(TabPlanilha);
    PanelGrid = painel(TabPlanilha, "PanelGrid");
    auto* vg = disposicao<QVBoxLayout>(PanelGrid);
    GridDados = new TDBPlanilha(PanelGrid);
    GridDados->setObjectName(QStringLiteral("GridDados"));
    vg->addWidget(GridDados);
    connect(GridDados, &TDBPlanilha::ColunaEntrou, this, [this](int coluna) {
        PainelMensagens->setText(GridDados->Dados().ComentarioDoCampo(GridDados->Dados().CampoDaColuna(coluna)));
    });
    vp->addWidget(PanelGrid);
    TabFichas = painel(PageControlPrincipal, "TabFichas");
    auto* vf = disposicao<QVBoxLayout>(TabFichas);
    SBAreaDeTrabalho = new QScrollArea(TabFichas);
    SBAreaDeTrabalho->setObjectName(QStringLiteral("SBAreaDeTrabalho"));
    AreaDasFichas = new QWidget;
    AreaDasFichas->setObjectName(QStringLiteral("AreaDasFichas"));
    AreaDasFichas->resize(800, 600);
    SBAreaDeTrabalho->setWidget(AreaDasFichas);
    vf->addWidget(SBAreaDeTrabalho);
    TabRelatorio = painel(PageControlPrincipal, "TabRelatorio");
    PageControlPrincipal->addTab(TabPlanilha, QStringLiteral("      Planilha de dados "));
    PageControlPrincipal->addTab(TabFichas, QStringLiteral(" Fichas de dados "));
    PageControlPrincipal->addTab(TabRelatorio, QStringLiteral(" Relatório com dados "));
    vd->addWidget(PageControlPrincipal, 1);
    PainelMensagens = rotulo(PainelDesktop, "PainelMensagens");
    vd->addWidget(PainelMensagens);
    PanelTabs = painel(PainelDesktop, "PanelTabs");
    auto* ht = new QHBoxLayout(PanelTabs);
    ht->setContentsMargins(4, 1, 4, 1);
    PanelNavegacao = painel(PanelTabs, "PanelNavegacao");
    auto* hn = disposicao<QHBoxLayout>(PanelNavegacao);
    auto* nav = new QToolBar(PanelNavegacao);
    nav->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char* n : {"ActHome", "ActUp", "ActDown", "ActEnd"}) nav->addAction(Acao(QLatin1String(n)));
    hn->addWidget(nav);
    ht->addWidget(PanelNavegacao);
    PanelInfoDados = painel(PanelTabs, "PanelInfoDados");
    auto* hi = disposicao<QHBoxLayout>(PanelInfoDados);
    LQuantosRegistros = rotulo(PanelInfoDados, "LQuantosRegistros");
    LContadorDeCampos = rotulo(PanelInfoDados, "LContadorDeCampos");
    LQuantosCamposVisiveis = rotulo(PanelInfoDados, "LQuantosCamposVisiveis");
    for (QLabel* l : {LQuantosRegistros, LContadorDeCampos, LQuantosCamposVisiveis}) hi->addWidget(l);
    ht->addWidget(PanelInfoDados);
    ht->addStretch(1);
    PanelAutoLargGrid = painel(PanelTabs, "PanelAutoLargGrid");
    ht->addWidget(PanelAutoLargGrid);
    vd->addWidget(PanelTabs);
    hm->addWidget(PainelDesktop, 1);
    v->addWidget(meio, 1);

    StatusBar = new TStatusBar(central);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    for (int w : {300, 150, 47, 42, 42, 90, 20, 200}) StatusBar->AdicionaPainel(w);
    StatusBar->OnDrawPanel = [](TStatusBar* b, int i, QPainter& c, const QRect& r) {
        if (i != 0) {
            b->DesenhaPainelPadrao(i, c, r);
            return;
        }
        // The current hint, in blue bold type, whole however narrow the panel.
        QFont f = c.font();
        f.setBold(true);
        c.setPen(Qt::blue);
        DesenhaTextoInteiro(c, r.adjusted(10, 1, -2, -1), b->TextoDoPainel(0), f);
    };
    v->addWidget(StatusBar);
    StatusBar->installEventFilter(this);
}

TFormKRQ::TFormKRQ(const QStringList& argumentos, QWidget* pai) : QMainWindow(pai), argumentos_(argumentos) {
    janelaKRQ = this;
    setObjectName(QStringLiteral("FormKRQ"));
    TipoDoModulo = ModuloDoProcessador;
    DefineTratadorDeExcecao([this](std::exception_ptr e) { TrataExcecao(e); });
    AbreArquivosConfiguracao();
    // The version held in the program must be the executable's own; a difference is reported and start-up goes
    // on. An executable without a version (a test) has nothing to compare.
    if (VersaoKRQ.isEmpty()) PreparaVersoesDosModulos();
    ConfereVersaoDoExecutavel(DecodificaTexto(VersaoKRQ));
    setMinimumSize(640, 200);
    criaAcoes();
    criaMenus();
    criaLayout();
    criaComandosDeRegistros();
    criaEditoresDeCelula();
    criaComandosDaAreaDeTransferencia();
    PreparaMenus();
    criaComandosDaGrade();
    CriaAbaDeRelatorio();
    ligaFichasEEquacoes();
    TimerRelogio = new QTimer(this);
    TimerRelogio->setObjectName(QStringLiteral("TimerRelogio"));
    TimerRelogio->setInterval(1000);
    connect(TimerRelogio, &QTimer::timeout, this, &TFormKRQ::TimerRelogioTimer);
    TimerRelogio->start();
    TimerRelogioTimer();
    qApp->installEventFilter(this);
    LeConfiguracoes();
    ociosidade_ = new QTimer(this);
    ociosidade_->setInterval(150);
    connect(ociosidade_, &QTimer::timeout, this, &TFormKRQ::ActionListMainBDUpdate);
    ociosidade_->start();
}

namespace {

// A window destroyed without being closed asks nothing and stores nothing: the editor that still holds the focus
// would store its text as the window takes the focus from it, into a data set already freed by then. From the
// destructor on, the focus changes inside the window reach no one; the filter goes with the window.
class TFocoDaJanelaDestruida : public QObject {
public:
    explicit TFocoDaJanelaDestruida(QWidget& janela) : janela_(janela) {
        qApp->installEventFilter(this);
        connect(&janela, &QObject::destroyed, qApp, [this] { delete this; });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusOut && e->type() != QEvent::FocusIn) return false;
        auto* w = qobject_cast<QWidget*>(o);
        return w && (w == &janela_ || janela_.isAncestorOf(w));
    }

private:
    QWidget& janela_;
};

} // namespace

TFormKRQ::~TFormKRQ() {
    new TFocoDaJanelaDestruida(*this);
    qApp->removeEventFilter(this);
    LiberaAbaDeRelatorio();
    DefineTratadorDeExcecao({});
    // The panels go before the table layer and the store they refer to.
    delete SBAreaDeTrabalho->takeWidget();
    AreaDasFichas = nullptr;
    if (janelaKRQ == this) janelaKRQ = nullptr;
}

QString TFormKRQ::NomeDoBancoAberto() const { return LNomebancoDeDados->text(); }

bool TFormKRQ::BancoDeDadosDoReinicio(QString& nome) const { return ::BancoDeDadosDoReinicio(argumentos_, nome); }

tEstadoDoKRQ TFormKRQ::EstadoDoKRQ() const {
    tEstadoDoKRQ e;
    e.Aberta = TabelaAberta();
    e.Pagina = PageControlPrincipal->currentIndex();
    if (e.Aberta) {
        const TDBPlanilhaDados& g = GridDados->Dados();
        e.ColunasVisiveis = g.CamposVisiveis();
        const QString campo = g.CampoDaColuna(g.ColunaAtual());
        e.CampoMemo = g.TipoDoCampo(campo) == teMemo;
        e.AlinhamentoDoCampo = campo.isEmpty() ? uint8_t(alEsquerda) : g.AlinhamentoDoCampo(campo);
        e.FormatoEspecial = g.UsarFormatoEspecial;
        e.Estado = DataSource.Estado() == TConjuntoDeDados::Edicao     ? tEstadoDoConjunto::Edicao
                   : DataSource.Estado() == TConjuntoDeDados::Insercao ? tEstadoDoConjunto::Insercao
                                                                       : tEstadoDoConjunto::Navegacao;
    }
    e.Contraste = ContrasteZebrado;
    e.Avanco = uint8_t(MovimentoAutomatico);
    e.CapsLock = CapsLock;
    e.NumLock = NumLock;
    e.Insercao = InsercaoAtiva;
    e.CriteriosDeLocalizacao = DlgFiltraLocaliza && DlgFiltraLocaliza->TemLocalizacao();
    e.RegistroNaAreaDeTransferencia = RegistroNaAreaDeTransferencia;
    e.TextoNaAreaDeTransferencia = TextoNaAreaDeTransferencia;
    PreencheEstadoDoRelatorio(e);
    return e;
}

void TFormKRQ::aplicaEstado(const tEstadoDosItens& itens) {
    for (auto it = itens.begin(); it != itens.end(); ++it) {
        const tEstadoDoItem& s = it.value();
        if (it.key().startsWith(QStringLiteral("StatusBar."))) {
            const int i = it.key().mid(10).toInt();
            if (s.Texto && StatusBar->TextoDoPainel(i) != *s.Texto) StatusBar->DefineTextoDoPainel(i, *s.Texto);
            continue;
        }
        if (QAction* a = acoes_.value(it.key())) {
            if (s.Habilitado) a->setEnabled(*s.Habilitado && construidas_.contains(a));
            if (s.Visivel) a->setVisible(*s.Visivel);
            if (s.Marcado) a->setChecked(*s.Marcado);
        }
        for (QObject* o : findChildren<QObject*>(it.key())) {
            if (auto* w = qobject_cast<QWidget*>(o)) {
                if (s.Habilitado) w->setEnabled(*s.Habilitado);
                if (s.Visivel) w->setVisible(*s.Visivel);
            } else if (auto* a = qobject_cast<QAction*>(o); a && !acoes_.contains(it.key())) {
                // A sub-menu's entry: shown or hidden with its menu.
                if (s.Visivel) a->setVisible(*s.Visivel);
            }
        }
    }
}

void TFormKRQ::ActionListMainBDUpdate() {
    if (fechando_) return;
    aplicaEstado(AplicaRegrasDoKRQ(EstadoDoKRQ()));
    // A command not yet there stays disabled whatever the rules would allow.
    for (QAction* a : std::as_const(acoes_))
        if (!construidas_.contains(a) && a->isEnabled()) a->setEnabled(false);
    // The commands that need no open table.
    for (const char* n : {"ActAbrirBD", "ActSair", "ActTabelasDeVariaveis", "ActConfiguraImpressora", "ActSobreKRQ",
                          "ActSobreaZuno", "ActAtualizar", "ActCancelaOrdenacao"})
        Acao(QLatin1String(n))->setEnabled(true);
    // The other programs as they were found at start-up.
    Acao(QStringLiteral("ActAtivaOrvan"))->setEnabled(orvanExiste_);
    Acao(QStringLiteral("ActAtivaQLM"))->setEnabled(qlmExiste_);
    AtualizaPaginaDoRelatorio();
}

void TFormKRQ::mostraPaginas(bool aberta) {
    PageControlPrincipal->setVisible(aberta);
    GridDados->setVisible(aberta);
    PanelTabs->setVisible(aberta);
    QPalette p = PainelDesktop->palette();
    p.setColor(QPalette::Window, aberta ? palette().color(QPalette::Button) : palette().color(QPalette::Shadow));
    PainelDesktop->setPalette(p);
}

void TFormKRQ::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (!StatusBar) return;
    int outros = 0;
    for (int i = 1; i <= 6; ++i) outros += StatusBar->LarguraDoPainel(i);
    StatusBar->DefineLarguraDoPainel(0, std::max(0, width() - outros - 280));
}

void TFormKRQ::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (mostrado_) return;
    mostrado_ = true;
    // The first activation runs once the window is up and the message loop turns, whether or not the window
    // manager gives it the focus.
    QTimer::singleShot(0, this, [this] {
        if (PrimeiraAtivacao && !fechando_) FormActivate();
    });
}

void TFormKRQ::changeEvent(QEvent* e) { QMainWindow::changeEvent(e); }

bool TFormKRQ::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((o == this || isAncestorOf(qobject_cast<QWidget*>(o))) && !k->isAutoRepeat()) {
            if (k->key() == Qt::Key_Insert && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
                InsercaoAtiva = !InsercaoAtiva;
            if (k->key() == Qt::Key_CapsLock) CapsLock = !CapsLock;
            if (k->key() == Qt::Key_NumLock) NumLock = !NumLock;
        }
    } else if (e->type() == QEvent::ApplicationActivate && o == qApp) {
        // Coming back from another program runs the activation steps again. The return from one of the
        // window's own dialogs does not: a cancelled selection dialog would otherwise come back at once, and the
        // window could never be left without a database.
        if (!PrimeiraAtivacao && !fechando_ && !QApplication::activeModalWidget())
            QTimer::singleShot(0, this, &TFormKRQ::FormActivate);
    } else if (e->type() == QEvent::MouseButtonRelease && o == LNomebancoDeDados) {
        ActAbrirBDExecute();
        return true;
    } else if (e->type() == QEvent::MouseButtonRelease && o == StatusBar) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (PainelDaBarraDeStatus(m->position().toPoint(), *StatusBar) == 7) ActSobreaZunoExecute();
    } else if (e->type() == QEvent::StatusTip && o == this) {
        StatusBar->DefineTextoDoPainel(0, static_cast<QStatusTipEvent*>(e)->tip());
    }
    return QMainWindow::eventFilter(o, e);
}
