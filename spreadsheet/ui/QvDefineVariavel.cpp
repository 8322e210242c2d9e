/*
 * Runs the dialog that defines one column's variable and applies the result to the sheet.
 * DefineVariavel fills the dialog from the column's variable or title, runs it modally and, on
 * mrOk, reads it back and applies it. The tab index doubles as the variable's type, so the order
 * of the pages is part of the data. Most changes to the controls end in AplicaRegras, which
 * recomputes what is enabled, visible and coloured; signal blockers keep it from calling itself.
 * The value tables live in two pages that can hold unsaved edits, so changing page and confirming
 * both ask them first.
 */
#include "spreadsheet/ui/QvDefineVariavel.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/Edits.h"
#include "base/ui/QvImagens.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/DefinicaoDeVariavel.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// ---- window place -------------------------------------------------------------------------------------------------

QRect GeometriaGuardada(const TCustomIniFile* ini, const QString& prefixo, int larguraMinima, int alturaMinima,
                        const QRect& area) {
    // Position and size are kept under four keys, the prefix followed by L, T, W or H;
    // GravaGeometria writes the same ones.
    const QString secao = QStringLiteral("LayOut");
    // Gives the stored number, or the default when the key is absent or there is no ini at all.
    auto le = [&](const char* sufixo, int padrao) {
        return ini ? ini->ReadInteger(secao, prefixo + QLatin1String(sufixo), padrao) : padrao;
    };
    // A stored size below the minimum is raised to it: a width of 400 with a minimum of 610 gives
    // 610. There is no upper limit here.
    const int largura = std::max(le("W", larguraMinima), larguraMinima);
    const int altura = std::max(le("H", alturaMinima), alturaMinima);
    // With nothing stored the window is centred by its minimum size: 610 by 520 in an area of 1024
    // by 768 gives left 207 and top 124.
    int esquerda = le("L", (area.width() - larguraMinima) / 2);
    int topo = le("T", (area.height() - alturaMinima) / 2);
    // Only a window wholly past the left edge is brought back. With width 610, a left of -700 ends
    // at -90 and becomes 0, while -300 is kept because part of the window still shows.
    if (esquerda + largura < 0) esquerda = 0;
    // A top below the area leaves 100 pixels of the window in view: in a height of 768, a stored
    // 900 becomes 668.
    if (topo > area.height()) topo = area.height() - 100;
    // Pulls the right edge back to the area's width: left 600 plus width 610 is 1210, past 1024,
    // so left becomes 414.
    if (esquerda + largura > area.width()) esquerda = area.width() - largura;
    return QRect(esquerda, topo, largura, altura);
}

// Without an ini the place is simply not remembered.
void GravaGeometria(TCustomIniFile* ini, const QString& prefixo, const QRect& janela) {
    if (!ini) return;
    const QString secao = QStringLiteral("LayOut");
    ini->WriteInteger(secao, prefixo + QLatin1Char('T'), janela.top());
    ini->WriteInteger(secao, prefixo + QLatin1Char('L'), janela.left());
    ini->WriteInteger(secao, prefixo + QLatin1Char('W'), janela.width());
    ini->WriteInteger(secao, prefixo + QLatin1Char('H'), janela.height());
}

namespace {

// The fixed rectangle serves when Qt reports no primary screen, so the geometry arithmetic still
// has an area to work in.
QRect areaDeTrabalho() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Auto-default is off so that Enter typed in a field does not press one of the buttons made here.
QPushButton* botao(const QString& texto, const QString& nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// Returns the widget it names, so creating, naming and storing it fit in one expression.
template <class T> T* nomeado(T* w, const char* nome) {
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The background fill must be turned on as well: a child widget normally leaves its background to
// its parent, and the palette colour alone would not show.
void pinta(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// ---- building -----------------------------------------------------------------------------------------------------

TFConfiguraVariaveis::TFConfiguraVariaveis(TGridOrvanDados& grid, TControleTabelas& tabelas, TCustomIniFile* ini,
                                           const tObjModalidadeEstatistica* Modalidade,
                                           const tEstadoDaJanelaDoOrvan* Janela, QWidget* pai)
    : QDialog(pai), Grid(&grid), tabelas_(tabelas), ini_(ini), modalidade_(Modalidade), janela_(Janela) {
    setObjectName(QStringLiteral("FConfiguraVariaveis"));
    setWindowTitle(QStringLiteral("Características da variável"));
    auto* principal = new QVBoxLayout(this);

    // Heading with the kind.
    PanelTipo = nomeado(new QFrame(this), "PanelTipo");
    auto* cabeca = new QHBoxLayout(PanelTipo);
    LTipoVariavel = nomeado(new QLabel(PanelTipo), "LTipoVariavel");
    QFont grande = LTipoVariavel->font();
    grande.setPointSize(14);
    grande.setBold(true);
    LTipoVariavel->setFont(grande);
    ImagemHomog = nomeado(new QLabel(PanelTipo), "ImagemHomog");
    ImagemHomog->setPixmap(FImagens()->ImgConvPaFatores());
    cabeca->addWidget(LTipoVariavel, 1);
    cabeca->addWidget(ImagemHomog);
    principal->addWidget(PanelTipo);

    auto* nomeLinha = new QHBoxLayout;
    nomeLinha->addWidget(new QLabel(QStringLiteral("Nome :")));
    EditNomeVar = nomeado(new QLineEdit(this), "EditNomeVar");
    nomeLinha->addWidget(EditNomeVar, 1);
    principal->addLayout(nomeLinha);
    principal->addWidget(new QLabel(QStringLiteral("Descrição :")));
    MemoDescricao = nomeado(new QPlainTextEdit(this), "MemoDescricao");
    MemoDescricao->setMaximumHeight(48);
    principal->addWidget(MemoDescricao);
    PopMenuEdits = nomeado(new QMenu(this), "PopMenuEdits");
    // Both fields replace their standard context menu with one shared menu, rebuilt by menuDoCampo
    // for the field that asked.
    for (QWidget* campo : {static_cast<QWidget*>(EditNomeVar), static_cast<QWidget*>(MemoDescricao)}) {
        campo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(campo, &QWidget::customContextMenuRequested, this,
                [this, campo](const QPoint& p) { menuDoCampo(campo, p); });
    }

    // montaUso adds PanelVEmUso to the dialog's layout itself, so the layout must already be
    // installed. The line SHVDep1 is added afterwards and so sits right below the panel.
    montaUso();
    principal->addWidget(SHVDep1);

    // The tab widget must exist before montaPaginas, which adds the pages to it.
    PageControlVariaveis = nomeado(new QTabWidget(this), "PageControlVariaveis");
    montaPaginas();
    principal->addWidget(PageControlVariaveis, 1);

    // Stacked, so that the dialog fits its smallest width with either group shown.
    auto* grupos = new QVBoxLayout;
    GrupoAlinhamento = nomeado(new QGroupBox(QStringLiteral(" Alinhamento "), this), "GrupoAlinhamento");
    auto* al = new QHBoxLayout(GrupoAlinhamento);
    RBAlinhamentoEsquerda = nomeado(new QRadioButton(QStringLiteral("Esquerda")), "RBAlinhamentoEsquerda");
    RbAlinhamentoCentro = nomeado(new QRadioButton(QStringLiteral("Centro")), "RbAlinhamentoCentro");
    RBAlinhamentoDireita = nomeado(new QRadioButton(QStringLiteral("Direita")), "RBAlinhamentoDireita");
    al->addWidget(RBAlinhamentoEsquerda);
    al->addWidget(RbAlinhamentoCentro);
    al->addWidget(RBAlinhamentoDireita);
    RBAlinhamentoDireita->setChecked(true);
    GrupoComportamento =
        nomeado(new QGroupBox(QStringLiteral(" Comportamento esperado em relação à variável dependente "), this),
                "GrupoComportamento");
    auto* co = new QHBoxLayout(GrupoComportamento);
    RBComportamentoPorp = nomeado(new QRadioButton(QStringLiteral("Proporcional")), "RBComportamentoPorp");
    RBComportamentoInverso = nomeado(new QRadioButton(QStringLiteral("Inverso")), "RBComportamentoInverso");
    RBComportamentoIgnorado =
        nomeado(new QRadioButton(QStringLiteral("     Não sei/indiferente")), "RBComportamentoIgnorado");
    co->addWidget(RBComportamentoPorp);
    co->addWidget(RBComportamentoInverso);
    co->addWidget(RBComportamentoIgnorado);
    RBComportamentoIgnorado->setChecked(true);
    grupos->addWidget(GrupoAlinhamento);
    grupos->addWidget(GrupoComportamento);
    principal->addLayout(grupos);

    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActConfirmar->setObjectName(QStringLiteral("ActConfirmar"));
    ActiCancelar = new QAction(QStringLiteral("Cancelar"), this);
    ActiCancelar->setObjectName(QStringLiteral("ActiCancelar"));
    BtnConfirmar = botao(ActConfirmar->text(), QStringLiteral("BtnConfirmar"), this);
    BtnCancelar = botao(ActiCancelar->text(), QStringLiteral("BtnCancelar"), this);
    connect(BtnConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(BtnCancelar, &QPushButton::clicked, ActiCancelar, &QAction::trigger);
    connect(ActConfirmar, &QAction::triggered, this, [this] { confirmar(); });
    connect(ActiCancelar, &QAction::triggered, this, [this] { reject(); });
    // The rules enable or disable only the action; this carries the state over to the button,
    // which is a separate widget.
    connect(ActConfirmar, &QAction::changed, this, [this] { BtnConfirmar->setEnabled(ActConfirmar->isEnabled()); });
    StatusBarVariaveis = nomeado(new TStatusBar(this), "StatusBarVariaveis");
    StatusBarVariaveis->AdicionaPainel(310);
    StatusBarVariaveis->AdicionaPainel(75);
    StatusBarVariaveis->AdicionaPainel(50);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(StatusBarVariaveis, 1);
    rodape->addWidget(BtnConfirmar);
    rodape->addWidget(BtnCancelar);
    principal->addLayout(rodape);

    // Opening: numeric page, today's month as the reference, the default decimals, the stored place.
    PageControlVariaveis->setCurrentIndex(tvNumerica);
    // Matches the month/year button that montaPaginas leaves checked. The format is set before the
    // date so that the date is written in it.
    EditDataReferencia->DefineTipoData(tdMesAno);
    const QDate hoje = DataDeHoje();
    EditDataReferencia->DefineData(CodificaData(hoje.day(), hoje.month(), hoje.year()));
    EditNDecEq->setValue(4);
    EditNdec->setValue(2);
    // 610 by 520 is both the smallest size and the size used when nothing is stored; done() saves
    // under the same prefix.
    const QRect g = GeometriaGuardada(ini_, QStringLiteral("JDefV_"), 610, 520, areaDeTrabalho());
    resize(g.size());
    move(g.topLeft());

    // Modality 1 alone uses the homogenisation factor, so the taller heading, its image and its
    // check box depend on it.
    const bool descritiva = modalidade() == 1;
    PanelTipo->setFixedHeight(descritiva ? 64 : 40);
    ImagemHomog->setVisible(descritiva);
    // The box's caption is its clickable label beside it.
    LCBUsarComoDependente->setText(descritiva ? QStringLiteral("Usar como Valor (Unitário) do bem a avaliar")
                                              : QStringLiteral("Usar como Variável Dependente"));
    // The check box has no text of its own, so assistive tools are given the label's text as its
    // name.
    CB_E_VariavelDependente->setAccessibleName(LCBUsarComoDependente->text());
    CBEFatorHomog->setVisible(descritiva);

    // Each of the three boxes reruns the rules, since any of them can change the captions, colours
    // and icons.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(CB_UsarComo_Variavel), static_cast<QAbstractButton*>(CB_E_VariavelDependente),
          static_cast<QAbstractButton*>(CBEFatorHomog)})
        connect(b, &QAbstractButton::toggled, this, [this] { AplicaRegras(); });
    // Taking the variable out of use also takes away the dependent role. That second change fires
    // its own toggled signal, so the rules run again on the new state.
    connect(CB_UsarComo_Variavel, &QAbstractButton::toggled, this, [this](bool marcado) {
        if (!marcado) CB_E_VariavelDependente->setChecked(false);
    });
    connect(PageControlVariaveis, &QTabWidget::currentChanged, this, [this](int p) { aoMudarPagina(p); });
    // Brings every control into line with the initial state, since nothing connected so far has
    // run the rules.
    AplicaRegras();
}

TFConfiguraVariaveis::~TFConfiguraVariaveis() = default;

// Builds the panel that says whether the variable is used and whether it is the dependent one. It
// only creates the controls; which of them show, and in what colour, is decided by AplicaRegras.
void TFConfiguraVariaveis::montaUso() {
    PanelVEmUso = nomeado(new QFrame(this), "PanelVEmUso");
    PanelVEmUso->setFrameShape(QFrame::StyledPanel);
    auto* l = new QGridLayout(PanelVEmUso);
    ShIdVarDep = nomeado(new QFrame(PanelVEmUso), "ShIdVarDep");
    ShIdVarDep->setFixedSize(12, 12);
    ImgBolaVerde = nomeado(new QLabel(PanelVEmUso), "ImgBolaVerde");
    ImgBolaVerde->setPixmap(FImagens()->ImageCheck());
    ImageXVermelho = nomeado(new QLabel(PanelVEmUso), "ImageXVermelho");
    ImageXVermelho->setPixmap(FImagens()->ImgCelInvalida());
    CB_UsarComo_Variavel = nomeado(new QCheckBox(PanelVEmUso), "CB_UsarComo_Variavel");
    CB_UsarComo_Variavel->setChecked(true);
    CB_E_VariavelDependente = nomeado(new QCheckBox(PanelVEmUso), "CB_E_VariavelDependente");
    LCBUsarComoDependente = nomeado(new QLabel(PanelVEmUso), "LCBUsarComoDependente");
    CBEFatorHomog =
        nomeado(new QCheckBox(QStringLiteral("Esta variável é fator de homogeneização"), PanelVEmUso), "CBEFatorHomog");
    l->addWidget(ShIdVarDep, 0, 0);
    // The two images share one grid cell, and AplicaRegras shows one of them at a time according
    // to whether the variable is used.
    l->addWidget(ImgBolaVerde, 0, 1);
    l->addWidget(ImageXVermelho, 0, 1);
    l->addWidget(CB_UsarComo_Variavel, 0, 2, 1, 2);
    l->addWidget(CB_E_VariavelDependente, 1, 1);
    l->addWidget(LCBUsarComoDependente, 1, 2);
    l->addWidget(CBEFatorHomog, 2, 2);
    l->setColumnStretch(3, 1);
    SHVDep1 = nomeado(new QFrame(this), "SHVDep1");
    SHVDep1->setFrameShape(QFrame::HLine);
    SHVDep1->setFixedHeight(3);
    pinta(SHVDep1, QColor(255, 255, 0));
    // The cast relies on the constructor having installed a QVBoxLayout; calling this earlier
    // would use a null layout.
    static_cast<QVBoxLayout*>(layout())->addWidget(PanelVEmUso);
    // These widgets have their clicks or hovering handled in eventFilter. The label and the panel
    // give out no click signal of their own.
    for (QWidget* w : {static_cast<QWidget*>(LCBUsarComoDependente), static_cast<QWidget*>(PanelVEmUso),
                       static_cast<QWidget*>(ImageXVermelho), static_cast<QWidget*>(CB_E_VariavelDependente)})
        w->installEventFilter(this);
}

// The pages must be added in the order numeric, qualitative, dichotomic, equation, date, text.
// LeVariavelDoDialogo stores the tab index as the variable's type, so moving a page would change
// the type of what the user confirms.
void TFConfiguraVariaveis::montaPaginas() {
    // Numeric.
    auto* numerica = new QWidget;
    auto* ln = new QHBoxLayout(numerica);
    ln->addWidget(new QLabel(QStringLiteral("Casas decimais :")));
    EditNdec = nomeado(new QSpinBox(numerica), "EditNdec");
    EditNdec->setRange(0, MaximoDeCasasDecimais);
    ln->addWidget(EditNdec);
    CBColocarPontos = nomeado(new QCheckBox(QStringLiteral("Colocar pontos de milhar")), "CBColocarPontos");
    CBColocarPontos->setChecked(true);
    ln->addWidget(CBColocarPontos);
    ln->addStretch();
    PageControlVariaveis->addTab(numerica, QStringLiteral("Numérica"));
    numerica->setObjectName(QStringLiteral("TabNumerica"));

    // Qualitative and dichotomic: the pages of stored value tables.
    PaginaQualitativa = new TQuadroDeTabelas(tabelas_, QLatin1Char('Q'), false);
    PaginaQualitativa->setObjectName(QStringLiteral("TabQualitativa"));
    PaginaDicotomica = new TQuadroDeTabelas(tabelas_, QLatin1Char('D'), false);
    PaginaDicotomica->setObjectName(QStringLiteral("TabDicotomica"));
    // Each page reports back through two callbacks, one for text in the status bar and one to
    // rerun the rules, because the confirm action depends on the table selected there.
    for (TQuadroDeTabelas* p : {PaginaQualitativa, PaginaDicotomica}) {
        p->LigaAoDono([this](int painel, const QString& t) { mostraStatus(painel, t); }, [this] { AplicaRegras(); });
    }
    PageControlVariaveis->addTab(PaginaQualitativa, QStringLiteral("Qualitativa"));
    PageControlVariaveis->addTab(PaginaDicotomica, QStringLiteral("Dicotômica"));

    // Equation and its builder.
    auto* equacao = new QWidget;
    equacao->setObjectName(QStringLiteral("TabEquacoes"));
    auto* le = new QVBoxLayout(equacao);
    EditEquacao = nomeado(new QPlainTextEdit(equacao), "EditEquacao");
    le->addWidget(EditEquacao, 1);
    auto* construtor = new QHBoxLayout;
    CBVariaveis = nomeado(new QComboBox(equacao), "CBVariaveis");
    // Not editable, so a name inserted by the button beside it is always one that DefineVariavel
    // listed.
    CBVariaveis->setEditable(false);
    BtnVariavel = botao(QStringLiteral("[···]"), QStringLiteral("BtnVariavel"), equacao);
    construtor->addWidget(CBVariaveis, 1);
    construtor->addWidget(BtnVariavel);
    // The button names and captions run parallel to the list of destination fields below; the loop
    // joins them by index, so an insertion in one needs the same in the other and in the count of
    // 6.
    const std::pair<const char*, const char*> pecas[] = {{"BtnSoma", "+"},    {"BtnMenos", "-"},
                                                         {"BtnVezes", "×"},   {"BtnDividido", "÷"},
                                                         {"BtnAbrePar", "("}, {"BtnFechaPar", ")"}};
    QPushButton** destinos[] = {&BtnSoma, &BtnMenos, &BtnVezes, &BtnDividido, &BtnAbrePar, &BtnFechaPar};
    for (int i = 0; i < 6; ++i) {
        // The multiplication and division signs take more than one byte in UTF-8, so the text must
        // be decoded as such.
        const QString peca = QString::fromUtf8(pecas[i].second);
        *destinos[i] = botao(peca, QLatin1String(pecas[i].first), equacao);
        (*destinos[i])->setFixedWidth(32);
        construtor->addWidget(*destinos[i]);
        // The piece is captured by value because the loop's variable is gone when the button is
        // clicked.
        connect(*destinos[i], &QPushButton::clicked, this, [this, peca] { InsereNaEquacaoNoCursor(peca); });
    }
    BtnElevado = botao(QStringLiteral("^"), QStringLiteral("BtnElevado"), equacao);
    BtnLimpaEq = botao(QStringLiteral("Limpar"), QStringLiteral("BtnLimpaEq"), equacao);
    BtnVariavel->setFixedWidth(48);
    BtnElevado->setFixedWidth(32);
    construtor->addWidget(BtnElevado);
    construtor->addWidget(BtnLimpaEq);
    le->addLayout(construtor);
    auto* decimaisEq = new QHBoxLayout;
    decimaisEq->addWidget(new QLabel(QStringLiteral("Casas decimais :")));
    EditNDecEq = nomeado(new QSpinBox(equacao), "EditNDecEq");
    EditNDecEq->setRange(0, MaximoDeCasasDecimais);
    decimaisEq->addWidget(EditNDecEq);
    CBColocarPontosEQ = nomeado(new QCheckBox(QStringLiteral("Colocar pontos de milhar")), "CBColocarPontosEQ");
    CBColocarPontosEQ->setChecked(true);
    decimaisEq->addWidget(CBColocarPontosEQ);
    decimaisEq->addStretch();
    le->addLayout(decimaisEq);
    PageControlVariaveis->addTab(equacao, QStringLiteral("Equações"));
    connect(BtnVariavel, &QPushButton::clicked, this, [this] {
        // The index is -1 while the list is empty, and then nothing is inserted. Otherwise the
        // name goes in between square brackets, so A becomes [A].
        if (CBVariaveis->currentIndex() >= 0)
            InsereNaEquacaoNoCursor(QLatin1Char('[') + CBVariaveis->currentText() + QLatin1Char(']'));
    });
    // Unlike the other pieces, the power sign is offered at the end of the text, wherever the
    // cursor is.
    connect(BtnElevado, &QPushButton::clicked, this, [this] {
        QString t = EditEquacao->toPlainText();
        int fim = int(t.size());
        // A refused insertion leaves the field, its cursor and the focus as they were.
        if (!InsereNaEquacao(t, fim, QStringLiteral("^"))) return;
        EditEquacao->setPlainText(t);
        EditEquacao->setFocus();
        EditEquacao->moveCursor(QTextCursor::End);
    });
    connect(BtnLimpaEq, &QPushButton::clicked, this, [this] {
        EditEquacao->clear();
        EditEquacao->setFocus();
        EditEquacao->moveCursor(QTextCursor::End);
    });

    // Date.
    auto* data = new QWidget;
    data->setObjectName(QStringLiteral("TabData"));
    auto* ld = new QVBoxLayout(data);
    auto* formato = new QGroupBox(QStringLiteral(" Formato da data "), data);
    auto* lf = new QVBoxLayout(formato);
    RBDiaMesAno = nomeado(new QRadioButton(QStringLiteral("Dia / Mês / Ano")), "RBDiaMesAno");
    RBMesAno = nomeado(new QRadioButton(QStringLiteral("Mês / Ano")), "RBMesAno");
    RBDiaMes = nomeado(new QRadioButton(QStringLiteral("Dia / Mês")), "RBDiaMes");
    // Checked before the handlers below are connected; they use EditDataReferencia, which does not
    // exist yet at this point.
    RBMesAno->setChecked(true);
    lf->addWidget(RBDiaMesAno);
    lf->addWidget(RBMesAno);
    lf->addWidget(RBDiaMes);
    ld->addWidget(formato);
    auto* referencia = new QHBoxLayout;
    referencia->addWidget(new QLabel(QStringLiteral("Data de referência : ")));
    EditDataReferencia = nomeado(new TEditData(data), "EditDataReferencia");
    referencia->addWidget(EditDataReferencia);
    referencia->addStretch();
    ld->addLayout(referencia);
    ld->addStretch();
    PageControlVariaveis->addTab(data, QStringLiteral("Data"));
    const std::pair<QRadioButton*, tTipoData> formatos[] = {
        {RBDiaMesAno, tdDiaMesAno}, {RBMesAno, tdMesAno}, {RBDiaMes, tdDiaMes}};
    for (const auto& [rb, tipo] : formatos)
        connect(rb, &QRadioButton::toggled, this, [this, tipo](bool marcado) {
            // Switching formats fires toggled twice, once for the button being cleared and once
            // for the one being set. Only the second does the work.
            if (!marcado) return;
            // The date keeps its value; only the way it is written changes.
            const TDateTime d = EditDataReferencia->Data();
            // The date was taken out before this change because the edit reads its text in its
            // current format.
            EditDataReferencia->DefineTipoData(tipo);
            EditDataReferencia->DefineData(d);
        });

    // Text.
    auto* texto = new QWidget;
    texto->setObjectName(QStringLiteral("TabTexto"));
    auto* lt = new QVBoxLayout(texto);
    LTextos = nomeado(new QLabel(QStringLiteral("Variáveis texto não são processadas pela planilha. Podem, contudo, "
                                                "ser colocadas na planilha para classificar, complementar ou  "
                                                "comentar as amostragens.")),
                      "LTextos");
    LTextos->setWordWrap(true);
    lt->addWidget(LTextos);
    lt->addStretch();
    PageControlVariaveis->addTab(texto, QStringLiteral("Texto"));
}

// ---- state --------------------------------------------------------------------------------------------------------

bool TFConfiguraVariaveis::DicotomicaModificada() const { return PaginaDicotomica->Modificada(); }
bool TFConfiguraVariaveis::QualitativaModificada() const { return PaginaQualitativa->Modificada(); }

// With no modality object the dialog behaves as modality 2, the same default DefineVariavel uses.
quint8 TFConfiguraVariaveis::modalidade() const { return modalidade_ ? modalidade_->Modalidade : 2; }

void TFConfiguraVariaveis::mostraStatus(int painel, const QString& texto) {
    StatusBarVariaveis->DefineTextoDoPainel(painel, texto);
}

void TFConfiguraVariaveis::PreencheDialogoDaVariavel(const TVariavel& v) {
    // A type beyond tvData is shown on the text page. The others open the tab whose index equals
    // the type.
    const int pagina = v.Tipo > tvData ? int(tvTexto) : int(v.Tipo);
    // The page comes first because changing it runs aoMudarPagina, which centres the alignment for
    // the qualitative page. The stored alignment is set afterwards and so prevails.
    PageControlVariaveis->setCurrentIndex(pagina);
    EditNomeVar->setText(v.Nome);
    MemoDescricao->setPlainText(v.Descricao);
    // A dependent variable is shown as used even if its record says otherwise.
    CB_UsarComo_Variavel->setChecked(v.Usada != 0 || v.Dependente != 0);
    CB_E_VariavelDependente->setChecked(v.Dependente != 0);
    CBEFatorHomog->setChecked(v.FatorDeHomogeneizacao != 0);
    (v.Alinhamento == 0   ? RBAlinhamentoEsquerda
     : v.Alinhamento == 2 ? RbAlinhamentoCentro
                          : RBAlinhamentoDireita)
        ->setChecked(true);
    (v.Comportamento == 1   ? RBComportamentoPorp
     : v.Comportamento == 2 ? RBComportamentoInverso
                            : RBComportamentoIgnorado)
        ->setChecked(true);
    // The stored decimals go to the page of the variable's own type, as the numeric and equation
    // pages have separate fields.
    if (v.Tipo == tvNumerica) {
        EditNdec->setValue(v.CasasDecimais);
        CBColocarPontos->setChecked(v.PontosDeMilhar != 0);
    } else if (v.Tipo == tvEquacao) {
        EditNDecEq->setValue(v.CasasDecimais);
        CBColocarPontosEQ->setChecked(v.PontosDeMilhar != 0);
    } else {
        // For the other types the numeric page gets a proposal worked out from the column, ready
        // in case the user changes the type. It needs Coluna to be set before this method is
        // called.
        EditNdec->setValue(CasasDecimaisPropostas(*Grid, Coluna));
    }
    // Only the page of the variable's own type gets the stored table name; the other keeps its own
    // selection.
    if (v.Tipo == tvQualitativa) PaginaQualitativa->SelecionaTabela(v.NomeDaTabela);
    if (v.Tipo == tvDicotomica) PaginaDicotomica->SelecionaTabela(v.NomeDaTabela);
    EditEquacao->setPlainText(v.Equacao);
    if (v.Tipo == tvData) {
        (v.FormatoDaData == 1 ? RBDiaMes : v.FormatoDaData == 2 ? RBMesAno : RBDiaMesAno)->setChecked(true);
        // The format is set directly as well as through the radio button, because a button that
        // was already checked, as month/year is at first, sends no toggled signal.
        const tTipoData tipo = v.FormatoDaData == 1 ? tdDiaMes : v.FormatoDaData == 2 ? tdMesAno : tdDiaMesAno;
        EditDataReferencia->DefineTipoData(tipo);
        EditDataReferencia->DefineData(v.DataDeReferencia);
    }
    // Kept so that the name check at confirmation does not take the variable's own name for a
    // duplicate.
    NomeOriginal = v.Nome;
    AplicaRegras();
}

// Builds the record from the controls. Fields that belong to other pages keep the record's
// defaults, so an equation typed before moving to the numeric page is not carried along.
TRecVariavel TFConfiguraVariaveis::LeVariavelDoDialogo(const TRecVariavel& base) const {
    TRecVariavel v;
    // The dialog has no controls for these two fields, so they pass unchanged from the base
    // record.
    v.MascaraDeTransformacoes = base.MascaraDeTransformacoes;
    v.EquacaoAuxiliar = base.EquacaoAuxiliar;
    v.Nome = EditNomeVar->text();
    v.Descricao = MemoDescricao->toPlainText();
    v.Usada = CB_UsarComo_Variavel->isChecked() ? 1 : 0;
    v.Dependente = CB_E_VariavelDependente->isChecked() ? 1 : 0;
    // Keeps the rule that a dependent variable is a used one, whatever the first box shows.
    if (v.Dependente) v.Usada = 1;
    v.FatorDeHomogeneizacao = CBEFatorHomog->isChecked() ? 1 : 0;
    // The codes are 1 for proportional, 2 for inverse and 0 for indifferent.
    v.Comportamento = RBComportamentoPorp->isChecked() ? 1 : RBComportamentoInverso->isChecked() ? 2 : 0;
    // The codes do not follow the order on screen: 0 is left, 2 is centre and 1 is right.
    v.Alinhamento = RBAlinhamentoEsquerda->isChecked() ? 0 : RbAlinhamentoCentro->isChecked() ? 2 : 1;
    v.Tipo = quint8(PageControlVariaveis->currentIndex());
    switch (v.Tipo) {
    case tvNumerica:
        v.CasasDecimais = quint8(EditNdec->value());
        v.PontosDeMilhar = CBColocarPontos->isChecked() ? 1 : 0;
        break;
    // The record carries the options as well as the table's name. They are read from the stored
    // tables at this moment, so edits count only once the page has saved them.
    case tvQualitativa:
        v.NomeDaTabela = PaginaQualitativa->Selecionada();
        v.Opcoes = tabelas_.LeTabelaQualitativa(v.NomeDaTabela);
        break;
    case tvDicotomica:
        v.NomeDaTabela = PaginaDicotomica->Selecionada();
        v.Opcoes = tabelas_.LeTabelaDicotomica(v.NomeDaTabela);
        break;
    case tvEquacao:
        v.CasasDecimais = quint8(EditNDecEq->value());
        v.PontosDeMilhar = CBColocarPontosEQ->isChecked() ? 1 : 0;
        v.Equacao = EditEquacao->toPlainText();
        break;
    case tvData:
        // The codes mirror those in PreencheDialogoDaVariavel: 1 is day/month, 2 is month/year and
        // 0 is the full date.
        v.FormatoDaData = RBDiaMes->isChecked() ? 1 : RBMesAno->isChecked() ? 2 : 0;
        // Read in the edit's own format: a month/year text read as day/month/year would give another date.
        v.DataDeReferencia = EditDataReferencia->Data();
        break;
    default: break;
    }
    return v;
}

// ---- rules ----------------------------------------------------------------------------------------------------------

void TFConfiguraVariaveis::aplicaRegrasDaPagina() {
    const int p = PageControlVariaveis->currentIndex();
    // Only numeric and equation variables may be dependent.
    const bool dependentePermitida = p == tvNumerica || p == tvEquacao;
    // The mark is cleared with signals blocked because its toggled signal leads to AplicaRegras,
    // which would call this method again.
    if (!dependentePermitida) {
        const QSignalBlocker b(CB_E_VariavelDependente);
        CB_E_VariavelDependente->setChecked(false);
    }
    CB_E_VariavelDependente->setEnabled(dependentePermitida);
    LCBUsarComoDependente->setEnabled(dependentePermitida);
    pinta(CB_E_VariavelDependente, dependentePermitida ? palette().color(QPalette::Button) : QColor(192, 192, 192));
    // Text variables never show the use panel, and date variables show it only in modality 0.
    const bool usoVisivel = p != tvTexto && (p != tvData || modalidade() == 0);
    PanelVEmUso->setVisible(usoVisivel);
    // A qualitative or dichotomic variable cannot be confirmed until a table is selected. The
    // other pages have no such condition here.
    if (p == tvQualitativa)
        ActConfirmar->setEnabled(!PaginaQualitativa->Selecionada().isEmpty());
    else if (p == tvDicotomica)
        ActConfirmar->setEnabled(!PaginaDicotomica->Selecionada().isEmpty());
    else
        ActConfirmar->setEnabled(true);
}

// Recomputes the dialog's appearance from the page, the boxes and the modality. It can be called
// after any change, and the page's rules run first because they may clear the dependent mark that
// the rest reads.
void TFConfiguraVariaveis::AplicaRegras() {
    aplicaRegrasDaPagina();
    const quint8 m = modalidade();
    const int p = PageControlVariaveis->currentIndex();
    const bool automatico = EstadoOuInicial(janela_).CriarValorHomogeneizadoAutomaticamente;
    const bool dependente = CB_E_VariavelDependente->isChecked();
    // Outside modality 1 a dependent variable is forced to be used. Signals are blocked so that
    // the correction does not start another round of the rules.
    if (m != 1 && dependente && !CB_UsarComo_Variavel->isChecked()) {
        const QSignalBlocker b(CB_UsarComo_Variavel);
        CB_UsarComo_Variavel->setChecked(true);
    }
    const tLegendaDoUso l = LegendaDoUso(m, dependente, automatico);
    CB_UsarComo_Variavel->setText(l.Legenda);
    CB_UsarComo_Variavel->setToolTip(l.Dica);
    CB_E_VariavelDependente->setToolTip(l.DicaDaDependente);
    LCBUsarComoDependente->setToolTip(l.DicaDaDependente);
    // Yellow marks the dependent variable on both the small square and the whole panel; otherwise
    // they take the ordinary button colour.
    const QColor marca = dependente ? QColor(255, 255, 0) : palette().color(QPalette::Button);
    pinta(ShIdVarDep, marca);
    pinta(PanelVEmUso, marca);
    // The line also stays while the mouse is over the dependent box or its label, which
    // eventFilter records in destaque_.
    SHVDep1->setVisible(dependente || destaque_);

    // Alignment is wide where the behaviour group is hidden.
    const bool comportamento = m != 1 && p != tvTexto;
    GrupoComportamento->setVisible(comportamento);

    if (m == 1) {
        // isVisibleTo tells whether the box would show once the dialog does. A plain isVisible
        // would be false for the call made in the constructor, before the dialog is open.
        CBEFatorHomog->setVisible(CB_UsarComo_Variavel->isVisibleTo(this) && automatico);
        CBEFatorHomog->setEnabled(!dependente);
        // The image needs all four conditions, so checking the factor box while the variable is
        // dependent does not show it.
        ImagemHomog->setVisible(CBEFatorHomog->isVisibleTo(this) && CBEFatorHomog->isChecked() && automatico &&
                                !dependente);
    } else {
        CBEFatorHomog->setVisible(false);
    }

    // Read after the correction above, so a variable just forced into use gets the used image and
    // icon.
    const bool usada = CB_UsarComo_Variavel->isChecked();
    ImgBolaVerde->setVisible(usada);
    ImageXVermelho->setVisible(!usada);
    QFont f = CB_UsarComo_Variavel->font();
    f.setItalic(dependente);
    f.setPointSize(dependente ? 11 : 10);
    CB_UsarComo_Variavel->setFont(f);
    QPalette pal = CB_UsarComo_Variavel->palette();
    pal.setColor(QPalette::WindowText, dependente ? QColor(0x5C, 0x5C, 0x5C) : QColor(Qt::black));
    CB_UsarComo_Variavel->setPalette(pal);
    setWindowIcon(QIcon(dependente ? FImagens()->IconeVarDep()
                        : usada    ? FImagens()->IconeVarIndep()
                                   : FImagens()->IconeVarIndepNUSada()));
    LTipoVariavel->setText(TextoDoTipoDeVariavel(p, m, dependente, CBEFatorHomog->isChecked()));
    // Both lists are refreshed whichever page is open, so each shows its chosen table when the
    // user gets there.
    PaginaQualitativa->MostraEscolhidaNaLista();
    PaginaDicotomica->MostraEscolhidaNaLista();
}

// When this runs the tab has already changed, and paginaAtual_ still names the page being left.
// That is how the page with possible unsaved edits is found.
void TFConfiguraVariaveis::aoMudarPagina(int pagina) {
    TQuadroDeTabelas* deixada = paginaAtual_ == tvQualitativa  ? PaginaQualitativa
                                : paginaAtual_ == tvDicotomica ? PaginaDicotomica
                                                               : nullptr;
    if (deixada && !deixada->SaiDaPagina()) {
        // The user kept the modified table: the page stays.
        const QSignalBlocker b(PageControlVariaveis);
        // Going back must not count as another page change, or the question about the table would
        // be asked again; hence the blocked signals.
        PageControlVariaveis->setCurrentIndex(paginaAtual_);
        return;
    }
    // Updated only once leaving has been accepted, so a refused change leaves it naming the page
    // still in view.
    paginaAtual_ = pagina;
    if (pagina == tvQualitativa) {
        PaginaQualitativa->EntraNaPagina();
        // Centre is the starting alignment each time the qualitative page is entered; the user can
        // still choose another.
        RbAlinhamentoCentro->setChecked(true);
    } else if (pagina == tvDicotomica) {
        PaginaDicotomica->EntraNaPagina();
    }
    AplicaRegras();
}

void TFConfiguraVariaveis::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Taken again from the tab widget, because the page chosen before the signal was connected
    // never passed through aoMudarPagina.
    paginaAtual_ = PageControlVariaveis->currentIndex();
    // The grids are prepared before a page is entered below. The page already open gets no change
    // signal at this point, so it is entered by hand.
    for (TQuadroDeTabelas* p : {PaginaQualitativa, PaginaDicotomica}) p->PreparaGrade();
    if (paginaAtual_ == tvQualitativa) PaginaQualitativa->EntraNaPagina();
    if (paginaAtual_ == tvDicotomica) PaginaDicotomica->EntraNaPagina();
    AplicaRegras();
    EditNomeVar->setFocus();
}

// Makes plain widgets act as controls: the label toggles the box beside it, and the panel and the
// red mark toggle the use of the variable. Clicks handled here return true and go no further.
bool TFConfiguraVariaveis::eventFilter(QObject* o, QEvent* e) {
    const auto t = e->type();
    if (o == LCBUsarComoDependente && t == QEvent::MouseButtonRelease) {
        // The dependent box may be disabled on this page, and toggle() would change it even so.
        if (CB_E_VariavelDependente->isEnabled()) CB_E_VariavelDependente->toggle();
        return true;
    }
    if ((o == PanelVEmUso || o == ImageXVermelho) && t == QEvent::MouseButtonRelease) {
        if (PageControlVariaveis->currentIndex() != tvTexto) CB_UsarComo_Variavel->toggle();
        return true;
    }
    // Hovering over either the label or its box highlights both as one control. The event is then
    // passed on, so the widgets keep their own hover behaviour.
    if ((o == LCBUsarComoDependente || o == CB_E_VariavelDependente) && (t == QEvent::Enter || t == QEvent::Leave)) {
        destaque_ = t == QEvent::Enter;
        QFont f = LCBUsarComoDependente->font();
        f.setBold(destaque_);
        f.setUnderline(destaque_);
        LCBUsarComoDependente->setFont(f);
        // When the mouse leaves, the line stays if the variable is dependent, the same condition
        // AplicaRegras uses.
        SHVDep1->setVisible(destaque_ || CB_E_VariavelDependente->isChecked());
    }
    return QDialog::eventFilter(o, e);
}

void TFConfiguraVariaveis::menuDoCampo(QWidget* campo, const QPoint& p) {
    // Clearing deletes the actions of the previous opening, together with their connections to the
    // other field.
    PopMenuEdits->clear();
    // The menu is opened for one of the two fields, so exactly one of these pointers is set, and
    // the handlers choose by it.
    auto* linha = qobject_cast<QLineEdit*>(campo);
    auto* memo = qobject_cast<QPlainTextEdit*>(campo);
    QAction* copiar = PopMenuEdits->addAction(QStringLiteral("Copiar"));
    copiar->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    QAction* colar = PopMenuEdits->addAction(QStringLiteral("Colar"));
    colar->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    QAction* recortar = PopMenuEdits->addAction(QStringLiteral("Recortar"));
    recortar->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    QAction* apagar = PopMenuEdits->addAction(QStringLiteral("Apagar"));
    apagar->setShortcut(QKeySequence(QStringLiteral("Ctrl+Del")));
    connect(copiar, &QAction::triggered, campo, [linha, memo] { linha ? linha->copy() : memo->copy(); });
    connect(colar, &QAction::triggered, campo, [linha, memo] { linha ? linha->paste() : memo->paste(); });
    connect(recortar, &QAction::triggered, campo, [linha, memo] { linha ? linha->cut() : memo->cut(); });
    // Deleting with nothing selected empties the field.
    connect(apagar, &QAction::triggered, campo, [linha, memo] {
        if (linha) linha->hasSelectedText() ? linha->del() : linha->clear();
        // textCursor() returns a copy, but removing the selected text through it still edits the
        // field's document.
        if (memo) memo->textCursor().hasSelection() ? memo->textCursor().removeSelectedText() : memo->clear();
    });
    // popup returns at once; the chosen action runs later. The point comes in the field's
    // coordinates and must be turned into screen ones.
    PopMenuEdits->popup(campo->mapToGlobal(p));
}

// ---- the equation builder -----------------------------------------------------------------------------------------

void TFConfiguraVariaveis::InsereNaEquacaoNoCursor(const QString& peca) {
    // The insertion is worked out on a copy of the text, and the field changes only when
    // InsereNaEquacao accepts the piece.
    QString t = EditEquacao->toPlainText();
    int cursor = EditEquacao->textCursor().position();
    if (!InsereNaEquacao(t, cursor, peca)) return;
    EditEquacao->setPlainText(t);
    EditEquacao->setFocus();
    // setPlainText sends the cursor back to the start, so it is put at the position worked out
    // with the insertion, letting the user go on typing from there.
    QTextCursor c = EditEquacao->textCursor();
    c.setPosition(cursor);
    EditEquacao->setTextCursor(c);
}

// ---- confirming and closing -----------------------------------------------------------------------------------------

void TFConfiguraVariaveis::confirmar() {
    // The checks run in order: equation, name, description, then unsaved tables. A failed one puts
    // the focus on its field and returns, leaving the dialog open with what was typed.
    const int p = PageControlVariaveis->currentIndex();
    if (p == tvEquacao) {
        // A text of exactly the maximum size is accepted; one character more is refused.
        if (EditEquacao->toPlainText().size() > TamanhoMaximoDosTextos) {
            Servicos().Mensagem(PedidoMensagemDlg(MensagemTextoLongo(QStringLiteral("Equação")), mtWarning, mbOK));
            EditEquacao->setFocus();
            return;
        }
        // AvisaErroDaEquacao answers false when the equation may not be kept, and the user stays
        // on the field to correct it.
        if (!AvisaErroDaEquacao(*Grid, VerificaEquacao(*Grid, EditEquacao->toPlainText()))) {
            EditEquacao->setFocus();
            return;
        }
    }
    // The names to compare with are those offered by the equation builder, which DefineVariavel
    // filled from the sheet's titles. The column's own name is among them, hence NomeOriginal.
    QStringList nomes;
    for (int i = 0; i < CBVariaveis->count(); ++i) nomes << CBVariaveis->itemText(i);
    // The field shows what is wrong with it while the message is up.
    if (EditNomeVar->text().trimmed().isEmpty())
        EditNomeVar->setStyleSheet(QStringLiteral("QLineEdit { background: red; }"));
    else if (NomeDeVariavelDuplicado(EditNomeVar->text(), nomes, NomeOriginal))
        EditNomeVar->setStyleSheet(QStringLiteral("QLineEdit { background: red; color: white; font-weight: bold; }"));
    const bool nomeAceito = VerificaNomeDaVariavel(EditNomeVar->text(), nomes, NomeOriginal);
    // The red is removed whatever the result, since by now the message has been answered.
    EditNomeVar->setStyleSheet(QString());
    if (!nomeAceito) {
        EditNomeVar->setFocus();
        // Selects the refused name, so that typing replaces it.
        EditNomeVar->selectAll();
        return;
    }
    if (MemoDescricao->toPlainText().size() > TamanhoMaximoDosTextos) {
        Servicos().Mensagem(PedidoMensagemDlg(MensagemTextoLongo(QStringLiteral("Descrição")), mtWarning, mbOK));
        MemoDescricao->setFocus();
        return;
    }
    // A cell still being edited must be closed first, or its change would be missed by the two
    // tests below.
    for (TQuadroDeTabelas* q : {PaginaDicotomica, PaginaQualitativa}) q->EncerraEdicoes();
    if (DicotomicaModificada()) {
        switch (Servicos().PerguntaSimNaoCancela("A tabela dicotômica [" + PaginaDicotomica->Selecionada() +
                                                 "] foi modificada.\r\nDeseja gravar as alterações ?")) {
        case mrYes:
            if (PaginaDicotomica->Pagina().Salva()) done(mrOk);
            return;
        case mrNo: done(mrNo); return;
        // Cancelling the question returns to the dialog, with the edits still in the page.
        default: return;
        }
    }
    if (QualitativaModificada()) {
        switch (Servicos().PerguntaSimNaoCancela("A tabela qualitativa [" + PaginaQualitativa->Selecionada() +
                                                 "] foi modificada.\r\nDeseja gravar as alterações ?")) {
        case mrYes:
            // A table with blank cells is not saved: the dialog stays, so the edits are not thrown away.
            if (PaginaQualitativa->Pagina().Salva()) done(mrOk);
            return;
        case mrNo: done(mrOk); return;
        default: return;
        }
    }
    // Brings the boxes to a state the type allows before they are read back. On the text page both
    // end unchecked; a dependent equation ends with both checked. The line that forces use must
    // come last, after the dependent mark is settled.
    if (p != tvNumerica && p != tvEquacao) CB_E_VariavelDependente->setChecked(false);
    if (p == tvTexto) CB_UsarComo_Variavel->setChecked(false);
    if (CB_E_VariavelDependente->isChecked()) CB_UsarComo_Variavel->setChecked(true);
    done(mrOk);
}

// A grid cell being edited takes the first Esc, which cancels only that edit; the next one closes
// the dialog. Cancelar comes through here too.
void TFConfiguraVariaveis::reject() {
    if (PaginaQualitativa->CancelaEdicaoDaGrade()) return;
    if (PaginaDicotomica->CancelaEdicaoDaGrade()) return;
    done(mrCancel);
}

void TFConfiguraVariaveis::done(int r) {
    // The name goes back as it will be stored, so the sheet and the file agree on it.
    EditNomeVar->setText(LimpaNomeParaGravacao(EditNomeVar->text()));
    // Saved on every way of closing, cancelling included. pos() and size() match the move and
    // resize of the constructor, so the window reopens where it was.
    GravaGeometria(ini_, QStringLiteral("JDefV_"), QRect(pos(), size()));
    QDialog::done(r);
}

// ---- the sheet's operation ----------------------------------------------------------------------------------------

bool DefineVariavel(TGridOrvan& grade, int col, TControleTabelas& tabelas, const tObjModalidadeEstatistica* Modalidade,
                    const tEstadoDaJanelaDoOrvan* Janela) {
    TGridOrvanDados& g = grade.Dados();
    // Column 0 and columns past the grid hold no variable and are refused before any window opens.
    if (col < 1 || col >= g.ColCount()) return false;
    const quint8 modo = Modalidade ? Modalidade->Modalidade : 2;
    TFConfiguraVariaveis d(g, tabelas, IniPrincipal, Modalidade, Janela, grade.window());
    // Set before the dialog is filled, because the proposed number of decimals is worked out for
    // this column.
    d.Coluna = col;
    // Row 0 holds the titles. The loop stops at the lower of the two limits: with 5 as the last
    // used column and a column count of 4, it reads columns 1 to 3.
    for (int c = 1; c <= g.UltimaColunaUsada() && c < g.ColCount(); ++c) d.CBVariaveis->addItem(g.Celula(c, 0));
    // In the descriptive modality the homogenised value can be named in an equation before its
    // column exists, so its name is added by hand.
    if (modo == ModalidadeDescritiva && !g.ExisteColunaValorHomogeneizado())
        d.CBVariaveis->addItem(NomeValorHomogeneizado);
    const TVariavel* antiga = g.VariavelDaColuna(col);
    if (antiga) {
        d.PreencheDialogoDaVariavel(*antiga);
    } else {
        // A column without a variable is named by its title, which the name check must not take for another's.
        d.EditNomeVar->setText(g.Celula(col, 0));
        d.NomeOriginal = g.Celula(col, 0);
    }
    // Any answer other than mrOk leaves the column's definition as it was.
    if (ExecutaModal(d) != mrOk) return false;
    // The controls are read after the dialog has closed but while it still exists. For a new
    // variable an empty record serves as the base.
    const TRecVariavel nova = d.LeVariavelDoDialogo(antiga ? antiga->Registro() : TRecVariavel{});
    tOpcoesDaDefinicao op;
    op.Modalidade = modo;
    op.CriarValorHomogeneizado = EstadoOuInicial(Janela).CriarValorHomogeneizadoAutomaticamente;
    QFont negrito = grade.font();
    negrito.setBold(true);
    // The font is captured by value, so the measuring function does not depend on the local
    // variable. It measures titles in bold.
    op.LarguraDoTitulo = [negrito](const QString& t) { return QFontMetrics(negrito).horizontalAdvance(t); };
    const bool r = AplicaDefinicaoDeVariavel(g, col, nova, op);
    // The grid is repainted whether or not the definition was accepted; the return value tells the
    // caller which.
    grade.viewport()->update();
    return r;
}
