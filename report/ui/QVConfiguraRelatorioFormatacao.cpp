// The formatting commands of the header, footer and technical-summary editors: colours, font, character
// styles, alignment, paragraph spacing and indents, line spacing, bullets and numbering, borders and rules,
// tables, fields, pictures and undo. Every command acts on the editor in EditorAtual and does nothing without one.
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/ValoresDoPainelDeTexto.h"

#include "base/core/Servicos.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/QVDefTabelaWPTools.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "report/ui/JanelasDoRelatorio.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <array>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>
#include <cmath>

namespace {

// One step of the spacing and indent commands: 1 mm, or 0,1 mm with Ctrl held.
constexpr int PassoNormal = 57;
// A tenth of a millimetre is 5.67 twips, so the step rounds to 6. Ten fine steps therefore add up
// to 60 twips, slightly more than the 57 of one normal step.
constexpr int PassoFino = 6;
// Line spacing counts 240 to a single line, so 2880 caps a proportional spacing at twelve lines.
// PassoEntreLinhas stops there.
constexpr int MaiorMultiplo = 2880;
// A negative line spacing is an exact height in twips with its sign turned, so the tallest exact
// line is the smallest number. 2845 twips is about 50 mm.
constexpr int MenorExato = -2845;
// The hanging indent a bullet takes.
constexpr int RecuoDoMarcador = 300;

// Goes from millimetres to twips, the reverse of what its name suggests. The result is rounded to
// the nearest whole twip: 1 mm gives 57 and 10 mm gives 567, not 570, so convert the total instead
// of adding up converted millimetres.
int twipsParaMm(int Mm) { return static_cast<int>(std::lround(Mm * 56.6929)); }

// A bullet is a character code that makes sense only together with its font: the same code drawn
// in another font is another sign. The two therefore travel together into the style and the list
// format, and a bullet without its font is hidden.
struct tMarcador {
    tComandoDeTexto Acao;
    const char* Legenda;
    const char* Fonte;
    uint8_t Caractere;
};
// The row order is a contract: nomeiaComandosDeTexto appends one action per row to
// AcoesDeMarcadores, and RegistraEstilosDeNumeracao later pairs row i with action i. The order in
// the pop-up menu is set separately, so rows need not follow it.
const tMarcador marcadores[] = {
    {tComandoDeTexto::ActMarcadorCheck, "Marcadores tipo \"check\"", "wingdings", 0xFC},
    {tComandoDeTexto::ActMarcadoresSetas, "Marcadores tipo seta", "wingdings", 0xD8},
    {tComandoDeTexto::ActMarcadorLosangulo, "Marcadores losângulo peq", "wingdings", 'w'},
    {tComandoDeTexto::ActLosanguloGrande, "Marcadores losângulo gde", "wingdings", 't'},
    {tComandoDeTexto::ActMarcadorPontoPeq, "Marcadores tipo ponto peq", "wingdings", 0x9F},
    {tComandoDeTexto::ActMarcadorPontoGrande, "Marcadores tipo ponto gde", "wingdings", 'l'},
    {tComandoDeTexto::ActMarcadorTracos, "Marcadores tipo traço", "Arial", 0xAD},
    {tComandoDeTexto::ActMaracadorQuadrado, "Marcadores quadrados", "wingdings", 0xA7},
    {tComandoDeTexto::ActMarcadorFlor, "Marcadores tipo flor", "wingdings", 'v'},
    {tComandoDeTexto::ActMarcadorFlecha, "Marcadores tipo flecha", "wingdings", 0xE0},
    {tComandoDeTexto::ActMarcadorFlash, "Marcadores tipo flash", "wingdings", 0xAD},
    {tComandoDeTexto::ActMarcadorQuadradoGrande, "Quadrado oco", "wingdings", 0xA8},
    {tComandoDeTexto::ActMarcadorTag, "Marcadores tipo \"Tag\"", "wingdings", 0xD6},
    {tComandoDeTexto::ActMarcadorEstrela, "Marcadores tipo estrela", "wingdings", 0xAB},
};

struct tNumerador {
    tComandoDeTexto Acao;
    const char* Legenda;
    // The code estiloDaLista translates: 2 is upper-case letters, 3 lower-case letters, 5
    // lower-case roman numerals, and 6 takes the default, decimal numbers. 1 is kept for bullets,
    // and AplicaNumeracao branches on it.
    int Tipo;
    // Text that follows the number. AplicaNumeracao trims it before giving it to the list, so ") "
    // ends up as ")" and a lone space as no suffix.
    const char* Depois;
    int Recuo;
};
// As with the bullets, row i must stay paired with AcoesDeNumeracao[i]. A new row needs its own
// command id and a place in the PopupNumeracao menu.
const tNumerador numeradores[] = {
    {tComandoDeTexto::ActNumeracao, "Numeração", 6, " ", 360},
    {tComandoDeTexto::ActItemNumeroParentese, "Números com parêntese", 6, ") ", 300},
    {tComandoDeTexto::ActItemNumeroPonto, "Números com ponto", 6, ". ", 300},
    {tComandoDeTexto::ActNumeroHifen, "Números com hífen", 6, "- ", 300},
    {tComandoDeTexto::ActItemLetraMinuscula, "Letras minúsculas", 3, " ", 300},
    {tComandoDeTexto::ActItemLetraMinusculaPonto, "Letras minúsculas com ponto", 3, ". ", 300},
    {tComandoDeTexto::ActItemLetrasMinusculasParentese, "Letras minúsculas com parêntese", 3, ") ", 300},
    {tComandoDeTexto::ActItemLetrasMinusculashifen, "Letras minúsculas com hífen", 3, "- ", 300},
    {tComandoDeTexto::ActLetrasM, "Letras maiúsculas", 2, " ", 300},
    {tComandoDeTexto::ActLetrasMPontos, "Letras maiúsculas com ponto", 2, ". ", 300},
    {tComandoDeTexto::ActLetrasMParenteses, "Letras maiúsculas com parêntese", 2, ") ", 300},
    {tComandoDeTexto::ActLetraMHifen, "Letras maiúsculas com hífen", 2, "- ", 300},
    {tComandoDeTexto::ActLetraI, "Letras \"i\" minúsculas", 5, " ", 300},
    {tComandoDeTexto::ActLetraIPonto, "Letras \"i\" minúsculas com ponto", 5, ". ", 300},
    {tComandoDeTexto::ActLetraIParentese, "Letras \"i\" minúsculas com parêntese", 5, ") ", 300},
    {tComandoDeTexto::ActLetraIHifen, "Letras \"i\" minúsculas com hífen", 5, "- ", 300},
};

// The rules: width of the frame in twips, dotted or not.
struct tRegra {
    tComandoDeTexto Acao;
    const char* Legenda;
    int Largura;
    bool Pontilhada;
};
// The position of a row becomes the tag of its action, and row 0 must remain the one that removes
// the rule, because MudaLinhaExecute treats index 0 as removal. Widths are in twips, 20 to the
// point, so 3 pt is 60.
const tRegra regras[] = {
    {tComandoDeTexto::ActSemLinha, "Eliminar linha", 0, false},
    {tComandoDeTexto::ActLinhaFina, "Linha fina (1 pt)", 20, false},
    {tComandoDeTexto::ActLinhaMeioFina, "Linha média (3 pt)", 60, false},
    {tComandoDeTexto::ActLinhaMeioGrossa, "Linha grossa (4 pt)", 80, false},
    {tComandoDeTexto::ActLinhaGrossa, "Linha muito grossa (6 pt)", 120, false},
    {tComandoDeTexto::ActLinhaPontilhada, "Linha pontilhada", 20, true},
};
constexpr int TagPrimeiraRegra = 2000;

// A bullet maps to a plain disc here because Qt's list styles cannot name a character of a font.
// The real mark goes into properties of the list format in AplicaNumeracao. Unlisted codes, 6
// among them, become decimal numbers.
QTextListFormat::Style estiloDaLista(const TFormConfiguraRelatorio::tEstiloNumeracao& e) {
    switch (e.Tipo) {
    case 1: return QTextListFormat::ListDisc;
    case 2: return QTextListFormat::ListUpperAlpha;
    case 3: return QTextListFormat::ListLowerAlpha;
    case 5: return QTextListFormat::ListLowerRoman;
    default: return QTextListFormat::ListDecimal;
    }
}

// The caption the numbering button shows for an action.
QString legendaCurtaDoNumerador(QString t) {
    // The pairs run in order over the same text, so the longer phrases must come before the
    // shorter ones they contain. "Letras minúsculas com ponto" becomes "m/ ponto"; with "Letras
    // minúsculas" first it would turn into "Minúsculas com ponto" and the longer pair would no
    // longer match. A caption that matches no pair, such as "Números com hífen", comes back
    // unchanged.
    const std::pair<const char*, const char*> trocas[] = {
        {"Números com ponto", "Num. c/ ponto"}, {"Números com parêntese", "C/ parêntese"},
        {"Letras minúsculas com", "m/"},        {"Letras maiúsculas com", "M/"},
        {"Letras minúsculas", "Minúsculas"},    {"Letras maiúsculas", "Maiúsculas"},
    };
    for (const auto& [de, para] : trocas)
        t.replace(QString::fromUtf8(de), QString::fromUtf8(para), Qt::CaseInsensitive);
    return t;
}

// The first entry of a pop-up menu: its caption centred, black on the menu's colour, 2 pixels below the entry's
// top, bold by TituloDeMenuEmNegrito. The space-before menu's title records where that menu opened in the form's
// point, which outlives it (the menus are the form's children).
class TituloDeMenu : public QWidget {
public:
    TituloDeMenu(const QString& legenda, QPoint& pontoDoMenuEspacoAntes, bool registraPonto, QWidgetAction* acao,
                 QWidget* pai)
        : QWidget(pai), legenda_(legenda), ponto_(pontoDoMenuEspacoAntes), registra_(registraPonto), acao_(acao) {}
    // Measured in bold whatever weight is painted later, because the weight is decided at paint
    // time from the position on screen. A caption that turns bold then still fits the space the
    // menu reserved.
    QSize sizeHint() const override {
        QFont f = font();
        f.setBold(true);
        const QFontMetrics m(f);
        return {m.horizontalAdvance(legenda_) + 24, m.height() + 6};
    }

protected:
    // window() is the pop-up menu that holds this title, so the point stored is the menu's top
    // left corner on the screen. It is written on each showing, before the title paints and
    // compares itself with it.
    void showEvent(QShowEvent*) override {
        if (registra_) ponto_ = window()->pos();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        QFont f = font();
        // The title's own top on the screen is compared with the height at which the space-before
        // menu last opened, so one menu's title can change weight according to where another menu
        // was.
        f.setBold(TituloDeMenuEmNegrito(mapToGlobal(QPoint(0, 0)).y(), ponto_.y()));
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, legenda_);
    }
    // The title is a widget lying over its menu entry, so it has to turn the click into a trigger
    // itself. Only a left button released inside the title counts. The trigger also reaches the
    // menu's own triggered signal, which is why the handlers of the menus with values must tell
    // the title from a real choice.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) acao_->trigger();
    }

private:
    QString legenda_;
    // A reference to the form's point, shared by the titles of all the menus: the one with
    // registra_ set writes it and each of them reads it when painting. The form must outlive the
    // title.
    QPoint& ponto_;
    bool registra_;
    QWidgetAction* acao_;
};

// A flat button for the command on the panel's tool bar.
QToolButton* botaoDoPainel(QWidget* Dono, QToolBar* Painel, QAction* a) {
    // Through the default action the button takes its text, tooltip and enabled state from the
    // command, and a click triggers it. The button is returned so that callers can hang a menu on
    // it or set how the menu opens.
    auto* b = new QToolButton(Dono);
    b->setDefaultAction(a);
    b->setAutoRaise(true);
    Painel->addWidget(b);
    return b;
}

} // namespace

// Asks the system for the keyboard state at this moment instead of the state kept from the last
// event, so a step command reacts to Ctrl whether it came from a button or from a menu.
bool TFormConfiguraRelatorio::TeclaCtrlPressionada() const {
    return QApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

// The order matters. nomeiaComandosDeTexto must come first, since it creates the bullet and
// numbering actions that criaComandosDeListasETabelas puts into menus. The installed fonts are
// read once here and consulted later, when the bullet styles of an editor are registered.
void TFormConfiguraRelatorio::criaComandosDeFormatacao(QToolBar* Linha1, QToolBar* Linha2) {
    FontesInstaladas = QFontDatabase::families();
    nomeiaComandosDeTexto();
    // Characters on the first row, paragraphs, lists, tables and the rest on the second; fields, pictures and undo
    // back on the first row, which has room.
    criaComandosDeCaractere(Linha1);
    criaComandosDeParagrafo(Linha2);
    criaComandosDeListasETabelas(Linha2);
    criaComandosDeCampos(Linha1);
}

// Creates a command owned by the form and files it in AcoesDeTexto under its id, where the rest of
// the code finds it. Call it once per id: a second call would put a new action in the slot, while
// connections and menus made earlier would stay with the old one.
QAction* TFormConfiguraRelatorio::novoComandoDeTexto(tComandoDeTexto Id, const QString& Legenda) {
    auto* a = new QAction(Legenda, this);
    a->setObjectName(QString::fromLatin1(NomeDoComandoDeTexto(Id)));
    AcoesDeTexto[std::size_t(Id)] = a;
    return a;
}

// Captions, hints and shortcuts go to commands that already exist; the bullets and numberings are
// created here, and the rules are existing commands that gain a caption and a tag. Apart from the
// lists and the rules, what the commands do is connected later by the criaComandosDe methods.
void TFormConfiguraRelatorio::nomeiaComandosDeTexto() {
    const std::pair<tComandoDeTexto, const char*> legendas[] = {
        {tComandoDeTexto::ActNegrito, "N"},
        {tComandoDeTexto::ActItalico, "I"},
        {tComandoDeTexto::ActSublinhado, "S"},
        {tComandoDeTexto::ActRiscado, "R"},
        {tComandoDeTexto::ActSobrescrito, "x²"},
        {tComandoDeTexto::ActSubscrito, "x₂"},
        {tComandoDeTexto::ActAlingnEsquerda, "◧"},
        {tComandoDeTexto::ActAlingnCentro, "◫"},
        {tComandoDeTexto::ActAlingnDireita, "◨"},
        {tComandoDeTexto::ActAlingnJustificado, "▤"},
        {tComandoDeTexto::ActUndo, "↶"},
        {tComandoDeTexto::ActRedo, "↷"},
        {tComandoDeTexto::ActCriaTabela, "Tabela"},
        {tComandoDeTexto::ActMudaCorFonte, "A"},
        {tComandoDeTexto::ActMudaCorFundo, "Fundo"},
        {tComandoDeTexto::ActMarcadordeTexto, "Marcador"},
        {tComandoDeTexto::ActMaisRecuoParagrafo, "Recuos do parágrafo"},
        {tComandoDeTexto::ActAumentaRecuoParagrafo, "Aumenta recuo do parágrafo"},
        {tComandoDeTexto::ActReduzRecuoParagrafo, "Reduz recuo do parágrafo"},
        {tComandoDeTexto::ActMaisRecuoPrimeiraLinha, "Aumenta recuo da 1ª linha"},
        {tComandoDeTexto::ActMenosRecuoPrimeiraLinha, "Reduz recuo da 1ª linha"},
        {tComandoDeTexto::ActMaisRecuoDireito, "Aumenta recuo à direita"},
        {tComandoDeTexto::ActMenosRecuoDireito, "Reduz recuo à direita"},
        {tComandoDeTexto::ActEliminaRecuos, "Elimina recuos"},
        {tComandoDeTexto::ActCancelaNumeracao, "Remove Numeração"},
        {tComandoDeTexto::ActCancelaMarcadores, "Remove marcadores"},
        {tComandoDeTexto::ActInsereFigura, "Figura"},
        {tComandoDeTexto::ActBordasNenhuma, "Sem bordas"},
        {tComandoDeTexto::ActBordasTodas, "Todas as bordas"},
        {tComandoDeTexto::ActBordaExterna, "Borda externa"},
        {tComandoDeTexto::ActBordaInterna, "Borda interna"},
        {tComandoDeTexto::ActBordaSuperior, "Borda superior"},
        {tComandoDeTexto::ActBordaInferior, "Borda inferior"},
        {tComandoDeTexto::ActBordaEsquerda, "Borda esquerda"},
        {tComandoDeTexto::ActBordaDireita, "Borda direita"},
        {tComandoDeTexto::ActInsereLinha, "Insere linha"},
        {tComandoDeTexto::ActDelLinha, "Exclui linha"},
        {tComandoDeTexto::ActInserecoluna, "Insere coluna"},
        {tComandoDeTexto::ActDelColuna, "Exclui coluna"},
        {tComandoDeTexto::ActMesclarCelulas, "Mesclar células"},
        {tComandoDeTexto::ActDivideCelula, "Dividir célula"},
        {tComandoDeTexto::ActAlinhaTopo, "Topo"},
        {tComandoDeTexto::ActAlinhaMeio, "Meio"},
        {tComandoDeTexto::ActAlinhaBase, "Base"}};
    for (const auto& [nome, legenda] : legendas) Comando(nome)->setText(QString::fromUtf8(legenda));
    const std::pair<tComandoDeTexto, const char*> dicasDasCores[] = {
        {tComandoDeTexto::ActMudaCorFonte, "Cor da fonte"},
        {tComandoDeTexto::ActMudaCorFundo, "Cor de fundo"},
        {tComandoDeTexto::ActMarcadordeTexto, "Marcador de texto"}};
    for (const auto& [nome, dica] : dicasDasCores) Comando(nome)->setToolTip(QString::fromUtf8(dica));
    // The letters follow the Portuguese captions, so within this window Ctrl+N is bold and Ctrl+S
    // is underline, not the New and Save that these keys commonly mean.
    Comando(tComandoDeTexto::ActNegrito)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Comando(tComandoDeTexto::ActItalico)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    Comando(tComandoDeTexto::ActSublinhado)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Comando(tComandoDeTexto::ActUndo)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Comando(tComandoDeTexto::ActInsereFigura)
        ->setToolTip(
            QStringLiteral("Permite inserir uma imagem no corpo do texto.\r\nAs imagens podem ser .BMP ou .JPG"));
    // A shortcut works only while its action belongs to a widget of the active window. Adding the
    // actions to the form keeps the keys working even for a command that sits on no visible
    // button.
    for (std::size_t i = 0; i < NumeroDeComandosDaBarra; ++i) addAction(AcoesDeTexto[i]);

    // The extra actions of the lists and the rules belong to the command set too.
    for (const tMarcador& m : marcadores) {
        // Appended in table order, which RegistraEstilosDeNumeracao relies on. The handler
        // receives the action itself because its data holds the index of the style in the current
        // editor and may change between two clicks.
        QAction* a = novoComandoDeTexto(m.Acao, QString::fromUtf8(m.Legenda));
        AcoesDeMarcadores << a;
        connect(a, &QAction::triggered, this, [this, a] { ActSelecionaMarcador(a); });
    }
    for (const tNumerador& n : numeradores) {
        QAction* a = novoComandoDeTexto(n.Acao, QString::fromUtf8(n.Legenda));
        AcoesDeNumeracao << a;
        connect(a, &QAction::triggered, this, [this, a] { ActSelecionaNumerador(a); });
    }
    // Rules: their tags are 2000 + their place; the drop-down takes the one last used.
    for (int i = 0; i < int(std::size(regras)); ++i) {
        QAction* a = Comando(regras[i].Acao);
        a->setText(QString::fromUtf8(regras[i].Legenda));
        // The thick rule, row 4, gets 2004, and MudaLinhaExecute subtracts 2000 to find the row
        // again. Keeping the tags away from 0 means an action without data gives a negative row
        // and is ignored.
        a->setData(TagPrimeiraRegra + i);
        a->setProperty("categoria", QStringLiteral("FormatarLinha"));
        connect(a, &QAction::triggered, this, [this, a] { MudaLinhaExecute(a); });
    }
}

void TFormConfiguraRelatorio::criaComandosDeCaractere(QToolBar* Painel) {
    const auto botao = [this, Painel](QAction* a) { return botaoDoPainel(PanelComandos, Painel, a); };
    const auto liga = [this](tComandoDeTexto Id, auto Funcao) {
        connect(Comando(Id), &QAction::triggered, this, Funcao);
    };
    // Font and size: the boxes act on the editor last entered.
    ComboFontName->setVisible(true);
    ComboFontSize->setVisible(true);
    ComboFontSize->setEditable(true);
    // textActivated is sent for a choice made by the user, not when code sets the box to show the
    // font at the cursor. Listening to changes of the current text instead would write that
    // displayed font back into the document.
    connect(ComboFontName, &QComboBox::textActivated, this, [this] { ActMudaFonteExecute(); });
    connect(ComboFontSize, &QComboBox::textActivated, this, [this] { ActMudaSizeFontExecute(); });
    // A size typed by hand need not be in the list, so Enter applies it as well. Should both
    // signals arrive for one entry, the second merge sets the same size again.
    connect(ComboFontSize->lineEdit(), &QLineEdit::returnPressed, this, [this] { ActMudaSizeFontExecute(); });

    for (tComandoDeTexto n :
         {tComandoDeTexto::ActNegrito, tComandoDeTexto::ActItalico, tComandoDeTexto::ActSublinhado,
          tComandoDeTexto::ActRiscado, tComandoDeTexto::ActSobrescrito, tComandoDeTexto::ActSubscrito})
        botao(Comando(n));
    // The position in this array is the style number that AlternaEstilo switches on: 0 bold, 1
    // italic, 2 underline, 3 strike-out, 4 superscript, 5 subscript. Reordering one without the
    // other would connect buttons to the wrong style.
    for (int i = 0; i < 6; ++i)
        liga(std::array{tComandoDeTexto::ActNegrito, tComandoDeTexto::ActItalico, tComandoDeTexto::ActSublinhado,
                        tComandoDeTexto::ActRiscado, tComandoDeTexto::ActSobrescrito, tComandoDeTexto::ActSubscrito}[i],
             [this, i] { AlternaEstilo(i); });
    const std::pair<tComandoDeTexto, Qt::Alignment> alinhamentos[] = {
        {tComandoDeTexto::ActAlingnEsquerda, Qt::AlignLeft},
        {tComandoDeTexto::ActAlingnCentro, Qt::AlignHCenter},
        {tComandoDeTexto::ActAlingnDireita, Qt::AlignRight},
        {tComandoDeTexto::ActAlingnJustificado, Qt::AlignJustify}};
    for (const auto& [n, al] : alinhamentos) {
        botao(Comando(n));
        liga(n, [this, a = al] { DefineAlinhamento(a); });
    }

    // Colours: a button applies the colour last chosen, its arrow chooses another; the sample shows it.
    ImageCorFonte = new QLabel(PanelComandos);
    ImageCorFundo = new QLabel(PanelComandos);
    ImageCorMarcador = new QLabel(PanelComandos);
    // Each row joins a colour command, the label that shows its sample, the colour it starts with,
    // the method its arrow calls and the address of the member that keeps the arrow button. The
    // loop below can then build the three groups alike.
    const std::tuple<tComandoDeTexto, QLabel*, TCor, void (TFormConfiguraRelatorio::*)(), QToolButton**> cores[] = {
        {tComandoDeTexto::ActMudaCorFonte, ImageCorFonte, 0, &TFormConfiguraRelatorio::PopupCorFontePopup,
         &SetaCorFonte},
        {tComandoDeTexto::ActMudaCorFundo, ImageCorFundo, 16777215, &TFormConfiguraRelatorio::PopupCorFundoPopup,
         &SetaCorFundo},
        {tComandoDeTexto::ActMarcadordeTexto, ImageCorMarcador, 65535, &TFormConfiguraRelatorio::PopupCorMarcadorPopup,
         &SetaCorMarcador}};
    for (const auto& [n, img, cor, popup, guardada] : cores) {
        QAction* a = Comando(n);
        // The data of the action is where the last chosen colour lives. The DefineCor methods
        // write it, the handlers below read it, and the sample is only its picture, so the two
        // must be updated together.
        a->setData(qulonglong(cor));
        botao(a);
        img->setFixedSize(16, 5);
        Painel->addWidget(img);
        PintaAmostraDeCor(img, cor);
        auto* seta = new QToolButton(PanelComandos);
        seta->setArrowType(Qt::DownArrow);
        seta->setAutoRaise(true);
        Painel->addWidget(seta);
        // The pointer to member is copied into the lambda under a new name, since the loop's own
        // names are gone by the time the arrow is clicked.
        connect(seta, &QToolButton::clicked, this, [this, p = popup] { (this->*p)(); });
        *guardada = seta;
    }
    // The colour is read when the button is pressed, not when it is connected, so the button
    // applies whatever the arrow's dialog stored last.
    liga(tComandoDeTexto::ActMudaCorFonte,
         [this] { DefineCorDaFonte(TCor(Comando(tComandoDeTexto::ActMudaCorFonte)->data().toULongLong())); });
    liga(tComandoDeTexto::ActMudaCorFundo,
         [this] { DefineCorDeFundo(TCor(Comando(tComandoDeTexto::ActMudaCorFundo)->data().toULongLong())); });
    liga(tComandoDeTexto::ActMarcadordeTexto,
         [this] { DefineCorDoMarcador(TCor(Comando(tComandoDeTexto::ActMarcadordeTexto)->data().toULongLong())); });
}

void TFormConfiguraRelatorio::criaComandosDeParagrafo(QToolBar* Painel) {
    const auto botao = [this, Painel](QAction* a) { return botaoDoPainel(PanelComandos, Painel, a); };
    const auto liga = [this](tComandoDeTexto Id, auto Funcao) {
        connect(Comando(Id), &QAction::triggered, this, Funcao);
    };
    // Spacing before and after: steps, removal and the menus of millimetres.
    liga(tComandoDeTexto::ActMaisEspacoAntes, [this] { MudaEspaco(true, 1); });
    liga(tComandoDeTexto::ActMenosEspacoAntes, [this] { MudaEspaco(true, -1); });
    liga(tComandoDeTexto::ActRemoveEspacamentoAntes, [this] { DefineEspaco(true, 0); });
    liga(tComandoDeTexto::ActMaisEspacoDepois, [this] { MudaEspaco(false, 1); });
    liga(tComandoDeTexto::ActMenosEspacoDepois, [this] { MudaEspaco(false, -1); });
    liga(tComandoDeTexto::ActRemoveEspacamentoDepois, [this] { DefineEspaco(false, 0); });
    // Builds either space menu: a title, an entry for no space, and 1 to 10 mm. The millimetres
    // are kept as the data of each entry and turned into twips only when it is chosen.
    const auto menuDeEspaco = [this](bool Antes) {
        auto* m = new QMenu(this);
        // Set before the title is added, because AdicionaTituloDeMenu compares the menu with this
        // member to decide whether the title records its position. The assignment after the lambda
        // returns would come too late for that.
        if (Antes) PopupEspacamentoAntes = m; // its title records where it opens
        QAction* titulo =
            AdicionaTituloDeMenu(m, Antes ? QStringLiteral("Selecione o espaço desejado antes do parágrafo")
                                          : QStringLiteral("Selecione o espaço desejado depois do parágrafo"));
        if (Antes) {
            // the title reopens its menu where it was
            connect(titulo, &QAction::triggered, this, [this, m] {
                m->hide();
                m->popup(pontoDoMenuEspacoAntes_);
            });
        }
        m->addAction(Antes ? QStringLiteral("Sem espaço antes do parágrafo")
                           : QStringLiteral("Sem espaço depois do parágrafo"))
            ->setData(0);
        // The number is padded to three places so the entries line up, and the decimal point
        // becomes a comma. For 3 the caption reads "  3 mm   (0,30 cm)".
        for (int mm = 1; mm <= 10; ++mm)
            m->addAction(QStringLiteral("%1 mm   (%2 cm)")
                             .arg(mm, 3)
                             .arg(QString::number(mm / 10.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))))
                ->setData(mm);
        // The signal also comes for the title. It has no data, which would convert to 0 and wipe
        // the paragraph's spacing, so it has to be left out by identity.
        connect(m, &QMenu::triggered, this, [this, Antes, titulo](QAction* a) {
            if (a != titulo) DefineEspaco(Antes, twipsParaMm(a->data().toInt()));
        });
        return m;
    };
    PopupEspacamentoAntes = menuDeEspaco(true);
    PopupEspacamentoDepois = menuDeEspaco(false);
    Comando(tComandoDeTexto::ActEspacamentoAntes)->setMenu(PopupEspacamentoAntes);
    Comando(tComandoDeTexto::ActEspacamentoDepois)->setMenu(PopupEspacamentoDepois);

    // Line spacing.
    liga(tComandoDeTexto::ActAumentaEntrelinha, [this] { MudaEntreLinhas(true); });
    liga(tComandoDeTexto::ActReduzEntrelinha, [this] { MudaEntreLinhas(false); });
    PopupEntreLinhas = new QMenu(this);
    AdicionaTituloDeMenu(PopupEntreLinhas, QStringLiteral("Selecione o espaço entre linhas"));
    // The tags use two scales. From 0 up they are a percentage of single spacing; below 0 they are
    // an exact height in hundredths of a centimetre, so -10 is 1 mm and -150 is 15 mm.
    const std::pair<const char*, int> entrelinhas[] = {{"Entre linhas simples", 100},
                                                       {"Entre linhas de 1,25 linha", 125},
                                                       {"Entre linhas de 1,5 linha", 150},
                                                       {"Entre linhas de 1,75 linha", 175},
                                                       {"Entre linhas duplo ", 200},
                                                       {"Entre linhas de 1mm (0,1 cm)", -10},
                                                       {"Entre linhas de 2mm (0,2 cm)", -20},
                                                       {"Entre linhas de 3mm (0,3 cm)", -30},
                                                       {"Entre linhas de 5mm (0,5 cm)", -50},
                                                       {"Entre linhas de 8mm (0,8 cm)", -80},
                                                       {"Entre linhas de 10mm (1,0 cm)", -100},
                                                       {"Entre linhas de 12mm (1,2 cm)", -120},
                                                       {"Entre linhas de 15mm (1,5 cm)", -150}};
    for (const auto& [t, tag] : entrelinhas) PopupEntreLinhas->addAction(QString::fromUtf8(t))->setData(tag);
    connect(PopupEntreLinhas, &QMenu::triggered, this, [this](QAction* a) {
        // The title of the menu carries no data. Without this test it would count as 0 and reset
        // the paragraph to single spacing.
        if (!a->data().isValid()) return;
        const int tag = a->data().toInt();
        // Changes the tag into the unit DefineEntreLinhas takes: 150 becomes 360, one and a half
        // times 240, and -10 becomes -57, an exact height of 57 twips. The sign survives because
        // it tells the two kinds apart.
        DefineEntreLinhas(tag >= 0 ? static_cast<int>(std::lround(tag * 240 / 100.0))
                                   : static_cast<int>(std::lround(tag / 100.0 * 566.929)));
        // DefineEntreLinhas does not report the change itself, unlike DefineEspaco, so whoever
        // calls it has to.
        WPRTFChange();
    });
    Comando(tComandoDeTexto::ActEntreLinhas)->setMenu(PopupEntreLinhas);

    // Indents.
    liga(tComandoDeTexto::ActAumentaRecuoParagrafo, [this] { MudaRecuo(0, 1); });
    liga(tComandoDeTexto::ActReduzRecuoParagrafo, [this] { MudaRecuo(0, -1); });
    liga(tComandoDeTexto::ActMaisRecuoPrimeiraLinha, [this] { MudaRecuo(1, 1); });
    liga(tComandoDeTexto::ActMenosRecuoPrimeiraLinha, [this] { MudaRecuo(1, -1); });
    liga(tComandoDeTexto::ActMaisRecuoDireito, [this] { MudaRecuo(2, 1); });
    liga(tComandoDeTexto::ActMenosRecuoDireito, [this] { MudaRecuo(2, -1); });
    liga(tComandoDeTexto::ActEliminaRecuos, [this] { EliminaRecuos(); });
    PopupRecuos = new QMenu(this);
    AdicionaTituloDeMenu(PopupRecuos, QStringLiteral("Selecione o recuo desejado"));
    for (tComandoDeTexto n : {tComandoDeTexto::ActAumentaRecuoParagrafo, tComandoDeTexto::ActReduzRecuoParagrafo,
                              tComandoDeTexto::ActMaisRecuoPrimeiraLinha, tComandoDeTexto::ActMenosRecuoPrimeiraLinha,
                              tComandoDeTexto::ActMenosRecuoDireito, tComandoDeTexto::ActMaisRecuoDireito,
                              tComandoDeTexto::ActEliminaRecuos})
        PopupRecuos->addAction(Comando(n));
    // This command serves as the face of the menu: with InstantPopup a press opens the list of
    // indent commands instead of triggering the action.
    BtnRecuos = botao(Comando(tComandoDeTexto::ActMaisRecuoParagrafo));
    BtnRecuos->setMenu(PopupRecuos);
    BtnRecuos->setPopupMode(QToolButton::InstantPopup);
    for (tComandoDeTexto n : {tComandoDeTexto::ActEspacamentoAntes, tComandoDeTexto::ActEspacamentoDepois,
                              tComandoDeTexto::ActEntreLinhas}) {
        QToolButton* b = botao(Comando(n));
        b->setPopupMode(QToolButton::InstantPopup);
    }
    Comando(tComandoDeTexto::ActEspacamentoAntes)->setText(QStringLiteral("Antes"));
    Comando(tComandoDeTexto::ActEspacamentoDepois)->setText(QStringLiteral("Depois"));
    Comando(tComandoDeTexto::ActEntreLinhas)->setText(QStringLiteral("Entrelinhas"));
}

void TFormConfiguraRelatorio::criaComandosDeListasETabelas(QToolBar* Painel) {
    const auto botao = [this, Painel](QAction* a) { return botaoDoPainel(PanelComandos, Painel, a); };
    const auto liga = [this](tComandoDeTexto Id, auto Funcao) {
        connect(Comando(Id), &QAction::triggered, this, Funcao);
    };
    // Bullets and numbering.
    PopupMarcadores = new QMenu(this);
    // The menu has an order of its own, unrelated to the table's. The entries are the actions
    // themselves, so a bullet hidden for lack of its font disappears from the menu too.
    for (tComandoDeTexto n :
         {tComandoDeTexto::ActMarcadorPontoPeq, tComandoDeTexto::ActMarcadorPontoGrande,
          tComandoDeTexto::ActMarcadorTracos, tComandoDeTexto::ActMarcadorLosangulo,
          tComandoDeTexto::ActLosanguloGrande, tComandoDeTexto::ActMaracadorQuadrado,
          tComandoDeTexto::ActMarcadorQuadradoGrande, tComandoDeTexto::ActMarcadoresSetas,
          tComandoDeTexto::ActMarcadorFlecha, tComandoDeTexto::ActMarcadorTag, tComandoDeTexto::ActMarcadorCheck,
          tComandoDeTexto::ActMarcadorEstrela, tComandoDeTexto::ActMarcadorFlash, tComandoDeTexto::ActMarcadorFlor,
          tComandoDeTexto::ActCancelaMarcadores})
        PopupMarcadores->addAction(Comando(n));
    PopupNumeracao = new QMenu(this);
    for (tComandoDeTexto n :
         {tComandoDeTexto::ActNumeracao, tComandoDeTexto::ActNumeroHifen, tComandoDeTexto::ActItemNumeroParentese,
          tComandoDeTexto::ActItemNumeroPonto, tComandoDeTexto::ActItemLetraMinuscula,
          tComandoDeTexto::ActItemLetrasMinusculashifen, tComandoDeTexto::ActItemLetrasMinusculasParentese,
          tComandoDeTexto::ActItemLetraMinusculaPonto, tComandoDeTexto::ActLetrasM, tComandoDeTexto::ActLetraMHifen,
          tComandoDeTexto::ActLetrasMParenteses, tComandoDeTexto::ActLetrasMPontos, tComandoDeTexto::ActLetraI,
          tComandoDeTexto::ActLetraIHifen, tComandoDeTexto::ActLetraIParentese, tComandoDeTexto::ActLetraIPonto,
          tComandoDeTexto::ActCancelaNumeracao})
        PopupNumeracao->addAction(Comando(n));
    ArrowButtonMarcadores = new QToolButton(PanelComandos);
    BtnArrowButotNumeracao = new QToolButton(PanelComandos);
    for (QToolButton* b : {ArrowButtonMarcadores, BtnArrowButotNumeracao}) {
        b->setPopupMode(QToolButton::MenuButtonPopup);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Painel->addWidget(b);
    }
    ArrowButtonMarcadores->setMenu(PopupMarcadores);
    BtnArrowButotNumeracao->setMenu(PopupNumeracao);
    // The buttons repeat the list style last chosen under a caption of their own, so they hold the action aside
    // instead of showing it; at creation the small dot and the numbers with a point.
    for (QToolButton* b : {ArrowButtonMarcadores, BtnArrowButotNumeracao})
        connect(b, &QToolButton::clicked, this, [b] {
            // The action is looked up at each click, since ActSelecionaMarcador and
            // ActSelecionaNumerador replace the property whenever another style is chosen. The
            // null test covers a button whose property was not set.
            if (auto* a = b->property("acao").value<QAction*>(); a && a->isEnabled()) a->trigger();
        });
    ArrowButtonMarcadores->setProperty("acao", QVariant::fromValue(Comando(tComandoDeTexto::ActMarcadorPontoPeq)));
    ArrowButtonMarcadores->setText(QStringLiteral("Tipo ponto peq"));
    BtnArrowButotNumeracao->setProperty("acao", QVariant::fromValue(Comando(tComandoDeTexto::ActItemNumeroPonto)));
    BtnArrowButotNumeracao->setText(legendaCurtaDoNumerador(QStringLiteral("Números com ponto")));
    // An index outside the style list means no style, so both removal commands share one path in
    // AplicaNumeracao and either takes the paragraphs out of a list of any kind.
    liga(tComandoDeTexto::ActCancelaNumeracao, [this] { AplicaNumeracao(-1); });
    liga(tComandoDeTexto::ActCancelaMarcadores, [this] { AplicaNumeracao(-1); });

    // Borders and rules.
    liga(tComandoDeTexto::ActBordasNenhuma, [this] { AplicaBordas(2, 2, 2, 2, 2); });
    liga(tComandoDeTexto::ActBordasTodas, [this] { AplicaBordas(1, 1, 1, 1, 1); });
    liga(tComandoDeTexto::ActBordaExterna, [this] { AplicaBordas(1, 1, 2, 1, 1); });
    liga(tComandoDeTexto::ActBordaInterna, [this] { AplicaBordas(0, 0, 1, 0, 0); });
    liga(tComandoDeTexto::ActBordaSuperior, [this] { AlternaBorda(LadoBorda::Topo); });
    liga(tComandoDeTexto::ActBordaInferior, [this] { AlternaBorda(LadoBorda::Base); });
    liga(tComandoDeTexto::ActBordaEsquerda, [this] { AlternaBorda(LadoBorda::Esquerda); });
    liga(tComandoDeTexto::ActBordaDireita, [this] { AlternaBorda(LadoBorda::Direita); });
    auto* bordas = new QMenu(this);
    for (tComandoDeTexto n :
         {tComandoDeTexto::ActBordasNenhuma, tComandoDeTexto::ActBordasTodas, tComandoDeTexto::ActBordaExterna,
          tComandoDeTexto::ActBordaInterna, tComandoDeTexto::ActBordaSuperior, tComandoDeTexto::ActBordaInferior,
          tComandoDeTexto::ActBordaEsquerda, tComandoDeTexto::ActBordaDireita})
        bordas->addAction(Comando(n));
    auto* botaoBordas = new QToolButton(PanelComandos);
    botaoBordas->setText(QStringLiteral("Bordas"));
    botaoBordas->setMenu(bordas);
    botaoBordas->setPopupMode(QToolButton::InstantPopup);
    Painel->addWidget(botaoBordas);
    PopLinhas = new QMenu(this);
    for (tComandoDeTexto n :
         {tComandoDeTexto::ActLinhaFina, tComandoDeTexto::ActLinhaMeioFina, tComandoDeTexto::ActLinhaMeioGrossa,
          tComandoDeTexto::ActLinhaGrossa, tComandoDeTexto::ActLinhaPontilhada, tComandoDeTexto::ActSemLinha})
        PopLinhas->addAction(Comando(n));
    // The button repeats the rule last used and its arrow lists them all. It begins with the fine
    // line, and MudaLinhaExecute swaps the default action afterwards.
    ToolButtonTipoLinha = botao(Comando(tComandoDeTexto::ActLinhaFina));
    ToolButtonTipoLinha->setMenu(PopLinhas);
    ToolButtonTipoLinha->setPopupMode(QToolButton::MenuButtonPopup);

    // Tables.
    liga(tComandoDeTexto::ActCriaTabela, [this] {
        if (!EditorAtual) return;
        // The alignment button is created further down in this method. That works because the
        // lambda holds the form and reads the member when the command runs.
        InsereTabelaNoTexto(this, ToolButtonAlinhamentoVertical, EditorAtual);
        WPRTFChange();
    });
    for (tComandoDeTexto n :
         {tComandoDeTexto::ActInsereLinha, tComandoDeTexto::ActDelLinha, tComandoDeTexto::ActInserecoluna,
          tComandoDeTexto::ActDelColuna, tComandoDeTexto::ActMesclarCelulas, tComandoDeTexto::ActDivideCelula,
          tComandoDeTexto::ActAlinhaTopo, tComandoDeTexto::ActAlinhaMeio, tComandoDeTexto::ActAlinhaBase}) {
        // One handler serves the nine commands; the id is captured by value, and ComandoDeTabela
        // branches on it. The alignment commands are what remains after its named cases, so an id
        // added here needs a case there.
        connect(Comando(n), &QAction::triggered, this, [this, n] { ComandoDeTabela(n); });
    }
    auto* tabelas = new QMenu(this);
    for (tComandoDeTexto n :
         {tComandoDeTexto::ActCriaTabela, tComandoDeTexto::ActInsereLinha, tComandoDeTexto::ActDelLinha,
          tComandoDeTexto::ActInserecoluna, tComandoDeTexto::ActDelColuna, tComandoDeTexto::ActMesclarCelulas,
          tComandoDeTexto::ActDivideCelula})
        tabelas->addAction(Comando(n));
    auto* botaoTabelas = botao(Comando(tComandoDeTexto::ActCriaTabela));
    botaoTabelas->setMenu(tabelas);
    botaoTabelas->setPopupMode(QToolButton::MenuButtonPopup);
    PopAlinhamentoVert = new QMenu(this);
    for (tComandoDeTexto n :
         {tComandoDeTexto::ActAlinhaTopo, tComandoDeTexto::ActAlinhaMeio, tComandoDeTexto::ActAlinhaBase})
        PopAlinhamentoVert->addAction(Comando(n));
    ToolButtonAlinhamentoVertical = botao(Comando(tComandoDeTexto::ActAlinhaTopo));
    ToolButtonAlinhamentoVertical->setMenu(PopAlinhamentoVert);
    ToolButtonAlinhamentoVertical->setPopupMode(QToolButton::MenuButtonPopup);
}

void TFormConfiguraRelatorio::criaComandosDeCampos(QToolBar* Painel) {
    const auto botao = [this, Painel](QAction* a) { return botaoDoPainel(PanelComandos, Painel, a); };
    const auto liga = [this](tComandoDeTexto Id, auto Funcao) {
        connect(Comando(Id), &QAction::triggered, this, Funcao);
    };
    // Fields, pictures, undo: back on the first row, which has room.
    const std::pair<tComandoDeTexto, TipoCampo> campos[] = {{tComandoDeTexto::ActInsertData, TipoCampo::Data},
                                                            {tComandoDeTexto::ActInsertHota, TipoCampo::Hora},
                                                            {tComandoDeTexto::ActPaginaNum, TipoCampo::Pagina},
                                                            {tComandoDeTexto::ActDeQuantasPaginas, TipoCampo::Paginas}};
    // Parallel to the array above: caption i belongs to field i, and the loop below walks both
    // with one index.
    const char* legendasDosCampos[] = {"Data", "Hora", "Página", "Nº de páginas"};
    auto* menuCampos = new QMenu(this);
    for (int i = 0; i < 4; ++i) {
        QAction* a = novoComandoDeTexto(campos[i].first, QString::fromUtf8(legendasDosCampos[i]));
        connect(a, &QAction::triggered, this, [this, t = campos[i].second] { InsereCampo(t); });
        menuCampos->addAction(a);
    }
    auto* botaoCampos = new QToolButton(PanelComandos);
    botaoCampos->setText(QStringLiteral("Campos"));
    botaoCampos->setMenu(menuCampos);
    botaoCampos->setPopupMode(QToolButton::InstantPopup);
    Painel->addWidget(botaoCampos);
    botao(Comando(tComandoDeTexto::ActInsereFigura));
    liga(tComandoDeTexto::ActInsereFigura, [this] { ActInsereFiguraExecute(); });
    botao(Comando(tComandoDeTexto::ActUndo));
    botao(Comando(tComandoDeTexto::ActRedo));
    liga(tComandoDeTexto::ActUndo, [this] {
        if (EditorAtual) EditorAtual->undo();
    });
    liga(tComandoDeTexto::ActRedo, [this] {
        if (EditorAtual) EditorAtual->redo();
    });
}

// ---- colours

void TFormConfiguraRelatorio::DefineCorDaFonte(TCor Cor) {
    // Merging a format that holds nothing but the foreground leaves font and styles untouched. It
    // applies to the selection, or to what is typed next when nothing is selected. Without an
    // editor the colour is still stored and shown, ready for the next use.
    if (EditorRico* e = EditorAtual) {
        QTextCharFormat f;
        f.setForeground(CorParaQColor(Cor));
        e->mergeCurrentCharFormat(f);
        WPRTFChange();
    }
    Comando(tComandoDeTexto::ActMudaCorFonte)->setData(qulonglong(Cor));
    PintaAmostraDeCor(ImageCorFonte, Cor);
}

void TFormConfiguraRelatorio::DefineCorDeFundo(TCor Cor) {
    if (EditorRico* e = EditorAtual) {
        QTextBlockFormat b;
        // This is the background of the paragraph, not of the characters: every paragraph the
        // selection touches is coloured as a whole. The highlighter in DefineCorDoMarcador colours
        // just the selected text.
        b.setBackground(CorParaQColor(Cor));
        e->textCursor().mergeBlockFormat(b);
        WPRTFChange();
    }
    Comando(tComandoDeTexto::ActMudaCorFundo)->setData(qulonglong(Cor));
    PintaAmostraDeCor(ImageCorFundo, Cor);
}

void TFormConfiguraRelatorio::DefineCorDoMarcador(TCor Cor) {
    if (EditorRico* e = EditorAtual) {
        QTextCharFormat f;
        f.setBackground(CorParaQColor(Cor));
        e->mergeCurrentCharFormat(f);
        WPRTFChange();
    }
    Comando(tComandoDeTexto::ActMarcadordeTexto)->setData(qulonglong(Cor));
    PintaAmostraDeCor(ImageCorMarcador, Cor);
}

namespace {
// The text background at the cursor, white when it has none.
TCor fundoNoCursor(EditorRico* e) {
    if (!e) return 16777215;
    const QBrush b = e->currentCharFormat().background();
    // 0 stands for no background here, and the next line turns it into white, so the colour
    // dialogs start from a visible page colour. The brush style has to be tested because a brush
    // without a style still answers with a colour.
    const TCor c = b.style() == Qt::NoBrush ? 0 : QColorParaCor(b.color());
    return c ? c : 16777215;
}
} // namespace

void TFormConfiguraRelatorio::PopupCorFontePopup() {
    TFonte f;
    if (EditorRico* e = EditorAtual) f = TFonte::DeQFont(e->currentCharFormat().font());
    // The dialog shows the font found at the cursor, but with the colour last chosen for this
    // command instead of the one the text has. Without an editor the font is a default TFonte.
    f.Cor = TCor(Comando(tComandoDeTexto::ActMudaCorFonte)->data().toULongLong());
    const QPoint p = QCursor::pos();
    // The chosen colour is fetched from the dialog only after it reports success; cancelling
    // leaves the text, the stored colour and the sample as they were.
    if (SelecionaCorFonte(p.x(), p.y(), f, fundoNoCursor(EditorAtual)))
        DefineCorDaFonte(FSelecionaCor()->CorEscolhida());
}

void TFormConfiguraRelatorio::PopupCorFundoPopup() {
    const QPoint p = QCursor::pos();
    if (SelecionaCor(p.x(), p.y(), fundoNoCursor(EditorAtual))) DefineCorDeFundo(FSelecionaCor()->CorEscolhida());
}

void TFormConfiguraRelatorio::PopupCorMarcadorPopup() {
    const QPoint p = QCursor::pos();
    if (SelecionaCor(p.x(), p.y(), fundoNoCursor(EditorAtual))) DefineCorDoMarcador(FSelecionaCor()->CorEscolhida());
}

// ---- font and character styles

void TFormConfiguraRelatorio::ActMudaFonteExecute() {
    // Using the box can take the focus out of the text, so the last editor stands in when there is
    // no current one. The change is then announced with EditorMudou for that very editor, since
    // WPRTFChange would look at EditorAtual.
    EditorRico* e = EditorAtual ? EditorAtual : UltimoEditor;
    if (!e) return;
    QTextCharFormat f;
    f.setFontFamilies({ComboFontName->currentText()});
    e->mergeCurrentCharFormat(f);
    EditorMudou(e);
}

void TFormConfiguraRelatorio::ActMudaSizeFontExecute() {
    EditorRico* e = EditorAtual ? EditorAtual : UltimoEditor;
    if (!e) return;
    bool ok = false;
    const int t = ComboFontSize->currentText().trimmed().toInt(&ok);
    // Only whole sizes from 1 up pass. "12" is applied, while "10,5", an empty box or 0 leaves the
    // text alone, without a message.
    if (!ok || t < 1) return;
    QTextCharFormat f;
    f.setFontPointSize(t);
    e->mergeCurrentCharFormat(f);
    EditorMudou(e);
}

// The new state is the opposite of the format at the cursor and is given to the whole selection,
// so a selection of mixed text becomes uniform instead of being inverted piece by piece. The
// format merged holds one property, which keeps the other styles.
void TFormConfiguraRelatorio::AlternaEstilo(int Estilo) {
    EditorRico* e = EditorAtual;
    if (!e) return;
    const QTextCharFormat atual = e->currentCharFormat();
    QTextCharFormat f;
    e->setUpdatesEnabled(false);
    switch (Estilo) {
    // A weight of bold or heavier counts as on and goes back to normal; anything lighter,
    // semi-bold included, becomes bold.
    case 0: f.setFontWeight(atual.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold); break;
    case 1: f.setFontItalic(!atual.fontItalic()); break;
    case 2: f.setFontUnderline(!atual.fontUnderline()); break;
    case 3: f.setFontStrikeOut(!atual.fontStrikeOut()); break;
    // Superscript and subscript are two values of one property. Turning one on therefore turns the
    // other off, and pressing the active one again returns to normal.
    case 4:
        f.setVerticalAlignment(atual.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                   ? QTextCharFormat::AlignNormal
                                   : QTextCharFormat::AlignSuperScript);
        break;
    default:
        f.setVerticalAlignment(atual.verticalAlignment() == QTextCharFormat::AlignSubScript
                                   ? QTextCharFormat::AlignNormal
                                   : QTextCharFormat::AlignSubScript);
        break;
    }
    e->mergeCurrentCharFormat(f);
    e->setUpdatesEnabled(true);
    e->viewport()->update();
    // Every style counts as a change of the text, not only bold.
    WPRTFChange();
}

void TFormConfiguraRelatorio::DefineAlinhamento(Qt::Alignment Alinhamento) {
    if (!EditorAtual) return;
    QTextBlockFormat b;
    b.setAlignment(Alinhamento);
    EditorAtual->textCursor().mergeBlockFormat(b);
    WPRTFChange();
}

// Marks which text has to be saved. The flags accumulate, so earlier marks stay. Changes made
// while the page is being filled by code are not the user's and are ignored, and the tabs other
// than the page and the technical summary mark nothing.
void TFormConfiguraRelatorio::WPRTFChange() {
    if (AtualizandoPagina || ajuste_->AtualizandoPagina()) return;
    QWidget* pagina = PageControl->currentWidget();
    // On the page tab, whatever is not the header counts as the footer, so EditorAtual must
    // already be right when a command calls this.
    if (pagina == TabPagina)
        dados_.Alteracoes |= EditorAtual == papel_->Cabecalho() ? AlteracaoCabecalho : AlteracaoRodape;
    else if (pagina == TabResumoTecnico)
        dados_.Alteracoes |= AlteracaoResumoTecnico;
}

// ---- paragraph spacing, indents and line spacing

void TFormConfiguraRelatorio::DefineEspaco(bool Antes, int Twips) {
    if (!EditorAtual) return;
    QTextBlockFormat b;
    if (Antes)
        b.setTopMargin(TwipsParaPixels(Twips));
    else
        b.setBottomMargin(TwipsParaPixels(Twips));
    EditorAtual->textCursor().mergeBlockFormat(b);
    // The command remembers the last value in twips, the unit used throughout these commands; only
    // the block format holds pixels.
    Comando(Antes ? tComandoDeTexto::ActEspacamentoAntes : tComandoDeTexto::ActEspacamentoDepois)->setData(Twips);
    WPRTFChange();
}

// Starts from the paragraph at the cursor, and DefineEspaco then gives the result to every
// selected paragraph, so differing spacings become equal. A step below zero stops there: 30 twips
// less a step of 57 gives 0.
void TFormConfiguraRelatorio::MudaEspaco(bool Antes, int Sentido) {
    if (!EditorAtual) return;
    const QTextBlockFormat atual = EditorAtual->textCursor().blockFormat();
    const int valor = PixelsParaTwips(Antes ? atual.topMargin() : atual.bottomMargin());
    const int passo = TeclaCtrlPressionada() ? PassoFino : PassoNormal;
    DefineEspaco(Antes, std::max(0, valor + Sentido * passo));
}

void TFormConfiguraRelatorio::MudaRecuo(int Qual, int Sentido) {
    EditorRico* e = EditorAtual;
    if (!e) return;
    const QTextBlockFormat atual = e->textCursor().blockFormat();
    // The direction is already in the step, so the branches below only add it. Each value makes
    // the trip from pixels to twips and back so that the steps are counted in twips.
    const int passo = (TeclaCtrlPressionada() ? PassoFino : PassoNormal) * Sentido;
    QTextBlockFormat b;
    if (Qual == 0) {
        // The left and first-line indents have no lower limit. A negative first-line indent is a
        // hanging one, which is how the bullets are placed.
        b.setLeftMargin(TwipsParaPixels(PixelsParaTwips(atual.leftMargin()) + passo));
    } else if (Qual == 1) {
        b.setTextIndent(TwipsParaPixels(PixelsParaTwips(atual.textIndent()) + passo));
    } else {
        // The right indent never goes below the margin.
        b.setRightMargin(TwipsParaPixels(std::max(0, PixelsParaTwips(atual.rightMargin()) + passo)));
    }
    e->textCursor().mergeBlockFormat(b);
    WPRTFChange();
}

// Writes explicit zeros, because a merge changes only the properties it carries. In a bulleted
// paragraph this also flattens the hanging indent, though the paragraph stays in its list.
void TFormConfiguraRelatorio::EliminaRecuos() {
    if (!EditorAtual) return;
    QTextBlockFormat b;
    b.setLeftMargin(0);
    b.setTextIndent(0);
    b.setRightMargin(0);
    EditorAtual->textCursor().mergeBlockFormat(b);
    WPRTFChange();
}

// Computes the next line spacing from the value alone, without an editor. Below zero the value is
// an exact height in twips, 0 is single spacing, and above it 240 counts as one line. The kind is
// kept while stepping, each with its own step and limit.
int PassoEntreLinhas(int Valor, bool Aumenta, bool Fino) {
    int v = Valor;
    if (v < 0) {
        const int passo = Fino ? PassoFino : PassoNormal;
        // Taller means further below zero, so raising subtracts: -57 goes to -114, and max stops
        // it at MenorExato.
        if (Aumenta) return std::max(MenorExato, v - passo);
        v += passo;
        // A step that would cross zero ends at -1, so that an exact height does not turn into a
        // proportional one: -30 lowered by 57 would be 27 and gives -1.
        return v > 0 ? -1 : v;
    }
    // 0 and 240 both mean single spacing, so counting begins at 240: a normal step up gives 360,
    // half a line more, and a fine one 264, a tenth of a line more.
    if (v == 0) v = 240;
    const int passo = Fino ? 24 : 120;
    if (Aumenta) return std::min(MaiorMultiplo, v + passo);
    v -= passo;
    // Proportional spacing does not go below one line. 360 lowered by 120 gives 240, and lowering
    // that again returns 0, plain single spacing.
    return v < 240 ? 0 : v;
}

// Turns the signed value into Qt's line height types. 360 divided by 2.4 is 150 per cent, and -57
// is a fixed height of 57 twips in pixels. The value is kept on the command, where MudaEntreLinhas
// takes it up. Callers must report the change.
void TFormConfiguraRelatorio::DefineEntreLinhas(int Valor) {
    if (!EditorAtual) return;
    QTextBlockFormat b;
    if (Valor == 0)
        b.setLineHeight(0, QTextBlockFormat::SingleHeight);
    else if (Valor > 0)
        b.setLineHeight(Valor / 2.4, QTextBlockFormat::ProportionalHeight);
    else
        b.setLineHeight(TwipsParaPixels(-Valor), QTextBlockFormat::FixedHeight);
    EditorAtual->textCursor().mergeBlockFormat(b);
    Comando(tComandoDeTexto::ActEntreLinhas)->setData(Valor);
}

void TFormConfiguraRelatorio::MudaEntreLinhas(bool Aumenta) {
    if (!EditorAtual) return;
    // The step starts from the value kept on the command, not from the paragraph's format. A
    // command that has no value yet reads as 0, single spacing.
    const int v = Comando(tComandoDeTexto::ActEntreLinhas)->data().toInt();
    DefineEntreLinhas(PassoEntreLinhas(v, Aumenta, TeclaCtrlPressionada()));
    WPRTFChange();
}

// ---- bullets and numbering

void TFormConfiguraRelatorio::RegistraEstilosDeNumeracao(EditorRico* Editor) {
    if (!Editor) return;
    QList<tEstiloNumeracao>& estilos = EstilosDosEditores[Editor];
    if (estilos.size() >= EstilosIniciais + 2) {
        // Already registered: the actions point at this editor's styles again.
        for (int i = 0; i < AcoesDeMarcadores.size() + AcoesDeNumeracao.size(); ++i) {
            QAction* a =
                i < AcoesDeMarcadores.size() ? AcoesDeMarcadores[i] : AcoesDeNumeracao[i - AcoesDeMarcadores.size()];
            // The index was saved on the action under a key made from the editor's address when
            // the styles were registered, so several editors can keep different indices on one
            // action. Hidden bullets get -1, the value for no style.
            const int indice = a->property("estilo:" + QByteArray::number(quintptr(Editor))).toInt();
            a->setData(a->isVisible() ? indice : -1);
        }
        return;
    }
    Comando(tComandoDeTexto::ActExecutaMarcadores)->setData(-1);
    const auto registra = [this, Editor, &estilos](QAction* a, const tEstiloNumeracao& e) {
        // The index is taken from the size of the list, not from the table row, because skipped
        // bullets shift everything after them. Starting from an empty list with Arial installed
        // but not Wingdings, the dash gets 0 and the first numbering 1.
        estilos << e;
        a->setData(int(estilos.size()) - 1);
        a->setProperty("estilo:" + QByteArray::number(quintptr(Editor)), int(estilos.size()) - 1);
        a->setVisible(true);
    };
    for (int i = 0; i < int(std::size(marcadores)); ++i) {
        const tMarcador& m = marcadores[i];
        // The comparison ignores case, since the table writes "wingdings" while the system may
        // report the family with a capital.
        if (!FontesInstaladas.contains(QLatin1String(m.Fonte), Qt::CaseInsensitive)) {
            // A bullet drawn in a font the machine lacks would show another character: it is not offered.
            AcoesDeMarcadores[i]->setVisible(false);
            continue;
        }
        tEstiloNumeracao e;
        e.Tipo = 1;
        // The byte is taken over unchanged as a character code. It shows the intended mark only
        // with the font stored beside it.
        e.Antes = QString(QChar(ushort(m.Caractere)));
        e.Fonte = QLatin1String(m.Fonte);
        e.Recuo = 360;
        registra(AcoesDeMarcadores[i], e);
    }
    for (int i = 0; i < int(std::size(numeradores)); ++i) {
        tEstiloNumeracao e;
        e.Tipo = numeradores[i].Tipo;
        e.Depois = QLatin1String(numeradores[i].Depois);
        e.Fonte = QStringLiteral("cmFont");
        e.Recuo = numeradores[i].Recuo;
        registra(AcoesDeNumeracao[i], e);
    }
}

// Puts the selected paragraphs into a new list with the style at this index in the current editor,
// or takes them out of their lists when the index is out of range. An editor whose styles were not
// registered has an empty list, so any index there means removal.
void TFormConfiguraRelatorio::AplicaNumeracao(int Indice) {
    EditorRico* e = EditorAtual;
    if (!e) return;
    QTextCursor c = e->textCursor();
    QList<tEstiloNumeracao>& estilos = EstilosDosEditores[e];
    if (Indice < 0 || Indice >= estilos.size()) {
        // No style: the paragraphs leave their list.
        QTextBlock b = e->document()->findBlock(c.selectionStart());
        const QTextBlock fim = e->document()->findBlock(c.selectionEnd());
        for (;; b = b.next()) {
            // Leaving the list comes first and the format is read afterwards, since Qt moves the
            // list's indent into the paragraph on removal. The zero set below takes that indent
            // away, and writing back the complete format keeps the other settings.
            if (QTextList* l = b.textList()) l->remove(b);
            QTextCursor cb(b);
            QTextBlockFormat f = b.blockFormat();
            f.setIndent(0);
            cb.setBlockFormat(f);
            // The test stands at the end so that the last paragraph is handled too, even when the
            // selection lies within a single one.
            if (b == fim || !b.isValid()) break;
        }
        WPRTFChange();
        return;
    }
    tEstiloNumeracao& estilo = estilos[Indice];
    QTextListFormat lf;
    lf.setStyle(estiloDaLista(estilo));
    if (estilo.Tipo != 1) {
        lf.setNumberPrefix(estilo.Antes);
        lf.setNumberSuffix(estilo.Depois.trimmed());
    } else {
        // the bullet's own character in its own font, so the saved text keeps the mark the user chose
        lf.setProperty(PropListaCaractere, estilo.Antes);
        lf.setProperty(PropListaFonte, estilo.Fonte);
    }
    // Every selected paragraph joins the same new list, so numbering starts again from one each
    // time a style is applied instead of continuing a list above.
    c.createList(lf);
    if (estilo.Tipo == 1) {
        // A bullet hangs: the text keeps its place, the bullet goes 300 twips to the left of it.
        const QTextBlockFormat atual = c.blockFormat();
        QTextBlockFormat b;
        // With no indents the margin becomes 300 and the first line -300, which puts the bullet at
        // 0 and the text at 300. Applying a bullet again gives 300 - 300 + 300, still 300, so
        // repeated use does not push the text to the right.
        b.setLeftMargin(TwipsParaPixels(PixelsParaTwips(atual.leftMargin()) + PixelsParaTwips(atual.textIndent()) +
                                        RecuoDoMarcador));
        b.setTextIndent(TwipsParaPixels(-RecuoDoMarcador));
        c.mergeBlockFormat(b);
    }
    if (estilo.Recuo > 0) estilo.Recuo -= 10;
    WPRTFChange();
}

// Applies the style first and then makes this action the one the button repeats. The button's
// caption is the action's without the leading word: "Marcadores tipo seta" becomes "Tipo seta",
// while "Quadrado oco" has nothing to remove and stays.
void TFormConfiguraRelatorio::ActSelecionaMarcador(QAction* Acao) {
    AplicaNumeracao(Acao->data().isValid() ? Acao->data().toInt() : -1);
    ArrowButtonMarcadores->setProperty("acao", QVariant::fromValue(Acao));
    QString t = Acao->text();
    t.remove(QStringLiteral("Marcadores "), Qt::CaseInsensitive);
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    ArrowButtonMarcadores->setText(t);
}

void TFormConfiguraRelatorio::ActSelecionaNumerador(QAction* Acao) {
    // An action without data has no style registered yet and is treated as removal. The test is
    // needed because missing data would otherwise convert to 0, a real style.
    AplicaNumeracao(Acao->data().isValid() ? Acao->data().toInt() : -1);
    BtnArrowButotNumeracao->setProperty("acao", QVariant::fromValue(Acao));
    BtnArrowButotNumeracao->setText(legendaCurtaDoNumerador(Acao->text()));
}

// ---- borders, rules and tables

namespace {

// The width a side keeps when it is set again, a fine line when it has none.
int larguraOuFina(const QTextBlockFormat& b, int Lado) {
    const int w = b.intProperty(PropBordaParagrafoLargura + Lado);
    return w > 0 ? w : 20;
}

// Sets (1) or clears (2) one side of the paragraph frame, keeping its colour; 0 leaves it.
void ladoDoParagrafo(QTextBlockFormat& b, const QTextBlockFormat& atual, LadoBorda Lado, int Acao, int Largura) {
    if (Acao == 0) return;
    const int i = int(Lado);
    // A side that is set gets at least 1 twip, because a width of 0 is how a cleared side is
    // stored. Clearing writes that 0 instead of dropping the property, which a merge could not do.
    const int largura = Acao == 1 ? std::max(Largura, 1) : 0;
    b.setProperty(PropBordaParagrafoLargura + i, largura);
    if (Acao == 1 && !atual.hasProperty(PropBordaParagrafoCor + i))
        b.setProperty(PropBordaParagrafoCor + i, QColor(Qt::black));
}

} // namespace

// Each code is 0 to leave a side, 1 to set it and 2 to clear it. Inside a table the codes act on
// cells, with Interna for the lines between them; elsewhere they act on the paragraph frame and
// Interna is not used.
void TFormConfiguraRelatorio::AplicaBordas(int Esquerda, int Topo, int Interna, int Base, int Direita) {
    EditorRico* e = EditorAtual;
    if (!e) return;
    QTextCursor c = e->textCursor();
    if (QTextTable* t = c.currentTable()) {
        // Without a selection of cells the block is one row by one column, placed at the cell of
        // the cursor. All its sides are then outer ones and Interna has no effect.
        int l0 = 0, c0 = 0, nl = 1, nc = 1;
        if (c.hasComplexSelection())
            c.selectedTableCells(&l0, &nl, &c0, &nc);
        else {
            const QTextTableCell cel = t->cellAt(c);
            l0 = cel.row();
            c0 = cel.column();
        }
        const double w = TwipsParaPixels(20);
        for (int l = l0; l < l0 + nl; ++l)
            for (int k = c0; k < c0 + nc; ++k) {
                QTextTableCell cel = t->cellAt(l, k);
                QTextTableCellFormat f = cel.format().toTableCellFormat();
                const auto lado = [w](int Acao, bool Externo, int Interno, auto Define) {
                    // A side on the edge of the selected block follows the code of that edge, any
                    // other follows Interna. With the outer border on two by two cells, the first
                    // cell gets top and left lines and loses its bottom and right ones. Code 0
                    // defines nothing.
                    const int a = Externo ? Acao : Interno;
                    if (a == 1) Define(w);
                    if (a == 2) Define(0);
                };
                lado(Topo, l == l0, Interna, [&f](double v) { f.setTopBorder(v); });
                lado(Base, l == l0 + nl - 1, Interna, [&f](double v) { f.setBottomBorder(v); });
                lado(Esquerda, k == c0, Interna, [&f](double v) { f.setLeftBorder(v); });
                lado(Direita, k == c0 + nc - 1, Interna, [&f](double v) { f.setRightBorder(v); });
                cel.setFormat(f);
            }
    } else {
        const QTextBlockFormat atual = c.blockFormat();
        QTextBlockFormat b;
        // The plain numbers passed for the width must agree with the LadoBorda values: 0 top, 1
        // left, 2 bottom, 3 right. A side set again keeps the width it has at the cursor.
        ladoDoParagrafo(b, atual, LadoBorda::Esquerda, Esquerda, larguraOuFina(atual, 1));
        ladoDoParagrafo(b, atual, LadoBorda::Topo, Topo, larguraOuFina(atual, 0));
        ladoDoParagrafo(b, atual, LadoBorda::Base, Base, larguraOuFina(atual, 2));
        ladoDoParagrafo(b, atual, LadoBorda::Direita, Direita, larguraOuFina(atual, 3));
        c.mergeBlockFormat(b);
    }
    WPRTFChange();
}

// Whether the side is on is judged at the cursor: by the cell when in a table, which overrides the
// paragraph's answer, and by the paragraph otherwise. Only the wanted side gets a code, so turning
// off a top border calls AplicaBordas with 0, 2, 0, 0, 0.
void TFormConfiguraRelatorio::AlternaBorda(LadoBorda Lado) {
    if (!EditorAtual) return;
    const QTextCursor c = EditorAtual->textCursor();
    bool ligado = c.blockFormat().intProperty(PropBordaParagrafoLargura + int(Lado)) > 0;
    if (QTextTable* t = c.currentTable()) {
        const QTextTableCellFormat f = t->cellAt(c).format().toTableCellFormat();
        ligado = (Lado == LadoBorda::Topo       ? f.topBorder()
                  : Lado == LadoBorda::Base     ? f.bottomBorder()
                  : Lado == LadoBorda::Esquerda ? f.leftBorder()
                                                : f.rightBorder()) > 0;
    }
    const int acao = ligado ? 2 : 1;
    AplicaBordas(Lado == LadoBorda::Esquerda ? acao : 0, Lado == LadoBorda::Topo ? acao : 0, 0,
                 Lado == LadoBorda::Base ? acao : 0, Lado == LadoBorda::Direita ? acao : 0);
}

void TFormConfiguraRelatorio::MudaLinhaExecute(QAction* Acao) {
    // Done before the editor is checked, so the button takes on the chosen rule even when there is
    // no text to apply it to. The category confines this to the rule actions.
    if (Acao->property("categoria").toString() == QLatin1String("FormatarLinha") && ToolButtonTipoLinha) {
        ToolButtonTipoLinha->setDefaultAction(Acao);
        ToolButtonTipoLinha->setMenu(PopLinhas);
    }
    EditorRico* e = EditorAtual;
    if (!e) return;
    const int i = Acao->data().toInt() - TagPrimeiraRegra;
    if (i < 0 || i >= int(std::size(regras))) return;
    // Row 0 removes the rule, so it shares the clearing path of the borders and needs no drawing
    // below.
    if (i == 0) {
        AplicaBordas(2, 2, 2, 2, 2);
        return;
    }
    QTextCursor c = e->textCursor();
    if (QTextTable* t = c.currentTable()) {
        int l0 = 0, c0 = 0, nl = 1, nc = 1;
        if (c.hasComplexSelection())
            c.selectedTableCells(&l0, &nl, &c0, &nc);
        else {
            l0 = t->cellAt(c).row();
            c0 = t->cellAt(c).column();
        }
        const double w = TwipsParaPixels(regras[i].Largura);
        const auto estilo =
            regras[i].Pontilhada ? QTextFrameFormat::BorderStyle_Dotted : QTextFrameFormat::BorderStyle_Solid;
        for (int l = l0; l < l0 + nl; ++l)
            for (int k = c0; k < c0 + nc; ++k) {
                QTextTableCell cel = t->cellAt(l, k);
                QTextTableCellFormat f = cel.format().toTableCellFormat();
                // All four sides of each selected cell get the rule, so in a selection of several
                // cells the inner lines are drawn as well, unlike the outer border command.
                f.setBorder(w);
                f.setBorderStyle(estilo);
                cel.setFormat(f);
            }
    } else {
        const QTextBlockFormat atual = c.blockFormat();
        QTextBlockFormat b;
        for (int lado = 0; lado < 4; ++lado) {
            // The four sides have consecutive property numbers, which lets one loop set them. A
            // colour already present is kept, and black is supplied only where there is none.
            b.setProperty(PropBordaParagrafoLargura + lado, regras[i].Largura);
            if (!atual.hasProperty(PropBordaParagrafoCor + lado))
                b.setProperty(PropBordaParagrafoCor + lado, QColor(Qt::black));
        }
        c.mergeBlockFormat(b);
        if (!regras[i].Pontilhada) {
            // merging cannot take a property away
            QTextBlockFormat f = c.blockFormat();
            f.clearProperty(PropBordaParagrafoPontilhada);
            c.setBlockFormat(f);
        } else {
            // One mark covers the whole frame, so the four sides are dotted together. It is merged
            // after the widths, leaving them as they were just set.
            QTextBlockFormat f;
            f.setProperty(PropBordaParagrafoPontilhada, true);
            c.mergeBlockFormat(f);
        }
    }
    WPRTFChange();
}

// The parameter hides the method of the same name, hence the explicit this-> where the action is
// needed below. Outside a table the command ends without any change.
void TFormConfiguraRelatorio::ComandoDeTabela(tComandoDeTexto Comando) {
    EditorRico* e = EditorAtual;
    if (!e) return;
    QTextCursor c = e->textCursor();
    QTextTable* t = c.currentTable();
    if (!t) return;
    const QTextTableCell cel = t->cellAt(c);
    if (Comando == tComandoDeTexto::ActInsereLinha) {
        // New rows go below the cell of the cursor and, further down, new columns to its right,
        // which is why 1 is added to the position; removal works on the row or column itself.
        t->insertRows(cel.row() + 1, 1);
    } else if (Comando == tComandoDeTexto::ActDelLinha) {
        t->removeRows(cel.row(), 1);
    } else if (Comando == tComandoDeTexto::ActInserecoluna) {
        t->insertColumns(cel.column() + 1, 1);
    } else if (Comando == tComandoDeTexto::ActDelColuna) {
        t->removeColumns(cel.column(), 1);
    } else if (Comando == tComandoDeTexto::ActMesclarCelulas) {
        // Qt merges the cells covered by the cursor's selection; with no selection of cells the
        // table stays as it is.
        t->mergeCells(c);
    } else if (Comando == tComandoDeTexto::ActDivideCelula) {
        // Split in two: a merged cell gives back one column, a single cell gets a neighbour column.
        if (cel.columnSpan() > 1)
            t->splitCell(cel.row(), cel.column(), cel.rowSpan(), cel.columnSpan() - 1);
        else
            t->insertColumns(cel.column() + 1, 1);
    } else {
        // Reached by the three vertical alignments, the bottom one being the fallback. It acts on
        // the cell with the cursor, not on a selection, and the button then shows the alignment
        // last used.
        const QTextCharFormat::VerticalAlignment v =
            Comando == tComandoDeTexto::ActAlinhaTopo   ? QTextCharFormat::AlignTop
            : Comando == tComandoDeTexto::ActAlinhaMeio ? QTextCharFormat::AlignMiddle
                                                        : QTextCharFormat::AlignBottom;
        QTextTableCell alvo = t->cellAt(c);
        QTextTableCellFormat f = alvo.format().toTableCellFormat();
        f.setVerticalAlignment(v);
        alvo.setFormat(f);
        ToolButtonAlinhamentoVertical->setDefaultAction(this->Comando(Comando));
        ToolButtonAlinhamentoVertical->setMenu(PopAlinhamentoVert);
    }
    WPRTFChange();
}

// ---- fields and pictures

void TFormConfiguraRelatorio::InsereCampo(TipoCampo Tipo) {
    if (!EditorAtual) return;
    QTextCursor c = EditorAtual->textCursor();
    DocumentoRico::insereCampo(c, Tipo, c.charFormat());
    // textCursor() hands out a copy, so the cursor used for the insertion has to be given back for
    // the editor to follow it. The field takes the character format found at the cursor.
    EditorAtual->setTextCursor(c);
    WPRTFChange();
}

void TFormConfiguraRelatorio::ActInsereFiguraExecute() {
    // The editor holding the focus is preferred, with EditorAtual as the substitute, so this has
    // to be settled before the file dialog opens and takes the focus away.
    auto* e = qobject_cast<EditorRico*>(QApplication::focusWidget());
    if (!e) e = EditorAtual;
    if (!e) return;
    TDialogAbrirArquivo d(this);
    d.DefineExibirComentarios(false);
    d.setWindowTitle(QStringLiteral("Selecione a imagem"));
    d.setNameFilters(
        TFArquivos::FiltrosDoDialogo(QStringLiteral("Arquivos com imagens *.bmp; *.jpg; *.wmf |*.bmp; *.jpg; *.wmf")));
    if (!PastaDasFiguras.isEmpty()) d.setDirectory(PastaDasFiguras);
    if (!Janelas().Arquivos().Executa(d)) return;
    const QString arquivo = TFArquivos::ArquivoEscolhido(d);
    // The folder is remembered as soon as a file is chosen, even if the picture then fails to
    // load, so the next attempt opens in the same place.
    PastaDasFiguras = QFileInfo(arquivo).absolutePath();
    const QImage imagem = QImageReader(arquivo).read();
    // An image that cannot be read comes back null, whether the file is damaged or its format is
    // not supported. The user is told and the text stays untouched.
    if (imagem.isNull()) {
        Servicos().MensagemDlg(QStringLiteral("Ocorreu um erro durante o carregamento do arquivo:\r") + arquivo +
                                   QStringLiteral("Por favor verifique se o arquivo tem uma imagem válida e tente "
                                                  "novamente"),
                               mtError, mbOK);
        return;
    }
    QTextCursor c = e->textCursor();
    DocumentoRico::insereImagem(c, imagem, QFileInfo(arquivo).fileName(), 0, 0, 0,
                                QFileInfo(arquivo).absoluteFilePath());
    e->setTextCursor(c);
    WPRTFChange();
}

// Coordinates grow downwards, so a title is bold when it lies more than 25 pixels above the place
// where the space-before menu last opened. With that menu at 400, a title at 374 is bold and one
// at 375 is not.
bool TituloDeMenuEmNegrito(int TopoGlobal, int TopoDoMenuEspacoAntes) {
    return TopoGlobal < TopoDoMenuEspacoAntes - 25;
}

// Must be called before the entries are added if the title is to stand on top. The returned action
// lets the caller recognise the title in the menu's signal or connect something to it.
QAction* TFormConfiguraRelatorio::AdicionaTituloDeMenu(QMenu* Menu, const QString& Legenda) {
    auto* a = new QWidgetAction(Menu);
    a->setText(Legenda);
    // The title gets its own action so that it can trigger it when clicked. Only the menu already
    // stored in PopupEspacamentoAntes is told to record its position; the other titles just read
    // the point.
    a->setDefaultWidget(new TituloDeMenu(Legenda, pontoDoMenuEspacoAntes_, Menu == PopupEspacamentoAntes, a, Menu));
    Menu->addAction(a);
    return a;
}
