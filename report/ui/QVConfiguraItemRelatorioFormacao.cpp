// The value-formation page of the item dialog: laid out by statistical mode, it keeps every shown estimate
// with at least one statistic, offers each option only while the property's data make it meaningful, and
// lets the user edit those data from here, with a copy kept so that cancelling the dialog undoes the edit.
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"

#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report_items/core/ItemFormacaoValor.h"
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

void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }

QCheckBox* caixa(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura = 540) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->setGeometry(x, y, largura, 20);
    return c;
}

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura = 520,
               int altura = 18) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setGeometry(x, y, largura, altura);
    return l;
}

// Columns of the sheet whose values stand for options or dates: their numbers may be shown beside the texts.
int colunasSimbolicas(TGridOrvanDados* p) {
    if (!p) return 0;
    int n = 0;
    for (int c = 1; c <= p->UltimaColunaUsada(); ++c)
        if (const TVariavel* v = p->VariavelDaColuna(c))
            if (v->Tipo == tvQualitativa || v->Tipo == tvDicotomica || v->Tipo == tvData) ++n;
    return n;
}

} // namespace

void TFConfiguraItemRelatorio::MontaPaginaFormacaoValores() {
    QWidget* pagina = PaginaDeOpcoes(TipoFormacaoValores);
    auto* painel = new QFrame(pagina);
    painel->setObjectName(QStringLiteral("PainelTIL_FormacaoValores"));
    painel->move(0, 0);

    // The three highlight boxes live in the highlights group.
    CBDestacarValCalcAvaliacao = caixa(painel, QStringLiteral("CBDestacarValCalcAvaliacao"),
                                       QStringLiteral("Destacar confiança e valores calculados"), 0, 0, 280);
    CBDestacarDadosAvaliando = caixa(painel, QStringLiteral("CBDestacarDadosAvaliando"),
                                     QStringLiteral("Destacar dados do objeto sob avaliação"), 0, 0, 280);
    CBDestacarValoresAvaliando = caixa(painel, QStringLiteral("CBDestacarValoresAvaliando"),
                                       QStringLiteral("Destacar valores do objeto sob avaliação"), 0, 0, 280);
    for (QCheckBox* c : {CBDestacarValCalcAvaliacao, CBDestacarDadosAvaliando, CBDestacarValoresAvaliando}) c->hide();

    GBVarFuncEst = new QGroupBox(painel);
    GBVarFuncEst->setObjectName(QStringLiteral("GBVarFuncEst"));
    CBIncluirDescricaoAvaliacao = caixa(GBVarFuncEst, QStringLiteral("CBIncluirDescricaoAvaliacao"),
                                        QStringLiteral("Incluir descrição do objeto sob avaliação"), 10, 20);
    CBIncluirDadosVarUsadaAvaliacao = caixa(GBVarFuncEst, QStringLiteral("CBIncluirDadosVarUsadaAvaliacao"),
                                            QStringLiteral("Mostrar variáveis usadas no modelo"), 10, 40);
    CBMostraValorVarSimbolica = caixa(GBVarFuncEst, QStringLiteral("CBMostraValorVarSimbolica"),
                                      QStringLiteral("Mostrar valores numéricos das variáveis simbólicas"), 30, 60);
    CBIncluirDadosVarnUsadaAvaliacao = caixa(GBVarFuncEst, QStringLiteral("CBIncluirDadosVarnUsadaAvaliacao"),
                                             QStringLiteral("Mostrar variáveis não usadas no modelo"), 10, 80);

    PNLApresentCoefic = new QWidget(GBVarFuncEst);
    PNLApresentCoefic->setObjectName(QStringLiteral("PNLApresentCoefic"));
    PNLApresentCoefic->setGeometry(0, 102, 580, 150);
    CBIncluirModeloAvaliacao = caixa(PNLApresentCoefic, QStringLiteral("CBIncluirModeloAvaliacao"),
                                     QStringLiteral("Mostrar função estimativa da avaliação"), 10, 0, 300);
    BevelEqEstUnitEX = new QFrame(PNLApresentCoefic);
    BevelEqEstUnitEX->setObjectName(QStringLiteral("BevelEqEstUnitEX"));
    BevelEqEstUnitEX->setFrameShape(QFrame::VLine);
    BevelEqEstUnitEX->setGeometry(312, 0, 4, 20);
    CBEquacaoEstimativaUnitExp = caixa(PNLApresentCoefic, QStringLiteral("CBEquacaoEstimativaUnitExp"),
                                       QStringLiteral("Equação como produto de exponenciais"), 322, 0, 250);
    CBNaoCoverterNotCientFuncEst = caixa(PNLApresentCoefic, QStringLiteral("CBNaoCoverterNotCientFuncEst"),
                                         QStringLiteral("Não converter coeficientes p/ notação científica"), 30, 22);
    CBUsarMaxDecimaisFuncEst = caixa(PNLApresentCoefic, QStringLiteral("CBUsarMaxDecimaisFuncEst"),
                                     QStringLiteral("Máximo disponível"), 30, 44, 160);
    LblNumDecFuncEst = rotulo(PNLApresentCoefic, QStringLiteral("LblNumDecFuncEst"),
                              QStringLiteral("N° casas decimais"), 200, 46, 110);
    SENumDecimaisFuncEst = new TEditNumeroOpcao(PNLApresentCoefic);
    SENumDecimaisFuncEst->setObjectName(QStringLiteral("SENumDecimaisFuncEst"));
    SENumDecimaisFuncEst->setRange(0, 20);
    SENumDecimaisFuncEst->setGeometry(314, 42, 60, 24);
    CbCompletarZerosDecFuncEst = caixa(PNLApresentCoefic, QStringLiteral("CbCompletarZerosDecFuncEst"),
                                       QStringLiteral("Completar casas decimais com zeros"), 30, 68);
    CbUsarPtosMilharFuncEst = caixa(PNLApresentCoefic, QStringLiteral("CbUsarPtosMilharFuncEst"),
                                    QStringLiteral("Colocar pontos separadores de milhares"), 30, 90);

    auto* unitaria = PanelEstimativaUnitaria = new QWidget(painel);
    unitaria->setObjectName(QStringLiteral("PanelEstimativaUnitaria"));
    CBMostrarEstimativaUnitaria = caixa(unitaria, QStringLiteral("CBMostrarEstimativaUnitaria"),
                                        QStringLiteral("Mostrar estimativa unitária e intervalo de confiança"), 10, 0);
    CBMostrarEstUnitariaMediana = caixa(unitaria, QStringLiteral("CBMostrarEstUnitariaMediana"),
                                        QStringLiteral("Mostrar valor estimado pela mediana"), 30, 22);
    CBMostrarEstUnitariaMedia = caixa(unitaria, QStringLiteral("CBMostrarEstUnitariaMedia"),
                                      QStringLiteral("Mostrar valor estimado pela média"), 30, 42);
    CBMostrarEstUnitariaModa = caixa(unitaria, QStringLiteral("CBMostrarEstUnitariaModa"),
                                     QStringLiteral("Mostrar valor estimado pela moda"), 30, 62);
    CBIncluirUndadesUnitaria = caixa(unitaria, QStringLiteral("CBIncluirUndadesUnitaria"),
                                     QStringLiteral("Colocar unidades nos valores"), 30, 84, 200);
    LabelColcoarUnidadesUnit = rotulo(unitaria, QStringLiteral("LabelColcoarUnidadesUnit"),
                                      QStringLiteral("(requer que unidade seja informada)"), 236, 84, 340, 34);

    auto* total = PanelEstimativaTotal = new QWidget(painel);
    total->setObjectName(QStringLiteral("PanelEstimativaTotal"));
    CBMostrarEstimativaTotal = caixa(total, QStringLiteral("CBMostrarEstimativaTotal"),
                                     QStringLiteral("Mostrar estimativa total "), 10, 0, 200);
    LabelRequerMultAval = rotulo(
        total, QStringLiteral("LabelRequerMultAval"),
        QStringLiteral("(requer valor multiplicativo informado nos dados do objeto sob avaliação)"), 30, 20, 540);
    CBMostrarEstimativaMediana = caixa(total, QStringLiteral("CBMostrarEstimativaMediana"),
                                       QStringLiteral("Mostrar valor estimado total pela mediana"), 30, 40);
    CBMostrarEstimativaMedia = caixa(total, QStringLiteral("CBMostrarEstimativaMedia"),
                                     QStringLiteral("Mostrar valor estimado total pela média"), 30, 60);
    CBMostrarEstimativaModa = caixa(total, QStringLiteral("CBMostrarEstimativaModa"),
                                    QStringLiteral("Mostrar valor estimado total pela moda"), 30, 80);
    CBIncluirUndadesTot = caixa(total, QStringLiteral("CBIncluirUndadesTot"),
                                QStringLiteral("Colocar unidades nos valores"), 30, 102, 200);
    LabelColcoarUnidadesTot = rotulo(total, QStringLiteral("LabelColcoarUnidadesTot"),
                                     QStringLiteral("(requer que unidade seja informada)"), 236, 102, 340, 34);

    auto* botoes = PanelBotoesFormacao = new QWidget(painel);
    botoes->setObjectName(QStringLiteral("PanelBotoesFormacao"));
    SBDefnirObjetoSobAvaliacao = new QPushButton(QStringLiteral("Alterar valores do objeto sob avaliação"), botoes);
    SBDefnirObjetoSobAvaliacao->setObjectName(QStringLiteral("SBDefnirObjetoSobAvaliacao"));
    SBDefnirObjetoSobAvaliacao->setGeometry(10, 0, 280, 26);
    BtnSetConfiancaValEst = new QPushButton(QStringLiteral("Selecionar confiança para valor estimado"), botoes);
    BtnSetConfiancaValEst->setObjectName(QStringLiteral("BtnSetConfiancaValEst"));
    BtnSetConfiancaValEst->setGeometry(298, 0, 280, 26);
    DefinePainelDaPagina(pagina, painel);

    for (QCheckBox* c : {CBDestacarValCalcAvaliacao,
                         CBDestacarDadosAvaliando,
                         CBDestacarValoresAvaliando,
                         CBIncluirDescricaoAvaliacao,
                         CBIncluirDadosVarUsadaAvaliacao,
                         CBMostraValorVarSimbolica,
                         CBIncluirDadosVarnUsadaAvaliacao,
                         CBIncluirModeloAvaliacao,
                         CBEquacaoEstimativaUnitExp,
                         CBNaoCoverterNotCientFuncEst,
                         CBUsarMaxDecimaisFuncEst,
                         CbCompletarZerosDecFuncEst,
                         CbUsarPtosMilharFuncEst,
                         CBMostrarEstimativaUnitaria,
                         CBMostrarEstUnitariaMediana,
                         CBMostrarEstUnitariaMedia,
                         CBMostrarEstUnitariaModa,
                         CBIncluirUndadesUnitaria,
                         CBMostrarEstimativaTotal,
                         CBMostrarEstimativaMediana,
                         CBMostrarEstimativaMedia,
                         CBMostrarEstimativaModa,
                         CBIncluirUndadesTot})
        QObject::connect(c, &QCheckBox::clicked, c, [this, c] { OpcoesFormacaoValoresClick(c); });
    SENumDecimaisFuncEst->OnChange = [this] { OpcoesFormacaoValoresClick(SENumDecimaisFuncEst); };
    QObject::connect(SBDefnirObjetoSobAvaliacao, &QPushButton::clicked, this,
                     [this] { SBDefnirObjetoSobAvaliacaoClick(0); });
    QObject::connect(BtnSetConfiancaValEst, &QPushButton::clicked, this, [this] { AbreCriteriosDoItem(1, 11); });
    new tCliqueNaImagem(
        LabelRequerMultAval, [this] { SBDefnirObjetoSobAvaliacaoClick(7); }, true);
    new tCliqueNaImagem(
        LabelColcoarUnidadesUnit, [this] { SBDefnirObjetoSobAvaliacaoClick(2); }, true);
    new tCliqueNaImagem(
        LabelColcoarUnidadesTot, [this] { SBDefnirObjetoSobAvaliacaoClick(6); }, true);
}

void TFConfiguraItemRelatorio::AjustaPaginaFormacaoValores() {
    auto* f = CopiaComo<TIL_FormacaoValores>();
    if (!f) return;
    const bool modoI = f->Modo == ModalidadeInferencial;
    QWidget* painel = GBVarFuncEst->parentWidget();
    QWidget* unitaria = PanelEstimativaUnitaria;
    QWidget* total = PanelEstimativaTotal;
    QWidget* botoes = PanelBotoesFormacao;

    CBDestacarValCalcAvaliacao->setText(modoI ? QStringLiteral("Destacar confiança e valores calculados")
                                              : QStringLiteral("Destacar confiança"));
    GBVarFuncEst->setTitle(modoI ? QStringLiteral(" Objeto Avaliando, variáveis e função estimativa ")
                                 : QStringLiteral(" Objeto Avaliando "));
    for (QWidget* w :
         {static_cast<QWidget*>(CBIncluirDadosVarUsadaAvaliacao), static_cast<QWidget*>(CBMostraValorVarSimbolica),
          static_cast<QWidget*>(CBIncluirDadosVarnUsadaAvaliacao), PNLApresentCoefic})
        w->setVisible(modoI);
    for (QCheckBox* c : {CBMostrarEstUnitariaMediana, CBMostrarEstUnitariaMedia, CBMostrarEstUnitariaModa,
                         CBMostrarEstimativaMediana, CBMostrarEstimativaMedia, CBMostrarEstimativaModa})
        c->setVisible(modoI);
    CBEquacaoEstimativaUnitExp->setVisible(modoI);
    BevelEqEstUnitEX->setVisible(modoI);
    LabelColcoarUnidadesUnit->setText(modoI ? QStringLiteral("( requer que unidade seja informada\n"
                                                             "  nos dados do bem avaliando )")
                                            : QStringLiteral("( requer que unidade seja informada nos dados do bem "
                                                             "avaliando )"));
    LabelColcoarUnidadesTot->setText(LabelColcoarUnidadesUnit->text());
    const QString dica = QStringLiteral("\r\n  Dê duplo clique aqui para preencher ou alterar  \r\n"
                                        "  os dados do objeto sob avaliação  \r\n");
    for (QLabel* l : {LabelRequerMultAval, LabelColcoarUnidadesUnit, LabelColcoarUnidadesTot}) l->setToolTip(dica);

    // Top to bottom: the property and its variables (with the estimate function in mode I), the unit
    // estimate, the total estimate, the buttons. Hidden statistic boxes leave no gap.
    const int alturaGrupo = modoI ? 256 : 46;
    GBVarFuncEst->setGeometry(4, 4, 592, alturaGrupo);
    int y = 4 + alturaGrupo + 6;
    const int linhasUnitaria = modoI ? 22 + 3 * 20 + 2 : 22;
    CBIncluirUndadesUnitaria->move(30, linhasUnitaria);
    LabelColcoarUnidadesUnit->move(236, linhasUnitaria);
    unitaria->setGeometry(4, y, 592, linhasUnitaria + 36);
    y += linhasUnitaria + 40;
    const int linhasTotal = modoI ? 40 + 3 * 20 + 2 : 40;
    CBIncluirUndadesTot->move(30, linhasTotal);
    LabelColcoarUnidadesTot->move(236, linhasTotal);
    total->setGeometry(4, y, 592, linhasTotal + 36);
    y += linhasTotal + 40;
    botoes->setGeometry(4, y, 592, 28);
    painel->setFixedSize(600, y + 34);
    painel->parentWidget()->setMinimumHeight(y + 34);
}

void TFConfiguraItemRelatorio::CarregaOpcoesFormacaoValores() {
    auto* f = CopiaComo<TIL_FormacaoValores>();
    if (!f) return;
    marca(CBDestacarValCalcAvaliacao, f->Destaque1);
    marca(CBDestacarDadosAvaliando, f->DestacaDados);
    marca(CBDestacarValoresAvaliando, f->DestacaValores);
    marca(CBIncluirDadosVarUsadaAvaliacao, f->ListaUsadas);
    marca(CBIncluirDadosVarnUsadaAvaliacao, f->ListaNaoUsadas);
    marca(CBMostraValorVarSimbolica, f->NumeroDaOpcao);
    marca(CBIncluirModeloAvaliacao, f->FuncaoEstimativa);
    marca(CBIncluirDescricaoAvaliacao, f->DescreveObjeto);
    marca(CBMostrarEstimativaUnitaria, f->TabelaUnitaria);
    marca(CBMostrarEstUnitariaMediana, f->UnitariaMediana);
    marca(CBMostrarEstUnitariaMedia, f->UnitariaMedia);
    marca(CBMostrarEstUnitariaModa, f->UnitariaModa);
    marca(CBMostrarEstimativaTotal, f->TabelaTotal);
    marca(CBMostrarEstimativaMediana, f->TotalMediana);
    marca(CBMostrarEstimativaMedia, f->TotalMedia);
    marca(CBMostrarEstimativaModa, f->TotalModa);
    marca(CBIncluirUndadesUnitaria, f->UnidadeNaTabelaUnitaria);
    marca(CBIncluirUndadesTot, f->UnidadeNaTabelaTotal);
    marca(CBEquacaoEstimativaUnitExp, f->ProdutoDeExponenciais);
    marca(CBNaoCoverterNotCientFuncEst, f->SemNotacaoCientifica);
    marca(CBUsarMaxDecimaisFuncEst, f->SemLimiteDecimais);
    SENumDecimaisFuncEst->DefineValor(f->NumeroDeDecimais);
    marca(CbCompletarZerosDecFuncEst, f->CompletaDecimais);
    marca(CbUsarPtosMilharFuncEst, f->PontosDeMilhar);
    marca(CBDestacarNormaAssociada, f->Destaque3);
    HabilitaCaixa(CBEquacaoEstimativaUnitExp, f->DependenteLn && f->FuncaoEstimativa);
}

void TFConfiguraItemRelatorio::OpcoesFormacaoValoresClick(QObject* Sender) {
    auto* f = CopiaComo<TIL_FormacaoValores>();
    if (!f) return;
    const std::array<QCheckBox*, 3> unitarias{CBMostrarEstUnitariaMediana, CBMostrarEstUnitariaMedia,
                                              CBMostrarEstUnitariaModa};
    const std::array<QCheckBox*, 3> totais{CBMostrarEstimativaMediana, CBMostrarEstimativaMedia,
                                           CBMostrarEstimativaModa};
    const bool modelo = CBIncluirModeloAvaliacao->isChecked();

    // 1. How the estimate function is written.
    f->SemNotacaoCientifica = CBNaoCoverterNotCientFuncEst->isChecked();
    f->SemLimiteDecimais = CBUsarMaxDecimaisFuncEst->isChecked();
    f->PontosDeMilhar = CbUsarPtosMilharFuncEst->isChecked();
    f->NumeroDeDecimais = SENumDecimaisFuncEst->value();
    f->CompletaDecimais = CbCompletarZerosDecFuncEst->isChecked();
    for (QCheckBox* c :
         {CBNaoCoverterNotCientFuncEst, CBUsarMaxDecimaisFuncEst, CbCompletarZerosDecFuncEst, CbUsarPtosMilharFuncEst})
        HabilitaCaixa(c, modelo);
    LblNumDecFuncEst->setEnabled(modelo);
    HabilitaNumero(SENumDecimaisFuncEst, modelo && !CBUsarMaxDecimaisFuncEst->isChecked());

    // 2. The plain options.
    f->Destaque1 = CBDestacarValCalcAvaliacao->isChecked();
    f->DestacaDados = CBDestacarDadosAvaliando->isChecked();
    f->DestacaValores = CBDestacarValoresAvaliando->isChecked();
    f->ListaUsadas = CBIncluirDadosVarUsadaAvaliacao->isChecked();
    f->ListaNaoUsadas = CBIncluirDadosVarnUsadaAvaliacao->isChecked();
    f->FuncaoEstimativa = modelo;
    f->DescreveObjeto = CBIncluirDescricaoAvaliacao->isChecked();
    f->TabelaUnitaria = CBMostrarEstimativaUnitaria->isChecked();
    f->UnitariaMediana = CBMostrarEstUnitariaMediana->isChecked();
    f->UnitariaMedia = CBMostrarEstUnitariaMedia->isChecked();
    f->UnitariaModa = CBMostrarEstUnitariaModa->isChecked();
    f->TabelaTotal = CBMostrarEstimativaTotal->isChecked();
    f->TotalMediana = CBMostrarEstimativaMediana->isChecked();
    f->TotalMedia = CBMostrarEstimativaMedia->isChecked();
    f->TotalModa = CBMostrarEstimativaModa->isChecked();
    f->UnidadeNaTabelaUnitaria = CBIncluirUndadesUnitaria->isChecked();
    f->UnidadeNaTabelaTotal = CBIncluirUndadesTot->isChecked();
    f->ProdutoDeExponenciais = CBEquacaoEstimativaUnitExp->isChecked();
    f->NumeroDaOpcao = CBMostraValorVarSimbolica->isChecked();

    // 3, 4.
    HabilitaCaixa(CBEquacaoEstimativaUnitExp, modelo && f->DependenteLn);
    const bool simbolicas =
        colunasSimbolicas(f->Contexto.Planilha) >= 1 && CBIncluirDadosVarUsadaAvaliacao->isChecked();
    HabilitaCaixa(CBMostraValorVarSimbolica, simbolicas);
    CBMostraValorVarSimbolica->setText(
        simbolicas ? QStringLiteral("Mostrar valores numéricos das variáveis simbólicas")
                   : QStringLiteral("Mostrar valores numéricos das variáveis simbólicas (Não há variáveis simbólicas "
                                    "na amostra)"));

    // 5. Each estimate keeps a statistic; switching one estimate off switches the other on.
    auto liga = [](QCheckBox* c, bool& campo, bool v) {
        marca(c, v);
        campo = v;
    };
    auto algumaUnitaria = [&] { return f->UnitariaMediana || f->UnitariaMedia || f->UnitariaModa; };
    auto algumaTotal = [&] { return f->TotalMediana || f->TotalMedia || f->TotalModa; };
    const bool deUnitaria = std::find(unitarias.begin(), unitarias.end(), Sender) != unitarias.end();
    const bool deTotal = std::find(totais.begin(), totais.end(), Sender) != totais.end();
    if (Sender == CBMostrarEstimativaTotal) {
        if (f->TabelaTotal) {
            if (!algumaTotal()) liga(CBMostrarEstimativaMediana, f->TotalMediana, true);
        } else {
            liga(CBMostrarEstimativaUnitaria, f->TabelaUnitaria, true);
            if (!algumaUnitaria()) liga(CBMostrarEstUnitariaMediana, f->UnitariaMediana, true);
        }
    } else if (Sender == CBMostrarEstimativaUnitaria) {
        if (f->TabelaUnitaria) {
            if (!algumaUnitaria()) liga(CBMostrarEstUnitariaMediana, f->UnitariaMediana, true);
        } else {
            liga(CBMostrarEstimativaTotal, f->TabelaTotal, true);
            if (!algumaTotal()) liga(CBMostrarEstimativaMediana, f->TotalMediana, true);
        }
    } else if (deUnitaria && !algumaUnitaria()) {
        liga(CBMostrarEstimativaUnitaria, f->TabelaUnitaria, false);
        liga(CBMostrarEstimativaTotal, f->TabelaTotal, true);
        if (!algumaTotal()) liga(CBMostrarEstimativaMediana, f->TotalMediana, true);
    } else if (deTotal && !algumaTotal()) {
        liga(CBMostrarEstimativaTotal, f->TabelaTotal, false);
        liga(CBMostrarEstimativaUnitaria, f->TabelaUnitaria, true);
        if (!algumaUnitaria()) liga(CBMostrarEstUnitariaMediana, f->UnitariaMediana, true);
    }

    // 6. What the property's data allow.
    const tDescricaoDoAvaliando& descricao = AvaliandoDosItens(f->Contexto).DescricaoDoAvaliando;
    const QString unidadeDependente = descricao.UnidadeDaDependente.trimmed();
    const QString unidadeFinal = descricao.UnidadeDoValorFinal.trimmed();
    const bool multiplicador =
        !descricao.NomeDoMultiplicador.trimmed().isEmpty() && descricao.ValorDoMultiplicador != 0;
    auto disponibilidadeUnitaria = [&] {
        for (QCheckBox* c : unitarias) HabilitaCaixa(c, CBMostrarEstimativaUnitaria->isChecked());
        HabilitaCaixa(CBIncluirUndadesUnitaria, !unidadeDependente.isEmpty() && f->TabelaUnitaria);
        LabelColcoarUnidadesUnit->setVisible(unidadeDependente.isEmpty() && f->TabelaUnitaria);
    };
    auto disponibilidadeTotal = [&] {
        HabilitaCaixa(CBMostrarEstimativaTotal, multiplicador);
        LabelRequerMultAval->setVisible(!multiplicador);
        const bool total = multiplicador && CBMostrarEstimativaTotal->isChecked();
        for (QCheckBox* c : totais) HabilitaCaixa(c, total);
        HabilitaCaixa(CBIncluirUndadesTot, total && !unidadeFinal.isEmpty());
        LabelColcoarUnidadesTot->setVisible(!CBIncluirUndadesTot->isEnabled() && multiplicador &&
                                            unidadeFinal.isEmpty());
    };
    disponibilidadeUnitaria();
    disponibilidadeTotal();

    // 7. Never no estimate at all: the one the click did not switch off takes over, the unit estimate when the
    // total one cannot be shown. A run without a click (loading, the property's data edited) counts as coming
    // from the total estimate, as the unit estimate is the one that needs no multiplicative value.
    if (!f->TabelaUnitaria && !(CBMostrarEstimativaTotal->isEnabled() && f->TabelaTotal)) {
        auto ligaUnitaria = [&] {
            liga(CBMostrarEstimativaUnitaria, f->TabelaUnitaria, true);
            if (!algumaUnitaria()) liga(CBMostrarEstUnitariaMediana, f->UnitariaMediana, true);
            disponibilidadeUnitaria();
        };
        const bool daUnitaria = Sender == CBMostrarEstimativaUnitaria || deUnitaria;
        if (daUnitaria && CBMostrarEstimativaTotal->isEnabled()) {
            liga(CBMostrarEstimativaTotal, f->TabelaTotal, true);
            if (!algumaTotal()) liga(CBMostrarEstimativaMediana, f->TotalMediana, true);
            disponibilidadeTotal();
        } else {
            ligaUnitaria();
        }
    }

    // 8. Mode I: the total estimate uses only statistics the unit estimate shows.
    if (f->Modo == ModalidadeInferencial) {
        const bool totalAtivo = CBMostrarEstimativaTotal->isEnabled() && CBMostrarEstimativaTotal->isChecked();
        int emUso = 0;
        for (size_t k = 0; k < 3; ++k)
            if (unitarias[k]->isChecked() || (CBMostrarEstimativaTotal->isEnabled() && totais[k]->isChecked())) ++emUso;
        CBIncluirModeloAvaliacao->setText(emUso == 1 ? QStringLiteral("Mostrar função estimativa da avaliação")
                                                     : QStringLiteral("Mostrar funções estimativas da avaliação"));
        CBEquacaoEstimativaUnitExp->setText(emUso == 1 ? QStringLiteral("Equação como produto de exponenciais")
                                                       : QStringLiteral("Equações como produto de exponenciais"));
        for (size_t k = 0; k < 3; ++k) {
            const bool comUnitaria = unitarias[k]->isEnabled() && unitarias[k]->isChecked();
            HabilitaCaixa(totais[k], CBMostrarEstimativaUnitaria->isChecked() ? totalAtivo && comUnitaria : totalAtivo);
        }
        f->TotalMediana = CBMostrarEstimativaMediana->isChecked() && CBMostrarEstimativaMediana->isEnabled();
        f->TotalMedia = CBMostrarEstimativaMedia->isChecked() && CBMostrarEstimativaMedia->isEnabled();
        f->TotalModa = CBMostrarEstimativaModa->isChecked() && CBMostrarEstimativaModa->isEnabled();
        f->TabelaTotal = algumaTotal();
    }
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::SBDefnirObjetoSobAvaliacaoClick(int Destacar) {
    auto* f = CopiaComo<TIL_FormacaoValores>();
    if (!f) return;
    TGridOrvanDados* planilha = f->Contexto.Planilha;
    tAvaliando* avaliando = f->Contexto.Avaliando;
    if (!avaliando) {
        LigacaoAusente("itens.Avaliando");
        return;
    }
    if (!planilha || planilha->ColunaDaVariavelDependente() == 0) {
        Servicos().MostraErro(QStringLiteral("Para preencher os dados do objeto sob avaliação é necessário que a "
                                             "variável dependente seja definida"));
        return;
    }
    // The copy taken before the first edit of this opening is the one cancelling must put back: a later edit
    // keeps it, so that cancelling undoes every edit made from the dialog, not only the last one.
    const bool copiaNova = !f->IdentificacaoSalva;
    if (copiaNova) f->IdentificacaoSalva = std::make_unique<tDescricaoDoAvaliando>(avaliando->DescricaoDoAvaliando);
    int resultado = 0;
    EditaObjetoAvaliandoEm(*planilha, *avaliando, resultado, Destacar);
    if (resultado == mrOk)
        OpcoesFormacaoValoresClick(nullptr);
    else if (copiaNova)
        f->IdentificacaoSalva.reset();
}
