/*
 * Shows a modal dialog in which a panel's margins, the spacing between panels and the fonts of its
 * elements are edited, and copies the result to the panel if one of the apply buttons closed it.
 * AspectoDoCampo drives the sequence: it hands over the margins and spacing, loads the panel's
 * fonts into samples, runs the dialog and writes the values back. Inside, a radio button picks a
 * sample, the font editor loads that sample's font into an example label, and later edits flow
 * from the label back to the sample and its twin. The flag carregando_ silences the editor's
 * handlers while code, not the user, fills its controls.
 */
#include "database_generator/ui/ZQ_LayOut.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/ColorPickers.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/Construtores.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqRegrasDosDialogos.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int TamanhoDaAmostra = 8;
// The strip at the bottom of the dialog kept for the buttons. They are 4 pixels lower than the
// strip, which leaves a 2 pixel gap above and below.
constexpr int AlturaDaBarra = 56;
// The font editor's box, the tallest part of the pages.
constexpr int AlturaDaCaixaDeFontes = 296;

// The height the tab widget needs to give its pages the font editor's box below its tab bar, as the style lays
// the pages out.
int alturaDasAbas(QTabWidget* abas) {
    // A trial height, not a real one: the style is asked how much of 1000 pixels it leaves to the
    // page, and the rest is its overhead. If it leaves 970, the overhead is 30 and the result is
    // 30 + 296 = 326.
    constexpr int qualquer = 1000;
    QStyleOptionTabWidgetFrame o;
    o.initFrom(abas);
    o.rect = QRect(0, 0, abas->width(), qualquer);
    o.shape = abas->tabBar()->shape();
    o.tabBarSize = abas->tabBar()->sizeHint();
    o.lineWidth = abas->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, abas);
    const QRect paginas = abas->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &o, abas);
    return qualquer - paginas.height() + AlturaDaCaixaDeFontes;
}

// Finds the single widget that holds the panel's data by trying the panel classes in turn. Other
// classes give null, which fonteDe turns into a default font and AplicaFontesNoPainel skips.
QWidget* dadoDoPainel(const TPainel* p) {
    if (auto* e = qobject_cast<const TPainelEdit*>(p)) return e->Entrada()->Edit;
    if (auto* m = qobject_cast<const TPainelMemo*>(p)) return m->Memo();
    if (auto* l = qobject_cast<const TPainelListDown*>(p)) return l->Lista();
    return nullptr;
}

// The list is empty for a panel of another class or a group without items. Callers read the first
// entry with value(0), which then yields null instead of failing.
QList<QWidget*> editsDosItens(const TPainel* p) {
    QList<QWidget*> r;
    if (auto* g = qobject_cast<const TPainelGrupoEditTexto*>(p))
        for (const auto& i : g->Itens()) r << i.Controle->Edit;
    return r;
}

QList<QWidget*> rotulosDosItens(const TPainel* p) {
    QList<QWidget*> r;
    if (auto* g = qobject_cast<const TPainelGrupo*>(p))
        for (const auto& t : g->Titulos()) r << t.Controle;
    return r;
}

QList<QWidget*> botoesDoPainel(const TPainel* p) {
    QList<QWidget*> r;
    if (auto* b = qobject_cast<const TPainelSelectButton*>(p))
        for (const auto& i : b->Botoes()) r << i.Controle;
    return r;
}

// The element's font, or the default of new fields when the panel has no such element yet.
TFonte fonteDe(const TFontesDaTela& fontes, const QWidget* w, TFonteDaTela padrao) {
    // A null widget is an expected input here, coming from dadoDoPainel or from value(0) on an
    // empty list.
    return w ? FonteDoControle(w) : fontes[padrao];
}

void aplicaEmTodos(const QList<QWidget*>& controles, const TFonte& f) {
    for (QWidget* w : controles) AplicaFonteAoControle(w, f);
}

QSpinBox* spin(QWidget* pai, int x, int y, int minimo) {
    // The caller chooses the lower limit because some margins may be 0 and others must be at least
    // 1. The upper limit is 99 for all of them.
    auto* s = new QSpinBox(pai);
    s->setGeometry(x, y, 52, 24);
    s->setRange(minimo, 99);
    s->setFrame(false);
    return s;
}

// Takes the text by value because QString::replace changes the string in place. The button
// captions are written with CR LF pairs, and a plain LF is enough to break the line on a button.
QString legenda(QString texto) { return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

} // namespace

TFonte FonteDaAmostra(const QWidget* amostra) {
    // The inverse of PoeFonteNaAmostra: name, colour and style come from the widget, the size from
    // its Tag. It gives a meaningful size only for a widget that has already been through
    // PoeFonteNaAmostra.
    TFonte f = FonteDoControle(amostra);
    f.Tamanho = TagDe(amostra);
    return f;
}

void PoeFonteNaAmostra(QWidget* amostra, const TFonte& fonte) {
    // Works on a copy so that the real size is still at hand for the Tag. A 14 point font is drawn
    // at 8 and leaves 14 in the Tag, so FonteDaAmostra returns 14 again.
    TFonte f = fonte;
    f.Tamanho = TamanhoDaAmostra;
    AplicaFonteAoControle(amostra, f);
    DefineTag(amostra, fonte.Tamanho);
}

// Builds the controls in a fixed order. The samples' tab must exist before the font editor, which
// takes tab 0 as its parent, and the margins' tab is inserted in front of it only afterwards. The
// panel's values are not read into the controls here; PreparaAmostras and showEvent do that.
TFormLayOutCampos::TFormLayOutCampos(TPainel* painel, TContextoDosBancos& bancos, QWidget* pai)
    : QDialog(pai), painel_(painel), bancos_(bancos) {
    setWindowTitle(QStringLiteral("Definir aspecto dos campos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FixaTamanhoCliente(this, 765, 376);
    Abas = new QTabWidget(this);
    // A provisional size, 376 - 56 - 4 = 316 pixels high. It gives the tab widget its final width
    // before alturaDasAbas measures it, which happens once both tabs are in the bar.
    Abas->setGeometry(2, 2, 761, 376 - AlturaDaBarra - 4);
    criaAmostras();
    criaEditorDeFontes();
    criaMargens();
    // The pages take the font editor's whole box below the tab bar: with the 376 pixels of old the bar left them
    // 288, and the colour picker lost its lower edge.
    const int cliente = std::max(376, 2 + alturaDasAbas(Abas) + 4 + AlturaDaBarra);
    // The client height is the larger of 376 and what the tabs need. With tabs of 326 pixels it is
    // 2 + 326 + 4 + 56 = 388, and the tab widget then gets 388 - 56 - 4 = 328.
    FixaTamanhoCliente(this, 765, cliente);
    Abas->setGeometry(2, 2, 761, cliente - AlturaDaBarra - 4);
    // Comes after the final height is fixed, because posicionaBotoes places the buttons from the
    // bottom edge of the dialog.
    criaBotoes();
    Abas->setCurrentIndex(1); // the fonts first
}

void TFormLayOutCampos::criaAmostras() {
    auto* fontes = new QWidget;
    Abas->addTab(fontes, QStringLiteral("   Fontes dos campos  "));
    NBSelecaoDeTipoDeCampo = new QTabWidget(fontes);
    NBSelecaoDeTipoDeCampo->setGeometry(4, 4, 380, 280);
    // The order of the calls to this helper sets the page indexes. PreparaAmostras selects a page
    // by that index and SalvaComoPadrao switches on it, so a page added or moved here must agree
    // with the constants used there.
    auto pagina = [this](const QString& titulo) {
        auto* w = new QWidget;
        NBSelecaoDeTipoDeCampo->addTab(w, titulo);
        return w;
    };
    auto escolha = [](QWidget* pai, const QString& texto, int y) {
        auto* r = new QRadioButton(texto, pai);
        r->setGeometry(8, y, 220, 22);
        return r;
    };
    // Sample edits are read-only and take no focus: they exist to show a font and to be clicked,
    // and the click is handled in eventFilter.
    auto edit = [](QWidget* pai, const QString& texto, int x, int y) {
        auto* e = new QLineEdit(texto, pai);
        e->setGeometry(x, y, 150, 22);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };

    QWidget* p0 = pagina(QStringLiteral("Campo digitação"));
    RBTitulos0 = escolha(p0, QStringLiteral("Títulos dos campos"), 6);
    RBSubTitulos0 = escolha(p0, QStringLiteral("Subtítulos dos campos"), 30);
    RBCampos0 = escolha(p0, QStringLiteral("Campos digitados"), 54);
    // This frame and AmostraSimples start at the same position on the page. PreparaAmostras shows
    // one and hides the other, depending on whether the panel is a typed group.
    AmostraMultipla = new QFrame(p0);
    AmostraMultipla->setGeometry(8, 84, 360, 150);
    static_cast<QFrame*>(AmostraMultipla)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LTituloCampoEdit = RotuloNaArea(AmostraMultipla, QStringLiteral("Dados múltiplos"), QRect(8, 6, 170, 20));
    LFontSubtituloEdit1 = RotuloNaArea(AmostraMultipla, QStringLiteral("Campo 1"), QRect(8, 40, 170, 20));
    LCampoEdit1 = edit(AmostraMultipla, QStringLiteral("Campo 1"), 120, 38);
    LFontSubtituloEdit2 = RotuloNaArea(AmostraMultipla, QStringLiteral("Campo 2"), QRect(8, 72, 170, 20));
    LCampoEdit2 = edit(AmostraMultipla, QStringLiteral("Campo 2"), 120, 70);
    AmostraSimples = new QFrame(p0);
    AmostraSimples->setGeometry(8, 84, 360, 60);
    static_cast<QFrame*>(AmostraSimples)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LTituloSimples = RotuloNaArea(AmostraSimples, QStringLiteral("Dados simples"), QRect(8, 18, 170, 20));
    CampoSimples = edit(AmostraSimples, QStringLiteral("Dados simples"), 180, 16);

    QWidget* p1 = pagina(QStringLiteral("Campo seleção única"));
    RBTitulos1 = escolha(p1, QStringLiteral("Títulos dos campos"), 6);
    RBOpcoes1 = escolha(p1, QStringLiteral("Campos tipo seleção única"), 30);
    LTituloRadio = RotuloNaArea(p1, QStringLiteral("Campo de seleção única"), QRect(8, 84, 170, 20));
    // The sample radio buttons share a parent with RBTitulos1 and RBOpcoes1, so Qt treats the four
    // as one exclusive group. Checking a sample would uncheck the user's choice, which is why
    // eventFilter consumes the mouse press and elementoMarcado leaves the samples out.
    RRadio1 = new QRadioButton(QStringLiteral("Campo de seleção única"), p1);
    RRadio1->setGeometry(16, 110, 250, 22);
    RRadio2 = new QRadioButton(QStringLiteral("Campo de seleção única"), p1);
    RRadio2->setGeometry(16, 134, 250, 22);

    QWidget* p2 = pagina(QStringLiteral("Campo seleção múltipla"));
    RBTitulos2 = escolha(p2, QStringLiteral("Títulos dos campos"), 6);
    RBCaixas2 = escolha(p2, QStringLiteral("Campos tipo seleção múltipla"), 30);
    LTituloCheck = RotuloNaArea(p2, QStringLiteral("Seleção múltipla"), QRect(8, 84, 170, 20));
    CBCheck1 = new QCheckBox(QStringLiteral("Seleção múltipla"), p2);
    CBCheck1->setGeometry(16, 110, 250, 22);
    CBCheck2 = new QCheckBox(QStringLiteral("Seleção múltipla"), p2);
    CBCheck2->setGeometry(16, 134, 250, 22);

    QWidget* p3 = pagina(QStringLiteral("Campo comentários"));
    RBComentario3 = escolha(p3, QStringLiteral("Texto do comentário"), 6);
    PComentario = new QLabel(QStringLiteral("Comentário"), p3);
    PComentario->setGeometry(8, 84, 360, 40);
    PComentario->setAlignment(Qt::AlignCenter);
    PComentario->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Each choice loads its element into the font editor; a click on a sample chooses its element.
    struct Ligacao {
        QRadioButton* escolha;
        std::function<void()> edita;
    };
    // Pairs of samples are edited as one: the first supplies the font shown in the editor and the
    // second, the twin, receives the same changes. Titles and the comment have no twin and pass
    // null.
    const Ligacao ligacoes[] = {
        {RBTitulos0, [this] { EditaFonteDaAmostra(grupo() ? LTituloCampoEdit : LTituloSimples, nullptr); }},
        {RBSubTitulos0, [this] { EditaFonteDaAmostra(LFontSubtituloEdit1, LFontSubtituloEdit2); }},
        {RBCampos0,
         [this] {
             // Evaluated at the moment of the click, so the choice follows the panel's type and
             // addresses the samples in the frame that is visible.
             if (grupo())
                 EditaFonteDaAmostra(LCampoEdit1, LCampoEdit2);
             else
                 EditaFonteDaAmostra(CampoSimples, nullptr);
         }},
        {RBTitulos1, [this] { EditaFonteDaAmostra(LTituloRadio, nullptr); }},
        {RBOpcoes1, [this] { EditaFonteDaAmostra(RRadio1, RRadio2); }},
        {RBTitulos2, [this] { EditaFonteDaAmostra(LTituloCheck, nullptr); }},
        {RBCaixas2, [this] { EditaFonteDaAmostra(CBCheck1, CBCheck2); }},
        {RBComentario3, [this] { EditaFonteDaAmostra(PComentario, nullptr); }},
    };
    // Uses clicked, which fires even if the button was already checked. PreparaAmostras and
    // CarregaPadroes rely on this when they call click() to reload the editor.
    for (const Ligacao& l : ligacoes) connect(l.escolha, &QRadioButton::clicked, this, l.edita);
    // The same widgets must appear in the table inside eventFilter, otherwise a click on a sample
    // would not find its choice.
    for (QWidget* w : std::initializer_list<QWidget*>{
             LTituloCampoEdit, LFontSubtituloEdit1, LFontSubtituloEdit2, LCampoEdit1, LCampoEdit2, LTituloSimples,
             CampoSimples, LTituloRadio, RRadio1, RRadio2, LTituloCheck, CBCheck1, CBCheck2, PComentario})
        w->installEventFilter(this);
}

void TFormLayOutCampos::criaEditorDeFontes() {
    // Tab 0 is still the fonts' page at this point; after criaMargens it has index 1. Calling the
    // two methods the other way round would put this box on the margins' page.
    auto* caixa = new QGroupBox(QStringLiteral(" Características das fontes "), Abas->widget(0));
    caixa->setFlat(true);
    caixa->setGeometry(392, 0, 360, AlturaDaCaixaDeFontes);
    auto* l = new QLabel(QStringLiteral("Fonte:"), caixa);
    l->move(10, 22);
    CBListaDeFontes = new QComboBox(caixa);
    CBListaDeFontes->setGeometry(10, 40, 210, 24);
    PreencheComboFontes(CBListaDeFontes);
    // Lets eventFilter see the combo's Show event, when the width of its list is adjusted.
    CBListaDeFontes->installEventFilter(this);
    l = new QLabel(QStringLiteral("Tamanho da fonte:"), caixa);
    l->move(230, 22);
    CBTamanhoFonte = new QComboBox(caixa);
    CBTamanhoFonte->setGeometry(230, 40, 70, 24);
    // Sizes outside the list can be typed, such as 11. NoInsert keeps Enter from adding the typed
    // text to the list.
    CBTamanhoFonte->setEditable(true);
    CBTamanhoFonte->setInsertPolicy(QComboBox::NoInsert);
    CBTamanhoFonte->addItems({"8", "9", "10", "12", "14", "16", "18", "20"});
    l = new QLabel(QStringLiteral("Cor da fonte:"), caixa);
    l->move(10, 66);
    CorDaFonte = new tColorPicker(caixa);
    CorDaFonte->setGeometry(10, 82, 204, 212);
    CBNegrito = new QCheckBox(QStringLiteral("Negrito"), caixa);
    CBNegrito->setGeometry(230, 90, 110, 22);
    CBItalico = new QCheckBox(QStringLiteral("Itálico"), caixa);
    CBItalico->setGeometry(230, 114, 110, 22);
    CBSublinhado = new QCheckBox(QStringLiteral("Sublinhado"), caixa);
    CBSublinhado->setGeometry(230, 138, 110, 22);
    PainelExemplo = new QLabel(QStringLiteral("Exemplo"), caixa);
    PainelExemplo->setGeometry(222, 170, 130, 110);
    PainelExemplo->setWordWrap(true);
    PainelExemplo->setAlignment(Qt::AlignCenter);
    PainelExemplo->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // The handlers below share one pattern: read the whole font of the example label, change a
    // single attribute and put it back, so the other attributes survive. The label carries the
    // font at its real size, unlike the samples.
    connect(CBListaDeFontes, &QComboBox::currentTextChanged, this, [this](const QString& nome) {
        // An empty name means that no list entry is selected, as happens when the sample's font is
        // not in the combo.
        if (carregando_ || nome.isEmpty()) return;
        TFonte f = FonteDoControle(PainelExemplo);
        f.Nome = nome;
        AplicaFonteAoControle(PainelExemplo, f);
        exemploMudou();
    });
    // The size does not go through exemploMudou, because CopiaFonteDoExemplo deliberately keeps
    // the size in each sample's Tag. The new size is written straight to the Tags, and the samples
    // stay drawn at 8.
    connect(CBTamanhoFonte, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        if (carregando_) return;
        // A size being typed that is no number yet changes nothing.
        const int n = TamanhoDeFonteAceito(texto);
        if (n == 0) return;
        TFonte f = FonteDoControle(PainelExemplo);
        f.Tamanho = n;
        AplicaFonteAoControle(PainelExemplo, f);
        if (amostra_) DefineTag(amostra_, n);
        if (gemea_) DefineTag(gemea_, n);
    });
    CorDaFonte->OnColorChange() = [this] {
        if (carregando_) return;
        TFonte f = FonteDoControle(PainelExemplo);
        f.Cor = CorDaFonte->CorSelecionada();
        AplicaFonteAoControle(PainelExemplo, f);
        exemploMudou();
    };
    const std::pair<QCheckBox*, uint8_t> estilos[] = {
        {CBNegrito, fsBold}, {CBItalico, fsItalic}, {CBSublinhado, fsUnderline}};
    for (auto [caixaDeEstilo, bit] : estilos)
        connect(caixaDeEstilo, &QCheckBox::toggled, this, [this, bit](bool marcado) {
            if (carregando_) return;
            TFonte f = FonteDoControle(PainelExemplo);
            // Sets or clears one bit and leaves the others. With bold and italic set, unticking
            // bold leaves italic. The casts are needed because the bit operators promote to int.
            f.Estilo = marcado ? uint8_t(f.Estilo | bit) : uint8_t(f.Estilo & ~bit);
            AplicaFonteAoControle(PainelExemplo, f);
            exemploMudou();
        });
}

// Inserts its page at index 0, which moves the fonts' page to index 1. The constructor counts on
// this when it selects the initial tab.
void TFormLayOutCampos::criaMargens() {
    auto* aba = new QWidget;
    Abas->insertTab(0, aba, QStringLiteral("  Margens e espaços dos campos  "));
    auto* multiplo = new QFrame(aba);
    multiplo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    multiplo->setGeometry(20, 20, 330, 170);
    auto* t = new QLabel(QStringLiteral("Dados múltiplos"), multiplo);
    t->move(10, 8);
    for (int i = 0; i < 4; ++i) {
        auto* c = new QLabel(QStringLiteral("Campo %1").arg(i + 1), multiplo);
        // Lays the four labels out in two columns and two rows: i = 3 gives column 1, row 1, at
        // 230, 90.
        c->move(130 + (i % 2) * 100, 40 + (i / 2) * 50);
    }
    auto* simples = new QFrame(aba);
    simples->setFrameStyle(QFrame::Panel | QFrame::Raised);
    simples->setGeometry(380, 20, 360, 60);
    t = new QLabel(QStringLiteral("Dados simples"), simples);
    t->move(10, 20);
    // título, interna, colunas, topo/base, linhas, direita, esquerda: where each gap is on the drawings.
    const struct {
        // The position of the label, with the box 18 pixels below it, and the smallest value
        // accepted. The title, inner and border margins start at 1, the other four at 0.
        int x, y, minimo;
    } posicoes[7] = {{100, 200, 1}, {190, 200, 1}, {280, 200, 0}, {380, 100, 1},
                     {470, 100, 0}, {560, 100, 0}, {650, 100, 0}};
    const char* nomes[7] = {"Título", "Interna", "Entre colunas", "Bordas", "Entre linhas", "Direita", "Esquerda"};
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(QString::fromUtf8(nomes[i]), aba);
        l->move(posicoes[i].x, posicoes[i].y);
        EdtMargens[i] = spin(aba, posicoes[i].x, posicoes[i].y + 18, posicoes[i].minimo);
        // The index is captured by value because the handler outlives the loop. It addresses the
        // box, margens_ and MargensIniciais alike, so the order of the three must stay the same.
        connect(EdtMargens[i], &QSpinBox::textChanged, this, [this, i](const QString& texto) {
            margens_[size_t(i)] = int16_t(ValorDoEditOuFabrica(texto, MargensIniciais[size_t(i)]));
        });
    }
    auto* l = new QLabel(QStringLiteral("Separação"), aba);
    l->move(380, 160);
    EdtSeparacao = spin(aba, 380, 178, 0);
    const char* notas[] = {"A separação entre os painéis", "será sempre a mesma em", "todo o banco de dados"};
    for (int i = 0; i < 3; ++i) {
        auto* n = new QLabel(QString::fromUtf8(notas[i]), aba);
        n->move(450, 160 + 16 * i);
    }
    // The spacing has its own field because it belongs to the whole database, while the seven
    // margins belong to the panel.
    connect(EdtSeparacao, &QSpinBox::textChanged, this,
            [this](const QString& texto) { espacamento_ = ValorDoEditOuFabrica(texto, EspacamentoDeFabrica); });
}

void TFormLayOutCampos::criaBotoes() {
    auto botao = [this](const QString& texto, const QString& dica) {
        auto* b = new QPushButton(legenda(texto), this);
        b->setToolTip(dica);
        // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a size or
        // margin box could press one and close the dialog.
        b->setAutoDefault(false);
        return b;
    };
    BtnCarregaPadroes = botao(QStringLiteral("Pegar valores\r\npadrão Q.L.M."),
                              QStringLiteral("Usar as margens e fontes que foram gravadas como padrão."));
    BtnSalvaComoPadrao =
        botao(QStringLiteral("Usar valores \r\ncomo padrão"),
              QStringLiteral("Usar estas margens e fontes  nos campos que forem criados daqui em diante."));
    BtnAplicarAoItem = botao(QStringLiteral("Aplicar apenas \r\nno campo atual"),
                             QStringLiteral("Usar estas margens e fontes  no  campo ativo."));
    BtnAplicarEmTodos = botao(QStringLiteral("Aplicar em \r\ntodos  os \r\ncampos  "),
                              QStringLiteral("Usar estas margens e fontes  em todos os campos deste banco de dados"));
    // Created without a caption, since both its text and its width depend on the panel's type and
    // are set in posicionaBotoes.
    BtnAplicarAoTipo = botao(QString(), QStringLiteral("Usar estas margens e fontes  nos campos de mesmo tipo do "
                                                       "campo atualmente selecionado"));
    CancelBtn = botao(QStringLiteral("Cancelar"), QStringLiteral("Fecha esta janela sem alterar as configurações do "
                                                                 "campo"));
    connect(BtnCarregaPadroes, &QPushButton::clicked, this, &TFormLayOutCampos::CarregaPadroes);
    connect(BtnSalvaComoPadrao, &QPushButton::clicked, this, &TFormLayOutCampos::SalvaComoPadrao);
    // The apply buttons only close the dialog with a result code. AspectoDoCampo does the actual
    // writing to the panel after the modal loop ends.
    connect(BtnAplicarAoItem, &QPushButton::clicked, this, [this] { done(raNoCampo); });
    connect(BtnAplicarEmTodos, &QPushButton::clicked, this, [this] { done(raEmTodos); });
    connect(BtnAplicarAoTipo, &QPushButton::clicked, this, [this] { done(raNoTipo); });
    connect(CancelBtn, &QPushButton::clicked, this, &TFormLayOutCampos::reject);
    posicionaBotoes();
}

void TFormLayOutCampos::posicionaBotoes() {
    // With a dialog 376 pixels high the buttons start at y = 322 and are 52 high, so they end at
    // 374.
    const int y = height() - AlturaDaBarra + 2, h = AlturaDaBarra - 4;
    int x = 2;
    // Four buttons of 112 pixels at steps of 114 stand at x = 2, 116, 230 and 344, which leaves x
    // at 458 for the button of the panel's type.
    for (QPushButton* b : {BtnCarregaPadroes, BtnSalvaComoPadrao, BtnAplicarAoItem, BtnAplicarEmTodos}) {
        b->setGeometry(x, y, 112, h);
        x += 114;
    }
    // Without a panel, type 0 is used, so the buttons can still be laid out.
    const TBotaoDoTipo tipo = BotaoAplicarAoTipo(painel_ ? painel_->Tipo() : 0);
    BtnAplicarAoTipo->setText(legenda(QStringLiteral("Aplicar  nos     \r\ncampos tipo     \r\n") + tipo.Texto));
    BtnAplicarAoTipo->setGeometry(x, y, tipo.Largura, h);
    x += tipo.Largura + 2;
    // Cancel takes the width that is left up to 2 pixels from the edge. For a type button 150
    // wide, x becomes 610 and Cancel gets 153. The type button must stay well below 303 pixels or
    // nothing remains for Cancel.
    CancelBtn->setGeometry(x, y, 765 - 2 - x, h);
}

bool TFormLayOutCampos::grupo() const { return painel_ && TipoDeGrupoDigitado(painel_->Tipo()); }

// Loads the panel's fonts into the samples of one page and opens that page's first choice in the
// editor. Needs a panel, since its title is read on every page.
void TFormLayOutCampos::PreparaAmostras(int pagina) {
    const TPainel* p = painel_;
    carregando_ = true;
    NBSelecaoDeTipoDeCampo->setCurrentIndex(pagina);
    QRadioButton* elemento = RBTitulos0;
    switch (pagina) {
    case paCampoDigitacao:
        AmostraMultipla->setVisible(grupo());
        AmostraSimples->setVisible(!grupo());
        RBSubTitulos0->setVisible(grupo());
        if (grupo()) {
            PoeFonteNaAmostra(LTituloCampoEdit, fonteDe(bancos_.FontesDaTela, p->Titulo(), ftTituloPainel));
            const QList<QWidget*> rotulos = rotulosDosItens(p), edits = editsDosItens(p);
            // The first item stands for the whole group: its label and its edit supply the fonts
            // for both sample rows. A group without items falls back to the defaults for new
            // fields.
            const TFonte rotulo = fonteDe(bancos_.FontesDaTela, rotulos.value(0), ftSubtituloPainel);
            const TFonte edit = fonteDe(bancos_.FontesDaTela, edits.value(0), ftCampoPainel);
            PoeFonteNaAmostra(LFontSubtituloEdit1, rotulo);
            PoeFonteNaAmostra(LFontSubtituloEdit2, rotulo);
            PoeFonteNaAmostra(LCampoEdit1, edit);
            PoeFonteNaAmostra(LCampoEdit2, edit);
        } else {
            PoeFonteNaAmostra(LTituloSimples, fonteDe(bancos_.FontesDaTela, p->Titulo(), ftTituloPainel));
            PoeFonteNaAmostra(CampoSimples, fonteDe(bancos_.FontesDaTela, dadoDoPainel(p), ftCampoPainel));
        }
        break;
    case paSelecaoUnica: {
        PoeFonteNaAmostra(LTituloRadio, fonteDe(bancos_.FontesDaTela, p->Titulo(), ftTituloPainel));
        // The first option button represents them all, and the default option font is used if the
        // panel has none.
        const TFonte f = fonteDe(bancos_.FontesDaTela, botoesDoPainel(p).value(0), ftOpcaoPainel);
        PoeFonteNaAmostra(RRadio1, f);
        PoeFonteNaAmostra(RRadio2, f);
        elemento = RBTitulos1;
        break;
    }
    case paSelecaoMultipla: {
        PoeFonteNaAmostra(LTituloCheck, fonteDe(bancos_.FontesDaTela, p->Titulo(), ftTituloPainel));
        // The options' texts are the group's item labels here, so the font comes from
        // rotulosDosItens and not from botoesDoPainel.
        const TFonte f = fonteDe(bancos_.FontesDaTela, rotulosDosItens(p).value(0), ftOpcaoPainel);
        PoeFonteNaAmostra(CBCheck1, f);
        PoeFonteNaAmostra(CBCheck2, f);
        elemento = RBTitulos2;
        break;
    }
    // Comment panels, and any page number not handled above, use the comment sample. The panel's
    // title is what holds the comment's font.
    default:
        PoeFonteNaAmostra(PComentario, fonteDe(bancos_.FontesDaTela, p->Titulo(), ftComentarioPainel));
        elemento = RBComentario3;
        break;
    }
    carregando_ = false;
    elemento->setChecked(true);
    // setChecked does not emit clicked, so this call is what runs the handler that loads the
    // element into the font editor.
    elemento->click();
}

// Makes a sample the current one and fills the editor from it. The flag is raised first because
// the setters below emit change signals, and the handlers would otherwise write half-loaded fonts
// back into the sample.
void TFormLayOutCampos::EditaFonteDaAmostra(QWidget* amostra, QWidget* gemea) {
    carregando_ = true;
    amostra_ = amostra;
    gemea_ = gemea;
    const TFonte f = FonteDaAmostra(amostra);
    AplicaFonteAoControle(PainelExemplo, f);
    CorDaFonte->DefineCorOriginal(f.Cor);
    CorDaFonte->DefineCorSelecionada(f.Cor);
    // The name is matched without regard to case. If the font is not in the list, findText gives
    // -1 and the combo shows no selection, while the example label keeps the font.
    CBListaDeFontes->setCurrentIndex(CBListaDeFontes->findText(f.Nome, Qt::MatchFixedString));
    // The combo is editable, so a size missing from its list, such as 11, is still shown.
    CBTamanhoFonte->setCurrentText(QString::number(f.Tamanho));
    CBNegrito->setChecked(f.Estilo & fsBold);
    CBItalico->setChecked(f.Estilo & fsItalic);
    CBSublinhado->setChecked(f.Estilo & fsUnderline);
    carregando_ = false;
}

void TFormLayOutCampos::exemploMudou() { CopiaFonteDoExemplo(); }

// Copies name, colour and style from the example label to the current sample and its twin. Does
// nothing until EditaFonteDaAmostra has chosen a sample.
void TFormLayOutCampos::CopiaFonteDoExemplo() {
    if (!amostra_) return;
    TFonte f = FonteDoControle(PainelExemplo);
    for (QWidget* w : {amostra_, gemea_}) {
        if (!w) continue;
        // PoeFonteNaAmostra overwrites the Tag with the font's size, so the sample's own size is
        // put into the font first. A sample whose Tag is 14 therefore keeps 14 after a change of
        // colour.
        const int tamanho = TagDe(w);
        f.Tamanho = tamanho;
        PoeFonteNaAmostra(w, f);
    }
}

// Chooses the samples by the panel's type, not by the page on display, and applies them at their
// real sizes. Needs a panel.
void TFormLayOutCampos::AplicaFontesNoPainel() const {
    TPainel* p = painel_;
    switch (p->Tipo()) {
    case tpInteiro:
    case tpReal:
    case tpTexto:
    case tpMemo:
    case tpData:
    case tpEquacao:
    case tpLista:
        AplicaFonteAoControle(p->Titulo(), FonteDaAmostra(LTituloSimples));
        // A panel without a data widget known to dadoDoPainel gets just its title font.
        if (QWidget* d = dadoDoPainel(p)) AplicaFonteAoControle(d, FonteDaAmostra(CampoSimples));
        break;
    case tpBotaoExclusivo:
        AplicaFonteAoControle(p->Titulo(), FonteDaAmostra(LTituloRadio));
        // One sample of the pair is enough, because the editor changes both together. The font
        // goes to every button of the panel.
        aplicaEmTodos(botoesDoPainel(p), FonteDaAmostra(RRadio1));
        break;
    case tpComentario: AplicaFonteAoControle(p->Titulo(), FonteDaAmostra(PComentario)); break;
    case tpGrupoSelecao:
        AplicaFonteAoControle(p->Titulo(), FonteDaAmostra(LTituloCheck));
        aplicaEmTodos(rotulosDosItens(p), FonteDaAmostra(CBCheck1));
        break;
    default:
        // The typed groups are recognised by this test instead of by separate cases. A type that
        // matches neither the cases above nor the test is left untouched.
        if (!TipoDeGrupoDigitado(p->Tipo())) break;
        AplicaFonteAoControle(p->Titulo(), FonteDaAmostra(LTituloCampoEdit));
        aplicaEmTodos(rotulosDosItens(p), FonteDaAmostra(LFontSubtituloEdit1));
        aplicaEmTodos(editsDosItens(p), FonteDaAmostra(LCampoEdit1));
        break;
    }
}

// Takes effect at once, in bancos_ and in the configuration file, without waiting for the dialog
// to close. The panel itself is not touched.
void TFormLayOutCampos::SalvaComoPadrao() {
    bancos_.EspacamentoEntrePaineis = espacamento_;
    for (size_t i = 0; i < 7; ++i) bancos_.MargensPadrao[i] = margens_[i];
    // Must run before the two writes below, which dereference ArquivoConfiguracaoBancos.
    AbreArquivoConfiguracaoBancos();
    GravaMargensBasicas(*ArquivoConfiguracaoBancos, bancos_);
    // Only the fonts shown on the current sample page become defaults; those of elements on the
    // other pages keep their values. On the comment page, for example, just FonteComentario
    // changes.
    switch (NBSelecaoDeTipoDeCampo->currentIndex()) {
    case paCampoDigitacao:
        if (AmostraSimples->isVisibleTo(this)) {
            bancos_.FonteTitulo = FonteParaTipoFonte(FonteDaAmostra(LTituloSimples));
            bancos_.FonteEntrada = FonteParaTipoFonte(FonteDaAmostra(CampoSimples));
        } else {
            bancos_.FonteTitulo = FonteParaTipoFonte(FonteDaAmostra(LTituloCampoEdit));
            bancos_.FonteSubtitulo = FonteParaTipoFonte(FonteDaAmostra(LFontSubtituloEdit1));
            bancos_.FonteEntrada = FonteParaTipoFonte(FonteDaAmostra(LCampoEdit1));
        }
        break;
    case paSelecaoUnica:
        bancos_.FonteTitulo = FonteParaTipoFonte(FonteDaAmostra(LTituloRadio));
        bancos_.FonteBotaoOpcao = FonteParaTipoFonte(FonteDaAmostra(RRadio1));
        break;
    case paSelecaoMultipla:
        bancos_.FonteTitulo = FonteParaTipoFonte(FonteDaAmostra(LTituloCheck));
        bancos_.FonteCaixaSelecao = FonteParaTipoFonte(FonteDaAmostra(CBCheck1));
        break;
    default: bancos_.FonteComentario = FonteParaTipoFonte(FonteDaAmostra(PComentario)); break;
    }
    // Written after the switch so that the file receives the fonts just stored in bancos_.
    GravaFontesDosElementos(*ArquivoConfiguracaoBancos, bancos_);
}

// Refills the samples of all pages, not just the current one, with the default fonts in bancos_.
// The margins and the spacing come from the constants MargensIniciais and EspacamentoDeFabrica.
// The panel changes only if an apply button is pressed afterwards.
void TFormLayOutCampos::CarregaPadroes() {
    for (QWidget* w : std::initializer_list<QWidget*>{LTituloCampoEdit, LTituloSimples, LTituloRadio, LTituloCheck})
        PoeFonteNaAmostra(w, AplicaTipoFonte(bancos_.FonteTitulo));
    for (QWidget* w : {LFontSubtituloEdit1, LFontSubtituloEdit2})
        PoeFonteNaAmostra(w, AplicaTipoFonte(bancos_.FonteSubtitulo));
    for (QWidget* w : std::initializer_list<QWidget*>{LCampoEdit1, LCampoEdit2, CampoSimples})
        PoeFonteNaAmostra(w, AplicaTipoFonte(bancos_.FonteEntrada));
    for (QWidget* w : {CBCheck1, CBCheck2}) PoeFonteNaAmostra(w, AplicaTipoFonte(bancos_.FonteCaixaSelecao));
    for (QWidget* w : {RRadio1, RRadio2}) PoeFonteNaAmostra(w, AplicaTipoFonte(bancos_.FonteBotaoOpcao));
    PoeFonteNaAmostra(PComentario, AplicaTipoFonte(bancos_.FonteComentario));
    // Setting the boxes is enough: their textChanged handlers carry the values on to espacamento_
    // and margens_.
    EdtSeparacao->setValue(EspacamentoDeFabrica);
    for (size_t i = 0; i < 7; ++i) EdtMargens[i]->setValue(MargensIniciais[i]);
    // The editor still shows the font from before the reload, so the checked choice is clicked
    // again to load the new one.
    if (QRadioButton* r = elementoMarcado()) r->click();
}

// Looks for the checked choice among the direct children of the current page, leaving out the two
// radio buttons that are samples. Returns null if no choice on that page is checked.
QRadioButton* TFormLayOutCampos::elementoMarcado() const {
    const QList<QRadioButton*> escolhas =
        NBSelecaoDeTipoDeCampo->currentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* r : escolhas)
        if (r->isChecked() && r != RRadio1 && r != RRadio2) return r;
    return nullptr;
}

// The margins and spacing reach the boxes here, not in the constructor, because they are handed to
// the dialog between its construction and its opening.
void TFormLayOutCampos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const TFonte f = FonteDoControle(PainelExemplo);
    CBListaDeFontes->setCurrentIndex(CBListaDeFontes->findText(f.Nome, Qt::MatchFixedString));
    EdtSeparacao->setValue(espacamento_);
    // setValue triggers the handlers that write to margens_, so the loop reads from a copy that
    // cannot change under it.
    const TMargens copia = margens_;
    for (size_t i = 0; i < 7; ++i) EdtMargens[i]->setValue(copia[i]);
    posicionaBotoes();
}

// Turns a mouse press on a sample into a click on the radio button of its element, which then
// loads the sample into the editor.
bool TFormLayOutCampos::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::Show && objeto == CBListaDeFontes) AjustaLarguraListaCombo(CBListaDeFontes);
    // The second press of a double click arrives as its own event type. Left alone, it would reach
    // the sample and could toggle a check box or radio button.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        // Both title samples lead to RBTitulos0, whose handler decides by grupo() which of them is
        // edited. Likewise, both samples of a pair lead to the same choice.
        const struct {
            QObject* amostra;
            QRadioButton* escolha;
        } amostras[] = {{LTituloCampoEdit, RBTitulos0},
                        {LTituloSimples, RBTitulos0},
                        {LFontSubtituloEdit1, RBSubTitulos0},
                        {LFontSubtituloEdit2, RBSubTitulos0},
                        {LCampoEdit1, RBCampos0},
                        {LCampoEdit2, RBCampos0},
                        {CampoSimples, RBCampos0},
                        {LTituloRadio, RBTitulos1},
                        {RRadio1, RBOpcoes1},
                        {RRadio2, RBOpcoes1},
                        {LTituloCheck, RBTitulos2},
                        {CBCheck1, RBCaixas2},
                        {CBCheck2, RBCaixas2},
                        {PComentario, RBComentario3}};
        for (const auto& a : amostras)
            if (objeto == a.amostra) {
                a.escolha->setFocus();
                a.escolha->click();
                // Consumes the event so that the sample never sees the press and its own checked
                // state does not change.
                return true;
            }
    }
    return QDialog::eventFilter(objeto, e);
}

// QDialog::reject would close with 0, while callers expect mrCancel. Escape also ends here, so it
// gives the same result as the Cancel button.
void TFormLayOutCampos::reject() { done(mrCancel); }

int AspectoDoCampo(TPainel* painel, TContextoDosBancos& bancos, QWidget* pai) {
    // Without a panel there is nothing to edit, and the caller gets the same answer as for a
    // cancelled dialog.
    if (!painel) return mrCancel;
    TFormLayOutCampos d(painel, bancos, pai);
    // The margins and spacing must be set before ExecutaModal, since showEvent copies them into
    // the boxes when the dialog opens.
    d.DefineMargens(painel->Margens());
    d.DefineEspacamento(bancos.EspacamentoEntrePaineis);
    d.setWindowTitle(QStringLiteral("Alterar aspecto do campo [") + painel->Titulo()->text() + QLatin1Char(']'));
    d.PreparaAmostras(PaginaDoTipo(painel->Tipo()));
    const int r = ExecutaModal(d);
    // Cancel leaves everything as it was: the spacing and the default margins change only with the panel.
    if (r != raNoCampo && r != raNoTipo && r != raEmTodos) return mrCancel;
    // The panel receives the margins first, and the defaults are then read back from the panel
    // below, so the order of these lines matters.
    painel->DefineMargens(d.Margens());
    d.AplicaFontesNoPainel();
    bancos.EspacamentoEntrePaineis = d.Espacamento();
    bancos.MargensPadrao = painel->Margens();
    // The code tells the caller how far to spread the values. Here they have been given to this
    // panel alone, even for raNoTipo and raEmTodos.
    return r;
}
