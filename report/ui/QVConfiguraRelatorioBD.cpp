/*
 * Builds the page that sets up the printed database report as a table or as records, and keeps its
 * controls, the layout and a read-only sample in step. A change by the user goes from the control
 * into layoutBD_, marks dados_.Alteracoes and rebuilds ExemploBD, the document the sample editor
 * shows. In the other direction MostraLayoutBD fills the controls from the layout, with
 * LendoOpcoesBD set so that the handlers do not write half-filled controls back. The check boxes
 * go both ways through the table caixasBD, while the font commands write through FonteBDAtual,
 * which follows the current tab. Until a tab change has set that pointer, the font commands do
 * nothing.
 */
#include "report/ui/QVConfiguraRelatorioBD.h"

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
#include <QFontInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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

// Puts the box in column 0 of the given row; the parent pai owns it. The name is read as Latin-1,
// so it has to stay plain ASCII, unlike the caption, which comes ready as a QString.
QCheckBox* caixa(QWidget* pai, QGridLayout* g, int linha, const char* nome, const QString& legenda) {
    auto* c = new QCheckBox(legenda, pai);
    c->setObjectName(QString::fromLatin1(nome));
    g->addWidget(c, linha, 0);
    return c;
}

// The button takes its text, checked and enabled state from the action and triggers it when
// clicked, so handlers are connected to the action and never to the button.
QToolButton* botaoDeAcao(QWidget* pai, QAction* a) {
    auto* b = new QToolButton(pai);
    b->setDefaultAction(a);
    return b;
}

// The database settings file, opened on first use.
TCustomIniFile* arquivoDoLayout() {
    // The pointer may still be null after the attempt to open, which is why LeOpcoesBD and
    // GravaOpcoesBD test the result before using it.
    if (!ArquivoConfiguracaoBancos) AbreArquivoConfiguracaoBancos();
    return ArquivoConfiguracaoBancos;
}

} // namespace

namespace {
// These three turn a pointer to a member into a plain function, so that fields of the table, of
// the records and of the layout itself fit one column of caixasBD. The returned reference serves
// both ways: MostraLayoutBD reads through it and leCaixas assigns to it.
template <auto M> bool& daTabela(TLayoutRelatorioBD& L) { return L.Tabela.*M; }
template <auto M> bool& dasFichas(TLayoutRelatorioBD& L) { return L.Fichas.*M; }
template <auto M> bool& daPagina(TLayoutRelatorioBD& L) { return L.*M; }

using C = tPaginaBD::tControles;
using P = tPaginaBD::tParte;
using T = tLayoutTabelaBD;
using F = tLayoutFichasBD;
// Each row ties a box to its part and to its layout field. The rows drive the connecting, the
// showing and the reading back, so a box left out of here would be drawn but neither filled, read
// nor connected. The controls are named by pointers to members, which lets one constant table
// serve before any page exists. The part must match the field's structure, since it decides which
// handler reads the box.
const tPaginaBD::tCaixa caixasBD[] = {
    {P::Tabela, &C::CBIncluirCabecalhoTabelaDados, daTabela<&T::IncluirCabecalho>},
    {P::Tabela, &C::CBIncluirNomeBDadosTabelaDados, daTabela<&T::NomeBD>},
    {P::Tabela, &C::CBIncluirNumeroRegistrosTabelaDados, daTabela<&T::NumeroRegistros>},
    {P::Tabela, &C::CBincluiData_e_HoraTabDados, daTabela<&T::DataHora>},
    {P::Tabela, &C::CBApenasDataTabDados, daTabela<&T::ApenasData>},
    {P::Tabela, &C::CBIncluirNomeUsuarioTabelaDados, daTabela<&T::NomeUsuario>},
    {P::Tabela, &C::CBImprimirTextoTabelaDadosEmPreto, daTabela<&T::TextoEmPreto>},
    {P::Tabela, &C::CBImprimirTabelaDadosComCoresFundoPlanilha, daTabela<&T::CoresFundoPlanilha>},
    {P::Tabela, &C::CBIniciarTabelaDadosEmNovaPagina, daTabela<&T::NovaPagina>},
    {P::Tabela, &C::CBNumerarRegistrosTabelaDados, daTabela<&T::NumerarRegistros>},
    {P::Tabela, &C::CBPlanilhaDadosComBordas, daTabela<&T::Bordas>},
    {P::Fichas, &C::CBIncluirCabecalhoFichasDados, dasFichas<&F::IncluirCabecalho>},
    {P::Fichas, &C::CBIncluirNomeBDadosFichasDados, dasFichas<&F::NomeBD>},
    {P::Fichas, &C::CBIncluirNumeroDeFichasDados, dasFichas<&F::NumeroRegistros>},
    {P::Fichas, &C::CBIncluiData_e_HoraFichas, dasFichas<&F::DataHora>},
    {P::Fichas, &C::CBApenasDataFichas, dasFichas<&F::ApenasData>},
    {P::Fichas, &C::CBIncluirNomeUsuarioFichasDados, dasFichas<&F::NomeUsuario>},
    {P::Fichas, &C::CBImprimirTextoFichasEmPreto, dasFichas<&F::TextoEmPreto>},
    {P::Fichas, &C::CBUsarCoresPlanilhaNasFichas, dasFichas<&F::CoresPlanilha>},
    {P::Fichas, &C::CBIniciarDadosEmNovaPagina, dasFichas<&F::NovaPagina>},
    {P::Fichas, &C::CBFichasDadosComBordas, dasFichas<&F::Bordas>},
    {P::Fichas, &C::CBNumerarFichasDados, dasFichas<&F::NumerarFichas>},
    {P::Fichas, &C::CBNumerarFichas_a_Direita, dasFichas<&F::NumeroADireita>},
    {P::Pagina, &C::CBIncluirCabecalhoRelatorio, daPagina<&TLayoutRelatorioBD::IncluirCabecalho>},
    {P::Pagina, &C::CBIncluirRodapeRelatorio, daPagina<&TLayoutRelatorioBD::IncluirRodape>},
};
} // namespace

// The span looks at a constant array that lives as long as the program, so callers may keep it.
std::span<const tPaginaBD::tCaixa> tPaginaBD::Caixas() { return caixasBD; }

// The order matters: the hints and the connections use the pointers that monta stores in c_.
// Nothing is loaded here; the controls show the layout only after LeOpcoesBD or MostraLayoutBD.
tPaginaBD::tPaginaBD(QWidget& Janela, TLayoutRelatorioBD& Layout, TFormConfiguraRelatorioDados& Dados, QWidget* Aba)
    : janela_(Janela), dados_(Dados), layoutBD_(Layout) {
    monta(Aba);
    defineDicasBD();
    ligaPaginaBD();
}

// The editor was given the address of ExemploBD. Deleting it in the destructor's body takes it
// away before the page's own members are destroyed, and also removes it from the children of Aba,
// which then does not delete it again.
tPaginaBD::~tPaginaBD() { delete c_.WPExemploBDados; }

// Lays out the left column, with the page boxes above the group of the current view, then hands
// the right side to criaBarraEExemploBD. No signal is connected yet, so creating and filling
// controls here runs no handler.
void tPaginaBD::monta(QWidget* Aba) {
    auto* raiz = new QHBoxLayout(Aba);
    auto* esquerda = new QVBoxLayout;
    raiz->addLayout(esquerda);
    auto* largura = new QWidget(Aba);
    // A strut without height: it keeps the left column at least 380 pixels wide whatever the
    // captions need.
    largura->setFixedSize(380, 0);
    esquerda->addWidget(largura);

    auto* inclusao = new QGroupBox(QStringLiteral(" Cabeçalho e rodapé "), Aba);
    auto* li = new QVBoxLayout(inclusao);
    c_.CBIncluirCabecalhoRelatorio = new QCheckBox(QStringLiteral("Incluir o cabeçalho da página"), inclusao);
    c_.CBIncluirRodapeRelatorio = new QCheckBox(QStringLiteral("Incluir o rodapé da página"), inclusao);
    c_.CBIncluirCabecalhoRelatorio->setObjectName(QStringLiteral("CBIncluirCabecalhoRelatorio"));
    c_.CBIncluirRodapeRelatorio->setObjectName(QStringLiteral("CBIncluirRodapeRelatorio"));
    li->addWidget(c_.CBIncluirCabecalhoRelatorio);
    li->addWidget(c_.CBIncluirRodapeRelatorio);
    esquerda->addWidget(inclusao);

    c_.GBCabecalhoERodape = new QGroupBox(QStringLiteral("Configurar TABELA de dados:"), Aba);
    auto* lg = new QVBoxLayout(c_.GBCabecalhoERodape);
    auto* alinhamento = new QHBoxLayout;
    c_.BtnTabelaAEsquerda = new QToolButton(c_.GBCabecalhoERodape);
    c_.BtnTabelaCentro = new QToolButton(c_.GBCabecalhoERodape);
    c_.BtnTabelaADireita = new QToolButton(c_.GBCabecalhoERodape);
    // Auto-exclusive buttons with the same parent act as one radio group: checking one releases
    // the others. MostraLayoutBD and PreparaPaginaBD count on this, as they only ever check a
    // button and never uncheck one.
    for (QToolButton* b : {c_.BtnTabelaAEsquerda, c_.BtnTabelaCentro, c_.BtnTabelaADireita}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        alinhamento->addWidget(b);
    }
    c_.BtnTabelaAEsquerda->setText(QStringLiteral("Tabela à esquerda"));
    c_.BtnTabelaCentro->setText(QStringLiteral("Tabela no centro"));
    c_.BtnTabelaADireita->setText(QStringLiteral("Tabela à direita"));
    lg->addLayout(alinhamento);
    // Page 0 holds the table's boxes and page 1 the records' boxes. PreparaPaginaBD chooses by
    // these indexes, so the order of the two addWidget calls is fixed.
    c_.NotebookBD = new QStackedWidget(c_.GBCabecalhoERodape);
    // The two pages are made without a parent; the stacked widget takes ownership when they are
    // added.
    auto* pTabela = new QWidget;
    auto* pFichas = new QWidget;
    c_.NotebookBD->addWidget(pTabela);
    c_.NotebookBD->addWidget(pFichas);
    lg->addWidget(c_.NotebookBD);
    esquerda->addWidget(c_.GBCabecalhoERodape, 1);

    auto* gt = new QGridLayout(pTabela);
    c_.CBIncluirCabecalhoTabelaDados =
        caixa(pTabela, gt, 0, "CBIncluirCabecalhoTabelaDados", QStringLiteral("Imprimir cabeçalho do relatório"));
    // The leading spaces indent the caption under the box it depends on: three for a part of the
    // report header, six for a detail of the date. TabSetTabelasChange trims a caption before
    // quoting it in a message.
    c_.CBIncluirNomeBDadosTabelaDados =
        caixa(pTabela, gt, 1, "CBIncluirNomeBDadosTabelaDados", QStringLiteral("   Nome do banco de dados"));
    c_.CBIncluirNumeroRegistrosTabelaDados =
        caixa(pTabela, gt, 2, "CBIncluirNumeroRegistrosTabelaDados", QStringLiteral("   Número de registros"));
    c_.CBincluiData_e_HoraTabDados =
        caixa(pTabela, gt, 3, "CBincluiData_e_HoraTabDados", QStringLiteral("   Data e hora da geração"));
    c_.CBApenasDataTabDados = caixa(pTabela, gt, 4, "CBApenasDataTabDados", QStringLiteral("      Apenas data"));
    c_.CBIncluirNomeUsuarioTabelaDados =
        caixa(pTabela, gt, 5, "CBIncluirNomeUsuarioTabelaDados", QStringLiteral("   Nome do usuário"));
    c_.CBImprimirTextoTabelaDadosEmPreto =
        caixa(pTabela, gt, 6, "CBImprimirTextoTabelaDadosEmPreto", QStringLiteral("Imprimir todos os textos em preto"));
    c_.CBImprimirTabelaDadosComCoresFundoPlanilha = caixa(pTabela, gt, 7, "CBImprimirTabelaDadosComCoresFundoPlanilha",
                                                          QStringLiteral("  Usar as cores de fundo da planilha  "));
    c_.CBIniciarTabelaDadosEmNovaPagina = caixa(pTabela, gt, 8, "CBIniciarTabelaDadosEmNovaPagina",
                                                QStringLiteral("Cada parte da tabela em nova página"));
    c_.CBNumerarRegistrosTabelaDados =
        caixa(pTabela, gt, 9, "CBNumerarRegistrosTabelaDados", QStringLiteral("Numerar os registros"));
    c_.CBPlanilhaDadosComBordas =
        caixa(pTabela, gt, 10, "CBPlanilhaDadosComBordas", QStringLiteral("Linhas em torno das células"));
    // The boxes fill rows 0 to 10; the empty row 11 takes the spare height and keeps them together
    // at the top. A box added below has to push this number on.
    gt->setRowStretch(11, 1);

    auto* gf = new QGridLayout(pFichas);
    c_.CBIncluirCabecalhoFichasDados =
        caixa(pFichas, gf, 0, "CBIncluirCabecalhoFichasDados", QStringLiteral("Imprimir cabeçalho do relatório"));
    c_.CBIncluirNomeBDadosFichasDados =
        caixa(pFichas, gf, 1, "CBIncluirNomeBDadosFichasDados", QStringLiteral("   Nome do banco de dados"));
    c_.CBIncluirNumeroDeFichasDados =
        caixa(pFichas, gf, 2, "CBIncluirNumeroDeFichasDados", QStringLiteral("   Número de registros"));
    c_.CBIncluiData_e_HoraFichas =
        caixa(pFichas, gf, 3, "CBIncluiData_e_HoraFichas", QStringLiteral("   Data e hora da geração"));
    c_.CBApenasDataFichas = caixa(pFichas, gf, 4, "CBApenasDataFichas", QStringLiteral("      Apenas data"));
    c_.CBIncluirNomeUsuarioFichasDados =
        caixa(pFichas, gf, 5, "CBIncluirNomeUsuarioFichasDados", QStringLiteral("   Nome do usuário"));
    c_.CBImprimirTextoFichasEmPreto =
        caixa(pFichas, gf, 6, "CBImprimirTextoFichasEmPreto", QStringLiteral("Imprimir todos os textos em preto"));
    c_.CBUsarCoresPlanilhaNasFichas = caixa(pFichas, gf, 7, "CBUsarCoresPlanilhaNasFichas",
                                            QStringLiteral("  Usar as cores da planilha nas fichas  "));
    c_.CBIniciarDadosEmNovaPagina =
        caixa(pFichas, gf, 8, "CBIniciarDadosEmNovaPagina", QStringLiteral("Cada ficha em nova página"));
    c_.CBFichasDadosComBordas =
        caixa(pFichas, gf, 9, "CBFichasDadosComBordas", QStringLiteral("Linhas separando campos e registros"));
    c_.CBNumerarFichasDados = caixa(pFichas, gf, 10, "CBNumerarFichasDados", QStringLiteral("Numerar as fichas"));
    c_.CBNumerarFichas_a_Direita =
        caixa(pFichas, gf, 11, "CBNumerarFichas_a_Direita", QStringLiteral("   Numerar fichas à direita"));
    // Here the boxes end at row 11, one more than on the table's page, so the stretch goes to row
    // 12.
    gf->setRowStretch(12, 1);

    criaBarraEExemploBD(Aba, raiz);
}

// Right: the font toolbar over the tab set, then the sample. The toolbar takes two rows (the font, then its
// colours), so that the page fits a screen of 1280 pixels.
void tPaginaBD::criaBarraEExemploBD(QWidget* Aba, QHBoxLayout* raiz) {
    auto* direita = new QVBoxLayout;
    // The stretch of 1 gives this side all the width the left column does not need.
    raiz->addLayout(direita, 1);
    auto* barra = new QHBoxLayout;
    auto* barraDeCores = new QHBoxLayout;
    c_.ComboFonteOpDB = new QComboBox(Aba);
    c_.ComboFonteOpDB->setObjectName(QStringLiteral("ComboFonteOpDB"));
    c_.ComboFonteOpDB->addItems(QFontDatabase::families());
    c_.ComboFontSizeDB = new QComboBox(Aba);
    c_.ComboFontSizeDB->setObjectName(QStringLiteral("ComboFontSizeDB"));
    // Editable, so that a size missing from the list, such as 13, can be typed;
    // ActMudaSizeFontDBExecute checks what was entered.
    c_.ComboFontSizeDB->setEditable(true);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        c_.ComboFontSizeDB->addItem(QString::number(t));
    barra->addWidget(c_.ComboFonteOpDB);
    barra->addWidget(c_.ComboFontSizeDB);
    // The actions belong to the window and not to the tab, so they can outlive this page. Their
    // connections do not, because ligaPaginaBD ties them to contexto_.
    const auto acao = [this](const char* nome, const QString& legenda, bool marcavel = false) {
        auto* a = new QAction(legenda, &janela_);
        a->setObjectName(QString::fromLatin1(nome));
        a->setCheckable(marcavel);
        return a;
    };
    c_.ActDBNegrito = acao("ActDBNegrito", QStringLiteral("N"), true);
    c_.ActDBItalico = acao("ActDBItalico", QStringLiteral("I"), true);
    c_.ActDBSublinhado = acao("ActDBSublinhado", QStringLiteral("S"), true);
    c_.ActDBRiscado = acao("ActDBRiscado", QStringLiteral("R"), true);
    for (QAction* a : {c_.ActDBNegrito, c_.ActDBItalico, c_.ActDBSublinhado, c_.ActDBRiscado})
        barra->addWidget(botaoDeAcao(Aba, a));
    c_.ActCorFonteDB = acao("ActCorFonteDB", QStringLiteral("Cor da fonte"));
    c_.ActCorFundoDB = acao("ActCorFundoDB", QStringLiteral("Cor de fundo"));
    c_.ActCorLinhasDB = acao("ActCorLinhasDB", QStringLiteral("Cor das linhas"));
    c_.ImageCorFonteDB = new QLabel(Aba);
    c_.ImageCorFundoDB = new QLabel(Aba);
    c_.ImageCoLinhaDB = new QLabel(Aba);
    c_.PopupCorFonteBD = new QToolButton(Aba);
    c_.PopupCorFundoBD = new QToolButton(Aba);
    c_.PopupCorLinhasBD = new QToolButton(Aba);
    // Each row holds an action, its colour sample and the button that opens the picker. The
    // pointers are copied, so the nine objects must exist before this line.
    const std::tuple<QAction*, QLabel*, QToolButton*> cores[] = {
        {c_.ActCorFonteDB, c_.ImageCorFonteDB, c_.PopupCorFonteBD},
        {c_.ActCorFundoDB, c_.ImageCorFundoDB, c_.PopupCorFundoBD},
        {c_.ActCorLinhasDB, c_.ImageCoLinhaDB, c_.PopupCorLinhasBD}};
    for (const auto& [a, img, popup] : cores) {
        // The same 16 by 6 that PintaAmostraDeCor falls back to when a label has no size.
        img->setFixedSize(16, 6);
        barraDeCores->addWidget(botaoDeAcao(Aba, a));
        barraDeCores->addWidget(img);
        popup->setArrowType(Qt::DownArrow);
        barraDeCores->addWidget(popup);
    }
    c_.ActCarregarCoresPadrao = acao("ActCarregarCoresPadrao", QStringLiteral("Carregar fontes e cores padrão K.R.Q."));
    barra->addWidget(botaoDeAcao(Aba, c_.ActCarregarCoresPadrao));
    barra->addStretch(1);
    barraDeCores->addStretch(1);
    direita->addLayout(barra);
    direita->addLayout(barraDeCores);

    c_.TabSetTabelas = new QTabBar(Aba);
    c_.TabSetTabelas->setObjectName(QStringLiteral("TabSetTabelas"));
    // The position of a tab is its meaning: TabSetTabelasChange passes the index to FonteDaAba and
    // guards index 3, and PreparaPaginaBD renames tabs 2 and 3. The first addTab already makes tab
    // 0 current, but before the signal is connected, so FonteBDAtual is not set by it.
    for (const char* t :
         {"  Cabeçalho  ", "  Destaques do cabeçalho ", "  Numeração das linhas da tabela ", "  Títulos da tabela  "})
        c_.TabSetTabelas->addTab(QString::fromUtf8(t));
    direita->addWidget(c_.TabSetTabelas);

    auto* zoom = new QHBoxLayout;
    c_.ActZoom100BD = acao("ActZoom100BD", QStringLiteral("100%"));
    c_.ActLarPagBD = acao("ActLarPagBD", QStringLiteral("Largura da página"));
    c_.ActPagInteiraBD = acao("ActPagInteiraBD", QStringLiteral("Página inteira"));
    c_.ActMenosZoomBD = acao("ActMenosZoomBD", QStringLiteral("-"));
    c_.ActMaisZoomBD = acao("ActMaisZoomBD", QStringLiteral("+"));
    c_.EditZoom = new QLineEdit(Aba);
    c_.EditZoom->setObjectName(QStringLiteral("EditZoom"));
    c_.EditZoom->setFixedWidth(50);
    zoom->addWidget(botaoDeAcao(Aba, c_.ActMenosZoomBD));
    zoom->addWidget(c_.EditZoom);
    for (QAction* a : {c_.ActMaisZoomBD, c_.ActZoom100BD, c_.ActLarPagBD, c_.ActPagInteiraBD})
        zoom->addWidget(botaoDeAcao(Aba, a));
    zoom->addStretch(1);
    direita->addLayout(zoom);

    c_.WPExemploBDados = new EditorRico(Aba);
    c_.WPExemploBDados->setObjectName(QStringLiteral("WPExemploBDados"));
    // The editor shows this one document for its whole life. The sample is changed by refilling
    // ExemploBD, not by giving the editor another document.
    c_.WPExemploBDados->defineDocumento(&ExemploBD);
    c_.WPExemploBDados->setReadOnly(true);
    direita->addWidget(c_.WPExemploBDados, 1);
    // The edit starts with the zoom the editor really has; every zoom command ends by copying it
    // again in this way.
    c_.EditZoom->setText(QString::number(c_.WPExemploBDados->zoom()));
}

// Sets the hints in two passes: the texts written out here, then the copies for the record boxes
// that mean the same as a table box.
void tPaginaBD::defineDicasBD() {
    const std::pair<QCheckBox*, const char*> dicas[] = {
        {c_.CBIncluirCabecalhoTabelaDados, "  Quando esta opção estiver marcada, será colocado no início do relatório  "
                                           "\r\n  algumas informações selecionadas abaixo. "},
        {c_.CBIncluirNomeBDadosTabelaDados, "  Incluir no cabeçalho o nome do banco de dados  "},
        {c_.CBIncluirNomeUsuarioTabelaDados, "  Incluir no cabeçalho o nome do usuário ativo no computador  "},
        {c_.CBIncluirNumeroRegistrosTabelaDados,
         "  Incluir no cabeçalho o número total de registros que será impresso  "},
        {c_.CBImprimirTextoTabelaDadosEmPreto,
         "  Quando esta opção estiver marcada, todos os textos serão  \r\n  escritos na cor preta. Se estiver "
         "desmarcada, os textos  \r\n  terão as cores definidas nesta janela de configuração.  "},
        {c_.CBIniciarDadosEmNovaPagina, "  Quando esta opção estiver marcada, o início dos dados de  \r\n  cada ficha "
                                        "será colocado no início de uma nova página    "},
        {c_.CBIniciarTabelaDadosEmNovaPagina,
         "  Quando esta opção estiver marcada, se a tabela de dados tiver que   \r\n  ser dividida em partes, cada "
         "parte se iniciará em uma nova página    "},
        {c_.CBImprimirTabelaDadosComCoresFundoPlanilha,
         " Quando esta opção estiver marcada, a tabela de dados será criada com \r\n as cores de fundo tal como está "
         "a planilha de dados. \r\n Se esta opção estiver desmarcada, as células da tabela de dados \r\n terão "
         "fundo branco.  "},
        {c_.CBUsarCoresPlanilhaNasFichas,
         " Quando esta opção estiver marcada, as fichas de dados serão criadas com \r\n as cores de fundo tal como "
         "está a planilha de dados. \r\n Se esta opção estiver desmarcada, as fichas terão sempre fundo branco.  "},
        {c_.CBFichasDadosComBordas,
         "  Quando esta opção estiver marcada, será colocada uma linha separando os campos "
         "e os registros \r\n  de cada ficha. Se estiver desmarcada, não haverá separação.   "},
        {c_.CBPlanilhaDadosComBordas,
         "  Quando esta opção estiver marcada, será colocada uma linha separando em torno \r\nde cada uma das "
         "células da tabela de dados. Se estiver desmarcada, não haverá \r\nlinha de separação entre as células. "},
        {c_.CBNumerarRegistrosTabelaDados,
         "  Quando esta opção estiver marcada, será criada uma coluna à esquerda  \r\n  com a numeração sequencial "
         "dos registros da tabela de dados.   "},
        {c_.CBNumerarFichasDados,
         "  Quando esta opção estiver marcada, será colocada uma linha no início de cada \r\n  "
         "ficha contendo o número sequencial dos registros das fichas.   "},
        {c_.CBNumerarFichas_a_Direita,
         "  Quando esta opção estiver marcada, o número da ficha será colocado acima dos \r\n  demais dados, à "
         "direita. Se estiver desmarcada, será colocado à esquerda.   "},
    };
    for (const auto& [c, d] : dicas) c->setToolTip(QString::fromUtf8(d));
    // The left box takes the hint of the right one. This has to come after the loop above, or the
    // copied hints would still be empty.
    const std::pair<QCheckBox*, QCheckBox*> iguais[] = {
        {c_.CBIncluirCabecalhoFichasDados, c_.CBIncluirCabecalhoTabelaDados},
        {c_.CBIncluirNomeBDadosFichasDados, c_.CBIncluirNomeBDadosTabelaDados},
        {c_.CBIncluirNomeUsuarioFichasDados, c_.CBIncluirNomeUsuarioTabelaDados},
        {c_.CBIncluirNumeroDeFichasDados, c_.CBIncluirNumeroRegistrosTabelaDados},
        {c_.CBImprimirTextoFichasEmPreto, c_.CBImprimirTextoTabelaDadosEmPreto}};
    for (const auto& [fichas, tabela] : iguais) fichas->setToolTip(tabela->toolTip());
}

// Enter in the sample's zoom edit applies the typed zoom: no beep, and the dialog's default button stays untouched.
class tPaginaBD::FiltroDoZoom : public QObject {
public:
    explicit FiltroDoZoom(tPaginaBD& Pagina) : pagina_(Pagina) {}

protected:
    // Returning true ends the key press here: neither the line edit nor the window's filter sees
    // it. The edit therefore does not report Enter by itself, and the zoom has to be applied
    // directly. Key_Return is the main key and Key_Enter the one on the keypad; other keys pass
    // on.
    bool eventFilter(QObject*, QEvent* Evento) override {
        if (Evento->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(Evento)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        pagina_.AplicaZoomExemploBD();
        return true;
    }

private:
    tPaginaBD& pagina_;
};

// Connects each control to its handler with contexto_ as the receiver. The lambdas hold the page's
// this pointer, so the connections must end with the page even though the actions belong to the
// window.
void tPaginaBD::ligaPaginaBD() {
    for (const auto& l : caixasBD) {
        const auto parte = l.Parte;
        // The signal toggled also fires when the program changes a box, as MostraLayoutBD does, so
        // the three handlers depend on LendoOpcoesBD to tell loading from a change by the user.
        QObject::connect(c_.*l.Caixa, &QCheckBox::toggled, &contexto_, [this, parte] {
            if (parte == tParte::Tabela)
                EventoAlteraConfTabDados();
            else if (parte == tParte::Fichas)
                EventoAlteraConfFichas();
            else
                CBIncluirCabecalhoRodapeClick();
        });
    }
    // Unlike toggled, clicked is not sent by setChecked, so showing the stored alignment does not
    // write it back or mark a change.
    QObject::connect(c_.BtnTabelaAEsquerda, &QToolButton::clicked, &contexto_,
                     [this] { AlinhaNaVista(AlinhaEsquerda); });
    QObject::connect(c_.BtnTabelaCentro, &QToolButton::clicked, &contexto_, [this] { AlinhaNaVista(AlinhaCentro); });
    QObject::connect(c_.BtnTabelaADireita, &QToolButton::clicked, &contexto_, [this] { AlinhaNaVista(AlinhaDireita); });
    // A refused change puts the former tab back before anything else sees the new one.
    c_.TabSetTabelas->setProperty("anterior", 0);
    // The property "anterior" keeps the last accepted tab, because the signal gives only the new
    // one. Going from tab 1 to a refused tab 3 leaves it at 1, and 1 is the tab put back; an
    // accepted tab 2 is stored as the new former tab.
    QObject::connect(c_.TabSetTabelas, &QTabBar::currentChanged, &contexto_, [this](int aba) {
        const int anterior = c_.TabSetTabelas->property("anterior").toInt();
        if (aba == anterior) return;
        if (!TabSetTabelasChange(aba)) {
            // Keeps the return to the former tab from sending currentChanged a second time.
            const QSignalBlocker b(c_.TabSetTabelas);
            c_.TabSetTabelas->setCurrentIndex(anterior);
            return;
        }
        c_.TabSetTabelas->setProperty("anterior", aba);
    });
    QObject::connect(c_.PopupCorFonteBD, &QToolButton::clicked, &contexto_, [this] { PopupCorFonteBDPopup(); });
    QObject::connect(c_.PopupCorFundoBD, &QToolButton::clicked, &contexto_, [this] { PopupCorFundoBDPopup(); });
    QObject::connect(c_.PopupCorLinhasBD, &QToolButton::clicked, &contexto_, [this] { PopupCorLinhasBDPopup(); });
    // The number is the position of the style's bit in Estilo: 0 flips the value 1, and 3 flips
    // the value 8. It has to agree with the masks that MostraFonteBD tests.
    QObject::connect(c_.ActDBNegrito, &QAction::triggered, &contexto_, [this] { ActEstiloDBExecute(0); });
    QObject::connect(c_.ActDBItalico, &QAction::triggered, &contexto_, [this] { ActEstiloDBExecute(1); });
    QObject::connect(c_.ActDBSublinhado, &QAction::triggered, &contexto_, [this] { ActEstiloDBExecute(2); });
    QObject::connect(c_.ActDBRiscado, &QAction::triggered, &contexto_, [this] { ActEstiloDBExecute(3); });
    // textActivated is sent only for a choice by the user, so filling the box in MostraFonteBD
    // does not come back as a change of font.
    QObject::connect(c_.ComboFonteOpDB, &QComboBox::textActivated, &contexto_, [this] { ActMudaFonteDBExecute(); });
    QObject::connect(c_.ComboFontSizeDB, &QComboBox::textActivated, &contexto_, [this] { ActMudaSizeFontDBExecute(); });
    // Catches a size that was typed and not picked from the list. When both signals arrive for one
    // entry, the second finds the size already stored and does nothing.
    QObject::connect(c_.ComboFontSizeDB->lineEdit(), &QLineEdit::editingFinished, &contexto_,
                     [this] { ActMudaSizeFontDBExecute(); });
    QObject::connect(c_.ActCarregarCoresPadrao, &QAction::triggered, &contexto_,
                     [this] { ActCarregarCoresPadraoExecute(); });
    QObject::connect(c_.ActZoom100BD, &QAction::triggered, &contexto_, [this] {
        // The automatic mode goes off before the fixed value is set, the same order as in the
        // steps and in AplicaZoomExemploBD.
        c_.WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        c_.WPExemploBDados->defineZoom(100);
        c_.EditZoom->setText(QString::number(c_.WPExemploBDados->zoom()));
    });
    QObject::connect(c_.ActLarPagBD, &QAction::triggered, &contexto_, [this] {
        c_.WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::LarguraDaPagina);
        c_.EditZoom->setText(QString::number(c_.WPExemploBDados->zoom()));
    });
    QObject::connect(c_.ActPagInteiraBD, &QAction::triggered, &contexto_, [this] {
        c_.WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::PaginaInteira);
        c_.EditZoom->setText(QString::number(c_.WPExemploBDados->zoom()));
    });
    // Steps from the zoom the editor has now, also when an automatic mode chose it: from 100, one
    // step up gives 105. The lambdas below copy passo, since this local is gone when the actions
    // fire.
    const auto passo = [this](int Delta) {
        c_.WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        c_.WPExemploBDados->defineZoom(c_.WPExemploBDados->zoom() + Delta);
        c_.EditZoom->setText(QString::number(c_.WPExemploBDados->zoom()));
    };
    QObject::connect(c_.ActMaisZoomBD, &QAction::triggered, &contexto_, [passo] { passo(5); });
    QObject::connect(c_.ActMenosZoomBD, &QAction::triggered, &contexto_, [passo] { passo(-5); });
    QObject::connect(c_.EditZoom, &QLineEdit::editingFinished, &contexto_, [this] { AplicaZoomExemploBD(); });
    // The window filters this edit too, but gets only the events that FiltroDoZoom lets through.
    c_.EditZoom->installEventFilter(&janela_);
    // Installed last, so it sees Enter before the form does.
    filtroDoZoom_ = std::make_unique<FiltroDoZoom>(*this);
    c_.EditZoom->installEventFilter(filtroDoZoom_.get());
}

// Without a registered report service the page behaves as the table view. The service's own value
// is returned as it comes, so a caller that needs one of the two views maps anything other than
// VistaFichas to VistaTabela.
int tPaginaBD::VistaBD() {
    IRelatoriosDeRegistros* r = RelatoriosDeRegistros();
    return r ? r->VistaAtual() : VistaTabela;
}

// Reads the stored layout and shows it without marking a change or rebuilding the sample; the
// sample follows with the next AtualizaExemploBD, for instance from PreparaPaginaBD.
void tPaginaBD::LeOpcoesBD() {
    // Sets the flag for the rest of the method and clears it on every way out, an exception
    // included. A flag left set would silence all the box handlers and the sample.
    struct Leitura {
        bool& Flag;
        explicit Leitura(bool& f) : Flag(f) { Flag = true; }
        ~Leitura() { Flag = false; }
    } leitura(LendoOpcoesBD);
    // Without a settings file the layout keeps the values it has, and those are shown.
    if (TCustomIniFile* ini = arquivoDoLayout()) layoutBD_.Le(*ini);
    MostraLayoutBD();
}

// Fills the controls from layoutBD_, the reverse of what the handlers do. It has to run after any
// change made to the layout behind the controls' back, since the next click reads a whole group of
// boxes, not just the one clicked.
void tPaginaBD::MostraLayoutBD() {
    // The boxes' handlers read every control back into the layout: they must not run while the controls are
    // being set from it.
    const bool lendo = LendoOpcoesBD;
    LendoOpcoesBD = true;
    for (const auto& l : caixasBD) (c_.*l.Caixa)->setChecked(l.Campo(layoutBD_));
    const tLayoutTabelaBD& t = layoutBD_.Tabela;
    const tLayoutFichasBD& f = layoutBD_.Fichas;
    // The boxes that depend on others start as their handlers would leave them.
    for (QCheckBox* c : {c_.CBIncluirNomeBDadosTabelaDados, c_.CBIncluirNomeUsuarioTabelaDados,
                         c_.CBIncluirNumeroRegistrosTabelaDados})
        c->setEnabled(t.IncluirCabecalho);
    for (QCheckBox* c :
         {c_.CBIncluirNomeBDadosFichasDados, c_.CBIncluirNomeUsuarioFichasDados, c_.CBIncluirNumeroDeFichasDados})
        c->setEnabled(f.IncluirCabecalho);
    // The date-only box needs both the report header and the date: with IncluirCabecalho on and
    // DataHora off it stays disabled. EventoAlteraConfFichas repeats the rule, and the two must be
    // changed together.
    c_.CBApenasDataFichas->setEnabled(f.IncluirCabecalho && f.DataHora);
    c_.CBNumerarFichas_a_Direita->setEnabled(f.NumerarFichas);
    // The alignment buttons, the line colour and the font tool bar of the view shown.
    const int vista = VistaBD() == VistaFichas ? VistaFichas : VistaTabela;
    // A stored value that is neither left nor right is shown as centred, the same fallback
    // alinhamentoDosBotoes uses when reading.
    const int alinhamento = layoutBD_.AlinhamentoDaVista(vista);
    (alinhamento == AlinhaEsquerda  ? c_.BtnTabelaAEsquerda
     : alinhamento == AlinhaDireita ? c_.BtnTabelaADireita
                                    : c_.BtnTabelaCentro)
        ->setChecked(true);
    TFormConfiguraRelatorio::PintaAmostraDeCor(c_.ImageCoLinhaDB, layoutBD_.CorLinhasDaVista(vista));
    // Does nothing while no tab has chosen a font yet.
    MostraFonteBD(FonteBDAtual);
    // Puts back the former value instead of false: called from LeOpcoesBD, the flag must stay set
    // until that method ends.
    LendoOpcoesBD = lendo;
}

// Writes the layout as it stands, since the handlers have already stored each change. Without a
// file nothing is saved, and the change mark in dados_ is left alone.
void tPaginaBD::GravaOpcoesBD() {
    if (TCustomIniFile* ini = arquivoDoLayout()) layoutBD_.Grava(*ini);
}

// Refills the document the editor already shows, then moves the cursor to the start so that the
// sample is seen from its beginning.
void tPaginaBD::MontaExemploTabela() {
    MontaExemploBD(layoutBD_, VistaTabela, ExemploBD);
    c_.WPExemploBDados->moveCursor(QTextCursor::Start);
}

void tPaginaBD::MontaExemploFichas() {
    MontaExemploBD(layoutBD_, VistaFichas, ExemploBD);
    c_.WPExemploBDados->moveCursor(QTextCursor::Start);
}

// Rebuilds the sample for the current view. It does nothing while the controls are being filled,
// when each box would cause a rebuild, nor for a view that is neither table nor records.
void tPaginaBD::AtualizaExemploBD() {
    if (LendoOpcoesBD) return;
    const int vista = VistaBD();
    if (vista == VistaTabela)
        MontaExemploTabela();
    else if (vista == VistaFichas)
        MontaExemploFichas();
}

// The common end of the font and colour commands, called once the new value is in the layout. The
// sample is built from the layout, so calling it earlier would draw the old value.
void tPaginaBD::MarcaAlteracaoBD() {
    dados_.Alteracoes = AlteracaoConfiguracao;
    AtualizaExemploBD();
}

// Fits the shared controls to the current view: the page of boxes, the captions, the alignment and
// the line colour. It must run when the view changes, because none of these controls follows the
// view by itself. The layout is only read.
void tPaginaBD::PreparaPaginaBD() {
    const bool fichas = VistaBD() == VistaFichas;
    c_.NotebookBD->setCurrentIndex(fichas ? 1 : 0);
    c_.GBCabecalhoERodape->setTitle(fichas ? QStringLiteral("Configurar FICHAS de dados:")
                                           : QStringLiteral("Configurar TABELA de dados:"));
    c_.BtnTabelaAEsquerda->setText(fichas ? QStringLiteral("Fichas à esquerda") : QStringLiteral("Tabela à esquerda"));
    c_.BtnTabelaCentro->setText(fichas ? QStringLiteral("Fichas no centro") : QStringLiteral("Tabela no centro"));
    c_.BtnTabelaADireita->setText(fichas ? QStringLiteral("Fichas à direita") : QStringLiteral("Tabela à direita"));
    // Only tabs 2 and 3 differ between the views; the two header tabs keep their captions.
    c_.TabSetTabelas->setTabText(2, fichas ? QStringLiteral("  Numeração das fichas ")
                                           : QStringLiteral("  Numeração das linhas da tabela "));
    c_.TabSetTabelas->setTabText(3, fichas ? QStringLiteral("  Nomes dos campos  ")
                                           : QStringLiteral("  Títulos da tabela  "));
    const int alinhamento = layoutBD_.AlinhamentoDaVista(fichas ? VistaFichas : VistaTabela);
    TFormConfiguraRelatorio::PintaAmostraDeCor(c_.ImageCoLinhaDB,
                                               layoutBD_.CorLinhasDaVista(fichas ? VistaFichas : VistaTabela));
    (alinhamento == AlinhaEsquerda  ? c_.BtnTabelaAEsquerda
     : alinhamento == AlinhaDireita ? c_.BtnTabelaADireita
                                    : c_.BtnTabelaCentro)
        ->setChecked(true);
    AtualizaExemploBD();
}

// AlinhamentoDaVista returns a reference, so the assignment lands in the layout of the current
// view and the other view keeps its own alignment.
void tPaginaBD::AlinhaNaVista(int Alinhamento) {
    layoutBD_.AlinhamentoDaVista(VistaBD()) = Alinhamento;
    dados_.Alteracoes = AlteracaoConfiguracao;
    AtualizaExemploBD();
}

namespace {
// Needs only two of the three buttons: when neither left nor right is checked, the answer is
// centre.
int alinhamentoDosBotoes(const QToolButton* Esquerda, const QToolButton* Direita) {
    return Esquerda->isChecked() ? AlinhaEsquerda : Direita->isChecked() ? AlinhaDireita : AlinhaCentro;
}
} // namespace

// Copies the boxes of one part into the layout. Restricting it to the part means that a click
// among the table's boxes leaves the fields of the records and of the page as they are.
void tPaginaBD::leCaixas(tParte Parte) {
    for (const auto& l : caixasBD)
        if (l.Parte == Parte) l.Campo(layoutBD_) = (c_.*l.Caixa)->isChecked();
}

// Runs for any of the table's boxes and reads the whole group again, so it need not know which one
// changed. That is correct only while the controls agree with the layout, hence the return during
// loading.
void tPaginaBD::EventoAlteraConfTabDados() {
    if (LendoOpcoesBD) return;
    tLayoutTabelaBD& t = layoutBD_.Tabela;
    t.Alinhamento = alinhamentoDosBotoes(c_.BtnTabelaAEsquerda, c_.BtnTabelaADireita);
    leCaixas(tParte::Tabela);
    // The name, user and count lines belong to the report header, so their boxes are disabled
    // without it. They keep their check marks and values, which count again when the header is
    // switched back on.
    for (QCheckBox* c : {c_.CBIncluirNomeBDadosTabelaDados, c_.CBIncluirNomeUsuarioTabelaDados,
                         c_.CBIncluirNumeroRegistrosTabelaDados})
        c->setEnabled(t.IncluirCabecalho);
    AtualizaExemploBD();
    dados_.Alteracoes = AlteracaoConfiguracao;
}

void tPaginaBD::EventoAlteraConfFichas() {
    // A record box that changes while tab 3 is current moves to tab 2, so the field-name font is
    // not left open after the box for the sheet's colours is checked. It comes before the loading
    // test and therefore also happens while the controls are filled.
    if (c_.TabSetTabelas->currentIndex() == 3) c_.TabSetTabelas->setCurrentIndex(2);
    if (LendoOpcoesBD) return;
    tLayoutFichasBD& f = layoutBD_.Fichas;
    f.Alinhamento = alinhamentoDosBotoes(c_.BtnTabelaAEsquerda, c_.BtnTabelaADireita);
    leCaixas(tParte::Fichas);
    for (QCheckBox* c :
         {c_.CBIncluirNomeBDadosFichasDados, c_.CBIncluirNomeUsuarioFichasDados, c_.CBIncluirNumeroDeFichasDados})
        c->setEnabled(f.IncluirCabecalho);
    c_.CBApenasDataFichas->setEnabled(f.IncluirCabecalho && f.DataHora);
    c_.CBNumerarFichas_a_Direita->setEnabled(f.NumerarFichas);
    AtualizaExemploBD();
    dados_.Alteracoes = AlteracaoConfiguracao;
}

// The page's header and footer belong to neither view, so no alignment is read and no box depends
// on them.
void tPaginaBD::CBIncluirCabecalhoRodapeClick() {
    if (LendoOpcoesBD) return;
    leCaixas(tParte::Pagina);
    AtualizaExemploBD();
    dados_.Alteracoes = AlteracaoConfiguracao;
}

// Passing through tab 1 makes sure that the move to tab 0 is a real change. With tab 0 already
// current, setting it alone would send no signal, and FonteBDAtual would not be taken from the
// layout again.
void tPaginaBD::MostraATabelaDeDados() {
    c_.TabSetTabelas->setCurrentIndex(1);
    c_.TabSetTabelas->setCurrentIndex(0);
}

// Decides whether the tab may be entered and, if so, makes its font the current one. False tells
// the caller to put the former tab back; FonteBDAtual then still belongs to that tab.
bool tPaginaBD::TabSetTabelasChange(int NovaAba) {
    const int vista = VistaBD();
    if (NovaAba == 3) {
        // Tab 3 is closed while the current view takes its colours from the sheet. The box is also
        // the source of the option's name in the message, so the text follows the caption.
        QCheckBox* cores =
            vista == VistaFichas ? c_.CBUsarCoresPlanilhaNasFichas : c_.CBImprimirTabelaDadosComCoresFundoPlanilha;
        if (cores->isChecked()) {
            const QString oQue =
                vista == VistaFichas ? QStringLiteral("dos nomes dos campos") : QStringLiteral("dos títulos da tabela");
            Servicos().MostraInformacao(QStringLiteral("Para poder selecionar as características ") + oQue +
                                        QStringLiteral(", \r\ndesmarque a opção [x] ") + cores->text().trimmed());
            return false;
        }
    }
    // The font commands write through this pointer. A change of view alone does not move it; a tab
    // change does, which is what MostraATabelaDeDados forces.
    FonteBDAtual = layoutBD_.FonteDaAba(vista == VistaFichas ? VistaFichas : VistaTabela, NovaAba);
    MostraFonteBD(FonteBDAtual);
    return true;
}

// Opens the picker under its button with a copy of the current font, so nothing in the layout
// changes unless a colour is chosen.
void tPaginaBD::PopupCorFonteBDPopup() {
    if (!FonteBDAtual) return;
    TFonte f;
    f.Nome = FonteBDAtual->Nome;
    f.Tamanho = FonteBDAtual->Tamanho;
    f.Cor = FonteBDAtual->Cor;
    f.Estilo = FonteBDAtual->Estilo;
    // The button's lower left corner in screen coordinates, where the picker opens.
    const QPoint p = c_.PopupCorFonteBD->mapToGlobal(QPoint(0, c_.PopupCorFonteBD->height()));
    // A background of 0 is handed over as 16777215, because 0 stands for no colour in the samples.
    // A false result leaves the font and the sample as they were.
    if (!SelecionaCorFonte(p.x(), p.y(), f, FonteBDAtual->CorDeFundo ? FonteBDAtual->CorDeFundo : 16777215)) return;
    FonteBDAtual->Cor = FSelecionaCor()->CorEscolhida();
    TFormConfiguraRelatorio::PintaAmostraDeCor(c_.ImageCorFonteDB, FonteBDAtual->Cor);
    MarcaAlteracaoBD();
}

void tPaginaBD::PopupCorFundoBDPopup() {
    if (!FonteBDAtual) return;
    const QPoint p = c_.PopupCorFundoBD->mapToGlobal(QPoint(0, c_.PopupCorFundoBD->height()));
    if (!SelecionaCor(p.x(), p.y(), FonteBDAtual->CorDeFundo ? FonteBDAtual->CorDeFundo : 16777215)) return;
    TCor cor = FSelecionaCor()->CorEscolhida();
    // A choice of 0 is stored as 16777215, so this command never leaves the record with the value
    // that PintaAmostraDeCor paints as no colour.
    if (cor == 0) cor = 16777215;
    FonteBDAtual->CorDeFundo = cor;
    TFormConfiguraRelatorio::PintaAmostraDeCor(c_.ImageCorFundoDB, cor);
    MarcaAlteracaoBD();
}

void tPaginaBD::PopupCorLinhasBDPopup() {
    // A reference into the layout of the current view: the assignment after the picker returns is
    // what stores the colour. The line colour belongs to the view and not to a tab, so
    // FonteBDAtual is not needed.
    TCor& linhas = layoutBD_.CorLinhasDaVista(VistaBD() == VistaFichas ? VistaFichas : VistaTabela);
    const QPoint p = c_.PopupCorLinhasBD->mapToGlobal(QPoint(0, c_.PopupCorLinhasBD->height()));
    if (!SelecionaCorLinhaSimples(p.x(), p.y(), linhas)) return;
    linhas = FSelecionaCor()->CorEscolhida();
    TFormConfiguraRelatorio::PintaAmostraDeCor(c_.ImageCoLinhaDB, linhas);
    MarcaAlteracaoBD();
}

// Shows a font record on the toolbar without changing it. With no record it returns false and the
// controls keep what they showed.
bool tPaginaBD::MostraFonteBD(const tFonteComFundo* Fonte) {
    if (!Fonte) return false;
    const QSignalBlocker b1(c_.ComboFonteOpDB), b2(c_.ComboFontSizeDB);
    // setChecked does not send triggered, so showing a style does not run ActEstiloDBExecute and
    // flip it back.
    c_.ActDBNegrito->setChecked(Fonte->Estilo & fsBold);
    c_.ActDBItalico->setChecked(Fonte->Estilo & fsItalic);
    c_.ActDBSublinhado->setChecked(Fonte->Estilo & fsUnderline);
    c_.ActDBRiscado->setChecked(Fonte->Estilo & fsStrikeOut);
    // MatchFixedString compares the whole name without regard to case and gives -1 when the font
    // is not in the list.
    int fonte = c_.ComboFonteOpDB->findText(Fonte->Nome, Qt::MatchFixedString);
    // A font this machine lacks is drawn in the one the system puts in its place: the box names that one.
    if (fonte < 0) fonte = c_.ComboFonteOpDB->findText(QFontInfo(QFont(Fonte->Nome)).family(), Qt::MatchFixedString);
    // If the substitute is missing too, the index is -1 and no font is selected. The stored name
    // stays as it was in either case.
    c_.ComboFonteOpDB->setCurrentIndex(fonte);
    // As the box is editable, a size outside the list is shown as well.
    c_.ComboFontSizeDB->setCurrentText(QString::number(Fonte->Tamanho));
    TFormConfiguraRelatorio::PintaAmostraDeCor(c_.ImageCorFonteDB, Fonte->Cor);
    TFormConfiguraRelatorio::PintaAmostraDeCor(c_.ImageCorFundoDB, Fonte->CorDeFundo);
    return true;
}

// Flips one style bit and leaves the others: with Estilo at 1, Bit 1 gives 1 ^ 2 = 3, and a second
// call gives 1 again. False means there was no font to change.
bool tPaginaBD::AlternaEstiloFonteBD(tFonteComFundo* Fonte, int Bit) {
    if (!Fonte) return false;
    Fonte->Estilo ^= uint8_t(1u << Bit);
    MarcaAlteracaoBD();
    return true;
}

// Clicking has already switched the action's own check mark, so the mark is set again from the
// record, which decides what is shown.
void tPaginaBD::ActEstiloDBExecute(int Bit) {
    if (!AlternaEstiloFonteBD(FonteBDAtual, Bit)) {
        // Nothing to change: the button shows the record (none) again instead of staying pressed.
        MostraFonteBD(FonteBDAtual);
        return;
    }
    MostraFonteBD(FonteBDAtual);
    MarcaAlteracaoBD();
}

void tPaginaBD::ActMudaFonteDBExecute() {
    if (!FonteBDAtual) return;
    // Takes the name shown in the box, which may be a substitute for a font this machine lacks;
    // the stored name is replaced only by such a choice.
    FonteBDAtual->Nome = c_.ComboFonteOpDB->currentText();
    MarcaAlteracaoBD();
}

void tPaginaBD::ActMudaSizeFontDBExecute() {
    if (!FonteBDAtual) return;
    bool ok = false;
    // Spaces around the number are accepted, so " 13 " gives 13, while "12pt" fails and changes
    // nothing. An unchanged size is dropped as well, so merely leaving the box does not mark the
    // report as changed.
    const int tamanho = c_.ComboFontSizeDB->currentText().trimmed().toInt(&ok);
    // A size below 1 is no font the report can draw (a stored one reads back as 10): it is ignored like letters.
    if (!ok || tamanho < 1 || tamanho == FonteBDAtual->Tamanho) return;
    FonteBDAtual->Tamanho = tamanho;
    MarcaAlteracaoBD();
}

// Restores the defaults of the current view only; the other view keeps its fonts, colours and
// boxes.
void tPaginaBD::ActCarregarCoresPadraoExecute() {
    const int vista = VistaBD();
    if (vista == VistaTabela)
        layoutBD_.TabelaPadrao();
    else if (vista == VistaFichas)
        layoutBD_.FichasPadrao();
    // The controls show the defaults: the next click on any of them reads them all back into the layout.
    MostraLayoutBD();
    MarcaAlteracaoBD();
    AtualizaExemploBD();
}

// Applies the typed zoom, on Enter through the filter or when the edit reports that editing has
// finished.
void tPaginaBD::AplicaZoomExemploBD() {
    bool ok = false;
    // The sign is dropped, so "-80" means 80. Text that is no number gives 0 with ok false and
    // leaves the zoom alone.
    const int valor = std::abs(c_.EditZoom->text().trimmed().toInt(&ok));
    if (ok && valor != c_.WPExemploBDados->zoom()) {
        c_.WPExemploBDados->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        c_.WPExemploBDados->defineZoom(valor);
    }
    // Runs in every case: refused text is replaced by the zoom in force, and an accepted value is
    // shown as the editor holds it.
    c_.EditZoom->setText(QString::number(c_.WPExemploBDados->zoom()));
}

// Paints a colour sample into a label and is used for the font, background and line colours alike.
// A null label is ignored.
void TFormConfiguraRelatorio::PintaAmostraDeCor(QLabel* Imagem, TCor Cor) {
    if (!Imagem) return;
    // A label with an empty size would give a pixmap nothing can be painted on, so 16 by 6 is used
    // instead.
    QPixmap px(Imagem->size().isValid() && !Imagem->size().isEmpty() ? Imagem->size() : QSize(16, 6));
    QPainter p(&px);
    if (Cor != 0) {
        p.fillRect(px.rect(), CorParaQColor(Cor));
    } else {
        // The colour 0 is shown as no colour: the transparency picture over a white ground, which
        // covers what the picture leaves open.
        p.fillRect(px.rect(), Qt::white);
        p.drawPixmap(0, 0, FImagens()->ImageTransparente());
    }
    p.setPen(Qt::black);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height. For 16 by 6
    // the rectangle becomes 15 by 5, which keeps the right and bottom edges inside the pixmap.
    p.drawRect(px.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    Imagem->setPixmap(px);
    // Keeps the exact value with the label, since the picture alone cannot be turned back into it
    // reliably: 0 is painted as a pattern.
    Imagem->setProperty("cor", qulonglong(Cor));
}
