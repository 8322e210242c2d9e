/*
 * Lets the user set up a search for regression models: its kind, the transformations to try on the
 * variables, the criterion and the filters. ConfiguraPesquisa, at the end, fills the dialog from a
 * TPesquisa, runs it modally and applies the choices when the result is a confirming one. Bit c of
 * a mask stands for transformation code c, and one set of fifteen check boxes serves whichever
 * variable tab is current. Ticks therefore stay in the boxes until the tab is left or the dialog
 * confirmed, and then go to that tab's entry in Abas. Code that loads a mask into the boxes raises
 * ajustando_, so the toggled handler can tell it from a user's click. Tabs have to be filled
 * before a kind is applied, since that step may rewrite their masks.
 */
#include "regression/ui/QVConfiguraPesquisa.h"

#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Edits.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// The two edits take no sign: a negative limit means nothing here.
class EditRealSemSinal : public tEdit_Real {
public:
    using tEdit_Real::tEdit_Real;

protected:
    // The short circuit returns false for a minus sign before the base class sees it; any other
    // character gets the base class's own verdict.
    bool KeyPress(QChar& c) override { return c != u'-' && tEdit_Real::KeyPress(c); }
};

class EditInteiroSemSinal : public TEditInteiro {
public:
    using TEditInteiro::TEditInteiro;

protected:
    bool KeyPress(QChar& c) override { return c != u'-' && TEditInteiro::KeyPress(c); }
};

// The drawing of each code's function, beside its box.
const char* const funcoes[15] = {"",
                                 "X",
                                 "Ln(X)",
                                 "e<sup>X</sup>",
                                 "X<sup>2</sup>",
                                 "X<sup>1/2</sup>",
                                 "X<sup>3</sup>",
                                 "X<sup>1/3</sup>",
                                 "1/X",
                                 "1/Ln(X)",
                                 "e<sup>-X</sup>",
                                 "1/X<sup>2</sup>",
                                 "1/X<sup>1/2</sup>",
                                 "1/X<sup>3</sup>",
                                 "1/X<sup>1/3</sup>"};

// Indexed by code, in step with funcoes and CBFuncoes: entry 9 names the box whose label reads
// 1/Ln(X), and its mask bit is 1 << 9. Reordering one table alone would put a label beside the
// wrong box.
const char* const nomesDasCaixas[15] = {"CBNaoUsada",        "CBProporcional",   "CBLogaritmica",    "CBExponencial",
                                        "CBQuadratica",      "CBRaizQuadrada",   "CBCubica",         "CBRaizCubica",
                                        "CBInversa",         "CBInvLogaritmica", "CBInvExponencial", "CBInvQuadratica",
                                        "CBInvRaizQuadrada", "CBInvCubica",      "CBInvRaizCubica"};

const QString TextoMinimoRInvalido =
    QStringLiteral("       O valor limite para o máximo coeficiente de correlação não pode ser usado.        \r\n"
                   "      Por favor, coloque um valor entre 0 e 100");

const QString TextoSemNorma = QStringLiteral("   ( Nenhuma norma ou critério de significâncias foi selecionada )");

const QString DicaDicotomicas =
    QStringLiteral(" \r\n As variáveis dicotômicas são testadas apenas como proporcionais ou não usadas. ");

} // namespace

TFSelecionaPesquisa::TFSelecionaPesquisa(tEstadoDaRegressao& Estado, tModalidadeDoOrvan* Modalidade,
                                         const tEstadoDaJanelaDoOrvan* Janela, QWidget* pai)
    : QDialog(pai), estado_(Estado), modalidade_(Modalidade), janela_(Janela) {
    setObjectName(QStringLiteral("FSelecionaPesquisa"));
    setWindowTitle(QStringLiteral("Configurar Pesquisa de Modelos") + QStringLiteral("      [") +
                   DecodificaTexto(VersaoOrvan) + QStringLiteral("]"));
    auto* raiz = new QVBoxLayout(this);

    // The parts from top to bottom, in the order of the tab chain.
    criaTipos(raiz);
    criaFuncoes(raiz);
    criaPesquisaRapida(raiz);
    criaCriterioEFiltros(raiz);
    criaNorma(raiz);
    criaBotoes(raiz);
    // The connections come after the widgets because connect needs the button, tab bar and help
    // button pointers already set. The saved options follow last for the same reason: DefineOpcoes
    // writes to widgets made by several of the steps above.
    criaAcoes();

    // The options kept from the last confirmation.
    DefineOpcoes(IniPrincipal ? LeOpcoesDaPesquisa(*IniPrincipal) : tOpcoesDaPesquisa{});
    FixaTamanhoCliente(this, 645, 610);
}

void TFSelecionaPesquisa::criaTipos(QVBoxLayout* raiz) {
    // Kinds.
    auto* linhaTipos = new QHBoxLayout;
    // The buttons share the dialog as parent, and auto-exclusive buttons with one parent behave as
    // a group, so checking one releases the other kinds. PressionaTipo relies on this and has no
    // code to uncheck anything.
    auto criaTipo = [&](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(110);
        b->setToolTip(dica);
        linhaTipos->addWidget(b);
        // The signal is clicked, not toggled, so a kind is applied on a user's press and not when
        // code calls setChecked. Code that wants the masks rewritten has to call SBPesquisaClick
        // itself.
        connect(b, &QToolButton::clicked, this, [this] { SBPesquisaClick(); });
        return b;
    };
    SBManual = criaTipo("SBManual", QStringLiteral("&Manual"),
                        QStringLiteral(" Pesquisa manual: \r\n uma única transformação escolhida para cada variável "));
    SBPadrao = criaTipo("SBPadrao", QStringLiteral("&Padrão"),
                        QStringLiteral(" Pesquisa padrão: \r\n testa cada variável como proporcional, não usada, "
                                       "inversa e logaritmo natural ") +
                            DicaDicotomicas);
    SBCompleta = criaTipo("SBCompleta", QStringLiteral("&Completa"),
                          QStringLiteral(" Pesquisa completa: \r\n testa cada variável com todas as transformações, "
                                         "exceto a exponencial e a sua inversa ") +
                              DicaDicotomicas);
    SBUsuario = criaTipo("SBUsuario", QStringLiteral("&Usuário"),
                         QStringLiteral(" Pesquisa definida pelo usuário: \r\n as transformações marcadas são "
                                        "aplicadas a todas as variáveis "));
    SBDirigida = criaTipo("SBDirigida", QStringLiteral("&Dirigida"),
                          QStringLiteral(" Pesquisa dirigida: \r\n as transformações marcadas para cada variável "
                                         "são testadas nesta variável "));
    // One kind must be checked from the start, because Tipo falls through to PesquisaDirigida when
    // it finds none. No clicked signal goes out here, which matters: SBPesquisaClick uses the tab
    // bar and boxes, and these do not exist yet.
    SBPadrao->setChecked(true);
    raiz->addLayout(linhaTipos);
}

void TFSelecionaPesquisa::criaFuncoes(QVBoxLayout* raiz) {
    // Variable tabs and transformations.
    TSVariaveis = new QTabBar(this);
    TSVariaveis->setObjectName(QStringLiteral("TSVariaveis"));
    TSVariaveis->setUsesScrollButtons(true);
    TSVariaveis->setExpanding(false);
    raiz->addWidget(TSVariaveis);
    LMensagemVariaveis =
        new QLabel(QStringLiteral("As funções selecionadas serão aplicadas a todas as variáveis."), this);
    LMensagemVariaveis->setObjectName(QStringLiteral("LMensagemVariaveis"));
    raiz->addWidget(LMensagemVariaveis);
    auto* linhaAviso = new QHBoxLayout;
    PanelE_varDep = new QLabel(QStringLiteral("( Variável dependente tem que ser usada )"), this);
    PanelE_varDep->setObjectName(QStringLiteral("PanelE_varDep"));
    ImageOQueENaUsada = new QToolButton(this);
    ImageOQueENaUsada->setObjectName(QStringLiteral("ImageOQueENaUsada"));
    ImageOQueENaUsada->setText(QStringLiteral("?"));
    ImageOQueENaUsada->setAutoRaise(true);
    linhaAviso->addWidget(PanelE_varDep);
    linhaAviso->addStretch(1);
    linhaAviso->addWidget(ImageOQueENaUsada);
    auto* grade = new QGridLayout;
    // The loop index is the transformation code. It is the position in CBFuncoes, the bit in a
    // mask and the argument given to CBFuncaoClick, so the three cannot drift apart.
    for (int c = 0; c < 15; ++c) {
        auto* cb = new QCheckBox(this);
        cb->setObjectName(QString::fromLatin1(nomesDasCaixas[c]));
        // The filter gives the boxes their PageUp and PageDown handling, which moves between
        // variable tabs while the focus stays on a box.
        cb->installEventFilter(this);
        CBFuncoes[size_t(c)] = cb;
        // toggled also fires when code ticks a box, hence the ajustando_ test at the top of
        // CBFuncaoClick.
        connect(cb, &QCheckBox::toggled, this, [this, c] { CBFuncaoClick(c); });
        // Code 0 carries its text in the box itself and spans the first row, so it gets no
        // separate label; this is why funcoes[0] is empty.
        if (c == 0) {
            cb->setText(QStringLiteral("Não usada  (testar modelos que não incluam esta variável)"));
            grade->addWidget(cb, 0, 0, 1, 4);
            continue;
        }
        // Codes 1..7 in the first pair of columns, their inverses 8..14 in the second.
        const int linha = 1 + (c - 1) % 7;
        // Code 2 lands on row 1 + 1 % 7 = 2 in column 0, and code 9 on row 1 + 8 % 7 = 2 in column
        // 2, so Ln(X) and 1/Ln(X) sit side by side. Each label takes the column after its box.
        const int coluna = c <= 7 ? 0 : 2;
        auto* rotulo = new QLabel(QString::fromLatin1(funcoes[c]), this);
        rotulo->setTextFormat(Qt::RichText);
        // A check box cannot draw rich text, so the formula is a separate label. The code stored
        // as a property lets eventFilter find the box to toggle when the label is clicked.
        rotulo->setProperty("codigo", c);
        rotulo->installEventFilter(this);
        grade->addWidget(cb, linha, coluna);
        grade->addWidget(rotulo, linha, coluna + 1);
    }
    LMarcarTodas = new QLabel(QStringLiteral("Marcar todas"), this);
    LMarcarTodas->setObjectName(QStringLiteral("LMarcarTodas"));
    LDesmarcarTodas = new QLabel(QStringLiteral("Desmarcar todas"), this);
    LDesmarcarTodas->setObjectName(QStringLiteral("LDesmarcarTodas"));
    // QLabel has no clicked signal; eventFilter supplies both the click and the hover effect for
    // these two.
    for (QLabel* l : {LMarcarTodas, LDesmarcarTodas}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    // Row 8 is the first free one, as the functions fill rows 1 to 7.
    grade->addWidget(LMarcarTodas, 8, 0, 1, 2);
    grade->addWidget(LDesmarcarTodas, 8, 2, 1, 2);
    auto* caixaFuncoes = new QGroupBox(this);
    auto* vf = new QVBoxLayout(caixaFuncoes);
    vf->addLayout(linhaAviso);
    vf->addLayout(grade);
    raiz->addWidget(caixaFuncoes);
}

void TFSelecionaPesquisa::criaPesquisaRapida(QVBoxLayout* raiz) {
    // Quick search.
    auto* linhaRapida = new QHBoxLayout;
    CBPesquisaRapida = new QCheckBox(QStringLiteral("Pesquisa &Rápida"), this);
    CBPesquisaRapida->setObjectName(QStringLiteral("CBPesquisaRapida"));
    CBPesquisaRapida->setToolTip(
        QStringLiteral(" Quando esta opção estiver selecionada, o Orvan Vivo fará a pesquisa selecionando os modelos "
                       "que pareçam \r\n mais promissores para obter regressões de melhor aderência, evitando testar "
                       "outros modelos, de forma \r\n que a pesquisa seja feita mais rapidamente, mas sem testar todas "
                       "as possibilidades. \r\n É possível que alguns modelos de boa qualidade sejam desconsiderados "
                       "neste processo "));
    connect(CBPesquisaRapida, &QCheckBox::toggled, this, [this] { VisibilidadePesquisaRapida(); });
    GraduadorPesquisaRapida = new TGraduador(this);
    GraduadorPesquisaRapida->setObjectName(QStringLiteral("GraduadorPesquisaRapida"));
    GraduadorPesquisaRapida->setMinimumWidth(220);
    const QString dicaGraduador =
        QStringLiteral(" Permite selecionar qual o percentual de modelos possíveis serão processados na pesquisa. \r\n "
                       "Quanto maior for o percentual, mais combinações serão testadas e mais tempo será necessário "
                       "para processar");
    GraduadorPesquisaRapida->setToolTip(dicaGraduador);
    auto rotuloDuplo = [&](const QString& a, const QString& b) {
        auto* l = new QLabel(a + QStringLiteral("<br>") + b, this);
        l->setAlignment(Qt::AlignCenter);
        l->setToolTip(dicaGraduador);
        return l;
    };
    QLabel* maisRapida = rotuloDuplo(QStringLiteral("mais"), QStringLiteral("rápida"));
    QLabel* maisCompleta = rotuloDuplo(QStringLiteral("mais"), QStringLiteral("completa"));
    // The slider is kept in the same list as its two captions, so VisibilidadePesquisaRapida shows
    // or hides the three together.
    rotulosDoGraduador_ = {GraduadorPesquisaRapida, maisRapida, maisCompleta};
    linhaRapida->addWidget(CBPesquisaRapida);
    linhaRapida->addStretch(1);
    linhaRapida->addWidget(maisRapida);
    linhaRapida->addWidget(GraduadorPesquisaRapida);
    linhaRapida->addWidget(maisCompleta);
    raiz->addLayout(linhaRapida);
}

void TFSelecionaPesquisa::criaCriterioEFiltros(QVBoxLayout* raiz) {
    // Criterion and filters.
    auto* linhaMeio = new QHBoxLayout;
    auto* caixaCriterio = new QGroupBox(this);
    auto* vc = new QVBoxLayout(caixaCriterio);
    // The radio buttons are exclusive among themselves through their common parent, the group box.
    // None is checked here; the choice comes later from DefineCriterio.
    auto criaRadio = [&](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, caixaCriterio);
        r->setObjectName(QString::fromLatin1(nome));
        vc->addWidget(r);
        return r;
    };
    RBCorrelacao = criaRadio("RBCorrelacao", QStringLiteral("Coeficiente de Correlação"));
    RBSigModelo = criaRadio("RBSigModelo", QStringLiteral("Significância do Modelo"));
    RBSigRegressores = criaRadio("RBSigRegressores", QStringLiteral("Significância dos Regressores"));
    RBR2Ajustado = criaRadio("RBR2Ajustado", QStringLiteral("r² Ajustado"));
    RBPrecisao = criaRadio("RBPrecisao", QStringLiteral("Precisão"));
    linhaMeio->addWidget(caixaCriterio);

    auto* caixaFiltros = new QGroupBox(QStringLiteral(" Aceitar apenas modelos que : "), this);
    auto* gf = new QGridLayout(caixaFiltros);
    auto criaCaixa = [&](const char* nome, const QString& texto) {
        auto* cb = new QCheckBox(texto, caixaFiltros);
        cb->setObjectName(QString::fromLatin1(nome));
        // One handler serves the six boxes, as it works out the whole state of the group again
        // instead of reacting to the box that changed.
        connect(cb, &QCheckBox::toggled, this, [this] { AtualizaFiltros(); });
        return cb;
    };
    CBRmaiorque =
        criaCaixa("CBRmaiorque", QStringLiteral("Coeficiente de correlação maior ou igual a                 %"));
    EdiMinCoefCorrelacao = new EditRealSemSinal(caixaFiltros);
    EdiMinCoefCorrelacao->setObjectName(QStringLiteral("EdiMinCoefCorrelacao"));
    EdiMinCoefCorrelacao->setFrame(false);
    EdiMinCoefCorrelacao->setMaximumWidth(60);
    // The limit is checked as soon as the field is left. The answer is dropped here because the
    // member itself shows the message and puts the focus back.
    EdiMinCoefCorrelacao->OnExit() = [this](QWidget*) { MinimoDeRValido(); };
    CBNumMaxOutliers = criaCaixa("CBNumMaxOutliers", QStringLiteral("Nº máx. de \"outliers\" :"));
    EditMaxOutliers = new EditInteiroSemSinal(caixaFiltros);
    EditMaxOutliers->setObjectName(QStringLiteral("EditMaxOutliers"));
    EditMaxOutliers->setFrame(false);
    EditMaxOutliers->setMaximumWidth(60);
    CBNormalidadeOK =
        criaCaixa("CBNormalidadeOK", QStringLiteral("Hipótese de normalidade aceita (Kolmogorov-Smirnov)"));
    CBSigMaiorQue =
        criaCaixa("CBSigMaiorQue", QStringLiteral("Hipótese de regressão aceita ao nível de significância em uso"));
    CBSigRegressMelhorQue =
        criaCaixa("CBSigRegressMelhorQue", QStringLiteral("Hipótese  de  significância  dos  regressores aceita"));
    CBAceitarTodosOsModelos = criaCaixa("CBAceitarTodosOsModelos", QStringLiteral("Aceitar todos os modelos "));
    gf->addWidget(CBRmaiorque, 0, 0);
    gf->addWidget(EdiMinCoefCorrelacao, 0, 1);
    gf->addWidget(CBNumMaxOutliers, 1, 0);
    gf->addWidget(EditMaxOutliers, 1, 1);
    gf->addWidget(CBNormalidadeOK, 2, 0, 1, 2);
    gf->addWidget(CBSigMaiorQue, 3, 0, 1, 2);
    gf->addWidget(CBSigRegressMelhorQue, 4, 0, 1, 2);
    gf->addWidget(CBAceitarTodosOsModelos, 5, 0, 1, 2);
    linhaMeio->addWidget(caixaFiltros, 1);
    raiz->addLayout(linhaMeio);
}

void TFSelecionaPesquisa::criaNorma(QVBoxLayout* raiz) {
    // Criteria table.
    GBPainelNormal = new QGroupBox(QStringLiteral(" Norma selecionada para elaboração do laudo "), this);
    GBPainelNormal->setObjectName(QStringLiteral("GBPainelNormal"));
    auto* ln = new QHBoxLayout(GBPainelNormal);
    PanelNorma = new QLabel(GBPainelNormal);
    PanelNorma->setObjectName(QStringLiteral("PanelNorma"));
    PanelNorma->setToolTip(QStringLiteral(" Nome da norma que será usada para elaboração do Laudo. \r\n <Clique> do "
                                          "mouse para selecionar outra norma "));
    PanelNorma->installEventFilter(this);
    BtnNormaSelecionada = new QPushButton(QStringLiteral("Alterar norma"), GBPainelNormal);
    BtnNormaSelecionada->setObjectName(QStringLiteral("BtnNormaSelecionada"));
    ln->addWidget(PanelNorma, 1);
    ln->addWidget(BtnNormaSelecionada);
    raiz->addWidget(GBPainelNormal);
    PopMenuNorma = new QMenu(this);
    PopMenuNorma->setObjectName(QStringLiteral("PopMenuNorma"));
    ItemMenuNormaEmUso = PopMenuNorma->addAction(QStringLiteral("Norma em uso:"));
    ItemMenuNormaEmUso->setObjectName(QStringLiteral("ItemMenuNormaEmUso"));
    ItemAlterarNorma = PopMenuNorma->addAction(QStringLiteral("Alterar norma em uso"));
    // Shared by the button and the menu item. The label is refreshed after the table closes, since
    // the active criteria may have changed there.
    auto alteraNorma = [this] {
        AbreTabelaDeCriterios(estado_, 0, 0, modalidade_, janela_);
        MostraNorma();
    };
    connect(BtnNormaSelecionada, &QPushButton::clicked, this, alteraNorma);
    connect(ItemAlterarNorma, &QAction::triggered, this, alteraNorma);
}

void TFSelecionaPesquisa::criaBotoes(QVBoxLayout* raiz) {
    // Buttons.
    auto* linhaBotoes = new QHBoxLayout;
    auto criaBotao = [&](const char* nome, const QString& texto, const QString& tecla) {
        auto* v = new QVBoxLayout;
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press whichever had the focus. Enter is meant to confirm, through ActEnter.
        b->setAutoDefault(false);
        v->addWidget(b);
        v->addWidget(new QLabel(tecla, this), 0, Qt::AlignHCenter);
        linhaBotoes->addLayout(v);
        return b;
    };
    BtnConfirma =
        criaBotao("BtnConfirma", QStringLiteral("Confirmar configuração            "), QStringLiteral("[Enter]"));
    btnExecutaPesquisa = criaBotao("btnExecutaPesquisa", QStringLiteral("Executar pesquisa                     "),
                                   QStringLiteral("[Ctrl+Enter]"));
    BtnCancelar = criaBotao("BtnCancelar", QStringLiteral("Cancelar          "), QStringLiteral("[Esc]"));
    raiz->addLayout(linhaBotoes);
}

void TFSelecionaPesquisa::criaAcoes() {
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(btnExecutaPesquisa, &QPushButton::clicked, this, [this] { ExecutaPesquisaClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto criaAcao = [&](const char* nome, QList<QKeySequence> teclas, std::function<void()> f) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcuts(teclas);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, f);
        // An action's shortcut works only once the action belongs to a widget, so creating it with
        // the dialog as parent is not enough.
        addAction(a);
        return a;
    };
    // Return and the keypad's Enter are different keys in Qt, so both are listed, here and for the
    // Ctrl combination.
    ActEnter = criaAcao("ActEnter", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                        [this] { BtnConfirmaClick(); });
    ActExecutaPesq =
        criaAcao("ActExecutaPesq", {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                 [this] { ExecutaPesquisaClick(); });
    ActEsc = criaAcao("ActEsc", {QKeySequence(Qt::Key_Escape)}, [this] { done(mrCancel); });
    // The position of a letter is passed to PressionaTipo as the kind, so this string has to
    // follow the numeric order of the Pesquisa constants.
    const char* letras = "MPCUD";
    for (uint8_t t = 0; t < 5; ++t) {
        // Qt numbers its letter keys consecutively, as Latin letters are: for 'P' the offset is
        // 15, which gives Qt::Key_P.
        const int tecla = Qt::Key_A + (letras[t] - 'A');
        // Checking the button from code emits no clicked, so the second call is what applies the
        // kind. The lambda captures t by value because the loop variable is gone by the time a key
        // is pressed.
        const auto aplica = [this, t] {
            PressionaTipo(t);
            SBPesquisaClick();
        };
        // The temporary byte array lives until the end of the full call, long enough for criaAcao
        // to turn the name into a QString.
        criaAcao(QStringLiteral("ActAlt%1").arg(QChar::fromLatin1(letras[t])).toLatin1().constData(),
                 {QKeySequence(Qt::ALT | Qt::Key(tecla))}, aplica);
        criaAcao(QStringLiteral("ActCtrl%1").arg(QChar::fromLatin1(letras[t])).toLatin1().constData(),
                 {QKeySequence(Qt::CTRL | Qt::Key(tecla))}, aplica);
    }

    connect(TSVariaveis, &QTabBar::currentChanged, this, [this](int i) { TSVariaveisChange(i); });
    connect(ImageOQueENaUsada, &QToolButton::clicked, this, [] {
        MensagemFormatada(
            QStringLiteral("Não usada"),
            QStringLiteral("Com a opção <b>\"Não usada\"</b> marcada, a pesquisa testa também modelos que não "
                           "incluem a variável.<br><br>Sem ela, todos os modelos testados incluem todas as "
                           "variáveis ativas."),
            800, tiInfo, {QStringLiteral(" Ok. Compreendido ")}, 0, {mrOk}, nullptr, {}, false);
    });
}

TFSelecionaPesquisa::~TFSelecionaPesquisa() = default;

// The inverse of Tipo. A value that matches no case gives the SBDirigida button, so the result can
// be used without a further test.
QToolButton* TFSelecionaPesquisa::botaoDoTipo(uint8_t t) const {
    switch (t) {
    case PesquisaManual: return SBManual;
    case PesquisaPadrao: return SBPadrao;
    case PesquisaCompleta: return SBCompleta;
    case PesquisaUsuario: return SBUsuario;
    default: return SBDirigida;
    }
}

uint8_t TFSelecionaPesquisa::Tipo() const {
    if (SBManual->isChecked()) return PesquisaManual;
    if (SBPadrao->isChecked()) return PesquisaPadrao;
    if (SBCompleta->isChecked()) return PesquisaCompleta;
    if (SBUsuario->isChecked()) return PesquisaUsuario;
    return PesquisaDirigida;
}

// Changes the pressed button and nothing else: masks, tab visibility and enabled boxes stay as
// they were until SBPesquisaClick runs.
void TFSelecionaPesquisa::PressionaTipo(uint8_t t) { botaoDoTipo(t)->setChecked(true); }

// The codes 0 to 4 follow the order of the array in DefineCriterio. With no radio checked the
// result is -1, which DefineCriterio ignores if it is handed back, leaving the selection alone.
int TFSelecionaPesquisa::Criterio() const {
    if (RBCorrelacao->isChecked()) return 0;
    if (RBSigModelo->isChecked()) return 1;
    if (RBSigRegressores->isChecked()) return 2;
    if (RBR2Ajustado->isChecked()) return 3;
    if (RBPrecisao->isChecked()) return 4;
    return -1;
}

void TFSelecionaPesquisa::DefineCriterio(int c) {
    QRadioButton* r[] = {RBCorrelacao, RBSigModelo, RBSigRegressores, RBR2Ajustado, RBPrecisao};
    if (c >= 0 && c <= 4) r[c]->setChecked(true);
}

void TFSelecionaPesquisa::DefineOpcoes(const tOpcoesDaPesquisa& o) {
    // This blocks signals sent by the dialog itself; its child boxes still emit toggled. It is
    // ajustando_ that keeps AtualizaFiltros from running on a half-loaded set of options.
    const QSignalBlocker b(this);
    ajustando_ = true;
    PressionaTipo(o.Tipo);
    CBPesquisaRapida->setChecked(o.PesquisaRapida);
    DefineCriterio(o.Criterio);
    CBAceitarTodosOsModelos->setChecked(o.AceitarTodos);
    CBRmaiorque->setChecked(o.ExigirRMinimo);
    CBNumMaxOutliers->setChecked(o.LimitarOutliers);
    CBNormalidadeOK->setChecked(o.ExigirNormalidade);
    CBSigMaiorQue->setChecked(o.ExigirRegressao);
    CBSigRegressMelhorQue->setChecked(o.ExigirRegressores);
    EdiMinCoefCorrelacao->DefineValor(o.RMinimoPercentual);
    EditMaxOutliers->DefineValor(o.MaximoDeOutliers);
    // The flag has to drop before the next call, because AtualizaFiltros returns at once while it
    // is raised and the fields would keep their old state.
    ajustando_ = false;
    AtualizaFiltros();
    VisibilidadePesquisaRapida();
}

// Both limits are read even when their boxes are unticked, so a number typed for a filter that is
// switched off is still kept with the options.
tOpcoesDaPesquisa TFSelecionaPesquisa::Opcoes() const {
    tOpcoesDaPesquisa o;
    o.Tipo = Tipo();
    o.PesquisaRapida = CBPesquisaRapida->isChecked();
    o.Criterio = Criterio();
    o.AceitarTodos = CBAceitarTodosOsModelos->isChecked();
    o.ExigirRMinimo = CBRmaiorque->isChecked();
    o.LimitarOutliers = CBNumMaxOutliers->isChecked();
    o.ExigirNormalidade = CBNormalidadeOK->isChecked();
    o.ExigirRegressao = CBSigMaiorQue->isChecked();
    o.ExigirRegressores = CBSigRegressMelhorQue->isChecked();
    o.RMinimoPercentual = EdiMinCoefCorrelacao->Valor();
    o.MaximoDeOutliers = EditMaxOutliers->Valor();
    return o;
}

void TFSelecionaPesquisa::LimpaAbas() {
    // removeTab can change the current tab and emit currentChanged. Unblocked, TSVariaveisChange
    // would copy the boxes into entries of Abas in the middle of the clearing.
    const QSignalBlocker b(TSVariaveis);
    while (TSVariaveis->count() > 0) TSVariaveis->removeTab(0);
    Abas.clear();
    // With -1 the next tab change has no previous tab to save, so leftover ticks are not written
    // into a new list.
    abaAtual_ = -1;
}

// Appends to Abas and to the tab bar in the same call, which keeps the rule the rest of the class
// rests on: tab i and Abas[i] are the same variable.
void TFSelecionaPesquisa::AdicionaAbaDeVariavel(const QString& Nome, uint32_t Mascara, bool Dependente,
                                                bool Dicotomica) {
    tAbaDaPesquisa a;
    a.Nome = Nome;
    a.Mascara = Mascara;
    a.Dicotomica = Dicotomica;
    a.Dependente = Dependente;
    Abas.push_back(a);
    // The first tab added to an empty bar becomes current and would emit currentChanged. As that
    // is blocked, the boxes do not yet show its mask, and the caller finishes with
    // SelecionaAba(0).
    const QSignalBlocker b(TSVariaveis);
    TSVariaveis->addTab(Nome);
}

// Packs the ticks, bit c for code c: with boxes 0, 1 and 8 ticked the result is 1 + 2 + 256 = 259.
// Disabled boxes count as well if they are ticked.
uint32_t TFSelecionaPesquisa::MascaraDasCaixas() const {
    uint32_t m = 0;
    for (int c = 0; c < 15; ++c)
        if (CBFuncoes[size_t(c)]->isChecked()) m |= 1u << c;
    return m;
}

void TFSelecionaPesquisa::MostraMascaraNasCaixas(uint32_t m) {
    // The previous value is restored instead of false, so a call made while the flag is already
    // raised does not lower it for the caller.
    const bool antes = ajustando_;
    ajustando_ = true;
    for (int c = 0; c < 15; ++c) CBFuncoes[size_t(c)]->setChecked(m & (1u << c));
    ajustando_ = antes;
}

void TFSelecionaPesquisa::SelecionaAba(int i) {
    if (i < 0 || i >= TSVariaveis->count()) return;
    // setCurrentIndex emits nothing when the index does not change, so the handler is called
    // directly. That is the normal case just after the tabs are filled, when tab 0 is already
    // current. An index out of range is ignored.
    if (TSVariaveis->currentIndex() == i)
        TSVariaveisChange(i);
    else
        TSVariaveis->setCurrentIndex(i);
}

void TFSelecionaPesquisa::TSVariaveisChange(int novo) {
    // Saves the boxes into the tab being left, before they are overwritten. When the call is for
    // the tab already shown, nothing is saved and its stored mask is loaded over the ticks on
    // screen.
    if (abaAtual_ >= 0 && abaAtual_ < int(Abas.size()) && abaAtual_ != novo)
        Abas[size_t(abaAtual_)].Mascara = MascaraDasCaixas();
    abaAtual_ = novo;
    if (novo < 0 || novo >= int(Abas.size())) return;
    const tAbaDaPesquisa& a = Abas[size_t(novo)];
    MostraMascaraNasCaixas(a.Mascara);
    PanelE_varDep->setVisible(a.Dependente);
    ImageOQueENaUsada->setVisible(!a.Dependente);
    // The dependent variable must be in the model, so box 0 is cleared whatever the mask holds.
    // The flag keeps CBFuncaoClick from taking this as a user's change and switching a preset to
    // SBUsuario.
    if (a.Dependente) {
        const bool antes = ajustando_;
        ajustando_ = true;
        CBFuncoes[0]->setChecked(false);
        ajustando_ = antes;
    }
    AtualizaHabilitacao();
}

void TFSelecionaPesquisa::AtualizaHabilitacao() {
    const int i = TSVariaveis->currentIndex();
    const bool dependente = i >= 0 && i < int(Abas.size()) && Abas[size_t(i)].Dependente;
    const bool dicotomica = i >= 0 && i < int(Abas.size()) && Abas[size_t(i)].Dicotomica;
    const uint8_t t = Tipo();
    // The limit for a dichotomous variable applies just to the kinds where a tab stands for one
    // variable. In the others the boxes describe a set shared by the variables and stay enabled.
    const bool restrita = dicotomica && (t == PesquisaManual || t == PesquisaDirigida);
    CBFuncoes[0]->setEnabled(!dependente);
    // Starts at 2 so that codes 0 and 1, not used and plain X, stay out of the restriction. Ticks
    // are left as they are; only the enabled state changes.
    for (int c = 2; c < 15; ++c) CBFuncoes[size_t(c)]->setEnabled(!restrita);
}

void TFSelecionaPesquisa::SBPesquisaClick() {
    const uint8_t t = Tipo();
    const bool comAbas = t == PesquisaManual || t == PesquisaDirigida;
    // Kinds without tabs work on the first entry. Going there first also saves the ticks of the
    // tab being left, through TSVariaveisChange, before the switch below may replace the masks.
    if (!comAbas) SelecionaAba(0);
    TSVariaveis->setVisible(comAbas);
    LMensagemVariaveis->setVisible(!comAbas);
    switch (t) {
    case PesquisaManual:
        for (tAbaDaPesquisa& a : Abas) a.Mascara = MascaraManual(a.Mascara);
        MostraMascaraNasCaixas(MascaraX);
        break;
    case PesquisaPadrao:
        for (tAbaDaPesquisa& a : Abas) a.Mascara = MascaraPadrao;
        MostraMascaraNasCaixas(MascaraPadrao);
        break;
    case PesquisaCompleta:
        // Every code but e^x and e^-x.
        for (tAbaDaPesquisa& a : Abas) a.Mascara = 31735;
        // 31735 is 32767, the fifteen bits together, less 8 for code 3 and 1024 for code 10.
        MostraMascaraNasCaixas(31735);
        break;
    // The two remaining kinds keep the stored masks, since those are the user's own choices.
    default: break;
    }
    // Comes after the kind is settled, because the restriction on dichotomous variables depends on
    // it.
    AtualizaHabilitacao();
    VisibilidadePesquisaRapida();
}

// Completes SBPesquisaClick for the two kinds whose masks come from the user, so it is called
// after it. The other kinds have had their boxes set there already.
void TFSelecionaPesquisa::MostraMascaras() {
    const uint8_t t = Tipo();
    if (t == PesquisaUsuario) {
        uint32_t maior = 0;
        // A shared set needs one mask, and the numerically largest is taken, not the union: 6 and
        // 9 give 9, not 15. That mask then replaces the one in each entry.
        for (const tAbaDaPesquisa& a : Abas) maior = std::max(maior, a.Mascara);
        for (tAbaDaPesquisa& a : Abas) a.Mascara = maior;
        MostraMascaraNasCaixas(maior);
    } else if (t == PesquisaDirigida) {
        const int i = TSVariaveis->currentIndex();
        if (i >= 0 && i < int(Abas.size())) MostraMascaraNasCaixas(Abas[size_t(i)].Mascara);
    }
}

// Manual search hides the quick option altogether; in the other kinds the slider appears once the
// box is ticked. Hiding the box does not untick it, so the choice returns when the kind changes.
void TFSelecionaPesquisa::VisibilidadePesquisaRapida() {
    const bool caixa = Tipo() != PesquisaManual;
    CBPesquisaRapida->setVisible(caixa);
    const bool graduador = caixa && CBPesquisaRapida->isChecked();
    for (QWidget* w : rotulosDoGraduador_) w->setVisible(graduador);
}

void TFSelecionaPesquisa::CBFuncaoClick(int codigo) {
    if (ajustando_) return;
    const uint8_t t = Tipo();
    if (t == PesquisaManual) {
        // One transformation per variable: the box just ticked replaces the others.
        if (!CBFuncoes[size_t(codigo)]->isChecked()) return;
        // Unticking the others fires toggled for each of them, which would bring control back
        // here; the flag makes those nested calls return at once.
        ajustando_ = true;
        for (int c = 0; c < 15; ++c)
            if (c != codigo) CBFuncoes[size_t(c)]->setChecked(false);
        ajustando_ = false;
    } else if (t == PesquisaPadrao || t == PesquisaCompleta) {
        // A change to a preset makes it the user's own set; the preset is not applied again.
        SBUsuario->setChecked(true);
        VisibilidadePesquisaRapida();
    }
}

void TFSelecionaPesquisa::MarcarTodas() {
    // The mask is loaded with ajustando_ raised. Otherwise, in a manual search, each new tick
    // would clear the ones before it.
    MostraMascaraNasCaixas(MascaraCompleta);
    // Box 0 is disabled for the dependent variable, which cannot be left out, so its tick is taken
    // back.
    if (!CBFuncoes[0]->isEnabled()) {
        ajustando_ = true;
        CBFuncoes[0]->setChecked(false);
        ajustando_ = false;
    }
    // In a directed search the ticks belong to one variable and the kind stays. Otherwise the
    // button changes without a click, so the preset of SBPesquisaClick does not replace the mask
    // just shown.
    if (Tipo() != PesquisaDirigida) SBCompleta->setChecked(true);
    VisibilidadePesquisaRapida();
}

void TFSelecionaPesquisa::DesmarcarTodas() {
    // The dependent cannot be left out, so it keeps x.
    MostraMascaraNasCaixas(CBFuncoes[0]->isEnabled() ? MascaraNaoUsada : MascaraX);
    if (Tipo() != PesquisaDirigida) SBUsuario->setChecked(true);
    VisibilidadePesquisaRapida();
}

// Accepting every model makes the other filters pointless, so they are disabled but keep their
// ticks, and come back as they were when the box is unticked.
void TFSelecionaPesquisa::AtualizaFiltros() {
    if (ajustando_) return;
    const bool todos = CBAceitarTodosOsModelos->isChecked();
    for (QCheckBox* cb : {CBRmaiorque, CBNumMaxOutliers, CBNormalidadeOK, CBSigMaiorQue, CBSigRegressMelhorQue})
        cb->setEnabled(!todos);
    // An edit stays usable even if its own box is unticked; the grey background just shows that
    // its number does not count at the moment.
    const auto pinta = [todos](QLineEdit* e, bool marcada) {
        e->setEnabled(!todos);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, !todos && marcada ? Qt::white : QColor(Qt::lightGray));
        e->setPalette(p);
    };
    pinta(EdiMinCoefCorrelacao, CBRmaiorque->isChecked());
    pinta(EditMaxOutliers, CBNumMaxOutliers->isChecked());
}

bool TFSelecionaPesquisa::MinimoDeRValido() {
    // The leading :: calls the free function; without it the name would resolve to this member.
    // The text is tested instead of the parsed value.
    if (::MinimoDeRValido(EdiMinCoefCorrelacao->text())) return true;
    Servicos().MensagemDlg(TextoMinimoRInvalido, mtError, mbOK);
    EdiMinCoefCorrelacao->setFocus();
    return false;
}

// Common end of both confirming paths; the result code tells the caller whether to run the search
// as well.
void TFSelecionaPesquisa::confirma(int resultado) {
    const int i = TSVariaveis->currentIndex();
    // TSVariaveisChange saves a tab when it is left, so the one still open has to be saved here or
    // its last changes would be lost.
    if (i >= 0 && i < int(Abas.size())) Abas[size_t(i)].Mascara = MascaraDasCaixas();
    const tOpcoesDaPesquisa o = Opcoes();
    // The filters reach the search here, while the kind, masks and criterion are applied by
    // ConfiguraPesquisa after the dialog closes. With no search attached the options are just
    // stored.
    if (Pesquisa) PassaFiltros(o, *Pesquisa);
    done(resultado);
    if (IniPrincipal) GravaOpcoesDaPesquisa(*IniPrincipal, o);
}

void TFSelecionaPesquisa::BtnConfirmaClick() {
    if (!MinimoDeRValido()) return;
    confirma(mrOk);
}

void TFSelecionaPesquisa::ExecutaPesquisaClick() { confirma(cpExecutarPesquisa); }

void TFSelecionaPesquisa::MostraNorma() {
    // Cut to 73 characters before escaping, so the cut cannot fall inside an HTML entity such as
    // &amp;.
    const QString d = estado_.CriteriosAtivos.Dcr.left(73);
    if (d.isEmpty())
        PanelNorma->setText(QStringLiteral("<i>") + TextoSemNorma.toHtmlEscaped() + QStringLiteral("</i>"));
    else
        PanelNorma->setText(QStringLiteral("&nbsp;&nbsp;&nbsp;<b>") + d.toHtmlEscaped() + QStringLiteral("</b>"));
    // A menu item shows plain text, so it gets the unescaped name, unlike the rich-text label
    // above.
    const QString texto = d.isEmpty() ? TextoSemNorma : QStringLiteral("   ") + d;
    ItemMenuNormaEmUso->setText(QStringLiteral("Norma em uso: ") + texto + QString(10, u' '));
}

void TFSelecionaPesquisa::showEvent(QShowEvent* e) {
    // The constructor leaves the label empty; filling it on show also picks up a change of
    // criteria made since the dialog was built.
    MostraNorma();
    QDialog::showEvent(e);
}

// Serves the function boxes, their labels, the two link-like labels and the criteria label.
// Returning true ends the event here; false lets the widget handle it too.
bool TFSelecionaPesquisa::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    if (objeto == LMarcarTodas || objeto == LDesmarcarTodas) {
        auto* l = static_cast<QLabel*>(objeto);
        if (tipo == QEvent::Enter || tipo == QEvent::Leave) {
            QFont f = l->font();
            f.setBold(tipo == QEvent::Enter);
            f.setUnderline(tipo == QEvent::Enter);
            l->setFont(f);
        } else if (tipo == QEvent::MouseButtonRelease) {
            objeto == LMarcarTodas ? MarcarTodas() : DesmarcarTodas();
            return true;
        }
        // Returns for the two links whatever the event, so none of the tests below has to allow
        // for them.
        return false;
    }
    if (objeto == PanelNorma && tipo == QEvent::MouseButtonRelease) {
        // Refreshes the menu's first item before it is shown, since its text is built in
        // MostraNorma.
        MostraNorma();
        PopMenuNorma->popup(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        return true;
    }
    if (tipo == QEvent::MouseButtonRelease) {
        const QVariant codigo = objeto->property("codigo");
        // Only the formula labels carry the property, so a release on a check box goes on to its
        // normal handling. A label of a disabled box swallows the click without toggling.
        if (codigo.isValid()) {
            QCheckBox* cb = CBFuncoes[size_t(codigo.toInt())];
            // toggle emits toggled just as a click on the box would, so the rules in CBFuncaoClick
            // apply to the label as well.
            if (cb->isEnabled()) cb->toggle();
            return true;
        }
    }
    if (tipo == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if ((tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown) &&
            std::find(CBFuncoes.begin(), CBFuncoes.end(), objeto) != CBFuncoes.end()) {
            const uint8_t t = Tipo();
            if (t == PesquisaManual || t == PesquisaDirigida) {
                // PageUp goes to the next tab and PageDown to the previous one, without wrapping:
                // with three tabs and index 2 current, PageUp gives 3 and nothing moves. The key
                // is consumed even then.
                const int i = TSVariaveis->currentIndex() + (tecla == Qt::Key_PageUp ? 1 : -1);
                if (i >= 0 && i < TSVariaveis->count()) TSVariaveis->setCurrentIndex(i);
            }
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFSelecionaPesquisa::DefineNiveisDaPesquisaRapida(int Variaveis) {
    GraduadorPesquisaRapida->DefineValorMinimo(1);
    // The floor of 1 keeps the range valid with no variables: 0 gives 1 to 1, and 5 gives 1 to 5.
    GraduadorPesquisaRapida->DefineValorMaximo(std::max(1, Variaveis));
}

void TFSelecionaPesquisa::DefinePesquisaRapida(bool Rapida, int Nivel) {
    {
        // Blocking toggled also skips the visibility update connected to it, so the caller has to
        // run VisibilidadePesquisaRapida afterwards.
        const QSignalBlocker b(CBPesquisaRapida);
        CBPesquisaRapida->setChecked(Rapida);
    }
    // The level has a meaning only for a quick search; otherwise the slider is left where it is.
    if (Rapida) GraduadorPesquisaRapida->DefinePosicao(Nivel);
}

bool TFSelecionaPesquisa::PesquisaRapida() const { return CBPesquisaRapida->isChecked(); }

int TFSelecionaPesquisa::NivelDaPesquisaRapida() const {
    // A search that is not quick reports the top level, so with five variables the result is 5
    // wherever the slider stands.
    return PesquisaRapida() ? GraduadorPesquisaRapida->Posicao() : GraduadorPesquisaRapida->ValorMaximo();
}

int ConfiguraPesquisa(TPesquisa& p, tModalidadeDoOrvan* Modalidade, const tEstadoDaJanelaDoOrvan* Janela) {
    IGradeDaPesquisa* g = p.Grade;
    // Without a grid, a system, or used columns and rows there is nothing to configure, and the
    // caller gets the same answer as for a cancelled dialog.
    if (!g || !p.Sistema || !g->TemColunasUsadas() || !g->TemLinhasUsadas()) return mrCancel;
    const std::vector<tAbaDaPesquisa> abas = AbasDaPesquisa(p);
    TFSelecionaPesquisa f(p.Estado(), Modalidade, Janela);
    f.DefinePesquisa(&p);
    f.LimpaAbas();
    for (const tAbaDaPesquisa& a : abas) f.AdicionaAbaDeVariavel(a.Nome, a.Mascara, a.Dependente, a.Dicotomica);
    f.DefineNiveisDaPesquisaRapida(int(abas.size()));
    if (abas.empty()) {
        Servicos().MensagemDlg(
            QStringLiteral("Não existem modelos a pesquisar.\r\n Verifique se existem variáveis ativas."),
            mtInformation, mbOK);
        return mrCancel;
    }
    f.SelecionaAba(0);
    f.VisibilidadePesquisaRapida();
    // The dialog was built with the saved options. From here the kind, criterion and quick search
    // of p replace them, while the filters keep the saved values. A kind above PesquisaDirigida is
    // brought down to it.
    const uint8_t tipo = std::min<uint8_t>(p.TipoDePesquisa, PesquisaDirigida);
    f.PressionaTipo(tipo);
    // Must follow PressionaTipo, which does not apply the kind, and precede MostraMascaras, which
    // corrects the boxes this call shows.
    f.SBPesquisaClick();
    // Caps the criterion at the last radio button, so 7 becomes 4; DefineCriterio would ignore a
    // larger value and leave the saved one selected.
    f.DefineCriterio(std::min<int>(p.Criterio, 4));
    f.MostraMascaras();
    f.DefinePesquisaRapida(p.PesquisaRapida, p.NivelDaPesquisaRapida);
    f.VisibilidadePesquisaRapida();

    const int r = ExecutaModal(f);
    // Closing the dialog in any other way becomes mrCancel, and AplicaConfiguracao is not reached.
    if (r != mrOk && r != cpExecutarPesquisa) return mrCancel;
    const bool rapida = f.PesquisaRapida();
    const int nivel = f.NivelDaPesquisaRapida();
    // The dialog is a local object and outlives its closing, so the tabs and widgets can still be
    // read here.
    AplicaConfiguracao(p, f.AbasConfiguradas(), f.Tipo(), f.Criterio(), rapida, nivel);
    return r;
}
