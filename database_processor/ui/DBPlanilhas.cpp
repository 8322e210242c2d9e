/*
 * Shows a dataset's records as a table in which the current record can be edited, and at the end
 * sizes and shows the pop-up message with pictures. Columns, fonts, colours and the current column
 * live in dados_, which the model, the delegate and both headers read, so a change there needs a
 * repaint or a model reset to show. The dataset holds the current record: SincronizaCursor brings
 * the view to it, currentChanged takes a move in the view back to it, and sincronizando_ keeps one
 * from setting off the other. Typed text is checked by aceitaEditor, then goes through
 * setModelData and the model's setData into the record.
 */
#include "database_processor/ui/DBPlanilhas.h"

#include "base/core/Servicos.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/ValorNaCelula.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/processos/AreaDeTransferencia.h"

#include <algorithm>
#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <qdrawutil.h>

namespace {

// Titles keep the record sheet's CR line breaks; Qt breaks lines at LF only.
QString linhasDoTitulo(QString titulo) {
    // The pair is replaced before the lone CR; the other way round "A\r\nB" would become "A\n\nB"
    // and show an empty line between the words.
    return titulo.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

constexpr int LarguraDoIndicador = 14;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
class TModeloDaPlanilha : public QAbstractTableModel {
public:
    explicit TModeloDaPlanilha(TDBPlanilhaDados& dados, QObject* pai) : QAbstractTableModel(pai), d_(dados) {}

    // The table is flat, so a valid parent has no children, and a grid without a dataset has no
    // rows. Other methods rely on this zero when they check a row against rowCount.
    int rowCount(const QModelIndex& pai = {}) const override {
        return pai.isValid() || !d_.Conjunto() ? 0 : d_.Conjunto()->NumeroDeRegistros();
    }
    int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : d_.NumeroDeColunas(); }
    QVariant data(const QModelIndex& i, int papel) const override {
        if (!i.isValid() || !d_.Conjunto()) return {};
        // The display text is the one formatted for the column, while the edit role below gives
        // the field's own text, so an editor opens on what is stored and not on what is drawn.
        if (papel == Qt::DisplayRole) return d_.TextoDaCelula(i.column(), i.row());
        if (papel == Qt::EditRole)
            return TDBPlanilhaDados::TextoDoCampo(d_.Conjunto()->Valor(i.row(), d_.CampoDaColuna(i.column())));
        return {};
    }
    bool setData(const QModelIndex& i, const QVariant& valor, int papel) override {
        if (!i.isValid() || papel != Qt::EditRole || !d_.Conjunto()) return false;
        // DefineTextoDigitado receives a field but no row, so it can only write to the current
        // record. A text meant for another row is turned away here; otherwise it would land in the
        // wrong record.
        if (i.row() != d_.Conjunto()->RegistroAtual()) return false;
        return d_.DefineTextoDigitado(d_.CampoDaColuna(i.column()), valor.toString());
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // This flag is what lets the view open an editor on a double click or a typed key, so a
        // field that EditavelNoLugar refuses can still be selected but not edited in its cell.
        if (i.isValid() && d_.EditavelNoLugar(d_.CampoDaColuna(i.column()))) f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override {
        if (papel != Qt::DisplayRole) return {};
        return o == Qt::Horizontal ? QVariant(d_.TituloPorIndice(secao)) : QVariant();
    }
    // A reset drops the view's current cell and selection. DefineConjunto and DefineColunas
    // therefore call SincronizaCursor after it to put the cursor back.
    void Reinicia() {
        beginResetModel();
        endResetModel();
    }
    void LinhaMudou(int linha) {
        // A row outside the table is ignored, so a signal that names no row, or one already gone,
        // does no harm here.
        if (linha >= 0 && linha < rowCount()) emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
    }

private:
    TDBPlanilhaDados& d_;
};

// ---------------------------------------------------------------------------------------------------------------
class TTitulosDaPlanilha : public QHeaderView {
public:
    explicit TTitulosDaPlanilha(TDBPlanilha& g) : QHeaderView(Qt::Horizontal, &g), g_(g) {
        setSectionsClickable(false);
        setHighlightSections(false);
    }
    // The height comes from the grid, which measures the wrapped titles; the header's own hint
    // knows nothing of the fonts kept per field.
    QSize sizeHint() const override { return QSize(QHeaderView::sizeHint().width(), g_.AlturaDosTitulos()); }

protected:
    void paintSection(QPainter* p, const QRect& r, int coluna) const override {
        const TDBPlanilhaDados& d = g_.Dados();
        const QString campo = d.CampoDaColuna(coluna);
        const TFonteDaGrade fonte = d.FonteDoTituloDoCampo(campo);
        const bool selecionada = coluna == d.ColunaAtual();
        QColor fundo = d.CorDoTituloDoCampo(campo);
        // The current column's title is told apart twice: by this changed background and by the
        // sunken panel drawn last, over the edges of the text area.
        if (selecionada) fundo = AjustaLuminosidadeDaCor(fundo, 80);
        p->save();
        p->fillRect(r, fundo);
        p->setFont(fonte.Fonte);
        p->setPen(fonte.Cor);
        // These margins, 2 at the sides and 1 above and below, are the ones AlturaDosTitulos
        // counts on when it measures. Change them together, or the last line of a wrapped title is
        // cut.
        p->drawText(r.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap,
                    linhasDoTitulo(d.TituloDoCampo(campo)));
        qDrawShadePanel(p, r, palette(), selecionada, 1);
        p->restore();
    }

private:
    TDBPlanilha& g_;
};

// ---------------------------------------------------------------------------------------------------------------
class TIndicadorDaPlanilha : public QHeaderView {
public:
    explicit TIndicadorDaPlanilha(TDBPlanilha& g) : QHeaderView(Qt::Vertical, &g), g_(g) {
        setSectionsClickable(false);
        setHighlightSections(false);
        // Fixed sections keep the user from dragging a single row's height; heights come from the
        // default section size that the grid sets for the rows.
        setSectionResizeMode(QHeaderView::Fixed);
    }
    QSize sizeHint() const override { return QSize(LarguraDoIndicador, QHeaderView::sizeHint().height()); }

protected:
    void paintSection(QPainter* p, const QRect& r, int linha) const override {
        const TDBPlanilhaDados& d = g_.Dados();
        const TConjuntoDeDados* c = d.Conjunto();
        const bool ativo = c && linha == c->RegistroAtual();
        // With the special format the strip takes the title colour of the ColunaRegNum column, so
        // it looks like part of the titles; without it the plain fixed colour is used.
        QColor fundo = d.UsarFormatoEspecial ? d.CorDoTituloDoCampo(ColunaRegNum) : d.FixedColor;
        if (ativo) fundo = AjustaLuminosidadeDaCor(fundo, 80);
        p->save();
        p->fillRect(r, fundo);
        // The picture depends on whether the row is current, whether it is marked and on the
        // dataset's state. A negative index means that the row gets no picture, as happens when
        // there is no dataset.
        const int indice = c ? ImagemDoIndicadorDaLinha(ativo, d.RegistroMarcado(linha), c->Estado()) : -1;
        if (indice >= 0) {
            const QPixmap img = TDBPlanilha::ImagemDoIndicador(indice);
            // The picture sits near the right edge, centred in height. In a strip 14 wide starting
            // at 0, right() is 13 and a picture 6 wide starts at 13 - 6 - 2 = 5; in a row 17 high
            // a picture 11 high starts 3 below the top.
            p->drawPixmap(r.right() - img.width() - 2, r.top() + (r.height() - img.height()) / 2, img);
        }
        qDrawShadePanel(p, r, palette(), ativo, 1);
        p->restore();
    }

private:
    TDBPlanilha& g_;
};

// ---------------------------------------------------------------------------------------------------------------
class TDelegadoDaPlanilha : public QStyledItemDelegate {
public:
    explicit TDelegadoDaPlanilha(TDBPlanilha& g) : QStyledItemDelegate(&g), g_(g) {}

    void paint(QPainter* p, const QStyleOptionViewItem& op, const QModelIndex& i) const override;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& op, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& i) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& op, const QModelIndex&) const override {
        editor->setGeometry(op.rect);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TDBPlanilha& g_;
};

// Colours are settled before anything is drawn, each step overriding the one before: the field's
// background, the row's stripe, the selection or mark, and last the grey text of a disabled grid.
// The text, box or memo is then drawn by the field's type, and the focus frame goes on top.
void TDelegadoDaPlanilha::paint(QPainter* p, const QStyleOptionViewItem& op, const QModelIndex& i) const {
    const TDBPlanilhaDados& d = g_.Dados();
    const TConjuntoDeDados* c = d.Conjunto();
    if (!c) return;
    const QString campo = d.CampoDaColuna(i.column());
    const int linha = i.row();
    const QRect r = op.rect;
    TFonteDaGrade fonte = d.FonteDaCelula(campo);
    QColor fundo = d.FundoDaLinha(d.FundoDaCelula(campo), linha);
    const bool marcada = (op.state & QStyle::State_Selected) || d.RegistroMarcado(linha);
    if (marcada) {
        fundo = d.CorSelecao;
        fonte.Cor = g_.palette().color(QPalette::HighlightedText);
    }
    if (!g_.isEnabled()) fonte.Cor = Qt::gray;
    p->save();
    p->fillRect(r, fundo);
    // The selection column shows its state by the background alone. The painter is restored before
    // this early return because each save needs its restore.
    if (campo.compare(ColunaSelecionado, Qt::CaseInsensitive) == 0) {
        p->restore();
        return;
    }
    // The font has to be set before the value is fitted further down, since that step measures
    // with the painter's own font metrics.
    p->setFont(fonte.Fonte);
    p->setPen(fonte.Cor);
    const QVariant valor = c->Valor(linha, campo);
    const int tipo = d.TipoDoCampo(campo);
    if (tipo == teCaixaDeSelecao) {
        const QString legenda = LegendaDaCaixa(d.TituloDoCampo(campo));
        // The same rectangle is used by mousePressEvent to decide whether a click hit the mark, so
        // the drawn box and the clickable area stay together.
        const QRect marca = g_.RetanguloDaMarcaNaCelula(r, campo);
        // The box's side follows the height of the mark but stays between 6 and 13: a mark 20 high
        // gives min(18, 13) = 13, one 10 high gives 8, and one 5 high gives 6.
        const int lado = std::max(6, std::min(marca.height() - 2, 13));
        const QRect caixa(marca.left() + marca.width() - 4 - lado, marca.top() + (marca.height() - lado) / 2, lado,
                          lado);
        p->fillRect(caixa, Qt::white);
        p->setPen(QColor(0x80, 0x80, 0x80));
        // drawRect with a pen one pixel wide paints one pixel beyond the rectangle's width and
        // height, so the frame is shrunk by one to stay on the white square.
        p->drawRect(caixa.adjusted(0, 0, -1, -1));
        if (CaixaMarcada(valor)) {
            QPen pena(Qt::black, 2);
            p->setPen(pena);
            const QRect t = caixa.adjusted(3, 3, -3, -3);
            p->drawPolyline(QPolygon{QPoint(t.left(), t.center().y()), QPoint(t.center().x() - 1, t.bottom()),
                                     QPoint(t.right(), t.top())});
        }
        p->setPen(fonte.Cor);
        p->drawText(QRect(marca.left() + marca.width(), r.top(), std::max(0, r.right() - marca.right()), r.height()),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, legenda);
    } else if (tipo == teMemo) {
        QString texto = TDBPlanilhaDados::TextoDoCampo(valor);
        // A memo is drawn on a single line, so its line breaks become spaces. The CR LF pair goes
        // first, so that it gives one space and not two.
        texto.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texto);
        const QFontMetrics fm(fonte.Fonte);
        // A memo too long for its cell gets a mark at the right end, on a patch of background that
        // hides the text under it. In a cell 100 wide the mark appears once the text is wider than
        // 97. It is red, or yellow where the text itself is red and the mark would not stand out.
        if (fm.horizontalAdvance(texto) > r.width() - 3) {
            const int largura = fm.horizontalAdvance(MarcaDeMemo);
            const QRect m(r.left() + r.width() - largura, r.top(), largura, r.height());
            p->fillRect(m, fundo);
            p->setPen(fonte.Cor == QColor(Qt::red) ? QColor(Qt::yellow) : QColor(Qt::red));
            p->drawText(m, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, MarcaDeMemo);
        }
    } else {
        // A field with no attributes of its own is aligned to the left.
        const uint8_t al = d.AtributosDoCampo(campo) ? d.AlinhamentoDoCampo(campo) : uint8_t(alEsquerda);
        const Qt::Alignment a = al == alDireita ? Qt::AlignRight : al == alCentro ? Qt::AlignHCenter : Qt::AlignLeft;
        const QRect area = r.adjusted(2, 0, -2, 0);
        // Numbers, equations and dates are fitted to the width left inside the margins, 76 in a
        // cell 80 wide, while other texts are simply drawn from their aligned side and may run out
        // of room.
        QString texto = d.TextoDaCelula(campo, valor);
        if (tipo == teInteiro || tipo == teReal || tipo == teEquacao || tipo == teData)
            texto = TextoDoValorNaLargura(texto, p->fontMetrics(), area.width());
        // A stored text that is no option stays as it is, marked as the record sheet marks it: it reaches the
        // statistics program blank.
        if (d.TextoSemOpcao(campo, valor)) {
            // On a selected or marked row only the italics tell such a text apart; the warning
            // colour is left out there and the highlighted text colour stays.
            QFont italico = fonte.Fonte;
            italico.setItalic(true);
            p->setFont(italico);
            if (!marcada) p->setPen(CorDoTextoSemOpcao);
        }
        p->drawText(area, a | Qt::AlignVCenter | Qt::TextSingleLine, texto);
    }
    // The dotted frame shows only while the grid itself has the focus, so an external editor over
    // the grid does not leave two places looking active.
    if ((op.state & QStyle::State_HasFocus) && g_.hasFocus()) {
        p->setPen(QPen(fonte.Cor, 1, Qt::DotLine));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

// Returning no widget keeps the view from opening an editor: a check box changes by click or key
// in the grid, and an equation is not typed. The other fields get a list or a text line, noted in
// the grid's editor_ so that the grid can check, store or close it later.
QWidget* TDelegadoDaPlanilha::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex& i) const {
    const TDBPlanilhaDados& d = g_.Dados();
    const QString campo = d.CampoDaColuna(i.column());
    switch (d.TipoDoCampo(campo)) {
    case teCaixaDeSelecao:
    case teEquacao: return nullptr;
    case teTabelaDeOpcoes: {
        auto* lista = new QComboBox(pai);
        lista->addItems(d.OpcoesDoCampo(campo));
        lista->setFrame(false);
        lista->installEventFilter(const_cast<TDelegadoDaPlanilha*>(this));
        g_.editor_ = lista;
        return lista;
    }
    default: {
        auto* edit = new QLineEdit(pai);
        edit->setFrame(false);
        // A memo's line also carries a button that raises the grid's BotaoDeEdicao, the same
        // signal that F2 and a typed key raise on a memo.
        if (d.TipoDoCampo(campo) == teMemo) {
            QAction* botao = edit->addAction(QIcon(), QLineEdit::TrailingPosition);
            botao->setText(QStringLiteral("..."));
            botao->setToolTip(QStringLiteral("..."));
            QObject::connect(botao, &QAction::triggered, &g_, &TDBPlanilha::BotaoDeEdicao);
        }
        edit->installEventFilter(const_cast<TDelegadoDaPlanilha*>(this));
        g_.editor_ = edit;
        return edit;
    }
    }
}

// The option the list showed when it opened: only a choice of the user's is stored.
const char* const EscolhaInicial = "escolhaInicial";

// The view calls this when the editor opens and again when the cell's data changes while it is
// open, so both branches must leave alone what the user has already chosen or typed.
void TDelegadoDaPlanilha::setEditorData(QWidget* editor, const QModelIndex& i) const {
    const QString texto = i.data(Qt::EditRole).toString();
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
        // A list fills itself with its first option chosen: the field's own text is shown instead, also when the
        // list does not offer it.
        if (!lista->property(EscolhaInicial).isValid()) {
            // The text is shown first and the resulting index noted after it: setModelData
            // compares with this index to tell a choice from a list that was only opened. The
            // property's presence also marks the list as filled, so later calls skip it.
            MostraTextoNaLista(*lista, texto);
            lista->setProperty(EscolhaInicial, lista->currentIndex());
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // setText clears the modified mark and typing sets it, so the field's text is refreshed
        // only until the user's first change.
        if (!edit->isModified()) edit->setText(texto);
    }
}

void TDelegadoDaPlanilha::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& i) const {
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
        // A list opened at index 1 and closed at index 1 writes nothing, so a stored text that is
        // not among the options survives being looked at; choosing index 3 stores that option's
        // text. An index below zero means that nothing is chosen.
        if (lista->currentIndex() >= 0 && lista->currentIndex() != lista->property(EscolhaInicial).toInt())
            modelo->setData(i, lista->currentText(), Qt::EditRole);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        modelo->setData(i, edit->text(), Qt::EditRole);
    }
}

// Enter, Tab and Escape are taken here before the standard delegate sees them, because its own
// handling would close the editor and move the cell by the view's rules instead of the grid's.
bool TDelegadoDaPlanilha::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int tecla = k->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        // Shift stays allowed, since Shift+Tab goes back; with Ctrl or Alt the key is left to the
        // standard handling.
        const bool tab = (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) &&
                         !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (enter || tab) {
            // A text the field refuses is said and stays in the editor; nothing is stored.
            if (!g_.aceitaEditor(w)) return true;
            // The text is stored and the editor closed before the cursor moves: TeclaEnter posts
            // the record, which must already hold the typed text. NoHint keeps the view from
            // choosing a next cell of its own.
            emit commitData(w);
            emit closeEditor(w, QAbstractItemDelegate::NoHint);
            if (enter)
                g_.TeclaEnter(true);
            else
                g_.TeclaTab(tecla == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            // The typed text is dropped first, and then CancelaEdicao cancels the change to the
            // whole record, not only to this cell.
            emit closeEditor(w, QAbstractItemDelegate::RevertModelCache);
            g_.CancelaEdicao();
            return true;
        }
    } else if (w && e->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // The warning shown by aceitaEditor takes the focus from the editor. That loss of focus is
        // swallowed, or the same text would be judged again and the editor could close under the
        // message.
        if (g_.avisando_) return true;
        // Opening a list's own pop-up or switching to another window is not leaving the cell, so
        // the text is not judged then. After a refusal the focus is asked back only once the
        // present focus change has finished, through a zero timer; the timer is bound to the
        // editor, so nothing runs if the editor is gone by then.
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && !g_.aceitaEditor(w)) {
            // The editor keeps the focus and the text: the click that took the focus away is not followed.
            QTimer::singleShot(0, w, [w] { w->setFocus(); });
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------------------------
TDBPlanilha::TDBPlanilha(QWidget* pai) : QTableView(pai) {
    // The look starts from the widget's own font and palette, so the grid can be drawn and
    // measured before any format is given to it. This comes before AjustaAlturaDasLinhas, which
    // measures with these fonts.
    dados_.Font = {font(), palette().color(QPalette::Text)};
    dados_.TitleFont = dados_.Font;
    dados_.FonteIndices = dados_.Font;
    dados_.FixedColor = palette().color(QPalette::Button);
    dados_.Color = palette().color(QPalette::Base);
    dados_.CorSelecao = palette().color(QPalette::Highlight);
    modelo_ = new TModeloDaPlanilha(dados_, this);
    delegado_ = new TDelegadoDaPlanilha(*this);
    titulos_ = new TTitulosDaPlanilha(*this);
    indicador_ = new TIndicadorDaPlanilha(*this);
    setHorizontalHeader(titulos_);
    setVerticalHeader(indicador_);
    setModel(modelo_);
    setItemDelegate(delegado_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A typed key opens an editor only if keyPressEvent passes it on to the base class, which it
    // does for the types that have no handling of their own there.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The view follows the scroll bar when its thumb is released, not on every step of a drag through a long
    // table.
    verticalScrollBar()->setTracking(false);
    // A new width can wrap a title onto more or fewer lines, so the header's height is worked out
    // again. The signal also comes when the code sets a width, not only when the user drags one.
    connect(titulos_, &QHeaderView::sectionResized, this, [this] {
        AjustaAlturaDosTitulos();
        emit ColunasRedimensionadas();
    });
    AjustaAlturaDasLinhas();
}

TDBPlanilha::~TDBPlanilha() = default;

// Exchanges the dataset and rebuilds all that depends on it. A null dataset leaves a grid without
// columns or rows, and the given fields are then ignored.
void TDBPlanilha::DefineConjunto(TConjuntoDeDados* conjunto, const QStringList& campos) {
    // The old dataset is disconnected while dados_ still points to it; afterwards its signals
    // would go on moving a grid that shows other data.
    if (TConjuntoDeDados* antigo = dados_.Conjunto()) disconnect(antigo, nullptr, this, nullptr);
    dados_.DefineConjunto(conjunto);
    dados_.DefineColunas(conjunto ? campos : QStringList());
    dados_.DefineColunaAtual(0);
    dados_.CriaAtributos();
    if (conjunto) {
        connect(conjunto, &TConjuntoDeDados::LinhasMudaram, this, [this] {
            // Rows came or went (a new order, a filter, an insertion): the columns stay as the user left them.
            std::vector<int> larguras;
            // The widths are read before the reset and put back after it. Both loops stop at the
            // present number of columns, so a list that became shorter is not overrun.
            for (int k = 0; k < dados_.NumeroDeColunas(); ++k) larguras.push_back(columnWidth(k));
            modelo_->Reinicia();
            for (int k = 0; k < int(larguras.size()) && k < dados_.NumeroDeColunas(); ++k)
                setColumnWidth(k, larguras[size_t(k)]);
        });
        connect(conjunto, &TConjuntoDeDados::ValorMudou, this, [this](int linha) { modelo_->LinhaMudou(linha); });
        connect(conjunto, &TConjuntoDeDados::RegistroMudou, this, [this](int linha) { aoMudarRegistro(linha); });
        // The strip's picture depends on the dataset's state, so a change of state needs only the
        // strip redrawn.
        connect(conjunto, &TConjuntoDeDados::EstadoMudou, this, [this] { indicador_->viewport()->update(); });
    }
    modelo_->Reinicia();
    AplicaAtributosNasColunas();
    SincronizaCursor();
}

// Changes the columns while keeping the dataset. The current field is remembered by name because
// its index may change: if it is still shown the cursor follows it, and otherwise the old index is
// held within the new range. Of five columns, hiding current column 2 leaves the cursor on 2, now
// the next field; hiding current column 4 leaves it on 3.
void TDBPlanilha::DefineColunas(const QStringList& campos) {
    const int antes = dados_.ColunaAtual();
    const QString atual = dados_.CampoDaColuna(antes);
    dados_.DefineColunas(dados_.Conjunto() ? campos : QStringList());
    const int k = dados_.IndiceDoCampo(atual);
    // A current column that left the grid (hidden) leaves the cell on the column that took its place, or on the
    // last one: the user keeps his place in the row.
    dados_.DefineColunaAtual(k >= 0 ? k : std::clamp(antes, 0, std::max(dados_.NumeroDeColunas() - 1, 0)));
    if (dados_.ColunaAtual() >= dados_.NumeroDeColunas()) dados_.DefineColunaAtual(0);
    modelo_->Reinicia();
    // Widths belong to positions and not to fields, so after a new list they all go back to the
    // default; AplicaAtributosNasColunas then widens those whose title needs more.
    for (int c = 0; c < dados_.NumeroDeColunas(); ++c) setColumnWidth(c, titulos_->defaultSectionSize());
    AplicaAtributosNasColunas();
    SincronizaCursor();
}

void TDBPlanilha::AplicaCamposDosPaineis(const std::vector<TCampoDoPainel>& campos) {
    dados_.AplicaCamposDosPaineis(campos);
    AplicaAtributosNasColunas();
}

// Brings the view into line with the attributes in dados_. Widths come before the title height,
// since the height depends on where the titles wrap at those widths.
void TDBPlanilha::AplicaAtributosNasColunas() {
    modelo_->headerDataChanged(Qt::Horizontal, 0, std::max(0, dados_.NumeroDeColunas() - 1));
    // A title wraps only between its words: a column narrower than the longest word of its title (a group's
    // "Infraestrutura" over "Pavimentação" in the record sheets' bold title font) cut that word at both edges.
    for (int c = 0; c < dados_.NumeroDeColunas(); ++c) {
        const QString campo = dados_.CampoDaColuna(c);
        const QFontMetrics fm(dados_.FonteDoTituloDoCampo(campo).Fonte);
        int palavra = 0;
        for (const QString& p :
             linhasDoTitulo(dados_.TituloDoCampo(campo)).split(QRegularExpression(QStringLiteral("\\s+"))))
            palavra = std::max(palavra, fm.horizontalAdvance(p));
        // The title's own margins (2 on each side) and the section's frame.
        if (columnWidth(c) < palavra + 6) setColumnWidth(c, palavra + 6);
    }
    AjustaAlturaDosTitulos();
    AjustaAlturaDasLinhas();
    viewport()->update();
}

void TDBPlanilha::DefineCorSombra(const QColor& cor) {
    dados_.CorSombra = cor;
    viewport()->update();
}
void TDBPlanilha::DefineCorFundo(const QColor& cor) {
    dados_.CorFundo = cor;
    viewport()->update();
}
void TDBPlanilha::DefineCorSelecao(const QColor& cor) {
    dados_.CorSelecao = cor;
    viewport()->update();
}
void TDBPlanilha::DefineContrasteZebrado(int percentual) {
    // An unchanged value returns at once, which spares a repaint of the whole view.
    if (percentual == dados_.ContrasteZebrado) return;
    dados_.ContrasteZebrado = percentual;
    viewport()->update();
}
// The special format can change fonts and titles as well as colours, so widths and heights are
// worked out again instead of only repainting.
void TDBPlanilha::DefineUsarFormatoEspecial(bool sim) {
    if (sim == dados_.UsarFormatoEspecial) return;
    dados_.UsarFormatoEspecial = sim;
    AplicaAtributosNasColunas();
}
void TDBPlanilha::DefineFonte(const TFonteDaGrade& fonte) {
    dados_.Font = fonte;
    AplicaAtributosNasColunas();
}
void TDBPlanilha::DefineFonteDosTitulos(const TFonteDaGrade& fonte) {
    dados_.TitleFont = fonte;
    AplicaAtributosNasColunas();
}
void TDBPlanilha::DefineFonteIndices(const TFonteDaGrade& fonte) {
    dados_.FonteIndices = fonte;
    AplicaAtributosNasColunas();
}

// Measures each title wrapped at its column's width less the side margins and returns the tallest
// plus 2 for the margins above and below. The 10000 only gives the wrapping enough height. With no
// columns, or only empty titles, one line of the title font is used.
int TDBPlanilha::AlturaDosTitulos() const {
    int maior = 0;
    for (int c = 0; c < dados_.NumeroDeColunas(); ++c) {
        const QString campo = dados_.CampoDaColuna(c);
        const QFontMetrics fm(dados_.FonteDoTituloDoCampo(campo).Fonte);
        const QRect r =
            fm.boundingRect(QRect(0, 0, std::max(1, columnWidth(c) - 4), 10000), Qt::AlignCenter | Qt::TextWordWrap,
                            linhasDoTitulo(dados_.TituloDoCampo(campo)));
        maior = std::max(maior, r.height());
    }
    if (maior == 0) maior = QFontMetrics(dados_.TitleFont.Fonte).height();
    return maior + 2;
}

// One height serves all rows: the tallest among the general font and the columns' cell fonts, plus
// 2. Fonts 13, 16 and 14 high give rows of 18.
int TDBPlanilha::AlturaDasLinhas() const {
    int maior = QFontMetrics(dados_.Font.Fonte).height();
    for (int c = 0; c < dados_.NumeroDeColunas(); ++c)
        maior = std::max(maior, QFontMetrics(dados_.FonteDaCelula(dados_.CampoDaColuna(c)).Fonte).height());
    return maior + 2;
}

void TDBPlanilha::AjustaAlturaDosTitulos() {
    const int h = AlturaDosTitulos();
    // The height is set only when it differs, since fixing it makes the table lay itself out
    // again, and this runs on each step of a column being dragged.
    if (titulos_->height() != h) {
        titulos_->setFixedHeight(h);
        updateGeometries();
    }
}

void TDBPlanilha::AjustaAlturaDasLinhas() {
    const int h = AlturaDasLinhas();
    if (indicador_->defaultSectionSize() != h) {
        // The header's own minimum could be larger than a row in a small font needs and would hold
        // the rows up to it, so it is lowered first.
        indicador_->setMinimumSectionSize(1);
        indicador_->setDefaultSectionSize(h);
    }
}

// Counts shown columns that are real fields of the dataset; special columns, whose names the
// dataset does not know, are left out.
int TDBPlanilha::CamposVisiveis() const {
    int n = 0;
    for (int c = 0; c < dados_.NumeroDeColunas(); ++c)
        if (!isColumnHidden(c) && dados_.Conjunto() && dados_.Conjunto()->IndiceDoCampo(dados_.CampoDaColuna(c)) >= 0)
            ++n;
    return n;
}

int TDBPlanilha::LinhaAtual() const { return dados_.Conjunto() ? dados_.Conjunto()->RegistroAtual() : -1; }

int TDBPlanilha::AlturaDaLinha() const { return indicador_->defaultSectionSize(); }

// A height given here lasts until AplicaAtributosNasColunas next runs, which goes back to the one
// worked out from the fonts.
void TDBPlanilha::DefineAlturaDaLinha(int altura) { indicador_->setDefaultSectionSize(std::max(1, altura)); }

// The point is in the viewport's coordinates; either result is -1 where the point falls beyond the
// columns or the rows.
void TDBPlanilha::CelulaNoPonto(const QPoint& ponto, int& coluna, int& linha) const {
    coluna = columnAt(ponto.x());
    linha = rowAt(ponto.y());
}

void TDBPlanilha::InvalidaColuna(int coluna) {
    viewport()->update(QRect(columnViewportPosition(coluna), 0, columnWidth(coluna), viewport()->height()));
    titulos_->viewport()->update();
}

void TDBPlanilha::InvalidaLinha(int linha) {
    viewport()->update(QRect(0, rowViewportPosition(linha), viewport()->width(), rowHeight(linha)));
    indicador_->viewport()->update();
}

// Lights a whole row for the length of a command; DesfazSelecaoDeLinha must follow, as the grid
// goes on selecting by rows until then.
void TDBPlanilha::SelecionaLinhaInteira(int linha) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The row is lit through the selection alone: selectRow would make the leftmost column in view current, and
    // the cursor would come back from the command on another field.
    if (linha >= 0 && linha < modelo_->rowCount())
        selectionModel()->select(modelo_->index(linha, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    InvalidaLinha(linha);
}

void TDBPlanilha::DesfazSelecaoDeLinha(int linha) {
    // Selection by cells is restored before the cursor is set, because setCurrentIndex selects by
    // the behaviour in force and would light the whole row again.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    SincronizaCursor();
    InvalidaLinha(linha);
}

// Puts the view's current cell on the dataset's record and the current column, or on no cell when
// either is missing. The guard is a plain flag and not a count: it is off when this returns, so
// code that sets the flag for itself must clear it before calling this, as TeclaEnter and TeclaTab
// do.
void TDBPlanilha::SincronizaCursor() {
    const int linha = LinhaAtual();
    sincronizando_ = true;
    if (linha < 0 || dados_.NumeroDeColunas() == 0)
        setCurrentIndex({});
    else
        setCurrentIndex(modelo_->index(linha, dados_.ColunaAtual()));
    sincronizando_ = false;
    titulos_->viewport()->update();
    indicador_->viewport()->update();
}

void TDBPlanilha::aoMudarRegistro(int) {
    if (!sincronizando_) SincronizaCursor();
}

// Runs for a move by mouse, keyboard or code. A move made by SincronizaCursor stops after the base
// class's part, since the dataset is already there.
void TDBPlanilha::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
    QTableView::currentChanged(atual, anterior);
    if (sincronizando_ || !atual.isValid()) return;
    TConjuntoDeDados* c = dados_.Conjunto();
    if (c && atual.row() != c->RegistroAtual()) {
        QString erro;
        // While Vai runs, the dataset's own signal must not call SincronizaCursor, which would put
        // the view on the old column before the new one is noted below.
        sincronizando_ = true;
        const bool foi = c->Vai(atual.row(), &erro);
        sincronizando_ = false;
        // If the dataset will not leave its record, the view has already moved, so it is brought
        // back. The return also keeps the clicked column from becoming current on a record that
        // was never reached.
        if (!foi) {
            mostraErro(erro);
            SincronizaCursor();
            return;
        }
    }
    const int antes = dados_.ColunaAtual();
    dados_.DefineColunaAtual(atual.column());
    indicador_->viewport()->update();
    // ColunaEntrou is raised only when the column changes, so moving up and down within a column
    // does not repeat it.
    if (antes != atual.column()) {
        titulos_->viewport()->update();
        emit ColunaEntrou(atual.column());
    }
}

void TDBPlanilha::mostraErro(const QString& erro) {
    if (!erro.isEmpty()) Servicos().MensagemDlg(erro, mtError, mbOK);
}

// The record's change is cancelled first; the editor then closes without storing, so its text
// cannot be written back into the restored record.
void TDBPlanilha::CancelaEdicao() {
    if (TConjuntoDeDados* c = dados_.Conjunto()) c->Cancela();
    FechaEditorInterno();
}

bool TDBPlanilha::EditorInternoVisivel() const { return state() == QAbstractItemView::EditingState; }

void TDBPlanilha::FechaEditorInterno() {
    if (editor_ && EditorInternoVisivel()) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
    // The focus comes back only if the grid is shown and can take it, so closing an editor in a
    // hidden grid does not pull the focus away from elsewhere.
    if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus();
}

// Lays a control over the current cell, one pixel wider than it, keeping the control's own height.
// The cell's corner is turned into the coordinates of the control's parent, which must be an
// ancestor of the viewport for mapTo to work.
void TDBPlanilha::PosicionaEditorExterno(QWidget* controle) {
    if (!controle || !currentIndex().isValid()) return;
    const QRect r = visualRect(currentIndex());
    const QPoint canto = viewport()->mapTo(controle->parentWidget() ? controle->parentWidget() : window(), r.topLeft());
    controle->move(canto);
    controle->resize(r.width() + 1, controle->height());
}

void TDBPlanilha::EscondeEditorExterno(QWidget* controle) {
    if (controle) controle->hide();
    FechaEditorInterno();
    InvalidaColuna(dados_.ColunaAtual());
}

void TDBPlanilha::TeclaEnter(bool frente) {
    TConjuntoDeDados* c = dados_.Conjunto();
    if (!c || !c->Aberto()) return;
    QString erro;
    // A changed record is posted before the cursor moves. If the dataset refuses it, the message
    // is shown and the cursor stays on the cell, with the record still open to be mended.
    if (c->Alterando() && !c->Grava(&erro)) return mostraErro(erro);
    const int coluna = dados_.ColunaAtual();
    // AvancaAposEnter may move both record and column; the guard holds the view still until both
    // are settled, and SincronizaCursor then moves it once, also after a failed move.
    sincronizando_ = true;
    const bool moveu = dados_.AvancaAposEnter(frente, &erro);
    sincronizando_ = false;
    if (!moveu) mostraErro(erro);
    SincronizaCursor();
    // The column's description follows the cursor, as a click on the column does.
    if (dados_.ColunaAtual() != coluna) emit ColunaEntrou(dados_.ColunaAtual());
}

// Moves the cell like TeclaEnter but asks for no posting here, and raises ColunaEntrou each time,
// even if the column stayed the same.
void TDBPlanilha::TeclaTab(bool frente) {
    TConjuntoDeDados* c = dados_.Conjunto();
    if (!c || !c->Aberto()) return;
    sincronizando_ = true;
    dados_.AvancaComTab(frente);
    sincronizando_ = false;
    SincronizaCursor();
    emit ColunaEntrou(dados_.ColunaAtual());
}

// Answers whether an open editor may be left. Only typed lines are checked: a list can offer
// nothing invalid, and without a current cell there is no field to check against.
bool TDBPlanilha::aceitaEditor(QWidget* editor) {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const QModelIndex i = currentIndex();
    if (!edit || !i.isValid()) return true;
    const QString campo = dados_.CampoDaColuna(i.column());
    if (dados_.TextoDigitadoValido(campo, edit->text())) return true;
    // The message can itself make the editor lose the focus and bring control back here; the flag
    // keeps a second message from opening over the first, while the answer remains a refusal.
    if (!avisando_) {
        avisando_ = true;
        Servicos().MensagemDlg(dados_.AvisoDeTextoRecusado(campo), mtWarning, mbOK);
        avisando_ = false;
    }
    return false;
}

// For use before a command that needs the typed text in the record: true when no editor is open or
// its text was stored, false when the text was refused, in which case the command should not go
// on.
bool TDBPlanilha::ConfirmaEditorInterno() {
    if (!EditorInternoVisivel() || !editor_) return true;
    if (!aceitaEditor(editor_)) {
        editor_->setFocus();
        return false;
    }
    commitData(editor_);
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
    return true;
}

void TDBPlanilha::abreListaDeOpcoes(QChar inicial) {
    const QModelIndex i = currentIndex();
    if (!i.isValid()) return;
    // edit() makes the delegate create the editor and fill editor_. The check that follows leaves
    // if no list came of it, for instance because the cell may not be edited.
    edit(i);
    auto* lista = qobject_cast<QComboBox*>(editor_.data());
    if (!lista) return;
    lista->showPopup();
    // The typed letter only points at its first option in the open list: the option is chosen by Enter or a
    // click, and Esc leaves the field as it was.
    if (inicial.isLetterOrNumber()) {
        const QString alvo = inicial.toUpper();
        for (int k = 0; k < lista->count(); ++k)
            if (lista->itemText(k).startsWith(alvo, Qt::CaseInsensitive)) {
                // This moves the highlight inside the open pop-up and not the list's own current
                // index, so setModelData still sees no choice if the user leaves now.
                lista->view()->setCurrentIndex(lista->model()->index(k, lista->modelColumn()));
                break;
            }
    }
}

// Keys are handled in order: clipboard commands, movement and editing keys, then printable
// characters by the field's type. What is not handled here goes to the table view, as all keys do
// when there is no open dataset or current cell.
void TDBPlanilha::keyPressEvent(QKeyEvent* e) {
    TConjuntoDeDados* c = dados_.Conjunto();
    if (!c || !c->Aberto() || !currentIndex().isValid()) return QTableView::keyPressEvent(e);
    const QString campo = dados_.CampoDaColuna(dados_.ColunaAtual());
    const TCampoParadox* def = c->Campo(campo);
    // An auto-increment field gets its value from the table, so neither F2 nor typing may change
    // it; a column that is no field of the dataset is treated the same way.
    const bool editavel = def && def->Tipo != TTipoCampoParadox::AutoIncremento;
    const int tipo = dados_.TipoDoCampo(campo);
    if (e->matches(QKeySequence::Copy)) return CopiaParaAreaDeTransferencia();
    if (e->matches(QKeySequence::Cut)) return RecortaParaAreaDeTransferencia();
    if (e->matches(QKeySequence::Paste)) return ColaDaAreaDeTransferencia();
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return TeclaEnter(true);
    case Qt::Key_Escape: return CancelaEdicao();
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The view's own move would run from the last cell to the first record: Tab moves as it does from a
        // cell's editor.
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        return TeclaTab(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
    case Qt::Key_Delete:
        // The key is used up even when nothing was cleared, so it never reaches the view, where it
        // could be taken for typing.
        if (!(e->modifiers() & Qt::ShiftModifier) && dados_.ApagaCampoAtual()) InvalidaLinha(c->RegistroAtual());
        return;
    case Qt::Key_F2:
        if (!editavel) return;
        // The record is put into editing before any editor opens. A list opens in the cell, while
        // the other types listed ask for their editor through BotaoDeEdicao.
        c->Edita();
        if (tipo == teTabelaDeOpcoes) return abreListaDeOpcoes(QChar());
        if (tipo == teTexto || tipo == teInteiro || tipo == teReal || tipo == teMemo || tipo == teData)
            emit BotaoDeEdicao();
        return;
    default: break;
    }
    const QString texto = e->text();
    // Arrows, paging keys and shortcuts bring no printable character and keep the view's
    // behaviour. The empty text is tested first, as the character at position 0 is read next.
    if (texto.isEmpty() || !texto[0].isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QTableView::keyPressEvent(e);
    if (!editavel || tipo == teEquacao) return;
    c->Edita();
    switch (tipo) {
    case teTabelaDeOpcoes:
        // A field without options opens nothing, since the pop-up would be empty.
        if (!dados_.OpcoesDoCampo(campo).isEmpty()) abreListaDeOpcoes(texto[0]);
        return;
    case teMemo: emit BotaoDeEdicao(); return;
    case teCaixaDeSelecao:
        if (dados_.CaractereNaCaixaAtual(texto[0])) InvalidaLinha(c->RegistroAtual());
        return;
    // Plain texts, numbers and dates go to the view, whose AnyKeyPressed trigger opens the cell's
    // editor and hands it the typed character.
    default: return QTableView::keyPressEvent(e);
    }
}

// The mark's place depends on the width of the box's caption in the cell's font, so painting and
// clicking must both ask here.
QRect TDBPlanilha::RetanguloDaMarcaNaCelula(const QRect& celula, const QString& campo) const {
    const QFontMetrics fm(dados_.FonteDaCelula(campo).Fonte);
    return RetanguloDaMarca(celula, fm.horizontalAdvance(LegendaDaCaixa(dados_.TituloDoCampo(campo))));
}

void TDBPlanilha::mousePressEvent(QMouseEvent* e) {
    // The right button opens the grid's menu on the column under it; the record stays where it is.
    if (e->button() == Qt::RightButton) return e->accept();
    // An editor still open holds a text its field refused (said as it lost the focus): the click would drop it.
    if (auto* edit = qobject_cast<QLineEdit*>(editor_.data());
        edit && EditorInternoVisivel() &&
        !dados_.TextoDigitadoValido(dados_.CampoDaColuna(currentIndex().column()), edit->text())) {
        edit->setFocus();
        return e->accept();
    }
    // The base class moves the current cell, and currentChanged takes the dataset to the clicked
    // record; the tests below rely on that having happened.
    QTableView::mousePressEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    TConjuntoDeDados* c = dados_.Conjunto();
    // Ctrl with a click marks or unmarks the row and ends there, so it never changes a check box
    // under the pointer.
    if (dados_.SelecaoMultipla && i.isValid() && (e->modifiers() & Qt::ControlModifier)) {
        dados_.AlternaMarca(i.row());
        InvalidaLinha(i.row());
        return;
    }
    // If the dataset refused the move, the clicked row is not the current record, and a change
    // would go to another record than the one clicked.
    if (!i.isValid() || !c || i.row() != c->RegistroAtual()) return;
    const QString campo = dados_.CampoDaColuna(i.column());
    if (!dados_.AtributosDoCampo(campo)) return;
    const int tipo = dados_.TipoDoCampo(campo);
    if (tipo == teTabelaDeOpcoes) {
        c->Edita();
    } else if (tipo == teCaixaDeSelecao) {
        // Only a click on the mark's width changes the box; one on the caption just selects the
        // cell. The row is repainted only if the value really changed.
        if (CliqueNaMarca(RetanguloDaMarcaNaCelula(visualRect(i), campo), e->position().toPoint().x()) &&
            dados_.AlternaCaixa(campo))
            InvalidaLinha(i.row());
    }
}

void TDBPlanilha::paintEvent(QPaintEvent* e) {
    // The cells are painted first, and the outer area is then filled over what the base class left
    // there.
    QTableView::paintEvent(e);
    // The area outside the cells is grey, with a shadow along the cells' right and bottom edges.
    QPainter p(viewport());
    const int vw = viewport()->width(), vh = viewport()->height();
    const int colunas = modelo_->columnCount(), linhas = modelo_->rowCount();
    int direita = 0, fundo = 0;
    // The edge is the last column's right side in viewport coordinates, so it follows the
    // scrolling; it is then held to the viewport's size. With no rows the bottom edge is 0 and the
    // whole viewport turns grey.
    if (colunas > 0) direita = columnViewportPosition(colunas - 1) + columnWidth(colunas - 1);
    if (linhas > 0) fundo = rowViewportPosition(linhas - 1) + rowHeight(linhas - 1);
    if (linhas > 0 && fundo > vh) fundo = vh;
    if (colunas > 0 && direita > vw) direita = vw;
    if (direita < vw) {
        // The right strip stops at the last row because the band below spans the full width. With
        // cells ending at 320 by 200 in a viewport of 500 by 300, the grey is 180 wide beside them
        // and 100 high below. The shadows are 6 thick and start 6 in from the top and left,
        // meeting at the lower right corner as if the table stood above the page.
        p.fillRect(QRect(direita, 0, vw - direita, fundo), dados_.CorFundo);
        p.fillRect(QRect(direita, 6, 6, std::max(0, fundo - 6)), dados_.CorSombra);
    }
    if (fundo < vh) {
        p.fillRect(QRect(0, fundo, vw, vh - fundo), dados_.CorFundo);
        p.fillRect(QRect(6, fundo, std::max(0, direita), 6), dados_.CorSombra);
    }
}

void TDBPlanilha::focusOutEvent(QFocusEvent* e) {
    // Leaving the grid neither posts nor cancels the record: the next command decides.
    QTableView::focusOutEvent(e);
}

QByteArray TDBPlanilha::CelulaComoRTF(int primeira, int ultima) const {
    std::vector<int> larguras;
    for (int c = 0; c < dados_.NumeroDeColunas(); ++c) larguras.push_back(columnWidth(c));
    const int linha = LinhaAtual();
    // The RTF table copies the grid's look, so it needs the present widths, the row height, the
    // grid lines and the screen's resolution. Without a current record the general row height
    // stands in.
    return dados_.CelulaComoRTF(primeira, ultima, larguras, linha >= 0 ? rowHeight(linha) : AlturaDaLinha(),
                                showGrid() ? 1 : 0, logicalDpiX());
}

void TDBPlanilha::CopiaParaAreaDeTransferencia() {
    // The source of the cells can call the copy off; then the clipboard keeps what it had and
    // AposCopiar is not raised.
    if (IFonteDasCelulas* f = dados_.FonteDasCelulas(); f && !f->AntesDeCopiar()) return;
    // The plain text goes without the terminating zero of a memory block: a paste elsewhere would take it in.
    const QString texto = dados_.TextoParaCopia();
    const int coluna = dados_.ColunaAtual();
    // Both forms are placed together, so a program that reads rich text gets the formatted cell
    // and any other gets the plain text.
    ColocaNaAreaDeTransferencia(
        {{QStringLiteral("text/rtf"), CelulaComoRTF(coluna, coluna)}, {QStringLiteral("text/plain"), texto.toUtf8()}});
    emit AposCopiar();
    setFocus();
}

void TDBPlanilha::RecortaParaAreaDeTransferencia() {
    CopiaParaAreaDeTransferencia();
    dados_.LimpaCampos({dados_.ColunaAtual()});
    InvalidaLinha(LinhaAtual());
}

// Reads nothing from the clipboard itself: what a paste does is up to whoever is connected to the
// signal.
void TDBPlanilha::ColaDaAreaDeTransferencia() { emit AposColar(); }

// Draws the strip's small picture in black on a transparent ground, so the row's colour shows
// through. Indexes without a case of their own get the arrow; negative ones are held back by the
// strip's painting.
QPixmap TDBPlanilha::ImagemDoIndicador(int indice) {
    QPixmap img(6, 11);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    switch (indice) {
    case 1: // editing: an I-beam
        p.drawLine(1, 1, 4, 1);
        p.drawLine(1, 9, 4, 9);
        p.drawLine(2, 1, 2, 9);
        p.drawLine(3, 1, 3, 9);
        break;
    case 2: // inserting: an asterisk
        p.drawLine(0, 5, 5, 5);
        p.drawLine(2, 2, 2, 8);
        p.drawLine(3, 2, 3, 8);
        p.drawLine(0, 3, 5, 7);
        p.drawLine(0, 7, 5, 3);
        break;
    case 3: // marked: a dot
        p.drawEllipse(QRect(1, 4, 3, 3));
        break;
    case 4: // current and marked: a small arrow and a dot
        p.drawPolygon(QPolygon{QPoint(0, 2), QPoint(3, 5), QPoint(0, 8)});
        p.drawRect(QRect(4, 4, 1, 2));
        break;
    default: // current record: an arrow
        p.drawPolygon(QPolygon{QPoint(1, 1), QPoint(5, 5), QPoint(1, 9)});
        break;
    }
    return img;
}

// ---------------------------------------------------------------------------------------------------------------
void PreparaMensagemComImagens(tPopMsgDialog& d, const QString& titulo, const QString& texto) {
    // Measures the message and stores its size in the dialog; it must run before MostraComImagens,
    // which shows the dialog with that size.
    d.Item.Caption = titulo;
    d.Item.Hint = texto;
    DivideLinhas(texto, d.Linhas);
    const QFontMetrics fm(d.FonteTexto);
    d.LarguraTexto = 0;
    d.AlturaTexto = 0;
    for (int i = 0; i < d.Linhas.size(); ++i) {
        d.LarguraTexto = std::max(d.LarguraTexto, fm.horizontalAdvance(d.Linhas[i]));
        d.AlturaTexto += fm.height() + (i > 0 ? d.EspacoLinhas : 0);
    }
    const QFontMetrics ft(d.FonteTitulo);
    // An empty title takes no height, not even its margin, and has no part in the width either.
    d.AlturaTitulo = titulo.isEmpty() ? 0 : ft.height() + d.Margem;
    d.LarguraItem =
        std::max(d.LarguraTexto, titulo.isEmpty() ? 0 : ft.horizontalAdvance(titulo)) + d.LarguraIcone + 4 * d.Margem;
    d.AlturaItem = d.AlturaTitulo + d.Margem + d.MargemSuperior + d.MargemInferior + d.AlturaTexto;
}

void MostraComImagens(tPopMsgDialog& d, int x, int y, const QPixmap& imagemTitulo, const QPixmap& imagemTexto,
                      int duracao) {
    if (imagemTitulo.isNull()) {
        d.IconeTitulo = QPixmap(1, 1);
        d.IconeTitulo.fill(Qt::transparent);
    } else {
        // The title picture's bottom left pixel names its transparent colour, and each pixel of
        // exactly that colour is cleared, also inside the drawing. The conversion comes first
        // because clearing needs an image with an alpha channel.
        QImage img = imagemTitulo.toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb transparente = img.pixel(0, img.height() - 1);
        for (int yy = 0; yy < img.height(); ++yy)
            for (int xx = 0; xx < img.width(); ++xx)
                if (img.pixel(xx, yy) == transparente) img.setPixel(xx, yy, qRgba(0, 0, 0, 0));
        d.IconeTitulo = QPixmap::fromImage(img);
    }
    if (imagemTexto.isNull()) {
        d.IconeTexto = QPixmap(2, 2);
        d.IconeTexto.fill(Qt::transparent);
    } else {
        d.IconeTexto = imagemTexto;
    }
    // The timer is stopped first, so the time left from an earlier message does not close this
    // one. With a duration of zero or less it stays stopped and the message is not closed by it.
    d.TemporizadorFechar.stop();
    if (duracao > 0) {
        d.TemporizadorFechar.setInterval(duracao);
        d.TemporizadorFechar.start();
    }
    d.Menu()->MostraEm(QPoint(x, y), QSize(d.LarguraItem, d.AlturaItem));
}

void MostraMensagemNoPonto(const QPoint& ponto, const QString& titulo, const QString& texto,
                           const QPixmap& imagemTitulo, const QPixmap& imagemTexto, int duracao) {
    tPopMsgDialog& d = PopMsgDialog();
    PreparaMensagemComImagens(d, titulo, texto);
    MostraComImagens(d, ponto.x(), ponto.y(), imagemTitulo, imagemTexto, duracao);
}

void MostraMensagemSobreControle(QWidget* controle, const QString& titulo, const QString& texto,
                                 const QPixmap& imagemTitulo, const QPixmap& imagemTexto, int duracao) {
    if (!controle) return;
    tPopMsgDialog& d = PopMsgDialog();
    // The size must be known before the place is worked out, as the message is centred on the
    // control: at left 100 and width 200, a message 120 wide starts at 140. One wider than the
    // control sticks out equally on both sides.
    PreparaMensagemComImagens(d, titulo, texto);
    const QRect g = controle->geometry();
    MostraComImagens(d, g.left() + (g.width() - d.LarguraItem) / 2, g.top() + (g.height() - d.AlturaItem) / 2,
                     imagemTitulo, imagemTexto, duracao);
}
