// The main window's commands, menus, work area and status bar as they are built once at creation.
#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/QvImagens.h"
#include "spreadsheet/ui/QvGrid.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "statistics_app/ui/DefinicoesDosComandos.h"
#include "statistics_app/ui/QvOrvan.h"

#include <algorithm>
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
#include <utility>

namespace {

// Padlock, disk and other small marks of the sheet header, drawn here.
QPixmap desenhaMarca(const std::function<void(QPainter&)>& desenho) {
    // The drawings below are laid out for this square of 18 by 18 pixels, with coordinates from 0
    // to 17; a larger figure needs a larger square or is cut off.
    QPixmap p(18, 18);
    // A new QPixmap has undefined contents, so without this fill stray pixels could show around
    // the mark.
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    desenho(c);
    return p;
}

// Both states share the same body and differ in its colour and in the shackle, which moves 4
// pixels right and 1 up when open. QPainter counts angles in sixteenths of a degree, so 180 * 16 =
// 2880 is half a turn, the upper half of the ellipse. Closed, the arc ends at height 1 + 5 = 6,
// just above the body, which starts at 7.
QPixmap cadeado(bool fechado) {
    return desenhaMarca([fechado](QPainter& c) {
        c.setPen(QPen(QColor(90, 90, 90), 2));
        c.setBrush(Qt::NoBrush);
        if (fechado)
            c.drawArc(QRect(5, 1, 8, 10), 0, 180 * 16);
        else
            c.drawArc(QRect(9, 0, 8, 10), 0, 180 * 16);
        // Without this the grey pen of the shackle would also outline the body.
        c.setPen(Qt::NoPen);
        c.setBrush(fechado ? QColor(200, 40, 40) : QColor(40, 160, 60));
        c.drawRoundedRect(QRect(3, 7, 12, 10), 2, 2);
    });
}

// The two states differ by more than colour: the grey disk also gets a red stroke from corner to
// corner, drawn last so that it lies over the white label.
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

// Walks the definition table by position, which is also the value of the command's enum, and
// leaves one action per command in acoes_. It has to run before criaMenus and criaAreaDeTrabalho,
// which take their actions from there. The slots of submenus stay unfilled until registraSubmenu.
void TFOrvan::criaComandos() {
    for (std::size_t i = 0; i < NumeroDeComandosOrvan; ++i) {
        const tDefinicaoDeComando& d = DefinicaoDoComando(tComandoOrvan(i));
        // A submenu's item comes with its submenu (criaMenus).
        if (d.Opcoes & ocSubmenu) continue;
        const QString legenda = QString::fromUtf8(d.Legenda);
        const QString dica = d.Dica ? QString::fromUtf8(d.Dica) : QString();
        auto* a = new QAction(legenda, this);
        a->setObjectName(QLatin1String(NomeDoComando(d.Id)));
        a->setStatusTip(dica);
        // A command without a hint shows its legend instead, without the mark of the Alt letter
        // and the padding: "  &Gravar " would give "Gravar". The legend is copied first because
        // remove changes the string it is called on.
        a->setToolTip(dica.isEmpty() ? QString(legenda).remove(QLatin1Char('&')).trimmed() : dica);
        QList<QKeySequence> teclas;
        // A default key combination means that the command has no such shortcut. Order matters: Qt
        // takes the first of the list as the primary shortcut, the one menus show, so Atalho comes
        // before OutroAtalho.
        for (QKeyCombination k : {d.Atalho, d.OutroAtalho})
            if (k != QKeyCombination()) teclas << QKeySequence(k);
        if (!teclas.isEmpty()) a->setShortcuts(teclas);
        if (d.Opcoes & ocMarcavel) a->setCheckable(true);
        // A QAction's shortcut works only through a widget that holds the action. Adding it to the
        // window keeps the keys alive for a command that is in no menu or bar.
        if (d.Opcoes & ocNaJanela) addAction(a);
        if (d.Executa) {
            // The identifier and the routine are copied into the lambda, so it does not depend on
            // the loop's variables. With the window as context object, Qt drops the connection
            // when the window goes.
            connect(a, &QAction::triggered, this, [this, id = d.Id, executa = d.Executa] {
                // A long operation (a report being written, a search) lets the user's clicks and keys through
                // while it shows its progress: a command given meanwhile waits for it to end, since it may open,
                // close or change what the operation works on.
                if (InterfaceBloqueada) {
                    // A command is queued once, at the place of its first request: asking for A, B
                    // and A again leaves A, B.
                    if (std::find(comandosAdiados_.begin(), comandosAdiados_.end(), id) == comandosAdiados_.end())
                        comandosAdiados_.push_back(id);
                    return;
                }
                executa(*this);
            });
            construidos_.set(i);
        } else if (d.Opcoes & ocSemRotina) {
            // These commands have no routine by design and count as built all the same. One with
            // neither a routine nor this option stays out of construidos_ and is disabled just
            // below.
            construidos_.set(i);
        }
        // A command that waits for the rules starts disabled even when it has a routine, so it
        // cannot be given before something enables it.
        if (!construidos_.test(i) || (d.Opcoes & ocAguardaRegras)) a->setEnabled(false);
        if (d.Opcoes & ocOculto) a->setVisible(false);
        acoes_[i] = a;
    }

    // The update notices are kept whenever their check changes, also when the new-version notice turns them off.
    QAction* notificacoes = Acao(tComandoOrvan::ActReceberInfoAtualizacoes);
    // Set before the connection below, so that loading the stored choice does not write it back.
    // Without an ini file, or without the key in it, the notices start on.
    notificacoes->setChecked(
        IniPrincipal ? IniPrincipal->ReadBool(QStringLiteral("OrvanVIZI"), QStringLiteral("RNAtu"), true) : true);
    connect(notificacoes, &QAction::toggled, this, [](bool marcado) {
        if (!IniPrincipal) return;
        IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), QStringLiteral("RNAtu"), marcado);
        IniPrincipal->UpdateFile();
    });
}

// Uses the action that QMenu makes for itself as the command's action, so enabling or hiding the
// command by its identifier acts on the submenu's entry. This fills the slot that criaComandos
// skipped; no routine is connected, since opening the submenu is Qt's work.
void TFOrvan::registraSubmenu(tComandoOrvan Id, QMenu* Menu) {
    QAction* a = Menu->menuAction();
    a->setObjectName(QLatin1String(NomeDoComando(Id)));
    acoes_[Indice(Id)] = a;
    construidos_.set(Indice(Id));
}

// Appends to what the menu already holds, so the order of the calls is the order on screen and a
// menu can be built in several steps with submenus between them. An item without a command stands
// for a separator.
void TFOrvan::adiciona(QMenu* Menu, std::initializer_list<tItemDeMenu> Itens) {
    for (const tItemDeMenu& i : Itens) {
        if (i.Comando)
            Menu->addAction(Acao(*i.Comando));
        else
            Menu->addSeparator();
    }
}

// The label belongs to the parent widget; imagens_ keeps just a pointer to it for lookups by
// identifier. A second call with the same identifier would replace that pointer and leave the
// first label on screen, out of reach of imagem.
QLabel* TFOrvan::novaImagem(tImagemOrvan Id, QWidget* Pai, const QPixmap& Figura) {
    auto* l = new QLabel(Pai);
    l->setObjectName(QLatin1String(NomeDaImagem(Id)));
    l->setPixmap(Figura);
    // expandedTo takes the larger value in each direction: a figure of 12 by 24 gets a label of 18
    // by 24, and an empty figure still keeps 18 by 18.
    l->setFixedSize(Figura.size().expandedTo(QSize(18, 18)));
    // A plain QLabel has no click signal, so the window watches the label's events itself.
    l->installEventFilter(this);
    imagens_[Indice(Id)] = l;
    return l;
}

// Names and records a widget that the caller has made and given a parent; ownership does not pass
// to paineis_.
void TFOrvan::registraPainel(tPainelOrvan Id, QWidget* Painel) {
    Painel->setObjectName(QLatin1String(NomeDoPainel(Id)));
    paineis_[Indice(Id)] = Painel;
}

QLabel* TFOrvan::imagem(tImagemOrvan Id) const { return imagens_[Indice(Id)]; }

QWidget* TFOrvan::painel(tPainelOrvan Id) const { return paineis_[Indice(Id)]; }

// The reverse of imagem, from an object to its identifier. Null is refused explicitly, since it
// could otherwise match a slot with no label yet. Other objects the window also filters, such as
// the tab bar and the grid's viewport, give nullopt.
std::optional<tImagemOrvan> TFOrvan::imagemDe(const QObject* o) const {
    for (std::size_t i = 0; i < NumeroDeImagensOrvan; ++i)
        if (o && imagens_[i] == o) return tImagemOrvan(i);
    return std::nullopt;
}

// Places the actions of criaComandos and makes none of its own except those of the submenus. The
// same action may stand in several menus, as ActionLiberaPlanilha does in the sheet's menu and in
// PopProtecao, so its text, check and enabled state change in both at once.
void TFOrvan::criaMenus() {
    using enum tComandoOrvan;
    MenuOrvan = menuBar();
    MenuOrvan->setObjectName(QStringLiteral("MenuOrvan"));
    MenuArquivos = MenuOrvan->addMenu(QStringLiteral("    &Arquivos    "));
    MenuArquivos->setObjectName(QStringLiteral("MenuArquivos"));
    adiciona(MenuArquivos, {ActionArquivosNovo, ActionLerArquivo, ActAbrirRecente, ActFecharPlanilha, Separador,
                            ActionGravar, ActionGravarComo, Separador, ActionImportar, ActExportarAmostra, Separador,
                            ActionSenhaArquivo, ActionSenhaAlteracaoPlanilha, Separador});
    // The recent files get their places now and their names later: MostraItemRecente fills an item
    // or hides it. When all are hidden, the separators before and after them meet, and QMenu by
    // default shows these as one.
    for (tComandoOrvan c : ItensRecentesDoMenu) MenuArquivos->addAction(Acao(c));
    adiciona(MenuArquivos, {Separador, ActionAtivarKRQ, ActionAtivarQLM, Separador, ActionSair});

    // More commands than letters: the sheet's menu keeps the clipboard, find and lock commands at hand and
    // gathers the others by subject, so that every item keeps an Alt letter of its own.
    QMenu* planilha = MenuPlanilha = MenuOrvan->addMenu(QStringLiteral("    Planilha    "));
    planilha->setObjectName(QStringLiteral("MenuPlanilha"));
    adiciona(planilha, {ActUndo, ActRedo, Separador, ActionCopy, ActionRecortar, ActionColar, ActionDeletar,
                        ActCopiarEspecializado, ActColarEspecializado, ActionSelecionaTodaAPlanilha, Separador,
                        ActLocalizaTexto, ActLocalizaTextoAdiante, ActLocalizaTextoAnterior, Separador});
    // The grouping submenus have titles of their own and no command identifier, so they are not
    // registered and no command can disable them as a whole.
    QMenu* linhas = planilha->addMenu(QStringLiteral("Linhas e colunas"));
    adiciona(linhas, {ActionIncluirnovaAmostragem, ActionIncluirNovaVariavel, ActionExcluirAmostragensSelecionadas,
                      ActionExcluirVariavelAtual, Separador, ActionRenumerarLinhas, ActionOrdenarLinhas});
    QMenu* tamanhos = planilha->addMenu(QStringLiteral("Alturas e larguras"));
    adiciona(tamanhos, {ActionAlturaDasLinhas, ActionLarguraColuna, ActAjustarAlturaAuto, ActAutoColWidth,
                        ActAjustarLarguraDasColunasSelecionadas});
    QMenu* valores = planilha->addMenu(QStringLiteral("Valores e textos"));
    adiciona(valores, {ActionRecalculaPlanilha, ActionMostravaloresSimbolicos, ActionApenasNumeros});
    QMenu* caixa = valores->addMenu(QString::fromUtf8(DefinicaoDoComando(Maiusculas_Minusculas).Legenda));
    // Registered because this submenu is itself a command of the table, which also gives its
    // legend.
    registraSubmenu(Maiusculas_Minusculas, caixa);
    adiciona(caixa, {ActionColocarTodasEmMaiusculas, ActionColocarTudoMinusculo, ActionInicialMaiuscula,
                     ActionIniciaisMaiusculas});
    QMenu* aspecto = planilha->addMenu(QStringLiteral("Aspecto da planilha"));
    adiciona(aspecto, {ActionDestacarVariaveisNaoUsadas, ActionDestacaAmostragemNaoUsada, ActionCoresPlanilha,
                       ActRetornarLayOutPadrao});
    // Added after the submenus so that the lock commands stand below them.
    adiciona(planilha,
             {Separador, ActionLiberaPlanilha, ActionBloqueiaPlanilha, ActCancelaCadeado, Separador, ActEditaTabelas});

    QMenu* estatistica = MenuOrvan->addMenu(QStringLiteral("    &Estatística    "));
    estatistica->setObjectName(QStringLiteral("MenuEstatistica"));
    adiciona(estatistica, {ActionConverterParaEstatisticaDesacritiva, ActionConverterParaEstatisticaInferencial,
                           Separador, ActionDefinirVariavelAtual, ActionConfigurarAmostragemAtual, ActionVarDependente,
                           ActionDefinirObjetoSobAvaliacao, Separador, ActionConfiguraPesquisa, ActionPesquisaModelos,
                           ActionSelecionaModelo, MenuMostralocalRefCircular});

    QMenu* avaliacao = MenuAvaliacao = MenuOrvan->addMenu(QStringLiteral("A&valiação"));
    avaliacao->setObjectName(QStringLiteral("MenuAvaliacao"));
    adiciona(avaliacao, {ActSaneamentoAutomatico, ActInfoSaneamentoAutomatico, ActCriarValorHomogAuto,
                         ActSeprePedirDadosObjAval, ActConfirmarVarDependente});

    MenuRelatorios = MenuOrvan->addMenu(QStringLiteral("Relatórios"));
    MenuRelatorios->setObjectName(QStringLiteral("MenuRelatorios"));
    // The sheet-page view command without work of its own would only repeat "Visualizar relatório" here.
    adiciona(MenuRelatorios,
             {ActionConfigurarRelatorio, Separador, ActVisualizarLaudo, ActionVisualizarPlanilha,
              ActionSelecionaItemRelatorio, ActFechaSelect, ActionMostraReguas, Separador, ActExportarRelatorio,
              ActImprimirRelatorio, ActionImprimirAmostra, ActSelecionarTodoOLaudo, Separador, ActReescreverRelatorio,
              ActDesbloquearLaudo, ActBloquearLaudo, ActExcluiLaudoAtual, ActEscluirVarioslaudos});
    QMenu* item = MenuRelatorios->addMenu(QString::fromUtf8(DefinicaoDoComando(MenuItemDoRelatorio).Legenda));
    // The menu and its action are separate objects: this names the menu, while registraSubmenu
    // names the action after the command.
    item->setObjectName(QStringLiteral("MenuItemDoRelatorio"));
    registraSubmenu(MenuItemDoRelatorio, item);
    adiciona(item, {ActionConfiguraItemRelatorio, ActExportaItem, ActImprimeItem, ActSelecionItem});
    QMenu* zoom = MenuRelatorios->addMenu(QString::fromUtf8(DefinicaoDoComando(MenuZoom).Legenda));
    registraSubmenu(MenuZoom, zoom);
    adiciona(zoom, {Zoom50, Zoom100, Zoom150, ZoomLargura, ZoomPagina});

    MenuConfiguracoes = MenuOrvan->addMenu(QStringLiteral("    Configurações    "));
    MenuConfiguracoes->setObjectName(QStringLiteral("MenuConfiguracoes"));
    QMenu* criterios = MenuConfiguracoes->addMenu(QStringLiteral("Configurar Significâncias/Confianças/extrapolações"));
    adiciona(criterios, {ActionSignificancias, ActCriterios, ActExtrapolacoes});
    // The second report-configuration command opens the same dialog; it lives among the settings, since beside
    // its twin in the Relatórios menu the same words would show twice.
    adiciona(MenuConfiguracoes, {ActAtualizarNormas, ActionConfiguraRelatorio, Separador, ActFazerBackup, Separador,
                                 ActAtualizar, ActReceberInfoAtualizacoes});

    QMenu* ajuda = MenuOrvan->addMenu(QStringLiteral("  ?  "));
    ajuda->setObjectName(QStringLiteral("MenuAjuda"));
    adiciona(ajuda, {ActionSobrerOrvan, ActionSobreZuno});

    // Pop-ups.
    PopBackup = new QMenu(this);
    // The pop-ups are children of the window and not part of the menu bar; they reuse the actions
    // already made, so a check set here also shows wherever else the command appears.
    adiciona(PopBackup, {ActBackupAutomatico, ActBackupNao});
    PopProtecao = new QMenu(this);
    adiciona(PopProtecao, {ActionLiberaPlanilha, ActionBloqueiaPlanilha, ActionSenhaArquivo,
                           ActionSenhaAlteracaoPlanilha, ActCancelaCadeado});
    PopupMenuEstatistica = new QMenu(this);
    adiciona(PopupMenuEstatistica,
             {ActionConverterParaEstatisticaDesacritiva, ActionConverterParaEstatisticaInferencial});
    PopupMenuImprimir = new QMenu(this);
    adiciona(PopupMenuImprimir, {ActImprimirRelatorio, Separador, PopImprimirPlanilha, ActImprimeItem});
    PopArquivosRecentes = new QMenu(this);
    for (tComandoOrvan c : ItensRecentesDoPopup) PopArquivosRecentes->addAction(Acao(c));

    // The image list is passed by address, with null standing for an empty one. Both installations
    // come last, when the bar holds all its menus.
    InstalaMenuDesenhado(MenuOrvan, FImagens()->ImageListMenu().isEmpty() ? nullptr : &FImagens()->ImageListMenu());
    InstalaAceleradores(MenuOrvan);
}

// Builds the window from top to bottom: header, stacked pages, tabs. The layout made here is also
// where criaBarraDeStatus adds the status bar, so that one must run later. The tool bar stands
// outside this layout, in the main window's own tool bar area.
void TFOrvan::criaAreaDeTrabalho() {
    auto* central = new QWidget(this);
    auto* vertical = new QVBoxLayout(central);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(1);

    ToolBarPrincipal = new QToolBar(this);
    ToolBarPrincipal->setObjectName(QStringLiteral("ToolBarPrincipal"));
    ToolBarPrincipal->setMovable(false);
    addToolBar(ToolBarPrincipal);
    using enum tComandoOrvan;
    // Each command is wrapped in tItemDeMenu because a braced list in a range-for needs a single
    // element type, which a mix of bare commands and Separador would not give.
    for (const tItemDeMenu& i :
         {tItemDeMenu(ActionArquivosNovo), tItemDeMenu(ActionLerArquivo), tItemDeMenu(ActionGravar), Separador,
          tItemDeMenu(ActImprimr), Separador, tItemDeMenu(ActLocalizaTexto), Separador,
          tItemDeMenu(ActionPesquisaModelos), tItemDeMenu(ActionSelecionaModelo), Separador,
          tItemDeMenu(ActionConfigurarRelatorio), Separador, tItemDeMenu(ActionSair)}) {
        if (i.Comando)
            ToolBarPrincipal->addAction(Acao(*i.Comando));
        else
            ToolBarPrincipal->addSeparator();
    }

    PainelCabecalho = new QWidget(central);
    PainelCabecalho->setObjectName(QStringLiteral("PainelCabecalho"));
    auto* cabecalho = new QHBoxLayout(PainelCabecalho);
    cabecalho->setContentsMargins(4, 2, 4, 2);
    cabecalho->setSpacing(1);
    // This local function hides the member painel for the rest of the method: here the name builds
    // and registers a label, while the member only looks one up.
    auto painel = [this](tPainelOrvan id, QWidget* pai, const QString& texto) {
        auto* l = new QLabel(texto, pai);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMargin(2);
        registraPainel(id, l);
        return l;
    };
    cabecalho->addWidget(painel(tPainelOrvan::PanelLinhaColuna, PainelCabecalho, QString()));
    cabecalho->addWidget(painel(tPainelOrvan::PanelStatusPlanilha, PainelCabecalho, QString()));
    cabecalho->addWidget(painel(tPainelOrvan::PanelIconeEstatistico, PainelCabecalho, QString()));
    cabecalho->addWidget(painel(tPainelOrvan::PanelEstatisticaSelecionada, PainelCabecalho, QString()));
    cabecalho->addStretch(1);
    // This panel is both a label, which shows its own text, and the parent of a row of marks laid
    // out over it.
    QWidget* estado = painel(tPainelOrvan::PanelEstadoPlanilha, PainelCabecalho, QString());
    auto* marcas = new QHBoxLayout(estado);
    marcas->setContentsMargins(2, 1, 2, 1);
    // The panel is a label: its own size hint knows only its text, so the marks set its least width.
    marcas->setSizeConstraint(QLayout::SetMinimumSize);
    // The room of the panel's own text ("Modificado"), sized to it whenever the text changes.
    marcas->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    using enum tImagemOrvan;
    marcas->addWidget(novaImagem(ImageBackupAuto, estado, disco(true)));
    marcas->addWidget(novaImagem(ImageBackupNaoAuto, estado, disco(false)));
    marcas->addWidget(novaImagem(ImageCadeadoAberto1, estado, cadeado(false)));
    marcas->addWidget(novaImagem(ImageCadeadoFechado1, estado, cadeado(true)));
    // The report's pair: the lock of the report follows the same editable state as the sheet's.
    marcas->addWidget(novaImagem(ImageCadeadoAberto2, estado, cadeado(false)));
    marcas->addWidget(novaImagem(ImageCadeadoFechado2, estado, cadeado(true)));
    marcas->addWidget(novaImagem(imgSenhaArquivo, estado, FImagens()->IconeSenhaArquivos()));
    marcas->addWidget(novaImagem(ImgSenhaPlanilha, estado, FImagens()->IconeSenhaDados()));
    marcas->addWidget(novaImagem(ImageRefCirc, estado, FImagens()->IconeRefCirc()));
    marcas->addWidget(novaImagem(ImgAutoRow, estado, FImagens()->ImageIconeAlturaLinha()));
    cabecalho->addWidget(estado);
    cabecalho->addWidget(novaImagem(ImageVizi, PainelCabecalho, FImagens()->ImgMiniLogotipo()));
    // These four marks tell of conditions that need not hold, so they start hidden. The backup and
    // padlock pairs are not hidden here, and choosing one mark of each pair is left to other code.
    for (tImagemOrvan i : {imgSenhaArquivo, ImgSenhaPlanilha, ImageRefCirc, ImgAutoRow}) imagem(i)->hide();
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
    // The sheet is the program's: the grid shows and edits it, and it stays when the window goes.
    GridAmostra = new TGridOrvan(PainelPlanilha, Contexto().Planilha);
    GridAmostra->setObjectName(QStringLiteral("GridAmostra"));
    GridAmostra->setFrameShape(QFrame::NoFrame);
    // In a scroll area the mouse events go to the viewport, so a filter on the grid itself would
    // miss them. Tracking, turned on next, delivers moves also while no button is pressed.
    GridAmostra->viewport()->installEventFilter(this);
    GridAmostra->viewport()->setMouseTracking(true);
    folha->addWidget(GridAmostra, 1);
    // The sheet must be the first page added: EsvaziaVista returns to it as index 0, and
    // AjustaPlanilhaAberta gives the grid the focus only when the current index is 0. The report
    // page added below becomes index 1.
    NBAreaDeTrabalho->addWidget(PainelPlanilha);

    auto* paginaLaudo = new QWidget(NBAreaDeTrabalho);
    paginaLaudo->setObjectName(QStringLiteral("PaginaRelatorio"));
    auto* laudo = new QHBoxLayout(paginaLaudo);
    PanelLateralListaItensRelatorio = new QWidget(paginaLaudo);
    PanelLateralListaItensRelatorio->setObjectName(QStringLiteral("PanelLateralListaItensRelatorio"));
    // The width comes from the user's settings, with 220 pixels when there is no ini file or no
    // stored value.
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
    // Tab 0 stands for the sheet and reports follow from 1. LargaOProjeto removes tabs from the
    // end until one is left, and MostraProjetoLido starts its walk over the reports at 1, so
    // nothing may be put before this tab.
    TabSetOrvan->addTab(QStringLiteral("Planilha"));
    TabSetOrvan->setMouseTracking(true);
    TabSetOrvan->installEventFilter(this);
    abas->addWidget(TabSetOrvan);
    abas->addStretch(1);
    abas->addWidget(novaImagem(ImageVizi2, PanelTabSetOrvan, FImagens()->ImgMiniLogotipo()));
    vertical->addWidget(PanelTabSetOrvan);
    // The main window takes ownership of the central widget, and criaBarraDeStatus reaches the
    // layout through it.
    setCentralWidget(central);
}

// The status bar is placed as the last row of the central layout, not through the main window's
// own status bar, so criaAreaDeTrabalho must have run: before it there is no central widget to add
// to.
void TFOrvan::criaBarraDeStatus() {
    StatusBar = new TStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // Panels count from 0. Two of them start with no width, and the last is measured in the bar's
    // font to fit the logo. The others take 300 + 3 * 40 + 70 + 24 = 514 pixels, so a change of
    // font alters only the last.
    const int larguras[9] = {300, 0, 0, 40, 40, 40, 70, 24, LarguraDoLogotipo(StatusBar->fontMetrics())};
    for (int l : larguras) StatusBar->AdicionaPainel(l);
    // Index 6 is the seventh panel, the one 70 wide; it can be filled only after the loop has
    // added it.
    StatusBar->DefineTextoDoPainel(6, DecodificaTexto(VersaoOrvan));
    // The bar hands the drawing of a panel back to the window. Both handlers hold the window's
    // address, which stays valid because the bar is the window's child.
    StatusBar->OnDrawPanel() = [this](TStatusBar* b, int i, QPainter& c, const QRect& r) {
        StatusBarDrawPanel(b, i, c, r);
    };
    StatusBar->OnResize() = [this](TStatusBar*) { AtualizaBarraDeStatus(); };
    StatusBar->installEventFilter(this);
    StatusBar->setFixedHeight(22);
    centralWidget()->layout()->addWidget(StatusBar);
}

// Gives hints to the marks whose text does not depend on the project. The labels are used without
// a null test, so it must run after criaAreaDeTrabalho has made them, and a mark added to this
// table has to be created there as well. ImgAutoRow and the two logos get no hint here.
void TFOrvan::defineDicasFixas() {
    using enum tImagemOrvan;
    const std::pair<tImagemOrvan, const char*> dicas[] = {
        {ImageBackupAuto, " Será gerado um arquivo de backup \r\n sempre que o projeto for salvo \r\n"},
        {ImageBackupNaoAuto, "NÃO serão gerados arquivos \r\n de backup automaticamente \r\n"},
        {ImageCadeadoFechado1, " Planilha bloqueada para alterações "},
        {ImageCadeadoFechado2, " Laudo bloqueado para alterações "},
        {ImageCadeadoAberto1, " Planilha liberada para alterações "},
        {ImageCadeadoAberto2, " laudo liberado para alterações "},
        {imgSenhaArquivo, " Este símbolo indica que este projeto tem\r\nsenha para ser aberto "},
        {ImgSenhaPlanilha, " Este símbolo indica que este projeto tem\r\nsenha para ser alterado "},
        {ImageRefCirc, " Este símbolo indica que existe pelo menos uma \r\n equação na planilha com referência "
                       "circular\r\nDê um clique aqui para saber onde."},
    };
    // The texts hold accented letters in plain char literals, so they are read explicitly as
    // UTF-8.
    for (const auto& [figura, dica] : dicas) imagem(figura)->setToolTip(QString::fromUtf8(dica));
}
