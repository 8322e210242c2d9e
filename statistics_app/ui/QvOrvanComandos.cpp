// The main window's commands, menus, work area and status bar as they are built once at creation.
#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/QvImagens.h"
#include "spreadsheet/ui/QvGrid.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/QvSplash.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Padlock, disk and other small marks of the sheet header, drawn here.
QPixmap desenhaMarca(const std::function<void(QPainter&)>& desenho) {
    QPixmap p(18, 18);
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    desenho(c);
    return p;
}

QPixmap cadeado(bool fechado) {
    return desenhaMarca([fechado](QPainter& c) {
        c.setPen(QPen(QColor(90, 90, 90), 2));
        c.setBrush(Qt::NoBrush);
        if (fechado)
            c.drawArc(QRect(5, 1, 8, 10), 0, 180 * 16);
        else
            c.drawArc(QRect(9, 0, 8, 10), 0, 180 * 16);
        c.setPen(Qt::NoPen);
        c.setBrush(fechado ? QColor(200, 40, 40) : QColor(40, 160, 60));
        c.drawRoundedRect(QRect(3, 7, 12, 10), 2, 2);
    });
}

QPixmap disco(bool automatico) {
    return desenhaMarca([automatico](QPainter& c) {
        c.setPen(QPen(QColor(40, 40, 120), 1));
        c.setBrush(automatico ? QColor(70, 110, 220) : QColor(170, 170, 170));
        c.drawRect(QRect(2, 2, 14, 14));
        c.setBrush(Qt::white);
        c.drawRect(QRect(5, 2, 8, 5));
        if (!automatico) {
            c.setPen(QPen(QColor(200, 40, 40), 2));
            c.drawLine(2, 16, 16, 2);
        }
    });
}

} // namespace

QAction* TFOrvan::novoComando(const char* Nome, const QString& Legenda, const QString& Dica, bool Construido) {
    auto* a = new QAction(Legenda, this);
    a->setObjectName(QLatin1String(Nome));
    a->setStatusTip(Dica);
    a->setToolTip(Dica.isEmpty() ? QString(Legenda).remove(QLatin1Char('&')).trimmed() : Dica);
    Acoes.insert(a->objectName(), a);
    if (Construido) construidos_.insert(a->objectName());
    return a;
}

QLabel* TFOrvan::novaImagem(const char* Nome, QWidget* Pai, const QPixmap& Figura) {
    auto* l = new QLabel(Pai);
    l->setObjectName(QLatin1String(Nome));
    l->setPixmap(Figura);
    l->setFixedSize(Figura.size().expandedTo(QSize(18, 18)));
    l->installEventFilter(this);
    Imagens.insert(l->objectName(), l);
    return l;
}

void TFOrvan::criaComandos() {
    // File commands.
    novoComando("ActionArquivosNovo", QStringLiteral("Criar &Nova planilha em branco"));
    novoComando("ActionLerArquivo", QStringLiteral("&Ler planilha"));
    novoComando("ActAbrirRecente", QStringLiteral("Ler planilha recentemente aberta"));
    novoComando("ActFecharPlanilha", QStringLiteral("Fechar planilha"));
    novoComando("ActionGravar", QStringLiteral("&Gravar planilha"));
    novoComando("ActionGravarComo", QStringLiteral("Gravar &Como ..."));
    novoComando("ActionImportar", QStringLiteral("Importar dados para a planilha"));
    novoComando("ActExportarAmostra", QStringLiteral("Exportar planilha de dados"));
    novoComando("ActionExportarPlanilha", QStringLiteral("Exportar planilha de dados"));
    novoComando("ActionSenhaArquivo", QStringLiteral("Senha para abrir arquivo"));
    novoComando("ActionSenhaAlteracaoPlanilha", QStringLiteral("Senha para alterar dados"));
    for (int i = 1; i <= 9; ++i) {
        novoComando(QStringLiteral("ItemArquivo%1").arg(i).toLatin1().constData(), QString());
        novoComando(QStringLiteral("PopRecentes%1").arg(i).toLatin1().constData(), QString());
    }
    connect(novoComando("ActionAtivarKRQ", QStringLiteral("Ativar o Processador de Bancos de Dados"),
                        QStringLiteral("Ativar o Processador de Bancos de Dados")),
            &QAction::triggered, this, &TFOrvan::ActionAtivarKRQExecute);
    connect(novoComando("ActionAtivarQLM", QStringLiteral("Ativar o Gerador de Bancos de Dados"),
                        QStringLiteral("Ativar o Gerador de Bancos de Dados")),
            &QAction::triggered, this, &TFOrvan::ActionAtivarQLMExecute);
    connect(novoComando("ActionSair", QStringLiteral("Sair"), {}, true), &QAction::triggered, this, &QWidget::close);
    connect(novoComando("ActionBtnSair", QStringLiteral("Sair"), {}, true), &QAction::triggered, this, &QWidget::close);

    // Sheet commands.
    // The usual keys of a sheet; redo answers to both the Ctrl+Y of office programs and this desktop's own.
    novoComando("ActUndo", QStringLiteral("Desfazer "))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    novoComando("ActRedo", QStringLiteral("Refazer "))
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    novoComando("ActUndoWPT", QStringLiteral("Desfazer (voltar alteração anterior)"));
    novoComando("ActRedoWPT", QStringLiteral("Refazer (a alteração que foi desfeita)"));
    novoComando("ActionCopy", QStringLiteral("Copiar"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    novoComando("ActionRecortar", QStringLiteral("Recortar"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    novoComando("ActionColar", QStringLiteral("Colar"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    novoComando("ActionDeletar", QStringLiteral("Apagar"))->setShortcut(QKeySequence(QStringLiteral("Del")));
    novoComando("ActCopiarEspecializado", QStringLiteral("Copiar especializado"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    novoComando("ActColarEspecializado", QStringLiteral("Colar especializado"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    novoComando("ActionSelecionaTodaAPlanilha", QStringLiteral("Selecionar toda a planilha"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    QAction* localiza = novoComando("ActLocalizaTexto", QStringLiteral("Localizar texto"), {}, true);
    localiza->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    connect(localiza, &QAction::triggered, this, &TFOrvan::ActLocalizaTextoExecute);
    connect(novoComando("ActLocalizaTextoAdiante", QStringLiteral("Localizar texto adiante"), {}, true),
            &QAction::triggered, this, &TFOrvan::ActLocalizaTextoAdianteExecute);
    connect(novoComando("ActLocalizaTextoAnterior", QStringLiteral("Localizar texto anterior"), {}, true),
            &QAction::triggered, this, &TFOrvan::ActLocalizaTextoAnteriorExecute);
    QAction* f3 = novoComando("AcLocalizar", QStringLiteral("Localizar"), {}, true);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    addAction(f3);
    connect(f3, &QAction::triggered, this, &TFOrvan::AcLocalizarExecute);
    novoComando("ActionIncluirnovaAmostragem", QStringLiteral("&Incluir nova linha"));
    novoComando("ActionIncluirNovaVariavel", QStringLiteral("&Incluir nova variável"));
    novoComando("ActionExcluirAmostragensSelecionadas", QStringLiteral("&Excluir linhas selecionadas"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Del")));
    novoComando("ActionExcluirVariavelAtual", QStringLiteral("&Excluir Coluna(s) da planilha"));
    novoComando("ActionRenumerarLinhas", QStringLiteral("&Renumerar linhas"));
    novoComando("ActionOrdenarLinhas", QStringLiteral("&Ordenar linhas"));
    connect(novoComando("ActionAlturaDasLinhas", QStringLiteral("Alterar altura das linhas da planilha"), {}, true),
            &QAction::triggered, this, &TFOrvan::ActionAlturaDasLinhasExecute);
    connect(novoComando("ActionLarguraColuna", QStringLiteral("Alterar largura da(s) coluna(s)"), {}, true),
            &QAction::triggered, this, &TFOrvan::ActionLarguraColunaExecute);
    QAction* altura =
        novoComando("ActAjustarAlturaAuto", QStringLiteral("Ajustar altura das linhas automaticamente"), {}, true);
    altura->setCheckable(true);
    connect(altura, &QAction::triggered, this, &TFOrvan::ActAjustarAlturaAutoExecute);
    novoComando("ActAutoColWidth", QStringLiteral("      Ajustar largura das colunas automaticamente"))
        ->setCheckable(true);
    novoComando("ActAjustarLargurasAuto", QStringLiteral("Sempre ajustar as larguras das colunas automaticamente"));
    novoComando("ActNaoAjustarLargAuto", QStringLiteral("Não ajustar larguras das colunas automaticamente"));
    novoComando("ActAjustarLarguraDasColunasSelecionadas", QStringLiteral("Ajustar largura das colunas selecionadas"));
    novoComando("ActionRecalculaPlanilha", QStringLiteral("Recalcular variáveis com fórmulas"))
        ->setShortcut(QKeySequence(Qt::Key_F12));
    novoComando("ActionMostravaloresSimbolicos", QStringLiteral("Valores simbólicos "))->setCheckable(true);
    novoComando("ActionApenasNumeros", QStringLiteral("Apenas números"))->setCheckable(true);
    novoComando("ActionColocarTodasEmMaiusculas", QStringLiteral("Colocar todo o texto em maiúsculas"));
    novoComando("ActionColocarTudoMinusculo", QStringLiteral("Colocar todo o texto em minúsculas"));
    novoComando("ActionInicialMaiuscula", QStringLiteral("Colocar inicial maiúscula"));
    novoComando("ActionIniciaisMaiusculas", QStringLiteral("Colocar iniciais maiúsculas"));
    novoComando("ActionDestacarVariaveisNaoUsadas", QStringLiteral("Destacar variáveis não usadas"))
        ->setCheckable(true);
    novoComando("ActionDestacaAmostragemNaoUsada", QStringLiteral("Destacar elementos da amostra a desconsiderar"))
        ->setCheckable(true);
    novoComando("ActionCoresPlanilha", QStringLiteral("Configurar aspecto da planilha"));
    novoComando("ActRetornarLayOutPadrao", QStringLiteral("Voltar aspecto da planilha para padrão Orvan Vivo"));
    novoComando("ActionLiberaPlanilha", QStringLiteral("Liberar alterações na planilha "));
    novoComando("ActionBloqueiaPlanilha", QStringLiteral("Bloquear"));
    novoComando("ActCancelaCadeado", QStringLiteral("Retirar senhas da planilha"));
    novoComando("ActionBloqueiaColuna", QStringLiteral("Não usar variável nos cálculos"));
    novoComando("ActionLiberaColuna", QStringLiteral("Usar variável nos cálculos"));
    novoComando("ActionBloqueiaLinha", QStringLiteral("Desconsiderar amostragem"));
    novoComando("ActionLiberaLinha", QStringLiteral("Usar amostragem"));
    for (const char* n : {"ActionAlignEsq", "ActionAlignCentro", "ActionAlignDir"})
        novoComando(n, QString())->setCheckable(true);
    Acao(QStringLiteral("ActionAlignEsq"))->setText(QStringLiteral("Alinhar à esquerda"));
    Acao(QStringLiteral("ActionAlignCentro"))->setText(QStringLiteral("Centralizar"));
    Acao(QStringLiteral("ActionAlignDir"))->setText(QStringLiteral("Alinhar à direita"));
    // The value-table editor comes with the spreadsheet dialogs; until then its command stays disabled.
    novoComando("ActEditaTabelas",
                QStringLiteral("Criar ou alterar tabela para variáveis qualitativas ou dicotômicas"));

    // Statistics commands.
    novoComando("ActionConverterParaEstatisticaDesacritiva", QStringLiteral("Converter para estatística &Descritiva"));
    novoComando("ActionConverterParaEstatisticaInferencial", QStringLiteral("Converter para estatística &Inferencial"));
    novoComando("ActionDefinirVariavelAtual", QStringLiteral("&Definir / configurar variável atual"));
    novoComando("ActionConfigurarAmostragemAtual", QStringLiteral("&Configurar amostragem atual"));
    novoComando("ActionVarDependente", QStringLiteral("Definir como variável dependente"));
    novoComando("ActionDefinirObjetoSobAvaliacao", QStringLiteral("&Definir objeto sob avaliação "));
    novoComando("ActionConfiguraPesquisa", QStringLiteral("&Configurar pesquisa"));
    novoComando("ActionPesquisaModelos", QStringLiteral("&Pesquisar modelos"), QStringLiteral("Pesquisar Modelos"));
    novoComando("ActionSelecionaModelo", QStringLiteral("&Selecionar Modelo"));
    novoComando("MenuMostralocalRefCircular", QStringLiteral("Mostrar local da referência circular"))
        ->setVisible(false);
    novoComando("ActionSignificancias", QStringLiteral("Significâncias e confianças"));
    novoComando("ActCriterios", QStringLiteral("Critérios de saneamento"));
    novoComando("ActExtrapolacoes", QStringLiteral("Parâmetros para extrapolações"));
    novoComando("ActSaneamentoAutomatico", QStringLiteral("sanear amostras &Automaticamente"))->setCheckable(true);
    novoComando("ActInfoSaneamentoAutomatico", QStringLiteral("Informar efeitos do saneamento automático"))
        ->setCheckable(true);
    novoComando("ActCriarValorHomogAuto", QStringLiteral("criar &Valor homogeneizado automaticamente"))
        ->setCheckable(true);
    novoComando("ActSeprePedirDadosObjAval", QStringLiteral("sempre pedir dados do &Objeto sob avaliação"))
        ->setCheckable(true);
    novoComando("ActConfirmarVarDependente",
                QStringLiteral("Confirmar variável dependente quando esta estiver indefinida"))
        ->setCheckable(true);

    // Report commands.
    novoComando("ActionConfigurarRelatorio", QStringLiteral("&Configurar relatório"),
                QStringLiteral("Permite configurar aspectos de layout de como os itens de relatório serão criados"));
    novoComando("ActionConfiguraRelatorio", QStringLiteral("Configurar &Relatório"),
                QStringLiteral("Configura relatório de dados estatísticos "));
    novoComando("ActionVisualizarRelatorio", QStringLiteral("Visualizar relatório"));
    connect(novoComando("ActVisualizarLaudo", QStringLiteral("Visualizar relatório"), {}, true), &QAction::triggered,
            this, &TFOrvan::ActVisualizarLaudoExecute);
    connect(novoComando("ActionVisualizarPlanilha", QStringLiteral("&Visualizar Planilha"), {}, true),
            &QAction::triggered, this, &TFOrvan::ActionVisualizarPlanilhaExecute);
    QAction* lista =
        novoComando("ActionSelecionaItemRelatorio", QStringLiteral("Mostrar lista de itens do relatório"), {}, true);
    lista->setCheckable(true);
    connect(lista, &QAction::triggered, this, [this, lista] {
        lista->setChecked(!lista->isChecked()); // the command sets its own check
        ActionSelecionaItemRelatorioExecute(true);
    });
    connect(novoComando("ActFechaSelect", QStringLiteral("Ocultar aba de seleção de itens de relatório"), {}, true),
            &QAction::triggered, this, [this] { ActFechaSelectExecute(true); });
    QAction* reguas = novoComando("ActionMostraReguas", QStringLiteral("Mostrar réguas do relatório"),
                                  QStringLiteral(" Mostra as réguas da página do relatório"), true);
    reguas->setCheckable(true);
    connect(reguas, &QAction::triggered, this, [this, reguas] {
        reguas->setChecked(!reguas->isChecked());
        ActionMostraReguasExecute(true);
    });
    novoComando("ActExportarRelatorio", QStringLiteral("&Exportar relatório"),
                QStringLiteral("Exporta (grava em arquivo) o relatório estatístico"));
    novoComando("ActImprimirRelatorio", QStringLiteral("&Imprimir Relatório"));
    novoComando("ActionImprimirAmostra", QStringLiteral("imprimir tabela de dados &Amostrais"),
                QStringLiteral("Imprime amostra de dados"));
    novoComando("PopImprimirPlanilha", QStringLiteral("imprimir tabela de dados &Amostrais"),
                QStringLiteral("Imprime amostra de dados"));
    novoComando("ActImprimr", QStringLiteral("Imprimir"), QStringLiteral("Imprime o laudo ou partes dele"));
    novoComando("ActExportaItem", QStringLiteral("Exportar item de relatório"),
                QStringLiteral("Exporta o item selecionado para arquivo "));
    novoComando("ActImprimeItem", QStringLiteral("Imprimir este item de relatório"));
    novoComando("ActionConfiguraItemRelatorio", QStringLiteral("Configurar este item de relatório"),
                QStringLiteral("Permite alterar opções de cálculo ou modo de apresentação do item de relatório "
                               "selecionado"));
    novoComando("ActSelecionarTodoOLaudo", QStringLiteral("Selecionar todo o laudo"));
    novoComando("ActSelecionItem", QStringLiteral("Selecionar item"));
    novoComando("ActReescreverRelatorio", QStringLiteral("Reescrever relatório"),
                QStringLiteral("Reescreve todo o relatório"));
    novoComando("ActDesbloquearLaudo", QStringLiteral("Liberar alterações no laudo"));
    novoComando("ActBloquearLaudo", QStringLiteral("Bloquear alterações no laudo"));
    novoComando("ActEscluirVarioslaudos", QStringLiteral("Selecionar laudos a excluir"));
    novoComando("ActExcluiLaudoAtual", QStringLiteral("Excluir laudo atual"));
    const std::pair<const char*, const char*> zooms[] = {{"Zoom50", "Zoom a 50%"},
                                                         {"Zoom100", "Zoom a 100%"},
                                                         {"Zoom150", "Zoom a 150%"},
                                                         {"ZoomLargura", "Zoom até a largura da página "},
                                                         {"ZoomPagina", "Zoom para mostrar página inteira"}};
    for (auto [nome, legenda] : zooms) novoComando(nome, QString::fromUtf8(legenda));

    // Settings and program commands.
    QAction* backup = novoComando("ActFazerBackup", QStringLiteral("      Fazer backup ao salvar"), {}, true);
    backup->setCheckable(true);
    connect(backup, &QAction::triggered, this, [this, backup] {
        backup->setChecked(!backup->isChecked());
        ActFazerBackupExecute();
    });
    connect(novoComando("ActBackupAutomatico", QStringLiteral("Fazer backup automaticamente"), {}, true),
            &QAction::triggered, this, &TFOrvan::ActBackupAutomaticoExecute);
    connect(novoComando("ActBackupNao", QStringLiteral("Não fazer backup automaticamente"),
                        QStringLiteral("Não serão feitos backups automaticamente"), true),
            &QAction::triggered, this, &TFOrvan::ActBackupNaoExecute);
    novoComando("ActAtualizarNormas", QStringLiteral("Atualizar normas do Orvan Vivo"));
    novoComando("ActAtualizar", QStringLiteral("Atualizar para versão mais recente do Orvan Vivo"));
    QAction* notificacoes =
        novoComando("ActReceberInfoAtualizacoes",
                    QStringLiteral("Desejo receber notificações de atualizações do Orvan Vivo"), {}, true);
    notificacoes->setCheckable(true);
    notificacoes->setChecked(
        IniPrincipal ? IniPrincipal->ReadBool(QStringLiteral("OrvanVIZI"), QStringLiteral("RNAtu"), true) : true);
    connect(notificacoes, &QAction::toggled, this, [](bool marcado) {
        if (!IniPrincipal) return;
        IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), QStringLiteral("RNAtu"), marcado);
        IniPrincipal->UpdateFile();
    });
    connect(novoComando("ActionSobrerOrvan", QStringLiteral("Sobre o Orvan Vivo"), {}, true), &QAction::triggered, this,
            [] { MostraSplashComoSobre(); });
    connect(novoComando("ActionSobreZuno", QStringLiteral("Sobre a Zuno Rovurivazur"), {}, true), &QAction::triggered,
            this, &TFOrvan::ActionSobreZunoExecute);

    // The recent-file items open through the file commands; until they are built the items only list.
    for (QAction* a : std::as_const(Acoes)) {
        if (!construidos_.contains(a->objectName())) a->setEnabled(false);
    }
}

void TFOrvan::criaMenus() {
    MenuOrvan = menuBar();
    MenuOrvan->setObjectName(QStringLiteral("MenuOrvan"));
    auto adiciona = [this](QMenu* m, std::initializer_list<const char*> nomes) {
        for (const char* n : nomes) {
            if (n[0] == '-')
                m->addSeparator();
            else
                m->addAction(Acao(QLatin1String(n)));
        }
    };

    MenuArquivos = MenuOrvan->addMenu(QStringLiteral("    &Arquivos    "));
    MenuArquivos->setObjectName(QStringLiteral("MenuArquivos"));
    adiciona(MenuArquivos, {"ActionArquivosNovo", "ActionLerArquivo", "ActAbrirRecente", "ActFecharPlanilha", "-",
                            "ActionGravar", "ActionGravarComo", "-", "ActionImportar", "ActExportarAmostra", "-",
                            "ActionSenhaArquivo", "ActionSenhaAlteracaoPlanilha", "-"});
    for (int i = 1; i <= 9; ++i) MenuArquivos->addAction(Acao(QStringLiteral("ItemArquivo%1").arg(i)));
    adiciona(MenuArquivos, {"-", "ActionAtivarKRQ", "ActionAtivarQLM", "-", "ActionSair"});

    // More commands than letters: the sheet's menu keeps the clipboard, find and lock commands at hand and
    // gathers the others by subject, so that every item keeps an Alt letter of its own.
    QMenu* planilha = MenuOrvan->addMenu(QStringLiteral("    Planilha    "));
    planilha->setObjectName(QStringLiteral("MenuPlanilha"));
    adiciona(planilha, {"ActUndo", "ActRedo", "-", "ActionCopy", "ActionRecortar", "ActionColar", "ActionDeletar",
                        "ActCopiarEspecializado", "ActColarEspecializado", "ActionSelecionaTodaAPlanilha", "-",
                        "ActLocalizaTexto", "ActLocalizaTextoAdiante", "ActLocalizaTextoAnterior", "-"});
    QMenu* linhas = planilha->addMenu(QStringLiteral("Linhas e colunas"));
    adiciona(linhas,
             {"ActionIncluirnovaAmostragem", "ActionIncluirNovaVariavel", "ActionExcluirAmostragensSelecionadas",
              "ActionExcluirVariavelAtual", "-", "ActionRenumerarLinhas", "ActionOrdenarLinhas"});
    QMenu* tamanhos = planilha->addMenu(QStringLiteral("Alturas e larguras"));
    adiciona(tamanhos, {"ActionAlturaDasLinhas", "ActionLarguraColuna", "ActAjustarAlturaAuto", "ActAutoColWidth",
                        "ActAjustarLarguraDasColunasSelecionadas"});
    QMenu* valores = planilha->addMenu(QStringLiteral("Valores e textos"));
    adiciona(valores, {"ActionRecalculaPlanilha", "ActionMostravaloresSimbolicos", "ActionApenasNumeros"});
    QMenu* caixa = valores->addMenu(QStringLiteral("Maiúsculas / minúsculas"));
    caixa->menuAction()->setObjectName(QStringLiteral("Maiusculas_Minusculas"));
    Acoes.insert(QStringLiteral("Maiusculas_Minusculas"), caixa->menuAction());
    construidos_.insert(QStringLiteral("Maiusculas_Minusculas"));
    adiciona(caixa, {"ActionColocarTodasEmMaiusculas", "ActionColocarTudoMinusculo", "ActionInicialMaiuscula",
                     "ActionIniciaisMaiusculas"});
    QMenu* aspecto = planilha->addMenu(QStringLiteral("Aspecto da planilha"));
    adiciona(aspecto, {"ActionDestacarVariaveisNaoUsadas", "ActionDestacaAmostragemNaoUsada", "ActionCoresPlanilha",
                       "ActRetornarLayOutPadrao"});
    adiciona(planilha,
             {"-", "ActionLiberaPlanilha", "ActionBloqueiaPlanilha", "ActCancelaCadeado", "-", "ActEditaTabelas"});

    QMenu* estatistica = MenuOrvan->addMenu(QStringLiteral("    &Estatística    "));
    estatistica->setObjectName(QStringLiteral("MenuEstatistica"));
    adiciona(estatistica, {"ActionConverterParaEstatisticaDesacritiva", "ActionConverterParaEstatisticaInferencial",
                           "-", "ActionDefinirVariavelAtual", "ActionConfigurarAmostragemAtual", "ActionVarDependente",
                           "ActionDefinirObjetoSobAvaliacao", "-", "ActionConfiguraPesquisa", "ActionPesquisaModelos",
                           "ActionSelecionaModelo", "MenuMostralocalRefCircular"});

    QMenu* avaliacao = MenuOrvan->addMenu(QStringLiteral("A&valiação"));
    avaliacao->setObjectName(QStringLiteral("MenuAvaliacao"));
    adiciona(avaliacao, {"ActSaneamentoAutomatico", "ActInfoSaneamentoAutomatico", "ActCriarValorHomogAuto",
                         "ActSeprePedirDadosObjAval", "ActConfirmarVarDependente"});

    MenuRelatorios = MenuOrvan->addMenu(QStringLiteral("Relatórios"));
    MenuRelatorios->setObjectName(QStringLiteral("MenuRelatorios"));
    // The sheet-page view command without work of its own would only repeat "Visualizar relatório" here.
    adiciona(MenuRelatorios,
             {"ActionConfigurarRelatorio", "-", "ActVisualizarLaudo", "ActionVisualizarPlanilha",
              "ActionSelecionaItemRelatorio", "ActFechaSelect", "ActionMostraReguas", "-", "ActExportarRelatorio",
              "ActImprimirRelatorio", "ActionImprimirAmostra", "ActSelecionarTodoOLaudo", "-", "ActReescreverRelatorio",
              "ActDesbloquearLaudo", "ActBloquearLaudo", "ActExcluiLaudoAtual", "ActEscluirVarioslaudos"});
    QMenu* item = MenuRelatorios->addMenu(QStringLiteral("Item do relatório"));
    item->setObjectName(QStringLiteral("MenuItemDoRelatorio"));
    item->menuAction()->setObjectName(QStringLiteral("MenuItemDoRelatorio"));
    Acoes.insert(QStringLiteral("MenuItemDoRelatorio"), item->menuAction());
    construidos_.insert(QStringLiteral("MenuItemDoRelatorio"));
    adiciona(item, {"ActionConfiguraItemRelatorio", "ActExportaItem", "ActImprimeItem", "ActSelecionItem"});
    QMenu* zoom = MenuRelatorios->addMenu(QStringLiteral("Zoom"));
    zoom->menuAction()->setObjectName(QStringLiteral("MenuZoom"));
    Acoes.insert(QStringLiteral("MenuZoom"), zoom->menuAction());
    construidos_.insert(QStringLiteral("MenuZoom"));
    for (QAction* a : std::as_const(Acoes))
        if (a->objectName().startsWith(QStringLiteral("Zoom"))) zoom->addAction(a);

    MenuConfiguracoes = MenuOrvan->addMenu(QStringLiteral("    Configurações    "));
    MenuConfiguracoes->setObjectName(QStringLiteral("MenuConfiguracoes"));
    QMenu* criterios = MenuConfiguracoes->addMenu(QStringLiteral("Configurar Significâncias/Confianças/extrapolações"));
    adiciona(criterios, {"ActionSignificancias", "ActCriterios", "ActExtrapolacoes"});
    // The second report-configuration command opens the same dialog; it lives among the settings, since beside
    // its twin in the Relatórios menu the same words would show twice.
    adiciona(MenuConfiguracoes, {"ActAtualizarNormas", "ActionConfiguraRelatorio", "-", "ActFazerBackup", "-",
                                 "ActAtualizar", "ActReceberInfoAtualizacoes"});

    QMenu* ajuda = MenuOrvan->addMenu(QStringLiteral("  ?  "));
    ajuda->setObjectName(QStringLiteral("MenuAjuda"));
    adiciona(ajuda, {"ActionSobrerOrvan", "ActionSobreZuno"});
    ajuda->actions().first()->setObjectName(QStringLiteral("ActionSobrerOrvan"));

    // Pop-ups.
    PopBackup = new QMenu(this);
    adiciona(PopBackup, {"ActBackupAutomatico", "ActBackupNao"});
    PopProtecao = new QMenu(this);
    adiciona(PopProtecao, {"ActionLiberaPlanilha", "ActionBloqueiaPlanilha", "ActionSenhaArquivo",
                           "ActionSenhaAlteracaoPlanilha", "ActCancelaCadeado"});
    PopupMenuEstatistica = new QMenu(this);
    adiciona(PopupMenuEstatistica,
             {"ActionConverterParaEstatisticaDesacritiva", "ActionConverterParaEstatisticaInferencial"});
    PopupMenuImprimir = new QMenu(this);
    adiciona(PopupMenuImprimir, {"ActImprimirRelatorio", "-", "PopImprimirPlanilha", "ActImprimeItem"});
    PopArquivosRecentes = new QMenu(this);
    for (int i = 1; i <= 9; ++i) PopArquivosRecentes->addAction(Acao(QStringLiteral("PopRecentes%1").arg(i)));

    InstalaMenuDesenhado(MenuOrvan, FImagens()->ImageListMenu.isEmpty() ? nullptr : &FImagens()->ImageListMenu);
    InstalaAceleradores(MenuOrvan);
}

void TFOrvan::criaAreaDeTrabalho() {
    auto* central = new QWidget(this);
    auto* vertical = new QVBoxLayout(central);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(1);

    ToolBarPrincipal = new QToolBar(this);
    ToolBarPrincipal->setObjectName(QStringLiteral("ToolBarPrincipal"));
    ToolBarPrincipal->setMovable(false);
    addToolBar(ToolBarPrincipal);
    for (const char* n :
         {"ActionArquivosNovo", "ActionLerArquivo", "ActionGravar", "-", "ActImprimr", "-", "ActLocalizaTexto", "-",
          "ActionPesquisaModelos", "ActionSelecionaModelo", "-", "ActionConfigurarRelatorio", "-", "ActionSair"}) {
        if (n[0] == '-')
            ToolBarPrincipal->addSeparator();
        else
            ToolBarPrincipal->addAction(Acao(QLatin1String(n)));
    }

    PainelCabecalho = new QWidget(central);
    PainelCabecalho->setObjectName(QStringLiteral("PainelCabecalho"));
    auto* cabecalho = new QHBoxLayout(PainelCabecalho);
    cabecalho->setContentsMargins(4, 2, 4, 2);
    cabecalho->setSpacing(1);
    auto painel = [this](const char* nome, QWidget* pai, const QString& texto) {
        auto* l = new QLabel(texto, pai);
        l->setObjectName(QLatin1String(nome));
        l->setFrameShape(QFrame::StyledPanel);
        l->setMargin(2);
        Paineis.insert(l->objectName(), l);
        return l;
    };
    cabecalho->addWidget(painel("PanelLinhaColuna", PainelCabecalho, QString()));
    cabecalho->addWidget(painel("PanelStatusPlanilha", PainelCabecalho, QString()));
    cabecalho->addWidget(painel("PanelIconeEstatistico", PainelCabecalho, QString()));
    cabecalho->addWidget(painel("PanelEstatisticaSelecionada", PainelCabecalho, QString()));
    cabecalho->addStretch(1);
    QWidget* estado = painel("PanelEstadoPlanilha", PainelCabecalho, QString());
    auto* marcas = new QHBoxLayout(estado);
    marcas->setContentsMargins(2, 1, 2, 1);
    // The panel is a label: its own size hint knows only its text, so the marks set its least width.
    marcas->setSizeConstraint(QLayout::SetMinimumSize);
    // The room of the panel's own text ("Modificado"), sized to it whenever the text changes.
    marcas->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    marcas->addWidget(novaImagem("ImageBackupAuto", estado, disco(true)));
    marcas->addWidget(novaImagem("ImageBackupNaoAuto", estado, disco(false)));
    marcas->addWidget(novaImagem("ImageCadeadoAberto1", estado, cadeado(false)));
    marcas->addWidget(novaImagem("ImageCadeadoFechado1", estado, cadeado(true)));
    // The report's pair: the lock of the report follows the same editable state as the sheet's.
    marcas->addWidget(novaImagem("ImageCadeadoAberto2", estado, cadeado(false)));
    marcas->addWidget(novaImagem("ImageCadeadoFechado2", estado, cadeado(true)));
    marcas->addWidget(novaImagem("imgSenhaArquivo", estado, FImagens()->IconeSenhaArquivos));
    marcas->addWidget(novaImagem("ImgSenhaPlanilha", estado, FImagens()->IconeSenhaDados));
    marcas->addWidget(novaImagem("ImageRefCirc", estado, FImagens()->IconeRefCirc));
    marcas->addWidget(novaImagem("ImgAutoRow", estado, FImagens()->ImageIconeAlturaLinha));
    cabecalho->addWidget(estado);
    cabecalho->addWidget(novaImagem("ImageVizi", PainelCabecalho, FImagens()->ImgMiniLogotipo));
    for (const char* n : {"imgSenhaArquivo", "ImgSenhaPlanilha", "ImageRefCirc", "ImgAutoRow"}) Imagens[n]->hide();
    vertical->addWidget(PainelCabecalho);

    NBAreaDeTrabalho = new QStackedWidget(central);
    NBAreaDeTrabalho->setObjectName(QStringLiteral("NBAreaDeTrabalho"));
    PainelPlanilha = new QWidget(NBAreaDeTrabalho);
    PainelPlanilha->setObjectName(QStringLiteral("PainelPlanilha"));
    auto* folha = new QHBoxLayout(PainelPlanilha);
    folha->setContentsMargins(0, 0, 0, 0);
    PainelLateralPlanilha = new QWidget(PainelPlanilha);
    PainelLateralPlanilha->setObjectName(QStringLiteral("PainelLateralPlanilha"));
    PainelLateralPlanilha->setFixedWidth(28);
    folha->addWidget(PainelLateralPlanilha);
    GridAmostra = new TGridOrvan(PainelPlanilha);
    GridAmostra->setObjectName(QStringLiteral("GridAmostra"));
    GridAmostra->setFrameShape(QFrame::NoFrame);
    GridAmostra->viewport()->installEventFilter(this);
    GridAmostra->viewport()->setMouseTracking(true);
    folha->addWidget(GridAmostra, 1);
    NBAreaDeTrabalho->addWidget(PainelPlanilha);

    auto* paginaLaudo = new QWidget(NBAreaDeTrabalho);
    paginaLaudo->setObjectName(QStringLiteral("PaginaRelatorio"));
    auto* laudo = new QHBoxLayout(paginaLaudo);
    PanelLateralListaItensRelatorio = new QWidget(paginaLaudo);
    PanelLateralListaItensRelatorio->setObjectName(QStringLiteral("PanelLateralListaItensRelatorio"));
    PanelLateralListaItensRelatorio->setFixedWidth(
        IniPrincipal ? IniPrincipal->ReadInteger(QStringLiteral("LayOut"), QStringLiteral("LSLIR"), 220) : 220);
    PanelLateralListaItensRelatorio->hide();
    laudo->addWidget(PanelLateralListaItensRelatorio);
    laudo->addStretch(1);
    NBAreaDeTrabalho->addWidget(paginaLaudo);
    vertical->addWidget(NBAreaDeTrabalho, 1);

    PanelTabSetOrvan = new QWidget(central);
    PanelTabSetOrvan->setObjectName(QStringLiteral("PanelTabSetOrvan"));
    auto* abas = new QHBoxLayout(PanelTabSetOrvan);
    abas->setContentsMargins(0, 0, 0, 0);
    TabSetOrvan = new QTabBar(PanelTabSetOrvan);
    TabSetOrvan->setObjectName(QStringLiteral("TabSetOrvan"));
    TabSetOrvan->setShape(QTabBar::RoundedSouth);
    TabSetOrvan->addTab(QStringLiteral("Planilha"));
    TabSetOrvan->setMouseTracking(true);
    TabSetOrvan->installEventFilter(this);
    abas->addWidget(TabSetOrvan);
    abas->addStretch(1);
    abas->addWidget(novaImagem("ImageVizi2", PanelTabSetOrvan, FImagens()->ImgMiniLogotipo));
    vertical->addWidget(PanelTabSetOrvan);
    setCentralWidget(central);
}

void TFOrvan::criaBarraDeStatus() {
    StatusBar = new TStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    const int larguras[9] = {300, 0, 0, 40, 40, 40, 70, 24, LarguraDoLogotipo(StatusBar->fontMetrics())};
    for (int l : larguras) StatusBar->AdicionaPainel(l);
    StatusBar->DefineTextoDoPainel(6, DecodificaTexto(VersaoOrvan));
    StatusBar->OnDrawPanel = [this](TStatusBar* b, int i, QPainter& c, const QRect& r) {
        StatusBarDrawPanel(b, i, c, r);
    };
    StatusBar->OnResize = [this](TStatusBar*) { AtualizaBarraDeStatus(); };
    StatusBar->installEventFilter(this);
    StatusBar->setFixedHeight(22);
    centralWidget()->layout()->addWidget(StatusBar);
}

void TFOrvan::defineDicasFixas() {
    auto dica = [this](const char* nome, const QString& texto) {
        if (QLabel* l = Imagens.value(QLatin1String(nome))) l->setToolTip(texto);
        if (QAction* a = Acoes.value(QLatin1String(nome))) {
            a->setToolTip(texto);
            a->setStatusTip(texto);
        }
    };
    const QString backup = QStringLiteral(" Será gerado um arquivo de backup \r\n sempre que o projeto for salvo \r\n");
    dica("ImageBackupAuto", backup);
    dica("ActBackupAutomatico", backup);
    dica("ImageBackupNaoAuto", QStringLiteral("NÃO serão gerados arquivos \r\n de backup automaticamente \r\n"));
    dica("ImageCadeadoFechado1", QStringLiteral(" Planilha bloqueada para alterações "));
    dica("ImageCadeadoFechado2", QStringLiteral(" Laudo bloqueado para alterações "));
    dica("ImageCadeadoAberto1", QStringLiteral(" Planilha liberada para alterações "));
    dica("ImageCadeadoAberto2", QStringLiteral(" laudo liberado para alterações "));
    dica("ActAjustarLargurasAuto",
         QStringLiteral("Selecione esta opção para que as larguras das colunas tenham o tamanho necessário\r\npara que "
                        "o título e conteúdo das células seja sempre visível"));
    dica("ActNaoAjustarLargAuto",
         QStringLiteral("Selecione esta opção para que as larguras das colunas não sejam modificadas automaticamente"));
    dica("ActAjustarLarguraDasColunasSelecionadas",
         QStringLiteral("Selecione esta opção para ajustar automaticamente a(s) largura(s) da(s) coluna(s) "
                        "selecionadas"));
    dica("ActLinhasDeGrade", QStringLiteral("Quando selecionado, mostra todas as linhas delimitadoras das células das "
                                            "tabelas\r\nEste botão tem efeito apenas nas tabelas cujas linhas "
                                            "delimitadoras não têm cor"));
    dica("imgSenhaArquivo", QStringLiteral(" Este símbolo indica que este projeto tem\r\nsenha para ser aberto "));
    dica("ImgSenhaPlanilha", QStringLiteral(" Este símbolo indica que este projeto tem\r\nsenha para ser alterado "));
    dica("ImageRefCirc", QStringLiteral(" Este símbolo indica que existe pelo menos uma \r\n equação na planilha com "
                                        "referência circular\r\nDê um clique aqui para saber onde."));
    dica("ActBackupNao", QStringLiteral("Não serão feitos backups automaticamente"));
}
