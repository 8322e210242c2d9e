// What the main window shows around the data: the caption and the sheet's header panels, the settings read
// when the window is created, column widths, the margin panels, the tab set with its arrows, the switch
// between the sheet page and a report page, the report-page editing commands, the deletion of several
// reports and the update of the criteria tables.
#include "base/core/QvBase.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_ExcluiLaudos.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/ModoEstatistico.h"
#include "statistics_app/core/VistaDaJanela.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "updates/ui/Qv_Update.h"
#include "updates/ui/Qv_UpdateComponentesOrvan.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "statistics_app/ui/JanelasDoOrvan.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The settings sit in two sections: SecaoOrvan holds the margins, the statistical mode and the
// general switches, SecaoLayOut the highlights, the column widths and the item list. Section and
// key names are what is looked up in the stored file, so renaming one makes every user fall back
// to the default.
const QString SecaoOrvan = QStringLiteral("OrvanVIZI");
const QString SecaoLayOut = QStringLiteral("LayOut");

// Without an open settings file the answer is the caller's default, so LeConfiguracoes can run
// from start to end in that case too.
bool leBool(const QString& Secao, const QString& Chave, bool Padrao) {
    return IniPrincipal ? IniPrincipal->ReadBool(Secao, Chave, Padrao) : Padrao;
}

int leInteiro(const QString& Secao, const QString& Chave, int Padrao) {
    return IniPrincipal ? IniPrincipal->ReadInteger(Secao, Chave, Padrao) : Padrao;
}

// Without a settings file the choice holds for this session only. With one, UpdateFile follows
// each write, so no later step has to remember to save.
void gravaBool(const QString& Secao, const QString& Chave, bool Valor) {
    if (!IniPrincipal) return;
    IniPrincipal->WriteBool(Secao, Chave, Valor);
    IniPrincipal->UpdateFile();
}

// The proportions are kept, so the result can be smaller than 18 in one direction: a 36 by 24
// picture becomes 18 by 12. A null picture is replaced by a pixmap of full size, because the
// QPainter of riscada cannot draw on a null one.
QPixmap reduzida(const QPixmap& p) {
    return p.isNull() ? QPixmap(18, 18) : p.scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The stroke runs from the lower left to the upper right corner and is measured on the reduced
// picture, not on a fixed 18: for an 18 by 12 result it goes from (1, 11) to (17, 1).
QPixmap riscada(const QPixmap& p) {
    QPixmap r = reduzida(p);
    QPainter c(&r);
    c.setPen(QPen(QColor(200, 40, 40), 2));
    c.drawLine(1, r.height() - 1, r.width() - 1, 1);
    return r;
}

} // namespace

// Clicks, double clicks and drags on the pictures and panels of the view; they reach the window before its
// own filter, which only knows the pictures of the status panel. The window gives its controls, which it makes
// after the filter, and the pictures and panels it watches as it makes them.
class TFOrvan::TFiltroDaVista : public QObject {
public:
    TFiltroDaVista(TFOrvan& j, const TControlesDoOrvan& Controles) : QObject(&j), j_(j), c_(Controles) {}
    // A click on W chooses the statistical mode.
    void ObservaModo(QWidget* W) { observa(modo_, W); }
    // A click on W offers the automatic column widths.
    void ObservaLarguras(QWidget* W) { observa(larguras_, W); }

protected:
    // Returning true consumes the event. The margin panels are told apart by comparing pointers,
    // the pictures and mode panels by their presence in a set; objects that are not widgets are
    // passed on at once.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        const bool margem = w == c_.PanelMargemEsqPlanilha || w == c_.PanelMargemTopPlanilha;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            // Only the left button starts a drag; a right press passes through, so the panel's
            // context menu still opens. The pointer position and the panel's size are both taken
            // here and stay fixed for the whole drag.
            if (margem && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                arrasto_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
                inicial_ = w == c_.PanelMargemEsqPlanilha ? w->width() : w->height();
                arrastando_ = true;
                return true;
            }
            break;
        case QEvent::MouseMove:
            // The new size is always worked out from the start of the drag, not from the last
            // move, so the limits applied by DefineMargem do not add up to a drift. A left margin
            // of 5 grabbed at x 100 and pulled to x 130 asks for 5 + 30 = 35; pulling back to 100
            // asks for 5 again.
            if (margem && arrastando_) {
                const QPoint d = static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - arrasto_;
                j_.DefineMargem(w, inicial_ + (w == c_.PanelMargemEsqPlanilha ? d.x() : d.y()));
                return true;
            }
            break;
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            // The release of any button ends the drag. It must clear arrastando_, otherwise a
            // later move over the panel would go on resizing it from the old starting point.
            if (margem) {
                arrastando_ = false;
                return true;
            }
            // The pictures act on release, with any button, and the menu opens at the pointer.
            if (modo_.contains(w)) {
                j_.SelecionaModoEstatisticoClick(m->globalPosition().toPoint());
                return true;
            }
            if (larguras_.contains(w)) {
                c_.PopMenuAutoCol->popup(m->globalPosition().toPoint());
                return true;
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            // Qt sends press, release, double click and release. The first pair has already begun
            // and ended a drag without movement, so AlternaMargem reads an unchanged size here;
            // the last release finds no drag and is simply consumed.
            if (margem) {
                j_.AlternaMargem(w);
                return true;
            }
            break;
        default: break;
        }
        // Qt calls the filter installed last first, so false hands the event on to filters
        // installed earlier and then to the widget itself.
        return false;
    }

private:
    // Registration and installation go together: an installed filter whose widget is in neither
    // set and is no margin panel lets all its events through.
    void observa(QSet<const QObject*>& Grupo, QWidget* W) {
        Grupo.insert(W);
        W->installEventFilter(this);
    }
    TFOrvan& j_;
    // Kept as a reference and read at each event: CriaVista builds the filter first and assigns
    // the margin panels and PopMenuAutoCol afterwards, so pointers copied in the constructor would
    // miss them.
    const TControlesDoOrvan& c_;
    QSet<const QObject*> modo_, larguras_;
    QPoint arrasto_;
    int inicial_ = 0;
    bool arrastando_ = false;
};

// Builds onto panels, actions, layouts and a grid that must already exist, since they are used
// here without a check. It must run before LeConfiguracoes, which sizes the margin panels created
// here and switches the column-width pictures.
void TFOrvan::CriaVista() {
    // The window is passed twice, once as the receiver of the commands and once as the set of its
    // controls. It is also the filter's parent and so deletes it.
    auto* filtro = new TFiltroDaVista(*this, *this);

    // The mode pictures sit in the statistics icon panel; the column-width pictures with the sheet's marks.
    QWidget* icone = painel(tPainelOrvan::PanelIconeEstatistico);
    // The panel must come without a layout, as a Qt widget takes only one.
    auto* modo = new QHBoxLayout(icone);
    modo->setContentsMargins(1, 1, 1, 1);
    using enum tImagemOrvan;
    modo->addWidget(novaImagem(ImageModoInferencial, icone, reduzida(FImagens()->ImgConvPInferencia())));
    modo->addWidget(novaImagem(ImageModoDescritiva, icone, reduzida(FImagens()->ImgConvPaFatores())));
    // Both mode pictures share the panel, and the view starts with the inferential one showing.
    imagem(ImageModoDescritiva)->hide();
    QWidget* estado = painel(tPainelOrvan::PanelEstadoPlanilha);
    // The cast is unchecked: the panel must have a box layout. The pictures are appended at its
    // end, so a spacer at position 0 stays there, where AtualizaTitulo looks for it to reserve
    // room for the text.
    auto* marcas = static_cast<QBoxLayout*>(estado->layout());
    marcas->addWidget(novaImagem(ImgAutoCol, estado, reduzida(FImagens()->ImageIconeLarguraColuna())));
    marcas->addWidget(novaImagem(ImageNaoAutoCol, estado, riscada(FImagens()->ImageIconeLarguraColuna())));
    for (tImagemOrvan i : {ImageModoInferencial, ImageModoDescritiva}) filtro->ObservaModo(imagem(i));
    for (tImagemOrvan i : {ImgAutoCol, ImageNaoAutoCol}) filtro->ObservaLarguras(imagem(i));
    for (tPainelOrvan p : {tPainelOrvan::PanelIconeEstatistico, tPainelOrvan::PanelEstatisticaSelecionada})
        filtro->ObservaModo(painel(p));
    auto* cabecalho = static_cast<QBoxLayout*>(PainelCabecalho->layout());
    // Each label is inserted at position 0, so the last one made ends up leftmost: the row count
    // stands before the column count. The starting text is provisional; AtualizaTitulo writes each
    // label's own wording.
    for (tPainelOrvan p : {tPainelOrvan::PainelNColunas, tPainelOrvan::PainelNLinhas}) {
        auto* l = new QLabel(TextoDeElementos(0), PainelCabecalho);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMargin(2);
        registraPainel(p, l);
        cabecalho->insertWidget(0, l);
    }

    // The margin panels around the sample grid.
    auto* folha = static_cast<QBoxLayout*>(PainelPlanilha->layout());
    // The grid moves from the sheet's layout into a nested one: the top margin spans the full
    // width, and below it the left margin stands beside the grid. removeWidget does not change the
    // grid's parent; it becomes a child of the new area when the row layout joins the vertical
    // one. The stretch of 1 leaves all remaining space to the grid.
    folha->removeWidget(GridAmostra);
    auto* area = new QWidget(PainelPlanilha);
    auto* vertical = new QVBoxLayout(area);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    PanelMargemTopPlanilha = new QWidget(area);
    PanelMargemTopPlanilha->setObjectName(QStringLiteral("PanelMargemTopPlanilha"));
    vertical->addWidget(PanelMargemTopPlanilha);
    auto* linha = new QHBoxLayout;
    linha->setSpacing(0);
    PanelMargemEsqPlanilha = new QWidget(area);
    PanelMargemEsqPlanilha->setObjectName(QStringLiteral("PanelMargemEsqPlanilha"));
    linha->addWidget(PanelMargemEsqPlanilha);
    linha->addWidget(GridAmostra, 1);
    vertical->addLayout(linha, 1);
    folha->addWidget(area, 1);
    for (QWidget* m : {PanelMargemEsqPlanilha, PanelMargemTopPlanilha}) {
        m->setAutoFillBackground(true);
        m->installEventFilter(filtro);
        // With this policy Qt builds the context menu from the panel's own actions, in the order
        // in which they are added below: hide, centre, edit.
        m->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    PanelMargemEsqPlanilha->setCursor(Qt::SizeHorCursor);
    PanelMargemTopPlanilha->setCursor(Qt::SizeVerCursor);
    // A starting size until LeConfiguracoes applies the stored one. The sizes are fixed ones
    // because only DefineMargem and AjustaCoresDasMargens are meant to change them, not the
    // layout.
    PanelMargemEsqPlanilha->setFixedWidth(5);
    PanelMargemTopPlanilha->setFixedHeight(5);

    PanelMargemEsqPlanilha->addAction(Acao(tComandoOrvan::ActMargemEsqOcultar));
    PanelMargemTopPlanilha->addAction(Acao(tComandoOrvan::ActMargemTopoOcultar));
    // Both panels offer the same centring action, and from either of them it moves the left margin
    // only.
    PanelMargemEsqPlanilha->addAction(Acao(tComandoOrvan::ActMargemCentralizar));
    PanelMargemTopPlanilha->addAction(Acao(tComandoOrvan::ActMargemCentralizar));
    PanelMargemEsqPlanilha->addAction(Acao(tComandoOrvan::ActMargemEsqEdit));
    PanelMargemTopPlanilha->addAction(Acao(tComandoOrvan::ActMargemTopoEdit));

    // Column widths.
    PopMenuAutoCol = new QMenu(this);
    PopMenuAutoCol->setObjectName(QStringLiteral("PopMenuAutoCol"));
    for (tComandoOrvan c : {tComandoOrvan::ActAjustarLargurasAuto, tComandoOrvan::ActNaoAjustarLargAuto,
                            tComandoOrvan::ActAjustarLarguraDasColunasSelecionadas})
        PopMenuAutoCol->addAction(Acao(c));
    // The actions are shared objects, so a state set on them elsewhere shows in this menu too. All
    // are made usable again just before it opens, and that change is likewise seen wherever else
    // they appear.
    connect(PopMenuAutoCol, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : PopMenuAutoCol->actions()) {
            a->setEnabled(true);
            a->setVisible(true);
        }
    });

    // The tab set's arrows; the tab bar's own scroll buttons would duplicate them.
    auto* abas = static_cast<QBoxLayout*>(PanelTabSetOrvan->layout());
    TabSetOrvan->setUsesScrollButtons(false);
    TabSetOrvan->setExpanding(false);
    TabSetOrvan->setElideMode(Qt::ElideNone);
    auto seta = [this](QWidget* Pai, const char* Nome, Qt::ArrowType Seta, const QString& Dica) {
        auto* b = new QToolButton(Pai);
        b->setObjectName(QLatin1String(Nome));
        b->setArrowType(Seta);
        b->setAutoRaise(true);
        b->setToolTip(Dica);
        b->setFixedSize(20, 18);
        return b;
    };
    PanelTabSetaEsq = new QWidget(PanelTabSetOrvan);
    PanelTabSetaEsq->setObjectName(QStringLiteral("PanelTabSetaEsq"));
    // Room for the two buttons: 20 + 1 of spacing + 20 = 41 of the 45 pixels. A wider button in
    // seta needs a wider panel here.
    PanelTabSetaEsq->setFixedWidth(45);
    auto* esq = new QHBoxLayout(PanelTabSetaEsq);
    esq->setContentsMargins(0, 0, 0, 0);
    esq->setSpacing(1);
    BtnVaParaAbaPlanilha = seta(PanelTabSetaEsq, "BtnVaParaAbaPlanilha", Qt::UpArrow, QStringLiteral("Planilha"));
    BtnTabSetaEsq = seta(PanelTabSetaEsq, "BtnTabSetaEsq", Qt::LeftArrow, {});
    esq->addWidget(BtnVaParaAbaPlanilha);
    esq->addWidget(BtnTabSetaEsq);
    PanelTabSetaDir = new QWidget(PanelTabSetOrvan);
    PanelTabSetaDir->setObjectName(QStringLiteral("PanelTabSetaDir"));
    auto* dir = new QHBoxLayout(PanelTabSetaDir);
    dir->setContentsMargins(0, 0, 2, 0);
    BtnTabSetaDir = seta(PanelTabSetaDir, "BtnTabSetaDir", Qt::RightArrow, {});
    dir->addWidget(BtnTabSetaDir);
    abas->insertWidget(0, PanelTabSetaEsq);
    abas->addWidget(PanelTabSetaDir);
    abas_.LigaSetas(*TabSetOrvan, {PanelTabSetOrvan, PanelTabSetaEsq, PanelTabSetaDir, BtnVaParaAbaPlanilha,
                                   BtnTabSetaEsq, BtnTabSetaDir});
    PanelTabSetOrvan->installEventFilter(filtro);
    // The page is switched first, then the arrows are refreshed. The signal also comes from
    // setCurrentIndex in code, but not when the index stays the same, nor while the tab set's
    // signals are blocked; ActEscluirVarioslaudosExecute therefore makes both calls itself.
    connect(TabSetOrvan, &QTabBar::currentChanged, this, [this](int i) {
        TabSetOrvanChange(i);
        abas_.AtualizaSetas();
    });
    // The criteria-table selector heads the report page.
    auto* barra = new QWidget(centralWidget());
    registraPainel(tPainelOrvan::PanelNormaSelecionada, barra);
    CriaSeletorDeNormas(barra);
    auto* central = static_cast<QBoxLayout*>(centralWidget()->layout());
    // The position is looked up, so the selector stands directly above the work area whatever else
    // the central layout holds. It stays hidden until TabSetOrvanChange brings a report into view.
    central->insertWidget(central->indexOf(NBAreaDeTrabalho), barra);
    barra->hide();

    // Hidden once the menus gave them their letters, which they keep: the letters of the items around them do not
    // move when they show.
    Acao(tComandoOrvan::ActEscluirVarioslaudos)->setVisible(false);
    Acao(tComandoOrvan::ActAtualizarNormas)->setVisible(false);

    // Report-page editing commands.
    for (tComandoOrvan c :
         {tComandoOrvan::ActQuebrarPagina, tComandoOrvan::ActUnirParagrafos, tComandoOrvan::ActVisualizarPlanlha})
        MenuRelatorios->addAction(Acao(c));

    abas_.AtualizaSetas();
}

void TFOrvan::ActVisualizarPlanlhaExecute() {
    // The page is set directly as well: if tab 0 is already current, the tab set emits no signal
    // and TabSetOrvanChange would not run to switch it.
    NBAreaDeTrabalho->setCurrentIndex(0);
    TabSetOrvan->setCurrentIndex(0);
}

void TFOrvan::ActVoltarParaPlanilhaExecute() { TabSetOrvan->setCurrentIndex(0); }

void TFOrvan::ActQuebrarPaginaExecute() {
    // qobject_cast gives null both when no report is current and when the current window is of
    // another type; together with the editor test this makes the command do nothing in either
    // case. The three commands that follow keep the same rule.
    auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
    if (!laudo || !laudo->Editor()) return;
    laudo->QuebraPagina();
}

void TFOrvan::ActUnirParagrafosExecute() {
    auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
    if (!laudo || !laudo->Editor()) return;
    laudo->UneParagrafos();
}

void TFOrvan::ActUndoWPTExecute() {
    // The current report stays current while the sheet is in front, so this acts on that report
    // whichever page is showing. With nothing to undo it does nothing.
    if (auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual()); laudo && laudo->Editor() && laudo->PodeDesfazer())
        laudo->Desfaz();
}

void TFOrvan::ActRedoWPTExecute() {
    if (auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual()); laudo && laudo->Editor() && laudo->PodeRefazer())
        laudo->Refaz();
}

// ---------------------------------------------------------------- caption and panels

void TFOrvan::AtualizaTitulo() {
    // A sheet never saved is "Planilha" with a non-breaking space, as the file commands name it.
    // The grid carries the name its file gave it; a sheet it does not name is the file commands' current one.
    const QString arquivo = GridAmostra->Dados().NomeDoArquivo;
    // completeBaseName drops only the last suffix: a file "Casa.v2.Qv3" is shown as "Casa.v2".
    const QString nome = arquivo.isEmpty() ? NomeDoArquivoSemExtensao(Estado()) : QFileInfo(arquivo).completeBaseName();
    // Set before the caption is composed, because the test below reads the tab's text back: with
    // an empty name the caption stays without brackets. isHidden asks whether the tab set was
    // hidden explicitly, so the name also appears before the window is first shown.
    TabSetOrvan->setTabText(0, nome);
    QString titulo = QStringLiteral("   Orvan Vivo ");
    if (!TabSetOrvan->isHidden() && !TabSetOrvan->tabText(0).isEmpty())
        titulo += QStringLiteral(" - [") + nome + QStringLiteral("]");
    setWindowTitle(titulo);

    const bool grade = PlanilhaVisivel();
    TGridOrvanDados& dados = GridAmostra->Dados();
    // The two pictures stand for different passwords, one for reading the file and one for
    // changing the sheet, and show only while the sheet itself is visible.
    imagem(tImagemOrvan::imgSenhaArquivo)->setVisible(grade && !dados.SenhaDeLeitura.isEmpty());
    imagem(tImagemOrvan::ImgSenhaPlanilha)->setVisible(grade && !dados.SenhaDeAlteracao.isEmpty());
    const bool autoCol = Acao(tComandoOrvan::ActAutoColWidth)->isChecked();
    imagem(tImagemOrvan::ImgAutoCol)->setVisible(autoCol);
    imagem(tImagemOrvan::ImageNaoAutoCol)->setVisible(!autoCol);
    imagem(tImagemOrvan::ImgAutoRow)->setVisible(Acao(tComandoOrvan::ActAjustarAlturaAuto)->isChecked());

    if (auto* estado = qobject_cast<QLabel*>(painel(tPainelOrvan::PanelEstadoPlanilha))) {
        QFont f = estado->font();
        // Changes are announced only with the sheet visible; without it the panel shows the
        // neutral dashes and no tooltip, even if something is still unsaved.
        if (Alteracoes.Estado() != 0 && grade) {
            int n = 0;
            QString lista;
            ListaAlteracoes(n, lista);
            estado->setText(QStringLiteral("Modificado  "));
            estado->setToolTip(QStringLiteral("Foi alterado:") + lista);
            f.setBold(true);
            // A resumed search must count its candidates again on the changed sheet.
            if (Estado().Pesquisa()) Estado().Pesquisa()->Recontar = 1;
        } else {
            estado->setText(QStringLiteral("------------------  "));
            estado->setToolTip(grade ? QStringLiteral("A planilha está com todos os dados gravados em disco")
                                     : QString());
            f.setBold(false);
        }
        estado->setFont(f);
        AplicaEstiloDoPainelDeEstado();
        // The panel's marks are laid out after its text, so that the text is never drawn under them.
        if (auto* marcas = qobject_cast<QBoxLayout*>(estado->layout()); marcas && marcas->count() > 0) {
            if (QSpacerItem* espaco = marcas->itemAt(0)->spacerItem()) {
                // Measured with the font just chosen, since the bold text of a changed sheet is
                // wider than the normal one. A text of 80 pixels in a label with margin 2 needs 80
                // + 2 * 2 = 84.
                const int largura = QFontMetrics(f).horizontalAdvance(estado->text()) + 2 * estado->margin();
                if (espaco->sizeHint().width() != largura) {
                    // A spacer does not tell its layout that its size changed, so invalidate must
                    // follow or the marks stay where they were. The comparison above avoids a new
                    // layout at every refresh.
                    espaco->changeSize(largura, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
                    marcas->invalidate();
                }
            }
        }
    }
    // Without a visible sheet both counts are shown as 0, whatever the grid's data still holds.
    const int linhas = grade ? dados.UltimaLinhaUsada() : 0;
    const int colunas = grade ? dados.UltimaColunaUsada() : 0;
    if (auto* p = qobject_cast<QLabel*>(painel(tPainelOrvan::PainelNLinhas))) p->setText(TextoDeElementos(linhas));
    if (auto* p = qobject_cast<QLabel*>(painel(tPainelOrvan::PainelNColunas))) p->setText(TextoDeVariaveis(colunas));
    if (auto* p = qobject_cast<QLabel*>(painel(tPainelOrvan::PanelLinhaColuna)))
        p->setText(QStringLiteral("%1 : %2").arg(GridAmostra->Row()).arg(GridAmostra->Col()));
    TabSetOrvan->setTabText(0, nome);
}

// ---------------------------------------------------------------- settings

void TFOrvan::LeConfiguracoes() {
    // The last argument keeps the reading from writing: DefineMargem may cut the size to fit the
    // present window, and that cut must not replace the stored value.
    DefineMargem(PanelMargemEsqPlanilha, leInteiro(SecaoOrvan, QStringLiteral("MEPL"), 5), false);
    DefineMargem(PanelMargemTopPlanilha, leInteiro(SecaoOrvan, QStringLiteral("MSPL"), 5), false);
    AjustaCoresDasMargens();
    // The file stores 1 or 2 and the program uses 0 or 1: a stored 2 becomes 1, and anything else,
    // including a missing key read as 1, becomes 0.
    Contexto().Modalidade.ModalidadeEstatistica.DefineModalidade(
        leInteiro(SecaoOrvan, QStringLiteral("Modo"), 1) == 2 ? 1 : 0);

    tEstadoDaJanelaDoOrvan& janela = Contexto().EstadoDaJanela;
    if (IniPrincipal)
        janela.LeCriarValorHomogeneizadoAutomaticamente(*IniPrincipal);
    else
        janela.CriarValorHomogeneizadoAutomaticamente = true;
    // setChecked does not emit triggered, so marking a stored setting here and below does not
    // count as the user choosing the command.
    Acao(tComandoOrvan::ActCriarValorHomogAuto)->setChecked(janela.CriarValorHomogeneizadoAutomaticamente);
    Estado().PedirDadosDoAvaliando = leBool(SecaoOrvan, QStringLiteral("PdOA"), true);
    Acao(tComandoOrvan::ActSeprePedirDadosObjAval)->setChecked(Estado().PedirDadosDoAvaliando);
    Contexto().Modalidade.SaneamentoAutomaticoI = leBool(SecaoOrvan, QStringLiteral("SnAuI"), true);
    Contexto().Modalidade.SaneamentoAutomaticoD = leBool(SecaoOrvan, QStringLiteral("SnAuD"), true);
    Contexto().Modalidade.InformaSaneamentoI = leBool(SecaoOrvan, QStringLiteral("ISAuI"), true);
    Contexto().Modalidade.InformaSaneamentoD = leBool(SecaoOrvan, QStringLiteral("ISAuD"), true);
    AjustaComandosDeSaneamento();

    Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(leBool(SecaoOrvan, QStringLiteral("CFVD"), true));
    Acao(tComandoOrvan::ActFazerBackup)->setChecked(leBool(SecaoOrvan, QStringLiteral("BAKA"), true));
    Acao(tComandoOrvan::ActCinzaRodapeCabecalho)->setChecked(leBool(SecaoOrvan, QStringLiteral("RACC"), false));
    Acao(tComandoOrvan::ActLinhasDeGrade)->setChecked(leBool(SecaoOrvan, QStringLiteral("RLDG"), false));

    const bool variaveis = leBool(SecaoLayOut, QStringLiteral("VDVNU"), true);
    const bool amostras = leBool(SecaoLayOut, QStringLiteral("VDANU"), true);
    // Each value goes both to the menu's check mark and to the grid; changing only one would make
    // the menu disagree with what the sheet paints.
    Acao(tComandoOrvan::ActionDestacarVariaveisNaoUsadas)->setChecked(variaveis);
    Acao(tComandoOrvan::ActionDestacaAmostragemNaoUsada)->setChecked(amostras);
    GridAmostra->SetDestacarVariaveisNaoUsadas(variaveis);
    GridAmostra->SetDestacarAmostragensNaoUsadas(amostras);

    const bool autoCol = leBool(SecaoLayOut, QStringLiteral("VDACW"), false);
    // Only the mark and the pictures are restored. No column is resized here, unlike in
    // ActAjustarLargurasAutoExecute.
    Acao(tComandoOrvan::ActAutoColWidth)->setChecked(autoCol);
    imagem(tImagemOrvan::ImgAutoCol)->setVisible(autoCol);
    imagem(tImagemOrvan::ImageNaoAutoCol)->setVisible(!autoCol);
    // Automatic row height has no stored setting read here: it starts switched off each time.
    Acao(tComandoOrvan::ActAjustarAlturaAuto)->setChecked(false);

    QAction* lista = Acao(tComandoOrvan::ActionSelecionaItemRelatorio);
    lista->setChecked(leBool(SecaoLayOut, QStringLiteral("LocIt"), true));
    // The stored width, but never narrower than the list's title choices need: at 200 pixels the second one read
    // "Lista c/ títulos definidos pelo".
    const QLayout* conteudo = PanelLateralListaItensRelatorio->layout();
    // The larger of the two widths wins: with 200 stored and contents that need 240, the panel
    // gets 240. Without a layout the minimum counts as 0 and the stored width stands.
    PanelLateralListaItensRelatorio->setFixedWidth(
        std::max(leInteiro(SecaoLayOut, QStringLiteral("LSLIR"), 200), conteudo ? conteudo->minimumSize().width() : 0));
    PanelLateralListaItensRelatorio->setVisible(lista->isChecked());
}

// ---------------------------------------------------------------- column widths

void TFOrvan::ActAutoColWidthExecute() {
    QAction* a = Acao(tComandoOrvan::ActAutoColWidth);
    // The check is inverted first and then decides which of the two explicit commands runs. Those
    // set the mark again themselves, because PopMenuAutoCol also offers them directly, without
    // passing through here.
    a->setChecked(!a->isChecked());
    if (a->isChecked())
        ActAjustarLargurasAutoExecute();
    else
        ActNaoAjustarLargAutoExecute();
    ReabreMenuPrincipal(MenuPlanilha);
}

void TFOrvan::ActAjustarLargurasAutoExecute() {
    Acao(tComandoOrvan::ActAutoColWidth)->setChecked(true);
    imagem(tImagemOrvan::ImgAutoCol)->show();
    imagem(tImagemOrvan::ImageNaoAutoCol)->hide();
    GridAmostra->viewport()->update();
    gravaBool(SecaoLayOut, QStringLiteral("VDACW"), true);
    // Covers column 1 to the last used one; column 0 is left out. It comes after the mark, the
    // pictures and the stored setting, which therefore hold even if there is little to adjust.
    AjustaLargurasComDesfazer(1, GridAmostra->Dados().UltimaColunaUsada());
}

void TFOrvan::ActNaoAjustarLargAutoExecute() {
    // Stops the automatic adjustment but leaves the present widths as they are.
    Acao(tComandoOrvan::ActAutoColWidth)->setChecked(false);
    imagem(tImagemOrvan::ImgAutoCol)->hide();
    imagem(tImagemOrvan::ImageNaoAutoCol)->show();
    gravaBool(SecaoLayOut, QStringLiteral("VDACW"), false);
}

void TFOrvan::ActAjustarLarguraDasColunasSelecionadasExecute() {
    // A single adjustment of the selected columns: neither the automatic setting nor its pictures
    // change.
    const TGridRect s = GridAmostra->Selection();
    AjustaLargurasComDesfazer(s.Left, s.Right);
}

// ---------------------------------------------------------------- margins

void TFOrvan::AjustaCoresDasMargens() {
    const QColor fundo = GridAmostra->Dados().CorFundo();
    // The sheet's panel gets the grid's background colour along with the margins, so that they
    // look like one surface. The palette colour is painted only because autoFillBackground is on.
    for (QWidget* w : {PanelMargemEsqPlanilha, PanelMargemTopPlanilha, PainelPlanilha}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, fundo);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    // The minimum is only a floor: a larger margin keeps its size. The correction is not stored.
    if (PanelMargemTopPlanilha->height() < MargemMinima) PanelMargemTopPlanilha->setFixedHeight(MargemMinima);
    if (PanelMargemEsqPlanilha->width() < MargemMinima) PanelMargemEsqPlanilha->setFixedWidth(MargemMinima);
}

// Dragging, double click, menu and settings all set a margin through this method, so the limit is
// applied in one place. Painel must be one of the two margin panels: whatever is not the left one
// is treated as the top one, sized by height and stored under its key.
void TFOrvan::DefineMargem(QWidget* Painel, int Tamanho, bool Grava) {
    const bool esquerda = Painel == PanelMargemEsqPlanilha;
    // Before the window is laid out its panels have no size of their own: the window's width stands in.
    QWidget* pai = Painel->parentWidget();
    // The parent's width is the limit handed over for both panels.
    const int limite = pai && pai->isVisible() ? pai->width() : width();
    const int t = LimitaMargem(Tamanho, limite);
    if (esquerda)
        Painel->setFixedWidth(t);
    else
        Painel->setFixedHeight(t);
    if (Grava && IniPrincipal) {
        // What is stored is the limited size, not the requested one, so the file matches what the
        // user sees.
        IniPrincipal->WriteInteger(SecaoOrvan, esquerda ? QStringLiteral("MEPL") : QStringLiteral("MSPL"), t);
        IniPrincipal->UpdateFile();
    }
}

void TFOrvan::AlternaMargem(QWidget* Painel) {
    const int atual = Painel == PanelMargemEsqPlanilha ? Painel->width() : Painel->height();
    DefineMargem(Painel, MargemAposDuploClique(atual));
}

void TFOrvan::ActMargemCentralizarExecute() {
    int soma = 0;
    TGridOrvanDados& dados = GridAmostra->Dados();
    // Adds up every column from 0, so the row-header column counts towards the width to be
    // centred. The side panel's width is handed over too, because it takes part of the central
    // area.
    for (int c = 0; c < dados.ColCount(); ++c) soma += dados.ColWidths(c);
    DefineMargem(PanelMargemEsqPlanilha,
                 MargemCentralizada(centralWidget()->width(), soma, PainelLateralPlanilha->width(), 0));
}

void TFOrvan::EditaMargem(QWidget* Painel) {
    const bool esquerda = Painel == PanelMargemEsqPlanilha;
    // A screen that reports no resolution is taken as 96 pixels per inch, since the conversions
    // both ways need a positive value. At 96, a margin of 25 mm is about 94 pixels.
    const double ppi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    int mm = MilimetrosDaMargem(esquerda ? Painel->width() : Painel->height(), ppi);
    const QPoint meio = Painel->mapToGlobal(Painel->rect().center());
    // The present margin, in millimetres, goes in as the proposal and the answer is read from the
    // same variable. Any result other than mrOk leaves the margin untouched, so a cancelled dialog
    // does not even cause a rounding change.
    if (Servicos().PedeValorInteiro(QStringLiteral("Informe a margem desejada"),
                                    QStringLiteral("Informe a margem em mm"), meio.x(), QCursor::pos().y(), mm) != mrOk)
        return;
    DefineMargem(Painel, PixelsDaMargem(mm, ppi));
}

// Hiding does not hide the widget: it shrinks the panel to the smallest margin, the same floor
// AjustaCoresDasMargens keeps, and its menu and drag handling stay attached.
void TFOrvan::ActMargemEsqOcultarExecute() { DefineMargem(PanelMargemEsqPlanilha, MargemMinima); }
void TFOrvan::ActMargemTopoOcultarExecute() { DefineMargem(PanelMargemTopPlanilha, MargemMinima); }
void TFOrvan::ActMargemEsqEditExecute() { EditaMargem(PanelMargemEsqPlanilha); }
void TFOrvan::ActMargemTopoEditExecute() { EditaMargem(PanelMargemTopPlanilha); }

// ---------------------------------------------------------------- page switch

void TFOrvan::TabSetOrvanChange(int Nova) {
    // Qt reports -1 when the tab bar has no current tab. Otherwise tab 0 is the sheet and the
    // reports start at 1.
    if (Nova < 0) return;
    if (Nova == 0) {
        MostraComandosDaPlanilha();
        NBAreaDeTrabalho->setCurrentIndex(0);
        // The current report stays current: the view command of the report returns to it.
        AtualizaComandosDoLaudo(nullptr);
        painel(tPainelOrvan::PanelNormaSelecionada)->hide();
        // Back on the sheet the keys go to the sheet, as a report's tab gives them to the report: undo, copy and
        // the other commands of the grid follow where the keys go.
        if (PlanilhaVisivel() && isVisible() && !Abrindo) GridAmostra->setFocus();
        return;
    }
    if (QObject* laudo = abas_.Laudo(Nova)) {
        // Must come before AtualizaBloqueioDoLaudo at the end, which asks for the current report
        // instead of receiving one.
        abas_.DefineAtual(laudo);
        NBAreaDeTrabalho->setCurrentIndex(1);
        painel(tPainelOrvan::PanelNormaSelecionada)->show();
        // The report configuration holds the page of the report in view: its dialogs show that report's margins
        // and a rewrite of the report keeps them.
        if (auto* f = qobject_cast<TFormLaudo*>(laudo); f && !CriandoLaudo)
            if (TFormConfiguraRelatorio* configuracao = JanelasDoRelatorio(contexto_).FormularioExistente())
                configuracao->LeMargensDoDocumento(&f->Documento());
        // A report window without an editor is still shown; only the focus and the pop-up menu are
        // left out.
        if (auto* f = qobject_cast<TFormLaudo*>(laudo); f && f->Editor()) {
            f->Foca();
            // The report's own pop-up menu, bound once per editor.
            f->LigaMenuDoEditor(this,
                                [this](EditorRico* Editor, const QPoint& Ponto) { MostraMenuDoLaudo(Editor, Ponto); });
        }
        AtualizaComandosDoLaudo(laudo);
        MostraComandosDoLaudo();
    } else {
        // A tab without a report gets the general command texts, while the page and the current
        // report stay as they were.
        AtualizaComandosDoLaudo(nullptr);
    }
    AtualizaBloqueioDoLaudo();
}

void TFOrvan::AtualizaBloqueioDoLaudo() {
    const auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
    // With a current report exactly one of the two commands shows, depending on its lock; without
    // one both are hidden.
    Acao(tComandoOrvan::ActBloquearLaudo)->setVisible(laudo && !laudo->Bloqueado());
    Acao(tComandoOrvan::ActDesbloquearLaudo)->setVisible(laudo && laudo->Bloqueado());
}

namespace {

void mostraArquivos(TFOrvan& j, bool Importar) {
    using enum tComandoOrvan;
    // These file commands are wanted on both pages; only import and sample export depend on
    // Importar, which is true for the sheet.
    for (tComandoOrvan c :
         {ActionArquivosNovo, ActionGravar, ActionGravarComo, ActionLerArquivo, ActAbrirRecente, ActFecharPlanilha})
        j.Acao(c)->setVisible(true);
    for (tComandoOrvan c : {ActionImportar, ActExportarAmostra}) j.Acao(c)->setVisible(Importar);
    // The menu and the pop-up each have nine places for recent files. With three files, places 0
    // to 2 show and 3 to 8 are hidden. Both item lists must keep at least nine entries, and
    // raising the 9 means extending both.
    for (int i = 0; i < 9; ++i) {
        const bool tem = i < j.Arquivo().Recentes().size();
        j.Acao(ItensRecentesDoMenu[i])->setVisible(tem);
        j.Acao(ItensRecentesDoPopup[i])->setVisible(tem);
    }
}

// The sheet's row and column commands, shown on the sheet's page only.
const tComandoOrvan ComandosDeLinhasEColunas[] = {tComandoOrvan::ActionIncluirnovaAmostragem,
                                                  tComandoOrvan::ActionIncluirNovaVariavel,
                                                  tComandoOrvan::ActionOrdenarLinhas,
                                                  tComandoOrvan::ActionRenumerarLinhas,
                                                  tComandoOrvan::ActionExcluirAmostragensSelecionadas,
                                                  tComandoOrvan::ActionExcluirVariavelAtual};

void liga(QAction* a, const QString& Legenda, const QString& Dica) {
    a->setText(Legenda);
    a->setStatusTip(Dica);
    // Set explicitly, because Qt would otherwise derive the tooltip from the action's text.
    a->setToolTip(Dica);
}

} // namespace

// Counterpart of MostraComandosDoLaudo. Both work on the same action objects, so a command shown
// or hidden for one page has to be set back for the other, or it keeps the state of the page last
// visited.
void TFOrvan::MostraComandosDaPlanilha() {
    mostraArquivos(*this, true);
    for (tComandoOrvan c : ComandosDeLinhasEColunas) Acao(c)->setVisible(true);
    Acao(tComandoOrvan::ActionVisualizarPlanilha)->setVisible(false);
    liga(Acao(tComandoOrvan::ActUndo), QStringLiteral("Desfazer (voltar operação anterior)"),
         QStringLiteral("Desfaz a última ação realizada na planilha"));
    liga(Acao(tComandoOrvan::ActRedo), QStringLiteral("Refazer (a operação que foi desfeita)"),
         QStringLiteral("Refaz a última ação que foi desfeita na planilha"));
    Acao(tComandoOrvan::ActionCoresPlanilha)->setVisible(true);
    Acao(tComandoOrvan::ActUnirParagrafos)->setVisible(false);
    Acao(tComandoOrvan::ActQuebrarPagina)->setVisible(false);
    Acao(tComandoOrvan::ActionVisualizarRelatorio)->setVisible(true);
    Acao(tComandoOrvan::ActionMostraReguas)->setVisible(false);
}

void TFOrvan::MostraComandosDoLaudo() {
    mostraArquivos(*this, false);
    for (tComandoOrvan c : ComandosDeLinhasEColunas) Acao(c)->setVisible(false);
    Acao(tComandoOrvan::ActionCoresPlanilha)->setVisible(false);
    Acao(tComandoOrvan::ActUnirParagrafos)->setVisible(true);
    Acao(tComandoOrvan::ActQuebrarPagina)->setVisible(true);
    // Undo and redo are the same actions the sheet uses; only their wording changes with the page.
    // They are also made visible here, in case the sheet left them hidden.
    QAction* undo = Acao(tComandoOrvan::ActUndo);
    QAction* redo = Acao(tComandoOrvan::ActRedo);
    liga(undo, QStringLiteral("Desfazer (voltar alteração anterior)"),
         QStringLiteral("Desfaz a última alteração realizada no laudo"));
    liga(redo, QStringLiteral("Refazer (a alteração que foi desfeita)"),
         QStringLiteral("Refaz a última alteração que foi desfeita no laudo"));
    undo->setVisible(true);
    redo->setVisible(true);
    Acao(tComandoOrvan::ActionMostraReguas)->setVisible(true);
}

// Adjusts only texts and visibility. A null Laudo is allowed and means no report is in view; it
// does not clear the current report, which abas_ keeps.
void TFOrvan::AtualizaComandosDoLaudo(QObject* Laudo) {
    QAction* exclui = Acao(tComandoOrvan::ActExcluiLaudoAtual);
    const QString nome = abas_.Nome(abas_.AbaDoLaudo(Laudo));
    if (Laudo) {
        exclui->setText(QStringLiteral(" Retirar o laudo [") + nome + QStringLiteral("] deste projeto "));
        liga(exclui, exclui->text(),
             QStringLiteral(" O laudo [") + nome +
                 QStringLiteral("] será excluído deste projeto. Não é possível recuperar o laudo depois dele ser "
                                "excluído "));
        Acao(tComandoOrvan::ActExportarRelatorio)->setText(QStringLiteral("Exportar [") + nome + QStringLiteral("]"));
        Acao(tComandoOrvan::ActImprimirRelatorio)->setText(QStringLiteral("Imprimir [") + nome + QStringLiteral("]"));
        exclui->setVisible(true);
    } else {
        exclui->setVisible(false);
        Acao(tComandoOrvan::ActExportarRelatorio)->setText(QStringLiteral("Exportar relatório"));
        Acao(tComandoOrvan::ActImprimirRelatorio)->setText(QStringLiteral("Imprimir relatório"));
    }
    // More than two tabs means the sheet and at least two reports; for a single report the command
    // that removes the current one is enough.
    Acao(tComandoOrvan::ActEscluirVarioslaudos)->setVisible(abas_.NumeroDeAbas() > 2);
}

// ---------------------------------------------------------------- deleting several reports

void TFOrvan::ActEscluirVarioslaudosExecute() {
    const int abas = abas_.NumeroDeAbas();
    if (abas < 2) return;
    TfExcluiLaudos dlg(this);
    QStringList nomes;
    // The sheet's tab is skipped, so entry i of the dialog's list is tab i + 1. Every index below
    // depends on this shift.
    for (int i = 1; i < abas; ++i) nomes << abas_.Nome(i);
    dlg.PreencheLista(nomes);
    dlg.move(QCursor::pos());
    if (ExecutaModal(dlg) != rjSim) return;

    // The chosen positions become one flag per entry, the form in which AbaAposExclusao and the
    // loops below need them. Marcados must give positions below NumeroDeEntradas.
    QList<bool> marcados(dlg.NumeroDeEntradas(), false);
    for (int i : dlg.Marcados()) marcados[i] = true;
    const int n = int(std::count(marcados.begin(), marcados.end(), true));
    if (n == 0) {
        MensagemDlg(QStringLiteral("\r\n   Nenhum laudo foi selecionado para ser excluído          \r\n"),
                    mtInformation, mbOK, 0);
        return;
    }
    // Marked before the question, since its text points the user to the tabs in red. The returns
    // above come earlier and so leave no marks behind.
    for (int i = 0; i < marcados.size(); ++i)
        if (marcados[i]) abas_.Marca(i + 1, true);
    const QString contagem = QString::number(n);
    // The text for several reports has two field places, so the count is passed twice. The dialog
    // is placed 280 pixels above the window's lower edge: in a window 800 high, 520 below its top.
    const int r = MensagemFormatadaComCamposPosicionada(
        n == 1 ? QStringLiteral(" Exclusão de laudo") : QStringLiteral(" Exclusão de vários laudos"),
        n == 1 ? QStringLiteral(
                     "{\\rtf1\\ansi Um laudo ser\\u225? exclu\\u237?do e retirado deste projeto. Ele est\\u225? "
                     "destacado em vermelho nas abas.\\par\\par N\\u227?o ser\\u225? poss\\u237?vel recuperar "
                     "o laudo depois de exclu\\u237?do.\\par\\par Confirma a exclus\\u227?o?\\par}")
               : QStringLiteral(
                     "{\\rtf1\\ansi {\\b [xx_CAMPO_xx]} laudos ser\\u227?o exclu\\u237?dos e retirados deste "
                     "projeto. Eles est\\u227?o destacados em vermelho nas abas.\\par\\par N\\u227?o ser\\u225? "
                     "poss\\u237?vel recuperar os laudos depois de exclu\\u237?dos.\\par\\par Confirma a "
                     "exclus\\u227?o dos {\\b [xx_CAMPO_xx]} laudos?\\par}"),
        650, tiAlertaPergunta,
        {n == 1 ? QStringLiteral("Sim, apagar o laudo") : QStringLiteral("Sim, apagar os laudos"),
         QStringLiteral(" Não apagar "), QStringLiteral("Cancelar")},
        1, {rjSim, rjNao, rjCancelado}, nullptr, {}, false, {contagem, contagem},
        mapToGlobal(TabSetOrvan->tabRect(TabSetOrvan->currentIndex()).topLeft()).x(),
        mapToGlobal(QPoint(0, height())).y() - 280);
    if (r == rjSim) {
        // Worked out before anything is removed, while the flags still match the tabs.
        const int novo = abas_.AbaAposExclusao(marcados);
        // Each removal can change the current tab, and without the block TabSetOrvanChange would
        // show reports that are themselves about to go. The block lasts until the end of this
        // branch, so the page is switched by hand below.
        const QSignalBlocker bloqueio(TabSetOrvan);
        // Runs from the last entry to the first, because a removal moves the later tabs down. With
        // entries 1 and 3 chosen, tab 4 goes first and then tab 2; the other way round, tab 4
        // would already have become tab 3.
        for (int i = int(marcados.size()) - 1; i >= 0; --i) {
            if (!marcados[i]) continue;
            abas_.Exclui(i + 1);
            RegistraAlteracao(alLaudos);
        }
        // The current report may be among those removed, so it is cleared before a new one is
        // chosen.
        abas_.DefineAtual(nullptr);
        // The sheet is shown when it is the only tab left or when it is the tab chosen to follow
        // the deletion.
        if (abas_.NumeroDeAbas() <= 1 || novo == 0) {
            TabSetOrvan->setCurrentIndex(0);
            NBAreaDeTrabalho->setCurrentIndex(0);
            TabSetOrvanChange(0);
        } else {
            TabSetOrvan->setCurrentIndex(novo);
            // The tab changed while the tab set was silenced: the report is lent to the page and marked here.
            if (auto* laudo = qobject_cast<TFormLaudo*>(abas_.Laudo(novo))) abas_.Ativa(laudo);
            TabSetOrvanChange(novo);
        }
    }
    // Reached after a confirmation and after a refusal alike, so reports that were kept lose their
    // red mark. The arrows are refreshed here because the silenced tab set did not do it.
    abas_.MarcaTodos(false);
    abas_.AtualizaSetas();
}

// ---------------------------------------------------------------- criteria update

void TFOrvan::ActAtualizarNormasExecute() {
    AtualizandoNormas = true;
    // Lowers the flag on every way out, the early returns and exceptions included.
    struct tFim {
        bool& flag;
        ~tFim() { flag = false; }
    } fim{AtualizandoNormas};
    if (AvisaSemEnderecoDeAtualizacao()) return;
    TListaDeCriterios lista;
    ListaTabelasDeCriterios(Contexto().Modalidade.ModalidadeEstatistica.Modalidade, lista,
                            Contexto().Estado.TabelasComValidacaoDesatualizada);
    // The package name carries the validation version this program expects: if that were 7, it
    // would be "AtualizaNRMs_7-.OPA". On failure the method ends before touching any table.
    if (!InstalaPacoteDeNormas(QStringLiteral("AtualizaNRMs_") + QString::number(VersaoDeValidacao) +
                               QStringLiteral("-.OPA"))) {
        MensagemDlg(QStringLiteral("     O processo de atualizações de normas não foi concluído corretamente. Favor "
                                   "tentar novamente  "),
                    mtError, mbOK, 0);
        return;
    }
    // File names are appended without a separator, so the folder has to end with one.
    const QString pasta = criterios::PastaDasTabelas();
    const QStringList nrms = QDir(pasta).entryList({QStringLiteral("*.NRM")}, QDir::Files);
    for (const QString& n : nrms) {
        const int versao = VerificaTabelaDeCriterios(pasta + n);
        // Only tables above version 1 that differ from the expected version lose their
        // authentication. If 7 were expected, a table of version 5 or 9 would lose it, while those
        // of versions 7, 1 and 0 would stay as they are.
        if (versao > 1 && versao != VersaoDeValidacao) RemoveAutenticacao(pasta + n);
    }
    // The two default files are refreshed last, from the tables now in the folder: each one's
    // description is read, the table with that description is located and copied over it. A
    // default file that is missing is not created, and one without a matching table keeps its
    // contents.
    for (const QString& padrao : {QStringLiteral("Significâncias, confianças e critérios (I).NRI"),
                                  QStringLiteral("Significâncias, confianças e critérios (D).NRI")}) {
        if (!QFileInfo::exists(pasta + padrao)) continue;
        QString descricao, arquivo;
        LeDescricaoDaTabela(pasta + padrao, descricao);
        LocalizaTabelaPelaDescricao(descricao, arquivo);
        if (!arquivo.isEmpty()) CopiaArquivo(criterios::CaminhoNaPasta(arquivo), pasta + padrao, false);
    }
    const QPoint centro = mapToGlobal(rect().center());
    MostraMensagemPopupEm(QPoint(centro.x() - 250, centro.y() - 50),
                          QStringLiteral(" Critérios de Significâncias, Confianças e Extrapolações  "),
                          QStringLiteral("        Critérios de Significâncias, Confianças e Extrapolações foram "
                                         "atualizados     "),
                          7, 7, 5000);
}

// Called by the view's filter with the global position of the click, which is what QMenu::popup
// expects.
void TFOrvan::SelecionaModoEstatisticoClick(const QPoint& Ponto) { PopupMenuEstatistica->popup(Ponto); }
