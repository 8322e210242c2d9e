// The criteria-table selector of the report page: the owner-drawn combo of the tables of the current mode, the
// hint that says whether the chosen table is a validated one, applying the chosen table to the spreadsheet,
// and the hint of the norm-update command.
#include "base/core/QvBase.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Significancias.h"
#include "statistics_app/core/SeletorDeNormas.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Item-data roles of a combo entry, counted up from Qt::UserRole so that they stay clear of Qt's
// own. An invalid PapelArquivo value means that no table stands behind the index; the picture, the
// hint and the choice all test it with isValid().
enum : int {
    PapelArquivo = Qt::UserRole,
    PapelValida,
    PapelVersao,
};

} // namespace

// The combo of the criteria tables: Enter applies the entry in view, and the open list is sized to its texts.
class TFOrvan::TComboNormas : public QComboBox {
public:
    explicit TComboNormas(TFOrvan& Janela, QWidget* Pai) : QComboBox(Pai), janela_(Janela) {}
    // The list's width is worked out before the base class opens it, because the popup is laid out
    // from the view's minimum width at that moment.
    void showPopup() override {
        janela_.ComboNormaSelecionadaDropDown();
        QComboBox::showPopup();
    }

protected:
    // Enter is consumed here, so the entry in view is processed even when it was not changed.
    // Other keys keep the usual combo behaviour.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            janela_.ProcessaEscolhaDaNorma();
            return;
        }
        QComboBox::keyPressEvent(e);
    }

private:
    TFOrvan& janela_;
};

namespace {

class TDesenhoDaNorma : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The height is fixed because paint() uses the same constant to indent the text; the width
    // still comes from the base class.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return {QStyledItemDelegate::sizeHint(o, i).width(), AlturaDaEntradaDeNorma};
    }
    // Paints the whole entry without the base class: background, picture, then text. An invalid
    // index gets the background alone. A picture number past the end of the list draws nothing,
    // and the text keeps its indent, so the names stay aligned.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const bool selecionada = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, selecionada ? o.palette.highlight() : o.palette.base());
        if (!i.isValid()) return;
        const int figura = FiguraDaNorma(i.data(PapelArquivo).isValid(), i.data(PapelValida).toBool(),
                                         uint16_t(i.data(PapelVersao).toUInt()), VersaoDeValidacao);
        const QList<QPixmap>& bmps = FImagens()->bmps();
        if (figura < bmps.size()) p->drawPixmap(o.rect.left() + 2, o.rect.top() + 2, bmps[figura]);
        QFont f = o.font;
        f.setBold(false);
        f.setUnderline(false);
        p->setFont(f);
        p->setPen(selecionada ? o.palette.highlightedText().color() : o.palette.text().color());
        const QRect texto = o.rect.adjusted(AlturaDaEntradaDeNorma + 8, 0, 0, 0);
        p->drawText(texto, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, i.data(Qt::DisplayRole).toString());
    }
};

} // namespace

void TFOrvan::CriaSeletorDeNormas(QWidget* Pai) {
    auto* linha = new QHBoxLayout(Pai);
    linha->setContentsMargins(4, 2, 4, 2);
    linha->addWidget(new QLabel(QStringLiteral("  Conforme definições de "), Pai));
    ComboNormaSelecionada = new TComboNormas(*this, Pai);
    ComboNormaSelecionada->setObjectName(QStringLiteral("ComboNormaSelecionada"));
    ComboNormaSelecionada->setItemDelegate(new TDesenhoDaNorma(ComboNormaSelecionada));
    ComboNormaSelecionada->setMinimumWidth(300);
    linha->addWidget(ComboNormaSelecionada);
    linha->addStretch(1);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // the combo or putting it back in code does not apply a table.
    connect(ComboNormaSelecionada, &QComboBox::activated, this, [this] { ComboNormaSelecionadaSelect(); });
}

// Rebuilds the entries with the combo's signals blocked, then selects the active table by its
// registered name. findText gives -1 when that table is not in the list; AtualizaDicaDaNorma then
// falls back to the first entry. Does nothing before the selector exists.
void TFOrvan::PreencheComboDeNormas() {
    if (!ComboNormaSelecionada) return;
    TListaDeCriterios lista;
    ListaTabelasDeCriterios(Contexto().Modalidade.ModalidadeEstatistica.Modalidade, lista,
                            Contexto().Estado.TabelasComValidacaoDesatualizada);
    const QSignalBlocker bloqueio(ComboNormaSelecionada);
    ComboNormaSelecionada->clear();
    for (const TItemDeCriterios& item : lista) {
        ComboNormaSelecionada->addItem(item.Texto);
        const int i = ComboNormaSelecionada->count() - 1;
        ComboNormaSelecionada->setItemData(i, item.Objeto.Arquivo, PapelArquivo);
        ComboNormaSelecionada->setItemData(i, item.Objeto.Valida, PapelValida);
        ComboNormaSelecionada->setItemData(i, uint(item.Objeto.VersaoDaValidacao), PapelVersao);
    }
    MostraNormasParaAtualizar(Contexto().Estado.TabelasComValidacaoDesatualizada);
    ComboNormaSelecionada->setCurrentIndex(
        ComboNormaSelecionada->findText(NomeDaNormaNoRegistro(Estado().CriteriosAtivos.Dcr)));
    AtualizaDicaDaNorma();
}

// Falling back to entry 0 changes what the combo shows and not the active criteria. With an empty
// combo the index stays -1 and the hint is cleared.
void TFOrvan::AtualizaDicaDaNorma() {
    QComboBox* c = ComboNormaSelecionada;
    if (!c) return;
    if (c->count() > 0 && c->currentIndex() < 0) c->setCurrentIndex(0);
    const int i = c->currentIndex();
    const bool temObjeto = i >= 0 && c->itemData(i, PapelArquivo).isValid();
    c->setToolTip(temObjeto ? DicaDaNorma(c->itemData(i, PapelValida).toBool(),
                                          uint16_t(c->itemData(i, PapelVersao).toUInt()), VersaoDeValidacao)
                            : QString());
}

// Applies the entry in view: checks that it has a file, skips the reading when its name is already
// the active one, reads the table, then offers to rewrite the shown report or start a new one.
// Both failures give the same message.
void TFOrvan::ProcessaEscolhaDaNorma() {
    QComboBox* c = ComboNormaSelecionada;
    if (!c) return;
    const int i = c->currentIndex();
    const QString erro = QStringLiteral(
        "Não foi possível obter os dados da tabela de critérios selecionada. O arquivo de dados parece estar com "
        "problemas.\r\nSelecione a opção [Configurações]/[Configurar Significâncias/Confianças/extrapolações] do "
        "menu principal e verifique se\r\nexistem valores inválidos para a tabela de critérios selecionada. Caso "
        "existam valores inválidos, corrija estes valores,\r\ngrave a tabela e tente selecionar esta tabela "
        "novamente.");
    if (i < 0 || !c->itemData(i, PapelArquivo).isValid()) {
        MensagemDlg(erro, mtError, mbOK, 0);
    } else if (c->currentText() != Estado().CriteriosAtivos.Dcr) {
        // The file is read into a copy, so a failed read leaves the active criteria as they were.
        tRegCriterios lida = Estado().CriteriosAtivos;
        if (!LeTabelaDeCriterios(lida, criterios::CaminhoNaPasta(c->itemData(i, PapelArquivo).toString()))) {
            MensagemDlg(erro, mtError, mbOK, 0);
        } else {
            Estado().CriteriosAtivos = lida;
            // The name is stored in its registered form because the combo later looks the active
            // table up by it.
            Estado().CriteriosAtivos.Dcr = NomeDaNormaNoRegistro(c->currentText());
            // Without a report there is nothing to rewrite: the new table serves the next one written.
            if (abas_.Atual()) {
                const QString nome = abas_.Nome(abas_.AbaAtual());
                // The result codes follow the order of the buttons: first rjSim, then rjNao, then
                // rjCancelado. Changing one list means changing the other.
                const int r = MensagemFormatadaComCampos(
                    QStringLiteral(" Elaboração do laudo."),
                    QStringLiteral("{\\rtf1\\ansi Deseja reescrever o laudo {\\b [xx_CAMPO_xx]}?\\par\\par Ou "
                                   "prefere manter o laudo atual e criar um novo laudo com as novas "
                                   "configura\\u231?\\u245?es?\\par}"),
                    650, tiPergunta,
                    {QStringLiteral("Reescrever laudo"), QStringLiteral("Manter laudo atual e criar novo"),
                     QStringLiteral("Cancelar")},
                    0, {rjSim, rjNao, rjCancelado}, nullptr, {}, false, {nome});
                if (r == rjCancelado) return;
                if (r == rjSim)
                    ActReescreverRelatorioExecute();
                else if (r == rjNao)
                    CriaNovoLaudo();
            }
            AtualizaDicaDaNorma();
        }
    }
    if (QWidget* proximo = c->nextInFocusChain()) proximo->setFocus();
}

// A choice made while the list is still open is not processed. In either case the combo then
// returns to the table that is really active, so a failed read does not leave the rejected name in
// view.
void TFOrvan::ComboNormaSelecionadaSelect() {
    QComboBox* c = ComboNormaSelecionada;
    if (!c->view()->isVisible()) ProcessaEscolhaDaNorma();
    const QSignalBlocker bloqueio(c);
    c->setCurrentIndex(c->findText(NomeDaNormaNoRegistro(Estado().CriteriosAtivos.Dcr)));
    AtualizaDicaDaNorma();
}

// Makes the list wide enough for its longest text plus 50 pixels. With a combo of 300 and a
// longest text of 420 the minimum is 470; with texts of at most 200 it is 350.
void TFOrvan::ComboNormaSelecionadaDropDown() {
    QComboBox* c = ComboNormaSelecionada;
    if (c->count() < 1) return;
    c->setMaxVisibleItems(8);
    const QFontMetrics m(c->font());
    int maior = 0;
    for (int i = 0; i < c->count(); ++i) maior = std::max(maior, m.horizontalAdvance(c->itemText(i)));
    c->view()->setMinimumWidth(std::max(c->width(), maior) + 50);
}

// The update command is visible only while the count is above zero; the same text serves the
// status line and the tooltip.
void TFOrvan::MostraNormasParaAtualizar(int Contagem) {
    QAction* a = Acao(tComandoOrvan::ActAtualizarNormas);
    a->setVisible(Contagem > 0);
    const QString dica = DicaDeNormasParaAtualizar(Contagem);
    a->setStatusTip(dica);
    a->setToolTip(dica);
}
