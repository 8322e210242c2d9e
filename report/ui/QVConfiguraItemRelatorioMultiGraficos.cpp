// The multi-chart items on the item dialog's chart page: one tab per chart shown, the filters that show or hide
// charts by the kind of their variables, hiding one chart, the picker, and replicating the current chart's settings
// into the others. The tabs and the dialog keep list indexes, never addresses into the list: a copy of the list, a
// filter or the picker may move its elements, and the format the controls edit is found again from the index each
// time (FormatoEmEdicao).
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/QvImagens.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "report/ui/QVConfiguraItemRelatorio.h"

#include "report/ui/CoresDoGrafico.h"
#include "report/ui/QVConfiguraItemRelatorioGraficos.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report/ui/QVSelecionaMultiGraficos.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Keeps a row of tabs, the chart list of the working copy and the chart controls in step. Each tab
// stores the list index of its chart, so tabs can be dragged while the list stays as it is. Hiding
// and filtering change the Selecionado flag of charts; MontaAbasGraficos then rebuilds the tabs
// and TabSetMultiGraficosChange loads the chart of the first one. Loading an item takes the same
// path with the tab signals blocked, then loads the controls again with the component tabs of its
// kind. Replica copies parts of the chart being edited into every chart of the list.
void reescreve(TFConfiguraItemRelatorio& d) { ReescreveForaDeOutra(d); }

// The kind of the variable of a sample column; -1 without one.
int tipoDaColuna(const tContextoDosItens& Contexto, int Coluna) {
    // The spreadsheet is asked first and the grid of the regression system second, so a column the
    // spreadsheet does not know can still have a kind. Columns below 1 fail both tests and give
    // -1.
    const TGridOrvanDados& p = Contexto.Planilha;
    if (Coluna >= 1 && Coluna < p.ColCount())
        if (const TVariavel* v = p.VariavelDaColuna(Coluna)) return v->Tipo;
    const TSistema* s = Contexto.Estado.Sistema();
    if (s && s->Grade && Coluna >= 1 && s->Grade->TemVariavel(Coluna)) return s->Grade->TipoDaVariavel(Coluna);
    return -1;
}

// Variables are numbered from 1. The 0 returned for a missing system or a number out of range is
// not a column either, so tipoDaColuna turns it into -1.
int colunaDaVariavel(const TSistema* s, int Variavel) {
    return s && Variavel >= 1 && Variavel <= s->NumeroDeVariaveis ? s->ColunaDaVariavel(Variavel) : 0;
}

// The same range test guards the name, so a caption built from an unknown variable has an empty
// part and the system is not asked for a number it does not hold.
QString nomeDaVariavel(const TSistema* s, int Variavel) {
    return s && Variavel >= 1 && Variavel <= s->NumeroDeVariaveis ? s->NomeDaVariavel(Variavel) : QString();
}

// Charts of these kinds are filtered by two variables, VariavelX and VariavelY, and both must be
// of a permitted kind; AplicaFiltroDeVariaveis chooses the filter by this test.
bool pares(const tItemLaudo* Item) { return Item->Tipo == TipoRegressao3D || Item->Tipo == TipoCurvaNivel; }

// The chart tabs: as wide as their caption and 5 pixels, never below 60, each caption drawn at the tab's top left,
// so that a long variable name is never cut short.
class TAbasMultiGraficos : public QTabBar {
public:
    using QTabBar::QTabBar;
    static constexpr int LarguraMinima = 60;

protected:
    // A caption 80 pixels wide gives a tab of 85, and one of 40 gives 45, which the minimum raises
    // to 60. The height stays the one the style asks for.
    QSize tabSizeHint(int Aba) const override {
        const QSize base = QTabBar::tabSizeHint(Aba);
        return {std::max(fontMetrics().horizontalAdvance(tabText(Aba)) + 5, LarguraMinima), base.height()};
    }
    // Returning the full width stops Qt from squeezing the tabs when they do not fit, so the bar
    // scrolls instead.
    QSize minimumTabSizeHint(int Aba) const override { return tabSizeHint(Aba); }
    // The style draws the tab's shape alone and the caption is drawn here by hand, because the
    // style's own label would be placed by its rules and not at the top left.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        // drawText takes the baseline, so the font's ascent is added to turn a top position into
        // one.
        const int base = fontMetrics().ascent();
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab o;
            initStyleOption(&o, i);
            // Tabs scrolled out of view are skipped.
            if (!o.rect.intersects(rect())) continue;
            p.drawControl(QStyle::CE_TabBarTabShape, o);
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(o.rect.left() + 2, o.rect.top() + 4 + base, tabText(i));
        }
    }
};

// The copies of the replicate commands: each part of a chart format, as the commands name them.
void copiaFontes(const tRegistroGrafico& O, tRegistroGrafico& D) {
    D.FonteTitulo = O.FonteTitulo;
    D.FonteTituloX = O.FonteTituloX;
    D.FonteTituloY = O.FonteTituloY;
    D.FonteTituloZ = O.FonteTituloZ;
    D.EixoX.FonteNumeros = O.EixoX.FonteNumeros;
    D.EixoY.FonteNumeros = O.EixoY.FonteNumeros;
    D.FonteMarcadores = O.FonteMarcadores;
}
// The font of the marker labels is part of this copy as well as of copiaFontes, so replicating the
// marks or the bars also carries that font over.
void copiaMarcadores(const tRegistroGrafico& O, tRegistroGrafico& D) {
    D.TipoMarcador = O.TipoMarcador;
    D.FormaMarcador = O.FormaMarcador;
    D.CorMarcador = O.CorMarcador;
    D.RotulosMarcadores = O.RotulosMarcadores;
    D.FonteMarcadores = O.FonteMarcadores;
}
// The look of an axis; its limits, scale mode, notation and symbolic scale stay the chart's own.
void copiaEixo(const tEixoGrafico& O, tEixoGrafico& D) {
    // An axis field left out here is not replicated. That matters for new fields: values computed
    // from a chart's own data, such as its limits, would be wrong in another chart.
    D.FonteNumeros = O.FonteNumeros;
    D.Decimais = O.Decimais;
    D.EstiloGrade = O.EstiloGrade;
    D.CorGrade = O.CorGrade;
    D.Divisoes = O.Divisoes;
    D.LarguraGrade = O.LarguraGrade;
    D.AlinhaGrade = O.AlinhaGrade;
}

} // namespace

tItemMultiGraficos* TFConfiguraItemRelatorio::copiaMulti() const { return CopiaComo<tItemMultiGraficos>(); }

// ---------------------------------------------------------------- building

void TFConfiguraItemRelatorio::MontaPaginaMultiGraficos() {
    QWidget* p = PNL_MultVariaveis;
    // The 80 pixels hold three rows: the caption and the picker button at the top, the filters at
    // 28, and the tabs from 52 to 78.
    p->setFixedHeight(80);
    auto* rotulo = new QLabel(QStringLiteral("Apenas gráficos de variáveis:"), p);
    rotulo->setGeometry(8, 6, 200, 18);
    // The names, captions, member addresses and kinds in these four arrays share one index, so a
    // filter must be added or moved in all of them at once.
    const char* const nomes[] = {"CBGrafComVarNum", "CBGrafComVarQualit", "CBGrafComVarDicot", "CBGrafComVarEq",
                                 "CBGrafComVarData"};
    const char* const legendas[] = {"Numéricas", "Qualitativas", "Dicotômicas", "Equações", "Datas"};
    QCheckBox** caixas[] = {&CBGrafComVarNum, &CBGrafComVarQualit, &CBGrafComVarDicot, &CBGrafComVarEq,
                            &CBGrafComVarData};
    const int tipos[] = {tvNumerica, tvQualitativa, tvDicotomica, tvEquacao, tvData};
    for (int i = 0; i < 5; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(legendas[i]), p);
        c->setObjectName(QLatin1String(nomes[i]));
        // The third state stands for a kind that has hidden charts; MarcaFiltrosDeVariaveis sets
        // it.
        c->setTristate(true);
        c->setGeometry(8 + i * 100, 28, 100, 18);
        *caixas[i] = c;
        // The kind is copied into a constant so that each connection captures its own value.
        const int tipo = tipos[i];
        // The clicked signal is sent for the user's clicks and not for setCheckState, so marking
        // the filters from code does not run them.
        connect(c, &QCheckBox::clicked, this, [this, tipo] { FiltroDeVariaveisClick(tipo); });
    }
    PanelSelecionarVarMultGraficos = new QLabel(QStringLiteral("Selecionar gráficos"), p);
    PanelSelecionarVarMultGraficos->setObjectName(QStringLiteral("PanelSelecionarVarMultGraficos"));
    PanelSelecionarVarMultGraficos->setFrameShape(QFrame::Panel);
    PanelSelecionarVarMultGraficos->setFrameShadow(QFrame::Raised);
    PanelSelecionarVarMultGraficos->setAlignment(Qt::AlignCenter);
    PanelSelecionarVarMultGraficos->setGeometry(494, 4, 118, 22);
    new tCliqueNaImagem(PanelSelecionarVarMultGraficos, [this] { PanelSelecionarVarMultGraficosClick(); });
    new tCliqueNaImagem(
        PanelSelecionarVarMultGraficos, [this] { PanelSelecionarVarMultGraficosClick(); }, true);
    TabSetMultiGraficos = new TAbasMultiGraficos(p);
    TabSetMultiGraficos->setObjectName(QStringLiteral("TabSetMultiGraficos"));
    TabSetMultiGraficos->setGeometry(4, 52, 610, 26);
    // Each tab keeps the width asked by tabSizeHint and is not stretched to fill the bar; with the
    // scroll buttons and no eliding, long captions stay whole.
    TabSetMultiGraficos->setExpanding(false);
    TabSetMultiGraficos->setUsesScrollButtons(true);
    TabSetMultiGraficos->setElideMode(Qt::ElideNone);
    // The dialog's own press and move handling selects, opens the pop-up and drags the tabs.
    TabSetMultiGraficos->setContextMenuPolicy(Qt::PreventContextMenu);
    // The filter lets the dialog see the mouse events before the tab bar does, which its own
    // dragging depends on.
    TabSetMultiGraficos->installEventFilter(this);
    PoppMenuMultGraficos = new QMenu(this);
    Excluirestegrfico1 = PoppMenuMultGraficos->addAction(QStringLiteral("Ocultar este gráfico"));
    SelecionarGraficosAMostrar1 = PoppMenuMultGraficos->addAction(QStringLiteral("Selecionar gráficos a mostrar"));
    connect(Excluirestegrfico1, &QAction::triggered, this, [this] { Excluirestegrfico1Click(); });
    connect(SelecionarGraficosAMostrar1, &QAction::triggered, this, [this] { PanelSelecionarVarMultGraficosClick(); });
    // Connected once the bar is set up. The signal is sent when the current index changes, so code
    // that rebuilds the tabs and ends on the same index has to call the handler itself.
    connect(TabSetMultiGraficos, &QTabBar::currentChanged, this, [this](int i) { TabSetMultiGraficosChange(i); });

    // The comment boxes of the regression charts (they live in the comments group while such an item is open).
    QWidget* casa = paginaDeGraficos();
    // The boxes are created hidden under the chart page, which owns them until an item that uses
    // them is loaded and MontaComentarios receives them.
    auto caixa = [&](const char* Nome, const char* Texto, const char* Dica) {
        auto* c = new QCheckBox(QString::fromUtf8(Texto), casa);
        c->setObjectName(QLatin1String(Nome));
        c->setToolTip(QString::fromUtf8(Dica));
        c->hide();
        connect(c, &QCheckBox::clicked, this, [this] { ComentariosMultiGraficoClick(); });
        return c;
    };
    CBIncluiequacaoRegressaoObs =
        caixa("CBIncluiequacaoRegressaoObs", "Incluir equação da projeção da regressão nas observações do gráfico",
              "Colocar nos comentários a equação de projeção do modelo.");
    CBIncluiListaVariaveisProjecao = caixa("CBIncluiListaVariaveisProjecao",
                                           "Informar nos comentários quais os valores usados na projeção do modelo.",
                                           "Informar nos comentários quais os valores usados na projeção do modelo.");
    CBIncluiInfoComportamentoFuncao =
        caixa("CBIncluiInfoComportamentoFuncao", "Incluir informação sobre comportamento da função",
              "Informar nos comentários o comportamento da variável dependente em\r\n relação à variável dependente");

    // Replicate pictures and their menu.
    PopMenuReplicar = new QMenu(this);
    // The order must be that of tReplicacao: the loop below turns a position straight into the
    // part to copy. An entry in the wrong place would make a command copy something other than its
    // text says.
    const char* const acoes[] = {
        "Replicar todas as características deste gráfico nos outros gráficos do item",
        "Replicar todas as fontes deste gráfico nos outros gráficos do item",
        "Replicar fonte selecionada nos outros gráficos do item",
        "Replicar posição deste gráfico nos outros gráficos do item",
        "Replicar tamanho deste gráfico nos outros gráficos do item",
        "Replicar curva deste gráfico nos outros gráficos do item",
        "Replicar barras deste gráfico nos outros gráficos do item",
        "Replicar projeção deste gráfico nos outros gráficos do item",
        "Replicar Eixo X deste gráfico nos outros gráficos do item",
        "Replicar Eixo Y deste gráfico nos outros gráficos do item",
        "Replicar fundo deste gráfico nos outros gráficos do item",
        "Replicar bordas deste gráfico nos outros gráficos do item",
        "Replicar índices (marcas) deste gráfico nos outros gráficos do item",
        "Replicar opções selecionadas neste gráfico nos outros gráficos do item",
    };
    // The bound is the size of AcoesReplicar, so acoes must have at least that many texts.
    for (int i = 0; i < int(AcoesReplicar.size()); ++i) {
        AcoesReplicar[size_t(i)] = new QAction(QString::fromUtf8(acoes[i]), this);
        PopMenuReplicar->addAction(AcoesReplicar[size_t(i)]);
        // The command that replicates everything stands apart from the rest. It is also the one
        // OcultaAcoesReplicar leaves visible.
        if (i == 0) PopMenuReplicar->addSeparator();
        const auto parte = tReplicacao(i);
        connect(AcoesReplicar[size_t(i)], &QAction::triggered, this, [this, parte] { Replica(parte); });
    }
    // A missing picture gives an empty pixmap, and the labels then fall back on a text sign, so
    // the command can still be reached.
    const QPixmap figura =
        FImagens()->ImageCopiaConfig().isNull()
            ? QPixmap()
            : FImagens()->ImageCopiaConfig().scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Makes one replicate label of 18 by 18 pixels inside the panel it serves. It starts hidden,
    // and MostraBotoesReplicar shows all nine together.
    auto imagem = [&](const char* Nome, QWidget* Pai, int X, int Y) {
        auto* l = new QLabel(Pai);
        l->setObjectName(QLatin1String(Nome));
        l->setGeometry(X, Y, 18, 18);
        if (!figura.isNull())
            l->setPixmap(figura);
        else
            l->setText(QStringLiteral("»"));
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(l, &QWidget::customContextMenuRequested, this,
                [this, l](const QPoint& ponto) { PopMenuReplicar->popup(l->mapToGlobal(ponto)); });
        new tCliqueNaImagem(l, [this, l] { ClickReplicar(l); });
        l->hide();
        return l;
    };
    ImgFonte = imagem("ImgFonte", GBFontesComponentes, 594, 0);
    ImgPosGrf = imagem("ImgPosGrf", ItemGrafico, 594, 10);
    ImgTamGrf = imagem("ImgTamGrf", PNL_TamGrafico, 596, 8);
    ImgCurva = imagem("ImgCurva", PNL_ConfigCurva, 580, 4);
    ImgIndices = imagem("ImgIndices", PNL_ConfgiMarcas, 580, 4);
    ImgProjecao = imagem("ImgProjecao", GBPlanoProjecao, 592, 0);
    ImgBarras = imagem("ImgBarras", PNL_ConfigBarras, 180, 3);
    ImgEixoY = imagem("ImgEixoY", GBEixoY, 592, 0);
    ImgEixoX = imagem("ImgEixoX", GBEixoX, 592, 0);
}

// ---------------------------------------------------------------- loading

void TFConfiguraItemRelatorio::CarregaItemMultiGrafico(tItemLaudo* Item, uint8_t Modo) {
    // The cast gives null for an item of another class, or for none, and the function then stops
    // before touching the chart list.
    auto* original = dynamic_cast<tItemMultiGraficos*>(Item);
    IniciaCargaDeGrafico(Item, Modo);
    // Read after IniciaCargaDeGrafico, since that call prepares the dialog for the new item and an
    // earlier pointer could refer to the previous copy.
    tItemMultiGraficos* m = copiaMulti();
    // Runs on every way out, the early return included. It is declared before the guard that
    // restores CarregandoItem and so runs after it: the first tab is selected with the flag
    // already back at its former value.
    const auto primeiraAba = qScopeGuard([this] {
        if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
    });
    if (!m || !original) return;
    // The former value is kept and restored, not simply set to false, so a load started inside
    // another one does not end the outer one's loading state.
    const bool carregando = CarregandoItem;
    CarregandoItem = true;
    const auto volta = qScopeGuard([&] { CarregandoItem = carregando; });
    try {
        // The list is copied before the current index, and SelecionaGrafico then applies that
        // index to the copy's own elements.
        tItemMultiGraficos::CopiaListaGraficos(*original, *m);
        m->GraficoAtual = original->GraficoAtual;
        m->SelecionaGrafico(m->GraficoAtual);
        const int tipo = Item->Tipo;
        // The 3D regression has no X and Y axis groups to edit; the other kinds of this loader get
        // both with all their options.
        const bool eixos = tipo != TipoRegressao3D;
        if (eixos) {
            ConfiguraGrupoEixoX(true, true, true, true, true, true, true, true, true);
            ConfiguraGrupoEixoY(true, true, true, true, true, true, true, true, true);
        }
        MostraGruposEixos(eixos, eixos);
        QList<QWidget*> paineis;
        // This compares the numeric order of the kinds, so a kind numbered above the 2D regression
        // gets the projection panel without being named here.
        if (tipo >= TipoRegressao2D) paineis << PNL_PlanoProj;
        if (eixos) paineis << PNL_EixoY << PNL_EixoX;
        paineis << PNL_MultVariaveis;
        MostraPaineisGrafico(paineis, true);
        if (tipo == TipoRegressao3D || tipo == TipoCurvaNivel)
            cores_->CompactaGrades();
        else
            cores_->ExpandeGrades();
        MarcaFiltrosDeVariaveis();
        {
            // With the signals blocked, the rebuild cannot load a chart through currentChanged.
            // MontaAbasGraficos calls the change handler directly, so the first chart is loaded
            // once.
            const QSignalBlocker b(TabSetMultiGraficos);
            MontaAbasGraficos();
        }
        if (m->NumeroGraficos > 0) {
            // The scales of every chart are brought up to date, hidden ones included, before one
            // of them is shown in the controls.
            for (tRegistroGrafico& g : m->Graficos) m->RecalculaEscalas(g);
            SelecionaPrimeiroGrafico();
        }
        // The tabs' rebuild loaded the first chart as a tab change does; the loading's own tabs replace those.
        LimpaAbas();
        // The current chart (or, without one, nothing) goes into the controls with the kind's component tabs.
        switch (tipo) {
        // Without charts this kind loads nothing. The other two branches call CarregaGraficoAtual
        // even then, which falls back on the item's own format and disables the axes.
        case TipoResxNUsadas_DesvxVar:
            if (m->NumeroGraficos > 0)
                CarregaGraficoAtual(Modo == ModalidadeDescritiva, false, false, Modo == 0, false);
            break;
        case TipoRegressao2D: CarregaGraficoAtual(true, false, true, true, true); break;
        default: CarregaGraficoAtual(false, false, false, true, false); break;
        }
        tRegistroGrafico* atual = FormatoEmEdicao();
        // With no chart in edit the options shown are those of the item's FormatoGrafico.
        const tRegistroGrafico& opcoes = atual ? *atual : m->FormatoGrafico;
        MarcaCaixaSemEvento(CBMostraEqMultGraf, opcoes.MostraEquacao);
        MarcaCaixaSemEvento(CBDestacaVarMultGraf, opcoes.DestacaVariaveis);
        MarcaCaixaSemEvento(CBDestacaCoefMultGraf, opcoes.DestacaCoeficientes);
        // The list holds three boxes for the 2D regression, two for the 3D charts and none
        // otherwise. The value calls below give null for a missing position, so MontaComentarios
        // gets null where a kind has no box.
        QList<QWidget*> comentarios;
        if (auto* r2 = dynamic_cast<TIl_Regressao2D*>(m)) {
            MarcaCaixaSemEvento(CBIncluiequacaoRegressaoObs, r2->IncluiEquacaoProjecao);
            MarcaCaixaSemEvento(CBIncluiListaVariaveisProjecao, r2->IncluiValoresProjecao);
            MarcaCaixaSemEvento(CBIncluiInfoComportamentoFuncao, r2->IncluiComportamento);
            comentarios = {CBIncluiequacaoRegressaoObs, CBIncluiListaVariaveisProjecao,
                           CBIncluiInfoComportamentoFuncao};
        } else if (auto* r3 = dynamic_cast<TIl_Graficos3D*>(m)) {
            MarcaCaixaSemEvento(CBIncluiequacaoRegressaoObs, r3->IncluiEquacaoProjecao);
            MarcaCaixaSemEvento(CBIncluiListaVariaveisProjecao, r3->IncluiValoresProjecao);
            comentarios = {CBIncluiequacaoRegressaoObs, CBIncluiListaVariaveisProjecao};
        }
        // Highlighting variables or coefficients concerns the equation, so both boxes follow the
        // box that shows it.
        if (tipo == TipoResxNUsadas_DesvxVar || tipo == TipoRegressao2D) {
            const bool mostra = CBMostraEqMultGraf->isChecked();
            CBDestacaVarMultGraf->setEnabled(mostra);
            CBDestacaCoefMultGraf->setEnabled(mostra);
        }
        // Asked again here because the controls have been loaded since the tabs were built; panels
        // already in the right state are left as they are.
        HabilitaPaineisGrafico(FormatoEmEdicao() != nullptr);
        MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem, PNL_NBItens, PNL_Comentarios});
        MontaComentarios(false, true, comentarios.value(0), comentarios.value(1), comentarios.value(2));
    } catch (...) {
    }
}

void TFConfiguraItemRelatorio::CarregaGraficoAtual(bool Corpo, bool Barras, bool Curva, bool Comentarios,
                                                   bool Destaques) {
    tItemMultiGraficos* m = copiaMulti();
    if (!m) return;
    // The pointer leads into the chart list, so it is used within this call and not kept.
    tRegistroGrafico* f = FormatoEmEdicao();
    // Without a chart the item's own format fills the controls, so they do not go on showing the
    // chart that was there before.
    CarregaFormatoGrafico(f ? f : &m->FormatoGrafico, Corpo, Barras, Curva, Comentarios, Destaques);
    if (!f) {
        // No chart shown: the names go, the axis groups edit nothing.
        MostraNomesDosEixos(QString(), QString());
        HabilitaEixoX(false);
        HabilitaEixoY(false);
        return;
    }
    // In the descriptive mode the vertical axis is a deviation, otherwise a residual.
    const QString residuo = m->Modo == ModalidadeDescritiva ? QStringLiteral("Desvio") : QStringLiteral("Resíduo");
    // Looks the column up in the same order as tipoDaColuna, spreadsheet first and system grid
    // second, so a name and a kind come from the same source.
    auto titulo = [m](int Coluna) {
        const TGridOrvanDados& p = m->Contexto.Planilha;
        if (Coluna >= 1 && Coluna < p.ColCount())
            if (const TVariavel* v = p.VariavelDaColuna(Coluna)) return v->Nome;
        const TSistema* s = m->Contexto.Estado.Sistema();
        return s && s->Grade && Coluna >= 1 && s->Grade->TemVariavel(Coluna) ? s->Grade->NomeDaVariavel(Coluna)
                                                                             : QString();
    };
    // Column 0 on the Y axis is no variable at all but the residual or deviation, hence the fixed
    // name.
    MostraNomesDosEixos(titulo(f->ColunaX), f->ColunaY == 0 ? residuo : titulo(f->ColunaY));
    // Enabled first: the scale rule then greys the limits of an automatic axis.
    HabilitaEixoX(true);
    HabilitaEixoY(true);
    // An axis group that is hidden for this kind is not loaded.
    if (!GBEixoX->isHidden()) CarregaEixoX(f, VariavelDeEscalaSimbolica(f->ColunaX));
    if (!GBEixoY->isHidden()) CarregaEixoY(f, VariavelDeEscalaSimbolica(f->ColunaY));
}

// ---------------------------------------------------------------- tabs

QString TFConfiguraItemRelatorio::LegendaDaAbaGrafico(int Grafico) const {
    tItemMultiGraficos* m = copiaMulti();
    // An index out of range gives an empty caption, so a tab that refers to no chart can still be
    // labelled.
    if (!m || Grafico < 0 || Grafico >= int(m->Graficos.size())) return {};
    const tRegistroGrafico& g = m->Graficos[size_t(Grafico)];
    const TSistema* s = m->Contexto.Estado.Sistema();
    QString nome;
    switch (m->Tipo) {
    case TipoMulticolinearidade: {
        // Code 1 shows the bare name, and it is also used when there is no system or the variable
        // is out of range. Any other code puts the transformed name in brackets after the ×.
        const int codigo =
            s && g.VariavelX >= 1 && g.VariavelX <= s->NumeroDeVariaveis ? s->Modelo.Transformacoes[g.VariavelX] : 1;
        if (codigo == 1) return QStringLiteral("Resíduo × ") + nomeDaVariavel(s, g.VariavelX);
        return QStringLiteral("Resíduo × (") + NomeTransformado(nomeDaVariavel(s, g.VariavelX), codigo) +
               QLatin1Char(')');
    }
    case TipoResxNUsadas_DesvxVar:
        m->NomeVariavelX(g.ColunaX, nome);
        // The first word follows the mode, as the axis name does in CarregaGraficoAtual.
        return (m->Contexto.ModoAtual() == ModalidadeDescritiva ? QStringLiteral("Desvio × ")
                                                                : QStringLiteral("Resíduo × ")) +
               nome;
    case TipoRegressao2D:
        m->NomeVariavelX(g.VariavelX, nome);
        return nomeDaVariavel(s, 1) + QStringLiteral(" × ") + nome;
    default:
        // A chart with two variables shows both and then variable 1, in the order X, Y, variable
        // 1.
        return nomeDaVariavel(s, g.VariavelX) + QStringLiteral(" × ") + nomeDaVariavel(s, g.VariavelY) +
               QStringLiteral(" × ") + nomeDaVariavel(s, 1);
    }
}

int TFConfiguraItemRelatorio::GraficoDaAba(int Aba) const {
    if (Aba < 0 || Aba >= TabSetMultiGraficos->count()) return -1;
    // The chart is read from the tab's data and not from its position, as the two differ once
    // charts are hidden or tabs dragged. With charts 0, 2 and 3 shown, the second tab gives 2.
    return TabSetMultiGraficos->tabData(Aba).toInt();
}

void TFConfiguraItemRelatorio::MontaAbasGraficos() {
    tItemMultiGraficos* m = copiaMulti();
    {
        // Removing and adding tabs changes the current one several times. Blocked, these steps do
        // not each load a chart, some of them through tabs whose data is not set yet.
        const QSignalBlocker b(TabSetMultiGraficos);
        while (TabSetMultiGraficos->count() > 0) TabSetMultiGraficos->removeTab(0);
        if (m)
            for (int j = 0; j < int(m->Graficos.size()); ++j)
                if (m->Graficos[size_t(j)].Selecionado) {
                    // Tabs are added in list order, so a rebuild undoes any order made by
                    // dragging.
                    const int i = TabSetMultiGraficos->addTab(LegendaDaAbaGrafico(j));
                    TabSetMultiGraficos->setTabData(i, j);
                }
    }
    if (TabSetMultiGraficos->count() == 0) {
        // No chart shown: nothing is current and the controls edit nothing.
        if (m && m->NumeroGraficos > 0) m->GraficoAtual = -1;
        // Greys the panels and stops here, since no tab is left for the change handler to load.
        HabilitaPaineisGrafico(false);
        return;
    }
    // Qt makes the first tab added to an empty bar the current one, so the index is normally 0
    // already and setCurrentIndex would send no signal. In that case the handler is called by
    // hand; without it the controls would keep the chart shown before the rebuild.
    if (TabSetMultiGraficos->currentIndex() != 0) {
        TabSetMultiGraficos->setCurrentIndex(0);
    } else {
        TabSetMultiGraficosChange(0);
    }
    HabilitaPaineisGrafico(true);
}

int TFConfiguraItemRelatorio::SelecionaPrimeiroGrafico() {
    tItemMultiGraficos* m = copiaMulti();
    if (!m) return -1;
    if (TabSetMultiGraficos->count() == 0) {
        // Passing -1 clears the selection in the item, in step with a bar that has no tabs.
        m->SelecionaGrafico(-1);
        return -1;
    }
    {
        // The tab is moved silently because the caller loads the controls itself afterwards.
        const QSignalBlocker b(TabSetMultiGraficos);
        TabSetMultiGraficos->setCurrentIndex(0);
    }
    m->SelecionaGrafico(GraficoDaAba(0));
    return m->GraficoAtual;
}

void TFConfiguraItemRelatorio::TabSetMultiGraficosChange(int Aba) {
    tItemMultiGraficos* m = copiaMulti();
    if (!m) return;
    m->SelecionaGrafico(GraficoDaAba(Aba));
    // Applied after SelecionaGrafico, so a tab without a chart leaves no current chart even if
    // that call chose one.
    if (GraficoDaAba(Aba) < 0 && m->NumeroGraficos > 0) m->GraficoAtual = -1;
    // Comes before the loading: switching the panels on or off clears the axis names, and
    // CarregaGraficoAtual writes them again.
    HabilitaPaineisGrafico(FormatoEmEdicao() != nullptr);
    // The flags choose which component tabs and controls go with the kind: body, bars, curve,
    // comments and highlights, in that order.
    switch (m->Tipo) {
    case TipoRegressao2D: CarregaGraficoAtual(true, false, true, true, false); break;
    case TipoResxNUsadas_DesvxVar: CarregaGraficoVariavelOmitida(); break;
    default: CarregaGraficoAtual(false, false, true, false, false); break;
    }
    // The component selected before the change is selected again, so someone editing one font can
    // go through the charts without losing the place. The loop ends at the first bar that has a
    // selection.
    for (QTabBar* t : {TabSet_1, TabSet_2, TabSet_3}) {
        const int sel = AbaSelecionada(t);
        if (sel < 0) continue;
        // The font controls show the new chart's font.
        SelecionaAbaSemEvento(t, -1);
        SelecionaComponente(t, sel);
        // A drag moves the selection with its tab many times; the chart shown is the same one.
        if (!ArrastandoAba) reescreve(*this);
        return;
    }
}

// ---------------------------------------------------------------- the mouse on the chart tabs

bool TFConfiguraItemRelatorio::TabSetMultiGraficosMouseDown(QMouseEvent* Evento) {
    QTabBar* t = TabSetMultiGraficos;
    const QPoint ponto = Evento->position().toPoint();
    const int aba = t->tabAt(ponto);
    if (aba < 0) return true;
    // A press with any button selects the tab under the mouse, so the commands of the pop-up act
    // on the tab that was clicked.
    if (aba != t->currentIndex()) t->setCurrentIndex(aba);
    if (Evento->button() != Qt::LeftButton) {
        PoppMenuMultGraficos->popup(t->mapToGlobal(ponto));
        return true;
    }
    // A drag starts only with two tabs or more, as a single one has nowhere to go.
    if (t->count() >= 2) {
        AbaArrastada = aba;
        ArrastandoAba = true;
        DeslocamentoArraste = ponto.x() - t->tabRect(aba).left();
        PosicaoArraste = ponto.x();
    }
    return true;
}

bool TFConfiguraItemRelatorio::TabSetMultiGraficosMouseMove(QMouseEvent* Evento) {
    if (!ArrastandoAba) return false;
    // The release may have happened outside the tabs: the first move without a button ends the drag.
    if (Evento->buttons() == Qt::NoButton) {
        // Returning false leaves this move to the normal handling.
        ArrastandoAba = false;
        return false;
    }
    QTabBar* t = TabSetMultiGraficos;
    const int x = Evento->position().toPoint().x();
    PosicaoArraste = x;
    const auto inicio = [t](int i) { return t->tabRect(i).left(); };
    const auto largura = [t](int i) { return t->tabRect(i).width(); };
    // The remembered position is kept within the bar, in case it has fewer tabs than when the drag
    // began.
    int a = std::clamp(AbaArrastada, 0, t->count() - 1);
    // A tab changes place with its neighbour once the mouse passes the neighbour's middle.
    while (a < t->count() - 1 && inicio(a + 1) + largura(a + 1) / 2 < x) {
        // Repeated while the condition holds, so a fast move can pass several tabs in one event.
        // With tabs 60 wide, the first one moves right when x passes 60 + 30 = 90 and moves back
        // when x falls below 60 - 30 = 30. The gap between those limits stops it from flickering.
        TrocaAbasGraficos(a, a + 1);
        ++a;
    }
    while (a > 0 && inicio(a) - largura(a - 1) / 2 > x) {
        TrocaAbasGraficos(a, a - 1);
        --a;
    }
    // The dragged tab has a new position, and the next move must measure from there.
    AbaArrastada = a;
    t->update();
    return true;
}

void TFConfiguraItemRelatorio::TrocaAbasGraficos(int A, int B) {
    QTabBar* t = TabSetMultiGraficos;
    if (A < 0 || B < 0 || A >= t->count() || B >= t->count() || A == B) return;
    const int atual = t->currentIndex();
    {
        // Text and data are exchanged together, so each caption stays with its chart. The list in
        // the item is not changed; only the order on the bar is.
        const QSignalBlocker b(t);
        const QString texto = t->tabText(A);
        const QVariant grafico = t->tabData(A);
        t->setTabText(A, t->tabText(B));
        t->setTabData(A, t->tabData(B));
        t->setTabText(B, texto);
        t->setTabData(B, grafico);
    }
    // The selection follows the chart and not the position. Signals work again here, so this runs
    // the change handler, which does not rewrite the preview while ArrastandoAba is set.
    if (atual == A)
        t->setCurrentIndex(B);
    else if (atual == B)
        t->setCurrentIndex(A);
}

void TFConfiguraItemRelatorio::CarregaGraficoVariavelOmitida() {
    tItemMultiGraficos* m = copiaMulti();
    if (!m) return;
    if (m->NumeroGraficos == 0) {
        m->SelecionaGrafico(-1);
        return;
    }
    // The mode decides the controls: the descriptive one loads the body and the inferential one
    // the curve, while any other mode loads neither.
    const uint8_t modo = m->Contexto.ModoAtual();
    CarregaGraficoAtual(modo == ModalidadeDescritiva, false, modo == ModalidadeInferencial, false, false);
}

// ---------------------------------------------------------------- hiding, picker, filters

void TFConfiguraItemRelatorio::Excluirestegrfico1Click() {
    tItemMultiGraficos* m = copiaMulti();
    const int j = GraficoDaAba(TabSetMultiGraficos->currentIndex());
    if (!m || j < 0 || j >= int(m->Graficos.size())) return;
    // Hiding clears a flag and keeps the chart in the list with its settings, so the picker or a
    // filter can bring it back and the indexes held by the tabs do not move.
    m->Graficos[size_t(j)].Selecionado = false;
    MontaAbasGraficos();
    // With tabs left, the rebuild has already gone through the change handler, which sees to the
    // preview. With none left it stops before that, so the preview is rewritten here.
    if (TabSetMultiGraficos->count() == 0) reescreve(*this);
    // The kind of the hidden chart now has a hidden member, and its filter must show that.
    MarcaFiltrosDeVariaveis();
}

void TFConfiguraItemRelatorio::PanelSelecionarVarMultGraficosClick() {
    tItemMultiGraficos* m = copiaMulti();
    if (!m) return;
    if (m->NumeroGraficos == 0 || m->Graficos.empty()) {
        Servicos().MensagemDlg(QStringLiteral("Não há gráficos para mostrar neste item"), mtInformation, mbOK);
        return;
    }
    const QPoint canto =
        PanelSelecionarVarMultGraficos->mapToGlobal(QPoint(PanelSelecionarVarMultGraficos->width(), -1));
    // Any answer other than OK ends here, with the tabs, the filters and the preview as they were.
    if (SelecionaGraficosMultiGrafico(canto.x(), canto.y(), m) != mrOk) return;
    MontaAbasGraficos();
    // The choice in the picker is free of the filters, so their boxes are worked out again from
    // what is now shown.
    MarcaFiltrosDeVariaveis();
    reescreve(*this);
}

void TFConfiguraItemRelatorio::FiltroDeVariaveisClick(int Tipo) {
    tItemMultiGraficos* m = copiaMulti();
    QCheckBox* caixa = Tipo == tvNumerica      ? CBGrafComVarNum
                       : Tipo == tvQualitativa ? CBGrafComVarQualit
                       : Tipo == tvDicotomica  ? CBGrafComVarDicot
                       : Tipo == tvEquacao     ? CBGrafComVarEq
                                               : CBGrafComVarData;
    // A click on the greyed state ticks the box: the filter shows every chart of its kind.
    if (caixa->checkState() == Qt::PartiallyChecked) {
        // Qt steps such a box from unticked to partial to ticked. Partial after a click therefore
        // means it was unticked before, and moving it on to ticked spares the user a second click.
        const QSignalBlocker b(caixa);
        caixa->setCheckState(Qt::Checked);
    }
    const bool mostra = caixa->checkState() == Qt::Checked;
    // Runs even without charts of the kind; it reports no change then and the tabs stay as they
    // are.
    AplicaFiltroDeVariaveis(Tipo, mostra);
    if (!m) return;
    switch (Tipo) {
    // The choice is also stored in the item, whether or not a chart changed.
    case tvNumerica: m->FiltroNumericas = mostra; break;
    case tvQualitativa: m->FiltroQualitativas = mostra; break;
    case tvDicotomica: m->FiltroDicotomicas = mostra; break;
    case tvEquacao: m->FiltroEquacoes = mostra; break;
    default: m->FiltroDatas = mostra; break;
    }
}

void TFConfiguraItemRelatorio::AplicaFiltroDeVariaveis(int Tipo, bool Mostra) {
    tItemMultiGraficos* m = copiaMulti();
    if (!m) return;
    // Each filter reports whether a flag really changed. Without a change the tabs are not
    // rebuilt, which keeps the current tab and the order made by dragging.
    const bool mudou = pares(m) ? FiltraGraficosPorPar(Tipo, Mostra) : FiltraGraficosPorTipo(Tipo, Mostra);
    if (!mudou) return;
    MontaAbasGraficos();
    reescreve(*this);
}

bool TFConfiguraItemRelatorio::FiltraGraficosPorTipo(int Tipo, bool Mostra) {
    tItemMultiGraficos* m = copiaMulti();
    if (!m) return false;
    const bool descritivo = m->Modo == ModalidadeDescritiva;
    bool mudou = false;
    for (tRegistroGrafico& g : m->Graficos) {
        // In the descriptive mode VariavelX is read as the column itself; otherwise the column is
        // in ColunaX.
        const int coluna = descritivo ? g.VariavelX : g.ColunaX;
        // Charts of other kinds keep their flag, so this filter shows or hides its own kind and
        // leaves the rest alone. A chart already in the wanted state does not count as a change.
        if (tipoDaColuna(m->Contexto, coluna) != Tipo || g.Selecionado == Mostra) continue;
        g.Selecionado = Mostra;
        mudou = true;
    }
    return mudou;
}

bool TFConfiguraItemRelatorio::FiltraGraficosPorPar(int Tipo, bool Mostra) {
    tItemMultiGraficos* m = copiaMulti();
    if (!m) return false;
    QList<int> permitidos;
    const std::pair<QCheckBox*, int> caixas[] = {{CBGrafComVarNum, tvNumerica},
                                                 {CBGrafComVarEq, tvEquacao},
                                                 {CBGrafComVarQualit, tvQualitativa},
                                                 {CBGrafComVarDicot, tvDicotomica},
                                                 {CBGrafComVarData, tvData}};
    for (auto [c, t] : caixas)
        if (c->checkState() != Qt::Unchecked) permitidos << t;
    // The kind being filtered is taken out first and put back according to Mostra alone, so the
    // result does not depend on the state its box is in at this moment.
    permitidos.removeAll(Tipo);
    if (Mostra) permitidos << Tipo;
    bool mudou = false;
    for (tRegistroGrafico& g : m->Graficos) {
        // Both variables must be of a permitted kind. With numeric and qualitative permitted, a
        // numeric × qualitative chart is shown and a numeric × date one is hidden. A variable
        // without a column has kind -1, which is not in the list, so its chart is hidden.
        const bool mostra =
            permitidos.contains(
                tipoDaColuna(m->Contexto, colunaDaVariavel(m->Contexto.Estado.Sistema(), g.VariavelX))) &&
            permitidos.contains(tipoDaColuna(m->Contexto, colunaDaVariavel(m->Contexto.Estado.Sistema(), g.VariavelY)));
        // Every chart is decided again here, unlike in FiltraGraficosPorTipo, because one kind can
        // affect any pair it takes part in.
        if (g.Selecionado == mostra) continue;
        g.Selecionado = mostra;
        mudou = true;
    }
    return mudou;
}

void TFConfiguraItemRelatorio::MarcaFiltrosDeVariaveis() {
    tItemMultiGraficos* m = copiaMulti();
    // Indexed by the kind of the variable: whether some chart of it is shown and whether some is
    // hidden.
    bool temMostrado[5] = {}, temOculto[5] = {};
    if (m) {
        const bool descritivo = m->Contexto.ModoAtual() == ModalidadeDescritiva;
        for (const tRegistroGrafico& g : m->Graficos) {
            QList<int> colunas;
            if (descritivo)
                colunas << g.VariavelX;
            else
                colunas << g.ColunaX << g.ColunaY;
            for (int c : colunas) {
                const int t = tipoDaColuna(m->Contexto, c);
                // Drops columns without a variable, which give -1, and kinds beyond the five the
                // arrays can hold.
                if (t < 0 || t > 4) continue;
                (g.Selecionado ? temMostrado : temOculto)[t] = true;
            }
        }
    }
    const std::pair<QCheckBox*, int> caixas[] = {{CBGrafComVarNum, tvNumerica},
                                                 {CBGrafComVarQualit, tvQualitativa},
                                                 {CBGrafComVarDicot, tvDicotomica},
                                                 {CBGrafComVarEq, tvEquacao},
                                                 {CBGrafComVarData, tvData}};
    for (auto [c, t] : caixas) {
        // The box changes state without sending signals, so marking the filters does not set one
        // off.
        const QSignalBlocker b(c);
        const bool existe = temMostrado[t] || temOculto[t];
        c->setEnabled(existe);
        // Unticked and disabled means no chart of the kind exists. With three numeric charts, one
        // hidden chart makes the box partial and none makes it ticked; with all three hidden it is
        // partial as well.
        c->setCheckState(!existe ? Qt::Unchecked : temOculto[t] ? Qt::PartiallyChecked : Qt::Checked);
    }
}

void TFConfiguraItemRelatorio::PintaControleHabilitado(QWidget* Controle, bool Habilita) {
    if (!Controle) return;
    static const QColor Marinho(0, 0, 128), Prata(192, 192, 192);
    const QPalette& app = QApplication::palette();
    QPalette p = Controle->palette();
    // Labels and edit fields change colour and return before setEnabled; whether they accept input
    // is left to the group around them, since Qt disables children along with their parent.
    if (qobject_cast<QLabel*>(Controle)) {
        p.setColor(QPalette::WindowText, Habilita ? Marinho : Prata);
        Controle->setPalette(p);
        return;
    }
    if (qobject_cast<QLineEdit*>(Controle) || qobject_cast<QAbstractSpinBox*>(Controle)) {
        p.setColor(QPalette::Base, Habilita ? app.color(QPalette::Base) : Prata);
        Controle->setPalette(p);
        return;
    }
    // Each class of control is drawn from a different palette role, so the colour has to go to the
    // role that shows: text for boxes and radio buttons, background and button for lists.
    if (qobject_cast<QCheckBox*>(Controle)) {
        p.setColor(QPalette::WindowText, Habilita ? Marinho : Prata);
    } else if (qobject_cast<QRadioButton*>(Controle)) {
        p.setColor(QPalette::WindowText, Habilita ? app.color(QPalette::ButtonText) : Prata);
    } else if (qobject_cast<QComboBox*>(Controle)) {
        p.setColor(QPalette::Base, Habilita ? app.color(QPalette::Base) : Prata);
        p.setColor(QPalette::Button, Habilita ? app.color(QPalette::Button) : Prata);
    }
    Controle->setPalette(p);
    Controle->setEnabled(Habilita);
}

void TFConfiguraItemRelatorio::HabilitaPaineisGrafico(bool Habilita) {
    // Greyed controls in silver, live ones in navy: a chart panel with nothing to edit reads as such at a glance.
    const auto pintaGrupo = [this, Habilita](QGroupBox* Grupo, const auto& Proprio) -> void {
        for (QObject* o : Grupo->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) continue;
            if (auto* interno = qobject_cast<QGroupBox*>(w)) {
                Proprio(interno, Proprio);
                continue;
            }
            // The axis name panels are emptied whichever way the state goes. When a chart is
            // loaded, its names must therefore be written after this call.
            if (w == PanelNomeVariavelX || w == PanelNomeVariavelY) {
                static_cast<QLabel*>(w)->clear();
                continue;
            }
            PintaControleHabilitado(w, Habilita);
        }
    };
    for (QWidget* painel : {PNL_TamGrafico, PNL_PlanoProj, PNL_EixoY, PNL_EixoX}) {
        // Panels that are hidden for this kind keep their state.
        if (painel->isHidden()) continue;
        for (QObject* o : painel->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // A control already in the wanted state is skipped with everything inside it, so
            // repeating the call costs little and does not clear the axis names again.
            if (!w || w->isEnabled() == Habilita) continue;
            w->setEnabled(Habilita);
            if (auto* grupo = qobject_cast<QGroupBox*>(w))
                pintaGrupo(grupo, pintaGrupo);
            else
                PintaControleHabilitado(w, Habilita);
        }
    }
}

void TFConfiguraItemRelatorio::ComentariosMultiGraficoClick() {
    // The copy is tried as each of the two classes in turn. The 3D charts have no option on the
    // behaviour of the function, so their branch writes two fields.
    if (auto* r2 = CopiaComo<TIl_Regressao2D>()) {
        r2->IncluiEquacaoProjecao = CBIncluiequacaoRegressaoObs->isChecked();
        r2->IncluiValoresProjecao = CBIncluiListaVariaveisProjecao->isChecked();
        r2->IncluiComportamento = CBIncluiInfoComportamentoFuncao->isChecked();
    } else if (auto* r3 = CopiaComo<TIl_Graficos3D>()) {
        r3->IncluiEquacaoProjecao = CBIncluiequacaoRegressaoObs->isChecked();
        r3->IncluiValoresProjecao = CBIncluiListaVariaveisProjecao->isChecked();
    } else {
        // Another kind of item has none of these options, so there is nothing to store and no
        // reason to redraw.
        return;
    }
    reescreve(*this);
}

// ---------------------------------------------------------------- replicating

void TFConfiguraItemRelatorio::MostraBotoesReplicar() {
    for (QLabel* l : {ImgFonte, ImgPosGrf, ImgTamGrf, ImgCurva, ImgIndices, ImgProjecao, ImgBarras, ImgEixoY, ImgEixoX})
        l->show();
}

void TFConfiguraItemRelatorio::OcultaBotoesReplicar() {
    for (QLabel* l : {ImgFonte, ImgPosGrf, ImgTamGrf, ImgCurva, ImgIndices, ImgProjecao, ImgBarras, ImgEixoY, ImgEixoX})
        l->hide();
}

void TFConfiguraItemRelatorio::OcultaAcoesReplicar() {
    // Starts at 1, which keeps the command that replicates everything in the menu whichever
    // picture is clicked.
    for (size_t i = 1; i < AcoesReplicar.size(); ++i) AcoesReplicar[i]->setVisible(false);
}

void TFConfiguraItemRelatorio::ClickReplicar(QLabel* Imagem) {
    OcultaAcoesReplicar();
    const std::pair<QLabel*, tReplicacao> entradas[] = {
        {ImgFonte, ReplicaTodasFontes}, {ImgPosGrf, ReplicaPosicao},  {ImgTamGrf, ReplicaTamanho},
        {ImgCurva, ReplicaCurva},       {ImgIndices, ReplicaIndices}, {ImgProjecao, ReplicaProjecao},
        {ImgBarras, ReplicaBarras},     {ImgEixoY, ReplicaEixoY},     {ImgEixoX, ReplicaEixoX},
    };
    // The enum value is also the index of the action, the order in which the actions were created.
    for (auto [img, parte] : entradas)
        if (img == Imagem) AcoesReplicar[size_t(parte)]->setVisible(true);
    // The font picture offers a second command for just the font selected now. The first bar has
    // priority over the third, as in Replica, so the text of the menu names the component that
    // will be copied.
    if (Imagem == ImgFonte) {
        QTabBar* aba = AbaSelecionada(TabSet_1) >= 0 ? TabSet_1 : AbaSelecionada(TabSet_3) >= 0 ? TabSet_3 : nullptr;
        if (aba) {
            QAction* a = AcoesReplicar[ReplicaFonte];
            a->setVisible(true);
            a->setText(QStringLiteral("Replicar fonte d") +
                       (aba == TabSet_1 ? QStringLiteral("o ") : QStringLiteral("a ")) +
                       aba->tabText(AbaSelecionada(aba)) + QStringLiteral(" nos outros gráficos do item"));
        }
    }
    // The menu opens at the right edge of the picture, and only when the dialog is on screen.
    if (Imagem && isVisible()) PopMenuReplicar->popup(Imagem->mapToGlobal(QPoint(Imagem->width(), 0)));
}

void TFConfiguraItemRelatorio::Replica(tReplicacao Parte) {
    tItemMultiGraficos* m = copiaMulti();
    const tRegistroGrafico* atual = FormatoEmEdicao();
    if (!m || !atual) return;
    // The source is copied first: the loop writes every chart, the source's own element among them.
    const tRegistroGrafico o = *atual;
    // The selected component tab names the one font the font command copies.
    QString componente;
    // The same order of bars as in ClickReplicar. With no component selected the name stays empty,
    // matches no caption and no font is copied.
    for (QTabBar* t : {TabSet_1, TabSet_3})
        if (AbaSelecionada(t) >= 0) {
            componente = t->tabText(AbaSelecionada(t));
            break;
        }
    // The caption of the component tab is the key, with its surrounding spaces: \" Escala X \"
    // copies the number font of the X axis. Renaming such a tab elsewhere without changing the
    // text here would leave its command copying nothing.
    auto umaFonte = [&](tRegistroGrafico& d) {
        const QString c = componente;
        if (c == QLatin1String(" Subtítulo "))
            d.FonteTitulo = o.FonteTitulo;
        else if (c.startsWith(QLatin1String(" Escala E")) || c == QLatin1String(" Rótulos "))
            d.FonteMarcadores = o.FonteMarcadores;
        else if (c.startsWith(QLatin1String(" Legenda  E")))
            d.FonteTituloZ = o.FonteTituloZ;
        else if (c == QLatin1String(" Legenda X ") || c == QLatin1String(" Legenda eixo X ") ||
                 c == QLatin1String(" Título eixo X ") || c.startsWith(QLatin1String(" Eixos E")))
            d.FonteTituloX = o.FonteTituloX;
        else if (c == QLatin1String(" Escala X ") || c == QLatin1String(" Escala eixo X "))
            d.EixoX.FonteNumeros = o.EixoX.FonteNumeros;
        else if (c == QLatin1String(" Legenda Y ") || c == QLatin1String(" Legenda eixo Y ") ||
                 c == QLatin1String(" Título eixo Y "))
            d.FonteTituloY = o.FonteTituloY;
        else if (c == QLatin1String(" Escala Y ") || c == QLatin1String(" Escala eixo Y "))
            d.EixoY.FonteNumeros = o.EixoY.FonteNumeros;
    };
    // Copies one part from the saved source into one chart. ReplicaTudo does nothing here, since
    // the final loop breaks it into the single parts.
    auto aplica = [&](tReplicacao p, tRegistroGrafico& d) {
        switch (p) {
        case ReplicaTodasFontes: copiaFontes(o, d); break;
        case ReplicaFonte: umaFonte(d); break;
        case ReplicaPosicao: d.Alinhamento = o.Alinhamento; break;
        case ReplicaTamanho:
            d.Largura = o.Largura;
            d.Altura = o.Altura;
            d.Resolucao = o.Resolucao;
            break;
        case ReplicaCurva:
            d.TipoLinha = o.TipoLinha;
            d.EstiloLinha = o.EstiloLinha;
            d.LarguraLinha = o.LarguraLinha;
            d.TipoCorLinha = o.TipoCorLinha;
            d.CorLinha = o.CorLinha;
            break;
        case ReplicaBarras:
            d.TipoCorBarras = o.TipoCorBarras;
            d.CorBarras = o.CorBarras;
            // The bars command takes the marks along, so it does all that the index command does
            // as well.
            copiaMarcadores(o, d);
            break;
        case ReplicaProjecao: d.PlanoDeCorte = o.PlanoDeCorte; break;
        // Goes through copiaEixo and not a plain assignment, so the target keeps its own limits
        // and scale mode.
        case ReplicaEixoX: copiaEixo(o.EixoX, d.EixoX); break;
        case ReplicaEixoY: copiaEixo(o.EixoY, d.EixoY); break;
        case ReplicaFundo:
            d.TipoCorFundoGrafico = o.TipoCorFundoGrafico;
            d.CorFundoGrafico = o.CorFundoGrafico;
            break;
        case ReplicaBorda:
            d.TipoCorFundoLegendas = o.TipoCorFundoLegendas;
            d.CorFundoLegendas = o.CorFundoLegendas;
            break;
        case ReplicaIndices: copiaMarcadores(o, d); break;
        case ReplicaOpcoes:
            d.MostraEquacao = o.MostraEquacao;
            d.DestacaVariaveis = o.DestacaVariaveis;
            d.DestacaCoeficientes = o.DestacaCoeficientes;
            break;
        case ReplicaTudo: break;
        }
    };
    // The parts that make up the full command. ReplicaFonte is absent because ReplicaTodasFontes
    // covers the fonts, and the marks come up twice, with the bars and on their own, with the same
    // result. A new part has to be added here to be included in the full command.
    static const tReplicacao Tudo[] = {ReplicaTodasFontes, ReplicaPosicao,  ReplicaTamanho, ReplicaCurva,
                                       ReplicaBarras,      ReplicaProjecao, ReplicaEixoX,   ReplicaEixoY,
                                       ReplicaFundo,       ReplicaBorda,    ReplicaIndices, ReplicaOpcoes};
    // Every chart of the list is written, hidden ones too, so a chart shown later already has the
    // replicated look. The source receives its own values and does not change.
    for (tRegistroGrafico& d : m->Graficos) {
        if (Parte == ReplicaTudo)
            for (tReplicacao p : Tudo) aplica(p, d);
        else
            aplica(Parte, d);
    }
}
