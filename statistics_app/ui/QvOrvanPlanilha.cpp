// What the main window adds around the sample grid: titles and row numbers drawn, growth at the edges, the
// cell menu, the use of rows and columns, the lock and its password, alignment, the sheet's look and the name
// check after a read.
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Qv_Pesquisa.h"
#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/ComandosDaPlanilha.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/DefinicoesDosComandos.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The section name used for the sheet's look when it is read, saved and reset. A change here would
// orphan the keys already stored under it.
const QString SecaoLayOut = QStringLiteral("LayOut");
// In hexadecimal this is 808080: the three colour bytes are equal (128), so the order of the
// channels in the number makes no difference.
constexpr int CorFundoPadrao = 8421504; // grey

} // namespace

// The grid's mouse reaches the window through this filter, so that the window's own filter stays as it is.
class TFOrvan::tFiltroDaGrade : public QObject {
public:
    tFiltroDaGrade(TFOrvan* janela, TGridOrvan* grade) : QObject(grade), janela_(janela), grade_(grade) {}

protected:
    // Returning true ends the event here and the grid does not see it; false lets the grid go on
    // with it. A double-click on a title and a left press on the corner are swallowed, while a
    // release is reported to the window and then still passed to the grid.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Other buttons go straight to the grid; the cell menu does not depend on them, since
            // it comes as its own ContextMenu event below.
            if (m->button() != Qt::LeftButton) break;
            int c = -1, r = -1;
            if (!grade_->MouseToCell(m->position().toPoint(), c, r)) break;
            if (e->type() == QEvent::MouseButtonDblClick) {
                if (r == 0 && c >= 1) {
                    janela_->GridAmostraDblClick(c, r);
                    return true;
                }
            } else if (e->type() == QEvent::MouseButtonPress) {
                if (c == 0 && r == 0) {
                    janela_->GridAmostraMouseDown(c, r);
                    return true;
                }
            } else {
                janela_->GridAmostraMouseUp(c, r);
            }
            break;
        }
        case QEvent::ContextMenu:
            janela_->GridAmostraContextPopup(static_cast<QContextMenuEvent*>(e)->pos());
            return true;
        default: break;
        }
        return false;
    }

private:
    TFOrvan* janela_;
    TGridOrvan* grade_;
};

namespace {

// The tendency marks (unknown, proportional, inverse) and the homogenisation-factor mark of the titles.
QPixmap marcaDeTitulo(int tipo) {
    // The pixmap is 16 by 12, and the title drawing counts on that width when it places the mark.
    // Y grows downwards, so the line from (2, 10) to (13, 2) rises to the right. Kinds other than
    // 1, 2 and 3 give the question mark.
    QPixmap p(16, 12);
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(QColor(0, 0, 128), 1.5));
    switch (tipo) {
    case 1: c.drawLine(2, 10, 13, 2); break; // grows with the value
    case 2: c.drawLine(2, 2, 13, 10); break; // falls with the value
    case 3:
        c.setBrush(QColor(255, 200, 0));
        c.drawEllipse(QRect(3, 1, 9, 9));
        break;
    default: c.drawText(QRect(0, 0, 16, 12), Qt::AlignCenter, QStringLiteral("?")); break;
    }
    return p;
}

// A font given in pixels has no point size (-1): its size in points is taken from the pixels, so that the
// stored font is not shrunk to one point.
TFonte fonteDe(const QFont& f) {
    TFonte t = TFonte::DeQFont(f);
    // Pixels become points at 96 dots per inch, 72 points to the inch, and the added 48 rounds to
    // the nearest: 13 pixels give (936 + 48) / 96 = 10 points. With neither size known the font
    // takes 8 points.
    if (t.Tamanho <= 0) t.Tamanho = f.pixelSize() > 0 ? std::max(1, (f.pixelSize() * 72 + 48) / 96) : 8;
    return t;
}

// The clipboard may hold no data object at all, hence the null test before asking for text.
bool areaDeTransferenciaComTexto() {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasText();
}

} // namespace

// Meant to run once for a window: a call installs a new filter and builds a new menu, so a second
// one would have a left release handled twice.
void TFOrvan::ConectaGradeDaAmostra() {
    TGridOrvanDados& d = GridAmostra->Dados();
    GridAmostra->OnDrawCell() = [this](QObject*, int c, int r, const QRect& ret, TGridDrawState) {
        GridAmostraDrawCell(c, r, ret);
    };
    // The sheet outlives this window (it is the program's): what it calls here goes with the window.
    ligacoes_.Troca(GridAmostra->AoSairDaEdit(), [this](QObject*) { GridAmostraAoSairDaEdit(); });
    eventosDeFora_.Troca(GridAmostra->OnChangePlanilha(), [this](QObject*) { GridAmostraChangePlanilha(); });
    ligacoes_.Troca(GridAmostra->onChangeEditavel(), [this](QObject*) { GridAmostraChangeEditavel(); });
    ligacoes_.Troca(d.AoMoverColuna, [this](int De, int Para) { GridAmostraColumnMoved(De, Para); });
    ligacoes_.Troca(d.AoSelecionarCelula, [this](int c, int r) { MostraPosicao(c, r); });
    GridAmostra->viewport()->installEventFilter(new tFiltroDaGrade(this, GridAmostra));

    // The menu stays empty until PopupMenuCelulaPopup fills it, which happens again at each
    // opening.
    PopupMenuCelula = new QMenu(this);
    PopupMenuCelula->setObjectName(QStringLiteral("PopupMenuCelula"));
}

// Paints the titles and the row number column. Other cells are left as they are, and without a
// painter nothing is done. The painter belongs to the grid, so both branches save its state and
// restore it before they return.
void TFOrvan::GridAmostraDrawCell(int ACol, int ARow, const QRect& Rect) {
    QPainter* canvas = GridAmostra->Canvas();
    if (!canvas) return;
    QPainter& p = *canvas;
    TGridOrvanDados& d = GridAmostra->Dados();
    if (ARow == 0 && ACol >= 1) {
        p.save();
        // The title font of column 0 serves the titles of all columns here, which is why reading
        // the look from the ini sets just that one.
        p.setFont(d.FonteTitulo(0).ParaQFont());
        if (const TVariavel* v = d.VariavelDaColuna(ACol)) {
            p.fillRect(Rect, d.FixedColor);
            const QStringList linhas = d.Celula(ACol, 0).left(255).split(QLatin1Char('\r'));
            // Dividing by one more than the number of lines leaves half a band free above and
            // below. Two lines in a height of 60 give b = 20, with tops at 10 and 30 and the last
            // band ending at 50. The split yields at least one piece, so the divisor is 2 or more.
            const int b = Rect.height() / (int(linhas.size()) + 1);
            p.setPen(CorParaQColor(d.FonteTitulo(0).Cor));
            // A title wider than its column stays inside it, ended by an ellipsis: centred, "Área privativa (m²)"
            // ran into the row numbers on its left.
            p.setClipRect(Rect);
            for (int k = 0; k < linhas.size(); ++k) {
                // The split is made at the carriage return, so a CR LF pair leaves its line feed
                // at the head of the next piece; it must go before the text is measured and drawn.
                QString t = QString(linhas[k]).remove(QLatin1Char('\n'));
                int esquerda = Rect.left() + (Rect.width() - p.fontMetrics().horizontalAdvance(t)) / 2;
                if (p.fontMetrics().horizontalAdvance(t) > Rect.width()) {
                    // The 4 pixels taken off are a margin of 2 on either side, matching the start
                    // at left + 2. The max keeps a very narrow column from passing a negative
                    // width.
                    t = p.fontMetrics().elidedText(t, Qt::ElideRight, std::max(0, Rect.width() - 4));
                    esquerda = Rect.left() + 2;
                }
                const int topo = Rect.top() + b / 2 + b * k;
                p.drawText(esquerda, topo + p.fontMetrics().ascent(), t);
            }
            const uint8_t modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
            // QRect's right() is the last pixel inside, hence the + 1. For a column from 100 to
            // 179 the corner falls at 162, the 16 pixel mark covers 162 to 177 and 2 pixels stay
            // free.
            const QPoint canto(Rect.right() + 1 - 18, Rect.top() + 1);
            // Outside the descriptive mode, variables in use other than the dependent one show
            // their tendency. A Comportamento above 2 is turned into 0, the question mark; passed
            // on as it is, a 3 would draw the homogenisation-factor mark.
            if (modo != ModalidadeDescritiva && v->Usada && !v->Dependente)
                p.drawPixmap(canto, marcaDeTitulo(v->Comportamento <= 2 ? v->Comportamento : 0));
            else if (modo == ModalidadeDescritiva && v->Usada && !v->Dependente && v->FatorDeHomogeneizacao &&
                     Contexto().EstadoDaJanela.CriarValorHomogeneizadoAutomaticamente)
                p.drawPixmap(canto, marcaDeTitulo(3));
        } else {
            // A column without a variable gets a blue line in place of a title. With a title row
            // from 0 to 29 the line lies at y = 30 - 30 / 3 = 20.
            const int y = Rect.bottom() + 1 - (Rect.top() + Rect.bottom() + 1) / 3;
            p.setPen(QPen(QColor(0, 0, 255), 2));
            p.drawLine(Rect.left() + 3, y, Rect.right() + 1 - 3, y);
        }
        p.restore();
        return;
    }
    if (ACol != 0) return;
    p.save();
    p.setFont(FonteIndices);
    // The index column is as wide as the digits needed for the row count plus 24 pixels: 3 digits
    // of 7 pixels give 45. It is worked out during painting, so it follows both growth of the
    // sheet and a new index font. Setting it just when it differs keeps a repaint from touching
    // the layout again.
    const int digitos = DigitosDoIndice(d.RowCount());
    const int largura = digitos * p.fontMetrics().horizontalAdvance(QLatin1Char('8')) + 24;
    if (d.ColWidths(0) != largura) d.SetColWidths(0, largura);
    p.fillRect(Rect, d.FixedColor);
    p.setPen(QColor(Qt::black));
    const QString texto = d.Celula(0, ARow);
    p.drawText(QRect(Rect.left() + 2, Rect.top(), Rect.width() - 2, Rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
               texto);
    // The last row in use is closed by a thick line ending in a small arrowhead at the right. The
    // corner cell also reaches this point, so the test for row 1 or more keeps the mark off it
    // when the last used row is 0.
    if (ARow >= 1 && ARow == d.UltimaLinhaUsada()) {
        const int l = Rect.left(), r = Rect.right() + 1, b = Rect.bottom() + 1;
        p.setPen(QPen(QColor(Qt::black), 2));
        const QPoint pontos[] = {{l, b - 1}, {r, b - 1}, {r - 12, b - 5}, {r - 12, b - 3}, {r - 6, b - 3}};
        p.drawPolyline(pontos, 5);
    }
    p.restore();
}

// The command takes no column, so the clicked one must be made current before it runs. The current
// row is kept, but raised to 1 if it is the title row. On a locked sheet nothing happens.
void TFOrvan::GridAmostraDblClick(int ACol, int ARow) {
    if (ARow != 0 || ACol < 1 || !GridAmostra->Editavel()) return;
    GridAmostra->MoveCelula(ACol, std::max(GridAmostra->Row(), 1));
    ActionDefinirVariavelAtualExecute();
}

void TFOrvan::GridAmostraMouseDown(int ACol, int ARow) {
    if (ACol == 0 && ARow == 0) ActionSelecionaTodaAPlanilhaExecute();
}

// A release over column 0 may end a change of row height. The height of row 1 is stored only if
// the default height really changed, so plain clicks on row numbers write nothing.
// LeAspectoDaPlanilha puts the stored value back into row 1 and calls the same
// AjustaAlturaPadraoDasLinhas.
void TFOrvan::GridAmostraMouseUp(int ACol, int) {
    if (ACol != 0) return;
    TGridOrvanDados& d = GridAmostra->Dados();
    const int antes = d.DefaultRowHeight();
    d.AjustaAlturaPadraoDasLinhas();
    if (d.DefaultRowHeight() != antes && IniPrincipal) {
        IniPrincipal->WriteInteger(SecaoLayOut, QStringLiteral("GrHL"), d.RowHeights(1));
        IniPrincipal->UpdateFile();
    }
}

// Runs the follow-up of an edit in the current cell: a possible new column, growth, width,
// equations, last used row, and finally the mark that the data changed.
void TFOrvan::GridAmostraAoSairDaEdit() {
    // An edit that changed no value is no change: the sheet is not marked and the search stays.
    if (GridAmostra->EdicaoSemMudanca()) return;
    TGridOrvanDados& d = GridAmostra->Dados();
    const uint8_t modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
    if (modo == ModalidadeDescritiva && Contexto().EstadoDaJanela.CriarValorHomogeneizadoAutomaticamente &&
        !d.ExisteColunaValorHomogeneizado()) {
        // The homogenised value column is created once at least two variables are in use; with one
        // or none it waits for a later edit. Counting starts at 1 because column 0 holds the row
        // numbers.
        int usadas = 0;
        for (int c = 1; c < d.ColCount(); ++c) usadas += d.VariavelUsada(c) ? 1 : 0;
        if (usadas > 1) d.CriaColunaValorHomogeneizado();
    }
    CresceAoEditarNaBorda(d, d.Col(), d.Row());
    if (Acao(tComandoOrvan::ActAutoColWidth)->isChecked())
        AjustaLarguraDaColuna(d.Col(), LarguraDoConteudo(d.Col(), d.Row()));
    // The equations of the row are brought up to date before the row is tested for data, so the
    // test sees their new results.
    d.RecalculaEquacoesDaLinhaAtual();
    // A value emptied can leave its row with none: the row is no element any more.
    if (!d.LinhaComDados(d.Row())) d.AtualizaUltimaLinhaUsada();
    GridAmostraGridModificado();
}

void TFOrvan::GridAmostraGridModificado() { RegistraAlteracao(alDadosDaPlanilha); }

// Copies the state from the grid instead of receiving it, so calling it again does no harm. The
// lock commands rely on that: they call it themselves, besides the grid's own notice.
void TFOrvan::GridAmostraChangeEditavel() {
    Contexto().EstadoDaJanela.PlanilhaEditavel = GridAmostra->Editavel() ? 1 : 0;
}

// The masks of the search go by column position, so they have to move along with the column;
// otherwise they would apply to other variables. Without a search there is nothing to move.
void TFOrvan::GridAmostraColumnMoved(int De, int Para) {
    if (Estado().Pesquisa()) MoveMascaras(Estado().Pesquisa()->Mascaras, De, Para);
}

void TFOrvan::MostraPosicao(int ACol, int ARow) {
    if (auto* posicao = qobject_cast<QLabel*>(painel(tPainelOrvan::PanelLinhaColuna)))
        posicao->setText(TextoDaPosicao(GridAmostra->Dados(), ACol, ARow));
}

void TFOrvan::GridAmostraContextPopup(const QPoint& Ponto) {
    int c = -1, r = -1;
    // A miss is passed on as -1, -1, which PopupMenuCelulaPopup takes as a click outside the
    // cells.
    if (!GridAmostra->MouseToCell(Ponto, c, r)) c = r = -1;
    PopupMenuCelulaPopup(c, r);
    // The point is in the viewport's coordinates, as the filter sits on the viewport. QMenu::popup
    // returns at once, so the menu has to live on after this method.
    PopupMenuCelula->popup(GridAmostra->viewport()->mapToGlobal(Ponto));
}

// Rebuilds the menu for the place clicked: outside the cells, the corner, a row number, a title or
// a data cell, tested in that order. Some branches first change the selection, because the
// commands offered act on the selection and not on the clicked cell. The actions are reused from
// one opening to the next, so texts that depend on the selection are set again here.
void TFOrvan::PopupMenuCelulaPopup(int ACol, int ARow) {
    TGridOrvanDados& d = GridAmostra->Dados();
    QMenu* m = PopupMenuCelula;
    m->clear();
    using enum tComandoOrvan;
    // Items that run a command of the window are offered only once that command works; they run its routine,
    // whatever state the command's own action was left in by the last idle moment.
    auto add = [&](tComandoOrvan item, bool habilitado = true) {
        QAction* a = Acao(item);
        const std::optional<tComandoOrvan> requer = DefinicaoDoComando(item).Requer;
        a->setEnabled(habilitado && (!requer || Construido(*requer)));
        m->addAction(a);
        return a;
    };
    auto larguras = [&] {
        add(Pop_AlteraLarguraDasColunas);
        add(Pop_AutoLarguraDasColunas);
    };
    const bool texto = areaDeTransferenciaComTexto();
    // Copy, cut and delete follow the first flag. Pasting has two: the corner hides it when the
    // clipboard has no text, while a data cell shows it disabled.
    auto areaDeTransferencia = [&](bool usavel, bool colaVisivel, bool colaHabilitada) {
        add(Pop_Copiar, usavel);
        add(Pop_CopiarEspecializado, usavel);
        if (colaVisivel) {
            add(Pop_Colar, colaHabilitada);
            add(Pop_ColarEspecializado, colaHabilitada);
        }
        add(Pop_Recortar, usavel);
        add(Pop_Deletar, usavel);
    };
    TGridRect s = GridAmostra->Selection();
    const auto colunasDaSelecao = [&](int m) {
        const QString n = QString::number(m);
        if (m == 1) {
            add(Pop_IncluiColuna)->setText(QStringLiteral("Incluir nova coluna em branco"));
            add(Pop_ExcluirColuna)->setText(QStringLiteral("Excluir a coluna selecionada"));
        } else {
            add(Pop_IncluiColuna)->setText(QStringLiteral("Incluir ") + n + QStringLiteral(" colunas em branco"));
            add(Pop_ExcluirColuna)
                ->setText(QStringLiteral("Excluir as ") + n + QStringLiteral(" colunas selecionadas"));
        }
    };

    if (ACol < 0 || ARow < 0) {
        add(Pop_AutoLarguraDasColunas);
        return;
    }
    if (ACol == 0 && ARow == 0) {
        areaDeTransferencia(true, texto, texto);
        m->addSeparator();
        larguras();
        return;
    }
    if (ACol == 0) {
        // A click on a row number outside the selected rows selects that whole row from column 1
        // on. Inside them the selection stays, so one command can serve several rows.
        if (ARow < s.Top || ARow > s.Bottom) {
            d.SetSelection(RetanguloGrade(1, ARow, d.ColCount() - 1, ARow));
            s = d.Selection();
        }
        bool algumaNaoUsada = false, algumaUsada = false;
        // The conditional picks which of the two flags is set to true. If rows 3 to 5 are selected
        // and just row 4 is out of use, both flags end true and both commands are offered.
        for (int r = s.Top; r <= s.Bottom; ++r) (d.AmostragemUsada(r) ? algumaUsada : algumaNaoUsada) = true;
        const bool varias = s.Bottom > s.Top;
        const QString linha = d.Celula(0, ARow);
        if (algumaNaoUsada)
            add(Pop_Usaramostragem)
                ->setText(varias
                              ? QStringLiteral("Usar todos os elementos da amostra selecionados")
                              : QStringLiteral("Usar elemento da amostra ") + linha + QStringLiteral(" nos cálculos"));
        if (algumaUsada)
            add(Pop_DeconsiderarAmostragem)
                ->setText(varias ? QStringLiteral("Desconsiderar todos os elementos da amostra selecionados")
                                 : QStringLiteral("Desconsiderar elemento da amostra ") + linha +
                                       QStringLiteral(" nos cálculos"));
        m->addSeparator();
        add(Pop_AlteraAlturaDasLinhas);
        return;
    }
    if (ARow == 0) {
        // Only a choice of whole columns (every row with data, as a right-click on a title or "select all" makes it)
        // stands for the columns a title's commands act on: a block of cells selected before merely crosses the
        // clicked column, and deleting every column it crosses would take variables the user never pointed at.
        const bool colunasInteiras = s.Top <= 1 && s.Bottom >= std::max(d.UltimaLinhaUsada(), 1);
        if (ACol < s.Left || ACol > s.Right || !colunasInteiras) {
            // Reaches to the last row of the grid, so the next right-click on this title passes
            // the test above and keeps the selection.
            d.SetSelection(RetanguloGrade(ACol, 1, ACol, d.RowCount() - 1));
            s = d.Selection();
        }
        larguras();
        m->addSeparator();
        const int colunas = s.Right - s.Left + 1;
        const uint8_t modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
        const QString onde = modo == ModalidadeDescritiva ? QStringLiteral("] nos cálculos")
                                                          : QStringLiteral("] nas pesquisas de modelos");
        if (colunas == 1) {
            const TVariavel* v = d.VariavelDaColuna(ACol);
            add(Pop_DefineVariavel)
                ->setText(v ? QStringLiteral("Alterar variável [") + v->Nome + QStringLiteral("]")
                            : QStringLiteral("Criar nova variável"));
            // Shown for any variable, but enabled just for a numeric or equation variable that is
            // not the dependent one yet.
            if (v) add(Pop_VarDependente, (v->Tipo == tvNumerica || v->Tipo == tvEquacao) && !v->Dependente);
            colunasDaSelecao(1);
            // A text variable is not offered for use; the loop over several columns below follows
            // the same rule. One that is already in use can still be taken out.
            if (v && !v->Usada && v->Tipo != tvTexto)
                add(Pop_UsarVariavel)->setText(QStringLiteral("Usar a variável [") + v->Nome + onde);
            if (v && v->Usada)
                add(Pop_NaoUsarVarivel)->setText(QStringLiteral("Não usar a variável [") + v->Nome + onde);
        } else {
            colunasDaSelecao(colunas);
            bool naoUsada = false, usada = false;
            // Columns without a variable count for neither command. A mixed selection offers both.
            for (int c = s.Left; c <= s.Right; ++c)
                if (const TVariavel* v = d.VariavelDaColuna(c)) {
                    if (v->Usada) usada = true;
                    if (!v->Usada && v->Tipo != tvTexto) naoUsada = true;
                }
            if (naoUsada) add(Pop_UsarVariavel)->setText(QStringLiteral("Usar todas as variáveis selecionadas"));
            if (usada) add(Pop_NaoUsarVarivel)->setText(QStringLiteral("Não usar todas as variáveis selecionadas"));
        }
        return;
    }
    // Tells where the click fell before the selection is moved, and is not worked out again
    // afterwards. The texts and the enabled state below depend on that earlier answer.
    const bool dentro = ACol >= s.Left && ACol <= s.Right && ARow >= s.Top && ARow <= s.Bottom;
    if (!dentro) {
        GridAmostra->MoveCelula(ACol, ARow);
        s = d.Selection();
        // The current cell has just changed, so the states of the window's actions are refreshed
        // before the menu shows.
        ActionListUpdate();
    }
    const int linhas = s.Bottom - s.Top + 1, colunas = s.Right - s.Left + 1;
    if (colunas == 1 && !d.ColunaTemVariavel(s.Left))
        add(Pop_DefineVariavel)->setText(QStringLiteral("Criar nova variável"));
    // A click outside the old selection enables the row and clipboard items only if its column
    // holds a variable.
    const bool usavel = dentro || d.ColunaTemVariavel(ACol);
    if (dentro && linhas > 1) {
        add(Pop_IncluirNovaAmostragem)
            ->setText(QStringLiteral("Incluir ") + QString::number(linhas) + QStringLiteral(" elemento na amostra"));
        add(Pop_ExcluirAmostragem)
            ->setText(QStringLiteral("Excluir ") + QString::number(linhas) + QStringLiteral(" elementos da amostra"));
    } else {
        add(Pop_IncluirNovaAmostragem, usavel)
            ->setText(dentro ? QStringLiteral("Incluir novo elemento na amostra")
                             : QStringLiteral("Incluir novo elemento da amostra"));
        add(Pop_ExcluirAmostragem, usavel)->setText(QStringLiteral("Excluir elemento da amostra"));
    }
    colunasDaSelecao(colunas);
    m->addSeparator();
    areaDeTransferencia(usavel, true, texto);
}

void TFOrvan::AlteraUsoDasLinhas(bool Usar) {
    TGridOrvanDados& d = GridAmostra->Dados();
    // The selection is copied first and set again after the change, so the user keeps the same
    // rows selected. The leading :: below is needed: without it the name would find this method
    // and not the free function.
    const TGridRect s = d.Selection();
    if (!::AlteraUsoDasLinhas(d, s, Usar)) return;
    GridAmostraGridModificado();
    d.SetSelection(s);
}

void TFOrvan::AlteraUsoDasColunas(bool Usar) {
    TGridOrvanDados& d = GridAmostra->Dados();
    const TGridRect s = d.Selection();
    const uint8_t modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
    // With no search open, type 0 and a null pointer stand for it. If the function returns false,
    // the sheet is not marked as changed and the check for circular references is skipped.
    if (!::AlteraUsoDasColunas(d, s, Usar, modo, Estado().Pesquisa() ? Estado().Pesquisa()->TipoDePesquisa : 0,
                               Estado().Pesquisa() ? &Estado().Pesquisa()->Mascaras : nullptr))
        return;
    GridAmostraGridModificado();
    d.SetSelection(s);
    // A variable taken into use may close a cycle of equations, and one left out may open it.
    AvisaReferenciaCircular();
}

// Locking asks for no password; one matters only when the sheet is released again.
void TFOrvan::ActionBloqueiaPlanilhaExecute() {
    GridAmostra->SetEditavel(false);
    GridAmostraChangeEditavel();
}

void TFOrvan::ActionLiberaPlanilhaExecute() {
    TGridOrvanDados& d = GridAmostra->Dados();
    // Without a password for changes the sheet is released at once.
    if (d.SenhaDeAlteracao.isEmpty()) {
        GridAmostra->SetEditavel(true);
    } else {
        QString senha;
        if (Servicos().PedeSenha(QStringLiteral("Liberar alterações na planilha "),
                                 QStringLiteral("Senha de liberação"), senha, false) == mrOk) {
            // The comparison is exact, so upper and lower case count, which is why the message
            // mentions Caps Lock. A cancelled dialog or a wrong password leaves the lock as it
            // was.
            if (senha == d.SenhaDeAlteracao)
                GridAmostra->SetEditavel(true);
            else
                Servicos().MensagemDlg(
                    QStringLiteral(
                        "A senha digitada não coincide com a senha para permissão de alteração dos dados.\r\n"
                        "Verifique se o teclado está em maiúsculas ( \"Caps Lock\" ) e tente novamente."),
                    mtError, mbOK);
        }
    }
    GridAmostraChangeEditavel();
}

// Removes the passwords for reading and for changing together with the protection flag. Any answer
// but yes leaves all three untouched. The change is registered because it belongs to the sheet's
// data; whether the grid is editable at the moment is not altered.
void TFOrvan::ActCancelaCadeadoExecute() {
    if (Servicos().MensagemDlg(QStringLiteral("Deseja eliminar todas as senhas desta planilha ?"), mtConfirmation,
                               mbYes | mbNo | mbCancel) != mrYes)
        return;
    TGridOrvanDados& d = GridAmostra->Dados();
    d.SenhaDeLeitura.clear();
    d.SenhaDeAlteracao.clear();
    d.Protegido = false;
    RegistraAlteracao(alDadosDaPlanilha);
}

void TFOrvan::AlinhaColunasSelecionadas(uint8_t Alinhamento) {
    TGridOrvanDados& d = GridAmostra->Dados();
    // Marks the sheet as changed only if at least one column was aligned.
    if (AlinhaColunas(d, d.Selection(), Alinhamento) > 0) GridAmostraGridModificado();
}

// Applies the stored look to the sheet. Keys that are missing fall back on the standard data and
// title fonts, the current index font and the current cell and title colours, so an ini without
// them still gives a complete look. Without an ini the sheet is left alone.
void TFOrvan::LeAspectoDaPlanilha() {
    TGridOrvanDados& d = GridAmostra->Dados();
    if (!IniPrincipal) return;
    TCustomIniFile& ini = *IniPrincipal;
    // The Enter direction: "AvVert" says down; otherwise "AvDir" tells the rightward direction from none.
    const cdAvanco direcao = ini.ReadBool(QStringLiteral("OrvanVIZI"), QStringLiteral("AvVert"), true) ? dAvancoVertical
                             : ini.ReadBool(QStringLiteral("OrvanVIZI"), QStringLiteral("AvDir"), false)
                                 ? dAvancoHorizontal
                                 : dSemAvanco;
    DefineDirecaoAvanco(direcao, false);
    TFonte dados = fonteDe(FontePadraoDados);
    LeFonteIni(ini, SecaoLayOut, QStringLiteral("FsCAm"), dados);
    d.AtribuiFonte(dados);
    TFonte titulos = fonteDe(FontePadraoTitulos);
    LeFonteIni(ini, SecaoLayOut, QStringLiteral("FsTAm"), titulos);
    d.AtribuiFonteTitulo(0, titulos);
    TFonte indices = fonteDe(FonteIndices);
    LeFonteIni(ini, SecaoLayOut, QStringLiteral("FsIAm"), indices);
    FonteIndices = indices.ParaQFont();
    d.Color = CorParaQColor(TCor(ini.ReadInteger(SecaoLayOut, QStringLiteral("GrC"), int(QColorParaCor(d.Color)))));
    d.FixedColor =
        CorParaQColor(TCor(ini.ReadInteger(SecaoLayOut, QStringLiteral("GrFC"), int(QColorParaCor(d.FixedColor)))));
    d.SetCorFundo(CorParaQColor(TCor(ini.ReadInteger(SecaoLayOut, QStringLiteral("GrFD"), CorFundoPadrao))));
    // The stored height goes into row 1 first, and AjustaAlturaPadraoDasLinhas comes after it, the
    // same path as a height changed with the mouse. A grid with just the title row has no row 1 to
    // set.
    if (d.RowCount() > 1)
        d.SetRowHeights(1, ini.ReadInteger(SecaoLayOut, QStringLiteral("GrHL"), d.DefaultRowHeight()));
    d.SetContrasteZebrado(ini.ReadInteger(SecaoLayOut, QStringLiteral("Contraste_Planilha"), 100));
    d.AjustaAlturaPadraoDasLinhas();
    AjustaCoresDasMargens();
    GridAmostra->viewport()->update();
}

// Saves the fonts and colours. Row height, banding and highlights are not part of it: they are
// written where they are changed, so a new setting of the look needs its place chosen and a
// matching read in LeAspectoDaPlanilha.
void TFOrvan::GravaAspectoDaPlanilha() {
    if (!IniPrincipal) return;
    TGridOrvanDados& d = GridAmostra->Dados();
    TCustomIniFile& ini = *IniPrincipal;
    GravaFonteIni(ini, SecaoLayOut, QStringLiteral("FsCAm"), d.Font);
    GravaFonteIni(ini, SecaoLayOut, QStringLiteral("FsTAm"), d.FonteTitulo(0));
    GravaFonteIni(ini, SecaoLayOut, QStringLiteral("FsIAm"), fonteDe(FonteIndices));
    ini.WriteInteger(SecaoLayOut, QStringLiteral("GrC"), int(QColorParaCor(d.Color)));
    ini.WriteInteger(SecaoLayOut, QStringLiteral("GrFC"), int(QColorParaCor(d.FixedColor)));
    ini.WriteInteger(SecaoLayOut, QStringLiteral("GrFD"), int(QColorParaCor(d.CorFundo())));
    ini.UpdateFile();
}

void TFOrvan::ActRetornarLayOutPadraoExecute() {
    if (Servicos().MensagemDlg(QStringLiteral("Deseja alterar as cores e fontes (tipos de letras) da planilha para que "
                                              "fiquem na forma padrão do Orvan Vivo ?"),
                               mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    TGridOrvanDados& d = GridAmostra->Dados();
    DefineDirecaoAvanco(dAvancoVertical, true);
    d.AtribuiFonte(fonteDe(FontePadraoDados));
    for (int c = 0; c < d.ColCount(); ++c) d.AtribuiFonteTitulo(c, fonteDe(FontePadraoTitulos));
    FonteIndices = FontePadraoIndices;
    // A freshly built grid data object supplies the standard cell and title colours, so they are
    // not repeated here.
    const TEditGridDados padrao;
    d.Color = padrao.Color;
    d.FixedColor = padrao.FixedColor;
    d.SetCorFundo(CorParaQColor(CorFundoPadrao));
    d.SetContrasteZebrado(100);
    // GravaAspectoDaPlanilha does not save the contrast, so it is written here, ahead of the
    // UpdateFile that method ends with.
    if (IniPrincipal) IniPrincipal->WriteInteger(SecaoLayOut, QStringLiteral("Contraste_Planilha"), 100);
    if (d.RowCount() > 1) d.SetRowHeights(1, TGridOrvanDados::AlturaPadraoDasLinhas);
    d.AjustaAlturaPadraoDasLinhas();
    GravaAspectoDaPlanilha();
    AjustaLarguraDasColunas();
    // The margins around the sheet wear the sheet's background.
    AjustaCoresDasMargens();
    GridAmostra->viewport()->update();
}

void TFOrvan::ConfiguraAspecto() {
    TGridOrvanDados& d = GridAmostra->Dados();
    // The dialog works on these copies. If it returns false, the method leaves before anything is
    // applied, so the sheet and the ini stay as they were. The two highlights travel as 1 or 0.
    TFonte titulos = d.FonteTitulo(0), dados = d.Font, indices = fonteDe(FonteIndices);
    int linhas = d.DestacarAmostragensNaoUsadas() ? 1 : 0, variaveis = d.DestacarVariaveisNaoUsadas() ? 1 : 0;
    int contraste = d.ContrasteZebrado();
    TCor entorno = QColorParaCor(d.CorFundo()), corDados = QColorParaCor(d.Color),
         corTitulos = QColorParaCor(d.FixedColor);
    // The dialog's defaults: the grid's design font (titles take it in bold).
    if (!ConfiguraAspectoDaPlanilha(titulos, dados, indices, linhas, variaveis, contraste, entorno, corDados,
                                    corTitulos, fonteDe(FontePadraoDados)))
        return;
    d.AtribuiFonte(dados);
    // All titles receive the same font, column 0 included, which is the one that gets drawn and
    // saved.
    for (int c = 0; c < d.ColCount(); ++c) d.AtribuiFonteTitulo(c, titulos);
    FonteIndices = indices.ParaQFont();
    d.Color = CorParaQColor(corDados);
    d.FixedColor = CorParaQColor(corTitulos);
    d.SetCorFundo(CorParaQColor(entorno));
    d.SetContrasteZebrado(contraste);
    d.DefineDestacarAmostragensNaoUsadas(linhas == 1);
    d.DefineDestacarVariaveisNaoUsadas(variaveis == 1);
    GravaAspectoDaPlanilha();
    // Banding and highlights are kept where their own commands keep them, so the next start shows the same.
    Acao(tComandoOrvan::ActionDestacarVariaveisNaoUsadas)->setChecked(variaveis == 1);
    Acao(tComandoOrvan::ActionDestacaAmostragemNaoUsada)->setChecked(linhas == 1);
    if (IniPrincipal) {
        IniPrincipal->WriteInteger(SecaoLayOut, QStringLiteral("Contraste_Planilha"), contraste);
        IniPrincipal->WriteBool(SecaoLayOut, QStringLiteral("VDVNU"), variaveis == 1);
        IniPrincipal->WriteBool(SecaoLayOut, QStringLiteral("VDANU"), linhas == 1);
        IniPrincipal->UpdateFile();
    }
    AjustaCoresDasMargens();
    GridAmostra->viewport()->update();
}

void TFOrvan::VerificaNomesDasVariaveis() {
    ::VerificaNomesDasVariaveis(GridAmostra->Dados());
    GridAmostra->viewport()->update();
}

// The search masks go along with the columns, so that they still match the variables once columns
// have closed up. Without a search a null pointer is passed.
void TFOrvan::CompactaColunas() {
    ::CompactaColunas(GridAmostra->Dados(), Estado().Pesquisa() ? &Estado().Pesquisa()->Mascaras : nullptr);
    GridAmostra->viewport()->update();
}
