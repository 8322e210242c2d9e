// The header, footer and technical-summary editors of the report configuration: which editor the shared
// editing panel acts on, the enabling of its commands, the attributes at the cursor, the change set, the margins
// shared by the two pages.
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioArquivos.h"
#include "report/ui/QVConfiguraRelatorioBD.h"
#include "report/ui/QVConfiguraRelatorioItens.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report/ui/ValoresDoPainelDeTexto.h"

#include "base/core/OpcoesRelatorio.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/Construtores.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/EstadoDoRelatorio.h"

#include <QAction>
#include <QTimer>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Tag of a value label that no value was shown in yet.
constexpr int TagNenhumValor = -65535;

// Character styles that act as on/off buttons. The list only makes them checkable;
// AtualizaAtributos sets each check by name, so a style added here needs a line there too, or its
// button will not follow the cursor.
const tComandoDeTexto comandosDeEstilo[] = {tComandoDeTexto::ActNegrito,     tComandoDeTexto::ActItalico,
                                            tComandoDeTexto::ActSublinhado,  tComandoDeTexto::ActRiscado,
                                            tComandoDeTexto::ActSobrescrito, tComandoDeTexto::ActSubscrito};
// Commands that make sense only with the cursor in a table. AtualizaAtributos switches them
// together, on inside a table and off outside it.
const tComandoDeTexto comandosDeMesa[] = {
    tComandoDeTexto::ActAlinhaTopo,  tComandoDeTexto::ActAlinhaMeio,     tComandoDeTexto::ActAlinhaBase,
    tComandoDeTexto::ActInsereLinha, tComandoDeTexto::ActInserecoluna,   tComandoDeTexto::ActDelLinha,
    tComandoDeTexto::ActDelColuna,   tComandoDeTexto::ActMesclarCelulas, tComandoDeTexto::ActDivideCelula};

// The value on show is kept in a dynamic property of the label. A property never set reads as 0,
// which is also a real measure, so a measure label must get TagNenhumValor first; otherwise a
// first value of 0 would look as if it were already shown.
int tag(const QLabel* l) { return l->property("tag").toInt(); }
void defineTag(QLabel* l, int v) { l->setProperty("tag", v); }

// A label that shows a measure: it starts with no value shown.
QLabel* rotuloDeMedida(QWidget* pai, const QString& texto = {}) {
    auto* l = Rotulo(pai, texto);
    defineTag(l, TagNenhumValor);
    return l;
}

// Shows a value in centimetres, blue for zero or more and red below, when it differs from the one shown.
void mostraValor(QLabel* l, int twips) {
    // AtualizaAtributos runs on every cursor move, so an unchanged value skips the new text and
    // style sheet. The tag must therefore tell the truth: code that clears a label's text also has
    // to reset its tag, or the same value would not be written again.
    if (tag(l) == twips) return;
    defineTag(l, twips);
    l->setText(TextoCentimetros(twips));
    l->setStyleSheet(twips >= 0 ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
}

// The paragraph's line spacing as the editors keep it: multiples of a single line in 240ths (240 = single),
// or an exact height as a negative number of twips.
std::pair<int, bool> entrelinhas(const QTextBlockFormat& b) {
    // The sign keeps the two kinds apart. A proportional height is a percentage in Qt, so 150 %
    // gives 150 * 2.4 = 360, one and a half lines. An exact height of 240 twips gives -240 and
    // cannot be taken for single spacing, which is 240. Other height types give 0, treated as
    // single.
    switch (b.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight: return {static_cast<int>(std::lround(b.lineHeight() * 2.4)), true};
    case QTextBlockFormat::FixedHeight: return {-PixelsParaTwips(b.lineHeight()), false};
    default: return {0, true};
    }
}

// Dotted outlines of the tables' cells drawn over an editor, so that tables without borders can be edited; the
// document itself does not change.
} // namespace

// Turns twips into centimetres, with 1440 / 2.54 = 566.929 twips to the centimetre. For 1000 twips
// cm is 1.764, the scale is 0.1, the rounded value 1.8 and the text "1,80cm". For 7000 twips cm is
// 12.35, the scale is 1 and the text "12,00cm".
QString TextoCentimetros(int Twips) {
    double cm = Twips / 566.929;
    // Zero skips the rounding because its logarithm is minus infinity and would leave no usable
    // scale; it goes straight to "0,00cm".
    if (cm != 0) {
        // Two significant digits, written with two decimals.
        const double escala = std::pow(10.0, std::floor(std::log10(std::fabs(cm))) - 1);
        cm = std::round(cm / escala) * escala;
    }
    QString t = QString::number(cm, 'f', 2);
    // A tiny negative value still rounds to zero at two decimals: -1 twip is about -0.0018 cm and
    // would be written with a minus sign before the zeros.
    if (t == QLatin1String("-0.00")) t = QStringLiteral("0.00");
    return t.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral("cm");
}

// Takes the pair that entrelinhas returns. Multiples become hundredths of a line: 480 / 2.4 = 200
// reads "Duplo", while 360 gives 150 and so "1,5 linhas". The value 0, meaning no spacing of its
// own, reads as single whatever Multiplo says.
QString TextoEntrelinhas(int Valor, bool Multiplo) {
    if (Multiplo || Valor == 0) {
        const long n = std::lround(Valor / 2.4);
        switch (n) {
        case 0:
        case 100: return QStringLiteral("Simples");
        case 200: return QStringLiteral("Duplo");
        case 300: return QStringLiteral("Triplo");
        case 400: return QStringLiteral("Quádruplo");
        default: break;
        }
        QString t = QString::number(n / 100.0, 'g', 6);
        return t.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" linhas");
    }
    // An exact height is negative, so its sign is turned before formatting: -240 becomes 240 twips
    // and "0,42cm". The last two letters are then cut to put a space before the unit, giving "0,42
    // cm".
    QString t = TextoCentimetros(-Valor);
    t.chop(2);
    return t + QStringLiteral(" cm");
}

// Builds the one editing panel that the summary page and the header and footer page take in turns.
// The actions come first because the lines after them look them up through Comando, and the tool
// bars are filled last, when the actions, font boxes and labels exist.
void TFormConfiguraRelatorio::criaComandosDeTexto() {
    PanelComandos = new QWidget(this);
    PanelComandos->setObjectName(QStringLiteral("PanelComandos"));
    auto* linhas = new QVBoxLayout(PanelComandos);
    linhas->setContentsMargins(2, 2, 2, 2);
    linhas->setSpacing(0);
    auto* l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    linhas->addLayout(l);
    // The loop index is cast to the enumeration and is also the place in AcoesDeTexto, so the
    // bar's commands must be the first values, running from 0 without gaps. The command's name
    // serves both as object name and as first text.
    for (std::size_t i = 0; i < NumeroDeComandosDaBarra; ++i) {
        const char* nome = NomeDoComandoDeTexto(tComandoDeTexto(i));
        auto* a = new QAction(QString::fromLatin1(nome), this);
        a->setObjectName(QString::fromLatin1(nome));
        AcoesDeTexto[i] = a;
    }
    for (tComandoDeTexto nome : comandosDeEstilo) Comando(nome)->setCheckable(true);
    // Alignments and borders are checkable so that they can show the state at the cursor.
    // ActBordaInterna is left out on purpose of this list's use: AtualizaAtributos enables or
    // disables it but sets no check on it.
    for (tComandoDeTexto nome :
         {tComandoDeTexto::ActAlingnEsquerda, tComandoDeTexto::ActAlingnCentro, tComandoDeTexto::ActAlingnDireita,
          tComandoDeTexto::ActAlingnJustificado, tComandoDeTexto::ActBordaSuperior, tComandoDeTexto::ActBordaInferior,
          tComandoDeTexto::ActBordaEsquerda, tComandoDeTexto::ActBordaDireita, tComandoDeTexto::ActBordasTodas,
          tComandoDeTexto::ActBordaExterna})
        Comando(nome)->setCheckable(true);

    ToolButtonCabecalhooOuRodape = new QToolButton(PanelComandos);
    ToolButtonCabecalhooOuRodape->setFixedWidth(24);
    ComboFontName = new QComboBox(PanelComandos);
    ComboFontName->addItems(QFontDatabase::families());
    ComboFontSize = new QComboBox(PanelComandos);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        ComboFontSize->addItem(QString::number(t));
    ComboFontSize->setCurrentText(QStringLiteral("10"));
    // The form watches the font boxes for focus: when one gets it, eventFilter calls
    // AtualizaAtributos, which brings back the editor just left, so that a font chosen there has
    // an editor to act on.
    ComboFontName->installEventFilter(this);
    ComboFontSize->installEventFilter(this);

    auto* valores = new QGridLayout;
    LabelNomeAntesparagrafo = rotuloDeMedida(PanelComandos, QStringLiteral("Antes:"));
    LabelEspacoAntes = rotuloDeMedida(PanelComandos);
    LabelNomeEspacoDepois = rotuloDeMedida(PanelComandos, QStringLiteral("Depois:"));
    LabelEspacoDepois = rotuloDeMedida(PanelComandos);
    LabelNomeEntrelinhas = rotuloDeMedida(PanelComandos, QStringLiteral("Entrelinhas:"));
    LabelEntreLinhas = rotuloDeMedida(PanelComandos);
    LabelNomeRecuo = rotuloDeMedida(PanelComandos, QStringLiteral("Recuos:"));
    LabelRE = rotuloDeMedida(PanelComandos, QStringLiteral("esq."));
    LabelRecEsqu = rotuloDeMedida(PanelComandos);
    LabelRPL = rotuloDeMedida(PanelComandos, QStringLiteral("1ª linha"));
    LabelRec1aLinha = rotuloDeMedida(PanelComandos);
    LabelRD = rotuloDeMedida(PanelComandos, QStringLiteral("dir."));
    LabelRecDir = rotuloDeMedida(PanelComandos);
    valores->addWidget(LabelNomeAntesparagrafo, 0, 0);
    valores->addWidget(LabelEspacoAntes, 0, 1);
    valores->addWidget(LabelNomeEspacoDepois, 0, 2);
    valores->addWidget(LabelEspacoDepois, 0, 3);
    valores->addWidget(LabelNomeEntrelinhas, 0, 4);
    valores->addWidget(LabelEntreLinhas, 0, 5);
    valores->addWidget(LabelNomeRecuo, 1, 0);
    valores->addWidget(LabelRE, 1, 1);
    valores->addWidget(LabelRecEsqu, 1, 2);
    valores->addWidget(LabelRPL, 1, 3);
    valores->addWidget(LabelRec1aLinha, 1, 4);
    valores->addWidget(LabelRD, 1, 5);
    valores->addWidget(LabelRecDir, 1, 6);
    l->addWidget(ToolButtonCabecalhooOuRodape);
    l->addWidget(ComboFontName);
    l->addWidget(ComboFontSize);
    l->addLayout(valores);

    // The template commands (read, save, print) take the three file buttons of the editor in use; their steps
    // are the template commands', so the buttons stay out of sight.
    NotebookConfRef = new QStackedWidget(PanelComandos);
    // Four empty pages, one for each index from 0 to 3 that PageControlChange selects; the two
    // places must agree.
    for (int i = 0; i < 4; ++i) NotebookConfRef->addWidget(new QWidget);
    NotebookConfRef->setVisible(false);
    ToolButtonLer = new QToolButton(PanelComandos);
    ToolButtonGravar = new QToolButton(PanelComandos);
    ToolButtonImprimir = new QToolButton(PanelComandos);
    for (QToolButton* b : {ToolButtonLer, ToolButtonGravar, ToolButtonImprimir}) b->setVisible(false);
    auto* barra = new QToolBar(PanelComandos);
    auto* barra2 = new QToolBar(PanelComandos);
    l->addWidget(barra, 1);
    linhas->addWidget(barra2);
    criaComandosDeFormatacao(barra, barra2);
}

// Needs papel_ to exist, since its two editors are wired here with the summary's. The summary page
// is made first because editorDoResumo() gives null until then, and the loop below uses the
// pointer without a check.
void TFormConfiguraRelatorio::criaPaginaDoResumo() {
    resumo_ = std::make_unique<tPaginaResumoTecnico>(*this, cfg_, TabResumoTecnico, cfg_.ResumoTecnico);
    connect(resumo_.get(), &tPaginaResumoTecnico::ZoomMudou, this, &TFormConfiguraRelatorio::AtualizaReguas);
    // Cursor, format and text signals all end in AtualizaAtributos, which leaves at once unless
    // the current editor has the focus; a change made by the program in another editor does not
    // disturb the panel.
    for (EditorRico* e : {papel_->Cabecalho(), papel_->Rodape(), editorDoResumo()}) {
        e->installEventFilter(this);
        connect(e, &QTextEdit::cursorPositionChanged, this, [this] { AtualizaAtributos(); });
        connect(e, &QTextEdit::currentCharFormatChanged, this, [this] { AtualizaAtributos(); });
        connect(e, &QTextEdit::textChanged, this, [this] { AtualizaAtributos(); });
    }
    // The change set listens to the documents, not to the editors' signals, so text written by the
    // program arrives here too. EditorMudou tells the two apart by the AtualizandoPagina flags.
    connect(cfg_.CabecalhoERodape.cabecalho(), &QTextDocument::contentsChanged, this,
            [this] { EditorMudou(papel_->Cabecalho()); });
    connect(cfg_.CabecalhoERodape.rodape(), &QTextDocument::contentsChanged, this,
            [this] { EditorMudou(papel_->Rodape()); });
    connect(cfg_.ResumoTecnico.corpo(), &QTextDocument::contentsChanged, this,
            [this] { EditorMudou(editorDoResumo()); });
    // Cell edges without a line of their own, drawn while editing only (the page setup draws its own).
    connect(resumo_.get(), &tPaginaResumoTecnico::GradeMudou, this,
            [this](bool v) { editorDoResumo()->defineLinhasDeGrade(v); });
    CriaReguasDosEditores();
}

// Null until criaPaginaDoResumo has run. Events can reach the form before that, and comparing an
// existing editor with null then simply fails to match.
EditorRico* TFormConfiguraRelatorio::editorDoResumo() const { return resumo_ ? resumo_->Editor() : nullptr; }

// Chooses the editor the panel works on. With null, or a widget that is none of the three editors,
// the file buttons are detached from any editor and the function stops there: it does not disable
// the commands, which is left to the caller. With one of the three, everything is enabled, so a
// caller without the focus in that editor has to disable the commands afterwards.
void TFormConfiguraRelatorio::DefineEditorAtual(EditorRico* Editor) {
    EditorAtual = Editor;
    const bool editor = Editor && (papel_->EhEditorDaPagina(Editor) || Editor == editorDoResumo());
    modelos_->MostraNoPainel(editor ? Editor : nullptr, {ToolButtonLer, ToolButtonGravar, ToolButtonImprimir});
    if (!editor) return;
    RegistraEstilosDeNumeracao(Editor);
    HabilitaComandosDeTexto();
}

// Enables everything, table commands included, without looking at the cursor. AtualizaAtributos
// has to run afterwards to switch off what does not apply there. The empty style sheet takes away
// the silver background that DesabilitaFontes gives the font boxes.
void TFormConfiguraRelatorio::HabilitaComandosDeTexto() {
    for (QAction* a : AcoesDeTexto)
        if (a) a->setEnabled(true);
    for (QComboBox* c : {ComboFontName, ComboFontSize}) {
        c->setEnabled(true);
        c->setStyleSheet({});
    }
    for (QLabel* l :
         {LabelNomeAntesparagrafo, LabelEspacoAntes, LabelNomeEspacoDepois, LabelEspacoDepois, LabelNomeEntrelinhas,
          LabelEntreLinhas, LabelNomeRecuo, LabelRE, LabelRecEsqu, LabelRPL, LabelRec1aLinha, LabelRD, LabelRecDir})
        l->setEnabled(true);
}

void TFormConfiguraRelatorio::DesabilitaComandosDeTexto() {
    for (QAction* a : AcoesDeTexto)
        if (a) a->setEnabled(false);
    for (QComboBox* c : {ComboFontName, ComboFontSize}) c->setEnabled(false);
    for (QLabel* l :
         {LabelNomeAntesparagrafo, LabelEspacoAntes, LabelNomeEspacoDepois, LabelEspacoDepois, LabelNomeEntrelinhas,
          LabelEntreLinhas, LabelNomeRecuo, LabelRE, LabelRecEsqu, LabelRPL, LabelRec1aLinha, LabelRD, LabelRecDir})
        l->setEnabled(false);
    // The tags are reset along with the texts. If the label had shown 567 and were only cleared,
    // coming back to a paragraph with 567 would look unchanged to mostraValor and the label would
    // stay blank. The indent labels keep their last text, disabled, until the next value is
    // written.
    for (QLabel* l : {LabelEspacoAntes, LabelEspacoDepois, LabelEntreLinhas}) l->clear();
    for (QLabel* l :
         {LabelEspacoAntes, LabelEspacoDepois, LabelEntreLinhas, LabelRecEsqu, LabelRec1aLinha, LabelRecDir})
        defineTag(l, TagNenhumValor);
}

// Called when a margin box takes the focus. Forgetting UltimoEditor matters as much as the grey
// boxes: AtualizaAtributos would otherwise bring back the last text editor through the font boxes,
// although the user has gone on to the margins.
void TFormConfiguraRelatorio::DesabilitaFontes() {
    for (QComboBox* c : {ComboFontName, ComboFontSize}) {
        c->setEnabled(false);
        c->setStyleSheet(QStringLiteral("background: silver"));
    }
    UltimoEditor = nullptr;
}

void TFormConfiguraRelatorio::AtualizaAtributos() {
    try {
        QWidget* foco = QApplication::focusWidget();
        // Leaving an editor sets EditorAtual to null, so when the focus is in a font box the
        // editor just left is put back. The test that follows then returns, since the focus is not
        // in the editor itself: the boxes keep their contents while the user chooses.
        if (foco && (foco == ComboFontName || foco == ComboFontSize || ComboFontName->isAncestorOf(foco) ||
                     ComboFontSize->isAncestorOf(foco)))
            DefineEditorAtual(UltimoEditor);
        EditorRico* e = EditorAtual;
        if (!e || (foco != e && !e->isAncestorOf(foco))) return;
        const QTextCursor c = e->textCursor();
        const QTextCharFormat f = c.charFormat();
        const QTextBlockFormat b = c.blockFormat();
        const QStringList familias = f.fontFamilies().toStringList();
        // A format with no family or no point size of its own leaves the box as it was, rather
        // than showing an empty name or a size of 0.
        if (!familias.isEmpty()) MostraNomeDaFonte(ComboFontName, familias.first());
        if (f.fontPointSize() > 0) ComboFontSize->setCurrentText(QString::number(f.fontPointSize()));
        Comando(tComandoDeTexto::ActNegrito)->setChecked(f.fontWeight() >= QFont::Bold);
        Comando(tComandoDeTexto::ActItalico)->setChecked(f.fontItalic());
        Comando(tComandoDeTexto::ActSublinhado)->setChecked(f.fontUnderline());
        Comando(tComandoDeTexto::ActRiscado)->setChecked(f.fontStrikeOut());
        Comando(tComandoDeTexto::ActSobrescrito)
            ->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSuperScript);
        Comando(tComandoDeTexto::ActSubscrito)->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSubScript);
        const Qt::Alignment h = b.alignment() & Qt::AlignHorizontal_Mask;
        // An alignment with no horizontal flag counts as left, so one of the four buttons is lit
        // even in a paragraph whose alignment was never set.
        Comando(tComandoDeTexto::ActAlingnEsquerda)->setChecked(h == Qt::AlignLeft || h == Qt::AlignLeading || !h);
        Comando(tComandoDeTexto::ActAlingnCentro)->setChecked(h == Qt::AlignHCenter);
        Comando(tComandoDeTexto::ActAlingnDireita)->setChecked(h == Qt::AlignRight || h == Qt::AlignTrailing);
        Comando(tComandoDeTexto::ActAlingnJustificado)->setChecked(h == Qt::AlignJustify);
        const int antes = PixelsParaTwips(b.topMargin()), depois = PixelsParaTwips(b.bottomMargin());
        const int esquerdo = PixelsParaTwips(b.leftMargin()), primeira = PixelsParaTwips(b.textIndent());
        const int direito = PixelsParaTwips(b.rightMargin());
        // The measures at the cursor are also left in the actions' data, in twips, next to being
        // shown in the labels further down.
        Comando(tComandoDeTexto::ActEspacamentoAntes)->setData(antes);
        Comando(tComandoDeTexto::ActEspacamentoDepois)->setData(depois);
        Comando(tComandoDeTexto::ActMaisRecuoPrimeiraLinha)->setData(primeira);
        Comando(tComandoDeTexto::ActAumentaRecuoParagrafo)->setData(esquerdo);
        Comando(tComandoDeTexto::ActMaisRecuoDireito)->setData(direito);
        modelos_->AtualizaDicaDeImpressao(e);

        // Borders and tables.
        const bool naTabela = c.currentTable() != nullptr;
        bool lados[4] = {};
        // The four paragraph border widths are consecutive block properties, and their order must
        // be that of LadoBorda, because the same array is read by side below. Inside a table the
        // cell's own borders replace the paragraph's, so the buttons then tell of the cell.
        for (int i = 0; i < 4; ++i) lados[i] = b.intProperty(PropBordaParagrafoLargura + i) > 0;
        if (naTabela) {
            const QTextTableCellFormat cf = c.currentTable()->cellAt(c).format().toTableCellFormat();
            lados[int(LadoBorda::Topo)] = cf.topBorder() > 0;
            lados[int(LadoBorda::Esquerda)] = cf.leftBorder() > 0;
            lados[int(LadoBorda::Base)] = cf.bottomBorder() > 0;
            lados[int(LadoBorda::Direita)] = cf.rightBorder() > 0;
        }
        Comando(tComandoDeTexto::ActCriaTabela)->setEnabled(!naTabela);
        Comando(tComandoDeTexto::ActBordaSuperior)->setChecked(lados[int(LadoBorda::Topo)]);
        Comando(tComandoDeTexto::ActBordaInferior)->setChecked(lados[int(LadoBorda::Base)]);
        Comando(tComandoDeTexto::ActBordaEsquerda)->setChecked(lados[int(LadoBorda::Esquerda)]);
        Comando(tComandoDeTexto::ActBordaDireita)->setChecked(lados[int(LadoBorda::Direita)]);
        // Both buttons light up when all four sides have a line, but ActBordasTodas can be used
        // only in a table, while the outer border also applies to a plain paragraph.
        const bool todos = lados[0] && lados[1] && lados[2] && lados[3];
        Comando(tComandoDeTexto::ActBordasTodas)->setEnabled(naTabela);
        Comando(tComandoDeTexto::ActBordaInterna)->setEnabled(naTabela);
        Comando(tComandoDeTexto::ActBordasTodas)->setChecked(todos);
        Comando(tComandoDeTexto::ActBordaExterna)->setChecked(todos);
        for (tComandoDeTexto nome : comandosDeMesa) Comando(nome)->setEnabled(naTabela);
        Comando(tComandoDeTexto::ActMaisEspacoDepois)->setEnabled(!naTabela);
        Comando(tComandoDeTexto::ActMenosEspacoDepois)->setEnabled(!naTabela);

        mostraValor(LabelEspacoAntes, antes);
        mostraValor(LabelEspacoDepois, depois);
        mostraValor(LabelRecEsqu, esquerdo);
        mostraValor(LabelRec1aLinha, primeira);
        mostraValor(LabelRecDir, direito);
        // With a right indent of 0 there is nothing left to reduce.
        Comando(tComandoDeTexto::ActMenosRecuoDireito)->setEnabled(direito != 0);

        const auto [valor, multiplo] = entrelinhas(b);
        Comando(tComandoDeTexto::ActEntreLinhas)->setData(valor);
        // The same tag test as in mostraValor, repeated because this label needs the line-spacing
        // text and takes no colour from the sign.
        if (tag(LabelEntreLinhas) != valor) {
            defineTag(LabelEntreLinhas, valor);
            LabelEntreLinhas->setText(TextoEntrelinhas(valor, multiplo));
        }
        // Limits of the spacing commands. For multiples, reducing stops at 240, a single line, or
        // at 0, which reads as single; increasing stops at 2880, which is 2880 / 240 = 12 lines.
        // For exact heights, reducing needs a value below -1 twip, and increasing stops at -2845,
        // about 5 cm.
        if (multiplo || valor == 0) {
            Comando(tComandoDeTexto::ActReduzEntrelinha)->setEnabled(valor != 0 && valor != 240);
            Comando(tComandoDeTexto::ActAumentaEntrelinha)->setEnabled(valor != 2880);
        } else {
            Comando(tComandoDeTexto::ActReduzEntrelinha)->setEnabled(valor < -1);
            Comando(tComandoDeTexto::ActAumentaEntrelinha)->setEnabled(valor != -2845);
        }
    } catch (...) {
        // The display only follows the cursor; a failure here must not reach the user.
    }
}

void TFormConfiguraRelatorio::PageControlChange() {
    QWidget* pagina = PageControl->currentWidget();
    NotebookConfRef->setCurrentIndex(pagina == TabPagina          ? 0
                                     : pagina == TabResumoTecnico ? 1
                                     : pagina == TabConfPBD       ? 2
                                                                  : 3);
    QWidget* ativo = QApplication::focusWidget();
    // The panel is moved first and the commands disabled after, because moving it to the summary
    // makes that editor current and so enables them all. They stay on only if the page's editor
    // already has the focus.
    if (pagina == TabResumoTecnico) {
        MoveComandosParaResumoTecnico();
        if (ativo != editorDoResumo()) DesabilitaComandosDeTexto();
    } else if (pagina == TabPagina) {
        MoveComandosParaCabecalhoRodape();
        if (!papel_->EhEditorDaPagina(ativo)) DesabilitaComandosDeTexto();
    } else {
        DesabilitaComandosDeTexto();
    }
}

// The summary editor becomes current even without the focus. The margin boxes handed over are the
// page setup's own, found by the ConfiguracaoPagina field each one edits, so both pages work on
// the same boxes and no values need copying between them.
void TFormConfiguraRelatorio::MoveComandosParaResumoTecnico() {
    DefineEditorAtual(editorDoResumo());
    using P = ConfiguracaoPagina;
    const std::pair<QString, QWidget*> margens[] = {
        {QStringLiteral("Esquerda"), papel_->EditDaMargem(&P::margemEsquerda)},
        {QStringLiteral("Direita"), papel_->EditDaMargem(&P::margemDireita)},
        {QStringLiteral("Superior"), papel_->EditDaMargem(&P::margemSuperior)},
        {QStringLiteral("Inferior"), papel_->EditDaMargem(&P::margemInferior)},
        {QStringLiteral("Cabeçalho"), papel_->EditDaMargem(&P::distanciaCabecalho)},
        {QStringLiteral("Rodapé"), papel_->EditDaMargem(&P::distanciaRodape)}};
    resumo_->RecebeComandos(PanelComandos, margens);
}

void TFormConfiguraRelatorio::MoveComandosParaCabecalhoRodape() {
    QWidget* ativo = QApplication::focusWidget();
    // The cast holds because EhEditorDaPagina has just accepted the widget as one of the page's
    // two editors. With the focus elsewhere there is no current editor until one is entered.
    DefineEditorAtual(papel_->EhEditorDaPagina(ativo) ? static_cast<EditorRico*>(ativo) : nullptr);
    papel_->RecebeComandos(PanelComandos);
}

void TFormConfiguraRelatorio::EditorMudou(EditorRico* Editor) {
    if (papel_->EhEditorDaPagina(Editor)) {
        // The database programs' previews take the header and footer when the editor is left; the change
        // counts in every program, or a confirmed header would never reach the report.
        if (!dados_.ProgramaDeBancos()) {
            if (Editor == papel_->Cabecalho())
                ajuste_->CopiaCabecalhoParaPrevia();
            else
                ajuste_->CopiaRodapeParaPrevia();
        }
        // Either flag means that the program is writing the text itself, so nothing is recorded as
        // the user's change. The copy to the preview above is made in both cases.
        if (!AtualizandoPagina && !ajuste_->AtualizandoPagina())
            dados_.Alteracoes |= Editor == papel_->Cabecalho() ? AlteracaoCabecalho : AlteracaoRodape;
        return;
    }
    if (AtualizandoPagina || ajuste_->AtualizandoPagina()) return;
    if (PageControl->currentWidget() == TabPagina)
        dados_.Alteracoes |= EditorAtual == papel_->Cabecalho() ? AlteracaoCabecalho : AlteracaoRodape;
    else if (PageControl->currentWidget() == TabResumoTecnico)
        dados_.Alteracoes |= AlteracaoResumoTecnico;
}

// One filter for the editors, the font and margin boxes, the zoom box, the item grid and the form
// itself. Events of the editors are only observed, and their branch returns false so that the
// editor still handles them. True is returned just for Enter in the zoom box and for what the grid
// reports as handled.
bool TFormConfiguraRelatorio::eventFilter(QObject* Objeto, QEvent* Evento) {
    auto* editor = qobject_cast<EditorRico*>(Objeto);
    if (editor && (papel_->EhEditorDaPagina(editor) || editor == editorDoResumo())) {
        if (editor == editorDoResumo() && Evento->type() == QEvent::Resize) {
            // The view takes its new size after this event.
            QTimer::singleShot(0, this, [this] { resumo_->AjustaZoomDoResumo(); });
        } else if (Evento->type() == QEvent::Resize) {
            QTimer::singleShot(0, this, [this] { AjustaZoomDosEditores(); });
        } else if (Evento->type() == QEvent::FocusIn) {
            // The editor must be set before AtualizaAtributos runs: that method does nothing
            // without a current editor, and it has to narrow the commands that DefineEditorAtual
            // has just enabled.
            DefineEditorAtual(editor);
            if (papel_->EhEditorDaPagina(editor)) {
                papel_->DestacaEditor(editor, true);
                ToolButtonCabecalhooOuRodape->setText(editor == papel_->Cabecalho() ? QStringLiteral("C")
                                                                                    : QStringLiteral("R"));
            }
            AtualizaAtributos();
        } else if (Evento->type() == QEvent::FocusOut) {
            const auto* fe = static_cast<QFocusEvent*>(Evento);
            // A pop-up of the editor itself (its menu) does not take the editor away.
            // The font boxes act on the editor just left: going there keeps the commands on (disabling the box
            // that takes the focus would push the focus away again).
            QWidget* novo = QApplication::focusWidget();
            const bool paraFontes = novo && (novo == ComboFontName || novo == ComboFontSize ||
                                             ComboFontName->isAncestorOf(novo) || ComboFontSize->isAncestorOf(novo));
            if (fe->reason() != Qt::PopupFocusReason) {
                if (!paraFontes) DesabilitaComandosDeTexto();
                // In the database programs EditorMudou does not copy to the preview while the user
                // types, so leaving the editor is the moment when the preview takes the new text.
                if (editor == papel_->Cabecalho()) ajuste_->CopiaCabecalhoParaPrevia();
                if (editor == papel_->Rodape()) ajuste_->CopiaRodapeParaPrevia();
                // Remembered before the current editor is cleared. Going from the header to the
                // font box leaves UltimoEditor on the header and EditorAtual null; the box's
                // FocusIn then makes the header current again through AtualizaAtributos. In the
                // opposite order null would be remembered.
                UltimoEditor = EditorAtual;
                DefineEditorAtual(nullptr);
                if (papel_->EhEditorDaPagina(editor)) {
                    papel_->DestacaEditor(editor, false);
                    ToolButtonCabecalhooOuRodape->setText({});
                }
            }
        }
        return false;
    }
    if (Evento->type() == QEvent::FocusIn) {
        if (qobject_cast<TEditMargem*>(Objeto)) DesabilitaFontes();
        if (Objeto == ComboFontName || Objeto == ComboFontSize) AtualizaAtributos();
    }
    // The page pointers are tested because the filter may be called before those pages are made.
    // Return and the keypad's Enter are different keys in Qt, so both are accepted.
    if (resumo_ && resumo_->EhOZoom(Objeto) && Evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(Evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            resumo_->AplicaZoomDigitado();
            return true; // no beep, and the dialog's default button stays untouched
        }
    }
    if (paginaItens_ && paginaItens_->EventoDaGrade(Objeto, Evento)) return true;
    // Tips set by dica on the child widgets arrive here once they have travelled up to the form.
    // An empty tip empties both the panel and its tool tip, so no old hint is left behind.
    if (Evento->type() == QEvent::StatusTip && Objeto == this) {
        // A hint longer than the panel ends in "…" (the whole of it in the panel's tool tip), not in half a word.
        const QString dica = static_cast<QStatusTipEvent*>(Evento)->tip();
        PainelDica->setText(
            PainelDica->fontMetrics().elidedText(dica, Qt::ElideRight, PainelDica->contentsRect().width()));
        PainelDica->setToolTip(dica);
    }
    return QDialog::eventFilter(Objeto, Evento);
}
