// The value-formation page of the item dialog: laid out by statistical mode, it keeps every shown estimate
// with at least one statistic, offers each option only while the property's data make it meaningful, and
// lets the user edit those data from here, with a copy kept so that cancelling the dialog undoes the edit.
#include "report/ui/QVConfiguraItemRelatorioFormacao.h"

#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"

#include "base/core/QvBase.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Construtores.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace {

// It changes the box alone, so the item's matching field has to be written separately, as liga
// does in OpcoesFormacaoValoresClick.
void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }

// The object name is the same as the control's member name, and the parent owns the box.
// Coordinates are relative to that parent: main options start at x = 10 and the options that
// depend on them at x = 30, in rows 20 high.
QCheckBox* caixa(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura = 540) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->setGeometry(x, y, largura, 20);
    return c;
}

// The options of the estimate equation's number format, kept alike in the model and value-formation items.
template <class De, class Para> void copiaFormatoDaEquacao(const De& Origem, Para& Destino) {
    // The template asks only that both types have these five members, so the same code serves both
    // directions of SincronizaFormatoDaEquacao. All five are overwritten in the destination; a new
    // format option has to be added here as well or the two items drift apart.
    Destino.SemNotacaoCientifica = Origem.SemNotacaoCientifica;
    Destino.SemLimiteDecimais = Origem.SemLimiteDecimais;
    Destino.CompletaDecimais = Origem.CompletaDecimais;
    Destino.PontosDeMilhar = Origem.PontosDeMilhar;
    Destino.NumeroDeDecimais = Origem.NumeroDeDecimais;
}

// Columns of the sheet whose values stand for options or dates: their numbers may be shown beside the texts.
int colunasSimbolicas(TGridOrvanDados& p) {
    // Columns count from 1 and the last used one is included; a column without a variable is
    // skipped. A sheet with a qualitative, a numeric and a date column gives 2. The caller only
    // asks whether the result is at least 1.
    int n = 0;
    for (int c = 1; c <= p.UltimaColunaUsada(); ++c)
        if (const TVariavel* v = p.VariavelDaColuna(c))
            if (v->Tipo == tvQualitativa || v->Tipo == tvDicotomica || v->Tipo == tvData) ++n;
    return n;
}

} // namespace

// This table ties each box to the item field it edits. Monta connects the clicks from it, Carrega
// fills the boxes from it and OpcoesFormacaoValoresClick writes them back through it. A box added
// here must also be created in Monta before the connecting loop, which dereferences the member.
// The number of decimals and the norm highlight are not in the table and are loaded and stored
// apart.
std::span<const tPaginaFormacao::tLinha> tPaginaFormacao::Caixas() {
    using C = tControles;
    using F = TIL_FormacaoValores;
    // Static storage keeps the returned span valid after the function ends.
    static const tLinha linhas[] = {
        {TipoFormacaoValores, &C::CBDestacarValCalcAvaliacao, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoFormacaoValores, &C::CBDestacarDadosAvaliando, &CampoDoItem<&F::DestacaDados>},
        {TipoFormacaoValores, &C::CBDestacarValoresAvaliando, &CampoDoItem<&F::DestacaValores>},
        {TipoFormacaoValores, &C::CBIncluirDescricaoAvaliacao, &CampoDoItem<&F::DescreveObjeto>},
        {TipoFormacaoValores, &C::CBIncluirDadosVarUsadaAvaliacao, &CampoDoItem<&F::ListaUsadas>},
        {TipoFormacaoValores, &C::CBMostraValorVarSimbolica, &CampoDoItem<&F::NumeroDaOpcao>},
        {TipoFormacaoValores, &C::CBIncluirDadosVarnUsadaAvaliacao, &CampoDoItem<&F::ListaNaoUsadas>},
        {TipoFormacaoValores, &C::CBIncluirModeloAvaliacao, &CampoDoItem<&F::FuncaoEstimativa>},
        {TipoFormacaoValores, &C::CBEquacaoEstimativaUnitExp, &CampoDoItem<&F::ProdutoDeExponenciais>},
        {TipoFormacaoValores, &C::CBNaoCoverterNotCientFuncEst, &CampoDoItem<&F::SemNotacaoCientifica>},
        {TipoFormacaoValores, &C::CBUsarMaxDecimaisFuncEst, &CampoDoItem<&F::SemLimiteDecimais>},
        {TipoFormacaoValores, &C::CbCompletarZerosDecFuncEst, &CampoDoItem<&F::CompletaDecimais>},
        {TipoFormacaoValores, &C::CbUsarPtosMilharFuncEst, &CampoDoItem<&F::PontosDeMilhar>},
        {TipoFormacaoValores, &C::CBMostrarEstimativaUnitaria, &CampoDoItem<&F::TabelaUnitaria>},
        {TipoFormacaoValores, &C::CBMostrarEstUnitariaMediana, &CampoDoItem<&F::UnitariaMediana>},
        {TipoFormacaoValores, &C::CBMostrarEstUnitariaMedia, &CampoDoItem<&F::UnitariaMedia>},
        {TipoFormacaoValores, &C::CBMostrarEstUnitariaModa, &CampoDoItem<&F::UnitariaModa>},
        {TipoFormacaoValores, &C::CBIncluirUndadesUnitaria, &CampoDoItem<&F::UnidadeNaTabelaUnitaria>},
        {TipoFormacaoValores, &C::CBMostrarEstimativaTotal, &CampoDoItem<&F::TabelaTotal>},
        {TipoFormacaoValores, &C::CBMostrarEstimativaMediana, &CampoDoItem<&F::TotalMediana>},
        {TipoFormacaoValores, &C::CBMostrarEstimativaMedia, &CampoDoItem<&F::TotalMedia>},
        {TipoFormacaoValores, &C::CBMostrarEstimativaModa, &CampoDoItem<&F::TotalModa>},
        {TipoFormacaoValores, &C::CBIncluirUndadesTot, &CampoDoItem<&F::UnidadeNaTabelaTotal>},
    };
    return linhas;
}

// Builds the controls and connects them, without reading any item. What depends on the mode
// (texts, visibility, panel positions) is left to Ajusta, and the checked states to Carrega, so
// neither can run before this.
void tPaginaFormacao::Monta() {
    QWidget* pagina = d_.PaginaDeOpcoes(TipoFormacaoValores);
    auto* painel = new QFrame(pagina);
    painel->setObjectName(QStringLiteral("PainelTIL_FormacaoValores"));
    painel->move(0, 0);

    // The three highlight boxes live in the highlights group.
    c_.CBDestacarValCalcAvaliacao = caixa(painel, QStringLiteral("CBDestacarValCalcAvaliacao"),
                                          QStringLiteral("Destacar confiança e valores calculados"), 0, 0, 280);
    c_.CBDestacarDadosAvaliando = caixa(painel, QStringLiteral("CBDestacarDadosAvaliando"),
                                        QStringLiteral("Destacar dados do objeto sob avaliação"), 0, 0, 280);
    c_.CBDestacarValoresAvaliando = caixa(painel, QStringLiteral("CBDestacarValoresAvaliando"),
                                          QStringLiteral("Destacar valores do objeto sob avaliação"), 0, 0, 280);
    // All three were created at 0, 0 of this panel and would be drawn on top of each other and of
    // the group below. Hidden explicitly, they do not appear when the panel is shown; Carrega
    // hands them to MontaDestaques.
    for (QCheckBox* c : {c_.CBDestacarValCalcAvaliacao, c_.CBDestacarDadosAvaliando, c_.CBDestacarValoresAvaliando})
        c->hide();

    c_.GBVarFuncEst = new QGroupBox(painel);
    c_.GBVarFuncEst->setObjectName(QStringLiteral("GBVarFuncEst"));
    c_.CBIncluirDescricaoAvaliacao = caixa(c_.GBVarFuncEst, QStringLiteral("CBIncluirDescricaoAvaliacao"),
                                           QStringLiteral("Incluir descrição do objeto sob avaliação"), 10, 20);
    c_.CBIncluirDadosVarUsadaAvaliacao = caixa(c_.GBVarFuncEst, QStringLiteral("CBIncluirDadosVarUsadaAvaliacao"),
                                               QStringLiteral("Mostrar variáveis usadas no modelo"), 10, 40);
    c_.CBMostraValorVarSimbolica = caixa(c_.GBVarFuncEst, QStringLiteral("CBMostraValorVarSimbolica"),
                                         QStringLiteral("Mostrar valores numéricos das variáveis simbólicas"), 30, 60);
    c_.CBIncluirDadosVarnUsadaAvaliacao = caixa(c_.GBVarFuncEst, QStringLiteral("CBIncluirDadosVarnUsadaAvaliacao"),
                                                QStringLiteral("Mostrar variáveis não usadas no modelo"), 10, 80);

    // The options of the estimate function share one container, so Ajusta can hide them with a
    // single call. It ends at 102 + 150 = 252, inside the group height of 256 that Ajusta gives in
    // mode I.
    c_.PNLApresentCoefic = new QWidget(c_.GBVarFuncEst);
    c_.PNLApresentCoefic->setObjectName(QStringLiteral("PNLApresentCoefic"));
    c_.PNLApresentCoefic->setGeometry(0, 102, 580, 150);
    c_.CBIncluirModeloAvaliacao = caixa(c_.PNLApresentCoefic, QStringLiteral("CBIncluirModeloAvaliacao"),
                                        QStringLiteral("Mostrar função estimativa da avaliação"), 10, 0, 300);
    // The line stands between the two boxes of the first row: the left one ends at 10 + 300 = 310,
    // the line takes 312 to 316 and the right one starts at 322.
    c_.BevelEqEstUnitEX = new QFrame(c_.PNLApresentCoefic);
    c_.BevelEqEstUnitEX->setObjectName(QStringLiteral("BevelEqEstUnitEX"));
    c_.BevelEqEstUnitEX->setFrameShape(QFrame::VLine);
    c_.BevelEqEstUnitEX->setGeometry(312, 0, 4, 20);
    c_.CBEquacaoEstimativaUnitExp = caixa(c_.PNLApresentCoefic, QStringLiteral("CBEquacaoEstimativaUnitExp"),
                                          QStringLiteral("Equação como produto de exponenciais"), 322, 0, 250);
    c_.CBNaoCoverterNotCientFuncEst = caixa(c_.PNLApresentCoefic, QStringLiteral("CBNaoCoverterNotCientFuncEst"),
                                            QStringLiteral("Não converter coeficientes p/ notação científica"), 30, 22);
    c_.CBUsarMaxDecimaisFuncEst = caixa(c_.PNLApresentCoefic, QStringLiteral("CBUsarMaxDecimaisFuncEst"),
                                        QStringLiteral("Máximo disponível"), 30, 44, 160);
    c_.LblNumDecFuncEst =
        Nomeia(RotuloNaArea(c_.PNLApresentCoefic, QStringLiteral("N° casas decimais"), QRect(200, 46, 110, 18)),
               "LblNumDecFuncEst");
    c_.SENumDecimaisFuncEst = new TEditNumeroOpcao(c_.PNLApresentCoefic);
    c_.SENumDecimaisFuncEst->setObjectName(QStringLiteral("SENumDecimaisFuncEst"));
    c_.SENumDecimaisFuncEst->setRange(0, 20);
    c_.SENumDecimaisFuncEst->setGeometry(314, 42, 60, 24);
    c_.CbCompletarZerosDecFuncEst = caixa(c_.PNLApresentCoefic, QStringLiteral("CbCompletarZerosDecFuncEst"),
                                          QStringLiteral("Completar casas decimais com zeros"), 30, 68);
    c_.CbUsarPtosMilharFuncEst = caixa(c_.PNLApresentCoefic, QStringLiteral("CbUsarPtosMilharFuncEst"),
                                       QStringLiteral("Colocar pontos separadores de milhares"), 30, 90);

    // The panel has no geometry until Ajusta places it. The three statistic rows at 22, 42 and 62
    // are fixed, while the units box and its label, placed here for mode I, are moved up when
    // those rows are hidden.
    auto* unitaria = c_.PanelEstimativaUnitaria = new QWidget(painel);
    unitaria->setObjectName(QStringLiteral("PanelEstimativaUnitaria"));
    c_.CBMostrarEstimativaUnitaria =
        caixa(unitaria, QStringLiteral("CBMostrarEstimativaUnitaria"),
              QStringLiteral("Mostrar estimativa unitária e intervalo de confiança"), 10, 0);
    c_.CBMostrarEstUnitariaMediana = caixa(unitaria, QStringLiteral("CBMostrarEstUnitariaMediana"),
                                           QStringLiteral("Mostrar valor estimado pela mediana"), 30, 22);
    c_.CBMostrarEstUnitariaMedia = caixa(unitaria, QStringLiteral("CBMostrarEstUnitariaMedia"),
                                         QStringLiteral("Mostrar valor estimado pela média"), 30, 42);
    c_.CBMostrarEstUnitariaModa = caixa(unitaria, QStringLiteral("CBMostrarEstUnitariaModa"),
                                        QStringLiteral("Mostrar valor estimado pela moda"), 30, 62);
    c_.CBIncluirUndadesUnitaria = caixa(unitaria, QStringLiteral("CBIncluirUndadesUnitaria"),
                                        QStringLiteral("Colocar unidades nos valores"), 30, 84, 200);
    c_.LabelColcoarUnidadesUnit =
        Nomeia(RotuloNaArea(unitaria, QStringLiteral("(requer que unidade seja informada)"), QRect(236, 84, 340, 34)),
               "LabelColcoarUnidadesUnit");

    auto* total = c_.PanelEstimativaTotal = new QWidget(painel);
    total->setObjectName(QStringLiteral("PanelEstimativaTotal"));
    c_.CBMostrarEstimativaTotal = caixa(total, QStringLiteral("CBMostrarEstimativaTotal"),
                                        QStringLiteral("Mostrar estimativa total "), 10, 0, 200);
    // Shown by the rules of the page only while the multiplier is missing; it then also serves as
    // a way into the editor of the property's data.
    c_.LabelRequerMultAval = Nomeia(
        RotuloNaArea(total, QStringLiteral("(requer valor multiplicativo informado nos dados do objeto sob avaliação)"),
                     QRect(30, 20, 540, 18)),
        "LabelRequerMultAval");
    c_.CBMostrarEstimativaMediana = caixa(total, QStringLiteral("CBMostrarEstimativaMediana"),
                                          QStringLiteral("Mostrar valor estimado total pela mediana"), 30, 40);
    c_.CBMostrarEstimativaMedia = caixa(total, QStringLiteral("CBMostrarEstimativaMedia"),
                                        QStringLiteral("Mostrar valor estimado total pela média"), 30, 60);
    c_.CBMostrarEstimativaModa = caixa(total, QStringLiteral("CBMostrarEstimativaModa"),
                                       QStringLiteral("Mostrar valor estimado total pela moda"), 30, 80);
    c_.CBIncluirUndadesTot = caixa(total, QStringLiteral("CBIncluirUndadesTot"),
                                   QStringLiteral("Colocar unidades nos valores"), 30, 102, 200);
    c_.LabelColcoarUnidadesTot =
        Nomeia(RotuloNaArea(total, QStringLiteral("(requer que unidade seja informada)"), QRect(236, 102, 340, 34)),
               "LabelColcoarUnidadesTot");

    auto* botoes = c_.PanelBotoesFormacao = new QWidget(painel);
    botoes->setObjectName(QStringLiteral("PanelBotoesFormacao"));
    c_.SBDefnirObjetoSobAvaliacao = new QPushButton(QStringLiteral("Alterar valores do objeto sob avaliação"), botoes);
    c_.SBDefnirObjetoSobAvaliacao->setObjectName(QStringLiteral("SBDefnirObjetoSobAvaliacao"));
    c_.SBDefnirObjetoSobAvaliacao->setGeometry(10, 0, 280, 26);
    c_.BtnSetConfiancaValEst = new QPushButton(QStringLiteral("Selecionar confiança para valor estimado"), botoes);
    c_.BtnSetConfiancaValEst->setObjectName(QStringLiteral("BtnSetConfiancaValEst"));
    c_.BtnSetConfiancaValEst->setGeometry(298, 0, 280, 26);
    d_.DefinePainelDaPagina(pagina, painel);

    // Every box of the table runs the page's rules.
    for (const tLinha& l : Caixas()) {
        // The table holds pointers to members, so the box is read from c_ at this moment: it must
        // already exist.
        QCheckBox* c = c_.*l.Caixa;
        // The signal is clicked and not toggled, because the rules check and uncheck boxes
        // themselves and a toggled handler would re-enter them. The box is the context object, so
        // the connection ends with it; the lambda keeps this, so the page object has to live as
        // long as its boxes.
        QObject::connect(c, &QCheckBox::clicked, c, [this, c] { OpcoesFormacaoValoresClick(c); });
    }
    // The number passes itself as sender. It matches none of the estimate boxes, so the step that
    // switches one estimate for the other is skipped and the rest of the rules run.
    c_.SENumDecimaisFuncEst->OnChange() = [this] { OpcoesFormacaoValoresClick(c_.SENumDecimaisFuncEst); };
    QObject::connect(c_.SBDefnirObjetoSobAvaliacao, &QPushButton::clicked, c_.SBDefnirObjetoSobAvaliacao,
                     [this] { SBDefnirObjetoSobAvaliacaoClick(0); });
    QObject::connect(c_.BtnSetConfiancaValEst, &QPushButton::clicked, c_.BtnSetConfiancaValEst,
                     [this] { d_.AbreCriterios(1, 11); });
    // These three labels appear only while the datum they mention is missing, so acting on one
    // opens the editor where it can be filled in. The number is handed on unchanged as Destacar.
    new tCliqueNaImagem(
        c_.LabelRequerMultAval, [this] { SBDefnirObjetoSobAvaliacaoClick(7); }, true);
    new tCliqueNaImagem(
        c_.LabelColcoarUnidadesUnit, [this] { SBDefnirObjetoSobAvaliacaoClick(2); }, true);
    new tCliqueNaImagem(
        c_.LabelColcoarUnidadesTot, [this] { SBDefnirObjetoSobAvaliacaoClick(6); }, true);
}

// Adapts texts, visibility and positions to the mode of the working copy, and does nothing when
// that copy is not a value-formation item. It changes no checked state and no field of the item;
// hidden statistic boxes still take part in the rules of OpcoesFormacaoValoresClick.
void tPaginaFormacao::Ajusta() {
    auto* f = d_.CopiaComo<TIL_FormacaoValores>();
    if (!f) return;
    const bool modoI = f->Modo == ModalidadeInferencial;
    QWidget* painel = c_.GBVarFuncEst->parentWidget();
    QWidget* unitaria = c_.PanelEstimativaUnitaria;
    QWidget* total = c_.PanelEstimativaTotal;
    QWidget* botoes = c_.PanelBotoesFormacao;

    c_.CBDestacarValCalcAvaliacao->setText(modoI ? QStringLiteral("Destacar confiança e valores calculados")
                                                 : QStringLiteral("Destacar confiança"));
    c_.GBVarFuncEst->setTitle(modoI ? QStringLiteral(" Objeto Avaliando, variáveis e função estimativa ")
                                    : QStringLiteral(" Objeto Avaliando "));
    // The casts give the braced list a single element type, without which the loop does not
    // compile with check boxes and a plain widget together. Hiding PNLApresentCoefic hides the
    // controls inside it too.
    for (QWidget* w : {static_cast<QWidget*>(c_.CBIncluirDadosVarUsadaAvaliacao),
                       static_cast<QWidget*>(c_.CBMostraValorVarSimbolica),
                       static_cast<QWidget*>(c_.CBIncluirDadosVarnUsadaAvaliacao), c_.PNLApresentCoefic})
        w->setVisible(modoI);
    for (QCheckBox* c : {c_.CBMostrarEstUnitariaMediana, c_.CBMostrarEstUnitariaMedia, c_.CBMostrarEstUnitariaModa,
                         c_.CBMostrarEstimativaMediana, c_.CBMostrarEstimativaMedia, c_.CBMostrarEstimativaModa})
        c->setVisible(modoI);
    c_.CBEquacaoEstimativaUnitExp->setVisible(modoI);
    c_.BevelEqEstUnitEX->setVisible(modoI);
    c_.LabelColcoarUnidadesUnit->setText(modoI ? QStringLiteral("( requer que unidade seja informada\n"
                                                                "  nos dados do bem avaliando )")
                                               : QStringLiteral("( requer que unidade seja informada nos dados do bem "
                                                                "avaliando )"));
    c_.LabelColcoarUnidadesTot->setText(c_.LabelColcoarUnidadesUnit->text());
    const QString dica = QStringLiteral("\r\n  Dê duplo clique aqui para preencher ou alterar  \r\n"
                                        "  os dados do objeto sob avaliação  \r\n");
    for (QLabel* l : {c_.LabelRequerMultAval, c_.LabelColcoarUnidadesUnit, c_.LabelColcoarUnidadesTot})
        l->setToolTip(dica);

    // Top to bottom: the property and its variables (with the estimate function in mode I), the unit
    // estimate, the total estimate, the buttons. Hidden statistic boxes leave no gap.
    const int alturaGrupo = modoI ? 256 : 46;
    c_.GBVarFuncEst->setGeometry(4, 4, 592, alturaGrupo);
    // From here y is the top of the next panel: 4 + 256 + 6 = 266 in mode I, 4 + 46 + 6 = 56
    // otherwise.
    int y = 4 + alturaGrupo + 6;
    const int linhasUnitaria = modoI ? 22 + 3 * 20 + 2 : 22;
    c_.CBIncluirUndadesUnitaria->move(30, linhasUnitaria);
    c_.LabelColcoarUnidadesUnit->move(236, linhasUnitaria);
    unitaria->setGeometry(4, y, 592, linhasUnitaria + 36);
    y += linhasUnitaria + 40;
    const int linhasTotal = modoI ? 40 + 3 * 20 + 2 : 40;
    c_.CBIncluirUndadesTot->move(30, linhasTotal);
    c_.LabelColcoarUnidadesTot->move(236, linhasTotal);
    total->setGeometry(4, y, 592, linhasTotal + 36);
    y += linhasTotal + 40;
    botoes->setGeometry(4, y, 592, 28);
    painel->setFixedSize(600, y + 34);
    // The parent needs the same minimum height, or the lower part of the panel could be cut off.
    painel->parentWidget()->setMinimumHeight(y + 34);
}

// Fills the page from the item and then lets the rules settle it. The closing call writes to the
// dialog's working copy, while the boxes are loaded from t, so t has to be that copy; otherwise
// the options of one item would be written over another's. Modo only chooses a tab caption here.
void tPaginaFormacao::Carrega(tItemTabela* t, uint8_t Modo) {
    auto* f = dynamic_cast<TIL_FormacaoValores*>(t);
    if (!f) return;
    // Captions and records pair by position, so both lists must keep the same order and length.
    // The records are addresses inside the item and not copies: SelecionaComponente reads the
    // first byte of the selected one to choose the toolbar's commands, and the toolbar edits it in
    // place.
    d_.DefineAbasComponentes(
        tAbasDoItem::Primeira,
        {QStringLiteral(" Título "), QStringLiteral(" Subtítulos "), QStringLiteral(" Corpo do texto "),
         QStringLiteral(" Destaques do texto "), QStringLiteral(" Comentários ")},
        {&t->FormatoTitulo, &t->FormatoSubtitulo, &t->FormatoDoCorpo, &t->FormatoDestaques, &t->FormatoComentarios});
    d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                             {QStringLiteral(" Títulos das colunas "),
                              Modo == ModalidadeDescritiva ? QStringLiteral(" Identificação do bem avaliando ")
                                                           : QStringLiteral(" Identificação do modo de estimativa "),
                              QStringLiteral(" Corpo da tabela ")},
                             {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
    d_.MostraPaineisDoItem({tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas, tPainelDoItem::Corpo,
                            tPainelDoItem::Opcoes, tPainelDoItem::Comentarios});
    // The boxes must be loaded before the rules run, because the first step of the rules copies
    // their state back into the item. Boxes left from another item would overwrite this one's
    // options. The number of decimals is loaded next for the same reason.
    CarregaCaixas(c_, Caixas(), *t);
    c_.SENumDecimaisFuncEst->DefineValor(f->NumeroDeDecimais);
    d_.MarcaCaixa(tCaixaDoItem::DestacarNorma, f->Destaque3);
    HabilitaCaixaDeOpcao(c_.CBEquacaoEstimativaUnitExp, f->DependenteLn && f->FuncaoEstimativa);
    // The highlights group reads the norm box, loaded above.
    d_.MontaDestaques({c_.CBDestacarDadosAvaliando, c_.CBDestacarValCalcAvaliacao, c_.CBDestacarValoresAvaliando,
                       tCaixaDoItem::DestacarNorma});
    d_.MontaComentarios(true, false);
    // The page's rules run once the highlights are in place: the norm box's state is final by then.
    OpcoesFormacaoValoresClick(nullptr);
}

// Runs on a click, on a change of the number, at the end of Carrega and after the property's data
// are edited, the last two with a null Sender. Controls are first copied to the item; the rules
// then correct item and boxes together, and the example is rewritten at the end. The steps depend
// on their order, since later ones read the enabled state set by earlier ones.
void tPaginaFormacao::OpcoesFormacaoValoresClick(QObject* Sender) {
    auto* f = d_.CopiaComo<TIL_FormacaoValores>();
    if (!f) return;
    // Both arrays list median, mean and mode in the same order, because the last step pairs the
    // statistics of the two estimates by index.
    const std::array<QCheckBox*, 3> unitarias{c_.CBMostrarEstUnitariaMediana, c_.CBMostrarEstUnitariaMedia,
                                              c_.CBMostrarEstUnitariaModa};
    const std::array<QCheckBox*, 3> totais{c_.CBMostrarEstimativaMediana, c_.CBMostrarEstimativaMedia,
                                           c_.CBMostrarEstimativaModa};
    const bool modelo = c_.CBIncluirModeloAvaliacao->isChecked();

    // 1. Every box's option; how the estimate function is written is offered only with the function.
    AplicaCaixas(c_, Caixas(), *f);
    f->NumeroDeDecimais = c_.SENumDecimaisFuncEst->value();
    for (QCheckBox* c : {c_.CBNaoCoverterNotCientFuncEst, c_.CBUsarMaxDecimaisFuncEst, c_.CbCompletarZerosDecFuncEst,
                         c_.CbUsarPtosMilharFuncEst})
        HabilitaCaixaDeOpcao(c, modelo);
    c_.LblNumDecFuncEst->setEnabled(modelo);
    // A fixed number of decimals has a meaning only when the function is shown and the maximum is
    // not in use. With the maximum box checked the number is disabled, yet its value has already
    // been stored above and is kept for later.
    HabilitaNumero(c_.SENumDecimaisFuncEst, modelo && !c_.CBUsarMaxDecimaisFuncEst->isChecked());

    // 3, 4.
    HabilitaCaixaDeOpcao(c_.CBEquacaoEstimativaUnitExp, modelo && f->DependenteLn);
    // The numbers go beside the variables used in the model, so the option needs that list
    // switched on as well as a symbolic column in the sheet.
    const bool simbolicas =
        colunasSimbolicas(f->Contexto.Planilha) >= 1 && c_.CBIncluirDadosVarUsadaAvaliacao->isChecked();
    HabilitaCaixaDeOpcao(c_.CBMostraValorVarSimbolica, simbolicas);
    c_.CBMostraValorVarSimbolica->setText(
        simbolicas ? QStringLiteral("Mostrar valores numéricos das variáveis simbólicas")
                   : QStringLiteral("Mostrar valores numéricos das variáveis simbólicas (Não há variáveis simbólicas "
                                    "na amostra)"));

    // 5. Each estimate keeps a statistic; switching one estimate off switches the other on.
    auto liga = [](QCheckBox* c, bool& campo, bool v) {
        // Box and field change together because the boxes have already been copied to the item
        // above. Changing the box alone would leave this run, and the example it rewrites, with
        // the old value.
        marca(c, v);
        campo = v;
    };
    // The two tests read the item's fields at the moment of the call, so they see what liga has
    // just changed.
    auto algumaUnitaria = [&] { return f->UnitariaMediana || f->UnitariaMedia || f->UnitariaModa; };
    auto algumaTotal = [&] { return f->TotalMediana || f->TotalMedia || f->TotalModa; };
    // A null Sender, or a control outside the arrays, is not found and leaves both flags false.
    const bool deUnitaria = std::find(unitarias.begin(), unitarias.end(), Sender) != unitarias.end();
    const bool deTotal = std::find(totais.begin(), totais.end(), Sender) != totais.end();
    // A statistic already chosen is respected; the median is only the default when there is none.
    // Switching the total estimate on with no statistic checked therefore also checks its median.
    if (Sender == c_.CBMostrarEstimativaTotal) {
        if (f->TabelaTotal) {
            if (!algumaTotal()) liga(c_.CBMostrarEstimativaMediana, f->TotalMediana, true);
        } else {
            liga(c_.CBMostrarEstimativaUnitaria, f->TabelaUnitaria, true);
            if (!algumaUnitaria()) liga(c_.CBMostrarEstUnitariaMediana, f->UnitariaMediana, true);
        }
    } else if (Sender == c_.CBMostrarEstimativaUnitaria) {
        if (f->TabelaUnitaria) {
            if (!algumaUnitaria()) liga(c_.CBMostrarEstUnitariaMediana, f->UnitariaMediana, true);
        } else {
            // This can be undone further down. With no multiplier the total box becomes disabled,
            // so step 7 finds no estimate that can be shown and switches the unit one back on:
            // without a multiplier the unit estimate cannot be switched off.
            liga(c_.CBMostrarEstimativaTotal, f->TabelaTotal, true);
            if (!algumaTotal()) liga(c_.CBMostrarEstimativaMediana, f->TotalMediana, true);
        }
    } else if (deUnitaria && !algumaUnitaria()) {
        // Unchecking the last statistic of an estimate counts as switching that estimate off. If
        // only the unit median was checked and it is clicked, the unit table goes off and the
        // total table comes on, with its median if it had no statistic.
        liga(c_.CBMostrarEstimativaUnitaria, f->TabelaUnitaria, false);
        liga(c_.CBMostrarEstimativaTotal, f->TabelaTotal, true);
        if (!algumaTotal()) liga(c_.CBMostrarEstimativaMediana, f->TotalMediana, true);
    } else if (deTotal && !algumaTotal()) {
        liga(c_.CBMostrarEstimativaTotal, f->TabelaTotal, false);
        liga(c_.CBMostrarEstimativaUnitaria, f->TabelaUnitaria, true);
        if (!algumaUnitaria()) liga(c_.CBMostrarEstUnitariaMediana, f->UnitariaMediana, true);
    }

    // 6. What the property's data allow.
    const tDescricaoDoAvaliando& descricao = f->Contexto.Avaliando.DescricaoDoAvaliando;
    // Trimmed, a unit made only of spaces counts as missing, both for enabling the units box and
    // for showing the label that asks for it.
    const QString unidadeDependente = descricao.UnidadeDaDependente.trimmed();
    const QString unidadeFinal = descricao.UnidadeDoValorFinal.trimmed();
    // Both a name and a value other than zero are needed: a blank name with 250, or a name with 0,
    // leaves the total estimate unavailable.
    const bool multiplicador =
        !descricao.NomeDoMultiplicador.trimmed().isEmpty() && descricao.ValorDoMultiplicador != 0;
    // Kept as a lambda because step 7 may switch the estimate on after the first pass, and the
    // availability of its statistics and units has to be worked out again.
    auto disponibilidadeUnitaria = [&] {
        for (QCheckBox* c : unitarias) HabilitaCaixaDeOpcao(c, c_.CBMostrarEstimativaUnitaria->isChecked());
        HabilitaCaixaDeOpcao(c_.CBIncluirUndadesUnitaria, !unidadeDependente.isEmpty() && f->TabelaUnitaria);
        c_.LabelColcoarUnidadesUnit->setVisible(unidadeDependente.isEmpty() && f->TabelaUnitaria);
    };
    auto disponibilidadeTotal = [&] {
        // The total box is settled first: the statistics below, step 7 and step 8 all depend on
        // whether it is available.
        HabilitaCaixaDeOpcao(c_.CBMostrarEstimativaTotal, multiplicador);
        c_.LabelRequerMultAval->setVisible(!multiplicador);
        const bool total = multiplicador && c_.CBMostrarEstimativaTotal->isChecked();
        for (QCheckBox* c : totais) HabilitaCaixaDeOpcao(c, total);
        HabilitaCaixaDeOpcao(c_.CBIncluirUndadesTot, total && !unidadeFinal.isEmpty());
        c_.LabelColcoarUnidadesTot->setVisible(!c_.CBIncluirUndadesTot->isEnabled() && multiplicador &&
                                               unidadeFinal.isEmpty());
    };
    disponibilidadeUnitaria();
    disponibilidadeTotal();

    // 7. Never no estimate at all: the one the click did not switch off takes over, the unit estimate when the
    // total one cannot be shown. A run without a click (loading, the property's data edited) counts as coming
    // from the total estimate, as the unit estimate is the one that needs no multiplicative value.
    if (!f->TabelaUnitaria && !(c_.CBMostrarEstimativaTotal->isEnabled() && f->TabelaTotal)) {
        // The availability is worked out again because the statistic boxes were just disabled for
        // an unchecked estimate. An item loaded with both estimates off, or with only the total
        // one on and no multiplier, comes through here and ends with the unit estimate on.
        auto ligaUnitaria = [&] {
            liga(c_.CBMostrarEstimativaUnitaria, f->TabelaUnitaria, true);
            if (!algumaUnitaria()) liga(c_.CBMostrarEstUnitariaMediana, f->UnitariaMediana, true);
            disponibilidadeUnitaria();
        };
        const bool daUnitaria = Sender == c_.CBMostrarEstimativaUnitaria || deUnitaria;
        if (daUnitaria && c_.CBMostrarEstimativaTotal->isEnabled()) {
            liga(c_.CBMostrarEstimativaTotal, f->TabelaTotal, true);
            if (!algumaTotal()) liga(c_.CBMostrarEstimativaMediana, f->TotalMediana, true);
            disponibilidadeTotal();
        } else {
            ligaUnitaria();
        }
    }

    // 8. Mode I: the total estimate uses only statistics the unit estimate shows.
    if (f->Modo == ModalidadeInferencial) {
        const bool totalAtivo = c_.CBMostrarEstimativaTotal->isEnabled() && c_.CBMostrarEstimativaTotal->isChecked();
        // Counts statistics, not boxes: the median checked in both estimates counts once and gives
        // the singular captions, while the median in one and the mean in the other give 2 and the
        // plural.
        int emUso = 0;
        for (size_t k = 0; k < 3; ++k)
            if (unitarias[k]->isChecked() || (c_.CBMostrarEstimativaTotal->isEnabled() && totais[k]->isChecked()))
                ++emUso;
        c_.CBIncluirModeloAvaliacao->setText(emUso == 1 ? QStringLiteral("Mostrar função estimativa da avaliação")
                                                        : QStringLiteral("Mostrar funções estimativas da avaliação"));
        c_.CBEquacaoEstimativaUnitExp->setText(emUso == 1 ? QStringLiteral("Equação como produto de exponenciais")
                                                          : QStringLiteral("Equações como produto de exponenciais"));
        // While the unit estimate is on, a total statistic is available only if the unit one of
        // the same index is checked. With median and mean in the unit estimate, the mode of the
        // total is disabled. With the unit estimate off, the three follow the total estimate
        // alone.
        for (size_t k = 0; k < 3; ++k) {
            const bool comUnitaria = unitarias[k]->isEnabled() && unitarias[k]->isChecked();
            HabilitaCaixaDeOpcao(totais[k],
                                 c_.CBMostrarEstimativaUnitaria->isChecked() ? totalAtivo && comUnitaria : totalAtivo);
        }
        // A disabled box may still be checked, so the fields ask for both conditions; reading the
        // check alone would keep a statistic that was just made unavailable.
        f->TotalMediana = c_.CBMostrarEstimativaMediana->isChecked() && c_.CBMostrarEstimativaMediana->isEnabled();
        f->TotalMedia = c_.CBMostrarEstimativaMedia->isChecked() && c_.CBMostrarEstimativaMedia->isEnabled();
        f->TotalModa = c_.CBMostrarEstimativaModa->isChecked() && c_.CBMostrarEstimativaModa->isEnabled();
        // The table follows its statistics and not its own box. If the unit estimate shows only
        // the mean and the total one had only the median, the total median is refused and no total
        // table remains.
        f->TabelaTotal = algumaTotal();
    }
    // Last, so that the example is built from the settled options.
    d_.ReescreveExemplo();
}

// Opens the editor on the property's data held in the item's context, not on a copy, which is why
// the earlier state is saved first. Without a dependent variable it shows an error and returns
// before anything is saved.
void tPaginaFormacao::SBDefnirObjetoSobAvaliacaoClick(int Destacar) {
    auto* f = d_.CopiaComo<TIL_FormacaoValores>();
    if (!f) return;
    TGridOrvanDados& planilha = f->Contexto.Planilha;
    tAvaliando& avaliando = f->Contexto.Avaliando;
    if (planilha.ColunaDaVariavelDependente() == 0) {
        Servicos().MostraErro(QStringLiteral("Para preencher os dados do objeto sob avaliação é necessário que a "
                                             "variável dependente seja definida"));
        return;
    }
    // The copy taken before the first edit of this opening is the one cancelling must put back: a later edit
    // keeps it, so that cancelling undoes every edit made from the dialog, not only the last one.
    const bool copiaNova = !f->IdentificacaoSalva;
    if (copiaNova) f->IdentificacaoSalva = std::make_unique<tDescricaoDoAvaliando>(avaliando.DescricaoDoAvaliando);
    int resultado = 0;
    EditaObjetoAvaliandoEm(planilha, avaliando, resultado, Destacar, &f->Contexto.Modalidade.ModalidadeEstatistica,
                           &f->Contexto.EstadoDaJanela, f->Contexto.Estado.OpcoesRelatorio);
    // Accepted data may bring or remove units and the multiplier, so the rules run again, without
    // a sender. Otherwise the saved copy is dropped only if this call made it. After one accepted
    // edit and a second one abandoned, the copy from before the first remains, ready for
    // cancelling the dialog.
    if (resultado == mrOk)
        OpcoesFormacaoValoresClick(nullptr);
    else if (copiaNova)
        f->IdentificacaoSalva.reset();
}

// Carries the number format from the working copy to its partner: from a model to the value
// formation or the other way. Other kinds of item, and items without a partner of the expected
// type, are left alone. With no Original, the partner is looked up in Copia itself.
void tPaginaFormacao::SincronizaFormatoDaEquacao(tItemLaudo* Copia, const tItemLaudo* Original) {
    // The working copy refers to no other item: its partner is the one of the item under configuration.
    const tItemLaudo* referencia = Original ? Original : Copia;
    if (auto* modelo = dynamic_cast<TIL_Modelo*>(Copia)) {
        // The static_cast relies on Original being of the same type as Copia, which only Copia is
        // tested for. A const Original still gives a partner that can be written, because the
        // constness covers the pointer and not the item it points to.
        auto* formacao = dynamic_cast<TIL_FormacaoValores*>(
            referencia == Copia ? modelo->ItemAssociado : static_cast<const TIL_Modelo*>(referencia)->ItemAssociado);
        if (!formacao) return;
        copiaFormatoDaEquacao(*modelo, *formacao);
        // The partner is changed directly and not through a working copy, so it stores its
        // settings here, after the five options have been copied.
        formacao->GravaConfiguracoes();
    } else if (auto* formacao = dynamic_cast<TIL_FormacaoValores*>(Copia)) {
        // The mirror case, with the value formation as source and the model as destination; the
        // same condition on the type of Original holds.
        auto* m = dynamic_cast<TIL_Modelo*>(referencia == Copia
                                                ? formacao->ItemAssociado
                                                : static_cast<const TIL_FormacaoValores*>(referencia)->ItemAssociado);
        if (!m) return;
        copiaFormatoDaEquacao(*formacao, *m);
        m->GravaConfiguracoes();
    }
}
