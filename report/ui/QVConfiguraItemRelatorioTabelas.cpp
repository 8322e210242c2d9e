// The option pages of the table items of the regression and its sample, with their loader and the handler that
// writes each option into the working copy.
#include "report/ui/QVConfiguraItemRelatorioTabelas.h"

#include "base/core/Modalidade.h"
#include "base/ui/BaseJanelas.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report_items/core/ItemIntervaloConfianca.h"
#include "report_items/core/ItensRegressores.h"
#include "report_items/core/ItensTabelasResiduos.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTabBar>

namespace {
// The button is also the context object of the connection, so the connection ends with the button.
// QAbstractButton emits clicked for a user's click but not for setChecked, so a loader can set a
// box without running the handler that writes the working copy.
template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }

// Captions of the usual first tab row. They pair by position with formatos4, so both lists must
// keep the same order and length: the third caption, the highlights, edits the third pointer,
// FormatoDestaques.
QStringList legendas4() {
    return {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
            QStringLiteral(" Comentários ")};
}
// The pointers lead into the item passed in, so they are valid only while that item lives. The
// loaders here pass the item they received, the working copy, and edits made through a tab
// therefore land there. As void* drops the type, the compiler cannot catch a wrong entry or a
// wrong order.
QList<void*> formatos4(tItemLaudo* c) {
    return {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios};
}
// The blanks around these captions are part of the text and match the other tab captions of the
// page, except the second row of kind 36.
QString titulosColunas() { return QStringLiteral(" Títulos das colunas "); }
QString corpoTabela() { return QStringLiteral(" Corpo da tabela "); }
} // namespace

// One row ties a kind and its box to the item field the box stands for. Monta connects the boxes
// from this table, Carrega fills them and CaixaClick writes them back, so an ordinary option needs
// only its field, its box in the page and a row here. Kinds 7, 9 and 28 have no row: kind 7 uses
// shared boxes and the other two have no option.
std::span<const tPaginasTabelas::tLinha> tPaginasTabelas::Caixas() {
    using C = tControles;
    // Static, because the returned span only points at the rows and must stay valid after the
    // call. Several kinds share the field Destaque1, yet each has its own box, as the caption
    // differs by kind. A field of a derived class such as TIL_TabResiduos must stand beside the
    // kind of that class.
    static const tLinha linhas[] = {
        {TipoTabValorEstimado, &C::CBDestVarDep, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoRegressores, &C::CBMostrarConfianca, &CampoDoItem<&TIL_Regressores::MostraConfianca>},
        {TipoRegressores, &C::cbMostrartTabelado, &CampoDoItem<&TIL_Regressores::MostraTTabelado>},
        {TipoRegressores, &C::CBDestacarValCalcRegressores, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoANOVA, &C::CBDestacarValoresAnova, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoSomatorios, &C::CBTabSomatoriosColMesmaLarg, &CampoDoItem<&TIL_Somatorios::ColunasIguais>},
        {TipoSigRegrBicaudal, &C::CBDestacarValCacRegBi, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoSigRegrBicaudal, &C::CBIncluirDescricaoTesteBicaudal, &CampoDoItem<&TIL_SigRegrBicaudal::HipoteseEmTexto>},
        {TipoSigRegrBicaudal, &C::CBIncluirColunaResultadoBicaudal,
         &CampoDoItem<&TIL_SigRegrBicaudal::ColunaConclusiva>},
        {TipoTabResiduos, &C::CBDestavaValCalcuResiduos, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoTabResiduos, &C::CBColResiduosMMLargura, &CampoDoItem<&TIL_TabResiduos::ColunasIguais>},
        {TipoTabResiduos, &C::CBMostrarResiduoNormalizado, &CampoDoItem<&TIL_TabResiduos::Normalizado>},
        {TipoTabResiduos, &C::CBMostrarResiduoStudentizado, &CampoDoItem<&TIL_TabResiduos::Studentizado>},
        {TipoTabResiduos, &C::CBMostrarResiduoQuadratico, &CampoDoItem<&TIL_TabResiduos::Quadratico>},
        {TipoMomentosCentrais, &C::CBDestacarValCacRegMom, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoIntervalosClasse, &C::CBColResiduosMMLarguraIC, &CampoDoItem<&TIL_IntervalosClasse::ColunasIguais>},
        {TipoIntervalosdeConfianca, &C::cbDestacarValoresPrecisao, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoIntervalosdeConfianca, &C::CBMostrarE_Y, &CampoDoItem<&TIl_IntervalosdeConfianca::ValorEsperado>},
        {TipoAvaliando_x_Amostra, &C::CBObjetoDentroLimites, &CampoDoItem<&TIL_Avaliando_x_Amostra::VerificaLimites>},
    };
    return linhas;
}

// Guards both ways into this page: the dialog's table loader asks before calling Carrega, and
// CaixaClick asks before writing. A new kind must be added here, in the kind list of
// CarregaItemTabela, which returns early for a kind it does not know, in one of the two builders
// and in the matching loader.
bool tPaginasTabelas::EhDestaPagina(int Tipo) {
    switch (Tipo) {
    case TipoEstatisticasBasicas:
    case TipoEstatNaoTransformadas:
    case TipoTabValorEstimado:
    case TipoRegressores:
    case TipoANOVA:
    case TipoSomatorios:
    case TipoSigRegrBicaudal:
    case TipoTabResiduos:
    case TipoMomentosCentrais:
    case TipoIntervalosClasse:
    case TipoDistrResiduos:
    case TipoIntervalosdeConfianca:
    case TipoAvaliando_x_Amostra: return true;
    default: return false;
    }
}

void tPaginasTabelas::Monta() {
    // Both builders come before the connecting loop, because they fill the box pointers that the
    // loop reads through the table. A row whose box was not built would hand the loop a pointer
    // that was never set.
    montaRegressao();
    montaElementos();
    // Every box of the table runs the handler of the working copy's kind.
    for (const tLinha& l : Caixas()) aoClicar(c_.*l.Caixa, [this] { CaixaClick(); });
}

// Closes the layout before handing the panel over, since the notebook takes the page's height from
// the panel and that height is fixed only by Fecha. For the single box of kind 18, the position
// runs from 6 to 6 + 20 + 2 = 28, and the panel becomes 28 + 6 = 34 pixels tall.
void tPaginasTabelas::fecha(tMontadorPagina& m) {
    m.Fecha();
    d_.DefinePainelDaPagina(m.Pagina, m.Painel);
}

// Each block builds one page with a short-lived builder. The panel and the controls belong to the
// page through their Qt parents, so they outlive the builder, and c_ only keeps pointers to those
// needed later. The order of the builder calls is the order on screen from top to bottom.
void tPaginasTabelas::montaRegressao() {
    // Kind 7: the highlight boxes are the group's own; the page holds the minimum-size criterion.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoEstatisticasBasicas));
        c_.SpeedButton1 = m.Botao(QStringLiteral("SpeedButton1"),
                                  QStringLiteral(" Alterar número mínimo de elementos de amostra"), 360);
        fecha(m);
        // A criteria button is not a box of the table, so Monta's loop does not reach it and it
        // gets its own connection. Its click opens the criteria and does not pass through
        // CaixaClick.
        aoClicar(c_.SpeedButton1, [this] { d_.AbreCriterios(2, 13); });
    }

    // Kind 9: no option; its panel is never shown but the page keeps one, as every page does.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoEstatNaoTransformadas));
        m.Rotulo(QStringLiteral("LabelSemOpcoes"), QStringLiteral("Este painel não será mostrado mas deve existir"));
        fecha(m);
    }

    // Kind 13.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoRegressores));
        c_.CBMostrarConfianca =
            m.Caixa(QStringLiteral("CBMostrarConfianca"), QStringLiteral("Mostrar valor do intervalo de confiança"));
        c_.cbMostrartTabelado =
            m.Caixa(QStringLiteral("cbMostrartTabelado"), QStringLiteral("Mostrar valor de  t  tabelado"));
        // A highlight box takes no room in the page, because it is laid in the highlights group.
        // This page thus counts two boxes and a button: 6 + 22 + 22 + 34 = 84, closed at 90
        // pixels.
        c_.CBDestacarValCalcRegressores =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValCalcRegressores"),
                              QStringLiteral("Destacar significância e valores calculados"));
        c_.btnConSigEstatisticaT = m.Botao(QStringLiteral("btnConSigEstatisticaT"),
                                           QStringLiteral("Configurar confiança da estatística t"), 300);
        fecha(m);
        aoClicar(c_.btnConSigEstatisticaT, [this] { d_.AbreCriterios(1, 9); });
    }

    // Kind 14.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoANOVA));
        c_.CBDestacarValoresAnova =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresAnova"),
                              QStringLiteral("Destacar nível de significância e valores calculados"));
        c_.btnConSigTesteF = m.Botao(QStringLiteral("btnConSigTesteF"),
                                     QStringLiteral("Configurar significância de  F (Snedecor)"), 300);
        fecha(m);
        aoClicar(c_.btnConSigTesteF, [this] { d_.AbreCriterios(0, 2); });
    }

    // Kind 19.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoSigRegrBicaudal));
        c_.CBDestacarValCacRegBi =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValCacRegBi"),
                              QStringLiteral("Destacar nível de significância e valores calculados"));
        c_.CBIncluirDescricaoTesteBicaudal = m.Caixa(QStringLiteral("CBIncluirDescricaoTesteBicaudal"),
                                                     QStringLiteral("Incluir descrição do teste de hipótese"));
        c_.CBIncluirColunaResultadoBicaudal =
            m.Caixa(QStringLiteral("CBIncluirColunaResultadoBicaudal"),
                    QStringLiteral("Incluir coluna com resultado do teste de hipótese na tabela de significâncias"));
        c_.btnConSigTesteBi = m.Botao(QStringLiteral("btnConSigTesteBi"),
                                      QStringLiteral("Configurar significância do teste bicaudal"), 300);
        fecha(m);
        aoClicar(c_.btnConSigTesteBi, [this] { d_.AbreCriterios(0, 4); });
    }

    // Kind 24: its one option lives in the highlights group; the page is never shown.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoMomentosCentrais));
        c_.CBDestacarValCacRegMom =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValCacRegMom"), QStringLiteral("Destacar valores calculados"));
        fecha(m);
    }

    // Kind 36.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoIntervalosdeConfianca));
        c_.cbDestacarValoresPrecisao = m.CaixaDeDestaque(QStringLiteral("cbDestacarValoresPrecisao"),
                                                         QStringLiteral("Destacar valores calculados"));
        // The order of the captions is data: the index chosen here is stored as it is in
        // Estatistica, with 0 for Mediana, 1 for Média and 2 for Moda. Reordering them would
        // change the meaning of the stored numbers.
        c_.RGTipoCalcPrecisao = m.Grupo(QStringLiteral("RGTipoCalcPrecisao"), QStringLiteral(" Estimativa analisada "),
                                        {QStringLiteral("Mediana"), QStringLiteral("Média"), QStringLiteral("Moda")});
        c_.CBMostrarE_Y = m.Caixa(QStringLiteral("CBMostrarE_Y"),
                                  QStringLiteral("Mostrar valor esperado E[Y] na tabela de amplitudes e precisão"));
        c_.BtnSigPrecisao =
            m.Botao(QStringLiteral("BtnSigPrecisao"), QStringLiteral("Configurar significâncias da precisão"), 300);
        fecha(m);
        // The radio group cannot be a row of Caixas, which holds check boxes, so it is hooked by
        // hand to the same handler. CaixaClick reads it after the boxes.
        c_.RGTipoCalcPrecisao->DefineOnClick([this] { CaixaClick(); });
        aoClicar(c_.BtnSigPrecisao, [this] { d_.AbreCriterios(1, 11); });
    }
}

// Works as montaRegressao does, one scoped builder to a page, for the pages that have no criteria
// button. Their boxes need no connection here, as Monta connects them from the table once both
// builders are done.
void tPaginasTabelas::montaElementos() {
    // Kind 10: its one option lives in the highlights group.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoTabValorEstimado));
        c_.CBDestVarDep =
            m.CaixaDeDestaque(QStringLiteral("CBDestVarDep"), QStringLiteral("Destacar nome da variável dependente"));
        fecha(m);
    }

    // Kind 18.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoSomatorios));
        c_.CBTabSomatoriosColMesmaLarg = m.Caixa(QStringLiteral("CBTabSomatoriosColMesmaLarg"),
                                                 QStringLiteral("Colocar todas as colunas com a mesma largura"));
        fecha(m);
    }

    // Kind 21.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoTabResiduos));
        c_.CBDestavaValCalcuResiduos = m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcuResiduos"),
                                                         QStringLiteral("Destacar nome da variável dependente"));
        c_.CBColResiduosMMLargura = m.Caixa(QStringLiteral("CBColResiduosMMLargura"),
                                            QStringLiteral("Colocar todas as colunas com mesma largura"));
        c_.CBMostrarResiduoNormalizado = m.Caixa(QStringLiteral("CBMostrarResiduoNormalizado"),
                                                 QStringLiteral("Mostrar coluna de resíduos normalizados"));
        c_.CBMostrarResiduoStudentizado = m.Caixa(QStringLiteral("CBMostrarResiduoStudentizado"),
                                                  QStringLiteral("Mostrar coluna de resíduos \"Studentizados\""));
        c_.CBMostrarResiduoQuadratico = m.Caixa(QStringLiteral("CBMostrarResiduoQuadratico"),
                                                QStringLiteral("Mostrar coluna de resíduos quadráticos"));
        fecha(m);
    }

    // Kind 25.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoIntervalosClasse));
        c_.CBColResiduosMMLarguraIC = m.Caixa(QStringLiteral("CBColResiduosMMLarguraIC"),
                                              QStringLiteral("Colocar todas as colunas com mesma largura"));
        fecha(m);
    }

    // Kind 28: no option; the page exists as every page does.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoDistrResiduos));
        m.Rotulo(QStringLiteral("LabelSemOpcoesDistr"),
                 QStringLiteral("Este painel não será mostrado mas deve existir"));
        fecha(m);
    }

    // Kind 38.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoAvaliando_x_Amostra));
        c_.CBObjetoDentroLimites =
            m.Caixa(QStringLiteral("CBObjetoDentroLimites"),
                    QStringLiteral("Incluir verificação de objeto sob avaliação dentro dos limites amostrais"));
        fecha(m);
    }
}

// Lays the highlights group with the given boxes, in the order of the list. The shared norm box
// has no row in Caixas, so CarregaCaixas does not fill it; it is set here from Destaque3, and only
// when the kind lists it. The dialog's own handler writes it back.
void tPaginasTabelas::destaques(tItemTabela* t, const QList<tCaixaDeDestaque>& Caixas) {
    // The norm picture reads the box: it is loaded before the group is laid.
    if (Caixas.contains(tCaixaDeDestaque(tCaixaDoItem::DestacarNorma)))
        d_.MarcaCaixa(tCaixaDoItem::DestacarNorma, t->Destaque3);
    // Runs for an empty list too, so the group is also told about a kind without highlights, such
    // as kind 9.
    d_.MontaDestaques(Caixas);
}

// Expects the working copy, already made, with its page already shown: CarregaItemTabela does both
// first and selects the first tab afterwards. Passing the configured item instead would let the
// tabs edit its formats directly, before any apply command.
void tPaginasTabelas::Carrega(tItemTabela* t, uint8_t Modo) {
    // Every box first: the highlights group and the pages' rules read them.
    CarregaCaixas(c_, Caixas(), *t);
    // Only the choice of loader is made here. The default branch relies on the caller having
    // checked EhDestaPagina: a kind from elsewhere would match no case in carregaElementos and get
    // no tabs or panels. Modo goes only to that loader, which needs it for one caption.
    switch (t->Tipo) {
    case TipoRegressores:
    case TipoANOVA:
    case TipoSigRegrBicaudal:
    case TipoMomentosCentrais:
    case TipoIntervalosdeConfianca: carregaRegressao(t); break;
    default: carregaElementos(t, Modo); break;
    }
}

// Each case takes the same steps: the tab rows with their formats, the visible panels, the
// highlights and the comments group. In both loaders the two flags of MontaComentarios are false
// exactly for the kinds whose panel list lacks Comentarios, so the list and the flags must change
// together.
void tPaginasTabelas::carregaRegressao(tItemTabela* t) {
    const QList<tPainelDoItem> comComentarios{tPainelDoItem::Titulo, tPainelDoItem::Elementos,
                                              tPainelDoItem::Abas,   tPainelDoItem::Corpo,
                                              tPainelDoItem::Opcoes, tPainelDoItem::Comentarios};
    switch (t->Tipo) {
    case TipoRegressores:
        // This kind shows no comments panel, so its first row is written out with three captions
        // and three formats instead of using legendas4 and formatos4, which would add a comments
        // tab.
        d_.DefineAbasComponentes(
            tAbasDoItem::Primeira,
            {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto ")},
            {&t->FormatoTitulo, &t->FormatoDoCorpo, &t->FormatoDestaques});
        d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                                 {titulosColunas(), QStringLiteral(" Coluna com nomes das variáveis "), corpoTabela()},
                                 {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        d_.MostraPaineisDoItem({tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                tPainelDoItem::Corpo, tPainelDoItem::Opcoes});
        destaques(t, {c_.CBDestacarValCalcRegressores});
        d_.MontaComentarios(false, false);
        break;
    case TipoANOVA:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                                 {titulosColunas(), QStringLiteral(" Identificador da fonte do erro "), corpoTabela()},
                                 {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        d_.MostraPaineisDoItem(comComentarios);
        destaques(t, {c_.CBDestacarValoresAnova, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(true, true);
        break;
    case TipoSigRegrBicaudal:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        d_.DefineAbasComponentes(
            tAbasDoItem::Segunda,
            {titulosColunas(), QStringLiteral(" Identificação dos regressores "), corpoTabela(),
             QStringLiteral(" Resultado do teste ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        d_.MostraPaineisDoItem(comComentarios);
        destaques(t, {c_.CBDestacarValCacRegBi, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true);
        break;
    case TipoMomentosCentrais:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                                 {titulosColunas(), QStringLiteral(" Identificador do coeficiente "), corpoTabela()},
                                 {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        // Opcoes is left out because the only option of this kind is its highlight box, which is
        // laid in the highlights group.
        d_.MostraPaineisDoItem({tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                tPainelDoItem::Corpo, tPainelDoItem::Comentarios});
        destaques(t, {c_.CBDestacarValCacRegMom});
        d_.MontaComentarios(false, true);
        break;
    case TipoIntervalosdeConfianca: {
        // A fifth caption and a fifth format are appended together, which keeps the pairs aligned.
        // The format of the variable names, FormatoCelulaInicial, is therefore edited from the
        // first row here, and the second row must not repeat it.
        d_.DefineAbasComponentes(tAbasDoItem::Primeira,
                                 legendas4() + QStringList{QStringLiteral(" Coluna c/ nomes das variáveis ")},
                                 formatos4(t) + QList<void*>{&t->FormatoCelulaInicial});
        // This row's captions have no blanks around them.
        d_.DefineAbasComponentes(
            tAbasDoItem::Segunda,
            {QStringLiteral("Títulos das colunas"), QStringLiteral("Corpo da tabela"),
             QStringLiteral("Coluna c/ análise da precisão"), QStringLiteral("Linha c/ valores da var. dependente")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal, &t->FormatoCelulaMarcada});
        d_.MostraPaineisDoItem(comComentarios);
        destaques(t, {c_.cbDestacarValoresPrecisao, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true);
        // CarregaCaixas knows only the boxes, so the radio group is set here from the stored
        // index: an Estatistica of 2 selects Moda. The cast is unchecked and relies on this Tipo
        // belonging only to items of that class.
        c_.RGTipoCalcPrecisao->DefineItemIndex(static_cast<TIl_IntervalosdeConfianca*>(t)->Estatistica);
        break;
    }
    }
}

// Follows the steps of carregaRegressao for the remaining kinds. The panel list with comments is
// built from the one without, so a panel added to the shorter list reaches both.
void tPaginasTabelas::carregaElementos(tItemTabela* t, uint8_t Modo) {
    const QList<tPainelDoItem> semComentarios{tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                              tPainelDoItem::Corpo, tPainelDoItem::Opcoes};
    const QList<tPainelDoItem> comComentarios = semComentarios + QList<tPainelDoItem>{tPainelDoItem::Comentarios};
    switch (t->Tipo) {
    case TipoEstatisticasBasicas:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        // The mode changes only the caption of the middle tab, to the singular for the variable
        // being valued in the descriptive mode. The tab edits FormatoCelulaInicial in either case.
        d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                                 {titulosColunas(),
                                  Modo == ModalidadeDescritiva
                                      ? QStringLiteral(" Coluna com nome da variável a avaliar ")
                                      : QStringLiteral(" Coluna com nomes das variáveis "),
                                  corpoTabela()},
                                 {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        d_.MostraPaineisDoItem(comComentarios);
        // This kind uses the dialog's shared highlight box rather than one of its own, so no row
        // of Caixas loads it. It is set by hand from Destaque1, and CBMostrarDestaquesClick writes
        // it back.
        d_.MarcaCaixa(tCaixaDoItem::MostrarDestaques, t->Destaque1);
        destaques(t, {tCaixaDoItem::MostrarDestaques, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true);
        break;
    case TipoEstatNaoTransformadas:
        d_.DefineAbasComponentes(
            tAbasDoItem::Primeira,
            {QStringLiteral(" Título "), titulosColunas(), QStringLiteral(" Coluna com nomes das variáveis "),
             corpoTabela()},
            {&t->FormatoTitulo, &t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        d_.MostraPaineisDoItem(
            {tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas, tPainelDoItem::Corpo});
        destaques(t, {});
        d_.MontaComentarios(false, false);
        break;
    case TipoTabValorEstimado:
    case TipoTabResiduos:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendas4(), formatos4(t));
        d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                                 {titulosColunas(), QStringLiteral(" Índice dos elementos "), corpoTabela()},
                                 {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        // The two kinds share their tabs and comments group and part only here. Kind 10 has its
        // single option in the highlights group and shows no options panel; kind 21 also has
        // column options and does.
        if (t->Tipo == TipoTabValorEstimado) {
            d_.MostraPaineisDoItem({tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                    tPainelDoItem::Corpo, tPainelDoItem::Comentarios});
            destaques(t, {c_.CBDestVarDep});
        } else {
            d_.MostraPaineisDoItem(comComentarios);
            destaques(t, {c_.CBDestavaValCalcuResiduos});
        }
        d_.MontaComentarios(false, true);
        break;
    case TipoSomatorios:
    case TipoIntervalosClasse:
    case TipoDistrResiduos: {
        // The three kinds differ in their tabs only by the caption of the first column: variable
        // names, class number or value ranges. The format behind it is FormatoCelulaInicial for
        // all three.
        const QString primeira = t->Tipo == TipoSomatorios         ? QStringLiteral(" Coluna com nomes das variáveis ")
                                 : t->Tipo == TipoIntervalosClasse ? QStringLiteral(" Número da classe ")
                                                                   : QStringLiteral(" Faixas de valores ");
        // Text and cell formats share this single row. The second row is not defined, and the
        // caller has already run LimpaAbas.
        d_.DefineAbasComponentes(
            tAbasDoItem::Primeira, {QStringLiteral(" Título "), titulosColunas(), primeira, corpoTabela()},
            {&t->FormatoTitulo, &t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        d_.MostraPaineisDoItem(semComentarios);
        destaques(t, {});
        d_.MontaComentarios(false, false);
        break;
    }
    case TipoAvaliando_x_Amostra:
        d_.DefineAbasComponentes(
            tAbasDoItem::Primeira,
            {QStringLiteral(" Título "), QStringLiteral(" Subtítulo "), QStringLiteral(" Comentários ")},
            {&t->FormatoTitulo, &t->FormatoSubtitulo, &t->FormatoComentarios});
        d_.DefineAbasComponentes(
            tAbasDoItem::Segunda,
            {titulosColunas(), QStringLiteral(" Coluna com nomes das variáveis "), corpoTabela(),
             QStringLiteral(" Resultado da verificação ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        d_.MostraPaineisDoItem(comComentarios);
        destaques(t, {});
        d_.MontaComentarios(false, true);
        break;
    }
}

// Handles a click on any box of the table and on the radio group. It writes back all the options
// rather than just the clicked one, which works because Carrega has filled every control from the
// same copy beforehand. The preview is requested last, so that it is drawn from the new values.
void tPaginasTabelas::CaixaClick() {
    tItemLaudo* c = d_.Copia();
    // Without a working copy, or with one of a kind that belongs to other pages, there is nothing
    // here to write, and the preview is not asked for either.
    if (!c || !EhDestaPagina(c->Tipo)) return;
    AplicaCaixas(c_, Caixas(), *c);
    // The cast succeeds only for the precision item, so the other kinds skip this step. A negative
    // index means that no radio is selected; the stored Estatistica then stays as it was. Choosing
    // Média stores 1, and the next load passes that 1 back to the group.
    if (auto* p = dynamic_cast<TIl_IntervalosdeConfianca*>(c); p && c_.RGTipoCalcPrecisao->ItemIndex() >= 0)
        p->Estatistica = c_.RGTipoCalcPrecisao->ItemIndex();
    d_.ReescreveExemplo();
}
