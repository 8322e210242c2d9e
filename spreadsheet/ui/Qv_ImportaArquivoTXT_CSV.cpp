/*
 * Lets the user describe the layout of a text or CSV file on a coloured preview with a ruler, then
 * imports it into a grid. The import functions first run the dialog, which turns its controls and
 * ruler marks into a tOpcoesImportacao, and go on to fill the grid only when the user accepts.
 * Inside the dialog, a changed option rereads the preview, rebuilds the text and then the colours
 * and counts, all from the same options the import will get. Construction loads no preview: the
 * settings must be read next, and AtualizaPrevia called after them.
 */
#include "spreadsheet/ui/Qv_ImportaArquivoTXT_CSV.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/QV_Progressao.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/Regua.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kSecao = QStringLiteral("CNF_Import");
// Stands in for a tab in the fixed-width preview. It takes exactly one character cell, so the text
// after it stays in line with the ruler, and colore() searches for it to paint it.
const QChar kTabulacaoVisivel(0x00AC);
const QColor kCorIgnoradas(255, 230, 200);
const QColor kCorCabecalho(200, 230, 255);

// One choice of the separator box. Sequencia tells apart the two rows that share the blank: a
// single blank ends a column, or a whole run of them counts as one separator.
struct tItemSeparador {
    const char16_t* Texto;
    QChar Separador;
    bool Sequencia;
};
// The order is that of the box, and Opcoes() uses the box's index to look up the row here, so the
// box must be filled from this table and not be sorted. Index 3, for instance, gives a blank with
// Sequencia set.
const tItemSeparador kSeparadores[] = {
    {u"Tabulações", QLatin1Char('\t'), false},    {u"Ponto e vírgula", QLatin1Char(';'), false},
    {u"Espaço único", QLatin1Char(' '), false},   {u"um ou mais espaços", QLatin1Char(' '), true},
    {u"Barra vertical", QLatin1Char('|'), false},
};

// The preview with the column breaks of the ruler drawn over it: blue at every mark, aqua where a mark is being
// dragged.
class TPreviaComMarcas : public QPlainTextEdit {
public:
    // Mostra tells whether the marks are drawn at all (only while the columns have fixed widths).
    TPreviaComMarcas(TRegua* Regua, std::function<bool()> Mostra, QWidget* Pai)
        : QPlainTextEdit(Pai), FRegua(Regua), MostraMarcas(std::move(Mostra)) {}
    // The mark being dragged, drawn aqua; 0 for none.
    void DefineMarcaArrastada(int Marca) { MarcaArrastada = Marca; }

protected:
    // The text is painted first and the marks go over it. Painting on the viewport keeps the lines
    // out of the document, so they never enter the text or its selections.
    void paintEvent(QPaintEvent* e) override {
        QPlainTextEdit::paintEvent(e);
        if (!MostraMarcas || !MostraMarcas()) return;
        QPainter p(viewport());
        // Both widgets are measured in the ruler's parent, which must therefore be an ancestor of
        // this preview, as mapTo() requires. The result is how far the viewport starts to the
        // right of the ruler.
        const int deslocamento = viewport()->mapTo(FRegua->parentWidget(), QPoint(0, 0)).x() - FRegua->x();
        for (int i = 1; i <= TRegua::NumeroDeMarcas; ++i) {
            const tMarcaRegua& m = FRegua->Marca(i);
            if (!m.Ativa) continue;
            // From ruler units to viewport pixels: a mark at 5.5 with 8 pixels a unit and a margin
            // of 5 lies at 49 on the ruler; scrolled by 16 and with the viewport 1 pixel further
            // right, it is drawn at 32.
            const int x = int(std::nearbyintl(m.Posicao * FRegua->PixelsPorUnidade() + FRegua->MargemAntes())) -
                          FRegua->Position() - deslocamento;
            p.setPen(i == MarcaArrastada ? Qt::cyan : Qt::blue);
            p.drawLine(x, 0, x, viewport()->height());
        }
    }

private:
    TRegua* FRegua;
    std::function<bool()> MostraMarcas;
    int MarcaArrastada = 0;
};

// Qt gives no primary screen when none is connected; the fixed rectangle then keeps the size and
// centring sums in LeConfiguracoes() usable.
QRect areaDeTrabalho() {
    if (const QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

} // namespace

TF_ImportaArquivoTexto::TF_ImportaArquivoTexto(const QString& Arquivo, bool ModoCSV, QWidget* Pai)
    : QDialog(Pai), FArquivo(Arquivo), FModoCSV(ModoCSV) {
    setWindowTitle(ModoCSV ? QStringLiteral("Importar arquivo CSV") : QStringLiteral("Importar arquivo texto"));
    auto* raiz = new QVBoxLayout(this);

    GBOpcoes = new QGroupBox(this);
    auto* opcoes = new QVBoxLayout(GBOpcoes);
    CBLinhaCabecalho =
        new QCheckBox(QStringLiteral("Há linha de cabeçalho ( Cabeçalho deve conter os nomes das variáveis )"));
    EdtExemploCabecalho = new QLineEdit(QStringLiteral("Cabeçalho"));
    auto* linhaCab = new QHBoxLayout;
    linhaCab->addWidget(CBLinhaCabecalho);
    linhaCab->addWidget(EdtExemploCabecalho);
    opcoes->addLayout(linhaCab);
    CBIgnorarPrimeirasLinhas =
        new QCheckBox(QStringLiteral("Ignorar as primeiras            linhas  ( estas linhas não serão lidas )"));
    SEdtNumLinhasAIgnorar = new QSpinBox;
    SEdtNumLinhasAIgnorar->setRange(0, 1000000);
    EdtExemploLinhasIgnorar = new QLineEdit(QStringLiteral("Ignoradas"));
    auto* linhaIgn = new QHBoxLayout;
    linhaIgn->addWidget(CBIgnorarPrimeirasLinhas);
    linhaIgn->addWidget(SEdtNumLinhasAIgnorar);
    linhaIgn->addWidget(EdtExemploLinhasIgnorar);
    opcoes->addLayout(linhaIgn);
    for (QLineEdit* e : {EdtExemploCabecalho, EdtExemploLinhasIgnorar}) {
        e->setReadOnly(true);
        e->setMaximumWidth(90);
        e->setFocusPolicy(Qt::NoFocus);
    }
    EdtExemploCabecalho->setStyleSheet(QStringLiteral("background:%1").arg(kCorCabecalho.name()));
    EdtExemploLinhasIgnorar->setStyleSheet(QStringLiteral("background:%1").arg(kCorIgnoradas.name()));
    CBImportarLinhasEmBranco = new QCheckBox(QStringLiteral("&Importar as linhas em branco."));
    CBEliminarEspacosDir = new QCheckBox(QStringLiteral("Eliminar espaços à direita"));
    CBEliminarEspacosEsq = new QCheckBox(QStringLiteral("Eliminar espaços à esquerda"));
    auto* linhaBr = new QHBoxLayout;
    linhaBr->addWidget(CBImportarLinhasEmBranco);
    linhaBr->addWidget(CBEliminarEspacosDir);
    linhaBr->addWidget(CBEliminarEspacosEsq);
    opcoes->addLayout(linhaBr);
    RBLarguraFixa = new QRadioButton(QStringLiteral("Colunas com largura fixa"));
    RBColunasDelimitadas = new QRadioButton(QStringLiteral("Colunas separadas por tabulações"));
    CBCharSeparador = new QComboBox;
    for (const tItemSeparador& s : kSeparadores) CBCharSeparador->addItem(QString::fromUtf16(s.Texto));
    auto* linhaLay = new QHBoxLayout;
    linhaLay->addWidget(RBLarguraFixa);
    linhaLay->addWidget(RBColunasDelimitadas);
    linhaLay->addWidget(CBCharSeparador);
    linhaLay->addStretch();
    opcoes->addLayout(linhaLay);
    raiz->addWidget(GBOpcoes);

    Regua = new TRegua(this);
    Regua->setFixedHeight(26);
    Regua->SetUnidade(UnCm);
    raiz->addWidget(Regua);
    // The local pointer keeps the derived type, which the ruler's handlers below need to set the
    // dragged mark.
    auto* previa = new TPreviaComMarcas(
        Regua, [this] { return RBLarguraFixa && RBLarguraFixa->isChecked(); }, this);
    MTexto = previa;
    MTexto->setReadOnly(true);
    // A wrapped line would restart at the left edge, and its characters would no longer stand
    // under their place on the ruler. The fixed-pitch font serves the same end: one width holds
    // for every column position.
    MTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
    MTexto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    raiz->addWidget(MTexto, 1);

    BarraDeStatus = new QStatusBar(this);
    FStatusLinhas = new QLabel;
    FStatusALer = new QLabel;
    FStatusColunas = new QLabel;
    FStatusArquivo = new QLabel;
    FStatusArquivo->setTextFormat(Qt::RichText);
    for (QLabel* l : {FStatusLinhas, FStatusALer, FStatusColunas, FStatusArquivo}) BarraDeStatus->addWidget(l);
    raiz->addWidget(BarraDeStatus);

    Actimportar = new QAction(QStringLiteral("Importar dados"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar importação"), this);
    ActSelecionarOutroArq = new QAction(QStringLiteral("<<    Voltar e selecionar outro arquivo "), this);
    ActIncluirDelimitador = new QAction(QStringLiteral("Incluir delimitador de coluna"), this);
    AcExcluirDelimitador = new QAction(QStringLiteral("Excluir delimitador"), this);
    ActExcluirDelimitadores = new QAction(QStringLiteral("Excluir todos os delimitadores"), this);
    auto* botoes = new QHBoxLayout;
    for (QAction* a : {ActSelecionarOutroArq, ActCancelar, Actimportar}) {
        auto* b = new QPushButton(a->text());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        botoes->addWidget(b);
        if (a == ActSelecionarOutroArq) botoes->addStretch();
    }
    raiz->addLayout(botoes);
    // The three buttons end the dialog with different result codes, which EscolheImportacao()
    // reads. Closing the window or pressing Esc gives Qt's own rejected code instead, so that
    // function has to treat other values as a cancel.
    connect(Actimportar, &QAction::triggered, this, [this] { done(riConcluida); });
    connect(ActCancelar, &QAction::triggered, this, [this] { done(riCancelada); });
    connect(ActSelecionarOutroArq, &QAction::triggered, this, [this] { done(riOutroArquivo); });
    // Including and excluding are the same toggle at the point menuDaRegua() stored; which caption
    // the user sees depends on whether a mark was already there.
    connect(ActIncluirDelimitador, &QAction::triggered, this, [this] { Regua->AlternaMarca(FPontoDoMenu); });
    connect(AcExcluirDelimitador, &QAction::triggered, this, [this] { Regua->AlternaMarca(FPontoDoMenu); });
    connect(ActExcluirDelimitadores, &QAction::triggered, this, [this] {
        Regua->LimpaMarcas();
        AtualizaPrevia();
    });
    Regua->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Regua, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { menuDaRegua(p); });

    // The ruler's unit is one character of the preview font: its scale factor makes them line up.
    const QFontMetricsF fm(MTexto->font(), MTexto);
    // The width is averaged over 100 characters, which keeps the fraction of a pixel that would
    // add up to a visible drift at the far end of a long line.
    const QString cem = QStringLiteral("1234567890").repeated(10);
    const long double larguraPx = fm.horizontalAdvance(cem) / 100.0L;
    const long double pxPorCm = Regua->logicalDpiX() / 2.54L;
    Regua->SetFatorEscala(100 * larguraPx / pxPorCm);
    // The character width is worked out again from the factor the ruler reports, so it also holds
    // if the ruler keeps another factor than the one given. With 8-pixel characters at 96 dpi, a
    // centimetre is about 37.8 pixels, the factor about 21.17 and the result 1 unit a character.
    FLarguraDoCaractere = larguraPx / pxPorCm / (Regua->FatorEscala() / 100);
    // Moves the ruler's zero to where the first character starts, past the frame and the
    // document's inner margin.
    Regua->SetMargemAntes(MTexto->frameWidth() + int(MTexto->document()->documentMargin()) + 1);
    // One unit a character: the ruler reaches as far as the preview shows a line.
    Regua->SetFimEscala(CaracteresDaPrevia);
    Regua->SetFimEscalaUtil(CaracteresDaPrevia);
    Regua->OnAlteraMarca() = [this, previa](int Indice) {
        tMarcaRegua& m = Regua->Marca(Indice);
        // Dragged marks snap to fifths of a unit: 7.33 becomes 7.4. The mark is changed in place
        // through the reference, so the repaint below already draws the snapped position.
        m.Posicao = std::nearbyintl(m.Posicao / 0.2L) * 0.2L;
        previa->DefineMarcaArrastada(Indice);
        MTexto->viewport()->update();
    };
    connect(MTexto->horizontalScrollBar(), &QScrollBar::valueChanged, Regua, [this](int v) { Regua->SetPosition(v); });
    // Index 0 ends the aqua highlight. Only the fixed-width mode recolours here, because there the
    // marks decide the column count; with separators the marks are merely a picture of the layout
    // AtualizaPrevia() found.
    Regua->OnAlteraRegua() = [this, previa] {
        previa->DefineMarcaArrastada(0);
        if (!FConstruindo && RBLarguraFixa->isChecked()) colore();
    };

    // The defaults of the settings, until the configuration file says otherwise.
    CBLinhaCabecalho->setChecked(true);
    CBImportarLinhasEmBranco->setChecked(true);
    // The radio buttons get their start value before their signal is connected below, so this
    // choice neither clears the ruler nor reads the file.
    if (ModoCSV) {
        GBOpcoes->setFixedHeight(120);
        CBCharSeparador->hide();
        RBColunasDelimitadas->setChecked(true);
    } else {
        GBOpcoes->setFixedHeight(145);
        CBCharSeparador->setCurrentIndex(0);
        RBLarguraFixa->setChecked(true);
    }
    // While FConstruindo is set, changing a control leaves the preview alone. Otherwise loading
    // the settings would read the file again for one control after another.
    auto refaz = [this] {
        if (!FConstruindo) AtualizaPrevia();
    };
    // Marks left by the separator mode describe that layout, not breaks the user chose, so they
    // are dropped on entering fixed widths. One button's signal is enough: the two exclude each
    // other, and it fires in both directions.
    connect(RBLarguraFixa, &QRadioButton::toggled, this, [this, refaz](bool marcado) {
        if (marcado) Regua->LimpaMarcas();
        refaz();
    });
    connect(CBLinhaCabecalho, &QCheckBox::toggled, this, refaz);
    connect(CBIgnorarPrimeirasLinhas, &QCheckBox::toggled, this, refaz);
    connect(SEdtNumLinhasAIgnorar, &QSpinBox::valueChanged, this, refaz);
    connect(CBImportarLinhasEmBranco, &QCheckBox::toggled, this, refaz);
    // The least size, but never less than the options need: a minimum set by hand overrides the layout's, and the
    // row of three options was squeezed.
    setMinimumSize(QSize(615, 340).expandedTo(raiz->totalMinimumSize()));
    FConstruindo = false;
}

// The single translation from controls to import options. The preview, the colouring and the final
// import all go through it, so a new option added here reaches each of them.
tOpcoesImportacao TF_ImportaArquivoTexto::Opcoes() const {
    tOpcoesImportacao o;
    o.Delimitada = RBColunasDelimitadas->isChecked();
    if (FModoCSV)
        o.Separador = QLatin1Char(';');
    else {
        // A box without a current item reports -1; the clamp turns that into the first row instead
        // of reading outside the table.
        const int i = std::clamp(CBCharSeparador->currentIndex(), 0, int(std::size(kSeparadores)) - 1);
        o.Separador = kSeparadores[i].Separador;
        o.SequenciaDeEspacos = kSeparadores[i].Sequencia;
    }
    o.Cabecalho = CBLinhaCabecalho->isChecked();
    o.IgnorarPrimeiras = CBIgnorarPrimeirasLinhas->isChecked();
    o.LinhasAIgnorar = SEdtNumLinhasAIgnorar->value();
    o.ImportarLinhasEmBranco = CBImportarLinhasEmBranco->isChecked();
    o.EliminarEspacosDir = CBEliminarEspacosDir->isChecked();
    o.EliminarEspacosEsq = CBEliminarEspacosEsq->isChecked();
    QList<long double> posicoes;
    for (int i = 1; i <= TRegua::NumeroDeMarcas; ++i)
        if (Regua->Marca(i).Ativa) posicoes.append(Regua->Marca(i).Posicao);
    // Positions are in ruler units and in the order of the mark slots, not sorted here; the
    // character width goes along so that they can be turned into character positions.
    o.InicioDasColunas = IniciosDasMarcas(posicoes, FLarguraDoCaractere);
    return o;
}

// Sets the controls without refreshing the preview, so the caller must call AtualizaPrevia()
// afterwards.
void TF_ImportaArquivoTexto::LeConfiguracoes(const TCustomIniFile& Ini) {
    FConstruindo = true;
    CBLinhaCabecalho->setChecked(Ini.ReadBool(kSecao, QStringLiteral("CJIC"), true));
    CBIgnorarPrimeirasLinhas->setChecked(Ini.ReadBool(kSecao, QStringLiteral("CJII"), false));
    SEdtNumLinhasAIgnorar->setValue(Ini.ReadInteger(kSecao, QStringLiteral("CJIN"), 0));
    CBImportarLinhasEmBranco->setChecked(Ini.ReadBool(kSecao, QStringLiteral("CJIB"), true));
    CBEliminarEspacosDir->setChecked(Ini.ReadBool(kSecao, QStringLiteral("CJED"), false));
    CBEliminarEspacosEsq->setChecked(Ini.ReadBool(kSecao, QStringLiteral("CJEE"), false));
    if (!FModoCSV) {
        // The order matters when both keys read true, as they do with no stored settings: the
        // buttons exclude each other, the later one wins, and the dialog opens with separated
        // columns. In CSV mode the constructor's choice stands.
        if (Ini.ReadBool(kSecao, QStringLiteral("CJIF"), true)) RBLarguraFixa->setChecked(true);
        if (Ini.ReadBool(kSecao, QStringLiteral("CJID"), true)) RBColunasDelimitadas->setChecked(true);
    }
    const QRect area = areaDeTrabalho();
    // The stored size is cut to the work area first, and the default position centres the result:
    // on an area 1920 by 1040, a window of 800 by 400 goes to 560 across and 320 down. A stored
    // size below the minimum is raised again in setGeometry().
    const int w = std::min(Ini.ReadInteger(kSecao, QStringLiteral("CJIW"), 800), area.width());
    const int h = std::min(Ini.ReadInteger(kSecao, QStringLiteral("CJIH"), 400), area.height());
    const int topo = std::max(Ini.ReadInteger(kSecao, QStringLiteral("CJIT"), (area.height() - h) / 2), 0);
    const int esq = std::max(Ini.ReadInteger(kSecao, QStringLiteral("CJIL"), (area.width() - w) / 2), 0);
    setGeometry(esq, topo, std::max(w, minimumWidth()), std::max(h, minimumHeight()));
    FConstruindo = false;
}

// The keys must match those of LeConfiguracoes(), or a value silently falls back to its default.
// The separator chosen in the box and the ruler's marks are not kept between runs.
void TF_ImportaArquivoTexto::GravaConfiguracoes(TCustomIniFile& Ini) const {
    Ini.WriteBool(kSecao, QStringLiteral("CJIC"), CBLinhaCabecalho->isChecked());
    Ini.WriteBool(kSecao, QStringLiteral("CJII"), CBIgnorarPrimeirasLinhas->isChecked());
    Ini.WriteInteger(kSecao, QStringLiteral("CJIN"), SEdtNumLinhasAIgnorar->value());
    Ini.WriteBool(kSecao, QStringLiteral("CJIB"), CBImportarLinhasEmBranco->isChecked());
    Ini.WriteBool(kSecao, QStringLiteral("CJED"), CBEliminarEspacosDir->isChecked());
    Ini.WriteBool(kSecao, QStringLiteral("CJEE"), CBEliminarEspacosEsq->isChecked());
    Ini.WriteBool(kSecao, QStringLiteral("CJIF"), RBLarguraFixa->isChecked());
    Ini.WriteBool(kSecao, QStringLiteral("CJID"), RBColunasDelimitadas->isChecked());
    Ini.WriteInteger(kSecao, QStringLiteral("CJIW"), width());
    Ini.WriteInteger(kSecao, QStringLiteral("CJIH"), height());
    Ini.WriteInteger(kSecao, QStringLiteral("CJIT"), y());
    Ini.WriteInteger(kSecao, QStringLiteral("CJIL"), x());
}

void TF_ImportaArquivoTexto::AtualizaPrevia() {
    const tOpcoesImportacao o = Opcoes();
    // After a failure the preview is emptied and the method carries on, so the text, colours and
    // counts show no data instead of those of the previous options.
    if (auto falha = LePrevia(FArquivo, o, FPrevia)) {
        MensagemDlg(falha->Mensagem, mtError, mbOK, 0);
        FPrevia = {};
    }
    QStringList linhas;
    if (o.Delimitada) {
        for (const QString& l : FPrevia.Linhas) linhas << LinhaAlinhada(l, o, FPrevia.Layout);
        // One mark at the end of each column.
        Regua->LimpaMarcas();
        long double soma = 0;
        // The last column gets no mark, and columns beyond the ruler's slots get none either.
        for (qsizetype i = 0; i + 1 < FPrevia.Layout.size() && i < TRegua::NumeroDeMarcas; ++i) {
            soma += FPrevia.Layout[i].Largura + 1;
            tMarcaRegua& m = Regua->Marca(int(i) + 1);
            // The extra 1 in each step is the cell between two columns, and the mark goes to its
            // middle. With widths 5, 3 and 4 and one unit a character, the sums are 6 and 10 and
            // the marks stand at 5.5 and 9.5.
            m.Posicao = (soma - 1) * FLarguraDoCaractere + FLarguraDoCaractere / 2;
            m.Ativa = true;
        }
    } else
        for (QString l : FPrevia.Linhas) linhas << l.replace(QLatin1Char('\t'), kTabulacaoVisivel);
    // Each preview line becomes one text block, in order. colore() relies on this when it uses
    // line indexes as block numbers, and has to run after the text is in place.
    MTexto->setPlainText(linhas.join(QLatin1Char('\n')));
    colore();
}

QString TF_ImportaArquivoTexto::TextoDoStatus() const {
    return FStatusLinhas->text() + FStatusALer->text() + FStatusColunas->text();
}

// Rebuilds everything derived from the preview and the marks without reading the file: line
// colours, sample boxes and status counts. That makes it cheap enough to run after each change of
// the ruler.
void TF_ImportaArquivoTexto::colore() {
    QList<QTextEdit::ExtraSelection> marcas;
    const tOpcoesImportacao o = Opcoes();
    const int ignoradas = FPrevia.LinhasIgnoradas;
    // The cursor selects nothing; the full-width property is what stretches the background over
    // the whole line, even an empty one.
    auto pinta = [&](int bloco, const QColor& cor) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(MTexto->document()->findBlockByNumber(bloco));
        s.format.setBackground(cor);
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        marcas << s;
    };
    if (o.IgnorarPrimeiras)
        for (int i = 0; i < ignoradas; ++i) pinta(i, kCorIgnoradas);
    // Blocks count from 0, so the number of ignored lines is also the index of the first line
    // after them: with 3 ignored, the header is block 3. The size test covers a file that ends
    // within the ignored lines.
    if (o.Cabecalho && FPrevia.Linhas.size() > ignoradas) pinta(ignoradas, kCorCabecalho);
    // A tab shown in the fixed-width preview stands out from the text around it.
    if (!o.Delimitada)
        for (QTextCursor c = MTexto->document()->find(QString(kTabulacaoVisivel)); !c.isNull();
             c = MTexto->document()->find(QString(kTabulacaoVisivel), c)) {
            // Each search starts from the previous hit, so the loop moves on through the document
            // and ends at the null cursor.
            QTextEdit::ExtraSelection s;
            s.cursor = c;
            s.format.setForeground(Qt::magenta);
            marcas << s;
        }
    // This call replaces the whole earlier set, which clears outdated colours but also means that
    // all the marks must be gathered in one list first.
    MTexto->setExtraSelections(marcas);
    EdtExemploLinhasIgnorar->setVisible(o.IgnorarPrimeiras);
    EdtExemploCabecalho->setVisible(o.Cabecalho);
    const int total = int(FPrevia.Linhas.size());
    // With 50 lines, 3 ignored and a header, 46 remain. An empty preview with the header option on
    // would give -1, hence the floor of 0.
    const int aLer = std::max(total - (o.IgnorarPrimeiras ? ignoradas : 0) - (o.Cabecalho ? 1 : 0), 0);
    FStatusLinhas->setText(QStringLiteral("  Número de linhas: ") + QString::number(total));
    FStatusALer->setText(QStringLiteral("  Linhas a ler: ") + QString::number(aLer));
    // The columns the import will make: the ruler holds one mark between two columns, not one per column.
    const qsizetype colunas = o.Delimitada ? FPrevia.Layout.size() : LayoutFixo(o.InicioDasColunas).size();
    // Fields beyond the columns the sheet holds are not shown; the user learns before importing that they will be
    // left out.
    const QString alem = o.Delimitada && FPrevia.ColunasAlem > 0
                             ? QStringLiteral(" (+%1 não importadas)").arg(FPrevia.ColunasAlem)
                             : QString();
    FStatusColunas->setText(QStringLiteral("  Número de Colunas: ") + QString::number(colunas) + alem);
    const QFileInfo fi(FArquivo);
    // Both values go into a single arg() call, so a file name that itself contains %2 is not taken
    // for a placeholder. Escaping keeps characters such as & or < from being read as markup by the
    // rich-text label.
    FStatusArquivo->setText(QStringLiteral("Arquivo: [<font color=blue>%1</font><b>%2</b>]")
                                .arg(QDir::toNativeSeparators(fi.absolutePath() + QLatin1Char('/')).toHtmlEscaped(),
                                     fi.fileName().toHtmlEscaped()));
    // The column lines are drawn in the preview's paint event, so moved marks show only after a
    // repaint, even when the text is unchanged.
    MTexto->viewport()->update();
}

// With separators the marks follow from the file, so the menu for editing them stays closed.
void TF_ImportaArquivoTexto::menuDaRegua(const QPoint& Ponto) {
    if (!RBLarguraFixa->isChecked()) return;
    // Stored before the menu opens, because the actions run while exec() is still waiting and take
    // the point from here. The actions belong to the dialog and outlive this local menu.
    FPontoDoMenu = Ponto;
    const bool naMarca = Regua->MarcaNoPonto(Ponto) > 0;
    QMenu menu(this);
    menu.addAction(naMarca ? AcExcluirDelimitador : ActIncluirDelimitador);
    menu.addAction(ActExcluirDelimitadores);
    menu.exec(Regua->mapToGlobal(Ponto));
}

void TF_ImportaArquivoTexto::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Regua->update();
}

// ---------------------------------------------------------------------------------------------------------------
namespace {

// A choice other than riConcluida is returned as it is, so the caller can tell a cancel from a
// wish to pick another file; the grid is not touched in either case.
int importa(const QString& Arquivo, bool csv, TGridOrvanDados& Grade, QWidget* Pai) {
    tOpcoesImportacao o;
    const int escolha = EscolheImportacao(Arquivo, csv, o, Pai);
    return escolha == riConcluida ? ExecutaImportacao(Arquivo, o, Grade) : escolha;
}

} // namespace

void TF_ImportaArquivoTexto::LimpaMarcasDaRegua() { Regua->LimpaMarcas(); }

// Opcoes is written only when riConcluida is returned; on the other results the caller's value
// stays as it was.
int EscolheImportacao(const QString& Arquivo, bool ModoCSV, tOpcoesImportacao& Opcoes, QWidget* Pai) {
    TF_ImportaArquivoTexto f(Arquivo, ModoCSV, Pai);
    f.LimpaMarcasDaRegua();
    // Without the program's configuration file the defaults of the settings hold.
    if (IniPrincipal)
        f.LeConfiguracoes(*IniPrincipal);
    else
        f.LeConfiguracoes(TMemIniFile(QString()));
    // The settings were loaded with refreshing held back, so this is the first read of the file,
    // made once with the final options.
    f.AtualizaPrevia();
    const int escolha = Servicos().ExecutaModal(f);
    if (escolha != riConcluida) return escolha == riOutroArquivo ? riOutroArquivo : riCancelada;
    // Settings are stored only on acceptance; cancelling or going back leaves the previous ones in
    // the configuration.
    if (IniPrincipal) f.GravaConfiguracoes(*IniPrincipal);
    Opcoes = f.Opcoes();
    return riConcluida;
}

// Runs the import with options already chosen and tells the user how it ended. The result is that
// of the reader, or riFalhou when an exception stopped it; rows read before a stop may already be
// in the grid.
int ExecutaImportacao(const QString& Arquivo, const tOpcoesImportacao& o, TGridOrvanDados& Grade) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tRelatorioImportacao r;
    // Progress is kept in kilobytes, so that files past 2 GB still fit the bar.
    IniciaProgresso(QStringLiteral("Importando dados do arquivo ..."), 0, int(QFileInfo(Arquivo).size() / 1024 + 1),
                    true);
    InformaProgresso(Arquivo + QStringLiteral("\r\nIdentificando cabeçalho..."));
    try {
        r = ImportaTexto(Arquivo, o, Grade, [](int64_t bytes, int64_t, int registros) {
            InformaProgresso(QString::number(registros) + QStringLiteral(" registros lidos."));
            // Same unit as the bar's limit: a file of 3,000,000 bytes has the limit 2930 and ends
            // at 2929. The added 1 there keeps the range from being empty for files under 1 KB.
            // The bar's answer is passed back to the reader.
            return AtualizaProgresso(int(bytes / 1024));
        });
    } catch (...) {
        // Progress and wait cursor are undone before the message, so the user does not meet the
        // box under a busy cursor. The override cursor is a stack in Qt, so each path must restore
        // it exactly once.
        FinalizaProgresso();
        QApplication::restoreOverrideCursor();
        MensagemDlg(QStringLiteral("          Ocorreu um erro de processamento durante a importação dos dados do "
                                   "arquivo.\r\n         Pode ser que nem todos os dados tenham sido importados"),
                    mtError, mbOK, 0);
        return riFalhou;
    }
    FinalizaProgresso();
    QApplication::restoreOverrideCursor();
    switch (r.Resultado) {
    case riInterrompida:
        // This result has two possible causes, tested separately: the user stopped the import, or
        // columns were left out. If both apply, both messages appear.
        if (r.Interrompida)
            MensagemDlg(
                QStringLiteral("\r\n       Importação interrompida pelo usuário.            \r\n\r\n       Parte dos "
                               "dados não foram importados.            "),
                mtInformation, mbOK, 0);
        // Columns past the sheet's limit: what was left out is said, never a success.
        if (r.ColunasDeixadas > 0) MensagemDlg(r.Mensagem, mtWarning, mbOK, 0);
        break;
    case riConcluida:
        MensagemDlg(QStringLiteral("\r\n            Importação dos dados concluída com sucesso.            \r\n"),
                    mtInformation, mbOK, 0);
        break;
    default:
        // The reader's own message, when there is one, comes first and names the cause; the
        // general warning about incomplete data follows in either case.
        if (!r.Mensagem.isEmpty()) MensagemDlg(r.Mensagem, mtError, mbOK, 0);
        MensagemDlg(QStringLiteral("          Ocorreu um problema durante a importação dos dados do arquivo.   \r\n "
                                   "        Pode ser que nem todos os dados tenham sido importados"),
                    mtError, mbOK, 0);
        break;
    }
    return r.Resultado;
}

int ImportaArquivoTexto(const QString& Arquivo, TGridOrvanDados& Grade, QWidget* Pai) {
    return importa(Arquivo, false, Grade, Pai);
}

int ImportaArquivoCSV(const QString& Arquivo, TGridOrvanDados& Grade, QWidget* Pai) {
    return importa(Arquivo, true, Grade, Pai);
}
