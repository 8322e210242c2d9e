/*
 * Shows the models found by a search in a table and, below it, the equation of the current row's
 * model, and lets the user sort, remove, renumber, print or choose one. MostraResultadosNaJanela
 * hands the window its search, system, mode and report options; Mostra then copies the computed
 * details into the grid, runs the dialog and returns its closing code with the chosen model's
 * position. The grid reports clicks and selection changes through callbacks set by the window.
 * Table rows, visible columns and positions in the search are three different numberings,
 * converted through the search's detail grid and the header texts. Refilling the table puts its
 * columns back in detail order, so the layout is saved before and restored after it.
 */
#include "regression/ui/QVShowMelhoresModelos.h"

#include "regression/core/LayoutMelhoresModelos.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/ServicosDeRelatorio.h"

#include "base/core/Conversoes.h"
#include "base/core/Embaralhador.h"
#include "base/core/Expoentes.h"
#include "base/core/QvBase.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "base/core/OpcoesRelatorio.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kSecao = SecaoDosMelhoresModelos;
const QString kLayOut = QStringLiteral("LayOut");
const QColor kCorCoeficientes(205, 54, 193);
// Height in pixels of the strip at the bottom of a header where a click counts as a click on the
// marker. desenhaFixa draws the marker from 18 pixels above the bottom, so the strip leaves a
// small margin over it.
constexpr int kFaixaDoMarcador = 22;

// The answers of the question about the estimated statistic: the estimate combo's index plus peMediana.
enum : int {
    peMediana = 10,
    peMedia = 11,
    peModa = 12,
};

// The answer of the "Regressores" help that asks for a new search with other settings.
enum : int {
    arAlterarConfiguracao = 315,
};

// Saved position and width of each column, by header (the "r²" column has no key of its own).
const auto& kChavesDasColunas = ChavesDasColunasDosMelhoresModelos;

// Tells the columns whose figures depend on the chosen statistic. The drawing of the marker, the
// hand cursor and the question opened by a header click share this test, so a column added here
// gets the three together.
bool temMarcadorDeEstatistica(const QString& h) {
    return h == detalhes::Cabecalho(cdValorAvaliado, true) || h == detalhes::Cabecalho(cdLimiteInferior, true) ||
           h == detalhes::Cabecalho(cdLimiteSuperior, true) || h == detalhes::Cabecalho(cdPrecisao, true);
}

// Takes a fraction: 0.05 is written as 5, with the given number of decimals.
QString percentual(double v, int casas) { return RealParaTextoFixo(casas, v * 100); }

// criterios: the table the search's models were tested with (none: the headers have no second line).
QString segundaLinha(const QString& h, int modo, const tRegCriterios* criterios) {
    using detalhes::Cabecalho;
    if (!criterios) return QString();
    const tRegCriterios& c = *criterios;
    // The r² column has two possible headers, adjusted or not, and both have to be recognised
    // because the window switches between them.
    if (h == Cabecalho(cdR2, true) || h == Cabecalho(cdR2, false)) return QStringLiteral("Coef. Determinação");
    if (h == Cabecalho(cdFCalculado, true) || h == Cabecalho(cdFTabelado, true))
        return QStringLiteral("significância ") + percentual(c.sfm, 1) + QStringLiteral("%");
    if (h == Cabecalho(cdRegressores, true))
        return QStringLiteral("significância ") + RealParaTextoGeral(c.strb * 100) + QStringLiteral("%");
    if (h == Cabecalho(cdOutliers, true)) {
        QString t;
        TextoDoCriterioDeSaneamento(c, modo, t);
        return t;
    }
    if (h == Cabecalho(cdNormalidade, true))
        return QStringLiteral("Kolmogorov (") + percentual(c.sk, 0) + QStringLiteral("%)");
    if (h == Cabecalho(cdAutocorrelacao, true))
        return QStringLiteral("significância ") + RealParaTextoGeral(c.sdw * 100) + QStringLiteral("%");
    // This has to come before the test for the statistic's marker, which accepts the precision
    // column too and would give it the significance text.
    if (h == Cabecalho(cdPrecisao, true)) return QStringLiteral("(Lim.sup-Lim.inf)/média lim.");
    if (temMarcadorDeEstatistica(h))
        return QStringLiteral("significância ") + RealParaTextoGeral(c.ctve * 100) + QStringLiteral("%");
    // An empty answer makes desenhaFixa centre the title alone in the header.
    return QString();
}

// Builds the hint of a header. The chain chooses the end of the sentence, which starts with the
// bracket that closes the header's name; the common beginning and the name are put before it
// afterwards. A header outside the chain gives an empty text, and then no hint is shown.
QString dicaDaColuna(const QString& h) {
    using detalhes::Cabecalho;
    QString t;
    if (h == Cabecalho(cdCorrelacao, true))
        t = QStringLiteral("] mostra o coeficiente de correlação de cada modelo.  ");
    else if (h == Cabecalho(cdR2, true) || h == Cabecalho(cdR2, false))
        t = QStringLiteral("] mostra o coeficiente de determinação de cada modelo.  ");
    else if (h == Cabecalho(cdFCalculado, true))
        t = QStringLiteral("] mostra o coeficiente F (Snedecor) para cada modelo.  ");
    else if (h == Cabecalho(cdFTabelado, true))
        t = QStringLiteral("] mostra o valor F crítico (Snedecor) para a amostra.  ");
    else if (h == Cabecalho(cdRegressores, true))
        t = QStringLiteral("] mostra quantos regressores passaram em relação ao número de regressores \r\n   em uso "
                           "em cada modelo.");
    else if (h == Cabecalho(cdOutliers, true))
        t = QStringLiteral("] mostra quantos elementos de amostra foram considerados discrepantes (foram "
                           "identificados como \"outliers\")  \r\n   em cada modelo segundo o critério escolhido "
                           "para este teste.  ");
    else if (h == Cabecalho(cdNormalidade, true))
        t = QStringLiteral("] mostra se os resíduos do modelo seguem uma distribuição normal, \r\n") +
            QStringLiteral("  segundo o teste de Kolmogorov-Smirnov. ");
    else if (h == Cabecalho(cdAutocorrelacao, true))
        t = QStringLiteral("] mostra se modelo apresenta autocorrelação, segundo o teste de Durbin-Watson. ");
    else if (h == Cabecalho(cdValorAvaliado, true))
        t = QStringLiteral("] mostra o valor avaliado para aquele modelo. ");
    else if (h == Cabecalho(cdLimiteInferior, true))
        t = QStringLiteral("] mostra o limite inferior avaliado para aquele modelo. ");
    else if (h == Cabecalho(cdLimiteSuperior, true))
        t = QStringLiteral("] mostra o limite superior avaliado para aquele modelo. ");
    else if (h == Cabecalho(cdPrecisao, true))
        t = QStringLiteral("] mostra a precisão do valor avaliado (calculado como (Limite Superior-Limite "
                           "Inferior)/(valor médio dos Limites).");
    else
        return QString();
    QString d = QStringLiteral("  Cada linha desta tabela representa um modelo selecionado segundo os critérios "
                               "definidos na pesquisa.  \r\n  A coluna [") +
                h + t;
    // These are the columns where a click on the marker opens an explanation, the same set that
    // AoClicarCabecalho answers.
    if (temMarcadorDeEstatistica(h) || h == Cabecalho(cdRegressores, true))
        d += QStringLiteral("\r\n  Clique no \"?\" para obter mais informações  ");
    return d;
}

// The table: draws its headers in two lines with the statistic's marker, its cells with raised exponents and
// failures in red, and hands header clicks and hints to the window.
// What the window does for the table's clicks and selection.
struct tReacoesDaGrade {
    // naFaixa is true when the click fell in the marker's strip at the bottom of the header. The
    // grid tests each of these functions before calling it, so one may be left unset.
    std::function<void(int coluna, bool naFaixa)> AoClicarCabecalho;
    std::function<void(int coluna)> AoDuploCliqueCabecalho;
    std::function<void(int linha)> AoDuploCliqueLinha;
    std::function<void()> AoMudarSelecao;
};

// Row 0 holds the headers and column 0 the model numbers; both are painted by desenhaFixa. While
// painting, the grid asks the window for the statistic, the criteria and the sort mark, so a
// change of these needs a repaint and no new cell contents.
class TGradeMelhoresModelos : public TEditGrid {
public:
    explicit TGradeMelhoresModelos(TFMostraMelhoresModelos* janela) : TEditGrid(janela), janela(janela) {
        // Without tracking, move events would arrive only with a button pressed, and
        // mouseMoveEvent could not change the cursor over a marker.
        viewport()->setMouseTracking(true);
    }
    void DefineReacoes(tReacoesDaGrade Reacoes) { reacoes_ = std::move(Reacoes); }
    void DefineCorDaTabela(const QColor& Cor) { CorDaTabela = Cor; }

    void DrawCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState estado) override {
        p.save();
        if (r == 0 || c == 0) {
            desenhaFixa(p, c, r, rect);
        } else {
            // The current cell loses its highlight while CelulaAcesa() is false, and the rest of
            // the selection keeps it. That is what makes the cell pointed out by the "Regressores"
            // help blink.
            const bool selecionada = (estado & gdSelected) && !(c == Col() && r == Row() && !janela->CelulaAcesa());
            p.fillRect(rect, selecionada ? palette().color(QPalette::Highlight) : CorDaTabela);
            const QString texto = Cells(c, r);
            const QString h = Cells(c, 0);
            long double v = 0;
            // The conversion to a number comes last in the condition, so it runs for the three
            // value columns and never for the texts of the other columns.
            const bool negativo =
                (h == detalhes::Cabecalho(cdValorAvaliado, true) || h == detalhes::Cabecalho(cdLimiteInferior, true) ||
                 h == detalhes::Cabecalho(cdLimiteSuperior, true)) &&
                (v = TextoParaReal(texto)) < 0;
            const bool vermelho = texto == detalhes::ImpossivelCalcular || texto == detalhes::ValorInfinito || negativo;
            TFonte f = TFonte::DeQFont(font());
            f.Tamanho = 10;
            // The colour has red in its lowest byte, so 0x0000FF is red. Red wins over the white
            // of a selected row, which keeps a failed estimate recognisable under the highlight.
            f.Cor = vermelho ? 0x0000FF : (selecionada ? 0xFFFFFF : 0);
            // The cells hold "×10" exponents; the drawing raises what follows its own mark.
            QString marcado = texto;
            const qsizetype e = marcado.indexOf(TextoExpoente());
            if (e >= 0)
                marcado = marcado.left(e) + QStringLiteral("###") + marcado.mid(e + TextoExpoente().size()).trimmed();
            // Centres a line taken as 16 pixels high: in a row of 24 pixels the text is moved down
            // (24 - 16) / 2 = 4 pixels.
            EscreveTextoComExpoente(p, rect.adjusted(2, 0, -2, 0).translated(0, (rect.height() - 16) / 2), f, marcado,
                                    1);
        }
        p.restore();
    }

protected:
    // A press on a header from column 1 on is answered here and does not reach the base class;
    // presses on the rows and on the corner go on to it.
    void mousePressEvent(QMouseEvent* e) override {
        int c = 0, r = 0;
        if (MouseToCell(e->position().toPoint(), c, r) && r == 0 && c >= 1) {
            const QRect rc = CellRect(c, 0);
            // The strip is measured from the bottom: in a header from y = 0 to y = 69, the limit
            // is 69 - 22 = 47, and clicks from y = 48 down count as clicks on the marker.
            if (reacoes_.AoClicarCabecalho)
                reacoes_.AoClicarCabecalho(c, e->position().toPoint().y() > rc.bottom() - kFaixaDoMarcador);
            return;
        }
        TEditGrid::mousePressEvent(e);
    }
    // Qt delivers the first click of the pair as an ordinary press, so mousePressEvent has already
    // made the column current when a header's double click arrives here. A double click without a
    // reaction of its own falls through to the base class.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        int c = 0, r = 0;
        if (MouseToCell(e->position().toPoint(), c, r)) {
            if (r == 0 && c >= 1 && reacoes_.AoDuploCliqueCabecalho) return reacoes_.AoDuploCliqueCabecalho(c);
            if (r >= 1 && reacoes_.AoDuploCliqueLinha) return reacoes_.AoDuploCliqueLinha(r);
        }
        TEditGrid::mouseDoubleClickEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        int c = 0, r = 0;
        // Here the marker's strip is measured from the top of the header, whereas mousePressEvent
        // measures it from the bottom. A change of the header's height therefore has to be carried
        // into this 48 for the cursor and the click to agree.
        const bool mao =
            MouseToCell(e->position().toPoint(), c, r) && r == 0 && c >= 1 &&
            e->position().y() > CellRect(c, 0).top() + 48 &&
            (temMarcadorDeEstatistica(Cells(c, 0)) || Cells(c, 0) == detalhes::Cabecalho(cdRegressores, true));
        viewport()->setCursor(mao ? Qt::PointingHandCursor : Qt::ArrowCursor);
        TEditGrid::mouseMoveEvent(e);
    }
    // Hints are made at the moment they are asked for, from the header currently in the column, so
    // they follow columns that have been moved.
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* h = static_cast<QHelpEvent*>(e);
            int c = 0, r = 0;
            QString dica;
            // Outside the cells the text stays empty, which hides a hint still open from another
            // place.
            if (MouseToCell(h->pos(), c, r))
                dica = r == 0 ? dicaDaColuna(Cells(c, 0))
                              : QStringLiteral("   Cada linha representa um modelo diferente\r\n   Ao selecionar uma "
                                               "das linhas, o modelo correspondente será mostrado no  \r\n   quadro "
                                               "abaixo da tabela de modelos.     Selecione um modelo para que seja "
                                               "gerado o relatório correspondente.  ");
            if (dica.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(h->globalPos(), QString(dica).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                   viewport());
            return true;
        }
        return TEditGrid::viewportEvent(e);
    }
    // The window is told after the base class has finished, as its reaction reads the current row
    // and column back from the grid.
    void SelecaoAlterada(tOrigemDaSelecao origem) override {
        TEditGrid::SelecaoAlterada(origem);
        if (reacoes_.AoMudarSelecao) reacoes_.AoMudarSelecao();
    }

private:
    void desenhaFixa(QPainter& p, int c, int r, const QRect& rect) {
        p.fillRect(rect, palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        const QString h = Cells(c, r);
        // Past the header row, the fixed cells are the model numbers of column 0, which need just
        // a centred text.
        if (r != 0) {
            p.drawText(rect, Qt::AlignCenter, h);
            return;
        }
        QFont negrito = font();
        negrito.setBold(true);
        p.setFont(negrito);
        // The second line is computed at each painting from the window's criteria, so it is not
        // stored in the cells. The cell of row 0 must hold the bare title, because columns are
        // found by comparing that text.
        const QString segunda = segundaLinha(h, janela->ModoDaModalidade(), janela->CriteriosDosModelos());
        if (segunda.isEmpty()) {
            p.drawText(rect.translated(0, 6), Qt::AlignHCenter | Qt::AlignVCenter, h);
        } else {
            p.drawText(QRect(rect.left(), rect.top() + 4, rect.width(), 20), Qt::AlignCenter, h);
            QFont menor = font();
            // The size is kept at 1 or more: a font defined in pixels reports a point size of -1,
            // and -1 - 2 = -3 would not be a valid size.
            menor.setPointSizeF(std::max<qreal>(1, font().pointSizeF() - 2));
            p.setFont(menor);
            p.drawText(QRect(rect.left(), rect.top() + 25, rect.width(), 16), Qt::AlignCenter, segunda);
        }
        QString marcador;
        QColor cor;
        if (h == detalhes::Cabecalho(cdRegressores, true)) {
            marcador = QStringLiteral("Que regressores");
            cor = Qt::blue;
        } else if (temMarcadorDeEstatistica(h)) {
            // Modes 1 and 2 are the mean and the mode; the remaining value falls to the median.
            // The purple and the teal are the ones MostraEquacao gives to the words beside the
            // equation's title.
            const int m = janela->ModoDosValoresEstimados();
            marcador = m == 1   ? QStringLiteral("Aval. Média")
                       : m == 2 ? QStringLiteral("Aval. Moda")
                                : QStringLiteral("Aval. Mediana");
            cor = m == 1 ? QColor(128, 0, 128) : m == 2 ? QColor(0, 128, 128) : QColor(Qt::blue);
        }
        if (!marcador.isEmpty()) {
            QFont f = font();
            f.setBold(true);
            f.setPointSize(9);
            p.setFont(f);
            p.setPen(cor);
            const QRect rm(rect.left() + 4, rect.bottom() - 18, rect.width() - 8, 16);
            p.drawText(rm, Qt::AlignLeft | Qt::AlignVCenter, marcador);
            const QPixmap interrogacao = janela->ImagemOQueEIsso();
            // The image goes right after the words, measured in the marker's own font; with no
            // image the words stand alone.
            if (!interrogacao.isNull())
                p.drawPixmap(rm.left() + QFontMetrics(f).horizontalAdvance(marcador) + 2, rm.top(), interrogacao);
        }
        // A positive mark means ascending order and a negative one descending; zero means the
        // table is not marked as sorted by this column.
        const int marca = janela->MarcaDaColuna(c);
        if (marca != 0) {
            const QPixmap seta = marca > 0 ? FImagens()->ImgCrescente() : FImagens()->ImgDecrescente();
            if (!seta.isNull()) p.drawPixmap(rect.right() - seta.width() - 2, rect.top() + 2, seta);
        }
    }

    TFMostraMelhoresModelos* janela;
    tReacoesDaGrade reacoes_;
    // Used until leOpcoes passes the stored colour; it is the same grey as that option's default.
    QColor CorDaTabela = QColor(128, 128, 128);
};

// Plain text as rich text of the message window: braces and backslashes escaped, accents as Unicode escapes.
QString rtf(const QString& t) {
    QString r;
    for (QChar c : t) {
        if (c == u'\\' || c == u'{' || c == u'}') r += u'\\';
        if (c.unicode() > 127)
            r += QStringLiteral("\\u") + QString::number(qint16(c.unicode())) + u'?';
        else
            r += c;
    }
    return r;
}

// The cast holds because criaControles creates the window's grid as this class. It makes no check
// of its own, so it must not be given another grid.
TGradeMelhoresModelos* gradeDe(TEditGrid* g) { return static_cast<TGradeMelhoresModelos*>(g); }

// The action belongs to dono and is also added to it, which is what lets its shortcut work in the
// window even when the action is in no visible menu. The connection uses dono as its context, so
// it ends with the window.
QAction* acao(QWidget* dono, const QString& texto, std::function<void()> efeito) {
    auto* a = new QAction(texto, dono);
    QObject::connect(a, &QAction::triggered, dono, [efeito = std::move(efeito)] { efeito(); });
    dono->addAction(a);
    return a;
}

} // namespace

// ---- creation

TFMostraMelhoresModelos::TFMostraMelhoresModelos(QWidget* pai) : QDialog(pai), fonteSymbol_(FonteSymbolInstalada()) {
    setWindowTitle(QStringLiteral("Melhores modelos encontrados dentro dos critérios de pesquisa") +
                   QStringLiteral("      [") + DecodificaTexto(VersaoOrvan) + QStringLiteral("]"));
    // The order matters: criaAcoes adds its actions to the grid and the editor and sets the
    // buttons' texts, and leOpcoes sets check boxes and sizes, so the controls have to exist
    // before both.
    criaControles();
    criaAcoes();
    leOpcoes();
}

void TFMostraMelhoresModelos::criaControles() {
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QWidget(this);
    auto* lt = new QGridLayout(titulo);
    LblNumMod = new QLabel(titulo);
    LblModInvalidos = new QLabel(titulo);
    LblCriterio = new QLabel(titulo);
    ComboModoValoresEstimados = new QComboBox(titulo);
    // The order of the entries is the statistic's code across the window: 0 median, 1 mean, 2
    // mode. PerguntaEstatistica also computes an index into this list, so the entries cannot be
    // reordered alone.
    ComboModoValoresEstimados->addItems({QStringLiteral("Valores avaliados pela mediana"),
                                         QStringLiteral("Valores avaliados pela média"),
                                         QStringLiteral("Valores avaliados pela moda")});
    ImageOQueEIsso = new QLabel(titulo);
    ImageOQueEIsso->setText(QStringLiteral("?"));
    ImageOQueEIsso->setCursor(Qt::PointingHandCursor);
    LValAntesSanear = new QLabel(QStringLiteral("(valores obtidos antes do saneamento)"), titulo);
    // Qt makes radio buttons with the same parent exclusive. This pair belongs to the title panel
    // and the pair for the coefficients to the lower panel; under one parent the four would form a
    // single choice.
    RBMosrtrarR2Ajustado = new QRadioButton(QStringLiteral("Mostrar r² ajustado"), titulo);
    RBMostrarR2 = new QRadioButton(QStringLiteral("Mostrar r²"), titulo);
    // The sentences take the room the choices on the right leave them and wrap within it, so that none is cut
    // whatever the window's width and the screen's scale.
    auto* frases = new QVBoxLayout;
    auto* primeira = new QHBoxLayout;
    primeira->setSpacing(10);
    primeira->addWidget(LblNumMod, 0, Qt::AlignTop);
    primeira->addWidget(LblCriterio, 1);
    frases->addLayout(primeira);
    frases->addWidget(LblModInvalidos);
    LblCriterio->setWordWrap(true);
    LblModInvalidos->setWordWrap(true);
    lt->addLayout(frases, 0, 0, 2, 1);
    lt->setColumnStretch(0, 1);
    lt->addWidget(RBMosrtrarR2Ajustado, 0, 1);
    lt->addWidget(RBMostrarR2, 1, 1);
    lt->addWidget(ComboModoValoresEstimados, 0, 2);
    lt->addWidget(ImageOQueEIsso, 0, 3);
    lt->addWidget(LValAntesSanear, 1, 2, 1, 2);
    raiz->addWidget(titulo);

    auto* grade = new TGradeMelhoresModelos(this);
    SGMelhoresModelos = grade;
    SGMelhoresModelos->SetColCount(ColunasDeDetalhe);
    // A header and one row are the smallest table the window keeps. With no models the second row
    // stays blank, so there is always a row that can be current.
    SGMelhoresModelos->SetRowCount(2);
    SGMelhoresModelos->Dados().SetFixedRows(1);
    SGMelhoresModelos->Dados().SetDefaultColWidth(LarguraPadraoDosMelhoresModelos);
    SGMelhoresModelos->Dados().SetColWidths(cdNumero, LarguraDoNumeroDosMelhoresModelos);
    SGMelhoresModelos->Dados().SetColWidths(cdRegressores, LarguraDosRegressoresDosMelhoresModelos);
    SGMelhoresModelos->Dados().SetRowHeights(0, AlturaDoCabecalhoDosMelhoresModelos);
    SGMelhoresModelos->SetEditavel(false);
    for (int c = 0; c < ColunasDeDetalhe; ++c) {
        SGMelhoresModelos->AtribuiTipoColuna(c, 1);
        SGMelhoresModelos->AtribuiAlinhamentoColuna(c, 2);
    }
    // The pop-up menu is made of the actions attached to the grid in criaAcoes, and the editor's
    // menu works the same way.
    SGMelhoresModelos->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The table and the equation share the height; the equation's part keeps the height stored for it ("MM_I")
    // and the table takes the rest, so that the list shows as many models as the window allows.
    auto* divisor = new QSplitter(Qt::Vertical, this);
    // Neither the table nor the equation can be dragged down to nothing.
    divisor->setChildrenCollapsible(false);
    divisor->addWidget(SGMelhoresModelos);
    raiz->addWidget(divisor, 1);

    PainelInferior = new QWidget(divisor);
    auto* li = new QVBoxLayout(PainelInferior);
    auto* opcoes = new QHBoxLayout;
    PanelTituloModelo = new QLabel(PainelInferior);
    LabelModeloAjustado = new QLabel(PainelInferior);
    // A label has no click signal; the hand announces a click that eventFilter turns into the
    // question about the statistic.
    LabelModeloAjustado->setCursor(Qt::PointingHandCursor);
    CBDestacarCoeficientes = new QCheckBox(QStringLiteral("Destacar"), PainelInferior);
    LabelCoeficientes = new QLabel(QStringLiteral("coeficientes"), PainelInferior);
    QPalette pc = LabelCoeficientes->palette();
    pc.setColor(QPalette::WindowText, kCorCoeficientes);
    LabelCoeficientes->setPalette(pc);
    CBDestacarVariaveis = new QCheckBox(QStringLiteral("Destacar"), PainelInferior);
    LabelVariaveis = new QLabel(QStringLiteral("variáveis"), PainelInferior);
    RBCoeficientesNumericos = new QRadioButton(QStringLiteral("Coeficientes numéricos"), PainelInferior);
    BRCoeficientesSimbolicos = new QRadioButton(QStringLiteral("Coeficientes simbólicos"), PainelInferior);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelTituloModelo, LabelModeloAjustado, CBDestacarCoeficientes,
                                                      LabelCoeficientes, CBDestacarVariaveis, LabelVariaveis,
                                                      RBCoeficientesNumericos, BRCoeficientesSimbolicos})
        opcoes->addWidget(w);
    opcoes->addStretch();
    li->addLayout(opcoes);
    WPModelo = new QTextEdit(PainelInferior);
    WPModelo->setReadOnly(true);
    WPModelo->setFrameShape(QFrame::NoFrame);
    WPModelo->setContextMenuPolicy(Qt::ActionsContextMenu);
    li->addWidget(WPModelo, 1);
    WPModelo->setMinimumHeight(40);
    divisor->addWidget(PainelInferior);
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 0);

    PainelBotoes = new QWidget(this);
    auto* lb = new QHBoxLayout(PainelBotoes);
    LabelAlertaCoeficientes = new QLabel(QStringLiteral("O modelo ainda não foi submetido ao saneamento automático. Se "
                                                        "ocorrer saneamento, os coeficientes serão alterados"),
                                         PainelBotoes);
    // The buttons leave it less than a line: the panel is made two lines high for it.
    LabelAlertaCoeficientes->setWordWrap(true);
    SBSelecionar = new QPushButton(PainelBotoes);
    SBCancelar = new QPushButton(PainelBotoes);
    lb->addWidget(LabelAlertaCoeficientes, 1);
    lb->addWidget(SBSelecionar);
    lb->addWidget(SBCancelar);
    raiz->addWidget(PainelBotoes);

    // Connected last, once the controls it refers to exist.
    ligaControles();
}

// What the grid, the timer and the options do.
void TFMostraMelhoresModelos::ligaControles() {
    // criaControles made the grid as this window's own kind.
    auto* grade = static_cast<TGradeMelhoresModelos*>(SGMelhoresModelos);
    // The timer is started only while the "Regressores" help is open. Every 400 ms it turns acesa_
    // over and repaints the table, which makes the current cell blink.
    TimerBlink = new QTimer(this);
    TimerBlink->setInterval(400);
    connect(TimerBlink, &QTimer::timeout, this, [this] {
        acesa_ = !acesa_;
        SGMelhoresModelos->viewport()->update();
        QCoreApplication::processEvents();
    });

    tReacoesDaGrade reacoes;
    // The sort commands name the current column, so their texts are renewed even when the
    // selection moves along one row. MostraEquacao itself returns when the row has not changed.
    reacoes.AoMudarSelecao = [this] {
        atualizaAcoesDeOrdem();
        MostraEquacao();
    };
    reacoes.AoDuploCliqueCabecalho = [this](int c) { OrdenaColuna(c, 3); };
    // The row is made current before closing, because Mostra reads the chosen position from the
    // current row once the dialog has ended.
    reacoes.AoDuploCliqueLinha = [this](int r) {
        SelecionaLinha(r);
        SelecionaModeloEFecha();
    };
    reacoes.AoClicarCabecalho = [this](int c, bool naFaixa) {
        // The clicked column becomes current so that the sort commands apply to it. The row is
        // kept, but never the header's, since the equation needs a model's row.
        SGMelhoresModelos->MoveCelula(c, std::max(1, SGMelhoresModelos->Row()));
        if (!naFaixa) return;
        const QString h = SGMelhoresModelos->Cells(c, 0);
        if (h == detalhes::Cabecalho(cdRegressores, true))
            AjudaRegressores();
        else if (temMarcadorDeEstatistica(h))
            PerguntaEstatistica();
    };
    grade->DefineReacoes(std::move(reacoes));
    // Gives the text a cell contributes to the clipboard. The opening mark of an exponent is
    // replaced by the readable exponent text, and the closing mark is cut when it ends the cell;
    // cells without marks go unchanged.
    SGMelhoresModelos->OnGetConteudoStrCelulaToCopy() = [this](int c, int r) {
        QString t = SGMelhoresModelos->Cells(c, r);
        const tMarcasDeExpoente marcas;
        if (t.contains(marcas.Abertura)) {
            t.replace(marcas.Abertura, TextoExpoente(), Qt::CaseInsensitive);
            if (t.endsWith(marcas.Fechamento)) t.chop(marcas.Fechamento.size());
        }
        return t;
    };

    // The signal comes when the index really changes, so picking the statistic already in use does
    // not compute the details again.
    connect(ComboModoValoresEstimados, &QComboBox::currentIndexChanged, this, [this] { aoMudarEstatistica(); });
    // Enter in the statistic's open list picks the entry there and nothing else: the list claims the key before the
    // window's Enter (choose the model and close) can take it.
    ComboModoValoresEstimados->view()->installEventFilter(this);
    // One button of the pair is enough: the other changes with it, and connecting both would redo
    // the details twice for each change.
    connect(RBMosrtrarR2Ajustado, &QRadioButton::toggled, this, [this] { aoMudarR2(); });
    // Stores the option and rewrites the equation by force, as the row is still the same and
    // MostraEquacao would otherwise return at once.
    const auto opcao = [this](QAbstractButton* b, const QString& chave) {
        connect(b, &QAbstractButton::toggled, this, [this, chave](bool v) {
            gravaOpcao(chave, v);
            MostraEquacao(true);
        });
    };
    opcao(CBDestacarCoeficientes, QStringLiteral("CBDC"));
    opcao(CBDestacarVariaveis, QStringLiteral("CBDV"));
    // Both buttons of this pair are connected because each has a key of its own, and leOpcoes
    // reads the two together.
    opcao(BRCoeficientesSimbolicos, QStringLiteral("RBCS"));
    opcao(RBCoeficientesNumericos, QStringLiteral("RBCN"));
    for (QObject* o :
         std::initializer_list<QObject*>{LabelCoeficientes, LabelVariaveis, ImageOQueEIsso, LabelModeloAjustado})
        o->installEventFilter(this);
}

void TFMostraMelhoresModelos::criaAcoes() {
    ActionDetalhamento = acao(this, QStringLiteral("Detalhar modelos"), [this] {
        // A blank cell in the first model's row is taken as the sign that the details have not
        // been computed yet. The callback then computes and copies them; when they are there,
        // nothing is computed again.
        if (SGMelhoresModelos->Cells(5, 1).isEmpty() && AtualizaJanelaDeModelos) AtualizaJanelaDeModelos();
        SGMelhoresModelos->setFocus();
    });
    ActSelecionaModelo =
        acao(this, QStringLiteral("Selecionar modelo e gerar laudo"), [this] { SelecionaModeloEFecha(); });
    ActSelecionaModelo->setShortcut(Qt::Key_Return);
    // Cancelling does not store sizes or columns, unlike the commands that alter the property, ask
    // for a new search or select a model.
    ActCancelar = acao(this, QStringLiteral("Cancelar"), [this] { fechaCom(mmCancelar, false); });
    ActPreencheDadosAvaliando = acao(this, QStringLiteral(" Alterar dados do objeto sob avaliação"),
                                     [this] { fechaCom(mmAlterarAvaliando, true); });
    ActNovaPesquisa =
        acao(this, QStringLiteral("Fazer uma nova pesquisa    "), [this] { fechaCom(mmNovaPesquisa, true); });
    ActimprimeMelhoresModelos = acao(this, QStringLiteral("Imprimir melhores modelos "),
                                     [] { relatorio::ImprimeOuExportaItem(relatorio::ItemMelhoresModelos, 0); });
    AcrImprimeModelo = acao(this, QStringLiteral("Imprimir modelo selecionado"),
                            [] { relatorio::ImprimeOuExportaItem(relatorio::ItemModelo, 0); });
    ActCopiar = acao(this, QStringLiteral("Copiar"), [this] {
        // One command serves both the equation and the table, and the keyboard focus decides which
        // is copied.
        if (WPModelo->hasFocus()) {
            WPModelo->copy();
            MostraMensagemPopupEm(WPModelo->mapToGlobal(QPoint(20, 20)), QString(),
                                  QStringLiteral("     Copiado!     \r\n"), 0, 0, 1500);
            return;
        }
        // Set at each copy, so that options left by a copy with titles do not carry over to this
        // one.
        SGMelhoresModelos->OpcoesCopia() = 1;
        SGMelhoresModelos->CopyToClipboard();
        const TGridRect s = SGMelhoresModelos->Selection();
        const QRect r = SGMelhoresModelos->CellRect(s.Left, s.Top);
        MostraMensagemPopupEm(SGMelhoresModelos->viewport()->mapToGlobal(r.topLeft() + QPoint(20, 20)), QString(),
                              QStringLiteral("     Copiado!     \r\n"), 0, 0, 1500);
    });
    ActCopiaTabelaComTitulos = acao(this, QStringLiteral("Copiar com títulos"), [this] {
        SGMelhoresModelos->OpcoesCopia() = uint8_t(SGMelhoresModelos->OpcoesCopia() + 7);
        SGMelhoresModelos->CopyToClipboard();
    });
    ActSelecionatudo = acao(this, QStringLiteral("Selecionar tudo"), [this] {
        if (WPModelo->hasFocus()) {
            WPModelo->selectAll();
            return;
        }
        // Starts at column 1 and row 1, leaving the number column and the headers out of the
        // selection.
        SGMelhoresModelos->SetSelection({1, 1, SGMelhoresModelos->ColCount() - 1, SGMelhoresModelos->RowCount() - 1});
    });
    ActEliminaModelo =
        acao(this, QStringLiteral("Retirar modelo(s) selecionado(s)   "), [this] { RetiraModelosSelecionados(); });
    ActExcluiInvalidas =
        acao(this, QStringLiteral("Excluir todos os modelos inválidos"), [this] { ExcluiInvalidos(); });
    ActRenumerar = acao(this, QStringLiteral("Renumerar melhores modelos"), [this] { Renumera(); });
    ActInverteOrdemModelos = acao(this, QStringLiteral("Ordenar tabela de melhores modelos   "),
                                  [this] { OrdenaColuna(SGMelhoresModelos->Col(), 3); });
    ActOrdenaCrescente = acao(this, QStringLiteral("Ordenar do menor valor para o maior"),
                              [this] { OrdenaColuna(SGMelhoresModelos->Col(), 1); });
    AcrOrdenaDecrescente = acao(this, QStringLiteral("Ordenar do maior valor para o menor"),
                                [this] { OrdenaColuna(SGMelhoresModelos->Col(), 2); });
    ActCancelar->setShortcut(Qt::Key_Escape);
    SBSelecionar->setText(ActSelecionaModelo->text());
    SBCancelar->setText(ActCancelar->text());
    // The buttons trigger the actions instead of calling the methods, so that click, key and menu
    // share one path and a disabled action has no effect from the button either.
    connect(SBSelecionar, &QPushButton::clicked, ActSelecionaModelo, &QAction::trigger);
    connect(SBCancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);
    // The table's and the editor's pop-up menus.
    for (QAction* a : {ActOrdenaCrescente, AcrOrdenaDecrescente, ActEliminaModelo, ActExcluiInvalidas, ActSelecionatudo,
                       ActCopiar, ActCopiaTabelaComTitulos, ActimprimeMelhoresModelos})
        SGMelhoresModelos->addAction(a);
    for (QAction* a : {ActSelecionatudo, ActCopiar, AcrImprimeModelo}) WPModelo->addAction(a);
}

// Reads the stored options into the controls; without an ini file the defaults given here apply.
void TFMostraMelhoresModelos::leOpcoes() {
    TCustomIniFile* ini = IniPrincipal;
    const auto le = [ini](const QString& s, const QString& k, bool padrao) {
        return ini ? ini->ReadBool(s, k, padrao) : padrao;
    };
    const auto leInteiro = [ini](const QString& s, const QString& k, int padrao) {
        return ini ? ini->ReadInteger(s, k, padrao) : padrao;
    };
    // The signals are held until the end of the method. Otherwise setting each control would write
    // the option back and try to redo the details or the equation in the middle of the reading.
    const QSignalBlocker b1(RBMosrtrarR2Ajustado), b2(RBMostrarR2), b3(CBDestacarCoeficientes), b4(CBDestacarVariaveis),
        b5(RBCoeficientesNumericos), b6(BRCoeficientesSimbolicos);
    const bool ajustado = le(kSecao, QStringLiteral("MMQR2"), true);
    RBMosrtrarR2Ajustado->setChecked(ajustado);
    RBMostrarR2->setChecked(!ajustado);
    CBDestacarCoeficientes->setChecked(le(kLayOut, QStringLiteral("CBDC"), true));
    CBDestacarVariaveis->setChecked(le(kLayOut, QStringLiteral("CBDV"), true));
    const bool simbolicos = le(kLayOut, QStringLiteral("RBCS"), false);
    const bool numericos = le(kLayOut, QStringLiteral("RBCN"), true);
    // Exactly one of the two ends up checked, whatever was stored. With both keys true, symbolic
    // gives true && !true = false and numeric gives true; with both false, numeric is chosen too.
    BRCoeficientesSimbolicos->setChecked(simbolicos && !numericos);
    RBCoeficientesNumericos->setChecked(numericos || !simbolicos);
    const int cor = leInteiro(kLayOut, QStringLiteral("GrFD"), 8421504);
    // The stored number has red in the low byte, then green, then blue. The default 8421504 is
    // 0x808080, so each part is 128, a medium grey.
    gradeDe(SGMelhoresModelos)->DefineCorDaTabela(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
    PainelInferior->setMinimumHeight(110);
    // The height waits in a property of the panel because the splitter has no final size yet;
    // showEvent applies it. The value never goes below 110, the panel's own minimum.
    PainelInferior->setProperty("alturaGuardada", std::max(110, leInteiro(kLayOut, QStringLiteral("MM_I"), 140)));
    setMinimumWidth(710);
    // The stored width is raised to the minimum of 710 if it is smaller, while the height is taken
    // as stored.
    resize(std::max(710, leInteiro(kLayOut, QStringLiteral("MM_W"), 900)),
           leInteiro(kLayOut, QStringLiteral("MM_H"), 600));
}

void TFMostraMelhoresModelos::gravaOpcao(const QString& chave, bool valor) {
    // Without an ini file the choice lasts as long as the window does.
    if (IniPrincipal) IniPrincipal->WriteBool(kLayOut, chave, valor);
}

bool TFMostraMelhoresModelos::eventFilter(QObject* o, QEvent* e) {
    // Before firing a shortcut, Qt asks the focused widget whether it wants the key. Accepting
    // here delivers Enter to the list as an ordinary key, so the window's Return shortcut does not
    // select the model and close.
    if (e->type() == QEvent::ShortcutOverride && o == ComboModoValoresEstimados->view()) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) e->accept();
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        // The words beside the check boxes are separate labels, kept apart so that one can have a
        // colour of its own. This makes a click on them act like a click on the box.
        if (o == LabelCoeficientes) CBDestacarCoeficientes->toggle();
        if (o == LabelVariaveis) CBDestacarVariaveis->toggle();
        if (o == ImageOQueEIsso || o == LabelModeloAjustado) PerguntaEstatistica();
    }
    // The event still goes on to its widget; the filter adds reactions and takes nothing away.
    return QDialog::eventFilter(o, e);
}

// ---- state

QPixmap TFMostraMelhoresModelos::ImagemOQueEIsso() const { return ImageOQueEIsso->pixmap(); }

int TFMostraMelhoresModelos::ModoDosValoresEstimados() const {
    const int i = ComboModoValoresEstimados->currentIndex();
    // An index of -1, when nothing is chosen in the list, also means the median.
    return i == 1 || i == 2 ? i : 0;
}

void TFMostraMelhoresModelos::VoltaAosValoresDaMediana() {
    // With the signal held, the return to the median neither computes the details again nor tells
    // the report items; a caller that needs either has to do it.
    const QSignalBlocker quieto(ComboModoValoresEstimados);
    ComboModoValoresEstimados->setCurrentIndex(0);
}

bool TFMostraMelhoresModelos::MostraR2Ajustado() const { return RBMosrtrarR2Ajustado->isChecked(); }

tOpcoesDeDetalhe TFMostraMelhoresModelos::OpcoesDeDetalhe() const {
    tOpcoesDeDetalhe o;
    o.Estatistica = ModoDosValoresEstimados();
    o.R2Ajustado = MostraR2Ajustado();
    return o;
}

TGradeDeDetalhesDaPesquisa* TFMostraMelhoresModelos::detalhes() const {
    // The result is null while the window has no search, so callers test it. Inside this class
    // detalhes::Cabecalho still means the namespace, because the name before :: is looked up
    // without regard to functions.
    return Pesquisa ? GradeDeDetalhesDe(*Pesquisa) : nullptr;
}

int TFMostraMelhoresModelos::colunaDoCabecalho(const QString& cabecalho) const {
    // Columns are found by header because they can be moved, so a fixed number would point to the
    // wrong one. Column 0 is left out, since its header is blank. The answer is -1 when the header
    // is absent.
    for (int c = 1; c < SGMelhoresModelos->ColCount(); ++c)
        if (SGMelhoresModelos->Cells(c, 0) == cabecalho) return c;
    return -1;
}

int TFMostraMelhoresModelos::colunaDeDetalhe(int colunaDaTabela) const {
    // Turns a visible column into its column in the details by matching headers. Column 0 never
    // moves and needs no search; -1 means that there are no details or that the header is not
    // among them.
    if (colunaDaTabela == 0) return 0;
    const TGradeDeDetalhesDaPesquisa* g = detalhes();
    if (!g) return -1;
    const QString h = SGMelhoresModelos->Cells(colunaDaTabela, 0);
    for (int c = 1; c < ColunasDeDetalhe; ++c)
        if (g->Cabecalhos[size_t(c)] == h) return c;
    return -1;
}

int TFMostraMelhoresModelos::PosicaoDaLinha(int linha) const {
    const TGradeDeDetalhesDaPesquisa* g = detalhes();
    // A position is the model's place in the search's list, counted from 1. It differs from the
    // row once the table has been sorted or has lost rows, so whatever refers to a model must go
    // through here. Zero means no model.
    return g ? g->PosicaoDaLinha(linha) : 0;
}

int TFMostraMelhoresModelos::PosicaoEscolhida() const { return PosicaoDaLinha(SGMelhoresModelos->Row()); }

int TFMostraMelhoresModelos::MarcaDaColuna(int coluna) const {
    // The mark is tied to the header's text and not to a column number, so it stays with its
    // column when the columns are moved.
    return marca_ != 0 && coluna >= 1 && SGMelhoresModelos->Cells(coluna, 0) == cabecalhoMarcado_ ? marca_ : 0;
}

void TFMostraMelhoresModelos::SelecionaLinha(int linha) {
    // The header and rows past the end are refused, and the current row stays as it was.
    if (linha < 1 || linha >= SGMelhoresModelos->RowCount()) return;
    SGMelhoresModelos->MoveCelula(std::max(1, SGMelhoresModelos->Col()), linha);
    MostraEquacao();
}

// ---- the rows

void TFMostraMelhoresModelos::CopiaDetalhesParaJanela() {
    const TGradeDeDetalhesDaPesquisa* g = detalhes();
    if (!g) return;
    // The details are copied with their headers, in their own order of columns. Whatever order the
    // user had is lost here, so callers that keep the table on screen save the layout before and
    // restore it after.
    SGMelhoresModelos->SetColCount(ColunasDeDetalhe);
    SGMelhoresModelos->SetRowCount(std::max(2, g->RowCount()));
    for (int r = 0; r < std::max(2, g->RowCount()); ++r)
        for (int c = 0; c < ColunasDeDetalhe; ++c) SGMelhoresModelos->SetCells(c, r, g->Celula(c, r));
    SGMelhoresModelos->SetCells(0, 0, QString());
    // An estimate that could not be computed is spelled out: its column is widened to show the words.
    for (int c = cdValorAvaliado; c <= cdPrecisao; ++c)
        for (int r = 1; r < g->RowCount(); ++r)
            if (g->Celula(c, r) == detalhes::ImpossivelCalcular) {
                // The detail column number can be used directly because the headers have just been
                // written in that order. The width only grows, and one failed cell is enough to
                // settle the column, hence the break.
                SGMelhoresModelos->Dados().SetColWidths(
                    c, std::max(LarguraDeImpossivelCalcular, SGMelhoresModelos->Dados().ColWidths(c)));
                break;
            }
    // The mark is cleared because the new rows may be in another order; OrdenaColuna sets it again
    // after the copy, and ativa gives the search's own mark when there is none. Forgetting the row
    // shown makes the next equation be written again.
    cabecalhoMarcado_.clear();
    marca_ = 0;
    linhaMostrada_ = -1;
}

void TFMostraMelhoresModelos::EsqueceAPesquisa() {
    // The window points to objects that belong to its caller. Clearing the pointers makes
    // DetalhaDeNovo and MostraEquacao return at once instead of reaching a search that may be
    // gone.
    Pesquisa = nullptr;
    Sistema = nullptr;
    // The function refers to the same search and system, so it has to go together with them.
    AtualizaJanelaDeModelos = {};
    SGMelhoresModelos->SetRowCount(2);
    for (int c = 0; c < SGMelhoresModelos->ColCount(); ++c) SGMelhoresModelos->SetCells(c, 1, QString());
    WPModelo->document()->clear();
    PanelTituloModelo->clear();
    cabecalhoMarcado_.clear();
    marca_ = 0;
    linhaMostrada_ = -1;
    validos_ = invalidos_ = 0;
}

void TFMostraMelhoresModelos::DetalhaDeNovo() {
    // Does nothing until a search is loaded, so the options can be changed before that and take
    // effect at the first computation.
    if (!Pesquisa || !Sistema) return;
    const int linha = SGMelhoresModelos->Row();
    SGMelhoresModelos->SuspendePintura(true);
    DetalhaModelos(*Pesquisa, *Sistema, OpcoesDeDetalhe(), true, true);
    // The layout is read from the table while it still has the user's order of columns. After the
    // copy that order is gone, and saving then would store the order of the details.
    GuardaLayout();
    CopiaDetalhesParaJanela();
    RestauraLayout();
    SGMelhoresModelos->SuspendePintura(false);
    // The same row number is kept, limited to the rows that exist now: row 8 of a table that now
    // ends at row 5 becomes row 5.
    SelecionaLinha(std::clamp(linha, 1, std::max(1, SGMelhoresModelos->RowCount() - 1)));
    ContaModelos();
    // Forced because the row number may be the same while the statistic or the coefficient behind
    // it has changed.
    MostraEquacao(true);
    SGMelhoresModelos->viewport()->update();
}

void TFMostraMelhoresModelos::Prepara(int linha) {
    // The columns are put in the user's order before a row is selected, so that the current cell
    // is not carried along by the moves. ativa comes last and sets the sort mark that the copy has
    // cleared.
    CopiaDetalhesParaJanela();
    RestauraLayout();
    SelecionaLinha(linha);
    ContaModelos();
    ativa();
}

int TFMostraMelhoresModelos::Mostra(int linha, int& posicao) {
    Prepara(linha);
    // Blocks until fechaCom or another way of closing ends the dialog. The position is read
    // afterwards from the row then current, so the table must keep its rows until this method
    // returns.
    const int r = exec();
    posicao = PosicaoEscolhida();
    return r;
}

bool TFMostraMelhoresModelos::linhaInvalida(int linha) const {
    // One cell that could not be computed makes the whole model invalid. An infinite value is
    // painted in red as well but does not count here.
    for (int c = 1; c < SGMelhoresModelos->ColCount(); ++c)
        if (SGMelhoresModelos->Cells(c, linha) == detalhes::ImpossivelCalcular) return true;
    return false;
}

void TFMostraMelhoresModelos::ContaModelos() {
    const int linhas = std::max(0, SGMelhoresModelos->RowCount() - 1);
    invalidos_ = 0;
    for (int r = 1; r <= linhas; ++r)
        if (linhaInvalida(r)) ++invalidos_;
    // Worked out by difference, so the two counts always add up to the rows under the header.
    validos_ = linhas - invalidos_;
    LblNumMod->setText(QStringLiteral("Há ") + QString::number(linhas) +
                       QStringLiteral(" modelos selecionados nesta tabela"));
    if (invalidos_ == 0)
        LblModInvalidos->setText(QStringLiteral("Todos os modelos nesta lista são válidos (podem ser usados com os "
                                                "dados do imóvel avaliando)"));
    else if (invalidos_ == 1)
        LblModInvalidos->setText(QStringLiteral("um dos modelos selecionados é inválido (não pode ser usado com os "
                                                "dados do imóvel avaliando)"));
    else
        LblModInvalidos->setText(QString::number(invalidos_) +
                                 QStringLiteral(" dos modelos selecionados são inválidos (não podem ser usados com "
                                                "os dados do imóvel avaliando)"));
    // With no invalid model the command would have nothing to remove.
    ActExcluiInvalidas->setEnabled(invalidos_ > 0);
}

// ---- showing

void TFMostraMelhoresModelos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (auto* divisor = qobject_cast<QSplitter*>(PainelInferior->parentWidget())) {
        const int inferior = PainelInferior->property("alturaGuardada").toInt();
        const int total = divisor->height() - divisor->handleWidth();
        // The table gets what is left: with 500 pixels to share and 140 stored, the sizes are 360
        // and 140. If the stored height does not fit, the splitter keeps its own division.
        if (inferior > 0 && total > inferior) divisor->setSizes({total - inferior, inferior});
    }
    RestauraLayout();
    LValAntesSanear->setVisible(modalidade_ && modalidade_->SaneamentoAutomaticoI != 0);
    const bool saneamento = modalidade_ && modalidade_->SaneamentoAutomaticoAtivo() != 0;
    // The taller panel gives the warning its two lines; without the warning the height of the
    // buttons is enough.
    PainelBotoes->setFixedHeight(saneamento ? 64 : 35);
    LabelAlertaCoeficientes->setVisible(saneamento);
    // Before the window is visible MostraEquacao returns without writing, so the calls made by
    // Prepara leave no equation. This is where the first one appears.
    MostraEquacao(true);
    ContaModelos();
    // A print command whose report item is not built has nothing to print.
    ActimprimeMelhoresModelos->setEnabled(relatorio::ExisteItem(relatorio::ItemMelhoresModelos));
    AcrImprimeModelo->setEnabled(relatorio::ExisteItem(relatorio::ItemModelo));
}

void TFMostraMelhoresModelos::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The event also comes when the window loses activation, and that case is left out. On a
    // return from another window the texts are renewed and a blinking cell is steadied.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) ativa();
}

void TFMostraMelhoresModelos::ativa() {
    TimerBlink->stop();
    acesa_ = true;
    // The details may still be missing at this point. Computing them refills the table in detail
    // order, so the user's layout has to be restored right after.
    if (SGMelhoresModelos->Cells(5, 1).isEmpty() && AtualizaJanelaDeModelos) {
        AtualizaJanelaDeModelos();
        RestauraLayout();
    }
    if (SGMelhoresModelos->ColCount() < ColunasDeDetalhe) SGMelhoresModelos->SetColCount(ColunasDeDetalhe);
    MostraEquacao();
    // The criterion chooses both the phrase and the column to be marked: 0 correlation, 1 model
    // significance, 2 regressors passed, 3 coefficient of determination, and above that precision.
    const int criterio = Pesquisa ? Pesquisa->Criterio : 0;
    static const char* const textos[] = {"maior coeficiente de correlação ", "maior significância do modelo ",
                                         "maior número de regressores que passam no teste bicaudal "};
    QString t;
    if (criterio <= 2)
        t = QString::fromUtf8(textos[criterio]);
    else if (criterio == 3)
        t = MostraR2Ajustado() ? QStringLiteral("maior coeficiente de determinação (R²) ajustado ")
                               : QStringLiteral("maior coeficiente de determinação (R²) ");
    else
        t = QStringLiteral("precisão mais baixa ");
    LblCriterio->setText(QStringLiteral("(Modelos com ") + t + QStringLiteral("foram considerados melhores)"));
    static const int colunas[] = {cdCorrelacao, cdFCalculado, cdRegressores, cdR2, cdPrecisao};
    // Done only when the table has no mark, so coming back to the window does not replace the mark
    // of an order chosen by the user.
    if (criterio <= 4 && marca_ == 0) {
        cabecalhoMarcado_ = detalhes::Cabecalho(colunas[criterio], MostraR2Ajustado());
        // For precision the lowest value is the best, so that column is marked as ascending; the
        // other criteria prefer high values and are marked as descending.
        marca_ = criterio == 4 ? 1 : -1;
    }
}

void TFMostraMelhoresModelos::MostraEquacao(bool forcar) {
    const int linha = SGMelhoresModelos->Row();
    // Forgetting the row shown makes the test below let the same row through.
    if (forcar) linhaMostrada_ = -1;
    // Leaves when there is nothing to do: the window is hidden, the row is already shown, or there
    // is no search. ocupado_ stops a second call that arrives while the equation is still being
    // written.
    if (!isVisible() || ocupado_ || linha == linhaMostrada_ || !Pesquisa) return;
    ocupado_ = true;
    linhaMostrada_ = linha;
    const int estatistica = ModoDosValoresEstimados();
    // For the median the title ends in a colon. For the mean and the mode the colon comes after
    // the words of LabelModeloAjustado, which follow the title.
    PanelTituloModelo->setText(QStringLiteral("  ") + QString::number(linha) + QStringLiteral("° modelo") +
                               (estatistica == 0 ? QStringLiteral(":") : QString()));
    tOpcoesDaFormula o;
    o.Estatistica = estatistica;
    o.CoeficientesNumericos = RBCoeficientesNumericos->isChecked();
    o.DestacarVariaveis = CBDestacarVariaveis->isChecked();
    o.DestacarCoeficientes = CBDestacarCoeficientes->isChecked();
    const tOpcoesRelatorio padrao;
    // The defaults live in a local of this method, so the reference stays valid up to the end of
    // it, whichever of the two it names.
    const tOpcoesRelatorio& cfg = opcoes_ ? *opcoes_ : padrao;
    o.Formato.Digitos = cfg.NumDigitos;
    o.Formato.Decimais = cfg.NumDecimais;
    o.Formato.CompletarDecimais = cfg.CompletarDecimais;
    o.Formato.NaoLimitarDecimais = cfg.NaoLimitarDecimais;
    o.Formato.NaoLimitarMantissa = cfg.NaoLimitarMantissa;
    o.FonteSymbolDisponivel = fonteSymbol_;
    o.Largura = WPModelo->viewport()->width();
    const QFont fonte = WPModelo->document()->defaultFont();
    // Texts are measured in the document's own default font, to agree with the width of the editor
    // given above. The font is copied into the function.
    o.LarguraDoTexto = [fonte](const QString& t) { return QFontMetricsF(fonte).horizontalAdvance(t); };
    // The row is converted to the model's position, since after a sort row 1 may hold any model of
    // the search.
    EscreveFormulaNoTexto(*Pesquisa, PosicaoDaLinha(linha), *WPModelo->document(), o);
    QPalette p = LabelModeloAjustado->palette();
    if (estatistica == 1) {
        LabelModeloAjustado->setText(QStringLiteral("(ajustado pela média): "));
        p.setColor(QPalette::WindowText, QColor(128, 0, 128));
    } else if (estatistica == 2) {
        LabelModeloAjustado->setText(QStringLiteral("(ajustado pela moda): "));
        p.setColor(QPalette::WindowText, QColor(0, 128, 128));
    }
    LabelModeloAjustado->setPalette(p);
    // With the median the label keeps its earlier words and colour but is hidden.
    LabelModeloAjustado->setVisible(estatistica != 0);
    ocupado_ = false;
}

// ---- statistic and coefficient

void TFMostraMelhoresModelos::aoMudarEstatistica() {
    // The report items are told first, so that they follow the same statistic as the table about
    // to be computed.
    relatorio::DefineEstimativaNosItens(uint8_t(ModoDosValoresEstimados()));
    DetalhaDeNovo();
}

void TFMostraMelhoresModelos::aoMudarR2() {
    const bool ajustado = MostraR2Ajustado();
    QPalette pa = RBMosrtrarR2Ajustado->palette(), pb = RBMostrarR2->palette();
    // The chosen button is written in dark blue and the other in black.
    pa.setColor(QPalette::WindowText, ajustado ? QColor(0, 0, 128) : QColor(Qt::black));
    pb.setColor(QPalette::WindowText, ajustado ? QColor(Qt::black) : QColor(0, 0, 128));
    RBMosrtrarR2Ajustado->setPalette(pa);
    RBMostrarR2->setPalette(pb);
    if (IniPrincipal) IniPrincipal->WriteBool(kSecao, QStringLiteral("MMQR2"), ajustado);
    // The r² column changes both its values and its header, so the details are computed again, not
    // just repainted.
    DetalhaDeNovo();
}

void TFMostraMelhoresModelos::PerguntaEstatistica() {
    const QString texto =
        QStringLiteral("{\\rtf1\\ansi ") +
        rtf(QStringLiteral("Quando a variável dependente é transformada, o modelo estima a mediana dos valores; a "
                           "média e a moda são obtidas a partir dela:")) +
        QStringLiteral("\\par\\par {\\b ") + rtf(QStringLiteral("Média:")) + QStringLiteral("} ") +
        rtf(QStringLiteral("Y = exp(µ + S²/2)")) + QStringLiteral("\\par {\\b ") + rtf(QStringLiteral("Moda:")) +
        QStringLiteral("} ") + rtf(QStringLiteral("Y = exp(µ - S²)")) + QStringLiteral("\\par {\\b ") +
        rtf(QStringLiteral("Mediana:")) + QStringLiteral("} ") + rtf(QStringLiteral("o próprio modelo.")) +
        QStringLiteral("}");
    const QPoint p = ComboModoValoresEstimados->mapToGlobal(QPoint(0, ComboModoValoresEstimados->height()));
    // The answers are listed in the order of the buttons, median, mode, mean, which is not the
    // order of the combo; a change in one list has to be made in the other. The message is placed
    // to the left of the combo: with the combo at x = 1200 it starts at 1200 - 900 = 300, and
    // never before 0.
    const int r = MensagemFormatadaPosicionada(
        QStringLiteral(" Avaliação pela média, moda ou mediana? "), texto, 900, tiPergunta,
        {QStringLiteral(" Calcular pela Mediana "), QStringLiteral(" Calcular pela Moda "),
         QStringLiteral(" Calcular pela Média "), QStringLiteral(" Deixar como está ")},
        3, {peMediana, peModa, peMedia, mrCancel}, nullptr, {}, false, std::max(0, p.x() - 900), p.y());
    // The mode answers 12, and 12 - 10 = 2 is its index in the combo. Changing the index is
    // enough, as the combo's signal does the rest; an answer outside the range leaves the
    // statistic as it is.
    if (r >= peMediana && r <= peModa) ComboModoValoresEstimados->setCurrentIndex(r - peMediana);
}

// ---- sorting

void TFMostraMelhoresModelos::atualizaAcoesDeOrdem() {
    const QString h = SGMelhoresModelos->Cells(SGMelhoresModelos->Col(), 0);
    // These headers are feminine nouns in Portuguese, so the command must read "pela" and not
    // "pelo".
    const bool feminino = h == detalhes::Cabecalho(cdPrecisao, true) ||
                          h == detalhes::Cabecalho(cdAutocorrelacao, true) ||
                          h == detalhes::Cabecalho(cdNormalidade, true) || h == detalhes::Cabecalho(cdCorrelacao, true);
    const QString entre = QStringLiteral(" [") + h + QStringLiteral("]");
    ActInverteOrdemModelos->setText(QStringLiteral("Ordena pel") +
                                    (feminino ? QStringLiteral("a") : QStringLiteral("o")) + entre);
    ActOrdenaCrescente->setText(QStringLiteral("Ordena do menor para o maior ") + entre);
    AcrOrdenaDecrescente->setText(QStringLiteral("Ordena do maior para o menor ") + entre);
    ActInverteOrdemModelos->setToolTip(QStringLiteral("Ordena a lista de melhores modelos usando ") + entre);
    ActOrdenaCrescente->setToolTip(QStringLiteral("Ordena a lista de melhores do menor para o maior ") + entre);
    AcrOrdenaDecrescente->setToolTip(QStringLiteral("Ordena a lista de melhores do maior para o menor ") + entre);
}

void TFMostraMelhoresModelos::OrdenaColuna(int coluna, int modo) {
    TGradeDeDetalhesDaPesquisa* g = detalhes();
    // The visible column is converted first, as the sort works on the details and not on the grid.
    // modo is 1 for ascending, 2 for descending and 3 for turning the order over.
    const int cd = colunaDeDetalhe(coluna);
    if (!g || cd < 0 || modo < 1 || modo > 3) return;
    const int atual = MarcaDaColuna(coluna);
    // The table is already in the order asked for.
    if ((modo == 1 && atual == 1) || (modo == 2 && atual == -1)) return;
    const QString cabecalho = SGMelhoresModelos->Cells(coluna, 0);
    // With modo 3 an unmarked column is sorted descending first (mark -1); asked again, the -1
    // gives ascending and the mark becomes 1, and so on by turns.
    const bool crescente = modo == 1 || (modo == 3 && atual == -1);
    // The current row follows its model through the sort.
    const int posicao = PosicaoEscolhida();
    // The layout has to be saved before the copy below, which puts the columns back in the order
    // of the details.
    GuardaLayout();
    SGMelhoresModelos->setUpdatesEnabled(false);
    g->Ordena(cd, crescente);
    CopiaDetalhesParaJanela();
    RestauraLayout();
    // The model that was current is looked up in its new row; if it is not found, the first row is
    // taken.
    const int linha = std::max(1, g->LinhaDaPosicao(posicao));
    const int novaColuna = colunaDoCabecalho(cabecalho);
    SGMelhoresModelos->MoveCelula(novaColuna >= 0 ? novaColuna : coluna, linha);
    SGMelhoresModelos->setUpdatesEnabled(true);
    // Set after the copy, which clears the mark. The header's text was kept from the start,
    // because the column may have had another header in between.
    cabecalhoMarcado_ = cabecalho;
    marca_ = crescente ? 1 : -1;
    MostraEquacao(true);
    SGMelhoresModelos->viewport()->update();
}

// ---- removing and renumbering

void TFMostraMelhoresModelos::RetiraModelosSelecionados() {
    TGradeDeDetalhesDaPesquisa* g = detalhes();
    if (!g) return;
    const TGridRect antes = SGMelhoresModelos->Selection();
    // A selection made upwards has its top below its bottom, so both ends are put in order and
    // kept between the first model and the last row.
    const int topo = std::max(1, std::min(antes.Top, antes.Bottom));
    const int base = std::min(SGMelhoresModelos->RowCount() - 1, std::max(antes.Top, antes.Bottom));
    if (base < topo) return;
    // The selection is widened to whole rows before asking, to show what would be removed. A
    // refusal restores the user's own selection.
    SGMelhoresModelos->SetSelection({1, topo, SGMelhoresModelos->ColCount() - 1, base});
    const int n = base - topo + 1;
    const QString s = n > 1 ? QStringLiteral("s") : QString();
    const int r = MensagemDlg(QStringLiteral("Deseja eliminar este") + s + QStringLiteral(" ") + QString::number(n) +
                                  QStringLiteral(" modelo") + s + QStringLiteral(" da lista de melhores modelos?\r\n"),
                              mtConfirmation, mbYes | mbNo | mbCancel, 0);
    if (r != mrYes) {
        SGMelhoresModelos->SetSelection(antes);
        return;
    }
    // The table must keep a model: with 5 models RowCount is 6, and a selection of 5 rows is
    // refused because 5 >= 6 - 1.
    if (n >= SGMelhoresModelos->RowCount() - 1) {
        MensagemDlg(QStringLiteral("Todos os modelos estão selecionados para serem eliminados.\r\nNão é possível "
                                   "apagar todos os modelos. No mínimo, um modelo deve ser deixado na tabela."),
                    mtInformation, mbOK, 0);
        return;
    }
    std::vector<int> linhas;
    for (int l = topo; l <= base; ++l) linhas.push_back(l);
    // The rows leave the details and the grid together. PosicaoDaLinha reads the grid's row number
    // in the details, so a removal from one alone would tie rows to the wrong models.
    g->RetiraLinhas(linhas);
    // From the last row up, as deleting a row renumbers the ones below it and not those still to
    // be deleted.
    for (int l = base; l >= topo; --l) SGMelhoresModelos->Dados().DeleteRow(l);
    // The row just above the removed ones becomes current, or row 1 when the removal began at the
    // top.
    SGMelhoresModelos->SetSelection({1, std::max(1, topo - 1), 1, std::max(1, topo - 1)});
    SGMelhoresModelos->MoveCelula(1, std::max(1, topo - 1));
    ContaModelos();
    MostraEquacao(true);
}

void TFMostraMelhoresModelos::ExcluiInvalidos() {
    TGradeDeDetalhesDaPesquisa* g = detalhes();
    if (!g) return;
    const int col = SGMelhoresModelos->Col(), linha = SGMelhoresModelos->Row();
    SGMelhoresModelos->setUpdatesEnabled(false);
    std::vector<int> invalidas;
    // Gathered from the bottom up, which lets the grid delete them in this same order. If the 3
    // models of a table are invalid the list is 3, 2, 1, and dropping its last entry keeps row 1.
    for (int r = SGMelhoresModelos->RowCount() - 1; r >= 1; --r)
        if (linhaInvalida(r)) invalidas.push_back(r);
    // At least one row stays in the table.
    if (int(invalidas.size()) >= SGMelhoresModelos->RowCount() - 1) invalidas.pop_back();
    // The rows are given here in descending order, while RetiraModelosSelecionados gives them
    // ascending; RetiraLinhas has to accept both.
    g->RetiraLinhas(invalidas);
    for (int r : invalidas) SGMelhoresModelos->Dados().DeleteRow(r);
    // The current row keeps its number, limited to the shorter table, so it may now show another
    // model.
    SGMelhoresModelos->MoveCelula(std::max(1, col), std::clamp(linha, 1, SGMelhoresModelos->RowCount() - 1));
    SGMelhoresModelos->setUpdatesEnabled(true);
    ContaModelos();
    MostraEquacao(true);
}

void TFMostraMelhoresModelos::Renumera() {
    TGradeDeDetalhesDaPesquisa* g = detalhes();
    for (int r = 1; r < SGMelhoresModelos->RowCount(); ++r) {
        SGMelhoresModelos->SetCells(0, r, QString::number(r));
        // The new numbers are also written to the details, as text and as value; otherwise the
        // next sort, which copies the details back, would bring the old numbers with it. Row 1 of
        // the table is entry 0 of Linhas.
        if (g && r <= int(g->Linhas.size())) {
            g->Linhas[size_t(r - 1)].Celulas[cdNumero] = QString::number(r);
            g->Linhas[size_t(r - 1)].Valores[cdNumero] = r;
        }
    }
}

// ---- the "Regressores" help

void TFMostraMelhoresModelos::AjudaRegressores() {
    const int coluna = colunaDoCabecalho(detalhes::Cabecalho(cdRegressores, true));
    if (coluna < 0 || !Pesquisa) return;
    // The explanation uses the first model visible in the table as its example, so that the
    // blinking cell is within view.
    const int linha = std::max(1, SGMelhoresModelos->TopRow());
    SGMelhoresModelos->MoveCelula(coluna, linha);
    const int posicao = PosicaoDaLinha(linha);
    if (posicao < 1) return;
    // Positions count from 1 and the list from 0; position 0, no model, has been turned away
    // above.
    const RegistroDeModelo& m = Pesquisa->Modelos[size_t(posicao - 1)];
    acesa_ = true;
    // The cell blinks while the message is open, since the timer keeps running in the message's
    // event loop.
    TimerBlink->start();
    const QRect r = SGMelhoresModelos->CellRect(coluna, 0);
    const QPoint p = SGMelhoresModelos->viewport()->mapToGlobal(r.bottomLeft());
    const QString texto =
        QStringLiteral("{\\rtf1\\ansi ") +
        rtf(QStringLiteral("Neste modelo, [xx_CAMPO_xx] [xx_CAMPO_xx] no teste "
                           "bicaudal, de um total de [xx_CAMPO_xx] [xx_CAMPO_xx] em uso.")) +
        QStringLiteral("\\par\\par ") +
        rtf(QStringLiteral("Regressores são as variáveis independentes do modelo; cada um passa no teste quando a sua "
                           "significância não excede a da tabela de critérios.")) +
        QStringLiteral("}");
    // The four texts fill the marked fields in order. With 3 regressors approved out of 4 the
    // message reads "Neste modelo, 3 regressores passaram no teste bicaudal, de um total de 4
    // regressores em uso"; the words are chosen separately for singular and plural.
    const int resposta = MensagemFormatadaComCamposPosicionada(
        QStringLiteral(" O que são os \"regressores \""), texto, 700, tiInfo,
        {QStringLiteral(" Ok. Compreendido "), QStringLiteral(" Quero alterar as configurações de pesquisa ")}, 0,
        {mrOk, arAlterarConfiguracao}, nullptr, {}, false,
        {QString::number(m.RegressoresAprovados),
         m.RegressoresAprovados == 1 ? QStringLiteral("regressor passou") : QStringLiteral("regressores passaram"),
         QString::number(m.Regressores),
         m.Regressores == 1 ? QStringLiteral("regressor") : QStringLiteral("regressores")},
        p.x(), p.y());
    TimerBlink->stop();
    // The timer may have stopped in the unlit half, so the cell is lit again before the repaint.
    acesa_ = true;
    SGMelhoresModelos->viewport()->update();
    if (resposta == arAlterarConfiguracao) fechaCom(mmNovaPesquisa, true);
}

// ---- layout and closing

void TFMostraMelhoresModelos::GuardaLayout() {
    TCustomIniFile* ini = IniPrincipal;
    if (!ini) return;
    // Saves the visible place and the width of each column under the key of its header, the width
    // with a "W" before the key. A header that is not in the table is passed over and keeps what
    // was stored for it.
    for (const auto& [cabecalho, chave] : kChavesDasColunas) {
        const int c = colunaDoCabecalho(QString::fromUtf8(cabecalho));
        if (c < 0) continue;
        ini->WriteInteger(kSecao, QString::fromUtf8(chave), c);
        ini->WriteInteger(kSecao, QStringLiteral("W") + QString::fromUtf8(chave),
                          SGMelhoresModelos->Dados().ColWidths(c));
    }
}

void TFMostraMelhoresModelos::RestauraLayout() {
    TCustomIniFile* ini = IniPrincipal;
    if (!ini) return;
    const int n = SGMelhoresModelos->ColCount();
    // The final order is worked out first and then built from the left, so that a move never shifts a column
    // already in its place; columns without a saved place keep their order in the free places.
    std::vector<QString> ordem(size_t(std::max(n, 1)));
    std::vector<std::pair<QString, int>> larguras;
    for (const auto& [cabecalho, chave] : kChavesDasColunas) {
        const QString h = QString::fromUtf8(cabecalho);
        const int c = colunaDoCabecalho(h);
        if (c < 0) continue;
        // A column without a saved place keeps its order among the free places.
        const int destino = ini->ReadInteger(kSecao, QString::fromUtf8(chave), -1);
        // If two columns were stored for the same place, the first keeps it and the second goes to
        // a free place like one without a stored position. Places outside the table are treated
        // the same way, and place 0 belongs to the fixed number column.
        if (destino >= 1 && destino < n && ordem[size_t(destino)].isEmpty()) ordem[size_t(destino)] = h;
        larguras.emplace_back(h, ini->ReadInteger(kSecao, QStringLiteral("W") + QString::fromUtf8(chave),
                                                  SGMelhoresModelos->Dados().ColWidths(c)));
    }
    size_t livre = 1;
    for (int c = 1; c < n; ++c) {
        const QString h = SGMelhoresModelos->Cells(c, 0);
        // Fills the gaps: with columns A, B, C, D, where A is stored at 3 and D at 1, B takes
        // place 2 and C place 4, giving D, B, A, C.
        if (std::find(ordem.begin(), ordem.end(), h) != ordem.end()) continue;
        while (livre < ordem.size() && !ordem[livre].isEmpty()) ++livre;
        if (livre < ordem.size()) ordem[livre] = h;
    }
    for (int t = 1; t < n; ++t) {
        const int c = colunaDoCabecalho(ordem[size_t(t)]);
        // The places to the left of t are already settled, so a column out of place can only be to
        // the right. In the example D moves from 4 to 1, then B from 3 to 2, and A and C are
        // already right.
        if (c > t) SGMelhoresModelos->MoveColuna(c, t);
    }
    // The widths are applied after the moves and by header, as the column numbers read before may
    // no longer hold. A stored width of zero or less is ignored.
    for (const auto& [h, largura] : larguras) {
        const int c = colunaDoCabecalho(h);
        if (c >= 0 && largura > 0) SGMelhoresModelos->Dados().SetColWidths(c, largura);
    }
}

void TFMostraMelhoresModelos::SelecionaModeloEFecha() {
    // The report items learn the statistic before the dialog ends, so that what is made from the
    // chosen model uses the one shown here.
    relatorio::DefineEstimativaNosItens(uint8_t(ModoDosValoresEstimados()));
    fechaCom(mmSelecionar, true);
}

void TFMostraMelhoresModelos::fechaCom(int resultado, bool guardaLayout) {
    if (guardaLayout) {
        // The property is renewed as well as the ini file, so that showing this window again uses
        // the height left by the user even when there is no file.
        PainelInferior->setProperty("alturaGuardada", PainelInferior->height());
        if (IniPrincipal) {
            IniPrincipal->WriteInteger(kLayOut, QStringLiteral("MM_I"), PainelInferior->height());
            IniPrincipal->WriteInteger(kLayOut, QStringLiteral("MM_H"), height());
            IniPrincipal->WriteInteger(kLayOut, QStringLiteral("MM_W"), width());
        }
        GuardaLayout();
    }
    // Comes last, because it ends the exec() in Mostra and its argument is the code returned
    // there; the sizes above are those of the window still open.
    done(resultado);
}

const tRegCriterios* TFMostraMelhoresModelos::CriteriosDosModelos() const {
    // With no system there are no criteria, and the headers are drawn without their second line.
    return Sistema ? &Sistema->Criterios() : nullptr;
}

int TFMostraMelhoresModelos::ModoDaModalidade() const {
    return modalidade_ ? modalidade_->ModalidadeEstatistica.Modalidade : 0;
}

tLayoutDosMelhoresModelos TFMostraMelhoresModelos::Layout() const {
    tLayoutDosMelhoresModelos l;
    const TEditGridDados& g = SGMelhoresModelos->Dados();
    for (int c = 0; c < SGMelhoresModelos->ColCount(); ++c) {
        // Recorded in the visible order as columns of the details, so a reader can rebuild the
        // table after the user has moved columns. An entry is -1 when the column has no
        // counterpart.
        l.Colunas.push_back(colunaDeDetalhe(c));
        l.Larguras.push_back(g.ColWidths(c));
    }
    for (int r = 0; r < SGMelhoresModelos->RowCount(); ++r) l.Alturas.push_back(g.RowHeights(r));
    // Kept at 1 or more, so that the widths and heights in pixels can be divided by it.
    l.PixelsPorPolegada = std::max(1, SGMelhoresModelos->logicalDpiX());
    return l;
}

bool LayoutDaJanelaDeMelhoresModelos(const TFMostraMelhoresModelos* j, const TPesquisa* Pesquisa,
                                     tLayoutDosMelhoresModelos& Layout) {
    // The layout is given only for a visible window showing this very search, compared by address.
    // In the other cases Layout is left untouched and the caller must use a layout of its own.
    if (!j || !j->isVisible() || !Pesquisa || j->PesquisaMostrada() != Pesquisa) return false;
    Layout = j->Layout();
    return true;
}

int MostraResultadosNaJanela(TFMostraMelhoresModelos& Janela, TPesquisa& pesquisa, TSistema& sistema,
                             const tModalidadeDoOrvan& modalidade, const tOpcoesRelatorio& opcoes, int metodo,
                             long double parametro) {
    TFMostraMelhoresModelos* j = &Janela;
    // The window receives addresses, not copies, of the mode, the options, the search and the
    // system. They have to outlive its use of them; EsqueceAPesquisa drops the search and the
    // system.
    j->DefineModalidade(&modalidade);
    j->DefineOpcoesDoRelatorio(&opcoes);
    const bool sanear = modalidade.SaneamentoAutomaticoAtivo() != 0;
    // Kept for later: ativa and the command "Detalhar modelos" call it when the first model's row
    // is still blank. It reads the options at that moment, so it follows the statistic then
    // chosen.
    j->DefinePesquisa(&pesquisa, &sistema, [j, &pesquisa, &sistema] {
        DetalhaModelos(pesquisa, sistema, j->OpcoesDeDetalhe(), true, false);
        j->CopiaDetalhesParaJanela();
    });
    // The window is shown by this function, called from inside MostraResultados with the row to
    // select; it returns the closing code and, through posicao, the chosen model.
    return MostraResultados(pesquisa, sistema, sanear, metodo, parametro, j->OpcoesDeDetalhe(),
                            [j](int linha, int& posicao) { return j->Mostra(linha, posicao); });
}
