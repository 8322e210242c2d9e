// The database page of the report configuration: the layout of the processor's record reports (table or
// cards), its handlers, its font toolbar, the colour samples and the zoom of the sample report.
#include "report/ui/QVConfiguraRelatorio.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/QvImagens.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/RelatoriosDeRegistros.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <tuple>

namespace {

QCheckBox* caixa(QWidget* pai, QGridLayout* g, int linha, const char* nome, const QString& legenda) {
    auto* c = new QCheckBox(legenda, pai);
    c->setObjectName(QString::fromLatin1(nome));
    g->addWidget(c, linha, 0);
    return c;
}

QToolButton* botaoDeAcao(QWidget* pai, QAction* a) {
    auto* b = new QToolButton(pai);
    b->setDefaultAction(a);
    return b;
}

// The database settings file, opened on first use.
TCustomIniFile* arquivoDoLayout() {
    if (!ArquivoConfiguracaoBancos) AbreArquivoConfiguracaoBancos();
    return ArquivoConfiguracaoBancos;
}

} // namespace

void TFormConfiguraRelatorio::criaPaginaBD() {
    auto* raiz = new QHBoxLayout(TabConfPBD);
    auto* esquerda = new QVBoxLayout;
    raiz->addLayout(esquerda);
    auto* largura = new QWidget(TabConfPBD);
    largura->setFixedSize(380, 0);
    esquerda->addWidget(largura);

    auto* inclusao = new QGroupBox(QStringLiteral(" Cabeçalho e rodapé "), TabConfPBD);
    auto* li = new QVBoxLayout(inclusao);
    CBIncluirCabecalhoRelatorio = new QCheckBox(QStringLiteral("Incluir o cabeçalho da página"), inclusao);
    CBIncluirRodapeRelatorio = new QCheckBox(QStringLiteral("Incluir o rodapé da página"), inclusao);
    CBIncluirCabecalhoRelatorio->setObjectName(QStringLiteral("CBIncluirCabecalhoRelatorio"));
    CBIncluirRodapeRelatorio->setObjectName(QStringLiteral("CBIncluirRodapeRelatorio"));
    li->addWidget(CBIncluirCabecalhoRelatorio);
    li->addWidget(CBIncluirRodapeRelatorio);
    esquerda->addWidget(inclusao);

    GBCabecalhoERodape = new QGroupBox(QStringLiteral("Configurar TABELA de dados:"), TabConfPBD);
    auto* lg = new QVBoxLayout(GBCabecalhoERodape);
    auto* alinhamento = new QHBoxLayout;
    BtnTabelaAEsquerda = new QToolButton(GBCabecalhoERodape);
    BtnTabelaCentro = new QToolButton(GBCabecalhoERodape);
    BtnTabelaADireita = new QToolButton(GBCabecalhoERodape);
    for (QToolButton* b : {BtnTabelaAEsquerda, BtnTabelaCentro, BtnTabelaADireita}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        alinhamento->addWidget(b);
    }
    BtnTabelaAEsquerda->setText(QStringLiteral("Tabela à esquerda"));
    BtnTabelaCentro->setText(QStringLiteral("Tabela no centro"));
    BtnTabelaADireita->setText(QStringLiteral("Tabela à direita"));
    lg->addLayout(alinhamento);
    NotebookBD = new QStackedWidget(GBCabecalhoERodape);
    auto* pTabela = new QWidget;
    auto* pFichas = new QWidget;
    NotebookBD->addWidget(pTabela);
    NotebookBD->addWidget(pFichas);
    lg->addWidget(NotebookBD);
    esquerda->addWidget(GBCabecalhoERodape, 1);

    auto* gt = new QGridLayout(pTabela);
    CBIncluirCabecalhoTabelaDados =
        caixa(pTabela, gt, 0, "CBIncluirCabecalhoTabelaDados", QStringLiteral("Imprimir cabeçalho do relatório"));
    CBIncluirNomeBDadosTabelaDados =
        caixa(pTabela, gt, 1, "CBIncluirNomeBDadosTabelaDados", QStringLiteral("   Nome do banco de dados"));
    CBIncluirNumeroRegistrosTabelaDados =
        caixa(pTabela, gt, 2, "CBIncluirNumeroRegistrosTabelaDados", QStringLiteral("   Número de registros"));
    CBincluiData_e_HoraTabDados =
        caixa(pTabela, gt, 3, "CBincluiData_e_HoraTabDados", QStringLiteral("   Data e hora da geração"));
    CBApenasDataTabDados = caixa(pTabela, gt, 4, "CBApenasDataTabDados", QStringLiteral("      Apenas data"));
    CBIncluirNomeUsuarioTabelaDados =
        caixa(pTabela, gt, 5, "CBIncluirNomeUsuarioTabelaDados", QStringLiteral("   Nome do usuário"));
    CBImprimirTextoTabelaDadosEmPreto =
        caixa(pTabela, gt, 6, "CBImprimirTextoTabelaDadosEmPreto", QStringLiteral("Imprimir todos os textos em preto"));
    CBImprimirTabelaDadosComCoresFundoPlanilha = caixa(pTabela, gt, 7, "CBImprimirTabelaDadosComCoresFundoPlanilha",
                                                       QStringLiteral("  Usar as cores de fundo da planilha  "));
    CBIniciarTabelaDadosEmNovaPagina = caixa(pTabela, gt, 8, "CBIniciarTabelaDadosEmNovaPagina",
                                             QStringLiteral("Cada parte da tabela em nova página"));
    CBNumerarRegistrosTabelaDados =
        caixa(pTabela, gt, 9, "CBNumerarRegistrosTabelaDados", QStringLiteral("Numerar os registros"));
    CBPlanilhaDadosComBordas =
        caixa(pTabela, gt, 10, "CBPlanilhaDadosComBordas", QStringLiteral("Linhas em torno das células"));
    gt->setRowStretch(11, 1);

    auto* gf = new QGridLayout(pFichas);
    CBIncluirCabecalhoFichasDados =
        caixa(pFichas, gf, 0, "CBIncluirCabecalhoFichasDados", QStringLiteral("Imprimir cabeçalho do relatório"));
    CBIncluirNomeBDadosFichasDados =
        caixa(pFichas, gf, 1, "CBIncluirNomeBDadosFichasDados", QStringLiteral("   Nome do banco de dados"));
    CBIncluirNumeroDeFichasDados =
        caixa(pFichas, gf, 2, "CBIncluirNumeroDeFichasDados", QStringLiteral("   Número de registros"));
    CBIncluiData_e_HoraFichas =
        caixa(pFichas, gf, 3, "CBIncluiData_e_HoraFichas", QStringLiteral("   Data e hora da geração"));
    CBApenasDataFichas = caixa(pFichas, gf, 4, "CBApenasDataFichas", QStringLiteral("      Apenas data"));
    CBIncluirNomeUsuarioFichasDados =
        caixa(pFichas, gf, 5, "CBIncluirNomeUsuarioFichasDados", QStringLiteral("   Nome do usuário"));
    CBImprimirTextoFichasEmPreto =
        caixa(pFichas, gf, 6, "CBImprimirTextoFichasEmPreto", QStringLiteral("Imprimir todos os textos em preto"));
    CBUsarCoresPlanilhaNasFichas = caixa(pFichas, gf, 7, "CBUsarCoresPlanilhaNasFichas",
                                         QStringLiteral("  Usar as cores da planilha nas fichas  "));
    CBIniciarDadosEmNovaPagina =
        caixa(pFichas, gf, 8, "CBIniciarDadosEmNovaPagina", QStringLiteral("Cada ficha em nova página"));
    CBFichasDadosComBordas =
        caixa(pFichas, gf, 9, "CBFichasDadosComBordas", QStringLiteral("Linhas separando campos e registros"));
    CBNumerarFichasDados = caixa(pFichas, gf, 10, "CBNumerarFichasDados", QStringLiteral("Numerar as fichas"));
    CBNumerarFichas_a_Direita =
        caixa(pFichas, gf, 11, "CBNumerarFichas_a_Direita", QStringLiteral("   Numerar fichas à direita"));
    gf->setRowStretch(12, 1);

    criaBarraEExemploBD(raiz);
    defineDicasBD();
    ligaPaginaBD();
}

// Right: the font toolbar over the tab set, then the sample. The toolbar takes two rows (the font, then its
// colours), so that the page fits a screen of 1280 pixels.
void TFormConfiguraRelatorio::criaBarraEExemploBD(QHBoxLayout* raiz) {
    auto* direita = new QVBoxLayout;
    raiz->addLayout(direita, 1);
    auto* barra = new QHBoxLayout;
    auto* barraDeCores = new QHBoxLayout;
    ComboFonteOpDB = new QComboBox(TabConfPBD);
    ComboFonteOpDB->setObjectName(QStringLiteral("ComboFonteOpDB"));
    ComboFonteOpDB->addItems(QFontDatabase::families());
    ComboFontSizeDB = new QComboBox(TabConfPBD);
    ComboFontSizeDB->setObjectName(QStringLiteral("ComboFontSizeDB"));
    ComboFontSizeDB->setEditable(true);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        ComboFontSizeDB->addItem(QString::number(t));
    barra->addWidget(ComboFonteOpDB);
    barra->addWidget(ComboFontSizeDB);
    const auto acao = [this](const char* nome, const QString& legenda, bool marcavel = false) {
        auto* a = new QAction(legenda, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setCheckable(marcavel);
        return a;
    };
    ActDBNegrito = acao("ActDBNegrito", QStringLiteral("N"), true);
    ActDBItalico = acao("ActDBItalico", QStringLiteral("I"), true);
    ActDBSublinhado = acao("ActDBSublinhado", QStringLiteral("S"), true);
    ActDBRiscado = acao("ActDBRiscado", QStringLiteral("R"), true);
    for (QAction* a : {ActDBNegrito, ActDBItalico, ActDBSublinhado, ActDBRiscado})
        barra->addWidget(botaoDeAcao(TabConfPBD, a));
    ActCorFonteDB = acao("ActCorFonteDB", QStringLiteral("Cor da fonte"));
    ActCorFundoDB = acao("ActCorFundoDB", QStringLiteral("Cor de fundo"));
    ActCorLinhasDB = acao("ActCorLinhasDB", QStringLiteral("Cor das linhas"));
    ImageCorFonteDB = new QLabel(TabConfPBD);
    ImageCorFundoDB = new QLabel(TabConfPBD);
    ImageCoLinhaDB = new QLabel(TabConfPBD);
    PopupCorFonteBD = new QToolButton(TabConfPBD);
    PopupCorFundoBD = new QToolButton(TabConfPBD);
    PopupCorLinhasBD = new QToolButton(TabConfPBD);
    const std::tuple<QAction*, QLabel*, QToolButton*> cores[] = {{ActCorFonteDB, ImageCorFonteDB, PopupCorFonteBD},
                                                                 {ActCorFundoDB, ImageCorFundoDB, PopupCorFundoBD},
                                                                 {ActCorLinhasDB, ImageCoLinhaDB, PopupCorLinhasBD}};
    for (const auto& [a, img, popup] : cores) {
        img->setFixedSize(16, 6);
        barraDeCores->addWidget(botaoDeAcao(TabConfPBD, a));
        barraDeCores->addWidget(img);
        popup->setArrowType(Qt::DownArrow);
        barraDeCores->addWidget(popup);
    }
    ActCarregarCoresPadrao = acao("ActCarregarCoresPadrao", QStringLiteral("Carregar fontes e cores padrão K.R.Q."));
    barra->addWidget(botaoDeAcao(TabConfPBD, ActCarregarCoresPadrao));
    barra->addStretch(1);
    barraDeCores->addStretch(1);
    direita->addLayout(barra);
    direita->addLayout(barraDeCores);

    TabSetTabelas = new QTabBar(TabConfPBD);
    TabSetTabelas->setObjectName(QStringLiteral("TabSetTabelas"));
    for (const char* t :
         {"  Cabeçalho  ", "  Destaques do cabeçalho ", "  Numeração das linhas da tabela ", "  Títulos da tabela  "})
        TabSetTabelas->addTab(QString::fromUtf8(t));
    direita->addWidget(TabSetTabelas);

    auto* zoom = new QHBoxLayout;
    ActZoom100BD = acao("ActZoom100BD", QStringLiteral("100%"));
    ActLarPagBD = acao("ActLarPagBD", QStringLiteral("Largura da página"));
    ActPagInteiraBD = acao("ActPagInteiraBD", QStringLiteral("Página inteira"));
    ActMenosZoomBD = acao("ActMenosZoomBD", QStringLiteral("-"));
    ActMaisZoomBD = acao("ActMaisZoomBD", QStringLiteral("+"));
    EditZoom = new QLineEdit(TabConfPBD);
    EditZoom->setObjectName(QStringLiteral("EditZoom"));
    EditZoom->setFixedWidth(50);
    zoom->addWidget(botaoDeAcao(TabConfPBD, ActMenosZoomBD));
    zoom->addWidget(EditZoom);
    for (QAction* a : {ActMaisZoomBD, ActZoom100BD, ActLarPagBD, ActPagInteiraBD})
        zoom->addWidget(botaoDeAcao(TabConfPBD, a));
    zoom->addStretch(1);
    direita->addLayout(zoom);

    WPExemploBDados = new EditorRico(TabConfPBD);
    WPExemploBDados->setObjectName(QStringLiteral("WPExemploBDados"));
    WPExemploBDados->defineDocumento(&ExemploBD);
    WPExemploBDados->setReadOnly(true);
    direita->addWidget(WPExemploBDados, 1);
    EditZoom->setText(QString::number(WPExemploBDados->zoom()));
}

void TFormConfiguraRelatorio::defineDicasBD() {
    const std::pair<QCheckBox*, const char*> dicas[] = {
        {CBIncluirCabecalhoTabelaDados, "  Quando esta opção estiver marcada, será colocado no início do relatório  "
                                        "\r\n  algumas informações selecionadas abaixo. "},
        {CBIncluirNomeBDadosTabelaDados, "  Incluir no cabeçalho o nome do banco de dados  "},
        {CBIncluirNomeUsuarioTabelaDados, "  Incluir no cabeçalho o nome do usuário ativo no computador  "},
        {CBIncluirNumeroRegistrosTabelaDados, "  Incluir no cabeçalho o número total de registros que será impresso  "},
        {CBImprimirTextoTabelaDadosEmPreto,
         "  Quando esta opção estiver marcada, todos os textos serão  \r\n  escritos na cor preta. Se estiver "
         "desmarcada, os textos  \r\n  terão as cores definidas nesta janela de configuração.  "},
        {CBIniciarDadosEmNovaPagina, "  Quando esta opção estiver marcada, o início dos dados de  \r\n  cada ficha "
                                     "será colocado no início de uma nova página    "},
        {CBIniciarTabelaDadosEmNovaPagina,
         "  Quando esta opção estiver marcada, se a tabela de dados tiver que   \r\n  ser dividida em partes, cada "
         "parte se iniciará em uma nova página    "},
        {CBImprimirTabelaDadosComCoresFundoPlanilha,
         " Quando esta opção estiver marcada, a tabela de dados será criada com \r\n as cores de fundo tal como está "
         "a planilha de dados. \r\n Se esta opção estiver desmarcada, as células da tabela de dados \r\n terão "
         "fundo branco.  "},
        {CBUsarCoresPlanilhaNasFichas,
         " Quando esta opção estiver marcada, as fichas de dados serão criadas com \r\n as cores de fundo tal como "
         "está a planilha de dados. \r\n Se esta opção estiver desmarcada, as fichas terão sempre fundo branco.  "},
        {CBFichasDadosComBordas, "  Quando esta opção estiver marcada, será colocada uma linha separando os campos "
                                 "e os registros \r\n  de cada ficha. Se estiver desmarcada, não haverá separação.   "},
        {CBPlanilhaDadosComBordas,
         "  Quando esta opção estiver marcada, será colocada uma linha separando em torno \r\nde cada uma das "
         "células da tabela de dados. Se estiver desmarcada, não haverá \r\nlinha de separação entre as células. "},
        {CBNumerarRegistrosTabelaDados,
         "  Quando esta opção estiver marcada, será criada uma coluna à esquerda  \r\n  com a numeração sequencial "
         "dos registros da tabela de dados.   "},
        {CBNumerarFichasDados, "  Quando esta opção estiver marcada, será colocada uma linha no início de cada \r\n  "
                               "ficha contendo o número sequencial dos registros das fichas.   "},
        {CBNumerarFichas_a_Direita,
         "  Quando esta opção estiver marcada, o número da ficha será colocado acima dos \r\n  demais dados, à "
         "direita. Se estiver desmarcada, será colocado à esquerda.   "},
    };
    for (const auto& [c, d] : dicas) c->setToolTip(QString::fromUtf8(d));
    const std::pair<QCheckBox*, QCheckBox*> iguais[] = {
        {CBIncluirCabecalhoFichasDados, CBIncluirCabecalhoTabelaDados},
        {CBIncluirNomeBDadosFichasDados, CBIncluirNomeBDadosTabelaDados},
        {CBIncluirNomeUsuarioFichasDados, CBIncluirNomeUsuarioTabelaDados},
        {CBIncluirNumeroDeFichasDados, CBIncluirNumeroRegistrosTabelaDados},
        {CBImprimirTextoFichasEmPreto, CBImprimirTextoTabelaDadosEmPreto}};
    for (const auto& [fichas, tabela] : iguais) fichas->setToolTip(tabela->toolTip());
}

void TFormConfiguraRelatorio::ligaPaginaBD() {
    // The table's boxes on the first page of the notebook, the cards' on the second.
    for (QCheckBox* c : NotebookBD->widget(0)->findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, [this] { EventoAlteraConfTabDados(); });
    for (QCheckBox* c : NotebookBD->widget(1)->findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, [this] { EventoAlteraConfFichas(); });
    for (QCheckBox* c : {CBIncluirCabecalhoRelatorio, CBIncluirRodapeRelatorio})
        connect(c, &QCheckBox::toggled, this, [this] { CBIncluirCabecalhoRodapeClick(); });
    connect(BtnTabelaAEsquerda, &QToolButton::clicked, this, [this] { BtnTabelaAEsquerdaClick(); });
    connect(BtnTabelaCentro, &QToolButton::clicked, this, [this] { BtnTabelaCentroClick(); });
    connect(BtnTabelaADireita, &QToolButton::clicked, this, [this] { BtnTabelaADireitaClick(); });
    // A refused change puts the former tab back before anything else sees the new one.
    TabSetTabelas->setProperty("anterior", 0);
    connect(TabSetTabelas, &QTabBar::currentChanged, this, [this](int aba) {
        const int anterior = TabSetTabelas->property("anterior").toInt();
        if (aba == anterior) return;
        if (!TabSetTabelasChange(aba)) {
            const QSignalBlocker b(TabSetTabelas);
            TabSetTabelas->setCurrentIndex(anterior);
            return;
        }
        TabSetTabelas->setProperty("anterior", aba);
    });
    connect(PopupCorFonteBD, &QToolButton::clicked, this, [this] { PopupCorFonteBDPopup(); });
    connect(PopupCorFundoBD, &QToolButton::clicked, this, [this] { PopupCorFundoBDPopup(); });
    connect(PopupCorLinhasBD, &QToolButton::clicked, this, [this] { PopupCorLinhasBDPopup(); });
    connect(ActDBNegrito, &QAction::triggered, this, [this] { ActEstiloDBExecute(0); });
    connect(ActDBItalico, &QAction::triggered, this, [this] { ActEstiloDBExecute(1); });
    connect(ActDBSublinhado, &QAction::triggered, this, [this] { ActEstiloDBExecute(2); });
    connect(ActDBRiscado, &QAction::triggered, this, [this] { ActEstiloDBExecute(3); });
    connect(ComboFonteOpDB, &QComboBox::textActivated, this, [this] { ActMudaFonteDBExecute(); });
    connect(ComboFontSizeDB, &QComboBox::textActivated, this, [this] { ActMudaSizeFontDBExecute(); });
    connect(ComboFontSizeDB->lineEdit(), &QLineEdit::editingFinished, this, [this] { ActMudaSizeFontDBExecute(); });
    connect(ActCarregarCoresPadrao, &QAction::triggered, this, [this] { ActCarregarCoresPadraoExecute(); });
    connect(ActZoom100BD, &QAction::triggered, this, [this] {
        WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        WPExemploBDados->defineZoom(100);
        EditZoom->setText(QString::number(WPExemploBDados->zoom()));
    });
    connect(ActLarPagBD, &QAction::triggered, this, [this] {
        WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::LarguraDaPagina);
        EditZoom->setText(QString::number(WPExemploBDados->zoom()));
    });
    connect(ActPagInteiraBD, &QAction::triggered, this, [this] {
        WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::PaginaInteira);
        EditZoom->setText(QString::number(WPExemploBDados->zoom()));
    });
    const auto passo = [this](int Delta) {
        WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        WPExemploBDados->defineZoom(WPExemploBDados->zoom() + Delta);
        EditZoom->setText(QString::number(WPExemploBDados->zoom()));
    };
    connect(ActMaisZoomBD, &QAction::triggered, this, [passo] { passo(5); });
    connect(ActMenosZoomBD, &QAction::triggered, this, [passo] { passo(-5); });
    connect(EditZoom, &QLineEdit::editingFinished, this, [this] { AplicaZoomExemploBD(); });
    EditZoom->installEventFilter(this);
}

int TFormConfiguraRelatorio::VistaBD() {
    IRelatoriosDeRegistros* r = RelatoriosDeRegistros();
    return r ? r->VistaAtual() : VistaTabela;
}

void TFormConfiguraRelatorio::LeOpcoesBD() {
    struct Leitura {
        bool& Flag;
        explicit Leitura(bool& f) : Flag(f) { Flag = true; }
        ~Leitura() { Flag = false; }
    } leitura(LendoOpcoesBD);
    if (TCustomIniFile* ini = arquivoDoLayout()) layoutBD_.Le(*ini);
    MostraLayoutBD();
}

void TFormConfiguraRelatorio::MostraLayoutBD() {
    // The boxes' handlers read every control back into the layout: they must not run while the controls are
    // being set from it.
    const bool lendo = LendoOpcoesBD;
    LendoOpcoesBD = true;
    const tLayoutTabelaBD& t = layoutBD_.Tabela;
    const tLayoutFichasBD& f = layoutBD_.Fichas;
    const std::pair<QCheckBox*, bool> caixas[] = {
        {CBIncluirCabecalhoTabelaDados, t.IncluirCabecalho},
        {CBIncluirNomeBDadosTabelaDados, t.NomeBD},
        {CBIncluirNumeroRegistrosTabelaDados, t.NumeroRegistros},
        {CBincluiData_e_HoraTabDados, t.DataHora},
        {CBApenasDataTabDados, t.ApenasData},
        {CBIncluirNomeUsuarioTabelaDados, t.NomeUsuario},
        {CBImprimirTextoTabelaDadosEmPreto, t.TextoEmPreto},
        {CBImprimirTabelaDadosComCoresFundoPlanilha, t.CoresFundoPlanilha},
        {CBIniciarTabelaDadosEmNovaPagina, t.NovaPagina},
        {CBNumerarRegistrosTabelaDados, t.NumerarRegistros},
        {CBPlanilhaDadosComBordas, t.Bordas},
        {CBIncluirCabecalhoFichasDados, f.IncluirCabecalho},
        {CBIncluirNomeBDadosFichasDados, f.NomeBD},
        {CBIncluirNumeroDeFichasDados, f.NumeroRegistros},
        {CBIncluiData_e_HoraFichas, f.DataHora},
        {CBApenasDataFichas, f.ApenasData},
        {CBIncluirNomeUsuarioFichasDados, f.NomeUsuario},
        {CBImprimirTextoFichasEmPreto, f.TextoEmPreto},
        {CBUsarCoresPlanilhaNasFichas, f.CoresPlanilha},
        {CBIniciarDadosEmNovaPagina, f.NovaPagina},
        {CBFichasDadosComBordas, f.Bordas},
        {CBNumerarFichasDados, f.NumerarFichas},
        {CBNumerarFichas_a_Direita, f.NumeroADireita},
        {CBIncluirCabecalhoRelatorio, layoutBD_.IncluirCabecalho},
        {CBIncluirRodapeRelatorio, layoutBD_.IncluirRodape},
    };
    for (const auto& [c, v] : caixas) c->setChecked(v);
    // The boxes that depend on others start as their handlers would leave them.
    for (QCheckBox* c :
         {CBIncluirNomeBDadosTabelaDados, CBIncluirNomeUsuarioTabelaDados, CBIncluirNumeroRegistrosTabelaDados})
        c->setEnabled(t.IncluirCabecalho);
    for (QCheckBox* c : {CBIncluirNomeBDadosFichasDados, CBIncluirNomeUsuarioFichasDados, CBIncluirNumeroDeFichasDados})
        c->setEnabled(f.IncluirCabecalho);
    CBApenasDataFichas->setEnabled(f.IncluirCabecalho && f.DataHora);
    CBNumerarFichas_a_Direita->setEnabled(f.NumerarFichas);
    // The alignment buttons, the line colour and the font tool bar of the view shown.
    const int vista = VistaBD() == VistaFichas ? VistaFichas : VistaTabela;
    const int alinhamento = layoutBD_.AlinhamentoDaVista(vista);
    (alinhamento == AlinhaEsquerda  ? BtnTabelaAEsquerda
     : alinhamento == AlinhaDireita ? BtnTabelaADireita
                                    : BtnTabelaCentro)
        ->setChecked(true);
    PintaAmostraDeCor(ImageCoLinhaDB, layoutBD_.CorLinhasDaVista(vista));
    MostraFonteBD(FonteBDAtual);
    LendoOpcoesBD = lendo;
}

void TFormConfiguraRelatorio::GravaOpcoesBD() {
    if (TCustomIniFile* ini = arquivoDoLayout()) layoutBD_.Grava(*ini);
}

void TFormConfiguraRelatorio::MontaExemploTabela() {
    MontaExemploBD(layoutBD_, VistaTabela, ExemploBD);
    WPExemploBDados->moveCursor(QTextCursor::Start);
}

void TFormConfiguraRelatorio::MontaExemploFichas() {
    MontaExemploBD(layoutBD_, VistaFichas, ExemploBD);
    WPExemploBDados->moveCursor(QTextCursor::Start);
}

void TFormConfiguraRelatorio::AtualizaExemploBD() {
    if (LendoOpcoesBD) return;
    const int vista = VistaBD();
    if (vista == VistaTabela)
        MontaExemploTabela();
    else if (vista == VistaFichas)
        MontaExemploFichas();
}

void TFormConfiguraRelatorio::MarcaAlteracaoBD() {
    dados_.Alteracoes = AlteracaoConfiguracao;
    AtualizaExemploBD();
}

void TFormConfiguraRelatorio::PreparaPaginaBD() {
    const bool fichas = VistaBD() == VistaFichas;
    NotebookBD->setCurrentIndex(fichas ? 1 : 0);
    GBCabecalhoERodape->setTitle(fichas ? QStringLiteral("Configurar FICHAS de dados:")
                                        : QStringLiteral("Configurar TABELA de dados:"));
    BtnTabelaAEsquerda->setText(fichas ? QStringLiteral("Fichas à esquerda") : QStringLiteral("Tabela à esquerda"));
    BtnTabelaCentro->setText(fichas ? QStringLiteral("Fichas no centro") : QStringLiteral("Tabela no centro"));
    BtnTabelaADireita->setText(fichas ? QStringLiteral("Fichas à direita") : QStringLiteral("Tabela à direita"));
    TabSetTabelas->setTabText(2, fichas ? QStringLiteral("  Numeração das fichas ")
                                        : QStringLiteral("  Numeração das linhas da tabela "));
    TabSetTabelas->setTabText(3, fichas ? QStringLiteral("  Nomes dos campos  ")
                                        : QStringLiteral("  Títulos da tabela  "));
    const int alinhamento = layoutBD_.AlinhamentoDaVista(fichas ? VistaFichas : VistaTabela);
    PintaAmostraDeCor(ImageCoLinhaDB, layoutBD_.CorLinhasDaVista(fichas ? VistaFichas : VistaTabela));
    (alinhamento == AlinhaEsquerda  ? BtnTabelaAEsquerda
     : alinhamento == AlinhaDireita ? BtnTabelaADireita
                                    : BtnTabelaCentro)
        ->setChecked(true);
    AtualizaExemploBD();
}

void TFormConfiguraRelatorio::BtnTabelaAEsquerdaClick() {
    layoutBD_.AlinhamentoDaVista(VistaBD()) = AlinhaEsquerda;
    dados_.Alteracoes = AlteracaoConfiguracao;
    AtualizaExemploBD();
}

void TFormConfiguraRelatorio::BtnTabelaCentroClick() {
    layoutBD_.AlinhamentoDaVista(VistaBD()) = AlinhaCentro;
    dados_.Alteracoes = AlteracaoConfiguracao;
    AtualizaExemploBD();
}

void TFormConfiguraRelatorio::BtnTabelaADireitaClick() {
    layoutBD_.AlinhamentoDaVista(VistaBD()) = AlinhaDireita;
    dados_.Alteracoes = AlteracaoConfiguracao;
    AtualizaExemploBD();
}

namespace {
int alinhamentoDosBotoes(const QToolButton* Esquerda, const QToolButton* Direita) {
    return Esquerda->isChecked() ? AlinhaEsquerda : Direita->isChecked() ? AlinhaDireita : AlinhaCentro;
}
} // namespace

void TFormConfiguraRelatorio::EventoAlteraConfTabDados() {
    if (LendoOpcoesBD) return;
    tLayoutTabelaBD& t = layoutBD_.Tabela;
    t.Alinhamento = alinhamentoDosBotoes(BtnTabelaAEsquerda, BtnTabelaADireita);
    t.IncluirCabecalho = CBIncluirCabecalhoTabelaDados->isChecked();
    t.NomeBD = CBIncluirNomeBDadosTabelaDados->isChecked();
    t.NumeroRegistros = CBIncluirNumeroRegistrosTabelaDados->isChecked();
    t.DataHora = CBincluiData_e_HoraTabDados->isChecked();
    t.ApenasData = CBApenasDataTabDados->isChecked();
    t.NomeUsuario = CBIncluirNomeUsuarioTabelaDados->isChecked();
    t.TextoEmPreto = CBImprimirTextoTabelaDadosEmPreto->isChecked();
    t.CoresFundoPlanilha = CBImprimirTabelaDadosComCoresFundoPlanilha->isChecked();
    t.NovaPagina = CBIniciarTabelaDadosEmNovaPagina->isChecked();
    t.NumerarRegistros = CBNumerarRegistrosTabelaDados->isChecked();
    t.Bordas = CBPlanilhaDadosComBordas->isChecked();
    for (QCheckBox* c :
         {CBIncluirNomeBDadosTabelaDados, CBIncluirNomeUsuarioTabelaDados, CBIncluirNumeroRegistrosTabelaDados})
        c->setEnabled(t.IncluirCabecalho);
    AtualizaExemploBD();
    dados_.Alteracoes = AlteracaoConfiguracao;
}

void TFormConfiguraRelatorio::EventoAlteraConfFichas() {
    if (TabSetTabelas->currentIndex() == 3) TabSetTabelas->setCurrentIndex(2);
    if (LendoOpcoesBD) return;
    tLayoutFichasBD& f = layoutBD_.Fichas;
    f.Alinhamento = alinhamentoDosBotoes(BtnTabelaAEsquerda, BtnTabelaADireita);
    f.IncluirCabecalho = CBIncluirCabecalhoFichasDados->isChecked();
    f.NomeBD = CBIncluirNomeBDadosFichasDados->isChecked();
    f.NumeroRegistros = CBIncluirNumeroDeFichasDados->isChecked();
    f.DataHora = CBIncluiData_e_HoraFichas->isChecked();
    f.ApenasData = CBApenasDataFichas->isChecked();
    f.NomeUsuario = CBIncluirNomeUsuarioFichasDados->isChecked();
    f.TextoEmPreto = CBImprimirTextoFichasEmPreto->isChecked();
    f.CoresPlanilha = CBUsarCoresPlanilhaNasFichas->isChecked();
    f.NovaPagina = CBIniciarDadosEmNovaPagina->isChecked();
    f.Bordas = CBFichasDadosComBordas->isChecked();
    f.NumerarFichas = CBNumerarFichasDados->isChecked();
    f.NumeroADireita = CBNumerarFichas_a_Direita->isChecked();
    for (QCheckBox* c : {CBIncluirNomeBDadosFichasDados, CBIncluirNomeUsuarioFichasDados, CBIncluirNumeroDeFichasDados})
        c->setEnabled(f.IncluirCabecalho);
    CBApenasDataFichas->setEnabled(f.IncluirCabecalho && f.DataHora);
    CBNumerarFichas_a_Direita->setEnabled(f.NumerarFichas);
    AtualizaExemploBD();
    dados_.Alteracoes = AlteracaoConfiguracao;
}

void TFormConfiguraRelatorio::CBIncluirCabecalhoRodapeClick() {
    if (LendoOpcoesBD) return;
    layoutBD_.IncluirCabecalho = CBIncluirCabecalhoRelatorio->isChecked();
    layoutBD_.IncluirRodape = CBIncluirRodapeRelatorio->isChecked();
    AtualizaExemploBD();
    dados_.Alteracoes = AlteracaoConfiguracao;
}

bool TFormConfiguraRelatorio::TabSetTabelasChange(int NovaAba) {
    const int vista = VistaBD();
    if (NovaAba == 3) {
        QCheckBox* cores =
            vista == VistaFichas ? CBUsarCoresPlanilhaNasFichas : CBImprimirTabelaDadosComCoresFundoPlanilha;
        if (cores->isChecked()) {
            const QString oQue =
                vista == VistaFichas ? QStringLiteral("dos nomes dos campos") : QStringLiteral("dos títulos da tabela");
            Servicos().MostraInformacao(QStringLiteral("Para poder selecionar as características ") + oQue +
                                        QStringLiteral(", \r\ndesmarque a opção [x] ") + cores->text().trimmed());
            return false;
        }
    }
    FonteBDAtual = layoutBD_.FonteDaAba(vista == VistaFichas ? VistaFichas : VistaTabela, NovaAba);
    MostraFonteBD(FonteBDAtual);
    return true;
}

void TFormConfiguraRelatorio::PopupCorFonteBDPopup() {
    if (!FonteBDAtual) return;
    TFonte f;
    f.Nome = FonteBDAtual->Nome;
    f.Tamanho = FonteBDAtual->Tamanho;
    f.Cor = FonteBDAtual->Cor;
    f.Estilo = FonteBDAtual->Estilo;
    const QPoint p = PopupCorFonteBD->mapToGlobal(QPoint(0, PopupCorFonteBD->height()));
    if (!SelecionaCorFonte(p.x(), p.y(), f, FonteBDAtual->CorDeFundo ? FonteBDAtual->CorDeFundo : 16777215)) return;
    FonteBDAtual->Cor = FSelecionaCor()->CorEscolhida();
    PintaAmostraDeCor(ImageCorFonteDB, FonteBDAtual->Cor);
    MarcaAlteracaoBD();
}

void TFormConfiguraRelatorio::PopupCorFundoBDPopup() {
    if (!FonteBDAtual) return;
    const QPoint p = PopupCorFundoBD->mapToGlobal(QPoint(0, PopupCorFundoBD->height()));
    if (!SelecionaCor(p.x(), p.y(), FonteBDAtual->CorDeFundo ? FonteBDAtual->CorDeFundo : 16777215)) return;
    TCor cor = FSelecionaCor()->CorEscolhida();
    if (cor == 0) cor = 16777215;
    FonteBDAtual->CorDeFundo = cor;
    PintaAmostraDeCor(ImageCorFundoDB, cor);
    MarcaAlteracaoBD();
}

void TFormConfiguraRelatorio::PopupCorLinhasBDPopup() {
    TCor& linhas = layoutBD_.CorLinhasDaVista(VistaBD() == VistaFichas ? VistaFichas : VistaTabela);
    const QPoint p = PopupCorLinhasBD->mapToGlobal(QPoint(0, PopupCorLinhasBD->height()));
    if (!SelecionaCorLinhaSimples(p.x(), p.y(), linhas)) return;
    linhas = FSelecionaCor()->CorEscolhida();
    PintaAmostraDeCor(ImageCoLinhaDB, linhas);
    MarcaAlteracaoBD();
}

bool TFormConfiguraRelatorio::MostraFonteBD(const tFonteComFundo* Fonte) {
    if (!Fonte) return false;
    const QSignalBlocker b1(ComboFonteOpDB), b2(ComboFontSizeDB);
    ActDBNegrito->setChecked(Fonte->Estilo & fsBold);
    ActDBItalico->setChecked(Fonte->Estilo & fsItalic);
    ActDBSublinhado->setChecked(Fonte->Estilo & fsUnderline);
    ActDBRiscado->setChecked(Fonte->Estilo & fsStrikeOut);
    ComboFonteOpDB->setCurrentIndex(ComboFonteOpDB->findText(Fonte->Nome, Qt::MatchFixedString));
    ComboFontSizeDB->setCurrentText(QString::number(Fonte->Tamanho));
    PintaAmostraDeCor(ImageCorFonteDB, Fonte->Cor);
    PintaAmostraDeCor(ImageCorFundoDB, Fonte->CorDeFundo);
    return true;
}

bool TFormConfiguraRelatorio::AlternaEstiloFonteBD(tFonteComFundo* Fonte, int Bit) {
    if (!Fonte) return false;
    Fonte->Estilo ^= uint8_t(1u << Bit);
    MarcaAlteracaoBD();
    return true;
}

void TFormConfiguraRelatorio::ActEstiloDBExecute(int Bit) {
    if (!AlternaEstiloFonteBD(FonteBDAtual, Bit)) {
        // Nothing to change: the button shows the record (none) again instead of staying pressed.
        MostraFonteBD(FonteBDAtual);
        return;
    }
    MostraFonteBD(FonteBDAtual);
    MarcaAlteracaoBD();
}

void TFormConfiguraRelatorio::ActMudaFonteDBExecute() {
    if (!FonteBDAtual) return;
    FonteBDAtual->Nome = ComboFonteOpDB->currentText();
    MarcaAlteracaoBD();
}

void TFormConfiguraRelatorio::ActMudaSizeFontDBExecute() {
    if (!FonteBDAtual) return;
    bool ok = false;
    const int tamanho = ComboFontSizeDB->currentText().trimmed().toInt(&ok);
    // A size below 1 is no font the report can draw (a stored one reads back as 10): it is ignored like letters.
    if (!ok || tamanho < 1 || tamanho == FonteBDAtual->Tamanho) return;
    FonteBDAtual->Tamanho = tamanho;
    MarcaAlteracaoBD();
}

void TFormConfiguraRelatorio::ActCarregarCoresPadraoExecute() {
    const int vista = VistaBD();
    if (vista == VistaTabela)
        TabelaPadrao();
    else if (vista == VistaFichas)
        FichasPadrao();
    // The controls show the defaults: the next click on any of them reads them all back into the layout.
    MostraLayoutBD();
    MarcaAlteracaoBD();
    AtualizaExemploBD();
}

void TFormConfiguraRelatorio::AplicaZoomExemploBD() {
    bool ok = false;
    const int valor = std::abs(EditZoom->text().trimmed().toInt(&ok));
    if (ok && valor != WPExemploBDados->zoom()) {
        WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        WPExemploBDados->defineZoom(valor);
    }
    EditZoom->setText(QString::number(WPExemploBDados->zoom()));
}

void TFormConfiguraRelatorio::PintaAmostraDeCor(QLabel* Imagem, TCor Cor) {
    if (!Imagem) return;
    QPixmap px(Imagem->size().isValid() && !Imagem->size().isEmpty() ? Imagem->size() : QSize(16, 6));
    QPainter p(&px);
    if (Cor != 0) {
        p.fillRect(px.rect(), CorParaQColor(Cor));
    } else {
        p.fillRect(px.rect(), Qt::white);
        p.drawPixmap(0, 0, FImagens()->ImageTransparente());
    }
    p.setPen(Qt::black);
    p.drawRect(px.rect().adjusted(0, 0, -1, -1));
    p.end();
    Imagem->setPixmap(px);
    Imagem->setProperty("cor", qulonglong(Cor));
}
