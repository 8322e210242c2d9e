// The option pages of the items that test the model and its sample: partial correlations and their t test, the
// one-tailed test of the regressors, the deleted residuals, the elements not used, the outliers, the
// Kolmogorov-Smirnov test and Cook's distance; their loaders and handlers, and the sanitation button that
// recomputes the model when its rule changes.
#include "report/ui/QVConfiguraItemRelatorioTestes.h"

#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report/ui/QVConfiguraItemRelatorioTextos.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemSigRegrUnicaudal.h"
#include "report_items/core/ItensCorrelacoesParciais.h"
#include "report_items/core/ItensInfluencia.h"
#include "report_items/core/ItensSaneamento.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Carrega uses this for the radio buttons of Cook's test, which have no row in Caixas() and so are
// not covered by CarregaCaixas.
void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }
// The button is both sender and context, so the connection goes when the button is destroyed. Qt
// emits clicked for a user's click but not for setChecked, so code that changes a button itself
// must call the handler too, as ClickLabelsCook_4_1 does.
template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }

// These captions pair by position with the formats of formatos4: the third caption, for the
// highlights, goes with FormatoDestaques. A change of order or length in one list needs the same
// change in the other.
QStringList legendas4() {
    return {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
            QStringLiteral(" Comentários ")};
}
// The pointers lead into the item itself, so they hold only as long as that item exists. As void*
// they carry no type, and the compiler will not notice a format put in the wrong place.
QList<void*> formatos4(tItemLaudo* c) {
    return {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios};
}

// Kinds 16, 17 and 22 share this caption, each for its own box and its own ColunasIguais field.
QString mesmaLargura() { return QStringLiteral("Colocar todas as colunas com mesma largura"); }

// Changes a copy of the widget's font, so size and family stay as they are. Set on a fraction
// panel, the weight also reaches the labels inside it, because Qt passes a parent's font on to its
// children.
void negrito(QWidget* w, bool Sim) {
    QFont f = w->font();
    f.setBold(Sim);
    w->setFont(f);
}

// The sanitation rule in force: what a change of the criteria table is measured against.
struct RegraDeSaneamento {
    // Comes from the items' context rather than from the criteria record, unlike the other fields.
    bool automatico;
    // Selects which of the three parameters below counts; see parametro().
    int16_t metodo;
    double desvio, media, arley;
    // Copies the values, so a rule taken before the criteria table opens keeps the old numbers
    // while the table changes the record behind it. BtnConSigOutliersClick depends on this to
    // compare the two and to put the old values back.
    static RegraDeSaneamento Atual(const tContextoDosItens& Itens) {
        const tRegCriterios& c = Itens.Estado.CriteriosAtivos;
        return {Itens.SaneamentoAutomaticoAtivo(), c.critSan, c.parmSanDPadrao, c.parmSanMedia, c.parmSanArley};
    }
    // Method 0 gives desvio, method 1 gives media and any other number gives arley. The comparison
    // in BtnConSigOutliersClick leaves out method 2 and numbers outside 0 to 3, so there arley
    // stands for method 3 alone.
    double parametro() const { return metodo == 0 ? desvio : metodo == 1 ? media : arley; }
};

} // namespace

// One table drives three jobs: Monta connects the boxes in it, Carrega fills them from the item,
// and the click handlers write them back. A new yes/no option needs a row here and a box created
// in its kind's mounting step. The value highlight of kind 16 has no row, because its box belongs
// to the dialog's text page; it is loaded and written separately.
std::span<const tPaginasTestes::tLinha> tPaginasTestes::Caixas() {
    using C = tControles;
    // Static, so the span returned below stays valid after the function ends and every call sees
    // the same rows.
    static const tLinha linhas[] = {
        {TipoCorrelacoesParciais, &C::CBColocarColunasIguais, &CampoDoItem<&TIL_CorrelacoesParciais::ColunasIguais>},
        {TipoTesteCorrelacoesParciais, &C::CBColunasDemesmaLarturaTesteT,
         &CampoDoItem<&TIL_TesteCorrelacoesParciais::ColunasIguais>},
        {TipoTesteCorrelacoesParciais, &C::CBDestacarValoresCalculadosTesteT, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoSigRegrUnicaudal, &C::CBDestacarValCacRegUni, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoSigRegrUnicaudal, &C::CBIncluirDescricaoTesteUnicaudal,
         &CampoDoItem<&TIL_SigRegrUnicaudal::IncluiDescricao>},
        {TipoSigRegrUnicaudal, &C::CBIncluirColunaResultadoUnicaudal,
         &CampoDoItem<&TIL_SigRegrUnicaudal::IncluiColunaResultado>},
        {TipoSigRegrUnicaudal, &C::CBIncluirJustificativasResultados,
         &CampoDoItem<&TIL_SigRegrUnicaudal::MostraJustificativas>},
        {TipoTabResiduosDeletados, &C::CBDestavaValCalcuResiduosD, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoTabResiduosDeletados, &C::CBColResiduosMMLarguraD, &CampoDoItem<&TIL_TabResiduosDeletados::ColunasIguais>},
        {TipoTabResiduosDeletados, &C::CBMostrarResiduoNormalizadoD,
         &CampoDoItem<&TIL_TabResiduosDeletados::Normalizado>},
        {TipoTabResiduosDeletados, &C::CBMostrarResiduoStudentizadoD,
         &CampoDoItem<&TIL_TabResiduosDeletados::Studentizado>},
        {TipoEliminadas, &C::CBfDestacarResultadosSaneamento, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoEliminadas, &C::CBMostrarAmostrNaoUsadas, &CampoDoItem<&TIL_Eliminadas::MostraNaoUsadas>},
        {TipoEliminadas, &C::CBMostrarSaneamento, &CampoDoItem<&TIL_Eliminadas::MostraSaneamento>},
        {TipoOutliers, &C::CBDestacarValCalcOutliers, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoTesteKolmogorov, &C::CBDestacarValoresKS, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoTesteCook, &C::CBDestavarRsultadosCook, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoTesteCook, &C::CBIncluiTesteEmpiricoCook, &CampoDoItem<&TIL_TesteCook::IncluiTesteEmpirico>},
        {TipoTesteCook, &C::CBAjustarDcrit, &CampoDoItem<&TIL_TesteCook::AjustaLimite>},
    };
    return linhas;
}

// The mounting steps fill the pointers in c_, and the loop at the end reads them through the
// table. It must therefore stay last: before its page is mounted, a row's box is still null and
// there is nothing to connect.
void tPaginasTestes::Monta() {
    montaCorrelacoesParciais();
    montaTesteCorrelacoesParciais();
    montaUnicaudal();
    montaResiduosDeletados();
    montaEliminadas();
    montaOutliers();
    montaKolmogorov();
    montaCook();

    // Every box of the table runs its kind's handler.
    for (const tLinha& l : Caixas()) {
        // The kind is bound to the click so that CaixaClick can check it against the item being
        // edited.
        const int tipo = l.Tipo;
        aoClicar(c_.*l.Caixa, [this, tipo] { CaixaClick(tipo); });
    }
}

// Called once the last control of a page is placed. Anything positioned by hand on the panel, such
// as the fractions of Cook's page, is also laid before this.
void tPaginasTestes::fecha(tMontadorPagina& m) {
    m.Fecha();
    d_.DefinePainelDaPagina(m.Pagina, m.Painel);
}

// Kind 16: its highlight of values is the correlation page's box, which here writes that option alone.
void tPaginasTestes::montaCorrelacoesParciais() {
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoCorrelacoesParciais));
    c_.CBColocarColunasIguais = m.Caixa(QStringLiteral("CBColocarColunasIguais"), mesmaLargura());
    fecha(m);
    // This box is not created here and is not in Caixas(), so Monta's loop does not connect it and
    // the page asks for its clicks itself. The handler checks that a working copy exists and is of
    // kind 16, so a click made while another kind is edited does nothing here.
    d_.PaginaDosTextos().AoClicarNoDestaqueDosValores([this](QCheckBox* Caixa) {
        if (d_.Copia() && d_.Copia()->Tipo == TipoCorrelacoesParciais) d_.DestacaValoresCalculados(Caixa);
    });
}

// Kind 17.
void tPaginasTestes::montaTesteCorrelacoesParciais() {
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoTesteCorrelacoesParciais));
    c_.CBColunasDemesmaLarturaTesteT = m.Caixa(QStringLiteral("CBColunasDemesmaLarturaTesteT"), mesmaLargura());
    c_.CBDestacarValoresCalculadosTesteT =
        m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresCalculadosTesteT"),
                          QStringLiteral("Destacar nível de significância e valores calculados"));
    c_.BtnCNFEstatisticaTCorrParc = m.Botao(QStringLiteral("BtnCNFEstatisticaTCorrParc"),
                                            QStringLiteral("Configurar significância da estatística t"), 300);
    fecha(m);
    // The second number differs from page to page: 1 here, 3 for kind 20, 8 for kind 29 and 6 for
    // kind 32. It belongs with its button, so a copied page needs its own.
    aoClicar(c_.BtnCNFEstatisticaTCorrParc, [this] { d_.AbreCriterios(0, 1); });
}

// Kind 20.
void tPaginasTestes::montaUnicaudal() {
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoSigRegrUnicaudal));
    c_.CBDestacarValCacRegUni =
        m.CaixaDeDestaque(QStringLiteral("CBDestacarValCacRegUni"),
                          QStringLiteral("Destacar nível de significância e valores calculados"));
    c_.CBIncluirDescricaoTesteUnicaudal = m.Caixa(QStringLiteral("CBIncluirDescricaoTesteUnicaudal"),
                                                  QStringLiteral("Incluir descrição do teste de hipótese"));
    // Besides its own option, this box decides with the observations box whether the
    // justifications can be chosen; see HabilitaJustificativasUnicaudal.
    c_.CBIncluirColunaResultadoUnicaudal =
        m.Caixa(QStringLiteral("CBIncluirColunaResultadoUnicaudal"),
                QStringLiteral("Incluir coluna com resultado do teste de hipótese na tabela  de significâncias"));
    // Shown in the comments group, which takes it when the page is loaded.
    c_.CBIncluirJustificativasResultados =
        m.Caixa(QStringLiteral("CBIncluirJustificativasResultados"),
                QStringLiteral("Mostrar as justificativas para os resultados do teste "));
    c_.btnConSigTesteUni = m.Botao(QStringLiteral("btnConSigTesteUni"),
                                   QStringLiteral("Configurar significância do teste unicaudal"), 300);
    fecha(m);
    aoClicar(c_.btnConSigTesteUni, [this] { d_.AbreCriterios(0, 3); });
}

// Kind 22.
void tPaginasTestes::montaResiduosDeletados() {
    // This page has no criteria button, so there is nothing to connect here beyond what Monta's
    // loop does for its four boxes.
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoTabResiduosDeletados));
    c_.CBDestavaValCalcuResiduosD = m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcuResiduosD"),
                                                      QStringLiteral("Destacar nome da variável dependente"));
    c_.CBColResiduosMMLarguraD = m.Caixa(QStringLiteral("CBColResiduosMMLarguraD"), mesmaLargura());
    c_.CBMostrarResiduoNormalizadoD = m.Caixa(QStringLiteral("CBMostrarResiduoNormalizadoD"),
                                              QStringLiteral("Mostrar coluna de resíduos normalizados"));
    c_.CBMostrarResiduoStudentizadoD = m.Caixa(QStringLiteral("CBMostrarResiduoStudentizadoD"),
                                               QStringLiteral("Mostrar coluna de resíduos \"Studentizados\""));
    fecha(m);
}

// Kind 26.
void tPaginasTestes::montaEliminadas() {
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoEliminadas));
    c_.CBfDestacarResultadosSaneamento = m.CaixaDeDestaque(
        QStringLiteral("CBfDestacarResultadosSaneamento"),
        QStringLiteral("Destacar número de elementos não usados e valores de referência para saneamento"));
    c_.CBMostrarAmostrNaoUsadas =
        m.Caixa(QStringLiteral("CBMostrarAmostrNaoUsadas"),
                QStringLiteral("Mostrar elementos da amostra desconsiderados nos cálculos (marcados na planilha)"));
    c_.CBMostrarSaneamento =
        m.Caixa(QStringLiteral("CBMostrarSaneamento"),
                QStringLiteral("Mostrar elementos da amostra retirados dos cálculos pelo saneamento automático "));
    c_.BtnSetSaneamento =
        m.Botao(QStringLiteral("BtnSetSaneamento"), QStringLiteral("Ajustar critérios de saneamento amostral"), 300);
    fecha(m);
    // Shares its handler with the button of kind 27, since both pages change the same sanitation
    // criteria. The handler must therefore not assume which of the two kinds is being edited.
    aoClicar(c_.BtnSetSaneamento, [this] { BtnConSigOutliersClick(); });
}

// Kind 27.
void tPaginasTestes::montaOutliers() {
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoOutliers));
    c_.CBDestacarValCalcOutliers =
        m.CaixaDeDestaque(QStringLiteral("CBDestacarValCalcOutliers"),
                          QStringLiteral("Destacar valores calculados e critérios para identificação de outliers"));
    c_.BtnConSigOutliers = m.Botao(QStringLiteral("BtnConSigOutliers"),
                                   QStringLiteral("Configurar critério do teste de \"outliers\""), 300);
    fecha(m);
    aoClicar(c_.BtnConSigOutliers, [this] { BtnConSigOutliersClick(); });
}

// Kind 29.
void tPaginasTestes::montaKolmogorov() {
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoTesteKolmogorov));
    c_.CBDestacarValoresKS = m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresKS"),
                                               QStringLiteral("Destacar nível de significância e valores calculados "));
    c_.SBAjustaSigKolmogorov = m.Botao(QStringLiteral("SBAjustaSigKolmogorov"),
                                       QStringLiteral("Selecionar significância do teste de Kolmogorov-Smirnov"), 380);
    fecha(m);
    aoClicar(c_.SBAjustaSigKolmogorov, [this] { d_.AbreCriterios(0, 8); });
}

// Kind 32.
void tPaginasTestes::montaCook() {
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoTesteCook));
    c_.CBDestavarRsultadosCook =
        m.CaixaDeDestaque(QStringLiteral("CBDestavarRsultadosCook"),
                          QStringLiteral("Destacar nível de significância e valores calculados "));
    c_.CBAjustarDcrit = m.Caixa(QStringLiteral("CBAjustarDcrit"),
                                QStringLiteral("Ajustar limite crítico (Lc) = F × (N°Variáveis ÷ Graus de liberdade)"));
    c_.CBIncluiTesteEmpiricoCook =
        m.Caixa(QStringLiteral("CBIncluiTesteEmpiricoCook"), QStringLiteral("Incluir teste empírico"));
    // Each criterion's button with its fraction drawn beside it (a numerator over a line over a denominator).
    auto fracao = [&](const QString& Nome, const QString& Denominador, QRadioButton* Botao) {
        // Being a child of the page's panel, the fraction uses the same coordinates as the radio
        // button and is deleted with the panel.
        auto* p = new QWidget(m.Painel);
        p->setObjectName(Nome);
        // Placed from the button's final position, so the button must be laid first. The panel
        // starts 150 to the right of the button's left edge and 8 above its top, and is 36 high,
        // so it reaches 28 below that top.
        p->setGeometry(Botao->x() + 150, Botao->y() - 8, 70, 36);
        auto* cima = new QLabel(QStringLiteral("4"), p);
        cima->setObjectName(Nome + QStringLiteral("Numerador"));
        cima->setAlignment(Qt::AlignHCenter);
        // The heights add up within the panel's 36: numerator from 0 to 16, line from 16 to 19,
        // denominator from 19 to 35.
        cima->setGeometry(0, 0, 70, 16);
        auto* linha = new QFrame(p);
        linha->setFrameShape(QFrame::HLine);
        linha->setGeometry(15, 16, 40, 3);
        auto* baixo = new QLabel(Denominador, p);
        baixo->setObjectName(Nome + QStringLiteral("Denominador"));
        baixo->setAlignment(Qt::AlignHCenter);
        baixo->setGeometry(0, 19, 70, 16);
        return p;
    };
    // The extra spaces before and between the radio buttons make room for the fractions, which are
    // taller than a line of text and reach above and below their buttons.
    m.Espaco(8);
    c_.TesteDI_4_n = m.Radio(QStringLiteral("TesteDI_4_n"), QStringLiteral("Verificar se Di <"), 20);
    // A width of 145 ends the button just short of the fraction, which starts at 150. A wider
    // button would run under the fraction.
    c_.TesteDI_4_n->resize(145, c_.TesteDI_4_n->height());
    m.Espaco(16);
    c_.TesteDI_4_n_k_1 = m.Radio(QStringLiteral("TesteDI_4_n_k_1"), QStringLiteral("Verificar se Di <"), 20);
    c_.TesteDI_4_n_k_1->resize(145, c_.TesteDI_4_n_k_1->height());
    m.Espaco(10);
    c_.TesteDI_1 = m.Radio(QStringLiteral("TesteDI_1"),
                           QStringLiteral("Verificar se Di < 1   - mais adequado a amostras com n > 50"), 20);
    // The numerator is 4 in both fractions, so the two criteria read Di < 4/n and Di < 4/(n-k-1).
    // The third criterion compares with 1 and needs no fraction.
    c_.PanelFracao4n = fracao(QStringLiteral("PanelFracao4n"), QStringLiteral("n"), c_.TesteDI_4_n);
    c_.PanelFracao4nk1 = fracao(QStringLiteral("PanelFracao4nk1"), QStringLiteral("n-k-1"), c_.TesteDI_4_n_k_1);
    c_.SBConfigTesteDeCook = m.Botao(QStringLiteral("SBConfigTesteDeCook"),
                                     QStringLiteral("Configurar significância do teste de Cook"), 300);
    fecha(m);
    // The radio buttons hold one number between them, not a yes/no option each, so they have no
    // row in Caixas() and are connected here.
    for (QAbstractButton* b : {c_.TesteDI_4_n, c_.TesteDI_4_n_k_1, c_.TesteDI_1})
        aoClicar(b, [this] { CBDestavarRsultadosCookClick(); });
    // A click on a fraction counts as a click on its radio button, so the drawn part behaves like
    // the rest of the caption.
    new tCliqueNaImagem(c_.PanelFracao4n, [this] { ClickLabelsCook_4_1(); });
    new tCliqueNaImagem(c_.PanelFracao4nk1, [this] { ClickLabelsCook_4_n_k_1(); });
    // The numerator and the denominator cover most of the panel, so each gets the click as well.
    // The line between them is a plain QFrame, not a QLabel, and is not found by this search.
    for (QLabel* l : c_.PanelFracao4n->findChildren<QLabel*>())
        new tCliqueNaImagem(l, [this] { ClickLabelsCook_4_1(); });
    for (QLabel* l : c_.PanelFracao4nk1->findChildren<QLabel*>())
        new tCliqueNaImagem(l, [this] { ClickLabelsCook_4_n_k_1(); });
    aoClicar(c_.SBConfigTesteDeCook, [this] { d_.AbreCriterios(0, 6); });
}

// Runs in a fixed order: repair a bad Cook criterion, load the boxes, show the panels, then set up
// the tabs, highlights and comments of the item's kind. The format pointers handed to the dialog
// lead into t, so t must outlive their use there.
void tPaginasTestes::Carrega(tItemTabela* t, uint8_t Modo) {
    const QList<tPainelDoItem> comComentarios{tPainelDoItem::Titulo, tPainelDoItem::Elementos,
                                              tPainelDoItem::Abas,   tPainelDoItem::Corpo,
                                              tPainelDoItem::Opcoes, tPainelDoItem::Comentarios};
    const QString titulos = QStringLiteral(" Títulos das colunas "), corpo = QStringLiteral(" Corpo da tabela ");
    const QString indice = QStringLiteral(" Índice dos elementos ");
    // The shared norm box is not in Caixas(), so its state is taken from Destaque3 here, and only
    // for kinds that list it. Kind 22 does not, and leaves that box's mark alone.
    auto destaques = [&](const QList<tCaixaDeDestaque>& caixas) {
        if (caixas.contains(tCaixaDeDestaque(tCaixaDoItem::DestacarNorma)))
            d_.MarcaCaixa(tCaixaDoItem::DestacarNorma, t->Destaque3);
        d_.MontaDestaques(caixas);
    };
    // Kinds 22, 26, 27 and 29 have the same three table parts. Captions and formats pair by
    // position, as in the first set of tabs.
    auto colunasDosElementos = [&] {
        d_.DefineAbasComponentes(tAbasDoItem::Segunda, {titulos, indice, corpo},
                                 {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
    };
    // A criterion of Cook's test stored out of range is the first one, without the empirical test.
    if (auto* c = dynamic_cast<TIL_TesteCook*>(t); c && (c->TesteEmpirico < 1 || c->TesteEmpirico > 3)) {
        // A stored 0 or 7 becomes 1 with the empirical test off, while 1, 2 and 3 stay as they
        // are. This changes the item itself and must come before CarregaCaixas, or the box would
        // show the option as it was before the repair.
        c->TesteEmpirico = 1;
        c->IncluiTesteEmpirico = false;
    }
    // Every box first: the highlights group and the pages' rules read them.
    CarregaCaixas(c_, Caixas(), *t);
    d_.MostraPaineisDoItem(comComentarios);
    switch (t->Tipo) {
    case TipoCorrelacoesParciais:
        // This kind puts the title and the table cells in the first set of tabs and defines no
        // second set, unlike the other kinds below.
        d_.DefineAbasComponentes(
            tAbasDoItem::Primeira,
            {QStringLiteral(" Título "), titulos, QStringLiteral(" Nome das variáveis a correlacionar "), corpo},
            {&t->FormatoTitulo, &t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        // Loaded by hand because neither of these two boxes is in Caixas(): Destaque1 goes to the
        // text page's box and Destaque2 to the dialog's variables box.
        d_.PaginaDosTextos().MarcaDestaqueDosValores(t->Destaque1);
        d_.MarcaCaixa(tCaixaDoItem::DestacarVariaveis, t->Destaque2);
        destaques({d_.PaginaDosTextos().DestaqueDosValores(), tCaixaDoItem::Oculta, tCaixaDoItem::DestacarVariaveis});
        d_.MontaComentarios(true, true);
        break;
    case TipoTesteCorrelacoesParciais:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                                 {titulos, QStringLiteral(" Nome das variáveis a correlacionar "), corpo},
                                 {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        destaques({c_.CBDestacarValoresCalculadosTesteT, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true);
        break;
    case TipoSigRegrUnicaudal: {
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        d_.DefineAbasComponentes(
            tAbasDoItem::Segunda,
            {titulos, QStringLiteral(" Identificação dos regressores "), corpo, QStringLiteral(" Resultado do teste ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        destaques({c_.CBDestacarValCacRegUni, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        // The justifications box was created on the options page; handing it over here makes it
        // part of the comments group. No other kind passes such a box.
        d_.MontaComentarios(false, true, c_.CBIncluirJustificativasResultados);
        // Reads the result column's box and the observations box, so it comes after the boxes are
        // loaded and the comments group is set up.
        HabilitaJustificativasUnicaudal();
        break;
    }
    case TipoTabResiduosDeletados: {
        // In this mode the highlights tab and the highlights box are both left out, so the page
        // offers no highlight format without a highlight to use it. The table tabs and the
        // comments below are the same in either mode.
        if (Modo == ModalidadeDescritiva) {
            d_.DefineAbasComponentes(
                tAbasDoItem::Primeira,
                {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Comentários ")},
                {&t->FormatoTitulo, &t->FormatoDoCorpo, &t->FormatoComentarios});
            destaques({});
        } else {
            d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
            destaques({c_.CBDestavaValCalcuResiduosD});
        }
        colunasDosElementos();
        d_.MontaComentarios(false, true);
        break;
    }
    case TipoEliminadas: {
        // Has a tab for the subtitles between the title and the body, so the lists of four used by
        // other kinds do not fit here.
        d_.DefineAbasComponentes(tAbasDoItem::Primeira,
                                 {QStringLiteral(" Título "), QStringLiteral(" Subtítulos "),
                                  QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
                                  QStringLiteral(" Comentários ")},
                                 {&t->FormatoTitulo, &t->FormatoSubtitulo, &t->FormatoDoCorpo, &t->FormatoDestaques,
                                  &t->FormatoComentarios});
        colunasDosElementos();
        destaques({c_.CBfDestacarResultadosSaneamento, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true);
        break;
    }
    case TipoOutliers:
    case TipoTesteKolmogorov: {
        // The two kinds are loaded alike except for this box.
        QCheckBox* caixa = t->Tipo == TipoOutliers ? c_.CBDestacarValCalcOutliers : c_.CBDestacarValoresKS;
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        colunasDosElementos();
        destaques({caixa, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true);
        break;
    }
    case TipoTesteCook: {
        // The cast is unchecked and relies on an item of kind 32 being a TIL_TesteCook.
        auto* c = static_cast<TIL_TesteCook*>(t);
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        d_.DefineAbasComponentes(
            tAbasDoItem::Segunda, {titulos, indice, corpo, QStringLiteral(" Resultados dos testes ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        destaques({c_.CBDestavarRsultadosCook, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true);
        // After the repair above the number is 1, 2 or 3, so exactly one of these three conditions
        // is true.
        marca(c_.TesteDI_4_n, c->TesteEmpirico == 1);
        marca(c_.TesteDI_4_n_k_1, c->TesteEmpirico == 2);
        marca(c_.TesteDI_1, c->TesteEmpirico == 3);
        // Called for its effect on the page: it enables or disables the criteria, sets the bold
        // one and redraws the preview. It also writes the controls back into the dialog's copy, so
        // the boxes and radio buttons must already show this item's values; earlier, it would
        // store what the previous item had left on the page.
        CBDestavarRsultadosCookClick();
        break;
    }
    default: break;
    }
}

// ---- handlers

void tPaginasTestes::CaixaClick(int Tipo) {
    tItemLaudo* c = d_.Copia();
    // A click counts only while an item of the box's own kind is being edited. Without this check
    // the options of one page could be applied to an item of another kind.
    if (!c || c->Tipo != Tipo) return;
    // Cook's handler applies the boxes itself and also deals with the criterion and its enabled
    // state, so nothing further is done here.
    if (Tipo == TipoTesteCook) {
        CBDestavarRsultadosCookClick();
        return;
    }
    // Hands over the whole table rather than the box clicked, so one handler serves every box of
    // the kind.
    AplicaCaixas(c_, Caixas(), *c);
    // The click may have been on the result column's box, on which the justifications depend.
    if (Tipo == TipoSigRegrUnicaudal) HabilitaJustificativasUnicaudal();
    d_.ReescreveExemplo();
}

// Both boxes must be ticked. With the result column ticked but the observations not, the
// justifications stay disabled, as they do the other way round.
void tPaginasTestes::HabilitaJustificativasUnicaudal() {
    HabilitaCaixaDeOpcao(c_.CBIncluirJustificativasResultados, c_.CBIncluirColunaResultadoUnicaudal->isChecked() &&
                                                                   d_.CaixaMarcada(tCaixaDoItem::IncluirObservacoes));
}

void tPaginasTestes::BtnConSigOutliersClick() {
    // The criteria are those of the program the items were made on.
    const tContextoDosItens* itens = d_.ContextoDosItens();
    // Without the items' context there are no criteria to show, and the click does nothing.
    if (!itens) return;
    // Must be taken before the table opens, because the table works on the state that this reads.
    const RegraDeSaneamento antes = RegraDeSaneamento::Atual(*itens);
    const int r = AbreTabelaDeCriterios(itens->Estado, 2, 12, &itens->Modalidade, &itens->EstadoDaJanela);
    const RegraDeSaneamento depois = RegraDeSaneamento::Atual(*itens);
    // Counts as a change only if the table was closed with yes and the method, the automatic
    // switch or the parameter in use differs. Under method 0, moving desvio from 2 to 2.5 counts,
    // but a new media does not, since that method does not read it. Method 2 is left out of the
    // parameter test because parametro() would give it arley. A change of method is caught before
    // the parameters are compared.
    const bool mudou =
        r == mrYes &&
        (depois.metodo != antes.metodo || depois.automatico != antes.automatico ||
         (antes.metodo >= 0 && antes.metodo <= 3 && antes.metodo != 2 && depois.parametro() != antes.parametro()));
    if (mudou) {
        // The statistics follow the new rule at once; a user who then cancels the report keeps the old rule.
        if (d_.FormRelatorio()->JanelaPrincipal().ElaboraLaudoComSaneamento() == mrCancel) {
            tRegCriterios& c = itens->Estado.CriteriosAtivos;
            c.critSan = antes.metodo;
            c.parmSanDPadrao = antes.desvio;
            c.parmSanMedia = antes.media;
            c.parmSanArley = antes.arley;
        } else {
            // Reached when the recomputation was not cancelled, so the edited item is applied
            // under the new rule.
            d_.AplicaAoItem();
        }
    }
    // Done whether or not the rule changed. The norm box is enabled only for situation 2, which is
    // asked of the working copy again now that the table has closed; the copy is fetched afresh
    // and may be absent.
    if (d_.Copia()) d_.HabilitaCaixa(tCaixaDoItem::DestacarNorma, d_.Copia()->SituacaoNaNorma() == 2);
    d_.MostraImagemDaNorma();
}

void tPaginasTestes::CBDestavarRsultadosCookClick() {
    // Serves the three boxes, the three radio buttons, the fractions and the loading of the page,
    // so it reads the controls' present state instead of relying on which one was clicked.
    auto* c = d_.CopiaComo<TIL_TesteCook>();
    if (!c) return;
    // Comes first because IncluiTesteEmpirico, read further down to enable the criteria, is set
    // from its box here.
    AplicaCaixas(c_, Caixas(), *c);
    // If no radio button is checked, the item keeps the number it had.
    if (c_.TesteDI_4_n->isChecked())
        c->TesteEmpirico = 1;
    else if (c_.TesteDI_4_n_k_1->isChecked())
        c->TesteEmpirico = 2;
    else if (c_.TesteDI_1->isChecked())
        c->TesteEmpirico = 3;
    // Turning the empirical test off disables the criteria but does not clear the choice: the
    // number stays in the item and its criterion stays bold, ready for when the test is turned on
    // again.
    const bool empirico = c->IncluiTesteEmpirico;
    for (QWidget* w : std::initializer_list<QWidget*>{c_.TesteDI_4_n, c_.TesteDI_4_n_k_1, c_.TesteDI_1,
                                                      c_.PanelFracao4n, c_.PanelFracao4nk1})
        w->setEnabled(empirico);
    // Bold follows the number stored in the item, and each fraction follows its radio button so
    // that the two read as one caption.
    negrito(c_.TesteDI_4_n, c->TesteEmpirico == 1);
    negrito(c_.PanelFracao4n, c->TesteEmpirico == 1);
    negrito(c_.TesteDI_4_n_k_1, c->TesteEmpirico == 2);
    negrito(c_.PanelFracao4nk1, c->TesteEmpirico == 2);
    negrito(c_.TesteDI_1, c->TesteEmpirico == 3);
    d_.ReescreveExemplo();
}

void tPaginasTestes::ClickLabelsCook_4_1() {
    // While the empirical test is off the radio button is disabled, and the fraction must not
    // change the criterion either.
    if (!c_.TesteDI_4_n->isEnabled()) return;
    c_.TesteDI_4_n->setChecked(true);
    // Checking the button from code emits no clicked signal, so the handler is called here to
    // store the 1 and redraw the preview.
    CBDestavarRsultadosCookClick();
}

void tPaginasTestes::ClickLabelsCook_4_n_k_1() {
    // The same rule as for the first fraction, here for the criterion stored as 2.
    if (!c_.TesteDI_4_n_k_1->isEnabled()) return;
    c_.TesteDI_4_n_k_1->setChecked(true);
    CBDestavarRsultadosCookClick();
}
