/*
 * Lets the user edit, in one modal dialog, the values of the object under appraisal in a grid and
 * the texts, genders, units and multiplier that describe it. EditaObjetoAvaliandoEm loads the form
 * with PreparaEdicao, runs it, and copies the grid and the controls back only when it was
 * confirmed. A change in a control goes through AtualizaFrase, which refreshes the multiplier's
 * row and the sentence and then refits the window's height through AjustaAltura and dispoe. The
 * grid is rebuilt from the list CaracteristicasDoAvaliando, so what was typed in the cells has to
 * reach that list before a rebuild. ActConfirmaExecute checks the values first and keeps the
 * dialog open when the user chooses to correct one.
 */
#include "regression/ui/QVObjetoAvaliando.h"

#include "base/core/Modalidade.h"
#include "base/core/Embaralhador.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Edits.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "base/core/OpcoesRelatorio.h"
#include "regression/core/ObjetoAvaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "spreadsheet/ui/QvGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>


namespace {
const QString Secao = QStringLiteral("LayOut");
// IniPrincipal may be null; the default then stands, and gravaBool drops the write.
bool leBool(const QString& chave, bool padrao) {
    return IniPrincipal ? IniPrincipal->ReadBool(Secao, chave, padrao) : padrao;
}
void gravaBool(const QString& chave, bool v) {
    if (IniPrincipal) IniPrincipal->WriteBool(Secao, chave, v);
}
} // namespace

// The lambda looks OnClick up at the moment of the click, so the handler can be set after
// construction. It hangs on clicked, which Qt emits for the user's action and not for setChecked,
// so DefineItemIndex does not run it.
TRadioGroup::TRadioGroup(const QStringList& Itens, QWidget* pai) : QGroupBox(pai) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    for (const QString& t : Itens) {
        auto* b = new QRadioButton(t, this);
        l->addWidget(b);
        botoes_ << b;
        connect(b, &QRadioButton::clicked, this, [this] {
            if (OnClick) OnClick();
        });
    }
}

// Answers -1 while no button is checked, and LeControles stores that -1 as it is.
int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < botoes_.size(); ++i)
        if (botoes_[i]->isChecked()) return i;
    return -1;
}

// In a group where nothing is checked yet, an index outside the range leaves it so, and ItemIndex
// goes on answering -1.
void TRadioGroup::DefineItemIndex(int i) {
    for (int k = 0; k < botoes_.size(); ++k) botoes_[k]->setChecked(k == i);
}

TFBemAvaliando::TFBemAvaliando(TGridOrvanDados& amostra, tAvaliando& avaliando,
                               const tObjModalidadeEstatistica* Modalidade, const tOpcoesRelatorio& Opcoes,
                               QWidget* pai)
    : QDialog(pai), Amostra(amostra), modalidade_(Modalidade), opcoes_(Opcoes), avaliando_(avaliando) {
    PainelTopo = new QFrame(this);
    CBOcultarNaoUsadas = new QCheckBox(QStringLiteral("Ocultar as variáveis não usadas"), PainelTopo);
    CBOcultarNaoUsadas->setGeometry(8, 6, 260, 22);
    auto* ordenar = new QLabel(QStringLiteral("Ordenar por"), PainelTopo);
    ordenar->setGeometry(290, 8, 80, 18);
    RBOrdemAlf = new QRadioButton(QStringLiteral("Alfabética"), PainelTopo);
    RBOrdemAlf->setGeometry(372, 6, 100, 22);
    RBOrdemPos = new QRadioButton(QStringLiteral("Posição na planilha"), PainelTopo);
    RBOrdemPos->setGeometry(474, 6, 170, 22);
    GridAvaliando = new TGridOrvan(this);
    // The values are typed one after the other along the row.
    GridAvaliando->SetTabEntreCelulas(true);
    PainelDados = new QFrame(this);
    // Takes the member pointer by reference, so one call creates the edit, assigns it, puts its
    // keys and focus under eventFilter and ties its text to the sentence.
    auto edit = [this](QLineEdit*& e) {
        e = new TEditTexto(PainelDados);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { AtualizaFrase(); });
    };
    edit(EdtNomeObjeto);
    edit(EdtUnVarDep);
    edit(EdtNomeMultiplic);
    edit(EdtUnMultiplic);
    edit(EdtNomeValAval);
    edit(EdtUnValAval);
    EdtNomeObjeto->setToolTip(QStringLiteral("Nome do objeto a ser avaliado"));
    EdtNomeMultiplic->setToolTip(QStringLiteral("Identificação do multiplicador do valor estimado"));
    auto grupo = [this](TRadioGroup*& g, QStringList itens) {
        g = new TRadioGroup(itens, PainelDados);
        g->DefineOnClick([this] { AtualizaFrase(); });
    };
    grupo(RGGenObjeto, {QStringLiteral("Masc.  ."), QStringLiteral("Fem.")});
    grupo(RGPosUnVarDep, {QStringLiteral("Ant."), QStringLiteral("Post.")});
    grupo(RGGenMultiplic, {QStringLiteral("Masc."), QStringLiteral("Fem.")});
    grupo(RGPosUnMultiplic, {QStringLiteral("Ant."), QStringLiteral("Post.")});
    grupo(RGGenValAval, {QStringLiteral("Masc."), QStringLiteral("Fem.")});
    grupo(RGPosUnValAval, {QStringLiteral("Ant."), QStringLiteral("Post.")});
    EdtValMultiplicador = new tEdit_Real(PainelDados);
    EdtValMultiplicador->installEventFilter(this);
    BevelMultiplicador1 = new QFrame(PainelDados);
    BevelMultiplicador2 = new QFrame(PainelDados);
    // The bevels frame the value's row from behind: on top they would take the clicks meant for the value.
    for (QFrame* b : {BevelMultiplicador1, BevelMultiplicador2}) {
        b->setFrameShape(QFrame::StyledPanel);
        b->lower();
    }
    // A zero is shown as a blank, but not while the user is in the edit: the "0" that begins 0.5
    // must stay there. Clearing fires this handler once more, and the test for an empty text ends
    // it.
    connect(EdtValMultiplicador, &QLineEdit::textChanged, this, [this] {
        if (EdtValMultiplicador->Valor() == 0 && !EdtValMultiplicador->hasFocus() &&
            !EdtValMultiplicador->text().isEmpty())
            EdtValMultiplicador->clear();
        AtualizaFrase();
    });
    LvariavelDependente = new QLabel(PainelDados);
    LblValorFinal = new QLabel(QStringLiteral("Valor avaliado final"), PainelDados);
    LblVarDep = new QLabel(PainelDados);
    LblPosicao = new QLabel(QStringLiteral("Posição"), PainelDados);
    LblValorCaracMult = new QLabel(PainelDados);
    LUnidadesArea = new QLabel(PainelDados);
    LImovelSAvaliacao = new QLabel(PainelDados);
    LImovelSAvaliacao->setWordWrap(true);
    exObjeto_ = new QLabel(QStringLiteral("(ex: Casa, Terreno)"), PainelDados);
    exMult_ = new QLabel(QStringLiteral("(ex: Área)"), PainelDados);
    exFinal_ = new QLabel(QStringLiteral("(ex : Valor de mercado)"), PainelDados);
    lObjeto_ = new QLabel(QStringLiteral("Objeto sob avaliação"), PainelDados);
    lMult_ = new QLabel(QStringLiteral("Característica multiplicativa"), PainelDados);
    // Four rows of 50 pixels, then the multiplier's row and the sentence, so that the grid keeps room in a
    // 480-pixel window; PainelDadosResize places them across.
    int y = 6;
    // These heights are the only source of the rows' vertical places: 6, 56, 106 and 156, which
    // leaves y at 206 for the multiplier's bevel and 244 for the sentence. PainelDadosResize reads
    // each label's y back and changes only what lies across.
    for (QLabel* rotulo : {lObjeto_, LvariavelDependente, lMult_, LblValorFinal}) {
        rotulo->move(8, y);
        y += 50;
    }
    for (QLabel* exemplo : {exObjeto_, exMult_, exFinal_}) exemplo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BevelMultiplicador1->move(4, y);
    LImovelSAvaliacao->setGeometry(8, y + 38, 620, 40);

    PanelBotoes = new QFrame(this);
    BevelFinal = new QFrame(PanelBotoes);
    BevelFinal->setFrameShape(QFrame::HLine);
    BevelFinal->setFrameShadow(QFrame::Sunken);
    ActConfirma = new QAction(QStringLiteral("Confirmar informações"), this);
    ActAbandona = new QAction(QStringLiteral("Abandonar esta janela"), this);
    // As a window shortcut, Escape goes to ActAbandonaExecute, which first closes an open cell
    // edit instead of closing the dialog at once.
    ActEscape = new QAction(this);
    ActEscape->setShortcut(QKeySequence(Qt::Key_Escape));
    ActEscape->setShortcutContext(Qt::WindowShortcut);
    addAction(ActEscape);
    connect(ActConfirma, &QAction::triggered, this, [this] { ActConfirmaExecute(); });
    connect(ActAbandona, &QAction::triggered, this, [this] { ActAbandonaExecute(); });
    connect(ActEscape, &QAction::triggered, this, [this] { ActAbandonaExecute(); });
    SBConfirma = new QPushButton(ActConfirma->text(), PanelBotoes);
    SBCancelar = new QPushButton(ActAbandona->text(), PanelBotoes);
    // An auto-default button would be clicked by the dialog on Enter. Here Enter belongs to
    // eventFilter and keyPressEvent, which confirm.
    SBConfirma->setAutoDefault(false);
    SBCancelar->setAutoDefault(false);
    connect(SBConfirma, &QPushButton::clicked, ActConfirma, &QAction::trigger);
    connect(SBCancelar, &QPushButton::clicked, ActAbandona, &QAction::trigger);
    // The button only triggers the action and does not follow its state by itself. This connection
    // must exist before ActConfirma is disabled further down for a locked sample.
    connect(ActConfirma, &QAction::changed, SBConfirma, [this] { SBConfirma->setEnabled(ActConfirma->isEnabled()); });

    connect(CBOcultarNaoUsadas, &QCheckBox::clicked, this, [this] { CBOcultarNaoUsadasClick(); });
    connect(RBOrdemAlf, &QRadioButton::clicked, this, [this] { RBOrdemPosClick(); });
    connect(RBOrdemPos, &QRadioButton::clicked, this, [this] { RBOrdemPosClick(); });
    // AtualizaFrase refreshes this label too, but it returns early while the controls are being
    // loaded; these two connections also work during the load.
    connect(EdtNomeObjeto, &QLineEdit::textChanged, this, [this] { AtualizaRotuloDoMultiplicador(); });
    connect(EdtNomeMultiplic, &QLineEdit::textChanged, this, [this] { AtualizaRotuloDoMultiplicador(); });
    GridAvaliando->installEventFilter(this);
    // Tab follows the rows as they read, name and gender before unit and place, and ends on the multiplying
    // value below them; created in another order, Tab would pass through every radio group before the value.
    struct Linha {
        QLineEdit* nome;
        TRadioGroup* genero;
        QLineEdit* unidade;
        TRadioGroup* posicao;
    };
    // A null marks a place the row does not have: the object has no unit, and the dependent
    // variable has no name to type.
    const Linha linhas[] = {{EdtNomeObjeto, RGGenObjeto, nullptr, nullptr},
                            {nullptr, nullptr, EdtUnVarDep, RGPosUnVarDep},
                            {EdtNomeMultiplic, RGGenMultiplic, EdtUnMultiplic, RGPosUnMultiplic},
                            {EdtNomeValAval, RGGenValAval, EdtUnValAval, RGPosUnValAval}};
    QList<QWidget*> ordem;
    auto inclui = [&ordem](TRadioGroup* g) {
        if (g)
            for (QRadioButton* b : g->Botoes()) ordem << b;
    };
    for (const Linha& l : linhas) {
        if (l.nome) ordem << l.nome;
        inclui(l.genero);
        if (l.unidade) ordem << l.unidade;
        inclui(l.posicao);
    }
    ordem << EdtValMultiplicador << SBConfirma << SBCancelar;
    // setTabOrder links one pair at a time, so the pairs have to be chained from first to last for
    // the whole order to hold.
    for (qsizetype i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    // FormCreate.
    TGridOrvanDados& g = GridAvaliando->Dados();
    // The colour is kept as one integer with red in the lowest byte: the default 8421504 splits
    // into 128, 128 and 128, a middle grey.
    int fundo = IniPrincipal ? IniPrincipal->ReadInteger(Secao, QStringLiteral("GrFD"), 8421504) : 8421504;
    g.SetCorFundo(QColor(fundo & 0xFF, (fundo >> 8) & 0xFF, (fundo >> 16) & 0xFF));
    // One flag of the sample locks the grid, the data panel and the confirm action together; the
    // dialog can still be opened to look at the values.
    bool editavel = Amostra.Editavel;
    g.Editavel = editavel;
    PainelDados->setEnabled(editavel);
    ActConfirma->setEnabled(editavel);
    QString titulo = QStringLiteral("Objeto a ser avaliado");
    if (!editavel) titulo += TextoAlteracoesBloqueadas;
    titulo += "      [" + DecodificaTexto(VersaoOrvan) + "]";
    setWindowTitle(titulo);
    EdtValMultiplicador->DefineCasasDecimais(opcoes_.NumDecimais);
    g.AoSairDaEdit = [this](QObject*) {
        // An edit that left the value as it was is no change: the reports stay up to date.
        if (GridAvaliando->EdicaoSemMudanca()) return;
        GridAvaliando->Dados().RecalculaEquacoesDaLinhaAtual();
        GridAvaliando->Dados().SinalizaModificacao(1);
    };
    g.OnDrawDataCell = [this](QObject*, int ACol, int ARow, const QString& Texto) {
        GridAvaliandoDrawDataCell(ACol, ARow, Texto);
    };
    resize(670, 480);
    // Qt holds back the resize event of a window that is not shown yet, so the first layout is
    // done by hand.
    dispoe();
    FormResize();
}

// The body of the destructor runs before Qt deletes the children, so the grid and its data still
// exist here.
TFBemAvaliando::~TFBemAvaliando() { LimpaColunasDoAvaliando(GridAvaliando->Dados()); }

// Only reads the controls, so it can be called on each keystroke as well as after the dialog has
// closed. A radio group without a choice gives -1.
void TFBemAvaliando::LeControles(tDescricaoDoAvaliando& d) const {
    d.NomeDoObjeto = EdtNomeObjeto->text();
    d.UnidadeDaDependente = EdtUnVarDep->text();
    d.NomeDoMultiplicador = EdtNomeMultiplic->text();
    d.UnidadeDoMultiplicador = EdtUnMultiplic->text();
    d.NomeDoValorFinal = EdtNomeValAval->text();
    d.UnidadeDoValorFinal = EdtUnValAval->text();
    d.GeneroDoObjeto = static_cast<int16_t>(RGGenObjeto->ItemIndex());
    d.PosicaoDaUnidadeDependente = static_cast<int16_t>(RGPosUnVarDep->ItemIndex());
    d.GeneroDoMultiplicador = static_cast<int16_t>(RGGenMultiplic->ItemIndex());
    d.PosicaoDaUnidadeMultiplicador = static_cast<int16_t>(RGPosUnMultiplic->ItemIndex());
    d.GeneroDoValorFinal = static_cast<int16_t>(RGGenValAval->ItemIndex());
    d.PosicaoDaUnidadeValorFinal = static_cast<int16_t>(RGPosUnValAval->ItemIndex());
    d.ValorDoMultiplicador = EdtValMultiplicador->Valor();
}

void TFBemAvaliando::CarregaControles(const tDescricaoDoAvaliando& d) {
    // Each setText below fires textChanged. The flag keeps AtualizaFrase from composing a sentence
    // out of half-loaded controls.
    montando_ = true;
    EdtNomeObjeto->setText(d.NomeDoObjeto);
    EdtUnVarDep->setText(d.UnidadeDaDependente);
    EdtNomeMultiplic->setText(d.NomeDoMultiplicador);
    EdtUnMultiplic->setText(d.UnidadeDoMultiplicador);
    EdtNomeValAval->setText(d.NomeDoValorFinal);
    EdtUnValAval->setText(d.UnidadeDoValorFinal);
    RGGenObjeto->DefineItemIndex(d.GeneroDoObjeto);
    RGPosUnVarDep->DefineItemIndex(d.PosicaoDaUnidadeDependente);
    RGGenMultiplic->DefineItemIndex(d.GeneroDoMultiplicador);
    RGPosUnMultiplic->DefineItemIndex(d.PosicaoDaUnidadeMultiplicador);
    RGGenValAval->DefineItemIndex(d.GeneroDoValorFinal);
    RGPosUnValAval->DefineItemIndex(d.PosicaoDaUnidadeValorFinal);
    // The value goes in after the multiplier's name. While that name is blank, a change in the
    // object's name hides the multiplier's row and clears its value, so a value loaded earlier
    // could be lost.
    EdtValMultiplicador->DefineValor(d.ValorDoMultiplicador);
    // Removes the yellow that Destaca may have left. The cast gives the list a single element
    // type.
    for (QLineEdit* e : {EdtNomeObjeto, EdtUnVarDep, EdtNomeMultiplic, EdtUnMultiplic, EdtNomeValAval, EdtUnValAval,
                         static_cast<QLineEdit*>(EdtValMultiplicador)})
        e->setStyleSheet(QString());
    montando_ = false;
}

// Without a modality the dialog behaves as not descriptive, that is, with the grid.
bool TFBemAvaliando::descritivo() const { return modalidade_ && modalidade_->Modalidade == ModalidadeDescritiva; }

// Called for the first load and again whenever the filter or the order changes. The descriptive
// modality has no grid, so its window shrinks to the data panel and the buttons.
void TFBemAvaliando::MontaGridVariaveis() {
    if (descritivo()) {
        FixaTamanhoCliente(this, 654, 320);
        GridAvaliando->hide();
        PainelTopo->hide();
        dispoe();
    } else {
        // Every rebuild starts again from 480 pixels; AjustaAltura then fits and fixes the height.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        // With the fixed height of an earlier AjustaAltura still in force, this resize would be
        // held at the old height.
        resize(width(), 480);
        dispoe();
        // Cells are filled from the list, not from the grid's former contents.
        // CBOcultarNaoUsadasClick and RBOrdemPosClick therefore write the cells to the list before
        // they come here.
        MontaGradeDoAvaliando(Amostra, GridAvaliando->Dados(), avaliando_.CaracteristicasDoAvaliando,
                              CBOcultarNaoUsadas->isChecked(), RBOrdemAlf->isChecked());
        GridAvaliando->viewport()->update();
        // The limits are opened before AtualizaFrase, whose AjustaAltura then fixes the height
        // again. The width stays free from 670 pixels up.
        setMinimumSize(670, 460);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    AtualizaFrase();
}

// Shows or removes the multiplier's row and moves the sentence to suit. With the bevel at 206 and
// 30 pixels high, the sentence goes to 240 below a visible row and to 208 in place of a hidden
// one.
void TFBemAvaliando::MostraMultiplicador(bool Visivel) {
    for (QWidget* w : {static_cast<QWidget*>(EdtValMultiplicador), static_cast<QWidget*>(BevelMultiplicador1),
                       static_cast<QWidget*>(BevelMultiplicador2), static_cast<QWidget*>(LblValorCaracMult)})
        w->setVisible(Visivel);
    LUnidadesArea->setText(EdtUnMultiplic->text());
    if (Visivel) {
        LUnidadesArea->show();
        LImovelSAvaliacao->move(LImovelSAvaliacao->x(), BevelMultiplicador1->y() + BevelMultiplicador1->height() + 4);
    } else {
        LImovelSAvaliacao->move(LImovelSAvaliacao->x(), BevelMultiplicador1->y() + 2);
        // A hidden multiplier must not keep a value, so erasing its name also discards the number
        // typed. Setting the value can come back here through textChanged and AtualizaFrase; the
        // test for nonzero keeps the nested call from setting it again.
        if (EdtValMultiplicador->Valor() != 0) EdtValMultiplicador->DefineValor(0);
        EdtValMultiplicador->clear();
        LUnidadesArea->clear();
        LUnidadesArea->hide();
    }
    AjustaAltura();
}

// The name decides whether there is a multiplier at all: blank hides the row, anything else shows
// it.
void TFBemAvaliando::AtualizaRotuloDoMultiplicador() {
    tDescricaoDoAvaliando d;
    LeControles(d);
    MostraMultiplicador(!d.NomeDoMultiplicador.isEmpty());
    LblValorCaracMult->setText(RotuloDoMultiplicador(d));
}

void TFBemAvaliando::AtualizaFrase() {
    if (montando_) return;
    // This comes before the controls are read, because hiding the row clears the multiplier's
    // value and the sentence must be made from what remains.
    AtualizaRotuloDoMultiplicador();
    tDescricaoDoAvaliando d;
    LeControles(d);
    LImovelSAvaliacao->setText(FraseDoAvaliando(d, LvariavelDependente->text(), opcoes_.NumDecimais));
    AjustaAltura();
}

// Fits the data panel to the wrapped sentence and passes the difference on to the window. With the
// sentence at 240 and 40 high the panel takes 288, and a 480-pixel window leaves the grid 480 - 34
// - 288 - 40 = 118. If the sentence grows to 60, the panel takes 308, the window 500, and the grid
// still has 118.
void TFBemAvaliando::AjustaAltura() {
    int h = LImovelSAvaliacao->heightForWidth(LImovelSAvaliacao->width());
    if (h > 0) LImovelSAvaliacao->setFixedHeight(h);
    int alturaDados = LImovelSAvaliacao->y() + LImovelSAvaliacao->height() + 8;
    // The grid keeps its height: whatever the data panel gains or loses, the window gains or loses, and the
    // user cannot stretch the window in height.
    int alturaJanela = PainelDados->y() + alturaDados + PanelBotoes->height();
    // Setting the height causes a resize event, which comes back here through FormResize and
    // AtualizaFrase. This return ends that circle once everything already fits.
    if (PainelDados->height() == alturaDados && height() == alturaJanela && minimumHeight() == alturaJanela &&
        maximumHeight() == alturaJanela)
        return;
    PainelDados->setFixedHeight(alturaDados);
    setFixedHeight(alturaJanela);
    dispoe();
}

void TFBemAvaliando::PosicionaBotoes() {
    // The buttons are placed from the right edge, Cancel first because Confirm is measured from
    // it: in a panel of 670 they start at 475 and 280.
    SBCancelar->setGeometry(PanelBotoes->width() - 5 - 190, 4, 190, 30);
    SBConfirma->setGeometry(SBCancelar->x() - 5 - 190, 4, 190, 30);
}

void TFBemAvaliando::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // dispoe goes first because FormResize takes its widths from the panels that dispoe has just
    // sized.
    dispoe();
    FormResize();
}

// Stacks the top panel, grid, data panel and buttons. The data panel's height is taken as it
// stands, since AjustaAltura decides it, and the grid gets the rest, with 60 pixels as its least.
void TFBemAvaliando::dispoe() {
    int topo = 0;
    // isHidden tells what was hidden on purpose. isVisible would be false for the children as long
    // as the dialog itself is not shown, and the first layouts happen before that.
    if (!PainelTopo->isHidden()) {
        PainelTopo->setGeometry(0, 0, width(), 34);
        topo = 34;
    }
    int botoes = 40;
    int dados = PainelDados->height();
    int grade = GridAvaliando->isHidden() ? 0 : std::max(60, height() - topo - dados - botoes);
    if (!GridAvaliando->isHidden()) GridAvaliando->setGeometry(0, topo, width(), grade);
    PainelDados->setGeometry(0, topo + grade, width(), dados);
    PanelBotoes->setGeometry(0, topo + grade + dados, width(), botoes);
    PainelDadosResize();
    PosicionaBotoes();
}

void TFBemAvaliando::FormResize() {
    BevelFinal->setGeometry(4, 0, std::max(0, PanelBotoes->width() - 8), 2);
    // A new width wraps the sentence differently, so the width is set before AtualizaFrase
    // measures its height.
    LImovelSAvaliacao->setFixedWidth(std::max(10, PainelDados->width() - 13));
    AtualizaFrase();
}

void TFBemAvaliando::PainelDadosResize() {
    // Name and gender on the left half, unit and position on the right one, the halves equally wide.
    const int margem = 8;
    // In a panel of 670 each half is (670 - 16) / 2 = 327 and the right one starts at 335. Of the
    // 319 usable pixels the radio group takes 140 and the edit 175, with 4 between them.
    const int metade = std::max(120, (PainelDados->width() - 2 * margem) / 2);
    const int xDireita = margem + metade;
    const int largura = metade - 8;
    const int larguraGrupo = std::min(140, largura / 2);
    const int larguraEdit = largura - larguraGrupo - 4;
    struct Linha {
        QLabel* rotulo;
        QLineEdit* nome;
        QLabel* exemplo;
        TRadioGroup* genero;
        QLineEdit* unidade;
        TRadioGroup* posicao;
    };
    const Linha linhas[] = {{lObjeto_, EdtNomeObjeto, exObjeto_, RGGenObjeto, nullptr, nullptr},
                            {LvariavelDependente, nullptr, nullptr, nullptr, EdtUnVarDep, RGPosUnVarDep},
                            {lMult_, EdtNomeMultiplic, exMult_, RGGenMultiplic, EdtUnMultiplic, RGPosUnMultiplic},
                            {LblValorFinal, EdtNomeValAval, exFinal_, RGGenValAval, EdtUnValAval, RGPosUnValAval}};
    for (const Linha& l : linhas) {
        const int y = l.rotulo->y();
        // Label above, the edit with its radio group beside it; the example at the label line's right end.
        l.rotulo->setGeometry(margem, y, largura, 18);
        if (l.exemplo) l.exemplo->setGeometry(margem, y, largura, 18);
        if (l.nome) l.nome->setGeometry(margem, y + 20, larguraEdit, 24);
        if (l.genero) l.genero->setGeometry(margem + larguraEdit + 4, y + 18, larguraGrupo, 28);
        if (l.unidade) l.unidade->setGeometry(xDireita, y + 20, larguraEdit, 24);
        if (l.posicao) l.posicao->setGeometry(xDireita + larguraEdit + 4, y + 18, larguraGrupo, 28);
    }
    // Both labels lie on the same spot; eventFilter shows one and hides the other as the focus
    // enters and leaves the dependent variable's unit.
    LblVarDep->setGeometry(xDireita, LvariavelDependente->y(), largura, 18);
    LblPosicao->setGeometry(xDireita, LvariavelDependente->y(), largura, 18);
    const int y = BevelMultiplicador1->y();
    // The bevel keeps its y and gets the height of 30 from which MostraMultiplicador works out the
    // sentence's place.
    BevelMultiplicador1->setGeometry(4, y, PainelDados->width() - 8, 30);
    LblValorCaracMult->setGeometry(margem, y + 6, largura, 18);
    EdtValMultiplicador->setGeometry(xDireita, y + 3, 120, 24);
    LUnidadesArea->setGeometry(xDireita + 126, y + 6, std::max(0, largura - 126), 18);
    BevelMultiplicador2->setGeometry(4, y + 32, PainelDados->width() - 8, 2);
}

void TFBemAvaliando::GridAvaliandoDrawDataCell(int ACol, int, const QString& Texto) {
    // A value wider than its column widens the column, so the property's values are never cut.
    TGridOrvanDados& g = GridAvaliando->Dados();
    const QFontMetrics fm(g.FonteDados(ACol).ParaQFont(), GridAvaliando->viewport());
    const int largura = fm.horizontalAdvance(Texto) + 6;
    // Columns only grow here. Once a column is wide enough for the text, painting it again changes
    // nothing, so the width settles.
    if (g.ColWidths(ACol) < largura) g.SetColWidths(ACol, largura);
}

// Marks in yellow the edit with the given code, from 1 to 7. Any other code, such as the 0 passed
// by EditaObjetoAvaliando, does nothing; the null at index 0 only makes the codes match the
// indexes.
void TFBemAvaliando::Destaca(int Codigo) {
    QLineEdit* edits[] = {nullptr,        EdtNomeObjeto,  EdtUnVarDep,  EdtNomeMultiplic,
                          EdtUnMultiplic, EdtNomeValAval, EdtUnValAval, EdtValMultiplicador};
    if (Codigo < 1 || Codigo > 7) return;
    QLineEdit* e = edits[Codigo];
    e->setStyleSheet(QStringLiteral("background-color: yellow;"));
    // The multiplier's edit is hidden when it has no name, and a hidden edit cannot take the
    // focus. isVisibleTo is asked because the dialog itself is not shown yet when
    // EditaObjetoAvaliandoEm calls this.
    if (Codigo == 7 && !e->isVisibleTo(this)) return;
    e->setFocus();
    e->selectAll();
}

void TFBemAvaliando::FormActivate() {
    // The saved choices act as if clicked: the grid, built before the window showed, follows them.
    bool ocultar = leBool(QStringLiteral("OcNU"), false);
    if (CBOcultarNaoUsadas->isChecked() != ocultar) {
        // setChecked does not emit clicked, so the handler has to be called by hand for the grid
        // to follow.
        CBOcultarNaoUsadas->setChecked(ocultar);
        CBOcultarNaoUsadasClick();
    }
    // With the top panel hidden there is no grid to sort, and the saved alphabetical choice is
    // left aside. Without a saved choice the order is the position in the sheet.
    bool alf = leBool(QStringLiteral("OrAlf"), false) && !PainelTopo->isHidden();
    bool eraAlf = RBOrdemAlf->isChecked();
    (alf ? RBOrdemAlf : RBOrdemPos)->setChecked(true);
    if (alf != eraAlf) RBOrdemPosClick();
    MostraMultiplicador(!EdtNomeMultiplic->text().isEmpty());
    TGridOrvanDados& g = GridAvaliando->Dados();
    // An equation's variable is looked up with both the grid and the list at hand, because a
    // column hidden as unused is not in the grid.
    g.Equacoes.AoObterValor = [&g, this](const QString& nome, double& valor) {
        return ValorDaVariavelDaEquacao(g, avaliando_.CaracteristicasDoAvaliando, nome, valor);
    };
    for (QLineEdit* e : {EdtNomeObjeto, EdtUnVarDep, EdtNomeMultiplic, EdtUnMultiplic, EdtNomeValAval, EdtUnValAval,
                         static_cast<QLineEdit*>(EdtValMultiplicador)})
        e->setFrame(false);
    EdtValMultiplicador->DefinePontosDeMilhar(true);
    PosicionaBotoes();
    if (!descritivo()) GridAvaliando->setFocus();
}

void TFBemAvaliando::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// Stores each shown value in the list under its variable's name (row 0 holds the name, row 1 the
// value) before rebuilding. Without this, values typed since the last build would be lost, and so
// would those of the columns about to be hidden.
void TFBemAvaliando::CBOcultarNaoUsadasClick() {
    if (descritivo()) return;
    TGridOrvanDados& g = GridAvaliando->Dados();
    for (int c = 1; c < g.ColCount(); ++c)
        if (g.VariavelDaColuna(c))
            AtribuiValorNaLista(&avaliando_.CaracteristicasDoAvaliando, g.Celula(c, 0), g.Celula(c, 1));
    MontaGridVariaveis();
    GridAvaliando->setFocus();
}

void TFBemAvaliando::RBOrdemPosClick() {
    if (descritivo()) return;
    // The list lends itself to the rebuild: it receives the grid's current values, the new grid is
    // filled from it, and then it gets its former content back. The newest values live on in the
    // grid's cells.
    QStringList copia = avaliando_.CaracteristicasDoAvaliando;
    ListaDoAvaliando(GridAvaliando->Dados(), avaliando_.CaracteristicasDoAvaliando);
    MontaGridVariaveis();
    avaliando_.CaracteristicasDoAvaliando = copia;
    GridAvaliando->setFocus();
    // The order is saved at once, while the choice to hide unused variables is saved only when the
    // dialog closes.
    gravaBool(QStringLiteral("OrAlf"), RBOrdemAlf->isChecked());
}

// Goes through the used variables and asks about each blank or, for a qualitative one, each value
// missing from its table. Cancel and Yes end the search at once; No goes on to the next column.
int TFBemAvaliando::VerificaValores() {
    if (descritivo()) return 1;
    TGridOrvanDados& g = GridAvaliando->Dados();
    bool ignorarVazias = false;
    int resultado = 1;
    // Opens an RTF group that each message below closes with its last brace, and defines as colour
    // 1 the blue used for the variable's name.
    const QString fonte =
        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}");
    const QString nome = QStringLiteral("{\\b\\cf1\\f0 [xx_CAMPO_xx]}");
    for (int c = 1; c < g.ColCount(); ++c) {
        TVariavel* v = g.VariavelDaColuna(c);
        if (!v) continue;
        // Each column that has a variable starts afresh, so an earlier No does not reach the end
        // of the loop by itself. ActConfirmaExecute treats mrOk and mrNo alike.
        resultado = 1;
        if (!v->Usada) continue;
        QString valor = g.Celula(c, 1);
        bool comValor =
            v->Tipo == tvNumerica || v->Tipo == tvQualitativa || v->Tipo == tvDicotomica || v->Tipo == tvData;
        // Once blanks are ignored a blank column goes on to the table check: an empty text is no option of
        // a qualitative variable.
        if (comValor && !ignorarVazias && valor.trimmed().isEmpty()) {
            QString t = fonte + TextoRtf(QStringLiteral("A variável  ")) + nome + TextoRtf(QStringLiteral("  está ")) +
                        "{\\ul " + TextoRtf(QStringLiteral("em branco")) + "}" +
                        TextoRtf(QStringLiteral("   (sem valor preenchido). ")) + "\\par " +
                        TextoRtf(QStringLiteral("Se permanecer em branco, será tratada como ")) + "{\\ul valor 0}" +
                        TextoRtf(QStringLiteral(" (zero) . Pode ser que os resultados dos cálculos fiquem inválidos ou "
                                                "que não façam sentido em aplicações reais. ")) +
                        "\\par {\\b " + TextoRtf(QStringLiteral("Deseja preencher o valor da variável? ")) + "}\\par}";
            // The button texts, their results and their picture numbers are parallel lists: a new
            // button needs an entry in all three, at the same place.
            resultado = MensagemFormatadaComCampos(
                QStringLiteral(" Variável do objeto sob avaliação está sem dados "), t, 700, tiAlertaPergunta,
                {QStringLiteral("Sim, vou preencher os dados"),
                 QStringLiteral("Não preencher. Deixar variável em branco"),
                 QStringLiteral("Ignorar variáveis em branco"), QStringLiteral("Cancelar")},
                0, {mrYes, mrNo, mrAll, mrCancel}, &FImagens()->bmps(), {532, 531, 549, 195}, true, {v->Nome});
            // "Ignore all" holds for the rest of this check only, and counts as a No for the
            // current column so that the loop goes on.
            if (resultado == mrAll) {
                ignorarVazias = true;
                resultado = mrNo;
            }
        } else if (v->Tipo == tvQualitativa && !v->ExisteOpcao(valor)) {
            QString t =
                fonte + TextoRtf(QStringLiteral("No objeto sob avaliação, a variável ")) + nome +
                TextoRtf(QStringLiteral(" está com ")) + "{\\ul " +
                TextoRtf(QStringLiteral("valor inexistente na tabela usada por ela")) + "}.\\par " +
                TextoRtf(QStringLiteral("Se não for colocado um valor válido (existente na tabela da variável), "
                                        "esta variável será tratada como contendo ")) +
                "{\\ul valor 0}" +
                TextoRtf(QStringLiteral(" (zero) nos cálculos.  Pode ser que os resultados fiquem inválidos ou "
                                        "que não façam sentido em aplicações reais. ")) +
                "\\par}";
            resultado = MensagemFormatadaComCampos(
                QStringLiteral(" Variável tabelada com valor inválido  "), t, 760, tiAlertaPergunta,
                {QStringLiteral("Sim, vou corrigir o valor"), QStringLiteral("Não. Pode deixar como está"),
                 QStringLiteral(" Cancelar ")},
                0, {mrYes, mrNo, mrCancel}, &FImagens()->bmps(), {545, 547, 195}, true, {v->Nome});
        }
        if (resultado == mrCancel) return resultado;
        // Takes the user to the cell in question and sends the grid an F2, as if the key had been
        // pressed there. sendEvent delivers the event before it returns, so an event on the stack
        // is enough.
        if (resultado == mrYes) {
            g.DefineCelulaAtual(c, 1);
            GridAvaliando->setFocus();
            QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QApplication::sendEvent(GridAvaliando, &f2);
            return resultado;
        }
    }
    return resultado;
}

void TFBemAvaliando::ActConfirmaExecute() {
    // An open cell edit is ended first, so that the check does not run while a value is still
    // being typed.
    GridAvaliando->EncerraEdicao();
    int r = VerificaValores();
    if (r == mrOk || r == mrNo) {
        GridAvaliando->EncerraEdicao();
        // The choice must be saved before the box is unchecked just below, or the setting would be
        // stored as off each time.
        gravaBool(QStringLiteral("OcNU"), CBOcultarNaoUsadas->isChecked());
        // The hidden columns are brought back before closing, because EditaObjetoAvaliandoEm then
        // collects the values from this grid. A result of mrYes enters neither branch, and the
        // dialog stays open for the correction.
        if (!descritivo() && CBOcultarNaoUsadas->isChecked()) {
            CBOcultarNaoUsadas->setChecked(false);
            CBOcultarNaoUsadasClick();
        }
        done(r);
    } else if (r == mrCancel) {
        done(mrCancel);
    }
}

void TFBemAvaliando::ActAbandonaExecute() {
    // During a cell edit the first call only ends that edit; it takes a second one to leave the
    // dialog.
    if (GridAvaliando->Dados().Vista().EditandoCelula()) {
        GridAvaliando->EncerraEdicao();
        return;
    }
    gravaBool(QStringLiteral("OcNU"), CBOcultarNaoUsadas->isChecked());
    done(mrCancel);
}

// Watches the keys of the grid and of the text edits before they handle them, and the focus of the
// dependent variable's unit.
bool TFBemAvaliando::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        TGridOrvanDados& g = GridAvaliando->Dados();
        // Delete empties the current cell without opening an edit, so the modification has to be
        // signalled here rather than by AoSairDaEdit. The key is consumed even when nothing could
        // be erased.
        if (o == GridAvaliando && k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            if (g.Editavel && !g.Vista().EditandoCelula()) {
                g.DefineCelula(g.Col(), g.Row(), QString());
                g.SinalizaModificacao(1);
                GridAvaliando->viewport()->update();
            }
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            bool editando = g.Vista().EditandoCelula();
            // Enter in the grid confirms only from the last column: with 5 columns, that is column
            // 4, and in columns 1 to 3 the key goes on to the grid. During a cell edit it is also
            // left alone.
            bool gradeNaoUltima = GridAvaliando->hasFocus() && g.Col() < g.ColCount() - 1;
            if (!editando && !gradeNaoUltima) {
                ActConfirmaExecute();
                return true;
            }
        }
    }
    if (e->type() == QEvent::FocusIn && o == EdtUnVarDep) {
        LblVarDep->show();
        LblPosicao->hide();
    } else if (e->type() == QEvent::FocusOut && o == EdtUnVarDep) {
        LblVarDep->hide();
        LblPosicao->show();
    }
    return QDialog::eventFilter(o, e);
}

// Catches the Enter that comes from controls without the event filter, such as the radio buttons
// and the check box, and gives it the same meaning.
void TFBemAvaliando::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        ActConfirmaExecute();
        return;
    }
    QDialog::keyPressEvent(e);
}

TGridOrvanDados& TFBemAvaliando::DadosDoAvaliando() const { return GridAvaliando->Dados(); }

void TFBemAvaliando::PreparaEdicao(const tDescricaoDoAvaliando& d, const QString& VariavelDependente, bool Descritivo) {
    CarregaControles(d);
    // The sentence quotes this label's text, so it must be set before MontaGridVariaveis, which
    // ends by composing the sentence.
    LvariavelDependente->setText(VariavelDependente);
    LblValorFinal->setToolTip(QStringLiteral("Identificação do valor final avaliado") + "\n" +
                              QStringLiteral("(valor estimado x característica multiplicativa)"));
    LblVarDep->setText(Descritivo ? QStringLiteral("(da variável a avaliar)") : QStringLiteral("(da var. dependente)"));
    LblVarDep->hide();
    MontaGridVariaveis();
    AtualizaRotuloDoMultiplicador();
    // A multiplier of zero means none was given, and the edit shows a blank instead of a number.
    if (d.ValorDoMultiplicador == 0) EdtValMultiplicador->clear();
}

bool EditaObjetoAvaliando(TGridOrvanDados& Grade, tAvaliando& Avaliando, int& Resultado,
                          const tObjModalidadeEstatistica* Modalidade, const tEstadoDaJanelaDoOrvan* Janela,
                          const tOpcoesRelatorio& Opcoes) {
    // Code 0 opens the dialog with no edit highlighted.
    return EditaObjetoAvaliandoEm(Grade, Avaliando, Resultado, 0, Modalidade, Janela, Opcoes);
}

// Returns whether something was changed and confirmed, and puts 1 in Resultado for either form of
// acceptance or the dialog's own code otherwise. Destacar is the code of the edit to mark, as in
// Destaca.
bool EditaObjetoAvaliandoEm(TGridOrvanDados& Grade, tAvaliando& Avaliando, int& Resultado, int Destacar,
                            const tObjModalidadeEstatistica* Modalidade, const tEstadoDaJanelaDoOrvan* Janela,
                            const tOpcoesRelatorio& Opcoes) {
    // Needed twice: to undo the dialog's writes to the list on cancel, and to recover the values
    // of variables the grid did not show.
    QStringList copia = Avaliando.CaracteristicasDoAvaliando;
    const bool descritivo = Modalidade && Modalidade->Modalidade == ModalidadeDescritiva;
    TFBemAvaliando f(Grade, Avaliando, Modalidade, Opcoes);
    TGridOrvanDados& g = f.DadosDoAvaliando();
    // The dialog's edits get an undo history of their own, which starts empty here and is emptied
    // again before returning.
    if (g.DesfazerSuspenso()) {
        g.LimpaDesfazerRefazer();
        g.DefineDesfazerSuspenso(false);
    }
    // Row 0 of the sheet holds the variables' names. Without a dependent variable the label stays
    // blank.
    int dep = Grade.ColunaDaVariavelDependente();
    f.PreparaEdicao(Avaliando.DescricaoDoAvaliando, dep > 0 ? Grade.Celula(dep, 0) : QString(), descritivo);
    if (!EstadoOuInicial(Janela).PlanilhaEditavel)
        MostraBloqueadaParaAlteracoes(QStringLiteral("os dados do"), QStringLiteral("objeto sob avaliação"));
    f.Destaca(Destacar);
    const int r = ExecutaModal(f);
    bool mudou = false;
    if (r == mrOk || r == mrNo) {
        Resultado = 1;
        mudou = g.Modificada != 0;
        if (!descritivo) {
            // First the list is made from the grid, then the variables absent from the grid are
            // completed from the copy; the other way round, the first step would overwrite the
            // second. The descriptive modality has no grid to collect, so its list is left alone.
            ListaDoAvaliando(g, Avaliando.CaracteristicasDoAvaliando);
            MantemValoresNaoMostrados(Grade, g, copia, Avaliando.CaracteristicasDoAvaliando);
        }
        tDescricaoDoAvaliando editada;
        f.LeControles(editada);
        // Calling it as the condition makes the description be stored even when the grid had
        // already set mudou; joined to it by an or, the call could be skipped.
        if (ArmazenaDescricao(Avaliando.DescricaoDoAvaliando, editada)) mudou = true;
    } else {
        Resultado = r;
        // Hiding or showing the unused columns writes typed values into the list while the dialog
        // is open, so cancelling has to restore it. The description needs no such step, since it
        // is written only on acceptance.
        Avaliando.CaracteristicasDoAvaliando = copia;
    }
    g.LimpaDesfazerRefazer();
    return mudou;
}
